// The order windows as their callers drive them: the list loaded as a creator loads it, the
// search, a new order's defaults, order 1001 edited through the detail and item windows,
// the header refusals, the item audit rows, the closing weight fix and the billing opening.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "framework/Modulo.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/EscolheNaPesquisa.h"
#include "purchase/orders/tests/LoginSupervisorNaPessoa.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Planner.h"
#include "framework/PesquisaGlobal.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/JustificativaOrdemCompraGado.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompraJustificativaPreco.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraItens.h"
#include "purchase/orders/OrdemCompraPesquisa.h"

namespace janelas_ordem_test {

// 09:00 of the day the demo was built: its orders lie around it.
const core::DateTime kHoje(std::floor(core::Clock::Now().Value()) + 0.375);

// The day as the list's "Emissão" writes it.
std::string DiaPorExtenso(core::DateTime dia) {
    static const char* const meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    const int mes = std::stoi(core::text::FormatDateTime("m", dia));
    return core::text::FormatDateTime("dd", dia) + " de " + meses[mes - 1] + " de " +
           core::text::FormatDateTime("yyyy", dia);
}

constexpr const char* kPecuaristaInativo =
    "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

class JanelasOrdem : public AmbienteOrdens {
protected:

    // The list as a creator that does not show it leaves it, on the order given.
    TF_OrdemCompra& Lista(double ordem, const std::string& situacao = "") {
        F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
        const core::Variant empresa =
            Valor("SELECT CODIGO_EMPRESA FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = " +
                  std::to_string(static_cast<long long>(ordem)));
        F_OrdemCompra->AbreSemMostrar(situacao, empresa.IsNull() ? 0 : empresa.AsFloat());
        EXPECT_TRUE(F_OrdemCompra->MainTable->Locate("Número Ordem Compra", core::Variant(ordem)));
        return *F_OrdemCompra;
    }

    // Types over the edit's text and leaves it for another control, so its exit runs.
    static void Digita(ui::WinControl& campo, const std::string& texto, ui::WinControl& proximo) {
        ui::Dispatch::Focus(campo);
        ui::Dispatch::Act(campo, [&] { campo.SetText(""); });
        ui::Dispatch::Type(campo, texto);
        ui::Dispatch::Focus(proximo);
    }

    // The detail window on the list's current row, when it shows: acoes drive it and must
    // close it. Queued in turn with the prompts it raises; "Altera" then opens it.
    void Detalhe(std::function<void(TF_OrdemCompraDetalhe&)> acoes) {
        pessoa.OnModal("F_OrdemCompraDetalhe",
                       [acoes](ui::Form& f) { acoes(dynamic_cast<TF_OrdemCompraDetalhe&>(f)); });
    }
    void Altera(TF_OrdemCompra& lista) {
        lista.B_Altera->Click();
        pessoa.Verify();
    }

    // Leaves the detail window dropping what the clerk changed in the order row.
    void Desiste(TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { F_OrdemCompra->MainTable->Cancel(); });
        ui::Dispatch::Click(*d.B_Sair);
    }


    core::ScopedClock relogio{kHoje};

};

TEST_F(JanelasOrdem, ShownListPlansTheLineOrdersAroundTodayWithTheirTexts) {
    auto* lista = ui::Create<TF_OrdemCompra>(&ModuleApplication());
    F_OrdemCompra = lista;
    lista->Show();
    db::Query& m = *lista->MainTable;
    EXPECT_EQ(lista->form, "O");
    std::vector<std::string> ordens;
    for (m.First(); !m.Eof(); m.Next()) ordens.push_back(m.FieldByName("Número Ordem Compra").AsString());
    // Company 1, line 1, slaughtering 13 and 4 days ago and tomorrow: ordered by slaughter day.
    EXPECT_EQ(ordens, (std::vector<std::string>{"1003", "1002", "1001"}));
    ASSERT_TRUE(m.Locate("Número Ordem Compra", core::Variant(1001)));
    EXPECT_EQ(m.FieldByName("Valor Total").AsFloat(), 20 * 19.5 * 310 + 15 * 14 * 285);
    EXPECT_EQ(m.FieldByName("Descrição Situação").AsString(), "Pendente");
    EXPECT_EQ(m.FieldByName("CPF_CNPJ").AsString(), "529.982.247-25");
    EXPECT_EQ(m.FieldByName("PREVIDENCIA").AsString(), "Segurado Especial");
    EXPECT_EQ(m.FieldByName("Distância Total").AsFloat(), 155);
    EXPECT_EQ(m.FieldByName("Cidade").AsString(), "Campo Grande");
    EXPECT_EQ(m.FieldByName("Descrição Moeda").AsString(), "Real");
    EXPECT_EQ(m.FieldByName("Emissão").AsString(), DiaPorExtenso(kHoje));
    ASSERT_TRUE(m.Locate("Número Ordem Compra", core::Variant(1002)));
    // A company seller shows its farm's CNPJ.
    EXPECT_EQ(m.FieldByName("CPF_CNPJ").AsString(), "11.222.333/0002-62");
    // The planner lays the orders out on their days, each text in the planner's markup.
    const auto itens = lista->DBPlanner2->Items();
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(lista->DBPlanner2->PeriodStart().Value(), kHoje.DateOf().Value() - 14);
    EXPECT_NE(itens[2].Text.find("O.C: Nº 1001"), std::string::npos);
    EXPECT_NE(itens[2].Text.find("Cabeças: 35"), std::string::npos);
    lista->Close();
}

TEST_F(JanelasOrdem, StateButtonsOfTheListFollowTheCurrentOrder) {
    TF_OrdemCompra& lista = Lista(1001);
    db::Query* m = lista.MainTable;
    lista.AtivaBotoes(m);
    EXPECT_TRUE(lista.SpeedButton1->Enabled());
    EXPECT_EQ(lista.SpeedButton1->Hint(), "Fecha Ordem Compra");
    EXPECT_TRUE(lista.SpeedButton2->Enabled());
    EXPECT_FALSE(lista.SpeedButton4->Enabled());
    ASSERT_TRUE(m->Locate("Número Ordem Compra", core::Variant(1003)));
    lista.AtivaBotoes(m);
    EXPECT_FALSE(lista.SpeedButton1->Enabled());
    EXPECT_FALSE(lista.SpeedButton2->Enabled());
    EXPECT_FALSE(lista.SpeedButton3->Enabled());
}

TEST_F(JanelasOrdem, ListChecksRefuseWhatTheOrderNoLongerAllows) {
    TF_OrdemCompra& lista = Lista(1003);
    pessoa.ExpectMessage("ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!");
    EXPECT_FALSE(lista.VerificaSituacao(true));
    EXPECT_TRUE(lista.VerificaSituacao(false));
    pessoa.ExpectMessage("ATENÇÃO! A proriedade rural informada não pertence a este produtor.");
    EXPECT_FALSE(lista.ValidaPropriedade(2201, 2202));
    EXPECT_TRUE(lista.ValidaPropriedade(2202, 2204));
    pessoa.ExpectMessageContaining("Percentual informado na Ordem de Compra: 0%!");
    EXPECT_THROW(lista.validaFormaPagamento(1001), core::Abort);
    EXPECT_NO_THROW(lista.validaFormaPagamento(2001));  // 60 % + 40 %
    EXPECT_TRUE(lista.VerificaExisteAbate());
    EXPECT_TRUE(lista.VerificaExisteEscalaAbate());
    pessoa.Verify();
}

