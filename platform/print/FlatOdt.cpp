#include "platform/print/FlatOdt.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace print {

namespace {

constexpr const char* kMimeTexto = "application/vnd.oasis.opendocument.text";

bool ENome(const pugi::xml_node& n, const char* nome) { return std::strcmp(n.name(), nome) == 0; }

bool EParagrafo(const pugi::xml_node& n) { return ENome(n, "text:p") || ENome(n, "text:h"); }

// The spaces a <text:s/> stands for.
int Espacos(const pugi::xml_node& n) { return std::clamp(n.attribute("text:c").as_int(1), 1, 1000); }

// One piece of a paragraph's text: a text node that a replacement may change, or a tab,
// spaces or a line break (no node) that a match may not cross.
struct Trecho {
    pugi::xml_node no;
    size_t inicio = 0;
};

struct TextoParagrafo {
    std::string texto;
    std::vector<Trecho> trechos;
    size_t Fim(size_t i) const { return i + 1 < trechos.size() ? trechos[i + 1].inicio : texto.size(); }
};

void Junta(const pugi::xml_node& pai, TextoParagrafo& t) {
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            t.trechos.push_back({n, t.texto.size()});
            t.texto += n.value();
        } else if (n.type() != pugi::node_element || EParagrafo(n) || ENome(n, "text:note")) {
            continue;
        } else if (ENome(n, "text:tab") || ENome(n, "text:s") || ENome(n, "text:line-break")) {
            t.trechos.push_back({pugi::xml_node(), t.texto.size()});
            t.texto += ENome(n, "text:tab") ? std::string("\t") : ENome(n, "text:s") ? std::string(size_t(Espacos(n)), ' ') : "\n";
        } else {
            Junta(n, t);
        }
    }
}

void Paragrafos(const pugi::xml_node& pai, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        if (EParagrafo(n)) out.push_back(n);
        Paragrafos(n, out);
    }
}

std::string Minusculas(const std::string& s) {
    std::string m = core::text::LowerCase(s);
    if (m.size() == s.size()) return m;
    // offsets must stay those of the original text
    m = s;
    for (char& c : m)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return m;
}

// First match at or after inicio that lies within changeable text nodes.
std::optional<size_t> Procura(const TextoParagrafo& t, const std::string& agulha, bool caixa, size_t inicio) {
    const std::string palheiro = caixa ? t.texto : Minusculas(t.texto);
    const std::string procurado = caixa ? agulha : Minusculas(agulha);
    for (size_t p = palheiro.find(procurado, inicio); p != std::string::npos; p = palheiro.find(procurado, p + 1)) {
        bool livre = true;
        for (size_t i = 0; i < t.trechos.size() && livre; ++i)
            if (!t.trechos[i].no && t.trechos[i].inicio < p + procurado.size() && t.Fim(i) > p) livre = false;
        if (livre) return p;
    }
    return std::nullopt;
}

std::vector<std::string> Linhas(const std::string& valor) {
    std::vector<std::string> linhas(1);
    for (char c : valor) {
        if (c == '\r') continue;
        if (c == '\n') linhas.emplace_back();
        else linhas.back() += c;
    }
    return linhas;
}

// Writes the value over [p, p + n): into the first text node of the match, the rest of the
// match taken out of the nodes after it; a line of the value after the first follows a line break.
void Substitui(const TextoParagrafo& t, size_t p, size_t n, const std::string& valor) {
    const size_t fim = p + n;
    bool primeiro = true;
    for (size_t i = 0; i < t.trechos.size(); ++i) {
        const size_t s = t.trechos[i].inicio, e = t.Fim(i);
        if (e <= p || s >= fim || !t.trechos[i].no) continue;
        pugi::xml_node no = t.trechos[i].no;
        const std::string v = no.value();
        const size_t a = std::max(p, s) - s, b = std::min(fim, e) - s;
        if (!primeiro) {
            no.set_value((v.substr(0, a) + v.substr(b)).c_str());
            continue;
        }
        primeiro = false;
        const auto linhas = Linhas(valor);
        const std::string resto = v.substr(b);
        no.set_value((v.substr(0, a) + linhas[0] + (linhas.size() == 1 ? resto : "")).c_str());
        pugi::xml_node atual = no;
        for (size_t k = 1; k < linhas.size(); ++k) {
            pugi::xml_node quebra = no.parent().insert_child_after("text:line-break", atual);
            atual = no.parent().insert_child_after(pugi::node_pcdata, quebra);
            atual.set_value((linhas[k] + (k + 1 == linhas.size() ? resto : "")).c_str());
        }
    }
}

size_t TamanhoEscrito(const std::string& valor) {
    return valor.size() - size_t(std::count(valor.begin(), valor.end(), '\r'));
}

}  // namespace

