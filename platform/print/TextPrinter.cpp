#include "platform/print/TextPrinter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/os/Os.h"

namespace print {

namespace {

std::mutex g_handlerMutex;
PrinterSetupHandler g_defaultHandler;

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            n = 2;
        } else if (c >= 0x80) {
            cp = U'?';
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

void Encode(char32_t cp, std::string& out) { core::text::AppendUtf8(out, cp); }

// Plain letters of the Latin-1 range 0xC0..0xFF.
const char* kTranslit =
    "AAAAAAACEEEEIIII"   // C0-CF
    "DNOOOOOxOUUUUYTs"   // D0-DF
    "aaaaaaaceeeeiiii"   // E0-EF
    "dnooooo/ouuuuyty";  // F0-FF

std::string ToPrinterBytes(char32_t cp, Acentuacao a) {
    if (cp < 0x80) return std::string(1, static_cast<char>(cp));
    if (a == Acentuacao::Transliterate) {
        if (cp >= 0xC0 && cp <= 0xFF) return std::string(1, kTranslit[cp - 0xC0]);
        switch (cp) {
            case 0xAA: return "a";
            case 0xBA: return "o";
            case 0xB0: return "o";
            default: break;
        }
    }
    std::string utf8;
    Encode(cp, utf8);
    std::string ansi = core::text::ToAnsi(utf8);
    return ansi.empty() ? std::string("?") : ansi;
}

double Cpi(TamanhoFonte f) {
    switch (f) {
        case TamanhoFonte::S05cpp: return 5;
        case TamanhoFonte::S10cpp: return 10;
        case TamanhoFonte::S12cpp: return 12;
        case TamanhoFonte::S17cpp: return 17.14;
        case TamanhoFonte::S20cpp: return 20;
    }
    return 10;
}

const std::string ESC = "\x1b";

// Escape codes that put the printer in the state of a run, from a clean state: styles off,
// then the pitch (the run's condensed kind, else the default), then the run's styles.
std::string RunCodes(Fontes f, TamanhoFonte padrao) {
    std::string s = ESC + "F" + ESC + "5" + ESC + "-" + '\0' + ESC + "W" + '\0' + "\x12";
    if (f & comp20) {
        s += ESC + "M" + "\x0f";
    } else if (f & comp17) {
        s += ESC + "P" + "\x0f";
    } else if (f & comp15) {
        s += ESC + "g";
    } else if (f & comp12) {
        s += ESC + "M";
    } else {
        switch (padrao) {
            case TamanhoFonte::S05cpp: s += ESC + "P" + ESC + "W" + '\x01'; break;
            case TamanhoFonte::S10cpp: s += ESC + "P"; break;
            case TamanhoFonte::S12cpp: s += ESC + "M"; break;
            case TamanhoFonte::S17cpp: s += ESC + "P" + "\x0f"; break;
            case TamanhoFonte::S20cpp: s += ESC + "M" + "\x0f"; break;
        }
    }
    if (f & negrito) s += ESC + "E";
    if (f & italico) s += ESC + "4";
    if (f & sublinhado) s += ESC + "-" + '\x01';
    if (f & expandido) s += ESC + "W" + '\x01';
    return s;
}

}  // namespace

void SetDefaultPrinterSetupHandler(PrinterSetupHandler handler) {
    std::lock_guard lock(g_handlerMutex);
    g_defaultHandler = std::move(handler);
}

void TextPrinter::RequireOpen() const {
    if (!aberto_) throw core::Exception("O documento de impressão não foi aberto (Abrir).");
}

void TextPrinter::Abrir() {
    pages_.clear();
    pages_.emplace_back(static_cast<size_t>(std::max(linhas_, 1)));
    espacamentos_.assign(1, {});
    usaModelo_ = false;
    aberto_ = true;
    setupCalled_ = false;
    confirmed_ = false;
    printed_ = false;
    copies_ = 1;
}

void TextPrinter::Write(int linha, int coluna, const std::string& texto, Fontes fontes) {
    RequireOpen();
    if (linha < 1 || coluna < 1)
        throw core::Exception("Posição de impressão inválida: linha " + std::to_string(linha) + ", coluna " +
                              std::to_string(coluna));
    Page& page = pages_.back();
    if (page.size() < static_cast<size_t>(linha)) page.resize(static_cast<size_t>(linha));
    Line& line = page[static_cast<size_t>(linha - 1)];
    std::u32string chars = Decode(texto);
    size_t start = static_cast<size_t>(coluna - 1);
    if (line.size() < start + chars.size()) line.resize(start + chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'\r' || c == U'\n' || c == U'\t') c = U' ';
        line[start + i] = Cell{c, fontes, true};
    }
}

