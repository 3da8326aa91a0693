// The collection-instructions window through the clerk's hands: the company list, the search
// filter, adding titles through the detail dialog, a species change with its account, the
// confirmation and the returns mode.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "finance/receivables/Instrucao_Titulo.h"
#include "finance/receivables/Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/tests/DevolucaoFixa.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace instrucao_janela_test {

class InstrucaoJanela : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Instrucao_Titulo) F_Instrucao_Titulo->Free();
        receber::Devolucao() = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    TF_Instrucao_Titulo& Janela() {
        if (!F_Instrucao_Titulo) {
            ui::Create<TF_Instrucao_Titulo>(&ModuleApplication());
            F_Instrucao_Titulo->Show();
        }
        return *F_Instrucao_Titulo;
    }
    // A title of the tests' own keys, open, of charge species 3301 (bank 341).
    void Titulo(int chave, int empresa, const char* local, const char* origem, double valor) {
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, "
            "VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, ORIGEM, ID_ESPECIE_COBRANCA, CODIGO_BANCO, NUMERO_TITULO_BANCO) "
            "VALUES (" + std::to_string(chave) + ", 'IT-" + std::to_string(chave) + "', " + std::to_string(empresa) + ", " +
            local + ", 3302, 1, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) + 20, " + std::to_string(valor) + ", 0, 0, 1, 0.1, '" +
            origem + "', 3301, 341, '9" + std::to_string(chave) + "')");
    }
    // Types into an edit and leaves it.
    bool Digita(ui::Edit* campo, const std::string& texto, void (TF_Instrucao_Titulo::*saida)(ui::Component*)) {
        return ui::Dispatch::Run(campo, [&] {
            campo->SetText(texto);
            (Janela().*saida)(campo);
        });
    }
    std::set<int64_t> ChavesNaGrade() {
        std::set<int64_t> chaves;
        db::Query& q = *Janela().Q_Titulo;
        for (q.First(); !q.Eof(); q.Next()) chaves.insert(q.FieldByName("Chave").AsInteger());
        return chaves;
    }
    // Filters the grid on one title number.
    void ProcuraNumero(const std::string& numero) {
        TF_Instrucao_Titulo& j = Janela();
        j.ComboBox1->SetItemIndex(j.ComboBox1->Items().IndexOf("Numero"));
        j.ComboBox2->SetItemIndex(j.ComboBox2->Items().IndexOf("="));
        j.Word_Search->SetText(numero);
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_Pesquisa));
    }
    // Answers the detail dialog with a complement and an observation.
    void Detalhe(const std::string& complemento, const std::string& observacao, bool ok = true) {
        pessoa.OnModal("F_Instrucao_Titulo_Detalhe", [=, this](ui::Form& f) {
            auto& d = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(f);
            db::MemTable& l = *Janela().Q_Instrucao;
            if (!complemento.empty()) l.FieldByName("COMPLEMENTO").SetAsString(complemento);
            l.FieldByName("OBSERVACAO").SetAsString(observacao);
            ui::Dispatch::Click(ok ? *d.B_OK : *d.B_Cancela);
        });
    }
    int64_t Conta(const std::string& sql) { return Valor(sql).AsInteger(); }
    // Titles of 100, 200 and 400 and the window on the protest instruction.
    TF_Instrucao_Titulo& TresTitulosAProtestar() {
        Titulo(3370, 1, "1", "F", 100);
        Titulo(3371, 1, "1", "F", 200);
        Titulo(3372, 1, "1", "F", 400);
        EXPECT_TRUE(Digita(Janela().Edit_Instrucao, "3305", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
        return Janela();
    }
    // Adds each numbered title on its own, answering the dialog with OK.
    void AdicionaCada(std::initializer_list<const char*> numeros) {
        for (const char* n : numeros) {
            ProcuraNumero(n);
            Detalhe("", ".");
            EXPECT_TRUE(ui::Dispatch::Click(*Janela().b_adiciona));
        }
    }
};

TEST_F(InstrucaoJanela, AllCompaniesMeansThePermittedOnesAndTitlesWithoutLocalCompany) {
    Sql("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (39, 'Filial sem acesso')");
    Titulo(3370, 39, "39", "D", 100);
    Titulo(3371, 1, "NULL", "D", 200);
    Titulo(3372, 2, "2", "F", 300);
    const std::set<int64_t> chaves = ChavesNaGrade();
    EXPECT_EQ(chaves.count(3370), 0u);
    EXPECT_EQ(chaves.count(3371), 1u);
    EXPECT_EQ(chaves.count(3372), 1u);
    EXPECT_EQ(chaves.count(3303), 0u) << "a settled demo title";
    EXPECT_EQ(Janela().ComboBox1->Text(), "Favorecido");
    db::Query& empresas = *Janela().Q_Empresa;
    EXPECT_FALSE(empresas.Locate("CODIGO_EMPRESA", core::Variant(39.0))) << "a company the user may not see";
    EXPECT_TRUE(empresas.Locate("CODIGO_EMPRESA", core::Variant(2.0)));
    EXPECT_EQ(Janela().DBLookupComboBox1->Text(), "<Todas>");
}

TEST_F(InstrucaoJanela, FilterValueNeverBecomesStatementText) {
    Titulo(3370, 1, "1", "D", 100);
    ProcuraNumero("IT-3370");
    EXPECT_EQ(ChavesNaGrade(), (std::set<int64_t>{3370}));
    ProcuraNumero("IT-3370' OR '1'='1");
    EXPECT_TRUE(ChavesNaGrade().empty());
    EXPECT_FALSE(Janela().b_adiciona->Enabled());
}

TEST_F(InstrucaoJanela, DateComplementCheckedThenLineAddedAndConfirmed) {
    Titulo(3370, 1, "1", "F", 1250.5);
    TF_Instrucao_Titulo& j = Janela();
    ASSERT_TRUE(Digita(j.Edit_Instrucao, "3306", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    EXPECT_EQ(j.Lb_Instrucao->Caption(), "Prorrogar vencimento");
    ProcuraNumero("IT-3370");
    pessoa.OnModal("F_Instrucao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(f);
        db::MemTable& l = *j.Q_Instrucao;
        EXPECT_EQ(l.FieldByName("DATA").AsDateTime(), DataServidor().DateOf()) << "the server's day, locked";
        EXPECT_FALSE(d.AdrockDBDateTimeEdit1->Enabled());
        l.FieldByName("COMPLEMENTO").SetAsString("31/02/2030");
        pessoa.ExpectMessage("Data inválida. Por favor, verifique!");
        ui::Dispatch::Click(*d.B_OK);
        EXPECT_EQ(d.GetModalResult(), ui::mrNone);
        l.FieldByName("COMPLEMENTO").SetAsString("28/02/2030");
        l.FieldByName("OBSERVACAO").SetAsString("Cliente pediu prazo");
        ui::Dispatch::Click(*d.B_OK);
    });
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    pessoa.Verify();
    EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);
    EXPECT_TRUE(ChavesNaGrade().empty()) << "a pending title leaves the grid";
    EXPECT_EQ(j.Label6->Caption(), "1250,50");
    EXPECT_TRUE(j.b_confirmar->Enabled());
    pessoa.ExpectMessage("Operação confirmada !");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT CODIGO_INSTRUCAO_COBRANCA || '/' || COMPLEMENTO || '/' || OBSERVACAO || '/' || "
                    "NVL(SEQ_CONTA_CORRENTE, 0) || '/' || USUARIO FROM ORVEX_FIN.INSTRUCAO_TITULO "
                    "WHERE SEQUENCIAL_TITULO_RECEBER = 3370")
                  .AsString(),
              "3306/28/02/2030/Cliente pediu prazo/0/" + std::to_string(Valor("SELECT UID FROM DUAL").AsInteger()));
    EXPECT_EQ(j.Label6->Caption(), "0,00");
    EXPECT_DOUBLE_EQ(j.valor_total, 0);
    EXPECT_FALSE(j.b_confirmar->Enabled());
}

