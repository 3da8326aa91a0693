#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"
#include "platform/core/Text.h"

using namespace gbRegras;

namespace {
// A seven-character agreement code means the 17-digit own number.
bool Convenio7(const TgbTitulo& t) { return core::text::Length(t.Cedente.CodigoConvenio) == 7; }
std::string Nosso(const TgbTitulo& t) { return Z(t.NossoNumero, Convenio7(t) ? 17 : 11); }
}  // namespace

std::string TgbBanco001::GetNomeBanco() { return "Banco do Brasil SA"; }

std::string TgbBanco001::CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) { return Modulo11(Nosso(ATitulo), 9); }

std::string TgbBanco001::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    if (Convenio7(t)) return "000000" + Z(t.NossoNumero, 17) + Z(t.Carteira, 2);
    return Z(t.NossoNumero, 11) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 8) +
           Z(t.Carteira, 2);
}

void TgbBanco001::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" +
                            t.Cedente.DigitoCodigoCedente;
    ANossoNumero = Nosso(t);
    if (c.ImprimirDigitoBoleto == 1) ANossoNumero += "-" + t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco001::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("001", GetNomeBanco()); }
bool TgbBanco001::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("001", GetNomeBanco()); }
