// The payment lines of the order detail window: each line is written when it is posted,
// apart from the order's own save, behind the share, due date and minimum-days checks.
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/CamposOrdem.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/RegrasFormaPagamento.h"

using campos::EmEdicao;
using campos::Recusa;
using campos::SemTexto;

namespace {

constexpr const char* kSomaAcima = "Soma do Percentual não deve ultrapassar 100%";
constexpr const char* kAntesDoAbate = "A Data do Pagamento não pode ser menor do que a Data do Abate !";

}  // namespace

std::string TF_OrdemCompraDetalhe::ColunaPagamento() const {
    const int i = DBGrid14->SelectedIndex();
    return i >= 0 && i < DBGrid14->ColumnCount() ? DBGrid14->Columns(i)->FieldName() : "";
}

// The grid runs its column exit and enter when its column changes: a change made by these
// handlers must not run them again.
void TF_OrdemCompraDetalhe::SelecionaColunaPagamento(int coluna) {
    const bool antes = selecionandoColuna;
    selecionandoColuna = true;
    try {
        DBGrid14->SetSelectedIndex(coluna);
    } catch (...) {
        selecionandoColuna = antes;
        throw;
    }
    selecionandoColuna = antes;
}

void TF_OrdemCompraDetalhe::ReabreFormaPagamento() {
    Q_Forma_Pagamento->Close();
    Q_Forma_Pagamento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    Q_Forma_Pagamento->Open();
}

void TF_OrdemCompraDetalhe::SpeedButton15Click(ui::Component*) {
    DBGrid14->SetReadOnly(false);
    if (!lista.situacaoPermite(false)) return;
    db::Query& o = Ordem();
    if (o.State() == db::DataSetState::Insert) {
        Grava();
        Altera();
    }
    forma_pagamento = true;
    Q_Forma_Pagamento->Append();
    if (DBGrid14->CanFocus()) DBGrid14->SetFocus();
    SelecionaColunaPagamento(0);
}

void TF_OrdemCompraDetalhe::SpeedButton16Click(ui::Component*) {
    if (!lista.situacaoPermite(false) || Q_Forma_Pagamento->IsEmpty()) return;
    Q_Forma_Pagamento->Delete();
    GravaFormaPagamento();
}

void TF_OrdemCompraDetalhe::DBGrid14Enter(ui::Component*) {
    if (!EmEdicao(*Q_Forma_Pagamento) && !Q_Forma_Pagamento->IsEmpty()) Q_Forma_Pagamento->Edit();
    SelecionaColunaPagamento(0);
}

void TF_OrdemCompraDetalhe::DBGrid14ColEnter(ui::Component*) {
    if (selecionandoColuna) return;
    if (!EmEdicao(*Q_Forma_Pagamento) && !Q_Forma_Pagamento->IsEmpty()) Q_Forma_Pagamento->Edit();
    percentualAnterior = Q_Forma_Pagamento->FieldByName("Percentual").AsFloat();
}

void TF_OrdemCompraDetalhe::DBGrid14KeyPress(ui::Component*, ui::Char& Key) {
    if (Key >= U'a' && Key <= U'z') Key = Key - U'a' + U'A';
}

void TF_OrdemCompraDetalhe::DBGrid14KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3 || !EmEdicao(*Q_Forma_Pagamento)) return;
    db::DataSet& p = *Q_Forma_Pagamento;
    const std::string coluna = ColunaPagamento();
    if (coluna == "Código") {
        const core::Variant v = F_PesquisaGlobal5->Open(
            "SELECT /*PRG# 3362*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO \"Descrição\" FROM ORVEX_MAT.FORMA_PAGAMENTO",
            1, 2, 1, pgSingle, "");
        if (v.IsNull()) return;
        p.FieldByName("Código").SetValue(v);
    } else if (coluna == "ESPECIE_TITULO") {
        const core::Variant v = F_PesquisaGlobal5->Open(
            " SELECT /*PRG# 3362*/ SEQUENCIAL_ESPECIE_TITULO \"Código\", CODIGO_ESPECIE \"Sigla\", DESCRICAO "
            "\"Descrição\" FROM ORVEX_FIN.ESPECIE_TITULO",
            1, 3, 1, pgSingle, "");
        if (v.IsNull()) return;
        p.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(v);
        p.FieldByName("ESPECIE_TITULO")
            .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE", "SEQUENCIAL_ESPECIE_TITULO", "", v));
    } else {
        return;
    }
    DBGrid14ColExit(DBGrid14);
}