TEST_F(InstrucaoJanela, CancelledDialogDropsTheLine) {
    Titulo(3370, 1, "1", "F", 100);
    TF_Instrucao_Titulo& j = Janela();
    ASSERT_TRUE(Digita(j.Edit_Instrucao, "3305", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    ProcuraNumero("IT-3370");
    Detalhe("", "não vai", false);
    ui::Dispatch::Click(*j.b_adiciona);
    pessoa.Verify();
    EXPECT_TRUE(j.Q_Instrucao->IsEmpty());
    EXPECT_FALSE(j.b_remove->Enabled());
    EXPECT_EQ(j.Label6->Caption(), "0,00");
}

TEST_F(InstrucaoJanela, NumberComplementMayNotBeNegative) {
    Titulo(3370, 1, "1", "F", 100);
    TF_Instrucao_Titulo& j = Janela();
    ASSERT_TRUE(Digita(j.Edit_Instrucao, "3301", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    ProcuraNumero("IT-3370");
    pessoa.OnModal("F_Instrucao_Titulo_Detalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(f);
        ui::Dispatch::Run(d.DBEdit1, [&] { d.DBEdit1->SetText("-0,01"); });
        pessoa.ExpectMessage("Não são permitidos valores negativos!");
        ui::Dispatch::Click(*d.B_OK);
        ui::Dispatch::Run(d.DBEdit1, [&] { d.DBEdit1->SetText("0"); });
        ui::Dispatch::Click(*d.B_OK);
    });
    ui::Dispatch::Click(*j.b_adiciona);
    pessoa.Verify();
    EXPECT_EQ(j.Q_Instrucao->RecordCount(), 1);
}

TEST_F(InstrucaoJanela, ReservedInstructionIsRefused) {
    TF_Instrucao_Titulo& j = Janela();
    pessoa.ExpectMessage("Operação não permitida! Usuário: \"FATURISTA\", não tem permissão na instrução de cobrança: "
                         "\"Sustar protesto\".  Por favor, verifique");
    EXPECT_FALSE(Digita(j.Edit_Instrucao, "3307", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    pessoa.ExpectMessage("Instrução cobrança inválida !");
    EXPECT_FALSE(Digita(j.Edit_Instrucao, "3399", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    pessoa.Verify();
}

TEST_F(InstrucaoJanela, SpeciesChangeToAnotherBankTakesTheAccountAndNewFineAndInterest) {
    Titulo(3370, 1, "1", "D", 2000);
    Titulo(3371, 1, "1", "F", 3000);
    Titulo(3372, 1, "1", "D", 4000);
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237 WHERE SEQUENCIAL_TITULO_RECEBER = 3372");
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CALCULO_MORA = 'METODO_C', CALCULO_MULTA = NULL");
    TF_Instrucao_Titulo& j = Janela();
    ASSERT_TRUE(Digita(j.Edit_Instrucao, "3304", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    EXPECT_TRUE(j.Edit_Especie->Enabled());
    ASSERT_TRUE(Digita(j.Edit_Especie, "3303", &TF_Instrucao_Titulo::Edit_EspecieExit));
    EXPECT_EQ(j.Lb_Especie->Caption(), "Cobrança registrada Bradesco");
    EXPECT_TRUE(j.pnlContaCorrente->Visible());
    ASSERT_TRUE(Digita(j.EdtEmpresaLocal, "1", &TF_Instrucao_Titulo::EdtEmpresaLocalExit));
    pessoa.ExpectMessage("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!");
    Digita(j.EdtContaCorrente, "77001", &TF_Instrucao_Titulo::EdtContaCorrenteExit);
    pessoa.Verify();
    ASSERT_TRUE(Digita(j.EdtContaCorrente, "33050", &TF_Instrucao_Titulo::EdtContaCorrenteExit));
    EXPECT_EQ(j.lblDescricaoBanco->Caption().substr(0, 6), "237 - ");
    ProcuraNumero("IT-3370");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona)) << "no dialog for a species change";
    ProcuraNumero("IT-3371");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    ProcuraNumero("IT-3372");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    EXPECT_EQ(j.Q_Instrucao->RecordCount(), 3);
    pessoa.ExpectMessage("Operação confirmada !");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER IN (3370, 3371, 3372) "
                    "AND COMPLEMENTO = '3303' AND OBSERVACAO = '.' AND SEQ_CONTA_CORRENTE = 3305")
                  .AsInteger(),
              3);
    // Only the typed title of another bank changes: daily interest as the species has it, the
    // fine as stored. A title of another origin or already at the species' bank keeps both.
    const auto titulo = [&](const char* coluna, int chave) {
        return Valor(std::string("SELECT ") + coluna + " FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                     std::to_string(chave))
            .AsFloat();
    };
    EXPECT_DOUBLE_EQ(titulo("MORA_DIARIA", 3370), 0.033);
    EXPECT_DOUBLE_EQ(titulo("MULTA", 3370), 2);
    EXPECT_DOUBLE_EQ(titulo("MORA_DIARIA", 3371), 0.1);
    EXPECT_DOUBLE_EQ(titulo("MULTA", 3371), 1);
    EXPECT_DOUBLE_EQ(titulo("MORA_DIARIA", 3372), 0.1);
    EXPECT_DOUBLE_EQ(titulo("MULTA", 3372), 1);
}

// The account is the number typed, leading zeros or not; the window shows it as a number and
// finds it again when the title is added.
TEST_F(InstrucaoJanela, AccountNumberWithLeadingZerosIsFoundAgainWhenAdding) {
    Titulo(3370, 1, "1", "D", 2000);
    Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, CODIGO_EMPRESA, "
        "CODIGO_AGENCIA, NOME_CONTA, ATIVA) VALUES (3375, 237, '033750', 1, 3391, 'COBRANCA BRADESCO 2', 'S')");
    TF_Instrucao_Titulo& j = Janela();
    ASSERT_TRUE(Digita(j.Edit_Instrucao, "3304", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    ASSERT_TRUE(Digita(j.Edit_Especie, "3303", &TF_Instrucao_Titulo::Edit_EspecieExit));
    ASSERT_TRUE(Digita(j.EdtEmpresaLocal, "1", &TF_Instrucao_Titulo::EdtEmpresaLocalExit));
    ASSERT_TRUE(Digita(j.EdtContaCorrente, "033750", &TF_Instrucao_Titulo::EdtContaCorrenteExit));
    EXPECT_EQ(j.EdtContaCorrente->Text(), "33750");
    EXPECT_EQ(j.lblDescricaoContaCorrente->Caption(), "COBRANCA BRADESCO 2");
    ProcuraNumero("IT-3370");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    pessoa.Verify();
    ASSERT_EQ(j.Q_Instrucao->RecordCount(), 1);
    EXPECT_EQ(j.Q_Instrucao->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 3375);
}

TEST_F(InstrucaoJanela, FailedConfirmationWritesNothingAndKeepsTheLines) {
    TF_Instrucao_Titulo& j = TresTitulosAProtestar();
    AdicionaCada({"IT-3370", "IT-3371"});
    // The second line cannot be written: the first one's row must go with it.
    j.Q_Instrucao->Last();
    j.Q_Instrucao->Edit();
    j.Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").Clear();
    j.Q_Instrucao->Post();
    pessoa.OnModal("F_Erro", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
    EXPECT_FALSE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.Verify();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER IN (3370, 3371)"), 0);
    EXPECT_EQ(j.Q_Instrucao->RecordCount(), 2);
}

TEST_F(InstrucaoJanela, RemovingALineBringsTheTitleBackAndLowersTheTotal) {
    TF_Instrucao_Titulo& j = TresTitulosAProtestar();
    AdicionaCada({"IT-3370", "IT-3371", "IT-3372"});
    EXPECT_EQ(j.Label6->Caption(), "700,00");
    j.Q_Instrucao->Locate("SEQUENCIAL_TITULO_RECEBER", core::Variant(3371.0));
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_remove));
    EXPECT_EQ(j.Q_Instrucao->RecordCount(), 2);
    EXPECT_EQ(j.Label6->Caption(), "500,00");
    ProcuraNumero("IT-3371");
    EXPECT_EQ(ChavesNaGrade(), (std::set<int64_t>{3371}));
}

TEST_F(InstrucaoJanela, SeveralMarkedTitlesShareOneDialogAnswer) {
    Titulo(3370, 1, "1", "F", 100);
    Titulo(3371, 1, "1", "F", 200);
    TF_Instrucao_Titulo& j = Janela();
    ASSERT_TRUE(Digita(j.Edit_Instrucao, "3303", &TF_Instrucao_Titulo::Edit_InstrucaoExit));
    j.ComboBox1->SetItemIndex(j.ComboBox1->Items().IndexOf("Numero"));
    j.ComboBox2->SetItemIndex(j.ComboBox2->Items().IndexOf("Iniciado"));
    j.Word_Search->SetText("IT-337");
    ASSERT_TRUE(ui::Dispatch::Click(*j.B_Pesquisa));
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_seleciona));
    Detalhe("15", "desconto combinado");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    pessoa.Verify();
    ASSERT_EQ(j.Q_Instrucao->RecordCount(), 2);
    for (j.Q_Instrucao->First(); !j.Q_Instrucao->Eof(); j.Q_Instrucao->Next()) {
        EXPECT_EQ(j.Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), "15");
        EXPECT_EQ(j.Q_Instrucao->FieldByName("OBSERVACAO").AsString(), "desconto combinado");
    }
    EXPECT_EQ(j.Label6->Caption(), "300,00");
}

TEST_F(InstrucaoJanela, ClerkPostponesOneTitleAndMovesAnotherToTheRegisteredSpecies) {
    const std::string saida = ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "Instrucoes.script",
                                                         [&](ui::ScriptInteraction& s) { s.Shown(Janela()); });
    EXPECT_EQ(saida, "message: Information: Operação confirmada ! -> Ok\n");
    EXPECT_EQ(Valor("SELECT COMPLEMENTO || '/' || OBSERVACAO FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE "
                    "SEQUENCIAL_TITULO_RECEBER = 3301 AND CODIGO_INSTRUCAO_COBRANCA = 3306")
                  .AsString(),
              "28/02/2030/Cliente pediu mais prazo");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3304 AND "
                    "CODIGO_INSTRUCAO_COBRANCA = 3304 AND COMPLEMENTO = '3303' AND SEQ_CONTA_CORRENTE = 3305"),
              1);
}

