#include "host/Impressoes.h"

#include <filesystem>
#include <iostream>

#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"

namespace host {

namespace {
// The window whose event printed, by class name.
std::string JanelaDoEvento() {
    const ui::Form* f = ui::Dispatch::CurrentWindow();
    return f ? f->ClassName() : "";
}
}  // namespace

Impressoes::Impressoes(const std::string& dataDir)
    : sink_((std::filesystem::path(dataDir) / "impressoes").string(), std::cout, JanelaDoEvento,
            os::CurrentShellSink()),
      scope_(sink_) {}

}  // namespace host
