#include "purchase/billing/JanelaCalculoFaturamentoEntrada.h"

#include <utility>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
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
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/AcrescimoPauta.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CalculoDetalheAcertoFormaPagamento.h"
#include "purchase/billing/EditorDoAcerto.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/RCalculoFaturamentoEntrada.h"
#include "purchase/billing/JanelaCalculoFaturamentoEntrada.form.h"

TF_CalculoFaturamentoEntrada* F_CalculoFaturamentoEntrada = nullptr;

namespace janela_calculo_faturamento_entrada {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
std::string Dinheiro(double v) { return core::text::FormatFloat("##,###,##0.00", v); }
db::Query& Acerto() { return AcertosAbertos()->QueryAcerto(); }
double Ordem() { return ListaFaturamentoAberta()->Ordens().FieldByName("Número Ordem Compra").AsFloat(); }
double Empresa() { return ListaFaturamentoAberta()->EmpresaEscolhida().FieldByName("CODIGO_EMPRESA").AsFloat(); }
core::Variant Parametro(const std::string& coluna) {
    return faturamento::Valor("SELECT " + coluna + " FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                              {{"E", V(Empresa())}});
}

void Colunas(db::MemTable& t, const std::vector<const char*>& numeros) {
    db::FieldDefs& d = t.GetFieldDefs();
    d.Clear();
    d.Add("ID_ESPECIE_GADO_NOTA", db::FieldType::Float);
    d.Add("DESCRICAO", db::FieldType::String, 60);
    for (const char* c : numeros) d.Add(c, db::FieldType::Float);
    t.CreateDataSet();
    for (const char* c : numeros) t.FieldByName(c).SetDisplayFormat("##,###,##0.00");
}

}  // namespace

const ui::HandlerTable& TF_CalculoFaturamentoEntrada::Handlers() {
    return forms::JanelaCalculoFaturamentoEntradaHandlers<TF_CalculoFaturamentoEntrada>(&TF_DetailGrid5::Handlers());
}

TF_CalculoFaturamentoEntrada::TF_CalculoFaturamentoEntrada(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadJanelaCalculoFaturamentoEntrada(*this, &Handlers());
    janela_calculo_faturamento_entrada::Colunas(Q_ValoresPauta, {"QUANTIDADE", "VALOR", "ALIQUOTA_ICMS", "VALOR APURADO", "VALOR TOTAL"});
    janela_calculo_faturamento_entrada::Colunas(Q_Calculo, {"QUANTIDADE", "VALOR UNITARIO PAUTA", "ALIQUOTA_ICMS", "VALOR UNITARIO EMBUTIDO",
                        "VALOR TOTAL EMBUTIDO"});
    DS_ValoresPauta->SetDataSet(&Q_ValoresPauta);
    DS_Calculo->SetDataSet(&Q_Calculo);
}

TF_CalculoFaturamentoEntrada::~TF_CalculoFaturamentoEntrada() {
    if (F_CalculoFaturamentoEntrada == this) F_CalculoFaturamentoEntrada = nullptr;
}

double TF_CalculoFaturamentoEntrada::IdAcerto() const { return janela_calculo_faturamento_entrada::Acerto().FieldByName("ID_ACERTO").AsFloat(); }
bool TF_CalculoFaturamentoEntrada::Encerrado() const { return janela_calculo_faturamento_entrada::N(janela_calculo_faturamento_entrada::Acerto().FieldByName("ENCERRADO").Value()) == 1; }

void TF_CalculoFaturamentoEntrada::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    AcertosAbertos()->adiantamento = janela_calculo_faturamento_entrada::N(janela_calculo_faturamento_entrada::Acerto().FieldByName("VALOR_ADIANTAMENTO").Value());
    const std::string funrural = janela_calculo_faturamento_entrada::Parametro("DESCRICAO_FUNRURAL").AsString();
    lblFunruralPauta->SetCaption("Alíquota " + funrural);
    lblFunruralCalculo->SetCaption("Alíquota " + funrural);
    lblValorFunruralTitulo->SetCaption("Valor " + funrural);
    const auto vendedor = faturamento::Le("SELECT ID_ENTIDADE, TIPO_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
                                          {{"C", core::Variant(EditorAcertoAberto()->CodigoPecuarista())}});
    const bool fisica = !vendedor.empty() && !vendedor[0][1].IsNull() && vendedor[0][1].AsString() == "F";
    if (!vendedor.empty()) id_entidade = janela_calculo_faturamento_entrada::N(vendedor[0][0]);
    const bool aberto = !Encerrado();
    // the calculated values wait for an executed calculation
    for (ui::SpeedButton* b : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8})
        b->SetEnabled(aberto);
    SpeedButton2->SetEnabled(false);
    CheckBox1->SetEnabled(aberto);
    ValorCalc = faturamento::AliquotaFunrural(janela_calculo_faturamento_entrada::Empresa(), fisica ? 'F' : 'J');
    regra.aliquota = fisica ? ValorCalc : 0;
    const auto integral = faturamento::Le("SELECT NVL(INTEGRAL, 0) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L",
                                          {{"L", janela_calculo_faturamento_entrada::V(lote)}});
    situacao_atual = !integral.empty() && janela_calculo_faturamento_entrada::N(integral[0][0]) == 1 ? 1 : 0;
    if (situacao_atual == 1) {
        situacao = 1;
    } else {
        const auto t = faturamento::Le("SELECT SUM(QUANTIDADE), SUM(QUANTIDADE_ACERTO), COUNT(*) FROM "
                                       "ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :L",
                                       {{"L", janela_calculo_faturamento_entrada::V(lote)}});
        situacao = !t.empty() && janela_calculo_faturamento_entrada::N(t[0][2]) > 0 && janela_calculo_faturamento_entrada::N(t[0][0]) != janela_calculo_faturamento_entrada::N(t[0][1]) ? 1 : 0;
    }
    AtivaQueryPagamento();
    HabilitaAcrescimo();
    RadioButton2Click(RadioButton2);
}

