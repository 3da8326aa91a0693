#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"

#include "finance/receivables/Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/GerarParcelasContasReceber.h"
#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.form.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "framework/PesquisaGlobal.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBControls.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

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
    return forms::Titulo_Receber_Novo_DetalheHandlers<TF_Titulo_Receber_Novo_Detalhe>(nullptr);
}

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadTitulo_Receber_Novo_Detalhe(*this, &Handlers());
    LigaInformacoes();
    // The controls show the list's row: its data source lives in the list window.
    db::DataSource* fonte = nullptr;
    ui::Member(*Owner(), fonte, "DS_Titulo_Receber");
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::Component* c = Components(i);
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(fonte);
        else if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(fonte);
        else if (auto* d = dynamic_cast<ui::DBDateEdit*>(c)) d->SetDataSource(fonte);
        else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) m->SetDataSource(fonte);
        else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) r->SetDataSource(fonte);
    }
    if (!F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe = this;
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
    if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe::FormCreate(ui::Component* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    // Invoice and transport-document links go after the title's row, in the save's transaction;
    // set after the base's creation, which empties the hooks.
    OnCommit = [this](bool Excluindo) {
        if (!Excluindo && lista.gravaLigacoes) lista.gravaLigacoes();
    };
    ui::Create<TF_GerarParcelasContasReceber>(this);
    ui::Create<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this);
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
    mora = 0;
    multa = 0;
    plano_contas_unificado = static_cast<int>(RetornaConfig("PLANO_CONTAS_UNIFICADO").AsInteger());
    nUtilizaEmpresaLocal = static_cast<int>(RetornaConfig("UTILIZA_EMPRESA_LOCAL").AsInteger());
    Label_DBEdit3->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    FirstTabField = DBEdit11;
    TF_DetailGrid2::FormShow(Sender);
    MainTable = lista.Q_Titulo_Receber;
    PageControl1->SetActivePage(tsDocumento);
    AplicaRegrasEdicao();
    old_banco = MainTable->FieldByName("CODIGO_BANCO").AsFloat();
    old_conta = MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    PesquisarConta = false;
    Panel8->SetVisible(!MainTable->FieldByName("SEQ_CONTA_CORRESPONDENTE").IsNull());
    const bool contaPropria = RetornaConfig("CONTA_CORRENTE_TITULO_RECEBER").AsString() == "1";
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit17, b_conta_corrente, DBText27, lbContaCorrente})
        c->SetVisible(contaPropria);
    if (!Inserindo(*MainTable) && plano_contas_unificado == 1)
        verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO").AsFloat());
    Q_Instrucao->Close();
    Q_Instrucao->Open();
    Q_Observacao->Close();
    Q_Observacao->ParamByName("SEQUENCIAL").SetValue(MainTable->FieldByName("CHAVE").Value());
    Q_Observacao->Open();
    tsObservacao->SetTabVisible(RetornaConfig("CODIGO_COOPERATIVA").AsFloat() > 0);
    AbreInformacoes();
    TravaPorInstrucoes();
    MostraCamposDerivados();
    AjustaDataEmissao();
    ConfiguraBotaoAprovacao();
    if (!F_Acompanhamento_Titulo_Receber) ui::Create<TF_Acompanhamento_Titulo_Receber>(this);
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    const db::Field& manual = MainTable->FieldByName("MANUAL");
    if (!Inserindo(*MainTable) && manual.AsFloat() == 1 && MainTable->FieldByName("ORIGEM").AsString() == "D" &&
        MainTable->FieldByName("SITUACAO_APROVACAO").AsString() != "P")
        HabilitaEdicaoTitulo(false);
}

