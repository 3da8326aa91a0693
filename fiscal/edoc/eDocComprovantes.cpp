// Delivery receipts and the stub list of the selected NF-e, printed here rather than by the
// outside manager. A receipt page holds at most 13 item lines; a note with more continues on
// further pages ("Pag. 2/3") and only its last page shows the totals. The stub list groups the
// notes by romaneio, each stub with the note's key as a barcode.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDoc_Impressao_Comprovantes.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_comprovantes {

constexpr int kChavePedidos = 13;
constexpr double kPolegada = 25.4;
// The spacer under the item lines starts at the height of 13 of them.
constexpr double kAlturaEspaco = 1.8954 * kPolegada;
constexpr double kAlturaLinha = kAlturaEspaco / 13;

// A data field written with its own number format (the fields are made again at each reopen).
class TextoCampo : public print::ReportDBText {
public:
    using print::ReportDBText::ReportDBText;
    std::string formato;

protected:
    std::string PrintedText(const print::Report& report) const override {
        if (formato.empty() || !DataSet() || !DataSet()->Active() || DataSet()->IsEmpty())
            return print::ReportDBText::PrintedText(report);
        db::Field& f = DataSet()->FieldByName(DataField());
        return f.IsNull() ? std::string() : core::text::FormatFloat(formato, f.AsFloat());
    }
};

struct Banda {
    print::ReportBand& b;
    print::ReportLabel& Rotulo(const std::string& nome, const std::string& texto, double x, double y, double w,
                               bool negrito = false) {
        auto& l = b.Add<print::ReportLabel>(nome);
        l.SetBounds(x, y, w, 4);
        l.SetCaption(texto);
        l.Font().bold = negrito;
        return l;
    }
    TextoCampo& Campo(const std::string& nome, db::DataSet* ds, const std::string& campo, double x, double y, double w,
                      const std::string& formato = {}, print::Alignment alinhamento = print::Alignment::Left) {
        auto& t = b.Add<TextoCampo>(nome);
        t.SetBounds(x, y, w, 4);
        t.SetDataSet(ds);
        t.SetDataField(campo);
        t.formato = formato;
        t.SetAlignment(alinhamento);
        return t;
    }
    void Linha(const std::string& nome, double y, double w = 197) {
        auto& s = b.Add<print::ReportShape>(nome);
        s.SetShape(print::ShapeKind::HorLine);
        s.SetBounds(0, y, w, 0.3);
    }
};

// The item columns: code, description, volumes, weight, unit, unit value, line value, ICMS ST.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
    const char* formato;
};
constexpr Coluna kColunas[] = {
    {"Produto", "CODIGO_PRODUTO", 0, 18, ""},          {"Descrição", "DESCRICAO", 19, 62, ""},
    {"Qtde", "VOLUMES", 82, 16, "#,0.000;(#,0.000)"},  {"Peso", "PESO", 99, 20, "#,0.000;(#,0.000)"},
    {"Und.", "UNIDADE", 120, 10, ""},                  {"Unitário", "VALOR_UNITARIO", 131, 20, "#,0.00;(#,0.00)"},
    {"Total", "VALOR_TOTAL", 152, 24, "#,0.00;(#,0.00)"}, {"ICMS ST", "VALOR_ICMS_ST", 177, 20, "#,0.00;(#,0.00)"},
};

// The traceability sheet's columns: species, head (slaughter sequence), slaughter date,
// quantity, product, weight, unit value and value.
struct ColunaRastreio {
    const char* titulo;
    const char* campo;
    double x, largura;
    const char* formato;
};
constexpr ColunaRastreio kColunasRastreio[] = {
    {"Especie", "ESPECIE", 0, 22, ""},           {"Cab.", "SEQUENCIA_ABATE", 23, 14, "#0"},
    {"Data Abate", "DATA_ABATE", 39, 22, ""},    {"Qtde", "QUANTIDADE", 62, 12, "#,0"},
    {"Produto", "PRODUTO", 76, 45, ""},          {"Peso", "PESO", 122, 20, "#,0.000"},
    {"Valor", "VALOR_UNITARIO", 143, 22, "#,0.00"}, {"Total", "VALOR", 167, 30, "#,0.00"},
};

