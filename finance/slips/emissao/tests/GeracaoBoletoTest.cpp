// Slip generation runs on the demo slip titles: the own number, the stored PDF, the title's
// digitable line, the e-mail and the final print, and the cases that skip a title or a step.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes/AutomacaoFake.h"
#include "finance/slips/emissao/CobreBemX.h"
#include "finance/slips/emissao/GerenciadorDocumentos.h"
#include "finance/slips/emissao/HistoricoBoleto.h"
#include "finance/slips/emissao/Rel_DivergenciaHomologacao.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "finance/slips/emissao/tests/PastaTemporaria.h"
#include "finance/slips/emissao/tests/TitulosBoleto.h"
#include "framework/Instalacao.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"
#include "platform/ui/Controls.h"

namespace geracao_boleto_test {

namespace fs = std::filesystem;

class GerenteFixo : public boleto::GerenciadorDocumentos {
public:
    bool nfe = false, nfse = false;
    bool Exibindo() const override { return true; }
    bool AbaNFeVisivel() const override { return nfe; }
    bool AbaNFSeVisivel() const override { return nfse; }
    void ExibirLog(const std::string& texto, boleto::CorLog) override { log.push_back(texto); }
    std::vector<std::string> log;
};

class GeracaoBoleto : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        InsereTitulosBoleto([this](const std::string& q) { Sql(q); });
        // Accounts out of homologation unless a test puts them back.
        Sql("DELETE FROM ORVEX_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE BETWEEN 3401 AND 3499");
        temporaria = std::make_unique<PastaTemporaria>();
        pasta = temporaria->pasta;
        anterior = Instalacao();
        DefineInstalacao({"", "uma-chave:de#teste/com+quarenta&sete*caracteres!!"});
    }
    void TearDown() override {
        boleto::DefineGerenciadorEDoc(nullptr);
        DefineInstalacao(anterior);
        temporaria.reset();
        ModuloCarregadoTest::TearDown();
    }

    // A fresh window as a caller makes it, the titles under the key of their origin.
    TF_eDocImpressaoBoleto* Janela(const std::vector<double>& chaves, int chave = 10) {
        LimpaClausulaIn(chave);
        for (double c : chaves) InsereClausulaIn(chave, core::Variant(c));
        janela.reset(ui::Create<TF_eDocImpressaoBoleto>(nullptr));
        return janela.get();
    }
    bool Gera(const std::vector<double>& titulos, const std::string& origem = "M", bool regerar = true,
              bool enviar = true, const std::string& operacao = "N") {
        return Janela(titulos)->GerarBoleto(origem, operacao, 0, core::DateTime::FromDate(2027, 1, 10), "Pedido do cliente",
                                            regerar, enviar, false);
    }
    int64_t Historicos(double titulo) {
        return Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = " +
                     std::to_string(static_cast<long long>(titulo)))
            .AsInteger();
    }
    int64_t Notificacoes(double titulo) {
        return Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE CHAVE = '" + std::to_string(static_cast<long long>(titulo)) +
                     "'")
            .AsInteger();
    }
    // The titles whose slips were stored, oldest first.
    std::vector<std::string> Ordem() {
        std::vector<std::string> r;
        for (const auto& l : Sql("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.TITULO_RECEBER_BOLETO"
                                 " WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 3400 AND 3499 ORDER BY ID_TITULO_RECEBER_BOLETO")
                                 .rows)
            r.push_back(l[0].AsString());
        return r;
    }
    int PaginasImpressas() {
        if (temporaria->shell.requests.size() != 1) return -1;
        return print::PdfPageCount(temporaria->shell.requests[0].file);
    }
    // Moves the title to the account printed by the outside component, recorded by a fake.
    std::unique_ptr<fakes::AutomacaoGravada> PeloComponente(int titulo) {
        Sql("UPDATE ORVEX_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\CobreBemX' WHERE CODIGO_EMPRESA IN (1, 2)");
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237, SEQUENCIAL_CONTA_CORRENTE = 3404"
            " WHERE SEQUENCIAL_TITULO_RECEBER = " + std::to_string(titulo));
        boleto::DefineConfiguracaoComponente({"smtp.local", "u", "s", "http://imagens.local"});
        auto componente = std::make_unique<fakes::AutomacaoGravada>("CobreBemX.ContaCorrente", "Conta");
        componente->Predefine("Conta.MascaraNossoNumero", core::Variant(10.0));
        return componente;
    }
    void GuardaBoleto(double titulo) {
        const std::string caminho = pasta + "/guardado" + std::to_string(static_cast<long long>(titulo)) + ".pdf";
        print::Document d;
        d.Pages.emplace_back();
        print::RenderPdf(d, caminho);
        boleto::BoletoGerado b;
        b.caminho = caminho;
        b.origem = "M";
        b.titulo = titulo;
        b.linhaDigitavel = "guardada";
        ASSERT_TRUE(boleto::GravarBoletoGerado(b, 0));
    }

    std::unique_ptr<PastaTemporaria> temporaria;
    std::string pasta;
    ConfiguracaoInstalacao anterior;
    struct Libera {
        void operator()(TF_eDocImpressaoBoleto* j) const { j->Free(); }
    };
    std::unique_ptr<TF_eDocImpressaoBoleto, Libera> janela;
};

