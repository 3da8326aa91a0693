#include "host/standins/LotePagamento.h"

#include <regex>

#include "platform/core/Errors.h"
#include "platform/db/Connection.h"

namespace host {
namespace {

const std::string kEntrada = "ex_gera_pagamento_eletronico_";

core::Variant Opcional(int64_t v) { return v ? core::Variant(static_cast<double>(v)) : core::Variant(); }

std::string Lista(const std::vector<int64_t>& titulos) {
    std::string lista;
    for (int64_t t : titulos) lista += (lista.empty() ? "" : ", ") + std::to_string(t);
    return lista;
}

void ConfereData(const std::string& data) {
    if (!std::regex_match(data, std::regex(R"(\d{2}/\d{2}/\d{4})")))
        throw core::Exception("the payment date '" + data + "' is not DD/MM/YYYY");
}

}  // namespace

std::vector<TContaPagamento> ContasPagamento(db::Connection& c, double empresa, const std::string& banco, int64_t conta) {
    db::BindList b{{"E", core::Variant(empresa)},
                   {"ENTRADA", banco.empty() ? core::Variant() : core::Variant(kEntrada + banco)},
                   {"C", Opcional(conta)}};
    auto rs = c.Execute(
        "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.CODIGO_BANCO,"
        "       TRIM(NVL(C.REMESSA_PAGAMENTO_ELETRONICO, B.REMESSA_PAGAMENTO_ELETRONICO)),"
        "       C.CODIGO_BANCO || ' - ' || B.NOME || ', ' || C.CODIGO_AGENCIA || ' / ' || C.NUMERO_CONTA"
        "  FROM ORVEX_FIN.CONTA_CORRENTE C, ORVEX_FIN.BANCO B, ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P"
        " WHERE B.CODIGO_BANCO (+) = C.CODIGO_BANCO AND P.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"
        "   AND P.CODIGO_EMPRESA = :E AND C.CODIGO_EMPRESA = :E"
        "   AND TRIM(NVL(C.REMESSA_PAGAMENTO_ELETRONICO, B.REMESSA_PAGAMENTO_ELETRONICO)) LIKE 'ex_gera_pagamento_eletronico_%'"
        "   AND (:ENTRADA IS NULL OR TRIM(NVL(C.REMESSA_PAGAMENTO_ELETRONICO, B.REMESSA_PAGAMENTO_ELETRONICO)) = :ENTRADA)"
        "   AND (:C IS NULL OR C.SEQUENCIAL_CONTA_CORRENTE = :C)"
        " ORDER BY C.SEQUENCIAL_CONTA_CORRENTE",
        b);
    std::vector<TContaPagamento> contas;
    for (const auto& r : rs.rows)
        contas.push_back({r[0], r[1], r[2].AsString().substr(kEntrada.size()), r[3].AsString()});
    return contas;
}

std::string SqlTitulosParaPagamento(const std::vector<int64_t>& titulos) {
    // a title held by a run (pending, sent or settled) is not taken; a rejected one may go again
    return "SELECT M.SEQUENCIAL_MODALIDADE, NVL(M.ID_TITULO_PAGAR_MODALIDADE, M.SEQUENCIAL_MODALIDADE) ID_TITULO_PAGAR_MODALIDADE,"
           "       T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, M.VALOR, T.DATA_VENCIMENTO, F.RAZAO_SOCIAL FORNECEDOR"
           "  FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIN.TITULO_PAGAR_MODALIDADE M, ORVEX_MAT.FORNECEDOR F"
           " WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND T.CODIGO_EMPRESA = :E"
           "   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR"
           "   AND M.CODIGO_BANCO_MODALIDADE = :B AND T.DATA_BAIXA IS NULL"
           "   AND TRUNC(T.DATA_VENCIMENTO) <= TO_DATE(:D, 'DD/MM/YYYY')"
           "   AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I"
           "                    WHERE I.SEQUENCIAL_MODALIDADE = M.SEQUENCIAL_MODALIDADE AND NVL(I.RETORNO, ' ') <> 'R')" +
           (titulos.empty() ? std::string() : " AND T.SEQUENCIAL_TITULO_PAGAR IN (" + Lista(titulos) + ")") +
           " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR, M.SEQUENCIAL_MODALIDADE";
}

std::vector<TTituloPagamento> TitulosParaPagamento(db::Connection& c, double empresa, const TContaPagamento& conta,
                                                   const std::string& data, const std::vector<int64_t>& titulos) {
    ConfereData(data);
    db::BindList t{{"E", core::Variant(empresa)}, {"B", conta.CodigoBanco}, {"D", core::Variant(data)}};
    auto rs = c.Execute(SqlTitulosParaPagamento(titulos), t);
    std::vector<TTituloPagamento> lista;
    for (const auto& r : rs.rows) lista.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
    return lista;
}

TLotePagamento CriaLotePagamento(db::Connection& c, double empresa, const TContaPagamento& conta,
                                 const std::string& data, const std::vector<int64_t>& titulos) {
    ConfereData(data);
    TLotePagamento lote;
    c.StartTransaction();
    try {
        const auto escolhidos = TitulosParaPagamento(c, empresa, conta, data, titulos);
        if (escolhidos.empty())
            throw core::Exception("no open payable title with a modality of " + conta.Banco + " is due by " + data);
        auto rs = c.Execute("SELECT NVL(MAX(SEQUENCIAL_PAGAMENTO), 0) + 1 FROM ORVEX_FIN.PAGAMENTO_ELETRONICO");
        lote.Numero = rs.rows[0][0];
        db::BindList p{{"R", lote.Numero}, {"E", core::Variant(empresa)}, {"D", core::Variant(data)}, {"C", conta.Sequencial}};
        c.Execute(
            "INSERT INTO ORVEX_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, NUMERO_PAGAMENTO,"
            " DATA_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, SITUACAO, TIPO)"
            " VALUES (:R, :E, :R, TO_DATE(:D, 'DD/MM/YYYY'), :C, 'A', 'E')",
            p);
        auto proximo = c.Execute("SELECT NVL(MAX(SEQUENCIAL_ITEM_PAGAMENTO), 0) FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO");
        double item = proximo.rows[0][0].AsFloat();
        for (const auto& t : escolhidos) {
            db::BindList i{{"I", core::Variant(++item)}, {"R", lote.Numero}, {"T", t.Titulo}, {"M", t.Modalidade},
                           {"ID", t.IdModalidade}};
            c.Execute(
                "INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,"
                " SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE)"
                " VALUES (:I, :R, :T, :M, :ID)",
                i);
            lote.Itens.emplace_back(core::Variant(item), t);
        }
        c.Commit();
    } catch (...) {
        if (c.InTransaction()) c.Rollback();
        throw;
    }
    return lote;
}

}  // namespace host
