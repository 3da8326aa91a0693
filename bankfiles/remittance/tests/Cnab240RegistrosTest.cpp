// Records of the generic and Bradesco CNAB 240 writers, filled from in-memory rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/SegmentosCnab240.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"

namespace cnab240_registros_test {

using cnab240::TPerfil;
using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

const Valores kParametro = {{"CODIGO_BANCO", "756"},
                            {"BANCO", "Banco Cooperativo Sicoob S.A."},
                            {"TIPO_INSCRICAO_EMPRESA", "02"},
                            {"CNPJ_EMPRESA", "12.345.678/0001-95"},
                            {"CODIGO_CONVENIO_PAGAMENTO", "123456789012"},
                            {"CODIGO_AGENCIA", "1234"},
                            {"DIGITO_AGENCIA", "5"},
                            {"NUMERO_CONTA", "130012345"},
                            {"DIGITO_CONTA", "x7"},
                            {"RAZAO_SOCIAL_EMPRESA", "Frigorífico Modelo Ltda"},
                            {"ENDERECO", "Rua das Flores 100"},
                            {"CIDADE", "Campo Grande"},
                            {"CEP", "79000"},
                            {"COMPLEMENTO_CEP", "123"},
                            {"UF", "ms"},
                            {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "82"},
                            {"DENSIDADE_GRAVACAO_PAGFOR", "6250"}};

const Valores kItem = {{"TIPO", "D"},
                       {"SEQUENCIAL_ITEM_PAGAMENTO", 4711.0},
                       {"VALOR_BRUTO", 150.0},
                       {"DESPESAS", 0.0},
                       {"TAXA_BOLETO", 0.0},
                       {"VALOR_MORA", 0.0},
                       {"MULTA", 0.0},
                       {"ABATIMENTO", 0.0},
                       {"DESCONTO", 0.0},
                       {"TIPO_DESCONTO", "V"},
                       {"DATA_DESCONTO1", core::Variant()},
                       {"DESCONTO_DIARIO", 0.0},
                       {"DATA_VENCIMENTO_ORIGINAL", DateTime::FromDate(2026, 12, 18)},
                       {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 20)},
                       {"CODIGO_COMPENSACAO", "18"},
                       {"COMP_TIPO_SERVICO", "3"},
                       {"FINALIDADE_DOC", "5"},
                       {"TIPO_CONTA_TITULO_PAGAR", "12"},
                       {"CODIGO_BANCO_FORNECEDOR", "341"},
                       {"CODIGO_AGENCIA_FORNECEDOR", "987"},
                       {"DIGITO_AGENCIA_FORNECEDOR", "1"},
                       {"CONTA_CORRENTE", "54321"},
                       {"DIGITO_CONTA_CORRENTE", " X "},
                       {"RAZAO_SOCIAL_FAVORECIDO", "João Batista Ferreira"},
                       {"TIPO_PESSOA_FAVORECIDO", "F"},
                       {"CNPJ_FAVORECIDO", "529.982.247-25"},
                       {"ENDERECO_FORNECEDOR", "Fazenda Santa Rita, s/n"},
                       {"BAIRRO_FORNECEDOR", "Zona Rural"},
                       {"CIDADE_FORNECEDOR", "Sidrolândia"},
                       {"CEP_FORNECEDOR", "79170-000"},
                       {"UF_FORNECEDOR", "ms"},
                       {"VALOR_DOCUMENTO", 150.0},
                       {"DIGITO_CODIGO_BARRA", "7"},
                       {"FATOR_VENCIMENTO", "9876"},
                       {"CAMPO_LIVRE", "1234567890123456789012345"},
                       {"CODIGO_INDICE", "9"},
                       {"TIPO_PESSOA_PAGADOR", "J"},
                       {"CNPJ_CPF_PAGADOR", "12.345.678/0001-95"},
                       {"RAZAO_SOCIAL_PAGADOR", "Frigorífico Modelo"},
                       {"TIPO_PESSOA_SACADOR", "F"},
                       {"CNPJ_CPF_SACADOR", "123.456.789-01"},
                       {"RAZAO_SOCIAL_SACADOR", "José da Silva"},
                       {"TIPO_CHAVE", "03"},
                       {"CHAVE_PIX", "52998224725"},
                       {"PIX_QRCODE", "QR-0001"},
                       {"INFORMACAO_PIX", "000529982247250000000001"},
                       {"CODIGO_BARRA_BOLETO", "85810000008500001791234567890123456789012345"},
                       {"DATA_VENCIMENTO_BOLETO", DateTime::FromDate(2026, 12, 19)},
                       {"DATA_PAGAMENTO_BOLETO", DateTime::FromDate(2026, 12, 18)},
                       {"NOSSO_NUMERO", "7701"},
                       {"PAGAMENTO_FGTS", "1"},
                       {"ID_FGTS", "1234567890123456"},
                       {"NUMERO_LACRE_CONECT_SOCIAL", "12345"},
                       {"DIGITO_LACRE_CONECT_SOCIAL", "7"},
                       {"NOME_CONTRIBUINTE", "Frigorifico Modelo"},
                       {"CODIGO_RECEITA_TRIBUTO", "2100"},
                       {"TIPO_CONTRIBUINTE", "1"},
                       {"ID_CONTRIBUINTE", "12.345.678/0001-95"},
                       {"EXERCICIO", "2026"},
                       {"NUMERO_REFERENCIA_TRIBUTO", "17"},
                       {"NUMERO_TITULO", "NF-123/4"},
                       {"INSCRICAO_ESTADUAL_TRIBUTO", "28.345.678-9"},
                       {"CODIGO_DIVIDA_ATIVA", "DA-77"},
                       {"NUMERO_PARCELA_NOTIFICACAO", "3"},
                       {"VALOR_OUTRAS_ENTIDADES", 2.5},
                       {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0}};

