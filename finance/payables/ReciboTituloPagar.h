#pragma once
// The payment receipts that the payables list prints for its marked titles (IN-list key 0):
// which layout the configuration asks for, the data of the receipts and their printed pages.
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace db {
class Query;
}
namespace print {
class Report;
}

namespace pagar {

enum class LayoutRecibo { B, C, D, E, F, Padrao };

struct EscolhaRecibo {
    LayoutRecibo layout;
    const char* relatorio;  // the report's name
    bool pedeData;          // the payments of one date: the date is asked first
};

// The layout of IMPRIME_RECIBO_PAGAR; any other value, or none, is the per-title default.
EscolhaRecibo EscolheLayoutRecibo(const std::string& configurado);

}  // namespace pagar

class TRelatorioRecibo;

class TReciboTituloPagar {
public:
    TReciboTituloPagar();
    ~TReciboTituloPagar();
    TReciboTituloPagar(const TReciboTituloPagar&) = delete;
    TReciboTituloPagar& operator=(const TReciboTituloPagar&) = delete;

    db::Query* Q_Empresa_Report;
    db::Query* Q_Firma;
    db::Query* Q_Recibo;
    db::Query* Q_Pagamento;
    db::Query* Q_Recibo_layoutA;

    // The company of the current title, then the same company's header data.
    void AbreEmpresa(const core::Variant& codigoEmpresa);
    // One row per payee; with a date, only titles paid on it (a date before 1970 or more
    // than ten years ahead counts as none).
    void AbreRecibo(const core::Variant& data);
    // What the payee of the first receipt row was paid for the marked titles.
    double ValorPago(const std::string& listaValorLiquidado);
    void AbreLayoutA();

    // The receipts of the layout over the open queries; it lives as long as this holder.
    print::Report& Relatorio(const pagar::EscolhaRecibo& escolha);

private:
    std::unique_ptr<db::Query> consultas_[5];
    std::unique_ptr<TRelatorioRecibo> relatorio_;
};
