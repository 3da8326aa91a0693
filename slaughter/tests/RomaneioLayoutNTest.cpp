// Layout N: the lot's romaneio as a report in the viewer, read from the pages it lays out.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "framework/Preview.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/ui/Dispatch.h"
#include "slaughter/Romaneio.h"
#include "slaughter/RomaneioLayoutN.h"

namespace {

// The texts the named element printed, in page order.
std::vector<std::string> Textos(const print::Document& d, const std::string& elemento) {
    std::vector<std::string> t;
    for (const auto& p : d.Pages)
        for (const auto& i : p.items)
            if (const auto* x = std::get_if<print::TextItem>(&i); x && x->name == elemento) t.push_back(x->text);
    return t;
}

std::string Unico(const print::Document& d, const std::string& elemento) {
    const auto t = Textos(d, elemento);
    return t.empty() ? "<nada>" : t.front();
}

class RomaneioN : public ModuloCarregadoTest {
protected:
    // Lot 3760 of order 1002: two oxen and a cow; the first ox's occurrence discounts weight,
    // the second's does not; the cow goes to rendering.
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE, SEQUENCIA, "
            "DATA, PESO_FAZENDA) VALUES (3760, 1002, 3, 9, 4, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 1000)");
        Sql("INSERT INTO ORVEX_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, GRAXARIA) VALUES (3760, 'Graxaria', 1)");
        struct Animal {
            int id, seq;
            double p1, p2;
            int especie, classe, destino;
            const char* sexo;
        };
        const Animal animais[] = {{3761, 5, 112.5, 113, 1, 3702, 54, "M"},
                                  {3762, 6, 131, 131.5, 1, 3703, 54, "F"},
                                  {3763, 7, 88, 88.5, 2, 3704, 3760, "M"}};
        for (const Animal& a : animais) {
            const std::string id = std::to_string(a.id);
            Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_CLASSIFICACAO_PESAGEM, CARCACA1, "
                "CARCACA2, PESO1, PESO2, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, ORIGEM, MODIFICADO) VALUES (" +
                id + ", 3760, " + std::to_string(a.classe) + ", 1, 2, " + std::to_string(a.p1) + ", " +
                std::to_string(a.p2) + ", 24, 54, " + std::to_string(a.especie) + ", 'B', 0)");
            Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE, ID_CARCACA_PESAGEM, SEXO, "
                "ID_IDADE, ID_TIPIFICACAO_CARCACA, ID_ESPECIE, ID_QUALIDADE, ID_TIPIFICACAO, ID_ENDERECO_ALMOXARIFADO) VALUES (" +
                id + ", 3760, " + std::to_string(a.seq) + ", " + id + ", '" + a.sexo + "', 3702, 3701, " +
                std::to_string(a.especie) + ", 24, " + std::to_string(a.destino) + ", 3701)");
        }
        Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE_OCORRENCIA (ID_REGISTRO_ABATE_OCORRENCIA, ID_REGISTRO_ABATE, DESCONTO_QUILOS, "
            "ID_OCORRENCIA_QUALIDADE) VALUES (3761, 3761, 2.5, 3701)");
        Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE_OCORRENCIA (ID_REGISTRO_ABATE_OCORRENCIA, ID_REGISTRO_ABATE, DESCONTO_QUILOS, "
            "ID_OCORRENCIA_QUALIDADE) VALUES (3762, 3762, 0, 3702)");
        Sql("INSERT INTO ORVEX_PEC.PESAGEM_BALANCAO (ID_PESAGEM_BALANCAO, ID_LOTE_ABATE, PESO_BRUTO, PESO_LIQUIDO, "
            "DESCONTO_QUILOS) VALUES (3760, 3760, 960, 940, 30)");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_GTA (ID_LOTE_ABATE_GTA, ID_LOTE_ABATE, NUMERO_GTA, SERIE) VALUES (3760, 3760, '900', 'B')");
        // priced carcasses: two oxen at one price and destination, the cow apart
        struct Preco {
            int id, especie, classe, quantidade;
            double peso, desconto, liquido;
        };
        const Preco precos[] = {{3761, 1, 3702, 1, 225.5, 0, 225.5}, {3762, 1, 3703, 1, 262.5, 2.5, 260},
                                {3763, 2, 3704, 1, 176.5, 0, 176.5}};
        for (const Preco& p : precos)
            Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, "
                "QUANTIDADE, PESO, DESCONTO_PESO, PESO_LIQUIDO, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ID_CLASSIFICACAO_PESAGEM, "
                "ID_QUALIDADE_CARCACA, TIPO_PESO) VALUES (" + std::to_string(p.id) + ", 3760, 54, " +
                std::to_string(p.especie) + ", " + std::to_string(p.quantidade) + ", " + std::to_string(p.peso) + ", " +
                std::to_string(p.desconto) + ", " + std::to_string(p.liquido) + ", 310, " + std::to_string(p.especie) +
                ", " + std::to_string(p.classe) + ", 24, 'M')");
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1, ALIQUOTA_FUNRURAL = 1.5 WHERE ID_ORDEM_COMPRA_GADO = 1002");
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET AGRUPAR_ITENS_VALOR_UNITARIO = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("INSERT INTO ORVEX_PEC.PARAMETROS_FUNDESA (ID_PARAMETROS_FUNDESA, CODIGO_EMPRESA, ID_GRUPO_ESPECIE, VALOR_INDICE) "
            "VALUES (3760, 1, 1, 0.9)");
    }
    // The pages the viewer showed for the lot.
    print::Document Visualiza(double lote = 3760) {
        print::Document d;
        pessoa.OnModal("TF_Preview", [&d](ui::Form& f) {
            d = dynamic_cast<TF_Preview&>(f).Modelo()->GetDocument();
            ui::Dispatch::CloseWindow(f);
        });
        ui::Owned<TF_OrdemCompraDetalheRomaneioAbate> r(ui::Create<TF_OrdemCompraDetalheRomaneioAbate>(nullptr));
        r->visualizarRomaneio(lote);
        pessoa.Verify();
        return d;
    }
};

