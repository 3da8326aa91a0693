#pragma once
// The browse window base: a cached browse query with new, change, delete, find, filter,
// print and exit buttons.
#include <functional>
#include <memory>
#include <string>

#include "framework/EntryGrid5.members.h"
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class Lang;
class HandlerTable;
class DBGrid;
class cxGridDBTableView;
class cxGridDBBandedTableView;
class cxGridDBColumn;
}  // namespace ui
namespace print {
class Report;
}
class TF_FiltroGlobal2;

// The automatic listing of a grid or grid-pack view, titled titulo; installed by the
// listing unit. Without it printing does nothing.
struct ListagemAutomaticaPedido {
    std::string Titulo;
    ui::DBGrid* Grid = nullptr;
    ui::cxGridDBTableView* cxGridTV = nullptr;
    ui::cxGridDBBandedTableView* cxGridBandTV = nullptr;
    bool Antiga = false;  // the older listing (TF_Listagem) from a data grid
};
extern std::function<void(const ListagemAutomaticaPedido&)> ListagemAutomatica;

class TF_EntryGrid5 : public ui::Form, public forms::EntryGrid5Members {
public:
    explicit TF_EntryGrid5(ui::Component* owner);
    ~TF_EntryGrid5() override;
    ORVEX_CLASS("TF_EntryGrid5", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::Lang* siLang_F_EntryGrid5 = nullptr;

    print::Report* Report = nullptr;
    ui::DBGrid* Grid = nullptr;
    ui::cxGridDBTableView* cxGridTV = nullptr;
    ui::cxGridDBBandedTableView* cxGridBandTV = nullptr;
    void* ReportFields = nullptr;
    std::string Log_Orvex;

    void Ativa_Desativa_Botoes();

    void B_SairClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void Novo1Click(ui::Component* Sender);
    void Altera1Click(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void Filtro1Click(ui::Component* Sender);
    void Imprime1Click(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
    void B_FiltroClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void CliqueTitulo(ui::Column* Column);
    void CliqueTituloCxGrid(ui::cxGridDBTableView* pGrid, ui::cxGridDBColumn* Column);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void MainTableAfterDelete(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);

    bool NoInsert() const { return NO_Insert; }
    bool NoUpdate() const { return NO_Update; }
    bool NoDelete() const { return NO_Delete; }

private:
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