TEST_F(JanelasOrdem, SearchNarrowsTheListByNumberStatesAndSeller) {
    TF_OrdemCompra& lista = Lista(1001);
    TF_OrdemCompraPesquisa& p = *lista.Pesquisa();
    p.Show();
    EXPECT_EQ(p.NumEdit4->Text(), "0");
    p.NumEdit6->SetText("1002");
    ui::Dispatch::Click(*p.SpeedButton1);
    ASSERT_EQ(lista.MainTable->RecordCount(), 1);
    EXPECT_EQ(lista.MainTable->FieldByName("Número Ordem Compra").AsString(), "1002");
    p.NumEdit6->SetText("0");
    for (int i = 0; i < 6; ++i) p.CheckBox[i]->SetChecked(false);
    ui::Dispatch::Click(*p.SpeedButton1);
    EXPECT_TRUE(lista.MainTable->IsEmpty());
    p.CheckBox[0]->SetChecked(true);
    // A seller of the order rules out the invoice seller.
    Digita(*p.NumEdit5, "2201", *p.NumEdit6);
    EXPECT_FALSE(p.NumEdit1->Enabled());
    EXPECT_EQ(p.Label7->Caption(), "João Batista Ferreira");
    ui::Dispatch::Click(*p.SpeedButton1);
    ASSERT_EQ(lista.MainTable->RecordCount(), 1);
    EXPECT_EQ(lista.MainTable->FieldByName("Número Ordem Compra").AsString(), "1001");
    Digita(*p.NumEdit5, "0", *p.NumEdit6);
    EXPECT_TRUE(p.NumEdit1->Enabled());
    pessoa.ExpectMessage("O Código selecionado não é um pecuarista válido! ");
    Digita(*p.NumEdit5, "2210", *p.NumEdit6);
    EXPECT_EQ(p.NumEdit5->Text(), "");
    pessoa.Verify();
}

TEST_F(JanelasOrdem, NewOrderStartsPendingWithIcmsOneAndItsPlannerPosition) {
    TF_OrdemCompra& lista = Lista(1001);
    // Exactly two orders slaughter today, whatever else the demo slaughters then.
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TRUNC(SYSDATE) + 1 WHERE DATA_ABATE = TRUNC(SYSDATE)");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TRUNC(SYSDATE) WHERE ID_ORDEM_COMPRA_GADO IN (1002, 2003)");
    Sql("COMMIT");
    pessoa.OnModal("F_OrdemCompraDetalhe", [&](ui::Form& f) {
        db::Query& m = *lista.MainTable;
        EXPECT_EQ(m.State(), db::DataSetState::Insert);
        EXPECT_GT(m.FieldByName("Número Ordem Compra").AsFloat(), 10000);
        EXPECT_EQ(m.FieldByName("Situação").AsString(), "PE");
        EXPECT_EQ(m.FieldByName("VALOR_ICMS").AsFloat(), 1);
        EXPECT_EQ(m.FieldByName("Código Moeda").AsFloat(), 1);
        EXPECT_EQ(m.FieldByName("Peso Morto").AsFloat(), 1);
        for (const char* c : {"Valor Total", "TOTAL_PAUTA", "CABECA", "VALOR_FUNRURAL", "KM_FRETE"})
            EXPECT_EQ(m.FieldByName(c).AsFloat(), 0) << c;
        EXPECT_EQ(m.FieldByName("Tipo Frete").AsString(), "C");
        EXPECT_EQ(m.FieldByName("TIPO_ABATE").AsString(), "P");
        EXPECT_EQ(m.FieldByName("Comprador").AsString(), "FATURISTA");
        EXPECT_EQ(m.FieldByName("Data Abate").AsDateTime().Value(), kHoje.DateOf().Value());
        // Two orders (of any company) already slaughter that day.
        EXPECT_EQ(m.FieldByName("CAMPO_RESOURCE").AsFloat(), 2);
        ui::Dispatch::Click(*dynamic_cast<TF_OrdemCompraDetalhe&>(f).B_Sair);
    });
    pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
    lista.B_Novo->Click();
    pessoa.Verify();
}

TEST_F(JanelasOrdem, Order1001RefusesTheInactiveSellerTakesANovilhaItemAndSavesBothTables) {
    TF_OrdemCompra& lista = Lista(1001);
    double totalNoEditor = 0, totalAposEditor = 0;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        Digita(*d.DBEdit2, "2203", *d.DBEdit1);
        Digita(*d.DBEdit2, "2201", *d.DBEdit1);
        EXPECT_EQ(lista.MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat(), 2201);
        ui::Dispatch::Click(*d.SpeedButton6);
        totalAposEditor = lista.MainTable->FieldByName("Valor Total").AsFloat();
        ui::Dispatch::Click(*d.B_Grava);
    });
    pessoa.ExpectMessage(kPecuaristaInativo);
    pessoa.OnModal("F_OrdemCompraItens", [&](ui::Form& f) {
        auto& e = dynamic_cast<TF_OrdemCompraItens&>(f);
        EXPECT_EQ(e.Label7->Caption(), "@");
        EXPECT_TRUE(e.DBEdit6->Visible());  // the agent is paid by species
        Digita(*e.DBEdit5, "NEL", *e.DBEdit1);
        Digita(*e.DBEdit1, "3", *e.DBEdit2);
        Digita(*e.DBEdit2, "10", *e.DBEdit3);
        Digita(*e.DBEdit3, "18", *e.DBEdit4);
        Digita(*e.DBEdit4, "300", *e.DBEdit5);
        EXPECT_EQ(e.MainTable->FieldByName("Espécie do Gado").AsString(), "Novilha");
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_RACA").AsString(), "Nelore");
        totalNoEditor = F_OrdemCompra->MainTable->FieldByName("Valor Total").AsFloat();
        ui::Dispatch::Click(*e.B_Grava);
    });
    const double antes = Numero("SELECT VALOR_TOTAL FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001");
    Altera(lista);
    EXPECT_EQ(antes, 180750);
    EXPECT_EQ(totalAposEditor - antes, 54000);
    EXPECT_LE(totalNoEditor, totalAposEditor);
    EXPECT_EQ(Numero("SELECT VALOR_TOTAL FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001"), 234750);
    EXPECT_EQ(Numero("SELECT CABECA FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001"), 45);
    EXPECT_EQ(Numero("SELECT QUANTIDADE * PESO_MEDIO * VALOR_ARROBA FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO "
                     "WHERE ID_ORDEM_COMPRA_GADO = 1001 AND ID_ESPECIE_GADO = 3"),
              54000);
    EXPECT_EQ(Numero("SELECT ALIQUOTA_COMISSAO FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO "
                     "WHERE ID_ORDEM_COMPRA_GADO = 1001 AND ID_ESPECIE_GADO = 3"),
              1.0);
    EXPECT_EQ(Valor("SELECT R.CODIGO_RACA FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I, ORVEX_PEC.RACA R "
                    "WHERE R.ID_RACA = I.ID_RACA AND I.ID_ORDEM_COMPRA_GADO = 1001 AND I.ID_ESPECIE_GADO = 3")
                  .AsString(),
              "NEL");
}

struct RecusaCabecalho {
    const char* nome;
    const char* campo;  // DBEdit1 agent, DBEdit2 seller
    const char* codigo;
    const char* mensagem;
};

class RecusasCabecalho : public JanelasOrdem, public ::testing::WithParamInterface<RecusaCabecalho> {};

