#include "invoices/outgoing/ExportacaoItemNotaAvulsa.h"

#include <functional>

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

namespace {

struct VinculoAConferir {
    const std::string& numeroRe;
    double quantidade;
    bool remessa;
    double lote;
};

RecusaVinculo exportacao_sem_re(const VinculoAConferir& v) {
    if (!core::text::Trim(v.numeroRe).empty()) return {};
    return {"Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!",
            RecusaVinculo::Campo::NumeroRE};
}

RecusaVinculo exportacao_sem_quantidade(const VinculoAConferir& v) {
    if (v.quantidade > 0) return {};
    return {"Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!",
            RecusaVinculo::Campo::Quantidade};
}

RecusaVinculo exportacao_acima_do_lote(const VinculoAConferir& v) {
    if (!v.remessa || v.lote >= v.quantidade) return {};
    return {"Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!",
            RecusaVinculo::Campo::Nenhum};
}

// The checks of a link, in the order they are made.
const std::function<RecusaVinculo(const VinculoAConferir&)> kConferenciasVinculo[] = {
    exportacao_sem_re, exportacao_sem_quantidade, exportacao_acima_do_lote};

}  // namespace

RecusaVinculo ConfereVinculo(const std::string& numeroRe, double quantidadeExportada, bool remessa,
                             double quantidadeLote) {
    const VinculoAConferir v{numeroRe, quantidadeExportada, remessa, quantidadeLote};
    for (const auto& confere : kConferenciasVinculo) {
        RecusaVinculo r = confere(v);
        if (!r.mensagem.empty()) return r;
    }
    return {};
}

}  // namespace notas_saida
