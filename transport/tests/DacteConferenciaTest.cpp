// The conference DACTE of demo CT-e 7801 (a note with a key, and here a paper note too) and 7802:
// the document lines, the tariff line and the page label across the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/print/Document.h"
#include "platform/print/Report.h"
#include "transport/DacteConferencia.h"

namespace {

class DacteConferenciaCTe : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("INSERT INTO ORVEX_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO_DOCUMENTO, SERIE, NUMERO, RETIRADA_CNPJ)"
            " VALUES (8050, 7801, 1, '1', '3321', '12345678000195')");
    }
    void Chave(int chave, std::initializer_list<int> ctes) {
        LimpaClausulaIn(chave);
        for (int id : ctes) InsereClausulaIn(chave, core::Variant(static_cast<double>(id)));
    }
    static bool Tem(const print::Page& p, const std::string& t) { return p.HasText(t); }
};

TEST_F(DacteConferenciaCTe, AKeyedNoteShowsItsKeyAPaperNoteItsNumberAndIssuer) {
    Chave(5, {7801});
    transporte::DacteConferencia dacte(false);
    ASSERT_TRUE(dacte.Abre());
    const print::Document doc = dacte.Relatorio().Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const print::Page& p = doc.Pages[0];
    EXPECT_TRUE(Tem(p, "CHAVE: 50261247231085000182550010000075011000075010 NF 000007501"));
    EXPECT_TRUE(Tem(p, "NFe"));
    // the paper note: series/number and the issuer's CNPJ, no key line
    EXPECT_TRUE(Tem(p, "NF"));
    EXPECT_TRUE(Tem(p, "1/3321"));
    EXPECT_TRUE(Tem(p, "12345678000195"));
    // the keyed note's line shows no series/number
    EXPECT_FALSE(Tem(p, "/"));
}

TEST_F(DacteConferenciaCTe, TheTariffIsTheServiceOverTheCargoInTonnesAndZeroWithoutThoseUnits) {
    // 7801: 1,700.00 + 150.00 over 18,450.5 kg; 7802: its cargo measured in another unit
    Sql("UPDATE ORVEX_FIS.CTE_CARGA SET CODIGO_UNIDADE_MEDIDA = '03' WHERE ID_CTE = 7802");
    Chave(5, {7801, 7802});
    transporte::DacteConferencia dacte(false);
    ASSERT_TRUE(dacte.Abre());
    const print::Document doc = dacte.Relatorio().Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_TRUE(Tem(doc.Pages[0], "FRETE PESO REFRIGERADO"));
    EXPECT_TRUE(Tem(doc.Pages[0], "1.700,00"));
    EXPECT_TRUE(Tem(doc.Pages[0], "PEDAGIO"));
    EXPECT_TRUE(Tem(doc.Pages[0], "TARIFA"));
    EXPECT_TRUE(Tem(doc.Pages[0], "100,27"));
    EXPECT_TRUE(Tem(doc.Pages[1], "960,00"));
    EXPECT_TRUE(Tem(doc.Pages[1], "0,00"));
}

TEST_F(DacteConferenciaCTe, ThePageLabelCountsEveryCTeOfTheRunAcrossBothReports) {
    Chave(5, {7801, 7802});
    Chave(25, {7803});
    int contador = 0;
    std::vector<std::string> rotulos;
    for (bool manual : {false, true}) {
        transporte::DacteConferencia dacte(manual);
        dacte.contador = &contador;
        ASSERT_TRUE(dacte.Abre());
        for (const print::Page& p : dacte.Relatorio().Prepare().Pages)
            if (const print::TextItem* t = p.FindText("ppLabelPagina")) rotulos.push_back(t->text);
    }
    EXPECT_EQ(rotulos, (std::vector<std::string>{"1/1", "1/2", "1/3"}));
}

TEST_F(DacteConferenciaCTe, AnEmptyKeyHasNoReport) {
    LimpaClausulaIn(25);
    transporte::DacteConferencia dacte(true);
    EXPECT_FALSE(dacte.Abre());
}

}  // namespace