void TF_OrdemCompraDetalhe::DBGrid14ColExit(ui::Component*) {
    if (!forma_pagamento || selecionandoColuna) return;
    db::DataSet& p = *Q_Forma_Pagamento;
    const std::string coluna = ColunaPagamento();
    if (coluna == "Percentual" && EmEdicao(p)) {
        p.Post();
        SelecionaColunaPagamento(0);
    }
    if (coluna == "ESPECIE_TITULO" && EmEdicao(p)) EspecieDaLinha(p);
    if (coluna == "Código" && EmEdicao(p)) FormaDaLinha(p);
    if (coluna == "Data" && EmEdicao(p) && !p.FieldByName("Data").IsNull() &&
        Ordem().FieldByName("Data Abate").AsDateTime() > p.FieldByName("Data").AsDateTime())
        Recusa(kAntesDoAbate);
    forma_pagamento = true;
}

void TF_OrdemCompraDetalhe::EspecieDaLinha(db::DataSet& p) {
    const std::string sigla = core::text::Trim(p.FieldByName("ESPECIE_TITULO").AsString());
    core::Variant especie(0.0);
    if (!sigla.empty()) {
        const core::Variant achada = PrimeiroValor(
            "SELECT SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :C", {{"C", sigla}});
        if (!achada.IsNull()) especie = achada;
    }
    p.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    if (especie.AsFloat() == 0) {
        SelecionaColunaPagamento(3);
        Recusa("Atenção, Espécie é um campo necessário");
    }
    p.FieldByName("ESPECIE_TITULO")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE", "SEQUENCIAL_ESPECIE_TITULO", "", especie));
    SelecionaColunaPagamento(4);
}

