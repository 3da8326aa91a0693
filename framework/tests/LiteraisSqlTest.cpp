#include <gtest/gtest.h>

#include "framework/LiteraisSql.h"
#include "platform/core/FormatSettings.h"

namespace {

TEST(LiteraisSql, TextoDobraAsAspas) {
    const struct {
        const char* valor;
        const char* literal;
    } casos[] = {{"", "''"}, {"BOI GORDO", "'BOI GORDO'"}, {"D'Ávila", "'D''Ávila'"}, {"''", "''''''"}};
    for (const auto& c : casos) EXPECT_EQ(LiteralTexto(c.valor), c.literal) << c.valor;
}

TEST(LiteraisSql, NumeroComPontoEAteQuinzeDigitos) {
    const struct {
        double valor;
        const char* literal;
    } casos[] = {{0, "0"}, {12.5, "12.5"}, {-3, "-3"}, {0.1 + 0.2, "0.3"}, {1234567.891, "1234567.891"}, {1e20, "1e+20"}};
    for (const auto& c : casos) EXPECT_EQ(LiteralNumero(c.valor), c.literal) << c.valor;
}

TEST(LiteraisSql, DataDigitadaOuRecusada) {
    const core::FormatSettings& fs = core::FormatSettings::PtBR();
    const struct {
        const char* valor;
        bool data;
        const char* literal;
    } casos[] = {
        {"05/03/2026", true, "TO_DATE('05/03/2026', 'DD-MM-YYYY')"},
        {"29/02/2024", true, "TO_DATE('29/02/2024', 'DD-MM-YYYY')"},
        {"29/02/2026", false, "antes"},
        {"abc", false, "antes"},
        {"", false, "antes"},
    };
    for (const auto& c : casos) {
        std::string literal = "antes";
        EXPECT_EQ(LiteralData(c.valor, fs, literal), c.data) << c.valor;
        EXPECT_EQ(literal, c.literal) << c.valor;
    }
}

TEST(LiteraisSql, LiteralDoTipoDoCampo) {
    const core::FormatSettings& fs = core::FormatSettings::PtBR();
    const struct {
        const char* classe;
        const char* valor;
        FalhaLiteral falha;
        const char* literal;
    } casos[] = {
        {"TStringField", "12,5", FalhaLiteral::Nenhuma, "'12,5'"},
        {"TStringField", "D'Ávila", FalhaLiteral::Nenhuma, "'D''Ávila'"},
        {"TDateTimeField", "05/03/2026", FalhaLiteral::Nenhuma, "TO_DATE('05/03/2026', 'DD-MM-YYYY')"},
        {"TDateTimeField", "29/02/2026", FalhaLiteral::Data, "antes"},
        {"TFloatField", "12,5", FalhaLiteral::Nenhuma, "12.5"},
        {"TIntegerField", "abc", FalhaLiteral::Numero, "antes"},
        {"", "7", FalhaLiteral::Nenhuma, "7"},
        {"", "05/03/2026", FalhaLiteral::Numero, "antes"},
    };
    for (const auto& c : casos) {
        std::string literal = "antes";
        EXPECT_EQ(LiteralDoCampo(c.classe, c.valor, fs, literal), c.falha) << c.classe << " " << c.valor;
        EXPECT_EQ(literal, c.literal) << c.classe << " " << c.valor;
    }
}

}  // namespace
