// The NF-e record file of incoming cattle invoices, run as the invoice list runs it.
#include <fstream>
#include <sstream>

#include "invoices/incoming/NFeMsg.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace {

std::string Golden(const std::string& nome) {
    std::ifstream in(std::string(ORVEX_GOLDEN_DIR) + "/" + nome, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The records of a file whose identifier is id, each without its CR.
[[maybe_unused]] std::vector<std::string> Registros(const std::string& arquivo, const std::string& id) {
    std::vector<std::string> r;
    for (const auto& linha : core::text::Split(arquivo, '\r'))
        if (linha.rfind(id + "|", 0) == 0) r.push_back(linha);
    return r;
}

class ArquivoNFe : public AmbienteNFe {};

TEST_F(ArquivoNFe, AutomaticInvoiceMatchesTheGoldenFileInWindows1252WithCarriageReturnsOnly) {
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102});
    std::string nome;
    const std::string arquivo = Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_2000000-2000000_FATURISTA_17122026140509.txt");
    EXPECT_EQ(arquivo.find('\n'), std::string::npos);
    if (getenv("ORVEX_WRITE_GOLDEN")) std::ofstream(std::string(ORVEX_GOLDEN_DIR) + "/fe-automatica.txt", std::ios::binary) << arquivo;
    EXPECT_EQ(arquivo, Golden("fe-automatica.txt"));
}

}  // namespace