void TF_CalculoFaturamentoEntrada::HabilitaAcrescimo() {
    const bool temAcrescimo = faturamento::Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACRESCIMO_PAUTA WHERE TRUNC(DATA) = :D",
                                                  {{"D", core::Variant(core::Clock::Today())}}) > 0;
    SpeedButton7->SetEnabled(temAcrescimo && !Encerrado());
}

void TF_CalculoFaturamentoEntrada::RadioButton1Click(ui::Component*) { AtivaQueryValoresPauta(); }

void TF_CalculoFaturamentoEntrada::RadioButton2Click(ui::Component*) {
    LimpaClausulaIn(0);
    for (const auto& l : faturamento::Le("SELECT DISTINCT L.ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO_LOTE AL, "
                                         "ORVEX_PEC.LOTE_ABATE L WHERE AL.ID_ACERTO = :A AND L.ID_LOTE_ABATE = "
                                         "AL.ID_LOTE_ABATE AND L.SITUACAO_LOTE = 'C'",
                                         {{"A", janela_calculo_faturamento_entrada::V(IdAcerto())}}))
        InsereClausulaIn(0, l[0]);
    AtivaQueryValoresPauta();
}

faturamento::ConsultaPauta TF_CalculoFaturamentoEntrada::Consulta(bool porLote, bool acrescimo) const {
    faturamento::ConsultaPauta c;
    c.porLote = porLote;
    c.ordem = janela_calculo_faturamento_entrada::Ordem();
    c.entidade = id_entidade;
    c.uf = faturamento::Valor("SELECT CI.UF FROM ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI "
                              "WHERE PR.ID_PROPRIEDADE_RURAL = :P AND CE.CEP = PR.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE",
                              {{"P", janela_calculo_faturamento_entrada::Acerto().FieldByName("ID_PROPRIEDADE_RURAL").Value()}})
               .AsString();
    c.situacao = situacao;
    c.comAcrescimo = acrescimo;
    c.data = core::Clock::Today();
    return c;
}

