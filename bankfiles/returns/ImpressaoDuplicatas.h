#pragma once
// Duplicatas of billed invoices on pre-printed continuous forms, one per receivable title, for
// two customer layouts. The caller passes the address of its billed-invoice window variable,
// after it filled the IN-list keys; each printed title's duplicata goes from 'G' to 'I'.
#include <string>

class TF_Nota_Faturada;

// All duplicatas of the invoices under IN-list key 0 into "Dup.txt" of the working directory,
// which then goes to the printer port; the titles are marked once it got there.
void ImpressaoDuplicataQuintavale(TF_Nota_Faturada*& janela);
// Each title under IN-list key 2 as a document of the window's dot-matrix component, with the
// producer's address when the sale came from a rural property; marked when its set-up is confirmed.
void ImpressaoDuplicataDorvalesa(TF_Nota_Faturada*& janela);

// The customer's document in CPF (000.000.000-00) or CNPJ (00.000.000/0000-00) form, from its
// digits; empty when it has none.
std::string FormaCPF(const std::string& documento);
std::string FormaCNPJ(const std::string& documento);
// The pieces of the amount in words a duplicata prints: characters 1 to tamanho, the next
// tamanho and the ones after them, each shorter or empty when the text ends first.
struct TPartesExtenso {
    std::string texto1, texto2, texto3;
};
TPartesExtenso PartesExtenso(const std::string& extenso, long tamanho);
