#include "purchase/orders/DemonstrativoAcerto.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "purchase/orders/ConsultaOrdem.h"

namespace {

const char* const kParametros =
    "SELECT P.CODIGO_EMPRESA, P.LAYOUT_ACERTO, P.DIGITA_FUNRURAL_ORDEM_COMPRA, P.DESCRICAO_FUNRURAL, "
    "P.DESCRICAO_CAMPO_FUNDEPEC, P.IMPRIME_INSS, P.IMPR_FRETE_COMISS_DESPESA_GTA, C.CONTA_BANCARIA_FAVORECIDO, "
    "C.PROGRAMA_BONUS, ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(P.CODIGO_EMPRESA) UNIDADE "
    "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.PARAMETROS P, ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO C "
    "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND P.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
    "AND C.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA";

// The statement's price lines: the order's weight type, with head, of the chosen lots.
const char* const kLinhas =
    "SELECT P.ID_LOTE_ABATE, P.QUANTIDADE, NVL(P.PESO, 0) PESO, NVL(P.PESO_LIQUIDO, 0) PESO_LIQUIDO, "
    "NVL(P.VALOR_UNITARIO, 0) VALOR_UNITARIO, NVL(P.DESCONTO, T.DESCONTO) DESCONTO, E.DESCRICAO ESPECIE, "
    "C.DESCRICAO CLASSIFICACAO, T.DESCRICAO TIPIFICACAO, T.SIGLA, Q.DESCRICAO QUALIDADE, I.DESCRICAO IDADE, "
    "L.OBSERVACOES_ACERTO, L.NUMERO_LOTE, L.DATA_INICIO "
    "FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
    "ORVEX_PEC.CLASSIFICACAO_PESAGEM C, ORVEX_PEC.ESPECIE_GADO E, ORVEX_PEC.TIPIFICACAO_GADO T, "
    "ORVEX_PEC.QUALIDADE_CARCACA Q, ORVEX_PEC.IDADE I "
    "WHERE L.ID_ORDEM_COMPRA_GADO = :O AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND P.QUANTIDADE > 0 "
    "AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END "
    "AND (:F = 0 OR L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1)) "
    "AND C.ID_CLASSIFICACAO_PESAGEM (+) = P.ID_CLASSIFICACAO_PESAGEM AND E.ID_ESPECIE_GADO (+) = C.ID_ESPECIE_GADO "
    "AND T.ID_TIPIFICACAO_GADO (+) = P.ID_TIPIFICACAO_GADO "
    "AND Q.ID_QUALIDADE_CARCACA (+) = P.ID_QUALIDADE_CARCACA AND I.ID_IDADE (+) = P.ID_IDADE "
    "AND (:G = 1 OR NVL(T.GRAXARIA, 0) <> 1) "
    "ORDER BY L.ID_LOTE_ABATE, P.ID_LOTE_ABATE_PRECO";

// Per lot, what its settlements that are not cancelled charge.
const char* const kLotes =
    "SELECT L.ID_LOTE_ABATE, "
    "(SELECT SUM(A.VALOR_DESPESAS) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE AL "
    "  WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND A.CANCELADO = 0) DESPESAS, "
    "(SELECT SUM(DECODE(TE.CODIGO_TIPO_IMPOSTO, 5, TE.IMPOSTO_CREDITADO, 0)) FROM ORVEX_PEC.ACERTO A, "
    "  ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.TRIBUTACAO_ENTRADA TE "
    "  WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND A.CANCELADO = 0 "
    "  AND AN.ID_ACERTO = A.ID_ACERTO AND NVL(AN.TIPO_NOTA, 'N') <> 'C' "
    "  AND TE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND TE.TIPO_TRIBUTACAO = 1) IRRF, "
    "(SELECT SUM(DECODE(TE.CODIGO_TIPO_IMPOSTO, 11, TE.IMPOSTO_CREDITADO, 0)) FROM ORVEX_PEC.ACERTO A, "
    "  ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.TRIBUTACAO_ENTRADA TE "
    "  WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND A.CANCELADO = 0 "
    "  AND AN.ID_ACERTO = A.ID_ACERTO AND NVL(AN.TIPO_NOTA, 'N') <> 'C' "
    "  AND TE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND TE.TIPO_TRIBUTACAO = 1) CSLL, "
    "(SELECT MAX(A.VALOR_FUNDESA_CABECA) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE AL "
    "  WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND A.CANCELADO = 0) FUNDESA_CABECA, "
    "(SELECT SUM(P.QUANTIDADE) FROM ORVEX_PEC.LOTE_ABATE_PRECO P WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
    "  AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END) CABECAS, "
    "B.BONUS_FIDELIDADE, BL.BONUS_UE, NVL(BL.BONUS_PESO, 0) + NVL(BL.BONUS_ACABAMENTO, 0) + NVL(BL.BONUS_IDADE, 0) "
    "BONUS_QUALIDADE, NVL(L.HABILITADO_UE, 0) HABILITADO_UE "
    "FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.BONUS_PECUARISTA_LOTE BL, "
    "ORVEX_PEC.BONUS_PECUARISTA B "
    "WHERE L.ID_ORDEM_COMPRA_GADO = :O AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
    "AND BL.ID_LOTE_ABATE (+) = L.ID_LOTE_ABATE AND B.ID_BONUS_PECUARISTA (+) = BL.ID_BONUS_PECUARISTA";

// Each settlement with Funrural and its lots, the first lot first.
const char* const kFunruralAcertos =
    "SELECT A.ID_ACERTO, A.VALOR_FUNRURAL, NVL(A.ALIQUOTA_FUNRURAL, 0) ALIQUOTA, AL.ID_LOTE_ABATE, "
    "(SELECT SUM(P.PESO_LIQUIDO * P.VALOR_UNITARIO / DECODE(:U, 1, 15, 1)) FROM ORVEX_PEC.LOTE_ABATE_PRECO P "
    "  WHERE P.ID_LOTE_ABATE = AL.ID_LOTE_ABATE AND P.TIPO_PESO = CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END) "
    "TOTAL_LOTE "
    "FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ORDEM_COMPRA_GADO O "
    "WHERE A.ID_ORDEM_COMPRA_GADO = :O AND A.CANCELADO = 0 AND A.VALOR_FUNRURAL > 0 "
    "AND AL.ID_ACERTO = A.ID_ACERTO AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO "
    "ORDER BY A.ID_ACERTO, AL.ID_LOTE_ABATE";

const char* const kCabecalho =
    "SELECT EA.NOME ASSESSOR, EP.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, CI.DESCRICAO CIDADE, "
    "CI.UF NOMEUF, O.ID_ENTIDADE_PROPRIETARIO, O.ID_PROPRIEDADE_RURAL, IX.DESCRICAO MOEDA, O.DATA_ABATE, O.PARTICIPA_PROGRAMA_BONUS, "
    "EM.E_MAIL_COMPRADOR, EM.NOME_FANTASIA, EM.CIDADE CIDADE_EMPRESA, EM.UF UF_EMPRESA "
    "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_VEN.ENTIDADE EA, ORVEX_VEN.ENTIDADE EP, "
    "ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI, ORVEX_FIN.INDICE IX, "
    "ORVEX_FIS.EMPRESA EM "
    "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND EA.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR "
    "AND EP.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO "
    "AND PR.ID_PROPRIEDADE_RURAL (+) = O.ID_PROPRIEDADE_RURAL AND CE.CEP (+) = PR.CEP "
    "AND CI.CODIGO (+) = CE.CODIGO_CIDADE AND IX.CODIGO_INDICE (+) = O.CODIGO_INDICE "
    "AND EM.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA";

// The seller as the lot list names him (the lot's, the order's receivings', then the agent
// when the order has no owner, else the owner) and the farm of the receivings penned in the
// lot, else the order's, with its city and state.
const char* const kCabecalhoLote =
    "SELECT SUBSTR(NVL(ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(:L), "
    "NVL(ORVEX_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO), "
    "DECODE(O.ID_ENTIDADE_PROPRIETARIO, NULL, EA.NOME, EP.NOME))), 1, 200) PECUARISTA, "
    "PR.DESCRICAO PROPRIEDADE, CI.DESCRICAO CIDADE, CI.UF "
    "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_VEN.ENTIDADE EA, ORVEX_VEN.ENTIDADE EP, "
    "ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI "
    "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND EA.ID_ENTIDADE (+) = O.ID_ENTIDADE_ACESSOR "
    "AND EP.ID_ENTIDADE (+) = O.ID_ENTIDADE_PROPRIETARIO AND PR.ID_PROPRIEDADE_RURAL (+) = :PR "
    "AND CE.CEP (+) = PR.CEP AND CI.CODIGO (+) = CE.CODIGO_CIDADE";

const char* const kPropriedadeCurrais =
    "SELECT MIN(R.ID_PROPRIEDADE_RURAL) FROM ORVEX_PEC.LOTE_ABATE_CURRAL LC, ORVEX_PEC.ITEM_RECEBIMENTO_GADO I, "
    "ORVEX_PEC.RECEBIMENTO_GADO R WHERE LC.ID_LOTE_ABATE = :L "
    "AND I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO AND R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO";

// Freight, commission and transit-guide fees the company prints with the statement: credits
// less debits of the order's settlements' entries, and the fees of its receivings' guides.
const char* const kComissao =
    "SELECT NVL(SUM(DECODE(EC.OPERACAO, 'C', CC.VALOR, 'D', -CC.VALOR, 0)), 0) "
    "FROM ORVEX_VEN.CONTA_CORRENTE_ENTIDADE CC, ORVEX_FIN.ESPECIE_COMISSAO EC, ORVEX_PEC.ACERTO A "
    "WHERE A.ID_ORDEM_COMPRA_GADO = :O AND CC.ID_ACERTO = A.ID_ACERTO AND CC.TIPO = 'CG' "
    "AND CC.ID_TIPO_ENTIDADE = 10 AND CC.SEQUENCIAL_NOTA_SAIDA IS NULL "
    "AND EC.CODIGO_ESPECIE_COMISSAO = CC.CODIGO_ESPECIE_COMISSAO";
const char* const kFrete =
    "SELECT NVL(SUM(DECODE(EC.OPERACAO, 'C', CC.VALOR, 'D', -CC.VALOR, 0)), 0) "
    "FROM ORVEX_PEC.RECEBIMENTO_GADO R, ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL AN, "
    "ORVEX_MAT.NOTA_ENTRADA N, ORVEX_VEN.CONTA_CORRENTE_ENTIDADE CC, ORVEX_FIN.ESPECIE_COMISSAO EC "
    "WHERE R.ID_ORDEM_COMPRA_GADO = :O AND A.ID_ORDEM_COMPRA_GADO = :O AND A.CANCELADO = 0 "
    "AND AN.ID_ACERTO = A.ID_ACERTO AND NVL(AN.TIPO_NOTA, 'N') <> 'C' "
    "AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND CC.TIPO = 'FG' AND CC.ID_TIPO_ENTIDADE = 7 "
    "AND CC.SEQUENCIAL_NOTA_SAIDA IS NULL AND EC.CODIGO_ESPECIE_COMISSAO = CC.CODIGO_ESPECIE_COMISSAO "
    "AND ((CC.ID_RECEBIMENTO_GADO IS NOT NULL AND CC.DOCUMENTO = TO_CHAR(R.ID_RECEBIMENTO_GADO)) "
    "  OR (CC.ID_RECEBIMENTO_GADO IS NULL AND CC.DOCUMENTO = TO_CHAR(N.NOTA_ENTRADA)))";
const char* const kGta =
    "SELECT NVL(SUM(G.VALOR_GTA), 0) FROM ORVEX_PEC.GTA G, ORVEX_PEC.RECEBIMENTO_GADO R "
    "WHERE R.ID_ORDEM_COMPRA_GADO = :O AND G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO";

const char* const kDescontoTfsa =
    "SELECT MAX(N.DESCONTO_TFSA) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.NOTA_ENTRADA N "
    "WHERE A.ID_ORDEM_COMPRA_GADO = :O AND AN.ID_ACERTO = A.ID_ACERTO "
    "AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA";

// A fund of the statement: its rate column (of the company and of a settlement) and the list
// value per head an invoice item carries for it.
struct Fundo {
    const char* aliquota;
    const char* pauta;
};
const Fundo kFundepec{"ALIQUOTA_FUNDEPEC", "VALOR_UNIT_PAUTA_FUNDEPEC"};
const Fundo kFundeinfra{"ALIQUOTA_FUNDEINFRA", "VALOR_UNIT_PAUTA_FUNDEINFRA"};

// The heads X (ID_ORDEM_COMPRA_GADO, ID_ESPECIE, QUANTIDADE, VALOR_ITEM, ALIQUOTA_ACERTO) of the
// order at a list value and a rate, each rounded to 2; the species' list value is that of the
// state of the order's farm, the company's rate that of its purchase parameters (PM).
double SomaFundo(double ordem, const std::string& valor, const std::string& aliquota, const std::string& cabecas,
                 const std::string& condicao = "1 = 1") {
    const std::string sql =
        "SELECT SUM(ROUND(NVL(" + valor + ", 0) * X.QUANTIDADE * NVL(" + aliquota + ", 0) / 100, 2)) "
        "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.PARAMETROS PM, ORVEX_PEC.PROPRIEDADE_RURAL PR, "
        "ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI, ORVEX_PEC.PAUTA_COMPRA_GADO PA, (" + cabecas + ") X "
        "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND PM.CODIGO_EMPRESA = O.CODIGO_EMPRESA "
        "AND PR.ID_PROPRIEDADE_RURAL (+) = O.ID_PROPRIEDADE_RURAL AND CE.CEP (+) = PR.CEP "
        "AND CI.CODIGO (+) = CE.CODIGO_CIDADE AND PA.ID_ESPECIE_GADO (+) = X.ID_ESPECIE AND PA.UF (+) = CI.UF "
        "AND X.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND " + condicao;
    return PrimeiroValor(sql, {{"O", ordem}}).AsFloat();
}

// The species items of settlement invoices, with the item's own list value and the settlement's rate.
std::string ItensAcertos(const Fundo& f, const std::string& condicao) {
    return std::string("SELECT A.ID_ORDEM_COMPRA_GADO, IT.ID_ESPECIE_GADO ID_ESPECIE, IT.QUANTIDADE, IT.") + f.pauta +
           " VALOR_ITEM, A." + f.aliquota + " ALIQUOTA_ACERTO FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ITEM_ESPECIE_NOTA IT "
           "WHERE " + condicao;
}

// The items at their own list value and their settlement's rate or, when that gives nothing,
// at the species' list value and the rate named.
double FundoItens(double ordem, const std::string& itens, const std::string& aliquotaPauta) {
    const double proprio = SomaFundo(ordem, "X.VALOR_ITEM", "X.ALIQUOTA_ACERTO", itens);
    return proprio != 0 ? proprio : SomaFundo(ordem, "PA.VALOR", aliquotaPauta, itens);
}

// A fund of the order on design "A": without a settlement, the list price of each priced
// head at the company's rate; else the items of the invoices of its natural-person
// settlements, plus those of the invoices its legal-person settlements hold.
double FundoOrdem(double ordem, const Fundo& f) {
    const double semAcerto = SomaFundo(
        ordem, "PA.VALOR", std::string("PM.") + f.aliquota,
        "SELECT L.ID_ORDEM_COMPRA_GADO, P.ESPECIE_PAUTA ID_ESPECIE, P.QUANTIDADE FROM ORVEX_PEC.LOTE_ABATE_PRECO P, "
        "ORVEX_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE = P.ID_LOTE_ABATE",
        "NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO "
        "AND A.CANCELADO = 0)");
    if (semAcerto > 0) return semAcerto;
    // an order settled with both kinds of person pays the fund on both
    double soma = 0;
    for (const char* notas :
         {"NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 0 AND IT.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA",
          "A.ACERTO_PESSOA_JURIDICA = 1 AND IT.SEQUENCIAL_NOTA_ENTRADA IN (SELECT AN.SEQUENCIAL_NOTA_ENTRADA "
          "FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN WHERE AN.ID_ACERTO = A.ID_ACERTO)"}) {
        const double v = FundoItens(ordem, ItensAcertos(f, std::string("A.CANCELADO = 0 AND ") + notas),
                                    std::string("PM.") + f.aliquota);
        if (v > 0) soma += v;
    }
    return soma;
}

const char* const kVencimentos =
    "SELECT DISTINCT SUBSTR(ORVEX_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO(L.ID_LOTE_ABATE), 1, 1000) "
    "FROM ORVEX_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = :O "
    "AND (:F = 0 OR L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1))";

double Num(const db::Query& q, const char* campo) { return q.FieldByName(campo).AsFloat(); }
std::string Txt(const db::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }

struct ValoresLote {
    double despesas = 0, irrf = 0, csll = 0, fundesa = 0, funrural = 0;
    double bonusFidelidade = 0, bonusUe = 0, bonusQualidade = 0;
    bool habilitadoUe = false;
};

std::map<double, ValoresLote> LeValoresLotes(const FiltroAcerto& f, const ParametrosAcerto& p) {
    std::map<double, ValoresLote> lotes;
    auto q = AbreConsulta(kLotes, {{"O", f.ordem}});
    for (; !q->Eof(); q->Next()) {
        ValoresLote& v = lotes[Num(*q, "ID_LOTE_ABATE")];
        v.despesas = Num(*q, "DESPESAS");
        v.irrf = Num(*q, "IRRF");
        v.csll = Num(*q, "CSLL");
        if (!q->FieldByName("FUNDESA_CABECA").IsNull())
            v.fundesa = ArredondaBanco(Num(*q, "CABECAS") * Num(*q, "FUNDESA_CABECA"), 2);
        v.bonusFidelidade = Num(*q, "BONUS_FIDELIDADE");
        v.bonusUe = Num(*q, "BONUS_UE");
        v.bonusQualidade = Num(*q, "BONUS_QUALIDADE");
        v.habilitadoUe = Num(*q, "HABILITADO_UE") == 1;
    }
    // Each settlement's Funrural spread over its lots by their totals; the first lot takes
    // what the rounding left.
    auto a = AbreConsulta(kFunruralAcertos, {{"O", f.ordem}, {"U", p.unidadeArroba ? 1.0 : 0.0}});
    double acertoAtual = -1, primeiroLote = 0, distribuido = 0, valorAcerto = 0;
    auto fechaAcerto = [&] {
        if (acertoAtual >= 0) lotes[primeiroLote].funrural += valorAcerto - distribuido;
    };
    for (; !a->Eof(); a->Next()) {
        if (Num(*a, "ID_ACERTO") != acertoAtual) {
            fechaAcerto();
            acertoAtual = Num(*a, "ID_ACERTO");
            primeiroLote = Num(*a, "ID_LOTE_ABATE");
            distribuido = 0;
            valorAcerto = Num(*a, "VALOR_FUNRURAL");
        }
        const double parte = ArredondaBanco(Num(*a, "TOTAL_LOTE") * Num(*a, "ALIQUOTA") / 100, 2);
        lotes[Num(*a, "ID_LOTE_ABATE")].funrural += parte;
        distribuido += parte;
    }
    fechaAcerto();
    for (auto& [id, v] : lotes) v.funrural = ArredondaBanco(v.funrural, 2);
    return lotes;
}

// What makes two price lines one report line.
auto ChaveLinha(const LinhaAcertoA& l) {
    return std::tie(l.especie, l.classificacao, l.tipificacao, l.qualidade, l.idade, l.sigla, l.desconto, l.unitario,
                    l.observacoes, l.valorFunrural, l.valorFundesa, l.bonusFidelidadePerc, l.bonusUePerc,
                    l.bonusQualidadePerc, l.valorTotalGeral);
}

std::vector<LinhaAcertoA> Agrupa(const std::vector<LinhaAcertoA>& precos) {
    std::vector<LinhaAcertoA> linhas;
    for (const LinhaAcertoA& p : precos) {
        auto it = std::find_if(linhas.begin(), linhas.end(),
                               [&](const LinhaAcertoA& l) { return ChaveLinha(l) == ChaveLinha(p); });
        if (it == linhas.end()) {
            linhas.push_back(p);
            continue;
        }
        it->quantidade += p.quantidade;
        it->peso += p.peso;
        it->pesoLiquido += p.pesoLiquido;
        it->total += p.total;
        for (auto [soma, parcela] : {std::pair{&it->despesas, p.despesas}, {&it->adiantamento, p.adiantamento},
                                     {&it->irrf, p.irrf}, {&it->csll, p.csll}, {&it->comissao, p.comissao},
                                     {&it->frete, p.frete}, {&it->gta, p.gta}})
            *soma += parcela;
    }
    // by the typification's code and name, then the species backwards
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaAcertoA& a, const LinhaAcertoA& b) {
        if (a.sigla != b.sigla) return a.sigla < b.sigla;
        if (a.tipificacao != b.tipificacao) return a.tipificacao < b.tipificacao;
        return a.especie > b.especie;
    });
    return linhas;
}

}  // namespace

