#include "purchase/billing/CalculoFaturamentoEntrada.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

namespace {

core::Variant V(double v) { return core::Variant(v); }

// Net-of-ICMS unit value, not cut.
double Liquido(const LinhaPauta& l) { return l.valor - l.valor * l.aliquotaIcms / 100; }

// ICMS of the whole invoice, on the list price without the addition.
double IcmsNota(const std::vector<LinhaPauta>& linhas) {
    double s = 0;
    for (const LinhaPauta& l : linhas) s += l.valor * l.quantidade - Liquido(l) * l.quantidade;
    return Corta2(s);
}

// The Funrural taken from a line value by the company and purchase states.
double DescontaFunrural(double valor, double vi, std::size_t n, const RegraFunrural& r) {
    if (r.destaca || (r.empresaSP && !r.regiaoDE)) return valor;
    const double base = r.empresaSP ? valor + vi / static_cast<double>(n) : valor + vi;
    return valor - base * r.aliquota / 100;
}

bool PrecosMantidos(const RegraFunrural& r) { return r.destaca || (r.empresaSP && !r.regiaoDE); }

LinhaValor Cabeca(const LinhaPauta& l) {
    LinhaValor v;
    v.especie = l.especie;
    v.descricao = l.descricao;
    v.quantidade = l.quantidade;
    v.aliquotaIcms = l.aliquotaIcms;
    v.valorPauta = l.valor;
    return v;
}

template <typename Valores>
FonteAcerto FonteDe(const Valores& v, bool pauta, double aliquotaFunrural, double adiantamento, std::size_t atual) {
    FonteAcerto f;
    f.pauta = pauta;
    f.linhas = v.linhas;
    if (atual < v.linhas.size()) f.aliquotaIcms = v.linhas[atual].aliquotaIcms;
    f.subtotal = v.subtotal;
    f.valorIcms = v.valorIcms;
    f.valorFunrural = v.valorFunrural;
    f.totalLiquido = v.totalLiquido;
    f.aliquotaFunrural = aliquotaFunrural;
    f.adiantamento = adiantamento;
    return f;
}

}  // namespace

LinhasPauta AgrupaPrecos(const std::vector<GrupoPreco>& grupos) {
    LinhasPauta r;
    for (const GrupoPreco& g : grupos) {
        r.totalCabecas += g.quantidadeAcerto;
        if (g.ufEmpresa == "SP") r.empresaSP = true;
    }
    struct Soma {
        LinhaPauta l;
        double precos = 0;
        int grupos = 0;
    };
    std::vector<Soma> somas;
    for (const GrupoPreco& g : grupos) {
        if (g.quantidade == 0) continue;
        auto it = std::find_if(somas.begin(), somas.end(), [&](const Soma& s) {
            return s.l.especie == g.especie && s.l.aliquotaIcms == g.aliquotaIcms && s.l.acrescimo == g.acrescimo;
        });
        if (it == somas.end()) {
            Soma s;
            s.l.especie = g.especie;
            s.l.descricao = g.descricao;
            s.l.aliquotaIcms = g.aliquotaIcms;
            s.l.acrescimo = g.acrescimo;
            somas.push_back(s);
            it = somas.end() - 1;
        }
        it->l.quantidade += g.quantidade;
        it->precos += g.valor;
        ++it->grupos;
    }
    for (Soma& s : somas) {
        s.l.valor = s.precos / s.grupos;
        r.linhas.push_back(s.l);
    }
    return r;
}

