// Advances of a fiscal settlement through the settlement parameters: picked before the
// invoice exists they become its links when the settlement is saved; picked for a seller's
// own invoice they are linked at once; dropped, the settlement goes back to its lots' value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Erro.h"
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
    // Saves the settlement of order 2401 with the advance, then gives the order a second paid
    // advance of 500.00 to pick on the saved settlement.
    void AcertoSalvoComSegundoAdiantamento() {
        NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
            ui::Dispatch::Act(e, [&] { EscolheEConfirma(&e); });
            ui::Dispatch::Click(*e.B_Grava);
        });
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, "
            "DATA_EMISSAO, DATA_BAIXA) VALUES (2461, 1, 2401, 500, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) - 1)");
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR, "
            "TIPO, SEQUENCIAL_TITULO_PAGAR, DEDUZ_ACERTO_FINAL, CODIGO_BANCO) VALUES (2461, 2401, 500, 'COMPRA', 2461, 0, "
            "1)");
    }
    // antesDoOk registers what the OK shows.
    void EscolheSegundo(ui::Component* dono, const std::function<void()>& antesDoOk = {}) {
        pessoa.OnModal("F_FaturamentoDetalheDesconto", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(f);
            ASSERT_TRUE(d.Q_Adiantamento->Locate("CHAVE", core::Variant(2461.0)));
            ui::Dispatch::Click(*d.SpeedButton2);
            if (antesDoOk) antesDoOk();
            ui::Dispatch::Click(*d.SpeedButton1);
            if (d.Visible()) d.Close();
        });
        MostraParametrosAcerto(dono, "C");
    }
    std::string Acerto(const char* colunas) {
        return Valor(std::string("SELECT ") + colunas + " FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401")
            .AsString();
    }
    std::string DaNota() {
        return " WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO "
               "WHERE ID_ORDEM_COMPRA_GADO = 2401)";
    }
};

TEST_F(AdiantamentosAcerto, PickedBeforeTheInvoiceTheAdvanceIsLinkedWhenTheSettlementIsSaved) {
    NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Act(e, [&] { EscolheEConfirma(&e); });
        // nothing left for the save to redo: the settlement has no invoice yet
        EXPECT_FALSE(F_FaturamentoDetalhe->gerando_acerto);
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

TEST_F(AdiantamentosAcerto, OnASavedSettlementTheOkRewritesItsInvoiceAtOnce) {
    AcertoSalvoComSegundoAdiantamento();
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Act(e, [&] { EscolheSegundo(&e); });
        // before any save of the editor the invoice holds both advances and lines of the new net value
        EXPECT_FALSE(F_FaturamentoDetalhe->gerando_acerto);
        EXPECT_EQ(Acerto("VALOR_ADIANTAMENTO || '|' || ADIANTAMENTO_COMPRA || '|' || VALOR_LIQUIDO"), "1500|1500|87150");
        EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA" + DaNota() + " AND SEQUENCIAL_TITULO_PAGAR = 2461 AND "
                        "VALOR = 500"),
                  1);
        EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA" + DaNota()), 2);
        EXPECT_EQ(Valor("SELECT SUM(VALOR) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO" + DaNota()).AsFloat(), 87150);
        EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"), 0);
        ui::Dispatch::Click(*e.B_Sair);
    });
}

// The invoice row the grid stands on may be another note of the settlement: what the
// settlement deducts is what all its incoming invoices' titled links hold.
TEST_F(AdiantamentosAcerto, AddingAdvancesOnTheAdvancesPageKeepsTheSettlementsInvoiceAdvances) {
    AcertoSalvoComSegundoAdiantamento();
    // a complement note of the seller, an incoming invoice of its own without advances
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NUMERO_NOTA, SERIE, "
        "CODIGO_FORNECEDOR, ID_NOTA_FISCAL) SELECT 2462, 1, 8803, '1', 2401, ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_ENTRADA" +
        DaNota());
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) "
        "SELECT ID_ACERTO, 2462, 'C' FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401");
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ASSERT_TRUE(e.Q_AcertoNotaFiscal->Locate("SEQUENCIAL_NOTA_ENTRADA", core::Variant(2462.0)));
        ASSERT_TRUE(ui::Dispatch::Act(*e.PageControl1, [&] { e.PageControl1->SetActivePage(e.TabSheet2); }));
        pessoa.OnModal("F_FaturamentoDetalheDesconto", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(f);
            ASSERT_TRUE(d.Q_Adiantamento->Locate("CHAVE", core::Variant(2461.0)));
            ui::Dispatch::Click(*d.SpeedButton2);
            ui::Dispatch::Click(*d.SpeedButton1);
            if (d.Visible()) d.Close();
        });
        ui::Dispatch::Click(*e.SpeedButton3);
        EXPECT_EQ(Acerto("VALOR_ADIANTAMENTO || '|' || ADIANTAMENTO_COMPRA"), "1500|1500");
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(Acerto("VALOR_ADIANTAMENTO"), "1500");
}

TEST_F(AdiantamentosAcerto, AFailedInvoiceRewriteLeavesTheSettlementAsItWas) {
    AcertoSalvoComSegundoAdiantamento();
    const std::string antes = Acerto("VALOR_ADIANTAMENTO || '|' || ADIANTAMENTO_COMPRA || '|' || VALOR_LIQUIDO");
    // the next species item's key is taken: rewriting the items fails
    const double proximo = Valor("SELECT ORVEX_PEC.SQ_ITEM_ESPECIE_NOTA.NEXTVAL FROM DUAL").AsFloat() + 1;
    Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, ID_ITEM_ESPECIE_NOTA) "
        "VALUES (2499, 1, " + std::to_string(static_cast<long long>(proximo)) + ")");
    std::string erro;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Act(e, [&] {
            EscolheSegundo(&e, [&] {
                pessoa.OnModal("F_Erro", [&](ui::Form& f) {
                    erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
                    f.Close();
                });
            });
        });
        EXPECT_FALSE(F_FaturamentoDetalhe->gerando_acerto);
        EXPECT_EQ(F_FaturamentoDetalhe->situacao_acerto, "A");
        EXPECT_EQ(Acerto("VALOR_ADIANTAMENTO || '|' || ADIANTAMENTO_COMPRA || '|' || VALOR_LIQUIDO"), antes);
        EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA" + DaNota()), 1);
        EXPECT_EQ(Valor("SELECT SUM(VALOR) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO" + DaNota()).AsFloat(), 87650);
        // the advance left unpicked would hold the editor on the pending-advance question
        Sql("DELETE FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ADIANTAMENTO_COMPRA_GADO = 2461");
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_NE(erro.find("Erro ao gerar o Item da Nota de Entrada: "), std::string::npos) << erro;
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
        faturamento::LinhaGravada linha(acerto);
        faturamento::GravaSemAdiantamentos(linha, nota, Coluna(acerto, "VALOR_ADIANTAMENTO"),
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
