#include "bankfiles/remittance/RelatorioLogRemessaPagfor.h"

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"

std::function<void(const print::Document&)> VisualizaRelatorioRemessa;

namespace {

print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double esquerda,
                           double topo, double largura) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetLeft(esquerda);
    r.SetTop(topo);
    r.SetWidth(largura);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& banda, db::DataSet* ds, const std::string& campo, double esquerda,
                           double largura) {
    auto& r = banda.Add<print::ReportDBText>(campo);
    r.SetDataSet(ds);
    r.SetDataField(campo);
    r.SetLeft(esquerda);
    r.SetWidth(largura);
    return r;
}

}  // namespace

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor() : QuickRep1("QuickRep1") {
    Q_Relatorio.SetDatabaseName("Data_Base");
    Q_Relatorio.SetSQLText(
        "SELECT L.SEQUENCIAL_TITULO_PAGAR, P.NUMERO_TITULO, L.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, L.OBSERVACAO\n"
        "  FROM ORVEX_FIN.LOG_REMESSA_PAGFOR L, ORVEX_FIN.TITULO_PAGAR P, ORVEX_MAT.FORNECEDOR F\n"
        "WHERE L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR (+)\n"
        "AND P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)");
    QuickRep1.SetDataSet(&Q_Relatorio);
    QuickRep1.SetReportTitle("Inconsistências Arquivo Remessa Pag-For");

    auto& titulo = QuickRep1.Band(print::BandType::Title);
    titulo.SetHeight(30);
    Rotulo(titulo, "QRLabel1", "Inconsistências Arquivo Remessa Pag-For", 60, 2, 100);
    QRLabel2 = &Rotulo(titulo, "QRLabel2", "", 0, 10, 120);
    QRLabel3 = &Rotulo(titulo, "QRLabel3", "", 0, 15, 80);
    QRLabel11 = &Rotulo(titulo, "QRLabel11", "", 100, 15, 80);

    auto& colunas = QuickRep1.Band(print::BandType::ColumnHeader);
    colunas.SetHeight(6);
    Rotulo(colunas, "QRLabel4", "Chave", 0, 0, 20);
    Rotulo(colunas, "QRLabel5", "Título", 22, 0, 30);
    Rotulo(colunas, "QRLabel6", "Fornecedor", 54, 0, 60);
    Rotulo(colunas, "QRLabel7", "Observação", 116, 0, 80);

    auto& detalhe = QuickRep1.Band(print::BandType::Detail);
    detalhe.SetHeight(5);
    Campo(detalhe, &Q_Relatorio, "SEQUENCIAL_TITULO_PAGAR", 0, 20);
    Campo(detalhe, &Q_Relatorio, "NUMERO_TITULO", 22, 30);
    Campo(detalhe, &Q_Relatorio, "CODIGO_FORNECEDOR", 54, 12).SetAlignment(print::Alignment::Right);
    Campo(detalhe, &Q_Relatorio, "RAZAO_SOCIAL", 68, 46);
    Campo(detalhe, &Q_Relatorio, "OBSERVACAO", 116, 80);

    auto& rodape = QuickRep1.Band(print::BandType::PageFooter);
    rodape.SetHeight(6);
    auto& pagina = rodape.Add<print::ReportSysData>("QRSysData1");
    pagina.SetData(print::SysDataKind::PageNumber);
    pagina.SetText("Página: ");
    pagina.SetLeft(160);
    pagina.SetWidth(30);
    auto& data = rodape.Add<print::ReportSysData>("QRSysData2");
    data.SetData(print::SysDataKind::Date);
    data.SetWidth(40);
}

void TF_Relatorio_Log_Remessa_Pagfor::Preview() {
    auto documento = QuickRep1.Prepare();
    if (VisualizaRelatorioRemessa) VisualizaRelatorioRemessa(documento);
}

void MostraRelatorioLogRemessa(TF_Enviar_Pagamento_Banco& pagamento) {
    TF_Relatorio_Log_Remessa_Pagfor relatorio;
    auto& q = pagamento.Q_Pagamento;
    relatorio.QRLabel2->SetCaption("Empresa: " + q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString());
    relatorio.QRLabel3->SetCaption("Data Pagamento: " + core::text::DateToStr(q.FieldByName("DATA_PAGAMENTO").AsDateTime()));
    relatorio.QRLabel11->SetCaption("Número Pagamento: " + q.FieldByName("SEQUENCIAL_PAGAMENTO").AsString());
    relatorio.Q_Relatorio.Close();
    relatorio.Q_Relatorio.Open();
    relatorio.Preview();
}
