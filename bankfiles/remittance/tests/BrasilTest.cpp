// The Banco do Brasil CNAB 240 writer: its records field by field, and whole runs on the demo
// server (the written file, the item checks, the counts and the total).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoBrasil.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "bankfiles/remittance/tests/LinhasTabela.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace brasil_test {

using core::DateTime;
using linhas::Com;
using linhas::Pos;
using linhas::Valores;

// ---- records

const Valores kItem = {
    {"TIPO", "D"},
    {"MODALIDADE_PAGAMENTO", "01"},
    {"SEQUENCIAL_ITEM_PAGAMENTO", "5001"},
    {"CODIGO_BANCO_FORNECEDOR", "341"},
    {"CODIGO_AGENCIA_FORNECEDOR", "0987"},
    {"DIGITO_AGENCIA_FORNECEDOR", "1"},
    {"CONTA_CORRENTE", "0054321"},
    {"DIGITO_CONTA_CORRENTE", " 7X "},
    {"CODIGO_COMPENSACAO", "018"},
    {"VALOR_DOCUMENTO", 2350.5},
    {"VALOR_BRUTO", 2350.5},
    {"RAZAO_SOCIAL_FAVORECIDO", "João Gonçalves"},
    {"TIPO_PESSOA_FAVORECIDO", "F"},
    {"CNPJ_FAVORECIDO", "529.982.247-25"},
    {"ENDERECO_FORNECEDOR", "Rua das Acácias, 120"},
    {"BAIRRO_FORNECEDOR", "Chácara"},
    {"CIDADE_FORNECEDOR", "Sidrolândia"},
    {"CEP_FORNECEDOR", "79170-000"},
    {"UF_FORNECEDOR", "ms"},
    {"DATA_VENCIMENTO_SEM_FORMATO", DateTime::FromDate(2026, 12, 20)},
    {"ABATIMENTO", 0.0},
    {"VALOR_MORA", 0.0},
    {"DIGITO_CODIGO_BARRA", "7"},
    {"FATOR_VENCIMENTO", "9876"},
    {"CAMPO_LIVRE", "1097123456789012345678901"},
    {"NOSSO_NUMERO", "12345678"},
    {"CODIGO_INDICE", "9"},
    {"TIPO_PESSOA_PAGADOR", "J"},
    {"CNPJ_CPF_PAGADOR", "47.231.085/0001-82"},
    {"RAZAO_SOCIAL_PAGADOR", "Frigorífico Serra"},
    {"TIPO_PESSOA_SACADOR", "F"},
    {"CNPJ_CPF_SACADOR", ""},
    {"RAZAO_SOCIAL_SACADOR", ""},
    {"CODIGO_BARRA_BOLETO", "8581000000850000179"},
    {"PAGAMENTO_FGTS", "1"},
    {"NOME_CONTRIBUINTE", "Orvex Carnes"},
    {"CODIGO_RECEITA_TRIBUTO", "2100"},
    {"TIPO_CONTRIBUINTE", "1"},
    {"ID_CONTRIBUINTE", "47.231.085/0001-82"},
    {"ID_FGTS", "1234567890123456"},
    {"NUMERO_LACRE_CONECT_SOCIAL", "123456789"},
    {"DIGITO_LACRE_CONECT_SOCIAL", "01"},
    {"EXERCICIO", "112026"},
    {"NUMERO_REFERENCIA_TRIBUTO", "123"},
    {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0},
    {"VALOR_OUTRAS_ENTIDADES", 3.0},
    {"MULTA", 7.0},
    {"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"},
    {"CODIGO_DIVIDA_ATIVA", "77"},
    {"NUMERO_PARCELA_NOTIFICACAO", "3"},
    {"NUMERO_TITULO", "DARJ-4455/26"},
};

