// Every top window of every module's window table, opened by orvex-host on the demo database
// and outlined with its geometry, page by page as a person turning its tabs sees it: no
// visible control of zero size, none outside its parent, no two visible siblings on top of
// each other, and nothing the host's layout lint finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace geometria_host_test {

struct Caixa {
    std::string nome;
    int profundidade = 0;
    int esquerda = 0, topo = 0, largura = 0, altura = 0;
    int alturaRolada = 0;  // a container that scrolls holds its children down to here
};

// A container's " scrolls 400x900": what a person reaches by scrolling it.
void LeRolagem(const std::string& linha, Caixa& c) {
    const size_t marca = linha.rfind(" scrolls ");
    if (marca == std::string::npos) return;
    int largura = 0;
    char x = 0;
    std::istringstream in(linha.substr(marca + 9));
    if (in >> largura >> x >> c.alturaRolada && x == 'x') return;
    c.alturaRolada = 0;
}

// "  TSpeedButton B_Novo "&Novo" @8,4 75x25 (disabled)": indentation, class, name, place.
bool LeLinha(const std::string& linha, Caixa& c) {
    const size_t arroba = linha.rfind(" @");
    if (arroba == std::string::npos) return false;
    size_t recuo = linha.find_first_not_of(' ');
    std::istringstream cabeca(linha.substr(recuo));
    std::string classe;
    cabeca >> classe >> c.nome;
    c.profundidade = static_cast<int>(recuo / 2);
    char virgula = 0, x = 0;
    std::istringstream lugar(linha.substr(arroba + 2));
    return static_cast<bool>(lugar >> c.esquerda >> virgula >> c.topo >> c.largura >> x >> c.altura) &&
           virgula == ',' && x == 'x';
}

bool Sobrepoe(const Caixa& a, const Caixa& b) {
    return a.esquerda < b.esquerda + b.largura && b.esquerda < a.esquerda + a.largura &&
           a.topo < b.topo + b.altura && b.topo < a.topo + a.altura;
}

// The faults of one outline (only visible controls are outlined). The window's own size is on
// its header line: "== Caption [Name: Class] 640x480 ==".
std::vector<std::string> Faltas(const std::string& outline) {
    std::vector<std::string> faltas;
    std::vector<Caixa> pilha;  // the chain of parents of the current line
    std::vector<std::vector<Caixa>> irmaos;
    std::istringstream in(outline);
    std::string linha;
    auto fecha = [&](size_t ate) {
        while (irmaos.size() > ate) {
            const auto& l = irmaos.back();
            for (size_t i = 0; i < l.size(); ++i)
                for (size_t j = i + 1; j < l.size(); ++j)
                    if (Sobrepoe(l[i], l[j])) faltas.push_back(l[i].nome + " overlaps " + l[j].nome);
            irmaos.pop_back();
            pilha.pop_back();
        }
    };
    while (std::getline(in, linha)) {
        if (linha.rfind("== ", 0) == 0) {
            fecha(0);
            Caixa janela;
            janela.nome = "the window";
            const size_t fim = linha.rfind(" ==");
            const size_t antes = linha.rfind(' ', fim - 1);
            std::istringstream tamanho(linha.substr(antes + 1, fim - antes - 1));
            char x = 0;
            if (!(tamanho >> janela.largura >> x >> janela.altura)) continue;
            pilha.push_back(janela);
            irmaos.emplace_back();
            continue;
        }
        Caixa c;
        if (pilha.empty() || !LeLinha(linha, c)) continue;
        fecha(static_cast<size_t>(c.profundidade));
        if (static_cast<size_t>(c.profundidade) != pilha.size()) continue;  // a grid's rows, not a control
        const Caixa& pai = pilha.back();
        if (c.largura <= 0 || c.altura <= 0) faltas.push_back(c.nome + ": zero size");
        if (c.esquerda < 0 || c.topo < 0 || c.esquerda + c.largura > pai.largura ||
            c.topo + c.altura > std::max(pai.altura, pai.alturaRolada))
            faltas.push_back(c.nome + ": outside " + pai.nome);
        LeRolagem(linha, c);
        irmaos.back().push_back(c);
        pilha.push_back(c);
        irmaos.emplace_back();
    }
    fecha(0);
    return faltas;
}

