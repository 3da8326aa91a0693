// Every top window of every module's window table, opened by orvex-host on the demo database
// and outlined with its geometry: no visible control of zero size, none outside its parent,
// no two visible siblings on top of each other.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "modules/tests/DadosHost.h"

namespace {

struct Caixa {
    std::string nome;
    int profundidade = 0;
    int esquerda = 0, topo = 0, largura = 0, altura = 0;
};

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
        if (c.esquerda < 0 || c.topo < 0 || c.esquerda + c.largura > pai.largura || c.topo + c.altura > pai.altura)
            faltas.push_back(c.nome + ": outside " + pai.nome);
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
        CasoOutline{"SiblingsOnTopOfEachOther", "== W [F: T] 200x100 ==\n  TEdit A @8,8 100x21\n  TEdit B @50,20 100x21\n",
                    {"A overlaps B"}},
        CasoOutline{"CousinsMayShareAPlace", "== W [F: T] 200x100 ==\n  TPanel P @0,0 100x50\n    TEdit A @0,0 50x21\n"
                                             "  TPanel Q @100,0 100x50\n    TEdit B @0,0 50x21\n", {}}),
    [](const ::testing::TestParamInfo<CasoOutline>& i) { return std::string(i.param.nome); });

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
            ++abertas;
        }
    }
    // buyparams lists its two top windows; a table that reads as empty is a broken probe.
    EXPECT_GE(abertas, 2);
}

}  // namespace
