#include <gtest/gtest.h>

#include "finance/receivables/PaineisMoeda.h"
#include "platform/ui/Controls.h"

namespace {

struct Painel {
    bool visivel;
    int esquerda;
    int largura;
};

// Panels laid out as a form leaves them, then the currency of the title decides.
TEST(PaineisMoeda, ColunaNacionalSozinhaOuAoLadoDaCotacaoEDaEstrangeira) {
    const struct {
        bool estrangeira;
        Painel nacional, cotacao, moeda;
    } casos[] = {
        {true, {true, 185, 409}, {true, 602, 70}, {true, 680, 90}},
        // in the national currency only the width changes: the hidden panels stay where they were
        {false, {true, 10, 608}, {false, 20, 70}, {false, 30, 90}},
    };
    for (const auto& c : casos) {
        ui::Panel nacional(nullptr), cotacao(nullptr), moeda(nullptr);
        nacional.SetVisible(false);
        nacional.SetLeft(10);
        nacional.SetWidth(300);
        cotacao.SetVisible(!c.estrangeira);
        cotacao.SetLeft(20);
        cotacao.SetWidth(70);
        moeda.SetVisible(!c.estrangeira);
        moeda.SetLeft(30);
        moeda.SetWidth(90);
        DispoePaineisMoeda(nacional, cotacao, moeda, c.estrangeira);
        const std::pair<const ui::Panel*, Painel> esperados[] = {{&nacional, c.nacional}, {&cotacao, c.cotacao}, {&moeda, c.moeda}};
        for (const auto& [painel, e] : esperados) {
            EXPECT_EQ(painel->Visible(), e.visivel) << c.estrangeira;
            EXPECT_EQ(painel->Left(), e.esquerda) << c.estrangeira;
            EXPECT_EQ(painel->Width(), e.largura) << c.estrangeira;
        }
    }
}

}  // namespace
