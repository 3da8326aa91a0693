#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco275::GetNomeBanco() { return "Banco Real S.A."; }

std::string TgbBanco275::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Modulo10(Z(t.NossoNumero, 15) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
}

std::string TgbBanco275::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Z(c.DigitoConta, 1) + Z(t.NossoNumero, 13);
}

void TgbBanco275::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 7) + "-" + c.DigitoConta;
    ANossoNumero = Z(t.NossoNumero, 15) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 1);
    AEspecieDocumento = "";
    AUsoBanco = Aparado(c.UsoBanco);
}

// The refusals name the code of the Real group's other bank.
bool TgbBanco275::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("356", GetNomeBanco()); }
bool TgbBanco275::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("356", GetNomeBanco()); }