// The receipt of one break row: its title block, item lines, totals area and the stub.
class Comprovante {
public:
    explicit Comprovante(TF_eDoc& janela) : j_(janela), r_(std::make_unique<print::Report>("ppComprovante")) {
        print::PageSetup& p = r_->Page();
        p.paperSize = print::PaperSize::A4;
        p.leftMargin = p.rightMargin = p.topMargin = p.bottomMargin = 6.35;
        r_->SetDataSet(j_.Q_ComprovanteQuebra);
        r_->BeforePrint = [this](print::Report&, bool&) { vias_ = 0; };
        Titulo();
        Itens();
        Totais();
        reciboDetalhe_ = &Recibo(r_->AddSubReport("srRecibo"));
        Resumo();
        reciboFinal_ = &Recibo(r_->AddSummarySubReport("srReciboFinal"));
        Rastreabilidade();
    }
    print::Report& Relatorio() { return *r_; }

private:
    db::Query& Quebra() { return *j_.Q_ComprovanteQuebra; }
    bool UltimaPagina() {
        return Quebra().FieldByName("QUEBRA_FINAL").AsInteger() == Quebra().FieldByName("QUEBRA").AsInteger();
    }
    // The run's last receipt page: its stub waits for the summary, which decides whether it shows.
    bool UltimaQuebra() { return Quebra().RecNo() == Quebra().RecordCount(); }
    db::Query& Rastreio() { return *j_.Q_ComprovanteRastreabilidade; }

    // ppDetailBand8 and ppTitleBand4: one receipt page per break row.
    void Titulo() {
        print::ReportBand& d = r_->Band(print::BandType::Detail);
        d.SetName("ppDetailBand8");
        d.SetHeight(67);
        d.SetForceNewPage(true);
        d.BeforePrint = [this](print::ReportBand&, bool&) { ppDetailBand8BeforePrint(); };
        db::Query* c = j_.Q_Comprovante;
        Banda b{d};
        b.Rotulo("lblTitulo", "Comprovante de Entrega", 0, 0, 120, true).Font().size = 14;
        b.Rotulo("lblPag", "Pag.", 160, 0, 10);
        auto& paginas = b.Rotulo("lblPaginas", "", 171, 0, 26);
        paginas.BeforePrint = [this, &paginas](print::ReportElement&, bool&) {
            paginas.SetCaption(Quebra().FieldByName("QUEBRA").AsString() + "/" + Quebra().FieldByName("QUEBRA_FINAL").AsString());
        };
        b.Rotulo("lblDocumento", "Documento", 0, 8, 25, true);
        b.Campo("dbDocumento", c, "DOCUMENTO", 26, 8, 60);
        b.Rotulo("lblEmitente", "Emitente:", 0, 13, 25, true);
        b.Campo("dbEmitente", c, "NOME_EMPRESA", 26, 13, 110);
        b.Rotulo("lblCnpj", "CNPJ:", 0, 18, 25, true);
        b.Campo("dbCnpj", c, "CNPJ_CLIENTE", 26, 18, 60);
        b.Rotulo("lblCliente", "Cliente:", 0, 23, 25, true);
        b.Campo("dbCliente", c, "CLIENTE", 26, 23, 120);
        b.Campo("dbEndereco1", c, "ENDERECO1", 26, 28, 120);
        b.Campo("dbEndereco2", c, "ENDERECO2", 26, 33, 170);
        b.Campo("dbFone", c, "FONE", 26, 38, 120);
        // label and value side by side: x of the label, its width, and the value's width
        const struct {
            const char *rotulo, *campo;
            double x, y, rotuloW, valorW;
        } dados[] = {{"Emissão:", "DATA_EMISSAO", 0, 44, 16, 40},   {"Pedido:", "PEDIDO", 66, 44, 16, 40},
                     {"Placa:", "PLACA", 132, 44, 16, 49},          {"Categoria:", "CATEGORIA", 0, 49, 20, 100},
                     {"Romaneio:", "ROMANEIO", 132, 49, 20, 45},    {"Agente:", "AGENTE", 0, 54, 16, 48},
                     {"Motorista:", "MOTORISTA", 66, 54, 20, 45},       {"Região:", nullptr, 132, 54, 16, 49},
                     {"Ordem Embarque/Entrega:", "ORDEM_EMBARQUE", 0, 59, 56, 40}};
        int n = 0;
        for (const auto& x : dados) {
            const std::string i = std::to_string(++n);
            b.Rotulo("lblDado" + i, x.rotulo, x.x, x.y, x.rotuloW, true);
            if (x.campo) b.Campo("dbDado" + i, c, x.campo, x.x + x.rotuloW + 1, x.y, x.valorW);
        }
        b.Linha("linTitulo", 66);
    }

