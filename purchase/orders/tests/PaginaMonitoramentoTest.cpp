// The order detail's monitoring through the window against the monitoring fake: what the
// switch shows, new requests through the priority dialog, consultations that bring the TAC
// numbers, the refusals, and the result links handed to the shell.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fakes/MonitoramentoFake.h"
#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace pagina_monitoramento_test {

const core::DateTime kHoje(std::floor(core::Clock::Now().Value()) + 0.375);
const char* const kSucesso = "Operação realizada com sucesso!";

// Order 1001 (pending, company 1) buys from farm 2201; farm 2202 receives its cattle.
class PaginaMonitoramento : public AmbienteOrdens {
protected:
    void SetUp() override {
        AmbienteOrdens::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2210");
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() +
            "/consultas' WHERE ID_INTEGRACAO_API = 2211");
        Liga(1);
    }
    void Liga(int valor) {
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_INTEGRACAO_NICEPLANET = " +
            std::to_string(valor) + " WHERE CODIGO_EMPRESA = 1");
        Sql("COMMIT");
    }
    void ComRecebimento() {
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_PROPRIEDADE_RURAL_RECEB = 2202, "
            "ID_ENTIDADE_PROPRIETARIO_RECEB = 2202 WHERE ID_ORDEM_COMPRA_GADO = 1001");
        Sql("COMMIT");
    }
    // A request row of order 1001 about a farm.
    void Solicitacao(int id, int propriedade, const char* solicitacao, const char* situacao,
                     const char* monitoramento = nullptr) {
        Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, "
            "ID_PROPRIEDADE_RURAL, ID_SOLICITACAO, SITUACAO_SOLICITACAO, ID_MONITORAMENTO, DATA_SOLICITACAO) VALUES (" +
            std::to_string(id) + ", 1001, " + std::to_string(propriedade) + ", " +
            (solicitacao ? "'" + std::string(solicitacao) + "'" : "NULL") + ", '" + situacao + "', " +
            (monitoramento ? "'" + std::string(monitoramento) + "'" : "NULL") + ", SYSDATE)");
        Sql("COMMIT");
    }
    // The service's answer to a consultation of request id: answered, with one monitoring.
    void Respondida(const std::string& id, const std::string& monitoramento, const std::string& pdf) {
        fake.DefineSolicitacao(id, R"({"status":"Concluída","status_solicitacao":"2",)"
                                   R"("data_conclusao":"2026-12-16 14:05:09"})");
        fake.DefineMonitoramentos(id, R"([{"situacao":"1","id":")" + monitoramento +
                                          R"(","biomas":"Cerrado","PDF":")" + pdf + R"("}])");
    }
    void NoDetalhe(const std::function<void(TF_OrdemCompraDetalhe&)>& acoes) {
        ListaNaOrdem(1001);
        if (HasFatalFailure()) return;
        NoDetalheDaLista(pessoa, acoes);
    }
    // Leaving the window after a click posted the order row: its changes are not kept.
    void SaiSemGravar() { pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo); }
    // The page of the button shown first, as a person turns to it.
    static void NaPagina(TF_OrdemCompraDetalhe& d, ui::PageControl& paginas, ui::TabSheet* pagina) {
        ui::Dispatch::Run(&d, [&] { paginas.SelectTab(pagina); });
    }
    // The priority dialog answered: the priority item, a note and Solicitar, or Cancelar.
    void Dialogo(int prioridade, const std::string& observacao, bool solicita = true) {
        pessoa.OnModal("F_OrdemCompraDetalhePrioridadeMonitoramento", [=](ui::Form& f) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(f);
            ui::Dispatch::Run(&d, [&] {
                d.rdgPrioridade->SetItemIndex(prioridade);
                d.edtObservacao->SetText(observacao);
            });
            ui::Dispatch::Click(solicita ? static_cast<ui::Control&>(*d.btnSolicitar) : *d.B_Sair);
        });
    }
    std::vector<fakes::RecordedRequest> Pedidos(const std::string& caminho) {
        std::vector<fakes::RecordedRequest> out;
        for (auto& r : fake.Aceitos())
            if (r.path.find(caminho) != std::string::npos) out.push_back(r);
        return out;
    }
    std::string Coluna(const std::string& coluna) {
        const core::Variant v =
            Valor("SELECT " + coluna + " FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001");
        return v.IsNull() ? "" : v.AsString();
    }

    fakes::MonitoramentoFake fake{"compras@frigorifico.demo", "Smgeo-Demo-1", "frigorifico-demo",
                                  "tok-3f9a27c1e8b04d55"};
    core::ScopedClock relogio{kHoje};
};

