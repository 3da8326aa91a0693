// The list's buttons for the bill under the cursor, over its state, its CT-e release and the
// company's CT-e switch and environment.
#include <gtest/gtest.h>

#include <string>

#include "transport/FretesCTRCComum.h"

namespace botoes_fretes_test {

using fretes_ctrc::CalculaBotoes;
using fretes_ctrc::EntradaBotoes;
using fretes_ctrc::EstadoBotoes;

struct Caso {
    const char* nome;
    EntradaBotoes entrada;
    bool antesImprime, antesVisualiza;  // as the previous row left print and preview
    // exclui, liberaEmissao, imprime, libera, visualiza, cancela, manifesto, imprimeManifesto
    const char* esperado;
    const char* caption;
};

std::string Marca(const EstadoBotoes& b) {
    std::string s;
    for (bool v : {b.exclui, b.liberaEmissao, b.imprime, b.libera, b.visualiza, b.cancela, b.manifesto,
                   b.imprimeManifesto})
        s += v ? '1' : '0';
    return s;
}

const char* const kEmissao = "Libera&r p/ Emissão";
const char* const kAlteracao = "Libera&r p/ Alteração";

TEST(BotoesFretes, PorSituacaoLiberacaoECTe) {
    const Caso casos[] = {
        // without CT-e the buttons follow the state alone
        {"pendente sem CT-e", {"P", 0, "D", 0, 0}, false, false, "11101000", kEmissao},
        {"impresso sem CT-e", {"I", 0, "D", 0, 0}, false, false, "01011111", kEmissao},
        {"cancelado sem CT-e", {"C", 0, "D", 0, 0}, false, false, "01011000", kEmissao},
        // released: back to alteration only while its CT-e is in typing
        {"liberado em digitação", {"I", 1, "D", 0, 0}, false, false, "01011111", kAlteracao},
        {"liberado e autorizado", {"I", 1, "A", 0, 0}, false, false, "00011111", kAlteracao},
        // CT-e in test: the release is always on, the preview keeps what it was
        {"teste, autorizado", {"P", 1, "A", 1, 2}, false, false, "11100000", kAlteracao},
        {"teste, impresso", {"I", 0, "D", 1, 2}, true, true, "01011111", kEmissao},
        // CT-e in production: only the print (kept as it was) and the release
        {"produção, pendente", {"P", 0, "D", 1, 1}, false, true, "11000000", kEmissao},
        {"produção, impresso", {"I", 0, "D", 1, 1}, true, true, "01100000", kEmissao},
    };
    for (const Caso& c : casos) {
        EstadoBotoes antes;
        antes.imprime = c.antesImprime;
        antes.visualiza = c.antesVisualiza;
        const EstadoBotoes b = CalculaBotoes(c.entrada, antes);
        EXPECT_EQ(Marca(b), c.esperado) << c.nome;
        EXPECT_EQ(b.captionLiberacao, c.caption) << c.nome;
    }
}

}  // namespace botoes_fretes_test
