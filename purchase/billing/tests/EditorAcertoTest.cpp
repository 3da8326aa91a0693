// The settlement editor opened from the billing list on the demo orders: what a new
// settlement fills in by itself, the pages of what hangs from a settlement, which controls a
// closed settlement or an operation without finance leaves, the seller and farm lookups and
// the TFSA and FUNDEPEC buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "purchase/billing/SaidaAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class EditorAcerto : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
    }
    static std::vector<std::string> Textos(db::Query& q, const char* campo) {
        std::vector<std::string> r;
        for (q.First(); !q.Eof(); q.Next()) r.push_back(q.FieldByName(campo).DisplayText());
        return r;
    }
};

TEST_F(EditorAcerto, NewSettlementTakesTheOnlySellerFarmAndLotWithItsProducerInvoice) {
    std::string vendedor, fazenda;
    std::vector<std::string> notas, lotes;
    bool paginaNotas = false, painelPJ = true;
    NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
        vendedor = e.DBEdit1->Text();
        fazenda = e.DBEdit2->Text();
        notas = Textos(*e.Q_NotaFiscalProdutor, "NUMERO_NOTA_FISCAL_PRODUTOR");
        lotes = Textos(*e.Q_LotesAbatidos, "NUMERO_LOTE");
        paginaNotas = e.TabSheet6->TabVisible();
        painelPJ = e.Panel5->Visible();
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(vendedor, "2201");
    EXPECT_EQ(fazenda, "2201");
    EXPECT_EQ(notas, std::vector<std::string>{"5501"});
    EXPECT_EQ(lotes, std::vector<std::string>{"1"});
    EXPECT_TRUE(paginaNotas);
    EXPECT_FALSE(painelPJ);
}

// Two clerks start a settlement of one order: the first one's took the order's only lot, and
// the second one's editor says so instead of showing an empty lot grid without a word.
TEST_F(EditorAcerto, ASecondNewSettlementOfAnOrderWhoseLotIsTakenSaysWhere) {
    AcertoComLote();
    std::vector<std::string> lotes{"?"};
    antesDoEditor = [&] {
        pessoa.ExpectMessage("Não há lote para este acerto: o lote 1 desta ordem já está no acerto 2450.");
    };
    NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
        lotes = Textos(*e.Q_LotesAbatidos, "NUMERO_LOTE");
        e.Close();
    });
    EXPECT_EQ(lotes, std::vector<std::string>{});
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 1);
}

TEST_F(EditorAcerto, PagesListWhatHangsFromTheSettlement) {
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2460, SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    Sql("INSERT INTO ORVEX_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (2450, 'Trinta dias', 30)");
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
        "VALUES (2450, 'DP', 'Duplicata')");
    Sql("INSERT INTO ORVEX_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (2450, 'Compra de gado')");
    const std::string linha =
        "INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
        "SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO, "
        "SEQUENCIAL_NOTA_ENTRADA, VALOR_ADIANTAMENTO, VALOR_OCORRENCIA) VALUES ";
    Sql(linha + "(2451, 2450, 2450, 2450, TRUNC(SYSDATE) + 30, 70, 62055, 2450, 'C', 2460, 1000, 200)");
    // another invoice's line and a line of another situation stay off the page
    Sql(linha + "(2452, 2450, 2450, 2450, TRUNC(SYSDATE), 30, 26595, 2450, 'C', 2461, 0, 0)");
    Sql(linha + "(2453, 2450, 2450, 2450, TRUNC(SYSDATE), 30, 26595, 2450, 'R', 2460, 0, 0)");
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR, "
        "TIPO) VALUES (2455, 2401, 1000, 'Frete')");
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "ID_ADIANTAMENTO_COMPRA_GADO, CODIGO_EMPENHO, VALOR) VALUES (2450, 2460, 2455, '2450', 1000)");
    Sql("INSERT INTO ORVEX_PEC.OCORRENCIA (CODIGO_OCORRENCIA, DESCRICAO, TIPO) VALUES (2450, 'Animal machucado', 'D')");
    Sql("INSERT INTO ORVEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, CODIGO_OCORRENCIA, VALOR, ORIGEM) "
        "VALUES (2450, 2450, 2450, 200, 'M')");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, ID_ESPECIE_GADO, QUANTIDADE, "
        "VALOR_UNITARIO, VALOR_TOTAL) VALUES (2450, 2450, 1, 1, 2500, 2500)");
    std::vector<std::string> valores, brutos, adiantamentos, tipos, ocorrencias, devolucoes;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        valores = Textos(*e.Q_FormaPagamento, "VALOR");
        brutos = Textos(*e.Q_FormaPagamento, "VALOR_BRUTO");
        adiantamentos = Textos(*e.Q_AdiantamentosNotaEntrada, "EMPENHO");
        tipos = Textos(*e.Q_AdiantamentosNotaEntrada, "TIPO");
        ocorrencias = Textos(*e.Q_OcorrenciaAcerto, "DESCRICAO");
        devolucoes = Textos(*e.Q_Devolucao, "VALOR_TOTAL");
        e.Close();
    });
    EXPECT_EQ(valores, std::vector<std::string>{"62.055,00"});
    EXPECT_EQ(brutos, std::vector<std::string>{"62.855,00"});
    EXPECT_EQ(adiantamentos, std::vector<std::string>{"00002450 - Compra de gado"});
    EXPECT_EQ(tipos, std::vector<std::string>{"Frete"});
    EXPECT_EQ(ocorrencias, std::vector<std::string>{"Animal machucado"});
    EXPECT_EQ(devolucoes, std::vector<std::string>{"2.500,00"});
}

