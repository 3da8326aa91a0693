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
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/ChecagensAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/AtalhosSupervisor.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/ItemFaturamentoDetalhe.form.h"
#include "purchase/billing/DetalheAcertoFormaPagamento.h"
#include "purchase/billing/ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscais.h"
#include "purchase/billing/LinhaNotaAcerto.h"
#include "purchase/billing/LinhaPagamentoAcerto.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/NotaAcerto.h"
#include "purchase/billing/OcorrenciasAcerto.h"
#include "purchase/billing/SaidaAcerto.h"

TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe = nullptr;

EditorDoAcerto* EditorAcertoAberto() { return F_ItemFaturamentoDetalhe; }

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

// The order's whole lots of the farm that a settlement other than this one (not cancelled) holds.
const char* const kLotesEmOutroAcerto =
    "SELECT L.NUMERO_LOTE, A.ID_ACERTO FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O,"
    "       ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO A"
    " WHERE L.ID_ORDEM_COMPRA_GADO = :O AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
    "   AND O.ID_PROPRIEDADE_RURAL = :P AND L.SITUACAO_LOTE = 'C' AND NVL(L.INTEGRAL, 1) = 1"
    "   AND AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0"
    "   AND A.ID_ACERTO <> :A"
    " ORDER BY L.NUMERO_LOTE, A.ID_ACERTO";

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
    return forms::ItemFaturamentoDetalheHandlers<TF_ItemFaturamentoDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_ItemFaturamentoDetalhe::TF_ItemFaturamentoDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadItemFaturamentoDetalhe(*this, &Handlers());
    if (AcertosAbertos()) DS_Acerto->SetDataSet(&AcertosAbertos()->QueryAcerto());
}

db::Query& TF_ItemFaturamentoDetalhe::NotasDoAcerto() { return *Q_AcertoNotaFiscal; }
db::Query& TF_ItemFaturamentoDetalhe::LotesDoAcerto() { return *Q_LotesAbatidos; }
db::Query& TF_ItemFaturamentoDetalhe::PagamentosDoAcerto() { return *Q_FormaPagamento; }
db::Query& TF_ItemFaturamentoDetalhe::AdiantamentosDaNota() { return *Q_AdiantamentosNotaEntrada; }
std::string TF_ItemFaturamentoDetalhe::CodigoPecuarista() const { return DBEdit1->Text(); }
bool TF_ItemFaturamentoDetalhe::EditorVisivel() const { return Visible(); }

std::vector<double> TF_ItemFaturamentoDetalhe::LotesDisponiveis() const {
    const auto c = AcertosAbertos()->Contexto();
    std::vector<double> lotes;
    for (const auto& l : faturamento::Le(kLotesDisponiveis, {{"O", V(c.ordem)}, {"P", V(c.propriedade)}}))
        lotes.push_back(l[0].AsFloat());
    return lotes;
}

void TF_ItemFaturamentoDetalhe::AtivaQuery() {
    Q_LotesAbatidos->Close();
    Q_LotesAbatidos->ParamByName("ID_ACERTO").SetValue(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").Value());
    Q_LotesAbatidos->Open();
}

void TF_ItemFaturamentoDetalhe::AtualizaTotais() {
    db::Query& a = AcertosAbertos()->QueryAcerto();
    auto f = [&](const char* c) { return a.FieldByName(c).IsNull() ? 0.0 : a.FieldByName(c).AsFloat(); };
    const std::pair<ui::Label*, double> valores[] = {
        {lblValorNegociado, f("TOTAL_PRECO_OC")}, {lblIcmsOrigem, f("ICMS_ORIGEM")},
        {lblBonusQualidade, f("VALOR_BONUS_QUALIDADE")}, {lblBonusFidelidade, f("VALOR_BONUS_FIDELIDADE")},
        {lblIncentivo, f("VALOR_INCENTIVO")},   {lblCustoTotal, f("CUSTO_TOTAL")},
        {lblFunrural, f("VALOR_FUNRURAL")},
        {lblFundeinfra, f("VALOR_FUNDEINFRA")}, {lblFundesa, f("VALOR_FUNDESA")},
        {lblTotalLiquido, f("CUSTO_LIQUIDO")},  {lblAdiantamento, f("VALOR_ADIANTAMENTO")},
        {lblTotalPagar, f("VALOR_LIQUIDO_TELA")}};
    for (const auto& [rotulo, valor] : valores) rotulo->SetCaption(Dinheiro(valor));
    lblAliquotaFunrural->SetCaption(a.FieldByName("ALIQUOTA_FUNRURAL").DisplayText());
    lblAliquotaFundeinfra->SetCaption(a.FieldByName("ALIQUOTA_FUNDEINFRA").DisplayText());
    lblPecuarista->SetCaption(a.FieldByName("PROPRIETARIO").AsString());
    lblPropriedade->SetCaption(a.FieldByName("DESCRICAO").AsString());
}

void TF_ItemFaturamentoDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    AcertosOrdem& l = *AcertosAbertos();
    db::Query& a = l.QueryAcerto();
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
    Atalhos1->SetShortCut(ListaFaturamentoAberta()->ParametrosEmpresa().IsEmpty()
                              ? std::string()
                              : ListaFaturamentoAberta()->ParametrosEmpresa().FieldByName("FUNCAO").AsString());
    if (AtalhosSupervisor* atalhos = AtalhosAbertos()) atalhos->EstadoEditor();
    ExibeNotaPessoaJuridica(l.NotaTerceiros());
    GroupBox4->SetVisible(false);
    MostraDemonstrativoIcms();
    // a new settlement takes the only seller, farm and lot it can have by itself
    if (l.situacao_acerto == "N") {
        PreencheNovo();
    } else {
        // a lot added or removed computes again with the settlement's own expenses and advance
        l.desconto_pf = a.FieldByName("VALOR_DESPESAS").IsNull() ? 0 : a.FieldByName("VALOR_DESPESAS").AsFloat();
        l.adiantamento =
            a.FieldByName("VALOR_ADIANTAMENTO").IsNull() ? 0 : a.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    }
    // the seller is known only now for a new settlement
    Label4->SetCaption(core::text::FloatToStr(l.BuscaAliquotaFunrural()));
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
    AtualizaTotais();
    habilitaTxtTotais();
}

