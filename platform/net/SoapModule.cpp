// Linked into each module as hidden static code: the module's own SOAP registries.
#include "platform/net/SoapUnit.h"

namespace net::soap {

Registries& ModuleRegistries() {
    static Registries registries;
    return registries;
}

void AppendModuleListing(std::vector<std::string>& lines) {
    for (std::string& l : UnitListing(ModuleRegistries())) lines.push_back(std::move(l));
}

}  // namespace net::soap
