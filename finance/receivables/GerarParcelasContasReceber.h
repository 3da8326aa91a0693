#pragma once
// Turns the title being edited into a series of instalments: copies of it, each with the next
// instalment number and its own due date, the value not divided.
#include <string>

#include "finance/receivables/GerarParcelasContasReceber.members.h"
#include "framework/Form.h"
#include "platform/core/DateTime.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

class TF_GerarParcelasContasReceber : public TF_Single_Form, public forms::GerarParcelasContasReceberMembers {
public:
    explicit TF_GerarParcelasContasReceber(ui::Component* owner);
    ~TF_GerarParcelasContasReceber() override;
    ORVEX_CLASS("TF_GerarParcelasContasReceber", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    std::string v_numero_titulo;
    // The key of the last instalment inserted; 0 when none was.
    double v_new_sequencial = 0;

    void FormShow(ui::Component* Sender);
    void AdrockRadioGroup1Click(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);

private:
    void InsereParcela(double Origem, double Chave, const std::string& Numero, core::DateTime Vencimento);
};

extern TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber;
