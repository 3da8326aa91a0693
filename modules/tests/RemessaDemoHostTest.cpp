// Every payment run of a fresh demo database is sent through its bank's entry and gives a
// file the bank can read: demo data must never stop a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "host/testing/RunHost.h"
#include "modules/tests/DadosHost.h"

namespace remessa_demo_host_test {

namespace fs = std::filesystem;

std::vector<std::string> Linhas(const std::string& texto, char fim = '\n') {
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l, fim);) linhas.push_back(l);
    return linhas;
}

std::vector<std::string> Campos(const std::string& linha) { return Linhas(linha, '\t'); }

// The record length of each line of a layout; Citibank mixes 600-character payments with a
// 100-character trailer.
size_t Comprimento(const std::string& leiaute, const std::string& linha) {
    if (leiaute == "CNAB 600") return linha.rfind("TRL", 0) == 0 ? 100 : 600;
    return std::stoul(leiaute.substr(5));
}

class RemessaDemo : public DadosHost<RemessaDemo> {
public:
    static constexpr const char* kRascunho = "orvex_remessa_demo_";
};

TEST_F(RemessaDemo, EveryDemoRunWritesAValidFile) {
    auto lista = Host({"remessa", dados_, "--list"}, raiz_);
    ASSERT_EQ(lista.exitCode, 0) << lista.err;
    auto runs = Linhas(lista.out);
    ASSERT_GT(runs.size(), 1u);
    runs.erase(runs.begin());
    std::set<std::string> primeiroDoBanco;
    for (const auto& run : runs) {
        const auto c = Campos(run);
        ASSERT_EQ(c.size(), 4u) << run;
        SCOPED_TRACE(run);
        auto r = Host({"remessa", dados_, c[1], c[0]}, raiz_);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("Envio do arquivo cancelado"), std::string::npos) << r.out;
        const auto saida = Linhas(r.out);
        ASSERT_FALSE(saida.empty());
        const fs::path arquivo = saida.back();
        ASSERT_TRUE(fs::exists(arquivo)) << r.out;
        const std::string bytes = host::testing::ReadFile(arquivo);
        ASSERT_GE(bytes.size(), 2u);
        ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        const auto registros = Linhas(bytes.substr(0, bytes.size() - 2) + "\n");
        ASSERT_GE(registros.size(), 2u);
        for (size_t i = 0; i < registros.size(); ++i) {
            std::string l = registros[i];
            ASSERT_FALSE(l.empty()) << i;
            if (i + 1 < registros.size()) {
                ASSERT_EQ(l.back(), '\r') << "line " << i + 1;
                l.pop_back();
            }
            EXPECT_EQ(l.size(), Comprimento(c[2], l)) << "line " << i + 1 << " of " << arquivo;
        }
        // The bank's demo answer to this run (its first run; Unibanco answers in a layout of
        // its own, Citibank not at all) keeps the file's records and their widths.
        const fs::path resposta = fs::path(dados_) / "retornos" / (c[1] + ".RET");
        if (primeiroDoBanco.insert(c[1]).second && c[1] != "unibanco" && c[1] != "citibank") {
            const std::string respondido = host::testing::ReadFile(resposta);
            ASSERT_FALSE(respondido.empty()) << resposta;
            EXPECT_NE(respondido, bytes);
            const auto respostas = Linhas(respondido.substr(0, respondido.size() - 2) + "\n");
            ASSERT_EQ(respostas.size(), registros.size());
            for (size_t i = 0; i < registros.size(); ++i) EXPECT_EQ(respostas[i].size(), registros[i].size()) << i;
        }
        // Sent once: the run is no longer pending and a second send is refused.
        auto denovo = Host({"remessa", dados_, c[1], c[0]}, raiz_);
        EXPECT_EQ(denovo.exitCode, 1) << denovo.out;
        EXPECT_TRUE(std::regex_search(denovo.out, std::regex("(^|\n)message: [^\n]*: O pagamento " + c[0] +
                                                             " já foi enviado ao banco[^\n]* -> Ok\n")))
            << denovo.out << denovo.err;
    }
}

// The general check digit of a barcode as the banks compute it: a slip's (first digit not 8)
// at position 5 by modulo 11; a utility bill's at position 4, modulo 10 or 11 by its third
// digit.
int DigitoGeral(const std::string& b) {
    if (b[0] != '8') {
        int soma = 0, peso = 2;
        for (int i = 43; i >= 0; --i) {
            if (i == 4) continue;
            soma += (b[static_cast<size_t>(i)] - '0') * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int r = 11 - soma % 11;
        return r == 0 || r == 10 || r == 11 ? 1 : r;
    }
    const bool modulo10 = b[2] == '6' || b[2] == '7';
    int soma = 0, peso = 2;
    for (int i = 43; i >= 0; --i) {
        if (i == 3) continue;
        const int d = b[static_cast<size_t>(i)] - '0';
        if (modulo10) {
            const int p = d * peso;
            soma += p / 10 + p % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += d * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (modulo10) return (10 - soma % 10) % 10;
    const int r = soma % 11;
    return r == 0 || r == 1 ? 0 : r == 10 ? 1 : 11 - r;
}

TEST_F(RemessaDemo, DemoBarcodesCarryTheirCheckDigit) {
    auto r = Host({"sql", dados_, "SELECT SEQUENCIAL_MODALIDADE, CODIGO_BARRA_BOLETO FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE "
                                  "WHERE CODIGO_BARRA_BOLETO IS NOT NULL ORDER BY 1"},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto linhas = Linhas(r.out);
    ASSERT_GT(linhas.size(), 1u);
    for (size_t i = 1; i < linhas.size(); ++i) {
        const auto c = Campos(linhas[i]);
        ASSERT_EQ(c.size(), 2u) << linhas[i];
        const std::string& b = c[1];
        ASSERT_EQ(b.size(), 44u) << c[0];
        ASSERT_EQ(b.find_first_not_of("0123456789"), std::string::npos) << c[0];
        const size_t posicao = b[0] == '8' ? 3 : 4;
        EXPECT_EQ(b[posicao] - '0', DigitoGeral(b)) << "modality " << c[0] << ": " << b;
    }
}

}  // namespace
