#include "transport/GravacaoImediata.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace transporte {

void ExecutaGravando(const std::string& sql, const notas::Valores& valores) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    db::Database& base = q.GetDatabase();
    const bool iniciou = !base.InTransaction();
    if (iniciou) base.StartTransaction();
    try {
        notas::Executa(sql, valores);
        if (iniciou) base.Commit();
    } catch (...) {
        if (iniciou && base.InTransaction()) base.Rollback();
        throw;
    }
}

}  // namespace transporte