TEST_F(RomaneioN, ListsEveryRegistryLineWithItsOccurrenceFlag) {
    const print::Document d = Visualiza();
    EXPECT_EQ(Textos(d, "SEQUENCIA_ABATE").front(), "5");
    EXPECT_EQ(Textos(d, "PESO_CARCACA"), (std::vector<std::string>{"225,50", "262,50", "176,50"}));
    EXPECT_EQ(Textos(d, "SEXO"), (std::vector<std::string>{"MACHO", "FÊMEA", "MACHO"}));
    EXPECT_EQ(Textos(d, "OCORRENCIA"), (std::vector<std::string>{"Sim", "Sim", "Não"}))
        << "an occurrence without a discount still counts";
    EXPECT_EQ(Unico(d, "IDADE"), "4D - Quatro dentes");
    EXPECT_EQ(Unico(d, "QUALIDADE"), "24 - Normal");
    EXPECT_EQ(Unico(d, "CAMARA"), "C1 - Câmara fria 1");
    EXPECT_EQ(Unico(d, "GTAS"), "900-B");
    EXPECT_EQ(Unico(d, "PROCEDENCIA"), "Fazenda Rio Negro - Aquidauana/MS");
    EXPECT_EQ(Unico(d, "NOME_FORNECEDOR").substr(0, 11), "00002202 - ");
    EXPECT_EQ(Unico(d, "PESO_CARCACAS"), "664,50");
    EXPECT_EQ(Unico(d, "CABECAS"), "3");
    // only the discounting occurrence, with its species' total
    EXPECT_EQ(Textos(d, "pplOcorrenciasCODIGO"), std::vector<std::string>{"CT"});
    EXPECT_EQ(Textos(d, "pplOcorrenciasDESCONTO_QUILOS"), std::vector<std::string>{"2,50"});
    EXPECT_EQ(Unico(d, "pplOcorrenciasTotalDESCONTO_QUILOS"), "2,50");
}

struct CasoBalanco {
    const char* nome;
    double fazenda;
    const char* quebra;
    const char* liquidoPropriedade;
    const char* rendimentoPropriedade;
    const char* percentualQuebra;
};

class BalancoRomaneioN : public RomaneioN, public ::testing::WithParamInterface<CasoBalanco> {};

TEST_P(BalancoRomaneioN, ShowsTheBreakAndYieldsOfTheFarmWeight) {
    const CasoBalanco& c = GetParam();
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET PESO_FAZENDA = " + std::to_string(c.fazenda) + " WHERE ID_LOTE_ABATE = 3760");
    const print::Document d = Visualiza();
    EXPECT_EQ(Unico(d, "QUEBRA"), c.quebra);
    EXPECT_EQ(Unico(d, "PESO_PROPRIEDADE_LIQUIDO"), c.liquidoPropriedade);
    EXPECT_EQ(Unico(d, "RENDIMENTO_PROPRIEDADE"), c.rendimentoPropriedade);
    EXPECT_EQ(Unico(d, "PERCENTUAL_QUEBRA"), c.percentualQuebra);
    // the plant's side does not depend on the farm: 488 kg not rendered over 940 kg net
    EXPECT_EQ(Unico(d, "RENDIMENTO_FRIGORIFICO"), "51,91 %");
    EXPECT_EQ(Unico(d, "PESO_FRIGORIFICO_BRUTO"), "960,00");
    EXPECT_EQ(Unico(d, "MEDIA_ABATE"), "221,50");
}

