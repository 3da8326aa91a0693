#include "invoices/outgoing/NotaFaturadaItem.h"

#include <string>

#include "framework/ORVEX.h"
#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/NotaFaturadaEmEdicao.h"
#include "invoices/outgoing/NotaFaturadaItem.form.h"
#include "invoices/outgoing/RegrasNotaFaturada.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

namespace {

NotaFaturadaEmEdicao* notaFaturadaEmEdicao = nullptr;

NotaFaturadaEmEdicao* FaturadaItemNota() { return NotaFaturadaEmEdicaoAberta(); }

double FaturadaItemNumero(const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

void FaturadaItemLiga(ui::Component& editor, db::DataSource* item) {
    for (ui::Component* c : editor.OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) {
            if (!e->DataSource()) e->SetDataSource(item);
        } else if (auto* t = dynamic_cast<ui::DBText*>(c)) {
            if (!t->DataSource()) t->SetDataSource(item);
        } else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) {
            if (!r->DataSource()) r->SetDataSource(item);
        }
    }
}

bool FaturadaItemEmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

NotaFaturadaEmEdicao* NotaFaturadaEmEdicaoAberta() { return notaFaturadaEmEdicao; }
void DefineNotaFaturadaEmEdicao(NotaFaturadaEmEdicao* nota) { notaFaturadaEmEdicao = nota; }

const ui::HandlerTable& TF_Faturamento_Nota_Saida_Item::Handlers() {
    return forms::NotaFaturadaItemHandlers<TF_Faturamento_Nota_Saida_Item>(&TF_DetailGrid2::Handlers());
}

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNotaFaturadaItem(*this, &Handlers());
    FaturadaItemLiga(*this, DS_Item_Saida);
    F_Faturamento_Nota_Saida_Item = this;
}

TF_Faturamento_Nota_Saida_Item::~TF_Faturamento_Nota_Saida_Item() {
    if (F_Faturamento_Nota_Saida_Item == this) F_Faturamento_Nota_Saida_Item = nullptr;
}

// Only a meat-plant company weighs by the item's weight; SOAP is not one here.
bool TF_Faturamento_Nota_Saida_Item::Frigorifico() const {
    NotaFaturadaEmEdicao* nota = FaturadaItemNota();
    if (!nota) return false;
    return RamoAtividadeEmpresa(FaturadaItemNumero(nota->NotaAtual().FieldByName("CODIGO_EMPRESA"))) == "FRIG";
}

bool TF_Faturamento_Nota_Saida_Item::Editando() const { return MainTable && FaturadaItemEmEdicao(*MainTable); }

