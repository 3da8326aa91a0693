// Server routine of the freight generation from billed invoices: PKG_FRETE_CTRC.GERAR_FRETE
// writes, pending ("P"), one road freight bill per receiver of the invoices the caller put under
// IN-list key 1, with the invoices it carries and its number. It does not commit: the caller's
// block commits.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {
namespace routines_geracao_frete {

using db::engine::CallContext;

// Cents as the database's ROUND: half away from zero.
double GeracaoFreteCentavos(double v) { return std::round(v * 100.0) / 100.0; }

// The invoices of key 1 still to carry: of the romaneio, not cancelled or denied, and not yet
// on a bill that is not cancelled (a second generation does not bill them twice).
const char* const kNotasGeracao =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, C.ID_ENTIDADE, N.NOTA_SAIDA, N.SERIE, N.DATA_EMISSAO,"
    "       N.VALOR_TOTAL, N.TOTAL_PRODUTOS, N.QUANTIDADE_VOLUMES, N.CHAVE_ACESSO_NFE,"
    "       (SELECT NVL(SUM(I.PESO), 0) FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I"
    "         WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) PESO_NOTA"
    "  FROM ORVEX_MAT.NOTA_SAIDA N, ORVEX.CLAUSULA_IN K, ORVEX_FIN.CLIENTE C"
    " WHERE K.CHAVE = 1 AND N.SEQUENCIAL_NOTA_SAIDA = K.NUMERO AND N.SEQUENCIAL_ROMANEIO = :R"
    "   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')"
    "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.FRETE_CTRC_NOTA FN, ORVEX_PEC.FRETE_CTRC F"
    "                    WHERE FN.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
    "                      AND F.ID_FRETE_CTRC = FN.ID_FRETE_CTRC AND NVL(F.SITUACAO, 'P') <> 'C')"
    " ORDER BY C.ID_ENTIDADE, N.NOTA_SAIDA";

struct GeracaoFreteNota {
    std::vector<core::Variant> linha;
    double peso = 0;
};

struct GeracaoFreteDestinatario {
    double empresa = 0;
    double peso = 0, valor = 0, volumes = 0;
    std::vector<GeracaoFreteNota> notas;
};

// The parameters by position, as the window's block passes them.
enum GeracaoFreteParametro {
    kRomaneio, kRemetente, kPreco, kNatureza, kQuemPaga, kObservacao, kTransportadora, kConsiderarPeso,
    kValorFrete, kPesoNota, kTipoFrete
};

// The next bill number of the company: over its own bills when it numbers alone, else over the
// bills of every company that shares one numbering.
double GeracaoFreteProximoNumero(CallContext& ctx, double empresa) {
    db::BindList e{{"E", core::Variant(empresa)}};
    return NumeroOuZeroServidor(EscalarServidor(
               ctx,
               "SELECT NVL(MAX(F.NUMERO_CTRC), 0) FROM ORVEX_PEC.FRETE_CTRC F"
               " WHERE (F.CODIGO_EMPRESA = :E AND (SELECT NVL(MAX(CONTROLA_CTRC_EMPRESA), 0) FROM ORVEX_VEN.PARAMETROS"
               "                                    WHERE CODIGO_EMPRESA = :E) = 1)"
               "    OR ((SELECT NVL(MAX(CONTROLA_CTRC_EMPRESA), 0) FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E) = 0"
               "        AND F.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVEX_VEN.PARAMETROS"
               "                                  WHERE NVL(CONTROLA_CTRC_EMPRESA, 0) = 0))",
               e)) +
           1;
}

void GeracaoFreteGravaNotas(CallContext& ctx, double bill, const GeracaoFreteDestinatario& d) {
    for (const GeracaoFreteNota& n : d.notas) {
        const auto& l = n.linha;
        db::BindList b{{"ID", EscalarServidor(ctx, "SELECT ORVEX_PEC.SQ_FRETE_CTRC_NOTA.NEXTVAL FROM DUAL", {})},
                       {"F", core::Variant(bill)}, {"S", l[0]}, {"ND", l[3]}, {"SE", l[4]}, {"DE", l[5]},
                       {"VT", l[6]}, {"VP", l[7]}, {"CH", l[9]}};
        ctx.session.Execute(
            "INSERT INTO ORVEX_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA,"
            "  SEQUENCIAL_NOTA_SAIDA, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, CHAVE_ACESSO_NFE, VALOR_TOTAL_NF,"
            "  VALOR_PRODUTOS)"
            " VALUES (:ID, :F, '55', 1, :S, :ND, :SE, TRUNC(:DE), :CH, :VT, :VP)",
            b);
    }
}

// One bill: collected in the sender's town and delivered in the receiver's (the cities of
// their names), the receiver's share of the weight to charge (by the weight of its invoices), the
// freight per ton on it (manual mode) or its share of the orders' freight (automatic mode).
void GeracaoFreteGravaBill(CallContext& ctx, double destinatario, const GeracaoFreteDestinatario& d, double pesoTotal) {
    const auto& a = ctx.args;
    db::BindList e{{"E", core::Variant(d.empresa)}};
    const bool automatico = NumeroOuZeroServidor(EscalarServidor(
                                ctx, "SELECT CALCULA_FRETE_AUTOMATICO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                e)) != 0;
    const double parte = pesoTotal > 0 ? d.peso / pesoTotal : 1.0;
    const double peso = NumeroOuZeroServidor(a[kConsiderarPeso]) * parte;
    const double valor = automatico ? GeracaoFreteCentavos(NumeroOuZeroServidor(a[kValorFrete]) * parte)
                                    : GeracaoFreteCentavos(peso / 1000.0 * NumeroOuZeroServidor(a[kValorFrete]));
    const double bill = NumeroOuZeroServidor(EscalarServidor(ctx, "SELECT ORVEX_PEC.SQ_FRETE_CTRC.NEXTVAL FROM DUAL", {}));
    db::BindList b{{"ID", core::Variant(bill)},
                   {"NUM", core::Variant(GeracaoFreteProximoNumero(ctx, d.empresa))},
                   {"E", core::Variant(d.empresa)},
                   {"R", a[kRomaneio]},
                   {"NS", d.notas.front().linha[0]},
                   {"REM", a[kRemetente]},
                   {"DEST", core::Variant(destinatario)},
                   {"PR", a[kPreco]},
                   {"NAT", a[kNatureza]},
                   {"QP", a[kQuemPaga]},
                   {"OBS", a[kObservacao]},
                   {"TR", a[kTransportadora]},
                   {"TP", a[kTipoFrete].IsNull() ? core::Variant(1.0) : a[kTipoFrete]},
                   {"PF", core::Variant(std::round(peso * 1000.0) / 1000.0)},
                   {"PN", core::Variant(d.peso)},
                   {"VF", core::Variant(valor)},
                   {"TF", core::Variant(d.valor)},
                   {"QV", core::Variant(d.volumes)}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO,"
        "  SEQUENCIAL_NOTA_SAIDA, SITUACAO, LIBERADO, DATA_EMISSAO, DATA_RETORNO, ID_ENTIDADE_REMETENTE,"
        "  ID_ENTIDADE_DESTINATARIO, ENDERECO_DESTINATARIO, CIDADE_DESTINATARIO, UF_DESTINATARIO, ID_PRECO_FRETE,"
        "  ID_NATUREZA_CARGA, QUEMPAGA, OBSERVACAO, TRANSPORTADORA, TIPO_PRECO, PESO_FRETE, PESO_FATURA,"
        "  VALOR_SUBTOTAL, BASE_CALCULO, VALOR_TOTAL, TOTAL_FATURA, QTDE_VOLUMES, PLACA, UF_PLACA, MARCA_VEICULO,"
        "  NOTA_PROPRIA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, SITUACAO_CTE, TIPO_VIAGEM, TIPO_SERVICO, TIPO_CONHECIMENTO,"
        "  TIPO_FRETE, CODIGO_FRETE, PROPRIEDADE_RURAL_REMETENTE, PROPRIEDADE_RURAL_DESTINATARIO)"
        " SELECT :ID, :NUM, :E, :R, :NS, 'P', 0, TRUNC(SYSDATE), TRUNC(SYSDATE), :REM, :DEST,"
        "        (SELECT DECODE(EN.ENDERECO, NULL, NULL, EN.ENDERECO || ' ' || EN.NUMERO) FROM ORVEX_VEN.ENTIDADE EN"
        "          WHERE EN.ID_ENTIDADE = :DEST),"
        "        (SELECT EN.CIDADE FROM ORVEX_VEN.ENTIDADE EN WHERE EN.ID_ENTIDADE = :DEST),"
        "        (SELECT EN.UF FROM ORVEX_VEN.ENTIDADE EN WHERE EN.ID_ENTIDADE = :DEST),"
        "        :PR, :NAT, :QP, SUBSTR(:OBS, 1, 200), :TR, :TP, :PF, :PN, :VF, :VF, :VF, :TF, :QV,"
        "        R.PLACA_VEICULO, R.UF_PLACA, R.MARCA_VEICULO, 1,"
        "        (SELECT MIN(C.ID_CIDADE) FROM ORVEX_FIN.CIDADE C, ORVEX_VEN.ENTIDADE EN"
        "          WHERE EN.ID_ENTIDADE = :REM AND UPPER(C.DESCRICAO) = UPPER(EN.CIDADE) AND C.UF = EN.UF),"
        "        (SELECT MIN(C.ID_CIDADE) FROM ORVEX_FIN.CIDADE C, ORVEX_VEN.ENTIDADE EN"
        "          WHERE EN.ID_ENTIDADE = :DEST AND UPPER(C.DESCRICAO) = UPPER(EN.CIDADE) AND C.UF = EN.UF),"
        "        'D', 'I', 0, 'N', 'P', 0, 0, 0"
        "   FROM ORVEX_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R",
        b);
    GeracaoFreteGravaNotas(ctx, bill, d);
}

void GerarFrete(CallContext& ctx) {
    db::BindList r{{"R", ctx.args[kRomaneio]}};
    auto rs = ctx.session.Execute(kNotasGeracao, r);
    std::map<double, GeracaoFreteDestinatario> porDestinatario;
    std::vector<double> ordem;
    double pesoTotal = 0;
    for (auto& linha : rs.rows) {
        const double destinatario = NumeroOuZeroServidor(linha[2]);
        auto [it, novo] = porDestinatario.try_emplace(destinatario);
        if (novo) ordem.push_back(destinatario);
        GeracaoFreteDestinatario& d = it->second;
        d.empresa = NumeroOuZeroServidor(linha[1]);
        GeracaoFreteNota n{linha, NumeroOuZeroServidor(linha[10])};
        d.peso += n.peso;
        d.valor += NumeroOuZeroServidor(linha[6]);
        d.volumes += NumeroOuZeroServidor(linha[8]);
        pesoTotal += n.peso;
        d.notas.push_back(std::move(n));
    }
    for (double destinatario : ordem)
        GeracaoFreteGravaBill(ctx, destinatario, porDestinatario[destinatario], pesoTotal);
}

}  // namespace routines_geracao_frete

void RegisterRoutinesGeracaoFrete(db::engine::Catalog& catalog) {
    using namespace routines_geracao_frete;
    // GERAR_FRETE(romaneio, remetente, preco, natureza, quem_paga, observacao, transportadora,
    // considerar_peso, valor_frete, peso_nota, tipo_frete): the freight window expects the new
    // bills, pending and dated today, in the bill list of the invoices' company; invoices already
    // on a bill that is not cancelled, and cancelled or denied ones, are left out.
    catalog.Register(ProcedimentoServidor("ORVEX_PEC.PKG_FRETE_CTRC.GERAR_FRETE",
                                          {"P_SEQUENCIAL_ROMANEIO", "P_ID_ENTIDADE_REMETENTE", "P_ID_PRECO_FRETE",
                                           "P_ID_NATUREZA_CARGA", "P_QUEM_PAGA", "P_OBSERVACAO",
                                           "P_SEQUENCIAL_TRANSPORTADORA", "P_CONSIDERAR_PESO", "P_VALOR_FRETE",
                                           "P_PESO_NOTA", "P_TIPO_FRETE"},
                                          GerarFrete));
}

}  // namespace server
