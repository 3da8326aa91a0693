#pragma once
// The slaughter romaneio of one lot in the text layouts: the lot's header, its weighings and
// totals read once per print, a page writer with the layouts' line counter, and the print
// button's choice of layout.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Query.h"

namespace print {
class TextPrinter;
}
namespace ui {
class Component;
}

namespace abate {

// The queries a layout reads, for one lot, as the order detail window declares them: the
// window's own when it is given, else the same declarations made for this print; the advance
// statement's count reads the lot and its weighings through queries of its own. The weighing
// range limits the weighings of the totals, never the lot's condemned animals.
struct DadosRomaneio {
    // Typification, quality and breakdown totals count half a head per carcass side (the
    // order window's), or one head per weighing (the advance statement's own queries).
    enum class Contagem { PorLado, PorCarcaca };
    explicit DadosRomaneio(double idLote, Contagem contagem = Contagem::PorLado, ui::Component* janela = nullptr);
    ~DadosRomaneio();
    DadosRomaneio(const DadosRomaneio&) = delete;
    DadosRomaneio& operator=(const DadosRomaneio&) = delete;

private:
    std::unique_ptr<ui::Component> declaradas_;
    // the advance statement's own lot, weighing and per-carcass totals queries
    db::Query loteCarcaca_, pesagensCarcaca_, tipificacaoCarcaca_, qualidadeCarcaca_, detalhadoCarcaca_;
    double faixa_[2] = {0, 0};  // the range of a print without the order detail window
    ui::Component& Origem(ui::Component* janela) { return declaradas_ ? *declaradas_ : *janela; }

public:
    double idLote = 0;
    double codigoEmpresa = 0;  // of the lot's order: the company line of the headers
    // The order detail window's, when it lends its queries.
    double& primeira_cabeca;
    double& ultima_cabeca;

    db::Query& Q_PesagemCarcaca;  // header: one row
    db::Query& Q_Principal;       // weighings, oldest first
    db::Query& Q_TotalEspecie;
    db::Query& Q_Totalizacao;
    db::Query& Q_TotalTipificacao;
    db::Query& Q_TotalQualidade;
    db::Query& Q_CalcTotalClassif;
    db::Query& Q_TotalLayout_D;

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

// A layout that reads its own queries of one lot: its page header, its carcasses and its
// summary, in that order.
class RelatorioLote {
public:
    RelatorioLote(print::TextPrinter& p, double lote) : p_(p), lote_(lote) {}
    virtual ~RelatorioLote() = default;
    void Imprime() {
        Cabecalho();
        Carcacas();
        Resumo();
    }

protected:
    virtual void Cabecalho() = 0;
    virtual void Carcacas() = 0;
    virtual void Resumo() = 0;
    void Abre(db::Query& q, const std::string& sql);

    print::TextPrinter& p_;
    double lote_;
    int linha_ = 1;
};

// Numbers through a format mask with the workstation's separators.
std::string Formata(const char* mascara, double valor);

// The 90-column layouts on an opened printer; the caller sets the page and closes it.
void ImprimeRomaneioPadrao(print::TextPrinter& RDprint1, DadosRomaneio& d);
void ImprimeRomaneioLayoutK(print::TextPrinter& RDprint1, DadosRomaneio& d);
void ImprimeRomaneioLayoutL(print::TextPrinter& RDprint1, DadosRomaneio& d);

// Layout G, the weighing report of every weighing of the lot, on 80 columns.
void ImprimeRomaneioLayoutG(print::TextPrinter& RDprint1, double idLote);

// Layouts J and I of a lot, self-contained as the statement's entries below.
void ImprimeRomaneioLayoutJ(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote);
void ImprimeRomaneioLayoutI(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote);

// The advance statement's romaneio of one lot on the printer given: set up, opened, printed
// and closed here; to the person's print set-up (imprime) or written to the text file.
void GeraRomaneioPadrao(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote,
                        double codigoEmpresa);
void GeraRomaneioLayoutG(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo, double idLote);

// Opens sql with :LOTE set to the lot, on the module's database.
void AbreDoLote(db::Query& q, const std::string& sql, double lote);

// "ROMANEIO_DE_ABATE_ACERTO_OC<order>LOTE_<lot>.txt", the statement's file of a lot.
std::string NomeArquivoRomaneio(double ordem, double lote);
// The statement's romaneio files of every lot of the order, in the configured layout, into
// the folder: for LAYOUT_H one PDF of the lots (only those under key 1 of the IN-list when
// filtraLote), else a text file per lot. Returns the files.
std::vector<std::string> GeraRomaneiosOrdem(print::TextPrinter& RDprint1, double ordem, double codigoEmpresa,
                                            const std::string& pasta, bool filtraLote = false);

// Opens the printer, runs imprime and closes it; when imprime fails the printer is closed
// without printing and the error goes on.
void ExecutaFechando(print::TextPrinter& RDprint1, const std::function<void()>& imprime);
// The end of a self-contained entry: the print set-up, or the text file and nothing printed.
void Conclui(print::TextPrinter& RDprint1, bool imprime, const std::string& arquivo);

// The order detail's romaneio button on a lot: the configured layout on the module's
// romaneio printer, set up by the person, or layout N's report in the viewer; a lot without
// weighings prints nothing. The order detail window (dono) lends its romaneio queries.
void ImprimeRomaneioLote(double idLote, ui::Component* dono = nullptr);
// The printer of prints made without the order detail window (the window prints on its own);
// its pages stay readable after the print.
print::TextPrinter& ImpressoraRomaneio();

extern const char* const kSemDadosRomaneio;

}  // namespace abate