TEST_F(PaginaMonitoramento, SwitchOffHidesThePageThePanelAndTheReceivingTab) {
    Liga(0);
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.tabMonitoramento->TabVisible());
        EXPECT_FALSE(d.pnlNumeroMonitoramentoTac->Visible());
        EXPECT_FALSE(d.tbPropriedadeRecebimento->TabVisible());
    });
}

TEST_F(PaginaMonitoramento, SwitchOnListsTheOrdersRequestsNewestFirstWithTheirFlags) {
    ComRecebimento();
    Solicitacao(2240, 2201, "7001", "2", "MON-1");
    Solicitacao(2241, 2202, "7002", "1");
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.tabMonitoramento->TabVisible());
        EXPECT_TRUE(d.pnlNumeroMonitoramentoTac->Visible());
        EXPECT_TRUE(d.tbPropriedadeRecebimento->TabVisible());
        EXPECT_TRUE(d.DBEdtNumeroTAC->Enabled());
        EXPECT_TRUE(d.edtMonitTacReceb->Enabled());
        // The newest request, the receiving farm's, waits for its answer.
        EXPECT_EQ(d.btnSolicitacaoReceb->Caption(), "Consultar Monitoramento");
        EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption(), "Solicitar Monitoramento");
        db::Query& lista = *d.Q_OrdemCompraMonitoramento;
        ASSERT_EQ(lista.RecordCount(), 2);
        lista.First();
        EXPECT_EQ(lista.FieldByName("ID_SOLICITACAO").AsString(), "7002");
        EXPECT_EQ(lista.FieldByName("DESCRICAO_SOLICITACAO").AsString(), "Em Análise");
        EXPECT_EQ(lista.FieldByName("PROPRIEDADE_RURAL").AsString(), "Fazenda Rio Negro");
        EXPECT_EQ(lista.FieldByName("PROPRIEDADE_PRINCIPAL").AsInteger(), 0);
        EXPECT_EQ(lista.FieldByName("PROPRIEDADE_RECEBIMENTO").AsInteger(), 1);
        lista.Next();
        EXPECT_EQ(lista.FieldByName("DESCRICAO_SOLICITACAO").AsString(), "Respondida");
        EXPECT_EQ(lista.FieldByName("PROPRIEDADE_PRINCIPAL").AsInteger(), 1);
        // The monitorings follow the current request.
        ASSERT_EQ(d.Q_Monitoramento->RecordCount(), 1);
        EXPECT_EQ(d.Q_Monitoramento->FieldByName("ID_MONITORAMENTO").AsString(), "MON-1");
    });
}

TEST_F(PaginaMonitoramento, TacNumbersAreTypedOnlyWhileThePendingOrderIs) {
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'FE' WHERE ID_ORDEM_COMPRA_GADO = 1001");
    Sql("COMMIT");
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.DBEdtNumeroTAC->Enabled());
        EXPECT_FALSE(d.edtMonitTacReceb->Enabled());
    });
}

