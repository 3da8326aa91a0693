#pragma once
// The serial barcode reader of the payment modality: its settings as the workstation's
// peripheral row gives them, and which entry of the bank tabs a scanned code goes to.
#include <optional>
#include <string>

#include "platform/core/Variant.h"
#include "platform/os/SerialPort.h"

namespace pagar {

enum class BitsParada { Um, UmEMeio, Dois };

struct ConfiguracaoLeitor {
    std::string porta = "COM2";
    int bitsPorSegundo = 9600;
    int bitsDados = 8;
    BitsParada bitsParada = BitsParada::Um;
    os::Parity paridade = os::Parity::None;
    os::FlowControl controleFluxo = os::FlowControl::Hardware;
};

// The reader's columns of the peripheral row (PORTA_LEITOR, BITS_SEGUNDOS_LEITOR,
// BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR).
struct ParametroLeitor {
    core::Variant porta, bitsPorSegundo, bitsDados, bitsParada, paridade, controleFluxo;
};

// The settings after the row: a value the reader does not understand keeps what was set, but
// for the stop bits (two) and the parity (space).
ConfiguracaoLeitor AplicaParametroLeitor(ConfiguracaoLeitor atual, const ParametroLeitor& p);

// The entry edit of the modality window that takes a scanned code for the row's bank, method
// and the bank's remittance layout; nothing for a bank without one.
std::optional<std::string> EntradaDoLeitor(int bancoModalidade, const std::string& modalidade, const std::string& leiaute);

}  // namespace pagar
