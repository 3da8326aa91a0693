// Price-change mode of the lot tab: which price columns a supervisor login opens, by the
// order's weight basis, the row and the company's switches, and the mode in the window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/PrecoLote.h"
#include "purchase/orders/tests/AmbienteOrdens.h"

namespace {

// The open columns by their captions' words, in a fixed order.
std::string Abertas(const EstadoModoPreco& s) {
    const std::pair<bool, const char*> colunas[] = {
        {s.especiePauta, "pauta"},   {s.especieNota, "nota"},       {s.descontoEfetuado, "desconto"},
        {s.quantidadeAcerto, "acerto"}, {s.funrural, "funrural"},  {s.unitarioAjustado, "unitario"},
        {s.classificacao, "clas"},   {s.tipificacao, "tipif"},      {s.qualidade, "qualid"},
        {s.quantidade, "qtde"},      {s.pesoBruto, "peso"}};
    std::string r;
    for (const auto& [aberta, nome] : colunas)
        if (aberta) r += (r.empty() ? "" : " ") + std::string(nome);
    return r;
}

struct CasoModo {
    const char* nome;
    EntradaModoPreco entrada;
    std::string abertas;
    bool permite;
};

EntradaModoPreco Morto() {
    EntradaModoPreco e;
    e.pesoMorto = true;
    return e;
}
EntradaModoPreco VivoLinhaViva() {
    EntradaModoPreco e;
    e.linhaViva = true;
    return e;
}
template <class E, class F>
E Com(E e, F muda) {
    muda(e);
    return e;
}

class RegrasModo : public ::testing::TestWithParam<CasoModo> {};

TEST_P(RegrasModo, OpenColumns) {
    const CasoModo& c = GetParam();
    const EstadoModoPreco s = RegrasModoPreco(c.entrada);
    EXPECT_EQ(Abertas(s), c.abertas);
    EXPECT_EQ(s.permiteAlterarPrecos, c.permite);
}

INSTANTIATE_TEST_SUITE_P(
    Precos, RegrasModo,
    ::testing::Values(
        CasoModo{"CarcassOrderWithoutTheRightKeepsTheAdjustedPrice", Morto(), "pauta nota desconto acerto funrural",
                 false},
        CasoModo{"CarcassOrderWithTheRightOpensTheAdjustedPrice",
                 Com(Morto(), [](auto& e) { e.funcionarioAlteraPrecos = true; }),
                 "pauta nota desconto acerto funrural unitario", true},
        CasoModo{"DiscountControlClosesDiscountAndPriceEvenWithTheRight",
                 Com(Morto(), [](auto& e) { e.funcionarioAlteraPrecos = true; e.controleDesconto = 1; }),
                 "pauta nota acerto funrural", false},
        CasoModo{"ReleasedCarcassLotKeepsItsSpecies", Com(Morto(), [](auto& e) { e.loteLiberado = true; }),
                 "desconto acerto funrural", false},
        CasoModo{"LiveRowOpensItsWeighing", VivoLinhaViva(),
                 "pauta nota desconto acerto funrural unitario clas tipif qualid qtde peso", false},
        CasoModo{"QuotaWithoutPriceReleaseFixesThePrice",
                 Com(VivoLinhaViva(), [](auto& e) { e.validarCotaOc = 1; }),
                 "pauta nota desconto acerto funrural clas tipif qualid qtde peso", false},
        CasoModo{"QuotaWithPriceReleaseLeavesThePrice",
                 Com(VivoLinhaViva(), [](auto& e) { e.validarCotaOc = 1; e.utilizaLiberacaoPreco = 1; }),
                 "pauta nota desconto acerto funrural unitario clas tipif qualid qtde peso", false},
        CasoModo{"QuotaOfTheSecondKindFixesThePrice", Com(VivoLinhaViva(), [](auto& e) { e.validarCotaOc = 2; }),
                 "pauta nota desconto acerto funrural clas tipif qualid qtde peso", false},
        CasoModo{"LineWeighingTheReceptionKeepsHeadAndWeight",
                 Com(VivoLinhaViva(), [](auto& e) { e.pesagemItemRecebimento = 1; }),
                 "pauta nota desconto acerto funrural unitario clas tipif qualid", false},
        CasoModo{"CondemnedLiveRowOpensOnlySpeciesFunruralAndPrice",
                 Com(VivoLinhaViva(), [](auto& e) { e.condenacao = true; }), "pauta nota funrural unitario peso",
                 false},
        CasoModo{"CarcassRowOfAReleasedLiveOrderKeepsItsListSpecies",
                 Com(EntradaModoPreco{}, [](auto& e) { e.loteLiberado = true; }),
                 "nota desconto acerto funrural unitario", false},
        CasoModo{"SegmentedLiveOrderKeepsTypificationHeadAndWeight",
                 Com(VivoLinhaViva(), [](auto& e) { e.segmentarVivo = true; }),
                 "pauta nota desconto acerto funrural unitario clas qualid", false}),
    [](const auto& i) { return std::string(i.param.nome); });

// 09:00 of the day the demo was built: its orders lie around it.
const core::DateTime kHoje(std::floor(core::Clock::Now().Value()) + 0.375);

class ModoPreco : public AmbienteOrdens {
protected:
    // Order 1003 opened from billing on its lot tab; acoes drive it.
    void Lote1003(const std::function<void(TF_OrdemCompraDetalhe&)>& acoes) {
        pessoa.OnModal("F_OrdemCompraDetalhe", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(f);
            acoes(d);
            ui::Dispatch::Run(&d, [&] {
                if (d.Q_LoteAbatePreco->State() != db::DataSetState::Browse) d.Q_LoteAbatePreco->Cancel();
            });
            ui::Dispatch::Click(*d.B_Sair);
        });
        AbreOrdemFaturamento(1003, true);
        pessoa.Verify();
    }
    void Supervisor(const char* senha) {
        pessoa.OnModal("F_LoginOrdemCompra", [senha](ui::Form& f) {
            auto& l = dynamic_cast<TLoginSupervisor&>(f);
            ui::Dispatch::Focus(*l.Edit2);
            ui::Dispatch::Type(*l.Edit2, senha);
            ui::Dispatch::Click(senha[0] ? *l.B_Ok : *l.B_Cancel);
        });
    }
    static bool Editavel(TF_OrdemCompraDetalhe& d, const char* campo) {
        ui::cxGridDBColumn* c = d.cxGrid1DBBandedTableView1->GetColumnByFieldName(campo);
        return c && c->Editable() && c->Focusable();
    }

