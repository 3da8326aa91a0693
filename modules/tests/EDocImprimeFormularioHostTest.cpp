// orvex-host run of company 2's form print: typed note 8101 printed through the stored layout of
// its category (one PDF to the printer); sql reads back the notes' situations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "modules/tests/DadosHost.h"

namespace edoc_imprime_formulario_host_test {

namespace fs = std::filesystem;

class EDocImprimeFormularioHost : public DadosHost<EDocImprimeFormularioHost> {
public:
    static constexpr const char* kRascunho = "orvex_edoc_imprime_formulario_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(EDocImprimeFormularioHost, TheTypedNotePrintsThroughItsCategorysLayoutAndIsPrinted) {
    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "ImprimeFormulario.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_eDocNFe", "--window-arg", "8101", "--script",
                   script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;

    const size_t marca = r.out.find("printed: ");
    ASSERT_NE(marca, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("printed: ", marca + 1), std::string::npos) << "one note, one print: " << r.out;
    const std::string pdf = r.out.substr(marca + 9, r.out.find('\n', marca) - marca - 9);
    std::ifstream arquivo(pdf, std::ios::binary);
    std::string inicio(5, '\0');
    arquivo.read(inicio.data(), 5);
    EXPECT_EQ(inicio, "%PDF-") << pdf;

    auto notas = Sql("SELECT ID_NOTA_FISCAL, SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (8101, 8102) ORDER BY 1");
    ASSERT_EQ(notas.exitCode, 0) << notas.err;
    EXPECT_NE(notas.out.find("8101\tA\n"), std::string::npos) << notas.out;
    EXPECT_NE(notas.out.find("8102\tD\n"), std::string::npos) << notas.out;
}

}  // namespace edoc_imprime_formulario_host_test
