// The NF-e record file of outgoing notes: billed invoices ("F") and manual ones ("A").
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace {

class SaidaNFe : public AmbienteNFe {
protected:
    // Two more billed invoices on the same load list, numbered after the demo's 7001.
    void MaisDuasFaturadas() {
        for (int k : {4105, 4106}) {
            const std::string c = std::to_string(k), n = std::to_string(k - 4105 + 7003);
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, NOTA_SAIDA, SITUACAO,"
                " DATA_EMISSAO, DATA_SAIDA, VALOR_TOTAL, CODIGO_CLIENTE, ESPECIE, SERIE, SEQUENCIAL_PEDIDO,"
                " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, TIPO_FRETE, TOTAL_PRODUTOS)"
                " SELECT " + c + ", CODIGO_EMPRESA, " + n + ", " + n + ", SITUACAO, DATA_EMISSAO, DATA_SAIDA, 640, CODIGO_CLIENTE,"
                " ESPECIE, SERIE, NULL, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, " + c + ", 'F', 640"
                " FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 4101");
            Sql("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                " QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA)"
                " VALUES (" + c + ", " + c + ", 4102, 2, 50, 12.8, 5102, 41)");
            Sql("INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO,"
                " TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
                " VALUES (" + c + ", " + c + ", 1, 2, 5102, 640, 0, 0)");
        }
    }
    // Two titles of 7001 through its representative, and one of a representative paid on
    // receipt, which the billing records leave out.
    void TitulosDaFaturada() {
        Sql("INSERT INTO ORVEX_FIN.TIPO_COMISSAO (CODIGO_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (41, 'No recebimento', 'R')");
        Sql("INSERT INTO ORVEX_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, TIPO_COMISSAO) VALUES (4141, 'Vendas Diretas', 41)");
        const char* titulos[][4] = {{"4101", "7001-1", "3301", "10/01/2027"},
                                    {"4102", "7001-2", "3301", "10/02/2027"},
                                    {"4103", "7001-3", "4141", "10/03/2027"}};
        for (const auto& t : titulos) {
            Sql(std::string("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA,"
                            " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DESCONTO)"
                            " VALUES (") + t[0] + ", '" + t[1] + "', 1, 4120, " + t[2] + ", 1, TO_DATE('11/12/2026', 'DD/MM/YYYY'),"
                            " TO_DATE('" + t[3] + "', 'DD/MM/YYYY'), 5000, 1)");
            Sql(std::string("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                            " VALUES (") + t[0] + ", 4101)");
        }
    }
};

TEST_F(SaidaNFe, BilledInvoicesInTheTestEnvironmentTakeTheNumbersFromTheInitialOne) {
    MaisDuasFaturadas();
    TitulosDaFaturada();
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4106, 4101, 4105}, "F", 500);
    std::string nome;
    const std::string arquivo = Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_500-502_FATURISTA_17122026140509(Romaneio_4101).txt");
    EXPECT_EQ(arquivo.find('\n'), std::string::npos);
    EXPECT_EQ(arquivo, Golden("f-faturadas.txt", arquivo));
    const auto b = Registros(arquivo, "B");
    ASSERT_EQ(b.size(), 3u);
    for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(core::text::Split(b[i], '|').at(7), std::to_string(500 + i));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA IN (4101, 4105, 4106)").AsInteger(), 3);
}

TEST_F(SaidaNFe, InProductionBilledInvoicesKeepTheirOwnNumbers) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    MaisDuasFaturadas();
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4101, 4105, 4106}, "F", 500);
    std::string nome;
    Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_7001-7004_FATURISTA_17122026140509(Romaneio_4101).txt");
}

TEST_F(SaidaNFe, AComplementaryManualNoteRefersToTheNoteItComplements) {
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    Gera({4102}, "A");
    std::string nome;
    const std::string arquivo = Arquivo(&nome);
    EXPECT_EQ(nome, "NFe_7002-7002_FATURISTA_17122026140509.txt");
    EXPECT_EQ(arquivo, Golden("a-avulsa.txt", arquivo));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 4102").AsInteger(), 1);
}

}  // namespace
