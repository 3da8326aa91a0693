#include "finance/slips/gbBoleto.h"

#include <fmt/format.h>

#include <map>

#include "framework/Funcoes.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/os/Os.h"
#include "platform/print/Render.h"

namespace {

using print::Alignment;
using print::ReportBand;
using print::ReportLabel;

// Layout sizes are screen units of 96 per inch, as the report form was drawn.
double Mm(double px) { return print::PxToMm(px); }

print::Font Fonte(double px, bool negrito = false) {
    print::Font f;
    // Arial, or a face of its width where Arial is not installed.
    f.family = "Arial,Liberation Sans,DejaVu Sans Condensed";
    f.size = px * 0.75;
    f.bold = negrito;
    return f;
}

print::Font FontePt(double pt, bool negrito = false) {
    print::Font f = Fonte(pt / 0.75, negrito);
    f.size = pt;
    return f;
}

std::map<std::string, std::vector<unsigned char>>& Logotipos() {
    static std::map<std::string, std::vector<unsigned char>> logos;
    return logos;
}

TVisualizadorBoleto& Visualizador() {
    static TVisualizadorBoleto v;
    return v;
}

// The banks whose logo each band of the standard layout carries (the delivery receipt has
// no Daycoval or Fibra picture).
bool BandaTemLogo(const std::string& banco, bool entrega) {
    static const char* const kBancos[] = {"399", "356", "033", "748", "341", "653", "246", "756",
                                          "707", "224", "212", "643", "329", "457", "604"};
    if (entrega && (banco == "707" || banco == "224")) return false;
    for (const char* b : kBancos)
        if (banco == b) return Logotipos().count(banco) > 0;
    return false;
}

// Builds the elements of one band in layout units.
class Construtor {
public:
    Construtor(ReportBand& band, std::string sufixo, double dy = 0)
        : band_(band), sufixo_(std::move(sufixo)), dy_(dy) {}

    ReportLabel& Texto(const std::string& nome, double x, double y, double w, double h, print::Font fonte,
                       Alignment alinhamento = Alignment::Left, const std::string& texto = "") {
        auto& l = band_.Add<ReportLabel>(nome + sufixo_);
        l.SetBounds(Mm(x), Mm(y + dy_), Mm(w), Mm(h));
        l.Font() = fonte;
        l.SetAlignment(alinhamento);
        l.SetCaption(texto);
        return l;
    }
    // A small box title.
    ReportLabel& Rotulo(const std::string& nome, double x, double y, const std::string& texto, double w = 200) {
        return Texto(nome, x, y, w, 10, Fonte(8), Alignment::Left, texto);
    }
    void LinhaH(double x1, double x2, double y, bool pontilhada = false) {
        auto& s = band_.Add<print::ReportShape>(fmt::format("linha{}{}", ++linhas_, sufixo_));
        s.SetShape(print::ShapeKind::HorLine);
        s.SetBounds(Mm(x1), Mm(y + dy_), Mm(x2 - x1), 0);
        s.SetDotted(pontilhada);
    }
    void LinhaV(double x, double y1, double y2) {
        auto& s = band_.Add<print::ReportShape>(fmt::format("linha{}{}", ++linhas_, sufixo_));
        s.SetShape(print::ShapeKind::VertLine);
        s.SetBounds(Mm(x), Mm(y1 + dy_), 0, Mm(y2 - y1));
    }
    print::ReportImage& Imagem(const std::string& nome, double x, double y, double w, double h) {
        auto& im = band_.Add<print::ReportImage>(nome + sufixo_);
        im.SetBounds(Mm(x), Mm(y + dy_), Mm(w), Mm(h));
        return im;
    }
    print::ReportBarcode& Barras(const std::string& nome, double x, double y, double w, double h) {
        auto& b = band_.Add<print::ReportBarcode>(nome + sufixo_);
        b.SetBounds(Mm(x), Mm(y + dy_), Mm(w), Mm(h));
        b.SetType(print::BarcodeType::Interleaved2of5);
        return b;
    }

private:
    ReportBand& band_;
    std::string sufixo_;
    double dy_;
    int linhas_ = 0;
};

template <class T>
T* Elemento(ReportBand* band, const std::string& nome) {
    return band ? dynamic_cast<T*>(band->FindElement(nome)) : nullptr;
}

std::string Dinheiro(double v) { return core::text::FormatFloat("#,##0.00", v); }
std::string Data(core::DateTime d) { return core::text::FormatDateTime("dd/mm/yyyy", d); }

}  // namespace

// ---- the layout ----

TBoleto::TBoleto() : TBoleto("TBoleto", Variante::Padrao) {}

TBoleto::TBoleto(const char* nome, Variante variante) : print::Report(nome), variante_(variante) {
    Page().paperSize = print::PaperSize::A4;
    Page().leftMargin = Mm(38);
    Page().rightMargin = Mm(38);
    Page().topMargin = Mm(19);
    Page().bottomMargin = Mm(19);
    Monta();
}