void TF_Faturamento_Nota_Saida_Item::FormShow(ui::Component* Sender) {
    DS_Item_Saida->SetDataSet(MainTable);
    if (Frigorifico()) {
        SetHeight(218);
        DBEdit2->SetEnabled(true);
        DBEdit2->SetColor(ui::clWindow);
    }
    const bool alterando = MainTable && MainTable->State() == db::DataSetState::Edit;
    DBEdit1->SetEnabled(!alterando);
    b_produto->SetEnabled(!alterando);
    DBEdit1->SetColor(alterando ? ui::clMenu : ui::clWhite);
    FirstTabField = alterando ? static_cast<ui::WinControl*>(DBEdit3) : DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    Q_Item_Lote->Close();
    Q_Item_Lote->ParamByName("ID_ITEM_SAIDA_PRODUTO").SetValue(MainTable->FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
    Q_Item_Lote->Open();
    Label5->SetVisible(false);
    Label7->SetVisible(false);
    DBEdit5->SetVisible(false);
}

// The framework's close first; a disagreement of the weighings keeps the window open.
void TF_Faturamento_Nota_Saida_Item::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::CloseAction::caNone) return;
    PostaPesagem();
    if (RetornaConfig("calculo_faturamento").AsString() != "METODO_C") {
        try {
            Verifica_Pesagens();
        } catch (const core::Abort&) {
            Action = ui::CloseAction::caNone;
            return;
        }
    }
    if (NotaFaturadaEmEdicao* nota = FaturadaItemNota()) {
        db::Query& itens = nota->ItensNota();
        itens.Close();
        itens.Open();
    }
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(ui::Component* Sender) {
    PostaPesagem();
    Verifica_Pesagens();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::PostaPesagem() {
    if (FaturadaItemEmEdicao(*Q_Item_Lote)) Q_Item_Lote->Post();
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(ui::Component*) {
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    std::string sql =
        "SELECT P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM ORVEX_VEN.PRODUTO P"
        " WHERE P.DESCRICAO LIKE :WORDSEARCH";
    NotaFaturadaEmEdicao* nota = FaturadaItemNota();
    const bool doPedido = nota && RetornaConfig("calculo_faturamento").AsString() != "METODO_C" &&
                          !nota->NotaAtual().FieldByName("SEQUENCIAL_PEDIDO").IsNull();
    if (doPedido)
        sql += " AND P.SEQUENCIAL_PRODUTO IN (SELECT I.SEQUENCIAL_PRODUTO FROM ORVEX_VEN.ITEM_PEDIDO I"
               " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
    pesquisa.SQL().SetText(sql + " ORDER BY P.DESCRICAO");
    if (doPedido)
        pesquisa.ParamByName("SEQUENCIAL_PEDIDO").SetValue(nota->NotaAtual().FieldByName("SEQUENCIAL_PEDIDO").Value());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName("CODIGO_PRODUTO").SetValue(v);
    DBEdit1Exit(DBEdit1);
}

void TF_Faturamento_Nota_Saida_Item::DBEdit1Exit(ui::Component*) {
    if (!Editando()) return;
    MainTable->FieldByName("DESCRICAO_PRODUTO")
        .SetValue(RetornaCampo("ORVEX_VEN.Produto", "Descricao", "Codigo_Produto", "",
                               MainTable->FieldByName("CODIGO_PRODUTO").Value()));
}

void TF_Faturamento_Nota_Saida_Item::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114 && b_produto->Enabled()) b_produtoClick(b_produto);
}

void TF_Faturamento_Nota_Saida_Item::DBEdit3Exit(ui::Component*) { Valor_Total(); }
void TF_Faturamento_Nota_Saida_Item::DBEdit4Exit(ui::Component*) { Valor_Total(); }
void TF_Faturamento_Nota_Saida_Item::DBEdit5Exit(ui::Component*) { Valor_Total(); }
void TF_Faturamento_Nota_Saida_Item::AdrockDBRadioGroup1Click(ui::Component*) { Valor_Total(); }

void TF_Faturamento_Nota_Saida_Item::Valor_Total() {
    if (!Editando()) return;
    db::DataSet& d = *MainTable;
    const bool porPeso = d.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "P" || AdrockDBRadioGroup1->ItemIndex() == 0;
    d.FieldByName("VALOR_TOTAL")
        .SetValue(core::Variant(notas_faturadas::ValorTotalItem(
            Frigorifico(), porPeso, FaturadaItemNumero(d.FieldByName("QUANTIDADE")),
            FaturadaItemNumero(d.FieldByName("PESO")), FaturadaItemNumero(d.FieldByName("VALOR_UNITARIO")),
            FaturadaItemNumero(d.FieldByName("DESCONTO")))));
}

