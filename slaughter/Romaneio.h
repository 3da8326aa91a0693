#pragma once
// The slaughter romaneio of one lot in the text layouts: the lot's header, its weighings and
// totals read once per print, a page writer with the layouts' line counter, and the print
// button's choice of layout.
#include <string>

#include "platform/db/Query.h"

namespace print {
class TextPrinter;
}

namespace abate {

// The queries a layout reads, for one lot; the weighing range limits the weighings of the
// totals, never the lot's condemned animals.
struct DadosRomaneio {
    explicit DadosRomaneio(double idLote);

    double idLote = 0;
    double codigoEmpresa = 0;  // of the lot's order: the company line of the headers
    double primeira_cabeca = 0;
    double ultima_cabeca = 0;

    db::Query Q_PesagemCarcaca;  // header: one row
    db::Query Q_Principal;       // weighings, oldest first
    db::Query Q_TotalEspecie;
    db::Query Q_Totalizacao;
    db::Query Q_TotalTipificacao;
    db::Query Q_TotalQualidade;
    db::Query Q_CalcTotalClassif;
    db::Query Q_TotalLayout_D;

    // The range from Q_Principal: its first row always, its last row while ultima_cabeca is 0.
    void DefineFaixa();
    // Reopens a totals query for the lot, the species (0: all) and the range.
    void AbreTotais(db::Query& q, double especie);
    // The company's name, at most 30 characters; empty without a company row.
    std::string NomeEmpresa() const;
};

// Where a layout writes: the line counter of one print and the plain page break (new page
// from line 64 on, going on at line 2 with nothing repeated).
class FolhaRomaneio {
public:
    explicit FolhaRomaneio(print::TextPrinter& p) : p_(p) {}
    int linha = 1;
    void Imp(int coluna, const std::string& texto);
    void Avanca(int linhas = 1) { linha += linhas; }
    void VerificaQuebraPagina();

private:
    print::TextPrinter& p_;
};

// Numbers through a format mask with the workstation's separators.
std::string Formata(const char* mascara, double valor);

// The 90-column layouts on an opened printer; the caller sets the page and closes it.
void ImprimeRomaneioPadrao(print::TextPrinter& RDprint1, DadosRomaneio& d);
void ImprimeRomaneioLayoutK(print::TextPrinter& RDprint1, DadosRomaneio& d);
void ImprimeRomaneioLayoutL(print::TextPrinter& RDprint1, DadosRomaneio& d);

// The order detail's romaneio button on a lot: the configured layout on the module's
// romaneio printer, set up by the person; a lot without weighings prints nothing.
void ImprimeRomaneioLote(double idLote);
// The printer the button prints on; its pages stay readable after the print.
print::TextPrinter& ImpressoraRomaneio();

extern const char* const kSemDadosRomaneio;

}  // namespace abate
