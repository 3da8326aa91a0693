// Real settlements: the first payment lines from the order's forms, a delete that takes all
// the settlement's rows and nothing else, the advances' removal back to the lots' value, the
// share of a payment line, the running totals of the lots and the reopening rights.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/tests/AmbienteAcerto.h"
#include "purchase/orders/LoginOrdemCompra.h"

namespace {

using namespace faturamento;

class AcertoReal : public AmbienteAcerto {
protected:
    // A real settlement of order 2403 (no producer invoice) worth liquido.
    void Real(int id, double liquido, int ordem = 2403) {
        NovoAcerto(id, ordem, 2201);
        Sql("UPDATE ORVEX_PEC.ACERTO SET SITUACAO_ACERTO = 'R', VALOR_LIQUIDO = " + std::to_string(liquido) +
            " WHERE ID_ACERTO = " + std::to_string(id));
    }
    void Linha(int id, int acerto, double percentual) {
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, PERCENTAGEM, "
            "SITUACAO_PAGAMENTO) VALUES (" + std::to_string(id) + ", " + std::to_string(acerto) + ", " +
            std::to_string(percentual) + ", 'R')");
    }
    // Lot id of order 2403, partial or whole, with one live-weight price row worth valor
    // at the arroba (and a dead-weight row that must not count), linked to the settlement.
    void Lote(int id, int acerto, int integral, double valorArroba) {
        const std::string l = std::to_string(id);
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SITUACAO_LOTE, INTEGRAL) VALUES (" + l +
            ", 2403, 'R', " + std::to_string(integral) + ")");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, QUANTIDADE, "
            "QUANTIDADE_ACERTO, PESO_LIQUIDO, VALOR_UNITARIO) VALUES (" + l + ", " + l + ", 'V', 5, 5, 15, " +
            std::to_string(valorArroba) + ")");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, QUANTIDADE, "
            "QUANTIDADE_ACERTO, PESO_LIQUIDO, VALOR_UNITARIO) VALUES (" + std::to_string(id + 1) + ", " + l +
            ", 'M', 5, 5, 15, 999)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (" + l + ", " +
            std::to_string(acerto) + ", " + l + ")");
    }
    // Every child row of a settlement, one of each kind.
    void Completo(int id) {
        const std::string a = std::to_string(id);
        Real(id, 1000);
        Lote(id, id, 0, 100);
        Linha(id, id, 100);
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, ID_ACERTO, VALOR) VALUES (" +
            a + ", " + a + ", 10)");
        Sql("INSERT INTO ORVEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, VALOR) VALUES (" + a + ", " + a +
            ", 5)");
    }
    std::string Restos(int id) {
        const std::string a = std::to_string(id);
        std::string r;
        for (const std::string t : {"ACERTO", "ACERTO_LOTE", "ACERTO_FORMA_PAGAMENTO", "ADIANTAMENTO_NOTA_ENTRADA",
                                    "OCORRENCIA_ACERTO"})
            r += t + "=" + std::to_string(static_cast<int>(Conta("ORVEX_PEC." + t + " WHERE ID_ACERTO = " + a))) + " ";
        return r + "INTEGRAL=" + Valor("SELECT INTEGRAL FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " + a).AsString();
    }
    double Linha(const std::string& coluna, int id) {
        return Valor("SELECT " + coluna + " FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = " +
                     std::to_string(id))
            .AsFloat();
    }
};

TEST_F(AcertoReal, FirstPostWritesOneLinePerOrderFormOnce) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET FORMA_CALCULO_VENCIMENTO = 'A', ESPECIE_NAO_CONTABILIZAR = "
        "(SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ORVEX_FIN.ESPECIE_TITULO)");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TRUNC(SYSDATE) - 10 WHERE ID_ORDEM_COMPRA_GADO = 2403");
    Real(2450, 2500);
    EXPECT_EQ(GravaFormasDaOrdemReal(2450, 1), 2);
    // the order's 30 % cash and 70 % in 30 days, due from the slaughter date
    const std::string linhas =
        "ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.ID_ACERTO = 2450 AND F.SITUACAO_PAGAMENTO = 'R' AND "
        "F.SEQUENCIAL_ESPECIE_TITULO = (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ORVEX_FIN.ESPECIE_TITULO) AND ";
    EXPECT_EQ(Conta(linhas + "F.CODIGO_FORMA_PAGAMENTO = 2401 AND F.PERCENTAGEM = 30 AND F.VALOR = 750 "
                             "AND F.CODIGO_EMPENHO = 2401 AND F.DATA = TRUNC(SYSDATE) - 10"),
              1);
    EXPECT_EQ(Conta(linhas + "F.CODIGO_FORMA_PAGAMENTO = 2402 AND F.PERCENTAGEM = 70 AND F.VALOR = 1750 "
                             "AND F.CODIGO_EMPENHO = 2402 AND F.DATA = TRUNC(SYSDATE) + 20"),
              1);
    EXPECT_EQ(GravaFormasDaOrdemReal(2450, 1), 0);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2450"), 2);
}

