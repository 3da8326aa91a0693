#pragma once
// The fuelling orders of the trips of the CT-e under IN-list key 5: one voucher per open order,
// two to a page, for the driver to hand to the station. Apart from the window, so a test can
// lay it out.
#include <memory>

namespace db {
class Query;
}  // namespace db
namespace print {
class Report;
}  // namespace print

namespace transporte {

class AbastecimentoViagem {
public:
    AbastecimentoViagem();
    ~AbastecimentoViagem();
    AbastecimentoViagem(const AbastecimentoViagem&) = delete;
    AbastecimentoViagem& operator=(const AbastecimentoViagem&) = delete;

    // Q_CTE_Viagem_Abastecimento reopened; false when no open order is left.
    bool Abre();
    print::Report& Relatorio();
    db::Query& Q_CTE_Viagem_Abastecimento();

private:
    struct Partes;
    std::unique_ptr<Partes> p_;
};

}  // namespace transporte
