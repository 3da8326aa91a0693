// The HSBC CNAB 240 writer: its records field by field, its item checks, and whole runs on the
// demo server (the written file, the counts, the configuration's tax-id switch).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoHSBC.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace hsbc_test {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

// ---- records

const Valores kItem = {
    {"MODALIDADE_PAGAMENTO", "01"},
    {"SEQUENCIAL_ITEM_PAGAMENTO", " 5026 "},
    {"CODIGO_COMPENSACAO", "018"},
    {"CODIGO_BANCO_FORNECEDOR", "399"},
    {"CODIGO_AGENCIA_FORNECEDOR", "3344"},
    {"CONTA_CORRENTE_HSBC", "00123457"},
    {"DIGITO_CONTA_CORRENTE_HSBC", " 8 "},
    {"RAZAO_SOCIAL_FAVORECIDO", "Agropecuária Boa Vista"},
    {"TIPO_PESSOA_FAVORECIDO", "J"},
    {"CNPJ_FAVORECIDO", "12.345.678/0001-95"},
    {"ENDERECO_FORNECEDOR", "Rua das Acácias, 120"},
    {"BAIRRO_FORNECEDOR", "Centro"},
    {"CIDADE_FORNECEDOR", "Campo Grande"},
    {"CEP_FORNECEDOR", "79002-1ab"},
    {"UF_FORNECEDOR", "ms"},
    {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 20)},
    {"DATA_VENCIMENTO", "20122026"},
    {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
    {"DIGITO_CODIGO_BARRA", "1"},
    {"FATOR_VENCIMENTO", "9876"},
    {"VALOR_DOCUMENTO", 980.0},
    {"CAMPO_LIVRE", "1098123456789012345678901"},
};

class HSBCRegistros : public ::testing::Test {
protected:
    hsbc::TRegistro& Monta(const Valores& mudancas = {}, const char* modalidadeLote = "01") {
        item = linhas::Tabela(Com(kItem, mudancas));
        lote = linhas::Tabela({{"NUMERO_LOTE", 3.0},
                               {"MODALIDADE_PAGAMENTO", modalidadeLote},
                               {"FINALIDADE_DOC", "20"},
                               {"QTDE_LOTES", 4.0}});
        r = std::make_unique<hsbc::TRegistro>(*pagamento, *parametro, *lote, *item);
        r->Agora = DateTime::FromDateTime(2026, 12, 17, 10, 30, 5);
        r->Sequencia = 2;
        r->ValorItem = 1500;
        return *r;
    }
    std::string Linha(const layout::Registro<hsbc::TRegistro>& registro, const Valores& mudancas = {},
                      const char* modalidadeLote = "01") {
        return layout::Preenche(registro, Monta(mudancas, modalidadeLote));
    }
    std::unique_ptr<db::MemTable> pagamento = linhas::Tabela(
        {{"DATA_PAGAMENTO", DateTime::FromDate(2026, 12, 17)}, {"NUMERO_PAGAMENTO", "508"}});
    std::unique_ptr<db::MemTable> parametro = linhas::Tabela({
        {"CNPJ_EMPRESA", "47.231.085/0001-82"},
        {"IDENTIFICACAO_EMPRESA", "880008"},
        {"CODIGO_AGENCIA", "1208"},
        {"NUMERO_CONTA_HSBC", "0458881"},
        {"DIGITO_CONTA_HSBC", "x"},
        {"RAZAO_SOCIAL_EMPRESA", "Frigorífico Serra Dourada"},
        {"BANCO", "HSBC Bank Brasil"},
        {"ENDERECO", "Rodovia BR-163"},
        {"CIDADE", "Campo Grande"},
        {"CEP", "79114"},
        {"COMPLEMENTO_CEP", "000"},
        {"UF", "ms"},
    });
    std::unique_ptr<db::MemTable> lote, item;
    std::unique_ptr<hsbc::TRegistro> r;
};

