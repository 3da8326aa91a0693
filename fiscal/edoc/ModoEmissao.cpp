#include "fiscal/edoc/ModoEmissao.h"

#include "platform/core/Text.h"

namespace edoc {

namespace modo_emissao {

std::string Limpo(const std::string& texto) {
    std::string t = texto;
    for (char& c : t)
        if (c == '|' || c == ';') c = ' ';
    return core::text::Trim(t);
}

// The text before marca, cleaned; empty when marca is missing.
std::string Antes(const std::string& texto, const std::string& marca) {
    const auto p = texto.find(marca);
    return p == std::string::npos ? std::string() : Limpo(texto.substr(0, p));
}

// Drops everything up to and including marca; without it nothing is left.
void CortarApos(std::string& texto, const std::string& marca) {
    const auto p = texto.find(marca);
    if (p == std::string::npos) texto.clear();
    else texto.erase(0, p + marca.size());
}

int IndiceDoModo(const std::string& modo) {
    if (modo == "Normal") return 0;
    if (modo == "FSDA" || modo == "FS") return 1;
    if (modo == "SVCAN" || modo == "SVCRS") return 2;
    if (modo == "EPEC") return 3;
    return -1;
}

}  // namespace modo_emissao

StatusServico lerStatusServico(const std::string& resposta) {
    std::string t = core::text::Trim(core::text::StringReplaceAll(resposta, "\r\n", " "));
    StatusServico s;
    modo_emissao::CortarApos(t, "AMBIENTE=");
    s.ambiente = modo_emissao::Antes(t, "MODOATUAL");
    modo_emissao::CortarApos(t, "MODOATUAL=");
    s.modo = modo_emissao::Antes(t, "SCAN=");
    s.indiceModo = modo_emissao::IndiceDoModo(s.modo);
    modo_emissao::CortarApos(t, "SCAN=");
    s.scan = modo_emissao::Antes(t, "NORMAL=");
    modo_emissao::CortarApos(t, "NORMAL=");
    s.sefaz = modo_emissao::Antes(t, "[Estatística]");
    return s;
}

bool certificadoVencido(const std::string& resposta) {
    return core::text::UpperCase(resposta).find("CERTIFICADO VENCIDO EM") != std::string::npos;
}

std::vector<std::string> modosNFe(const std::string& svc) { return {"Normal", "FS-DA", svc, "EPEC"}; }

TFormaEmissao formaEmissaoDoModo(int indice, const std::string& texto, const std::string& motivoContingencia) {
    TFormaEmissao f;
    if (indice == 1) f = {5, "FS-DA", motivoContingencia};
    else if (texto == "SVC-AN") f = {6, "SVC-AN", motivoContingencia};
    else if (texto == "SVC-RS") f = {7, "SVC-RS", motivoContingencia};
    else if (texto == "EPEC") f = {4, "EPEC", motivoContingencia};
    else f = {1, "Normal", motivoContingencia};
    return f;
}

std::string traduzirModo(const std::string& modo) {
    if (modo == "FS-DA") return "FSDA";
    if (modo == "SVC-AN") return "SVCAN";
    if (modo == "SVC-RS") return "SVCRS";
    return modo;
}

std::vector<std::string> motivosContingencia(const std::string& texto) {
    std::vector<std::string> motivos;
    for (const auto& parte : core::text::Split(texto, ';'))
        if (auto m = core::text::Trim(parte); !m.empty()) motivos.push_back(m);
    return motivos;
}

}  // namespace edoc
