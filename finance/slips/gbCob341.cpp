#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco341::GetNomeBanco() { return "Banco Itaú S.A."; }

std::string TgbBanco341::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Modulo10(Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 5) + Z(t.Carteira, 3) + Z(t.NossoNumero, 8));
}

std::string TgbBanco341::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string ag = Z(c.CodigoAgencia, 4), conta = Z(c.NumeroConta, 5);
    return Z(t.Carteira, 3) + Z(t.NossoNumero, 8) + Modulo10(ag + conta + Z(t.Carteira, 3) + Z(t.NossoNumero, 8)) + ag +
           conta + Modulo10(ag + conta) + "000";
}

void TgbBanco341::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 5) + "-" + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 8) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco341::GerarRemessa(TgbCobranca& ACobranca, core::StringList& Remessa) {
    return GerarRemessa400Itau(ACobranca, Remessa, "341", GetNomeBanco());
}

bool TgbBanco341::LerRetorno(TgbCobranca& ACobranca, const core::StringList& Retorno) {
    return LerRetorno400Itau(ACobranca, Retorno, "341", GetNomeBanco());
}
