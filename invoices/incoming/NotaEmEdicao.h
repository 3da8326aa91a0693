#pragma once
// What the windows the incoming-invoice editor opens (items, cattle items, taxation, other
// taxes, the purchase referred to, the advance titles) reach of it: the sources of its tabs,
// the state they share with it and the reopening of its due dates. They see only this, so
// that the editor and they need not include each other.
#include <string>

namespace db {
class DataSource;
}

class NotaEmEdicao {
public:
    // The purchase the invoice refers to, as its window leaves it.
    std::string compra_ref;
    int utiliza_nfe = 0;
    std::string codigo_pais;

    virtual db::DataSource& FonteItens() = 0;
    virtual db::DataSource& FonteItensBovinos() = 0;
    virtual db::DataSource& FonteTributacao() = 0;
    virtual db::DataSource& FonteOutraTributacao() = 0;
    virtual void AbreTitulos() = 0;

protected:
    ~NotaEmEdicao() = default;
};

// The open invoice editor, nullptr when there is none.
NotaEmEdicao* NotaEmEdicaoAberta();
