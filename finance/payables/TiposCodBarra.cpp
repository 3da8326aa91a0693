#include "finance/payables/TiposCodBarra.h"

#include <utility>

#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace pagar {

namespace {

using Params = std::vector<std::pair<const char*, core::Variant>>;

void Abre(db::Query& q, const char* sql, const Params& params) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
}

}  // namespace

double TipoCodBarPadrao(double banco) {
    db::Query q;
    Abre(q,
         "SELECT ID_TIPO_CODBAR FROM ORVEX_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1",
         {{"CODIGO_BANCO", core::Variant(banco)}});
    return q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsFloat();
}

std::string DescricaoTipoCodBar(double tipo, double banco) {
    db::Query q;
    Abre(q,
         "SELECT DESCRICAO FROM ORVEX_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND CODIGO_BANCO = :CODIGO_BANCO",
         {{"ID_TIPO_CODBAR", core::Variant(tipo)}, {"CODIGO_BANCO", core::Variant(banco)}});
    return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
}

std::vector<CampoBoleto> ConfiguracaoBoleto(double tipo, int layout) {
    db::Query q;
    Abre(q,
         "SELECT /*PRG #6018 */ ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO FROM ORVEX_FIN.V_CONFIG_BOLETO\n"
         " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = :TIPO ORDER BY ORDEM",
         {{"ID_TIPO_CODBAR", core::Variant(tipo)}, {"TIPO", core::Variant(static_cast<int64_t>(layout))}});
    std::vector<CampoBoleto> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back(CampoBoleto{static_cast<int>(q.FieldByName("ORDEM").AsFloat()), q.FieldByName("NOME_CAMPO").AsString(),
                                q.FieldByName("DESCRICAO").AsString(), static_cast<int>(q.FieldByName("POSICAO").AsFloat()),
                                static_cast<int>(q.FieldByName("TAMANHO").AsFloat())});
    return r;
}

}  // namespace pagar
