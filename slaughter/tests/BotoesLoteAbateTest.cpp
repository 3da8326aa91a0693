// The order detail's lot tab reaching the slaughter: the weighing generator on the focused
// lot and the romaneio of that lot.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Random.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "slaughter/GeraPesagemCarcaca.h"
#include "slaughter/Romaneio.h"
#include "slaughter/ServicosAbate.h"

namespace {

class BotoesLoteAbate : public AmbienteOrdens {
protected:
    void SetUp() override {
        AmbienteOrdens::SetUp();
        abate::RegistraServicosAbate();
        // the demo order of the weighing lots, as billing finds it once received
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'RE' WHERE ID_ORDEM_COMPRA_GADO = 1002");
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = NULL, LAYOUT_PESAGEM_CARCACA = 'LAYOUT_C'");
        Sql("COMMIT");
    }
    void TearDown() override {
        TF_OrdemCompraDetalhe::abate = {};
        AmbienteOrdens::TearDown();
    }
    // The lot tab of order 1002 on lot; acoes run there.
    void NoLote(double lote, std::function<void(TF_OrdemCompraDetalhe&)> acoes) {
        pessoa.OnModal("F_OrdemCompraDetalhe", [lote, acoes](ui::Form& f) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(f);
            EXPECT_TRUE(d.Q_LoteAbate->Locate("ID_LOTE_ABATE", core::Variant(lote)));
            acoes(d);
            ui::Dispatch::Click(*d.B_Sair);
        });
        AbreOrdemFaturamento(1002, true);
        pessoa.Verify();
    }
    int64_t Pesagens(int lote) {
        return Valor("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = " + std::to_string(lote))
            .AsInteger();
    }

    core::ScriptedRandom fonte{{155, 37, 30, 2, 300, 9}};
    core::ScopedRandom escopoSorteio{fonte};
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta{porta};
};

TEST_F(BotoesLoteAbate, TheWeighingButtonGeneratesTheFocusedLotThenTheRomaneioPrintsIt) {
    NoLote(3701, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(d.SpeedButton2->Hint(), "Gera Pesagem das Carcaças");
        EXPECT_EQ(d.SpeedButton3->Hint(), "Imprime Romaneio de Abate");
        pessoa.ExpectMessage("Não há dados para impressão do relatório!");
        ui::Dispatch::Click(*d.SpeedButton3);
        pessoa.OnModal("F_GeraPesagemCarcaca", [this](ui::Form& f) {
            auto& j = dynamic_cast<TF_GeraPesagemCarcaca&>(f);
            EXPECT_EQ(j.edtLote->Text(), "3701");
            EXPECT_TRUE(j.edtLote->ReadOnly());
            EXPECT_EQ(j.edtOrdem->Text(), "1002");
            EXPECT_DOUBLE_EQ(j.NumEdit1->Value(), 12);
            j.NumEdit1->SetValue(10);
            j.NumEdit3->SetValue(1);
            j.NumEdit2->SetValue(120);
            pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrYes);
            pessoa.ExpectMessage("Processamento Concluído com Sucesso! ");
            ui::Dispatch::Click(*j.B_Sair);
            ui::Dispatch::Click(*j.SpeedButton1);
        });
        ui::Dispatch::Click(*d.SpeedButton2);
        EXPECT_EQ(Pesagens(3701), 10);
        EXPECT_EQ(F_GeraPesagemCarcaca, nullptr) << "the window is released on return";
        pessoa.ExpectPrintDialog(true);
        ui::Dispatch::Click(*d.SpeedButton3);
        // the layout read the window's own romaneio queries
        ASSERT_TRUE(d.Q_Principal->Active());
        EXPECT_EQ(d.Q_Principal->RecordCount(), 10);
        EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Lote").AsInteger(), 3701);
        EXPECT_TRUE(d.Q_Totalizacao->Active());
    });
    ASSERT_EQ(porta.jobs.size(), 1u);
    const print::TextPrinter& p = abate::ImpressoraRomaneio();
    const auto linhas = p.PageText(0);
    EXPECT_EQ(linhas[9].substr(0, 4), "0001");
    EXPECT_EQ(linhas[18].substr(0, 4), "0019") << "the tenth head of the lot";
}

}  // namespace
