// Records of the Santander CNAB 240 writer, filled from in-memory rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bankfiles/remittance/GeraPagamentoEletronicoSantander.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"

namespace santander_registros_test {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

const Valores kParametro = {{"TIPO_INSCRICAO_EMPRESA", "02"},
                            {"CNPJ_EMPRESA", "12.345.678/0001-95"},
                            {"CODIGO_CONVENIO_SANTANDER", "03301234000000889977"},
                            {"CODIGO_AGENCIA", "1234"},
                            {"DIGITO_AGENCIA", "x"},
                            {"NUMERO_CONTA", "130012345"},
                            {"DIGITO_CONTA", "6"},
                            {"RAZAO_SOCIAL_EMPRESA", "FRIGORIFICO MODELO LTDA"},
                            {"ENDERECO", "Rua das Flores 100"},
                            {"CIDADE", "Campo Grande"},
                            {"CEP", "79000"},
                            {"COMPLEMENTO_CEP", "123"},
                            {"UF", "MS"},
                            {"IDENTIFICACAO_EMPRESA", "889977"},
                            {"CODIGO_BANCO", "33"}};

const Valores kItem = {{"TIPO", "D"},
                       {"CODIGO_COMPENSACAO", ""},
                       {"CODIGO_BANCO_FORNECEDOR", "237"},
                       {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                       {"CONTA_CORRENTE", "12345"},
                       {"DIGITO_CONTA_CORRENTE", " X "},
                       {"RAZAO_SOCIAL_FAVORECIDO", "Pecuaria Boa Vista"},
                       {"SEQUENCIAL_ITEM_PAGAMENTO", 4711.0},
                       {"DATA_PAGAMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 18)},
                       {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 20)},
                       {"NOSSO_NUMERO", "123"},
                       {"OBSERVACAO_PAGFOR", "pagamento NF 10"},
                       {"CODIGO_BARRA_BOLETO", "23791987600000090001234567890123456789012345"},
                       {"NOME_CONTRIBUINTE", "Frigorifico Modelo"},
                       {"CODIGO_RECEITA_TRIBUTO", "2100"},
                       {"TIPO_CONTRIBUINTE", "1"},
                       {"ID_CONTRIBUINTE", "12.345.678/0001-95"},
                       {"EXERCICIO", "122026"},
                       {"NUMERO_REFERENCIA_TRIBUTO", "17"},
                       {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0},
                       {"RENAVAM", "123456789"},
                       {"NOVO_RENAVAM", "00123456789"},
                       {"UNIDADE_FEDERATIVA", "MS"},
                       {"CODIGO_MUNICIPIO", "9051"},
                       {"PLACA", "ABC1D23"},
                       {"NUMERO_PARCELA_NOTIFICACAO", "3"},
                       {"MULTA", 0.0},
                       {"VALOR_MORA", 0.0},
                       {"ABATIMENTO", 0.0},
                       {"DESCONTO", 0.0},
                       {"TIPO_PESSOA_FAVORECIDO", "J"},
                       {"CNPJ_FAVORECIDO", "98.765.432/0001-10"},
                       {"ENDERECO_FORNECEDOR", "Rua Sao Joao 12"},
                       {"BAIRRO_FORNECEDOR", "Centro"},
                       {"CIDADE_FORNECEDOR", "Dourados"},
                       {"CEP_FORNECEDOR", "79800-000"},
                       {"UF_FORNECEDOR", "MS"},
                       {"TIPO_PESSOA_PAGADOR", "J"},
                       {"CNPJ_CPF_PAGADOR", "12.345.678/0001-95"},
                       {"RAZAO_SOCIAL_PAGADOR", "Frigorifico Modelo"},
                       {"TIPO_PESSOA_SACADOR", "F"},
                       {"CNPJ_CPF_SACADOR", "123.456.789-01"},
                       {"RAZAO_SOCIAL_SACADOR", "Jose da Silva"},
                       {"INSCRICAO_ESTADUAL_TRIBUTO", "28.345.678-9"},
                       {"CODIGO_DIVIDA_ATIVA", ""}};

class SantanderRegistros : public ::testing::Test {
protected:
    santander::TContextoSantander& Monta(const std::string& modalidade, const Valores& mudancas = {}) {
        lote = linhas::Tabela({{"NUMERO_LOTE", 2.0}, {"FINALIDADE_DOC", "20"}, {"MODALIDADE_PAGAMENTO", modalidade},
                               {"QTDE_LOTES", 2.0}});
        item = linhas::Tabela(Com(kItem, mudancas));
        c.Pagamento = pagamento.get();
        c.Parametro = parametro.get();
        c.Lote = lote.get();
        c.Item = item.get();
        c.DataPagamento = DateTime::FromDate(2026, 12, 18);
        c.Agora = DateTime::FromDateTime(2026, 12, 16, 14, 5, 9);
        c.Sequencia = 1;
        return c;
    }
    std::unique_ptr<db::MemTable> pagamento = linhas::Tabela({{"NUMERO_PAGAMENTO", 503.0}});
    std::unique_ptr<db::MemTable> parametro = linhas::Tabela(kParametro);
    std::unique_ptr<db::MemTable> lote, item;
    santander::TContextoSantander c;
};

TEST_F(SantanderRegistros, EveryRecordTableCoversColumns1To240) { EXPECT_EQ(santander::ChecaRegistros(), ""); }

TEST_F(SantanderRegistros, HeadersCarryAgreementAccountAndLotForm) {
    Monta("35");
    const std::string h = santander::HeaderArquivo(c);
    ASSERT_EQ(h.size(), 240u);
    EXPECT_EQ(Pos(h, 1, 32), "03300000         212345678000195");
    EXPECT_EQ(Pos(h, 33, 72), "03301234000000889977" "01234X0001300123456 ");
    EXPECT_EQ(Pos(h, 103, 171), "Banco Santander" + std::string(25, ' ') + "1" "16122026" "140509" "000503" "060" "00000");

    c.VersaoLeiaute = "030";
    c.FormaPagamento = "35";
    const std::string l = santander::HeaderLote(c);
    ASSERT_EQ(l.size(), 240u);
    EXPECT_EQ(Pos(l, 1, 18), "03300021C2035030 2");
    EXPECT_EQ(Pos(l, 193, 222), "CAMPO GRANDE        79000123MS");
}

TEST_F(SantanderRegistros, CreditSegmentsAAndB) {
    Monta("03");
    c.Bruto = 90;
    c.V = 100;
    const std::string a = santander::SegmentoA(c);
    ASSERT_EQ(a.size(), 240u);
    EXPECT_EQ(Pos(a, 1, 43), "0330002300001A000000237" "01234 000000012345X ");
    EXPECT_EQ(Pos(a, 44, 104), "PECUARIA BOA VISTA            4711                18122026BRL");
    EXPECT_EQ(Pos(a, 120, 177), "000000000009000" "00000000000000000123" "00000000" "000000000009000");
    EXPECT_EQ(Pos(a, 178, 217), "pagamento NF 10" + std::string(25, ' '));

    Monta("03", {{"DIGITO_CONTA_CORRENTE", "12"}});
    EXPECT_EQ(Pos(santander::SegmentoA(c), 42, 43), "12");

    Monta("03", {{"ABATIMENTO", 10.0}, {"DESCONTO", 0.0}});
    c.V = 100;
    const std::string b = santander::SegmentoB(c);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(Pos(b, 128, 165), "20122026" "000000000010000" "000000000001000");
    EXPECT_EQ(Pos(b, 211, 230), "1405" + std::string(11, ' ') + "01830");
}

TEST_F(SantanderRegistros, SlipWithRebateCarriesPaymentValueAndGross) {
    Monta("31");
    c.Bruto = 90;
    c.V = 100;
    const std::string j = santander::SegmentoJ(c);
    ASSERT_EQ(j.size(), 240u);
    EXPECT_EQ(Pos(j, 18, 61), "23791987600000090001234567890123456789012345");
    EXPECT_EQ(Pos(j, 62, 91), "Pecuaria Boa Vista            ");
    EXPECT_EQ(Pos(j, 100, 114), "000000000010000");
    EXPECT_EQ(Pos(j, 153, 182), "000000000009000" "000000000010000");
    EXPECT_EQ(Pos(j, 203, 222), "00000000000000889977");

    const std::string j52 = santander::SegmentoJ52(c);
    EXPECT_EQ(Pos(j52, 1, 19), "0330002300001J 0052");
}

// A bill or tax with barcode: the taxpayer's name as typed, the run's payment date and the
// company's identification where the standard has the bank's number.
TEST_F(SantanderRegistros, BillSegmentO) {
    Monta("11");
    c.Bruto = 90;
    EXPECT_EQ(santander::SegmentoO(c), "0330002300001O000" "23791987600000090001234567890123456789012345"
                                       "Frigorifico Modelo" + std::string(12, ' ') + "20122026" "18122026"
                                       "000000000009000" "4711" + std::string(16, ' ') + "00000000000000889977" +
                                           std::string(78, ' '));
}

TEST_F(SantanderRegistros, OctSegmentFitsItsLine) {
    Monta("35");
    c.V = 250;
    const std::string i = santander::SegmentoI(c);
    ASSERT_EQ(i.size(), 240u);
    EXPECT_EQ(Pos(i, 73, 135), "OCT identificada" + std::string(24, ' ') + "000000000025000" "18122026");
    EXPECT_EQ(Pos(i, 156, 184), "00000000000000889977" "000889977");
}

TEST_F(SantanderRegistros, TaxSegmentsByModality) {
    struct Caso {
        const char* modalidade;
        size_t inicio, fim;
        const char* esperado;
    };
    const Caso casos[] = {
        {"17", 96, 185, "000000000100000" "2100  0112345678000195" "17" "122026" "000000000100000" "000000000002000" "000000000000000"},
        {"16", 111, 159, "2100  0112345678000195" "16" "18122026" "00000000000000017"},
        {"18", 143, 164, "000000010000000" "0000050"},
        {"22", 133, 142, "2220122026"},
        {"25", 133, 174, "25" "1220" "123456789" "MS" "09051" "0000123" "3" "000123456789"},
        {"26", 162, 176, "5" "1" "000123456789" " "},
        {"27", 162, 175, "5" "000123456789" " "},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.modalidade);
        Monta(k.modalidade);
        c.Bruto = 1000;
        c.Acrescimos = 20;
        c.V = std::string(k.modalidade) == "18" ? 500 : 980;
        const std::string n = santander::SegmentoN(c);
        ASSERT_EQ(n.size(), 240u);
        EXPECT_EQ(Pos(n, 1, 37), "0330002300001N000" "4711                ");
        EXPECT_EQ(Pos(n, k.inicio, k.fim), k.esperado);
    }
}

TEST_F(SantanderRegistros, TrailersCountRecordsAndSumTheLot) {
    Monta("03");
    c.QtdeRegistrosLote = 6;
    c.SomaLote = 340.5;
    const std::string t = santander::TrailerLote(c);
    ASSERT_EQ(t.size(), 240u);
    EXPECT_EQ(Pos(t, 1, 65), "03300025         000006000000000000034050" + std::string(18, '0') + "000000");
    c.QtdeRegistros = 10;
    EXPECT_EQ(Pos(santander::TrailerArquivo(c), 1, 29), "03399999         000002000010");
}

}  // namespace
