#include "finance/payables/RelTitulosPagar.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace {

constexpr double kLinha = 4.5;

print::ReportLabel& Rotulo(print::ReportBand& b, const std::string& nome, const std::string& texto, double x, double y,
                           double largura, bool direita = false) {
    auto& r = b.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, largura, kLinha);
    if (direita) r.SetAlignment(print::Alignment::Right);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& b, const std::string& nome, db::DataSet* ds, const std::string& campo,
                           double x, double y, double largura, bool direita = false) {
    auto& r = b.Add<print::ReportDBText>(nome);
    r.SetDataSet(ds);
    r.SetDataField(campo);
    r.SetBounds(x, y, largura, kLinha);
    if (direita) r.SetAlignment(print::Alignment::Right);
    return r;
}

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    bool valor;
};

std::string Valor(double v) { return core::text::FormatFloat("##,##0.00", v); }

// Column captions in the header and one field per column in the detail; amounts are written
// with their own format, whatever the grid shows, and summed into the summary's labels
// ("Soma" + field) when the report has them.
void Colunas(print::Report& r, print::ReportBand& cabecalho, db::DataSet* ds, const Coluna* colunas, size_t n,
             double topo) {
    print::ReportBand& detalhe = r.Band(print::BandType::Detail);
    double x = 0;
    for (size_t i = 0; i < n; ++i) {
        const Coluna& c = colunas[i];
        Rotulo(cabecalho, std::string("col") + c.campo, c.titulo, x, topo, c.largura, c.valor);
        if (c.valor) Rotulo(detalhe, c.campo, "", x, 0, c.largura, true);
        else Campo(detalhe, c.campo, ds, c.campo, x, 0, c.largura);
        x += c.largura + 1;
    }
    detalhe.SetHeight(kLinha);
    auto totais = std::make_shared<std::vector<double>>(n, 0.0);
    r.BeforePrint = [totais](print::Report&, bool&) { std::fill(totais->begin(), totais->end(), 0.0); };
    detalhe.BeforePrint = [&r, ds, colunas, n, totais](print::ReportBand& b, bool&) {
        for (size_t i = 0; i < n; ++i) {
            if (!colunas[i].valor) continue;
            const db::Field* f = ds->FindField(colunas[i].campo);
            const double v = f && !f->IsNull() ? f->AsFloat() : 0.0;
            (*totais)[i] += v;
            if (auto* l = dynamic_cast<print::ReportLabel*>(b.FindElement(colunas[i].campo))) l->SetCaption(Valor(v));
            if (auto* s = dynamic_cast<print::ReportLabel*>(r.FindElement(std::string("Soma") + colunas[i].campo)))
                s->SetCaption(Valor((*totais)[i]));
        }
    };
}

// The summary's "Total" line: one sum under each amount column.
print::ReportBand& Totais(print::Report& r, const Coluna* colunas, size_t n) {
    print::ReportBand& resumo = r.Band(print::BandType::Summary);
    Rotulo(resumo, "lblTotal", "Total", 0, 2, 30);
    double x = 0;
    for (size_t i = 0; i < n; ++i) {
        const Coluna& c = colunas[i];
        if (c.valor) Rotulo(resumo, std::string("Soma") + c.campo, Valor(0), x, 2, c.largura, true);
        x += c.largura + 1;
    }
    return resumo;
}

const Coluna kListagem[] = {{"Emp.", "CODIGO_EMPRESA", 8, false},
                            {"Chave", "SEQUENCIAL_TITULO_PAGAR", 12, false},
                            {"Esp.", "CODIGO_ESPECIE", 9, false},
                            {"Número", "NUMERO_TITULO", 22, false},
                            {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 45, false},
                            {"Emissão", "DATA_EMISSAO", 17, false},
                            {"Vencimento", "DATA_VENCIMENTO", 17, false},
                            {"Vr. Original", "VALOR", 19, true},
                            {"Vr. Aberto", "VALOR_ABERTO", 19, true},
                            {"Vr. Atualizado", "VALOR_ATUALIZADO", 19, true},
                            {"Vr.Pago", "VALOR_PAGO", 19, true}};

const Coluna kCheque[] = {{"Chave", "SEQUENCIAL_TITULO_PAGAR", 14, false},
                          {"Número", "NUMERO_TITULO", 24, false},
                          {"Fornecedor", "RAZAO_SOCIAL_FORNECEDOR", 50, false},
                          {"Vencimento", "DATA_VENCIMENTO", 18, false},
                          {"Valor", "VALOR", 20, true},
                          {"Mora", "VALOR_MORA", 18, true},
                          {"Desconto", "VALOR_DESCONTO", 18, true},
                          {"A Pagar", "VALOR_A_PAGAR", 20, true}};

}  // namespace

