#pragma once
// The small readers the writers' record tables are built from. The sources are generic
// lambdas: one helper serves every writer's record type and still passes as a field source.
// A writer brings them in with a using-directive; a helper of its own with the same name
// hides the shared one.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace remessa {

// a-z upper-cased; everything else as it is.
inline std::string MaiusculasAZ(std::string texto) {
    for (auto& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

// Whether valor is one of lista.
inline bool Em(const std::string& valor, std::initializer_list<const char*> lista) {
    for (const char* v : lista)
        if (valor == v) return true;
    return false;
}

// Field shorthands that know the record type, so that a lambda passes as their source.
template <class R>
struct TCampoN {
    layout::Campo<R> operator()(int i, int f, std::function<std::string(R&)> fonte) const {
        return layout::N<R>(i, f, std::move(fonte));
    }
};
template <class R>
struct TCampoX {
    // maiusculas: upper-cased and accents removed
    layout::Campo<R> operator()(int i, int f, std::function<std::string(R&)> fonte, bool maiusculas = false) const {
        return layout::X<R>(i, f, std::move(fonte), maiusculas);
    }
};
// The parts, one after the other, as one record.
template <class R>
struct TJunta {
    layout::Registro<R> operator()(std::vector<layout::Registro<R>> partes) const {
        layout::Registro<R> r;
        for (auto& p : partes)
            for (auto& campo : p) r.push_back(std::move(campo));
        return r;
    }
};

// Writers whose record holds the data sets by reference (r.Item, r.Parametro, r.Lote, r.Pagamento).
namespace campos {

using layout::NC;
using layout::XC;
using remessa::Numero;
using remessa::Texto;
using remessa::TextoAparado;

template <class R>
void Junta(layout::Registro<R>& destino, const layout::Registro<R>& origem) {
    destino.insert(destino.end(), origem.begin(), origem.end());
}

inline std::string DDMMYYYY(core::DateTime d) { return FormataDataRemessa(d, "DDMMYYYY"); }
inline std::string Cents(double v, int n) { return ValorCentavos(v, n); }
inline std::string Contador(double v) { return std::to_string(static_cast<long long>(v)); }

// First n characters of an item column, of an account column, of an item column's digits.
inline constexpr auto P = [](auto& r, const char* coluna, int n) {
    return PrimeirosCaracteres(Texto(r.Item, coluna), n);
};
inline constexpr auto Param = [](auto& r, const char* coluna, int n) {
    return PrimeirosCaracteres(Texto(r.Parametro, coluna), n);
};
inline constexpr auto Digitos = [](auto& r, const char* coluna, int n) {
    return PrimeirosCaracteres(SomenteNumeros(Texto(r.Item, coluna)), n);
};
inline constexpr auto DataItem = [](auto& r, const char* coluna) {
    return DDMMYYYY(r.Item.FieldByName(coluna).AsDateTime());
};
inline constexpr auto DataPagamento = [](auto& r) {
    return DDMMYYYY(r.Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
};
inline constexpr auto ModalidadeLote = [](auto& r) { return Texto(r.Lote, "MODALIDADE_PAGAMENTO"); };
inline constexpr auto Adicoes = [](auto& r) { return r.Valores.ValorDespesas + r.Valores.ValorMora; };
inline constexpr auto Deducoes = [](auto& r) { return r.Valores.ValorAbatimento + r.Valores.ValorDesconto; };

}  // namespace campos

// Writers whose context holds the data sets by pointer (c.Item, c.Parametro, c.Lote).
namespace contexto {

inline std::string Campo(db::DataSet* ds, const char* nome) { return ds->FieldByName(nome).AsString(); }
inline double Valor(db::DataSet* ds, const char* nome) { return ds->FieldByName(nome).AsFloat(); }

inline constexpr auto Item = [](auto& c, const char* nome) { return Campo(c.Item, nome); };
inline constexpr auto Param = [](auto& c, const char* nome) { return Campo(c.Parametro, nome); };
inline constexpr auto Modalidade = [](auto& c) { return Campo(c.Lote, "MODALIDADE_PAGAMENTO"); };
inline constexpr auto Pessoa = [](auto& c, const char* nome) {
    return Item(c, nome) == "F" ? std::string("1") : std::string("2");
};

// Sources: an item column, first n characters, with the usual treatments.
inline auto ItemPrim(const char* nome, int n) {
    return [nome, n](auto& c) { return PrimeirosCaracteres(Item(c, nome), n); };
}
inline auto ItemDigitos(const char* nome, int n) {
    return [nome, n](auto& c) { return PrimeirosCaracteres(SomenteNumeros(Item(c, nome)), n); };
}
// Plain first, then cut (the field is upper-cased by the layout).
inline auto ItemPlano(const char* nome, int n) {
    return [nome, n](auto& c) { return PrimeirosCaracteres(RemoveAcentos(Item(c, nome)), n); };
}
inline auto ItemData(const char* nome) {
    return [nome](auto& c) { return FormataDataRemessa(c.Item->FieldByName(nome).AsDateTime(), "DDMMYYYY"); };
}
inline auto ItemCentavos(const char* nome, int n) {
    return [nome, n](auto& c) { return ValorCentavos(Valor(c.Item, nome), n); };
}
template <class C>
auto Centavos(double C::*membro, int n) {
    return [membro, n](C& c) { return ValorCentavos(c.*membro, n); };
}
inline auto DataPagamentoRun() {
    return [](auto& c) { return FormataDataRemessa(c.DataPagamento, "DDMMYYYY"); };
}
inline auto NumeroLote() {
    return [](auto& c) { return Campo(c.Lote, "NUMERO_LOTE"); };
}

}  // namespace contexto
}  // namespace remessa
