// orvex-host retorno: the demo return files read through bankdesk's return entries, a
// remittance refused, and bad command lines.
#include <gtest/gtest.h>

#include "modules/tests/DadosHost.h"
#include "host/testing/RunHost.h"
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace retorno_host_test {

namespace fs = std::filesystem;

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    return linhas;
}

std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> campos;
    size_t inicio = 0;
    for (size_t fim; (fim = linha.find('\t', inicio)) != std::string::npos; inicio = fim + 1)
        campos.push_back(linha.substr(inicio, fim - inicio));
    campos.push_back(linha.substr(inicio));
    return campos;
}

class RetornoHost : public DadosHost<RetornoHost> {
public:
    static constexpr const char* kRascunho = "orvex_retorno_host_";
};

// Every demo file answers its bank's demo run: each payment item of the run found again by its
// reference, each with a situation (so its payment date lies where the reader looks), the
// first confirmed and the second rejected (a row's ID counts the answers of the file,
// transfers included), a paid amount never zero.
TEST_F(RetornoHost, ReadsTheDemoReturnOfEveryBank) {
    struct Caso {
        const char* banco;
        std::vector<std::string> itens;
    };
    const std::vector<Caso> casos = {
        {"brasil", {"5001", "5002", "5003", "5004", "5101"}},
        {"bradesco", {"5019", "5020", "5021"}},
        {"bradescocnab240", {"5033", "5034", "5035", "5036", "5037", "5201", "5202", "5203"}},
        {"cnab240", {"5038", "5039", "5040", "5041", "5204", "5205", "5206"}},
        {"hsbc", {"5026", "5027", "5028", "5029"}},
        {"itau", {"5008", "5009", "5010", "5011"}},
        {"real", {"5022", "5023", "5024", "5025"}},
        {"safra", {"5005", "5006", "5007"}},
        {"santander", {"5015", "5016", "5017", "5018"}},
        {"unibanco", {"5030", "5031", "5032"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        const fs::path arquivo = fs::path(dados_) / "retornos" / (std::string(c.banco) + ".RET");
        ASSERT_TRUE(fs::exists(arquivo));
        auto r = Host({"retorno", dados_, c.banco, arquivo.string()}, raiz_);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const auto linhas = Linhas(r.out);
        ASSERT_GE(linhas.size(), 6u) << r.out;
        EXPECT_EQ(linhas[0].rfind("ID\tSITUACAO\tCGC\tFORNECEDOR\t", 0), 0u) << linhas[0];
        ASSERT_GE(Campos(linhas[2]).size(), 2u) << linhas[2];
        EXPECT_EQ(Campos(linhas[1])[1], "OK") << linhas[1];
        EXPECT_EQ(Campos(linhas[2])[1], "REJEITADO") << linhas[2];
        EXPECT_LT(std::stoi(Campos(linhas[1])[0]), std::stoi(Campos(linhas[2])[0]));
        EXPECT_EQ(linhas[linhas.size() - 3].rfind("Label8\tConfirmação de ", 0), 0u);
        EXPECT_EQ(linhas[linhas.size() - 2].rfind("TipoConfirmacao\t", 0), 0u);
        EXPECT_EQ(linhas.back(), "b_processa\tenabled");

        const auto cabecalho = Campos(linhas[0]);
        const auto coluna = [&](const char* nome) {
            return static_cast<size_t>(std::find(cabecalho.begin(), cabecalho.end(), nome) - cabecalho.begin());
        };
        std::vector<std::string> numeros;
        for (size_t i = 1; i + 3 < linhas.size(); ++i) {
            const auto campos = Campos(linhas[i]);
            ASSERT_LT(coluna("DATA_PAGAMENTO"), campos.size()) << linhas[i];
            numeros.push_back(campos[coluna("NUMERO_PAGAMENTO")]);
            const std::string situacao = campos[coluna("SITUACAO")];
            EXPECT_TRUE(situacao == "OK" || situacao == "REJEITADO") << linhas[i];
            if (situacao == "OK") {
                EXPECT_EQ(campos[coluna("DATA_PAGAMENTO")], "17/12/2026") << linhas[i];
                EXPECT_NE(campos[coluna("VALOR_PAGAMENTO")], "0") << linhas[i];
            }
        }
        std::sort(numeros.begin(), numeros.end());
        EXPECT_EQ(numeros, c.itens);
    }
}

TEST_F(RetornoHost, RefusesARemittanceGivenAsAReturn) {
    auto remessa = Host({"remessa", dados_, "santander", "5"}, raiz_);
    ASSERT_EQ(remessa.exitCode, 0) << remessa.out << remessa.err;
    const std::string arquivo = Linhas(remessa.out).back();
    auto r = Host({"retorno", dados_, "santander", arquivo}, raiz_);
    EXPECT_EQ(r.exitCode, 1);
    // the refusal's box printed on one line, as a script run prints it
    EXPECT_TRUE(std::regex_search(
        r.out, std::regex("(^|\n)message: [^\n]*: Atenção! Não pode ser processado no Retorno um arquivo de Remessa! -> Ok\n")))
        << r.out;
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
