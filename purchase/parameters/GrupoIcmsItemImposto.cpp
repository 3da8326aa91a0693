#include "purchase/parameters/GrupoIcmsItemImposto.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/parameters/GrupoIcmsItemImposto.form.h"
#include "purchase/parameters/GrupoIcmsItem.h"
#include "purchase/parameters/RotinasParametros.h"

const ui::HandlerTable& TF_Grupo_Icms_Item_Imposto::Handlers() {
    return forms::GrupoIcmsItemImpostoHandlers<TF_Grupo_Icms_Item_Imposto>(&TF_DetailGrid2::Handlers());
}

TF_Grupo_Icms_Item_Imposto::TF_Grupo_Icms_Item_Imposto(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadGrupoIcmsItemImposto(*this, &Handlers());
    // The fields edit the rule editor's tax-type row, whose data source lives in that window.
    regra_ = dynamic_cast<TF_Grupo_Icms_Item*>(owner);
    if (!regra_) regra_ = F_Grupo_Icms_Item;
    db::DataSource* ds = regra_ ? regra_->DS_Imposto : nullptr;
    for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3}) e->SetDataSource(ds);
    for (ui::DBMemo* m : {DBFormula, DBFormulaDevolucao}) m->SetDataSource(ds);
    DBText4->SetDataSource(ds);
}

void TF_Grupo_Icms_Item_Imposto::FormShow(ui::Component* Sender) {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    const bool administrador = UsuarioPossuiRole(RoleAdministrador);
    for (ui::DBMemo* m : {DBFormula, DBFormulaDevolucao}) {
        m->SetReadOnly(!administrador);
        m->SetColor(administrador ? ui::clWindow : ui::clMenu);
    }
}

void TF_Grupo_Icms_Item_Imposto::DBEdit1Exit(ui::Component*) {
    db::Query& q = *regra_->Q_Imposto;
    q.FieldByName("DESCRICAO_TIPO_IMPOSTO")
        .SetValue(RetornaCampo("ORVEX_FIS.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO", "",
                               q.FieldByName("CODIGO_TIPO_IMPOSTO").Value()));
}

void TF_Grupo_Icms_Item_Imposto::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) b_tipo_imposto->Click();
}

void TF_Grupo_Icms_Item_Imposto::b_tipo_impostoClick(ui::Component*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().Clear();
    pesquisa.SQL().Add("SELECT T.DESCRICAO \"Nome\", T.CODIGO_TIPO_IMPOSTO \"Código\"");
    pesquisa.SQL().Add("  FROM ORVEX_FIS.TIPO_IMPOSTO T, ORVEX_FIS.PAIS_TIPO_IMPOSTO P, ORVEX_FIS.EMPRESA E");
    pesquisa.SQL().Add(" WHERE P.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND E.ID_PAIS = P.ID_PAIS");
    pesquisa.SQL().Add("   AND T.SAIDA = 1 AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    pesquisa.ParamByName("CODIGO_EMPRESA").SetAsFloat(RetornaEmpresa().AsFloat());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    regra_->Q_Imposto->FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(v.AsFloat());
    DBEdit1Exit(DBEdit1);
}
