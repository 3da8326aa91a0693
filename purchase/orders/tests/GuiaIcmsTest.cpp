// The ICMS collection guides tab of the order detail: one line per guided incoming invoice of
// the order whose supplier has an entity, with the footer sums; hidden unless the company
// informs guides.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

class GuiaIcms : public AmbienteOrdens {
protected:
    // Invoice n of order 1003 of the supplier, with its NF-e row and, when given, its guide.
    void Nota(int n, int fornecedor, double icms, const std::string& guia, double pagamento) {
        const std::string id = std::to_string(2290 + n);
        Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL) VALUES (" + id + ")");
        Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, CODIGO_FORNECEDOR, "
            "VALOR_ICMS, ID_NOTA_FISCAL) VALUES (" + id + ", 1, " + std::to_string(900 + n) + ", " +
            std::to_string(fornecedor) + ", " + std::to_string(icms) + ", " + id + ")");
        if (guia.empty()) return;
        Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GUIA_REC_ICMS, ID_ORDEM_COMPRA_GADO, "
            "SEQUENCIAL_NOTA_ENTRADA, CODIGO_NATUREZA_OPERACAO, NUMERO_GUIA, VALOR_PAGAMENTO, FRETE, ICMS_PAUTA, TAXA, "
            "APROVEITAMENTO) VALUES (" + id + ", 1003, " + id + ", 1101.5, '" + guia + "', " + std::to_string(pagamento) +
            ", 10, 20, 1.5, 5)");
    }
};

TEST_F(GuiaIcms, ListsTheGuidedInvoicesOfSuppliersWithAnEntityAndSumsThem) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (2290, 'Sem entidade')");
    Nota(1, 2401, 1200, "GR-001", 1250);
    Nota(2, 2401, 800, "GR-002", 830.4);
    Nota(3, 2401, 500, "", 0);             // no guide
    Nota(4, 2290, 700, "GR-004", 700);     // supplier without entity
    ListaNaOrdem(1003);
    NoDetalheDaLista(pessoa, [](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.TbS_GuiaRecolhimentoICMS->TabVisible());
        db::Query& q = *d.Qr_OrdemComprasGuia;
        ASSERT_TRUE(q.Active());
        EXPECT_EQ(q.RecordCount(), 2);
        q.First();
        EXPECT_EQ(q.FieldByName("NUMERO_GUIA").AsString(), "GR-001");
        EXPECT_EQ(q.FieldByName("NOME_PECUARISTA").AsString(), "João Batista Ferreira");
        EXPECT_EQ(q.FieldByName("CFOP").AsFloat(), 1101);
        EXPECT_EQ(q.FieldByName("VALOR_ICMS").DisplayText(), "1.200,00");
        ui::cxGridDBTableView& v = *d.View_OrdemCompras;
        EXPECT_EQ(v.FooterText(*v.GetColumnByFieldName("VALOR_ICMS")), "2.000,00");
        EXPECT_EQ(v.FooterText(*v.GetColumnByFieldName("VALOR_PAGAMENTO")), "2.080,40");
        EXPECT_EQ(v.FooterText(*v.GetColumnByFieldName("TAXA")), "3,00");
    });
}

TEST_F(GuiaIcms, HiddenAndClosedWhenTheCompanyDoesNotInformGuides) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 0 WHERE CODIGO_EMPRESA = 1");
    ListaNaOrdem(1003);
    NoDetalheDaLista(pessoa, [](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.TbS_GuiaRecolhimentoICMS->TabVisible());
        EXPECT_FALSE(d.Qr_OrdemComprasGuia->Active());
    });
}

TEST_F(GuiaIcms, AnOrderWithoutGuidesShowsAnEmptyGridWithZeroFooters) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 1 WHERE CODIGO_EMPRESA = 1");
    ListaNaOrdem(1003);
    NoDetalheDaLista(pessoa, [](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.Qr_OrdemComprasGuia->IsEmpty());
        ui::cxGridDBTableView& v = *d.View_OrdemCompras;
        EXPECT_EQ(v.FooterSummary(*v.GetColumnByFieldName("APROVEITAMENTO")).AsFloat(), 0);
    });
}

}  // namespace
