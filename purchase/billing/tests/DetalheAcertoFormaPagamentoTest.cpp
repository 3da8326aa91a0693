// The payment-line editor on a line of settlement 2450 of order 2401, opened from the
// settlement editor: due date and commitment from the payment form, value from the
// percentage, the commitment's checks and the label of a unified chart of accounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/DetalheAcertoFormaPagamento.h"
#include "purchase/billing/tests/AmbienteAcerto.h"
#include "purchase/orders/tests/EscolheNaPesquisa.h"

namespace {

class EditorLinhaPagamento : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
        AcertoComLote();
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14, DATA = TO_DATE('20/03/2026', "
            "'DD/MM/YYYY') WHERE ID_ACERTO = 2450");
    }

    // Opens the line editor on a new line of the settlement and runs acao while it is shown.
    void NaLinhaNova(const std::function<void(TF_DetalheAcertoFormaPagamento&, db::Query&)>& acao) {
        NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
            db::Query linhas;
            db::UpdateSql upd;
            linhas.SetDatabaseName("Data_Base");
            linhas.SQL().SetText(
                "SELECT AF.ID_ACERTO_FORMA_PAGAMENTO, AF.ID_ACERTO, AF.CODIGO_FORMA_PAGAMENTO, FP.DESCRICAO "
                "\"Forma Pagamento\", AF.SEQUENCIAL_ESPECIE_TITULO, AF.DATA, AF.PERCENTAGEM, AF.VALOR, "
                "AF.CODIGO_EMPENHO, EM.DESCRICAO \"Empenho\" FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO AF, "
                "ORVEX_MAT.FORMA_PAGAMENTO FP, ORVEX_GER.EMPENHO EM WHERE AF.ID_ACERTO = 2450 AND AF.CODIGO_FORMA_PAGAMENTO IS NOT NULL AND "
                "FP.CODIGO_FORMA_PAGAMENTO (+) = AF.CODIGO_FORMA_PAGAMENTO AND EM.CODIGO_EMPENHO (+) = "
                "AF.CODIGO_EMPENHO");
            linhas.SetCachedUpdates(true);
            linhas.SetUpdateObject(&upd);
            linhas.Open();
            F_DetalheAcertoFormaPagamento = ui::Create<TF_DetalheAcertoFormaPagamento>(&e);
            pessoa.OnModal("F_DetalheAcertoFormaPagamento", [&](ui::Form& f) {
                auto& w = dynamic_cast<TF_DetalheAcertoFormaPagamento&>(f);
                acao(w, linhas);
                linhas.Cancel();
                w.Close();
            });
            db::Query* q = &linhas;
            F_DetalheAcertoFormaPagamento->NovoRegistro(q);
            F_DetalheAcertoFormaPagamento->Free();
            e.Close();
        });
    }
    static void Forma(TF_DetalheAcertoFormaPagamento& w, db::Query& l, double forma) {
        l.FieldByName("CODIGO_FORMA_PAGAMENTO").SetValue(core::Variant(forma));
        w.DBEdit1Exit(w.DBEdit1);
    }
    static std::string Dia(core::DateTime d) { return core::text::FormatDateTime("dd/mm/yyyy", d); }
    static std::string Data(db::Query& l) { return Dia(l.FieldByName("DATA").AsDateTime()); }
};

struct CasoForma {
    const char* nome;
    const char* regra;
    double forma;
    const char* vencimento;
    double empenho;
};

class FormaDaLinha : public EditorLinhaPagamento, public ::testing::WithParamInterface<CasoForma> {};

TEST_P(FormaDaLinha, DueDateAndCommitmentFollowThePaymentForm) {
    const auto& c = GetParam();
    Sql(std::string("UPDATE ORVEX_PEC.PARAMETROS SET FORMA_CALCULO_VENCIMENTO = '") + c.regra +
        "' WHERE CODIGO_EMPRESA = 1");
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query& l) {
        Forma(w, l, c.forma);
        // the demo order was slaughtered on the day the database was made
        const core::DateTime abate = F_FaturamentoEntrada->MainTable->FieldByName("Data Abate").AsDateTime();
        EXPECT_EQ(Data(l), std::string(c.vencimento) == "abate+30" ? Dia(abate.DateOf() + 30) : c.vencimento);
        EXPECT_FALSE(w.AdrockDBDateTimeEdit1->Enabled());
        EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsFloat(), c.empenho);
        EXPECT_FALSE(l.FieldByName("Forma Pagamento").AsString().empty());
        EXPECT_FALSE(l.FieldByName("Empenho").AsString().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, FormaDaLinha,
                         ::testing::Values(CasoForma{"ThirtyDaysFromTheSlaughter", "A", 2402, "abate+30", 2402},
                                           CasoForma{"ThirtyDaysFromTheSettlement", "F", 2402, "19/04/2026", 2402},
                                           CasoForma{"CashFromTheSettlement", "F", 2401, "20/03/2026", 2401}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorLinhaPagamento, Form99LeavesTheDueDateToTheClerk) {
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query& l) {
        Forma(w, l, 2402);
        ASSERT_FALSE(w.AdrockDBDateTimeEdit1->Enabled());
        Forma(w, l, 99);
        EXPECT_TRUE(w.AdrockDBDateTimeEdit1->Enabled());
        EXPECT_FALSE(w.AdrockDBDateTimeEdit1->ReadOnly());
        EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsFloat(), 2401);  // no row: the cash commitment
    });
}

