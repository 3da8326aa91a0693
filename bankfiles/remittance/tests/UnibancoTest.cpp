// Unibanco 320-character records, control number and item checks.
#include <gtest/gtest.h>

#include "bankfiles/remittance/GeraPagamentoEletronicoUnibanco.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace unibanco_test {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

const Valores kItem = {
    {"TIPO", "D"},
    {"MODALIDADE_PAGAMENTO", "01"},
    {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA"},
    {"CODIGO_COMPENSACAO", "3"},
    {"FINALIDADE_DOC", "1"},
    {"SEQUENCIAL_ITEM_PAGAMENTO", "815"},
    {"CODIGO_BANCO_FORNECEDOR", 409.0},
    {"CODIGO_AGENCIA_FORNECEDOR", "0123"},
    {"DIGITO_AGENCIA_FORNECEDOR", "x"},
    {"CONTA_CORRENTE", "456789"},
    {"DIGITO_CONTA_CORRENTE", "5"},
    {"RAZAO_SOCIAL_FAVORECIDO", "José Ávila Ltda"},
    {"TIPO_PESSOA_FAVORECIDO", "J"},
    {"CNPJ_FAVORECIDO", "12.345.678/0001-95"},
    {"ENDERECO_FORNECEDOR", "Av. Goiás 1"},
    {"CIDADE_FORNECEDOR", "Anápolis"},
    {"UF_FORNECEDOR", "GO"},
    {"CEP_FORNECEDOR", "75110-390"},
    {"NOME_BANCO_FORNECEDOR", "Unibanco"},
    {"NUMERO_TITULO", "nf-100/1"},
    {"NUMERO_TITULO_BANCO", "OC 77.1"},
    {"DATA_VENCIMENTO_ORIGINAL", DateTime::FromDate(2026, 12, 10)},
    {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 15)},
    {"TIPO_CONTRIBUINTE", "1"},
    {"ID_CONTRIBUINTE", "12.345.678/0001-95"},
    {"NOME_CONTRIBUINTE", "Orvex Carnes"},
    {"CODIGO_RECEITA_TRIBUTO", "6106"},
    {"EXERCICIO", "2026"},
    {"NUMERO_REFERENCIA_TRIBUTO", "123"},
    {"VALOR_RECEITA_BRUTA_ACUMULADA", 200000.0},
    {"MULTA", 0.0},
    {"VALOR_MORA", 0.0},
    {"VALOR_BRUTO", 1000.0},
    {"VALOR_DOCUMENTO", 1000.0},
    {"TIPO_DOCUMENTO", "1"},
    {"NOSSO_NUMERO", "12345678901"},
    {"DIGITO_CODIGO_BARRA", "7"},
    {"FATOR_VENCIMENTO", "1000"},
    {"CAMPO_LIVRE", "1234567890123456789012345"},
    {"QTD_PAGAMENTOS", 2.0},
};

class UnibancoRegistros : public ::testing::Test {
protected:
    std::string Detalhe(const Valores& mudancas) {
        item = linhas::Tabela(Com(kItem, mudancas));
        valores.ValorPagamento = 1000;
        unibanco::TRegistro r{*pagamento, *parametro, *item, valores, DateTime::FromDate(2026, 12, 17), 2, {}, 0};
        const std::string modalidade = item->FieldByName("MODALIDADE_PAGAMENTO").AsString();
        r.Controle = modalidade == "30" ? "" : unibanco::NumeroControle(unibanco::DadosFavorecido(r), "0000000100000", "3");
        return layout::Preenche(unibanco::Detalhe(modalidade), r);
    }
    std::unique_ptr<db::MemTable> pagamento = linhas::Tabela({{"DATA_PAGAMENTO", DateTime::FromDate(2026, 12, 18)}});
    std::unique_ptr<db::MemTable> parametro = linhas::Tabela({{"CODIGO_AGENCIA", "0912"},
                                                              {"NUMERO_CONTA", "1234567"},
                                                              {"DIGITO_CONTA", "8"},
                                                              {"RAZAO_SOCIAL_EMPRESA", "Orvex Açougue"}});
    std::unique_ptr<db::MemTable> item;
    TValoresPagamento valores;
};