double ArredondaBanco(double valor, int casas) {
    const double f = std::pow(10.0, casas);
    const double x = valor * f;
    // the tiny nudge keeps 2.675 (stored as 2.67499...) on the database's side
    return std::copysign(std::floor(std::fabs(x) + 0.5 + 1e-9), x) / f;
}

char LayoutAcerto(const std::string& layout) { return !layout.empty() && layout[0] == 'B' ? 'B' : 'A'; }

std::string FormatoTotalGeral(const std::string& descricaoMoeda) {
    if (descricaoMoeda == "DOLAR") return "\"USD \",#0.00##";
    if (descricaoMoeda == "GUARANI") return "\"GS \",#0";
    return ",#0.00##";
}

std::string JuntaEmails(const std::string& principal, const std::vector<std::string>& pessoais) {
    std::string lista = core::text::Trim(principal);
    std::string outros;
    for (const std::string& e : pessoais) outros += (outros.empty() ? "" : ",") + e;
    lista = lista.empty() ? outros : lista + "," + outros;
    std::replace(lista.begin(), lista.end(), ',', ';');
    return lista;
}

std::string EmailPecuarista(double idEntidade) {
    const core::Variant principal =
        PrimeiroValor("SELECT E_MAIL FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = :E", {{"E", idEntidade}});
    std::vector<std::string> pessoais;
    auto q = AbreConsulta("SELECT EMAIL FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :E AND TIPO_MAIL = 'PE' "
                          "ORDER BY ID_ENTIDADE_EMAIL",
                          {{"E", idEntidade}});
    for (; !q->Eof(); q->Next()) pessoais.push_back(Txt(*q, "EMAIL"));
    return JuntaEmails(principal.AsString(), pessoais);
}