    void ppDetailBand8BeforePrint() {
        db::Query& c = *j_.Q_Comprovante;
        c.Close();
        c.ParamByName("ID_NOTA_FISCAL").SetAsFloat(Quebra().FieldByName("ID_NOTA_FISCAL").AsFloat());
        c.ParamByName("INICIO").SetAsFloat(Quebra().FieldByName("INICIO_SELECAO").AsFloat());
        c.ParamByName("FIM").SetAsFloat(Quebra().FieldByName("FIM_SELECAO").AsFloat());
        c.Open();
        if (!c.IsEmpty() && !c.FieldByName("PEDIDO").IsNull()) InsereClausulaIn(kChavePedidos, c.FieldByName("PEDIDO").Value());
        db::Query& t = *j_.Q_ComprovanteTitulos;
        t.Close();
        t.ParamByName("ID_NOTA_FISCAL").SetAsFloat(Quebra().FieldByName("ID_NOTA_FISCAL").AsFloat());
        t.Open();
        const bool ultima = UltimaPagina();
        for (const char* nome : {"dbItens", "dbValorTotal", "dbTotalVolumes", "dbTotalPeso", "lblItens", "lblTotal"})
            if (print::ReportElement* e = r_->FindElement(nome)) e->SetEnabled(ultima);
        if (print::ReportElement* e = r_->FindElement("lblPontilhado")) e->SetEnabled(!ultima);
        via_ = vias_++ == 0 ? "1a. Via" : "2a. Via";
        espaco_->SetHeight(kAlturaEspaco);
        reciboDetalhe_->SetEnabled(!UltimaQuebra());
    }

    // ppDetailBand10: the item lines, under their column heads; the spacer keeps the receipt's
    // height whatever the number of lines.
    void Itens() {
        print::SubReport& s = r_->AddSubReport("srItens");
        s.SetDataSet(j_.Q_Comprovante);
        s.Header().SetEnabled(true);
        s.Header().SetHeight(6);
        s.Detail().SetName("ppDetailBand10");
        s.Detail().SetHeight(kAlturaLinha);
        Banda cab{s.Header()};
        Banda det{s.Detail()};
        for (const Coluna& c : kColunas) {
            const bool numero = *c.formato != '\0';
            cab.Rotulo(std::string("tit") + c.campo, c.titulo, c.x, 0, c.largura, true)
                .SetAlignment(numero ? print::Alignment::Right : print::Alignment::Left);
            det.Campo(std::string("db") + c.campo, j_.Q_Comprovante, c.campo, c.x, 0, c.largura, c.formato,
                      numero ? print::Alignment::Right : print::Alignment::Left);
        }
        cab.Linha("linColunas", 5.5);
        s.Detail().AfterPrint = [this](print::ReportBand& b, bool) {
            espaco_->SetHeight(std::max(0.0, espaco_->Height() - b.Height()));
        };
        s.Footer().SetEnabled(true);
        s.Footer().SetName("ppGroupFooterBand4");
        espaco_ = &s.Footer();
        espaco_->SetHeight(kAlturaEspaco);
        espaco_->BeforePrint = [this](print::ReportBand&, bool&) {
            db::Query& t = *j_.Q_ComprovanteTotal;
            t.Close();
            t.ParamByName("ID_NOTA_FISCAL").SetAsFloat(Quebra().FieldByName("ID_NOTA_FISCAL").AsFloat());
            t.Open();
        };
    }

