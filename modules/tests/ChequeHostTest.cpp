// The cheque window through orvex-host run --script on the demo database: three cheques of the
// five waiting are printed and their movements get the numbers and payees.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace cheque_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "bankfiles" / "returns" / "tests" / "scripts";

class ChequeHost : public DadosHost<ChequeHost> {
public:
    static constexpr const char* kRascunho = "orvex_cheque_host_";
};

TEST_F(ChequeHost, ScriptImprimeCheques100a102) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "bankdesk", "ex_impressao_cheque_tremora", "--modal", "--script",
                                     (kScripts / "ImprimeCheques100a102.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("message: Confirm: Deseja imprimir o(s) cheque(s) ? -> Yes\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("printed: " + (fs::path(dados_) / "impressoes").string()), std::string::npos) << r.out;
    auto movimentos = Host({"sql", dados_,
                            "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO, NOMINAL FROM ORVEX_FIN.MOVIMENTO_BANCARIO "
                            "WHERE SEQUENCIAL_CONTA_CORRENTE = 101 ORDER BY 1"},
                           raiz_);
    EXPECT_EQ(movimentos.out,
              "SEQUENCIAL_MOVIMENTO_BANCARIO\tDOCUMENTO\tNOMINAL\n"
              "3601\t99\tTransportadora Rio Verde Ltda\n"
              "3602\t-\tPecuária Boa Vista\n"
              "3603\t100\tAgropecuária Santa Luzia\n"
              "3604\t102\tFazenda Três Marias\n"
              "3605\t-\tJosé Aparecido de Souza\n"
              "3606\t101\tCooperativa dos Criadores do Pantanal\n");
}

}  // namespace
