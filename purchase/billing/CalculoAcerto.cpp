#include "purchase/billing/CalculoAcerto.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace faturamento {

double Arredonda2(double v) {
    // the decimal the database holds, not the binary neighbour just below a half
    const double x = v * 100;
    const double nudge = std::fabs(x) * 1e-12 + 1e-9;
    return std::round(x + (x >= 0 ? nudge : -nudge)) / 100;
}

double Redonda(double v) {
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100) / 100;
    std::fesetround(modo);
    return r;
}

double ValorLinha(const LinhaPreco& l, bool porArroba) {
    return porArroba ? l.valorUnitario * l.pesoLiquido / 15 : l.valorUnitario * l.pesoLiquido;
}

namespace {

bool Conta(const DadosCalculo& d, const LinhaPreco& l) { return l.tipoPeso == d.tipoPesoOrdem && l.peso != 0; }

bool Ligado(const DadosCalculo& d, double lote) {
    return std::find(d.lotesLigados.begin(), d.lotesLigados.end(), lote) != d.lotesLigados.end();
}

struct Item {
    double lote = 0;
    int especie = 0;
    double qa = 0, qs = 0, v = 0;
    bool vazio = false;  // gross-up without producer-invoice items: the database's empty value
};

// Block A items (also those of the bonus base, restricted to one lot).
std::vector<Item> Itens(const DadosCalculo& d, const ParametrosSubTotal& p, std::optional<double> soLote) {
    std::map<std::pair<double, int>, std::pair<std::pair<double, double>, double>> somas;  // qa, qs, P
    for (const auto& l : d.precos) {
        if (!Conta(d, l) || !l.temClassificacao || l.especieNota == 0) continue;
        if (soLote && l.lote != *soLote) continue;
        auto& s = somas[{l.lote, l.especieNota}];
        s.first.first += l.quantidade;
        s.first.second += l.quantidadeAcerto;
        s.second += ValorLinha(l, d.porArroba);
    }
    std::vector<Item> itens;
    const double r = p.aliquotaFunrural;
    const double a = d.despesasAcessorias ? p.adiantamentoIcms : 0;
    for (const auto& [chave, s] : somas) {
        Item it;
        it.lote = chave.first;
        it.especie = chave.second;
        it.qa = s.first.first;
        it.qs = s.first.second;
        double g = s.second;
        if (d.funruralLivre) {
            it.vazio = d.cabecasNotasProdutor == 0;
            g = d.ufSaoPaulo ? g / (100 - r) * 100 : (g + a) / (100 - r) * 100 - a;
        }
        const double h = p.situacao == 1 ? it.qs : it.qa - it.qs;
        double u = 0;
        if (it.qs != 0) {
            if (p.situacao == 1)
                u = g / it.qs;
            else if (it.qa - it.qs != 0)
                u = g / (it.qa - it.qs);
        }
        it.v = h * u;
        itens.push_back(it);
    }
    return itens;
}

double ComDespesa(const Item& it, double total, double despesa) {
    return total == 0 ? it.v : it.v - (it.v / total) * despesa;
}

double ParteIcms(const DadosCalculo& d, const ParametrosSubTotal& p) {
    if (d.regiaoDE || p.quantidadeItem == 0) return 0;
    return (d.despesasAcessorias ? p.adiantamentoIcms : 0) / p.quantidadeItem;
}

void BlocoA(const DadosCalculo& d, const ParametrosSubTotal& p, SubTotal& t) {
    const auto itens = Itens(d, p, std::nullopt);
    double total = 0;
    for (const auto& it : itens)
        if (!it.vazio) total += it.v;
    const double s = ParteIcms(d, p);
    const double r = d.funruralLivre ? 0 : p.aliquotaFunrural;
    struct PorEspecie {
        double sub = 0, sem = 0, bruto = 0;
    };
    std::map<int, PorEspecie> especies;
    for (const auto& it : itens) {
        if (it.vazio) continue;
        const double v1 = ComDespesa(it, total, p.despesa);
        const double comIcms = v1 + s;
        auto& e = especies[it.especie];
        e.sub += comIcms - comIcms * r / 100;
        e.sem += v1 - v1 * r / 100;
        e.bruto += comIcms;
        t.cabecasLote += it.qa;
        t.cabecasNota += p.situacao == 1 ? it.qs : it.qa - it.qs;
    }
    double sub = 0, sem = 0, bruto = 0;
    for (const auto& [esp, e] : especies) {
        sub += Arredonda2(e.sub);
        sem += Arredonda2(e.sem);
        bruto += Arredonda2(e.bruto);
    }
    t.subtotalNota += sub;
    t.subtotalSemAdianta += sem;
    t.funrural += bruto - sub;
}

double ValorDevolucoes(const DadosCalculo& d, double* cabecas) {
    double v = 0;
    if (d.pessoaJuridica || !d.somaDevolucao) return 0;
    for (const auto& r : d.devolucoes) {
        v += r.quantidade * r.valorUnitario;
        if (cabecas) *cabecas += r.quantidade;
    }
    return v;
}

void BlocoC(const DadosCalculo& d, const ParametrosSubTotal& p, SubTotal& t) {
    std::map<std::tuple<double, int, double>, double> grupos;
    for (const auto& l : d.precos) {
        if (!Conta(d, l)) continue;
        grupos[{l.lote, l.especieNota, l.valorUnitario}] += ValorLinha(l, d.porArroba);
        t.cabecasLote += l.quantidade;
        t.cabecasNota += l.quantidadeAcerto;
    }
    std::map<std::pair<double, int>, double> porEspecie;
    for (const auto& [g, v] : grupos) porEspecie[{std::get<0>(g), std::get<1>(g)}] += Arredonda2(v);
    double valor = 0, funrural = 0;
    for (const auto& [k, v] : porEspecie) {
        valor += v;
        funrural += d.funruralLivre ? 0 : p.aliquotaFunrural / 100 * v;
    }
    const double f = Arredonda2(funrural);
    t.subtotalNota += valor - f;
    t.subtotalSemAdianta += valor - f;
    t.funrural += f;
}

}  // namespace

