// The read-only tabs of a receivable title: settlements received with their currency totals,
// the bordero that carries it, the conversions it took part in, its credit-bureau notices,
// agent commissions and cancelled settlements.
#include <initializer_list>
#include <utility>

#include "finance/receivables/PaineisMoeda.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/EntryGrid2.h"
#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

namespace {

void Reabre(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::LigaInformacoes() {
    Q_Baixa->AddCalcField("VALOR_RECEBIDO", db::FieldType::Float);
    Q_Baixa->OnCalcFields = [this](db::DataSet& d) { Q_BaixaCalcFields(d); };
    auto* grade = DBGrid1;
    grade->OnTitleClick = [grade](ui::Component*, ui::Column* coluna) { OrdenaGridPorColuna(grade, coluna); };
}

// What the title has received net: bank and cheque receipts, and invoice settlements of the
// kinds that count when exchange gains and losses are not kept apart.
void TF_Titulo_Receber_Novo_Detalhe::Q_BaixaCalcFields(db::DataSet& DataSet) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT (SELECT NVL(SUM(R.VALOR_LIQUIDO), 0) FROM ORVEX_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = :S) "
        "+ (SELECT NVL(SUM(F.VALOR_LIQUIDO), 0) FROM ORVEX_FIN.RECEBIMENTO_FATURA F, ORVEX_FIN.TIPO_BAIXA TB "
        "   WHERE F.SEQUENCIAL_TITULO_RECEBER = :S AND TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA "
        "     AND (:CONTROLA_LUCRO_PERDA <> 0 OR TB.TIPO IN ('D', 'F'))) "
        "+ (SELECT NVL(SUM(C.VALOR_LIQUIDO), 0) FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE C WHERE C.SEQUENCIAL_TITULO_RECEBER = :S) "
        "VALOR FROM DUAL");
    q.ParamByName("S").SetValue(MainTable->FieldByName("CHAVE").Value());
    q.ParamByName("CONTROLA_LUCRO_PERDA").SetAsFloat(RetornaConfig("CONTROLA_LUCRO_PERDA").AsFloat());
    q.Open();
    DataSet.FieldByName("VALOR_RECEBIDO").SetValue(q.FieldByName("VALOR").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::AbreInformacoes() {
    const core::Variant chave = MainTable->FieldByName("CHAVE").Value();
    Reabre(*Q_Baixa, "SEQUENCIAL", chave);
    for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
        Q_Baixa->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    Reabre(*Q_ConfigOrvex, "SEQUENCIAL_TITULO_RECEBER", chave);
    Q_Resumo->Close();
    Q_Resumo->ParamByName("SEQUENCIAL").SetValue(chave);
    for (const char* p : {"MOEDA_INTERNACIONAL1", "MOEDA_INTERNACIONAL2"})
        Q_Resumo->ParamByName(p).SetValue(Q_ConfigOrvex->IsEmpty() ? core::Variant() : Q_ConfigOrvex->FieldByName(p).Value());
    Q_Resumo->Open();
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
        Q_Resumo->FieldByName(c).SetDisplayFormat(",0.00");
    tsLucroPerda->SetTabVisible(RetornaConfig("CONTROLA_LUCRO_PERDA").AsFloat() == 1);
    if (tsLucroPerda->TabVisible()) {
        Q_IndiceLucroPerda->Close();
        Q_IndiceLucroPerda->Open();
    }
    Reabre(*Q_Comissao, "CHAVE", chave);
    for (const char* c : {"VALOR_BASE", "VALOR_COMISSAO"}) Q_Comissao->FieldByName(c).SetDisplayFormat(",0.00");
    RecolheComissaoConversao();
    AjustaPaineisMoeda();
    Reabre(*Q_Bordero, "SEQUENCIAL", MainTable->FieldByName("SEQUENCIAL_BORDERO").Value());
    tsNegociacao->SetTabVisible(!Q_Bordero->IsEmpty());
    Reabre(*Q_HistCancelamentoBaixa, "CHAVE", chave);
    Q_HistCancelamentoBaixa->FieldByName("VALOR").SetDisplayFormat(",0.00");
}

void TF_Titulo_Receber_Novo_Detalhe::Q_BorderoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA",
                          "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.00");
    cxRB_Banco->SetChecked(false);
    cxRB_Factoring->SetChecked(false);
    // A bordero to an affiliated company is neither the bank's nor a factoring's.
    if (!DataSet.IsEmpty() && DataSet.FieldByName("CODIGO_EMPRESA_COLIGADA").IsNull()) {
        if (!DataSet.FieldByName("CODIGO_BANCO").IsNull()) cxRB_Banco->SetChecked(true);
        else if (!DataSet.FieldByName("CODIGO_FACTORING").IsNull()) cxRB_Factoring->SetChecked(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaAbaInformacao() {
    const core::Variant chave = MainTable->FieldByName("CHAVE").Value();
    RecolheComissaoConversao();
    const ui::TabSheet* aba = PageControl1->ActivePage();
    if (aba == tsConversao) {
        Reabre(*Q_Conversao, "P_SEQUENCIAL_TITULO_ORIGEM", chave);
        LimpaClausulaIn(50);
        core::Variant ultima;
        for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next()) {
            ultima = Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO").Value();
            InsereClausulaIn(50, ultima);
        }
        if (!Q_Conversao->IsEmpty()) Q_Conversao->Last();
        Q_Origem->Close();
        Q_Origem->Open();
        Reabre(*Q_Destino, "SEQUENCIAL_CONVERSAO", ultima);
    } else if (aba == tsSerasa) {
        Reabre(*Q_OrigemSerasa, "SEQUENCIAL_TITULO_RECEBER", chave);
        Reabre(*Q_BoletoSerasa, "SEQUENCIAL_TITULO_RECEBER", chave);
        btnVisualizaBoletoSerasa->SetEnabled(!Q_BoletoSerasa->IsEmpty());
    } else if (aba == tsComissao) {
        Reabre(*Q_Comissao_Transferida, "P_SEQUENCIAL_TITULO_ORIGEM", chave);
        if (!Q_Comissao_Transferida->IsEmpty()) {
            Pnl_ComissaoConversao->SetAlign(ui::Align::alClient);
            std::string titulos;
            for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof(); Q_Comissao_Transferida->Next())
                titulos += Q_Comissao_Transferida->FieldByName("NUMERO_TITULO").AsString() + ", chave " +
                           Q_Comissao_Transferida->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + "\r";
            Lbl_TituloConversao->SetCaption(titulos);
        }
    } else if (aba == tsNegociacao) {
        dbckbTitRetornaCartCobranca->SetChecked(MainTable->FieldByName("RETORNADO_CARTEIRA_COBRANC").AsInteger() == 1);
    }
    // A title settled in full has no quotation left to show.
    const bool liquidado = Q_Resumo->Active() && !Q_Resumo->IsEmpty() &&
                           (Q_Resumo->FieldByName("VALOR_LIQUIDO_N").AsFloat() > 0 ||
                            Q_Resumo->FieldByName("VALOR_LIQUIDO_E1").AsFloat() > 0 ||
                            Q_Resumo->FieldByName("VALOR_LIQUIDO_E2").AsFloat() > 0);
    if (EmEdicaoTitulo() && liquidado && MainTable->FieldByName("VALOR_ABERTO").AsFloat() == 0)
        MainTable->FieldByName("COTACAO_HOJE").SetAsFloat(0);
}

void TF_Titulo_Receber_Novo_Detalhe::RecolheComissaoConversao() {
    Pnl_ComissaoConversao->SetAlign(ui::Align::alNone);
    Pnl_ComissaoConversao->SetHeight(0);
}

void TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox3Exit(ui::Component*) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) * "
        "ORVEX_FIN.VALOR_INDICE(:CODIGO_INDICE, T.DATA_VENCIMENTO) VALOR FROM ORVEX_FIN.TITULO_RECEBER T "
        "WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL");
    q.ParamByName("CODIGO_INDICE").SetValue(MainTable->FieldByName("CODIGO_INDICE_LUCRO_PERDA").Value());
    q.ParamByName("SEQUENCIAL").SetValue(MainTable->FieldByName("CHAVE").Value());
    q.Open();
    if (!q.IsEmpty()) MainTable->FieldByName("VALOR_LUCRO_PERDA").SetValue(q.FieldByName("VALOR").Value());
}

