// `orvex-host services`: the demo's outside services answer on loopback ports while it runs,
// the data folder points at them, each request is printed, and closing its input stops them
// and puts the settings back.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/testing/DadosDemo.h"
#include "host/testing/RunHost.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// An HTTP request on a loopback port; the status line of the answer.
std::string Pede(int porta, const std::string& pedido) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string resposta;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::write(s, pedido.data(), pedido.size()) == static_cast<ssize_t>(pedido.size())) {
        char b[512];
        for (ssize_t n; (n = ::read(s, b, sizeof b)) > 0;) resposta.append(b, static_cast<size_t>(n));
    }
    ::close(s);
    return resposta.substr(0, resposta.find("\r\n"));
}

class Services : public ::testing::Test {
protected:
    void SetUp() override {
        raiz_ = fs::temp_directory_path() / ("orvex_services_test_" + std::to_string(::getpid()));
        fs::remove_all(raiz_);
        fs::create_directories(raiz_);
        dados_ = (raiz_ / "data").string();
        host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dados_);
        fs::create_directories(raiz_ / "sql");
    }
    void TearDown() override { fs::remove_all(raiz_); }
    std::string Sql(const std::string& sql) {
        auto r = host::testing::RunHost(ORVEX_HOST_BIN, {"sql", dados_, sql}, raiz_ / "sql");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    fs::path raiz_;
    std::string dados_;
};

TEST_F(Services, AnswerWhileRunningAndPutTheSettingsBackWhenInputCloses) {
    const std::string antes = Sql("SELECT URL FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API IN (2101, 2210) ORDER BY 1");
    const fs::path saida = raiz_ / "services.out";
    int entrada[2];
    ASSERT_EQ(::pipe(entrada), 0);
    posix_spawn_file_actions_t acoes;
    ::posix_spawn_file_actions_init(&acoes);
    ::posix_spawn_file_actions_adddup2(&acoes, entrada[0], 0);
    ::posix_spawn_file_actions_addclose(&acoes, entrada[1]);
    ::posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args{ORVEX_HOST_BIN, "services", dados_};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, ORVEX_HOST_BIN, &acoes, nullptr, argv.data(), environ), 0);
    ::posix_spawn_file_actions_destroy(&acoes);
    ::close(entrada[0]);

    // the services are up once the ready line is out (a bounded wait, not a measure of speed)
    std::string texto;
    for (int i = 0; i < 600 && texto.find("ready:") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        texto = host::testing::ReadFile(saida);
    }
    ASSERT_NE(texto.find("ready:"), std::string::npos) << texto;
    const auto webhooks = texto.find("webhooks\thttp://127.0.0.1:");
    ASSERT_NE(webhooks, std::string::npos) << texto;
    const int porta = std::stoi(texto.substr(webhooks + 26));
    // the demo's webhook API points at the running service, with the demo's login accepted
    EXPECT_NE(Sql("SELECT URL FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 2101")
                  .find("http://127.0.0.1:" + std::to_string(porta)),
              std::string::npos);
    EXPECT_EQ(Pede(porta, "POST /webhooks/ordem-compra-animais HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                          "Authorization: Basic ZXJwLndlYmhvb2tzOldoMDBrLURlbW8=\r\n"
                          "Content-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}"),
              "HTTP/1.1 200 OK");
    const auto edoc = texto.find("e-documents-1\thttp://127.0.0.1:");
    ASSERT_NE(edoc, std::string::npos) << texto;
    EXPECT_EQ(Pede(std::stoi(texto.substr(edoc + 31)),
                   "GET /ManagerAPIWeb/nfe/status HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                   "Cookie: ManagerAPIWeb=cnpj=1&grupo=G&usuario=u&senha=Segredo-Do-Teste;\r\nConnection: close\r\n\r\n"),
              "HTTP/1.1 200 OK");
    for (const std::string linha : {"monitoring\thttp://127.0.0.1:", "e-documents-1\thttp://127.0.0.1:",
                                    "e-documents-2\thttp://127.0.0.1:", "mail\t127.0.0.1:",
                                    "export ORVEX_CEP_HOST=http://127.0.0.1:", "export ORVEX_PLUGBOLETO_URL=http://127.0.0.1:",
                                    "insurer\thttp://127.0.0.1:", "export ORVEX_SEGURADORA_URL=http://127.0.0.1:"})
        EXPECT_NE(texto.find(linha), std::string::npos) << linha;
    // the SAT terminal of the shop points at the running SAT manager
    const auto sat = texto.find("sat\thttp://127.0.0.1:");
    ASSERT_NE(sat, std::string::npos) << texto;
    EXPECT_EQ(Sql("SELECT SAT_PORTA FROM ORVEX_PDV.PDV WHERE SEQUENCIAL_PDV = 7530"),
              "SAT_PORTA\n" + std::to_string(std::stoi(texto.substr(sat + 21))) + "\n");

    ::close(entrada[1]);
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    texto = host::testing::ReadFile(saida);
    EXPECT_NE(texto.find("webhooks\tPOST\t/webhooks/ordem-compra-animais\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\nstopped\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("e-documents-1\tGET\t/ManagerAPIWeb/nfe/status\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Segredo-Do-Teste"), std::string::npos);
    EXPECT_EQ(Sql("SELECT URL FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API IN (2101, 2210) ORDER BY 1"), antes);
    EXPECT_EQ(Sql("SELECT COUNT(1) N FROM ORVEX_FIS.EMPRESA WHERE SMTP IS NOT NULL"), "N\n0\n");
    EXPECT_EQ(Sql("SELECT SAT_PORTA FROM ORVEX_PDV.PDV WHERE SEQUENCIAL_PDV = 7530"), "SAT_PORTA\n18930\n");
}

}  // namespace
