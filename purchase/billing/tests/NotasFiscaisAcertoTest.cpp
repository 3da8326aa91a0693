// The rules of a settlement's invoice rows: species by document model, the access key, the
// value the species lines must reach, and the species line's total and head count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/NotasFiscaisAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

struct CasoModelo {
    const char* nome;
    int modelo;
    const char* especie;
};

class EspecieModelo : public ::testing::TestWithParam<CasoModelo> {};

TEST_P(EspecieModelo, SpeciesFollowsTheDocumentModel) {
    EXPECT_EQ(faturamento::EspecieDoModelo(GetParam().modelo), GetParam().especie);
}

INSTANTIATE_TEST_SUITE_P(Casos, EspecieModelo,
                         ::testing::Values(CasoModelo{"Avulsa", 1, "NFP"}, CasoModelo{"Produtor", 4, "NFP"},
                                           CasoModelo{"Eletronica", 5, "NFe"}, CasoModelo{"Modelo1", 6, "NF"}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoChave {
    const char* nome;
    const char* chave;
    const char* mensagem;  // "" valid
    const char* serie;
    long long numero;
};

class ChaveAcesso : public ::testing::TestWithParam<CasoChave> {};

TEST_P(ChaveAcesso, ValidKeyGivesSeriesAndNumber) {
    const auto& c = GetParam();
    EXPECT_EQ(faturamento::RecusaChaveAcesso(c.chave), c.mensagem);
    if (std::string(c.mensagem).empty()) {
        const auto d = faturamento::LeChaveAcesso(c.chave);
        EXPECT_EQ(d.serie, c.serie);
        EXPECT_EQ(d.numero, c.numero);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChaveAcesso,
    ::testing::Values(CasoChave{"Series001StoresSeries1", "35260312345678000190550010000001231000000013", "", "1", 123},
                      CasoChave{"Series012", "35260312345678000190550120000045671000000028", "", "12", 4567},
                      CasoChave{"WrongCheckDigit", "35260312345678000190550010000001231000000014",
                                "Chave de Acesso Inválida!", "", 0},
                      CasoChave{"FortyThreeDigits", "3526031234567800019055001000000123100000001",
                                "Chave de Acesso deve possuir 44 dígitos", "", 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ChaveAcessoSerie, SeriesThatIsNotANumberStaysAsItStands) {
    EXPECT_EQ(faturamento::LeChaveAcesso("3526031234567800019055A0B0000001231000000013").serie, "A0B");
}

struct CasoValor {
    const char* nome;
    const char* tipo;
    double valor;
    bool temLinhas;
    double linhas;
    bool recusa;
};

class ValorNota : public ::testing::TestWithParam<CasoValor> {};

TEST_P(ValorNota, ComplementAndOwnInvoicesMustMeetTheirLines) {
    const auto& c = GetParam();
    const auto m = faturamento::RecusaValorNota(c.tipo, c.valor, c.temLinhas, c.linhas,
                                                faturamento::LegendaLinhas(c.tipo));
    ASSERT_EQ(m.has_value(), c.recusa);
    if (c.recusa) {
        EXPECT_EQ(*m, std::string("Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em ") +
                          (std::string(c.tipo) == "P" ? "Itens" : "Espécies que serão complementadas") + "\rVerifique!");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorNota,
                         ::testing::Values(CasoValor{"LinesOf600And400Meet1000", "C", 1000.00, true, 1000.00, false},
                                           CasoValor{"LineOf600AloneFails", "C", 1000.00, true, 600.00, true},
                                           CasoValor{"NoLineFails", "C", 1000.00, false, 0, true},
                                           CasoValor{"OwnInvoiceNoLineFails", "P", 1000.00, false, 0, true},
                                           CasoValor{"OwnInvoiceMeets", "P", 31.50, true, 31.50, false},
                                           CasoValor{"CentsBeyondTheSecondPlaceIgnored", "P", 31.50, true, 31.501, false},
                                           CasoValor{"OneCentApartFails", "P", 31.50, true, 31.49, true},
                                           CasoValor{"SellersInvoiceNotChecked", "J", 1000.00, false, 0, false},
                                           CasoValor{"NoValueNotChecked", "C", 0, false, 0, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoLinha {
    const char* nome;
    long long quantidade;
    double unitario;
    double total;
};

class TotalLinha : public ::testing::TestWithParam<CasoLinha> {};

TEST_P(TotalLinha, QuantityTimesUnitOrTheValueItself) {
    EXPECT_DOUBLE_EQ(faturamento::TotalLinhaEspecie(GetParam().quantidade, GetParam().unitario), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Casos, TotalLinha,
                         ::testing::Values(CasoLinha{"ThreeAt10_50", 3, 10.50, 31.50}, CasoLinha{"NoneAt500", 0, 500, 500},
                                           CasoLinha{"NotRounded", 3, 10.3333, 30.9999}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoQuantidade {
    const char* nome;
    bool categoriaComplemento;
    long long quantidade;
    const char* tipo;
    bool recusa;
};

class QuantidadeLinha : public ::testing::TestWithParam<CasoQuantidade> {};

TEST_P(QuantidadeLinha, HeadCountNeededOutsideComplements) {
    const auto& c = GetParam();
    const auto m = faturamento::RecusaQuantidade(c.categoriaComplemento, c.quantidade, c.tipo);
    EXPECT_EQ(m.value_or(""), c.recusa ? "Atenção! É necessário informar a quantidade, a Categoria Informada não é de "
                                         "Nota de Complemento"
                                       : "");
}

INSTANTIATE_TEST_SUITE_P(Casos, QuantidadeLinha,
                         ::testing::Values(CasoQuantidade{"OwnInvoiceWithHeads", false, 3, "P", false},
                                           CasoQuantidade{"OwnInvoiceWithoutHeads", false, 0, "P", true},
                                           CasoQuantidade{"ComplementWithoutHeads", false, 0, "C", false},
                                           CasoQuantidade{"ComplementCategoryWithoutHeads", true, 0, "P", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace

namespace {

class PesquisasNotaFiscal : public AmbienteAcerto {
protected:
    void NotaProdutor(int id, double ordem, const char* especie, int complemento) {
        Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA, "
            "SERIE, ESPECIE, COMPLEMENTO, VALOR_TOTAL, DATA_EMISSAO) VALUES (" + std::to_string(id) + ", " +
            std::to_string(ordem) + ", " + std::to_string(id) + ", '1', '" + especie + "', " +
            std::to_string(complemento) + ", 1234.5, TO_DATE('10/03/2026', 'DD/MM/YYYY'))");
    }
    // The ids of the lookup's rows in this test's range.
    std::vector<double> Ids(const std::string& texto, size_t coluna) {
        std::vector<double> r;
        for (const auto& l : faturamento::Le(texto)) {
            const double id = l[coluna].AsFloat();
            if (id >= 2450 && id < 2500) r.push_back(id);
        }
        return r;
    }
};

TEST_F(PesquisasNotaFiscal, ProducerInvoiceLookupOffersOnlyFreeInvoicesOfTheOrder) {
    NotaProdutor(2450, 2401, "NFP", 0);
    NotaProdutor(2451, 2401, "GTA", 0);
    NotaProdutor(2452, 2401, "NFP", 1);
    NotaProdutor(2453, 2401, "NFe", 0);
    NotaProdutor(2454, 2402, "NFP", 0);
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, "
        "ID_NOTA_FISCAL_PRODUTOR) VALUES (4101, 2453, 'J', 2453)");
    const std::string texto = faturamento::TextoPesquisaNotaProdutor(2401);
    EXPECT_EQ(Ids(texto, 7), (std::vector<double>{2450}));
    const auto l = faturamento::Le(texto + "");
    bool achou = false;
    for (const auto& r : l)
        if (r[7].AsFloat() == 2450) {
            achou = true;
            EXPECT_EQ(r[3].AsString(), "10/03/2026");
            EXPECT_EQ(r[5].AsString(), "1234,50");
            EXPECT_EQ(r[6].AsFloat(), 4);  // no model stored
        }
    EXPECT_TRUE(achou);
}

TEST_F(PesquisasNotaFiscal, SavingARowWritesModelKeyAndSpeciesBackToTheProducerInvoice) {
    NotaProdutor(2450, 2401, "NFP", 0);
    NotaProdutor(2451, 2401, "NFP", 0);
    faturamento::AtualizaNotaFiscalProdutor("35260312345678000190550010000001231000000013", "NFe", 5,
                                            core::Variant(2450.0));
    faturamento::AtualizaNotaFiscalProdutor("", "NF", 6, core::Variant());
    const auto r = faturamento::Le("SELECT ID_NOTA_FISCAL_PRODUTOR, NVL(MODELO_DOCUMENTO_FISCAL, 0), "
                                   "NVL(CHAVE_ACESSO, '-'), ESPECIE FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE "
                                   "ID_NOTA_FISCAL_PRODUTOR IN (2450, 2451) ORDER BY 1");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][1].AsFloat(), 5);
    EXPECT_EQ(r[0][2].AsString(), "35260312345678000190550010000001231000000013");
    EXPECT_EQ(r[0][3].AsString(), "NFe");
    EXPECT_EQ(r[1][1].AsFloat(), 0);  // a null id touches no invoice
    EXPECT_EQ(r[1][2].AsString(), "-");
    EXPECT_EQ(r[1][3].AsString(), "NFP");
}

TEST_F(PesquisasNotaFiscal, CategoryLookupsOfferActiveCategoriesOfTheirKind) {
    Sql("INSERT INTO ORVEX_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, VISIBILIDADE, "
        "NOTA_COMPLEMENTO) VALUES (2450, 'Compra própria', 1, 'F', 0)");
    Sql("INSERT INTO ORVEX_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, VISIBILIDADE, "
        "NOTA_COMPLEMENTO) VALUES (2451, 'Complemento', 1, 'F', 1)");
    Sql("INSERT INTO ORVEX_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, VISIBILIDADE, "
        "NOTA_COMPLEMENTO) VALUES (2452, 'Complemento inativo', 0, 'F', 1)");
    Sql("INSERT INTO ORVEX_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, VISIBILIDADE, "
        "NOTA_COMPLEMENTO) VALUES (2453, 'Outra visibilidade', 1, 'M', 0)");
    EXPECT_EQ(Ids(faturamento::TextoPesquisaCategoria(false, 0), 0), (std::vector<double>{2450, 2451}));
    EXPECT_EQ(Ids(faturamento::TextoPesquisaCategoria(true, 0), 0), (std::vector<double>{2451}));
    EXPECT_EQ(Ids(faturamento::TextoPesquisaCategoria(false, 2451), 0), (std::vector<double>{2451}));
    const auto flag = faturamento::Le(faturamento::TextoPesquisaCategoria(false, 2451));
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0][2].AsFloat(), 1);
    EXPECT_TRUE(faturamento::Le(faturamento::TextoPesquisaCategoria(true, 2450)).empty());
}

TEST_F(PesquisasNotaFiscal, SpeciesLookupOffersTheLotsSpeciesAndTheHeifer) {
    auto acerto = NovoAcerto(2450, 2401, 2201);
    faturamento::AdicionaLote(acerto, 2401);
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET ID_ESPECIE_GADO_NOVILHO = 3 WHERE CODIGO_EMPRESA = 1");
    const auto lotes = faturamento::Le("SELECT DISTINCT LP.ID_ESPECIE_GADO_NOTA FROM ORVEX_PEC.ACERTO_LOTE AL, "
                                       "ORVEX_PEC.LOTE_ABATE_PRECO LP WHERE AL.ID_ACERTO = 2450 AND "
                                       "LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE");
    ASSERT_FALSE(lotes.empty());
    std::vector<std::pair<double, double>> r;
    for (const auto& l : faturamento::Le(faturamento::TextoPesquisaEspecieComplemento(2450, 1, 0) + " ORDER BY 3, 1"))
        r.push_back({l[0].AsFloat(), l[2].AsFloat()});
    std::vector<std::pair<double, double>> esperado;
    for (const auto& l : lotes) esperado.push_back({l[0].AsFloat(), 0});
    std::sort(esperado.begin(), esperado.end());
    esperado.push_back({3, 1});
    EXPECT_EQ(r, esperado);
    EXPECT_EQ(faturamento::Le(faturamento::TextoPesquisaEspecieComplemento(2450, 1, 3)).size(), 1u);
    EXPECT_TRUE(faturamento::Le(faturamento::TextoPesquisaEspecieComplemento(2450, 1, 99)).empty());
}

}  // namespace
