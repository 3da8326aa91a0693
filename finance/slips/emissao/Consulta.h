#pragma once
// A throw-away query on the module's database alias, as every slip routine runs its statements.
#include <memory>
#include <string>

namespace db {
class Query;
}

namespace boleto {

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql);

}  // namespace boleto
