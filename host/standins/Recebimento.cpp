#include "host/standins/Recebimento.h"

#include <cmath>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace host {
namespace {

using Opcoes = TDadosRecebimento;

class Recebimento {
public:
    Recebimento(db::Connection& c, const Opcoes& o) : c_(c), o_(o) {}

    // Returns the line the command prints; core::Exception when the order cannot be received.
    std::string Executa() {
        auto ordem = Linha("SELECT SITUACAO, CODIGO_EMPRESA, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO, DATA_ABATE, "
                           "NVL(TIPO_REGISTRO, 'C') FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                           {{"O", Ordem()}});
        if (ordem.empty() || ordem[5].AsString() == "R")
            throw core::Exception("purchase order " + Texto(o_.ordem) + " not found");
        if (ordem[0].AsString() != "FE")
            throw core::Exception("purchase order " + Texto(o_.ordem) + " is not closed (situation " +
                                  ordem[0].AsString() + "); only a closed order receives its cattle");
        db::BindList binds{{"O", Ordem()}};
        auto especies = c_.Execute(
            "SELECT ID_ESPECIE_GADO, SUM(QUANTIDADE) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O "
            "AND NVL(QUANTIDADE, 0) > 0 GROUP BY ID_ESPECIE_GADO ORDER BY ID_ESPECIE_GADO",
            binds);
        if (especies.rows.empty())
            throw core::Exception("purchase order " + Texto(o_.ordem) + " has no heads to receive");
        double cabecas = 0;
        for (const auto& e : especies.rows) cabecas += e[1].AsFloat();

        // The receiving comes under a receiving order of its own, which the order is then linked to.
        core::Variant dono = Ordem();
        const bool usaOrdemRecebimento =
            Valor("SELECT NVL(MAX(UTILIZA_ORDEM_RECEBIMENTO), 0) FROM ORVEX.CONFIG_ORVEX", {}).AsFloat() == 1;
        if (usaOrdemRecebimento) {
            dono = Valor("SELECT ORVEX_PEC.SQ_ORDEM_COMPRA_GADO.NEXTVAL FROM DUAL", {});
            Executa("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, TIPO_REGISTRO, TIPO_PROCEDENCIA, "
                    "DATA_COMPRA, USUARIO, SITUACAO, CODIGO_EMPRESA, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO, "
                    "DATA_EMISSAO) VALUES (:R, 'R', 'C', TRUNC(SYSDATE), USER, 'PE', :E, :P, :D, TRUNC(SYSDATE))",
                    {{"R", dono}, {"E", ordem[1]}, {"P", ordem[2]}, {"D", ordem[3]}});
        }
        const core::Variant recebimento = Valor("SELECT ORVEX_PEC.SQ_RECEBIMENTO_GADO.NEXTVAL FROM DUAL", {});
        Executa("INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
                "DATA_RECEBIMENTO, ID_ENTIDADE_PROPRIETARIO, PECUARISTA_PRINCIPAL, DATA_EMISSAO, PLACA_CAMINHAO, CONFERENTE) "
                "VALUES (:R, :O, :P, TRUNC(SYSDATE), :D, 0, TRUNC(SYSDATE), :PL, :C)",
                {{"R", recebimento},
                 {"O", dono},
                 {"P", ordem[2]},
                 {"D", ordem[3]},
                 {"PL", core::Variant(o_.placa)},
                 {"C", core::Variant(o_.conferente)}});
        std::vector<core::Variant> itens;
        for (const auto& e : especies.rows) {
            itens.push_back(Valor("SELECT ORVEX_PEC.SQ_ITEM_RECEBIMENTO_GADO.NEXTVAL FROM DUAL", {}));
            Executa("INSERT INTO ORVEX_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, "
                    "ID_ESPECIE_GADO, QUANTIDADE) VALUES (:I, :R, :E, :Q)",
                    {{"I", core::Variant(itens.back())}, {"R", recebimento}, {"E", core::Variant(e[0])},
                     {"Q", core::Variant(e[1])}});
        }
        if (usaOrdemRecebimento)
            Executa("BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO(:O, :R); END;",
                    {{"O", Ordem()}, {"R", dono}});
        if (o_.nota) NotaProdutor(ordem, recebimento, especies.rows, cabecas);
        const core::Variant lote = Lote(ordem);
        for (size_t i = 0; i < itens.size(); ++i)
            Executa("INSERT INTO ORVEX_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, "
                    "NUMERO_CURRAL, QUANTIDADE) VALUES (ORVEX_PEC.SQ_LOTE_ABATE_CURRAL.NEXTVAL, :L, :I, :C, :Q)",
                    {{"L", lote}, {"I", core::Variant(itens[i])}, {"C", core::Variant(o_.curral)},
                     {"Q", core::Variant(especies.rows[i][1])}});
        // It expects every head penned for it, those of earlier trucks too.
        Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET QUANTIDADE_PREVISTA = (SELECT SUM(C.QUANTIDADE) FROM "
                "ORVEX_PEC.LOTE_ABATE_CURRAL C WHERE C.ID_LOTE_ABATE = :L) WHERE ID_LOTE_ABATE = :L",
                {{"L", lote}});
        Executa("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'RE' WHERE ID_ORDEM_COMPRA_GADO = :O", {{"O", Ordem()}});
        return "received: order " + Texto(o_.ordem) + ", receiving " + Texto(recebimento.AsFloat()) + ", " +
               Texto(cabecas) + " head, lot " + Texto(lote.AsFloat()) + ", pen " + o_.curral;
    }

private:
    core::Variant Ordem() const { return core::Variant(o_.ordem); }
    static std::string Texto(double v) { return core::text::ShortestNumber(v); }
    void Executa(const std::string& sql, db::BindList b) { c_.Execute(sql, b); }
    std::vector<core::Variant> Linha(const std::string& sql, db::BindList b) {
        auto rs = c_.Execute(sql, b);
        return rs.rows.empty() ? std::vector<core::Variant>{} : rs.rows[0];
    }
    core::Variant Valor(const std::string& sql, db::BindList b) {
        auto l = Linha(sql, std::move(b));
        return l.empty() ? core::Variant() : l[0];
    }

    // The invoice of the whole truck; each species takes its share of value and ICMS by heads,
    // the last one what rounding left.
    void NotaProdutor(const std::vector<core::Variant>& ordem, const core::Variant& recebimento,
                      const std::vector<std::vector<core::Variant>>& especies, double cabecas) {
        const double valor = o_.valor.value_or(0), aliquota = o_.icms.value_or(0);
        const double icms = std::round(valor * aliquota) / 100;
        const core::Variant nota = Valor("SELECT ORVEX_PEC.SQ_NOTA_FISCAL_PRODUTOR.NEXTVAL FROM DUAL", {});
        Executa("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, "
                "ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_NOTA, DATA_EMISSAO, VALOR_TOTAL, ALIQUOTA_ICMS, "
                "BASE_CALCULO_ICMS, VALOR_ICMS, DATA_ENTRADA, ID_RECEBIMENTO_GADO) "
                "VALUES (:N, :O, :P, :D, :NUM, TRUNC(SYSDATE), :V, :A, :V, :I, TRUNC(SYSDATE), :R)",
                {{"N", nota},
                 {"O", Ordem()},
                 {"P", ordem[2]},
                 {"D", ordem[3]},
                 {"NUM", core::Variant(*o_.nota)},
                 {"V", core::Variant(valor)},
                 {"A", core::Variant(aliquota)},
                 {"I", core::Variant(icms)},
                 {"R", recebimento}});
        double restoValor = valor, restoIcms = icms;
        for (size_t i = 0; i < especies.size(); ++i) {
            const bool ultima = i + 1 == especies.size();
            const double parte = especies[i][1].AsFloat() / cabecas;
            const double v = ultima ? restoValor : std::round(valor * parte * 100) / 100;
            const double t = ultima ? restoIcms : std::round(icms * parte * 100) / 100;
            restoValor -= v;
            restoIcms -= t;
            Executa("INSERT INTO ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL_PRODUTOR, "
                    "ID_ESPECIE_GADO, QUANTIDADE, VALOR, BASE_CALCULO_ICMS, VALOR_ICMS) "
                    "VALUES (ORVEX_PEC.SQ_ITEM_NOTA_FISCAL_PRODUTOR.NEXTVAL, :N, :E, :Q, :V, :V, :I)",
                    {{"N", nota},
                     {"E", especies[i][0]},
                     {"Q", especies[i][1]},
                     {"V", core::Variant(std::round(v * 100) / 100)},
                     {"I", core::Variant(std::round(t * 100) / 100)}});
        }
    }

    // The order's open lot the cattle wait for; without one the receiving makes it.
    core::Variant Lote(const std::vector<core::Variant>& ordem) {
        core::Variant lote = Valor("SELECT MIN(ID_LOTE_ABATE) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :O "
                                   "AND DATA_LIBERACAO_FAT IS NULL AND DATA_FECHAMENTO IS NULL",
                                   {{"O", Ordem()}});
        if (lote.IsNull()) {
            lote = Valor("SELECT ORVEX_PEC.SQ_LOTE_ABATE.NEXTVAL FROM DUAL", {});
            Executa("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, DATA, NUMERO_LOTE, "
                    "SEQUENCIA) SELECT :L, :O, :A, NVL(:A, TRUNC(SYSDATE)), NVL(MAX(L.NUMERO_LOTE), 0) + 1, "
                    "NVL(MAX(L.SEQUENCIA), 0) + 1 FROM ORVEX_PEC.LOTE_ABATE L WHERE L.DATA = NVL(:A, TRUNC(SYSDATE))",
                    {{"L", lote}, {"O", Ordem()}, {"A", ordem[4]}});
        }
        return lote;
    }

    db::Connection& c_;
    const Opcoes& o_;
};

}  // namespace

std::string ErroDadosRecebimento(const TDadosRecebimento& o) {
    if (o.curral.empty() || o.curral.size() > 10) return "the pen takes 1 to 10 characters";
    if (o.placa.size() > 10) return "the truck's plate takes up to 10 characters";
    if (o.conferente.size() > 60) return "the checker takes up to 60 characters";
    if (o.nota && (*o.nota != std::floor(*o.nota) || *o.nota < 1 || *o.nota > 999999999))
        return "the invoice number is a whole number from 1 to 999999999";
    for (const auto& v : {o.valor, o.icms})
        if (v && (!std::isfinite(*v) || *v < 0)) return "the invoice's value and ICMS rate are not negative";
    if (o.icms && *o.icms > 100) return "the ICMS rate is a percentage up to 100";
    if (o.nota.has_value() != o.valor.has_value() || (o.icms && !o.nota))
        return "the invoice number and value go together, the ICMS rate with them";
    if (o.ordem != std::floor(o.ordem) || o.ordem < 1) return "the order is a whole number from 1";
    return {};
}

std::string RecebeGado(db::Connection& c, const TDadosRecebimento& dados) {
    if (const std::string erro = ErroDadosRecebimento(dados); !erro.empty()) throw core::Exception(erro);
    c.StartTransaction();
    try {
        std::string linha = Recebimento(c, dados).Executa();
        c.Commit();
        return linha;
    } catch (...) {
        if (c.InTransaction()) c.Rollback();
        throw;
    }
}

}  // namespace host
