// The insurer's cargo registration of CT-e: the reading of the insurer's replies, what the run
// writes for each kind of reply, the pending cancellations and the ticks after a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/SeguradoraFake.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "transport/AverbacaoSeguro.h"
#include "transport/AverbacaoSeguroCTe.h"

namespace {

using transporte::TTipoRetorno;
using transporte::TXMLAverbacao;

struct CasoRetorno {
    const char* nome;
    const char* xml;
    TTipoRetorno tipo;
    const char* numDoc;
    const char* protocolo;
    const char* data;
    const char* codigoErro;
};

const CasoRetorno kCasos[] = {
    {"registro",
     "<Response><AVERBADO><NUMDOC>15</NUMDOC><SERIEDOC>1</SERIEDOC><CNPJEMISSOR>47231085000182</CNPJEMISSOR>"
     "<PROTOCOLO><DATA>28/12/2026</DATA><HORA>09:15:00</HORA><PROTOCOLONUMERO>P-778</PROTOCOLONUMERO></PROTOCOLO>"
     "</AVERBADO></Response>",
     TTipoRetorno::trAverbado, "15", "P-778", "28/12/2026", ""},
    {"teste",
     "<Response><TESTE><NUMDOC>16</NUMDOC><PROTOCOLO><PROTOCOLONUMERO>T-1</PROTOCOLONUMERO></PROTOCOLO></TESTE></Response>",
     TTipoRetorno::trTeste, "16", "T-1", "", ""},
    // 001: the insurer holds the registration already, its protocol stands
    {"ja averbado",
     "<Response><ERRO><NUMDOC>17</NUMDOC><ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento ja averbado"
     "</DESCCOMPLETA><PROTOCOLO><DATA>27/12/2026</DATA><HORA>18:00:00</HORA><PROTOCOLONUMERO>P-500"
     "</PROTOCOLONUMERO></PROTOCOLO></ERRODETALHE></ERRO></Response>",
     TTipoRetorno::trAverbado, "17", "P-500", "27/12/2026", "001"},
    {"erro",
     "<Response><ERRO><NUMDOC>18</NUMDOC><ERRODETALHE><CODIGO>005</CODIGO><DESCCOMPLETA>Apolice vencida"
     "</DESCCOMPLETA></ERRODETALHE></ERRO></Response>",
     TTipoRetorno::trErroAverbacao, "18", "", "", "005"},
    {"registro e erro", "<Response><ERRO><NUMDOC>1</NUMDOC></ERRO><AVERBADO><NUMDOC>19</NUMDOC></AVERBADO></Response>",
     TTipoRetorno::trAverbado, "19", "", "", ""},
    {"registro sem protocolo", "<Response><AVERBADO><NUMDOC>20</NUMDOC></AVERBADO></Response>",
     TTipoRetorno::trAverbado, "20", "", "", ""},
};

TEST(RetornoAverbacao, EachKindOfReplyIsRead) {
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        TXMLAverbacao r;
        transporte::lerRetornoAverbacao(c.xml, r);
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        EXPECT_EQ(r.NumDoc, c.numDoc);
        EXPECT_EQ(r.ProtocoloAverbacao, c.protocolo);
        EXPECT_EQ(r.DataAverbacao, c.data);
        EXPECT_EQ(r.CodigoErro, c.codigoErro);
        EXPECT_EQ(r.XML, c.xml);
    }
}

TEST(RetornoAverbacao, KindElementOutOfPlaceOrNoXmlIsRefused) {
    TXMLAverbacao r;
    // the kind is decided ignoring case, the element looked up by its exact name
    EXPECT_ANY_THROW(transporte::lerRetornoAverbacao("<Response><Averbado><NUMDOC>1</NUMDOC></Averbado></Response>", r));
    EXPECT_ANY_THROW(transporte::lerRetornoAverbacao("<Response><X><AVERBADO/></X></Response>", r));
    EXPECT_ANY_THROW(transporte::lerRetornoAverbacao("Servico indisponivel", r));
}

