#pragma once
// The seller's settlement statement of a cattle purchase order: its settings, the priced
// lines of design "A" with the order's deductions, levies and bonuses, the seller's e-mail
// list and the texts the statement prints. Reads the database over "Data_Base".
#include <string>
#include <vector>

#include "platform/core/Variant.h"

// What the statement window hands over (all as the window's fields hold them).
struct FiltroAcerto {
    double ordem = 0;
    bool filtraLote = false;        // only the lots under key 1 of the IN-list
    bool informaAdiantamento = false;
    double valorAdiantamento = 0;
    bool graxaria = false;          // rendering typifications printed too
    bool reciboUnico = false;       // design "B" as one group
};

// The settings of the order's company the statement reads.
struct ParametrosAcerto {
    double empresa = 0;
    char layout = 'A';              // the design; anything but "B" prints "A"
    int digitaFunrural = 0;
    std::string descricaoFunrural, descricaoFundepec;
    int imprimeInss = 0;
    int imprimeFreteComissao = 0;
    int contaBancariaFavorecido = 0;
    int programaBonus = 0;
    int acertoPorIdade = 0;         // of the session's company
    bool mostraMoeda = true;        // CODIGO_PAIS_EMPRESA other than 55, or none
    bool unidadeArroba = true;      // purchase unit "@"
};

// One report line of design "A": price lines merged when they agree in what prints and in
// what the statement carries per lot.
struct LinhaAcertoA {
    // printed per line
    std::string especie, classificacao, tipificacao, qualidade, idade, sigla;
    double quantidade = 0, desconto = 0, peso = 0, pesoLiquido = 0, unitario = 0, total = 0;
    // carried per lot (part of the merge key)
    double idLote = 0;
    std::string observacoes;
    double valorFunrural = 0, valorFundesa = 0;
    double bonusFidelidadePerc = 0, bonusUePerc = 0, bonusQualidadePerc = 0;
    double valorTotalGeral = 0;
    // summed over the merged price lines
    double despesas = 0, adiantamento = 0, irrf = 0, csll = 0, comissao = 0, frete = 0, gta = 0;
};

// A fetus weighing of a slaughtered cow, by the carcass's slaughter sequence.
struct PesagemFetoAcerto {
    double sequencia = 0, liquido = 0, tara = 0, bruto = 0;
};

// A bank account the statement names for the payment.
struct ContaAcerto {
    std::string banco, agencia, digitoAgencia, conta, digitoConta, tipo, favorecido, cnpjCpf;
};

// The header and summary of design "A".
struct AcertoA {
    std::string assessor, pecuarista, propriedade, cidade, nomeUf, numeroLote, descricaoMoeda;
    std::string emailPecuarista, emailComprador, nomeFantasia, cidadeEmpresa, ufEmpresa;
    core::Variant dataInicio, dataAbate;
    double idLoteAbate = 0, idPecuarista = 0;
    std::vector<LinhaAcertoA> linhas;
    double totalGeral = 0, quantidadeTotal = 0, pesoTotal = 0, pesoLiquidoTotal = 0, valorUnitarioMedio = 0;
    double descontoTfsa = 0, valorFundepec = 0, valorFundeinfra = 0;
    double bonusFidelidade = 0, bonusUe = 0, bonusQualidade = 0;
    std::string vencimentos;
    std::vector<PesagemFetoAcerto> fetos;  // of the statement's lowest lot
    std::vector<ContaAcerto> contas;       // the order's payee accounts, else the owner's
    bool Vazio() const { return linhas.empty(); }
    const LinhaAcertoA& Ultima() const { return linhas.back(); }
};

ParametrosAcerto LeParametrosAcerto(double ordem);
// The name of a Brazilian state by its code; the code itself when it is not one.
std::string NomeEstado(const std::string& uf);
// The fetus weighings not reversed of the lot's slaughter registrations, in slaughter order.
std::vector<PesagemFetoAcerto> PesagensFeto(double idLote);
// The order's payee accounts (their entity's name as payee) or, without any, every account of
// the order's owner (the account's name as payee).
std::vector<ContaAcerto> ContasAcerto(double ordem, double idProprietario);
// The seller's Funrural rate as the order detail sets it for the order's seller: the company's
// rate of his kind of person, or his own, by his Funrural set-up; 0 when he has none.
double AliquotaFunruralOrdem(double ordem);
AcertoA CalculaAcertoA(const FiltroAcerto& filtro, const ParametrosAcerto& parametros);
// The owner's entity e-mail followed by his personal ("PE") ones, joined by ";".
std::string EmailPecuarista(double idEntidade);
std::string JuntaEmails(const std::string& principal, const std::vector<std::string>& pessoais);
// The grand total's display format by the order's currency.
std::string FormatoTotalGeral(const std::string& descricaoMoeda);
// The design a LAYOUT_ACERTO text prints: "B" when it begins with B, otherwise "A".
char LayoutAcerto(const std::string& layout);
// Design "B"'s funds: the species items of the invoices the order's settlements hold (those
// of cancelled settlements too, without cancelled or denied invoices), at the item's own list
// value and its settlement's rate, else at the species' list value in the farm's state.
struct FundosAcertoB {
    double fundepec = 0, fundeinfra = 0;
};
FundosAcertoB FundosNotasAcertos(double ordem);
// The sum of the advances of the order's settlements that are not cancelled.
double AdiantamentoAcertos(double ordem);
// Rounded to the places, an exact half away from zero (the database's ROUND).
double ArredondaBanco(double valor, int casas);
