#pragma once
// A throw-away query on the module's database alias, as every slip routine runs its statements.
#include <memory>
#include <string>

namespace db {
class Query;
}

namespace boleto {

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql);
// Runs a PL/SQL block that ends with its own commit, as the server packages expect: a
// transaction is started when none is open and rolled back on failure.
void ExecutaComCommit(db::Query& bloco);
// The title's own number drawn by the receivables package (committed), as the title now holds it.
std::string GeraNossoNumero(double sequencialTitulo);

}  // namespace boleto
