#include "purchase/parameters/GrupoIcms.h"

#include "platform/db/UpdateSql.h"
#include "platform/db/Query.h"
#include "platform/db/DataSource.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/GrupoIcms.form.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"

TF_Grupo_Icms* F_Grupo_Icms = nullptr;

const ui::HandlerTable& TF_Grupo_Icms::Handlers() {
    return forms::GrupoIcmsHandlers<TF_Grupo_Icms>(&TF_EntryGrid2::Handlers());
}

TF_Grupo_Icms::TF_Grupo_Icms(ui::Component* owner) : TF_EntryGrid2(owner) {
    F_Grupo_Icms = this;
    forms::LoadGrupoIcms(*this, &Handlers());
}

TF_Grupo_Icms::~TF_Grupo_Icms() {
    if (F_Grupo_Icms == this) F_Grupo_Icms = nullptr;
}

void TF_Grupo_Icms::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Grupo_Icms;
    F_Grupo_Icms_Detalhe = ui::Create<TF_Grupo_Icms_Detalhe>(this);
}

void TF_Grupo_Icms::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Grupo_Icms_Detalhe) {
        F_Grupo_Icms_Detalhe->Free();
        F_Grupo_Icms_Detalhe = nullptr;
    }
}

void TF_Grupo_Icms::B_NovoClick(ui::Component*) {
    db::Query* q = Q_Grupo_Icms;
    F_Grupo_Icms_Detalhe->NovoRegistro(q);
}

void TF_Grupo_Icms::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    db::Query* q = Q_Grupo_Icms;
    F_Grupo_Icms_Detalhe->AlteraRegistro(q);
}

void TF_Grupo_Icms::B_ExcluiClick(ui::Component* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    db::Query* q = Q_Grupo_Icms;
    F_Grupo_Icms_Detalhe->ExcluiRegistro(q);
}

void TF_Grupo_Icms::DBGrid1DblClick(ui::Component*) { B_Altera->Click(); }

void TF_Grupo_Icms::DBGrid1TitleClick(ui::Component*, ui::Column* Column) { OnCliqueTitulo(Column); }

void TF_Grupo_Icms::B_PrintClick(ui::Component* Sender) {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Grupo_Icms::Q_Grupo_IcmsBeforePost(db::DataSet& DataSet) {
    if (DataSet.State() != db::DataSetState::Insert) return;
    db::Field& codigo = DataSet.FieldByName("CODIGO_GRUPO_ICMS");
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT 1 FROM ORVEX_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = :CODIGO_GRUPO_ICMS");
    q.ParamByName("CODIGO_GRUPO_ICMS").SetAsInteger(codigo.AsInteger());
    q.Open();
    if (q.IsEmpty()) return;
    ui::MessageDlg("Atenção já existe Grupo de ICMS com o código " + codigo.AsString() + " ! Por favor verifique",
                   ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
    core::SysAbort();
}
