#pragma once
// What the order detail's lot tab reaches of the slaughter: the weighing generator and the
// romaneio of the focused lot.
namespace abate {

void RegistraServicosAbate();

}  // namespace abate
