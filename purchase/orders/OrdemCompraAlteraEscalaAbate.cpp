#include "purchase/orders/OrdemCompraAlteraEscalaAbate.h"

#include <string>

#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_AlteraEscalaAbate.form.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/EscalaAbate.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraAlteraEscalaAbate.form.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

TF_OrdemCompraAlteraEscalaAbate* F_OrdemCompraAlteraEscalaAbate = nullptr;

namespace {

db::Query& Ordem() { return *F_OrdemCompra->MainTable; }

// The date without its time, as the day's lots are kept.
core::DateTime Dia(const core::DateTime& d) { return core::DateTime(static_cast<double>(static_cast<long long>(d.Value()))); }

}  // namespace

TCF_AlteraEscalaAbate::TCF_AlteraEscalaAbate(ui::Component* owner) : TF_EntryGrid5(owner) {
    forms::LoadCF_AlteraEscalaAbate(*this, nullptr);
    Grid = DBGrid1;
}

const ui::HandlerTable& TF_OrdemCompraAlteraEscalaAbate::Handlers() {
    return forms::OrdemCompraAlteraEscalaAbateHandlers<TF_OrdemCompraAlteraEscalaAbate>(&TF_EntryGrid5::Handlers());
}

TF_OrdemCompraAlteraEscalaAbate::TF_OrdemCompraAlteraEscalaAbate(ui::Component* owner)
    : TCF_AlteraEscalaAbate(owner) {
    forms::LoadOrdemCompraAlteraEscalaAbate(*this, &Handlers());
}

TF_OrdemCompraAlteraEscalaAbate::~TF_OrdemCompraAlteraEscalaAbate() {
    if (F_OrdemCompraAlteraEscalaAbate == this) F_OrdemCompraAlteraEscalaAbate = nullptr;
}

double TF_OrdemCompraAlteraEscalaAbate::Empresa() const {
    return Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
}

double TF_OrdemCompraAlteraEscalaAbate::Linha() const {
    return Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName("ID_LINHA_PRODUCAO").AsFloat() : 0;
}

void TF_OrdemCompraAlteraEscalaAbate::FormCreate(ui::Component* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    Q_Empresa->Open();
    // the order's company, whichever line comes first in the list
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(Ordem().FieldByName("Empresa").Value());
    Q_Parametros->Open();
    // the base's first open reads the order's own day until the refresh sets the window's
    MainTable->ParamByName("DATA_ABATE").SetValue(Ordem().FieldByName("Data Abate").Value());
    MainTable->ParamByName("CODIGO_EMPRESA").SetValue(Ordem().FieldByName("Empresa").Value());
    MainTable->ParamByName("ID_LINHA_PRODUCAO").SetValue(Ordem().FieldByName("ID_LINHA_PRODUCAO").Value());
}

void TF_OrdemCompraAlteraEscalaAbate::DataDoLote() {
    core::Variant data;
    if (F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->Q_LoteAbate->Active() &&
        !F_OrdemCompraDetalhe->Q_LoteAbate->IsEmpty())
        data = F_OrdemCompraDetalhe->Q_LoteAbate->FieldByName("DATA").Value();
    if (data.IsNull()) data = Ordem().FieldByName("Data Abate").Value();
    if (!data.IsNull()) AdrockDateTimeEdit1->SetDate(Dia(data.AsDateTime()));
}

void TF_OrdemCompraAlteraEscalaAbate::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    const core::Variant linha = Ordem().FieldByName("ID_LINHA_PRODUCAO").Value();
    Q_Empresa->Locate("ID_LINHA_PRODUCAO", linha);
    DBLookupComboBox1->SetKeyValue(linha);
    DataDoLote();
    // the day and line stay fixed while the window lives
    DBLookupComboBox1->SetEnabled(false);
    AdrockDateTimeEdit1->SetEnabled(false);
    B_Localiza->Click();
}

void TF_OrdemCompraAlteraEscalaAbate::B_LocalizaClick(ui::Component* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    if (AdrockDateTimeEdit1->IsEmpty()) return;
    const core::Variant data(Dia(AdrockDateTimeEdit1->Date()));
    for (db::Query* q : {MainTable, Q_Total}) {
        q->Close();
        q->ParamByName("DATA_ABATE").SetValue(data);
        q->ParamByName("CODIGO_EMPRESA").SetValue(core::Variant(Empresa()));
        q->ParamByName("ID_LINHA_PRODUCAO").SetValue(core::Variant(Linha()));
        q->Open();
    }
    try {
        Q_Usuario->Close();
        Q_Usuario->Open();
        if (Q_Usuario->IsEmpty()) return;
        Q_INAC->Close();
        Q_INAC->ParamByName("DATA_ABATE").SetValue(data);
        Q_INAC->ParamByName("CODIGO_EMPRESA").SetValue(core::Variant(Empresa()));
        Q_INAC->Open();
        const bool exportado = !Q_INAC->IsEmpty();
        for (ui::Control* c : std::initializer_list<ui::Control*>{B_Novo, B_Exclui}) c->SetEnabled(!exportado);
        for (ui::MenuItem* m : {Novo1, Altera1, Exclui1}) m->SetEnabled(!exportado);
        const bool setas = !exportado && SetasPelasCarcacas();
        SpeedButton1->SetEnabled(setas);
        SpeedButton3->SetEnabled(setas);
    } catch (const std::exception&) {
        // the export history is read only where INAC's schema is installed
    }
}

