#pragma once
// What the windows opened from the manual outgoing invoice list read of it: its invoices (on
// the current one) and the company chosen in its company box.
namespace db {
class Query;
}

class ListaNotaAvulsa {
public:
    virtual db::Query& Q_Nota_Saida() = 0;
    // The company of combo_empresas.
    virtual double EmpresaSelecionada() const = 0;

protected:
    ~ListaNotaAvulsa() = default;
};

inline ListaNotaAvulsa*& ListaNotaAvulsaAbertaVariavel() {
    static ListaNotaAvulsa* aberta = nullptr;
    return aberta;
}
// The open list, nullptr when there is none.
inline ListaNotaAvulsa* ListaNotaAvulsaAberta() { return ListaNotaAvulsaAbertaVariavel(); }
inline void DefineListaNotaAvulsaAberta(ListaNotaAvulsa* lista) { ListaNotaAvulsaAbertaVariavel() = lista; }