TEST_P(RecusasCabecalho, LeavingTheBoxSaysWhy) {
    const RecusaCabecalho& c = GetParam();
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::DBEdit& campo = std::string(c.campo) == "DBEdit1" ? *d.DBEdit1 : *d.DBEdit2;
        ui::DBEdit& outro = &campo == d.DBEdit1 ? *d.DBEdit2 : *d.DBEdit1;
        Digita(campo, c.codigo, outro);
        // The clerk puts the order's own code back before leaving.
        Digita(campo, &campo == d.DBEdit1 ? "2210" : "2201", outro);
        ui::Dispatch::Click(*d.B_Sair);
    });
    pessoa.ExpectMessage(c.mensagem);
    Altera(lista);
    EXPECT_EQ(Numero("SELECT ID_ENTIDADE_PROPRIETARIO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001"),
              2201);
}

INSTANTIATE_TEST_SUITE_P(
    Cabecalho, RecusasCabecalho,
    ::testing::Values(RecusaCabecalho{"InactiveSeller", "DBEdit2", "2203", kPecuaristaInativo},
                      RecusaCabecalho{"AgentAsSeller", "DBEdit2", "2210",
                                      "O Código selecionado não é um pecuarista válido! "},
                      RecusaCabecalho{"SellerAsAgent", "DBEdit1", "2201",
                                      "O Código selecionado não é um assessor valido! "}),
    [](const ::testing::TestParamInfo<RecusaCabecalho>& i) { return std::string(i.param.nome); });

struct CasoResponsavel {
    const char* nome;
    const char* codigo;
    const char* mensagem;  // nullptr: accepted
};

class ResponsavelAbate : public JanelasOrdem, public ::testing::WithParamInterface<CasoResponsavel> {};

TEST_P(ResponsavelAbate, OnlyAKnownActiveEntitySlaughtersForOthers) {
    const CasoResponsavel& c = GetParam();
    TF_OrdemCompra& lista = Lista(1001);
    std::string responsavel;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] {
            lista.MainTable->FieldByName("TIPO_ABATE").SetAsString("T");
            d.AtivaResponsavelAbate("T");
        });
        ASSERT_TRUE(d.PNL_ResponsavelAbate->Visible());
        // The seller becomes the responsible by default.
        EXPECT_EQ(lista.MainTable->FieldByName("CODIGO_RESPONSAVEL_ABATE").AsString(), "2201");
        Digita(*d.DBEDT_ResponsavelAbate, c.codigo, *d.DBEdit1);
        responsavel = lista.MainTable->FieldByName("RESPONSAVEL_ABATE").AsString();
        if (c.mensagem) Digita(*d.DBEDT_ResponsavelAbate, "2202", *d.DBEdit1);
        ui::Dispatch::Click(*d.B_Sair);
    });
    if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
    pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
    Altera(lista);
    if (!c.mensagem) {
        EXPECT_EQ(responsavel, "Agropecuária Rio Negro Ltda");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cabecalho, ResponsavelAbate,
    ::testing::Values(
        CasoResponsavel{"ActiveCompany", "2202", nullptr},
        CasoResponsavel{"Unknown", "9999", "Responsável não encontrado, ou não cadastrado"},
        CasoResponsavel{"Inactive", "2203",
                        "Atenção! Esse Responsável pelo Abate encontra-se inativado no Sistema. Verificar o Cadastro de "
                        "Entidades! "}),
    [](const ::testing::TestParamInfo<CasoResponsavel>& i) { return std::string(i.param.nome); });

TEST_F(JanelasOrdem, ItemAuditRowsCarryTheOldValuesAndTheirOwnAction) {
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.Q_Item_Ordem_Compra_Gado->Locate("Código", core::Variant(1)));
        ui::Dispatch::Click(*d.SpeedButton11);
        ASSERT_TRUE(d.Q_Item_Ordem_Compra_Gado->Locate("Código", core::Variant(2)));
        ui::Dispatch::Click(*d.SpeedButton13);
        ui::Dispatch::Click(*d.B_Grava);
    });
    pessoa.OnModal("F_OrdemCompraItens", [&](ui::Form& f) {
        auto& e = dynamic_cast<TF_OrdemCompraItens&>(f);
        Digita(*e.DBEdit2, "25", *e.DBEdit3);
        ui::Dispatch::Click(*e.B_Grava);
    });
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    Altera(lista);
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM ORVEX.LOG_ORVEX WHERE FORM = 'F_OrdemCompraItens' AND ACTION = 'update'")
                  .AsString(),
              "Espécie: Boi - Quantidade: 20 - Peso: 19,5 - Valor: 310");
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM ORVEX.LOG_ORVEX WHERE FORM = 'F_OrdemCompraItens' AND ACTION = 'delete'")
                  .AsString(),
              "Espécie: Vaca - Quantidade: 15 - Peso: 14 - Valor: 285");
    EXPECT_EQ(Numero("SELECT QUANTIDADE FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ITEM_ORDEM_COMPRA_GADO = 2201"), 25);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ITEM_ORDEM_COMPRA_GADO = 2202"), 0);
    // The last item's order total: 25 x 19.5 x 310.
    EXPECT_EQ(Numero("SELECT VALOR_TOTAL FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001"), 151125);
}

TEST_F(JanelasOrdem, BillingOpensTheReceivedOrderWithItsLotsInFront) {
    bool aberta = false;
    pessoa.OnModal("F_OrdemCompraDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(f);
        aberta = true;
        EXPECT_EQ(F_OrdemCompra->form, "F");
        EXPECT_EQ(F_OrdemCompra->MainTable->RecordCount(), 1);
        EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("Número Ordem Compra").AsString(), "1003");
        EXPECT_FALSE(F_OrdemCompra->Visible());
        EXPECT_FALSE(d.TabSheet5->TabVisible());
        EXPECT_FALSE(d.TabSheet9->TabVisible());
        EXPECT_TRUE(d.TabSheet12->TabVisible());
        EXPECT_EQ(d.PageControl2->ActivePage(), d.TabSheet12);
        EXPECT_FALSE(d.SpeedButton6->Enabled());
        EXPECT_FALSE(d.SpeedButton13->Enabled());
        EXPECT_FALSE(d.DBDateEdit1->Enabled());
        EXPECT_TRUE(d.DBGrid14->ReadOnly());
        EXPECT_EQ(d.Q_LoteAbate->RecordCount(), 1);
        ui::Dispatch::Click(*d.B_Sair);
    });
    AbreOrdemFaturamento(1003, true);
    pessoa.Verify();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(F_OrdemCompra, nullptr);
}

TEST_F(JanelasOrdem, ClosingFixesADivergentNetWeightWithTheCheckedYield) {
    // 1000 kg less 10 kg, no discount rate, 50 % yield: the check's value is 495.
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE, PESO, DESCONTO_PESO, "
        "DESCONTO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO) VALUES (2290, 2201, 3, 1000, 10, NULL, 50, 990)");
    Sql("COMMIT");
    pessoa.OnModal("F_OrdemCompraDetalhe",
                   [&](ui::Form& f) { ui::Dispatch::Click(*dynamic_cast<TF_OrdemCompraDetalhe&>(f).B_Sair); });
    pessoa.ExpectMessage("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?",
                         ui::mrYes);
    AbreOrdemFaturamento(1003, false);
    pessoa.Verify();
    EXPECT_EQ(Numero("SELECT PESO_LIQUIDO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = 2290"), 495);
    EXPECT_EQ(Numero("SELECT QUANTIDADE_ACERTO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = 2290"), 3);
    // The demo row already agreed with its weighing and stays as it was.
    EXPECT_EQ(Numero("SELECT PESO_LIQUIDO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = 2201"), 5400);
}

