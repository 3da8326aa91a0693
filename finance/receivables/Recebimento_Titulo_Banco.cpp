#include "finance/receivables/Recebimento_Titulo_Banco.h"

#include <fmt/format.h>

#include <memory>

#include "finance/receivables/ApoioLiquidacao.h"
#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Recebimento_Titulo_Banco.form.h"
#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.h"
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
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"

TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco = nullptr;

namespace {

namespace tx = core::text;
using receber::Consulta;
using receber::Pesquisa;

TF_Recebimento_Titulo& Liquidacao() { return *F_Recebimento_Titulo; }

bool Ligado(const char* chave) { return RetornaConfig(chave).AsFloat() == 1; }

void Libera(ui::Edit* campo, ui::SpeedButton* botao, bool libera) {
    campo->SetReadOnly(!libera);
    campo->SetColor(libera ? ui::clWindow : ui::clBtnFace);
    if (botao) botao->SetEnabled(libera);
}

}  // namespace

const ui::HandlerTable& TF_Recebimento_Titulo_Banco::Handlers() {
    return forms::Recebimento_Titulo_BancoHandlers<TF_Recebimento_Titulo_Banco>(&TFilter::Handlers());
}

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(ui::Component* owner) : TFilter(owner) {
    forms::LoadRecebimento_Titulo_Banco(*this, &Handlers());
    if (F_Recebimento_Titulo) DBGrid1->SetDataSource(F_Recebimento_Titulo->DS_Recebimento_Titulo);
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() {
    if (F_Recebimento_Titulo_Banco == this) F_Recebimento_Titulo_Banco = nullptr;
}

void TF_Recebimento_Titulo_Banco::FormCreate(ui::Component*) {
    ui::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
}

void TF_Recebimento_Titulo_Banco::FormShow(ui::Component*) {
    if (Ligado("GERA_DOC_SEQUENCIAL_BANCARIO")) {
        seq_movimento_bancario = ProximaSequencia("orvex_fin.sq_movimento_bancario");
        Edit7->SetText(fmt::format("{:.0f}", seq_movimento_bancario));
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{Edit3, Edit6, DateEdit1, b_especie, b_exclui})
        c->SetEnabled(true);
    auto tipo = Consulta(
        "SELECT CC.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA, T.CODIGO_HISTORICO_BANCARIO, T.PERMITE_ALTERAR_HISTORICO "
        "FROM ORVEX_FIN.TIPO_BAIXA T LEFT JOIN ORVEX_FIN.CONTA_CORRENTE CC "
        "ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE WHERE T.CODIGO_TIPO_BAIXA = :TIPO_BAIXA");
    tipo->ParamByName("TIPO_BAIXA").SetAsFloat(tx::StrToFloat(tx::Trim(Liquidacao().Edit3->Text())));
    tipo->Open();
    const bool alteraConta = !tipo->IsEmpty() && tipo->FieldByName("PERMITE_ALTERAR_CONTA").AsFloat() != 0;
    const bool alteraHistorico = !tipo->IsEmpty() && tipo->FieldByName("PERMITE_ALTERAR_HISTORICO").AsFloat() != 0;
    Edit3->SetText(tipo->IsEmpty() ? "" : tipo->FieldByName("NUMERO_CONTA").AsString());
    Libera(Edit3, b_conta, alteraConta);
    Edit5->SetText(tipo->IsEmpty() ? "" : tipo->FieldByName("CODIGO_HISTORICO_BANCARIO").AsString());
    Edit5Exit(nullptr);
    Libera(Edit5, b_historico, alteraHistorico);
}

void TF_Recebimento_Titulo_Banco::FormClose(ui::Component*, ui::CloseAction&) {
    db::Database& base = Liquidacao().Q_Movimento->GetDatabase();
    if (base.InTransaction()) base.Rollback();
}

std::string TF_Recebimento_Titulo_Banco::FiltroEmpresa() const {
    return Ligado("UTILIZA_EMPRESA_LOCAL")
               ? " AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                 "ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"
               : "";
}

void TF_Recebimento_Titulo_Banco::Edit3Exit(ui::Component* Sender) {
    auto q = Consulta(
        "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME_CONTA, B.CODIGO_BANCO, B.NOME NOME_BANCO, "
        "C.CODIGO_AGENCIA, A.NOME NOME_AGENCIA FROM ORVEX_FIN.CONTA_CORRENTE C "
        "LEFT JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO "
        "LEFT JOIN ORVEX_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA "
        "WHERE C.NUMERO_CONTA = :CONTA AND NVL(C.ATIVA, 'S') = 'S'" +
        FiltroEmpresa() +
        " AND ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:TIPO_BAIXA, C.SEQUENCIAL_CONTA_CORRENTE) = 1");
    q->ParamByName("CONTA").SetAsString(Edit3->Text());
    if (!FiltroEmpresa().empty())
        q->ParamByName("CODIGO_EMPRESA").SetValue(Liquidacao().Q_Local->FieldByName("CODIGO_EMPRESA").Value());
    q->ParamByName("TIPO_BAIXA").SetAsFloat(tx::StrToFloat(tx::Trim(Liquidacao().Edit3->Text())));
    q->Open();
    if (q->IsEmpty()) {
        if (Sender) ui::MessageDlg("Número de Conta Corrente Inválido !", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (Edit3->CanFocus()) Edit3->SetFocus();
        throw core::Abort();
    }
    seq_conta = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    Label12->SetCaption(q->FieldByName("NOME_CONTA").AsString());
    Label6->SetCaption(q->FieldByName("CODIGO_BANCO").AsString());
    Label16->SetCaption(q->FieldByName("CODIGO_AGENCIA").AsString());
    Label22->SetCaption(q->FieldByName("NOME_BANCO").AsString());
    Label11->SetCaption(q->FieldByName("NOME_AGENCIA").AsString());
}

void TF_Recebimento_Titulo_Banco::Edit5Exit(ui::Component* Sender) {
    if (Edit5->Text().empty()) {
        if (Sender) ui::MessageDlg("Histórico Inexistente !", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        Label13->SetCaption("-");
        if (Edit5->CanFocus()) Edit5->SetFocus();
        return;
    }
    auto q = Consulta(
        "SELECT DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE FROM ORVEX_FIN.HISTORICO_BANCARIO "
        "WHERE CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO");
    q->ParamByName("CODIGO_HISTORICO").SetAsString(tx::Trim(Edit5->Text()));
    q->Open();
    Label13->SetCaption(q->IsEmpty() ? "" : q->FieldByName("DESCRICAO").AsString());
    Edit6->SetText(q->IsEmpty() ? "" : q->FieldByName("CODIGO_ESPECIE_MOVIMENTO").AsString());
    Libera(Edit6, b_especie, !q->IsEmpty() && q->FieldByName("PERMITE_ALTERAR_ESPECIE").AsFloat() != 0);
}

void TF_Recebimento_Titulo_Banco::Edit7Exit(ui::Component*) {
    if (!Ligado("GERA_DOC_SEQUENCIAL_BANCARIO")) return;
    auto q = Consulta(
        "SELECT 1 FROM ORVEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND DOCUMENTO = :DOCUMENTO "
        "AND CODIGO_ESPECIE_MOVIMENTO = :ESPECIE");
    q->ParamByName("CONTA").SetAsFloat(seq_conta);
    q->ParamByName("DOCUMENTO").SetAsString(tx::Trim(Edit7->Text()));
    q->ParamByName("ESPECIE").SetAsString(tx::Trim(Edit6->Text()));
    q->Open();
    if (q->IsEmpty()) return;
    ui::MessageDlg("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !", ui::MsgDlgType::mtError,
                   ui::mbOK, &ModuleApplication());
    if (Edit7->CanFocus()) Edit7->SetFocus();
    throw core::Abort();
}

void TF_Recebimento_Titulo_Banco::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != 114) return;
    ui::SpeedButton* botao = Sender == Edit3 ? b_conta : Sender == Edit5 ? b_historico : Sender == Edit6 ? b_especie : nullptr;
    if (botao && botao->Enabled()) ui::Dispatch::Click(*botao);
}

void TF_Recebimento_Titulo_Banco::b_contaClick(ui::Component*) {
    std::string sql =
        "SELECT C.NUMERO_CONTA \"Conta\", C.NOME_CONTA \"Nome\", A.NOME \"Agência\" FROM ORVEX_FIN.CONTA_CORRENTE C "
        "LEFT JOIN ORVEX_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA "
        "WHERE NVL(C.ATIVA, 'S') = 'S' AND C.NOME_CONTA LIKE :WORDSEARCH";
    // The lookup's own parameters are its search word only: company and type go in as numbers.
    if (Ligado("UTILIZA_EMPRESA_LOCAL"))
        sql += fmt::format(
            " AND (C.CODIGO_EMPRESA = {0:.0f} OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F "
            "WHERE F.CODIGO_EMPRESA_FILIAL = {0:.0f}))",
            Liquidacao().Q_Local->FieldByName("CODIGO_EMPRESA").AsFloat());
    sql += fmt::format(" AND ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE({:.0f}, C.SEQUENCIAL_CONTA_CORRENTE) = 1",
                       tx::StrToFloat(tx::Trim(Liquidacao().Edit3->Text())));
    const core::Variant v = Pesquisa(Edit3, sql, 1, true);
    if (v.IsNull()) return;
    Edit3->SetText(v.AsString());
    Edit3Exit(Edit3);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(ui::Component*) {
    const core::Variant v = Pesquisa(Edit5,
                                     "SELECT DESCRICAO \"Descrição\", CODIGO_HISTORICO_BANCARIO \"Código\" FROM "
                                     "ORVEX_FIN.HISTORICO_BANCARIO WHERE DESCRICAO LIKE :WORDSEARCH",
                                     2, true);
    if (v.IsNull()) return;
    Edit5->SetText(v.AsString());
    Edit5Exit(Edit5);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(ui::Component*) {
    const core::Variant v = Pesquisa(Edit6,
                                     "SELECT CODIGO_ESPECIE_MOVIMENTO \"Espécie\", TIPO_ESPECIE \"Tipo\" FROM "
                                     "ORVEX_FIN.ESPECIE_MOVIMENTO WHERE TIPO_ESPECIE = 'C'",
                                     1, false);
    if (!v.IsNull()) Edit6->SetText(v.AsString());
}

void TF_Recebimento_Titulo_Banco::SomaLinhas() {
    db::Query& l = *Liquidacao().Q_Recebimento_Titulo;
    double total = 0;
    for (l.First(); !l.Eof(); l.Next()) total += l.FieldByName("VALOR_LIQUIDO").AsFloat();
    Label9->SetCaption(tx::FormatFloat("#,###,###,##0.00", total));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(ui::Component*) {
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(Liquidacao().Q_Recebimento_Titulo);
    SomaLinhas();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(ui::Component*) {
    if (!b_exclui->Enabled()) return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(Liquidacao().Q_Recebimento_Titulo);
    SomaLinhas();
}

void TF_Recebimento_Titulo_Banco::B_OKClick(ui::Component* Sender) {
    Edit3Exit(Sender);
    Edit7Exit(Sender);
    for (const std::string& texto : {Edit3->Text(), Edit6->Text(), DateEdit1->Text(), Edit5->Text()}) {
        if (!tx::Trim(texto).empty()) continue;
        ui::MessageDlg("Falta Dados !", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    TF_Recebimento_Titulo& liquidacao = Liquidacao();
    db::Query& linhas = *liquidacao.Q_Recebimento_Titulo;
    double total = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) total += linhas.FieldByName("VALOR_LIQUIDO").AsFloat();
    if (!linhas.IsEmpty()) linhas.First();
    db::Query& movimento = *liquidacao.Q_Movimento;
    db::Database& base = movimento.GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    const double codigoHistorico = tx::StrToFloat(tx::Trim(Edit5->Text()));
    movimento.Insert();
    const double chave = Ligado("GERA_DOC_SEQUENCIAL_BANCARIO") ? seq_movimento_bancario
                                                                   : ProximaSequencia("orvex_fin.sq_movimento_bancario");
    try {
        movimento.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsFloat(chave);
        movimento.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(seq_conta);
        movimento.FieldByName("DATA").SetAsDateTime(DateEdit1->Date());
        movimento.FieldByName("CODIGO_HISTORICO").SetAsFloat(codigoHistorico);
        movimento.FieldByName("CODIGO_ESPECIE_MOVIMENTO").SetAsString(Edit6->Text());
        movimento.FieldByName("DOCUMENTO").SetAsString(Edit7->Text());
        movimento.FieldByName("ORIGEM").SetAsString("R");
        movimento.FieldByName("VALOR").SetAsFloat(total);
        movimento.Post();
        movimento.ApplyUpdates();
        movimento.CommitUpdates();
    } catch (...) {
        movimento.CancelUpdates();
        base.Rollback();
        throw;
    }
    try {
        auto marca = Consulta("UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO, DATA = :DATA");
        marca->ParamByName("MOVIMENTO").SetAsFloat(chave);
        marca->ParamByName("DATA").SetAsDateTime(DateEdit1->Date());
        marca->ExecSQL();
        auto grava = Consulta(
            "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_MOVIMENTO_BANCARIO,"
            " SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1,"
            " ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO, DATA_CRIACAO)"
            " VALUES (ORVEX_FIN.SQ_RECEBIMENTO_TITULO.NEXTVAL, :SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_TITULO_RECEBER,"
            " :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1,"
            " :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, USER, SYSDATE)");
        auto estado = Consulta("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA(:TITULO); END;");
        Q_Work_Recebimento->Close();
        Q_Work_Recebimento->Open();
        for (; !Q_Work_Recebimento->Eof(); Q_Work_Recebimento->Next()) {
            for (int i = 0; i < Q_Work_Recebimento->FieldCount(); ++i) {
                const db::Field& f = Q_Work_Recebimento->Fields(i);
                grava->ParamByName(f.FieldName()).SetValue(f.Value());
            }
            grava->ExecSQL();
            estado->ParamByName("TITULO").SetValue(Q_Work_Recebimento->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
            estado->ExecSQL();
        }
        base.Commit();
    } catch (...) {
        base.Rollback();
        throw;
    }
    liquidacao.Reativa_Sql(Sender);
    TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(ui::Component* Sender) {
    TFilter::B_CancelaClick(Sender);
    Liquidacao().Q_Recebimento_Titulo->CancelUpdates();
}
