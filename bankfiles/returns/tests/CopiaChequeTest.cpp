// The text copies of the cheques ("Cheque.txt"): pages of 34 lines with the titles each cheque
// pays, continued on a second page after 14 titles, and the copy button of the cheque window.
#include <gtest/gtest.h>

#include <unistd.h>

#include "bankfiles/returns/ImpressaoCheque.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora_Numero.h"
#include "bankfiles/returns/tests/AmbienteCheque.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace {

namespace fs = std::filesystem;

class CopiaCheque : public AmbienteCheque {
protected:
    // Movement 3603 already pays two titles; n more, numbered from 1 of 50,00 each.
    void MaisTitulos(int n) {
        for (int i = 1; i <= n; ++i) {
            const std::string k = std::to_string(3640 + i);
            Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, VALOR_TITULO, ORIGEM, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO_BANCO) VALUES (" + k +
                ", 1, 101, 'T" + std::to_string(i) + "', 50, 'M', 1, '-')");
            Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_LIQUIDO) VALUES (" + k + ", " + k +
                ", 3603, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 50)");
        }
    }
    static TCheque Cheque(double movimento, double valor) { return TCheque{movimento, "", core::DateTime(), valor}; }
    std::vector<std::string> Copia() const { return PessoaRemessa::LinhasDe(pasta / "Cheque.txt"); }

    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell{shell};
};

TEST_F(CopiaCheque, QuatorzeTitulosCabemNumaPagina) {
    MaisTitulos(12);
    ImprimeCopias({Cheque(3603, 7430.15)}, 1, "1201", 3);
    const auto l = Copia();
    ASSERT_EQ(l.size(), 34u);
    EXPECT_EQ(l[0], std::string(46, ' ') + "Copia: 3/1");
    EXPECT_EQ(l[1], std::string(12, ' ') + "BANCO DO BRASIL S.A.");
    EXPECT_EQ(l[2], std::string(12, ' ') + "1201" + std::string(44, ' ') + "17/12/2026");
    EXPECT_EQ(l[5], std::string(8, ' ') + "         -" + std::string(30, ' ') + "7.430,15");
    EXPECT_EQ(l[7].substr(0, 20), "       SETE MIL, QUA");
    EXPECT_EQ(l[10], std::string(29, ' ') + "Agropecuária Santa Luzia");
    EXPECT_EQ(l[11], "     " + std::string(69, '='));
    // Species right-aligned in 5, the title number padded to 10, the value right-aligned in 12.
    EXPECT_EQ(l[12].substr(0, 20), "      DP 88123      ");
    EXPECT_EQ(l[12].substr(l[12].size() - 13), "     5.000,15");
    for (size_t i = 12; i < 26; ++i) EXPECT_FALSE(l[i].empty()) << i;
    for (size_t i = 26; i < 34; ++i) EXPECT_TRUE(l[i].empty()) << i;
}

TEST_F(CopiaCheque, QuinzeTitulosContinuamNaSegundaPagina) {
    MaisTitulos(13);
    ImprimeCopias({Cheque(3603, 7430.15)}, 1, "1201", 7);
    const auto l = Copia();
    ASSERT_EQ(l.size(), 68u);
    EXPECT_EQ(l[0], std::string(46, ' ') + "Copia: 7/1");
    EXPECT_EQ(l[26], "");
    EXPECT_EQ(l[30], "       CONTINUA NA PROXIMA COPIA");
    EXPECT_EQ(l[34], "       CONTINUACAO DA COPIA ANTERIOR         Copia: 7/2");
    EXPECT_EQ(l[35], l[1]);
    EXPECT_EQ(l[36], l[2]);
    EXPECT_EQ(l[45], l[10]);
    EXPECT_EQ(l[46], l[11]);
    // One title on the second page, then 20 empty lines.
    EXPECT_FALSE(l[47].empty());
    for (size_t i = 48; i < 68; ++i) EXPECT_TRUE(l[i].empty()) << i;
}

TEST_F(CopiaCheque, EmpenhoSemTitulosEMovimentoSemNadaNaoTomaNumero) {
    // 3604 pays nothing but a commitment; 3605 pays nothing at all.
    Sql("UPDATE ORVEX_FIN.MOVIMENTO_BANCARIO SET CODIGO_EMPENHO = 21 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3604");
    ImprimeCopias({Cheque(3605, 3200), Cheque(3604, 980.4), Cheque(3606, 15890.72)}, 1, "1201", 10);
    const auto l = Copia();
    ASSERT_EQ(l.size(), 68u);
    EXPECT_EQ(l[0], std::string(46, ' ') + "Copia: 10/1");
    EXPECT_EQ(l[12], "       -  -         " + std::string("Impostos a recolher") + std::string(19, ' ') + "       980,40");
    EXPECT_EQ(l[34], std::string(46, ' ') + "Copia: 11/1");
}

TEST_F(CopiaCheque, ArquivoVaiParaAImpressoraComOCaminhoEntreAspas) {
    ImprimeCopias({Cheque(3606, 15890.72)}, 1, "1201", 1);
    const std::string arquivo = (pasta / "Cheque.txt").string();
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].command, "command.com /c Type \"" + arquivo + "\" > PRN");
    ASSERT_EQ(porta.jobs.size(), 1u);
    EXPECT_EQ(porta.jobs[0].data, Bytes(arquivo));
}

class BotaoCopia : public CopiaCheque {
protected:
    void SetUp() override {
        CopiaCheque::SetUp();
        janela = AbreJanelaBrasil();
    }
    void TearDown() override {
        FechaJanela(janela);
        CopiaCheque::TearDown();
    }
    // The copy-number dialog answered with a number and one of its buttons.
    void Responde(const std::string& numero, bool ok) {
        pessoa.OnModal("TF_Impressao_Cheque_Tremora_Numero", [numero, ok](ui::Form& f) {
            auto& d = dynamic_cast<TF_Impressao_Cheque_Tremora_Numero&>(f);
            EXPECT_EQ(d.Caption(), "Informe o número da cópia cheque...");
            ui::Dispatch::Focus(*d.AdrockSpinEdit1);
            ui::Dispatch::Type(*d.AdrockSpinEdit1, numero);
            ui::Dispatch::Click(ok ? *d.B_OK : *d.B_Cancela);
        });
    }
    TF_Impressao_Cheque_Tremora* janela = nullptr;
};

TEST_F(BotaoCopia, CopiasDaListaAPartirDoNumeroDigitado) {
    Responde("40", true);
    ui::Dispatch::Click(*janela->SpeedButton1);
    EXPECT_EQ(janela->inicial_copia, 40);
    // Of the five waiting cheques only 3603 and 3606 pay titles.
    const auto l = Copia();
    ASSERT_EQ(l.size(), 68u);
    EXPECT_EQ(l[0], std::string(46, ' ') + "Copia: 40/1");
    EXPECT_EQ(l[34], std::string(46, ' ') + "Copia: 41/1");
    EXPECT_EQ(porta.jobs.size(), 1u);
}

TEST_F(BotaoCopia, CanceladoGuardaONumeroENaoImprime) {
    Responde("12", false);
    ui::Dispatch::Click(*janela->SpeedButton1);
    EXPECT_EQ(janela->inicial_copia, 12);
    EXPECT_FALSE(fs::exists(pasta / "Cheque.txt"));
    EXPECT_TRUE(porta.jobs.empty());
    EXPECT_TRUE(shell.requests.empty());
}

}  // namespace
