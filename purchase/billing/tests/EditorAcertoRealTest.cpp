// The real settlement editor from the real settlement list of demo order 2550: a new
// settlement takes the farm's only lot and the order's payment forms at once, lots added and
// removed recompute the row, payment lines stay within the net value, and a new settlement
// left before its first post leaves nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/DetalheAcertoFormaPagamentoSituacao.h"
#include "purchase/billing/FaturamentoDetalheDesconto.h"
#include "purchase/billing/FaturamentoDetalheSituacao.h"
#include "purchase/billing/ItemFaturamentoDetalheSituacao.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class EditorAcertoReal : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        Lista().CheckBox1->SetChecked(true);
        Lista().PesquisaPadrao();
        ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2550.0)));
        F_FaturamentoDetalheSituacao = ui::Create<TF_FaturamentoDetalheSituacao>(&ModuleApplication());
        F_FaturamentoDetalheSituacao->Show();
    }
    void TearDown() override {
        if (F_FaturamentoDetalheSituacao) F_FaturamentoDetalheSituacao->Free();
        F_FaturamentoDetalheSituacao = nullptr;
        AmbienteListaFaturamento::TearDown();
    }
    TF_FaturamentoDetalheSituacao& Real() { return *F_FaturamentoDetalheSituacao; }
    // Runs the editor from the list's button; acao must leave it closed.
    void NoEditor(ui::SpeedButton* botao, const std::function<void(TF_ItemFaturamentoDetalheSituacao&)>& acao) {
        pessoa.OnModal("F_ItemFaturamentoDetalheSituacao",
                       [&](ui::Form& f) { acao(dynamic_cast<TF_ItemFaturamentoDetalheSituacao&>(f)); });
        ui::Dispatch::Click(*botao);
        pessoa.Verify();
    }
    // A second weighed "R" lot of the order worth valor (15 kg at valor the arroba).
    void SegundoLote(double valor) {
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SITUACAO_LOTE, INTEGRAL) "
            "VALUES (2552, 2550, 'R', 1)");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, QUANTIDADE, "
            "QUANTIDADE_ACERTO, PESO_LIQUIDO, VALOR_UNITARIO) VALUES (2552, 2552, 'V', 2, 2, 15, " +
            std::to_string(valor) + ")");
        Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEQUENCIA, PESO) "
            "VALUES (2552, 2552, 1, 200)");
    }
    void EscolheLote(const std::string& lote) {
        pessoa.OnModal("F_PesquisaGlobal5", [lote](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            if (d.Query->Locate(d.Query->Fields(0).FieldName(), core::Variant(lote)))
                ui::Dispatch::Click(*d.B_OK);
            else
                ui::Dispatch::Click(*d.B_Cancela);
        });
    }
    double Acerto() { return Valor("SELECT MAX(ID_ACERTO) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2550").AsFloat(); }
    double Linhas(const std::string& onde) {
        return Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = " + std::to_string(Acerto()) +
                     " AND SITUACAO_PAGAMENTO = 'R' AND " + onde);
    }
};

TEST_F(EditorAcertoReal, NewSettlementTakesTheFarmsOnlyLotAndTheOrdersForms) {
    int lotes = -1;
    NoEditor(Real().SpeedButton4, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        lotes = e.Q_LotesAbatidos->RecordCount();
        ui::Dispatch::Click(*e.Grava1);
    });
    EXPECT_EQ(lotes, 1);
    const double id = Acerto();
    EXPECT_DOUBLE_EQ(Coluna(id, "VALOR_LIQUIDO"), 43200);
    EXPECT_DOUBLE_EQ(Coluna(id, "VALOR_BRUTO"), 43200);
    EXPECT_EQ(Valor("SELECT SITUACAO_ACERTO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = " + std::to_string(id)).AsString(), "R");
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_LOTE_ABATE = 2550 AND ID_ACERTO = " + std::to_string(id)), 1);
    EXPECT_EQ(Linhas("PERCENTAGEM = 30 AND VALOR = 12960 AND CODIGO_FORMA_PAGAMENTO = 2401"), 1);
    EXPECT_EQ(Linhas("PERCENTAGEM = 70 AND VALOR = 30240 AND CODIGO_FORMA_PAGAMENTO = 2402"), 1);
    EXPECT_EQ(Real().Q_OutroAcerto->RecordCount(), 1);
}

