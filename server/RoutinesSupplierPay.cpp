// ORVEX_VEN.PKG_SUPPLIER_PAY: the stand-in of the Supplier Pay credit service's package. Callers
// rely on each procedure taking the note id (P_ID_NOTA_FISCAL) and raising on a refusal; every
// accepted call leaves a row in ORVEX_VEN.SUPPLIER_PAY_CHAMADA, and a row of
// ORVEX_VEN.SUPPLIER_PAY_RECUSA for the note and procedure makes the service refuse with its text.
#include <cctype>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace supplier_pay {

void Chamada(db::engine::CallContext& ctx, const std::string& rotina) {
    db::BindList chave{{"NOTA", ctx.args[0]}, {"ROTINA", core::Variant(rotina)}};
    auto recusa = ctx.session.Execute(
        "SELECT MENSAGEM FROM ORVEX_VEN.SUPPLIER_PAY_RECUSA WHERE ID_NOTA_FISCAL = :NOTA AND ROTINA = :ROTINA", chave);
    if (!recusa.rows.empty())
        throw core::DatabaseError(20610, "ORA-20610: " + recusa.rows[0][0].AsString());
    ctx.session.Execute(
        "INSERT INTO ORVEX_VEN.SUPPLIER_PAY_CHAMADA (ID_SUPPLIER_PAY_CHAMADA, ID_NOTA_FISCAL, ROTINA, DATA_CHAMADA)"
        " VALUES (ORVEX_VEN.SQ_SUPPLIER_PAY_CHAMADA.NEXTVAL, :NOTA, :ROTINA, SYSDATE)",
        chave);
    if (rotina == "cancelarfaturamento") {
        db::BindList nota{{"NOTA", ctx.args[0]}};
        ctx.session.Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = SYSDATE WHERE ID_NOTA_FISCAL = :NOTA",
                            nota);
    }
}

}  // namespace supplier_pay

void RegisterRoutinesSupplierPay(db::engine::Catalog& catalog) {
    // revalidarpreautorizacao before a send, enviarfaturamento and solicitarboletos after it,
    // cancelarfaturamento for a cancelled note (which also stamps SUPPLIER_PAY_DATA_CANCELADA).
    for (const char* rotina : {"revalidarpreautorizacao", "enviarfaturamento", "solicitarboletos", "cancelarfaturamento"}) {
        db::engine::Routine r;
        r.name = std::string("ORVEX_VEN.PKG_SUPPLIER_PAY.") + rotina;
        for (char& c : r.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        r.isFunction = false;
        r.params = {db::engine::RoutineParam{"P_ID_NOTA_FISCAL", false, false, {}}};
        const std::string nome = rotina;
        r.body = [nome](db::engine::CallContext& ctx) {
            supplier_pay::Chamada(ctx, nome);
            return core::Variant();
        };
        catalog.Register(std::move(r));
    }
}

}  // namespace server