class Cnab240Registros : public ::testing::Test {
protected:
    cnab240::TContextoCnab240& Monta(TPerfil perfil, const std::string& modalidade, const Valores& item = {},
                                     const Valores& parametro = {}) {
        lote = linhas::Tabela({{"NUMERO_LOTE", 2.0}, {"FINALIDADE_DOC", "20"}, {"MODALIDADE_PAGAMENTO", modalidade},
                               {"QTDE_LOTES", 3.0}});
        itens = linhas::Tabela(Com(kItem, item));
        param = linhas::Tabela(Com(kParametro, parametro));
        c.Perfil = perfil;
        c.Pagamento = pagamento.get();
        c.Parametro = param.get();
        c.Lote = lote.get();
        c.Item = itens.get();
        c.DataPagamento = DateTime::FromDate(2026, 12, 18);
        c.Agora = DateTime::FromDateTime(2026, 12, 16, 14, 5, 9);
        c.Sequencia = 3;
        c.Valores = cnab240::CalculaValoresCnab240(*itens, c.DataPagamento, DateTime::FromDate(2026, 12, 16));
        return c;
    }
    std::unique_ptr<db::MemTable> pagamento =
        linhas::Tabela({{"NUMERO_PAGAMENTO", 503.0}, {"REMESSA_PIX", 1.0}, {"CODIGO_BANCO", 7561.0}});
    std::unique_ptr<db::MemTable> param, lote, itens;
    cnab240::TContextoCnab240 c;
};

TEST_F(Cnab240Registros, EveryRecordTableCoversColumns1To240) { EXPECT_EQ(cnab240::ChecaRegistros(), ""); }

