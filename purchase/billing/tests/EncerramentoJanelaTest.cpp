// The settlement list's close/reopen button and e-document command on demo order 2480:
// 2480 closed (invoice in typing), 2481 closed on a day whose SIGSIF statement is closed,
// 2482 open without a lot.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fiscal/edoc/eDoc.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "purchase/billing/tests/AmbienteAcerto.h"
#include "purchase/orders/LoginOrdemCompra.h"

namespace {

class EncerramentoJanela : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        // the supervisor login opens a second connection to the same server
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
    }
    void TearDown() override {
        db::RegisterDriver(nullptr);
        AmbienteListaFaturamento::TearDown();
    }
    // acao runs on the settlement list of order 2480 standing on settlement id.
    void NoAcerto(int id, const std::function<void(TF_FaturamentoDetalhe&)>& acao) {
        Lista().PesquisaPadrao();
        ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2480.0)));
        pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
            EXPECT_TRUE(d.Q_Acerto->Locate("ID_ACERTO", core::Variant(static_cast<double>(id))));
            acao(d);
            if (d.Visible()) d.Close();
        });
        ui::Dispatch::Click(*Lista().B_Altera);
        pessoa.Verify();
    }
    void Login(const std::string& usuario, const std::string& senha) {
        pessoa.OnModal("F_LoginOrdemCompra", [usuario, senha](ui::Form& f) {
            auto& l = dynamic_cast<TLoginSupervisor&>(f);
            l.Edit1->SetText(usuario);
            ui::Dispatch::Focus(*l.Edit2);
            ui::Dispatch::Type(*l.Edit2, senha);
            ui::Dispatch::Click(*l.B_Ok);
            if (l.Visible()) ui::Dispatch::Click(*l.B_Cancel);
        });
    }
    double Encerrado(int id) { return Coluna(id, "ENCERRADO"); }
};

TEST_F(EncerramentoJanela, CloseButtonClosesTheCurrentSettlementAndTurnsIntoRelease) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = 2480");
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Encerrar");
        ui::Dispatch::Click(*d.B_Encerrar);
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
        EXPECT_EQ(d.B_Encerrar->Hint(), "Libera Acerto");
    });
    EXPECT_EQ(Encerrado(2480), 1);
}

struct CasoReabertura {
    const char* nome;
    int acerto;
    const char* preparo;   // nullptr: the demo rows
    const char* usuario;   // nullptr: no login is asked
    const char* senha;
    const char* mensagem;  // the message that ends the attempt
    double encerradoDepois;
};
class Reabertura : public EncerramentoJanela, public ::testing::WithParamInterface<CasoReabertura> {};

TEST_P(Reabertura, RefusalsLeaveTheSettlementClosed) {
    const CasoReabertura& c = GetParam();
    if (c.preparo) Sql(c.preparo);
    NoAcerto(c.acerto, [&](TF_FaturamentoDetalhe& d) {
        if (c.usuario) Login(c.usuario, c.senha);
        if (c.encerradoDepois == 0) pessoa.ExpectMessage("Deseja liberar o Acerto selecionado? ", ui::mrYes);
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*d.B_Encerrar);
        EXPECT_EQ(d.B_Encerrar->Caption(), c.encerradoDepois == 1 ? "&Liberar" : "&Encerrar");
    });
    EXPECT_EQ(Encerrado(c.acerto), c.encerradoDepois);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Reabertura,
    ::testing::Values(
        CasoReabertura{"ApuracaoSigsifFechada", 2481, nullptr, nullptr, nullptr,
                       "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
                       "SIGSIF. Caso seja necessário reabra a apuração.!",
                       1},
        CasoReabertura{"NotaAutorizada", 2480, "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 2480",
                       nullptr, nullptr,
                       "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as "
                       "mesmas estão Autorizadas!\r\rNumero Documento: 2480 Espécie: NFE Série: 1\r",
                       1},
        CasoReabertura{"SenhaErrada", 2480, nullptr, "FATURISTA", "errada", "Senha e usuário não combinam !", 1},
        CasoReabertura{"SupervisorSemDireito", 2480, nullptr, "CONSULTA", "consulta",
                       "Usuário sem permissão para esta operação!", 1},
        CasoReabertura{"BalconistaSemDireito", 2480,
                       "BEGIN UPDATE ORVEX_RH.FUNCIONARIO SET LIBERAR_ACERTO = 0 WHERE USERNAME = 'FATURISTA'; "
                       "UPDATE ORVEX_RH.FUNCIONARIO SET LIBERAR_ACERTO = 1 WHERE USERNAME = 'CONSULTA'; END;",
                       "CONSULTA", "consulta", "Usuário sem permissão para esta operação!", 1},
        CasoReabertura{"Liberado", 2480, nullptr, "FATURISTA", "fatura", "Acerto Liberado! ", 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EncerramentoJanela, ReleaseClearsThePrintedMarkOfTheInvoice) {
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        Login("FATURISTA", "fatura");
        pessoa.ExpectMessage("Deseja liberar o Acerto selecionado? ", ui::mrYes);
        pessoa.ExpectMessage("Acerto Liberado! ");
        ui::Dispatch::Click(*d.B_Encerrar);
    });
    EXPECT_TRUE(Valor("SELECT USO_INTERNO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2480").IsNull());
}