// Named: FlatOdt::Impl keeps these.
namespace odt_estilo {

// Style properties as one style states them; a property it leaves out comes from its parent.
struct Estilo {
    std::string pai;
    std::optional<bool> negrito, italico, sublinhado;
    std::optional<double> tamanho;
    std::optional<Alignment> alinhamento;
    std::optional<bool> quebraPagina;
};

std::optional<double> Pontos(const char* medida) {
    if (!medida || !*medida) return std::nullopt;
    char* fim = nullptr;
    double v = std::strtod(medida, &fim);
    if (fim == medida || v <= 0) return std::nullopt;
    std::string unidade = fim;
    if (unidade == "pt" || unidade.empty()) return v;
    if (unidade == "mm") return v * 72 / kMmPerInch;
    if (unidade == "cm") return v * 720 / kMmPerInch;
    if (unidade == "in") return v * 72;
    return std::nullopt;
}

Estilo LeEstilo(const pugi::xml_node& s) {
    Estilo e;
    e.pai = s.attribute("style:parent-style-name").value();
    if (auto tp = s.child("style:text-properties")) {
        if (auto a = tp.attribute("fo:font-weight")) {
            std::string v = a.value();
            e.negrito = v == "bold" || (std::atoi(v.c_str()) >= 600);
        }
        if (auto a = tp.attribute("fo:font-style")) e.italico = std::string(a.value()) != "normal";
        if (auto a = tp.attribute("style:text-underline-style")) e.sublinhado = std::string(a.value()) != "none";
        if (auto v = Pontos(tp.attribute("fo:font-size").value())) e.tamanho = v;
    }
    if (auto pp = s.child("style:paragraph-properties")) {
        if (auto a = pp.attribute("fo:text-align")) {
            std::string v = a.value();
            e.alinhamento = v == "center" ? Alignment::Center : (v == "end" || v == "right") ? Alignment::Right : Alignment::Left;
        }
        if (auto a = pp.attribute("fo:break-before")) e.quebraPagina = std::string(a.value()) == "page";
    }
    return e;
}

}  // namespace odt_estilo

using odt_estilo::Estilo;

std::string OdtParagraph::Text() const {
    std::string t;
    for (const auto& r : runs) t += r.text;
    return t;
}

struct FlatOdt::Impl {
    pugi::xml_document xml;
    std::string nome;
    // by family + ":" + name
    std::map<std::string, Estilo> estilos;
    // width of each table-column style: a relative share ("2268*") or a length in points
    std::map<std::string, double> larguras;
    Font base;

    pugi::xml_node Corpo() const { return xml.document_element().child("office:body").child("office:text"); }

    void LeEstilos() {
        const pugi::xml_node raiz = xml.document_element();
        for (const char* secao : {"office:styles", "office:automatic-styles"})
            for (pugi::xml_node s : raiz.child(secao).children("style:style"))
                estilos[std::string(s.attribute("style:family").value()) + ":" + s.attribute("style:name").value()] =
                    odt_estilo::LeEstilo(s);
        for (const char* secao : {"office:styles", "office:automatic-styles"})
            for (pugi::xml_node s : raiz.child(secao).children("style:style")) {
                if (std::string(s.attribute("style:family").value()) != "table-column") continue;
                const pugi::xml_node p = s.child("style:table-column-properties");
                const double relativa = std::atof(p.attribute("style:rel-column-width").value());
                const auto absoluta = odt_estilo::Pontos(p.attribute("style:column-width").value());
                if (relativa > 0 || absoluta) larguras[s.attribute("style:name").value()] = relativa > 0 ? relativa : *absoluta;
            }
        for (pugi::xml_node s : raiz.child("office:styles").children("style:default-style"))
            if (std::string(s.attribute("style:family").value()) == "paragraph") {
                Estilo e = odt_estilo::LeEstilo(s);
                if (e.tamanho) base.size = *e.tamanho;
            }
    }

    // The style with its parents' properties filled in, the nearest first.
    Estilo Resolve(const std::string& familia, std::string nome) const {
        Estilo r;
        for (int profundidade = 0; !nome.empty() && profundidade < 16; ++profundidade) {
            auto it = estilos.find(familia + ":" + nome);
            if (it == estilos.end()) break;
            const Estilo& e = it->second;
            if (!r.negrito) r.negrito = e.negrito;
            if (!r.italico) r.italico = e.italico;
            if (!r.sublinhado) r.sublinhado = e.sublinhado;
            if (!r.tamanho) r.tamanho = e.tamanho;
            if (!r.alinhamento) r.alinhamento = e.alinhamento;
            if (!r.quebraPagina) r.quebraPagina = e.quebraPagina;
            nome = e.pai;
        }
        return r;
    }

