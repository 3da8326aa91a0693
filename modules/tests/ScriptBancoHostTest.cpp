// orvex-host run --window TF_Banco on the demo database: the clerk copies a bank's slip cuts
// to a bank without any, then the copy is read back with sql.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

class ScriptBancoHost : public DadosHost<ScriptBancoHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_banco_";
};

TEST_F(ScriptBancoHost, ItauSlipCutsAreCopiedToUnibanco) {
    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "finance" / "slips" / "emissao" / "tests" / "scripts" /
                            "CopiaCortesBanco.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Banco", "--script", script.string()}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Copia Efetuada! -> Ok"), std::string::npos) << r.out;
    const std::string cortes =
        "SELECT TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO FROM ORVEX_FIN.V_CONFIG_BOLETO V, ORVEX_FIN.TIPO_CODBAR T"
        " WHERE T.ID_TIPO_CODBAR = V.ID_TIPO_CODBAR AND T.CODIGO_BARRA_PADRAO = 1 AND V.CODIGO_BANCO = ";
    auto itau = Host({"sql", dados_, cortes + "341 ORDER BY TIPO, ORDEM, POSICAO"}, raiz_);
    auto unibanco = Host({"sql", dados_, cortes + "409 ORDER BY TIPO, ORDEM, POSICAO"}, raiz_);
    ASSERT_EQ(unibanco.exitCode, 0) << unibanco.err;
    EXPECT_GT(std::count(itau.out.begin(), itau.out.end(), '\n'), 1) << itau.out;
    EXPECT_EQ(unibanco.out, itau.out);
}

}  // namespace
