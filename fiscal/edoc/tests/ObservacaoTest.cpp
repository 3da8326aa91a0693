// The observations dialog of the manager's selection: the question for several notes, what is
// written, and the read-only memo of a cancelled note.
#include <gtest/gtest.h>

#include "fiscal/edoc/eDocObservacao.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace edoc_observacao_test {

class Observacao : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        for (int nf : {9201, 9202, 9203}) {
            const std::string id = std::to_string(nf);
            Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA) VALUES (" + id + ", 'D', 1)");
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, OBSERVACOES_CORPO)"
                " VALUES (" + id + ", 1, " + id + ", 'antes " + id + "')");
        }
    }
    // Opens the dialog on the selection, runs the actions on it and gives back whether the memo was read-only.
    bool Abre(const std::string& ids, std::function<void(TF_eDocObservacao&)> acoes) {
        db::Query obs, notas;
        obs.SetDatabaseName("Data_Base");
        obs.SQL().SetText("SELECT 'ns' TIPO, OBSERVACOES_CORPO OBSERVACOES FROM ORVEX_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = " +
                          ids.substr(0, 4));
        obs.Open();
        notas.SetDatabaseName("Data_Base");
        notas.SQL().SetText("SELECT ID_NOTA_FISCAL, SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (" + ids +
                            ") ORDER BY ID_NOTA_FISCAL");
        notas.Open();
        TF_eDocObservacao d(nullptr);
        d.Observacoes = &obs;
        d.Notas = &notas;
        bool somenteLeitura = false;
        pessoa.OnModal("TF_eDocObservacao", [&](ui::Form&) {
            somenteLeitura = d.DBMemo1->ReadOnly();
            ui::LayOut(d);
            faltasLayout = ui::LintLayout(d);
            acoes(d);
        });
        d.ShowModal();
        return somenteLeitura;
    }
    static void Grava(TF_eDocObservacao& d, const std::string& texto) {
        d.DBMemo1->SetText(texto);
        ui::Dispatch::Click(*d.B_Grava);
    }
    std::vector<std::string> faltasLayout;
    std::string Obs(int nf) {
        return Valor("SELECT OBSERVACOES_CORPO FROM ORVEX_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = " + std::to_string(nf)).AsString();
    }
};

TEST_F(Observacao, UmaNotaSemPergunta) {
    EXPECT_FALSE(Abre("9201", [](TF_eDocObservacao& d) { Grava(d, "Entregar na doca 3\r\nManter refrigerado"); }));
    EXPECT_EQ(Obs(9201), "Entregar na doca 3\r\nManter refrigerado");
    EXPECT_EQ(Obs(9202), "antes 9202");
    EXPECT_TRUE(pessoa.Messages().empty());
    EXPECT_EQ(faltasLayout, std::vector<std::string>{});
}

TEST_F(Observacao, TresNotasPerguntaENaoNadaGrava) {
    const std::string pergunta =
        "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\r"
        "Cofirma a operação?";
    for (ui::ModalResult resposta : {ui::mrNo, ui::mrYes}) {
        Abre("9201, 9202, 9203", [&](TF_eDocObservacao& d) {
            pessoa.ExpectMessage(pergunta, resposta);
            Grava(d, "nova");
        });
        for (int nf : {9201, 9202, 9203}) EXPECT_EQ(Obs(nf), resposta == ui::mrNo ? "antes " + std::to_string(nf) : "nova");
    }
    const ui::testing::Prompt& caixa = pessoa.Prompts()[1];
    EXPECT_EQ(caixa.caption, "Atenção");
    EXPECT_EQ(caixa.defaultButton, ui::mrNo);
}

TEST_F(Observacao, MemoVazioGravaObservacaoVazia) {
    Abre("9202", [](TF_eDocObservacao& d) { Grava(d, ""); });
    EXPECT_TRUE(Valor("SELECT OBSERVACOES_CORPO FROM ORVEX_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 9202").IsNull());
}

TEST_F(Observacao, NotaCanceladaSomenteLeitura) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 9203");
    EXPECT_TRUE(Abre("9203", [](TF_eDocObservacao& d) { d.Close(); }));
    EXPECT_FALSE(Abre("9202", [](TF_eDocObservacao& d) { d.Close(); }));
}

}  // namespace edoc_observacao_test