// "Pesquisar e Incluir" keeps what each search found and adds its current title at once.
TEST_F(InstrucaoJanela, SearchAndIncludeGathersTheTitlesOfEverySearch) {
    TF_Instrucao_Titulo& j = TresTitulosAProtestar();
    j.ComboBox1->SetItemIndex(j.ComboBox1->Items().IndexOf("Numero"));
    j.ComboBox2->SetItemIndex(j.ComboBox2->Items().IndexOf("="));
    for (const char* n : {"IT-3370", "IT-3371"}) {
        j.Word_Search->SetText(n);
        Detalhe("", ".");
        ASSERT_TRUE(ui::Dispatch::Click(*j.SpeedButton2));
        pessoa.Verify();
    }
    EXPECT_EQ(j.Q_Instrucao->RecordCount(), 2);
    EXPECT_TRUE(ChavesNaGrade().empty()) << "both found titles are pending";
    j.Q_Instrucao->Locate("SEQUENCIAL_TITULO_RECEBER", core::Variant(3370.0));
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_remove));
    EXPECT_EQ(ChavesNaGrade(), (std::set<int64_t>{3370})) << "3372 was never searched";
    EXPECT_EQ(j.Label6->Caption(), "200,00");
}

TEST_F(InstrucaoJanela, ClosedFoldersListTitlesOnClosedSlipsNotYetSentToTheBank) {
    Titulo(3370, 1, "1", "F", 100);
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (3370, 3390)");
    Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (3390, 1)");
    Sql("INSERT INTO ORVEX_VEN.ITEM_ROMANEIO (SEQUENCIAL_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO) "
        "VALUES (3390, 3390, 3390)");
    TF_Instrucao_Titulo& j = Janela();
    const auto pastas = [&] {
        j.ComboBox1->SetItemIndex(j.ComboBox1->Items().IndexOf("Numero"));
        j.ComboBox2->SetItemIndex(j.ComboBox2->Items().IndexOf("Contendo"));
        j.Word_Search->SetText("");
        EXPECT_TRUE(ui::Dispatch::Click(*j.B_Pesquisa));
        return ChavesNaGrade();
    };
    ASSERT_TRUE(ui::Dispatch::Click(*j.CheckBox2));
    EXPECT_EQ(pastas(), (std::set<int64_t>{3301})) << "the slip of 3370 is still open";
    Sql("UPDATE ORVEX_VEN.ROMANEIO SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_ROMANEIO = 3390");
    EXPECT_EQ(pastas(), (std::set<int64_t>{3301, 3370}));
    ASSERT_TRUE(j.Q_Titulo->Locate("Chave", core::Variant(3370.0)));
    EXPECT_EQ(j.Q_Titulo->FieldByName("Favorecido").AsString(), "Açougue Bom Corte ME");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA) VALUES (3390, 3301, 3305)");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA) VALUES (3391, 3370, 3302)");
    EXPECT_EQ(pastas(), (std::set<int64_t>{3370})) << "an instruction that goes to the bank takes 3301 out";
    EXPECT_TRUE(j.cbEspecie->Visible());
}

