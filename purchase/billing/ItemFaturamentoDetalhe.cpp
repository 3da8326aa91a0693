#include "purchase/billing/ItemFaturamentoDetalhe.h"

#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/ChecagensAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/ItemFaturamentoDetalhe.form.h"
#include "purchase/billing/ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/NotaAcerto.h"
#include "purchase/billing/SaidaAcerto.h"

TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe = nullptr;

namespace {

core::Variant V(double d) { return core::Variant(d); }

// Closed lots of the order and farm released for billing while weighings exist: a whole lot
// outside every settlement that is not cancelled, a partial lot already in one.
const char* const kLotesDisponiveis =
    "SELECT DISTINCT L.ID_LOTE_ABATE FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O"
    " WHERE L.ID_ORDEM_COMPRA_GADO = :O AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
    "   AND O.ID_PROPRIEDADE_RURAL = :P AND L.SITUACAO_LOTE = 'C' AND L.DATA_LIBERACAO_FAT IS NOT NULL"
    "   AND EXISTS (SELECT 1 FROM ORVEX_PEC.CARCACA_PESAGEM)"
    "   AND ((NVL(L.INTEGRAL, 1) = 1 AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO A"
    "          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0))"
    "     OR (NVL(L.INTEGRAL, 1) = 0 AND EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO A"
    "          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0)))"
    " ORDER BY L.ID_LOTE_ABATE";

// The sellers of the order's producer invoices that hold the owner relationship.
const char* const kVendedoresDaOrdem =
    "FROM ORVEX_VEN.ENTIDADE E, ORVEX_VEN.RELACIONAMENTO_ENTIDADE R, ORVEX_VEN.TIPO_ENTIDADE T, "
    "ORVEX_PEC.NOTA_FISCAL_PRODUTOR N WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE "
    "AND T.CODIGO_TIPO_ENTIDADE = 5 AND N.ID_ENTIDADE = E.ID_ENTIDADE AND N.ID_ORDEM_COMPRA_GADO = :O";
// The farms of that seller's producer invoices of the order.
const char* const kFazendasDoVendedor =
    "FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_PEC.NOTA_FISCAL_PRODUTOR N, ORVEX_VEN.ENTIDADE E "
    "WHERE N.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL AND N.ID_ORDEM_COMPRA_GADO = :O "
    "AND E.ID_ENTIDADE = N.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :C";

std::string Literal(const std::string& t) { return "'" + core::text::StringReplaceAll(t, "'", "''") + "'"; }

std::string Dinheiro(double v) { return core::text::FormatFloat("##,###,##0.00", v); }

}  // namespace

const ui::HandlerTable& TF_ItemFaturamentoDetalhe::Handlers() {
    using T = TF_ItemFaturamentoDetalhe;
    static const ui::HandlerTable t{&TF_DetailGrid5::Handlers(),
                                    {ui::On("FormShow", &T::FormShow), ui::On("FormClose", &T::FormClose),
                                     ui::On("FormKeyDown", &T::FormKeyDown),
                                     ui::On("FormCloseQuery", &T::FormCloseQuery),
                                     ui::On("SpeedButton4Click", &T::SpeedButton4Click),
                                     ui::On("SpeedButton6Click", &T::SpeedButton6Click),
                                     ui::On("SpeedButton12Click", &T::SpeedButton12Click),
                                     ui::On("SpeedButton9Click", &T::SpeedButton9Click),
                                     ui::On("DBEdit1KeyDown", &T::DBEdit1KeyDown),
                                     ui::On("DBEdit2KeyDown", &T::DBEdit2KeyDown),
                                     ui::On("B_CalcularTFSAClick", &T::B_CalcularTFSAClick),
                                     ui::On("B_SairClick", &T::B_SairClick),
                                     ui::On("B_NovoClick", &T::B_NovoClick),
                                     ui::On("DemonstrativoIcmsEnter", &T::DemonstrativoIcmsEnter),
                                     ui::On("CheckBox2Click", &T::CheckBox2Click),
                                     ui::On("btnFundepecClick", &T::btnFundepecClick),
                                     ui::On("B_GravaClick", &T::B_GravaClick),
                                     ui::On("SpeedButton13Click", &T::SpeedButton13Click),
                                     ui::On("SpeedButton14Click", &T::SpeedButton14Click),
                                     ui::On("DBGrid5Exit", &T::DBGrid5Exit),
                                     ui::On("DBGrid5ColExit", &T::DBGrid5ColExit),
                                     ui::On("DBGrid5KeyDown", &T::DBGrid5KeyDown),
                                     ui::On("Q_DevolucaoAfterInsert", &T::Q_DevolucaoAfterInsert),
                                     ui::On("Q_DevolucaoBeforePost", &T::Q_DevolucaoBeforePost),
                                     ui::On("Q_DevolucaoAfterPost", &T::Q_DevolucaoAfterPost)}};
    return t;
}

