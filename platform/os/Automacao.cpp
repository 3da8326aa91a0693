#include "platform/os/Automacao.h"

#include <map>
#include <mutex>

#include "platform/core/Errors.h"

namespace os {

namespace {

std::mutex& Trava() {
    static std::mutex m;
    return m;
}

std::map<std::string, AutomationFactory>& Registro() {
    static std::map<std::string, AutomationFactory> r;
    return r;
}

std::vector<core::Variant> Valores(const AutomationArgs& args) {
    if (!args.objects.empty()) throw core::Exception("Type mismatch");
    std::vector<core::Variant> valores = args.positional;
    for (const auto& par : args.named) valores.push_back(par.second);
    return valores;
}

}  // namespace

core::Variant AutomationObject::Invoke(const std::string& method, const AutomationArgs& args) {
    return Call(method, Valores(args));
}

std::shared_ptr<AutomationObject> AutomationObject::InvokeObject(const std::string& method, const AutomationArgs& args) {
    return CallObject(method, Valores(args));
}

void RegisterProgID(const std::string& progId, AutomationFactory factory) {
    std::lock_guard<std::mutex> l(Trava());
    Registro()[progId] = std::move(factory);
}

void UnregisterProgID(const std::string& progId) {
    std::lock_guard<std::mutex> l(Trava());
    Registro().erase(progId);
}

std::shared_ptr<AutomationObject> CreateOleObject(const std::string& progId) {
    AutomationFactory f;
    {
        std::lock_guard<std::mutex> l(Trava());
        auto it = Registro().find(progId);
        if (it != Registro().end()) f = it->second;
    }
    if (!f) throw core::Exception("Invalid class string");
    return f();
}

}  // namespace os
