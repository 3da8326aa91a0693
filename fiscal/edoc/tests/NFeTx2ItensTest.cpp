// The item group of the demo notes' TX2 documents against hand-written expected text.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fiscal/edoc/NFeTx2Itens.h"
#include "framework/tests/AmbienteModulo.h"

namespace {

std::vector<std::string> Esperado(const std::string& nome) {
    std::ifstream in(std::string(ORVEX_TX2_ITENS_DIR) + "/" + nome);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    EXPECT_FALSE(linhas.empty()) << nome;
    return linhas;
}

bool Tem(const std::vector<std::string>& l, const std::string& linha) {
    return std::find(l.begin(), l.end(), linha) != l.end();
}
bool TemCampo(const std::vector<std::string>& l, const std::string& campo) {
    return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(campo + "=", 0) == 0; });
}

// The lines from the first `de` to the first `ate` after it, both included.
std::vector<std::string> Trecho(const std::vector<std::string>& l, const std::string& de, const std::string& ate) {
    auto i = std::find(l.begin(), l.end(), de);
    if (i == l.end()) return {};
    auto f = std::find(i, l.end(), ate);
    return {i, f == l.end() ? f : f + 1};
}

class ItensNFe : public ModuloCarregadoTest {
protected:
    std::vector<std::string> Itens(int nota, edoc::ContextoItensNFe c) {
        std::vector<std::string> lista;
        edoc::gerarTX2ItensNFe(lista, nota, c);
        return lista;
    }
    static edoc::ContextoItensNFe Saida(int layout) {
        edoc::ContextoItensNFe c;
        c.layout = layout;
        c.empresa = 1;
        c.regimeTributario = 3;
        c.ufDestinatario = "MS";
        c.ambiente = 2;
        c.modelo = "55";
        return c;
    }
};

TEST_F(ItensNFe, Nota7101InBothLayouts) {
    EXPECT_EQ(Itens(7101, Saida(4)), Esperado("nota7101-layout4.tx2"));
    EXPECT_EQ(Itens(7101, Saida(3)), Esperado("nota7101-layout3.tx2"));
}

TEST_F(ItensNFe, SimplesRegimeWritesTheCsosnAndNoCst) {
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET TAG_ICMS = '102', CST_ICMS = '102', ORIGEM = 2 WHERE ID_ITEM_NOTA = 71031");
    auto c = Saida(4);
    c.regimeTributario = 1;
    const auto l = Itens(7103, c);
    EXPECT_TRUE(Tem(l, "CSOSN_N12A=102"));
    EXPECT_TRUE(Tem(l, "ORIG_N11=0"));
    EXPECT_FALSE(TemCampo(l, "CST_N12"));
    // the same item in a normal regime keeps its origin and CST
    c.regimeTributario = 3;
    const auto normal = Itens(7103, c);
    EXPECT_TRUE(Tem(normal, "ORIG_N11=2"));
    EXPECT_TRUE(Tem(normal, "CST_N12=102"));
}

TEST_F(ItensNFe, ValueOnlyReturnWritesZeroQuantities) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET TIPO_DEVOLUCAO = 'V' WHERE ID_NOTA_FISCAL = 7103");
    for (int layout : {3, 4}) {
        const auto l = Itens(7103, Saida(layout));
        EXPECT_TRUE(Tem(l, "QCOM_I10=0")) << layout;
        EXPECT_TRUE(Tem(l, "QTRIB_I14=0")) << layout;
        EXPECT_TRUE(Tem(l, "VPROD_I11=6300.00")) << layout;
    }
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET TIPO_DEVOLUCAO = 'F' WHERE ID_NOTA_FISCAL = 7103");
    EXPECT_TRUE(Tem(Itens(7103, Saida(4)), "QCOM_I10=300.0000"));
}

// A manual invoice's item with a discount is worth its quantity times its unit value.
TEST_F(ItensNFe, ManualInvoiceWithDiscountRecomputesTheProductValue) {
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET VALOR_DESCONTO = 10, TOTAL_ITEM = 6290 WHERE ID_ITEM_NOTA = 71031");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET ORIGEM = 'F' WHERE ID_NOTA_FISCAL = 7103");
    EXPECT_TRUE(Tem(Itens(7103, Saida(4)), "VPROD_I11=6290.00"));
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET ORIGEM = 'A' WHERE ID_NOTA_FISCAL = 7103");
    const auto l = Itens(7103, Saida(4));
    EXPECT_TRUE(Tem(l, "VPROD_I11=6300.00"));
    EXPECT_TRUE(Tem(l, "VDESC_I17=10.00"));
}

