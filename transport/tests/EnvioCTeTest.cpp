// Sending CT-e to the e-document server and keeping their rows in step with it: the trip's two
// CT-e in one batch, the state each scripted return leaves, resolving (back to typing, a
// paralysed service), the selection checks and the service status read into the labels; then the
// cancellation of an authorised CT-e (101/135, refused, issued outside the system).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/core/Text.h"
#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/eDocCancelamento.h"
#include "transport/CTeCancelamento.h"
#include "transport/CTeEnvio.h"
#include "transport/TransporteEDoc.h"

namespace envio_cte_test {

using Desfecho = fakes::EDocFake::DesfechoCTe;

constexpr const char* kChave21 = "50261247231085000182570010000000211000078016";
constexpr const char* kChave22 = "50261247231085000182570010000000221000078021";

class EnvioCTe : public ServidorEDocDemo {
protected:
    void SetUp() override {
        ServidorEDocDemo::SetUp();
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        janela->Q_Parametros->Close();
        janela->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
        janela->Q_Parametros->Open();
        ASSERT_EQ(janela->Manager().setarParametrosEDoc(*janela->Q_Parametros, std::nullopt), "");
        transporte::cte_envio::carregarModosCTe(*janela);
    }
    void TearDown() override {
        delete janela;
        ServidorEDocDemo::TearDown();
    }
    // The CT-e ticked (IN-list key 1) and the selection the operations receive.
    db::Query& Seleciona(const std::vector<int>& ids) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1");
        for (int id : ids) Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, " + std::to_string(id) + ")");
        return *transporte::TransporteEDocDoModulo().SelecionarCTe(*janela);
    }
    std::string Linha(int id) {
        return Valor("SELECT SITUACAO || ' ' || FORMA_EMISSAO || ' ' || NVL(NUMERO_PROTOCOLO, '-') FROM ORVEX_FIS.CTE"
                     " WHERE ID_CTE = " + std::to_string(id))
            .AsString();
    }
    std::string Log() const { return janela->RichProgresso->Text(); }
    int Pedidos(const std::string& acao) const {
        int n = 0;
        for (const auto& p : servidor.Requests()) n += p.path == "/ManagerAPIWeb/cte/" + acao;
        return n;
    }

    TF_eDoc* janela = nullptr;
};

TEST_F(EnvioCTe, TheTripsTwoCTeGoInOneBatchAndAreAuthorisedWithTheirXml) {
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801, 7802}));
    const auto lotes = servidor.LotesCTe();
    ASSERT_EQ(lotes.size(), 1u);
    EXPECT_EQ(lotes[0].rfind("Formato=tx2\r\nincluirCTe\r\n", 0), 0u) << "layout 4.00: no batch header";
    const auto ctes = servidor.CTes();
    ASSERT_EQ(ctes.size(), 2u);
    EXPECT_EQ(ctes[0].chave + " " + ctes[1].chave, std::string(kChave21) + " " + kChave22);
    EXPECT_EQ(Linha(7801), "A 1 " + ctes[0].protocolo);
    EXPECT_EQ(Linha(7802), "A 1 " + ctes[1].protocolo);
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') FROM ORVEX_FIS.CTE WHERE ID_CTE = 7801")
                  .AsString(),
              "21/12/2026 08:15:30");
    EXPECT_NE(Valor("SELECT ARQUIVO_CTE FROM ORVEX_FIS.CTE WHERE ID_CTE = 7801").AsString().find("<nProt>" + ctes[0].protocolo),
              std::string::npos);
    EXPECT_NE(Log().find("CTe 21 adicionado ao lote."), std::string::npos);
    EXPECT_NE(Log().find("CTe: 21 : Resultado: 100  Autorizado o uso do CT-e"), std::string::npos);
}

struct CasoRetorno {
    const char* nome;
    Desfecho desfecho;
    const char* situacao;  // SITUACAO left on the row
};

