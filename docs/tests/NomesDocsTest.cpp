// Every command, option, window, entry, script and file the guides give must exist: the
// commands and options in the host's usage, the windows and entries in the tables the modules
// and the host list, the scripts and paths in the tree, the links in the guides they point at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/testing/RunHost.h"
#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFonte = fs::path(ORVEX_SOURCE_DIR);
// The modules and the host's own windows, as `run DATA_DIR MODULE` names them.
const std::vector<std::string> kModulos{"cattlebill", "bankdesk", "buyparams", "host"};

// What the system has, as its own programs and tree tell it.
struct Sistema {
    std::map<std::string, std::set<std::string>> opcoes;  // command -> its options
    std::set<std::string> todasOpcoes;
    std::map<std::string, std::set<std::string>> janelas;   // module -> windows it opens by name
    std::map<std::string, std::set<std::string>> entradas;  // module -> its entries
    std::set<std::string> classes;                          // TF_ classes declared in the tree
    std::set<std::string> scripts;                          // file names of the tree's scripts
};

bool Placeholder(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isupper(c) || std::isdigit(c) || c == '_' || c == '.' || c == '-';
    });
}

// A token without the brackets, parentheses and pipes of a usage line around it.
std::string Limpo(std::string t) {
    while (!t.empty() && std::string("[(|\\\"").find(t.front()) != std::string::npos) t.erase(0, 1);
    while (!t.empty() && std::string("])|.,;:\\\"").find(t.back()) != std::string::npos) t.pop_back();
    return t;
}

// Words of a command line; double quotes keep blanks.
std::vector<std::string> Palavras(const std::string& linha) {
    std::vector<std::string> r;
    std::string atual;
    bool aspas = false, tem = false;
    for (char c : linha) {
        if (c == '"') {
            aspas = !aspas;
            tem = true;
        } else if (!aspas && std::isspace(static_cast<unsigned char>(c))) {
            if (tem) r.push_back(atual);
            atual.clear();
            tem = false;
        } else {
            atual += c;
            tem = true;
        }
    }
    if (tem) r.push_back(atual);
    return r;
}

// Each line of a guide but the fences, told whether it lies inside a fenced block.
void PorLinha(const std::string& md, const std::function<void(const std::string&, bool)>& f) {
    std::istringstream in(md);
    bool cerca = false;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("```", 0) == 0)
            cerca = !cerca;
        else
            f(l, cerca);
    }
}

// The code of a guide: inline spans, indented and fenced block lines.
std::vector<std::string> Codigo(const std::string& md) {
    std::vector<std::string> r;
    PorLinha(md, [&](const std::string& l, bool cerca) {
        if (cerca || l.rfind("    ", 0) == 0) {
            r.push_back(l);
            return;
        }
        for (size_t i = l.find('`'); i != std::string::npos;) {
            const size_t fim = l.find('`', i + 1);
            if (fim == std::string::npos) break;
            r.push_back(l.substr(i + 1, fim - i - 1));
            i = l.find('`', fim + 1);
        }
    });
    return r;
}

// GitHub's anchors of a guide's headings.
std::set<std::string> Ancoras(const std::string& md) {
    std::set<std::string> r;
    PorLinha(md, [&](const std::string& l, bool cerca) {
        if (cerca || l.empty() || l[0] != '#') return;
        std::string a;
        for (unsigned char c : l.substr(l.find_first_not_of('#'))) {
            if (c >= 0x80 || std::isalnum(c) || c == '-' || c == '_')
                a += static_cast<char>(std::tolower(c));
            else if (c == ' ')
                a += '-';
        }
        while (!a.empty() && a.front() == '-') a.erase(0, 1);
        r.insert(a);
    });
    return r;
}

