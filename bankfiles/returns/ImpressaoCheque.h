#pragma once
// Cheques on continuous forms: the amount in words split over the form's two lines, the
// bank's layout of a cheque, the working list of the cheque window (ORVEX_FIN.WORK_CHEQUE,
// private to the session) and the fronts, which give each movement its cheque number and payee.
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/os/TextFile.h"

namespace print {
class TextPrinter;
}

// The copy file of the cheque window, module-wide.
extern os::TextFile ArquivoCheque;

struct TLinhasExtenso {
    std::string Linha1;
    std::string Linha2;
};

// The two words lines of a cheque: extenso is the amount in words as printed, valor the amount
// as "###,###,##0.00"; imprimeValor repeats it at the start of the first line.
TLinhasExtenso LinhasExtenso(const std::string& extenso, const std::string& valor, bool imprimeValor);
// The letters a to z upper-cased; accented letters keep their case, as the printed forms had them.
std::string MaiusculasAZ(std::string texto);
// The amount in words upper-cased ("MIL REAIS"), letters a to z only.
std::string TextoExtensoCheque(double valor);
// The amount as the cheque prints it, "###,###,##0.00".
std::string ValorCheque(double valor);
// The payee followed by asterisks up to 55 characters.
std::string NominalCheque(const std::string& nominal);

// The cheque form of a bank (ORVEX_FIN.BANCO).
struct TLeiauteCheque {
    int Largura = 0, Quantidade = 1, Linhas = 0;
    bool Oitavos = false;
    int LinhaValor = 0, ColunaValor = 0, LinhaExtenso1 = 0, ColunaExtenso1 = 0, LinhaExtenso2 = 0, ColunaExtenso2 = 0;
    int LinhaNominal = 0, ColunaNominal = 0, LinhaData = 0, ColunaData = 0, LinhaAno = 0, ColunaAno = 0;
};
TLeiauteCheque LeiauteCheque(double codigoBanco);

// One row of the working list.
struct TCheque {
    double Movimento = 0;
    std::string Nominal;
    core::DateTime Data;
    double Valor = 0;
};

// Fills the working list with every pending cheque movement ('CHE', document '-').
void MontaListaCheques();
// The account's rows still in the list, in document, payee and movement order, the first qtde.
std::vector<TCheque> ChequesDaLista(double conta, int qtde);
// The number after the account's greatest numeric cheque document; 0 when there is none.
double ProximoCheque(double conta);
// Prints the fronts from number inicial, cidade being the company's city. Nothing is recorded
// when the set-up is cancelled; otherwise every movement gets its number and payee in one
// transaction, committed once the document reached the printer. True when printed.
bool Imprime_Cheque(print::TextPrinter& rd, const TLeiauteCheque& leiaute, const std::vector<TCheque>& cheques,
                    double inicial, const std::string& cidade);
// The titles a cheque pays as its back lists them: species, "-" and the bank's number (the
// title's own number when the bank's is "." or "-"), joined by ", ".
std::string TitulosDoVerso(double movimento);
// Prints the backs of the cheques that pay titles, each in its own cheque's columns.
void Impressao_Verso(print::TextPrinter& rd, const TLeiauteCheque& leiaute, const std::vector<TCheque>& cheques);

// The text copies of the cheques into "Cheque.txt" of the working directory, numbered from
// primeiraCopia, 34 lines a page, which then goes to the printer port through the command
// interpreter. A cheque that pays no title and no commitment gets no copy and no number.
void ImprimeCopias(const std::vector<TCheque>& cheques, double codigoBanco, const std::string& agencia,
                   double primeiraCopia);

// Gives the list's rows their numbers from inicial; the movement keys, comma-separated.
std::string NumeraLista(const std::vector<TCheque>& cheques, double inicial);
// Takes the numbered movements out of the list.
void TiraDaLista(const std::string& movimentos);
