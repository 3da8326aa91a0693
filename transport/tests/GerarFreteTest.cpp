// "Gerar Frete" on romaneio 7730's billed invoices: the weights it proposes (orders' gross
// weight in automatic mode, the invoices' weight in manual mode), the payer, the sender, the
// observations, and what it sends the server.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/tests/AmbienteModulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "transport/EditorFreteCTRC.h"
#include "transport/GerarFrete.h"

namespace gerar_frete_test {

class ScriptsTransporteGerarFrete : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        janela = ui::Create<ui::Form>(&ModuleApplication());
        notas.SetDatabaseName("Data_Base");
        notas.SQL().SetText(
            "SELECT SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO FROM ORVEX_MAT.NOTA_SAIDA"
            " WHERE SEQUENCIAL_ROMANEIO = 7730 ORDER BY SEQUENCIAL_NOTA_SAIDA");
        fonte.SetDataSet(&notas);
        grade = ui::Create<ui::DBGrid>(janela);
        grade->SetDataSource(&fonte);
    }
    void TearDown() override {
        grade = nullptr;
        if (janela) janela->Free();
        ModuloCarregadoTest::TearDown();
    }
    void Marca(const std::vector<int>& selecionadas) {
        if (!notas.Active()) notas.Open();
        grade->SelectedRows().Clear();
        for (int n : selecionadas) {
            ASSERT_TRUE(notas.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(static_cast<int64_t>(n)))) << n;
            grade->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    // The window on the marked invoices, driven by acoes; true when it generated.
    bool Abre(const std::function<void(TF_GerarFrete&)>& acoes, const std::string& frete = "E") {
        pessoa.OnModal("TF_GerarFrete", [&](ui::Form& f) {
            auto& g = dynamic_cast<TF_GerarFrete&>(f);
            g.abreLista = [this] { ++listasAbertas; };
            acoes(g);
            if (g.Visible()) ui::Dispatch::CloseWindow(g);
        });
        return AbreGerarFrete(&ModuleApplication(), ContextoGeracaoFrete{&notas, grade, 7730, frete});
    }
    db::ResultSet Fretes() {
        return Sql("SELECT ID_ENTIDADE_DESTINATARIO, TIPO_PRECO, QUEMPAGA, OBSERVACAO, ID_NATUREZA_CARGA, PESO_FRETE,"
                   "       VALOR_SUBTOTAL, TRANSPORTADORA, ID_ENTIDADE_REMETENTE, ID_PRECO_FRETE"
                   "  FROM ORVEX_PEC.FRETE_CTRC WHERE SEQUENCIAL_ROMANEIO = 7730 ORDER BY ID_ENTIDADE_DESTINATARIO");
    }

    ui::Form* janela = nullptr;
    ui::DBGrid* grade = nullptr;
    db::Query notas;
    db::DataSource fonte;
    int listasAbertas = 0;
};

