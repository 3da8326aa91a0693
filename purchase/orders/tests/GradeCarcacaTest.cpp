// The lot's price grid: the weight tabs, the net weight after a typed change with the row's
// total and Funrural, the lookups of class, typification and quality, the row colours and
// the lock of the advances with the negotiation data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/PrecoLote.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"
#include "purchase/orders/tests/EscolheNaPesquisa.h"

namespace {

struct CasoPesoLiquido {
    const char* nome;
    EntradaPesoLiquido entrada;
    double esperado;
};

EntradaPesoLiquido Vivo(double peso, double efetuado, double tipificacao, double kg) {
    EntradaPesoLiquido e;
    e.peso = peso;
    e.descontoEfetuado = efetuado;
    e.descontoTipificacao = tipificacao;
    e.descontoPeso = kg;
    return e;
}
EntradaPesoLiquido Morto(double pesagens, double efetuado, double kg) {
    EntradaPesoLiquido e = Vivo(999, efetuado, 50, kg);
    e.pesoMorto = true;
    e.pesoPesagens = pesagens;
    return e;
}

class PesoLiquido : public ::testing::TestWithParam<CasoPesoLiquido> {};

TEST_P(PesoLiquido, AfterTheRowsDiscounts) {
    EXPECT_DOUBLE_EQ(PesoLiquidoLinha(GetParam().entrada), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Grade, PesoLiquido,
    ::testing::Values(CasoPesoLiquido{"LiveDiscountMadeBeforeTypification", Vivo(1000, 10, 20, 0), 900},
                      CasoPesoLiquido{"LiveTypificationWithoutDiscountMade", Vivo(1000, 0, 20, 0), 800},
                      CasoPesoLiquido{"LiveGrossWithoutDiscounts", Vivo(1000, 0, 0, 0), 1000},
                      CasoPesoLiquido{"LiveKilosAfterThePercentage", Vivo(1000, 10, 0, 15), 885},
                      CasoPesoLiquido{"CarcassTakesTheWeighingsNotTheGross", Morto(600, 0, 0), 600},
                      CasoPesoLiquido{"CarcassDiscountMadeOnTheWeighings", Morto(600, 10, 4), 536},
                      CasoPesoLiquido{"CarcassWithoutWeighingsIsTheKilosBelowZero", Morto(0, 0, 7), -7}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoCor {
    const char* nome;
    const char* situacao;
    bool selecionada;
    unsigned fonte, fundo;
    bool fundoProprio;
};

class CorLinha : public ::testing::TestWithParam<CasoCor> {};

TEST_P(CorLinha, TextAndBackground) {
    const CasoCor& c = GetParam();
    const CorLinhaPreco r = CorDaLinhaPreco(c.situacao, c.selecionada);
    EXPECT_EQ(r.fonte, c.fonte);
    EXPECT_EQ(r.fundoProprio, c.fundoProprio);
    if (c.fundoProprio) {
        EXPECT_EQ(r.fundo, c.fundo);
    }
}

INSTANTIATE_TEST_SUITE_P(Grade, CorLinha,
                         ::testing::Values(CasoCor{"RefusedPriceIsRed", "R", false, 0x0000FF, 0, false},
                                           CasoCor{"ApprovedPriceIsBlack", "A", false, 0, 0, false},
                                           CasoCor{"NoStateIsBlack", "", false, 0, 0, false},
                                           CasoCor{"SelectedRefusedRowWhiteOnDarkBlue", "R", true, 0xFFFFFF,
                                                   0x6A240A, true},
                                           CasoCor{"SelectedRowWhiteOnDarkBlue", "", true, 0xFFFFFF, 0x6A240A, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// 09:00 of the day the demo was built: its orders lie around it.
const core::DateTime kHoje(std::floor(core::Clock::Now().Value()) + 0.375);

class GradeCarcaca : public AmbienteOrdens {
protected:
    void NoDetalhe(double ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& acoes) {
        ListaNaOrdem(ordem);
        if (HasFatalFailure()) return;
        NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
            acoes(d);
            ui::Dispatch::Run(&d, [&] {
                if (d.Q_LoteAbatePreco->State() != db::DataSetState::Browse) d.Q_LoteAbatePreco->Cancel();
            });
        });
    }
    // A live row of the live-weight order 1002's lot: 1000 kg, 10% discount made, 20 kg off.
    void LinhaViva1002() {
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, "
            "QUANTIDADE_ACERTO, PESO, DESCONTO, DESCONTO_PESO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, TIPO_PESO, "
            "VALOR_UNITARIO) VALUES (2296, 2202, 1, 4, 4, 1000, 10, 20, 50, 440, 'V', 10)");
        Sql("COMMIT");
    }
    static ui::cxGridDBColumn& Coluna(TF_OrdemCompraDetalhe& d, const char* campo) {
        return *d.cxGrid1DBBandedTableView1->GetColumnByFieldName(campo);
    }
    // Types into a price cell as price-change mode would let the clerk.
    static void Digita(TF_OrdemCompraDetalhe& d, const char* campo, double valor) {
        ui::cxGridDBColumn& c = Coluna(d, campo);
        c.SetEditable(true);
        c.SetFocusable(true);
        ui::Dispatch::Run(&d, [&] {
            ASSERT_TRUE(d.cxGrid1DBBandedTableView1->EditValue(1, c, core::Variant(valor))) << campo;
        });
    }
    static double Campo(TF_OrdemCompraDetalhe& d, const char* campo) {
        return d.Q_LoteAbatePreco->FieldByName(campo).AsFloat();
    }
    void Escolhe(const core::Variant& codigo, std::vector<std::string>* oferecidos = nullptr) {
        EscolheNaPesquisa(pessoa, codigo, oferecidos);
    }
    static void Botao(TF_OrdemCompraDetalhe& d, const char* campo) {
        ui::Dispatch::Run(&d, [&] { d.cxGrid1DBBandedTableView1->ClickButton(1, Coluna(d, campo)); });
    }

    core::ScopedClock relogio{kHoje};
};

// Order 1003's lot: 18 carcasses of 150 + 150 kg in its price row's class.
TEST_F(GradeCarcaca, CarcassOrderTakesAtMostTheSettlementHeadOfItsClassWeighings) {
    // A heavier carcass of another quality, which the row's class does not take.
    Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEQUENCIA, PESO1, PESO2, "
        "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, ID_QUALIDADE_CARCACA) "
        "VALUES (2279, 2201, 99, 400, 400, 2201, 2201, 1, 2)");
    Sql("COMMIT");
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_FALSE(d.Q_LoteAbatePreco->IsEmpty());
        Digita(d, "QUANTIDADE_ACERTO", 2);
        EXPECT_DOUBLE_EQ(Campo(d, "PESO_LIQUIDO"), 600);
        // 600 kg at 300.00 per arroba.
        EXPECT_DOUBLE_EQ(Campo(d, "TOTAL"), 12000);
        // A discount made brings the settlement head back to the row's 18 head: every weighing.
        Digita(d, "DESCONTO EFETUADO", 10);
        EXPECT_DOUBLE_EQ(Campo(d, "QUANTIDADE_ACERTO"), 18);
        EXPECT_DOUBLE_EQ(Campo(d, "PESO_LIQUIDO"), 4860);
        EXPECT_DOUBLE_EQ(Campo(d, "TOTAL"), 97200);
    });
}

// The two species columns show names: the list species of the order's price rows, the invoice
// species of its producer invoices; the clerk picks a name and the row gets its key.
TEST_F(GradeCarcaca, SpeciesColumnsShowAndTakeTheNamesOfTheOrdersLists) {
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA) "
        "VALUES (2291, 1003, 7701)");
    Sql("INSERT INTO ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL_PRODUTOR, "
        "ID_ESPECIE_GADO, QUANTIDADE) VALUES (2291, 2291, 2, 6)");
    Sql("INSERT INTO ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL_PRODUTOR, "
        "ID_ESPECIE_GADO, QUANTIDADE) VALUES (2292, 2291, 1, 12)");
    // Another order's invoice offers nothing here.
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA) "
        "VALUES (2293, 1002, 7702)");
    Sql("INSERT INTO ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL_PRODUTOR, "
        "ID_ESPECIE_GADO, QUANTIDADE) VALUES (2293, 2293, 3, 1)");
    Sql("COMMIT");
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_FALSE(d.Q_LoteAbatePreco->IsEmpty());
        ui::cxGridDBBandedTableView& v = *d.cxGrid1DBBandedTableView1;
        ui::cxGridDBColumn& pauta = Coluna(d, "ESPECIE_PAUTA");
        ui::cxGridDBColumn& nota = Coluna(d, "ID_ESPECIE_GADO_NOTA");
        EXPECT_EQ(v.DisplayText(1, pauta), "Boi");
        EXPECT_EQ(v.DisplayText(1, nota), "Boi");
        EXPECT_EQ(pauta.ListItems(), (std::vector<std::string>{"Boi"}));
        EXPECT_EQ(nota.ListItems(), (std::vector<std::string>{"Boi", "Vaca"}));
        nota.SetEditable(true);
        nota.SetFocusable(true);
        bool tomou = false;
        ui::Dispatch::Run(&d, [&] { tomou = v.EditText(1, nota, "Vaca"); });
        EXPECT_TRUE(tomou);
        EXPECT_EQ(Campo(d, "ID_ESPECIE_GADO_NOTA"), 2);
        EXPECT_EQ(v.DisplayText(1, nota), "Vaca");
    });
}

