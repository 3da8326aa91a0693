#pragma once
// A recording automation server: every property written, method called and object reached
// is logged as one line under its path ("Conta.PadroesBoleto.SMTP.Porta = 25"), in order.
// Properties read back what was written, or a preset value.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Automacao.h"

namespace fakes {

class AutomacaoGravada {
public:
    // Registers progId; each created object is logged under raiz.
    AutomacaoGravada(std::string progId, std::string raiz);
    ~AutomacaoGravada();
    AutomacaoGravada(const AutomacaoGravada&) = delete;
    AutomacaoGravada& operator=(const AutomacaoGravada&) = delete;

    // A value a property answers before anything was written to it ("Conta.MascaraNossoNumero").
    void Predefine(const std::string& caminho, const core::Variant& valor);
    // What a call answers ("Word.Documents.Open[1].Content.Find.Execute"), Null when not set.
    void Responde(const std::string& chamada, const core::Variant& valor);
    const std::vector<std::string>& Registro() const { return estado_->registro; }

    struct Estado {
        std::vector<std::string> registro;
        std::map<std::string, core::Variant> valores;
        std::map<std::string, int> contagem;  // objects a method returned, by path
        std::map<std::string, core::Variant> respostas;
    };

private:
    std::string progId_;
    std::shared_ptr<Estado> estado_;
};

}  // namespace fakes
