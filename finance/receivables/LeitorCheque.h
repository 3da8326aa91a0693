#pragma once
// The cheque reader's side that needs no port: the fields taken from a cheque's magnetic
// (CMC-7) line and the serial settings a workstation's parameters give the reader's port.
#include <string>
#include <vector>

namespace receber {

// The line cleaned of its separator symbols and the fields at their fixed places; a short
// line gives short or empty fields (the length is checked where a cheque is inserted).
struct CamposCmc7 {
    std::string banco, agencia, cheque, conta, codigoBarra;
};
CamposCmc7 DivideCmc7(const std::string& linha);

enum class BitsParada { Um, UmEMeio, Dois };
enum class Paridade { Nenhuma, Par, Impar, Marca, Espaco };
enum class ControleFluxo { Nenhum, Hardware, Software };

struct AjustesPorta {
    std::string porta = "COM2";
    int velocidade = 2400;
    int bitsDados = 7;
    BitsParada bitsParada = BitsParada::Um;
    Paridade paridade = Paridade::Nenhuma;
    ControleFluxo fluxo = ControleFluxo::Nenhum;
};

// The port's settings after the workstation's parameters are applied to the current ones: a
// rate or data size outside the reader's lists keeps the current one, an unknown flow control
// too; stop bits other than 1 and 1.5 are two, an unknown parity is space.
AjustesPorta AplicaParametrosPorta(AjustesPorta atual, const std::string& porta, double velocidade, double bitsDados,
                                   double bitsParada, const std::string& paridade, const std::string& fluxo);

// The port's settings as the set-up dialog shows them; read back through AplicaParametrosPorta,
// whose texts they are. The rates and data sizes offered are those the reader takes.
struct TextosPorta {
    std::string porta, velocidade, bitsDados, bitsParada, paridade, fluxo;
};
TextosPorta TextosDaPorta(const AjustesPorta& ajustes);
AjustesPorta AjustesDosTextos(const AjustesPorta& atual, const TextosPorta& textos);
const std::vector<std::string>& VelocidadesLeitor();

}  // namespace receber