TEST_F(Cnab240Registros, FileHeaderOfEachProfile) {
    Monta(TPerfil::Generico, "01");
    const std::string g = cnab240::HeaderArquivo(c);
    ASSERT_EQ(g.size(), 240u);
    EXPECT_EQ(Pos(g, 1, 32), "75600000         212345678000195");
    EXPECT_EQ(Pos(g, 33, 72), "123456789012" + std::string(8, ' ') + "012345000130012345X7");
    EXPECT_EQ(Pos(g, 73, 132), "FRIGORIFICO MODELO LTDA       BANCO COOPERATIVO SICOOB S.A. ");
    EXPECT_EQ(Pos(g, 143, 191), "1" "16122026" "140509" "000503" "082" "06250" "PIX" + std::string(17, ' '));

    Monta(TPerfil::Bradesco, "01", {}, {{"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", ""}, {"DENSIDADE_GRAVACAO_PAGFOR", ""}});
    const std::string b = cnab240::HeaderArquivo(c);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(Pos(b, 1, 3), "237");
    EXPECT_EQ(Pos(b, 103, 132), "BANCO BRADESCO" + std::string(16, ' '));
    EXPECT_EQ(Pos(b, 164, 171), "08901600");

    // A run number of seven digits does not fit: it is reported, the record keeps 240.
    std::vector<std::string> excessos;
    layout::TEscopoExcesso escopo([&](int inicio, int fim, const std::string& valor) {
        excessos.push_back(std::to_string(inicio) + "-" + std::to_string(fim) + " " + valor);
    });
    pagamento = linhas::Tabela({{"NUMERO_PAGAMENTO", 1234567.0}, {"REMESSA_PIX", 0.0}, {"CODIGO_BANCO", 756.0}});
    c.Pagamento = pagamento.get();
    EXPECT_EQ(cnab240::HeaderArquivo(c).size(), 240u);
    ASSERT_EQ(excessos.size(), 1u);
    EXPECT_NE(excessos[0].find("1234567"), std::string::npos) << excessos[0];
}

TEST_F(Cnab240Registros, LotHeaderVersionAgreementAndCreditMark) {
    struct Caso {
        TPerfil perfil;
        const char* banco;
        const char* modalidade;
        const char* versao;   // 14-16
        const char* credito;  // 223-224
    };
    const std::vector<Caso> casos = {
        {TPerfil::Generico, "756", "01", "045", "01"}, {TPerfil::Generico, "41", "03", "082", "01"},
        {TPerfil::Generico, "756", "31", "040", "  "}, {TPerfil::Generico, "756", "11", "012", "  "},
        {TPerfil::Generico, "756", "17", "012", "  "}, {TPerfil::Bradesco, "41", "45", "045", "01"},
        {TPerfil::Bradesco, "237", "30", "040", "01"}, {TPerfil::Bradesco, "237", "22", "012", "01"},
    };
    for (const auto& caso : casos) {
        Monta(caso.perfil, caso.modalidade, {}, {{"CODIGO_BANCO", caso.banco}});
        const std::string l = cnab240::HeaderLote(c);
        ASSERT_EQ(l.size(), 240u) << caso.modalidade;
        EXPECT_EQ(Pos(l, 10, 16), std::string("20") + caso.modalidade + caso.versao) << caso.banco << caso.modalidade;
        EXPECT_EQ(Pos(l, 223, 224), caso.credito) << caso.banco << caso.modalidade;
        // the agreement: first 9, zero-padded to 9 by the generic profile only
        EXPECT_EQ(Pos(l, 33, 52), "123456789" + std::string(11, ' '));
    }
    Monta(TPerfil::Generico, "01", {}, {{"CODIGO_CONVENIO_PAGAMENTO", "7711"}});
    EXPECT_EQ(Pos(cnab240::HeaderLote(c), 33, 52), "000007711" + std::string(11, ' '));
    Monta(TPerfil::Bradesco, "01", {}, {{"CODIGO_CONVENIO_PAGAMENTO", "7711"}});
    const std::string b = cnab240::HeaderLote(c);
    EXPECT_EQ(Pos(b, 1, 3), "237");
    EXPECT_EQ(Pos(b, 33, 52), "7711" + std::string(16, ' '));
    EXPECT_EQ(Pos(b, 143, 222), "RUA DAS FLORES 100" + std::string(12, ' ') + std::string(20, ' ') +
                                    "CAMPO GRANDE        79000123MS");
}

