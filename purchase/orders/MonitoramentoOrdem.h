#pragma once
// The rules of the order's monitoring requests that do not depend on the window: whether a
// click consults a request of the list or places a new one, whether a property still has a
// request waiting for its answer, and which result links may be opened.
#include <string>
#include <vector>

// A row of the order's request list, newest first.
struct SolicitacaoMonitoramento {
    double propriedade = 0;
    std::string idSolicitacao;    // empty when the request failed
    std::string situacao;         // request code "0" to "3"; empty counts as "0"
    std::string idMonitoramento;  // empty until the service answered
};

// The button clicked: the order's property, the receiving property, or the tab's new request.
enum class BotaoMonitoramento { Propriedade, PropriedadeRecebimento, NovaSolicitacao };

// The row a click consults (its index in the list), or -1 when it places a new request.
int LinhaAConsultar(BotaoMonitoramento botao, const std::vector<SolicitacaoMonitoramento>& linhas,
                    double propriedade);

// True when the newest request of the property was placed (it has a request id) and is still
// unanswered: a new request for it is refused. A failed request blocks nothing.
bool SolicitacaoPendente(const std::vector<SolicitacaoMonitoramento>& linhas, double propriedade);

// Only web links of a monitoring result are handed to the shell.
bool LinkResultadoAbrivel(const std::string& link);