namespace {

// The box grid shared by the payer's receipt, the registration sheet and the compensation slip.
void Grade(Construtor& c, bool caixa, bool semRegistro, bool barras, bool avalista) {
    for (double y : {36.0, 59.0, 84.0, 108.0, 132.0, 252.0}) c.LinhaH(0, 716, y);
    if (barras || avalista) c.LinhaH(0, 716, 309);
    for (double y : {156.0, 180.0, 204.0, 228.0}) c.LinhaH(512, 716, y);
    c.LinhaV(0, 37, 310);
    c.LinhaV(716, 37, 310);
    c.LinhaV(512, 37, 253);
    const std::vector<double> divisoes =
        caixa ? std::vector<double>{113, 172, 229, 309, 381} : std::vector<double>{96, 125, 180, 229, 309, 381};
    for (double x : divisoes) c.LinhaV(x, 85, 133);

    c.Texto("txtNomeBanco", -1, 6, 136, 30, Fonte(13, true), Alignment::Center);
    c.Imagem("imgLogo", 1, 2, 132, 32);
    c.Texto("txtCodigoBanco", 136, 6, 84, 30, Fonte(24, true), Alignment::Center);
    c.LinhaV(136, 0, 36);
    c.LinhaV(220, 0, 36);
    c.Texto("txtLinhaDigitavel", 225, 16, 481, 19, Fonte(16), Alignment::Center);

    c.Rotulo("lblLocalPagamento", 4, 37, "", 506);
    c.Texto("txtLocalPagamento", 8, 47, 502, 15, Fonte(11));
    c.Rotulo("lblVencimento", 514, 37, "Vencimento");
    c.Texto("txtDataVencimento", 510, 46, 179, 16, Fonte(12, true), Alignment::Right);
    c.Rotulo("lblCedente", 4, 63, semRegistro ? "Cedente" : "Beneficiário");
    c.Texto("txtNomeCedente", 48, 63, 457, 15, Fonte(11));
    c.Texto("txtEnderecoCedente", 2, 76, 503, 8, Fonte(7));
    c.Rotulo("lblAgenciaCodigoCedente", 514, 60,
             semRegistro ? "Agência/Código Cedente" : "Agência/Código Beneficiário");
    c.Texto("txtAgenciaCodigoCedente", 510, 72, 179, 15, Fonte(11), Alignment::Right);

    double xNumero = caixa ? 113 : 128, xEspecieDoc = 230;
    c.Rotulo("lblDataDocumento", 4, 85, "Data do Documento");
    c.Texto("txtDataDocumento", 8, 96, caixa ? 100 : 117, 15, Fonte(11), Alignment::Center);
    c.Rotulo("lblNumeroDocumento", xNumero + 2, 85, "Número do Documento");
    c.Texto("txtNumeroDocumento", xNumero, 96, 103, 15, Fonte(11), Alignment::Center);
    c.Rotulo("lblEspecieDocumento", xEspecieDoc + 2, 85, "Espécie Doc.");
    c.Texto("txtEspecieDocumento", xEspecieDoc, 96, 79, 15, Fonte(11), Alignment::Center);
    c.Rotulo("lblAceite", 312, 85, "Aceite");
    c.Texto("txtAceite", 310, 96, 71, 15, Fonte(11), Alignment::Center);
    c.Rotulo("lblDataProcessamento", 383, 85, "Data do Processamento");
    c.Texto("txtDataProcessamento", 381, 96, 128, 15, Fonte(11), Alignment::Center);
    c.Rotulo("lblNossoNumero", 514, 85, "Nosso Número");
    c.Texto("txtNossoNumero", 510, 96, 179, 15, Fonte(11), Alignment::Right);

    c.Rotulo("lblUsoBanco", 4, 109, "Uso do Banco");
    c.Texto("txtUsoBanco", 2, 120, 91, 15, Fonte(11), Alignment::Center);
    if (!caixa) {
        c.Rotulo("lblCIP", 99, 109, "CIP");
        c.Texto("txtCIP", 99, 120, 25, 15, Fonte(11), Alignment::Center);
    }
    double xCarteira = caixa ? 113 : 128, xEspecie = caixa ? 172 : 179;
    c.Rotulo("lblCarteira", xCarteira + 2, 109, "Carteira");
    c.Texto("txtCarteira", xCarteira, 120, 53, 15, Fonte(11), Alignment::Center);
    c.Rotulo("lblEspecie", xEspecie + 2, 109, "Espécie");
    c.Texto("txtEspecie", xEspecie, 120, 52, 15, Fonte(11), Alignment::Center);
    c.Rotulo("lblQuantidade", 232, 109, "Quantidade");
    c.Texto("txtQuantidade", 230, 120, 153, 15, Fonte(11));
    c.Rotulo("lblValor", 383, 109, "Valor");
    c.Texto("txtValor", 381, 120, 128, 15, Fonte(11));
    c.Rotulo("lblValorDocumento", 514, 109, "(=) Valor do Documento");
    c.Texto("txtValorDocumento", 510, 119, 179, 16, Fonte(12, true), Alignment::Right);

    c.Rotulo("lblInstrucoes", 4, 133, "", 506);
    c.Texto("txtInstrucoes", 8, 145, 502, 105, Fonte(9)).SetWordWrap(true);
    c.Rotulo("lblDescontoAbatimento", 514, 133, caixa ? "(-) Desconto" : "(-) Desconto/Abatimento");
    c.Texto("txtDescontoAbatimento", 510, 144, 179, 15, Fonte(11), Alignment::Right);
    c.Rotulo("lblOutrasDeducoes", 514, 157, caixa ? "(-) Outras Deduções/Abatimentos" : "(-) Outras Deduções");
    c.Texto("txtOutrasDeducoes", 510, 168, 179, 15, Fonte(11), Alignment::Right);
    c.Rotulo("lblMoraMulta", 514, 181, caixa ? "(+) Mora/Multa/Juros" : "(+) Mora/Multa");
    c.Texto("txtMoraMulta", 510, 191, 179, 15, Fonte(11), Alignment::Right);
    c.Rotulo("lblOutrosAcrescimos", 514, 205, "(+) Outros Acréscimos");
    c.Texto("txtOutrosAcrescimos", 510, 216, 179, 15, Fonte(11), Alignment::Right);
    c.Rotulo("lblValorCobrado", 514, 229, "(=) Valor Cobrado");
    c.Texto("txtValorCobrado", 510, 240, 179, 15, Fonte(11), Alignment::Right);

    c.Rotulo("lblSacado", 4, 254, semRegistro ? "Sacado" : "Pagador");
    c.Texto("txtNomeSacado", 32, 256, 475, 15, Fonte(11));
    c.Texto("txtRuaSacado", 32, 270, 475, 15, Fonte(11));
    c.Texto("txtCepSacado", 32, 284, 475, 16, Fonte(11));
    c.Rotulo("lblCpfCnpjSacado", 528, 254, semRegistro ? "CPF/CNPJ do Sacado" : "CPF/CNPJ do Pagador");
    c.Texto("txtCpfCnpjSacado", 528, 264, 181, 25, Fonte(11));
    if (avalista) {
        c.Rotulo("lblCodigoBaixa", 528, 286, "Código de Baixa");
        c.Texto("txtCodigoBaixa", 528, 294, 181, 16, Fonte(11));
        c.Rotulo("lblSacadorAvalista", 4, 299, "Sacador / Avalista ", 66);
        c.Texto("txtNomeAvalista", 70, 298, 306, 11, Fonte(8, true));
        c.Texto("txtCnpjAvalista", 381, 298, 121, 11, Fonte(8, true));
    }
}

}  // namespace

