#pragma once
// The second browse window base: the concrete window brings its query; filters go through
// the expression filter dialog and title clicks toggle the order.
#include <string>

#include "framework/EntryGrid2.members.h"
#include "framework/EntryGrid5.h"
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}

class TF_EntryGrid2 : public ui::Form, public forms::EntryGrid2Members {
public:
    explicit TF_EntryGrid2(ui::Component* owner);
    ORVEX_CLASS("TF_EntryGrid2", ui::Form)
    static const ui::HandlerTable& Handlers();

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
