#include "fiscal/edoc/TX2.h"

#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace edoc {

void gerarTX2Registro(std::vector<std::string>& lista, const db::DataSet& query) {
    // the last column is the row's key that drives the child queries, never a tag
    const int n = query.FieldCount();
    for (int i = 0; i + 1 < n; ++i) {
        const db::Field& campo = query.Fields(i);
        if (campo.IsNull()) continue;
        lista.push_back(campo.FieldName() + "=" + core::text::Trim(JuntaLinhas(campo.AsString())));
    }
}

std::string juntarTX2(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const auto& l : linhas) texto += l + "\r\n";
    return texto;
}

std::vector<std::string> gerarLoteTX2(const std::string& numeroLote, const std::vector<const TNFe*>& notas,
                                      bool ignorarModo) {
    std::vector<std::string> lote{"NumLote=" + numeroLote, "Formato=tx2"};
    for (const TNFe* nota : notas)
        if (nota) lote.insert(lote.end(), nota->NFe.begin(), nota->NFe.end());
    if (ignorarModo) lote.push_back("ignorarmodo=true");
    return lote;
}

}  // namespace edoc
