#include "bankfiles/returns/ReciboCheque.h"

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace recibo_cheque {

namespace text = core::text;

print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double esquerda,
                           double topo, double largura = 60) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(esquerda, topo, largura, 4.5);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& banda, db::DataSet* ds, const std::string& campo, double esquerda,
                           double topo, double largura) {
    auto& r = banda.Add<print::ReportDBText>(campo);
    r.SetDataSet(ds);
    r.SetDataField(campo);
    r.SetBounds(esquerda, topo, largura, 4.5);
    return r;
}

// A value right-aligned so that it ends at the given position.
print::ReportDBText& Valor(print::ReportBand& banda, db::DataSet* ds, const std::string& campo, double fim, double topo) {
    auto& r = Campo(banda, ds, campo, fim - 30, topo, 30);
    r.SetAlignment(print::Alignment::Right);
    return r;
}

void Linha(print::ReportBand& banda, const std::string& nome, double esquerda, double topo, double largura) {
    auto& s = banda.Add<print::ReportShape>(nome);
    s.SetShape(print::ShapeKind::HorLine);
    s.SetBounds(esquerda, topo, largura, 0.3);
}

// Capitals of the letters a to z only: accented letters stay as they are.
std::string MaiusculasAZ(std::string t) {
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

void Mascara(db::DataSet& q, std::initializer_list<const char*> campos, const char* mascara) {
    for (const char* c : campos) q.FieldByName(c).SetDisplayFormat(mascara);
}

}  // namespace

void MesExtensoMaiusculo(int mes, std::string& texto) {
    static const char* const kMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                         "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    if (mes >= 1 && mes <= 12) texto = kMeses[mes - 1];
}

std::string SqlRecibo(const std::string& movimentos, bool obrigatorioBanco, double empresa) {
    const std::string banco = "b.codigo_banco || ' - ' || b.nome";
    return fmt::format(
        "select m.sequencial_movimento_bancario, m.codigo_especie_movimento, m.documento, m.data,"
        " sum(p.valor_bruto) valor_bruto, sum(p.acrescimo1) acrescimo1, sum(p.acrescimo2) acrescimo2,"
        " sum(p.desconto1) desconto1, sum(p.desconto2) desconto2, sum(p.valor_liquido) valor_liquido, m.valor liquido,"
        " ORVEX_FIN.DESCRICAO_TITULO(t.sequencial_titulo_pagar) razao_social,"
        " f.endereco || ' ' || f.numero endereco, f.uf, f.cidade, f.cgc,"
        " e.razao_social razao_social_empresa, e.cidade cidade_empresa,"
        " ORVEX_FIN.F_TITULOS_PAGOS_CHEQUE(m.sequencial_movimento_bancario) relacao_titulos, {banco} nome_banco"
        " from ORVEX_FIN.movimento_bancario m, ORVEX_FIN.pagamento_titulo p, ORVEX_FIN.titulo_pagar t,"
        " ORVEX_MAT.fornecedor f, ORVEX_FIN.especie_titulo s, ORVEX_FIS.empresa e,"
        " ORVEX_FIN.conta_corrente c, ORVEX_FIN.agencia a, ORVEX_FIN.banco b"
        " where p.sequencial_movimento_bancario = m.sequencial_movimento_bancario"
        " and t.sequencial_titulo_pagar = p.sequencial_titulo_pagar"
        " and f.codigo_fornecedor (+) = t.codigo_fornecedor"
        " and s.sequencial_especie_titulo = t.sequencial_especie_titulo"
        " and e.codigo_empresa = t.codigo_empresa"
        " and c.sequencial_conta_corrente = m.sequencial_conta_corrente"
        " and a.codigo_banco = c.codigo_banco and a.codigo_agencia = c.codigo_agencia and b.codigo_banco = c.codigo_banco"
        "{obrigatorio}"
        " and ((s.codigo_especie <> 'REC' and t.origem <> 'F') or t.origem = 'F')"
        " and t.codigo_empresa = :empresa and m.sequencial_conta_corrente = :sequencial_conta_corrente"
        " and m.sequencial_movimento_bancario in ({lista})"
        " group by m.sequencial_movimento_bancario, m.codigo_especie_movimento, m.documento, m.data, m.valor,"
        " ORVEX_FIN.DESCRICAO_TITULO(t.sequencial_titulo_pagar), f.endereco || ' ' || f.numero, f.uf, f.cidade, f.cgc,"
        " e.razao_social, e.cidade, {banco}"
        " union all"
        " select m.sequencial_movimento_bancario, m.codigo_especie_movimento, m.documento, m.data, m.valor, 0, 0, 0, 0,"
        " m.valor, m.valor, m.nominal, null, null, null, null, e.razao_social, e.cidade,"
        " ORVEX_FIN.F_TITULOS_PAGOS_CHEQUE(m.sequencial_movimento_bancario), {banco}"
        " from ORVEX_FIN.movimento_bancario m, ORVEX_FIN.conta_corrente c, ORVEX_FIN.agencia a, ORVEX_FIN.banco b,"
        " ORVEX_FIS.empresa e"
        " where c.sequencial_conta_corrente = m.sequencial_conta_corrente"
        " and a.codigo_banco = c.codigo_banco and a.codigo_agencia = c.codigo_agencia and b.codigo_banco = c.codigo_banco"
        " and m.sequencial_conta_corrente = :sequencial_conta_corrente and e.codigo_empresa = {empresa}"
        " and m.sequencial_movimento_bancario in ({lista})"
        " and not exists (select 1 from ORVEX_FIN.pagamento_titulo x"
        " where x.sequencial_movimento_bancario = m.sequencial_movimento_bancario and x.sequencial_titulo_pagar > 0)"
        " order by 3, 4",
        fmt::arg("banco", banco), fmt::arg("obrigatorio", obrigatorioBanco ? " and t.codigo_banco is not null" : ""),
        fmt::arg("lista", movimentos), fmt::arg("empresa", static_cast<long long>(empresa)));
}

