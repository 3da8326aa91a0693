// orvex-host retorno: the demo return files read through bankdesk's return entries, a
// remittance refused, and bad command lines.
#include <gtest/gtest.h>

#include "modules/tests/DadosHost.h"
#include "host/testing/RunHost.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    return linhas;
}

class RetornoHost : public DadosHost<RetornoHost> {
public:
    static constexpr const char* kRascunho = "orvex_retorno_host_";
};

// Every demo file confirms its first item and rejects its second, found by their references.
TEST_F(RetornoHost, ReadsTheDemoReturnOfEveryBank) {
    for (const char* banco : {"brasil", "bradesco", "bradescocnab240", "cnab240", "hsbc", "itau", "real", "safra",
                              "santander", "unibanco"}) {
        SCOPED_TRACE(banco);
        const fs::path arquivo = fs::path(dados_) / "retornos" / (std::string(banco) + ".RET");
        ASSERT_TRUE(fs::exists(arquivo));
        auto r = Host({"retorno", dados_, banco, arquivo.string()}, raiz_);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const auto linhas = Linhas(r.out);
        ASSERT_GE(linhas.size(), 6u) << r.out;
        EXPECT_EQ(linhas[0].rfind("ID\tSITUACAO\tCGC\tFORNECEDOR\t", 0), 0u) << linhas[0];
        EXPECT_EQ(linhas[1].rfind("1\tOK\t", 0), 0u) << linhas[1];
        EXPECT_EQ(linhas[2].rfind("2\tREJEITADO\t", 0), 0u) << linhas[2];
        EXPECT_EQ(linhas[linhas.size() - 3].rfind("Label8\tConfirmação de ", 0), 0u);
        EXPECT_EQ(linhas[linhas.size() - 2].rfind("TipoConfirmacao\t", 0), 0u);
        EXPECT_EQ(linhas.back(), "b_processa\tenabled");
    }
}

TEST_F(RetornoHost, RefusesARemittanceGivenAsAReturn) {
    auto remessa = Host({"remessa", dados_, "santander", "5"}, raiz_);
    ASSERT_EQ(remessa.exitCode, 0) << remessa.out << remessa.err;
    const std::string arquivo = Linhas(remessa.out).back();
    auto r = Host({"retorno", dados_, "santander", arquivo}, raiz_);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("ID\tSITUACAO"), std::string::npos);
}

// Itaú's answers given to the Santander reader, or to the generic reader of bank 756: refused
// before any row is shown, so they cannot be settled as that bank's.
TEST_F(RetornoHost, RefusesAnotherBanksFileAndAnEmptyOne) {
    const std::string itau = (fs::path(dados_) / "retornos" / "itau.RET").string();
    for (const char* banco : {"santander", "cnab240", "brasil", "safra", "bradesco", "unibanco"}) {
        SCOPED_TRACE(banco);
        auto r = Host({"retorno", dados_, banco, itau}, raiz_);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.out.find("Atenção! O arquivo não é um retorno do banco "), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("ID\tSITUACAO"), std::string::npos);
    }
    const fs::path vazio = raiz_ / "vazio.RET";
    std::ofstream(vazio).flush();
    auto r = Host({"retorno", dados_, "itau", vazio.string()}, raiz_);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Atenção! O arquivo de retorno está vazio!"), std::string::npos) << r.out;
}

TEST_F(RetornoHost, BadCommandLines) {
    const std::string arquivo = (fs::path(dados_) / "retornos" / "itau.RET").string();
    EXPECT_EQ(Host({"retorno", dados_, "citibank", arquivo}, raiz_).exitCode, 2);
    EXPECT_EQ(Host({"retorno", dados_, "itau"}, raiz_).exitCode, 2);
    EXPECT_EQ(Host({"retorno", dados_, "itau", arquivo, "--bogus"}, raiz_).exitCode, 2);
    auto r = Host({"retorno", dados_, "itau", (raiz_ / "nenhum.RET").string()}, raiz_);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("nenhum.RET"), std::string::npos);
}

}  // namespace
