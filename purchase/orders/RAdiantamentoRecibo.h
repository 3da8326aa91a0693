#pragma once
// The receipt of an advance: the seller acknowledges the amount, in figures and in words,
// in two copies on one A4 page, from the detail window's current advance, order and company.
#include <memory>
#include <string>

#include "platform/ui/Component.h"

namespace print {
class Document;
class Report;
class ReportBand;
}  // namespace print
class DetalheOrdem;

class TF_RAdiantamentoRecibo : public ui::Component {
public:
    explicit TF_RAdiantamentoRecibo(ui::Component* owner);
    ~TF_RAdiantamentoRecibo() override;
    ORVEX_CLASS("TF_RAdiantamentoRecibo", ui::Component)

    // Lays the receipt out for the owner's current advance.
    print::Document Documento();

    void QuickRepBeforePrint();
    void QRBand1BeforePrint(print::ReportBand& banda);
    void QRBand2BeforePrint(print::ReportBand& banda);
    void QRBand3BeforePrint(print::ReportBand& banda);
    void LoadLogoTipo(print::ReportBand& banda, const char* imagem);

private:
    DetalheOrdem& Detalhe();
    std::string ValorPorExtenso();
    void Cabecalho(print::ReportBand& banda, const std::string& sufixo);
    void Via(print::ReportBand& banda, const std::string& sufixo, double y, bool segunda);
    std::unique_ptr<print::Report> QuickRep;
};

extern TF_RAdiantamentoRecibo* F_RAdiantamentoRecibo;
