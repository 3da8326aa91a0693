#include "framework/PesquisaGlobal5Report.h"
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridView.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "framework/PesquisaGlobal5Report.form.h"

namespace {

constexpr int kColunasGrade = 11;  // mark column, nine data columns, flag column
constexpr ui::Color kCorSelecao = 6956042;

}  // namespace

const ui::HandlerTable& TF_PesquisaGlobal5Report::Handlers() {
    return forms::PesquisaGlobal5ReportHandlers<TF_PesquisaGlobal5Report>(nullptr);
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ui::Component* owner) : ui::Form(owner) {
    forms::LoadPesquisaGlobal5Report(*this, &Handlers());
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::Localizar1Click(ui::Component* Sender) {
    B_LocalizaClick(Sender);
    if (GetModalResult() == ui::mrNone && cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CellDblClick(ui::Component* Sender, ui::cxGridDBColumn*) {
    cxGrid1DBTableView1DblClick(Sender);
}

// The current row in the selection colours; with the active filter shown, inactive rows in red.
void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(ui::Component*, ui::cxGridDBColumn*,
                                                                 const ui::GridRecord& Record, ui::CellStyle& Style,
                                                                 bool&) {
    if (Query->Active() && Record.RecNo == Query->RecNo()) {
        Style.Font.FontColor = ui::clWhite;
        Style.BrushColor = kCorSelecao;
    } else {
        Style.Font.FontColor = ui::clBlack;
        if (pnlAtivo->Visible() && Record.ValueOf(parametrosPesquisa.nomeCampoAtivo).AsString() != "1")
            Style.Font.FontColor = ui::clRed;
    }
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() { cxGrid1DBTableView1->SetDataSource(nullptr); }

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
