#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco224::GetNomeBanco() { return "BANCO FIBRA"; }

std::string TgbBanco224::CalcularDigitoNossoNumero(const TgbTitulo& t) { return DigitoAgenciaCarteira(t); }

std::string TgbBanco224::GetCampoLivreCodigoBarra(const TgbTitulo& t) { return CampoLivreAgenciaCarteira(t); }

void TgbBanco224::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(ced.CodigoCedente, 9) + ced.DigitoCodigoCedente;
    ANossoNumero =
        Z(c.CodigoAgencia, 4) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}

// This bank's collection files are not produced here; the collection saves nothing.
bool TgbBanco224::GerarRemessa(TgbCobranca&, core::StringList&) { return false; }
bool TgbBanco224::LerRetorno(TgbCobranca&, const core::StringList&) { return false; }
