// The items of the return order: copied from the returned products, replaced by a product's
// composition, and every posted item checked against the order's price table.
#include "framework/Consultas.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/DevolucaoDigitacaoPedido.h"
#include "invoices/outgoing/RegrasPedidoDevolucao.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr int kItensColunaQuantidade = 3;

core::Variant ItensCampo(db::DataSet& d, const char* nome) { return d.FieldByName(nome).Value(); }

}  // namespace

void TF_DevolucaoDigitacaoPedido::ReabreItens() {
    const core::Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO").Value();
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
    Q_Item_Pedido->Open();
    for (const char* c : {"VALOR_TOTAL", "DESCONTO"}) Q_Item_Pedido->FieldByName(c).SetDisplayFormat("#,###,###,##0.00");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE", "VALOR_UNITARIO_FATURAMENTO",
                          "QUANTIDADE_FATURAMENTO"})
        Q_Item_Pedido->FieldByName(c).SetDisplayFormat("###,##0.00");
    Q_Peso->Close();
    Q_Peso->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
    Q_Peso->Open();
}

// The order is linked to its return once, however often the items are added again.
void TF_DevolucaoDigitacaoPedido::GravaVinculoDevolucao() {
    const double pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    const notas::Valores chaves{{"DEVOLUCAO", core::Variant(assistente_.IdDevolucaoPedido())},
                                {"PEDIDO", core::Variant(pedido)}};
    const bool existe = !notas::Consulta("SELECT 1 FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                                         " WHERE ID_DEVOLUCAO_PEDIDO = :DEVOLUCAO AND SEQUENCIAL_PEDIDO = :PEDIDO",
                                         chaves)
                             .IsNull();
    if (!existe) {
        notas::Valores valores = chaves;
        valores.emplace_back("ID", core::Variant(ProximaSequencia("orvex_ven.sq_devolucao_pedido_refaturado")));
        notas::Executa("INSERT INTO ORVEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                       " (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido)"
                       " VALUES (:ID, :DEVOLUCAO, :PEDIDO)",
                       valores);
    }
    pedidoVinculado_ = pedido;
}