void TBoleto::Monta() {
    const bool caixa = variante_ == Variante::Caixa, semRegistro = variante_ == Variante::SemRegistro,
               banestes = variante_ == Variante::Banestes;
    const double altRecibo = caixa ? 390 : semRegistro ? 388 : 367, altCompensacao = caixa ? 380 : 378;

    // Delivery receipt.
    entrega_ = &Band(print::BandType::Title);
    entrega_->SetHeight(Mm(187));
    {
        Construtor c(*entrega_, "E");
        c.Texto("txtNomeBanco", -1, 6, 136, 30, Fonte(13, true), Alignment::Center);
        c.Imagem("imgLogo", 1, 2, 132, 32);
        c.Texto("txtCodigoBanco", 136, 6, 84, 30, Fonte(24, true), Alignment::Center);
        c.LinhaV(136, 0, 36);
        c.LinhaV(220, 0, 36);
        c.Texto("lblComprovante", 225, 14, 481, 19, Fonte(16), Alignment::Right, "Comprovante de Entrega");
        for (double y : {36.0, 60.0, 84.0, 108.0, 132.0, 160.0}) c.LinhaH(0, 716, y);
        c.LinhaV(0, 36, 160);
        c.LinhaV(716, 36, 160);
        c.LinhaV(512, 36, 108);
        c.LinhaV(300, 60, 108);
        c.Rotulo("lblCedente", 4, 37, semRegistro ? "Cedente" : "Beneficiário");
        c.Texto("txtNomeCedente", 8, 46, 490, 13, Fonte(9));
        c.Rotulo("lblAgenciaCodigoCedente", 514, 37,
                 semRegistro ? "Agência/Código Cedente" : "Agência/Código Beneficiário");
        c.Texto("txtAgenciaCodigoCedente", 514, 46, 196, 13, Fonte(9), Alignment::Right);
        c.Rotulo("lblSacado", 4, 61, semRegistro ? "Sacado" : "Pagador");
        c.Texto("txtNomeSacado", 8, 70, 290, 13, Fonte(9));
        c.Rotulo("lblNossoNumero", 302, 61, "Nosso Número");
        c.Texto("txtNossoNumero", 302, 70, 208, 13, Fonte(9), Alignment::Right);
        c.Rotulo("lblVencimento", 514, 61, "Vencimento");
        c.Texto("txtDataVencimento", 514, 70, 196, 13, Fonte(9), Alignment::Right);
        c.Rotulo("lblNumeroDocumento", 4, 85, "N. do Documento");
        c.Texto("txtNumeroDocumento", 8, 94, 290, 13, Fonte(9));
        c.Rotulo("lblEspecieMoeda", 302, 85, "Espécie Moeda");
        c.Texto("txtEspecie", 302, 94, 208, 13, Fonte(9));
        c.Rotulo("lblValorDocumento", 514, 85, "Valor do Documento");
        c.Texto("txtValorDocumento", 514, 94, 196, 13, Fonte(9), Alignment::Right);
        c.Rotulo("lblRecebi", 4, 109, "Recebi(emos) o bloqueto", 150);
        c.Rotulo("lblData1", 160, 109, "Data", 60);
        c.Rotulo("lblAssinatura", 230, 109, "Assinatura", 150);
        c.Rotulo("lblData2", 390, 109, "Data", 60);
        c.Rotulo("lblEntregador", 460, 109, "Entregador", 150);
        c.Rotulo("lblMotivos", 4, 133, "Motivos de não entrega(para uso da empresa entregadora)", 400);
        const char* const motivos[] = {"(  ) Mudou-se",
                                       "(  ) Recusado",
                                       "(  ) Desconhecido",
                                       "(  ) Ausente",
                                       "(  ) Não Procurado",
                                       "(  ) Endereço insuficiente",
                                       "(  ) Não existe n. indicado",
                                       "(  ) Falecido",
                                       "(  ) Outros(anotar no verso)"};
        for (int i = 0; i < 9; ++i)
            c.Texto(fmt::format("lblMotivo{}", i + 1), 4 + (i % 5) * 142, 143 + (i / 5) * 8, 140, 8, Fonte(7),
                    Alignment::Left, motivos[i]);
        c.Rotulo("lblLocalPagamento", 4, 161, "", 500);
        c.Texto("txtLocalPagamento", 8, 169, 490, 10, Fonte(8));
        c.Rotulo("lblDataProcessamento", 514, 161, "Data Processamento");
        c.Texto("txtDataProcessamento", 514, 169, 196, 10, Fonte(8), Alignment::Right);
        if (banestes) c.Texto("txtChaveAsbace", 302, 14, 200, 12, Fonte(9));
        c.LinhaH(-38, 754, 173 + 6, true);
    }

    // Payer's receipt.
    auto& recibo = AddSubReport("QRSubDetail1");
    recibo_ = &recibo.Detail();
    recibo_->SetHeight(Mm(altRecibo));
    {
        Construtor c(*recibo_, "");
        Grade(c, caixa, semRegistro, false, true);
        c.Rotulo("lblReciboPagador", 225, 2, caixa ? "Recibo do Pagador" : "Recibo Pagador", 481);
        c.Texto("lblReciboDoPagador", 225, 16, 481, 19, Fonte(15), Alignment::Right,
                semRegistro ? "Recibo do Sacado" : "Recibo do Pagador");
        if (semRegistro) {
            c.Texto("lblCNR", 225, 2, 481, 12, Fonte(10, true), Alignment::Right, "CNR - COBRANÇA NÃO REGISTRADA");
            c.Rotulo("lblParcela", 383, 254, "Parcela", 60);
            c.Texto("txtParcela", 383, 264, 120, 16, Fonte(12, true));
            c.Texto("txtRuaCedente", 2, 76, 250, 8, Fonte(7));
            c.Texto("txtComplementoCedente", 252, 76, 250, 8, Fonte(7));
        }
        c.Texto("lblCheque1", 2, 312, 500, 10, Fonte(8), Alignment::Left,
                "Recebimento através do cheque núm.                             do banco");
        c.Texto("lblCheque2", 2, 322, 500, 10, Fonte(8), Alignment::Left,
                "Esta quitação só terá validade após o pagamento do cheque pelo");
        c.Texto("lblCheque3", 2, 332, 500, 10, Fonte(8), Alignment::Left, "banco pagador.");
        c.Rotulo("lblAutenticacao", 560, 312, "Autenticação mecânica");
        if (caixa) {
            c.Texto("txtSac", 0, 345, 716, 36, Fonte(8), Alignment::Center,
                    "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                    "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                    "Ouvidoria: 0800 725 7474 - caixa.gov.br")
                .SetWordWrap(true);
        }
        if (banestes) c.Texto("txtChaveAsbace", 2, 344, 300, 12, Fonte(9));
        c.LinhaH(-38, 754, altRecibo - 24, true);
    }

    // Registration sheet.
    auto& ficha = AddSubReport("QRFichaRegistro");
    ficha_ = &ficha.Detail();
    ficha_->SetHeight(Mm(339));
    {
        Construtor c(*ficha_, "2", -4);
        Grade(c, caixa, semRegistro, false, false);
        Elemento<ReportLabel>(ficha_, "txtInstrucoes2")->SetTop(Mm(140));  // five units up, not four
        c.Texto("lblFichaRegistro", 225, 16, 481, 19, Fonte(16), Alignment::Right, "Ficha de Registro");
        if (semRegistro) {
            c.Rotulo("lblParcela", 383, 254, "Parcela", 60);
            c.Texto("txtParcela", 383, 264, 120, 16, Fonte(12, true));
        }
        if (banestes) c.Texto("txtChaveAsbace", 2, 314, 300, 12, Fonte(9));
        c.LinhaH(-38, 754, 333 + 4, true);
    }

    // Compensation slip.
    compensacao_ = &Band(print::BandType::Summary);
    compensacao_->SetHeight(Mm(altCompensacao));
    {
        Construtor c(*compensacao_, "3");
        Grade(c, caixa, semRegistro, true, true);
        c.Rotulo("lblAutenticacaoFicha", 480, 311, "Autenticação mecânica - Ficha de Compensação", 236);
        c.Barras("imgCodigoBarras", 0, 316, 415, 49);
        if (semRegistro) {
            c.Rotulo("lblParcela", 383, 254, "Parcela", 60);
            c.Texto("txtParcela", 383, 264, 120, 16, Fonte(12, true));
        }
        if (banestes) c.Texto("txtChaveAsbace", 420, 330, 290, 12, Fonte(9));
    }
}

