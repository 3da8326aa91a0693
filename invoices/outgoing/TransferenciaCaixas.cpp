#include "invoices/outgoing/TransferenciaCaixas.h"

#include <fmt/format.h>

#include <set>

#include "framework/Consultas.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace notas_saida {

namespace {

using notas::Consulta;
using notas::Executa;
using notas::Numero;

// The table suffix that reaches a side's database.
std::string CaixasEm(BaseCaixas base) { return base == BaseCaixas::Remota ? "@MASTER" : ""; }

db::Database& CaixasBanco() { return db::AliasTable::Current().Resolve("Data_Base"); }

// The first item of the target order that takes the box's product: the product itself, or a
// product whose composition holds it, one or two levels down.
double CaixasItemDestino(const CaixaTransferida& caixa, const LadoTransferencia& destino) {
    const std::string em = CaixasEm(destino.base);
    const std::string item = " AND (:ITEM = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :ITEM)";
    const std::string sql =
        "SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ("
        " SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ORVEX_VEN.ITEM_PEDIDO" + em + " I"
        "  WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO" + item + " AND I.SEQUENCIAL_PRODUTO = :PRODUTO"
        " UNION SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ORVEX_VEN.ITEM_PEDIDO" + em + " I, ORVEX_VEN.COMPOSICAO" + em + " C"
        "  WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO" + item + " AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "    AND C.SEQUENCIAL_PRODUTO_FILHO = :PRODUTO"
        " UNION SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ORVEX_VEN.ITEM_PEDIDO" + em + " I, ORVEX_VEN.COMPOSICAO" + em +
        " C1, ORVEX_VEN.COMPOSICAO" + em + " C2"
        "  WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO" + item + " AND C1.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "    AND C2.SEQUENCIAL_PRODUTO = C1.SEQUENCIAL_PRODUTO_FILHO AND C2.SEQUENCIAL_PRODUTO_FILHO = :PRODUTO)";
    return Numero(Consulta(sql, {{"PEDIDO", destino.pedido}, {"ITEM", destino.item}, {"PRODUTO", caixa.produtoExpedido}}));
}

// The information message of the boxes left behind: each product once in a row.
void CaixasFaltante(ResultadoTransferencia& r, const std::string& produto, std::string& anterior) {
    if (r.faltantes.empty())
        r.faltantes = "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r" + produto;
    else if (produto != anterior)
        r.faltantes += "\r" + produto;
    anterior = produto;
}

// Statements between the replication switches of the databases they write; the switches go off
// again when a statement fails, and the error goes on.
void CaixasComReplicacao(const std::string& corpo, bool local, bool remota, const notas::Valores& params) {
    std::string liga, desliga;
    if (local) liga += "    ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; ", desliga += "    ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; ";
    if (remota)
        liga += "    ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER; ",
            desliga += "    ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER; ";
    Executa(" BEGIN " + liga + corpo + desliga + "    EXCEPTION WHEN OTHERS THEN " + desliga + " RAISE; END; ", params);
}

// What a failed path must not leave on: both switches off, whatever the block did.
void CaixasDesligaReplicacao() {
    try {
        Executa("BEGIN ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER; END;");
    } catch (const core::DatabaseError&) {
    }
}

