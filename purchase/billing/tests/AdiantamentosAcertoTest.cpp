// Advances of a fiscal settlement through the settlement parameters: picked before the
// invoice exists they become its links when the settlement is saved; picked for a seller's
// own invoice they are linked at once; dropped, the settlement goes back to its lots' value.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/FaturamentoDetalheDesconto.h"
#include "purchase/billing/ParametrosAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class AdiantamentosAcerto : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 0, UNIDADE_MEDIDA_NOTA_ENTRADA = 'CB'");
        // a paid purchase advance of 1,000.00 on order 2401
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, "
            "DATA_EMISSAO, DATA_BAIXA) VALUES (2460, 1, 2401, 1000, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) - 1)");
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR, "
            "TIPO, SEQUENCIAL_TITULO_PAGAR, DEDUZ_ACERTO_FINAL, CODIGO_BANCO) VALUES (2460, 2401, 1000, 'COMPRA', 2460, 0, 1)");
    }
    // Picks the advance in the parameters window and confirms.
    void EscolheEConfirma(ui::Component* dono) {
        pessoa.OnModal("F_FaturamentoDetalheDesconto", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(f);
            ASSERT_TRUE(d.Q_Adiantamento->Locate("CHAVE", core::Variant(2460.0)));
            ui::Dispatch::Click(*d.SpeedButton2);
            EXPECT_EQ(d.NumEdit3->Value(), 1000);
            ui::Dispatch::Click(*d.SpeedButton1);
        });
        MostraParametrosAcerto(dono, "C");
    }
    std::string DaNota() {
        return " WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO "
               "WHERE ID_ORDEM_COMPRA_GADO = 2401)";
    }
};

TEST_F(AdiantamentosAcerto, PickedBeforeTheInvoiceTheAdvanceIsLinkedWhenTheSettlementIsSaved) {
    NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Act(e, [&] { EscolheEConfirma(&e); });
        EXPECT_TRUE(F_FaturamentoDetalhe->gerando_acerto);
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(Valor("SELECT VALOR_ADIANTAMENTO || '|' || ADIANTAMENTO_COMPRA || '|' || VALOR_LIQUIDO FROM "
                    "ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401")
                  .AsString(),
              "1000|1000|87650");
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA" + DaNota() + " AND SEQUENCIAL_TITULO_PAGAR = 2460 AND VALOR = 1000"),
              1);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR" + DaNota() + " AND SEQUENCIAL_TITULO_PAGAR = 2460"), 1);
    // the order's two terms share the net value less the advance
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO" + DaNota() + " AND VALOR IN (26295, 61355)"), 2);
    EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"), 0);
}

TEST_F(AdiantamentosAcerto, ASellersInvoiceTakesTheAdvanceAtOnceAndDroppingItRestoresTheLotsValue) {
    ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "ParametrosAcertoOrdem2520.script",
                               [&](ui::ScriptInteraction& s) { s.Shown(Lista()); });
    const double acerto = Valor("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2520").AsFloat();
    ASSERT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_TITULO_PAGAR = 2520"), 1);
    faturamento::ContextoAcerto c;
    c.idAcerto = acerto;
    c.empresa = 1;
    c.ordem = 2520;
    c.propriedade = 2201;
    const double nota = Valor("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = " +
                              std::to_string(acerto))
                            .AsFloat();
    faturamento::EmTransacao([&] {
        faturamento::GravaSemAdiantamentos(acerto, nota, Coluna(acerto, "VALOR_ADIANTAMENTO"),
                                           faturamento::FigurasSemAdiantamentos(c, 2520));
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_TITULO_PAGAR = 2520"), 0);
    EXPECT_EQ(Coluna(acerto, "VALOR_ADIANTAMENTO"), 0);
    EXPECT_EQ(Coluna(acerto, "ADIANTAMENTO_COMPRA"), 0);
    EXPECT_EQ(Coluna(acerto, "VALOR_LIQUIDO"), Coluna(acerto, "VALOR_BRUTO"));
    // the lot's gross value, its 1.5 % Funrural apart
    EXPECT_EQ(Coluna(acerto, "VALOR_BRUTO"), 72000);
    EXPECT_EQ(Coluna(acerto, "VALOR_FUNRURAL"), 1080);
}

}  // namespace