class BrasilRegistros : public ::testing::Test {
protected:
    std::string Linha(const layout::Registro<brasil::TRegistro>& registro, const Valores& mudancas = {},
                      const char* forma = "01", const Valores& conta = {}) {
        Monta(mudancas, forma, conta);
        return layout::Preenche(registro, *r);
    }
    brasil::TRegistro& Monta(const Valores& mudancas, const char* forma, const Valores& conta = {}) {
        item = linhas::Tabela(Com(kItem, mudancas));
        lote = linhas::Tabela(
            {{"NUMERO_LOTE", 2.0}, {"MODALIDADE_PAGAMENTO", forma}, {"FINALIDADE_DOC", "20"}, {"QTDE_LOTES", 3.0}});
        parametro = linhas::Tabela(Com(kParametro, conta));
        r = std::make_unique<brasil::TRegistro>(*pagamento, *parametro, *lote, *item);
        r->Agora = DateTime::FromDateTime(2026, 12, 17, 10, 30, 5);
        r->Sequencia = 4;
        r->Adicoes = 12;
        r->Deducoes = 5;
        return *r;
    }
    const Valores kParametro = {
        {"TIPO_INSCRICAO_EMPRESA", "02"}, {"CNPJ_EMPRESA", "47.231.085/0001-82"},
        {"CODIGO_CONVENIO_PAGAMENTO", "770001"}, {"CODIGO_AGENCIA", "1201"},
        {"DIGITO_AGENCIA", "1"}, {"NUMERO_CONTA", "045111"},
        {"DIGITO_CONTA", "x"}, {"RAZAO_SOCIAL_EMPRESA", "Frigorífico Serra Dourada"},
        {"ENDERECO", "Rua Um 10"}, {"CIDADE", "Campo Grande"},
        {"CEP", "79002"}, {"COMPLEMENTO_CEP", "100"},
        {"UF", "MS"}, {"CODIGO_BANCO", "1"},
    };
    std::unique_ptr<db::MemTable> pagamento = linhas::Tabela(
        {{"DATA_PAGAMENTO", DateTime::FromDate(2026, 12, 17)}, {"NUMERO_PAGAMENTO", "501"}});
    std::unique_ptr<db::MemTable> parametro, lote, item;
    std::unique_ptr<brasil::TRegistro> r;
};

TEST_F(BrasilRegistros, EveryRecordRunsFromColumnOneTo240) {
    const std::pair<const char*, const layout::Registro<brasil::TRegistro>*> registros[] = {
        {"header", &brasil::HeaderArquivo()}, {"lote", &brasil::HeaderLote()},
        {"A", &brasil::SegmentoA()},          {"B", &brasil::SegmentoB()},
        {"J", &brasil::SegmentoJ()},          {"J52", &brasil::SegmentoJ52()},
        {"O", &brasil::SegmentoO()},          {"W", &brasil::SegmentoW()},
        {"trailer lote", &brasil::TrailerLote()}, {"trailer", &brasil::TrailerArquivo()},
    };
    for (const auto& [nome, registro] : registros) {
        EXPECT_EQ(layout::Checa(*registro, 240), "") << nome;
        EXPECT_EQ(core::text::Length(Linha(*registro)), 240u) << nome;
    }
    for (const char* f : {"16", "17", "18", "21", "22", "23", "24"}) {
        EXPECT_EQ(brasil::SegmentosDaForma(f), brasil::TSegmentos::N) << f;
        EXPECT_EQ(layout::Checa(brasil::SegmentoN(f), 240), "") << f;
        EXPECT_EQ(core::text::Length(Linha(brasil::SegmentoN(f), {}, f)), 240u) << f;
    }
}

TEST(BrasilFormas, SegmentsOfEachPaymentForm) {
    using S = brasil::TSegmentos;
    const std::pair<const char*, S> casos[] = {
        {"01", S::AB}, {"02", S::AB}, {"03", S::AB}, {"04", S::AB}, {"05", S::AB}, {"10", S::AB}, {"30", S::J},
        {"31", S::J},  {"11", S::OW}, {"16", S::N},  {"24", S::N},  {"41", S::Nenhum}, {"19", S::Nenhum}, {"", S::Nenhum},
    };
    for (const auto& [forma, segmentos] : casos) EXPECT_EQ(brasil::SegmentosDaForma(forma), segmentos) << forma;
}