void TF_CalculoFaturamentoEntrada::AbreValoresPauta(bool ordem, bool acrescimo) {
    const bool porLote = RadioButton2->Checked();
    const faturamento::ConsultaPauta c = Consulta(porLote && !ordem, acrescimo);
    const auto agrupadas = faturamento::AgrupaPrecos(faturamento::LeGruposPreco(c));
    regra.destaca = janela_calculo_faturamento_entrada::N(janela_calculo_faturamento_entrada::Parametro("DESTACA_FUNRURAL_NOTA")) == 1;
    regra.empresaSP =
        faturamento::Valor("SELECT UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", janela_calculo_faturamento_entrada::V(janela_calculo_faturamento_entrada::Empresa())}}).AsString() ==
        "SP";
    regra.regiaoDE = faturamento::Valor("SELECT CODIGO_REGIAO_UF FROM ORVEX_MAT.ESTADO WHERE UF = :U",
                                        {{"U", core::Variant(c.uf)}})
                         .AsString() == "DE";
    regra.funruralLivre = faturamento::Numero("SELECT NVL(FUNRURAL_LIVRE, 0) FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                                              "WHERE ID_ORDEM_COMPRA_GADO = :O",
                                              {{"O", janela_calculo_faturamento_entrada::V(janela_calculo_faturamento_entrada::Ordem())}}) != 0;
    regra.adiantamento = AcertosAbertos()->adiantamento;
    regra.romaneio = faturamento::ValorRomaneio(porLote, janela_calculo_faturamento_entrada::Ordem(), janela_calculo_faturamento_entrada::N(janela_calculo_faturamento_entrada::Acerto().FieldByName("ADIANTAMENTO_COMPRA").Value())) -
                     AcertosAbertos()->desconto_pf;
    linhasPauta = agrupadas;
    valoresPauta = faturamento::CalculaValoresPauta(agrupadas.linhas, regra);
    MostraValoresPauta();
}

void TF_CalculoFaturamentoEntrada::AtivaQueryValoresPauta() { AbreValoresPauta(false, false); }

void TF_CalculoFaturamentoEntrada::MostraValoresPauta() {
    db::MemTable& t = Q_ValoresPauta;
    t.EmptyDataSet();
    for (const auto& l : valoresPauta.linhas)
        t.AppendRecord({janela_calculo_faturamento_entrada::V(l.especie), core::Variant(l.descricao), janela_calculo_faturamento_entrada::V(l.quantidade), janela_calculo_faturamento_entrada::V(l.valorPauta), janela_calculo_faturamento_entrada::V(l.aliquotaIcms),
                        janela_calculo_faturamento_entrada::V(l.valorUnitario), janela_calculo_faturamento_entrada::V(l.valorTotal)});
    t.First();
    const faturamento::ValoresPauta& v = valoresPauta;
    lblIcmsPauta->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.valorIcms));
    lblAliquotaIcmsPauta->SetCaption(
        (v.linhas.empty() ? std::string() : core::text::FormatFloat("##0.00", v.linhas[0].aliquotaIcms)) + " %");
    lblAliquotaFunruralPauta->SetCaption(core::text::FormatFloat("##,###,##0.0000", regra.aliquota) + " %");
    lblAdiantamentoPauta->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(regra.adiantamento));
    lblTotalLiquidoPauta->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.totalLiquido));
    lblRomaneio->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.totalRomaneio));
}

void TF_CalculoFaturamentoEntrada::MostraCalculo() {
    db::MemTable& t = Q_Calculo;
    t.EmptyDataSet();
    for (const auto& l : valoresCalculados.linhas)
        t.AppendRecord({janela_calculo_faturamento_entrada::V(l.especie), core::Variant(l.descricao), janela_calculo_faturamento_entrada::V(l.quantidade), janela_calculo_faturamento_entrada::V(l.valorPauta), janela_calculo_faturamento_entrada::V(l.aliquotaIcms),
                        janela_calculo_faturamento_entrada::V(l.valorUnitario), janela_calculo_faturamento_entrada::V(l.valorTotal)});
    t.First();
    const faturamento::ValoresCalculados& v = valoresCalculados;
    lblProdutos->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.valorProdutosNF));
    lblIcmsCalculo->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.valorIcms));
    lblAliquotaIcmsCalculo->SetCaption(
        (v.linhas.empty() ? std::string() : core::text::FormatFloat("##0.00", v.linhas[0].aliquotaIcms)) + " %");
    lblSubtotal->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.subtotal));
    lblAliquotaFunruralCalculo->SetCaption(core::text::FormatFloat("##,###,##0.0000", regra.aliquota) + " %");
    lblValorFunrural->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.valorFunrural));
    lblAdiantamentoCalculo->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(regra.adiantamento));
    lblValorLiquido->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.totalLiquido));
    lblNP->SetCaption(janela_calculo_faturamento_entrada::Dinheiro(v.np));
}