TEST_F(InstrucaoJanela, PeriodByDueDate) {
    Titulo(3370, 1, "1", "F", 100);
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('10/03/2031', 'DD/MM/YYYY') "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3370");
    TF_Instrucao_Titulo& j = Janela();
    ASSERT_TRUE(ui::Dispatch::Click(*j.CheckBox1));
    EXPECT_TRUE(j.AdrockDateTimeEdit1->Visible());
    j.AdrockDateTimeEdit1->SetDate(core::text::StrToDate("01/03/2031"));
    j.AdrockDateTimeEdit2->SetDate(core::text::StrToDate("31/03/2031"));
    j.ComboBox2->SetItemIndex(j.ComboBox2->Items().IndexOf("Contendo"));
    ASSERT_TRUE(ui::Dispatch::Click(*j.B_Pesquisa));
    EXPECT_EQ(ChavesNaGrade(), (std::set<int64_t>{3370}));
    ASSERT_TRUE(ui::Dispatch::Click(*j.RadioButton2));
    ASSERT_TRUE(ui::Dispatch::Click(*j.B_Pesquisa));
    EXPECT_TRUE(ChavesNaGrade().empty()) << "issued two days ago, not in March 2031";
}

// ---- returns mode

class InstrucaoDevolucao : public InstrucaoJanela {
protected:
    DevolucaoFixa retorno;
    void SetUp() override {
        InstrucaoJanela::SetUp();
        Titulo(3370, 1, "1", "F", 5000);
        Titulo(3371, 1, "1", "F", 800);
        Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
            "VALUES (3370, 3390)");
        Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
            "VALUES (3371, 3390)");
        retorno.pedido = 3390;
        retorno.id = 77;
        retorno.tipo = 0;
        retorno.abrangencia = 1;
        retorno.instrucaoIntegral = 3301;
        retorno.totais.totalDesconto = 1234.5;
        retorno.totais.totalDesconto2 = 1200;
        retorno.totais.totalValorIcmsSt = 34.5;
        receber::Devolucao() = &retorno;
    }
    // The returns wizard's opening: its titles, the search locked, its instruction.
    TF_Instrucao_Titulo& Abre() {
        auto* j = ui::Create<TF_Instrucao_Titulo>(&ModuleApplication());
        j->devolucao = true;
        j->Q_Titulo->Close();
        j->Q_Titulo->SQL().SetText(
            "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\", "
            "T.CODIGO_ESPECIE \"Especie\", T.DESCRICAO_TITULO \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", "
            "T.VALOR \"Valor\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO, "
            "ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO "
            "FROM ORVEX_FIN.V_TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R "
            "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL "
            "AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
        j->Q_Titulo->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(3390);
        j->Q_Titulo->Open();
        for (ui::Control* c : std::initializer_list<ui::Control*>{j->ComboBox1, j->ComboBox2, j->B_Pesquisa})
            c->SetEnabled(false);
        j->Edit_Instrucao->SetText("3301");
        j->Lb_Instrucao->SetCaption("Conceder abatimento");
        j->Show();
        return *j;
    }
};

