// The invoice-row editor opened by "Inclui NF PJ / NFe" on legal-entity settlement 2450 of
// order 2401: the seller's invoice picked from the order, the plant's own invoice that must
// meet its item lines, Sair leaving nothing behind, and removing a row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscais.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscaisComplemento.h"
#include "purchase/billing/LinhaNotaAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class JanelaNotaFiscalAcerto : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
        AcertoComLote();
        Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1, SEQUENCIAL_CATEGORIA_ENTRADA = 14 "
            "WHERE ID_ACERTO = 2450");
        // the seller's invoice of the lot's 10 heads registered with the order, worth its gross value
        Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, "
            "ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_NOTA, SERIE, ESPECIE, COMPLEMENTO, VALOR_TOTAL, "
            "BASE_CALCULO_ICMS, ALIQUOTA_ICMS, DATA_EMISSAO, DATA_ENTRADA) VALUES (2520, 2401, 2201, 2201, 7123, "
            "'2', 'NFP', 0, 88650, 0, 12, TO_DATE('10/03/2026', 'DD/MM/YYYY'), TO_DATE('11/03/2026', "
            "'DD/MM/YYYY'))");
        Sql("INSERT INTO ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, ID_NOTA_FISCAL_PRODUTOR, "
            "ID_ESPECIE_GADO, QUANTIDADE, VALOR) VALUES (2520, 2520, 1, 10, 88650)");
    }

    // The seller's invoice row 2511 stored with its incoming invoice 2511, as saving it leaves it.
    void LinhaTerceiro(double valor = 88650) {
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
            "TIPO_NOTA, ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA, SERIE, ESPECIE, VALOR, MODELO_DOCUMENTO_FISCAL, "
            "DATA_EMISSAO, DATA_ENTRADA) VALUES (2511, 2450, 2511, 'J', 2520, 7123, '2', 'NFP', " + std::to_string(valor) +
            ", 4, "
            "TO_DATE('10/03/2026', 'DD/MM/YYYY'), TO_DATE('11/03/2026', 'DD/MM/YYYY'))");
        faturamento::EmTransacao([] { faturamento::ProcessaLinhaNota(2450, 2511); });
    }

    // Opens the invoice-row editor on a new row of the settlement and runs acao while it shows.
    void NaNotaNova(const std::function<void(TF_ItemFaturamentoDetalheNotasFiscais&, db::Query&)>& acao) {
        NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
            pessoa.OnModal("F_ItemFaturamentoDetalheNotasFiscais", [&](ui::Form& f) {
                acao(dynamic_cast<TF_ItemFaturamentoDetalheNotasFiscais&>(f), *e.Q_AcertoNotaFiscal);
            });
            ui::Dispatch::Click(*e.SpeedButton17);
            e.Close();
        });
    }

    // The person picks the producer invoice with this id in the lookup.
    void EscolheNotaProdutor(double id) {
        pessoa.OnModal("F_PesquisaGlobal5", [id](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            ui::Dispatch::Click(d.Query->Locate("Id", core::Variant(id)) ? *d.B_OK : *d.B_Cancela);
        });
    }

    void LinhaEspecie(TF_ItemFaturamentoDetalheNotasFiscais& w, double quantidade, double unitario) {
        pessoa.OnModal("F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento", [=](ui::Form& f) {
            auto& s = dynamic_cast<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento&>(f);
            s.MainTable->FieldByName("ID_ESPECIE_GADO").SetValue(core::Variant(1.0));
            s.MainTable->FieldByName("QUANTIDADE").SetValue(core::Variant(quantidade));
            s.MainTable->FieldByName("VALOR_UNITARIO").SetValue(core::Variant(unitario));
            s.CalculaTotal(nullptr);
            ui::Dispatch::Click(*s.B_Grava);
        });
        ui::Dispatch::Click(*w.b_adicionaEspecie);
    }

    static void Tipo(TF_ItemFaturamentoDetalheNotasFiscais& w, db::Query& n, const char* tipo) {
        n.FieldByName("TIPO_NOTA").SetValue(core::Variant(std::string(tipo)));
        w.cxDBRadioTipoNotaClick(w.cxDBRadioTipoNota);
    }
};

