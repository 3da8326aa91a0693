// orvex-host run of document model 1, the commitment term of a loading list: typed with list
// 7001, viewed (the merged document and its PDF shown) and printed in two copies; the printed
// PDF carries the romaneio's own data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"
#include "platform/print/tests/TestFiles.h"

namespace imprime_modelo_host_test {

namespace fs = std::filesystem;

class ImprimeModeloHost : public DadosHost<ImprimeModeloHost> {
public:
    static constexpr const char* kRascunho = "orvex_imprime_modelo_";
};

// The files of the lines that begin with the prefix ("opened: ", "printed: "), in order.
std::vector<std::string> Arquivos(const std::string& saida, const std::string& prefixo) {
    std::vector<std::string> r;
    for (size_t p = saida.find(prefixo); p != std::string::npos; p = saida.find(prefixo, p + 1))
        if (p == 0 || saida[p - 1] == '\n') r.push_back(saida.substr(p + prefixo.size(), saida.find('\n', p) - p - prefixo.size()));
    return r;
}

TEST_F(ImprimeModeloHost, TheTermOfList7001IsShownThenPrintedInTwoCopies) {
    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "ImprimeModelo1.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_ImprimeDocumento", "--script", script.string()}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto abertos = Arquivos(r.out, "opened: ");
    ASSERT_EQ(abertos.size(), 2u) << r.out;
    EXPECT_EQ(fs::path(abertos[0]).extension(), ".fodt");
    EXPECT_NE(testfiles::ReadFile(abertos[0]).find("Transportes Rota do Boi Ltda"), std::string::npos);
    EXPECT_EQ(fs::path(abertos[1]).extension(), ".pdf");
    const auto impressos = Arquivos(r.out, "printed: ");
    ASSERT_EQ(impressos.size(), 2u) << "one job a copy\n" << r.out;
    const std::string texto = testfiles::PdfText(impressos[0]);
    for (const char* trecho : {"Termo de Compromisso", "Romaneio: 7001", "Veículo: HRT4B21 - MS",
                               "A transportadora Transportes Rota do Boi Ltda compromete-se"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
    EXPECT_EQ(texto.find("<<"), std::string::npos) << "every placeholder filled\n" << texto;
}

}  // namespace imprime_modelo_host_test