TEST_F(InstrucaoDevolucao, ComplementFromTheReturnAndEachInstructionLinkedToIt) {
    TF_Instrucao_Titulo& j = Abre();
    EXPECT_EQ(j.Lb_Instrucao->Caption(), "Conceder abatimento");
    ASSERT_TRUE(j.Q_Titulo->Locate("Chave", core::Variant(3370.0)));
    Detalhe("", "devolução");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    pessoa.Verify();
    EXPECT_EQ(j.Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), "1234,50");
    EXPECT_EQ(ChavesNaGrade().size(), 2u) << "instructed titles stay until the confirmation";
    pessoa.ExpectMessage("Operação confirmada !");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.Verify();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D, ORVEX_FIN.INSTRUCAO_TITULO I "
                    "WHERE D.ID_DEVOLUCAO_PEDIDO = 77 AND I.SEQUENCIAL_INSTRUCAO_RECEBER = D.SEQUENCIAL_INSTRUCAO_RECEBER "
                    "AND I.SEQUENCIAL_TITULO_RECEBER = 3370"),
              1);
    EXPECT_EQ(ChavesNaGrade(), (std::set<int64_t>{3371}));
    EXPECT_EQ(j.Edit_Instrucao->Text(), "3301") << "returns mode keeps the instruction";
}

