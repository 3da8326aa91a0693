#include "slaughter/GeraPesagemCarcaca.h"

#include <cmath>
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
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
                                     ui::On("SpeedButton12Click", &T::SpeedButton12Click),
                                     ui::On("NumEdit3KeyDown", &T::NumEdit3KeyDown),
                                     ui::On("edtLoteExit", &T::edtLoteExit)}};
    return t;
}

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::GeraPesagemCarcaca, &Handlers());
    ui::Member(*this, edtEmpresa, "edtEmpresa");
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
    ui::Member(*this, SpeedButton12, "SpeedButton12");
    // shown in the display formats the form gives them
    for (ui::CurrencyEdit* e : {NumEdit1, NumEdit2, NumEdit3}) e->SetValue(0);
}

void TF_GeraPesagemCarcaca::MostraLote(double idLote, bool fixo) {
    idLote_ = 0;
    edtEmpresa->SetText("");
    edtOrdem->SetText("");
    edtDataAbate->SetText("");
    // the company line names the company of the lot's order
    const auto lote = faturamento::Le(
        "SELECT L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.DATA_ABATE, L.DATA_INICIO, E.RAZAO_SOCIAL "
        "FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_FIS.EMPRESA E "
        "WHERE L.ID_LOTE_ABATE = :LOTE AND O.ID_ORDEM_COMPRA_GADO (+) = L.ID_ORDEM_COMPRA_GADO "
        "AND E.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA",
        {{"LOTE", core::Variant(idLote)}});
    if (lote.empty()) return;
    idLote_ = idLote;
    edtLote->SetText(lote[0][0].AsString());
    edtLote->SetReadOnly(fixo);
    edtOrdem->SetText(lote[0][1].AsString());
    edtEmpresa->SetText(lote[0][4].AsString());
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

void TF_GeraPesagemCarcaca::SpeedButton12Click(ui::Component*) {
    if (NumEdit3->CanFocus()) NumEdit3->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "select id_especie_gado \"Código\", Descricao \"Descrição\", Sexo \"Sexo\" from orvex_pec.especie_gado", 1, 2, 1,
        pgSingle, "");
    if (v.IsNull()) return;
    NumEdit3->SetValue(v.AsFloat());
    NumEdit3Exit(NumEdit3);
}

void TF_GeraPesagemCarcaca::NumEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && SpeedButton12->Enabled()) SpeedButton12->Click();
}

void TF_GeraPesagemCarcaca::edtLoteExit(ui::Component*) {
    if (edtLote->ReadOnly()) return;
    double lote = 0;
    if (!core::text::TryStrToFloat(edtLote->Text(), lote)) lote = 0;
    MostraLote(lote, false);
    NumEdit1->SetValue(Prevista());
}
