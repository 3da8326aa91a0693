// The CT-e and trip tabs: the lists the caller's keys give, which rows come ticked, the ticks
// that become the selection and the buttons that follow the selected kind, and the observations
// of a CT-e in typing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/ui/GridView.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "transport/CTeEnvio.h"
#include "transport/CTeRomaneio.h"
#include "transport/TransporteEDoc.h"
#include "transport/eDocCTeAbas.h"

namespace abas_cte_test {

class AbasCTe : public ServidorEDocDemo {
protected:
    // the module registers the transport half; this program links it alone
    void SetUp() override {
        ServidorEDocDemo::SetUp();
        edoc::RegistraTransporte(&transporte::TransporteEDocDoModulo());
    }
    void TearDown() override {
        delete janela;
        edoc::RegistraTransporte(nullptr);
        ServidorEDocDemo::TearDown();
    }
    // The trip tab on trip 7800 (or the CT-e tab on 7801 to 7803), the actions run while it shows.
    void Abre(const std::function<void(TF_eDoc&, TF_eDocCTeAbas&)>& acoes, bool viagem = true) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE IN (14, 15)");
        if (viagem) Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 7800)");
        else
            for (int id : {7801, 7802, 7803})
                Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (15, " + std::to_string(id) + ")");
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            auto& j = dynamic_cast<TF_eDoc&>(f);
            acoes(j, transporte::AbasCTe(j));
            ui::Dispatch::CloseWindow(f);
        });
        if (viagem) transporte::gerenciarViagem(*janela);
        else transporte::gerenciarCTe(*janela);
        pessoa.Verify();
    }
    // The tick of the list row (1 on) set as the clerk clicks it.
    static void Marca(TF_eDocCTeAbas& a, int linha, int valor) {
        ASSERT_TRUE(a.cxGridDBTViagem->EditValue(linha, *a.cxGridDBTViagemSel, core::Variant(static_cast<long long>(valor))));
    }
    std::string Selecionados() {
        return Valor("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1")
            .AsString();
    }

    TF_eDoc* janela = nullptr;
};

TEST_F(AbasCTe, TheTripsClosedCTeComeTickedAndTheTicksMakeTheSelection) {
    Abre([&](TF_eDoc& j, TF_eDocCTeAbas& a) {
        ASSERT_EQ(a.Q_Viagem->RecordCount(), 2);
        EXPECT_EQ(a.Q_Viagem->FieldByName("SEL").AsInteger(), 1);
        Marca(a, 1, 0);
        EXPECT_EQ(Selecionados(), "7802");
        EXPECT_TRUE(j.btnEnvia->Enabled());
        Marca(a, 2, 0);
        EXPECT_EQ(Selecionados(), "");
        EXPECT_FALSE(j.btnEnvia->Enabled()) << "no tick: the buttons off";
    });
}

TEST_F(AbasCTe, APaperCTLeavesOnlyThePrintButtons) {
    Sql("UPDATE ORVEX_FIS.CTE SET ESPECIE = 'CT' WHERE ID_CTE = 7802");
    Abre([&](TF_eDoc& j, TF_eDocCTeAbas& a) {
        Marca(a, 2, 1);
        EXPECT_TRUE(j.btnImprime->Enabled());
        EXPECT_TRUE(j.btnPreview->Enabled());
        EXPECT_FALSE(j.btnEnvia->Enabled());
        EXPECT_FALSE(j.btnCancela->Enabled());
    });
}

TEST_F(AbasCTe, TheCTeTabListsAnAuthorisedCTeUnticked) {
    Abre(
        [&](TF_eDoc&, TF_eDocCTeAbas& a) {
            ASSERT_EQ(a.Q_Cte->RecordCount(), 3);
            ASSERT_TRUE(a.Q_Cte->Locate("ID_CTE", core::Variant(7803.0)));
            EXPECT_EQ(a.Q_Cte->FieldByName("SEL").AsInteger(), 0);
            EXPECT_EQ(a.Q_Cte->FieldByName("DESCRICAO_SITUACAO").AsString(), "Autorizada");
        },
        false);
}

