#pragma once
// The own-number range of a slip account: whether it is used up, and the warning window that
// tells the person so.
#include <string>

#include "finance/slips/emissao/MensagemNossoNumero.members.h"
#include "framework/Form5.h"
#include "platform/core/Variant.h"

class TF_MensagemNossoNumero : public TF_Single_Form5, public forms::MensagemNossoNumeroMembers {
public:
    explicit TF_MensagemNossoNumero(ui::Component* owner);
    ORVEX_CLASS("TF_MensagemNossoNumero", TF_Single_Form5)

    // The account the warning is about; kept for whoever reads the window.
    core::Variant SeqNumeroConta;

private:
    static const ui::HandlerTable& Handlers();
};

// The settings of an account's range as the check reads them.
struct FaixaNossoNumero {
    std::string tipoNumeracao;  // "B": the bank keeps the last number, "C": the account
    double ultimo = 0;          // the last number used
    std::string nomeBanco;
    std::string nomeConta;  // number-digit(name)
    core::Variant fim;      // Null: no range set up
    int flagMensagem = 0;
    double restaMensagem = 0;
};

// The warning a range gives, or an empty text when it gives none; acabou tells whether the
// next number lies past the end.
std::string AvisoFaixa(const FaixaNossoNumero& f, bool& acabou);

// Whether the range of the account is used up (the next number past its end), warning the
// person when it is or is about to be. Advisory: a missing row or any error gives what was
// known so far and no message.
bool AcabouFaixaNN(const core::Variant& CodigoBanco, const core::Variant& SeqContaCorrente);

// Shows the warning window modally with the text, and releases it.
void MostraMensagemNossoNumero(const std::string& mensagem, const core::Variant& conta);
