#include "purchase/billing/ItemFaturamentoDetalheSituacao.h"

#include <exception>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/AcertosReais.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/DetalheAcertoFormaPagamentoSituacao.h"
#include "purchase/billing/ItemFaturamentoDetalheSituacao.form.h"

TF_ItemFaturamentoDetalheSituacao* F_ItemFaturamentoDetalheSituacao = nullptr;

EditorDoAcertoReal* EditorAcertoRealAberto() { return F_ItemFaturamentoDetalheSituacao; }

namespace item_faturamento_detalhe_situacao {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
AcertosReais& Lista() { return *AcertosReaisAbertos(); }
db::Query& Linha() { return AcertosReaisAbertos()->QueryOutroAcerto(); }
std::string Dinheiro(double v) { return core::text::FormatFloat("##,###,##0.00", v); }
std::string Numero(double v) { return core::text::FormatFloat("0", v); }

}  // namespace

const ui::HandlerTable& TF_ItemFaturamentoDetalheSituacao::Handlers() {
    return forms::ItemFaturamentoDetalheSituacaoHandlers<TF_ItemFaturamentoDetalheSituacao>(&TF_DetailGrid5::Handlers());
}

TF_ItemFaturamentoDetalheSituacao::TF_ItemFaturamentoDetalheSituacao(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadItemFaturamentoDetalheSituacao(*this, &Handlers());
}

TF_ItemFaturamentoDetalheSituacao::~TF_ItemFaturamentoDetalheSituacao() {
    if (F_ItemFaturamentoDetalheSituacao == this) F_ItemFaturamentoDetalheSituacao = nullptr;
}

double TF_ItemFaturamentoDetalheSituacao::IdAcerto() const { return item_faturamento_detalhe_situacao::Linha().FieldByName("ID_ACERTO").AsFloat(); }
bool TF_ItemFaturamentoDetalheSituacao::Encerrado() const { return item_faturamento_detalhe_situacao::N(item_faturamento_detalhe_situacao::Linha().FieldByName("ENCERRADO").Value()) == 1; }

void TF_ItemFaturamentoDetalheSituacao::AtivaQuery() {
    Q_LotesAbatidos->Close();
    Q_LotesAbatidos->ParamByName("ID_ACERTO").SetValue(item_faturamento_detalhe_situacao::V(IdAcerto()));
    Q_LotesAbatidos->Open();
    Q_LotesAbatidos->FieldByName("QUANTIDADE").SetDisplayFormat("##,###");
}

void TF_ItemFaturamentoDetalheSituacao::AtivaPagamentos() {
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName("ID_ACERTO").SetValue(item_faturamento_detalhe_situacao::V(IdAcerto()));
    Q_FormaPagamento->Open();
    for (const char* c : {"PERCENTAGEM", "VALOR", "VALOR_BRUTO", "VALOR_ADIANTAMENTO", "VALOR_OCORRENCIA"})
        Q_FormaPagamento->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    Q_AdiantamentosNotaEntrada->Close();
    Q_AdiantamentosNotaEntrada->ParamByName("ID_ACERTO").SetValue(item_faturamento_detalhe_situacao::V(IdAcerto()));
    Q_AdiantamentosNotaEntrada->Open();
    Q_AdiantamentosNotaEntrada->FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
    AjustaColunasPagamento();
}

