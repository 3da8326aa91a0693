#include "purchase/billing/LinhaNotaAcerto.h"

#include <cmath>
#include <cstdlib>

#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CalculoAcerto.h"
#include "purchase/billing/NumeracaoNotaAcerto.h"
#include "purchase/billing/SaidaAcerto.h"

namespace faturamento {

namespace {

core::Variant V(double d) { return core::Variant(d); }
std::string T(const core::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

// The other rows of the settlement whose electronic invoice stands.
const char* const kOutrasValidas =
    " FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF"
    " WHERE AN.ID_ACERTO = :A AND NVL(AN.ID_ACERTO_NOTA_FISCAL, -1) <> :L"
    " AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA"
    " AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NVL(NF.SITUACAO, ' ') NOT IN ('C', 'G')";

std::string Digitos(const std::string& t) {
    std::string d;
    for (char c : t)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

std::string Zeros14(const std::string& t) { return t.size() >= 14 ? t : std::string(14 - t.size(), '0') + t; }

}  // namespace

NotaPropria ProximaNotaPropria(double empresa) {
    NotaPropria n;
    const auto ven = Le("SELECT SERIE_MATERIA_PRIMA, ESPECIE_MATERIA_PRIMA, NVL(CONTROLA_NUMERACAO_NOTA, 0), "
                        "NVL(UTILIZA_NFE, 0), NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) FROM ORVEX_VEN.PARAMETROS "
                        "WHERE CODIGO_EMPRESA = :E",
                        {{"E", V(empresa)}});
    ParametrosNumeracao p;
    p.calculoFaturamento = T(RetornaConfig("CALCULO_FATURAMENTO"));
    if (!ven.empty()) {
        n.serie = T(ven[0][0]);
        n.especie = T(ven[0][1]);
        p.controlaNumeracaoNota = static_cast<int>(N(ven[0][2]));
        p.utilizaNfe = static_cast<int>(N(ven[0][3]));
        p.tipoAmbiente = static_cast<int>(N(ven[0][4]));
    }
    // the number is read under the lock of the invoices, in a transaction of its own
    EmTransacao([&] { n.numero = ProximoNumeroNF(empresa, p); });
    return n;
}

double ValorSugeridoNFComplemento(double idAcerto, double empresa) {
    const auto l = Le(std::string("SELECT COUNT(*), NVL(SUM(AN.VALOR), 0)") + kOutrasValidas,
                      {{"A", V(idAcerto)}, {"L", V(-2)}});
    if (l.empty() || N(l[0][0]) == 0) return 0;
    const double bruto =
        Numero("SELECT NVL(VALOR_BRUTO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", V(idAcerto)}});
    return std::fabs(N(l[0][1]) - bruto - ValorDevolucaoAcerto(idAcerto) - ValorFunruralDestacado(idAcerto, empresa));
}

std::optional<Recusa> RecusaLinhaNota(LinhaNota& l, const ContextoLinhaNota& c) {
    auto aviso = [](const std::string& m) { return Recusa{m, Gravidade::Aviso}; };
    if (l.tipo != "J" && !l.tipo.empty()) {
        if (c.haOutras &&
            Redonda(c.bruto + c.devolucao + c.funruralDestacado) < Redonda(l.valor + c.somaOutras))
            return aviso("Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória "
                         "dos valores das notas lançadas já atingiu o valor bruto do acerto!");
        if (!c.temTerceiro)
            return aviso("Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar "
                         "uma Nota de Terceiro! ");
    }
    if (l.tipo == "J" && l.idNotaProdutor.IsNull()) return aviso("Nota Fiscal do Produtor não informada!");
    if (l.tipo.empty()) return aviso("Informar se a nota fiscal é PJ/NFe ou Nota Complementar !");
    if (l.numero == 0) return aviso("Informar o número da Nota Fiscal!");
    if (l.especie.empty()) return aviso("Informar a Espécie da Nota Fiscal!");
    if (l.serie.empty()) return aviso("Informar a Série da Nota Fiscal!");
    if (l.valor == 0) return aviso("Informar o valor total da Nota Fiscal!");
    if (l.tipo != "J" && l.aliquotaIcms.IsNull()) l.aliquotaIcms = V(0);
    if ((l.tipo == "C" || l.tipo == "J") && l.especie == "NFe") {
        if (l.chave.empty())
            return Recusa{"A chave de acesso deve ser informada quando nota for complementar ou terceiro e espécie for "
                          "NFe! ",
                          Gravidade::Informacao};
        const std::string naChave = l.chave.size() >= 20 ? l.chave.substr(6, 14) : l.chave;
        if (naChave != c.documentoEmitente)
            return Recusa{"O CNPJ: " + naChave +
                              " informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou "
                              "Entidade: " + c.documentoEmitente + " !",
                          Gravidade::Erro};
        std::string m;
        ValidaChaveAcesso(l.chave, c.orgaoSefaz, c.documentoEmitente, c.emissao, 55,
                          std::atoi(l.serie.c_str()), static_cast<int>(l.numero), "", m);
        if (!core::text::Trim(m).empty()) return Recusa{m, Gravidade::Erro};
    }
    if (l.tipo != "C") {
        l.categoriaComplemento = core::Variant();
    } else {
        if (l.categoriaComplemento.IsNull())
            return aviso("Operação não permitida! Para o Tipo de Nota \"Terceiro Complemento\" é obrigatório informar "
                         "a Categoria Entrada. Por favor verifique.");
        if (!c.categoriaComplementoValida)
            return aviso("Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma categoria "
                         "de complemento!");
    }
    return std::nullopt;
}

ContextoLinhaNota LeContextoLinhaNota(double idAcerto, double idLinha, const LinhaNota& l, double empresa,
                                      core::DateTime emissao) {
    ContextoLinhaNota c;
    c.emissao = emissao;
    const auto outras = Le(std::string("SELECT COUNT(*), NVL(SUM(AN.VALOR), 0)") + kOutrasValidas,
                           {{"A", V(idAcerto)}, {"L", V(idLinha)}});
    c.haOutras = !outras.empty() && N(outras[0][0]) > 0;
    c.somaOutras = outras.empty() ? 0 : N(outras[0][1]);
    const auto a = Le("SELECT NVL(VALOR_BRUTO, 0), NVL(VALOR_FUNRURAL, 0), ID_PROPRIEDADE_RURAL, " +
                          std::string(kVendedorAcerto) + " FROM ORVEX_PEC.ACERTO A WHERE ID_ACERTO = :A",
                      {{"A", V(idAcerto)}});
    if (a.empty()) return c;
    c.bruto = N(a[0][0]);
    c.devolucao = ValorDevolucaoAcerto(idAcerto);
    c.funruralDestacado =
        Numero("SELECT NVL(DESTACA_FUNRURAL_NOTA, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
               {{"E", V(empresa)}}) == 2
            ? N(a[0][1])
            : 0;
    c.temTerceiro = Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :A AND TIPO_NOTA = 'J' "
                           "AND NVL(ID_ACERTO_NOTA_FISCAL, -1) <> :L",
                           {{"A", V(idAcerto)}, {"L", V(idLinha)}}) > 0;
    if (l.tipo == "C")
        c.categoriaComplementoValida =
            Numero("SELECT COUNT(*) FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C "
                   "AND NVL(NOTA_COMPLEMENTO, 0) = 1 AND ATIVA = 1",
                   {{"C", l.categoriaComplemento}}) > 0;
    if ((l.tipo == "C" || l.tipo == "J") && l.especie == "NFe") {
        const auto f = Le("SELECT ORVEX.CODIGO_UF_IBGE(CI.UF), P.CNPJ_PROPRIEDADE FROM ORVEX_PEC.PROPRIEDADE_RURAL P, "
                          "ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI WHERE P.ID_PROPRIEDADE_RURAL = :P "
                          "AND CE.CEP (+) = P.CEP AND CI.CODIGO (+) = CE.CODIGO_CIDADE",
                          {{"P", a[0][2]}});
        // the state's SEFAZ code is its IBGE code
        if (!f.empty()) c.orgaoSefaz = static_cast<int>(N(f[0][0]));
        std::string doc = f.empty() ? "" : Digitos(T(f[0][1]));
        if (doc.empty()) {
            const auto p = Le("SELECT DECODE(NVL(PE.UTILIZA_CNPJ_SEFAZ, 0), 0, PE.CPF_CNPJ, PE.CNPJ), E.CPF_CNPJ FROM "
                              "ORVEX_VEN.ENTIDADE E, ORVEX_PEC.PECUARISTA PE WHERE E.CODIGO_ENTIDADE = :C AND "
                              "PE.ID_ENTIDADE (+) = E.ID_ENTIDADE",
                              {{"C", a[0][3]}});
            if (!p.empty()) doc = Digitos(T(p[0][0]).empty() ? T(p[0][1]) : T(p[0][0]));
        }
        c.documentoEmitente = Zeros14(doc);
    }
    return c;
}

void ProcessaLinhaNota(double idAcerto, double idLinha) {
    Executa("BEGIN ORVEX_PEC.PKG_ACERTO.GERA_ACERTO_NOTA_FISCAL(:A, :L); END;", {{"A", V(idAcerto)}, {"L", V(idLinha)}});
    Executa("BEGIN ORVEX_PEC.PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO(:A); END;", {{"A", V(idAcerto)}});
}

bool NotaPossuiTitulos(double notaEntrada) {
    return Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", V(notaEntrada)}}) > 0;
}

void ExcluiTitulosNota(double notaEntrada) {
    Executa("DELETE FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT "
            "SEQUENCIAL_TITULO_PAGAR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
            {{"N", V(notaEntrada)}});
    Executa("DELETE FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", V(notaEntrada)}});
}

std::optional<std::string> RecusaExclusaoLinha(double idAcerto, double idLinha, const std::string& tipo) {
    if (tipo == "J" &&
        Numero(std::string("SELECT COUNT(*)") + kOutrasValidas + " AND AN.TIPO_NOTA <> 'J'",
               {{"A", V(idAcerto)}, {"L", V(idLinha)}}) > 0)
        return std::string("Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!");
    return std::nullopt;
}

}  // namespace faturamento
