#include "purchase/orders/OrdemCompraAnimais.h"

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/DataSetJson.h"
#include "integrations/LogIntegracao.h"

namespace {

std::unique_ptr<db::Query> Consulta(std::initializer_list<const char*> linhas) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    for (const char* l : linhas) q->SQL().Add(l);
    return q;
}

// An order without payment lines or items still sends its (empty) arrays.
net::Json LinhasJson(db::Query& q) {
    net::Json lista = net::RowsToJson(q);
    return lista.is_null() ? net::Json::array() : lista;
}

void Abre(db::Query& q, double id) {
    q.Close();
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id);
    q.Open();
}

}  // namespace

std::string RetornaOperacaoWebhook(const std::string& operacao) { return integracao::PalavraOperacao(operacao); }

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
    net::Json dados = net::RowToJson(*TDadosOrdemCompraAnimais);
    dados["forma_pagamento"] = LinhasJson(*TFormaPagamentoOrdemCompraAnimais);
    dados["itens"] = LinhasJson(*TItemOrdemCompraAnimal);
    documento["dados"] = std::move(dados);
    return documento;
}
