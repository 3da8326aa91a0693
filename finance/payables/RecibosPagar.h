#pragma once
// The payment receipts of the selected payable titles (IN-list key 0), one per payee, in the
// layout the configuration names: LAYOUT_B to LAYOUT_F, or the one per title for any other.
#include <memory>
#include <set>
#include <string>

#include "platform/core/Extenso.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

class TF_Titulo_Pagar_DataPagamento;

namespace pagar {

// The sentence a receipt of one date opens with, from the first payment of the payee's
// history: total or partial for a title's only payment, final or partial for a later one.
std::string FraseReferenciaRecibo(int qtdBaixas, const core::Variant& dataBaixa, const core::Variant& dataPagamento);

// Layouts C and D print the payments of one date, asked first.
bool ReciboPorData(const std::string& layout);

class RecibosPagar {
public:
    explicit RecibosPagar(TF_Titulo_Pagar_DataPagamento& dialogo);
    ~RecibosPagar();
    RecibosPagar(const RecibosPagar&) = delete;
    RecibosPagar& operator=(const RecibosPagar&) = delete;

    db::Query Q_Empresa_Report, Q_Firma, Q_Recibo, Q_Recibo_layoutA, Q_HistoricoPagamento, Q_Pagamento,
        Q_FormaPagamento;
    core::Extenso Extenso1;
    print::Report ppReport1, ppReport2, ppReport3, ppReport4, ppReport5, ppRLayout_F;

    // The report of the layout.
    print::Report& Relatorio(const std::string& layout);
    // Opens the company queries on the company and the receipt queries for the layout.
    void AbreConsultas(const std::string& layout, const core::Variant& empresa);
    // The latest payment date of the title by a paying settlement type; Null without one.
    core::Variant UltimoPagamento(const core::Variant& titulo);
    // Reopens the payee's payment queries for the current receipt row.
    void AbrePagamentos();
    // What the payee of the first receipt row was paid; 0 with no receipt row.
    double ValorPagoPrimeiro();
    // The per-title layout, which needs no payment to print.
    bool PorTitulo(const std::string& layout) { return &Relatorio(layout) == &ppReport4; }

    int LeiturasLogotipo() const { return leiturasLogo_; }

private:
    void MontaLayoutB(print::Report& r, bool formas, bool vencimentos);
    void MontaLayoutD();
    void MontaLayoutF();
    void MontaLayoutA();
    void CarregaLogotipos(print::Report& r);
    void PreencheFormas(print::ReportBand& banda, bool duasVias, int limite);
    core::Variant DataFiltro() const;

    TF_Titulo_Pagar_DataPagamento& dialogo_;
    std::string layout_;
    int leiturasLogo_ = 0;
    std::set<const print::ReportImage*> logosCarregados_;
};

}  // namespace pagar
