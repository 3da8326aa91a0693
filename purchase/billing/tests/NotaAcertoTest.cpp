// The incoming invoice a settlement's save makes: its species items, its totals and number,
// and the rows a save writes or, failing, leaves untouched.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Erro.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/NotaAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace nota_acerto_test {

using faturamento::ItemNota;
using faturamento::LinhaItem;

struct CasoItens {
    const char* nome;
    std::vector<LinhaItem> lotes, extras;
    faturamento::RegrasItens regras;
    std::vector<ItemNota> esperados;
};

faturamento::RegrasItens Regras(std::function<void(faturamento::RegrasItens&)> muda) {
    faturamento::RegrasItens r;
    r.destacaFunrural = 1;  // nothing taken off unless a case asks
    muda(r);
    return r;
}

class ItensDaNota : public ::testing::TestWithParam<CasoItens> {};

TEST_P(ItensDaNota, SpreadsWhatTheSettlementTakesOverTheSpecies) {
    const CasoItens& c = GetParam();
    const auto itens = faturamento::CalculaItensNota(c.lotes, c.extras, c.regras);
    ASSERT_EQ(itens.size(), c.esperados.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        EXPECT_EQ(itens[i].especie, c.esperados[i].especie) << i;
        EXPECT_DOUBLE_EQ(itens[i].quantidade, c.esperados[i].quantidade) << i;
        EXPECT_NEAR(itens[i].valorTotal, c.esperados[i].valorTotal, 1e-9) << i;
        EXPECT_NEAR(itens[i].valorUnitario, c.esperados[i].valorUnitario, 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ItensDaNota,
    ::testing::Values(
        CasoItens{"TwoLotsOfOneSpeciesMakeOneItem",
                  {{1, "CB", 10, 1000}, {1, "CB", 20, 2500}},
                  {},
                  Regras([](auto&) {}),
                  {{1, "CB", 30, 116.666667, 3500}}},
        CasoItens{"DebitOccurrencesByQuantityFirstCarriesTheRest",
                  {{1, "CB", 10, 1000}, {2, "CB", 30, 3000}},
                  {},
                  Regras([](auto& r) { r.valorOcorrencia = 100; }),
                  {{1, "CB", 10, 97.5, 975}, {2, "CB", 30, 97.5, 2925}}},
        CasoItens{"RemainderOfUnevenSharesGoesToTheFirst",
                  {{1, "CB", 1, 300}, {2, "CB", 1, 300}, {3, "CB", 1, 300}},
                  {},
                  Regras([](auto& r) { r.valorOcorrencia = 100; }),
                  {{1, "CB", 1, 266, 266}, {2, "CB", 1, 267, 267}, {3, "CB", 1, 267, 267}}},
        CasoItens{"ExpensesByValue",
                  {{1, "CB", 10, 1000}, {2, "CB", 10, 2000}},
                  {},
                  Regras([](auto& r) { r.despesa = 300; }),
                  {{1, "CB", 10, 90, 900}, {2, "CB", 10, 180, 1800}}},
        CasoItens{"FunruralComesOffInModeZero",
                  {{1, "CB", 100, 10000}},
                  {},
                  Regras([](auto& r) {
                      r.destacaFunrural = 0;
                      r.aliquotaFunrural = 1.5;
                  }),
                  {{1, "CB", 100, 98.5, 9850}}},
        CasoItens{"FunruralStaysInModeTwo",
                  {{1, "CB", 100, 10000}},
                  {},
                  Regras([](auto& r) {
                      r.destacaFunrural = 2;
                      r.aliquotaFunrural = 1.5;
                  }),
                  {{1, "CB", 100, 100, 10000}}},
        CasoItens{"IcmsOfOriginSpreadIntoTheItems",
                  {{1, "CB", 10, 1000}, {2, "CB", 10, 3000}},
                  {},
                  Regras([](auto& r) {
                      r.adiantamentoIcms = 400;
                      r.rateiaIcms = true;
                  }),
                  {{1, "CB", 10, 110, 1100}, {2, "CB", 10, 330, 3300}}},
        CasoItens{"RegionDeGetsNoIcmsShare",
                  {{1, "CB", 10, 1000}},
                  {},
                  Regras([](auto& r) {
                      r.adiantamentoIcms = 400;
                      r.rateiaIcms = true;
                      r.regiaoDE = true;
                  }),
                  {{1, "CB", 10, 100, 1000}}},
        CasoItens{"ZeroTotalTakesNoShare",
                  {{1, "CB", 10, 0}},
                  {},
                  Regras([](auto& r) { r.despesa = 50; }),
                  {{1, "CB", 10, 0, 0}}},
        CasoItens{"ReturnsJoinTheirSpecies",
                  {{1, "CB", 10, 1000}},
                  {{1, "CB", 2, 150}, {3, "CB", 1, 80}},
                  Regras([](auto&) {}),
                  {{1, "CB", 12, 95.833333, 1150}, {3, "CB", 1, 80, 80}}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ItensPorValorUnitario, EachUnitPriceOfASpeciesIsItsOwnItem) {
    const auto itens = faturamento::AgrupaValorUnitario(
        {{1, "KG", 10.50, 100, 1}, {1, "KG", 11.00, 200, 2}, {1, "KG", 10.50, 50.5, 1}});
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_DOUBLE_EQ(itens[0].valorUnitario, 10.50);
    EXPECT_DOUBLE_EQ(itens[0].quantidade, 150.5);
    EXPECT_DOUBLE_EQ(itens[0].valorTotal, 1580.25);
    EXPECT_DOUBLE_EQ(itens[0].cabecas, 2);
    EXPECT_DOUBLE_EQ(itens[1].valorTotal, 2200);
}

struct CasoTotais {
    const char* nome;
    faturamento::FigurasNota figuras;
    faturamento::RegrasNota regras;
    std::optional<double> debito;
    double valorTotal, totalProdutos, descontos, despesas;
};

class TotaisDaNota : public ::testing::TestWithParam<CasoTotais> {};

TEST_P(TotaisDaNota, FollowTheFunruralModeAndTheAdvanceSwitch) {
    const CasoTotais& c = GetParam();
    const auto t = faturamento::CalculaTotaisNota(c.figuras, c.regras, c.debito);
    EXPECT_DOUBLE_EQ(t.valorTotal, c.valorTotal);
    EXPECT_DOUBLE_EQ(t.totalProdutos, c.totalProdutos);
    EXPECT_DOUBLE_EQ(t.descontos, c.descontos);
    EXPECT_DOUBLE_EQ(t.despesasAcessorias, c.despesas);
}

// gross 10,000.00, net 9,000.00, Funrural 150.00, ICMS of origin 300.00 and its freight 20.00
constexpr faturamento::FigurasNota kFiguras{10000, 9000, 150, 0, 0, 300, 20};

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisDaNota,
    ::testing::Values(
        CasoTotais{"NetValueWhenAdvancesAreNotShown", kFiguras, {false, 0, false, false}, std::nullopt, 10000, 9000, 0, 0},
        CasoTotais{"GrossWithTheFunruralAsADiscount", kFiguras, {true, 1, false, false}, std::nullopt, 10000, 10150, 150,
                   0},
        CasoTotais{"GrossWithoutTheFunrural", kFiguras, {true, 0, false, false}, std::nullopt, 10000, 10000, 0, 0},
        CasoTotais{"FunruralAddedToTheTotal", kFiguras, {true, 2, false, false}, std::nullopt, 10150, 10150, 0, 0},
        CasoTotais{"IcmsOfOriginPrintedApart", kFiguras, {true, 0, true, false}, std::nullopt, 10000, 9680, 0, 320},
        CasoTotais{"NewNetInvoiceKeepsTheIcms", kFiguras, {false, 0, true, false}, std::nullopt, 10000, 9000, 0, 320},
        CasoTotais{"AlteredNetInvoiceTakesTheIcmsOff", kFiguras, {false, 0, true, false}, 0.0, 10000, 8680, 0, 320},
        CasoTotais{"IcmsSpreadIntoItemsIsNotApart", kFiguras, {true, 0, true, true}, std::nullopt, 10000, 10000, 0, 0},
        CasoTotais{"ComplementDebitLowersAnAlteredInvoice", kFiguras, {false, 0, false, false}, 100.0, 9900, 8900, 0, 0},
        CasoTotais{"OneBonusAboveZeroAddsBoth",
                   {10000, 9000, 0, -2, 5, 0, 0},
                   {false, 0, false, false},
                   std::nullopt,
                   10003,
                   9000,
                   0,
                   0},
        CasoTotais{"NoPositiveBonusAddsNothing",
                   {10000, 9000, 0, -2, 0, 0, 0},
                   {false, 0, false, false},
                   std::nullopt,
                   10000,
                   9000,
                   0,
                   0}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoNumero {
    const char* nome;
    const char* calculo;
    int controla, nfe, ambiente, contabilizar;
    const char* serie;
    const char* numero;
    const char* serieEsperada;
    const char* especie;
};

class NumeroDaNota : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroDaNota, NumberSeriesAndKindByTheRule) {
    const CasoNumero& c = GetParam();
    faturamento::ParametrosNumeracao p;
    p.calculoFaturamento = c.calculo;
    p.controlaNumeracaoNota = c.controla;
    p.utilizaNfe = c.nfe;
    p.tipoAmbiente = c.ambiente;
    faturamento::SeriesNota s{c.serie, "MP", "NFE", c.contabilizar};
    const auto n = faturamento::NumeraNotaNova(p, s, 5123, [] { return 77.0; });
    EXPECT_EQ(n.numero, c.numero);
    EXPECT_EQ(n.serie, c.serieEsperada);
    EXPECT_EQ(n.especie, c.especie);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroDaNota,
    ::testing::Values(CasoNumero{"MethodCSeriesThreeTakesTheKey", "METODO_C", 0, 0, 0, 0, "3", "5123", "3", "NF"},
                      CasoNumero{"MethodCSeriesOneTakesTheNextNumber", "METODO_C", 0, 0, 0, 0, "1", "77", "1", "NF"},
                      CasoNumero{"MethodCInHomologation", "METODO_C", 0, 1, 2, 1, "1", "77", "1", "NF"},
                      CasoNumero{"BookedCategoryUnderControlledNumbering", "METODO_A", 1, 0, 0, 1, "1", "77", "MP", "NFE"},
                      CasoNumero{"BookedCategoryInProduction", "METODO_C", 0, 1, 1, 1, "1", "77", "MP", "NFE"},
                      CasoNumero{"CategoryNotBookedTakesTheKey", "METODO_A", 1, 0, 0, 0, "1", "5123", "1", "NF"},
                      CasoNumero{"NoRuleTakesTheKey", "", 0, 0, 0, 1, "2", "5123", "2", "NF"}),
    [](const auto& i) { return std::string(i.param.nome); });

// A settlement of order 2401 saved through the editor: its invoice, items and taxation.
class GravacaoNota : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 0, UNIDADE_MEDIDA_NOTA_ENTRADA = 'CB'");
        Sql("UPDATE ORVEX_PEC.PECUARISTA SET DESTACA_FUNRURAL = 0");
    }
    // Makes a new settlement of order 2401 and saves it; antes runs before the save.
    void NovoAcertoGravado(const std::function<void(TF_ItemFaturamentoDetalhe&)>& antes = {}) {
        NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
            if (antes) antes(e);
            ui::Dispatch::Click(*e.B_Grava);
            e.Close();
        });
    }
    std::string Nota(const std::string& colunas) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("SELECT " + colunas + " FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.ACERTO A "
                        "WHERE A.ID_ORDEM_COMPRA_GADO = 2401 AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA");
        q.Open();
        std::string r;
        for (int i = 0; i < q.FieldCount(); ++i) r += (i ? "|" : "") + q.Fields(i).AsString();
        return r;
    }
};

