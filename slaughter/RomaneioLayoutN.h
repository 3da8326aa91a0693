#pragma once
// "Romaneio Abate": the romaneio of a lot as an A4 report shown in the report viewer, with
// the lot's registry lines, its weighing balance, occurrences, priced carcasses and the
// negotiation with the seller. Never shown itself.
#include <memory>

#include "framework/Print_Form5.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"

class TF_OrdemCompraDetalheRomaneioAbate : public TF_Print_Form5 {
public:
    explicit TF_OrdemCompraDetalheRomaneioAbate(ui::Component* owner);
    ~TF_OrdemCompraDetalheRomaneioAbate() override;
    ORVEX_CLASS("TF_OrdemCompraDetalheRomaneioAbate", TF_Print_Form5)

    db::Query QRelatorio;
    db::Query Q_Ocorrencias;
    db::Query Q_ResumoAbate;
    db::Query Q_Negociacao;
    print::Report ppReport{"ppReport"};

    // Opens the lot's queries and previews the report; the viewer is released afterwards.
    void visualizarRomaneio(double id_lote_abate);

    // A section's per-species totals, kept while its rows print.
    struct Grupo;

private:
    void MontaRelatorio();
    void ppReportBeforePrint(print::Report& sender, bool& imprime);
    void ppTitleBand2BeforePrint(print::ReportBand& sender, bool& imprime);
    std::unique_ptr<Grupo> grupos_[3];
};
