// orvex-host run of the billed-invoice walk on company 1's demo romaneio 7401: the clerk prints
// the generated invoices, the slips and a duplicata and cancels a printed invoice; the files and
// sql show what the walk left.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace notas_faturadas_host_test {

namespace fs = std::filesystem;

class NotasFaturadasHost : public DadosHost<NotasFaturadasHost> {
public:
    static constexpr const char* kRascunho = "orvex_notas_faturadas_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
    host::testing::HostRun Walk(const char* romaneio) {
        const fs::path script =
            fs::path(ORVEX_SOURCE_DIR) / "invoices" / "outgoing" / "tests" / "scripts" / "NotasFaturadasRomaneio.script";
        return Host({"run", dados_, "cattlebill", "--window", "TF_Nota_Faturada", "--window-arg", romaneio, "--modal",
                     "--script", script.string()},
                    raiz_);
    }
};

TEST_F(NotasFaturadasHost, PrintingSlipsDuplicatasAndCancellingTheRomaneiosInvoices) {
    // the NF-e folder of company 1 is the working folder's nfe/
    const fs::path impressoes = fs::path(dados_) / "impressoes";
    fs::create_directories(impressoes / "nfe");
    auto r = Walk("7401");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_TRUE(FaltasDoLint(r.out).empty()) << r.out;
    // the three generated invoices in one NF-e file numbered from the first form, 500
    int arquivos = 0;
    for (const auto& e : fs::directory_iterator(impressoes / "nfe")) {
        ++arquivos;
        EXPECT_NE(e.path().filename().string().find("NFe_500-502_FATURISTA_"), std::string::npos) << e.path();
        EXPECT_NE(e.path().filename().string().find("(Romaneio_7401).txt"), std::string::npos) << e.path();
    }
    EXPECT_EQ(arquivos, 1);
    // a slip for each open slip title of the romaneio (invoices 7401, 7404 and 7405), each with
    // its own number
    int boletos = 0;
    for (const auto& e : fs::directory_iterator(impressoes))
        if (e.path().extension() == ".pdf") ++boletos;
    EXPECT_EQ(boletos, 3);
    auto titulos = Sql("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                       " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.NUMERO_TITULO_BANCO IS NOT NULL"
                       "   AND R.SEQUENCIAL_NOTA_SAIDA IN (7401, 7404, 7405)");
    ASSERT_EQ(titulos.exitCode, 0) << titulos.err;
    EXPECT_EQ(UltimaLinha(titulos.out), "3") << titulos.out;
    // the printed invoice cancelled with its order; the generated ones wait for their layout
    auto notas = Sql("SELECT N.SEQUENCIAL_NOTA_SAIDA || N.SITUACAO || P.SITUACAO FROM ORVEX_MAT.NOTA_SAIDA N, ORVEX_VEN.PEDIDO P"
                     " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_NOTA_SAIDA IN (7401, 7404)"
                     " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
    ASSERT_EQ(notas.exitCode, 0) << notas.err;
    EXPECT_NE(notas.out.find("7401GF\n7404CC\n"), std::string::npos) << notas.out;
}

TEST_F(NotasFaturadasHost, ARomaneioThatDoesNotExistIsRefused) {
    auto r = Walk("7438");
    EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
    EXPECT_NE(r.err.find("O romaneio 7438 não existe."), std::string::npos) << r.err;
}

}  // namespace notas_faturadas_host_test
