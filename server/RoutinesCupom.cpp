// The point of sale's routines of its coupons as NFC-e or NF-e: the NF-e batch number, the
// description of a coupon's situation, the emission date and payment indicator of the text.
#include <string>
#include <utility>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace rotinas_cupom {

using db::engine::CallContext;

// Callers rely on: the next value of the coupons' NF-e batch sequence, one per call.
core::Variant NumeroLoteNfe(CallContext& ctx) {
    auto rs = ctx.session.Execute("SELECT ORVEX_PDV.SQ_LOTE_NFE_CUPOM.NEXTVAL FROM DUAL");
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

// Callers rely on: the clerk's word for each situation letter; null for an unknown one.
core::Variant DescricaoSituacao(CallContext& ctx) {
    if (ctx.args[0].IsNull()) return {};
    static const std::pair<const char*, const char*> nomes[] = {
        {"D", "Digitação"},  {"P", "Processamento"},   {"A", "Autorizada"}, {"G", "Denegada"},
        {"C", "Cancelada"},  {"B", "Não Transmitida"}, {"I", "Anulada"},    {"R", "Em Digitação"},
    };
    const std::string s = ctx.args[0].AsString();
    for (const auto& [codigo, nome] : nomes)
        if (s == codigo) return core::Variant(std::string(nome));
    return {};
}

// Callers rely on: "yyyy-mm-ddThh24:mi:ss-03:00", the plant's offset; null for null.
core::Variant FormatDateNfce(CallContext& ctx) {
    if (ctx.args[0].IsNull()) return {};
    db::BindList binds{{"D", ctx.args[0]}};
    auto rs = ctx.session.Execute("SELECT TO_CHAR(:D, 'YYYY-MM-DD') || 'T' || TO_CHAR(:D, 'HH24:MI:SS') || '-03:00' FROM DUAL",
                                  binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

// Callers rely on: "1" (on credit) when a receipt of the coupon is paid with the store's credit
// (SEFAZ code 05), else "0" (cash).
core::Variant FormaPagamentoNfce(CallContext& ctx) {
    db::BindList binds{{"ID", ctx.args[0]}};
    auto rs = ctx.session.Execute(
        "SELECT COUNT(*) FROM ORVEX_PDV.CUPOM_RECEBIMENTO R, ORVEX_PDV.FORMA_PAGAMENTO F"
        " WHERE R.ID_CUPOM = :ID AND F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO AND F.CODIGO_FORMA_PGTO_SEFAZ = '05'",
        binds);
    return core::Variant(std::string(!rs.rows.empty() && rs.rows[0][0].AsInteger() > 0 ? "1" : "0"));
}

// Callers rely on: only the digits of the text; null for null.
core::Variant SoNumero(CallContext& ctx) {
    if (ctx.args[0].IsNull()) return {};
    std::string r;
    for (char c : ctx.args[0].AsString())
        if (c >= '0' && c <= '9') r += c;
    return core::Variant(r);
}

void Registra(db::engine::Catalog& catalog, const char* nome, std::vector<const char*> parametros,
              core::Variant (*corpo)(CallContext&), db::engine::Routine::Effect efeito) {
    db::engine::Routine r;
    r.name = nome;
    r.isFunction = true;
    for (const char* p : parametros) r.params.push_back(db::engine::RoutineParam{p, false, false, {}});
    r.body = corpo;
    r.effect = efeito;
    catalog.Register(std::move(r));
}

}  // namespace rotinas_cupom

void RegisterRoutinesCupom(db::engine::Catalog& catalog) {
    using E = db::engine::Routine::Effect;
    rotinas_cupom::Registra(catalog, "ORVEX_PDV.SQ_NUMERO_LOTE_NFE", {}, rotinas_cupom::NumeroLoteNfe, E::ReadsOnly);
    rotinas_cupom::Registra(catalog, "ORVEX_PDV.DESCRICAO_SITUACAO", {"P_SITUACAO"}, rotinas_cupom::DescricaoSituacao,
                            E::ReadsOnly);
    rotinas_cupom::Registra(catalog, "ORVEX_PDV.FORMAT_DATE_NFCE", {"P_DATA"}, rotinas_cupom::FormatDateNfce,
                            E::ReadsOnly);
    rotinas_cupom::Registra(catalog, "ORVEX_PDV.RETORNA_FORMA_PGTO_NFCE", {"P_ID_CUPOM"},
                            rotinas_cupom::FormaPagamentoNfce, E::ReadsOnly);
    rotinas_cupom::Registra(catalog, "ORVEX_PDV.SO_NUMERO", {"P_TEXTO"}, rotinas_cupom::SoNumero, E::ReadsOnly);
}

}  // namespace server