TEST_F(HSBCRegistros, EveryRecordRunsFromColumnOneTo240) {
    const std::pair<const char*, const layout::Registro<hsbc::TRegistro>*> registros[] = {
        {"header", &hsbc::HeaderArquivo()}, {"lote", &hsbc::HeaderLote()},     {"A", &hsbc::SegmentoA()},
        {"B", &hsbc::SegmentoB()},          {"D", &hsbc::SegmentoD()},         {"J", &hsbc::SegmentoJ()},
        {"trailer lote", &hsbc::TrailerLote()}, {"trailer", &hsbc::TrailerArquivo()},
    };
    for (const auto& [nome, registro] : registros) {
        EXPECT_EQ(layout::Checa(*registro, 240), "") << nome;
        EXPECT_EQ(core::text::Length(Linha(*registro)), 240u) << nome;
    }
}

TEST(HSBCValores, CentsAndTaxIds) {
    const std::pair<double, const char*> centavos[] = {{1500, "150000"}, {0, "000"}, {0.5, "050"}, {2350.5, "235050"},
                                                       {0.004, "000"}, {12.345, "1235"}};
    for (const auto& [valor, texto] : centavos) EXPECT_EQ(hsbc::Centavos(valor), texto) << valor;
    EXPECT_EQ(hsbc::Documento14("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(hsbc::Documento14("529.982.247-25"), "00052998224725");
    EXPECT_EQ(hsbc::Documento14(""), std::string(14, '0'));
}

TEST_F(HSBCRegistros, Headers) {
    const std::string h = Linha(hsbc::HeaderArquivo());
    EXPECT_EQ(Pos(h, 1, 38), "39900000         247231085000182880008");
    EXPECT_EQ(Pos(h, 39, 72), std::string(14, ' ') + "01208 000000458881X ");
    EXPECT_EQ(Pos(h, 73, 132), "FRIGORIFICO SERRA DOURADA     HSBC BANK BRASIL              ");
    EXPECT_EQ(Pos(h, 133, 177), std::string(10, ' ') + "117122026103005000508020" "01600CPGY2K");
    EXPECT_EQ(Pos(h, 178, 240), std::string(63, ' '));

    const std::string l = Linha(hsbc::HeaderLote());
    EXPECT_EQ(Pos(l, 1, 18), "39900031C2001020 2");
    EXPECT_EQ(Pos(l, 19, 102), Pos(h, 19, 102));
    EXPECT_EQ(Pos(l, 143, 172), "RODOVIA BR-163" + std::string(16, ' '));
    EXPECT_EQ(Pos(l, 193, 224), "CAMPO GRANDE        79114000MSN ");
    // a slip lot says "01" whatever its service type
    EXPECT_EQ(Pos(Linha(hsbc::HeaderLote(), {}, "31"), 10, 13), "0131");
}

TEST_F(HSBCRegistros, SegmentAAccountByModality) {
    struct Caso {
        const char* modalidade;
        const char* colunas24a42;
    } casos[] = {
        {"01", "03344 0000001234578"},
        {"03", "03344 0000001234578"},
        {"02", "03344 0000000000000"},  // account zeros, agency kept
        {"05", "00000 0000001234578"},  // agency zeros, account kept
        {"07", "00000 1111111111111"},
        {"34", "00000 0000000000000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pos(Linha(hsbc::SegmentoA(), {{"MODALIDADE_PAGAMENTO", c.modalidade}}), 24, 42), c.colunas24a42)
            << c.modalidade;
    const std::string a = Linha(hsbc::SegmentoA());
    EXPECT_EQ(Pos(a, 1, 23), "3990003300002A000018399");
    EXPECT_EQ(Pos(a, 43, 104), " AGROPECUARIA BOA VISTA        5026                20122026R$ ");
    EXPECT_EQ(Pos(a, 105, 136), std::string(17, ' ') + "0000000150000N ");
    EXPECT_EQ(Pos(a, 230, 230), "0");
    EXPECT_EQ(Pos(Linha(hsbc::SegmentoA(), {{"DIGITO_CONTA_CORRENTE_HSBC", ""}}), 42, 42), " ");
}

TEST_F(HSBCRegistros, SegmentsBAndD) {
    const std::string b = Linha(hsbc::SegmentoB());
    EXPECT_EQ(Pos(b, 1, 32), "3990003300002B   212345678000195");
    EXPECT_EQ(Pos(b, 33, 62), "RUA DAS ACACIAS, 120          ");
    EXPECT_EQ(Pos(b, 83, 127), "CENTRO         CAMPO GRANDE        790021ABMS");
    EXPECT_EQ(Pos(Linha(hsbc::SegmentoB(), {{"TIPO_PESSOA_FAVORECIDO", "F"}}), 18, 18), "1");

    auto& reg = Monta({{"MODALIDADE_PAGAMENTO", "34"}}, "34");
    reg.Valores.ValorDespesas = 10;
    reg.Valores.ValorMora = 2.5;
    const std::string d = layout::Preenche(hsbc::SegmentoD(), reg);
    EXPECT_EQ(Pos(d, 1, 39), "3990003300002D" + std::string(25, ' '));
    EXPECT_EQ(Pos(d, 40, 108), "12345678000195" "2100" "122026" "000000000150000" + std::string(15, '0') + "000000000001250");
}

TEST_F(HSBCRegistros, SegmentJAmountsAdjustmentsAndBarcode) {
    struct Caso {
        const char* nome;
        double despesas, mora, abatimento, desconto;
        const char* deducoes;  // 117-129
        const char* adicoes;   // 132-144
    } casos[] = {
        {"none", 0, 0, 0, 0, "0000000000000", "0000000000000"},
        {"deductions only", 0, 0, 10, 5, "0000000001500", "0000000000000"},
        {"additions only", 7, 2, 0, 0, "0000000000000", "0000000000900"},
        {"both: deductions win", 7, 2, 10, 0, "0000000001000", "0000000000000"},
    };
    for (const auto& c : casos) {
        auto& reg = Monta({}, "31");
        reg.Valores = {c.despesas, c.mora, c.abatimento, c.desconto, 980 - c.despesas - c.mora + c.abatimento + c.desconto};
        const std::string j = layout::Preenche(hsbc::SegmentoJ(), reg);
        EXPECT_EQ(Pos(j, 117, 129), c.deducoes) << c.nome;
        EXPECT_EQ(Pos(j, 132, 144), c.adicoes) << c.nome;
        EXPECT_EQ(Pos(j, 102, 114), Completa_Zeros(hsbc::Centavos(reg.Valores.ValorPagamento), 13)) << c.nome;
    }
    const std::string j = Linha(hsbc::SegmentoJ(), {}, "31");
    EXPECT_EQ(Pos(j, 1, 61), "3990003300002J000399" "9" "1" "9876" "0000098000" "1098123456789012345678901");
    EXPECT_EQ(Pos(j, 62, 101), "AGROPECUARIA BOA VISTA        20122026  ");
    EXPECT_EQ(Pos(j, 145, 182), "17122026  0000000098000  " + std::string(13, '0'));
    EXPECT_EQ(Pos(j, 183, 240), " 5026" + std::string(15, ' ') + std::string(22, ' ') + "N" + std::string(15, ' '));
    // without a stored check digit position 22 gets no character at all
    const std::string curta = Linha(hsbc::SegmentoJ(), {{"DIGITO_CODIGO_BARRA", ""}}, "31");
    EXPECT_EQ(core::text::Length(curta), 239u);
    EXPECT_EQ(curta.substr(17, 8), "39999876");
}

TEST_F(HSBCRegistros, LotTrailerZerosOnlyForSlipLots) {
    auto& reg = Monta({}, "31");
    reg.QtdeRegistrosLote = 3;
    reg.SomaLote = 980;
    EXPECT_EQ(Pos(layout::Preenche(hsbc::TrailerLote(), reg), 1, 58),
              "39900035         000003   000000000098000 " + std::string(15, '0') + " ");
    auto& outro = Monta({}, "01");
    EXPECT_EQ(Pos(layout::Preenche(hsbc::TrailerLote(), outro), 42, 240), std::string(199, ' '));
}

// ---- whole runs

class HSBCRun : public AmbienteRemessa {
protected:
    std::string Situacao() { return AmbienteRemessa::Situacao(kRunHsbc); }
    std::vector<std::string> Roda() {
        EXPECT_TRUE(Abre(kRunHsbc));
        GeraPagamentoEletronicoHSBC(*janela, *senha);
        return LinhasDaRun();
    }
    // Record type, or the segment and its number for a detail.
    static std::vector<std::string> Registros(const std::vector<std::string>& linhas) {
        std::vector<std::string> r;
        for (const auto& l : linhas) r.push_back(l[7] == '3' ? l.substr(8, 6) : l.substr(7, 1));
        return r;
    }
};

TEST_F(HSBCRun, WritesTheGoldenFileAndMarksTheRunSent) {
    ASSERT_TRUE(Abre(kRunHsbc));
    // counts left by an earlier run on the same windows
    senha->QtdeRegistros = 99;
    senha->QtdeRegistrosControle = 7;
    senha->ValorGerado = 1e6;
    QtdeDetalhes = 50;
    pessoa.ExpectMessage("Arquivo " + Pasta() + "PG171200.REM gerado !");
    GeraPagamentoEletronicoHSBC(*janela, *senha);
    pessoa.Verify();

    const auto arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    ConfereGolden(arquivos[0], "hsbc.rem");
    const auto linhas = Linhas(arquivos[0]);
    for (const auto& linha : linhas) EXPECT_EQ(core::text::Length(linha), 240u) << linha;

    // lots by modality: 01 credit, 03 DOC, 31 slip, 34 INSS (A, B and D under one number)
    EXPECT_EQ(Registros(linhas), (std::vector<std::string>{"0", "1", "00001A", "00001B", "5", "1", "00001A", "00001B", "5",
                                                           "1", "00001J", "5", "1", "00001A", "00001B", "00001D", "5", "9"}));
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 10);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 8);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, static_cast<double>(linhas.size()));
    // the INSS lot's trailer counts its header, A, B, D and itself
    EXPECT_EQ(linhas[16].substr(17, 6), "000005");
    EXPECT_EQ(linhas.back().substr(17, 12), "000004000018");
    EXPECT_DOUBLE_EQ(senha->ValorTotalRemessa, 1500 + 2350.50 + 980 + 420);
    EXPECT_DOUBLE_EQ(senha->ValorGerado, senha->ValorTotalRemessa);

    EXPECT_EQ(ErroRemessa, 0);
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(HSBCRun, ItemsOfOneLotShareNothingButTheLot) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '01', FINALIDADE_DOC = 20, CODIGO_BANCO_FORNECEDOR = 399, "
        "DIGITO_CONTA_FORNECEDOR = '6' WHERE SEQUENCIAL_MODALIDADE = 1027");
    pessoa.ExpectMessageContaining(" gerado !");
    const auto linhas = Roda();
    ASSERT_GE(linhas.size(), 7u);
    EXPECT_EQ(Registros({linhas.begin() + 1, linhas.begin() + 7}),
              (std::vector<std::string>{"1", "00001A", "00001B", "00002A", "00002B", "5"}));
    // 2 + 2 per item; both amounts
    EXPECT_EQ(linhas[6].substr(17, 24), "000006   000000000385050");
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(HSBCRun, ACreditIsWrittenAtItsGrossValueASlipAtItsAmountToPay) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET ABATIMENTO = 10 WHERE SEQUENCIAL_TITULO_PAGAR IN (1026, 1028)");
    pessoa.ExpectMessageContaining(" gerado !");
    const auto linhas = Roda();
    ASSERT_EQ(linhas.size(), 18u);
    // credit: segment A and its lot leave the rebate out
    EXPECT_EQ(linhas[2].substr(121, 13), "0000000150000");
    EXPECT_EQ(linhas[4].substr(26, 15), "000000000150000");
    // slip: the amount to pay is the value plus the rebate, which goes to the deductions
    EXPECT_EQ(linhas[10].substr(101, 43), "0000000099000  0000000001000  0000000000000");
    EXPECT_EQ(linhas[11].substr(26, 15), "000000000099000");
    // what the file totals is the gross value of each item
    EXPECT_DOUBLE_EQ(senha->ValorGerado, senha->ValorTotalRemessa);
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(HSBCRun, AnEmptyCheckDigitShortensTheSlipRecordAndTheFileIsRejected) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET DIGITO_CODIGO_BARRA = NULL WHERE SEQUENCIAL_MODALIDADE = 1028");
    pessoa.ExpectMessage(std::string("Arquivo com erro na linha 11 (Tamanho inválido).") + "\r" + "Tente gerá-lo novamente!");
    const auto linhas = Roda();
    pessoa.Verify();
    ASSERT_EQ(linhas.size(), 18u);
    EXPECT_EQ(core::text::Length(linhas[10]), 239u);
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_EQ(Situacao(), "A");
}

