// The advances of an order in the detail window: the tab and its totals, the editor with
// its defaults, checks and payee-account registration, the payable title made through the
// payables windows in one save with the advance, the receipt and the advance sheet, and the
// payment lines' warning above 100 % and pop-up menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/OrdemCompraAdiantamento.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/RAdiantamentoRecibo.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"
#include "purchase/orders/tests/EscolheNaPesquisa.h"

namespace adiantamentos_test {

std::vector<std::string> Textos(const print::Document& d, const std::string& nome) {
    std::vector<std::string> r;
    for (const print::Page& p : d.Pages)
        for (const print::Item& i : p.items)
            if (const auto* t = std::get_if<print::TextItem>(&i); t && t->name == nome) r.push_back(t->text);
    return r;
}

// Field values typed into the editor, Null for a field left empty.
using Campos = std::vector<std::pair<const char*, core::Variant>>;

class AdiantamentosOrdem : public AmbienteOrdens {
protected:
    static void Aba(TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Act(*d.PageControl2, [&] { d.PageControl2->SelectTab(d.TabSheet5); });
        ASSERT_EQ(d.PageControl2->ActivePage(), d.TabSheet5);
    }
    // The editor on the advance the button opens: types campos, clicks "&Grava", and leaves
    // with "&Sair" without saving when a refusal kept it open.
    void NoEditor(TF_OrdemCompraDetalhe& d, ui::Control& botao, const Campos& campos,
                  const std::function<void(TF_OrdemCompraAdiantamento&)>& antes = nullptr,
                  const std::function<void()>& aoGravar = nullptr) {
        pessoa.OnModal("F_OrdemCompraAdiantamento", [&, campos](ui::Form& f) {
            auto& e = dynamic_cast<TF_OrdemCompraAdiantamento&>(f);
            db::Query& a = *d.Q_Adiantamento;
            ui::Dispatch::Run(&e, [&] {
                for (const auto& [c, v] : campos) a.FieldByName(c).SetValue(v);
            });
            if (antes) antes(e);
            if (aoGravar) aoGravar();
            ui::Dispatch::Click(*e.B_Grava);
            // A refusal leaves the advance being typed.
            if (a.State() != db::DataSetState::Browse) {
                pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                ui::Dispatch::Click(*e.B_Sair);
            }
        });
        Aba(d);
        EXPECT_TRUE(ui::Dispatch::Click(botao));
    }
    double Adiantamentos(double ordem) {
        return Numero("SELECT COUNT(*) FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = " +
                      std::to_string(static_cast<long long>(ordem)));
    }
    // A settlement of order 2250 that carries an advance.
    void AcertoComAdiantamento() {
        Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, VALOR_ADIANTAMENTO, CANCELADO, ENCERRADO) "
            "VALUES (2250, 2250, 100, 0, 0)");
        Sql("COMMIT");
    }
};

// A new advance to the seller's registered account, all that the editor needs.
const Campos kNovo = {{"Valor", core::Variant(900.0)}, {"Tipo", core::Variant("GTA")},
                      {"Banco", core::Variant(341.0)}, {"Agência", core::Variant("2020")},
                      {"Conta Corrente", core::Variant("70707")}};

TEST_F(AdiantamentosOrdem, TheTabListsTheAdvancesWithTheirTotalsAndTheTitleHint) {
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Aba(d);
        db::Query& a = *d.Q_Adiantamento;
        ASSERT_EQ(a.RecordCount(), 2);
        EXPECT_EQ(a.FieldByName("Tipo").AsString(), "COMPRA");
        EXPECT_EQ(a.FieldByName("Nome Banco").AsString(), "BANCO ITAU S.A.");
        EXPECT_EQ(a.FieldByName("Valor").DisplayText(), "1.500,00");
        EXPECT_EQ(d.Q_Total_Adiantamento->FieldByName("Valor Total").DisplayText(), "2.300,00");
        EXPECT_EQ(d.Q_Total_Adiantamento->FieldByName("TOTAL SIM").DisplayText(), "1.500,00");
        EXPECT_TRUE(d.SpeedButton7->Enabled());
        EXPECT_TRUE(d.SpeedButton8->Enabled());
        EXPECT_EQ(d.SpeedButton7->Hint(), "Gera Título");
    });
}