void TF_OrdemCompraDetalhe::FormaDaLinha(db::DataSet& p) {
    const auto forma = AbreConsulta("SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO, DATA, DIAS, TIPO FROM "
                                    "ORVEX_MAT.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = :C",
                                    {{"C", p.FieldByName("Código").Value()}});
    const core::Variant diasAntes = p.FieldByName("DIAS").Value();
    const core::Variant dias = forma->FieldByName("DIAS").Value();
    p.FieldByName("Descrição").SetValue(forma->FieldByName("DESCRICAO").Value());
    p.FieldByName("FORMA_PAGAMENTO").SetValue(forma->FieldByName("TIPO").Value());
    p.FieldByName("DIAS").SetValue(dias);
    if (const auto d = pagamento::DescricaoDoTermo(forma->FieldByName("TIPO").AsString()))
        p.FieldByName("DESCRICAO_FORMA_PAGAMENTO").SetAsString(*d);
    if (ui::Column* c = DBGrid14->ColumnByFieldName("Data")) c->SetReadOnly(false);
    SelecionaColunaPagamento(2);
    if (p.FieldByName("Data").IsNull() || dias != diasAntes)
        p.FieldByName("Data").SetAsDateTime(
            pagamento::Vencimento(Ordem().FieldByName("Data Abate").AsDateTime(), dias.AsFloat()));
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforeInsert(db::DataSet& d) {
    if (!d.IsEmpty()) return;
    Q_Forma_Pagamento->Close();
    Q_Forma_Pagamento->Open();
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_FORMA_PAGAMENTO_ORDEM_COMPRA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_FORMA_PAGAMENTO_ORDEM_COMPRA"));
    d.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforePost(db::DataSet& d) {
    if (Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty()) {
        const core::Variant lote = Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value();
        if (!PrimeiroValor("SELECT A.ENCERRADO FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE L "
                           "WHERE L.ID_ACERTO = A.ID_ACERTO AND L.ID_LOTE_ABATE = :L AND A.ENCERRADO = 1 "
                           "AND A.CANCELADO = 0",
                           {{"L", lote}})
                 .IsNull()) {
            ui::MessageDlg("Operação não Permitida!\r\nOrdem de Compra Faturada!", ui::MsgDlgType::mtWarning, ui::mbOK,
                           &ModuleApplication());
            d.Cancel();
            throw core::Abort();
        }
    }
    // A line left with neither form nor share is dropped after the post, without a word.
    if (SemTexto(d.FieldByName("Código")) && d.FieldByName("Percentual").IsNull()) return;
    ConfereFaixaPercentual(d);
    if (const auto termo = pagamento::TermoDaDescricao(d.FieldByName("DESCRICAO_FORMA_PAGAMENTO").AsString()))
        d.FieldByName("FORMA_PAGAMENTO").SetAsString(*termo);
    forma_pagamento = !(ColunaPagamento() == "Percentual" && EmEdicao(d));
    if (!d.FieldByName("Data").IsNull() &&
        d.FieldByName("Data").AsDateTime() < Ordem().FieldByName("Data Abate").AsDateTime())
        Recusa(kAntesDoAbate);
    if (SemTexto(d.FieldByName("ESPECIE_TITULO"))) Recusa("Informe a espécie corretamente !");
    if (DBGrid14->CanFocus()) DBGrid14->SetFocus();
    SelecionaColunaPagamento(0);
    ConfereDiasMinimos(d);
}

void TF_OrdemCompraDetalhe::ConfereFaixaPercentual(db::DataSet& d) {
    if (SemTexto(d.FieldByName("Código"))) return;
    const db::Field& percentual = d.FieldByName("Percentual");
    if (percentual.IsNull() || percentual.AsFloat() <= 0) Recusa("Atenção, Percentual é um campo necessário");
    if (percentual.AsFloat() > 100) Recusa(kSomaAcima);
    const double gravado =
        PrimeiroValor("SELECT SUM(PORCENTAGEM) TOTAL FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA "
                      "WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
                      {{"ID_ORDEM_COMPRA_GADO", Ordem().FieldByName("Número Ordem Compra").Value()}})
            .AsFloat();
    if (pagamento::UltrapassaCem(gravado, percentual.AsFloat(), d.State() == db::DataSetState::Insert,
                                 percentualAnterior))
        Recusa(kSomaAcima);
}

void TF_OrdemCompraDetalhe::ConfereDiasMinimos(db::DataSet& d) {
    db::Query& o = Ordem();
    core::Variant empenho;
    if (o.FieldByName("COMPRA_TRANSFERENCIA").AsInteger() == 1)
        empenho = PrimeiroValor("SELECT EMPENHO_TRANSFERENCIA FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                {{"E", o.FieldByName("Empresa").Value()}});
    else
        empenho = RetornaConfig(d.FieldByName("FORMA_PAGAMENTO").AsString() == "VI" ? "EMPENHO_A_VISTA"
                                                                                     : "EMPENHO_A_PRAZO");
    if (empenho.IsNull()) return;
    const auto dias = AbreConsulta(
        "SELECT (SELECT DIAS_MINIMO_VENCIMENTO FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa) "
        "dias_padrao, (SELECT E.DIAS_MINIMO_VENCIMENTO FROM ORVEX_FIN.PARAMETROS_EMPENHO E, ORVEX_FIN.PARAMETROS P "
        "WHERE P.CODIGO_EMPRESA = :codigo_empresa AND E.ID_PARAMETRO (+) = P.ID_PARAMETRO "
        "AND E.CODIGO_EMPENHO = :codigo_empenho) dias_conta, TRUNC(SYSDATE) hoje FROM DUAL",
        {{"codigo_empresa", o.FieldByName("Empresa").Value()}, {"codigo_empenho", empenho}});
    const std::string recusa =
        pagamento::RecusaDiasMinimos(dias->FieldByName("DIAS_PADRAO").Value(), dias->FieldByName("DIAS_CONTA").Value(),
                                     d.FieldByName("DIAS").AsFloat(), Numero(empenho));
    if (recusa.empty()) return;
    ModuleApplication().MessageBox(recusa, Caption(), ui::MB_OK | ui::MB_ICONERROR);
    throw core::Abort();
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterPost(db::DataSet& d) {
    if (SemTexto(d.FieldByName("Código")) && d.FieldByName("Percentual").IsNull())
        Q_Forma_Pagamento->CancelUpdates();
    else
        GravaFormaPagamento();
    ReabreFormaPagamento();
}

void TF_OrdemCompraDetalhe::GravaFormaPagamento() {
    NaTransacao(Q_Forma_Pagamento->GetDatabase(), [this] { Q_Forma_Pagamento->ApplyUpdates(); });
    Q_Forma_Pagamento->CommitUpdates();
}