    void Totais() {
        print::SubReport& s = r_->AddSubReport("srTotais");
        s.Detail().SetHeight(52);
        Banda b{s.Detail()};
        db::Query* t = j_.Q_ComprovanteTotal;
        db::Query* titulos = j_.Q_ComprovanteTitulos;
        b.Linha("linTotais", 0);
        b.Rotulo("lblPontilhado", "...............", 0, 2, 40);
        b.Rotulo("lblItens", "Itens", 0, 2, 12, true);
        b.Campo("dbItens", t, "ITENS", 13, 2, 12);
        b.Rotulo("lblTotal", "Total", 100, 2, 14, true);
        b.Campo("dbTotalVolumes", t, "VOLUMES", 82, 7, 16, "#,0.000;(#,0.000)", print::Alignment::Right);
        b.Campo("dbTotalPeso", t, "PESO", 99, 7, 20, "#,0.000;(#,0.000)", print::Alignment::Right);
        b.Campo("dbValorTotal", t, "VALOR_TOTAL", 152, 7, 24, "#,0.00;(#,0.00)", print::Alignment::Right);
        b.Rotulo("lblVencimentos", "Vencimentos", 0, 13, 60, true);
        auto& vencimentos = b.Rotulo("lblTitulos", "", 0, 18, 95);
        vencimentos.SetWordWrap(true);
        vencimentos.SetHeight(14);
        vencimentos.BeforePrint = [titulos, &vencimentos](print::ReportElement&, bool&) {
            // two columns: number, due date and value of each title
            std::string texto, linha;
            int coluna = 0;
            if (titulos->Active())
                for (titulos->First(); !titulos->Eof(); titulos->Next()) {
                    const std::string t = titulos->FieldByName("NUMERO_TITULO").AsString() + "  " +
                                          core::text::FormatDateTime("dd/mm/yyyy", titulos->FieldByName("DATA_VENCIMENTO").AsDateTime()) +
                                          "  R$ " + core::text::FormatFloat("#,0.00", titulos->FieldByName("VALOR").AsFloat());
                    linha += (coluna ? "     " : "") + t;
                    if (++coluna == 2) texto += linha + "\n", linha.clear(), coluna = 0;
                }
            vencimentos.SetCaption(texto + linha);
        };
        b.Rotulo("lblCondicoes", "Condições Comerciais", 100, 13, 97, true);
        b.Rotulo("lblEspecie", "Espécie de Cobrança:", 100, 18, 36);
        auto& especie = b.Campo("dbEspecie", j_.Q_Comprovante, "ESPECIE_COBRANCA", 137, 18, 60);
        especie.SetWordWrap(true);
        especie.SetHeight(9);
        b.Rotulo("lblCondicao", "Condição Pagto:", 100, 28, 36);
        b.Campo("dbCondicao", j_.Q_Comprovante, "CONDICAO_PAGAMENTO", 137, 28, 60);
        const struct {
            const char* texto;
            double x;
        } caixas[] = {{"Transportadora/Entregador", 0}, {"Cliente", 70}, {"Data", 140}};
        int n = 0;
        for (const auto& c : caixas) {
            const std::string i = std::to_string(++n);
            auto& caixa = s.Detail().Add<print::ReportShape>("shpAssinatura" + i);
            caixa.SetShape(print::ShapeKind::Rectangle);
            caixa.SetBounds(c.x, 34, 57, 16);
            b.Rotulo("lblAssinatura" + i, c.texto, c.x + 1, 45, 55);
        }
    }

    // The stub "RECIBO" under the totals: the spacer keeps it at the same place on every page,
    // and printed with its own receipt it never shows the next note's data. The last page's
    // copy prints after the summary, at the same place when no traceability sheet follows.
    print::ReportBand& Recibo(print::SubReport& s) {
        print::ReportBand& f = s.Detail();
        f.SetName("ppFooterBand4");
        f.SetHeight(36);
        Banda b{f};
        db::Query* t = j_.Q_ComprovanteTotal;
        auto& corte = f.Add<print::ReportShape>("linCorte");
        corte.SetShape(print::ShapeKind::HorLine);
        corte.SetDotted(true);
        corte.SetBounds(0, 1, 197, 0.3);
        b.Rotulo("lblRecibo", "RECIBO", 0, 4, 30, true);
        auto& via = b.Rotulo("lblVia", "1a. Via", 170, 4, 27);
        via.BeforePrint = [this, &via](print::ReportElement&, bool&) { via.SetCaption(via_); };
        b.Campo("dbReciboDocumento", t, "DOCUMENTO", 0, 10, 60);
        b.Campo("dbReciboEmpresa", j_.Q_Comprovante, "NOME_EMPRESA", 62, 10, 135);
        b.Rotulo("lblReciboEmissao", "Emissão:", 0, 15, 18, true);
        b.Campo("dbReciboEmissao", t, "DATA_EMISSAO", 19, 15, 30);
        b.Rotulo("lblReciboPedido", "Pedido:", 62, 15, 16, true);
        b.Campo("dbReciboPedido", t, "PEDIDO", 79, 15, 30);
        auto& dados = b.Rotulo("dbDadosRecibo", "", 0, 21, 197);
        dados.SetWordWrap(true);
        dados.SetHeight(8);
        dados.BeforePrint = [t, &dados](print::ReportElement&, bool&) {
            dados.SetCaption(!t->Active() || t->IsEmpty()
                                 ? std::string()
                                 : t->FieldByName("DADOS_RECIBO").AsString() + "R$ " +
                                       core::text::FormatFloat("#,##0.00", t->FieldByName("VALOR_TOTAL").AsFloat(),
                                                               core::FormatSettings::PtBR()));
        };
        b.Rotulo("lblReciboData", "Data", 0, 31, 20, true);
        b.Linha("linReciboData", 35, 60);
        return f;
    }