TEST_F(EditorAcerto, ClosedSettlementOpensWithEveryEditingControlOff) {
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1, SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    std::vector<bool> ligados;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{e.SpeedButton4, e.SpeedButton6, e.SpeedButton12,
                                                                  e.SpeedButton9, e.B_CalcularTFSA, e.B_Grava})
            ligados.push_back(c->Enabled());
        e.Close();
    });
    EXPECT_EQ(ligados, std::vector<bool>(6, false));
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 1);
}

struct CasoFinanceiro {
    const char* nome;
    const char* preparo;
    bool painel;
};

class FinanceiroDaCategoria : public EditorAcerto, public ::testing::WithParamInterface<CasoFinanceiro> {};

TEST_P(FinanceiroDaCategoria, PaymentPagesFollowTheOperationsFinanceFlag) {
    if (*GetParam().preparo) Sql(GetParam().preparo);
    AcertoComLote();
    bool painel = !GetParam().painel;
    std::vector<bool> abas;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        painel = e.pnlDesabilitaFinanceiro->Visible();
        for (ui::TabSheet* t : {e.TabSheet1, e.TabSheet2, e.TabSheet3, e.TabSheet4}) abas.push_back(t->Enabled());
        e.Close();
    });
    EXPECT_EQ(painel, GetParam().painel);
    EXPECT_EQ(abas, std::vector<bool>(4, !GetParam().painel));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FinanceiroDaCategoria,
    ::testing::Values(CasoFinanceiro{"NoParameterRowGeneratesFinance", "", false},
                      CasoFinanceiro{"CategoryWithoutFinance",
                                     "INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, "
                                     "CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, GERA_FINANCEIRO) VALUES (2450, 1, 14, 0)",
                                     true},
                      CasoFinanceiro{"CategoryWithFinance",
                                     "INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, "
                                     "CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, GERA_FINANCEIRO) VALUES (2450, 1, 14, 1)",
                                     false},
                      CasoFinanceiro{"AnotherCompanysRowDoesNotCount",
                                     "INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, "
                                     "CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, GERA_FINANCEIRO) VALUES (2450, 2, 14, 0)",
                                     false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorAcerto, CtrlF12ShowsTheFundepecButtonAndHidesItAgain) {
    AcertoComLote();
    std::vector<bool> visto;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        for (int i = 0; i < 3; ++i) {
            visto.push_back(e.btnFundepec->Visible() && e.btnFundepec->Enabled());
            ui::Dispatch::Key(e, ui::VK_F12, ui::ssCtrl);
        }
        e.Close();
    });
    EXPECT_EQ(visto, (std::vector<bool>{false, true, false}));
}

TEST_F(EditorAcerto, FundepecButtonComputesTheFundAgain) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET ALIQUOTA_FUNDEPEC = 0.5 WHERE CODIGO_EMPRESA = 1");
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_FUNDEPEC = 1, SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Key(e, ui::VK_F12, ui::ssCtrl);
        ui::Dispatch::Click(*e.btnFundepec);
        e.Close();
    });
    // 0.5 % of the gross 88650.00
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_FUNDEPEC"), 443.25);
}

struct CasoTfsa {
    const char* nome;
    ui::ModalResult resposta;
    double encerrado;
    const char* legenda;
};