struct CasoBotoes {
    const char* nome;
    double ordem;
    const char* aprovacao;  // APROVACAO_ORDEM_COMPRA of the order's company
    bool liberados;
};

class BotoesAdiantamentoOrdem : public AdiantamentosOrdem, public ::testing::WithParamInterface<CasoBotoes> {};

TEST_P(BotoesAdiantamentoOrdem, AddChangeAndDeleteFollowTheOrdersState) {
    const CasoBotoes& c = GetParam();
    Sql(std::string("UPDATE ORVEX_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = ") + c.aprovacao);
    Sql("COMMIT");
    ListaNaOrdem(c.ordem);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { d.Ativa_Adiantamento(); });
        for (ui::Control* b : {d.SpeedButton18, d.SpeedButton19, d.SpeedButton20}) EXPECT_EQ(b->Enabled(), c.liberados);
        // An order without advances has neither a title nor a receipt to make.
        EXPECT_FALSE(d.SpeedButton7->Enabled());
        EXPECT_TRUE(d.Q_Total_Adiantamento->FieldByName("Valor Total").IsNull());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Situacoes, BotoesAdiantamentoOrdem,
    ::testing::Values(CasoBotoes{"ApprovedWithApproval", 2001, "1", false},
                      CasoBotoes{"ApprovedWithoutApproval", 2001, "0", true},
                      CasoBotoes{"Received", 1003, "0", false}, CasoBotoes{"Cancelled", 2002, "0", false},
                      CasoBotoes{"Closed", 1002, "1", true}),
    [](const ::testing::TestParamInfo<CasoBotoes>& i) { return std::string(i.param.nome); });

TEST_F(AdiantamentosOrdem, ANewAdvanceTakesItsDefaultsAndIsSavedWithItsAccountRegistered) {
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        NoEditor(d, *d.SpeedButton18, {{"Valor", core::Variant(900.0)}, {"Tipo", core::Variant("GTA")},
                                      {"Banco", core::Variant(341.0)}, {"Agência", core::Variant("4444")},
                                      {"Conta Corrente", core::Variant("31313")}},
                 [&](TF_OrdemCompraAdiantamento& e) {
                     db::Query& a = *d.Q_Adiantamento;
                     EXPECT_EQ(a.FieldByName("Favorecido").AsString(), "Agropecuária Rio Negro Ltda");
                     EXPECT_EQ(a.FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
                     EXPECT_EQ(a.FieldByName("DEDUZ_ACERTO_FINAL").AsInteger(), 1);
                     EXPECT_EQ(a.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(), "J");
                     EXPECT_FALSE(e.B_Imprimir->Enabled());
                     EXPECT_TRUE(e.DBEdit7->Enabled());
                 },
                 [&] { pessoa.ExpectMessage("Deseja incluir no cadastro de contas correntes?", ui::mrYes); });
        EXPECT_EQ(d.Q_Adiantamento->RecordCount(), 3);
    });
    EXPECT_EQ(Valor("SELECT TIPO || '/' || VALOR || '/' || DEDUZ_ACERTO_FINAL || '/' || SEQUENCIAL_ESPECIE_TITULO "
                    "FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2250 AND TIPO = 'GTA'")
                  .AsString(),
              "GTA/900/1/1");  // the first species granted by its description: "Duplicata"
    EXPECT_EQ(Valor("SELECT TIPO || '/' || ATIVA FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE CONTA = '31313'")
                  .AsString(),
              "GTA/1");
}

