#include "framework/EntryGrid5.h"

#include <optional>

#include "framework/EntryGrid5.form.h"
#include "framework/FiltroGlobal2.h"
#include "framework/Modulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

std::function<void(const ListagemAutomaticaPedido&)> ListagemAutomatica;

namespace entry_grid5 {

constexpr const char* kDireitos =
    "SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT, NVL(orvex.pkg_orvex.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(orvex.pkg_orvex.get_NO_DELETE,0) NO_DELETE from DUAL";

}  // namespace

const ui::HandlerTable& TF_EntryGrid5::Handlers() {
    return forms::EntryGrid5Handlers<TF_EntryGrid5>(nullptr);
}

TF_EntryGrid5::TF_EntryGrid5(ui::Component* owner) : ui::Form(owner) {
    forms::LoadEntryGrid5(*this, &Handlers());

    // The translations are a table of texts, not a control the description could declare.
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
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

void TF_EntryGrid5::FormCreate(ui::Component*) { EntryGridCriado = true; }

void TF_EntryGrid5::FormShow(ui::Component*) {
    Q_Criterio_Filtro2->Open();
    if (ui::Application* app = GetApplication()) app->ProcessMessages();
    {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(entry_grid5::kDireitos);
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