TEST_F(HSBCRun, ARunWithoutLotsGetsBothFileRecordsAndIsRejected) {
    const char* const semLotes[] = {
        // items without a service type belong to no lot
        "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_MODALIDADE BETWEEN 1026 AND 1029",
        "DELETE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 8",
    };
    for (const char* sql : semLotes) {
        SCOPED_TRACE(sql);
        for (const auto& a : Arquivos()) std::filesystem::remove(a);
        Sql(sql);
        pessoa.ExpectMessage("Problemas com o Header do Lote, tente gerá-lo novamente!");
        const auto linhas = Roda();
        pessoa.Verify();
        ASSERT_EQ(linhas.size(), 2u);
        EXPECT_EQ(linhas[0].substr(0, 8), "39900000");
        EXPECT_EQ(linhas[1].substr(0, 29), "39999999         000000000002");
        EXPECT_EQ(ErroRemessa, 1);
        EXPECT_EQ(Situacao(), "A");
    }
}

TEST_F(HSBCRun, TaxIdCheckFollowsTheConfigurationAndAnEmptyOneSkipsIt) {
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CGC = '12.345.678/0001-00' WHERE CODIGO_FORNECEDOR = 101");
    ASSERT_TRUE(Abre(kRunHsbc));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoHSBC(*janela, *senha), core::Abort);
    EXPECT_EQ(Log(), std::vector<std::string>{"CNPJ 12.345.678/0001-00 está inválido!"});
    EXPECT_TRUE(Arquivos().empty());

    Sql("UPDATE ORVEX.CONFIG_ORVEX SET VALIDAR_CNPJ_CPF = NULL");
    pessoa.ExpectMessageContaining(" gerado !");
    EXPECT_FALSE(Roda().empty());
    pessoa.Verify();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Situacao(), "E");
}