void TF_ItemFaturamentoDetalheSituacao::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    AcertosReais& l = item_faturamento_detalhe_situacao::Lista();
    db::Query& a = item_faturamento_detalhe_situacao::Linha();
    DS_OutroAcerto->SetDataSet(&a);
    const bool novo = l.situacao_outroacerto == "N";
    lotesAoCriar = static_cast<int>(faturamento::Numero(
        "SELECT COUNT(DISTINCT L.ID_LOTE_ABATE) FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.LOTE_ABATE L "
        "WHERE AL.ID_ACERTO = :A AND L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE AND L.SITUACAO_LOTE = 'R'",
        {{"A", item_faturamento_detalhe_situacao::V(IdAcerto())}}));
    totais.Zera();
    if (novo) {
        l.exclusao = 0;
    } else {
        totais.subtotal = item_faturamento_detalhe_situacao::N(a.FieldByName("VALOR_BRUTO").Value());
        totais.totalLiquido = item_faturamento_detalhe_situacao::N(a.FieldByName("VALOR_LIQUIDO").Value());
        l.desconto_pf = item_faturamento_detalhe_situacao::N(a.FieldByName("VALOR_DESPESAS").Value());
    }
    AdrockDBDateTimeEdit1->SetText("");
    if (!a.FieldByName("DATA").IsNull()) AdrockDBDateTimeEdit1->SetDate(a.FieldByName("DATA").AsDateTime());
    AdrockDBDateTimeEdit2->SetText("");
    if (!a.FieldByName("DATA_ICMS").IsNull()) AdrockDBDateTimeEdit2->SetDate(a.FieldByName("DATA_ICMS").AsDateTime());
    DBEdit3->SetText(a.FieldByName("CIDADE_ICMS").AsString());
    DBEdit4->SetText(a.FieldByName("ESPECIE_ICMS").AsString());
    DBEdit5->SetText(a.FieldByName("SERIE_ICMS").AsString());
    DBMemo1->SetText(a.FieldByName("DOCUMENTO_ICMS").AsString());
    AtivaQuery();
    AtivaPagamentos();
    AtivaOcorrencias();
    PageControl1->SetActivePage(TabSheet5);
    MostraCabecalho();
    HabilitaEdicao();
    if (novo && !Encerrado()) {
        // the seller's only farm on the order, and then that farm's only lot
        const auto fazendas = faturamento::Le(
            "SELECT DISTINCT R.ID_PROPRIEDADE_RURAL FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_PEC.PROPRIEDADE_RURAL P, "
            "ORVEX_VEN.ENTIDADE E WHERE R.ID_ORDEM_COMPRA_GADO = :O AND P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL "
            "AND E.ID_ENTIDADE = P.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :C",
            {{"O", item_faturamento_detalhe_situacao::V(l.Ordem())}, {"C", a.FieldByName("CODIGO_ENTIDADE").Value()}});
        if (fazendas.size() == 1) MudaPropriedade(fazendas[0][0]);
    }
}

void TF_ItemFaturamentoDetalheSituacao::MostraCabecalho() {
    db::Query& a = item_faturamento_detalhe_situacao::Linha();
    lblPecuarista->SetCaption(a.FieldByName("PROPRIETARIO").AsString());
    lblPropriedade->SetCaption(a.FieldByName("DESCRICAO").AsString());
    lblValorBruto->SetCaption(item_faturamento_detalhe_situacao::Dinheiro(item_faturamento_detalhe_situacao::N(a.FieldByName("VALOR_BRUTO").Value())));
    lblAdiantamento->SetCaption(item_faturamento_detalhe_situacao::Dinheiro(item_faturamento_detalhe_situacao::N(a.FieldByName("VALOR_ADIANTAMENTO").Value())));
    lblDespesas->SetCaption(item_faturamento_detalhe_situacao::Dinheiro(item_faturamento_detalhe_situacao::N(a.FieldByName("VALOR_DESPESAS").Value())));
    lblValorLiquido->SetCaption(item_faturamento_detalhe_situacao::Dinheiro(item_faturamento_detalhe_situacao::N(a.FieldByName("VALOR_LIQUIDO").Value())));
}

// A closed settlement keeps its advances; everything else is locked.
void TF_ItemFaturamentoDetalheSituacao::HabilitaEdicao() {
    const bool aberto = !Encerrado();
    const bool temFazenda = !item_faturamento_detalhe_situacao::Linha().FieldByName("ID_PROPRIEDADE_RURAL").IsNull();
    for (ui::SpeedButton* b : {SpeedButton12, SpeedButton9, SpeedButton1, SpeedButton5, SpeedButton2}) b->SetEnabled(aberto);
    SpeedButton4->SetEnabled(aberto && temFazenda);
    SpeedButton6->SetEnabled(aberto && !Q_LotesAbatidos->IsEmpty());
    for (ui::MenuItem* m : {Novo1, Grava1}) m->SetEnabled(aberto);
    B_Grava->SetEnabled(aberto);
}

