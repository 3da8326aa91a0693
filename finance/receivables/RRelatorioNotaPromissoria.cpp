#include "finance/receivables/RRelatorioNotaPromissoria.h"

#include <vector>

#include "framework/Modulo.h"
#include "framework/Preview.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"

namespace {

print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double x,
                           double y, double w, print::Alignment alinhamento = print::Alignment::Left) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(UnidadesParaMm(x), UnidadesParaMm(y), UnidadesParaMm(w), UnidadesParaMm(17));
    r.SetAlignment(alinhamento);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& banda, const std::string& campo, double x, double y, double w,
                           print::Alignment alinhamento = print::Alignment::Left) {
    auto& r = banda.Add<print::ReportDBText>(campo);
    r.SetDataField(campo);
    r.SetBounds(UnidadesParaMm(x), UnidadesParaMm(y), UnidadesParaMm(w), UnidadesParaMm(17));
    r.SetAlignment(alinhamento);
    return r;
}

print::ReportShape& Linha(print::ReportBand& banda, const std::string& nome, print::ShapeKind tipo, double x, double y,
                          double w, double h) {
    auto& s = banda.Add<print::ReportShape>(nome);
    s.SetShape(tipo);
    s.SetBounds(UnidadesParaMm(x), UnidadesParaMm(y), UnidadesParaMm(w), UnidadesParaMm(h));
    return s;
}

std::string Repete(const std::string& s, int vezes) {
    std::string r;
    for (int i = 0; i < vezes; ++i) r += s;
    return r;
}

constexpr const char* kMeses =
    "DECODE(TO_CHAR(T.DATA_VENCIMENTO, 'MM'), '01', 'Janeiro', '02', 'Fevereiro', '03', 'Março', '04', 'Abril', "
    "'05', 'Maio', '06', 'Junho', '07', 'Julho', '08', 'Agosto', '09', 'Setembro', '10', 'Outubro', '11', 'Novembro', "
    "'12', 'Dezembro')";

}  // namespace