void TF_DevolucaoDigitacaoPedido::b_adicionaClick(ui::Component*) {
    if (!b_adiciona->Enabled() || !b_adiciona->Visible()) return;
    db::Query& p = *MainTable;
    if (notas::EmEdicao(p)) {
        p.Post();
        p.ApplyUpdates();
        p.CommitUpdates();
        GravaVinculoDevolucao();
        p.Edit();
    }
    const core::Variant pedido = p.FieldByName("SEQUENCIAL_PEDIDO").Value();
    const bool refaturamento = assistente_.TipoOperacao() == 1;
    db::DataSet& devolvidos = assistente_.ItensDevolvidos();
    for (devolvidos.First(); !devolvidos.Eof(); devolvidos.Next()) {
        const core::Variant produto = ItensCampo(devolvidos, "SEQUENCIAL_PRODUTO");
        const core::Variant permite =
            RetornaCampo("ORVEX_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA", "SEQUENCIAL_PRODUTO", "", produto);
        core::Variant existente;
        try {
            existente = notas::Consulta("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ORVEX_VEN.ITEM_PEDIDO"
                                        " WHERE SEQUENCIAL_PRODUTO = :PRODUTO AND SEQUENCIAL_PEDIDO = :PEDIDO",
                                        {{"PRODUTO", produto}, {"PEDIDO", pedido}});
        } catch (const core::Exception&) {
            existente = core::Variant();
        }
        if (!existente.IsNull()) continue;
        const std::string unidade = ItensCampo(devolvidos, "TIPO_UNIDADE_MEDIDA").AsString();
        const bool semFaturamento = ItensCampo(devolvidos, "UNIDADE_MEDIDA_FATURAMENTO").IsNull();
        notas::Valores v{
            {"ITEM", core::Variant(ProximaSequencia("ORVEX_VEN.SQ_ITEM_PEDIDO"))},
            {"PEDIDO", pedido},
            {"PRODUTO", produto},
            {"QUANTIDADE", ItensCampo(devolvidos, unidade == "U" ? "QUANTIDADE_CAIXAS" : "QUANTIDADE")},
            {"UNITARIO", semFaturamento ? core::Variant(0.0) : ItensCampo(devolvidos, "VALOR_UNITARIO")},
            {"UNIDADE", core::Variant(unidade)},
            {"PERMITE", permite},
            {"UNIDADE_FAT", ItensCampo(devolvidos, "UNIDADE_MEDIDA_FATURAMENTO")},
            {"UNITARIO_FAT", ItensCampo(devolvidos, "VALOR_UNITARIO_FATURAMENTO")},
            {"QUANTIDADE_FAT", ItensCampo(devolvidos, "QUANTIDADE_FATURAMENTO")}};
        std::string colunas = "", valores = "";
        if (refaturamento) {
            colunas = ", VALOR_UNITARIO_TABELA";
            valores = ", :UNITARIO_TABELA";
            v.emplace_back("UNITARIO_TABELA", ItensCampo(devolvidos, "VALOR_UNITARIO_TABELA"));
        }
        notas::Executa("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                       " QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA,"
                       " EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO" +
                           colunas +
                           ") VALUES (:ITEM, :PEDIDO, :PRODUTO, :QUANTIDADE, :UNITARIO, :UNIDADE, 'B', :PERMITE, 1,"
                           " :UNIDADE_FAT, :UNITARIO_FAT, :QUANTIDADE_FAT" +
                           valores + ")",
                       v);
    }
    ReabreItens();
    if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    DBGrid1->SetSelectedIndex(kItensColunaQuantidade);
    b_adiciona->SetEnabled(false);
    b_Composicao->SetEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(ui::Component*) {
    if (Q_Item_Pedido->IsEmpty() || Q_Item_Pedido->State() == db::DataSetState::Insert) return;
    db::Query& p = *MainTable;
    if (notas::EmEdicao(p)) {
        p.Post();
        p.ApplyUpdates();
        p.CommitUpdates();
        p.Edit();
    }
    if (Q_Item_Pedido->State() == db::DataSetState::Edit) Q_Item_Pedido->Cancel();
    Q_Composicao->Close();
    Q_Composicao->ParamByName("SEQUENCIAL_PRODUTO").SetValue(ItensCampo(*Q_Item_Pedido, "SEQUENCIAL_PRODUTO"));
    Q_Composicao->Open();
    if (Q_Composicao->IsEmpty()) notas::Recusa("Este produto não possui composição!", ui::MsgDlgType::mtInformation);
    // The components take the unit of the item they replace.
    const std::string unidade =
        pedido_devolucao::CodigoUnidade(ItensCampo(*Q_Item_Pedido, "TIPO_UNIDADE_MEDIDA").AsString());
    Q_Item_Pedido->Delete();
    const core::Variant pedido = p.FieldByName("SEQUENCIAL_PEDIDO").Value();
    for (Q_Composicao->First(); !Q_Composicao->Eof(); Q_Composicao->Next()) {
        const core::Variant filho = ItensCampo(*Q_Composicao, "SEQUENCIAL_PRODUTO_FILHO");
        const core::Variant permite =
            RetornaCampo("ORVEX_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA", "SEQUENCIAL_PRODUTO", "", filho);
        notas::Executa("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                       " QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)"
                       " VALUES (ORVEX_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :PEDIDO, :PRODUTO, 0, 0, :UNIDADE, 'B', :PERMITE)",
                       {{"PEDIDO", pedido}, {"PRODUTO", filho}, {"UNIDADE", core::Variant(unidade)}, {"PERMITE", permite}});
    }
    ReabreItens();
    if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    DBGrid1->SetSelectedIndex(kItensColunaQuantidade);
}

void TF_DevolucaoDigitacaoPedido::SpeedButton4Click(ui::Component*) {
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    Q_Item_Pedido->Delete();
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterDelete(db::DataSet&) {
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
    b_adiciona->SetEnabled(true);
}

// ---- grid editing

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforeInsert(db::DataSet&) { throw core::Abort(); }

void TF_DevolucaoDigitacaoPedido::DBGrid1ColEnter(ui::Component*) {
    if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() && !notas::EmEdicao(*Q_Item_Pedido)) Q_Item_Pedido->Edit();
}

void TF_DevolucaoDigitacaoPedido::DBGrid1ColExit(ui::Component*) {
    db::Field* coluna = DBGrid1->SelectedField();
    if (!coluna || !notas::EmEdicao(*Q_Item_Pedido)) return;
    if (coluna->FieldName() != "QUANTIDADE" && coluna->FieldName() != "VALOR_UNITARIO") return;
    db::DataSet& i = *Q_Item_Pedido;
    const double quantidade = i.FieldByName("QUANTIDADE").AsFloat();
    const double unitario = i.FieldByName("VALOR_UNITARIO").AsFloat();
    const double total = i.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "UN"
                             ? quantidade * i.FieldByName("PESO_BRUTO").AsFloat() * unitario
                             : quantidade * unitario;
    i.FieldByName("VALOR_TOTAL").SetValue(core::Variant(pedido_devolucao::ArredondaDuasCasas(total)));
}

