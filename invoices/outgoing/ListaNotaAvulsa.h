#pragma once
// What the manual outgoing invoice's editor and the windows opened from it reach of the list of
// manual outgoing invoices: its invoices on the current one, the chosen company with its sales
// parameters, the e-document switches read when the list was shown, and the category's
// numbering. They see only this, so that the list and they need not include each other.
namespace db {
class DataSource;
class Query;
}  // namespace db

class ListaNotaAvulsa {
public:
    // Q_Nota_Saida and DS_Nota_Saida: the list's invoices, on the current one.
    virtual db::Query& NotasSaida() = 0;
    virtual db::DataSource& FonteNotasSaida() = 0;
    // Q_Empresa (uf, codigo_empresa) on the company of combo_empresas, and that company's code.
    virtual db::Query& Empresas() = 0;
    virtual double EmpresaEscolhida() const = 0;
    // Q_Parametros: the sales parameters of the invoice's company.
    virtual db::Query& Parametros() = 0;
    // Incide_ISS of the current invoice: 1 when ISS is deducted from its total.
    virtual double IncideISS() const = 0;
    // UTILIZA_NFE and IDENTIFICACAO_AMBIENTE_NFE of the company (1 production, 2 test).
    virtual int UtilizaNFe() const = 0;
    virtual int TipoAmbiente() const = 0;
    // Species, series and number of the current invoice from its category: for a fiscally
    // valid document (may refuse with a message and the silent abort) and for one that is not.
    virtual void ValidarCategoria_ComValidacao() = 0;
    virtual void ValidarCategoria_SemValidacao() = 0;

protected:
    ~ListaNotaAvulsa() = default;
};

// The open list of manual outgoing invoices, nullptr when there is none.
ListaNotaAvulsa* ListaNotaAvulsaAberta();
// The list registers itself while it lives (and a test its own stand-in).
void DefineListaNotaAvulsa(ListaNotaAvulsa* lista);