class RetornoEnvioCTe : public EnvioCTe, public ::testing::WithParamInterface<CasoRetorno> {};

TEST_P(RetornoEnvioCTe, TheReturnLeavesTheRowInItsState) {
    servidor.SetDesfechoCTe(kChave21, GetParam().desfecho);
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801}));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7801").AsString(), GetParam().situacao);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RetornoEnvioCTe,
    ::testing::Values(CasoRetorno{"Autorizada", {"AUTORIZADA", "100", "Autorizado o uso do CT-e"}, "A"},
                      CasoRetorno{"Denegada", {"DENEGADA", "301", "Uso Denegado: Irregularidade fiscal do emitente"}, "G"},
                      CasoRetorno{"LoteEmProcessamento", {"REJEITADA", "105", "Lote em processamento"}, "P"},
                      CasoRetorno{"Duplicidade", {"REJEITADA", "204", "Rejeicao: Duplicidade de CT-e"}, "P"},
                      // a refusal after a send stays in processing until it is resolved
                      CasoRetorno{"Rejeitada", {"REJEITADA", "539", "Rejeicao: CNPJ do tomador invalido"}, "P"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EnvioCTe, ACTeNotInTypingOrNotClosedIsNotSent) {
    Sql("UPDATE ORVEX_FIS.CTE SET FECHADO = 0 WHERE ID_CTE = 7802");
    pessoa.ExpectMessage(
        "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em "
        "Processamento.");
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801, 7802}));
    pessoa.Verify();
    EXPECT_TRUE(servidor.LotesCTe().empty());
    EXPECT_EQ(Linha(7801), "D 1 -");
}

TEST_F(EnvioCTe, FsdaWithoutAReasonIsRefusedAndWithOneStoresItOnTheRow) {
    janela->comboModo->SetItemIndex(1);
    pessoa.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ");
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801}));
    pessoa.Verify();
    EXPECT_TRUE(servidor.LotesCTe().empty());
    janela->ComboBoxMotivoContingencia->SetText("Falha de comunicação com a SEFAZ");
    janela->btnAtualizaStatus->SetEnabled(false);  // the status was asked a moment ago
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801}));
    EXPECT_EQ(Valor("SELECT FORMA_EMISSAO || ' ' || CONTINGENCIA_JUSTIFICATIVA || ' ' ||"
                    " NVL2(CONTINGENCIA_DATA, 'datada', '-') FROM ORVEX_FIS.CTE WHERE ID_CTE = 7801")
                  .AsString(),
              "5 Falha de comunicação com a SEFAZ datada");
}

TEST_F(EnvioCTe, ABatchNoCTeEnteredIsNotPosted) {
    Sql("UPDATE ORVEX_FIS.CTE_VEICULO SET CAPACIDADE_KG = 1200000 WHERE ID_CTE_VEICULO = 7802");
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7804}));
    EXPECT_EQ(Pedidos("envia"), 0);
    EXPECT_EQ(Linha(7804), "D 1 -");
}

// A run that fails before its batch is posted leaves no CT-e in processing.
TEST_F(EnvioCTe, ABatchThatFailsBeforeItsPostPutsItsCTeBackInTyping) {
    Sql("UPDATE ORVEX_FIS.CTE SET CHAVE_ACESSO = NULL WHERE ID_CTE = 7802");
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801, 7802}));
    EXPECT_EQ(Pedidos("envia"), 0);
    EXPECT_EQ(Linha(7801), "D 1 -");
    EXPECT_EQ(Linha(7802), "D 1 -");
    EXPECT_NE(Log().find("Atenção! A Chave de acesso não foi gerada corretamente!"), std::string::npos);
}

