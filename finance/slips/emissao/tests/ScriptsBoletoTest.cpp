// The acceptance script of the title's slip, run in the test process on the receivables list
// as the host's --window opens it: the same file orvex-host run --script reads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "finance/receivables/ServicosBoleto.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "finance/slips/emissao/RegistroServicosBoleto.h"
#include "platform/os/Os.h"
#include "platform/print/PdfTools.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace {

namespace fs = std::filesystem;

class ScriptsBoleto : public AmbienteReceber {
protected:
    void SetUp() override {
        AmbienteReceber::SetUp();
        boleto::RegistraServicosBoleto();
        char modelo[] = "/tmp/roteiroXXXXXX";
        pasta = mkdtemp(modelo);
        setenv("TMPDIR", pasta.c_str(), 1);
    }
    void TearDown() override {
        ServicosDeBoleto() = ServicosBoleto{};
        unsetenv("TMPDIR");
        fs::remove_all(pasta);
        AmbienteReceber::TearDown();
    }
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) { s.Shown(Lista()); });
    }
    std::string pasta;
};

TEST_F(ScriptsBoleto, ClerkMakesAndViewsTheSlipOfADemoTitle) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    EXPECT_EQ(Roda("BoletoDoTitulo.script"), "");
    auto b = Sql("SELECT B.JUSTIFICATIVA, B.ORIGEM, T.LINHA_DIGITAVEL_BOLETO FROM ORVEX_FIN.TITULO_RECEBER_BOLETO B,"
                 " ORVEX_FIN.TITULO_RECEBER T WHERE B.SEQUENCIAL_TITULO_RECEBER = 3301 AND T.SEQUENCIAL_TITULO_RECEBER = 3301");
    ASSERT_EQ(b.rows.size(), 1u);
    EXPECT_EQ(b.rows[0][0].AsString(), "Cliente pediu a segunda via");
    EXPECT_EQ(b.rows[0][1].AsString(), "M");
    EXPECT_EQ(b.rows[0][2].AsString().substr(0, 4), "3419");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO_ANEXO A, ORVEX.NOTIFICACAO N"
                    " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = '3301'")
                  .AsInteger(),
              1)
        << "the e-mail carries the slip";
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Open);
    EXPECT_EQ(print::PdfPageCount(shell.requests[0].file), 1);
}

TEST_F(ScriptsBoleto, CreditBureauNoticeSlipIsKeptOnItsItemAndItsTitleDropped) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    const int64_t titulos = Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER").AsInteger();
    NoDetalhe(3301, [](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.PageControl1->SetActivePage(d.tsSerasa);
        d.PageControl1Change(d.PageControl1);
        ui::Dispatch::Click(*d.btnVisualizaBoletoSerasa);
    });
    auto item = Sql("SELECT NOME_ARQUIVO, LINHA_DIGITAVEL, SEQUENCIAL_TITULO_GERADO FROM ORVEX_FIN.SERASA_PEFIN_ITEM"
                    " WHERE ID_SERASA_PEFIN_ITEM = 3301");
    ASSERT_EQ(item.rows.size(), 1u);
    EXPECT_EQ(item.rows[0][0].AsString().rfind("Tit00045011", 0), 0u) << item.rows[0][0].AsString();
    EXPECT_EQ(item.rows[0][1].AsString().substr(0, 4), "3419");
    EXPECT_TRUE(item.rows[0][2].IsNull());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER").AsInteger(), titulos);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 3301").AsInteger(), 0)
        << "the notice's slip is no slip of the title";
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Open);
}

}  // namespace
