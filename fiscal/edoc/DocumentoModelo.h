#pragma once
// The document-model print the manager hands its commitment term to: a model run with its
// parameters, as the print window's preview button does, without showing the window.
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Component;
}  // namespace ui

namespace edoc {

class ImpressaoDocumentoModelo {
public:
    virtual ~ImpressaoDocumentoModelo() = default;
    // String parameters by name, in order.
    virtual void VisualizarDocumento(ui::Component* dono, double idDocumento,
                                     const std::vector<std::pair<std::string, std::string>>& parametros) = 0;
};

// The print of the module, or nullptr: the term is then not printed.
ImpressaoDocumentoModelo* ImpressaoDocumento();
void RegistraImpressaoDocumento(ImpressaoDocumentoModelo* impressao);

}  // namespace edoc
