#pragma once
// What the point-of-sale program's stand-in (`orvex-host cupom`) asks of the manager for one
// coupon, across the module's boundary: plain fields only.
extern "C" {

struct OrvexPedidoCupom {
    const char* operacao;       // envia, reenvia, resolve, consulta, cancela, imprime, preview, email, xml
    double id_cupom;
    int tipo;                   // -1: the coupon's own kind; else a TTipoEnvioNFCe
    const char* justificativa;  // cancela
    const char* email;          // email
    // Each line the operation logged, in order, once it ends.
    void (*linha)(void* contexto, const char* texto);
    void* contexto;
    int resultado;  // out: 1 when the operation's result is true
};
}

namespace edoc {
// Runs the request as the point-of-sale program would: the manager created for the coupon's
// company and terminal (origin oePDV, connection tcDBE). Raises for an unknown coupon or
// operation and for the operation's failures.
void executarPedidoCupom(OrvexPedidoCupom& pedido);
}  // namespace edoc
