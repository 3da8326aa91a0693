#include "purchase/billing/AcertoReal.h"


#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CalculoAcerto.h"
#include "purchase/billing/CalculoFaturamentoEntrada.h"
#include "purchase/billing/EncerramentoAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"

namespace faturamento {

namespace {

core::Variant V(double d) { return core::Variant(d); }
// The sum of shares is kept to four places; anything below that is noise of the doubles.
constexpr double kFolga = 1e-6;

struct Acerto {
    double ordem = 0, empresa = 0, liquido = 0;
};

Acerto LeAcerto(double idAcerto) {
    auto a = Le("SELECT A.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, NVL(A.VALOR_LIQUIDO, 0) FROM ORVEX_PEC.ACERTO A, "
                "ORVEX_PEC.ORDEM_COMPRA_GADO O WHERE A.ID_ACERTO = :A AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO",
                {{"A", V(idAcerto)}});
    if (a.empty()) throw core::Exception("Acerto não encontrado!");
    return {a[0][0].AsFloat(), a[0][1].AsFloat(), a[0][2].AsFloat()};
}

double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

void PrecificaLinhas(double idAcerto, double liquido) {
    for (const auto& l : Le("SELECT ID_ACERTO_FORMA_PAGAMENTO, NVL(PERCENTAGEM, 0) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO "
                            "WHERE ID_ACERTO = :A AND SITUACAO_PAGAMENTO = 'R'",
                            {{"A", V(idAcerto)}}))
        Executa("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = :V WHERE ID_ACERTO_FORMA_PAGAMENTO = :I",
                {{"V", V(ValorDoPercentual(N(l[1]), liquido))}, {"I", l[0]}});
}

void LigaAdiantamentos(double idAcerto, double ordem) {
    const auto picks = Le(
        "SELECT T.ID_ADIANTAMENTO_COMPRA_GADO, T.CODIGO_EMPENHO, T.VALOR, CASE WHEN NVL(T.TIPO, ' ') = 'FINANCEIRO' "
        "OR EXISTS (SELECT 1 FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO A WHERE A.SEQUENCIAL_TITULO_PAGAR IS NOT NULL "
        "AND T.ID_ADIANTAMENTO_COMPRA_GADO = A.SEQUENCIAL_TITULO_PAGAR) THEN 1 ELSE 0 END "
        "FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T WHERE T.ID_ORDEM_COMPRA_GADO = :O",
        {{"O", V(ordem)}});
    for (const auto& p : picks)
        Executa(std::string("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, ID_ACERTO, "
                            "CODIGO_EMPENHO, VALOR, ") +
                    (N(p[3]) == 1 ? "SEQUENCIAL_TITULO_PAGAR" : "ID_ADIANTAMENTO_COMPRA_GADO") +
                    ") VALUES (ORVEX_PEC.SQ_ADIANTAMENTO_NOTA_ENTRADA.NEXTVAL, :A, :E, :V, :K)",
                {{"A", V(idAcerto)}, {"E", p[1]}, {"V", p[2]}, {"K", p[0]}});
    LimpaAdiantamentosTemporarios(ordem);
}

// Whole lots in no live settlement, or partial lots already in one.
const char kLotesElegiveis[] =
    "SELECT DISTINCT L.ID_LOTE_ABATE FROM ORVEX_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = :O "
    "AND L.SITUACAO_LOTE = 'R' AND EXISTS (SELECT 1 FROM ORVEX_PEC.RECEBIMENTO_GADO R WHERE "
    "R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND R.ID_PROPRIEDADE_RURAL = :P) "
    "AND EXISTS (SELECT 1 FROM ORVEX_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE) "
    "AND ((NVL(L.INTEGRAL, 1) = 1 AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO A "
    "WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0)) "
    "OR (NVL(L.INTEGRAL, 1) = 0 AND EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO A "
    "WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0))) "
    "ORDER BY L.ID_LOTE_ABATE";

// Gross value of the settlement's lots at their prices, by the order's weight kind and the
// company's purchase unit.
double BrutoDosLotes(double idAcerto, const Acerto& a) {
    const bool morto = Numero("SELECT NVL(PESO_MORTO, 0) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                              {{"O", V(a.ordem)}}) != 0;
    const bool arroba = Valor("SELECT ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:E) FROM DUAL",
                              {{"E", V(a.empresa)}})
                            .AsString() == "@";
    const double soma = Numero("SELECT SUM(P.VALOR_UNITARIO * P.PESO_LIQUIDO) FROM ORVEX_PEC.LOTE_ABATE_PRECO P, "
                               "ORVEX_PEC.ACERTO_LOTE L WHERE L.ID_ACERTO = :A AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
                               "AND P.TIPO_PESO = :T",
                               {{"A", V(idAcerto)}, {"T", core::Variant(std::string(morto ? "M" : "V"))}});
    return Arredonda2(arroba ? soma / 15 : soma);
}

}  // namespace

namespace {

int InsereFormasDaOrdem(double idAcerto, double empresa) {
    const Acerto a = LeAcerto(idAcerto);
    if (Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :A AND SITUACAO_PAGAMENTO = 'R'",
               {{"A", V(idAcerto)}}) > 0)
        return 0;
    const bool peloAbate = Valor("SELECT FORMA_CALCULO_VENCIMENTO FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                 {{"E", V(empresa)}})
                               .AsString() == "A";
    const core::Variant especie =
        Valor("SELECT E.SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO E, ORVEX_PEC.PARAMETROS P "
              "WHERE E.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_NAO_CONTABILIZAR ORDER BY P.CODIGO_EMPRESA");
    const core::Variant vista = RetornaConfig("EMPENHO_A_VISTA"), prazo = RetornaConfig("EMPENHO_A_PRAZO");
    const auto formas = Le(std::string("SELECT FO.CODIGO_FORMA_PAGAMENTO, NVL(FO.PORCENTAGEM, 0), NVL(FP.DIAS, 0), ") +
                               (peloAbate ? "O.DATA_ABATE" : "TRUNC(SYSDATE)") +
                               " + NVL(FP.DIAS, 0) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA FO, "
                               "ORVEX_MAT.FORMA_PAGAMENTO FP, ORVEX_PEC.ORDEM_COMPRA_GADO O "
                               "WHERE FO.ID_ORDEM_COMPRA_GADO = :O AND FP.CODIGO_FORMA_PAGAMENTO = FO.CODIGO_FORMA_PAGAMENTO "
                               "AND O.ID_ORDEM_COMPRA_GADO = FO.ID_ORDEM_COMPRA_GADO "
                               "ORDER BY FO.ID_FORMA_PAGAMENTO_ORDEM_COMPRA",
                           {{"O", V(a.ordem)}});
    for (const auto& f : formas)
        Executa("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, "
                "CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR, CODIGO_EMPENHO, "
                "SITUACAO_PAGAMENTO) VALUES (:I, :A, :F, :E, :D, :P, :V, :C, 'R')",
                {{"I", V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO"))},
                 {"A", V(idAcerto)},
                 {"F", f[0]},
                 {"E", especie},
                 {"D", f[3]},
                 {"P", f[1]},
                 {"V", V(ValorDoPercentual(N(f[1]), a.liquido))},
                 {"C", N(f[2]) == 0 ? vista : prazo}});
    return static_cast<int>(formas.size());
}

void Reprocessa(double idAcerto) {
    const Acerto a = LeAcerto(idAcerto);
    LigaAdiantamentos(idAcerto, a.ordem);
    PrecificaLinhas(idAcerto, a.liquido);
}

}  // namespace

int GravaFormasDaOrdemReal(double idAcerto, double empresa) {
    int n = 0;
    EmTransacao([&] { n = InsereFormasDaOrdem(idAcerto, empresa); });
    return n;
}

void ReprocessaAcertoReal(double idAcerto) {
    EmTransacao([&] { Reprocessa(idAcerto); });
}

void AposGravarReal(double idAcerto, double empresa, bool novo) {
    if (novo)
        InsereFormasDaOrdem(idAcerto, empresa);
    else
        Reprocessa(idAcerto);
}

std::vector<double> LotesElegiveisReal(double ordem, double propriedade) {
    std::vector<double> lotes;
    for (const auto& l : Le(kLotesElegiveis, {{"O", V(ordem)}, {"P", V(propriedade)}})) lotes.push_back(l[0].AsFloat());
    return lotes;
}

double BrutoDoLoteReal(double lote, double empresa) {
    const bool arroba = Valor("SELECT ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:E) FROM DUAL",
                              {{"E", V(empresa)}})
                            .AsString() == "@";
    const double soma = Numero("SELECT SUM(VALOR_UNITARIO * PESO_LIQUIDO) FROM ORVEX_PEC.LOTE_ABATE_PRECO "
                               "WHERE ID_LOTE_ABATE = :L",
                               {{"L", V(lote)}});
    return Corta2(arroba ? soma / 15 : soma);
}

int IntegralDoLote(double lote) {
    const auto p = Le("SELECT QUANTIDADE, QUANTIDADE_ACERTO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :L "
                      "ORDER BY ID_LOTE_ABATE_PRECO",
                      {{"L", V(lote)}});
    return !p.empty() && !p[0][0].IsNull() && N(p[0][0]) == N(p[0][1]) ? 1 : 0;
}

void GravaLoteReal(const GravacaoLoteReal& g) {
    EmTransacao([&] {
        Executa("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = :B, ICMS_ORIGEM = 0, ALIQUOTA_FUNRURAL = 0, "
                "VALOR_FUNRURAL = 0, VALOR_ADIANTAMENTO = :D, VALOR_LIQUIDO = :L, VALOR_DESPESAS = :X "
                "WHERE ID_ACERTO = :A",
                {{"B", V(g.valorBruto)}, {"D", V(g.adiantamento)}, {"L", V(g.liquido)}, {"X", V(g.despesas)},
                 {"A", V(g.idAcerto)}});
        AposGravarReal(g.idAcerto, g.empresa, g.novo);
        Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET INTEGRAL = :I WHERE ID_LOTE_ABATE = :L",
                {{"I", core::Variant(static_cast<int64_t>(IntegralDoLote(g.lote)))}, {"L", V(g.lote)}});
        if (g.liga)
            Executa("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (:I, :A, :L)",
                    {{"I", V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_LOTE"))}, {"A", V(g.idAcerto)}, {"L", V(g.lote)}});
    });
}

void RetiraLoteReal(double idAcerto, double lote) {
    EmTransacao([&] {
        Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET INTEGRAL = 1 WHERE ID_LOTE_ABATE = :L AND NVL(INTEGRAL, 1) = 0",
                {{"L", V(lote)}});
        Executa("DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A AND ID_LOTE_ABATE = :L",
                {{"A", V(idAcerto)}, {"L", V(lote)}});
    });
}

double NovoAcertoReal(double ordem, double codigoEntidade, const core::Variant& propriedade,
                      const std::string& usuario) {
    const double id = ProximaSequencia("ORVEX_PEC.SQ_ACERTO");
    EmTransacao([&] {
        Executa("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, USUARIO, SITUACAO_ACERTO, "
                "CODIGO_ENTIDADE, ID_PROPRIEDADE_RURAL, VALOR_BRUTO, ICMS_ORIGEM, ALIQUOTA_FUNRURAL, VALOR_FUNRURAL, "
                "VALOR_ADIANTAMENTO, VALOR_LIQUIDO, VALOR_DESPESAS, ADIANTAMENTO_COMPRA, ENCERRADO, CANCELADO) "
                "VALUES (:A, :O, TRUNC(SYSDATE), :U, 'R', :C, :P, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                {{"A", V(id)}, {"O", V(ordem)}, {"U", core::Variant(usuario)}, {"C", V(codigoEntidade)},
                 {"P", propriedade}});
    });
    return id;
}

void ExcluiAcertoReal(double idAcerto) {
    const Binds acerto{{"A", V(idAcerto)}};
    ExcluiEmTransacao([&] {
        Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET INTEGRAL = 1 WHERE NVL(INTEGRAL, 1) = 0 AND ID_LOTE_ABATE IN "
                "(SELECT ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A)",
                acerto);
        for (const char* tabela : {"ACERTO_LOTE", "ACERTO_FORMA_PAGAMENTO", "ADIANTAMENTO_NOTA_ENTRADA", "OCORRENCIA_ACERTO"})
            Executa(std::string("DELETE FROM ORVEX_PEC.") + tabela + " WHERE ID_ACERTO = :A", acerto);
        Executa("DELETE FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A AND SITUACAO_ACERTO = 'R'", acerto);
    });
}

void ExcluiAdiantamentosReal(double idAcerto) {
    const Acerto a = LeAcerto(idAcerto);
    const double bruto = BrutoDosLotes(idAcerto, a);
    const double aliquota = Numero("SELECT ALIQUOTA_FUNRURAL FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", V(idAcerto)}});
    const double funrural = Redonda(aliquota * bruto / 100);
    EmTransacao([&] {
        Executa("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = NVL(ICMS_ORIGEM, 0) + :L, VALOR_ADIANTAMENTO = 0, "
                "VALOR_LIQUIDO = NVL(ICMS_ORIGEM, 0) + :L, VALOR_DESPESAS = 0, VALOR_FUNRURAL = :F, "
                "ADIANTAMENTO_COMPRA = 0 WHERE ID_ACERTO = :A",
                {{"L", V(bruto - funrural)}, {"F", V(funrural)}, {"A", V(idAcerto)}});
        Executa("DELETE FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ACERTO = :A", {{"A", V(idAcerto)}});
    });
}

