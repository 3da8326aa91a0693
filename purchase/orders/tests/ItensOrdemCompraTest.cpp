// The rules behind an order's items: required fields, quota and price-table checks, the
// agent's commission by species, the order totals and the Funrural discount of a lot price.
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "purchase/orders/ItensOrdemCompra.h"

namespace {

struct LinhaObrigatorio {
    const char* nome;
    ItemDigitado item;
    std::string mensagem;
};
class Obrigatorio : public ::testing::TestWithParam<LinhaObrigatorio> {};
TEST_P(Obrigatorio, FirstBlankFieldIsRefused) {
    EXPECT_EQ(CampoObrigatorioFaltando(GetParam().item), GetParam().mensagem);
}
INSTANTIATE_TEST_SUITE_P(
    Campos, Obrigatorio,
    ::testing::Values(LinhaObrigatorio{"AllFilled", {"NEL", "3", "10", "18", "300"}, ""},
                      LinhaObrigatorio{"ZeroCountsAsFilled", {"NEL", "3", "0", "0", "0"}, ""},
                      LinhaObrigatorio{"RaceBlank", {"  ", "3", "10", "18", "300"}, "ATENÇÃO: Raça não informada! "},
                      LinhaObrigatorio{"SpeciesEmpty", {"NEL", "", "10", "18", "300"},
                                       "ATENÇÃO: Espécie não informada! "},
                      LinhaObrigatorio{"QuantityBlank", {"NEL", "3", " ", "18", "300"},
                                       "ATENÇÃO: Quantidade não informada! "},
                      LinhaObrigatorio{"WeightEmpty", {"NEL", "3", "10", "", "300"},
                                       "ATENÇÃO: Média de peso não informada! "},
                      LinhaObrigatorio{"PriceEmpty", {"NEL", "3", "10", "18", ""},
                                       "ATENÇÃO: Valor unitário não informado! "},
                      LinhaObrigatorio{"RaceReportedBeforeSpecies", {"", "", "", "", ""},
                                       "ATENÇÃO: Raça não informada! "}),
    [](const auto& info) { return std::string(info.param.nome); });

struct LinhaNegativo {
    const char* nome;
    double quantidade, mediaPeso, valorArroba;
    std::string mensagem;
};
class Negativo : public ::testing::TestWithParam<LinhaNegativo> {};
TEST_P(Negativo, FirstAmountTheOrderCannotHoldIsRefused) {
    const auto& l = GetParam();
    EXPECT_EQ(CampoNegativo(l.quantidade, l.mediaPeso, l.valorArroba), l.mensagem);
}
INSTANTIATE_TEST_SUITE_P(
    Campos, Negativo,
    ::testing::Values(LinhaNegativo{"AllPositive", 10, 18, 300, ""},
                      LinhaNegativo{"NoWeightNorPriceYet", 1, 0, 0, ""},
                      LinhaNegativo{"MinusZeroHeads", -0.0, 18, 300, "ATENÇÃO: Quantidade deve ser maior que zero! "},
                      LinhaNegativo{"NoHeads", 0, 18, 300, "ATENÇÃO: Quantidade deve ser maior que zero! "},
                      LinhaNegativo{"NegativeHeads", -10, 18, 300, "ATENÇÃO: Quantidade deve ser maior que zero! "},
                      LinhaNegativo{"MinusZeroWeight", 10, -0.0, 300,
                                    "ATENÇÃO: Média de peso não pode ser negativa! "},
                      LinhaNegativo{"NegativeWeight", 10, -18.5, 300,
                                    "ATENÇÃO: Média de peso não pode ser negativa! "},
                      LinhaNegativo{"NegativePrice", 10, 18, -300, "ATENÇÃO: Valor unitário não pode ser negativo! "},
                      LinhaNegativo{"HeadsReportedBeforePrice", -1, 18, -300,
                                    "ATENÇÃO: Quantidade deve ser maior que zero! "}),
    [](const auto& info) { return std::string(info.param.nome); });

struct LinhaCota {
    const char* nome;
    const char* metodo;
    const char* forma;
    double preco;
    CotaDia cota;
    LiberacaoPreco liberacao;
    const char* situacao;
    std::string recusa;
};
class Cota : public ::testing::TestWithParam<LinhaCota> {};
TEST_P(Cota, SituationOrRefusal) {
    const auto& l = GetParam();
    const ResultadoPreco r = AplicaCota(l.metodo, l.forma, l.preco, l.cota, l.liberacao);
    EXPECT_EQ(r.situacao, l.situacao);
    EXPECT_EQ(r.recusa, l.recusa);
}
const CotaDia kCota{true, 300, 310};
const LiberacaoPreco kSem{};
INSTANTIATE_TEST_SUITE_P(
    Regra, Cota,
    ::testing::Values(
        LinhaCota{"BlockingCashAtTheLimit", "G", "VI", 300, kCota, kSem, "O", ""},
        LinhaCota{"BlockingCashOneCentAbove", "G", "VI", 300.01, kCota, kSem, "",
                  "Valor ultrapassa a Cota! O Valor à Vista permitido é 300,00"},
        LinhaCota{"BlockingTermOneCentAbove", "G", "PR", 310.01, kCota, kSem, "",
                  "Valor ultrapassa a Cota! O Valor à Prazo permitido é 310,00"},
        LinhaCota{"BlockingWithoutQuota", "G", "VI", 1, CotaDia{}, kSem, "", "Não existe Cota para esta data! "},
        LinhaCota{"BlockingCashReleasedAbove", "G", "VI", 305, kCota, LiberacaoPreco{true, "VI", 320}, "L", ""},
        LinhaCota{"BlockingCashAboveRelease", "G", "VI", 1320.5, kCota, LiberacaoPreco{true, "VI", 1320}, "",
                  "Valor ultrapassa a Cota! O Valor à Vista permitido é 1.320,00"},
        LinhaCota{"BlockingTermReleaseDoesNotRaiseCash", "G", "VI", 305, kCota, LiberacaoPreco{true, "PR", 400}, "",
                  "Valor ultrapassa a Cota! O Valor à Vista permitido é 300,00"},
        LinhaCota{"MarkingCashAtTheLimit", "M", "VI", 300, kCota, kSem, "O", ""},
        LinhaCota{"MarkingCashOneCentAbove", "M", "VI", 300.01, kCota, kSem, "A", ""},
        LinhaCota{"MarkingWithoutQuota", "", "PR", 1, CotaDia{}, kSem, "A", ""},
        LinhaCota{"MarkingTermWithinRelease", "M", "PR", 315, kCota, LiberacaoPreco{true, "PR", 320}, "L", ""},
        LinhaCota{"MarkingTermAboveRelease", "M", "PR", 321, kCota, LiberacaoPreco{true, "PR", 320}, "A", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

struct LinhaOriginacao {
    const char* nome;
    double preco;
    const char* situacao;
    const char* descricao;
};
class Originacao : public ::testing::TestWithParam<LinhaOriginacao> {};
TEST_P(Originacao, BaseAndMargin) {
    const auto r = ClassificaPrecoOriginacao(290, 10, GetParam().preco);
    EXPECT_EQ(r.situacao, GetParam().situacao);
    EXPECT_EQ(r.descricao, GetParam().descricao);
}
INSTANTIATE_TEST_SUITE_P(Tabela, Originacao,
                         ::testing::Values(LinhaOriginacao{"BelowBase", 280, "PO", "Preço Ok"},
                                           LinhaOriginacao{"AtBase", 290, "PO", "Preço Ok"},
                                           LinhaOriginacao{"WithinMargin", 299.99, "DM", "Preço Dentro da Margem"},
                                           LinhaOriginacao{"AtMargin", 300, "DM", "Preço Dentro da Margem"},
                                           LinhaOriginacao{"AboveMargin", 300.01, "AM", "Preço Acima da Margem"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Situacao, TextFollowsTheCodeOutsideThePriceTable) {
    EXPECT_EQ(DescricaoSituacao("O"), "Ok");
    EXPECT_EQ(DescricaoSituacao("L"), "Liberado");
    EXPECT_EQ(DescricaoSituacao("A"), "Ag. Liberação");
    EXPECT_EQ(DescricaoSituacao(""), "Ag. Liberação");
    EXPECT_EQ(MensagemEspecieForaTabela("3", "Novilha", "2201", "Originação Tocantins"),
              "Atenção! Espécie 3-Novilha não localizada na Tabela de Preço Originação 2201 - Originação Tocantins");
}

struct LinhaFunrural {
    const char* nome;
    double aliquota, atual;
    int digita, livre;
    double esperado;
};
class Funrural : public ::testing::TestWithParam<LinhaFunrural> {};
TEST_P(Funrural, DiscountOfALotPrice) {
    const auto& l = GetParam();
    EXPECT_DOUBLE_EQ(DescontoFunruralLote(l.aliquota, l.atual, l.digita, l.livre, 10000), l.esperado);
}
INSTANTIATE_TEST_SUITE_P(Regra, Funrural,
                         ::testing::Values(LinhaFunrural{"SellerWithoutRateTakesDefault", 0, 5, 1, 0, 230},
                                           LinhaFunrural{"SellerRate", 1.5, 5, 1, 0, 150},
                                           LinhaFunrural{"FreeFunruralKeepsValue", 1.5, 5, 1, 1, 5},
                                           LinhaFunrural{"PlantDoesNotTypeKeepsValue", 1.5, 5, 0, 0, 5}),
                         [](const auto& info) { return std::string(info.param.nome); });

// On the demo database: order 1001 (farm in MS at 12 % ICMS, Funrural 2.3 %) with a Boi
// (list price 3200, whole ICMS) and a Vaca (list price 2600, half the ICMS).
class ItensNoBanco : public ModuloCarregadoTest {
protected:
    void Item(int id, int ordem, int especie, double qtd, double peso, double valor, const char* pauta = "NULL") {
        Sql("INSERT INTO ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, "
            "ID_ESPECIE_GADO, QUANTIDADE, PESO_MEDIO, VALOR_ARROBA, VALOR_PAUTA, FORMA_PAGAMENTO, SITUACAO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(ordem) + ", " + std::to_string(especie) + ", " +
            core::text::ShortestNumber(qtd) + ", " + core::text::ShortestNumber(peso) + ", " +
            core::text::ShortestNumber(valor) + ", " + pauta + ", 'VI', 'O')");
    }
};

TEST_F(ItensNoBanco, TotalsOfTheStoredItemsByGroup) {
    const TotaisOrdem t = LeTotaisOrdem(1001);
    EXPECT_DOUBLE_EQ(t.valorTotal, 20 * 19.5 * 310 + 15 * 14 * 285);
    EXPECT_DOUBLE_EQ(t.cabecas, 35);
    EXPECT_DOUBLE_EQ(t.valorPauta, 20 * 3200 + 15 * 2600);
    EXPECT_DOUBLE_EQ(t.valorIcms, 64000 * 0.12 + 39000 * 0.12 * 0.5);
    EXPECT_DOUBLE_EQ(t.valorFunrural, 1472 + 897);
}

TEST_F(ItensNoBanco, ANovilhaOfTenHeadsAddsFiftyFourThousandUnderAnyUnit) {
    const double antes = LeTotaisOrdem(1001).valorTotal;
    Item(9001, 1001, 3, 10, 18, 300);
    EXPECT_DOUBLE_EQ(LeTotaisOrdem(1001).valorTotal - antes, 54000);
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UNIDADE_COMPRA = 'K' WHERE CODIGO_EMPRESA = 1");
    EXPECT_DOUBLE_EQ(LeTotaisOrdem(1001).valorTotal - antes, 54000);
}

TEST_F(ItensNoBanco, ItemWithoutStateListPriceAddsItsOwnToTheBaseButNoIcms) {
    const TotaisOrdem antes = LeTotaisOrdem(1001);
    Item(9002, 1001, 3, 10, 18, 300, "1000");  // no MS list price for Novilha
    const TotaisOrdem depois = LeTotaisOrdem(1001);
    EXPECT_DOUBLE_EQ(depois.valorPauta - antes.valorPauta, 10000);
    EXPECT_DOUBLE_EQ(depois.valorIcms, antes.valorIcms);
    EXPECT_NEAR(depois.valorFunrural - antes.valorFunrural, 230, 1e-9);
}

TEST_F(ItensNoBanco, FarmWithoutStateGetsNoIcmsAndTheStoredListPrice) {
    Sql("UPDATE ORVEX_PEC.PROPRIEDADE_RURAL SET CEP = NULL WHERE ID_PROPRIEDADE_RURAL = 2201");
    const TotaisOrdem t = LeTotaisOrdem(1001);
    EXPECT_DOUBLE_EQ(t.valorIcms, 0);
    EXPECT_DOUBLE_EQ(t.valorPauta, 20 * 3200 + 15 * 2600);  // the items' stored prices
}

TEST_F(ItensNoBanco, LastItemDeletedGivesZeros) {
    Sql("DELETE FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001");
    const TotaisOrdem t = LeTotaisOrdem(1001);
    EXPECT_EQ(t.valorTotal, 0);
    EXPECT_EQ(t.cabecas, 0);
    EXPECT_EQ(t.valorPauta, 0);
    EXPECT_EQ(t.valorIcms, 0);
    EXPECT_EQ(t.valorFunrural, 0);
}

TEST_F(ItensNoBanco, CommissionOfTheAgentBySpecies) {
    const TComissaoEspecie c = ComissaoEspecie("2210");
    EXPECT_EQ(c.utiliza, 1);
    EXPECT_EQ(c.permite_alterar_aliquota, 1);
    EXPECT_EQ(c.idEspecieComissao, 2201);
    EXPECT_DOUBLE_EQ(aliquotaComissaoEspecie(2201, 2), 1.2);
    const TComissaoEspecie vazio = ComissaoEspecie("  ");
    EXPECT_EQ(vazio.utiliza, 0);
    EXPECT_EQ(vazio.idEspecieComissao, 0);
    // A seller is no agent: no commission type.
    EXPECT_EQ(ComissaoEspecie("2201").utiliza, 0);
    try {
        aliquotaComissaoEspecie(2201, 4);
        FAIL() << "a missing rate must fail";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas "
                     "nos itens no Tipo de Comissão [2201]");
    }
}

TEST_F(ItensNoBanco, QuotaReleaseAndPriceTableLookups) {
    Sql("INSERT INTO ORVEX_PEC.COTA_COMPRA_GADO (ID_COTA_COMPRA_GADO, CODIGO_EMPRESA, DATA) VALUES (1, 1, "
        "TO_DATE('2026-12-18', 'YYYY-MM-DD'))");
    Sql("INSERT INTO ORVEX_PEC.COTA_COMPRA_GADO (ID_COTA_COMPRA_GADO, CODIGO_EMPRESA, DATA) VALUES (2, 1, "
        "TO_DATE('2026-12-18', 'YYYY-MM-DD'))");
    Sql("INSERT INTO ORVEX_PEC.ITEM_COTA_COMPRA_GADO VALUES (1, 1, 3, 'MS', 280, 290)");
    Sql("INSERT INTO ORVEX_PEC.ITEM_COTA_COMPRA_GADO VALUES (2, 2, 3, 'MS', 295, NULL)");
    Sql("INSERT INTO ORVEX_PEC.LIBERACAO_COTA VALUES (1, 1, 1001, 3, 'VI', TO_DATE('2026-12-18', 'YYYY-MM-DD'), 305)");
    const double dia = core::text::StrToDate("18/12/2026").Value();
    const CotaDia c = LeCota(1, dia, 3, "MS");
    EXPECT_TRUE(c.existe);
    EXPECT_DOUBLE_EQ(c.precoAvista, 295);  // the latest quota of the day
    EXPECT_DOUBLE_EQ(c.precoAprazo, 0);
    EXPECT_FALSE(LeCota(1, dia + 1, 3, "MS").existe);
    EXPECT_FALSE(LeCota(2, dia, 3, "MS").existe);
    const LiberacaoPreco l = LeLiberacao(1, 1001, 3, "VI", dia);
    EXPECT_TRUE(l.existe);
    EXPECT_DOUBLE_EQ(l.valorLiberado, 305);
    EXPECT_FALSE(LeLiberacao(1, 1001, 3, "PR", dia).existe);
    double base = 0, margem = 0;
    EXPECT_TRUE(LePrecoOriginacao(2201, 1, base, margem));
    EXPECT_DOUBLE_EQ(base, 290);
    EXPECT_DOUBLE_EQ(margem, 10);
    EXPECT_FALSE(LePrecoOriginacao(2201, 3, base, margem));
}

}  // namespace

namespace {

// The items of an order as the detail window holds them: cached, with an update object.
class ComissaoItens : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        itens.SetDatabaseName("Data_Base");
        itens.SQL().Add("SELECT I.ID_ITEM_ORDEM_COMPRA_GADO, I.ID_ESPECIE_GADO \"Código\", I.ALIQUOTA_COMISSAO");
        itens.SQL().Add("  FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I WHERE I.ID_ORDEM_COMPRA_GADO = 1001");
        itens.SQL().Add(" ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO");
        upd.ModifySQL().Add("UPDATE ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO SET ALIQUOTA_COMISSAO = :ALIQUOTA_COMISSAO");
        upd.ModifySQL().Add(" WHERE ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO");
        itens.SetCachedUpdates(true);
        itens.SetUpdateObject(&upd);
        itens.Open();
    }
    std::string Taxas() {
        auto rs = Sql("SELECT ALIQUOTA_COMISSAO FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001 "
                      "ORDER BY ID_ITEM_ORDEM_COMPRA_GADO");
        std::string t;
        for (auto& r : rs.rows) t += (r[0].IsNull() ? std::string("null") : r[0].AsString()) + ";";
        return t;
    }
    db::UpdateSql upd;
    db::Query itens;
};

TEST_F(ComissaoItens, NewAgentRatesAreStoredForEveryItem) {
    Sql("UPDATE ORVEX_PEC.TIPO_COMISSAO_ESPECIE SET ALIQUOTA_COMISSAO = 2.5 WHERE ID_ESPECIE_GADO = 1");
    AplicaComissaoItens(itens, ComissaoEspecie("2210"));
    EXPECT_EQ(Taxas(), "2,5;1,2;");
    EXPECT_FALSE(itens.UpdatesPending());
}

TEST_F(ComissaoItens, AgentWithoutRatesBySpeciesZeroesThem) {
    AplicaComissaoItens(itens, TComissaoEspecie{});
    EXPECT_EQ(Taxas(), "0;0;");
}

TEST_F(ComissaoItens, AMissingRateChangesNoItem) {
    // The Boi rate is there, the Vaca rate is not: no item may end on the new agent's rate.
    Sql("DELETE FROM ORVEX_PEC.TIPO_COMISSAO_ESPECIE WHERE ID_ESPECIE_GADO = 2");
    Sql("UPDATE ORVEX_PEC.TIPO_COMISSAO_ESPECIE SET ALIQUOTA_COMISSAO = 2.5 WHERE ID_ESPECIE_GADO = 1");
    const std::string antes = Taxas();
    EXPECT_THROW(AplicaComissaoItens(itens, ComissaoEspecie("2210")), core::Exception);
    EXPECT_EQ(Taxas(), antes);
    EXPECT_FALSE(itens.UpdatesPending());
    itens.First();
    EXPECT_DOUBLE_EQ(itens.FieldByName("ALIQUOTA_COMISSAO").AsFloat(), 1.5);
}

TEST_F(ComissaoItens, AFailedWriteRollsEveryItemBack) {
    // The second item's write fails on the server: the first must not stay written.
    upd.ModifySQL().Clear();
    upd.ModifySQL().Add("UPDATE ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO SET ALIQUOTA_COMISSAO =");
    upd.ModifySQL().Add(" DECODE(:OLD_ID_ITEM_ORDEM_COMPRA_GADO, 2202, 1 / 0, :ALIQUOTA_COMISSAO)");
    upd.ModifySQL().Add(" WHERE ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO");
    Sql("UPDATE ORVEX_PEC.TIPO_COMISSAO_ESPECIE SET ALIQUOTA_COMISSAO = 2.5 WHERE ID_ESPECIE_GADO = 1");
    const std::string antes = Taxas();
    EXPECT_THROW(AplicaComissaoItens(itens, ComissaoEspecie("2210")), core::DatabaseError);
    EXPECT_EQ(Taxas(), antes);
}

}  // namespace