TEST_F(Cnab240Registros, CreditSegmentsAAndBOfTheGenericProfile) {
    Monta(TPerfil::Generico, "41", {{"ABATIMENTO", 10.0}, {"DESCONTO", 5.0}, {"DATA_DESCONTO1", DateTime::FromDate(2026, 12, 18)}});
    const std::string a = cnab240::SegmentoA(c);
    ASSERT_EQ(a.size(), 240u);
    EXPECT_EQ(Pos(a, 1, 43), "7560002300003A000018341" "00987" "1" "000000054321" "X ");
    EXPECT_EQ(Pos(a, 44, 104), "JOAO BATISTA FERREIRA         D4711               18122026BRL");
    EXPECT_EQ(Pos(a, 120, 134), "000000000015000");
    EXPECT_EQ(Pos(a, 178, 240), std::string(40, ' ') + "03" "00005" "PP" "   " "0" + std::string(10, ' '));

    const std::string b = cnab240::SegmentoB(c);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(Pos(b, 14, 62), "B   100052998224725FAZENDA SANTA RITA, S/N       ");
    EXPECT_EQ(Pos(b, 83, 127), "ZONA RURAL     SIDROLANDIA         79170000MS");
    // the rebate alone, then inside the deduction with the discount of its date
    EXPECT_EQ(Pos(b, 128, 195), "20122026" "000000000015000" "000000000001000" "000000000001500" "000000000000000");
    EXPECT_EQ(Pos(b, 226, 240), "0000000" + std::string(8, ' '));

    Monta(TPerfil::Generico, "01", {{"DIGITO_CONTA_CORRENTE", "12"}});
    const std::string a01 = cnab240::SegmentoA(c);
    EXPECT_EQ(Pos(a01, 42, 43), "12");
    EXPECT_EQ(Pos(a01, 225, 226), "  ");
}

TEST_F(Cnab240Registros, BradescoClearingCodeAndServiceFields) {
    struct Caso {
        const char* modalidade;
        const char* banco;
        const char* compensacao;  // 18-20
        const char* servico;      // 218-226
    };
    const std::vector<Caso> casos = {
        {"03", "341", "700", "05     PP"}, {"41", "1", "018", "  00005PP"}, {"44", "33", "018", "  00005PP"},
        {"43", "237", "000", "  00005PP"}, {"01", "1", "000", "         "}, {"03", "237", "000", "05     PP"},
        {"45", "237", "009", "         "}, {"47", "1", "009", "         "},
    };
    for (const auto& caso : casos) {
        Monta(TPerfil::Bradesco, caso.modalidade, {{"CODIGO_BANCO_FORNECEDOR", caso.banco}});
        const std::string a = cnab240::SegmentoA(c);
        ASSERT_EQ(a.size(), 240u) << caso.modalidade;
        EXPECT_EQ(Pos(a, 18, 20), caso.compensacao) << caso.modalidade << "/" << caso.banco;
        EXPECT_EQ(Pos(a, 218, 226), caso.servico) << caso.modalidade << "/" << caso.banco;
    }
}

