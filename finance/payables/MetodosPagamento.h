#pragma once
// The payment methods of the fixed-list bank tabs of the modality window and what each
// method shows, apart from the window: the list items and the code and columns each sets,
// which page of the bank's tab a code opens with which payee panels, and the tax panels.
#include <optional>
#include <string>
#include <vector>

namespace pagar {

// What choosing a method does to one column of the modality row.
struct Efeito {
    enum class Tipo { Limpa, Esvazia, Define };  // null, empty text, a value
    Tipo tipo;
    std::string coluna;
    std::string valor;
    bool operator==(const Efeito&) const = default;
};

// A bank's fixed list of methods, by the name of its list on the tab.
struct ListaMetodos {
    const char* combo;
    int banco;
    const char* leiaute;  // "CNAB 240", "outro" (any other) or empty (any)
    std::vector<std::string> textos;
};
const std::vector<ListaMetodos>& ListasMetodos();
const ListaMetodos* ListaDoCombo(const std::string& combo);

struct EscolhaMetodo {
    std::string codigo;            // MODALIDADE_PAGAMENTO; empty when no item is chosen
    std::vector<Efeito> efeitos;   // in the order they apply
    bool enviaObservacao = true;   // Santander: may the title's electronic-payment note go with it
};

// What choosing item (-1: none) of the list does to a row, new or stored, with the FGTS box
// on or off. Nothing for a list the tables do not know.
std::optional<EscolhaMetodo> EscolheMetodo(const std::string& combo, int item, bool insercao, bool fgts);

// The item of the list whose code is the row's; -1 when none.
int ItemDoCodigo(const std::string& combo, const std::string& codigo);

enum class Pagina { Credito, Boleto, Tributo, Ipva, Contas, Pix };
enum class Favorecido { Ambos, Nome, Nenhum };

struct PaginaMetodo {
    Pagina pagina;
    Favorecido favorecido;
    bool fgts = false;  // slip of a bill that may be FGTS: the tax page may show beside it
};

// The page of the bank's tab a method code opens; nothing for a code the bank does not list,
// which leaves the pages as they were.
std::optional<PaginaMetodo> PaginaDoMetodo(int banco, bool cnab240, const std::string& codigo);

// The pages a bank's tab has, in the order of the table above.
std::vector<Pagina> PaginasDoBanco(int banco, bool cnab240);

enum class PainelTributo { Data, Parcela, Receita, Outras, Inscricao, Divida, Servico, Referencia, Inss, Honorario,
                           TipoDocumento };

struct TributoMetodo {
    std::vector<PainelTributo> paineis;  // shown; every other tax panel hidden
    std::optional<std::string> rotulo;   // of the fiscal-year field; nothing keeps it
    std::optional<bool> referencia;      // whether the reference field may be typed in
    bool pesquisaGps = false;            // the GPS code lookup button
};

// The tax panels of a code on the bank's tax page; nothing when the code has none there.
std::optional<TributoMetodo> TributoDoMetodo(int banco, bool cnab240, const std::string& codigo);

// What a method does to one service-type or clearing-house group of its bank's tab: the
// items it enables or disables (counted from 0; items it does not name keep their state),
// or the whole group (item -1).
struct ItemServico {
    std::string grupo;
    int item;
    bool habilitado;
    bool operator==(const ItemServico&) const = default;
};
std::vector<ItemServico> ItensDeServico(int banco, bool cnab240, const std::string& codigo);

// Whether a list text such as "01, 03, 05" holds the code: as a piece of its text, as the
// tabs with lists from the database compare; an empty code is in no list.
bool NaLista(const std::string& lista, const std::string& codigo);

// The method families of the Banrisul, Safra, Sofisa and Sicoob tabs.
struct FamiliasBanco {
    int banco;
    const char* sufixo;            // of the tab's controls
    const char* combo;             // its method list
    const char* credito;
    const char* boleto;
    const char* contas;
    const char* tributo;
    const char* pix;               // its own PIX page; Banrisul's PIX is on the credit page
    const char* creditoPreparo;    // the credit family of the new-row preparation
    const char* compensacaoFixa;   // Sofisa and Sicoob: credit codes whose clearing house is fixed
    const char* mantemCodBar;      // credit codes after which the slip's barcode type stays
};
const FamiliasBanco* FamiliasDoBanco(int banco);

// The clearing house a credit code of these tabs takes, by the set-up or by the new-row
// preparation: "700" for a DOC, "018" for a TED, "009" for a PIX, at Safra the item of the
// code; empty to clear it, nothing when the code leaves it as it is.
std::optional<std::string> CompensacaoDoMetodo(int banco, const std::string& codigo, bool preparo);

}  // namespace pagar
