#include "purchase/orders/RotulosRelatorio.h"

#include <exception>
#include <memory>

#include "framework/ORVEX.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"

namespace rotulos {

print::ReportLabel& Texto(print::ReportBand& banda, const std::string& nome, const std::string& texto, double x,
                          double y, double largura, double tamanho, bool negrito, print::Alignment alinhamento) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, largura, tamanho * 0.5);
    r.Font().size = tamanho;
    r.Font().bold = negrito;
    r.SetAlignment(alinhamento);
    return r;
}

void Logotipo(print::ReportBand& banda, const std::string& nome, double x, double y, double largura, double altura) {
    std::unique_ptr<print::Picture> logo;
    try {
        logo = LogotipoEmpresa();
    } catch (const std::exception&) {
        return;  // a logo that cannot be read is left out
    }
    if (!logo) return;
    auto& img = banda.Add<print::ReportImage>(nome);
    img.SetPicture(logo->Data());
    img.SetProportional(true);
    img.SetBounds(x, y, largura, altura);
}

}  // namespace rotulos
