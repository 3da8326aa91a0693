#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fakes/LoopbackServer.h"
#include "fakes/TempDir.h"
#include "integrations/SafeTrace.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/Text.h"
#include "platform/net/Soap.h"
#include "platform/os/SharedLibrary.h"

namespace safetrace_test {

// The demo: romaneio 8650 of company 1 holds order 8650 of the branch 8651, whose head office
// takes part; three boxes, two from a quarter slaughtered here, one from a quarter slaughtered
// at the unit reached through the link MASTER.
constexpr double kRomaneio = 8650;
constexpr double kPedido = 8650;
const char* const kFalhaRun = "Falha no envio do XML. Erro: ";

std::string Golden(const std::string& nome) {
    std::ifstream in(std::string(ORVEX_GOLDEN_DIR) + "/" + nome, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string RegistroDoPedido(const net::soap::TRemotable& romaneio) {
    std::string xml;
    safetrace::GeraXMLSafeTrace(*romaneio.Get("pedidos").items.at(0).object, xml);
    return xml;
}

fakes::ScriptedReply Resposta(int status, const std::string& corpo) {
    fakes::ScriptedReply r;
    r.status = status;
    r.body = corpo;
    r.contentType = "text/plain";
    return r;
}

size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
    size_t n = 0;
    for (size_t i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + 1)) ++n;
    return n;
}

TEST(SafeTraceRegistro, WeightsKeepThreePlacesWithCommaGroups) {
    const struct {
        double peso;
        const char* texto;
    } casos[] = {{1234.5, "1,234.500"}, {12345.6, "12,345.600"}, {0.5, "0.500"}, {18.42, "18.420"},
                 {9999.9996, "10,000.000"}, {139.2, "139.200"}};
    for (const auto& c : casos) EXPECT_EQ(safetrace::PesoSafeTrace(c.peso), c.texto) << c.peso;
}

class SafeTraceTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        servico.Script("POST", "/safetrace/leitor", Resposta(200, "Registro recebido"));
        servico.Start();
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET URL_SAFE_TRACE = '" + servico.BaseUrl() +
            "/safetrace/leitor' WHERE CODIGO_EMPRESA = 1");
        os::SetProgramFolder(ORVEX_SAFETRACE_LIB_DIR);
    }
    void TearDown() override {
        os::SetProgramFolder("");
        servico.Stop();
        AmbienteIntegracao::TearDown();
    }

    // The run as the e-document manager makes it; the failure text, "" when it went through.
    std::string Envia(double empresa = 1) {
        std::string xml;
        try {
            EnviaRomaneioSafeTrace(xml, true, empresa, kRomaneio);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    std::string SituacaoRomaneio() {
        return Valor("SELECT SITUACAO FROM ORVEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 8650").AsString();
    }
    db::ResultSet Notificacoes() {
        return Sql("SELECT ID_PROCESSO_NOTIFICACAO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, CHAVE, CODIGO_EMPRESA,"
                   " TIPO, ENVIADO FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_VEN.SAFETRACE' ORDER BY ID_NOTIFICACAO");
    }
    // The service answers from now on with this status and text (a path of its own, so that no
    // earlier script answers first).
    void Responde(int status, const std::string& corpo) {
        const std::string caminho = "/safetrace/resposta" + std::to_string(++respostas);
        servico.Script("POST", caminho, Resposta(status, corpo));
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET URL_SAFE_TRACE = '" + servico.BaseUrl() + caminho +
            "' WHERE CODIGO_EMPRESA = 1");
    }
    int64_t Linhas(const std::string& tabela) {
        return Valor("SELECT COUNT(*) FROM " + tabela).AsInteger();
    }

    fakes::LoopbackServer servico;
    int respostas = 0;
    const std::string biblioteca = std::string(ORVEX_SAFETRACE_LIB_DIR) + "/" + os::LibraryFileName("DLLSafeTrace");
};

// Without the link the demo's central database answers to, the member read through it is left out:
// the record keeps the entry slaughtered here. A name that is no plain identifier never reaches SQL.
TEST_F(SafeTraceTest, ALinkThisDatabaseDoesNotHaveLeavesTheLinkedMemberOut) {
    for (const char* link : {"MASTER", "FILIAL_9", "X WHERE 1=1"}) {
        Sql(std::string("UPDATE ORVEX.UNIDADE SET DBLINK = '") + core::text::StringReplaceAll(link, "'", "''") +
            "' WHERE ID_UNIDADE = 8650");
        auto romaneio = safetrace::CriaRomaneioSafeTrace(kPedido, kRomaneio);
        const std::string xml = RegistroDoPedido(*romaneio);
        EXPECT_EQ(Ocorrencias(xml, "<entrada>"), 1u) << link;
        EXPECT_NE(xml.find("<sequencialAbateLote>301</sequencialAbateLote>"), std::string::npos) << link;
        EXPECT_EQ(Ocorrencias(xml, "<caixa>"), 3u) << link;
    }
}