TRelTitulosPagar::TRelTitulosPagar(db::DataSet* titulos, db::DataSet* empresa)
    : print::Report("ppRelatorio"),
      ppImage1(Band(print::BandType::PageHeader).Add<print::ReportImage>("ppImage1")),
      ppNomeUsuario(Band(print::BandType::PageFooter).Add<print::ReportLabel>("ppNomeUsuario")) {
    SetDataSet(titulos);
    Page().paperSize = print::PaperSize::A4;
    Page().orientation = print::PageOrientation::Landscape;
    Page().leftMargin = Page().rightMargin = Page().topMargin = Page().bottomMargin = 6.35;
    print::ReportBand& cabecalho = Band(print::BandType::PageHeader);
    ppImage1.SetBounds(0, 0, 30, 14);
    auto& titulo = Rotulo(cabecalho, "lblTitulo", "Listagem de Títulos a Pagar", 35, 0, 150);
    titulo.Font().size = 14;
    titulo.Font().bold = true;
    const char* const situacoes[] = {"Abertos", "Liquidados", "Vencidos", "PagFor"};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        Rotulo(cabecalho, "myCheckBox" + n, "[ ]", 35 + i * 30, 8, 6);
        Rotulo(cabecalho, "lblSituacao" + n, situacoes[i], 41 + i * 30, 8, 22);
    }
    Rotulo(cabecalho, "lblEmpresa", "Empresa:", 35, 13, 18);
    Campo(cabecalho, "RAZAO_SOCIAL", empresa, "RAZAO_SOCIAL", 54, 13, 150);
    Colunas(*this, cabecalho, titulos, kListagem, std::size(kListagem), 20);
    cabecalho.SetHeight(26);
    Totais(*this, kListagem, std::size(kListagem)).SetHeight(kLinha + 4);
    print::ReportBand& rodape = Band(print::BandType::PageFooter);
    Rotulo(rodape, "lblEmissao", "Emissão:", 0, 1, 16);
    Rotulo(rodape, "Emissao", core::text::FormatDateTime("mm/dd/yyyy h:nn:ss", core::Clock::Now()), 17, 1, 40);
    auto& pagina = rodape.Add<print::ReportSysData>("ppSystemVariable1");
    pagina.SetData(print::SysDataKind::PageNumber);
    pagina.SetText("Página ");
    pagina.SetBounds(120, 1, 40, kLinha);
    ppNomeUsuario.SetBounds(200, 1, 80, kLinha);
    rodape.SetHeight(kLinha + 2);
}

void TRelTitulosPagar::MarcaSituacoes(bool abertos, bool liquidados, bool vencidos, bool pagFor) {
    const bool marcas[] = {abertos, liquidados, vencidos, pagFor};
    for (int i = 0; i < 4; ++i)
        if (auto* l = dynamic_cast<print::ReportLabel*>(FindElement("myCheckBox" + std::to_string(i + 1))))
            l->SetCaption(marcas[i] ? "[X]" : "[ ]");
}

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque() : print::Report("F_Relatorio_Solicitacao_Cheque") {
    consulta_ = std::make_unique<db::Query>();
    Q_Relatorio = consulta_.get();
    Q_Relatorio->SetDatabaseName("Data_Base");
    SetDataSet(Q_Relatorio);
    SetPrintIfEmpty(false);
    Page().leftMargin = Page().rightMargin = Page().topMargin = Page().bottomMargin = 6.35;
    Page().orientation = print::PageOrientation::Landscape;
    print::ReportBand& cabecalho = Band(print::BandType::PageHeader);
    auto& titulo = Rotulo(cabecalho, "lblTitulo", "Solicitação de Cheque", 0, 0, 150);
    titulo.Font().size = 14;
    titulo.Font().bold = true;
    Rotulo(cabecalho, "Emissao", "Emissão: " + core::text::FormatDateTime("dd/mm/yyyy", DataServidor()), 0, 7, 60);
    Colunas(*this, cabecalho, Q_Relatorio, kCheque, std::size(kCheque), 14);
    cabecalho.SetHeight(20);
    print::ReportBand& resumo = Totais(*this, kCheque, std::size(kCheque));
    Rotulo(resumo, "lblAutorizado", "Autorizado por: ______________________________", 0, 14, 120);
    resumo.SetHeight(22);
}

TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() = default;

void TF_Relatorio_Solicitacao_Cheque::AbreTitulos(int chaveClausulaIn) {
    const char* const mora = "NVL(T.MORA_DIARIA, 0) * (TRUNC(SYSDATE) - TRUNC(V_TITULO_PAGAR.DATA_VENCIMENTO))";
    const char* const desconto =
        "DECODE(T.TIPO_DESCONTO, 'P', V_TITULO_PAGAR.VALOR * NVL(T.DESCONTO, 0) / 100, 'V', NVL(T.DESCONTO, 0), 0)";
    Q_Relatorio->Close();
    Q_Relatorio->SQL().SetText(std::string("SELECT /*PRG #4043*/ V_TITULO_PAGAR.*,\n       ") + mora + " VALOR_MORA,\n       " +
                               desconto + " VALOR_DESCONTO,\n       V_TITULO_PAGAR.VALOR + " + mora + " - " + desconto +
                               " VALOR_A_PAGAR,\n"
                               "       NVL2(T.CODIGO_CLIENTE, L.RAZAO_SOCIAL, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR\n"
                               "  FROM ORVEX_FIN.V_TITULO_PAGAR\n"
                               "  JOIN ORVEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V_TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR\n"
                               "  LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
                               "  LEFT JOIN ORVEX_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
                               " WHERE V_TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR IN\n"
                               "       (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)\n"
                               " ORDER BY V_TITULO_PAGAR.DATA_VENCIMENTO, V_TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR");
    Q_Relatorio->ParamByName("CHAVE").SetAsInteger(chaveClausulaIn);
    Q_Relatorio->Open();
}