// What the typed fields' handlers would show for the stored row.
void TF_Titulo_Receber_Novo_Detalhe::MostraCamposDerivados() {
    db::Query& t = *MainTable;
    Label32->SetCaption(
        RetornaCampo("ORVEX_FIN.CLIENTE", "CGC_CPF", "CODIGO_CLIENTE", "", t.FieldByName("CODIGO_CLIENTE").Value()).AsString());
    DBEdit30Exit(DBEdit30);
    AjustaDataDesconto();
    const bool consulta = lista.emConsulta();
    if (t.FieldByName("ORIGEM").AsString() == "D" && !t.FieldByName("ID_ESPECIE_COBRANCA").IsNull()) {
        const bool cobrancaBanco = RetornaCampo("ORVEX_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA", "",
                                                t.FieldByName("ID_ESPECIE_COBRANCA").Value())
                                           .AsString() == "CO" &&
                                   t.FieldByName("BANCO_CORRESPONDENTE").IsNull();
        if (cobrancaBanco || !consulta) Edita(DBEdit27, !cobrancaBanco);
    }
    if (AdrockDBRadioGroup1->ItemIndex() == 0) {
        const bool emitente = RetornaConfig("UTILIZA_EMITENTE_TITULO").AsFloat() != 0;
        if (!emitente || !consulta) Edita(DBEdit14, emitente);
    }
    const core::Variant indice = t.FieldByName("CODIGO_INDICE").Value();
    const bool estrangeira = !indice.IsNull() && indice.AsFloat() != RetornaConfig("MOEDA_NACIONAL").AsFloat();
    Label45->SetVisible(estrangeira);
    DBText28->SetVisible(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::RegraEmpresa() {
    Edita(DBEdit30, RetornaConfig("UTILIZA_REPLICACAO_DADOS").AsString() != "1");
}

void TF_Titulo_Receber_Novo_Detalhe::AplicaRegrasEdicao() {
    if (Inserindo(*MainTable)) {
        HabilitaEdicaoTitulo(true);
        return;
    }
    if (lista.emConsulta()) return;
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
        const bool clienteFixo = lista.clienteDoAdiantamento();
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
    const bool habilita = lista.dataEmissaoEditavel(*MainTable) || Inserindo(*MainTable);
    AdrockDBDateTimeEdit1->SetEnabled(habilita);
    Edita(AdrockDBDateTimeEdit1, habilita);
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    Label32->SetCaption("");
    b_parcela->SetEnabled(true);
    mora = 0;
    multa = 0;
    Edita(DBEdit30, true);
    lista.esqueceAdiantamento();
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(ui::Component* Sender) {
    db::Query& observacao = *Q_Observacao;
    if (observacao.State() == db::DataSetState::Edit || observacao.State() == db::DataSetState::Insert)
        observacao.Post();
    observacao.ApplyUpdates();
    if (titulo_devolucao) {
        ExecutaOnExit();
        MainTable->ApplyUpdates();
        Close();
        return;
    }
    observacao.CommitUpdates();
    TF_DetailGrid2::B_GravaClick(Sender);
    TravaPorInstrucoes();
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
    RestauraPaineisMoeda();
    if (gerou_abatimento_integral == 1) lista.pesquisa();
    if (gerou_parcela == 1) lista.voltaAoInicio();
    lista.esqueceAdiantamento();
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
    db::Query& q = *lista.Q_Titulo_Receber;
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
        if (envia) lista.enviaRelatorio(1, DataServidor().DateOf(), chave);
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

// ---- collection instructions

bool TF_Titulo_Receber_Novo_Detalhe::ExisteInstrucaoModificacao(const std::string& letra) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT COUNT(1) LIBERADO FROM ORVEX_FIN.INSTRUCAO_TITULO IT, ORVEX_FIN.INSTRUCAO_COBRANCA IC"
        " WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA AND IC.CAMPO_MODIFICACAO = :LETRA"
        "   AND IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE");
    q.ParamByName("LETRA").SetAsString(core::text::UpperCase(letra));
    q.ParamByName("CHAVE").SetValue(lista.Q_Titulo_Receber->FieldByName("CHAVE").Value());
    q.Open();
    return q.FieldByName("LIBERADO").AsInteger() > 0;
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool Habilita) {
    DBEdit11->SetEnabled(Habilita);
    DBEdit11->SetColor(Habilita ? ui::clWindow : ui::clMenu);
    b_Local->SetEnabled(Habilita);
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool Habilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBDateEdit4, DBEdit7}) {
        c->SetEnabled(Habilita);
        c->SetColor(Habilita ? ui::clWindow : ui::clMenu);
    }
}

// The local company and the discount belong to their instructions once one was recorded.
void TF_Titulo_Receber_Novo_Detalhe::TravaPorInstrucoes() {
    HabilitaEmpresaLocal(!ExisteInstrucaoModificacao("L"));
    HabilitaDesconto(!ExisteInstrucaoModificacao("T"));
}

