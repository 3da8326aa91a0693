#pragma once
// What the windows opened from the purchase-order list (its search, the order's detail and
// items, the justification) reach of it: the list's orders, their totals, the chosen company
// and its purchase parameters. They see only this, so that the list and they need not include
// each other.
namespace db {
class DataSource;
class Query;
}  // namespace db

class ListaOrdens {
public:
    // The list's orders, on the current one, and the source the grid and memo show them by.
    virtual db::Query& Ordens() = 0;
    virtual db::DataSource& FonteOrdens() = 0;
    virtual db::Query& TotaisOrdens() = 0;
    virtual db::Query& EmpresaEscolhida() = 0;
    virtual db::Query& ParametrosCompra() = 0;

protected:
    ~ListaOrdens() = default;
};

// The open purchase-order list, nullptr when there is none.
ListaOrdens* ListaOrdensAberta();
