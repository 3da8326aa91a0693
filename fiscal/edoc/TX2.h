#pragma once
// The TX2 text the e-document server takes: field lines from tag rows and batches of documents.
#include <string>
#include <vector>

#include "fiscal/edoc/Tipos.h"

namespace db {
class DataSet;
}  // namespace db

namespace edoc {

// One "NAME=value" line per field of the query's current row but the last, nulls skipped.
void gerarTX2Registro(std::vector<std::string>& lista, const db::DataSet& query);
// The stored or posted text: CR LF after every line.
std::string juntarTX2(const std::vector<std::string>& linhas);
// A batch: "NumLote=", "Formato=tx2", the documents' lines, and "ignorarmodo=true" for a re-send.
std::vector<std::string> gerarLoteTX2(const std::string& numeroLote, const std::vector<const TNFe*>& notas,
                                      bool ignorarModo);

}  // namespace edoc
