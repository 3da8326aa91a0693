#pragma once
// The rules of a manual outgoing invoice's tax lines that need no window: the tax of a line, the
// taxation-type texts, the kind of nature the invoice's states admit and the checks before a
// line is posted.
#include <optional>
#include <string>

#include "platform/core/Variant.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class Component;
class WinControl;
}  // namespace ui

namespace tributacao_avulsa {

// Base times rate, rounded to a whole number with ties to even, over 100.
double ImpostoDebitado(double base, double aliquota);
// What the check before posting writes for a taxation type: 1 "Tributado", 2 "Isentas",
// 3 "Outras", 5 "Substituicao", anything else empty.
std::string DescricaoTipoTributacao(int tipo);
// The taxes the server generates from the items (1, 2, 3, 4 and 11): never typed by hand.
bool ImpostoGerado(double tipo);

// The TIPO_NATUREZA an invoice's states admit ("DE" same state, "EI" abroad, "FE" another
// state) and the refusal of any other.
struct NaturezaExigida {
    const char* tipo;
    const char* mensagem;
};
const NaturezaExigida& NaturezaDaNota(const std::string& ufEmpresa, const std::string& ufNota);

// What the checks read beside the line: the nature as typed in the editor, the states of the
// company and of the invoice (as stored), and the invoice's company.
struct ContextoLinha {
    std::string textoNatureza;
    std::string ufEmpresa;
    std::string ufNota;
    core::Variant empresa;
};
struct RecusaLinha {
    std::string mensagem;
    bool naNatureza;  // the nature field takes the focus
};
// The checks before a line is posted, in order; the first refusal, or none. On the way the
// line takes the nature's names and the taxation type's description.
std::optional<RecusaLinha> VerificaLinha(db::DataSet& linha, const ContextoLinha& contexto);

// TIPO_NATUREZA and NOME (as stored and upper-cased) of an outgoing nature typed as text;
// nullopt when the text is no number or no such nature exists.
struct Natureza {
    std::string tipo;
    std::string nome;
    std::string nomeMaiusculo;
};
std::optional<Natureza> LeNatureza(const std::string& texto);

// The context of the open invoice editor and list: the invoice's state as stored (its UF query
// reopened), the state of the invoice's company (UF_EMPRESA of the list's row, else the UF of
// the list's company) and the invoice's company.
ContextoLinha ContextoDaNotaAberta(const std::string& textoNatureza);
// The lookup of outgoing natures of one TIPO_NATUREZA by name; the chosen code or Null.
core::Variant PesquisaNatureza(ui::Component* dono, const std::string& tipoNatureza, const std::string& tituloNome);
// The lookup of the taxes a clerk may type for the invoice's company; the chosen code or Null.
core::Variant PesquisaImposto(ui::WinControl* campo);
// The description of a tax a clerk may type; Null for a generated tax or an unknown code.
core::Variant DescricaoImpostoDigitavel(const core::Variant& tipo);

}  // namespace tributacao_avulsa