INSTANTIATE_TEST_SUITE_P(Fazenda, BalancoRomaneioN,
                         ::testing::Values(CasoBalanco{"NoFarmWeight", 0, "0,00", "-30,00", "0 %", "0 %"},
                                           CasoBalanco{"FarmWeighed", 1000, "40,00", "970,00", "68,51 %", "4 %"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RomaneioN, TotalsThePricedCarcassesPerSpecies) {
    const print::Document d = Visualiza();
    EXPECT_EQ(Textos(d, "pplResumoAbateTotalQUANTIDADE"), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Textos(d, "pplResumoAbateTotalPESO_LIQUIDO"), (std::vector<std::string>{"485,50", "176,50"}));
}

struct CasoNegociacao {
    const char* nome;
    const char* unidade;  // PARAMETRO_ORDEM_COMPRA_GADO.UNIDADE_COMPRA
    const char* titulo;
    const char* bruto;
    const char* funrural;
    const char* liquido;
};

class NegociacaoRomaneioN : public RomaneioN, public ::testing::WithParamInterface<CasoNegociacao> {};

TEST_P(NegociacaoRomaneioN, PricesTheNetWeightInThePurchaseUnit) {
    const CasoNegociacao& c = GetParam();
    Sql(std::string("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UNIDADE_COMPRA = '") + c.unidade +
        "' WHERE CODIGO_EMPRESA = 1");
    const print::Document d = Visualiza();
    EXPECT_EQ(Unico(d, "pplNegociacaoTitulo"), "Negociação Peso de Carcaça (Morto)");
    EXPECT_EQ(Unico(d, "pplNegociacaoLblVALOR_UNITARIO"), c.titulo);
    EXPECT_EQ(Textos(d, "pplNegociacaoVALOR_BRUTO").front(), c.bruto);
    EXPECT_EQ(Textos(d, "pplNegociacaoVALOR_FUNRURAL").front(), c.funrural);
    EXPECT_EQ(Textos(d, "pplNegociacaoVALOR_FUNDESA").front(), "1,80") << "two heads at 0.90";
    EXPECT_EQ(Textos(d, "pplNegociacaoVALOR_LIQUIDO").front(), c.liquido);
    EXPECT_EQ(Unico(d, "ALIQUOTA_FUNRURAL"), "1.50%");
    EXPECT_EQ(Unico(d, "FUNDESA_CABECA"), "R$ 0.90");
    EXPECT_EQ(Textos(d, "pplNegociacaoQUANTIDADE_CABECA").front(), "2") << "the oxen of one price in one line";
}

INSTANTIATE_TEST_SUITE_P(Unidade, NegociacaoRomaneioN,
                         ::testing::Values(CasoNegociacao{"Kilogram", "KG", "Valor (KG)", "150.505,00", "2.257,58",
                                                          "148.245,62"},
                                           CasoNegociacao{"Arroba", "A", "Valor (@)", "10.033,67", "150,51",
                                                          "9.881,36"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RomaneioN, ACompanyNotGroupingByPriceHasNoNegotiation) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET AGRUPAR_ITENS_VALOR_UNITARIO = 0 WHERE CODIGO_EMPRESA = 1");
    const print::Document d = Visualiza();
    EXPECT_TRUE(Textos(d, "pplNegociacaoVALOR_BRUTO").empty());
    EXPECT_TRUE(Textos(d, "pplNegociacaoTitulo").empty());
    EXPECT_FALSE(Textos(d, "pplResumoAbateTitulo").empty());
}

TEST_F(RomaneioN, TheFooterNamesTheSessionUser) {
    const print::Document d = Visualiza();
    EXPECT_EQ(Unico(d, "NomeUsuario"), "FATURISTA");
    EXPECT_EQ(Unico(d, "ppLabel2"), "TERVALIA Software");
    EXPECT_EQ(Unico(d, "ppSystemVariable2"), "Pag.: 1");
}

TEST_F(RomaneioN, TheButtonShowsTheDemoLotInWhateverCase) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = 'layout_n'");
    print::Document d;
    pessoa.OnModal("TF_Preview", [&d](ui::Form& f) {
        d = dynamic_cast<TF_Preview&>(f).Modelo()->GetDocument();
        ui::Dispatch::CloseWindow(f);
    });
    abate::ImprimeRomaneioLote(3702);
    pessoa.Verify();
    EXPECT_EQ(Textos(d, "SEQUENCIA_ABATE"), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(Unico(d, "ppLabel1"), "Romaneio Abate");
}

}  // namespace
