// Cancelling authorised notes from the romaneio tab of list 7001 against the test's own
// e-document server: the selection checks, the database cancel once inside the transaction, the
// protocol, date and XML written inside the replication switches, and what a refusal, a server
// error or a reply without "C" leave behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/eDocCancelamento.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/ui/GridView.h"

namespace cancela_nfe_test {

constexpr const char* kChave7500 = "50261247231085000182550010000075001000075000";
constexpr const char* kJustificativa = "Cliente desistiu";  // 16 characters

class CancelaNFe : public AmbienteEnvio {
protected:
    void SetUp() override {
        AmbienteEnvio::SetUp();
        NotaAutorizadaNaLista();
        edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
        servidor.AdicionaAutorizada(kChave7500, "7500", "1");
        db::engine::Catalog& catalogo = host.server->GetCatalog();
        for (const char* nome : {"ORVEX_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", "ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE",
                                 "ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE"}) {
            originais_.push_back(*catalogo.Find(nome));
            db::engine::Routine gravadora = originais_.back();
            const auto corpo = gravadora.body;
            const std::string chamada = nome;
            gravadora.body = [this, corpo, chamada](db::engine::CallContext& ctx) {
                chamadas.push_back(chamada.substr(chamada.rfind('.') + 1));
                return corpo(ctx);
            };
            catalogo.Register(gravadora);
        }
    }
    void TearDown() override {
        for (const auto& r : originais_) host.server->GetCatalog().Register(r);
        edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
        AmbienteEnvio::TearDown();
    }

    // Only the notes given are ticked on the romaneio tab.
    static void Marca(TF_eDoc& j, const std::vector<int>& notas) {
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        ui::cxGridDBColumn& sel = *j.DBTVRomaneio->GetColumnByFieldName("SEL");
        ui::cxGridDBColumn& id = *j.DBTVRomaneio->GetColumnByFieldName("ID_NOTA_FISCAL");
        for (int linha = 1; linha <= j.Q_Romaneio->RecordCount(); ++linha)
            for (int n : notas)
                if (j.DBTVRomaneio->Value(linha, id).AsInteger() == n) j.DBTVRomaneio->ToggleCheck(linha, sel);
    }

    // The clerk's answers in the cancellation window: the justification, the reception, OK.
    void ConfirmaDialogo(const std::string& justificativa, const std::string& recepcao) {
        pessoa.OnModal("TF_eDocCancelamento", [=](ui::Form& f) {
            auto& d = dynamic_cast<TF_eDocCancelamento&>(f);
            ui::Dispatch::Type(*d.MemoJustificativaCancelamento, justificativa);
            if (d.edtRecepcaoFisica->Enabled()) {
                ui::Dispatch::Type(*d.edtRecepcaoFisica, recepcao);
                ui::Dispatch::Focus(*d.MemoJustificativaCancelamento);  // the reception's check runs on leaving it
            }
            ui::Dispatch::Click(*d.SpeedButton3);
        });
    }

    void Cancela(const std::vector<int>& notas, const std::string& justificativa = kJustificativa) {
        AbreRomaneio([&](TF_eDoc& j) {
            Marca(j, notas);
            pessoa.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", ui::mrYes);
            ConfirmaDialogo(justificativa, "7500");
            ui::Dispatch::Click(*j.btnCancela);
            log = Log(j);
        });
    }

    int Chamadas(const std::string& nome) const {
        int n = 0;
        for (const auto& c : chamadas) n += c == nome;
        return n;
    }

    std::vector<db::engine::Routine> originais_;
    std::vector<std::string> chamadas;
    std::string log;
};

TEST_F(CancelaNFe, TheAuthorisedNoteIsCancelledOnceWithProtocolDateAndXml) {
    Cancela({7500});
    EXPECT_EQ(Situacao(7500), "C");
    EXPECT_EQ(Chamadas("CANCELAR_NFE"), 1) << "the database cancel runs once, inside the cancellation's transaction";
    EXPECT_EQ(chamadas, (std::vector<std::string>{"CANCELAR_NFE", "ENABLE_REPLICATION_MODE", "DISABLE_REPLICATION_MODE"}));
    EXPECT_EQ(Valor("SELECT PROTOCOLO_CANCELAMENTO || ' ' || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"
                    " FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500")
                  .AsString(),
              "135260000900001 20/12/2026 11:30:00");
    EXPECT_EQ(Valor("SELECT XML_CANCELAMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500").AsString(),
              std::string("<procCancNFe versao=\"1.00\"><retEvento><infEvento><chNFe>") + kChave7500 +
                  "</chNFe><nProt>135260000900001</nProt></infEvento></retEvento></procCancNFe>");
    EXPECT_EQ(Valor("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500").AsString(),
              kJustificativa);
    const auto cancelamentos = servidor.Cancelamentos();
    ASSERT_EQ(cancelamentos.size(), 1u);
    EXPECT_EQ(cancelamentos[0].chave, kChave7500);
    EXPECT_EQ(cancelamentos[0].justificativa, kJustificativa);
    EXPECT_EQ(cancelamentos[0].grupo, "SERRADOURADA");
    EXPECT_NE(log.find("Cancelamento homologado: protocolo 135260000900001"), std::string::npos) << log;
}

struct RecusaSelecao {
    const char* nome;
    const char* sql;
    std::vector<int> notas;
    const char* mensagem;
};

class RecusaCancelamento : public CancelaNFe, public ::testing::WithParamInterface<RecusaSelecao> {};

// Each refusal warns before anything is written or asked of the server.
TEST_P(RecusaCancelamento, NothingIsCancelled) {
    const RecusaSelecao& c = GetParam();
    if (*c.sql) Sql(c.sql);
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, c.notas);
        pessoa.ExpectMessage(c.mensagem);
        ui::Dispatch::Click(*j.btnCancela);
    });
    EXPECT_TRUE(servidor.Cancelamentos().empty());
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(Situacao(7500), "A");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaCancelamento,
    ::testing::Values(
        RecusaSelecao{"UmaDigitada", "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7102",
                      {7500, 7102, 7103},
                      "Não é permitido o cancelamento da(s) nota(s) 7103 pois somente é permitido o cancelamento de notas "
                      "fiscais Autorizadas! "},
        RecusaSelecao{"Nenhuma", "", {}, "Atenção! Selecione uma nota para prosseguir! "},
        RecusaSelecao{"EnviadaEmScan", "UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 3 WHERE ID_NOTA_FISCAL = 7500",
                      {7500},
                      "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida "
                      "em Contigência SCAN "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CancelaNFe, WithoutTheManagersAnswerOnShowNothingIsCancelled) {
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7500});
        j.FSemControle = true;
        pessoa.ExpectMessage(
            "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.");
        ui::Dispatch::Click(*j.btnCancela);
    });
    EXPECT_EQ(Situacao(7500), "A");
    EXPECT_TRUE(servidor.Cancelamentos().empty());
}

