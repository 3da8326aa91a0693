// The item's export links: the incoming invoices of an indirect export and the batch-formation
// remittances an exported item draws on, edited in their own small editors.
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ExportacaoItemNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"
#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoEntrada.h"
#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace nota_avulsa_exportacao {

double Numero(const core::Variant& v) {
    if (v.IsNull()) return 0;
    try {
        return v.AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

}  // namespace nota_avulsa_exportacao

using nota_avulsa_exportacao::Numero;

void TF_Nota_Avulsa_Detalhe_Item::configuraExportacao() {
    tsExportacao->SetTabVisible(false);
    if (Numero(RetornaConfig("utiliza_exportacao")) != 0) return;
    db::Query c;
    c.SetDatabaseName("Data_Base");
    c.SQL().SetText(
        "SELECT SUB_OPERACAO, NVL(VENDA_EXPORTACAO_INDIRETA, 0) INDIRETA, NVL(VENDA_EXPORTACAO_LOTE, 0) LOTE"
        "  FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
    c.ParamByName("CATEGORIA").SetValue(CampoNota("SEQUENCIAL_CATEGORIA_PEDIDO"));
    c.Open();
    if (c.IsEmpty() || c.FieldByName("SUB_OPERACAO").AsString() != "EXP") return;
    tsExportacao->SetTabVisible(true);
    const bool indireta = Numero(c.FieldByName("INDIRETA").Value()) == 1;
    const bool lote = Numero(c.FieldByName("LOTE").Value()) == 1;
    pgExportacao->SetVisible(indireta || lote);
    tsNotaEntradaExportacao->SetTabVisible(indireta);
    tsNotaSaidaExportacao->SetTabVisible(lote);
    const core::Variant item = MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value();
    if (indireta) {
        Q_ItemExportacao->Close();
        Q_ItemExportacao->ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(item);
        Q_ItemExportacao->Open();
        pgExportacao->SetActivePage(tsNotaEntradaExportacao);
    }
    if (lote) {
        Q_ItemExportacaoSaida->Close();
        Q_ItemExportacaoSaida->ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(item);
        Q_ItemExportacaoSaida->Open();
        if (!indireta) pgExportacao->SetActivePage(tsNotaSaidaExportacao);
    }
}

void TF_Nota_Avulsa_Detalhe_Item::pgExportacaoChange(ui::Component*) {
    db::Query* q = pgExportacao->ActivePage() == tsNotaSaidaExportacao ? Q_ItemExportacaoSaida : Q_ItemExportacao;
    q->Close();
    q->ParamByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    q->Open();
}

void TF_Nota_Avulsa_Detalhe_Item::validaQuantidadeExportada() {
    if (!tsExportacao->TabVisible() || !pgExportacao->Visible()) return;
    const std::string recusa = notas_saida::ConfereQuantidadeExportada(
        MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value(),
        MainTable->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), MainTable->FieldByName("QUANTIDADE").Value(),
        MainTable->FieldByName("PESO").Value());
    if (recusa.empty()) return;
    ui::MessageDlg(recusa, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

void TF_Nota_Avulsa_Detalhe_Item::Q_ItemExportacaoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_ITEM_NOTA_EXPORTACAO").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_ITEM_NOTA_EXPORTACAO"));
    DataSet.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
    // The material of the item's product, by a bound code.
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT CODIGO_MATERIAL FROM ORVEX_VEN.PRODUTO WHERE CODIGO_PRODUTO = :PRODUTO");
    q.ParamByName("PRODUTO").SetAsString(MainTable->FieldByName("CODIGO_PRODUTO").AsString());
    q.Open();
    if (!q.IsEmpty()) DataSet.FieldByName("CODIGO_MATERIAL").SetValue(q.FieldByName("CODIGO_MATERIAL").Value());
}

namespace nota_avulsa_exportacao {

// A link button first saves the item being edited and keeps it in edit mode.
void GravaItemAntes(TF_Nota_Avulsa_Detalhe_Item& item) {
    if (!item.Editando()) return;
    item.Grava();
    item.MainTable->Edit();
}

}  // namespace nota_avulsa_exportacao

void TF_Nota_Avulsa_Detalhe_Item::btnincluiNEEXPClick(ui::Component*) {
    nota_avulsa_exportacao::GravaItemAntes(*this);
    auto* janela = ui::Create<TF_Nota_Avulsa_Detalhe_item_exportacao>(this);
    janela->NovoRegistro(Q_ItemExportacao);
    janela->Release();
    pgExportacaoChange(nullptr);
}

void TF_Nota_Avulsa_Detalhe_Item::btnAlteraItemExpClick(ui::Component*) {
    if (Q_ItemExportacao->IsEmpty()) return;
    nota_avulsa_exportacao::GravaItemAntes(*this);
    auto* janela = ui::Create<TF_Nota_Avulsa_Detalhe_item_exportacao>(this);
    janela->AlteraRegistro(Q_ItemExportacao);
    janela->Release();
    pgExportacaoChange(nullptr);
}

void TF_Nota_Avulsa_Detalhe_Item::btnexcluiItemExpClick(ui::Component*) {
    if (Q_ItemExportacao->IsEmpty()) return;
    nota_avulsa_exportacao::GravaItemAntes(*this);
    auto* janela = ui::Create<TF_Nota_Avulsa_Detalhe_item_exportacao>(this);
    int retorno = 0;
    janela->ExcluiRegistro(Q_ItemExportacao, true, retorno);
    janela->Release();
    pgExportacaoChange(nullptr);
}

void TF_Nota_Avulsa_Detalhe_Item::btnAddNFRemessaLoteClick(ui::Component*) {
    nota_avulsa_exportacao::GravaItemAntes(*this);
    auto* janela = ui::Create<TF_NotaAvulsaDetalheItemExportacaoRemessa>(this);
    janela->NovoRegistro(Q_ItemExportacaoSaida);
    janela->Release();
    pgExportacaoChange(nullptr);
}

void TF_Nota_Avulsa_Detalhe_Item::btnAlterarSaidaRefClick(ui::Component*) {
    if (Q_ItemExportacaoSaida->IsEmpty()) return;
    nota_avulsa_exportacao::GravaItemAntes(*this);
    auto* janela = ui::Create<TF_NotaAvulsaDetalheItemExportacaoRemessa>(this);
    janela->AlteraRegistro(Q_ItemExportacaoSaida);
    janela->Release();
    pgExportacaoChange(nullptr);
}

void TF_Nota_Avulsa_Detalhe_Item::btnExcluirRemessaLoteClick(ui::Component*) {
    if (Q_ItemExportacaoSaida->IsEmpty()) return;
    nota_avulsa_exportacao::GravaItemAntes(*this);
    auto* janela = ui::Create<TF_NotaAvulsaDetalheItemExportacaoRemessa>(this);
    int retorno = 0;
    janela->ExcluiRegistro(Q_ItemExportacaoSaida, true, retorno);
    janela->Release();
    pgExportacaoChange(nullptr);
}