TEST_F(JanelasOrdem, ClosedOrderOffersTheUndoOfItsClosingOnTheDetailButtons) {
    TF_OrdemCompra& lista = Lista(1002);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.SpeedButton25->Enabled());
        EXPECT_EQ(d.SpeedButton25->Hint(), "Desfazer fechamento");
        EXPECT_TRUE(d.SpeedButton28->Enabled());  // FATURISTA may cancel
        EXPECT_FALSE(d.SpeedButton38->Enabled());  // company 1 approves nothing
        EXPECT_FALSE(d.btnModificar->Enabled());
        EXPECT_EQ(d.DBText8->Caption(), "Fechado");
        ui::Dispatch::Click(*d.B_Sair);
    });
    pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
    Altera(lista);
}

TEST_F(JanelasOrdem, ConsultationLeavesOnlyTheWayOut) {
    TF_OrdemCompra& lista = Lista(1001);
    lista.form = "C";
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        // Edits become read-only, the other inputs are disabled.
        for (ui::DBEdit* e : {d.DBEdit1, d.DBEdit2, static_cast<ui::DBEdit*>(d.DBDateEdit2)})
            EXPECT_TRUE(e->ReadOnly()) << e->Name();
        for (ui::Control* c : std::initializer_list<ui::Control*>{d.SpeedButton6, d.SpeedButton13, d.DBCheckBox1,
                                                                 d.DBCheckBox4, d.B_Grava})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_TRUE(ui::Dispatch::Reachable(*d.B_Sair));
        ui::Dispatch::Click(*d.B_Sair);
    });
    Altera(lista);
}

TEST_F(JanelasOrdem, ApprovalPermissionIsTheSessionUsersTrimmedRow) {
    TF_OrdemCompra& lista = Lista(1001);
    EXPECT_TRUE(lista.Q_Permissao->IsEmpty());  // company 1 lists no approver
    Sql("INSERT INTO ORVEX_PEC.PERMISSAO_APROVACAO (CODIGO_EMPRESA, USUARIO) VALUES (1, 'FATURISTAS')");
    lista.AbreSemMostrar();
    EXPECT_TRUE(lista.Q_Permissao->IsEmpty());  // a longer name is another user
    Sql("INSERT INTO ORVEX_PEC.PERMISSAO_APROVACAO (CODIGO_EMPRESA, USUARIO) VALUES (1, ' FATURISTA ')");
    lista.AbreSemMostrar();
    ASSERT_FALSE(lista.Q_Permissao->IsEmpty());
    EXPECT_EQ(lista.Q_Permissao->FieldByName("USUARIO").AsString(), "FATURISTA");
}

// Raises unless the session's lot-price flag holds the value.
void ConfereFlag(int esperado) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("BEGIN");
    q.SQL().Add("  IF NVL(ORVEX_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros, -1) <> :E THEN");
    q.SQL().Add("    RAISE_APPLICATION_ERROR(-20001, 'flag');");
    q.SQL().Add("  END IF;");
    q.SQL().Add("END;");
    q.ParamByName("E").SetAsInteger(esperado);
    q.ExecSQL();
}

TEST_F(JanelasOrdem, DetailOpenSetsThePackageFlagAndCloseClearsIt) {
    TF_OrdemCompra& lista = Lista(1001);
    EXPECT_NO_THROW(ConfereFlag(0));
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_NO_THROW(ConfereFlag(1));
        EXPECT_THROW(ConfereFlag(0), std::exception);
        EXPECT_EQ(d.DBText8->Caption(), "Pendente");
        ui::Dispatch::Click(*d.B_Sair);
    });
    Altera(lista);
    EXPECT_NO_THROW(ConfereFlag(0));
}


// ---- header lookups

struct CasoFazenda {
    const char* nome;
    const char* historico;  // rows of the farm's block history, oldest first: "TIPO:SITUACAO" by '|'
    const char* mensagem;   // nullptr: accepted
};

class FazendaDigitada : public JanelasOrdem, public ::testing::WithParamInterface<CasoFazenda> {};

TEST_P(FazendaDigitada, OnlyTheNewestUnapprovedBlockRefusesTheFarm) {
    const CasoFazenda& c = GetParam();
    std::string h = c.historico;
    for (int dia = 1; !h.empty(); ++dia) {
        const std::string linha = h.substr(0, h.find('|'));
        h = h.find('|') == std::string::npos ? "" : h.substr(h.find('|') + 1);
        Sql("INSERT INTO ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, ID_PROPRIEDADE_RURAL, DATA, TIPO, "
            "MOTIVO, SITUACAO_APROVACAO) VALUES (" + std::to_string(2280 + dia) + ", 2201, TO_DATE('" +
            std::to_string(dia) + "/10/2026', 'DD/MM/YYYY'), '" + linha.substr(0, 1) + "', 'Motivo " +
            std::to_string(dia) + "', '" + linha.substr(2) + "')");
    }
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    std::string fazenda, uf, cidade;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        lista.MainTable->FieldByName("Propriedade Rural").Clear();
        Digita(*d.DBEdit3, "2201", *d.DBEdit1);
        fazenda = lista.MainTable->FieldByName("Propriedade Rural").AsString();
        uf = lista.MainTable->FieldByName("UF").AsString();
        cidade = lista.MainTable->FieldByName("Cidade").AsString();
        // A refused farm keeps the focus: the clerk empties it to leave.
        if (c.mensagem) Digita(*d.DBEdit3, "", *d.DBEdit1);
        Desiste(d);
    });
    if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
    Altera(lista);
    EXPECT_EQ(fazenda, c.mensagem ? "" : "Fazenda Santa Luzia");
    if (!c.mensagem) {
        EXPECT_EQ(uf, "MS");
        EXPECT_EQ(cidade, "Campo Grande");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cabecalho, FazendaDigitada,
    ::testing::Values(CasoFazenda{"NoHistory", "", nullptr},
                      CasoFazenda{"PendingBlock", "B:P", "Atenção! Propriedade Rural Bloqueada!\rMotivo: Motivo 1"},
                      CasoFazenda{"ApprovedBlock", "B:A", nullptr},
                      CasoFazenda{"ReleasedAfterBlock", "B:P|D:A", nullptr},
                      CasoFazenda{"BlockedAgain", "D:A|B:R", "Atenção! Propriedade Rural Bloqueada!\rMotivo: Motivo 2"}),
    [](const ::testing::TestParamInfo<CasoFazenda>& i) { return std::string(i.param.nome); });

TEST_F(JanelasOrdem, AFarmOfAnotherSellerIsRefused) {
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        Digita(*d.DBEdit3, "2202", *d.DBEdit1);
        EXPECT_EQ(lista.MainTable->FieldByName("Propriedade Rural").AsString(), "Fazenda Santa Luzia");
        Digita(*d.DBEdit3, "2201", *d.DBEdit1);
        Desiste(d);
    });
    pessoa.ExpectMessage("ATENÇÃO! A proriedade rural informada não pertence a este produtor.");
    Altera(lista);
}

struct CasoPauta {
    const char* nome;
    const char* fazenda;
    double boi, vaca;  // list prices of the order's items afterwards
};