namespace {

// The lots' price lines grouped as the calculation reads them; the ICMS rates are those of
// the producer invoices with items, of the farm's state, matching the list price's state.
std::string SqlGruposPreco(const ConsultaPauta& c) {
    const std::string lotes = c.porLote ? "L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"
                                        : "L.ID_ORDEM_COMPRA_GADO = :ORDEM";
    const std::string notas = c.porLote ? "N.ID_ENTIDADE = :ENTIDADE" : "N.ID_ORDEM_COMPRA_GADO = :ORDEM";
    return std::string("SELECT /*PRG# 3294*/ P.ID_ESPECIE_GADO_NOTA, EG.DESCRICAO, NVL(O.FUNRURAL_LIVRE, 0), PA.VALOR, "
                       "I.ALIQUOTA_ICMS, EM.UF, ") +
           (c.porLote ? "L.ID_LOTE_ABATE" : "0") +
           ", SUM(DECODE(:SITUACAO, 1, NVL(P.QUANTIDADE_ACERTO, 0), NVL(P.QUANTIDADE, 0) - NVL(P.QUANTIDADE_ACERTO, 0))), "
           "SUM(NVL(P.QUANTIDADE_ACERTO, 0)), " +
           (c.comAcrescimo ? "NVL((SELECT MAX(X.VALOR_ACRESCIMO) FROM ORVEX_PEC.ACRESCIMO_PAUTA X WHERE "
                             "X.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA AND TRUNC(X.DATA) = :DATA), 0)"
                           : "0") +
           " FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ESPECIE_GADO EG, "
           "ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.PAUTA_COMPRA_GADO PA, ORVEX_FIS.EMPRESA EM, "
           "(SELECT DISTINCT N.ALIQUOTA_ICMS, CI.UF, N.ID_ORDEM_COMPRA_GADO FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N, "
           "ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI WHERE " + notas +
           " AND EXISTS (SELECT 1 FROM ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR IT WHERE IT.ID_NOTA_FISCAL_PRODUTOR = "
           "N.ID_NOTA_FISCAL_PRODUTOR) AND PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND CE.CEP = PR.CEP "
           "AND CI.ID_CIDADE = CE.CODIGO_CIDADE) I "
           "WHERE L.ID_LOTE_ABATE = P.ID_LOTE_ABATE AND " + lotes +
           " AND EG.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
           "AND PA.ID_ESPECIE_GADO = NVL(P.ESPECIE_PAUTA, P.ID_ESPECIE_GADO_NOTA) AND PA.UF = :UF "
           "AND EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND I.UF = PA.UF AND I.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
           "GROUP BY P.ID_ESPECIE_GADO_NOTA, EG.DESCRICAO, NVL(O.FUNRURAL_LIVRE, 0), PA.VALOR, I.ALIQUOTA_ICMS, EM.UF" +
           (c.porLote ? ", L.ID_LOTE_ABATE" : "") + " ORDER BY 1, 5";
}

}  // namespace

std::vector<GrupoPreco> LeGruposPreco(const ConsultaPauta& c) {
    Binds b{{"UF", core::Variant(c.uf)}, {"SITUACAO", V(c.situacao)}};
    if (c.porLote)
        b.push_back({"ENTIDADE", V(c.entidade)});
    else
        b.push_back({"ORDEM", V(c.ordem)});
    if (c.comAcrescimo) b.push_back({"DATA", core::Variant(c.data.DateOf())});
    std::vector<GrupoPreco> grupos;
    for (const auto& l : Le(SqlGruposPreco(c), b)) {
        auto n = [&](size_t i) { return l[i].IsNull() ? 0.0 : l[i].AsFloat(); };
        GrupoPreco g;
        g.especie = static_cast<int>(n(0));
        g.descricao = l[1].IsNull() ? "" : l[1].AsString();
        g.funruralLivre = n(2) != 0;
        g.valor = n(3);
        g.aliquotaIcms = n(4);
        g.ufEmpresa = l[5].IsNull() ? "" : l[5].AsString();
        g.lote = n(6);
        g.quantidade = n(7);
        g.quantidadeAcerto = n(8);
        g.acrescimo = n(9);
        grupos.push_back(g);
    }
    return grupos;
}

double ValorRomaneio(bool porLote, double ordem, double adiantamentoCompra) {
    const std::string lotes = porLote ? "L.ID_LOTE_ABATE IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"
                                      : "L.ID_ORDEM_COMPRA_GADO = :ORDEM";
    Binds b;
    if (!porLote) b.push_back({"ORDEM", V(ordem)});
    return Numero("SELECT /*PRG# 3294*/ SUM(ROUND(P.PESO_LIQUIDO * P.VALOR_UNITARIO / 15, 2)) FROM "
                  "ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.LOTE_ABATE L WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND " +
                      lotes,
                  b) -
           adiantamentoCompra;
}

