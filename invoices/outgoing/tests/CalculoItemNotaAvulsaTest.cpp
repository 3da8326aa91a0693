// The arithmetic of a manual invoice item: roundings, value and discount, ICMS, IVA, DIFAL and
// the fields a set of tax situations opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "invoices/outgoing/CalculoItemNotaAvulsa.h"

namespace calculo_item_nota_avulsa_test {

using namespace notas_saida;

struct CasoArredonda {
    double valor, truncado, redondo;
};

TEST(CalculoItemNotaAvulsa, TruncarLooksAtTheThirdDecimalAndRedondaValoresKeepsCents) {
    const CasoArredonda casos[] = {
        {2.345, 2.35, 2.35},
        {2.3449, 2.34, 2.34},
        {2.125, 2.13, 2.12},    // an exact half: up for Truncar, to the even cent for RedondaValores
        {0.375, 0.38, 0.38},
        {10.049, 10.05, 10.05},
        {10.044, 10.04, 10.04},
        {7.0, 7.0, 7.0},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(Truncar(c.valor), c.truncado, 1e-9) << c.valor;
        EXPECT_NEAR(RedondaValores(c.valor, 2), c.redondo, 1e-9) << c.valor;
    }
}

TEST(CalculoItemNotaAvulsa, RedondaValoresKeepsTheMagnitudeForAnyNumberOfPlaces) {
    // Dividing by 100 whatever the places were would turn 12.5 into 0.13 at one place.
    EXPECT_NEAR(RedondaValores(12.45, 1), 12.4, 1e-9);
    EXPECT_NEAR(RedondaValores(12.5, 0), 12.0, 1e-9);
    EXPECT_NEAR(RedondaValores(1.23456, 3), 1.235, 1e-9);
}

TEST(CalculoItemNotaAvulsa, WholeUnitsOnlyForCountry5860InTheNationalCurrency) {
    EXPECT_EQ(CasasArredondamento(5860, "1", "1"), 0);
    EXPECT_EQ(CasasArredondamento(5860, "2", "1"), 2);
    EXPECT_EQ(CasasArredondamento(1058, "1", "1"), 2);
    EXPECT_NEAR(ArredondaComoServidor(2.345, 2), 2.35, 1e-9);
    EXPECT_NEAR(ArredondaComoServidor(-2.5, 0), -3.0, 1e-9);
}

struct CasoValor {
    const char* nome;
    const char* unidade;
    double quantidade, peso, unitario, percentual;
    bool descontoNoTotal;
    double total, desconto;
};

TEST(CalculoItemNotaAvulsa, ValueOfAnItemByQuantityOrByWeightWithItsDiscount) {
    const CasoValor casos[] = {
        {"3 x 12,50 at 10 %", "UN", 3, 0, 12.50, 10, true, 33.75, 3.75},
        {"the same on a point-of-sale invoice", "UN", 3, 0, 12.50, 10, false, 37.50, 3.75},
        {"KG 1,005", "KG", 0, 1.005, 10, 0, true, 10.05, 0},
        {"KG 1,0049", "KG", 0, 1.0049, 10, 0, true, 10.05, 0},
        {"KG 1,0044", "KG", 0, 1.0044, 10, 0, true, 10.04, 0},
        {"kg in lower case goes by weight too", "kg", 2, 1.0044, 10, 0, true, 10.04, 0},
        {"a unit item", "CX", 2, 1.0044, 10, 0, true, 20.0, 0},
    };
    for (const auto& c : casos) {
        ValoresItem item;
        item.unidade = c.unidade;
        item.quantidade = c.quantidade;
        item.peso = c.peso;
        item.valorUnitario = c.unitario;
        item.descontoPercentual = c.percentual;
        ContextoValorTotal ctx;
        ctx.campoDesconto = c.percentual > 0 ? "PERC" : "";
        ctx.totalProdutosNota = 100;
        ctx.descontoNoTotal = c.descontoNoTotal;
        CalculaValorTotal(item, ctx);
        EXPECT_NEAR(item.valorTotal, c.total, 1e-9) << c.nome;
        EXPECT_NEAR(item.descontoValor, c.desconto, 1e-9) << c.nome;
    }
}

TEST(CalculoItemNotaAvulsa, ADiscountValueSetsThePercentageAndZeroGrossLeavesItZero) {
    ValoresItem item;
    item.unidade = "UN";
    item.quantidade = 4;
    item.valorUnitario = 25;
    item.descontoValor = 10;
    ContextoValorTotal ctx;
    ctx.campoDesconto = "VALOR";
    CalculaValorTotal(item, ctx);
    EXPECT_NEAR(item.descontoPercentual, 10.0, 1e-9);
    EXPECT_NEAR(item.valorTotal, 90.0, 1e-9);

    ValoresItem vazio;
    vazio.unidade = "UN";
    vazio.descontoValor = 5;
    CalculaValorTotal(vazio, ctx);
    EXPECT_EQ(vazio.descontoPercentual, 0.0);
}

TEST(CalculoItemNotaAvulsa, ExpensesIpiReductionAndDeferralMakeTheIcmsBase) {
    // 2 x 50 on an invoice of 400 with 40 of expenses: the item carries a quarter, 10.
    ValoresItem item;
    item.unidade = "UN";
    item.quantidade = 2;
    item.valorUnitario = 50;
    item.ipi = 10;
    item.icms = 12;
    item.reducaoBaseIcms = 20;
    ContextoValorTotal ctx;
    ctx.totalProdutosNota = 400;
    ctx.despesasNota = 40;
    auto r = CalculaValorTotal(item, ctx);
    EXPECT_NEAR(item.despesasAcessorias, 10.0, 1e-9);
    EXPECT_NEAR(item.baseCalculoIpi, 110.0, 1e-9);
    EXPECT_NEAR(item.ipiValor, 11.0, 1e-9);
    EXPECT_NEAR(r.baseCheia, 121.0, 1e-9);
    EXPECT_NEAR(item.baseCalculoIcms, 96.8, 1e-9);
    EXPECT_NEAR(item.valorIcmsNfe, 11.62, 1e-9);  // 11.616 by the server's rounding

    item.icmsDiferido = 100;
    CalculaValorTotal(item, ctx);
    EXPECT_EQ(item.valorIcmsNfe, 0.0);
    EXPECT_NEAR(item.baseCalculoIcms, 96.8, 1e-9);
}

TEST(CalculoItemNotaAvulsa, ATypedIpiValueWithoutRateJoinsTheBaseAndRateZeroLeavesNoIcms) {
    ValoresItem item;
    item.unidade = "UN";
    item.quantidade = 1;
    item.valorUnitario = 100;
    item.ipiValor = 7;
    item.reducaoBaseIcms = 10;
    ContextoValorTotal ctx;
    ctx.totalProdutosNota = 100;
    CalculaValorTotal(item, ctx);
    EXPECT_NEAR(item.ipiValor, 7.0, 1e-9);
    EXPECT_EQ(item.valorIcmsNfe, 0.0);
    EXPECT_NEAR(item.baseCalculoIcms, 96.3, 1e-9);  // 107 less its 10 %
}

TEST(CalculoItemNotaAvulsa, TheIvaValueLeavesTheBaseOfCountry5860) {
    for (bool iva : {true, false}) {
        ValoresItem item;
        item.unidade = "UN";
        item.quantidade = 1;
        item.valorUnitario = 1000;
        item.icms = 10;
        ContextoValorTotal ctx;
        ctx.totalProdutosNota = 1000;
        ctx.layoutIva = iva;
        ctx.arredondaValor = [iva](double v) { return ArredondaComoServidor(v, iva ? 0 : 2); };
        CalculaValorTotal(item, ctx);
        EXPECT_NEAR(item.valorIcmsNfe, 100.0, 1e-9);
        EXPECT_NEAR(item.baseCalculoIcms, iva ? 900.0 : 1000.0, 1e-9);
    }
}

TEST(CalculoItemNotaAvulsa, ExpensesAgainstTheGrossValueWhenTheNetProductsAreZero) {
    ValoresItem item;
    item.unidade = "UN";
    item.quantidade = 1;
    item.valorUnitario = 50;
    ContextoValorTotal ctx;
    ctx.totalProdutosNota = 0;
    ctx.despesasNota = 8;
    auto r = CalculaValorTotal(item, ctx);
    EXPECT_NEAR(r.valorTotalProdutosNota, 50.0, 1e-9);
    EXPECT_NEAR(item.despesasAcessorias, 8.0, 1e-9);

    ValoresItem zero;
    zero.unidade = "UN";
    CalculaValorTotal(zero, ctx);
    EXPECT_EQ(zero.despesasAcessorias, 0.0);
}

TEST(CalculoItemNotaAvulsa, IcmsAndFecpComeOffThePisAndCofinsBasesOnlyOnNormalInvoices) {
    auto calcula = [](bool complementar) {
        ValoresItem item;
        item.unidade = "UN";
        item.quantidade = 1;
        item.valorUnitario = 1000;
        item.icms = 12;
        item.aliquotaPis = 1.65;
        item.aliquotaCofins = 7.6;
        item.valorCombatePobreza = 20;
        item.baseCalculoPis = 500;  // typed on a complementary item
        item.baseCalculoCofins = 500;
        ContextoValorTotal ctx;
        ctx.totalProdutosNota = 1000;
        ctx.complementar = complementar;
        ctx.deducoes.icmsPis = true;
        ctx.deducoes.fecpCofins = true;
        CalculaValorTotal(item, ctx);
        CalculaValorTotal(item, ctx);  // a second pass must not take the deduction off again
        return item;
    };
    ValoresItem normal = calcula(false);
    EXPECT_NEAR(normal.baseCalculoPis, 880.0, 1e-9);
    EXPECT_NEAR(normal.valorPis, 14.52, 1e-9);
    EXPECT_NEAR(normal.baseCalculoCofins, 980.0, 1e-9);
    ValoresItem complemento = calcula(true);
    EXPECT_NEAR(complemento.baseCalculoPis, 500.0, 1e-9);
    EXPECT_NEAR(complemento.baseCalculoCofins, 500.0, 1e-9);
}

TEST(CalculoItemNotaAvulsa, ATypedTotalGivesTheUnitPriceAndZeroQuantityKeepsIt) {
    ValoresItem item;
    item.unidade = "KG";
    item.peso = 3;
    item.valorTotal = 10;
    item.valorUnitario = 1;
    item.ipi = 5;
    ContextoValorUnitario ctx;
    CalculaValorUnitario(item, ctx);
    EXPECT_NEAR(item.valorUnitario, 3.33, 1e-9);
    EXPECT_NEAR(item.ipiValor, 0.5, 1e-9);

    ValoresItem semQuantidade;
    semQuantidade.unidade = "UN";
    semQuantidade.valorTotal = 10;
    semQuantidade.valorUnitario = 4;
    CalculaValorUnitario(semQuantidade, ctx);
    EXPECT_EQ(semQuantidade.valorUnitario, 4.0);
}

TEST(CalculoItemNotaAvulsa, IssOfAServiceItem) {
    ValoresItem item;
    item.valorTotal = 200;
    item.iss = 5;
    CalculaISS(item);
    EXPECT_NEAR(item.baseCalculoIss, 200.0, 1e-9);
    EXPECT_NEAR(item.valorIss, 10.0, 1e-9);
    item.iss = 0;
    CalculaISS(item);
    EXPECT_EQ(item.valorIss, 0.0);
}

struct CasoDifal {
    const char* nome;
    bool naoContribuinte, consumidorFinal;
    const char* formaGrupo;
    double partilha, icms, interna, fcp;
    double base, destino, remetente, combate;
    const char* forma;
    bool avisa;
};

TEST(CalculoItemNotaAvulsa, DifalBySingleOrDoubleBase) {
    const CasoDifal casos[] = {
        {"non-contributor", true, false, "N", 100, 12, 18, 2, 1000, 60, 0, 20, "U", false},
        {"non-contributor, partilha 60", true, false, "N", 60, 12, 18, 2, 1000, 36, 24, 20, "U", false},
        {"partilha null becomes 100", true, false, "N", 0, 12, 18, 2, 1000, 60, 0, 20, "U", false},
        {"final consumer, form D", false, true, "D", 100, 12, 18, 2, 1100, 80, 0, 20, "D", false},
        {"final consumer, form U", false, true, "U", 100, 12, 18, 2, 1000, 60, 0, 20, "U", false},
        {"final consumer, form N", false, true, "N", 100, 12, 18, 2, 0, 0, 0, 0, "N", true},
        {"final consumer, no form", false, true, "", 100, 12, 18, 2, 0, 0, 0, 0, "N", true},
        {"contributor not final consumer", false, false, "D", 100, 12, 18, 2, 0, 0, 0, 0, "N", false},
        {"ICMS rate 0", true, false, "U", 100, 0, 18, 2, 1000, 0, 0, 0, "U", false},
        {"destination rate 0", true, false, "D", 100, 12, 0, 2, 1000, 0, 0, 0, "D", false},
        {"destination below interstate", true, false, "U", 100, 12, 12, 0, 1000, 0, 0, 0, "N", false},
    };
    for (const auto& c : casos) {
        ValoresItem item;
        item.valorTotal = 1000;
        item.baseCalculoIcms = 1000;
        item.baseUfDestino = 1000;
        item.icms = c.icms;
        item.valorIcmsNfe = c.icms * 10;
        item.aliqInternaDestino = c.interna;
        item.percentualCombatePobreza = c.fcp;
        item.percentualPartilha = c.partilha;
        item.percentualPartilhaNulo = c.partilha == 0;
        item.valorDestino = item.valorRemetente = item.valorCombatePobreza = 9;
        ParteDifal parte{c.naoContribuinte, c.consumidorFinal, c.formaGrupo};
        EXPECT_EQ(CalculaDifal(item, parte), c.avisa) << c.nome;
        EXPECT_NEAR(item.baseUfDestino, c.base, 1e-9) << c.nome;
        EXPECT_NEAR(item.valorDestino, c.destino, 1e-9) << c.nome;
        EXPECT_NEAR(item.valorRemetente, c.remetente, 1e-9) << c.nome;
        EXPECT_NEAR(item.valorCombatePobreza, c.combate, 1e-9) << c.nome;
        EXPECT_EQ(item.formaCalculoDifal, c.forma) << c.nome;
    }
}

TEST(CalculoItemNotaAvulsa, DifalReducedDestinationBaseAndRatesOfAHundredPercent) {
    ValoresItem item;
    item.baseCalculoIcms = 1000;
    item.icms = 12;
    item.valorIcmsNfe = 120;
    item.aliqInternaDestino = 18;
    item.aliqReducaoDestino = 10;
    item.percentualPartilha = 100;
    CalculaDifal(item, ParteDifal{true, false, "U"});
    EXPECT_NEAR(item.baseUfDestino, 1000.0, 1e-9);  // the stored base is not reduced
    EXPECT_NEAR(item.valorDestino, 42.0, 1e-9);     // 18 % of 900 less 120

    EXPECT_NEAR(AliquotaBaseDupla(18, 2), 0.20, 1e-12);
    EXPECT_NEAR(AliquotaBaseDupla(95, 10), 0.95, 1e-12);  // 105 % falls back to the destination rate

    ValoresItem cheio;
    cheio.valorTotal = 1000;
    cheio.icms = 12;
    cheio.valorIcmsNfe = 120;
    cheio.aliqInternaDestino = 100;
    cheio.percentualPartilha = 100;
    CalculaDifal(cheio, ParteDifal{false, true, "D"});
    EXPECT_TRUE(std::isfinite(cheio.baseUfDestino));
    EXPECT_NEAR(cheio.baseUfDestino, 880.0, 1e-9);
}

TEST(CalculoItemNotaAvulsa, TheRecalculationRefreshesTheDifalBaseOnlyWhenSomethingChanged) {
    auto item = [] {
        ValoresItem i;
        i.unidade = "UN";
        i.quantidade = 1;
        i.valorUnitario = 1000;
        i.icms = 12;
        i.aliqInternaDestino = 18;
        i.percentualCombatePobreza = 2;
        i.baseUfDestino = 5;
        return i;
    };
    struct {
        bool alterou, consumidorFinal;
        double base;
    } casos[] = {{false, false, 5}, {true, false, 1000}, {true, true, 1100}};
    for (const auto& c : casos) {
        ValoresItem i = item();
        ContextoValorTotal ctx;
        ctx.totalProdutosNota = 1000;
        ctx.alterou = c.alterou;
        ctx.contribuinteConsumidorFinal = c.consumidorFinal;
        CalculaValorTotal(i, ctx);
        EXPECT_NEAR(i.baseUfDestino, c.base, 1e-9);
    }
}

TEST(CalculoItemNotaAvulsa, CfopsOfOtherStatesAndAbroadOpenTheDifalTab) {
    EXPECT_FALSE(CfopComDifal("5102"));
    EXPECT_TRUE(CfopComDifal("6108"));
    EXPECT_TRUE(CfopComDifal("7101"));
    EXPECT_FALSE(CfopComDifal(""));
}

struct CasoSituacao {
    const char* nome;
    TiposSituacao tipos;
    ContextoSituacao ctx;
    bool icmsAliquota, icmsReducao, st, ipiAliquota, pisAliquota, cofinsAliquota, pisCofinsSituacao;
    double icms, reducao, ipi, aliquotaPis, basePis, aliquotaCofins, baseCofins, aliquotaSt;
};

TEST(CalculoItemNotaAvulsa, TaxSituationsOpenAndZeroTheirFields) {
    TiposSituacao tudo{1, 1, true, 1, false, 1, 1, false, false, "000"};
    TiposSituacao semReducao = tudo;
    semReducao.icmsReducao = 0;
    TiposSituacao isento{2, 0, false, 2, false, 2, 2, false, false, "040"};
    TiposSituacao pisOutro = tudo;
    pisOutro.pis = 4;  // COFINS then follows the PIS type
    TiposSituacao aliquotaZero = tudo;
    aliquotaZero.ipiAliquotaZero = true;
    aliquotaZero.cofinsAliquotaZero = true;
    const ContextoSituacao metodoA{false, false, true};
    const ContextoSituacao metodoB{false, false, false};
    const ContextoSituacao complementoB{true, false, false};
    const ContextoSituacao transferencia{false, true, true};
    const CasoSituacao casos[] = {
        {"all taxed", tudo, metodoA, true, true, true, true, true, true, false, 12, 10, 5, 1.65, 100, 7.6, 100, 4},
        {"no reduction type", semReducao, metodoA, true, false, true, true, true, true, false, 12, 0, 5, 1.65, 100, 7.6, 100, 4},
        {"exempt", isento, metodoA, false, false, false, false, false, false, false, 0, 0, 0, 0, 100, 0, 100, 0},
        {"exempt ICMS on a transfer keeps the rate", isento, transferencia, false, false, false, false, false, false, false, 12, 10, 0, 0, 100, 0, 100, 0},
        {"PIS of another type", pisOutro, metodoA, true, true, true, true, false, false, false, 12, 10, 5, 0, 0, 0, 0, 4},
        {"rate zero", aliquotaZero, metodoA, true, true, true, false, true, false, false, 12, 10, 0, 1.65, 100, 0, 0, 4},
        {"method B", tudo, metodoB, true, true, true, true, false, false, false, 12, 10, 5, 1.65, 100, 7.6, 100, 4},
        {"method B, complementary", aliquotaZero, complementoB, true, true, true, false, true, false, true, 12, 10, 0, 1.65, 100, 7.6, 100, 4},
    };
    for (const auto& c : casos) {
        ValoresItem item;
        item.icms = 12;
        item.reducaoBaseIcms = 10;
        item.ipi = 5;
        item.ipiValor = 3;
        item.aliquotaPis = 1.65;
        item.baseCalculoPis = 100;
        item.aliquotaCofins = 7.6;
        item.baseCalculoCofins = 100;
        item.aliquotaIcmsSt = 4;
        item.baseCalculoIcmsSt = 50;
        CamposSituacao campos = AplicaSituacao(item, c.tipos, c.ctx);
        EXPECT_EQ(campos.icmsAliquota, c.icmsAliquota) << c.nome;
        EXPECT_EQ(campos.icmsReducao, c.icmsReducao) << c.nome;
        EXPECT_EQ(campos.st, c.st) << c.nome;
        EXPECT_EQ(campos.ipiAliquota, c.ipiAliquota) << c.nome;
        EXPECT_EQ(campos.ipiZerado, !c.ipiAliquota) << c.nome;
        EXPECT_EQ(campos.pisAliquota, c.pisAliquota) << c.nome;
        EXPECT_EQ(campos.cofinsAliquota, c.cofinsAliquota) << c.nome;
        EXPECT_EQ(campos.pisCofinsSituacao, c.pisCofinsSituacao) << c.nome;
        EXPECT_EQ(item.icms, c.icms) << c.nome;
        EXPECT_EQ(item.reducaoBaseIcms, c.reducao) << c.nome;
        EXPECT_EQ(item.ipi, c.ipi) << c.nome;
        EXPECT_EQ(item.aliquotaPis, c.aliquotaPis) << c.nome;
        EXPECT_EQ(item.baseCalculoPis, c.basePis) << c.nome;
        EXPECT_EQ(item.aliquotaCofins, c.aliquotaCofins) << c.nome;
        EXPECT_EQ(item.baseCalculoCofins, c.baseCofins) << c.nome;
        EXPECT_EQ(item.aliquotaIcmsSt, c.aliquotaSt) << c.nome;
        EXPECT_EQ(item.baseCalculoIcmsSt, c.tipos.icmsSt ? 50.0 : 0.0) << c.nome;
    }
}

TEST(CalculoItemNotaAvulsa, Cst090OnATransferOpensTheNormalIcmsEdits) {
    TiposSituacao t{1, 0, false, 1, false, 1, 1, false, false, "090"};
    ValoresItem item;
    EXPECT_TRUE(AplicaSituacao(item, t, ContextoSituacao{false, true, true}).icmsNormal090);
    EXPECT_FALSE(AplicaSituacao(item, t, ContextoSituacao{false, false, true}).icmsNormal090);
}

TEST(CalculoItemNotaAvulsa, ExportedQuantitiesMustMatchTheItem) {
    EXPECT_EQ(RecusaQuantidadeExportada(10.0, "10", 10.0, "10"), "");
    EXPECT_EQ(RecusaQuantidadeExportada(12.0, "12", 10.0, "10"),
              "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade "
              "do item da Nota! Quantidade exportada:12, Quantidade do item:10.  Por Favor verifique!");
    EXPECT_EQ(RecusaQuantidadeExportada(0.0, "0", 10.0, "10"),
              "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade "
              "do item da Nota! Quantidade exportada:0, Quantidade do item:10.  Por Favor verifique!");
    EXPECT_TRUE(ComparaComPeso("KG"));
    EXPECT_FALSE(ComparaComPeso("kg"));
}

}  // namespace calculo_item_nota_avulsa_test