TEST_F(PaginaMonitoramento, FirstClickRequestsThroughTheDialogAndTheNextOneConsults) {
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        Dialogo(1, "Embarque urgente");
        pessoa.ExpectMessage(kSucesso);
        ui::Dispatch::Click(*d.btnIntegracaoNicePlanet);
        const auto pedidos = Pedidos("/solicitacao");
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].body, R"({"pecuarista":"NP-PEC-81","propriedade":"NP-FAZ-301",)"
                                   R"("unidade_origem":"FRIG-MS-01","prioridade":"1","observacoes":"Embarque urgente"})");
        EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("PRIORIDADE_SOLICITACAO").AsInteger(), 1);
        EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption(), "Consultar Monitoramento");

        // Answered: the consultation stores the monitoring and the order's TAC number.
        Respondida("5001", "MON-88120", "https://laudos.demo/MON-88120.pdf");
        pessoa.ExpectMessage(kSucesso);
        ui::Dispatch::Click(*d.btnIntegracaoNicePlanet);
        EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption(), "Solicitar Monitoramento");
        EXPECT_EQ(d.DBEdtNumeroTAC->Text(), "MON-88120");
    });
    auto rs = Sql("SELECT ID_SOLICITACAO, SITUACAO_SOLICITACAO, USUARIO_SOLICITACAO, ID_PROPRIEDADE_RURAL, "
                  "ID_MONITORAMENTO, SITUACAO_MONITORAMENTO, BIOMA, LINK_PDF_RESULTADO, DATA_SOLICITACAO "
                  "FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_ORDEM_COMPRA_GADO = 1001");
    ASSERT_EQ(rs.rows.size(), 1u);
    const auto& r = rs.rows[0];
    EXPECT_EQ(r[0].AsString(), "5001");
    EXPECT_EQ(r[1].AsString(), "2");
    EXPECT_EQ(r[2].AsString(), "FATURISTA");
    EXPECT_EQ(r[3].AsInteger(), 2201);
    EXPECT_EQ(r[4].AsString(), "MON-88120");
    EXPECT_EQ(r[5].AsString(), "1");
    EXPECT_EQ(r[6].AsString(), "Cerrado");
    EXPECT_EQ(r[7].AsString(), "https://laudos.demo/MON-88120.pdf");
    EXPECT_FALSE(r[8].IsNull());
    EXPECT_EQ(Coluna("NUMERO_MONITORAMENTO_TAC"), "MON-88120");
    EXPECT_EQ(Coluna("PRIORIDADE_SOLICITACAO"), "1");
}

TEST_F(PaginaMonitoramento, CancellingTheDialogSendsNothing) {
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        Dialogo(0, "", false);
        ui::Dispatch::Click(*d.btnIntegracaoNicePlanet);
        SaiSemGravar();
    });
    EXPECT_TRUE(Pedidos("/solicitacao").empty());
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_ORDEM_COMPRA_GADO = 1001"), 0);
}

TEST_F(PaginaMonitoramento, ReceivingFarmsAnswerIsItsOwnTacNumber) {
    ComRecebimento();
    Solicitacao(2240, 2202, "7002", "0");
    Respondida("7002", "MON-RECEB", "https://laudos.demo/r.pdf");
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        NaPagina(d, *d.PageControl1, d.tbPropriedadeRecebimento);
        pessoa.ExpectMessage(kSucesso);
        ui::Dispatch::Click(*d.btnSolicitacaoReceb);
        EXPECT_EQ(d.edtMonitTacReceb->Text(), "MON-RECEB");
    });
    EXPECT_EQ(Coluna("NUMERO_MONIT_TAC_RECEB"), "MON-RECEB");
    EXPECT_EQ(Coluna("NUMERO_MONITORAMENTO_TAC"), "");
}

TEST_F(PaginaMonitoramento, TabConsultationKeepsTheRowAndFillsTheTacOfItsFarm) {
    ComRecebimento();
    Solicitacao(2240, 2202, "7002", "1");
    Solicitacao(2241, 2201, "7003", "0");
    Respondida("7002", "MON-RECEB", "");
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        db::Query& lista = *d.Q_OrdemCompraMonitoramento;
        NaPagina(d, *d.PageControl2, d.tabMonitoramento);
        ui::Dispatch::Run(&d, [&] { ASSERT_TRUE(lista.Locate("ID_SOLICITACAO", core::Variant("7002"))); });
        pessoa.ExpectMessage(kSucesso);
        ui::Dispatch::Click(*d.btnAtualizaSolicitacao);
        EXPECT_EQ(lista.FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO").AsInteger(), 2240);
        EXPECT_EQ(lista.FieldByName("DESCRICAO_SOLICITACAO").AsString(), "Respondida");
        EXPECT_EQ(d.Q_Monitoramento->FieldByName("ID_MONITORAMENTO").AsString(), "MON-RECEB");
    });
    EXPECT_EQ(Coluna("NUMERO_MONIT_TAC_RECEB"), "MON-RECEB");
    EXPECT_EQ(Coluna("NUMERO_MONITORAMENTO_TAC"), "");
}

struct CasoRecusa {
    const char* nome;
    const char* solicitacao;  // the farm's newest request: id, code and monitoring
    const char* situacao;
    const char* monitoramento;
    bool recusada;
};

