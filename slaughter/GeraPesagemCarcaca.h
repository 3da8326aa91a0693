#pragma once
// Carcass weighings of one slaughter lot without a scale: head count, species and average side
// weight in, one generated row per head out; Desfazer takes the generated rows back.
#include "framework/Form5.h"

namespace ui {
class HandlerTable;
class Edit;
class MaskEdit;
class CurrencyEdit;
class Label;
class ToolButton;
}  // namespace ui

class TF_GeraPesagemCarcaca : public TF_Single_Form5 {
public:
    explicit TF_GeraPesagemCarcaca(ui::Component* owner);
    ORVEX_CLASS("TF_GeraPesagemCarcaca", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // The lot worked on, as the order detail window hands it; opened alone, the clerk types it.
    void MostraLote(double idLote, bool fixo = true);
    double Lote() const { return idLote_; }

    ui::Edit* edtEmpresa = nullptr;
    ui::Edit* edtOrdem = nullptr;
    ui::Edit* edtDataAbate = nullptr;
    ui::Edit* edtLote = nullptr;
    ui::CurrencyEdit* NumEdit1 = nullptr;
    ui::CurrencyEdit* NumEdit2 = nullptr;
    ui::CurrencyEdit* NumEdit3 = nullptr;
    ui::Label* lblEspecie = nullptr;
    ui::MaskEdit* AdrockDateTimeEdit1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;
    ui::SpeedButton* SpeedButton12 = nullptr;

    void FormShow(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void NumEdit1Exit(ui::Component* Sender);
    void NumEdit3Exit(ui::Component* Sender);
    // Species lookup; F3 in the species field clicks it.
    void SpeedButton12Click(ui::Component* Sender);
    void NumEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void edtLoteExit(ui::Component* Sender);

private:
    int Prevista() const;
    double idLote_ = 0;
};

extern TF_GeraPesagemCarcaca* F_GeraPesagemCarcaca;
