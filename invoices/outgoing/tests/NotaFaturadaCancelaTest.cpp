// Cancelling a billed invoice through its dialog, and the order package's cancellation it calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Erro.h"
#include "framework/Modulo.h"
#include "invoices/outgoing/NotaFaturadaCancela.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "server/testing/FreshServer.h"

namespace nota_faturada_cancela_test {

const char* const kConfirma = "Confirma o cancelamento da Nota de Saida!";
const char* const kConcluido = "Cancelamento Concluído!";

// Order 7461 of company 1 billed by invoice 7461 (printed, "I") with item 7471, whose two
// batches a distribution tied to it, and a title 7461 of 300.00 still open; invoice 7462
// (generated, "G") is a second invoice of the same order.
class CancelaFaturada {
public:
    CancelaFaturada(const std::string& ramo, bool segundaNota) {
        IniciaModulo();
        ModuloDBSync(host.session.get());
        Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = '" + ramo + "' WHERE CODIGO_EMPRESA = 1");
        Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO)"
            " VALUES (7461, 7461, 1, 'F')");
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO,"
            " SEQUENCIAL_PEDIDO) VALUES (7461, 1, 1461, 'I', 7461)");
        if (segundaNota)
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO,"
                " SEQUENCIAL_PEDIDO) VALUES (7462, 1, 1462, 'G', 7461)");
        Sql("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, ID_ITEM_SAIDA_PRODUTO,"
            " SEQUENCIAL_NOTA_SAIDA, QUANTIDADE) VALUES (7471, 7471, 7461, 2)");
        for (const char* lote : {"7461", "7462"})
            Sql(std::string("INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, DISTRIBUIDO,"
                            " ID_ITEM_SAIDA_PRODUTO) VALUES (") + lote + ", 1, 7471)");
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR,"
            " VALOR_RECEBIDO, DATA_EMISSAO, DATA_VENCIMENTO, SITUACAO) VALUES (7461, '1461-1', 1, 300, 0,"
            " TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, 'A')");
        Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
            " VALUES (7461, 7461)");
    }
    ~CancelaFaturada() {
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
    }
    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    std::string Texto(const std::string& sql) {
        auto rs = Sql(sql);
        return rs.rows.empty() ? "<none>" : rs.rows[0][0].AsString();
    }

    // The dialog shown as the list shows it, on invoice 7461; `erro` expects the error window.
    void Cancela(const std::string& motivo, bool distribuicao, bool reimprime, ui::ModalResult resposta,
                 std::string* erro = nullptr) {
        auto* dialogo = ui::Create<TF_Nota_Fiscal_Cancela>(&ModuleApplication());
        ui::Owned<TF_Nota_Fiscal_Cancela> dono(dialogo);
        dialogo->alvo = NotaFaturadaACancelar{7461, 7461, 1, "I", distribuicao};
        dialogo->AoFechar = [this] { ++releituras; };
        pessoa.OnModal("TF_Nota_Fiscal_Cancela", [&](ui::Form& f) {
            auto& d = static_cast<TF_Nota_Fiscal_Cancela&>(f);
            reimpressaoHabilitada = d.CheckBox1->Enabled();
            d.Edit1->SetText(motivo);
            if (reimprime) ui::Dispatch::Click(*d.CheckBox1);
            ui::Dispatch::Click(*d.B_OK);
        });
        pessoa.ExpectMessage(kConfirma, resposta);
        if (erro)
            pessoa.OnModal("F_Erro", [erro](ui::Form& f) {
                *erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
                f.Close();
            });
        else if (resposta == ui::mrYes)
            pessoa.ExpectMessage(kConcluido);
        dialogo->ShowModal();
        pessoa.Verify();
    }

    std::string Nota(int chave) {
        return Texto("SELECT NVL(SITUACAO, '-') FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                     std::to_string(chave));
    }
    std::string Pedido() {
        return Texto("SELECT SITUACAO || '/' || NVL(REIMPRIMIR_NOTA, 0) FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7461");
    }
    std::string Titulo() {
        return Texto("SELECT SITUACAO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7461");
    }
    std::string LotesLigados() {
        return Texto("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE WHERE DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO = 7471");
    }
    std::string Motivo() {
        return Texto("SELECT NVL(OBSERVACOES_LIVROS_FISCAIS, '-') FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7461");
    }

    ui::testing::ScriptedInteraction pessoa;
    server::testing::TestServer host = server::testing::FreshServer();
    EscopoModulo escopo;
    int releituras = 0;
    bool reimpressaoHabilitada = false;
};

