// Form descriptions: parsing, making components by class, properties, handlers, a derived
// description over its base, and loads that fail with file, line and name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/CheckDocumentos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridView.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/tests/Cadastro.form.h"
#include "platform/ui/tests/CadastroDerivado.form.h"

using namespace ui;

namespace {


class TF_Base : public Form {
public:
    TF_Base(Component* owner, const FormSource& source) : Form(owner) {
        LoadForm(*this, source, &Handlers);
        Member(*this, B_Ok, "B_Ok");
        Member(*this, B_Novo, "B_Novo");
        Member(*this, Q_Lista, "Q_Lista");
        Member(*this, DS_Lista, "DS_Lista");
    }
    ORVEX_CLASS("TF_Base", Form)
    Button* B_Ok = nullptr;
    SpeedButton* B_Novo = nullptr;
    db::Query* Q_Lista = nullptr;
    db::DataSource* DS_Lista = nullptr;
    int clicks = 0;
    int shows = 0;
    void B_OkClick(Component*) { ++clicks; }
    void FormShow(Component*) { ++shows; }
    void Q_ListaAfterOpen(db::DataSet&) {}
    std::string soltou;
    void GradeMouseUp(Component*, MouseButton b, ShiftState s, int x, int y) {
        soltou = std::to_string(static_cast<int>(b)) + "/" + std::to_string(s) + "/" + std::to_string(x) + "," +
                 std::to_string(y);
    }
    virtual void NaoEhEvento(int) {}
    static const HandlerTable Handlers;
};
const HandlerTable TF_Base::Handlers{nullptr,
                                     {On("B_OkClick", &TF_Base::B_OkClick), On("FormShow", &TF_Base::FormShow),
                                      On("Q_ListaAfterOpen", &TF_Base::Q_ListaAfterOpen),
                                      On("GradeMouseUp", &TF_Base::GradeMouseUp),
                                      On("NaoEhEvento", &TF_Base::NaoEhEvento)}};

class TF_Derivada : public TF_Base {
public:
    TF_Derivada(Component* owner) : TF_Base(owner, forms::Cadastro) {
        LoadForm(*this, forms::CadastroDerivado, &Handlers);
        Member(*this, E_Nome, "E_Nome");
    }
    ORVEX_CLASS("TF_Derivada", TF_Base)
    DBEdit* E_Nome = nullptr;
};

struct Loader : ::testing::Test {
    Application app;
};

TEST_F(Loader, MakesTheTreeSetsPropertiesAndBindsHandlers) {
    auto* f = ui::Create<TF_Base>(&app, forms::Cadastro);
    Owned<TF_Base> hold(f);
    EXPECT_EQ(f->Name(), "F_Base");
    EXPECT_EQ(f->Caption(), "Cadastro \"base\"");
    EXPECT_EQ(f->GetPosition(), Position::poScreenCenter);
    EXPECT_TRUE(f->KeyPreview());
    auto* painel = f->Find<Panel>("Painel");
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->Parent(), f);
    EXPECT_EQ(painel->GetAlign(), Align::alTop);
    EXPECT_EQ(f->B_Ok->Parent(), painel);
    EXPECT_TRUE(f->B_Ok->Default());
    EXPECT_EQ(f->B_Ok->GetModalResult(), mrOk);
    EXPECT_TRUE(f->B_Novo->GetFont().Bold);
    EXPECT_TRUE(f->B_Novo->GetFont().Italic);
    EXPECT_FALSE(f->B_Novo->GetFont().Underline);
    ASSERT_EQ(f->Q_Lista->SQL().Count(), 2);
    EXPECT_EQ(f->Q_Lista->SQL()[1], "FROM PESSOA");
    EXPECT_EQ(f->Q_Lista->DatabaseName(), "Data_Base");
    ASSERT_NE(f->Q_Lista->UpdateObject(), nullptr);
    EXPECT_EQ(f->Q_Lista->UpdateObject()->DeleteSQL()[0], "DELETE FROM PESSOA WHERE ID = :OLD_ID");
    EXPECT_TRUE(static_cast<bool>(f->Q_Lista->AfterOpen));
    EXPECT_EQ(f->DS_Lista->GetDataSet(), f->Q_Lista);
    auto* grade = f->Find<DBGrid>("Grade");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->DataSource(), f->DS_Lista);
    ASSERT_EQ(grade->ColumnCount(), 1);
    EXPECT_EQ(grade->Columns(0)->Title().Caption, "Nome");
    EXPECT_EQ(grade->Columns(0)->Width(), 120);
    auto* menu = f->Find<PopupMenu>("Menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items().Count(), 1);
    EXPECT_EQ(menu->Items().Items(0)->Name(), "Novo1");

    f->Show();
    Dispatch::Click(*f->B_Ok);
    menu->Items().Items(0)->Click();
    EXPECT_EQ(f->clicks, 2);
    grade->MouseUp(MouseButton::mbRight, ssShift, 30, 7);
    EXPECT_EQ(f->soltou, "1/" + std::to_string(ssShift) + "/30,7");
    // A picture written as text lines keeps its lines, each ending its line.
    auto* marca = f->Find<Image>("Marca");
    ASSERT_NE(marca, nullptr);
    const std::string bytes(marca->Picture().begin(), marca->Picture().end());
    EXPECT_EQ(bytes, "/* XPM */\nstatic char *marca[] = {\n\"2 1 1 1\",\n\"x c #FF0000\",\n\"xx\"};\n");
}

