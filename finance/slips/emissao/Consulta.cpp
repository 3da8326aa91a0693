#include "finance/slips/emissao/Consulta.h"

#include "platform/db/Query.h"

namespace boleto {

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

}  // namespace boleto
