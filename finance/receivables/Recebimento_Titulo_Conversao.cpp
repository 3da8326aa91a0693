#include "finance/receivables/Recebimento_Titulo_Conversao.h"

#include <fmt/format.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "finance/receivables/ApoioLiquidacao.h"
#include "finance/receivables/RRelatorioNotaPromissoria.h"
#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Recebimento_Titulo_Conversao.form.h"
#include "finance/receivables/Recebimento_Titulo_Conversao_Detalhe.h"
#include "framework/EntryGrid2.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"

TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;

namespace {

namespace tx = core::text;
using receber::Consulta;
using receber::Soma;

TF_Recebimento_Titulo& Liquidacao() { return *F_Recebimento_Titulo; }
db::Query& Origens() { return *F_Recebimento_Titulo->Q_Recebimento_Titulo; }

void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication()); }

}  // namespace

const ui::HandlerTable& TF_Recebimento_Titulo_Conversao::Handlers() {
    return forms::Recebimento_Titulo_ConversaoHandlers<TF_Recebimento_Titulo_Conversao>(&TFilter::Handlers());
}

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(ui::Component* owner) : TFilter(owner) {
    forms::LoadRecebimento_Titulo_Conversao(*this, &Handlers());
    if (F_Recebimento_Titulo) DBGrid1->SetDataSource(F_Recebimento_Titulo->DS_Recebimento_Titulo);
    F_Recebimento_Titulo_Conversao = this;
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
    if (F_Recebimento_Titulo_Conversao == this) F_Recebimento_Titulo_Conversao = nullptr;
}

void TF_Recebimento_Titulo_Conversao::FormCreate(ui::Component*) {
    ui::Create<TF_Recebimento_Titulo_Conversao_Detalhe>(this);
}

void TF_Recebimento_Titulo_Conversao::ReabreTotal() {
    Q_Total->Close();
    Q_Total->Open();
    // The total's format comes after the open; its label reads the field again.
    Q_Total->DisableControls();
    Q_Total->EnableControls();
}

void TF_Recebimento_Titulo_Conversao::FormShow(ui::Component*) {
    const core::Variant cliente = Origens().FieldByName("CODIGO_CLIENTE").Value();
    lbCliente->SetCaption(cliente.AsString() + " - " +
                          RetornaCampo("orvex_fin.cliente", "razao_social", "codigo_cliente", "", cliente).AsString());
    ReabreTotal();
    SomaTitulos();
}