TF_Recibo_Cheque::TF_Recibo_Cheque()
    : print::Report("TF_Recibo_Cheque"),
      QRBand1(Band(print::BandType::Detail)),
      QRLabelRecebemos(QRBand1.Add<print::ReportLabel>("QRLabelRecebemos")),
      QRRichText1(QRBand1.Add<print::ReportLabel>("QRRichText1")),
      QRLabelData(QRBand1.Add<print::ReportLabel>("QRLabelData")) {
    Q_Recibo.SetDatabaseName("Data_Base");
    SetDataSet(&Q_Recibo);
    SetPrintIfEmpty(false);
    Page().paperSize = print::PaperSize::A4;
    Page().leftMargin = Page().topMargin = Page().rightMargin = Page().bottomMargin = 0;
    Extenso1.Moeda = "real";
    Extenso1.MoedaPlural = "reais";
    Extenso1.Centavo = "centavo";
    Extenso1.CentavoPlural = "centavos";
    Q_Recibo.AfterOpen = [](db::DataSet& q) {
        recibo_cheque::Mascara(q, {"VALOR_BRUTO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR_LIQUIDO"}, "##,###,##0.00");
    };
    BeforePrint = [this](print::Report&, bool&) {
        Q_Recibo.Close();
        Q_Recibo.Open();
    };

    print::ReportBand& b = QRBand1;
    b.SetHeight(133.6);
    auto& titulo = recibo_cheque::Rotulo(b, "QRLabel1", "R E C I B O", 8.7, 10.6);
    titulo.Font().family = "Arial";
    titulo.Font().size = 16;
    titulo.Font().bold = true;
    recibo_cheque::Rotulo(b, "QRLabel2", "NUMERO DO CHEQUE:", 50.8, 13.0, 38);
    auto& documento = recibo_cheque::Campo(b, &Q_Recibo, "DOCUMENTO", 88.9, 13.0, 19.3);
    documento.SetAlignment(print::Alignment::Right);
    documento.Font().bold = documento.Font().italic = true;
    recibo_cheque::Rotulo(b, "QRLabel3", "Banco: ", 121.2, 13.0, 14);
    recibo_cheque::Campo(b, &Q_Recibo, "NOME_BANCO", 135.5, 13.0, 70);
    recibo_cheque::Linha(b, "QRShape1", 2.1, 18.3, 204.5);
    struct Parcela {
        const char* rotulo;
        const char* campo;
        double topoRotulo, topoValor;
        bool direita;
    };
    const Parcela parcelas[] = {{"VALOR............... R$", "VALOR_BRUTO", 23.5, 23.3, false},
                                {"ACRÉSCIMOS.......... R$", "ACRESCIMO1", 29.9, 29.6, false},
                                {".....................R$", "ACRESCIMO2", 35.5, 35.2, true},
                                {"DESCONTOS........... R$", "DESCONTO1", 41.0, 40.7, false},
                                {".....................R$", "DESCONTO2", 46.6, 46.3, true},
                                {"LÍQUIDO............. R$", "VALOR_LIQUIDO", 52.7, 52.4, false}};
    for (const auto& p : parcelas) {
        auto& r = recibo_cheque::Rotulo(b, std::string("QRLabel_") + p.campo, p.rotulo, 12.7, p.topoRotulo, 48.7);
        if (p.direita) r.SetAlignment(print::Alignment::Right);
        recibo_cheque::Valor(b, &Q_Recibo, p.campo, 86.8, p.topoValor);
    }
    recibo_cheque::Linha(b, "QRShape2", 2.1, 59.3, 203.2);
    QRLabelRecebemos.SetBounds(6.9, 63.8, 190, 4.5);
    recibo_cheque::Rotulo(b, "QRLabel10", "A Importância de :", 6.9, 69.9, 40);
    QRRichText1.SetBounds(48.9, 69.9, 161.1, 14.3);
    QRRichText1.SetWordWrap(true);
    recibo_cheque::Rotulo(b, "QRLabel11", "Referente a:", 6.9, 86.5, 28);
    recibo_cheque::Campo(b, &Q_Recibo, "RELACAO_TITULOS", 35.5, 86.5, 170);
    QRLabelData.SetBounds(93.4, 92.6, 110, 4.5);
    recibo_cheque::Linha(b, "QRShape3", 93.9, 104.8, 111.7);
    recibo_cheque::Campo(b, &Q_Recibo, "RAZAO_SOCIAL", 100.5, 109.5, 105);
    recibo_cheque::Campo(b, &Q_Recibo, "ENDERECO", 100.8, 115.4, 105);
    recibo_cheque::Campo(b, &Q_Recibo, "CIDADE", 100.8, 120.9, 65);
    recibo_cheque::Campo(b, &Q_Recibo, "UF", 167.2, 120.9, 10);
    recibo_cheque::Rotulo(b, "QRLabel12", "CNPJ/CPF", 100.8, 126.7, 20);
    recibo_cheque::Campo(b, &Q_Recibo, "CGC", 121.4, 126.7, 60);
    b.BeforePrint = [this](print::ReportBand& s, bool& imprime) { QRBand1BeforePrint(s, imprime); };
}