// Gross weight of each order: its batches' weight with the batch's tare (12 kg weighed) or the
// packaging's (0.2 x 10 + 0.5 + 0.3 = 2.8 kg), an order without batches its weight plus the
// packaging's tare per unit billed, the "CCO" quarters their weight alone.
TEST_F(ScriptsTransporteGerarFrete, PesoBrutoDosPedidosNoModoAutomatico) {
    struct Caso {
        std::vector<int> notas;
        double peso, valor, itens;
    };
    const Caso casos[] = {
        {{7730, 7731, 7732}, 814.8 + 228 + 320, 300, 54},
        {{7730}, 814.8, 150, 40},  // 400 + 12, 400 + 2.8
        {{7731}, 228, 60, 10},     // 200 + 2.8 x 10
        {{7732}, 320, 90, 4},      // CCO
    };
    for (const Caso& c : casos) {
        Marca(c.notas);
        Abre([&](TF_GerarFrete& g) {
            EXPECT_TRUE(g.automatico);
            EXPECT_TRUE(g.gbAutomatico->Visible());
            EXPECT_FALSE(g.gbManual->Visible());
            EXPECT_NEAR(g.edPesoNotas->Value(), c.peso, 1e-9) << c.notas.size();
            EXPECT_NEAR(g.edConsiderarPeso->Value(), c.peso, 1e-9);
            EXPECT_NEAR(g.edValorTonelada->Value(), c.valor, 1e-9);
            EXPECT_NEAR(g.edQtdeItens->Value(), c.itens, 1e-9);
            EXPECT_EQ(g.edTransportadora->Text(), "7730");
            EXPECT_EQ(g.lbNomeTransportadora->Caption(), "TRANSPORTES PANTANAL LTDA");
        });
        pessoa.Verify();
    }
    // a batch's null tare reads as none: the packaging's tare counts instead
    Sql("UPDATE ORVEX_PCP.LOTE_ENTRADA SET TARA_TOTAL = NULL WHERE ID_LOTE_ENTRADA = 7730");
    Marca({7730});
    Abre([](TF_GerarFrete& g) { EXPECT_NEAR(g.edPesoNotas->Value(), 805.6, 1e-9); });
}

// The payer follows the romaneio's freight, the sender the company's own entity, locked.
TEST_F(ScriptsTransporteGerarFrete, PagadorERemetentePropostos) {
    Marca({7730});
    for (const char* frete : {"E", "D", ""}) {
        Abre(
            [&](TF_GerarFrete& g) {
                EXPECT_EQ(g.rgQuemPaga->ItemIndex(), std::string(frete) == "E" ? 0 : 1) << frete;
                EXPECT_EQ(g.edRemetente->Text(), "7730");
                EXPECT_EQ(g.lbNomeRemetente->Caption(), "FRIGORIFICO SERRA DOURADA LTDA");
                EXPECT_FALSE(g.edRemetente->Enabled());
            },
            frete);
        pessoa.Verify();
    }
}

// Automatic mode sends the automatic group's nature and freight type; the list opens and the
// window closes.
TEST_F(ScriptsTransporteGerarFrete, GeraPeloModoAutomatico) {
    Marca({7730, 7731, 7732});
    EXPECT_TRUE(Abre([](TF_GerarFrete& g) {
        g.rgTipoFrete->SetItemIndex(2);
        g.edNaturezaCargaAuto->SetText("7730");
        g.Memo1->SetText("CARGA RESFRIADA");
        EXPECT_TRUE(ui::Dispatch::Click(*g.SpeedButton1));
    }));
    EXPECT_EQ(listasAbertas, 1);
    auto rs = Fretes();
    ASSERT_EQ(rs.rows.size(), 2u);
    for (const auto& r : rs.rows) {
        EXPECT_EQ(r[1].AsFloat(), 3);
        EXPECT_EQ(r[2].AsFloat(), 0);
        EXPECT_EQ(r[3].AsString(), "CARGA RESFRIADA");
        EXPECT_EQ(r[4].AsFloat(), 7730);
        EXPECT_EQ(r[7].AsFloat(), 7730);
        EXPECT_EQ(r[8].AsFloat(), 7730);
    }
    // 1362.8 kg to charge over the invoices' 1000 and 320 kg; the orders' 300 of freight
    EXPECT_NEAR(rs.rows[0][5].AsFloat() + rs.rows[1][5].AsFloat(), 1362.8, 1e-6);
    EXPECT_NEAR(rs.rows[0][6].AsFloat() + rs.rows[1][6].AsFloat(), 300, 1e-6);
    // IN-list key 1 holds the marked invoices
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1").AsFloat(), 3);
}

