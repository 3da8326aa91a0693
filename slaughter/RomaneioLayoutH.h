#pragma once
// Romaneio "LAYOUT_H": the carcass weighings of one or more lots as an A4 report, numbered
// with their two half-carcass bands, with the lot's summaries by class and by species. The
// lot tab previews it; the settlement statement attaches it as a PDF.
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/print/Report.h"

namespace ui {
class Component;
}

namespace abate {

class RomaneioLayoutH {
public:
    explicit RomaneioLayoutH(const std::string& titulo);

    db::Query Q_RomaneioAbate;         // the weighings of the lots
    db::Query Q_ResumoRomaneioAbate;   // the summary lot by species, class, typification and quality
    db::Query Q_ResumoRomaneioAbate2;  // ... and by species
    print::Report rbRelatorioRomaneioAbate{"rbRelatorioRomaneioAbate"};

    // Opens the weighings of the lots and the summaries of loteResumo; false without weighings.
    bool Abre(const std::vector<double>& lotes, double loteResumo);

private:
    void Monta(const std::string& titulo);
};

// The lot tab's romaneio in this layout, previewed; the information message without weighings.
void VisualizaRomaneioLayoutH(double idLote, ui::Component* dono);

}  // namespace abate