TEST_F(SafeTraceTest, ADeliveredOrderMarksTheRomaneioAndSendsTheStoredRecordWithItsCredentials) {
    ASSERT_EQ(Envia(), "");
    auto pedidos = servico.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    const std::string guardado =
        Valor("SELECT XML_REMESSA FROM ORVEX_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 8650").AsString();
    EXPECT_EQ(core::text::FromAnsi(pedidos[0].body), guardado);
    // the library got the texts in the ANSI code page
    EXPECT_NE(pedidos[0].body.find("Est\xE2ncia Boa Esperan\xE7" "a"), std::string::npos);
    EXPECT_EQ(pedidos[0].BasicAuth(), (std::pair<std::string, std::string>{"serradourada", "Rastreio-Demo"}));
    EXPECT_EQ(SituacaoRomaneio(), "E");
    EXPECT_FALSE(Valor("SELECT DATA_ENVIO FROM ORVEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 8650").IsNull());
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 8650").AsString(), "E");
    // the romaneio row holds the "pedidos" record of the order
    const std::string romaneio =
        Valor("SELECT XML_REMESSA FROM ORVEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 8650").AsString();
    EXPECT_EQ(romaneio.rfind("<?xml version=\"1.0\"?>\r\n<pedidos><pedido>", 0), 0u) << romaneio;
    EXPECT_EQ(Notificacoes().rows.size(), 0u);
    EXPECT_FALSE(os::IsLibraryLoaded(biblioteca));
    // a second run updates both rows instead of adding
    ASSERT_EQ(Envia(), "");
    EXPECT_EQ(Linhas("ORVEX_VEN.SAFETRACE"), 1);
    EXPECT_EQ(Linhas("ORVEX_VEN.SAFETRACE_PEDIDO"), 1);
}

TEST_F(SafeTraceTest, AnAnswerWithFalhaInAnyCaseFailsTheRunAndQueuesTheNotice) {
    const struct {
        const char* resposta;
        bool falha;
    } casos[] = {{"Falha: estrutura do XML inválida", true}, {"lote recebido com fAlHa", true},
                 {"Registro recebido", false}, {"", false}};
    for (const auto& c : casos) {
        Sql("DELETE FROM ORVEX.NOTIFICACAO");
        Responde(200, core::text::ToAnsi(c.resposta));
        const std::string erro = Envia();
        if (!c.falha) {
            EXPECT_EQ(erro, "") << c.resposta;
            EXPECT_EQ(SituacaoRomaneio(), "E");
            continue;
        }
        EXPECT_EQ(erro, std::string(kFalhaRun) + c.resposta + " Pedido: 8650");
        EXPECT_EQ(SituacaoRomaneio(), "P");
        auto n = Notificacoes();
        ASSERT_EQ(n.rows.size(), 1u) << c.resposta;
        // the text model of the company, its romaneio tag replaced, the answer appended
        EXPECT_EQ(n.rows[0][0].AsInteger(), 8650);
        EXPECT_EQ(n.rows[0][1].AsString(), "erp@serradourada.com.br");
        EXPECT_EQ(n.rows[0][2].AsString(), "rastreabilidade@serradourada.com.br");
        EXPECT_EQ(n.rows[0][3].AsString(), "SafeTrace: romaneio <SEQUENCIAL_ROMANEIO> não entregue");
        EXPECT_EQ(n.rows[0][4].AsString(),
                  std::string("O registro de rastreabilidade do romaneio 8650 não foi entregue. Resposta: ") + c.resposta);
        EXPECT_EQ(n.rows[0][5].AsString(),
                  Valor("SELECT ID_SAFETRACE FROM ORVEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 8650").AsString());
        EXPECT_EQ(n.rows[0][7].AsString(), "E");
        EXPECT_FALSE(os::IsLibraryLoaded(biblioteca));
    }
}

// The password reaches the library only: a refusal or an unreachable service answers without it.
TEST_F(SafeTraceTest, AFailedDeliveryNeverCarriesThePassword) {
    Responde(500, "senha Rastreio-Demo recusada");
    EXPECT_EQ(Envia().rfind(kFalhaRun, 0), 0u);
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET URL_SAFE_TRACE = 'http://Rastreio-Demo@127.0.0.1:9/x' WHERE CODIGO_EMPRESA = 1");
    const std::string erro = Envia();
    EXPECT_EQ(erro.rfind(kFalhaRun, 0), 0u) << erro;
    auto n = Notificacoes();
    ASSERT_EQ(n.rows.size(), 2u);
    for (const auto& linha : n.rows) EXPECT_EQ(linha[4].AsString().find("Rastreio-Demo"), std::string::npos);
    EXPECT_EQ(erro.find("Rastreio-Demo"), std::string::npos) << erro;
}