TEST_F(GravacaoNota, SavingANewSettlementMakesItsInvoiceItemsAndTaxation) {
    NovoAcertoGravado();
    EXPECT_EQ(Nota("N.VALOR_TOTAL, N.DESCONTOS, N.ORIGEM, N.SITUACAO, N.FORMA_PGTO_SEFAZ, N.SEQUENCIAL_CATEGORIA_ENTRADA, "
                   "N.CODIGO_EMPRESA, N.NOTA_SAIDA"),
              "88650|0|F|F|15|14|1|0");
    EXPECT_EQ(Conta("ORVEX_PEC.ITEM_ESPECIE_NOTA I, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND I.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND I.QUANTIDADE = 10 "
                    "AND I.VALOR_TOTAL = 88650 AND I.VALOR_UNITARIO = 8865 AND I.CODIGO_UNIDADE_MEDIDA = 'CB'"),
              1);
    // the server's taxation sums the items into the products total
    EXPECT_EQ(Nota("N.TOTAL_PRODUTOS"), "88650");
    // the invoice is the settlement's invoice row, with its electronic invoice in typing
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N, "
                    "ORVEX_NFE.NOTA_FISCAL NF WHERE A.ID_ORDEM_COMPRA_GADO = 2401 AND AN.ID_ACERTO = A.ID_ACERTO "
                    "AND AN.TIPO_NOTA = 'F' AND AN.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA "
                    "AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
                    "AND NF.SITUACAO = 'D' AND AN.ID_ACERTO_NOTA_FISCAL IS NOT NULL"),
              1);
}

