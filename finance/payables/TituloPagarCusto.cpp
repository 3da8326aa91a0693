#include "finance/payables/TituloPagarCusto.h"

#include "finance/payables/ConsultasPagar.h"
#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarCusto.form.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaParametros.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// The commitments and cost objects the session user may charge at the company.
const char* const kSqlEmpenhos =
    "SELECT /*PRG #4044*/ DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código Empenho\""
    "  FROM ORVEX_GER.EMPENHO P, ORVEX_GER.GRUPO_EMPENHO G, ORVEX_GER.EMPENHO_CONTA C,"
    "       ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO O, ORVEX_RH.FUNCIONARIO F"
    " WHERE G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')"
    "   AND P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1"
    "   AND C.CODIGO_EMPENHO = P.CODIGO_EMPENHO AND C.CODIGO_EMPRESA = :EMPRESA"
    "   AND O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO AND O.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO"
    "   AND F.USERNAME = USER";
const char* const kSqlObjetos =
    "SELECT /*PRG #4044*/ DISTINCT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\""
    "  FROM ORVEX_GER.OBJETO_CUSTO OC, ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO O, ORVEX_RH.FUNCIONARIO F,"
    "       ORVEX_GER.EMPENHO_CONTA C"
    " WHERE OC.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
    "   AND O.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO AND F.USERNAME = USER"
    "   AND C.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO AND C.CODIGO_EMPRESA = :EMPRESA"
    "   AND C.CODIGO_EMPENHO = :EMPENHO";

core::Variant Pesquisa(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    return PesquisaComParametros(sql, params);
}

}  // namespace