// "module 'm' has no window 'x' (its windows: A, B)": the module's window table.
std::vector<std::string> Janelas(const std::string& erro) {
    std::vector<std::string> nomes;
    const std::string marca = "(its windows: ";
    const size_t inicio = erro.find(marca);
    if (inicio == std::string::npos) return nomes;
    std::string lista = erro.substr(inicio + marca.size());
    lista = lista.substr(0, lista.find(')'));
    if (lista == "none") return nomes;
    std::istringstream in(lista);
    std::string nome;
    while (std::getline(in, nome, ',')) nomes.push_back(nome.substr(nome.find_first_not_of(' ')));
    return nomes;
}

// The pages of an outline's page controls, in the outline's order: those open ("PageControl1/
// Faturamento") and, for each control, the captions of those not open. "  TPageControl
// PageControl1 @0,0 10x10 pages: Geral [Faturamento] "Dados Gerais"" gives PageControl1 with
// {"Geral", "Dados Gerais"} (a caption of several words is quoted). The ampersand of a hot key
// is no part of what a person reads.
struct Paginas {
    std::vector<std::string> abertas;
    std::vector<std::pair<std::string, std::vector<std::string>>> fechadas;
};

Paginas LePaginas(const std::string& outline) {
    Paginas paginas;
    std::istringstream in(outline);
    std::string linha;
    while (std::getline(in, linha)) {
        const size_t marca = linha.find(" pages:");
        std::istringstream cabeca(linha);
        std::string classe, nome;
        cabeca >> classe >> nome;
        if (marca == std::string::npos || classe != "TPageControl") continue;
        std::vector<std::string> legendas;
        const std::string resto = linha.substr(marca + 7);
        for (size_t i = 0; i < resto.size();) {
            if (resto[i] == ' ') {
                ++i;
                continue;
            }
            const bool aberta = resto[i] == '[';
            if (aberta) ++i;
            const bool aspas = i < resto.size() && resto[i] == '"';
            const size_t inicio = aspas ? i + 1 : i;
            size_t fim = resto.find(aspas ? '"' : ' ', inicio);
            if (fim == std::string::npos) fim = resto.size();
            std::string legenda;
            for (char c : resto.substr(inicio, fim - inicio))
                if (c != '&') legenda += c;
            i = fim + (aspas ? 1 : 0);
            if (aberta) {
                if (!legenda.empty() && legenda.back() == ']') legenda.pop_back();
                if (i < resto.size() && resto[i] == ']') ++i;
                paginas.abertas.push_back(nome + "/" + legenda);
            } else {
                legendas.push_back(legenda);
            }
        }
        paginas.fechadas.emplace_back(nome, legendas);
    }
    return paginas;
}

std::vector<std::pair<std::string, std::vector<std::string>>> PaginasFechadas(const std::string& outline) {
    return LePaginas(outline).fechadas;
}

std::vector<std::pair<std::string, std::vector<std::string>>> PaginasFechadas(const char* outline) {
    return PaginasFechadas(std::string(outline));
}

TEST(GeometriaPaginas, FindsThePagesNotOpenOfEachPageControl) {
    using Controles = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(PaginasFechadas("== W [F: T] 200x100 ==\n"
                              "  TPageControl PageControl1 @0,0 200x100 pages: &Geral [Faturamento] \"Dados Gerais\"\n"
                              "    TTabSheet tsFaturamento \"Faturamento\" @4,24 192x72\n"
                              "      TPageControl pcInterno @0,0 192x72 pages: [\"Um e Meio\"] Dois\n"),
              (Controles{{"PageControl1", {"Geral", "Dados Gerais"}}, {"pcInterno", {"Dois"}}}));
    EXPECT_EQ(PaginasFechadas("== W [F: T] 200x100 ==\n  TPanel pages: @0,0 200x100\n"), Controles{});
    EXPECT_EQ(LePaginas("== W [F: T] 200x100 ==\n"
                        "  TPageControl PageControl1 @0,0 200x100 pages: Geral [&Faturamento] \"Dados Gerais\"\n"
                        "    TTabSheet tsFaturamento \"Faturamento\" @4,24 192x72\n"
                        "      TPageControl pcInterno @0,0 192x72 pages: Dois [\"Um e Meio\"]\n")
                  .abertas,
              (std::vector<std::string>{"PageControl1/Faturamento", "pcInterno/Um e Meio"}));
}