TEST_F(GravacaoNota, SavingAgainWithoutChangesKeepsTheInvoice) {
    NovoAcertoGravado();
    const std::string antes = Nota("N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.VALOR_TOTAL");
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        // the editor lists the settlement's own invoice as its one invoice row
        ASSERT_EQ(e.Q_AcertoNotaFiscal->RecordCount(), 1);
        EXPECT_EQ(e.Q_AcertoNotaFiscal->FieldByName("TIPO_NOTA").AsString(), "F");
        EXPECT_EQ(e.Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString() + "|" +
                      e.Q_AcertoNotaFiscal->FieldByName("VALOR").AsString(),
                  Nota("N.SEQUENCIAL_NOTA_ENTRADA, N.VALOR_TOTAL"));
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(Nota("N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.VALOR_TOTAL"), antes);
    EXPECT_EQ(Conta("ORVEX_MAT.NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 2401"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND AN.ID_ACERTO = A.ID_ACERTO"),
              1);
}

TEST_F(GravacaoNota, SellerIssuedInvoicesMakeNoInvoiceHere) {
    auto c = NovoAcerto(2450, 2401, 2201);
    c.categoriaEntrada = 14;
    c.nfTerceiros = true;
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1 WHERE ID_ACERTO = 2450");
    faturamento::AdicionaLote(c, 2401);
    bool terceiros = false;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        terceiros = F_FaturamentoDetalhe->CheckBox1->Checked();
        F_FaturamentoDetalhe->gerando_acerto = true;
        // the seller's invoices bring no payment line of their own
        pessoa.ExpectMessage(kTitulosMenores, ui::mrYes);
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_TRUE(terceiros);
    EXPECT_EQ(Conta("ORVEX_MAT.NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 2401"), 0);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = 2450"), 0);
}

// A step of the save that fails: its row's next key is taken already.
struct CasoFalha {
    const char* nome;
    const char* sequencia;
    const char* ocupa;  // inserts a row under the key, given at the end
    const char* mensagem;
};

class FalhaGravacaoNota : public GravacaoNota, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaGravacaoNota, LeavesNoInvoiceNorItsRowsAndTheSettlementAsItWas) {
    int lotesNoEditor = -1;
    const double proximo =
        Valor(std::string("SELECT ") + GetParam().sequencia + ".NEXTVAL FROM DUAL").AsFloat() + 1;
    Sql(std::string(GetParam().ocupa) + std::to_string(static_cast<long long>(proximo)) + ")");
    std::string erro;
    // the invoice is written with the lot the new settlement takes by itself
    antesDoEditor = [&] {
        pessoa.OnModal("F_Erro", [&](ui::Form& f) {
            erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
            f.Close();
        });
    };
    NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
        lotesNoEditor = e.Q_LotesAbatidos->RecordCount();
        e.Close();
    });
    EXPECT_EQ(lotesNoEditor, 0);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401"), 0);
    EXPECT_NE(erro.find(GetParam().mensagem), std::string::npos) << erro;
    EXPECT_EQ(Conta("ORVEX_MAT.NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 2401"), 0);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401 AND SEQUENCIAL_NOTA_ENTRADA IS NOT NULL"), 0);
    EXPECT_EQ(Conta("ORVEX_MAT.TRIBUTACAO_ENTRADA T WHERE NOT EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_ENTRADA N "
                    "WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)"),
              0);
    EXPECT_EQ(Conta("ORVEX_PEC.ITEM_ESPECIE_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA <> 2499 AND NOT EXISTS (SELECT 1 "
                    "FROM ORVEX_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA)"),
              0);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND F.ID_ACERTO = A.ID_ACERTO"),
              0);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND AN.ID_ACERTO = A.ID_ACERTO"),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Passos, FalhaGravacaoNota,
    ::testing::Values(CasoFalha{"Item", "ORVEX_PEC.SQ_ITEM_ESPECIE_NOTA",
                                "INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
                                "ID_ITEM_ESPECIE_NOTA) VALUES (2499, 1, ",
                                "Erro ao gerar o Item da Nota de Entrada: "},
                      CasoFalha{"Tributacao", "ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA",
                                "INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, "
                                "SEQUENCIAL_TRIBUTACAO_ENTRADA) VALUES (2531, 5, ",
                                "Erro ao gerar a Tributação Nota de Entrada: "}),
    [](const auto& i) { return std::string(i.param.nome); });