TEST_F(Loader, PropertiesReadBackThroughTheSameTable) {
    Owned<TF_Base> f(ui::Create<TF_Base>(&app, forms::Cadastro));
    EXPECT_EQ(GetProperty(*f->B_Ok, "Caption"), "&OK");
    EXPECT_EQ(GetProperty(*f->B_Ok, "default"), "True");
    EXPECT_EQ(GetProperty(*f->B_Ok, "TabOrder"), "0") << "the only windowed child of its panel";
    EXPECT_EQ(GetProperty(*f->FindComponent("Painel"), "Align"), "alTop");
    EXPECT_EQ(GetProperty(*f->FindComponent("Grade"), "DataSource"), "DS_Lista");
    EXPECT_EQ(GetProperty(*f->FindComponent("Q_Lista"), "SQL"), "SELECT NOME\nFROM PESSOA");
    EXPECT_EQ(GetProperty(*f->B_Ok, "NoSuchProperty"), std::nullopt);
    EXPECT_EQ(GetProperty(*f->B_Ok, "OnClick"), std::nullopt) << "events are not read as text";
}

class TF_Botoes : public Form {
public:
    TF_Botoes(Component* owner, const FormSource& source) : Form(owner) { LoadForm(*this, source, nullptr); }
    ORVEX_CLASS("TF_Botoes", Form)
};

// A lookup button has no caption; the picture named in its description is what a clerk sees,
// so the outline names it where a caption would stand.
TEST_F(Loader, SpeedButtonPictureIsNamedInTheDescriptionAndShownByTheOutline) {
    const FormSource fonte{"test/Botoes.form",
                           "object F_Botoes: TF_Botoes\n"
                           "  object B_Lupa: TSpeedButton\n    Glyph = glSearch\n  end\n"
                           "  object B_Mais: TSpeedButton\n    Caption = \"&Incluir\"\n    Glyph = glAdd\n  end\n"
                           "  object B_Nada: TSpeedButton\n  end\nend\n"};
    Owned<TF_Botoes> f(ui::Create<TF_Botoes>(&app, fonte));
    EXPECT_EQ(f->Find<SpeedButton>("B_Lupa")->Glyph(), ButtonGlyph::glSearch);
    EXPECT_EQ(f->Find<SpeedButton>("B_Nada")->Glyph(), ButtonGlyph::glNone);
    EXPECT_EQ(GetProperty(*f->FindComponent("B_Mais"), "Glyph"), "glAdd");
    const std::string o = Outline(*f);
    EXPECT_NE(o.find("  TSpeedButton B_Lupa <glSearch>\n"), std::string::npos) << o;
    EXPECT_NE(o.find("  TSpeedButton B_Mais \"&Incluir\" <glAdd>\n"), std::string::npos) << o;
    EXPECT_NE(o.find("  TSpeedButton B_Nada\n"), std::string::npos) << o;
}

