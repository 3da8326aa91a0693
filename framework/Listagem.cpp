#include "framework/Listagem.h"

#include <memory>

#include "framework/EntryGrid5.h"
#include "framework/Modulo.h"
#include "framework/Preview.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"

TF_Listagem5* F_Listagem5 = nullptr;
TF_Listagem* F_Listagem = nullptr;

namespace {

print::Alignment Alinhamento(ui::Alignment a) {
    switch (a) {
    case ui::Alignment::taRightJustify:
        return print::Alignment::Right;
    case ui::Alignment::taCenter:
        return print::Alignment::Center;
    default:
        return print::Alignment::Left;
    }
}

// A grid column without a title of its own shows its field's label.
std::string Titulo(const ui::Column& c, db::DataSet* ds) {
    if (!c.Title().Caption.empty()) return c.Title().Caption;
    const db::Field* f = ds->FindField(c.FieldName());
    return f ? f->DisplayLabel() : c.FieldName();
}

bool Numerico(db::FieldType t) {
    return t == db::FieldType::Smallint || t == db::FieldType::Integer || t == db::FieldType::Float;
}

print::Alignment AlinhamentoTipo(const db::Field* f, bool pacote) {
    if (!f) return print::Alignment::Left;
    const db::FieldType t = f->DataType();
    if (Numerico(t)) return print::Alignment::Right;
    if (pacote && (t == db::FieldType::String || t == db::FieldType::DateTime)) return print::Alignment::Right;
    return print::Alignment::Left;
}

print::Font ArialPx(double px, bool bold = false) {
    print::Font f;
    f.family = "Arial";
    f.size = px * 72.0 / 96.0;
    f.bold = bold;
    return f;
}

constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kBranco = 0xFFFFFF;

// The header's line goes, a frame line tops the footer, and two bands are added.
template <class R>
void MontaListagem(R& r, double alturaCabecalho, double alturaLogo, double alturaTitulos, double alturaDetalhe,
                   double fonteDetalhe) {
    r.QRShape2.SetEnabled(false);
    r.ShapeRodape.SetEnabled(false);
    r.QRBand2.SetHeight(UnidadesParaMm(alturaCabecalho));
    r.QRImage1.SetHeight(UnidadesParaMm(alturaLogo));
    r.ColumnHeaderBand1.SetName("ColumnHeaderBand1");
    r.ColumnHeaderBand1.SetHeight(UnidadesParaMm(alturaTitulos));
    r.ColumnHeaderBand1.SetColor(kSilver);
    r.DetailBand1.SetName("DetailBand1");
    r.DetailBand1.SetHeight(UnidadesParaMm(alturaDetalhe));
    r.DetailBand1.SetColor(kBranco);
    r.FrameRodape.SetBounds(0, 0, UnidadesParaMm(ListagemColunas::LarguraRetrato), 0);
    r.FonteDetalhe = fonteDetalhe;
}

}  // namespace

void ListagemColunas::AdicionaColuna(const std::string& titulo, double largura, const std::string& campo,
                                     print::Alignment alinhamentoTitulo, print::Alignment alinhamentoDado) {
    // Each item goes 10 units right of the right-most one already on the band.
    const double esquerda = proximaEsquerda_;
    if (esquerda + largura > larguraBanda_ &&
        relatorio_.Page().orientation == print::PageOrientation::Portrait) {
        relatorio_.Page().orientation = print::PageOrientation::Landscape;
        larguraBanda_ += GanhoPaisagem;
        for (print::ReportElement* e : {static_cast<print::ReportElement*>(&relatorio_.QRLabelEmissao),
                                        static_cast<print::ReportElement*>(&relatorio_.QRSysData1),
                                        static_cast<print::ReportElement*>(&relatorio_.QRLabelPagina),
                                        static_cast<print::ReportElement*>(&relatorio_.QRSysData2)})
            e->SetLeft(e->Left() + UnidadesParaMm(GanhoPaisagem));
    }
    // A column wider than even the landscape band is left out.
    if (esquerda + largura > larguraBanda_) return;
    ++colunas_;
    auto& rotulo = cabecalho_.Add<print::ReportLabel>("QRLabel" + std::to_string(colunas_));
    rotulo.SetBounds(UnidadesParaMm(esquerda), UnidadesParaMm(2), UnidadesParaMm(largura), UnidadesParaMm(16));
    rotulo.SetCaption(titulo);
    rotulo.Font() = ArialPx(13, true);
    rotulo.SetAlignment(alinhamentoTitulo);
    auto& dado = detalhe_.Add<print::ReportDBText>("QRDBText" + std::to_string(colunas_));
    dado.SetBounds(UnidadesParaMm(esquerda), UnidadesParaMm(1), UnidadesParaMm(largura), UnidadesParaMm(14));
    dado.SetDataSet(dataSet_);
    dado.SetDataField(campo);
    dado.Font() = ArialPx(FonteDetalhe);
    dado.SetAlignment(alinhamentoDado);
    proximaEsquerda_ = esquerda + largura + 10;
}

