#include "purchase/orders/RAdiantamentoRecibo.h"

#include "platform/core/Extenso.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/DetalheOrdem.h"
#include "purchase/orders/RotulosRelatorio.h"

TF_RAdiantamentoRecibo* F_RAdiantamentoRecibo = nullptr;

namespace {

using print::Alignment;
using rotulos::Texto;

constexpr const char* kValor = "#,##0.00";

}  // namespace

TF_RAdiantamentoRecibo::TF_RAdiantamentoRecibo(ui::Component* owner) : ui::Component(owner) {}

TF_RAdiantamentoRecibo::~TF_RAdiantamentoRecibo() = default;

DetalheOrdem& TF_RAdiantamentoRecibo::Detalhe() { return dynamic_cast<DetalheOrdem&>(*Owner()); }

std::string TF_RAdiantamentoRecibo::ValorPorExtenso() {
    core::Extenso extenso;  // real, reais, centavo, centavos
    extenso.SetValor(Detalhe().AdiantamentosDaOrdem().FieldByName("Valor").AsFloat());
    return "(" + core::text::UpperCase(extenso.Texto()) + ")";
}

// The company block and the amount received, at the top of each copy.
void TF_RAdiantamentoRecibo::Cabecalho(print::ReportBand& b, const std::string& s) {
    const db::Query& e = Detalhe().EmpresaDaOrdem();
    const double valor = Detalhe().AdiantamentosDaOrdem().FieldByName("Valor").AsFloat();
    Texto(b, "lblRecibo" + s, "Recibo", 75, 2, 40, 16, true, Alignment::Center);
    Texto(b, "lblValorRecebido" + s, "Valor Recebido", 135, 2, 55, 9, true, Alignment::Right);
    Texto(b, "lblRS" + s, "R$", 135, 8, 10, 11, true);
    Texto(b, "Valor" + s, core::text::FormatFloat(kValor, valor), 145, 8, 45, 11, true, Alignment::Right);
    // caption, element, column
    const char* const campos[][3] = {{"Empresa:", "RAZAO_SOCIAL", "RAZAO_SOCIAL"},
                                     {"Filial:", "Filial", "Filial"},
                                     {"Endereço", "Endereco", "Endereço"},
                                     {"Inscr. Est.", "INSCRICAO_ESTADUAL", "INSCRICAO_ESTADUAL"},
                                     {"Fone/Fax", "FAX", "FAX"},
                                     {"CNPJ", "CGC", "CGC"}};
    double y = 16;
    for (const auto& c : campos) {
        Texto(b, std::string("lbl") + c[1] + s, c[0], 0, y, 24, 8, true);
        Texto(b, c[1] + s, e.FieldByName(c[2]).AsString(), 25, y, 165, 8);
        y += 4.5;
    }
}

// One copy: the declaration, the value in words, the seller and the signature line.
void TF_RAdiantamentoRecibo::Via(print::ReportBand& b, const std::string& s, double y, bool segunda) {
    const db::Query& o = OrdemDaLista();
    const double valor = Detalhe().AdiantamentosDaOrdem().FieldByName("Valor").AsFloat();
    Texto(b, "lblDeclaro" + s, "DECLARO, para os devidos fins de direito, ter recebido da firma", 0, y, 110, 9);
    Texto(b, "Firma" + s, "", 110, y, 80, 9, true);
    y += 6;
    Texto(b, "lblImportancia" + s, "a importância líquida de R$", 0, y, 48, 9);
    Texto(b, "ValorLiquido" + s, core::text::FormatFloat(kValor, valor), 48, y, 40, 9, true);
    y += 5;
    Texto(b, "Extenso" + s, "", 0, y, 190, 9, true).SetWordWrap(true);
    y += 9;
    Texto(b, "lblReferente" + s, "referente ao pagamento de:", 0, y, 48, 9);
    Texto(b, "lblCompras" + s, "adiantamento para compras futuras", 48, y, 142, 9, true);
    y += 6;
    Texto(b, "lblNegocio" + s, "relativo ao negócio de compra de gado de", 0, y, 70, 9);
    Texto(b, "Pecuarista" + s, o.FieldByName("Pecuarista").AsString(), 70, y, 70, 9, true);
    Texto(b, "lblIE" + s, "I.E. Nº", 140, y, 12, 9);
    Texto(b, "RG_INSCRICAO" + s, o.FieldByName("RG_INSCRICAO").AsString(), 152, y, 24, 9);
    Texto(b, "lblUF" + s, "UF", 177, y, 6, 9);
    Texto(b, "UF" + s, o.FieldByName("UF").AsString(), 183, y, 7, 9);
    y += 6;
    Texto(b, "lblVerdade" + s,
          "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a "
          "receber.",
          0, y, 190, 9)
        .SetWordWrap(true);
    y += 10;
    Texto(b, "Local" + s, "", 0, y, 60, 9);
    Texto(b, "Emissao" + s, o.FieldByName("Emissão").AsString(), 60, y, 70, 9);
    y += 12;
    auto& linha = b.Add<print::ReportShape>("shpAssinatura" + s);
    linha.SetShape(print::ShapeKind::HorLine);
    linha.SetBounds(100, y, 90, 0.3);
    Texto(b, "lblAssinatura" + s, "Assinatura", 100, y + 1, 90, 8, false, Alignment::Center);
    y += 6;
    // caption, element, value
    const std::string dados[][3] = {{"Nome:", "Nome", o.FieldByName("Pecuarista").AsString()},
                                    {"Endereço:", "Propriedade", o.FieldByName("Propriedade Rural").AsString()},
                                    {"Cidade:", "Cidade", o.FieldByName("Cidade").AsString()},
                                    {"CPF/CNPJ:", "CPF_CNPJ", o.FieldByName("CPF_CNPJ").AsString()}};
    for (const auto& d : dados) {
        Texto(b, "lbl" + d[1] + s, d[0], 0, y, 20, 8, true);
        Texto(b, d[1] + s, d[2], 20, y, 120, 8);
        y += 4.5;
    }
    Texto(b, "lblVia" + s, segunda ? "2ª Via" : "1ª Via", 160, y - 9, 30, 9, true, Alignment::Right);
    if (segunda) Texto(b, "lblCopia" + s, "Cópia", 160, y - 4.5, 30, 9, true, Alignment::Right);
}

