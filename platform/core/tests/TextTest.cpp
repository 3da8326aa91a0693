#include <gtest/gtest.h>

#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

using namespace core::text;

TEST(Text, AnsiRoundTripAndUnmappable) {
    std::string utf8 = "Ação – €";
    std::string ansi = ToAnsi(utf8);
    EXPECT_EQ(ansi, std::string("A\xE7\xE3o \x96 \x80"));
    EXPECT_EQ(FromAnsi(ansi), utf8);
    EXPECT_EQ(ToAnsi("日"), "?");
}

// The bytes of each encoding length, at both ends of its range; appended after what is there.
TEST(Text, AppendUtf8AtEveryLengthBoundary) {
    const struct {
        char32_t cp;
        const char* bytes;
    } casos[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'ç', "\xC3\xA7"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {U'€', "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : casos) {
        std::string out = "x";
        AppendUtf8(out, c.cp);
        EXPECT_EQ(out, std::string("x") + c.bytes) << static_cast<uint32_t>(c.cp);
    }
}

// Well-formed text decodes alike in every mode; each mode keeps its own reading of stray bytes.
TEST(Text, NextCodePointByWayWithInvalidBytes) {
    using U = std::u32string;
    const struct {
        const char* bytes;
        U cp1252, byte, fourByteLead;
    } casos[] = {
        {"A\xC3\xA7", U{0x41, 0xE7}, U{0x41, 0xE7}, U{0x41, 0xE7}},
        {"\xE2\x82\xAC", U{0x20AC}, U{0x20AC}, U{0x20AC}},
        {"\xF0\x9F\x98\x80", U{0x1F600}, U{0x1F600}, U{0x1F600}},
        {"\xED\xA0\x80", U{0xD800}, U{0xD800}, U{0xD800}},  // a surrogate stays as it is
        {"\xE9t", U{0xE9, 0x74}, U{0x274}, U{0x274}},
        {"\x80z", U{0x20AC, 0x7A}, U{0x80, 0x7A}, U{0x3A}},
        {"\xFF" "ab", U{0xFF, 0x61, 0x62}, U{0xFF, 0x61, 0x62}, U{0x7862}},
        {"\xC3", U{0xC3}, U{0x03}, U{0x03}},
    };
    for (const auto& c : casos) {
        const std::string_view s = c.bytes;
        const std::pair<Utf8Invalid, const U*> modos[] = {
            {Utf8Invalid::AsCp1252, &c.cp1252}, {Utf8Invalid::AsByte, &c.byte}, {Utf8Invalid::AsFourByteLead, &c.fourByteLead}};
        for (const auto& [modo, esperado] : modos) {
            U out;
            for (size_t i = 0; i < s.size();) out += NextCodePoint(s, i, modo);
            EXPECT_EQ(out, *esperado) << s << " mode " << static_cast<int>(modo);
        }
    }
}

TEST(Text, CharacterWidths) {
    EXPECT_EQ(Length("São Paulo"), 9u);
    EXPECT_EQ(PadRight("Ação", 6), "Ação  ");
    EXPECT_EQ(PadLeft("42", 5, '0'), "00042");
    EXPECT_EQ(PadRight("Ações", 3), "Açõ");
    EXPECT_EQ(Copy("Ação", 2, 2), "çã");
    EXPECT_EQ(Copy("abc", 0, 2), "ab");
    EXPECT_EQ(UpperCase("ação"), "AÇÃO");
    EXPECT_TRUE(SameText("José", "JOSÉ"));
}

// ASCII runs take a short way; texts mixing them with accented letters or with stray
// Windows-1252 bytes must come out as the character-by-character rules give.
TEST(Text, AsciiRunsAndOtherCharactersMixed) {
    struct Caso {
        std::string texto, maiusculas, minusculas;
        size_t caracteres;
    };
    const Caso casos[] = {
        {"Nome_1 [x]", "NOME_1 [X]", "nome_1 [x]", 10},
        {"abç Déf", "ABÇ DÉF", "abç déf", 7},
        {"x\xE9y", "XÉY", "xéy", 3},  // a stray byte is read as its Windows-1252 letter
        {"", "", "", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(UpperCase(c.texto), c.maiusculas) << c.texto;
        EXPECT_EQ(LowerCase(c.texto), c.minusculas) << c.texto;
        EXPECT_EQ(Length(c.texto), c.caracteres) << c.texto;
    }
    // texts longer than a word: ASCII runs before, across and after the other characters
    const std::pair<std::string, size_t> comprimentos[] = {
        {"ABCDEFGH", 8}, {"ABCDEFGHçIJKLMNOPQ", 18}, {"0123456789abcdefç", 17}, {"12345678\xE9", 9},
        {"çABCDEFGHIJKLMNOP", 17}, {std::string(240, '0') + "ã" + std::string(7, ' '), 248}};
    for (const auto& [texto, caracteres] : comprimentos) EXPECT_EQ(Length(texto), caracteres) << texto;
    EXPECT_EQ(Copy("ab\xE9" "cd", 3, 2), "\xE9" "c");
    EXPECT_EQ(Copy("abçde", 4, 5), "de");
    EXPECT_EQ(ToAnsi("CR\r\nLF~"), "CR\r\nLF~");
    EXPECT_EQ(FromAnsi("a\x7F\x80\xE9"), "a\x7F" "€é");
    EXPECT_EQ(FromAnsi("\xC7" "ABC\x81" "de\xE3o "), "ÇABC?deão ");
    EXPECT_EQ(FromAnsi(std::string(20, 'A') + "\xE9" + std::string(9, 'b') + "\x80"),
              std::string(20, 'A') + "é" + std::string(9, 'b') + "€");

    struct Igual {
        const char* a;
        const char* b;
        bool iguais;
    };
    const Igual pares[] = {
        {"codigo_fornecedor", "CODIGO_FORNECEDOR", true},
        {"NOME", "NOMES", false},
        {"@", "`", false},  // one bit apart, but no letters
        {"[", "{", false},
        {"a\xE9", "AÉ", true},  // different sizes, the same letters
        {"é", "e", false},
    };
    for (const Igual& p : pares) EXPECT_EQ(SameText(p.a, p.b), p.iguais) << p.a << " / " << p.b;
}

struct FloatCase {
    const char* format;
    double value;
    const char* expected;
};

TEST(Text, FormatFloatPatterns) {
    const FloatCase cases[] = {
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0.005, "0,01"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"0.00", 2.675, "2,68"},
        {"000000", 42, "000042"},
        {"#.##", 0.5, ",5"},
        {"0.0#", 1.25, "1,25"},
        {"0.0#", 1.2, "1,2"},
        {"00\\.000\\.000\\/0000\\-00", 12345678000190.0, "12.345.678/0001-90"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"0", 2.5, "3"},
        {"R$ #,##0.00", 10, "R$ 10,00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(Text, FloatToStrAndBack) {
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(-2.5), "-2,5");
    // whole numbers up to fifteen digits, and the first beyond
    const std::pair<double, const char*> inteiros[] = {
        {1, "1"}, {-7, "-7"}, {100, "100"}, {4287, "4287"}, {999999999999999.0, "999999999999999"},
        {-123456789012345.0, "-123456789012345"}, {1e15, "1E15"}, {1234567890123456.0, "1,23456789012346E15"},
        {-0.0, "0"}, {20.000000000000004, "20"}};
    for (const auto& [v, texto] : inteiros) EXPECT_EQ(FloatToStr(v), texto) << texto;
    EXPECT_DOUBLE_EQ(StrToFloat(" 3,25 "), 3.25);
    EXPECT_THROW(StrToFloat("3,2,5"), core::ConvertError);
    EXPECT_EQ(ShortestNumber(1.5), "1.5");
    EXPECT_EQ(ShortestNumber(100), "100");
    EXPECT_EQ(ShortestNumber(0.1), "0.1");
}

TEST(Text, DatesFormatAndParse) {
    core::DateTime dt = core::DateTime::FromDateTime(2026, 3, 5, 14, 7, 9);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", dt), "05/03/2026 14:07:09");
    EXPECT_EQ(FormatDateTime("d \"de\" mmmm \"de\" yyyy", dt), "5 de março de 2026");
    EXPECT_EQ(FormatDateTime("hh:mm", dt), "14:07");
    EXPECT_EQ(StrToDate("05/03/2026"), dt.DateOf());
    EXPECT_EQ(StrToDate("05/03/2026 14:07:09"), dt);
    core::DateTime out;
    EXPECT_FALSE(TryStrToDate("31/02/2026", out));
    EXPECT_FALSE(TryStrToDate("abc", out));
}
