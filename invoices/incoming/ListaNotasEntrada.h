#pragma once
// What the invoice editor and the windows opened from it reach of the incoming-invoice list:
// the list's invoices, the chosen company with its parameters and ledger account, the kind
// of invoice the list shows and the company's numbering. They see only this, so that the
// list and they need not include each other.
namespace db {
class Query;
}

class ListaNotasEntrada {
public:
    // The list's invoices, on the current one.
    virtual db::Query& Notas() = 0;
    virtual db::Query& EmpresaEscolhida() = 0;
    virtual db::Query& ParametrosEmpresa() = 0;
    // What the ledger account of the last checked commitment allows.
    virtual db::Query& ContaContabil() = 0;
    // The list's kind: "Serviço", "Automática".
    virtual bool NotasServico() const = 0;
    virtual bool NotasAutomaticas() const = 0;
    // 1 when the ERP keeps a unified chart of accounts.
    virtual int PlanoContasUnificado() const = 0;

    virtual double ProximoNumeroNF() = 0;
    virtual bool NumeroNaGravacao() const = 0;
    virtual void verifica_conta_contabil(double codigo_empenho) = 0;

protected:
    ~ListaNotasEntrada() = default;
};

// The open incoming-invoice list, nullptr when there is none.
ListaNotasEntrada* ListaNotasEntradaAberta();