    static void Aplica(const Estilo& e, Font& f) {
        if (e.negrito) f.bold = *e.negrito;
        if (e.italico) f.italic = *e.italico;
        if (e.sublinhado) f.underline = *e.sublinhado;
        if (e.tamanho) f.size = *e.tamanho;
    }

    struct Leitura {
        OdtParagraph& par;
        bool espacoAntes = true;  // whitespace after this collapses away
        void Poe(const std::string& texto, const Font& fonte) {
            if (texto.empty()) return;
            if (par.runs.empty() || !(par.runs.back().font == fonte)) par.runs.push_back(OdtRun{"", fonte});
            par.runs.back().text += texto;
        }
    };

    void Conteudo(const pugi::xml_node& pai, const Font& fonte, Leitura& l) const {
        for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
                std::string t;
                for (const char* c = n.value(); *c; ++c) {
                    const bool branco = *c == ' ' || *c == '\t' || *c == '\n' || *c == '\r';
                    if (branco && !l.espacoAntes) t += ' ';
                    if (!branco) t += *c;
                    l.espacoAntes = branco;
                }
                l.Poe(t, fonte);
            } else if (n.type() != pugi::node_element || EParagrafo(n) || ENome(n, "text:note")) {
                continue;
            } else if (ENome(n, "text:tab") || ENome(n, "text:line-break")) {
                l.Poe(ENome(n, "text:tab") ? "\t" : "\n", fonte);
                l.espacoAntes = true;
            } else if (ENome(n, "text:s")) {
                l.Poe(std::string(size_t(Espacos(n)), ' '), fonte);
                l.espacoAntes = true;
            } else {
                Font f = fonte;
                if (auto a = n.attribute("text:style-name")) Aplica(Resolve("text", a.value()), f);
                Conteudo(n, f, l);
            }
        }
    }

    OdtParagraph Paragrafo(const pugi::xml_node& p, int nivelLista) const {
        OdtParagraph par;
        par.listLevel = nivelLista;
        Font f = base;
        if (ENome(p, "text:h")) {
            par.heading = std::max(1, p.attribute("text:outline-level").as_int(1));
            f.bold = true;
            f.size = par.heading == 1 ? 16 : par.heading == 2 ? 14 : 12;
        }
        const Estilo e = Resolve("paragraph", p.attribute("text:style-name").value());
        Aplica(e, f);
        if (e.alinhamento) par.alignment = *e.alinhamento;
        par.pageBreak = e.quebraPagina.value_or(false);
        par.font = f;
        Leitura l{par};
        Conteudo(p, f, l);
        // a blank that ends the paragraph shows nothing
        if (!par.runs.empty()) {
            std::string& ultimo = par.runs.back().text;
            while (!ultimo.empty() && ultimo.back() == ' ' && l.espacoAntes) ultimo.pop_back();
        }
        return par;
    }

    void Linhas(const pugi::xml_node& grupo, std::vector<pugi::xml_node>& linhas) const {
        for (pugi::xml_node n : grupo.children()) {
            if (ENome(n, "table:table-row")) linhas.push_back(n);
            else if (ENome(n, "table:table-header-rows") || ENome(n, "table:table-rows") || ENome(n, "table:table-row-group"))
                Linhas(n, linhas);
        }
    }

    OdtTable Tabela(const pugi::xml_node& t) const {
        OdtTable tab;
        int colunas = 0;
        bool medidas = true;
        for (pugi::xml_node c : t.children("table:table-column")) {
            const int repete = std::clamp(c.attribute("table:number-columns-repeated").as_int(1), 1, 64);
            colunas += repete;
            auto it = larguras.find(c.attribute("table:style-name").value());
            medidas = medidas && it != larguras.end();
            for (int i = 0; i < repete && medidas; ++i) tab.widths.push_back(it->second);
        }
        if (!medidas) tab.widths.clear();
        std::vector<pugi::xml_node> linhas;
        Linhas(t, linhas);
        for (pugi::xml_node linha : linhas) {
            auto& celulas = tab.rows.emplace_back();
            for (pugi::xml_node c : linha.children()) {
                if (!ENome(c, "table:table-cell") && !ENome(c, "table:covered-table-cell")) continue;
                std::vector<OdtParagraph> pars;
                std::vector<OdtBlock> blocos;
                Blocos(c, 0, blocos);
                for (auto& b : blocos)
                    if (auto* p = std::get_if<OdtParagraph>(&b)) pars.push_back(std::move(*p));
                const int repete = std::clamp(c.attribute("table:number-columns-repeated").as_int(1), 1, 64);
                for (int i = 0; i < repete; ++i) celulas.push_back(pars);
            }
            colunas = std::max(colunas, int(celulas.size()));
        }
        tab.columns = colunas;
        if (tab.widths.size() != size_t(colunas)) tab.widths.clear();
        for (auto& celulas : tab.rows) celulas.resize(size_t(colunas));
        return tab;
    }

    void Blocos(const pugi::xml_node& pai, int nivelLista, std::vector<OdtBlock>& out) const {
        for (pugi::xml_node n : pai.children()) {
            if (n.type() != pugi::node_element) continue;
            if (EParagrafo(n)) {
                out.emplace_back(Paragrafo(n, nivelLista));
            } else if (ENome(n, "text:list")) {
                for (pugi::xml_node item : n.children()) {
                    if (!ENome(item, "text:list-item") && !ENome(item, "text:list-header")) continue;
                    const size_t antes = out.size();
                    Blocos(item, nivelLista + 1, out);
                    if (out.size() > antes && ENome(item, "text:list-item"))
                        if (auto* p = std::get_if<OdtParagraph>(&out[antes])) p->bullet = true;
                }
            } else if (ENome(n, "table:table")) {
                out.emplace_back(Tabela(n));
            } else if (ENome(n, "text:section")) {
                Blocos(n, nivelLista, out);
            }
        }
    }
};

