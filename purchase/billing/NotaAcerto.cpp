#include "purchase/billing/NotaAcerto.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CalculoAcerto.h"

namespace faturamento {

namespace {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
std::string T(const core::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

// The database's ROUND(v, casas): halves away from zero.
double Arredonda(double v, int casas) {
    const double f = std::pow(10.0, casas);
    return std::round(v * f) / f;
}

double Trunca(double v, int casas) {
    const double f = std::pow(10.0, casas);
    return std::trunc(v * f) / f;
}

std::string Inteiro(double v) { return core::text::FormatFloat("0", v); }

// Runs passo; a failure goes on with the step's text in front of the server's message.
template <typename F>
void Passo(const char* texto, F&& passo) {
    try {
        passo();
    } catch (const std::exception& e) {
        throw core::Exception(std::string(texto) + "\r" + e.what());
    }
}

}  // namespace

std::vector<ItemNota> CalculaItensNota(const std::vector<LinhaItem>& lotes, const std::vector<LinhaItem>& extras,
                                       const RegrasItens& r) {
    // per species of the lots: quantity and value
    std::map<double, LinhaItem> especies;
    for (const LinhaItem& l : lotes) {
        if (l.quantidade == 0) continue;
        LinhaItem& e = especies[l.especie];
        e.especie = l.especie;
        e.unidade = l.unidade;
        e.quantidade += l.quantidade;
        e.valor += l.valor;
    }
    double total = 0;
    for (auto& [k, e] : especies) total += (e.valor = Arredonda(e.valor, 2));
    std::vector<LinhaItem> linhas;
    const double icms = r.imprimeDespesas ? r.adiantamentoIcms : 0;
    for (const auto& [k, e] : especies) {
        const double parte = total == 0 ? 0 : e.valor / total;  // no share of a zero total
        const double icmsParte = r.regiaoDE ? 0 : Arredonda(icms * (parte * 100) / 100, 2);
        double s = e.valor - parte * r.despesa;
        if (r.destacaFunrural == 0) s -= (s + icmsParte) * r.aliquotaFunrural / 100;
        if (r.rateiaIcms) s += icmsParte;
        linhas.push_back({e.especie, e.unidade, e.quantidade, s});
    }
    linhas.insert(linhas.end(), extras.begin(), extras.end());
    // per species and unit over every row
    std::map<std::pair<double, std::string>, LinhaItem> grupos;
    double quantidadeTotal = 0;
    for (const LinhaItem& l : linhas) {
        LinhaItem& g = grupos[{l.especie, l.unidade}];
        g.especie = l.especie;
        g.unidade = l.unidade;
        g.quantidade += l.quantidade;
        g.valor += l.valor;
        quantidadeTotal += l.quantidade;
    }
    std::vector<ItemNota> itens;
    std::vector<double> partes;
    for (const auto& [k, g] : grupos) {
        ItemNota i;
        i.especie = g.especie;
        i.unidade = g.unidade;
        i.quantidade = g.quantidade;
        i.valorTotal = Arredonda(g.valor, 2);
        i.valorUnitario = g.quantidade == 0 ? 0 : Trunca(g.valor / g.quantidade, 10);
        partes.push_back(quantidadeTotal == 0 ? 0
                                              : r.valorOcorrencia * Arredonda(g.quantidade / quantidadeTotal, 2));
        itens.push_back(i);
    }
    if (r.valorOcorrencia == 0) {
        for (ItemNota& i : itens) i.valorUnitario = Arredonda(i.valorUnitario, 6);
        return itens;
    }
    // the first item carries what the others' shares leave of the occurrences
    double outras = 0;
    for (size_t i = 1; i < partes.size(); ++i) outras += partes[i];
    if (!partes.empty()) partes[0] = r.valorOcorrencia - outras;
    for (size_t i = 0; i < itens.size(); ++i) {
        itens[i].valorTotal -= partes[i];
        itens[i].valorUnitario =
            itens[i].quantidade == 0 ? 0 : Arredonda(itens[i].valorTotal / itens[i].quantidade, 3);
    }
    return itens;
}

std::vector<ItemNota> AgrupaValorUnitario(const std::vector<PrecoItem>& precos) {
    std::map<std::tuple<double, double, std::string>, ItemNota> grupos;
    for (const PrecoItem& p : precos) {
        ItemNota& i = grupos[{p.especie, p.valorUnitario, p.unidade}];
        i.especie = p.especie;
        i.unidade = p.unidade;
        i.valorUnitario = p.valorUnitario;
        i.quantidade += p.quantidade;
        i.cabecas += p.cabecas;
        i.valorTotal += p.valorUnitario * p.quantidade;
    }
    std::vector<ItemNota> itens;
    for (auto& [k, i] : grupos) {
        i.valorTotal = Arredonda(i.valorTotal, 2);
        itens.push_back(i);
    }
    return itens;
}

std::vector<LinhaItem> LinhasDosLotes(const DadosCalculo& d, bool porQuilo, const std::string& unidade,
                                      double aliquotaFunrural, double adiantamentoIcms, double devolucao,
                                      bool loteIntegral) {
    struct Soma {
        double abatida = 0, acertada = 0, valor = 0;
    };
    std::map<std::pair<double, int>, Soma> somas;
    for (const LinhaPreco& p : d.precos) {
        if (p.tipoPeso != d.tipoPesoOrdem || p.peso <= 0 || p.especieNota == 0) continue;
        Soma& s = somas[{p.lote, p.especieNota}];
        s.abatida += porQuilo ? p.pesoLiquido : p.quantidade;
        s.acertada += porQuilo ? p.pesoLiquido : p.quantidadeAcerto;
        s.valor += ValorLinha(p, d.porArroba);
    }
    std::vector<LinhaItem> linhas;
    for (const auto& [chave, s] : somas) {
        double valor = s.valor;
        if (d.funruralLivre) {
            // grossed up to what the seller gets clear of the Funrural; unknown without
            // producer-invoice items
            if (d.cabecasNotasProdutor == 0) continue;
            const double a = d.ufSaoPaulo || !d.despesasAcessorias ? 0 : adiantamentoIcms;
            valor = (valor + a) / (100 - aliquotaFunrural) * 100 - a;
        }
        valor -= devolucao;
        const double q = loteIntegral || s.acertada == s.abatida ? s.acertada : s.abatida - s.acertada;
        if (q == 0) continue;
        linhas.push_back({static_cast<double>(chave.second), unidade, q, valor});
    }
    return linhas;
}

TotaisNota CalculaTotaisNota(const FigurasNota& f, const RegrasNota& r, std::optional<double> debito) {
    const double d = debito.value_or(0);
    const double bonus =
        f.bonusFidelidade <= 0 && f.bonusQualidade <= 0 ? 0 : f.bonusFidelidade + f.bonusQualidade;
    const bool icmsFora = r.imprimeDespesas && !r.rateiaIcms;
    TotaisNota t;
    t.valorTotal = f.bruto + bonus - d + (r.destacaFunrural == 2 ? f.funrural : 0);
    if (!r.deduzAdiantamento)
        t.totalProdutos = f.liquido - d;
    else
        t.totalProdutos = f.bruto + (r.destacaFunrural == 1 || r.destacaFunrural == 2 ? f.funrural : 0) - d;
    // a new invoice takes the ICMS of origin off only when it shows the gross value
    if (icmsFora && (r.deduzAdiantamento || debito)) t.totalProdutos -= f.icmsOrigem + f.icmsOrigemFrete;
    t.descontos = r.deduzAdiantamento && r.destacaFunrural == 1 ? f.funrural : 0;
    t.despesasAcessorias = icmsFora ? f.icmsOrigem + f.icmsOrigemFrete : 0;
    return t;
}

NumeroNota NumeraNotaNova(const ParametrosNumeracao& p, const SeriesNota& s, double chave,
                          const std::function<double()>& proximo) {
    if (p.calculoFaturamento == "METODO_C" && (p.utilizaNfe == 0 || (p.utilizaNfe == 1 && p.tipoAmbiente == 2)))
        return {s.serieParametros == "3" ? Inteiro(chave) : Inteiro(proximo()), s.serieParametros, "NF"};
    if ((p.controlaNumeracaoNota == 1 || (p.utilizaNfe == 1 && p.tipoAmbiente == 1)) && s.contabilizar == 1)
        return {Inteiro(proximo()), s.serieMateriaPrima, s.especieMateriaPrima};
    return {Inteiro(chave), s.serieParametros, "NF"};
}

int VerificaDestacaFunrural(double empresa, const core::Variant& codigoEntidade) {
    const int modo = static_cast<int>(Numero(
        "SELECT NVL(DESTACA_FUNRURAL_NOTA, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", V(empresa)}}));
    if (modo >= 1) return modo;
    const auto vendedor = Le("SELECT NVL(P.DESTACA_FUNRURAL, 0) FROM ORVEX_PEC.PECUARISTA P, ORVEX_VEN.ENTIDADE E "
                             "WHERE E.CODIGO_ENTIDADE = :C AND P.ID_ENTIDADE = E.ID_ENTIDADE",
                             {{"C", codigoEntidade}});
    return vendedor.empty() ? modo : static_cast<int>(N(vendedor[0][0]));
}

