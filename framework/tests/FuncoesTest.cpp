#include <gtest/gtest.h>

#include "framework/Funcoes.h"
#include "platform/core/Errors.h"

namespace {

const char* kBarcode = "34195812100000100001234567890123456789012345";
const char* kLine = "34191234546789012345767890123457581210000010000";

}  // namespace

TEST(Funcoes, AlignmentCountsUntrimmedLength) {
    struct Case {
        std::string got, expected;
    };
    const Case cases[] = {
        {AlinhaDireita(" ab", 5), "  ab"},
        {AlinhaEsquerda("ab ", 5), "ab  "},
        {Centraliza("ab", 6), "  ab"},
        {Centraliza("abcdefgh", 4), "abcdefgh"},
        {ZerosAEsquerda("42", 5), "00042"},
        {AlinhaDireitaCorta("abcdef", 3), "abc"},
        {AlinhaEsquerdaCorta(" ab ", 3), "ab"},
        {AlinhaEsquerda("Ação", 6), "Ação  "},
        {ReplicaCaractere('x', 0), ""},
        {ReplicaTexto("ab", 3), "ababab"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Funcoes, RemoveAcentosTable) {
    EXPECT_EQ(RemoveAcentos("ÇÃO são ü"), "CAO sao ü");
    EXPECT_EQ(RemoveAcentos("nº 5 ½ \"x\""), "no 5    x ");
    EXPECT_EQ(RemoveAcentos("Œ²"), "R2");
    EXPECT_EQ(RemoveAcentos("O'Brien \"A\" 12"), "O Brien  A  12") << "plain ASCII loses its quotation marks too";
    EXPECT_EQ(RemoveAcentos(""), "");
}

TEST(Funcoes, NumbersAndRounding) {
    EXPECT_EQ(DocumentoQuinzeDigitos("12.345.678/0001-90"), "012345678000190");
    EXPECT_EQ(DocumentoQuinzeDigitos("abc"), "000000000000000");
    EXPECT_DOUBLE_EQ(TextoParaValor("1.234,56", -1), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaValor("x", -1), -1);
    EXPECT_DOUBLE_EQ(TruncaDecimais(2, 1.125), 1.12);  // an exact half goes to the even neighbour
    EXPECT_DOUBLE_EQ(TruncaDecimais(0, 2.5), 2.0);
    EXPECT_DOUBLE_EQ(TruncaDecimais(1, 0.36), 0.4);
}

TEST(Funcoes, SlipBarcodeAndDigitableLine) {
    EXPECT_TRUE(ValidaCodigoBarras(kBarcode));
    std::string wrong = kBarcode;
    wrong[4] = '6';
    EXPECT_FALSE(ValidaCodigoBarras(wrong));
    EXPECT_TRUE(ValidaLinhaDigitavel(kLine));
    for (int pos : {9, 20, 31}) {
        std::string bad = kLine;
        bad[static_cast<size_t>(pos)] = bad[static_cast<size_t>(pos)] == '0' ? '1' : '0';
        EXPECT_FALSE(ValidaLinhaDigitavel(bad)) << pos;
    }
    std::string letters = kBarcode;
    letters[10] = 'x';
    EXPECT_THROW(ValidaCodigoBarras(letters), core::ConvertError);
}

TEST(Funcoes, CheckDigits) {
    // field 1 of the worked example: 341912345 -> 4
    EXPECT_EQ(DigitoModulo("341912345", 10), 4);
    EXPECT_EQ(DigitoModulo("3419.1234-5", 10), 4);  // non-digits skipped
    EXPECT_EQ(DigitoModulo("0", 10), 0);
    EXPECT_EQ(DigitoModulo("261533", 11), 9);
    EXPECT_EQ(DigitoModulo("123", 7), 0);
    EXPECT_EQ(DigitoModulo11("261533", 9, false), "9");
    EXPECT_EQ(DigitoModulo11("261533", 9, true), "2");
    EXPECT_EQ(DigitoModulo11Sete("1"), "9");
}

TEST(Funcoes, AccessKeyChecks) {
    // 35 26 03 12345678000190 55 001 000000123 1 00000001 + dv
    std::string base = "3526031234567800019055001000000123100000001";
    std::string key = base + DigitoModulo11(base, 9, false);
    std::string msg;
    auto date = core::DateTime::FromDate(2026, 3, 10);
    ValidaChaveAcesso(key, 35, "", date, 55, 1, 123, "", msg);
    EXPECT_EQ(msg, "");
    ValidaChaveAcesso(key, 35, "12345678000190", date, 55, 1, 123, "", msg);
    EXPECT_EQ(msg, "");
    ValidaChaveAcesso(key, 41, "12345678000190", date, 55, 2, 123, "", msg);
    EXPECT_EQ(msg, "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n   Estado inválido\r\n"
                   "   Série inválida\r\nPor Favor Corrija a Informação e Tente Novamente!\r\n");
    ValidaChaveAcesso(key.substr(0, 43), 35, "", date, 55, 1, 123, "", msg);
    EXPECT_EQ(msg, "Chave de Acesso deve possuir 44 dígitos\r\n");
    std::string bad = key;
    bad[43] = bad[43] == '0' ? '1' : '0';
    ValidaChaveAcesso(bad, 35, "12345678000190", date, 55, 1, 123, "", msg);
    EXPECT_EQ(msg, "Chave de Acesso Inválida!\r\n");
}

TEST(Funcoes, TextsAndVariants) {
    EXPECT_EQ(DigestParaHex(SHA1Texto("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(CodificaBase64("abcd"), "YWJjZA==");
    EXPECT_EQ(JuntaLinhas("  a \r\n b\r\n"), "a b");
    EXPECT_EQ(SeparaTexto("a;b,,c\r\n", ";,"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(RemoveSimbolos("Ação! <x>?"), "Aão x");
    EXPECT_EQ(AjustaNomeArquivo("a/b:c*d?.pdf"), "a-b-c-d-.pdf");
    EXPECT_EQ(ApagaTrecho("abcdef", 2, 3), "aef");
    EXPECT_EQ(ValorSeNulo(core::Variant(), 5), core::Variant(5));
    EXPECT_EQ(SeVariant(true, "a", "b"), core::Variant("a"));
    EXPECT_EQ(NomeMes(3), "Março");
    auto parts = DecompoeDataHora(core::DateTime::FromDateTime(2026, 12, 17, 8, 30, 15, 250));
    EXPECT_EQ(parts.Ano, 2026);
    EXPECT_EQ(parts.Milissegundo, 250);
}