TEST_F(Loader, DialogsAndDocumentChecksAreDeclaredLikeTheControls) {
    Owned<TF_Base> f(ui::Create<TF_Base>(&app, forms::Cadastro));
    auto* dialogo = dynamic_cast<OpenDialog*>(f->FindComponent("AbreArquivo"));
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->DefaultExt(), "REM");
    EXPECT_EQ(dialogo->Filter(), "ret|*.ret|txt|*.txt");
    EXPECT_EQ(GetProperty(*dialogo, "DefaultExt"), "REM");
    auto* cnpj = dynamic_cast<TCheckCGC*>(f->FindComponent("ConfereCnpj"));
    ASSERT_NE(cnpj, nullptr);
    EXPECT_EQ(cnpj->Owner(), f.get());
}

TEST_F(Loader, DerivedDescriptionChangesAndAddsOverItsBase) {
    Owned<TF_Derivada> f(ui::Create<TF_Derivada>(&app));
    EXPECT_EQ(f->Name(), "F_Derivada");
    EXPECT_EQ(f->Caption(), "Derivada");
    EXPECT_FALSE(f->B_Novo->Visible());
    EXPECT_TRUE(f->B_Ok->Default()) << "kept from the base";
    EXPECT_EQ(f->E_Nome->Parent(), f.get());
    EXPECT_EQ(f->E_Nome->DataSource(), f->DS_Lista);
    EXPECT_EQ(f->E_Nome->DataField(), "NOME");
    EXPECT_EQ(f->E_Nome->MaxLength(), 40);
    EXPECT_EQ(f->Find<Label>("L_Nome")->FocusControl(), f->E_Nome);
    f->Show();
    EXPECT_EQ(f->shows, 1) << "the base's handler stays bound";
}

// A window's data declarations made without the window: only the objects named, with their
// properties and the data links among them; a name the description lacks fails the load.
TEST_F(Loader, NamedObjectsOfADescriptionServeWithoutTheirWindow) {
    const char* texto =
        "inherited F_Janela: TF_Janela\n"
        "  object B_Grava: TSpeedButton\n    Caption = \"&Grava\"\n    OnClick = B_GravaClick\n  end\n"
        "  object Q_Lote: TQuery\n    DatabaseName = \"Base\"\n    SQL = (\n"
        "      \"SELECT ID FROM LOTE\"\n      \" WHERE ID = :ID\")\n  end\n"
        "  object DS_Lote: TDataSource\n    DataSet = Q_Lote\n  end\n"
        "  object Q_Outra: TQuery\n    SQL = (\n      \"SELECT 1 FROM DUAL\")\n  end\n"
        "end\n";
    const FormSource fonte{"test/Janela.form", texto};
    Component dados;
    LoadFormObjects(dados, fonte, {"Q_Lote", "DS_Lote"});
    db::Query* lote = nullptr;
    Member(dados, lote, "Q_Lote");
    EXPECT_EQ(lote->DatabaseName(), "Base");
    EXPECT_NE(lote->SQL().Text().find("WHERE ID = :ID"), std::string::npos);
    EXPECT_NE(lote->GetParams().FindParam("ID"), nullptr);
    db::DataSource* fonteLote = nullptr;
    Member(dados, fonteLote, "DS_Lote");
    EXPECT_EQ(fonteLote->GetDataSet(), lote);
    EXPECT_EQ(dados.FindComponent("Q_Outra"), nullptr);
    EXPECT_EQ(dados.FindComponent("B_Grava"), nullptr) << "neither controls nor handlers come along";
    Component outros;
    EXPECT_THROW(LoadFormObjects(outros, fonte, {"Q_Falta"}), FormError);
}

