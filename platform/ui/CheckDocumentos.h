#pragma once
// The CPF and CNPJ check-digit validators: components that take a document (punctuation is
// ignored) and say whether its check digits are right.
#include <string>
#include <string_view>

#include "platform/ui/Component.h"

namespace ui {

// The two check digits of the first 9 digits of a CPF or 12 of a CNPJ; "" when digits does
// not hold that many digits.
std::string DigitosCPF(std::string_view digits);
std::string DigitosCNPJ(std::string_view digits);
// Eleven (fourteen) digits with the right check digits, not all the same digit.
bool CPFValido(std::string_view documento);
bool CNPJValido(std::string_view documento);

// What both validators hold: the document last given and whether it passed.
class CheckDocumento : public Component {
public:
    using Component::Component;
    bool Valid() const { return valid_; }

protected:
    void Check(const std::string& documento, bool (*valido)(std::string_view)) {
        documento_ = documento;
        valid_ = valido(documento);
    }
    std::string documento_;

private:
    bool valid_ = false;
};

// CNPJ validator component: set CGC, read Valid.
class TCheckCGC : public CheckDocumento {
public:
    explicit TCheckCGC(Component* owner) : CheckDocumento(owner) {}
    ORVEX_CLASS("TCheckCGC", Component)
    const std::string& CGC() const { return documento_; }
    void SetCGC(const std::string& cgc) { Check(cgc, CNPJValido); }
};

// CPF validator component: set CPF, read Valid.
class TCheckCPF : public CheckDocumento {
public:
    explicit TCheckCPF(Component* owner) : CheckDocumento(owner) {}
    ORVEX_CLASS("TCheckCPF", Component)
    const std::string& CPF() const { return documento_; }
    void SetCPF(const std::string& cpf) { Check(cpf, CPFValido); }
};

}  // namespace ui