// Returns mode keeps the grid as the return opened it: a removed line's title stays, the grid
// follows the line that becomes current, and each confirmation takes what it wrote out.
TEST_F(InstrucaoDevolucao, RemovingAndConfirmingTwiceKeepTheReturnsTitles) {
    Titulo(3372, 1, "1", "F", 300);
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
        "VALUES (3372, 3390)");
    TF_Instrucao_Titulo& j = Abre();
    const auto adiciona = [&](double chave) {
        ASSERT_TRUE(j.Q_Titulo->Locate("Chave", core::Variant(chave)));
        Detalhe("", ".");
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        pessoa.Verify();
    };
    for (double chave : {3370.0, 3371.0, 3372.0}) adiciona(chave);
    ASSERT_EQ(j.Q_Instrucao->RecordCount(), 3);
    EXPECT_EQ(j.Label6->Caption(), "6100,00");
    ASSERT_TRUE(j.Q_Instrucao->Locate("SEQUENCIAL_TITULO_RECEBER", core::Variant(3371.0)));
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_remove));
    EXPECT_EQ(j.Q_Instrucao->RecordCount(), 2);
    EXPECT_EQ(j.Label6->Caption(), "5300,00");
    EXPECT_EQ(ChavesNaGrade(), (std::set<int64_t>{3370, 3371, 3372})) << "the grid is not rebuilt";
    EXPECT_EQ(j.Q_Titulo->FieldByName("Chave").AsInteger(),
              j.Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger());
    pessoa.ExpectMessage("Operação confirmada !");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.Verify();
    EXPECT_EQ(ChavesNaGrade(), (std::set<int64_t>{3371}));
    adiciona(3371);
    pessoa.ExpectMessage("Operação confirmada !");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.Verify();
    EXPECT_TRUE(ChavesNaGrade().empty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D, ORVEX_FIN.INSTRUCAO_TITULO I "
                    "WHERE D.ID_DEVOLUCAO_PEDIDO = 77 AND I.SEQUENCIAL_INSTRUCAO_RECEBER = D.SEQUENCIAL_INSTRUCAO_RECEBER"),
              3);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 5"), 3);
}

