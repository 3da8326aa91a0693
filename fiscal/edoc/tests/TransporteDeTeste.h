#pragma once
// A transport half that does nothing: tests derive from it and keep only what they look at.
#include <string>

#include "fiscal/edoc/DocumentosTransporte.h"

class TransporteDeTeste : public edoc::DocumentosTransporte {
public:
    bool AbaAtiva(TF_eDoc&) override { return false; }
    db::Query* QueryAtiva(TF_eDoc&) override { return nullptr; }
    void Enviar(TF_eDoc&) override {}
    void Resolver(TF_eDoc&) override {}
    void AtualizarStatus(TF_eDoc&) override {}
    void AlterarModo(TF_eDoc&, const std::string&) override {}
    void Consultar(TF_eDoc&, const std::string&, TRetornoManager&, double) override {}
    void VerificarFaturamentoCTeRomaneio(TF_eDoc&, double) override {}
    void VerificarViagemRomaneio(TF_eDoc&, double) override {}
    void EnviarViagemMonitoramento(TF_eDoc&) override {}
};