TEST_F(AdiantamentosOrdem, ThePayeeLookupOffersTheSellersActiveAccountsAndCopiesTheChosenOne) {
    ListaNaOrdem(2250);
    std::vector<std::string> oferecidos;
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        NoEditor(d, *d.SpeedButton18, {{"Valor", core::Variant(500.0)}, {"Tipo", core::Variant("FRETE")}},
                 [&](TF_OrdemCompraAdiantamento& e) {
                     EscolheNaPesquisa(pessoa, core::Variant(341.0), &oferecidos);
                     EXPECT_TRUE(ui::Dispatch::Click(*e.SpeedButton3));
                     db::Query& a = *d.Q_Adiantamento;
                     EXPECT_EQ(a.FieldByName("Agência").AsString(), "2020");
                     EXPECT_EQ(a.FieldByName("Conta Corrente").AsString(), "70707");
                     EXPECT_EQ(a.FieldByName("Favorecido").AsString(), "AGROPECUÁRIA RIO NEGRO LTDA");
                 });
    });
    // the inactive account is not offered, and the chosen one is registered already
    EXPECT_EQ(oferecidos, std::vector<std::string>{"341"});
    EXPECT_EQ(Valor("SELECT CONTA_CORRENTE || '/' || AGENCIA FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO "
                    "WHERE ID_ORDEM_COMPRA_GADO = 2250 AND TIPO = 'FRETE' AND VALOR = 500")
                  .AsString(),
              "70707/2020");
}

TEST_F(AdiantamentosOrdem, DecliningTheAccountRegistrationStillSavesTheAdvance) {
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        NoEditor(d, *d.SpeedButton18,
                 {{"Valor", core::Variant(50.0)}, {"Tipo", core::Variant("TAXA")}, {"Banco", core::Variant(341.0)},
                  {"Agência", core::Variant("4444")}, {"Conta Corrente", core::Variant("32323")}},
                 nullptr, [&] { pessoa.ExpectMessage("Deseja incluir no cadastro de contas correntes?", ui::mrNo); });
    });
    EXPECT_EQ(Adiantamentos(2250), 3);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE CONTA = '32323'"), 0);
}

struct CasoRecusa {
    const char* nome;
    Campos campos;
    const char* aviso;
};

class RecusasAdiantamentoOrdem : public AdiantamentosOrdem, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasAdiantamentoOrdem, TheAdvanceIsRefusedAndNothingIsWritten) {
    const CasoRecusa& c = GetParam();
    if (std::string(c.nome) == "SettlementCarriesAnAdvance") AcertoComAdiantamento();
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        NoEditor(d, *d.SpeedButton18, c.campos, nullptr, [&] { pessoa.ExpectMessage(c.aviso); });
    });
    EXPECT_EQ(Adiantamentos(2250), 2);
}

Campos Com(Campos base, const char* campo, const core::Variant& v) {
    for (auto& [c, valor] : base)
        if (std::string(c) == campo) {
            valor = v;
            return base;
        }
    base.emplace_back(campo, v);
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Adiantamentos, RecusasAdiantamentoOrdem,
    ::testing::Values(
        CasoRecusa{"InactiveAccount", Com(kNovo, "Conta Corrente", core::Variant("80808")),
                   "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                   "utilizada, por favor verifique."},
        CasoRecusa{"SettlementCarriesAnAdvance", kNovo,
                   "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou "
                   "modificar Adiantamento(s)! "},
        CasoRecusa{"IcmsWithoutPayee", Com(Com(kNovo, "Tipo", core::Variant("ICMS COMPRA")), "Favorecido", core::Variant()),
                   "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! "},
        CasoRecusa{"UnknownBank", Com(kNovo, "Banco", core::Variant(999.0)), "ATENÇÃO: Banco Inexistente ou não informado! "},
        CasoRecusa{"NoPayee", Com(kNovo, "Favorecido", core::Variant()), "ATENÇÃO: Nome do Favorecido não informado! "},
        CasoRecusa{"NoAgency", Com(kNovo, "Agência", core::Variant()), "ATENÇÃO: Agência do Favorecido não informada! "},
        CasoRecusa{"NoAccount", Com(kNovo, "Conta Corrente", core::Variant()),
                   "ATENÇÃO: Conta Corrente do Favorecido não informada! "}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

TEST_F(AdiantamentosOrdem, AnIcmsAdvanceWithoutAmountTakesTheOrdersIcmsAndCommitment) {
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, VALOR_ICMS) "
        "VALUES (2250, 2250, 640)");
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET EMPENHO_ADIANTAMENTO_ICMS = 2402 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.OnModal("F_OrdemCompraAdiantamento", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_OrdemCompraAdiantamento&>(f);
            db::Query& a = *d.Q_Adiantamento;
            // amount typed, kind chosen: nothing is proposed
            ui::Dispatch::Run(&e, [&] {
                a.FieldByName("Valor").SetAsFloat(10);
                a.FieldByName("Tipo").SetAsString("ICMS COMPRA");
                e.DBComboBox1Exit(e.DBComboBox1);
            });
            EXPECT_EQ(a.FieldByName("Valor").AsFloat(), 10);
            EXPECT_TRUE(a.FieldByName("CODIGO_EMPENHO").IsNull());
            ui::Dispatch::Run(&e, [&] {
                a.FieldByName("Valor").Clear();
                e.DBComboBox1Exit(e.DBComboBox1);
            });
            EXPECT_EQ(a.FieldByName("Valor").AsFloat(), 640);
            EXPECT_EQ(a.FieldByName("CODIGO_EMPENHO").AsString(), "2402");
            EXPECT_EQ(a.FieldByName("DESCRICAO_EMPENHO").AsString(), "Compra de gado a prazo");
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::Click(*e.B_Sair);
        });
        Aba(d);
        EXPECT_TRUE(ui::Dispatch::Click(*d.SpeedButton18));
    });
    EXPECT_EQ(Adiantamentos(2250), 2);
}

