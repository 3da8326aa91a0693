#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco004::GetNomeBanco() { return "BANCO DO NORDESTE"; }

std::string TgbBanco004::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 7), 9); }

std::string TgbBanco004::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Z(c.DigitoConta, 1) + Z(t.NossoNumero, 7) +
           Z(t.DigitoNossoNumero(), 1) + Z(t.Carteira, 2) + "000";
}

void TgbBanco004::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 7) + "-" +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = Z(t.NossoNumero, 7) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco004::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("004", GetNomeBanco()); }
bool TgbBanco004::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("004", GetNomeBanco()); }
