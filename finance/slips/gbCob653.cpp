#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco653::GetNomeBanco() { return "Banco Indusval S. A. - Voiter"; }

std::string TgbBanco653::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo10(Z(t.NossoNumero, 8)); }

std::string TgbBanco653::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    return "30000" + Z(t.NossoNumero, 8) + Z(t.Cedente.CodigoEmpresaBanco, 8) + "0000";
}

void TgbBanco653::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 9) + "-" + t.Cedente.DigitoCodigoCedente;
    ANossoNumero = Z(t.NossoNumero, 8);
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco653::GerarRemessa(TgbCobranca& ACobranca, core::StringList& Remessa) {
    return GerarRemessa400Itau(ACobranca, Remessa, "653", GetNomeBanco());
}

bool TgbBanco653::LerRetorno(TgbCobranca& ACobranca, const core::StringList& Retorno) {
    return LerRetorno400Itau(ACobranca, Retorno, "653", GetNomeBanco());
}
