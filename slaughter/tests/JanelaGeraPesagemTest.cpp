// The weighing window on the demo lots: its questions and refusals, Esc, undo and the
// acceptance script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/PesquisaGlobal.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/core/Random.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"
#include "slaughter/GeraPesagemCarcaca.h"

namespace {

class JanelaGeraPesagem : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_GeraPesagemCarcaca) F_GeraPesagemCarcaca->Free();
        F_GeraPesagemCarcaca = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    TF_GeraPesagemCarcaca& Janela(double lote) {
        F_GeraPesagemCarcaca = ui::Create<TF_GeraPesagemCarcaca>(&ModuleApplication());
        F_GeraPesagemCarcaca->MostraLote(lote);
        F_GeraPesagemCarcaca->Show();
        return *F_GeraPesagemCarcaca;
    }
    void Digita(TF_GeraPesagemCarcaca& j, double cabecas, double especie, double media) {
        j.NumEdit1->SetValue(cabecas);
        j.NumEdit3->SetValue(especie);
        j.NumEdit2->SetValue(media);
    }
    int64_t Conta(const std::string& onde) {
        return Valor("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE " + onde).AsInteger();
    }

    core::ScriptedRandom fonte{{155, 37, 30, 2, 300, 9}};
    core::ScopedRandom escopoSorteio{fonte};
};

TEST_F(JanelaGeraPesagem, ShowsTheLotAndPresetsItsExpectedHeads) {
    auto& j = Janela(3701);
    EXPECT_EQ(j.edtOrdem->Text(), "1002");
    EXPECT_EQ(j.edtLote->Text(), "3701");
    EXPECT_TRUE(j.edtLote->ReadOnly()) << "the lot handed over is not typed";
    EXPECT_DOUBLE_EQ(j.NumEdit1->Value(), 12);
    EXPECT_EQ(j.B_Sair->Caption(), "&Executa");
}

TEST_F(JanelaGeraPesagem, NamesTheCompanyOfTheLotsOrder) {
    auto& j = Janela(3701);
    EXPECT_EQ(j.edtEmpresa->Text(), "Frigorífico Serra Dourada Ltda");
    j.MostraLote(3704);
    EXPECT_EQ(j.edtEmpresa->Text(), "Frigorífico Serra Dourada Ltda - Filial Araguaína");
}

// F3 in the species field and the button beside it open the species lookup; the pick fills
// the field and shows its description, a cancel leaves both alone.
struct CasoEspecie {
    const char* nome;
    bool porTecla;
    bool escolhe;
    double esperado;
    const char* descricao;
};

class PesquisaEspecie : public JanelaGeraPesagem, public ::testing::WithParamInterface<CasoEspecie> {};

TEST_P(PesquisaEspecie, FillsTheSpeciesAndItsDescription) {
    const CasoEspecie& c = GetParam();
    auto& j = Janela(3701);
    std::vector<std::string> colunas;
    pessoa.OnModal("F_PesquisaGlobal5", [&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        db::Query& q = *d.Query;
        for (const db::Field* campo : q.FieldList()) colunas.push_back(campo->FieldName());
        if (!c.escolhe || !q.Locate(q.Fields(0).FieldName(), core::Variant(2))) {
            ui::Dispatch::Click(*d.B_Cancela);
            return;
        }
        ui::Dispatch::Click(*d.B_OK);
    });
    if (c.porTecla) {
        ui::Dispatch::Focus(*j.NumEdit3);
        ui::Dispatch::Key(j, ui::VK_F3);
    } else
        ui::Dispatch::Click(*j.SpeedButton12);
    pessoa.Verify();
    EXPECT_EQ(colunas, (std::vector<std::string>{"Código", "Descrição", "Sexo"}));
    EXPECT_DOUBLE_EQ(j.NumEdit3->Value(), c.esperado);
    EXPECT_EQ(j.lblEspecie->Caption(), c.descricao);
}

INSTANTIATE_TEST_SUITE_P(Especie, PesquisaEspecie,
                         ::testing::Values(CasoEspecie{"F3Picks", true, true, 2, "Vaca"},
                                           CasoEspecie{"ButtonPicks", false, true, 2, "Vaca"},
                                           CasoEspecie{"CancelLeavesTheField", false, false, 0, ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaGeraPesagem, F3IsIdleWhileTheLookupButtonIsDisabled) {
    auto& j = Janela(3701);
    j.SpeedButton12->SetEnabled(false);
    ui::Dispatch::Focus(*j.NumEdit3);
    ui::Dispatch::Key(j, ui::VK_F3);
    pessoa.Verify();
    EXPECT_DOUBLE_EQ(j.NumEdit3->Value(), 0);
}

TEST_F(JanelaGeraPesagem, GeneratesTheEmptyLotAfterTheQuestionAndStoresItsStart) {
    auto& j = Janela(3701);
    Digita(j, 10, 1, 120);
    j.AdrockDateTimeEdit1->SetText("14/12/2026 06:30");
    pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrYes);
    pessoa.ExpectMessage("Processamento Concluído com Sucesso! ", ui::mrOk);
    ui::Dispatch::Click(*j.B_Sair);
    pessoa.Verify();
    EXPECT_EQ(Conta("ID_LOTE_ABATE = 3701"), 10);
    EXPECT_EQ(Conta("ID_LOTE_ABATE = 3701 AND ID_QUALIDADE_CARCACA <> 24"), 3);
    EXPECT_EQ(Valor("SELECT MAX(CARCACA2) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701").AsInteger(), 20);
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_INICIO, 'DD/MM/YYYY HH24:MI') FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 3701")
                  .AsString(),
              "14/12/2026 06:30");
}

