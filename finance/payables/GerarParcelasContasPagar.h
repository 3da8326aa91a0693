#pragma once
// Instalments of a saved payable title: copies of it, each with its own number, due date and
// value, and with the title's cost rows. The whole series is stored or none of it.
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/GerarParcelasContasPagar.members.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

#include "framework/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_GerarParcelasContasPagar : public TF_Single_Form, public forms::GerarParcelasContasPagarMembers {
public:
    explicit TF_GerarParcelasContasPagar(ui::Component* owner);
    ~TF_GerarParcelasContasPagar() override;
    ORVEX_CLASS("TF_GerarParcelasContasPagar", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    std::string v_numero_titulo;
    double v_new_sequencial = 0;  // key of the last instalment stored; 0 when none was

    void FormShow(ui::Component* Sender);
    void AdrockRadioGroup1Click(ui::Component* Sender);
    void cxRadioGroup1Click(ui::Component* Sender);
    void B_LocalClick(ui::Component* Sender);
    void EditEmpresaLocalKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void EditEmpresaLocalExit(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);

    // One instalment as it is about to be stored.
    struct Parcela {
        std::string numero;
        core::DateTime vencimento;
        double valor = 0;
    };
    using Params = std::vector<std::pair<std::string, core::Variant>>;

private:
    Params ParametrosParcela(double nova, const Parcela& p, const std::string& origem, const core::Variant& chave) const;
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;