    // ppSummaryBand5: the traceability sheets start on a page of their own; without them the
    // last stub is the payment-on-delivery receipt, which the company may leave out.
    void Resumo() {
        print::ReportBand& s = r_->Band(print::BandType::Summary);
        s.SetName("ppSummaryBand5");
        s.SetHeight(0);
        s.BeforePrint = [this](print::ReportBand& b, bool&) { ppSummaryBand5BeforePrint(b); };
        s.AfterPrint = [this](print::ReportBand&, bool) { ppSummaryBand5AfterPrint(); };
    }
    void ppSummaryBand5BeforePrint(print::ReportBand& banda) {
        Rastreio().Close();
        Rastreio().Open();
        banda.SetForceNewPage(!Rastreio().IsEmpty());
        folhas_ = 0;
    }
    void ppSummaryBand5AfterPrint() {
        db::Query& p = *j_.Q_ParametrosVendas;
        db::Field* recibo = p.Active() && !p.IsEmpty() ? p.FindField("IMPRIME_RECIBO_PGTO_ENTREGA") : nullptr;
        // no receipt page, no stub to close it
        reciboFinal_->SetEnabled(!Quebra().IsEmpty() && Rastreio().IsEmpty() && recibo && !recibo->IsNull() &&
                                 recibo->AsInteger() == 1);
    }

    // Elements of a band shown together, at their own places under the band's running top.
    struct Bloco {
        std::vector<std::pair<print::ReportElement*, double>> elementos;
        double altura = 0;
        static Bloco De(print::ReportBand& b, size_t desde, double altura) {
            Bloco k{{}, altura};
            for (size_t i = desde; i < b.Elements().size(); ++i) k.elementos.emplace_back(b.Elements()[i].get(), b.Elements()[i]->Top());
            return k;
        }
        // Places the block at `y` when shown; gives the band's top after it.
        double Posiciona(bool mostra, double y) const {
            for (const auto& [e, topo] : elementos) {
                e->SetEnabled(mostra);
                e->SetTop(topo + y);
            }
            return mostra ? y + altura : y;
        }
    };