TEST_F(EditorAcertoReal, NewSettlementLeftBeforeItsFirstPostLeavesNothing) {
    SegundoLote(1000);  // two lots: none is taken by itself
    NoEditor(Real().SpeedButton4, [&](TF_ItemFaturamentoDetalheSituacao& e) { ui::Dispatch::Click(*e.B_Sair); });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2550"), 0);
    EXPECT_EQ(Real().Q_OutroAcerto->RecordCount(), 0);
}

TEST_F(EditorAcertoReal, ExpensesComeOffOnceForTwoLotsAndRemovingOneLeavesTheOther) {
    SegundoLote(1000);
    double depoisDeDois = 0, depoisDeRetirar = 0;
    NoEditor(Real().SpeedButton4, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        Real().desconto_pf = 100;
        EscolheLote("2550");
        ui::Dispatch::Click(*e.SpeedButton4);
        EscolheLote("2552");
        ui::Dispatch::Click(*e.SpeedButton4);
        depoisDeDois = Coluna(Acerto(), "VALOR_LIQUIDO");
        ASSERT_TRUE(e.Q_LotesAbatidos->Locate("ID_LOTE_ABATE", core::Variant(2552.0)));
        ui::Dispatch::Click(*e.SpeedButton6);
        depoisDeRetirar = Coluna(Acerto(), "VALOR_LIQUIDO");
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_DOUBLE_EQ(depoisDeDois, 43200 + 1000 - 100);
    EXPECT_DOUBLE_EQ(depoisDeRetirar, 43200 - 100);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = " + std::to_string(Acerto())), 1);
    // the lines follow the net value of every post
    EXPECT_EQ(Linhas("VALOR = 12930"), 1);
}

TEST_F(EditorAcertoReal, LotsCannotChangeWhileAdvancesAreLinked) {
    NoEditor(Real().SpeedButton4, [&](TF_ItemFaturamentoDetalheSituacao& e) { ui::Dispatch::Click(*e.Grava1); });
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, ID_ACERTO, VALOR) VALUES (2553, " +
        std::to_string(Acerto()) + ", 500)");
    ASSERT_TRUE(Real().Q_OutroAcerto->Locate("ID_ACERTO", core::Variant(Acerto())));
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        pessoa.ExpectMessage("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.");
        ui::Dispatch::Click(*e.SpeedButton6);
        EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet2);
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = " + std::to_string(Acerto())), 1);
}

TEST_F(EditorAcertoReal, ClosedSettlementLocksItsEditing) {
    NoEditor(Real().SpeedButton4, [&](TF_ItemFaturamentoDetalheSituacao& e) { ui::Dispatch::Click(*e.Grava1); });
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = " + std::to_string(Acerto()));
    Real().AtivaQueryAcerto(Acerto());
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        for (ui::SpeedButton* b : {e.SpeedButton4, e.SpeedButton6, e.SpeedButton1, e.SpeedButton5, e.SpeedButton2,
                                   e.SpeedButton9, e.SpeedButton12})
            EXPECT_FALSE(b->Enabled()) << b->Name();
        EXPECT_TRUE(e.SpeedButton8->Enabled());
        ui::Dispatch::Click(*e.B_Sair);
    });
}

