#include "finance/receivables/Recebimento_Titulo_Cheque.h"

#include <fmt/format.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "finance/receivables/ApoioLiquidacao.h"
#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/Recebimento_Titulo_Cheque.form.h"
#include "finance/receivables/Recebimento_Titulo_Cheque_Detalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;

namespace recebimento_titulo_cheque {

namespace tx = core::text;
using receber::Consulta;
using receber::Soma;

constexpr ui::Word kF3 = 114;
constexpr ui::Word kF4 = 115;

TF_Recebimento_Titulo& Liquidacao() { return *F_Recebimento_Titulo; }

bool Ligado(const char* chave) { return RetornaConfig(chave).AsFloat() == 1; }

double TipoBaixa() {
    const std::string t = tx::Trim(Liquidacao().Edit3->Text());
    return t.empty() ? 0 : tx::StrToFloat(t);
}

}  // namespace

const ui::HandlerTable& TF_Recebimento_Titulo_Cheque::Handlers() {
    return forms::Recebimento_Titulo_ChequeHandlers<TF_Recebimento_Titulo_Cheque>(&TFilter::Handlers());
}

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(ui::Component* owner) : TFilter(owner) {
    forms::LoadRecebimento_Titulo_Cheque(*this, &Handlers());
    if (F_Recebimento_Titulo) {
        DBGrid1->SetDataSource(F_Recebimento_Titulo->DS_Recebimento_Titulo);
        DBGrid2->SetDataSource(F_Recebimento_Titulo->DS_Cheque_Pre);
    }
    F_Recebimento_Titulo_Cheque = this;
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
    if (F_Recebimento_Titulo_Cheque == this) F_Recebimento_Titulo_Cheque = nullptr;
}

void TF_Recebimento_Titulo_Cheque::FormCreate(ui::Component*) {
    ui::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    ui::Create<TF_Recebimento_Titulo_Cheque_Detalhe>(this);
}

void TF_Recebimento_Titulo_Cheque::AbreTransacao() {
    db::Database& base = recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
}

void TF_Recebimento_Titulo_Cheque::ReabreTotal() {
    Q_Total->Close();
    Q_Total->Open();
    // The total's format comes after the open; its label reads the field again.
    Q_Total->DisableControls();
    Q_Total->EnableControls();
}

void TF_Recebimento_Titulo_Cheque::FormShow(ui::Component*) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{SpeedButton1, SpeedButton3, b_exclui}) c->SetEnabled(true);
    AbreTransacao();
    ReabreTotal();
    recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre->EnableControls();
    recebimento_titulo_cheque::Liquidacao().Q_Recebimento_Titulo->EnableControls();
    auto tipo = recebimento_titulo_cheque::Consulta(
        "SELECT CC.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA FROM ORVEX_FIN.TIPO_BAIXA T LEFT JOIN ORVEX_FIN.CONTA_CORRENTE CC "
        "ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE WHERE T.CODIGO_TIPO_BAIXA = :TIPO_BAIXA");
    tipo->ParamByName("TIPO_BAIXA").SetAsFloat(recebimento_titulo_cheque::TipoBaixa());
    tipo->Open();
    Edit3->SetText(tipo->IsEmpty() ? "" : tipo->FieldByName("NUMERO_CONTA").AsString());
    try {
        Edit3Exit(nullptr);
    } catch (const core::Abort&) {
        // A type without a valid default account leaves the account to the clerk.
    }
    const bool altera = !tipo->IsEmpty() && tipo->FieldByName("PERMITE_ALTERAR_CONTA").AsFloat() != 0;
    Edit3->SetReadOnly(!altera);
    Edit3->SetColor(altera ? ui::clWindow : ui::clBtnFace);
    b_conta->SetEnabled(altera);
    SomaCheques();
}

void TF_Recebimento_Titulo_Cheque::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == recebimento_titulo_cheque::kF4) Key = 0;
}