std::string NomeEstado(const std::string& uf) {
    static const std::map<std::string, std::string> estados = {
        {"AC", "Acre"},           {"AL", "Alagoas"},          {"AP", "Amapá"},
        {"AM", "Amazonas"},       {"BA", "Bahia"},            {"CE", "Ceará"},
        {"DF", "Distrito Federal"}, {"ES", "Espírito Santo"}, {"GO", "Goiás"},
        {"MA", "Maranhão"},       {"MT", "Mato Grosso"},      {"MS", "Mato Grosso do Sul"},
        {"MG", "Minas Gerais"},   {"PA", "Pará"},             {"PB", "Paraíba"},
        {"PR", "Paraná"},         {"PE", "Pernambuco"},       {"PI", "Piauí"},
        {"RJ", "Rio de Janeiro"}, {"RN", "Rio Grande do Norte"}, {"RS", "Rio Grande do Sul"},
        {"RO", "Rondônia"},       {"RR", "Roraima"},          {"SC", "Santa Catarina"},
        {"SP", "São Paulo"},      {"SE", "Sergipe"},          {"TO", "Tocantins"}};
    const auto it = estados.find(core::text::Trim(uf));
    return it == estados.end() ? uf : it->second;
}

std::vector<PesagemFetoAcerto> PesagensFeto(double idLote) {
    std::vector<PesagemFetoAcerto> fetos;
    auto q = AbreConsulta("SELECT RA.SEQUENCIA_ABATE, NVL(F.PESO, 0) PESO, NVL(F.TARA, 0) TARA "
                          "FROM ORVEX_PEC.PESAGEM_FETO F, ORVEX_PEC.REGISTRO_ABATE RA "
                          "WHERE RA.ID_LOTE_ABATE = :L AND F.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE "
                          "AND F.DATA_ESTORNO IS NULL ORDER BY RA.SEQUENCIA_ABATE, F.ID_PESAGEM_FETO",
                          {{"L", idLote}});
    for (; !q->Eof(); q->Next()) {
        PesagemFetoAcerto f;
        f.sequencia = Num(*q, "SEQUENCIA_ABATE");
        f.liquido = Num(*q, "PESO");
        f.tara = Num(*q, "TARA");
        f.bruto = f.liquido + f.tara;
        fetos.push_back(f);
    }
    return fetos;
}

