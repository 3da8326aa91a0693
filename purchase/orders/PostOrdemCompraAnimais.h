#pragma once
// The order's post to the webhook service when its approval is given or undone.
#include <string>

class TOrdemCompraAnimais;

// The module's document while a post runs.
extern TOrdemCompraAnimais* OrdemCompraAnimais;

// Posts the order (operacao "I" on approval, "D" on its undo) when the webhook resource is
// configured; nothing happens otherwise. Any refusal or failure raises
// "Erro ao comunicar com o WebHooks " + CR + the reason, so the caller rolls its state
// change back.
void EnviaOrdemCompraAnimais(const std::string& idOrdemCompra, const std::string& operacao);