TEST_F(BrasilRegistros, HeadersCarryTheCompanyAgreementAndAccount) {
    const std::string h = Linha(brasil::HeaderArquivo());
    EXPECT_EQ(Pos(h, 1, 17), "00100000         ");
    EXPECT_EQ(Pos(h, 18, 32), "247231085000182");
    EXPECT_EQ(Pos(h, 33, 52), "0007700010126       ");
    EXPECT_EQ(Pos(h, 53, 72), "012011000000045111X ");  // one-character account digit: blank in 72
    // U: a-z upper-cased first, so an accented letter keeps its case
    EXPECT_EQ(Pos(h, 73, 102), "FRIGORIFICO SERRA DOURADA     ");
    EXPECT_EQ(Pos(h, 103, 171), "BANCO DO BRASIL" + std::string(25, ' ') + "11712202610300500050103000000");
    EXPECT_EQ(Pos(h, 226, 240), "000            ");
    const std::string dois = Linha(brasil::HeaderArquivo(), {}, "01", {{"DIGITO_CONTA", "5x"}});
    EXPECT_EQ(Pos(dois, 71, 72), "5X");

    const std::string l = Linha(brasil::HeaderLote(), {}, "31");
    EXPECT_EQ(Pos(l, 1, 17), "00100021C2031020 ");
    EXPECT_EQ(Pos(l, 18, 72), Pos(h, 18, 72));
    EXPECT_EQ(Pos(l, 143, 172), "RUA UM 10" + std::string(21, ' '));
    EXPECT_EQ(Pos(l, 193, 222), "CAMPO GRANDE        79002100MS");
}

TEST_F(BrasilRegistros, ClearingCodeOfSegmentA) {
    struct Caso {
        const char* nome;
        Valores mudancas;
        const char* codigo;
    } casos[] = {
        {"payee at the bank itself", {{"CODIGO_BANCO_FORNECEDOR", "1"}}, "000"},
        {"salary card", {{"MODALIDADE_PAGAMENTO", "04"}}, "000"},
        {"savings", {{"MODALIDADE_PAGAMENTO", "05"}}, "000"},
        {"own transfer form", {{"MODALIDADE_PAGAMENTO", "02"}}, "000"},
        {"DOC below 5000", {{"VALOR_DOCUMENTO", 4999.99}, {"VALOR_BRUTO", 4999.99}}, "700"},
        {"document of 5000", {{"VALOR_DOCUMENTO", 5000.0}, {"VALOR_BRUTO", 4999.99}}, "018"},
        {"amount of 5000", {{"VALOR_DOCUMENTO", 4999.99}, {"VALOR_BRUTO", 5000.0}}, "018"},
        {"other code", {{"CODIGO_COMPENSACAO", "ted9"}}, "TED"},
        {"short code", {{"CODIGO_COMPENSACAO", "7"}}, "007"},
    };
    for (const auto& c : casos) EXPECT_EQ(Pos(Linha(brasil::SegmentoA(), c.mudancas), 18, 20), c.codigo) << c.nome;
}

TEST_F(BrasilRegistros, SegmentAByPaymentForm) {
    const std::string a = Linha(brasil::SegmentoA());
    EXPECT_EQ(Pos(a, 1, 17), "0010002300004A000");
    EXPECT_EQ(Pos(a, 18, 43), "700" "341" "00987" "1" "000000054321" "7X");
    EXPECT_EQ(Pos(a, 44, 73), "JOAO GONCALVES                ");
    EXPECT_EQ(Pos(a, 74, 104), "5001                17122026BRL");
    EXPECT_EQ(Pos(a, 105, 134), std::string(15, '0') + "000000000235050");
    EXPECT_EQ(Pos(a, 155, 177), std::string(23, '0'));
    EXPECT_EQ(Pos(a, 230, 230), "0");
    // form "03" blanks only the agency digit; form "10" the whole payee account
    const std::string doc = Linha(brasil::SegmentoA(), {}, "03");
    EXPECT_EQ(Pos(doc, 21, 43), "341" "00987" " " "000000054321" "7X");
    const std::string ordem = Linha(brasil::SegmentoA(), {}, "10");
    EXPECT_EQ(Pos(ordem, 21, 43), std::string(23, ' '));
    EXPECT_EQ(Pos(ordem, 18, 20), "700");
}

