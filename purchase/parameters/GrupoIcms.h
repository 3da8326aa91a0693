#pragma once
// The list of ICMS tax groups. Callers create it, show it modally and free it:
//   auto* f = ui::Create<TF_Grupo_Icms>(owner);  // F_Grupo_Icms points at it while it lives
//   f->ShowModal(); f->Free();
#include "framework/EntryGrid2.h"
#include "purchase/parameters/GrupoIcms.members.h"

namespace ui {
class Column;
class HandlerTable;
}  // namespace ui
class TF_Grupo_Icms_Detalhe;

class TF_Grupo_Icms : public TF_EntryGrid2, public forms::GrupoIcmsMembers {
public:
    explicit TF_Grupo_Icms(ui::Component* owner);
    ~TF_Grupo_Icms() override;
    ORVEX_CLASS("TF_Grupo_Icms", TF_EntryGrid2)
    static const ui::HandlerTable& Handlers();

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void B_PrintClick(ui::Component* Sender);
    void Q_Grupo_IcmsBeforePost(db::DataSet& DataSet);
};

extern TF_Grupo_Icms* F_Grupo_Icms;
