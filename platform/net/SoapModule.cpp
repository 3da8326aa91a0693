// Linked into each module as hidden static code: the module's own SOAP registries.
#include "platform/net/SoapUnit.h"

namespace net::soap {

Registries& ModuleRegistries() {
    static Registries registries;
    return registries;
}

}  // namespace net::soap