TEST_F(BrasilRegistros, SegmentBAddressAndAmounts) {
    const std::string b = Linha(brasil::SegmentoB(), {{"ABATIMENTO", 2.0}, {"VALOR_MORA", 1.5}});
    EXPECT_EQ(Pos(b, 1, 18), "0010002300004B   1");
    EXPECT_EQ(Pos(b, 19, 32), "00052998224725");
    // accents removed first, then upper-cased
    EXPECT_EQ(Pos(b, 33, 62), "RUA DAS ACACIAS, 120          ");
    EXPECT_EQ(Pos(b, 83, 127), "CHACARA        SIDROLANDIA         79170000MS");
    EXPECT_EQ(Pos(b, 128, 135), "20122026");
    EXPECT_EQ(Pos(b, 136, 210), "000000000235050" "000000000000200" "000000000000500" "000000000000150" + std::string(15, '0'));
    EXPECT_EQ(Pos(Linha(brasil::SegmentoB(), {{"TIPO_PESSOA_FAVORECIDO", "J"}}), 18, 18), "2");
}

TEST_F(BrasilRegistros, SlipSegmentsJAndJ52) {
    const std::string j = Linha(brasil::SegmentoJ(), {}, "31");
    EXPECT_EQ(Pos(j, 1, 17), "0010002300004J000");
    // with a document value the stored check digit is written as it is
    EXPECT_EQ(Pos(j, 18, 61), "34197987600002350501097123456789012345678901");
    // nominal = value - additions + deductions
    EXPECT_EQ(Pos(j, 92, 167), "20122026" "000000000234350" "000000000000500" "000000000001200" "17122026" "000000000235050");
    EXPECT_EQ(Pos(j, 183, 224), "5001                12345678            09");

    const std::string j52 = Linha(brasil::SegmentoJ52(), {}, "31");
    EXPECT_EQ(Pos(j52, 1, 20), "0010002300004J 00522");
    EXPECT_EQ(Pos(j52, 21, 35), "047231085000182");
    EXPECT_EQ(Pos(j52, 36, 75), "FRIGORIFICO SERRA" + std::string(23, ' '));
    EXPECT_EQ(Pos(j52, 76, 91), "1000052998224725");
    EXPECT_EQ(Pos(j52, 132, 147), "1" + std::string(15, '0'));
    // an empty payer kind counts as a company
    EXPECT_EQ(Pos(Linha(brasil::SegmentoJ52(), {{"TIPO_PESSOA_PAGADOR", ""}}, "31"), 20, 20), "2");
}

TEST_F(BrasilRegistros, BarcodeWithoutDocumentValueGetsItsCheckDigit) {
    auto& reg = Monta({{"VALOR_DOCUMENTO", 0.0}, {"VALOR_BRUTO", 450.0}}, "31");
    const std::string codigo = brasil::CodigoBarras(reg);
    // factor of 20/12/2026: 46376 - 35710 = 10666; the amount is the item's value
    EXPECT_EQ(codigo.substr(0, 4), "3419");
    EXPECT_EQ(codigo.substr(5), "106660000045000" "1097123456789012345678901");
    EXPECT_EQ(codigo[4] - '0', Digito_Codigo_Barras(codigo));
    EXPECT_NE(codigo[4], '0');
}