bool TF_OrdemCompraAlteraEscalaAbate::SetasPelasCarcacas() {
    if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("FECHAMENTO_ESCALA_ABATE").AsInteger() != 1) return true;
    Q_CarcacaPesagem->Close();
    Q_CarcacaPesagem->ParamByName("DATA_ABATE").SetValue(core::Variant(Dia(AdrockDateTimeEdit1->Date())));
    Q_CarcacaPesagem->ParamByName("CODIGO_EMPRESA").SetValue(core::Variant(Empresa()));
    Q_CarcacaPesagem->Open();
    return Q_CarcacaPesagem->FieldByName("ABATIDOS").AsInteger() == 0;
}

void TF_OrdemCompraAlteraEscalaAbate::AtivaBotoes() {
    const bool setas = MainTable->Active() && !MainTable->IsEmpty() && SetasPelasCarcacas();
    SpeedButton1->SetEnabled(setas);
    SpeedButton3->SetEnabled(setas);
}

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterOpen(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    if (!AdrockDateTimeEdit1->IsEmpty()) AtivaBotoes();
}

void TF_OrdemCompraAlteraEscalaAbate::Move(bool adianta) {
    if (MainTable->IsEmpty()) return;
    const core::Variant lote = MainTable->FieldByName("ID_LOTE_ABATE").Value();
    MoveLoteEscala(MainTable->GetDatabase(), lote.AsFloat(), Dia(AdrockDateTimeEdit1->Date()), Empresa(), Linha(),
                   adianta);
    MainTable->Close();
    MainTable->Open();
    MainTable->Locate("ID_LOTE_ABATE", lote);
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton3Click(ui::Component*) { Move(true); }
void TF_OrdemCompraAlteraEscalaAbate::SpeedButton1Click(ui::Component*) { Move(false); }

void TF_OrdemCompraAlteraEscalaAbate::B_NovoClick(ui::Component*) {
    const double ordem = Ordem().FieldByName("Número Ordem Compra").AsFloat();
    if (F_OrdemCompraDetalhe && !F_OrdemCompraDetalhe->LancarLoteAbatePreco(ordem)) return;
    // the sequence is the day's greatest plus 1, taken by the statement that writes the lot
    IncluiLoteEscala(MainTable->GetDatabase(), ordem, Dia(AdrockDateTimeEdit1->Date()));
    AtivaBotoes();
    B_Localiza->Click();
}

void TF_OrdemCompraAlteraEscalaAbate::B_ExcluiClick(ui::Component*) {
    if (MainTable->IsEmpty()) return;
    const core::Variant lote = MainTable->FieldByName("ID_LOTE_ABATE").Value();
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = :L", {{"L", lote}})
            .AsFloat() > 0) {
        ModuleApplication().MessageBox("O Lote não pode ser excluído.\rVerifique na Escala do Abate a Alocação de Currais",
                                       "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    MainTable->Delete();
    try {
        NaTransacao(MainTable->GetDatabase(), [&] { MainTable->ApplyUpdates(); });
    } catch (...) {
        MainTable->CancelUpdates();
        throw;
    }
    MainTable->CommitUpdates();
    AtivaBotoes();
    B_Localiza->Click();
    if (F_OrdemCompraDetalhe) {
        db::Query& lotes = *F_OrdemCompraDetalhe->Q_LoteAbate;
        lotes.Close();
        lotes.Open();
    }
    DataDoLote();
}

void TF_OrdemCompraAlteraEscalaAbate::DBGrid1TitleClick(ui::Component*, ui::Column* Column) { CliqueTitulo(Column); }

void TF_OrdemCompraDetalhe::SpeedButton39Click(ui::Component*) {
    if (!SpeedButton39->Enabled()) return;
    db::Query& o = Ordem();
    if (o.State() == db::DataSetState::Edit || o.State() == db::DataSetState::Insert) {
        Grava();
        Altera();
    }
    try {
        ui::Owned<TF_OrdemCompraAlteraEscalaAbate> escala(ui::Create<TF_OrdemCompraAlteraEscalaAbate>(this));
        F_OrdemCompraAlteraEscalaAbate = escala.get();
        escala->ShowModal();
    } catch (...) {
        ReabreLotes();
        throw;
    }
    ReabreLotes();
}
