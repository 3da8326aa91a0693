#pragma once
// The stored slips: every generated slip PDF is kept in the database, so it can be printed,
// opened or e-mailed again without building it anew.
#include <array>
#include <string>
#include <vector>

namespace boleto {

// One generated slip as the history keeps it.
struct BoletoGerado {
    std::string caminho;  // the PDF file
    std::string origem;   // "A" from the e-document manager, "M" otherwise
    std::vector<std::string> mensagemInstrucao;  // the layout's instruction text as printed
    std::string localPagamento;
    std::array<std::string, 8> linhas;  // instruction lines of at most 70 characters
    std::string linhaDigitavel;
    std::string justificativa;
    double valor = 0;
    double titulo = 0;
};

// Stores the slip: on the credit-bureau item when idSerasaPefinItem is not 0 (nothing else is
// written then), else as a new history row of the title, whose digitable line follows it.
bool GravarBoletoGerado(const BoletoGerado& b, double idSerasaPefinItem);
bool BoletoExiste(double titulo);
// A temporary copy of the title's newest stored slip; empty when it has none or the copy
// cannot be written.
std::string carregarBoleto(double SequencialTitulo);
// "Tit" + the title key + every digit of the current date and time + ".pdf".
std::string NomeArquivoBoleto(double titulo);

}  // namespace boleto