void TF_CalculoFaturamentoEntrada::CheckBox1Click(ui::Component*) {
    const bool marcado = CheckBox1->Checked();
    NumEdit1->SetEnabled(marcado);
    SpeedButton1->SetEnabled(marcado);
    if (marcado && NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_CalculoFaturamentoEntrada::SpeedButton1Click(ui::Component*) {
    if (!SpeedButton1->Enabled()) return;
    const double percentual = NumEdit1->Value();
    if (percentual == 0) {
        ui::MessageDlg("Digite o Percentual!", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    valoresCalculados = faturamento::CalculaValoresCalculados(linhasPauta.linhas, regra, percentual,
                                                              valoresPauta.diferenca, linhasPauta.totalCabecas);
    MostraCalculo();
    SpeedButton2->SetEnabled(!Encerrado() && !valoresCalculados.linhas.empty());
}

void TF_CalculoFaturamentoEntrada::AtualizaAcerto() {
    faturamento::FonteAcerto fonte;
    if (pauta == 1) {
        const std::size_t atual = Q_ValoresPauta.IsEmpty() ? 0 : static_cast<std::size_t>(Q_ValoresPauta.RecNo() - 1);
        fonte = faturamento::Fonte(valoresPauta, regra.aliquota, regra.adiantamento, atual);
    } else {
        const std::size_t atual = Q_Calculo.IsEmpty() ? 0 : static_cast<std::size_t>(Q_Calculo.RecNo() - 1);
        fonte = faturamento::Fonte(valoresCalculados, regra.aliquota, regra.adiantamento, atual);
    }
    faturamento::AlvoAcerto alvo;
    alvo.idAcerto = IdAcerto();
    alvo.notaEntrada = AcertosAbertos()->nota_entrada != 0 ? AcertosAbertos()->nota_entrada
                                                               : janela_calculo_faturamento_entrada::N(janela_calculo_faturamento_entrada::Acerto().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    alvo.empresa = janela_calculo_faturamento_entrada::Empresa();
    alvo.lote = lote;
    alvo.valorDespesas = janela_calculo_faturamento_entrada::N(janela_calculo_faturamento_entrada::Acerto().FieldByName("VALOR_DESPESAS").Value());
    alvo.empenhoFunrural = janela_calculo_faturamento_entrada::N(janela_calculo_faturamento_entrada::Parametro("EMPENHO_FUNRURAL"));
    alvo.situacaoAtual = situacao_atual;
    situacao = faturamento::AtualizaAcerto(fonte, alvo, situacao);
}

void TF_CalculoFaturamentoEntrada::SpeedButton4Click(ui::Component*) {
    if (!SpeedButton4->Enabled()) return;
    AbreValoresPauta(true, false);
    pauta = 1;
    AtualizaAcerto();
}

void TF_CalculoFaturamentoEntrada::SpeedButton7Click(ui::Component*) {
    if (!SpeedButton7->Enabled()) return;
    calculo = 0;
    AbreValoresPauta(false, true);
    pauta = 1;
    AtualizaAcerto();
    NovaLinhaPagamento();
}

void TF_CalculoFaturamentoEntrada::SpeedButton2Click(ui::Component*) {
    if (!SpeedButton2->Enabled()) return;
    pauta = 0;
    calculo = 1;
    AtualizaAcerto();
    NovaLinhaPagamento();
}

void TF_CalculoFaturamentoEntrada::EditaLinha(int operacao) {
    F_CalculoDetalheAcertoFormaPagamento = ui::Create<TF_CalculoDetalheAcertoFormaPagamento>(this);
    struct Libera {
        TF_CalculoFaturamentoEntrada* j;
        ~Libera() {
            if (F_CalculoDetalheAcertoFormaPagamento) F_CalculoDetalheAcertoFormaPagamento->Free();
            F_CalculoDetalheAcertoFormaPagamento = nullptr;
            j->AtivaQueryPagamento();
        }
    } libera{this};
    int retorno = 0;
    if (operacao == 0)
        F_CalculoDetalheAcertoFormaPagamento->NovoRegistro(Q_AcertoFormaPagamento);
    else if (operacao == 1)
        F_CalculoDetalheAcertoFormaPagamento->AlteraRegistro(Q_AcertoFormaPagamento);
    else
        F_CalculoDetalheAcertoFormaPagamento->ExcluiRegistro(Q_AcertoFormaPagamento, true, retorno);
}

void TF_CalculoFaturamentoEntrada::NovaLinhaPagamento() { EditaLinha(0); }

void TF_CalculoFaturamentoEntrada::AtivaQueryPagamento() {
    Q_AcertoFormaPagamento->Close();
    Q_AcertoFormaPagamento->ParamByName("ID_ACERTO").SetValue(janela_calculo_faturamento_entrada::V(IdAcerto()));
    Q_AcertoFormaPagamento->Open();
    for (const char* c : {"PERCENTAGEM", "VALOR"}) Q_AcertoFormaPagamento->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    const bool linhas = !Q_AcertoFormaPagamento->IsEmpty();
    for (ui::SpeedButton* b : {SpeedButton5, SpeedButton3}) b->SetEnabled(linhas);
    SpeedButton8->SetEnabled(linhas);
}

void TF_CalculoFaturamentoEntrada::SpeedButton5Click(ui::Component*) {
    if (!Q_AcertoFormaPagamento->IsEmpty()) EditaLinha(1);
}

void TF_CalculoFaturamentoEntrada::SpeedButton3Click(ui::Component*) {
    if (!Q_AcertoFormaPagamento->IsEmpty()) EditaLinha(2);
}

void TF_CalculoFaturamentoEntrada::SpeedButton8Click(ui::Component*) {
    if (!SpeedButton8->Enabled()) return;
    F_RCalculoFaturamentoEntrada = ui::Create<TF_RCalculoFaturamentoEntrada>(this);
    ui::Owned<TF_RCalculoFaturamentoEntrada> janela(F_RCalculoFaturamentoEntrada);
    janela->ShowModal();
}

void TF_CalculoFaturamentoEntrada::SpeedButton6Click(ui::Component*) {
    if (!SpeedButton6->Enabled()) return;
    struct Atualiza {
        TF_CalculoFaturamentoEntrada* j;
        ~Atualiza() {
            if (F_AcrescimoPauta) F_AcrescimoPauta->Free();
            F_AcrescimoPauta = nullptr;
            j->HabilitaAcrescimo();
        }
    } atualiza{this};
    F_AcrescimoPauta = ui::Create<TF_AcrescimoPauta>(this);
    F_AcrescimoPauta->ShowModal();
}

void TF_CalculoFaturamentoEntrada::Q_AcertoFormaPagamentoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").SetValue(janela_calculo_faturamento_entrada::V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    DataSet.FieldByName("ID_ACERTO").SetValue(janela_calculo_faturamento_entrada::V(IdAcerto()));
    DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(faturamento::Valor("SELECT E.SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO E, "
                                     "ORVEX_PEC.PARAMETROS P WHERE E.SEQUENCIAL_ESPECIE_TITULO = "
                                     "P.ESPECIE_NAO_CONTABILIZAR ORDER BY P.CODIGO_EMPRESA"));
    DataSet.FieldByName("VALOR").SetValue(
        janela_calculo_faturamento_entrada::V(calculo == 1 ? valoresCalculados.np : valoresPauta.totalRomaneio - valoresPauta.totalLiquido));
    DataSet.FieldByName("SITUACAO_PAGAMENTO").SetValue(core::Variant(std::string("R")));
}

void TF_CalculoFaturamentoEntrada::Q_AcertoFormaPagamentoBeforePost(db::DataSet& DataSet) {
    TF_CalculoDetalheAcertoFormaPagamento* linha = F_CalculoDetalheAcertoFormaPagamento;
    if (!linha) return;
    if (!linha->DBLookupComboBox1->KeyValue().IsNull())
        DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(linha->DBLookupComboBox1->KeyValue());
    const core::Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
    if (linha->plano_contas_unificado == 1 && !empenho.IsNull() && !faturamento::ContaEmpenhoValida(empenho, janela_calculo_faturamento_entrada::Empresa())) {
        ui::MessageDlg(faturamento::kContaInvalida, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
}

void TF_CalculoFaturamentoEntrada::B_SairClick(ui::Component*) { Close(); }

void TF_CalculoFaturamentoEntrada::FormClose(ui::Component*, ui::CloseAction&) {
    // the settlement list and editor show what was written
    const double id = IdAcerto();
    AcertosAbertos()->AtivaQueryAcerto();
    janela_calculo_faturamento_entrada::Acerto().Locate("ID_ACERTO", janela_calculo_faturamento_entrada::V(id));
}
