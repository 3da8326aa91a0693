#include "framework/PesquisaGlobal5Report.h"
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"

namespace {

constexpr int kColunasGrade = 11;  // mark column, nine data columns, flag column
constexpr ui::Color kCorSelecao = 6956042;

template <class T>
T* Novo(ui::Component* owner, ui::WinControl* parent, const std::string& name, const std::string& caption = "") {
    T* c = ui::Create<T>(owner);
    c->SetName(name);
    if (!caption.empty()) c->SetCaption(caption);
    if (parent) c->SetParent(parent);
    return c;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ui::Component* owner)
    : ui::Form(owner), Query(std::make_unique<db::Query>()), UPD_Query(std::make_unique<db::UpdateSql>()) {
    SetName("F_PesquisaGlobal5Report");
    SetCaption("Pesquisa ");
    SetKeyPreview(true);
    ToolBar1 = Novo<ui::ToolBar>(this, this, "ToolBar1");
    B_OK = Novo<ui::SpeedButton>(this, ToolBar1, "B_OK", "&OK");
    B_Cancela = Novo<ui::SpeedButton>(this, ToolBar1, "B_Cancela", "&Cancela");
    B_Localiza = Novo<ui::SpeedButton>(this, ToolBar1, "B_Localiza", "&Localizar");
    B_Localiza->SetHint("Localiza um registro");
    B_Localiza->SetEnabled(false);
    Panel1 = Novo<ui::Panel>(this, this, "Panel1");
    ComboBox1 = Novo<ui::ComboBox>(this, Panel1, "ComboBox1");
    ComboBox1->SetStyle(ui::ComboBoxStyle::csDropDownList);
    ComboBox2 = Novo<ui::ComboBox>(this, Panel1, "ComboBox2");
    ComboBox2->SetStyle(ui::ComboBoxStyle::csDropDownList);
    for (const char* op : {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"})
        ComboBox2->Items().Add(op);
    Word_Search = Novo<ui::Edit>(this, Panel1, "Word_Search");
    RadioMaiuscula = Novo<ui::RadioButton>(this, Panel1, "RadioMaiuscula", "&Maiúsculas");
    RadioMinuscula = Novo<ui::RadioButton>(this, Panel1, "RadioMinuscula", "Mi&núsculas");
    RadioIdentico = Novo<ui::RadioButton>(this, Panel1, "RadioIdentico", "&Idêntico");
    RadioMaiuscula->SetChecked(true);
    pnlAtivo = Novo<ui::Panel>(this, this, "pnlAtivo");
    chkAtivos = Novo<ui::CheckBox>(this, pnlAtivo, "chkAtivos", "Ativos");
    chkInativos = Novo<ui::CheckBox>(this, pnlAtivo, "chkInativos", "Inativos");
    pnlMultiplasSelecao = Novo<ui::Panel>(this, this, "pnlMultiplasSelecao");
    b_SelecionarTodos = Novo<ui::SpeedButton>(this, pnlMultiplasSelecao, "b_SelecionarTodos");
    b_SelecionarTodos->SetHint("Selecionar Todos");
    b_DesmarcarTodos = Novo<ui::SpeedButton>(this, pnlMultiplasSelecao, "b_DesmarcarTodos");
    b_DesmarcarTodos->SetHint("Desmarcar Todos");
    b_InverterSelecao = Novo<ui::SpeedButton>(this, pnlMultiplasSelecao, "b_InverterSelecao");
    b_InverterSelecao->SetHint("Inverter Seleção");

    Query->SetName("Query");
    Query->SetDatabaseName("Data_Base");
    UPD_Query->SetName("UPD_Query");
    Query->SetCachedUpdates(true);
    Query->SetUpdateObject(UPD_Query.get());
    DataSource1.SetName("DataSource1");
    DataSource1.SetDataSet(Query.get());

    cxGrid1 = Novo<ui::cxGrid>(this, this, "cxGrid1");
    cxGrid1DBTableView1 = ui::Create<ui::cxGridDBTableView>(this);
    cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->SetDataSource(&DataSource1);
    cxGrid1->SetActiveView(cxGrid1DBTableView1);
    grdColunSelecionado = cxGrid1DBTableView1->CreateColumn("grdColunSelecionado", "", "");
    grdColunSelecionado->SetEditKind(ui::ColumnEditKind::CheckBox);
    grdColunSelecionado->SetValueChecked(core::Variant(1LL));
    grdColunSelecionado->SetValueUnchecked(core::Variant(0LL));
    for (int i = 2; i <= 10; ++i) {
        auto* c = cxGrid1DBTableView1->CreateColumn("cxGrid1DBTableView1Column" + std::to_string(i), "", "");
        c->SetEditable(false);
    }
    grdAtivo = cxGrid1DBTableView1->CreateColumn("grdAtivo", "", "");
    grdAtivo->SetVisible(false);

    PopupMenu1 = ui::Create<ui::PopupMenu>(this);
    PopupMenu1->SetName("PopupMenu1");
    Pesquisar1 = PopupMenu1->AddItem("Pesquisar1", "&Pesquisar", "F3", [this](ui::Component* s) { B_LocalizaClick(s); });
    OK1 = PopupMenu1->AddItem("OK1", "&OK", "Enter", [this](ui::Component* s) { B_OKClick(s); });
    Cancela1 = PopupMenu1->AddItem("Cancela1", "&Cancela", "Esc", [this](ui::Component* s) { B_CancelaClick(s); });
    SetPopupMenu(PopupMenu1);
    PopupMenu2 = ui::Create<ui::PopupMenu>(this);
    PopupMenu2->SetName("PopupMenu2");
    Localizar1 = PopupMenu2->AddItem("Localizar1", "&Localizar", "Enter", [this](ui::Component* s) {
        B_LocalizaClick(s);
        if (GetModalResult() == ui::mrNone && cxGrid1->CanFocus()) cxGrid1->SetFocus();
    });
    Word_Search->SetPopupMenu(PopupMenu2);

    OnShow = [this](ui::Component* s) { FormShow(s); };
    OnCloseQuery = [this](ui::Component* s, bool& can) { FormCloseQuery(s, can); };
    B_OK->OnClick = [this](ui::Component* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::Component* s) { B_CancelaClick(s); };
    B_Localiza->OnClick = [this](ui::Component* s) { B_LocalizaClick(s); };
    Word_Search->OnChange = [this](ui::Component* s) { Word_SearchChange(s); };
    chkAtivos->OnClick = [this](ui::Component* s) { chkAtivosClick(s); };
    chkInativos->OnClick = [this](ui::Component* s) { chkInativosClick(s); };
    cxGrid1DBTableView1->OnCellDblClick = [this](ui::Component* s, ui::cxGridDBColumn*) { cxGrid1DBTableView1DblClick(s); };
    b_SelecionarTodos->OnClick = [this](ui::Component* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](ui::Component* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](ui::Component* s) { b_InverterSelecaoClick(s); };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](ui::Component*, ui::cxGridDBColumn*, const ui::GridRecord& rec,
                                                   ui::CellStyle& style, bool&) {
        if (Query->Active() && rec.RecNo == Query->RecNo()) {
            style.Font.FontColor = ui::clWhite;
            style.BrushColor = kCorSelecao;
        } else {
            style.Font.FontColor = ui::clBlack;
            if (pnlAtivo->Visible() && rec.ValueOf(parametrosPesquisa.nomeCampoAtivo).AsString() != "1")
                style.Font.FontColor = ui::clRed;
        }
    };
    LimpaParametros();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
    cxGrid1DBTableView1->SetDataSource(nullptr);
    DataSource1.SetDataSet(nullptr);
}

void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

std::string TF_PesquisaGlobal5Report::Predicado(const std::string& operador, const std::string& valor) {
    return PredicadoPesquisa(operador, valor, valorPredicado_);
}

void TF_PesquisaGlobal5Report::MontaConsulta() {
    Query->Close();
    core::StringList& sql = Query->SQL();
    sql.Clear();
    sql.Add("SELECT T.*  FROM (");
    sql.Add(parametrosPesquisa.Sql);
    sql.Add(") T ");
    sql.Add("/* Clausula WHERE */");
    sql.Add("/* Clausula ORDER BY */");
    Query->Open();
}

std::unique_ptr<core::StringList> TF_PesquisaGlobal5Report::Open() {
    std::unique_ptr<core::StringList> resultado;
    try {
        const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->SetVisible(multipla);
        grdColunSelecionado->SetVisible(multipla);

        MontaConsulta();
        // The flag filter follows a column named ATIVO, not any text that mentions it.
        if (parametrosPesquisa.nomeCampoAtivo.empty() && Query->FindField("ATIVO"))
            parametrosPesquisa.nomeCampoAtivo = "ATIVO";
        const std::string flag = core::text::UpperCase(parametrosPesquisa.nomeCampoAtivo);
        pnlAtivo->SetVisible(!flag.empty());
        if (!flag.empty()) grdAtivo->SetFieldName(parametrosPesquisa.nomeCampoAtivo);

        Panel1->SetVisible(true);
        B_Localiza->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        core::StringList& itens = ComboBox1->Items();
        itens.Clear();
        for (int i = 0; i < Query->FieldCount(); ++i) itens.Add(Query->Fields(i).FieldName());

        for (int i = 0; i < Query->FieldCount(); ++i) {
            const int coluna = multipla ? i : i + 1;
            if (coluna < kColunasGrade)
                cxGrid1DBTableView1->Columns(coluna)->SetFieldName(Query->Fields(i).FieldName());
        }
        if (!flag.empty()) {
            const int i = itens.IndexOf(flag);
            if (i >= 0) itens.Delete(i);
        }
        for (int c = itens.Count() + (multipla ? 0 : 1); c <= 9; ++c)
            if (c >= 0 && c < kColunasGrade) cxGrid1DBTableView1->Columns(c)->SetVisible(false);
        if (multipla) grdColunSelecionado->SetCaption("");
        // A few columns share the grid's width; more keep widths sized to their content.
        if (itens.Count() > 3) {
            cxGrid1DBTableView1->SetColumnAutoWidth(false);
            cxGrid1DBTableView1->ApplyBestFit();
        } else {
            cxGrid1DBTableView1->SetColumnAutoWidth(true);
        }
        if (multipla) {
            const int i = itens.IndexOf("SEL");
            if (i >= 0) itens.Delete(i);
        }
        const int campo = parametrosPesquisa.DefaultField.AsInteger();
        const int operador = parametrosPesquisa.DefaultOperator.AsInteger();
        if (campo >= 1 && campo <= itens.Count()) ComboBox1->SetItemIndex(campo - 1);
        if (operador >= 1 && operador <= ComboBox2->Items().Count()) ComboBox2->SetItemIndex(operador - 1);
        SetTag(1);

        if (ShowModal() == ui::mrOk) {
            resultado = std::make_unique<core::StringList>();
            const int campoResultado = parametrosPesquisa.ResultField.AsInteger();
            if (multipla) {
                db::Field& sel = Query->FieldByName("SEL");
                const int indice = sel.Index() + campoResultado;
                Query->First();
                while (!Query->Eof()) {
                    if (sel.AsInteger() == 1) resultado->Add(Query->Fields(indice).AsString());
                    Query->Next();
                }
            } else if (!Query->IsEmpty()) {
                resultado->Add(Query->Fields(campoResultado - 1).AsString());
            }
        }
        LimpaParametros();
        Query->Close();
    } catch (...) {
        // A partial list would pass for the person's choice: the failure is reported instead.
        LimpaParametros();
        Query->Close();
        throw;
    }
    return resultado;
}

void TF_PesquisaGlobal5Report::FormShow(ui::Component*) {
    if (Word_Search->CanFocus()) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    }
    mostrando_ = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    mostrando_ = false;
    B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::FormCloseQuery(ui::Component*, bool&) {
    if (GetModalResult() != ui::mrOk) LimpaParametros();
}

void TF_PesquisaGlobal5Report::B_OKClick(ui::Component*) { SetModalResult(ui::mrOk); }
void TF_PesquisaGlobal5Report::B_CancelaClick(ui::Component*) { SetModalResult(ui::mrCancel); }
void TF_PesquisaGlobal5Report::Word_SearchChange(ui::Component*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }
void TF_PesquisaGlobal5Report::chkAtivosClick(ui::Component* s) {
    if (!mostrando_) B_LocalizaClick(s);
}
void TF_PesquisaGlobal5Report::chkInativosClick(ui::Component* s) {
    if (!mostrando_) B_LocalizaClick(s);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(ui::Component*) {
    if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", ui::MsgDlgType::mtInformation, ui::mbOK,
                       GetApplication());
        return;
    }
    MontaConsulta();
    {
        std::optional<ui::ScopedCursor> ampulheta;
        if (ui::Application* app = GetApplication()) ampulheta.emplace(app->GetScreen(), ui::crHourGlass);
        core::StringList& sql = Query->SQL();
        int onde = -1, ordem = -1;
        for (int i = 0; i < sql.Count(); ++i) {
            if (sql[i].find("/* Clausula WHERE */") != std::string::npos) onde = i;
            if (sql[i].find("/* Clausula ORDER BY */") != std::string::npos) ordem = i;
        }
        if (ordem > onde)
            for (int i = 0; i < ordem - onde; ++i) sql.Delete(onde);
        const std::string coluna = "\"" + ComboBox1->Text() + "\"";
        std::string expressao = coluna, valor = Word_Search->Text();
        if (RadioMaiuscula->Checked()) {
            expressao = "UPPER(" + coluna + ")";
            valor = core::text::UpperCase(valor);
        } else if (RadioMinuscula->Checked()) {
            expressao = "LOWER(" + coluna + ")";
            valor = core::text::LowerCase(valor);
        }
        sql.Insert(onde, "/* Clausula WHERE */");
        sql.Insert(onde + 1, "WHERE " + expressao + Predicado(ComboBox2->Text(), valor));
        if (pnlAtivo->Visible()) {
            const std::string flag = "\"" + core::text::UpperCase(parametrosPesquisa.nomeCampoAtivo) + "\"";
            if (chkAtivos->Checked() && !chkInativos->Checked())
                sql.Add("AND " + flag + " = 1");
            else if (chkInativos->Checked() && !chkAtivos->Checked())
                sql.Add("AND " + flag + " = 0");
            else
                sql.Add("");
        }
        Query->Close();
        Query->ParamByName("PESQUISA").SetAsString(valorPredicado_);
        Query->Open();
    }
    if (Query->IsEmpty()) return;
    Query->First();
    Query->Next();
    const bool umaLinha = Query->Eof();
    Query->First();
    if (umaLinha) {
        // The one row found is the choice: in multi-select it is marked, so it is returned.
        if (parametrosPesquisa.utilizaMultiplasSelecao) MarcaAtual(1);
        B_OKClick(B_OK);
    }
}

void TF_PesquisaGlobal5Report::MarcaAtual(int valor) {
    Query->Edit();
    Query->FieldByName("SEL").SetAsInteger(valor);
    Query->Post();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(ui::Component* s) {
    if (!Query->Active() || Query->IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) MarcaAtual(1);
    B_OKClick(s);
}

void TF_PesquisaGlobal5Report::Marcar(Marca marca) {
    if (!Query->Active() || Query->IsEmpty()) return;
    const db::Bookmark volta = Query->GetBookmark();
    Query->DisableControls();
    try {
        Query->First();
        while (!Query->Eof()) {
            int valor = 1;
            if (marca == Marca::Nenhum) valor = 0;
            if (marca == Marca::Inverte) valor = Query->FieldByName("SEL").AsInteger() != 0 ? 0 : 1;
            MarcaAtual(valor);
            Query->Next();
        }
        Query->GotoBookmark(volta);
    } catch (...) {
        Query->EnableControls();
        throw;
    }
    Query->EnableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(ui::Component*) { Marcar(Marca::Todos); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(ui::Component*) { Marcar(Marca::Nenhum); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(ui::Component*) { Marcar(Marca::Inverte); }
