#pragma once
// What the real settlement editor and the windows opened from the real settlements of an
// order (payment lines, discounts, printout) reach of that list: its current settlement and
// the working state the list and the editor share. They see only this, so that the list and
// they need not include each other.
#include <string>

namespace db {
class Query;
}

class AcertosReais {
public:
    // Working state shared with the editor: "N" until a new settlement's first post, then "A".
    std::string situacao_outroacerto = "A";
    double NumeroLote = 0, desconto_pf = 0, adiantamento = 0, adiantamento_compra = 0;
    int exclusao = 0;

    // The order's real settlements, on the one being edited.
    virtual db::Query& QueryOutroAcerto() const = 0;
    virtual double Ordem() const = 0;
    virtual double Empresa() const = 0;
    virtual void AtivaQueryAcerto() = 0;
    // Reopens the list on the given settlement.
    virtual void AtivaQueryAcerto(double idAcerto) = 0;

protected:
    ~AcertosReais() = default;
};

// The open real settlement list, nullptr when there is none.
AcertosReais* AcertosReaisAbertos();

// What the discounts window reaches of the real settlement editor.
class EditorDoAcertoReal {
public:
    virtual void AtivaPagamentos() = 0;

protected:
    ~EditorDoAcertoReal() = default;
};

// The open real settlement editor, nullptr when there is none.
EditorDoAcertoReal* EditorAcertoRealAberto();
