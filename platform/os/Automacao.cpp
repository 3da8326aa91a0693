#include "platform/os/Automacao.h"

#include <map>
#include <sstream>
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

}  // namespace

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

std::string ArgumentText(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: return "Null";
        case core::VarType::String: return "\"" + v.AsString() + "\"";
        case core::VarType::Boolean: return v.AsBoolean() ? "true" : "false";
        case core::VarType::Double: {
            std::ostringstream s;
            s << v.AsFloat();
            return s.str();
        }
        default: return v.AsString();
    }
}

}  // namespace os
