#pragma once
// What the module's units built or registered at load (field maps, web-service bindings), as
// text lines for the host's diagnostics. Each unit registers a lister once; the listing calls
// them in the order they were registered, that is in load order.
#include <string>
#include <vector>

using ListadorUnidade = void (*)(std::vector<std::string>& linhas);

// A lister registered twice is kept once, at its first place.
void RegistraListador(ListadorUnidade listador);
std::vector<std::string> ListagemModulo();