bool PercentualCabe(double idAcerto, double idLinha, double percentual) {
    const double outras = Numero("SELECT SUM(PERCENTAGEM) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :A "
                                 "AND ID_ACERTO_FORMA_PAGAMENTO <> :L",
                                 {{"A", V(idAcerto)}, {"L", V(idLinha)}});
    return outras + percentual <= 100 + kFolga;
}

void ConfereLinhaReal(double idAcerto, double idLinha, double percentual) {
    if (!PercentualCabe(idAcerto, idLinha, percentual)) throw core::Exception(kAcimaDe100);
}

double ValorDoPercentual(double percentual, double liquido) { return percentual * liquido / 100; }

std::optional<double> PercentualDoValor(double valor, double liquido) {
    if (liquido == 0) return std::nullopt;
    return valor * 100 / liquido;
}

void TotaisAcertoReal::Soma(const Lote& l, bool deduzAdiantamento, bool semLotes, double despesas) {
    valorBruto += l.valorBruto;
    subtotal += l.subtotal;
    adiantamento = l.adiantamentos;
    totalLiquido += deduzAdiantamento ? l.totalLiquido - adiantamento : l.totalLiquido;
    if (semLotes && !despesasDescontadas) {
        totalLiquido -= despesas;
        despesasDescontadas = true;
    }
}

