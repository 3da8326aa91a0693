// orvex-host remessa: the payment runs listed, and a run sent through bankdesk's entry.
#include <gtest/gtest.h>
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

struct Saida {
    int codigo = -1;
    std::string out, err;
};

std::string Le(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Saida Host(const std::vector<std::string>& args, const fs::path& rascunho) {
    auto o = rascunho / "out.txt", e = rascunho / "err.txt";
    pid_t pid = ::fork();
    if (pid == 0) {
        int fo = ::open(o.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fe = ::open(e.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fo, 1);
        ::dup2(fe, 2);
        ::setenv("ORVEX_MODULE_DIR", ORVEX_MODULE_DIR, 1);
        std::vector<char*> argv{const_cast<char*>(ORVEX_HOST_BIN)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ORVEX_HOST_BIN, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Le(o), Le(e)};
}

std::string UltimaLinha(const std::string& texto) {
    auto fim = texto.find_last_not_of('\n');
    auto inicio = texto.rfind('\n', fim);
    return texto.substr(inicio == std::string::npos ? 0 : inicio + 1, fim - (inicio == std::string::npos ? 0 : inicio + 1) + 1);
}

class RemessaHost : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        raiz_ = fs::temp_directory_path() / ("orvex_remessa_host_" + std::to_string(::getpid()));
        fs::remove_all(raiz_);
        fs::create_directories(raiz_);
        dados_ = (raiz_ / "data").string();
        Host({"init", dados_}, raiz_);
    }
    static void TearDownTestSuite() { fs::remove_all(raiz_); }
    static inline fs::path raiz_;
    static inline std::string dados_;
};

TEST_F(RemessaHost, ListaOsPagamentos) {
    auto r = Host({"remessa", dados_, "--list"}, raiz_);
    ASSERT_EQ(r.codigo, 0) << r.err;
    std::istringstream linhas(r.out);
    std::string l;
    std::getline(linhas, l);
    EXPECT_EQ(l, "RUN\tBANK\tLAYOUT\tITEMS");
    std::vector<std::string> todas;
    while (std::getline(linhas, l)) todas.push_back(l);
    ASSERT_EQ(todas.size(), 11u);
    EXPECT_EQ(todas[1], "2\tsafra\tCNAB 400\t3");
    EXPECT_EQ(todas[9], "10\tbradescocnab240\tCNAB 240\t5");
}

TEST_F(RemessaHost, EnviaESobrescreveArquivoExistente) {
    auto r = Host({"remessa", dados_, "safra", "2"}, raiz_);
    ASSERT_EQ(r.codigo, 0) << r.out << r.err;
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
    ASSERT_EQ(r.codigo, 0) << r.out << r.err;
    EXPECT_EQ(fs::path(UltimaLinha(r.out)), proximo);
    EXPECT_NE(Le(proximo), "velho");
    EXPECT_NE(r.out.find("já existe no diretório"), std::string::npos);
}

TEST_F(RemessaHost, ArgumentosRuins) {
    EXPECT_EQ(Host({"remessa", dados_, "bancoX", "2"}, raiz_).codigo, 2);
    EXPECT_EQ(Host({"remessa", dados_, "safra"}, raiz_).codigo, 2);
    auto r = Host({"remessa", dados_, "safra", "999"}, raiz_);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.err.find("payment run 999 not found"), std::string::npos);
}

}  // namespace
