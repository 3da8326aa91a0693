#include "host/standins/Aprovacao.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace host {

const char* const kSqlTitulosAguardandoAprovacao =
    "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR, USUARIO_CRIACAO, DATA_VENCIMENTO"
    "  FROM ORVEX_FIN.TITULO_RECEBER WHERE SITUACAO_APROVACAO = 'N' ORDER BY SEQUENCIAL_TITULO_RECEBER";

std::vector<TTituloAprovacao> TitulosAguardandoAprovacao(db::Connection& c) {
    auto rs = c.Execute(kSqlTitulosAguardandoAprovacao);
    std::vector<TTituloAprovacao> titulos;
    for (const auto& r : rs.rows) titulos.push_back({r[0], r[1], r[2], r[3], r[4]});
    return titulos;
}

void AprovaTitulo(db::Connection& c, double titulo, bool recusa) {
    db::BindList b{{"T", core::Variant(titulo)}, {"S", core::Variant(recusa ? "R" : "A")}};
    // only a title awaiting approval changes
    auto feito = c.Execute(
        "UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :S, DATA_APROVACAO = SYSDATE, USUARIO_APROVACAO = USER"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND SITUACAO_APROVACAO = 'N' AND DATA_BAIXA IS NULL",
        b);
    if (feito.rowsAffected == 1) return;
    const std::string nome = core::text::ShortestNumber(titulo);
    db::BindList t{{"T", core::Variant(titulo)}};
    auto rs = c.Execute(
        "SELECT NVL(SITUACAO_APROVACAO, 'A'), DATA_BAIXA FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", t);
    if (rs.rows.empty()) throw core::Exception("no receivable title " + nome);
    if (!rs.rows[0][1].IsNull()) throw core::Exception("receivable title " + nome + " is settled");
    throw core::Exception("receivable title " + nome + " is not awaiting approval (state " + rs.rows[0][0].AsString() + ")");
}

}  // namespace host
