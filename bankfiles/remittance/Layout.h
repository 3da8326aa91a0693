#pragma once
// Records of the remittance layouts as data: each record is a table of fields, filled by one
// routine and checked once for contiguity.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace layout {

// N: zero-filled on the left; X: blank-filled on the right. Livre: written as it comes, so a
// missing value shortens the record. A value longer than its field is reported (see
// TEscopoExcesso) and cut to the field: the bank would read every later field shifted.
enum class Picture { N, X, Livre };

// Receives each value that did not fit its field (columns inicio-fim), while it lives.
using TAvisoExcesso = std::function<void(int inicio, int fim, const std::string& valor)>;
class TEscopoExcesso {
public:
    explicit TEscopoExcesso(TAvisoExcesso aviso);
    ~TEscopoExcesso();
    TEscopoExcesso(const TEscopoExcesso&) = delete;
    TEscopoExcesso& operator=(const TEscopoExcesso&) = delete;

private:
    TAvisoExcesso anterior_;
};

template <class Ctx>
struct Campo {
    int Inicio = 0;  // first column, from 1
    int Fim = 0;     // last column
    Picture Tipo = Picture::X;
    bool Maiusculas = false;  // accents removed, then a-z upper-cased
    std::function<std::string(Ctx&)> Fonte;
    // A constant that fits its field, kept as it is written into the record.
    std::string Fixo{};
    bool TemFixo = false;
    int Largura() const { return Fim - Inicio + 1; }
};

template <class Ctx>
using Registro = std::vector<Campo<Ctx>>;

// One field's value, padded to its width.
std::string PreencheValor(std::string valor, int largura, Picture tipo, bool maiusculas);
// The same, appended to the record being built.
void AcrescentaValor(std::string& linha, std::string valor, int largura, Picture tipo, bool maiusculas);
// The same for the field of columns inicio-fim; a longer value is reported and cut.
void AcrescentaCampo(std::string& linha, std::string valor, int inicio, int fim, Picture tipo, bool maiusculas);

// The constant padded to its field, where it fits (false for a longer one: it is reported and
// cut each time it is written).
bool Fixo(const std::string& valor, int largura, Picture tipo, std::string& fixo);

// Empty when the fields run from column 1 to comprimento without gap or overlap and every
// field has a source; otherwise a description of the first fault.
std::string ChecaContiguidade(const std::vector<std::pair<int, int>>& faixas, int comprimento,
                              bool todosComFonte = true);

template <class Ctx>
std::string Preenche(const Registro<Ctx>& registro, Ctx& ctx) {
    std::string linha;
    if (!registro.empty()) linha.reserve(static_cast<size_t>(std::max(registro.back().Fim, 0)) + 8);
    for (const auto& campo : registro) {
        if (campo.TemFixo) {
            linha += campo.Fixo;
            continue;
        }
        AcrescentaCampo(linha, campo.Fonte ? campo.Fonte(ctx) : std::string(), campo.Inicio, campo.Fim, campo.Tipo,
                        campo.Maiusculas);
    }
    return linha;
}

template <class Ctx>
std::string Checa(const Registro<Ctx>& registro, int comprimento) {
    std::vector<std::pair<int, int>> faixas;
    bool todos = true;
    for (const auto& campo : registro) {
        faixas.emplace_back(campo.Inicio, campo.Fim);
        todos = todos && static_cast<bool>(campo.Fonte);
    }
    return ChecaContiguidade(faixas, comprimento, todos);
}

// The same for each named record, in order: empty when all pass, else the first fault with
// the record's name.
template <class Ctx>
std::string ChecaTodos(const std::vector<std::pair<const char*, const Registro<Ctx>*>>& registros, int comprimento) {
    for (const auto& [nome, registro] : registros) {
        std::string erro = Checa(*registro, comprimento);
        if (!erro.empty()) return std::string(nome) + ": " + erro;
    }
    return {};
}

// A constant source.
template <class Ctx>
std::function<std::string(Ctx&)> Const(std::string valor) {
    return [v = std::move(valor)](Ctx&) { return v; };
}

// Shorthands for declaring a field.
template <class Ctx>
Campo<Ctx> N(int inicio, int fim, std::function<std::string(Ctx&)> fonte) {
    return {inicio, fim, Picture::N, false, std::move(fonte)};
}
template <class Ctx>
Campo<Ctx> X(int inicio, int fim, std::function<std::string(Ctx&)> fonte, bool maiusculas = false) {
    return {inicio, fim, Picture::X, maiusculas, std::move(fonte)};
}
template <class Ctx>
Campo<Ctx> Livre(int inicio, int fim, std::function<std::string(Ctx&)> fonte) {
    return {inicio, fim, Picture::Livre, false, std::move(fonte)};
}
// A constant field, written as its source would write it each time.
template <class Ctx>
Campo<Ctx> Constante(int inicio, int fim, Picture tipo, std::string valor) {
    Campo<Ctx> campo{inicio, fim, tipo, false, Const<Ctx>(valor)};
    campo.TemFixo = Fixo(valor, campo.Largura(), tipo, campo.Fixo);
    return campo;
}
template <class Ctx>
Campo<Ctx> NC(int inicio, int fim, std::string valor) {
    return Constante<Ctx>(inicio, fim, Picture::N, std::move(valor));
}
template <class Ctx>
Campo<Ctx> XC(int inicio, int fim, std::string valor = {}) {
    return Constante<Ctx>(inicio, fim, Picture::X, std::move(valor));
}

}  // namespace layout
