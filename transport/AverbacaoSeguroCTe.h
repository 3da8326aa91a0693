#pragma once
// The cargo-insurance run of the e-document manager's CT-e half: each CT-e of a selection
// registered with its insurer (a cancelled one has its registration cancelled), the answer
// written into its insurance rows, its trip order's and the manifests that carry it, and the
// outcome logged.
#include <functional>
#include <string>
#include <vector>

#include "fiscal/edoc/Tipos.h"
#include "transport/AverbacaoSeguro.h"

namespace db {
class DataSet;
class Query;
}  // namespace db

namespace transporte {

using LogAverbacao = std::function<void(const std::string& texto, TCorLogEDoc cor)>;

// What the run asks of the manager window.
struct PassosAverbacao {
    LogAverbacao log;
    std::function<void()> consultarStatus;                  // the CT-e service status
    std::function<void(db::DataSet& selecao)> reselecionar;  // ticks again the CT-e of the selection
};

// Each row of ctes (ID_CTE, SITUACAO, NUMERO_DOCUMENTO) from the first.
void averbarCTes(db::DataSet& ctes, const LogAverbacao& log);
void gravarRetornoAverbacaoCTe(const TXMLAverbacao& retorno, bool cancelar, double id_cte);
// The cancelled CT-e whose registration is still to be cancelled and may be retried.
std::vector<double> CTeAverbacaoPendente();
// The whole run over the selected-CT-e query (which reads IN-list key 1): the selection, then
// the pending cancellations; afterwards the selection is put back and ticked again. An error
// ends the run in red.
void averbarSeguroCTe(db::Query& selecao, const PassosAverbacao& passos);

}  // namespace transporte