std::pair<std::string, std::string> LinhasComAsteriscos(const std::string& texto, const print::ReportLabel& linha1) {
    const std::vector<std::string> linhas =
        print::WrapText(texto + Repete(" *", 300), linha1.Font(), linha1.Width());
    const std::string fim = Repete(" *", 80);
    return {(linhas.empty() ? std::string() : linhas[0]) + fim, (linhas.size() < 2 ? std::string() : linhas[1]) + fim};
}

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria()
    : DetailBand1(Band(print::BandType::Detail)),
      Linha1ExtensoData(DetailBand1.Add<print::ReportLabel>("Linha1ExtensoData")),
      Linha2ExtensoData(DetailBand1.Add<print::ReportLabel>("Linha2ExtensoData")),
      Linha1ValorExtenso(DetailBand1.Add<print::ReportLabel>("Linha1ValorExtenso")),
      Linha2ValorExtenso(DetailBand1.Add<print::ReportLabel>("Linha2ValorExtenso")),
      QRSubDetail1(AddSubReport("QRSubDetail1")) {
    Q_Relatorio.SetDatabaseName("Data_Base");
    Q_Relatorio.SQL().SetText(
        std::string("SELECT T.SEQUENCIAL_TITULO_RECEBER, TO_CHAR(T.DATA_VENCIMENTO, 'DD') DIA_VENCIMENTO, ") + kMeses +
        " MES_VENCIMENTO, TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') ANO_VENCIMENTO, T.NUMERO_TITULO, T.VALOR,"
        " E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA, E.CIDADE || '/' || E.UF CIDADE_UF,"
        " C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, 'RG: ' || C.INSCRICAO_ESTADUAL RG_CLIENTE,"
        " C.ENDERECO || ' ' || C.NUMERO || ' - ' || C.BAIRRO || ' - ' || C.CIDADE || '/' || C.UF ENDERECO_CLIENTE,"
        " E.CIDADE || '/' || E.UF || ', ' || TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO"
        " FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.CLIENTE C, ORVEX_FIS.EMPRESA E"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"
        " AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA");
    // The titles a note replaced are the origins of the conversion that made it, with what the
    // conversion settled of each.
    Q_Titulos.SetDatabaseName("Data_Base");
    Q_Titulos.SQL().SetText(
        "SELECT T.NUMERO_TITULO, T.VALOR, O.VALOR VALOR_LIQUIDO FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER D,"
        " ORVEX_FIN.ITEM_CONVERSAO_RECEBER O, ORVEX_FIN.TITULO_RECEBER T"
        " WHERE D.SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER AND O.SEQUENCIAL_CONVERSAO = D.SEQUENCIAL_CONVERSAO"
        " AND T.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM ORDER BY T.NUMERO_TITULO");
    SetDataSet(&Q_Relatorio);
    QRBand2.SetEnabled(false);
    QRBand4.SetEnabled(false);
    SetReportTitle("Nota Promissória");
    Extenso2.Moeda = Extenso2.MoedaPlural = Extenso2.Centavo = Extenso2.CentavoPlural = "";

    print::ReportBand& b = DetailBand1;
    b.SetHeight(UnidadesParaMm(299));
    Linha(b, "QRShape3", print::ShapeKind::Rectangle, 4, 4, 709, 290);
    Rotulo(b, "QRLabel2", "Vencimento", 404, 12, 70);
    Campo(b, "DIA_VENCIMENTO", 477, 12, 22, print::Alignment::Center);
    Rotulo(b, "QRLabel3", "de", 502, 12, 15);
    Campo(b, "MES_VENCIMENTO", 523, 12, 126, print::Alignment::Center);
    Rotulo(b, "QRLabel7", "de", 650, 12, 15);
    Campo(b, "ANO_VENCIMENTO", 668, 12, 37, print::Alignment::Right);
    Rotulo(b, "QRLabel8", "Nº", 14, 45, 17);
    Campo(b, "NUMERO_TITULO", 35, 45, 133);
    Campo(b, "VALOR", 568, 45, 137, print::Alignment::Right);
    Rotulo(b, "QRLabel10", "Ao (s)", 14, 75, 36);
    Linha1ExtensoData.SetBounds(UnidadesParaMm(54), UnidadesParaMm(75), UnidadesParaMm(649), UnidadesParaMm(17));
    Rotulo(b, "QRLabel19", Repete(".", 160), 56, 80, 649);
    Linha2ExtensoData.SetBounds(UnidadesParaMm(14), UnidadesParaMm(96), UnidadesParaMm(380), UnidadesParaMm(17));
    Rotulo(b, "QRLabel20", Repete(".", 94), 13, 101, 381);
    Rotulo(b, "QRLabel13", "pagarei por esta única via de NOTA PROMISSÓRIA", 400, 97, 305, print::Alignment::Right);
    Rotulo(b, "QRLabel11", "ao", 14, 117, 15);
    Campo(b, "RAZAO_SOCIAL_EMPRESA", 34, 117, 369);
    Rotulo(b, "QRLabel12", "CPF/CNPJ", 414, 117, 64);
    Campo(b, "CGC_EMPRESA", 488, 117, 201);
    Rotulo(b, "QRLabel14", "ou à sua ordem, a quantia de", 14, 144, 170);
    Linha1ValorExtenso.SetBounds(UnidadesParaMm(192), UnidadesParaMm(144), UnidadesParaMm(513), UnidadesParaMm(17));
    Linha2ValorExtenso.SetBounds(UnidadesParaMm(14), UnidadesParaMm(165), UnidadesParaMm(691), UnidadesParaMm(17));
    Rotulo(b, "QRLabel15", "em moeda corrente deste país, pagável em ", 14, 189, 254);
    Campo(b, "CIDADE_UF", 275, 189, 427);
    Rotulo(b, "QRLabel16", "Emitente:", 14, 225, 57);
    Campo(b, "RAZAO_SOCIAL_CLIENTE", 74, 225, 341);
    Campo(b, "DATA_EMISSAO", 435, 223, 266, print::Alignment::Center);
    Linha(b, "QRShape4", print::ShapeKind::HorLine, 436, 263, 265, 1);
    Rotulo(b, "QRLabel17", "CPF/CNPJ:", 14, 244, 68);
    Campo(b, "CGC_CLIENTE", 88, 244, 155);
    Campo(b, "RG_CLIENTE", 248, 244, 168);
    Rotulo(b, "QRLabel18", "Endereço:", 14, 265, 60);
    Campo(b, "ENDERECO_CLIENTE", 77, 265, 339);
    b.BeforePrint = [this](print::ReportBand& s, bool& p) { DetailBand1BeforePrint(s, p); };

    QRSubDetail1.SetDataSet(&Q_Titulos);
    QRSubDetail1.SetPrintIfEmpty(true);
    print::ReportBand& cabeca = QRSubDetail1.Header();
    cabeca.SetEnabled(true);
    cabeca.SetHeight(UnidadesParaMm(21));
    Linha(cabeca, "QRShape5", print::ShapeKind::Rectangle, 4, 0, 709, 20);
    Rotulo(cabeca, "QRLabel23", "Número Título", 288, 2, 120);
    Rotulo(cabeca, "QRLabel21", "Valor Título", 440, 2, 116, print::Alignment::Right);
    Rotulo(cabeca, "QRLabel22", "Valor Liquidado", 584, 2, 116, print::Alignment::Right);
    cabeca.BeforePrint = [this](print::ReportBand&, bool&) { qrl_mensagem->SetEnabled(true); };
    print::ReportBand& linha = QRSubDetail1.Detail();
    linha.SetHeight(UnidadesParaMm(18));
    Linha(linha, "QRShape6", print::ShapeKind::VertLine, 4, 0, 1, 18);
    Linha(linha, "QRShape7", print::ShapeKind::VertLine, 713, 0, 1, 18);
    qrl_mensagem = &Rotulo(linha, "qrl_mensagem", "Nota Promissória referente ao(s) Título(s) :", 20, 1, 260);
    Campo(linha, "NUMERO_TITULO", 288, 1, 140).SetDataSet(&Q_Titulos);
    Campo(linha, "VALOR", 440, 1, 116, print::Alignment::Right).SetDataSet(&Q_Titulos);
    Campo(linha, "VALOR_LIQUIDO", 584, 1, 116, print::Alignment::Right).SetDataSet(&Q_Titulos);
    // The text stands on the list's first row only.
    linha.AfterPrint = [this](print::ReportBand&, bool) { qrl_mensagem->SetEnabled(false); };
    print::ReportBand& pe = QRSubDetail1.Footer();
    pe.SetEnabled(true);
    pe.SetHeight(UnidadesParaMm(6));
    Linha(pe, "QRShape8", print::ShapeKind::HorLine, 4, 0, 709, 1);
}

