// orvex-host run over cattlebill's billing entry on the demo database: a settlement of order
// 2401 made through a script, then read back with sql.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace script_faturamento_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "purchase" / "billing" / "tests" / "scripts";

class ScriptFaturamentoHost : public DadosHost<ScriptFaturamentoHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_faturamento_";
};

TEST_F(ScriptFaturamentoHost, SettlementOfOrder2401WithItsLotIsSaved) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                                     (kScripts / "NovoAcertoOrdem2401.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto a = Host({"sql", dados_,
                   "SELECT A.VALOR_BRUTO, A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.SEQUENCIAL_CATEGORIA_ENTRADA, "
                   "L.ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE L "
                   "WHERE A.ID_ORDEM_COMPRA_GADO = 2401 AND L.ID_ACERTO = A.ID_ACERTO"},
                  raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, "VALOR_BRUTO\tVALOR_FUNRURAL\tVALOR_LIQUIDO\tSEQUENCIAL_CATEGORIA_ENTRADA\tID_LOTE_ABATE\n"
                     "88650\t1350\t88650\t14\t2401\n");
    auto j = Host({"sql", dados_,
                   "SELECT G.JUSTIFICATIVA FROM ORVEX_PEC.LOG_ADIANTAMENTO G, ORVEX_PEC.ACERTO A "
                   "WHERE A.ID_ORDEM_COMPRA_GADO = 2401 AND G.ID_ACERTO = A.ID_ACERTO"},
                  raiz_);
    ASSERT_EQ(j.exitCode, 0) << j.err;
    EXPECT_EQ(j.out, "JUSTIFICATIVA\nAdiantamento deduzido no segundo acerto\n");
    // its invoice with one species item, and the order's two payment terms as lines with titles
    auto n = Host({"sql", dados_,
                   "SELECT N.VALOR_TOTAL, (SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I "
                   "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ITENS, F.PERCENTAGEM, T.VALOR "
                   "FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, "
                   "ORVEX_FIN.TITULO_PAGAR T WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                   "AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND F.ID_ACERTO = A.ID_ACERTO "
                   "AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR ORDER BY F.PERCENTAGEM"},
                  raiz_);
    ASSERT_EQ(n.exitCode, 0) << n.err;
    EXPECT_EQ(n.out, "VALOR_TOTAL\tITENS\tPERCENTAGEM\tVALOR\n88650\t1\t30\t26595\n88650\t1\t70\t62055\n");
}

// The print back end (pango, cairo, qpdf, zint, xlsxwriter, libjpeg) is mapped on the first render,
// and the HTTP client's library (libcurl, with the TLS, HTTP/2, LDAP and Kerberos libraries it
// brings) when something is first sent: the walk to a new settlement's editor does neither, so only
// the document model and the network layer's own code are loaded.
TEST_F(ScriptFaturamentoHost, TheWalkToTheSettlementEditorMapsNoPrintBackEndNorHttpLibrary) {
    const auto r = host::testing::RunHost(
        ORVEX_HOST_BIN,
        {"run", dados_, "cattlebill", "--window", "TF_FaturamentoEntrada", "--script",
         (kScripts / "AbreEditorAcerto2510.script").string()},
        raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}, {"LD_DEBUG", "files"}});
    ASSERT_EQ(r.exitCode, 0) << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
    ASSERT_NE(r.err.find("liborvex_print.so"), std::string::npos) << r.err.substr(0, 300);
    ASSERT_NE(r.err.find("liborvex_net.so"), std::string::npos) << r.err.substr(0, 300);
    for (const char* library :
         {"liborvex_print_render", "libpango", "libcairo", "libqpdf", "libzint", "libxlsxwriter", "libcurl"})
        EXPECT_EQ(r.err.find(library), std::string::npos) << library;
}

}  // namespace
