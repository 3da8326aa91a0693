// The traceability service's delivery library as the ERP installs it beside the host program:
// `envioXML` posts an order's record to the address it is given, as the user, and answers with
// what the service answered. Texts in and out are Windows-1252. A transport failure or a refusal
// answers "FALHA ...", which the caller takes as a failed delivery; the password never appears
// in an answer.
#include <string>

#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"

namespace {

// Kept until the next call; a thread-local would pin the library in memory past its unloading.
std::string resposta;

std::string Envia(const std::string& url, const std::string& xml, const std::string& usuario,
                  const std::string& senha) {
    try {
        net::HttpClient cliente;  // the platform's time-out
        cliente.SetBasicAuth(core::text::FromAnsi(usuario), core::text::FromAnsi(senha));
        const net::HttpResponse r = cliente.Post(url, xml, "text/xml; charset=windows-1252");
        if (!r.Ok()) return core::text::ToAnsi("FALHA HTTP " + std::to_string(r.StatusCode) + " " + r.StatusText);
        return r.Body;
    } catch (const std::exception& e) {
        std::string texto = e.what();
        if (!senha.empty()) texto = core::text::StringReplaceAll(texto, core::text::FromAnsi(senha), "********");
        return core::text::ToAnsi("FALHA " + texto);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha) {
    resposta = Envia(url ? url : "", xml ? xml : "", usuario ? usuario : "", senha ? senha : "");
    return resposta.c_str();
}