constexpr const char* kSenha = "demo-seguro";

class AverbacaoCTe : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        seguradora.Start();
        transporte::DefineEnderecoServicoAverbacao(seguradora.BaseUrl() + "/ATMWebSvr");
        // a manifest carries CT-e 7900 with its insurance
        Sql("INSERT INTO ORVEX_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE) VALUES (7901, 7901, 7900)");
        Sql("INSERT INTO ORVEX_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (7901, 7901)");
    }
    void TearDown() override {
        seguradora.Stop();
        transporte::DefineEnderecoServicoAverbacao("");
        ModuloCarregadoTest::TearDown();
    }
    db::Query& Selecao(const std::vector<int>& ids) {
        LimpaClausulaIn(1);
        for (int id : ids) InsereClausulaIn(1, core::Variant(static_cast<double>(id)));
        selecao.SetDatabaseName("Data_Base");
        selecao.SQL().Clear();
        selecao.SQL().Add("SELECT C.ID_CTE, C.SITUACAO, C.NUMERO_DOCUMENTO FROM ORVEX_FIS.CTE C"
                          " WHERE C.ID_CTE IN (SELECT K.NUMERO FROM ORVEX.CLAUSULA_IN K WHERE K.CHAVE = 1) ORDER BY 1");
        selecao.Close();
        selecao.Open();
        return selecao;
    }
    transporte::LogAverbacao Log() {
        return [this](const std::string& texto, TCorLogEDoc cor) { log.push_back({texto, cor}); };
    }
    std::string Seguro(const char* coluna, int cte = 7900) {
        return Valor("SELECT " + std::string(coluna) + " FROM ORVEX_FIS.CTE_SEGURO WHERE ID_CTE = " +
                     std::to_string(cte))
            .AsString();
    }
    int Registros() {
        return static_cast<int>(
            Valor("SELECT COUNT(*) FROM ORVEX_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO = 7901").AsFloat());
    }
    // A second CT-e, cancelled, registered earlier; its cancellation was refused.
    void CancelamentoPendente(int id, int diasAtras) {
        Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, FORMA_EMISSAO,"
            " TIPO_CTE, SITUACAO, ARQUIVO_CTE, XML_CANCELAMENTO) VALUES (" + std::to_string(id) + ", 1, " +
            std::to_string(id) + ", 1, TRUNC(SYSDATE) - " + std::to_string(diasAtras) +
            ", 1, 0, 'C', '<CTe><nCT>" + std::to_string(id) + "</nCT></CTe>', '<procEventoCTe><nCT>" +
            std::to_string(id) + "</nCT><cancela/></procEventoCTe>')");
        Sql("INSERT INTO ORVEX_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA,"
            " SITUACAO_AVERBACAO, XML_RETORNO_AVERBACAO, NUMERO_AVERBACAO) VALUES (" + std::to_string(id) + ", " +
            std::to_string(id) + ", 4, 7900, 'P', '<Response/>', 'OLD-" + std::to_string(id) + "')");
    }

    struct Linha {
        std::string texto;
        TCorLogEDoc cor;
    };
    std::vector<Linha> log;
    fakes::SeguradoraFake seguradora{"transportes.demo", kSenha, "7900ATM"};
    db::Query selecao;
};