double ValorOcorrenciaNFComplementoDebito(double idAcerto) {
    return Numero("SELECT SUM(OA.VALOR) FROM ORVEX_PEC.OCORRENCIA_ACERTO OA, ORVEX_PEC.OCORRENCIA O "
                  "WHERE OA.ID_ACERTO = :A AND O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA "
                  "AND NVL(O.GERA_NOTA_COMPLEMENTO, 0) = 1 AND O.TIPO = 'D'",
                  {{"A", V(idAcerto)}});
}

std::vector<LinhaPagamento> LinhasPagamento(const std::vector<Prazo>& prazos, const BasePagamento& b) {
    std::vector<LinhaPagamento> linhas;
    for (const Prazo& p : prazos) {
        LinhaPagamento l;
        l.formaPagamento = p.formaPagamento;
        l.especieTitulo = b.transferencia ? b.transferencia->first : p.especieTitulo;
        l.empenho = b.transferencia ? b.transferencia->second : p.aVista ? b.empenhoVista : b.empenhoPrazo;
        l.porcentagem = p.porcentagem;
        l.data = b.faturamento + p.dias;
        l.valor = p.porcentagem * b.liquido / 100;
        l.valorAdiantamento = p.porcentagem * b.adiantamento / 100;
        l.valorOcorrencia = p.porcentagem * b.ocorrencia / 100;
        linhas.push_back(l);
    }
    return linhas;
}

