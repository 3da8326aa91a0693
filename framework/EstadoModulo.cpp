#include "framework/EstadoModulo.h"

#include "platform/core/Errors.h"

bool EntryGridCriado = false;

namespace {

ui::Application* application = nullptr;

}  // namespace

ui::Application& ModuleApplication() {
    if (!application) throw core::Exception("Module not loaded");
    return *application;
}

bool ModuloCarregado() { return application != nullptr; }

void DefineAplicacaoModulo(ui::Application* aplicacao) { application = aplicacao; }

db::AliasTable& AliasesModulo() {
    static db::AliasTable aliases;
    return aliases;
}
