#include "framework/Relatorio_Default.h"

#include "framework/ORVEX.h"
#include "platform/print/Picture.h"

double UnidadesParaMm(double unidades) { return print::PxToMm(unidades); }

namespace {

void Posiciona(print::ReportElement& e, double left, double top, double width, double height) {
    e.SetBounds(UnidadesParaMm(left), UnidadesParaMm(top), UnidadesParaMm(width), UnidadesParaMm(height));
}

print::Font Arial(double pixels, bool bold = false) {
    print::Font f;
    f.family = "Arial";
    f.size = pixels * 72.0 / 96.0;
    f.bold = bold;
    return f;
}

print::Font ArialPt(double pt) {
    print::Font f;
    f.family = "Arial";
    f.size = pt;
    return f;
}

}  // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5() : TF_Relatorio_Default5(false) {}

TF_Relatorio_Default5::TF_Relatorio_Default5(bool antigo)
    : print::Report("QuickRep"),
      QRBand2(Band(print::BandType::PageHeader)),
      QRImage1(QRBand2.Add<print::ReportImage>("QRImage1")),
      QRLabelTitulo(QRBand2.Add<print::ReportLabel>("QRLabelTitulo")),
      QRShape2(QRBand2.Add<print::ReportShape>(antigo ? "QRShape1" : "QRShape2")),
      QRBand4(Band(print::BandType::PageFooter)),
      ShapeRodape(QRBand4.Add<print::ReportShape>(antigo ? "QRShape2" : "ShapeRodape")),
      QRLabelAssinatura(QRBand4.Add<print::ReportLabel>("QRLabelAssinatura")),
      QRLabelEmissao(QRBand4.Add<print::ReportLabel>("QRLabelEmissao")),
      QRSysData1(QRBand4.Add<print::ReportSysData>("QRSysData1")),
      QRLabelPagina(QRBand4.Add<print::ReportLabel>("QRLabelPagina")),
      QRSysData2(QRBand4.Add<print::ReportSysData>("QRSysData2")) {
    Page().paperSize = print::PaperSize::A4;
    Page().orientation = print::PageOrientation::Portrait;
    SetFirstPageHeader(true);
    SetLastPageFooter(true);
    SetPrintIfEmpty(!antigo);
    SetReportTitle(antigo ? "" : "Visualização");

    QRBand2.SetName("QRBand2");
    QRBand4.SetName("QRBand4");
    QRBand2.SetHeight(UnidadesParaMm(56));
    Posiciona(QRImage1, 0, 4, antigo ? 146 : 145, 47);
    Posiciona(QRLabelTitulo, 160, 16, 558, 24);
    QRLabelTitulo.SetCaption("Título do Relatório");
    QRLabelTitulo.SetAlignment(print::Alignment::Right);
    QRLabelTitulo.Font() = ArialPt(14);
    QRLabelTitulo.Font().bold = true;
    Posiciona(QRShape2, 0, 54, 718, 1);

    QRBand4.SetHeight(UnidadesParaMm(antigo ? 34 : 33));
    Posiciona(ShapeRodape, 0, 0, 718, 1);
    Posiciona(QRLabelAssinatura, 0, 8, 300, 17);
    QRLabelAssinatura.SetCaption("ORVEX - Sistema de Gestão Frigorífica");
    QRLabelAssinatura.Font() = ArialPt(10);
    Posiciona(QRLabelEmissao, 400, 8, 52, 17);
    QRLabelEmissao.SetCaption("Emissão:");
    QRLabelEmissao.Font() = Arial(13);
    Posiciona(QRSysData1, 452, 8, 120, 17);
    QRSysData1.SetData(print::SysDataKind::DateTime);
    QRSysData1.Font() = Arial(13);
    Posiciona(QRLabelPagina, 600, 8, 48, 17);
    QRLabelPagina.SetCaption("Página:");
    QRLabelPagina.Font() = Arial(13);
    Posiciona(QRSysData2, 648, 8, 70, 17);
    QRSysData2.SetData(print::SysDataKind::PageNumber);
    QRSysData2.SetAlignment(print::Alignment::Right);
    QRSysData2.Font() = Arial(13);

    BeforePrint = [this](print::Report&, bool&) { CarregaLogotipo(); };
    QRBand2.BeforePrint = [this](print::ReportBand&, bool&) { CarregaLogotipo(); };
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    if (!QRImage1.Enabled() || QRImage1Tag != 0) return;
    QRImage1Tag = 1;
    try {
        ++leituras_;
        auto logo = LogotipoEmpresa();
        QRImage1.SetPicture(logo ? logo->Data() : std::vector<unsigned char>());
    } catch (const std::exception&) {
        // A missing logo never stops a printout.
    }
}

TF_Relatorio_Default::TF_Relatorio_Default() : TF_Relatorio_Default5(true) {}