TEST_F(AdiantamentosOrdem, AnAdvanceWhoseTitleIsPaidCannotBeDeletedOneWithAnOpenTitleCan) {
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, DATA_BAIXA) "
        "VALUES (2250, 1, 1500, TRUNC(SYSDATE))");
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR) VALUES (2251, 1, 800)");
    Sql("UPDATE ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_TITULO_PAGAR = ID_ADIANTAMENTO_COMPRA_GADO "
        "WHERE ID_ORDEM_COMPRA_GADO = 2250");
    Sql("COMMIT");
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Aba(d);
        EXPECT_EQ(d.SpeedButton7->Hint(), "Modifica Título");
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        pessoa.ExpectMessage("Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
                             "Baixado(Liquidado).\rTitulo a Pagar Chave: 2250");
        ui::Dispatch::Click(*d.SpeedButton20);
        ASSERT_TRUE(d.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", core::Variant(2251.0)));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*d.Exclui2);
        EXPECT_EQ(d.Q_Adiantamento->RecordCount(), 1);
    });
    EXPECT_EQ(Numero("SELECT ID_ADIANTAMENTO_COMPRA_GADO FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO "
                     "WHERE ID_ORDEM_COMPRA_GADO = 2250"),
              2250);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2251"), 1);
}

// Supplier record of the seller (2202) as "bank/agency-digit/account-digit".
constexpr const char* kFornecedor =
    "SELECT NVL(CODIGO_BANCO || '/' || CODIGO_AGENCIA || '-' || DIGITO_AGENCIA || '/' || CONTA_CORRENTE_FORNECEDOR "
    "|| '-' || DIGITO_CONTA_CORRENTE, '-') FROM ORVEX_MAT.FORNECEDOR WHERE ID_ENTIDADE = 2202";

TEST_F(AdiantamentosOrdem, UpdatingTheSupplierRecordHappensWithTheSaveOfTheAdvance) {
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        NoEditor(d, *d.SpeedButton18,
                 Com(Com(Com(kNovo, "DIGITO_AGENCIA", core::Variant("1")), "DIGITO_CONTA_CORRENTE", core::Variant("3")),
                     "TIPO_PESSOA_FAVORECIDO", core::Variant("F")),
                 [](TF_OrdemCompraAdiantamento& e) {
                     ui::Dispatch::Run(&e, [&] { e.ChkBxIncluirContaCorrenteEntidade->SetChecked(true); });
                 });
    });
    EXPECT_EQ(Valor(kFornecedor).AsString(), "341/2020-1/70707-3");
    // The person kind chosen goes to every account of the seller.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = 2202 "
                     "AND TIPO_PESSOA_FAVORECIDO <> 'F'"),
              0);
}

