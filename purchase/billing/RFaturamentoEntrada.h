#pragma once
// Prints the payment documents of the settlement current in the settlement list: promissory
// notes (with their emitter), rural promissory notes (first or second model, the second with
// an optional purchase contract) and receipts.
#include <optional>
#include <string>

#include "framework/Print_Form5.h"
#include "purchase/billing/DocumentosFinanceiros.h"
#include "purchase/billing/RFaturamentoEntrada.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_RFaturamentoEntrada : public TF_Print_Form5, public forms::RFaturamentoEntradaMembers {
public:
    explicit TF_RFaturamentoEntrada(ui::Component* owner);
    ORVEX_CLASS("TF_RFaturamentoEntrada", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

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
