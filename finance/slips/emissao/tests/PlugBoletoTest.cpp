// The slip-registration client against the service's loopback fake: the slip document, the
// answers of an inclusion, the PDF kept in the history and the batch print; and the slip
// dialog of a title whose account registers its slips with the service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fakes/PlugBoletoFake.h"
#include "finance/slips/emissao/PlugBoleto.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/slips/emissao/tests/PastaTemporaria.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/tests/AmbienteModulo.h"
#include "integrations/fieldmaps/MapasBoleto.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace {

namespace fs = std::filesystem;

const char* const kCnpjSh = "11222333000181";
const char* const kCnpjCedente = "44555666000190";
const char* const kToken = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

std::string LeArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PlugBoleto : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // as the module's load does
        IniciaMapasBoleto();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
        servico.Start();
        ConfiguracaoPlugBoleto c;
        c.endereco = c.enderecoDownload = servico.BaseUrl();
        c.cnpjSh = kCnpjSh;
        c.cnpjCedente = kCnpjCedente;
        c.token = kToken;
        c.timeoutMs = 5000;
        c.esperaDownloadMs = c.esperaLoteMs = 0;
        DefineConfiguracaoPlugBoleto(c);
        temporaria = std::make_unique<PastaTemporaria>();
    }
    void TearDown() override {
        servico.Stop();
        temporaria.reset();
        ModuloCarregadoTest::TearDown();
    }
    std::unique_ptr<db::Query> Consulta(const std::string& sql) {
        auto q = std::make_unique<db::Query>();
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
        q->Open();
        return q;
    }
    // Titles as the slip dialogs hand them over: key, own number, account, value, identifier.
    std::unique_ptr<db::Query> Titulos(const std::string& onde) {
        return Consulta(
            "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,"
            " VALOR, ID_INTEGRACAO_PLUGBOLETO, 0 DESCONTO_ABATIMENTO, 0 VALOR_MULTA, 0 DIAS_PROTESTO"
            " FROM ORVEX_FIN.TITULO_RECEBER WHERE " + onde + " ORDER BY SEQUENCIAL_TITULO_RECEBER");
    }
    std::unique_ptr<db::Query> SemObservacao() {
        return Consulta("SELECT CAST(NULL AS VARCHAR2(10)) OBSERVACAO_BOLETO FROM DUAL");
    }
    int64_t Historicos(const std::string& titulo) {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = " + titulo)
            .AsInteger();
    }
    std::string Identificador(const std::string& titulo) {
        return Valor("SELECT ID_INTEGRACAO_PLUGBOLETO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                     titulo)
            .AsString();
    }
    size_t Pedidos(const std::string& metodo, const std::string& caminho) {
        size_t n = 0;
        for (const auto& r : servico.Requests()) n += r.method == metodo && r.path == caminho;
        return n;
    }

    struct Libera {
        void operator()(ui::Form* f) const { f->Free(); }
    };
    fakes::PlugBoletoFake servico{kCnpjSh, kToken, kCnpjCedente};
    std::unique_ptr<PastaTemporaria> temporaria;
};