FlatOdt::FlatOdt() : impl_(std::make_unique<Impl>()) {}
FlatOdt::FlatOdt(FlatOdt&&) noexcept = default;
FlatOdt& FlatOdt::operator=(FlatOdt&&) noexcept = default;
FlatOdt::~FlatOdt() = default;

FlatOdt FlatOdt::Parse(const std::string& xml, const std::string& name) {
    FlatOdt odt;
    odt.impl_->nome = name;
    const std::string quem = name.empty() ? std::string("O documento") : "O arquivo " + name;
    auto r = odt.impl_->xml.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                                        pugi::encoding_utf8);
    const pugi::xml_node raiz = odt.impl_->xml.document_element();
    const pugi::xml_attribute mime = raiz.attribute("office:mimetype");
    if (!r || !ENome(raiz, "office:document") || (mime && std::strncmp(mime.value(), kMimeTexto, std::strlen(kMimeTexto)) != 0) ||
        !odt.impl_->Corpo())
        throw core::Exception(quem + " não é um documento de texto.");
    odt.impl_->LeEstilos();
    return odt;
}

FlatOdt FlatOdt::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw core::Exception("Não foi possível abrir o arquivo " + path + ".");
    std::ostringstream s;
    s << in.rdbuf();
    return Parse(s.str(), path);
}

std::string FlatOdt::Xml() const {
    std::ostringstream s;
    impl_->xml.save(s, "", pugi::format_raw, pugi::encoding_utf8);
    return s.str();
}

void FlatOdt::Save(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw core::Exception("Não foi possível gravar o arquivo " + path + ".");
    impl_->xml.save(f, "", pugi::format_raw, pugi::encoding_utf8);
    if (!f) throw core::Exception("Não foi possível gravar o arquivo " + path + ".");
}

bool FlatOdt::ReplaceNext(const std::string& find, const std::string& replace, bool matchCase, Place& from) {
    std::vector<pugi::xml_node> pars;
    Paragrafos(impl_->Corpo(), pars);
    if (find.empty()) {
        from = {pars.size(), 0};
        return false;
    }
    for (size_t i = from.paragraph; i < pars.size(); ++i) {
        TextoParagrafo t;
        Junta(pars[i], t);
        if (auto p = Procura(t, find, matchCase, i == from.paragraph ? from.offset : 0)) {
            Substitui(t, *p, find.size(), replace);
            from = {i, *p + TamanhoEscrito(replace)};
            return true;
        }
    }
    from = {pars.size(), 0};
    return false;
}

int FlatOdt::ReplaceAll(const std::string& find, const std::string& replace, bool matchCase) {
    Place p;
    int n = 0;
    while (ReplaceNext(find, replace, matchCase, p)) ++n;
    return n;
}

std::vector<OdtBlock> FlatOdt::Blocks() const {
    std::vector<OdtBlock> out;
    impl_->Blocos(impl_->Corpo(), 0, out);
    return out;
}

std::string FlatOdt::PlainText() const {
    std::string t;
    for (const auto& b : Blocks()) {
        if (const auto* p = std::get_if<OdtParagraph>(&b)) {
            t += p->Text() + "\n";
            continue;
        }
        for (const auto& linha : std::get<OdtTable>(b).rows)
            for (const auto& celula : linha)
                for (const auto& p : celula) t += p.Text() + "\n";
    }
    return t;
}

}  // namespace print