std::vector<ContaAcerto> ContasAcerto(double ordem, double idProprietario) {
    static const char* const kColunas =
        "SELECT C.CODIGO_BANCO || ' - ' || B.NOME BANCO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA, "
        "DECODE(C.TIPO_CONTA, 1, 'Corrente', 'Poupança') TIPO, C.CNPJ_CPF_FAVORECIDO, ";
    auto q = AbreConsulta(std::string(kColunas) +
                              "E.NOME FAVORECIDO FROM ORVEX_PEC.ACERTO_CONTA_BANCARIA A, "
                              "ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C, ORVEX_FIN.BANCO B, ORVEX_VEN.ENTIDADE E "
                              "WHERE A.ID_ORDEM_COMPRA_GADO = :O "
                              "AND C.ID_CONTA_CORRENTE_ENTIDADE = A.ID_CONTA_CORRENTE_ENTIDADE "
                              "AND B.CODIGO_BANCO (+) = C.CODIGO_BANCO AND E.ID_ENTIDADE (+) = C.ID_ENTIDADE "
                              "ORDER BY A.ID_ACERTO_CONTA_BANCARIA",
                          {{"O", ordem}});
    if (q->IsEmpty())
        q = AbreConsulta(std::string(kColunas) +
                             "C.NOME FAVORECIDO FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C, ORVEX_FIN.BANCO B "
                             "WHERE C.ID_ENTIDADE = :E AND B.CODIGO_BANCO (+) = C.CODIGO_BANCO "
                             "ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE",
                         {{"E", idProprietario}});
    std::vector<ContaAcerto> contas;
    for (; !q->Eof(); q->Next())
        contas.push_back({Txt(*q, "BANCO"), Txt(*q, "AGENCIA"), Txt(*q, "DIGITO_AGENCIA"), Txt(*q, "CONTA"),
                          Txt(*q, "DIGITO_CONTA"), Txt(*q, "TIPO"), Txt(*q, "FAVORECIDO"), Txt(*q, "CNPJ_CPF_FAVORECIDO")});
    return contas;
}

