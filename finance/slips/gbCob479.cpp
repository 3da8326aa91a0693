#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco479::GetNomeBanco() { return "Bank Boston"; }

std::string TgbBanco479::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 8), 9); }

std::string TgbBanco479::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    return Z(t.Cedente.CodigoCedente, 9) + Z(t.NossoNumero, 14) + CalcularDigitoNossoNumero(t) + "8";
}

void TgbBanco479::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = c.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
    ANossoNumero = B(t.NossoNumero, 14) + "-" + CalcularDigitoNossoNumero(t);
    ACarteira = L(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco479::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("479", GetNomeBanco()); }
bool TgbBanco479::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("479", GetNomeBanco()); }
