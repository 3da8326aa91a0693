#include "finance/slips/emissao/Rel_DivergenciaHomologacao.h"

#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/ui/Application.h"

std::function<void(const print::Document&)> VisualizaDivergenciaHomologacao;

namespace {

print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double esquerda,
                           double topo, double largura) {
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

}  // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao()
    : ppabl_USUARIO(QRBand4.Add<print::ReportLabel>("ppabl_USUARIO")) {
    Q_DivergenciaHomologacaoBoleto.SetDatabaseName("Data_Base");
    Q_DivergenciaHomologacaoBoleto.SQL().SetText(
        "SELECT D.SEQUENCIAL_CONTA_CORRENTE, D.ID_ESPECIE_COBRANCA || ' - ' || E.DESCRICAO ESPECIE_COBRANCA_DESCRICAO,"
        " D.SEQUENCIAL_TITULO_RECEBER, '(' || LPAD(T.CODIGO_EMPRESA, 2, '0') || ')' || EM.RAZAO_SOCIAL RAZAO_SOCIAL,"
        " T.CODIGO_BANCO || ' - ' || B.NOME BANCO_DESCRICAO, CC.CODIGO_AGENCIA || ' - ' || AG.NOME AGENCIA_DESCRICAO,"
        " CC.NUMERO_CONTA || '-' || CC.DIGITO_CONTA || ' - ' || CC.NOME_CONTA CONTA_DESCRICAO,"
        " D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO"
        " FROM ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D, ORVEX_FIN.CONTA_CORRENTE CC, ORVEX_FIN.TITULO_RECEBER T,"
        " ORVEX_FIS.EMPRESA EM, ORVEX_FIN.ESPECIE_COBRANCA E, ORVEX_FIN.AGENCIA AG, ORVEX_FIN.BANCO B"
        " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE"
        " AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER AND EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
        " AND E.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA AND AG.CODIGO_BANCO = CC.CODIGO_BANCO"
        " AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA AND B.CODIGO_BANCO = AG.CODIGO_BANCO"
        " ORDER BY D.CAMPO_ALTERADO");
    SetDataSet(&Q_DivergenciaHomologacaoBoleto);
    Page().paperSize = print::PaperSize::Letter;
    Page().leftMargin = Page().topMargin = Page().rightMargin = Page().bottomMargin = 6.35;
    db::Query* q = &Q_DivergenciaHomologacaoBoleto;
    QRBand2.SetHeight(52);
    const std::pair<const char*, const char*> cabecalho[] = {{"Empresa:", "RAZAO_SOCIAL"},
                                                            {"Banco:", "BANCO_DESCRICAO"},
                                                            {"Agência:", "AGENCIA_DESCRICAO"},
                                                            {"Conta Corrente:", "CONTA_DESCRICAO"},
                                                            {"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"}};
    double topo = 16;
    for (const auto& [rotulo, campo] : cabecalho) {
        Rotulo(QRBand2, std::string("ppLabel") + campo, rotulo, 0, topo, 30);
        Campo(QRBand2, q, campo, 32, topo, 160);
        topo += 5;
    }
    Rotulo(QRBand2, "ppLabelCampo", "Campo Alterado", 0, 46, 60);
    Rotulo(QRBand2, "ppLabelAntigo", "Valor Antigo", 62, 46, 65);
    Rotulo(QRBand2, "ppLabelNovo", "Valor Novo", 129, 46, 65);
    auto& detalhe = Band(print::BandType::Detail);
    detalhe.SetHeight(4.5);
    Campo(detalhe, q, "CAMPO_ALTERADO", 0, 0, 60).SetWordWrap(true);
    Campo(detalhe, q, "VALOR_ANTIGO", 62, 0, 65).SetWordWrap(true);
    Campo(detalhe, q, "VALOR_NOVO", 129, 0, 65).SetWordWrap(true);
    QRLabelAssinatura.SetCaption("TERVALIA Software");
    Rotulo(QRBand4, "ppLabelUsuario", "Usuário:", 60, 1, 16);
    ppabl_USUARIO.SetBounds(77, 1, 40, 4.5);
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    Q_DivergenciaHomologacaoBoleto.Close();
    Q_DivergenciaHomologacaoBoleto.Open();
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{Q_DivergenciaHomologacaoBoleto};
    ppabl_USUARIO.SetCaption(RetornaUsuario());
    QRLabelTitulo.SetCaption("Divergências Homologação Boleto");
    const print::Document paginas = Prepare();
    if (VisualizaDivergenciaHomologacao) {
        VisualizaDivergenciaHomologacao(paginas);
        return;
    }
    auto* viewer = ui::Create<TF_Preview>(&ModuleApplication());
    ui::Owned<TF_Preview> dono(viewer);
    viewer->Execute(paginas);
}