TEST_F(SafeTraceTest, AProductWithoutEanNorBarcodeFailsTheRecord) {
    ASSERT_EQ(Envia(), "");
    Sql("DELETE FROM ORVEX_VEN.PRODUTO_EAN WHERE SEQUENCIAL_PRODUTO = 8650");
    Sql("UPDATE ORVEX_VEN.PRODUTO SET CODIGO_BARRA = NULL WHERE SEQUENCIAL_PRODUTO = 8650");
    EXPECT_EQ(Envia(), std::string(kFalhaRun) + "Erro na geração dos dados de Integração Safe Trace: '' is not a valid integer value");
    EXPECT_EQ(SituacaoRomaneio(), "P");
    EXPECT_EQ(servico.RequestCount(), 1u);
    EXPECT_EQ(Notificacoes().rows.size(), 1u);
}

// Without a text model and before any record is stored, the notice takes the default texts and
// goes without process nor key.
TEST_F(SafeTraceTest, ANoticeWithoutTextModelNorRomaneioRowTakesTheDefaultTexts) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET ID_AUTO_TEXTO_SAFE_TRACE = NULL WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_VEN.PRODUTO SET CODIGO_BARRA = 'SEM-CODIGO' WHERE SEQUENCIAL_PRODUTO = 8650");
    Sql("DELETE FROM ORVEX_VEN.PRODUTO_EAN WHERE SEQUENCIAL_PRODUTO = 8650");
    EXPECT_EQ(Envia().rfind(std::string(kFalhaRun) + "Erro na geração dos dados de Integração Safe Trace: ", 0), 0u);
    EXPECT_EQ(Linhas("ORVEX_VEN.SAFETRACE"), 0);
    auto n = Notificacoes();
    ASSERT_EQ(n.rows.size(), 1u);
    EXPECT_TRUE(n.rows[0][0].IsNull());
    EXPECT_TRUE(n.rows[0][1].IsNull());
    EXPECT_EQ(n.rows[0][3].AsString(), "Falha envio/estrutura Integração Safe Trace");
    EXPECT_EQ(n.rows[0][4].AsString(), "Falha ao enviar o XML de Integração Safe Trace para o romanenio 8650.");
    EXPECT_TRUE(n.rows[0][5].IsNull());
    EXPECT_EQ(n.rows[0][6].AsInteger(), 1);
}

// Orders 8650, 8660 and 8670 on the romaneio: the second is refused, the third never built.
TEST_F(SafeTraceTest, TheFirstFailingOrderStopsTheRun) {
    for (int pedido : {8660, 8670}) {
        const std::string p = std::to_string(pedido);
        Sql("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO,"
            " SEQUENCIAL_ROMANEIO) VALUES (" + p + ", 5" + p + ", 1, 8650, 'F', 8650)");
        Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO,"
            " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (" + p + ", " + p + ", 8650, 8650, 1)");
        Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, PESO)"
            " VALUES (" + p + ", " + p + ", 8652, 19.05)");
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE,"
            " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (" + p + ", 1, " + p + ", 'I', 8650, " + p + ", 8650)");
    }
    auto recebidos = std::make_shared<int>(0);
    servico.SetHandler([recebidos](const fakes::RecordedRequest&) {
        return Resposta(200, ++*recebidos == 2 ? "FALHA: lote sem entradas" : "ok");
    });
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET URL_SAFE_TRACE = '" + servico.BaseUrl() + "/safetrace/tres'"
        " WHERE CODIGO_EMPRESA = 1");
    const std::string erro = Envia();
    EXPECT_EQ(erro, std::string(kFalhaRun) + "FALHA: lote sem entradas Pedido: 8660");
    EXPECT_EQ(servico.RequestCount(), 2u);
    EXPECT_EQ(SituacaoRomaneio(), "P");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 8670").AsInteger(), 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (8650, 8660)").AsInteger(), 2);
    EXPECT_FALSE(Valor("SELECT DATA_ENVIO FROM ORVEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 8650").IsNull());
}

