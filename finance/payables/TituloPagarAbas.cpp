// The editor's tabs of what a title is tied to: incoming invoices (or, for an advance, what
// it compensated), the advances that paid it and the conversion it took part in; and the
// currency legend of the payment history.
#include "finance/payables/TituloPagarDetalhe.h"
#include "finance/payables/TituloPagarVencimentosNotas.h"
#include "finance/receivables/PaineisMoeda.h"
#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace {

void Formata(db::DataSet& d, std::initializer_list<const char*> colunas, const char* formato) {
    for (const char* c : colunas) d.FieldByName(c).SetDisplayFormat(formato);
}

void Reabre(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(ui::Component*) {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    const db::Field& nota = Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA");
    if (nota.IsNull() || nota.AsFloat() < 1) return;
    auto* janela = ui::Create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(GetApplication());
    janela->pb_Sequencial_Nota_Entrada = static_cast<int>(nota.AsFloat());
    try {
        janela->ShowModal();
    } catch (...) {
        janela->Free();
        throw;
    }
    janela->Free();
}

void TF_Titulo_Pagar_Detalhe::Vencimentos1Click(ui::Component* Sender) {
    if (SpeedButton6->Enabled()) SpeedButton6Click(Sender);
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterOpen(db::DataSet& d) {
    Formata(d, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, ",0.00");
    B_AnexosNotaEntrada->SetEnabled(!d.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll(db::DataSet& d) { B_AnexosNotaEntrada->SetEnabled(!d.IsEmpty()); }

void TF_Titulo_Pagar_Detalhe::Q_TipoBaixaAfterOpen(db::DataSet& d) { Formata(d, {"VALOR_PAGO"}, ",0.00"); }

void TF_Titulo_Pagar_Detalhe::Q_TotalAfterOpen(db::DataSet& d) {
    Formata(d, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}, "##,###,##0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_TitulosAdiantamentoAfterOpen(db::DataSet& d) {
    Formata(d, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_ConversaoOrigemAfterOpen(db::DataSet& d) { Formata(d, {"VALOR"}, ",0.00;-,0.00"); }

void TF_Titulo_Pagar_Detalhe::Q_ConversaoDestinoAfterOpen(db::DataSet& d) { Formata(d, {"VALOR"}, ",0.00;-,0.00"); }

namespace {

// The edited title's own row stands out in whichever conversion list holds it.
void DesenhaConversao(ui::DBGrid& grade, const core::Variant& chave, ui::GridDrawState estado) {
    ui::CellStyle& s = grade.Canvas().Style;
    db::DataSet* d = grade.DataSet();
    if ((estado & ui::gdSelected) && grade.Focused()) {
        s.Font.FontColor = ui::clWhite;
        s.Font.Bold = false;
        return;
    }
    const bool proprio = d && !chave.IsNull() && !d->FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull() &&
                         d->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat() == chave.AsFloat();
    s.Font.FontColor = proprio ? ui::clNavy : ui::clBlack;
    s.Font.Bold = proprio;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::dbg_OrigemDrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol,
                                                        ui::Column* Column, ui::GridDrawState State) {
    DesenhaConversao(*dbg_Origem, MainTable ? MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value() : core::Variant(),
                     State);
    dbg_Origem->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Titulo_Pagar_Detalhe::dbg_DestinoDrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol,
                                                         ui::Column* Column, ui::GridDrawState State) {
    DesenhaConversao(*dbg_Destino,
                     MainTable ? MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value() : core::Variant(), State);
    dbg_Destino->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Titulo_Pagar_Detalhe::AjustaLegendaMoeda(bool Estrangeira) {
    pLegenda->SetVisible(true);
    DispoePaineisMoeda(*pMoedaNacional, *pCotacao, *pMoedaEstrangeira, Estrangeira);
    if (Estrangeira) pLegenda->SetLeft(0);
}

void TF_Titulo_Pagar_Detalhe::LayoutAbaNotaEntrada() {
    const bool adiantamento = Linha().FieldByName("ORIGEM").AsString() == "A";
    if (adiantamento) Reabre(*Q_Total, "CHAVE", Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    TabSheet6->SetCaption(adiantamento ? "Compensação" : "Nota Entrada");
    p_Total->SetVisible(adiantamento);
    gbTipoBaixa->SetVisible(adiantamento);
    if (adiantamento) {
        gbNotaEntrada->SetAlign(ui::Align::alTop);
        gbNotaEntrada->SetHeight(132);
        gbTipoBaixa->SetAlign(ui::Align::alClient);
    } else {
        gbTipoBaixa->SetAlign(ui::Align::alBottom);
        gbNotaEntrada->SetAlign(ui::Align::alClient);
    }
}

void TF_Titulo_Pagar_Detalhe::ReabreNotaEntrada() {
    const core::Variant chave = Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    Reabre(*Q_NotaEntrada, "SEQUENCIAL_TITULO_PAGAR", chave);
    Reabre(*Q_TipoBaixa, "CHAVE", chave);
}

void TF_Titulo_Pagar_Detalhe::AbreAbasVinculos() {
    const core::Variant chave = Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    db::Query conversao;
    conversao.SetDatabaseName("Data_Base");
    conversao.SQL().SetText(
        "SELECT /*PRG #4044*/ MIN(SEQUENCIAL_CONVERSAO) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR\n"
        " WHERE SEQUENCIAL_TITULO_ORIGEM = :K OR SEQUENCIAL_TITULO_DESTINO = :K");
    conversao.ParamByName("K").SetValue(chave);
    conversao.Open();
    const core::Variant sequencial = conversao.Fields(0).Value();
    Reabre(*Q_ConversaoOrigem, "SEQUENCIAL_CONVERSAO", sequencial);
    Reabre(*Q_ConversaoDestino, "SEQUENCIAL_CONVERSAO", sequencial);
    tbs_Conversao->SetTabVisible(!Q_ConversaoDestino->IsEmpty());
    Reabre(*Q_TitulosAdiantamento, "sequencial_titulo_pagar", chave);
    tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento->IsEmpty());
    ReabreAnexos();
}