void TF_Recebimento_Titulo_Conversao::Q_TotalAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("VALOR").SetDisplayFormat(",0.00");
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"}) DataSet.FieldByName(c).SetDisplayFormat(",0.00");
    DataSet.FieldByName("MORA_DIARIA").SetDisplayFormat(",0.0000");
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(db::DataSet& DataSet) {
    double novos = 0;
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) novos += DataSet.FieldByName("VALOR").AsFloat();
    valor_novo_titulo = Q_Total->FieldByName("VALOR").AsFloat() - novos;
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(db::DataSet& DataSet) {
    db::Query& o = Origens();
    const auto campo = [&DataSet](const char* c) -> db::Field& { return DataSet.FieldByName(c); };
    const double chave = ProximaSequencia("orvex_fin.sq_titulo_receber");
    campo("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(chave);
    campo("NUMERO_TITULO").SetAsString(fmt::format("{:.0f}", chave));
    for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
        campo(c).SetValue(o.FieldByName("CODIGO_EMPRESA").Value());
    campo("ORIGEM").SetAsString("D");
    campo("CODIGO_INDICE").SetValue(o.FieldByName("CODIGO_INDICE").Value());
    campo("DATA_EMISSAO").SetValue(o.FieldByName("DATA").Value());
    for (const char* c : {"CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
        campo(c).SetValue(o.FieldByName(c).Value());
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"}) campo(c).SetAsFloat(0);
    campo("NUMERO_TITULO_BANCO").SetAsString(".");
    const core::Variant npr = RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "descricao", "codigo_especie", "", core::Variant("NPR"));
    if (!npr.IsNull()) {
        campo("CODIGO_ESPECIE").SetAsString("NPR");
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(npr);
    }
    campo("VALOR").SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0);
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(db::DataSet& DataSet) {
    DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "sequencial_especie_titulo", "Codigo_especie", "",
                               DataSet.FieldByName("CODIGO_ESPECIE").Value()));
    const core::Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
    const bool unificado = RetornaConfig("PLANO_CONTAS_UNIFICADO").AsFloat() != 0;
    auto grupo = Consulta(
        "SELECT 1 FROM ORVEX_GER.EMPENHO E, ORVEX_GER.GRUPO_EMPENHO G WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO "
        "AND E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('R', 'I')");
    grupo->ParamByName("EMPENHO").SetValue(empenho);
    grupo->Open();
    if (grupo->IsEmpty()) {
        Erro(unificado ? "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                       : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
        throw core::Abort();
    }
    if (RetornaConfig("PLANO_CONTAS_UNIFICADO").AsFloat() != 1 || empenho.IsNull()) return;
    auto conta = Consulta(
        "SELECT 1 FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL CC WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 "
        "AND E.CODIGO_EMPENHO = :EMPENHO AND CC.CONTA = E.CODIGO_EMPENHO AND (CC.CODIGO_EMPRESA = :EMPRESA OR "
        "CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) "
        "AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
    conta->ParamByName("EMPENHO").SetValue(empenho);
    conta->ParamByName("EMPRESA").SetValue(DataSet.FieldByName("CODIGO_EMPRESA").Value());
    conta->Open();
    if (conta->IsEmpty()) {
        Erro("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
             "configurá-la no cadastro de Plano de Contas! ");
        throw core::Abort();
    }
}

void TF_Recebimento_Titulo_Conversao::SomaTitulos() {
    lbTotalTitulo->SetCaption(tx::FormatFloat(",0.00", Soma(*Q_Titulo_Destino, "VALOR")));
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(ui::Component*) {
    F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
    SomaTitulos();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(ui::Component*) {
    if (Q_Titulo_Destino->IsEmpty()) return;
    F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
    SomaTitulos();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(ui::Component*) {
    if (Q_Titulo_Destino->IsEmpty()) return;
    F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
    SomaTitulos();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(ui::Component*) {
    db::Query& o = Origens();
    if (o.IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       &ModuleApplication()) != ui::mrYes)
        return;
    db::Database& base = o.GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        o.Delete();
        o.ApplyUpdates();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    o.CommitUpdates();
    ReabreTotal();
}

void TF_Recebimento_Titulo_Conversao::Exclui1Click(ui::Component*) {
    if (b_exclui_origem->Enabled()) ui::Dispatch::Click(*b_exclui_origem);
}
void TF_Recebimento_Titulo_Conversao::Adiciona1Click(ui::Component*) {
    if (b_adiciona->Enabled()) ui::Dispatch::Click(*b_adiciona);
}
void TF_Recebimento_Titulo_Conversao::Modifica1Click(ui::Component*) {
    if (b_modifica->Enabled()) ui::Dispatch::Click(*b_modifica);
}
void TF_Recebimento_Titulo_Conversao::Exclui2Click(ui::Component*) {
    if (b_exclui->Enabled()) ui::Dispatch::Click(*b_exclui);
}
void TF_Recebimento_Titulo_Conversao::DBGrid2DblClick(ui::Component*) { ui::Dispatch::Click(*b_modifica); }

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(ui::Component*) {
    if (Q_Titulo_Destino->IsEmpty()) return;
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Q_Titulo_Destino->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    ImprimeNotasPromissorias();
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(ui::Component* Sender) {
    if (Q_Titulo_Destino->IsEmpty() && Origens().IsEmpty()) {
        Erro("Dados inválidos ! Processo Cancelado.");
        return;
    }
    ReabreTotal();
    const double novos = Soma(*Q_Titulo_Destino, "VALOR");
    if (tx::FormatFloat(",##0.00", novos) != tx::FormatFloat(",##0.00", Q_Total->FieldByName("VALOR").AsFloat())) {
        ui::MessageDlg("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado.",
                       ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    GravaConversao();
    ui::Dispatch::Click(*Liquidacao().b_executa);
    TFilter::B_OKClick(Sender);
}

// The conversion with its origin and new-title items and the origins settled by it, in one
// transaction that a failure rolls back, so a retry starts from nothing.
void TF_Recebimento_Titulo_Conversao::GravaConversao() {
    db::Query& o = Origens();
    db::Database& base = o.GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        const double conversao = ProximaSequencia("orvex_fin.sq_conversao_titulo_receber");
        auto cabeca = Consulta(
            "INSERT INTO ORVEX_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE, CODIGO_EMPRESA,"
            " CODIGO_TIPO_BAIXA, USUARIO) VALUES (:CONVERSAO, TRUNC(:DATA), :CLIENTE, :EMPRESA, :TIPO, USER)");
        cabeca->ParamByName("CONVERSAO").SetAsFloat(conversao);
        cabeca->ParamByName("DATA").SetValue(o.FieldByName("DATA").Value());
        cabeca->ParamByName("CLIENTE").SetValue(o.FieldByName("CODIGO_CLIENTE").Value());
        cabeca->ParamByName("EMPRESA").SetValue(o.FieldByName("CODIGO_EMPRESA").Value());
        cabeca->ParamByName("TIPO").SetValue(o.FieldByName("CODIGO_TIPO_BAIXA").Value());
        cabeca->ExecSQL();
        auto item = Consulta(
            "INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,"
            " SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (ORVEX_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL,"
            " :CONVERSAO, :ORIGEM, :DESTINO, :VALOR)");
        item->ParamByName("CONVERSAO").SetAsFloat(conversao);
        const auto insere = [&item](const core::Variant& origem, const core::Variant& destino, const core::Variant& valor) {
            item->ParamByName("ORIGEM").SetValue(origem);
            item->ParamByName("DESTINO").SetValue(destino);
            item->ParamByName("VALOR").SetValue(valor);
            item->ExecSQL();
        };
        o.CommitUpdates();
        for (o.First(); !o.Eof(); o.Next())
            insere(o.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value(), {}, o.FieldByName("VALOR_BRUTO").Value());
        db::Query& d = *Q_Titulo_Destino;
        d.CommitUpdates();
        for (d.First(); !d.Eof(); d.Next())
            insere({}, d.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value(), d.FieldByName("VALOR").Value());
        auto liquida = Consulta("BEGIN ORVEX_FIN.PKG_TITULO_RECEBER.LIQUIDA_CONVERSAO(:CONVERSAO); END;");
        liquida->ParamByName("CONVERSAO").SetAsFloat(conversao);
        liquida->ExecSQL();
        auto feitas = Consulta("DELETE FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 1 AND SEQUENCIAL_CHEQUE_PRE = 1");
        feitas->ExecSQL();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(ui::Component* Sender) {
    db::Database& base = Origens().GetDatabase();
    if (base.InTransaction()) base.Rollback();
    db::Query& o = Origens();
    while (!o.IsEmpty()) o.Delete();
    o.ApplyUpdates();
    o.CommitUpdates();
    db::Query& d = *Q_Titulo_Destino;
    try {
        while (!d.IsEmpty()) d.Delete();
        d.ApplyUpdates();
        d.CommitUpdates();
    } catch (...) {
        d.CancelUpdates();
        throw;
    }
    TFilter::B_CancelaClick(Sender);
}

// ---- the settlement window's conversion

void TF_Recebimento_Titulo::LiquidaConversao() {
    auto* janela = ui::Create<TF_Recebimento_Titulo_Conversao>(&ModuleApplication());
    try {
        janela->Q_Titulo_Destino->Close();
        janela->Q_Titulo_Destino->Open();
        janela->ShowModal();
    } catch (...) {
        janela->Release();
        throw;
    }
    janela->Release();
}
