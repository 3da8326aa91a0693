#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco643::GetNomeBanco() { return "Banco Pine S/A"; }

std::string TgbBanco643::CalcularDigitoNossoNumero(const TgbTitulo& t) { return DigitoAgenciaCarteira(t); }

std::string TgbBanco643::GetCampoLivreCodigoBarra(const TgbTitulo& t) { return CampoLivreAgenciaCarteira(t); }

void TgbBanco643::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(ced.CodigoCedente, 7);
    ANossoNumero = Z(c.CodigoAgencia, 4) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}

bool TgbBanco643::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("643", GetNomeBanco()); }
bool TgbBanco643::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("643", GetNomeBanco()); }
