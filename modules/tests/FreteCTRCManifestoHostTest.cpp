// orvex-host run of the freight bill walk on company 2: a bill typed and saved pending, printed
// with its title data (its incoming note and payable title made, the bill printed on one page of
// the bill job), its cargo manifest made with the bill's invoices and its conference report
// printed on the manifest job, the manifest then printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace frete_ctrc_manifesto_host_test {

namespace fs = std::filesystem;

class FreteCTRCManifestoHost : public DadosHost<FreteCTRCManifestoHost> {
public:
    static constexpr const char* kRascunho = "orvex_frete_ctrc_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
    // The second line of a query's output: its first row.
    std::string Linha(const std::string& consulta) {
        auto r = Sql(consulta);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const auto corpo = r.out.substr(r.out.find('\n') + 1);
        return corpo.substr(0, corpo.find('\n'));
    }
    static std::vector<std::string> Impressos(const std::string& saida) {
        std::vector<std::string> arquivos;
        std::istringstream in(saida);
        for (std::string l; std::getline(in, l);)
            if (l.rfind("printed: ", 0) == 0) arquivos.push_back(l.substr(9));
        return arquivos;
    }
    static std::string Conteudo(const std::string& arquivo) {
        std::ifstream f(arquivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(FreteCTRCManifestoHost, ABillTypedPrintedAndItsManifestPrinted) {
    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "transport" / "tests" / "scripts" / "FreteCTRCManifesto.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Fretes_CTRC", "--script", script.string()}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;

    const auto arquivos = Impressos(r.out);
    ASSERT_EQ(arquivos.size(), 2u) << r.out;
    // the bill: one page of 48 lines; the manifest report: one page of 51 lines
    const std::string frete = Conteudo(arquivos[0]), manifesto = Conteudo(arquivos[1]);
    EXPECT_NE(frete.find(std::string("\x1b" "C") + static_cast<char>(48)), std::string::npos);
    EXPECT_EQ(std::count(frete.begin(), frete.end(), '\x0c'), 1);
    EXPECT_NE(frete.find("000204"), std::string::npos);
    EXPECT_NE(manifesto.find(std::string("\x1b" "C") + static_cast<char>(51)), std::string::npos);
    EXPECT_EQ(std::count(manifesto.begin(), manifesto.end(), '\x0c'), 1);

    // the bill printed, with its note from the freight supplier and its payable title
    EXPECT_EQ(Linha("SELECT F.SITUACAO, F.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR, N.NUMERO_NOTA,"
                    " CASE WHEN F.SEQUENCIAL_TITULO_PAGAR IS NULL THEN 'sem titulo' ELSE 'titulo' END"
                    " FROM ORVEX_PEC.FRETE_CTRC F, ORVEX_MAT.NOTA_ENTRADA N"
                    " WHERE F.ID_PRECO_FRETE = 7733 AND N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA"),
              "I\t2\t7700\t204\ttitulo");
    // the manifest: the first one, printed, with the bill's invoice
    EXPECT_EQ(Linha("SELECT M.NUMERO_MANIFESTO, M.SITUACAO, COUNT(I.ID_ITEM_MANIFESTO_CARGA), MIN(NS.NOTA_SAIDA)"
                    " FROM ORVEX_PEC.MANIFESTO_CARGA M, ORVEX_PEC.FRETE_CTRC F, ORVEX_PEC.ITEM_MANIFESTO_CARGA I,"
                    " ORVEX_MAT.NOTA_SAIDA NS"
                    " WHERE F.ID_PRECO_FRETE = 7733 AND M.ID_FRETE_CTRC = F.ID_FRETE_CTRC"
                    " AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
                    " GROUP BY M.NUMERO_MANIFESTO, M.SITUACAO"),
              "1\tI\t1\t51");
}

}  // namespace frete_ctrc_manifesto_host_test