class GeometriaHost : public DadosHost<GeometriaHost> {
public:
    static constexpr const char* kRascunho = "orvex-geometria-host-";
};

struct CasoOutline {
    const char* nome;
    const char* outline;
    std::vector<std::string> faltas;
};

class GeometriaOutline : public ::testing::TestWithParam<CasoOutline> {};

TEST_P(GeometriaOutline, FindsTheFaultsAPersonWouldSee) { EXPECT_EQ(Faltas(GetParam().outline), GetParam().faltas); }

INSTANTIATE_TEST_SUITE_P(
    Casos, GeometriaOutline,
    ::testing::Values(
        CasoOutline{"Sound", "== W [F: T] 200x100 ==\n  TPanel P @0,0 200x30\n    TSpeedButton B \"&B\" @8,4 75x25\n"
                             "  TDBGrid G @0,30 200x70\n      1 | a\n", {}},
        CasoOutline{"ZeroHeight", "== W [F: T] 200x100 ==\n  TToolBar T @0,0 200x0\n", {"T: zero size"}},
        CasoOutline{"PastTheRightEdge", "== W [F: T] 200x100 ==\n  TPanel P @0,0 200x30\n    TLabel L \"x\" @150,2 60x13\n",
                    {"L: outside P"}},
        CasoOutline{"BelowTheWindow", "== W [F: T] 200x100 ==\n  TEdit E @8,90 100x21\n", {"E: outside the window"}},
        CasoOutline{"BelowTheEdgeOfAScrollingPage",
                    "== W [F: T] 200x100 ==\n  TTabSheet P \"Geral\" @0,0 200x100 scrolls 200x300\n"
                    "    TEdit E @8,250 100x21\n", {}},
        CasoOutline{"BelowWhereThePageScrolls",
                    "== W [F: T] 200x100 ==\n  TTabSheet P \"Geral\" @0,0 200x100 scrolls 200x300\n"
                    "    TEdit E @8,290 100x21\n", {"E: outside P"}},
        CasoOutline{"ScrollingDoesNotWidenThePage",
                    "== W [F: T] 200x100 ==\n  TTabSheet P \"Geral\" @0,0 200x100 scrolls 200x300\n"
                    "    TEdit E @150,8 100x21\n", {"E: outside P"}},
        CasoOutline{"SiblingsOnTopOfEachOther", "== W [F: T] 200x100 ==\n  TEdit A @8,8 100x21\n  TEdit B @50,20 100x21\n",
                    {"A overlaps B"}},
        CasoOutline{"CousinsMayShareAPlace", "== W [F: T] 200x100 ==\n  TPanel P @0,0 100x50\n    TEdit A @0,0 50x21\n"
                                             "  TPanel Q @100,0 100x50\n    TEdit B @0,0 50x21\n", {}}),
    [](const ::testing::TestParamInfo<CasoOutline>& i) { return std::string(i.param.nome); });

// Opens the window, turns the pages of cliques and outlines it; false when a page of that
// caption does not answer.
// A window reached from a top window: the top window and the steps that open it.
struct Caminho {
    std::string modulo, janela;
    std::string passos;  // script lines
};

// The outlines of a run's output, each from its "== " header on.
std::vector<std::string> Outlines(const std::string& saida) {
    std::vector<std::string> outlines;
    std::istringstream in(saida);
    std::string linha;
    while (std::getline(in, linha)) {
        if (linha.rfind("== ", 0) == 0) outlines.emplace_back();
        if (!outlines.empty()) outlines.back() += linha + "\n";
    }
    return outlines;
}

// Opens the window once and, for each list of pages, turns them from the window as it opened
// and outlines it: the outlines in the order of the lists. Empty when the run failed (a page
// that does not answer stops the script).
std::vector<std::string> Abre(const Caminho& caminho, const std::vector<std::vector<std::string>>& visitas,
                              const std::string& dados, const std::filesystem::path& raiz, std::string& erro) {
    const auto roteiro = raiz / "paginas.script";
    {
        std::ofstream s(roteiro);
        s << caminho.passos;
        for (const auto& cliques : visitas) {
            for (const auto& c : cliques) s << "click \"" << c << "\"\n";
            s << "outline\nlint\n";
        }
    }
    const auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                          {"run", dados, caminho.modulo, "--window", caminho.janela, "--script",
                                           roteiro.string(), "--geometry"},
                                          raiz, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    erro = r.err;
    std::vector<std::string> outlines = Outlines(r.out);
    // The faults the lint found are in the outlines ("lint: ..."); they alone are no failure.
    if (r.err.find(" layout fault(s)\n") != std::string::npos && r.exitCode == 1) erro.clear();
    if (!erro.empty() || outlines.size() != visitas.size()) return {};
    return outlines;
}

