#pragma once
// The documents dialog of the manager's selected CT-e (service contracts, declarations, freight
// letters, fuelling orders). The frame shows it through this seam; the module registers it.
namespace ui {
class Component;
}  // namespace ui

namespace edoc {

class DialogoDocumentosCTe {
public:
    virtual ~DialogoDocumentosCTe() = default;
    // Shows the dialog modally over the CT-e of IN-list key 16, then releases it.
    virtual void MostrarModal(ui::Component* dono) = 0;
};

// The module's dialog, or nullptr: the CT-e documents are then not printed.
DialogoDocumentosCTe* DocumentosCTe();
void RegistraDocumentosCTe(DialogoDocumentosCTe* dialogo);

}  // namespace edoc
