#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"
#include "platform/core/Text.h"

using namespace gbRegras;

namespace {
// Own numbers longer than seven characters take the twelve-digit forms.
bool Longo(const std::string& s) { return core::text::Length(s) > 7; }
std::string Nosso(const TgbTitulo& t) { return Longo(t.NossoNumero) ? Z(t.NossoNumero, 12) : Z(t.NossoNumero, 7); }
}  // namespace

std::string TgbBanco033::GetNomeBanco() { return "Santander"; }

std::string TgbBanco033::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo11(Nosso(t), 9); }

std::string TgbBanco033::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    std::string n = Longo(t.NossoNumero) ? Z(t.NossoNumero, 12) : "00000" + Z(t.NossoNumero, 7);
    return "9" + Z(t.Cedente.CodigoCedente, 7) + n + t.DigitoNossoNumero() + "0" + Z(t.Carteira, 3);
}

void TgbBanco033::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const std::string& ced = t.Cedente.CodigoCedente;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + (Longo(ced) ? Z(ced, 9) : Z(ced, 7));
    ANossoNumero = Nosso(t) + "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco033::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("033", GetNomeBanco()); }
bool TgbBanco033::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("033", GetNomeBanco()); }