TEST_F(GeracaoBoleto, SemTituloNadaMuda) {
    pessoa.ExpectMessage("Não há boletos a serem impressos!");
    EXPECT_THROW(Gera({}), core::Abort);
    EXPECT_EQ(Ordem(), std::vector<std::string>{});
    EXPECT_TRUE(temporaria->shell.requests.empty());
}

TEST_F(GeracaoBoleto, BoletoDoTituloGuardadoEnviadoEImpresso) {
    ASSERT_TRUE(Gera({3401}));
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3401").AsString(),
              "121")
        << "the account numbers its slips from 120";
    auto h = Sql("SELECT B.ORIGEM, B.JUSTIFICATIVA, B.VALOR_BOLETO, B.NOME_ARQUIVO, T.LINHA_DIGITAVEL_BOLETO"
                 "  FROM ORVEX_FIN.TITULO_RECEBER_BOLETO B, ORVEX_FIN.TITULO_RECEBER T"
                 " WHERE B.SEQUENCIAL_TITULO_RECEBER = 3401 AND T.SEQUENCIAL_TITULO_RECEBER = 3401");
    ASSERT_EQ(h.rows.size(), 1u);
    EXPECT_EQ(h.rows[0][0].AsString(), "M");
    EXPECT_EQ(h.rows[0][1].AsString(), "Pedido do cliente");
    EXPECT_DOUBLE_EQ(h.rows[0][2].AsFloat(), 1234.5);
    EXPECT_EQ(h.rows[0][3].AsString().rfind("Tit121", 0), 0u) << h.rows[0][3].AsString();
    EXPECT_EQ(print::PdfPageCount(boleto::carregarBoleto(3401)), 1) << "the slip's PDF is stored";
    EXPECT_EQ(h.rows[0][4].AsString().substr(0, 4), "3419") << "Itaú, in reais";
    EXPECT_EQ(Notificacoes(3401), 1);
    ASSERT_EQ(temporaria->shell.requests.size(), 1u);
    EXPECT_EQ(temporaria->shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(temporaria->shell.requests[0].file, pasta + "/temp/Merge.pdf");
    EXPECT_EQ(PaginasImpressas(), 1);
}