// ---- filling ----

// What filling may change in an element: its box, whether it prints and what it prints.
struct TBoleto::Estado {
    print::ReportElement* elemento = nullptr;
    print::ReportLabel* texto = nullptr;
    print::ReportImage* imagem = nullptr;
    print::ReportBarcode* barras = nullptr;
    double left = 0, top = 0, width = 0, height = 0;
    bool enabled = true;
    std::string caption;
    print::Font font;
    print::Alignment alignment = print::Alignment::Left;
    bool wordWrap = false;
    std::vector<unsigned char> picture;
    std::string data;
};

TBoleto::~TBoleto() = default;

void TBoleto::Guarda() {
    estado_.clear();
    for (ReportBand* band : {entrega_, recibo_, ficha_, compensacao_}) {
        for (const auto& e : band->Elements()) {
            Estado s;
            s.elemento = e.get();
            s.texto = dynamic_cast<ReportLabel*>(e.get());
            s.imagem = dynamic_cast<print::ReportImage*>(e.get());
            s.barras = dynamic_cast<print::ReportBarcode*>(e.get());
            s.left = e->Left(), s.top = e->Top(), s.width = e->Width(), s.height = e->Height();
            s.enabled = e->Enabled();
            if (s.texto) {
                s.caption = s.texto->Caption();
                s.font = s.texto->Font();
                s.alignment = s.texto->Alignment();
                s.wordWrap = s.texto->WordWrap();
            }
            if (s.imagem) s.picture = s.imagem->Picture();
            if (s.barras) s.data = s.barras->Data();
            estado_.push_back(std::move(s));
        }
    }
}

