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

}  // namespace abate
