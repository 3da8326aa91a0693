#include "purchase/parameters/GrupoIcms.h"

#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"

TF_Grupo_Icms* F_Grupo_Icms = nullptr;

TF_Grupo_Icms::TF_Grupo_Icms(ui::Component* owner) : TF_EntryGrid2(owner) {
    SetName("F_Grupo_Icms");
    SetCaption("Grupo Icms");
    F_Grupo_Icms = this;

    Q_Grupo_Icms.SetName("Q_Grupo_Icms");
    Q_Grupo_Icms.SetDatabaseName("Data_Base");
    Q_Grupo_Icms.SQL().Add("SELECT * FROM (SELECT * FROM ORVEX_VEN.V_GRUPO_ICMS ORDER BY CODIGO_GRUPO_ICMS)");
    Q_Grupo_Icms.SetCachedUpdates(true);
    Upd_Grupo_Icms.SetName("Upd_Grupo_Icms");
    Upd_Grupo_Icms.InsertSQL().Add("INSERT INTO ORVEX_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO)");
    Upd_Grupo_Icms.InsertSQL().Add("VALUES (:CODIGO_GRUPO_ICMS, :DESCRICAO)");
    Upd_Grupo_Icms.ModifySQL().Add("UPDATE ORVEX_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = :CODIGO_GRUPO_ICMS,");
    Upd_Grupo_Icms.ModifySQL().Add("       DESCRICAO = :DESCRICAO");
    Upd_Grupo_Icms.ModifySQL().Add(" WHERE SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS");
    Upd_Grupo_Icms.DeleteSQL().Add(
        "DELETE FROM ORVEX_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS");
    Q_Grupo_Icms.SetUpdateObject(&Upd_Grupo_Icms);
    Q_Grupo_Icms.BeforePost = [this](db::DataSet& d) { Q_Grupo_IcmsBeforePost(d); };

    DBGrid1 = ui::Create<ui::DBGrid>(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(ui::Align::alClient);
    DBGrid1->SetDataSource(&DS_Grupo_Icms);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn("CODIGO_GRUPO_ICMS", "Grupo Icms", 80);
    DBGrid1->AddColumn("DESCRICAO", "Descrição", 400);
    DBGrid1->OnDblClick = [this](ui::Component* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](ui::Component*, ui::Column* c) { OnCliqueTitulo(c); };

    Permisses1->SetVisible(false);
    B_Novo->OnClick = [this](ui::Component* s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](ui::Component* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](ui::Component* s) { B_ExcluiClick(s); };
    B_Print->OnClick = [this](ui::Component* s) { B_PrintClick(s); };
    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnDestroy = [this](ui::Component* s) { FormDestroy(s); };
}

TF_Grupo_Icms::~TF_Grupo_Icms() {
    if (F_Grupo_Icms == this) F_Grupo_Icms = nullptr;
}

void TF_Grupo_Icms::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_Grupo_Icms;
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
    db::Query* q = &Q_Grupo_Icms;
    F_Grupo_Icms_Detalhe->NovoRegistro(q);
}

void TF_Grupo_Icms::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    db::Query* q = &Q_Grupo_Icms;
    F_Grupo_Icms_Detalhe->AlteraRegistro(q);
}

void TF_Grupo_Icms::B_ExcluiClick(ui::Component* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    db::Query* q = &Q_Grupo_Icms;
    F_Grupo_Icms_Detalhe->ExcluiRegistro(q);
}

void TF_Grupo_Icms::DBGrid1DblClick(ui::Component*) { B_Altera->Click(); }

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