class PautaDaFazenda : public JanelasOrdem, public ::testing::WithParamInterface<CasoPauta> {};

TEST_P(PautaDaFazenda, AFarmInAnotherStateRepricesTheItemsAtOnce) {
    const CasoPauta& c = GetParam();
    Sql("INSERT INTO ORVEX_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_ENTIDADE, CEP, ATIVA) "
        "VALUES (2290, 'Retiro do Norte', 2201, '77800-220', 1)");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        Digita(*d.DBEdit3, c.fazenda, *d.DBEdit1);
        // Written before the order is saved: the clerk leaves without saving.
        Desiste(d);
    });
    Altera(lista);
    EXPECT_EQ(Numero("SELECT VALOR_PAUTA FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ITEM_ORDEM_COMPRA_GADO = 2201"), c.boi);
    EXPECT_EQ(Numero("SELECT VALOR_PAUTA FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ITEM_ORDEM_COMPRA_GADO = 2202"), c.vaca);
}

INSTANTIATE_TEST_SUITE_P(Cabecalho, PautaDaFazenda,
                         ::testing::Values(CasoPauta{"SameFarm", "2201", 3200, 2600},
                                           // TO lists only the ox.
                                           CasoPauta{"OtherState", "2290", 3000, 0}),
                         [](const ::testing::TestParamInfo<CasoPauta>& i) { return std::string(i.param.nome); });

TEST_F(JanelasOrdem, FarmLookupLeavesOutFarmsWhoseNewestEntryIsABlock) {
    Sql("INSERT INTO ORVEX_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_ENTIDADE, CEP, ATIVA) "
        "VALUES (2291, 'Retiro Velho', 2201, '79100-220', 1)");
    Sql("INSERT INTO ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, ID_PROPRIEDADE_RURAL, DATA, TIPO, "
        "SITUACAO_APROVACAO) VALUES (2290, 2291, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'B', 'A')");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    std::vector<std::string> oferecidas;
    std::string fazenda;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton10);
        // The approved block is accepted when typed.
        Digita(*d.DBEdit3, "2291", *d.DBEdit1);
        fazenda = lista.MainTable->FieldByName("Propriedade Rural").AsString();
        Desiste(d);
    });
    EscolheNaPesquisa(pessoa, core::Variant(), &oferecidas);
    Altera(lista);
    EXPECT_EQ(oferecidas, std::vector<std::string>{"2201"});
    EXPECT_EQ(fazenda, "Retiro Velho");
}

TEST_F(JanelasOrdem, AgentLookupOffersAgentsOnlyAndFillsTheName) {
    TF_OrdemCompra& lista = Lista(1001);
    std::vector<std::string> oferecidos;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { lista.MainTable->FieldByName("Código Assessor").Clear(); });
        ui::Dispatch::Focus(*d.DBEdit1);
        ui::Dispatch::Key(d, 114);
        EXPECT_EQ(lista.MainTable->FieldByName("Assessor Pecuário").AsString(), "Carlos Assessoria Pecuária");
        EXPECT_EQ(lista.MainTable->FieldByName("ID_ENTIDADE_ACESSOR").AsFloat(), 2210);
        Desiste(d);
    });
    EscolheNaPesquisa(pessoa, core::Variant("2210"), &oferecidos);
    Altera(lista);
    EXPECT_EQ(oferecidos, std::vector<std::string>{"2210"});
}

struct CasoCampo {
    const char* nome;
    const char* caixa;     // the box typed into
    const char* digitado;
    const char* campo;     // order field read afterwards
    const char* esperado;  // its text
    const char* mensagem;  // nullptr: no prompt
    const char* volta = nullptr;  // typed back when the refusal keeps the focus in the box
};

class CampoCabecalho : public JanelasOrdem, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(CampoCabecalho, LeavingTheBoxFillsOrRefuses) {
    const CasoCampo& c = GetParam();
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_COMPRADOR_OC = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    std::string valor;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        auto* caixa = dynamic_cast<ui::DBEdit*>(d.FindComponent(c.caixa));
        ASSERT_NE(caixa, nullptr) << c.caixa;
        Digita(*caixa, c.digitado, caixa == d.DBEdit1 ? static_cast<ui::WinControl&>(*d.DBEdit2) : *d.DBEdit1);
        valor = lista.MainTable->FieldByName(c.campo).AsString();
        if (c.volta) Digita(*caixa, c.volta, *d.DBEdit1);
        Desiste(d);
    });
    if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
    Altera(lista);
    EXPECT_EQ(valor, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Cabecalho, CampoCabecalho,
    ::testing::Values(
        CasoCampo{"Buyer", "DBEdit7", "1001", "Comprador Ordem Compra", "Marta Queiroz", nullptr},
        CasoCampo{"InactiveBuyer", "DBEdit7", "2201", "Comprador Ordem Compra", "Otávio Prado",
                  "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", "1001"},
        CasoCampo{"UnknownBuyer", "DBEdit7", "9999", "Código Funcionário", "",
                  "O Código selecionado não é um Funcionário Comprador válido! "},
        CasoCampo{"ForeignCurrency", "DBEdit4", "2", "Descrição Moeda", "Dólar americano", nullptr},
        CasoCampo{"IndexIsNoCurrency", "DBEdit4", "3", "Descrição Moeda", "", nullptr},
        CasoCampo{"Carrier", "DBEdit6", "2201", "Razão Social Transportadora", "Transportes Pantanal Ltda", nullptr},
        CasoCampo{"UnknownCarrier", "DBEdit6", "9999", "Razão Social Transportadora", "", nullptr},
        CasoCampo{"Origin", "DBEdt_Procedencia", "UE", "ID_DESTINO_ABATE", "2202", nullptr},
        CasoCampo{"OriginNeedsSignatureCheck", "DBEdt_Procedencia", "UE", "EXIGE_CONFERENCIA_ASSINATURA", "1", nullptr},
        CasoCampo{"InactiveOrigin", "DBEdt_Procedencia", "CH", "SIGLA", "", "Sigla não cadastrada ou inativa!!"},
        CasoCampo{"InactiveOriginNoCheck", "DBEdt_Procedencia", "CH", "EXIGE_CONFERENCIA_ASSINATURA", "0",
                  "Sigla não cadastrada ou inativa!!"},
        CasoCampo{"OriginCleared", "DBEdt_Procedencia", "", "ID_DESTINO_ABATE", "", nullptr}),
    [](const ::testing::TestParamInfo<CasoCampo>& i) { return std::string(i.param.nome); });

TEST_F(JanelasOrdem, ProducerFreightClearsAndLocksTheCarrier) {
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        Digita(*d.DBEdit6, "2201", *d.DBEdit1);
        ASSERT_EQ(lista.MainTable->FieldByName("Razão Social Transportadora").AsString(), "Transportes Pantanal Ltda");
        ui::Dispatch::Act(*d.AdrockDBRadioGroup1, [&] { d.AdrockDBRadioGroup1->SetItemIndex(1); });
        EXPECT_TRUE(lista.MainTable->FieldByName("Código Transportadora").IsNull());
        EXPECT_TRUE(lista.MainTable->FieldByName("Razão Social Transportadora").IsNull());
        EXPECT_TRUE(d.DBEdit6->ReadOnly());
        EXPECT_FALSE(d.b_transportadora->Enabled());
        ui::Dispatch::Act(*d.AdrockDBRadioGroup1, [&] { d.AdrockDBRadioGroup1->SetItemIndex(0); });
        EXPECT_FALSE(d.DBEdit6->ReadOnly());
        EXPECT_TRUE(d.b_transportadora->Enabled());
        Desiste(d);
    });
    Altera(lista);
}

