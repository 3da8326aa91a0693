#include <gtest/gtest.h>

#include "fakes/EDocFake.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/TX2.h"
#include "platform/db/MemTable.h"

namespace {

using db::FieldType;

const std::string kChaveRetorno = "35261212345678000199550010000071011123456789";
const std::string kChaveEpecRetorno = "35261212345678000199550010000071014123456789";

// A consultation line: protocol, key, code, text, situation, then the rest as given.
std::string LinhaConsultaRetorno(const std::string& chave, const std::string& codigo, const std::string& texto,
                  const std::string& situacao, const std::string& resto = "0||||7101|1|") {
    return "135260000000001|" + chave + "|" + codigo + "|" + texto + "|" + situacao + "|" + resto;
}

edoc::ContextoRetorno ContextoRetornoTeste() {
    edoc::ContextoRetorno c;
    c.descricaoSituacao = [](const std::string& s) { return "descrição de " + s; };
    return c;
}

TEST(RetornoManager, LeOsCamposNaOrdemECortaOXml) {
    TRetornoManager r;
    edoc::lerRetornoManager(
        LinhaConsultaRetorno(kChaveRetorno, "100", "Autorizado o uso da NF-e", "AUTORIZADA",
              "1|a@b.com||20/12/2026 10:15:00|7101|1||<![CDATA[<nfeProc><NFe/></nfeProc>]]>\r\n"),
        r, 7101, ContextoRetornoTeste());
    EXPECT_EQ(r.id_documento, 7101);
    EXPECT_EQ(r.protocolo, "135260000000001");
    EXPECT_EQ(r.chaveAcesso, kChaveRetorno);
    EXPECT_EQ(r.digitoChaveAcesso, "9");
    EXPECT_EQ(r.formaEmissao, "1");
    EXPECT_EQ(r.modeloDocumento, "55");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.descricaoSituacao, "descrição de A");
    EXPECT_EQ(r.eMailEnviado, "1");
    EXPECT_EQ(r.destinatariosEmail, "a@b.com");
    EXPECT_EQ(r.dataAutorizacao, "20/12/2026 10:15:00");
    EXPECT_EQ(r.numero_documento, "7101");
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.xmlDestinatario, "<nfeProc><NFe/></nfeProc>");
    EXPECT_FALSE(r.EPEC);
}

TEST(RetornoManager, SituacaoMapeadaPelaPalavraEPeloTexto) {
    struct Caso {
        const char* nome;
        std::string linha;
        const char* situacao;
        bool epec;
    };
    const Caso casos[] = {
        {"rejeitada com autorizado", LinhaConsultaRetorno(kChaveRetorno, "539", "Rejeicao: NF-e ja autorizado anteriormente", "REJEITADA"), "P", false},
        {"rejeitada sem autorizado", LinhaConsultaRetorno(kChaveRetorno, "225", "Rejeicao: Falha no Schema", "rejeitada"), "D", false},
        {"duplicidade em qualquer palavra", LinhaConsultaRetorno(kChaveRetorno, "204", "Rejeicao: duplicidade de NF-e", "AUTORIZADA"), "P", false},
        {"epec pelo caractere 35", LinhaConsultaRetorno(kChaveEpecRetorno, "468", "Rejeicao: sem evento", "REJEITADA"), "P", true},
        {"epec pelo texto", LinhaConsultaRetorno(kChaveRetorno, "468", "Aguardando EPEC vinculado", "REJEITADA"), "P", true},
        {"inutilizada com autorizado fica", LinhaConsultaRetorno(kChaveRetorno, "102", "Inutilizacao AUTORIZADO", "INUTILIZADA"), "INUTILIZADA", false},
        {"inutilizada sem autorizado", LinhaConsultaRetorno(kChaveRetorno, "241", "Um numero da faixa ja foi utilizado", "INUTILIZADA"), "D", false},
        {"denegada", LinhaConsultaRetorno(kChaveRetorno, "302", "Uso Denegado", "DENEGADA"), "G", false},
        {"lote em processamento", LinhaConsultaRetorno(kChaveRetorno, "105", "Lote em processamento", "ENVIADA"), "P", false},
        {"outra palavra fica", LinhaConsultaRetorno(kChaveRetorno, "999", "Registrada", "REGISTRADA"), "REGISTRADA", false},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        edoc::lerRetornoManager(c.linha, r, 1, ContextoRetornoTeste());
        EXPECT_EQ(r.situacao, c.situacao) << c.nome;
        EXPECT_EQ(r.EPEC, c.epec) << c.nome;
    }
}