TEST_F(CancelaNFe, ANoteWithAReturnOccurrenceIsSkippedAndTheOthersCancelled) {
    const std::string chave7102 = Chave(7102);
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7102");
    Sql("INSERT INTO ORVEX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV,"
        " SEQUENCIAL_PEDIDO) VALUES (7500, 7500, 7102)");
    servidor.AdicionaAutorizada(chave7102, "7102", "1");
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7500, 7102});
        pessoa.ExpectMessage("Nota fiscal [00007102] \rcontem Ocorrencia de Devolução não podendo ser cancelada!");
        pessoa.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", ui::mrYes);
        ConfirmaDialogo(kJustificativa, "7500");
        ui::Dispatch::Click(*j.btnCancela);
    });
    EXPECT_EQ(Situacao(7500), "C");
    EXPECT_EQ(Situacao(7102), "A");
    ASSERT_EQ(servidor.Cancelamentos().size(), 1u);
    EXPECT_EQ(servidor.Cancelamentos()[0].chave, kChave7500);
}

// The server answers but the note is not cancelled there: the database cancel is undone and
// the note waits in processing for the resolve.
TEST_F(CancelaNFe, AReplyWithoutCancellationRollsBackAndLeavesTheNoteInProcessing) {
    servidor.SetCancelamentoIgnorado(kChave7500);
    Cancela({7500});
    EXPECT_EQ(Situacao(7500), "P");
    EXPECT_TRUE(Valor("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500").IsNull());
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7500").AsString(), "F");
    EXPECT_EQ(Chamadas("ENABLE_REPLICATION_MODE"), 0);
}

TEST_F(CancelaNFe, AServerErrorShowsTheBoxRollsBackAndGoesRedToTheLog) {
    servidor.SetFalhaCancelamento(kChave7500, "Rejeicao: Prazo de Cancelamento Superior ao Previsto na Legislacao");
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7500});
        pessoa.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", ui::mrYes);
        ConfirmaDialogo(kJustificativa, "7500");
        pessoa.ExpectMessage(
            "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
            "\"Progresso\" !");
        ui::Dispatch::Click(*j.btnCancela);
        log = Log(j);
    });
    EXPECT_EQ(Situacao(7500), "P");
    EXPECT_TRUE(Valor("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500").IsNull());
    EXPECT_NE(log.find("Prazo de Cancelamento Superior"), std::string::npos) << log;
}

TEST_F(CancelaNFe, LeavingTheDialogCancelsNothing) {
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7500});
        pessoa.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", ui::mrYes);
        pessoa.OnModal("TF_eDocCancelamento", [](ui::Form& f) {
            auto& d = dynamic_cast<TF_eDocCancelamento&>(f);
            ui::Dispatch::Type(*d.MemoJustificativaCancelamento, kJustificativa);
            ui::Dispatch::Click(*d.B_Sair);
        });
        ui::Dispatch::Click(*j.btnCancela);
    });
    EXPECT_EQ(Situacao(7500), "A");
    EXPECT_TRUE(servidor.Cancelamentos().empty());
    EXPECT_TRUE(chamadas.empty());
    EXPECT_FALSE(edoc::dadosCancelamentoRegistrados().cancelamentoNota);
}

// A consultation that finds the note cancelled at the server writes it here, and only then
// runs the database cancel.
TEST_F(CancelaNFe, AConsultationAnsweringCWritesTheCancellationWithTheDatabaseCancelOnce) {
    AbreRomaneio([&](TF_eDoc& j) {
        // cancelled at the server by another workstation, after a cancellation typed here
        edoc::dadosCancelamento("Outra nota cancelada", "N", true, 7510, 7500, 1);
        TRetornoManager r;
        r.id_documento = 7500;
        r.chaveAcesso = kChave7500;
        r.situacao = "C";
        r.protocoloCancelamento = "135260000912345";
        r.dataCancelamento = "19/12/2026 16:45:10";
        j.aplicarRetornoManager(r, false);
    });
    EXPECT_EQ(Situacao(7500), "C");
    EXPECT_EQ(Chamadas("CANCELAR_NFE"), 1);
    EXPECT_EQ(Valor("SELECT PROTOCOLO_CANCELAMENTO || ' ' || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"
                    " FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500")
                  .AsString(),
              "135260000912345 19/12/2026 16:45:10");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7500").AsString(), "C");
    EXPECT_EQ(Valor("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500").AsString(),
              "Erro na Digitação da Nota Fiscal")
        << "the earlier cancellation's text is not this note's";
}

}  // namespace cancela_nfe_test
