#include "platform/ui/testing/ScriptFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/Script.h"

namespace ui::testing {

std::string RunScriptFile(const std::string& dir, const std::string& name,
                          const std::function<void(ScriptInteraction&)>& open) {
    std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary);
    if (!in) return "cannot read " + name;
    std::ostringstream texto, saida;
    texto << in.rdbuf();
    ScriptInteraction script(ParseScript(texto.str()), saida);
    InteractionScope escopo(&script);
    open(script);
    script.Finish();
    return script.Failed() ? script.FailureMessage() : saida.str();
}

}  // namespace ui::testing
