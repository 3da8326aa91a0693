#pragma once
// What the clerk typed in the cancellation window, kept for the database cancellation of the
// notes and CT-e of one cancel action: written when the window is confirmed, cleared by the
// action before the window shows.
#include <string>

namespace edoc {

struct DadosCancelamento {
    std::string justificativa;
    std::string motivo;
    bool cancelamentoNota = false;  // a note was cancelled
    int sequencialPedidoDestino = 0;
    int idRecepcaoProduto = 0;
    int reimprime = 0;
    // The cancellation window found several selected documents with reader-controlled items:
    // each takes its own reception and destination from the selection.
    bool vVariosDocumentosComLeitor = false;
};

DadosCancelamento& dadosCancelamentoRegistrados();
void dadosCancelamento(const std::string& Justificativa, const std::string& Motivo, bool CancelamentoNota,
                       int SequencialPedidoDestino, int IdRecepcaoProduto, int Reimprime);
void limparDadosCancelamento();

}  // namespace edoc