// The account as the bank settlement checks it: active, of the company when local companies
// are used, allowed for the settlement type.
void TF_Recebimento_Titulo_Cheque::Edit3Exit(ui::Component* Sender) {
    const bool local = recebimento_titulo_cheque::Ligado("UTILIZA_EMPRESA_LOCAL");
    auto q = recebimento_titulo_cheque::Consulta(
        std::string("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME_CONTA, B.CODIGO_BANCO, B.NOME NOME_BANCO, "
                    "C.CODIGO_AGENCIA, A.NOME NOME_AGENCIA FROM ORVEX_FIN.CONTA_CORRENTE C "
                    "LEFT JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO "
                    "LEFT JOIN ORVEX_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA "
                    "WHERE C.NUMERO_CONTA = :CONTA AND NVL(C.ATIVA, 'S') = 'S'") +
        (local ? " AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                 "ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"
               : "") +
        " AND ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:TIPO_BAIXA, C.SEQUENCIAL_CONTA_CORRENTE) = 1");
    q->ParamByName("CONTA").SetAsString(Edit3->Text());
    if (local) q->ParamByName("CODIGO_EMPRESA").SetAsFloat(recebimento_titulo_cheque::Liquidacao().EmpresaLocal());
    q->ParamByName("TIPO_BAIXA").SetAsFloat(recebimento_titulo_cheque::TipoBaixa());
    q->Open();
    if (q->IsEmpty()) {
        if (Sender) ui::MessageDlg("Número de Conta Corrente Inválido !", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (Edit3->CanFocus()) Edit3->SetFocus();
        throw core::Abort();
    }
    Label12->SetCaption(q->FieldByName("NOME_CONTA").AsString());
    Label6->SetCaption(q->FieldByName("CODIGO_BANCO").AsString());
    Label16->SetCaption(q->FieldByName("CODIGO_AGENCIA").AsString());
    Label22->SetCaption(q->FieldByName("NOME_BANCO").AsString());
    Label11->SetCaption(q->FieldByName("NOME_AGENCIA").AsString());
}

void TF_Recebimento_Titulo_Cheque::Edit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == recebimento_titulo_cheque::kF3 && b_conta->Enabled()) ui::Dispatch::Click(*b_conta);
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(ui::Component*) {
    std::string sql =
        "SELECT C.NUMERO_CONTA \"Conta\", C.NOME_CONTA \"Nome\", A.NOME \"Agência\", B.NOME \"Banco\" "
        "FROM ORVEX_FIN.CONTA_CORRENTE C "
        "LEFT JOIN ORVEX_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA "
        "JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO "
        "WHERE NVL(C.ATIVA, 'S') = 'S' AND C.NOME_CONTA LIKE :WORDSEARCH";
    // The lookup's own parameters are its search word only: company and type go in as numbers.
    if (recebimento_titulo_cheque::Ligado("UTILIZA_EMPRESA_LOCAL"))
        sql += fmt::format(
            " AND (C.CODIGO_EMPRESA = {0:.0f} OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F "
            "WHERE F.CODIGO_EMPRESA_FILIAL = {0:.0f}))",
            recebimento_titulo_cheque::Liquidacao().EmpresaLocal());
    sql += fmt::format(" AND ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE({:.0f}, C.SEQUENCIAL_CONTA_CORRENTE) = 1",
                       recebimento_titulo_cheque::TipoBaixa());
    const core::Variant v = receber::Pesquisa(Edit3, sql, 1, true);
    if (v.IsNull()) return;
    Edit3->SetText(v.AsString());
    Edit3Exit(Edit3);
}

void TF_Recebimento_Titulo_Cheque::RegraAdicao() {
    const bool varios = recebimento_titulo_cheque::Liquidacao().Q_Recebimento_Titulo->RecordCount() > 1 && recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre->RecordCount() > 0;
    SpeedButton1->SetEnabled(!varios);
}

