#pragma once
// Romaneio "LAYOUT_M": the carcass weighings of a lot in kilos and arrobas as an A4 report,
// with the lot's totals by species (its sanitary slaughters counted as one head each) and each
// species' classifications, typifications and qualities, the value of its price rows by
// species and its condemned carcasses.
#include "platform/db/Query.h"
#include "platform/print/Report.h"

namespace ui {
class Component;
}

namespace abate {

class RomaneioLayoutM {
public:
    RomaneioLayoutM();

    db::Query Q_LayoutM;            // the weighings
    db::Query Q_TotalGeral_Classi;  // the lot's price rows of the order's weight type
    db::Query Q_Animais_Detalhe;    // the value per species
    db::Query Q_Condenados;         // the rendered carcasses
    db::Query Q_TotalGeral;         // per species, the weighings of the range and sanitary slaughters
    db::Query Q_Classificacao;      // a species' price rows by classification
    db::Query Q_Tipificacao;        // a species' half carcasses by typification
    db::Query Q_Qualidade;          // and by quality
    print::Report ppLayout_M{"ppLayout_M"};

    // Opens the lot's data; false without weighings.
    bool Abre(double idLote);

private:
    void Monta();
    void TabelasEspecie(print::SubReport& especies);
    // Reopens the current species' tables and lays their lines out under its totals.
    void PreencheTabelasEspecie(print::ReportBand& banda);
    bool logoCarregado_ = false;
    double idLote_ = 0;
};

// The lot tab's romaneio in this layout, previewed; the information message without weighings.
void VisualizaRomaneioLayoutM(double idLote, ui::Component* dono);

}  // namespace abate
