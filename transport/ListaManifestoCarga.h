#pragma once
// What the cargo manifest's editor reaches of the manifest list: the manifest being edited, the
// company chosen and the refresh. The editor sees only this.
namespace db {
class DataSource;
class Query;
}  // namespace db

class ListaManifestoCarga {
public:
    // Q_ManifestoCarga and its data source, on the manifest edited (cached updates).
    virtual db::Query& Manifestos() = 0;
    virtual db::DataSource& FonteManifestos() = 0;
    virtual double EmpresaEscolhida() const = 0;
    virtual void Atualizar() = 0;

protected:
    ~ListaManifestoCarga() = default;
};
