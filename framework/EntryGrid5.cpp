#include "framework/EntryGrid5.h"

#include <optional>

#include "framework/FiltroGlobal2.h"
#include "framework/Modulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

std::function<void(const ListagemAutomaticaPedido&)> ListagemAutomatica;

namespace {

constexpr const char* kDireitos =
    "SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT, NVL(orvex.pkg_orvex.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(orvex.pkg_orvex.get_NO_DELETE,0) NO_DELETE from DUAL";

ui::ToolButton* Separador(ui::Form& form, ui::ToolBar* barra, const std::string& nome) {
    auto* s = ui::Create<ui::ToolButton>(&form);
    s->SetName(nome);
    s->SetParent(barra);
    s->SetStyle(ui::ToolButtonStyle::tbsDivider);
    return s;
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(ui::Component* owner) : ui::Form(owner) {
    SetName("F_EntryGrid5");
    SetCaption("EntryGrid5");
    SetPosition(ui::Position::poScreenCenter);
    SetKeyPreview(false);

    PopupMenu1 = ui::Create<ui::PopupMenu>(this);
    PopupMenu1->SetName("PopupMenu1");
    Novo1 = PopupMenu1->AddItem("Novo1", "&Novo", "Ins", [this](ui::Component* s) { Novo1Click(s); });
    Altera1 = PopupMenu1->AddItem("Altera1", "&Altera", "Alt+Enter", [this](ui::Component* s) { Altera1Click(s); });
    Exclui1 = PopupMenu1->AddItem("Exclui1", "&Exclui", "Ctrl+Del", [this](ui::Component* s) { Exclui1Click(s); });
    N1 = PopupMenu1->AddItem("N1", "-");
    Filtro1 = PopupMenu1->AddItem("Filtro1", "&Filtro", "Ctrl+F", [this](ui::Component* s) { Filtro1Click(s); });
    Imprime1 = PopupMenu1->AddItem("Imprime1", "&Imprime", "Ctrl+P", [this](ui::Component* s) { Imprime1Click(s); });
    N2 = PopupMenu1->AddItem("N2", "-");
    Sair1 = PopupMenu1->AddItem("Sair1", "&Sair", "Alt+F4", [this](ui::Component* s) { Sair1Click(s); });
    SetPopupMenu(PopupMenu1);

    UPD_MainTable = new db::UpdateSql();
    UPD_MainTable->SetName("UPD_MainTable");
    MainTable = new db::Query();
    MainTable->SetDatabaseName("Data_Base");
    MainTable->SetCachedUpdates(true);
    MainTable->SetUpdateObject(UPD_MainTable);
    MainTable->AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->AfterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->AfterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    DS_MainTable = new db::DataSource(MainTable);

    Upd_Criterio = new db::UpdateSql();
    Upd_Criterio->SetName("Upd_Criterio");
    Upd_Criterio->ModifySQL().Add("/* inserido para permitir alterar */");
    Upd_Criterio->InsertSQL().Add("/* inserido para permitir inserir */");
    Upd_Criterio->DeleteSQL().Add("/* inserido para permitir excluir */");
    Q_Criterio_Filtro2 = new db::Query();
    Q_Criterio_Filtro2->SetDatabaseName("Data_Base");
    Q_Criterio_Filtro2->SQL().Add(
        "SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR, RPAD(' ', 40) VALOR1, "
        "RPAD(' ', 40) VALOR2 FROM DUAL WHERE 1 = 0");
    Q_Criterio_Filtro2->SetCachedUpdates(true);
    Q_Criterio_Filtro2->SetUpdateObject(Upd_Criterio);

    Template_Panel1 = ui::Create<ui::Panel>(this);
    Template_Panel1->SetName("Template_Panel1");
    Template_Panel1->SetParent(this);
    Template_Panel1->SetAlign(ui::Align::alTop);
    Template_Panel1->SetCaption("");
    Panel_ToolBar = ui::Create<ui::Panel>(this);
    Panel_ToolBar->SetName("Panel_ToolBar");
    Panel_ToolBar->SetParent(Template_Panel1);
    Panel_ToolBar->SetColor(ui::clWhite);
    Panel_ToolBar->SetCaption("");
    Panel_TopToolBar = ui::Create<ui::Panel>(this);
    Panel_TopToolBar->SetName("Panel_TopToolBar");
    Panel_TopToolBar->SetParent(Panel_ToolBar);
    Panel_TopToolBar->SetColor(ui::clWhite);
    Panel_TopToolBar->SetCaption("");
    ToolBar1 = ui::Create<ui::ToolBar>(this);
    ToolBar1->SetName("ToolBar1");
    ToolBar1->SetParent(Panel_ToolBar);
    ToolBar1->SetShowCaptions(true);
    B_Novo = CriaBotao(*this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = CriaBotao(*this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente");
    B_Altera->OnClick = [this](ui::Component* s) { B_AlteraClick(s); };
    B_Exclui = CriaBotao(*this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente");
    B_Exclui->OnClick = [this](ui::Component* s) { B_ExcluiClick(s); };
    Template_Separator1 = Separador(*this, ToolBar1, "Template_Separator1");
    B_Localiza = CriaBotao(*this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro");
    B_Localiza->OnClick = [this](ui::Component* s) { B_LocalizaClick(s); };
    B_Pesquisa_Principal = CriaBotao(*this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro");
    B_Pesquisa_Principal->SetVisible(false);
    B_Filtro = CriaBotao(*this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
    B_Filtro->OnClick = [this](ui::Component* s) { B_FiltroClick(s); };
    Template_Separator2 = Separador(*this, ToolBar1, "Template_Separator2");
    B_Print = CriaBotao(*this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência");
    B_Print->OnClick = [this](ui::Component* s) { B_PrintClick(s); };
    Template_Separator3 = Separador(*this, ToolBar1, "Template_Separator3");
    B_Sair = CriaBotao(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
    B_Sair->OnClick = [this](ui::Component* s) { B_SairClick(s); };
    Bevel_Panel = ui::Create<ui::Bevel>(this);
    Bevel_Panel->SetName("Bevel_Panel");
    Bevel_Panel->SetParent(Panel_ToolBar);

    siLang_F_EntryGrid5 = ui::Create<ui::Lang>(this);
    siLang_F_EntryGrid5->SetName("siLang_F_EntryGrid5");
    for (const char* c : {"B_Novo", "Novo1"}) siLang_F_EntryGrid5->AddCaption(c, {"&Novo", "&Nuevo", "&New"});
    for (const char* c : {"B_Altera", "Altera1"}) siLang_F_EntryGrid5->AddCaption(c, {"&Altera", "&Edita", "&Edit"});
    for (const char* c : {"B_Exclui", "Exclui1"}) siLang_F_EntryGrid5->AddCaption(c, {"&Exclui", "&Borra", "&Delete"});
    for (const char* c : {"B_Filtro", "Filtro1"}) siLang_F_EntryGrid5->AddCaption(c, {"&Filtro", "&Filtro", "&Filter"});
    siLang_F_EntryGrid5->AddCaption("B_Localiza", {"&Localiza", "En&contra", "&Find"});
    for (const char* c : {"B_Print", "Imprime1"})
        siLang_F_EntryGrid5->AddCaption(c, {"&Imprime", "&Imprime", "&Print"});
    for (const char* c : {"B_Sair", "Sair1"}) siLang_F_EntryGrid5->AddCaption(c, {"&Sair", "&Salir", "E&xit"});
    siLang_F_EntryGrid5->AddString("IDS_0", {"Listagem ", "Listado", "Report"});
    ui::Application::DialogCaptions legendas;
    legendas.confirmation = "Confirmação";
    legendas.error = "Erro";
    legendas.information = "Informação";
    legendas.warning = "Advertência";
    siLang_F_EntryGrid5->AddDialogCaptions(1, legendas);
    if (ui::Application* app = GetApplication())
        if (app->GetLangDispatcher()) siLang_F_EntryGrid5->SetLangDispatcher(app->GetLangDispatcher());

    OnClose = [this](ui::Component* s, ui::CloseAction& a) { FormClose(s, a); };
    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnDestroy = [this](ui::Component* s) { FormDestroy(s); };
    OnKeyPress = [this](ui::Component* s, ui::Char& k) { FormKeyPress(s, k); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
}

TF_EntryGrid5::~TF_EntryGrid5() {
    delete DS_MainTable;
    delete MainTable;
    delete UPD_MainTable;
    delete Q_Criterio_Filtro2;
    delete Upd_Criterio;
}

void TF_EntryGrid5::FormCreate(ui::Component*) { EntryGridCriado = true; }

void TF_EntryGrid5::FormShow(ui::Component*) {
    Q_Criterio_Filtro2->Open();
    if (ui::Application* app = GetApplication()) app->ProcessMessages();
    {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(kDireitos);
        q.Open();
        NO_Insert = q.FieldByName("NO_INSERT").AsFloat() == 1;
        NO_Update = q.FieldByName("NO_UPDATE").AsFloat() == 1;
        NO_Delete = q.FieldByName("NO_DELETE").AsFloat() == 1;
    }
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
    if (B_Altera->Visible()) B_Altera->SetEnabled(temLinha);
    if (B_Exclui->Visible()) B_Exclui->SetEnabled(temLinha && !NO_Delete);
    if (B_Print->Visible()) B_Print->SetEnabled(temLinha);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::B_FiltroClick(ui::Component*) {
    F_FiltroGlobal2 = ui::Create<TF_FiltroGlobal2>(this);
    struct Libera {
        TF_FiltroGlobal2*& f;
        ~Libera() {
            TF_FiltroGlobal2* d = f;
            f = nullptr;
            d->Free();
        }
    } libera{F_FiltroGlobal2};
    CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK) CopiaCriterios(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
}

void TF_EntryGrid5::B_PrintClick(ui::Component*) {
    ListagemAutomaticaPedido pedido;
    if (Grid) pedido.Grid = Grid;
    else if (cxGridTV) pedido.cxGridTV = cxGridTV;
    else if (cxGridBandTV) pedido.cxGridBandTV = cxGridBandTV;
    else return;
    pedido.Titulo = siLang_F_EntryGrid5->GetTextOrDefault("IDS_0") + Caption();
    if (ListagemAutomatica) ListagemAutomatica(pedido);
}

void TF_EntryGrid5::CliqueTitulo(ui::Column* Column) {
    if (!Column) return;
    db::Query* q = QueryDaColuna(*Column);
    if (!q) return;
    std::optional<ui::ScopedCursor> cursor;
    if (ui::Application* app = GetApplication()) cursor.emplace(app->GetScreen(), ui::crSQLWait);
    OrdenaPorMarcadores(*q, Column->FieldName(), MarcadorWhere::SemWhere);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::cxGridDBTableView* pGrid, ui::cxGridDBColumn*) {
    if (!pGrid) return;
    std::optional<ui::ScopedCursor> cursor;
    if (ui::Application* app = GetApplication()) cursor.emplace(app->GetScreen(), ui::crSQLWait);
    ui::cxGridDBColumn* focada = pGrid->FocusedColumn();
    if (!focada) return;
    const std::string direcao = focada->GetSortOrder() == ui::SortOrder::soAscending ? "DESC" : "ASC";
    auto* view = dynamic_cast<ui::cxGridDBTableView*>(FindComponent(pGrid->Name()));
    if (!view) view = pGrid;
    db::DataSource* ds = view->DataSource();
    auto* q = ds ? dynamic_cast<db::Query*>(ds->GetDataSet()) : nullptr;
    if (!q) return;
    OrdenaPorMarcadores(*q, focada->FieldName(), MarcadorWhere::SemWhere, " " + direcao);
}

void TF_EntryGrid5::B_LocalizaClick(ui::Component*) { SetActiveControl(nullptr); }
void TF_EntryGrid5::B_AlteraClick(ui::Component*) {}
void TF_EntryGrid5::B_ExcluiClick(ui::Component*) {}
void TF_EntryGrid5::Novo1Click(ui::Component*) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(ui::Component*) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(ui::Component*) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(ui::Component*) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(ui::Component*) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(ui::Component*) { B_Sair->Click(); }
void TF_EntryGrid5::B_SairClick(ui::Component*) { Close(); }
void TF_EntryGrid5::FormClose(ui::Component*, ui::CloseAction&) { Q_Criterio_Filtro2->Close(); }
void TF_EntryGrid5::FormDestroy(ui::Component*) { MainTable->Close(); }

void TF_EntryGrid5::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::ProximoControle);
}
