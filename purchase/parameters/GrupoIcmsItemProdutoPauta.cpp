#include "purchase/parameters/GrupoIcmsItemProdutoPauta.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/parameters/GrupoIcmsItemProdutoPauta.form.h"
#include "purchase/parameters/GrupoIcmsItem.h"

const ui::HandlerTable& TF_GrupoIcmsItemProdutoPauta::Handlers() {
    return forms::GrupoIcmsItemProdutoPautaHandlers<TF_GrupoIcmsItemProdutoPauta>(&TF_DetailGrid5::Handlers());
}

TF_GrupoIcmsItemProdutoPauta::TF_GrupoIcmsItemProdutoPauta(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadGrupoIcmsItemProdutoPauta(*this, &Handlers());
    // The fields edit the rule editor's product row, whose data source lives in that window.
    regra_ = dynamic_cast<TF_Grupo_Icms_Item*>(owner);
    if (!regra_) regra_ = F_Grupo_Icms_Item;
    db::DataSource* ds = regra_ ? regra_->DS_ItemProdutosPauta : nullptr;
    edtProduto->SetDataSource(ds);
    txtProduto->SetDataSource(ds);
    FirstTabField = edtProduto;
}

void TF_GrupoIcmsItemProdutoPauta::btnProdutoClick(ui::Component*) {
    if (edtProduto->CanFocus()) edtProduto->SetFocus();
    const std::string grupo = regra_->Regra().FieldByName("SEQUENCIAL_GRUPO_ICMS").AsString();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\" /*PRG# 8373*/ FROM ORVEX_VEN.PRODUTO"
        " WHERE SEQUENCIAL_GRUPO_ICMS = " + (grupo.empty() ? std::string("0") : grupo),
        2, 1, 3, pgWordSearch, "DESCRICAO");
    if (v.IsNull()) return;
    regra_->Q_ItemProdutosPauta->FieldByName("CODIGO_PRODUTO").SetAsString(v.AsString());
    edtProdutoChange(edtProduto);
}

void TF_GrupoIcmsItemProdutoPauta::edtProdutoChange(ui::Component*) {
    db::Query& q = *regra_->Q_ItemProdutosPauta;
    if (edtProduto->Text().empty()) return;
    if (q.State() != db::DataSetState::Edit && q.State() != db::DataSetState::Insert) return;
    q.FieldByName("DESCRICAO_PRODUTO")
        .SetValue(RetornaCampo("ORVEX_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO",
                               "SEQUENCIAL_GRUPO_ICMS = " +
                                   std::to_string(static_cast<long long>(
                                       regra_->Regra().FieldByName("SEQUENCIAL_GRUPO_ICMS").AsFloat())),
                               edtProduto->Text()));
}

void TF_GrupoIcmsItemProdutoPauta::edtProdutoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) btnProduto->Click();
}
