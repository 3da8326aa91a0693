#include "slaughter/GeraPesagemCarcaca.h"

#include <cmath>
#include <string>

#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/BancoAcerto.h"
#include "slaughter/GeraPesagemCarcaca.form.h"
#include "slaughter/GeracaoPesagem.h"

TF_GeraPesagemCarcaca* F_GeraPesagemCarcaca = nullptr;

namespace {

ui::ModalResult Pergunta(const char* texto) { return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYesNo); }
void Erro(const char* texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }

}  // namespace

const ui::HandlerTable& TF_GeraPesagemCarcaca::Handlers() {
    using T = TF_GeraPesagemCarcaca;
    static const ui::HandlerTable t{nullptr,
                                    {ui::On("FormShow", &T::FormShow), ui::On("B_SairClick", &T::B_SairClick),
                                     ui::On("Sair1Click", &T::Sair1Click),
                                     ui::On("SpeedButton1Click", &T::SpeedButton1Click),
                                     ui::On("SpeedButton2Click", &T::SpeedButton2Click),
                                     ui::On("NumEdit1Exit", &T::NumEdit1Exit), ui::On("NumEdit3Exit", &T::NumEdit3Exit),
                                     ui::On("edtLoteExit", &T::edtLoteExit)}};
    return t;
}

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::GeraPesagemCarcaca, &Handlers());
    ui::Member(*this, edtOrdem, "edtOrdem");
    ui::Member(*this, edtDataAbate, "edtDataAbate");
    ui::Member(*this, edtLote, "edtLote");
    ui::Member(*this, NumEdit1, "NumEdit1");
    ui::Member(*this, NumEdit2, "NumEdit2");
    ui::Member(*this, NumEdit3, "NumEdit3");
    ui::Member(*this, lblEspecie, "lblEspecie");
    ui::Member(*this, AdrockDateTimeEdit1, "AdrockDateTimeEdit1");
    ui::Member(*this, SpeedButton1, "SpeedButton1");
    ui::Member(*this, SpeedButton2, "SpeedButton2");
    // shown in the display formats the form gives them
    for (ui::CurrencyEdit* e : {NumEdit1, NumEdit2, NumEdit3}) e->SetValue(0);
}

void TF_GeraPesagemCarcaca::MostraLote(double idLote, bool fixo) {
    idLote_ = 0;
    edtOrdem->SetText("");
    edtDataAbate->SetText("");
    const auto lote = faturamento::Le("SELECT ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, DATA_INICIO "
                                      "FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :LOTE",
                                      {{"LOTE", core::Variant(idLote)}});
    if (lote.empty()) return;
    idLote_ = idLote;
    edtLote->SetText(lote[0][0].AsString());
    edtLote->SetReadOnly(fixo);
    edtOrdem->SetText(lote[0][1].AsString());
    // the start of slaughter as stored, else the lot's slaughter day from midnight
    const core::Variant inicio = lote[0][3].IsNull() ? lote[0][2] : lote[0][3];
    if (!lote[0][2].IsNull()) edtDataAbate->SetText(core::text::FormatDateTime("dd/mm/yyyy", lote[0][2].AsDateTime()));
    if (!inicio.IsNull()) AdrockDateTimeEdit1->SetText(core::text::FormatDateTime("dd/mm/yyyy hh:nn", inicio.AsDateTime()));
}

int TF_GeraPesagemCarcaca::Prevista() const { return abate::LeSituacaoLote(idLote_).prevista; }

void TF_GeraPesagemCarcaca::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    NumEdit1->SetValue(Prevista());
    SpeedButton2->SetEnabled(true);
}

void TF_GeraPesagemCarcaca::B_SairClick(ui::Component*) {
    const int cabecas = static_cast<int>(std::trunc(NumEdit1->Value()));
    const abate::ParametrosPesagem p{cabecas, NumEdit3->Value(), NumEdit2->Value()};
    if (cabecas == 0 || p.media == 0 || p.especie == 0 || idLote_ == 0) {
        Erro(abate::kFaltamParametros);
        return;
    }
    const abate::SituacaoLote lote = abate::LeSituacaoLote(idLote_);
    if (lote.semInicio) {
        core::DateTime inicio;
        if (core::text::TryStrToDate(AdrockDateTimeEdit1->Text(), inicio)) abate::GravaInicioAbate(idLote_, inicio.Value());
    }
    SpeedButton2->SetEnabled(true);
    if (Pergunta(abate::kPerguntaGerar) != ui::mrYes) return;
    abate::ModoPesagem modo = abate::ModoPesagem::Acrescenta;
    if (lote.existentes > 0 && Pergunta(abate::kPerguntaSubstituir) == ui::mrYes) modo = abate::ModoPesagem::Sobrepoe;
    if (!abate::CabeNoLote(modo, cabecas, lote)) {
        Erro(abate::kUltrapassaLote);
        NumEdit1->SetFocus();
        return;
    }
    abate::GeraPesagensLote(idLote_, p, modo);
    ui::MessageDlg(abate::kConcluido, ui::MsgDlgType::mtInformation, ui::mbOK);
}

// Esc closes: the exit button here is Execute.
void TF_GeraPesagemCarcaca::Sair1Click(ui::Component*) { Close(); }

void TF_GeraPesagemCarcaca::SpeedButton1Click(ui::Component*) { Close(); }

void TF_GeraPesagemCarcaca::SpeedButton2Click(ui::Component*) {
    const int cabecas = static_cast<int>(std::lround(NumEdit1->Value()));
    if (Pergunta(abate::kPerguntaDesfazer) != ui::mrYes) return;
    abate::DesfazPesagens(idLote_, NumEdit3->Value(), cabecas);
    ui::MessageDlg(abate::kConcluido, ui::MsgDlgType::mtInformation, ui::mbOK);
    SpeedButton2->SetEnabled(false);
}

void TF_GeraPesagemCarcaca::NumEdit1Exit(ui::Component*) {
    if (idLote_ == 0 || NumEdit1->Value() <= Prevista()) return;
    Erro(abate::kUltrapassaLote);
    NumEdit1->SetFocus();
}

void TF_GeraPesagemCarcaca::NumEdit3Exit(ui::Component*) {
    const double especie = NumEdit3->Value();
    if (especie == 0) return;
    const core::Variant d = RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "", core::Variant(especie));
    lblEspecie->SetCaption(d.IsNull() ? "" : d.AsString());
}

void TF_GeraPesagemCarcaca::edtLoteExit(ui::Component*) {
    if (edtLote->ReadOnly()) return;
    double lote = 0;
    if (!core::text::TryStrToFloat(edtLote->Text(), lote)) lote = 0;
    MostraLote(lote, false);
    NumEdit1->SetValue(Prevista());
}