// The item's own bar codes go out only from the day the technical note is in force.
TEST_F(ItensNFe, BarCodesFollowTheTechnicalNote) {
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET CODIGO_BARRA = 'CB-1030', CODIGO_BARRA_TRIB = ' CB-1030T ' WHERE ID_ITEM_NOTA = 71031");
    EXPECT_FALSE(TemCampo(Itens(7103, Saida(4)), "CBARRA_I03A"));
    Sql("INSERT INTO ORVEX_PDV.NOTA_TECNICA (CODIGO_EMPRESA, MODELO, AMBIENTE, NOTA, VERSAO, DATA_VIGENCIA) "
        "VALUES (1, '55', 2, '2020.005', '1.00', TRUNC(SYSDATE) + 1)");
    EXPECT_FALSE(TemCampo(Itens(7103, Saida(4)), "CBARRA_I03A")) << "not in force before its day";
    Sql("UPDATE ORVEX_PDV.NOTA_TECNICA SET DATA_VIGENCIA = TRUNC(SYSDATE) WHERE NOTA = '2020.005' AND VERSAO = '1.00'");
    const auto l = Itens(7103, Saida(4));
    EXPECT_TRUE(Tem(l, "CBARRA_I03A=CB-1030"));
    EXPECT_TRUE(Tem(l, "CBARRATRIB_I71=CB-1030T"));
    auto producao = Saida(4);
    producao.ambiente = 1;
    EXPECT_FALSE(TemCampo(Itens(7103, producao), "CBARRA_I03A")) << "in force for the homologation environment only";
}

TEST_F(ItensNFe, IncomingImportWritesTheDiWithTwoAdditions) {
    auto c = Saida(4);
    c.entrada = true;
    const auto l = Itens(7107, c);
    EXPECT_EQ(Trecho(l, "INCLUIRPARTE=DI", "SALVARPARTE=DI"), Esperado("di-7107.tx2"));
    EXPECT_EQ(l.back(), "SALVARITEM");
    EXPECT_TRUE(Tem(l, "VII_P04=1200.00"));
}

TEST_F(ItensNFe, NoDiForAnOutgoingItemNorAnIncomingOneWithoutNumber) {
    const auto saida = Itens(7107, Saida(4));
    EXPECT_FALSE(Tem(saida, "INCLUIRPARTE=DI"));
    EXPECT_FALSE(TemCampo(saida, "NDI_I19"));
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA_DI SET NUMERO_DI = NULL WHERE ID_ITEM_NOTA = 71071");
    auto c = Saida(4);
    c.entrada = true;
    const auto semNumero = Itens(7107, c);
    EXPECT_FALSE(Tem(semNumero, "INCLUIRPARTE=DI"));
    EXPECT_FALSE(Tem(semNumero, "INCLUIRPARTE=ADI"));
}

TEST_F(ItensNFe, ExportDetailPerRegistrationAndDrawbackAlone) {
    auto c = Saida(4);
    c.ufDestinatario = "EX";
    const auto l = Itens(7102, c);
    EXPECT_EQ(Trecho(l, "INCLUIRPARTE=detExport", "SALVARITEM"), Esperado("export-7102.tx2"));
    Sql("DELETE FROM ORVEX_NFE.ITEM_NOTA_EXPORTACAO WHERE ID_ITEM_NOTA = 71021");
    const auto soDrawback = Itens(7102, c);
    EXPECT_EQ(Trecho(soDrawback, "INCLUIRPARTE=detExport", "SALVARITEM"),
              (std::vector<std::string>{"INCLUIRPARTE=detExport", "nDraw_I51=20240012345", "SALVARPARTE=detExport",
                                        "SALVARITEM"}));
    EXPECT_FALSE(Tem(soDrawback, "INCLUIRPARTE=ExportInd"));
}

// An item's own export record goes out as plain fields after its tax fields, without parts.
TEST_F(ItensNFe, ItemExportFieldsWithoutMarkers) {
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET EXP_NUMERO_RE = '240077000001', EXP_QUANTIDADE = 300 WHERE ID_ITEM_NOTA = 71031");
    const auto l = Itens(7103, Saida(4));
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(l.end() - 4, l.end()),
              (std::vector<std::string>{"NITEMPED_I61=000001", "NRE_I53=240077000001", "QEXPORT_I55=300.0000", "SALVARITEM"}));
    EXPECT_FALSE(Tem(l, "INCLUIRPARTE=detExport"));
}