TEST_F(SafeTraceTest, AMissingLibraryFailsTheRunWithItsText) {
    fakes::TempDir vazia;
    os::SetProgramFolder(vazia.Path());
    EXPECT_EQ(Envia(), std::string(kFalhaRun) + "DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    EXPECT_EQ(SituacaoRomaneio(), "P");
    EXPECT_EQ(Notificacoes().rows.size(), 1u);
    EXPECT_EQ(servico.RequestCount(), 0u);
}

TEST_F(SafeTraceTest, AMissingParameterStopsBeforeAnythingIsWritten) {
    const struct {
        const char* coluna;
        const char* texto;
    } casos[] = {{"URL_SAFE_TRACE", "URL do webservice não está parametrizado!"},
                 {"USUARIO_SAFE_TRACE", "O Usuário do webservice não está parametrizado!"},
                 {"SENHA_SAFE_TRACE", "A Senha do webservice não está parametrizado!"},
                 {"DESTINATARIO_SAFE_TRACE",
                  "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"}};
    for (const auto& c : casos) {
        const std::string antes =
            Valor(std::string("SELECT ") + c.coluna + " FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").AsString();
        Sql(std::string("UPDATE ORVEX_VEN.PARAMETROS SET ") + c.coluna + " = NULL WHERE CODIGO_EMPRESA = 1");
        EXPECT_EQ(Envia(), c.texto);
        Sql(std::string("UPDATE ORVEX_VEN.PARAMETROS SET ") + c.coluna + " = '" + antes + "' WHERE CODIGO_EMPRESA = 1");
    }
    EXPECT_EQ(Linhas("ORVEX_VEN.SAFETRACE"), 0);
    EXPECT_EQ(Notificacoes().rows.size(), 0u);
    // a company that does not trace sends nothing and says nothing
    EXPECT_EQ(Envia(2), "");
    EXPECT_EQ(servico.RequestCount(), 0u);
}

// Box 868200001 was boned by table 8680 from a cut that table 8690 had boned from quarter 8691:
// its entry names the earlier boning, not the table that made the box.
TEST_F(SafeTraceTest, ABoxBonedTwiceTakesItsEntryFromTheEarlierBoning) {
    for (const char* sql : {
             "INSERT INTO ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_FAMILIA) VALUES (8690, 1, 8650)",
             "INSERT INTO ORVEX_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (8690, 8690)",
             "INSERT INTO ORVEX_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_ORDEM_PRODUCAO) VALUES (8690, 8690)",
             "INSERT INTO ORVEX_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF) VALUES (8691, 1763)",
             "INSERT INTO ORVEX_PCP.QUARTEIO (ID_QUARTEIO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, BANDA) VALUES (8691, 8691, 8650, '2')",
             "INSERT INTO ORVEX_PCP.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_MOVIMENTO)"
             " VALUES (8690, 8690, 8691, TO_DATE('17/12/2026 08:00', 'DD/MM/YYYY HH24:MI'))",
             "INSERT INTO ORVEX_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP, CODIGO_SIF) VALUES (8692, 8690, 1763)",
             "INSERT INTO ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_FAMILIA) VALUES (8680, 1, 8650)",
             "INSERT INTO ORVEX_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (8680, 8680)",
             "INSERT INTO ORVEX_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_ORDEM_PRODUCAO) VALUES (8680, 8680)",
             "INSERT INTO ORVEX_PCP.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_MOVIMENTO)"
             " VALUES (8680, 8680, 8692, TO_DATE('18/12/2026 07:30', 'DD/MM/YYYY HH24:MI'))",
             "INSERT INTO ORVEX_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP, PESO, CODIGO_SIF, NUMERO_CAIXA)"
             " VALUES (8682, 8680, 12.5, 1763, 868200001)",
             "INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, PESO)"
             " VALUES (8680, 8650, 8682, 12.5)"})
        Sql(sql);
    const std::string xml = RegistroDoPedido(*safetrace::CriaRomaneioSafeTrace(kPedido, kRomaneio));
    EXPECT_NE(xml.find("<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>8690</numeroPedido>"
                       "<dataAbate>2026-12-16 06:30:00 UTC</dataAbate><loteAbate>12</loteAbate>"
                       "<sequencialAbateLote>301</sequencialAbateLote><sexo>M</sexo><idBanda>2</idBanda>"
                       "<qtdeDentes>4</qtdeDentes><acabamento>Gordura mediana</acabamento>"
                       "<pesoCarcacaQuente>137.400</pesoCarcacaQuente><dataDesossa>2026-12-17 08:00:00 UTC</dataDesossa>"
                       "<loteDesossa>8690</loteDesossa>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("<numeroPedido>8680</numeroPedido>"), std::string::npos) << xml;
    EXPECT_EQ(Ocorrencias(xml, "<entrada>"), 2u) << xml;
    EXPECT_EQ(Ocorrencias(xml, "<caixa>"), 4u);
}

// The demo with the unit's database reached through the link MASTER.
class SafeTraceCentral : public SafeTraceTest {
protected:
    SafeTraceCentral() {
        host.session.reset();  // before the server it runs on
        host = server::testing::FreshServerWithCentral();
    }
};

TEST_F(SafeTraceCentral, TheOrderRecordTiesEachBoxToItsSlaughterHereAndAtTheOriginUnit) {
    auto romaneio = safetrace::CriaRomaneioSafeTrace(kPedido, kRomaneio);
    EXPECT_EQ(RegistroDoPedido(*romaneio), Golden("safetrace-pedido-8650.xml"));
}

}  // namespace safetrace_test