// Settlement 2450 of order 2401 with its invoice 2460 of 10 oxen, TFSA 3.00 a head.
class AcertoComTfsa : public EditorAcerto {
protected:
    void PreparaTfsa() {
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET TFSA_UTILIZA = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("DELETE FROM ORVEX_PEC.PARAMETROS_TFSA WHERE CODIGO_EMPRESA = 1");
        Sql("INSERT INTO ORVEX_PEC.PARAMETROS_TFSA (ID_PARAMETROS_TFSA, CODIGO_EMPRESA, ID_ESPECIE_GADO, TIPO, ALIQUOTA) "
            "VALUES (2450, 1, 1, 'A', 3)");
        Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM, DATA_EMISSAO) "
            "VALUES (2460, 1, 'F', TRUNC(SYSDATE))");
        Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
            "QUANTIDADE, VALOR_TOTAL) VALUES (2460, 2460, 1, 10, 90000)");
        AcertoComLote();
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2460, SEQUENCIAL_CATEGORIA_ENTRADA = 14 "
            "WHERE ID_ACERTO = 2450");
    }
    double Tfsa() {
        return Valor("SELECT NVL(DESCONTO_TFSA, 0) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2460")
            .AsFloat();
    }
};

class TfsaDoAcerto : public AcertoComTfsa, public ::testing::WithParamInterface<CasoTfsa> {};

TEST_P(TfsaDoAcerto, ComputingTfsaClosesTheSettlement) {
    const CasoTfsa& c = GetParam();
    PreparaTfsa();
    std::string legenda;
    bool lotes = true, visivel = false;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        visivel = e.B_CalcularTFSA->Visible();
        pessoa.ExpectMessage("Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? ", c.resposta);
        ui::Dispatch::Click(*e.B_CalcularTFSA);
        legenda = e.B_CalcularTFSA->Caption();
        lotes = e.SpeedButton4->Enabled();
        e.Close();
    });
    EXPECT_TRUE(visivel);
    EXPECT_EQ(Coluna(2450, "ENCERRADO"), c.encerrado);
    EXPECT_EQ(legenda, c.legenda);
    EXPECT_EQ(lotes, c.encerrado == 0);
    EXPECT_EQ(Tfsa(), c.encerrado == 1 ? 30 : 0);
}

// Undone, the discount goes and the settlement it closed is open again, as its editing is.
TEST_F(AcertoComTfsa, UndoingTfsaReopensTheSettlement) {
    PreparaTfsa();
    std::string legenda;
    bool lotes = false;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        pessoa.ExpectMessage("Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? ", ui::mrYes);
        ui::Dispatch::Click(*e.B_CalcularTFSA);
        pessoa.ExpectMessage("Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? ",
                             ui::mrYes);
        ui::Dispatch::Click(*e.B_CalcularTFSA);
        legenda = e.B_CalcularTFSA->Caption();
        lotes = e.SpeedButton4->Enabled();
        e.Close();
    });
    pessoa.Verify();
    EXPECT_EQ(Coluna(2450, "ENCERRADO"), 0);
    EXPECT_EQ(Tfsa(), 0);
    EXPECT_EQ(legenda, "Calcular &TFSA");
    EXPECT_TRUE(lotes);
}

INSTANTIATE_TEST_SUITE_P(Casos, TfsaDoAcerto,
                         ::testing::Values(CasoTfsa{"Yes", ui::mrYes, 1, "Desfazer &TFSA"},
                                           CasoTfsa{"No", ui::mrNo, 0, "Calcular &TFSA"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorAcerto, TfsaButtonHiddenWhenTheCompanyDoesNotUseIt) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET TFSA_UTILIZA = 0 WHERE CODIGO_EMPRESA = 1");
    AcertoComLote();
    bool visivel = true;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        visivel = e.B_CalcularTFSA->Visible();
        e.Close();
    });
    EXPECT_FALSE(visivel);
}

// The person picks the row whose first column is codigo in the next lookup; oferecidos gets
// the first column of every row offered.
void EscolheNaPesquisa(ui::testing::ScriptedInteraction& pessoa, const std::string& codigo,
                       std::vector<std::string>& oferecidos) {
    pessoa.OnModal("F_PesquisaGlobal5", [codigo, &oferecidos](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        db::Query& q = *d.Query;
        for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(0).AsString());
        if (!q.Locate(q.Fields(0).FieldName(), core::Variant(codigo))) {
            ui::Dispatch::Click(*d.B_Cancela);
            return;
        }
        ui::Dispatch::Click(*d.B_OK);
    });
}

