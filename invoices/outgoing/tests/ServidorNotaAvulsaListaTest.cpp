// What the manual invoice list asks of the server, on both storage engines: the words of a
// status and an emission mode, paper cancellation, a category's own number series, and the
// list's own query.
#include "invoices/outgoing/tests/ServidorNotaSaida.h"

namespace servidor_nota_avulsa_lista_test {

TEST_F(NotaSaidaServidor, TheWordsOfAStatusAndAMode) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET NOTA_MANUAL = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 7203");
    const std::pair<const char*, const char*> casos[] = {
        {"ORVEX_NFE.DESCRICAO_SITUACAO(NULL, 'NS')", "Aberta"},
        {"ORVEX_NFE.DESCRICAO_SITUACAO('I', 'NS')", "Emitida"},
        {"ORVEX_NFE.DESCRICAO_SITUACAO('G', 'NS')", "Em Emissão"},
        {"ORVEX_NFE.DESCRICAO_SITUACAO('G')", "Denegada"},  // a fiscal document's letter
        {"ORVEX_NFE.DESCRICAO_FORMA_EMISSAO(1)", "Normal"},
        {"ORVEX_NFE.DESCRICAO_FORMA_EMISSAO(4)", "EPEC"},
        // authorised by the issuer: cancelled there
        {"ORVEX_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL(7203)", "0"},
        // typed only, or without a fiscal document: cancelled on paper
        {"ORVEX_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL(7205)", "1"},
        {"ORVEX_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL(7201)", "1"}};
    for (const auto& [expressao, esperado] : casos)
        EXPECT_EQ(Valor(std::string("SELECT ") + expressao + " FROM DUAL").AsString(), esperado) << expressao;
}

TEST_F(NotaSaidaServidor, ACategorySeriesCountsApartFromItsHighestInvoice) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SERIE = '7', NOTA_SAIDA = 40 WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(1, 'NS', '7', 'NFe') FROM DUAL").AsFloat(), 41);
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(1, 'NS', '7', 'NFe') FROM DUAL").AsFloat(), 42);
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(1, 'NS', '8', 'NFe') FROM DUAL").AsFloat(), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NUMERO_NFE WHERE CODIGO_EMPRESA = 1 AND TIPO = 'NS'").AsFloat(), 0);
}

TEST_F(NotaSaidaServidor, TheListShowsItsDerivedColumns) {
    Lista().CkbEmitidas->SetChecked(true);
    Lista().B_Localiza->Click();
    db::Query& q = NaNota(7203);
    EXPECT_EQ(q.FieldByName("DESC_SITUACAO").AsString(), "Autorizada");
    EXPECT_EQ(q.FieldByName("DESC_FORMA_EMISSAO").AsString(), "Normal");
    EXPECT_EQ(q.FieldByName("MODELO_DOCUMENTO").AsString(), "55");
    EXPECT_EQ(q.FieldByName("CRIACAO").AsString().rfind("FATURISTA ", 0), 0u);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL").AsString(), "Casa de Carnes Pantanal Ltda");
    db::Query& c = NaNota(7207);
    EXPECT_EQ(c.FieldByName("NUMERO_NOTA_REFERENCIADA").AsFloat(), 1503);
    EXPECT_EQ(c.FieldByName("DESC_SITUACAO").AsString(), "Aberta");
    EXPECT_TRUE(c.FieldByName("DESC_FORMA_EMISSAO").IsNull());
    EXPECT_EQ(NaNota(7205).FieldByName("MODELO_DOCUMENTO").AsString(), "SE");
    EXPECT_EQ(NaNota(7205).FieldByName("INCIDE_ISS").AsFloat(), 1);
    EXPECT_EQ(NaNota(7206).FieldByName("DESC_PORTO").AsString(), "Porto de Paranaguá");
}

}  // namespace servidor_nota_avulsa_lista_test