TEST_F(GeracaoBoleto, SomenteSeNaoExistir) {
    struct Caso {
        const char* nome;
        int apenasSeNaoExistir;
        int64_t notificacoes;
        size_t impressoes;
    };
    const Caso casos[] = {
        {"TodoBoletoVaiEImprime", 0, 1, 1},
        {"QuemJaTinhaBoletoNaoVaiNemImprime", 1, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX.NOTIFICACAO WHERE CHAVE = '3401'");
        Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
        temporaria->shell.requests.clear();
        GuardaBoleto(3401);
        Janela({3401})->SetEnviaBoletoApenasSeNaoExistir(c.apenasSeNaoExistir);
        EXPECT_TRUE(janela->GerarBoleto("M", "N", 0, core::DateTime::FromDate(2027, 1, 10), "", true, true, false));
        EXPECT_EQ(Historicos(3401), 2) << "regenerated either way";
        EXPECT_EQ(Notificacoes(3401), c.notificacoes);
        EXPECT_EQ(temporaria->shell.requests.size(), c.impressoes);
    }
}

// A later title that already had its slip stays out of the final print, the earlier new one not.
TEST_F(GeracaoBoleto, SomenteSeNaoExistirImprimeOsNovosAntesDeUmQueJaTinha) {
    GuardaBoleto(3402);
    temporaria->shell.requests.clear();
    Janela({3401, 3402})->SetEnviaBoletoApenasSeNaoExistir(1);
    EXPECT_TRUE(janela->GerarBoleto("M", "N", 0, core::DateTime::FromDate(2027, 1, 10), "", true, true, false));
    EXPECT_EQ(Notificacoes(3401), 1);
    EXPECT_EQ(Notificacoes(3402), 0);
    EXPECT_EQ(PaginasImpressas(), 1) << "the slip of 3401 alone";
}

TEST_F(GeracaoBoleto, FaturamentoOrdenaPorNotaETitulo) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) VALUES (3491, 1, 900)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) VALUES (3492, 1, 800)");
    for (const char* r : {"3401, 3491", "3402, 3492", "3404, 3492"})
        Sql(std::string("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                        " VALUES (") + r + ")");
    LimpaClausulaIn(9);
    for (double n : {3491.0, 3492.0}) InsereClausulaIn(9, core::Variant(n));
    janela.reset(ui::Create<TF_eDocImpressaoBoleto>(nullptr));
    EXPECT_TRUE(janela->GerarBoleto("A", "N", 0, core::DateTime::FromDate(2027, 1, 10), "", true, false, false));
    EXPECT_EQ(Ordem(), (std::vector<std::string>{"3402", "3404", "3401"})) << "invoice 800 before 900";
    EXPECT_EQ(PaginasImpressas(), 3);
}

TEST_F(GeracaoBoleto, FaturamentoSemEmissaoDaEspecie) {
    Sql("UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET NAO_EMITE_BOLETO_FATURAMENTO = 1 WHERE ID_ESPECIE_COBRANCA = 3301");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) VALUES (3491, 1, 900)");
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (3401, 3491)");
    LimpaClausulaIn(9);
    InsereClausulaIn(9, core::Variant(3491.0));
    janela.reset(ui::Create<TF_eDocImpressaoBoleto>(nullptr));
    EXPECT_TRUE(janela->GerarBoleto("A", "N", 0, core::DateTime::FromDate(2027, 1, 10), "", true, true, false));
    EXPECT_EQ(Historicos(3401), 1) << "the slip is made";
    EXPECT_EQ(Notificacoes(3401), 0);
    EXPECT_TRUE(temporaria->shell.requests.empty());
}