TEST_F(GradeCarcaca, CarcassRowWithoutWeighingsOfItsClassWeighsItsKilosBelowZero) {
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] {
            d.Q_LoteAbatePreco->Edit();
            d.Q_LoteAbatePreco->FieldByName("DESCONTO_PESO").SetAsFloat(5);
            // No carcass of the lot is of this quality.
            d.Q_LoteAbatePreco->FieldByName("ID_QUALIDADE_CARCACA").SetAsInteger(2);
        });
        Digita(d, "QUANTIDADE_ACERTO", 18);
        EXPECT_DOUBLE_EQ(Campo(d, "PESO_LIQUIDO"), -5);
    });
}

TEST_F(GradeCarcaca, FunruralFollowsTheTotalWhenThePlantTypesIt) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET DIGITA_FUNRURAL_ORDEM_COMPRA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET FUNRURAL_LIVRE = 0 WHERE ID_ORDEM_COMPRA_GADO = 1003");
    Sql("COMMIT");
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        d.v_aliquota_funrural = 1.5;
        Digita(d, "QUANTIDADE_ACERTO", 1);
        // 300 kg at 300.00 per arroba is 6000.00; 1.5% of it.
        EXPECT_DOUBLE_EQ(Campo(d, "TOTAL"), 6000);
        EXPECT_NEAR(Campo(d, "VALOR_DESCONTO_FUNRURAL"), 90, 1e-9);
        Digita(d, "VALOR_UNITARIO", 150);
        EXPECT_DOUBLE_EQ(Campo(d, "TOTAL"), 3000);
        EXPECT_NEAR(Campo(d, "VALOR_DESCONTO_FUNRURAL"), 45, 1e-9);
    });
}

