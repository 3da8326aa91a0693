#include "purchase/orders/EscalaAbate.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <string>

namespace escala_abate {

// The day's greatest sequence of the order's company and line, plus 1 (1 for an empty day).
const char* const kInsere =
    "INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, SEQUENCIA, DATA, ID_ORDEM_COMPRA_GADO) "
    "SELECT ORVEX_PEC.SQ_LOTE_ABATE.NEXTVAL, "
    "(SELECT NVL(MAX(L.SEQUENCIA), 0) + 1 FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO D "
    "  WHERE TRUNC(L.DATA) = TRUNC(:DATA) AND D.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "  AND D.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND D.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO), "
    "TRUNC(:DATA), O.ID_ORDEM_COMPRA_GADO FROM ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM";

template <class F>
void NaTransacao(db::Database& base, F&& passo) {
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        passo(base.GetConnection());
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

}  // namespace

double IncluiLoteEscala(db::Database& base, double ordem, core::DateTime data) {
    double lote = 0;
    escala_abate::NaTransacao(base, [&](db::Connection& c) {
        db::BindList binds{{"DATA", core::Variant(data)}, {"ORDEM", core::Variant(ordem)}};
        c.Execute(escala_abate::kInsere, binds);
        db::BindList nenhum;
        lote = c.Execute("SELECT ORVEX_PEC.SQ_LOTE_ABATE.CURRVAL FROM DUAL", nenhum).rows.at(0).at(0).AsFloat();
    });
    return lote;
}

void MoveLoteEscala(db::Database& base, double lote, core::DateTime data, double empresa, double linha, bool adianta) {
    escala_abate::NaTransacao(base, [&](db::Connection& c) {
        db::BindList binds{{"ID_LOTE_ABATE", core::Variant(lote)},
                           {"DATA", core::Variant(data)},
                           {"CODIGO_EMPRESA", core::Variant(empresa)},
                           {"ID_LINHA_PRODUCAO", core::Variant(linha)}};
        c.Execute(std::string("BEGIN ORVEX_PEC.PKG_LOTE_ABATE.") + (adianta ? "ADIANTA_ABATE" : "RETARDA_ABATE") +
                      "(:ID_LOTE_ABATE, :DATA, :CODIGO_EMPRESA, :ID_LINHA_PRODUCAO); END;",
                  binds);
    });
}