// The lot's post inserts the new settlement through its update object; rolled back, the row
// is new again and the next lot add inserts it once, without a save in between.
TEST_F(GravacaoNota, ANewSettlementRolledBackByItsLotIsInsertedByTheNextLotAdd) {
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET VALOR_INCENTIVO = 60, EH_NOVILHO_PRECOCE = 1 WHERE ID_LOTE_ABATE = 2401");
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_NOVILHO_PRECOCE = 1 WHERE CODIGO_EMPRESA = 1");
    const std::string proximo =
        std::to_string(static_cast<long long>(Valor("SELECT ORVEX_PEC.SQ_ITEM_ESPECIE_NOTA.NEXTVAL FROM DUAL").AsFloat() + 1));
    Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, ID_ITEM_ESPECIE_NOTA) "
        "VALUES (2499, 1, " + proximo + ")");
    antesDoEditor = [&] { pessoa.OnModal("F_Erro", [](ui::Form& f) { f.Close(); }); };
    double antesDaGravacao = -1, incentivo = -1;
    NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
        Sql("DELETE FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 2499");
        ui::Dispatch::Click(*e.SpeedButton4);
        antesDaGravacao = Conta("ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                                "AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND A.SITUACAO_ACERTO = 'C' "
                                "AND A.VALOR_BRUTO = 88710 AND A.SEQUENCIAL_CATEGORIA_ENTRADA = 14");
        incentivo = Valor("SELECT VALOR_INCENTIVO FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401").AsFloat();
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(antesDaGravacao, 1);
    // the first storing of a new row leaves the incentive out; it is written with the lot
    EXPECT_EQ(incentivo, 60);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE L, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND L.ID_ACERTO = A.ID_ACERTO"),
              1);
}