struct CasoAcerto {
    const char* nome;
    int encerrado, cancelado;
    bool trava;
};

class AcertoDoLote : public JanelasOrdem, public ::testing::WithParamInterface<CasoAcerto> {};

TEST_P(AcertoDoLote, AClosedSettlementOfTheFirstLotLocksTheOrder) {
    const CasoAcerto& c = GetParam();
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA) VALUES (2290, 1001, 35)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, ENCERRADO) VALUES (2290, 1001, " +
        std::to_string(c.cancelado) + ", " + std::to_string(c.encerrado) + ")");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2290, 2290)");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(d.DBEdit1->ReadOnly(), c.trava);
        EXPECT_EQ(d.SpeedButton6->Enabled(), !c.trava);
        EXPECT_EQ(d.B_Grava->Enabled(), !c.trava);
        EXPECT_EQ(d.DBGrid14->ReadOnly(), c.trava);
        EXPECT_EQ(d.Q_LoteAbate->FieldByName("EXISTE_ACERTO").AsInteger(), c.encerrado && !c.cancelado ? 1 : 0);
        Desiste(d);
    });
    Altera(lista);
}

INSTANTIATE_TEST_SUITE_P(Cabecalho, AcertoDoLote,
                         ::testing::Values(CasoAcerto{"Closed", 1, 0, true}, CasoAcerto{"Open", 0, 0, false},
                                           CasoAcerto{"ClosedButCancelled", 1, 1, false}),
                         [](const ::testing::TestParamInfo<CasoAcerto>& i) { return std::string(i.param.nome); });

TEST_F(JanelasOrdem, SearchLookupPicksTheSellerAndTotalsFollowTheList) {
    TF_OrdemCompra& lista = Lista(1001);
    TF_OrdemCompraPesquisa& p = *lista.Pesquisa();
    p.Show();
    std::vector<std::string> oferecidos;
    EscolheNaPesquisa(pessoa, core::Variant("2201"), &oferecidos);
    ui::Dispatch::Click(*p.SpeedButton3);
    pessoa.Verify();
    EXPECT_EQ(p.NumEdit5->Text(), "2201");
    EXPECT_EQ(p.Label7->Caption(), "João Batista Ferreira");
    EXPECT_FALSE(p.NumEdit1->Enabled());
    EXPECT_FALSE(p.SpeedButton4->Enabled());
    // Sellers only: the agent is not offered.
    EXPECT_EQ(std::count(oferecidos.begin(), oferecidos.end(), "2210"), 0);
    EXPECT_EQ(std::count(oferecidos.begin(), oferecidos.end(), "2202"), 1);
    ui::Dispatch::Click(*p.SpeedButton1);
    db::Query& t = *lista.Q_TotalOrdemCompra;
    ASSERT_TRUE(t.Active());
    // The seller's pending 1001 (20 oxen, 15 cows) and received 1003 (18 oxen).
    EXPECT_EQ(t.FieldByName("QUANTIDADE").AsInteger(), 2);
    EXPECT_EQ(t.FieldByName("TOTAL BOI").AsFloat(), 20 + 18);
    EXPECT_EQ(t.FieldByName("TOTAL VACA").AsFloat(), 15);
    EXPECT_EQ(t.FieldByName("TOTAL REAIS").AsFloat(), 20 * 19.5 * 310 + 15 * 14 * 285 + 18 * 20 * 300);
    for (int i = 0; i < 6; ++i) p.CheckBox[i]->SetChecked(false);
    ui::Dispatch::Click(*p.SpeedButton1);
    EXPECT_EQ(lista.Q_TotalOrdemCompra->FieldByName("QUANTIDADE").AsInteger(), 0);
    EXPECT_EQ(lista.Q_TotalOrdemCompra->FieldByName("TOTAL REAIS").AsFloat(), 0);
}


// ---- state actions

class EstadosOrdem : public JanelasOrdem {
protected:
    std::string SituacaoNoServidor(int ordem) {
        return Valor("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = " +
                     std::to_string(ordem))
            .AsString();
    }
    // The supervisor login answered with the clerk's own password.
    void Supervisor() { LoginSupervisorNaPessoa(pessoa); }
};

struct CasoPagamento {
    const char* nome;
    std::vector<double> percentuais;
    const char* mensagem;  // nullptr: the order closes
};

class PagamentosAoFechar : public EstadosOrdem, public ::testing::WithParamInterface<CasoPagamento> {};

TEST_P(PagamentosAoFechar, OnlyPaymentLinesOfExactlyOneHundredLetTheOrderClose) {
    const CasoPagamento& c = GetParam();
    Sql("DELETE FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001");
    int id = 2280;
    for (double p : c.percentuais)
        Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
            "CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (" + std::to_string(id++) + ", 1001, 1, " +
            fmt::format("{:.2f}", p) + ")");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    bool fechou = false;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] {
            db::Query* q = lista.MainTable;
            fechou = d.Fechar(q);
        });
        Desiste(d);
    });
    pessoa.ExpectMessage("Deseja fechar a ordem selecionada?", ui::mrYes);
    if (c.mensagem) pessoa.ExpectMessage(c.mensagem);
    Altera(lista);
    EXPECT_EQ(fechou, c.mensagem == nullptr);
    EXPECT_EQ(SituacaoNoServidor(1001), c.mensagem ? "PE" : "FE");
}

INSTANTIATE_TEST_SUITE_P(
    Estados, PagamentosAoFechar,
    ::testing::Values(CasoPagamento{"Exact", {60, 40}, nullptr},
                      CasoPagamento{"Thirds", {33.33, 33.33, 33.34}, nullptr},
                      CasoPagamento{"OneCentShort", {60, 39.99}, "A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "},
                      CasoPagamento{"OneCentOver", {60, 40.01}, "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "},
                      CasoPagamento{"NoLines", {}, "É necessário cadastrar as Formas de Pagamento! "}),
    [](const ::testing::TestParamInfo<CasoPagamento>& i) { return std::string(i.param.nome); });

TEST_F(EstadosOrdem, ThePriceWorkflowSettingIsCheckedBeforeTheServerCloses) {
    // Automatic approval by the price table without order approval is a setting the closing refuses.
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET APROVACAO_PRECO_ACIMA_WF = 1, VALIDAR_COTA_OC = 2 "
        "WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
        "CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (2280, 1001, 1, 100)");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    std::string linha;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton25);
        linha = lista.MainTable->FieldByName("Situação").AsString();
        Desiste(d);
    });
    pessoa.ExpectMessage("Deseja fechar a ordem selecionada?", ui::mrYes);
    pessoa.ExpectMessageContaining("Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância");
    Altera(lista);
    EXPECT_EQ(linha, "PE");
    EXPECT_EQ(SituacaoNoServidor(1001), "PE");
}