TF_ItemFaturamentoDetalhe::TF_ItemFaturamentoDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::ItemFaturamentoDetalhe, &Handlers());
    ui::Member(*this, DBEdit1, "DBEdit1");
    ui::Member(*this, DBEdit2, "DBEdit2");
    const std::pair<ui::Label**, const char*> rotulos[] = {
        {&lblPecuarista, "lblPecuarista"},         {&lblPropriedade, "lblPropriedade"},
        {&lblValorNegociado, "lblValorNegociado"}, {&lblIcmsOrigem, "lblIcmsOrigem"},
        {&lblBonusQualidade, "lblBonusQualidade"}, {&lblBonusFidelidade, "lblBonusFidelidade"},
        {&lblIncentivo, "lblIncentivo"},           {&lblFunrural, "lblFunrural"},
        {&lblFundeinfra, "lblFundeinfra"},         {&lblFundesa, "lblFundesa"},
        {&lblTotalLiquido, "lblTotalLiquido"},     {&lblAdiantamento, "lblAdiantamento"},
        {&lblTotalPagar, "lblTotalPagar"}};
    for (const auto& [m, n] : rotulos) ui::Member(*this, *m, n);
    ui::Member(*this, SpeedButton4, "SpeedButton4");
    ui::Member(*this, SpeedButton6, "SpeedButton6");
    ui::Member(*this, DBGrid1, "DBGrid1");
    ui::Member(*this, DS_Acerto, "DS_Acerto");
    ui::Member(*this, DS_LotesAbatidos, "DS_LotesAbatidos");
    ui::Member(*this, Q_LotesAbatidos, "Q_LotesAbatidos");
    ui::Member(*this, SpeedButton12, "SpeedButton12");
    ui::Member(*this, SpeedButton9, "SpeedButton9");
    ui::Member(*this, B_CalcularTFSA, "B_CalcularTFSA");
    ui::Member(*this, btnFundepec, "btnFundepec");
    ui::Member(*this, PageControl1, "PageControl1");
    ui::Member(*this, PageControl2, "PageControl2");
    ui::TabSheet** abas[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5, &TabSheet6};
    for (int i = 0; i < 6; ++i) ui::Member(*this, *abas[i], "TabSheet" + std::to_string(i + 1));
    ui::Member(*this, Panel5, "Panel5");
    ui::Member(*this, pnlDesabilitaFinanceiro, "pnlDesabilitaFinanceiro");
    const std::pair<db::Query**, const char*> paginas[] = {{&Q_NotaFiscalProdutor, "Q_NotaFiscalProdutor"},
                                                           {&Q_AcertoNotaFiscal, "Q_AcertoNotaFiscal"},
                                                           {&Q_FormaPagamento, "Q_FormaPagamento"},
                                                           {&Q_AdiantamentosNotaEntrada, "Q_AdiantamentosNotaEntrada"},
                                                           {&Q_OcorrenciaAcerto, "Q_OcorrenciaAcerto"},
                                                           {&Q_Devolucao, "Q_Devolucao"},
                                                           {&Q_DevolucaoFinanceiraDefault, "Q_DevolucaoFinanceiraDefault"}};
    for (const auto& [m, n] : paginas) ui::Member(*this, *m, n);
    ui::Member(*this, AdrockDBDateTimeEdit2, "AdrockDBDateTimeEdit2");
    ui::Member(*this, DBMemo1, "DBMemo1");
    ui::Member(*this, GroupBox4, "GroupBox4");
    ui::Member(*this, pnlDevolucaoFinanceira, "pnlDevolucaoFinanceira");
    ui::Member(*this, cmbDevolucaoFinanceiraDefault, "cmbDevolucaoFinanceiraDefault");
    ui::Member(*this, CheckBox2, "CheckBox2");
    ui::Member(*this, SpeedButton13, "SpeedButton13");
    ui::Member(*this, SpeedButton14, "SpeedButton14");
    ui::Member(*this, DBGrid5, "DBGrid5");
    ui::Member(*this, NumEdit1, "NumEdit1");
    ui::Member(*this, NumEdit2, "NumEdit2");
    const std::pair<ui::Edit**, const char*> edicoes[] = {{&DBEdit3, "DBEdit3"}, {&DBEdit4, "DBEdit4"},
                                                          {&DBEdit5, "DBEdit5"}, {&Edit1, "Edit1"},
                                                          {&Edit2, "Edit2"},     {&Edit3, "Edit3"},
                                                          {&Edit4, "Edit4"},     {&Edit5, "Edit5"},
                                                          {&Edit6, "Edit6"}};
    for (const auto& [m, n] : edicoes) ui::Member(*this, *m, n);
    if (F_FaturamentoDetalhe) DS_Acerto->SetDataSet(F_FaturamentoDetalhe->Q_Acerto);
}

std::vector<double> TF_ItemFaturamentoDetalhe::LotesDisponiveis() const {
    const auto c = F_FaturamentoDetalhe->Contexto();
    std::vector<double> lotes;
    for (const auto& l : faturamento::Le(kLotesDisponiveis, {{"O", V(c.ordem)}, {"P", V(c.propriedade)}}))
        lotes.push_back(l[0].AsFloat());
    return lotes;
}

void TF_ItemFaturamentoDetalhe::AtivaQuery() {
    Q_LotesAbatidos->Close();
    Q_LotesAbatidos->ParamByName("ID_ACERTO").SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO").Value());
    Q_LotesAbatidos->Open();
}

