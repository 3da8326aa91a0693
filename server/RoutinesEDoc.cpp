// The e-document manager's server side: the state words of a note, its emission mode, the
// carrier rule checked before a note goes to the server, the layout's technical notes and the
// CSRT hash, which is computed here so that the company's CSRT never leaves the server.
#include <map>
#include <utility>

#include "platform/core/Digest.h"
#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/Settings.h"

namespace server {
namespace edoc_rotinas {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

core::Variant Primeiro(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

core::Variant DescricaoSituacao(CallContext& ctx) {
    static const std::map<std::string, std::string> descricoes = {
        {"D", "Em Digitação"}, {"P", "Em Processamento"}, {"A", "Autorizada"}, {"G", "Denegada"},
        {"C", "Cancelada"},    {"I", "Inutilizada"},      {"R", "Rejeitada"}};
    // "NS": the letters of an outgoing invoice, which mean other things than a document's.
    static const std::map<std::string, std::string> notaSaida = {
        {"P", "Aberta"},   {"D", "Divergente"}, {"G", "Em Emissão"},
        {"I", "Emitida"},  {"C", "Cancelada"},  {"R", "Denegada"}};
    const bool saida = !ctx.args[1].IsNull() && ctx.args[1].AsString() == "NS";
    if (ctx.args[0].IsNull()) return saida ? core::Variant(std::string("Aberta")) : core::Variant();
    const auto& tabela = saida ? notaSaida : descricoes;
    auto it = tabela.find(ctx.args[0].AsString());
    return it == tabela.end() ? ctx.args[0] : core::Variant(it->second);
}

// Contingency keeps its reason and moment; the normal mode clears both.
core::Variant SetarFormaEmissao(CallContext& ctx) {
    db::BindList binds{{"F", ctx.args[1]}, {"J", ctx.args[2]}, {"N", ctx.args[0]}};
    ctx.session.Execute(
        "UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_EMISSAO = :F,"
        " JUSTIFICATIVA_CONTINGENCIA = CASE WHEN :F = 1 THEN NULL ELSE :J END,"
        " DATA_CONTINGENCIA = CASE WHEN :F = 1 THEN NULL ELSE SYSDATE END"
        " WHERE ID_NOTA_FISCAL = :N",
        binds);
    return {};
}

core::Variant DenegarNFe(CallContext& ctx) {
    db::BindList binds{{"N", ctx.args[0]}};
    ctx.session.Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :N", binds);
    return {};
}

// Freight paid by the emitter (0), the recipient (1) or a third party (2) is carried by someone
// the document must name; own transport (3, 4) and no transport (9) need no carrier.
core::Variant ValidaRegraTransportadora(CallContext& ctx) {
    db::BindList binds{{"N", ctx.args[0]}};
    auto rs = ctx.session.Execute(
        "SELECT MODALIDADE_FRETE, SEQUENCIAL_TRANSPORTADORA, NUMERO_DOCUMENTO FROM ORVEX_NFE.NOTA_FISCAL"
        " WHERE ID_NOTA_FISCAL = :N",
        binds);
    if (rs.rows.empty()) return {};
    const auto& r = rs.rows[0];
    const int modalidade = r[0].IsNull() ? 9 : static_cast<int>(r[0].AsFloat());
    if (modalidade >= 0 && modalidade <= 2 && r[1].IsNull())
        throw core::DatabaseError(20001, "ORA-20001: A nota fiscal " + r[2].AsString() +
                                             " precisa de uma transportadora para a modalidade de frete " +
                                             std::to_string(modalidade) + ".");
    return {};
}

core::Variant LinhaDigitavelNota(CallContext& ctx) {
    return Primeiro(ctx,
                    "SELECT MAX(B.LINHA_DIGITAVEL) FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                    " ORVEX_FIN.TITULO_RECEBER_BOLETO B WHERE N.ID_NOTA_FISCAL = :N"
                    " AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                    " AND B.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
                    {{"N", ctx.args[0]}});
}

core::Variant DataVigenciaNotaTecnica(CallContext& ctx) {
    return Primeiro(ctx,
                    "SELECT MIN(DATA_VIGENCIA) FROM ORVEX_PDV.NOTA_TECNICA WHERE CODIGO_EMPRESA = :E AND MODELO = :M"
                    " AND AMBIENTE = :A AND NOTA = :T AND VERSAO = :V",
                    {{"E", ctx.args[0]}, {"M", ctx.args[1]}, {"A", ctx.args[2]}, {"T", ctx.args[3]}, {"V", ctx.args[4]}});
}

// The map a settlement's early-slaughter incentive was granted under; the third argument (a
// lot) narrows nothing yet, the map being the settlement's.
core::Variant NumeroMapaIncentivoPrecoce(CallContext& ctx) {
    return Primeiro(ctx,
                    "SELECT A.NUMERO_MAPA_PRECOCE FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ORDEM_COMPRA_GADO O"
                    " WHERE A.ID_ACERTO = :A AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO AND O.CODIGO_EMPRESA = :E",
                    {{"A", ctx.args[1]}, {"E", ctx.args[0]}});
}

RoutineParam Param(const char* nome) { return RoutineParam{nome, false, false, {}}; }

void Registra(db::engine::Catalog& catalog, const char* nome, bool funcao, std::vector<RoutineParam> params,
              std::function<core::Variant(CallContext&)> corpo, Routine::Effect efeito = Routine::Effect::ByKind) {
    Routine r;
    r.name = nome;
    r.isFunction = funcao;
    r.params = std::move(params);
    r.body = std::move(corpo);
    r.effect = efeito;
    catalog.Register(std::move(r));
}

}  // namespace edoc_rotinas

std::string HashCsrt(const std::string& csrt, const std::string& chave) {
    const auto digest = core::digest::Sha1(csrt + chave);
    return core::digest::Base64Encode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

void RegisterRoutinesEDoc(db::engine::Catalog& catalog, const Settings& settings) {
    using namespace edoc_rotinas;
    // The second argument names whose letter it is: "NF" a fiscal document (the default), "NS" an
    // outgoing invoice; an invoice without a letter is open.
    Registra(catalog, "ORVEX_NFE.DESCRICAO_SITUACAO", true,
             {Param("P_SITUACAO"), RoutineParam{"P_TIPO", false, true, core::Variant(std::string("NF"))}},
             DescricaoSituacao);
    Registra(catalog, "ORVEX_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO", false,
             {Param("P_ID_NOTA"), Param("P_FORMA_EMISSAO"), Param("P_JUSTIFICATIVA")}, SetarFormaEmissao);
    Registra(catalog, "ORVEX_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE", false, {Param("P_ID_NOTA")}, DenegarNFe);
    Registra(catalog, "ORVEX_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA", false, {Param("P_ID_NOTA")},
             ValidaRegraTransportadora, Routine::Effect::ReadsOnly);
    Registra(catalog, "ORVEX_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA", true, {Param("P_ID_NOTA")}, LinhaDigitavelNota);
    Registra(catalog, "ORVEX_PDV.DATAVIGENCIANOTATECNICA", true,
             {Param("P_EMPRESA"), Param("P_MODELO"), Param("P_AMBIENTE"), Param("P_NOTA"), Param("P_VERSAO")},
             DataVigenciaNotaTecnica);
    Registra(catalog, "ORVEX_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE", true,
             {Param("P_EMPRESA"), Param("P_ID_ACERTO"), Param("P_ID_LOTE")}, NumeroMapaIncentivoPrecoce);
    Registra(catalog, "ORVEX_NFE.HASH_CSRT", true, {Param("P_EMPRESA"), Param("P_CHAVE")},
             [csrts = settings.csrt](CallContext& ctx) -> core::Variant {
                 if (ctx.args[0].IsNull() || ctx.args[1].IsNull()) return {};
                 auto it = csrts.find(static_cast<int>(ctx.args[0].AsFloat()));
                 if (it == csrts.end() || it->second.empty()) return {};
                 return core::Variant(HashCsrt(it->second, ctx.args[1].AsString()));
             });
}

}  // namespace server
