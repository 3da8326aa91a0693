// The payment half of the road through the host's commands: a run sent with its payee,
// `banco` answering the written file, `retorno --processa` settling what the bank confirmed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/testing/RunHost.h"
#include "modules/tests/DadosHost.h"

namespace retorno_banco_host_test {

namespace fs = std::filesystem;

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}

class RetornoBanco : public DadosHost<RetornoBanco> {
public:
    static constexpr const char* kRascunho = "orvex_retorno_banco_";

protected:
    std::string Sql(const std::string& sql) {
        auto r = Host({"sql", dados_, sql}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << sql << r.err;
        return r.out;
    }
    // Sends demo run 3 (Itaú: credits 5008 and 5009, slip 5010, tax 5011); the file's path.
    std::string EnviaItau() {
        auto r = Host({"remessa", dados_, "itau", "3"}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        const auto saida = Linhas(r.out);
        return saida.empty() ? std::string() : saida.back();
    }
    std::string Responde(const std::string& remessa) {
        auto r = Host({"banco", dados_, "itau", remessa}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const auto saida = Linhas(r.out);
        return saida.empty() ? std::string() : saida.back();
    }
    host::testing::HostRun Processa(const std::string& retorno) {
        return Host({"retorno", dados_, "itau", retorno, "--processa"}, raiz_);
    }
    std::string Estado() {
        return Sql("SELECT I.SEQUENCIAL_ITEM_PAGAMENTO ITEM, I.RETORNO, T.VALOR_PAGO PAGO, TO_CHAR(T.DATA_BAIXA, 'DD/MM/YYYY') BAIXA,"
                   " (SELECT COUNT(1) FROM ORVEX_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) PAGAMENTOS"
                   " FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I, ORVEX_FIN.TITULO_PAGAR T"
                   " WHERE I.SEQUENCIAL_PAGAMENTO = 3 AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"
                   " ORDER BY 1");
    }
};

TEST_F(RetornoBanco, TheRemittanceCreditsThePayeeTheModalityWindowStored) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 341, CODIGO_AGENCIA_FORNECEDOR = '6543',"
        " CONTA_CORRENTE_FORNECEDOR = '98765', DIGITO_CONTA_FORNECEDOR = '4' WHERE SEQUENCIAL_MODALIDADE = 1008");
    const std::string remessa = EnviaItau();
    ASSERT_TRUE(fs::exists(remessa)) << remessa;
    std::string a;
    for (const auto& l : Linhas(host::testing::ReadFile(remessa)))
        if (l.size() >= 93 && l[13] == 'A' && l.substr(73, 20).find("5008") != std::string::npos) a = l;
    ASSERT_FALSE(a.empty());
    // Itaú's credit: bank, "0", agency in four, a blank, the account in twelve, a blank, its digit
    EXPECT_EQ(a.substr(20, 3), "341");
    EXPECT_EQ(a.substr(24, 4), "6543");
    EXPECT_NE(a.substr(29, 14).find("98765"), std::string::npos) << a;
}

TEST_F(RetornoBanco, AnIncompletePayeeIsNotSent) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE_FORNECEDOR = NULL WHERE SEQUENCIAL_MODALIDADE = 1008");
    auto r = Host({"remessa", dados_, "itau", "3"}, raiz_);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Envio do arquivo cancelado !"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("log: 1008\tTítulo 1008: Conta Corrente do favorecido não informado!"), std::string::npos)
        << r.out;
    EXPECT_EQ(Sql("SELECT OBSERVACAO FROM ORVEX_FIN.LOG_REMESSA_PAGFOR"),
              "OBSERVACAO\nTítulo 1008: Conta Corrente do favorecido não informado!\n");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3"), "SITUACAO\nA\n");
}