// Every branch ends with the invoice cancelled; the order follows only when none of its
// invoices is left active; the package (FRIG, SOAP, AGRI) cancels the invoice's open titles;
// a distribution's batches are freed unless a new invoice is asked for.
TEST(NotaSaidaServidorCancelaFaturada, BranchesLeaveInvoiceOrderTitlesAndBatchesAsTheTableSays) {
    struct Caso {
        const char* nome;
        const char* ramo;
        bool segundaNota, distribuicao, reimprime;
        const char *pedido, *titulo, *lotes;
    };
    const std::vector<Caso> casos{
        {"other line, order's only invoice", "OUTR", false, false, false, "C/0", "A", "2"},
        {"other line, order with a second invoice", "OUTR", true, false, false, "F/0", "A", "2"},
        {"other line, distribution romaneio", "OUTR", false, true, false, "C/0", "A", "0"},
        {"package line, order's only invoice", "FRIG", false, false, false, "C/0", "C", "2"},
        {"package line, order with a second invoice", "AGRI", true, false, false, "F/0", "C", "2"},
        {"package line, distribution romaneio", "SOAP", false, true, false, "C/0", "C", "0"},
        {"package line, distribution, new invoice asked", "FRIG", false, true, true, "C/1", "C", "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CancelaFaturada t(c.ramo, c.segundaNota);
        t.Cancela("Cliente recusou a carga", c.distribuicao, c.reimprime, ui::mrYes);
        EXPECT_EQ(t.Nota(7461), "C");
        EXPECT_EQ(t.Motivo(), "Cliente recusou a carga");
        if (c.segundaNota) {
            EXPECT_EQ(t.Nota(7462), "G");
        }
        EXPECT_EQ(t.Pedido(), c.pedido);
        EXPECT_EQ(t.Titulo(), c.titulo);
        EXPECT_EQ(t.LotesLigados(), c.lotes);
        EXPECT_EQ(t.releituras, 1);
    }
}

TEST(NotaSaidaServidorCancelaFaturada, AnsweringNoWritesNothingAndTheListIsReadAgain) {
    CancelaFaturada t("FRIG", false);
    t.Cancela("Erro de digitação", true, false, ui::mrNo);
    EXPECT_EQ(t.Nota(7461), "I");
    EXPECT_EQ(t.Motivo(), "-");
    EXPECT_EQ(t.Pedido(), "F/0");
    EXPECT_EQ(t.LotesLigados(), "2");
    EXPECT_EQ(t.releituras, 1);
}

// A title that already received money keeps its invoice: the package refuses and the reason
// written before it is undone with the rest.
TEST(NotaSaidaServidorCancelaFaturada, AReceivedTitleRefusesAndUndoesTheWholeCancellation) {
    CancelaFaturada t("FRIG", false);
    t.Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 100 WHERE SEQUENCIAL_TITULO_RECEBER = 7461");
    std::string erro;
    t.Cancela("Cliente recusou a carga", true, false, ui::mrYes, &erro);
    EXPECT_NE(erro.find("A nota de saída possui títulos recebidos e não pode ser cancelada."), std::string::npos) << erro;
    EXPECT_EQ(t.Nota(7461), "I");
    EXPECT_EQ(t.Motivo(), "-");
    EXPECT_EQ(t.Pedido(), "F/0");
    EXPECT_EQ(t.LotesLigados(), "2");
    EXPECT_EQ(t.releituras, 1);
}

TEST(NotaSaidaServidorCancelaFaturada, TheReprintBoxOnlyForAPrintedInvoiceOutsideMethodsBAndH) {
    struct Caso {
        const char* calculo;
        bool habilitada;
    };
    for (const Caso& c : {Caso{"METODO_C", true}, Caso{"METODO_B", false}, Caso{"METODO_H", false}}) {
        SCOPED_TRACE(c.calculo);
        CancelaFaturada t("OUTR", false);
        t.Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = '") + c.calculo + "'");
        t.Cancela("", false, false, ui::mrNo);
        EXPECT_EQ(t.reimpressaoHabilitada, c.habilitada);
    }
}

TEST(NotaSaidaServidorCancelaFaturada, TheDialogLaysOutWithoutFaults) {
    CancelaFaturada t("OUTR", false);
    auto* dialogo = ui::Create<TF_Nota_Fiscal_Cancela>(&ModuleApplication());
    ui::Owned<TF_Nota_Fiscal_Cancela> dono(dialogo);
    std::vector<std::string> faltas{"not shown"};
    t.pessoa.OnModal("TF_Nota_Fiscal_Cancela", [&](ui::Form& f) {
        ui::LayOut(f);
        faltas = ui::LintLayout(f);
        ui::Dispatch::Click(*dialogo->B_Cancela);
    });
    dialogo->ShowModal();
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

}  // namespace nota_faturada_cancela_test
