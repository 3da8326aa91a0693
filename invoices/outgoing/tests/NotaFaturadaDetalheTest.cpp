// The billed invoice's detail window opened by the list on invoice 7470: totals in both
// variants, the title generation with its refusals, discounts written row by row, the item
// checks and the locks of a romaneio.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "invoices/outgoing/NotaFaturadaDetalhe.h"
#include "platform/core/DateTime.h"
#include "invoices/outgoing/NotaFaturadaItem.h"
#include "invoices/outgoing/tests/AmbienteJanelasNotaFaturada.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace nota_faturada_detalhe_test {

using nota_faturada_janelas_ambiente::AmbienteJanelasFaturadas;

// The detail window the list's editor opens on 7470, `passos` run on it while it is shown.
class DetalheFaturada : public AmbienteJanelasFaturadas {
public:
    DetalheFaturada() {
        lista->Abre(7470);
        editor = CriaEditorNotaFaturada(*lista);
    }
    void Altera(const std::function<void(TF_Faturamento_Nota_Saida&)>& passos) {
        pessoa.OnModal("TF_Faturamento_Nota_Saida", [&](ui::Form& f) { passos(static_cast<TF_Faturamento_Nota_Saida&>(f)); });
        db::Query* q = &lista->notas;
        editor->AlteraRegistro(q);
        pessoa.Verify();
    }
    // Closes the window saving the invoice row.
    void FechaGravando(TF_Faturamento_Nota_Saida& j) {
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrYes);
        ui::Dispatch::CloseWindow(j);
    }
    double Nota(const char* coluna) {
        return Valor(std::string("SELECT ") + coluna + " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7470")
            .AsFloat();
    }
    std::unique_ptr<EditorNotaFaturada> editor;
};

// 7470's weighed picanha is worth its 42,750 kg at 40,00 (1.710,00) and its boxes 2 x 30,00:
// products 1.770,00. The standard invoice deducts both discounts (5,00 and 3,00) and adds its
// freight of 10,00 (METODO_D: the IPI instead); the plant's leaves the special discount out and
// adds freight only for a fixed-freight category, with IPI and ICMS substitution.
TEST(DetalheNotaFaturada, TotalsInBothVariants) {
    struct Caso {
        const char* nome;
        const char* ramo;
        const char* calculo;
        int freteFixo;
        double total;
    };
    const std::vector<Caso> casos{
        {"standard", "OUTR", "METODO_A", 0, 1772},
        {"standard under METODO_D", "OUTR", "METODO_D", 0, 1769.5},
        {"plant", "FRIG", "METODO_C", 0, 1776.5},
        {"plant with fixed freight", "SOAP", "METODO_C", 1, 1786.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DetalheFaturada t;
        t.Sql(std::string("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = '") + c.ramo + "' WHERE CODIGO_EMPRESA = 1");
        t.Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_FATURAMENTO = '") + c.calculo + "'");
        t.Sql("UPDATE ORVEX_VEN.ITEM_SAIDA_PRODUTO SET VALOR_UNITARIO = 40 WHERE ID_ITEM_SAIDA_PRODUTO = 7476");
        t.Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, FRETE_VALOR_FIXO)"
              " VALUES (7470, 'Venda frigorífico', " + std::to_string(c.freteFixo) + ")");
        t.Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 7470 WHERE SEQUENCIAL_NOTA_SAIDA = 7470");
        t.Sql("INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
              " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, IMPOSTO_DEBITADO) VALUES (7470, 7470, 2, 1, 7.5)");
        t.Sql("INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
              " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, IMPOSTO_DEBITADO) VALUES (7471, 7470, 1, 5, 4)");
        t.lista->Abre(7470);
        t.Altera([&](TF_Faturamento_Nota_Saida& j) {
            j.Atualiza_Totais();
            t.FechaGravando(j);
        });
        EXPECT_DOUBLE_EQ(t.Nota("TOTAL_PRODUTOS"), 1770);
        EXPECT_DOUBLE_EQ(t.Nota("VALOR_TOTAL"), c.total);
        EXPECT_EQ(t.lista->novo, 0);
        EXPECT_EQ(t.lista->totaisMostrados, 1);
    }
}