void TF_Recibo_Cheque::QRBand1BeforePrint(print::ReportBand&, bool&) {
    QRLabelRecebemos.SetCaption("Recebemos de " + recibo_cheque::MaiusculasAZ(Q_Recibo.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString()));
    Extenso1.SetValor(Q_Recibo.FieldByName("LIQUIDO").AsFloat());
    QRRichText1.SetCaption(recibo_cheque::MaiusculasAZ(Extenso1.Texto()));
    const std::string data = recibo_cheque::text::FormatDateTime("dd/mm/yyyy", Q_Recibo.FieldByName("DATA").AsDateTime());
    std::string mes;
    MesExtensoMaiusculo(std::stoi(data.substr(3, 2)), mes);
    QRLabelData.SetCaption(recibo_cheque::MaiusculasAZ(Q_Recibo.FieldByName("CIDADE_EMPRESA").AsString()) + ", " + data.substr(0, 2) +
                           " de " + mes + " de " + data.substr(6, 4));
}

std::string SqlRelacaoCheques(const std::string& movimentos) {
    return fmt::format(
        "select m.documento, decode(t.codigo_cliente, null, f.codigo_conta_contabil, l.codigo_conta_contabil)"
        " codigo_conta_contabil,"
        " decode(t.codigo_fornecedor, null, l.razao_social, f.razao_social) razao_social_fornecedor,"
        " decode(t.codigo_fornecedor, null, t.codigo_cliente, t.codigo_fornecedor) codigo_fornecedor,"
        " m.nominal, p.valor_liquido valor, t.sequencial_titulo_pagar, t.numero_titulo, t.numero_titulo_banco,"
        " t.data_vencimento, m.data"
        " from ORVEX_FIN.movimento_bancario m, ORVEX_FIN.pagamento_titulo p, ORVEX_FIN.titulo_pagar t,"
        " ORVEX_MAT.fornecedor f, ORVEX_FIN.cliente l"
        " where p.sequencial_movimento_bancario = m.sequencial_movimento_bancario"
        " and t.sequencial_titulo_pagar = p.sequencial_titulo_pagar"
        " and f.codigo_fornecedor (+) = t.codigo_fornecedor and l.codigo_cliente (+) = t.codigo_cliente"
        " and m.sequencial_movimento_bancario in ({lista})"
        " union all"
        " select m.documento, 0, m.nominal, 0, m.nominal, m.valor, 0, null, null, null, m.data"
        " from ORVEX_FIN.movimento_bancario m"
        " where m.sequencial_movimento_bancario in ({lista})"
        " and not exists (select 1 from ORVEX_FIN.pagamento_titulo x"
        " where x.sequencial_movimento_bancario = m.sequencial_movimento_bancario and x.sequencial_titulo_pagar > 0)"
        " order by 11, 4, 1",
        fmt::arg("lista", movimentos));
}

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido()
    : QRLabelBanco(QRBand2.Add<print::ReportLabel>("QRLabelBanco")) {
    Q_Relatorio.SetDatabaseName("Data_Base");
    SetDataSet(&Q_Relatorio);
    Page().paperSize = print::PaperSize::Letter;
    Page().leftMargin = Page().topMargin = Page().rightMargin = Page().bottomMargin = 10;
    QRLabelTitulo.SetCaption("Relação Cheques Emitidos");
    QRBand4.SetEnabled(false);
    QRBand2.SetHeight(26);
    QRLabelBanco.SetBounds(0, 14, 120, 4.5);
    const std::pair<const char*, double> cabecalhos[] = {{"Cta. Contabil", 0.3}, {"No. Título", 18.0},
                                                         {"No. Tit. Banco", 39.2}, {"Data", 69.6},
                                                         {"Cheque", 91.5},       {"Favorecido", 110.9},
                                                         {"Valor", 188.1}};
    int n = 0;
    for (const auto& [texto, esquerda] : cabecalhos) recibo_cheque::Rotulo(QRBand2, "QRLabelCab" + std::to_string(++n), texto, esquerda, 19.8, 20);
    recibo_cheque::Linha(QRBand2, "QRShapeCab", 0, 24.5, 196);
    QRBand2.BeforePrint = [this, logo = QRBand2.BeforePrint](print::ReportBand& b, bool& imprime) {
        if (logo) logo(b, imprime);
        QRLabelBanco.SetCaption("Banco: " + nome_banco);
    };

    auto& grupo = AddGroup("QRGroup1");
    grupo.SetExpressionField("CODIGO_FORNECEDOR");
    grupo.Header().SetHeight(5);
    recibo_cheque::Rotulo(grupo.Header(), "QRLabelFornecedor", "Fornecedor", 0.5, 0, 17);
    recibo_cheque::Campo(grupo.Header(), &Q_Relatorio, "RAZAO_SOCIAL_FORNECEDOR", 18.0, 0, 150);

    auto& detalhe = Band(print::BandType::Detail);
    detalhe.SetHeight(4.5);
    recibo_cheque::Campo(detalhe, &Q_Relatorio, "CODIGO_CONTA_CONTABIL", 0, 0, 16.2).SetAlignment(print::Alignment::Right);
    recibo_cheque::Campo(detalhe, &Q_Relatorio, "NUMERO_TITULO", 17.7, 0, 21);
    recibo_cheque::Campo(detalhe, &Q_Relatorio, "NUMERO_TITULO_BANCO", 38.9, 0, 30);
    recibo_cheque::Campo(detalhe, &Q_Relatorio, "DATA", 69.6, 0, 21);
    recibo_cheque::Campo(detalhe, &Q_Relatorio, "DOCUMENTO", 91.0, 0, 19);
    recibo_cheque::Campo(detalhe, &Q_Relatorio, "NOMINAL", 110.1, 0, 61.9);
    recibo_cheque::Valor(detalhe, &Q_Relatorio, "VALOR", 195.3, 0);

    // The sums are kept by the bands: the group's restarts at each group header.
    auto soma = std::make_shared<std::pair<double, double>>(0.0, 0.0);
    BeforePrint = [soma, logo = BeforePrint](print::Report& r, bool& imprime) {
        if (logo) logo(r, imprime);
        *soma = {0, 0};
    };
    grupo.Header().BeforePrint = [soma](print::ReportBand&, bool&) { soma->first = 0; };
    detalhe.AfterPrint = [this, soma](print::ReportBand&, bool impresso) {
        if (!impresso) return;
        soma->first += Q_Relatorio.FieldByName("VALOR").AsFloat();
        soma->second += Q_Relatorio.FieldByName("VALOR").AsFloat();
    };
    auto total = [&](print::ReportBand& banda, const std::string& nome, bool doGrupo) {
        banda.SetEnabled(true);
        banda.SetHeight(6);
        recibo_cheque::Linha(banda, nome + "Linha", 170, 0.5, 25);
        auto& r = recibo_cheque::Rotulo(banda, nome, "", 165.2, 1.2, 30);
        r.SetAlignment(print::Alignment::Right);
        banda.BeforePrint = [&r, soma, doGrupo](print::ReportBand&, bool&) {
            r.SetCaption(recibo_cheque::text::FormatFloat("###,###,##0.00", doGrupo ? soma->first : soma->second));
        };
    };
    total(grupo.Footer(), "QRExprGrupo", true);
    total(Band(print::BandType::Summary), "QRExprTotal", false);
    Q_Relatorio.AfterOpen = [](db::DataSet& q) { recibo_cheque::Mascara(q, {"VALOR"}, "###,###,##0.00"); };
}
