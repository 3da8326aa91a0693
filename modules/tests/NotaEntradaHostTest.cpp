// orvex-host run over cattlebill's incoming-invoice list on the demo database: the acceptance
// scripts, as a person runs them with --window TF_NotaEntrada.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "invoices" / "incoming" / "tests" / "scripts";

class NotaEntradaHost : public DadosHost<NotaEntradaHost> {
public:
    static constexpr const char* kRascunho = "orvex_nota_entrada_host_";

protected:
    // Run from the scratch folder; the run works in the data folder's print folder, where the
    // demo's relative NF-e folder leads.
    host::testing::HostRun Roda(const char* script) {
        return host::testing::RunHost(
            ORVEX_HOST_BIN,
            {"run", dados_, "cattlebill", "--window", "TF_NotaEntrada", "--script", (kScripts / script).string()}, raiz_,
            {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}}, {}, raiz_);
    }
    std::string Sql(const std::string& sql) {
        auto r = Host({"sql", dados_, sql}, raiz_);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
};

TEST_F(NotaEntradaHost, ANewServiceInvoiceLandsWithItsItemsTaxationAndDueDate) {
    auto r = Roda("NovaNotaServico.script");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "");
    const std::string nota = "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 88200)";
    EXPECT_EQ(Sql("SELECT VALOR_TOTAL FROM ORVEX_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 88200"), "VALOR_TOTAL\n400\n");
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota), "N\n2\n");
    EXPECT_EQ(Sql("SELECT SUM(IMPOSTO_CREDITADO) S FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota),
              "S\n48\n");
    EXPECT_EQ(Sql("SELECT SUM(VALOR) S FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota), "S\n400\n");
}

// Company 1 writes its NF-e record files into nfe/ of the program's working folder, as the demo
// sets it: with the host, DATA_DIR/impressoes/nfe, never the folder the host was started in; the
// message that names the file breaks its line with a CR, which the transcript shows as a blank.
TEST_F(NotaEntradaHost, PrintingTheSettlementInvoiceWritesItsRecordFileAndKeepsOneCopy) {
    const fs::path pasta = fs::path(dados_) / "impressoes" / "nfe";
    fs::create_directories(raiz_ / "nfe");
    fs::create_directories(pasta);
    EXPECT_EQ(Sql("SELECT PASTA_DESTINO_NFE FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "PASTA_DESTINO_NFE\nnfe\n");
    auto r = Roda("ImprimeAutomatica.script");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("gerado com sucesso! Salvo em: nfe -> Ok"), std::string::npos) << r.out;
    const std::regex nome("NFe_2000000-2000000_FATURISTA_[0-3][0-9][01][0-9]20[0-9]{2}[0-2][0-9][0-5][0-9][0-5][0-9]\\.txt");
    int arquivos = 0;
    for (const auto& e : fs::directory_iterator(pasta)) {
        EXPECT_TRUE(std::regex_match(e.path().filename().string(), nome)) << e.path();
        EXPECT_NE(host::testing::ReadFile(e.path()).find("B|50|000004102|"), std::string::npos) << e.path();
        ++arquivos;
    }
    EXPECT_GE(arquivos, 1);
    EXPECT_TRUE(fs::is_empty(raiz_ / "nfe"));
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102"), "N\n1\n");
}

}  // namespace