// A payment line typed in its window: the share derives the value, and a share that takes
// the stored lines past 100 % is refused at the post as well as when it is typed.
class LinhaAcertoReal : public EditorAcertoReal {
protected:
    void SetUp() override {
        EditorAcertoReal::SetUp();
        NoEditor(Real().SpeedButton4, [&](TF_ItemFaturamentoDetalheSituacao& e) { ui::Dispatch::Click(*e.Grava1); });
        ASSERT_TRUE(Real().Q_OutroAcerto->Locate("ID_ACERTO", core::Variant(Acerto())));
    }
    // Adds a line of form 2401 and commitment 2401 with the share typed.
    void NovaLinha(TF_ItemFaturamentoDetalheSituacao& e, const std::string& percentual) {
        pessoa.OnModal("F_DetalheAcertoFormaPagamentoSituacao", [&, percentual](ui::Form& f) {
            auto& l = dynamic_cast<TF_DetalheAcertoFormaPagamentoSituacao&>(f);
            ui::Dispatch::Type(*l.DBEdit1, "2401");
            ui::Dispatch::Focus(*l.DBEdit2);
            ui::Dispatch::Type(*l.DBEdit2, "2401");
            ui::Dispatch::Focus(*l.DBEdit3);
            ui::Dispatch::Type(*l.DBEdit3, percentual);
            ui::Dispatch::Focus(*l.DBEdit4);
            ui::Dispatch::Click(*l.B_Grava);
        });
        ui::Dispatch::Click(*e.SpeedButton1);
    }
    // A line whose share was set past the stored lines is refused when it is posted.
    void LinhaRecusada(TF_ItemFaturamentoDetalheSituacao& e) {
        pessoa.OnModal("F_DetalheAcertoFormaPagamentoSituacao", [&](ui::Form& f) {
            auto& l = dynamic_cast<TF_DetalheAcertoFormaPagamentoSituacao&>(f);
            db::Query& q = *e.Q_FormaPagamento;
            q.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsFloat(2401);
            q.FieldByName("CODIGO_EMPENHO").SetAsFloat(2401);
            q.FieldByName("DATA").SetValue(core::Variant(core::Clock::Today()));
            q.FieldByName("PERCENTAGEM").SetAsFloat(10);
            q.FieldByName("VALOR").SetAsFloat(4320);
            ui::Dispatch::Focus(*l.DBEdit1);
            pessoa.ExpectMessage("Porcentagem não deve ultrapassar a 100% !");
            ui::Dispatch::Click(*l.B_Grava);
            EXPECT_TRUE(l.Visible());
            l.Cancela();
            l.Close();
        });
        ui::Dispatch::Click(*e.SpeedButton1);
    }
};

TEST_F(LinhaAcertoReal, ShareOverTheStoredLinesIsRefusedAndAFittingOneTakesItsValue) {
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        ASSERT_TRUE(ui::Dispatch::Act(*e.PageControl1, [&] { e.PageControl1->SetActivePage(e.TabSheet1); }));
        LinhaRecusada(e);
        // the 70 % line goes: 30 % fits again
        ASSERT_TRUE(e.Q_FormaPagamento->Locate("PERCENTAGEM", core::Variant(70.0)));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*e.SpeedButton2);
        NovaLinha(e, "30");
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(Linhas("1 = 1"), 2);
    EXPECT_EQ(Linhas("PERCENTAGEM = 30 AND VALOR = 12960 AND CODIGO_EMPENHO = 2401"), 2);
}

// The pages of a stored real settlement of order 2550 with its lot.
class PaginasAcertoReal : public LinhaAcertoReal {
protected:
    std::string Id() { return std::to_string(static_cast<long long>(Acerto())); }
    // A paid purchase advance of 1,000.00 on the order.
    void AdiantamentoPago() {
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, DATA_EMISSAO, "
            "DATA_BAIXA) VALUES (2555, 1, 1000, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE))");
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR, "
            "TIPO, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO) VALUES (2555, 2550, 1000, 'COMPRA', 2555, 1)");
    }
    // An occurrence typed into the grid and posted by leaving it.
    void Pagina(TF_ItemFaturamentoDetalheSituacao& e, ui::TabSheet* pagina) {
        ASSERT_TRUE(ui::Dispatch::Act(*e.PageControl1, [&] { e.PageControl1->SetActivePage(pagina); }));
    }
    void Ocorrencia(TF_ItemFaturamentoDetalheSituacao& e, double codigo, double valor) {
        Pagina(e, e.TabSheet3);
        ui::Dispatch::Click(*e.SpeedButton7);
        db::Query& q = *e.Q_OcorrenciaAcerto;
        q.FieldByName("DATA").SetValue(core::Variant(core::Clock::Today()));
        q.FieldByName("CODIGO_OCORRENCIA").SetAsFloat(codigo);
        q.FieldByName("OBSERVACAO").SetAsString("Conferido na balança");
        q.FieldByName("VALOR").SetAsFloat(valor);
        ui::Dispatch::Act(*e.DBGrid4, [&] { e.DBGrid4Exit(e.DBGrid4); });
        if (q.State() != db::DataSetState::Browse) q.Cancel();
    }
};