TEST_F(ItensNFe, FcpOfLayoutFourAndItsExemptFinalConsumer) {
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET ALIQUOTA_FCP = 2, VALOR_FCP = 126, BASE_FCP = 6300 WHERE ID_ITEM_NOTA = 71031");
    auto c = Saida(4);
    const auto l = Itens(7103, c);
    EXPECT_TRUE(Tem(l, "PFCP_N17B=2.0000"));
    EXPECT_TRUE(Tem(l, "VFCP_N17C=126.00"));
    EXPECT_FALSE(TemCampo(l, "VBCFCP_N17A")) << "tag 000 has no FCP base";
    EXPECT_TRUE(Tem(l, "PICMS_N16=10.0000"));
    EXPECT_TRUE(Tem(l, "VICMS_N17=630.00"));
    c.consumidorFinal = true;
    c.interestadual = true;
    c.indicadorIEDest = 9;
    const auto isento = Itens(7103, c);
    EXPECT_FALSE(TemCampo(isento, "PFCP_N17B"));
    EXPECT_FALSE(TemCampo(isento, "VFCP_N17C"));
    const auto l3 = Itens(7103, Saida(3));
    EXPECT_FALSE(TemCampo(l3, "PFCP_N17B"));
    EXPECT_TRUE(Tem(l3, "PICMS_N16=12.0000"));
}

// A product counted in boxes of 10: the KORVELD installation offers the product's GTIN-14 only
// when its check digit holds; elsewhere the commercial DUN-14 goes first.
TEST_F(ItensNFe, PackagedProductWritesBoxesAndItsGtin) {
    Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, APURACAO_QUANTIDADE_EXPEDIDA, "
        "QUANTIDADE_EMBALAGEM) VALUES (7190, '1030', 'COSTELA', 1, 10)");
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET SEQUENCIAL_PRODUTO = 7190, EAN = '7891234567895', DUN14 = '17891234567892' "
        "WHERE ID_ITEM_NOTA = 71031");
    Sql("INSERT INTO ORVEX_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, PADRAO, EAN) "
        "VALUES (7190, 1, '14', '27891234567890')");
    auto l = Itens(7103, Saida(4));
    EXPECT_TRUE(Tem(l, "CEAN_I03=17891234567892"));
    EXPECT_TRUE(Tem(l, "UCOM_I09=CX"));
    EXPECT_TRUE(Tem(l, "QCOM_I10=30.0000"));
    EXPECT_TRUE(Tem(l, "VUNCOM_I10A=210.0000000000"));
    EXPECT_TRUE(Tem(l, "CEANTRIB_I12=7891234567895"));
    EXPECT_TRUE(Tem(l, "QTRIB_I14=300.0000")) << "the taxable quantity stays in the plain unit";

    Sql("INSERT INTO ORVEX.PARAMETERS (NAME, VALUE) VALUES ('Korveld', 'instalacao')");
    l = Itens(7103, Saida(4));
    EXPECT_TRUE(Tem(l, "CEAN_I03=7891234567895")) << "a registered code with a wrong check digit is passed over";
    Sql("INSERT INTO ORVEX_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, PADRAO, EAN) "
        "VALUES (7190, 1, '14', '27891234567899')");
    l = Itens(7103, Saida(4));
    EXPECT_TRUE(Tem(l, "CEAN_I03=27891234567899"));

    const auto l3 = Itens(7103, Saida(3));
    EXPECT_TRUE(Tem(l3, "UCOM_I09=KG"));
    EXPECT_TRUE(Tem(l3, "QCOM_I10=300.0000"));
}

TEST_F(ItensNFe, GtinCheckDigits) {
    const struct {
        const char* gtin;
        int valido;
    } casos[] = {{"7891234567895", 1}, {"7891234567894", 0}, {"17891234567892", 1}, {"96385074", 1},
                 {"96385075", 0},      {"0000000000000", 0}, {"78912345678A5", 0},  {"789123456789", 0},
                 {"", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(Valor(std::string("SELECT ORVEX.VALIDA_GTIN('") + c.gtin + "') FROM DUAL").AsInteger(), c.valido)
            << c.gtin;
}

// Without a customer order item the row number is written; rows are numbered in item order.
TEST_F(ItensNFe, OrderItemFallsBackToTheRowNumber) {
    Sql("UPDATE ORVEX_NFE.ITEM_NOTA SET ITEM_PEDIDO_CLIENTE = NULL, NUMERO_ITEM = NULL WHERE ID_ITEM_NOTA = 71012");
    const auto l = Itens(7101, Saida(4));
    EXPECT_TRUE(Tem(l, "NITEMPED_I61=000003"));
    EXPECT_TRUE(Tem(l, "NITEMPED_I61=000002"));
    EXPECT_TRUE(Tem(l, "NITEM_H02=2"));
}

}  // namespace
