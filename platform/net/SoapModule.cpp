// Linked into each module as hidden static code: the module's own SOAP registries.
#include <atomic>
#include <mutex>

#include "platform/net/SoapUnit.h"

namespace net::soap {

namespace {

// What registers the module's units when it first reaches its registries: null once run or
// cancelled. The lock is the same thread's again while the units register, and keeps other
// threads out until they have.
std::atomic<void (*)()> pendingUnits{nullptr};
bool unitsRegistering = false;

std::recursive_mutex& Registering() {
    static std::recursive_mutex m;
    return m;
}

}  // namespace

Registries& ModuleRegistries() {
    static Registries registries;
    if (pendingUnits.load(std::memory_order_acquire)) {
        std::lock_guard<std::recursive_mutex> lock(Registering());
        if (void (*registerUnits)() = pendingUnits.load(); registerUnits && !unitsRegistering) {
            unitsRegistering = true;
            registerUnits();
            unitsRegistering = false;
            pendingUnits.store(nullptr, std::memory_order_release);
        }
    }
    return registries;
}

void RegisterUnitsOnFirstUse(void (*registerUnits)()) { pendingUnits.store(registerUnits, std::memory_order_release); }

bool CancelUnitsNotYetUsed() {
    std::lock_guard<std::recursive_mutex> lock(Registering());
    return pendingUnits.exchange(nullptr) != nullptr;
}

void AppendModuleListing(std::vector<std::string>& lines) {
    for (std::string& l : UnitListing(ModuleRegistries())) lines.push_back(std::move(l));
}

}  // namespace net::soap
