#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

#include "fakes/RastreamentoFake.h"
#include "framework/EstadoModulo.h"
#include "integrations/IntegracaoMonitoramento.h"
#include "integrations/WSIntegracaoRavex.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/DateTime.h"
#include "platform/net/Soap.h"
#include "platform/ui/Application.h"

namespace {

using net::soap::TRemotable;
using net::soap::Value;

// The demo account of company 1 (vendas-monitoramento-viagem.sql).
const char* const kUsuario = "serradourada";
const char* const kSenha = "demo-frota";

std::string Golden(const std::string& nome) {
    std::ifstream in(std::string(ORVEX_GOLDEN_DIR) + "/" + nome, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string t = s.str();
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

// The deliveries of a request as "code: invoice, invoice", in their order.
std::vector<std::string> Entregas(const std::string& corpo) {
    std::vector<std::string> out;
    const std::regex entrega("<Entrega>(.*?)</Entrega>"), codigo("<Codigo>([^<]*)</Codigo>"),
        numero("<NotaFiscal><Sequencia>[^<]*</Sequencia><Numero>([^<]*)</Numero>");
    for (std::sregex_iterator e(corpo.begin(), corpo.end(), entrega), fim; e != fim; ++e) {
        const std::string texto = (*e)[1];
        std::smatch c;
        std::regex_search(texto, c, codigo);
        std::string linha = c[1].str() + ":";
        for (std::sregex_iterator n(texto.begin(), texto.end(), numero); n != fim; ++n) linha += " " + (*n)[1].str();
        out.push_back(linha);
    }
    return out;
}

std::string Elemento(const std::string& corpo, const std::string& nome) {
    std::smatch m;
    if (!std::regex_search(corpo, m, std::regex("<" + nome + ">([^<]*)</" + nome + ">"))) return "(ausente)";
    return m[1];
}

class MonitoramentoViagemTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET WEB_SERVICE_URL = '" + fake.Endereco() + "' WHERE CODIGO_EMPRESA = 1");
        fake.Responde("ImportarViagem", 4711, "Viagem importada");
    }

    struct Envio {
        std::string xmlEnvio, xmlRetorno, mensagem;
        int protocolo = 0;
    };
    Envio Envia(double romaneio, bool grava = true, double empresa = 1) {
        Envio e;
        EnviaViagemMonitoramento(e.xmlEnvio, e.xmlRetorno, e.protocolo, empresa, romaneio, grava, e.mensagem);
        return e;
    }
    // The body of the last request the service received.
    std::string Recebido() {
        auto pedidos = fake.Requests();
        return pedidos.empty() ? std::string() : pedidos.back().body;
    }
    std::string Linha(const std::string& colunas, double romaneio = 8600) {
        auto rs = Sql("SELECT " + colunas + " FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = " +
                      std::to_string(static_cast<int>(romaneio)));
        std::string out;
        for (const auto& v : rs.rows.at(0)) out += (out.empty() ? "" : "|") + (v.IsNull() ? "null" : v.AsString());
        return out;
    }

    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 21, 4, 0, 0)};
    fakes::RastreamentoFake fake{kUsuario, kSenha};
};

TEST_F(MonitoramentoViagemTest, TripRequestAsTheServiceReceivesItMatchesTheGoldenFile) {
    const Envio e = Envia(8600);
    ASSERT_EQ(e.protocolo, 4711) << e.mensagem;
    EXPECT_EQ(e.mensagem, "4711 - Viagem importada");
    ASSERT_EQ(fake.RequestCount(), 1u);
    EXPECT_EQ(fake.Requests()[0].Header("SOAPAction"),
              "\"http://fleet-tracking.example/SiviraFullWebService/ImportarViagem\"");
    // the service checked the password; the recording keeps it out
    EXPECT_EQ(Recebido(), Golden("ImportarViagem8600.xml"));
}

