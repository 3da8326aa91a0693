// The cheque printing window driven as a clerk would: the account chosen through its boxes,
// the numbering range checked, and the print order answered Yes or No.
#include <gtest/gtest.h>

#include "bankfiles/returns/tests/AmbienteCheque.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace {

class JanelaCheque : public AmbienteCheque {
protected:
    void SetUp() override {
        AmbienteCheque::SetUp();
        janela = ui::Create<TF_Impressao_Cheque_Tremora>(&ModuleApplication());
        janela->Show();
    }
    void TearDown() override {
        if (janela) ui::Dispatch::CloseWindow(*janela);
        ui::Dispatch::ProcessPending();
        AmbienteCheque::TearDown();
    }
    // Types into a box and leaves it, so that its exit step runs.
    void Digita(ui::Edit* caixa, const std::string& texto) {
        ui::Dispatch::Focus(*caixa);
        ui::Dispatch::Type(*caixa, texto);
        ui::Dispatch::Focus(*janela->DBGrid1);
    }
    void Clica(ui::Control* c) { ui::Dispatch::Click(*c); }
    int LinhasDaLista() { return janela->Q_Work_Cheque->RecordCount(); }
    // A print order of the Banco do Brasil account up to final, the two questions answered.
    void Ordem(const char* final_, ui::ModalResult cheques, ui::ModalResult versos) {
        Digita(janela->AdrockSpinEdit1, "1");
        Clica(janela->b_executa);
        Digita(janela->AdrockSpinEdit4, final_);
        pessoa.ExpectMessage("Deseja imprimir o(s) cheque(s) ?", cheques);
        pessoa.ExpectMessage("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", versos);
        pessoa.ExpectMessage("Deseja imprimir a(s) cópia(s) de cheque(s) ?", ui::mrNo);
        Clica(janela->B_Print);
        EXPECT_FALSE(pessoa.Pending());
    }

    TF_Impressao_Cheque_Tremora* janela = nullptr;
};

TEST_F(JanelaCheque, BancoTrazAContaPropriaEOProximoNumero) {
    Digita(janela->AdrockSpinEdit1, "1");
    EXPECT_EQ(janela->Edit2->Text(), "BANCO DO BRASIL S.A.");
    EXPECT_EQ(janela->Edit1->Text(), "1201");
    EXPECT_EQ(janela->Edit3->Text(), "AGENCIA CAMPO GRANDE 1");
    EXPECT_EQ(janela->Edit4->Text(), "PAGAMENTOS BRASIL");
    EXPECT_EQ(janela->seq_conta, 101);
    EXPECT_EQ(janela->AdrockSpinEdit3->Text(), "100");
    EXPECT_EQ(janela->AdrockSpinEdit4->Text(), "999999");
    Clica(janela->b_executa);
    EXPECT_EQ(LinhasDaLista(), 5);
    EXPECT_TRUE(janela->B_Print->Enabled());
}

struct CasoCadastro {
    const char* nome;
    const char* banco;
    const char* agencia;  // nullptr: the bank's own
    const char* conta;
    const char* mensagem;
};

class CadastroInexistente : public JanelaCheque, public ::testing::WithParamInterface<CasoCadastro> {};

TEST_P(CadastroInexistente, RecusaComMensagem) {
    const auto& c = GetParam();
    pessoa.ExpectMessage(c.mensagem);
    Digita(janela->AdrockSpinEdit1, c.banco);
    if (c.agencia) Digita(janela->Edit1, c.agencia);
    if (c.conta) Digita(janela->AdrockSpinEdit2, c.conta);
    // The refused box is emptied; a refused agency leaves no agency to choose accounts from.
    if (c.agencia && !c.conta) {
        EXPECT_EQ(janela->SequencialAgencia, "");
        EXPECT_EQ(janela->Edit1->Text(), "");
    } else {
        EXPECT_EQ(janela->seq_conta, 0);
    }
    EXPECT_FALSE(pessoa.Pending());
}

