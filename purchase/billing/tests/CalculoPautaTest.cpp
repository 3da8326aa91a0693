// The billing calculation over the state list price: the lots' price lines grouped per
// species and ICMS rate of the producer invoices, and the calculation window opened from the
// billing shortcuts on the settlement of the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/CalculoFaturamentoEntrada.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/JanelaCalculoFaturamentoEntrada.h"
#include "purchase/billing/RCalculoFaturamentoEntrada.h"
#include "platform/print/Document.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using namespace faturamento;

GrupoPreco Grupo(int especie, double valor, double icms, double quantidade, double acertada) {
    GrupoPreco g;
    g.especie = especie;
    g.descricao = especie == 1 ? "Boi" : "Vaca";
    g.valor = valor;
    g.aliquotaIcms = icms;
    g.quantidade = quantidade;
    g.quantidadeAcerto = acertada;
    g.ufEmpresa = "MS";
    return g;
}

TEST(AgrupamentoPauta, JoinsASpeciesLotsAveragesItsPriceAndLeavesEmptyGroupsOut) {
    const LinhasPauta r = AgrupaPrecos({Grupo(1, 300, 12, 5, 5), Grupo(1, 310, 12, 3, 3), Grupo(1, 999, 12, 0, 4),
                                        Grupo(1, 280, 7, 2, 2), Grupo(2, 200, 12, 2, 2)});
    ASSERT_EQ(r.linhas.size(), 3u);
    EXPECT_EQ(r.linhas[0].especie, 1);
    EXPECT_DOUBLE_EQ(r.linhas[0].quantidade, 8);
    EXPECT_DOUBLE_EQ(r.linhas[0].valor, 305);
    EXPECT_DOUBLE_EQ(r.linhas[1].aliquotaIcms, 7);
    EXPECT_DOUBLE_EQ(r.linhas[1].valor, 280);
    EXPECT_DOUBLE_EQ(r.linhas[2].valor, 200);
    // every settled head counts, also those of the empty group
    EXPECT_DOUBLE_EQ(r.totalCabecas, 16);
    EXPECT_FALSE(r.empresaSP);
}

class PrecosDoAcerto : public AmbienteListaFaturamento {
protected:
    std::vector<GrupoPreco> Le(bool porLote) {
        ConsultaPauta c;
        c.porLote = porLote;
        c.ordem = 2401;
        c.entidade = 2201;
        c.uf = "MS";
        c.situacao = 1;
        return LeGruposPreco(c);
    }
};

TEST_F(PrecosDoAcerto, OrderAndLotModesReadTheLotsAtTheStatesListPriceAndInvoiceRate) {
    LimpaClausulaIn(0);
    InsereClausulaIn(0, core::Variant(2401.0));
    for (bool porLote : {false, true}) {
        const auto g = Le(porLote);
        ASSERT_EQ(g.size(), 1u) << porLote;
        EXPECT_EQ(g[0].especie, 1);
        EXPECT_DOUBLE_EQ(g[0].valor, 3200);
        EXPECT_DOUBLE_EQ(g[0].aliquotaIcms, 12);
        EXPECT_DOUBLE_EQ(g[0].quantidade, 10);
        EXPECT_DOUBLE_EQ(g[0].quantidadeAcerto, 10);
    }
    // heads not settled yet: none left
    ConsultaPauta abertos;
    abertos.porLote = false, abertos.ordem = 2401, abertos.uf = "MS", abertos.situacao = 0;
    ASSERT_EQ(LeGruposPreco(abertos).size(), 1u);
    EXPECT_DOUBLE_EQ(LeGruposPreco(abertos)[0].quantidade, 0);
    // 4,500 kg at 300.00 the arroba, less the purchase advance
    EXPECT_DOUBLE_EQ(ValorRomaneio(false, 2401, 1000), 89000);
}

class JanelaCalculo : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
        AcertoComLote();
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = 0");
    }
    // Opens the calculation from the shortcuts while the editor shows settlement 2450.
    void NaJanela(const std::function<void(TF_CalculoFaturamentoEntrada&)>& acao) {
        NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
            pessoa.OnModal("F_CalculoFaturamentoEntrada",
                           [&](ui::Form& f) { acao(dynamic_cast<TF_CalculoFaturamentoEntrada&>(f)); });
            ASSERT_TRUE(F_FaturamentoEntradaAtalhos->SpeedButton2->Enabled());
            F_FaturamentoEntradaAtalhos->SpeedButton2Click(F_FaturamentoEntradaAtalhos->SpeedButton2);
            e.Close();
        });
    }
};

TEST_F(JanelaCalculo, ListPriceValuesOfTheLotAndCalculatedValuesOnlyAfterExecuting) {
    bool atualizaAntes = true, atualizaDepois = false;
    double liquido = 0, funrural = 0;
    NaJanela([&](TF_CalculoFaturamentoEntrada& c) {
        ASSERT_EQ(c.Q_ValoresPauta.RecordCount(), 1);
        // 3,200.00 less 12 % of ICMS on 10 heads, less 1.5 % of Funrural over the invoice's ICMS too
        EXPECT_DOUBLE_EQ(c.Q_ValoresPauta.FieldByName("VALOR TOTAL").AsFloat(), 27680);
        liquido = c.valoresPauta.totalLiquido;
        funrural = c.valoresPauta.valorFunrural;
        atualizaAntes = c.SpeedButton2->Enabled();
        pessoa.ExpectMessage("Digite o Percentual!");
        ui::Dispatch::Click(*c.CheckBox1);
        ui::Dispatch::Click(*c.SpeedButton1);
        c.NumEdit1->SetValue(50);
        ui::Dispatch::Click(*c.SpeedButton1);
        atualizaDepois = c.SpeedButton2->Enabled();
        EXPECT_EQ(c.Q_Calculo.RecordCount(), 1);
        ui::Dispatch::Click(*c.B_Sair);
    });
    EXPECT_FALSE(atualizaAntes);
    EXPECT_TRUE(atualizaDepois);
    EXPECT_DOUBLE_EQ(funrural, 480);
    EXPECT_DOUBLE_EQ(liquido, 27680 + 3840);
}