class RecusaMonitoramento : public PaginaMonitoramento, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaMonitoramento, NewRequestOnlyWhileNoPlacedRequestWaits) {
    const CasoRecusa& c = GetParam();
    Solicitacao(2240, 2201, c.solicitacao, c.situacao, c.monitoramento);
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        NaPagina(d, *d.PageControl2, d.tabMonitoramento);
        Dialogo(0, "Rotina");
        pessoa.ExpectMessage(c.recusada ? "Operação não permitida! Já existe uma Solicitação Pendente" : kSucesso);
        ui::Dispatch::Click(*d.bNovaSolicitacao);
        SaiSemGravar();
    });
    EXPECT_EQ(Pedidos("/solicitacao").size(), c.recusada ? 0u : 1u);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_ORDEM_COMPRA_GADO = 1001"),
              c.recusada ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    PaginaMonitoramento, RecusaMonitoramento,
    ::testing::Values(CasoRecusa{"OpenRequestWaits", "7001", "0", nullptr, true},
                      CasoRecusa{"AnsweredWithoutMonitoringStillWaits", "7001", "2", nullptr, true},
                      CasoRecusa{"AnsweredWithMonitoring", "7001", "2", "MON-1", false},
                      CasoRecusa{"FailedRequestWithoutIdBlocksNothing", nullptr, "3", nullptr, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PaginaMonitoramento, RefusedRequestIsStoredWithCodeThreeAndTheServicesMessage) {
    fakes::ScriptedReply recusa;
    recusa.body = R"({"error":true,"message":"Propriedade com embargo ativo"})";
    fake.QueueReply("/solicitacao", recusa);
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        NaPagina(d, *d.PageControl2, d.tabMonitoramento);
        Dialogo(0, "Rotina");
        pessoa.ExpectMessage("Propriedade com embargo ativo");
        ui::Dispatch::Click(*d.bNovaSolicitacao);
        EXPECT_EQ(d.btnIntegracaoNicePlanet->Caption(), "Consultar Monitoramento");
        SaiSemGravar();
    });
    auto rs = Sql("SELECT ID_SOLICITACAO, SITUACAO_SOLICITACAO, MENSAGEM FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO "
                  "WHERE ID_ORDEM_COMPRA_GADO = 1001");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_TRUE(rs.rows[0][0].IsNull());
    EXPECT_EQ(rs.rows[0][1].AsString(), "3");
    EXPECT_EQ(rs.rows[0][2].AsString(), "Propriedade com embargo ativo");
}

TEST_F(PaginaMonitoramento, FarmWithoutCarIsRefusedBeforeAnythingIsSent) {
    Sql("UPDATE ORVEX_PEC.PROPRIEDADE_RURAL SET NUMERO_CAR = NULL WHERE ID_PROPRIEDADE_RURAL = 2201");
    Sql("COMMIT");
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        Dialogo(0, "Rotina");
        pessoa.ExpectMessage("É Necessário informar o número do car, verifique o cadastro da propriedade rural!");
        ui::Dispatch::Click(*d.btnIntegracaoNicePlanet);
        SaiSemGravar();
    });
    EXPECT_TRUE(fake.Aceitos().empty());
}

TEST_F(PaginaMonitoramento, OnlyWebLinksOfAResultReachTheShell) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo{shell};
    const std::pair<const char*, bool> casos[] = {{"https://laudos.demo/MON-1.pdf", true},
                                                  {"file:///etc/passwd", false}};
    int id = 2240;
    for (const auto& [link, abre] : casos) {
        Sql("DELETE FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_ORDEM_COMPRA_GADO = 1001");
        Solicitacao(id++, 2201, "7001", "2", "MON-1");
        Sql(std::string("UPDATE ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO SET LINK_PDF_RESULTADO = '") + link +
            "' WHERE ID_ORDEM_COMPRA_GADO = 1001");
        Sql("COMMIT");
        shell.requests.clear();
        NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
            ui::cxGridDBTableView& grade = *d.tbvMonitoramento;
            ui::Dispatch::Run(&d, [&] {
                grade.DblClickCell(1, *grade.GetColumnByFieldName("LINK_PDF_RESULTADO"));
            });
        });
        ASSERT_EQ(shell.requests.size(), abre ? 1u : 0u) << link;
        if (abre) {
            EXPECT_EQ(shell.requests[0].file, link);
        }
    }
}

}  // namespace