TEST_F(AcertoReal, DemoOrderSettlesItsRealLotInTwoLines) {
    EXPECT_EQ(Conta("ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 2290 AND SITUACAO_LOTE = 'R'"), 1);
    Real(2450, 2000, 2290);
    EXPECT_EQ(GravaFormasDaOrdemReal(2450, 1), 2);
    EXPECT_EQ(Valor("SELECT SUM(VALOR) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2450").AsFloat(), 2000);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2450 AND VALOR = 600"), 1);
}

TEST_F(AcertoReal, DeleteTakesExactlyItsRowsAndMakesPartialLotsWhole) {
    Completo(2450);
    Completo(2460);
    ExcluiAcertoReal(2450);
    EXPECT_EQ(Restos(2450),
              "ACERTO=0 ACERTO_LOTE=0 ACERTO_FORMA_PAGAMENTO=0 ADIANTAMENTO_NOTA_ENTRADA=0 OCORRENCIA_ACERTO=0 INTEGRAL=1");
    EXPECT_EQ(Restos(2460),
              "ACERTO=1 ACERTO_LOTE=1 ACERTO_FORMA_PAGAMENTO=1 ADIANTAMENTO_NOTA_ENTRADA=1 OCORRENCIA_ACERTO=1 INTEGRAL=0");
}

TEST_F(AcertoReal, FailingDeleteLeavesEverything) {
    Completo(2450);
    Sql("COMMIT");
    Dono("DROP TABLE ORVEX_PEC.OCORRENCIA_ACERTO");
    try {
        ExcluiAcertoReal(2450);
        ADD_FAILURE() << "deleted";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao excluir o acerto \r", 0), 0u) << e.what();
    }
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2450"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2450 AND INTEGRAL = 0"), 1);
}

TEST_F(AcertoReal, LaterPostLinksThisSessionsPicksOfTheOrderAndRepricesLines) {
    Real(2450, 2500);
    Linha(2450, 2450, 30);
    auto outra = host.Connect(server::kClerkUser);
    outra->Execute("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, VALOR) VALUES (2403, 7)");
    Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO, "
        "CODIGO_EMPENHO, VALOR, TIPO) VALUES (2403, 2481, '2401', 120, 'ORDEM')");
    Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, VALOR) VALUES (2402, 2)");
    ReprocessaAcertoReal(2450);
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ACERTO = 2450 AND ID_ADIANTAMENTO_COMPRA_GADO = 2481 "
                    "AND VALOR = 120 AND SEQUENCIAL_NOTA_ENTRADA IS NULL"),
              1);
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ACERTO = 2450"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 2403"), 0);
    EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 2402"), 1);
    EXPECT_EQ(outra->Execute("SELECT SUM(VALOR) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA").rows[0][0].AsFloat(), 7);
    EXPECT_DOUBLE_EQ(Linha("VALOR", 2450), 750);
}

TEST_F(AcertoReal, DroppingAdvancesGoesBackToTheLotsValueLessFunrural) {
    Real(2450, 500);
    Lote(2450, 2450, 1, 1000);  // 15 kg at 1,000.00 the arroba: 1,000.00
    Sql("UPDATE ORVEX_PEC.ACERTO SET ALIQUOTA_FUNRURAL = 2.3, VALOR_ADIANTAMENTO = 400, VALOR_DESPESAS = 77, "
        "ADIANTAMENTO_COMPRA = 5 WHERE ID_ACERTO = 2450");
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, ID_ACERTO, VALOR) VALUES "
        "(2450, 2450, 400)");
    ExcluiAdiantamentosReal(2450);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNRURAL"), 23.00);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_LIQUIDO"), 977.00);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 977.00);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_ADIANTAMENTO") + Coluna(2450, "VALOR_DESPESAS") +
                         Coluna(2450, "ADIANTAMENTO_COMPRA"),
                     0);
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ACERTO = 2450"), 0);
}

struct CasoPercentual {
    const char* nome;
    double gravadas[2];  // shares of the stored lines 2451 and 2452 (0: no line)
    double linha;        // the line being posted: 0 new, else its key
    double percentual;
    bool cabe;
};

class PercentualLinha : public AcertoReal, public ::testing::WithParamInterface<CasoPercentual> {};

