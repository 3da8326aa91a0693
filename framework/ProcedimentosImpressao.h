#pragma once
// Print procedures an installation names in its configuration: looked up by their exact name in
// the module's own registry and called there; no library is ever loaded by a configured name.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"

// A named print procedure that cannot be resolved: empty or unknown name.
class ErroCarregandoDll : public core::Exception {
public:
    using core::Exception::Exception;
};

// The name as a configuration column gives it: Null is empty, blanks around it go.
std::string NomeProcedimentoConfigurado(const core::Variant& valor);

// Shows a print site's failure message as an error box with an OK button.
void AvisaFalhaImpressao(const std::string& mensagem);

// The module's procedures of one argument list (the window by reference, then the site's own).
template <class... Args>
class ProcedimentosImpressao {
public:
    using Procedimento = std::function<void(Args...)>;

    static ProcedimentosImpressao& Modulo() {
        static ProcedimentosImpressao registro;
        return registro;
    }

    void Registra(const std::string& nome, Procedimento p) { procedimentos_[nome] = std::move(p); }
    void Remove(const std::string& nome) { procedimentos_.erase(nome); }

    // The procedure named exactly `nome`; an empty or unknown name raises ErroCarregandoDll.
    const Procedimento& Procura(const std::string& nome) const {
        auto it = nome.empty() ? procedimentos_.end() : procedimentos_.find(nome);
        if (it == procedimentos_.end() || !it->second) throw ErroCarregandoDll("erro tratado");
        return it->second;
    }

    void Chama(const std::string& nome, Args... args) const { Procura(nome)(std::forward<Args>(args)...); }

    // The guarded call of a print button: a procedure that cannot be resolved ends in the site's
    // message and false, so the handler goes on; what the procedure itself raises passes on.
    bool Executa(const std::string& nome, const std::string& mensagem, Args... args) const {
        try {
            Chama(nome, std::forward<Args>(args)...);
            return true;
        } catch (const ErroCarregandoDll&) {
            AvisaFalhaImpressao(mensagem);
            return false;
        }
    }

private:
    std::map<std::string, Procedimento> procedimentos_;
};
