#pragma once
// The second browse window base: the concrete window brings its query; filters go through
// the expression filter dialog and title clicks toggle the order.
#include <string>

#include "framework/EntryGrid5.h"
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}

class TF_EntryGrid2 : public ui::Form {
public:
    explicit TF_EntryGrid2(ui::Component* owner);
    ORVEX_CLASS("TF_EntryGrid2", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::PopupMenu* PopupMenu1 = nullptr;
    ui::MenuItem* Novo1 = nullptr;
    ui::MenuItem* Altera1 = nullptr;
    ui::MenuItem* Exclui1 = nullptr;
    ui::MenuItem* Filtro1 = nullptr;
    ui::MenuItem* Imprime1 = nullptr;
    ui::MenuItem* Sair1 = nullptr;
    ui::MenuItem* Permisses1 = nullptr;
    ui::Panel* Panel_ToolBar = nullptr;
    ui::ToolBar* ToolBar1 = nullptr;
    ui::SpeedButton* B_Novo = nullptr;
    ui::SpeedButton* B_Altera = nullptr;
    ui::SpeedButton* B_Exclui = nullptr;
    ui::SpeedButton* B_Filtro = nullptr;
    ui::SpeedButton* B_Print = nullptr;
    ui::SpeedButton* B_Sair = nullptr;

    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    db::Query* MainTableFiltro = nullptr;
    print::Report* Report = nullptr;
    ui::DBGrid* Grid = nullptr;
    ui::cxGridDBTableView* cxGridTV = nullptr;
    ui::cxGridDBBandedTableView* cxGridBandTV = nullptr;
    db::Query* MainTable = nullptr;
    void* ReportFields = nullptr;
    std::string Log_Orvex;

    void SetMaintableFiltro(db::Query* Query);
    std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    void AplicaFiltro(const std::string& Condicao);
    // Refreshes the current row of MainTable from the database without writing anything.
    void AtualizaValueFields(const std::string& pChaveUnica);
    void OnCliqueTitulo(ui::Column* Column);

    void B_SairClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void B_FiltroClick(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
    void Novo1Click(ui::Component* Sender);
    void Altera1Click(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void Filtro1Click(ui::Component* Sender);
    void Imprime1Click(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);

private:
    void Filtra(const std::string& condicao, bool oculto);
};

// Title-click sort, always ascending; the grid is not used.
void OrdenaGridPorColuna(ui::DBGrid* Grid, ui::Column* Column);