TEST_P(PercentualLinha, StaysWithinHundred) {
    const auto& c = GetParam();
    Real(2450, 2500);
    for (int i = 0; i < 2; ++i)
        if (c.gravadas[i] > 0) Linha(2451 + i, 2450, c.gravadas[i]);
    EXPECT_EQ(PercentualCabe(2450, c.linha, c.percentual), c.cabe);
    if (c.cabe)
        EXPECT_NO_THROW(ConfereLinhaReal(2450, c.linha, c.percentual));
    else
        try {
            ConfereLinhaReal(2450, c.linha, c.percentual);
            ADD_FAILURE() << "accepted";
        } catch (const core::Exception& e) {
            EXPECT_STREQ(e.what(), "Porcentagem não deve ultrapassar a 100% !");
        }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PercentualLinha,
    ::testing::Values(CasoPercentual{"NewFortyOverSeventy", {30, 40}, 0, 40, false},
                      CasoPercentual{"NewThirtyOverSeventy", {30, 40}, 0, 30, true},
                      CasoPercentual{"AlteredFiftyToSixty", {50, 50}, 2451, 60, false},
                      CasoPercentual{"AlteredFiftyKept", {50, 50}, 2451, 50, true},
                      CasoPercentual{"FirstLineOverHundred", {0, 0}, 0, 100.01, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ParteLinhaReal, ValueAndShareOfTheNetValue) {
    EXPECT_DOUBLE_EQ(ValorDoPercentual(30, 2500), 750);
    EXPECT_DOUBLE_EQ(PercentualDoValor(625, 2500).value(), 25);
    EXPECT_FALSE(PercentualDoValor(625, 0).has_value());
}

TEST(TotaisLotesReal, ExpensesComeOffOnceUntilTheTotalsStartOver) {
    TotaisAcertoReal t;
    t.Soma({1000, 1000, 0, 1000}, false, true, 100);
    t.Soma({500, 500, 0, 500}, false, true, 100);
    EXPECT_DOUBLE_EQ(t.totalLiquido, 1400);
    EXPECT_DOUBLE_EQ(t.subtotal, 1500);
    t.Zera();
    t.Soma({500, 500, 0, 500}, false, true, 100);
    EXPECT_DOUBLE_EQ(t.totalLiquido, 400);
    TotaisAcertoReal comLotes;
    comLotes.Soma({1000, 1000, 200, 1000}, true, false, 100);
    EXPECT_DOUBLE_EQ(comLotes.totalLiquido, 800);
    EXPECT_DOUBLE_EQ(comLotes.adiantamento, 200);
}

class LiberaReal : public AcertoReal {
protected:
    void SetUp() override {
        AcertoReal::SetUp();
        // the supervisor login opens its own connection to the test server
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
        Real(2450, 1000);
        Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2450");
    }
    void TearDown() override {
        db::RegisterDriver(nullptr);
        AcertoReal::TearDown();
    }
    void Loga(const char* usuario, const char* senha) {
        pessoa.OnModal("F_LoginOrdemCompra", [=](ui::Form& f) {
            auto& l = dynamic_cast<TF_LoginOrdemCompra&>(f);
            if (!senha) {
                ui::Dispatch::Key(l, ui::VK_ESCAPE);
                return;
            }
            ui::Dispatch::Focus(*l.Edit1);
            l.Edit1->SetText("");
            ui::Dispatch::Type(*l.Edit1, usuario);
            ui::Dispatch::Focus(*l.Edit2);
            ui::Dispatch::Type(*l.Edit2, senha);
            ui::Dispatch::Click(*l.B_Ok);
        });
    }
    double Encerrado() { return Coluna(2450, "ENCERRADO"); }
};

TEST_F(LiberaReal, SupervisorWithTheRightReopens) {
    Loga("FATURISTA", "fatura");
    pessoa.ExpectMessage("Deseja liberar o Acerto selecionado? ", ui::mrYes);
    pessoa.ExpectMessage("Acerto Liberado! ");
    EXPECT_TRUE(LiberaAcertoRealComLogin(2450));
    pessoa.Verify();
    EXPECT_EQ(Encerrado(), 0);
}

TEST_F(LiberaReal, LoginWithoutTheRightIsRefused) {
    Loga("CONSULTA", "consulta");
    pessoa.ExpectMessage("Usuário sem permissão para esta operação!");
    EXPECT_FALSE(LiberaAcertoRealComLogin(2450));
    pessoa.Verify();
    EXPECT_EQ(Encerrado(), 1);
}

TEST_F(LiberaReal, CancelledLoginOrAnswerNoLeavesItClosed) {
    Loga("FATURISTA", nullptr);
    EXPECT_FALSE(LiberaAcertoRealComLogin(2450));
    Loga("FATURISTA", "fatura");
    pessoa.ExpectMessage("Deseja liberar o Acerto selecionado? ", ui::mrNo);
    EXPECT_FALSE(LiberaAcertoRealComLogin(2450));
    pessoa.Verify();
    EXPECT_EQ(Encerrado(), 1);
}

}  // namespace
