#include "purchase/parameters/GrupoIcmsItemImposto.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "purchase/parameters/GrupoIcmsItem.h"
#include "purchase/parameters/RotinasParametros.h"

TF_Grupo_Icms_Item_Imposto::TF_Grupo_Icms_Item_Imposto(ui::Component* owner) : TF_DetailGrid2(owner) {
    SetName("F_Grupo_Icms_Item_Imposto");
    SetCaption("Detalhes Impostos Agregados");
    regra_ = dynamic_cast<TF_Grupo_Icms_Item*>(owner);
    if (!regra_) regra_ = F_Grupo_Icms_Item;
    db::DataSource* ds = regra_ ? &regra_->DS_Imposto : nullptr;
    auto rotulo = [this](const std::string& nome, const std::string& caption) {
        auto* l = ui::Create<ui::Label>(this);
        l->SetName(nome);
        l->SetParent(this);
        l->SetCaption(caption);
    };
    auto edit = [this, ds](const std::string& nome, const std::string& campo) {
        auto* e = ui::Create<ui::DBEdit>(this);
        e->SetName(nome);
        e->SetParent(this);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        return e;
    };
    auto memo = [this, ds](const std::string& nome, const std::string& campo) {
        auto* m = ui::Create<ui::DBMemo>(this);
        m->SetName(nome);
        m->SetParent(this);
        m->SetDataSource(ds);
        m->SetDataField(campo);
        return m;
    };
    rotulo("Label1", "Tipo Imposto");
    DBEdit1 = edit("DBEdit1", "CODIGO_TIPO_IMPOSTO");
    b_tipo_imposto = ui::Create<ui::SpeedButton>(this);
    b_tipo_imposto->SetName("b_tipo_imposto");
    b_tipo_imposto->SetParent(this);
    DBText4 = ui::Create<ui::DBText>(this);
    DBText4->SetName("DBText4");
    DBText4->SetParent(this);
    DBText4->SetDataSource(ds);
    DBText4->SetDataField("DESCRICAO_TIPO_IMPOSTO");
    rotulo("Label2", "Alíquota");
    DBEdit2 = edit("DBEdit2", "ALIQUOTA");
    rotulo("Label3", "Ordem");
    DBEdit3 = edit("DBEdit3", "ORDEM");
    rotulo("Label4", "Fórmula Venda");
    DBFormula = memo("DBFormula", "FORMULA");
    rotulo("Label5", "Fórmula Devolução");
    DBFormulaDevolucao = memo("DBFormulaDevolucao", "FORMULA_DEVOLUCAO");

    DBEdit1->OnExit = [this](ui::Component* s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](ui::Component* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::Component* s, ui::Word& k, ui::ShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit3->OnKeyDown = [this](ui::Component* s, ui::Word& k, ui::ShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    b_tipo_imposto->OnClick = [this](ui::Component* s) { b_tipo_impostoClick(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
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
    db::Query& q = regra_->Q_Imposto;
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
    regra_->Q_Imposto.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(v.AsFloat());
    DBEdit1Exit(DBEdit1);
}
