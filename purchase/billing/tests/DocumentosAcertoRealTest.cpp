// The promissory notes of a real settlement: one page per payment line, the day and the
// amount in words, and the emitter lines only for an accepted emitter.
#include <gtest/gtest.h>

#include <variant>
#include <string>

#include "platform/print/Document.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/FaturamentoDetalheSituacao.h"
#include "purchase/billing/RFaturamentoEntradaSituacao.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class DocumentosAcertoReal : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, DATA, SITUACAO_ACERTO, "
            "VALOR_LIQUIDO, ENCERRADO) VALUES (2555, 2550, 2201, TRUNC(SYSDATE), 'R', 3000, 0)");
        const char* linhas[][3] = {{"2555", "TO_DATE('05/03/2024', 'DD/MM/YYYY')", "1234.5"},
                                   {"2556", "TO_DATE('31/03/2024', 'DD/MM/YYYY')", "1000"},
                                   {"2557", "TO_DATE('13/04/2024', 'DD/MM/YYYY')", "765.5"}};
        for (const auto& l : linhas)
            Sql(std::string("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, DATA, "
                            "VALOR, SITUACAO_PAGAMENTO) VALUES (") + l[0] + ", 2555, " + l[1] + ", " + l[2] + ", 'R')");
        // a line of another kind is no note
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, DATA, VALOR, "
            "SITUACAO_PAGAMENTO) VALUES (2558, 2555, TRUNC(SYSDATE), 9, 'C')");
        Sql("INSERT INTO ORVEX_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (2202, 4107)");
        Lista().CheckBox1->SetChecked(true);
        Lista().PesquisaPadrao();
        ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2550.0)));
        F_FaturamentoDetalheSituacao = ui::Create<TF_FaturamentoDetalheSituacao>(&ModuleApplication());
        F_FaturamentoDetalheSituacao->Show();
        F_RFaturamentoEntradaSituacao = ui::Create<TF_RFaturamentoEntradaSituacao>(F_FaturamentoDetalheSituacao);
        F_RFaturamentoEntradaSituacao->Show();
    }
    void TearDown() override {
        if (F_FaturamentoDetalheSituacao) F_FaturamentoDetalheSituacao->Free();
        F_FaturamentoDetalheSituacao = nullptr;
        AmbienteListaFaturamento::TearDown();
    }
    TF_RFaturamentoEntradaSituacao& Janela() { return *F_RFaturamentoEntradaSituacao; }
    void Emitente(const std::string& codigo) {
        ui::Dispatch::Type(*Janela().NumEdit1, codigo);
        Janela().NumEdit1Exit(Janela().NumEdit1);
    }
    static bool Tem(const print::Page& p, const std::string& texto) { return p.HasText(texto); }
    // The lines a wrapped element printed, joined by blanks.
    static std::string Linhas(const print::Page& p, const std::string& elemento) {
        std::string r;
        for (const auto& i : p.items)
            if (const auto* t = std::get_if<print::TextItem>(&i); t && t->name == elemento)
                r += (r.empty() ? "" : " ") + t->text;
        return r;
    }
};

TEST_F(DocumentosAcertoReal, OnePagePerLineWithTheDayAndAmountInWords) {
    Emitente("2202");
    const print::Document d = Janela().Documento();
    ASSERT_EQ(d.Pages.size(), 3u);
    const print::Page& p = d.Pages[0];
    EXPECT_TRUE(Tem(p, "1.234,50"));
    EXPECT_TRUE(Tem(p, "Cinco dia(s) do mes de MARÇO de 2024"));
    EXPECT_EQ(Linhas(p, "txtExtenso1"), "(MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS)");
    EXPECT_TRUE(Tem(p, "Não Negociável"));
    EXPECT_EQ(Linhas(p, "txtEmitente1"), "Agropecuária Rio Negro Ltda");
    EXPECT_EQ(Linhas(p, "txtEmitente2"), "Agropecuária Rio Negro Ltda");
    EXPECT_TRUE(Tem(d.Pages[1], "Trinta e Um dia(s) do mes de MARÇO de 2024"));
    EXPECT_TRUE(Tem(d.Pages[2], "Treze dia(s) do mes de ABRIL de 2024"));
}

TEST_F(DocumentosAcertoReal, RefusedEmitterPrintsNoEmitter) {
    Emitente("2202");
    pessoa.ExpectMessage("O Código selecionado não é um funcionário válido! ");
    Janela().NumEdit1->SetText("");
    Emitente("2201");
    pessoa.Verify();
    EXPECT_EQ(Janela().Label2->Caption(), "");
    const print::Document d = Janela().Documento();
    ASSERT_FALSE(d.Pages.empty());
    EXPECT_EQ(Linhas(d.Pages[0], "txtEmitente1"), "");
    EXPECT_FALSE(Tem(d.Pages[0], "Agropecuária Rio Negro Ltda"));
}

TEST(DiaPorExtenso, FirstFifthAndLastDays) {
    EXPECT_EQ(TF_RFaturamentoEntradaSituacao::DiaExtenso(1), "Um");
    EXPECT_EQ(TF_RFaturamentoEntradaSituacao::DiaExtenso(5), "Cinco");
    EXPECT_EQ(TF_RFaturamentoEntradaSituacao::DiaExtenso(31), "Trinta e Um");
}

}  // namespace