// ---- currency panels of the settlement history

namespace {

// A foreign row: its label, the settled value in the national panel and in the foreign one.
void MostraLinha(ui::Form& f, ui::Label* rotulo, const char* valor, const char* dolar, bool mostra) {
    rotulo->SetVisible(mostra);
    f.Find<ui::Control>(valor)->SetVisible(mostra);
    f.Find<ui::Control>(dolar)->SetVisible(mostra);
}

std::string Cifra(const db::Query& q, const char* coluna) { return " (" + q.FieldByName(coluna).AsString() + ") "; }

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::ExibePaineisMoeda(bool mostra) {
    DispoePaineisMoeda(*pMoedaNacional, *pCotacao, *pMoedaEstrangeira, mostra);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaPaineisMoeda() {
    const auto linhas = [this](bool e1, bool e2, int topoRotulo, int topoValores, int altura) {
        MostraLinha(*this, LbEstrangeira1, "DBText_VALOR_LIQUIDO_E1", "DBText_VALOR_LIQUIDO_DOLAR1", e1);
        MostraLinha(*this, LbEstrangeira2, "DBText_VALOR_LIQUIDO_E2", "DBText_VALOR_LIQUIDO_DOLAR2", e2);
        lbEmAberto->SetTop(topoRotulo);
        for (ui::Control* c : {DBText_VALOR_ABERTO, DBText_VALOR_ABERTO_DOLAR}) c->SetTop(topoValores);
        for (ui::Panel* p : {Panel4, pMoedaNacional, pMoedaEstrangeira, pCotacao}) p->SetHeight(altura);
    };
    db::Query& c = *Q_ConfigOrvex;
    if (c.IsEmpty()) return linhas(false, false, 58, 58, 74);
    lbMoedaNacional->SetCaption(lbMoedaNacional->Caption() + Cifra(c, "CIFRA_NACIONAL"));
    lbMoedaEstrangeira->SetCaption(MainTable->FieldByName("CIFRA").AsString());
    const core::Variant indice = MainTable->FieldByName("CODIGO_INDICE").Value();
    ExibePaineisMoeda(indice.AsFloat() != RetornaConfig("MOEDA_NACIONAL").AsFloat());
    const bool i1 = !c.FieldByName("CIFRA_INTERNACIONAL1").IsNull(), i2 = !c.FieldByName("CIFRA_INTERNACIONAL2").IsNull();
    const double contaInternacional = c.FieldByName("CONTA_MOEDA_INTERNACIONAL").AsFloat();
    if (c.FieldByName("CIFRA_ESTRANGEIRA1").IsNull() && contaInternacional == 0 && !i1 && !i2)
        return linhas(false, false, 58, 58, 74);
    if (contaInternacional != 1 && !i1 && !i2) {
        LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + Cifra(c, "CIFRA_ESTRANGEIRA1"));
        LbEstrangeira2->SetCaption(LbEstrangeira2->Caption() + Cifra(c, "CIFRA_ESTRANGEIRA2"));
        return linhas(true, true, 76, 78, 93);
    }
    if (i1) LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + Cifra(c, "CIFRA_INTERNACIONAL1"));
    if (i2) LbEstrangeira2->SetCaption(LbEstrangeira2->Caption() + Cifra(c, "CIFRA_INTERNACIONAL2"));
    const int mostradas = int(i1) + int(i2);
    const int topo = mostradas == 2 ? 87 : mostradas == 1 ? 73 : 60;
    linhas(i1, i2, topo, topo, mostradas == 2 ? 104 : mostradas == 1 ? 87 : 80);
}