    // One sheet per client: its head with the logo on the client's first line, the client's
    // totals and the signatures under its last.
    void Rastreabilidade() {
        print::SubReport& s = r_->AddSummarySubReport("srRastreabilidade");
        db::Query* q = j_.Q_ComprovanteRastreabilidade;
        s.SetDataSet(q);
        print::ReportBand& d = s.Detail();
        d.SetName("ppDetailBand16");
        Banda b{d};
        auto& logo = d.Add<print::ReportImage>("ppImage1SbrCompRast");
        logo.SetBounds(0, 0, 30, 16);
        b.Rotulo("lblTituloRastreio", "Comprovante de entrega de mercadorias", 35, 2, 130, true).Font().size = 14;
        b.Rotulo("lblViaRastreio", "1a. Via", 170, 2, 27);
        b.Campo("dbRastreioCliente", q, "CLIENTE", 35, 10, 160);
        b.Campo("dbRastreioEndereco", q, "ENDERECO", 0, 19, 110);
        b.Campo("dbRastreioBairro", q, "BAIRRO", 112, 19, 85);
        b.Campo("dbRastreioCidade", q, "CIDADE", 0, 24, 110);
        b.Campo("dbRastreioCnpj", q, "CNPJ_CLIENTE", 112, 24, 85);
        b.Campo("dbRastreioData", q, "DATA_EMISSAO", 0, 29, 40);
        b.Campo("dbRastreioCondicao", q, "CONDICAO_PAGAMENTO", 42, 29, 68);
        b.Rotulo("lblRastreioFatura", "Fatura:", 112, 29, 15, true);
        b.Campo("dbRastreioFatura", q, "DOCUMENTO", 128, 29, 69);
        for (const ColunaRastreio& c : kColunasRastreio)
            b.Rotulo(std::string("titRastreio") + c.campo, c.titulo, c.x, 36, c.largura, true)
                .SetAlignment(*c.formato ? print::Alignment::Right : print::Alignment::Left);
        b.Linha("linRastreioColunas", 41);
        const Bloco cabecalho = Bloco::De(d, 0, 43);
        size_t desde = d.Elements().size();
        for (const ColunaRastreio& c : kColunasRastreio)
            b.Campo(std::string("dbRastreio") + c.campo, q, c.campo, c.x, 0, c.largura, c.formato,
                    *c.formato ? print::Alignment::Right : print::Alignment::Left);
        const Bloco linha = Bloco::De(d, desde, 5);
        desde = d.Elements().size();
        b.Linha("linRastreioTotais", 0.5);
        b.Campo("dbRastreioPesoTotal", q, "PESO_CLIENTE", 122, 1.5, 20, "#,0.000", print::Alignment::Right);
        b.Campo("dbRastreioValorTotal", q, "VALOR_CLIENTE", 167, 1.5, 30, "#,0.00", print::Alignment::Right);
        b.Rotulo("lblRastreioRecebi", "Recebi (emos) a Mercadoria em Perfeito Estado", 0, 9, 120, true);
        const struct {
            const char* texto;
            double x, largura;
        } caixas[] = {{"Transportadora", 0, 62}, {"Cliente Assinatura e Carimbo", 66, 80}, {"Data", 150, 47}};
        int n = 0;
        for (const auto& c : caixas) {
            const std::string i = std::to_string(++n);
            auto& caixa = d.Add<print::ReportShape>("shpRastreioAssinatura" + i);
            caixa.SetShape(print::ShapeKind::Rectangle);
            caixa.SetBounds(c.x, 15, c.largura, 16);
            b.Rotulo("lblRastreioAssinatura" + i, c.texto, c.x + 1, 26, c.largura - 2);
        }
        const Bloco totais = Bloco::De(d, desde, 33);
        d.BeforePrint = [this, q, &logo, cabecalho, linha, totais](print::ReportBand& banda, bool&) {
            const auto n = q->FieldByName("LINHA_CLIENTE").AsInteger();
            const bool primeira = n == 1, ultima = n == q->FieldByName("LINHAS_CLIENTE").AsInteger();
            banda.SetHeight(totais.Posiciona(ultima, linha.Posiciona(true, cabecalho.Posiciona(primeira, 0))));
            // the summary band already turned the page for the first sheet
            banda.SetForceNewPage(primeira && folhas_++ > 0);
            if (primeira) ppGroupHeaderBand7BeforePrint(logo);
        };
    }
    // The company logo, read once per print; a logo that cannot be read leaves the sheet without it.
    void ppGroupHeaderBand7BeforePrint(print::ReportImage& logo) {
        if (!logo.Enabled() || logoTag_ != 0) return;
        logoTag_ = 1;
        try {
            if (auto imagem = LogotipoEmpresa()) logo.SetPicture(imagem->Data());
        } catch (...) {
        }
    }

    TF_eDoc& j_;
    std::unique_ptr<print::Report> r_;
    print::ReportBand* espaco_ = nullptr;
    print::ReportBand* reciboDetalhe_ = nullptr;
    print::ReportBand* reciboFinal_ = nullptr;
    int folhas_ = 0;
    int logoTag_ = 0;
    int vias_ = 0;
    std::string via_ = "1a. Via";
};

