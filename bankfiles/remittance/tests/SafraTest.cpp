// Safra 400-column records.
#include <gtest/gtest.h>

#include "bankfiles/remittance/GeraPagamentoEletronicoSafra.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"

namespace safra_test {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

const Valores kItem = {
    {"TIPO", "D"},
    {"MODALIDADE_PAGAMENTO", "DOC"},
    {"SEQUENCIAL_ITEM_PAGAMENTO", "31"},
    {"SEQUENCIAL_TITULO_PAGAR", 5001.0},
    {"RAZAO_SOCIAL_FAVORECIDO", ""},
    {"RAZAO_SOCIAL_FORNECEDOR", "Curtume Três Irmãos"},
    {"TIPO_PESSOA", "F"},
    {"TIPO_PESSOA_FAVORECIDO", "J"},
    {"CGC_FORNECEDOR", "123.456.789-09"},
    {"CNPJ_FAVORECIDO", "12.345.678/0001-95"},
    {"TIPO_DOCUMENTO", "nf"},
    {"NUMERO_TITULO", "12-3/4-5"},
    {"INDICATIVO_FORMA_PAGAMENTO", "1"},
    {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 15)},
    {"DATA_PAGAMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 18)},
    {"VALOR_BRUTO", 1500.0},
    {"CODIGO_BANCO_FORNECEDOR", "341"},
    {"CODIGO_AGENCIA_FORNECEDOR", "4321"},
    {"DIGITO_AGENCIA_FORNECEDOR", "7"},
    {"CONTA_CORRENTE", "55555"},
    {"CODIGO_ISPB", "60701190"},
    {"NOSSO_NUMERO", "00000000000000012345"},
    {"CODIGO_BARRA_BOLETO", "34191000000000000000000000000000000000000000"},
};

class SafraRegistros : public ::testing::Test {
protected:
    std::string Detalhe(const Valores& mudancas, double acrescimos = 0, double deducoes = 0) {
        item = linhas::Tabela(Com(kItem, mudancas));
        safra::TRegistro r{*pagamento, *parametro, *item, DateTime::FromDate(2026, 12, 17), 2, acrescimos, deducoes};
        return layout::Preenche(safra::Detalhe(safra::GrupoDaForma(item->FieldByName("MODALIDADE_PAGAMENTO").AsString())), r);
    }
    std::unique_ptr<db::MemTable> pagamento = linhas::Tabela({{"NUMERO_PAGAMENTO", 42.0}});
    std::unique_ptr<db::MemTable> parametro = linhas::Tabela({{"IDENTIFICACAO_EMPRESA", "778899"},
                                                              {"CODIGO_AGENCIA", "0012"},
                                                              {"RAZAO_SOCIAL_EMPRESA", "Orvex Carnes"},
                                                              {"CODIGO_BANCO", "422"},
                                                              {"BANCO", "Banco Safra S.A."},
                                                              {"TIPO_INSCRICAO_EMPRESA", "02"},
                                                              {"CNPJ_EMPRESA", "01234567000189"}});
    std::unique_ptr<db::MemTable> item;
};

TEST_F(SafraRegistros, RecordsAreContiguous) {
    EXPECT_EQ(layout::Checa(safra::Header(), 400), "");
    EXPECT_EQ(layout::Checa(safra::Trailer(), 400), "");
    for (auto g : {safra::TGrupo::Conta, safra::TGrupo::Cheque, safra::TGrupo::Cobranca})
        EXPECT_EQ(layout::Checa(safra::Detalhe(g), 400), "");
}

TEST(SafraFormas, GroupIsFoundAsAPieceOfTheText) {
    struct Caso {
        const char* forma;
        safra::TGrupo grupo;
    } casos[] = {{"CC", safra::TGrupo::Conta},     {"DOC", safra::TGrupo::Conta},     {"TED", safra::TGrupo::Conta},
                 {"C", safra::TGrupo::Conta},      {"CHQ", safra::TGrupo::Cheque},    {"HQ", safra::TGrupo::Cheque},
                 {"COB", safra::TGrupo::Cobranca}, {"CAB", safra::TGrupo::Cobranca}, {"", safra::TGrupo::Cobranca}};
    for (const auto& c : casos) EXPECT_EQ(safra::GrupoDaForma(c.forma), c.grupo) << c.forma;
}

TEST_F(SafraRegistros, AccountPaymentToTheSupplier) {
    const std::string l = Detalhe({});
    ASSERT_EQ(l.size(), 400u);
    EXPECT_EQ(Pos(l, 1, 37), "1020123456700018900778899   0000012  ");
    EXPECT_EQ(Pos(l, 38, 62), "D000000000000000000000031");
    EXPECT_EQ(Pos(l, 63, 76), "00012345678909");  // the whole CPF, no digit dropped
    EXPECT_EQ(Pos(l, 77, 90), "NF 1234-5    1");
    EXPECT_EQ(Pos(l, 107, 126), "1C010000005001151226");
    EXPECT_EQ(Pos(l, 127, 142), "0000000150000DOC");
    EXPECT_EQ(Pos(l, 143, 165), "34100043210000000055555");
    EXPECT_EQ(Pos(l, 209, 216), "60701190");
    EXPECT_EQ(Pos(l, 264, 293), "CURTUME TRES IRMAOS           ");
    EXPECT_EQ(Pos(l, 361, 400), "1812260000000150000R$          7  000002");
}

TEST_F(SafraRegistros, FavouredPartyCheque) {
    const std::string l = Detalhe({{"MODALIDADE_PAGAMENTO", "CHQ"}, {"RAZAO_SOCIAL_FAVORECIDO", "Banco X"}});
    EXPECT_EQ(Pos(l, 63, 76), "12345678000195");
    EXPECT_EQ(Pos(l, 107, 107), " ");
    EXPECT_EQ(Pos(l, 143, 192), std::string(23, '0') + std::string(20, ' ') + std::string(7, '0'));
    EXPECT_EQ(Pos(l, 264, 293), "BANCO X" + std::string(23, ' '));
}

TEST_F(SafraRegistros, SlipCarriesBarcodeAndAdjustments) {
    const std::string l = Detalhe({{"MODALIDADE_PAGAMENTO", "COB"}}, 12.5, 30);
    EXPECT_EQ(Pos(l, 127, 139), "0000000151750");  // nominal: 1500 - 12.50 + 30
    EXPECT_EQ(Pos(l, 143, 165), "341" + std::string(20, '0'));
    EXPECT_EQ(Pos(l, 186, 208), "00000120000000000012345");
    EXPECT_EQ(Pos(l, 248, 263), "3410000000003000");
    EXPECT_EQ(Pos(l, 304, 347), "34191000000000000000000000000000000000000000");
    EXPECT_EQ(Pos(l, 348, 379), "00000000012501812260000000150000");
}

TEST_F(SafraRegistros, HeaderAndTrailer) {
    item = linhas::Tabela(kItem);
    safra::TRegistro r{*pagamento, *parametro, *item, DateTime::FromDate(2026, 12, 17), 1};
    const std::string h = layout::Preenche(safra::Header(), r);
    ASSERT_EQ(h.size(), 400u);
    EXPECT_EQ(Pos(h, 1, 46), "01REMESSA11PAGTOS FORNECED00778899S  0000012  ");
    EXPECT_EQ(Pos(h, 77, 100), "422BANCO SAFRA S.A171226");
    EXPECT_EQ(Pos(h, 388, 400), "S000042000001");
    r.NumeroRegistro = 5;
    r.ValorGerado = 4500.75;
    r.TotalAcrescimos = 12.5;
    r.TotalDeducoes = 30;
    const std::string t = layout::Preenche(safra::Trailer(), r);
    ASSERT_EQ(t.size(), 400u);
    EXPECT_EQ(Pos(t, 125, 139), "000000000450075");
    EXPECT_EQ(Pos(t, 249, 263), "000000000001250");
    EXPECT_EQ(Pos(t, 346, 360), "000000000003000");
    EXPECT_EQ(Pos(t, 365, 379), "000000000450075");
    EXPECT_EQ(Pos(t, 395, 400), "000005");
}

}  // namespace
