#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"
#include "platform/core/Text.h"

using namespace gbRegras;

namespace {
std::string DigitoSuper(const TgbTitulo& t, const std::string& dv) {
    return Modulo11("1" + Z(t.NossoNumero, 10) + dv, 9);
}
}  // namespace

std::string TgbBanco409::GetNomeBanco() { return "UNIBANCO"; }

std::string TgbBanco409::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 10), 9); }

std::string TgbBanco409::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string dv = t.DigitoNossoNumero();
    return "04" + core::text::FormatDateTime("yymmdd", t.DataVencimento) + Z(c.CodigoAgencia, 4) +
           Z(c.DigitoAgencia, 1) + Z(t.NossoNumero, 10) + dv + DigitoSuper(t, dv);
}

void TgbBanco409::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = B(c.CodigoAgencia, 4) + "-" + Z(c.DigitoAgencia, 1) + "/" + Z(t.Cedente.CodigoCedente, 6) +
                            "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
    std::string dv = t.DigitoNossoNumero();
    ANossoNumero = "1/" + Z(t.NossoNumero, 10) + dv + "/" + DigitoSuper(t, dv);
    ACarteira = L(t.Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco409::GerarRemessa(TgbCobranca&, core::StringList&) { RecusaRemessa("409", GetNomeBanco()); }
bool TgbBanco409::LerRetorno(TgbCobranca&, const core::StringList&) { RecusaRetorno("409", GetNomeBanco()); }
