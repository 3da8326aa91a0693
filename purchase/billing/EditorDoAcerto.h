#pragma once
// What the windows the settlement editor opens (payment lines, discounts, justification,
// producer invoices) and the shortcuts reach of the editor: the datasets of the settlement
// being edited and the steps they start. They see only this, so that the editor and they need
// not include each other.
#include <string>

namespace db {
class Query;
}

class EditorDoAcerto {
public:
    // Set by the justification window once it stored the justification.
    bool gravouJustificativa = false;

    // The settlement's producer invoices, slaughter lots, payment lines and the advances of
    // its invoice.
    virtual db::Query& NotasDoAcerto() = 0;
    virtual db::Query& LotesDoAcerto() = 0;
    virtual db::Query& PagamentosDoAcerto() = 0;
    virtual db::Query& AdiantamentosDaNota() = 0;
    // The seller's code as its field shows it.
    virtual std::string CodigoPecuarista() const = 0;
    virtual bool EditorVisivel() const = 0;

    virtual void GravaLinhaNota() = 0;
    virtual void GravaOcorrenciaPendente() = 0;

protected:
    ~EditorDoAcerto() = default;
};

// The open settlement editor, nullptr when there is none.
EditorDoAcerto* EditorAcertoAberto();