TEST_F(EditorAcerto, LookupsOfferTheSellersAndFarmsOfTheOrdersProducerInvoices) {
    // a second seller with a producer invoice of another farm on order 2401
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, "
        "ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_NOTA, SERIE, DATA_EMISSAO, VALOR_TOTAL) "
        "VALUES (2450, 2401, 2204, 2202, 5550, '1', TRUNC(SYSDATE), 1000)");
    NovoAcerto(2450, 2401, 2201);
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    std::vector<std::string> vendedores, fazendas;
    std::string vendedor, fazenda, nome;
    double farmBeforeSave = 0;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        EscolheNaPesquisa(pessoa, "2202", vendedores);
        ui::Dispatch::Click(*e.SpeedButton12);
        EscolheNaPesquisa(pessoa, "2204", fazendas);
        ui::Dispatch::Focus(*e.DBEdit2);
        ui::Dispatch::Key(e, ui::VK_F3);
        vendedor = e.DBEdit1->Text();
        fazenda = e.DBEdit2->Text();
        nome = e.lblPecuarista->Caption();
        // nothing is stored until the settlement is saved
        farmBeforeSave = Coluna(2450, "ID_PROPRIEDADE_RURAL");
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(vendedores, (std::vector<std::string>{"2201", "2202"}));
    EXPECT_EQ(fazendas, std::vector<std::string>{"2204"});
    EXPECT_EQ(vendedor, "2202");
    EXPECT_EQ(fazenda, "2204");
    EXPECT_EQ(nome, "Agropecuária Rio Negro Ltda");
    EXPECT_EQ(farmBeforeSave, 2201);
    EXPECT_EQ(Coluna(2450, "ID_PROPRIEDADE_RURAL"), 2204);
}

TEST_F(EditorAcerto, LookupsOffOnceTheSettlementHasLots) {
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    std::vector<bool> antes, depois;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        antes = {e.SpeedButton12->Enabled(), e.SpeedButton9->Enabled()};
        ui::Dispatch::Click(*e.SpeedButton6);
        depois = {e.SpeedButton12->Enabled(), e.SpeedButton9->Enabled()};
        ui::Dispatch::Click(*e.SpeedButton4);
        e.Close();
    });
    EXPECT_EQ(antes, (std::vector<bool>{false, false}));
    EXPECT_EQ(depois, (std::vector<bool>{true, true}));
}

struct CasoPendente {
    const char* nome;
    std::vector<std::string> preparo;
    bool pergunta;                           // the pending-advance question comes
    ui::ModalResult resposta;
    std::vector<std::string> justificativas;  // typed one after the other into the dialog
    bool fecha;
    const char* gravada;  // "" none
};

class AdiantamentoPendente : public EditorAcerto, public ::testing::WithParamInterface<CasoPendente> {};

