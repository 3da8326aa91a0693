// The settlement webhook and the closing/reopening it guards: the document as it goes out,
// what is left out, the answers that roll a close back, and who may reopen.
#include <gtest/gtest.h>

#include <string>

#include "fakes/WebhookFake.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/Errors.h"
#include "purchase/billing/WebhookAcerto.h"
#include "purchase/billing/EncerramentoAcerto.h"

namespace {

using namespace faturamento;

// Demo settlement 2480 of order 2480 (its own invoice 2480, one item of species 1) with the
// webhook pointed at the fake.
class WebhookAcerto : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2101");
        Sql("UPDATE ORVEX_PEC.ESPECIE_GADO SET CODIGO_MATERIAL_RECEBIMENTO = 7001 WHERE ID_ESPECIE_GADO = 1");
        Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0, ADIANTAMENTO_COMPRA = NULL, "
            "DATA = TO_DATE('2024-03-05 14:07:00', 'YYYY-MM-DD HH24:MI:SS') WHERE ID_ACERTO = 2480");
        Sql("UPDATE ORVEX_VEN.ENTIDADE SET CPF_CNPJ = NULL WHERE ID_ENTIDADE = 2201");
        Sql("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET DATA = NULL WHERE ID_ACERTO = 2480");
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET DATA_EMISSAO = TO_DATE('2024-03-04', 'YYYY-MM-DD') "
            "WHERE ID_NOTA_FISCAL IN (2480, 2481)");
        Sql("COMMIT");
    }
    std::string Posta(const std::string& chave, const std::string& operacao) {
        Liberado<TAcertoPecuarista> m{ui::Create<TAcertoPecuarista>(nullptr)};
        return m->Post_AcertoPecuarista(chave, operacao, "N");
    }
    double Encerrado(int id) {
        return Valor("SELECT ENCERRADO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = " + std::to_string(id)).AsFloat();
    }

    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
};

const char* const kDocumento2480 =
    R"({"documento":"AcertoPecuarista","operacao":"insert","id_integracao":2480,"dados":{"codigo_empresa":1,)"
    R"("id_acerto":2480,"data":"2024-03-05 14:07:00","cnpj":"","id_ordem_compra":2480,"valor_total":0,)"
    R"("adiantamento":0,"saldo":31914,"forma_pagamento":[{"codigo_forma_pagamento":1,"codigo_especie_titulo":1,)"
    R"("data_vencimento":null,"valor":31914}],"documentos":[{"codigo_empresa":1,"tipo":"N","documento":2480,)"
    R"("especie":"NFE","serie":"1","cnpj":"52998224725","data_emissao":"2024-03-04 00:00:00","valor":32400,)"
    R"("itens":[{"codigo_produto":7001,"quantidade":6,"valor_unitario":5400,"valor_total":32400,"nf_origem":"",)"
    R"("serie_origem":"","item_origem":""}]}]}})";

TEST_F(WebhookAcerto, ClosingPostsTheSettlementByteForByte) {
    EncerraAcerto(2480);
    EXPECT_EQ(Encerrado(2480), 1);
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].method, "POST");
    EXPECT_EQ(docs[0].path, "/webhooks/acerto-pecuarista");
    EXPECT_EQ(docs[0].body, kDocumento2480);
}

TEST_F(WebhookAcerto, ReopeningPostsDeleteAndClearsThePrintedMark) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2480");
    LiberaAcerto(2480);
    EXPECT_EQ(Encerrado(2480), 0);
    EXPECT_TRUE(Valor("SELECT USO_INTERNO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2480").IsNull());
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].method, "POST") << "a reopening goes by the same request as a close";
    std::string esperado = kDocumento2480;
    esperado.replace(esperado.find("\"insert\""), 8, "\"delete\"");
    EXPECT_EQ(docs[0].body, esperado);
}

