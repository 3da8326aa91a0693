// Releasing a slaughter lot for billing from the order's lot tab: the checks in front of the
// server's release, each stop with its box, the price caps marking the order's items, and the
// undo of a release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"

namespace liberacao_faturamento_test {

constexpr const char* kPergunta = "Deseja liberar a ordem de compra para o faturamento?";
constexpr const char* kDesfaz = "Deseja desfazer a liberação da ordem de compra para o faturamento?";

class LiberacaoLote : public AmbienteOrdens {
protected:
    // Order opened from billing, as the billing windows open it; acoes run on its lot tab.
    void Faturamento(double ordem, const std::vector<std::string>& antes,
                     std::function<void(TF_OrdemCompraDetalhe&)> acoes) {
        for (const auto& sql : antes) Sql(sql);
        Sql("COMMIT");
        pessoa.OnModal("F_OrdemCompraDetalhe", [acoes](ui::Form& f) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(f);
            acoes(d);
            ui::Dispatch::Click(*d.B_Sair);
        });
        AbreOrdemFaturamento(ordem, true);
        pessoa.Verify();
    }
    // Whether the lot is released, as another session sees it.
    bool Liberado(int lote = 2201) {
        return Numero("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE DATA_LIBERACAO_FAT IS NOT NULL "
                      "AND ID_LOTE_ABATE = " +
                      std::to_string(lote)) == 1;
    }
    std::string SituacaoItens(int ordem) {
        return Valor("SELECT MIN(SITUACAO) || MAX(SITUACAO) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE "
                     "ID_ORDEM_COMPRA_GADO = " +
                     std::to_string(ordem))
            .AsString();
    }
};

struct CasoParada {
    const char* nome;
    std::vector<std::string> antes;
    bool pergunta;  // the question comes before the stop
    std::string mensagem;
};

class Paradas : public LiberacaoLote, public ::testing::WithParamInterface<CasoParada> {};

TEST_P(Paradas, StopTheReleaseWithTheirBoxAndLeaveTheLot) {
    const CasoParada& c = GetParam();
    Faturamento(1003, c.antes, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.b_LiberaFaturamento->Enabled());
        if (c.pergunta) pessoa.ExpectMessage(kPergunta, ui::mrYes);
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        EXPECT_FALSE(d.vLiberandoFaturamento);
    });
    EXPECT_FALSE(Liberado());
}

std::string Preco(const std::string& atribuicao) {
    return "UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET " + atribuicao + " WHERE ID_LOTE_ABATE_PRECO = 2201";
}

INSTANTIATE_TEST_SUITE_P(
    Checagens, Paradas,
    ::testing::Values(
        CasoParada{"PenNotAllocated",
                   {"INSERT INTO ORVEX_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, "
                    "ID_ESPECIE_GADO, QUANTIDADE) VALUES (2290, 2201, 2, 2)",
                    "INSERT INTO ORVEX_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
                    "ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (2290, NULL, 2290, '09', 2)"},
                   false,
                   "Atenção!\r\rExiste Curral não alocado para o Abate:\r09 - ( Vaca )\r\rVerifique a Escala do Abate!"},
        CasoParada{"NotClosedAtTheSlaughter",
                   {"UPDATE ORVEX_PEC.LOTE_ABATE SET USUARIO_ENCERRAMENTO = NULL WHERE ID_LOTE_ABATE = 2201"},
                   false,
                   "Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi encerrado no "
                   "Abate."},
        CasoParada{"DiscountNotNegotiated",
                   {"UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTROLE_DESCONTO = 1 WHERE CODIGO_EMPRESA = 1"},
                   true,
                   "Operação não permitida! Não existe negociação de desconto cadastrada para a \rEspécie: Boi\r"
                   "Classificação: Boi padrão\rTipificação: Padrão frigorífico\rQualidade: Padrão\rProcesso "
                   "Interrompido"},
        CasoParada{"NoUnitPrice", {Preco("VALOR_UNITARIO = 0.004")}, true,
                   "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.\r"
                   "Processo Interrompido"},
        CasoParada{"NoInvoiceSpeciesOnAClosedLot", {Preco("ID_ESPECIE_GADO_NOTA = NULL")}, true,
                   "Existe Classificação sem Espécie Nota Preenchida.\rProcesso Interrompido"},
        CasoParada{"NoListPriceSpecies", {Preco("ESPECIE_PAUTA = NULL")}, true,
                   "Existe Classificação sem Espécie Pauta Preenchida.\rProcesso Interrompido"},
        CasoParada{"NoDiscount", {Preco("DESCONTO = NULL")}, true,
                   "Existe Classificação sem Desconto Preenchido.\rProcesso Interrompido"},
        CasoParada{"NetWeightUnderOneKilo", {Preco("PESO = 0.9, PESO_LIQUIDO = 0.9")}, true,
                   "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero.\r"
                   "Processo Interrompido"},
        CasoParada{"ListPriceSpeciesIsNotTheSlaughteredOne", {Preco("ESPECIE_PAUTA = 2")}, true,
                   "Existe Espécie Pauta diferente da Espécie Abatida.\rProcesso Interrompido"},
        CasoParada{"NoTypification", {Preco("ID_TIPIFICACAO_GADO = NULL")}, true,
                   "Tipificação das Pesagens não informada.\rProcesso Interrompido"}),
    [](const ::testing::TestParamInfo<CasoParada>& i) { return std::string(i.param.nome); });

