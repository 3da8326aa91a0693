#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"

#include "finance/receivables/GerarParcelasContasReceber.h"
#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// The origins a title may have, in the order of the origin group.
struct Origem {
    const char* valor;
    const char* legenda;
};
constexpr Origem kOrigens[] = {{"D", "Diversos"},     {"P", "Previsões"},    {"F", "Faturamento"}, {"T", "Contrato"},
                               {"A", "Adiantamento"}, {"M", "Mensalidades"}, {"O", "Conversão"}};

constexpr ui::Color Rgb(unsigned r, unsigned g, unsigned b) { return static_cast<ui::Color>(r | (g << 8) | (b << 16)); }

bool Inserindo(const db::DataSet& d) { return d.State() == db::DataSetState::Insert; }

}  // namespace

const ui::HandlerTable& TF_Titulo_Receber_Novo_Detalhe::Handlers() {
    using T = TF_Titulo_Receber_Novo_Detalhe;
    static const ui::HandlerTable t{nullptr,
                                    {ui::On("FormCreate", &T::FormCreate), ui::On("FormShow", &T::FormShow),
                                     ui::On("FormClose", &T::FormClose), ui::On("B_NovoClick", &T::B_NovoClick),
                                     ui::On("B_GravaClick", &T::B_GravaClick), ui::On("B_SairClick", &T::B_SairClick),
                                     ui::On("b_parcelaClick", &T::b_parcelaClick),
                                     ui::On("B_EnviarAprovacaoClick", &T::B_EnviarAprovacaoClick)}};
    return t;
}

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    ui::LoadForm(*this, forms::Titulo_Receber_Novo_Detalhe, &Handlers());
    ui::Member(*this, PageControl1, "PageControl1");
    ui::Member(*this, tsDocumento, "tsDocumento");
    ui::Member(*this, AdrockDBRadioGroup1, "AdrockDBRadioGroup1");
    const std::pair<ui::DBEdit**, const char*> edits[] = {
        {&DBEdit11, "DBEdit11"}, {&DBEdit30, "DBEdit30"}, {&DBEdit12, "DBEdit12"}, {&DBEdit1, "DBEdit1"},
        {&DBEdit2, "DBEdit2"},   {&DBEdit14, "DBEdit14"}, {&DBEdit16, "DBEdit16"}, {&DBEdit3, "DBEdit3"},
        {&DBEdit8, "DBEdit8"},   {&DBEdit27, "DBEdit27"}, {&DBEdit13, "DBEdit13"}, {&DBEdit4, "DBEdit4"},
        {&DBEdit5, "DBEdit5"},   {&DBEdit6, "DBEdit6"},   {&DBEdit7, "DBEdit7"},   {&DBEdit9, "DBEdit9"},
        {&DBEdit10, "DBEdit10"}};
    for (const auto& [membro, nome] : edits) ui::Member(*this, *membro, nome);
    ui::Member(*this, AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1");
    ui::Member(*this, AdrockDBDateTimeEdit2, "AdrockDBDateTimeEdit2");
    ui::Member(*this, AdrockDBDateTimeEdit3, "AdrockDBDateTimeEdit3");
    ui::Member(*this, DBDateEdit4, "DBDateEdit4");
    ui::Member(*this, DBMemo1, "DBMemo1");
    ui::Member(*this, Label_DBEdit3, "Label_DBEdit3");
    ui::Member(*this, b_parcela, "b_parcela");
    ui::Member(*this, B_EnviarAprovacao, "B_EnviarAprovacao");
    ui::Member(*this, pnlSituacaoAprovacao, "pnlSituacaoAprovacao");
    ui::Member(*this, DBText_DESCRICAO_SITUACAO, "DBText_DESCRICAO_SITUACAO");
    ui::Member(*this, Label36, "Label36");
    // The controls show the list's row: its data source lives in the list window.
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::Component* c = Components(i);
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(Lista().DS_Titulo_Receber);
        else if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(Lista().DS_Titulo_Receber);
        else if (auto* d = dynamic_cast<ui::DBDateEdit*>(c)) d->SetDataSource(Lista().DS_Titulo_Receber);
        else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) m->SetDataSource(Lista().DS_Titulo_Receber);
        else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) r->SetDataSource(Lista().DS_Titulo_Receber);
    }
    // Invoice and transport-document links go after the title's row, in the save's transaction.
    OnCommit = [this](bool Excluindo) {
        if (!Excluindo) Lista().GravaLigacoesPendentes();
    };
    if (!F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe = this;
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
    if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

TF_Titulo_Receber_Novo& TF_Titulo_Receber_Novo_Detalhe::Lista() const {
    return dynamic_cast<TF_Titulo_Receber_Novo&>(*Owner());
}

void TF_Titulo_Receber_Novo_Detalhe::FormCreate(ui::Component* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    ui::Create<TF_GerarParcelasContasReceber>(this);
    AdrockDBRadioGroup1->Items().Clear();
    AdrockDBRadioGroup1->Values().Clear();
    const bool academico = RetornaConfig("UTILIZA_ACADEMICO").AsString() == "1";
    for (const Origem& o : kOrigens) {
        if (std::string(o.valor) == "M" && !academico) continue;
        AdrockDBRadioGroup1->Items().Add(o.legenda);
        AdrockDBRadioGroup1->Values().Add(o.valor);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow(ui::Component* Sender) {
    plano_contas_unificado = static_cast<int>(RetornaConfig("PLANO_CONTAS_UNIFICADO").AsInteger());
    Label_DBEdit3->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    FirstTabField = DBEdit11;
    TF_DetailGrid2::FormShow(Sender);
    MainTable = Lista().Q_Titulo_Receber;
    PageControl1->SetActivePage(tsDocumento);
    AplicaRegrasEdicao();
    old_banco = MainTable->FieldByName("CODIGO_BANCO").AsFloat();
    old_conta = MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    AjustaDataEmissao();
    ConfiguraBotaoAprovacao();
    gerou_parcela = 0;
    const db::Field& manual = MainTable->FieldByName("MANUAL");
    if (!Inserindo(*MainTable) && manual.AsFloat() == 1 && MainTable->FieldByName("ORIGEM").AsString() == "D" &&
        MainTable->FieldByName("SITUACAO_APROVACAO").AsString() != "P")
        HabilitaEdicaoTitulo(false);
}

void TF_Titulo_Receber_Novo_Detalhe::Edita(ui::Control* campo, bool editavel) { HabilitaEdicaoControle(campo, editavel); }

void TF_Titulo_Receber_Novo_Detalhe::RegraEmpresa() {
    Edita(DBEdit30, RetornaConfig("UTILIZA_REPLICACAO_DADOS").AsString() != "1");
}

void TF_Titulo_Receber_Novo_Detalhe::AplicaRegrasEdicao() {
    if (Inserindo(*MainTable)) {
        HabilitaEdicaoTitulo(true);
        return;
    }
    if (Lista().consulta) return;
    const std::string origem = MainTable->FieldByName("ORIGEM").AsString();
    if (origem == "F" || origem == "M") {
        HabilitaEdicaoTitulo(false);
        return;
    }
    std::vector<ui::Control*> campos = {DBEdit1, DBEdit16, DBEdit3, DBEdit13, DBEdit4, DBEdit6, DBEdit8,
                                        AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3};
    bool editavel = true;
    if (origem == "P") {
        Edita(DBEdit2, false);
        campos.push_back(DBEdit12);
    } else {
        const core::Variant alterar =
            RetornaCampo("ORVEX_RH.FUNCIONARIO", "ALTERAR_TITULO", "USERNAME", "", core::Variant(RetornaUsuario()));
        editavel = alterar.AsString() == "1";
        campos.push_back(DBEdit2);
        if (editavel) campos.push_back(DBEdit12);
    }
    for (ui::Control* c : campos) Edita(c, editavel);
    RegraEmpresa();
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEdicaoTitulo(bool Habilita) {
    if (Habilita) {
        const bool clienteFixo = Lista().AdiantamentoFornecedorDetalhe;
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 DBEdit8, DBEdit27, DBEdit5, DBEdit6, DBEdit7, DBEdit9, DBEdit30, DBEdit12, DBEdit1, DBEdit16, DBEdit3,
                 DBEdit4, DBEdit13, AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3})
            Edita(c, true);
        Edita(DBEdit2, !clienteFixo);
        return;
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit1, DBEdit16, DBEdit2, DBEdit3,
                                                              AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2,
                                                              AdrockDBDateTimeEdit3})
        Edita(c, false);
    Edita(DBEdit27, true);
    DBEdit13->SetEnabled(false);
    DBEdit13->SetColor(ui::clBtnFace);
    RegraEmpresa();
    // While the billing window is open its titles keep their value editable.
    Edita(DBEdit4, receber::JanelasNotaSaida().faturamentoAberto);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataEmissao() {
    const bool habilita = Lista().habilitarDataEmissao(*MainTable) || Inserindo(*MainTable);
    AdrockDBDateTimeEdit1->SetEnabled(habilita);
    Edita(AdrockDBDateTimeEdit1, habilita);
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    Edita(DBEdit30, true);
    Lista().id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(ui::Component* Sender) {
    if (titulo_devolucao) {
        ExecutaOnExit();
        MainTable->ApplyUpdates();
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(ui::Component* Sender) {
    if (titulo_devolucao) {
        Close();
        return;
    }
    TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    if (!titulo_devolucao) TF_DetailGrid2::FormClose(Sender, Action);
    if (gerou_parcela == 1) {
        // Back to the list as it opens: open titles of every company, no search text.
        TF_Titulo_Receber_Novo& l = Lista();
        l.Q_Titulo_Receber->Close();
        l.Q_Titulo_Receber->ParamByName("CHAVE").SetAsFloat(0);
        l.DBLookupComboBox1->SetKeyValue(core::Variant(int64_t{0}));
        l.CheckBox1->SetChecked(true);
        l.CheckBox2->SetChecked(false);
        l.CheckBox3->SetChecked(false);
        l.ComboBox1->SetItemIndex(0);
        l.ComboBox1Change(l.ComboBox1);
        l.Word_Search->SetText("");
        l.B_PesquisaClick(l.B_Pesquisa);
    }
    Lista().id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(ui::Component*) {
    if (MainTable->FieldByName("VALOR").IsNull()) {
        ui::MessageDlg("Valor deve ser digitado !", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        return;
    }
    if (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert) Grava();
    TF_GerarParcelasContasReceber& parcelas = *F_GerarParcelasContasReceber;
    parcelas.Label3->SetCaption(core::text::DateToStr(MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime(),
                                                      ModuleApplication().GetFormatSettings()));
    parcelas.Label7->SetCaption(core::text::FormatFloat("##,###,##0.00", MainTable->FieldByName("VALOR").AsFloat(),
                                                        ModuleApplication().GetFormatSettings()));
    parcelas.Edit1->SetText("1");
    for (ui::Control* c : std::initializer_list<ui::Control*>{parcelas.Label5, parcelas.Label8, parcelas.Label6,
                                                              parcelas.DBText1})
        c->SetVisible(false);
    parcelas.AdrockRadioGroup1->SetItemIndex(1);
    parcelas.ShowModal();
    const double chave =
        parcelas.v_new_sequencial != 0 ? parcelas.v_new_sequencial : MainTable->FieldByName("CHAVE").AsFloat();
    db::Query& q = *Lista().Q_Titulo_Receber;
    q.Close();
    q.ParamByName("EMPRESA").SetAsFloat(0);
    q.ParamByName("CHAVE").SetAsFloat(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p).SetAsString("S");
    q.Open();
    q.Edit();
    PageControl1->SetActivePage(tsDocumento);
    if (AdrockDBDateTimeEdit2->CanFocus()) AdrockDBDateTimeEdit2->SetFocus();
    gerou_parcela = 1;
}

// ---- approval of manual titles

void TF_Titulo_Receber_Novo_Detalhe::ConfiguraBotaoAprovacao() {
    const core::Variant exige = RetornaCampo("ORVEX_FIN.PARAMETROS", "OBRIG_APROV_RECEBER_MANUAIS", "CODIGO_EMPRESA", "",
                                             MainTable->FieldByName("CODIGO_EMPRESA").Value());
    const bool mostra = !exige.IsNull() && exige.AsFloat() == 1 && MainTable->FieldByName("MANUAL").AsFloat() == 1 &&
                        AdrockDBRadioGroup1->ItemIndex() == 0;
    B_EnviarAprovacao->SetVisible(mostra);
    pnlSituacaoAprovacao->SetVisible(mostra);
    if (!mostra) return;
    PintaSituacaoAprovacao();
    const bool pendente = MainTable->FieldByName("SITUACAO_APROVACAO").AsString() == "P";
    B_EnviarAprovacao->SetCaption(pendente ? "Enviar Aprovação" : "Retornar Edição");
    B_EnviarAprovacao->SetHint(pendente ? "Enviar Título para Aprovação" : "Retornar Enviar Título Edição");
}

void TF_Titulo_Receber_Novo_Detalhe::PintaSituacaoAprovacao() {
    Label36->SetCaption("Aprovação");
    ui::Font fonte = DBText_DESCRICAO_SITUACAO->GetFont();
    fonte.FontColor = ui::clWhite;
    std::string situacao = MainTable->FieldByName("SITUACAO_APROVACAO").AsString();
    if (situacao.empty()) situacao = "P";
    ui::Color fundo = Rgb(43, 120, 228);
    if (situacao == "N") {
        fonte.FontColor = ui::clBlack;
        fundo = ui::clYellow;
    } else if (situacao == "A") {
        fundo = Rgb(0, 158, 15);
    } else if (situacao == "R") {
        Label36->SetCaption("Reprovação");
        fundo = ui::clRed;
    }
    DBText_DESCRICAO_SITUACAO->SetFont(fonte);
    pnlSituacaoAprovacao->SetColor(fundo);
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(ui::Component*) {
    db::Query& q = *MainTable;
    if (q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert) {
        if (!titulo_devolucao && DadosAlterados(&q)) Grava();
        if (q.State() == db::DataSetState::Browse) q.Edit();
    }
    const auto erro = [](const std::string& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    };
    if (!q.FieldByName("DATA_BAIXA").IsNull()) erro("Operação não permitida! O Título já foi baixado.");
    const std::string situacao = q.FieldByName("SITUACAO_APROVACAO").AsString();
    if (situacao == "N")
        erro("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação "
             "para Reabrir e realizar novas alterações!.");
    const bool envia = B_EnviarAprovacao->Caption() == "Enviar Aprovação";
    const std::string pergunta = situacao == "A" ? "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"
                                                 : std::string("Deseja ") +
                                                       (envia ? "Enviar para Aprovação" : "Retornar para Edição") +
                                                       " o Título à Receber?";
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) !=
        ui::mrYes)
        return;
    const std::string nova = envia ? "N" : "P";
    const double chave = q.FieldByName("CHAVE").AsFloat();
    // The new state and its report are stored together: a failure leaves the title as it was.
    db::Database& base = q.GetDatabase();
    const bool propria = !base.InTransaction();
    try {
        if (propria) base.StartTransaction();
        db::Query bloco;
        bloco.SetDatabaseName("Data_Base");
        bloco.SQL().SetText(
            "UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVACAO = NULL, "
            "USUARIO_APROVACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE");
        bloco.ParamByName("SITUACAO").SetAsString(nova);
        bloco.ParamByName("CHAVE").SetAsFloat(chave);
        bloco.ExecSQL();
        if (envia) Lista().GeraRelatorio(1, DataServidor().DateOf(), chave);
        if (propria) base.Commit();
    } catch (const std::exception& e) {
        if (propria && base.InTransaction()) base.Rollback();
        erro("Falha ao enviar o Título à Receber para Aprovação. Erro: " + std::string(e.what()));
    }
    B_EnviarAprovacao->SetCaption(envia ? "Retornar Edição" : "Enviar Aprovação");
    B_EnviarAprovacao->SetHint(envia ? "Retornar Enviar Título Edição" : "Enviar Título para Aprovação");
    // The row in memory takes the stored state without being written again: its cached
    // change goes through a statement that changes nothing.
    if (q.State() == db::DataSetState::Browse) q.Edit();
    q.FieldByName("SITUACAO_APROVACAO").SetAsString(nova);
    q.FieldByName("DESCRICAO_SITUACAO_APROVACAO").SetAsString(envia ? "Aguardando Aprovação" : "Pendente");
    q.FieldByName("USUARIO_APROVA").Clear();
    q.FieldByName("DATA_APROVA").Clear();
    q.FieldByName("SITUACAO_APROVA").SetAsString(nova);
    db::UpdateSql* atualizacao = q.UpdateObject();
    const core::StringList modifica = atualizacao->ModifySQL();
    atualizacao->ModifySQL().Clear();
    atualizacao->ModifySQL().Add("UPDATE DUAL SET DUMMY = DUMMY");
    try {
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
    } catch (...) {
        atualizacao->ModifySQL() = modifica;
        throw;
    }
    atualizacao->ModifySQL() = modifica;
    q.Edit();
    PintaSituacaoAprovacao();
    HabilitaEdicaoTitulo(!envia);
}