TEST_F(PaginasAcertoReal, AdvancePickedInTheParametersIsLinkedToTheSettlement) {
    AdiantamentoPago();
    const double bruto = Coluna(Acerto(), "VALOR_BRUTO");
    double compra = -1;
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        pessoa.OnModal("F_FaturamentoDetalheDesconto", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(f);
            EXPECT_EQ(d.situacao_lote, "R");
            ASSERT_TRUE(d.Q_Adiantamento->Locate("CHAVE", core::Variant(2555.0)));
            ui::Dispatch::Click(*d.SpeedButton2);
            compra = d.NumEdit3->Value();
            ui::Dispatch::Click(*d.SpeedButton1);
        });
        Pagina(e, e.TabSheet2);
        ui::Dispatch::Click(*e.SpeedButton3);
        EXPECT_EQ(e.Q_AdiantamentosNotaEntrada->RecordCount(), 1);
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(compra, 1000);
    // the link, straight to the settlement, and the settlement without the advance
    EXPECT_EQ(Conta("ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ACERTO = " + Id() +
                    " AND SEQUENCIAL_TITULO_PAGAR = 2555 AND VALOR = 1000 AND SEQUENCIAL_NOTA_ENTRADA IS NULL"),
              1);
    EXPECT_EQ(Coluna(Acerto(), "ADIANTAMENTO_COMPRA"), 1000);
    EXPECT_EQ(Coluna(Acerto(), "VALOR_ADIANTAMENTO"), 1000);
    EXPECT_DOUBLE_EQ(Coluna(Acerto(), "VALOR_LIQUIDO"), Coluna(Acerto(), "VALOR_BRUTO") - 1000);
    EXPECT_GT(bruto, 0);
    EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"), 0);
}

TEST_F(PaginasAcertoReal, ParametersClosedWithoutOkDropThePicks) {
    AdiantamentoPago();
    const double liquido = Coluna(Acerto(), "VALOR_LIQUIDO");
    double escolhidos = -1;
    pessoa.OnModal("F_FaturamentoDetalheDesconto", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(f);
        ASSERT_TRUE(d.Q_Adiantamento->Locate("CHAVE", core::Variant(2555.0)));
        ui::Dispatch::Click(*d.SpeedButton2);
        escolhidos = d.Q_TempAdiantamentoNotaEntrada->RecordCount();
        d.Close();
    });
    // the list's own item
    ui::Dispatch::Act(*Real().DBGrid1, [&] { Real().SpeedButton1Click(nullptr); });
    pessoa.Verify();
    EXPECT_EQ(escolhidos, 1);
    EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"), 0);
    EXPECT_EQ(Coluna(Acerto(), "VALOR_LIQUIDO"), liquido);
}

TEST_F(PaginasAcertoReal, DebitsMayNotTakeTheNetValueBelowZero) {
    const double liquido = Coluna(Acerto(), "VALOR_LIQUIDO");
    ASSERT_GT(liquido, 0);
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        pessoa.ExpectMessage("O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode "
                             "ser menor que zero!");
        Ocorrencia(e, 2510, liquido + 0.01);
        EXPECT_EQ(e.Q_OcorrenciaAcerto->RecordCount(), 0);
        // a credit first makes room for it
        Ocorrencia(e, 2511, 200);
        Ocorrencia(e, 2510, liquido + 200);
        EXPECT_EQ(e.Q_OcorrenciaAcerto->RecordCount(), 2);
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(Conta("ORVEX_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = " + Id()), 2);
}

