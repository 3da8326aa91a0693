// The order detail's lot tab reaching the slaughter: the weighing generator on the focused
// lot and the romaneio of that lot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    static std::vector<std::vector<std::string>> Paginas(const print::TextPrinter& p) {
        std::vector<std::vector<std::string>> paginas;
        for (int i = 0; i < p.PageCount(); ++i) paginas.push_back(p.PageText(i));
        return paginas;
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
        EXPECT_FALSE(d.Q_LoteAbate->FieldByName("DATA_INICIO").IsNull())
            << "the start the weighing window stored is read back in the lot list";
        const auto antes = Paginas(abate::ImpressoraRomaneio());
        pessoa.ExpectPrintDialog(true);
        ui::Dispatch::Click(*d.SpeedButton3);
        // the layout read the window's own romaneio queries, range and print component
        ASSERT_TRUE(d.Q_Principal->Active());
        EXPECT_EQ(d.Q_Principal->RecordCount(), 10);
        EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Lote").AsInteger(), 3701);
        EXPECT_TRUE(d.Q_Totalizacao->Active());
        EXPECT_DOUBLE_EQ(d.primeira_cabeca,
                         Valor("SELECT MIN(ID_CARCACA_PESAGEM) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701")
                             .AsFloat());
        EXPECT_DOUBLE_EQ(d.ultima_cabeca,
                         Valor("SELECT MAX(ID_CARCACA_PESAGEM) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701")
                             .AsFloat());
        EXPECT_EQ(d.data_abate, Valor("SELECT DATA_ABATE FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1002")
                                    .AsDateTime());
        EXPECT_EQ(Paginas(abate::ImpressoraRomaneio()), antes) << "the module's printer is not the window's";
        ASSERT_GE(d.RDprint1.PageCount(), 1);
        const auto linhas = d.RDprint1.PageText(0);
        EXPECT_EQ(linhas[9].substr(0, 4), "0001");
        EXPECT_EQ(linhas[18].substr(0, 4), "0019") << "the tenth head of the lot";
    });
    ASSERT_EQ(porta.jobs.size(), 1u);
}

TEST_F(BotoesLoteAbate, TheRomaneioHeaderAndWeighingsFollowTheFocusedLot) {
    NoLote(3702, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.Q_PesagemCarcaca->Active());
        EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Lote").AsInteger(), 3702);
        ASSERT_TRUE(d.Q_Principal->Active());
        EXPECT_EQ(d.Q_Principal->RecordCount(), Pesagens(3702));
        ASSERT_TRUE(d.Q_LoteAbate->Locate("ID_LOTE_ABATE", core::Variant(3701.0)));
        EXPECT_EQ(d.Q_PesagemCarcaca->FieldByName("Lote").AsInteger(), 3701);
        EXPECT_TRUE(d.Q_Principal->Active());
        EXPECT_TRUE(d.Q_Principal->IsEmpty()) << "the empty lot's weighings, not the last lot's";
    });
}

}  // namespace
