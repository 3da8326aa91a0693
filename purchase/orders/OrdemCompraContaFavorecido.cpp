#include "purchase/orders/OrdemCompraContaFavorecido.h"

#include "framework/JanelaBase.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/CamposOrdem.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraContaFavorecido.form.h"
#include "purchase/orders/DetalheOrdem.h"

TF_OrdemCompraContaFavorecido* F_OrdemCompraContaFavorecido = nullptr;

using campos::EmEdicao;

namespace {

// The seller's registered accounts in use and the bank data of his supplier record that no
// registered account repeats, numbered in the outer select.
constexpr const char* kContas =
    "SELECT /*PRG# 3357*/ X.*, ROWNUM Seq FROM ("
    "SELECT C.CODIGO_BANCO \"Banco\", B.NOME \"Descrição\", C.AGENCIA \"Agência\", C.DIGITO_AGENCIA \"Dígito Agência\","
    " C.CONTA \"Conta\", C.DIGITO_CONTA \"Dígito Conta\", C.NOME \"Favorecido\", C.CNPJ_CPF_FAVORECIDO \"CNPJ/CPF\","
    " E.CODIGO_ENTIDADE \"Código Favorecido\", C.TIPO_CONTA \"Tipo Conta\", C.TIPO_PESSOA_FAVORECIDO \"Tipo Pessoa\","
    " C.ID_CONTA_CORRENTE_ENTIDADE \"ID Conta Corrente\""
    " FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C, ORVEX_FIN.BANCO B, ORVEX_VEN.ENTIDADE E"
    " WHERE C.ATIVA = 1 AND C.ID_ENTIDADE = :ID_ENTIDADE AND B.CODIGO_BANCO = C.CODIGO_BANCO"
    " AND E.ID_ENTIDADE = C.ID_ENTIDADE"
    " UNION "
    "SELECT F.CODIGO_BANCO, B.NOME, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA, F.CONTA_CORRENTE_FORNECEDOR,"
    " F.DIGITO_CONTA_CORRENTE, E.NOME, F.CGC, E.CODIGO_ENTIDADE, C.TIPO_CONTA, 'J', C.ID_CONTA_CORRENTE_ENTIDADE"
    " FROM ORVEX_MAT.FORNECEDOR F, ORVEX_FIN.BANCO B, ORVEX_VEN.ENTIDADE E, ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C"
    " WHERE F.ID_ENTIDADE = :ID_ENTIDADE AND B.CODIGO_BANCO = F.CODIGO_BANCO AND E.ID_ENTIDADE = F.ID_ENTIDADE"
    " AND C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1 AND C.CODIGO_BANCO = F.CODIGO_BANCO"
    " AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE R WHERE R.ID_ENTIDADE = F.ID_ENTIDADE"
    " AND R.CODIGO_BANCO = F.CODIGO_BANCO AND R.AGENCIA = F.CODIGO_AGENCIA"
    " AND NVL(R.DIGITO_AGENCIA, ' ') = NVL(F.DIGITO_AGENCIA, ' ') AND R.CONTA = F.CONTA_CORRENTE_FORNECEDOR"
    " AND NVL(R.DIGITO_CONTA, ' ') = NVL(F.DIGITO_CONTA_CORRENTE, ' '))"
    ") X";

}  // namespace

std::unique_ptr<db::Query> ContasDoFavorecido(const core::Variant& idEntidade, const core::Variant& seq) {
    if (seq.IsNull()) return AbreConsulta(kContas, {{"ID_ENTIDADE", idEntidade}});
    return AbreConsulta(std::string("SELECT * FROM (") + kContas + ") WHERE Seq = :Seq",
                        {{"ID_ENTIDADE", idEntidade}, {"Seq", seq}});
}

const ui::HandlerTable& TF_OrdemCompraContaFavorecido::Handlers() {
    return forms::OrdemCompraContaFavorecidoHandlers<TF_OrdemCompraContaFavorecido>(nullptr);
}

TF_OrdemCompraContaFavorecido::TF_OrdemCompraContaFavorecido(ui::Component* owner) : ui::Form(owner) {
    forms::LoadOrdemCompraContaFavorecido(*this, &Handlers());
    // The edits write the account row of the detail window that opened this one.
    DetalheOrdem* detalhe = DetalheOrdemAberto();
    db::DataSource* contas = detalhe ? &detalhe->FonteContasDoFavorecido() : nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(Components(i))) e->SetDataSource(contas);
        else if (auto* t = dynamic_cast<ui::DBText*>(Components(i))) t->SetDataSource(contas);
        else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(Components(i))) r->SetDataSource(contas);
    }
    FirstTabField = DBEdit3;
}

db::Query& TF_OrdemCompraContaFavorecido::Contas() { return DetalheOrdemAberto()->ContasDoFavorecido(); }

void TF_OrdemCompraContaFavorecido::FormShow(ui::Component*) {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    OrdenaBotoesToolBar(*ToolBar1);
    AtualizaMascaraCnpjCpf();
}

void TF_OrdemCompraContaFavorecido::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

void TF_OrdemCompraContaFavorecido::CancelaPendente() {
    if (DetalheOrdemAberto() && EmEdicao(Contas())) Contas().Cancel();
}

void TF_OrdemCompraContaFavorecido::FormClose(ui::Component*, ui::CloseAction&) { CancelaPendente(); }

void TF_OrdemCompraContaFavorecido::B_SairClick(ui::Component*) {
    CancelaPendente();
    Close();
}

