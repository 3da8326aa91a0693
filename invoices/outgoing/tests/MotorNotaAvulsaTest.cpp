// The list as billing drives it (created, never shown, narrowed to one invoice) with its real
// editor, the lock a new invoice takes on save, and a manually numbered invoice issued with
// its fiscal document.
#include "framework/DataModuleLibrary.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"

namespace motor_nota_avulsa_test {

class ListaComoMotor : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Nota_Avulsa) F_Nota_Avulsa->Free();
        F_Nota_Avulsa = nullptr;
        ModuloCarregadoTest::TearDown();
    }
};

TEST_F(ListaComoMotor, BillingOpensOneInvoiceInTheEditorWithoutShowingTheList) {
    auto* l = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
    db::Query& q = *l->Q_Nota_Saida;
    q.SetSQLText("SELECT * FROM (" + q.SQL().Text() + ") WHERE SEQUENCIAL_NOTA_SAIDA = 7203");
    l->CkbEmitidas->SetChecked(true);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);  // issued ten days ago: the period of the show does not apply
    EXPECT_EQ(l->utiliza_nfe, 1);   // the company's parameters are known without the show
    bool abriu = false;
    pessoa.OnModal("TF_Nota_Avulsa_Detalhe", [&](ui::Form& f) {
        abriu = true;
        auto& e = static_cast<TF_Nota_Avulsa_Detalhe&>(f);
        EXPECT_EQ(e.Nota().FieldByName("NOTA_SAIDA").AsFloat(), 1503);
        EXPECT_EQ(e.Nota().State(), db::DataSetState::Browse);  // issued: opened without an edit
        EXPECT_TRUE(e.B_Sair->Enabled());
        e.Close();
    });
    l->B_Altera->Click();  // as billing clicks it
    EXPECT_TRUE(abriu);
}

// Saves as the editor does, with every statement sent on the way recorded.
class GravacaoNova : public AmbienteNotaAvulsa {
protected:
    void SetUp() override {
        AmbienteNotaAvulsa::SetUp();
        gravada = std::make_unique<ConexaoGravada>(*host.session);
        DataModule_Library->Database1.SetHandle(gravada.get());
    }
    void NovaNota(int manual) {
        db::Query& q = Notas();
        q.Insert();
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(7201);
        q.FieldByName("CODIGO_CLIENTE").SetAsFloat(7201);
        q.FieldByName("NOTA_SAIDA").SetAsFloat(1601);
        q.FieldByName("ESPECIE").SetAsString("NFe");
        q.FieldByName("SERIE").SetAsString("1");
        q.FieldByName("NOTA_MANUAL").SetAsFloat(manual);
        chave = q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    }
    void Grava() {
        gravada->enviados.clear();
        db::Query& q = Notas();
        db::Database& base = q.GetDatabase();
        base.StartTransaction();
        q.Post();
        travada = Enviado("LOCK TABLE ORVEX_MAT.NOTA_SAIDA") && Enviado("LOCK TABLE ORVEX_MAT.NOTA_ENTRADA");
        q.ApplyUpdates();
        base.Commit();
        q.CommitUpdates();
    }
    bool Enviado(const std::string& trecho) const {
        for (const auto& s : gravada->enviados)
            if (s.find(trecho) != std::string::npos) return true;
        return false;
    }
    std::string Gravado(const std::string& coluna) {
        return Valor("SELECT " + coluna + " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                     std::to_string(static_cast<int64_t>(chave)))
            .AsString();
    }
    std::unique_ptr<ConexaoGravada> gravada;
    double chave = 0;
    bool travada = false;
};

TEST_F(GravacaoNova, UnderNFeInProductionANewInvoiceLocksBothInvoiceTables) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    NovaNota(0);
    Grava();
    EXPECT_TRUE(travada);
    EXPECT_EQ(Gravado("NOTA_SAIDA"), "1601");
}

TEST_F(GravacaoNova, InTheTestEnvironmentNothingIsLocked) {
    NovaNota(0);
    Grava();
    EXPECT_FALSE(travada);
}

// Numbered by the highest number when the category was chosen; another workstation saved
// that number meanwhile: under the lock the search is made again.
TEST_F(GravacaoNova, ANumberFoundByTheSearchIsSearchedAgainUnderTheLock) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0, CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SERIE = '9' WHERE CODIGO_EMPRESA = 1 AND SEQUENCIAL_NOTA_SAIDA NOT BETWEEN 7201 AND 7210");
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET SERIE = '9' WHERE CODIGO_EMPRESA = 1");
    NovaNota(0);
    Lista().ValidarCategoria_ComValidacao();
    EXPECT_EQ(Notas().FieldByName("NOTA_SAIDA").AsFloat(), 1511);
    auto outra = host.Connect(server::kClerkUser);
    outra->Execute("UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1511 WHERE SEQUENCIAL_NOTA_SAIDA = 7209");
    Grava();
    EXPECT_TRUE(travada);
    EXPECT_EQ(Gravado("NOTA_SAIDA"), "1512");
}

TEST_F(GravacaoNova, ANewManuallyNumberedInvoiceIsSavedIssuedWithItsFiscalDocument) {
    NovaNota(1);
    Grava();
    EXPECT_EQ(Gravado("SITUACAO"), "I");
    EXPECT_FALSE(Gravado("ID_NOTA_FISCAL").empty());
    EXPECT_EQ(Notas().FieldByName("SITUACAO").AsString(), "I");  // the list shows what is stored
}

TEST_F(GravacaoNova, AFailedSaveLeavesNoIssuedInvoice) {
    NovaNota(1);
    Notas().FieldByName("DATA_EMISSAO").Clear();
    pessoa.ExpectMessage("É necessário informar a Data de Emissão da Nota! Por favor, verifique!");
    EXPECT_THROW(Grava(), core::Abort);
    Lista().Q_Nota_Saida->GetDatabase().Rollback();
    EXPECT_TRUE(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                      std::to_string(static_cast<int64_t>(chave)))
                    .AsFloat() == 0);
}

}  // namespace motor_nota_avulsa_test
