// The real settlement list of the billing list's order: only its real settlements, delete
// after the question with every row of the settlement, and reopening through the login.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/FaturamentoDetalheSituacao.h"
#include "purchase/billing/tests/AmbienteAcerto.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/LoginOrdemCompra.h"

namespace {

class ListaAcertosReais : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
        for (int id : {2450, 2460}) {
            NovoAcerto(id, 2401, 2201);
            Sql("UPDATE ORVEX_PEC.ACERTO SET SITUACAO_ACERTO = 'R' WHERE ID_ACERTO = " + std::to_string(id));
            Sql("INSERT INTO ORVEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, VALOR) VALUES (" +
                std::to_string(id) + ", " + std::to_string(id) + ", 5)");
        }
        Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2450");
        NovoAcerto(2470, 2401, 2201);  // fiscal: not listed
        Lista().PesquisaPadrao();
        ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
        janela.reset(ui::Create<TF_FaturamentoDetalheSituacao>(&ModuleApplication()));
        janela->Show();
    }
    void TearDown() override {
        janela.reset();
        db::RegisterDriver(nullptr);
        AmbienteListaFaturamento::TearDown();
    }
    std::unique_ptr<TF_FaturamentoDetalheSituacao, ui::FreeDeleter> janela;
};

TEST_F(ListaAcertosReais, ListsTheOrdersRealSettlementsAndDeletesOneWhole) {
    db::Query& q = *janela->Q_OutroAcerto;
    EXPECT_EQ(q.RecordCount(), 2);
    ASSERT_TRUE(q.Locate("ID_ACERTO", core::Variant(2460.0)));
    EXPECT_FALSE(janela->SpeedButton3->Enabled());
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrNo);
    ui::Dispatch::Click(*janela->SpeedButton6);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460"), 1);
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    ui::Dispatch::Click(*janela->SpeedButton6);
    pessoa.Verify();
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460") + Conta("ORVEX_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = 2460"),
              0);
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO IN (2450, 2470)"), 2);
}

struct CasoReaberturaReal {
    const char* nome;
    const char* preparo;  // "" for the demo rights
    const char* usuario;
    const char* senha;
    const char* mensagem;
};
class ReaberturaReal : public ListaAcertosReais, public ::testing::WithParamInterface<CasoReaberturaReal> {};

TEST_P(ReaberturaReal, RefusedWithoutTheRightOnEitherSideOrAValidLogin) {
    const CasoReaberturaReal& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    ASSERT_TRUE(janela->Q_OutroAcerto->Locate("ID_ACERTO", core::Variant(2450.0)));
    pessoa.OnModal("F_LoginOrdemCompra", [&](ui::Form& f) {
        auto& l = dynamic_cast<TF_LoginOrdemCompra&>(f);
        l.Edit1->SetText(c.usuario);
        ui::Dispatch::Focus(*l.Edit2);
        ui::Dispatch::Type(*l.Edit2, c.senha);
        ui::Dispatch::Click(*l.B_Ok);
        if (l.Visible()) ui::Dispatch::Click(*l.B_Cancel);
    });
    pessoa.ExpectMessage(c.mensagem);
    ui::Dispatch::Click(*janela->SpeedButton3);
    pessoa.Verify();
    EXPECT_EQ(Coluna(2450, "ENCERRADO"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReaberturaReal,
    ::testing::Values(
        CasoReaberturaReal{"SenhaErrada", "", "FATURISTA", "errada", "Senha e usuário não combinam !"},
        CasoReaberturaReal{"SupervisorSemDireito", "", "CONSULTA", "consulta", "Usuário sem permissão para esta operação!"},
        CasoReaberturaReal{"BalconistaSemDireito",
                           "BEGIN UPDATE ORVEX_RH.FUNCIONARIO SET LIBERAR_ACERTO = 0 WHERE USERNAME = 'FATURISTA'; "
                           "UPDATE ORVEX_RH.FUNCIONARIO SET LIBERAR_ACERTO = 1 WHERE USERNAME = 'CONSULTA'; END;",
                           "CONSULTA", "consulta", "Usuário sem permissão para esta operação!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ListaAcertosReais, ReopeningAsksTheSupervisorLogin) {
    db::Query& q = *janela->Q_OutroAcerto;
    ASSERT_TRUE(q.Locate("ID_ACERTO", core::Variant(2450.0)));
    EXPECT_TRUE(janela->SpeedButton3->Enabled());
    pessoa.OnModal("F_LoginOrdemCompra", [](ui::Form& f) {
        auto& l = dynamic_cast<TF_LoginOrdemCompra&>(f);
        ui::Dispatch::Focus(*l.Edit1);
        l.Edit1->SetText("");
        ui::Dispatch::Type(*l.Edit1, "FATURISTA");
        ui::Dispatch::Focus(*l.Edit2);
        ui::Dispatch::Type(*l.Edit2, "fatura");
        ui::Dispatch::Click(*l.B_Ok);
    });
    pessoa.ExpectMessage("Deseja liberar o Acerto selecionado? ", ui::mrYes);
    pessoa.ExpectMessage("Acerto Liberado! ");
    ui::Dispatch::Click(*janela->SpeedButton3);
    pessoa.Verify();
    EXPECT_EQ(Coluna(2450, "ENCERRADO"), 0);
    ASSERT_TRUE(q.Locate("ID_ACERTO", core::Variant(2450.0)));
    EXPECT_FALSE(janela->SpeedButton3->Enabled());
}

TEST_F(ListaAcertosReais, HeaderShowsTheOrderAndDetailsOpenItForAlteration) {
    auto* numero = dynamic_cast<ui::Label*>(janela->FindComponent("dbtCabecalho1"));
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->Caption(), "2401");
    auto* detalhes = dynamic_cast<ui::SpeedButton*>(janela->FindComponent("B_Grava"));
    ASSERT_NE(detalhes, nullptr);
    EXPECT_EQ(detalhes->Caption(), "&Detalhes");
    std::string ordem;
    pessoa.OnModal("F_OrdemCompraDetalhe", [&](ui::Form& o) {
        ordem = F_OrdemCompra->MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsString();
        o.Close();
    });
    ui::Dispatch::Click(*detalhes);
    pessoa.Verify();
    EXPECT_EQ(ordem, "2401");
    EXPECT_EQ(F_OrdemCompra, nullptr) << "the order list is released";
}

TEST_F(ListaAcertosReais, MenuItemsDoWhatTheirButtonsDo) {
    db::Query& q = *janela->Q_OutroAcerto;
    ASSERT_TRUE(q.Locate("ID_ACERTO", core::Variant(2460.0)));
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    janela->Exclui1->Click();
    pessoa.Verify();
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460"), 0);
    EXPECT_EQ(janela->Exclui1->GetShortCut(), ui::TextToShortCut("Ctrl+Del"));
}

}  // namespace