TEST_F(MonitoramentoViagemTest, DeliveriesGroupOrdersByPlaceElseByCustomer) {
    struct Caso {
        const char* nome;
        std::vector<std::string> sql;
        double romaneio;
        std::vector<std::string> entregas;
    };
    const std::vector<Caso> casos = {
        {"two orders of one place, one without", {}, 8600, {"12345678000276: 8602", "CD-DOURADOS: 8600 8601"}},
        {"two orders of one customer without place",
         {"UPDATE ORVEX_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = NULL WHERE SEQUENCIAL_PEDIDO IN (8600, 8601)"},
         8600,
         {"12345678000276: 8602", "98765432000291: 8600 8601"}},
        {"one customer with a place and without",
         {"UPDATE ORVEX_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = NULL, ORDEM_CARREGAMENTO = 3 WHERE SEQUENCIAL_PEDIDO = 8601"},
         8600,
         {"12345678000276: 8602", "CD-DOURADOS: 8600", "98765432000291: 8601"}},
        {"an invoice not issued is left out",
         {"UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 8602"},
         8600,
         {"CD-DOURADOS: 8600 8601"}},
        {"a transshipment carries only the transshipped load", {}, 8601, {"12345678000276: 8603"}},
        {"a romaneio transshipped onto a truck that no longer says so",
         {"UPDATE ORVEX_VEN.ROMANEIO SET TRANSBORDO_CARGA = 0 WHERE SEQUENCIAL_ROMANEIO = 8602"},
         8601,
         {}},
    };
    for (const Caso& c : casos) {
        host.session->StartTransaction();
        for (const auto& s : c.sql) Sql(s);
        fake.ClearRequests();
        const Envio e = Envia(c.romaneio, false);
        EXPECT_EQ(e.protocolo, 4711) << c.nome << ": " << e.mensagem;
        EXPECT_EQ(Entregas(Recebido()), c.entregas) << c.nome;
        host.session->Rollback();
    }
}

TEST_F(MonitoramentoViagemTest, SumsAreRoundedToOneDecimalAndInvoiceValuesSentExactly) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET PESO_BRUTO = 1234.56, VALOR_TOTAL = 99.94 WHERE SEQUENCIAL_NOTA_SAIDA = 8603");
    ASSERT_EQ(Envia(8601, false).protocolo, 4711);
    const std::string corpo = Recebido();
    const std::string entrega = std::regex_replace(corpo, std::regex(".*<Entrega>(.*)</Entrega>.*"), "$1");
    EXPECT_NE(entrega.find("<Peso>1234.6</Peso><Cubagem>0</Cubagem><Valor>99.9</Valor>"), std::string::npos) << entrega;
    EXPECT_NE(entrega.find("<Peso>1234.56</Peso><PesoLiquido>18</PesoLiquido><Cubagem>0</Cubagem><Valor>99.94</Valor>"),
              std::string::npos)
        << entrega;
    // the trip's value is the rounded sum; its weight the weighing's, unrounded (none here)
    EXPECT_NE(corpo.find("<Peso xsi:nil=\"true\"/><Valor>99.9</Valor>"), std::string::npos) << corpo;
}

TEST_F(MonitoramentoViagemTest, AWrittenBlankIsSentAndAMemberNeverWrittenIsLeftOut) {
    auto servico = CriaSiviraFullWebServiceSoap(false, fake.Endereco());
    auto viagem = NovoObjetoRavex("Viagem");
    servico->ImportarViagem(kUsuario, kSenha, viagem);
    EXPECT_EQ(Elemento(Recebido(), "Observacoes"), "(ausente)");
    viagem->Set("Observacoes", Value::Str(" "));
    viagem->Set("Valor", Value::Dec("1234.6"));
    servico->ImportarViagem(kUsuario, kSenha, viagem);
    EXPECT_EQ(Elemento(Recebido(), "Observacoes"), " ");
    EXPECT_EQ(Elemento(Recebido(), "Valor"), "1234.6");
}

