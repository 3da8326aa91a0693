// Lays a flat text document out on A4 pages: lines filled word by word in each run's own font,
// tab stops every 12.5 mm, headings, list bullets and tables of framed cells.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>
#include <variant>

#include "platform/print/FlatOdt.h"
#include "platform/print/Render.h"

namespace print {

namespace {

constexpr double kMargem = 20;       // mm, every side
constexpr double kTabulacao = 12.5;  // mm between default tab stops
constexpr double kRecuoLista = 6;    // mm per list level
constexpr double kFolgaCelula = 1.5; // mm inside a table cell

double AlturaLinha(const Font& f) { return f.size * 1.25 * kMmPerInch / 72.0; }

// Widths of texts as pango shapes them for the PDF, kept per font and text.
class Medidor {
public:
    Medidor() {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cr_ = cairo_create(surface_);
        ctx_ = pango_cairo_create_context(cr_);
        pango_cairo_context_set_resolution(ctx_, 72);
        layout_ = pango_layout_new(ctx_);
    }
    ~Medidor() {
        g_object_unref(layout_);
        g_object_unref(ctx_);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Medidor(const Medidor&) = delete;
    Medidor& operator=(const Medidor&) = delete;

    double Largura(const std::string& texto, const Font& f) {
        if (texto.empty()) return 0;
        std::string chave = f.family + (f.bold ? "|b" : "|") + (f.italic ? "i" : "") + std::to_string(f.size) + "|" + texto;
        auto it = cache_.find(chave);
        if (it != cache_.end()) return it->second;
        PangoFontDescription* fd = pango_font_description_new();
        pango_font_description_set_family(fd, f.family.c_str());
        pango_font_description_set_size(fd, static_cast<gint>(f.size * PANGO_SCALE));
        pango_font_description_set_weight(fd, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(fd, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(layout_, fd);
        pango_font_description_free(fd);
        pango_layout_set_text(layout_, texto.c_str(), -1);
        PangoRectangle logical;
        pango_layout_get_extents(layout_, nullptr, &logical);
        const double mm = double(logical.width) / PANGO_SCALE * kMmPerInch / 72.0;
        cache_.emplace(std::move(chave), mm);
        return mm;
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    PangoContext* ctx_;
    PangoLayout* layout_;
    std::map<std::string, double> cache_;
};

// A word with the blanks after it, a tab or a line break.
struct Peca {
    enum Tipo { Palavra, Tab, Quebra } tipo = Palavra;
    std::string texto;
    const Font* fonte = nullptr;
};

std::vector<Peca> Pecas(const OdtParagraph& p) {
    std::vector<Peca> pecas;
    for (const auto& run : p.runs) {
        std::string palavra;
        auto fecha = [&] {
            if (!palavra.empty()) pecas.push_back({Peca::Palavra, palavra, &run.font});
            palavra.clear();
        };
        for (char c : run.text) {
            if (c == '\t' || c == '\n') {
                fecha();
                pecas.push_back({c == '\t' ? Peca::Tab : Peca::Quebra, "", &run.font});
                continue;
            }
            if (c != ' ' && !palavra.empty() && palavra.back() == ' ') fecha();
            palavra += c;
        }
        fecha();
    }
    return pecas;
}

std::string SemBrancoFinal(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// One line of a paragraph: its items with y from the line's top.
struct Linha {
    double altura = 0;
    std::vector<Item> itens;
};

// A text placed on a line being filled, x from the column's left.
struct Posta {
    double x;
    std::string texto;
    const Font* fonte;
};

class Paragrafador {
public:
    explicit Paragrafador(Medidor& m) : m_(m) {}

    // The lines of the paragraph in a column of the width starting at x0.
    std::vector<Linha> Linhas(const OdtParagraph& p, double x0, double largura) {
        std::vector<Linha> linhas;
        std::vector<Posta> postas;
        double x = 0;
        bool aposTab = true;
        auto fecha = [&] {
            linhas.push_back(Monta(p, postas, x0, largura));
            postas.clear();
            x = 0;
            aposTab = true;
        };
        for (const Peca& peca : Pecas(p)) {
            if (peca.tipo == Peca::Quebra) {
                fecha();
                continue;
            }
            if (peca.tipo == Peca::Tab) {
                x = (std::floor(x / kTabulacao + 1e-6) + 1) * kTabulacao;
                if (x > largura) fecha();
                aposTab = true;
                continue;
            }
            const double util = m_.Largura(SemBrancoFinal(peca.texto), *peca.fonte);
            if (x + util > largura && !postas.empty()) {
                fecha();
                aposTab = false;
            }
            if (!aposTab && !postas.empty() && postas.back().fonte == peca.fonte) postas.back().texto += peca.texto;
            else postas.push_back({x, peca.texto, peca.fonte});
            x += m_.Largura(peca.texto, *peca.fonte);
            aposTab = false;
        }
        if (!postas.empty() || linhas.empty()) fecha();
        return linhas;
    }

private:
    Linha Monta(const OdtParagraph& p, const std::vector<Posta>& postas, double x0, double largura) {
        Linha l;
        l.altura = AlturaLinha(p.font);
        double fim = 0;
        for (const auto& q : postas) {
            l.altura = std::max(l.altura, AlturaLinha(*q.fonte));
            fim = std::max(fim, q.x + m_.Largura(SemBrancoFinal(q.texto), *q.fonte));
        }
        const double desloca = p.alignment == Alignment::Center  ? std::max(0.0, (largura - fim) / 2)
                               : p.alignment == Alignment::Right ? std::max(0.0, largura - fim)
                                                                 : 0;
        for (const auto& q : postas) {
            // blanks that open a text move it on instead of being drawn
            const size_t brancos = std::min(q.texto.find_first_not_of(' '), q.texto.size());
            TextItem t;
            t.x = x0 + desloca + q.x + m_.Largura(q.texto.substr(0, brancos), *q.fonte);
            t.y = l.altura - AlturaLinha(*q.fonte);
            t.height = AlturaLinha(*q.fonte);
            t.text = SemBrancoFinal(q.texto.substr(brancos));
            t.font = *q.fonte;
            if (!t.text.empty()) l.itens.emplace_back(std::move(t));
        }
        return l;
    }

    Medidor& m_;
};

void Desloca(Item& item, double dy) {
    std::visit(
        [dy](auto& i) {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>) {
                i.y1 += dy;
                i.y2 += dy;
            } else {
                i.y += dy;
            }
        },
        item);
}

// Fills A4 pages top to bottom between the margins.
class Paginador {
public:
    Paginador(Document& doc, Medidor& m) : doc_(doc), par_(m) { Nova(); }

    void Paragrafo(const OdtParagraph& p) {
        const double recuo = kRecuoLista * p.listLevel;
        if (p.pageBreak && y_ > kMargem) Nova();
        if (p.heading > 0 && y_ > kMargem) y_ += 3;
        bool primeira = true;
        for (Linha& l : par_.Linhas(p, kMargem + recuo, Largura() - recuo)) {
            Garante(l.altura);
            if (primeira && p.bullet) {
                TextItem b;
                b.x = kMargem + recuo - 4;
                b.y = y_ + l.altura - AlturaLinha(p.font);
                b.height = AlturaLinha(p.font);
                b.text = "•";
                b.font = p.font;
                pagina_->items.emplace_back(std::move(b));
            }
            Poe(l.itens, y_);
            y_ += l.altura;
            primeira = false;
        }
        y_ += p.heading > 0 ? 2 : 1.5;
    }

    void Tabela(const OdtTable& t) {
        if (t.columns <= 0) return;
        // each column's left edge and width
        std::vector<double> esquerda, largura;
        double total = 0;
        for (double w : t.widths) total += w;
        for (int c = 0; c < t.columns; ++c) {
            const double w = total > 0 ? Largura() * t.widths[size_t(c)] / total : Largura() / t.columns;
            esquerda.push_back(c == 0 ? kMargem : esquerda.back() + largura.back());
            largura.push_back(w);
        }
        for (const auto& linha : t.rows) {
            std::vector<std::vector<Item>> celulas;
            double altura = 6;
            for (size_t c = 0; c < linha.size(); ++c) {
                auto& itens = celulas.emplace_back();
                double y = kFolgaCelula;
                for (const auto& p : linha[c]) {
                    for (Linha& l : par_.Linhas(p, esquerda[c] + kFolgaCelula, largura[c] - 2 * kFolgaCelula)) {
                        for (Item& i : l.itens) {
                            Desloca(i, y);
                            itens.push_back(std::move(i));
                        }
                        y += l.altura;
                    }
                }
                altura = std::max(altura, y + kFolgaCelula);
            }
            Garante(altura);
            for (size_t c = 0; c < celulas.size(); ++c) {
                pagina_->items.emplace_back(RectItem{esquerda[c], y_, largura[c], altura, 0.2, 0, false, 0xFFFFFF, ""});
                Poe(celulas[c], y_);
            }
            y_ += altura;
        }
        y_ += 2;
    }

private:
    static double Largura() { return 210 - 2 * kMargem; }

    void Nova() {
        pagina_ = &doc_.AddPage();
        y_ = kMargem;
    }
    void Garante(double altura) {
        if (y_ + altura > 297 - kMargem && y_ > kMargem) Nova();
    }
    void Poe(std::vector<Item>& itens, double y) {
        for (Item& i : itens) {
            Desloca(i, y);
            pagina_->items.push_back(std::move(i));
        }
    }

    Document& doc_;
    Paragrafador par_;
    Page* pagina_ = nullptr;
    double y_ = kMargem;
};

}  // namespace

Document LayoutOdt(const FlatOdt& odt, const std::string& title) {
    Document doc;
    doc.Title = title;
    Medidor medidor;
    Paginador paginas(doc, medidor);
    for (const auto& bloco : odt.Blocks()) {
        if (const auto* p = std::get_if<OdtParagraph>(&bloco)) paginas.Paragrafo(*p);
        else paginas.Tabela(std::get<OdtTable>(bloco));
    }
    return doc;
}

void RenderOdtPdf(const FlatOdt& odt, const std::string& path, const std::string& title) {
    RenderPdf(LayoutOdt(odt, title), path);
}

}  // namespace print