TEST_F(EditorLinhaPagamento, TransferPurchaseTakesTheTransferCommitment) {
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET COMPRA_TRANSFERENCIA = 1 WHERE ID_ORDEM_COMPRA_GADO = 2401");
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET EMPENHO_TRANSFERENCIA = 4101, ESPECIE_TRANSFERENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    // an expense commitment, as the list asks of a transfer order
    Sql("UPDATE ORVEX_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = 3303 WHERE CODIGO_EMPENHO = 4101");
    antesDoEditor = [&] {
        pessoa.ExpectMessage("Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?", ui::mrYes);
    };
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query& l) {
        Forma(w, l, 2402);
        EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsFloat(), 4101);
        EXPECT_EQ(l.FieldByName("Empenho").AsString(), "Manutenção de veículos");
    });
}

TEST_F(EditorLinhaPagamento, PercentageOfTheNetValuePlusOccurrences) {
    // a credit of 15.25: 50 % of 88,665.25 is 44,332.625, which goes to the even cent
    Sql("INSERT INTO ORVEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, CODIGO_OCORRENCIA, VALOR, ORIGEM) "
        "VALUES (2450, 2450, 3, 15.25, 'M')");
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query& l) {
        w.DBEdit3Enter(w.DBEdit3);
        l.FieldByName("PERCENTAGEM").SetValue(core::Variant(50.0));
        w.DBEdit3Exit(w.DBEdit3);
        EXPECT_DOUBLE_EQ(l.FieldByName("VALOR").AsFloat(), 44332.62);
        EXPECT_DOUBLE_EQ(w.VvalorOcorrencia, 15.25);
        // a typed value stays while the percentage is left unchanged
        l.FieldByName("VALOR").SetValue(core::Variant(40000.0));
        w.DBEdit3Enter(w.DBEdit3);
        w.DBEdit3Exit(w.DBEdit3);
        EXPECT_DOUBLE_EQ(l.FieldByName("VALOR").AsFloat(), 40000.0);
    });
}

struct CasoEmpenho {
    const char* nome;
    double codigo;
    const char* aviso;  // "" none
};

class EmpenhoDaLinha : public EditorLinhaPagamento, public ::testing::WithParamInterface<CasoEmpenho> {};

TEST_P(EmpenhoDaLinha, InactiveOrNonFinancialCommitmentIsRefused) {
    const auto& c = GetParam();
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query& l) {
        l.FieldByName("CODIGO_EMPENHO").SetValue(core::Variant(c.codigo));
        if (std::string(c.aviso).empty()) {
            EXPECT_NO_THROW(w.DBEdit2Exit(w.DBEdit2));
        } else {
            pessoa.ExpectMessage(c.aviso);
            EXPECT_THROW(w.DBEdit2Exit(w.DBEdit2), core::Abort);
        }
        pessoa.Verify();
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, EmpenhoDaLinha,
                         ::testing::Values(CasoEmpenho{"Active", 4101, ""},
                                           CasoEmpenho{"Inactive", 4102, "Empenho Desativado!!"},
                                           CasoEmpenho{"NotForFinance", 4103, "Empenho não ativado para Financeiro!!"},
                                           CasoEmpenho{"UnknownPasses", 987654, ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorLinhaPagamento, LookupsFillThePaymentFormAndTheCommitment) {
    Sql("UPDATE ORVEX_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = 2450 WHERE CODIGO_EMPENHO IN (4101, 4102, 4103)");
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET GRUPO_EMPENHO = 2450");
    std::vector<std::string> formas, empenhos;
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query& l) {
        EscolheNaPesquisa(pessoa, core::Variant(2402.0), &formas);
        ui::Dispatch::Click(*w.SpeedButton12);
        EXPECT_EQ(l.FieldByName("Forma Pagamento").AsString(), "30 dias");
        EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsFloat(), 2402);
        // a cancelled lookup changes nothing
        EscolheNaPesquisa(pessoa, core::Variant(), &empenhos);
        ui::Dispatch::Click(*w.SpeedButton1);
        EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsFloat(), 2402);
        pessoa.Verify();
    });
    EXPECT_NE(std::find(formas.begin(), formas.end(), "2401"), formas.end());
    EXPECT_NE(std::find(formas.begin(), formas.end(), "2402"), formas.end());
    // the configured group's active financial commitments only
    EXPECT_EQ(empenhos, std::vector<std::string>{"4101"});
}

TEST_F(EditorLinhaPagamento, UnifiedChartOfAccountsNamesTheCommitmentAnAccount) {
    std::string antes, depois;
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query&) { antes = w.lblEmpenho->Caption(); });
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = 1");
    NaLinhaNova([&](TF_DetalheAcertoFormaPagamento& w, db::Query&) { depois = w.lblEmpenho->Caption(); });
    EXPECT_EQ(antes, "Empenho");
    EXPECT_EQ(depois, "Conta Contábil");
}

}  // namespace
