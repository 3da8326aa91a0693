// ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO: the bank's own number of a receivable title;
// ORVEX_FIN.PARCELA and ORVEX_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE, read by the slips;
// ORVEX_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN, the title a credit-bureau notice's slip is made of;
// GERA_TITULO_COMPLEMENTAR and EXCLUI_TITULO_COMPLEMENTAR, the title of a complementary or substitute slip.
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

bool TemNossoNumero(const core::Variant& v) {
    if (v.IsNull()) return false;
    const std::string s = v.AsString();
    return s.find_first_not_of(' ') != std::string::npos && s != ".";
}

// The digits after the title number's last "-" or "/", as three digits; "001" without them.
std::string Parcela(const std::string& numero) {
    const size_t p = numero.find_last_of("-/");
    std::string digitos;
    if (p != std::string::npos)
        for (char c : numero.substr(p + 1))
            if (c >= '0' && c <= '9') digitos += c;
    if (digitos.empty() || digitos.size() > 3 || std::stoi(digitos) == 0) return "001";
    return std::string(3 - digitos.size(), '0') + digitos;
}

}  // namespace

void RegisterRoutinesNossoNumero(db::engine::Catalog& catalog) {
    // GERANOSSONUMERO(title): leaves the own number in the title's NUMERO_TITULO_BANCO. A title
    // that has one (neither empty nor ".") keeps it, so printing a slip again never renumbers
    // it; otherwise it takes the next number of its bank (TIPO_NUMERACAO_BOLETO "B", the
    // default) or of its account ("C": the title's own account, else the bank's default one),
    // and that counter moves on in the same transaction.
    db::engine::Routine r;
    r.name = "ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO";
    r.isFunction = false;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_RECEBER", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList titulo{{"T", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT T.NUMERO_TITULO_BANCO, T.CODIGO_BANCO, NVL(B.TIPO_NUMERACAO_BOLETO, 'B'),"
            " NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"
            " FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.BANCO B"
            " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO",
            titulo);
        if (rs.rows.empty())
            throw core::DatabaseError(20001, "ORA-20001: Título a receber " + ctx.args[0].AsString() + " inexistente.");
        const auto& linha = rs.rows[0];
        if (TemNossoNumero(linha[0])) return core::Variant();
        if (linha[1].IsNull())
            throw core::DatabaseError(20002, "ORA-20002: O título " + ctx.args[0].AsString() + " não tem banco.");
        const bool daConta = linha[2].AsString() == "C";
        if (daConta && linha[3].IsNull())
            throw core::DatabaseError(20003, "ORA-20003: O título " + ctx.args[0].AsString() + " não tem conta corrente.");
        db::BindList dono{{"K", daConta ? linha[3] : linha[1]}};
        const std::string tabela = daConta ? "ORVEX_FIN.CONTA_CORRENTE" : "ORVEX_FIN.BANCO";
        const std::string onde = daConta ? " WHERE SEQUENCIAL_CONTA_CORRENTE = :K" : " WHERE CODIGO_BANCO = :K";
        ctx.session.Execute("UPDATE " + tabela + " SET NUMERO_BOLETO = NVL(NUMERO_BOLETO, 0) + 1" + onde, dono);
        auto proximo = ctx.session.Execute("SELECT NUMERO_BOLETO FROM " + tabela + onde, dono);
        const double numero = proximo.rows.at(0)[0].AsFloat();
        db::BindList novo{{"N", core::Variant(std::to_string(static_cast<long long>(std::llround(numero))))},
                          {"T", ctx.args[0]}};
        ctx.session.Execute("UPDATE ORVEX_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                            novo);
        return core::Variant();
    };
    catalog.Register(std::move(r));

    // PARCELA(title): the instalment of the title as its slip prints it, three digits.
    db::engine::Routine parcela;
    parcela.name = "ORVEX_FIN.PARCELA";
    parcela.isFunction = true;
    parcela.params = {db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_RECEBER", false, false, {}}};
    parcela.body = [](db::engine::CallContext& ctx) {
        db::BindList titulo{{"T", ctx.args[0]}};
        auto rs = ctx.session.Execute("SELECT NUMERO_TITULO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                      titulo);
        return core::Variant(Parcela(rs.rows.empty() ? std::string() : rs.rows[0][0].AsString()));
    };
    catalog.Register(std::move(parcela));

    // FORMATA_CODIGO_CEDENTE(bank, code and digit): the beneficiary code as the bank's files
    // and slips show it: letters and digits only.
    db::engine::Routine cedente;
    cedente.name = "ORVEX_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE";
    cedente.isFunction = true;
    cedente.params = {db::engine::RoutineParam{"P_CODIGO_BANCO", false, false, {}},
                      db::engine::RoutineParam{"P_CODIGO_CEDENTE", false, false, {}}};
    cedente.body = [](db::engine::CallContext& ctx) {
        std::string codigo;
        for (char c : ctx.args[1].AsString())
            if (std::isalnum(static_cast<unsigned char>(c))) codigo += c;
        return codigo.empty() ? core::Variant() : core::Variant(codigo);
    };
    catalog.Register(std::move(cedente));

    // GERA_BOLETO_PEFIN(item): a receivable title for the notice's slip, a copy of the item's
    // first title with the item's number, own number, due date and value; its key is returned
    // and kept in the item's SEQUENCIAL_TITULO_GERADO. The caller deletes the title afterwards.
    db::engine::Routine pefin;
    pefin.name = "ORVEX_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN";
    pefin.isFunction = true;
    pefin.effect = db::engine::Routine::Effect::Writes;  // stores the title
    pefin.params = {db::engine::RoutineParam{"P_ID_SERASA_PEFIN_ITEM", false, false, {}}};
    pefin.body = [](db::engine::CallContext& ctx) {
        db::BindList item{{"I", ctx.args[0]}};
        auto origem = ctx.session.Execute(
            "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM ORVEX_FIN.SERASA_PEFIN_ITEM_TITULO WHERE ID_SERASA_PEFIN_ITEM = :I", item);
        if (origem.rows.empty() || origem.rows[0][0].IsNull())
            throw core::DatabaseError(20004, "ORA-20004: O item " + ctx.args[0].AsString() + " do PEFIN não tem título.");
        db::BindList nenhum;
        auto chave = ctx.session.Execute("SELECT ORVEX_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL", nenhum);
        db::BindList copia{{"N", chave.rows.at(0)[0]}, {"T", origem.rows[0][0]}, {"I", ctx.args[0]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
            " CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO,"
            " VALOR, VALOR_RECEBIDO, MULTA, MORA_DIARIA, ORIGEM, MANUAL, CODIGO_INDICE, ID_ESPECIE_COBRANCA, CODIGO_BANCO,"
            " SEQUENCIAL_CONTA_CORRENTE, NUMERO_TITULO_BANCO, SITUACAO_APROVACAO, DATA_CRIACAO, USUARIO_CRIACAO)"
            " SELECT :N, NVL(I.NUMERO_TITULO, T.NUMERO_TITULO), T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_CLIENTE,"
            " T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_EMPENHO, SYSDATE, NVL(I.DATA_VENCIMENTO, T.DATA_VENCIMENTO),"
            " NVL(I.DATA_VENCIMENTO, T.DATA_VENCIMENTO), NVL(I.VALOR_BOLETO, T.VALOR), 0, T.MULTA, T.MORA_DIARIA, T.ORIGEM, 1,"
            " T.CODIGO_INDICE, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE,"
            " NVL(I.NUMERO_TITULO_BANCO, '.'), 'A', SYSDATE, USER"
            " FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.SERASA_PEFIN_ITEM I"
            " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T AND I.ID_SERASA_PEFIN_ITEM = :I",
            copia);
        db::BindList liga{{"N", chave.rows[0][0]}, {"I", ctx.args[0]}};
        ctx.session.Execute("UPDATE ORVEX_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :N WHERE ID_SERASA_PEFIN_ITEM = :I",
                            liga);
        return chave.rows[0][0];
    };
    catalog.Register(std::move(pefin));
    // GERA_TITULO_COMPLEMENTAR: a new title for what the source title still owes ("VT" its
    // updated value today, "VA" its open value), with the number, accounting account, species,
    // bank, account and due date given, joined to the source by a conversion item of origin
    // "B". Nothing is made when nothing is owed.
    db::engine::Routine gera;
    gera.name = "ORVEX_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR";
    gera.isFunction = false;
    for (const char* p : {"P_SEQUENCIAL_TITULO_RECEBER", "P_NUMERO_TITULO", "P_CONTA_CONTABIL", "P_ESPECIE_COBRANCA",
                          "P_BANCO", "P_CONTA_CORRENTE", "P_DATA_VENCIMENTO", "P_ORIGEM_PROCESSO", "P_TIPO_VALOR"})
        gera.params.push_back(db::engine::RoutineParam{p, false, false, {}});
    gera.body = [](db::engine::CallContext& ctx) {
        const auto& a = ctx.args;
        db::BindList origem{{"T", a[0]}};
        auto valor = ctx.session.Execute(
            a[8].AsString() == "VA" ? "SELECT ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:T), CODIGO_EMPRESA, CODIGO_CLIENTE"
                                      " FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"
                                    : "SELECT ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:T, TRUNC(SYSDATE)), CODIGO_EMPRESA,"
                                      " CODIGO_CLIENTE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            origem);
        if (valor.rows.empty() || valor.rows[0][0].IsNull() || valor.rows[0][0].AsFloat() <= 0) return core::Variant();
        db::BindList nenhum;
        const core::Variant chave = ctx.session.Execute("SELECT ORVEX_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL", nenhum).rows.at(0)[0];
        const core::Variant conversao =
            ctx.session.Execute("SELECT ORVEX_FIN.SQ_CONVERSAO_TITULO_RECEBER.NEXTVAL FROM DUAL", nenhum).rows.at(0)[0];
        db::BindList novo{{"N", chave},      {"T", a[0]},    {"NUM", a[1]}, {"EMP", a[2]},         {"ESP", a[3]},
                          {"B", a[4]},       {"C", a[5]},    {"VENC", a[6]}, {"V", valor.rows[0][0]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
            " CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, CODIGO_REPRESENTANTE, DATA_EMISSAO,"
            " DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, ORIGEM, MANUAL,"
            " CODIGO_INDICE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, NUMERO_TITULO_BANCO,"
            " SITUACAO_APROVACAO, DATA_CRIACAO, USUARIO_CRIACAO)"
            " SELECT :N, :NUM, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_CLIENTE, T.SEQUENCIAL_ESPECIE_TITULO, :EMP,"
            " T.CODIGO_REPRESENTANTE, TRUNC(SYSDATE), :VENC, :VENC, :V, 0, 0, T.MULTA, T.MORA_DIARIA, 'O', 1, T.CODIGO_INDICE,"
            " :ESP, :B, :C, '.', 'A', SYSDATE, USER FROM ORVEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T",
            novo);
        db::BindList conv{{"K", conversao}, {"E", valor.rows[0][1]}, {"CL", valor.rows[0][2]}, {"O", a[7]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA, USUARIO,"
            " OBSERVACAO) VALUES (:K, :E, :CL, SYSDATE, USER, DECODE(:O, 'S', 'Boleto substituto', 'Boleto complementar'))",
            conv);
        db::BindList item{{"K", conversao}, {"T", a[0]}, {"N", chave}, {"V", valor.rows[0][0]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,"
            " SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, VALOR, ORIGEM)"
            " VALUES (ORVEX_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :K, :T, :N, :V, 'B')",
            item);
        return core::Variant();
    };
    catalog.Register(std::move(gera));

    // EXCLUI_TITULO_COMPLEMENTAR: the titles the source's slip conversions made go, with the
    // conversions.
    db::engine::Routine exclui;
    exclui.name = "ORVEX_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR";
    exclui.isFunction = false;
    exclui.params = {db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_RECEBER", false, false, {}}};
    exclui.body = [](db::engine::CallContext& ctx) {
        db::BindList t{{"T", ctx.args[0]}};
        const std::string conversoes =
            "(SELECT SEQUENCIAL_CONVERSAO FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_ORIGEM = :T AND ORIGEM = 'B')";
        ctx.session.Execute("DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_DESTINO"
                            " FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO IN " + conversoes + ")",
                            t);
        ctx.session.Execute("DELETE FROM ORVEX_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO IN " + conversoes, t);
        ctx.session.Execute("DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO IN " + conversoes, t);
        return core::Variant();
    };
    catalog.Register(std::move(exclui));

    // POSSUI_RETIRADA_BANCO(title): 1 when the title carries its company's instruction that
    // withdraws it from the bank (CODIGO_INSTRUCAO_CANCELAMENTO of the sales parameters), else 0.
    db::engine::Routine retirada;
    retirada.name = "ORVEX_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO";
    retirada.isFunction = true;
    retirada.params = {db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_RECEBER", false, false, {}}};
    retirada.body = [](db::engine::CallContext& ctx) {
        db::BindList t{{"T", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER TR, ORVEX_VEN.PARAMETROS P, ORVEX_FIN.INSTRUCAO_TITULO I"
            " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :T AND P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
            "   AND I.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"
            "   AND I.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_CANCELAMENTO",
            t);
        return core::Variant(static_cast<int64_t>(rs.rows.at(0)[0].AsInteger() > 0 ? 1 : 0));
    };
    catalog.Register(std::move(retirada));
}

}  // namespace server
