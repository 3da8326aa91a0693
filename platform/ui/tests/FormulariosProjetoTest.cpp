// Every description of the project, read from the source tree: each names only classes the
// registry makes and only properties those classes have, so no window fails at its first
// opening for a slip in its file. Handlers are bound by the window tests that open them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/ClassTable.h"
#include "platform/ui/FormFile.h"

namespace {

namespace fs = std::filesystem;

bool TemPropriedade(const ui::ClassDef* k, const std::string& nome) {
    for (; k; k = k->base)
        for (const ui::PropertyDef& p : k->properties)
            if (ui::detail::SameName(p.name, nome)) return true;
    return false;
}

const ui::FormProperty* Propriedade(const ui::FormObject& o, const std::string& nome) {
    for (const ui::FormProperty& p : o.properties)
        if (ui::detail::SameName(p.name, nome)) return &p;
    return nullptr;
}

// A speed button a clerk sees without caption or picture is an empty square that says nothing.
bool BotaoMudo(const ui::FormObject& o) {
    if (o.inherited || !ui::detail::SameName(o.className, "TSpeedButton")) return false;
    const ui::FormProperty* visivel = Propriedade(o, "Visible");
    if (visivel && ui::detail::SameName(visivel->value.text, "False")) return false;
    const ui::FormProperty* caption = Propriedade(o, "Caption");
    return !Propriedade(o, "Glyph") && (!caption || caption->value.text.empty());
}

void Confere(const std::string& arquivo, const ui::FormObject& o, const ui::ClassDef* classe,
             std::vector<std::string>& faltas) {
    if (BotaoMudo(o))
        faltas.push_back(arquivo + ":" + std::to_string(o.line) + ": " + o.name + " has neither caption nor glyph");
    for (const ui::FormProperty& p : o.properties)
        if (!TemPropriedade(classe, p.name))
            faltas.push_back(arquivo + ":" + std::to_string(p.line) + ": " + o.className + " has no " + p.name);
    for (const ui::FormObject& filho : o.children) {
        const ui::ClassDef* k = ui::FindClass(filho.className);
        if (!k || (!filho.inherited && !k->create)) {
            faltas.push_back(arquivo + ":" + std::to_string(filho.line) + ": unknown class " + filho.className);
            continue;
        }
        Confere(arquivo, filho, k, faltas);
    }
}

// The faults of one description's text; a text that does not parse is one fault.
std::vector<std::string> Faltas(const std::string& arquivo, const std::string& texto) {
    std::vector<std::string> faltas;
    try {
        const ui::FormObject raiz = ui::ParseForm({arquivo, texto});
        Confere(arquivo, raiz, ui::FindClass("TForm"), faltas);
    } catch (const ui::FormError& e) {
        faltas.push_back(e.what());
    }
    return faltas;
}

TEST(FormulariosProjeto, TheCheckFindsUnknownClassesAndProperties) {
    EXPECT_EQ(Faltas("a.form", "object F: TF_X\n  Caption = \"x\"\n  object B: TSpeedButton\n    Flat = True\n    Caption = \"b\"\n"
                               "  end\nend\n"),
              std::vector<std::string>{});
    EXPECT_EQ(Faltas("a.form", "object F: TF_X\n  object B: TSpeedBotton\n  end\nend\n"),
              std::vector<std::string>{"a.form:2: unknown class TSpeedBotton"});
    EXPECT_EQ(Faltas("a.form", "object F: TF_X\n  object B: TSpeedButton\n    ButtonWidth = 5\n    Glyph = glAdd\n  end\nend\n"),
              std::vector<std::string>{"a.form:3: TSpeedButton has no ButtonWidth"});
    EXPECT_EQ(Faltas("a.form", "object F: TF_X\n  Flat = True\nend\n"),
              std::vector<std::string>{"a.form:2: TF_X has no Flat"});
}

TEST(FormulariosProjeto, TheCheckFindsSpeedButtonsThatShowNothing) {
    struct Caso {
        const char* botao;
        std::vector<std::string> faltas;
    };
    const Caso casos[] = {
        {"    OnClick = BClick\n", {"a.form:2: B has neither caption nor glyph"}},
        {"    Caption = \"\"\n", {"a.form:2: B has neither caption nor glyph"}},
        {"    Glyph = glSearch\n", {}},
        {"    Caption = \"...\"\n", {}},
        {"    Visible = False\n", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Faltas("a.form", std::string("object F: TF_X\n  object B: TSpeedButton\n") + c.botao + "  end\nend\n"),
                  c.faltas)
            << c.botao;
    EXPECT_EQ(Faltas("a.form", "inherited F: TF_X\n  inherited B: TSpeedButton\n    OnClick = BClick\n  end\nend\n"),
              std::vector<std::string>{})
        << "an inherited button shows what its base file gave it";
}

TEST(FormulariosProjeto, EveryDescriptionNamesOnlyKnownClassesAndProperties) {
    const char* fonte = std::getenv("ORVEX_SOURCE_DIR");
    ASSERT_NE(fonte, nullptr);
    std::vector<std::string> faltas;
    int lidos = 0;
    for (auto it = fs::recursive_directory_iterator(fonte); it != fs::recursive_directory_iterator(); ++it) {
        const std::string nome = it->path().filename().string();
        if (it->is_directory() && (nome.rfind("build", 0) == 0 || nome.front() == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().extension() != ".form") continue;
        std::ifstream in(it->path());
        std::stringstream texto;
        texto << in.rdbuf();
        for (auto& f : Faltas(fs::relative(it->path(), fonte).string(), texto.str())) faltas.push_back(f);
        ++lidos;
    }
    EXPECT_EQ(faltas, std::vector<std::string>{});
    EXPECT_GT(lidos, 0) << "a walk that finds no description is lost";
}

}  // namespace
