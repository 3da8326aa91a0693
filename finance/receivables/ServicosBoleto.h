#pragma once
// What the title's slip tab asks of the slip windows, which live in a library above this one;
// the module fills these in when it starts. Unset: the tab's slip buttons do nothing.
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace ui {
class Component;
}

// The title editor's accounting-account rule, which dialogs opened from it follow.
struct ContaContabilDoTitulo {
    int plano_contas_unificado = 0;
    // The editor's own check of a unified-chart account (it may fill the row's cost object).
    std::function<void(double codigo)> verifica_conta_contabil;
};

struct ServicosBoleto {
    // Opens the title's newest stored slip; false when it has none.
    std::function<bool(ui::Component* dono, double titulo, double empresa)> visualizaBoleto;
    // The slip dialog of the title, shown modally; true when it made a slip.
    std::function<bool(ui::Component* dono, double titulo, bool semDataBase)> novoBoleto;
    // Generates and opens the slip of a credit-bureau notice, whose title is under key 10 of
    // the IN-list table.
    std::function<bool(ui::Component* dono, double item, double empresa, core::DateTime dataBase)> boletoPefin;
    // The complementary ("C") or substitute ("S") slip dialog of the title, shown modally.
    std::function<void(ui::Component* dono, double titulo, const std::string& origem, const ContaContabilDoTitulo& conta)>
        boletoComplementar;
};

ServicosBoleto& ServicosDeBoleto();