TEST_F(WebhookAcerto, RefusedAnswerRollsTheCloseBackAndKeepsItsLogRow) {
    fake.SetReply(200, R"({"status":"ERRO","message":"Acerto em auditoria"})");
    try {
        EncerraAcerto(2480);
        FAIL() << "a refused post must stop the close";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao comunicar com o WebHooks \rAcerto em auditoria");
    }
    EXPECT_EQ(Encerrado(2480), 0);
    EXPECT_GE(Outra("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '2480'").rows[0][0].AsInteger(), 1)
        << "the log is written on the connection of its own and outlives the rollback";
}

TEST_F(WebhookAcerto, WithoutTheApiUrlNothingIsReadOrSent) {
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 2101");
    Sql("COMMIT");
    EXPECT_EQ(Posta("999999", "I"), "OK");
    EncerraAcerto(2480);
    EXPECT_EQ(Encerrado(2480), 1);
    EXPECT_EQ(fake.RequestCount(), 0u);
}

struct CasoRecusa {
    const char* nome;
    const char* chave;
    const char* preparo;  // nullptr: the demo rows as they are
    const char* resultado;
};
class RecusaWebhook : public WebhookAcerto, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaWebhook, NothingIsSentAndTheReasonIsTheResult) {
    const CasoRecusa& c = GetParam();
    if (c.preparo) Sql(c.preparo);
    EXPECT_EQ(Posta(c.chave, "I"), c.resultado);
    EXPECT_EQ(fake.RequestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaWebhook,
    ::testing::Values(
        CasoRecusa{"AcertoInexistente", "999999", nullptr, "Acerto não localizado, verifique!"},
        CasoRecusa{"SemFormaPagamento", "2480", "DELETE FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2480",
                   "Acerto não existe forma de pagamento"},
        CasoRecusa{"SoNotaDoProdutor", "2480",
                   "BEGIN INSERT INTO ORVEX_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
                   "VALUES (2490, 2480); INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
                   "ID_ORDEM_COMPRA_GADO, NUMERO_NOTA, SERIE, ESPECIE) VALUES (2490, 2480, 2480, '1', 'NFE'); END;",
                   "Não foi encontrado documento para o acerto informado"},
        CasoRecusa{"CodigoDeProdutoInvalido", "2480",
                   "UPDATE ORVEX_NFE.ITEM_NOTA SET CODIGO_PRODUTO = 'X9' WHERE ID_ITEM_NOTA = 2480",
                   "ORA-01722: invalid number"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(WebhookAcerto, ProducerInvoiceOfTheOrderWithoutReceivingIsStillSent) {
    Sql("INSERT INTO ORVEX_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA, SERIE, "
        "ESPECIE) VALUES (2490, 2480, 2480, '1', 'NFE')");
    EXPECT_EQ(Posta("2480", "I"), "OK");
    EXPECT_EQ(fake.Documents().size(), 1u);
}

struct CasoTipo {
    const char* nome;
    int pessoaJuridica;
    const char* natureza;
    const char* tipo;
};
class TipoDocumento : public WebhookAcerto, public ::testing::WithParamInterface<CasoTipo> {};

// The invoice listed among the settlement's invoice rows.
TEST_P(TipoDocumento, InvoiceRowsAreMarkedByNatureAndLegalEntity) {
    const CasoTipo& c = GetParam();
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2480, 2480, 'F')");
    Sql("UPDATE ORVEX_PEC.ACERTO SET ACERTO_PESSOA_JURIDICA = " + std::to_string(c.pessoaJuridica) +
        " WHERE ID_ACERTO = 2480");
    Sql(std::string("UPDATE ORVEX_NFE.NOTA_FISCAL SET NATUREZA_OPERACAO = '") + c.natureza + "' WHERE ID_NOTA_FISCAL = 2480");
    ASSERT_EQ(Posta("2480", "I"), "OK");
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_NE(docs[0].body.find(std::string("\"tipo\":\"") + c.tipo + "\",\"documento\":2480"), std::string::npos)
        << docs[0].body;
}

INSTANTIATE_TEST_SUITE_P(Casos, TipoDocumento,
                         ::testing::Values(CasoTipo{"PessoaFisica", 0, "1101 - COMPRA", "N"},
                                           CasoTipo{"PessoaJuridica", 1, "1101 - COMPRA", "C"},
                                           CasoTipo{"RemessaDentroDoEstado", 1, "1901 - REMESSA", "B"},
                                           CasoTipo{"RemessaDeOutroEstado", 0, "2901 - REMESSA", "B"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(WebhookAcerto, CorrectionLetterCarriesItsOriginOnEveryItem) {
    Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, SEQUENCIA) VALUES (2480, 2481, 1)");
    ASSERT_EQ(Posta("2480", "I"), "OK");
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_NE(docs[0].body.find(R"("nf_origem":"2481","serie_origem":"1","item_origem":"7001")"), std::string::npos)
        << docs[0].body;
}

TEST_F(WebhookAcerto, DocumentWithoutItemsCarriesAnEmptyList) {
    Sql("DELETE FROM ORVEX_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 2480");
    ASSERT_EQ(Posta("2480", "I"), "OK");
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_NE(docs[0].body.find(R"("valor":32400,"itens":[]})"), std::string::npos) << docs[0].body;
}

TEST_F(WebhookAcerto, OtherSettlementsDevolutionInvoiceIsNotSent) {
    // Invoice 2481 is settlement 2481's; it is among no invoice rows of 2480.
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQ_NOTA_ENTRADA_DEVOLUCAO = 2481 WHERE ID_ACERTO = 2481");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2481, 2481, 'F')");
    ASSERT_EQ(Posta("2480", "I"), "OK");
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].body.find("\"documento\":2481"), std::string::npos) << docs[0].body;
}

// ---- the checks of reopening

struct CasoSigsif {
    const char* nome;
    int acerto;
    const char* preparo;
    bool fechada;
};
class Sigsif : public WebhookAcerto, public ::testing::WithParamInterface<CasoSigsif> {};

TEST_P(Sigsif, ClosedStatementOnTheLotsDayHoldsTheSettlement) {
    const CasoSigsif& c = GetParam();
    if (c.preparo) Sql(c.preparo);
    EXPECT_EQ(ApuracaoSigsifFechada(c.acerto), c.fechada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Sigsif,
    ::testing::Values(
        CasoSigsif{"DemoFechada", 2481, nullptr, true}, CasoSigsif{"OutroDia", 2480, nullptr, false},
        CasoSigsif{"ApuracaoAberta", 2481, "UPDATE ORVEX_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = 'A'", false},
        CasoSigsif{"SemFechamento", 2481, "UPDATE ORVEX_PCP.SIGSIF_APURACAO_ABATE SET FECHAMENTO_DATA = NULL", false},
        CasoSigsif{"DataDiferenteDoLote", 2481,
                   "UPDATE ORVEX_PCP.SIGSIF_APURACAO_ABATE SET DATA_ABATE = DATA_ABATE - 1", false}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoNotas {
    const char* nome;
    const char* situacao2480;  // the settlement's own invoice
    const char* situacao2481;  // a second invoice row, or nullptr
    bool impede;
    const char* aviso;
};
class NotasAutorizadas : public WebhookAcerto, public ::testing::WithParamInterface<CasoNotas> {};

TEST_P(NotasAutorizadas, EveryDocumentIsChecked) {
    const CasoNotas& c = GetParam();
    Sql(std::string("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = '") + c.situacao2480 + "' WHERE ID_NOTA_FISCAL = 2480");
    if (c.situacao2481) {
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2480, 2480, 'F')");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2480, 2481, 'F')");
        Sql(std::string("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = '") + c.situacao2481 + "' WHERE ID_NOTA_FISCAL = 2481");
    }
    std::string aviso = "sobra";
    EXPECT_EQ(VerificarNotasAutorizadas(2480, true, &aviso), c.impede);
    EXPECT_EQ(aviso, c.aviso);
}

const char* const kAutorizadas =
    "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas estão "
    "Autorizadas!\r\r";

INSTANTIATE_TEST_SUITE_P(
    Casos, NotasAutorizadas,
    ::testing::Values(
        CasoNotas{"Digitacao", "D", nullptr, false, ""},
        CasoNotas{"Autorizada", "A", nullptr, true,
                  "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas "
                  "estão Autorizadas!\r\rNumero Documento: 2480 Espécie: NFE Série: 1\r"},
        CasoNotas{"DigitacaoAntesDeAutorizada", "D", "A", true,
                  "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas "
                  "estão Autorizadas!\r\rNumero Documento: 2480 Espécie: NFE Série: 1\r"
                  "Numero Documento: 2481 Espécie: NFE Série: 1\r"},
        CasoNotas{"Denegada", "G", nullptr, true,
                  "Atenção! Operação não permitida. Existem notas denegadas!\r\r"
                  "Numero Documento: 2480 Espécie: NFE Série: 1\r"},
        CasoNotas{"Cancelada", "C", nullptr, true,
                  "Atenção! Operação não permitida. Existem notas canceladas!\r\r"
                  "Numero Documento: 2480 Espécie: NFE Série: 1\r"},
        CasoNotas{"EmProcessamentoSemLista", "P", nullptr, true, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoDireito {
    const char* nome;
    const char* sessao;
    const char* login;
    bool pode;
};
class DireitoLiberar : public WebhookAcerto, public ::testing::WithParamInterface<CasoDireito> {};

TEST_P(DireitoLiberar, BothTheClerkAndTheSupervisorHoldTheRight) {
    const CasoDireito& c = GetParam();
    EXPECT_EQ(PodeLiberarAcerto(c.sessao, c.login), c.pode);
}

INSTANTIATE_TEST_SUITE_P(Casos, DireitoLiberar,
                         ::testing::Values(CasoDireito{"Ambos", "FATURISTA", "faturista", true},
                                           CasoDireito{"SupervisorSemDireito", "FATURISTA", "CONSULTA", false},
                                           CasoDireito{"BalconistaSemDireito", "CONSULTA", "FATURISTA", false},
                                           CasoDireito{"SupervisorSemFuncionario", "FATURISTA", "ORVEX", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(WebhookAcerto, TfsaIsWorkedOutOnceAndOnlyWhenUsed) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET TFSA_UTILIZA = 0 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_ENTRADA SET DESCONTO_TFSA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 2480");
    Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
        "QUANTIDADE, VALOR_TOTAL) VALUES (2490, 2480, 1, 6, 32400)");
    Sql("DELETE FROM ORVEX_PEC.PARAMETROS_TFSA WHERE CODIGO_EMPRESA = 1 AND ID_ESPECIE_GADO = 1");
    Sql("INSERT INTO ORVEX_PEC.PARAMETROS_TFSA (ID_PARAMETROS_TFSA, CODIGO_EMPRESA, ID_ESPECIE_GADO, TIPO, ALIQUOTA) VALUES (2490, 1, 1, 'Q', 2.5)");
    const char* desconto = "SELECT NVL(DESCONTO_TFSA, 0) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2480";
    CalculaTFSA(2480, 1);
    EXPECT_EQ(Valor(desconto).AsFloat(), 0) << "the company does not use it";
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET TFSA_UTILIZA = 1 WHERE CODIGO_EMPRESA = 1");
    CalculaTFSA(2480, 1);
    EXPECT_DOUBLE_EQ(Valor(desconto).AsFloat(), 15.0) << "6 heads at 2.50";
    Sql("UPDATE ORVEX_PEC.PARAMETROS_TFSA SET ALIQUOTA = 4 WHERE CODIGO_EMPRESA = 1 AND ID_ESPECIE_GADO = 1");
    CalculaTFSA(2480, 1);
    EXPECT_DOUBLE_EQ(Valor(desconto).AsFloat(), 15.0) << "an invoice with its discount is left alone";
}

}  // namespace
