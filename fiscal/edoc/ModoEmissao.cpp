#include "fiscal/edoc/ModoEmissao.h"

#include <algorithm>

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

namespace edoc {

namespace modo_pdv {

// Advances n characters (not bytes) of UTF-8 text from byte offset at.
size_t AvancaCaracteres(const std::string& t, size_t at, size_t n) {
    while (n > 0 && at < t.size()) {
        ++at;
        while (at < t.size() && (static_cast<unsigned char>(t[at]) & 0xC0) == 0x80) ++at;
        --n;
    }
    return at;
}

// Drops the text before the marker and then `salto` characters from its start, never fewer
// than the marker itself (a 4-character skip would leave "L=" of "NORMAL="); the text stays
// as it is when the marker is missing.
void DescartaAte(std::string& t, const std::string& marca, size_t salto) {
    const auto p = t.find(marca);
    if (p == std::string::npos) return;
    t.erase(0, AvancaCaracteres(t, p, std::max(salto, marca.size())));
}

int CodigoModo(const std::string& palavra, bool nfce) {
    if (palavra == "Normal") return 0;
    if (palavra == "FSDA" || palavra == "FS") return 1;
    if (palavra == "DPEC") return 2;
    if (palavra == "SCAN") return 3;
    if (nfce) return 0;
    if (palavra == "SVCAN" || palavra == "EPEC") return 4;
    if (palavra == "SVCRS") return 5;
    return 0;
}

}  // namespace modo_pdv

TStatusNFCe lerStatusNFCe(const std::string& resposta, bool nfce) {
    using namespace modo_emissao;
    using namespace modo_pdv;
    std::string t = core::text::Trim(core::text::StringReplaceAll(resposta, "\r\n", " "));
    TStatusNFCe s;
    DescartaAte(t, "AMBIENTE=", 9);
    s.Ambiente = Antes(t, "MODOATUAL");
    DescartaAte(t, "MODOATUAL=", 10);
    s.Modo = CodigoModo(Antes(t, nfce ? "NORMAL=" : "SCAN="), nfce);
    // the NF-e reply has a label after each marker: 14 characters from the marker's start
    DescartaAte(t, "SCAN=", nfce ? 5 : 14);
    s.SitScan = Antes(t, "NORMAL=");
    DescartaAte(t, "NORMAL=", nfce ? 5 : 14);
    s.SitSefaz = Antes(t, "[Estatística]");
    return s;
}

std::string modoManagerNFCe(const std::string& codigo) {
    if (codigo == "1") return "1";
    if (codigo == "5") return "FSDA";
    if (codigo == "9") return "10";
    return {};
}

std::string mensagemModoAlterado(const std::string& nome) {
    if (core::text::UpperCase(nome) != "NORMAL")
        return "Modo de Emissão alterado com sucesso para Contingência " + nome + "\r";
    return "Modo de Emissão alterado com sucesso para " + nome;
}

}  // namespace edoc
