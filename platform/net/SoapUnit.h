#pragma once
// Generated SOAP client units: each is its declaration (a .soapunit file, checked and embedded
// by soapunitgen) and an initialization counter. The first initialization registers the unit's
// interfaces and types with the module's registries; finalization only steps the counter back.
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/Soap.h"

namespace net::soap {

// What one unit registered, counted as it registered it.
struct UnitRegistration {
    std::string unit;
    std::vector<std::pair<std::string, bool>> interfaces;  // name, document style
    int operations = 0;
    int parameterEntries = 0;
    int types = 0;
    int itemNames = 0;
};

// The module's invocation and type registries, shared by all its client units.
struct Registries {
    InvokableClassRegistry invocation;
    RemotableTypeRegistry types;

    void Record(UnitRegistration r);
    std::vector<UnitRegistration> Units() const;  // in initialization order

private:
    mutable std::mutex mutex_;
    std::vector<UnitRegistration> units_;
};

// The registries of the module, living as long as it: defined in orvex_net_module, static code
// that each module links a hidden copy of, so two modules in one process never share them.
Registries& ModuleRegistries();
// Defers the module's unit registrations (a function that initializes its units) to its first
// use of ModuleRegistries, so that a module that calls no service pays nothing for them at load.
void RegisterUnitsOnFirstUse(void (*registerUnits)());
// True, and the deferred registrations dropped, when they never ran: the units then need no
// finalization.
bool CancelUnitsNotYetUsed();
// Appends one line per unit of the module's registries, in initialization order (a lister of
// the module's listing).
void AppendModuleListing(std::vector<std::string>& lines);

class ClientUnit {
public:
    ClientUnit(std::string name, std::string declaration);
    ClientUnit(const ClientUnit&) = delete;
    ClientUnit& operator=(const ClientUnit&) = delete;

    // Decrements the counter; registers only when it was 0 before.
    void Initialization(Registries& registries);
    void Initialization() { Initialization(ModuleRegistries()); }
    // Increments the counter; unregisters nothing.
    void Finalization() { ++counter_; }
    // An installation's own URI for one of the unit's namespaces (by its label), in place of
    // the declared one when the unit registers; "" keeps the declared one.
    void SetNamespace(const std::string& label, const std::string& uri);

    const std::string& Name() const { return name_; }
    const std::string& Declaration() const { return declaration_; }
    int Counter() const { return counter_; }

private:
    std::string name_;
    std::string declaration_;
    std::vector<std::pair<std::string, std::string>> namespaces_;  // label, URI
    int counter_ = 0;
};

// One line per unit of the registries, in initialization order, e.g.
// "ICargas document 101 operations 187 parameter entries 648 types 117 item names".
std::vector<std::string> UnitListing(const Registries& registries);

}  // namespace net::soap