TEST_F(BrasilRegistros, BarcodeBillAndFgtsComplement) {
    const std::string o = Linha(brasil::SegmentoO(), {}, "11");
    EXPECT_EQ(Pos(o, 1, 17), "0010002300004O000");
    // a short barcode is filled with blanks
    EXPECT_EQ(Pos(o, 18, 61), "8581000000850000179" + std::string(25, ' '));
    EXPECT_EQ(Pos(o, 92, 122), "2012202617122026000000000235050");
    const std::string longo(50, '8');
    EXPECT_EQ(Pos(Linha(brasil::SegmentoO(), {{"CODIGO_BARRA_BOLETO", longo}}, "11"), 18, 61), std::string(44, '8'));

    const std::string w = Linha(brasil::SegmentoW(), {}, "11");
    EXPECT_EQ(Pos(w, 1, 16), "0010002300004W11");
    EXPECT_EQ(Pos(w, 17, 176), std::string(160, ' '));
    // letters and digits of the taxpayer id here, digits only in segment N
    EXPECT_EQ(Pos(w, 177, 240), "012100  1 47231085000182" "1234567890123456" "12345678901" + std::string(13, ' '));
    const std::string n = Linha(brasil::SegmentoN("17"), {{"ID_CONTRIBUINTE", "AB-12.3"}}, "17");
    EXPECT_EQ(Pos(n, 119, 132), "00000000000123");
    const std::string w2 = Linha(brasil::SegmentoW(), {{"ID_CONTRIBUINTE", "AB-12.3"}}, "11");
    EXPECT_EQ(Pos(w2, 187, 200), "AB123         ");
}

TEST_F(BrasilRegistros, TaxSegmentNByForm) {
    const std::string gps = Linha(brasil::SegmentoN("17"), {}, "17");
    EXPECT_EQ(Pos(gps, 1, 17), "0010002300004N000");
    EXPECT_EQ(Pos(gps, 18, 57), "5001" + std::string(36, ' '));
    EXPECT_EQ(Pos(gps, 58, 110), "ORVEX CARNES                  17122026000000000235050");
    EXPECT_EQ(Pos(gps, 111, 132), "00210001" "47231085000182");
    EXPECT_EQ(Pos(gps, 133, 185), "17112026000000000235050000000000000300" + std::string(15, '0'));

    const std::string darf = Linha(brasil::SegmentoN("16"), {{"VALOR_MORA", 2.0}}, "16");
    EXPECT_EQ(Pos(darf, 133, 230), "1600112026" "00000000000000123" "000000000235050" "000000000000700"
                                   "000000000000500" "20122026" + std::string(18, ' '));

    // 600.00 of 100 000.00 is 0.60 %
    const std::string simples = Linha(brasil::SegmentoN("18"), {{"VALOR_BRUTO", 600.0}}, "18");
    EXPECT_EQ(Pos(simples, 133, 179), "1800112026" "000000010000000" "0000060" "000000000060000");

    // DARJ: no form code; the document's digits
    const std::string darj = Linha(brasil::SegmentoN("21"), {}, "21");
    EXPECT_EQ(Pos(darj, 133, 156), "11004249" "0000000000445526");
    EXPECT_EQ(Pos(darj, 217, 230), "20122026112026");

    // GARE: two 14-digit amounts and a blank at 230
    for (const char* f : {"22", "23", "24"}) {
        const std::string gare = Linha(brasil::SegmentoN(f), {}, f);
        EXPECT_EQ(Pos(gare, 133, 154), std::string(f) + "20122026110042490114") << f;
        EXPECT_EQ(Pos(gare, 155, 186), "0000000000077112026" "0000000000003") << f;
        EXPECT_EQ(Pos(gare, 202, 240), "00000000000300" "00000000000700" + std::string(11, ' ')) << f;
    }
}

TEST_F(BrasilRegistros, DarfSimplesShareRoundsHalvesToEven) {
    struct Caso {
        double valor, receita;
        const char* percentual;
    } casos[] = {{600, 100000, "0000060"}, {1, 80000, "0000000"}, {3, 80000, "0000000"}, {5, 40000, "0000001"},
                 {7, 40000, "0000002"}, {100000, 100000, "0010000"}, {1e6, 10, "1000000000"}};
    for (const auto& c : casos) {
        auto& reg = Monta({{"VALOR_BRUTO", c.valor}, {"VALOR_RECEITA_BRUTA_ACUMULADA", c.receita}}, "18");
        EXPECT_EQ(brasil::PercentualReceitaBruta(reg), c.percentual) << c.valor << "/" << c.receita;
    }
}

