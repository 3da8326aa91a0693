#include "host/ProcessaRetorno.h"

#include <cmath>
#include <string>

#include "bankfiles/returns/windows/ProcessarRetorno.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace host {
namespace {

core::Variant Digitos(const std::string& texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    if (d.empty() || d.size() > 15) return core::Variant();
    return core::Variant(static_cast<double>(std::stoll(d)));
}

// The run's item of a grid row not settled yet: of the row's title modality, the one whose
// number the bank sent back before any other.
struct TItem {
    core::Variant Sequencial, Titulo;
};
std::optional<TItem> ItemDaLinha(db::Connection& c, db::DataSet& q) {
    const core::Variant modalidade = q.FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsVariant();
    if (modalidade.IsNull() || modalidade.AsFloat() == 0) return std::nullopt;
    db::BindList b{{"M", modalidade}, {"N", Digitos(q.FieldByName("NUMERO_PAGAMENTO").AsString())}};
    auto rs = c.Execute(
        "SELECT SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO"
        " WHERE ID_TITULO_PAGAR_MODALIDADE = :M AND NVL(RETORNO, ' ') <> 'O'"
        " ORDER BY DECODE(SEQUENCIAL_ITEM_PAGAMENTO, :N, 0, 1), SEQUENCIAL_ITEM_PAGAMENTO DESC",
        b);
    if (rs.rows.empty()) return std::nullopt;
    return TItem{rs.rows[0][0], rs.rows[0][1]};
}

void Liquida(db::Connection& c, const TItem& item, const core::Variant& modalidade, double valor,
             const core::Variant& data) {
    db::BindList p{{"T", item.Titulo}, {"D", data}, {"V", core::Variant(valor)}, {"M", modalidade}};
    c.Execute(
        "INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA,"
        " VALOR_BRUTO, VALOR_LIQUIDO, ID_TITULO_PAGAR_MODALIDADE, USUARIO, DATA_CRIACAO)"
        " VALUES (ORVEX_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL, :T, TRUNC(:D), :V, :V, :M, USER, SYSDATE)",
        p);
    db::BindList t{{"T", item.Titulo}, {"D", data}, {"V", core::Variant(valor)}};
    c.Execute(
        "UPDATE ORVEX_FIN.TITULO_PAGAR SET VALOR_PAGO = NVL(VALOR_PAGO, 0) + :V, DATA_BAIXA_PAGFOR = TRUNC(:D)"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        t);
    // settled once nothing is left open on the payment's day
    db::BindList a{{"T", item.Titulo}, {"D", data}};
    c.Execute(
        "UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(:D)"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND DATA_BAIXA IS NULL"
        "   AND ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:T, TRUNC(:D)) < 0.005",
        a);
    db::BindList i{{"I", item.Sequencial}};
    c.Execute("UPDATE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = :I", i);
}

}  // namespace

TProcessamento ProcessaRetorno(TF_Processar_Retorno& janela, db::Connection& c) {
    TProcessamento r;
    auto& q = janela.Q_Retorno;
    if (!q.Active() || q.IsEmpty()) return r;
    const bool propria = !c.InTransaction();
    if (propria) c.StartTransaction();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string situacao = core::text::Trim(q.FieldByName("SITUACAO").AsString());
            const std::string tipo = core::text::Trim(q.FieldByName("TIPO").AsString());
            const bool agendado = !q.FieldByName("AGENDAMENTO").IsNull() && q.FieldByName("AGENDAMENTO").AsInteger() == 1;
            if (agendado || (situacao != "OK" && situacao != "REJEITADO")) continue;
            // transfers between the company's own accounts settle no title
            if (tipo == "T") continue;
            const auto item = ItemDaLinha(c, q);
            if (!item) continue;
            if (situacao == "OK") {
                const core::Variant data = q.FieldByName("DATA_PAGAMENTO").AsVariant();
                if (data.IsNull()) continue;
                double valor = q.FieldByName("VALOR_PAGAMENTO").IsNull() ? 0 : q.FieldByName("VALOR_PAGAMENTO").AsFloat();
                if (valor <= 0 && !q.FieldByName("VALOR_DOCUMENTO").IsNull())
                    valor = q.FieldByName("VALOR_DOCUMENTO").AsFloat();
                Liquida(c, *item, q.FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsVariant(), std::round(valor * 100) / 100,
                        data);
                ++r.Liquidados;
            } else {
                db::BindList b{{"I", item->Sequencial}};
                c.Execute("UPDATE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'R' WHERE SEQUENCIAL_ITEM_PAGAMENTO = :I",
                          b);
                ++r.Rejeitados;
            }
        }
        if (propria) c.Commit();
    } catch (...) {
        if (propria && c.InTransaction()) c.Rollback();
        throw;
    }
    q.First();
    return r;
}

}  // namespace host