TEST_F(AverbacaoCTe, RegistrationIsWrittenToTheCTeTripOrderAndManifestOnce) {
    transporte::averbarCTes(Selecao({7900}), Log());
    EXPECT_EQ(Seguro("SITUACAO_AVERBACAO"), "A");
    EXPECT_EQ(Seguro("ORIGEM_AVERBACAO"), "A");
    EXPECT_EQ(Seguro("NUMERO_AVERBACAO"), "ATM1");
    EXPECT_EQ(Seguro("TO_CHAR(DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS')"), "29/12/2026 10:00:00");
    EXPECT_NE(Seguro("XML_RETORNO_AVERBACAO").find("<PROTOCOLONUMERO>ATM1<"), std::string::npos);
    EXPECT_EQ(Seguro("USUARIO_AVERBACAO"), Valor("SELECT USER FROM DUAL").AsString());
    EXPECT_EQ(Valor("SELECT NUMERO_AVERBACAO FROM ORVEX_FIS.CTE_VIAGEM_PEDIDO_SEGURO WHERE ID_CTE_VIAGEM_PEDIDO = 7900")
                  .AsString(),
              "ATM1");
    EXPECT_EQ(Registros(), 1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].texto, "Averbação Seguro. CTe 7900 Averbado com Sucesso! Protocolo Averbação: ATM1");
    EXPECT_EQ(log[1].cor, TCorLogEDoc::Verde);
    // the insurer got the authorised XML, the account and the code
    auto chamadas = seguradora.Chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].usuario, "transportes.demo");
    EXPECT_EQ(chamadas[0].codatm, "7900ATM");
    EXPECT_NE(chamadas[0].xml.find("<nCT>7900</nCT>"), std::string::npos);
    // the insurer's RPC service, in its registered encoding
    const auto pedidos = seguradora.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_EQ(pedidos[0].Header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_NE(pedidos[0].body.find("<NS1:averbaCTe20 xmlns:NS1=\"urn:ATMWebSvr\">"), std::string::npos) << pedidos[0].body;

    // the same number answered again: the manifest keeps one registration
    seguradora.SetResposta("<nCT>7900</nCT>", fakes::SeguradoraFake::Averbado("7900", "ATM1", "29/12/2026", "10:00:00"));
    transporte::averbarCTes(Selecao({7900}), Log());
    EXPECT_EQ(Registros(), 1);
}

struct CasoErro {
    const char* codigo;
    const char* situacao;
    const char* linha;
};

TEST_F(AverbacaoCTe, ErrorRepliesByCode) {
    const CasoErro casos[] = {
        {"005", "P", "Averbação Seguro. CTe 7900. Erro: 005 | Apólice vencida"},
        // written as a registration by the reading of the reply
        {"001", "A", "Averbação Seguro. CTe 7900 Averbado com Sucesso! Protocolo Averbação: P-9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Sql("UPDATE ORVEX_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = NULL WHERE ID_CTE = 7900");
        log.clear();
        seguradora.SetResposta("<nCT>7900</nCT>",
                               "<Response><ERRO><NUMDOC>7900</NUMDOC><ERRODETALHE><CODIGO>" + std::string(c.codigo) +
                                   "</CODIGO><DESCCOMPLETA>Apólice vencida</DESCCOMPLETA><PROTOCOLO>"
                                   "<PROTOCOLONUMERO>P-9</PROTOCOLONUMERO></PROTOCOLO></ERRODETALHE></ERRO></Response>");
        transporte::averbarCTes(Selecao({7900}), Log());
        EXPECT_EQ(Seguro("SITUACAO_AVERBACAO"), c.situacao);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1].texto, c.linha);
    }
}

TEST_F(AverbacaoCTe, CancelledCTeCancelsItsRegistrationAndTheManifestsOne) {
    transporte::averbarCTes(Selecao({7900}), Log());
    ASSERT_EQ(Registros(), 1);
    Sql("UPDATE ORVEX_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = '<procEventoCTe><nCT>7900</nCT><cancela/>"
        "</procEventoCTe>' WHERE ID_CTE = 7900");
    seguradora.SetResposta("<cancela/>", fakes::SeguradoraFake::Averbado("7900", "ATM1", "", ""));
    log.clear();
    transporte::averbarCTes(Selecao({7900}), Log());
    EXPECT_EQ(Seguro("SITUACAO_AVERBACAO"), "C");
    EXPECT_NE(Seguro("XML_RETORNO_CANCELAMENTO"), "");
    EXPECT_NE(Seguro("DATA_CANCELAMENTO"), "");
    EXPECT_EQ(Registros(), 0);
    EXPECT_NE(seguradora.Chamadas().back().xml.find("<cancela/>"), std::string::npos);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].texto,
              "Averbação Seguro. CTe 7900 Cancelamento Averbação com Sucesso! Protocolo Averbação: ATM1");
}