TEST_F(Loader, ListColumnsOfTheGridPackComeFromTheDescription) {
    const char* texto =
        "object F_Lista: TForm\n"
        "  object Q: TQuery\n  end\n"
        "  object DS: TDataSource\n    DataSet = Q\n  end\n"
        "  object QEspecie: TQuery\n  end\n"
        "  object DSEspecie: TDataSource\n    DataSet = QEspecie\n  end\n"
        "  object Grade: TcxGrid\n"
        "    object Vista: TcxGridDBTableView\n"
        "      DataController.DataSource = DS\n"
        "      object VistaEspecie: TcxGridDBColumn\n"
        "        DataBinding.FieldName = \"ID_ESPECIE\"\n"
        "        PropertiesClassName = \"TcxLookupComboBoxProperties\"\n"
        "        Properties.ListSource = DSEspecie\n"
        "        Properties.KeyFieldNames = \"ID_ESPECIE_GADO\"\n"
        "        Properties.ListFieldNames = \"ID_ESPECIE_GADO;DESCRICAO\"\n"
        "        Properties.ListFieldIndex = 1\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n";
    Owned<Form> f(ui::Create<Form>(&app));
    LoadForm(*f, FormSource{"test/Lista.form", texto}, nullptr);
    auto* coluna = dynamic_cast<cxGridDBColumn*>(f->FindComponent("VistaEspecie"));
    ASSERT_NE(coluna, nullptr);
    EXPECT_EQ(coluna->EditKind(), ColumnEditKind::Lookup);
    EXPECT_NE(coluna->ListSource(), nullptr);
    EXPECT_EQ(coluna->KeyFieldNames(), "ID_ESPECIE_GADO");
    EXPECT_EQ(coluna->ListFieldNames(), "ID_ESPECIE_GADO;DESCRICAO");
    EXPECT_EQ(coluna->ListFieldIndex(), 1);
    EXPECT_TRUE(coluna->IsListColumn());
    EXPECT_EQ(GetProperty(*coluna, "Properties.ListSource"), "DSEspecie");
}