// The faults of one guide (at PASTA, for its links): each name it gives that does not exist.
std::vector<std::string> Faltas(const std::string& md, const fs::path& pasta, const Sistema& s) {
    std::vector<std::string> f;
    auto opcao = [&](const std::string& comando, const std::string& t) {
        const std::string o = t.substr(0, t.find('='));
        const auto uso = s.opcoes.find(comando);
        const bool existe = uso == s.opcoes.end() ? s.todasOpcoes.count(o) : uso->second.count(o);
        if (!existe) f.push_back("option " + o + (comando.empty() ? "" : " of " + comando));
    };
    auto entrada = [&](const std::string& modulo, const std::string& e) {
        if (Placeholder(e) || !s.entradas.count(modulo)) return;
        if (!s.entradas.at(modulo).count(e)) f.push_back("entry " + e + " of " + modulo);
    };
    for (const std::string& trecho : Codigo(md)) {
        const auto palavras = Palavras(trecho);
        // a line of `orvex-host COMMAND ...`
        for (size_t i = 0; i < palavras.size(); ++i) {
            // "orvex-host:" starts a message of the host, not a command line
            std::string w = palavras[i];
            while (!w.empty() && std::string("[(|").find(w.front()) != std::string::npos) w.erase(0, 1);
            if (w != "orvex-host" || i + 1 >= palavras.size()) continue;
            std::vector<std::string> args;
            for (size_t j = i + 1; j < palavras.size() && palavras[j] != "|" && palavras[j] != "#"; ++j)
                args.push_back(Limpo(palavras[j]));
            const std::string comando = args[0];
            if (comando == "--help" || comando == "-h" || Placeholder(comando)) break;
            if (!s.opcoes.count(comando)) {
                f.push_back("command " + comando);
                break;
            }
            for (const auto& a : args)
                if (a.rfind("--", 0) == 0) opcao(comando, a);
            if (comando == "imprime" && args.size() > 2 && args[2].rfind("--", 0) != 0) entrada("bankdesk", args[2]);
            if (comando != "run" || args.size() < 3) break;
            const std::string modulo = args[2];
            if (Placeholder(modulo) || modulo.rfind("--", 0) == 0) break;
            if (std::find(kModulos.begin(), kModulos.end(), modulo) == kModulos.end()) {
                f.push_back("module " + modulo);
                break;
            }
            if (args.size() > 3 && args[3].rfind("--", 0) != 0) entrada(modulo, args[3]);
            for (size_t j = 3; j + 1 < args.size(); ++j)
                if (args[j] == "--window" && !Placeholder(args[j + 1]) && !s.janelas.at(modulo).count(args[j + 1]))
                    f.push_back("window " + args[j + 1] + " of " + modulo);
            break;
        }
        // an option alone, as `--window-arg ORDER`
        if (!palavras.empty() && palavras[0].rfind("--", 0) == 0)
            for (const auto& p : palavras)
                if (Limpo(p).rfind("--", 0) == 0) opcao("", Limpo(p));
        // windows, entries, scripts and paths anywhere in the code
        static const std::regex janela("TF_[A-Za-z0-9_]+");
        for (std::sregex_iterator it(trecho.begin(), trecho.end(), janela), fim; it != fim; ++it) {
            const std::string n = it->str();
            bool aberta = false;
            for (const auto& [m, js] : s.janelas) aberta = aberta || js.count(n);
            if (!aberta && !s.classes.count(n)) f.push_back("window " + n);
        }
        static const std::regex ent("\\b(Ex_F_[A-Za-z0-9_]+|ex_[a-z0-9_]+)");
        for (std::sregex_iterator it(trecho.begin(), trecho.end(), ent), fim; it != fim; ++it) {
            const std::string n = it->str();
            bool achou = false;
            for (const auto& [m, es] : s.entradas)
                for (const auto& e : es) achou = achou || e == n || (n.back() == '_' && e.rfind(n, 0) == 0);
            if (!achou) f.push_back("entry " + n);
        }
        static const std::regex script("(^|[^/A-Za-z0-9_])([A-Za-z0-9_]+\\.script)\\b");
        for (std::sregex_iterator it(trecho.begin(), trecho.end(), script), fim; it != fim; ++it)
            if (!s.scripts.count((*it)[2].str())) f.push_back("script " + (*it)[2].str());
        static const std::regex caminho(
            "(^|[\\s(=])(\\./)?((host|purchase|tools|modules|server|finance|bankfiles|slaughter|invoices|"
            "integrations|platform|cmake|bench|fuzz|docs|framework|fakes|fiscal)/[^\\s)`,;:\"]*)");
        for (std::sregex_iterator it(trecho.begin(), trecho.end(), caminho), fim; it != fim; ++it) {
            std::string c = (*it)[3].str();
            while (!c.empty() && c.back() == '.') c.pop_back();
            if (c.find('<') != std::string::npos) continue;
            if (c.find('*') != std::string::npos) c = c.substr(0, c.rfind('/', c.find('*')));
            if (!fs::exists(kFonte / c)) f.push_back("path " + c);
        }
    }
    // links to guides and pictures, with their anchors
    static const std::regex link("\\]\\(([^)\\s]+)\\)");
    for (std::sregex_iterator it(md.begin(), md.end(), link), fim; it != fim; ++it) {
        const std::string alvo = (*it)[1].str();
        if (alvo.rfind("http", 0) == 0) continue;
        const auto cerquilha = alvo.find('#');
        const fs::path arquivo = cerquilha == 0 ? fs::path() : pasta / alvo.substr(0, cerquilha);
        if (!arquivo.empty() && !fs::is_regular_file(arquivo)) {
            f.push_back("link " + alvo);
            continue;
        }
        if (cerquilha == std::string::npos) continue;
        const std::string texto = arquivo.empty() ? md : ::host::testing::ReadFile(arquivo);
        if (!Ancoras(texto).count(alvo.substr(cerquilha + 1))) f.push_back("link " + alvo);
    }
    return f;
}