void TF_ItemFaturamentoDetalhe::PreencheNovo() {
    AcertosOrdem& l = *AcertosAbertos();
    const double id = l.QueryAcerto().FieldByName("ID_ACERTO").AsFloat();
    const auto vendedores = faturamento::Le(std::string("SELECT DISTINCT E.CODIGO_ENTIDADE ") + kVendedoresDaOrdem,
                                            {{"O", V(l.Ordem())}});
    if (vendedores.size() == 1) MudaVendedor(vendedores[0][0]);
    const auto fazendas = faturamento::Le(std::string("SELECT DISTINCT P.ID_PROPRIEDADE_RURAL ") + kFazendasDoVendedor,
                                          {{"O", V(l.Ordem())}, {"C", l.QueryAcerto().FieldByName("CODIGO_ENTIDADE").Value()}});
    // the farm's producer invoices are stored together with the lot the editor takes by itself
    faturamento::IniciaTransacao();
    try {
        if (fazendas.size() == 1) {
            MudaPropriedade(fazendas[0][0].AsFloat());
            if (!l.NotaTerceiros()) faturamento::VinculaNotasProdutor(fazendas[0][0].AsFloat(), 0, id, l.Ordem());
            PageControl2->SetActivePage(TabSheet5);
        }
        SaiPropriedade();
    } catch (...) {
        faturamento::Desfaz();
        throw;
    }
    faturamento::Confirma();
}

void TF_ItemFaturamentoDetalhe::MudaVendedor(const core::Variant& codigo) {
    db::Query& a = AcertosAbertos()->QueryAcerto();
    if (a.State() == db::DataSetState::Browse) a.Edit();
    a.FieldByName("CODIGO_ENTIDADE").SetValue(codigo);
    const core::Variant nome =
        faturamento::Valor("SELECT NOME FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C", {{"C", codigo}});
    if (!nome.IsNull()) a.FieldByName("PROPRIETARIO").SetValue(nome);
}

void TF_ItemFaturamentoDetalhe::MudaPropriedade(double propriedade) {
    db::Query& a = AcertosAbertos()->QueryAcerto();
    if (a.State() == db::DataSetState::Browse) a.Edit();
    a.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(V(propriedade));
    const auto p = faturamento::Le("SELECT DESCRICAO, INSCRICAO_PRODUTOR FROM ORVEX_PEC.PROPRIEDADE_RURAL "
                                   "WHERE ID_PROPRIEDADE_RURAL = :P",
                                   {{"P", V(propriedade)}});
    if (p.empty()) return;
    a.FieldByName("DESCRICAO").SetValue(p[0][0]);
    a.FieldByName("INSCRICAO_PRODUTOR").SetValue(p[0][1]);
}