    core::ScopedClock relogio{kHoje};
};

TEST_F(ModoPreco, SupervisorLoginOpensTheRowsColumnsAndTheLotPageClosesThem) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET PERMITE_ALTERAR_PRECOS_LOTE = 0 WHERE TRIM(USERNAME) = 'FATURISTA'");
    Sql("COMMIT");
    Lote1003([&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.SpeedButton1->Enabled());
        EXPECT_FALSE(Editavel(d, "ESPECIE_PAUTA"));
        Supervisor("fatura");
        ui::Dispatch::Click(*d.SpeedButton1);
        EXPECT_TRUE(d.login_alteracao_LoteAbatePreco);
        EXPECT_EQ(d.Q_LoteAbatePreco->State(), db::DataSetState::Edit);
        for (const char* aberta : {"ESPECIE_PAUTA", "ID_ESPECIE_GADO_NOTA", "QUANTIDADE_ACERTO", "DESCONTO EFETUADO"})
            EXPECT_TRUE(Editavel(d, aberta)) << aberta;
        // A carcass order: the weighing stays, and this session user may not change prices.
        for (const char* fechada : {"PESO", "CLASSIFICACAO", "TOTAL", "VALOR_UNITARIO", "PESO_LIQUIDO"})
            EXPECT_FALSE(Editavel(d, fechada)) << fechada;
        EXPECT_EQ(d.cxGrid1DBBandedTableView1->FocusedColumn()->FieldName(), "RASTREADO");
        ui::Dispatch::Run(&d, [&] {
            d.Q_LoteAbatePreco->Cancel();
            d.PageControl2->SelectTab(d.TabSheet2);
            d.PageControl2->SelectTab(d.TabSheet12);
        });
        EXPECT_FALSE(d.login_alteracao_LoteAbatePreco);
        EXPECT_FALSE(Editavel(d, "ESPECIE_PAUTA"));
    });
}

// Leaving the lot page posts a price typed there; entering it again reads the lots and prices
// as stored.
TEST_F(ModoPreco, SwitchingPagesKeepsAPendingPriceEdit) {
    double linha = 0;
    Lote1003([&](TF_OrdemCompraDetalhe& d) {
        Supervisor("fatura");
        ui::Dispatch::Click(*d.SpeedButton1);
        ASSERT_EQ(d.Q_LoteAbatePreco->State(), db::DataSetState::Edit);
        linha = d.Q_LoteAbatePreco->FieldByName("ID_LOTE_ABATE_PRECO").AsFloat();
        d.Q_LoteAbatePreco->FieldByName("DESCONTO EFETUADO").SetAsFloat(3);
        ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet2); });
        EXPECT_EQ(d.Q_LoteAbatePreco->State(), db::DataSetState::Browse);
        ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet12); });
        ASSERT_TRUE(d.Q_LoteAbatePreco->Active());
        EXPECT_TRUE(d.Q_LoteAbatePreco->Locate("ID_LOTE_ABATE_PRECO", core::Variant(linha)));
        EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("DESCONTO EFETUADO").AsFloat(), 3);
        // the carcass row's discount now differs from its weighing: closing offers to set it right
        pessoa.ExpectMessage("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?",
                             ui::mrNo);
    });
    EXPECT_EQ(Valor("SELECT DESCONTO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = " +
                    std::to_string(static_cast<int64_t>(linha)))
                  .AsFloat(),
              3);
}

TEST_F(ModoPreco, DemoBuyerWithThePriceRightMayChangeTheAdjustedPrice) {
    Lote1003([&](TF_OrdemCompraDetalhe& d) {
        Supervisor("fatura");
        ui::Dispatch::Click(*d.SpeedButton1);
        EXPECT_TRUE(d.permite_alterar_precos_lote);
        EXPECT_TRUE(Editavel(d, "VALOR_UNITARIO"));
    });
}