TEST(EscapesPlugBoleto, DecodificamParaOCaractere) {
    struct Caso {
        const char* nome;
        const char* entrada;
        const char* saida;
    };
    const Caso casos[] = {
        {"AcentoLatino", R"(inv\u00e1lido)", "inválido"},
        {"Maiuscula", R"(\u00C1rea)", "Área"},
        {"ForaDoLatin1", R"(\u20ac 5)", "€ 5"},
        {"AsciiSimples", R"(\u0041B)", "AB"},
        {"AspasFicamEscapadas", R"(a\u0022b)", R"(a\u0022b)"},
        {"BarraDuplaNaoEEscape", R"(c:\\u00e1)", R"(c:\\u00e1)"},
        {"EscapeIncompleto", R"(x\u00e)", R"(x\u00e)"},
        {"HexInvalido", R"(\u00zz)", R"(\u00zz)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(boleto::DecodificaEscapes(c.entrada), c.saida);
    }
}

TEST(MensagensPlugBoleto, FrasesDaObservacao) {
    struct Caso {
        const char* nome;
        std::string observacao;
        std::vector<std::string> esperadas;  // the non-empty messages, in order
    };
    const std::string longa(80, 'x');
    const Caso casos[] = {
        {"DuasFrases", "Não receber após o vencimento. Cobrar multa.", {"Nao receber apos o vencimento.", "Cobrar multa."}},
        {"TextoDepoisDoUltimoPonto", "Pagável em qualquer banco. Obrigado", {"Pagavel em qualquer banco.", "Obrigado"}},
        {"SemPonto", "Protestar em cinco dias", {"Protestar em cinco dias"}},
        {"LinhasJuntadas", "Primeira\r\nlinha. Segunda.", {"Primeiralinha.", "Segunda."}},
        {"CortadaEm70", longa + ".", {std::string(70, 'x')}},
        {"NonaFraseDescartada", "1. 2. 3. 4. 5. 6. 7. 8. 9.", {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."}},
        {"Vazia", "   ", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> achadas;
        for (const auto& m : boleto::MensagensBoleto(c.observacao))
            if (!m.empty()) achadas.push_back(m);
        EXPECT_EQ(achadas, c.esperadas);
    }
}

TEST_F(PlugBoleto, DocumentoDoBoletoComoOGolden) {
    auto titulos = Consulta(
        "SELECT 3404 SEQUENCIAL_TITULO_RECEBER, 'ATÉ O VENCIMENTO PAGUE EM QUALQUER BANCO' LOCAL_PAGAMENTO,"
        " '34567' CONTA_CORRENTE_DEFAULT, '8' DIGITO_CONTA_CORRENTE_DEFAULT, 3301 ID_ESPECIE_COBRANCA, 341 CODIGO_BANCO,"
        " '12345678000195' CNPJ_CLIENTE, 'financeiro@cliente.com.br' EMAIL_FINANCEIRO, 'Centro' BAIRRO, '86010000' CEP,"
        " 'LONDRINA' CIDADE, '86000000 LONDRINA PR' COMPLEMENTO_CEDENTE, 'RUA ÁGUA VERDE, 10' ENDERECO,"
        " 'Brasil' SACADOENDERECOPAIS, 'PR' UF, 'AÇOUGUE ÁGUIA LTDA' NOME_CLIENTE, '15/01/2027' DATA_EMISSAO,"
        " '14/02/2027' DATA_VENCIMENTO, '00000042' NUMERO_TITULO_BANCO, '3404-1' NUMERO_TITULO,"
        " CAST(1234.5 AS NUMBER(15,2)) VALOR, 'N' ACEITE_COBRANCA, 2 MULTA, 5 DIAS_PROTESTO,"
        " CAST(12.5 AS NUMBER(15,2)) DESCONTO_ABATIMENTO, CAST(24.69 AS NUMBER(15,2)) VALOR_MULTA FROM DUAL");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
        "VALUES (3499, 3301, 77)");
    auto observacao = Consulta(
        "SELECT 'Cliente <codigo cliente>.<valor abatimento>. Multa de R$ <valor_multa>. <dias protesto>. Ordem não quita'"
        " OBSERVACAO_BOLETO FROM DUAL");
    // the placeholders read the title's own documents
    titulos->Close();
    titulos->SQL().SetText(core::text::StringReplaceAll(titulos->SQL().Text(), "SELECT 3404", "SELECT 3499"));
    titulos->Open();
    const std::string json = MontaJSONBoletoPlugBoleto(titulos.get(), observacao.get(), *MapaBoleto);
    const fs::path golden = fs::path(ORVEX_SCRIPTS_DIR).parent_path() / "golden" / "boleto_plugboleto.json";
    std::string esperado = LeArquivo(golden.string());
    while (!esperado.empty() && (esperado.back() == '\n' || esperado.back() == '\r')) esperado.pop_back();
    EXPECT_EQ(json, esperado);
    EXPECT_EQ(MontaJSONBoletoPlugBoleto(nullptr, observacao.get(), *MapaBoleto), "");
}

TEST_F(PlugBoleto, PedidoDeImpressao) {
    auto titulos = Consulta("SELECT 3 TIPO_IMPRESSAO_PLUGBOLETO FROM DUAL");
    EXPECT_EQ(MontaJSONImpressaoPlugBoleto(*titulos, {"Pb1xK", "123", "\"Ab\""}, *MapaImpressaoBoleto),
              R"({"TipoImpressao":3,"Boletos":["Pb1xK",123,"Ab"]})");
    auto semColuna = Consulta("SELECT 1 OUTRA FROM DUAL");
    EXPECT_EQ(MontaJSONImpressaoPlugBoleto(*semColuna, {}, *MapaImpressaoBoleto), R"({"TipoImpressao":0,"Boletos":[]})");
}

TEST_F(PlugBoleto, RespostasDaInclusao) {
    struct Caso {
        const char* nome;
        int resposta;
        std::vector<std::string> mensagens;  // fragments, in order
        bool registrado;
    };
    const Caso casos[] = {
        {"Aceito", fakes::PlugBoletoFake::Sucesso, {}, true},
        {"FalhaDecodificada", fakes::PlugBoletoFake::Falha, {"Ocorreu um erro:\"SacadoCPFCNPJ\":\"CPF/CNPJ do sacado inválido\""}, false},
        {"Status400", 400, {"Requisição recusada", " Boleto 00000777 não Gerado, Verifique os campos Cedente Conta Número"}, false},
        {"Status403", 403, {" Boleto 00000777 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "}, false},
        {"Status500", 500, {"Boleto com título nosso número 00000777 não foi incluído. Status 500."}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL, TIPO_REMESSA = NULL"
            " WHERE SEQUENCIAL_TITULO_RECEBER = 3402");
        servico.SetInclusao(c.resposta);
        servico.ClearRequests();
        for (const auto& m : c.mensagens) pessoa.ExpectMessageContaining(m);
        auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER = 3402");
        auto observacao = SemObservacao();
        IncluiBoletoPlugBoleto(*titulos, *observacao, nullptr);
        pessoa.Verify();
        ASSERT_EQ(Pedidos("POST", "/api/v1/boletos/lote"), 1u);
        const auto pedido = servico.Requests().at(0);
        EXPECT_EQ(pedido.Header("cnpj-sh"), kCnpjSh);
        EXPECT_EQ(pedido.Header("token-sh"), kToken);
        EXPECT_EQ(pedido.Header("cnpj-cedente"), kCnpjCedente);
        EXPECT_EQ(pedido.body.front(), '[') << "one slip per request, as an array";
        EXPECT_EQ(!Identificador("3402").empty(), c.registrado);
    }
}

TEST_F(PlugBoleto, InclusaoComLogListaCadaBoleto) {
    servico.SetInclusao("00000777", 403);
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '00000900' WHERE SEQUENCIAL_TITULO_RECEBER = 3404");
    auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER IN (3402, 3404)");
    auto observacao = SemObservacao();
    ui::RichEdit log(nullptr);
    IncluiBoletoPlugBoleto(*titulos, *observacao, &log);
    EXPECT_EQ(log.Text(),
              "Boleto com título nosso número 00000777 não foi incluído. Número do Banco, Conta e/ou Dígito Verificador "
              "Inválidos. \r\nBoleto com título nosso número 00000900 foi incluído.\r\n");
    EXPECT_EQ(log.LineAttributes(0), (ui::TextAttributes{ui::clRed, true})) << "the refused slip in red";
    EXPECT_EQ(log.LineAttributes(1), (ui::TextAttributes{ui::clGreen, true})) << "the included one in green";
    EXPECT_TRUE(Identificador("3402").empty());
    EXPECT_FALSE(Identificador("3404").empty());
    EXPECT_EQ(Valor("SELECT TIPO_REMESSA FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3404").AsString(),
              "PA");
}

TEST_F(PlugBoleto, ConjuntoVazioNaoPedeNada) {
    auto titulos = Titulos("1 = 0");
    auto observacao = SemObservacao();
    IncluiBoletoPlugBoleto(*titulos, *observacao, nullptr);
    EXPECT_EQ(servico.RequestCount(), 0u);
    ImprimeLotePlugBoleto(*titulos, "Open", nullptr, temporaria->pasta + "/");
    ASSERT_EQ(servico.Lotes().size(), 1u);
    EXPECT_TRUE(servico.Lotes()[0].empty()) << "an empty batch is still asked for";
}

TEST_F(PlugBoleto, PdfNoHistoricoPorTela) {
    struct Caso {
        const char* nome;
        const char* origem;
        const char* tela;
        bool jaTemHistorico;
        int64_t linhas;
        const char* origemGravada;
        const char* justificativa;
    };
    const Caso casos[] = {
        {"TitulosReceberSempreGrava", "FINANCEIRO", "TITULOS_RECEBER", true, 2, "M", "Cliente pediu a via"},
        {"EDocSoSemHistorico", "GESTAO_VENDAS", "E-DOC", false, 1, "A", "Cliente pediu a via"},
        {"EDocComHistoricoNaoRepete", "GESTAO_VENDAS", "E-DOC", true, 1, nullptr, nullptr},
        {"OutraTelaNaoGrava", "FINANCEIRO", "OUTRA", false, 0, nullptr, nullptr},
    };
    auto observacao = SemObservacao();
    auto registrados = Titulos("SEQUENCIAL_TITULO_RECEBER IN (3402, 3404)");
    IncluiBoletoPlugBoleto(*registrados, *observacao, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 3401 AND 3405");
        if (c.jaTemHistorico)
            Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER) "
                "VALUES (3401, 3402)");
        auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER IN (3401, 3402)");
        BaixaPDFBoletoPlugBoleto(*titulos, c.origem, c.tela, "Cliente pediu a via");
        EXPECT_EQ(Historicos("3402"), c.linhas);
        EXPECT_EQ(Historicos("3401"), 0) << "a title without identifier is passed over";
        if (!c.origemGravada) continue;
        auto novo = Sql("SELECT ORIGEM, JUSTIFICATIVA, VALOR_BOLETO, NOME_ARQUIVO, USUARIO_CRIACAO FROM ORVEX_FIN.TITULO_RECEBER_BOLETO"
                        " WHERE SEQUENCIAL_TITULO_RECEBER = 3402 AND BOLETO_IMPRESSO IS NOT NULL");
        ASSERT_EQ(novo.rows.size(), 1u);
        EXPECT_EQ(novo.rows[0][0].AsString(), c.origemGravada);
        EXPECT_EQ(novo.rows[0][1].AsString(), c.justificativa);
        EXPECT_DOUBLE_EQ(novo.rows[0][2].AsFloat(), 800);
        EXPECT_EQ(novo.rows[0][3].AsString().substr(0, 3), "pb_");
        EXPECT_NE(novo.rows[0][3].AsString().find(Identificador("3402") + ".pdf"), std::string::npos);
        EXPECT_EQ(novo.rows[0][4].AsString(), "FATURISTA");
    }
}

TEST_F(PlugBoleto, BoletoEmFalhaParaODownload) {
    auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER IN (3402, 3404)");
    auto observacao = SemObservacao();
    IncluiBoletoPlugBoleto(*titulos, *observacao, nullptr);
    servico.SetSituacao(Identificador("3402"), "FALHA", "Carteira não habilitada");
    pessoa.ExpectMessage("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
    pessoa.ExpectMessage("Carteira não habilitada");
    titulos->Close();
    titulos->Open();
    EXPECT_THROW(BaixaPDFBoletoPlugBoleto(*titulos, "FINANCEIRO", "TITULOS_RECEBER", ""), core::Abort);
    EXPECT_EQ(Historicos("3402"), 0);
    EXPECT_EQ(Historicos("3404"), 0) << "the titles after the failed one are not processed";
}

TEST_F(PlugBoleto, LoteImpressoSubstituiOArquivo) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '1' WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
    auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER IN (3401, 3402, 3404)");
    auto observacao = SemObservacao();
    servico.SetInclusao("1", 500);
    pessoa.ExpectMessageContaining("Status 500");
    IncluiBoletoPlugBoleto(*titulos, *observacao, nullptr);
    const std::string pasta = temporaria->pasta + "/";
    { std::ofstream(pasta + "TERVALIAPlugBoleto.pdf") << "velho"; }
    ImprimeLotePlugBoleto(*titulos, "Print", nullptr, pasta);
    const std::vector<std::string> esperados = {Identificador("3402"), Identificador("3404")};
    ASSERT_EQ(servico.Lotes().size(), 1u);
    EXPECT_EQ(servico.Lotes()[0], esperados) << "only the registered titles";
    EXPECT_EQ(LeArquivo(pasta + "TERVALIAPlugBoleto.pdf"), fakes::PlugBoletoFake::Pdf(esperados));
    ASSERT_EQ(temporaria->shell.requests.size(), 1u);
    EXPECT_EQ(temporaria->shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(temporaria->shell.requests[0].file, pasta + "TERVALIAPlugBoleto.pdf");

    ImprimeLotePlugBoleto(*titulos, "Open", nullptr, "");
    ASSERT_EQ(temporaria->shell.requests.size(), 2u);
    EXPECT_EQ(temporaria->shell.requests[1].kind, os::ShellRequest::Kind::Open);
    EXPECT_EQ(temporaria->shell.requests[1].file, os::TempFolder() + "TERVALIAPlugBoleto.pdf")
        << "without a folder the batch goes to the temporary folder";
}

TEST_F(PlugBoleto, LoteRecusado) {
    for (int status : {400, 401, 403, 404, 500}) {
        SCOPED_TRACE(status);
        servico.SetStatusImpressao(status);
        auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER = 3402");
        pessoa.ExpectMessage("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
        EXPECT_THROW(ImprimeLotePlugBoleto(*titulos, "Print", nullptr, temporaria->pasta + "/"), core::Abort);
        pessoa.Verify();
        EXPECT_TRUE(temporaria->shell.requests.empty());
    }
}

TEST_F(PlugBoleto, ServicoQueNaoRespondeEstouraOPrazo) {
    ConfiguracaoPlugBoleto c = ConfiguracaoServicoPlugBoleto();
    c.timeoutMs = 300;
    DefineConfiguracaoPlugBoleto(c);
    servico.SetAtraso(2000);
    auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER = 3402");
    auto observacao = SemObservacao();
    try {
        IncluiBoletoPlugBoleto(*titulos, *observacao, nullptr);
        ADD_FAILURE() << "a service that does not answer must not hang the clerk";
    } catch (const net::HttpError& e) {
        EXPECT_TRUE(e.TimedOut()) << e.what();
        EXPECT_EQ(std::string(e.what()).find(kToken), std::string::npos) << "the token is never shown";
    }
    EXPECT_TRUE(Identificador("3402").empty());
}

TEST_F(PlugBoleto, EsperaPassaPeloRelogio) {
    ConfiguracaoPlugBoleto c = ConfiguracaoServicoPlugBoleto();
    c.esperaLoteMs = 6000;
    DefineConfiguracaoPlugBoleto(c);
    core::ScopedClock relogio(core::DateTime(46000.5));
    auto titulos = Titulos("SEQUENCIAL_TITULO_RECEBER = 3402");
    ImprimeLotePlugBoleto(*titulos, "", nullptr, temporaria->pasta + "/");
    EXPECT_NEAR((core::Clock::Now() - core::DateTime(46000.5)) * 86400.0, 6.0, 0.01);
}

TEST_F(PlugBoleto, TituloDeBoletoComplementarRegistradoDeNovo) {
    struct Caso {
        const char* nome;
        const char* tipoEspecie;
        size_t registrados;
    };
    const Caso casos[] = {{"EspecieDeCobranca", "CO", 1}, {"OutraEspecieNaoRegistra", "CA", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(std::string("UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET TIPO = '") + c.tipoEspecie + "' WHERE ID_ESPECIE_COBRANCA = 3301");
        std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, Libera> d(
            ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr));
        d->TituloOrigem = 3404;
        d->Show();
        pessoa.ExpectMessageContaining("Conversão realizada com sucesso!");
        ui::Dispatch::Click(*d->B_Gravar);
        pessoa.Verify();
        const std::string gerado = d->Q_TituloReceberGerado->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString();
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER) VALUES (" +
            gerado + ", " + gerado + ")");
        const size_t antes = servico.Registrados().size();
        temporaria->shell.requests.clear();
        ui::Dispatch::Click(*d->b_imprime);
        EXPECT_EQ(servico.Registrados().size() - antes, c.registrados);
        EXPECT_EQ(Historicos(gerado), 1) << "no PDF is kept on this path";
        ASSERT_EQ(temporaria->shell.requests.size(), 1u) << "the batch is printed";
        EXPECT_EQ(temporaria->shell.requests[0].kind, os::ShellRequest::Kind::Print);
        pessoa.ExpectMessage("Deseja realmente desfazer a Conversão do Título?", ui::mrNo);
        ui::Dispatch::Click(*d->B_Gravar);
        Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = " + gerado);
        Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " + gerado);
        Sql("DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_DESTINO = " + gerado);
    }
}

// The dialog of a title whose account registers with the service ("PA").
class DialogoPlugBoleto : public PlugBoleto {
protected:
    TF_Titulo_Receber_Novo_Detalhe_Boleto& Abre(double titulo) {
        dialogo.reset(ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr));
        dialogo->setSequencialTitulo(titulo);
        dialogo->habilitaOpcaoValorDocumento(false);
        dialogo->Show();
        dialogo->mmJustificativa->SetText("Cliente pediu a segunda via");
        return *dialogo;
    }
    void TearDown() override {
        dialogo.reset();
        PlugBoleto::TearDown();
    }
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto, Libera> dialogo;
};

TEST_F(DialogoPlugBoleto, VisualizaRegistraBaixaEAbre) {
    auto& d = Abre(3404);
    ui::Dispatch::Click(*d.B_Visualiza);
    const std::string nosso =
        Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3404").AsString();
    EXPECT_EQ(nosso, "1") << "the account's first own number";
    ASSERT_EQ(servico.Registrados().size(), 1u);
    EXPECT_NE(servico.Registrados().begin()->second.find("\"TituloNossoNumero\":\"1\""), std::string::npos);
    EXPECT_EQ(Identificador("3404"), servico.Registrados().begin()->first);
    EXPECT_EQ(Historicos("3404"), 1);
    EXPECT_EQ(Valor("SELECT JUSTIFICATIVA FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 3404")
                  .AsString(),
              "Cliente pediu a segunda via");
    ASSERT_EQ(temporaria->shell.requests.size(), 1u);
    EXPECT_EQ(temporaria->shell.requests[0].kind, os::ShellRequest::Kind::Open);
    EXPECT_FALSE(d.getNovoBoletoGerado()) << "the slip engine made nothing";
    EXPECT_TRUE(d.getHistoricoAlterado());
    EXPECT_FALSE(d.rdgValorDocumento->Enabled());
}

TEST_F(DialogoPlugBoleto, NumeroExistenteNaoMuda) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '00000555' WHERE SEQUENCIAL_TITULO_RECEBER = 3404");
    auto& d = Abre(3404);
    ui::Dispatch::Click(*d.B_Imprime);
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3404")
                  .AsString(),
              "00000555");
    EXPECT_EQ(Valor("SELECT NVL(NUMERO_BOLETO, 0) FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 3403")
                  .AsInteger(),
              0)
        << "no number was drawn";
    ASSERT_EQ(temporaria->shell.requests.size(), 1u);
    EXPECT_EQ(temporaria->shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(Historicos("3404"), 1);
}

TEST_F(DialogoPlugBoleto, FalhaDoNossoNumeroNaoRegistra) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3404");
    auto& d = Abre(3404);
    pessoa.ExpectMessageContaining("Não foi possível gerar o nosso número do título 3404");
    ui::Dispatch::Click(*d.B_Visualiza);
    pessoa.Verify();
    EXPECT_EQ(Pedidos("POST", "/api/v1/boletos/lote"), 0u);
    EXPECT_TRUE(Identificador("3404").empty());
    EXPECT_EQ(Historicos("3404"), 0);
}

TEST_F(DialogoPlugBoleto, EnviaUsaOMotorDeBoletos) {
    auto& d = Abre(3404);
    pessoa.ExpectMessageContaining("Notifica");
    ui::Dispatch::Click(*d.B_Envia);
    EXPECT_EQ(servico.RequestCount(), 0u) << "e-mail never goes through the service";
}

}  // namespace