// A settlement changed in the editor and left without its save keeps what is stored.
TEST_F(GravacaoNota, LeavingWithoutSavingWritesNothingOfTheRow) {
    NovoAcertoGravado();
    const std::string antes = Nota("A.DATA_ICMS, A.CIDADE_ICMS, A.ID_PROPRIEDADE_RURAL");
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Focus(*e.DBEdit3);
        ui::Dispatch::Type(*e.DBEdit3, "Corumbá");
        e.Close();
    });
    EXPECT_EQ(Nota("A.DATA_ICMS, A.CIDADE_ICMS, A.ID_PROPRIEDADE_RURAL"), antes);
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Focus(*e.DBEdit3);
        ui::Dispatch::Type(*e.DBEdit3, "Corumbá");
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(Valor("SELECT CIDADE_ICMS FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401").AsString(), "Corumbá");
}

struct CasoLinhas {
    const char* nome;
    double liquido, adiantamento, ocorrencia;
    bool transferencia;
    std::vector<double> valores, adiantamentos, ocorrencias, empenhos, especies, dias;
};

class LinhasDePagamento : public ::testing::TestWithParam<CasoLinhas> {};

TEST_P(LinhasDePagamento, EachTermTakesItsShareUnrounded) {
    const CasoLinhas& c = GetParam();
    faturamento::BasePagamento b;
    b.liquido = c.liquido;
    b.adiantamento = c.adiantamento;
    b.ocorrencia = c.ocorrencia;
    b.faturamento = core::DateTime::FromDate(2026, 3, 10);
    b.empenhoVista = 11;
    b.empenhoPrazo = 22;
    if (c.transferencia) b.transferencia = std::make_pair(7.0, 33.0);
    const auto linhas = faturamento::LinhasPagamento({{1, 5, 30, 0, true}, {2, 6, 70, 30, false}}, b);
    std::vector<double> valores, adiantamentos, ocorrencias, empenhos, especies, dias;
    for (const auto& l : linhas) {
        valores.push_back(l.valor);
        adiantamentos.push_back(l.valorAdiantamento);
        ocorrencias.push_back(l.valorOcorrencia);
        empenhos.push_back(l.empenho);
        especies.push_back(l.especieTitulo);
        dias.push_back(l.data - b.faturamento);
    }
    ASSERT_EQ(valores.size(), c.valores.size());
    for (size_t i = 0; i < valores.size(); ++i) {
        EXPECT_NEAR(valores[i], c.valores[i], 1e-9) << i;
        EXPECT_NEAR(adiantamentos[i], c.adiantamentos[i], 1e-9) << i;
        EXPECT_NEAR(ocorrencias[i], c.ocorrencias[i], 1e-9) << i;
    }
    EXPECT_EQ(empenhos, c.empenhos);
    EXPECT_EQ(especies, c.especies);
    EXPECT_EQ(dias, c.dias);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasDePagamento,
    ::testing::Values(CasoLinhas{"ThirtyAndSeventyPercent", 1000.01, 0, 0, false, {300.003, 700.007}, {0, 0}, {0, 0},
                                 {11, 22}, {5, 6}, {0, 30}},
                      CasoLinhas{"AdvanceAndOccurrencesShared", 1000, 200, -50, false, {300, 700}, {60, 140}, {-15, -35},
                                 {11, 22}, {5, 6}, {0, 30}},
                      CasoLinhas{"TransferTakesTheParametersKindAndCommitment", 1000, 0, 0, true, {300, 700}, {0, 0},
                                 {0, 0}, {33, 33}, {7, 7}, {0, 30}}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoDiferenca {
    const char* nome;
    double liquido, titulos, ocorrencia, diferenca;
};

class DiferencaDosTitulos : public ::testing::TestWithParam<CasoDiferenca> {};

TEST_P(DiferencaDosTitulos, RoundedToTheEvenCent) {
    const CasoDiferenca& c = GetParam();
    EXPECT_DOUBLE_EQ(faturamento::DiferencaTitulos(c.liquido, c.titulos, c.ocorrencia), c.diferenca);
}

INSTANTIATE_TEST_SUITE_P(Casos, DiferencaDosTitulos,
                         ::testing::Values(CasoDiferenca{"HalfCentDown", 1000.125, 1000, 0, 0.12},
                                           CasoDiferenca{"HalfCentUp", 1000.375, 1000, 0, 0.38},
                                           CasoDiferenca{"TitlesAboveTheNet", 1000, 1000.01, 0, -0.01},
                                           CasoDiferenca{"OccurrenceBalanceCounts", 1000, 950, -50, 0},
                                           CasoDiferenca{"NothingLeft", 1000.01, 1000.01, 0, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(GravacaoNota, ANewInvoiceGetsTheOrdersTermsAndTheirTitles) {
    NovoAcertoGravado();
    // 30 % in cash and 70 % in 30 days of the net value 88,650.00
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A, ORVEX_FIN.TITULO_PAGAR T "
                    "WHERE A.ID_ORDEM_COMPRA_GADO = 2401 AND F.ID_ACERTO = A.ID_ACERTO "
                    "AND F.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND F.SITUACAO_PAGAMENTO = 'C' "
                    "AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR "
                    "AND T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND T.VALOR = ROUND(F.VALOR, 2) "
                    "AND ((F.PERCENTAGEM = 30 AND F.VALOR = 26595 AND T.DATA_VENCIMENTO = F.DATA) "
                    "  OR (F.PERCENTAGEM = 70 AND F.VALOR = 62055 AND T.DATA_VENCIMENTO - F.DATA = 0))"),
              2);
    EXPECT_EQ(Valor("SELECT SUM(T.VALOR) FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.ACERTO A "
                    "WHERE A.ID_ORDEM_COMPRA_GADO = 2401 AND T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA")
                  .AsFloat(),
              88650);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND F.ID_ACERTO = A.ID_ACERTO AND F.DATA - A.DATA = 30 AND F.CODIGO_EMPENHO = 2402"),
              1);
}

TEST_F(GravacaoNota, OperationWithoutFinanceWritesNoLineNorLink) {
    Sql("INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, GERA_FINANCEIRO) VALUES (2450, 1, 14, 0)");
    NovoAcertoGravado([&](TF_ItemFaturamentoDetalhe&) {
        Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO, "
            "VALOR, TIPO, TITULO_PAGAR) VALUES (2401, 2401, 100, 'FRETE', 0)");
    });
    EXPECT_EQ(Conta("ORVEX_MAT.NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 2401"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND F.ID_ACERTO = A.ID_ACERTO"),
              0);
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA N, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
              0);
}

TEST_F(GravacaoNota, PickedAdvanceIsLinkedToTheInvoice) {
    // picked before the new settlement takes its lot, whose post writes the invoice
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR, "
        "TIPO) VALUES (2455, 2401, 100, 'FRETE')");
    Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO, "
        "CODIGO_EMPENHO, VALOR, TIPO, TITULO_PAGAR) VALUES (2401, 2455, '2401', 100, 'FRETE', 0)");
    NovoAcertoGravado();
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA N, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND N.ID_ADIANTAMENTO_COMPRA_GADO = 2455 "
                    "AND N.VALOR = 100 AND N.CODIGO_EMPENHO = '2401' AND N.SEQUENCIAL_TITULO_PAGAR IS NULL"),
              1);
    EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 2401"), 0);
}

