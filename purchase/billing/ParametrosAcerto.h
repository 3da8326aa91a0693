#pragma once
// The parameters of a settlement: extra expenses and the seller's advances its incoming
// invoice will deduct. The advances picked wait in the session's scratch table until the
// settlement is saved; the settlement's gross value, advances and net value are figured again
// from the lots with them.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "purchase/billing/CalculoAcerto.h"
#include "purchase/billing/LotesAcerto.h"

namespace faturamento {

// One advance of the available list, as the clerk picks it.
struct AdiantamentoDisponivel {
    core::Variant chave;    // the payable title's sequence, else the advance's id
    core::Variant empenho;  // commitment (null without one)
    double valor = 0, ressarcimentoAberto = 0;
    std::string tipo;
    int tituloPagar = 0;  // 1 when the advance has a payable title
    core::Variant titulo;  // the order advance's payable title (null for a financial one)
};

// The advances the seller may still have deducted (binds :O the order, :P the seller's code,
// :E the company): the order's own, those with a payable title of the seller's other settled
// orders, and the seller's financial advances; each with what is left of it after what other
// settlements and this session's picks deduct and what its reimbursements brought back.
// Columns CHAVE, CODIGO_EMPENHO, DESCRICAO_EMPENHO, VALOR, RESSARCIMENTO_ABERTO, TIPO,
// DESC_TIPO, TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR.
std::string SqlAdiantamentosDisponiveis();

struct RecusaAdiantamento {
    std::string mensagem;
    bool erro = false;  // an error box; else a warning
};

// Picks the advance for the order: nothing when it was picked, else why not. notaEditor is
// the incoming invoice of the editor's current invoice row (0 without one); hoje the server's
// date.
std::optional<RecusaAdiantamento> AdicionaAdiantamento(double ordem, double notaEditor, const AdiantamentoDisponivel& a,
                                                        const core::DateTime& hoje);
// Drops a picked advance; one with a payable title takes the title's due-date rows of the
// editor's invoice with it and frees the title from that invoice.
void RemoveAdiantamento(double ordem, double notaEditor, const AdiantamentoDisponivel& a);
// A picked value above what the advance still has.
std::optional<std::string> RecusaValorEscolhido(double valor, double maximo);

// Totals of the order's picks: ICMS and purchase ("COMPRA" and "FINANCEIRO").
struct TotaisEscolhidos {
    double icms = 0, compra = 0;
};
TotaisEscolhidos TotaisAdiantamentosEscolhidos(double ordem);
// A category whose total is 0 loses its leftover picks of the order.
void LimpaCategoriasVazias(double ordem, const TotaisEscolhidos& t);

// What the OK reads: the three edits and the settlement row.
struct EntradaParametros {
    char modo = 'C';  // 'R' for a real settlement
    double despesa = 0, icms = 0, compra = 0;
    double despesasAcerto = 0, adiantamentoAcerto = 0, adiantamentoCompraAcerto = 0, icmsOrigem = 0;
    double liquidoAcerto = 0;
    bool imprimeDespesas = false;
    // legal-entity seller: the invoice row's value and the links its invoice already has
    bool pessoaJuridica = false;
    double valorNota = 0, adiantamentoNota = 0;
};

// The settlement's figures once the OK stored them.
struct ResultadoParametros {
    bool altera = false;  // false: nothing was asked for (expenses and advances 0)
    std::optional<std::string> recusa;
    double adiantamentoIcmsCalculo = 0;  // the ICMS advance the gross value is figured with
    double bruto = 0, adiantamento = 0, icmsOrigemFrete = 0, liquido = 0, despesas = 0, funrural = 0,
           adiantamentoCompra = 0;
};
// bruto figures the lots' gross value and Funrural for an ICMS advance.
ResultadoParametros CalculaParametros(const EntradaParametros& e,
                                      const std::function<SubTotal(double adiantamentoIcms)>& bruto);

// The links of the settlement's incoming invoices (and, for a real settlement, its own).
double AdiantamentosDoAcerto(double idAcerto);
// Writes the OK's figures into the settlement row (the ICMS freight difference and the rate
// only for a fiscal settlement).
void GravaParametros(LinhaAcerto& linha, const EntradaParametros& e, const ResultadoParametros& r,
                     const std::optional<double>& aliquotaFunrural);
// What the order's picks already deduct on the settlement's incoming invoice.
double AdiantamentosLancados(double ordem, double notaEntrada);

// The settlement's gross value and Funrural over its lots, with neither expenses nor ICMS
// advance, as the current lot's final figures give them once its advances are dropped.
struct SemAdiantamentos {
    double bruto = 0, funrural = 0;
};
SemAdiantamentos FigurasSemAdiantamentos(const ContextoAcerto& c, double lote);
// Drops every advance link of the invoice and stores the settlement without advances or
// expenses, in the caller's transaction; gives what is left of the advances.
double GravaSemAdiantamentos(LinhaAcerto& linha, double nota, double adiantamento, const SemAdiantamentos& f);

}  // namespace faturamento
