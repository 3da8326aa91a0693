// The order detail's receiving page: its receivings and their cattle, the link to a receiving
// order on the server, and "&Modificar" of an approved order in one transaction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"
#include "purchase/orders/tests/EscolheNaPesquisa.h"
#include "purchase/orders/tests/LoginSupervisorNaPessoa.h"

namespace recebimento_ordem_test {

const core::DateTime kHoje(std::floor(core::Clock::Now().Value()) + 0.375);

class RecebimentoOrdem : public AmbienteOrdens {
protected:
    void NoDetalhe(double ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& acoes) {
        ListaNaOrdem(ordem);
        if (HasFatalFailure()) return;
        NoDetalheDaLista(pessoa, acoes);
    }
    void ComOrdemRecebimento() {
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_ORDEM_RECEBIMENTO = 1");
        Sql("COMMIT");
    }
    static ui::Button& BotaoVinculo(TF_OrdemCompraDetalhe& d) {
        return *dynamic_cast<ui::Button*>(d.FindComponent("b_vincularOrdemRecebimento"));
    }
    static db::Query& Consulta(TF_OrdemCompraDetalhe& d, const char* nome) {
        db::Query* q = nullptr;
        ui::Member(d, q, nome);
        return *q;
    }
    static void NaOrdem(TF_OrdemCompraDetalhe& d, const char* campo, const core::Variant& valor) {
        ui::Dispatch::Run(&d, [&] {
            db::Query& o = *F_OrdemCompra->MainTable;
            if (o.State() == db::DataSetState::Browse) o.Edit();
            o.FieldByName(campo).SetValue(valor);
        });
    }
    void Supervisor() { LoginSupervisorNaPessoa(pessoa); }
    double Modificacoes(int ordem) {
        return Numero("SELECT COUNT(*) FROM ORVEX_PEC.MODIFICA_OC WHERE ID_ORDEM_COMPRA_GADO = " + std::to_string(ordem));
    }

    core::ScopedClock relogio{kHoje};
};

TEST_F(RecebimentoOrdem, PageListsTheOrdersReceivingsAndTheCattleOfTheCurrentOne) {
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet9); });
        db::Query& recebimentos = Consulta(d, "Q_Recebimento");
        ASSERT_EQ(recebimentos.RecordCount(), 1);
        EXPECT_EQ(recebimentos.FieldByName("Número").AsInteger(), 2201);
        EXPECT_EQ(recebimentos.FieldByName("Placa").AsString(), "HTO4B21");
        EXPECT_EQ(recebimentos.FieldByName("Quantidade").AsInteger(), 18);
        db::Query& gado = Consulta(d, "Q_GadoRecebido");
        ASSERT_EQ(gado.RecordCount(), 1);
        EXPECT_EQ(gado.FieldByName("Espécie do Gado").AsString(), "Boi");
        EXPECT_EQ(gado.FieldByName("Quantidade").AsInteger(), 18);
    });
}

TEST_F(RecebimentoOrdem, WithoutTheSettingTheLinkPanelIsHiddenAndLinksNothing) {
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.pnlOrdemRecebimento->Visible());
        EXPECT_TRUE(d.AtivaVinculoRecebimento(true));
        d.VinculaOrdemRecebimento(1001, 2210);
    });
    EXPECT_TRUE(Valor("SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001")
                    .IsNull());
}

TEST_F(RecebimentoOrdem, LinkWithoutAReceivingOrderWarnsAndCallsNoPackage) {
    ComOrdemRecebimento();
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.pnlOrdemRecebimento->Visible());
        ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet9); });
        EXPECT_EQ(BotaoVinculo(d).Caption(), "Vincular Recebimento");
        pessoa.ExpectMessage("Informe a Ordem de Recebimento!");
        ui::Dispatch::Click(BotaoVinculo(d));
        EXPECT_EQ(BotaoVinculo(d).Caption(), "Vincular Recebimento");
    });
    EXPECT_EQ(Numero("SELECT ID_ORDEM_COMPRA_GADO FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = 2210"), 2210);
}

