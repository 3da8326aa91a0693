// orvex-host imprime: the billed invoices listed, and slips printed through bankdesk's entry
// on the demo data, the printer stream kept in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/testing/RunHost.h"
#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    return linhas;
}

class ImprimeHost : public DadosHost<ImprimeHost> {
public:
    static constexpr const char* kRascunho = "orvex_imprime_";

protected:
    std::string Sql(const std::string& sql) {
        auto r = Host({"sql", dados_, sql}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
};

TEST_F(ImprimeHost, ListaAsNotasFaturadasComOBancoESuaEntrada) {
    auto r = Host({"imprime", dados_, "--list"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto linhas = Linhas(r.out);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas[0], "KEY\tNUMBER\tBANK\tPROCEDURE_IMPRIME_BOLETO\tTITLES");
    bool achou = false;
    for (const auto& l : linhas) achou = achou || l == "3602\t36002\t237\tex_imprime_boletos_nota_saida_bradesco\t2";
    EXPECT_TRUE(achou) << r.out;
}

TEST_F(ImprimeHost, BoletosBradescoNumeradosDe500ComOJobNaPastaDeImpressoes) {
    auto r = Host({"imprime", dados_, "ex_imprime_boletos_nota_saida_bradesco", "--notas", "3602", "--primeiro", "500"},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const auto linhas = Linhas(r.out);
    ASSERT_EQ(linhas.size(), 1u) << r.out;
    ASSERT_EQ(linhas[0].rfind("printed: ", 0), 0u) << r.out;
    const fs::path job = linhas[0].substr(9);
    EXPECT_EQ(job.parent_path(), fs::path(dados_) / "impressoes");
    const std::string bytes = host::testing::ReadFile(job);
    const std::string esperado =
        host::testing::ReadFile(fs::path(ORVEX_SOURCE_DIR) / "modules/tests/golden/imprime-bradesco.prn");
    EXPECT_EQ(bytes, esperado);
    EXPECT_EQ(Sql("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, SITUACAO FROM ORVEX_FIN.TITULO_RECEBER "
                  "WHERE SEQUENCIAL_TITULO_RECEBER IN (3603, 3604) ORDER BY 1"),
              "SEQUENCIAL_TITULO_RECEBER\tNUMERO_TITULO_BANCO\tSITUACAO\n3603\t500\tI\n3604\t501\tI\n");
}

TEST_F(ImprimeHost, PlantaFrigorificoPassaAsNotasPelaListaIn) {
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1");
    auto r = Host({"imprime", dados_, "ex_imprime_boletos_nota_saida_banco_do_brasil", "--notas", "3601", "--primeiro",
                   "7000"},
                  raiz_);
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIGORIFICO' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(Sql("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (3601, 3602) "
                  "ORDER BY 1"),
              "NUMERO_TITULO_BANCO\n7000\n7001\n");
}

// The printed jobs named on standard output, each compared with its golden file.
void ConfereJobs(const host::testing::HostRun& r, const std::string& dados, const std::vector<std::string>& goldens) {
    const auto linhas = Linhas(r.out);
    ASSERT_EQ(linhas.size(), goldens.size()) << r.out;
    for (size_t i = 0; i < linhas.size(); ++i) {
        ASSERT_EQ(linhas[i].rfind("printed: ", 0), 0u) << r.out;
        const fs::path job = linhas[i].substr(9);
        EXPECT_EQ(job.parent_path(), fs::path(dados) / "impressoes");
        EXPECT_EQ(host::testing::ReadFile(job),
                  host::testing::ReadFile(fs::path(ORVEX_SOURCE_DIR) / "modules/tests/golden" / goldens[i]))
            << goldens[i];
    }
}

TEST_F(ImprimeHost, DuplicatasDoProdutorComAsCondicoesDigitadas) {
    // Title 3623 was paid: only 3622 of invoice 3621 is printed.
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_RECEBER = 3623");
    auto r = Host({"imprime", dados_, "ex_impressao_duplicata_dorvalesa", "--notas", "3621", "--condicoes", "3%"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    ConfereJobs(r, dados_, {"imprime-duplicata-produtor.prn"});
    EXPECT_EQ(Sql("SELECT SEQUENCIAL_TITULO_RECEBER, SITUACAO_DUPLICATA FROM ORVEX_FIN.TITULO_RECEBER "
                  "WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 3620 AND 3623 ORDER BY 1"),
              "SEQUENCIAL_TITULO_RECEBER\tSITUACAO_DUPLICATA\n3620\tG\n3621\tG\n3622\tI\n3623\tG\n");
}

TEST_F(ImprimeHost, ArquivoDupDaPlantaFrigorificoNaPastaDeImpressoes) {
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1");
    auto r = Host({"imprime", dados_, "ex_impressao_duplicata_quintavale", "--notas", "3620"}, raiz_);
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIGORIFICO' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    ConfereJobs(r, dados_, {"imprime-dup-quintavale.prn"});
    // The file the command interpreter would have copied stays in the entry's working folder.
    EXPECT_EQ(host::testing::ReadFile(fs::path(dados_) / "impressoes" / "Dup.txt"),
              host::testing::ReadFile(fs::path(ORVEX_SOURCE_DIR) / "modules/tests/golden/imprime-dup-quintavale.prn"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I' "
                  "AND SEQUENCIAL_TITULO_RECEBER BETWEEN 3620 AND 3623"),
              "COUNT(*)\n2\n");
}

struct CasoRecusa {
    const char* nome;
    std::vector<std::string> args;
    int codigo;
};

class ImprimeRecusa : public DadosHost<ImprimeRecusa>, public ::testing::WithParamInterface<CasoRecusa> {
public:
    static constexpr const char* kRascunho = "orvex_imprime_recusa_";
};

// A bad command line prints nothing and marks no title.
TEST_P(ImprimeRecusa, NadaEImpresso) {
    std::vector<std::string> args = {"imprime", dados_};
    for (const auto& a : GetParam().args) args.push_back(a);
    auto r = Host(args, raiz_);
    EXPECT_EQ(r.exitCode, GetParam().codigo) << r.out << r.err;
    EXPECT_EQ(r.out.find("printed:"), std::string::npos);
    auto marcados = Host({"sql", dados_, "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'"}, raiz_);
    EXPECT_EQ(marcados.out, "COUNT(*)\n0\n");
}

INSTANTIATE_TEST_SUITE_P(
    Imprime, ImprimeRecusa,
    ::testing::Values(
        CasoRecusa{"SemNotas", {"ex_imprime_boletos_nota_saida_bradesco"}, 2},
        CasoRecusa{"NotaQueNaoENumero", {"ex_imprime_boletos_nota_saida_bradesco", "--notas", "3602) or (1=1"}, 2},
        CasoRecusa{"PrimeiroBoletoZero", {"ex_imprime_boletos_nota_saida_real", "--notas", "3603", "--primeiro", "0"}, 2},
        CasoRecusa{"DataInvalida", {"ex_imprime_boletos_nota_saida_real", "--notas", "3603", "--data-base", "31/02/2027"}, 2},
        CasoRecusa{"EntradaDesconhecida", {"ex_imprime_boletos_nota_saida_itau", "--notas", "3603"}, 1},
        CasoRecusa{"NotaInexistente", {"ex_imprime_boletos_nota_saida_real", "--notas", "3699"}, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
