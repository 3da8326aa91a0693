// Occurrences of payable titles on the server: the title change of an updating kind, put back
// when its history row goes, and who may use a kind.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "server/testing/FreshServer.h"

namespace routines_ocorrencia_pagar_test {

using server::testing::FreshServer;

class OcorrenciaPagar : public ::testing::Test {
protected:
    // Title 77101 numbered "T-1", bank number ".", due 10/11/2026.
    void SetUp() override {
        Roda("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, "
             "NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_VENCIMENTO) VALUES (77101, 1, 2902, 100, 'T-1', '.', "
             "TO_DATE('10/11/2026', 'DD/MM/YYYY'))");
        Roda("INSERT INTO ORVEX_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, "
             "CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (77101, 'data', 1, 'D', 'G', 1)");
        Roda("INSERT INTO ORVEX_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, "
             "CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (77102, 'numero', 1, 'C', 'U', 1)");
        Roda("INSERT INTO ORVEX_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, "
             "CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (77103, 'banco', 1, 'C', 'R', 1)");
        Roda("INSERT INTO ORVEX_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, "
             "CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (77104, 'so anota', 1, 'C', 'U', 0)");
    }
    void Roda(const std::string& sql) { t.session->Execute(sql); }
    void Ocorrencia(int id, int tipo, const std::string& complemento, int segundos) {
        Roda("INSERT INTO ORVEX_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
             "SEQUENCIAL_TITULO_PAGAR, DATA, COMPLEMENTO, DATA_CRIACAO) VALUES (" + std::to_string(id) + ", " +
             std::to_string(tipo) + ", 77101, TRUNC(SYSDATE), '" + complemento + "', SYSDATE + " +
             std::to_string(segundos) + " / 86400)");
    }
    void Remove(int id) {
        Roda("DELETE FROM ORVEX_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = " + std::to_string(id));
    }
    std::string Titulo() {
        auto rs = t.session->Execute("SELECT NUMERO_TITULO || '|' || NUMERO_TITULO_BANCO || '|' || "
                                     "TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ORVEX_FIN.TITULO_PAGAR "
                                     "WHERE SEQUENCIAL_TITULO_PAGAR = 77101");
        return rs.rows.at(0).at(0).AsString();
    }
    server::testing::TestServer t = FreshServer();
};

struct CasoKind {
    const char* nome;
    int tipo;
    const char* complemento;
    const char* depois;
};

void PrintTo(const CasoKind& c, std::ostream* os) { *os << c.nome; }

class OcorrenciaPorTipo : public OcorrenciaPagar, public ::testing::WithParamInterface<CasoKind> {};

TEST_P(OcorrenciaPorTipo, StoredChangesTheTitleAndRemovedPutsItBack) {
    const CasoKind& c = GetParam();
    Ocorrencia(1, c.tipo, c.complemento, 0);
    EXPECT_EQ(Titulo(), c.depois);
    Remove(1);
    EXPECT_EQ(Titulo(), "T-1|.|10/11/2026");
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, OcorrenciaPorTipo,
    ::testing::Values(CasoKind{"DueDateWithSlashes", 77101, "25/12/2026", "T-1|.|25/12/2026"},
                      CasoKind{"DueDateDigitsOnly", 77101, "05012027", "T-1|.|05/01/2027"},
                      CasoKind{"TitleNumber", 77102, "T-1A", "T-1A|.|10/11/2026"},
                      CasoKind{"BankNumber", 77103, "BCO-9", "T-1|BCO-9|10/11/2026"},
                      CasoKind{"KindThatDoesNotUpdate", 77104, "X-9", "T-1|.|10/11/2026"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(OcorrenciaPagar, TwoDueDateChangesUndoneNewestFirstEndAtTheOriginalDate) {
    Ocorrencia(1, 77101, "20/11/2026", 0);
    Ocorrencia(2, 77101, "30/11/2026", 5);
    EXPECT_EQ(Titulo(), "T-1|.|30/11/2026");
    Remove(2);
    EXPECT_EQ(Titulo(), "T-1|.|20/11/2026");
    Remove(1);
    EXPECT_EQ(Titulo(), "T-1|.|10/11/2026");
}

TEST_F(OcorrenciaPagar, ChangedComplementIsAppliedAndRemovalStillRestoresTheFirstValue) {
    Ocorrencia(1, 77102, "T-2", 0);
    Roda("UPDATE ORVEX_FIN.HISTORICO_OCORRENCIA SET COMPLEMENTO = 'T-3' WHERE ID_HISTORICO_OCORRENCIA = 1");
    EXPECT_EQ(Titulo(), "T-3|.|10/11/2026");
    Remove(1);
    EXPECT_EQ(Titulo(), "T-1|.|10/11/2026");
}

TEST_F(OcorrenciaPagar, ImpossibleDateIsRefusedAndNothingIsStored) {
    EXPECT_THROW(Ocorrencia(1, 77101, "31/02/2027", 0), core::Exception);
    auto rs = t.session->Execute("SELECT COUNT(*) FROM ORVEX_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = 1");
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 0);
    EXPECT_EQ(Titulo(), "T-1|.|10/11/2026");
}

TEST_F(OcorrenciaPagar, KindListedForOtherUsersIsNotPermittedOpenKindIs) {
    auto permissao = [&](int tipo) {
        return t.session->Execute("SELECT ORVEX_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(" + std::to_string(tipo) +
                                  ") FROM DUAL").rows[0][0].AsFloat();
    };
    EXPECT_EQ(permissao(77101), 1);
    Roda("INSERT INTO ORVEX_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (77101, 'OUTRO')");
    EXPECT_EQ(permissao(77101), 0);
    Roda("INSERT INTO ORVEX_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (77101, 'FATURISTA')");
    EXPECT_EQ(permissao(77101), 1);
}

TEST_F(OcorrenciaPagar, DemoTitleCarriesItsBankNumberOccurrence) {
    auto rs = t.session->Execute(
        "SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2908");
    EXPECT_EQ(rs.rows.at(0).at(0).AsString(), "BCO-2908");
}

}  // namespace