// A CT-e in processing the server refused goes back to typing, discarded at the server.
TEST_F(EnvioCTe, ResolvingARefusedCTeDiscardsItAndPutsItBackInTyping) {
    servidor.SetDesfechoCTe(kChave21, {"REJEITADA", "539", "Rejeicao: CNPJ do tomador invalido"});
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801}));
    ASSERT_EQ(Linha(7801), "P 1 -");
    servidor.SetDesfechoResolucaoCTe(kChave21, {"REJEITADA", "539", "Rejeicao: CNPJ do tomador invalido"});
    transporte::cte_envio::resolverCTe(*janela, Seleciona({7801}));
    EXPECT_EQ(Linha(7801), "D 1 -");
    EXPECT_TRUE(servidor.CTes()[0].descartado);
}

TEST_F(EnvioCTe, ResolvingACTeTheAuthorityAuthorisedSinceStoresIt) {
    servidor.SetDesfechoCTe(kChave21, {"REJEITADA", "105", "Lote em processamento"});
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801}));
    ASSERT_EQ(Linha(7801), "P 1 -");
    servidor.SetDesfechoResolucaoCTe(kChave21, {"AUTORIZADA", "100", "Autorizado o uso do CT-e"});
    transporte::cte_envio::resolverCTe(*janela, Seleciona({7801}));
    EXPECT_EQ(Linha(7801), "A 1 " + servidor.CTes()[0].protocolo);
}

TEST_F(EnvioCTe, APausedServiceAbandonsTheResolveWithTheCTeBackInTyping) {
    servidor.SetDesfechoCTe(kChave21, {"REJEITADA", "105", "Lote em processamento"});
    transporte::cte_envio::enviarCTe(*janela, Seleciona({7801}));
    servidor.SetRespostaResolveCTe("108 - Servico Paralisado Momentaneamente (curto prazo)");
    EXPECT_THROW(transporte::cte_envio::resolverCTe(*janela, Seleciona({7801})), core::Abort);
    EXPECT_NE(Log().find("SEFAZ: Serviço paralizado Momentaneamente"), std::string::npos);
    EXPECT_EQ(Linha(7801), "D 1 -");
    EXPECT_EQ(Pedidos("descarta"), 1);
}

TEST_F(EnvioCTe, AResolveOutsideNormalModeOnlyWarns) {
    janela->comboModo->SetItemIndex(2);
    pessoa.ExpectMessage("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    transporte::cte_envio::resolverCTe(*janela, Seleciona({7801}));
    pessoa.Verify();
    EXPECT_EQ(Pedidos("resolve"), 0);
}

TEST_F(EnvioCTe, AServerCancellationIsStoredWithItsEventXmlAndThePackage) {
    servidor.AdicionaCTeAutorizado("50261247231085000182570010000000201000078035", "20");
    janela->Manager().Post("/ManagerAPIWeb/cte/cancela",
                           {{"ChaveNota", "50261247231085000182570010000000201000078035"}, {"Justificativa", "Teste"}});
    const std::string protocolo = servidor.CTes()[0].protocoloCancelamento;
    TRetornoManager retorno;
    retorno.id_documento = 7803;
    retorno.chaveAcesso = "50261247231085000182570010000000201000078035";
    retorno.situacao = "C";
    retorno.xmlDestinatario = "<cteProc/>";
    transporte::cte_envio::aplicarRetornoCTe(*janela, retorno, false);
    EXPECT_EQ(Valor("SELECT SITUACAO || ' ' || XML_CANCELAMENTO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7803").AsString(),
              "C <procEventoCTe versao=\"4.00\"><chCTe>50261247231085000182570010000000201000078035</chCTe><nProt>" +
                  protocolo + "</nProt></procEventoCTe>");
    EXPECT_EQ(Valor("SELECT ARQUIVO_CTE FROM ORVEX_FIS.CTE WHERE ID_CTE = 7803").AsString(), "<cteProc/>");
}

TEST_F(EnvioCTe, TheServiceStatusFillsTheLabelsAndTheMode) {
    transporte::cte_envio::exibirStatusServicoCTe(
        *janela, "[Status]AMBIENTE=2 - Homologação|MODOATUAL=SVCRS|SCAN=107|Serviço SVC em Operação;NORMAL=107|"
                 "Serviço em Operação[Estatística]Documentos=3");
    EXPECT_EQ(janela->lblAmbiente->Caption(), "2 - Homologação");
    EXPECT_EQ(janela->comboModo->ItemIndex(), 2);
    EXPECT_FALSE(janela->GroupBoxMotivoContingencia->Visible());
    EXPECT_EQ(janela->lblScan->Caption(), "Serviço SVC em Operação");
    EXPECT_EQ(janela->lblSefaz->Caption(), "Serviço em Operação");
}

}  // namespace envio_cte_test