void TF_Recebimento_Titulo_Cheque::SomaCheques() {
    lbTotalCheque->SetCaption(recebimento_titulo_cheque::tx::FormatFloat(",0.00", recebimento_titulo_cheque::Soma(*recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre, "VALOR")));
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(ui::Component*) {
    AbreTransacao();
    operacao = "N";
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre->IsEmpty();
    F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre);
    RegraAdicao();
    SomaCheques();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(ui::Component*) {
    if (recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre->IsEmpty()) return;
    AbreTransacao();
    operacao = "A";
    F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->SetEnabled(operacao_cheque == "N");
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre);
    SomaCheques();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(ui::Component*) {
    if (recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre->IsEmpty()) return;
    AbreTransacao();
    F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre);
    RegraAdicao();
    SomaCheques();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(ui::Component*) {
    if (recebimento_titulo_cheque::Liquidacao().Q_Recebimento_Titulo->IsEmpty()) return;
    AbreTransacao();
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(recebimento_titulo_cheque::Liquidacao().Q_Recebimento_Titulo);
    ReabreTotal();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(ui::Component*) {
    if (recebimento_titulo_cheque::Liquidacao().Q_Recebimento_Titulo->IsEmpty()) return;
    AbreTransacao();
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(recebimento_titulo_cheque::Liquidacao().Q_Recebimento_Titulo);
    ReabreTotal();
    RegraAdicao();
}

void TF_Recebimento_Titulo_Cheque::DBGrid1DblClick(ui::Component*) { ui::Dispatch::Click(*b_modifica); }
void TF_Recebimento_Titulo_Cheque::Modifica1Click(ui::Component*) { ui::Dispatch::Click(*b_modifica); }
void TF_Recebimento_Titulo_Cheque::Exclui1Click(ui::Component*) {
    if (b_exclui->Enabled()) ui::Dispatch::Click(*b_exclui);
}
void TF_Recebimento_Titulo_Cheque::Adiciona1Click(ui::Component*) {
    if (SpeedButton1->Enabled()) ui::Dispatch::Click(*SpeedButton1);
}
void TF_Recebimento_Titulo_Cheque::Modifica2Click(ui::Component*) { ui::Dispatch::Click(*SpeedButton2); }
void TF_Recebimento_Titulo_Cheque::DBGrid2DblClick(ui::Component*) { ui::Dispatch::Click(*SpeedButton2); }
void TF_Recebimento_Titulo_Cheque::Exclui2Click(ui::Component*) {
    if (SpeedButton3->Enabled()) ui::Dispatch::Click(*SpeedButton3);
}

void TF_Recebimento_Titulo_Cheque::Q_TotalAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("VALOR_LIQUIDO").SetDisplayFormat(",0.00");
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(ui::Component* Sender) {
    TF_Recebimento_Titulo& liquidacao = recebimento_titulo_cheque::Liquidacao();
    const double liquido = recebimento_titulo_cheque::Soma(*liquidacao.Q_Recebimento_Titulo, "VALOR_LIQUIDO");
    const double cheques = recebimento_titulo_cheque::Soma(*liquidacao.Q_Cheque_Pre, "VALOR");
    // Totals that print alike with two decimals are equal.
    if (recebimento_titulo_cheque::tx::FormatFloat(",##0.00", liquido) != recebimento_titulo_cheque::tx::FormatFloat(",##0.00", cheques)) {
        ui::MessageDlg("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.",
                       ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    AbreTransacao();
    GravaLiquidacao();
    ui::Dispatch::Click(*liquidacao.b_executa);
    TFilter::B_OKClick(Sender);
}

// One cheque settlement per line, linked to every cheque, and the titles' settled state; all
// in one transaction that any failure rolls back.
void TF_Recebimento_Titulo_Cheque::GravaLiquidacao() {
    TF_Recebimento_Titulo& liquidacao = recebimento_titulo_cheque::Liquidacao();
    db::Query& linhas = *liquidacao.Q_Recebimento_Titulo;
    db::Query& cheques = *liquidacao.Q_Cheque_Pre;
    db::Database& base = cheques.GetDatabase();
    linhas.CommitUpdates();
    auto grava = recebimento_titulo_cheque::Consulta(
        "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER,"
        " CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2,"
        " DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO, DATA_CRIACAO) VALUES (:SEQUENCIAL,"
        " :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1,"
        " :ACRESCIMO2, :DESCONTO1, :DESCONTO2, TRUNC(:DATA), :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, USER,"
        " SYSDATE)");
    auto liga = recebimento_titulo_cheque::Consulta(
        "INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR)"
        " VALUES (:SEQUENCIAL, :SEQUENCIAL_CHEQUE_PRE, :VALOR)");
    auto estado = recebimento_titulo_cheque::Consulta("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(:TITULO); END;");
    // A settled line leaves the work table, so a later run of the same title starts afresh.
    auto feita = recebimento_titulo_cheque::Consulta(
        "DELETE FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND SEQUENCIAL_MOVIMENTO_BANCARIO = 1 "
        "AND SEQUENCIAL_CHEQUE_PRE = 1");
    // A cheque's link carries what of it paid the line: the whole line for one cheque, the
    // cheque for one line.
    const bool umaLinha = linhas.RecordCount() == 1;
    try {
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            Q_Sequence->Close();
            Q_Sequence->Open();
            const core::Variant sequencial = Q_Sequence->FieldByName("SEQUENCE").Value();
            grava->ParamByName("SEQUENCIAL").SetValue(sequencial);
            for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
                                  "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA",
                                  "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
                grava->ParamByName(c).SetValue(linhas.FieldByName(c).Value());
            grava->ExecSQL();
            for (cheques.First(); !cheques.Eof(); cheques.Next()) {
                liga->ParamByName("SEQUENCIAL").SetValue(sequencial);
                liga->ParamByName("SEQUENCIAL_CHEQUE_PRE").SetValue(cheques.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value());
                liga->ParamByName("VALOR").SetAsFloat(umaLinha ? cheques.FieldByName("VALOR").AsFloat()
                                                               : linhas.FieldByName("VALOR_LIQUIDO").AsFloat());
                liga->ExecSQL();
            }
            estado->ParamByName("TITULO").SetValue(linhas.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
            estado->ExecSQL();
            feita->ParamByName("TITULO").SetValue(linhas.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
            feita->ExecSQL();
        }
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(ui::Component* Sender) {
    TFilter::B_CancelaClick(Sender);
    db::Database& base = recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre->GetDatabase();
    if (base.InTransaction()) base.Rollback();
    LimpaCancelamento();
}

// The lines and the cheques saved meanwhile go; the lines are the session's own, so a later
// run of the same titles does not find them twice.
void TF_Recebimento_Titulo_Cheque::LimpaCancelamento() {
    db::Query& linhas = *recebimento_titulo_cheque::Liquidacao().Q_Recebimento_Titulo;
    while (!linhas.IsEmpty()) linhas.Delete();
    linhas.ApplyUpdates();
    linhas.CommitUpdates();
    db::Query& cheques = *recebimento_titulo_cheque::Liquidacao().Q_Cheque_Pre;
    try {
        while (!cheques.IsEmpty()) cheques.Delete();
        cheques.ApplyUpdates();
        cheques.CommitUpdates();
    } catch (...) {
        cheques.CancelUpdates();
        throw;
    }
}

// ---- the settlement window's cheques

// The cheque list starts empty: only cheques of the base date keyed after a fresh sequence
// value, that is those made from now on.
void TF_Recebimento_Titulo::LiquidaCheques() {
    Q_Cheque_Pre->Close();
    Q_Cheque_Pre->SQL().SetText(sql_anterior_cheque);
    Q_Cheque_Pre->ParamByName("ULTIMA_SEQUENCE").SetAsFloat(ProximaSequencia("orvex_fin.sq_cheque_pre"));
    Q_Cheque_Pre->ParamByName("DATA").SetAsDateTime(DataBase->Date().DateOf());
    Q_Cheque_Pre->Open();
    auto* janela = ui::Create<TF_Recebimento_Titulo_Cheque>(&ModuleApplication());
    try {
        janela->operacao_cheque = "N";
        janela->ShowModal();
    } catch (...) {
        janela->Release();
        throw;
    }
    janela->Release();
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.00");
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(db::DataSet& DataSet) {
    v_total_cheques_inserido = DataSet.IsEmpty() ? 0 : DataSet.RecordCount();
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(db::DataSet& DataSet) {
    const auto campo = [&DataSet](const char* c) -> db::Field& { return DataSet.FieldByName(c); };
    campo("TIPO_PESSOA").SetAsString("F");
    campo("CODIGO_EMPRESA").SetAsFloat(EmpresaLocal());
    campo("CODIGO_EMPRESA_LOCAL").SetAsFloat(EmpresaLocal());
    campo("NUMERO_COBRANCA").SetAsFloat(0);
    campo("DATA").SetAsDateTime(DataBase->Date().DateOf());
    campo("SEQUENCIAL_CHEQUE_PRE").SetAsFloat(ProximaSequencia("orvex_fin.sq_cheque_pre"));
    campo("CODIGO_REPRESENTANTE").SetValue(Q_Recebimento_Titulo->FieldByName("CODIGO_REPRESENTANTE").Value());
    if (F_Recebimento_Titulo_Cheque) {
        const core::Variant conta =
            RetornaCampo("orvex_fin.conta_corrente", "sequencial_conta_corrente", "numero_conta", "",
                         core::Variant(F_Recebimento_Titulo_Cheque->Edit3->Text()));
        if (conta.IsNull()) {
            ui::MessageDlg("Número de Conta Corrente Inválido !", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            if (F_Recebimento_Titulo_Cheque->Edit3->CanFocus()) F_Recebimento_Titulo_Cheque->Edit3->SetFocus();
            Q_Cheque_Pre->Cancel();
            Q_Cheque_Pre->CancelUpdates();
            throw core::Abort();
        }
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
    }
    auto especie = recebimento_titulo_cheque::Consulta(
        "SELECT E.CODIGO_ESPECIE, E.DESCRICAO FROM ORVEX_FIN.PARAMETROS P, ORVEX_FIN.ESPECIE_TITULO E "
        "WHERE P.CODIGO_EMPRESA = :EMPRESA AND E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE");
    especie->ParamByName("EMPRESA").SetValue(campo("CODIGO_EMPRESA").Value());
    especie->Open();
    campo("CODIGO_ESPECIE").SetValue(especie->IsEmpty() ? core::Variant() : especie->FieldByName("CODIGO_ESPECIE").Value());
    campo("DESCRICAO_ESPECIE").SetValue(especie->IsEmpty() ? core::Variant() : especie->FieldByName("DESCRICAO").Value());
}

// Agency and species keys from the typed codes, compared as values.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(db::DataSet& DataSet) {
    auto agencia = recebimento_titulo_cheque::Consulta(
        "SELECT SEQUENCIAL_AGENCIA FROM ORVEX_FIN.AGENCIA WHERE CODIGO_AGENCIA = :AGENCIA AND CODIGO_BANCO = :BANCO");
    agencia->ParamByName("AGENCIA").SetAsString(DataSet.FieldByName("CODIGO_AGENCIA").AsString());
    agencia->ParamByName("BANCO").SetValue(DataSet.FieldByName("CODIGO_BANCO").Value());
    agencia->Open();
    DataSet.FieldByName("SEQUENCIAL_AGENCIA")
        .SetValue(agencia->IsEmpty() ? core::Variant() : agencia->FieldByName("SEQUENCIAL_AGENCIA").Value());
    DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(RetornaCampo("orvex_fin.especie_titulo", "sequencial_especie_titulo", "Codigo_especie", "",
                               DataSet.FieldByName("CODIGO_ESPECIE").Value()));
}