TEST_F(RecebimentoOrdem, LinkMovesTheReceivingsToTheOrderAndUndoingMovesThemBack) {
    ComOrdemRecebimento();
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet9); });
        // The lookup offers the receiving order not linked yet.
        std::vector<std::string> oferecidos;
        EscolheNaPesquisa(pessoa, 2210, &oferecidos);
        ui::Dispatch::Click(*dynamic_cast<ui::Control*>(d.FindComponent("bPesquisaOrdemRecebimento")));
        EXPECT_EQ(oferecidos, (std::vector<std::string>{"2210"}));
        EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").AsString(),
                  "Fazenda Santa Luzia");
        ui::Dispatch::Click(BotaoVinculo(d));
        EXPECT_EQ(BotaoVinculo(d).Caption(), "Desfazer Vínculo");
        EXPECT_EQ(Numero("SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001"),
                  2210);
        db::Query& recebimentos = Consulta(d, "Q_Recebimento");
        ASSERT_EQ(recebimentos.RecordCount(), 1);
        EXPECT_EQ(recebimentos.FieldByName("Quantidade").AsInteger(), 16);
        EXPECT_EQ(Consulta(d, "Q_GadoRecebido").RecordCount(), 2);
        // Undone: the receiving goes back, the row forgets the receiving order and its origin.
        ui::Dispatch::Click(BotaoVinculo(d));
        EXPECT_EQ(BotaoVinculo(d).Caption(), "Vincular Recebimento");
        EXPECT_TRUE(F_OrdemCompra->MainTable->FieldByName("ID_ORDEM_RECEBIMENTO").IsNull());
        EXPECT_TRUE(F_OrdemCompra->MainTable->FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").IsNull());
        EXPECT_TRUE(Consulta(d, "Q_Recebimento").IsEmpty());
    });
    EXPECT_EQ(Numero("SELECT ID_ORDEM_COMPRA_GADO FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = 2210"), 2210);
    EXPECT_TRUE(Valor("SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001")
                    .IsNull());
}

TEST_F(RecebimentoOrdem, LookupNeverOffersAReceivingOrderLinkedToAnotherOrder) {
    ComOrdemRecebimento();
    Sql("BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO(2002, 2210); END;");
    Sql("COMMIT");
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet9); });
        std::vector<std::string> oferecidos;
        EscolheNaPesquisa(pessoa, core::Variant(), &oferecidos);
        ui::Dispatch::Click(*dynamic_cast<ui::Control*>(d.FindComponent("bPesquisaOrdemRecebimento")));
        EXPECT_TRUE(oferecidos.empty());
    });
}

TEST_F(RecebimentoOrdem, OrderWithALotReleasedForBillingKeepsItsLink) {
    ComOrdemRecebimento();
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = SYSDATE WHERE ID_LOTE_ABATE = 2201");
    Sql("COMMIT");
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(BotaoVinculo(d).Enabled()) << "locked when the window opens";
        NaOrdem(d, "ID_ORDEM_RECEBIMENTO", 2210);
        pessoa.ExpectMessage("Operação não permitida! Ordem de Compra Liberada para Faturamento!");
        ui::Dispatch::Run(&d, [&] { d.b_vincularOrdemRecebimentoClick(&BotaoVinculo(d)); });
    });
    EXPECT_TRUE(Valor("SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1003")
                    .IsNull());
    // The server refuses it as well.
    EXPECT_THROW(Sql("BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO(1003, 2210); END;"),
                 core::DatabaseError);
}

TEST_F(RecebimentoOrdem, ModifyRefusesAnOrderWithReceivings) {
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage(
            "Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!");
        ui::Dispatch::Run(&d, [&] { d.btnModificarClick(d.btnModificar); });
    });
    EXPECT_EQ(Modificacoes(1003), 0);
}

TEST_F(RecebimentoOrdem, ModifyReopensAnApprovedOrderClosedTodayWithItsLog) {
    NoDetalhe(2001, [&](TF_OrdemCompraDetalhe& d) {
        Supervisor();
        ui::Dispatch::Run(&d, [&] { d.btnModificarClick(d.btnModificar); });
        db::Query& o = *F_OrdemCompra->MainTable;
        EXPECT_EQ(o.FieldByName("Situação").AsString(), "FE");
        EXPECT_EQ(o.FieldByName("Descrição Situação").AsString(), "Fechada");
        EXPECT_EQ(o.FieldByName("DATA_FECHAMENTO").AsDateTime().Value(), std::floor(kHoje.Value()));
        EXPECT_EQ(o.FieldByName("ID_MODIFICA_OC").AsFloat(),
                  Numero("SELECT MAX(ID_MODIFICA_OC) FROM ORVEX_PEC.MODIFICA_OC WHERE ID_ORDEM_COMPRA_GADO = 2001"));
    });
    EXPECT_EQ(Modificacoes(2001), 1);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.HISTORICO_APROVACAO_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 2001 "
                     "AND TIPO = 'CA'"),
              1);
}

TEST_F(RecebimentoOrdem, AFailedModificationShowsItsBoxAndLeavesNothing) {
    const auto registra = TF_OrdemCompraDetalhe::lista.registraLog;
    NoDetalhe(2001, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraDetalhe::lista.registraLog = [](double, const std::string&) {
            throw core::DatabaseError(1, "ORA-00001: unique constraint violated");
        };
        Supervisor();
        pessoa.ExpectMessage("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.");
        ui::Dispatch::Run(&d, [&] { d.btnModificarClick(d.btnModificar); });
        TF_OrdemCompraDetalhe::lista.registraLog = registra;
        db::Query& o = *F_OrdemCompra->MainTable;
        EXPECT_EQ(o.FieldByName("Situação").AsString(), "AP");
        EXPECT_TRUE(o.FieldByName("ID_MODIFICA_OC").IsNull());
    });
    TF_OrdemCompraDetalhe::lista.registraLog = registra;
    EXPECT_EQ(Modificacoes(2001), 0);
    EXPECT_TRUE(Valor("SELECT ID_MODIFICA_OC FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2001").IsNull());
}