FundosAcertoB FundosNotasAcertos(double ordem) {
    // the invoices the order's settlements hold, cancelled settlements too, that stand
    auto fundo = [ordem](const Fundo& f) {
        return FundoItens(ordem,
                          ItensAcertos(f, "IT.SEQUENCIAL_NOTA_ENTRADA IN (SELECT AN.SEQUENCIAL_NOTA_ENTRADA "
                                          "FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.NOTA_ENTRADA N "
                                          "WHERE AN.ID_ACERTO = A.ID_ACERTO "
                                          "AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA "
                                          "AND NVL(N.SITUACAO, 'F') NOT IN ('C', 'R'))"),
                          "X.ALIQUOTA_ACERTO");
    };
    return {fundo(kFundepec), fundo(kFundeinfra)};
}

double AdiantamentoAcertos(double ordem) {
    return PrimeiroValor("SELECT NVL(SUM(VALOR_ADIANTAMENTO), 0) FROM ORVEX_PEC.ACERTO "
                         "WHERE ID_ORDEM_COMPRA_GADO = :O AND CANCELADO = 0",
                         {{"O", ordem}})
        .AsFloat();
}

ParametrosAcerto LeParametrosAcerto(double ordem) {
    ParametrosAcerto p;
    auto q = AbreConsulta(kParametros, {{"O", ordem}});
    if (!q->IsEmpty()) {
        p.empresa = Num(*q, "CODIGO_EMPRESA");
        p.layout = LayoutAcerto(Txt(*q, "LAYOUT_ACERTO"));
        p.digitaFunrural = static_cast<int>(Num(*q, "DIGITA_FUNRURAL_ORDEM_COMPRA"));
        p.descricaoFunrural = Txt(*q, "DESCRICAO_FUNRURAL");
        p.descricaoFundepec = Txt(*q, "DESCRICAO_CAMPO_FUNDEPEC");
        p.imprimeInss = static_cast<int>(Num(*q, "IMPRIME_INSS"));
        p.imprimeFreteComissao = static_cast<int>(Num(*q, "IMPR_FRETE_COMISS_DESPESA_GTA"));
        p.contaBancariaFavorecido = static_cast<int>(Num(*q, "CONTA_BANCARIA_FAVORECIDO"));
        p.programaBonus = static_cast<int>(Num(*q, "PROGRAMA_BONUS"));
        p.unidadeArroba = Txt(*q, "UNIDADE") == "@";
    }
    p.acertoPorIdade = static_cast<int>(
        PrimeiroValor("SELECT ACERTO_POR_IDADE_ANIMAL FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :E",
                      {{"E", RetornaEmpresa()}})
            .AsFloat());
    const core::Variant pais = PrimeiroValor("SELECT MAX(CODIGO_PAIS_EMPRESA) FROM ORVEX.CONFIG_ORVEX", {});
    p.mostraMoeda = pais.IsNull() || pais.AsFloat() != 55;
    return p;
}

