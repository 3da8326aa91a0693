#pragma once
// What the windows opened from the billing list reach of it: the list's current order, the
// chosen company with its parameters, and the search. They see only this, so that the list
// and they need not include each other.
#include <string>

#include "platform/core/DateTime.h"

namespace db {
class Query;
}

// The criteria of a search (0 any; situations "" unset).
struct CriteriosFaturamento {
    double empresa = 0, assessor = 0, proprietario = 0, ordem = 0, especie = 0;
    int data = 1;  // 0 purchase, 1 slaughter, 2 closing, 3 emission, -1 no date
    core::DateTime inicio, fim;
    std::string situacoes[6] = {"", "", "RE", "", "", ""};
};

class ListaOrdensFaturamento {
public:
    // The list's orders, on the current one.
    virtual db::Query& Ordens() = 0;
    // The chosen company, its billing parameters and its materials parameters.
    virtual db::Query& EmpresaEscolhida() = 0;
    virtual db::Query& ParametrosEmpresa() = 0;
    virtual db::Query& ParametrosMateriais() = 0;

    virtual void Pesquisa(const CriteriosFaturamento& c) = 0;
    virtual void PesquisaPadrao() = 0;
    // "Visualizar Todos" turned over (the search is the caller's).
    virtual void InverteVisualizarTodos() = 0;

protected:
    ~ListaOrdensFaturamento() = default;
};

// The open billing list, nullptr when there is none.
ListaOrdensFaturamento* ListaFaturamentoAberta();
