#include "purchase/orders/OrdemCompraItens.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_OrdemCompraItens.form.h"
#include "purchase/orders/DetalheOrdem.h"
#include "purchase/orders/ListaOrdens.h"
#include "purchase/orders/OrdemCompraItens.form.h"

TF_OrdemCompraItens* F_OrdemCompraItens = nullptr;

TCF_OrdemCompraItens::TCF_OrdemCompraItens(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadCF_OrdemCompraItens(*this, nullptr);
}

const ui::HandlerTable& TF_OrdemCompraItens::Handlers() {
    return forms::OrdemCompraItensHandlers<TF_OrdemCompraItens>(nullptr);
}

TF_OrdemCompraItens::TF_OrdemCompraItens(ui::Component* owner) : TCF_OrdemCompraItens(owner) {
    forms::LoadOrdemCompraItens(*this, &Handlers());
    // The fields are the detail window's item row.
    db::DataSource* itens = &DetalheOrdemAberto()->FonteItens();
    for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6}) e->SetDataSource(itens);
    DBText1->SetDataSource(itens);
    DBText2->SetDataSource(itens);
    rdgFormaPagamento->SetDataSource(itens);
    mmJustificativa->SetDataSource(itens);
    FirstTabField = DBEdit5;
}

TF_OrdemCompraItens::~TF_OrdemCompraItens() {
    if (F_OrdemCompraItens == this) F_OrdemCompraItens = nullptr;
}

void TF_OrdemCompraItens::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    DetalheOrdem& detalhe = *DetalheOrdemAberto();
    ListaOrdens& lista = *ListaOrdensAberta();
    db::Query& ordem = lista.Ordens();
    Label7->SetCaption(lista.ParametrosCompra().FieldByName("UNIDADE_COMPRA").AsString());
    comissao = ComissaoEspecie(ordem.FieldByName("Código Assessor").AsString());
    DBEdit6->SetVisible(comissao.utiliza == 1);
    Label6->SetVisible(comissao.utiliza == 1);
    const bool editando = MainTable->State() == db::DataSetState::Edit;
    const bool inclui = detalhe.habilitaBotaoInclui();
    const bool emModificacao = ordem.FieldByName("Situação").AsString() == "FE" &&
                               ordem.FieldByName("ID_MODIFICA_OC").AsFloat() > 0;
    const bool trava = (editando && emModificacao) ||
                       (inclui && detalhe.ParametrosOrdem().FieldByName("VALIDAR_ESPECIE_NEGOCIADA_OC").AsInteger() == 0 &&
                        editando);
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit5, b_raca, DBEdit1, SpeedButton12, DBEdit3, B_Novo})
        c->SetEnabled(!trava);
    Novo1->SetEnabled(!trava);
    if (trava) {
        DBEdit6->SetEnabled(false);
    } else {
        DBEdit2->SetEnabled(true);
        DBEdit6->SetEnabled(comissao.utiliza == 1 && comissao.permite_alterar_aliquota == 1);
    }
    const bool justifica =
        inclui && (!core::text::Trim(MainTable->FieldByName("JUSTIFICATIVA").AsString()).empty() ||
                   MainTable->State() == db::DataSetState::Insert);
    mmJustificativa->SetVisible(justifica);
    lblJustificativa->SetVisible(justifica);
    SetHeight(justifica ? 344 : 256);
}

void TF_OrdemCompraItens::B_NovoClick(ui::Component* Sender) {
    if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_OrdemCompraItens::SpeedButton12Click(ui::Component*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        " select id_especie_gado \"Código\", descricao \"Descrição\" from orvex_pec.especie_gado where ativo = 1", 1, 2,
        3, pgWordSearch, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("Código").SetValue(v);
    DBEdit1Exit(DBEdit1);
}

void TF_OrdemCompraItens::b_racaClick(ui::Component*) {
    if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        " select codigo_raca \"Código\", descricao \"Descrição\" from orvex_pec.raca", 1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("CODIGO_RACA").SetValue(v);
    DBEdit5Exit(DBEdit5);
}

void TF_OrdemCompraItens::DBEdit1Exit(ui::Component*) {
    db::Field& codigo = MainTable->FieldByName("Código");
    if (codigo.IsNull() || codigo.AsString().empty() || codigo.AsFloat() == 0) {
        MainTable->FieldByName("Espécie do Gado").Clear();
        return;
    }
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT DESCRICAO, ATIVO FROM ORVEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :ID");
    q.ParamByName("ID").SetValue(codigo.Value());
    q.Open();
    const std::string descricao = q.IsEmpty() ? "" : q.FieldByName("DESCRICAO").AsString();
    if (q.IsEmpty() || q.FieldByName("ATIVO").AsInteger() == 0) {
        ui::MessageDlg("Atenção! Esta espécie " + descricao + " está inativado no sistema!",
                       ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        MainTable->FieldByName("Espécie do Gado").Clear();
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        throw core::Abort();
    }
    MainTable->FieldByName("Espécie do Gado").SetAsString(descricao);
    db::Field& aliquota = MainTable->FieldByName("ALIQUOTA_COMISSAO");
    if (comissao.utiliza == 1 && (aliquota.IsNull() || aliquota.AsFloat() == 0))
        aliquota.SetAsFloat(
            aliquotaComissaoEspecie(comissao.idEspecieComissao, static_cast<int>(codigo.AsInteger())));
}

void TF_OrdemCompraItens::DBEdit5Exit(ui::Component*) {
    const core::Variant raca = MainTable->FieldByName("CODIGO_RACA").Value();
    MainTable->FieldByName("DESCRICAO_RACA")
        .SetAsString(RetornaCampo("ORVEX_PEC.RACA", "DESCRICAO", "CODIGO_RACA", "", raca).AsString());
}

void TF_OrdemCompraItens::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114 && SpeedButton12->Enabled()) SpeedButton12->Click();
}

void TF_OrdemCompraItens::DBEdit5KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114 && b_raca->Enabled()) b_raca->Click();
}