TEST_F(Cnab240Registros, BradescoPixTransferTakesFourRecords) {
    Monta(TPerfil::Bradesco, "45", {{"CODIGO_BANCO_FORNECEDOR", "1"}});
    c.Sequencia = 1;
    const auto segmentos = cnab240::SegmentosDoItem(TPerfil::Bradesco, "45", false);
    ASSERT_EQ(segmentos.size(), 4u);
    std::vector<std::string> l;
    for (auto* s : segmentos) {
        l.push_back(s(c));
        c.Sequencia += 1;
    }
    for (const auto& r : l) ASSERT_EQ(r.size(), 240u) << r;
    EXPECT_EQ(Pos(l[0], 9, 43), "00001A000009" + std::string(23, ' '));
    EXPECT_EQ(Pos(l[0], 178, 217), "000529982247250000000001" + std::string(16, ' '));
    EXPECT_EQ(Pos(l[1], 9, 62), "00002B03 100052998224725FAZENDA SANTA RITA, S/N       ");
    EXPECT_EQ(Pos(l[1], 63, 127), "000529982247250000000001" + std::string(41, ' '));
    EXPECT_EQ(Pos(l[1], 128, 240), "52998224725" + std::string(102, ' '));
    EXPECT_EQ(Pos(l[2], 9, 61), "00003J000" + std::string(44, '0'));
    EXPECT_EQ(Pos(l[3], 9, 19), "00004J 0152");
    EXPECT_EQ(Pos(l[3], 132, 240), std::string(109, ' '));
}

TEST_F(Cnab240Registros, BradescoPixQrCodePayment) {
    Monta(TPerfil::Bradesco, "47");
    const std::string b = cnab240::SegmentoB(c);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(Pos(b, 33, 62), "QR-0001" + std::string(23, ' '));
    const std::string j52 = cnab240::SegmentoJ52(c);
    ASSERT_EQ(j52.size(), 240u);
    EXPECT_EQ(Pos(j52, 132, 240), "QR-0001" + std::string(72, ' ') + "52998224725" + std::string(19, ' '));

    // A real QR-code text does not fit its field: reported, and the record keeps 240.
    std::vector<std::string> excessos;
    layout::TEscopoExcesso escopo([&](int inicio, int fim, const std::string&) {
        excessos.push_back(std::to_string(inicio) + "-" + std::to_string(fim));
    });
    const std::string qr(120, 'Q');
    Monta(TPerfil::Bradesco, "47", {{"PIX_QRCODE", qr}});
    EXPECT_EQ(cnab240::SegmentoB(c).size(), 240u);
    EXPECT_EQ(excessos, std::vector<std::string>{"33-62"});
}

TEST_F(Cnab240Registros, SlipBarcodeKeepsTheTypedDigitOrWorksItOut) {
    Monta(TPerfil::Generico, "31");
    EXPECT_EQ(cnab240::CodigoBarras(c), "341" "9" "7" "9876" "0000015000" "1234567890123456789012345");

    // No face value: days since 07/10/1997 to the original due date, the gross amount and
    // the modulo-11 digit of the other 43 characters (remainder 0 here, so 1).
    Monta(TPerfil::Generico, "31", {{"VALOR_DOCUMENTO", 0.0}, {"DATA_VENCIMENTO_ORIGINAL", DateTime::FromDate(2000, 7, 3)}});
    EXPECT_EQ(cnab240::CodigoBarras(c), "341" "9" "1" "1000" "0000015000" "1234567890123456789012345");

    const std::string j = cnab240::SegmentoJ(c);
    ASSERT_EQ(j.size(), 240u);
    EXPECT_EQ(Pos(j, 62, 99), "JOAO BATISTA FERREIRA         03072000");
    EXPECT_EQ(Pos(j, 183, 224), "D4711" + std::string(15, ' ') + std::string(20, ' ') + "09");
    const std::string j52 = cnab240::SegmentoJ52(c);
    ASSERT_EQ(j52.size(), 240u);
    EXPECT_EQ(Pos(j52, 14, 35), "J 0052" "2" "012345678000195");
    EXPECT_EQ(Pos(j52, 132, 187), "1" "000012345678901" "JOSE DA SILVA" + std::string(27, ' '));
}