const char kAcimaDe100[] = "Porcentagem não deve ultrapassar a 100% !";
const char kContaInvalida[] =
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ";

bool ContaEmpenhoValida(const core::Variant& empenho, double empresa) {
    return !Le("SELECT 1 FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL C WHERE E.CODIGO_EMPENHO = :C "
               "AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND C.CONTA = E.CODIGO_EMPENHO "
               "AND (C.CODIGO_EMPRESA = :E OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F "
               "WHERE F.CODIGO_EMPRESA_FILIAL = :E)) "
               "AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0",
               {{"C", empenho}, {"E", V(empresa)}})
                .empty();
}

std::string SqlPesquisaEmpenho(bool planoUnificado, double grupo, double empresa) {
    // the lookup takes a text: group and company are numbers written as such
    const std::string g = core::text::FormatFloat("0", grupo), e = core::text::FormatFloat("0", empresa);
    std::string sql = "SELECT CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_GER.EMPENHO "
                      "WHERE CODIGO_GRUPO_EMPENHO = " + g + " AND ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1";
    if (planoUnificado)
        sql += " AND CODIGO_EMPENHO IN (SELECT C.CONTA FROM ORVEX_FIS.CONTA_CONTABIL C WHERE (C.CODIGO_EMPRESA = " + e +
               " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE "
               "F.CODIGO_EMPRESA_FILIAL = " + e + ")) AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS("
               "C.CODIGO_CONTA_CONTABIL) = 0)";
    return sql;
}

bool LiberaAcertoRealComLogin(double idAcerto) {
    return LiberaComLogin([&] {
        EmTransacao([&] {
            Executa("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = :A AND SITUACAO_ACERTO = 'R'",
                    {{"A", V(idAcerto)}});
        });
    });
}

}  // namespace faturamento
