#include "framework/Instalacao.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "platform/core/Text.h"
#include "platform/os/Os.h"

namespace {

// A whole number of seconds, not below 0; the default for anything else.
int SegundosOu(const std::string& texto, int padrao) {
    try {
        size_t lidos = 0;
        const int n = std::stoi(texto, &lidos);
        return lidos == texto.size() && n >= 0 ? n : padrao;
    } catch (...) {
        return padrao;
    }
}

std::optional<ConfiguracaoInstalacao>& Atual() {
    static std::optional<ConfiguracaoInstalacao> atual;
    return atual;
}

ConfiguracaoInstalacao Carrega() {
    ConfiguracaoInstalacao c;
    std::ifstream in(PastaPrograma() + "orvex.conf");
    std::string linha;
    while (in && std::getline(in, linha)) {
        auto eq = linha.find('=');
        if (eq == std::string::npos) continue;
        auto chave = core::text::Trim(linha.substr(0, eq));
        auto valor = core::text::Trim(linha.substr(eq + 1));
        if (valor.empty()) continue;
        if (chave == "pamcard_namespace") c.namespacePamCard = valor;
        if (chave == "tms_namespace") c.namespaceCargas = valor;

        if (chave == "role_password") c.senhaPapel = valor;
        if (chave == "crypt_key") c.chaveCriptografia = valor;
        if (chave == "freight_server") c.servidorFrete = valor;
        if (chave == "sat_cnpj") c.satCnpj = valor;
        if (chave == "sat_grupo") c.satGrupo = valor;
        if (chave == "sat_usuario") c.satUsuario = valor;
        if (chave == "sat_senha") c.satSenha = valor;
        if (chave == "ravex_endereco") c.enderecoRavex = valor;
        if (chave == "espera_fila_impressao") c.esperaFilaImpressao = SegundosOu(valor, c.esperaFilaImpressao);
    }
    if (auto v = os::GetEnv("ORVEX_PAMCARD_NAMESPACE"); !v.empty()) c.namespacePamCard = v;
    if (auto v = os::GetEnv("ORVEX_TMS_NAMESPACE"); !v.empty()) c.namespaceCargas = v;

    if (auto v = os::GetEnv("ORVEX_ROLE_PASSWORD"); !v.empty()) c.senhaPapel = v;
    if (auto v = os::GetEnv("ORVEX_CRYPT_KEY"); !v.empty()) c.chaveCriptografia = v;
    if (auto v = os::GetEnv("ORVEX_FREIGHT_SERVER"); !v.empty()) c.servidorFrete = v;
    for (auto [nome, campo] : {std::pair{"ORVEX_SAT_CNPJ", &c.satCnpj}, std::pair{"ORVEX_SAT_GRUPO", &c.satGrupo},
                               std::pair{"ORVEX_SAT_USUARIO", &c.satUsuario}, std::pair{"ORVEX_SAT_SENHA", &c.satSenha}})
        if (auto v = os::GetEnv(nome); !v.empty()) *campo = v;
    if (auto v = os::GetEnv("ORVEX_RAVEX_ADDRESS"); !v.empty()) c.enderecoRavex = v;
    if (auto v = os::GetEnv("ORVEX_PRINT_QUEUE_WAIT"); !v.empty()) c.esperaFilaImpressao = SegundosOu(v, c.esperaFilaImpressao);
    return c;
}

}  // namespace

const ConfiguracaoInstalacao& Instalacao() {
    if (!Atual()) Atual() = Carrega();
    return *Atual();
}

void DefineInstalacao(const ConfiguracaoInstalacao& configuracao) { Atual() = configuracao; }

std::string PastaPrograma() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return os::CurrentFolder() + "/";
    return exe.parent_path().string() + "/";
}