void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(print::ReportBand&, bool&) {
    Q_Titulos.Close();
    Q_Titulos.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(Q_Relatorio.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    Q_Titulos.Open();
    Q_Relatorio.FieldByName("VALOR").SetDisplayFormat("R$,0.00");
    for (const char* c : {"VALOR", "VALOR_LIQUIDO"}) Q_Titulos.FieldByName(c).SetDisplayFormat(",0.00");
    Extenso2.SetValor(Q_Relatorio.FieldByName("DIA_VENCIMENTO").AsFloat());
    std::string data = Extenso2.Texto() + " dia(s) do mês de " + Q_Relatorio.FieldByName("MES_VENCIMENTO").AsString() +
                       " do ano de ";
    Extenso2.SetValor(Q_Relatorio.FieldByName("ANO_VENCIMENTO").AsFloat());
    data += Extenso2.Texto();
    const auto [d1, d2] = LinhasComAsteriscos(data, Linha1ExtensoData);
    Linha1ExtensoData.SetCaption(d1);
    Linha2ExtensoData.SetCaption(d2);
    Extenso1.SetValor(Q_Relatorio.FieldByName("VALOR").AsFloat());
    const auto [v1, v2] = LinhasComAsteriscos(Extenso1.Texto(), Linha1ValorExtenso);
    Linha1ValorExtenso.SetCaption(v1);
    Linha2ValorExtenso.SetCaption(v2);
}

void TF_RRelatorioNotaPromissoria::Visualiza() {
    const print::Document paginas = Prepare();
    auto* viewer = ui::Create<TF_Preview>(&ModuleApplication());
    ui::Owned<TF_Preview> dono(viewer);
    viewer->Execute(paginas);
}

void ImprimeNotasPromissorias() {
    TF_RRelatorioNotaPromissoria relatorio;
    relatorio.Q_Relatorio.Close();
    relatorio.Q_Relatorio.Open();
    relatorio.Visualiza();
}