// A clerk who sorts the return's titles by a column still sees the instructed ones leave the
// grid, in that order.
TEST_F(InstrucaoDevolucao, ConfirmingAfterSortingKeepsTheOrder) {
    Titulo(3372, 1, "1", "F", 300);
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
        "VALUES (3372, 3390)");
    TF_Instrucao_Titulo& j = Abre();
    ui::Column* valor = j.DBGrid1->ColumnByFieldName("Valor");
    ASSERT_TRUE(ui::Dispatch::Run(j.DBGrid1, [&] { j.DBGrid1TitleClick(j.DBGrid1, valor); }));
    ASSERT_TRUE(j.Q_Titulo->Locate("Chave", core::Variant(3371.0)));
    Detalhe("", ".");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    pessoa.ExpectMessage("Operação confirmada !");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.Verify();
    std::vector<int64_t> ordem;
    db::Query& q = *j.Q_Titulo;
    for (q.First(); !q.Eof(); q.Next()) ordem.push_back(q.FieldByName("Chave").AsInteger());
    EXPECT_EQ(ordem, (std::vector<int64_t>{3372, 3370}));
}

TEST_F(InstrucaoDevolucao, NoAtClosingDeletesOnlyThisWindowsInstructions) {
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) VALUES (3390, 3371, 3301, '100')");
    retorno.totais.totalDesconto = 5000;
    TF_Instrucao_Titulo& j = Abre();
    ASSERT_TRUE(j.Q_Titulo->Locate("Chave", core::Variant(3370.0)));
    Detalhe("", ".");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
    pessoa.ExpectMessage("Operação confirmada !");
    ASSERT_TRUE(ui::Dispatch::Click(*j.b_confirmar));
    pessoa.ExpectMessage("Valor da Instrução (R$ 1.334,50) não confere com o Valor Total da Devolução (R$ 5.000,00). "
                         "Deseja Continuar!",
                         ui::mrNo);
    ui::Dispatch::CloseWindow(j);
    pessoa.Verify();
    EXPECT_TRUE(j.Visible()) << "No keeps the window open";
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3370"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 3390"), 1);
}

TEST_F(InstrucaoDevolucao, SpeciesPicksTheReturnsInstruction) {
    retorno.quebraPeso = true;
    TF_Instrucao_Titulo& j = Abre();
    Sql("UPDATE ORVEX_FIN.INSTRUCAO_COBRANCA SET CAMPO_MODIFICACAO = 'I' WHERE CODIGO_INSTRUCAO_COBRANCA = 3303");
    j.Edit_Especie->SetEnabled(true);
    ASSERT_TRUE(Digita(j.Edit_Especie, "3302", &TF_Instrucao_Titulo::Edit_EspecieExit));
    EXPECT_EQ(j.Edit_Instrucao->Text(), "3303") << "a species without remittance files: classification without sending";
    EXPECT_EQ(j.Lb_Instrucao->Caption(), "Conceder desconto");
    retorno.tipo = 2;
    j.Edit_Instrucao->SetText("3305");
    ASSERT_TRUE(Digita(j.Edit_Especie, "3303", &TF_Instrucao_Titulo::Edit_EspecieExit));
    EXPECT_EQ(j.Edit_Instrucao->Text(), "3305") << "type 2 keeps the caller's instruction";
}

}  // namespace
