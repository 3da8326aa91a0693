#pragma once
// The money figures of a settlement over its lots' price rows: sub-total with the Funrural
// withheld, the bonus base and bonuses, and the final figures inside or outside the company's
// state. Pure arithmetic; the database roundings (2 places, halves away from zero) are kept.
#include <optional>
#include <vector>

namespace faturamento {

// Database ROUND(v, 2).
double Arredonda2(double v);
// VR x 100 to the nearest integer, ties to the even one, / 100.
double Redonda(double v);

struct LinhaPreco {
    double lote = 0;
    int especieNota = 0;           // ID_ESPECIE_GADO_NOTA, 0 when null
    bool temClassificacao = true;  // has a weighing classification
    char tipoPeso = 'V';
    double quantidade = 0, quantidadeAcerto = 0, valorUnitario = 0, pesoLiquido = 0, peso = 0;
};

struct Devolucao {
    double quantidade = 0, valorUnitario = 0;
};

struct NotaProdutor {
    double aliquotaIcms = 0, valorIcms = 0, valorIcmsFrete = 0, idAcerto = 0;
};

// What the queries read besides their parameters.
struct DadosCalculo {
    std::vector<LinhaPreco> precos;  // of the settlement's lots and of the lot being added
    std::vector<double> lotesLigados;  // lots already linked to the settlement
    std::vector<Devolucao> devolucoes;
    std::vector<NotaProdutor> notasProdutor;  // of the lot's order
    double cabecasNotasProdutor = 0;  // heads of all producer-invoice items of the order
    bool porArroba = true;
    char tipoPesoOrdem = 'V';
    bool funruralLivre = false;
    bool despesasAcessorias = true;
    bool regiaoDE = false;
    bool ufSaoPaulo = false;
    bool pessoaJuridica = false;
    bool somaDevolucao = false;
};

struct ParametrosSubTotal {
    double aliquotaFunrural = 0;
    int situacao = 1;  // 1 the lot is settled whole
    double despesa = 0;
    double adiantamentoIcms = 0;
    double quantidadeItem = 0;
    double valorIncentivo = 0;
    bool ratearValorUnitario = false;
};

struct SubTotal {
    double subtotalNota = 0, subtotalSemAdianta = 0, cabecasLote = 0, cabecasNota = 0, funrural = 0,
           valorIncentivo = 0;
};

struct Bonus {
    double fidelidade = 0, qualidade = 0, percFidelidade = 0, percQualidade = 0;
};

struct ProgramaBonus {
    bool participa = false;
    bool habilitadoUE = false;
    double fidelidade = 0, ue = 0, peso = 0, acabamento = 0, idade = 0;  // percents
    double fidelidadeGravada = 0, qualidadeGravada = 0;  // stored on the settlement
};

struct Figuras {
    double valorBruto = 0, icmsOrigem = 0, icmsFrete = 0, subtotal = 0, subtotalNota = 0, adiantamentos = 0,
           aliquotaFunrural = 0, desconto = 0, bonusFidelidade = 0, bonusQualidade = 0, valorIncentivo = 0,
           totalLiquido = 0;
};

// Each value less its share of the expenses, in proportion to the values (no share when
// they add up to 0).
std::vector<double> RateiaDespesas(const std::vector<double>& valores, double despesa);
// Value of a price row: per arroba of 15 kg or per kilogram.
double ValorLinha(const LinhaPreco& l, bool porArroba);
// Distinct (lot, species) pairs of the order's weight type with a species.
int QuantidadeItens(const DadosCalculo& d);
SubTotal CalculaSubTotal(const DadosCalculo& d, const ParametrosSubTotal& p);
// Bonus base of the lot being added (nothing when it is linked already), with the returns.
double BaseBonus(const DadosCalculo& d, double lote, const ParametrosSubTotal& p);
// Nothing when the lot has no row in the bonus tables.
std::optional<Bonus> CalculaBonus(const std::optional<ProgramaBonus>& programa, double base, bool outroLoteLigado);
// Gross value of one lot.
double ValorBrutoLote(const DadosCalculo& d, double lote);

struct EntradaFinal {
    double lote = 0;
    double aliquotaFunrural = 0, subtotalNota = 0, funrural = 0, adiantamento = 0, bonusFidelidade = 0,
           bonusQualidade = 0, valorIncentivo = 0;
    bool foraEstado = false;
    double idAcerto = 0;  // outside the state: only this settlement's invoices, 0 all
};
// Nothing when the order has no producer invoice (every figure is then 0).
std::optional<Figuras> FigurasDentroEstado(const DadosCalculo& d, const EntradaFinal& e);
std::optional<Figuras> FigurasForaEstado(const DadosCalculo& d, const EntradaFinal& e);

}  // namespace faturamento