TEST_F(GravacaoNota, TitlesFollowTheirLines) {
    NovoAcertoGravado();
    const std::string nota = Valor("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401")
                                 .AsString();
    // a new value reaches the unpaid title
    Sql("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = 26600.004 WHERE PERCENTAGEM = 30 "
        "AND SEQUENCIAL_NOTA_ENTRADA = " + nota);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota + " AND VALOR = 26600"), 1);
    // a paid title stays when its line goes; an unpaid one goes with its line
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota +
        " AND VALOR = 26600");
    Sql("DELETE FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota), 1);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota + " AND DATA_BAIXA IS NOT NULL"), 1);
}

TEST_F(GravacaoNota, IcmsPaidAtOriginComesFromTheProducerInvoicesOfTheInvoicesSpecies) {
    // order 2401's producer invoice: 700.00 of ICMS on its items of species 1, 40.00 on another
    // species the invoice does not carry, and 50.00 of freight ICMS
    Sql("UPDATE ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR SET VALOR_ICMS = 700 WHERE ID_NOTA_FISCAL_PRODUTOR = 2401");
    Sql("INSERT INTO ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL_PRODUTOR, "
        "ID_ESPECIE_GADO, QUANTIDADE, VALOR_ICMS) VALUES (2450, 2401, 2, 0, 40)");
    Sql("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET VALOR_ICMS = 740, VALOR_ICMS_FRETE_REC_ORIGEM = 50 "
        "WHERE ID_NOTA_FISCAL_PRODUTOR = 2401");
    NovoAcertoGravado();
    EXPECT_EQ(Nota("N.ICMS_REC_ORIGEM"), "750");
}

