// Adding and removing the slaughter lots of a settlement on the demo orders: the figures
// stored, the Funrural rate, the link, the lot's integral flag, the incentive and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/StoredProc.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using namespace faturamento;

struct CasoTaxa {
    const char* nome;
    const char* preparo;
    bool usa23;
    double aliquota, funrural, liquido;
};

class TaxaLote : public AmbienteAcerto, public ::testing::WithParamInterface<CasoTaxa> {};

// Order 2401: one whole lot of 10 heads, 4500 kg at 300.00 per arroba, a natural-person seller.
TEST_P(TaxaLote, FiguresStoredOnTheSettlement) {
    const CasoTaxa& t = GetParam();
    if (*t.preparo) Sql(t.preparo);
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    c.usa23 = t.usa23;
    ASSERT_FALSE(RecusaLote(c, false));
    AdicionaLote(c, 2401);
    EXPECT_DOUBLE_EQ(Coluna(2450, "ALIQUOTA_FUNRURAL"), t.aliquota);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNRURAL"), t.funrural);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), t.liquido);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_LIQUIDO"), t.liquido);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO + VALOR_FUNRURAL"), 90000.00);
    EXPECT_EQ(c.situacaoAcerto, "A");
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450 AND ID_LOTE_ABATE = 2401"), 1);
    EXPECT_EQ(Coluna(2450, "SEQUENCIAL_CATEGORIA_ENTRADA"), 10);
    EXPECT_EQ(Conta("ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ACERTO = 2450"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TaxaLote,
    ::testing::Values(CasoTaxa{"ConfiguredNaturalPersonRate", "", false, 1.5, 1350.00, 88650.00},
                      CasoTaxa{"TwoPointThreeBox", "", true, 2.3, 2070.00, 87930.00},
                      CasoTaxa{"OrderFreeOfFunrural",
                               "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET FUNRURAL_LIVRE = 1 WHERE ID_ORDEM_COMPRA_GADO = 2401",
                               false, 0, 0, 90000.00},
                      CasoTaxa{"ParameterTakesTheConfiguredRate",
                               "UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_ALIQUOTA_DESCONTO = 1, FUNRURAL_PESSOA_FISICA = 2",
                               true, 2, 1800.00, 88200.00},
                      CasoTaxa{"SellersOwnRate",
                               "UPDATE ORVEX_PEC.PECUARISTA SET INCIDENCIA_FUNRURAL = 'P', ALIQUOTA_FUNRURAL = 1.2 "
                               "WHERE ID_ENTIDADE = 2201",
                               false, 1.2, 1080.00, 88920.00}),
    [](const auto& i) { return std::string(i.param.nome); });

class LotesAcerto : public AmbienteAcerto {};

TEST_F(LotesAcerto, AlteredSettlementKeepsItsStoredRate) {
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    Sql("UPDATE ORVEX_PEC.ACERTO SET ALIQUOTA_FUNRURAL = 1 WHERE ID_ACERTO = 2450");
    c.situacaoAcerto = "A";
    EXPECT_DOUBLE_EQ(AliquotaFunrural(c), 1);
}

TEST_F(LotesAcerto, LegalEntitySellerWithoutTheParameterIsNotWithheld) {
    ContextoAcerto c = NovoAcerto(2450, 2402, 2202);
    EXPECT_DOUBLE_EQ(AliquotaFunrural(c), 0);
}

TEST_F(LotesAcerto, RemovingAndAddingTheLotAgain) {
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    AdicionaLote(c, 2401);
    Sql("INSERT INTO ORVEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, VALOR) VALUES (2450, 2450, 10)");
    ASSERT_FALSE(RecusaLote(c, true));
    RetiraLote(c, 2401);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 0);
    EXPECT_EQ(Conta("ORVEX_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = 2450"), 0);  // the only lot went
    AdicionaLote(c, 2401);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 1);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 88650.00);
}

TEST_F(LotesAcerto, RemovalRecomputesFromTheLotsLeft) {
    ContextoAcerto c = NovoAcerto(2450, 2402, 2202);
    // a second lot of the order: 2 heads, 600 kg at 300.00
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SITUACAO_LOTE, INTEGRAL, "
        "DATA_LIBERACAO_FAT) VALUES (2460, 2402, 'C', 1, TRUNC(SYSDATE))");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO_NOTA, "
        "ID_CLASSIFICACAO_PESAGEM, TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, PESO_LIQUIDO, VALOR_UNITARIO) "
        "VALUES (2460, 2460, 1, 2201, 'V', 2, 2, 600, 600, 300)");
    AdicionaLote(c, 2402);
    AdicionaLote(c, 2460);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 48000 + 15680 + 12000);
    RetiraLote(c, 2402);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 12000);
}