std::vector<double> RateiaDespesas(const std::vector<double>& valores, double despesa) {
    double total = 0;
    for (double v : valores) total += v;
    std::vector<double> r;
    for (double v : valores) r.push_back(total == 0 ? v : v - (v / total) * despesa);
    return r;
}

int QuantidadeItens(const DadosCalculo& d) {
    std::set<std::pair<double, int>> itens;
    for (const auto& l : d.precos)
        if (l.tipoPeso == d.tipoPesoOrdem && l.especieNota != 0) itens.insert({l.lote, l.especieNota});
    return static_cast<int>(itens.size());
}

SubTotal CalculaSubTotal(const DadosCalculo& d, const ParametrosSubTotal& p) {
    SubTotal t;
    if (p.ratearValorUnitario)
        BlocoC(d, p, t);
    else
        BlocoA(d, p, t);
    double cabecas = 0;
    t.subtotalNota += ValorDevolucoes(d, &cabecas);
    t.cabecasLote += cabecas;
    t.cabecasNota += cabecas;
    t.subtotalNota += p.valorIncentivo;
    t.subtotalSemAdianta += p.valorIncentivo;
    t.valorIncentivo = p.valorIncentivo;
    return t;
}

double BaseBonus(const DadosCalculo& d, double lote, const ParametrosSubTotal& p) {
    double base = 0;
    if (!Ligado(d, lote)) {
        const auto itens = Itens(d, p, lote);
        double total = 0;
        for (const auto& it : itens)
            if (!it.vazio) total += it.v;
        const double s = ParteIcms(d, p);
        const double r = d.funruralLivre ? 0 : p.aliquotaFunrural;
        for (const auto& it : itens) {
            if (it.vazio) continue;
            const double v1 = ComDespesa(it, total, p.despesa);
            base += Arredonda2(v1 - (v1 + s) * r / 100);
        }
    }
    return base + ValorDevolucoes(d, nullptr);
}

