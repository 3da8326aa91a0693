#include "finance/payables/LeitorCodBarras.h"

#include <algorithm>
#include <map>


namespace pagar {

ConfiguracaoLeitor AplicaParametroLeitor(ConfiguracaoLeitor c, const ParametroLeitor& p) {
    if (!p.porta.IsNull()) c.porta = p.porta.AsString();
    static const int kTaxas[] = {2400, 4800, 9600, 14400, 19200, 38400};
    if (!p.bitsPorSegundo.IsNull()) {
        const int taxa = static_cast<int>(p.bitsPorSegundo.AsFloat());
        if (std::find(std::begin(kTaxas), std::end(kTaxas), taxa) != std::end(kTaxas)) c.bitsPorSegundo = taxa;
    }
    if (!p.bitsDados.IsNull()) {
        const int bits = static_cast<int>(p.bitsDados.AsFloat());
        if (bits >= 5 && bits <= 8) c.bitsDados = bits;
    }
    const double parada = p.bitsParada.IsNull() ? 0 : p.bitsParada.AsFloat();
    c.bitsParada = parada == 1 ? BitsParada::Um : parada == 1.5 ? BitsParada::UmEMeio : BitsParada::Dois;
    // The texts as the parameters window writes them; anything else is space parity.
    static const std::map<std::string, os::Parity> kParidades{
        {"Nenhum", os::Parity::None}, {"Par", os::Parity::Even}, {"Ímpar", os::Parity::Odd}, {"Marca", os::Parity::Mark}};
    const auto par = kParidades.find(p.paridade.IsNull() ? "" : p.paridade.AsString());
    c.paridade = par == kParidades.end() ? os::Parity::Space : par->second;
    static const std::map<std::string, os::FlowControl> kFluxos{
        {"Nenhum", os::FlowControl::None}, {"Hardware", os::FlowControl::Hardware}, {"Software", os::FlowControl::Software}};
    const auto fluxo = kFluxos.find(p.controleFluxo.IsNull() ? "" : p.controleFluxo.AsString());
    if (fluxo != kFluxos.end()) c.controleFluxo = fluxo->second;
    return c;
}

std::optional<std::string> EntradaDoLeitor(int banco, const std::string& modalidade, const std::string& leiaute) {
    const bool conta = modalidade == "11";
    switch (banco) {
        case 1: return "edtCodBarBB";
        case 33: return conta ? "edtCodBarraSantanderCtaTriComCodigoBarra" : "edtCodBarSantander";
        case 41: return conta ? "EdtCodBarraBanrisulCtaTriComCodigoBarra" : "edtBanrisulCodBarraTT";
        case 237:
            if (leiaute != "CNAB 240") return "ed_Codigo_Barra";
            return conta ? "edtCodBarraBradescoCtaTriComCodigoBarra" : "edtCodBarBradesco";
        case 341: return "edtCodBarItau";
        case 356: return "edtCodBarReal";
        case 399: return "edtCodBarHSBC";
        case 409: return "edtCodBarUnb";
        case 422: return "edtSafraCodBarraTT";
        case 637: return conta ? "EdtCodBarraSofisaCtaTriComCodigoBarra" : "edtSofisaCodBarraTT";
        case 745: return "edtCodBarCtb";
        case 756: return conta ? "EdtCodBarraSicoobCtaTriComCodigoBarra" : "EdtCodBarraSicoob";
        default: return std::nullopt;
    }
}

}  // namespace pagar