TEST_F(LotesAcerto, PartlySettledLotIsNotWhole) {
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET QUANTIDADE_ACERTO = 6 WHERE ID_LOTE_ABATE = 2401");
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    AdicionaLote(c, 2401);
    EXPECT_EQ(Valor("SELECT INTEGRAL FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2401").AsFloat(), 0);
    RetiraLote(c, 2401);
    EXPECT_EQ(Valor("SELECT INTEGRAL FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2401").AsFloat(), 1);
}

TEST_F(LotesAcerto, FailedLinkLeavesTheSettlementAsItWas) {
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = 1 WHERE ID_ACERTO = 2450");
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET INTEGRAL = 0 WHERE ID_LOTE_ABATE = 2401");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (2450, 2450, 2401)");
    Sql("COMMIT");
    EXPECT_ANY_THROW(AdicionaLote(c, 2401));
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 1);
    EXPECT_EQ(Valor("SELECT INTEGRAL FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2401").AsFloat(), 0);
}

// Several columns of the stored row at once: in the order asked, as each alone; no row, nulls.
TEST_F(LotesAcerto, StoredRowReadsSeveralColumnsAtOnce) {
    NovoAcerto(2450, 2401, 2201);
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_INCENTIVO = 12.5, ALIQUOTA_FUNDEPEC = NULL, DEVOLUCAO_FINANCEIRA = 'OC' "
        "WHERE ID_ACERTO = 2450");
    const LinhaGravada linha(2450);
    const std::vector<core::Variant> v =
        linha.Valores({"DEVOLUCAO_FINANCEIRA", "VALOR_INCENTIVO", "ALIQUOTA_FUNDEPEC"});
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].AsString(), "OC");
    EXPECT_DOUBLE_EQ(v[1].AsFloat(), 12.5);
    EXPECT_TRUE(v[2].IsNull());
    EXPECT_EQ(linha.Numeros({"ALIQUOTA_FUNDEPEC", "VALOR_INCENTIVO"}), (std::vector<double>{0, 12.5}));
    const std::vector<core::Variant> semLinha = LinhaGravada(2459).Valores({"VALOR_INCENTIVO", "DEVOLUCAO_FINANCEIRA"});
    ASSERT_EQ(semLinha.size(), 2u);
    EXPECT_TRUE(semLinha[0].IsNull());
    EXPECT_TRUE(semLinha[1].IsNull());
}

struct CasoRecusa {
    const char* nome;
    const char* preparo;
    bool remocao;
    const char* mensagem;
};

class RecusasLote : public AmbienteAcerto, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasLote, MessageAndNothingDone) {
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    Sql(GetParam().preparo);
    const auto r = RecusaLote(c, GetParam().remocao);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, GetParam().mensagem);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasLote,
    ::testing::Values(
        CasoRecusa{"ClosedSettlementStopsSilently", "UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2450",
                   false, ""},
        CasoRecusa{"NoProducerInvoice", "DELETE FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = 2401",
                   false, "Operação não permitida! \rInforme as notas ficais do produtor"},
        CasoRecusa{"LegalEntityWithInvoiceRows",
                   "BEGIN UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1 WHERE ID_ACERTO = 2450; "
                   "INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (2450, 2450); END;",
                   true,
                   "Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no "
                   "grupo NF PJ / NFe."},
        CasoRecusa{"AdvancesOnTheInvoice",
                   "BEGIN UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2450 WHERE ID_ACERTO = 2450; "
                   "INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
                   "SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (2450, 2450, 10); END;",
                   false, "Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto."},
        CasoRecusa{"ReturnsBlockRemoval",
                   "INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, QUANTIDADE) VALUES (2450, 2450, 1)",
                   true, "Operação não Permitida!\rPara Prosseguir Exclua as Devoluções Lançadas neste Acerto."}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoIncentivo {
    const char* nome;
    double acerto, lote, resta;
};

class IncentivoRetirado : public ::testing::TestWithParam<CasoIncentivo> {};

TEST_P(IncentivoRetirado, LeavesTheRestNeverBelowZero) {
    EXPECT_DOUBLE_EQ(IncentivoAposRetirada(GetParam().acerto, GetParam().lote), GetParam().resta);
}

INSTANTIATE_TEST_SUITE_P(Valores, IncentivoRetirado,
                         ::testing::Values(CasoIncentivo{"Smaller", 150, 60, 90}, CasoIncentivo{"Larger", 150, 200, 0},
                                           CasoIncentivo{"LotWithout", 150, 0, 150},
                                           CasoIncentivo{"FourDecimals", 150.0001, 0.0001, 150}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(LotesAcerto, PrecociousIncentiveOfALot) {
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET VALOR_INCENTIVO = 60, EH_NOVILHO_PRECOCE = 1 WHERE ID_LOTE_ABATE = 2401");
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 0, 2401), 0);  // the company does not use it
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_NOVILHO_PRECOCE = 1 WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 0, 2401), 600000);
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    c.notaEntrada = 2450;
    AdicionaLote(c, 2401);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_INCENTIVO"), 60);
    EXPECT_EQ(Valor("SELECT INCENTIVO_UTILIZADO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2401").AsFloat(), 1);
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 0, 2401), 0);  // used
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_INCENTIVO = 150 WHERE ID_ACERTO = 2450");
    RetiraLote(c, 2401);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_INCENTIVO"), 90);
    EXPECT_EQ(Valor("SELECT INCENTIVO_UTILIZADO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2401").AsFloat(), 0);
}