void TextPrinter::Imp(int linha, int coluna, const std::string& texto) { Write(linha, coluna, texto, normal); }

void TextPrinter::ImpF(int linha, int coluna, const std::string& texto, Fontes fontes, uint32_t /*cor*/) {
    Write(linha, coluna, texto, fontes);
}

void TextPrinter::Novapagina() {
    RequireOpen();
    pages_.emplace_back(static_cast<size_t>(std::max(linhas_, 1)));
    espacamentos_.emplace_back();
}

void TextPrinter::SetLPPLinhas(int deLinha, int ateLinha, TamanhoLPP lpp) {
    RequireOpen();
    auto& linhas = espacamentos_.back();
    for (int l = std::max(deLinha, 1); l <= ateLinha; ++l) {
        std::erase_if(linhas, [l](const auto& e) { return e.first == l - 1; });
        if (lpp != lpp_) linhas.emplace_back(l - 1, lpp);
    }
}

TamanhoLPP TextPrinter::LPPDaLinha(int pagina, int linha) const {
    const auto& linhas = espacamentos_.at(static_cast<size_t>(pagina));
    for (const auto& [l, lpp] : linhas)
        if (l == linha - 1) return lpp;
    return lpp_;
}

bool TextPrinter::Setup() {
    RequireOpen();
    PrinterSetupRequest req;
    req.title = titulo_;
    req.printer = impressora_.empty() ? porta_ : impressora_;
    req.copies = copies_;
    req.pageCount = PageCount();
    if (!modelo_.nome.empty()) {
        req.models = {"Padrão", modelo_.nome};
        req.model = usaModelo_ ? modelo_.nome : std::string();
    }
    PrinterSetupHandler handler = OnSetup;
    if (!handler) {
        std::lock_guard lock(g_handlerMutex);
        handler = g_defaultHandler;
    }
    bool ok = handler ? handler(req) : true;
    setupCalled_ = true;
    confirmed_ = ok;
    if (ok) {
        impressora_ = req.printer;
        copies_ = std::max(1, req.copies);
        usaModelo_ = !modelo_.nome.empty() && req.model == modelo_.nome;
    }
    return ok;
}

void TextPrinter::Fechar() {
    if (!aberto_) return;
    aberto_ = false;
    if (preview_) {
        if (OnPreview) OnPreview(*this);
        return;
    }
    if (setupCalled_ && !confirmed_) return;
    std::string stream = RawStream();
    std::string all;
    for (int i = 0; i < copies_; ++i) all += stream;
    std::string port = impressora_.empty() ? porta_ : impressora_;
    os::SendToPrinterPort(port, all);
    printed_ = true;
}

