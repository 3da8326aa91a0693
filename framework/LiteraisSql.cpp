#include "framework/LiteraisSql.h"

#include <cstdio>

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Text.h"

std::string LiteralTexto(const std::string& valor) {
    std::string r = "'";
    for (char c : valor) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'";
}

std::string LiteralNumero(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    return buf;
}

bool LiteralData(const std::string& valor, const core::FormatSettings& fs, std::string& literal) {
    core::DateTime d;
    if (!core::text::TryStrToDate(valor, d, fs)) return false;
    literal = "TO_DATE('" + core::text::FormatDateTime("dd/mm/yyyy", d, fs) + "', 'DD-MM-YYYY')";
    return true;
}

FalhaLiteral LiteralDoCampo(const std::string& classe, const std::string& valor, const core::FormatSettings& fs,
                            std::string& literal) {
    if (classe == "TStringField") {
        literal = LiteralTexto(valor);
        return FalhaLiteral::Nenhuma;
    }
    if (classe == "TDateTimeField") return LiteralData(valor, fs, literal) ? FalhaLiteral::Nenhuma : FalhaLiteral::Data;
    double n = 0;
    if (!core::text::TryStrToFloat(valor, n, fs)) return FalhaLiteral::Numero;
    literal = LiteralNumero(n);
    return FalhaLiteral::Nenhuma;
}
