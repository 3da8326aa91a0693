#pragma once
// The small pieces the romaneio report designs are laid out with: a fixed text, a field of a
// dataset and a rule across the page, sized by their font.
#include <string>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace abate {

struct Estilo {
    double tamanho = 6;
    bool negrito = false;
    print::Alignment alinhamento = print::Alignment::Left;
};

inline print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto,
                                  double x, double y, double w, Estilo e = {7}) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, w, e.tamanho * 0.5);
    r.Font().size = e.tamanho;
    r.Font().bold = e.negrito;
    r.SetAlignment(e.alinhamento);
    return r;
}

inline print::ReportDBText& Campo(print::ReportBand& banda, db::DataSet& ds, const std::string& campo, double x,
                                  double y, double w, Estilo e = {}, const std::string& nome = "") {
    auto& r = banda.Add<print::ReportDBText>(nome.empty() ? campo : nome);
    r.SetDataSet(&ds);
    r.SetDataField(campo);
    r.SetBounds(x, y, w, e.tamanho * 0.5);
    r.Font().size = e.tamanho;
    r.Font().bold = e.negrito;
    r.SetAlignment(e.alinhamento);
    return r;
}

inline void Regua(print::ReportBand& banda, const std::string& nome, double y, double largura = 197.3) {
    auto& s = banda.Add<print::ReportShape>(nome);
    s.SetBounds(0, y, largura, 0.3);
}

// An A4 page with the romaneio margins, titled.
inline void PaginaRomaneio(print::Report& r, const std::string& titulo) {
    print::PageSetup& pagina = r.Page();
    pagina.paperSize = print::PaperSize::A4;
    pagina.leftMargin = pagina.topMargin = pagina.rightMargin = pagina.bottomMargin = 6.35;
    r.SetReportTitle(titulo);
}

// The first page's header band: the logo's place ("imgLogo"), the title and its rule.
inline print::ReportBand& CabecalhoRomaneio(print::Report& r, const std::string& titulo, double altura) {
    print::ReportBand& cab = r.Band(print::BandType::Title);
    cab.SetHeight(altura);
    auto& logo = cab.Add<print::ReportImage>("imgLogo");
    logo.SetBounds(0, 0, 40, 14);
    logo.SetProportional(true);
    Rotulo(cab, "lblTitulo", titulo, 97.3, 3, 100, {16, true, print::Alignment::Right});
    Regua(cab, "linTitulo", 15);
    return cab;
}

// The footer: "lblEmissao", "lblUsuario" (its caption until the run fills it) and the page number.
inline void RodapeRomaneio(print::Report& r, const std::string& usuario) {
    print::ReportBand& rodape = r.Band(print::BandType::PageFooter);
    rodape.SetHeight(6);
    Regua(rodape, "linRodape", 0.5);
    Rotulo(rodape, "lblEmissao", "Emissão:", 0, 1.5, 60, {8});
    Rotulo(rodape, "lblUsuario", usuario, 65, 1.5, 70, {8});
    auto& paginaNo = rodape.Add<print::ReportSysData>("sysPagina");
    paginaNo.SetData(print::SysDataKind::PageNumber);
    paginaNo.SetText("Pag.: ");
    paginaNo.SetBounds(160, 1.5, 37.3, 4);
    paginaNo.Font().size = 8;
    paginaNo.SetAlignment(print::Alignment::Right);
}

}  // namespace abate