TEST_F(Cnab240Registros, BillAndFgtsSegments) {
    Monta(TPerfil::Generico, "11");
    const std::string o = cnab240::SegmentoO(c);
    ASSERT_EQ(o.size(), 240u);
    EXPECT_EQ(Pos(o, 14, 61), "O000" "85810000008500001791234567890123456789012345");
    EXPECT_EQ(Pos(o, 92, 162), "19122026" "18122026" "000000000015000" "D4711" + std::string(15, ' ') + "7701" +
                                   std::string(16, ' '));

    const std::string w = cnab240::SegmentoW(c);
    ASSERT_EQ(w.size(), 240u);
    EXPECT_EQ(Pos(w, 1, 16), "7560002300003W11");
    EXPECT_EQ(Pos(w, 177, 190), "01" "000012345" "07" " ");

    Monta(TPerfil::Bradesco, "11");
    const std::string wb = cnab240::SegmentoW(c);
    ASSERT_EQ(wb.size(), 240u);
    EXPECT_EQ(Pos(wb, 1, 16), "2370002300003W11");
    EXPECT_EQ(Pos(wb, 177, 228), "01" "2100  " "1 " "12345678000195" "1234567890123456" "000012345" "07" " ");
}

TEST_F(Cnab240Registros, TaxBlocksBySegmentNModality) {
    struct Caso {
        TPerfil perfil;
        const char* modalidade;
        const char* bloco;  // 133-230
    };
    const std::string z15(15, '0');
    const std::vector<Caso> casos = {
        {TPerfil::Generico, "16",
         "16" "00002026" "17               " "000000000015000" "000000000000000" "000000000000250" "20122026"
         "                  "},
        {TPerfil::Generico, "17",
         "17" "002026" "000000000015000" "000000000000250" "000000000000000"
         "                                             "},
        // 150.00 of 100 000.00 is 15 hundredths of a percent
        {TPerfil::Generico, "18",
         "18" "00002026" "000000010000000" "0000015" "000000000015000" "000000000000000" "000000000000250"
         "                     "},
        {TPerfil::Bradesco, "21",
         "28345678" "0000000000001234" "000000000015000" "000000000000000" "000000000000000" "000000000000000"
         "20122026" "002026"},
        {TPerfil::Bradesco, "23",
         "23" "20122026" "000283456789" "0000000000077" "002026" "0000000000003" "000000000015000" "00000000000250"
         "00000000000000" " "},
    };
    for (const auto& caso : casos) {
        Monta(caso.perfil, caso.modalidade);
        const std::string n = cnab240::SegmentoN(c);
        ASSERT_EQ(n.size(), 240u) << caso.modalidade;
        EXPECT_EQ(Pos(n, 14, 132), "N000D4711" + std::string(15, ' ') + std::string(20, ' ') + "FRIGORIFICO MODELO" +
                                       std::string(12, ' ') + "18122026" "000000000015000" "2100  " "01" "12345678000195")
            << caso.modalidade;
        EXPECT_EQ(Pos(n, 133, 230), caso.bloco) << caso.modalidade;
    }
    // 1 234.56 of 100 000.00 is 123.456 hundredths; halves round to even.
    Monta(TPerfil::Generico, "18", {{"VALOR_BRUTO", 1234.56}});
    EXPECT_EQ(Pos(cnab240::SegmentoN(c), 158, 164), "0000123");
    Monta(TPerfil::Generico, "18", {{"VALOR_BRUTO", 2.5}, {"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0}});
    EXPECT_EQ(Pos(cnab240::SegmentoN(c), 158, 164), "0000002");
    Monta(TPerfil::Generico, "18", {{"VALOR_BRUTO", 3.5}, {"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0}});
    EXPECT_EQ(Pos(cnab240::SegmentoN(c), 158, 164), "0000004");
}

TEST_F(Cnab240Registros, TrailersCarryTheCounters) {
    Monta(TPerfil::Generico, "01");
    c.QtdeRegistrosLote = 6;
    c.SomaLote = 1234.5;
    c.QtdeRegistrosArquivo = 17;
    const std::string l = cnab240::TrailerLote(c);
    ASSERT_EQ(l.size(), 240u);
    EXPECT_EQ(Pos(l, 1, 65), "75600025         000006" "000000000000123450" + std::string(18, '0') + "000000");
    const std::string a = cnab240::TrailerArquivo(c);
    ASSERT_EQ(a.size(), 240u);
    EXPECT_EQ(Pos(a, 1, 35), "75699999         000003000017000000");
}

TEST_F(Cnab240Registros, ItemAmounts) {
    struct Caso {
        const char* nome;
        Valores item;
        double acrescimo, deducao, nominal;
    };
    const std::vector<Caso> casos = {
        {"transfer", {{"TIPO", "T"}, {"MULTA", 5.0}, {"ABATIMENTO", 3.0}}, 0, 0, 150},
        {"charges", {{"DESPESAS", 1.0}, {"TAXA_BOLETO", 2.0}, {"VALOR_MORA", 3.0}, {"MULTA", 4.0}}, 10, 0, 140},
        {"percent discount until its date",
         {{"TIPO_DESCONTO", "P"}, {"DESCONTO", 10.0}, {"DATA_DESCONTO1", DateTime::FromDate(2026, 12, 18)}},
         0, 15, 165},
        {"discount date passed", {{"DESCONTO", 10.0}, {"DATA_DESCONTO1", DateTime::FromDate(2026, 12, 17)}}, 0, 0, 150},
        // two days from today (16/12) to the original due date
        {"daily discount", {{"DESCONTO_DIARIO", 1.5}, {"ABATIMENTO", 2.0}}, 0, 5, 155},
        {"daily discount after the due date",
         {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", DateTime::FromDate(2026, 12, 17)}},
         0, 0, 150},
    };
    for (const auto& caso : casos) {
        Monta(TPerfil::Generico, "01", caso.item);
        EXPECT_DOUBLE_EQ(c.Valores.Acrescimo, caso.acrescimo) << caso.nome;
        EXPECT_DOUBLE_EQ(c.Valores.Deducao, caso.deducao) << caso.nome;
        EXPECT_DOUBLE_EQ(c.Valores.Nominal, caso.nominal) << caso.nome;
    }
}

TEST_F(Cnab240Registros, RecordsOfEachModalityByProfile) {
    using S = cnab240::TSegmento;
    const S A = cnab240::SegmentoA, B = cnab240::SegmentoB, J = cnab240::SegmentoJ, J52 = cnab240::SegmentoJ52,
            O = cnab240::SegmentoO, W = cnab240::SegmentoW, N = cnab240::SegmentoN;
    struct Caso {
        TPerfil perfil;
        const char* modalidade;
        bool fgts;
        std::vector<S> registros;
    };
    const std::vector<Caso> casos = {
        {TPerfil::Generico, "01", false, {A, B}}, {TPerfil::Generico, "05", false, {A, B}},
        {TPerfil::Generico, "02", false, {}},     {TPerfil::Generico, "45", false, {}},
        {TPerfil::Generico, "31", false, {J, J52}}, {TPerfil::Generico, "11", false, {O}},
        {TPerfil::Generico, "11", true, {O, W}},  {TPerfil::Generico, "18", false, {N}},
        {TPerfil::Generico, "22", false, {}},     {TPerfil::Bradesco, "02", false, {A, B}},
        {TPerfil::Bradesco, "05", false, {}},     {TPerfil::Bradesco, "47", false, {A, B, J, J52}},
        {TPerfil::Bradesco, "30", false, {J, J52}}, {TPerfil::Bradesco, "11", true, {O, W}},
        {TPerfil::Bradesco, "24", false, {N}},    {TPerfil::Bradesco, "25", false, {}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(cnab240::SegmentosDoItem(caso.perfil, caso.modalidade, caso.fgts), caso.registros)
            << static_cast<int>(caso.perfil) << " " << caso.modalidade;
        EXPECT_EQ(cnab240::AceitaModalidade(caso.perfil, caso.modalidade), !caso.registros.empty()) << caso.modalidade;
    }
}

}  // namespace
