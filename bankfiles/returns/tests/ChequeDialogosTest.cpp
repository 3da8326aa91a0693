// The cheque window's dialogs: cheques found and put back into the list, a payee changed, and
// the bank, agency and account picked through the lookups.
#include <gtest/gtest.h>

#include "bankfiles/returns/Impressao_Cheque_Adiciona_Tremora.h"
#include "bankfiles/returns/Impressao_Cheque_Modifica_Tremora.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "bankfiles/returns/tests/AmbienteCheque.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace {

class DialogosCheque : public AmbienteCheque {
protected:
    void SetUp() override {
        AmbienteCheque::SetUp();
        janela = AbreJanelaBrasil();
    }
    void TearDown() override {
        FechaJanela(janela);
        AmbienteCheque::TearDown();
    }
    std::string Lista() {
        std::string r;
        for (janela->Q_Work_Cheque->First(); !janela->Q_Work_Cheque->Eof(); janela->Q_Work_Cheque->Next())
            r += janela->Q_Work_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString() + " ";
        return r;
    }
    static std::string Busca(TF_Impressao_Cheque_Adiciona_Tremora& d) {
        std::string r;
        db::DataSet* b = d.DS_Busca->GetDataSet();
        for (b->First(); !b->Eof(); b->Next()) r += b->Fields(3).AsString() + " ";
        return r;
    }
    static void Escolhe(TF_Impressao_Cheque_Adiciona_Tremora& d, const char* movimento) {
        ASSERT_TRUE(d.DS_Busca->GetDataSet()->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", core::Variant(std::stod(movimento))));
        ui::Dispatch::Click(*d.B_Sair);
    }
    TF_Impressao_Cheque_Tremora* janela = nullptr;
};

TEST_F(DialogosCheque, NaoImpressoForaDaListaVoltaEDuasVezesERecusado) {
    const std::string antes = Lista();
    ASSERT_TRUE(janela->Q_Work_Cheque->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", core::Variant(3604.0)));
    pessoa.ExpectMessage("Deseja excluir o registro ?", ui::mrYes);
    ui::Dispatch::Click(*janela->b_exclui);
    EXPECT_EQ(Lista().find("3604"), std::string::npos);
    pessoa.OnModal("TF_Impressao_Cheque_Adiciona_Tremora", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Impressao_Cheque_Adiciona_Tremora&>(f);
        EXPECT_FALSE(d.AdrockDateTimeEdit1->Enabled());
        ui::Dispatch::Click(*d.b_executa);
        EXPECT_EQ(Busca(d), "3604 ");  // the others are in the list already
        Escolhe(d, "3604");
        EXPECT_EQ(Busca(d), "");
        ui::Dispatch::Click(*d.b_cancela);
    });
    ui::Dispatch::Click(*janela->b_adiciona);
    EXPECT_FALSE(pessoa.Pending());
    EXPECT_EQ(Lista(), antes);
}

TEST_F(DialogosCheque, MesmoMovimentoDuasVezesJaExiste) {
    Sql("UPDATE ORVEX_FIN.WORK_CHEQUE SET IMPRIME = 0 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3605");
    pessoa.OnModal("TF_Impressao_Cheque_Adiciona_Tremora", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Impressao_Cheque_Adiciona_Tremora&>(f);
        ui::Dispatch::Click(*d.b_executa);
        // the search still shows it when a second person added it meanwhile
        Sql("UPDATE ORVEX_FIN.WORK_CHEQUE SET IMPRIME = 1 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3605");
        Escolhe(d, "3605");
        ui::Dispatch::Click(*d.b_cancela);
    });
    pessoa.ExpectMessage("Este registro já existe !");
    ui::Dispatch::Click(*janela->b_adiciona);
    EXPECT_FALSE(pessoa.Pending());
}

TEST_F(DialogosCheque, ImpressoNoPeriodoEntraComONumeroAntigo) {
    pessoa.OnModal("TF_Impressao_Cheque_Adiciona_Tremora", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Impressao_Cheque_Adiciona_Tremora&>(f);
        d.AdrockRadioGroup1->SelectItem(1);
        EXPECT_TRUE(d.AdrockDateTimeEdit1->Enabled());
        ui::Dispatch::Focus(*d.AdrockDateTimeEdit1);
        ui::Dispatch::Type(*d.AdrockDateTimeEdit1, "01/12/2026");
        ui::Dispatch::Click(*d.b_executa);  // the end of the period is blank
        ui::Dispatch::Focus(*d.AdrockDateTimeEdit2);
        ui::Dispatch::Type(*d.AdrockDateTimeEdit2, "30/11/2026");
        ui::Dispatch::Click(*d.b_executa);  // ends before it starts
        d.AdrockDateTimeEdit2->SetText("31/12/2026");
        ui::Dispatch::Click(*d.b_executa);
        EXPECT_EQ(Busca(d), "3601 ");
        Escolhe(d, "3601");
        ui::Dispatch::Click(*d.b_cancela);
    });
    pessoa.ExpectMessage("Período inicial e/ou final não pode ficar em branco !");
    pessoa.ExpectMessage("Período inicial não pode ser maior que o final !");
    ui::Dispatch::Click(*janela->b_adiciona);
    EXPECT_FALSE(pessoa.Pending());
    ASSERT_TRUE(janela->Q_Work_Cheque->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", core::Variant(3601.0)));
    EXPECT_EQ(janela->Q_Work_Cheque->FieldByName("DOCUMENTO").AsString(), "99");
}