// Order 2401's producer invoice (number 5501) with 700.00 of ICMS on its species 1 items and
// 50.00 of freight ICMS, under a saved settlement.
class IcmsDeOrigem : public GravacaoNota {
protected:
    void SetUp() override {
        GravacaoNota::SetUp();
        Sql("UPDATE ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR SET VALOR_ICMS = 700 WHERE ID_NOTA_FISCAL_PRODUTOR = 2401");
        Sql("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET VALOR_ICMS = 700, VALOR_ICMS_FRETE_REC_ORIGEM = 50 "
            "WHERE ID_NOTA_FISCAL_PRODUTOR = 2401");
        NovoAcertoGravado();
    }
    void RegravaAcerto(bool recalcula) {
        NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
            F_FaturamentoDetalhe->gerando_acerto = recalcula;
            ui::Dispatch::Click(*e.B_Grava);
        });
    }
    void ItemNaNota(int id, int especie, int incentivo) {
        Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, INCENTIVO_PRECOCE) SELECT " + std::to_string(id) +
            ", SEQUENCIAL_NOTA_ENTRADA, " + std::to_string(especie) + ", 1, 10, 10, " + std::to_string(incentivo) +
            " FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401");
    }
    double ItensDaEspecie(int especie) {
        return Conta("ORVEX_PEC.ITEM_ESPECIE_NOTA I, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                     "AND I.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND I.ID_ESPECIE_GADO = " +
                     std::to_string(especie));
    }
};