// "(its windows: A, B)" of the host's refusal, as a set.
std::set<std::string> Lista(const std::string& erro, const std::string& marca) {
    std::set<std::string> r;
    const auto inicio = erro.find(marca);
    if (inicio == std::string::npos) return r;
    std::istringstream in(erro.substr(inicio + marca.size(), erro.find(')', inicio) - inicio - marca.size()));
    for (std::string n; std::getline(in, n, ',');) r.insert(Limpo(n.substr(n.find_first_not_of(' '))));
    return r;
}

class NomesDocs : public DadosHost<NomesDocs> {
public:
    static constexpr const char* kRascunho = "orvex_nomes_docs_";

protected:
    Sistema Colhe() {
        Sistema s;
        auto ajuda = Host({"--help"}, raiz_);
        EXPECT_EQ(ajuda.exitCode, 0) << ajuda.err;
        std::istringstream in(ajuda.out);
        for (std::string l; std::getline(in, l);) {
            const auto p = Palavras(l);
            if (p.size() < 2 || p[0] != "orvex-host") continue;
            auto& o = s.opcoes[p[1]];
            for (const auto& w : p)
                if (Limpo(w).rfind("--", 0) == 0) o.insert(Limpo(w)), s.todasOpcoes.insert(Limpo(w));
        }
        s.todasOpcoes.insert("--help");
        for (const std::string& m : kModulos) {
            auto j = Host({"run", dados_, m, "--window", "NoSuchWindow"}, raiz_);
            EXPECT_EQ(j.exitCode, 2) << m << j.err;
            s.janelas[m] = Lista(j.err, "its windows: ");
            EXPECT_FALSE(s.janelas[m].empty()) << m << ": " << j.err;
            if (m == "host") continue;
            auto e = Host({"run", dados_, m, "NoSuchEntry"}, raiz_);
            EXPECT_EQ(e.exitCode, 2) << m << e.err;
            s.entradas[m] = Lista(e.err, "its entries: ");
            EXPECT_FALSE(s.entradas[m].empty()) << m << ": " << e.err;
        }
        static const std::regex classe("class (TF_[A-Za-z0-9_]+)\\b");
        for (auto it = fs::recursive_directory_iterator(kFonte); it != fs::recursive_directory_iterator(); ++it) {
            const std::string nome = it->path().filename().string();
            if (it->is_directory() && (nome.rfind("build", 0) == 0 || nome[0] == '.')) {
                it.disable_recursion_pending();
                continue;
            }
            if (it->path().extension() == ".script") s.scripts.insert(nome);
            if (it->path().extension() != ".h") continue;
            const std::string texto = ::host::testing::ReadFile(it->path());
            for (std::sregex_iterator c(texto.begin(), texto.end(), classe), fim; c != fim; ++c) s.classes.insert((*c)[1]);
        }
        return s;
    }
};

