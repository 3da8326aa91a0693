// Records of the Real CNAB 240 writer, segment N complements and the slip barcode.
#include <gtest/gtest.h>

#include "bankfiles/remittance/GeraPagamentoEletronicoReal.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"

namespace real_registros_test {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

const Valores kItem = {
    {"SEQUENCIAL_ITEM_PAGAMENTO", "900"},
    {"NOME_CONTRIBUINTE", "Orvex Carnes"},
    {"CODIGO_RECEITA_TRIBUTO", "2100"},
    {"TIPO_CONTRIBUINTE", "1"},
    {"ID_CONTRIBUINTE", "47.231.085/0001-82"},
    {"EXERCICIO", "112026"},
    {"NUMERO_REFERENCIA_TRIBUTO", "123"},
    {"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0},
    {"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"},
    {"CODIGO_DIVIDA_ATIVA", ""},
    {"NUMERO_PARCELA_NOTIFICACAO", "3"},
    {"RENAVAM", "00123456789"},
    {"UNIDADE_FEDERATIVA", "MS"},
    {"CODIGO_MUNICIPIO", "9051"},
    {"PLACA", "ABC1D23"},
    {"MULTA", 7.0},
    {"VALOR_MORA", 2.0},
    {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 20)},
    {"CODIGO_BANCO_FORNECEDOR", "341"},
    {"DIGITO_CODIGO_BARRA", "2"},
    {"FATOR_VENCIMENTO", "9876"},
    {"VALOR_DOCUMENTO", 980.0},
    {"VALOR_BRUTO", 450.0},
    {"CAMPO_LIVRE", "1097123456789012345678901"},
};

class RealRegistros : public ::testing::Test {
protected:
    std::string Linha(const layout::Registro<real::TRegistro>& registro, const Valores& mudancas, const char* modalidade) {
        item = linhas::Tabela(Com(kItem, mudancas));
        lote = linhas::Tabela({{"NUMERO_LOTE", 2.0}, {"MODALIDADE_PAGAMENTO", modalidade}, {"FINALIDADE_DOC", "22"}});
        real::TRegistro r{*pagamento, *parametro, *lote, *item, valores, DateTime::FromDate(2026, 12, 17), 1};
        return layout::Preenche(registro, r);
    }
    std::string N(const char* modalidade, const Valores& mudancas = {}) {
        return Linha(real::SegmentoN(modalidade), mudancas, modalidade);
    }
    void SetUp() override {
        valores.ValorPagamento = 450;
        valores.ValorDespesas = 7;
        valores.ValorMora = 2;
    }
    std::unique_ptr<db::MemTable> pagamento = linhas::Tabela({{"DATA_PAGAMENTO", DateTime::FromDate(2026, 12, 17)}});
    std::unique_ptr<db::MemTable> parametro = linhas::Tabela({{"CODIGO_AGENCIA", "1207"}});
    std::unique_ptr<db::MemTable> lote;
    std::unique_ptr<db::MemTable> item;
    TValoresPagamento valores;
};

TEST_F(RealRegistros, EveryRecordIsContiguous) {
    const std::pair<const char*, const layout::Registro<real::TRegistro>*> registros[] = {
        {"header", &real::HeaderArquivo()}, {"lote", &real::HeaderLote()},     {"A", &real::SegmentoA()},
        {"B", &real::SegmentoB()},          {"J", &real::SegmentoJ()},         {"O", &real::SegmentoO()},
        {"W", &real::SegmentoW()},          {"trailer lote", &real::TrailerLote()}, {"trailer", &real::TrailerArquivo()},
    };
    for (const auto& [nome, registro] : registros) EXPECT_EQ(layout::Checa(*registro, 240), "") << nome;
    for (const char* m : {"16", "17", "18", "19", "22", "23", "24", "25", "26", "27"}) {
        EXPECT_TRUE(real::EscritoComoSegmentoN(m));
        EXPECT_EQ(layout::Checa(real::SegmentoN(m), 240), "") << m;
        EXPECT_EQ(N(m).size(), 240u) << m;
    }
    EXPECT_FALSE(real::EscritoComoSegmentoN("20"));
}

TEST(RealVersao, ByModality) {
    struct Caso {
        const char* modalidade;
        const char* versao;
    } casos[] = {{"11", "010"}, {"16", "010"}, {"20", "010"}, {"21", "030"}, {"22", "010"},
                 {"27", "010"}, {"28", "030"}, {"01", "030"}, {"30", "030"}};
    for (const auto& c : casos) EXPECT_EQ(real::VersaoLote(c.modalidade), c.versao) << c.modalidade;
}

TEST_F(RealRegistros, SegmentNComplements) {
    const std::string gps = N("17");
    EXPECT_EQ(Pos(gps, 1, 14), "3560002300001N");
    EXPECT_EQ(Pos(gps, 88, 110), "17122026000000000045000");
    EXPECT_EQ(Pos(gps, 111, 116), "2100  ");
    EXPECT_EQ(Pos(gps, 117, 134), "014723108500018217");
    EXPECT_EQ(Pos(gps, 135, 170), "112026000000000045000000000000000900");  // value, then additions
    const std::string darf = N("16");
    EXPECT_EQ(Pos(darf, 143, 159), "00000000000000123");
    EXPECT_EQ(Pos(darf, 175, 212), "00000000000070000000000000020020122026");  // MULTA, VALOR_MORA as stored
    // 450 of 10000 is 4.5 %: 450
    EXPECT_EQ(Pos(N("18"), 158, 164), "0000450");
    const std::string gare = N("22");
    EXPECT_EQ(Pos(gare, 143, 154), "110042490114");
    EXPECT_EQ(Pos(gare, 155, 167), std::string(13, '0'));
    const std::string ipva = N("26");
    EXPECT_EQ(Pos(ipva, 139, 147), "001234567");
    EXPECT_EQ(Pos(ipva, 155, 161), "0000123");  // the plate's digits only
    EXPECT_EQ(Pos(ipva, 162, 163), "31");
    EXPECT_EQ(Pos(N("25"), 163, 163), " ");
    EXPECT_EQ(Pos(N("27"), 163, 163), " ");
}

// A bill or tax with barcode and its FGTS complement, whole records as the bank reads them.
TEST_F(RealRegistros, BillAndFgtsSegments) {
    const Valores conta = {{"CODIGO_BARRA_BOLETO", "85810000008500001790"},
                           {"RAZAO_SOCIAL_FAVORECIDO", "Água Serra Ltda"},
                           {"NOSSO_NUMERO", "NN77"},
                           {"ID_FGTS", "FGTS123"},
                           {"NUMERO_LACRE_CONECT_SOCIAL", "12345"},
                           {"DIGITO_LACRE_CONECT_SOCIAL", "7"}};
    struct Caso {
        const layout::Registro<real::TRegistro>* registro;
        std::string esperado;
    };
    const Caso casos[] = {
        {&real::SegmentoO(), "3560002300001O000" "85810000008500001790" + std::string(24, ' ') +
                                 "AGUA SERRA LTDA" + std::string(15, ' ') + "20122026" "17122026" "000000000045000" +
                                 "900" + std::string(17, ' ') + "NN77" + std::string(16, ' ') + std::string(78, ' ')},
        {&real::SegmentoW(), "3560002300001W11" + std::string(160, ' ') + "01" "2100  " "1 " "47231085000182" +
                                 "FGTS123" + std::string(9, ' ') + "000012345" "07" + std::string(13, ' ')},
    };
    for (const auto& c : casos) {
        const std::string linha = Linha(*c.registro, conta, "11");
        EXPECT_EQ(linha, c.esperado);
        EXPECT_EQ(linha.size(), 240u);
    }
}

TEST_F(RealRegistros, BarcodeFromTheDocumentOrFromTheDueDate) {
    item = linhas::Tabela(kItem);
    lote = linhas::Tabela({{"NUMERO_LOTE", 1.0}, {"MODALIDADE_PAGAMENTO", "31"}});
    real::TRegistro r{*pagamento, *parametro, *lote, *item, valores, DateTime::FromDate(2026, 12, 17)};
    EXPECT_EQ(real::CodigoBarras(r), "34192987600000980001097123456789012345678901");
    item = linhas::Tabela(Com(kItem, {{"VALOR_DOCUMENTO", 0.0}}));
    real::TRegistro semValor{*pagamento, *parametro, *lote, *item, valores, DateTime::FromDate(2026, 12, 17)};
    const std::string codigo = real::CodigoBarras(semValor);
    // factor of 20/12/2026: 46376 - 35710 = 10666; value VALOR_BRUTO
    EXPECT_EQ(codigo.substr(0, 4), "3419");
    EXPECT_EQ(codigo.substr(5), "106660000045000" "1097123456789012345678901");
    EXPECT_EQ(codigo[4] - '0', Digito_Codigo_Barras(codigo));
}

}  // namespace
