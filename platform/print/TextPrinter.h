#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace print {

// Pitch of the default font, in characters per inch.
enum class TamanhoFonte { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp };
// Line spacing: six or eight lines per inch.
enum class TamanhoLPP { Seis, Oito };
enum class Orientacao { Retrato, Paisagem };
// How accented letters reach the printer: as their plain letters, or in the code page.
enum class Acentuacao { Transliterate, Normal };

// Font kinds of ImpF; combine with |.
enum TipoFonte : uint16_t {
    normal = 0,
    negrito = 1 << 0,
    italico = 1 << 1,
    sublinhado = 1 << 2,
    expandido = 1 << 3,
    comp12 = 1 << 4,
    comp15 = 1 << 5,
    comp17 = 1 << 6,
    comp20 = 1 << 7,
};
using Fontes = uint16_t;

// What the printer set-up dialog shows and what the person chose.
struct PrinterSetupRequest {
    std::string title;       // the document
    std::string printer;     // in: current printer; out: chosen printer
    int copies = 1;          // in/out
    int pageCount = 0;       // in
    // in: the printer models offered (the job's custom one last); out: the chosen one, empty for
    // the standard model
    std::vector<std::string> models;
    std::string model;
};

// A printer model of the job's own: the escape sequences the raw stream uses when the person
// chooses it in the set-up.
struct ModeloImpressora {
    std::string nome;
    std::string oitavoPolegada, sextoPolegada, saltoPagina, tamanhoPagina;
    std::string negrito, italico, sublinhado, expandido;
    std::string normal10, comp12, comp17, comp20;
    std::string reset, inicializa;
};

// The buttons the preview offers for a job.
struct BotoesPreview {
    bool setup = true, imprime = true, salva = true, carrega = true, procura = true;
    bool operator==(const BotoesPreview&) const = default;
};
// Answers true when the person confirmed the dialog.
using PrinterSetupHandler = std::function<bool(PrinterSetupRequest&)>;

// The handler used by every TextPrinter without an OnSetup of its own (the module wires its
// interaction seam here). Without any handler the set-up counts as confirmed.
void SetDefaultPrinterSetupHandler(PrinterSetupHandler handler);

// One run of written characters that share the same font kinds.
struct StyleRun {
    int linha = 0;    // 1-based
    int coluna = 0;   // 1-based
    std::string texto;
    Fontes fontes = normal;
    bool operator==(const StyleRun&) const = default;
};

// The dot-matrix text-page component: pages are character grids whose cells keep the font
// kinds they were written with. Output goes to a preview, a text file or a raw printer
// stream (ESC/P escape codes, single-byte code page) handed to the printer port.
class TextPrinter {
public:
    struct Cell {
        char32_t ch = U' ';
        Fontes fontes = normal;
        bool written = false;
    };
    using Line = std::vector<Cell>;
    using Page = std::vector<Line>;

    TextPrinter() = default;

    // Page settings; set them before Abrir.
    TamanhoFonte FonteTamanhoPadrao() const { return fonteTamanhoPadrao_; }
    void SetFonteTamanhoPadrao(TamanhoFonte v) { fonteTamanhoPadrao_ = v; }
    int TamanhoQteColunas() const { return colunas_; }
    void SetTamanhoQteColunas(int v) { colunas_ = v; }
    int TamanhoQteLinhas() const { return linhas_; }
    void SetTamanhoQteLinhas(int v) { linhas_ = v; }
    TamanhoLPP TamanhoQteLPP() const { return lpp_; }
    void SetTamanhoQteLPP(TamanhoLPP v) { lpp_ = v; }
    print::Orientacao Orientacao() const { return orientacao_; }
    void SetOrientacao(print::Orientacao v) { orientacao_ = v; }
    print::Acentuacao Acentuacao() const { return acentuacao_; }
    void SetAcentuacao(print::Acentuacao v) { acentuacao_ = v; }
    bool UsaGerenciadorImpr() const { return usaGerenciador_; }
    void SetUsaGerenciadorImpr(bool v) { usaGerenciador_ = v; }
    // Port or queue the raw stream goes to ("LPT1" by default).
    const std::string& PortaComunicacao() const { return porta_; }
    void SetPortaComunicacao(const std::string& v) { porta_ = v; }
    const std::string& Titulo() const { return titulo_; }
    void SetTitulo(const std::string& v) { titulo_ = v; }
    // With Preview on, Fechar hands the pages to OnPreview instead of the printer.
    bool Preview() const { return preview_; }
    void SetPreview(bool v) { preview_ = v; }

