#pragma once
// The server's status reply, the emission modes of the mode box and the contingency reasons,
// without the window.
#include <string>
#include <vector>

#include "fiscal/edoc/Tipos.h"

namespace edoc {

struct StatusServico {
    std::string ambiente;
    std::string modo;  // the current mode as the server writes it
    std::string scan;
    std::string sefaz;
    // the mode box entry the mode selects, -1 to leave the box as it is
    int indiceModo = -1;
};

StatusServico lerStatusServico(const std::string& resposta);
// The reply reports an expired certificate ("CERTIFICADO VENCIDO EM ...").
bool certificadoVencido(const std::string& resposta);

// "Normal", "FS-DA", the company's SVC ("SVC-AN" or "SVC-RS") and "EPEC".
std::vector<std::string> modosNFe(const std::string& svc);
// The mode of the box entry at indice (0-based) showing texto.
TFormaEmissao formaEmissaoDoModo(int indice, const std::string& texto, const std::string& motivoContingencia);
// The name the server takes: "FS-DA" -> "FSDA", "SVC-AN" -> "SVCAN", "SVC-RS" -> "SVCRS".
std::string traduzirModo(const std::string& modo);
// The reasons of a ";"-separated text: trimmed, blanks left out.
std::vector<std::string> motivosContingencia(const std::string& texto);

// ---- point of sale and parameter readers
// The status reply read as the NFC-e (nfce true) or the NF-e parameters reader reads it.
TStatusNFCe lerStatusNFCe(const std::string& resposta, bool nfce);
// The mode value the NFC-e server takes for a mode code: "1", "FSDA" (5), "10" (9), else "".
std::string modoManagerNFCe(const std::string& codigo);
// The success box text of an NF-e mode change by name.
std::string mensagemModoAlterado(const std::string& nome);

}  // namespace edoc