struct CasoRecebedor {
    const char* nome;
    const char* campo;         // the code typed
    double valor;
    const char* mensagem;      // the box shown, "" for none
    const char* nomeRecebedor; // NOME_ENTIDADE_RECEB afterwards
    const char* descricao;     // DESC_PROPRIEDADE_RECEBIMENTO afterwards
};

class Recebedor : public RecebimentoOrdem, public ::testing::WithParamInterface<CasoRecebedor> {};

// Order 1001 receives its cattle from seller 2202 (Agropecuária Rio Negro) unless the case
// types another code; the row starts with "Antes" in both texts.
TEST_P(Recebedor, SellerAndFarmThatReceiveTheCattle) {
    const CasoRecebedor& c = GetParam();
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        NaOrdem(d, "CODIGO_ENTIDADE_RECEB", "2202");
        NaOrdem(d, "ID_ENTIDADE_PROPRIETARIO_RECEB", 2202);
        NaOrdem(d, "NOME_ENTIDADE_RECEB", "Antes");
        NaOrdem(d, "DESC_PROPRIEDADE_RECEBIMENTO", "Antes");
        const bool fazenda = std::string(c.campo) == "ID_PROPRIEDADE_RURAL_RECEB";
        NaOrdem(d, c.campo, std::string(c.campo) == "CODIGO_ENTIDADE_RECEB"
                                ? core::Variant(std::to_string(static_cast<long long>(c.valor)))
                                : core::Variant(c.valor));
        if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Run(&d, [&] {
            if (fazenda)
                d.edtPropriedadeRecebExit(nullptr);
            else
                d.edtPecuaristaRecebExit(nullptr);
        });
        db::Query& o = *F_OrdemCompra->MainTable;
        EXPECT_EQ(o.FieldByName("NOME_ENTIDADE_RECEB").AsString(), c.nomeRecebedor);
        EXPECT_EQ(o.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").AsString(), c.descricao);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Ordem, Recebedor,
    ::testing::Values(
        CasoRecebedor{"SellerGetsItsName", "CODIGO_ENTIDADE_RECEB", 2201, "", "João Batista Ferreira", "Antes"},
        CasoRecebedor{"AgentIsNoSeller", "CODIGO_ENTIDADE_RECEB", 2210,
                      "O Código selecionado não é um pecuarista válido! ", "", "Antes"},
        CasoRecebedor{"InactiveSellerIsRefused", "CODIGO_ENTIDADE_RECEB", 2203,
                      "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                      "Antes", "Antes"},
        CasoRecebedor{"CodeZeroClearsTheSeller", "CODIGO_ENTIDADE_RECEB", 0, "", "", "Antes"},
        CasoRecebedor{"FarmOfTheSellerGetsItsDescription", "ID_PROPRIEDADE_RURAL_RECEB", 2202, "", "Antes",
                      "Fazenda Rio Negro"},
        CasoRecebedor{"FarmOfAnotherSellerIsRefused", "ID_PROPRIEDADE_RURAL_RECEB", 2201,
                      "ATENÇÃO! A proriedade rural informada não pertence a este produtor.", "Antes", "Antes"},
        CasoRecebedor{"BlockedFarmIsReported", "ID_PROPRIEDADE_RURAL_RECEB", 2204,
                      "Atenção! Propriedade Rural Bloqueada!\rMotivo: CAR pendente", "Antes", "Antes"},
        CasoRecebedor{"FarmZeroClearsTheDescription", "ID_PROPRIEDADE_RURAL_RECEB", 0, "", "Antes", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RecebimentoOrdem, FarmLookupAsksForTheSellerFirst) {
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        NaOrdem(d, "CODIGO_ENTIDADE_RECEB", core::Variant());
        pessoa.ExpectMessage("Informe o pecuarista!!");
        ui::Dispatch::Run(&d, [&] { d.btnPropriedadeRecebClick(nullptr); });
    });
}

TEST_F(RecebimentoOrdem, CattleMenuWorksOnlyWhenTheReceivingListsCattle) {
    for (const auto& [ordem, comGado] : {std::pair{1003.0, true}, std::pair{1001.0, false}}) {
        NoDetalhe(ordem, [&](TF_OrdemCompraDetalhe& d) {
            ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet9); });
            for (const char* item : {"Adiciona4", "Modifica4", "Exclui4"})
                EXPECT_EQ(dynamic_cast<ui::MenuItem*>(d.FindComponent(item))->Enabled(), comGado) << ordem << item;
        });
    }
}

}  // namespace
