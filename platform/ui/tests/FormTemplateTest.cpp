// Templates in form descriptions: a subtree declared once, made at each use with its own
// names, properties and parts, and the uses that fail with file and line.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/FormFile.h"

using namespace ui;

namespace form_template_test {

// The tree as text, lines left out: what a use must make is the tree written out by hand.
void Render(const FormValue& v, std::string& out) {
    out += std::to_string(static_cast<int>(v.kind)) + ":" + v.text;
    for (const std::string& l : v.lines) out += "|" + l;
    for (const FormItem& item : v.items) {
        out += "<";
        for (const FormProperty& p : item.properties) {
            out += p.name + "=";
            Render(p.value, out);
            out += ";";
        }
        out += ">";
    }
}

std::string Render(const FormObject& o, int depth = 0) {
    std::string out = std::string(depth * 2, ' ') + (o.inherited ? "inherited " : "object ") + o.name + ": " +
                      o.className + "\n";
    for (const FormProperty& p : o.properties) {
        out += std::string(depth * 2 + 2, ' ') + p.name + " = ";
        Render(p.value, out);
        out += "\n";
    }
    for (const FormObject& c : o.children) out += Render(c, depth + 1);
    return out;
}

FormObject Parse(const char* text) { return ParseForm(FormSource{"test/Modelo.form", text}); }

constexpr const char* kLinha = R"(template Linha
  object pnl{B}: TPanel
    Caption = ""
    object lbl{B}: TLabel
      Caption = "Banco"
      FocusControl = edt{B}
    end
    object edt{B}: TDBEdit
      DataField = "CODIGO"
      Width = 50
    end
    object btn{B}{N}: TSpeedButton
      Caption = "..."
      OnClick = PesquisaClick
    end
    object grd{B}: TDBGrid
      Columns = <
        item
          FieldName = "NOME"
        end>
    end
  end
end
)";

TEST(FormTemplate, EachUseMakesTheTreeWithItsNamesAndDifferences) {
    const std::string text = std::string(kLinha) + R"(object F: TForm
  object Antes: TLabel
  end
  use Linha
    B = Um
    N = 1
  end
  use Linha
    B = Dois
    rename edt{B} = DBEdit7
    lbl{B}.Caption = "Conta"
    edt{B}.Visible = False
    edt{B}.Width = 80
    omit btn{B}{N}
    omit pnl{B}.Caption
    add pnl{B}
      object lblExtra: TLabel
        Caption = "a mais"
      end
    end
    object lblDepois: TLabel
    end
  end
end
)";
    const FormObject expected = Parse(R"(object F: TForm
  object Antes: TLabel
  end
  object pnlUm: TPanel
    Caption = ""
    object lblUm: TLabel
      Caption = "Banco"
      FocusControl = edtUm
    end
    object edtUm: TDBEdit
      DataField = "CODIGO"
      Width = 50
    end
    object btnUm1: TSpeedButton
      Caption = "..."
      OnClick = PesquisaClick
    end
    object grdUm: TDBGrid
      Columns = <
        item
          FieldName = "NOME"
        end>
    end
  end
  object pnlDois: TPanel
    object lblDois: TLabel
      Caption = "Conta"
      FocusControl = DBEdit7
    end
    object DBEdit7: TDBEdit
      DataField = "CODIGO"
      Width = 80
      Visible = False
    end
    object grdDois: TDBGrid
      Columns = <
        item
          FieldName = "NOME"
        end>
    end
    object lblExtra: TLabel
      Caption = "a mais"
    end
    object lblDepois: TLabel
    end
  end
end
)");
    const FormObject made = Parse(text.c_str());
    EXPECT_EQ(Render(made), Render(expected));
    // A made component's lines are the template's, so a load error points at what it sets.
    ASSERT_EQ(made.children.size(), 3u);
    EXPECT_EQ(made.children[1].children[1].properties[1].line, 10);
}