TEST_F(RetornoBanco, TheBanksAnswerSettlesTheConfirmedOnceAndMarksTheRejected) {
    const std::string retorno = Responde(EnviaItau());
    ASSERT_TRUE(fs::exists(retorno)) << retorno;
    const std::string antes = Estado();
    auto p = Processa(retorno);
    ASSERT_EQ(p.exitCode, 0) << p.out << p.err;
    EXPECT_NE(p.out.find("Títulos liquidados: 2, pagamentos rejeitados: 2"), std::string::npos) << p.out;
    // the bank confirms every other payment it meets: 5008 and 5010 paid on the run's day
    const std::string depois = Estado();
    EXPECT_NE(depois, antes);
    EXPECT_EQ(depois,
              "ITEM\tRETORNO\tPAGO\tBAIXA\tPAGAMENTOS\n"
              "5008\tO\t1500\t17/12/2026\t1\n"
              "5009\tR\t\t\t0\n"
              "5010\tO\t980\t17/12/2026\t1\n"
              "5011\tR\t\t\t0\n");
    // the same file again: the settled payments no longer match, nothing is paid twice
    auto denovo = Processa(retorno);
    ASSERT_EQ(denovo.exitCode, 0) << denovo.out << denovo.err;
    EXPECT_NE(denovo.out.find("Títulos liquidados: 0"), std::string::npos) << denovo.out;
    EXPECT_EQ(Estado(), depois);
}

TEST_F(RetornoBanco, AFailingProcessingLeavesNothingDone) {
    const std::string retorno = Responde(EnviaItau());
    // the second confirmed title cannot take its paid value (beyond its column's precision)
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET VALOR_PAGO = 9999999999999 WHERE SEQUENCIAL_TITULO_PAGAR = 1010");
    const std::string antes = Estado();
    auto p = Processa(retorno);
    EXPECT_EQ(p.exitCode, 1) << p.out;
    EXPECT_NE(p.err.find("nothing was changed"), std::string::npos) << p.err;
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(Sql("SELECT COUNT(1) FROM ORVEX_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 1008"), "COUNT(1)\n0\n");
}

// Processing killed (as by kill -9) before one write after another: either nothing of the file
// is settled or all of it is, and a processing after the kill settles each confirmed title once.
TEST_F(RetornoBanco, AKilledProcessingLeavesNothingOrAllOfItDone) {
    bool terminou = false;
    for (int escrita = 1; !terminou && escrita < 40; ++escrita) {
        SCOPED_TRACE("killed before write " + std::to_string(escrita));
        host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dados_);
        const std::string retorno = Responde(EnviaItau());
        ASSERT_TRUE(fs::exists(retorno)) << retorno;
        const std::string antes = Estado();
        auto r = HostMorrendo({"retorno", dados_, "itau", retorno, "--processa"}, raiz_, escrita);
        terminou = r.exitCode != -1;
        const std::string feito =
            "ITEM\tRETORNO\tPAGO\tBAIXA\tPAGAMENTOS\n"
            "5008\tO\t1500\t17/12/2026\t1\n"
            "5009\tR\t\t\t0\n"
            "5010\tO\t980\t17/12/2026\t1\n"
            "5011\tR\t\t\t0\n";
        if (!terminou) {
            const std::string depois = Estado();
            EXPECT_TRUE(depois == antes || depois == feito) << depois;
        }
        auto p = Processa(retorno);
        ASSERT_EQ(p.exitCode, 0) << p.out << p.err;
        EXPECT_EQ(Estado(), feito);
    }
    EXPECT_TRUE(terminou);
}

