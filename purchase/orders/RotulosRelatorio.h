#pragma once
// The pieces the advance printouts lay out: a text at a place of a band and the company logo.
#include <string>

#include "platform/print/Document.h"

namespace print {
class ReportBand;
class ReportLabel;
}  // namespace print

namespace rotulos {

print::ReportLabel& Texto(print::ReportBand& banda, const std::string& nome, const std::string& texto, double x,
                          double y, double largura, double tamanho = 9, bool negrito = false,
                          print::Alignment alinhamento = print::Alignment::Left);

// The company logo at (x, y) of the band; nothing when the company has none or it cannot be
// read, so the document prints without it.
void Logotipo(print::ReportBand& banda, const std::string& nome, double x, double y, double largura, double altura);

}  // namespace rotulos