const ui::HandlerTable& TF_Titulo_Pagar_Detalhe_Custo::Handlers() {
    using T = TF_Titulo_Pagar_Detalhe_Custo;
    static const ui::HandlerTable t{
        &TF_DetailGrid2::Handlers(),
        {ui::On("FormShow", &T::FormShow), ui::On("FormClose", &T::FormClose), ui::On("B_GravaClick", &T::B_GravaClick),
         ui::On("edtEmpenhoExit", &T::edtEmpenhoExit), ui::On("edtEmpenhoKeyDown", &T::edtEmpenhoKeyDown),
         ui::On("b_empenhoClick", &T::b_empenhoClick), ui::On("edtObjetoExit", &T::edtObjetoExit),
         ui::On("edtObjetoKeyDown", &T::edtObjetoKeyDown), ui::On("b_objetoClick", &T::b_objetoClick),
         ui::On("edtHistoricoExit", &T::edtHistoricoExit)}};
    return t;
}

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(ui::Component* owner) : TF_DetailGrid2(owner) {
    ui::LoadForm(*this, forms::TituloPagarCusto, &Handlers());
#define MEMBRO(n) ui::Member(*this, n, #n)
    MEMBRO(edtValor); MEMBRO(txtDistribuido); MEMBRO(lblADistribuir); MEMBRO(gbDestino); MEMBRO(lblEmpenho);
    MEMBRO(edtEmpenho); MEMBRO(b_empenho); MEMBRO(edtObjeto); MEMBRO(b_objeto); MEMBRO(L_Conta_Contabil);
    MEMBRO(edtObservacao); MEMBRO(Panelhistorico); MEMBRO(edtHistorico);
#undef MEMBRO
    auto& detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(*owner);
    for (ui::Control* c : std::vector<ui::Control*>{edtValor, edtEmpenho, edtObjeto, edtObservacao, edtHistorico,
                                                    Find<ui::Control>("edtDescricaoEmpenho"),
                                                    Find<ui::Control>("edtDescricaoObjeto"),
                                                    Find<ui::Control>("edtDescricaoHistorico")})
        if (auto* d = dynamic_cast<ui::DBEdit*>(c))
            d->SetDataSource(detalhe.DS_Custo_Titulo_Pagar);
        else if (auto* m = dynamic_cast<ui::DBMemo*>(c))
            m->SetDataSource(detalhe.DS_Custo_Titulo_Pagar);
    txtDistribuido->SetDataSource(detalhe.DS_Total_Custo);
    if (!F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo = this;
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
    if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

TF_Titulo_Pagar_Detalhe& TF_Titulo_Pagar_Detalhe_Custo::Detalhe() const {
    return dynamic_cast<TF_Titulo_Pagar_Detalhe&>(*Owner());
}

db::Query& TF_Titulo_Pagar_Detalhe_Custo::Linha() const { return *Detalhe().Q_Custo_Titulo_Pagar; }

core::Variant TF_Titulo_Pagar_Detalhe_Custo::EmpresaDoTitulo() const {
    return Detalhe().MainTable->FieldByName("CODIGO_EMPRESA").Value();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(ui::Component* Sender) {
    FirstTabField = edtValor;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->SetEnabled(true);
    const bool devolucao = F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1;
    B_Novo->SetEnabled(!devolucao);
    plano_contas_unificado = static_cast<int>(RetornaConfig("plano_contas_unificado").IsNull()
                                                  ? 0
                                                  : RetornaConfig("plano_contas_unificado").AsFloat());
    // An advance's line keeps the advance's commitment and cost object.
    const bool destinoLivre = Linha().FieldByName("ORIGEM").AsString() != "A";
    for (ui::Control* c : std::vector<ui::Control*>{edtEmpenho, b_empenho, edtObjeto, b_objeto}) c->SetEnabled(destinoLivre);
    L_Conta_Contabil->SetCaption("");
    lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    L_Conta_Contabil->SetVisible(plano_contas_unificado != 1);
    const core::Variant historico = pagar::ValorConsulta("SELECT VALOR_N FROM ORVEX_FIS.PARAMETRO_CONTABIL WHERE NOME = :N",
                                          {{"N", core::Variant("p$_visualiza_historico_titulo_pagar")}});
    Panelhistorico->SetVisible(!historico.IsNull() && historico.AsFloat() == 1);
    const db::Query& total = *Detalhe().Q_Total_Custo;
    lblADistribuir->SetCaption(core::text::FormatFloat(
        "##,###,##0.00", total.Active() && !total.IsEmpty() ? total.FieldByName("A_DISTRIBUIR").AsFloat()
                                                            : Detalhe().MainTable->FieldByName("VALOR").AsFloat()));
    if (Detalhe().v_nota_entrada_fechado) {
        for (ui::Control* c : std::vector<ui::Control*>{edtEmpenho, b_empenho, edtObjeto, b_objeto, edtValor, B_Novo, B_Grava})
            c->SetEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    db::Query& c = Linha();
    const bool devolucao = F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1;
    if (devolucao && (c.State() == db::DataSetState::Insert || c.State() == db::DataSetState::Edit)) {
        if (ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::MsgDlgType::mtConfirmation,
                           ui::mbYes | ui::mbNo) == ui::mrYes) {
            c.Post();
            c.ApplyUpdates();
            c.CommitUpdates();
        } else {
            c.Cancel();
        }
    } else {
        TF_DetailGrid2::FormClose(Sender, Action);
    }
    Detalhe().ReabreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(ui::Component* Sender) {
    db::Query& c = Linha();
    if (c.FieldByName("CODIGO_EMPENHO").IsNull()) {
        ui::MessageDlg("Cadastre um empenho válido!", ui::MsgDlgType::mtInformation, ui::mbOK);
        Foca(edtEmpenho);
        core::SysAbort();
    }
    if (!F_Titulo_Pagar || F_Titulo_Pagar->utiliza_devolucao != 1) return TF_DetailGrid2::B_GravaClick(Sender);
    try {
        if (c.State() == db::DataSetState::Insert || c.State() == db::DataSetState::Edit) c.Post();
        c.ApplyUpdates();
        c.CommitUpdates();
    } catch (...) {
        if (c.State() == db::DataSetState::Browse && !c.IsEmpty()) c.Edit();
        throw;
    }
    Close();
}

void TF_Titulo_Pagar_Detalhe_Custo::edtEmpenhoExit(ui::Component*) {
    db::Query& c = Linha();
    if (!edtEmpenho->Enabled() || c.FieldByName("CODIGO_EMPENHO").IsNull()) return;
    const std::string sql = std::string(kSqlEmpenhos) + " AND P.CODIGO_EMPENHO = :CODIGO";
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("EMPRESA").SetValue(EmpresaDoTitulo());
    q.ParamByName("CODIGO").SetValue(c.FieldByName("CODIGO_EMPENHO").Value());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                       "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        Foca(edtEmpenho);
        core::SysAbort();
    }
    c.FieldByName("DESCRICAO_EMPENHO")
        .SetAsString("(" + core::text::Trim(c.FieldByName("CODIGO_EMPENHO").AsString()) + ") " +
                     core::text::Trim(q.Fields(0).AsString()));
}

void TF_Titulo_Pagar_Detalhe_Custo::edtEmpenhoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) b_empenhoClick(b_empenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(ui::Component*) {
    if (!b_empenho->Enabled()) return;
    const core::Variant v = Pesquisa(kSqlEmpenhos, {{"EMPRESA", EmpresaDoTitulo()}});
    if (v.IsNull()) return;
    Linha().FieldByName("CODIGO_EMPENHO").SetValue(v);
    edtEmpenhoExit(edtEmpenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::edtObjetoExit(ui::Component*) {
    db::Query& c = Linha();
    if (!edtObjeto->Enabled() || c.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) return;
    const std::string sql = std::string(kSqlObjetos) + " AND OC.CODIGO_OBJETO_CUSTO = :CODIGO";
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("EMPRESA").SetValue(EmpresaDoTitulo());
    q.ParamByName("EMPENHO").SetValue(c.FieldByName("CODIGO_EMPENHO").Value());
    q.ParamByName("CODIGO").SetValue(c.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não "
                       "estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        Foca(edtObjeto);
        core::SysAbort();
    }
    c.FieldByName("DESCRICAO_OBJETO_CUSTO")
        .SetAsString("(" + core::text::Trim(c.FieldByName("CODIGO_OBJETO_CUSTO").AsString()) + ") " +
                     core::text::Trim(q.Fields(0).AsString()));
}

void TF_Titulo_Pagar_Detalhe_Custo::edtObjetoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_objeto->Enabled()) b_objetoClick(b_objeto);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(ui::Component*) {
    if (!b_objeto->Enabled()) return;
    const core::Variant v =
        Pesquisa(kSqlObjetos, {{"EMPRESA", EmpresaDoTitulo()}, {"EMPENHO", Linha().FieldByName("CODIGO_EMPENHO").Value()}});
    if (v.IsNull()) return;
    Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(v);
    edtObjetoExit(edtObjeto);
}

void TF_Titulo_Pagar_Detalhe_Custo::edtHistoricoExit(ui::Component*) {
    db::Query& c = Linha();
    c.FieldByName("DESCRICAO_HISTORICO")
        .SetValue(pagar::ValorConsulta("SELECT DESCRICAO FROM ORVEX_FIS.HISTORICO WHERE CODIGO_HISTORICO = :C",
                        {{"C", c.FieldByName("CODIGO_HISTORICO").Value()}}));
}