// ---------------------------------------------------------------- TF_Listagem5

TF_Listagem5::TF_Listagem5()
    : ListagemColunas(*this, Band(print::BandType::ColumnHeader), Band(print::BandType::Detail)),
      ColumnHeaderBand1(Band(print::BandType::ColumnHeader)),
      DetailBand1(Band(print::BandType::Detail)),
      FrameRodape(QRBand4.Add<print::ReportShape>("FrameRodape")) {
    MontaListagem(*this, 66, 61, 20, 17, 13);
    QRLabelTitulo.SetTop(UnidadesParaMm(40));
}

void TF_Listagem5::CriaRelatorio(ui::DBGrid& Grid) {
    db::DataSet* ds = Grid.DataSet();
    SetDataSet(ds);
    if (!ds) return;
    Liga(ds);
    for (int i = 0; i < Grid.ColumnCount(); ++i) {
        ui::Column* c = Grid.Columns(i);
        const print::Alignment a = AlinhamentoTipo(ds->FindField(c->FieldName()), false);
        AdicionaColuna(Titulo(*c, ds), c->Width(), c->FieldName(), a, a);
    }
}

void TF_Listagem5::CriaRelatorio(ui::cxGridDBTableView& View) {
    db::DataSet* ds = View.DataSet();
    SetDataSet(ds);
    if (!ds) return;
    Liga(ds);
    const bool soVisiveis = View.InheritsFrom("TcxGridDBBandedTableView");
    for (int i = 0; i < View.ColumnCount(); ++i) {
        ui::cxGridDBColumn* c = View.Columns(i);
        if (soVisiveis && !c->Visible()) continue;
        const print::Alignment a = AlinhamentoTipo(ds->FindField(c->FieldName()), true);
        AdicionaColuna(c->Caption(), c->Width(), c->FieldName(), a, a);
    }
}

void TF_Listagem5::CriaRelatorio(ui::cxGridDBBandedTableView& View) {
    CriaRelatorio(static_cast<ui::cxGridDBTableView&>(View));
}

// ---------------------------------------------------------------- TF_Listagem

TF_Listagem::TF_Listagem()
    : ListagemColunas(*this, Band(print::BandType::ColumnHeader), Band(print::BandType::Detail)),
      ColumnHeaderBand1(Band(print::BandType::ColumnHeader)),
      DetailBand1(Band(print::BandType::Detail)),
      FrameRodape(QRBand4.Add<print::ReportShape>("FrameRodape")) {
    MontaListagem(*this, 49, 41, 18, 14, 12);
}

void TF_Listagem::CriaRelatorio(ui::DBGrid& Grid) {
    db::DataSet* ds = Grid.DataSet();
    SetDataSet(ds);
    if (!ds) return;
    Liga(ds);
    for (int i = 0; i < Grid.ColumnCount(); ++i) {
        ui::Column* c = Grid.Columns(i);
        if (!c->Visible()) continue;
        AdicionaColuna(Titulo(*c, ds), c->Width(), c->FieldName(), Alinhamento(c->Title().TitleAlignment),
                       Alinhamento(c->GetAlignment()));
    }
}

void ImprimeListagem(const ListagemAutomaticaPedido& pedido) {
    // Each listing is freed as its own type: the report has no virtual destructor.
    std::unique_ptr<TF_Listagem> antiga;
    std::unique_ptr<TF_Listagem5> nova;
    TF_Relatorio_Default5* listagem = nullptr;
    struct Limpa {
        ~Limpa() {
            F_Listagem = nullptr;
            F_Listagem5 = nullptr;
        }
    } limpa;
    if (pedido.Antiga && pedido.Grid) {
        antiga = std::make_unique<TF_Listagem>();
        F_Listagem = antiga.get();
        antiga->CriaRelatorio(*pedido.Grid);
        listagem = antiga.get();
    } else {
        nova = std::make_unique<TF_Listagem5>();
        F_Listagem5 = nova.get();
        if (pedido.cxGridBandTV)
            nova->CriaRelatorio(*pedido.cxGridBandTV);
        else if (pedido.cxGridTV)
            nova->CriaRelatorio(*pedido.cxGridTV);
        else if (pedido.Grid)
            nova->CriaRelatorio(*pedido.Grid);
        listagem = nova.get();
    }
    listagem->QRLabelTitulo.SetCaption(pedido.Titulo);
    ui::Owned<TF_Preview> viewer(ui::Create<TF_Preview>(&ModuleApplication()));
    viewer->Execute(*listagem);
}
