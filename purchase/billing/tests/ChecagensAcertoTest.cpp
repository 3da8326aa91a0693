// The refusals of the settlement list: before new, alter and delete, and before the row is saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "purchase/billing/ChecagensAcerto.h"

namespace {

using namespace faturamento;
using Msgs = std::vector<std::string>;

struct CasoRecusa {
    const char* nome;
    std::function<Msgs()> checa;
    Msgs esperadas;
};

class Recusas : public ::testing::TestWithParam<CasoRecusa> {};

TEST_P(Recusas, Messages) { EXPECT_EQ(GetParam().checa(), GetParam().esperadas); }

const std::string kDescricaoVazia =
    "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a Descrição do "
    "Meio de Pagamento na aba NF-e! Por favor, verifique!";
const std::string kDescricaoCurta =
    "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de \"OUTROS\"! "
    "Por favor, verifique!";
const std::string kDescricaoOutros =
    "Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, verifique!";

Categoria Cat(double digitada, double doAcerto, bool existe, int imprime) { return {digitada, doAcerto, existe, imprime}; }

Transferencia Transf(double especie, double empenho, bool existe, const char* tipo) {
    return {true, especie, empenho, existe, tipo};
}

INSTANTIATE_TEST_SUITE_P(
    Antes, Recusas,
    ::testing::Values(
        CasoRecusa{"NoCategoryAtAll", [] { return RecusaCategoria(Cat(0, 0, false, 0)); },
                   {"Atenção! Informe a Categoria de Entrada!"}},
        CasoRecusa{"SettlementsCategoryButNoneTyped", [] { return RecusaCategoria(Cat(0, 10, true, 1)); },
                   {"Atenção!\rPor Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)"}},
        CasoRecusa{"UnknownCategory", [] { return RecusaCategoria(Cat(99, 0, false, 0)); },
                   {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)"}},
        CasoRecusa{"CategoryWithoutPrinting", [] { return RecusaCategoria(Cat(15, 0, true, 0)); },
                   {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar "
                    "Marcada. "}},
        CasoRecusa{"PrintingCategory", [] { return RecusaCategoria(Cat(14, 0, true, 1)); }, {}},
        CasoRecusa{"MethodOtherThan99", [] { return RecusaFormaPagamentoSefaz("01", ""); }, {}},
        CasoRecusa{"Method99Empty", [] { return RecusaFormaPagamentoSefaz("99", ""); },
                   {kDescricaoVazia, kDescricaoCurta}},
        CasoRecusa{"Method99OneLetter", [] { return RecusaFormaPagamentoSefaz("99", "X"); }, {kDescricaoCurta}},
        CasoRecusa{"Method99OneAccentedLetter", [] { return RecusaFormaPagamentoSefaz("99", "Ç"); },
                   {kDescricaoCurta}},
        CasoRecusa{"Method99TwoAccentedLetters", [] { return RecusaFormaPagamentoSefaz("99", "ÇÃ"); }, {}},
        CasoRecusa{"Method99OutrasAnyCase", [] { return RecusaFormaPagamentoSefaz("99", "outras"); },
                   {kDescricaoOutros}},
        CasoRecusa{"Method99Outros", [] { return RecusaFormaPagamentoSefaz("99", "OUTROS"); }, {kDescricaoOutros}},
        CasoRecusa{"Method99Described", [] { return RecusaFormaPagamentoSefaz("99", "PIX AGENDADO"); }, {}},
        CasoRecusa{"ProducerInvoiceIcmsDiverges", [] { return RecusaIcmsNotasProdutor(false, 1); },
                   {"Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e Valor "
                    "de ICMS! A soma dos valores dos itens não conferem com a nota! Por favor, verifique!"}},
        CasoRecusa{"SellerIssuedInvoicesSkipIcms", [] { return RecusaIcmsNotasProdutor(true, 3); }, {}},
        CasoRecusa{"CnpjInactive", [] { return RecusaCnpj(1); },
                   {"ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."}},
        CasoRecusa{"CnpjNoAnswer", [] { return RecusaCnpj(-1); },
                   {"ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por "
                    "favor, tente novamente mais tarde."}},
        CasoRecusa{"CnpjActive", [] { return RecusaCnpj(0); }, {}},
        CasoRecusa{"TransferNotConfirmed", [] { return RecusaTransferencia({false, 1, 1, true, "D"}); }, {""}},
        CasoRecusa{"TransferWithoutSpecies", [] { return RecusaTransferencia(Transf(0, 300, true, "D")); },
                   {"ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba geral "}},
        CasoRecusa{"TransferCommitmentUnknown", [] { return RecusaTransferencia(Transf(1, 300, false, "")); },
                   {"ATENÇÃO: O Empenho Transferência não Configurado.\rVerique o cadastro de Parâmetro Compra de "
                    "Gado, Aba Geral."}},
        CasoRecusa{"TransferCommitmentNotExpense", [] { return RecusaTransferencia(Transf(1, 300, true, "R")); },
                   {"ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\rVerique o cadastro "
                    "de Parâmetro Compra de Gado, Aba Geral."}},
        CasoRecusa{"TransferConfigured", [] { return RecusaTransferencia(Transf(1, 300, true, "D")); }, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

const std::string kAdiantamento =
    "Operação não permitida! O Valor do Adiantamento (5.000,00) é maior que o Valor Bruto do Acerto (4.000,00)";
const std::string kComDespesas =
    "Operação não permitida! O Valor do Adiantamento (5.000,00) mais o Valor das Despesas (100,00) é maior que o "
    "Valor Bruto do Acerto (4.000,00)";
const std::string kProximos = "! Tente deduzir o Adiantamento somente na inclusão dos próximos lotes desta Ordem de Compra! ";

INSTANTIATE_TEST_SUITE_P(
    Gravacao, Recusas,
    ::testing::Values(
        CasoRecusa{"EmissionBeforeIssuedInvoices", [] { return RecusaDataEmissao(false, false, 2, "16/12/2026"); },
                   {"Data de Faturamento não permitida!  Já existem notas emitidas com data superior a 16/12/2026!"}},
        CasoRecusa{"EmissionTodayPasses", [] { return RecusaDataEmissao(false, true, 2, "18/12/2026"); }, {}},
        CasoRecusa{"SellerIssuedSkipsTheDate", [] { return RecusaDataEmissao(true, false, 2, "16/12/2026"); }, {}},
        CasoRecusa{"NoLaterInvoices", [] { return RecusaDataEmissao(false, false, 0, "16/12/2026"); }, {}},
        CasoRecusa{"AdvanceOverGrossOneLotLeft", [] { return RecusaAdiantamento(0, 5000, 0, 4000, 1); },
                   {kAdiantamento + "!"}},
        CasoRecusa{"AdvanceAndExpensesOneLotLeft", [] { return RecusaAdiantamento(0, 5000, 100, 4000, 1); },
                   {kComDespesas + "!"}},
        CasoRecusa{"AdvanceOverGrossTwoLotsLeft", [] { return RecusaAdiantamento(0, 5000, 0, 4000, 2); },
                   {kAdiantamento + kProximos}},
        CasoRecusa{"AdvanceAndExpensesTwoLotsLeft", [] { return RecusaAdiantamento(0, 5000, 100, 4000, 2); },
                   {kComDespesas + kProximos}},
        CasoRecusa{"NoLotLeftPasses", [] { return RecusaAdiantamento(0, 5000, 0, 4000, 0); }, {}},
        CasoRecusa{"PositiveNetPasses", [] { return RecusaAdiantamento(10, 5000, 0, 4000, 1); }, {}},
        CasoRecusa{"AdvanceWithinGrossPasses", [] { return RecusaAdiantamento(0, 3000, 100, 4000, 1); }, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
