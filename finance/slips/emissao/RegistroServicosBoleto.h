#pragma once
// Hands the slip windows to the receivable title's slip tab, which cannot include them.
namespace boleto {
void RegistraServicosBoleto();
}