TEST_F(AbasCTe, ObservationsOfACTeInProcessingAreRefused) {
    Sql("UPDATE ORVEX_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 7802");
    Abre([&](TF_eDoc&, TF_eDocCTeAbas& a) {
        Marca(a, 1, 1);
        pessoa.ExpectMessage("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
        ui::Dispatch::Click(*a.btnObservacoesViagem);
    });
}

TEST_F(AbasCTe, UndoingTheBillingOfTheTickedCTeReopensThemForTyping) {
    Abre([&](TF_eDoc&, TF_eDocCTeAbas& a) {
        Marca(a, 1, 0);
        pessoa.ExpectMessage("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", ui::mrYes);
        pessoa.ExpectMessage("Processamento Concluído!");
        ui::Dispatch::Click(*a.btnDesfazerFaturamentoCTe);
        EXPECT_EQ(a.Q_Viagem->RecordCount(), 1) << "the reopened CT-e leaves the list of closed ones";
    });
    EXPECT_EQ(Valor("SELECT FECHADO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7802").AsInteger(), 0);
    EXPECT_EQ(Valor("SELECT FECHADO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7801").AsInteger(), 1);
}

TEST_F(AbasCTe, UndoingTheBillingOfAnAuthorisedCTeIsRefused) {
    Sql("UPDATE ORVEX_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 7801");
    Abre([&](TF_eDoc&, TF_eDocCTeAbas& a) {
        Marca(a, 1, 1);
        pessoa.ExpectMessage("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!");
        ui::Dispatch::Click(*a.btnDesfazerFaturamentoCTe);
    });
    EXPECT_EQ(Valor("SELECT FECHADO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7801").AsInteger(), 1);
}

// Loading list 7360 left on the carrier's trip 7800: its romaneio tab brings the trip's CT-e.
class RomaneioCTe : public AbasCTe {
protected:
    void AbreRomaneio(const std::function<void(TF_eDoc&, TF_eDocCTeAbas&)>& acoes) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 14");
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 7360)");
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            auto& j = dynamic_cast<TF_eDoc&>(f);
            acoes(j, transporte::AbasCTe(j));
            ui::Dispatch::CloseWindow(f);
        });
        janela->gerenciarRomaneio();
        pessoa.Verify();
    }
};

TEST_F(RomaneioCTe, TheRomaneiosTripShowsItsCTeAndStaysTheSendCheck) {
    AbreRomaneio([&](TF_eDoc& j, TF_eDocCTeAbas& a) {
        EXPECT_TRUE(j.TabSheetViagem->TabVisible());
        EXPECT_EQ(j.v_id_viagem_romaneio, 7800);
        EXPECT_EQ(j.v_sequencial_romaneio_viagem, 7360);
        ASSERT_EQ(a.Q_Viagem->RecordCount(), 2);
        EXPECT_TRUE(transporte::cte_romaneio::romaneioFaturadoComCTe(j));
    });
}

TEST_F(RomaneioCTe, ARomaneioWithoutATripShowsNoTripTab) {
    Sql("UPDATE ORVEX_FIS.CTE_VIAGEM_PEDIDO SET SEQUENCIAL_PEDIDO = NULL");
    AbreRomaneio([&](TF_eDoc& j, TF_eDocCTeAbas&) {
        EXPECT_FALSE(j.TabSheetViagem->TabVisible());
        EXPECT_FALSE(transporte::cte_romaneio::romaneioFaturadoComCTe(j));
    });
}

TEST_F(RomaneioCTe, CTeWhoseInvoicesAreNotAuthorisedAreNotSentAndEachIsNamed) {
    // one invoice of each trip order still in typing: both CT-e are named, not only the first
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL IN (7361, 7362)");
    AbreRomaneio([&](TF_eDoc& j, TF_eDocCTeAbas&) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1");
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) SELECT 1, ID_CTE FROM ORVEX_FIS.CTE WHERE ID_CTE IN (7801, 7802)");
        db::Query& selecao = *transporte::TransporteEDocDoModulo().SelecionarCTe(j);
        pessoa.ExpectMessage("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r"
                             "CTe 21 - NFe 7361\rCTe 22 - NFe 7362");
        EXPECT_FALSE(transporte::cte_envio::verificaSelecaoCTe(j, selecao, "E"));
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (7361, 7362)");
        EXPECT_TRUE(transporte::cte_envio::verificaSelecaoCTe(j, selecao, "E"));
    });
}

TEST_F(RomaneioCTe, UndoingTheBillingOfTheRomaneiosCTeReopensIt) {
    AbreRomaneio([&](TF_eDoc&, TF_eDocCTeAbas& a) {
        a.desfaturarCTe(7800, 7802);
    });
    EXPECT_EQ(Valor("SELECT FECHADO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7802").AsInteger(), 0);
}

TEST(TextoViagemRomaneio, TheTripKeyGivesWayToTheRomaneiosOrders) {
    const std::string texto = transporte::cte_romaneio::textoViagemRomaneio(
        "SELECT C.ID_CTE FROM ORVEX_FIS.CTE C WHERE NVL(C.FECHADO, 0) = 1"
        "   AND C.ID_CTE_VIAGEM IN (SELECT I.NUMERO FROM ORVEX.CLAUSULA_IN I WHERE I.CHAVE = 14) ORDER BY 1");
    EXPECT_EQ(texto.find("CHAVE = 14"), std::string::npos);
    EXPECT_NE(texto.find("S.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"), std::string::npos);
    EXPECT_NE(texto.find(") ORDER BY 1"), std::string::npos);
    EXPECT_THROW(transporte::cte_romaneio::textoViagemRomaneio("SELECT 1 FROM DUAL"), std::exception);
}

}  // namespace abas_cte_test
