// Which title data the server gets: the three conditions of the bill under the cursor and the
// GERA_NOTA values they give.
#include <gtest/gtest.h>

#include "transport/tests/AmbienteFretes.h"

namespace condicoes_titulo_test {

class CondicoesTitulo : public AmbienteFretes {};

TEST_F(CondicoesTitulo, ParametrosDaNotaPorAGT) {
    struct Caso {
        bool A, T, G;
        bool pagar, vencimentoDoDialogo, receber;
    };
    const Caso casos[] = {
        {false, false, false, false, false, false}, {true, false, false, true, false, false},
        {false, true, false, false, false, true},   {false, false, true, true, true, false},
        {true, false, true, true, true, true},      {true, true, false, false, false, true},
        {false, true, true, false, false, true},    {true, true, true, false, false, true},
    };
    TF_Fretes_CTRC& l = Lista();
    const core::DateTime hoje = core::DateTime::FromDate(2027, 3, 5);
    const core::DateTime pagar = core::DateTime::FromDate(2027, 4, 10);
    const core::DateTime receber = core::DateTime::FromDate(2027, 4, 20);
    l.titulo = DadosTituloFrete{"12", "OBS P", pagar, "3", "14", "5", receber, "OBS R", "7"};
    for (const Caso& c : casos) {
        const std::string nome = std::string("A") + (c.A ? "1" : "0") + " T" + (c.T ? "1" : "0") + " G" + (c.G ? "1" : "0");
        const auto p = l.MontaParametrosGeraNota({c.A, c.T, c.G}, hoje);
        EXPECT_EQ(p.objeto_custo_pagar.AsFloat(), c.pagar ? 12 : 0) << nome;
        EXPECT_EQ(p.empenho_pagar.AsFloat(), c.pagar ? 3 : 0) << nome;
        EXPECT_EQ(p.observacao.AsString(), c.pagar ? "OBS P" : "") << nome;
        EXPECT_EQ(p.vencimento_pagar.AsDateTime().Value(), (c.vencimentoDoDialogo ? pagar : hoje).Value()) << nome;
        EXPECT_EQ(p.objeto_custo_receber.AsFloat(), c.receber ? 14 : 0) << nome;
        EXPECT_EQ(p.especie_cobranca_receber.AsString(), c.receber ? "5" : "0") << nome;
        EXPECT_EQ(p.observacao_receber.AsString(), c.receber ? "OBS R" : "") << nome;
        EXPECT_EQ(p.empenho_receber.AsString(), c.receber ? "7" : "0") << nome;
        EXPECT_EQ(p.vencimento_receber.AsDateTime().Value(), (c.receber ? receber : hoje).Value()) << nome;
    }
    // an empty cost object goes as a null number, not as 0
    l.titulo.objeto_custo.clear();
    EXPECT_TRUE(l.MontaParametrosGeraNota({false, false, true}, hoje).objeto_custo_pagar.IsNull());
}

TEST_F(CondicoesTitulo, PagadorColigadaTerceirosEChave) {
    struct Caso {
        const char* nome;
        int quemPaga;          // 0 the sender (the Araguaína plant) pays, 1 the receiver (a buyer)
        int entidadeFornecedor;  // the freight-title supplier's entity
        int terceiros;         // GERAR_RECEBER_FRETE_TERCEIRO
        int chave;             // gerar_titulo_frete_ctrc
        bool A, T, G;
    };
    const Caso casos[] = {
        {"comprador paga", 1, 7704, 0, 0, false, false, false},
        {"comprador paga, receber de terceiros", 1, 7704, 1, 0, false, true, false},
        {"a filial paga, transportadora de fora", 0, 7704, 1, 1, false, false, true},
        {"a filial paga, fornecedor do grupo", 0, 7700, 0, 0, true, false, false},
    };
    for (const Caso& c : casos) {
        Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET QUEMPAGA = " + std::to_string(c.quemPaga) + " WHERE ID_FRETE_CTRC = 7700");
        Sql("UPDATE ORVEX_MAT.FORNECEDOR SET ID_ENTIDADE = " + std::to_string(c.entidadeFornecedor) +
            " WHERE CODIGO_FORNECEDOR = 7700");
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET GERAR_RECEBER_FRETE_TERCEIRO = " + std::to_string(c.terceiros) +
            " WHERE CODIGO_EMPRESA = 2");
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET GERAR_TITULO_FRETE_CTRC = " + std::to_string(c.chave));
        Lista().FiltrarTipo();
        ASSERT_TRUE(Fretes().Locate("NUMERO_CTRC", core::Variant(int64_t{101})));
        const auto r = Lista().CalculaCondicoes();
        EXPECT_EQ(r.A, c.A) << c.nome;
        EXPECT_EQ(r.T, c.T) << c.nome;
        EXPECT_EQ(r.G, c.G) << c.nome;
    }
}

}  // namespace condicoes_titulo_test