TEST_F(AdiantamentosOrdem, AFailedSaveLeavesTheSupplierRecordAsItWas) {
    // The key the new advance draws is taken: its insert fails inside the save.
    const double proxima = Numero("SELECT ORVEX_PEC.SQ_ADIANTAMENTO_COMPRA_GADO.NEXTVAL FROM DUAL") + 1;
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR) "
        "VALUES (" + std::to_string(static_cast<long long>(proxima)) + ", 1002, 1)");
    Sql("COMMIT");
    const std::string antes = Valor(kFornecedor).AsString();
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        NoEditor(d, *d.SpeedButton18, Com(kNovo, "TIPO_PESSOA_FAVORECIDO", core::Variant("F")),
                 [](TF_OrdemCompraAdiantamento& e) {
                     ui::Dispatch::Run(&e, [&] { e.ChkBxIncluirContaCorrenteEntidade->SetChecked(true); });
                 },
                 [&] { pessoa.OnModal("F_Erro", [&](ui::Form& f) { ui::Dispatch::Key(f, ui::VK_RETURN); }); });
    });
    EXPECT_EQ(Valor(kFornecedor).AsString(), antes);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = 2202 "
                     "AND TIPO_PESSOA_FAVORECIDO = 'F'"),
              0);
    EXPECT_EQ(Adiantamentos(2250), 2);
}

TEST_F(AdiantamentosOrdem, TheSupplierUpdateAsksForThePayeesOwnName) {
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        NoEditor(d, *d.SpeedButton18, Com(kNovo, "Favorecido", core::Variant()),
                 [](TF_OrdemCompraAdiantamento& e) {
                     ui::Dispatch::Run(&e, [&] { e.ChkBxIncluirContaCorrenteEntidade->SetChecked(true); });
                 },
                 [&] { pessoa.ExpectMessage("Atenção! Nome do Favorecido não informado!"); });
    });
    EXPECT_EQ(Adiantamentos(2250), 2);
}

// ---- payable title

class TituloAdiantamentoOrdem : public AdiantamentosOrdem {
protected:
    void TearDown() override {
        if (F_Titulo_Pagar) F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
        AdiantamentosOrdem::TearDown();
    }
    core::Variant Titulo(double adiantamento) {
        return Valor("SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO "
                     "WHERE ID_ADIANTAMENTO_COMPRA_GADO = " +
                     std::to_string(static_cast<long long>(adiantamento)));
    }
    // Clicks the title button on the first advance of 2250 (the price, 1.500,00); acao runs
    // in the title editor and must leave it.
    void NoTitulo(const std::function<void(TF_OrdemCompraDetalhe&, TF_Titulo_Pagar_Detalhe&)>& acao) {
        ListaNaOrdem(2250);
        NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
            pessoa.OnModal("F_Titulo_Pagar_Detalhe",
                           [&](ui::Form& f) { acao(d, dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f)); });
            Aba(d);
            ASSERT_EQ(d.Q_Adiantamento->FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").AsInteger(), 2250);
            EXPECT_TRUE(ui::Dispatch::Click(*d.SpeedButton7));
        });
    }
};

TEST_F(TituloAdiantamentoOrdem, TheTitleIsPrefilledLockedAndLinkedToTheAdvanceWhenSaved) {
    NoTitulo([&](TF_OrdemCompraDetalhe&, TF_Titulo_Pagar_Detalhe& e) {
        db::Query& t = *F_Titulo_Pagar->Q_TituloPagar;
        EXPECT_EQ(t.FieldByName("ORIGEM").AsString(), "A");
        EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "2250");
        EXPECT_EQ(t.FieldByName("NUMERO_TITULO_BANCO").AsString(), ".");
        EXPECT_EQ(t.FieldByName("VALOR").AsFloat(), 1500);
        EXPECT_EQ(t.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 2402);
        EXPECT_EQ(t.FieldByName("Razao_Social_Fornecedor").AsString(), "Agropecuária Rio Negro Ltda");
        EXPECT_EQ(t.FieldByName("codigo_especie").AsString(), "TIT");
        EXPECT_EQ(t.FieldByName("COMPRA_GADO_APROVADA").AsInteger(), 1);
        EXPECT_FALSE(e.DBEdit2->Enabled());
        EXPECT_FALSE(e.RG_Origem->Enabled());
        EXPECT_TRUE(e.DBEdit7->ReadOnly());
        ui::Dispatch::Click(*e.B_Grava);
    });
    const core::Variant chave = Titulo(2250);
    ASSERT_FALSE(chave.IsNull());
    EXPECT_EQ(Valor("SELECT ORIGEM || '/' || VALOR || '/' || CODIGO_FORNECEDOR FROM ORVEX_FIN.TITULO_PAGAR "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                    chave.AsString())
                  .AsString(),
              "A/1500/2402");
}

