#pragma once
// The frame every banded printout shares: a page header with the company logo and the
// title, a page footer with the signature, the issue date and time and the page number.
// Two generations: TF_Relatorio_Default5 and the older TF_Relatorio_Default.
#include <string>

#include "platform/print/Report.h"

class TF_Relatorio_Default5 : public print::Report {
public:
    TF_Relatorio_Default5();

    // Puts the company logo into QRImage1, once per report.
    void CarregaLogotipo();
    // How often the logo was read (for checks of the once-per-report rule).
    int LeiturasLogotipo() const { return leituras_; }

    print::ReportBand& QRBand2;  // page header
    print::ReportImage& QRImage1;
    print::ReportLabel& QRLabelTitulo;
    print::ReportShape& QRShape2;
    print::ReportBand& QRBand4;  // page footer
    print::ReportShape& ShapeRodape;
    print::ReportLabel& QRLabelAssinatura;
    print::ReportLabel& QRLabelEmissao;
    print::ReportSysData& QRSysData1;
    print::ReportLabel& QRLabelPagina;
    print::ReportSysData& QRSysData2;
    int QRImage1Tag = 0;

protected:
    TF_Relatorio_Default5(bool antigo);

private:
    int leituras_ = 0;
};

// The older frame: an empty dataset prints nothing.
class TF_Relatorio_Default : public TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default();
};

// Screen units of the report designer (96 per inch) to the report's millimetres.
double UnidadesParaMm(double unidades);
