// The return approval detail: the agent as the header shows it, the returned items with a
// discount, and the commission totals split by release type; and both return windows pass the
// layout lint on every page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invoices/outgoing/AprovacaoTituloPagarDetalhe.h"
#include "invoices/outgoing/tests/AmbientePedidoDevolucao.h"
#include "platform/db/Field.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace aprovacao_titulo_pagar_detalhe_test {

class AprovacaoTituloPagarDetalhe : public pedido_devolucao_teste::AmbientePedidoDevolucao {
protected:
    void SetUp() override {
        AmbientePedidoDevolucao::SetUp();
        for (const char* s : {
                 "INSERT INTO ORVEX_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (123, 'Agente Cento e Vinte e Três')",
                 "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_REPRESENTANTE) VALUES (7642, '7643-1', 123)",
                 "INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (7642, 7643)",
                 "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_DEVOLVIDA, DESCONTO, TIPO_DEVOLUCAO) VALUES (7643, 7643, 7631, 2, 12.5, 'Q')",
                 "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_DEVOLVIDA, DESCONTO) VALUES (7644, 7643, 7632, 0, 0)",
                 "INSERT INTO ORVEX_FIN.ESPECIE_COMISSAO (CODIGO_ESPECIE_COMISSAO, DESCRICAO, OPERACAO) VALUES (7648, 'Comissão', 'C')",
                 "INSERT INTO ORVEX_FIN.ESPECIE_COMISSAO (CODIGO_ESPECIE_COMISSAO, DESCRICAO, OPERACAO) VALUES (7649, 'Estorno', 'D')",
                 "INSERT INTO ORVEX_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, TIPO_LIBERACAO, CODIGO_ESPECIE_COMISSAO, VALOR, VALOR_BASE) VALUES (7642, 7643, 'D', 7649, -10, 300)",
                 "INSERT INTO ORVEX_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, TIPO_LIBERACAO, CODIGO_ESPECIE_COMISSAO, VALOR, VALOR_BASE) VALUES (7643, 7643, 'C', 7648, 30, 1000)",
                 "INSERT INTO ORVEX_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, VALOR, VALOR_BASE) VALUES (7644, 7643, 6, 200)",
             })
            Sql(s);
    }
    // The detail as the approval list opens it on title 7642, passos run while it is shown.
    void Abre(const std::function<void(TF_AprovacaoTituloPagarDetalhe&)>& passos) {
        pessoa.OnModal("TF_AprovacaoTituloPagarDetalhe", [&](ui::Form& f) {
            passos(static_cast<TF_AprovacaoTituloPagarDetalhe&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        devolucao::ExibeDetalheDoTitulo(7642);
    }
};

TEST_F(AprovacaoTituloPagarDetalhe, ShowsTheAgentTheDiscountedItemsAndTheCommissionByReleaseType) {
    Abre([&](TF_AprovacaoTituloPagarDetalhe& j) {
        EXPECT_EQ(j.Q_Detalhes->FieldByName("REPRESENTANTE").AsString(), " 00000123 - Agente Cento e Vinte e Três");
        EXPECT_EQ(j.Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").AsFloat(), 7643);
        EXPECT_EQ(j.PageControl1->ActivePage(), j.TS_Instrucoes);
        EXPECT_TRUE(j.b_imprime->Enabled());
        // only the item with a discount, once, with the "D" or species-less commission
        ASSERT_EQ(j.Q_Comissao->RecordCount(), 1);
        EXPECT_EQ(j.Q_Comissao->FieldByName("TIPO_DEVOLUÇÃO").AsString(), "Quebra de Peso");
        EXPECT_DOUBLE_EQ(j.Q_Comissao->FieldByName("DESCONTO_TOTAL").AsFloat(), 12.5);
        EXPECT_DOUBLE_EQ(j.Q_Comissao->FieldByName("Desc. Comissão").AsFloat(), -4);
        // release "D" takes back, any other (or none) grants
        ASSERT_EQ(j.Q_ContaCorrente->RecordCount(), 3);
        std::string tipos;
        for (j.Q_ContaCorrente->First(); !j.Q_ContaCorrente->Eof(); j.Q_ContaCorrente->Next()) {
            tipos += j.Q_ContaCorrente->FieldByName("TIPO").AsString();
            EXPECT_DOUBLE_EQ(j.Q_ContaCorrente->FieldByName("VALOR_PEDIDO").AsFloat(), 1200);
            EXPECT_DOUBLE_EQ(j.Q_ContaCorrente->FieldByName("VALOR_COMISSAO").AsFloat(), 36);
            EXPECT_DOUBLE_EQ(j.Q_ContaCorrente->FieldByName("EXTORNO_COMISSAO").AsFloat(), -10);
        }
        EXPECT_EQ(tipos, "DCC");
    });
}

TEST_F(AprovacaoTituloPagarDetalhe, ATitleWithoutAnAgentRowShowsNothing) {
    Sql("DELETE FROM ORVEX_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 123");
    Abre([&](TF_AprovacaoTituloPagarDetalhe& j) {
        EXPECT_TRUE(j.Q_Detalhes->IsEmpty());
        EXPECT_TRUE(j.Q_Instrucao->IsEmpty());
        EXPECT_TRUE(j.Q_Comissao->IsEmpty());
        EXPECT_TRUE(j.Q_ContaCorrente->IsEmpty());
    });
}

TEST_F(AprovacaoTituloPagarDetalhe, HistoryModeHasNoOrderButton) {
    auto* j = ui::Create<TF_AprovacaoTituloPagarDetalhe>(&ModuleApplication());
    j->titulo_historico = true;
    j->AbreDetalhes(core::Variant(int64_t{7642}), core::Variant(int64_t{7643}));
    pessoa.OnModal("TF_AprovacaoTituloPagarDetalhe", [&](ui::Form& f) {
        EXPECT_FALSE(j->b_imprime->Enabled());
        EXPECT_EQ(j->Q_ContaCorrente->RecordCount(), 3);
        ui::Dispatch::CloseWindow(f);
    });
    j->ShowModal();
    j->Free();
}

TEST_F(AprovacaoTituloPagarDetalhe, BothReturnWindowsPassTheLayoutLintOnEveryPage) {
    std::vector<std::string> faltas;
    auto lintaPaginas = [&](ui::Form& f, ui::PageControl& paginas) {
        for (int i = 0; i < paginas.PageCount(); ++i) {
            paginas.SetActivePageIndex(i);
            ui::LayOut(f);
            for (const std::string& falta : ui::LintLayout(f)) faltas.push_back(f.Name() + ": " + falta);
        }
    };
    Abre([&](TF_AprovacaoTituloPagarDetalhe& j) { lintaPaginas(j, *j.PageControl1); });
    DevolveDoisProdutos();
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        j.TS_Descontos->SetTabVisible(true);
        lintaPaginas(j, *j.PageControl1);
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::CloseWindow(j);
    });
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

}  // namespace aprovacao_titulo_pagar_detalhe_test
