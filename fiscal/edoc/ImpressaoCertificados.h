#pragma once
// The sanitary certificate and inspection print window of the outgoing invoices, which the
// manager's "Certificados" shows once per selected note. The module registers how it is shown;
// the manager never includes the invoices.
#include <functional>

namespace ui {
class Component;
}  // namespace ui

namespace edoc {

// Creates the window owned by dono, shows it modally and releases it; the window takes its note
// from the current row of the manager's Q_NFeSelecionada.
using MostraCertificadoInspecao = std::function<void(ui::Component* dono)>;

// Empty until the module registers it: "Certificados" then shows nothing.
const MostraCertificadoInspecao& CertificadoInspecao();
void RegistraCertificadoInspecao(MostraCertificadoInspecao mostra);

}  // namespace edoc