TEST_F(GeracaoBoleto, ValorAtualizadoNaDataBase) {
    const auto base = core::DateTime::FromDate(2027, 3, 1);
    ASSERT_TRUE(Janela({3401})->GerarBoleto("M", "N", 2, base, "", true, false, false));
    const double atualizado =
        Valor("SELECT ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(3401, TO_DATE('01/03/2027', 'DD/MM/YYYY')) FROM DUAL")
            .AsFloat();
    EXPECT_GT(atualizado, 1234.5) << "past the due date it has interest and fine";
    auto h = Sql("SELECT VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2 FROM ORVEX_FIN.TITULO_RECEBER_BOLETO"
                 " WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
    ASSERT_EQ(h.rows.size(), 1u);
    EXPECT_NEAR(h.rows[0][0].AsFloat(), atualizado, 0.005);
    const std::string linhas = h.rows[0][1].AsString() + h.rows[0][2].AsString();
    EXPECT_NE(linhas.find("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO"), std::string::npos) << linhas;
}

TEST_F(GeracaoBoleto, CodigoDeAutorizacaoReaproveitaDaliEmDiante) {
    GuardaBoleto(3401);
    GuardaBoleto(3402);
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'AUT-77' WHERE SEQUENCIAL_TITULO_RECEBER = 3401");
    EXPECT_TRUE(Gera({3401, 3402}, "M", true, false, "I"));
    EXPECT_EQ(Historicos(3401), 1);
    EXPECT_EQ(Historicos(3402), 1) << "the later title reuses its slip too";
    EXPECT_EQ(PaginasImpressas(), 2);
}

TEST_F(GeracaoBoleto, ImpressaoDeBoletoGuardadoNadaGera) {
    GuardaBoleto(3401);
    EXPECT_TRUE(Gera({3401}, "M", false, false, "I"));
    EXPECT_EQ(Historicos(3401), 1);
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3401").AsString(),
              ".")
        << "no own number drawn";
}

TEST_F(GeracaoBoleto, TituloNaoAprovado) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 3402");
    pessoa.ExpectMessage(
        "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
    EXPECT_THROW(Gera({3401, 3402}), core::Abort);
    EXPECT_EQ(Ordem(), std::vector<std::string>{"3401"}) << "the earlier slip stays";
    EXPECT_TRUE(Janela({3402})->GerarBoleto("M", "N", 0, core::DateTime::FromDate(2027, 1, 10), "", true, false, true))
        << "only the digitable line is wanted";
    EXPECT_EQ(Historicos(3402), 1);
}

TEST_F(GeracaoBoleto, DivergenciaPulaSoAqueleTitulo) {
    Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO,"
        " ID_HOMOLOGACAO_BOLETO) VALUES (3401, 3301, 0, 3401)");
    pessoa.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
    ASSERT_TRUE(Gera({3401}));
    Sql("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 3401");
    Sql("UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET MULTA = 3 WHERE ID_ESPECIE_COBRANCA = 3301");
    std::vector<std::string> relatados;
    VisualizaDivergenciaHomologacao = [&](const print::Document&) {
        for (const auto& l : Sql("SELECT CAMPO_ALTERADO || ': ' || VALOR_ANTIGO || ' > ' || VALOR_NOVO"
                                 "  FROM ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO").rows)
            relatados.push_back(l[0].AsString());
    };
    pessoa.ExpectMessage("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
    temporaria->shell.requests.clear();
    EXPECT_TRUE(Gera({3401, 3403}));
    VisualizaDivergenciaHomologacao = nullptr;
    EXPECT_EQ(relatados, std::vector<std::string>{"Multa: 2 > 3"});
    EXPECT_EQ(Historicos(3401), 1) << "only the slip made in homologation";
    EXPECT_EQ(Historicos(3403), 1);
    EXPECT_EQ(PaginasImpressas(), 1) << "the refused title adds nothing to the print";
}

TEST_F(GeracaoBoleto, BancosComAsRegrasDoBradesco) {
    // Bradesco's title and account moved to a bank whose slips follow Bradesco's rules
    for (const char* banco : {"107", "741"}) {
        SCOPED_TRACE(banco);
        const std::string b = banco;
        Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO, NUMERO_DOCUMENTO_BOLETO,"
            " CODIGO_EMPRESA_BANCO, DIGITO_EMPRESA_BANCO) SELECT " + b + ", 'BANCO " + b + "', TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO,"
            " NUMERO_DOCUMENTO_BOLETO, CODIGO_EMPRESA_BANCO, DIGITO_EMPRESA_BANCO FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 237");
        Sql("INSERT INTO ORVEX_FIN.CARTEIRA (CODIGO_BANCO, CODIGO_CARTEIRA, DESCRICAO, CARTEIRA_IMPRESSAO, ESPECIE_BOLETO,"
            " DIAS_PROTESTO, TIPO_COBRANCA) SELECT " + b + ", CODIGO_CARTEIRA, DESCRICAO, CARTEIRA_IMPRESSAO, ESPECIE_BOLETO,"
            " DIAS_PROTESTO, TIPO_COBRANCA FROM ORVEX_FIN.CARTEIRA WHERE CODIGO_BANCO = 237");
        Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET CODIGO_BANCO = " + b + " WHERE SEQUENCIAL_CONTA_CORRENTE = 3402");
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_BANCO = " + b + ", NUMERO_TITULO_BANCO = NULL,"
            " LINHA_DIGITAVEL_BOLETO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3403");
        ASSERT_TRUE(Gera({3403}));
        const std::string linha =
            Valor("SELECT LINHA_DIGITAVEL_BOLETO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3403").AsString();
        EXPECT_EQ(linha.substr(0, 4), "2379") << linha;
    }
}