// Manual mode: the invoices' weight, the price row's type (meal, 2) sent instead of always
// meat; an empty carrier is asked for before anything is sent.
TEST_F(ScriptsTransporteGerarFrete, ManualMandaOTipoDoPrecoEPedeATransportadora) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0 WHERE CODIGO_EMPRESA = 1");
    Marca({7730, 7732});
    EXPECT_TRUE(Abre([this](TF_GerarFrete& g) {
        EXPECT_FALSE(g.automatico);
        EXPECT_TRUE(g.gbManual->Visible());
        EXPECT_NEAR(g.edPesoNotas->Value(), 1120, 1e-9);
        EXPECT_NEAR(g.edQtdeItens->Value(), 44, 1e-9);
        ASSERT_TRUE(ui::Dispatch::Focus(*g.edPrecoFrete));
        g.edPrecoFrete->SetText("7731");
        ui::Dispatch::Focus(*g.edNaturezaCarga);
        EXPECT_EQ(g.lbTipoFrete->Caption(), "FARINHA");
        EXPECT_NEAR(g.edValorTonelada->Value(), 95, 1e-9);
        g.edNaturezaCarga->SetText("7731");
        pessoa.ExpectMessage("Informe a Transportadora!");
        ui::Dispatch::Click(*g.SpeedButton1);
        EXPECT_EQ(g.ActiveControl(), g.edTransportadora);
        EXPECT_EQ(Fretes().rows.size(), 0u);
        g.edTransportadora->SetText("7730");
        EXPECT_TRUE(ui::Dispatch::Click(*g.SpeedButton1));
    }));
    auto rs = Fretes();
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 2);
    EXPECT_EQ(rs.rows[0][4].AsFloat(), 7731);
    EXPECT_EQ(rs.rows[0][9].AsFloat(), 7731);
    // 800 kg and 320 kg at 95 a ton
    EXPECT_DOUBLE_EQ(rs.rows[0][6].AsFloat(), 76.00);
    EXPECT_DOUBLE_EQ(rs.rows[1][6].AsFloat(), 30.40);
}

TEST_F(ScriptsTransporteGerarFrete, ObservacoesPadraoEDeTransporte) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0 WHERE CODIGO_EMPRESA = 1");
    Marca({7730});
    Abre([this](TF_GerarFrete& g) {
        ASSERT_TRUE(ui::Dispatch::Focus(*g.edTransportadora));
        g.edTransportadora->SetText("7730");
        ui::Dispatch::Focus(*g.Memo1);
        g.Memo1->SetText("JA DIGITADA");
        ui::Dispatch::Click(*g.B_InsereObservacao);
        EXPECT_EQ(g.Memo1->Text(), "TRANSPORTE DE CARNE BOVINA RESFRIADA");
        ui::Dispatch::Click(*g.SpeedButton2);
        EXPECT_EQ(g.Memo1->Text(),
                  "TRANSPORTE DE CARNE BOVINA RESFRIADATRANSPORTE SUBCONTRATADO COM TRANSPORTES PANTANAL LTDA,"
                  " PROPRIETARIA DO VEICULO MARCA SCANIA, PLACA QRT7730, UF MS");
        // a carrier that does not take it, and none at all
        ASSERT_TRUE(ui::Dispatch::Focus(*g.edTransportadora));
        g.edTransportadora->SetText("7731");
        ui::Dispatch::Focus(*g.Memo1);
        pessoa.ExpectMessage("Observação não permitida para esta Transportadora! ");
        ui::Dispatch::Click(*g.SpeedButton2);
        g.edTransportadora->SetText("");
        pessoa.ExpectMessage("Informe a Transportadora!");
        ui::Dispatch::Click(*g.SpeedButton2);
    });
    pessoa.Verify();
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET OBSERVACAO_CTRC = NULL WHERE CODIGO_EMPRESA = 1");
    Abre([this](TF_GerarFrete& g) {
        pessoa.ExpectMessage("Observação não cadastrada");
        ui::Dispatch::Click(*g.B_InsereObservacao);
    });
    pessoa.Verify();
}

}  // namespace gerar_frete_test