// Every page of every page control the window shows, the faults of each named after the
// pages turned to reach it. The pages of one depth are turned in one run of the host; a run
// that fails is told page by page. aberta: the window's outline as it opened, when a run
// already made it (it spares one run of the host); vistas: the pages opened.
std::vector<std::string> FaltasPorPagina(const Caminho& caminho, const std::string& aberta, const std::string& dados,
                                         const std::filesystem::path& raiz, std::set<std::string>& vistas) {
    const std::string& janela = caminho.janela;
    std::vector<std::string> faltas;
    std::string erro;
    // Each visit: the pages named as a person turned them, and the clicks that show it (the
    // pages open where it was found, outer ones first, then its own).
    struct Visita {
        std::vector<std::string> caminho, cliques;
    };
    std::vector<Visita> visitas(1);
    auto cliques = [](const std::vector<Visita>& v) {
        std::vector<std::vector<std::string>> c;
        for (const auto& visita : v) c.push_back(visita.cliques);
        return c;
    };
    std::vector<std::string> outlines = Outlines(aberta);
    if (outlines.size() != 1) outlines = Abre(caminho, cliques(visitas), dados, raiz, erro);
    if (outlines.empty()) return {janela + " did not open: " + erro};
    while (!visitas.empty()) {
        std::vector<Visita> proximas;
        for (size_t v = 0; v < visitas.size(); ++v) {
            std::string onde;
            for (const auto& c : visitas[v].caminho) onde += " > " + c;
            for (const auto& f : Faltas(outlines[v])) faltas.push_back(janela + onde + ": " + f);
            for (const auto& f : FaltasDoLint(outlines[v])) faltas.push_back(janela + onde + ": " + f);
            const Paginas paginas = LePaginas(outlines[v]);
            for (const auto& [controle, legendas] : paginas.fechadas)
                for (const auto& legenda : legendas) {
                    Visita mais{visitas[v].caminho, paginas.abertas};
                    mais.caminho.push_back(controle + "/" + legenda);
                    mais.cliques.push_back(mais.caminho.back());
                    if (vistas.insert(mais.caminho.back()).second) proximas.push_back(mais);
                }
        }
        outlines.clear();
        if (!proximas.empty()) {
            outlines = Abre(caminho, cliques(proximas), dados, raiz, erro);
            if (outlines.empty()) {
                faltas.push_back(janela + ": the pages of one depth did not all open: " + erro);
                break;
            }
        }
        visitas = std::move(proximas);
    }
    return faltas;
}

TEST_F(GeometriaHost, EveryWindowOfEveryModuleIsLaidOutForAPerson) {
    int abertas = 0;
    for (const char* modulo : {"buyparams", "cattlebill", "bankdesk"}) {
        const auto tabela = Host({"run", dados_, modulo, "--window", "NoSuchWindow", "--batch"}, raiz_);
        ASSERT_EQ(tabela.exitCode, 2) << modulo << ": " << tabela.err;
        for (const std::string& janela : Janelas(tabela.err)) {
            const auto r = Host({"run", dados_, modulo, "--window", janela, "--batch", "--geometry", "--lint"}, raiz_);
            EXPECT_EQ(FaltasDoLint(r.out), std::vector<std::string>{}) << janela;
            ASSERT_EQ(r.exitCode, 0) << janela << ": " << r.err;
            ASSERT_NE(r.out.find("== "), std::string::npos) << janela << " showed no window";
            EXPECT_EQ(Faltas(r.out), std::vector<std::string>{}) << janela << "\n" << r.out;
            std::set<std::string> vistas;
            EXPECT_EQ(FaltasPorPagina({modulo, janela, ""}, r.out, dados_, raiz_, vistas), std::vector<std::string>{});
            ++abertas;
        }
    }
    // buyparams lists its two top windows; a table that reads as empty is a broken probe.
    EXPECT_GE(abertas, 2);
}

}  // namespace