TEST_F(ModoPreco, CancelledLoginLeavesTheColumnsAsTheyWere) {
    Lote1003([&](TF_OrdemCompraDetalhe& d) {
        Supervisor("");
        ui::Dispatch::Click(*d.SpeedButton1);
        EXPECT_FALSE(d.login_alteracao_LoteAbatePreco);
        EXPECT_EQ(d.Q_LoteAbatePreco->State(), db::DataSetState::Browse);
        for (int i = 0; i < d.cxGrid1DBBandedTableView1->ColumnCount(); ++i)
            EXPECT_FALSE(d.cxGrid1DBBandedTableView1->Columns(i)->Editable()) << i;
    });
}

TEST_F(ModoPreco, ReleasingTheLotEndsTheModeAndLocksTheButton) {
    Lote1003([&](TF_OrdemCompraDetalhe& d) {
        Supervisor("fatura");
        ui::Dispatch::Click(*d.SpeedButton1);
        ui::Dispatch::Run(&d, [&] { d.Q_LoteAbatePreco->Cancel(); });
        pessoa.ExpectMessage("Deseja liberar a ordem de compra para o faturamento?", ui::mrYes);
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        EXPECT_FALSE(d.login_alteracao_LoteAbatePreco);
        EXPECT_FALSE(Editavel(d, "ESPECIE_PAUTA"));
        EXPECT_FALSE(d.SpeedButton1->Enabled());
    });
}

}  // namespace

namespace {

struct CasoResumo {
    const char* nome;
    EntradaResumoLote entrada;
    ResumoLote esperado;
};

// 300 kg at 300.00 per arroba and the seller's 1.5%: 6000.00 gross, 90.00 Funrural.
EntradaResumoLote Arroba() {
    EntradaResumoLote e;
    e.linhas = {{300, 300, 1}};
    e.arroba = true;
    e.aliquotaFunrural = 1.5;
    e.bonusFidelidade = 2;
    e.bonusUe = 1;
    e.bonusQualidade = 3;
    return e;
}
EntradaResumoLote NoPrograma(bool ue) {
    EntradaResumoLote e = Arroba();
    e.programaBonus = e.participaProgramaBonus = true;
    e.propriedadeHabilitadoUe = ue;
    return e;
}

class ResumoValor : public ::testing::TestWithParam<CasoResumo> {};

TEST_P(ResumoValor, GrossFunruralBonusesAndNet) {
    const CasoResumo& c = GetParam();
    const ResumoLote r = CalculaResumoLote(c.entrada);
    EXPECT_DOUBLE_EQ(r.totalGeral, c.esperado.totalGeral);
    EXPECT_DOUBLE_EQ(r.totalCabecas, c.esperado.totalCabecas);
    EXPECT_DOUBLE_EQ(r.valorFunrural, c.esperado.valorFunrural);
    EXPECT_DOUBLE_EQ(r.bonusFidelidade, c.esperado.bonusFidelidade);
    EXPECT_DOUBLE_EQ(r.bonusUe, c.esperado.bonusUe);
    EXPECT_DOUBLE_EQ(r.bonusQualidade, c.esperado.bonusQualidade);
    EXPECT_NEAR(r.valorLiquido, c.esperado.valorLiquido, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Lote, ResumoValor,
    ::testing::Values(
        CasoResumo{"ArrobaRowOutsideTheProgramme", Arroba(), {6000, 1, 90, 0, 0, 0, 5910}},
        CasoResumo{"KilogramRows",
                   Com(Arroba(), [](auto& e) { e.arroba = false; e.linhas = {{300, 10, 2}, {100, 5.5, 3}}; }),
                   {3550, 5, 53.25, 0, 0, 0, 3496.75}},
        CasoResumo{"SettlementsFunruralReplacesTheRows", Com(Arroba(), [](auto& e) { e.funruralAcertos = 50; }),
                   {6000, 1, 50, 0, 0, 0, 5950}},
        CasoResumo{"BonusesOverTheValueLessFunrural", NoPrograma(true), {6000, 1, 90, 118.2, 59.1, 177.3, 6264.6}},
        CasoResumo{"EuBonusNeedsAnEnabledFarm", NoPrograma(false), {6000, 1, 90, 118.2, 0, 177.3, 6205.5}},
        CasoResumo{"SellerOutsideTheProgrammeGetsNone",
                   Com(NoPrograma(true), [](auto& e) { e.participaProgramaBonus = false; }),
                   {6000, 1, 90, 0, 0, 0, 5910}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModoPreco, LotSummaryShowsTheDemoLotsGrossValueAndHead) {
    Lote1003([&](TF_OrdemCompraDetalhe& d) {
        // 5400 kg at 300.00 per arroba over 18 head.
        EXPECT_EQ(d.lblTotalGeral->Caption(), "108.000,00");
        EXPECT_EQ(d.lblTotalCabecas->Caption(), "18,00");
        EXPECT_FALSE(d.lblValorLiquido->Caption().empty());
    });
}

}  // namespace
