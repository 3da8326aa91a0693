#include "finance/payables/RelHistoricoPagamento.h"

#include <utility>

#include "platform/print/Report.h"

std::function<void(const print::Document&)> VisualizaHistoricoPagamento;

namespace {

constexpr double kLinha = 4.5;

void Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double esquerda, double topo,
            double largura) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(esquerda, topo, largura, kLinha);
}

void Campo(print::ReportBand& banda, const std::string& nome, db::DataSet* ds, const std::string& campo, double esquerda,
           double topo, double largura, bool valor = false) {
    auto& r = banda.Add<print::ReportDBText>(nome);
    r.SetDataSet(ds);
    r.SetDataField(campo);
    r.SetBounds(esquerda, topo, largura, kLinha);
    if (valor) r.SetAlignment(print::Alignment::Right);
}

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    bool valor;
};

const Coluna kColunas[] = {{"Conc.", "CONCILIADO", 9, false},   {"Data", "DATA", 17, false},
                           {"Tipo", "CODIGO_TIPO_BAIXA", 9, false}, {"Moeda", "CIFRA", 11, false},
                           {"Bruto", "VALOR_BRUTO", 20, true},   {"Acréscimos", "ACRESCIMOS", 19, true},
                           {"Descontos", "DESCONTOS", 19, true}, {"Líquido", "VALOR_LIQUIDO", 20, true},
                           {"Banco", "CODIGO_BANCO", 10, false}, {"Agência", "CODIGO_AGENCIA", 13, false},
                           {"Conta", "NUMERO_CONTA", 18, false}, {"Documento", "DOCUMENTO", 42, false},
                           {"Usuário", "USUARIO", 20, false}};

}  // namespace

TRelHistoricoPagamento::TRelHistoricoPagamento(db::DataSet* baixas, db::DataSet* titulo, db::DataSet* resumo)
    : Resumo(Band(print::BandType::Summary)) {
    SetDataSet(baixas);
    Page().orientation = print::PageOrientation::Landscape;
    QRLabelTitulo.SetCaption("Histórico Pagamento");
    QRBand2.SetHeight(50);
    const std::pair<const char*, const char*> cabecalho[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA"},
                                                            {"N° Título:", "NUMERO_TITULO"},
                                                            {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR"},
                                                            {"Vencimento:", "DATA_VENCIMENTO"},
                                                            {"Valor:", "VALOR"}};
    double topo = 16;
    for (const auto& [rotulo, campo] : cabecalho) {
        Rotulo(QRBand2, std::string("lbl") + campo, rotulo, 0, topo, 24);
        Campo(QRBand2, std::string("txt") + campo, titulo, campo, 26, topo, 160);
        topo += kLinha;
    }
    auto& detalhe = Band(print::BandType::Detail);
    detalhe.SetHeight(kLinha);
    double esquerda = 0;
    for (const Coluna& c : kColunas) {
        Rotulo(QRBand2, std::string("col") + c.campo, c.titulo, esquerda, topo + 1, c.largura);
        Campo(detalhe, c.campo, baixas, c.campo, esquerda, 0, c.largura, c.valor);
        esquerda += c.largura + 1;
    }
    struct Linha {
        const char* nome;
        const char* rotulo;
        db::DataSet* ds;
        const char* campo;
    };
    const Linha linhas[] = {{"Original", "Original", titulo, "VALOR"},
                            {"Atualizado", "Atualizado", titulo, "VALOR_LIQUIDO"},
                            {"LiquidadoN", "Liquidado", resumo, "VALOR_LIQUIDADO_N"},
                            {"Liquidado1", "Liquidado", resumo, "VALOR_LIQUIDADO1_E"},
                            {"EmAberto", "Em Aberto", baixas, "VALOR_ABERTO"}};
    topo = 2;
    for (const Linha& l : linhas) {
        Rotulo(Resumo, std::string("lbl") + l.nome, l.rotulo, 120, topo, 30);
        Campo(Resumo, std::string("txt") + l.nome, l.ds, l.campo, 152, topo, 30, true);
        topo += kLinha;
    }
    Resumo.SetHeight(topo + 2);
}

void TRelHistoricoPagamento::AjustaResumo(bool estrangeiraVisivel, const std::string& legendaNacional,
                                          bool nacionalVisivel, const std::string& legendaEstrangeira) {
    auto elemento = [this](const std::string& nome) { return Resumo.FindElement(nome); };
    auto sobe = [&](const char* linha) {
        for (const char* p : {"lbl", "txt"})
            if (auto* e = elemento(std::string(p) + linha)) e->SetTop(e->Top() - kLinha);
    };
    auto some = [&](const char* linha) {
        for (const char* p : {"lbl", "txt"})
            if (auto* e = elemento(std::string(p) + linha)) e->SetEnabled(false);
    };
    if (!estrangeiraVisivel) {
        some("Liquidado1");
        sobe("EmAberto");
        if (auto* l = dynamic_cast<print::ReportLabel*>(elemento("lblLiquidadoN"))) l->SetCaption(legendaNacional);
    } else if (!nacionalVisivel) {
        some("LiquidadoN");
        sobe("Liquidado1");
        sobe("EmAberto");
        if (auto* l = dynamic_cast<print::ReportLabel*>(elemento("lblLiquidado1"))) l->SetCaption(legendaEstrangeira);
    }
}
