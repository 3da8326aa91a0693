// orvex-host run over the payee accounts of pending order 1001: the acceptance script adds
// an account through the detail window, and sql reads its rows back.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace script_ordens_contas_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "purchase" / "orders" / "tests" / "scripts";

class ScriptOrdensContasHost : public DadosHost<ScriptOrdensContasHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_contas_";
};

TEST_F(ScriptOrdensContasHost, Order1001NamesANewPayeeAccountRegisteredWithTheSeller) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "--window", "TF_OrdemCompraDetalhe", "--script",
                                     (kScripts / "ContaFavorecido1001.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    auto c = Host({"sql", dados_,
                   "SELECT ID_ENTIDADE, CODIGO_BANCO, AGENCIA, CONTA, ATIVA, TIPO_PESSOA_FAVORECIDO, NOME "
                   "FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE CONTA = '99999'"},
                  raiz_);
    ASSERT_EQ(c.exitCode, 0) << c.err;
    EXPECT_EQ(c.out, "ID_ENTIDADE\tCODIGO_BANCO\tAGENCIA\tCONTA\tATIVA\tTIPO_PESSOA_FAVORECIDO\tNOME\n"
                     "2201\t341\t4321\t99999\t1\tF\tJOAO BATISTA FERREIRA\n");
    auto a = Host({"sql", dados_,
                   "SELECT COUNT(*) N FROM ORVEX_PEC.ACERTO_CONTA_BANCARIA A, ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C "
                   "WHERE A.ID_ORDEM_COMPRA_GADO = 1001 AND C.ID_CONTA_CORRENTE_ENTIDADE = A.ID_CONTA_CORRENTE_ENTIDADE "
                   "AND C.CONTA = '99999'"},
                  raiz_);
    EXPECT_EQ(a.out, "N\n1\n");
    auto f = Host({"sql", dados_,
                   "SELECT CONTA_CORRENTE_FORNECEDOR, TIPO_CONTA FROM ORVEX_MAT.FORNECEDOR WHERE ID_ENTIDADE = 2201"},
                  raiz_);
    EXPECT_EQ(f.out, "CONTA_CORRENTE_FORNECEDOR\tTIPO_CONTA\n99999\t2\n");
}

}  // namespace