TEST_F(GradeCarcaca, CarcassOrderLookupsOfferNothing) {
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        const std::string classe = d.Q_LoteAbatePreco->FieldByName("CLASSIFICACAO").AsString();
        for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "QUALIDADE"}) Botao(d, campo);
        EXPECT_EQ(d.Q_LoteAbatePreco->State(), db::DataSetState::Browse);
        EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("CLASSIFICACAO").AsString(), classe);
    });
}

TEST_F(GradeCarcaca, LiveRowTakesTheChosenClassTypificationAndQuality) {
    LinhaViva1002();
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_EQ(d.Q_LoteAbatePreco->FieldByName("ID_LOTE_ABATE_PRECO").AsInteger(), 2296);
        std::vector<std::string> classes;
        Escolhe(core::Variant(2201), &classes);
        Botao(d, "CLASSIFICACAO");
        // Only the classes of the row's species in the order's company.
        ASSERT_FALSE(classes.empty());
        for (const std::string& c : classes)
            EXPECT_EQ(Valor("SELECT ID_ESPECIE_GADO || '/' || CODIGO_EMPRESA FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM "
                            "WHERE ID_CLASSIFICACAO_PESAGEM = " + c).AsString(),
                      "1/1")
                << c;
        EXPECT_EQ(d.Q_LoteAbatePreco->State(), db::DataSetState::Edit);
        EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("CLASSIFICACAO").AsString(), "Boi padrão");
        EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("ID_CLASSIFICACAO_PESAGEM").AsInteger(), 2201);
        Escolhe(core::Variant(2201));
        Botao(d, "TIPIFICACAO");
        EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("TIPIFICACAO").AsString(), "Pad");
        // The typed discount made comes first: 1000 less 10% less 20 kg.
        EXPECT_DOUBLE_EQ(Campo(d, "PESO_LIQUIDO"), 880);
        Escolhe(core::Variant(2));
        Botao(d, "QUALIDADE");
        EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("QUALIDADE").AsString(), "Condenada");
    });
}

