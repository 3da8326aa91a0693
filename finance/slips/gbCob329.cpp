#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"

using namespace gbRegras;

std::string TgbBanco329::GetNomeBanco() { return "QI SCD"; }

std::string TgbBanco329::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    return DigitoRestoBase7(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
}

std::string TgbBanco329::GetCampoLivreCodigoBarra(const TgbTitulo& t) { return CampoLivreCarteiraConta(t); }

void TgbBanco329::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const TgbCedente& ced = t.Cedente;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + Z(ced.CodigoCedente, LarguraCedente(ced.CodigoCedente)) +
                            "-" + ced.DigitoCodigoCedente;
    ANossoNumero = Z(Inicio(t.NossoNumero, 11), 11) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = UsoBancoSeDefinido(c.UsoBanco, 7, AUsoBanco);
}

// This bank's collection files are not produced here; the collection saves nothing.
bool TgbBanco329::GerarRemessa(TgbCobranca&, core::StringList&) { return false; }
bool TgbBanco329::LerRetorno(TgbCobranca&, const core::StringList&) { return false; }