// Title 2905 has a credit (modality 2970, 2000 to bank 237) and a slip (2971, 1000) paid through
// Banco do Brasil, in no run yet.
TEST_F(RetornoBanco, APaymentRunTakesTheOpenTitlesOfTheBankOnceAndARejectedOneAgain) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = DECODE(SEQUENCIAL_MODALIDADE, 2970, 20, 98)"
        " WHERE SEQUENCIAL_MODALIDADE IN (2970, 2971)");
    const std::string dia =
        Linhas(Sql("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') D FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2905"))
            .at(1);
    auto run = Host({"pagamento", dados_, "brasil", dia}, raiz_);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto linhas = Linhas(run.out);
    ASSERT_EQ(linhas.size(), 4u) << run.out;
    const std::string numero = linhas[0].substr(linhas[0].find('\t') + 1);
    EXPECT_NE(linhas[2].find("\t2905\tNF-2041\t2970\t2000"), std::string::npos) << run.out;
    EXPECT_NE(linhas[3].find("\t2905\tNF-2041\t2971\t1000"), std::string::npos) << run.out;
    EXPECT_EQ(Sql("SELECT SITUACAO, TIPO, TO_CHAR(DATA_PAGAMENTO, 'DD/MM/YYYY') D FROM ORVEX_FIN.PAGAMENTO_ELETRONICO"
                  " WHERE SEQUENCIAL_PAGAMENTO = " + numero),
              "SITUACAO\tTIPO\tD\nA\tE\t" + dia + "\n");
    // the titles are held by that run now
    auto denovo = Host({"pagamento", dados_, "brasil", dia}, raiz_);
    EXPECT_EQ(denovo.exitCode, 1) << denovo.out;

    auto envio = Host({"remessa", dados_, "brasil", numero}, raiz_);
    ASSERT_EQ(envio.exitCode, 0) << envio.out << envio.err;
    const std::string remessa = Linhas(envio.out).back();
    const std::string credito = linhas[2].substr(0, linhas[2].find('\t'));
    std::string a;
    for (const auto& l : Linhas(host::testing::ReadFile(remessa)))
        if (l.size() > 93 && l[13] == 'A' && l.substr(73, 20).find(credito) != std::string::npos) a = l;
    // bank, agency and digit, account and digit of the modality row
    EXPECT_EQ(a.substr(20, 22), "237005557000000123456" "8") << a;

    auto resposta = Host({"banco", dados_, "brasil", remessa}, raiz_);
    ASSERT_EQ(resposta.exitCode, 0) << resposta.err;
    auto p = Host({"retorno", dados_, "brasil", Linhas(resposta.out).back(), "--processa"}, raiz_);
    ASSERT_EQ(p.exitCode, 0) << p.out << p.err;
    // the credit confirmed, the slip rejected: 2000 paid of 3100, the title still open
    EXPECT_EQ(Sql("SELECT VALOR_PAGO, DATA_BAIXA, (SELECT SUM(VALOR_LIQUIDO) FROM ORVEX_FIN.PAGAMENTO_TITULO P"
                  " WHERE P.SEQUENCIAL_TITULO_PAGAR = 2905) LIQUIDO FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2905"),
              "VALOR_PAGO\tDATA_BAIXA\tLIQUIDO\n2000\t\t2000\n");
    // the rejected slip may go in a new run, the paid credit may not
    auto outra = Host({"pagamento", dados_, "brasil", dia}, raiz_);
    ASSERT_EQ(outra.exitCode, 0) << outra.err;
    const auto itens = Linhas(outra.out);
    ASSERT_EQ(itens.size(), 3u) << outra.out;
    EXPECT_NE(itens[2].find("\t2971\t1000"), std::string::npos) << outra.out;
}

