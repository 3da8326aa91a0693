// The host's payment windows over the demo payment runs.
#include "bankfiles/remittance/tests/AmbienteRemessa.h"

namespace {

class JanelasHost : public AmbienteRemessa {};

TEST_F(JanelasHost, CadaRunDemoAbreComSeusItensELotes) {
    struct Caso {
        int run;
        int banco;
        std::string leiaute;
        int itens;
    };
    const std::vector<Caso> casos = {
        {kRunBrasil, 1, "CNAB 240", 6},     {kRunSafra, 422, "CNAB 400", 3},     {kRunItau, 341, "CNAB 240", 4},
        {kRunCitibank, 745, "CNAB 600", 3}, {kRunSantander, 33, "CNAB 240", 4},  {kRunBradesco, 237, "CNAB 500", 3},
        {kRunReal, 356, "CNAB 240", 4},     {kRunHsbc, 399, "CNAB 240", 4},      {kRunUnibanco, 409, "CNAB 320", 3},
        {kRunBradescoCnab240, 237, "CNAB 240", 8}, {kRunCnab240, 756, "CNAB 240", 8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.run);
        ASSERT_TRUE(Abre(c.run));
        auto& pag = janela->Q_Pagamento;
        EXPECT_EQ(pag.FieldByName("SEQUENCIAL_PAGAMENTO").AsInteger(), c.run);
        EXPECT_EQ(pag.FieldByName("CODIGO_BANCO").AsInteger(), c.banco);
        EXPECT_EQ(pag.FieldByName("LEIAUTE_PAGFOR").AsString(), c.leiaute);
        EXPECT_EQ(pag.FieldByName("DATA_PAGAMENTO_ARQUIVO").AsString(), "20261217");
        EXPECT_EQ(janela->Q_Parametro.FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString(), Pasta());
        auto& itens = janela->Q_Arquivo;
        itens.Close();
        itens.SetSQLText(janela->SQLArquivoOriginal);
        itens.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(c.run);
        itens.ParamByName("DATA_PAGAMENTO").SetAsDate(pag.FieldByName("DATA_PAGAMENTO").AsDateTime());
        itens.Open();
        EXPECT_EQ(itens.RecordCount(), c.itens);
        EXPECT_EQ(itens.FieldByName("QTD_PAGAMENTOS").AsInteger(), c.itens);
        janela->Q_Lote.Close();
        janela->Q_Lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(c.run);
        janela->Q_Lote.Open();
        EXPECT_GT(janela->Q_Lote.RecordCount(), 0);
        EXPECT_EQ(janela->Q_Lote.FieldByName("QTDE_LOTES").AsInteger(), janela->Q_Lote.RecordCount());
        EXPECT_EQ(pag.FieldByName("REMESSA_PAGAMENTO_ELETRONICO").AsString().rfind("ex_gera_pagamento_eletronico_", 0), 0u);
    }
}

TEST_F(JanelasHost, ColunasDerivadasDoItem) {
    ASSERT_TRUE(Abre(kRunBrasil));
    auto& itens = janela->Q_Arquivo;
    itens.SetSQLText(janela->SQLArquivoOriginal);
    itens.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(kRunBrasil);
    itens.ParamByName("DATA_PAGAMENTO").SetAsDate(janela->Q_Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
    itens.Open();
    ASSERT_TRUE(itens.Locate("CODIGO_FORNECEDOR", core::Variant(102.0)));
    EXPECT_EQ(itens.FieldByName("TIPO").AsString(), "D");
    EXPECT_EQ(itens.FieldByName("CPF_FORNECEDOR").AsString(), "529982247000025");
    EXPECT_EQ(itens.FieldByName("DATA_EMISSAO").AsString(), "20261201");
    EXPECT_EQ(itens.FieldByName("DATA_VENCIMENTO").AsString(), "20261217");
    EXPECT_EQ(itens.FieldByName("TIPO_CONTA").AsString(), "1");
    EXPECT_EQ(itens.FieldByName("DIGITO_CONTA_CORRENTE_HSBC").AsString(), "X");
    EXPECT_EQ(itens.FieldByName("FINALIDADE_DOC").AsString(), "5");
    EXPECT_EQ(itens.FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString(), "João Batista Ferreira");
    EXPECT_DOUBLE_EQ(itens.FieldByName("VALOR_TOTAL").AsFloat(), 1500 + 2350.50 + 980 + 420 + 12000 + 850);
    ASSERT_TRUE(itens.Locate("TIPO", core::Variant(std::string("T"))));
    EXPECT_EQ(itens.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 0);
    EXPECT_EQ(itens.FieldByName("NUMERO_TITULO").AsString(), "TRF0001/FOLHA DEZEMBRO");
    EXPECT_EQ(itens.FieldByName("ORIGEM").AsString(), "X");
    EXPECT_EQ(itens.FieldByName("CODIGO_INDICE").AsInteger(), 9);
}

}  // namespace
