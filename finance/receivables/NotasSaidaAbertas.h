#pragma once
// What the receivable titles read of the outgoing-invoice windows and the returns wizard,
// which are not part of this module yet: whether each window is open and on which invoice.
// Those windows (and tests) set these answers.

namespace receber {

struct JanelaNotaSaida {
    bool aberta = false;
    double sequencialNotaSaida = 0;  // the window's current invoice
    double sequencialPedido = 0;     // its order, when it has one
};

struct NotasSaidaAbertas {
    bool faturamentoAberto = false;  // the billing window
    JanelaNotaSaida faturada;        // the billed-invoice window
    JanelaNotaSaida avulsa;          // the manual-invoice window
};

// The module's answers; all closed until a window opens.
NotasSaidaAbertas& JanelasNotaSaida();

}  // namespace receber

// Set while the returns wizard drives the title windows.
extern bool titulo_devolucao;