TEST_F(JanelaNotaFiscalAcerto, SellersInvoicePickedFromTheOrderBecomesTheSettlementsIncomingInvoice) {
    NaNotaNova([&](TF_ItemFaturamentoDetalheNotasFiscais& w, db::Query& n) {
        EXPECT_EQ(n.FieldByName("TIPO_NOTA").AsString(), "J");
        EXPECT_TRUE(w.b_NumeroNota->Visible());
        EscolheNotaProdutor(2520);
        ui::Dispatch::Click(*w.b_NumeroNota);
        EXPECT_EQ(n.FieldByName("NUMERO_NOTA").AsFloat(), 7123);
        EXPECT_EQ(n.FieldByName("ESPECIE").AsString(), "NFP");
        EXPECT_EQ(n.FieldByName("VALOR").AsFloat(), 88650);
        ui::Dispatch::Click(*w.B_Grava);
    });
    const auto r = faturamento::Le(
        "SELECT AN.TIPO_NOTA, N.NOTA_ENTRADA, N.VALOR_TOTAL, NF.SITUACAO, A.SEQUENCIAL_NOTA_ENTRADA - "
        "AN.SEQUENCIAL_NOTA_ENTRADA, (SELECT SUM(I.QUANTIDADE) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I WHERE "
        "I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN, "
        "ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF, ORVEX_PEC.ACERTO A WHERE AN.ID_ACERTO = 2450 AND "
        "AN.ID_NOTA_FISCAL_PRODUTOR = 2520 AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND "
        "NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND A.ID_ACERTO = AN.ID_ACERTO");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].AsString(), "J");
    EXPECT_EQ(r[0][1].AsString(), "7123");
    EXPECT_EQ(r[0][2].AsFloat(), 88650);
    EXPECT_EQ(r[0][3].AsString(), "D");
    EXPECT_EQ(r[0][4].AsFloat(), 0);  // the settlement points at its seller's invoice
    EXPECT_EQ(r[0][5].AsFloat(), 10);
}

TEST_F(JanelaNotaFiscalAcerto, OwnInvoiceIsKeptOnlyWhenItsItemLinesMeetItsValue) {
    LinhaTerceiro(87650);
    NaNotaNova([&](TF_ItemFaturamentoDetalheNotasFiscais& w, db::Query& n) {
        Tipo(w, n, "P");
        EXPECT_EQ(n.FieldByName("ESPECIE").AsString(), "NFe");
        EXPECT_EQ(n.FieldByName("MODELO_DOCUMENTO_FISCAL").AsFloat(), 5);
        EXPECT_GT(n.FieldByName("NUMERO_NOTA").AsFloat(), 0);
        EXPECT_EQ(w.lblDescricaoGrid->Caption(), "Itens");
        n.FieldByName("VALOR").SetValue(core::Variant(1000.0));
        LinhaEspecie(w, 6, 100);
        pessoa.ExpectMessage("Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em "
                             "Itens\rVerifique!");
        ui::Dispatch::Click(*w.B_Grava);
        EXPECT_TRUE(w.Visible());
        LinhaEspecie(w, 4, 100);
        ui::Dispatch::Click(*w.B_Grava);
    });
    const auto r = faturamento::Le(
        "SELECT N.VALOR_TOTAL, I.QUANTIDADE, I.VALOR_TOTAL FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN, "
        "ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.ITEM_ESPECIE_NOTA I WHERE AN.ID_ACERTO = 2450 AND AN.TIPO_NOTA = 'P' "
        "AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND I.SEQUENCIAL_NOTA_ENTRADA = "
        "N.SEQUENCIAL_NOTA_ENTRADA ORDER BY I.VALOR_TOTAL DESC");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][0].AsFloat(), 1000);
    EXPECT_EQ(r[0][2].AsFloat(), 600);
    EXPECT_EQ(r[1][1].AsFloat(), 4);
    EXPECT_EQ(r[1][2].AsFloat(), 400);
}