void TF_Titulo_Receber_Novo_Detalhe::RestauraPaineisMoeda() {
    LbEstrangeira1->SetCaption("Liquidado");
    LbEstrangeira2->SetCaption("Liquidado");
    lbMoedaNacional->SetCaption("Moeda Nacional");
}

// The rate of the issue date; the value typed as the rate for a billed title; what of the
// total is still open at today's rate, and the foreign-currency receipts at it.
void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoBeforeOpen(db::DataSet&) {
    db::Query& t = *MainTable;
    db::Query& q = *Q_Cotacao;
    q.ParamByName("HOJE").SetValue(t.FieldByName("DATA_EMISSAO").IsNull()
                                       ? core::Variant()
                                       : core::Variant(t.FieldByName("DATA_EMISSAO").AsDateTime().DateOf()));
    q.ParamByName("ORIGEM").SetAsString(AdrockDBRadioGroup1->Value());
    // The billed rate, not the title's value, is what a billed title was converted at.
    q.ParamByName("VALOR").SetValue(t.FieldByName("VALOR_CAMBIO_FATURAMENTO").Value());
    q.ParamByName("CODIGO_INDICE").SetValue(t.FieldByName("CODIGO_INDICE").Value());
    q.ParamByName("COTACAO_HOJE").SetValue(t.FieldByName("COTACAO_HOJE").Value());
    q.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(t.FieldByName("CHAVE").Value());
    const bool resumo = Q_Resumo->Active() && !Q_Resumo->IsEmpty();
    for (const char* p : {"VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"})
        q.ParamByName(p).SetValue(resumo ? Q_Resumo->FieldByName(p).Value() : core::Variant());
    q.ParamByName("VALOR_TOTAL").SetValue(t.FieldByName("VALOR_TOTAL_CONVERTIDO").Value());
}

void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR_LIQUIDADO_CONVERSAO", "VALOR_ABERTO_CONVERSAO", "VALOR_LIQUIDADO",
                          "VALOR_LIQE1_CONVERSAO", "VALOR_LIQE2_CONVERSAO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        DataSet.FieldByName(c).SetDisplayFormat(",0.00");
}
