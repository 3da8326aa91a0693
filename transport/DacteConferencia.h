#pragma once
// The conference DACTE of the CT-e that the DACTE print could not fetch from the e-document
// server: one page per CT-e with the documents it carries and the price of its service. Apart
// from the window, so a test can lay it out.
#include <memory>

namespace db {
class Query;
}  // namespace db
namespace print {
class Report;
}  // namespace print

namespace transporte {

class DacteConferencia {
public:
    // The CT-e of IN-list key 5, or with manual those of key 25 (manual CT-e).
    explicit DacteConferencia(bool manual);
    ~DacteConferencia();
    DacteConferencia(const DacteConferencia&) = delete;
    DacteConferencia& operator=(const DacteConferencia&) = delete;

    // Q_DacteConferencia reopened; false when the key holds no CT-e.
    bool Abre();
    print::Report& Relatorio();
    // The page counter of the run: "1/" + counter is printed as each CT-e's header prints; the
    // caller sets it to 0 before the run's first report.
    int* contador = nullptr;

    db::Query& Q_DacteConferencia();
    db::Query& Q_DocDacte();
    db::Query& Q_ServicoDacte();

private:
    struct Partes;
    std::unique_ptr<Partes> p_;
};

}  // namespace transporte
