#include "purchase/orders/MonitoramentoOrdem.h"

#include "platform/core/Text.h"

namespace {

int PrimeiraDaPropriedade(const std::vector<SolicitacaoMonitoramento>& linhas, double propriedade) {
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].propriedade == propriedade) return static_cast<int>(i);
    return -1;
}

}  // namespace

int LinhaAConsultar(BotaoMonitoramento botao, const std::vector<SolicitacaoMonitoramento>& linhas,
                    double propriedade) {
    if (botao == BotaoMonitoramento::NovaSolicitacao || linhas.empty()) return -1;
    const std::string situacao = linhas.front().situacao.empty() ? "0" : linhas.front().situacao;
    if (situacao != "0" && situacao != "1") return -1;
    return PrimeiraDaPropriedade(linhas, propriedade);
}

bool SolicitacaoPendente(const std::vector<SolicitacaoMonitoramento>& linhas, double propriedade) {
    const int i = PrimeiraDaPropriedade(linhas, propriedade);
    if (i < 0) return false;
    const SolicitacaoMonitoramento& s = linhas[static_cast<size_t>(i)];
    return !core::text::Trim(s.idSolicitacao).empty() && core::text::Trim(s.idMonitoramento).empty();
}

bool LinkResultadoAbrivel(const std::string& link) {
    const std::string l = core::text::LowerCase(core::text::Trim(link));
    for (const char* esquema : {"http://", "https://"}) {
        const std::string e(esquema);
        if (l.size() > e.size() && l.compare(0, e.size(), e) == 0) return true;
    }
    return false;
}