std::vector<fs::path> Guias() {
    std::vector<fs::path> r{kFonte / "README.md"};
    for (const auto& e : fs::directory_iterator(kFonte / "docs"))
        if (e.path().extension() == ".md") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

TEST_F(NomesDocs, EveryNameTheGuidesGiveExists) {
    const Sistema s = Colhe();
    const auto guias = Guias();
    ASSERT_GT(guias.size(), 1u);
    for (const auto& g : guias) {
        SCOPED_TRACE(g.string());
        const std::string md = ::host::testing::ReadFile(g);
        ASSERT_FALSE(md.empty());
        EXPECT_EQ(Faltas(md, g.parent_path(), s), std::vector<std::string>{});
    }
}

// The checks themselves, on hand-written lines: each wrong name is told, the right ones pass.
TEST_F(NomesDocs, WrongNamesAreTold) {
    const Sistema s = Colhe();
    struct Caso {
        const char* md;
        std::vector<std::string> faltas;
    };
    const Caso casos[] = {
        {"    orvex-host sql data \"SELECT 1 FROM DUAL\"\n", {}},
        {"`orvex-host sumario data`\n", {"command sumario"}},
        {"    orvex-host remessa data brasil 1 --processa\n", {"option --processa of remessa"}},
        {"    orvex-host retorno data brasil f.RET --processa\n", {}},
        {"`--janela NOME`\n", {"option --janela"}},
        {"    orvex-host run data cattlebill --window TF_Inexistente\n",
         {"window TF_Inexistente of cattlebill", "window TF_Inexistente"}},
        {"    orvex-host run data buyparams --window TF_Titulo_Pagar\n", {"window TF_Titulo_Pagar of buyparams"}},
        {"    orvex-host run data host --window TF_RecebimentoGado\n", {}},
        {"    orvex-host run data cattlebill Ex_F_Nada --modal\n", {"entry Ex_F_Nada of cattlebill", "entry Ex_F_Nada"}},
        {"    orvex-host run data contabil Ex_F_Faturamento\n", {"module contabil"}},
        {"    orvex-host imprime data ex_imprime_nada --notas 1\n", {"entry ex_imprime_nada of bankdesk", "entry ex_imprime_nada"}},
        {"the entries `ex_processar_retorno_<BANK>`\n", {}},
        {"`purchase/orders/tests/scripts/Nenhum.script`\n", {"path purchase/orders/tests/scripts/Nenhum.script"}},
        {"`Nenhum.script`\n", {"script Nenhum.script"}},
        {"`FechaOrdem1001.script` and `modules/tests/scripts/FechaOrdem1001.script`\n", {}},
        {"`server/Routines*.cpp`, `tools/nada.sh`\n", {"path tools/nada.sh"}},
        {"see [the road](road.md#1-the-order) and [none](nada.md)\n", {"link nada.md"}},
        {"see [the road](road.md#no-such-step)\n", {"link road.md#no-such-step"}},
        {"# A heading\n\nsee [above](#a-heading) and [nowhere](#elsewhere)\n", {"link #elsewhere"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.md);
        EXPECT_EQ(Faltas(c.md, kFonte / "docs", s), c.faltas);
    }
}

}  // namespace
