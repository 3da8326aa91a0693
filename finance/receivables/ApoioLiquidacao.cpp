#include "finance/receivables/ApoioLiquidacao.h"

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace receber {

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

double Soma(db::Query& q, const char* coluna) {
    double total = 0;
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) total += q.FieldByName(coluna).AsFloat();
    q.First();
    q.EnableControls();
    return total;
}

core::Variant Pesquisa(ui::WinControl* campo, const std::string& sql, int coluna, bool palavra) {
    if (campo->CanFocus()) campo->SetFocus();
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText(sql);
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

}  // namespace receber