TEST_F(MonitoramentoViagemTest, ATripOfTwoDeliveriesOfThreeInvoicesComesBackFromTheCallWhole) {
    auto viagem = NovoObjetoRavex("Viagem");
    std::vector<Value> entregas;
    for (int e = 0; e < 2; ++e) {
        auto entrega = NovoObjetoRavex("Entrega");
        entrega->Set("Peso", Value::Dec("10.5"));
        entrega->Set("EstimativaInicio", Value::Date(core::DateTime::FromDate(2026, 12, 21)));
        std::vector<Value> notas;
        for (int n = 0; n < 3; ++n) {
            auto nota = NovoObjetoRavex("NotaFiscal");
            nota->Set("Numero", Value::Str(std::to_string(e * 3 + n)));
            nota->Set("Valor", Value::Dec("1.5"));
            std::vector<Value> itens;
            itens.push_back(Value::Obj(NovoObjetoRavex("Item")));
            nota->Set("Itens", Value::Arr("ArrayOfItem", std::move(itens)));
            notas.push_back(Value::Obj(std::move(nota)));
        }
        entrega->Set("NotasFiscais", Value::Arr("ArrayOfNotaFiscal", std::move(notas)));
        entregas.push_back(Value::Obj(std::move(entrega)));
    }
    viagem->Set("Entregas", Value::Arr("ArrayOfEntrega", std::move(entregas)));
    // a failing call hands the tree back as well; the sanitizer checks that freeing it frees
    // every object once
    fake.Falha("ImportarViagem", "Serviço indisponível");
    auto servico = CriaSiviraFullWebServiceSoap(false, fake.Endereco());
    EXPECT_THROW(servico->ImportarViagem(kUsuario, kSenha, viagem), net::soap::SoapFault);
    ASSERT_TRUE(viagem);
    const auto& devolvidas = viagem->Get("Entregas").items;
    ASSERT_EQ(devolvidas.size(), 2u);
    EXPECT_EQ(devolvidas[1].object->Get("NotasFiscais").items[2].object->Get("Numero").text, "5");
    viagem.reset();
}

