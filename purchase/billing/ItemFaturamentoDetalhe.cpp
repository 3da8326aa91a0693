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
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/ChecagensAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/ItemFaturamentoDetalhe.form.h"
#include "purchase/billing/LotesAcerto.h"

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

std::string Dinheiro(double v) { return core::text::FormatFloat("##,###,##0.00", v); }

}  // namespace

const ui::HandlerTable& TF_ItemFaturamentoDetalhe::Handlers() {
    using T = TF_ItemFaturamentoDetalhe;
    static const ui::HandlerTable t{nullptr,
                                    {ui::On("FormShow", &T::FormShow), ui::On("FormClose", &T::FormClose),
                                     ui::On("SpeedButton4Click", &T::SpeedButton4Click),
                                     ui::On("SpeedButton6Click", &T::SpeedButton6Click),
                                     ui::On("B_GravaClick", &T::B_GravaClick)}};
    return t;
}

TF_ItemFaturamentoDetalhe::TF_ItemFaturamentoDetalhe(ui::Component* owner) : TF_Single_Form5(owner) {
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
    ui::Member(*this, B_Grava, "B_Grava");
    ui::Member(*this, DBGrid1, "DBGrid1");
    ui::Member(*this, DS_Acerto, "DS_Acerto");
    ui::Member(*this, DS_LotesAbatidos, "DS_LotesAbatidos");
    ui::Member(*this, Q_LotesAbatidos, "Q_LotesAbatidos");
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
    TF_Single_Form5::FormShow(Sender);
    DS_Acerto->SetDataSet(F_FaturamentoDetalhe->Q_Acerto);
    AtivaQuery();
    AtualizaTotais();
    const bool fechado = F_FaturamentoDetalhe->Q_Acerto->FieldByName("ENCERRADO").AsFloat() == 1;
    SpeedButton4->SetEnabled(!fechado);
    SpeedButton6->SetEnabled(!fechado);
    if (F_FaturamentoEntradaAtalhos) {
        F_FaturamentoEntradaAtalhos->SpeedButton4->SetEnabled(true);
        F_FaturamentoEntradaAtalhos->SpeedButton3->SetEnabled(false);
        F_FaturamentoEntradaAtalhos->SpeedButton5->SetEnabled(false);
    }
    // a new settlement takes the only lot it can have by itself
    if (F_FaturamentoDetalhe->situacao_acerto == "N" && !F_FaturamentoDetalhe->CheckBox1->Checked()) {
        const auto lotes = LotesDisponiveis();
        if (lotes.size() == 1) AdicionaLote(lotes.front());
    }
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
    AtualizaTotais();
}

void TF_ItemFaturamentoDetalhe::SpeedButton4Click(ui::Component*) {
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
    if (Q_LotesAbatidos->IsEmpty()) return;
    auto c = F_FaturamentoDetalhe->Contexto();
    if (const auto recusa = faturamento::RecusaLote(c, true)) {
        if (!recusa->empty()) ui::MessageDlg(*recusa, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        return;
    }
    faturamento::RetiraLote(c, Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat());
    F_FaturamentoDetalhe->AtivaQueryAcerto();
    AtivaQuery();
    AtualizaTotais();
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
    for (const auto& m : RecusasGravacao()) {
        ui::MessageDlg(m, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    faturamento::Confirma();
    Close();
}

void TF_ItemFaturamentoDetalhe::FormClose(ui::Component*, ui::CloseAction&) {
    // a settlement left without lots goes away with the editor
    db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
    if (a.IsEmpty() || !Q_LotesAbatidos->IsEmpty()) return;
    if (F_FaturamentoDetalhe->situacao_acerto != "N" && !F_FaturamentoDetalhe->gerando_acerto) return;
    faturamento::ExcluiAcertoUnico(a.FieldByName("ID_ACERTO").AsFloat());
    F_FaturamentoDetalhe->gerando_acerto = false;
}