double Corta2(double v) { return std::trunc(v * 100 + (v >= 0 ? 1e-6 : -1e-6)) / 100; }

double AliquotaFunrural(double empresa, char tipoEntidade) {
    if (tipoEntidade != 'F') return 0;
    return Numero("SELECT FUNRURAL_PESSOA_FISICA FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                  {{"E", V(empresa)}});
}

ValoresPauta CalculaValoresPauta(const std::vector<LinhaPauta>& linhas, const RegraFunrural& r) {
    ValoresPauta v;
    v.valorIcms = IcmsNota(linhas);
    double somaVt1 = 0, somaVt = 0;
    for (const LinhaPauta& l : linhas) {
        LinhaValor o = Cabeca(l);
        const double va1 = Corta2(Liquido(l) + l.acrescimo);
        const double vt1 = va1 * l.quantidade;
        o.valorTotal = DescontaFunrural(vt1, v.valorIcms, linhas.size(), r);
        o.valorUnitario = PrecosMantidos(r) ? va1 : Corta2(o.valorTotal / l.quantidade);
        o.valorLinha = o.valorTotal;
        somaVt1 += vt1;
        somaVt += o.valorTotal;
        v.linhas.push_back(o);
    }
    v.subtotal = somaVt + v.valorIcms;
    v.valorFunrural = Corta2((somaVt1 + v.valorIcms) * r.aliquota / 100);
    const double retido = Corta2(v.subtotal * r.aliquota / 100);
    v.totalLiquido = v.subtotal - (r.destaca ? retido : 0) - r.adiantamento;
    v.totalRomaneio = r.funruralLivre ? r.romaneio : r.romaneio - v.valorFunrural;
    const double w = PrecosMantidos(r) ? retido : 0;
    v.diferenca = r.funruralLivre ? r.romaneio - ((somaVt1 + v.valorIcms) - w - r.adiantamento)
                                  : v.totalRomaneio - (v.subtotal - w - r.adiantamento);
    return v;
}

ValoresCalculados CalculaValoresCalculados(const std::vector<LinhaPauta>& linhas, const RegraFunrural& r,
                                           double embutir, double diferenca, double totalCabecas) {
    if (totalCabecas == 0) throw std::domain_error("divisor is equal to zero");
    ValoresCalculados v;
    v.valorIcms = IcmsNota(linhas);
    const double porCabeca = (embutir * diferenca / 100) / totalCabecas;
    double produtos = 0, icms = 0, somaVte = 0;
    for (const LinhaPauta& l : linhas) {
        LinhaValor o = Cabeca(l);
        const double n = Liquido(l);
        const double vte1 = Corta2(porCabeca) * l.quantidade + Corta2(n * l.quantidade);
        const double vte2 = DescontaFunrural(vte1, v.valorIcms, linhas.size(), r);
        o.valorUnitario = Corta2(vte2 / l.quantidade);
        o.valorTotal = o.valorUnitario * l.quantidade;
        o.valorLinha = DescontaFunrural(Corta2(n * l.quantidade), v.valorIcms, linhas.size(), r);
        produtos += porCabeca * l.quantidade + n * l.quantidade;
        icms += l.valor * l.quantidade - n * l.quantidade;
        somaVte += o.valorTotal;
        v.linhas.push_back(o);
    }
    v.valorProdutosNF = Corta2(produtos);
    v.valorFunrural = Corta2((produtos + icms) * r.aliquota / 100);
    v.subtotal = somaVte + v.valorIcms;
    v.totalLiquido = v.subtotal - (r.destaca ? v.valorFunrural : 0) - r.adiantamento;
    v.np = (r.funruralLivre ? r.romaneio : r.romaneio - v.valorFunrural) - v.totalLiquido;
    return v;
}

FonteAcerto Fonte(const ValoresPauta& v, double aliquotaFunrural, double adiantamento, std::size_t linhaAtual) {
    return FonteDe(v, true, aliquotaFunrural, adiantamento, linhaAtual);
}

FonteAcerto Fonte(const ValoresCalculados& v, double aliquotaFunrural, double adiantamento,
                  std::size_t linhaAtual) {
    return FonteDe(v, false, aliquotaFunrural, adiantamento, linhaAtual);
}

namespace {

void GravaAcertoENota(const FonteAcerto& s, const AlvoAcerto& a) {
    const core::Variant ne = V(a.notaEntrada);
    Executa("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = :B, ICMS_ORIGEM = :I, ALIQUOTA_FUNRURAL = :R, "
            "VALOR_FUNRURAL = :F, VALOR_ADIANTAMENTO = :A, VALOR_LIQUIDO = :L WHERE ID_ACERTO = :ID",
            {{"B", V(s.subtotal)}, {"I", V(s.valorIcms)}, {"R", V(s.aliquotaFunrural)}, {"F", V(s.valorFunrural)},
             {"A", V(s.adiantamento)}, {"L", V(s.totalLiquido)}, {"ID", V(a.idAcerto)}});
    if (!s.pauta || s.valorFunrural > 0)
        Executa("UPDATE ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA SET VALOR = :F WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                "AND CODIGO_EMPENHO = :E",
                {{"F", V(s.valorFunrural)}, {"N", ne}, {"E", V(a.empenhoFunrural)}});
    Executa("UPDATE ORVEX_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :T, VALOR_ICMS = :I, ALIQUOTA_ICMS = :AI, "
            "TOTAL_PRODUTOS = :L WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
            {{"T", V(s.subtotal)}, {"I", V(s.valorIcms)}, {"AI", V(s.aliquotaIcms)}, {"L", V(s.totalLiquido)},
             {"N", ne}});
    Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:N, :E); END;",
            {{"N", ne}, {"E", V(a.empresa)}});
}