void TF_ItemFaturamentoDetalheSituacao::GravaLinhaAcerto() {
    AcertosReais& l = item_faturamento_detalhe_situacao::Lista();
    const bool novo = l.situacao_outroacerto == "N";
    const auto texto = [](const std::string& t) {
        return core::text::Trim(t).empty() ? core::Variant() : core::Variant(t);
    };
    faturamento::EmTransacao([&] {
        faturamento::Executa(
            "UPDATE ORVEX_PEC.ACERTO SET DATA = NVL(:D, DATA), DATA_ICMS = :DI, CIDADE_ICMS = :C, ESPECIE_ICMS = :E, "
            "SERIE_ICMS = :S, DOCUMENTO_ICMS = :T WHERE ID_ACERTO = :A",
            {{"D", AdrockDBDateTimeEdit1->IsEmpty() ? core::Variant() : core::Variant(AdrockDBDateTimeEdit1->Date())},
             {"DI", AdrockDBDateTimeEdit2->IsEmpty() ? core::Variant() : core::Variant(AdrockDBDateTimeEdit2->Date())},
             {"C", texto(DBEdit3->Text())},
             {"E", texto(DBEdit4->Text())},
             {"S", texto(DBEdit5->Text())},
             {"T", texto(DBMemo1->Text())},
             {"A", item_faturamento_detalhe_situacao::V(IdAcerto())}});
        faturamento::AposGravarReal(IdAcerto(), l.Empresa(), novo);
    });
    l.situacao_outroacerto = "A";
    l.AtivaQueryAcerto(IdAcerto());
    AtivaPagamentos();
}

void TF_ItemFaturamentoDetalheSituacao::B_GravaClick(ui::Component*) {
    if (Encerrado()) return;
    ExecutaOnExit();
    GravaLinhaAcerto();
    Close();
}

void TF_ItemFaturamentoDetalheSituacao::B_SairClick(ui::Component*) { Close(); }

void TF_ItemFaturamentoDetalheSituacao::FormClose(ui::Component*, ui::CloseAction&) {
    if (Q_OcorrenciaAcerto->State() == db::DataSetState::Edit || Q_OcorrenciaAcerto->State() == db::DataSetState::Insert)
        Q_OcorrenciaAcerto->Post();
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton12Click(ui::Component*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const core::Variant tipo = faturamento::Valor(
        "SELECT ID_TIPO_ENTIDADE FROM ORVEX_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 5 ORDER BY ID_TIPO_ENTIDADE");
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ FROM ORVEX_VEN.ENTIDADE E, "
        "ORVEX_VEN.RELACIONAMENTO_ENTIDADE R WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = " +
            item_faturamento_detalhe_situacao::Numero(item_faturamento_detalhe_situacao::N(tipo)),
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    faturamento::EmTransacao([&] {
        faturamento::Executa("UPDATE ORVEX_PEC.ACERTO SET CODIGO_ENTIDADE = :C WHERE ID_ACERTO = :A",
                             {{"C", v}, {"A", item_faturamento_detalhe_situacao::V(IdAcerto())}});
    });
    item_faturamento_detalhe_situacao::Lista().AtivaQueryAcerto(IdAcerto());
    MostraCabecalho();
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton9Click(ui::Component*) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    const core::Variant entidade = faturamento::Valor("SELECT ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
                                                      {{"C", item_faturamento_detalhe_situacao::Linha().FieldByName("CODIGO_ENTIDADE").Value()}});
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT P.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", P.DESCRICAO \"Descrição\", P.CEP \"Cep\", "
        "P.ENDERECO \"Endereço\", P.TELEFONE \"Telefone\" FROM ORVEX_PEC.PROPRIEDADE_RURAL P WHERE P.ID_ENTIDADE = " +
            item_faturamento_detalhe_situacao::Numero(item_faturamento_detalhe_situacao::N(entidade)),
        1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    MudaPropriedade(v);
}

void TF_ItemFaturamentoDetalheSituacao::MudaPropriedade(const core::Variant& propriedade) {
    faturamento::EmTransacao([&] {
        faturamento::Executa("UPDATE ORVEX_PEC.ACERTO SET ID_PROPRIEDADE_RURAL = :P WHERE ID_ACERTO = :A",
                             {{"P", propriedade}, {"A", item_faturamento_detalhe_situacao::V(IdAcerto())}});
    });
    AcertosReais& l = item_faturamento_detalhe_situacao::Lista();
    l.AtivaQueryAcerto(IdAcerto());
    MostraCabecalho();
    HabilitaEdicao();
    if (l.situacao_outroacerto != "N" || Encerrado()) return;
    const auto lotes = faturamento::LotesElegiveisReal(l.Ordem(), item_faturamento_detalhe_situacao::N(propriedade));
    if (lotes.size() == 1) AdicionaLote(lotes[0]);
}

void TF_ItemFaturamentoDetalheSituacao::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && SpeedButton12->Enabled()) SpeedButton12Click(SpeedButton12);
}

