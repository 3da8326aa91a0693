#include "bankfiles/remittance/TextoRemessa.h"

#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

int ComprimentoCaracteres(std::string_view texto) { return static_cast<int>(core::text::Length(texto)); }

std::string PrimeirosCaracteres(std::string_view texto, int n) {
    return n <= 0 ? std::string() : core::text::Copy(texto, 1, n);
}

std::string Completa_Zeros(std::string_view texto, int largura) {
    int falta = largura - ComprimentoCaracteres(texto);
    return falta > 0 ? std::string(static_cast<size_t>(falta), '0') + std::string(texto) : std::string(texto);
}

std::string Completa_Brancos(std::string_view texto, int largura) {
    int falta = largura - ComprimentoCaracteres(texto);
    return falta > 0 ? std::string(texto) + std::string(static_cast<size_t>(falta), ' ') : std::string(texto);
}

std::string Espacos(int largura) { return largura > 0 ? std::string(static_cast<size_t>(largura), ' ') : std::string(); }

std::string FormataCep(std::string_view texto) {
    std::string digitos = SomenteNumeros(texto);
    size_t i = 0;
    while (i + 1 < digitos.size() && digitos[i] == '0') ++i;
    digitos = digitos.substr(i);
    if (digitos.empty()) digitos = "0";
    if (digitos.size() < 8) digitos.insert(0, 8 - digitos.size(), '0');
    return digitos;
}

std::string SomenteAlfanumericos(std::string_view texto) {
    std::string r;
    for (char c : texto)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) r += c;
    return r;
}

std::string MaiusculasSemAcento(std::string_view texto) {
    // Accents first: an accented lower-case letter becomes its upper-case plain letter.
    std::string r = RemoveAcentos(texto);
    for (auto& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

namespace remessa {

std::string Texto(db::DataSet& ds, const char* coluna) { return ds.FieldByName(coluna).AsString(); }
std::string TextoAparado(db::DataSet& ds, const char* coluna) { return core::text::Trim(Texto(ds, coluna)); }
double Numero(db::DataSet& ds, const char* coluna) {
    auto& f = ds.FieldByName(coluna);
    return f.IsNull() ? 0.0 : f.AsFloat();
}
bool Vazio(db::DataSet& ds, const char* coluna) { return TextoAparado(ds, coluna).empty(); }

}  // namespace remessa