TEST_F(GradeCarcaca, CancelledLookupLeavesTheRowAndF3OpensTheFocusedColumnsLookup) {
    LinhaViva1002();
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        Escolhe(core::Variant());
        ui::cxGridDBBandedTableView& v = *d.cxGrid1DBBandedTableView1;
        ui::Dispatch::Run(&d, [&] { v.SetFocusedColumn(&Coluna(d, "QUALIDADE")); });
        ui::Word f3 = ui::VK_F3;
        ui::Dispatch::Run(&d, [&] { d.cxGrid1KeyDown(v.Grid(), f3, 0); });
        pessoa.Verify();
        EXPECT_EQ(d.Q_LoteAbatePreco->State(), db::DataSetState::Browse);
        EXPECT_TRUE(d.Q_LoteAbatePreco->FieldByName("QUALIDADE").IsNull());
    });
}

TEST_F(GradeCarcaca, WeightTabsSwitchRowsColumnsAndBandWidth) {
    LinhaViva1002();
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        ui::cxGridDBBandedTableView& v = *d.cxGrid1DBBandedTableView1;
        ASSERT_TRUE(d.TabSheetPesoVivo->TabVisible());
        EXPECT_EQ(d.PageControlPrecosLote->ActivePage(), d.TabSheetPesoVivo);
        ui::Dispatch::Run(&d, [&] { d.PageControlPrecosLote->SelectTab(d.TabSheetPesoMorto); });
        EXPECT_EQ(d.Q_LoteAbatePreco->ParamByName("TIPO_PESO").AsString(), "M");
        EXPECT_TRUE(d.Q_LoteAbatePreco->IsEmpty());
        EXPECT_EQ(v.Bands(0).Width, 696);
        EXPECT_TRUE(Coluna(d, "CLASSIFICACAO").Visible());
        EXPECT_FALSE(Coluna(d, "DESCONTO_PESO").Visible());
        ui::Dispatch::Run(&d, [&] { d.PageControlPrecosLote->SelectTab(d.TabSheetPesoVivo); });
        EXPECT_EQ(d.Q_LoteAbatePreco->FieldByName("ID_LOTE_ABATE_PRECO").AsInteger(), 2296);
        EXPECT_EQ(v.Bands(0).Width, 397);
        for (const char* campo : {"CLASSIFICACAO", "DESCONTO_CLASSIFICACAO", "UNIDADE_DESCONTO", "QUALIDADE",
                                  "DESC_IDADE", "RASTREADO", "VALOR_BONUS", "UNIDADE_BONUS"})
            EXPECT_FALSE(Coluna(d, campo).Visible()) << campo;
        EXPECT_TRUE(Coluna(d, "DESCONTO_PESO").Visible());
    });
}

// The age column follows the session company's grouping by age band, on the carcass tab only.
TEST_F(GradeCarcaca, AgeColumnShowsOnlyWhenTheCompanyGroupsPricesByAge) {
    for (const int agrupa : {0, 1}) {
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACERTO_POR_IDADE_ANIMAL = " + std::to_string(agrupa) +
            " WHERE CODIGO_EMPRESA = 1");
        Sql("COMMIT");
        NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
            ui::Dispatch::Run(&d, [&] { d.PageControlPrecosLote->SelectTab(d.TabSheetPesoMorto); });
            EXPECT_TRUE(Coluna(d, "CLASSIFICACAO").Visible());
            EXPECT_EQ(Coluna(d, "DESC_IDADE").Visible(), agrupa == 1) << agrupa;
        });
    }
}

