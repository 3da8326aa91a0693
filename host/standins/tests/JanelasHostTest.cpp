// The host's own windows (`orvex-host run DATA_DIR host --window NAME`), each walked by a
// script on a fresh copy of the demo data and checked by sql: the rows they write are those
// the commands `recebe`, `pagamento` and `aprova` write, and their refusals leave nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "host" / "standins" / "tests" / "scripts";

class JanelasHost : public DadosHost<JanelasHost> {
public:
    static constexpr const char* kRascunho = "orvex_janelas_host_";

protected:
    std::string Sql(const std::string& sql) {
        auto r = Host({"sql", dados_, sql}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << sql << "\n" << r.err;
        return r.out;
    }
    host::testing::HostRun Janela(const std::string& nome, const fs::path& script) {
        return Host({"run", dados_, "host", "--window", nome, "--script", script.string(), "--lint"}, raiz_);
    }
    // A script of the test's own, written into the scratch folder.
    fs::path Script(const std::string& texto) {
        const fs::path p = raiz_ / "caso.script";
        std::ofstream(p, std::ios::binary) << texto;
        return p;
    }
};

const std::vector<std::string> kJanelas = {"TF_RecebimentoGado", "TF_LotePagamentoEletronico",
                                           "TF_AprovacaoTituloReceber"};

TEST_F(JanelasHost, EachWindowOpensByNameLaysOutCleanAndTakesNoArgument) {
    for (const auto& nome : kJanelas) {
        SCOPED_TRACE(nome);
        auto r = Host({"run", dados_, "host", "--window", nome, "--batch", "--lint"}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(FaltasDoLint(r.out), std::vector<std::string>{});
        EXPECT_NE(r.out.find("[F_" + nome.substr(3) + ": " + nome + "]"), std::string::npos) << r.out;
        auto comArgumento = Host({"run", dados_, "host", "--window", nome, "--window-arg", "1002", "--batch"}, raiz_);
        EXPECT_EQ(comArgumento.exitCode, 2);
        EXPECT_NE(comArgumento.err.find("window '" + nome + "' takes no --window-arg"), std::string::npos)
            << comArgumento.err;
    }
    auto desconhecida = Host({"run", dados_, "host", "--window", "TF_Nenhuma", "--batch"}, raiz_);
    EXPECT_EQ(desconhecida.exitCode, 2);
    for (const auto& nome : kJanelas) EXPECT_NE(desconhecida.err.find(nome), std::string::npos) << desconhecida.err;
}

// Closed order 1002's lot stands for one the schedule made, with no heads expected yet.
TEST_F(JanelasHost, TheReceivingWindowReceivesAClosedOrderAsRecebeDoes) {
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET QUANTIDADE_PREVISTA = NULL WHERE ID_LOTE_ABATE = 2202");
    auto r = Janela("TF_RecebimentoGado", kScripts / "RecebeOrdem1002.script");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(Sql("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1002"), "SITUACAO\nRE\n");
    EXPECT_EQ(Sql("SELECT R.PLACA_CAMINHAO, R.CONFERENTE, I.ID_ESPECIE_GADO, I.QUANTIDADE "
                  "FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_PEC.ITEM_RECEBIMENTO_GADO I "
                  "WHERE R.ID_ORDEM_COMPRA_GADO = 1002 AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO"),
              "PLACA_CAMINHAO\tCONFERENTE\tID_ESPECIE_GADO\tQUANTIDADE\nQRS5T67\tAna Paula\t1\t30\n");
    // 12% of 90000
    EXPECT_EQ(Sql("SELECT N.NUMERO_NOTA, N.VALOR_TOTAL, N.ALIQUOTA_ICMS, N.VALOR_ICMS FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N "
                  "WHERE N.ID_RECEBIMENTO_GADO = (SELECT ID_RECEBIMENTO_GADO FROM ORVEX_PEC.RECEBIMENTO_GADO "
                  "WHERE ID_ORDEM_COMPRA_GADO = 1002)"),
              "NUMERO_NOTA\tVALOR_TOTAL\tALIQUOTA_ICMS\tVALOR_ICMS\n8801\t90000\t12\t10800\n");
    EXPECT_EQ(Sql("SELECT L.QUANTIDADE_PREVISTA, C.NUMERO_CURRAL, C.QUANTIDADE FROM ORVEX_PEC.LOTE_ABATE L, "
                  "ORVEX_PEC.LOTE_ABATE_CURRAL C WHERE L.ID_LOTE_ABATE = 2202 AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
              "QUANTIDADE_PREVISTA\tNUMERO_CURRAL\tQUANTIDADE\n30\t12\t30\n");
}

// What the clerk typed wrong, or an order with nothing to receive: the window says why and
// nothing of the receiving is written.
TEST_F(JanelasHost, TheReceivingWindowShowsTheRefusalAndWritesNothing) {
    struct Caso {
        const char* nome;
        const char* antes;   // sql before the window opens, or empty
        const char* passos;  // the fields typed
        const char* mensagem;
        bool doComando;  // `recebe` refuses the order with the same words
    };
    const std::vector<Caso> casos = {
        {"no pen", "", "set edtCurral \"\"\n", "the pen takes 1 to 10 characters", false},
        {"value without its invoice", "", "set edtValor 5000\n", "the invoice number and value go together", false},
        {"invoice number not a number", "", "set edtNota 88A1\nset edtValor 5000\n",
         "Número da nota do produtor inválido: 88A1", false},
        {"no heads on the order", "DELETE FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1002", "",
         "purchase order 1002 has no heads to receive", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dados_);
        if (*c.antes) Sql(c.antes);
        auto r = Janela("TF_RecebimentoGado", Script(std::string("window TF_RecebimentoGado\n"
                                                                 "select DBGrid1 ID_ORDEM_COMPRA_GADO=1002\n") +
                                                     c.passos + "click B_Recebe\nexpect \"" + c.mensagem + "\"\n"));
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(Sql("SELECT O.SITUACAO, (SELECT COUNT(*) FROM ORVEX_PEC.RECEBIMENTO_GADO R "
                      "WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) N "
                      "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = 1002"),
                  "SITUACAO\tN\nFE\t0\n");
        if (c.doComando) {
            auto comando = Host({"recebe", dados_, "1002"}, raiz_);
            EXPECT_EQ(comando.exitCode, 1);
            EXPECT_NE(comando.err.find(c.mensagem), std::string::npos) << comando.err;
        }
    }
}

// Payable title 2905 (NF-2041) of company 1 is paid through Banco do Brasil by two modality rows;
// the company's account there is 101.
TEST_F(JanelasHost, ThePaymentRunWindowPutsTheMarkedTitleInANewRun) {
    const std::string antes = Sql("SELECT MAX(SEQUENCIAL_PAGAMENTO) M FROM ORVEX_FIN.PAGAMENTO_ELETRONICO");
    auto r = Janela("TF_LotePagamentoEletronico", kScripts / "LoteTitulo2905.script");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(Sql("SELECT MAX(SEQUENCIAL_PAGAMENTO) M FROM ORVEX_FIN.PAGAMENTO_ELETRONICO"), antes);
    const std::string lote = "(SELECT MAX(SEQUENCIAL_PAGAMENTO) FROM ORVEX_FIN.PAGAMENTO_ELETRONICO)";
    EXPECT_EQ(Sql("SELECT SITUACAO, TIPO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, TO_CHAR(DATA_PAGAMENTO, 'DD/MM/YYYY') D "
                  "FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + lote),
              "SITUACAO\tTIPO\tCODIGO_EMPRESA\tSEQUENCIAL_CONTA_CORRENTE\tD\nA\tE\t1\t101\t31/12/2030\n");
    EXPECT_EQ(Sql("SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO "
                  "WHERE SEQUENCIAL_PAGAMENTO = " + lote + " ORDER BY SEQUENCIAL_MODALIDADE"),
              "SEQUENCIAL_TITULO_PAGAR\tSEQUENCIAL_MODALIDADE\n2905\t2970\n2905\t2971\n");
    // the run holds them now: `pagamento` finds nothing more of that title
    auto denovo = Host({"pagamento", dados_, "brasil", "31/12/2030", "--title", "2905"}, raiz_);
    EXPECT_EQ(denovo.exitCode, 1) << denovo.out;
}

TEST_F(JanelasHost, ThePaymentRunWindowMakesNoRunOfNothingMarked) {
    const std::string antes = Sql("SELECT COUNT(*) N FROM ORVEX_FIN.PAGAMENTO_ELETRONICO");
    auto r = Janela("TF_LotePagamentoEletronico",
                    Script("window TF_LotePagamentoEletronico\nclick B_GeraLote\n"
                           "expect \"Pesquise os títulos da conta antes de gerar o lote!\"\n"
                           "set edtData 31/12/2030\nclick B_Pesquisa\nclick B_GeraLote\n"
                           "expect \"Marque os títulos do lote!\"\n"));
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM ORVEX_FIN.PAGAMENTO_ELETRONICO"), antes);
}

// Demo titles 3306 (AV-0031) and 3304 (4522-1) sent for approval.
TEST_F(JanelasHost, TheApprovalsWindowApprovesOneTitleAndRefusesTheOther) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_RECEBER IN (3306, 3304)");
    auto r = Janela("TF_AprovacaoTituloReceber", kScripts / "AprovaTitulos3306e3304.script");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(Sql("SELECT SEQUENCIAL_TITULO_RECEBER, SITUACAO_APROVACAO, USUARIO_APROVACAO, "
                  "DECODE(TRUNC(DATA_APROVACAO), TRUNC(SYSDATE), 'today', 'other') DIA FROM ORVEX_FIN.TITULO_RECEBER "
                  "WHERE SEQUENCIAL_TITULO_RECEBER IN (3304, 3306) ORDER BY 1"),
              "SEQUENCIAL_TITULO_RECEBER\tSITUACAO_APROVACAO\tUSUARIO_APROVACAO\tDIA\n"
              "3304\tR\tFATURISTA\ttoday\n3306\tA\tFATURISTA\ttoday\n");
    // decided titles leave the list `aprova --list` prints too
    EXPECT_EQ(Host({"aprova", dados_, "--list"}, raiz_).out, "TITLE\tNUMBER\tCOMPANY\tVALUE\tCREATED_BY\n");
}

TEST_F(JanelasHost, TheApprovalsWindowWithNothingPendingSaysSo) {
    auto r = Janela("TF_AprovacaoTituloReceber",
                    Script("window TF_AprovacaoTituloReceber\nclick B_Aprova\n"
                           "expect \"Não há título aguardando aprovação!\"\n"));
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

}  // namespace
