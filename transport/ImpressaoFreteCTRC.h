#pragma once
// The bill page of the dot-matrix bill job and the manifest conference report, written from a
// bill row of the list and from the report rows of a bill's manifests.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace print {
class TextPrinter;
}  // namespace print

namespace fretes_ctrc {

// Carriage returns and line feeds as blanks, among the first n characters, n the length of the
// text without its outer blanks.
std::string RemoveChar(std::string_view texto);
// The bill's observation with its insurance data, one line, trimmed (not yet cut).
std::string TextoObservacaoFrete(const db::DataSet& frete);

// The party of a bill printed from its rural property (name, city, state, producer
// registration, CPF/CNPJ); found false when the property has no row.
struct PropriedadeImpressa {
    bool encontrada = false;
    std::string nome, cidade, uf, inscricao, cpfCnpj;
};
PropriedadeImpressa LePropriedadeRural(double idPropriedade);

// One bill on the current page of the bill job (48 x 100); cidadeEmpresa is the town of the
// company chosen in the list. Lines 40 to 46 print at eight lines per inch.
void ImprimeLayoutFrete(print::TextPrinter& job, const db::DataSet& frete, const std::string& cidadeEmpresa);

// The conference report of the rows (one per manifest item) on the manifest job, already open:
// header, items from line 9 to 41, footer at 45 with the company town; false without rows.
bool ImprimeRelatorioManifesto(print::TextPrinter& job, db::DataSet& linhas, const std::string& cidadeEmpresa,
                               core::DateTime hoje);

}  // namespace fretes_ctrc

namespace fretes_ctrc {
// The report rows of a bill's manifests (one per item), ordered by invoice number.
std::unique_ptr<db::Query> AbreRelatorioManifesto(double idFrete);
}  // namespace fretes_ctrc