TEST_F(GeracaoBoleto, ParametrosDaEmpresaDeCadaTitulo) {
    for (const char* conta : {"3401", "3402"})
        Sql(std::string("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO,"
                        " ID_HOMOLOGACAO_BOLETO) VALUES (") + conta + ", 3301, 0, " + conta + ")");
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET IMPRIME_COMPROVANTE_ENTREGA = DECODE(CODIGO_EMPRESA, 2, 1, 0)"
        " WHERE CODIGO_EMPRESA IN (1, 2)");
    pessoa.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!").ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
    ASSERT_TRUE(Gera({3401, 3403}));
    const auto peca = [&](const char* conta) {
        const std::string chave =
            Valor(std::string("SELECT CHAVE_BOLETO FROM ORVEX_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = ") + conta)
                .AsString();
        const auto pecas = core::text::Split(CriptografaTexto("D", chave, ""), '|');
        return pecas.size() > 41 ? pecas[41] : std::string("?");
    };
    EXPECT_EQ(peca("3401"), "0") << "company 1 prints no delivery receipt";
    EXPECT_EQ(peca("3402"), "1") << "company 2's title reads company 2's parameters";
}

TEST_F(GeracaoBoleto, ComponenteExternoEncerraSoOProprioBoleto) {
    auto componente = PeloComponente(3401);
    EXPECT_TRUE(Gera({3401, 3403}));
    bool imprimiu = false;
    for (const auto& l : componente->Registro()) imprimiu = imprimiu || l == "Conta.ImprimeBoletosSemPreview()";
    EXPECT_TRUE(imprimiu);
    EXPECT_EQ(Historicos(3401), 0) << "printed by the component";
    EXPECT_EQ(Historicos(3403), 1) << "the next title still gets its slip";
    EXPECT_EQ(PaginasImpressas(), 1);
}

TEST_F(GeracaoBoleto, GerenciadorDeDocumentos) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) VALUES (3491, 1, 900)");
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (3402, 3491)");
    GerenteFixo gerente;
    gerente.nfe = true;
    boleto::DefineGerenciadorEDoc(&gerente);
    LimpaClausulaIn(9);
    InsereClausulaIn(9, core::Variant(3491.0));
    janela.reset(ui::Create<TF_eDocImpressaoBoleto>(nullptr));
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opEnviar, false, false));
    EXPECT_EQ(Ordem(), std::vector<std::string>{"3402"});
    EXPECT_TRUE(janela->GerenciarGeracaoBoleto(opVisualizar, false, false)) << "the stored slip is shown again";
    EXPECT_EQ(Ordem(), std::vector<std::string>{"3402"});
}