TEST_F(JanelaCalculo, ListPriceUpdateWritesTheOrdersValuesIntoTheSettlement) {
    NaJanela([&](TF_CalculoFaturamentoEntrada& c) {
        ui::Dispatch::Click(*c.SpeedButton4);
        EXPECT_EQ(c.pauta, 1);
        ui::Dispatch::Click(*c.B_Sair);
    });
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 27680 + 3840);
    EXPECT_DOUBLE_EQ(Coluna(2450, "ICMS_ORIGEM"), 3840);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNRURAL"), 480);
    EXPECT_DOUBLE_EQ(Coluna(2450, "ALIQUOTA_FUNRURAL"), 1.5);
}

// A calculated line shows whether or not it has a commitment, a payment form or a title species.
TEST_F(JanelaCalculo, PaymentBoxListsLinesWithoutCommitmentFormOrSpecies) {
    const char* linhas[] = {"2461, 2401, 1, 2401", "2462, 2401, 1, NULL", "2463, NULL, 1, 2401", "2464, 2401, NULL, 2401"};
    for (const char* l : linhas)
        Sql(std::string("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
                        "SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, ID_ACERTO, DATA, VALOR, SITUACAO_PAGAMENTO) VALUES (") +
            l + ", 2450, TRUNC(SYSDATE), 100, 'R')");
    std::vector<int64_t> listadas;
    std::string empenho;
    NaJanela([&](TF_CalculoFaturamentoEntrada& c) {
        db::Query& q = *c.Q_AcertoFormaPagamento;
        for (q.First(); !q.Eof(); q.Next()) listadas.push_back(q.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").AsInteger());
        ASSERT_TRUE(q.Locate("ID_ACERTO_FORMA_PAGAMENTO", core::Variant(2462.0)));
        empenho = q.FieldByName("Empenho").AsString();
        EXPECT_TRUE(c.SpeedButton5->Enabled());
        c.Close();
    });
    EXPECT_EQ(listadas, (std::vector<int64_t>{2461, 2462, 2463, 2464}));
    EXPECT_EQ(empenho, "");
}

TEST_F(JanelaCalculo, PaymentBoxPrintsANoteForEachCalculatedLineAndOwnInvoice) {
    // the settlement's invoice and a complement of it; two calculated lines and one of the settlement's own
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA, "
        "VALOR_TOTAL) VALUES (2455, 1, 2401, 2455, 900)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA, "
        "VALOR_TOTAL) VALUES (2456, 1, 2401, 2456, 50)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2450, 2455, 'F')");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2450, 2456, 'C')");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, DATA, VALOR, "
        "SITUACAO_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO) VALUES (2461, 2450, TO_DATE('13/05/2024', 'DD/MM/YYYY'), 1234.5, 'R', 2401, 1, 2401)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, DATA, VALOR, "
        "SITUACAO_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO) VALUES (2462, 2450, TO_DATE('31/05/2024', 'DD/MM/YYYY'), 700, 'R', 2401, 1, 2401)");
    bool abriu = false;
    NaJanela([&](TF_CalculoFaturamentoEntrada& c) {
        ASSERT_TRUE(c.SpeedButton8->Enabled());
        pessoa.OnModal("F_RCalculoFaturamentoEntrada", [&](ui::Form& f) {
            abriu = true;
            auto& r = dynamic_cast<TF_RCalculoFaturamentoEntrada&>(f);
            EXPECT_TRUE(r.RadioButton1->Checked());
            EXPECT_TRUE(r.RadioButton1->Enabled());
            EXPECT_FALSE(r.RadioButton2->Enabled());
            EXPECT_FALSE(r.RadioButton3->Enabled());
            EXPECT_TRUE(r.NumEdit1->Visible());
            const print::Document d = r.Documento();
            ASSERT_EQ(d.Pages.size(), 2u) << "the complement and the settlement's own line print nothing";
            // highest line first
            EXPECT_TRUE(d.Pages[0].HasText("Trinta e Um dia(s) do mes de MAIO de 2024"));
            EXPECT_TRUE(d.Pages[0].HasText("700,00"));
            EXPECT_TRUE(d.Pages[1].HasText("Treze dia(s) do mes de MAIO de 2024"));
            EXPECT_TRUE(d.Pages[1].HasText("1.234,50"));
            EXPECT_TRUE(d.Pages[1].HasText("João Batista Ferreira"));
            EXPECT_TRUE(d.Pages[1].HasText("Campo Grande, "));
            EXPECT_TRUE(d.Pages[1].HasText("Não Negociável"));
            EXPECT_FALSE(d.Pages[1].HasText("Tavernela, "));
            r.Close();
        });
        ui::Dispatch::Click(*c.SpeedButton8);
        // the payment grid's pop-up item prints the same notes
        auto* item = dynamic_cast<ui::MenuItem*>(c.FindComponent("ImprimeFormaPagamento1"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetShortCut(), ui::TextToShortCut("Ctrl+I"));
        abriu = false;
        pessoa.OnModal("F_RCalculoFaturamentoEntrada", [&](ui::Form& f) {
            abriu = true;
            f.Close();
        });
        item->Click();
        ui::Dispatch::Click(*c.B_Sair);
    });
    EXPECT_TRUE(abriu);
    EXPECT_EQ(F_RCalculoFaturamentoEntrada, nullptr) << "released after its modal run";
}

}  // namespace