TEST_F(BrasilRegistros, LotTrailerZerosOnlyForSlipLots) {
    auto& reg = Monta({}, "31");
    reg.QtdeRegistrosLote = 6;
    reg.SomaLote = 1960;
    const std::string boleto = layout::Preenche(brasil::TrailerLote(), reg);
    EXPECT_EQ(Pos(boleto, 1, 65), "00100025         000006000000000000196000" + std::string(18, '0') + "000000");
    for (const char* forma : {"01", "11", "17"}) {
        auto& outro = Monta({}, forma);
        EXPECT_EQ(Pos(layout::Preenche(brasil::TrailerLote(), outro), 60, 65), "      ") << forma;
    }
}

TEST_F(BrasilRegistros, AdditionsAndDeductionsOfAnItem) {
    const DateTime pagamento = DateTime::FromDate(2026, 12, 17);
    const DateTime hoje = DateTime::FromDateTime(2026, 12, 15, 9, 0, 0);
    const Valores base = {{"DESPESAS", 1.0}, {"TAXA_BOLETO", 2.0}, {"VALOR_MORA", 3.0}, {"MULTA", 4.0},
                          {"ABATIMENTO", 10.0}, {"TIPO_DESCONTO", "V"}, {"DESCONTO", 20.0}, {"DESCONTO_DIARIO", 0.5},
                          {"VALOR_BRUTO", 1000.0}};
    struct Caso {
        const char* nome;
        Valores mudancas;
        double adicoes, deducoes;
    } casos[] = {
        {"no discount dates", {}, 10, 10},
        {"discount date on the payment date",
         {{"DATA_DESCONTO1", pagamento}},
         10, 30},
        {"discount date before the payment date", {{"DATA_DESCONTO1", DateTime::FromDate(2026, 12, 16)}}, 10, 10},
        {"percent discount", {{"DATA_DESCONTO1", pagamento}, {"TIPO_DESCONTO", "P"}, {"DESCONTO", 2.0}}, 10, 30},
        // due on 20/12, today 15/12: five days of daily discount
        {"daily discount", {{"DATA_VENCIMENTO_ORIGINAL", DateTime::FromDate(2026, 12, 20)}}, 10, 12.5},
        {"due before the payment date", {{"DATA_VENCIMENTO_ORIGINAL", DateTime::FromDate(2026, 12, 16)}}, 10, 10},
        {"transfer", {{"TIPO", "T"}, {"DATA_DESCONTO1", pagamento}}, 0, 0},
    };
    for (const auto& c : casos) {
        Valores v = Com(base, c.mudancas);
        if (!v.count("DATA_DESCONTO1")) v["DATA_DESCONTO1"] = core::Variant();
        if (!v.count("DATA_VENCIMENTO_ORIGINAL")) v["DATA_VENCIMENTO_ORIGINAL"] = core::Variant();
        auto& reg = Monta(v, "31");
        brasil::CalculaAdicoesDeducoes(reg, pagamento, hoje);
        EXPECT_DOUBLE_EQ(reg.Adicoes, c.adicoes) << c.nome;
        EXPECT_DOUBLE_EQ(reg.Deducoes, c.deducoes) << c.nome;
    }
}

// ---- whole runs

class BrasilRun : public AmbienteRemessa {
protected:
    std::string Situacao() { return AmbienteRemessa::Situacao(kRunBrasil); }
    // Runs the writer; the file's lines (also of a file the validation refused), or none.
    std::vector<std::string> Roda() {
        EXPECT_TRUE(Abre(kRunBrasil));
        GeraPagamentoEletronicoBrasil(*janela, *senha);
        return LinhasDaRun();
    }
    static std::string Segmentos(const std::vector<std::string>& linhas) {
        std::string s;
        for (const auto& l : linhas) s += l[7] == '3' ? l.substr(13, 1) : l.substr(7, 1);
        return s;
    }
};

