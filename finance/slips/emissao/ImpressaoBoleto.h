#pragma once
// Slips on paper or on screen: the merged PDFs of a generation run, and a title's stored slip
// again without generating it anew.
#include <string>
#include <vector>

namespace boleto {

// Whether the session's user views documents instead of printing them.
bool ModoVisualizacao();
// Merges the PDFs in their order into "Merge.pdf" of the temporary folder and opens it (view
// mode, or Imprimir 0) or prints it. False only when something failed; nothing is shown then.
bool ImprimeBoletosGerados(const std::vector<std::string>& Boletos, int Imprimir);
// Opens (Visualizar) or prints the title's newest stored slip; false when it has none or it
// could not be handed over.
bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);

}  // namespace boleto
