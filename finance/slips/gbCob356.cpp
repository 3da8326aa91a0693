#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco356::GetNomeBanco() { return "Banco Real ABN AMRO"; }

std::string TgbBanco356::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Modulo10(Z(t.NossoNumero, 15) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
}

std::string TgbBanco356::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string nn = Z(t.NossoNumero, 13);
    return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Modulo10(nn + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7)) +
           nn;
}

void TgbBanco356::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 7) + "-" +
                            Modulo10(Z(t.NossoNumero, 7) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
    ANossoNumero = Z(t.NossoNumero, 7);
    ACarteira = Z(t.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco356::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("356", GetNomeBanco()); }
bool TgbBanco356::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("356", GetNomeBanco()); }
