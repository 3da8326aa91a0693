#include "purchase/orders/OrdemCompraAnimais.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace {

std::unique_ptr<db::Query> Consulta(std::initializer_list<const char*> linhas) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    for (const char* l : linhas) q->SQL().Add(l);
    return q;
}

// Whole numbers go out without a fraction, as the service's own documents carry them.
net::Json Numero(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return static_cast<int64_t>(v);
    return v;
}

net::Json ValorCampo(const db::Field& f) {
    switch (f.DataType()) {
        case db::FieldType::Smallint:
        case db::FieldType::Integer:
        case db::FieldType::Float:
            return Numero(f.IsNull() ? 0 : f.AsFloat());
        case db::FieldType::Boolean:
            return !f.IsNull() && f.AsBoolean();
        case db::FieldType::Date:
            if (f.IsNull()) return nullptr;
            return core::text::FormatDateTime("yyyy-mm-dd", f.AsDateTime());
        case db::FieldType::DateTime:
            if (f.IsNull()) return nullptr;
            return core::text::FormatDateTime("yyyy-mm-dd hh:nn:ss", f.AsDateTime());
        default:
            return f.AsString();
    }
}

net::Json LinhaJson(const db::Query& q) {
    net::Json linha = net::Json::object();
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.Fields(i);
        linha[f.FieldName()] = ValorCampo(f);
    }
    return linha;
}

net::Json LinhasJson(db::Query& q) {
    net::Json lista = net::Json::array();
    for (q.First(); !q.Eof(); q.Next()) lista.push_back(LinhaJson(q));
    return lista;
}

void Abre(db::Query& q, double id) {
    q.Close();
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id);
    q.Open();
}

}  // namespace

std::string RetornaOperacaoWebhook(const std::string& operacao) {
    if (!operacao.empty() && operacao[0] == 'D') return "delete";
    if (!operacao.empty() && operacao[0] == 'I') return "insert";
    return "update";
}

TOrdemCompraAnimais::TOrdemCompraAnimais() {
    // Only the order's own farm counts for the monitoring id: an order may hold requests of
    // the receiving farm too, and repeated requests; the newest is the one in force.
    TDadosOrdemCompraAnimais = Consulta({
        "SELECT O.CODIGO_EMPRESA \"codigo_empresa\", TO_CHAR(O.ID_ORDEM_COMPRA_GADO) \"documento\",",
        "       P.CPF_CNPJ \"cnpj\", O.ID_PROPRIEDADE_RURAL \"id_propriedade_rural\",",
        "       O.DATA_EMISSAO \"data_emissao\", O.DATA_EMBARQUE \"data_embarque\", O.DATA_ABATE \"data_abate\",",
        "       O.TIPO_ABATE \"tipo_abate\", NVL(O.RASTREADO, 0) \"rastreado\",",
        "       O.ID_DESTINO_ABATE \"id_procedencia\", O.PESO_MORTO \"peso_morto\",",
        "       O.PESAR_BALANCA \"pesar_balancao\", O.FUNRURAL_LIVRE \"funrural_livre\",",
        "       (SELECT M.ID_MONITORAMENTO FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO M",
        "         WHERE M.ID_ORDEM_COMPRA_MONITORAMENTO =",
        "               (SELECT MAX(M2.ID_ORDEM_COMPRA_MONITORAMENTO) FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO M2",
        "                 WHERE M2.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO",
        "                   AND M2.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL)) \"id_monitoramento\"",
        "  FROM ORVEX_PEC.ORDEM_COMPRA_GADO O",
        "  LEFT JOIN ORVEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO",
        " WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
    });
    TFormaPagamentoOrdemCompraAnimais = Consulta({
        "SELECT CODIGO_FORMA_PAGAMENTO \"codigo_forma_pagamento\",",
        "       SEQUENCIAL_ESPECIE_TITULO \"codigo_especie_titulo\", DATA \"data_pagamento\",",
        "       PORCENTAGEM \"porcentagem\"",
        "  FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA",
        " WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
        " ORDER BY ID_FORMA_PAGAMENTO_ORDEM_COMPRA",
    });
    TItemOrdemCompraAnimal = Consulta({
        "SELECT I.ID_RACA \"id_raca\", E.CODIGO_MATERIAL_RECEBIMENTO \"codigo_produto\",",
        "       I.QUANTIDADE \"quantidade\", I.PESO_MEDIO \"media_peso\", I.VALOR_ARROBA \"valor_unitario\",",
        "       ROUND(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE, 2) \"valor_total\"",
        "  FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I",
        "  JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO",
        " WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
        " ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO",
    });
}

TOrdemCompraAnimais::~TOrdemCompraAnimais() = default;

net::Json TOrdemCompraAnimais::MontaDocumento(const std::string& idOrdemCompra, const std::string& operacao) {
    double id = 0;
    if (!core::text::TryStrToFloat(core::text::Trim(idOrdemCompra), id)) id = 0;
    Abre(*TDadosOrdemCompraAnimais, id);
    if (TDadosOrdemCompraAnimais->IsEmpty())
        throw core::Exception("Ordem de Compra Animais não foi encontrada, Verifique.");
    Abre(*TFormaPagamentoOrdemCompraAnimais, id);
    Abre(*TItemOrdemCompraAnimal, id);
    for (const char* campo : {"valor_unitario", "valor_total"})
        TItemOrdemCompraAnimal->FieldByName(campo).SetDisplayFormat("###,##0.00");

    net::Json documento = net::Json::object();
    documento["documento"] = "OrdemCompraAnimais";
    documento["operacao"] = RetornaOperacaoWebhook(operacao);
    net::Json numero;
    documento["id_integracao"] =
        net::TryParseJson(idOrdemCompra, numero) && numero.is_number() ? numero : net::Json(idOrdemCompra);
    net::Json dados = LinhaJson(*TDadosOrdemCompraAnimais);
    dados["forma_pagamento"] = LinhasJson(*TFormaPagamentoOrdemCompraAnimais);
    dados["itens"] = LinhasJson(*TItemOrdemCompraAnimal);
    documento["dados"] = std::move(dados);
    return documento;
}