double DiferencaTitulos(double liquido, double titulos, double ocorrencia) {
    return Redonda(liquido - titulos + ocorrencia);
}

double ValorOcorrencia(double idAcerto) {
    return Numero("SELECT SUM(DECODE(O.TIPO, 'C', DECODE(NVL(O.GERA_NOTA_COMPLEMENTO, 0), 1, 0, OA.VALOR), "
                  "'D', -OA.VALOR, 0)) FROM ORVEX_PEC.OCORRENCIA_ACERTO OA, ORVEX_PEC.OCORRENCIA O "
                  "WHERE OA.ID_ACERTO = :A AND O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA",
                  {{"A", V(idAcerto)}});
}

namespace {

// What the invoice of a settlement is written from.
struct Leitura {
    FigurasNota figuras;
    RegrasNota regras;
    core::Variant codigoEntidade, propriedade;
    double notaEntrada = 0, aliquotaFunrural = 0, despesas = 0, fornecedor = 0;
    std::string serieParametros, unidade;
    bool agrupar = false;
};

Leitura Le(const EntradaNota& e) {
    const ContextoAcerto& c = e.contexto;
    Leitura l;
    const auto a = faturamento::Le(
        "SELECT NVL(VALOR_BRUTO, 0), NVL(VALOR_LIQUIDO, 0), NVL(VALOR_FUNRURAL, 0), NVL(VALOR_BONUS_FIDELIDADE, 0), "
        "NVL(VALOR_BONUS_QUALIDADE, 0), NVL(ICMS_ORIGEM, 0), NVL(ICMS_ORIGEM_FRETE, 0), " +
            std::string(kVendedorAcerto) +
            ", ID_PROPRIEDADE_RURAL, NVL(SEQUENCIAL_NOTA_ENTRADA, 0), NVL(ALIQUOTA_FUNRURAL, 0), NVL(VALOR_DESPESAS, 0) "
        "FROM ORVEX_PEC.ACERTO A WHERE ID_ACERTO = :A",
        {{"A", V(c.idAcerto)}});
    if (a.empty()) throw core::Exception("Acerto não encontrado!");
    const auto& r = a[0];
    l.figuras = {N(r[0]), N(r[1]), N(r[2]), N(r[3]), N(r[4]), N(r[5]), N(r[6])};
    l.codigoEntidade = r[7];
    l.propriedade = r[8];
    l.notaEntrada = N(r[9]);
    l.aliquotaFunrural = e.aliquotaCalculada > 0 ? e.aliquotaCalculada : N(r[10]);
    l.despesas = N(r[11]);
    const auto p = faturamento::Le("SELECT SERIE, NVL(RATEAR_ICMS_ITENS, 0), NVL(AGRUPAR_ITENS_VALOR_UNITARIO, 0), "
                                   "NVL(UNIDADE_MEDIDA_NOTA_ENTRADA, 'CB') FROM ORVEX_PEC.PARAMETROS "
                                   "WHERE CODIGO_EMPRESA = :E",
                                   {{"E", V(c.empresa)}});
    if (!p.empty()) {
        l.serieParametros = T(p[0][0]);
        l.regras.rateiaIcms = N(p[0][1]) == 1;
        l.agrupar = N(p[0][2]) != 0;
        l.unidade = T(p[0][3]);
    }
    l.regras.imprimeDespesas =
        Numero("SELECT ORVEX_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(:O) FROM DUAL", {{"O", V(c.ordem)}}) == 1;
    l.regras.deduzAdiantamento = N(RetornaConfig("DEDUZ_ADIANTAMENTO_NOTA_GADO")) == 1;
    l.regras.destacaFunrural = VerificaDestacaFunrural(c.empresa, l.codigoEntidade);
    l.fornecedor = Numero("SELECT MAX(F.CODIGO_FORNECEDOR) FROM ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.ENTIDADE E "
                          "WHERE E.CODIGO_ENTIDADE = :C AND F.ID_ENTIDADE = E.ID_ENTIDADE",
                          {{"C", l.codigoEntidade}});
    return l;
}

std::vector<ItemNota> Itens(const EntradaNota& e, const Leitura& l, double debito) {
    const ContextoAcerto& c = e.contexto;
    const std::string unidade = l.unidade.empty() ? "CB" : l.unidade;
    const bool porQuilo = core::text::UpperCase(unidade) == "KG";
    const DadosCalculo d = CarregaDados(c, e.numeroLote);
    if (l.agrupar && porQuilo) {
        std::vector<PrecoItem> precos;
        for (const LinhaPreco& p : d.precos)
            if (p.tipoPeso == d.tipoPesoOrdem && p.peso > 0 && p.especieNota != 0)
                precos.push_back({static_cast<double>(p.especieNota), unidade, p.valorUnitario, p.pesoLiquido,
                                  p.quantidade});
        return AgrupaValorUnitario(precos);
    }
    RegrasItens r;
    r.despesa = l.despesas;
    r.adiantamentoIcms = l.figuras.icmsOrigem + l.figuras.icmsOrigemFrete;
    r.aliquotaFunrural = l.aliquotaFunrural;
    r.valorOcorrencia = debito;
    r.destacaFunrural = l.regras.destacaFunrural;
    r.imprimeDespesas = l.regras.imprimeDespesas;
    r.rateiaIcms = l.regras.rateiaIcms;
    r.regiaoDE = d.regiaoDE;
    std::vector<LinhaItem> devolucoes;
    if (!d.pessoaJuridica && d.somaDevolucao)
        for (const auto& v : faturamento::Le("SELECT ID_ESPECIE_GADO, NVL(QUANTIDADE, 0), NVL(VALOR_UNITARIO, 0) "
                                             "FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :A",
                                             {{"A", V(c.idAcerto)}}))
            devolucoes.push_back({N(v[0]), unidade, N(v[1]), N(v[1]) * N(v[2])});
    const double devolucao = Numero("SELECT ORVEX_PEC.PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO(:A) FROM DUAL",
                                    {{"A", V(c.idAcerto)}});
    return CalculaItensNota(LinhasDosLotes(d, porQuilo, unidade, r.aliquotaFunrural, r.adiantamentoIcms, devolucao,
                                           false),
                            devolucoes, r);
}

void InsereItem(double nota, const ItemNota& i) {
    Executa("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CABECAS) VALUES (:I, :N, :E, "
            ":Q, :U, :T, :M, :C)",
            {{"I", V(ProximaSequencia("ORVEX_PEC.SQ_ITEM_ESPECIE_NOTA"))},
             {"N", V(nota)},
             {"E", V(i.especie)},
             {"Q", V(i.quantidade)},
             {"U", V(i.valorUnitario)},
             {"T", V(i.valorTotal)},
             {"M", core::Variant(i.unidade)},
             {"C", i.cabecas > 0 ? V(i.cabecas) : core::Variant()}});
}

// An altered invoice keeps its incentive items; the others follow the computation (a species
// no longer computed loses its item).
void ReescreveItens(double nota, const std::vector<ItemNota>& itens) {
    Executa("DELETE FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
            "AND NVL(INCENTIVO_PRECOCE, 0) = 0",
            {{"N", V(nota)}});
    for (const ItemNota& i : itens) InsereItem(nota, i);
}

void Tributa(const char* texto, double nota, double empresa) {
    Passo(texto, [&] {
        Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:N, :E); END;",
                {{"N", V(nota)}, {"E", V(empresa)}});
    });
}