void TF_ItemFaturamentoDetalhe::AtualizaTotais() {
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    auto f = [&](const char* c) { return a.FieldByName(c).IsNull() ? 0.0 : a.FieldByName(c).AsFloat(); };
    const double negociado = f("VALOR_BRUTO") + f("VALOR_FUNRURAL") - f("ICMS_ORIGEM") - f("VALOR_INCENTIVO") -
                             f("VALOR_BONUS_FIDELIDADE") - f("VALOR_BONUS_QUALIDADE");
    const double custo = negociado + f("ICMS_ORIGEM") + f("VALOR_BONUS_QUALIDADE") + f("VALOR_BONUS_FIDELIDADE") +
                         f("VALOR_INCENTIVO");
    const double liquido = custo - f("VALOR_FUNDESA") - f("VALOR_FUNDEINFRA") - f("VALOR_FUNRURAL");
    const std::pair<ui::Label*, double> valores[] = {
        {lblValorNegociado, negociado},         {lblIcmsOrigem, f("ICMS_ORIGEM")},
        {lblBonusQualidade, f("VALOR_BONUS_QUALIDADE")}, {lblBonusFidelidade, f("VALOR_BONUS_FIDELIDADE")},
        {lblIncentivo, f("VALOR_INCENTIVO")},   {lblFunrural, f("VALOR_FUNRURAL")},
        {lblFundeinfra, f("VALOR_FUNDEINFRA")}, {lblFundesa, f("VALOR_FUNDESA")},
        {lblTotalLiquido, liquido},             {lblAdiantamento, f("VALOR_ADIANTAMENTO")},
        {lblTotalPagar, f("VALOR_LIQUIDO_TELA")}};
    for (const auto& [rotulo, valor] : valores) rotulo->SetCaption(Dinheiro(valor));
    lblPecuarista->SetCaption(a.FieldByName("PROPRIETARIO").AsString());
    lblPropriedade->SetCaption(a.FieldByName("DESCRICAO").AsString());
}