TEST_F(MonitoramentoViagemTest, CopiesHoldNoPasswordAndShowUtcTimesAsLocal) {
    const char* antes = std::getenv("TZ");
    const std::string tz = antes ? antes : "";
    setenv("TZ", "BRT3", 1);
    tzset();
    const Envio e = Envia(8600);
    antes ? setenv("TZ", tz.c_str(), 1) : unsetenv("TZ");
    tzset();
    ASSERT_EQ(e.protocolo, 4711) << e.mensagem;
    // the latest delivery date, 21/12 15:30, travels as UTC and reads three hours earlier here
    EXPECT_NE(Recebido().find("<EstimativaInicio>2026-12-21T15:30:00.000Z</EstimativaInicio>"), std::string::npos);
    EXPECT_NE(e.xmlEnvio.find("<EstimativaInicio>2026-12-21 12:30:00</EstimativaInicio>"), std::string::npos) << e.xmlEnvio;
    EXPECT_EQ(e.xmlEnvio.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope", 0), 0u);
    EXPECT_NE(e.xmlEnvio.find("<Body><ImportarViagem xmlns=\"" + fake.Endereco() +
                              "\"><Login xmlns=\"\">serradourada</Login><Senha xmlns=\"\"/><Viagem xmlns=\"\">"
                              "<Identificador>8600</Identificador>"),
              std::string::npos)
        << e.xmlEnvio;
    EXPECT_EQ(e.xmlRetorno,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
              " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Body>"
              "<ImportarViagemResponse xmlns=\"" + fake.Endereco() +
              "\"><ImportarViagemResponse><Id>4711</Id><Mensagem>Viagem importada</Mensagem>"
              "<Identificador>8600</Identificador></ImportarViagemResponse></ImportarViagemResponse></Body></soap:Envelope>");
    for (const std::string& copia : {e.xmlEnvio, e.xmlRetorno, Linha("XML_ENVIO_MONITORAMENTO, XML_RETORNO_MONITORAMENTO")})
        EXPECT_EQ(copia.find(kSenha), std::string::npos);
}

TEST_F(MonitoramentoViagemTest, TheRowKeepsTheProtocolOnlyWhenTheServiceGaveOne) {
    struct Caso {
        int id;
        std::string linha;
    };
    for (const Caso& c : std::vector<Caso>{{4711, "A|4711|data|FATURISTA|copias"}, {0, "P|null|null|null|copias"}}) {
        fake.Responde("ImportarViagem", c.id, "Resposta");
        const Envio e = Envia(8600);
        EXPECT_EQ(e.protocolo, c.id);
        EXPECT_EQ(e.mensagem, std::to_string(c.id) + " - Resposta");
        EXPECT_EQ(Linha("STATUS_MONITORAMENTO, PROTOCOLO_ENVIO_MONI,"
                        " NVL2(DATA_ENVIO_MONITORAMENTO, 'data', NULL), USUARIO_ENVIO_MONITORAMENTO,"
                        " CASE WHEN XML_ENVIO_MONITORAMENTO LIKE '%<Viagem xmlns=\"\">%'"
                        " AND XML_RETORNO_MONITORAMENTO LIKE '%<Id>" + std::to_string(c.id) + "</Id>%' THEN 'copias' END"),
                  c.linha)
            << c.id;
    }
}

TEST_F(MonitoramentoViagemTest, ACancelWithAnIdMarksTheRowAndOneWithoutLeavesIt) {
    Sql("UPDATE ORVEX_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 4711 WHERE SEQUENCIAL_ROMANEIO = 8600");
    struct Caso {
        int id;
        std::string linha;
    };
    for (const Caso& c : std::vector<Caso>{{0, "A|null|null"}, {12, "C|data|FATURISTA"}}) {
        fake.Responde("CancelarViagem", c.id, "Cancelamento");
        std::string retorno, mensagem;
        int protocolo = 0;
        CancelaViagemMonitoramento(4711, "8600", "", 1, retorno, protocolo, true, mensagem);
        EXPECT_EQ(protocolo, c.id);
        EXPECT_EQ(mensagem, std::to_string(c.id) + " - Cancelamento");
        EXPECT_NE(retorno.find("<CancelarViagemResponse><Id>" + std::to_string(c.id) + "</Id>"), std::string::npos);
        EXPECT_EQ(Linha("STATUS_MONITORAMENTO, NVL2(DATA_CANCELAMENTO_MONI, 'data', NULL), USUARIO_CANCELAMENTO_MONI"),
                  c.linha)
            << c.id;
    }
    const std::string corpo = Recebido();
    EXPECT_EQ(Elemento(corpo, "IdViagem"), "4711");
    EXPECT_EQ(Elemento(corpo, "Identificador"), "8600");
    EXPECT_EQ(Elemento(corpo, "Anomalia"), "99");
}

TEST_F(MonitoramentoViagemTest, NothingIsSentWithoutParametersOrTripAndAFaultWritesNothing) {
    struct Caso {
        std::string sql;
        double romaneio;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 0 WHERE CODIGO_EMPRESA = 1", 8600, ""},
        {"UPDATE ORVEX_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X' WHERE CODIGO_EMPRESA = 1", 8600, ""},
        {"UPDATE ORVEX_VEN.PARAMETROS SET WEB_SERVICE_URL = NULL WHERE CODIGO_EMPRESA = 1", 8600,
         "URL do webservice não está parametrizado!"},
        {"UPDATE ORVEX_VEN.PARAMETROS SET WEB_SERVICE_USUARIO = NULL WHERE CODIGO_EMPRESA = 1", 8600,
         "O Usuário do webservice não está parametrizado!"},
        {"UPDATE ORVEX_VEN.PARAMETROS SET WEB_SERVICE_SENHA = NULL WHERE CODIGO_EMPRESA = 1", 8600,
         "A Senha do webservice não está parametrizado!"},
        {"UPDATE ORVEX_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = NULL WHERE SEQUENCIAL_ROMANEIO = 8600", 8600,
         "Romaneio 8600 sem dados para a viagem!"},
    };
    for (const Caso& c : casos) {
        host.session->StartTransaction();
        Sql(c.sql);
        const Envio e = Envia(c.romaneio);
        EXPECT_EQ(e.protocolo, -1) << c.sql;
        EXPECT_EQ(e.mensagem, c.mensagem) << c.sql;
        EXPECT_EQ(e.xmlEnvio, "") << c.sql;
        host.session->Rollback();
    }
    EXPECT_EQ(fake.RequestCount(), 0u);
    // company 2 does not monitor its trips
    EXPECT_EQ(Envia(8600, true, 2).mensagem, "");

    fake.Falha("ImportarViagem", "Placa QAB1D23 sem rastreador");
    const Envio e = Envia(8600);
    EXPECT_EQ(e.protocolo, -1);
    EXPECT_EQ(e.mensagem, "Falha no envio do XML. Erro: Placa QAB1D23 sem rastreador");
    EXPECT_EQ(Linha("STATUS_MONITORAMENTO, NVL2(XML_ENVIO_MONITORAMENTO, 'copia', NULL)"), "P|null");
}

TEST_F(MonitoramentoViagemTest, TheSendLeavesTheDecimalSeparatorAsItFoundIt) {
    core::FormatSettings& fs = ModuleApplication().GetFormatSettings();
    const char antes = fs.DecimalSeparator;
    for (char separador : {'.', ','}) {
        fs.DecimalSeparator = separador;
        Envia(8600, false);
        EXPECT_EQ(fs.DecimalSeparator, separador);
    }
    fs.DecimalSeparator = antes;
}

}  // namespace