// The checks run in order, each naming what is missing; the condition of the demo makes three
// titles of the invoice's 100,00 split in cents, after which the button is off.
TEST(DetalheNotaFaturada, TitleGenerationRefusalsInOrderThenThreeParcels) {
    struct Caso {
        const char *especie, *agente, *condicao, *mensagem;
    };
    const std::vector<Caso> recusas{
        {"7460", "0", "7460", "Agente de Vendas deve ser informado!"},
        {"0", "7460", "0", "Espécie de cobrança deve ser informada!"},
        {"7460", "7460", "0", "Condição de Pagamento deve ser informada!"},
        {"7460", "7460", "9999", "Condição de Pagamento não cadastrada!"},
    };
    for (const Caso& c : recusas) {
        SCOPED_TRACE(c.mensagem);
        DetalheFaturada t;
        t.Altera([&](TF_Faturamento_Nota_Saida& j) {
            j.PageControl1->SetActivePage(j.TabSheet4);
            j.Edit1->SetText(c.especie);
            j.Edit2->SetText(c.agente);
            j.Edit3->SetText(c.condicao);
            t.pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Click(*j.b_GerarTitulo);
            ui::Dispatch::CloseWindow(j);
        });
        EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 7470")
                      .AsInteger(),
                  0);
    }
    DetalheFaturada t;
    t.Altera([&](TF_Faturamento_Nota_Saida& j) {
        j.PageControl1->SetActivePage(j.TabSheet4);
        j.Edit1->SetText("7460");
        j.Edit2->SetText("7460");
        j.Edit3->SetText("7460");
        ui::Dispatch::Click(*j.b_GerarTitulo);
        EXPECT_EQ(j.Q_Titulos->RecordCount(), 3);
        EXPECT_FALSE(j.b_GerarTitulo->Enabled());
        ui::Dispatch::CloseWindow(j);
    });
    auto rs = t.Sql(
        "SELECT T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO - T.DATA_EMISSAO, T.CODIGO_REPRESENTANTE, T.CODIGO_EMPENHO"
        "  FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = 7470 AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
        " ORDER BY T.NUMERO_TITULO");
    ASSERT_EQ(rs.rows.size(), 3u);
    const std::vector<std::pair<std::string, double>> esperados{{"1470-1", 33.33}, {"1470-2", 33.33}, {"1470-3", 33.34}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rs.rows[i][0].AsString(), esperados[i].first);
        EXPECT_DOUBLE_EQ(rs.rows[i][1].AsFloat(), esperados[i].second);
        EXPECT_DOUBLE_EQ(rs.rows[i][2].AsFloat(), 30.0 * (i + 1));
        EXPECT_EQ(rs.rows[i][3].AsInteger(), 7460);
        EXPECT_EQ(rs.rows[i][4].AsInteger(), 3301);
    }
}

// A title added by hand goes through the receivable title windows with the invoice's and the
// title fields' defaults, and is linked to the invoice; then it can be changed from the list.
TEST(DetalheNotaFaturada, ATitleAddedByHandTakesTheDefaultsAndTheLink) {
    DetalheFaturada t;
    receber::JanelasNotaSaida().faturada = receber::JanelaNotaSaida{true, 7470, 0};
    t.Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 7202 WHERE SEQUENCIAL_NOTA_SAIDA = 7470");
    t.lista->Abre(7470);
    core::DateTime vencimento = core::Clock::Today() + 20;
    while (vencimento.DayOfWeek() == 1 || vencimento.DayOfWeek() == 7) vencimento = vencimento + 1;
    t.Altera([&](TF_Faturamento_Nota_Saida& j) {
        j.PageControl1->SetActivePage(j.TabSheet4);
        EXPECT_FALSE(j.b_modificartitulo->Enabled());
        j.Edit1->SetText("7460");
        j.Edit2->SetText("7460");
        t.pessoa.OnModal("TF_Titulo_Receber_Novo_Detalhe", [&](ui::Form& f) {
            db::DataSet& d = *static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f).MainTable;
            EXPECT_EQ(d.FieldByName("ORIGEM").AsString(), "F");
            EXPECT_EQ(d.FieldByName("CODIGO_ESPECIE").AsString(), "DP");
            EXPECT_EQ(d.FieldByName("CODIGO_CLIENTE").AsInteger(), 7202);
            EXPECT_EQ(d.FieldByName("CODIGO_REPRESENTANTE").AsInteger(), 7460);
            EXPECT_EQ(d.FieldByName("CODIGO_EMPENHO").AsInteger(), 3301);
            d.FieldByName("NUMERO_TITULO").SetAsString("1470/1");
            d.FieldByName("VALOR").SetAsFloat(100);
            d.FieldByName("DATA_VENCIMENTO").SetAsDateTime(vencimento);
            d.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(vencimento);
            ASSERT_TRUE(ui::Dispatch::Click(*static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f).B_Grava));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adicionartitulo));
        EXPECT_EQ(j.Q_Titulos->RecordCount(), 1);
        EXPECT_TRUE(j.b_modificartitulo->Enabled());
        ui::Dispatch::CloseWindow(j);
    });
    receber::JanelasNotaSaida().faturada = {};
    EXPECT_FALSE(receber::JanelasNotaSaida().faturamentoAberto);
    EXPECT_EQ(t.Valor("SELECT T.NUMERO_TITULO || ' ' || T.ORIGEM FROM ORVEX_FIN.TITULO_RECEBER T,"
                      " ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA = 7470"
                      " AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER")
                  .AsString(),
              "1470/1 F");
}

