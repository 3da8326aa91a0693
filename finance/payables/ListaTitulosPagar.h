#pragma once
// What the title editor and the windows opened from it reach of the payable titles list:
// the list's titles, the change lock, the return being paid, the list's search text and its
// audit text. They see only this, so that the list and they need not include each other.
#include <string>

namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db

class ListaTitulosPagar {
public:
    // The list's titles, on the current one, and the source its grid shows them by.
    virtual db::Query& Titulos() = 0;
    virtual db::DataSource& FonteTitulos() = 0;
    // Whether the session may change a stored title.
    virtual db::Query& BloqueioAlteracao() = 0;
    virtual bool ListaMostrada() const = 0;
    // Opened for a single title ("titulo").
    virtual bool SoTitulo() const = 0;
    // 1 when the list pays a return: its company, customer and value.
    virtual int UtilizaDevolucao() const = 0;
    virtual double EmpresaDevolucao() const = 0;
    virtual double ClienteDevolucao() const = 0;
    virtual double ValorDevolucao() const = 0;
    virtual std::string SqlPrincipal() const = 0;

    virtual bool habilitarDataEmissao(db::DataSet& DataSet) = 0;
    // The audit text of a change of the current title kept for the next log.
    virtual void GuardaTextoAlteracao() = 0;
    // After new instalments: the list searches again from its first state.
    virtual void PesquisaDoInicio() = 0;

protected:
    ~ListaTitulosPagar() = default;
};

// The open payable titles list, nullptr when there is none.
ListaTitulosPagar* ListaTitulosPagarAberta();