struct CasoChecagem {
    const char* nome;
    const char* sql;
    std::vector<std::string> log;
};

class HSBCChecagem : public HSBCRun, public ::testing::WithParamInterface<CasoChecagem> {};

TEST_P(HSBCChecagem, LogsTheProblemAndCancels) {
    if (*GetParam().sql) Sql(GetParam().sql);
    ASSERT_TRUE(Abre(kRunHsbc));
    if (GetParam().log.empty()) {
        pessoa.ExpectMessageContaining(" gerado !");
        GeraPagamentoEletronicoHSBC(*janela, *senha);
    } else {
        pessoa.ExpectMessage("Envio do arquivo cancelado !");
        EXPECT_THROW(GeraPagamentoEletronicoHSBC(*janela, *senha), core::Abort);
        EXPECT_EQ(relatoriosMostrados, 1);
        EXPECT_TRUE(Arquivos().empty());
    }
    pessoa.Verify();
    EXPECT_EQ(Log(), GetParam().log);
}

#define MOD(set, seq) "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET " set " WHERE SEQUENCIAL_MODALIDADE = " seq
const char* const kConta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
INSTANTIATE_TEST_SUITE_P(
    HSBC, HSBCChecagem,
    ::testing::Values(
        CasoChecagem{"SlipWithoutSupplierBank", MOD("CODIGO_BANCO_FORNECEDOR = NULL", "1028"), {"Código banco fornecedor incorreto!"}},
        CasoChecagem{"InssWithoutSupplierBank", MOD("CODIGO_BANCO_FORNECEDOR = NULL", "1029"), {"Código banco fornecedor incorreto!"}},
        CasoChecagem{"CreditAtHsbcWithoutAccountDigit", MOD("DIGITO_CONTA_FORNECEDOR = NULL", "1026"), {kConta}},
        CasoChecagem{"CreditAtHsbcWithBlankAccount", MOD("CONTA_CORRENTE_FORNECEDOR = '  '", "1026"), {kConta}},
        CasoChecagem{"CreditElsewhereIsNotChecked", MOD("CODIGO_BANCO_FORNECEDOR = 341, DIGITO_CONTA_FORNECEDOR = NULL", "1026"), {}},
        CasoChecagem{"OwnTransferWithoutAgency", MOD("MODALIDADE_PAGAMENTO = '02', CODIGO_AGENCIA_FORNECEDOR = ' '", "1026"),
                     {"Verifique a Agencia e dígito da Agência!"}},
        CasoChecagem{"DocWithoutAgency", MOD("CODIGO_AGENCIA_FORNECEDOR = ' '", "1027"), {kConta}},
        CasoChecagem{"SlipAtHsbcWithoutPortfolio", MOD("CODIGO_BANCO_FORNECEDOR = 399, CARTEIRA = ' ', CODIGO_AGENCIA_FORNECEDOR = '1', CONTA_CORRENTE_FORNECEDOR = '2', "
                                                                 "DIGITO_CONTA_FORNECEDOR = '3'", "1028"),
                     {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"}},
        // a slip at HSBC also needs the payee's account
        CasoChecagem{"SlipAtHsbcWithoutAccount", MOD("CODIGO_BANCO_FORNECEDOR = 399", "1028"), {kConta}},
        CasoChecagem{"DocAtHsbcWithoutOurNumber", MOD("CODIGO_BANCO_FORNECEDOR = 399, NOSSO_NUMERO = NULL", "1027"),
                     {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        CasoChecagem{"DocAtHsbcForTaxesNeedsNoOurNumber",
                     MOD("CODIGO_BANCO_FORNECEDOR = 399, NOSSO_NUMERO = NULL, FINALIDADE_DOC = 50", "1027"), {}},
        CasoChecagem{"BlankModalityThenBankCheck", MOD("MODALIDADE_PAGAMENTO = ' '", "1026"),
                     {"Modalidade de pagamento inválida ou não preenchida!"}},
        CasoChecagem{"SeveralFindingsOfOneItem", MOD("CODIGO_BANCO_FORNECEDOR = NULL, CODIGO_AGENCIA_FORNECEDOR = NULL", "1027"),
                     {"Código banco fornecedor incorreto!", kConta}}),
    [](const ::testing::TestParamInfo<CasoChecagem>& info) { return std::string(info.param.nome); });
#undef MOD

}  // namespace