// The settlement's own invoice among its invoice rows (type F; number, value and dates are the
// invoice's), with its electronic invoice record in typing: the payment lines, advances and
// occurrences of the settlement hang on that row.
void ArquivaNotaPropria(double acerto, double nota) {
    const double nfe = ProximaSequencia("ORVEX_NFE.SQ_NOTA_FISCAL_ACERTO");
    Executa("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (:NF, 'D')", {{"NF", V(nfe)}});
    Executa("UPDATE ORVEX_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = :NF WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
            {{"NF", V(nfe)}, {"K", V(nota)}});
    Executa("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
            "TIPO_NOTA) VALUES (:I, :A, :K, 'F')",
            {{"I", V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_NOTA_FISCAL"))}, {"A", V(acerto)}, {"K", V(nota)}});
}

double NotaNova(const EntradaNota& e, const Leitura& l) {
    const ContextoAcerto& c = e.contexto;
    const double chave = ProximaSequencia("ORVEX_MAT.SQ_NOTA_ENTRADA");
    const auto ven = faturamento::Le("SELECT SERIE_MATERIA_PRIMA, ESPECIE_MATERIA_PRIMA, NVL(CONTROLA_NUMERACAO_NOTA, 0), "
                                     "NVL(UTILIZA_NFE, 0), NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) FROM ORVEX_VEN.PARAMETROS "
                                     "WHERE CODIGO_EMPRESA = :E",
                                     {{"E", V(c.empresa)}});
    ParametrosNumeracao p;
    p.calculoFaturamento = T(RetornaConfig("CALCULO_FATURAMENTO"));
    SeriesNota s;
    s.serieParametros = l.serieParametros;
    if (!ven.empty()) {
        s.serieMateriaPrima = T(ven[0][0]);
        s.especieMateriaPrima = T(ven[0][1]);
        p.controlaNumeracaoNota = static_cast<int>(N(ven[0][2]));
        p.utilizaNfe = static_cast<int>(N(ven[0][3]));
        p.tipoAmbiente = static_cast<int>(N(ven[0][4]));
    }
    s.contabilizar = static_cast<int>(Numero("SELECT NVL(CONTABILIZAR, 0) FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
                                             "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                                             {{"C", V(c.categoriaEntrada)}}));
    const NumeroNota numero = NumeraNotaNova(p, s, chave, [&] { return ProximoNumeroNF(c.empresa, p); });
    const TotaisNota t = CalculaTotaisNota(l.figuras, l.regras, std::nullopt);
    const bool comUf = p.calculoFaturamento == "METODO_C" || p.calculoFaturamento == "METODO_F";
    const auto ordem = faturamento::Le("SELECT TIPO_FRETE, CODIGO_INDICE FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                                       "WHERE ID_ORDEM_COMPRA_GADO = :O",
                                       {{"O", V(c.ordem)}});
    // the ICMS rate the order's producer invoices carry
    const double aliquotaIcms = Numero("SELECT MAX(ALIQUOTA_ICMS) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR "
                                       "WHERE ID_ORDEM_COMPRA_GADO = :O",
                                       {{"O", V(c.ordem)}});
    Passo("Problemas ao Incluir a Nota de Entrada (Acerto): ", [&] {
        Executa("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, "
                "NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, "
                "TOTAL_PRODUTOS, SENHA, NOTA_SAIDA, ORIGEM, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, "
                "ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, FRETE, SITUACAO, TIPO_FRETE, "
                "FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_LIVRO, "
                "ID_PROPRIEDADE_RURAL, UF, CODIGO_INDICE, ID_ORDEM_COMPRA_GADO) VALUES (:K, :F, :E, :NUM, :SER, :ESP, "
                ":EMI, :ENT, :DA, :VT, :DES, :TP, ORVEX_MAT.SQ_SENHA_NOTA.NEXTVAL, 0, 'F', 'N', 0, :AI, :VI, 0, 0, 0, "
                "0, 0, 0, 0, 'F', :TF, :PG, :DPG, :CAT, :EMI, :P, :UF, :IND, :O)",
                {{"K", V(chave)},
                 {"F", V(l.fornecedor)},
                 {"E", V(c.empresa)},
                 {"NUM", core::Variant(numero.numero)},
                 {"SER", core::Variant(numero.serie)},
                 {"ESP", core::Variant(numero.especie)},
                 {"EMI", core::Variant(e.emissao.DateOf())},
                 {"ENT", core::Variant(e.entrada.DateOf())},
                 {"DA", V(t.despesasAcessorias)},
                 {"VT", V(t.valorTotal)},
                 {"DES", V(t.descontos)},
                 {"TP", V(t.totalProdutos)},
                 {"AI", V(aliquotaIcms)},
                 {"VI", V(l.figuras.icmsOrigem)},
                 {"TF", ordem.empty() ? core::Variant() : ordem[0][0]},
                 {"PG", core::Variant(e.pgtoSefaz)},
                 {"DPG", core::Variant(e.descricaoPgtoSefaz)},
                 {"CAT", V(c.categoriaEntrada)},
                 {"P", l.propriedade},
                 {"UF", comUf ? core::Variant(UfPropriedade(c)) : core::Variant()},
                 {"IND", ordem.empty() ? core::Variant() : ordem[0][1]},
                 {"O", V(c.ordem)}});
        Executa("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = :K WHERE ID_ACERTO = :A",
                {{"K", V(chave)}, {"A", V(c.idAcerto)}});
        ArquivaNotaPropria(c.idAcerto, chave);
    });
    const auto itens = Itens(e, l, 0);
    Passo("Erro ao gerar o Item da Nota de Entrada: ", [&] {
        for (const ItemNota& i : itens) InsereItem(chave, i);
    });
    Tributa("Erro ao gerar a Tributação Nota de Entrada: ", chave, c.empresa);
    Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS(:N); END;", {{"N", V(chave)}});
    return chave;
}

double NotaAlterada(const EntradaNota& e, const Leitura& l) {
    const ContextoAcerto& c = e.contexto;
    const double nota = l.notaEntrada;
    if (nota <= 0) return 0;
    const double debito = ValorOcorrenciaNFComplementoDebito(c.idAcerto);
    const TotaisNota t = CalculaTotaisNota(l.figuras, l.regras, debito);
    Passo("Erro ao atualizar Nota Entrada: ", [&] {
        Executa("UPDATE ORVEX_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = :F, DESPESAS_ACESSORIAS = :DA, VALOR_TOTAL = :VT, "
                "TOTAL_PRODUTOS = :TP, VALOR_ICMS = :VI, DESCONTOS = :DES WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                {{"F", V(l.fornecedor)},
                 {"DA", V(t.despesasAcessorias)},
                 {"VT", V(t.valorTotal)},
                 {"TP", V(t.totalProdutos)},
                 {"VI", V(l.figuras.icmsOrigem)},
                 {"DES", V(t.descontos)},
                 {"N", V(nota)}});
    });
    Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:N); END;", {{"N", V(nota)}});
    const auto itens = Itens(e, l, debito);
    Passo("Erro ao gerar o Item da Nota de Entrada: ", [&] { ReescreveItens(nota, itens); });
    Tributa("Erro ao gerar a Tributação Faturamento da Nota Entrada: ", nota, c.empresa);
    return nota;
}

int GeraFinanceiro(const ContextoAcerto& c) {
    const auto g = faturamento::Le("SELECT NVL(GERA_FINANCEIRO, 0) FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO "
                                   "WHERE CODIGO_EMPRESA = :E AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                                   {{"E", V(c.empresa)}, {"C", V(c.categoriaEntrada)}});
    return g.empty() ? 1 : static_cast<int>(N(g[0][0]));
}

void GravaLinhas(const EntradaNota& e, double nota, bool gera) {
    const ContextoAcerto& c = e.contexto;
    const auto ordem = faturamento::Le("SELECT DATA_ABATE, DATA_EMBARQUE, NVL(COMPRA_TRANSFERENCIA, 0) "
                                       "FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
                                       {{"O", V(c.ordem)}});
    const auto par = faturamento::Le("SELECT NVL(FORMA_CALCULO_VENCIMENTO, ' '), NVL(ESPECIE_TRANSFERENCIA, 0), "
                                     "NVL(EMPENHO_TRANSFERENCIA, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                     {{"E", V(c.empresa)}});
    const std::string forma = par.empty() ? "" : T(par[0][0]);
    BasePagamento b;
    const core::Variant dia = forma == "F" ? core::Variant(e.emissao.DateOf())
                              : ordem.empty() ? core::Variant()
                              : forma == "A" ? ordem[0][0] : ordem[0][1];
    b.faturamento = dia.IsNull() ? e.emissao.DateOf() : dia.AsDateTime();
    b.empenhoVista = N(RetornaConfig("EMPENHO_A_VISTA"));
    b.empenhoPrazo = N(RetornaConfig("EMPENHO_A_PRAZO"));
    const auto acerto = faturamento::Le("SELECT NVL(VALOR_LIQUIDO, 0), NVL(VALOR_ADIANTAMENTO, 0) FROM ORVEX_PEC.ACERTO "
                                        "WHERE ID_ACERTO = :A",
                                        {{"A", V(c.idAcerto)}});
    b.liquido = acerto.empty() ? 0 : N(acerto[0][0]);
    b.adiantamento = acerto.empty() ? 0 : N(acerto[0][1]);
    std::vector<Prazo> prazos;
    for (const auto& p : faturamento::Le("SELECT FO.CODIGO_FORMA_PAGAMENTO, FO.SEQUENCIAL_ESPECIE_TITULO, FO.PORCENTAGEM, "
                                         "NVL(FP.DIAS, 0), NVL(FO.FORMA_PAGAMENTO, ' ') FROM "
                                         "ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA FO, ORVEX_MAT.FORMA_PAGAMENTO FP "
                                         "WHERE FO.ID_ORDEM_COMPRA_GADO = :O AND FP.CODIGO_FORMA_PAGAMENTO = "
                                         "FO.CODIGO_FORMA_PAGAMENTO ORDER BY FO.ID_FORMA_PAGAMENTO_ORDEM_COMPRA",
                                         {{"O", V(c.ordem)}}))
        prazos.push_back({N(p[0]), N(p[1]), N(p[2]), N(p[3]), T(p[4]) == "VI"});
    Executa("DELETE FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :A AND NVL(NOTA_OCORRENCIA_COMPLEMENTO, 0) = 0",
            {{"A", V(c.idAcerto)}});
    b.ocorrencia = ValorOcorrencia(c.idAcerto);
    if (b.liquido <= 0 || prazos.empty() || !gera) return;
    if (!ordem.empty() && N(ordem[0][2]) == 1) {
        if (par.empty() || N(par[0][1]) == 0)
            throw core::Exception("ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, "
                                  "na aba geral ");
        if (N(par[0][2]) == 0)
            throw core::Exception("ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de Gado, "
                                  "na aba geral ");
        b.transferencia = std::make_pair(N(par[0][1]), N(par[0][2]));
    }
    Passo("Erro ao Incluir A forma de pagamento do acerto: ", [&] {
        for (const LinhaPagamento& l : LinhasPagamento(prazos, b))
            Executa("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, "
                    "CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR, CODIGO_EMPENHO, "
                    "SITUACAO_PAGAMENTO, SEQUENCIAL_NOTA_ENTRADA, VALOR_ADIANTAMENTO, VALOR_OCORRENCIA) VALUES (:I, :A, "
                    ":F, :ES, :D, :P, :V, :EM, 'C', :N, :VA, :VO)",
                    {{"I", V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO"))},
                     {"A", V(c.idAcerto)},
                     {"F", V(l.formaPagamento)},
                     {"ES", V(l.especieTitulo)},
                     {"D", core::Variant(l.data)},
                     {"P", V(l.porcentagem)},
                     {"V", V(l.valor)},
                     {"EM", l.empenho == 0 ? core::Variant() : V(l.empenho)},
                     {"N", V(nota)},
                     {"VA", V(l.valorAdiantamento)},
                     {"VO", V(l.valorOcorrencia)}});
    });
}

// The lowest title of each invoice of the settlement takes the rounding difference.
void IgualaTitulos(const ContextoAcerto& c, bool gera) {
    const auto notas = faturamento::Le("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0), NVL(SEQUENCIAL_NOTA_COMPLEMENTO, 0), "
                                       "NVL(VALOR_LIQUIDO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                       {{"A", V(c.idAcerto)}});
    if (notas.empty()) return;
    const double ocorrencia = ValorOcorrencia(c.idAcerto);
    for (int i = 0; i < 2; ++i) {
        const double nota = N(notas[0][i]);
        if (nota <= 0) continue;
        const auto t = faturamento::Le("SELECT MIN(F.SEQUENCIAL_TITULO_PAGAR), SUM(F.VALOR) FROM "
                                       "ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_FIN.TITULO_PAGAR T WHERE F.ID_ACERTO = :A "
                                       "AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR "
                                       "AND T.SEQUENCIAL_NOTA_ENTRADA = :N",
                                       {{"A", V(c.idAcerto)}, {"N", V(nota)}});
        if (t.empty() || t[0][0].IsNull()) continue;
        const double diferenca = DiferencaTitulos(N(notas[0][2]), N(t[0][1]), ocorrencia);
        if (diferenca == 0 || !gera) continue;
        Executa("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = VALOR + :D WHERE ID_ACERTO = :A "
                "AND SEQUENCIAL_TITULO_PAGAR = :T",
                {{"D", V(diferenca)}, {"A", V(c.idAcerto)}, {"T", t[0][0]}});
    }
}

// IN-list key of the settlement's producer-invoice numbers.
constexpr int kClausulaNotasProdutor = 2401;

// The ICMS the order's producer invoices of the farm paid for the invoice's species (once per
// species), only those of this settlement when the company books their ICMS per settlement and
// only those the settlement names when it names some, plus the freight ICMS of those it holds.
double IcmsRecOrigem(const ContextoAcerto& c, double nota) {
    const auto a = faturamento::Le("SELECT ID_PROPRIEDADE_RURAL, NOTA_FISCAL_PRODUTOR FROM ORVEX_PEC.ACERTO "
                                   "WHERE ID_ACERTO = :A",
                                   {{"A", V(c.idAcerto)}});
    if (a.empty()) return 0;
    const bool porAcerto = Numero("SELECT NVL(GERA_ICMS_NFP, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                  {{"E", V(c.empresa)}}) == 1;
    std::vector<std::string> numeros;
    for (const std::string& n : core::text::Split(T(a[0][1]), ','))
        if (!core::text::Trim(n).empty()) numeros.push_back(core::text::Trim(n));
    if (!numeros.empty()) {
        LimpaClausulaIn(kClausulaNotasProdutor);
        for (const std::string& n : numeros) InsereClausulaIn(kClausulaNotasProdutor, core::Variant(n));
    }
    Binds binds{{"O", V(c.ordem)}, {"P", a[0][0]}, {"N", V(nota)}, {"A", V(porAcerto ? c.idAcerto : 0)}};
    if (!numeros.empty()) binds.push_back({"K", V(kClausulaNotasProdutor)});
    const double icms = Numero(
        std::string("SELECT SUM(I.VALOR_ICMS) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N, ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I "
                    "WHERE N.ID_ORDEM_COMPRA_GADO = :O AND N.ID_PROPRIEDADE_RURAL = :P "
                    "AND I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR AND I.ID_ESPECIE_GADO IN "
                    "(SELECT E.ID_ESPECIE_GADO FROM ORVEX_PEC.ITEM_ESPECIE_NOTA E WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N) "
                    "AND (:A = 0 OR NVL(N.ID_ACERTO, 0) = :A)") +
            (numeros.empty() ? "" : " AND TO_CHAR(N.NUMERO_NOTA) IN (SELECT TRIM(C.CARACTER) FROM ORVEX.CLAUSULA_IN C "
                                    "WHERE C.CHAVE = :K)"),
        binds);
    const double frete = Numero("SELECT SUM(VALOR_ICMS_FRETE_REC_ORIGEM) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR "
                                "WHERE ID_ORDEM_COMPRA_GADO = :O AND ID_PROPRIEDADE_RURAL = :P AND ID_ACERTO = :A",
                                {{"O", V(c.ordem)}, {"P", a[0][0]}, {"A", V(c.idAcerto)}});
    return icms + frete;
}

void GravaIcmsOrigem(const ContextoAcerto& c, double nota) {
    if (nota <= 0) return;
    Executa("BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; "
            "UPDATE ORVEX_MAT.NOTA_ENTRADA SET ICMS_REC_ORIGEM = :I WHERE SEQUENCIAL_NOTA_ENTRADA = :N; "
            "ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; "
            "EXCEPTION WHEN OTHERS THEN ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;",
            {{"I", V(IcmsRecOrigem(c, nota))}, {"N", V(nota)}});
}

}  // namespace

void LigaAdiantamentosEscolhidos(double ordem, double nota, bool gera, const char* erro) {
    const auto picks = faturamento::Le(
        "SELECT T.ID_ADIANTAMENTO_COMPRA_GADO, T.CODIGO_EMPENHO, T.VALOR, CASE WHEN NVL(T.TIPO, ' ') = 'FINANCEIRO' "
        "OR (NVL(T.TITULO_PAGAR, 0) = 1 AND EXISTS (SELECT 1 FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO A WHERE "
        "A.SEQUENCIAL_TITULO_PAGAR = T.ID_ADIANTAMENTO_COMPRA_GADO)) THEN 1 ELSE 0 END "
        "FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T WHERE T.ID_ORDEM_COMPRA_GADO = :O",
        {{"O", V(ordem)}});
    Passo(erro, [&] {
        for (const auto& p : gera ? picks : decltype(picks){}) {
            const bool titulo = N(p[3]) == 1;
            Executa(std::string("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
                                "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR, ") +
                        (titulo ? "SEQUENCIAL_TITULO_PAGAR" : "ID_ADIANTAMENTO_COMPRA_GADO") +
                        ") VALUES (ORVEX_PEC.SQ_ADIANTAMENTO_NOTA_ENTRADA.NEXTVAL, :N, :E, :V, :K)",
                    {{"N", V(nota)}, {"E", p[1]}, {"V", p[2]}, {"K", p[0]}});
            if (titulo)
                Executa("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                        {{"N", V(nota)}, {"K", p[0]}});
        }
    });
    Passo("Erro ao excluir ao Excluir o registro temporário Adiantamento Nota Entrada: ", [&] {
        Executa("DELETE FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O", {{"O", V(ordem)}});
    });
}

void GeraFinanceiroNota(const EntradaNota& e, double nota, bool gerando) {
    const ContextoAcerto& c = e.contexto;
    const bool gera = GeraFinanceiro(c) == 1;
    if (gerando && nota > 0) {
        LigaAdiantamentosEscolhidos(c.ordem, nota, gera, "Erro ao incluir Adiantamento Nota Entrada: ");
        GravaLinhas(e, nota, gera);
    }
    IgualaTitulos(c, gera);
    GravaIcmsOrigem(c, nota);
}

double GeraNotaAcerto(const EntradaNota& e, bool nova) {
    const Leitura l = Le(e);
    return nova ? NotaNova(e, l) : NotaAlterada(e, l);
}

}  // namespace faturamento