TEST_F(Loader, GridPackViewsColumnsNavigatorAndControlGridComeFromTheDescription) {
    const char* texto =
        "object F_Pacote: TForm\n"
        "  object Q: TQuery\n  end\n"
        "  object DS: TDataSource\n    DataSet = Q\n  end\n"
        "  object Grade: TcxGrid\n"
        "    object Vista: TcxGridDBTableView\n"
        "      DataController.DataSource = DS\n"
        "      OptionsData.Editing = False\n"
        "      object VistaB: TcxGridDBColumn\n"
        "        DataBinding.FieldName = \"B\"\n"
        "        Summary.FooterKind = skCount\n"
        "        Summary.FooterFormat = \"Total: 0\"\n"
        "      end\n"
        "      object VistaA: TcxGridDBColumn\n"
        "        DataBinding.FieldName = \"A\"\n"
        "        Caption = \"Alfa\"\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "  object Nav: TDBNavigator\n"
        "    DataSource = DS\n"
        "    VisibleButtons = [nbDelete, nbInsert]\n"
        "    ConfirmDelete = False\n"
        "  end\n"
        "  object Linhas: TDBCtrlGrid\n"
        "    DataSource = DS\n"
        "    RowCount = 8\n"
        "    object Valor: TDBEdit\n"
        "      Cursor = crNo\n"
        "    end\n"
        "  end\n"
        "end\n";
    Owned<Form> f(ui::Create<Form>(&app));
    LoadForm(*f, FormSource{"test/Pacote.form", texto}, nullptr);
    auto* grade = f->Find<cxGrid>("Grade");
    auto* vista = dynamic_cast<cxGridDBTableView*>(f->FindComponent("Vista"));
    ASSERT_NE(grade, nullptr);
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(grade->ActiveView(), vista);
    EXPECT_FALSE(vista->Editing());
    EXPECT_EQ(GetProperty(*vista, "DataController.DataSource"), "DS");
    ASSERT_EQ(vista->ColumnCount(), 2);
    EXPECT_EQ(vista->Columns(0)->FieldName(), "B") << "columns in the order written";
    EXPECT_EQ(vista->Columns(0)->FooterKind(), SummaryKind::skCount);
    EXPECT_EQ(vista->Columns(0)->FooterFormat(), "Total: 0");
    EXPECT_EQ(vista->Columns(1)->Caption(), "Alfa");
    auto* nav = f->Find<DBNavigator>("Nav");
    ASSERT_NE(nav, nullptr);
    EXPECT_FALSE(nav->ConfirmDelete());
    EXPECT_NE(nav->Button(NavigateBtn::nbInsert), nullptr);
    EXPECT_NE(nav->Button(NavigateBtn::nbDelete), nullptr);
    EXPECT_EQ(nav->Button(NavigateBtn::nbFirst), nullptr);
    auto* linhas = f->Find<DBCtrlGrid>("Linhas");
    ASSERT_NE(linhas, nullptr);
    EXPECT_EQ(linhas->RowCount(), 8);
    EXPECT_EQ(f->Find<DBEdit>("Valor")->Parent(), linhas);
    EXPECT_EQ(f->Find<DBEdit>("Valor")->GetCursor(), crNo);
}

TEST_F(Loader, BandedViewPlacesItsColumnsUnderTheBandsTheDescriptionNames) {
    const char* texto =
        "object F_Faixas: TForm\n"
        "  object Grade: TcxGrid\n"
        "    object Vista: TcxGridDBBandedTableView\n"
        "      Bands = <\n"
        "        item\n"
        "          Caption = \"Pesagem\"\n"
        "          Width = 397\n"
        "        end\n"
        "        item\n"
        "          Caption = \"Nota Fiscal de Entrada\"\n"
        "          Visible = False\n"
        "        end>\n"
        "      object VistaPeso: TcxGridDBColumn\n"
        "        Caption = \"Peso\"\n"
        "      end\n"
        "      object VistaTotal: TcxGridDBColumn\n"
        "        Caption = \"Total\"\n"
        "        Position.BandIndex = 1\n"
        "      end\n"
        "      object VistaQtde: TcxGridDBColumn\n"
        "        Caption = \"Qtde\"\n"
        "        Position.BandIndex = 0\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n";
    Owned<Form> f(ui::Create<Form>(&app));
    LoadForm(*f, FormSource{"test/Faixas.form", texto}, nullptr);
    auto* vista = dynamic_cast<cxGridDBBandedTableView*>(f->FindComponent("Vista"));
    ASSERT_NE(vista, nullptr);
    EXPECT_STREQ(vista->ClassName(), "TcxGridDBBandedTableView");
    ASSERT_EQ(vista->BandCount(), 2);
    EXPECT_EQ(vista->Bands(0).Caption, "Pesagem");
    EXPECT_EQ(vista->Bands(0).Width, 397);
    EXPECT_FALSE(vista->Bands(1).Visible);
    std::vector<std::string> pesagem;
    for (cxGridDBColumn* c : vista->BandColumns(0)) pesagem.push_back(c->Caption());
    EXPECT_EQ(pesagem, (std::vector<std::string>{"Peso", "Qtde"}));
    ASSERT_EQ(vista->BandColumns(1).size(), 1u);
    EXPECT_EQ(vista->BandColumns(1)[0]->Caption(), "Total");
    // A hidden band and its columns stay out of the outline's band line.
    std::vector<std::string> linhas;
    f->Find<cxGrid>("Grade")->OutlineDetails(linhas);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas[0], "Pesagem [Peso, Qtde]");
}

