// Two sends of one payment run at once, from two processes: while one holds the run's row as a
// send does (FOR UPDATE NOWAIT in an open transaction), orvex-host remessa is refused at once
// and marks nothing; the run is sent once when the row is free.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/HostSession.h"
#include "host/testing/DadosDemo.h"
#include "host/testing/RunHost.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Server.h"

namespace {

namespace fs = std::filesystem;

class EnvioConcorrente : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("ORVEX_ROLE_PASSWORD");
        raiz_ = fs::temp_directory_path() / ("orvex_envio_concorrente_" + std::to_string(::getpid()));
        fs::remove_all(raiz_);
        fs::create_directories(raiz_);
        dados_ = raiz_ / "data";
        host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dados_);
        // A send that waited for the lock instead of refusing would fail this test quickly.
        std::ofstream(dados_ / "server.conf", std::ios::app) << "lock_wait_seconds=3\n";
    }
    void TearDown() override { fs::remove_all(raiz_); }

    host::testing::HostRun Remessa(const std::string& banco, const std::string& run) {
        return host::testing::RunHost(ORVEX_HOST_BIN,
                                      {"remessa", dados_.string(), banco, run, "--module-dir", ORVEX_MODULE_DIR}, raiz_);
    }
    // Remittance files in the run's folder, temporary ones included.
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> nomes;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dados_ / "remessa", ec))
            if (e.is_regular_file()) nomes.push_back(e.path().filename().string());
        return nomes;
    }
    static std::string Situacao(host::HostSession& s, const char* run) {
        auto rs = s.Connection().Execute(
            std::string("SELECT SITUACAO || '|' || NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO "
                        "WHERE SEQUENCIAL_PAGAMENTO = ") +
            run);
        return rs.rows.empty() || rs.rows[0][0].IsNull() ? std::string() : rs.rows[0][0].AsString();
    }

    fs::path raiz_, dados_;
};

TEST_F(EnvioConcorrente, ASecondSendOfARunBeingSentIsRefusedAndTheRunIsMarkedOnce) {
    struct Caso {
        const char* banco;
        const char* run;
    };
    for (const Caso& c : {Caso{"brasil", "1"}, Caso{"safra", "2"}}) {
        SCOPED_TRACE(c.banco);
        host::HostSession primeira(dados_.string());
        const std::string antes = Situacao(primeira, c.run);
        ASSERT_EQ(antes, "A|");  // approved, no file yet
        primeira.Connection().StartTransaction();
        primeira.Connection().Execute(std::string("SELECT SITUACAO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO "
                                                  "WHERE SEQUENCIAL_PAGAMENTO = ") +
                                      c.run + " FOR UPDATE NOWAIT");

        const auto segunda = Remessa(c.banco, c.run);
        EXPECT_EQ(segunda.exitCode, 1) << segunda.out << segunda.err;
        EXPECT_NE(segunda.out.find(std::string("O pagamento ") + c.run + " está sendo enviado ao banco em outra sessão!"),
                  std::string::npos)
            << segunda.out << segunda.err;
        EXPECT_TRUE(Arquivos().empty());
        EXPECT_EQ(Situacao(primeira, c.run), antes);

        // The first session lets go: one send goes through, the next is refused as sent.
        primeira.Connection().Rollback();
        const auto envio = Remessa(c.banco, c.run);
        ASSERT_EQ(envio.exitCode, 0) << envio.out << envio.err;
        const std::string enviado = Situacao(primeira, c.run);
        EXPECT_EQ(enviado.substr(0, 2), "E|") << enviado;
        const auto denovo = Remessa(c.banco, c.run);
        EXPECT_EQ(denovo.exitCode, 1) << denovo.out;
        EXPECT_NE(denovo.out.find("já foi enviado"), std::string::npos) << denovo.out << denovo.err;
        EXPECT_EQ(Situacao(primeira, c.run), enviado);
        EXPECT_EQ(Arquivos().size(), 1u);
        fs::remove_all(dados_ / "remessa");
    }
}

// Another program holds a write transaction: this one reads at once; a write waits what
// lock_wait_seconds says and then fails with one line that says what held it.
TEST_F(EnvioConcorrente, AnotherProgramsOpenTransactionHoldsWritersForTheLockWaitOnly) {
    std::ofstream(dados_ / "server.conf", std::ios::app) << "lock_wait_seconds=1\n";
    host::HostSession primeira(dados_.string());
    primeira.Connection().StartTransaction();
    primeira.Connection().Execute("LOCK TABLE ORVEX.LOG_ORVEX IN EXCLUSIVE MODE");
    auto sql = [&](const std::string& statement) {
        return host::testing::RunHost(ORVEX_HOST_BIN, {"sql", dados_.string(), statement}, raiz_);
    };
    const auto leitura = sql("SELECT COUNT(*) N FROM ORVEX_FIN.PAGAMENTO_ELETRONICO");
    EXPECT_EQ(leitura.exitCode, 0) << leitura.err;
    EXPECT_EQ(leitura.out.substr(0, 2), "N\n") << leitura.out;

    const auto t0 = std::chrono::steady_clock::now();
    const auto escrita = sql("UPDATE ORVEX_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = SITUACAO");
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(escrita.exitCode, 1) << escrita.err;
    EXPECT_EQ(escrita.err,
              "orvex-host: ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired: another "
              "program kept a transaction open on this database for over 1 s (lock_wait_seconds)\n");
    EXPECT_GE(ms, 1000);
    primeira.Connection().Rollback();
    const auto livre = sql("UPDATE ORVEX_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = SITUACAO");
    EXPECT_EQ(livre.exitCode, 0) << livre.err;
}

// Another program only writes elsewhere (nothing of the run): the send is refused for what holds
// the database, not as a send of the run in another session, and marks nothing; the run is sent
// once the other program is done.
TEST_F(EnvioConcorrente, AnUnrelatedTransactionOfAnotherProgramIsNotTakenForASend) {
    host::HostSession primeira(dados_.string());
    primeira.Connection().StartTransaction();
    primeira.Connection().Execute("UPDATE ORVEX.LOG_ORVEX SET USUARIO = USUARIO");
    const auto segunda = Remessa("brasil", "1");
    EXPECT_EQ(segunda.exitCode, 1) << segunda.out << segunda.err;
    EXPECT_EQ(segunda.out.find("está sendo enviado"), std::string::npos) << segunda.out;
    EXPECT_NE(segunda.err.find("another program holds a transaction open on this database"), std::string::npos)
        << segunda.err;
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(primeira, "1"), "A|");
    primeira.Connection().Rollback();
    const auto envio = Remessa("brasil", "1");
    ASSERT_EQ(envio.exitCode, 0) << envio.out << envio.err;
    EXPECT_EQ(Situacao(primeira, "1").substr(0, 2), "E|");
}

}  // namespace
