#pragma once
// "Histórico Pagamento": the settlements of one payable title with its totals, over the
// editor's history, the list's title row and the per-currency summary.
#include <functional>
#include <string>

#include "framework/Relatorio_Default.h"

namespace db {
class DataSet;
}
namespace print {
class Document;
}

class TRelHistoricoPagamento : public TF_Relatorio_Default5 {
public:
    TRelHistoricoPagamento(db::DataSet* baixas, db::DataSet* titulo, db::DataSet* resumo);

    // The summary as the screen shows it: a hidden foreign line goes and "Em Aberto" moves
    // up; else a hidden national line goes and the lines below move up.
    void AjustaResumo(bool estrangeiraVisivel, const std::string& legendaNacional, bool nacionalVisivel,
                      const std::string& legendaEstrangeira);

    print::ReportBand& Resumo;
};

// Where the report's pages go; the module's viewer when unset.
extern std::function<void(const print::Document&)> VisualizaHistoricoPagamento;