// A check-box column of a grid pack stores the values its description gives, the view's cell
// events reach the window's handlers, and a grid's options are exactly the set written.
class TF_Marcas : public Form {
public:
    explicit TF_Marcas(Component* owner) : Form(owner) {}
    ORVEX_CLASS("TF_Marcas", Form)
    int duplos = 0, pintadas = 0;
    void VistaCellDblClick(Component*, cxGridDBColumn*) { ++duplos; }
    void VistaCustomDrawCell(Component*, cxGridDBColumn*, const GridRecord&, CellStyle& estilo, bool&) {
        ++pintadas;
        estilo.BrushColor = clYellow;
    }
    static const HandlerTable Handlers;
};
const HandlerTable TF_Marcas::Handlers{nullptr,
                                       {On("VistaCellDblClick", &TF_Marcas::VistaCellDblClick),
                                        On("VistaCustomDrawCell", &TF_Marcas::VistaCustomDrawCell)}};

TEST_F(Loader, CheckBoxColumnsCellEventsAndGridOptionsComeFromTheDescription) {
    const char* texto =
        "object F_Marcas: TF_Marcas\n"
        "  object Grade: TcxGrid\n"
        "    object Vista: TcxGridDBTableView\n"
        "      OnCellDblClick = VistaCellDblClick\n"
        "      OnCustomDrawCell = VistaCustomDrawCell\n"
        "      object Marca: TcxGridDBColumn\n"
        "        PropertiesClassName = \"TcxCheckBoxProperties\"\n"
        "        Properties.ValueChecked = 7\n"
        "        Properties.ValueUnchecked = \"N\"\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "  object Lista: TDBGrid\n"
        "    Options = [dgTitles, dgRowSelect, dgMultiSelect]\n"
        "  end\n"
        "end\n";
    Owned<TF_Marcas> f(ui::Create<TF_Marcas>(&app));
    LoadForm(*f, FormSource{"test/Marcas.form", texto}, &TF_Marcas::Handlers);
    auto* marca = dynamic_cast<cxGridDBColumn*>(f->FindComponent("Marca"));
    ASSERT_NE(marca, nullptr);
    EXPECT_EQ(marca->EditKind(), ColumnEditKind::CheckBox);
    EXPECT_EQ(marca->ValueChecked(), core::Variant(7LL));
    EXPECT_EQ(marca->ValueUnchecked(), core::Variant(std::string("N")));
    auto* vista = dynamic_cast<cxGridDBTableView*>(f->FindComponent("Vista"));
    ASSERT_NE(vista, nullptr);
    ASSERT_TRUE(vista->OnCellDblClick);
    vista->OnCellDblClick(vista, marca);
    EXPECT_EQ(f->duplos, 1);
    ASSERT_TRUE(vista->OnCustomDrawCell);
    CellStyle estilo;
    bool feito = false;
    vista->OnCustomDrawCell(vista, marca, GridRecord{}, estilo, feito);
    EXPECT_EQ(f->pintadas, 1);
    EXPECT_EQ(estilo.BrushColor, clYellow);
    EXPECT_EQ(f->Find<DBGrid>("Lista")->Options(), GridOptions{dgTitles | dgRowSelect | dgMultiSelect})
        << "the options left out are off";
}

struct Falha {
    const char* nome;
    const char* texto;
    int linha;
    const char* mensagem;
};

class LoadFailure : public ::testing::TestWithParam<Falha> {
protected:
    Application app;
};

