#pragma once
// "Divergências Homologação Boleto": the differences the last homologation check of the session
// found, under the account, bank, agency and charge species they belong to.
#include <functional>

#include "framework/Relatorio_Default.h"
#include "platform/db/Query.h"

namespace print {
class Document;
}

class TF_Rel_DivergenciaHomologacao : public TF_Relatorio_Default5 {
public:
    TF_Rel_DivergenciaHomologacao();
    db::Query Q_DivergenciaHomologacaoBoleto;
    print::ReportLabel& ppabl_USUARIO;

    // Shows the report in the report viewer; the query is closed again also on failure.
    void Pr_ImprimeDivergenciaHomologacao();
};

// Where the report's pages go; the module's viewer when unset.
extern std::function<void(const print::Document&)> VisualizaDivergenciaHomologacao;
