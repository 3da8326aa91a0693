#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"
#include "platform/core/Text.h"

using namespace gbRegras;

namespace {
// The account number stands in for a beneficiary code that is all zeros.
std::string Cedente5(const TgbTitulo& t) {
    std::string ced = Z(t.Cedente.CodigoCedente, 5);
    return ced == "00000" ? Z(t.Cedente.ContaBancaria.NumeroConta, 5) : ced;
}
}  // namespace

std::string TgbBanco748::GetNomeBanco() { return "SICREDI"; }

std::string TgbBanco748::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return Modulo11(Z(c.CodigoAgencia, 4) + Z(c.PostoAgencia, 2) + Cedente5(t) + Z(t.NossoNumero, 8), 9);
}

std::string TgbBanco748::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string campo = (t.CobrancaRegistrada == 1 ? "1" : "3") + Z(t.Carteira, 1) +
                        Z(t.NossoNumero + t.DigitoNossoNumero(), 9) + Z(c.CodigoAgencia, 4) + Z(c.PostoAgencia, 2) +
                        Cedente5(t) + "10";
    return campo + Modulo11(campo, 9);
}

void TgbBanco748::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "." + c.PostoAgencia + "." + Z(t.Cedente.CodigoCedente, 5);
    ANossoNumero = Z(Inicio(t.NossoNumero, 2), 2) + "/" + Z(core::text::Copy(t.NossoNumero, 3, 6), 6) + "-" +
                   t.DigitoNossoNumero();
    ACarteira = Z(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = UsoBancoSeDefinido(c.UsoBanco, 7, AUsoBanco);
}

// This bank's collection files are not produced here; the collection saves nothing.
bool TgbBanco748::GerarRemessa(TgbCobranca&, core::StringList&) { return false; }
bool TgbBanco748::LerRetorno(TgbCobranca&, const core::StringList&) { return false; }