double AliquotaFunruralOrdem(double ordem) {
    auto q = AbreConsulta(
        "SELECT S.DESTACA_FUNRURAL, S.TIPO_PESSOA, NVL(S.INCIDENCIA_FUNRURAL, 'R') INCIDENCIA, "
        "NVL(S.ALIQUOTA_FUNRURAL, 0) ALIQUOTA, P.FUNRURAL_PESSOA_FISICA, P.FUNRURAL_PESSOA_JURIDICA, P.IMPRIME_INSS "
        "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.PECUARISTA S, ORVEX_PEC.PARAMETROS P "
        "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND S.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO "
        "AND P.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
        {{"O", ordem}});
    // the order detail sets the rate only while it shows the Funrural
    if (q->IsEmpty() || Num(*q, "IMPRIME_INSS") != 1 || Num(*q, "DESTACA_FUNRURAL") != 1) return 0;
    const std::string incidencia = Txt(*q, "INCIDENCIA");
    if (incidencia == "F") return Num(*q, "ALIQUOTA");
    if (incidencia != "R") return 0;
    return Txt(*q, "TIPO_PESSOA") == "F" ? Num(*q, "FUNRURAL_PESSOA_FISICA") : Num(*q, "FUNRURAL_PESSOA_JURIDICA");
}