TEST_F(GeracaoBoleto, ImpressaoLaserDasNotas) {
    auto componente = PeloComponente(3403);
    GuardaBoleto(3401);
    const char* notas[][3] = {{"3491", "3401", "700"}, {"3492", "3402", "710"}, {"3493", "3403", "720"}, {"3494", "3404", "730"}};
    LimpaClausulaIn(9);
    for (const auto& n : notas) {
        Sql(std::string("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) VALUES (") + n[0] +
            ", 1, " + n[2] + ")");
        Sql(std::string("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                        " VALUES (") + n[1] + ", " + n[0] + ")");
        InsereClausulaIn(9, core::Variant(std::stod(n[0])));
    }
    struct Caso {
        const char* nome;
        int imprimir;
        os::ShellRequest::Kind esperado;
    };
    const Caso casos[] = {{"Impressora", 1, os::ShellRequest::Kind::Print}, {"Previa", 0, os::ShellRequest::Kind::Open}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        temporaria->shell.requests.clear();
        janela.reset(ui::Create<TF_eDocImpressaoBoleto>(nullptr));
        janela->Imprimir = c.imprimir;
        janela->B_ImpressaoLaserClick(janela->B_ImpressaoLaser);
        ASSERT_EQ(temporaria->shell.requests.size(), 3u) << "the component's title is printed by it, the later one still here";
        for (const auto& r : temporaria->shell.requests) EXPECT_EQ(r.kind, c.esperado);
    }
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO_BANCO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3401").AsString(),
              "121")
        << "the own number is drawn also for a title with a stored slip";
    EXPECT_EQ(Ordem(), std::vector<std::string>{"3401"}) << "no history row";
    EXPECT_FALSE(janela->B_ImpressaoLaser->Visible());
    int pelaComponente = 0;
    for (const auto& l : componente->Registro()) pelaComponente += l == "Conta.ImprimeBoletosSemPreview()";
    EXPECT_EQ(pelaComponente, 2);
}

TEST(FormatarCpfCnpj, Casos) {
    struct Caso {
        const char* nome;
        const char* documento;
        const char* esperado;
    };
    const Caso casos[] = {
        {"CnpjComSeparadores", "12.345.678/0001-90", "12345678000190"},
        {"CpfCompletadoA14", "123.456.789-09", "00012345678909"},
        {"SemDigitos", "isento", "000000000000000"},
        {"ZerosDemaisCaem", "0012345678000190", "12345678000190"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(boleto::FormatarCpfCnpj(c.documento), c.esperado);
    }
}

TEST(CarteiraBoleto, Casos) {
    struct Caso {
        const char* nome;
        int banco;
        core::Variant impressao;
        int registrada, tipo;
        const char* metodo;
        const char* esperado;
    };
    const core::Variant nula;
    const core::Variant d09(std::string("09"));
    const Caso casos[] = {
        {"ImpressaoDoBanco", 237, d09, 1, 0, "", "09"},
        {"Banco741Sempre19", 741, d09, 1, 0, "", "19"},
        {"HsbcRegistrada", 399, d09, 1, 0, "", "CSB"},
        {"HsbcSemRegistro", 399, d09, 0, 0, "", "CNR"},
        {"HsbcOutroTipoDeCobranca", 399, d09, 1, 1, "", "09"},
        {"SemImpressao453", 453, nula, 1, 0, "", "CS-46"},
        {"SemImpressao422MetodoH", 422, nula, 1, 0, "METODO_H", "02"},
        {"SemImpressao422OutroMetodo", 422, nula, 1, 0, "METODO_C", "112"},
        {"SemImpressaoHsbcSemRegistro", 399, nula, 0, 0, "", "CNR"},
        {"SemImpressaoCarteiraDaEspecie", 341, nula, 1, 0, "", "112"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(boleto::CarteiraBoleto(c.banco, c.impressao, "112", c.registrada, c.tipo, c.metodo), c.esperado);
    }
}

// The slip print's own title text: rebates marked "S" subtract, those the title's bank is never
// sent stay out for that bank alone, and the client's standing instruction comes along.
TEST_F(GeracaoBoleto, AbatimentoEComplementoDaImpressao) {
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO,"
        " TIPO_COMPLEMENTO, TIPO_MODIFICACAO) "
        "SELECT 3481, 'Abater', 'A', 1, 'N', 'A' FROM DUAL "
        "UNION ALL SELECT 3483, 'Cancelar abatimento', 'A', 1, 'N', 'S' FROM DUAL "
        "UNION ALL SELECT 3484, 'Abater fora do Itaú', 'A', 1, 'N', 'A' FROM DUAL");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_BANCO (CODIGO_BANCO, CODIGO_INSTRUCAO_COBRANCA, NAO_ENVIAR) VALUES (341, 3484, 1)");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
        " CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) "
        "SELECT 34901, 3401, 3481, '10' FROM DUAL UNION ALL SELECT 34902, 3401, 3483, '3' FROM DUAL "
        "UNION ALL SELECT 34903, 3401, 3484, '20' FROM DUAL UNION ALL SELECT 34904, 3403, 3484, '20' FROM DUAL");
    Sql("DELETE FROM ORVEX_FIN.INSTRUCAO_CLIENTE WHERE CODIGO_CLIENTE = 3301");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_CLIENTE (ID_INSTRUCAO_CLIENTE, CODIGO_CLIENTE, COMPLEMENTO)"
        " VALUES (3490, 3301, 'Protestar após 5 dias')");
    db::Query& q = *Janela({})->Q_Impressao_Boleto_Laser;
    q.ParamByName("DATA_BASE").SetAsDateTime(core::DateTime::FromDate(2027, 1, 10));
    q.ParamByName("OPCAO_VALOR").SetAsInteger(0);
    q.Open();
    std::map<int64_t, double> abatimento;
    for (q.First(); !q.Eof(); q.Next()) {
        const int64_t titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger();
        if (titulo != 3401 && titulo != 3403) continue;
        abatimento[titulo] = q.FieldByName("DESCONTO_ABATIMENTO").AsFloat();
        EXPECT_EQ(q.FieldByName("COMPLEMENTO").AsString(), "Protestar após 5 dias") << titulo;
    }
    EXPECT_EQ(abatimento, (std::map<int64_t, double>{{3401, 7.0}, {3403, 20.0}}));
}