TEST_F(GradeCarcaca, LiveTabFollowsTheWeightBasisChosen) {
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        ui::DBRadioGroup& base = *d.cxDBRadioGroupNegociacao;
        ui::Dispatch::Act(base, [&] { base.SelectItem(1); });
        EXPECT_FALSE(d.TabSheetPesoVivo->TabVisible());
        ui::Dispatch::Act(base, [&] { base.SelectItem(0); });
        EXPECT_TRUE(d.TabSheetPesoVivo->TabVisible());
    });
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) { EXPECT_FALSE(d.TabSheetPesoVivo->TabVisible()); });
}

TEST_F(GradeCarcaca, SelectedRowIsWhiteOnDarkBlueEvenWhenItsPriceWasRefused) {
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET SITUACAO_APROVACAO = 'R' WHERE ID_LOTE_ABATE_PRECO = 2201");
    Sql("COMMIT");
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        const ui::CellStyle s = d.cxGrid1DBBandedTableView1->CellStyleAt(1, Coluna(d, "PESO"));
        EXPECT_EQ(static_cast<unsigned>(s.Font.FontColor), 0xFFFFFFu);
        EXPECT_EQ(static_cast<unsigned>(s.BrushColor), 0x6A240Au);
    });
}

struct CasoDescontoClasse {
    const char* nome;
    const char* tipo;        // the class's discount kind
    double desconto;
    const char* unidade;
    const char* mostrado;    // the discount as the window shows it
};

class DescontoClasse : public GradeCarcaca, public ::testing::WithParamInterface<CasoDescontoClasse> {};

TEST_P(DescontoClasse, ClassDiscountWithItsUnitAgeAndShares) {
    const CasoDescontoClasse& c = GetParam();
    Sql(std::string("UPDATE ORVEX_PEC.CLASSIFICACAO_PESAGEM SET TIPO_DESCONTO = '") + c.tipo +
        "', PERCENTUAL_DESCONTO = 2.5 WHERE ID_CLASSIFICACAO_PESAGEM = 2201");
    // The order is priced in dollars; the class discounts 1.75 a unit in dollars.
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET CODIGO_INDICE = 2 WHERE ID_ORDEM_COMPRA_GADO = 1003");
    Sql("INSERT INTO ORVEX_PEC.CLASSIFICACAO_PESAGEM_INDICE (ID_CLASSIFICACAO_PESAGEM, CODIGO_INDICE, VALOR_DESCONTO) "
        "VALUES (2201, 2, 1.75)");
    Sql("INSERT INTO ORVEX_PEC.IDADE (ID_IDADE, DESCRICAO) VALUES (2201, '24 a 36 meses')");
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET ID_IDADE = 2201, TIPO_BONUS = 'V' WHERE ID_LOTE_ABATE_PRECO = 2201");
    Sql("COMMIT");
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& q = *d.Q_LoteAbatePreco;
        EXPECT_DOUBLE_EQ(q.FieldByName("DESCONTO_CLASSIFICACAO").AsFloat(), c.desconto);
        EXPECT_EQ(q.FieldByName("UNIDADE_DESCONTO").AsString(), c.unidade);
        EXPECT_EQ(q.FieldByName("UNIDADE_BONUS").AsString(), "US$");
        EXPECT_EQ(q.FieldByName("DESC_IDADE").AsString(), "24 a 36 meses");
        // The lot's only row holds all of its species' value and of the lot's.
        EXPECT_DOUBLE_EQ(q.FieldByName("PERCENTUAL_ESPECIE").AsFloat(), 100);
        EXPECT_DOUBLE_EQ(q.FieldByName("PERCENTUAL_TOTAL").AsFloat(), 100);
        ui::cxGridDBBandedTableView& v = *d.cxGrid1DBBandedTableView1;
        EXPECT_EQ(q.FieldByName("DESCONTO_CLASSIFICACAO").DisplayText(), c.mostrado);
        EXPECT_EQ(v.DisplayText(1, Coluna(d, "UNIDADE_DESCONTO")), c.unidade);
        EXPECT_EQ(v.DisplayText(1, Coluna(d, "DESC_IDADE")), "24 a 36 meses");
    });
}