TEST_F(LotesAcerto, ComplementInvoiceGetsNoIncentiveItems) {
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET VALOR_INCENTIVO = 60, EH_NOVILHO_PRECOCE = 1 WHERE ID_LOTE_ABATE = 2401");
    GeraItemPrecoce(1, 2450, 2401, 2450, 1);
    EXPECT_EQ(Valor("SELECT INCENTIVO_UTILIZADO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2401").AsFloat(), 0);
    GeraItemPrecoce(1, 2450, 2401, 2450, 0);
    EXPECT_EQ(Valor("SELECT INCENTIVO_UTILIZADO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2401").AsFloat(), 1);
}

TEST_F(LotesAcerto, FundsUnderTheirParameters) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET DESCONTAR_FUNDEPEC = 1, ALIQUOTA_FUNDEPEC = 0.2 WHERE CODIGO_EMPRESA = 1");
    ContextoAcerto c = NovoAcerto(2450, 2401, 2201);
    AdicionaLote(c, 2401);
    EXPECT_DOUBLE_EQ(Coluna(2450, "ALIQUOTA_FUNDEPEC"), 0.2);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNDEPEC"), 177.30);  // 0.2 % of 88650.00
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNDEINFRA"), 0);
    DesfazFundos(c);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNDEPEC"), 0);
}

TEST_F(LotesAcerto, KilogramPricesOutsideTheState) {
    // company 2 (TO) buys per kilogram from a farm in MS: the ICMS of the settlement's producer
    // invoice comes into the sub-total
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_ALIQUOTA_DESCONTO = 0, FUNRURAL_PESSOA_FISICA = 1.5");
    // the demo marks MS "DE" for company 1's plant; seen from TO it is another region
    Sql("UPDATE ORVEX_MAT.ESTADO SET CODIGO_REGIAO_UF = 'SS' WHERE UF = 'MS'");
    ContextoAcerto c = NovoAcerto(2450, 2405, 2201, 2);
    ASSERT_FALSE(RecusaLote(c, false));
    AdicionaLote(c, 2405);
    // 1620 kg at 19.50 = 31590.00, plus 1200.00 of ICMS; 1.5 % withheld over both
    EXPECT_DOUBLE_EQ(Coluna(2450, "ICMS_ORIGEM"), 1200);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNRURAL"), 491.85);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 32298.15);
}

struct CasoLegenda {
    const char* letra;
    const char* texto;
    const char* cor;
};

// The document legends of the settlement list come from the server with their colours.
TEST_F(LotesAcerto, SituationLegendsWithTheirColours) {
    const CasoLegenda casos[] = {{"D", "* Não Emitidas", "clBlack"},
                                 {"A", "* Emitidas", "clGreen"},
                                 {"C", "* Canceladas", "clRed"},
                                 {"R", "* Denegadas", "clPurple"}};
    for (const auto& c : casos) {
        db::StoredProc sp;
        sp.SetDatabaseName("Data_Base");
        sp.SetStoredProcName("ORVEX_NFE.DESCRICAO_SITUACAO_TELAS");
        sp.GetParams().CreateParam(db::FieldType::String, "SITUACAO", db::ParamDirection::InputOutput);
        sp.GetParams().CreateParam(db::FieldType::String, "COR_LABEL", db::ParamDirection::Output);
        sp.ParamByName("SITUACAO").SetAsString(c.letra);
        sp.ExecProc();
        EXPECT_EQ(sp.ParamByName("SITUACAO").AsString(), c.texto) << c.letra;
        EXPECT_EQ(sp.ParamByName("COR_LABEL").AsString(), c.cor) << c.letra;
    }
}

}  // namespace
