// orvex-host run over the advances of pending order 2250: the acceptance script adds an
// advance, makes its payable title and previews its receipt; sql reads the rows back.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace script_ordens_adiantamento_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "purchase" / "orders" / "tests" / "scripts";

class ScriptOrdensAdiantamentoHost : public DadosHost<ScriptOrdensAdiantamentoHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_adiantamento_";
};

TEST_F(ScriptOrdensAdiantamentoHost, Order2250GetsAnAdvanceWithItsPayableTitle) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "--window", "TF_OrdemCompraAdiantamento", "--script",
                                     (kScripts / "Adiantamento2250.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    auto a = Host({"sql", dados_,
                   "SELECT A.TIPO, A.VALOR, A.DEDUZ_ACERTO_FINAL, A.CODIGO_BANCO, A.CONTA_CORRENTE, T.ORIGEM, T.VALOR, "
                   "T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.CODIGO_FORNECEDOR "
                   "FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO A, ORVEX_FIN.TITULO_PAGAR T "
                   "WHERE A.ID_ORDEM_COMPRA_GADO = 2250 AND T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"},
                  raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out,
              "TIPO\tVALOR\tDEDUZ_ACERTO_FINAL\tCODIGO_BANCO\tCONTA_CORRENTE\tORIGEM\tVALOR\tNUMERO_TITULO\t"
              "NUMERO_TITULO_BANCO\tCODIGO_FORNECEDOR\n"
              "GTA\t350\t1\t341\t70707\tA\t350\t2250\t.\t2402\n");
    // The two advances of the demo keep no title.
    auto s = Host({"sql", dados_,
                   "SELECT COUNT(*) N FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2250 "
                   "AND SEQUENCIAL_TITULO_PAGAR IS NULL"},
                  raiz_);
    EXPECT_EQ(s.out, "N\n2\n");
}

}  // namespace