std::vector<std::string> TextPrinter::PageText(int index) const {
    const Page& page = Pages(index);
    std::vector<std::string> out;
    size_t n = std::max(page.size(), static_cast<size_t>(std::max(linhas_, 0)));
    out.reserve(n);
    for (size_t l = 0; l < n; ++l) {
        std::string s;
        if (l < page.size()) {
            for (const Cell& c : page[l]) Encode(c.ch, s);
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<StyleRun> TextPrinter::StyleRuns(int index) const {
    const Page& page = Pages(index);
    std::vector<StyleRun> runs;
    for (size_t l = 0; l < page.size(); ++l) {
        const Line& line = page[l];
        for (size_t c = 0; c < line.size();) {
            if (!line[c].written) {
                ++c;
                continue;
            }
            StyleRun r;
            r.linha = static_cast<int>(l + 1);
            r.coluna = static_cast<int>(c + 1);
            r.fontes = line[c].fontes;
            while (c < line.size() && line[c].written && line[c].fontes == r.fontes) Encode(line[c++].ch, r.texto);
            runs.push_back(std::move(r));
        }
    }
    return runs;
}

// The codes of a run with the job's own model: its reset, then its pitch and styles.
std::string TextPrinter::CodigosModelo(Fontes f) const {
    const ModeloImpressora& m = modelo_;
    std::string s = m.reset;
    if (f & comp20)
        s += m.comp20;
    else if (f & comp17)
        s += m.comp17;
    else if (f & comp12)
        s += m.comp12;
    else {
        switch (fonteTamanhoPadrao_) {
            case TamanhoFonte::S12cpp: s += m.comp12; break;
            case TamanhoFonte::S17cpp: s += m.comp17; break;
            case TamanhoFonte::S20cpp: s += m.comp20; break;
            default: s += m.normal10; break;
        }
    }
    if (f & negrito) s += m.negrito;
    if (f & italico) s += m.italico;
    if (f & sublinhado) s += m.sublinhado;
    if (f & expandido) s += m.expandido;
    return s;
}

std::string TextPrinter::RawStream() const {
    const bool proprio = usaModelo_;
    auto espaco = [&](TamanhoLPP lpp) {
        if (proprio) return lpp == TamanhoLPP::Oito ? modelo_.oitavoPolegada : modelo_.sextoPolegada;
        return lpp == TamanhoLPP::Oito ? ESC + "0" : ESC + "2";
    };
    std::string out = proprio ? modelo_.inicializa : ESC + "@";
    out += espaco(lpp_);
    out += (proprio ? modelo_.tamanhoPagina : ESC + "C") + static_cast<char>(std::clamp(linhas_, 1, 127));
    const double unitsPerColumn = 60.0 / Cpi(fonteTamanhoPadrao_);
    for (size_t p = 0; p < pages_.size(); ++p) {
        const Page& page = pages_[p];
        TamanhoLPP atual = lpp_;
        for (size_t l = 0; l < page.size(); ++l) {
            const Line& line = page[l];
            const TamanhoLPP desta = LPPDaLinha(static_cast<int>(p), static_cast<int>(l + 1));
            if (desta != atual) {
                out += espaco(desta);
                atual = desta;
            }
            for (size_t c = 0; c < line.size();) {
                if (!line[c].written) {
                    ++c;
                    continue;
                }
                Fontes f = line[c].fontes;
                // Absolute position, so the columns of a pre-printed form hold whatever pitch came before.
                int pos = static_cast<int>(std::lround(static_cast<double>(c) * unitsPerColumn));
                out += ESC + "$" + static_cast<char>(pos & 0xFF) + static_cast<char>((pos >> 8) & 0xFF);
                out += proprio ? CodigosModelo(f) : RunCodes(f, fonteTamanhoPadrao_);
                while (c < line.size() && line[c].written && line[c].fontes == f)
                    out += ToPrinterBytes(line[c++].ch, acentuacao_);
            }
            out += "\r\n";
        }
        if (atual != lpp_) out += espaco(lpp_);
        out += proprio ? modelo_.saltoPagina : std::string("\x0c");
    }
    return out;
}

void TextPrinter::gerarTXT(const std::string& fileName) const {
    std::ofstream f(fileName, std::ios::binary | std::ios::trunc);
    if (!f) throw core::Exception("Não foi possível criar o arquivo " + fileName);
    for (int p = 0; p < PageCount(); ++p) {
        for (const std::string& line : PageText(p)) {
            std::string ansi = core::text::ToAnsi(line);
            f.write(ansi.data(), static_cast<std::streamsize>(ansi.size()));
            f.write("\r\n", 2);
        }
    }
    if (!f) throw core::Exception("Erro ao gravar o arquivo " + fileName);
}

}  // namespace print
