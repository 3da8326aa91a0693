// The adjustments and the amount to pay of an item.
#include <gtest/gtest.h>

#include "bankfiles/remittance/Remessa.h"
#include "platform/core/DateTime.h"
#include "platform/db/MemTable.h"

namespace {

struct Item {
    std::string tipo = "D";
    double bruto = 1000, despesas = 0, multa = 0, moraDiaria = 0, valorMora = 0, abatimento = 0;
    std::string tipoDesconto = "V";
    double desconto = 0, descontoDiario = 0;
    int diasAtraso = 0;
    double dataDesconto = 0, vencimentoOriginal = 0;  // offsets from the payment date; 0 = none
};

struct Caso {
    const char* nome;
    Item item;
    double despesas, mora, abatimento, desconto, pagamento;
};

const core::DateTime kPagamento = core::DateTime::FromDateTime(2026, 12, 17, 0, 0, 0);

class CalculaValor : public testing::TestWithParam<Caso> {};

TEST_P(CalculaValor, Regra) {
    const auto& c = GetParam();
    core::ScopedClock hoje(core::DateTime::FromDateTime(2026, 12, 15, 9, 0, 0));
    db::MemTable t;
    auto& d = t.GetFieldDefs();
    for (const char* n : {"TIPO", "TIPO_DESCONTO"}) d.Add(n, db::FieldType::String, 2);
    for (const char* n : {"VALOR_BRUTO", "DESPESAS", "MULTA", "MORA_DIARIA", "VALOR_MORA", "ABATIMENTO", "DESCONTO",
                          "DESCONTO_DIARIO", "DIAS_ATRASO"})
        d.Add(n, db::FieldType::Float);
    for (const char* n : {"DATA_DESCONTO1", "DATA_VENCIMENTO_ORIGINAL"}) d.Add(n, db::FieldType::DateTime);
    t.CreateDataSet();
    const auto& i = c.item;
    auto data = [](double deslocamento) {
        return deslocamento == 0 ? core::Variant() : core::Variant(kPagamento + (deslocamento > 0 ? deslocamento - 1 : deslocamento));
    };
    t.AppendRecord({core::Variant(i.tipo), core::Variant(i.tipoDesconto), core::Variant(i.bruto), core::Variant(i.despesas),
                    core::Variant(i.multa), core::Variant(i.moraDiaria), core::Variant(i.valorMora),
                    core::Variant(i.abatimento), core::Variant(i.desconto), core::Variant(i.descontoDiario),
                    core::Variant(static_cast<double>(i.diasAtraso)), data(i.dataDesconto), data(i.vencimentoOriginal)});
    auto v = CalculaValorPagamento(t, kPagamento);
    EXPECT_DOUBLE_EQ(v.ValorDespesas, c.despesas);
    EXPECT_DOUBLE_EQ(v.ValorMora, c.mora);
    EXPECT_DOUBLE_EQ(v.ValorAbatimento, c.abatimento);
    EXPECT_DOUBLE_EQ(v.ValorDesconto, c.desconto);
    EXPECT_DOUBLE_EQ(v.ValorPagamento, c.pagamento);
}

// Dates: +1 is the payment date itself, +n n-1 days later, -n n days earlier.
INSTANTIATE_TEST_SUITE_P(
    Remessa, CalculaValor,
    testing::Values(
        Caso{"sem ajustes", Item{}, 0, 0, 0, 0, 1000},
        Caso{"transferencia nunca ajusta", Item{.tipo = "T", .despesas = 9, .abatimento = 5}, 0, 0, 0, 0, 1000},
        Caso{"despesas sem atraso", Item{.despesas = 10, .multa = 5, .moraDiaria = 1, .valorMora = 3}, 10, 0, 0, 0, 990},
        Caso{"atraso sem despesas: multa e mora", Item{.multa = 20, .valorMora = 6, .diasAtraso = 3}, 20, 6, 0, 0, 974},
        Caso{"atraso com despesas e multa", Item{.despesas = 10, .multa = 20, .valorMora = 6, .diasAtraso = 3}, 10, 20, 0,
             0, 970},
        Caso{"atraso com despesas e mora diaria",
             Item{.despesas = 10, .moraDiaria = 2, .valorMora = 6, .diasAtraso = 3}, 10, 6, 0, 0, 984},
        Caso{"atraso negativo", Item{.multa = 20, .valorMora = 6, .diasAtraso = -2}, 0, 0, 0, 0, 1000},
        Caso{"desconto no dia do pagamento", Item{.desconto = 15, .dataDesconto = 1}, 0, 0, 15, 0, 1015},
        Caso{"desconto vencido", Item{.desconto = 15, .dataDesconto = -1}, 0, 0, 0, 0, 1000},
        Caso{"desconto percentual", Item{.tipoDesconto = "P", .desconto = 2, .dataDesconto = 3}, 0, 0, 20, 0, 1020},
        // Daily discount counts from today (15/12) to the original due date (payment + 4 = 20/12).
        Caso{"desconto diario", Item{.descontoDiario = 1.5, .vencimentoOriginal = 4}, 0, 0, 0, 7.5, 1007.5},
        Caso{"abatimento e desconto: diario ignorado",
             Item{.abatimento = 30, .desconto = 15, .descontoDiario = 1.5, .dataDesconto = 1, .vencimentoOriginal = 4}, 0,
             0, 30, 15, 1045},
        Caso{"abatimento e desconto vencido: diario",
             Item{.abatimento = 30, .desconto = 15, .descontoDiario = 1.5, .dataDesconto = -1, .vencimentoOriginal = 4}, 0,
             0, 30, 7.5, 1037.5}),
    [](const testing::TestParamInfo<Caso>& info) {
        std::string n;
        for (char ch : std::string(info.param.nome)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

}  // namespace
