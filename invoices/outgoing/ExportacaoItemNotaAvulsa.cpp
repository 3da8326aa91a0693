#include "invoices/outgoing/ExportacaoItemNotaAvulsa.h"

#include "invoices/outgoing/CalculoItemNotaAvulsa.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace notas_saida {

double QuantidadeExportadaItem(const core::Variant& sequencialItem) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0) QUANTIDADE FROM ORVEX_MAT.ITEM_NOTA_EXPORTACAO"
        " WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM");
    q.ParamByName("ITEM").SetValue(sequencialItem);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

std::string CfopsRemessaFormacaoLote() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT CODIGO_NATUREZA_OPERACAO FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE NVL(REMESSA_FORMACAO_LOTE, 0) = 1"
        " ORDER BY CODIGO_NATUREZA_OPERACAO");
    q.Open();
    std::string lista;
    for (q.First(); !q.Eof(); q.Next()) {
        if (!lista.empty()) lista += ",";
        lista += core::text::FormatFloat("0", q.Fields(0).AsFloat());
    }
    return lista.empty() ? "0" : lista;
}

std::string ConfereQuantidadeExportada(const core::Variant& sequencialItem, const std::string& unidade,
                                       const core::Variant& quantidade, const core::Variant& peso) {
    const core::Variant& q = ComparaComPeso(unidade) ? peso : quantidade;
    const double total = QuantidadeExportadaItem(sequencialItem);
    return RecusaQuantidadeExportada(total, core::text::FloatToStr(total), q.IsNull() ? 0 : q.AsFloat(),
                                     q.AsString());
}

}  // namespace notas_saida