std::optional<Bonus> CalculaBonus(const std::optional<ProgramaBonus>& programa, double base, bool outroLoteLigado) {
    if (!programa) return std::nullopt;
    const ProgramaBonus& g = *programa;
    Bonus b;
    if (g.participa) {
        const double ue = g.habilitadoUE ? g.ue : 0;
        b.fidelidade = Arredonda2(base * g.fidelidade / 100) + Arredonda2(base * ue / 100);
        b.qualidade = Arredonda2(base * g.peso / 100) + Arredonda2(base * g.acabamento / 100) +
                      Arredonda2(base * g.idade / 100);
        b.percFidelidade = g.fidelidade + ue;
        b.percQualidade = g.peso + g.acabamento + g.idade;
    }
    if (outroLoteLigado) {
        b.fidelidade += g.fidelidadeGravada;
        b.qualidade += g.qualidadeGravada;
    }
    return b;
}

double ValorBrutoLote(const DadosCalculo& d, double lote) {
    std::map<int, double> especies;
    for (const auto& l : d.precos)
        if (l.lote == lote && l.tipoPeso == d.tipoPesoOrdem) especies[l.especieNota] += ValorLinha(l, d.porArroba);
    double v = 0;
    for (const auto& [e, s] : especies) v += Arredonda2(s);
    return v;
}

namespace {

// The first ICMS-rate group of the given invoices (lowest rate first).
std::optional<std::pair<double, double>> PrimeiroGrupo(const std::vector<NotaProdutor>& notas) {
    if (notas.empty()) return std::nullopt;
    double aliquota = notas.front().aliquotaIcms;
    for (const auto& n : notas) aliquota = std::min(aliquota, n.aliquotaIcms);
    double icms = 0, frete = 0;
    for (const auto& n : notas)
        if (n.aliquotaIcms == aliquota) {
            icms += n.valorIcms;
            frete += n.valorIcmsFrete;
        }
    return std::make_pair(icms, frete);
}

Figuras Ecos(const EntradaFinal& e) {
    Figuras f;
    f.adiantamentos = e.adiantamento;
    f.aliquotaFunrural = e.aliquotaFunrural;
    f.desconto = e.funrural;
    f.bonusFidelidade = e.bonusFidelidade;
    f.bonusQualidade = e.bonusQualidade;
    return f;
}

}  // namespace

std::optional<Figuras> FigurasDentroEstado(const DadosCalculo& d, const EntradaFinal& e) {
    const auto grupo = PrimeiroGrupo(d.notasProdutor);
    if (!grupo) return std::nullopt;
    Figuras f = Ecos(e);
    const bool conta = e.foraEstado && d.despesasAcessorias;
    f.icmsOrigem = conta ? grupo->first : 0;
    f.icmsFrete = conta ? grupo->second : 0;
    f.valorIncentivo = e.valorIncentivo;
    f.valorBruto = ValorBrutoLote(d, e.lote) + e.valorIncentivo;
    f.subtotalNota = e.subtotalNota + e.valorIncentivo;
    f.subtotal = f.subtotalNota + f.icmsOrigem + f.icmsFrete;
    f.totalLiquido = f.subtotal + f.bonusFidelidade + f.bonusQualidade;
    return f;
}

std::optional<Figuras> FigurasForaEstado(const DadosCalculo& d, const EntradaFinal& e) {
    std::vector<NotaProdutor> notas;
    for (const auto& n : d.notasProdutor)
        if (e.idAcerto == 0 || n.idAcerto == e.idAcerto) notas.push_back(n);
    if (!PrimeiroGrupo(notas)) return std::nullopt;
    Figuras f = Ecos(e);
    f.valorBruto = ValorBrutoLote(d, e.lote);
    f.subtotalNota = e.subtotalNota;
    f.subtotal = e.subtotalNota;
    f.totalLiquido = e.subtotalNota + f.bonusFidelidade + f.bonusQualidade;
    return f;
}

}  // namespace faturamento
