#pragma once
// Late-bound automation objects (the workstation's COM servers) created by ProgID. A ProgID
// answers only when something registered a factory for it: the desktop installs the real
// servers it has, tests install recording fakes.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace os {

class AutomationObject;

// What a late-bound call passes besides plain values: named arguments (FindText:=, Copies:=)
// and objects (a descriptor, an array of property values), the objects after the values.
struct AutomationArgs {
    std::vector<core::Variant> positional;
    std::vector<std::pair<std::string, core::Variant>> named;
    std::vector<std::shared_ptr<AutomationObject>> objects;
};

class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    virtual core::Variant Get(const std::string& property) = 0;
    virtual void Set(const std::string& property, const core::Variant& value) = 0;
    // A property that holds an object (PadroesBoleto, SMTP, ...).
    virtual std::shared_ptr<AutomationObject> Object(const std::string& property) = 0;
    virtual core::Variant Call(const std::string& method, const std::vector<core::Variant>& args = {}) = 0;
    // A method that returns an object (a collection's Add).
    virtual std::shared_ptr<AutomationObject> CallObject(const std::string& method,
                                                         const std::vector<core::Variant>& args = {}) = 0;

    // Calls with named or object arguments. A server that knows no names takes the named
    // values after the positional ones, in order; one that takes no objects refuses them
    // with "Type mismatch".
    virtual core::Variant Invoke(const std::string& method, const AutomationArgs& args);
    virtual std::shared_ptr<AutomationObject> InvokeObject(const std::string& method, const AutomationArgs& args);
};

using AutomationFactory = std::function<std::shared_ptr<AutomationObject>()>;

void RegisterProgID(const std::string& progId, AutomationFactory factory);
void UnregisterProgID(const std::string& progId);
// A new object of the ProgID; an unregistered one fails with "Invalid class string", as the
// toolkit's CreateOleObject did.
std::shared_ptr<AutomationObject> CreateOleObject(const std::string& progId);

}  // namespace os