TEST_F(LiberacaoLote, ReleasedLotIsUndoneByTheSameButton) {
    Faturamento(1003, {}, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(d.b_LiberaFaturamento->Hint(), "Libera Ordem de Compra para o Faturamento.");
        pessoa.ExpectMessage(kPergunta, ui::mrYes);
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        EXPECT_TRUE(Liberado());
        EXPECT_FALSE(d.liberado_faturamento);
        EXPECT_EQ(d.b_LiberaFaturamento->Hint(), "Desfaz Liberação da Ordem de Compra para o Faturamento.");
        pessoa.ExpectMessage(kDesfaz, ui::mrNo);
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        EXPECT_TRUE(Liberado());
        pessoa.ExpectMessage(kDesfaz, ui::mrYes);
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        EXPECT_FALSE(Liberado());
        EXPECT_TRUE(d.liberado_faturamento);
    });
}

TEST_F(LiberacaoLote, NoToTheQuestionLeavesTheLotAsItWas) {
    Faturamento(1003, {}, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage(kPergunta, ui::mrNo);
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        EXPECT_TRUE(d.liberado_faturamento);
    });
    EXPECT_FALSE(Liberado());
}

TEST_F(LiberacaoLote, OpenLotAndRenderingRowsPassWithoutTheirFields) {
    Faturamento(1003,
                {"UPDATE ORVEX_PEC.LOTE_ABATE SET SITUACAO_LOTE = 'A' WHERE ID_LOTE_ABATE = 2201",
                 Preco("ID_ESPECIE_GADO_NOTA = NULL"),
                 "INSERT INTO ORVEX_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, GRAXARIA) VALUES (2290, "
                 "'Graxaria', 1)",
                 "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, "
                 "QUANTIDADE, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, TIPO_PESO, ESPECIE_PAUTA) VALUES (2290, "
                 "2201, 1, 1, 2201, 2290, 'M', 1)",
                 "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, "
                 "QUANTIDADE, TIPO_PESO) VALUES (2291, 2201, 1, 0, 'M')"},
                [&](TF_OrdemCompraDetalhe& d) {
                    pessoa.ExpectMessage(kPergunta, ui::mrYes);
                    ui::Dispatch::Click(*d.b_LiberaFaturamento);
                });
    EXPECT_TRUE(Liberado());
}

// A live-weight lot: the carcass head of a species may not exceed its live head.
struct CasoVivo {
    const char* nome;
    int cabecasCarcaca;
    bool libera;
};
class PesoVivo : public LiberacaoLote, public ::testing::WithParamInterface<CasoVivo> {};

TEST_P(PesoVivo, CarcassHeadMayNotExceedLiveHead) {
    const std::string linha =
        "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, PESO, "
        "PESO_LIQUIDO, DESCONTO, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, TIPO_PESO, VALOR_UNITARIO_ORIGINAL, "
        "VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA) VALUES ";
    Faturamento(1002,
                {"UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'RE' WHERE ID_ORDEM_COMPRA_GADO = 1002",
                 "UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = TRUNC(SYSDATE), USUARIO_ENCERRAMENTO = 'FATURISTA' "
                 "WHERE ID_LOTE_ABATE = 2202",
                 linha + "(2290, 2202, 1, 10, 4500, 2400, 0, 2201, 2201, 'V', 280, 280, 1, 1)",
                 linha + "(2291, 2202, 1, " + std::to_string(GetParam().cabecasCarcaca) +
                     ", 2600, 2600, 0, 2201, 2201, 'M', 300, 300, 1, 1)"},
                [&](TF_OrdemCompraDetalhe& d) {
                    pessoa.ExpectMessage(kPergunta, ui::mrYes);
                    if (!GetParam().libera)
                        pessoa.ExpectMessage(
                            "Quantidades divergentes entre peso vivo e peso morto da Espécie Boi.\rProcesso Interrompido");
                    ui::Dispatch::Click(*d.b_LiberaFaturamento);
                });
    EXPECT_EQ(Liberado(2202), GetParam().libera);
}