INSTANTIATE_TEST_SUITE_P(
    Cheque, CadastroInexistente,
    ::testing::Values(CasoCadastro{"Banco", "3698", nullptr, nullptr, "Banco Inexistente !"},
                      CasoCadastro{"Agencia", "1", "9999", nullptr, "Agência Inexistente !"},
                      CasoCadastro{"Conta", "1", "1201", "777", "Conta Inexistente !"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(JanelaCheque, ContaDeOutraEmpresaNaoEAceitaPeloNumero) {
    // Account 45111 of agency 1201 moved to company 2: not the clerk's current company.
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_CONTA_CORRENTE = 101");
    pessoa.ExpectMessage("Conta Inexistente !");
    Digita(janela->AdrockSpinEdit1, "1");
    EXPECT_EQ(janela->seq_conta, 0);
    EXPECT_FALSE(pessoa.Pending());
}

struct CasoFaixa {
    const char* nome;
    const char* inicial;
    const char* final_;
    const char* mensagem;
};

class FaixaInvalida : public JanelaCheque, public ::testing::WithParamInterface<CasoFaixa> {};

TEST_P(FaixaInvalida, NadaENumerado) {
    Digita(janela->AdrockSpinEdit1, "1");
    Clica(janela->b_executa);
    Digita(janela->AdrockSpinEdit3, GetParam().inicial);
    Digita(janela->AdrockSpinEdit4, GetParam().final_);
    pessoa.ExpectMessage(GetParam().mensagem);
    Clica(janela->B_Print);
    EXPECT_FALSE(pessoa.Pending());
    EXPECT_EQ(LinhasDaLista(), 5);
    EXPECT_EQ(Documentos(101), "3601=99 3602=- 3603=- 3604=- 3605=- 3606=- ");
}

INSTANTIATE_TEST_SUITE_P(
    Cheque, FaixaInvalida,
    ::testing::Values(CasoFaixa{"InicialZero", "0", "10", "Número inicial e/ou final não pode ser ZERO !"},
                      CasoFaixa{"FinalZero", "5", "0", "Número inicial e/ou final não pode ser ZERO !"},
                      CasoFaixa{"FinalAntesDoInicial", "200", "150", "Número inicial não pode ser maior que o final !"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(JanelaCheque, ImprimeTresDeCincoEDeixaOsOutrosNaLista) {
    Ordem("102", ui::mrYes, ui::mrNo);
    EXPECT_EQ(Documentos(101), "3601=99 3602=- 3603=100 3604=102 3605=- 3606=101 ");
    EXPECT_EQ(LinhasDaLista(), 2);
    EXPECT_EQ(porta.jobs.size(), 1u);
}

TEST_F(JanelaCheque, RespostaNaoNumeraAListaMasNaoOsMovimentos) {
    Ordem("101", ui::mrNo, ui::mrNo);
    EXPECT_EQ(Documentos(101), "3601=99 3602=- 3603=- 3604=- 3605=- 3606=- ");
    EXPECT_EQ(LinhasDaLista(), 3);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.WORK_CHEQUE WHERE DOCUMENTO IN ('100', '101') AND IMPRIME = 0")
                  .AsFloat(),
              2);
    EXPECT_TRUE(porta.jobs.empty());
}

TEST_F(JanelaCheque, SetupCanceladoNumeraComoNao) {
    janela->RDprint1.OnSetup = [](print::PrinterSetupRequest&) { return false; };
    Ordem("101", ui::mrYes, ui::mrNo);
    EXPECT_EQ(Documentos(101), "3601=99 3602=- 3603=- 3604=- 3605=- 3606=- ");
    EXPECT_EQ(LinhasDaLista(), 3);
    EXPECT_TRUE(porta.jobs.empty());
}

TEST_F(JanelaCheque, ExcluiTiraDaListaSemTocarNoMovimento) {
    Digita(janela->AdrockSpinEdit1, "1");
    Clica(janela->b_executa);
    pessoa.ExpectMessage("Deseja excluir o registro ?", ui::mrYes);
    Clica(janela->b_exclui);
    EXPECT_EQ(LinhasDaLista(), 4);
    EXPECT_EQ(Documentos(101), "3601=99 3602=- 3603=- 3604=- 3605=- 3606=- ");
}

TEST_F(JanelaCheque, VersosDaOrdemListamOsTitulosPagosNaColunaDeCadaCheque) {
    Ordem("102", ui::mrNo, ui::mrYes);
    // Of the five in the list only 3603 and 3606 pay titles: one sheet, first and second place.
    const auto& rd = janela->RDprint1;
    ASSERT_EQ(rd.PageCount(), 1);
    const std::string linha = rd.PageText(0).at(3);
    EXPECT_EQ(linha.substr(4, 40), "Este cheque destina-se ao pagamento de: ");
    EXPECT_EQ(linha.substr(45, 20), "DP-00012345, NP-8812");
    EXPECT_EQ(rd.PageText(0).at(4).substr(4), "4");
    EXPECT_EQ(linha.substr(84, 40), "Este cheque destina-se ao pagamento de: ");
    EXPECT_EQ(linha.substr(125), "DP-90017");
}

}  // namespace