void TF_ItemFaturamentoDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    db::Query& a = *l.Q_Acerto;
    DS_Acerto->SetDataSet(&a);
    AcertoComLotes = false;
    AbreDevolucaoFinanceira();
    AtivaQuery();
    AbrePaginas();
    const bool tfsa =
        faturamento::Numero("SELECT ORVEX_PEC.PKG_ACERTO.TFSA_UTILIZA(:O) FROM DUAL", {{"O", V(l.Ordem())}}) == 1;
    B_CalcularTFSA->SetVisible(tfsa);
    if (tfsa)
        B_CalcularTFSA->SetCaption(
            faturamento::Numero("SELECT NVL(DESCONTO_TFSA, 0) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                {{"N", a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}}) <= 0
                ? "Calcular &TFSA"
                : "Desfazer &TFSA");
    btnFundepec->SetVisible(false);
    btnFundepec->SetEnabled(false);
    const bool pj = a.FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() == 1;
    TabSheet6->SetTabVisible(!pj);
    Panel5->SetVisible(pj);
    if (F_FaturamentoEntradaAtalhos) {
        F_FaturamentoEntradaAtalhos->SpeedButton2->SetEnabled(true);
        F_FaturamentoEntradaAtalhos->SpeedButton4->SetEnabled(true);
        F_FaturamentoEntradaAtalhos->SpeedButton3->SetEnabled(false);
        F_FaturamentoEntradaAtalhos->SpeedButton5->SetEnabled(false);
    }
    ExibeNotaPessoaJuridica(l.CheckBox1->Checked());
    GroupBox4->SetVisible(false);
    MostraDemonstrativoIcms();
    // a new settlement takes the only seller, farm and lot it can have by itself
    if (l.situacao_acerto == "N") PreencheNovo();
    const bool aberto = a.FieldByName("ENCERRADO").AsFloat() != 1 && a.FieldByName("SITUACAO").AsString() != "C";
    HabilitaEdicao(aberto);
    B_CalcularTFSA->SetEnabled(aberto && !Q_LotesAbatidos->IsEmpty());
    AcertoComLotes = !Q_LotesAbatidos->IsEmpty();
    PageControl1->SetActivePage(TabSheet1);
    const auto gera = faturamento::Le(
        "SELECT NVL(GERA_FINANCEIRO, 0) FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE CODIGO_EMPRESA = :E "
        "AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"E", V(l.Empresa())}, {"C", V(l.Categoria())}});
    GeraFinanceiro = gera.empty() ? 1 : static_cast<int>(gera[0][0].AsFloat());
    pnlDesabilitaFinanceiro->SetVisible(GeraFinanceiro != 1);
    for (ui::TabSheet* t : {TabSheet1, TabSheet2, TabSheet3, TabSheet4}) t->SetEnabled(GeraFinanceiro == 1);
    if (!B_CalcularTFSA->Visible()) btnFundepec->SetTop(B_CalcularTFSA->Top());
    habilitaTxtTotais();
}

void TF_ItemFaturamentoDetalhe::PreencheNovo() {
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    const double id = l.Q_Acerto->FieldByName("ID_ACERTO").AsFloat();
    const auto vendedores = faturamento::Le(std::string("SELECT DISTINCT E.CODIGO_ENTIDADE ") + kVendedoresDaOrdem,
                                            {{"O", V(l.Ordem())}});
    if (vendedores.size() == 1) {
        faturamento::EmTransacao([&] {
            faturamento::Executa("UPDATE ORVEX_PEC.ACERTO SET CODIGO_ENTIDADE = :C WHERE ID_ACERTO = :A",
                                 {{"C", vendedores[0][0]}, {"A", V(id)}});
        });
        l.AtivaQueryAcerto();
    }
    const auto fazendas = faturamento::Le(std::string("SELECT DISTINCT P.ID_PROPRIEDADE_RURAL ") + kFazendasDoVendedor,
                                          {{"O", V(l.Ordem())}, {"C", l.Q_Acerto->FieldByName("CODIGO_ENTIDADE").Value()}});
    if (fazendas.size() == 1) {
        MudaPropriedade(fazendas[0][0].AsFloat());
        if (!l.CheckBox1->Checked())
            faturamento::EmTransacao(
                [&] { faturamento::VinculaNotasProdutor(fazendas[0][0].AsFloat(), 0, id, l.Ordem()); });
        PageControl2->SetActivePage(TabSheet5);
    }
    SaiPropriedade();
}

void TF_ItemFaturamentoDetalhe::MudaPropriedade(double propriedade) {
    faturamento::EmTransacao([&] {
        faturamento::Executa("UPDATE ORVEX_PEC.ACERTO SET ID_PROPRIEDADE_RURAL = :P WHERE ID_ACERTO = :A",
                             {{"P", V(propriedade)}, {"A", F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO").Value()}});
    });
    F_FaturamentoDetalhe->AtivaQueryAcerto();
}

void TF_ItemFaturamentoDetalhe::AbrePaginas() {
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    const core::Variant id = a.FieldByName("ID_ACERTO").Value();
    for (db::Query* q : {Q_NotaFiscalProdutor, Q_AcertoNotaFiscal, Q_OcorrenciaAcerto, Q_Devolucao}) {
        q->Close();
        q->ParamByName("ID_ACERTO").SetValue(id);
        q->Open();
    }
    // the lines and advances of the current invoice row, else of the settlement's own invoice
    const core::Variant nota = Q_AcertoNotaFiscal->IsEmpty()
                                   ? a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()
                                   : Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName("ID_ACERTO").SetValue(id);
    Q_FormaPagamento->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    Q_FormaPagamento->Open();
    Q_AdiantamentosNotaEntrada->Close();
    Q_AdiantamentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    Q_AdiantamentosNotaEntrada->Open();
    const char* dinheiro = "##,###,##0.00";
    for (const char* c : {"PERCENTAGEM", "VALOR", "VALOR_ADIANTAMENTO", "VALOR_OCORRENCIA", "VALOR_BRUTO",
                          "VALOR_ABATIMENTO_DEV", "VALOR_LIQUIDO"})
        Q_FormaPagamento->FieldByName(c).SetDisplayFormat(dinheiro);
    Q_AdiantamentosNotaEntrada->FieldByName("VALOR").SetDisplayFormat(dinheiro);
    Q_OcorrenciaAcerto->FieldByName("VALOR").SetDisplayFormat(dinheiro);
    Q_Devolucao->FieldByName("VALOR_TOTAL").SetDisplayFormat(dinheiro);
    Q_AcertoNotaFiscal->FieldByName("VALOR").SetDisplayFormat(dinheiro);
    for (const char* c : {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_TOTAL", "VALOR_ICMS"})
        Q_NotaFiscalProdutor->FieldByName(c).SetDisplayFormat("#,##0.00");
}

void TF_ItemFaturamentoDetalhe::HabilitaEdicao(bool Value) {
    for (ui::SpeedButton* b : {SpeedButton12, SpeedButton9, SpeedButton4, SpeedButton6}) b->SetEnabled(Value);
    B_CalcularTFSA->SetEnabled(Value);
    B_Grava->SetEnabled(Value);
    if (Value) AjustaBotoesCabecalho();
}

// The seller and farm change only before the settlement has lots or an invoice.
void TF_ItemFaturamentoDetalhe::AjustaBotoesCabecalho() {
    const bool livre = Q_LotesAbatidos->IsEmpty() &&
                       F_FaturamentoDetalhe->Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() <= 0;
    SpeedButton12->SetEnabled(livre);
    SpeedButton9->SetEnabled(livre);
}

void TF_ItemFaturamentoDetalhe::habilitaTxtTotais() {
    const bool ha = !Q_LotesAbatidos->IsEmpty();
    for (ui::Label* l : {lblValorNegociado, lblIcmsOrigem, lblBonusQualidade, lblBonusFidelidade, lblIncentivo,
                         lblFunrural, lblFundeinfra, lblFundesa, lblTotalLiquido, lblAdiantamento, lblTotalPagar})
        l->SetVisible(ha);
}

bool TF_ItemFaturamentoDetalhe::AcertoEncerrado() {
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    const auto r = faturamento::Le("SELECT NVL(ENCERRADO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                   {{"A", a.FieldByName("ID_ACERTO").Value()}});
    if (r.empty() || r[0][0].AsFloat() == a.FieldByName("ENCERRADO").AsFloat()) return false;
    ui::MessageDlg("Atenção! Acerto já foi encerrado. Por favor, verifique!", ui::MsgDlgType::mtWarning, ui::mbOK,
                   &ModuleApplication());
    return true;
}

void TF_ItemFaturamentoDetalhe::SpeedButton12Click(ui::Component*) {
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ " +
            core::text::StringReplaceAll(kVendedoresDaOrdem, ":O", core::text::FormatFloat("0", l.Ordem())),
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    faturamento::EmTransacao([&] {
        faturamento::Executa("UPDATE ORVEX_PEC.ACERTO SET CODIGO_ENTIDADE = :C WHERE ID_ACERTO = :A",
                             {{"C", v}, {"A", l.Q_Acerto->FieldByName("ID_ACERTO").Value()}});
    });
    l.AtivaQueryAcerto();
    AtualizaTotais();
}

void TF_ItemFaturamentoDetalhe::SpeedButton9Click(ui::Component*) {
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    std::string sql = std::string("SELECT DISTINCT P.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", P.DESCRICAO "
                                  "\"Descrição\", P.CEP \"Cep\", P.CNPJ_PROPRIEDADE \"CNPJ\", P.ENDERECO || ', ' "
                                  "|| P.NUMERO \"Endereço\", P.TELEFONE \"Telefone\" ") +
                      kFazendasDoVendedor;
    sql = core::text::StringReplaceAll(sql, ":O", core::text::FormatFloat("0", l.Ordem()));
    sql = core::text::StringReplaceAll(sql, ":C", Literal(l.Q_Acerto->FieldByName("CODIGO_ENTIDADE").AsString()));
    const core::Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    MudaPropriedade(v.AsFloat());
    const double fazendas = static_cast<double>(
        faturamento::Le(std::string("SELECT DISTINCT P.ID_PROPRIEDADE_RURAL ") + kFazendasDoVendedor,
                        {{"O", V(l.Ordem())}, {"C", l.Q_Acerto->FieldByName("CODIGO_ENTIDADE").Value()}})
            .size());
    if (fazendas > 1 && !l.CheckBox1->Checked())
        faturamento::EmTransacao([&] {
            faturamento::VinculaNotasProdutor(v.AsFloat(), 0, l.Q_Acerto->FieldByName("ID_ACERTO").AsFloat(), l.Ordem());
        });
    SaiPropriedade();
}

void TF_ItemFaturamentoDetalhe::SaiPropriedade() {
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    AbrePaginas();
    AtualizaTotais();
    if (l.Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) return;
    SpeedButton4->SetEnabled(true);
    SpeedButton6->SetEnabled(true);
    if (l.situacao_acerto != "N" || l.CheckBox1->Checked()) return;
    if (TabSheet6->TabVisible() && Q_NotaFiscalProdutor->IsEmpty() &&
        faturamento::Numero("SELECT COUNT(*) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :O "
                            "AND ID_PROPRIEDADE_RURAL = :P AND ID_ACERTO IS NULL",
                            {{"O", V(l.Ordem())}, {"P", l.Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL").Value()}}) == 0)
        return;
    const auto lotes = LotesDisponiveis();
    if (lotes.size() == 1 && Q_LotesAbatidos->IsEmpty()) AdicionaLote(lotes.front());
}

void TF_ItemFaturamentoDetalhe::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && SpeedButton12->Enabled()) SpeedButton12Click(SpeedButton12);
}

void TF_ItemFaturamentoDetalhe::DBEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && SpeedButton9->Enabled()) SpeedButton9Click(SpeedButton9);
}

void TF_ItemFaturamentoDetalhe::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState Shift) {
    if (Key != ui::VK_F12 || Shift != ui::ssCtrl) return;
    const bool mostra = !btnFundepec->Visible();
    btnFundepec->SetVisible(mostra);
    btnFundepec->SetEnabled(mostra);
}

void TF_ItemFaturamentoDetalhe::btnFundepecClick(ui::Component*) {
    if (AcertoEncerrado()) return;
    auto c = F_FaturamentoDetalhe->Contexto();
    try {
        faturamento::RecalculaFundepec(c);
    } catch (...) {
        F_FaturamentoDetalhe->AtivaQueryAcerto();
        throw;
    }
    F_FaturamentoDetalhe->AtivaQueryAcerto();
    AtualizaTotais();
}

void TF_ItemFaturamentoDetalhe::B_CalcularTFSAClick(ui::Component*) {
    if (AcertoEncerrado()) return;
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    const bool calcula = B_CalcularTFSA->Caption() == "Calcular &TFSA";
    const char* pergunta = calcula ? "Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? "
                                   : "Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? ";
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) != ui::mrYes)
        return;
    const double nota = Q_AcertoNotaFiscal->IsEmpty()
                            ? l.Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()
                            : Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    faturamento::TfsaDaNota(nota, l.Empresa(), calcula, l.Q_Acerto->FieldByName("ID_ACERTO").AsFloat());
    l.AtivaQueryAcerto();
    AbrePaginas();
    HabilitaEdicao(!calcula);
    B_CalcularTFSA->SetEnabled(true);
    B_CalcularTFSA->SetCaption(calcula ? "Desfazer &TFSA" : "Calcular &TFSA");
}

void TF_ItemFaturamentoDetalhe::AdicionaLote(double lote) {
    auto c = F_FaturamentoDetalhe->Contexto();
    if (const auto recusa = faturamento::RecusaLote(c, false)) {
        if (!recusa->empty()) ui::MessageDlg(*recusa, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    F_FaturamentoDetalhe->gerando_acerto = true;
    faturamento::AdicionaLote(c, lote);
    F_FaturamentoDetalhe->situacao_acerto = c.situacaoAcerto;
    F_FaturamentoDetalhe->AtivaQueryAcerto();
    AtivaQuery();
    AbrePaginas();
    AtualizaTotais();
    habilitaTxtTotais();
}

void TF_ItemFaturamentoDetalhe::SpeedButton4Click(ui::Component*) {
    if (AcertoEncerrado()) return;
    const auto lotes = LotesDisponiveis();
    if (lotes.empty()) return;
    double lote = lotes.front();
    if (lotes.size() > 1 || F_FaturamentoDetalhe->CheckBox1->Checked()) {
        const core::Variant v = F_PesquisaGlobal5->Open(
            "SELECT L.ID_LOTE_ABATE \"Lote\", L.DATA_ABATE \"Data Abate\", (SELECT SUM(C.QUANTIDADE) FROM "
            "ORVEX_PEC.LOTE_ABATE_CURRAL C WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE) \"Quantidade\" FROM "
            "ORVEX_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE IN (" + [&] {
                std::string s;
                for (double l : lotes) s += (s.empty() ? "" : ", ") + core::text::FormatFloat("0", l);
                return s;
            }() + ")",
            1, 1, 4, pgWordSearch, "");
        if (v.IsNull()) return;
        lote = v.AsFloat();
    }
    AdicionaLote(lote);
}

void TF_ItemFaturamentoDetalhe::SpeedButton6Click(ui::Component*) {
    if (Q_LotesAbatidos->IsEmpty() || AcertoEncerrado()) return;
    auto c = F_FaturamentoDetalhe->Contexto();
    if (const auto recusa = faturamento::RecusaLote(c, true)) {
        if (!recusa->empty()) ui::MessageDlg(*recusa, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    faturamento::RetiraLote(c, Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat());
    F_FaturamentoDetalhe->AtivaQueryAcerto();
    AtivaQuery();
    AbrePaginas();
    AtualizaTotais();
    habilitaTxtTotais();
    AjustaBotoesCabecalho();
}

// The checks before the settlement row is kept: emission date and advances against its value.
std::vector<std::string> TF_ItemFaturamentoDetalhe::RecusasGravacao() const {
    const TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    db::Query& a = *l.Q_Acerto;
    auto f = [&](const char* c) { return a.FieldByName(c).IsNull() ? 0.0 : a.FieldByName(c).AsFloat(); };
    const bool pj = f("ACERTO_PESSOA_JURIDICA") == 1;
    const core::DateTime emissao = l.cxDateEdit1->Date();
    const bool hoje = emissao == DataServidor().DateOf();
    int posteriores = 0;
    if (!pj && !hoje)
        posteriores = static_cast<int>(faturamento::Numero(
            "SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E AND ORIGEM = 'F' "
            "AND NVL(SITUACAO, 'F') NOT IN ('C', 'R') AND DATA_EMISSAO > :D",
            {{"E", V(l.Empresa())}, {"D", core::Variant(emissao)}}));
    auto m = faturamento::RecusaDataEmissao(pj, hoje, posteriores, core::text::DateToStr(emissao));
    if (!m.empty()) return m;
    const int semAcerto = static_cast<int>(faturamento::Numero(
        "SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = :O AND L.SITUACAO_LOTE = 'C' "
        "AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)",
        {{"O", V(l.Ordem())}}));
    return faturamento::RecusaAdiantamento(f("VALOR_LIQUIDO"), f("VALOR_ADIANTAMENTO"), f("VALOR_DESPESAS"),
                                           f("VALOR_BRUTO"), semAcerto);
}

void TF_ItemFaturamentoDetalhe::B_GravaClick(ui::Component*) {
    if (PagamentoDivergenteRecusado()) return;
    ExecutaOnExit();
    for (const auto& m : RecusasGravacao()) {
        ui::MessageDlg(m, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    const std::string situacao = l.situacao_acerto;
    const double nota = l.nota_entrada;
    try {
        faturamento::EmTransacao([&] {
            GravaDemonstrativoIcms();
            GeraNota();
        });
    } catch (...) {
        // the save left nothing behind: the list shows the settlement as it was
        l.situacao_acerto = situacao;
        l.nota_entrada = nota;
        l.AtivaQueryAcerto();
        throw;
    }
    l.gerando_acerto = false;
    l.AtivaQueryAcerto();
    Close();
}

// The settlement's first save with lots makes its invoice; a later one after its lots changed
// rewrites it. Invoices the seller issued are not made here.
void TF_ItemFaturamentoDetalhe::GeraNota() {
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    if (l.CheckBox1->Checked() || Q_LotesAbatidos->IsEmpty()) return;
    faturamento::EntradaNota e;
    e.contexto = l.Contexto();
    e.emissao = l.cxDateEdit1->Date();
    e.entrada = l.cxDateEdit2->Date();
    e.pgtoSefaz = l.CodigoPgtoSefaz();
    e.descricaoPgtoSefaz = l.DescricaoPgtoSefaz();
    const double atual = faturamento::Numero(
        "SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", V(e.contexto.idAcerto)}});
    bool gerando = l.gerando_acerto;
    if (atual > 0) {
        l.nota_entrada = gerando ? faturamento::GeraNotaAcerto(e, false) : atual;
    } else {
        if (!l.ValidaCategoriaEntrada() || !l.ValidaCodFormaPgtoSefaz()) return;
        l.nota_entrada = faturamento::GeraNotaAcerto(e, true);
        l.situacao_acerto = "A";
        gerando = true;
    }
    faturamento::GeraFinanceiroNota(e, l.nota_entrada, gerando);
}

void TF_ItemFaturamentoDetalhe::B_SairClick(ui::Component*) {
    if (PagamentoDivergenteRecusado()) return;
    Close();
}

void TF_ItemFaturamentoDetalhe::B_NovoClick(ui::Component* Sender) {
    if (PagamentoDivergenteRecusado()) return;
    TF_DetailGrid5::B_NovoClick(Sender);
}

bool TF_ItemFaturamentoDetalhe::FormaPagamentoDivergente() {
    std::vector<std::string> ordem, linhas;
    for (const auto& l : faturamento::Le("SELECT NVL(F.TIPO, ' ') FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA O, "
                                         "ORVEX_MAT.FORMA_PAGAMENTO F WHERE O.ID_ORDEM_COMPRA_GADO = :O AND "
                                         "F.CODIGO_FORMA_PAGAMENTO = O.CODIGO_FORMA_PAGAMENTO",
                                         {{"O", V(F_FaturamentoDetalhe->Ordem())}}))
        ordem.push_back(l[0].AsString());
    db::Query& q = *Q_FormaPagamento;
    for (q.First(); !q.Eof(); q.Next()) linhas.push_back(q.FieldByName("TIPO").AsString());
    q.First();
    return faturamento::FormaPagamentoDivergente(ordem, linhas);
}

bool TF_ItemFaturamentoDetalhe::PagamentoDivergenteRecusado() {
    if (!Q_FormaPagamento->Active() || Q_FormaPagamento->IsEmpty() || !FormaPagamentoDivergente()) return false;
    ui::MessageDlg("Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.",
                   ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    return true;
}

void TF_ItemFaturamentoDetalhe::DemonstrativoIcmsEnter(ui::Component*) { F_FaturamentoDetalhe->situacao_acerto = "D"; }

void TF_ItemFaturamentoDetalhe::MostraDemonstrativoIcms() {
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    const db::Field& data = a.FieldByName("DATA_ICMS");
    AdrockDBDateTimeEdit2->SetText("");
    if (!data.IsNull()) AdrockDBDateTimeEdit2->SetDate(data.AsDateTime());
    DBEdit3->SetText(a.FieldByName("CIDADE_ICMS").AsString());
    DBEdit4->SetText(a.FieldByName("ESPECIE_ICMS").AsString());
    DBEdit5->SetText(a.FieldByName("SERIE_ICMS").AsString());
    DBMemo1->SetText(a.FieldByName("DOCUMENTO_ICMS").AsString());
}

void TF_ItemFaturamentoDetalhe::GravaDemonstrativoIcms() {
    const auto texto = [](const std::string& t) {
        return core::text::Trim(t).empty() ? core::Variant() : core::Variant(t);
    };
    const std::string dataTexto = core::text::Trim(AdrockDBDateTimeEdit2->Text());
    {
        faturamento::Executa(
            "UPDATE ORVEX_PEC.ACERTO SET DATA_ICMS = :D, CIDADE_ICMS = :C, ESPECIE_ICMS = :E, SERIE_ICMS = :S, "
            "DOCUMENTO_ICMS = :T, DEVOLUCAO_FINANCEIRA = :DF WHERE ID_ACERTO = :A",
            {{"D", dataTexto.empty() ? core::Variant() : core::Variant(AdrockDBDateTimeEdit2->Date())},
             {"C", texto(DBEdit3->Text())},
             {"E", texto(DBEdit4->Text())},
             {"S", texto(DBEdit5->Text())},
             {"T", texto(DBMemo1->Text())},
             {"DF", DevolucaoFinanceira()},
             {"A", F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO").Value()}});
    }
}

void TF_ItemFaturamentoDetalhe::AbreDevolucaoFinanceira() {
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    db::Query& a = *l.Q_Acerto;
    const std::string codigo =
        a.FieldByName("DEVOLUCAO_FINANCEIRA").IsNull() ? "SD" : a.FieldByName("DEVOLUCAO_FINANCEIRA").AsString();
    Q_DevolucaoFinanceiraDefault->Close();
    Q_DevolucaoFinanceiraDefault->ParamByName("CODIGO_EMPRESA").SetAsFloat(l.Empresa());
    Q_DevolucaoFinanceiraDefault->ParamByName("CODIGO").SetAsString(codigo);
    Q_DevolucaoFinanceiraDefault->Open();
    cmbDevolucaoFinanceiraDefault->SetKeyValue(core::Variant(codigo));
    pnlDevolucaoFinanceira->SetVisible(
        a.FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() == 1 ||
        faturamento::Numero("SELECT NVL(SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) FROM ORVEX_PEC.PARAMETROS "
                            "WHERE CODIGO_EMPRESA = :E",
                            {{"E", V(l.Empresa())}}) == 1);
}

// A settlement that takes no returns into its invoice has no financial treatment of them.
core::Variant TF_ItemFaturamentoDetalhe::DevolucaoFinanceira() const {
    if (!pnlDevolucaoFinanceira->Visible()) return core::Variant(std::string("SD"));
    if (!cmbDevolucaoFinanceiraDefault->KeyValue().IsNull()) return cmbDevolucaoFinanceiraDefault->KeyValue();
    db::Query& m = *F_FaturamentoEntrada->Q_ParametrosMateriais;
    return m.IsEmpty() ? core::Variant() : m.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value();
}

void TF_ItemFaturamentoDetalhe::CheckBox2Click(ui::Component*) { HabilitaComplemento(CheckBox2->Checked()); }

void TF_ItemFaturamentoDetalhe::HabilitaComplemento(bool habilita) {
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    const bool livre = habilita && a.FieldByName("SEQUENCIAL_NOTA_COMPLEMENTO").AsFloat() <= 0;
    for (ui::Edit* e : {Edit4, Edit5, Edit6}) {
        e->SetEnabled(livre);
        e->SetColor(livre ? ui::clWindow : ui::clMenu);
        if (!habilita) e->SetText("");
    }
}

void TF_ItemFaturamentoDetalhe::ExibeNotaPessoaJuridica(bool pessoaJuridica) {
    HabilitaComplemento(false);
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    ui::Control* todos[] = {Edit1, Edit2, Edit3, NumEdit1, CheckBox2, NumEdit2};
    if (!pessoaJuridica) {
        for (ui::Control* c : todos) {
            c->SetEnabled(false);
            c->SetColor(ui::clMenu);
        }
        for (ui::Edit* e : {Edit1, Edit2, Edit3}) e->SetText("");
        NumEdit1->SetValue(0);
        NumEdit2->SetValue(0);
        CheckBox2->SetChecked(false);
        return;
    }
    if (a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() > 0) {
        for (ui::Control* c : todos) c->SetColor(ui::clBtnFace);
        Edit1->SetText(a.FieldByName("NOTA_ENTRADA").AsString());
        Edit2->SetText(a.FieldByName("ESPECIE_NOTA_ENTRADA").AsString());
        Edit3->SetText(a.FieldByName("SERIE_NOTA_ENTRADA").AsString());
        NumEdit1->SetValue(faturamento::TotalNotasPessoaJuridica(a.FieldByName("ID_ACERTO").AsFloat()));
        if (a.FieldByName("SEQUENCIAL_NOTA_COMPLEMENTO").AsFloat() > 0) {
            CheckBox2->SetChecked(true);
            const auto c = faturamento::Le("SELECT NOTA_ENTRADA, ESPECIE, SERIE, VALOR_TOTAL FROM ORVEX_MAT.NOTA_ENTRADA "
                                           "WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                           {{"N", a.FieldByName("SEQUENCIAL_NOTA_COMPLEMENTO").Value()}});
            if (!c.empty()) {
                Edit4->SetText(c[0][0].AsString());
                Edit5->SetText(c[0][1].AsString());
                Edit6->SetText(c[0][2].AsString());
                NumEdit2->SetValue(c[0][3].IsNull() ? 0 : c[0][3].AsFloat());
            }
        }
        return;
    }
    for (ui::Control* c : {static_cast<ui::Control*>(Edit1), static_cast<ui::Control*>(Edit2),
                           static_cast<ui::Control*>(Edit3), static_cast<ui::Control*>(CheckBox2),
                           static_cast<ui::Control*>(NumEdit1)}) {
        c->SetEnabled(true);
        c->SetColor(ui::clWindow);
    }
    NumEdit2->SetEnabled(false);
}

void TF_ItemFaturamentoDetalhe::FormCloseQuery(ui::Component*, bool& CanClose) {
    TF_FaturamentoDetalhe& l = *F_FaturamentoDetalhe;
    db::Query& a = *l.Q_Acerto;
    if (a.IsEmpty()) return;
    const double id = a.FieldByName("ID_ACERTO").AsFloat();
    auto f = [&](const char* c) { return a.FieldByName(c).IsNull() ? 0.0 : a.FieldByName(c).AsFloat(); };
    if (f("ACERTO_PESSOA_JURIDICA") == 1) {
        const auto m = faturamento::RecusaDevolucaoDivergente(faturamento::TotalNotasPessoaJuridica(id), f("VALOR_BRUTO"),
                                                              faturamento::ValorFunruralDestacado(id, l.Empresa()),
                                                              faturamento::ValorDevolucaoAcerto(id));
        if (m) {
            ui::MessageDlg(*m, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
            CanClose = false;
            return;
        }
    }
    CanClose = l.ValidaValorTitulosPagar(id, true);
    if (f("VALOR_LIQUIDO") <= 0 || f("ENCERRADO") != 0) return;
    const core::DateTime entrada =
        a.FieldByName("DATA_ENTRADA").IsNull() ? DataServidor().DateOf() : a.FieldByName("DATA_ENTRADA").AsDateTime();
    const double vendedor = F_FaturamentoEntrada->MainTable->FieldByName("Código Pecuarista").AsFloat();
    if (faturamento::AdiantamentosPendentes(l.Ordem(), vendedor, l.Empresa(), entrada) == 0) return;
    if (ModuleApplication().MessageBox(
            "Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?",
            "Atenção!", ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES) {
        CanClose = false;
        return;
    }
    F_ItemFaturamentoDetalheJustificativaAdiantamento = ui::Create<TF_ItemFaturamentoDetalheJustificativaAdiantamento>(this);
    struct Libera {
        ~Libera() {
            F_ItemFaturamentoDetalheJustificativaAdiantamento->Free();
            F_ItemFaturamentoDetalheJustificativaAdiantamento = nullptr;
        }
    } libera;
    F_ItemFaturamentoDetalheJustificativaAdiantamento->ShowModal();
    CanClose = gravouJustificativa;
}

void TF_ItemFaturamentoDetalhe::FormClose(ui::Component*, ui::CloseAction&) {
    // a settlement left without lots goes away with the editor
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    if (a.IsEmpty() || !Q_LotesAbatidos->IsEmpty()) return;
    if (F_FaturamentoDetalhe->situacao_acerto != "N" && !F_FaturamentoDetalhe->gerando_acerto && !AcertoComLotes)
        return;
    faturamento::ExcluiAcertoUnico(a.FieldByName("ID_ACERTO").AsFloat());
    F_FaturamentoDetalhe->gerando_acerto = false;
}
