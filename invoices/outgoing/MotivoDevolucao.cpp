#include "invoices/outgoing/MotivoDevolucao.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/MotivoDevolucao.form.h"
#include "invoices/outgoing/MotivoDevolucaoDetalhe.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_MotivoDevolucao* F_MotivoDevolucao = nullptr;

namespace {

const char* MotivoSimNao(const db::Field& f) { return f.IsNull() || f.AsFloat() == 0 ? "Não" : "Sim"; }

}  // namespace

const ui::HandlerTable& TF_MotivoDevolucao::Handlers() {
    return forms::MotivoDevolucaoHandlers<TF_MotivoDevolucao>(&TF_EntryGrid2::Handlers());
}

TF_MotivoDevolucao::TF_MotivoDevolucao(ui::Component* owner) : TF_EntryGrid2(owner) {
    F_MotivoDevolucao = this;
    forms::LoadMotivoDevolucao(*this, &Handlers());
    // the two yes/no columns centred
    for (const char* campo : {"DESCRICAO_QUEBRA_PESO", "DESCRICAO_CONFIRMAR"})
        if (ui::Column* c = DBGrid1->ColumnByFieldName(campo)) c->SetAlignment(ui::Alignment::taCenter);
}

TF_MotivoDevolucao::~TF_MotivoDevolucao() {
    if (F_MotivoDevolucao == this) F_MotivoDevolucao = nullptr;
}

void TF_MotivoDevolucao::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_MotivoDevolucao;
    // the framework's show opens the list before this window's own show picks the radio item
    Q_MotivoDevolucao->ParamByName("ATIVO").SetAsInteger(1);
    // the list works without its editor: alterations are then refused by the missing window
    try {
        F_MotivoDevolucaoDetalhe = ui::Create<TF_MotivoDevolucaoDetalhe>(this);
    } catch (const core::Exception&) {
        F_MotivoDevolucaoDetalhe = nullptr;
    }
}

void TF_MotivoDevolucao::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_MotivoDevolucaoDetalhe) {
        F_MotivoDevolucaoDetalhe->Free();
        F_MotivoDevolucaoDetalhe = nullptr;
    }
}

void TF_MotivoDevolucao::AbreMotivos() {
    Q_MotivoDevolucao->Close();
    Q_MotivoDevolucao->ParamByName("ATIVO").SetAsInteger(rdgAtivos->ItemIndex() == 1 ? 0 : 1);
    Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::FormShow(ui::Component* Sender) {
    TF_EntryGrid2::FormShow(Sender);
    AbreMotivos();
}

void TF_MotivoDevolucao::rdgAtivosClick(ui::Component*) {
    AbreMotivos();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_MotivoDevolucao::B_NovoClick(ui::Component*) {
    db::Query* q = Q_MotivoDevolucao;
    F_MotivoDevolucaoDetalhe->NovoRegistro(q);
}

void TF_MotivoDevolucao::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    db::Query* q = Q_MotivoDevolucao;
    F_MotivoDevolucaoDetalhe->AlteraRegistro(q);
}

void TF_MotivoDevolucao::B_ExcluiClick(ui::Component* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    db::Query* q = Q_MotivoDevolucao;
    F_MotivoDevolucaoDetalhe->ExcluiRegistro(q);
}

void TF_MotivoDevolucao::B_PrintClick(ui::Component* Sender) {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_MotivoDevolucao::DBGrid1DblClick(ui::Component*) { B_Altera->Click(); }

void TF_MotivoDevolucao::DBGrid1TitleClick(ui::Component*, ui::Column* Column) { OnCliqueTitulo(Column); }

void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert(db::DataSet& d) {
    d.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA").SetAsFloat(ProximaSequencia("Orvex_Ven.Sq_Motivo_Devolucao_Venda"));
    d.FieldByName("QUEBRA_PESO").SetAsInteger(0);
    d.FieldByName("CONFIRMAR_MOTIVO").SetAsInteger(1);
    d.FieldByName("DESCRICAO_CONFIRMAR").SetAsString("Sim");
    d.FieldByName("DESCRICAO_QUEBRA_PESO").SetAsString("Não");
    d.FieldByName("ATIVO").SetAsInteger(1);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(db::DataSet& d) {
    d.FieldByName("DESCRICAO_QUEBRA_PESO").SetAsString(MotivoSimNao(d.FieldByName("QUEBRA_PESO")));
    d.FieldByName("DESCRICAO_CONFIRMAR").SetAsString(MotivoSimNao(d.FieldByName("CONFIRMAR_MOTIVO")));
}
