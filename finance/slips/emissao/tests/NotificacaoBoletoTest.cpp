// The slip e-mail queued for the demo titles: who gets it, what it carries, and what happens
// when the company does not send or the e-mail lacks an address.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "finance/slips/emissao/GerenciadorDocumentos.h"
#include "finance/slips/emissao/NotificacaoBoleto.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/tests/AmbienteModulo.h"

namespace {

// The e-document manager as a recording fixture.
class GerenciadorGravado : public boleto::GerenciadorDocumentos {
public:
    bool Exibindo() const override { return true; }
    bool AbaNFeVisivel() const override { return true; }
    bool AbaNFSeVisivel() const override { return false; }
    void ExibirLog(const std::string& texto, boleto::CorLog cor) override {
        log.push_back(texto + (cor == boleto::CorLog::Vermelho ? " [vermelho]" : ""));
    }
    std::vector<std::string> log;
};

class NotificacaoBoleto : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
        boleto::NovaGeracaoBoletos();
    }
    void TearDown() override {
        boleto::DefineGerenciadorEDoc(nullptr);
        ModuloCarregadoTest::TearDown();
    }
    double Notificacoes() {
        return Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_FIN.TITULO_RECEBER'"
                     " AND CHAVE IN ('3401', '3403')")
            .AsFloat();
    }
};

TEST_F(NotificacaoBoleto, UmaMensagemParaOsDoisEnderecosFinanceirosComOBoleto) {
    const std::string pdf = (std::filesystem::temp_directory_path() / "Tit3401teste.pdf").string();
    std::ofstream(pdf, std::ios::binary) << "%PDF boleto";
    EXPECT_TRUE(boleto::GerarNotificacaoEnvioBoleto(3401, pdf, true));
    std::filesystem::remove(pdf);
    auto n = Sql("SELECT ID_NOTIFICACAO, REMETENTE, DESTINATARIO, ASSUNTO, CODIGO_EMPRESA FROM ORVEX.NOTIFICACAO"
                 " WHERE TABELA = 'ORVEX_FIN.TITULO_RECEBER' AND CHAVE = '3401'");
    ASSERT_EQ(n.rows.size(), 1u);
    EXPECT_EQ(n.rows[0][1].AsString(), "cobranca@frigorificoorvex.com.br");
    EXPECT_EQ(n.rows[0][2].AsString(), "financeiro@pantanalsuper.com.br;tesouraria@pantanalsuper.com.br");
    EXPECT_EQ(n.rows[0][3].AsString(), "Boleto para pagamento");
    EXPECT_EQ(n.rows[0][4].AsInteger(), 1);
    auto anexo = Sql("SELECT NOME_ARQUIVO FROM ORVEX.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = " + n.rows[0][0].AsString());
    ASSERT_EQ(anexo.rows.size(), 1u);
    EXPECT_EQ(anexo.rows[0][0].AsString(), "Tit3401teste.pdf");
}

TEST_F(NotificacaoBoleto, NadaASerEnviado) {
    struct Caso {
        const char* nome;
        const char* preparo;
        bool enviar;
    };
    const Caso casos[] = {
        {"SemPedidoDeEnvio", "", false},
        {"EmpresaQueNaoEnviaBoletos", "UPDATE ORVEX_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0 WHERE CODIGO_EMPRESA = 1", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) Sql(c.preparo);
        EXPECT_TRUE(boleto::GerarNotificacaoEnvioBoleto(3401, c.enviar));
        EXPECT_EQ(Notificacoes(), 0);
    }
}

TEST_F(NotificacaoBoleto, SemBoletoGuardadoVaiSemAnexo) {
    EXPECT_TRUE(boleto::GerarNotificacaoEnvioBoleto(3401, true));
    EXPECT_EQ(Notificacoes(), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO_ANEXO A, ORVEX.NOTIFICACAO N"
                    " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = '3401'")
                  .AsInteger(),
              0);
}

TEST_F(NotificacaoBoleto, SemRemetenteAvisaUmaVezEFalhaSempre) {
    Sql("UPDATE ORVEX.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = ' ' WHERE ID_PROCESSO_NOTIFICACAO = 1");
    EXPECT_FALSE(boleto::GerarNotificacaoEnvioBoleto(3401, true)) << "without the manager nothing is told";
    GerenciadorGravado gerenciador;
    boleto::DefineGerenciadorEDoc(&gerenciador);
    EXPECT_FALSE(boleto::GerarNotificacaoEnvioBoleto(3401, true));
    EXPECT_FALSE(boleto::GerarNotificacaoEnvioBoleto(3403, true)) << "nothing queued is a failure";
    ASSERT_EQ(gerenciador.log.size(), 1u) << "once a run";
    EXPECT_EQ(gerenciador.log[0].rfind("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ", 0), 0u)
        << gerenciador.log[0];
    EXPECT_EQ(Notificacoes(), 0);
    boleto::NovaGeracaoBoletos();
    Sql("UPDATE ORVEX_VEN.ENTIDADE_EMAIL SET TIPO_MAIL = 'PE' WHERE ID_ENTIDADE = 3301");
    EXPECT_FALSE(boleto::GerarNotificacaoEnvioBoleto(3401, true));
    ASSERT_EQ(gerenciador.log.size(), 3u) << "a new run tells both what is missing";
    EXPECT_NE(gerenciador.log[2].find("destinatário(Grupo Financeiro dos emails da Entidade)"), std::string::npos);
    EXPECT_NE(gerenciador.log[2].find("[vermelho]"), std::string::npos);
}

TEST_F(NotificacaoBoleto, EmpresaSemParametrosDeNotificacao) {
    // a title whose client is gone leaves the e-mail data empty
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 999999 WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
    pessoa.ExpectMessage("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
    EXPECT_TRUE(boleto::GerarNotificacaoEnvioBoleto(3401, true));
    EXPECT_FALSE(pessoa.Pending());
    GerenciadorGravado gerenciador;
    boleto::DefineGerenciadorEDoc(&gerenciador);
    EXPECT_TRUE(boleto::GerarNotificacaoEnvioBoleto(3401, true));
    EXPECT_EQ(gerenciador.log, std::vector<std::string>{"Esta empresa não está com parâmetros de Notificação configurados. [vermelho]"});
    EXPECT_EQ(Notificacoes(), 0);
}

}  // namespace