void TF_Titulo_Receber_Novo_Detalhe::EditaTitulo() {
    if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_LocalClick(ui::Component*) {
    const core::Variant empresa = PesquisaPalavra(
        DBEdit11, "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ORVEX_FIS.EMPRESA"
                  " WHERE UPPER(RAZAO_SOCIAL) LIKE :WORDSEARCH ORDER BY RAZAO_SOCIAL");
    if (empresa.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
}

core::Variant TF_Titulo_Receber_Novo_Detalhe::PesquisaPalavra(ui::WinControl* campo, const std::string& sql, int coluna) {
    return ::PesquisaPalavra(campo, sql, coluna);
}

void TF_Titulo_Receber_Novo_Detalhe::RecarregaTituloReceber() {
    db::Query& lista = *this->lista.Q_Titulo_Receber;
    db::UpdateSql* atualizacao = lista.UpdateObject();
    const core::StringList modifica = atualizacao->ModifySQL();
    db::Query le;
    le.SetDatabaseName("Data_Base");
    le.SQL().SetText(
        "SELECT TITULO_RECEBER.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME_CONTA NOME_CONTA_CORRENTE,"
        "       BC.NOME NOME_BANCO_CORRESPONDENTE, CCC.NUMERO_CONTA NUMERO_CONTA_CORRES, CCC.NOME_CONTA NOME_CONTA_CORRES,"
        "       ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
        "       ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:SEQUENCIAL) VALOR_ATUALIZADO"
        "  FROM ORVEX_FIN.TITULO_RECEBER, ORVEX_FIN.BANCO B, ORVEX_FIN.ESPECIE_COBRANCA, ORVEX_FIN.CONTA_CORRENTE CC,"
        "       ORVEX_FIN.BANCO BC, ORVEX_FIN.CONTA_CORRENTE CCC"
        " WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"
        "   AND B.CODIGO_BANCO(+) = TITULO_RECEBER.CODIGO_BANCO"
        "   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA(+) = TITULO_RECEBER.ID_ESPECIE_COBRANCA"
        "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = TITULO_RECEBER.SEQUENCIAL_CONTA_CORRENTE"
        "   AND BC.CODIGO_BANCO(+) = TITULO_RECEBER.BANCO_CORRESPONDENTE"
        "   AND CCC.SEQUENCIAL_CONTA_CORRENTE(+) = TITULO_RECEBER.SEQ_CONTA_CORRESPONDENTE");
    le.ParamByName("SEQUENCIAL").SetValue(lista.FieldByName("CHAVE").Value());
    try {
        le.Open();
        if (!le.IsEmpty()) {
            LimpaClausulaIn(43);
            if (lista.State() == db::DataSetState::Browse) lista.Edit();
            // The row takes the stored values without writing the title back.
            atualizacao->ModifySQL().SetText("INSERT INTO ORVEX.clausula_in(chave, numero) VALUES (43,1)");
            for (int i = 0; i < le.FieldCount(); ++i) {
                const db::Field& origem = le.Fields(i);
                if (db::Field* destino = lista.FindField(origem.FieldName())) destino->SetValue(origem.Value());
            }
            lista.Post();
            lista.ApplyUpdates();
            lista.CommitUpdates();
        }
        lista.Edit();
    } catch (...) {
        atualizacao->ModifySQL() = modifica;
        throw;
    }
    atualizacao->ModifySQL() = modifica;
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(ui::Component*) {
    if (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert) {
        if (!titulo_devolucao && DadosAlterados(MainTable)) Grava();
        EditaTitulo();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    dialogo.OnCommit = [this](bool) { RecarregaTituloReceber(); };
    dialogo.NovoRegistro(Q_Instrucao);
    if (!MainTable->FieldByName("VALOR_ATUALIZADO").IsNull() && MainTable->FieldByName("VALOR_ATUALIZADO").AsFloat() == 0)
        gerou_abatimento_integral = 1;
    TravaPorInstrucoes();
    EditaTitulo();
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(ui::Component*) {
    if (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert) {
        Grava();
        EditaTitulo();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    dialogo.OnCommit = [this](bool) { RecarregaTituloReceber(); };
    dialogo.AlteraRegistro(Q_Instrucao);
    EditaTitulo();
}

void TF_Titulo_Receber_Novo_Detalhe::RecusaInstrucao(const std::string& texto, bool informacao) {
    ui::MessageDlg(texto, informacao ? ui::MsgDlgType::mtInformation : ui::MsgDlgType::mtError, ui::mbOK,
                   &ModuleApplication());
    throw core::Abort();
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(ui::Component*) {
    db::Query direitos;
    direitos.SetDatabaseName("Data_Base");
    direitos.SQL().SetText(
        "SELECT PERMITE_EXCLUIR_INSTRUCOES,"
        "       ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO"
        "  FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)");
    direitos.ParamByName("CODIGO_INSTRUCAO_COBRANCA")
        .SetValue(Q_Instrucao->FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value());
    direitos.Open();
    // Without an employee row nobody may delete.
    if (direitos.IsEmpty() || direitos.FieldByName("PERMITE_EXCLUIR_INSTRUCOES").AsInteger() == 0)
        RecusaInstrucao("Usuário não possui permissão para excluir a Instrução !", true);
    if (direitos.FieldByName("PERMISSAO_USUARIO").AsInteger() == 0)
        RecusaInstrucao("Operação não permitida! Usuário: \"" + RetornaUsuario() +
                            "\", não tem permissão na instrução de cobrança.  Por favor, verifique!",
                        true);
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    dialogo.OnCommit = [this](bool) { RecarregaTituloReceber(); };
    dialogo.ExcluiRegistro(Q_Instrucao);
    TravaPorInstrucoes();
    EditaTitulo();
}

void TF_Titulo_Receber_Novo_Detalhe::Adiciona2Click(ui::Component*) {
    if (b_add_instrucao->Enabled()) b_add_instrucao->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::Exclui2Click(ui::Component*) {
    if (b_del_instrucao->Enabled()) b_del_instrucao->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblCick(ui::Component*) {
    if (Q_Instrucao->FieldByName("OBSERVACAO").AsString().empty()) return;
    auto* viewer = ui::Create<TF_Titulo_Receber_Novo_Observacao_Instrucao>(&ModuleApplication(), DSQ_Instrucao_Titulo);
    viewer->DBMemo1->SetReadOnly(true);
    // Freed at once: a second double click in the same modal run makes it again by name.
    viewer->ShowModal();
    viewer->Free();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeOpen(db::DataSet&) {
    Q_Instrucao->ParamByName("SEQUENCIAL").SetAsInteger(lista.Q_Titulo_Receber->FieldByName("CHAVE").AsInteger());
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterOpen(db::DataSet& DataSet) {
    Q_InstrucaoAfterScroll(DataSet);
    Q_Instrucao->FieldByName("DATA").SetDisplayFormat("DD/MM/YYYY HH:NN");
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(db::DataSet&) {
    db::Query& q = *Q_Instrucao;
    const bool temLinha = !q.IsEmpty();
    const bool exclui = temLinha && q.FieldByName("SEQUENCIAL_RETORNO").IsNull() &&
                        q.FieldByName("NUMERO_REMESSA").IsNull() && !lista.emConsulta();
    b_del_instrucao->SetEnabled(exclui);
    Exclui2->SetEnabled(exclui);
    bool modifica = temLinha;
    if (temLinha && RetornaConfig("APROVACAO_PAGAMENTO").AsFloat() != 0)
        modifica = q.FieldByName("NECESSITA_APROVACAO").AsFloat() != 1 || q.FieldByName("SITUACAO_APROVACAO").AsString() != "A";
    b_mod_Instrucao->SetEnabled(modifica);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert(db::DataSet&) {
    db::Query& q = *Q_Instrucao;
    q.FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER").SetAsFloat(ProximaSequencia("orvex_fin.sq_instrucao_titulo"));
    q.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetValue(lista.Q_Titulo_Receber->FieldByName("CHAVE").Value());
    q.FieldByName("USUARIO").SetAsInteger(RetornaCodigoUsuario());
    q.FieldByName("USERNAME").SetAsString(RetornaUsuario());
    const core::DateTime agora = DataServidor();
    q.FieldByName("DATA").SetAsDateTime(agora);
    q.FieldByName("DATA_CRIACAO").SetAsDateTime(agora);
}

namespace {
constexpr const char* kDevolucaoFinanceira =
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) "
    "para efetuar a manutenção da instrução.";
}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(db::DataSet&) {
    db::Query& q = *Q_Instrucao;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    if (q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").IsNull()) {
        ui::MessageDlg("É necessário informar uma instrução de cobrança! Por Favor verifique! .",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (dialogo.DBEdit1->CanFocus()) dialogo.DBEdit1->SetFocus();
        throw core::Abort();
    }
    db::Query ic;
    ic.SetDatabaseName("Data_Base");
    ic.SQL().SetText(
        "SELECT IC.CAMPO_MODIFICACAO, IC.DESCRICAO,"
        "       ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO"
        "  FROM ORVEX_FIN.INSTRUCAO_COBRANCA IC WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO");
    ic.ParamByName("CODIGO").SetValue(q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value());
    ic.Open();
    // An unknown code is nobody's instruction.
    if (ic.IsEmpty() || ic.FieldByName("PERMISSAO_USUARIO").AsInteger() == 0)
        RecusaInstrucao("Operação não permitida! Usuário: \"" + RetornaUsuario() +
                            "\", não tem permissão na instrução de cobrança: \"" + ic.FieldByName("DESCRICAO").AsString() +
                            "\".  Por favor, verifique",
                        true);
    if (ic.FieldByName("CAMPO_MODIFICACAO").AsString() == "I") {
        ModuleApplication().MessageBox(
            "ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa "
            "específico para inclusão de instruções -> \"Cadastro de Instruções\"",
            ".:: Atenção ::.", ui::MB_ICONINFORMATION | ui::MB_OK);
        throw core::Abort();
    }
    q.FieldByName("OBSERVACAO_MOSTRAR").SetValue(q.FieldByName("OBSERVACAO").Value());
    if (!q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull()) RecusaInstrucao(kDevolucaoFinanceira, false);
    if (dialogo.DBEdit2->CanFocus() && q.FieldByName("COMPLEMENTO").IsNull())
        RecusaInstrucao("É necessário preencher o complemento para esta instrução! Por Favor verifique! .", false);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(db::DataSet&) {
    db::Query& q = *Q_Instrucao;
    db::Query ultima;
    ultima.SetDatabaseName("Data_Base");
    ultima.SQL().SetText(
        "SELECT IC.ATUALIZA_TITULO,"
        "       (SELECT MAX(IT.DATA_CRIACAO) FROM ORVEX_FIN.INSTRUCAO_TITULO IT, ORVEX_FIN.INSTRUCAO_COBRANCA C"
        "         WHERE C.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA AND C.ATUALIZA_TITULO = 1"
        "           AND IT.SEQUENCIAL_TITULO_RECEBER = :TITULO) ULT_DATA_CRIACAO"
        "  FROM ORVEX_FIN.INSTRUCAO_COBRANCA IC WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO");
    ultima.ParamByName("TITULO").SetValue(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    ultima.ParamByName("CODIGO").SetValue(q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").Value());
    ultima.Open();
    // Instructions that changed the title are undone newest first.
    if (!ultima.IsEmpty() && ultima.FieldByName("ATUALIZA_TITULO").AsInteger() == 1) {
        const db::Field& ult = ultima.FieldByName("ULT_DATA_CRIACAO");
        if (!ult.IsNull() && ult.AsFloat() != q.FieldByName("DATA_CRIACAO").AsFloat())
            RecusaInstrucao(
                "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
                "excluída.",
                false);
    }
    if (!q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull()) RecusaInstrucao(kDevolucaoFinanceira, false);
}

// ---- tabs

void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(ui::Component*) {
    if (PageControl1->ActivePage() == tsComentario) {
        Q_Comentario->Close();
        Q_Comentario->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(MainTable->FieldByName("CHAVE").Value());
        Q_Comentario->Open();
    }
    AtualizaAbaInformacao();
    AtualizaAbaBoleto();
    TravaPorInstrucoes();
}

// ---- invoice notes

void TF_Titulo_Receber_Novo_Detalhe::b_add_pagarClick(ui::Component*) {
    if (MainTable->State() == db::DataSetState::Insert) {
        if (!titulo_devolucao) Grava();
        EditaTitulo();
    }
    Q_Observacao->Append();
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_modifica_pagarClick(ui::Component*) {
    Q_Observacao->Edit();
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_exclui_pagarClick(ui::Component*) {
    Q_Observacao->Delete();
    Q_Observacao->ApplyUpdates();
    if (!titulo_devolucao) Q_Observacao->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterOpen(db::DataSet&) {
    Q_Observacao->FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterInsert(db::DataSet&) {
    Q_Observacao->FieldByName("ID_TITULO_RECEBER_OBSERVACAO")
        .SetAsFloat(ProximaSequencia("orvex_fin.sq_titulo_receber_observacao"));
    Q_Observacao->FieldByName("SEQUENCIAL_TITULO_RECEBER").SetValue(lista.Q_Titulo_Receber->FieldByName("CHAVE").Value());
}

// A note without its day or value means nothing.
void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterPost(db::DataSet&) {
    if (Q_Observacao->FieldByName("DIA").IsNull() || Q_Observacao->FieldByName("VALOR").IsNull()) Q_Observacao->Delete();
}

// ---- collection comments

void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick(ui::Component*) {
    F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(ui::Component*) {
    if (Q_Comentario->FieldByName("USUARIO").AsString() != RetornaUsuario()) {
        ModuleApplication().MessageBox(
            "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!",
            "Mensagem do Sistema", ui::MB_ICONINFORMATION | ui::MB_OK);
        return;
    }
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_exclui_comentarioClick(ui::Component*) {
    const std::string usuario = RetornaUsuario();
    db::Query& p = *QParametroVenda;
    p.Close();
    p.ParamByName("CODIGO_EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    p.ParamByName("USUARIO").SetAsString(usuario);
    p.Open();
    const bool proprio = p.FieldByName("BO_PERMITE_USUARIO_EXCLUIR").AsInteger() == 1 &&
                         Q_Comentario->FieldByName("USUARIO").AsString() == usuario;
    const bool cobranca =
        p.FieldByName("BO_PERMITE_OUTROS_EXCLUIR").AsInteger() == 1 && p.FieldByName("USUARIO").AsString() == usuario;
    if (!proprio && !cobranca) {
        ModuleApplication().MessageBox(
            "Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" nos "
            "Parâmetros de Vendas!",
            "Mensagem do Sistema", ui::MB_ICONINFORMATION | ui::MB_OK);
        return;
    }
    int retorno = 0;
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario, true, retorno);
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid4DblClick(ui::Component*) {
    if (!Q_Comentario->Active() || Q_Comentario->IsEmpty()) return;
    b_Mod_Comentario->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ComentarioAfterInsert(db::DataSet&) {
    db::Query& q = *Q_Comentario;
    q.FieldByName("ID_COMENTARIO_TITULO_RECEBER").SetAsFloat(ProximaSequencia("ORVEX_FIN.SQ_COMENTARIO_TITULO_RECEBER"));
    q.FieldByName("DATA_OCORRENCIA").SetAsDateTime(core::Clock::Now());
    q.FieldByName("USUARIO").SetAsString(RetornaUsuario());
    q.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetValue(lista.Q_Titulo_Receber->FieldByName("CHAVE").Value());
}

// The list shows the text cut; the row keeps it whole.
void TF_Titulo_Receber_Novo_Detalhe::Q_ComentarioBeforePost(db::DataSet&) {
    const std::string texto = Q_Comentario->FieldByName("COMENTARIO").AsString();
    Q_Comentario->FieldByName("COMENTARIO_MOSTRAR").SetAsString(core::text::Copy(texto, 1, 200));
}

// ---- bank, account and accounting account

bool TF_Titulo_Receber_Novo_Detalhe::EmEdicaoTitulo() const {
    return MainTable && (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert);
}

// The accounts of a company and of the companies it has as branches.
std::string TF_Titulo_Receber_Novo_Detalhe::RestricaoEmpresa(const std::string& coluna) const {
    if (nUtilizaEmpresaLocal != 1) return "";
    return " AND (" + coluna + " = :EMPRESA_CONTA OR " + coluna +
           " IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA_CONTA))";
}

void TF_Titulo_Receber_Novo_Detalhe::RecusaConta(const std::string& texto, ui::MsgDlgType tipo) {
    PesquisarConta = true;
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
    EditaTitulo();
    MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
    MainTable->FieldByName("NOME_CONTA_CORRENTE").Clear();
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
    throw core::Abort();
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
    db::Query& t = *MainTable;
    new_banco = t.FieldByName("CODIGO_BANCO").AsFloat();
    new_conta = t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    if (t.FieldByName("DATA_BAIXA").IsNull()) {
        const bool mudou = old_conta != new_conta || old_banco != new_banco;
        if (!t.FieldByName("NUMERO_CONTA").IsNull() && mudou) {
            db::Query c;
            c.SetDatabaseName("Data_Base");
            c.SQL().SetText(
                "SELECT /*PRG #4049*/ C.NOME_CONTA NOME, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.CODIGO_BANCO,"
                "       B.BANCO_CORRESPONDENTE CORRESPONDENTE, C.SEQ_CONTA_CORRESPONDENTE, CC.NUMERO_CONTA NRO_CORRESPONDENTE,"
                "       CC.CODIGO_BANCO BANCO_CORRESPONDENTE, C.CODIGO_EMPRESA"
                "  FROM ORVEX_FIN.CONTA_CORRENTE C, ORVEX_FIN.CONTA_CORRENTE CC, ORVEX_FIN.BANCO B"
                " WHERE B.CODIGO_BANCO = C.CODIGO_BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = C.SEQ_CONTA_CORRESPONDENTE"
                "   AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND C.CODIGO_BANCO = :BANCO");
            c.ParamByName("CONTA").SetValue(t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
            c.ParamByName("BANCO").SetValue(t.FieldByName("CODIGO_BANCO").Value());
            c.Open();
            if (c.IsEmpty())
                RecusaConta("Conta corrente inválida ou não pertence ao banco informado!", ui::MsgDlgType::mtError);
            if (nUtilizaEmpresaLocal == 1 &&
                t.FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat() != c.FieldByName("CODIGO_EMPRESA").AsFloat())
                RecusaConta("A Conta Corrente informada pertence a outra empresa. Por favor verifique!",
                            ui::MsgDlgType::mtError);
            EditaTitulo();
            t.FieldByName("NOME_CONTA_CORRENTE").SetValue(c.FieldByName("NOME").Value());
            const double correspondente = c.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsFloat();
            if (c.FieldByName("CORRESPONDENTE").AsInteger() == 1 && correspondente != 0) {
                // The typed bank and account become the correspondent; the title is collected
                // on the account that stands in for them. Names are read by account key.
                const auto nomeConta = [](const core::Variant& chave) {
                    return RetornaCampo("ORVEX_FIN.CONTA_CORRENTE", "NOME_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", chave);
                };
                t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(correspondente);
                t.FieldByName("CODIGO_BANCO").SetValue(c.FieldByName("BANCO_CORRESPONDENTE").Value());
                t.FieldByName("NOME_BANCO")
                    .SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", c.FieldByName("BANCO_CORRESPONDENTE").Value()));
                t.FieldByName("NUMERO_CONTA").SetValue(c.FieldByName("NRO_CORRESPONDENTE").Value());
                t.FieldByName("NOME_CONTA_CORRENTE").SetValue(nomeConta(core::Variant(correspondente)));
                t.FieldByName("NOME_BANCO_CORRESPONDENTE")
                    .SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", c.FieldByName("CODIGO_BANCO").Value()));
                t.FieldByName("NOME_CONTA_CORRES").SetValue(nomeConta(c.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value()));
                t.FieldByName("SEQ_CONTA_CORRESPONDENTE").SetValue(c.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
                t.FieldByName("BANCO_CORRESPONDENTE").SetValue(c.FieldByName("CODIGO_BANCO").Value());
                t.FieldByName("NUMERO_CONTA_CORRES").SetValue(c.FieldByName("NUMERO_CONTA").Value());
            } else {
                t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
                t.FieldByName("SEQ_CONTA_CORRESPONDENTE").Clear();
                t.FieldByName("BANCO_CORRESPONDENTE").Clear();
            }
        } else if (old_conta != new_conta && !t.FieldByName("BANCO_CORRESPONDENTE").IsNull()) {
            // A closed account no longer collects.
            const core::Variant ativa = RetornaCampo("ORVEX_FIN.CONTA_CORRENTE", "ATIVA", "SEQUENCIAL_CONTA_CORRENTE", "",
                                                     t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
            if (ativa.AsString() != "S") RecusaConta("Número da conta inválido! Verifique!", ui::MsgDlgType::mtWarning);
        }
        if (t.FieldByName("NUMERO_CONTA").IsNull()) {
            EditaTitulo();
            for (const char* campo : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
                                      "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                                      "NUMERO_CONTA_CORRES"})
                t.FieldByName(campo).Clear();
        }
    }
    old_banco = t.FieldByName("CODIGO_BANCO").AsFloat();
    old_conta = t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho) {
    db::Query& q = *Q_ContaContabil;
    q.Close();
    q.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigo_empenho);
    q.ParamByName("CODIGO_EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    q.Open();
    EditaTitulo();
    db::Field& objeto = MainTable->FieldByName("CODIGO_OBJETO_CUSTO");
    db::Field& descricao = MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO");
    const bool centro = q.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 1;
    const bool editavel = !q.IsEmpty() && q.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() != 0;
    if (centro && q.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() == 1) {
        // The account's only cost object is the title's.
        objeto.SetValue(q.FieldByName("CODIGO_OBJETO_CUSTO").Value());
        descricao.SetValue(q.FieldByName("DESCRICAO").Value());
    } else if (!editavel) {
        objeto.Clear();
        descricao.Clear();
    }
    const bool livre = editavel && !(centro && q.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() == 1);
    b_objeto_custo->SetEnabled(livre);
    Edita(DBEdit15, livre);
}

core::Variant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(
        "SELECT /*PRG #6025*/ C.NUMERO_CONTA \"Conta\", C.NOME_CONTA \"Nome\", B.NOME \"Banco\", A.NOME \"Agência\","
        "       C.SEQUENCIAL_CONTA_CORRENTE \"ID\""
        "  FROM ORVEX_FIN.CONTA_CORRENTE C, ORVEX_FIN.AGENCIA A, ORVEX_FIN.BANCO B"
        " WHERE A.CODIGO_BANCO(+) = C.CODIGO_BANCO AND A.CODIGO_AGENCIA(+) = C.CODIGO_AGENCIA"
        "   AND B.CODIGO_BANCO = C.CODIGO_BANCO AND B.CODIGO_BANCO = :BANCO AND C.NOME_CONTA LIKE :WORDSEARCH" +
        RestricaoEmpresa("C.CODIGO_EMPRESA"));
    pesquisa.ParamByName("BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO").Value());
    if (nUtilizaEmpresaLocal == 1)
        pesquisa.ParamByName("EMPRESA_CONTA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").Value());
    F_PesquisaGlobal->ResultField = colunaRetorno;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double conta) {
    const core::Variant nome =
        RetornaCampo("ORVEX_FIN.CONTA_CORRENTE", "NOME_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", core::Variant(conta));
    if (nome.IsNull()) return false;
    MainTable->FieldByName("NOME_CONTA_CORRENTE").SetValue(nome);
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente() {
    for (const char* campo : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
        MainTable->FieldByName(campo).Clear();
}

void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick(ui::Component*) {
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
    const core::Variant conta = pesquisaContaCorrente(5);
    if (conta.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
    MainTable->FieldByName("NUMERO_CONTA")
        .SetValue(RetornaCampo("ORVEX_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", conta));
    BuscarDadosConta(conta.AsFloat());
    PesquisarConta = false;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change(ui::Component*) {
    if (EmEdicaoTitulo()) PesquisarConta = true;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(ui::Component*) {
    if (!PesquisarConta) return;
    PesquisarConta = false;
    db::Query& t = *MainTable;
    if (t.FieldByName("NUMERO_CONTA").AsString().empty()) {
        t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
        t.FieldByName("NOME_CONTA_CORRENTE").Clear();
        return;
    }
    try {
        db::Query c;
        c.SetDatabaseName("Data_Base");
        c.SQL().SetText(
            "SELECT /*PRG #4050*/ COUNT(*) QTD, MAX(C.SEQUENCIAL_CONTA_CORRENTE) SEQUENCIAL_CONTA_CORRENTE,"
            "       MAX(C.NOME_CONTA) NOME FROM ORVEX_FIN.CONTA_CORRENTE C"
            " WHERE C.CODIGO_BANCO = :BANCO AND C.NUMERO_CONTA = :CONTA" +
            RestricaoEmpresa("C.CODIGO_EMPRESA"));
        c.ParamByName("BANCO").SetValue(t.FieldByName("CODIGO_BANCO").Value());
        c.ParamByName("CONTA").SetAsString(t.FieldByName("NUMERO_CONTA").AsString());
        if (nUtilizaEmpresaLocal == 1)
            c.ParamByName("EMPRESA_CONTA").SetValue(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
        c.Open();
        if (c.FieldByName("QTD").AsInteger() < 2) {
            // Only the title's bank is searched: a number of another bank is no account here.
            t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
            t.FieldByName("NOME_CONTA_CORRENTE").SetValue(c.FieldByName("NOME").Value());
            return;
        }
        ui::MessageDlg(
            "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a "
            "seguir!",
            ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        const core::Variant conta = pesquisaContaCorrente(5);
        t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
        if (conta.IsNull()) {
            t.FieldByName("NUMERO_CONTA").Clear();
            t.FieldByName("NOME_CONTA_CORRENTE").Clear();
        } else {
            BuscarDadosConta(conta.AsFloat());
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        LimpaContaCorrente();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit17KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_conta_corrente->Enabled()) b_conta_corrente->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(ui::Component*) {
    OldCodBanco = MainTable->FieldByName("CODIGO_BANCO").AsFloat();
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(ui::Component*) {
    db::Query& t = *MainTable;
    NewCodBanco = t.FieldByName("CODIGO_BANCO").AsFloat();
    if (EmEdicaoTitulo() && !t.FieldByName("CODIGO_BANCO").IsNull())
        t.FieldByName("NOME_BANCO").SetValue(
            RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", t.FieldByName("CODIGO_BANCO").Value()));
    if (RetornaConfig("CONTA_CORRENTE_TITULO_RECEBER").AsString() != "1" || NewCodBanco == OldCodBanco) return;
    // A new bank brings its default account.
    db::Query c;
    c.SetDatabaseName("Data_Base");
    c.SQL().SetText(
        "SELECT /*PRG #4050*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA FROM ORVEX_FIN.CONTA_CORRENTE CC, ORVEX_FIN.BANCO B"
        " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE AND B.CODIGO_BANCO = :BANCO" +
        RestricaoEmpresa("CC.CODIGO_EMPRESA"));
    c.ParamByName("BANCO").SetAsFloat(NewCodBanco);
    if (nUtilizaEmpresaLocal == 1) c.ParamByName("EMPRESA_CONTA").SetValue(t.FieldByName("CODIGO_EMPRESA").Value());
    c.Open();
    if (c.IsEmpty() || c.FieldByName("NUMERO_CONTA").IsNull()) return;
    EditaTitulo();
    t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
    t.FieldByName("NUMERO_CONTA").SetValue(c.FieldByName("NUMERO_CONTA").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_banco->Enabled()) b_banco->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::b_bancoClick(ui::Component*) {
    const core::Variant banco = PesquisaPalavra(
        DBEdit27,
        "SELECT /*PRG #4050*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORVEX_FIN.BANCO WHERE NOME LIKE :WORDSEARCH");
    if (banco.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_BANCO").SetValue(banco);
    DBEdit27Exit(DBEdit27);
}

void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick(ui::Component*) {
    const core::Variant objeto = PesquisaPalavra(
        DBEdit15, "SELECT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\" FROM ORVEX_GER.OBJETO_CUSTO OC"
                  " WHERE OC.ATIVO = 1 AND UPPER(OC.DESCRICAO) LIKE :WORDSEARCH ORDER BY OC.DESCRICAO");
    if (objeto.IsNull()) return;
    EditaTitulo();
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO").SetValue(objeto);
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
        .SetValue(RetornaCampo("ORVEX_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", objeto));
}
