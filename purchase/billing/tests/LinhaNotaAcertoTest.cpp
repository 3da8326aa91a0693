// The checks before an invoice row of a settlement is stored, in the order the clerk meets
// them, and what storing a row makes on the server.
#include <gtest/gtest.h>

#include <string>

#include "purchase/billing/LinhaNotaAcerto.h"

namespace {

using faturamento::Gravidade;

struct CasoLinha {
    const char* nome;
    faturamento::LinhaNota linha;
    faturamento::ContextoLinhaNota contexto;
    const char* mensagem;  // empty: stored
    Gravidade gravidade;
};

faturamento::LinhaNota Linha(const char* tipo, double valor, const char* especie = "NFP", const char* chave = "") {
    faturamento::LinhaNota l;
    l.tipo = tipo;
    l.idNotaProdutor = core::Variant(2510.0);
    l.numero = 123;
    l.valor = valor;
    l.especie = especie;
    l.serie = "1";
    l.chave = chave;
    l.categoriaComplemento = core::Variant(2511.0);
    return l;
}

faturamento::ContextoLinhaNota Contexto(double somaOutras, double bruto) {
    faturamento::ContextoLinhaNota c;
    c.haOutras = true;
    c.somaOutras = somaOutras;
    c.bruto = bruto;
    c.temTerceiro = true;
    c.categoriaComplementoValida = true;
    c.documentoEmitente = "12345678000190";
    return c;
}

// 35 (SP) 2603 12345678000190 55 001 000000123 1 00000001 3
const char* const kChave = "35260312345678000190550010000001231000000013";

class RecusaDaLinha : public ::testing::TestWithParam<CasoLinha> {};

TEST_P(RecusaDaLinha, FirstReasonWins) {
    CasoLinha c = GetParam();
    const auto r = faturamento::RecusaLinhaNota(c.linha, c.contexto);
    if (std::string(c.mensagem).empty()) {
        EXPECT_FALSE(r) << r->mensagem;
        return;
    }
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem.substr(0, std::string(c.mensagem).size()), c.mensagem);
    EXPECT_EQ(r->gravidade, c.gravidade);
}

const char* const kSemValor = "Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria!";

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDaLinha,
    ::testing::Values(
        CasoLinha{"ComplementReachingTheGrossPasses", Linha("C", 400), Contexto(600, 1000), "", Gravidade::Aviso},
        CasoLinha{"ComplementAboveTheGrossIsRefused", Linha("C", 400.01), Contexto(600, 1000), kSemValor,
                  Gravidade::Aviso},
        CasoLinha{"ReturnsAndPrintedFunruralWidenTheRoom", Linha("P", 500),
                  [] {
                      auto c = Contexto(600, 1000);
                      c.devolucao = 60;
                      c.funruralDestacado = 40;
                      return c;
                  }(),
                  "", Gravidade::Aviso},
        CasoLinha{"OwnInvoiceWithoutASellersInvoiceIsRefused", Linha("P", 400),
                  [] {
                      auto c = Contexto(0, 1000);
                      c.haOutras = false;
                      c.temTerceiro = false;
                      return c;
                  }(),
                  "Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar uma "
                  "Nota de Terceiro! ",
                  Gravidade::Aviso},
        CasoLinha{"SellersInvoiceNeedsTheProducerInvoice",
                  [] {
                      auto l = Linha("J", 1000);
                      l.idNotaProdutor = core::Variant();
                      return l;
                  }(),
                  Contexto(0, 1000), "Nota Fiscal do Produtor não informada!", Gravidade::Aviso},
        CasoLinha{"NumberMissing",
                  [] {
                      auto l = Linha("J", 1000);
                      l.numero = 0;
                      return l;
                  }(),
                  Contexto(0, 1000), "Informar o número da Nota Fiscal!", Gravidade::Aviso},
        CasoLinha{"SeriesMissing",
                  [] {
                      auto l = Linha("J", 1000);
                      l.serie = "";
                      return l;
                  }(),
                  Contexto(0, 1000), "Informar a Série da Nota Fiscal!", Gravidade::Aviso},
        CasoLinha{"ValueMissing", Linha("J", 0), Contexto(0, 1000), "Informar o valor total da Nota Fiscal!",
                  Gravidade::Aviso},
        CasoLinha{"NfeWithoutKey", Linha("J", 1000, "NFe"), Contexto(0, 1000),
                  "A chave de acesso deve ser informada quando nota for complementar ou terceiro e espécie for NFe! ",
                  Gravidade::Informacao},
        CasoLinha{"KeyOfAnotherIssuerNamesBoth", Linha("J", 1000, "NFe", kChave),
                  [] {
                      auto c = Contexto(0, 1000);
                      c.documentoEmitente = "00000012345678";
                      return c;
                  }(),
                  "O CNPJ: 12345678000190 informado na chave de acesso diverge do CNPJ/CPF cadastrado na "
                  "Propriedade rural ou Entidade: 00000012345678 !",
                  Gravidade::Erro},
        CasoLinha{"KeyOfTheIssuerForAnotherNumberIsRefused",
                  [] {
                      auto l = Linha("J", 1000, "NFe", kChave);
                      l.numero = 124;
                      return l;
                  }(),
                  [] {
                      auto c = Contexto(0, 1000);
                      c.orgaoSefaz = 35;
                      c.emissao = core::DateTime::FromDate(2026, 3, 10);
                      return c;
                  }(),
                  "Divergencia entre Chave de Acesso e Informação Digitada na Nota: ", Gravidade::Erro},
        CasoLinha{"KeyMatchingTheInvoicePasses", Linha("J", 1000, "NFe", kChave),
                  [] {
                      auto c = Contexto(0, 1000);
                      c.orgaoSefaz = 35;
                      c.emissao = core::DateTime::FromDate(2026, 3, 10);
                      return c;
                  }(),
                  "", Gravidade::Aviso},
        CasoLinha{"ComplementWithoutCategory",
                  [] {
                      auto l = Linha("C", 400);
                      l.categoriaComplemento = core::Variant();
                      return l;
                  }(),
                  Contexto(600, 1000),
                  "Operação não permitida! Para o Tipo de Nota \"Terceiro Complemento\" é obrigatório informar a "
                  "Categoria Entrada.",
                  Gravidade::Aviso},
        CasoLinha{"ComplementWithAnInactiveCategory", Linha("C", 400),
                  [] {
                      auto c = Contexto(600, 1000);
                      c.categoriaComplementoValida = false;
                      return c;
                  }(),
                  "Atenção! Categoria não localizada.", Gravidade::Aviso}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(RecusaDaLinhaAjustes, OwnInvoiceTakesRateZeroAndOnlyComplementsKeepTheirCategory) {
    auto propria = Linha("P", 400);
    ASSERT_FALSE(faturamento::RecusaLinhaNota(propria, Contexto(600, 1000)));
    EXPECT_EQ(propria.aliquotaIcms.AsFloat(), 0);
    EXPECT_TRUE(propria.categoriaComplemento.IsNull());
    auto complemento = Linha("C", 400);
    ASSERT_FALSE(faturamento::RecusaLinhaNota(complemento, Contexto(600, 1000)));
    EXPECT_EQ(complemento.categoriaComplemento.AsFloat(), 2511);
}

}  // namespace
