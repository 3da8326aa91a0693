// Receipts of the selected cheques and the list of the cheques issued, from the cheque window on
// the demo account of Banco do Brasil: one receipt per cheque and payee, the list grouped by
// supplier with its sums.
#include <gtest/gtest.h>

#include <algorithm>

#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "bankfiles/returns/ReciboCheque.h"
#include "bankfiles/returns/Relatorio_Recibo.h"
#include "bankfiles/returns/tests/AmbienteCheque.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace {

class ReciboCheque : public AmbienteCheque {
protected:
    void SetUp() override {
        AmbienteCheque::SetUp();
        VisualizaRelatorioCheque = [this](const print::Document& d) { documentos.push_back(d); };
        janela = AbreJanelaBrasil();
    }
    void TearDown() override {
        VisualizaRelatorioCheque = nullptr;
        FechaJanela(janela);
        AmbienteCheque::TearDown();
    }
    void Seleciona(std::initializer_list<double> movimentos) {
        for (double m : movimentos) {
            ASSERT_TRUE(janela->Q_Work_Cheque->Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", core::Variant(m)));
            janela->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    // A press of the given button of the receipt window, the print dialogs answered in turn.
    void Recibos(const char* botao, std::initializer_list<bool> dialogos) {
        pessoa.OnModal("TF_Relatorio_Recibo", [botao](ui::Form& f) {
            ui::Dispatch::Click(*dynamic_cast<ui::SpeedButton*>(f.FindComponent(botao)));
            ui::Dispatch::Click(*dynamic_cast<ui::SpeedButton*>(f.FindComponent("B_Sair")));
        });
        for (bool aceita : dialogos) pessoa.ExpectPrintDialog(aceita);
        ui::Dispatch::Click(*janela->SpeedButton2);
        EXPECT_FALSE(pessoa.Pending());
    }
    // The texts of the named element on every page, in order.
    std::vector<std::string> Textos(const std::string& elemento) const {
        std::vector<std::string> r;
        for (const auto& p : documentos.back().Pages)
            for (const auto& item : p.items)
                if (auto* t = std::get_if<print::TextItem>(&item); t && t->name == elemento) r.push_back(t->text);
        return r;
    }
    std::vector<print::Document> documentos;
    TF_Impressao_Cheque_Tremora* janela = nullptr;
};

TEST_F(ReciboCheque, SemSelecaoSoAvisa) {
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !");
    ui::Dispatch::Click(*janela->SpeedButton2);
    EXPECT_FALSE(pessoa.Pending());
    EXPECT_TRUE(documentos.empty());
}

TEST_F(ReciboCheque, DoisFavorecidosDaoDoisRecibosComOChequeInteiroPorExtenso) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = 102 WHERE SEQUENCIAL_TITULO_PAGAR = 3602");
    Seleciona({3603});
    Recibos("B_Visualiza", {true});
    EXPECT_FALSE(pessoa.Pending());
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos("VALOR_BRUTO"), (std::vector<std::string>{"5.100,15", "2.400,00"}));
    EXPECT_EQ(Textos("ACRESCIMO1"), (std::vector<std::string>{"0,00", "30,00"}));
    EXPECT_EQ(Textos("DESCONTO1"), (std::vector<std::string>{"100,00", "0,00"}));
    EXPECT_EQ(Textos("VALOR_LIQUIDO"), (std::vector<std::string>{"5.000,15", "2.430,00"}));
    const auto extenso = Textos("QRRichText1");
    ASSERT_EQ(extenso.size(), 2u);
    EXPECT_EQ(extenso[0], extenso[1]);
    EXPECT_EQ(extenso[0].rfind("SETE MIL", 0), 0u) << extenso[0];  // 7.430,15, the whole cheque
    EXPECT_EQ(Textos("DOCUMENTO"), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(Textos("RELACAO_TITULOS")[0], Valor("SELECT ORVEX_FIN.F_TITULOS_PAGOS_CHEQUE(3603) FROM DUAL").AsString());
    const auto recebemos = Textos("QRLabelRecebemos");
    ASSERT_FALSE(recebemos.empty());
    EXPECT_EQ(recebemos[0].rfind("Recebemos de ", 0), 0u);
    // two receipts share a page
    EXPECT_EQ(documentos.back().PageCount(), 1);
}

TEST_F(ReciboCheque, ChequeSemTitulosUsaONominalESemEndereco) {
    Seleciona({3602});
    Recibos("B_Visualiza", {true});
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos("RAZAO_SOCIAL"), (std::vector<std::string>{"Pecuária Boa Vista"}));
    EXPECT_EQ(Textos("VALOR_BRUTO"), (std::vector<std::string>{"12.500,00"}));
    EXPECT_EQ(Textos("VALOR_LIQUIDO"), (std::vector<std::string>{"12.500,00"}));
    EXPECT_EQ(Textos("ACRESCIMO1"), (std::vector<std::string>{"0,00"}));
    EXPECT_EQ(Textos("ENDERECO"), (std::vector<std::string>{""}));
    const auto data = Textos("QRLabelData");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_NE(data[0].find(", 17 de DEZEMBRO de 2026"), std::string::npos) << data[0];
}

TEST_F(ReciboCheque, TitulosExcluidosPelaEspecieNaoDaoRecibo) {
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (3690, 'REC', 'Recibo')");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = 3690 WHERE SEQUENCIAL_TITULO_PAGAR = 3603");
    Seleciona({3606});
    Recibos("B_Visualiza", {true});
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(documentos.back().PageCount(), 0);
}

TEST_F(ReciboCheque, ImprimePerguntaDuasVezesECancelarNaoImprime) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    Seleciona({3602});
    Recibos("B_Imprime", {true, false});
    EXPECT_TRUE(shell.requests.empty());
    Recibos("B_Imprime", {true, true});
    EXPECT_EQ(shell.requests.size(), 1u);
    EXPECT_TRUE(documentos.empty());
    EXPECT_FALSE(pessoa.Pending());
}

TEST_F(ReciboCheque, RelacaoDaFaixaAgrupaPorFornecedorComSomas) {
    // 100-102 takes the first three of the list, whatever is selected
    janela->AdrockSpinEdit3->SetText("100");
    janela->AdrockSpinEdit4->SetText("102");
    ui::Dispatch::Click(*janela->b_relacao);
    ASSERT_EQ(documentos.size(), 1u);
    const auto& textos = documentos.back().Pages.at(0).Texts();
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Relação Cheques Emitidos"), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Banco: BANCO DO BRASIL S.A."), textos.end());
    const auto grupos = Textos("RAZAO_SOCIAL_FORNECEDOR");
    const auto somas = Textos("QRExprGrupo");
    ASSERT_EQ(grupos.size(), somas.size());
    ASSERT_FALSE(grupos.empty());
    double soma = 0;
    for (const auto& v : Textos("VALOR")) soma += core::text::StrToFloat(core::text::StringReplaceAll(v, ".", ""));
    EXPECT_EQ(Textos("QRExprTotal"), (std::vector<std::string>{core::text::FormatFloat("###,###,##0.00", soma)}));
}

TEST_F(ReciboCheque, RelacaoDeFaixaVaziaNaoMostraNada) {
    Sql("UPDATE ORVEX_FIN.WORK_CHEQUE SET IMPRIME = 0");
    ui::Dispatch::Click(*janela->b_executa);
    janela->AdrockSpinEdit3->SetText("100");
    janela->AdrockSpinEdit4->SetText("102");
    janela->b_relacaoClick(janela->b_relacao);
    EXPECT_TRUE(documentos.empty());
}

}  // namespace
