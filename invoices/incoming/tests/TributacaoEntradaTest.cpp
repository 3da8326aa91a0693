// The server's taxation of an incoming invoice and the number of an invoice's payable title.
#include <string>

#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/db/Params.h"
#include "platform/db/StoredProc.h"

namespace {

class TributacaoEntrada : public ModuloCarregadoTest {
protected:
    // The invoice's ICMS/IPI rows as "tax:type:base:rate:value" in the view's order.
    std::string Linhas(int nota, const char* tipos = "1, 2") {
        auto rs = Sql("SELECT CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,"
                      " CODIGO_NATUREZA_OPERACAO FROM ORVEX_MAT.V_TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      std::to_string(nota) + " AND CODIGO_TIPO_IMPOSTO IN (" + tipos +
                      ") ORDER BY CODIGO_TIPO_IMPOSTO, ALIQUOTA, BASE_CALCULO");
        std::string r;
        for (const auto& l : rs.rows) {
            for (const auto& v : l) r += (v.IsNull() ? std::string("-") : v.AsString()) + ":";
            r += " ";
        }
        return r;
    }
};

TEST_F(TributacaoEntrada, ManualInvoiceTaxesOneIcmsRowPerRateAndKeepsRowsTypedByHand) {
    Sql("UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET ALIQUOTA_ICMS = 12, REDUCAO_ICMS = 0, VALOR_IPI = 0"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET ALIQUOTA_ICMS = 0, VALOR_IPI = 15 WHERE ID_ITEM_DESCRICAO_NOTA = 4102");
    Sql("UPDATE ORVEX_MAT.TRIBUTACAO_ENTRADA SET IMPOSTO_CALCULADO = 0 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 4101");
    Sql("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(4101, 1); END;");
    // The typed row (1000 at 12 %) stays; the items give 400 exempt, 600 at 12 % and an IPI row of 15.
    EXPECT_EQ(Linhas(4101),
              "1:2:400:0:0:1101: 1:1:600:12:72:1101: 1:1:1000:12:120:1101: 2:1:0:0:15:1101: ");
    // A second run replaces what the first one computed.
    Sql("UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET VALOR_IPI = 0 WHERE ID_ITEM_DESCRICAO_NOTA = 4102");
    Sql("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(4101, 1); END;");
    EXPECT_EQ(Linhas(4101), "1:2:400:0:0:1101: 1:1:600:12:72:1101: 1:1:1000:12:120:1101: ");
    EXPECT_EQ(Valor("SELECT VALOR_ICMS_NFE FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = 4101").AsFloat(),
              72);
}

TEST_F(TributacaoEntrada, ReducedBaseAndTheNatureOfASupplierOutsideTheState) {
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET UF = 'SP' WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET ALIQUOTA_ICMS = 12, REDUCAO_ICMS = 50 WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Sql("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(4101, 1); END;");
    EXPECT_EQ(Linhas(4101), "1:1:500:12:60:2101: ");
}

TEST_F(TributacaoEntrada, SettlementInvoiceTaxesItsSpeciesItemsAndItsFunrural) {
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102");
    Sql("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(4102, 1, 1); END;");
    // Species items: 48000 and 26400 exempt by their value, 6000 reduced by 30 % at 12 %.
    EXPECT_EQ(Linhas(4102), "1:2:74400:0:0:1101: 1:1:4200:12:504:1101: ");
    Sql("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS(4102); END;");
    Sql("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS(4102); END;");
    EXPECT_EQ(Linhas(4102, "7"), "7:1:80400:0:1040,5:-: ");
}

struct CasoTitulo {
    const char* nome;
    const char* complemento;
    double numeroComplemento;
    const char* esperado;
};
class NumeroTitulo : public ModuloCarregadoTest, public ::testing::WithParamInterface<CasoTitulo> {};

TEST_P(NumeroTitulo, TitlesOfAnInvoiceCarryItsNumberComplementAndPlace) {
    db::StoredProc sp;
    sp.SetDatabaseName("Data_Base");
    sp.SetStoredProcName("ORVEX_FIN.COMPLEMENTO_TITULO");
    db::Params& p = sp.GetParams();
    p.CreateParam(db::FieldType::Float, "P_SEQUENCIAL_NOTA_ENTRADA", db::ParamDirection::Input).SetAsFloat(4101);
    p.CreateParam(db::FieldType::String, "P_COMPLEMENTO_TITULO", db::ParamDirection::Input)
        .SetAsString(GetParam().complemento);
    p.CreateParam(db::FieldType::Float, "P_NUMERO_COMPLEMENTO", db::ParamDirection::Input)
        .SetAsFloat(GetParam().numeroComplemento);
    p.CreateParam(db::FieldType::String, "P_COMPLEMENTO_TITULO_NUMERO", db::ParamDirection::Output);
    sp.ExecProc();
    EXPECT_EQ(sp.ParamByName("P_COMPLEMENTO_TITULO_NUMERO").AsString(), GetParam().esperado);
}

// Invoice 4101 (number 88123) already has one title.
INSTANTIATE_TEST_SUITE_P(Casos, NumeroTitulo,
                         ::testing::Values(CasoTitulo{"Plain", "", 0, "88123/2"},
                                           CasoTitulo{"WithComplementaryNumber", "", 88125, "88123 a 88125/2"},
                                           CasoTitulo{"WithCompanyText", "NE", 0, "88123-NE/2"}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
