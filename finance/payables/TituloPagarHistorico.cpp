// The editor's payment history: the title's settlements, what they add up to per currency,
// the gross amount settled outside the modality rows, and the printed history.
#include <cmath>
#include <memory>

#include "finance/payables/ConsultasPagar.h"
#include "finance/payables/RelHistoricoPagamento.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

namespace titulo_pagar_historico {

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

void Formata(db::DataSet& d, std::initializer_list<const char*> campos, const char* formato) {
    for (const char* c : campos)
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat(formato);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::AbreBaixas(const std::string& filtro) {
    if (sql_baixa.empty()) sql_baixa = Q_Baixa->SQL().Text();
    Q_Baixa->Close();
    Q_Baixa->SQL().SetText(sql_baixa);
    if (!filtro.empty()) SubstituiNoSQL(*Q_Baixa, "/*FILTRO*/", filtro);
    Q_Baixa->ParamByName("sequencial").SetValue(Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_Baixa->ParamByName("HOJE").SetValue(core::Variant(core::DateTime(std::floor(DataServidor().Value()))));
    Q_Baixa->Open();
}

void TF_Titulo_Pagar_Detalhe::ReabreHistorico() {
    AbreBaixas("");
    b_imprimir->SetEnabled(!Q_Baixa->IsEmpty());
    const core::Variant chave = Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    Q_ConfigOrvex->Close();
    Q_ConfigOrvex->ParamByName("sequencial").SetValue(chave);
    Q_ConfigOrvex->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName("sequencial").SetValue(chave);
    for (const char* p : {"moeda_internacional1", "moeda_internacional2"})
        Q_Resumo->ParamByName(p).SetValue(Q_ConfigOrvex->IsEmpty() ? core::Variant() : Q_ConfigOrvex->FieldByName(p).Value());
    Q_Resumo->Open();
    LegendasMoedaHistorico();
}

void TF_Titulo_Pagar_Detalhe::LegendasMoedaHistorico() {
    RestauraLegendasMoeda();
    auto linha = [this](int n, bool visivel) {
        const std::string s = std::to_string(n);
        for (const std::string& nome : {"LbEstrangeira" + s, "DBTextLiquidado" + s})
            if (auto* c = dynamic_cast<ui::Control*>(FindComponent(nome))) c->SetVisible(visivel);
    };
    auto simbolo = [](const std::string& cifra) { return " (" + cifra + ") "; };
    db::Query& t = Linha();
    db::Query cfg;
    cfg.SetDatabaseName("Data_Base");
    cfg.SQL().SetText(
        "SELECT (SELECT I.CIFRA FROM ORVEX_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,\n"
        "       (SELECT I.CIFRA FROM ORVEX_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,\n"
        "       C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1\n"
        "  FROM ORVEX.CONFIG_ORVEX C");
    cfg.Open();
    if (cfg.IsEmpty() || Q_ConfigOrvex->IsEmpty()) {
        linha(1, false);
    } else {
        const bool temInternacional1 = !Q_ConfigOrvex->FieldByName("MOEDA_INTERNACIONAL1").IsNull();
        const bool temInternacional2 = !Q_ConfigOrvex->FieldByName("MOEDA_INTERNACIONAL2").IsNull();
        const double contaInternacional = titulo_pagar_historico::Numero(Q_ConfigOrvex->FieldByName("CONTA_MOEDA_INTERNACIONAL").Value());
        lbMoedaNacional->SetCaption(lbMoedaNacional->Caption() + simbolo(cfg.FieldByName("CIFRA_NACIONAL").AsString()));
        const std::string indice = t.FieldByName("CODIGO_INDICE").AsString();
        lbMoedaEstrangeira->SetCaption(t.FindField("CIFRA") ? t.FieldByName("CIFRA").AsString() : "");
        const bool estrangeiro = !indice.empty() && indice != cfg.FieldByName("MOEDA_NACIONAL").AsString();
        AjustaLegendaMoeda(estrangeiro);
        if (estrangeiro) lbMoedaEstrangeira->SetCaption(RetornaCifraMoeda(t.FieldByName("CODIGO_INDICE").Value()));
        if (cfg.FieldByName("MOEDA_ESTRANGEIRA1").IsNull() && contaInternacional == 0 && !temInternacional1) {
            linha(1, false);
            linha(2, false);
        } else if (contaInternacional != 1 && !temInternacional1) {
            LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + simbolo(cfg.FieldByName("CIFRA_ESTRANGEIRA1").AsString()));
            linha(1, true);
            linha(2, false);
        } else {
            const std::string cifra1 =
                temInternacional1 ? RetornaCifraMoeda(Q_ConfigOrvex->FieldByName("MOEDA_INTERNACIONAL1").Value()) : "";
            const std::string cifra2 =
                temInternacional2 ? RetornaCifraMoeda(Q_ConfigOrvex->FieldByName("MOEDA_INTERNACIONAL2").Value()) : "";
            lbMoedaEstrangeira->SetCaption(lbMoedaEstrangeira->Caption() + simbolo(cifra1));
            LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + simbolo(cifra1));
            LbEstrangeira2->SetCaption(LbEstrangeira2->Caption() + simbolo(cifra2));
            linha(1, temInternacional1);
            linha(2, temInternacional2);
        }
    }
    // "Em Aberto" takes the place of the lines hidden before it.
    int esquerda = LbNacional->Left();
    const int passo = LbEstrangeira1->Left() - LbNacional->Left();
    esquerda += passo;
    for (ui::Label* l : {LbEstrangeira1, LbEstrangeira2})
        if (l->Visible()) esquerda += passo;
    const int deslocamento = DBTextEmAberto->Left() - LbEmAberto->Left();
    LbEmAberto->SetLeft(esquerda);
    DBTextEmAberto->SetLeft(esquerda + deslocamento);
}

void TF_Titulo_Pagar_Detalhe::RestauraLegendasMoeda() {
    lbMoedaNacional->SetCaption("Moeda Nacional");
    LbEstrangeira1->SetCaption("Liquidado");
    LbEstrangeira2->SetCaption("Liquidado");
}

void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(db::DataSet& d) {
    titulo_pagar_historico::Formata(d, {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO"},
            "##,###,##0.00");
    titulo_pagar_historico::Formata(d, {"VALOR_LIQUIDADO"}, "##,###,##0.00");
    // "Em Aberto" follows the history, or the title's updated value without one.
    DBTextEmAberto->SetDataSource(d.IsEmpty() ? DS_Titulo : DSQ_Baixa);
    DBTextEmAberto->SetDataField(d.IsEmpty() ? "VALOR_ATUALIZADO" : "VALOR_ABERTO");
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(db::DataSet& d) {
    titulo_pagar_historico::Formata(d, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}, ",0.00");
}

double TF_Titulo_Pagar_Detalhe::ValorBrutoBaixado() {
    AbreBaixas("AND pagamento_titulo.id_titulo_pagar_modalidade is null");
    db::Query& q = *Q_Baixa;
    if (q.IsEmpty()) return 0;
    const int atual = q.RecNo();
    double total = 0;
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            const double bruto = q.FieldByName("VALOR_BRUTO").IsNull() ? 0.0 : q.FieldByName("VALOR_BRUTO").AsFloat();
            total += q.FieldByName("ESTORNO").AsFloat() == 0 ? bruto : -bruto;
        }
        q.SetRecNo(atual);
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
    return total;
}

std::string TF_Titulo_Pagar_Detalhe::RetornaCifraMoeda(const core::Variant& Codigo) {
    const core::Variant cifra = pagar::ValorConsulta(
        "SELECT CIFRA FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA", {{"CODIGO_MOEDA", Codigo}});
    return cifra.IsNull() ? std::string() : cifra.AsString();
}

void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                                    ui::GridDrawState State) {
    ui::CellStyle& s = DBGrid1->Canvas().Style;
    if ((State & ui::gdSelected) && DBGrid1->Focused()) s.Font.FontColor = ui::clWhite;
    else s.Font.FontColor = Q_Baixa->FieldByName("ESTORNO").AsFloat() == 1 ? ui::clRed : ui::clBlack;
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Titulo_Pagar_Detalhe::ImprimeHistoricoClick(ui::Component* Sender) {
    if (b_imprimir->Enabled()) b_imprimirClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(ui::Component*) {
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
        ui::MessageDlg("Não há Dados para Imprimir! ", ui::MsgDlgType::mtInformation, ui::mbOK);
        throw core::Abort();
    }
    TRelHistoricoPagamento relatorio(Q_Baixa, &Linha(), Q_Resumo);
    relatorio.AjustaResumo(LbEstrangeira1->Visible(), LbNacional->Caption(), LbNacional->Visible(),
                           LbEstrangeira1->Caption());
    db::Query& q = *Q_Baixa;
    const int atual = q.RecNo();
    const print::Document paginas = relatorio.Prepare();
    q.SetRecNo(atual);
    if (VisualizaHistoricoPagamento) {
        VisualizaHistoricoPagamento(paginas);
        return;
    }
    auto* viewer = ui::Create<TF_Preview>(this);
    ui::Owned<TF_Preview> dono(viewer);
    viewer->Execute(paginas);
}