TEST_P(AdiantamentoPendente, LeavingWithAPendingAdvanceNeedsAJustification) {
    const CasoPendente& c = GetParam();
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR, "
        "DEDUZ_ACERTO_FINAL) VALUES (2450, 2401, 5000, 0)");
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14, SEQUENCIAL_NOTA_ENTRADA = 2460 "
        "WHERE ID_ACERTO = 2450");
    for (const auto& p : c.preparo) Sql(p);
    bool fechou = false;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        if (c.pergunta)
            pessoa.ExpectMessage(
                "Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?",
                c.resposta);
        if (c.resposta == ui::mrYes)
            pessoa.OnModal("F_ItemFaturamentoDetalheJustificativaAdiantamento", [&](ui::Form& f) {
                auto& j = dynamic_cast<TF_ItemFaturamentoDetalheJustificativaAdiantamento&>(f);
                for (size_t i = 0; i < c.justificativas.size(); ++i) {
                    if (i + 1 < c.justificativas.size())
                        pessoa.ExpectMessage("É necessário informar uma justificativa contendo ao menos 3 caracteres.");
                    j.edtJustificativa->SetText(c.justificativas[i]);
                    ui::Dispatch::Click(*j.btnConfirmar);
                }
                if (j.Visible()) j.Close();
            });
        fechou = e.CloseQuery();
        pessoa.Verify();
        // without the advance the editor closes without asking again
        Sql("DELETE FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ADIANTAMENTO_COMPRA_GADO = 2450");
        e.Close();
    });
    EXPECT_EQ(fechou, c.fecha);
    const auto r = Valor("SELECT MAX(JUSTIFICATIVA) FROM ORVEX_PEC.LOG_ADIANTAMENTO WHERE ID_ACERTO = 2450");
    EXPECT_EQ(r.IsNull() ? std::string() : r.AsString(), c.gravada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AdiantamentoPendente,
    ::testing::Values(
        CasoPendente{"AnsweredNoStays", {}, true, ui::mrNo, {}, false, ""},
        CasoPendente{"JustifiedLeaves", {}, true, ui::mrYes, {"Deduz no próximo lote"}, true, "Deduz no próximo lote"},
        CasoPendente{"ThreeCharactersAreEnough", {}, true, ui::mrYes, {"ab", "abc"}, true, "abc"},
        CasoPendente{"DialogClosedWithoutJustificationStays", {}, true, ui::mrYes, {}, false, ""},
        CasoPendente{"AdvanceDeductedOnTheSettlementsInvoice",
                     {"INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
                      "SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_COMPRA_GADO, VALOR) VALUES (2450, 2460, 2450, 5000)"},
                     false, ui::mrNone, {}, true, ""},
        CasoPendente{"AdvancePartlyDeducted",
                     {"INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
                      "SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_COMPRA_GADO, VALOR) VALUES (2450, 2460, 2450, 4000)"},
                     true, ui::mrNo, {}, false, ""},
        CasoPendente{"ClosedSettlementIsNotAsked", {"UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2450"},
                     false, ui::mrNone, {}, true, ""},
        CasoPendente{"AdvanceTitleIssuedAfterTheEntryDate",
                     {"INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                      "DATA_EMISSAO, VALOR_TITULO) VALUES (2450, 1, 2401, TRUNC(SYSDATE) + 1, 5000)",
                      "UPDATE ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_TITULO_PAGAR = 2450 "
                      "WHERE ID_ADIANTAMENTO_COMPRA_GADO = 2450"},
                     false, ui::mrNone, {}, true, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoDivergencia {
    const char* nome;
    double notas, bruto, funrural, devolucao;
    const char* mensagem;  // "" none
};

class DevolucaoDivergente : public ::testing::TestWithParam<CasoDivergencia> {};

TEST_P(DevolucaoDivergente, GrossPlusFunruralMustMeetTheInvoicesLessReturns) {
    const auto& c = GetParam();
    const auto m = faturamento::RecusaDevolucaoDivergente(c.notas, c.bruto, c.funrural, c.devolucao);
    EXPECT_EQ(m.value_or(""), c.mensagem);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucaoDivergente,
    ::testing::Values(
        CasoDivergencia{"ReturnsCloseTheGap", 10000, 9500, 0, 500, ""},
        CasoDivergencia{"FunruralPrintedClosesTheGap", 10000, 9400, 100, 500, ""},
        CasoDivergencia{"GrossReachesTheInvoices", 10000, 10000, 0, 0, ""},
        CasoDivergencia{"NoGrossYet", 10000, 0, 0, 0, ""},
        CasoDivergencia{"ReturnMissing", 10000, 9500, 0, 200,
                        "Atenção!\rValor da Devolução Divergente!\r\rValor NF Pessoa Jurídica(+): 10.000,00\r"
                        "Valor Bruto do Acerto(-):9.500,00\rValor Devolvido(-): 200,00\rValor Divergente:300,00\r\r"
                        "Por favor ajuste o valor da Devolução."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorAcerto, LegalEntitySettlementWithDivergentReturnsStaysOpen) {
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1, SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (2450, 'A')");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM, ID_NOTA_FISCAL) "
        "VALUES (2460, 1, 'T', 2450)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, VALOR) "
        "VALUES (2450, 2460, 'J', 90000)");
    bool fechou = true;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        // 90000.00 of invoices against 88650.00 gross and no return
        pessoa.ExpectMessageContaining("Valor Divergente:1.350,00");
        fechou = e.CloseQuery();
        Sql("INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, QUANTIDADE, VALOR_UNITARIO, "
            "VALOR_TOTAL) VALUES (2450, 2450, 0, 0, 1350)");
        e.Close();
    });
    EXPECT_FALSE(fechou);
    EXPECT_DOUBLE_EQ(faturamento::TotalNotasPessoaJuridica(2450), 90000);
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 2450");
    EXPECT_DOUBLE_EQ(faturamento::TotalNotasPessoaJuridica(2450), 0);
}

struct CasoDestacado {
    const char* nome;
    double destaca;
    const char* situacaoNfe;
    double funrural;
};

class FunruralDestacado : public EditorAcerto, public ::testing::WithParamInterface<CasoDestacado> {};

TEST_P(FunruralDestacado, OnlyPrintedOnAStandingInvoice) {
    const auto& c = GetParam();
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET DESTACA_FUNRURAL_NOTA = " + std::to_string(c.destaca) +
        " WHERE CODIGO_EMPRESA = 1");
    Sql(std::string("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (2450, '") + c.situacaoNfe +
        "')");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM, ID_NOTA_FISCAL) "
        "VALUES (2460, 1, 'T', 2450)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, VALOR) "
        "VALUES (2450, 2460, 'J', 90000)");
    EXPECT_DOUBLE_EQ(faturamento::ValorFunruralDestacado(2450, 1), c.funrural);
}

