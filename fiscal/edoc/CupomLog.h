#pragma once
// What the coupon operations share: the dash line, the kind's word and path, the query strings
// with their values URL-encoded, and the log line written in a colour through RegistrarLogNFCe.
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/eDoc.h"

namespace edoc::cupom {

inline const std::string& Traco() {
    static const std::string traco(40, '-');
    return traco;
}

inline const char* Tipo(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? "NFe" : tipo == TeCFE ? "CFe" : "NFCe"; }
inline std::string Caminho(TTipoEnvioNFCe tipo) {
    return tipo == TeNFE ? "/ManagerAPIWeb/nfe/" : "/ManagerAPIWeb/nfce/";
}

// "name=value&..." with every value URL-encoded.
inline std::string Consulta(const std::vector<std::pair<std::string, std::string>>& campos) {
    std::string r;
    for (const auto& [nome, valor] : campos) r += (r.empty() ? "" : "&") + nome + "=" + EncodeURLText(valor);
    return r;
}

// One log line of the coupon in its colour; the colour goes back to black afterwards.
struct Linha {
    TF_eDoc& j;
    ui::RichEdit* log;
    double id;
    void operator()(const std::string& texto, TCorLogEDoc cor = TCorLogEDoc::Preto) const {
        j.corLogNFCe = cor;
        j.RegistrarLogNFCe(texto, log, id);
        j.corLogNFCe = TCorLogEDoc::Preto;
    }
};

}  // namespace edoc::cupom