void TF_DevolucaoDigitacaoPedido::DBGrid1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    db::Field* coluna = DBGrid1->SelectedField();
    if (!coluna || coluna->FieldName() != "TIPO_UNIDADE_MEDIDA") return;
    if (notas::EmEdicao(*Q_Item_Pedido)) {
        if (Key == 'G' || Key == 'K' || Key == 'P') coluna->SetValue(core::Variant(std::string("KG")));
        if (Key == 'N' || Key == 'U') coluna->SetValue(core::Variant(std::string("UN")));
    }
    GetApplication()->ProcessMessages();
}

void TF_DevolucaoDigitacaoPedido::DBGrid1TitleClick(ui::Component*, ui::Column* Column) {
    AlternaOrdemGrid(*DBGrid1, Column);
}

// ---- item checks

void TF_DevolucaoDigitacaoPedido::VerificaPrecoLista(db::DataSet& item) {
    db::Query& p = *MainTable;
    const core::Variant tabela = p.FieldByName("SEQUENCIAL_TABELA_PRECO").Value();
    const std::string tipoPreco =
        RetornaCampo("ORVEX_VEN.TABELA_PRECO", "TIPO_PRECO", "SEQUENCIAL_TABELA_PRECO", "", tabela).AsString();
    const core::Variant vista = RetornaConfig("CONDICAO_PAGAMENTO_VISTA");
    const double condicaoVista = (tipoPreco == "CA" || tipoPreco == "CO") && !vista.IsNull() ? vista.AsFloat() : 0;
    const bool quilos = item.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "P";
    const double quantidade = item.FieldByName("QUANTIDADE").AsFloat();
    db::Query& l = *Q_PPL_TABELA_PRECO;
    l.Close();
    l.ParamByName("SEQ_TABELA_PRECO").SetValue(tabela);
    l.ParamByName("SEQ_PRODUTO").SetValue(ItensCampo(item, "SEQUENCIAL_PRODUTO"));
    l.ParamByName("CODIGO_EMPRESA").SetValue(p.FieldByName("CODIGO_EMPRESA").Value());
    l.ParamByName("CODIGO_CLIENTE").SetValue(p.FieldByName("CODIGO_CLIENTE").Value());
    l.ParamByName("SEQ_CONDICAO_PAGAMENTO")
        .SetValue(condicaoVista != 0 ? core::Variant(condicaoVista) : p.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value());
    l.ParamByName("DATA").SetValue(p.FieldByName("DATA_EMISSAO").Value());
    l.ParamByName("SEQUENCIAL_LINHA").SetValue(core::Variant(static_cast<int64_t>(sequencial_linha)));
    l.ParamByName("SEQUENCIAL_REGIAO_VENDA").SetValue(p.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value());
    l.ParamByName("CODIGO_REPRESENTANTE").SetValue(p.FieldByName("CODIGO_REPRESENTANTE").Value());
    l.ParamByName("SEQ_ESPECIE_COBRANCA").SetValue(p.FieldByName("ID_ESPECIE_COBRANCA").Value());
    l.ParamByName("ID_SECAO_COMERCIAL").SetValue(p.FieldByName("ID_SECAO_COMERCIAL").Value());
    l.ParamByName("PESO").SetValue(
        core::Variant(quilos ? quantidade : quantidade * item.FieldByName("PESO_BRUTO").AsFloat()));
    l.Open();
    pedido_devolucao::LinhaPrecoLista linha;
    if (!l.IsEmpty()) {
        auto numero = [&](const char* c) { return notas::NumeroOuZero(l.FieldByName(c).Value()); };
        linha.TABELA_PRECO_BASE = numero("TABELA_PRECO_BASE");
        linha.SEQUENCIAL_PRODUTO_BASE_nulo = l.FieldByName("SEQUENCIAL_PRODUTO_BASE").IsNull();
        linha.NUMERO_TABELA_BASE = l.FieldByName("NUMERO_TABELA_BASE").AsString();
        linha.PRECO_BASE = numero("PRECO_BASE");
        linha.PRECO_LIBERADO = numero("PRECO_LIBERADO");
        linha.PRECO_PROMOCAO = numero("PRECO_PROMOCAO");
        linha.PRECO_MINIMO = numero("PRECO_MINIMO");
    }
    const std::string recusa =
        pedido_devolucao::RecusaPrecoLista(linha, item.FieldByName("CODIGO_PRODUTO").AsString(),
                                           item.FieldByName("VALOR_UNITARIO").AsFloat(),
                                           GetApplication()->GetFormatSettings());
    if (!recusa.empty()) notas::Recusa(recusa, ui::MsgDlgType::mtWarning);
    item.FieldByName("VALOR_UNITARIO_TABELA").SetValue(core::Variant(linha.PRECO_MINIMO));
    item.FieldByName("PESO_MINIMO_NEGOCIADO")
        .SetValue(l.IsEmpty() ? core::Variant() : l.FieldByName("PESO_MINIMO_NEGOCIADO").Value());
    item.FieldByName("VALOR_UNITARIO_MINIMO").SetValue(core::Variant(linha.PRECO_MINIMO));
}

