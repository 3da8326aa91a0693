#include "integrations/ConfiguracaoCep.h"

#include <fstream>
#include <optional>

#include "framework/Instalacao.h"
#include "platform/core/Text.h"
#include "platform/os/Os.h"

namespace {

std::optional<ConfiguracaoCep>& Atual() {
    static std::optional<ConfiguracaoCep> atual;
    return atual;
}

ConfiguracaoCep Carrega() {
    // a loopback port where nothing listens: a development installation asks nobody
    ConfiguracaoCep c{"http://127.0.0.1:9", "7", "QR", "CEPORVX"};
    struct Chave {
        const char* arquivo;
        const char* ambiente;
        std::string ConfiguracaoCep::*campo;
    };
    const Chave chaves[] = {{"cep_host", "ORVEX_CEP_HOST", &ConfiguracaoCep::host},
                            {"cep_marker", "ORVEX_CEP_MARKER", &ConfiguracaoCep::marcador},
                            {"cep_prefix", "ORVEX_CEP_PREFIX", &ConfiguracaoCep::prefixo},
                            {"cep_suffix", "ORVEX_CEP_SUFFIX", &ConfiguracaoCep::sufixo}};
    std::ifstream in(PastaPrograma() + "orvex.conf");
    std::string linha;
    while (in && std::getline(in, linha)) {
        auto eq = linha.find('=');
        if (eq == std::string::npos) continue;
        const auto nome = core::text::Trim(linha.substr(0, eq));
        const auto valor = core::text::Trim(linha.substr(eq + 1));
        for (const auto& k : chaves)
            if (nome == k.arquivo && !valor.empty()) c.*k.campo = valor;
    }
    for (const auto& k : chaves)
        if (auto v = os::GetEnv(k.ambiente); !v.empty()) c.*k.campo = v;
    return c;
}

}  // namespace

const ConfiguracaoCep& ConfiguracaoServicoCep() {
    if (!Atual()) Atual() = Carrega();
    return *Atual();
}

void DefineConfiguracaoCep(const ConfiguracaoCep& configuracao) { Atual() = configuracao; }