void TF_OrdemCompraContaFavorecido::B_GravaClick(ui::Component*) {
    db::Query& c = Contas();
    db::Query& o = OrdemDaLista();
    bool ativa = false;
    try {
        ativa = DetalheOrdemAberto()->ValidaContaFavorecido(
            o.FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat(), c.FieldByName("CODIGO_BANCO").AsFloat(),
            c.FieldByName("AGENCIA").AsString(), c.FieldByName("CONTA").AsString());
    } catch (...) {
        throw core::Abort();
    }
    if (!ativa) {
        ModuleApplication().MessageBox("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! "
                                       "Não pode ser utilizada, por favor verifique.",
                                       "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        SetFocus();
        throw core::Abort();
    }
    // The seller's register, his supplier record and the order's row stand or fall together.
    NaTransacao(c.GetDatabase(), [&] {
        if (EmEdicao(c)) c.Post();
        c.ApplyUpdates();
    });
    c.CommitUpdates();
    Close();
}

void TF_OrdemCompraContaFavorecido::SpeedButton12Click(ui::Component*) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        " select /*PRG# 3357*/ codigo_banco \"Banco\", nome \"Nome\" from ORVEX_FIN.banco ", 1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    db::Query& c = Contas();
    if (!EmEdicao(c)) c.Edit();
    c.FieldByName("CODIGO_BANCO").SetValue(v);
    DBEdit3Exit(DBEdit3);
}

void TF_OrdemCompraContaFavorecido::DBEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton12->Click();
}

void TF_OrdemCompraContaFavorecido::DBEdit3Exit(ui::Component*) {
    db::Query& c = Contas();
    const db::Field& banco = c.FieldByName("CODIGO_BANCO");
    if (banco.IsNull() || banco.AsFloat() == 0) throw core::Exception("Este Banco não existe!");
    if (!EmEdicao(c)) c.Edit();
    c.FieldByName("DESCRICAO").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value()));
}

void TF_OrdemCompraContaFavorecido::SpeedButton3Click(ui::Component*) {
    struct Fim {
        TF_OrdemCompraContaFavorecido& j;
        ~Fim() { j.AtualizaMascaraCnpjCpf(); }
    } fim{*this};
    const core::Variant entidade =
        OrdemDaLista().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value();
    std::string sql = kContas;
    const size_t p = sql.find(":ID_ENTIDADE");
    // The lookup dialog runs plain SQL: the seller goes in as a number, never as typed text.
    for (size_t i = p; i != std::string::npos; i = sql.find(":ID_ENTIDADE"))
        sql.replace(i, std::string(":ID_ENTIDADE").size(), Numero(entidade));
    const core::Variant seq = F_PesquisaGlobal5->Open(sql, 13, 2, 1, pgWordSearch, "");
    if (seq.IsNull()) return;
    const auto escolhida = ContasDoFavorecido(entidade, seq);
    if (escolhida->IsEmpty()) return;
    db::Query& c = Contas();
    if (!EmEdicao(c)) c.Edit();
    c.FieldByName("FAVORECIDO").SetValue(escolhida->FieldByName("Favorecido").Value());
    c.FieldByName("CNPJ_CPF_FAVORECIDO").SetValue(escolhida->FieldByName("CNPJ/CPF").Value());
    c.FieldByName("CODIGO_BANCO").SetValue(escolhida->FieldByName("Banco").Value());
    DBEdit3Exit(DBEdit3);
    c.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetValue(escolhida->FieldByName("ID Conta Corrente").Value());
    c.FieldByName("AGENCIA").SetValue(escolhida->FieldByName("Agência").Value());
    c.FieldByName("DIGITO_AGENCIA").SetValue(escolhida->FieldByName("Dígito Agência").Value());
    c.FieldByName("CONTA").SetValue(escolhida->FieldByName("Conta").Value());
    c.FieldByName("DIGITO_CONTA").SetValue(escolhida->FieldByName("Dígito Conta").Value());
    c.FieldByName("TIPO_CONTA").SetAsString(escolhida->FieldByName("Tipo Conta").AsString());
    c.FieldByName("CNPJ_CPF_FAVORECIDO").SetEditMask(RetornaMascaraCnpjCpf(escolhida->FieldByName("Tipo Pessoa").AsString()));
    c.FieldByName("TIPO_PESSOA_FAVORECIDO").SetValue(escolhida->FieldByName("Tipo Pessoa").Value());
}

void TF_OrdemCompraContaFavorecido::rdgTipoFavorecidoClick(ui::Component*) { AtualizaMascaraCnpjCpf(); }

std::string TF_OrdemCompraContaFavorecido::RetornaMascaraCnpjCpf(const std::string& tipoPessoa) {
    return PrimeiroValor("SELECT DECODE(:TIPO_ENTIDADE, 'J', MASCARA_CNPJ, MASCARA_CPF) FROM ORVEX.CONFIG_ORVEX",
                         {{"TIPO_ENTIDADE", tipoPessoa}})
        .AsString();
}

void TF_OrdemCompraContaFavorecido::AtualizaMascaraCnpjCpf() {
    if (!DetalheOrdemAberto() || !Contas().Active()) return;
    // The group shows the field, and a click on it is ahead of the field until the group is left.
    const std::string tipo = rdgTipoFavorecido->ItemIndex() >= 0
                                 ? rdgTipoFavorecido->Value()
                                 : Contas().FieldByName("TIPO_PESSOA_FAVORECIDO").AsString();
    Label14->SetCaption(tipo == "F" ? "CPF" : "CNPJ");
    Contas().FieldByName("CNPJ_CPF_FAVORECIDO").SetEditMask(RetornaMascaraCnpjCpf(tipo));
}

void TF_OrdemCompraContaFavorecido::Q_FornecedorAfterPost(db::DataSet&) { Q_Fornecedor->ApplyUpdates(); }
