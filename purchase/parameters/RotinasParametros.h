#pragma once
// Global routines of the buyparams module: role check, export layouts and the deferral
// edit of an ICMS rule.
#include <string>

namespace ui {
class DBEdit;
}

// True when the session user holds the role by a direct grant; a role received only
// through another role does not count.
bool UsuarioPossuiRole(const std::string& role);

// ATIVO of the export layout with that id; 0 when there is no such layout.
double LayoutAtivo(double idLayout);

// Mode -1 with a CST takes the CST's DIFERIMENTO as the mode (a CST without the flag, or
// without a row, allows no deferral). Mode 1 enables the edit in white; any other mode
// disables it, zeroes its field and gives it the menu colour.
void HabilitaDiferimento(const std::string& cst, ui::DBEdit* edit, int modo);

// The installation's administrator role: its holders may edit the formulas of a rule's
// tax types.
extern std::string RoleAdministrador;
