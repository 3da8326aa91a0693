// The manager's settings the e-document manager sets through the mode path: whether the DANFE
// prints the taxable unit.
#include "fakes/EDocFake.h"

namespace fakes {

std::string EDocFake::ImprimirUnidadeTributada() const {
    std::lock_guard lock(dados_);
    return imprimirUnidadeTributada_;
}

void EDocFake::SetFalhaConfiguracao(std::string mensagem) {
    std::lock_guard lock(dados_);
    falhaConfiguracao_ = std::move(mensagem);
}

// Called by Answer with the lock held.
ScriptedReply EDocFake::Configuracao(const RecordedRequest& request) {
    ScriptedReply r;
    r.status = 200;
    r.contentType = "text/plain; charset=utf-8";
    if (!falhaConfiguracao_.empty()) {
        r.body = Erro("EspdManNFeException", falhaConfiguracao_);
        return r;
    }
    imprimirUnidadeTributada_ = FormFields(request.query)["ImprimirUnidadeTributada"];
    r.body = "OK" + d_ + "Configuração alterada";
    return r;
}

}  // namespace fakes