// One stub per note, a new page per romaneio.
std::unique_ptr<print::Report> MontaCanhotos(db::Query& canhotos) {
    auto r = std::make_unique<print::Report>("ppCanhotos");
    r->Page().paperSize = print::PaperSize::A4;
    r->SetDataSet(&canhotos);
    Banda cab{r->Band(print::BandType::PageHeader)};
    cab.b.SetHeight(12);
    cab.Rotulo("lblTituloCanhotos", "Relação de Canhotos", 0, 0, 120, true).Font().size = 14;
    cab.Campo("dbEmpresa", &canhotos, "NOME_EMPRESA", 0, 7, 150);
    print::ReportGroup& g = r->AddGroup("grpRomaneio");
    g.SetExpressionField("ROMANEIO");
    g.SetForceNewPage(true);
    Banda gh{g.Header()};
    g.Header().SetHeight(7);
    gh.Rotulo("lblRomaneio", "Romaneio:", 0, 1, 22, true);
    gh.Campo("dbRomaneio", &canhotos, "ROMANEIO", 23, 1, 30);
    print::ReportBand& d = r->Band(print::BandType::Detail);
    d.SetHeight(42);
    Banda b{d};
    b.Campo("dbNomeCliente", &canhotos, "NOME_CLIENTE", 0, 1, 120);
    b.Campo("dbNumero", &canhotos, "NUMERO_TEXTO", 150, 1, 47);
    b.Rotulo("lblNFe", "NF-e", 150, 6, 20, true);
    b.Campo("dbSerie", &canhotos, "SERIE_TEXTO", 150, 11, 47);
    auto& barra = d.Add<print::ReportBarcode>("bcChave");
    barra.SetType(print::BarcodeType::Code128);
    barra.SetDataSet(&canhotos);
    barra.SetDataField("CODBARRA");
    barra.SetBounds(0, 6, 110, 10);
    const struct {
        const char *rotulo, *campo;
        double x, y;
        const char* formato;
        double largura;
    } dados[] = {{"CNPJ:", "CNPJ_CLIENTE", 0, 18, "", 35},           {"PEDIDO:", "PEDIDO", 60, 18, "", 25},
                 {"AGENTE:", "AGENTE", 110, 18, "", 65},               {"COBRANÇA:", "ESPECIE_COBRANCA", 0, 23, "", 85},
                 {"R$", "VALOR_TOTAL", 110, 23, "", 30}};
    int n = 0;
    for (const auto& x : dados) {
        const std::string i = std::to_string(++n);
        b.Rotulo("lblCanhoto" + i, x.rotulo, x.x, x.y, 22, true);
        if (x.campo) b.Campo("dbCanhoto" + i, &canhotos, x.campo, x.x + 23, x.y, x.largura, x.formato);
    }
    for (const auto& [texto, x] : {std::pair{"DATA DE RECEBIMENTO", 0.0}, std::pair{"IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 50.0}}) {
        auto& caixa = d.Add<print::ReportShape>(std::string("shp") + (x == 0 ? "Data" : "Assinatura"));
        caixa.SetShape(print::ShapeKind::Rectangle);
        caixa.SetBounds(x, 29, x == 0 ? 48 : 147, 11);
        b.Rotulo(std::string("lbl") + (x == 0 ? "Data" : "Assinatura"), texto, x + 1, 30, x == 0 ? 46 : 145);
    }
    Banda rod{r->Band(print::BandType::PageFooter)};
    rod.b.SetHeight(6);
    rod.Rotulo("lblSistema", "Tervalia Software", 0, 1, 50);
    auto& pagina = rod.b.Add<print::ReportSysData>("sdPagina");
    pagina.SetData(print::SysDataKind::PageNumber);
    pagina.SetBounds(80, 1, 20, 4);
    auto& data = rod.b.Add<print::ReportSysData>("sdData");
    data.SetData(print::SysDataKind::Date);
    data.SetBounds(110, 1, 30, 4);
    rod.Campo("dbUsuario", &canhotos, "USUARIO", 150, 1, 47);
    return r;
}

}  // namespace edoc_comprovantes

namespace {

// The screen, or a PDF handed to the default printer (the seam's, when a test set one).
void Emite(TF_eDoc& j, print::Report& relatorio, bool visualiza, const std::string& nome) {
    if (j.SaidaComprovantes) {
        j.SaidaComprovantes(relatorio, visualiza);
        return;
    }
    if (visualiza) {
        ui::Owned<TF_Preview> previa(ui::Create<TF_Preview>(&j));
        previa->Execute(relatorio);
        return;
    }
    const std::string arquivo =
        j.GetNomeDiretorioTemp() + nome + core::text::FormatDateTime("ddmmyyyyhhnnsszzz", core::Clock::Now()) + ".pdf";
    relatorio.ExportToPdf(arquivo);
    ImprimeArquivo(arquivo);
}

}  // namespace

void TF_eDoc::btnComprovanteClick(ui::Component*) {
    try {
        db::Query* notas = selecionarNFe();
        if (notas->IsEmpty()) {
            ui::MessageDlg("Nenhum Documento Selecionado para Impressão do Comprovante!", ui::MsgDlgType::mtWarning, ui::mbOK);
            throw core::Abort();
        }
        std::string lista;
        for (notas->First(); !notas->Eof(); notas->Next()) {
            const std::string situacao = notas->FieldByName("SITUACAO").AsString();
            if (situacao == "A" || situacao == "C" || notas->FieldByName("FORMA_EMISSAO").AsInteger() != 1) continue;
            if (geraDocSemValidadeFiscal(static_cast<int>(notas->FieldByName("ID_NOTA_FISCAL").AsInteger())) != 0) continue;
            lista += (lista.empty() ? "" : ", ") + notas->FieldByName("NUMERO_DOCUMENTO").AsString();
        }
        // nothing is printed on this path, so the warning does not say the others were
        if (!lista.empty()) {
            ui::MessageDlg("Os Documentos " + lista +
                               " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!",
                           ui::MsgDlgType::mtWarning, ui::mbOK);
            return;
        }
        LimpaClausulaIn(edoc_comprovantes::kChavePedidos);
        ui::Owned<TF_eDoc_Impressao_Comprovantes> dialogo(ui::Create<TF_eDoc_Impressao_Comprovantes>(this));
        if (dialogo->ShowModal() != ui::mrOk) return;
        const bool visualiza = dialogo->vVisualiza != 0;
        if (dialogo->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, visualiza);
        if (dialogo->cbxRelacaoCanhotos->Checked()) imprimeRelacaoCanhotos(visualiza);
    } catch (...) {
        // a failing print ends the button without a word
    }
}

void TF_eDoc::btnComprovantePyClick(ui::Component* Sender) { btnComprovanteClick(Sender); }

void TF_eDoc::imprimeComprovante(int Linhas, bool Visualiza) {
    db::Query& quebra = *Q_ComprovanteQuebra;
    quebra.Close();
    quebra.ParamByName("LINHAS").SetAsInteger(Linhas);
    quebra.Open();
    edoc_comprovantes::Comprovante comprovante(*this);
    Emite(*this, comprovante.Relatorio(), Visualiza, "ComprovanteEntrega");
}

void TF_eDoc::imprimeRelacaoCanhotos(bool Visualiza) {
    LimpaClausulaIn(edoc_comprovantes::kChavePedidos);
    db::Query* notas = Q_NFeSelecionada;
    for (notas->First(); !notas->Eof(); notas->Next())
        InsereClausulaIn(edoc_comprovantes::kChavePedidos, notas->FieldByName("ID_NOTA_FISCAL").Value());
    db::Query& canhotos = *Q_Canhotos;
    canhotos.Close();
    canhotos.Open();
    if (canhotos.IsEmpty()) return;
    std::unique_ptr<print::Report> relatorio = edoc_comprovantes::MontaCanhotos(canhotos);
    Emite(*this, *relatorio, Visualiza, "RelacaoCanhotos");
}

void TF_eDoc::Q_CanhotosAfterOpen(db::DataSet& DataSet) {
    if (db::Field* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
}

int TF_eDoc::geraDocSemValidadeFiscal(int IdNota) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT NVL(C.GERA_DOC_SEM_VALIDADE_FISCAL, 0) FROM ORVEX_NFE.NOTA_FISCAL NF, ORVEX_MAT.NOTA_SAIDA S,"
        " ORVEX_VEN.CATEGORIA_PEDIDO C WHERE NF.ID_NOTA_FISCAL = :ID AND S.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA"
        " AND C.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO");
    q.ParamByName("ID").SetAsInteger(IdNota);
    q.Open();
    return q.IsEmpty() ? 0 : static_cast<int>(q.Fields(0).AsInteger());
}
