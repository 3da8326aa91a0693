#pragma once
// What the e-document server's paths share: plain-text replies, posted lines and upper-casing.
#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fakes/LoopbackServer.h"

namespace fakes::edoc_textos {

inline ScriptedReply Texto(std::string corpo, int status = 200) {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(corpo);
    r.contentType = "text/plain; charset=utf-8";
    return r;
}

// The posted text's lines without their CR.
inline std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> out;
    std::string linha;
    std::stringstream in(texto);
    while (std::getline(in, linha)) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        out.push_back(linha);
    }
    return out;
}

inline std::string Maiusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace fakes::edoc_textos