TEST_F(EstadosOrdem, TheListsButtonsCloseThenCancelItsCurrentOrder) {
    Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
        "CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (2280, 1001, 1, 100)");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    db::Query& m = *lista.MainTable;
    pessoa.ExpectMessage("Deseja fechar a ordem selecionada?", ui::mrYes);
    ui::Dispatch::Run(&lista, [&] { lista.SpeedButton1Click(lista.SpeedButton1); });
    pessoa.Verify();
    EXPECT_EQ(m.FieldByName("Descrição Situação").AsString(), "Fechada");
    EXPECT_EQ(SituacaoNoServidor(1001), "FE");
    EXPECT_EQ(Valor("SELECT USUARIO_FECHAMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001")
                  .AsString(),
              "FATURISTA");
    // Company 1 approves nothing: no attachment is kept.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_GER.WORKFLOW_ANEXO WHERE CHAVE = '1001'"), 0);

    pessoa.ExpectMessage("Deseja cancelar a ordem selecionada?", ui::mrYes);
    pessoa.OnModal("F_JustificativaOrdemCompraGado", [](ui::Form& f) {
        auto& j = dynamic_cast<TF_JustificativaOrdemCompraGado&>(f);
        ui::Dispatch::Focus(*j.DBMemo1);
        ui::Dispatch::Type(*j.DBMemo1, "Pecuarista desistiu");
        ui::Dispatch::Click(*j.B_Sair);
    });
    ui::Dispatch::Run(&lista, [&] { lista.SpeedButton2Click(lista.SpeedButton2); });
    pessoa.Verify();
    EXPECT_EQ(m.FieldByName("Situação").AsString(), "CA");
    EXPECT_TRUE(m.FieldByName("DATA_FECHAMENTO").IsNull());
    EXPECT_EQ(SituacaoNoServidor(1001), "CA");
    EXPECT_EQ(Valor("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001")
                  .AsString(),
              "Pecuarista desistiu");
}

TEST_F(EstadosOrdem, AFinishedTransportPlanningKeepsAClosedOrderClosed) {
    Sql("INSERT INTO ORVEX_PEC.TRANSPORTE_ANIMAL (ID_TRANSPORTE_ANIMAL, ID_ORDEM_COMPRA_GADO, DATA_ENCERRAMENTO) "
        "VALUES (2290, 1002, NULL)");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1002);
    // A planning still open does not stand in the way.
    EXPECT_TRUE(lista.ValidaPlanejamentos());
    Sql("UPDATE ORVEX_PEC.TRANSPORTE_ANIMAL SET DATA_ENCERRAMENTO = SYSDATE WHERE ID_TRANSPORTE_ANIMAL = 2290");
    Sql("COMMIT");
    pessoa.ExpectMessageContaining("há planejamento de transporte finalizado para a mesma");
    ui::Dispatch::Run(&lista, [&] { lista.SpeedButton1Click(lista.SpeedButton1); });
    pessoa.Verify();
    EXPECT_EQ(SituacaoNoServidor(1002), "FE");
}

TEST_F(EstadosOrdem, ClosingOrder2003KeepsItsAttachmentAndTheSupervisorApprovesIt) {
    TF_OrdemCompra& lista = Lista(2003);
    std::string aposFechar, aposAprovar;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton25);
        aposFechar = lista.MainTable->FieldByName("Situação").AsString();
        EXPECT_FALSE(d.DBEdit2->Enabled());  // the approval mode locks the header of a closed order
        EXPECT_TRUE(d.SpeedButton38->Enabled());
        ui::Dispatch::Click(*d.SpeedButton38);
        aposAprovar = lista.MainTable->FieldByName("Descrição Situação").AsString();
        ui::Dispatch::Click(*d.B_Grava);
    });
    pessoa.ExpectMessage("Deseja fechar a ordem selecionada?", ui::mrYes);
    // Its Boi item is priced above the table: the closing asks why.
    pessoa.OnModal("F_OrdemCompraJustificativaPreco", [](ui::Form& f) {
        auto& j = dynamic_cast<TF_OrdemCompraJustificativaPreco&>(f);
        ui::Dispatch::Focus(*j.MemoJustificativa);
        ui::Dispatch::Type(*j.MemoJustificativa, "Lote premium");
        ui::Dispatch::Click(*j.B_Sair);
    });
    Supervisor();
    pessoa.ExpectMessage("Deseja aprovar a ordem selecionada?", ui::mrYes);
    Altera(lista);
    EXPECT_EQ(aposFechar, "FE");
    EXPECT_EQ(aposAprovar, "Aprovada");
    EXPECT_EQ(SituacaoNoServidor(2003), "AP");
    EXPECT_EQ(Valor("SELECT JUSTIFICATIVA_ACIMA_TABELA FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2003")
                  .AsString(),
              "Lote premium");
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = '2003'"), 1);
    const core::Variant pdf =
        Valor("SELECT ANEXO FROM ORVEX_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = '2003'");
    ASSERT_EQ(pdf.Type(), core::VarType::Blob);
    EXPECT_EQ(std::string(pdf.BlobRef().begin(), pdf.BlobRef().begin() + 5), "%PDF-");
    EXPECT_EQ(Valor("SELECT NOME_ANEXO FROM ORVEX_GER.WORKFLOW_ANEXO WHERE CHAVE = '2003'").AsString(),
              "OC_MATERIA_PRIMA2003.pdf");
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.HISTORICO_APROVACAO_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 2003 "
                     "AND TIPO = 'AP'"),
              1);
}

TEST_F(EstadosOrdem, ClosingWithoutAJustificationOfThePriceStopsBeforeTheRowChanges) {
    TF_OrdemCompra& lista = Lista(2003);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton25);
        EXPECT_EQ(lista.MainTable->FieldByName("Situação").AsString(), "PE");
        Desiste(d);
    });
    pessoa.ExpectMessage("Deseja fechar a ordem selecionada?", ui::mrYes);
    pessoa.OnModal("F_OrdemCompraJustificativaPreco",
                   [](ui::Form& f) { ui::Dispatch::Click(*dynamic_cast<TF_OrdemCompraJustificativaPreco&>(f).bCancelar); });
    pessoa.ExpectMessage("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços");
    Altera(lista);
}

TEST_F(EstadosOrdem, UndoingTheApprovalClosesTheOrderAtMidnightOfTheServerDay) {
    // The order's farm is released, or its row could not be saved.
    Sql("UPDATE ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE SET SITUACAO_APROVACAO = 'A' WHERE ID_PROPRIEDADE_RURAL = 2204");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(2001);
    core::DateTime fechamento;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton38);
        fechamento = lista.MainTable->FieldByName("DATA_FECHAMENTO").AsDateTime();
        EXPECT_EQ(lista.MainTable->FieldByName("Descrição Situação").AsString(), "Fechada");
        ui::Dispatch::Click(*d.B_Grava);
    });
    Supervisor();
    pessoa.ExpectMessage("Deseja desfazer aprovação?", ui::mrYes);
    Altera(lista);
    EXPECT_EQ(SituacaoNoServidor(2001), "FE");
    EXPECT_EQ(fechamento.Value(), std::floor(fechamento.Value()));
    EXPECT_EQ(Numero("SELECT DATA_FECHAMENTO - TRUNC(DATA_FECHAMENTO) FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                     "WHERE ID_ORDEM_COMPRA_GADO = 2001"),
              0);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.HISTORICO_APROVACAO_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 2001 "
                     "AND TIPO = 'CA'"),
              1);
}

TEST_F(EstadosOrdem, ApprovalNeedsTheSessionUsersPermissionEvenAfterTheSupervisorLogin) {
    Sql("DELETE FROM ORVEX_PEC.PERMISSAO_APROVACAO WHERE CODIGO_EMPRESA = 2");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(2001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        // The button is off for such a user; its handler refuses on its own all the same.
        EXPECT_FALSE(d.SpeedButton38->Enabled());
        ui::Dispatch::Run(&d, [&] { d.SpeedButton38Click(d.SpeedButton38); });
        Desiste(d);
    });
    Supervisor();
    pessoa.ExpectMessage("Usuário sem permissão para esta operação!");
    Altera(lista);
    EXPECT_EQ(SituacaoNoServidor(2001), "AP");
}