void TBoleto::Restaura() {
    for (const Estado& s : estado_) {
        s.elemento->SetBounds(s.left, s.top, s.width, s.height);
        s.elemento->SetEnabled(s.enabled);
        if (s.texto) {
            s.texto->SetCaption(s.caption);
            s.texto->Font() = s.font;
            s.texto->SetAlignment(s.alignment);
            s.texto->SetWordWrap(s.wordWrap);
        }
        if (s.imagem) s.imagem->SetPicture(s.picture);
        if (s.barras) s.barras->SetData(s.data);
    }
}

namespace {

struct Textos {
    std::string agenciaCodigo, nossoNumero, carteira, especieDoc, usoBanco;
};

std::string Banco(const TgbTitulo& t) { return CodigoBancoFormatado(t.Cedente.ContaBancaria.Banco.Codigo()); }

std::string CodigoComDigito(const TgbTitulo& t) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    std::string banco = Banco(t);
    if (banco == "237" && c.BancoCorrespondente == "229") return "237-2";
    if (banco == "237" && c.BancoCorrespondente == "707") return "237-4";
    if (banco == "748") return "748-X";
    if (banco == "329") return "329-8";
    return banco + "-" + c.Banco.Digito();
}

std::vector<std::string> ListaInstrucoes(const TgbTitulo& t) {
    std::vector<std::string> linhas;
    std::string banco = Banco(t);
    auto proprias = [&] {
        for (const std::string& l : t.Instrucoes) linhas.push_back(l);
    };
    if (banco == "329") proprias();
    if (t.GeraObsevacaoPadraoVariaveis == 1) {
        if (t.DataProtesto.Value() != 0) linhas.push_back("Protestar em " + Data(t.DataProtesto));
        if (t.ValorAbatimento != 0)
            linhas.push_back("Conceder abatimento de " + core::text::FormatFloat("R$ #,##0.00", t.ValorAbatimento) +
                             " para pagamento até " +
                             Data(t.DataAbatimento.Value() != 0 ? t.DataAbatimento : t.DataVencimento));
        if (t.ValorDesconto != 0) {
            std::string l = "Conceder desconto de " + core::text::FormatFloat("R$ #,##0.00", t.ValorDesconto);
            if (t.DataDesconto.Value() != 0) l += " para pagamento até " + Data(t.DataDesconto);
            linhas.push_back(l);
        }
        if (t.ValorMoraJuros != 0) {
            std::string l = "Cobrar juros de " + core::text::FormatFloat("R$ #,##0.00", t.ValorMoraJuros);
            l += t.DataMoraJuros.Value() != 0 ? " por dia de atraso para pagamento a partir de " + Data(t.DataMoraJuros)
                                              : " por dia de atraso";
            linhas.push_back(l);
        }
    }
    if (banco != "329") proprias();
    if (t.Cedente.ContaBancaria.BancoCorrespondente == "320") {
        const TgbCedente& c = t.Cedente;
        const TgbEndereco& e = c.Endereco;
        linhas.push_back("Titulo cedido fiduciariamente, não pagar diretamente a " + c.RazaoSocial);
        linhas.push_back(c.RazaoSocial + " CNPJ: " + c.NumeroCPFCGC);
        linhas.push_back(e.Rua + ", " + e.Numero + " - " + e.CEP + " " + e.Bairro + " " + e.Cidade + " " + e.Estado);
    }
    return linhas;
}

void Poe(ReportBand* band, const std::string& nome, const std::string& texto) {
    if (auto* l = Elemento<ReportLabel>(band, nome)) l->SetCaption(texto);
}

}  // namespace