    // The job's own printer model, offered in the set-up beside the standard one.
    void SetModeloPersonalizado(const ModeloImpressora& modelo) { modelo_ = modelo; }
    const ModeloImpressora& ModeloPersonalizado() const { return modelo_; }
    // True when the last set-up chose the job's own model.
    bool UsaModeloPersonalizado() const { return usaModelo_; }
    const print::BotoesPreview& BotoesPreview() const { return botoes_; }
    void SetBotoesPreview(const print::BotoesPreview& b) { botoes_ = b; }

    // Starts a new document with one empty page.
    void Abrir();
    bool Aberto() const { return aberto_; }
    // Writes text at line and column (both from 1) in the default font.
    void Imp(int linha, int coluna, const std::string& texto);
    void ImpF(int linha, int coluna, const std::string& texto, Fontes fontes, uint32_t cor = 0);
    void Novapagina();
    // Lines deLinha to ateLinha of the current page print at that spacing (the job's spacing
    // holds elsewhere).
    void SetLPPLinhas(int deLinha, int ateLinha, TamanhoLPP lpp);
    // The spacing of a line (1-based) of a page (0-based).
    TamanhoLPP LPPDaLinha(int pagina, int linha) const;
    // The printer set-up dialog; true when confirmed. A cancelled set-up prints nothing.
    bool Setup();
    // Writes the pages as a plain text file (Windows-1252, CR LF, every page TamanhoQteLinhas long).
    void gerarTXT(const std::string& fileName) const;
    // Ends the document: to OnPreview when Preview is on, else to the printer port unless the
    // set-up was cancelled. The pages stay readable until the next Abrir.
    void Fechar();

    PrinterSetupHandler OnSetup;
    std::function<void(TextPrinter&)> OnPreview;

    // The built document.
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const Page& Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
    int PaginaAtual() const { return PageCount(); }
    // Lines of a page (0-based index) as UTF-8 text, right-trimmed, TamanhoQteLinhas lines at least.
    std::vector<std::string> PageText(int index) const;
    // The written runs of a page in line and column order.
    std::vector<StyleRun> StyleRuns(int index) const;
    // The whole document as the printer receives it.
    std::string RawStream() const;
    bool Printed() const { return printed_; }
    int Copies() const { return copies_; }

private:
    void Write(int linha, int coluna, const std::string& texto, Fontes fontes);
    void RequireOpen() const;
    std::string CodigosModelo(Fontes f) const;

    TamanhoFonte fonteTamanhoPadrao_ = TamanhoFonte::S10cpp;
    int colunas_ = 80;
    int linhas_ = 66;
    TamanhoLPP lpp_ = TamanhoLPP::Seis;
    print::Orientacao orientacao_ = print::Orientacao::Retrato;
    print::Acentuacao acentuacao_ = print::Acentuacao::Transliterate;
    bool usaGerenciador_ = true;
    std::string porta_ = "LPT1";
    std::string titulo_;
    std::string impressora_;
    bool preview_ = false;

    bool aberto_ = false;
    bool setupCalled_ = false;
    bool confirmed_ = false;
    bool printed_ = false;
    int copies_ = 1;
    std::vector<Page> pages_;
    // per page, the lines (0-based) whose spacing differs from the job's
    std::vector<std::vector<std::pair<int, TamanhoLPP>>> espacamentos_;
    ModeloImpressora modelo_;
    bool usaModelo_ = false;
    print::BotoesPreview botoes_;
};

}  // namespace print