INSTANTIATE_TEST_SUITE_P(Cabecas, PesoVivo,
                         ::testing::Values(CasoVivo{"MoreCarcassHead", 11, false}, CasoVivo{"SameHead", 10, true},
                                           CasoVivo{"FewerCarcassHead", 9, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(LiberacaoLote, PriceAboveCalculatedMarksTheItemsUntilTheNewestReleaseCoversIt) {
    const std::vector<std::string> antes = {
        "UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_LIBERACAO_PRECO = 1 WHERE CODIGO_EMPRESA = 1",
        "INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
        "PORCENTAGEM, FORMA_PAGAMENTO) VALUES (2290, 1003, 100, 'VI')",
        Preco("VALOR_UNITARIO = 310")};
    Faturamento(1003, antes, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage(kPergunta, ui::mrYes);
        pessoa.ExpectMessage("É Necessário Fazer a Liberação de Preço para este Lote!");
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
    });
    EXPECT_FALSE(Liberado());
    EXPECT_EQ(SituacaoItens(1003), "AA");
    // An older release covered the price; the newest does not.
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO VALUES (2290, 2201, 315)");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO VALUES (2291, 2201, 305)");
    Faturamento(1003, {}, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage(kPergunta, ui::mrYes);
        pessoa.ExpectMessage("Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 305,00");
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
    });
    EXPECT_FALSE(Liberado());
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO VALUES (2292, 2201, 310)");
    Faturamento(1003, {}, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage(kPergunta, ui::mrYes);
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
    });
    EXPECT_TRUE(Liberado());
    EXPECT_EQ(SituacaoItens(1003), "LL");
}

TEST_F(LiberacaoLote, SettledLotCannotBeUndone) {
    Faturamento(1003,
                {"UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = TRUNC(SYSDATE) WHERE ID_LOTE_ABATE = 2201",
                 "INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, ENCERRADO) VALUES (2290, 1003, "
                 "0, 0)",
                 "INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2290, 2201)"},
                [&](TF_OrdemCompraDetalhe& d) { EXPECT_FALSE(d.b_LiberaFaturamento->Enabled()); });
}

struct CasoColuna {
    const char* nome;
    bool precos;  // price grid, else the lot list
    std::string titulo;
    std::string valor;  // shown for the demo lot of order 1003
};

class ColunasLote : public LiberacaoLote, public ::testing::WithParamInterface<CasoColuna> {};

// The lot tab's grids read as a clerk reads them: titled columns bound to fields of the open rows.
TEST_P(ColunasLote, CaptionShowsItsFieldForTheDemoLot) {
    const auto& c = GetParam();
    Faturamento(1003, {}, [&](TF_OrdemCompraDetalhe& d) {
        // Columns as (caption, field name, field) whatever grid shows them.
        struct Coluna {
            std::string titulo, campo;
            db::Field* field;
        };
        std::vector<Coluna> colunas;
        if (c.precos) {
            const ui::cxGridDBBandedTableView& v = *d.cxGrid1DBBandedTableView1;
            for (int i = 0; i < v.ColumnCount(); ++i)
                colunas.push_back({v.Columns(i)->Caption(), v.Columns(i)->FieldName(), v.Columns(i)->Field()});
        } else {
            const ui::DBGrid& g = *d.DBGridLotes;
            for (int i = 0; i < g.ColumnCount(); ++i)
                colunas.push_back({g.Columns(i)->Title().Caption, g.Columns(i)->FieldName(), g.Columns(i)->Field()});
        }
        const Coluna* coluna = nullptr;
        for (const Coluna& k : colunas) {
            if (k.titulo == c.titulo && !coluna) coluna = &k;
            EXPECT_NE(k.titulo, k.campo);
        }
        ASSERT_NE(coluna, nullptr) << c.titulo;
        ASSERT_NE(coluna->field, nullptr) << coluna->campo;
        EXPECT_EQ(coluna->field->AsString(), c.valor);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Grades, ColunasLote,
    ::testing::Values(CasoColuna{"LotNumber", false, "Lote", "1"},
                      CasoColuna{"ReceivedHeadFromThePens", false, "Qtde Recebida", "18"},
                      CasoColuna{"Sequence", false, "Sequência", "1"},
                      CasoColuna{"PriceSpecies", true, "Espécie", "Boi"},
                      CasoColuna{"PriceGrossWeight", true, "Peso Bruto", "5400"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