TEST_F(TituloAdiantamentoOrdem, LeavingTheTitleEditorUnsavedLeavesTheAdvanceWithoutTitle) {
    NoTitulo([&](TF_OrdemCompraDetalhe&, TF_Titulo_Pagar_Detalhe& e) {
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::CloseWindow(e);
    });
    EXPECT_TRUE(Titulo(2250).IsNull());
}

TEST_F(TituloAdiantamentoOrdem, AnOrderCompanyThatApprovesOrdersGetsAnUnapprovedTitle) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    NoTitulo([&](TF_OrdemCompraDetalhe&, TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(F_Titulo_Pagar->Q_TituloPagar->FieldByName("COMPRA_GADO_APROVADA").AsInteger(), 0);
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(Numero("SELECT T.COMPRA_GADO_APROVADA FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO A "
                     "WHERE A.ID_ADIANTAMENTO_COMPRA_GADO = 2250 AND T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"),
              0);
}

TEST_F(TituloAdiantamentoOrdem, ASpeciesTheUserMayNotUseIsRefusedBeforeAnyWindow) {
    Sql("UPDATE ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_ESPECIE_TITULO = 3 WHERE ID_ORDEM_COMPRA_GADO = 2250");
    Sql("COMMIT");
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Aba(d);
        pessoa.ExpectMessage("Espécie de Título não permitida para o usuário! Por favor, verifique!");
        ui::Dispatch::Click(*d.SpeedButton7);
        EXPECT_EQ(F_Titulo_Pagar, nullptr);
    });
    EXPECT_TRUE(Titulo(2250).IsNull());
}

TEST_F(TituloAdiantamentoOrdem, ATitleWhoseAdvanceIsRefusedIsNotWrittenEither) {
    const double antes = Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR");
    AcertoComAdiantamento();
    NoTitulo([&](TF_OrdemCompraDetalhe&, TF_Titulo_Pagar_Detalhe& e) {
        pessoa.ExpectMessageContaining("É necessário desfazer os acertos");
        ui::Dispatch::Click(*e.B_Grava);
        ASSERT_NE(F_Titulo_Pagar->Q_TituloPagar->State(), db::DataSetState::Browse);
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::CloseWindow(e);
    });
    EXPECT_TRUE(Titulo(2250).IsNull());
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR"), antes);
}

// ---- printouts

TEST_F(AdiantamentosOrdem, TheReceiptWritesTheValueInWordsInCapitalsOnBothCopies) {
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Aba(d);
        ui::Dispatch::Run(&d, [&] {
            d.Q_Empresa->Close();
            d.Q_Empresa->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
            d.Q_Empresa->Open();
        });
        ui::Owned<TF_RAdiantamentoRecibo> recibo(ui::Create<TF_RAdiantamentoRecibo>(&d));
        const print::Document doc = recibo->Documento();
        ASSERT_EQ(doc.Pages.size(), 1u);
        EXPECT_EQ(Textos(doc, "Extenso1"), std::vector<std::string>{"(MIL E QUINHENTOS REAIS)"});
        EXPECT_EQ(Textos(doc, "Extenso2"), Textos(doc, "Extenso1"));
        EXPECT_EQ(Textos(doc, "Valor1"), std::vector<std::string>{"1.500,00"});
        const std::string empresa = d.Q_Empresa->FieldByName("RAZAO_SOCIAL").AsString();
        EXPECT_EQ(Textos(doc, "Firma1"), std::vector<std::string>{empresa});
        EXPECT_EQ(Textos(doc, "Firma2"), std::vector<std::string>{empresa});
        EXPECT_EQ(Textos(doc, "Local2"), std::vector<std::string>{d.Q_Empresa->FieldByName("CIDADE").AsString() + ", "});
        EXPECT_EQ(Textos(doc, "Pecuarista1"), std::vector<std::string>{"Agropecuária Rio Negro Ltda"});
        EXPECT_EQ(Textos(doc, "lblVia1"), std::vector<std::string>{"1ª Via"});
        EXPECT_EQ(Textos(doc, "lblVia2"), std::vector<std::string>{"2ª Via"});
        EXPECT_EQ(Textos(doc, "lblCopia2"), std::vector<std::string>{"Cópia"});
    });
}