void TBoleto::Preencher(TgbTitulo& t, core::StringList& instrucoes) {
    if (preenchido_)
        Restaura();
    else
        Guarda();
    preenchido_ = true;
    const bool caixa = variante_ == Variante::Caixa, semRegistro = variante_ == Variante::SemRegistro,
               banestes = variante_ == Variante::Banestes;
    const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    const std::string banco = Banco(t);

    Textos x;
    x.agenciaCodigo = banco == "399" ? t.Cedente.CodigoCedente : conta.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
    if (core::text::Trim(t.NossoNumero).empty() || core::text::StrToInt(t.NossoNumero) == 0)
        throw core::Exception("Nosso Número em branco ou Inválido (" + t.NossoNumero + ")!");
    x.nossoNumero = t.NossoNumero;
    if (conta.ImprimirDigitoBoleto == 1 && !semRegistro) x.nossoNumero += "-" + t.DigitoNossoNumero();
    x.carteira = t.Carteira;
    if (auto regras = CriarRegrasBanco("TgbBanco" + banco)) {
        try {
            regras->FormatarBoleto(t, x.agenciaCodigo, x.nossoNumero, x.carteira, x.especieDoc, x.usoBanco);
        } catch (const TgbOperacaoIndisponivel&) {
        }
    }

    std::vector<std::string> linhas = ListaInstrucoes(t);
    instrucoes.Clear();
    for (const auto& l : linhas) instrucoes.Add(l);
    std::string memo;
    for (size_t i = 0; i < linhas.size(); ++i) memo += (i ? "\n" : "") + linhas[i];

    std::string nomeBanco = t.Cedente.ContaBancaria.Banco.Nome();
    SetReportTitle(" Cobrança - " + t.NumeroDocumento + "  " + nomeBanco + " - Sacado: " + t.Sacado.Nome);

    entrega_->SetEnabled(t.ImprimeComprovanteEntrega == aSim);
    ficha_->SetEnabled(t.ImprimeFichaRegistro == tSim);

    const std::string hoje = Data(core::Clock::Today());
    const TgbPessoa& sacado = t.Sacado;
    std::string cpfCnpj = sacado.TipoInscricao == tiPessoaFisica
                              ? "CPF: " + AplicarMascara("!000\\.000\\.000\\-00;0; ", sacado.NumeroCPFCGC)
                          : sacado.TipoInscricao == tiPessoaJuridica
                              ? "CNPJ: " + AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", sacado.NumeroCPFCGC)
                              : sacado.NumeroCPFCGC;
    const TgbEndereco& es = sacado.Endereco;
    std::string rua = core::text::UpperCase(es.Rua + ", " + es.Numero + "   " + es.Complemento);
    std::string cep = core::text::UpperCase(AplicarMascara("00000-000;0; ", es.CEP) + "    " + es.Bairro + "    " +
                                            es.Cidade + "    " + es.Estado);
    std::string nomeCedente = core::text::UpperCase(t.Cedente.Nome);
    std::string nomeCedenteEntrega = nomeCedente;
    if (conta.BancoCorrespondente == "707") {
        nomeCedente += " / BANCO DAYCOVAL S.A";
        nomeCedenteEntrega = nomeCedente;
    } else if (conta.BancoCorrespondente == "637" && !t.Cedente.NumeroCPFCGC.empty()) {
        nomeCedente += "      CNPJ: " + t.Cedente.NumeroCPFCGC;
    }
    const bool registrada341 = !(banco == "341" && t.CobrancaRegistrada == 0);
    auto valorSe = [&](double v) { return v > 0 ? Dinheiro(v) : std::string(); };

    // Bank header; the Local de Pagamento caption quotes the bank name as it stands after it.
    auto cabecalho = [&](ReportBand* band, const std::string& s, bool entrega) {
        std::string nome = banestes ? std::string() : nomeBanco;
        auto* logo = Elemento<print::ReportImage>(band, "imgLogo" + s);
        auto* txt = Elemento<ReportLabel>(band, "txtNomeBanco" + s);
        bool comLogo = BandaTemLogo(banco, entrega) || (banestes && Logotipos().count(banco));
        if (comLogo) {
            logo->SetPicture(Logotipos()[banco]);
            nome.clear();
        } else {
            logo->SetEnabled(false);
        }
        txt->SetCaption(nome);
        txt->Font() = FontePt(banco == "004" ? 8 : 10, true);
        Poe(band, "txtCodigoBanco" + s, banestes ? banco + "-" + conta.Banco.Digito() : CodigoComDigito(t));
        std::string local;
        if (caixa || (banestes && entrega))
            local = "Local de Pagamento";
        else if (banestes)
            local = "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)";
        else if (banco == "341")
            local = "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)";
        else if (banco == "399")
            local = "Local de Pagamento (Pagar preferencialmente em agência do HSBC)";
        else if (banco == "409")
            local = "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.";
        else if (banco == "001" || banco == "329" ||
                 (banco == "237" && (conta.BancoCorrespondente == "229" || conta.BancoCorrespondente == "707")))
            local = "Local de Pagamento";
        else
            local = "Local de Pagamento (Pagável preferencialmente em qualquer Agência " + txt->Caption() + ")";
        Poe(band, "lblLocalPagamento" + s, local);
        auto* lp = Elemento<ReportLabel>(band, "txtLocalPagamento" + s);
        lp->SetCaption(banco == "409" ? t.LocalPagamento : core::text::UpperCase(t.LocalPagamento));
        if (!entrega) lp->Font() = FontePt(banco == "001" ? 7 : 8);
        if (banestes) Poe(band, "txtChaveAsbace" + s, "CHAVE ASBACE: " + t.ChaveASBACE);
    };

    // Band positions of the beneficiary's name and caption, with and without an address line.
    auto grade = [&](ReportBand* band, const std::string& s, double yNomeCom, double yNomeSem, double yRotuloCom,
                     double yRotuloSem, bool avalista) {
        cabecalho(band, s, false);
        Poe(band, "txtDataVencimento" + s, Data(t.DataVencimento));
        auto* nome = Elemento<ReportLabel>(band, "txtNomeCedente" + s);
        auto* endereco = Elemento<ReportLabel>(band, "txtEnderecoCedente" + s);
        auto* rotulo = Elemento<ReportLabel>(band, "lblCedente" + s);
        nome->SetCaption(nomeCedente);
        if (!t.Cedente.EnderecoCedente.empty()) {
            endereco->SetCaption(t.Cedente.EnderecoCedente);
            nome->SetLeft(Mm(48));
            nome->SetTop(Mm(yNomeCom));
            rotulo->SetTop(Mm(yRotuloCom));
        } else {
            endereco->SetCaption("");
            endereco->SetEnabled(false);
            nome->SetLeft(Mm(8));
            nome->SetTop(Mm(yNomeSem));
            rotulo->SetTop(Mm(yRotuloSem));
        }
        Poe(band, "txtAgenciaCodigoCedente" + s, x.agenciaCodigo);
        Poe(band, "txtDataDocumento" + s, Data(t.DataDocumento));
        Poe(band, "txtNumeroDocumento" + s, t.NumeroDocumento);
        Poe(band, "txtEspecieDocumento" + s, banco == "399" ? std::string("PD") : x.especieDoc);
        Poe(band, "txtAceite" + s, t.AceiteDocumento == adSim ? "S" : "N");
        Poe(band, "txtDataProcessamento" + s, hoje);
        Poe(band, "txtNossoNumero" + s, x.nossoNumero);
        Poe(band, "txtUsoBanco" + s, x.usoBanco);
        Poe(band, "txtCIP" + s, conta.CIP);
        std::string carteira = x.carteira;
        if (!caixa && !banestes) {
            if (banco == "033" && carteira == "101") carteira = "RCR";
            if (!registrada341) carteira.clear();
        }
        Poe(band, "txtCarteira" + s, carteira);
        Poe(band, "txtEspecie" + s, banco == "399" ? "REAL" : "R$");
        Poe(band, "txtValorDocumento" + s, Dinheiro(t.ValorDocumento));
        bool comValores = caixa || banestes || registrada341;
        Poe(band, "txtDescontoAbatimento" + s, comValores ? valorSe(t.DescontoAbatimento) : "");
        Poe(band, "txtOutrosAcrescimos" + s, comValores ? valorSe(t.ValorOutrosCreditos) : "");
        Poe(band, "txtValorCobrado" + s, comValores ? valorSe(t.ValorCobrado) : "");
        if (!comValores) {
            Poe(band, "lblOutrasDeducoes" + s, "");
            Poe(band, "lblOutrosAcrescimos" + s, "");
        }
        std::string rotuloInstrucoes;
        if (caixa) {
            rotuloInstrucoes = conta.BoletoResponsabilidade == "S"
                                   ? (s == "2" ? "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"
                                               : "Instruções (Texto de Responsabilidade do Sacador/Avalista)")
                                   : "Instruções (Texto de Responsabilidade do Beneficiário)";
        } else if (conta.BoletoResponsabilidade == "S") {
            rotuloInstrucoes =
                "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade "
                "do Sacador/Avalista.)";
        } else {
            rotuloInstrucoes = std::string(
                                   "Instruções (Todas as informações deste bloqueto são de exclusiva "
                                   "responsabilidade do ") +
                               (semRegistro ? "cedente.)" : "beneficiário.)");
        }
        Poe(band, "lblInstrucoes" + s, rotuloInstrucoes);
        Poe(band, "txtInstrucoes" + s, memo);
        Poe(band, "txtNomeSacado" + s, core::text::UpperCase(sacado.Nome));
        Poe(band, "txtRuaSacado" + s, rua);
        Poe(band, "txtCepSacado" + s, cep);
        Poe(band, "txtCpfCnpjSacado" + s, cpfCnpj);
        Poe(band, "txtParcela" + s, t.Parcela);
        if (avalista) {
            bool semBaixa = semRegistro || (!caixa && !banestes && banco == "399" && t.CobrancaRegistrada == 0);
            Poe(band, "txtCodigoBaixa" + s, semBaixa ? std::string() : x.nossoNumero);
            if (!t.SacadoAvalista.Nome.empty()) {
                Poe(band, "txtNomeAvalista" + s, core::text::UpperCase(t.SacadoAvalista.Nome));
                Poe(band, "txtCnpjAvalista" + s,
                    "CNPJ: " + AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", t.SacadoAvalista.NumeroCPFCGC));
            } else {
                Poe(band, "lblSacadorAvalista" + s, "");
                Poe(band, "txtNomeAvalista" + s, "");
                Poe(band, "txtCnpjAvalista" + s, "");
            }
        }
    };

    if (entrega_->Enabled()) {
        cabecalho(entrega_, "E", true);
        Poe(entrega_, "txtNomeCedente" + std::string("E"), nomeCedenteEntrega);
        Poe(entrega_, "txtAgenciaCodigoCedenteE", x.agenciaCodigo);
        Poe(entrega_, "txtNomeSacadoE", core::text::UpperCase(sacado.Nome));
        Poe(entrega_, "txtNossoNumeroE", x.nossoNumero);
        Poe(entrega_, "txtDataVencimentoE", Data(t.DataVencimento));
        Poe(entrega_, "txtNumeroDocumentoE", t.NumeroDocumento);
        Poe(entrega_, "txtEspecieE", banco == "399" ? "REAL" : "R$");
        Poe(entrega_, "txtValorDocumentoE", Dinheiro(t.ValorDocumento));
        Poe(entrega_, "txtDataProcessamentoE", hoje);
    }

    grade(recibo_, "", 61, 71, 63, 61, true);
    if (semRegistro) {
        Poe(recibo_, "txtRuaCedente", t.Cedente.Endereco.Rua);
        Poe(recibo_, "txtComplementoCedente", t.Cedente.Endereco.Complemento);
    }
    if (ficha_->Enabled()) grade(ficha_, "2", 59, 68, 61, 59, false);

    // The digitable line and barcode come from a freshly composed barcode.
    auto cb = t.CodigoBarra();
    std::string linha = cb->LinhaDigitavel();
    grade(compensacao_, "3", 63, 72, 65, 61, true);
    if (banestes) Poe(compensacao_, "txtChaveAsbace3", "CHAVE ASBACE: " + t.ChaveASBACE);
    if (banestes) Poe(recibo_, "txtChaveAsbace", "CHAVE ASBACE: " + t.ChaveASBACE);
    if (banestes && ficha_->Enabled()) Poe(ficha_, "txtChaveAsbace2", "CHAVE ASBACE: " + t.ChaveASBACE);
    if (banestes && entrega_->Enabled()) Poe(entrega_, "txtChaveAsbaceE", "CHAVE ASBACE: " + t.ChaveASBACE);
    Poe(compensacao_, "txtLinhaDigitavel3", linha);
    Poe(ficha_, "txtLinhaDigitavel2", "");
    Elemento<print::ReportBarcode>(compensacao_, "imgCodigoBarras3")->SetData(cb->Codigo);

    // Top right of the payer's receipt: the digitable line, or the large caption alone.
    bool comLinha = caixa || t.Cedente.LinhaDigitavelRecibPagador == "1";
    Poe(recibo_, "txtLinhaDigitavel", comLinha ? linha : "");
    auto* txtLinha = Elemento<ReportLabel>(recibo_, "txtLinhaDigitavel");
    txtLinha->SetEnabled(comLinha);
    txtLinha->SetAlignment(Alignment::Right);
    txtLinha->Font() = Fonte(15);
    if (auto* pequeno = Elemento<ReportLabel>(recibo_, "lblReciboPagador")) pequeno->SetEnabled(comLinha);
    if (auto* grande = Elemento<ReportLabel>(recibo_, "lblReciboDoPagador")) grande->SetEnabled(!comLinha);
}

// ---- title operations ----

namespace {
// The layout's name for the title's bank.
const char* NomeLayout(const TgbTitulo& titulo) {
    std::string banco = CodigoBancoFormatado(titulo.Cedente.ContaBancaria.Banco.Codigo());
    if (banco == "399" && titulo.CobrancaRegistrada == 0) return "TBoletoSemRegistro";
    if (banco == "104") return "TBoleto104";
    if (banco == "021") return "TBoleto021";
    return "TBoleto";
}

std::unique_ptr<TBoleto> NovoLayout(const std::string& nome) {
    if (nome == "TBoletoSemRegistro") return std::make_unique<TBoletoSemRegistro>();
    if (nome == "TBoleto104") return std::make_unique<TBoleto104>();
    if (nome == "TBoleto021") return std::make_unique<TBoleto021>();
    return std::make_unique<TBoleto>();
}
}  // namespace

std::unique_ptr<TBoleto> MontarBoleto(TgbTitulo& titulo, core::StringList& instrucoes) {
    std::unique_ptr<TBoleto> layout = NovoLayout(NomeLayout(titulo));
    layout->Preencher(titulo, instrucoes);
    return layout;
}

TBoleto& TMontadorBoletos::Montar(TgbTitulo& titulo, core::StringList& instrucoes) {
    const std::string nome = NomeLayout(titulo);
    TBoleto* layout = nullptr;
    for (auto& l : layouts_)
        if (l->Name() == nome) layout = l.get();
    if (!layout) layout = layouts_.emplace_back(NovoLayout(nome)).get();
    layout->Preencher(titulo, instrucoes);
    return *layout;
}

void RegistrarLogotipoBanco(const std::string& codigo, std::vector<unsigned char> imagem) {
    if (imagem.empty())
        Logotipos().erase(CodigoBancoFormatado(codigo));
    else
        Logotipos()[CodigoBancoFormatado(codigo)] = std::move(imagem);
}

void DefinirVisualizadorBoleto(TVisualizadorBoleto visualizador) { Visualizador() = std::move(visualizador); }

namespace {
void Previa(const print::Document& doc, const std::string& pdfPronto) {
    if (Visualizador()) {
        Visualizador()(doc);
        return;
    }
    std::string arquivo = pdfPronto;
    if (arquivo.empty()) {
        arquivo = os::TempFolder() + "Boleto" + SomenteNumeros(core::text::DateTimeToStr(core::Clock::Now())) + ".pdf";
        print::RenderPdf(doc, arquivo);
    }
    os::ShellOpen(arquivo);
}

// The slips a process prints one title after another (a run of the slip window) share their
// bank layouts, each refilled per title.
TBoleto& LayoutDoTitulo(TgbTitulo& titulo, core::StringList& instrucoes) {
    thread_local TMontadorBoletos montador;
    return montador.Montar(titulo, instrucoes);
}
}  // namespace

void TgbTitulo::Visualizar() {
    core::StringList instrucoes;
    Previa(LayoutDoTitulo(*this, instrucoes).Prepare(), "");
}

void TgbTitulo::Imprimir() {
    core::StringList instrucoes;
    TBoleto& layout = LayoutDoTitulo(*this, instrucoes);
    std::string arquivo =
        os::TempFolder() + "Boleto" + SomenteNumeros(core::text::DateTimeToStr(core::Clock::Now())) + ".pdf";
    layout.ExportToPdf(arquivo);
    os::ShellPrint(arquivo);
}

std::string TgbTitulo::GerarPDF(const std::string& Operacao, const std::string& OrigemGeracao,
                                core::StringList& MensagemInstrucao) {
    (void)OrigemGeracao;  // the PDF is written directly; there is no printer to switch to
    // A slash or colon in the own or document number would point outside the folder.
    std::string arquivo = os::TempFolder() + "Tit" + AjustaNomeArquivo(NossoNumero + NumeroDocumento) +
                          SomenteNumeros(core::text::DateTimeToStr(core::Clock::Now())) + ".pdf";
    print::Document doc = LayoutDoTitulo(*this, MensagemInstrucao).Prepare();
    print::RenderPdf(doc, arquivo);
    if (!Operacao.empty() && Operacao[0] == 'I') os::ShellPrint(arquivo);
    if (!Operacao.empty() && Operacao[0] == 'V') Previa(doc, arquivo);
    return arquivo;
}

std::vector<unsigned char> TgbTitulo::ImagemBoleto() {
    core::StringList instrucoes;
    TBoleto layout;
    layout.Preencher(*this, instrucoes);
    print::Document doc = layout.Prepare();
    return print::RenderPngBytes(doc.Pages.at(0), 96);
}

std::vector<unsigned char> TgbTitulo::ImagemFichaCompensacao() {
    core::StringList instrucoes;
    TBoleto layout;
    layout.Preencher(*this, instrucoes);
    print::Document doc = layout.Prepare();
    // Rows from 720 down and columns 35 to 762 of the page, stretched to the page width.
    const print::Page& pagina = doc.Pages.at(0);
    print::Page ficha;
    ficha.width = pagina.width;
    ficha.height = pagina.height - Mm(719);
    const double x0 = Mm(35), y0 = Mm(719), escala = pagina.width / (Mm(762) - Mm(35));
    for (print::Item item : pagina.items) {
        std::visit(
            [&](auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, print::LineItem>) {
                    it.x1 = (it.x1 - x0) * escala, it.x2 = (it.x2 - x0) * escala;
                    it.y1 -= y0, it.y2 -= y0;
                } else {
                    it.x = (it.x - x0) * escala;
                    it.width *= escala;
                    it.y -= y0;
                }
            },
            item);
        ficha.items.push_back(std::move(item));
    }
    return print::RenderPngBytes(ficha, 96);
}