struct CasoFechamento {
    const char* nome;
    bool pelaCaixa;  // the close box, else "Sair"
};
class FechamentoAcertoReal : public PaginasAcertoReal, public ::testing::WithParamInterface<CasoFechamento> {};
TEST_P(FechamentoAcertoReal, ATypedOccurrenceIsPostedWhenTheEditorCloses) {
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        Pagina(e, e.TabSheet3);
        ui::Dispatch::Click(*e.SpeedButton7);
        db::Query& q = *e.Q_OcorrenciaAcerto;
        q.FieldByName("DATA").SetValue(core::Variant(core::Clock::Today()));
        q.FieldByName("CODIGO_OCORRENCIA").SetAsFloat(2511);
        q.FieldByName("OBSERVACAO").SetAsString("Bonificação por rendimento");
        q.FieldByName("VALOR").SetAsFloat(75);
        if (GetParam().pelaCaixa)
            ui::Dispatch::Act(e, [&] { e.Close(); });
        else
            ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(Conta("ORVEX_PEC.OCORRENCIA_ACERTO WHERE VALOR = 75 AND CODIGO_OCORRENCIA = 2511 AND ID_ACERTO = " + Id()),
              1);
}
INSTANTIATE_TEST_SUITE_P(Casos, FechamentoAcertoReal,
                         ::testing::Values(CasoFechamento{"TheCloseBox", true}, CasoFechamento{"Sair", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PaginasAcertoReal, DeletedOccurrenceLeavesTheDatabase) {
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        Ocorrencia(e, 2510, 100);
        EXPECT_EQ(e.Q_OcorrenciaAcerto->FieldByName("DESCRICAO_TIPO").AsString(), "Débito");
        pessoa.ExpectMessage("Confirma a exclusão desta Ocorrência?", ui::mrYes);
        ui::Dispatch::Click(*e.SpeedButton10);
        EXPECT_TRUE(e.Q_OcorrenciaAcerto->IsEmpty());
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(Conta("ORVEX_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = " + Id()), 0);
}

TEST_F(PaginasAcertoReal, APickedValueAboveWhatTheAdvanceHasIsNotStored) {
    double guardado = -1;
    AdiantamentoPago();
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        pessoa.OnModal("F_FaturamentoDetalheDesconto", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(f);
            ASSERT_TRUE(d.Q_Adiantamento->Locate("CHAVE", core::Variant(2555.0)));
            ui::Dispatch::Click(*d.SpeedButton2);
            db::Query& t = *d.Q_TempAdiantamentoNotaEntrada;
            const auto digita = [&](double v) {
                ui::Dispatch::Act(*d.DBGrid2, [&] {
                    t.Edit();
                    t.FieldByName("VALOR").SetAsFloat(v);
                    d.DBGrid2Exit(d.DBGrid2);
                });
            };
            pessoa.ExpectMessage("Operação não permitida! O Valor informado 1.000,01 é maior que o valor máximo "
                                 "1.000,00 (Valor - Ressarcimento em Aberto).");
            digita(1000.01);
            EXPECT_EQ(t.State(), db::DataSetState::Edit);
            t.Cancel();
            digita(800);
            guardado = Valor("SELECT VALOR FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA").AsFloat();
            EXPECT_EQ(d.NumEdit3->Value(), 800);
            d.Close();
        });
        Pagina(e, e.TabSheet2);
        ui::Dispatch::Click(*e.SpeedButton3);
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(guardado, 800);
    // closed without the OK: the pick is gone
    EXPECT_EQ(Conta("ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"), 0);
}

TEST_F(PaginasAcertoReal, ConfirmingWithoutPickingAnAvailableAdvanceAsksBeforeClosing) {
    int perguntas = 0;
    AdiantamentoPago();
    NoEditor(Real().SpeedButton5, [&](TF_ItemFaturamentoDetalheSituacao& e) {
        pessoa.OnModal("F_FaturamentoDetalheDesconto", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(f);
            // nothing asked: the settlement stays as it is and the window open
            ui::Dispatch::Click(*d.SpeedButton1);
            EXPECT_TRUE(d.confirmado);
            const char* pergunta = "Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?";
            pessoa.ExpectMessage(pergunta, ui::mrNo);
            ui::Dispatch::CloseWindow(d);
            EXPECT_TRUE(d.Visible());
            pessoa.ExpectMessage(pergunta, ui::mrYes);
            ui::Dispatch::CloseWindow(d);
            perguntas = 2;
        });
        Pagina(e, e.TabSheet2);
        ui::Dispatch::Click(*e.SpeedButton3);
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(perguntas, 2);
}

}  // namespace