struct CasoFicha {
    const char* nome;
    double tipoConta;
    const char* texto;
};

class FichaAdiantamentoOrdem : public AdiantamentosOrdem, public ::testing::WithParamInterface<CasoFicha> {};

TEST_P(FichaAdiantamentoOrdem, TheSheetNamesTheAccountKindAndThePayee) {
    const CasoFicha& c = GetParam();
    ListaNaOrdem(2250);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.OnModal("F_OrdemCompraAdiantamento", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_OrdemCompraAdiantamento&>(f);
            EXPECT_TRUE(e.B_Imprimir->Enabled());
            EXPECT_FALSE(e.DBEdit7->Enabled());
            ui::Dispatch::Run(&e, [&] { d.Q_Adiantamento->FieldByName("TIPO_CONTA").SetAsFloat(c.tipoConta); });
            const print::Document ficha = e.FichaAdiantamento();
            EXPECT_EQ(Textos(ficha, "ppTIPO_CONTA"), std::vector<std::string>{c.texto});
            EXPECT_EQ(Textos(ficha, "ppORDEM"), std::vector<std::string>{"2250"});
            EXPECT_EQ(Textos(ficha, "ppBANCO"), std::vector<std::string>{"341 - BANCO ITAU S.A."});
            EXPECT_EQ(Textos(ficha, "ppESPECIE"), std::vector<std::string>{"Título diverso"});
            ui::Dispatch::Run(&e, [&] { d.Q_Adiantamento->Cancel(); });
            ui::Dispatch::Click(*e.B_Sair);
        });
        Aba(d);
        EXPECT_TRUE(ui::Dispatch::Click(*d.SpeedButton19));
    });
}

INSTANTIATE_TEST_SUITE_P(Contas, FichaAdiantamentoOrdem,
                         ::testing::Values(CasoFicha{"Current", 1, "Conta Corrente"},
                                           CasoFicha{"Savings", 2, "Conta Poupança"}),
                         [](const ::testing::TestParamInfo<CasoFicha>& i) { return std::string(i.param.nome); });

// ---- payment lines

TEST_F(AdiantamentosOrdem, APaymentLineAbove100IsPointedOutAndThePopUpAddsAndDeletes) {
    Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
        "CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PORCENTAGEM, FORMA_PAGAMENTO) VALUES "
        "(2250, 1001, 2401, 1, TRUNC(SYSDATE) + 1, 100, 'VI')");
    Sql("COMMIT");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& p = *d.Q_Forma_Pagamento;
        const int linhas = p.RecordCount();
        ui::Dispatch::Click(*d.Adiciona5);
        ASSERT_EQ(p.State(), db::DataSetState::Insert);
        pessoa.ExpectMessage("> 100");
        ui::Dispatch::Run(&d, [&] { p.FieldByName("Percentual").SetAsFloat(150); });
        pessoa.Verify();
        ui::Dispatch::Run(&d, [&] { p.FieldByName("Percentual").SetAsFloat(100); });
        ui::Dispatch::Run(&d, [&] { p.Cancel(); });
        ASSERT_EQ(linhas, 1);
        ui::Dispatch::Click(*d.Exclui5);
        EXPECT_TRUE(p.IsEmpty());
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001"), 0);
}

}  // namespace