void TF_DevolucaoDigitacaoPedido::ComplementaPrecoTabela(db::DataSet& item, double valorTabelaAnterior,
                                                         double precoMinimo) {
    db::Query& p = *MainTable;
    if (assistente_.TipoOperacao() == 1) {
        item.FieldByName("VALOR_UNITARIO_TABELA").SetValue(core::Variant(valorTabelaAnterior));
        return;
    }
    Q_TipoComissao->Close();
    Q_TipoComissao->ParamByName("CODIGO_REPRESENTANTE").SetValue(p.FieldByName("CODIGO_REPRESENTANTE").Value());
    Q_TipoComissao->Open();
    if (Q_TipoComissao->IsEmpty() || Q_TipoComissao->FieldByName("COMPOSICAO").AsString() != "O") return;
    if (RetornaConfig("VALOR_UNITARIO_TABELA_PRECO").AsString() == "T") {
        const core::Variant valor = notas::Consulta(
            "SELECT ORVEX_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:TABELA, :PRODUTO, :LINHA, :CONDICAO, :CLIENTE,"
            " :REGIAO) VALOR_TABELA FROM DUAL",
            {{"TABELA", p.FieldByName("SEQUENCIAL_TABELA_PRECO").Value()},
             {"PRODUTO", ItensCampo(item, "SEQUENCIAL_PRODUTO")},
             {"LINHA", core::Variant(static_cast<int64_t>(sequencial_linha))},
             {"CONDICAO", p.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
             {"CLIENTE", p.FieldByName("CODIGO_CLIENTE").Value()},
             {"REGIAO", p.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()}});
        item.FieldByName("VALOR_UNITARIO_TABELA").SetValue(valor);
    } else {
        item.FieldByName("VALOR_UNITARIO_TABELA").SetValue(core::Variant(precoMinimo));
    }
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(db::DataSet& item) {
    db::Field& unidade = item.FieldByName("TIPO_UNIDADE_MEDIDA");
    unidade.SetValue(core::Variant(pedido_devolucao::CodigoUnidade(unidade.AsString())));
    const core::Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO").Value();
    const double gravados = notas::NumeroOuZero(notas::Consulta(
        "select /*PRG#4189*/ count(*) QTD_ITENS from ORVEX_VEN.ITEM_PEDIDO where SEQUENCIAL_PEDIDO = :PEDIDO",
        {{"PEDIDO", pedido}}));
    if (pedido_devolucao::ExcedeLimiteItens(gravados, LimiteItensPedido))
        notas::Recusa("Quantidade de itens maior que a quantidade permitida.", ui::MsgDlgType::mtWarning);
    if (notas::Consulta("SELECT 1 FROM ORVEX_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = :PRODUTO"
                        " AND CODIGO_TABELA_PRECO = :TABELA",
                        {{"PRODUTO", ItensCampo(item, "SEQUENCIAL_PRODUTO")},
                         {"TABELA", MainTable->FieldByName("SEQUENCIAL_TABELA_PRECO").Value()}})
            .IsNull())
        notas::Recusa("Este produto não pertence à esta tabela! ");
    const double valorTabelaAnterior = item.FieldByName("VALOR_UNITARIO_TABELA").AsFloat();
    double precoMinimo = 0;
    if (ValidaTabelaPreco()) {
        VerificaPrecoLista(item);
        precoMinimo = item.FieldByName("VALOR_UNITARIO_MINIMO").AsFloat();
    }
    ComplementaPrecoTabela(item, valorTabelaAnterior, precoMinimo);
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(db::DataSet&) {
    const core::Variant chave = Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value();
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
    ReabreItens();
    Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", chave);
    DBGrid1->SetSelectedIndex(kItensColunaQuantidade);
    if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
}
