#pragma once
// The ERP's approval of receivable titles, as far as these modules need it: a title sent for
// approval ("N", "Aguardando Aprovação") becomes approved ("A") or refused ("R") with the
// approving user and the day. The `aprova` command and the approvals window both come here.
#include <vector>

#include "platform/core/Variant.h"

namespace db {
class Connection;
}

namespace host {

struct TTituloAprovacao {
    core::Variant Titulo, Numero, Empresa, Valor, CriadoPor;
};

// The titles awaiting approval, in key order: SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO,
// CODIGO_EMPRESA, VALOR, USUARIO_CRIACAO, DATA_VENCIMENTO (the approvals window lists them).
extern const char* const kSqlTitulosAguardandoAprovacao;
std::vector<TTituloAprovacao> TitulosAguardandoAprovacao(db::Connection& c);

// Approves (or, with recusa, refuses) the title in one statement, so nothing is half-approved;
// core::Exception naming why, with nothing changed, for a title that is not awaiting approval.
void AprovaTitulo(db::Connection& c, double titulo, bool recusa);

}  // namespace host