TEST_F(AverbacaoCTe, WithoutOwnInsuranceOrWebServiceNothingHappens) {
    Sql("UPDATE ORVEX_FIS.CTE_SEGURO SET RESPONSAVEL_SEGURO = 0 WHERE ID_CTE = 7900");
    transporte::averbarCTes(Selecao({7900}), Log());
    Sql("UPDATE ORVEX_FIS.CTE_SEGURO SET RESPONSAVEL_SEGURO = 4 WHERE ID_CTE = 7900");
    Sql("UPDATE ORVEX_FIS.SEGURADORA SET UTILIZA_WEB_SERVICE = 0 WHERE ID_SEGURADORA = 7900");
    TXMLAverbacao r;
    transporte::averbarSeguroATM(false, r, 7900);
    EXPECT_EQ(r.tipoRetorno, TTipoRetorno::trNaoUtilizaWebService);
    transporte::averbarCTes(Selecao({7900}), Log());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(seguradora.Chamadas().empty());
    EXPECT_TRUE(Valor("SELECT SITUACAO_AVERBACAO FROM ORVEX_FIS.CTE_SEGURO WHERE ID_CTE = 7900").IsNull());
}

TEST_F(AverbacaoCTe, PendingCancellationsRetriedWithinTheInsurersDaysAndTicksStayOnTheRun) {
    CancelamentoPendente(7902, 3);
    CancelamentoPendente(7903, 8);  // beyond the insurer's seven days
    std::vector<std::vector<double>> marcados;
    transporte::PassosAverbacao passos{Log(), [] {}, [&](db::DataSet& d) {
                                           std::vector<double> ids;
                                           for (d.First(); !d.Eof(); d.Next()) ids.push_back(d.FieldByName("ID_CTE").AsFloat());
                                           marcados.push_back(ids);
                                       }};
    transporte::averbarSeguroCTe(Selecao({7900}), passos);
    EXPECT_EQ(Seguro("SITUACAO_AVERBACAO"), "A");
    EXPECT_EQ(Seguro("SITUACAO_AVERBACAO", 7902), "C");
    EXPECT_EQ(Seguro("SITUACAO_AVERBACAO", 7903), "P");
    ASSERT_EQ(seguradora.Chamadas().size(), 2u);
    ASSERT_EQ(marcados.size(), 1u);
    EXPECT_EQ(marcados[0], std::vector<double>{7900});
}

TEST_F(AverbacaoCTe, TheInsurersPasswordReachesNoLogNorStoredReply) {
    // an insurer that echoes what it was sent
    seguradora.SetResposta("<nCT>7900</nCT>", "<Response><AVERBADO><NUMDOC>7900</NUMDOC><OBS>senha " + std::string(kSenha) +
                                                  "</OBS><PROTOCOLO><PROTOCOLONUMERO>E-1</PROTOCOLONUMERO></PROTOCOLO>"
                                                  "</AVERBADO></Response>");
    transporte::averbarCTes(Selecao({7900}), Log());
    EXPECT_EQ(Seguro("SITUACAO_AVERBACAO"), "A");
    EXPECT_EQ(Seguro("XML_RETORNO_AVERBACAO").find(kSenha), std::string::npos);

    // an insurer that is not there: the run ends in red, without the password
    seguradora.Stop();
    Sql("UPDATE ORVEX_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = NULL WHERE ID_CTE = 7900");
    log.clear();
    transporte::PassosAverbacao passos{Log(), [] {}, [](db::DataSet&) {}};
    transporte::averbarSeguroCTe(Selecao({7900}), passos);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().cor, TCorLogEDoc::Vermelho);
    for (const auto& l : log) EXPECT_EQ(l.texto.find(kSenha), std::string::npos) << l.texto;
}

}  // namespace