void TF_ItemFaturamentoDetalhe::AbrePaginas() {
    db::Query& a = AcertosAbertos()->QueryAcerto();
    const core::Variant id = a.FieldByName("ID_ACERTO").Value();
    for (db::Query* q : {Q_NotaFiscalProdutor, Q_Devolucao, Q_AcertoNotaFiscal}) {
        q->Close();
        q->ParamByName("ID_ACERTO").SetValue(id);
        q->Open();
    }
    Q_Devolucao->FieldByName("VALOR_TOTAL").SetDisplayFormat("##,###,##0.00");
    for (const char* c : {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_TOTAL", "VALOR_ICMS"})
        Q_NotaFiscalProdutor->FieldByName(c).SetDisplayFormat("#,##0.00");
    Q_AcertoNotaFiscal->FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
    for (const char* c : {"BASE_ICMS", "ALIQUOTA_ICMS"}) Q_AcertoNotaFiscal->FieldByName(c).SetDisplayFormat("0.00");
    Q_AcertoNotaFiscal->FieldByName("CHAVE_ACESSO").SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    AbrePaginasNota();
}

void TF_ItemFaturamentoDetalhe::AbrePaginasNota() {
    db::Query& a = AcertosAbertos()->QueryAcerto();
    const core::Variant id = a.FieldByName("ID_ACERTO").Value();
    const bool semNota = !Q_AcertoNotaFiscal->Active() || Q_AcertoNotaFiscal->IsEmpty();
    Q_OcorrenciaAcerto->Close();
    Q_OcorrenciaAcerto->ParamByName("ID_ACERTO").SetValue(id);
    Q_OcorrenciaAcerto->ParamByName("ID_ACERTO_NOTA_FISCAL")
        .SetValue(semNota || Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL").IsNull()
                      ? V(0)
                      : Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL").Value());
    Q_OcorrenciaAcerto->Open();
    Q_OcorrenciaAcerto->FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
    Q_OcorrenciaAcerto->FieldByName("DATA").SetEditMask("!99/99/9999;1;_");
    // the lines and advances of the current invoice row, else of the settlement's own invoice
    const core::Variant nota = semNota ? a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()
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
    Q_FormaPagamento->FieldByName("DATA").SetDisplayFormat("dd/mm/yyyy");
    Q_AdiantamentosNotaEntrada->FieldByName("VALOR").SetDisplayFormat(dinheiro);
}

void TF_ItemFaturamentoDetalhe::HabilitaEdicao(bool Value) {
    // every editing command of the header and the pages, by name: a page's command that its
    // form does not declare is skipped
    static const char* const kEdicao[] = {
        "SpeedButton12", "SpeedButton9",  "SpeedButton4",  "SpeedButton6",  "SpeedButton1",  "SpeedButton5",
        "SpeedButton2",  "SpeedButton18", "SpeedButton20", "SpeedButton3",  "SpeedButton8",  "SpeedButton17",
        "SpeedButton19", "SpeedButton7",  "SpeedButton10", "SpeedButton11", "SpeedButton13", "SpeedButton15",
        "SpeedButton14", "Novo1",         "Grava1",        "Adiciona1",     "Modifica1",     "Exclui1",
        "Adiciona2",     "Exclui2",       "B_CalcularTFSA", "B_Grava"};
    for (const char* nome : kEdicao) {
        ui::Component* c = FindComponent(nome);
        if (auto* controle = dynamic_cast<ui::Control*>(c))
            controle->SetEnabled(Value);
        else if (auto* item = dynamic_cast<ui::MenuItem*>(c))
            item->SetEnabled(Value);
    }
    if (Value) AjustaBotoesCabecalho();
}

void TF_ItemFaturamentoDetalhe::Atalhos1Click(ui::Component*) {
    AtalhosAposLogin(this, [](AtalhosSupervisor& a) { a.EstadoEditor(); });
    AcertosAbertos()->AtivaQueryAcerto();
}

// The seller and farm change only before the settlement has lots or an invoice.
void TF_ItemFaturamentoDetalhe::AjustaBotoesCabecalho() {
    const bool livre = Q_LotesAbatidos->IsEmpty() &&
                       AcertosAbertos()->QueryAcerto().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() <= 0;
    SpeedButton12->SetEnabled(livre);
    SpeedButton9->SetEnabled(livre);
}

void TF_ItemFaturamentoDetalhe::habilitaTxtTotais() {
    const bool ha = !Q_LotesAbatidos->IsEmpty();
    for (ui::Label* l : {lblValorNegociado, lblIcmsOrigem, lblBonusQualidade, lblBonusFidelidade, lblIncentivo,
                         lblCustoTotal, lblFunrural, lblAliquotaFunrural, lblFundeinfra, lblAliquotaFundeinfra, lblFundesa,
                         lblTotalLiquido, lblAdiantamento, lblTotalPagar})
        l->SetVisible(ha);
}

int TF_ItemFaturamentoDetalhe::limpaAcerto() {
    return faturamento::Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A AND VALOR_BRUTO = 0 "
                               "AND ENCERRADO = 0",
                               {{"A", AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").Value()}}) > 0
               ? 1
               : 0;
}

bool TF_ItemFaturamentoDetalhe::AcertoEncerrado() {
    db::Query& a = AcertosAbertos()->QueryAcerto();
    const auto r = faturamento::Le("SELECT NVL(ENCERRADO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                   {{"A", a.FieldByName("ID_ACERTO").Value()}});
    if (r.empty() || r[0][0].AsFloat() == a.FieldByName("ENCERRADO").AsFloat()) return false;
    ui::MessageDlg("Atenção! Acerto já foi encerrado. Por favor, verifique!", ui::MsgDlgType::mtWarning, ui::mbOK,
                   &ModuleApplication());
    return true;
}

void TF_ItemFaturamentoDetalhe::SpeedButton12Click(ui::Component*) {
    AcertosOrdem& l = *AcertosAbertos();
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ " +
            core::text::StringReplaceAll(kVendedoresDaOrdem, ":O", core::text::FormatFloat("0", l.Ordem())),
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    MudaVendedor(v);
    AtualizaTotais();
}

void TF_ItemFaturamentoDetalhe::SpeedButton9Click(ui::Component*) {
    AcertosOrdem& l = *AcertosAbertos();
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    std::string sql = std::string("SELECT DISTINCT P.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", P.DESCRICAO "
                                  "\"Descrição\", P.CEP \"Cep\", P.CNPJ_PROPRIEDADE \"CNPJ\", P.ENDERECO || ', ' "
                                  "|| P.NUMERO \"Endereço\", P.TELEFONE \"Telefone\" ") +
                      kFazendasDoVendedor;
    sql = core::text::StringReplaceAll(sql, ":O", core::text::FormatFloat("0", l.Ordem()));
    sql = core::text::StringReplaceAll(sql, ":C", Literal(l.QueryAcerto().FieldByName("CODIGO_ENTIDADE").AsString()));
    const core::Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    MudaPropriedade(v.AsFloat());
    const double fazendas = static_cast<double>(
        faturamento::Le(std::string("SELECT DISTINCT P.ID_PROPRIEDADE_RURAL ") + kFazendasDoVendedor,
                        {{"O", V(l.Ordem())}, {"C", l.QueryAcerto().FieldByName("CODIGO_ENTIDADE").Value()}})
            .size());
    if (fazendas > 1 && !l.NotaTerceiros())
        faturamento::EmTransacao([&] {
            faturamento::VinculaNotasProdutor(v.AsFloat(), 0, l.QueryAcerto().FieldByName("ID_ACERTO").AsFloat(), l.Ordem());
        });
    SaiPropriedade();
}

void TF_ItemFaturamentoDetalhe::SaiPropriedade() {
    AcertosOrdem& l = *AcertosAbertos();
    AbrePaginas();
    AtualizaTotais();
    if (l.QueryAcerto().FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) return;
    SpeedButton4->SetEnabled(true);
    SpeedButton6->SetEnabled(true);
    if (l.situacao_acerto != "N" || l.NotaTerceiros()) return;
    if (Q_LotesAbatidos->IsEmpty() && LotesDisponiveis().empty()) {
        // another clerk's settlement took the order's lot first: the empty grid says why
        const auto tomados = faturamento::Le(kLotesEmOutroAcerto, {{"O", V(l.Ordem())},
                                                                  {"P", l.QueryAcerto().FieldByName("ID_PROPRIEDADE_RURAL").Value()},
                                                                  {"A", l.QueryAcerto().FieldByName("ID_ACERTO").Value()}});
        if (!tomados.empty())
            ui::MessageDlg("Não há lote para este acerto: o lote " + tomados.front()[0].AsString() + " desta ordem já está no acerto " +
                               tomados.front()[1].AsString() + ".",
                           ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    if (TabSheet6->TabVisible() && Q_NotaFiscalProdutor->IsEmpty() &&
        faturamento::Numero("SELECT COUNT(*) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :O "
                            "AND ID_PROPRIEDADE_RURAL = :P AND ID_ACERTO IS NULL",
                            {{"O", V(l.Ordem())}, {"P", l.QueryAcerto().FieldByName("ID_PROPRIEDADE_RURAL").Value()}}) == 0)
        return;
    const auto lotes = LotesDisponiveis();
    if (lotes.size() != 1 || !Q_LotesAbatidos->IsEmpty()) return;
    try {
        AdicionaLote(lotes.front());
    } catch (...) {
        // the clerk is told why and goes on without the lot
        ModuleApplication().HandleException(this, std::current_exception());
    }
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
    auto c = AcertosAbertos()->Contexto();
    try {
        faturamento::RecalculaFundepec(c);
    } catch (...) {
        AcertosAbertos()->AtivaQueryAcerto();
        throw;
    }
    AcertosAbertos()->AtivaQueryAcerto();
    AtualizaTotais();
}

void TF_ItemFaturamentoDetalhe::B_CalcularTFSAClick(ui::Component*) {
    if (AcertoEncerrado()) return;
    AcertosOrdem& l = *AcertosAbertos();
    const bool calcula = B_CalcularTFSA->Caption() == "Calcular &TFSA";
    const char* pergunta = calcula ? "Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? "
                                   : "Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? ";
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) != ui::mrYes)
        return;
    const double nota = Q_AcertoNotaFiscal->IsEmpty()
                            ? l.QueryAcerto().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()
                            : Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    faturamento::TfsaDaNota(nota, l.Empresa(), calcula, l.QueryAcerto().FieldByName("ID_ACERTO").AsFloat());
    l.AtivaQueryAcerto();
    AbrePaginas();
    HabilitaEdicao(!calcula);
    B_CalcularTFSA->SetEnabled(true);
    B_CalcularTFSA->SetCaption(calcula ? "Desfazer &TFSA" : "Calcular &TFSA");
}

void TF_ItemFaturamentoDetalhe::AdicionaLote(double lote) {
    AcertosOrdem& l = *AcertosAbertos();
    db::Query& a = l.QueryAcerto();
    faturamento::LinhaDoConjunto linha(a);
    auto c = l.Contexto();
    // the producer invoices the check links go with the lot, or go back with a failed add
    faturamento::IniciaTransacao();
    try {
        if (const auto recusa = faturamento::RecusaLote(c, linha, false)) {
            faturamento::Confirma();
            if (!recusa->empty()) ui::MessageDlg(*recusa, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
            return;
        }
        // a settlement without its invoice gets one with this lot
        if (a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() &&
            faturamento::Valor("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                               {{"A", V(c.idAcerto)}})
                .IsNull())
            c.situacaoAcerto = l.situacao_acerto = "N";
        ComLote(lote, [&] { faturamento::AdicionaLote(c, linha, lote); });
    } catch (...) {
        faturamento::Desfaz();
        throw;
    }
    l.situacao_acerto = c.situacaoAcerto;
    MostraLotes();
}

void TF_ItemFaturamentoDetalhe::ComLote(double lote, const std::function<void()>& operacao) {
    AcertosOrdem& l = *AcertosAbertos();
    l.gerando_acerto = true;
    l.NumeroLote = lote;
    struct Zera {
        double& lote;
        ~Zera() { lote = 0; }
    } zera{l.NumeroLote};
    operacao();
}

void TF_ItemFaturamentoDetalhe::MostraLotes() {
    AcertosAbertos()->AtivaQueryAcerto();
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
    if (lotes.size() > 1 || AcertosAbertos()->NotaTerceiros()) {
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
    AcertosOrdem& l = *AcertosAbertos();
    faturamento::LinhaDoConjunto linha(l.QueryAcerto());
    auto c = l.Contexto();
    if (const auto recusa = faturamento::RecusaLote(c, linha, true)) {
        if (!recusa->empty()) ui::MessageDlg(*recusa, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    const double lote = Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
    // the settlement is figured again from the lot that stays
    const auto restante = faturamento::Le("SELECT MIN(ID_LOTE_ABATE) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A "
                                          "AND ID_LOTE_ABATE <> :L",
                                          {{"A", V(c.idAcerto)}, {"L", V(lote)}});
    ComLote(restante.empty() || restante[0][0].IsNull() ? 0 : restante[0][0].AsFloat(),
            [&] { faturamento::RetiraLote(c, linha, lote); });
    MostraLotes();
    AjustaBotoesCabecalho();
}

void TF_ItemFaturamentoDetalhe::B_GravaClick(ui::Component*) {
    if (PagamentoDivergenteRecusado()) return;
    ExecutaOnExit();
    AcertosOrdem& l = *AcertosAbertos();
    const std::string situacao = l.situacao_acerto;
    const double nota = l.nota_entrada;
    GravaDemonstrativoIcms();
    try {
        Grava();
    } catch (...) {
        // the save left nothing behind: the settlement is as it was, still being edited
        l.situacao_acerto = situacao;
        l.nota_entrada = nota;
        throw;
    }
    l.AtivaQueryAcerto();
    Close();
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
                                         {{"O", V(AcertosAbertos()->Ordem())}}))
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

void TF_ItemFaturamentoDetalhe::DemonstrativoIcmsEnter(ui::Component*) { AcertosAbertos()->situacao_acerto = "D"; }

void TF_ItemFaturamentoDetalhe::MostraDemonstrativoIcms() {
    db::Query& a = AcertosAbertos()->QueryAcerto();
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
    const std::pair<const char*, core::Variant> campos[] = {
        {"DATA_ICMS", dataTexto.empty() ? core::Variant() : core::Variant(AdrockDBDateTimeEdit2->Date())},
        {"CIDADE_ICMS", texto(DBEdit3->Text())},
        {"ESPECIE_ICMS", texto(DBEdit4->Text())},
        {"SERIE_ICMS", texto(DBEdit5->Text())},
        {"DOCUMENTO_ICMS", texto(DBMemo1->Text())},
        {"DEVOLUCAO_FINANCEIRA", DevolucaoFinanceira()}};
    db::Query& a = AcertosAbertos()->QueryAcerto();
    if (a.State() == db::DataSetState::Browse) a.Edit();
    for (const auto& [campo, valor] : campos) a.FieldByName(campo).SetValue(valor);
}

void TF_ItemFaturamentoDetalhe::AbreDevolucaoFinanceira() {
    AcertosOrdem& l = *AcertosAbertos();
    db::Query& a = l.QueryAcerto();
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
    db::Query& m = ListaFaturamentoAberta()->ParametrosMateriais();
    return m.IsEmpty() ? core::Variant() : m.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value();
}

void TF_ItemFaturamentoDetalhe::CheckBox2Click(ui::Component*) { HabilitaComplemento(CheckBox2->Checked()); }

void TF_ItemFaturamentoDetalhe::HabilitaComplemento(bool habilita) {
    db::Query& a = AcertosAbertos()->QueryAcerto();
    const bool livre = habilita && a.FieldByName("SEQUENCIAL_NOTA_COMPLEMENTO").AsFloat() <= 0;
    for (ui::Edit* e : {Edit4, Edit5, Edit6}) {
        e->SetEnabled(livre);
        e->SetColor(livre ? ui::clWindow : ui::clMenu);
        if (!habilita) e->SetText("");
    }
}

void TF_ItemFaturamentoDetalhe::ExibeNotaPessoaJuridica(bool pessoaJuridica) {
    HabilitaComplemento(false);
    db::Query& a = AcertosAbertos()->QueryAcerto();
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
    AcertosOrdem& l = *AcertosAbertos();
    db::Query& a = l.QueryAcerto();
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
    const double vendedor = ListaFaturamentoAberta()->Ordens().FieldByName("Código Pecuarista").AsFloat();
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
    AcertosAbertos()->adiantamento = 0;
    AcertosAbertos()->adiantamento_compra = 0;
    // a settlement left without lots goes away with the editor
    db::Query& a = AcertosAbertos()->QueryAcerto();
    if (a.IsEmpty() || !Q_LotesAbatidos->IsEmpty()) return;
    if (AcertosAbertos()->situacao_acerto != "N" && !AcertosAbertos()->gerando_acerto && !AcertoComLotes)
        return;
    faturamento::ExcluiAcertoUnico(a.FieldByName("ID_ACERTO").AsFloat());
    AcertosAbertos()->gerando_acerto = false;
}

// ---- invoice rows ----

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ACERTO_NOTA_FISCAL").SetValue(V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_NOTA_FISCAL")));
    d.FieldByName("ID_ACERTO").SetValue(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").Value());
    // the row's incoming invoice takes its key now; the server writes it when the row is stored
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(V(ProximaSequencia("ORVEX_MAT.SQ_NOTA_ENTRADA")));
    d.FieldByName("TIPO_NOTA").SetValue(core::Variant(std::string("J")));
    for (const char* c : {"NUMERO_NOTA", "BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"}) d.FieldByName(c).SetValue(V(0));
    for (const char* c : {"SERIE", "ESPECIE"}) d.FieldByName(c).SetValue(core::Variant(std::string()));
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforePost(db::DataSet& d) {
    auto texto = [&](const char* c) { return core::text::Trim(d.FieldByName(c).AsString()); };
    faturamento::LinhaNota l;
    l.tipo = texto("TIPO_NOTA");
    l.idNotaProdutor = d.FieldByName("ID_NOTA_FISCAL_PRODUTOR").Value();
    l.numero = d.FieldByName("NUMERO_NOTA").IsNull() ? 0 : d.FieldByName("NUMERO_NOTA").AsFloat();
    l.valor = d.FieldByName("VALOR").IsNull() ? 0 : d.FieldByName("VALOR").AsFloat();
    l.especie = texto("ESPECIE");
    l.serie = texto("SERIE");
    l.chave = texto("CHAVE_ACESSO");
    l.aliquotaIcms = d.FieldByName("ALIQUOTA_ICMS").Value();
    l.categoriaComplemento = d.FieldByName("CATEGORIA_COMPLEMENTO").Value();
    const db::Field& emissao = d.FieldByName("DATA_EMISSAO");
    const auto c = faturamento::LeContextoLinhaNota(
        d.FieldByName("ID_ACERTO").AsFloat(),
        d.FieldByName("ID_ACERTO_NOTA_FISCAL").IsNull() ? -1 : d.FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat(), l,
        AcertosAbertos()->Empresa(), emissao.IsNull() ? core::DateTime() : emissao.AsDateTime());
    if (const auto recusa = faturamento::RecusaLinhaNota(l, c)) {
        if (recusa->gravidade == faturamento::Gravidade::Aviso)
            ModuleApplication().MessageBox(recusa->mensagem, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        else
            ui::MessageDlg(recusa->mensagem,
                           recusa->gravidade == faturamento::Gravidade::Erro ? ui::MsgDlgType::mtError
                                                                             : ui::MsgDlgType::mtInformation,
                           ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
    d.FieldByName("ALIQUOTA_ICMS").SetValue(l.aliquotaIcms);
    d.FieldByName("CATEGORIA_COMPLEMENTO").SetValue(l.categoriaComplemento);
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterScroll(db::DataSet&) {
    if (!Q_OcorrenciaAcerto->Active() || !Q_FormaPagamento->Active()) return;
    if (Q_OcorrenciaAcerto->State() != db::DataSetState::Browse) Q_OcorrenciaAcerto->Post();
    AbrePaginasNota();
}

void TF_ItemFaturamentoDetalhe::GravaLinhaNota() {
    db::Query& q = *Q_AcertoNotaFiscal;
    const double acerto = AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat();
    faturamento::EmTransacao([&] {
        if (q.State() == db::DataSetState::Browse) q.Edit();
        q.Post();
        q.ApplyUpdates();
        faturamento::ProcessaLinhaNota(acerto, q.FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat());
    });
    q.CommitUpdates();
}

void TF_ItemFaturamentoDetalhe::SpeedButton17Click(ui::Component*) {
    if (AcertoEncerrado()) core::SysAbort();
    if (Q_LotesAbatidos->IsEmpty()) {
        ModuleApplication().MessageBox("Atenção! Informe os Lotes Abatidos do Acerto!", "Atenção",
                                       ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    AcertosOrdem& l = *AcertosAbertos();
    const auto c = l.Contexto();
    const core::Variant atual =
        Q_AcertoNotaFiscal->IsEmpty() ? core::Variant() : Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    faturamento::EmTransacao([&] { faturamento::DesfazFundos(c); });
    F_ItemFaturamentoDetalheNotasFiscais = ui::Create<TF_ItemFaturamentoDetalheNotasFiscais>(this);
    try {
        // the row is stored and its invoice made in the save's one transaction
        F_ItemFaturamentoDetalheNotasFiscais->OnCommit = [this, id = c.idAcerto](bool excluindo) {
            if (!excluindo)
                faturamento::ProcessaLinhaNota(id, Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat());
        };
        F_ItemFaturamentoDetalheNotasFiscais->NovoRegistro(Q_AcertoNotaFiscal);
    } catch (...) {
        F_ItemFaturamentoDetalheNotasFiscais->Free();
        F_ItemFaturamentoDetalheNotasFiscais = nullptr;
        faturamento::EmTransacao([&] { faturamento::CalculaFundos(c); });
        throw;
    }
    F_ItemFaturamentoDetalheNotasFiscais->Free();
    F_ItemFaturamentoDetalheNotasFiscais = nullptr;
    faturamento::LinhaDoConjunto linha(l.QueryAcerto());
    faturamento::NaTransacaoDaLinha(linha, [&] {
        db::Query& m = ListaFaturamentoAberta()->ParametrosMateriais();
        if (linha.Nulo("DEVOLUCAO_FINANCEIRA") && !m.IsEmpty()) {
            linha.Escreve("DEVOLUCAO_FINANCEIRA", m.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value());
            linha.Grava();
        }
        faturamento::CalculaFundos(c);
    });
    l.AtivaQueryAcerto();
    AbrePaginas();
    if (!atual.IsNull()) Q_AcertoNotaFiscal->Locate("SEQUENCIAL_NOTA_ENTRADA", atual);
    AtualizaTotais();
}

void TF_ItemFaturamentoDetalhe::SpeedButton19Click(ui::Component*) {
    if (AcertoEncerrado()) core::SysAbort();
    db::Query& q = *Q_AcertoNotaFiscal;
    if (q.IsEmpty()) return;
    if (q.State() != db::DataSetState::Browse) GravaLinhaNota();
    const std::string situacao = q.FieldByName("SITUACAO").AsString();
    const auto aviso = [](const std::string& m) {
        ModuleApplication().MessageBox(m, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        core::SysAbort();
    };
    if (situacao == "Autorizada") aviso("Atenção! Operação não permitida a Nota Fiscal está Autorizada!");
    if (situacao == "Cancelada") aviso("Atenção! Operação não permitida a Nota Fiscal está Cancelada!");
    AcertosOrdem& l = *AcertosAbertos();
    const auto c = l.Contexto();
    const double nota = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    if (const auto recusa = faturamento::RecusaExclusaoLinha(
            c.idAcerto, q.FieldByName("ID_ACERTO_NOTA_FISCAL").IsNull() ? -1 : q.FieldByName("ID_ACERTO_NOTA_FISCAL").AsFloat(),
            q.FieldByName("TIPO_NOTA").AsString()))
        aviso(*recusa);
    // paid titles are never removed with their invoice row
    std::string titulos;
    if (faturamento::TituloBaixadoAcerto(c.idAcerto, &titulos, nota)) aviso(titulos);
    try {
        faturamento::EmTransacao([&] {
            faturamento::DesfazFundos(c);
            if (faturamento::NotaPossuiTitulos(nota)) faturamento::ExcluiTitulosNota(nota);
            q.Delete();
            q.ApplyUpdates();
            faturamento::CalculaFundos(c);
        });
        q.CommitUpdates();
    } catch (...) {
        AbrePaginas();
        throw;
    }
    l.AtivaQueryAcerto();
    AbrePaginas();
    AtualizaTotais();
}

// ---- payment lines ----

void TF_ItemFaturamentoDetalhe::SpeedButton1Click(ui::Component* Sender) {
    if (!SpeedButton1->Enabled()) return;
    if (AcertoEncerrado()) core::SysAbort();
    const double acerto = AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat();
    std::string aviso;
    if (faturamento::TituloBaixadoAcerto(acerto, &aviso)) {
        ModuleApplication().MessageBox(aviso, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        core::SysAbort();
    }
    if (Q_AcertoNotaFiscal->IsEmpty()) {
        ui::MessageDlg("Necessário informar a nota fiscal do produtor antes de informar a forma de pagamento !",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
    F_DetalheAcertoFormaPagamento = ui::Create<TF_DetalheAcertoFormaPagamento>(this);
    struct Libera {
        TF_ItemFaturamentoDetalhe& e;
        ~Libera() {
            F_DetalheAcertoFormaPagamento->Free();
            F_DetalheAcertoFormaPagamento = nullptr;
            e.situacao_pagamento.clear();
        }
    } libera{*this};
    if (Sender == SpeedButton1) {
        situacao_pagamento = "N";
        F_DetalheAcertoFormaPagamento->NovoRegistro(Q_FormaPagamento);
    } else if (Sender == SpeedButton5) {
        if (Q_FormaPagamento->IsEmpty()) return;
        situacao_pagamento = "A";
        F_DetalheAcertoFormaPagamento->AlteraRegistro(Q_FormaPagamento);
    } else if (!Q_FormaPagamento->IsEmpty()) {
        int retorno = ui::mrYes;
        F_DetalheAcertoFormaPagamento->ExcluiRegistro(Q_FormaPagamento, true, retorno);
    }
    AbrePaginasNota();
}

void TF_ItemFaturamentoDetalhe::Q_FormaPagamentoAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").SetValue(V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    d.FieldByName("ID_ACERTO").SetValue(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").Value());
    d.FieldByName("SITUACAO_PAGAMENTO").SetValue(core::Variant(std::string("C")));
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
}

void TF_ItemFaturamentoDetalhe::Q_FormaPagamentoBeforePost(db::DataSet& d) {
    auto n = [](const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); };
    const db::Query& a = AcertosAbertos()->QueryAcerto();
    const TF_DetalheAcertoFormaPagamento* editor = F_DetalheAcertoFormaPagamento;
    const faturamento::Binds chave = {{"A", a.FieldByName("ID_ACERTO").Value()},
                                {"N", d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}};
    faturamento::ChecagemLinha c;
    c.nova = situacao_pagamento != "A";
    c.porcentagem = n(d.FieldByName("PERCENTAGEM").Value());
    c.somaPorcentagens = faturamento::Numero("SELECT NVL(SUM(PERCENTAGEM), 0) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO "
                                             "WHERE ID_ACERTO = :A AND SEQUENCIAL_NOTA_ENTRADA = :N "
                                             "AND SITUACAO_PAGAMENTO = 'C'",
                                             chave);
    c.totalLinhas = faturamento::Numero("SELECT NVL(SUM(VALOR), 0) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE "
                                        "ID_ACERTO = :A AND SEQUENCIAL_NOTA_ENTRADA = :N AND SITUACAO_PAGAMENTO = 'C'",
                                        chave);
    c.base = n(a.FieldByName("ACERTO_PESSOA_JURIDICA").Value()) != 1 ? n(a.FieldByName("VALOR_LIQUIDO").Value())
                                                                     : n(Q_AcertoNotaFiscal->FieldByName("VALOR").Value());
    c.valor = n(d.FieldByName("VALOR").Value());
    c.valorOcorrenciaLinha = n(d.FieldByName("VALOR_OCORRENCIA").Value());
    c.adiantamentoAcerto = n(a.FieldByName("VALOR_ADIANTAMENTO").Value());
    if (editor) {
        c.porcentagemAnterior = editor->porcentagem_anterior;
        c.valorAnterior = editor->valor_anterior;
        c.porcentagemDigitada = editor->New_Porcentagem != editor->Old_Porcentagem;
        c.ocorrencias = editor->VvalorOcorrencia;
    }
    const faturamento::LinhaChecada r = faturamento::ChecaLinhaPagamento(c);
    if (r.recusa) {
        ui::MessageDlg(*r.recusa, r.erro ? ui::MsgDlgType::mtError : ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        core::SysAbort();
    }
    d.FieldByName("PERCENTAGEM").SetValue(V(r.porcentagem));
    d.FieldByName("VALOR").SetValue(V(r.valor));
    if (c.porcentagemDigitada || c.valor != c.valorAnterior) {
        d.FieldByName("VALOR_ADIANTAMENTO").SetValue(V(r.valorAdiantamento));
        d.FieldByName("VALOR_OCORRENCIA").SetValue(V(r.valorOcorrencia));
    }
    if (editor) {
        d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
            .SetValue(editor->Q_EspecieTitulo->Active() && !editor->Q_EspecieTitulo->IsEmpty()
                          ? editor->Q_EspecieTitulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value()
                          : d.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
        if (editor->plano_contas_unificado == 1 && !d.FieldByName("CODIGO_EMPENHO").IsNull() &&
            faturamento::Numero(
                "SELECT COUNT(*) FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL C WHERE E.CODIGO_EMPENHO = :E "
                "AND NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1 AND C.CONTA = E.CODIGO_EMPENHO "
                "AND NOT EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL K WHERE K.CODIGO_CONTA_PAI = "
                "C.CODIGO_CONTA_CONTABIL) AND (C.CODIGO_EMPRESA = :C OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
                "FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :C))",
                {{"E", d.FieldByName("CODIGO_EMPENHO").Value()}, {"C", V(AcertosAbertos()->Empresa())}}) == 0) {
            ui::MessageDlg("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                           "cadastro de Plano de Contas! ",
                           ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            core::SysAbort();
        }
    }
}

// ---- occurrences ----

namespace {

void Avisa(const std::string& m) {
    ModuleApplication().MessageBox(m, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    core::SysAbort();
}

bool EmEdicaoOuInsercao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

void TF_ItemFaturamentoDetalhe::SpeedButton7Click(ui::Component*) {
    if (!SpeedButton7->Enabled()) return;
    if (AcertoEncerrado()) core::SysAbort();
    const db::Query& a = AcertosAbertos()->QueryAcerto();
    const double acerto = a.FieldByName("ID_ACERTO").IsNull() ? 0 : a.FieldByName("ID_ACERTO").AsFloat();
    std::string aviso;
    if (faturamento::TituloBaixadoAcerto(acerto, &aviso)) Avisa(aviso);
    AtivaQuery();
    if (Q_LotesAbatidos->IsEmpty()) Avisa("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    const auto erro = [](const char* m) {
        ui::MessageDlg(m, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    };
    if (acerto == 0 || a.State() == db::DataSetState::Insert)
        erro("Necessário informar o acerto antes de informar a ocorrência da nota fiscal do produtor !");
    if (Q_AcertoNotaFiscal->IsEmpty())
        erro("Necessário informar a nota fiscal do produtor antes de informar a ocorrência !");
    Q_OcorrenciaAcerto->Append();
    if (DBGrid4->CanFocus()) DBGrid4->SetFocus();
    DBGrid4->SetSelectedIndex(0);
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_OCORRENCIA_ACERTO").SetValue(V(ProximaSequencia("ORVEX_PEC.SQ_OCORRENCIA_ACERTO")));
    d.FieldByName("ID_ACERTO").SetValue(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").Value());
    d.FieldByName("ID_ACERTO_NOTA_FISCAL").SetValue(Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL").Value());
    d.FieldByName("ORIGEM").SetValue(core::Variant(std::string("M")));
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforePost(db::DataSet& d) {
    // a row left blank goes away without a word
    if (const auto m = faturamento::ConfereOcorrencia(d, true)) {
        if (m->empty()) core::SysAbort();
        Avisa(*m);
    }
    const db::Query& a = AcertosAbertos()->QueryAcerto();
    const auto n = [](const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); };
    const double outras = faturamento::SaldoOutrasOcorrencias(
        n(a.FieldByName("ID_ACERTO")), d.FieldByName("ID_ACERTO_NOTA_FISCAL").Value(),
        d.FieldByName("ID_OCORRENCIA_ACERTO").Value());
    if (const auto m = faturamento::RecusaSaldoOcorrencia(outras, d.FieldByName("TIPO").AsString(),
                                                          n(d.FieldByName("VALOR")),
                                                          n(Q_AcertoNotaFiscal->FieldByName("VALOR")),
                                                          n(a.FieldByName("ACERTO_PESSOA_JURIDICA")) != 0))
        Avisa(*m);
}

// The occurrence is in the database once posted; a failure takes it off the grid again.
void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoAfterPost(db::DataSet&) {
    AcertosOrdem& l = *AcertosAbertos();
    const std::string situacao = l.situacao_acerto;
    l.situacao_acerto.clear();
    db::Query& q = *Q_OcorrenciaAcerto;
    try {
        faturamento::EmTransacao([&] { q.ApplyUpdates(); });
        q.CommitUpdates();
    } catch (...) {
        q.CancelUpdates();
        l.situacao_acerto = situacao;
        throw;
    }
    Q_FormaPagamento->Close();
    Q_FormaPagamento->Open();
    l.AtivaQueryAcerto();
}

void TF_ItemFaturamentoDetalhe::SpeedButton10Click(ui::Component*) {
    if (!SpeedButton10->Enabled()) return;
    if (AcertoEncerrado()) core::SysAbort();
    AcertosOrdem& l = *AcertosAbertos();
    const double acerto = l.QueryAcerto().FieldByName("ID_ACERTO").AsFloat();
    std::string aviso;
    if (faturamento::TituloBaixadoAcerto(acerto, &aviso)) Avisa(aviso);
    db::Query& q = *Q_OcorrenciaAcerto;
    if (q.IsEmpty()) return;
    const std::string origem = q.FieldByName("ORIGEM").AsString();
    if (origem == "A") {
        ModuleApplication().MessageBox(
            "Ocorrência de cálculo de TFSA automático deve ser excluído através do \"Desfazer TFSA\"?", "Atenção",
            ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    if (origem != "M") return;
    if (ModuleApplication().MessageBox("Confirma a exclusão desta Ocorrência?", "Atenção",
                                       ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    if (core::text::Trim(RetornaConfig("CODIGO_PAIS_EMPRESA").AsString()) == "5860" &&
        !q.FieldByName("ID_RETENCAO_IVA").IsNull())
        Avisa("Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo Cálculo de Retenção IVA!");
    const double nota = Q_AcertoNotaFiscal->IsEmpty() ? 0 : Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    const bool unica = q.RecordCount() == 1;
    const std::string situacao = l.situacao_acerto;
    l.situacao_acerto.clear();
    // the titles, the occurrence and its removal from the grid go together or not at all
    try {
        faturamento::EmTransacao([&] {
            if (unica && nota > 0 && faturamento::NotaPossuiTitulos(nota)) faturamento::ExcluiTitulosNota(nota);
            q.Delete();
            q.ApplyUpdates();
        });
        q.CommitUpdates();
    } catch (...) {
        l.situacao_acerto = situacao;
        AbrePaginasNota();
        throw;
    }
    l.AtivaQueryAcerto();
    AbrePaginasNota();
}

void TF_ItemFaturamentoDetalhe::GravaOcorrenciaPendente() {
    if (Q_OcorrenciaAcerto->Active() && EmEdicaoOuInsercao(*Q_OcorrenciaAcerto)) Q_OcorrenciaAcerto->Post();
}

void TF_ItemFaturamentoDetalhe::PesquisaOcorrencia() { faturamento::PesquisaOcorrencia(*Q_OcorrenciaAcerto, *DBGrid4); }

void TF_ItemFaturamentoDetalhe::DBGrid4KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) PesquisaOcorrencia();
}

void TF_ItemFaturamentoDetalhe::DBGrid4ColExit(ui::Component*) {
    if (!faturamento::CodigoOcorrenciaConhecido(*Q_OcorrenciaAcerto, true)) Avisa("Código da Ocorrência não cadastrado!");
}

void TF_ItemFaturamentoDetalhe::DBGrid4Exit(ui::Component*) {
    if (EmEdicaoOuInsercao(*Q_OcorrenciaAcerto)) Q_OcorrenciaAcerto->Post();
}

void TF_ItemFaturamentoDetalhe::DBGrid4DrawColumnCell(ui::Component*, const ui::Rect&, int, ui::Column*,
                                                      ui::GridDrawState State) {
    if (Q_OcorrenciaAcerto->IsEmpty()) return;
    faturamento::PintaOcorrencia(*DBGrid4, Q_OcorrenciaAcerto->FieldByName("TIPO").AsString(), State);
}

// ---- producer invoices ----

bool TF_ItemFaturamentoDetalhe::NotasProdutorPresas(const char* aviso) {
    const db::Query& a = AcertosAbertos()->QueryAcerto();
    if (a.FieldByName("ACERTO_PESSOA_JURIDICA").AsFloat() != 0 || Q_LotesAbatidos->IsEmpty()) return false;
    ModuleApplication().MessageBox(aviso, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    PageControl2->SetActivePage(TabSheet5);
    return true;
}

void TF_ItemFaturamentoDetalhe::SpeedButton18Click(ui::Component*) {
    if (AcertoEncerrado() || NotasProdutorPresas("Operação não permitida! \rExistem Lotes Abatidos para este acerto!"))
        core::SysAbort();
    AcertosOrdem& l = *AcertosAbertos();
    const db::Query& a = l.QueryAcerto();
    const auto inteiro = [](double v) { return core::text::FormatFloat("0", v); };
    const double fazenda = a.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT N.NUMERO_NOTA \"Nota\", N.SERIE \"Série\", N.DATA_EMISSAO \"Data Emissão\", N.BASE_CALCULO_ICMS "
        "\"Base ICMS\", N.ALIQUOTA_ICMS \"Aliquota ICMS\", N.VALOR_ICMS \"Valor ICMS\", N.VALOR_TOTAL \"valor Total\", "
        "N.ID_NOTA_FISCAL_PRODUTOR \"Chave\" FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = " +
            inteiro(l.Ordem()) + " AND N.ID_PROPRIEDADE_RURAL = " + inteiro(fazenda) +
            " AND N.ID_ENTIDADE IN (SELECT E.ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = " +
            inteiro(a.FieldByName("CODIGO_ENTIDADE").AsFloat()) + ")",
        8, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    faturamento::EmTransacao([&] {
        faturamento::VinculaNotasProdutor(fazenda, v.AsFloat(), a.FieldByName("ID_ACERTO").AsFloat(), l.Ordem());
    });
    AbrePaginas();
}

void TF_ItemFaturamentoDetalhe::SpeedButton20Click(ui::Component*) {
    if (AcertoEncerrado() || NotasProdutorPresas("Operação não permitida! \rExistem Lotes abatidos para este acerto."))
        core::SysAbort();
    if (Q_NotaFiscalProdutor->IsEmpty()) return;
    faturamento::EmTransacao([&] {
        faturamento::Executa("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = NULL WHERE ID_NOTA_FISCAL_PRODUTOR = :N",
                             {{"N", Q_NotaFiscalProdutor->FieldByName("ID_NOTA_FISCAL_PRODUTOR").Value()}});
    });
    AbrePaginas();
}
