// Citibank PAY and TRL records.
#include <gtest/gtest.h>

#include "bankfiles/remittance/GeraPagamentoEletronicoCitiBank.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"

namespace citi_bank_test {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

const Valores kItem = {
    {"TIPO", "D"},
    {"CODIGO_COMPENSACAO", "018"},
    {"SEQUENCIAL_ITEM_PAGAMENTO", " 4711 "},
    {"CNPJ_FAVORECIDO", "12.345.678/0001-95"},
    {"TIPO_DOCUMENTO", "1"},
    {"RAZAO_SOCIAL_FAVORECIDO", "Frigorífico São João"},
    {"ENDERECO_FORNECEDOR", "Rua das Ações 10"},
    {"CIDADE_FORNECEDOR", "Goiânia"},
    {"UF_FORNECEDOR", "go"},
    {"CEP_FORNECEDOR", "74.000-123"},
    {"CODIGO_BANCO_FORNECEDOR", 341.0},
    {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
    {"CONTA_CORRENTE", "98765"},
    {"CODIGO_FILIAL", "7"},
    {"LINHA_DIGITAVEL_BOLETO", ""},
    {"MODALIDADE_PAGAMENTO", "071"},
    {"QTD_PAGAMENTOS", 3.0},
};

class CitiBankRegistros : public ::testing::Test {
protected:
    std::string PAY(const Valores& mudancas, double valor = 1234.56, double numero = 2) {
        item = linhas::Tabela(Com(kItem, mudancas));
        valores.ValorPagamento = valor;
        citibank::TRegistro r{*pagamento, *parametro, *item, valores, numero, 0};
        return layout::Preenche(citibank::RegistroPAY(), r);
    }
    std::unique_ptr<db::MemTable> pagamento =
        linhas::Tabela({{"DATA_PAGAMENTO", DateTime::FromDate(2026, 12, 18)}});
    std::unique_ptr<db::MemTable> parametro = linhas::Tabela({{"NUMERO_CONTA", "0012345678999"}});
    std::unique_ptr<db::MemTable> item;
    TValoresPagamento valores;
};

TEST_F(CitiBankRegistros, RecordsAreContiguous) {
    EXPECT_EQ(layout::Checa(citibank::RegistroPAY(), 600), "");
    EXPECT_EQ(layout::Checa(citibank::RegistroTRL(), 100), "");
}

TEST_F(CitiBankRegistros, PayRecordToAnotherBank) {
    const std::string l = PAY({});
    ASSERT_EQ(l.size(), 600u);
    EXPECT_EQ(Pos(l, 1, 6), "PAY076");
    EXPECT_EQ(Pos(l, 7, 16), "0012345678");  // first 10 of the account
    EXPECT_EQ(Pos(l, 17, 22), "261218");
    EXPECT_EQ(Pos(l, 23, 25), "018");
    EXPECT_EQ(Pos(l, 26, 40), "000000000004711");
    EXPECT_EQ(Pos(l, 41, 48), "00000002");
    EXPECT_EQ(Pos(l, 49, 62), "12345678000195");
    EXPECT_EQ(Pos(l, 76, 90), "000000000123456");
    EXPECT_EQ(Pos(l, 163, 166), "0101");
    EXPECT_EQ(Pos(l, 167, 246), "FRIGORIFICO SAO JOAO" + std::string(60, ' '));
    EXPECT_EQ(Pos(l, 247, 276), "RUA DAS ACOES 10" + std::string(14, ' '));
    EXPECT_EQ(Pos(l, 292, 293), "GO");
    EXPECT_EQ(Pos(l, 294, 301), "74000123");
    EXPECT_EQ(Pos(l, 313, 338), "3411234    000000000098765");
    EXPECT_EQ(Pos(l, 434, 445), "000000000000");
    EXPECT_EQ(Pos(l, 446, 448), "007");
    EXPECT_EQ(Pos(l, 449, 498), std::string(50, '0'));  // no typeable line
}

TEST_F(CitiBankRegistros, PayRecordToACitibankAccount) {
    const std::string l = PAY({{"CODIGO_BANCO_FORNECEDOR", 745.0}, {"LINHA_DIGITAVEL_BOLETO", "23790.12345"}});
    ASSERT_EQ(l.size(), 600u);
    EXPECT_EQ(Pos(l, 313, 319), "0000000");
    EXPECT_EQ(Pos(l, 320, 323), "    ");
    EXPECT_EQ(Pos(l, 324, 338), std::string(15, '0'));
    EXPECT_EQ(Pos(l, 434, 443), "0000098765");
    EXPECT_EQ(Pos(l, 444, 445), "01");
    EXPECT_EQ(Pos(l, 449, 498), std::string(39, '0') + "23790.12345");
}

TEST_F(CitiBankRegistros, TrailerCountsAndTotal) {
    item = linhas::Tabela(kItem);
    citibank::TRegistro r{*pagamento, *parametro, *item, valores, 4, 3500.5};
    const std::string l = layout::Preenche(citibank::RegistroTRL(), r);
    ASSERT_EQ(l.size(), 100u);
    EXPECT_EQ(Pos(l, 1, 18), "TRL000000000000003");
    EXPECT_EQ(Pos(l, 19, 33), "000000000350050");
    EXPECT_EQ(Pos(l, 34, 48), std::string(15, '0'));
    EXPECT_EQ(Pos(l, 49, 63), "000000000000003");
}

TEST(CitiBankChecks, AdministrativeChequeNeedsTheBranch) {
    struct Caso {
        const char* modalidade;
        const char* filial;
        bool loga;
    } casos[] = {{"073", "", true}, {"073", "12", false}, {"071", "", false}, {"73", "", false}};
    for (const auto& c : casos) {
        auto item = linhas::Tabela(Com(kItem, {{"MODALIDADE_PAGAMENTO", c.modalidade}, {"CODIGO_FILIAL", c.filial}}));
        const std::string m = citibank::ChecaItem(*item);
        if (c.loga)
            EXPECT_EQ(m, "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!") << c.modalidade;
        else
            EXPECT_EQ(m, "") << c.modalidade << "/" << c.filial;
    }
}

}  // namespace
