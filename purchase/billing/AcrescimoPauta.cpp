#include "purchase/billing/AcrescimoPauta.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcrescimoPauta.form.h"
#include "purchase/billing/AcrescimoPautaDetalhe.form.h"

TF_AcrescimoPauta* F_AcrescimoPauta = nullptr;
TF_AcrescimoPautaDetalhe* F_AcrescimoPautaDetalhe = nullptr;

const ui::HandlerTable& TF_AcrescimoPauta::Handlers() {
    return forms::AcrescimoPautaHandlers<TF_AcrescimoPauta>(&TF_EntryGrid5::Handlers());
}

TF_AcrescimoPauta::TF_AcrescimoPauta(ui::Component* owner) : TF_EntryGrid5(owner) {
    forms::LoadAcrescimoPauta(*this, &Handlers());
    Grid = DBGrid1;
}

TF_AcrescimoPauta::~TF_AcrescimoPauta() {
    if (F_AcrescimoPauta == this) F_AcrescimoPauta = nullptr;
}

void TF_AcrescimoPauta::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    DateEdit1->SetDate(DataServidor().DateOf());
    B_LocalizaClick(B_Localiza);
}

void TF_AcrescimoPauta::B_LocalizaClick(ui::Component* Sender) {
    if (Sender == B_Localiza) TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->ParamByName("DATA").SetAsString(core::text::FormatDateTime("dd/mm/yyyy", DateEdit1->Date()));
    MainTable->Open();
    MainTable->FieldByName("VALOR_ACRESCIMO").SetDisplayFormat("##,###,##0.00");
}

void TF_AcrescimoPauta::B_NovoClick(ui::Component* Sender) {
    F_AcrescimoPautaDetalhe = ui::Create<TF_AcrescimoPautaDetalhe>(this);
    struct Libera {
        ~Libera() {
            if (F_AcrescimoPautaDetalhe) F_AcrescimoPautaDetalhe->Free();
            F_AcrescimoPautaDetalhe = nullptr;
        }
    } libera;
    if (Sender == B_Novo) {
        F_AcrescimoPautaDetalhe->NovoRegistro(MainTable);
    } else if (MainTable->IsEmpty()) {
        return;
    } else if (Sender == B_Exclui) {
        int retorno = 0;
        F_AcrescimoPautaDetalhe->ExcluiRegistro(MainTable, true, retorno);
    } else {
        F_AcrescimoPautaDetalhe->AlteraRegistro(MainTable);
    }
}

void TF_AcrescimoPauta::MainTableAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_ACRESCIMO_PAUTA").SetValue(core::Variant(ProximaSequencia("ORVEX_PEC.SQ_ACRESCIMO_PAUTA")));
    DataSet.FieldByName("DATA").SetAsString(core::text::FormatDateTime("dd/mm/yyyy", DateEdit1->Date()));
}

const ui::HandlerTable& TF_AcrescimoPautaDetalhe::Handlers() {
    using T = TF_AcrescimoPautaDetalhe;
    // What the description does not name.
    static const ui::HandlerTable extra{&TF_DetailGrid5::Handlers(),
                                        {ui::On("FormShow", &T::FormShow)}};
    return forms::AcrescimoPautaDetalheHandlers<T>(&extra);
}

TF_AcrescimoPautaDetalhe::TF_AcrescimoPautaDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadAcrescimoPautaDetalhe(*this, &Handlers());
    FirstTabField = DBEdit1;
}

TF_AcrescimoPautaDetalhe::~TF_AcrescimoPautaDetalhe() {
    if (F_AcrescimoPautaDetalhe == this) F_AcrescimoPautaDetalhe = nullptr;
}

void TF_AcrescimoPautaDetalhe::FormShow(ui::Component* Sender) {
    DS_Acrescimo->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
}

void TF_AcrescimoPautaDetalhe::SpeedButton1Click(ui::Component*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.ESPECIE_GADO", 1, 2, 3, pgWordSearch,
        "");
    if (v.IsNull()) return;
    MainTable->FieldByName("ID_ESPECIE_GADO").SetValue(v);
    DBEdit1Exit(DBEdit1);
}

void TF_AcrescimoPautaDetalhe::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton1Click(SpeedButton1);
}

void TF_AcrescimoPautaDetalhe::DBEdit1Exit(ui::Component*) {
    db::Field& especie = MainTable->FieldByName("ID_ESPECIE_GADO");
    MainTable->FieldByName("DESCRICAO")
        .SetValue(especie.IsNull() ? core::Variant()
                                   : RetornaCampo("Orvex_Pec.Especie_Gado", "Descricao", "ID_ESPECIE_GADO", "",
                                                  especie.Value()));
}
