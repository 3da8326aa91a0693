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

// CNPJ validator component: set CGC, read Valid.
class TCheckCGC : public Component {
public:
    explicit TCheckCGC(Component* owner) : Component(owner) {}
    ORVEX_CLASS("TCheckCGC", Component)
    const std::string& CGC() const { return cgc_; }
    void SetCGC(const std::string& cgc) {
        cgc_ = cgc;
        valid_ = CNPJValido(cgc);
    }
    bool Valid() const { return valid_; }

private:
    std::string cgc_;
    bool valid_ = false;
};

// CPF validator component: set CPF, read Valid.
class TCheckCPF : public Component {
public:
    explicit TCheckCPF(Component* owner) : Component(owner) {}
    ORVEX_CLASS("TCheckCPF", Component)
    const std::string& CPF() const { return cpf_; }
    void SetCPF(const std::string& cpf) {
        cpf_ = cpf;
        valid_ = CPFValido(cpf);
    }
    bool Valid() const { return valid_; }

private:
    std::string cpf_;
    bool valid_ = false;
};

}  // namespace ui