void TF_ItemFaturamentoDetalheSituacao::DBEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && SpeedButton9->Enabled()) SpeedButton9Click(SpeedButton9);
}

bool TF_ItemFaturamentoDetalheSituacao::AdiantamentosLancados() {
    Q_AdiantamentosNotaEntrada->Close();
    Q_AdiantamentosNotaEntrada->Open();
    if (Q_AdiantamentosNotaEntrada->IsEmpty()) return false;
    ModuleApplication().MessageBox("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.",
                                   "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    PageControl1->SetActivePage(TabSheet2);
    return true;
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton4Click(ui::Component*) {
    if (AdiantamentosLancados()) return;
    AcertosReais& l = item_faturamento_detalhe_situacao::Lista();
    double lote = 0;
    if (l.situacao_outroacerto == "N") {
        const auto lotes =
            faturamento::LotesElegiveisReal(l.Ordem(), item_faturamento_detalhe_situacao::N(item_faturamento_detalhe_situacao::Linha().FieldByName("ID_PROPRIEDADE_RURAL").Value()));
        if (lotes.size() == 1) lote = lotes[0];
    }
    if (lote == 0) {
        const double propriedade = item_faturamento_detalhe_situacao::N(item_faturamento_detalhe_situacao::Linha().FieldByName("ID_PROPRIEDADE_RURAL").Value());
        std::string lista;
        for (double id : faturamento::LotesElegiveisReal(l.Ordem(), propriedade))
            lista += (lista.empty() ? "" : ", ") + item_faturamento_detalhe_situacao::Numero(id);
        if (lista.empty()) lista = "NULL";
        const core::Variant v = F_PesquisaGlobal5->Open(
            "SELECT L.ID_LOTE_ABATE \"Lote\", O.DATA_ABATE \"Data Abate\", SUBSTR(ORVEX_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO("
            "O.ID_ORDEM_COMPRA_GADO, O.ID_PROPRIEDADE_RURAL, L.ID_LOTE_ABATE), 1, 200) \"Especie\", (SELECT SUM(I.QUANTIDADE) "
            "FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_PEC.ITEM_RECEBIMENTO_GADO I WHERE R.ID_ORDEM_COMPRA_GADO = "
            "O.ID_ORDEM_COMPRA_GADO AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO) \"Quantidade\" "
            "FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = "
            "L.ID_ORDEM_COMPRA_GADO AND L.ID_LOTE_ABATE IN (" + lista + ")",
            1, 1, 4, pgWordSearch, "");
        if (v.IsNull()) return;
        lote = v.AsFloat();
    }
    AdicionaLote(lote);
}

void TF_ItemFaturamentoDetalheSituacao::AdicionaLote(double lote) {
    AcertosReais& l = item_faturamento_detalhe_situacao::Lista();
    struct FimExclusao {
        AcertosReais& l;
        ~FimExclusao() { l.exclusao = 0; }
    } fim{l};
    if (l.exclusao != 0) {
        lote = Q_LotesAbatidos->IsEmpty() ? 0 : Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
        totais.Zera();
    }
    // a partly settled lot starts the sums over
    if (!Q_LotesAbatidos->IsEmpty() && item_faturamento_detalhe_situacao::N(Q_LotesAbatidos->FieldByName("INTEGRAL").Value()) == 0) totais.Zera();
    l.NumeroLote = lote;
    const double bruto = faturamento::BrutoDoLoteReal(lote, l.Empresa());
    const bool deduz = faturamento::Numero("SELECT NVL(DEDUZ_ACERTO_FINAL, 0) FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO "
                                           "WHERE ID_ORDEM_COMPRA_GADO = :O ORDER BY ID_ADIANTAMENTO_COMPRA_GADO",
                                           {{"O", item_faturamento_detalhe_situacao::V(l.Ordem())}}) != 0;
    totais.Soma({bruto, bruto, l.adiantamento, bruto}, deduz, lotesAoCriar == 0, l.desconto_pf);
    const bool fisica = faturamento::Valor("SELECT TIPO_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
                                           {{"C", item_faturamento_detalhe_situacao::Linha().FieldByName("CODIGO_ENTIDADE").Value()}})
                            .AsString() == "F";
    faturamento::GravacaoLoteReal g;
    g.idAcerto = IdAcerto();
    g.empresa = l.Empresa();
    g.lote = lote;
    g.valorBruto = fisica ? totais.subtotal : totais.totalLiquido;
    g.adiantamento = totais.adiantamento;
    g.liquido = totais.totalLiquido;
    g.despesas = l.desconto_pf;
    g.liga = l.exclusao == 0;
    g.novo = l.situacao_outroacerto == "N";
    faturamento::GravaLoteReal(g);
    l.situacao_outroacerto = "A";
    l.AtivaQueryAcerto(g.idAcerto);
    AtivaQuery();
    AtivaPagamentos();
    MostraCabecalho();
    HabilitaEdicao();
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton6Click(ui::Component*) {
    if (Q_LotesAbatidos->IsEmpty() || AdiantamentosLancados()) return;
    AcertosReais& l = item_faturamento_detalhe_situacao::Lista();
    l.exclusao = 1;
    try {
        faturamento::RetiraLoteReal(IdAcerto(), Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat());
    } catch (...) {
        l.exclusao = 0;
        throw;
    }
    AtivaQuery();
    AdicionaLote(0);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton1Click(ui::Component* Sender) {
    if (Encerrado()) return;
    if (Sender != SpeedButton1 && Q_FormaPagamento->IsEmpty()) return;
    F_DetalheAcertoFormaPagamentoSituacao = ui::Create<TF_DetalheAcertoFormaPagamentoSituacao>(this);
    struct Libera {
        TF_ItemFaturamentoDetalheSituacao* e;
        ~Libera() {
            if (F_DetalheAcertoFormaPagamentoSituacao) F_DetalheAcertoFormaPagamentoSituacao->Free();
            F_DetalheAcertoFormaPagamentoSituacao = nullptr;
            e->AtivaPagamentos();
        }
    } libera{this};
    if (Sender == SpeedButton1) {
        situacao_pagamento = "N";
        F_DetalheAcertoFormaPagamentoSituacao->NovoRegistro(Q_FormaPagamento);
    } else if (Sender == SpeedButton5) {
        situacao_pagamento = "A";
        F_DetalheAcertoFormaPagamentoSituacao->AlteraRegistro(Q_FormaPagamento);
    } else {
        int retorno = 0;
        F_DetalheAcertoFormaPagamentoSituacao->ExcluiRegistro(Q_FormaPagamento, true, retorno);
    }
}

void TF_ItemFaturamentoDetalheSituacao::DBGrid2DblClick(ui::Component*) { SpeedButton1Click(SpeedButton5); }

void TF_ItemFaturamentoDetalheSituacao::SpeedButton8Click(ui::Component*) {
    if (Q_AdiantamentosNotaEntrada->IsEmpty()) return;
    if (ModuleApplication().MessageBox("Confirma a Exclusão dos Adiantamentos deste Acerto?", "Atenção",
                                       ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    AcertosReais& l = item_faturamento_detalhe_situacao::Lista();
    try {
        faturamento::ExcluiAdiantamentosReal(IdAcerto());
    } catch (...) {
        l.desconto_pf = item_faturamento_detalhe_situacao::N(item_faturamento_detalhe_situacao::Linha().FieldByName("VALOR_DESPESAS").Value());
        l.adiantamento = item_faturamento_detalhe_situacao::N(item_faturamento_detalhe_situacao::Linha().FieldByName("VALOR_ADIANTAMENTO").Value());
        AtivaPagamentos();
        throw;
    }
    l.desconto_pf = 0;
    l.adiantamento = 0;
    l.AtivaQueryAcerto(IdAcerto());
    totais.subtotal = item_faturamento_detalhe_situacao::N(item_faturamento_detalhe_situacao::Linha().FieldByName("VALOR_BRUTO").Value());
    totais.totalLiquido = item_faturamento_detalhe_situacao::N(item_faturamento_detalhe_situacao::Linha().FieldByName("VALOR_LIQUIDO").Value());
    AtivaPagamentos();
    MostraCabecalho();
}

void TF_ItemFaturamentoDetalheSituacao::AliquotaFunrural1Click(ui::Component*) {
    ui::MessageDlg("Alíquota Funrural: " + item_faturamento_detalhe_situacao::Linha().FieldByName("ALIQUOTA_FUNRURAL").AsString(),
                   ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

void TF_ItemFaturamentoDetalheSituacao::Q_FormaPagamentoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").SetValue(item_faturamento_detalhe_situacao::V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    DataSet.FieldByName("ID_ACERTO").SetValue(item_faturamento_detalhe_situacao::V(IdAcerto()));
    DataSet.FieldByName("SITUACAO_PAGAMENTO").SetValue(core::Variant(std::string("R")));
}

void TF_ItemFaturamentoDetalheSituacao::Q_FormaPagamentoBeforePost(db::DataSet& DataSet) {
    TF_DetalheAcertoFormaPagamentoSituacao* linha = F_DetalheAcertoFormaPagamentoSituacao;
    if (linha && linha->Q_EspecieTitulo->Active() && !linha->Q_EspecieTitulo->IsEmpty())
        DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
            .SetValue(linha->DBLookupComboBox1->KeyValue().IsNull()
                          ? linha->Q_EspecieTitulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value()
                          : linha->DBLookupComboBox1->KeyValue());
    const core::Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
    if (linha && linha->plano_contas_unificado == 1 && !empenho.IsNull() &&
        !faturamento::ContaEmpenhoValida(empenho, item_faturamento_detalhe_situacao::Lista().Empresa())) {
        ui::MessageDlg(faturamento::kContaInvalida, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
    // the stored lines with this one may not pass the whole net value
    const double id = DataSet.State() == db::DataSetState::Insert ? 0 : item_faturamento_detalhe_situacao::N(DataSet.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").Value());
    if (!faturamento::PercentualCabe(IdAcerto(), id, item_faturamento_detalhe_situacao::N(DataSet.FieldByName("PERCENTAGEM").Value()))) {
        ui::MessageDlg(faturamento::kAcimaDe100, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
}

void TF_ItemFaturamentoDetalheSituacao::Q_FormaPagamentoAfterScroll(db::DataSet&) { AjustaColunasPagamento(); }

void TF_ItemFaturamentoDetalheSituacao::AjustaColunasPagamento() {
    if (!Q_FormaPagamento->Active()) return;
    const bool simples = Q_FormaPagamento->IsEmpty() || (item_faturamento_detalhe_situacao::N(Q_FormaPagamento->FieldByName("VALOR_ADIANTAMENTO").Value()) == 0 &&
                                                         item_faturamento_detalhe_situacao::N(Q_FormaPagamento->FieldByName("VALOR_OCORRENCIA").Value()) == 0);
    static const int larguras[] = {74, 95, 80, 78, 70, 80, 82, 90};
    static const int simplesLarguras[] = {120, 200, 100, 100, 0, 0, 0, 130};
    for (int i = 0; i < DBGrid2->ColumnCount() && i < 8; ++i) {
        const bool some = simples && (i >= 4 && i <= 6);
        DBGrid2->Columns(i)->SetVisible(!some);
        if (!some) DBGrid2->Columns(i)->SetWidth(simples ? simplesLarguras[i] : larguras[i]);
    }
}