// The clerk's road from a payable title to its payment: the payee typed in the modality window,
// a run of the title, the file, the bank's answer and its processing.
TEST_F(RetornoBanco, ATitleGivenItsPayeeInTheModalityWindowIsSentAnsweredAndPaid) {
    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "modules" / "tests" / "scripts" / "CreditoFavorecidoBB.script";
    auto janela = Host({"run", dados_, "cattlebill", "--window", "TF_Titulo_Pagar", "--script", script.string()}, raiz_);
    ASSERT_EQ(janela.exitCode, 0) << janela.out << janela.err;
    EXPECT_EQ(Sql("SELECT CODIGO_BANCO_MODALIDADE B, MODALIDADE_PAGAMENTO M, CODIGO_BANCO_FORNECEDOR BF,"
                  " CODIGO_AGENCIA_FORNECEDOR A, CONTA_CORRENTE_FORNECEDOR C, CNPJ_CPF_FAVORECIDO D, VALOR"
                  " FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 2901"),
              "B\tM\tBF\tA\tC\tD\tVALOR\n1\t03\t237\t4321\t7654321\t11.222.333/0001-81\t1500\n");

    const std::string dia =
        Linhas(Sql("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') D FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2901"))
            .at(1);
    auto run = Host({"pagamento", dados_, "brasil", dia, "--title", "2901"}, raiz_);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto itens = Linhas(run.out);
    ASSERT_EQ(itens.size(), 3u) << run.out;
    const std::string numero = itens[0].substr(itens[0].find('\t') + 1);
    const std::string item = itens[2].substr(0, itens[2].find('\t'));

    auto envio = Host({"remessa", dados_, "brasil", numero}, raiz_);
    ASSERT_EQ(envio.exitCode, 0) << envio.out << envio.err;
    const std::string remessa = Linhas(envio.out).back();
    const auto linhas = Linhas(host::testing::ReadFile(remessa));
    size_t a = linhas.size();
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() > 93 && linhas[i][13] == 'A' && linhas[i].substr(73, 20).find(item) != std::string::npos) a = i;
    ASSERT_LT(a + 1, linhas.size()) << host::testing::ReadFile(remessa);
    // the payee's bank, agency (a DOC leaves its digit blank, as Banco do Brasil's layout asks),
    // account and digit; then its kind and document
    EXPECT_EQ(linhas[a].substr(20, 22), "23704321 000007654321" "3") << linhas[a];
    EXPECT_EQ(linhas[a + 1].substr(17, 15), "211222333000181") << linhas[a + 1];

    auto resposta = Host({"banco", dados_, "brasil", remessa}, raiz_);
    ASSERT_EQ(resposta.exitCode, 0) << resposta.err;
    auto p = Host({"retorno", dados_, "brasil", Linhas(resposta.out).back(), "--processa"}, raiz_);
    ASSERT_EQ(p.exitCode, 0) << p.out << p.err;
    EXPECT_EQ(Sql("SELECT T.VALOR_PAGO, TO_CHAR(T.DATA_BAIXA, 'DD/MM/YYYY') BAIXA, I.RETORNO,"
                  " ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(2901, T.DATA_BAIXA) ABERTO"
                  " FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I"
                  " WHERE T.SEQUENCIAL_TITULO_PAGAR = 2901 AND I.SEQUENCIAL_ITEM_PAGAMENTO = " + item),
              "VALOR_PAGO\tBAIXA\tRETORNO\tABERTO\n1500\t" + dia + "\tO\t0\n");
}

TEST_F(RetornoBanco, TheBankAnswersOnlyAFileOfASentRun) {
    const std::string remessa = EnviaItau();
    // another bank's file name, a file no run was sent as
    auto outro = Host({"banco", dados_, "bradesco", remessa}, raiz_);
    EXPECT_EQ(outro.exitCode, 1);
    EXPECT_NE(outro.err.find("no payment run of bradesco"), std::string::npos) << outro.err;
    const fs::path copia = fs::path(raiz_) / "PG010199.REM";
    fs::copy_file(remessa, copia, fs::copy_options::overwrite_existing);
    auto semRun = Host({"banco", dados_, "itau", copia.string()}, raiz_);
    EXPECT_EQ(semRun.exitCode, 1);
    EXPECT_FALSE(fs::exists(fs::path(dados_) / "retornos" / "PG010199.RET"));
    // a written answer keeps every record at the remittance's width
    const std::string retorno = Responde(remessa);
    const auto r = Linhas(host::testing::ReadFile(retorno));
    const auto e = Linhas(host::testing::ReadFile(remessa));
    ASSERT_EQ(r.size(), e.size());
    for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), e[i].size()) << i;
    EXPECT_NE(r, e);
}

}  // namespace
