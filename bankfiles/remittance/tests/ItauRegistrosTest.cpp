// Records of the Itaú CNAB 240 writer, filled from in-memory rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoItau.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"

namespace itau_registros_test {

using core::DateTime;
using core::Variant;
using Valores = std::map<std::string, Variant>;

std::unique_ptr<db::MemTable> Tabela(const Valores& valores) {
    auto t = std::make_unique<db::MemTable>();
    std::vector<Variant> linha;
    for (const auto& [nome, valor] : valores) {
        db::FieldType tipo = db::FieldType::String;
        if (valor.Type() == core::VarType::Double || valor.Type() == core::VarType::Int64) tipo = db::FieldType::Float;
        if (valor.Type() == core::VarType::DateTime) tipo = db::FieldType::DateTime;
        t->GetFieldDefs().Add(nome, tipo, tipo == db::FieldType::String ? 400 : 0);
        linha.push_back(valor);
    }
    t->CreateDataSet();
    t->AppendRecord(linha);
    t->First();
    return t;
}

// 1-based, inclusive, as the layouts count.
std::string Pos(const std::string& linha, size_t inicio, size_t fim) { return linha.substr(inicio - 1, fim - inicio + 1); }

class ItauRegistros : public ::testing::Test {
protected:
    void SetUp() override {
        parametro = {{"TIPO_INSCRICAO_EMPRESA", "02"},
                     {"CNPJ_EMPRESA", "12.345.678/0001-95"},
                     {"CODIGO_AGENCIA", "0912"},
                     {"NUMERO_CONTA", "45678"},
                     {"DIGITO_CONTA", "x"},
                     {"RAZAO_SOCIAL_EMPRESA", "FRIGORIFICO MODELO LTDA"},
                     {"ENDERECO", "Rua das Flores 100"},
                     {"CIDADE", "Campo Grande"},
                     {"CEP", "79000"},
                     {"COMPLEMENTO_CEP", "123"},
                     {"UF", "ms"}};
        lote = {{"NUMERO_LOTE", 1.0}, {"FINALIDADE_DOC", "20"}, {"MODALIDADE_PAGAMENTO", "41"}, {"QTDE_LOTES", 3.0}};
        item = {{"TIPO", "D"},
                {"VALOR_BRUTO", 90.0},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                {"CONTA_CORRENTE", "12345"},
                {"DIGITO_CONTA_CORRENTE", "7"},
                {"RAZAO_SOCIAL_FAVORECIDO", "Pecuaria Boa Vista"},
                {"SEQUENCIAL_ITEM_PAGAMENTO", 4711.0},
                {"DATA_PAGAMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 18)},
                {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 20)},
                {"CODIGO_ISPB", "60746948"},
                {"CNPJ_FAVORECIDO", "98.765.432/0001-10"},
                {"TIPO_PESSOA_FAVORECIDO", "J"},
                {"TIPO_CHAVE", "03"},
                {"CHAVE_PIX", "financeiro@boavista.com.br"},
                {"ENDERECO_FORNECEDOR", "Rua São João 12"},
                {"BAIRRO_FORNECEDOR", "Centro"},
                {"CIDADE_FORNECEDOR", "Dourados"},
                {"CEP_FORNECEDOR", "79.800-000"},
                {"UF_FORNECEDOR", "ms"},
                {"EMAIL_FORNECEDOR", "contato@boavista.com.br"},
                {"DIGITO_CODIGO_BARRA", "3"},
                {"FATOR_VENCIMENTO", "9876"},
                {"VALOR_DOCUMENTO", 90.0},
                {"CAMPO_LIVRE", "1234567890123456789012345"},
                {"VALOR_MORA", 0.0},
                {"MULTA", 0.0},
                {"TIPO_PESSOA_PAGADOR", "J"},
                {"CNPJ_CPF_PAGADOR", "12.345.678/0001-95"},
                {"RAZAO_SOCIAL_PAGADOR", "Frigorífico Modelo"},
                {"TIPO_PESSOA_SACADOR", "F"},
                {"CNPJ_CPF_SACADOR", "123.456.789-01"},
                {"RAZAO_SOCIAL_SACADOR", "José da Silva"},
                {"PIX_QRCODE", "00020126QRCODE"},
                {"LINHA_DIGITAVEL_BOLETO", "8360000000109000640021012345678901234567890123"},
                {"NOME_CONTRIBUINTE", "Frigorífico Modelo"},
                {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                {"EXERCICIO", "122026"},
                {"ID_CONTRIBUINTE", "12.345.678/0001-95"},
                {"CODIGO_RECEITA_TRIBUTO", "0561"},
                {"TIPO_CONTRIBUINTE", "2"},
                {"NUMERO_REFERENCIA_TRIBUTO", "0"},
                {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0},
                {"INSCRICAO_ESTADUAL_TRIBUTO", "28.345.678-9"},
                {"CODIGO_DIVIDA_ATIVA", ""},
                {"NUMERO_PARCELA_NOTIFICACAO", "1"},
                {"RENAVAM", "123456789"},
                {"UNIDADE_FEDERATIVA", "MS"},
                {"CODIGO_MUNICIPIO", "9051"},
                {"PLACA", "ABC1D23"},
                {"FONE_FORNECEDOR", "(67) 3333-4444"},
                {"VALOR_HONORARIO", 0.0}};
        c.DataPagamento = DateTime::FromDate(2026, 12, 18);
        c.Agora = DateTime::FromDateTime(2026, 12, 16, 14, 5, 9);
    }

    // Fills the context from the current values (call after changing them).
    itau::TContextoItau& Monta() {
        tParametro = Tabela(parametro);
        tLote = Tabela(lote);
        tItem = Tabela(item);
        c.Parametro = tParametro.get();
        c.Lote = tLote.get();
        c.Item = tItem.get();
        return c;
    }

    Valores parametro, lote, item;
    std::unique_ptr<db::MemTable> tParametro, tLote, tItem;
    itau::TContextoItau c;
};

TEST_F(ItauRegistros, EveryRecordTableCoversColumns1To240) { EXPECT_EQ(itau::ChecaRegistros(), ""); }

TEST_F(ItauRegistros, FileAndLotHeadersCarryTheCompanyAndAccount) {
    Monta();
    const std::string h = itau::HeaderArquivo(c);
    ASSERT_EQ(h.size(), 240u);
    EXPECT_EQ(Pos(h, 1, 17), "34100000      080");
    EXPECT_EQ(Pos(h, 18, 32), "212345678000195");
    EXPECT_EQ(Pos(h, 53, 72), "00912 000000045678 X");
    EXPECT_EQ(Pos(h, 73, 102), "FRIGORIFICO MODELO LTDA       ");
    EXPECT_EQ(Pos(h, 103, 143), "BANCO ITAU SA                           1");
    EXPECT_EQ(Pos(h, 144, 171), "16122026140509000000000" "00000");

    const std::string l = itau::HeaderLote(c);
    ASSERT_EQ(l.size(), 240u);
    EXPECT_EQ(Pos(l, 1, 18), "34100011C2041040 2");
    EXPECT_EQ(Pos(l, 143, 172), "RUA DAS FLORES 100            ");
    EXPECT_EQ(Pos(l, 173, 177), "00000");
    EXPECT_EQ(Pos(l, 193, 222), "CAMPO GRANDE        79000123MS");
}

TEST_F(ItauRegistros, FavouredAccountFollowsBankAndModality) {
    struct Caso {
        const char* modalidade;
        const char* banco;
        const char* conta;
        const char* digito;
        const char* esperado;  // columns 21-43
    };
    const Caso casos[] = {
        {"41", "237", "12345", "7", "23701234 000000012345 7"},
        {"41", "237", "12345", " 7X ", "23701234 0000000123457X"},
        {"01", "341", "12345", "7", "34101234 000000012345 7"},
        {"02", "341", "12345", "7", "34101234 000000000000 0"},
        {"10", "341", "12345", "7", "34101234 000000000000 0"},
        {"45", "237", "12345", "7", "                       "},
    };
    for (const auto& k : casos) {
        lote["MODALIDADE_PAGAMENTO"] = k.modalidade;
        item["CODIGO_BANCO_FORNECEDOR"] = k.banco;
        item["CONTA_CORRENTE"] = k.conta;
        item["DIGITO_CONTA_CORRENTE"] = k.digito;
        Monta();
        c.Sequencia = 3;
        c.Bruto = 90;
        const std::string a = itau::SegmentoA(c);
        SCOPED_TRACE(std::string(k.modalidade) + "/" + k.banco);
        ASSERT_EQ(a.size(), 240u);
        EXPECT_EQ(Pos(a, 21, 43), k.esperado);
        EXPECT_EQ(Pos(a, 1, 14), "3410001300003A");
        EXPECT_EQ(Pos(a, 120, 134), "000000000009000");
    }
}

TEST_F(ItauRegistros, PixTransferCarriesIspbAndKey) {
    lote["MODALIDADE_PAGAMENTO"] = "45";
    Monta();
    c.Sequencia = 1;
    c.Bruto = 1234.5;
    const std::string a = itau::SegmentoA(c);
    EXPECT_EQ(Pos(a, 18, 20), "009");
    EXPECT_EQ(Pos(a, 74, 104), "4711                18122026009");
    EXPECT_EQ(Pos(a, 105, 119), "607469480400000");
    EXPECT_EQ(Pos(a, 120, 134), "000000000123450");
    EXPECT_EQ(Pos(a, 204, 217), "98765432000110");

    const std::string b = itau::SegmentoB(c);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(Pos(b, 15, 32), "03 298765432000110");
    EXPECT_EQ(Pos(b, 128, 153), "FINANCEIRO@BOAVISTA.COM.BR");
}

TEST_F(ItauRegistros, SegmentBAddressIsPlainUpperAndPostalCodeHasEightDigits) {
    Monta();
    const std::string b = itau::SegmentoB(c);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(Pos(b, 15, 17), "   ");
    EXPECT_EQ(Pos(b, 33, 62), "RUA SAO JOAO 12               ");
    EXPECT_EQ(Pos(b, 83, 127), "CENTRO         DOURADOS            79800000MS");
    EXPECT_EQ(Pos(b, 128, 150), "CONTATO@BOAVISTA.COM.BR");
}

TEST_F(ItauRegistros, SlipWithRebateCarriesThePaymentValueAndTheDiscount) {
    lote["MODALIDADE_PAGAMENTO"] = "31";
    item["ABATIMENTO"] = 10.0;
    item["VALOR_MORA"] = 1.5;
    item["MULTA"] = 2.0;
    Monta();
    c.Sequencia = 1;
    c.Bruto = 90;
    c.Descontos = 10;
    c.V = 100;
    const std::string j = itau::SegmentoJ(c);
    ASSERT_EQ(j.size(), 240u);
    EXPECT_EQ(Pos(j, 18, 61), "2379398760000009000" "1234567890123456789012345");
    EXPECT_EQ(Pos(j, 92, 99), "20122026");
    EXPECT_EQ(Pos(j, 100, 114), "000000000010000");
    EXPECT_EQ(Pos(j, 115, 129), "000000000001000");
    EXPECT_EQ(Pos(j, 130, 144), "000000000000350");
    EXPECT_EQ(Pos(j, 145, 167), "18122026000000000010000");

    const std::string j52 = itau::SegmentoJ52(c);
    ASSERT_EQ(j52.size(), 240u);
    EXPECT_EQ(Pos(j52, 14, 35), "J00052" "2" "012345678000195");
    EXPECT_EQ(Pos(j52, 36, 75), "FRIGORIFICO MODELO                      ");
    EXPECT_EQ(Pos(j52, 132, 147), "1000012345678901");
    EXPECT_EQ(Pos(j52, 148, 160), "JOSE DA SILVA");
}

TEST_F(ItauRegistros, PixQrCodeSlipHasNoBarcodeAndCarriesTheQrCode) {
    lote["MODALIDADE_PAGAMENTO"] = "47";
    Monta();
    c.V = 90;
    EXPECT_EQ(Pos(itau::SegmentoJ(c), 18, 61), std::string(44, '0'));
    const std::string j52 = itau::SegmentoJ52(c);
    ASSERT_EQ(j52.size(), 240u);
    EXPECT_EQ(Pos(j52, 132, 208), "00020126QRCODE" + std::string(77 - 14, ' '));
    EXPECT_EQ(Pos(j52, 209, 240), "financeiro@boavista.com.br      ");
}

TEST_F(ItauRegistros, BillSegmentKeepsTheContributorNameAsTyped) {
    lote["MODALIDADE_PAGAMENTO"] = "13";
    Monta();
    c.V = 109.0;
    // Widths count characters: compare in the file's code page.
    const std::string o = core::text::ToAnsi(itau::SegmentoO(c));
    ASSERT_EQ(o.size(), 240u);
    EXPECT_EQ(Pos(o, 18, 65), "8360000000109000640021012345678901234567890123  ");
    EXPECT_EQ(Pos(o, 66, 95), "Frigor\xED" "fico Modelo            ");
    EXPECT_EQ(Pos(o, 96, 136), "20122026REA000000000010900000000000010900");
    EXPECT_EQ(Pos(o, 175, 194), "4711                ");
}

TEST_F(ItauRegistros, TaxSegmentsByModality) {
    struct Caso {
        const char* modalidade;
        size_t inicio, fim;
        const char* esperado;
    };
    const Caso casos[] = {
        {"17", 18, 43, "01210012202612345678000195"},
        {"17", 44, 107, "00000000123456" "00000000000250" "00000000000000" "00000000123206" "18122026"},
        {"16", 18, 46, "020561212345678000195" "00122026"},
        {"18", 47, 63, "010000000" "0123" "    "},
        {"22", 18, 82, "050561212345678000195000283456789" "0000000000000" "122026" "0000000000001"},
        {"25", 18, 66, "07    2123456780001951220123456789MS090510000123" "1"},
        {"27", 18, 19, "08"},
    };
    for (const auto& k : casos) {
        lote["MODALIDADE_PAGAMENTO"] = k.modalidade;
        item["NOME_CONTRIBUINTE"] = "Frigorifico Modelo";
        Monta();
        c.Bruto = 1234.56;
        c.Acrescimos = 2.5;
        c.V = 1232.06;
        if (std::string(k.modalidade) == "18") c.V = 1234.56;
        SCOPED_TRACE(k.modalidade);
        const std::string n = itau::SegmentoN(c);
        ASSERT_EQ(n.size(), 240u);
        EXPECT_EQ(Pos(n, k.inicio, k.fim), k.esperado);
        EXPECT_EQ(Pos(n, 166, 195), "FRIGORIFICO MODELO            ");
    }
}

TEST_F(ItauRegistros, GareAddressSegmentCarriesPhoneSurchargesAndFees) {
    item["VALOR_HONORARIO"] = 12.34;
    lote["MODALIDADE_PAGAMENTO"] = "22";
    Monta();
    c.Acrescimos = 2.5;
    const std::string gare = itau::SegmentoBTributo(c);
    ASSERT_EQ(gare.size(), 240u);
    EXPECT_EQ(Pos(gare, 15, 32), std::string(18, ' '));
    EXPECT_EQ(Pos(gare, 128, 166), "6733334444 " "00000000000250" "00000000001234");

    lote["MODALIDADE_PAGAMENTO"] = "17";
    Monta();
    EXPECT_EQ(Pos(itau::SegmentoBTributo(c), 128, 166), std::string(39, ' '));
}

TEST_F(ItauRegistros, LotTrailerFormFollowsTheLotKind) {
    struct Caso {
        const char* tipo;
        const char* esperado;  // columns 18-79
    };
    const Caso casos[] = {
        {"N1", "000006" "00000000010000" "00000000010000" "00000000000250" "00000000010000"},
        {"N_IPVA_DPVAT", "000006" "00000000010000" "00000000000700" "00000000000250" "00000000010000"},
        {"N2", "000006" "00000000010000" "00000000000000" "00000000000250" "00000000010000"},
        {"O", "000006" "000000000000010000" "000000000010000" "                       "},
        {"AB", "000006" "000000000000010000" "000000000000000000" "                    "},
        {"", "000006" "000000000000010000" "000000000000000000" "                    "},
    };
    for (const auto& k : casos) {
        Monta();
        c.TipoLote = k.tipo;
        c.QtdeRegistrosLote = 6;
        c.SomaLote = 100;
        c.SomaDescontosLote = 7;
        c.SomaAcrescimosLote = 2.5;
        SCOPED_TRACE(k.tipo);
        const std::string t = itau::TrailerLote(c);
        ASSERT_EQ(t.size(), 240u);
        EXPECT_EQ(Pos(t, 1, 17), "34100015         ");
        EXPECT_EQ(Pos(t, 18, 79), k.esperado);
        EXPECT_EQ(Pos(t, 80, 240), std::string(161, ' '));
    }
}

TEST_F(ItauRegistros, FileTrailerCountsLotsAndRecords) {
    Monta();
    c.QtdeRegistros = 14;
    const std::string t = itau::TrailerArquivo(c);
    ASSERT_EQ(t.size(), 240u);
    EXPECT_EQ(Pos(t, 1, 29), "34199999         000003000014");
}

// An account of six digits at Itaú (five places) and a PIX key of 101 characters: each is
// reported with its field and the record keeps 240 characters.
TEST_F(ItauRegistros, ValuesLongerThanTheirFieldAreReportedAndNeverLengthenTheLine) {
    std::vector<std::string> excessos;
    layout::TEscopoExcesso escopo([&](int inicio, int fim, const std::string&) {
        excessos.push_back(std::to_string(inicio) + "-" + std::to_string(fim));
    });
    lote["MODALIDADE_PAGAMENTO"] = "01";
    item["CODIGO_BANCO_FORNECEDOR"] = "341";
    item["CONTA_CORRENTE"] = "123456";
    Monta();
    EXPECT_EQ(itau::SegmentoA(c).size(), 240u);
    EXPECT_EQ(excessos, std::vector<std::string>{"21-43"});

    lote["MODALIDADE_PAGAMENTO"] = "45";
    item["CHAVE_PIX"] = std::string(101, 'k');
    Monta();
    EXPECT_EQ(itau::SegmentoB(c).size(), 240u);
    EXPECT_EQ(excessos, (std::vector<std::string>{"21-43", "128-227"}));
}

TEST_F(ItauRegistros, DailyDiscountOnlyWhileTodayIsBeforeTheOriginalDueDate) {
    struct Caso {
        const char* nome;
        double abatimento;
        DateTime hoje;
        double desconto;  // expected ValorDesconto
        double abat;      // expected ValorAbatimento
    };
    const DateTime venc = DateTime::FromDate(2026, 12, 20);
    const Caso casos[] = {
        {"before due date", 0, DateTime::FromDate(2026, 12, 17), 1.5, 0},
        {"on due date", 0, DateTime::FromDate(2026, 12, 20), 0, 0},
        {"with rebate, frame rule", 5, DateTime::FromDate(2026, 12, 21), -0.5, 5},
    };
    for (const auto& k : casos) {
        item["DESCONTO_DIARIO"] = 0.5;
        item["DESCONTO"] = 0.0;
        item["TIPO_DESCONTO"] = "V";
        item["DATA_DESCONTO1"] = Variant();
        item["DATA_VENCIMENTO_ORIGINAL"] = venc;
        item["DIAS_ATRASO"] = 0.0;
        item["DESPESAS"] = 0.0;
        item["MORA_DIARIA"] = 0.0;
        item["ABATIMENTO"] = k.abatimento;
        Monta();
        SCOPED_TRACE(k.nome);
        const auto v = itau::CalculaValorPagamentoItau(*c.Item, DateTime::FromDate(2026, 12, 18), k.hoje);
        EXPECT_DOUBLE_EQ(v.ValorDesconto, k.desconto);
        EXPECT_DOUBLE_EQ(v.ValorAbatimento, k.abat);
        EXPECT_DOUBLE_EQ(v.ValorPagamento, 90 + k.desconto + k.abat);
    }
}

TEST_F(ItauRegistros, LateItemPaysFineAndInterest) {
    item["DESCONTO_DIARIO"] = 0.0;
    item["DESCONTO"] = 0.0;
    item["TIPO_DESCONTO"] = "V";
    item["DATA_DESCONTO1"] = Variant();
    item["DATA_VENCIMENTO_ORIGINAL"] = DateTime::FromDate(2026, 12, 10);
    item["DIAS_ATRASO"] = 8.0;
    item["DESPESAS"] = 0.0;
    item["MORA_DIARIA"] = 0.25;
    item["VALOR_MORA"] = 2.0;
    item["MULTA"] = 1.8;
    item["ABATIMENTO"] = 0.0;
    Monta();
    const auto v = itau::CalculaValorPagamentoItau(*c.Item, DateTime::FromDate(2026, 12, 18), DateTime::FromDate(2026, 12, 16));
    EXPECT_DOUBLE_EQ(v.ValorDespesas, 1.8);
    EXPECT_DOUBLE_EQ(v.ValorMora, 2.0);
    EXPECT_DOUBLE_EQ(v.ValorPagamento, 90 - 3.8);

    item["TIPO"] = "T";
    Monta();
    EXPECT_DOUBLE_EQ(itau::CalculaValorPagamentoItau(*c.Item, DateTime::FromDate(2026, 12, 18), DateTime::FromDate(2026, 12, 16))
                         .ValorPagamento,
                     90);
}

}  // namespace
