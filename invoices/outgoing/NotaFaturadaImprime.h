#pragma once
// What the print buttons of the billed-invoice list hand on outside the list.
#include <array>
#include <functional>
#include <string>

namespace ui {
class Component;
}  // namespace ui

// The NF-e writer the invoice print hands its invoices to: TF_NFe's run, owned by the list (the
// keys, how many, the first number or -1, the kind "F").
using GeraNFe = std::function<void(ui::Component* dono, const std::array<int, 200>& notas, int quantidade,
                                   double numeroInicial, const std::string& tipo)>;
extern GeraNFe GeraNFeNotasFaturadas;
