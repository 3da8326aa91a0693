#pragma once
// The seller's signature card on an order whose slaughter destination demands the check:
// its status for the order window's panel and its viewing through the desktop's program.
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/Types.h"

// The seller's newest card.
struct CartaoAssinatura {
    bool existe = false;
    bool expirado = false;       // DATA_VIGENCIA set
    std::string vigencia;        // DATA_VIGENCIA as text
    std::string nome;            // CARTAO_ASSINATURA_NOME
    core::Blob arquivo;          // CARTAO_ASSINATURA_ARQUIVO
};
CartaoAssinatura LeCartaoAssinatura(double idEntidadeProprietario);

inline constexpr ui::Color kCorCartaoAnexado = 47360;  // green 185

struct EstadoCartao {
    bool painelVisivel = false;
    bool consultado = false;  // the card was looked at: colour and text below apply
    ui::Color cor = ui::clRed;
    std::string texto;
    bool botaoVisivel = false;
};
// exigeConferencia: EXIGE_CONFERENCIA_ASSINATURA = 1; temPecuarista: ID_PECUARISTA not empty.
EstadoCartao StatusCartaoAssinatura(bool exigeConferencia, bool temPecuarista, const CartaoAssinatura& cartao);

// Writes the card into the temporary folder's "TERVALIA" and opens it through the shell sink.
// Only the stored name's last component is used. Returns the file opened, "" when the card
// has no file (the clerk is told so).
std::string VisualizaCartaoAssinatura(const CartaoAssinatura& cartao);