TEST_F(EncerramentoJanela, EDocClosesTheFirstAndStopsAtTheSettlementWithoutLots) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = 2480");
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        pessoa.ExpectMessage("Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!");
        ui::Dispatch::Click(*d.SpeedButton15);
    });
    EXPECT_EQ(Encerrado(2480), 1) << "closed before the command reached 2482";
    EXPECT_EQ(Encerrado(2482), 0);
}

TEST_F(EncerramentoJanela, EDocOpensTheManagerOnTheOrdersOwnDocuments) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = 2480");
    Sql("DELETE FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2482");
    int documentos = -1;
    std::string caption;
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        // no e-document server answers the demo's address
        pessoa.ExpectMessageContaining("Não foi possível localizar o certificado digital.");
        pessoa.OnModal("F_eDoc", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_eDoc&>(f);
            caption = e.Caption();
            documentos = e.Q_OrdemCompra->RecordCount();
            e.Close();
        });
        ui::Dispatch::Click(*d.SpeedButton15);
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
    });
    EXPECT_EQ(caption, "Gerenciador e-Doc");
    EXPECT_EQ(documentos, 2) << "the invoices of 2480 and 2481";
    EXPECT_EQ(Encerrado(2480), 1);
}

TEST_F(EncerramentoJanela, EDocWarnsWhenTheOrderHasNoOwnDocument) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = 2480");
    Sql("DELETE FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2482");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET EMITENTE = 1 WHERE ID_NOTA_FISCAL IN (2480, 2481)");
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        pessoa.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado");
        ui::Dispatch::Click(*d.SpeedButton15);
    });
}

struct CasoDevolucao {
    const char* nome;
    const char* situacao;
    const char* mensagem;
};
class DevolucaoEDoc : public EncerramentoJanela, public ::testing::WithParamInterface<CasoDevolucao> {};

TEST_P(DevolucaoEDoc, CancelledOrDeniedDevolutionInvoiceKeepsTheSettlementOpen) {
    const CasoDevolucao& c = GetParam();
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0, SEQ_NOTA_SAIDA_DEVOLUCAO = 2490 WHERE ID_ACERTO = 2480");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (2490, 1, 2490)");
    Sql(std::string("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, EMITENTE) VALUES (2490, '") +
        c.situacao + "', 0)");
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*d.SpeedButton15);
    });
    EXPECT_EQ(Encerrado(2480), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucaoEDoc,
    ::testing::Values(
        CasoDevolucao{"Cancelada", "C", "A NF de Devolução (S) está cancelada, portanto o Acerto não pode ser encerrado"},
        CasoDevolucao{"Denegada", "R", "A NF de Devolução (S) está denegada, portanto o Acerto não pode ser encerrado"},
        CasoDevolucao{"DeniedElectronicInvoice", "G",
                      "A NF de Devolução (S) está denegada, portanto o Acerto não pode ser encerrado"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EncerramentoJanela, EDocStopsWhenTheOrdersServerCheckFails) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0, SEQUENCIAL_NOTA_ENTRADA = NULL WHERE ID_ACERTO = 2480");
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        pessoa.ExpectMessageContaining("O acerto 2480 não possui nota fiscal de entrada gerada.");
        ui::Dispatch::Click(*d.SpeedButton15);
    });
    EXPECT_EQ(Encerrado(2480), 0);
}

// The payment lines of the settlement's own invoice fall short of its net value.
struct CasoTitulos {
    const char* nome;
    bool edoc;  // else the financial documents
};
class TitulosMenores : public EncerramentoJanela, public ::testing::WithParamInterface<CasoTitulos> {};

TEST_P(TitulosMenores, StopTheCommandWithTheWarning) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = 2480");
    Sql("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = 31913.99 WHERE ID_ACERTO_FORMA_PAGAMENTO = 2480");
    NoAcerto(2480, [&](TF_FaturamentoDetalhe& d) {
        pessoa.ExpectMessage("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!");
        ui::Dispatch::Click(GetParam().edoc ? *d.SpeedButton15 : *d.SpeedButton8);
    });
    EXPECT_EQ(Encerrado(2480), 0);
}

INSTANTIATE_TEST_SUITE_P(Comandos, TitulosMenores,
                         ::testing::Values(CasoTitulos{"EDoc", true}, CasoTitulos{"DocumentosFinanceiros", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