AcertoA CalculaAcertoA(const FiltroAcerto& f, const ParametrosAcerto& p) {
    AcertoA r;
    const std::map<double, ValoresLote> lotes = LeValoresLotes(f, p);
    auto c = AbreConsulta(kCabecalho, {{"O", f.ordem}});
    const bool participa = !c->IsEmpty() && Num(*c, "PARTICIPA_PROGRAMA_BONUS") == 1;
    const bool contaBonus = p.programaBonus == 1 && participa;
    const double adiantamento = f.informaAdiantamento ? f.valorAdiantamento : AdiantamentoAcertos(f.ordem);
    const double aliquota = AliquotaFunruralOrdem(f.ordem);

    std::vector<LinhaAcertoA> precos;
    std::set<std::string> numeros;
    double menorLote = 0;
    auto q = AbreConsulta(kLinhas, {{"O", f.ordem}, {"F", f.filtraLote ? 1.0 : 0.0}, {"G", f.graxaria ? 1.0 : 0.0}});
    for (; !q->Eof(); q->Next()) {
        LinhaAcertoA l;
        l.idLote = Num(*q, "ID_LOTE_ABATE");
        l.quantidade = Num(*q, "QUANTIDADE");
        l.peso = Num(*q, "PESO");
        l.pesoLiquido = Num(*q, "PESO_LIQUIDO");
        l.unitario = Num(*q, "VALOR_UNITARIO");
        l.desconto = Num(*q, "DESCONTO");
        l.especie = Txt(*q, "ESPECIE");
        l.classificacao = Txt(*q, "CLASSIFICACAO");
        l.tipificacao = Txt(*q, "TIPIFICACAO");
        l.sigla = Txt(*q, "SIGLA");
        l.qualidade = Txt(*q, "QUALIDADE");
        l.idade = Txt(*q, "IDADE");
        l.observacoes = Txt(*q, "OBSERVACOES_ACERTO");
        l.total = ArredondaBanco(l.pesoLiquido * l.unitario / (p.unidadeArroba ? 15 : 1), 4);
        const core::Variant inicio = q->FieldByName("DATA_INICIO").Value();
        if (!inicio.IsNull() && (r.dataInicio.IsNull() || inicio.AsFloat() < r.dataInicio.AsFloat())) r.dataInicio = inicio;
        if (menorLote == 0 || l.idLote < menorLote) menorLote = l.idLote;
        numeros.insert(Txt(*q, "NUMERO_LOTE"));
        precos.push_back(std::move(l));
    }
    r.idLoteAbate = menorLote;
    for (const std::string& n : numeros) r.numeroLote += (r.numeroLote.empty() ? "" : ",") + n;

    double somaLiquido = 0, funruralCalculado = 0;
    bool temFunruralAcerto = false;
    for (const LinhaAcertoA& l : precos) {
        r.totalGeral += l.total;
        r.quantidadeTotal += l.quantidade;
        r.pesoTotal += l.peso;
        somaLiquido += l.pesoLiquido;
        funruralCalculado += ArredondaBanco(l.total * aliquota / 100, 2);
        auto it = lotes.find(l.idLote);
        if (it != lotes.end() && it->second.funrural != 0) temFunruralAcerto = true;
    }
    r.pesoLiquidoTotal = somaLiquido;
    r.valorUnitarioMedio =
        somaLiquido == 0 ? 0 : ArredondaBanco(r.totalGeral / somaLiquido * (p.unidadeArroba ? 15 : 1), 4);
    r.descontoTfsa = PrimeiroValor(kDescontoTfsa, {{"O", f.ordem}}).AsFloat();
    r.valorFundepec = FundoOrdem(f.ordem, kFundepec);
    r.valorFundeinfra = FundoOrdem(f.ordem, kFundeinfra);

    double comissao = 0, frete = 0, gta = 0;
    if (p.imprimeFreteComissao == 1) {
        comissao = PrimeiroValor(kComissao, {{"O", f.ordem}}).AsFloat();
        frete = PrimeiroValor(kFrete, {{"O", f.ordem}}).AsFloat();
        gta = PrimeiroValor(kGta, {{"O", f.ordem}}).AsFloat();
    }
    for (LinhaAcertoA& l : precos) {
        l.comissao = comissao;
        l.frete = frete;
        l.gta = gta;
        const auto it = lotes.find(l.idLote);
        const ValoresLote v = it == lotes.end() ? ValoresLote{} : it->second;
        l.despesas = v.despesas;
        l.adiantamento = adiantamento;
        l.irrf = v.irrf;
        l.csll = v.csll;
        l.valorFundesa = v.fundesa;
        l.valorFunrural = temFunruralAcerto ? v.funrural : funruralCalculado;
        if (contaBonus) {
            l.bonusFidelidadePerc = v.bonusFidelidade;
            l.bonusUePerc = v.habilitadoUe ? v.bonusUe : 0;
            l.bonusQualidadePerc = v.bonusQualidade;
            const double base =
                l.total - (p.imprimeInss == 1 ? (v.funrural != 0 ? v.funrural
                                                                  : ArredondaBanco(l.total * aliquota / 100, 2))
                                              : 0);
            r.bonusFidelidade += ArredondaBanco(base * l.bonusFidelidadePerc / 100, 2);
            r.bonusUe += ArredondaBanco(base * l.bonusUePerc / 100, 2);
            r.bonusQualidade += ArredondaBanco(base * l.bonusQualidadePerc / 100, 2);
        }
    }
    for (LinhaAcertoA& l : precos) {
        const double g = r.totalGeral - l.despesas - l.adiantamento - (p.imprimeInss == 1 ? l.valorFunrural : 0) -
                         l.irrf - l.csll + r.bonusFidelidade + r.bonusUe + r.bonusQualidade + l.comissao + l.frete +
                         l.gta;
        l.valorTotalGeral = ArredondaBanco(g - r.descontoTfsa, 2) - r.valorFundepec - l.valorFundesa - r.valorFundeinfra;
    }
    r.linhas = Agrupa(precos);

    if (!c->IsEmpty()) {
        r.assessor = Txt(*c, "ASSESSOR");
        r.pecuarista = Txt(*c, "PECUARISTA");
        r.propriedade = Txt(*c, "PROPRIEDADE");
        r.cidade = Txt(*c, "CIDADE");
        r.nomeUf = Txt(*c, "NOMEUF");
        r.descricaoMoeda = Txt(*c, "MOEDA");
        r.dataAbate = c->FieldByName("DATA_ABATE").Value();
        r.idPecuarista = Num(*c, "ID_ENTIDADE_PROPRIETARIO");
        r.emailComprador = Txt(*c, "E_MAIL_COMPRADOR");
        r.nomeFantasia = Txt(*c, "NOME_FANTASIA");
        r.cidadeEmpresa = Txt(*c, "CIDADE_EMPRESA");
        r.ufEmpresa = Txt(*c, "UF_EMPRESA");
        r.emailPecuarista = EmailPecuarista(r.idPecuarista);
        // the seller, farm, city and state as the statement's first lot reaches them through its pens
        const core::Variant penned = PrimeiroValor(kPropriedadeCurrais, {{"L", r.idLoteAbate}});
        auto h = AbreConsulta(kCabecalhoLote,
                              {{"O", f.ordem},
                               {"L", r.idLoteAbate},
                               {"PR", penned.IsNull() ? c->FieldByName("ID_PROPRIEDADE_RURAL").Value() : penned}});
        if (!h->IsEmpty()) {
            r.pecuarista = Txt(*h, "PECUARISTA");
            r.propriedade = Txt(*h, "PROPRIEDADE");
            r.cidade = Txt(*h, "CIDADE");
            r.nomeUf = NomeEstado(Txt(*h, "UF"));
        }
        if (p.contaBancariaFavorecido == 1) r.contas = ContasAcerto(f.ordem, r.idPecuarista);
    }
    if (r.idLoteAbate != 0) r.fetos = PesagensFeto(r.idLoteAbate);
    auto v = AbreConsulta(kVencimentos, {{"O", f.ordem}, {"F", f.filtraLote ? 1.0 : 0.0}});
    for (; !v->Eof(); v->Next()) {
        const std::string t = v->Fields(0).AsString();
        if (!t.empty()) r.vencimentos += (r.vencimentos.empty() ? "" : ",") + t;
    }
    if (r.vencimentos.size() > 1000) r.vencimentos.resize(1000);
    return r;
}
