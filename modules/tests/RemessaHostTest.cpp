// orvex-host remessa: the payment runs listed, and a run sent through bankdesk's entry.
#include <gtest/gtest.h>

#include "modules/tests/DadosHost.h"
#include "host/testing/RunHost.h"
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Le(const fs::path& p) { return host::testing::ReadFile(p); }

class RemessaHost : public DadosHost<RemessaHost> {
public:
    static constexpr const char* kRascunho = "orvex_remessa_host_";
};

TEST_F(RemessaHost, ListaOsPagamentos) {
    auto r = Host({"remessa", dados_, "--list"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream linhas(r.out);
    std::string l;
    std::getline(linhas, l);
    EXPECT_EQ(l, "RUN\tBANK\tLAYOUT\tITEMS");
    std::vector<std::string> todas;
    while (std::getline(linhas, l)) todas.push_back(l);
    ASSERT_EQ(todas.size(), 11u);
    EXPECT_EQ(todas[1], "2\tsafra\tCNAB 400\t3");
    EXPECT_EQ(todas[9], "10\tbradescocnab240\tCNAB 240\t8");
}

TEST_F(RemessaHost, EnviaESobrescreveArquivoExistente) {
    auto r = Host({"remessa", dados_, "safra", "2"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const fs::path arquivo = UltimaLinha(r.out);
    ASSERT_TRUE(fs::exists(arquivo)) << r.out;
    EXPECT_EQ(arquivo.parent_path(), fs::path(dados_) / "remessa");
    const std::string primeiro = Le(arquivo);
    ASSERT_FALSE(primeiro.empty());
    EXPECT_EQ(primeiro.find("\r\n"), 400u);

    // The next file of the date: put something in its place, the batch host overwrites it.
    const std::string nome = arquivo.stem().string();
    const fs::path proximo = arquivo.parent_path() / (nome.substr(0, 6) + "01.REM");
    std::ofstream(proximo) << "velho";
    r = Host({"remessa", dados_, "citibank", "4"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(fs::path(UltimaLinha(r.out)), proximo);
    EXPECT_NE(Le(proximo), "velho");
    EXPECT_NE(r.out.find("já existe no diretório"), std::string::npos);
}

// CNAB 240 runs of the demo data sent through their bank's entry: the file is written in
// the run's folder, every record 240 characters and CR LF, and it ends with the file
// trailer counting its own lines.
TEST_F(RemessaHost, EnviaArquivosCnab240) {
    struct Envio {
        const char* banco;
        const char* run;
        const char* codigo;  // positions 1-3 of every record
    };
    const Envio envios[] = {{"brasil", "1", "001"},
                            {"hsbc", "8", "399"},
                            {"bradescocnab240", "10", "237"},
                            {"cnab240", "11", "756"}};
    for (const auto& e : envios) {
        SCOPED_TRACE(e.banco);
        auto r = Host({"remessa", dados_, e.banco, e.run}, raiz_);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const fs::path arquivo = UltimaLinha(r.out);
        ASSERT_TRUE(fs::exists(arquivo)) << r.out;
        EXPECT_EQ(arquivo.parent_path(), fs::path(dados_) / "remessa");
        const std::string bytes = Le(arquivo);
        ASSERT_EQ(bytes.size() % 242, 0u);
        const size_t linhas = bytes.size() / 242;
        for (size_t i = 0; i < linhas; ++i) {
            EXPECT_EQ(bytes.substr(i * 242, 3), e.codigo) << i;
            EXPECT_EQ(bytes.substr(i * 242 + 240, 2), "\r\n") << i;
        }
        const std::string trailer = bytes.substr((linhas - 1) * 242, 240);
        EXPECT_EQ(trailer.substr(3, 5), "99999");
        EXPECT_EQ(std::stoul(trailer.substr(23, 6)), linhas);
    }
}

TEST_F(RemessaHost, ArgumentosRuins) {
    EXPECT_EQ(Host({"remessa", dados_, "bancoX", "2"}, raiz_).exitCode, 2);
    EXPECT_EQ(Host({"remessa", dados_, "safra"}, raiz_).exitCode, 2);
    auto r = Host({"remessa", dados_, "safra", "999"}, raiz_);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("payment run 999 not found"), std::string::npos);
}

}  // namespace

namespace {

// The hidden entries of a folder (temporaries of sends).
std::vector<std::string> Ocultos(const fs::path& pasta) {
    std::vector<std::string> ocultos;
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.path().filename().string().starts_with(".")) ocultos.push_back(e.path().filename().string());
    return ocultos;
}

// A send killed (as by kill -9) before one write after another: the run is either still to
// send or sent with its file in place; a run left to send is sent by the next send, which
// leaves no temporary file of the killed one behind.
TEST_F(RemessaHost, AKilledSendLeavesTheRunToSendOrSentWithItsFile) {
    bool terminou = false;
    for (int escrita = 1; !terminou && escrita < 80; ++escrita) {
        SCOPED_TRACE("killed before write " + std::to_string(escrita));
        host::testing::CopiaDadosDemo(ORVEX_HOST_BIN, ORVEX_DEMO_TEMPLATE, dados_);
        auto r = HostMorrendo({"remessa", dados_, "safra", "2"}, raiz_, escrita);
        terminou = r.exitCode != -1;
        if (terminou) {
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            break;
        }
        auto estado = Host({"sql", dados_,
                            "SELECT SITUACAO || '|' || NOME_ARQUIVO S FROM ORVEX_FIN.PAGAMENTO_ELETRONICO "
                            "WHERE SEQUENCIAL_PAGAMENTO = 2"},
                           raiz_);
        ASSERT_EQ(estado.exitCode, 0) << estado.err;
        const std::string s = UltimaLinha(estado.out);
        const fs::path pasta = fs::path(dados_) / "remessa";
        if (s.starts_with("E|")) {
            EXPECT_TRUE(fs::exists(pasta / (s.substr(2) + ".REM"))) << s;
            continue;
        }
        auto proximo = Host({"remessa", dados_, "safra", "2"}, raiz_);
        ASSERT_EQ(proximo.exitCode, 0) << proximo.out << proximo.err;
        EXPECT_TRUE(fs::exists(UltimaLinha(proximo.out))) << proximo.out;
        EXPECT_EQ(Ocultos(pasta), std::vector<std::string>{});
    }
    EXPECT_TRUE(terminou);
}

}  // namespace