INSTANTIATE_TEST_SUITE_P(Casos, FunruralDestacado,
                         ::testing::Values(CasoDestacado{"PrintedOnAuthorisedInvoice", 2, "A", 1350},
                                           CasoDestacado{"NotPrinted", 1, "A", 0},
                                           CasoDestacado{"InvoiceCancelled", 2, "C", 0},
                                           CasoDestacado{"InvoiceDenied", 2, "G", 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorAcerto, LinkingProducerInvoicesLeavesAnotherSettlementsInvoice) {
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, "
        "ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_NOTA, SERIE, DATA_EMISSAO, VALOR_TOTAL, ID_ACERTO) "
        "VALUES (2450, 2401, 2201, 2201, 5550, '1', TRUNC(SYSDATE), 1000, 2451)");
    NovoAcerto(2450, 2401, 2201);
    faturamento::VinculaNotasProdutor(2201, 0, 2450, 2401);
    EXPECT_EQ(Conta("ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_NOTA_FISCAL_PRODUTOR = 2401 AND ID_ACERTO = 2450"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_NOTA_FISCAL_PRODUTOR = 2450 AND ID_ACERTO = 2451"), 1);
}

TEST_F(EditorAcerto, IcmsStatementIsKeptBySavingNotByLeaving) {
    AcertoComLote();
    auto preenche = [](TF_ItemFaturamentoDetalhe& e, const char* cidade) {
        ui::Dispatch::Focus(*e.DBEdit3);
        ui::Dispatch::Type(*e.DBEdit3, cidade);
        e.DBEdit4->SetText("NFP");
        e.DBEdit5->SetText("1");
        e.AdrockDBDateTimeEdit2->SetDate(core::DateTime::FromDate(2026, 3, 10));
        e.DBMemo1->SetText("Guia 123");
    };
    std::string situacao;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        preenche(e, "Campo Grande");
        situacao = F_FaturamentoDetalhe->situacao_acerto;
        ui::Dispatch::Click(*e.B_Sair);
    });
    EXPECT_EQ(situacao, "D");
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450 AND CIDADE_ICMS IS NULL AND DATA_ICMS IS NULL"), 1);
    std::string mostrada;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        preenche(e, "Dourados");
        ui::Dispatch::Click(*e.B_Grava);
    });
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        mostrada = e.DBEdit3->Text() + "|" + e.DBMemo1->Text();
        e.Close();
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450 AND CIDADE_ICMS = 'Dourados' AND ESPECIE_ICMS = 'NFP' "
                    "AND SERIE_ICMS = '1' AND DOCUMENTO_ICMS = 'Guia 123' "
                    "AND DATA_ICMS = TO_DATE('10/03/2026', 'DD/MM/YYYY')"),
              1);
    EXPECT_EQ(mostrada, "Dourados|Guia 123");
}

struct CasoFormasSaida {
    const char* nome;
    std::vector<const char*> formasOrdem;  // payment-form kinds of the order
    std::vector<const char*> linhas;       // kinds of the invoice's lines
    bool recusa;
};

class FormasNaSaida : public EditorAcerto, public ::testing::WithParamInterface<CasoFormasSaida> {};

