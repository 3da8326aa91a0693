// Files a reader must not read: another bank's return and an empty file. The samples are
// bank files written by hand in tests/dados.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bankfiles/returns/leitura/LeituraRetorno.h"

namespace {

namespace fs = std::filesystem;
using retorno::TLeitor;

std::string Dados(const std::string& nome) {
    const char* raiz = std::getenv("ORVEX_SOURCE_DIR");
    const fs::path p = fs::path(raiz ? raiz : ".") / "bankfiles/returns/tests/dados" / nome;
    std::ifstream in(p, std::ios::binary);
    EXPECT_TRUE(in) << p;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Caso {
    const char* nome;
    TLeitor leitor;
    const char* arquivo;
    int bancoJanela;
    const char* recusa;  // nullptr: read
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

constexpr const char* kSantander = "Atenção! O arquivo não é um retorno do banco 033 e não pode ser processado!";

class Recusa : public ::testing::TestWithParam<Caso> {};

TEST_P(Recusa, OnlyTheReadersOwnBanksReturnIsRead) {
    const Caso& c = GetParam();
    const auto r = retorno::LeRetorno(c.leitor, Dados(c.arquivo), {}, 0, c.bancoJanela);
    if (c.recusa) {
        ASSERT_TRUE(r.Recusa.has_value());
        EXPECT_EQ(*r.Recusa, c.recusa);
        EXPECT_TRUE(r.Linhas.empty());
        EXPECT_FALSE(r.Processa.has_value());
    } else {
        EXPECT_FALSE(r.Recusa.has_value()) << *r.Recusa;
        EXPECT_FALSE(r.Erro.has_value()) << *r.Erro;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leitores, Recusa,
    ::testing::Values(
        Caso{"ItauLidoPeloItau", TLeitor::Itau, "itau240.ret", 0, nullptr},
        Caso{"ItauLidoPeloSantander", TLeitor::Santander, "itau240.ret", 0, kSantander},
        Caso{"ItauLidoPeloBrasil", TLeitor::Brasil, "itau240.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 001 e não pode ser processado!"},
        Caso{"ItauLidoPeloHsbc", TLeitor::HSBC, "itau240.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 399 e não pode ser processado!"},
        Caso{"ItauLidoPeloReal", TLeitor::Real, "itau240.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 356 e não pode ser processado!"},
        Caso{"ItauLidoPeloBradesco240", TLeitor::BradescoCNAB240, "itau240.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 237 e não pode ser processado!"},
        Caso{"ItauLidoPeloGenericoDoItau", TLeitor::CNAB240, "itau240.ret", 341, nullptr},
        Caso{"ItauLidoPeloGenericoDoSicoob", TLeitor::CNAB240, "itau240.ret", 756,
             "Atenção! O arquivo não é um retorno do banco 756 e não pode ser processado!"},
        Caso{"ItauLidoPeloSafra", TLeitor::Safra, "itau240.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 422 e não pode ser processado!"},
        Caso{"ItauLidoPeloUnibanco", TLeitor::Unibanco, "itau240.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 409 e não pode ser processado!"},
        Caso{"ItauLidoPeloBradesco500", TLeitor::Bradesco, "itau240.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 237 e não pode ser processado!"},
        Caso{"SafraLidoPeloSafra", TLeitor::Safra, "safra400.ret", 0, nullptr},
        Caso{"SafraLidoPeloUnibanco", TLeitor::Unibanco, "safra400.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 409 e não pode ser processado!"},
        Caso{"UnibancoLidoPeloUnibanco", TLeitor::Unibanco, "unibanco.ret", 0, nullptr},
        Caso{"UnibancoLidoPeloBradesco500", TLeitor::Bradesco, "unibanco.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 237 e não pode ser processado!"},
        Caso{"UnibancoLidoPeloSafra", TLeitor::Safra, "unibanco.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 422 e não pode ser processado!"},
        Caso{"Bradesco500LidoPeloBradesco", TLeitor::Bradesco, "bradesco500.ret", 0, nullptr},
        Caso{"Bradesco500LidoPeloUnibanco", TLeitor::Unibanco, "bradesco500.ret", 0,
             "Atenção! O arquivo não é um retorno do banco 409 e não pode ser processado!"},
        Caso{"VazioNoItau", TLeitor::Itau, "vazio.ret", 0, retorno::kMensagemVazio},
        Caso{"VazioNoGenerico", TLeitor::CNAB240, "vazio.ret", 0, retorno::kMensagemVazio},
        Caso{"VazioNoBradesco500", TLeitor::Bradesco, "vazio.ret", 0, retorno::kMensagemVazio},
        Caso{"VazioNoSafra", TLeitor::Safra, "vazio.ret", 0, retorno::kMensagemVazio},
        Caso{"VazioNoUnibanco", TLeitor::Unibanco, "vazio.ret", 0, retorno::kMensagemVazio},
        Caso{"SoLinhasEmBrancoNoSantander", TLeitor::Santander, "linhas-em-branco.ret", 0, retorno::kMensagemVazio}),
    [](const auto& info) { return std::string(info.param.nome); });

// Thousands of unreadable lines: the warning shows the first 20 and counts the rest.
TEST(AvisoLinhasNaoLidas, ShowsTwentyLinesAndCountsTheRest) {
    std::vector<std::string> avisos;
    for (int i = 1; i <= 78616; ++i) avisos.push_back("Linha " + std::to_string(i) + ": curta.");
    const std::string texto = retorno::AvisoLinhasNaoLidas(avisos);
    EXPECT_NE(texto.find("\nLinha 20: curta."), std::string::npos);
    EXPECT_EQ(texto.find("Linha 21:"), std::string::npos);
    EXPECT_EQ(texto.substr(texto.size() - 24), "\n... e mais 78596 linhas");
    const std::string poucas = retorno::AvisoLinhasNaoLidas({"Linha 3: curta."});
    EXPECT_EQ(poucas, "Linhas do arquivo de retorno que não puderam ser lidas:\nLinha 3: curta.");
}

}  // namespace