TEST_F(JanelaGeraPesagem, NoToTheQuestionWritesNoWeighingButKeepsTheStart) {
    auto& j = Janela(3701);
    Digita(j, 10, 1, 120);
    j.AdrockDateTimeEdit1->SetText("14/12/2026 06:30");
    pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrNo);
    ui::Dispatch::Click(*j.B_Sair);
    pessoa.Verify();
    EXPECT_EQ(Conta("ID_LOTE_ABATE = 3701"), 0);
    EXPECT_FALSE(Valor("SELECT DATA_INICIO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 3701").IsNull());
    EXPECT_TRUE(j.SpeedButton2->Enabled());
}

TEST_F(JanelaGeraPesagem, MissingParametersAreRefused) {
    auto& j = Janela(3701);
    Digita(j, 10, 1, 0);
    pessoa.ExpectMessage("É necessário informar os parâmetros!");
    ui::Dispatch::Click(*j.B_Sair);
    pessoa.Verify();
    EXPECT_TRUE(Valor("SELECT DATA_INICIO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 3701").IsNull());
}

// An overwrite counts each head beyond the rows it rewrites twice: 17 heads over 4 rows make
// 30 of the 20 expected, 12 heads make 20.
TEST_F(JanelaGeraPesagem, AppendAndOverwriteBeyondTheLotAreRefusedUntilTheHeadsFit) {
    auto& j = Janela(3702);  // 20 heads expected, 4 weighed
    Digita(j, 17, 1, 100);
    for (const ui::ModalResult substitui : {ui::mrNo, ui::mrYes}) {
        pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrYes);
        pessoa.ExpectMessage("Já existem Pesagens para o Lote selecionado, deseja substituí-las?", substitui);
        pessoa.ExpectMessage("Valor ultrapassa a Quantidade de Cabeças existente no Lote!");
        ui::Dispatch::Click(*j.B_Sair);
        pessoa.Verify();
        EXPECT_EQ(Conta("ID_LOTE_ABATE = 3702"), 4);
    }
    Digita(j, 12, 1, 100);
    pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrYes);
    pessoa.ExpectMessage("Já existem Pesagens para o Lote selecionado, deseja substituí-las?", ui::mrYes);
    pessoa.ExpectMessage("Processamento Concluído com Sucesso! ");
    ui::Dispatch::Click(*j.B_Sair);
    pessoa.Verify();
    EXPECT_EQ(Conta("ID_LOTE_ABATE = 3702"), 12);
    EXPECT_EQ(Conta("ID_LOTE_ABATE = 3702 AND ORIGEM = 'B'"), 4) << "the scale rows were rewritten in place";
}

TEST_F(JanelaGeraPesagem, EscClosesWithoutRunning) {
    auto& j = Janela(3701);
    Digita(j, 10, 1, 120);
    ui::Dispatch::Key(j, ui::VK_ESCAPE);
    pessoa.Verify();
    EXPECT_FALSE(j.Visible());
    EXPECT_TRUE(Valor("SELECT DATA_INICIO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 3701").IsNull());
}

TEST_F(JanelaGeraPesagem, UndoTakesTheGeneratedRowsBackAndIsThenDisabled) {
    auto& j = Janela(3701);
    Digita(j, 4, 1, 100);
    pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrYes);
    pessoa.ExpectMessage("Processamento Concluído com Sucesso! ");
    ui::Dispatch::Click(*j.B_Sair);
    j.NumEdit1->SetValue(3);
    pessoa.ExpectMessage("Deseja Desfazer o Processo? ", ui::mrYes);
    pessoa.ExpectMessage("Processamento Concluído com Sucesso! ");
    ui::Dispatch::Click(*j.SpeedButton2);
    pessoa.Verify();
    EXPECT_EQ(Conta("ID_LOTE_ABATE = 3701"), 1);
    EXPECT_EQ(Valor("SELECT CARCACA2 FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701").AsInteger(), 2)
        << "the oldest stays";
    EXPECT_FALSE(j.SpeedButton2->Enabled());
}

TEST_F(JanelaGeraPesagem, AcceptanceScriptGeneratesTheEmptyDemoLot) {
    TF_GeraPesagemCarcaca* janela = nullptr;
    const std::string saida =
        ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "GeraPesagemLote3701.script", [&](ui::ScriptInteraction& s) {
            F_GeraPesagemCarcaca = janela = ui::Create<TF_GeraPesagemCarcaca>(&ModuleApplication());
            janela->MostraLote(0, false);
            janela->Show();
            s.Shown(*janela);
        });
    EXPECT_EQ(saida.find("orvex-host"), std::string::npos) << saida;
    EXPECT_EQ(Conta("ID_LOTE_ABATE = 3701"), 10);
    EXPECT_EQ(Valor("SELECT MAX(CARCACA2) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701").AsInteger(), 20);
}

}  // namespace