TEST_P(FormasNaSaida, DivergentPaymentFormsKeepTheEditorOpen) {
    const CasoFormasSaida& c = GetParam();
    Sql("DELETE FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 2401");
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2460 WHERE ID_ACERTO = 2450");
    Sql("INSERT INTO ORVEX_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS, TIPO) VALUES (2450, 'A prazo', 30, 'PR')");
    Sql("INSERT INTO ORVEX_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS, TIPO) VALUES (2451, 'A vista', 0, 'VI')");
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
        "VALUES (2450, 'DP', 'Duplicata')");
    Sql("INSERT INTO ORVEX_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (2450, 'Compra de gado')");
    int id = 2450;
    for (const char* t : c.formasOrdem)
        Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
            "CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (" + std::to_string(id++) + ", 2401, " +
            (std::string(t) == "PR" ? "2450" : "2451") + ", 50)");
    for (const char* t : c.linhas)
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
            "SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO, "
            "SEQUENCIAL_NOTA_ENTRADA) VALUES (" + std::to_string(id++) + ", 2450, " +
            (std::string(t) == "PR" ? "2450" : "2451") + ", 2450, TRUNC(SYSDATE), 50, 100, 2450, 'C', 2460)");
    const char* erro = "Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.";
    std::vector<bool> abertos;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        for (ui::SpeedButton* b : {e.B_Sair, e.B_Grava}) {
            if (c.recusa) pessoa.ExpectMessage(erro);
            ui::Dispatch::Click(*b);
            abertos.push_back(e.GetModalResult() == ui::mrNone);
            if (!c.recusa) break;
        }
        e.Close();
    });
    const std::vector<bool> esperado = c.recusa ? std::vector<bool>{true, true} : std::vector<bool>{false};
    EXPECT_EQ(abertos, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormasNaSaida,
    ::testing::Values(CasoFormasSaida{"LinesMatchTheOrder", {"PR", "VI"}, {"VI", "PR"}, false},
                      CasoFormasSaida{"TermFormWithoutItsLine", {"PR", "VI"}, {"VI"}, true},
                      CasoFormasSaida{"CashLineForATermForm", {"PR"}, {"VI"}, true},
                      CasoFormasSaida{"NoLinesLeaveFreely", {"PR"}, {}, false}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoDevolucaoFinanceira {
    const char* nome;
    int pessoaJuridica, somaDevolucao;
    const char* escolha;  // key chosen in the box; nullptr leaves it
    bool painel;
    std::vector<std::string> opcoes;
    const char* gravado;
};

class DevolucaoFinanceira : public EditorAcerto, public ::testing::WithParamInterface<CasoDevolucaoFinanceira> {};

TEST_P(DevolucaoFinanceira, BoxOffersTheCompanysTreatmentsAndTheSavedOneIsKept) {
    const CasoDevolucaoFinanceira& c = GetParam();
    AcertoComLote();
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = " + std::to_string(c.pessoaJuridica) +
        ", DEVOLUCAO_FINANCEIRA = 'TR' WHERE ID_ACERTO = 2450");
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET SOMA_DEVOLUCAO_NOTA_ENTRADA = " + std::to_string(c.somaDevolucao) +
        " WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.PARAMETRO_MATERIAIS SET ABATIMENTO_TITULO_DEVOLUCAO = 1, GERA_ADIANTAMENTO_DEVOLUCAO = 0, "
        "GERAR_TITULO_RECEBER = 0, GERAR_OCORRENCIA = 1 WHERE CODIGO_EMPRESA = 1");
    bool painel = !c.painel;
    std::vector<std::string> opcoes;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        painel = e.pnlDevolucaoFinanceira->Visible();
        opcoes = Textos(*e.Q_DevolucaoFinanceiraDefault, "CODIGO");
        if (c.escolha) e.cmbDevolucaoFinanceiraDefault->SetKeyValue(core::Variant(std::string(c.escolha)));
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(painel, c.painel);
    EXPECT_EQ(opcoes, c.opcoes);
    EXPECT_EQ(Valor("SELECT DEVOLUCAO_FINANCEIRA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450").AsString(), c.gravado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucaoFinanceira,
    ::testing::Values(
        CasoDevolucaoFinanceira{"LegalEntityChoosesADeduction", 1, 0, "AB", true, {"AB", "OC", "TR"}, "AB"},
        CasoDevolucaoFinanceira{"LegalEntityKeepsItsTreatment", 1, 0, nullptr, true, {"AB", "OC", "TR"}, "TR"},
        CasoDevolucaoFinanceira{"ReturnsSummedIntoTheInvoice", 0, 1, "OC", true, {"AB", "OC", "TR"}, "OC"},
        CasoDevolucaoFinanceira{"NaturalPersonWithoutReturnsSum", 0, 0, "AB", false, {"AB", "OC", "TR"}, "SD"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorAcerto, SellerIssuedInvoiceControlsShowTheSettlementsInvoiceHidden) {
    AcertoComLote();
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
        "SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (2460, 1, 777, '1', 'NFE', 10)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2450, 2460, 'F')");
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 1, SEQUENCIAL_NOTA_ENTRADA = 2460 WHERE ID_ACERTO = 2450");
    std::string pj, pf;
    bool visivel = true, complementoLivre = true;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        pj = e.Edit1->Text() + "/" + e.Edit2->Text() + "/" + e.Edit3->Text();
        visivel = e.GroupBox4->Visible();
        complementoLivre = e.Edit4->Enabled();
        e.Close();
    });
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = 0 WHERE ID_ACERTO = 2450");
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        pf = e.Edit1->Text() + "/" + (e.Edit1->Enabled() ? "on" : "off");
        e.Close();
    });
    EXPECT_EQ(pj, "777/NFE/1");
    EXPECT_FALSE(visivel);
    EXPECT_FALSE(complementoLivre);
    EXPECT_EQ(pf, "/off");
}

}  // namespace

