#include "framework/ListagemModulo.h"

#include <array>
#include <cstddef>

#include "platform/core/Errors.h"

namespace {

// Plain storage, no destructor: units register from their start-up code and the listing may
// be asked for while the library is being unloaded.
std::array<ListadorUnidade, 64> listadores{};
std::size_t quantos = 0;

}  // namespace

void RegistraListador(ListadorUnidade listador) {
    if (!listador) return;
    for (std::size_t i = 0; i < quantos; ++i)
        if (listadores[i] == listador) return;
    if (quantos == listadores.size()) throw core::Exception("too many unit listers");
    listadores[quantos++] = listador;
}

std::vector<std::string> ListagemModulo() {
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i < quantos; ++i) listadores[i](linhas);
    return linhas;
}
