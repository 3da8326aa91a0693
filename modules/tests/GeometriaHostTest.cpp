// Every top window of every module's window table, opened by orvex-host on the demo database
// and outlined with its geometry, page by page as a person turning its tabs sees it: no
// visible control of zero size, none outside its parent, no two visible siblings on top of
// each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace {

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

// The page controls of an outline, each with the words of its pages that are not open:
// "  TPageControl PageControl1 @0,0 10x10 pages: Geral [Faturamento] Dados Gerais" gives
// PageControl1 with {"Geral", "Dados", "Gerais"} (a caption may hold spaces: the walk joins
// the words until a page answers). The ampersand of a hot key is no part of what a person reads.
std::vector<std::pair<std::string, std::vector<std::string>>> PaginasFechadas(const std::string& outline) {
    std::vector<std::pair<std::string, std::vector<std::string>>> controles;
    std::istringstream in(outline);
    std::string linha;
    while (std::getline(in, linha)) {
        const size_t marca = linha.find(" pages:");
        std::istringstream cabeca(linha);
        std::string classe, nome;
        cabeca >> classe >> nome;
        if (marca == std::string::npos || classe != "TPageControl") continue;
        std::vector<std::string> palavras;
        bool aberta = false;
        std::istringstream resto(linha.substr(marca + 7));
        std::string p;
        while (resto >> p) {
            if (p.front() == '[') aberta = true;
            if (!aberta) {
                std::string sem;
                for (char c : p)
                    if (c != '&') sem += c;
                palavras.push_back(sem);
            }
            if (p.back() == ']') aberta = false;
        }
        controles.emplace_back(nome, palavras);
    }
    return controles;
}

std::vector<std::pair<std::string, std::vector<std::string>>> PaginasFechadas(const char* outline) {
    return PaginasFechadas(std::string(outline));
}

TEST(GeometriaPaginas, FindsThePagesNotOpenOfEachPageControl) {
    using Controles = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(PaginasFechadas("== W [F: T] 200x100 ==\n"
                              "  TPageControl PageControl1 @0,0 200x100 pages: &Geral [Faturamento] Dados Gerais\n"
                              "    TTabSheet tsFaturamento \"Faturamento\" @4,24 192x72\n"
                              "      TPageControl pcInterno @0,0 192x72 pages: [Um] Dois\n"),
              (Controles{{"PageControl1", {"Geral", "Dados", "Gerais"}}, {"pcInterno", {"Dois"}}}));
    EXPECT_EQ(PaginasFechadas("== W [F: T] 200x100 ==\n  TPanel pages: @0,0 200x100\n"), Controles{});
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

bool Abre(const Caminho& caminho, const std::vector<std::string>& cliques, const std::string& dados,
          const std::filesystem::path& raiz, std::string& outline) {
    const auto roteiro = raiz / "paginas.script";
    {
        std::ofstream s(roteiro);
        s << caminho.passos;
        for (const auto& c : cliques) s << "click \"" << c << "\"\n";
        s << "outline\n";
    }
    const auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                          {"run", dados, caminho.modulo, "--window", caminho.janela, "--script",
                                           roteiro.string(),
                                           "--geometry"},
                                          raiz, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    if (r.err.find("no page ") != std::string::npos) return false;
    EXPECT_EQ(r.err, "") << caminho.janela;
    outline = r.out;
    return true;
}

// Every page of every page control the window shows, each opened in a run of its own:
// the faults of each, named after the pages turned to reach it. vistas: the pages opened.
std::vector<std::string> FaltasPorPagina(const Caminho& caminho, const std::string& dados,
                                         const std::filesystem::path& raiz, std::set<std::string>& vistas) {
    const std::string& janela = caminho.janela;
    std::vector<std::string> faltas;
    // Each page opened: the pages turned to reach it and the outline it showed.
    std::vector<std::pair<std::vector<std::string>, std::string>> pendentes(1);
    if (!Abre(caminho, {}, dados, raiz, pendentes.back().second)) return {janela + " did not open"};
    while (!pendentes.empty()) {
        const auto [cliques, outline] = pendentes.back();
        pendentes.pop_back();
        std::string onde;
        for (const auto& c : cliques) onde += " > " + c;
        for (const auto& f : Faltas(outline)) faltas.push_back(janela + onde + ": " + f);
        for (const auto& [controle, palavras] : PaginasFechadas(outline)) {
            for (size_t i = 0; i < palavras.size();) {
                // Join words until a page of that caption opens.
                std::string legenda;
                bool abriu = false;
                while (i < palavras.size() && !abriu) {
                    legenda += (legenda.empty() ? "" : " ") + palavras[i++];
                    std::vector<std::string> mais = cliques;
                    mais.push_back(controle + "/" + legenda);
                    std::string visto;
                    if (vistas.count(mais.back())) {
                        abriu = true;
                    } else if (Abre(caminho, mais, dados, raiz, visto)) {
                        abriu = true;
                        vistas.insert(mais.back());
                        pendentes.emplace_back(mais, visto);
                    }
                }
                if (!abriu) faltas.push_back(janela + onde + ": a page of " + controle + " did not open");
            }
        }
    }
    return faltas;
}

TEST_F(GeometriaHost, EveryWindowOfEveryModuleIsLaidOutForAPerson) {
    int abertas = 0;
    for (const char* modulo : {"buyparams", "cattlebill", "bankdesk"}) {
        const auto tabela = Host({"run", dados_, modulo, "--window", "NoSuchWindow", "--batch"}, raiz_);
        ASSERT_EQ(tabela.exitCode, 2) << modulo << ": " << tabela.err;
        for (const std::string& janela : Janelas(tabela.err)) {
            const auto r = Host({"run", dados_, modulo, "--window", janela, "--batch", "--geometry"}, raiz_);
            ASSERT_EQ(r.exitCode, 0) << janela << ": " << r.err;
            ASSERT_NE(r.out.find("== "), std::string::npos) << janela << " showed no window";
            EXPECT_EQ(Faltas(r.out), std::vector<std::string>{}) << janela << "\n" << r.out;
            std::set<std::string> vistas;
            EXPECT_EQ(FaltasPorPagina({modulo, janela, ""}, dados_, raiz_, vistas), std::vector<std::string>{});
            ++abertas;
        }
    }
    // buyparams lists its two top windows; a table that reads as empty is a broken probe.
    EXPECT_GE(abertas, 2);
}

}  // namespace