// The loose slip's text (printed from an invoice) sums every rebate of the title, even one its
// bank is never sent, and a cancelling instruction still subtracts.
TEST_F(GeracaoBoleto, AbatimentoDaImpressaoAvulsa) {
    // The loose print reads collection slips only.
    Sql("UPDATE ORVEX_FIN.ESPECIE_COBRANCA SET TIPO = 'CO' WHERE ID_ESPECIE_COBRANCA = 3601");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO,"
        " TIPO_COMPLEMENTO, TIPO_MODIFICACAO) "
        "SELECT 3481, 'Abater', 'A', 1, 'N', 'A' FROM DUAL "
        "UNION ALL SELECT 3483, 'Cancelar abatimento', 'A', 1, 'N', 'S' FROM DUAL "
        "UNION ALL SELECT 3484, 'Abater fora do banco', 'A', 1, 'N', 'A' FROM DUAL");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_BANCO (CODIGO_BANCO, CODIGO_INSTRUCAO_COBRANCA, NAO_ENVIAR) VALUES (1, 3484, 1)");
    Sql("INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
        " CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) "
        "SELECT 34911, 3601, 3481, ' 1 0' FROM DUAL UNION ALL SELECT 34912, 3601, 3483, '3' FROM DUAL "
        "UNION ALL SELECT 34913, 3601, 3484, '20' FROM DUAL UNION ALL SELECT 34914, 3602, 3481, NULL FROM DUAL");
    db::Query& q = *Janela({3601, 3602})->Q_Impressao_Boleto_Avulsa_Laser;
    q.ParamByName("DATA_BASE").SetAsDateTime(core::DateTime::FromDate(2027, 1, 10));
    q.ParamByName("OPCAO_VALOR").SetAsInteger(0);
    q.Open();
    std::map<int64_t, double> abatimento;
    for (q.First(); !q.Eof(); q.Next()) {
        const int64_t titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger();
        if (titulo == 3601 || titulo == 3602) abatimento[titulo] = q.FieldByName("DESCONTO_ABATIMENTO").AsFloat();
    }
    EXPECT_EQ(abatimento, (std::map<int64_t, double>{{3601, 27.0}, {3602, 0.0}}));
}

}  // namespace