TEST_F(BrasilRun, WritesTheGoldenFileAndMarksTheRunSent) {
    ASSERT_TRUE(Abre(kRunBrasil));
    const std::string caminho = Pasta() + "PG171200.REM";
    pessoa.ExpectMessage("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoBrasil(*janela, *senha);
    pessoa.Verify();

    const auto arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    ConfereGolden(arquivos[0], "brasil.rem");
    const auto linhas = Linhas(arquivos[0]);
    for (const auto& linha : linhas) EXPECT_EQ(core::text::Length(linha), 240u) << linha;

    // lots (service, form): (1, 01) transfer, (20, 01), (5, 03), (98, 11), (22, 17), (98, 31)
    EXPECT_EQ(Segmentos(linhas), "0" "1AB5" "1AB5" "1AB5" "1OW5" "1N5" "1JJ5" "9");
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 14);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 11);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, static_cast<double>(linhas.size()));
    EXPECT_EQ(linhas.back().substr(17, 12), "000006000025");
    // the file totals what the run pays
    EXPECT_DOUBLE_EQ(senha->ValorTotalRemessa, 1500 + 2350.50 + 980 + 420 + 12000 + 850);
    EXPECT_DOUBLE_EQ(senha->ValorGerado, senha->ValorTotalRemessa);

    EXPECT_EQ(ErroRemessa, 0);
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1").AsString(),
              "PG171200");
}

TEST_F(BrasilRun, FgtsBillsNumberTheirTwoRecordsInSequence) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '11', FINALIDADE_DOC = 98, PAGAMENTO_FGTS = '1', "
        "CODIGO_BARRA_BOLETO = '85800000004200001791234567890123456789012345' WHERE SEQUENCIAL_MODALIDADE = 1004");
    pessoa.ExpectMessageContaining(" gerado !");
    const auto linhas = Roda();
    std::vector<std::string> lote;
    for (const auto& l : linhas)
        if (l[7] == '3' && (l[13] == 'O' || l[13] == 'W')) lote.push_back(l.substr(8, 6));
    EXPECT_EQ(lote, (std::vector<std::string>{"00001O", "00002W", "00003O", "00004W"}));
    // both items in one lot: its trailer counts header, four details and itself
    const auto o = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) { return l[13] == 'O'; });
    ASSERT_TRUE(o != linhas.end() && o + 4 < linhas.end());
    EXPECT_EQ((o + 4)->substr(7, 1), "5");
    EXPECT_EQ((o + 4)->substr(17, 24), "000006" "000000000000127000");
    EXPECT_EQ(linhas.back().substr(23, 6), "000024");
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(BrasilRun, AnFgtsFlagOtherThanOneWritesNoSegmentW) {
    for (const char* sql : {"UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET PAGAMENTO_FGTS = '0' WHERE SEQUENCIAL_MODALIDADE = 1101",
                            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET PAGAMENTO_FGTS = NULL WHERE SEQUENCIAL_MODALIDADE = 1101"}) {
        SCOPED_TRACE(sql);
        for (const auto& a : Arquivos()) std::filesystem::remove(a);
        Sql("UPDATE ORVEX_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 1");
        Sql(sql);
        pessoa.ExpectMessageContaining(" gerado !");
        const auto linhas = Roda();
        EXPECT_EQ(Segmentos(linhas), "0" "1AB5" "1AB5" "1AB5" "1O5" "1N5" "1JJ5" "9");
        EXPECT_EQ(linhas.back().substr(23, 6), "000024");
        EXPECT_EQ(Situacao(), "E");
    }
}

TEST_F(BrasilRun, AnItemOfAFormTheBankDoesNotTakeIsLeftOutAndTheTotalCheckStopsTheRun) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '41' WHERE SEQUENCIAL_MODALIDADE = 1002");
    pessoa.ExpectMessage(std::string("O Valor Total a Pagar não confere com a soma ") + "\r" +
                         "dos valores de pagamento de cada título!");
    const auto linhas = Roda();
    pessoa.Verify();
    // the lot of form 41 has its header and a trailer of two records and no amount
    auto it = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) { return l[7] == '1' && l.substr(11, 2) == "41"; });
    ASSERT_NE(it, linhas.end());
    ASSERT_NE(it + 1, linhas.end());
    EXPECT_EQ((it + 1)->substr(7, 1), "5");
    EXPECT_EQ((it + 1)->substr(17, 24), "000002" + std::string(18, '0'));
    EXPECT_DOUBLE_EQ(senha->ValorTotalRemessa - senha->ValorGerado, 2350.50);
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_EQ(Situacao(), "A");
}