TEST(FormTemplate, ATemplateMayUseAnEarlierOneAndPassItsPlaceholders) {
    const std::string text = std::string(kLinha) + R"(template Pagina
  object ts{B}: TTabSheet
    Caption = "Crédito"
    use Linha
      B = Conta{B}
      N = 2
      omit grd{B}
    end
  end
end
object F: TForm
  use Pagina
    B = Safra
    lblConta{B}.Caption = "Agência"
  end
end
)";
    const FormObject expected = Parse(R"(object F: TForm
  object tsSafra: TTabSheet
    Caption = "Crédito"
    object pnlContaSafra: TPanel
      Caption = ""
      object lblContaSafra: TLabel
        Caption = "Agência"
        FocusControl = edtContaSafra
      end
      object edtContaSafra: TDBEdit
        DataField = "CODIGO"
        Width = 50
      end
      object btnContaSafra2: TSpeedButton
        Caption = "..."
        OnClick = PesquisaClick
      end
    end
  end
end
)");
    EXPECT_EQ(Render(Parse(text.c_str())), Render(expected));
}

struct Falha {
    const char* nome;
    const char* uso;  // follows kLinha, whose 23 lines come first
    int linha;
    const char* mensagem;
};

class TemplateFailure : public ::testing::TestWithParam<Falha> {};

TEST_P(TemplateFailure, NamesFileLineAndWhat) {
    const Falha& f = GetParam();
    const std::string text = std::string(kLinha) + f.uso;
    try {
        Parse(text.c_str());
        FAIL() << "parsed";
    } catch (const FormError& e) {
        EXPECT_EQ(e.File(), "test/Modelo.form");
        EXPECT_EQ(e.Line(), f.linha) << e.what();
        EXPECT_NE(std::string(e.what()).find(f.mensagem), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Uses, TemplateFailure,
    ::testing::Values(
        Falha{"UnknownTemplate", "object F: TForm\n  use Coluna\n  end\nend\n", 25, "unknown template Coluna"},
        Falha{"UnknownComponent", "object F: TForm\n  use Linha\n    B = Um\n    N = 1\n    lblNada.Caption = \"x\"\n  end\nend\n",
              28, "template Linha has no component lblNada"},
        Falha{"OmitOfAPropertyItLacks", "object F: TForm\n  use Linha\n    B = Um\n    N = 1\n    omit lbl{B}.Hint\n  end\nend\n",
              28, "lbl{B} has no property Hint"},
        Falha{"RenameOfNoComponent", "object F: TForm\n  use Linha\n    B = Um\n    N = 1\n    rename edt = E\n  end\nend\n",
              28, "has no component edt"},
        Falha{"UnknownParameter", "object F: TForm\n  use Linha\n    B = Um\n    N = 1\n\n    X = 2\n  end\nend\n", 29,
              "template Linha has no parameter X"},
        Falha{"PlaceholderWithoutValue", "object F: TForm\n  use Linha\n    B = Um\n  end\nend\n", 25, "no value for {N}"},
        Falha{"OmittedRoot", "object F: TForm\n  use Linha\n    B = Um\n    N = 1\n    omit pnl{B}\n  end\nend\n", 28,
              "root of template Linha cannot be left out"},
        Falha{"DuplicateNameAfterExpansion",
              "object F: TForm\n  use Linha\n    B = Um\n    N = 1\n  end\n  use Linha\n    B = Um\n    N = 2\n  end\nend\n", 29,
              "duplicate name pnlUm"},
        Falha{"NameOfAUseMeetsAPlainOne",
              "object F: TForm\n  object edtUm: TEdit\n  end\n  use Linha\n    B = Um\n    N = 1\n  end\nend\n", 27,
              "duplicate name edtUm"},
        Falha{"PlaceholderOutsideATemplate", "object F: TForm\n  object lbl{B}: TLabel\n  end\nend\n", 25,
              "placeholder outside a template"},
        Falha{"ComponentTwiceInATemplate",
              "template Par\n  object a{B}: TPanel\n    object a{B}: TLabel\n    end\n  end\nend\nobject F: TForm\nend\n", 26,
              "component a{B} twice in template Par"},
        Falha{"UseWithoutEnd", "object F: TForm\n  use Linha\n    B = Um\n", 27, "missing end of use Linha"}),
    [](const ::testing::TestParamInfo<Falha>& i) { return std::string(i.param.nome); });

}  // namespace form_template_test