TEST_F(UnibancoRegistros, EveryRecordIsContiguous) {
    EXPECT_EQ(layout::Checa(unibanco::Header(), 320), "");
    EXPECT_EQ(layout::Checa(unibanco::Trailer(), 320), "");
    for (const char* m : {"01", "02", "03", "04", "05", "06", "07", "30", "31"}) {
        EXPECT_TRUE(unibanco::ModalidadeConhecida(m));
        EXPECT_EQ(layout::Checa(unibanco::Detalhe(m), 320), "") << m;
        EXPECT_EQ(Detalhe({{"MODALIDADE_PAGAMENTO", m}}).size(), 320u) << m;
    }
    EXPECT_FALSE(unibanco::ModalidadeConhecida("08"));
}

TEST_F(UnibancoRegistros, Modality01) {
    const std::string l = Detalhe({});
    EXPECT_EQ(Pos(l, 1, 12), "209121234568");
    EXPECT_EQ(Pos(l, 30, 32), "390");
    EXPECT_EQ(Pos(l, 33, 50), "040901230000456789");
    EXPECT_EQ(Pos(l, 51, 54), "4031");
    EXPECT_EQ(Pos(l, 55, 67), "0000000100000");
    EXPECT_EQ(Pos(l, 68, 94), "000000000000815171226181226");
    EXPECT_EQ(Pos(l, 95, 124), "JOSE AVILA LTDA" + std::string(15, ' '));
    EXPECT_EQ(Pos(l, 197, 216), "AGENCIA UNIBANCO    ");
    EXPECT_EQ(Pos(l, 220, 234), "NF-100/1       ");
    EXPECT_EQ(Pos(l, 281, 296), "0212345678000195");
    EXPECT_EQ(Pos(l, 307, 311), "75110");
    EXPECT_EQ(Pos(l, 313, 320), "X5000002");
    // (040901230000456789 + 0000000100000) x 3, 18 digits: used whole
    EXPECT_EQ(Pos(l, 263, 280), "122703690001670367");
}

TEST_F(UnibancoRegistros, TwoCharacterAccountDigit) {
    const std::string l = Detalhe({{"DIGITO_CONTA_CORRENTE", "5x"}});
    EXPECT_EQ(Pos(l, 41, 50), "0004567895");
    EXPECT_EQ(Pos(l, 314, 314), "X");
}

TEST_F(UnibancoRegistros, BranchesThatChangeBytes) {
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "02"}, {"FINALIDADE_DOC", "5"}}), 307, 311), "     ");
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "02"}, {"FINALIDADE_DOC", "3"}}), 307, 311), "00617");
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "03"}}), 237, 241), "77445");
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", 341.0}}), 237, 241), "77500");
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "03"}}), 220, 234), "000000000000771");
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "06"}, {"TIPO_CONTRIBUINTE", "1"}}), 68, 68), "2");
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "06"}, {"TIPO_CONTRIBUINTE", "2"}}), 68, 68), "1");
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "06"}, {"TIPO_CONTRIBUINTE", "3"}}), 68, 68), "0");
    // 1000 / 200000 x 10000 = 50
    EXPECT_EQ(Pos(Detalhe({{"MODALIDADE_PAGAMENTO", "05"}}), 33, 50), "000002000000000050");
    EXPECT_EQ(Pos(Detalhe({{"NOME_BANCO_FORNECEDOR", "Banco Comercial do Brasil"}}), 197, 216), "AGENCIA BANCO COMERC");
}

TEST_F(UnibancoRegistros, ModalityFiveTakesTheItemsOwnFavouredParty) {
    item = linhas::Tabela(Com(kItem, {{"MODALIDADE_PAGAMENTO", "05"}}));
    unibanco::TRegistro r{*pagamento, *parametro, *item, valores, DateTime::FromDate(2026, 12, 17), 2, {}, 0};
    EXPECT_EQ(unibanco::DadosFavorecido(r), "040901230000456789");
}

