#pragma once
// What the windows the payable title editor opens (instalments, attachments, costs,
// occurrences, payment methods) reach of it: the title, the datasets of its tabs and the
// steps they start. They see only this, so that the editor and they need not include each
// other.
namespace db {
class DataSource;
class Query;
}  // namespace db

class TituloEmEdicao {
public:
    // The title being edited; nullptr before the list hands it over.
    virtual db::Query* TituloEditado() = 0;
    // Set by the opener: the title's data may change.
    virtual bool TituloAlteravel() const = 0;
    virtual bool NotaEntradaFechada() const = 0;

    virtual db::DataSource& FonteAnexos() = 0;
    virtual db::Query& Ocorrencias() = 0;
    virtual db::DataSource& FonteOcorrencias() = 0;
    virtual db::Query& CustosTitulo() = 0;
    virtual db::DataSource& FonteCustos() = 0;
    virtual db::Query& TotalCustos() = 0;
    virtual db::DataSource& FonteTotalCustos() = 0;
    virtual db::Query& Modalidades() = 0;
    virtual db::DataSource& FonteModalidades() = 0;

    virtual void Grava() = 0;
    virtual void Verifica_Rateio() = 0;
    virtual void ReabreTotalCusto() = 0;

protected:
    ~TituloEmEdicao() = default;
};

// The open title editor, nullptr when there is none.
TituloEmEdicao* TituloEmEdicaoAberto();
