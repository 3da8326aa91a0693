#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"
#include "platform/core/Text.h"

using namespace gbRegras;

namespace {
// The account and its digit as the registered slip carries them.
std::string ContaRegistrada(const TgbContaBancaria& c, bool barra) {
    if (c.BancoCorrespondente != "637") return Z(c.NumeroConta, 5) + (barra ? "-" : "") + Z(c.DigitoConta, 2);
    if (core::text::Length(c.DigitoConta) == 1) return Z(c.NumeroConta, 6) + (barra ? "-" : "") + c.DigitoConta;
    return Z(c.NumeroConta, 5) + (barra ? "-" : "") + c.DigitoConta;
}
}  // namespace

std::string TgbBanco399::GetNomeBanco() { return "HSBC"; }

int TgbBanco399::DataJuliano(core::DateTime DT) {
    int dia = static_cast<int>(DT.DateOf().Value() - core::DateTime::FromDate(DT.Year(), 1, 1).Value()) + 1;
    return dia * 10 + DT.Year() % 10;
}

std::string TgbBanco399::CalcularDigitoNossoNumero(const TgbTitulo& t) {
    if (t.CobrancaRegistrada != 0) return Modulo11(Z(t.NossoNumero, 10), 7);
    return Modulo11(t.NossoNumero, 9);
}

std::string TgbBanco399::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    if (t.CobrancaRegistrada != 0) {
        std::string nn = Z(t.NossoNumero, 10);
        return nn + Modulo11(nn, 7) + Z(c.CodigoAgencia, 4) + ContaRegistrada(c, false) + "001";
    }
    auto n = static_cast<long>(core::text::Length(t.NossoNumero));
    std::string semFinal = core::text::Copy(t.NossoNumero, 1, n - 3);
    return Z(t.Cedente.CodigoCedente, 7) + Z(semFinal, 13) + Z(t.DataJuliana, 4) + "2";
}

void TgbBanco399::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string&, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    if (t.CobrancaRegistrada == 1) {
        AAgenciaCodigoCedente = Z(c.CodigoAgencia, 4) + "/" + ContaRegistrada(c, true);
        ANossoNumero = Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
        AUsoBanco = Aparado(c.UsoBanco);
    }
    AEspecieDocumento = "";
}

bool TgbBanco399::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("399", GetNomeBanco()); }
bool TgbBanco399::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("399", GetNomeBanco()); }