TEST_P(LoadFailure, NamesFileLineAndWhat) {
    const Falha& f = GetParam();
    try {
        Owned<TF_Base> w(ui::Create<TF_Base>(&app, FormSource{"test/Base.form", f.texto}));
        FAIL() << "loaded";
    } catch (const FormError& e) {
        EXPECT_EQ(e.File(), "test/Base.form");
        EXPECT_EQ(e.Line(), f.linha) << e.what();
        EXPECT_NE(std::string(e.what()).find(f.mensagem), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("test/Base.form:" + std::to_string(f.linha) + ": ", 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, LoadFailure,
    ::testing::Values(
        Falha{"UnknownClass", "object F_Base: TF_Base\n  object X: TBotaoMagico\n  end\nend\n", 2,
              "unknown class TBotaoMagico"},
        Falha{"UnknownProperty", "object F_Base: TF_Base\n  object B_Ok: TButton\n\n    Cor = clRed\n  end\nend\n", 4,
              "unknown property Cor of TButton"},
        Falha{"UnknownHandler", "object F_Base: TF_Base\n  object B_Ok: TButton\n    OnClick = B_OkClik\n  end\nend\n",
              3, "unknown handler B_OkClik"},
        Falha{"HandlerOfAnotherSignature",
              "object F_Base: TF_Base\n  object B_Ok: TButton\n    OnClick = NaoEhEvento\n  end\nend\n", 3,
              "handler NaoEhEvento does not fit"},
        Falha{"UnknownComponent", "object F_Base: TF_Base\n  object G: TDBGrid\n    DataSource = DS_Nada\n  end\nend\n",
              3, "unknown component DS_Nada"},
        Falha{"ReferenceOfWrongKind",
              "object F_Base: TF_Base\n  object P: TPanel\n  end\n  object G: TDBGrid\n    DataSource = P\n  end\nend\n",
              5, "P is not a database component"},
        Falha{"MissingInherited", "inherited F_Base: TF_Base\n  inherited B_Sumido: TButton\n  end\nend\n", 2,
              "no inherited component B_Sumido"},
        Falha{"DuplicateName", "object F_Base: TF_Base\n  object A: TPanel\n  end\n  object A: TPanel\n  end\nend\n", 4,
              "duplicate component A"},
        Falha{"UnknownGlyph", "object F_Base: TF_Base\n  object B_Novo: TSpeedButton\n    Glyph = glLupa\n  end\nend\n",
              3, "unknown value glLupa"},
        Falha{"BadEnumValue", "object F_Base: TF_Base\n  Position = poNoMeio\nend\n", 2, "unknown value poNoMeio"},
        Falha{"TextWhereANumberGoes", "object F_Base: TF_Base\n  Width = \"largo\"\nend\n", 2, "expected a number"},
        Falha{"UnterminatedString", "object F_Base: TF_Base\n  Caption = \"sem fim\n  end\n", 2, "unterminated string"},
        Falha{"MissingEnd", "object F_Base: TF_Base\n  object P: TPanel\n  end\n", 4, "missing end of F_Base"},
        Falha{"UnknownNavigatorButton",
              "object F_Base: TF_Base\n  object N: TDBNavigator\n    VisibleButtons = [nbInsert, nbPular]\n  end\nend\n",
              3, "unknown navigator button nbPular"},
        Falha{"WrongWindowClass", "object F_Base: TF_Outra\nend\n", 1, "the description is of TF_Outra"},
        Falha{"UnknownGridOption",
              "object F_Base: TF_Base\n  object G: TDBGrid\n    Options = [dgTitles, dgPiscante]\n  end\nend\n", 3,
              "unknown grid option dgPiscante"},
        Falha{"UnknownColumnEditor",
              "object F_Base: TF_Base\n  object V: TcxGridDBTableView\n    object C: TcxGridDBColumn\n"
              "      PropertiesClassName = \"TcxRelogioProperties\"\n    end\n  end\nend\n",
              4, "unknown column editor TcxRelogioProperties"}),
    [](const ::testing::TestParamInfo<Falha>& i) { return std::string(i.param.nome); });

}  // namespace