TEST_F(BrasilRun, ARunWithoutLotsGetsTheFileTrailerAloneAndIsRejected) {
    Sql("DELETE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1");
    Sql("DELETE ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = 1");
    pessoa.ExpectMessage("Problemas com o Header do arquivo, tente gerá-lo novamente!");
    const auto linhas = Roda();
    pessoa.Verify();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].substr(0, 35), "00199999         000000000001000000");
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_EQ(Situacao(), "A");
}

struct CasoChecagem {
    const char* nome;
    std::vector<const char*> sql;
    std::vector<std::string> log;
};

class BrasilChecagem : public BrasilRun, public ::testing::WithParamInterface<CasoChecagem> {};

TEST_P(BrasilChecagem, LogsTheProblemAndCancelsBeforeAnyFile) {
    for (const char* sql : GetParam().sql) Sql(sql);
    ASSERT_TRUE(Abre(kRunBrasil));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoBrasil(*janela, *senha), core::Abort);
    pessoa.Verify();
    EXPECT_EQ(relatoriosMostrados, 1);
    EXPECT_EQ(Log(), GetParam().log);
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(), "A");
}

#define MOD "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET "
INSTANTIATE_TEST_SUITE_P(
    Brasil, BrasilChecagem,
    ::testing::Values(
        CasoChecagem{"SettledTitle",
                     {"UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('16/12/2026', 'DD/MM/YYYY') "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = 1001"},
                     {"Título já está liquidado!"}},
        CasoChecagem{"SalaryCardOutsidePayroll",
                     {MOD "MODALIDADE_PAGAMENTO = '04' WHERE SEQUENCIAL_MODALIDADE = 1001"},
                     {"Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"}},
        CasoChecagem{"SavingsForSuppliers",
                     {MOD "MODALIDADE_PAGAMENTO = '05' WHERE SEQUENCIAL_MODALIDADE = 1001"},
                     {"Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!"}},
        CasoChecagem{"SlipOutsideVariousPayments",
                     {MOD "FINALIDADE_DOC = 20 WHERE SEQUENCIAL_MODALIDADE = 1003"},
                     {"Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!"}},
        CasoChecagem{"SlipWithoutFreeField",
                     {MOD "CAMPO_LIVRE = NULL WHERE SEQUENCIAL_MODALIDADE = 1003"},
                     {"Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!"}},
        CasoChecagem{"BlankModalityOfATransfer",
                     {"UPDATE ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET MODALIDADE_PAGAMENTO = ' ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 5042"},
                     {"Modalidade de pagamento inválida ou não preenchida!"}},
        CasoChecagem{"DarfSimplesWithoutGrossRevenue",
                     {MOD "MODALIDADE_PAGAMENTO = '18', VALOR_RECEITA_BRUTA_ACUMULADA = NULL WHERE SEQUENCIAL_MODALIDADE = 1004"},
                     {"É necessário informar a \"Receita Bruta Acumulada\" (diferente de zero) na modalidade de pagamento!"}},
        CasoChecagem{"SeveralProblemsAreAllLogged",
                     {MOD "MODALIDADE_PAGAMENTO = '04' WHERE SEQUENCIAL_MODALIDADE = 1001",
                      MOD "FINALIDADE_DOC = 20 WHERE SEQUENCIAL_MODALIDADE = 1003"},
                     {"Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!",
                      "Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!"}}),
    [](const ::testing::TestParamInfo<CasoChecagem>& info) { return std::string(info.param.nome); });
#undef MOD

TEST_F(BrasilRun, InvalidTaxIdsAreNotCheckedWhateverTheConfiguration) {
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CGC = '11.111.111/1111-11'");
    pessoa.ExpectMessageContaining(" gerado !");
    EXPECT_FALSE(Roda().empty());
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Situacao(), "E");
}

}  // namespace