namespace cancelamento_cte_test {

using envio_cte_test::EnvioCTe;

constexpr const char* kChave20 = "50261247231085000182570010000000201000078035";

class CancelamentoCTe : public EnvioCTe {
protected:
    // The cancellation window confirmed with the justification; then the CT-e are cancelled.
    void Cancela(const std::vector<int>& ids, const std::string& justificativa, const char* erro = nullptr) {
        edoc::limparDadosCancelamento();
        pessoa.OnModal("TF_eDocCancelamento", [=](ui::Form& f) {
            auto& d = dynamic_cast<TF_eDocCancelamento&>(f);
            ui::Dispatch::Type(*d.MemoJustificativaCancelamento, justificativa);
            ui::Dispatch::Click(*d.SpeedButton3);
        });
        if (erro) pessoa.ExpectMessage(erro);
        transporte::cte_cancelamento::gerenciaCancelamentoCTe(*janela, Seleciona(ids));
    }
    std::string Cancelada() {
        return Valor("SELECT SITUACAO || ' ' || NVL(NUMERO_PROTOCOLO_CANCELAMENTO, '-') || ' ' ||"
                     " NVL(JUSTIFICATIVA_CANCELAMENTO, '-') FROM ORVEX_FIS.CTE WHERE ID_CTE = 7803")
            .AsString();
    }
};

class CancelamentoAceitoCTe : public CancelamentoCTe, public ::testing::WithParamInterface<const char*> {};

// Each value of the request is its own field: a typed "&" or "=" stays in the justification.
TEST_P(CancelamentoAceitoCTe, AnAcceptedCancellationIsStoredWithItsProtocolAndEvent) {
    servidor.AdicionaCTeAutorizado(kChave20, "20");
    servidor.SetRespostaCancelamentoCTe(kChave20, GetParam(), "Evento registrado e vinculado ao CT-e");
    Cancela({7803}, "Frete cobrado em duplicidade & tomador=errado");
    const auto pedidos = servidor.CancelamentosCTe();
    ASSERT_EQ(pedidos.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> campos = {
        {"ChaveNota", kChave20},     {"Justificativa", "Frete cobrado em duplicidade & tomador=errado"},
        {"fuso", "-04:00"},          {"CNPJ", "47231085000182"},
        {"Grupo", "SERRADOURADA"}};
    EXPECT_EQ(pedidos[0], campos);
    const std::string protocolo = servidor.CTes()[0].protocoloCancelamento;
    EXPECT_EQ(Cancelada(), "C " + protocolo + " Frete cobrado em duplicidade & tomador=errado");
    EXPECT_NE(Valor("SELECT XML_CANCELAMENTO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7803").AsString().find("<nProt>" + protocolo),
              std::string::npos);
    EXPECT_NE(Log().find("Evento registrado e vinculado ao CT-e"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Codigos, CancelamentoAceitoCTe, ::testing::Values("101", "135"));

// The package's work is rolled back; the row waits in processing for the resolve to settle it.
TEST_F(CancelamentoCTe, ARefusedCancellationIsRolledBackAndLeavesTheCTeInProcessing) {
    servidor.AdicionaCTeAutorizado(kChave20, "20");
    servidor.SetRespostaCancelamentoCTe(kChave20, "573", "Rejeicao: Duplicidade de evento");
    try {
        Cancela({7803}, "Frete cobrado em duplicidade",
                "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
                "\"Progresso\" !");
        FAIL() << "a refused cancellation raises";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), "Rejeicao: Duplicidade de evento");
    }
    pessoa.Verify();
    EXPECT_EQ(Cancelada(), "P - -");
}

TEST_F(CancelamentoCTe, ACTeIssuedOutsideTheSystemIsCancelledInTheDatabaseOnly) {
    Sql("INSERT INTO ORVEX_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL, DOCUMENTO_EMITIDO_FORA_SISTEMA)"
        " VALUES (7849, 'Emitido no sistema da transportadora', 0, 1)");
    Sql("UPDATE ORVEX_FIS.CTE SET ID_CATEGORIA_CTE = 7849 WHERE ID_CTE = 7803");
    Cancela({7803}, "Frete cobrado em duplicidade");
    EXPECT_TRUE(servidor.CancelamentosCTe().empty());
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_FIS.CTE WHERE ID_CTE = 7803").AsString(), "C");
}

TEST_F(CancelamentoCTe, OnlyAuthorisedCTeMayBeCancelled) {
    pessoa.ExpectMessage(
        "Não é permitido o cancelamento da(s) CTe(s) 21,22 pois somente é permitido o cancelamento de CTe Autorizadas! ");
    EXPECT_THROW(transporte::cte_cancelamento::verificaSelecaoCancelamentoCTe(*janela, Seleciona({7801, 7802, 7803})),
                 core::Abort);
    pessoa.Verify();
}

TEST_F(CancelamentoCTe, ExportingOrMailingATypedCTeNamesIt) {
    pessoa.ExpectMessage(
        "A(s) CTe(s) 21 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas "
        "ou Canceladas! ");
    EXPECT_THROW(transporte::cte_cancelamento::verificaSelecaoExportaXMLCTe(Seleciona({7801, 7803})), core::Abort);
    pessoa.ExpectMessage("Atenção! Selecione uma CTe para prosseguir! ");
    EXPECT_THROW(transporte::cte_cancelamento::verificaSelecaoReenviarEmailCTe(Seleciona({})), core::Abort);
    pessoa.Verify();
}

TEST_F(CancelamentoCTe, TheExportSavesTheServersXmlUnderTheKey) {
    namespace fs = std::filesystem;
    using envio_cte_test::kChave21;
    servidor.AdicionaCTeAutorizado(kChave21, "21");
    const fs::path pasta = fs::temp_directory_path() / ("cte-xml-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    transporte::TransporteEDocDoModulo().ExportarXmlCTe(*janela, kChave21, pasta.string());
    std::ifstream xml(pasta / (std::string(kChave21) + ".xml"));
    const std::string conteudo((std::istreambuf_iterator<char>(xml)), std::istreambuf_iterator<char>());
    fs::remove_all(pasta);
    EXPECT_EQ(conteudo.rfind("<cteProc", 0), 0u) << conteudo;
    bool pedido = false;
    for (const auto& p : servidor.Requests())
        if (p.path == "/ManagerAPIWeb/cte/xml")
            pedido = p.query.rfind("Grupo=SERRADOURADA&CNPJ=", 0) == 0 &&
                     p.query.size() > 24 + 12 && p.query.substr(p.query.size() - 55) == "&chavenota=" + std::string(kChave21);
    EXPECT_TRUE(pedido);
    // an unknown key: the clerk is told and the export stops
    pessoa.ExpectMessageContaining("Problemas ao exportar XML!");
    EXPECT_THROW(transporte::TransporteEDocDoModulo().ExportarXmlCTe(*janela, "00000000000000000000000000000000000000000000",
                                                                     pasta.string()),
                 core::Exception);
    pessoa.Verify();
}

}  // namespace cancelamento_cte_test