TEST_F(UnibancoRegistros, HeaderAndTrailer) {
    item = linhas::Tabela(kItem);
    unibanco::TRegistro r{*pagamento, *parametro, *item, valores, DateTime::FromDate(2026, 12, 17), 1, {}, 0};
    const std::string h = layout::Preenche(unibanco::Header(), r);
    EXPECT_EQ(Pos(h, 1, 36), "01REMESSA08CONTAS A PAGAR09121234568");
    EXPECT_EQ(Pos(h, 37, 66), "ORVEX ACOUGUE" + std::string(17, ' '));  // accents removed, then upper-cased
    EXPECT_EQ(Pos(h, 67, 90), "409UNIBANCO       171226");
    EXPECT_EQ(Pos(h, 315, 320), "000001");
    r.Linha = 4;
    r.ValorGerado = 2000.5;
    const std::string t = layout::Preenche(unibanco::Trailer(), r);
    EXPECT_EQ(Pos(t, 1, 26), "90000020000000200050000004");
    EXPECT_EQ(Pos(t, 315, 320), "000004");
}

TEST(UnibancoControle, ExactArithmeticAndTheCut) {
    struct Caso {
        const char* dados;
        const char* valor;
        const char* tipo;
        const char* esperado;
    } casos[] = {
        {"000000000000000001", "0000000000001", "1", "000000000000000002"},  // short result, zero-filled
        {"999999999999999999", "0000000000001", "1", "100000000000000000"},  // 19 digits: the last one dropped
        {"999999999999999999", "0000000000000", "9", "899999999999999999"},  // 19 digits exact, beyond a double
        {"123456789012345678", "0000000000000", "0", "000000000000000000"},
        {"", "0000000000001", "1", "000000000000000000"},  // no favoured data
    };
    for (const auto& c : casos)
        EXPECT_EQ(unibanco::NumeroControle(c.dados, c.valor, c.tipo), c.esperado) << c.dados << " " << c.tipo;
    EXPECT_THROW(unibanco::NumeroControle("12A", "1", "1"), core::DatabaseError);
}

TEST(UnibancoChecks, MessagesPerModality) {
    struct Caso {
        Valores mudancas;
        std::vector<std::string> esperadas;
    } casos[] = {
        {{}, {}},
        {{{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_BANCO_FORNECEDOR", 341.0}, {"CODIGO_COMPENSACAO", "3"}},
         {"Para esta modalidade CREDITO EM CONTA o banco do favorecido deve ser 409-Unibanco!",
          "Para esta modalidade CREDITO EM CONTA deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!"}},
        {{{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_COMPENSACAO", "7"}}, {}},
        {{{"MODALIDADE_PAGAMENTO", "03"}, {"NUMERO_TITULO_BANCO", " . "}},
         {"É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"}},
        {{{"MODALIDADE_PAGAMENTO", "05"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", core::Variant()}},
         {"É necessário informar a \"Receita Bruta Acumulada\" (diferente de zero) na modalidade de pagamento!"}},
        {{{"MODALIDADE_PAGAMENTO", "30"}, {"NOSSO_NUMERO", ""}, {"CAMPO_LIVRE", "5123"}},
         {"É necessário informar o \"Nosso Número\" na modalidade de pagamento!",
          "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!"}},
        {{{"MODALIDADE_PAGAMENTO", "30"}, {"CAMPO_LIVRE", ""}},
         {"É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"}},
        {{{"MODALIDADE_PAGAMENTO", "31"}, {"DIGITO_CODIGO_BARRA", " "}, {"VALOR_DOCUMENTO", core::Variant()}},
         {"É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!",
          "É necessário informar o \"Valor Documento\" na modalidade de pagamento!"}},
    };
    for (const auto& c : casos) {
        auto item = linhas::Tabela(Com(kItem, c.mudancas));
        EXPECT_EQ(unibanco::ChecaItem(*item), c.esperadas);
    }
}

}  // namespace