// The order items' totals: the source items' when asked, the target items' marked shipped.
void CaixasAtualizaItens(const std::set<double>& itens, BaseCaixas base, bool marcaExpedido) {
    const std::string em = CaixasEm(base);
    for (double item : itens) {
        if (marcaExpedido)
            Executa("UPDATE ORVEX_VEN.ITEM_PEDIDO" + em + " SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                    {{"ITEM", item}});
        Executa("BEGIN ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO" + em + "(:ITEM); END;", {{"ITEM", item}});
    }
}

// The consistency rows of the moved boxes on the source order, where its category keeps them,
// and a transfer record for each moved box (a box moved back drops its record instead).
void CaixasConsistenciaERegistros(const std::vector<CaixaTransferida>& movidas, const LadoTransferencia& origem,
                                  const LadoTransferencia& destino) {
    const double gera = Numero(Consulta(
        "SELECT C.GERA_CONSISTENCIA_ENTRADA FROM ORVEX_VEN.PEDIDO" + CaixasEm(origem.base) +
            " P, ORVEX_VEN.CATEGORIA_PEDIDO C WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"
            " AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO",
        {{"PEDIDO", origem.pedido}}));
    for (const CaixaTransferida& c : movidas) {
        if (gera == 1)
            Executa("DELETE FROM ORVEX_VEN.CONSISTENCIA_ITEM_RECEPCAO WHERE NUMERO_CAIXA = :CAIXA AND SEQUENCIAL_PEDIDO = :PEDIDO",
                    {{"CAIXA", c.numeroCaixa}, {"PEDIDO", origem.pedido}});
        if (RemoveControleEtiqueta(c.numeroCaixa, origem.pedido, destino.pedido)) continue;
        Executa("INSERT INTO ORVEX_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,"
                " SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)"
                " VALUES (ORVEX_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :CAIXA, :ORIGEM, :DESTINO, SYSDATE, USER)",
                {{"CAIXA", c.numeroCaixa}, {"ORIGEM", origem.pedido}, {"DESTINO", destino.pedido}});
    }
}

// The boxes with an item on the target order, the others named in the result.
struct CaixasDestinadas {
    std::vector<CaixaTransferida> caixas;
    std::vector<double> itens;  // the target item of each
};

CaixasDestinadas CaixasComItem(const std::vector<CaixaTransferida>& caixas, const LadoTransferencia& destino,
                               ResultadoTransferencia& r) {
    CaixasDestinadas d;
    std::string anterior;
    for (const CaixaTransferida& c : caixas) {
        const double item = CaixasItemDestino(c, destino);
        if (item == 0) {
            CaixasFaltante(r, c.produto, anterior);
            continue;
        }
        d.caixas.push_back(c);
        d.itens.push_back(item);
    }
    return d;
}

void CaixasNaMesmaBase(const CaixasDestinadas& d, const LadoTransferencia& origem, const LadoTransferencia& destino,
                       bool atualizaItensOrigem) {
    const std::string em = CaixasEm(destino.base);
    std::set<double> de, para;
    for (size_t i = 0; i < d.caixas.size(); ++i) {
        const std::string corpo = " UPDATE ORVEX_VEN.ITEM_PEDIDO_LOTE" + em +
                                  " SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO"
                                  " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE; "
                                  "    ORVEX_VEN.pkg_item_pedido_lote.atualiza_consist_item_recepcao" + em +
                                  "(:ID_ITEM_PEDIDO_LOTE); ";
        const notas::Valores params{{"ID_ITEM_PEDIDO_LOTE", d.caixas[i].idItemPedidoLote},
                                    {"SEQ_ITEM_PEDIDO_DESTINO", d.itens[i]}};
        if (destino.base == BaseCaixas::Remota) CaixasComReplicacao(corpo, false, true, params);
        else Executa(" BEGIN " + corpo + " END; ", params);
        de.insert(d.caixas[i].itemOrigem);
        para.insert(d.itens[i]);
    }
    if (atualizaItensOrigem && origem.base == BaseCaixas::Local) CaixasAtualizaItens(de, BaseCaixas::Local, false);
    CaixasAtualizaItens(para, destino.base, true);
    CaixasConsistenciaERegistros(d.caixas, origem, destino);
}

const char* const kCaixasColunasCopiadas =
    "ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM,"
    " DISTRIBUIDO, ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA, CODIGO_ALMOXARIFADO";

// The target side of a move across the link: a copy of each box on its target item, with a new
// row number of that database, and the target items' totals. Returns the copies' row numbers.
std::vector<double> CaixasCopiaNoDestino(const CaixasDestinadas& d, const LadoTransferencia& origem,
                                         const LadoTransferencia& destino) {
    const std::string para = CaixasEm(destino.base), de = CaixasEm(origem.base);
    std::vector<double> copias;
    std::set<double> itens;
    for (size_t i = 0; i < d.caixas.size(); ++i) {
        const double novo = Numero(Consulta("SELECT ORVEX_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL" + para + " FROM DUAL"));
        const std::string corpo = fmt::format(
            " INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE{0} (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, {2},"
            " SEQUENCIAL_CONTA_CORRENTE, DATA_DEVOLUCAO, ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_SAIDA_PRODUTO,"
            " CONTA_CORRENTE_CANCELADA, LIBERADO, USUARIO_CRIACAO)"
            " SELECT :NOVO, :SEQ_ITEM_PEDIDO_DESTINO, {2}, NULL, NULL, NULL, NULL, NULL, 1, USER"
            "   FROM ORVEX_VEN.ITEM_PEDIDO_LOTE{1} WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE; ",
            para, de, kCaixasColunasCopiadas);
        CaixasComReplicacao(corpo, true, true,
                            {{"NOVO", novo}, {"SEQ_ITEM_PEDIDO_DESTINO", d.itens[i]},
                             {"ID_ITEM_PEDIDO_LOTE", d.caixas[i].idItemPedidoLote}});
        copias.push_back(novo);
        itens.insert(d.itens[i]);
    }
    CaixasAtualizaItens(itens, destino.base, true);
    return copias;
}

// The source side: the boxes deleted there, its items' totals, the consistency rows and records.
void CaixasRetiraDaOrigem(const CaixasDestinadas& d, const LadoTransferencia& origem, const LadoTransferencia& destino,
                          bool atualizaItensOrigem) {
    std::set<double> itens;
    for (const CaixaTransferida& c : d.caixas) {
        CaixasComReplicacao(" DELETE FROM ORVEX_VEN.ITEM_PEDIDO_LOTE" + CaixasEm(origem.base) +
                                " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE; ",
                            true, true, {{"ID_ITEM_PEDIDO_LOTE", c.idItemPedidoLote}});
        itens.insert(c.itemOrigem);
    }
    if (atualizaItensOrigem && origem.base == BaseCaixas::Local) CaixasAtualizaItens(itens, BaseCaixas::Local, false);
    CaixasConsistenciaERegistros(d.caixas, origem, destino);
}

// The copies taken back after the source side failed, in a transaction of their own.
void CaixasDesfazCopias(const std::vector<double>& copias, const CaixasDestinadas& d, const LadoTransferencia& destino) {
    db::Database& banco = CaixasBanco();
    banco.StartTransaction();
    try {
        for (double id : copias)
            CaixasComReplicacao(" DELETE FROM ORVEX_VEN.ITEM_PEDIDO_LOTE" + CaixasEm(destino.base) +
                                    " WHERE ID_ITEM_PEDIDO_LOTE = :ID; ",
                                true, true, {{"ID", id}});
        CaixasAtualizaItens(std::set<double>(d.itens.begin(), d.itens.end()), destino.base, false);
        banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
}

std::string CaixasRotulos(const CaixasDestinadas& d) {
    std::string s;
    for (const CaixaTransferida& c : d.caixas) s += (s.empty() ? "" : ", ") + fmt::format("{:.0f}", c.numeroCaixa);
    return s;
}

void CaixasEntreBases(const CaixasDestinadas& d, const LadoTransferencia& origem, const LadoTransferencia& destino,
                      bool atualizaItensOrigem) {
    db::Database& banco = CaixasBanco();
    std::vector<double> copias;
    try {
        copias = CaixasCopiaNoDestino(d, origem, destino);
        banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
    banco.StartTransaction();
    try {
        CaixasRetiraDaOrigem(d, origem, destino, atualizaItensOrigem);
        banco.Commit();
    } catch (const core::DatabaseError& e) {
        if (banco.InTransaction()) banco.Rollback();
        CaixasDesligaReplicacao();
        const std::string pedidos = fmt::format("{:.0f} e {:.0f}", origem.pedido, destino.pedido);
        try {
            CaixasDesfazCopias(copias, d, destino);
        } catch (const core::DatabaseError& desfazer) {
            CaixasDesligaReplicacao();
            throw core::DatabaseError(
                e.Code(), e.Message() + "\rA transferência não pôde ser desfeita (" + desfazer.Message() +
                              "): as caixas " + CaixasRotulos(d) + " estão nos pedidos " + pedidos + ".");
        }
        throw core::DatabaseError(e.Code(), e.Message() + "\rA transferência foi desfeita: as caixas " + CaixasRotulos(d) +
                                                " continuam no pedido " + fmt::format("{:.0f}", origem.pedido) + ".");
    }
}

}  // namespace

const char* NomeBaseCaixas(BaseCaixas base) { return base == BaseCaixas::Remota ? "REMOTO" : "LOCAL"; }

bool RemoveControleEtiqueta(double numeroCaixa, double pedidoA, double pedidoB) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO FROM ORVEX_VEN.CONTROLE_ETIQUETA "
        "WHERE NUMERO_CAIXA = :NUMERO_CAIXA ORDER BY ID_CONTROLE_ETIQUETA");
    q.ParamByName("NUMERO_CAIXA").SetAsFloat(numeroCaixa);
    q.Open();
    if (q.IsEmpty()) return false;
    const double origem = Numero(q.FieldByName("SEQUENCIAL_PEDIDO_ORIGEM").Value());
    const double destino = Numero(q.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").Value());
    if (!((origem == pedidoA && destino == pedidoB) || (origem == pedidoB && destino == pedidoA))) return false;
    Executa("DELETE FROM ORVEX_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID_CONTROLE_ETIQUETA",
            {{"ID_CONTROLE_ETIQUETA", q.FieldByName("ID_CONTROLE_ETIQUETA").Value()}});
    return true;
}

ResultadoTransferencia TransfereCaixasEntrePedidos(const std::vector<CaixaTransferida>& caixas,
                                                   const LadoTransferencia& origem, const LadoTransferencia& destino,
                                                   bool atualizaItensOrigem) {
    ResultadoTransferencia r;
    db::Database& banco = CaixasBanco();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        const CaixasDestinadas d = CaixasComItem(caixas, destino, r);
        for (const CaixaTransferida& c : d.caixas) r.movidas.push_back(c.numeroCaixa);
        if (origem.base == destino.base) {
            CaixasNaMesmaBase(d, origem, destino, atualizaItensOrigem);
            banco.Commit();
        } else {
            CaixasEntreBases(d, origem, destino, atualizaItensOrigem);
        }
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        CaixasDesligaReplicacao();
        throw;
    }
    return r;
}

}  // namespace notas_saida
