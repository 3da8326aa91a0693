#include "finance/slips/emissao/Consulta.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace boleto {

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void ExecutaComCommit(db::Query& bloco) {
    db::Database& banco = bloco.GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        bloco.ExecSQL();
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
}

}  // namespace boleto