TEST_F(EstadosOrdem, AReceivedOrderIsNotCancelledButACancelledOneIsRestoredWithoutThatCheck) {
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA) "
        "VALUES (2290, 1001, '4471')");
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA) "
        "VALUES (2291, 2002, '4472')");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton28);
        Desiste(d);
    });
    pessoa.ExpectMessageContaining("Existe Recebimento Gado e/ou Nota Fiscal do Produtor");
    Altera(lista);
    EXPECT_EQ(SituacaoNoServidor(1001), "PE");
    F_OrdemCompra->Free();
    TF_OrdemCompra& outra = Lista(2002);
    std::string texto;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton28);
        texto = outra.MainTable->FieldByName("Descrição Situação").AsString();
        Desiste(d);
    });
    pessoa.ExpectMessage("Deseja desfazer o cancelamento?", ui::mrYes);
    Altera(outra);
    EXPECT_EQ(texto, "Pendente");
    EXPECT_EQ(SituacaoNoServidor(2002), "PE");
}

TEST_F(EstadosOrdem, CancellingAsksForTheJustificationAndGoesOnWhateverItHolds) {
    TF_OrdemCompra& lista = Lista(1001);
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton28);
        EXPECT_EQ(lista.MainTable->FieldByName("Situação").AsString(), "CA");
        Desiste(d);
    });
    pessoa.ExpectMessage("Deseja cancelar a ordem selecionada?", ui::mrYes);
    pessoa.OnModal("F_JustificativaOrdemCompraGado",
                   [](ui::Form& f) { ui::Dispatch::Run(&f, [&] { f.Close(); }); });
    Altera(lista);
    EXPECT_EQ(SituacaoNoServidor(1001), "CA");
}

struct CasoMovimento {
    const char* nome;
    const char* procedimento;
    int ordem;
    const char* depois;  // nullptr: refused by the server
};

class MovimentosNoServidor : public EstadosOrdem, public ::testing::WithParamInterface<CasoMovimento> {};

TEST_P(MovimentosNoServidor, EachMoveStartsOnlyFromItsOwnStates) {
    const CasoMovimento& c = GetParam();
    const std::string antes = SituacaoNoServidor(c.ordem);
    auto move = [&] {
        Sql(std::string("BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.") + c.procedimento + "(" + std::to_string(c.ordem) +
            (std::string(c.procedimento) == "CALCULAR" ? ", 1" : "") + "); END;");
    };
    if (c.depois) {
        EXPECT_NO_THROW(move());
        EXPECT_EQ(SituacaoNoServidor(c.ordem), c.depois);
    } else {
        EXPECT_THROW(move(), core::DatabaseError);
        EXPECT_EQ(SituacaoNoServidor(c.ordem), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Estados, MovimentosNoServidor,
    ::testing::Values(CasoMovimento{"ClosePending", "FECHAR", 1001, "FE"},
                      CasoMovimento{"CloseReceived", "FECHAR", 1003, nullptr},
                      CasoMovimento{"ReopenClosed", "DESFAZER_FECHAR", 1002, "PE"},
                      CasoMovimento{"ReopenPending", "DESFAZER_FECHAR", 1001, nullptr},
                      CasoMovimento{"ApproveClosed", "APROVAR", 1002, "AP"},
                      CasoMovimento{"ApprovePending", "APROVAR", 2003, nullptr},
                      CasoMovimento{"UndoApproval", "DESFAZER_APROVAR", 2001, "FE"},
                      CasoMovimento{"CancelApproved", "CANCELAR", 2001, "CA"},
                      CasoMovimento{"CancelReceived", "CANCELAR", 1003, nullptr},
                      CasoMovimento{"RestoreCancelled", "DESFAZER_CANCELAR", 2002, "PE"},
                      CasoMovimento{"CalculateReceived", "CALCULAR", 1003, "AC"},
                      CasoMovimento{"CalculatePending", "CALCULAR", 1001, nullptr}),
    [](const ::testing::TestParamInfo<CasoMovimento>& i) { return std::string(i.param.nome); });

// ---- settlement button and discount tables

struct CasoBotaoAcerto {
    const char* nome;
    bool precificado;
    int acerto;  // -1 none, else ENCERRADO of a settlement with an invoice
    bool ligado;
};

class BotaoAcerto : public JanelasOrdem, public ::testing::WithParamInterface<CasoBotaoAcerto> {};

TEST_P(BotaoAcerto, ACalculatedOrderSettlesOncePricedAndClosed) {
    const CasoBotaoAcerto& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET GERA_FATURAMENTO_ORDEM_COMPRA = 1");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'AC' WHERE ID_ORDEM_COMPRA_GADO = 1003");
    if (c.precificado)
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = 300, ID_ESPECIE_GADO_NOTA = 1, ESPECIE_PAUTA = 1, "
            "DESCONTO = 0 WHERE ID_LOTE_ABATE_PRECO = 2201");
    else
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = NULL WHERE ID_LOTE_ABATE_PRECO = 2201");
    if (c.acerto >= 0) {
        Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, ENCERRADO) VALUES (2290, 1003, 0, " +
            std::to_string(c.acerto) + ")");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2290, 9001, 'N')");
    }
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1003);
    bool ligado = !c.ligado;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        // Pressed off first: the rule turns it on, or leaves it off.
        d.btnAcerto->SetEnabled(false);
        db::Query* q = lista.MainTable;
        ui::Dispatch::Run(&d, [&] { d.AtivaBotoes(q); });
        ligado = d.btnAcerto->Enabled();
        Desiste(d);
    });
    Altera(lista);
    EXPECT_EQ(ligado, c.ligado);
}

INSTANTIATE_TEST_SUITE_P(Lotes, BotaoAcerto,
                         ::testing::Values(CasoBotaoAcerto{"NothingPriced", false, 1, false},
                                           CasoBotaoAcerto{"PricedWithoutSettlement", true, -1, false},
                                           CasoBotaoAcerto{"PricedOpenSettlement", true, 0, false},
                                           CasoBotaoAcerto{"PricedClosedSettlement", true, 1, true}),
                         [](const ::testing::TestParamInfo<CasoBotaoAcerto>& i) { return std::string(i.param.nome); });

TEST_F(JanelasOrdem, ALotReleasedForBillingLocksTheDiscountTables) {
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA) VALUES (2290, 1001, 35)");
    Sql("COMMIT");
    TF_OrdemCompra& lista = Lista(1001);
    bool antes = false, depois = true;
    Detalhe([&](TF_OrdemCompraDetalhe& d) {
        antes = d.btnIncluirTabelaDesconto->Enabled() && d.btnAlterarTabelaDesconto->Enabled();
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = SYSDATE WHERE ID_LOTE_ABATE = 2290");
        db::Query* q = lista.MainTable;
        ui::Dispatch::Run(&d, [&] { d.AtivaBotoes(q); });
        depois = d.btnIncluirTabelaDesconto->Enabled() || d.btnAlterarTabelaDesconto->Enabled();
        Desiste(d);
    });
    Altera(lista);
    EXPECT_TRUE(antes);
    EXPECT_FALSE(depois);
}

}  // namespace
