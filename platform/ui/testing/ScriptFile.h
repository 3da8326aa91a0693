#pragma once
#include <functional>
#include <string>

namespace ui {
class ScriptInteraction;
}

namespace ui::testing {

// Runs the script file dir/name as orvex-host run --script would, while `open` shows the
// window it drives; returns what the script printed, or its failure.
std::string RunScriptFile(const std::string& dir, const std::string& name,
                          const std::function<void(ScriptInteraction&)>& open);

}  // namespace ui::testing