TEST_F(IcmsDeOrigem, RecalculatingDropsSpeciesNoLongerComputedButKeepsIncentiveItems) {
    ItemNaNota(2491, 2, 0);
    ItemNaNota(2492, 3, 1);
    RegravaAcerto(true);
    EXPECT_EQ(ItensDaEspecie(1), 1);
    EXPECT_EQ(ItensDaEspecie(2), 0);
    EXPECT_EQ(ItensDaEspecie(3), 1);
}

TEST_F(IcmsDeOrigem, TwoItemsOfTheSameSpeciesTakeTheProducerIcmsOnce) {
    ItemNaNota(2491, 1, 1);
    RegravaAcerto(false);
    ASSERT_EQ(ItensDaEspecie(1), 2);
    EXPECT_EQ(Nota("N.ICMS_REC_ORIGEM"), "750");
}

struct CasoNumerosProdutor {
    const char* nome;
    const char* numeros;  // as the settlement names its producer invoices
    const char* icms;
};

class NotasNomeadas : public IcmsDeOrigem, public ::testing::WithParamInterface<CasoNumerosProdutor> {};

TEST_P(NotasNomeadas, OnlyTheNamedProducerInvoicesCount) {
    Sql(std::string("UPDATE ORVEX_PEC.ACERTO SET NOTA_FISCAL_PRODUTOR = '") + GetParam().numeros +
        "' WHERE ID_ORDEM_COMPRA_GADO = 2401");
    RegravaAcerto(false);
    EXPECT_EQ(Nota("N.ICMS_REC_ORIGEM"), GetParam().icms);
}

// the freight ICMS of the settlement's producer invoices counts whatever the list names
INSTANTIATE_TEST_SUITE_P(
    Casos, NotasNomeadas,
    ::testing::Values(CasoNumerosProdutor{"NamesIt", "5501", "750"},
                      CasoNumerosProdutor{"NamesItAmongOthersWithBlanks", " 7001 , ,5501 ", "750"},
                      CasoNumerosProdutor{"NamesAnother", "7001", "50"},
                      CasoNumerosProdutor{"QuoteInANumberIsNoStatement", "7001'') OR (''1''=''1", "50"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
