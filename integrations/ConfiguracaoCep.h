#pragma once
// Installation settings of the postal-code service: its host and the fixed parts of the
// digest it checks. Never written to a log or a message.
#include <string>

struct ConfiguracaoCep {
    std::string host;      // "http://name:port" of the service
    std::string marcador;  // one digit after the authentication text
    std::string prefixo;   // two characters before it
    std::string sufixo;    // seven characters after it
};

// Loaded once: each value from the environment (ORVEX_CEP_HOST, ORVEX_CEP_MARKER,
// ORVEX_CEP_PREFIX, ORVEX_CEP_SUFFIX), else from "orvex.conf" beside the host program
// (cep_host=, cep_marker=, cep_prefix=, cep_suffix=), else the development defaults.
const ConfiguracaoCep& ConfiguracaoServicoCep();
void DefineConfiguracaoCep(const ConfiguracaoCep& configuracao);
