#include "fiscal/edoc/eDoc.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "transport/CTeTx2.h"

namespace transporte {

std::string JanelaEDocCTe::versaoCteModal() const {
    db::Query& parametros = *janela_.Q_Parametros;
    // the builder finds the parameters open even when the window closed them
    if (!parametros.Active()) parametros.Open();
    return parametros.FieldByName("VERSAO_CTE_MODAL").AsString();
}

void JanelaEDocCTe::log(const std::string& texto, TCorLogEDoc cor) { janela_.exibirLog(texto, cor); }

void JanelaEDocCTe::adicionarEmailDestinatario(double id_cte, std::vector<std::string>& lista) {
    janela_.adicionarEmailDestinatarioCTe(id_cte, lista);
}

}  // namespace transporte