INSTANTIATE_TEST_SUITE_P(Grade, DescontoClasse,
                         ::testing::Values(CasoDescontoClasse{"Percentage", "P", 2.5, "%", "2,50"},
                                           CasoDescontoClasse{"AmountInTheOrdersCurrency", "V", 1.75, "US$", "1,75"}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoDescontoTipificacao {
    const char* nome;
    double ordem;
    double linha;  // the price row shown
    double desconto;
};

class DescontoTipificacao : public GradeCarcaca, public ::testing::WithParamInterface<CasoDescontoTipificacao> {};

// The typification discounts 4.5% of a carcass; a live row has no carcass to discount.
TEST_P(DescontoTipificacao, ShownOnCarcassRowsOnly) {
    const CasoDescontoTipificacao& c = GetParam();
    LinhaViva1002();
    Sql("UPDATE ORVEX_PEC.TIPIFICACAO_GADO SET DESCONTO = 4.5 WHERE ID_TIPIFICACAO_GADO = 2201");
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET ID_TIPIFICACAO_GADO = 2201 WHERE ID_LOTE_ABATE_PRECO = 2296");
    Sql("COMMIT");
    NoDetalhe(c.ordem, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_EQ(d.Q_LoteAbatePreco->FieldByName("ID_LOTE_ABATE_PRECO").AsFloat(), c.linha);
        EXPECT_DOUBLE_EQ(Campo(d, "Desconto"), c.desconto);
    });
}

INSTANTIATE_TEST_SUITE_P(Grade, DescontoTipificacao,
                         ::testing::Values(CasoDescontoTipificacao{"CarcassRow", 1003, 2201, 4.5},
                                           CasoDescontoTipificacao{"LiveRow", 1002, 2296, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A lot whose rows are worth nothing has no shares to give: 0, never a division by zero.
TEST_F(GradeCarcaca, SharesAreZeroWhileTheLotIsWorthNothing) {
    for (const char* unitario : {"0", "NULL"}) {
        Sql(std::string("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = ") + unitario +
            " WHERE ID_LOTE_ABATE_PRECO = 2201");
        Sql("COMMIT");
        NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
            ASSERT_FALSE(d.Q_LoteAbatePreco->IsEmpty()) << unitario;
            EXPECT_DOUBLE_EQ(Campo(d, "PERCENTUAL_ESPECIE"), 0) << unitario;
            EXPECT_DOUBLE_EQ(Campo(d, "PERCENTUAL_TOTAL"), 0) << unitario;
            EXPECT_DOUBLE_EQ(Campo(d, "TOTAL_GERAL"), 0) << unitario;
        });
    }
}

struct CasoValorLote {
    const char* nome;
    int funruralLivre;  // the order's FUNRURAL_LIVRE
    double funrural, liquido;
    const char* liquidoMostrado;
};

class ValorLote : public GradeCarcaca, public ::testing::WithParamInterface<CasoValorLote> {};

// Order 1003's lot is worth 5400 kg at 300.00 per arroba, 108000.00; its open settlement
// deducts expenses, advances, Funrural and the invoice's IRRF and CSLL.
TEST_P(ValorLote, LotsValueLessTheSettlementsDeductions) {
    const CasoValorLote& c = GetParam();
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET FUNRURAL_LIVRE = " + std::to_string(c.funruralLivre) +
        " WHERE ID_ORDEM_COMPRA_GADO = 1003");
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET VALOR_DESCONTO_FUNRURAL = 1500 WHERE ID_LOTE_ABATE_PRECO = 2201");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, ENCERRADO, VALOR_DESPESAS, "
        "VALOR_ADIANTAMENTO, VALOR_FUNRURAL) VALUES (2291, 1003, 0, 0, 500, 1000, 1620)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2291, 2201)");
    // A cancelled settlement of the lot deducts nothing.
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, ENCERRADO, VALOR_DESPESAS, "
        "VALOR_ADIANTAMENTO, VALOR_FUNRURAL) VALUES (2292, 1003, 1, 0, 777, 777, 777)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2292, 2201)");
    // The invoice's taxed IRRF and CSLL count; the complementary invoice's and an exempt row do not.
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2291, 2291, 'N')");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2291, 2292, 'C')");
    for (const char* tributo : {"(2291, 2291, 5, 1, 200)", "(2292, 2291, 11, 1, 100)", "(2293, 2291, 5, 2, 40)",
                                "(2294, 2292, 5, 1, 999)", "(2295, 2292, 11, 1, 999)"})
        Sql(std::string("INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
                        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, IMPOSTO_CREDITADO) VALUES ") +
            tributo);
    Sql("COMMIT");
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& q = *d.Q_LoteAbatePreco;
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_DOUBLE_EQ(Campo(d, "TOTAL_GERAL"), 108000);
        EXPECT_DOUBLE_EQ(Campo(d, "QUANTIDADE_TOTAL"), 18);
        EXPECT_DOUBLE_EQ(Campo(d, "DESPESAS"), 500);
        EXPECT_DOUBLE_EQ(Campo(d, "VALOR_ADIANTAMENTO"), 1000);
        EXPECT_DOUBLE_EQ(Campo(d, "VALOR_FUNRURAL"), c.funrural);
        EXPECT_DOUBLE_EQ(Campo(d, "VALOR_IRRF"), 200);
        EXPECT_DOUBLE_EQ(Campo(d, "VALOR_CSLL"), 100);
        EXPECT_DOUBLE_EQ(Campo(d, "VALOR_TOTAL_GERAL"), c.liquido);
        EXPECT_EQ(q.FieldByName("TOTAL").DisplayText(), "108.000,0000");
        EXPECT_EQ(q.FieldByName("QUANTIDADE").DisplayText(), "18,0");
        EXPECT_EQ(q.FieldByName("VALOR_UNITARIO").DisplayText(), "300,00");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL_GERAL").DisplayText(), c.liquidoMostrado);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Grade, ValorLote,
    ::testing::Values(CasoValorLote{"SettlementsFunrural", 0, 1620, 104580, "104.580,00"},
                      // A Funrural-free order takes the rows' own Funrural.
                      CasoValorLote{"FunruralFreeOrderTakesTheRows", 1, 1500, 104700, "104.700,00"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(GradeCarcaca, SharesOfTheSpeciesAndOfTheLotsValue) {
    // A second live row of another species on order 1002's lot beside the first.
    LinhaViva1002();
    // 2640 kg at a yield of 50%: 1320 kg net against the first row's 440 kg, at the same price.
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, "
        "PESO, DESCONTO, DESCONTO_PESO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, TIPO_PESO, VALOR_UNITARIO) "
        "VALUES (2297, 2202, 2, 1, 2640, 0, 0, 50, 1320, 'V', 10)");
    Sql("COMMIT");
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& q = *d.Q_LoteAbatePreco;
        ASSERT_EQ(q.RecordCount(), 2);
        // A quarter and three quarters of the lot's value.
        ASSERT_TRUE(q.Locate("ID_LOTE_ABATE_PRECO", core::Variant(2296)));
        EXPECT_DOUBLE_EQ(q.FieldByName("PERCENTUAL_TOTAL").AsFloat(), 25);
        EXPECT_DOUBLE_EQ(q.FieldByName("PERCENTUAL_ESPECIE").AsFloat(), 25);
        ASSERT_TRUE(q.Locate("ID_LOTE_ABATE_PRECO", core::Variant(2297)));
        EXPECT_DOUBLE_EQ(q.FieldByName("PERCENTUAL_TOTAL").AsFloat(), 75);
    });
}

TEST_F(GradeCarcaca, AdvancesOpenOnlyOnceALotsScheduleIsClosed) {
    // Order 1003's lot has its schedule closed; order 1002's has not.
    for (const auto& [ordem, aberto] : {std::pair{1003.0, true}, std::pair{1002.0, false}})
        NoDetalhe(ordem, [&](TF_OrdemCompraDetalhe& d) {
            ui::Dispatch::Run(&d, [&] { d.liberaDadosNegociacao(true); });
            for (const char* botao : {"SpeedButton18", "SpeedButton19", "SpeedButton20"})
                EXPECT_EQ(dynamic_cast<ui::Control*>(d.FindComponent(botao))->Enabled(), aberto) << ordem << botao;
        });
}

}  // namespace
