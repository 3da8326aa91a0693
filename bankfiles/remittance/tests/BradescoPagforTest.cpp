// Bradesco PAGFOR records of 500 characters and the bank's item checks.
#include <gtest/gtest.h>

#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"

namespace {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

const Valores kItem = {
    {"TIPO", "D"},
    {"MODALIDADE_PAGAMENTO", "01"},
    {"TIPO_PESSOA", "J"},
    {"CGC_FORNECEDOR", "12.345.678/0001-95"},
    {"CPF_FORNECEDOR", "123456789000001"},
    {"RAZAO_SOCIAL_FORNECEDOR", "Fazenda Boa Vista"},
    {"ENDERECO_FORNECEDOR", "Rodovia GO-060 km 3"},
    {"CEP_FORNECEDOR", "74000-000"},
    {"RAZAO_SOCIAL_FAVORECIDO", core::Variant()},
    {"TIPO_PESSOA_FAVORECIDO", "F"},
    {"CPF_FAVORECIDO", "987654321000012"},
    {"CNPJ_FAVORECIDO", "98765432100"},
    {"CODIGO_BANCO_FORNECEDOR", 237.0},
    {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
    {"DIGITO_AGENCIA_FORNECEDOR", "5"},
    {"CONTA_CORRENTE", "67890"},
    {"DIGITO_CONTA_CORRENTE", "1"},
    {"SEQUENCIAL_ITEM_PAGAMENTO", "77"},
    {"CODIGO_RASTREAMENTO", "RAST1"},
    {"CARTEIRA", "9"},
    {"NOSSO_NUMERO", "123456"},
    {"DATA_VENCIMENTO", "20261215"},
    {"DATA_EMISSAO", "20261101"},
    {"DATA_DESCONTO", core::Variant()},
    {"FATOR_VENCIMENTO", "7000"},
    {"VALOR_DOCUMENTO", 0.0},
    {"VALOR_BRUTO", 1000.0},
    {"TIPO_DOCUMENTO", "01"},
    {"NUMERO_TITULO", "7-5/9"},
    {"HORA_CONSULTA_SALDO", "0930"},
    {"INSTRUCAO", "pagar já"},
    {"CAMPO_LIVRE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"DIGITO_CODIGO_BARRA", "3"},
    {"CODIGO_INDICE", "9"},
    {"MOEDA", "9"},
    {"RECONHECIMENTO_DIVIDA", "S"},
    {"CODIGO_MOTIVO_ALEGACAO", "12"},
    {"FINALIDADE_DOC", "5"},
    {"TIPO_CONTA_TITULO_PAGAR", "1"},
    {"TIPO_CONTA", "1"},
    {"ORIGEM", "M"},
};

class BradescoRegistros : public ::testing::Test {
protected:
    std::string Transacao(const Valores& mudancas, TValoresPagamento v = {}) {
        item = linhas::Tabela(Com(kItem, mudancas));
        valores = v;
        bradesco500::TRegistro r{*pagamento, *parametro, *item, valores, DateTime::FromDateTime(2026, 12, 17, 9, 5, 7), 2};
        return bradesco500::Transacao(r);
    }
    std::unique_ptr<db::MemTable> pagamento =
        linhas::Tabela({{"NUMERO_PAGAMENTO", 42.0}, {"DATA_PAGAMENTO_ARQUIVO", "20261218"}});
    std::unique_ptr<db::MemTable> parametro = linhas::Tabela({{"IDENTIFICACAO_EMPRESA", "123456"},
                                                              {"CNPJ_EMPRESA", "01.234.567/0001-89"},
                                                              {"RAZAO_SOCIAL_EMPRESA", "Orvex Frigoríficos"},
                                                              {"CONTA_COMPLEMENTAR", "55"}});
    std::unique_ptr<db::MemTable> item;
    TValoresPagamento valores;
};

TEST_F(BradescoRegistros, RecordsAreContiguous) {
    EXPECT_EQ(layout::Checa(bradesco500::Header(), 500), "");
    EXPECT_EQ(layout::Checa(bradesco500::RegistroTransacao(), 500), "");
    EXPECT_EQ(layout::Checa(bradesco500::Trailer(), 500), "");
    for (const char* m : {"01", "02", "03", "05", "07", "08", "30", "31"})
        EXPECT_EQ(Transacao({{"MODALIDADE_PAGAMENTO", m}}).size(), 500u) << m;
}

TEST_F(BradescoRegistros, SupplierOrFavouredParty) {
    const std::string fornecedor = Transacao({});
    EXPECT_EQ(Pos(fornecedor, 1, 17), "12012345678000195");
    EXPECT_EQ(Pos(fornecedor, 18, 47), "FAZENDA BOA VISTA" + std::string(13, ' '));
    EXPECT_EQ(Pos(fornecedor, 48, 67), "RODOVIA GO-060 KM 3 ");
    EXPECT_EQ(Pos(fornecedor, 88, 98), "74000000237");
    const std::string favorecido = Transacao({{"RAZAO_SOCIAL_FAVORECIDO", "Maria Lúcia"}});
    EXPECT_EQ(Pos(favorecido, 2, 17), "1987654321000012");  // the CPF as the query gives it
    EXPECT_EQ(Pos(favorecido, 18, 47), "MARIA LUCIA" + std::string(19, ' '));
    EXPECT_EQ(Pos(favorecido, 48, 95), std::string(40, ' ') + "00000000");
}

TEST_F(BradescoRegistros, DocumentNumberAndAccount) {
    const std::string l = Transacao({});
    EXPECT_EQ(Pos(l, 99, 119), "01234500000000678901 ");
    EXPECT_EQ(Pos(l, 250, 261), "010000000759");
    EXPECT_EQ(Pos(Transacao({{"TIPO_DOCUMENTO", "05"}}), 250, 261), "050000000000");
    const std::string transferencia = Transacao({{"TIPO", "T"}});
    EXPECT_EQ(Pos(transferencia, 250, 261), "010000000000");
    EXPECT_EQ(Pos(transferencia, 195, 204), "0000000000");
    EXPECT_EQ(Pos(transferencia, 120, 135), "T77" + std::string(13, ' '));
    EXPECT_EQ(Pos(Transacao({{"MODALIDADE_PAGAMENTO", "02"}}), 250, 251), "04");
}

TEST_F(BradescoRegistros, DiscountsOrSurcharges) {
    TValoresPagamento ambos;
    ambos.ValorDesconto = 10;
    ambos.ValorMora = 5;
    ambos.ValorPagamento = 1005;
    const std::string l = Transacao({}, ambos);
    EXPECT_EQ(Pos(l, 182, 189), "20261215");  // no discount date: the due date
    EXPECT_EQ(Pos(l, 195, 204), "0000100500");
    EXPECT_EQ(Pos(l, 205, 219), "000000000100000");
    EXPECT_EQ(Pos(l, 220, 249), "000000000001000000000000000000");
    TValoresPagamento acrescimos;
    acrescimos.ValorDespesas = 7.5;
    const std::string s = Transacao({{"DATA_DESCONTO", "20261201"}}, acrescimos);
    EXPECT_EQ(Pos(s, 182, 189), "20261201");
    EXPECT_EQ(Pos(s, 220, 249), "000000000000000000000000000750");
    EXPECT_EQ(Pos(Transacao({}), 182, 189), "00000000");
}

TEST_F(BradescoRegistros, SlipsOfModality31) {
    TValoresPagamento v;
    v.ValorMora = 3;
    const std::string proprio = Transacao({{"MODALIDADE_PAGAMENTO", "31"}, {"VALOR_DOCUMENTO", 990.0}}, v);
    EXPECT_EQ(Pos(proprio, 136, 150), "009000000123456");
    EXPECT_EQ(Pos(proprio, 191, 204), "70000000099000");
    EXPECT_EQ(Pos(proprio, 374, 400), "ABCDEFGHIJKLMNOPQRSTUVWXY39");
    // without a document value the slip goes at its gross value, adjustments ignored
    EXPECT_EQ(Pos(Transacao({{"MODALIDADE_PAGAMENTO", "31"}}, v), 235, 249), std::string(15, '0'));
    const std::string outro = Transacao({{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", 341.0}});
    EXPECT_EQ(Pos(outro, 96, 98), "341");
    EXPECT_EQ(Pos(outro, 99, 119), "00000 0000000000000  ");
    EXPECT_EQ(Pos(outro, 136, 150), "000000000000000");
    const std::string cobranca = Transacao({{"MODALIDADE_PAGAMENTO", "30"}, {"CODIGO_BANCO_FORNECEDOR", 341.0}});
    EXPECT_EQ(Pos(cobranca, 120, 135), "RAST1" + std::string(11, ' '));
    EXPECT_EQ(Pos(cobranca, 289, 289), "5");
    EXPECT_EQ(Pos(cobranca, 374, 413), "ABCDEFGHIJKLMNOPQRSTUVWXY39S 12         ");
}

TEST_F(BradescoRegistros, UnknownModalityShortensTheLine) {
    EXPECT_EQ(Transacao({{"MODALIDADE_PAGAMENTO", "99"}}).size(), 457u);
}

TEST_F(BradescoRegistros, HeaderAndTrailer) {
    item = linhas::Tabela(kItem);
    bradesco500::TRegistro r{*pagamento, *parametro, *item, valores, DateTime::FromDateTime(2026, 12, 17, 9, 5, 7)};
    const std::string h = layout::Preenche(bradesco500::Header(), r);
    ASSERT_EQ(h.size(), 500u);
    EXPECT_EQ(Pos(h, 1, 25), "0001234562001234567000189");
    EXPECT_EQ(Pos(h, 26, 45), "ORVEX FRIGORIFICOS  ");
    EXPECT_EQ(Pos(h, 66, 92), "201000420000020261217090507");
    EXPECT_EQ(Pos(h, 495, 500), "000001");
    r.Sequencia = 5;
    r.ValorGerado = 3000.25;
    r.QtdeDetalhes = 3;
    const std::string t = layout::Preenche(bradesco500::Trailer(), r);
    EXPECT_EQ(Pos(t, 1, 24), "900000500000000000300025");
    EXPECT_EQ(Pos(t, 495, 500), "000005");
}

TEST(BradescoChecks, MessagesInOrder) {
    const std::string conta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    struct Caso {
        Valores mudancas;
        std::vector<std::string> esperadas;
    } casos[] = {
        {{}, {}},
        {{{"DIGITO_CONTA_CORRENTE", " "}}, {conta}},
        {{{"NUMERO_TITULO", "A-1/2"}},
         {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"}},
        {{{"NUMERO_TITULO", "A-1/2"}, {"TIPO", "T"}}, {}},
        {{{"MODALIDADE_PAGAMENTO", "02"}, {"DIGITO_AGENCIA_FORNECEDOR", ""}}, {"Verifique a Agencia e dígito da Agência!"}},
        {{{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", core::Variant()}, {"CONTA_CORRENTE", ""}},
         {"Código banco fornecedor incorreto!", "Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
        {{{"MODALIDADE_PAGAMENTO", "31"}, {"CARTEIRA", ""}, {"NOSSO_NUMERO", "123"}, {"FATOR_VENCIMENTO", ""}},
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
          "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
          "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {{{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", 341.0}, {"CAMPO_LIVRE", "1234"}},
         {"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"}},
    };
    for (const auto& c : casos) {
        auto item = linhas::Tabela(Com(kItem, c.mudancas));
        EXPECT_EQ(bradesco500::ChecaItem(*item), c.esperadas);
    }
}

TEST(BradescoNumeroDocumento, DropsTheFirstHyphenAndSlash) {
    EXPECT_EQ(bradesco500::NumeroDocumento("7-5/9"), "759");
    EXPECT_EQ(bradesco500::NumeroDocumento("12-3/4-5678"), "1234-567");  // first ten, second hyphen stays
    EXPECT_EQ(bradesco500::NumeroDocumento(""), "");
}

}  // namespace
