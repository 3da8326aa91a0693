#pragma once
// Slips printed by the outside slip component ("CobreBemX.ContaCorrente") instead of the slip
// engine: the account's defaults and the title's one charge document, then the print.
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace db {
class DataSet;
}
namespace os {
class AutomationObject;
}

namespace boleto {

// Installation settings of the component's e-mail defaults (environment ORVEX_COBREBEMX_SMTP,
// _USUARIO, _SENHA, _URL); the password is never logged.
struct ConfiguracaoCobreBemX {
    std::string servidorSmtp;  // empty: this machine
    std::string usuario = "wolpira";
    std::string senha = "wolpira";
    std::string urlBase = "http://localhost";  // where the maker's images are published
};
const ConfiguracaoCobreBemX& ConfiguracaoComponente();
void DefineConfiguracaoComponente(const ConfiguracaoCobreBemX& c);

// What the slip window hands over besides the title row.
struct ContextoCobreBemX {
    core::Variant caminhoImagens;  // CAMINHO_IMAGENS_COBREBEMX of the financial parameters
    int descontoAbatimentoBoleto = 0;
    std::string calculoMora, calculoMulta;
    int codigoBanco = 0;
    std::string bancoCorrespondente;
    std::string numeroBoletoTitulo;
};

// Prints the current row of the title query (the columns of the slip generation's query)
// through the component; returns the account object it used. A missing image folder or an
// empty or zero own number is told and ends with the silent abort, printing nothing.
std::shared_ptr<os::AutomationObject> ImprimirCobreBemX(const db::DataSet& titulo, const ContextoCobreBemX& ctx);
// The bank's own receipt HTML; empty when it has none.
std::string HTMLBoletoCobreBemX(double banco);

}  // namespace boleto