TEST_F(DialogosCheque, ModificaTrocaSoONominal) {
    ASSERT_TRUE(janela->Q_Work_Cheque->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", core::Variant(3602.0)));
    pessoa.OnModal("TF_Impressao_Cheque_Modifica_Tremora", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Impressao_Cheque_Modifica_Tremora&>(f);
        EXPECT_FALSE(d.DBEdit1->Enabled());
        EXPECT_FALSE(d.DBEdit3->Enabled());
        EXPECT_EQ(d.ActiveControl(), d.DBEdit2);
        ui::Dispatch::Type(*d.DBEdit2, "Pecuária Boa Vista Ltda");
        ui::Dispatch::Click(*d.B_OK);
    });
    ui::Dispatch::Click(*janela->b_modifica);
    EXPECT_FALSE(pessoa.Pending());
    EXPECT_EQ(Valor("SELECT NOMINAL FROM ORVEX_FIN.WORK_CHEQUE WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3602").AsString(),
              "Pecuária Boa Vista Ltda");
    // the movement itself gets the payee only when the cheque is printed
    EXPECT_EQ(Valor("SELECT NOMINAL FROM ORVEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3602").AsString(),
              "Pecuária Boa Vista");
}

TEST_F(DialogosCheque, ModificaCanceladoNaoGrava) {
    ASSERT_TRUE(janela->Q_Work_Cheque->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", core::Variant(3602.0)));
    pessoa.OnModal("TF_Impressao_Cheque_Modifica_Tremora", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Impressao_Cheque_Modifica_Tremora&>(f);
        ui::Dispatch::Type(*d.DBEdit2, "Outro");
        ui::Dispatch::Click(*d.B_Cancela);
    });
    ui::Dispatch::Click(*janela->b_modifica);
    EXPECT_EQ(Valor("SELECT NOMINAL FROM ORVEX_FIN.WORK_CHEQUE WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3602").AsString(),
              "Pecuária Boa Vista");
}

// Each lookup offers its rows and hands the picked code to its box, whose exit step runs; the
// account lookup offers only the session company's accounts of the agency.
TEST_F(DialogosCheque, PesquisasDeBancoAgenciaEConta) {
    std::vector<std::vector<std::string>> ofertas;
    auto escolhe = [&](ui::SpeedButton* botao, const std::string& codigo) {
        pessoa.OnModal("TF_PesquisaGlobal", [&, codigo](ui::Form& f) {
            auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
            std::vector<std::string> linhas;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) linhas.push_back(p.Query->Fields(0).AsString());
            ofertas.push_back(linhas);
            if (codigo.empty() || !p.Query->Locate(p.Query->Fields(0).FieldName(), core::Variant(codigo)))
                ui::Dispatch::Click(*p.B_Cancela);
            else
                ui::Dispatch::Click(*p.B_OK);
        });
        ui::Dispatch::Click(*botao);
    };
    escolhe(janela->b_conta, "1");
    escolhe(janela->SpeedButton3, "0776");
    escolhe(janela->SpeedButton4, "");
    // the own account's number, left in its box, is not of that agency: leaving the box says so
    pessoa.ExpectMessage("Conta Inexistente !");
    escolhe(janela->SpeedButton3, "1201");
    escolhe(janela->SpeedButton4, "045111");
    EXPECT_FALSE(pessoa.Pending());
    ASSERT_EQ(ofertas.size(), 5u);
    EXPECT_NE(std::find(ofertas[0].begin(), ofertas[0].end(), "422"), ofertas[0].end());
    EXPECT_EQ(ofertas[1], (std::vector<std::string>{"0776", "1201"}));
    EXPECT_TRUE(ofertas[2].empty());  // that agency's account is the other company's
    EXPECT_EQ(ofertas[4], (std::vector<std::string>{"045111"}));
    EXPECT_EQ(janela->Edit2->Text(), "BANCO DO BRASIL S.A.");
    EXPECT_EQ(janela->Edit3->Text(), "AGENCIA CAMPO GRANDE 1");
    EXPECT_EQ(janela->seq_conta, 101);
}

}  // namespace
