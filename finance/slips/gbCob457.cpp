#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco457::GetNomeBanco() { return "UY3"; }

std::string TgbBanco457::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    return DigitoRestoBase7(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
}

std::string TgbBanco457::GetCampoLivreCodigoBarra(const TgbTitulo& t) { return CampoLivreCarteiraConta(t); }

void TgbBanco457::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                            Z(ced.CodigoCedente, LarguraCedente(ced.CodigoCedente)) + "-" + ced.DigitoCodigoCedente;
    ANossoNumero = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}

// This bank's collection files are not produced here; the collection saves nothing.
bool TgbBanco457::GerarRemessa(TgbCobranca&, core::StringList&) { return false; }
bool TgbBanco457::LerRetorno(TgbCobranca&, const core::StringList&) { return false; }