// Only a distribution romaneio whose batches are free opens the item and discount buttons; a
// discount is in the table once posted and gone once deleted, the totals following each.
TEST(DetalheNotaFaturada, DiscountsWrittenRowByRowInADistributionRomaneio) {
    DetalheFaturada t;
    t.lista->romaneio.distribuir = "C";
    t.lista->Distribuidos(0);
    t.Altera([&](TF_Faturamento_Nota_Saida& j) {
        j.PageControl1->SetActivePage(j.TabSheet3);
        ASSERT_TRUE(j.b_adiciona_desconto->Enabled());
        ui::Dispatch::Click(*j.b_adiciona_desconto);
        j.Q_Desconto_Nota->FieldByName("DESCRICAO_TIPO").SetAsString("Concedido");
        j.Q_Desconto_Nota->FieldByName("VALOR").SetAsFloat(12);
        j.Q_Desconto_Nota->Post();
        EXPECT_EQ(t.Valor("SELECT TIPO || '/' || VALOR FROM ORVEX_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = 7470"
                          " AND ID_NOTA_SAIDA_DESCONTO NOT IN (7476, 7477)")
                      .AsString(),
                  "CO/12");
        EXPECT_EQ(j.Q_Total_Desconto->FieldByName("TOTAL_DESCONTO").AsFloat(), 20);
        ASSERT_TRUE(j.Q_Desconto_Nota->Locate("VALOR", core::Variant(12.0)));
        t.pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*j.b_exclui_desconto);
        EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = 7470").AsInteger(), 2);
        EXPECT_EQ(j.Q_Total_Desconto->FieldByName("TOTAL_DESCONTO").AsFloat(), 8);
        t.FechaGravando(j);
    });
}

TEST(DetalheNotaFaturada, LocksByRomaneio) {
    struct Caso {
        const char* nome;
        const char* distribuir;
        int distribuidos;
        bool itens, volumes, sair;
    };
    for (const Caso& c : {Caso{"not a distribution", "", 0, false, true, true},
                          Caso{"distribution with free batches", "C", 0, true, true, true},
                          Caso{"distribution already tied", "C", 2, false, false, true}}) {
        SCOPED_TRACE(c.nome);
        DetalheFaturada t;
        t.lista->romaneio.distribuir = c.distribuir;
        t.lista->Distribuidos(c.distribuidos);
        t.Altera([&](TF_Faturamento_Nota_Saida& j) {
            EXPECT_FALSE(j.DBEdit1->Enabled());
            EXPECT_EQ(j.B_Adiciona->Enabled(), c.itens);
            EXPECT_EQ(j.b_adiciona_desconto->Enabled(), c.itens);
            EXPECT_EQ(!j.DBEdit6->ReadOnly(), c.volumes);
            EXPECT_EQ(j.B_Sair->Enabled(), c.sair);
            ui::Dispatch::CloseWindow(j);
        });
    }
}

// A product without an ICMS group for the invoice's category and client state is refused and
// the item is not written.
TEST(DetalheNotaFaturada, AnItemWithoutAnIcmsGroupIsRefused) {
    DetalheFaturada t;
    t.lista->romaneio.distribuir = "C";
    t.Altera([&](TF_Faturamento_Nota_Saida& j) {
        t.pessoa.OnModal("TF_Faturamento_Nota_Saida_Item", [&](ui::Form& f) {
            auto& item = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
            item.MainTable->FieldByName("CODIGO_PRODUTO").SetAsString("7461");
            item.MainTable->FieldByName("QUANTIDADE").SetAsFloat(1);
            t.pessoa.ExpectMessage("Grupo Icms não encontrado para o produto!");
            ui::Dispatch::Click(*item.B_Grava);
            t.pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::CloseWindow(item);
        });
        ui::Dispatch::Click(*j.B_Adiciona);
        EXPECT_EQ(j.Q_Item_Saida->RecordCount(), 2);
        t.pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::CloseWindow(j);
    });
    EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 7470").AsInteger(), 2);
}

TEST(DetalheNotaFaturada, EveryTabLaysOutWithoutFaults) {
    DetalheFaturada t;
    t.Altera([&](TF_Faturamento_Nota_Saida& j) {
        for (ui::TabSheet* aba : {j.TabSheet1, j.TabSheet2, j.TabSheet3, j.TabSheet4}) {
            j.PageControl1->SetActivePage(aba);
            ui::LayOut(j);
            const std::vector<std::string> faltas = ui::LintLayout(j);
            EXPECT_TRUE(faltas.empty()) << aba->Caption() << ::testing::PrintToString(faltas);
        }
        ui::Dispatch::CloseWindow(j);
    });
}

}  // namespace nota_faturada_detalhe_test