namespace {

struct CasoLimpa {
    const char* nome;
    const char* bruto;
    int encerrado;
    int esperado;
};

class LimpaAcerto : public EditorAcerto, public ::testing::WithParamInterface<CasoLimpa> {};

TEST_P(LimpaAcerto, AnswersOneOnlyForAStoredOpenSettlementWithoutGrossValue) {
    AcertoComLote();
    int resposta = -1;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        Sql(std::string("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = ") + GetParam().bruto +
            ", ENCERRADO = " + std::to_string(GetParam().encerrado) + " WHERE ID_ACERTO = 2450");
        resposta = e.limpaAcerto();
        e.Close();
    });
    EXPECT_EQ(resposta, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, LimpaAcerto,
                         ::testing::Values(CasoLimpa{"EmptyAndOpen", "0", 0, 1},
                                           CasoLimpa{"WithGrossValue", "88650", 0, 0},
                                           CasoLimpa{"EmptyButClosed", "0", 1, 0},
                                           CasoLimpa{"GrossValueUnknown", "NULL", 0, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorAcerto, LimpaAcertoAnswersZeroWhenTheRowIsGone) {
    AcertoComLote();
    int resposta = -1;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_BRUTO = 0 WHERE ID_ACERTO = 2450");
        Sql("UPDATE ORVEX_PEC.ACERTO SET ID_ACERTO = 2459 WHERE ID_ACERTO = 2450");
        resposta = e.limpaAcerto();
        Sql("UPDATE ORVEX_PEC.ACERTO SET ID_ACERTO = 2450 WHERE ID_ACERTO = 2459");
        e.Close();
    });
    EXPECT_EQ(resposta, 0);
}

struct CasoAliquotaOculta {
    const char* nome;
    const char* incidencia;
    const char* aliquotaPropria;
    std::string esperado;
};

class AliquotaOculta : public EditorAcerto, public ::testing::WithParamInterface<CasoAliquotaOculta> {};

TEST_P(AliquotaOculta, HiddenLabelHoldsTheSellersConfiguredRate) {
    AcertoComLote();
    Sql(std::string("UPDATE ORVEX_PEC.PECUARISTA SET INCIDENCIA_FUNRURAL = ") + GetParam().incidencia +
        ", ALIQUOTA_FUNRURAL = " + GetParam().aliquotaPropria + " WHERE ID_ENTIDADE = 2201");
    std::string texto;
    bool visivel = true;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        texto = e.Label4->Caption();
        visivel = e.Label4->Visible();
        e.Close();
    });
    EXPECT_EQ(texto, GetParam().esperado);
    EXPECT_FALSE(visivel);
}

INSTANTIATE_TEST_SUITE_P(Casos, AliquotaOculta,
                         ::testing::Values(CasoAliquotaOculta{"CompanyRateOfANaturalPerson", "'R'", "0.7", "1,5"},
                                           CasoAliquotaOculta{"NoIncidenceReadAsCompanyRate", "NULL", "0.7", "1,5"},
                                           CasoAliquotaOculta{"SellersOwnRate", "'I'", "0.7", "0,7"},
                                           CasoAliquotaOculta{"SellersOwnRateUnset", "'I'", "NULL", "0"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorAcerto, HiddenRateOfANewSettlementIsItsFilledInSeller) {
    std::string texto;
    NoEditor(2401, true, [&](TF_ItemFaturamentoDetalhe& e) {
        texto = e.Label4->Caption();
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(texto, "1,5");
}

}  // namespace
