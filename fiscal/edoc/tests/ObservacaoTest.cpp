// The observations dialog of the manager's selection: the question for several notes, what is
// written, and the read-only memo of a cancelled note.
#include <gtest/gtest.h>

#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocObservacao.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace edoc_observacao_test {

class Observacao : public ModuloCarregadoTest {
protected:
    // The manager's observation row: cached and never posted, so the memo can edit it.
    void ComoOGerenciador(db::Query& obs) {
        obs.SetDatabaseName("Data_Base");
        obs.SetCachedUpdates(true);
        obs.SetUpdateObject(&semEscrita);
    }
    db::UpdateSql semEscrita;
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
        ComoOGerenciador(obs);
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
    // Types over the memo's text, as the clerk would, and saves.
    static void Grava(TF_eDocObservacao& d, const std::string& texto) {
        ui::DBMemo& memo = *d.DBMemo1;
        ui::Dispatch::Focus(memo);
        memo.SetSelStart(0);
        memo.SetSelLength(static_cast<int>(memo.Text().size()));
        if (texto.empty()) ui::Dispatch::Press(d, '\b');
        else ui::Dispatch::Type(memo, texto);
        ui::Dispatch::Click(*d.B_Grava);
    }
    std::vector<std::string> faltasLayout;
    std::string Obs(int nf) {
        return Valor("SELECT OBSERVACOES_CORPO FROM ORVEX_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = " + std::to_string(nf)).AsString();
    }
};

TEST_F(Observacao, UmaNotaSemPergunta) {
    EXPECT_FALSE(Abre("9201", [](TF_eDocObservacao& d) { Grava(d, "Entregar na doca 3\rManter refrigerado"); }));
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

TEST_F(Observacao, ConhecimentosEManifestos) {
    for (const char* sql : {"INSERT INTO ORVEX_FIS.CTE (ID_CTE, OBSERVACOES_GERAIS) VALUES (9301, 'a')",
                            "INSERT INTO ORVEX_FIS.CTE (ID_CTE, OBSERVACOES_GERAIS) VALUES (9302, 'b')",
                            "INSERT INTO ORVEX_FIS.MDFE (ID_MDFE, INFORMACAO_COMPLEMENTAR) VALUES (9401, 'c')"})
        Sql(sql);
    db::Query obs, ctes;
    ComoOGerenciador(obs);
    ctes.SetDatabaseName("Data_Base");
    ctes.SQL().SetText("SELECT ID_CTE FROM ORVEX_FIS.CTE WHERE ID_CTE IN (9301, 9302) ORDER BY ID_CTE");
    ctes.Open();
    auto abre = [&](const std::string& sql, std::function<void(TF_eDocObservacao&)> antes) {
        obs.Close();
        obs.SQL().SetText(sql);
        obs.Open();
        TF_eDocObservacao d(nullptr);
        d.Observacoes = &obs;
        d.Notas = &ctes;
        pessoa.OnModal("TF_eDocObservacao", [&](ui::Form&) {
            antes(d);
            Grava(d, "Carga lonada");
        });
        d.ShowModal();
    };
    abre("SELECT 'ct' TIPO, OBSERVACOES_GERAIS OBSERVACOES FROM ORVEX_FIS.CTE WHERE ID_CTE = 9301", [&](TF_eDocObservacao&) {
        pessoa.ExpectMessage("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s "
                             "selecionadas.\rCofirma a operação?",
                             ui::mrYes);
    });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIS.CTE WHERE OBSERVACOES_GERAIS = 'Carga lonada'").AsInteger(), 2);
    abre("SELECT 'mdf' TIPO, ID_MDFE, INFORMACAO_COMPLEMENTAR OBSERVACOES FROM ORVEX_FIS.MDFE WHERE ID_MDFE = 9401",
         [](TF_eDocObservacao&) {});
    EXPECT_EQ(Valor("SELECT INFORMACAO_COMPLEMENTAR FROM ORVEX_FIS.MDFE WHERE ID_MDFE = 9401").AsString(), "Carga lonada");
}

TEST_F(Observacao, FalhaDesfazEAvisa) {
    // A text longer than the column refuses the write: nothing of it stays and the clerk is told.
    Abre("9201, 9202", [this](TF_eDocObservacao& d) {
        pessoa.ExpectMessageContaining("Cofirma a operação?", ui::mrYes);
        pessoa.ExpectMessageContaining("Problemas ao gravar Observações!\r");
        Grava(d, std::string(2001, 'x'));
        EXPECT_FALSE(d.DBMemo1->ReadOnly());
    });
    EXPECT_EQ(Obs(9201), "antes 9201");
    EXPECT_EQ(Obs(9202), "antes 9202");
}

TEST_F(Observacao, DoGerenciadorTresNotasDoRomaneioENao) {
    Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 7001)");
    ui::Owned<TF_eDoc> gerenciador(ui::Create<TF_eDoc>(&ModuleApplication()));
    std::string mostrada;
    // no e-document server answers the demo's address
    pessoa.ExpectMessageContaining("Não foi possível localizar o certificado digital.");
    pessoa.OnModal("F_eDoc", [&](ui::Form& f) {
        // The list opens with its three notes ticked.
        TF_eDoc& m = dynamic_cast<TF_eDoc&>(f);
        pessoa.OnModal("TF_eDocObservacao", [&](ui::Form& o) {
            TF_eDocObservacao& d = dynamic_cast<TF_eDocObservacao&>(o);
            mostrada = d.DBMemo1->Text();
            pessoa.ExpectMessageContaining("Cofirma a operação?", ui::mrNo);
            Grava(d, "Entregar pela doca 5");
        });
        ui::Dispatch::Click(*m.btnObservacoesRomaneio);
        f.Close();
    });
    gerenciador->gerenciarRomaneio();
    pessoa.Verify();
    EXPECT_EQ(mostrada, Obs(7101));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE OBSERVACOES_CORPO = 'Entregar pela doca 5'").AsInteger(), 0);
}

}  // namespace edoc_observacao_test