void GravaItensEPagamentos(const FonteAcerto& s, const AlvoAcerto& a) {
    for (const LinhaValor& l : s.linhas)
        Executa("UPDATE ORVEX_PEC.ITEM_ESPECIE_NOTA SET QUANTIDADE = :Q, VALOR_UNITARIO = :U, ALIQUOTA_ICMS = :I, "
                "VALOR_TOTAL = :T WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ID_ESPECIE_GADO = :S",
                {{"Q", V(l.quantidade)}, {"U", V(l.valorUnitario)}, {"I", V(l.aliquotaIcms)}, {"T", V(l.valorTotal)},
                 {"N", V(a.notaEntrada)}, {"S", V(l.especie)}});
    Executa("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = :L * PERCENTAGEM / 100 "
            "WHERE ID_ACERTO = :A AND SEQUENCIAL_NOTA_ENTRADA = :N",
            {{"L", V(s.totalLiquido - a.valorDespesas)}, {"A", V(a.idAcerto)}, {"N", V(a.notaEntrada)}});
}

int SituacaoLote(const AlvoAcerto& a, int situacao) {
    const auto linhas = Le("SELECT QUANTIDADE, QUANTIDADE_ACERTO FROM ORVEX_PEC.LOTE_ABATE_PRECO "
                           "WHERE ID_LOTE_ABATE = :L ORDER BY ID_LOTE_ABATE_PRECO",
                           {{"L", V(a.lote)}});
    if (linhas.empty()) return situacao;
    const double q = linhas[0][0].AsFloat(), qa = linhas[0][1].AsFloat();
    if (q == qa) return 1;
    return q > qa ? 0 : situacao;
}

}  // namespace

int AtualizaAcerto(const FonteAcerto& s, const AlvoAcerto& a, int situacao) {
    int nova = situacao;
    EmTransacao([&] {
        Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:N); END;", {{"N", V(a.notaEntrada)}});
        GravaAcertoENota(s, a);
        GravaItensEPagamentos(s, a);
        nova = SituacaoLote(a, situacao);
        Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET INTEGRAL = :I WHERE ID_LOTE_ABATE = :L",
                {{"I", core::Variant(static_cast<int64_t>(a.situacaoAtual))}, {"L", V(a.lote)}});
        Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS(:N); END;", {{"N", V(a.notaEntrada)}});
    });
    return nova;
}

}  // namespace faturamento
