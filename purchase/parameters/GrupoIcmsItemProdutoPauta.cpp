#include "purchase/parameters/GrupoIcmsItemProdutoPauta.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "purchase/parameters/GrupoIcmsItem.h"

TF_GrupoIcmsItemProdutoPauta::TF_GrupoIcmsItemProdutoPauta(ui::Component* owner) : TF_DetailGrid5(owner) {
    SetName("F_GrupoIcmsItemProdutoPauta");
    SetCaption("Detalhes Produtos que não incide sobre a Pauta");
    regra_ = dynamic_cast<TF_Grupo_Icms_Item*>(owner);
    if (!regra_) regra_ = F_Grupo_Icms_Item;
    db::DataSource* ds = regra_ ? &regra_->DS_ItemProdutosPauta : nullptr;
    auto* rotulo = ui::Create<ui::Label>(this);
    rotulo->SetName("Label1");
    rotulo->SetParent(this);
    rotulo->SetCaption("Produto");
    edtProduto = ui::Create<ui::DBEdit>(this);
    edtProduto->SetName("edtProduto");
    edtProduto->SetParent(this);
    edtProduto->SetDataSource(ds);
    edtProduto->SetDataField("CODIGO_PRODUTO");
    btnProduto = ui::Create<ui::SpeedButton>(this);
    btnProduto->SetName("btnProduto");
    btnProduto->SetParent(this);
    txtProduto = ui::Create<ui::DBText>(this);
    txtProduto->SetName("txtProduto");
    txtProduto->SetParent(this);
    txtProduto->SetDataSource(ds);
    txtProduto->SetDataField("DESCRICAO_PRODUTO");
    btnProduto->OnClick = [this](ui::Component* s) { btnProdutoClick(s); };
    edtProduto->OnChange = [this](ui::Component* s) { edtProdutoChange(s); };
    edtProduto->OnKeyDown = [this](ui::Component* s, ui::Word& k, ui::ShiftState sh) { edtProdutoKeyDown(s, k, sh); };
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
    regra_->Q_ItemProdutosPauta.FieldByName("CODIGO_PRODUTO").SetAsString(v.AsString());
    edtProdutoChange(edtProduto);
}

void TF_GrupoIcmsItemProdutoPauta::edtProdutoChange(ui::Component*) {
    db::Query& q = regra_->Q_ItemProdutosPauta;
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