// The weighings are read from the table: each one is written as it is posted or deleted.
void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!Q_Item_Lote->Active() || Q_Item_Lote->IsEmpty()) return;
    const core::Variant item = MainTable->FieldByName("ID_ITEM_SAIDA_PRODUTO").Value();
    const db::Field& quantidade = MainTable->FieldByName("QUANTIDADE");
    std::optional<std::string> divergencia;
    if (AdrockDBRadioGroup1->ItemIndex() == 1) {
        const core::Variant n = RetornaCampo("ORVEX_VEN.Item_Saida_Produto_Lote", "COUNT(1)", "ID_ITEM_SAIDA_PRODUTO", "", item);
        divergencia = notas_faturadas::DivergenciaPesagensUnidade(n.IsNull() ? 0 : n.AsFloat(),
                                                                  FaturadaItemNumero(quantidade), quantidade.AsString());
    } else {
        const core::Variant w = RetornaCampo("ORVEX_VEN.Item_Saida_Produto_Lote", "SUM(Peso)", "ID_ITEM_SAIDA_PRODUTO", "", item);
        divergencia = notas_faturadas::DivergenciaPesagensPeso(w.IsNull() ? 0 : w.AsFloat(), FaturadaItemNumero(quantidade));
    }
    if (!divergencia) return;
    ui::MessageDlg(*divergencia, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
    if (!Editando()) MainTable->Edit();
    core::SysAbort();
}

// The item is saved first (its checks run), so the weighing has an item row to belong to.
void TF_Faturamento_Nota_Saida_Item::B_AdicionaClick(ui::Component*) {
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    if (Editando()) {
        Grava();
        MainTable->Edit();
    }
    Q_Item_Lote->Append();
}

void TF_Faturamento_Nota_Saida_Item::B_ModificaClick(ui::Component*) {
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    if (!Q_Item_Lote->IsEmpty()) Q_Item_Lote->Edit();
}

// The row's weight leaves the invoice's net weight with it.
void TF_Faturamento_Nota_Saida_Item::B_ExcluiClick(ui::Component*) {
    if (Q_Item_Lote->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       GetApplication()) != ui::mrYes)
        return;
    const double peso = FaturadaItemNumero(Q_Item_Lote->FieldByName("PESO"));
    try {
        Q_Item_Lote->Delete();
        Q_Item_Lote->ApplyUpdates();
        Q_Item_Lote->CommitUpdates();
    } catch (const core::Abort&) {
        throw;
    } catch (...) {
        Q_Item_Lote->CancelUpdates();
        return;
    }
    SomaPesoNota(-peso);
}

void TF_Faturamento_Nota_Saida_Item::Adiciona1Click(ui::Component*) {
    if (B_Adiciona->Enabled()) B_AdicionaClick(B_Adiciona);
}

void TF_Faturamento_Nota_Saida_Item::Exclui1Click(ui::Component*) {
    if (B_Exclui->Enabled()) B_ExcluiClick(B_Exclui);
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE").SetValue(core::Variant(ProximaSequencia("orvex_ven.sq_item_saida_produto_lote")));
    d.FieldByName("ID_ITEM_SAIDA_PRODUTO").SetValue(MainTable->FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
}

// Only what the post changes moves the net weight: a new row adds its weight, a changed one
// the difference.
void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteBeforePost(db::DataSet& d) {
    const db::Field& peso = d.FieldByName("PESO");
    const double antes = d.State() == db::DataSetState::Insert || peso.OldValue().IsNull() ? 0.0 : peso.OldValue().AsFloat();
    SomaPesoNota(FaturadaItemNumero(peso) - antes);
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost(db::DataSet&) {
    Q_Item_Lote->ApplyUpdates();
    Q_Item_Lote->CommitUpdates();
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterOpen(db::DataSet& d) {
    if (db::Field* f = d.FindField("PESO")) f->SetDisplayFormat(",0.000");
}

void TF_Faturamento_Nota_Saida_Item::SomaPesoNota(double diferenca) {
    NotaFaturadaEmEdicao* nota = FaturadaItemNota();
    if (!nota || diferenca == 0) return;
    db::Query& n = nota->NotaAtual();
    if (!FaturadaItemEmEdicao(n)) n.Edit();
    n.FieldByName("PESO_LIQUIDO").SetValue(core::Variant(FaturadaItemNumero(n.FieldByName("PESO_LIQUIDO")) + diferenca));
}
