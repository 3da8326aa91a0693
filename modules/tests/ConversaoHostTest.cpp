// The payable title conversion through orvex-host run --script on the demo database: two open
// titles of a supplier and its branch become three titles of the conversion.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace conversao_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "bankfiles" / "returns" / "tests" / "scripts";

class ConversaoHost : public DadosHost<ConversaoHost> {
public:
    static constexpr const char* kRascunho = "orvex_conversao_host_";
};

TEST_F(ConversaoHost, ScriptConverteDoisTitulosEmTres) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "bankdesk", "ex_conversao_titulos", "--modal", "--script",
                                     (kScripts / "ConverteDoisEmTres.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "message: Information: Conversão realizada com sucesso! -> Ok\n");
    auto itens = Host({"sql", dados_,
                       "SELECT I.SEQUENCIAL_TITULO_ORIGEM, T.NUMERO_TITULO, I.VALOR, T.ORIGEM, T.CODIGO_FORNECEDOR, "
                       "C.USUARIO FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR I, ORVEX_FIN.TITULO_PAGAR T, "
                       "ORVEX_FIN.CONVERSAO_TITULO_PAGAR C WHERE C.CODIGO_FORNECEDOR = 3601 AND C.ID_ACERTO IS NULL "
                       "AND I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO "
                       "AND T.SEQUENCIAL_TITULO_PAGAR = NVL(I.SEQUENCIAL_TITULO_DESTINO, I.SEQUENCIAL_TITULO_ORIGEM) "
                       "ORDER BY 2"},
                      raiz_);
    EXPECT_EQ(itens.out,
              "SEQUENCIAL_TITULO_ORIGEM\tNUMERO_TITULO\tVALOR\tORIGEM\tCODIGO_FORNECEDOR\tUSUARIO\n"
              "\tCV-1\t483.34\tO\t3601\t\n"
              "\tCV-2\t483.33\tO\t3601\t\n"
              "\tCV-3\t483.33\tO\t3601\t\n"
              "3673\tVF-3673\t450\tM\t3602\t\n"
              "3671\tVN-3671\t1000\tM\t3601\t\n");
}

}  // namespace
