#pragma once
// Late-bound automation objects (the workstation's COM servers) created by ProgID. A ProgID
// answers only when something registered a factory for it: the desktop installs the real
// servers it has, tests install recording fakes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace os {

class AutomationObject;
// A named argument of a late-bound call (Word's Execute(FindText:=..., ReplaceWith:=...)).
struct NamedArgument {
    std::string name;
    core::Variant value;
};
// An array of objects passed as a call's last argument (OpenOffice's property values).
using ObjectArray = std::vector<std::shared_ptr<AutomationObject>>;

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
    // Named arguments after the positional ones; a server that knows no names takes their
    // values in order.
    virtual core::Variant CallNamed(const std::string& method, const std::vector<core::Variant>& args,
                                    const std::vector<NamedArgument>& named) {
        std::vector<core::Variant> todos = args;
        for (const auto& n : named) todos.push_back(n.value);
        return Call(method, todos);
    }
    // A call whose last argument is an array of objects, passed by reference.
    virtual core::Variant CallWithObjects(const std::string& method, const std::vector<core::Variant>& args,
                                          const ObjectArray& objects) {
        (void)objects;
        return Call(method, args);
    }
    virtual std::shared_ptr<AutomationObject> CallObjectWithObjects(const std::string& method,
                                                                    const std::vector<core::Variant>& args,
                                                                    const ObjectArray& objects) {
        (void)objects;
        return CallObject(method, args);
    }
};

using AutomationFactory = std::function<std::shared_ptr<AutomationObject>()>;

void RegisterProgID(const std::string& progId, AutomationFactory factory);
// An argument or property value as a call journal writes it: Null, "text", true, 1.5.
std::string ArgumentText(const core::Variant& v);
void UnregisterProgID(const std::string& progId);
// A new object of the ProgID; an unregistered one fails with "Invalid class string", as the
// toolkit's CreateOleObject did.
std::shared_ptr<AutomationObject> CreateOleObject(const std::string& progId);

}  // namespace os