print::Document TF_RAdiantamentoRecibo::Documento() {
    QuickRep = std::make_unique<print::Report>("QuickRep");
    print::Report& r = *QuickRep;
    r.SetReportTitle("Recibo");
    r.Page().leftMargin = r.Page().topMargin = r.Page().rightMargin = r.Page().bottomMargin = 10;
    r.SetPrintIfEmpty(true);

    auto& cabecalho = r.Band(print::BandType::Title);
    cabecalho.SetName("QRBand2");
    Cabecalho(cabecalho, "1");
    cabecalho.SetHeight(44);
    auto& primeira = r.Band(print::BandType::Detail);
    primeira.SetName("QRBand1");
    Via(primeira, "1", 2, false);
    primeira.SetHeight(84);
    auto& segunda = r.Band(print::BandType::Summary);
    segunda.SetName("QRBand3");
    Cabecalho(segunda, "2");
    Via(segunda, "2", 46, true);
    segunda.SetHeight(128);

    cabecalho.BeforePrint = [this](print::ReportBand& b, bool&) { QRBand2BeforePrint(b); };
    primeira.BeforePrint = [this](print::ReportBand& b, bool&) { QRBand1BeforePrint(b); };
    segunda.BeforePrint = [this](print::ReportBand& b, bool&) { QRBand3BeforePrint(b); };
    QuickRepBeforePrint();
    return r.Prepare();
}

void TF_RAdiantamentoRecibo::QuickRepBeforePrint() {
    print::Report& r = *QuickRep;
    const db::Query& e = Detalhe().EmpresaDaOrdem();
    for (const char* s : {"1", "2"}) {
        if (auto* f = dynamic_cast<print::ReportLabel*>(r.FindElement(std::string("Firma") + s)))
            f->SetCaption(e.FieldByName("RAZAO_SOCIAL").AsString());
        if (auto* l = dynamic_cast<print::ReportLabel*>(r.FindElement(std::string("Local") + s)))
            l->SetCaption(e.FieldByName("CIDADE").AsString() + ", ");
    }
}

void TF_RAdiantamentoRecibo::QRBand1BeforePrint(print::ReportBand& b) {
    if (auto* x = dynamic_cast<print::ReportLabel*>(b.FindElement("Extenso1"))) x->SetCaption(ValorPorExtenso());
}

void TF_RAdiantamentoRecibo::QRBand2BeforePrint(print::ReportBand& b) { LoadLogoTipo(b, "QRImage1"); }

void TF_RAdiantamentoRecibo::QRBand3BeforePrint(print::ReportBand& b) {
    if (auto* x = dynamic_cast<print::ReportLabel*>(b.FindElement("Extenso2"))) x->SetCaption(ValorPorExtenso());
    LoadLogoTipo(b, "QRImage2");
}

// Loaded once per band; a company without a logo prints without it.
void TF_RAdiantamentoRecibo::LoadLogoTipo(print::ReportBand& b, const char* imagem) {
    if (b.FindElement(imagem)) return;
    rotulos::Logotipo(b, imagem, 0, 0, 40, 14);
}
