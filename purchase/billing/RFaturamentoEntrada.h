#pragma once
// Prints the payment documents of the settlement current in the settlement list: promissory
// notes (with their emitter), rural promissory notes (first or second model, the second with
// an optional purchase contract) and receipts.
#include <optional>
#include <string>

#include "framework/Print_Form5.h"
#include "purchase/billing/DocumentosFinanceiros.h"

namespace ui {
class CheckBox;
class Edit;
class GroupBox;
class HandlerTable;
class Label;
class RadioButton;
class SpeedButton;
}  // namespace ui

class TF_RFaturamentoEntrada : public TF_Print_Form5 {
public:
    explicit TF_RFaturamentoEntrada(ui::Component* owner);
    ORVEX_CLASS("TF_RFaturamentoEntrada", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

    ui::RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr;
    ui::Edit* NumEdit1 = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;
    ui::CheckBox* cbContrato = nullptr;

    int utiliza_nfe = 0, tipo_ambiente = 0;
    bool v_utiliza_npr_contrato = false;

    // The pages the checked document prints for the settlement (no dialogs).
    print::Document Documento();
    void HabilitaBotao();

    void FormShow(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void RadioButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void NumEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void NumEdit1Exit(ui::Component* Sender);

private:
    // The window's texts in the host's three languages.
    void Traducoes();
    double IdAcerto() const;
    double Empresa() const;
    bool Espanhol() const;
    bool GrupoIcmsConfigurado();
    // The emitter whose code was last accepted; none after a rejected code.
    std::optional<faturamento::Emitente> emitente_;
};

extern TF_RFaturamentoEntrada* F_RFaturamentoEntrada;