TEST(RetornoManager, FalhaDeLeituraLevaOPrefixoEDevolveOQueLeu) {
    edoc::ContextoRetorno c = ContextoRetornoTeste();
    c.descricaoSituacao = [](const std::string&) -> std::string { throw std::runtime_error("ORA-06550"); };
    TRetornoManager r;
    try {
        edoc::lerRetornoManager(LinhaConsultaRetorno(kChaveRetorno, "100", "Autorizado", "AUTORIZADA"), r, 3, c);
        FAIL() << "não levantou";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \rORA-06550");
    }
    EXPECT_EQ(r.chaveAcesso, kChaveRetorno);
    EXPECT_EQ(r.situacao, "A");
}

TEST(RetornoManager, ContingenciaRegistradaECodigo468) {
    TRetornoManager r;
    const std::string fsda = LinhaConsultaRetorno(kChaveRetorno, "999", "Nota REGISTRADA em contingencia", "REGISTRADA");
    edoc::obterRetornoManager(7101, kChaveRetorno, r, false, "FS-DA", fsda, ContextoRetornoTeste(), nullptr);
    EXPECT_EQ(r.situacao, "P");
    EXPECT_EQ(r.codigoRetorno, "999");
    EXPECT_EQ(r.descricaoSituacao, "Processamento");
    EXPECT_EQ(r.descricaoRetorno, "NFe emitida em Contingência FS-DA");
    EXPECT_EQ(r.descricaoFormaEmissao, "FS-DA");
    EXPECT_EQ(r.id_documento, 7101);
    // the same reply outside FS-DA is no registration
    edoc::obterRetornoManager(7101, kChaveRetorno, r, false, "Normal", fsda, ContextoRetornoTeste(), nullptr);
    EXPECT_EQ(r.situacao, "REGISTRADA");
    EXPECT_EQ(r.codigoRetorno, "999");

    edoc::obterRetornoManager(7106, kChaveEpecRetorno, r, false, "Normal", LinhaConsultaRetorno(kChaveEpecRetorno, "468", "Rejeicao", "REJEITADA"),
                              ContextoRetornoTeste(), nullptr);
    EXPECT_TRUE(r.EPEC);
    EXPECT_EQ(r.descricaoRetorno, "Rejeicao\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                                  "Realize a Trasmissão da NFe Novamente.");

    // a consultation goes through the facade of the document kind
    std::string consultada;
    edoc::obterRetornoManager(5, kChaveRetorno, r, true, "", "", ContextoRetornoTeste(),
                              [&](const std::string& chave, TRetornoManager& lido, double id) {
                                  consultada = chave;
                                  edoc::lerRetornoManager(LinhaConsultaRetorno(chave, "100", "Autorizado", "AUTORIZADA"), lido, id, ContextoRetornoTeste());
                              });
    EXPECT_EQ(consultada, kChaveRetorno);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_TRUE(r.protocoloCancelamento.empty() && r.modeloDocumento.empty());
}

TEST(RetornoManager, LinhaDoLogPorSituacao) {
    auto linha = [](const char* situacao, const char* modo) {
        TRetornoManager r;
        r.situacao = situacao;
        r.descricaoFormaEmissao = modo;
        r.numero_documento = "7101";
        r.codigoRetorno = " 225 ";
        r.descricaoRetorno = "texto";
        return edoc::linhaRetornoManager(r, "NFe");
    };
    const auto a = linha("A", "Normal"), p = linha("P", "FS-DA"), d = linha("D", "Normal"), e = linha("E", "Normal");
    EXPECT_EQ(a.texto, "NFe: 7101 : texto");
    EXPECT_EQ(a.cor, TCorLogEDoc::Verde);
    EXPECT_EQ(p.texto, "NFe: 7101 : texto");
    EXPECT_EQ(p.cor, TCorLogEDoc::Verde);
    EXPECT_EQ(d.texto, "NFe: 7101 : Código 225  texto");
    EXPECT_EQ(d.cor, TCorLogEDoc::Vermelho);
    EXPECT_EQ(linha("P", "Normal").cor, TCorLogEDoc::Vermelho);
    EXPECT_EQ(e.texto, d.texto);
    EXPECT_EQ(e.cor, TCorLogEDoc::Preto);
}

TEST(RetornoManager, ErroDoServidorLevantaClasseEMensagem) {
    struct Caso {
        std::string resposta, delimitador;
        const char* mensagem;  // nullptr: passes
    };
    const Caso casos[] = {
        {"EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada", "|",
         "EspdManNFeHandleNotFoundException Nota não encontrada"},
        {"Erro;Falha;grave", ";", nullptr},
        {"exception;EspdManNFeException;falha;grave", ";", "EspdManNFeException falha;grave"},
        {"OK|Lote recebido", "|", nullptr},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(edoc::validaExceptionSemRetornarExcecao(c.resposta), c.mensagem != nullptr) << c.resposta;
        if (!c.mensagem) {
            EXPECT_NO_THROW(edoc::validaException(c.resposta, c.delimitador)) << c.resposta;
            continue;
        }
        try {
            edoc::validaException(c.resposta, c.delimitador);
            ADD_FAILURE() << "não levantou: " << c.resposta;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
    }
    EXPECT_EQ(edoc::obterXmlProcessado("<![CDATA[<nfeProc>x</nfeProc>]]>"), "<nfeProc>x</nfeProc>");
    EXPECT_EQ(edoc::obterXmlProcessado("123456789<cteProc>y</cteProc>lixo", true), "<cteProc>y</cteProc>");
    EXPECT_EQ(edoc::lerNumeroAutomatico("Modo=Normal\r\nNumeroAutomatico=1\r\n"), "1");
    EXPECT_EQ(edoc::lerNumeroAutomatico("Modo=Normal\r\n"), "");
}

// The parameters row of a company, with the columns a test leaves null.
struct ParametrosEDocTeste {
    db::MemTable tabela;
    explicit ParametrosEDocTeste(int porta, const std::vector<std::string>& nulas = {}) {
        const std::vector<std::pair<std::string, std::string>> colunas = {
            {"edoc_host", "127.0.0.1"}, {"edoc_porta", std::to_string(porta)}, {"edoc_grupo", "G1"},
            {"edoc_usuario", "orvex"},  {"edoc_senha", "s3gr3d0"},           {"edoc_delimitador", "|"},
            {"cnpj", "12345678000199"}};
        std::vector<core::Variant> valores;
        for (const auto& [nome, valor] : colunas) {
            tabela.GetFieldDefs().Add(nome, FieldType::String, 60);
            const bool nula = std::find(nulas.begin(), nulas.end(), nome) != nulas.end();
            valores.push_back(nula ? core::Variant() : core::Variant(valor));
        }
        tabela.CreateDataSet();
        tabela.AppendRecord(valores);
    }
};

struct ClienteManagerServidor : ::testing::Test {
    fakes::EDocFake fake{"orvex", "s3gr3d0", "12.345.678/0001-99", "G1"};
    edoc::ClienteManager cliente;
    void SetUp() override {
        fake.Start();
        ParametrosEDocTeste p(fake.Port());
        ASSERT_EQ(cliente.setarParametrosEDoc(p.tabela, std::nullopt), "");
    }
};

TEST_F(ClienteManagerServidor, ParametroFaltandoRecusadoNaOrdemELimpaOCliente) {
    EXPECT_EQ(cliente.ServerURL, fake.BaseUrl());
    EXPECT_EQ(cliente.cookie(), "ManagerAPIWeb=cnpj=12345678000199&grupo=G1&usuario=orvex&senha=s3gr3d0;");
    EXPECT_EQ(cliente.tempoLimite(), 30000);
    const std::pair<std::vector<std::string>, const char*> casos[] = {
        {{"edoc_host", "edoc_senha"}, "Atenção! Host não configurado!"},
        {{"edoc_porta"}, "Atenção! Porta não configurada!"},
        {{"edoc_grupo", "edoc_delimitador"}, "Atenção! Grupo não configurado!"},
        {{"edoc_usuario"}, "Atenção! Usuario não configurado!"},
        {{"edoc_senha"}, "Atenção! Senha não configurada!"},
        {{"edoc_delimitador"}, "Atenção! Delimitador não configurado!"},
    };
    for (const auto& [nulas, mensagem] : casos) {
        ParametrosEDocTeste ok(fake.Port());
        ASSERT_EQ(cliente.setarParametrosEDoc(ok.tabela, std::nullopt), "");
        ParametrosEDocTeste p(fake.Port(), nulas);
        EXPECT_EQ(cliente.setarParametrosEDoc(p.tabela, std::nullopt),
                  std::string("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                      mensagem);
        EXPECT_TRUE(cliente.ServerURL.empty() && cliente.delimitador.empty() && cliente.cookie().empty()) << mensagem;
    }
    fake.ClearRequests();
    EXPECT_THROW(cliente.status(), std::exception);
    EXPECT_EQ(fake.RequestCount(), 0u);
}

TEST_F(ClienteManagerServidor, CnpjDadoVaiNoCookie) {
    ParametrosEDocTeste p(fake.Port());
    ASSERT_EQ(cliente.setarParametrosEDoc(p.tabela, std::string("99888777000166")), "");
    EXPECT_NE(cliente.cookie().find("cnpj=99888777000166&"), std::string::npos);
    // the fake knows the company by its own CNPJ only
    EXPECT_TRUE(edoc::validaExceptionSemRetornarExcecao(cliente.status()));
}

TEST_F(ClienteManagerServidor, LoteCodificadoChegaIgualEVoltaPelaConsulta) {
    TNFe nota;
    nota.NFe = {"INCLUIR", "ID_A03=NFe" + kChaveRetorno, "NNF_B08=7101", "SERIE_B07=1",
                "INFCPL_Z03=Peso & medida = 10+2 kg; ação, pré-embalado",  "SALVAR"};
    const std::string lote = edoc::juntarTX2(edoc::gerarLoteTX2("77", {&nota}, false));
    const std::string envio = cliente.enviarLote(lote);
    EXPECT_NO_THROW(edoc::validaException(envio, cliente.delimitador)) << envio;
    ASSERT_EQ(fake.Lotes().size(), 1u);
    EXPECT_EQ(fake.Lotes()[0], lote);
    const auto pedido = fake.Requests().back();
    EXPECT_EQ(pedido.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(pedido.body.rfind("arquivo=NumLote%3D77%0D%0AFormato%3Dtx2%0D%0A", 0), 0u) << pedido.body;

    const std::string resposta = cliente.consultarLote("77");
    TRetornoManager r;
    edoc::lerRetornoManager(resposta, r, 7101, ContextoRetornoTeste());
    EXPECT_EQ(r.chaveAcesso, kChaveRetorno);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.numero_documento, "7101");
    EXPECT_EQ(r.xmlDestinatario.rfind("<nfeProc", 0), 0u);
    EXPECT_EQ(r.xmlDestinatario.substr(r.xmlDestinatario.size() - 10), "</nfeProc>");

    TRetornoManager porChave;
    cliente.consultarNFePorChave(kChaveRetorno, porChave, 7101, ContextoRetornoTeste());
    EXPECT_EQ(porChave.protocolo, r.protocolo);
    EXPECT_EQ(porChave.situacao, "A");
    EXPECT_EQ(porChave.serie_documento, "1");
    EXPECT_EQ(porChave.protocoloCancelamento, "");
    EXPECT_EQ(cliente.xml(kChaveRetorno), r.xmlDestinatario);
    EXPECT_EQ(cliente.numeroAutomatico("NFE"), "0");
    fake.SetNumeroAutomatico("1");
    EXPECT_EQ(cliente.numeroAutomatico("NFE"), "1");
    EXPECT_EQ(fake.Requests().back().query, "GetConfig=1");

    // the password reaches no recorded request
    for (const auto& req : fake.Requests()) {
        EXPECT_EQ(req.Header("Cookie").find("s3gr3d0"), std::string::npos);
        EXPECT_NE(req.Header("Cookie").find("senha=***"), std::string::npos);
    }
}

TEST_F(ClienteManagerServidor, DescarteEResolveDeChaveDesconhecida) {
    EXPECT_THROW(
        {
            try {
                edoc::validaException(cliente.resolver(kChaveRetorno), cliente.delimitador);
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("EspdManNFeHandleNotFoundException"), std::string::npos);
                throw;
            }
        },
        std::exception);
    EXPECT_TRUE(edoc::validaExceptionSemRetornarExcecao(cliente.descartar(kChaveRetorno)));
    EXPECT_EQ(fake.Requests().back().body, "chaveNota=" + kChaveRetorno);
}

}  // namespace