TEST_F(JanelaNotaFiscalAcerto, SairLeavesATypedComplementUnstored) {
    LinhaTerceiro();
    NaNotaNova([&](TF_ItemFaturamentoDetalheNotasFiscais& w, db::Query& n) {
        Tipo(w, n, "C");
        EXPECT_TRUE(w.pnlCategoriaComplemento->Visible());
        n.FieldByName("NUMERO_NOTA").SetValue(core::Variant(88.0));
        n.FieldByName("SERIE").SetValue(core::Variant(std::string("1")));
        n.FieldByName("VALOR").SetValue(core::Variant(50.0));
        ui::Dispatch::Click(*w.B_Sair);
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = 2450 AND TIPO_NOTA <> 'J'"), 0);
}

TEST_F(JanelaNotaFiscalAcerto, RowWithAPaidTitleIsNotRemovedAnUnpaidOneGoesWithItsTitles) {
    LinhaTerceiro();
    Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
        "VALOR, PERCENTAGEM, DATA, SITUACAO_PAGAMENTO) VALUES (2512, 2450, 2511, 88650, 100, "
        "TO_DATE('10/04/2026', 'DD/MM/YYYY'), 'C')");
    ASSERT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 2511"), 1);
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_NOTA_ENTRADA = 2511");
    auto exclui = [&](bool baixado) {
        NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
            ASSERT_TRUE(e.Q_AcertoNotaFiscal->Locate("SEQUENCIAL_NOTA_ENTRADA", core::Variant(2511.0)));
            if (baixado) pessoa.ExpectMessageContaining("Existem títulos a pagar baixados");
            ui::Dispatch::Click(*e.SpeedButton19);
            e.Close();
        });
    };
    exclui(true);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO_NOTA_FISCAL = 2511"), 1);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 2511"), 1);
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 2511");
    exclui(false);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO_NOTA_FISCAL = 2511"), 0);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 2511"), 0);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = 2512"), 0);
}

TEST_F(JanelaNotaFiscalAcerto, FunruralIsSpreadOverTheInvoicesByValue) {
    LinhaTerceiro(1000);
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
        "TIPO_NOTA, NUMERO_NOTA, SERIE, ESPECIE, VALOR) VALUES (2513, 2450, 2513, 'P', 9, '1', 'NFe', 2000)");
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_FUNRURAL = 100 WHERE ID_ACERTO = 2450");
    faturamento::EmTransacao([] { faturamento::ProcessaLinhaNota(2450, 2513); });
    const auto r = faturamento::Le("SELECT SEQUENCIAL_NOTA_ENTRADA, IMPOSTO_CREDITADO FROM ORVEX_MAT.TRIBUTACAO_ENTRADA "
                                   "WHERE CODIGO_TIPO_IMPOSTO = 7 AND SEQUENCIAL_NOTA_ENTRADA IN (2511, 2513) "
                                   "ORDER BY 1");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0][1].AsFloat(), 33.33);
    EXPECT_DOUBLE_EQ(r[1][1].AsFloat(), 66.67);
}

TEST_F(JanelaNotaFiscalAcerto, ProducerInvoiceStaysLinkedOnceTheSettlementHasLots) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 0 WHERE ID_ACERTO = 2450");
    Sql("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = 2450 WHERE ID_NOTA_FISCAL_PRODUTOR = 2401");
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        e.PageControl2->SetActivePage(e.TabSheet6);
        pessoa.ExpectMessage("Operação não permitida! \rExistem Lotes abatidos para este acerto.");
        ui::Dispatch::Click(*e.SpeedButton20);
        EXPECT_EQ(e.PageControl2->ActivePage(), e.TabSheet5);
        e.Close();
    });
    EXPECT_EQ(Conta("ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_NOTA_FISCAL_PRODUTOR = 2401 AND ID_ACERTO = 2450"), 1);
}

}  // namespace
