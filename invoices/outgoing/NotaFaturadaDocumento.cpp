#include "invoices/outgoing/NotaFaturadaDocumento.h"

#include <memory>
#include <string>
#include <tuple>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"

std::function<void(const print::Document&)> VisualizaDocumentoNotaFaturada;

namespace nota_faturada_documento {

// One row per invoice of key 0 whose category makes documents without fiscal validity.
const char* const kSqlDoc =
    "SELECT /*PRG#4484*/ NS.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(NS.NOTA_SAIDA, 'FM00000000') NUMERO, NS.SERIE,"
    " NS.DATA_EMISSAO, NS.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA, E.RAZAO_SOCIAL EMPRESA,"
    " E.ENDERECO || ' ' || E.NUMERO || ' - ' || E.BAIRRO ENDERECO_EMPRESA,"
    " 'CEP ' || E.CEP || '    ' || E.CIDADE || ' - ' || E.UF CIDADE_EMPRESA,"
    " 'Fone ' || E.FONE || '    ' || 'Fax ' || E.FAX FONE_EMPRESA, 'Site ' || E.HOME_PAGE SITE_EMPRESA,"
    " C.RAZAO_SOCIAL, C.CGC, C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.BAIRRO, C.CEP, C.CIDADE, C.FONE, C.UF,"
    " C.INSCRICAO_ESTADUAL, T.RAZAO_SOCIAL TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,"
    " T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,"
    " T.INSCRICAO_ESTADUAL IE_TRANSPORTADORA, DECODE(NS.TIPO_FRETE, 'C', 1, 'F', 2) FRETE_POR_CONTA,"
    " R.PLACA_VEICULO, R.UF_PLACA, NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.MARCA, NS.PESO_BRUTO, NS.PESO_LIQUIDO,"
    " NS.VALOR_TOTAL, NS.TOTAL_PRODUTOS"
    " FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_VEN.CATEGORIA_PEDIDO CP, ORVEX_FIS.EMPRESA E, ORVEX_FIN.CLIENTE C,"
    " ORVEX_VEN.TRANSPORTADORA T, ORVEX_VEN.ROMANEIO R"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"
    " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1"
    " AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE"
    " AND T.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA"
    " AND R.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO"
    " ORDER BY NS.NOTA_SAIDA";

// The instalments: the first due date where the charge species prints it ("O").
const char* const kSqlTit =
    "SELECT /*PRG#4484*/ TR.NUMERO_TITULO NDUP,"
    " DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO) DVENC,"
    " TR.VALOR * NVL(ORVEX_FIN.VALOR_INDICE(TR.CODIGO_INDICE, NS.DATA_EMISSAO), 1) VDUP"
    " FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ORVEX_FIN.TITULO_RECEBER TR, ORVEX_FIN.ESPECIE_COBRANCA EC,"
    " ORVEX_MAT.NOTA_SAIDA NS"
    " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    " AND EC.ID_ESPECIE_COBRANCA (+) = TR.ID_ESPECIE_COBRANCA AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
    " ORDER BY TR.NUMERO_TITULO";

// The items: square metres and litres are sold by quantity, the rest by weight.
const char* const kSqlItem =
    "SELECT /*PRG#4484*/ P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA UNIDADE,"
    " DECODE(LOWER(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO, I.VALOR_UNITARIO,"
    " I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS_NFE,"
    " DECODE(LOWER(I.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) * I.VALOR_UNITARIO TOTAL_ITEM"
    " FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.PRODUTO P"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO"
    " ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO";

print::ReportLabel& Rotulo(print::ReportBand& b, const std::string& nome, const std::string& texto, double x, double y,
                           double w) {
    auto& r = b.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, w, 4.5);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& b, db::DataSet* ds, const std::string& campo, double x, double y, double w) {
    auto& r = b.Add<print::ReportDBText>(campo);
    r.SetDataSet(ds);
    r.SetDataField(campo);
    r.SetBounds(x, y, w, 4.5);
    return r;
}

std::unique_ptr<db::Query> Consulta(const char* sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void Formata(db::Query& q, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (db::Field* f = q.FindField(c)) f->SetDisplayFormat("#,0.00");
}

// ppReport_Doc: the issuer on each page, per invoice its recipient, instalments, items and carrier.
struct RelatorioDocumento {
    std::unique_ptr<db::Query> Q_Doc = Consulta(kSqlDoc), Q_Tit = Consulta(kSqlTit), Q_Item = Consulta(kSqlItem);
    print::Report ppReport_Doc{"ppReport_Doc"};
    bool logotipo = false;  // ppImage2's tag

    RelatorioDocumento() {
        ppReport_Doc.SetDataSet(Q_Doc.get());
        db::Query* d = Q_Doc.get();
        auto& cabecalho = ppReport_Doc.Band(print::BandType::PageHeader);
        cabecalho.SetHeight(34);
        auto& ppImage2 = cabecalho.Add<print::ReportImage>("ppImage2");
        ppImage2.SetBounds(0, 0, 30, 20);
        cabecalho.BeforePrint = [this, &ppImage2](print::ReportBand&, bool&) {
            if (logotipo) return;
            logotipo = true;
            try {
                if (auto logo = LogotipoEmpresa()) ppImage2.SetPicture(logo->Data());
            } catch (...) {
                // a logo that cannot be read leaves the document without it
            }
        };
        Campo(cabecalho, d, "EMPRESA", 35, 0, 120);
        Campo(cabecalho, d, "ENDERECO_EMPRESA", 35, 5, 120);
        Campo(cabecalho, d, "CIDADE_EMPRESA", 35, 10, 120);
        Campo(cabecalho, d, "FONE_EMPRESA", 35, 15, 120);
        Campo(cabecalho, d, "SITE_EMPRESA", 35, 20, 120);
        Rotulo(cabecalho, "ppLabelNo", "No.", 160, 0, 10);
        Campo(cabecalho, d, "NUMERO", 170, 0, 25);
        Rotulo(cabecalho, "ppLabelSerie", "Série", 160, 5, 10);
        Campo(cabecalho, d, "SERIE", 170, 5, 25);

        auto& nota = ppReport_Doc.AddGroup("ppGroupNota");
        nota.SetExpressionField("SEQUENCIAL_NOTA_SAIDA");
        nota.SetForceNewPage(true);
        auto& destinatario = nota.Header();
        destinatario.SetHeight(42);
        Rotulo(destinatario, "ppLabelDestinatario", "Destinatário", 0, 0, 40);
        const std::tuple<const char*, const char*, const char*, double, double> campos[] = {
            {"ppLabelNome", "Nome / Razão Social", "RAZAO_SOCIAL", 0, 5},
            {"ppLabelCnpj", "C N P J / C P F", "CGC", 120, 5},
            {"ppLabelEmissao", "Data da emissão", "DATA_EMISSAO", 160, 5},
            {"ppLabelEndereco", "Endereço", "ENDERECO", 0, 14},
            {"ppLabelBairro", "Bairro / Distrito", "BAIRRO", 90, 14},
            {"ppLabelCep", "CEP", "CEP", 140, 14},
            {"ppLabelSaida", "Data saída", "DATA_SAIDA", 170, 14},
            {"ppLabelMunicipio", "Município", "CIDADE", 0, 23},
            {"ppLabelFone", "Fone / Fax", "FONE", 70, 23},
            {"ppLabelUF", "U. F.", "UF", 110, 23},
            {"ppLabelIE", "Inscrição Estadual", "INSCRICAO_ESTADUAL", 125, 23},
            {"ppLabelHora", "Hora da saída", "HORA_SAIDA", 170, 23}};
        for (const auto& [nome, rotulo, campo, x, y] : campos) {
            Rotulo(destinatario, nome, rotulo, x, y, 40);
            Campo(destinatario, d, campo, x, y + 4.5, 60);
        }
        Rotulo(destinatario, "ppLabelFatura", "Fatura", 0, 33, 40);

        auto& fatura = ppReport_Doc.AddSubReport("ppSubReportFatura");
        fatura.SetDataSet(Q_Tit.get());
        fatura.BeforePrint = [this](print::SubReport&, bool&) { Reabre(*Q_Tit); };
        fatura.Detail().SetHeight(5);
        Campo(fatura.Detail(), Q_Tit.get(), "NDUP", 0, 0, 40);
        Campo(fatura.Detail(), Q_Tit.get(), "DVENC", 45, 0, 30);
        Campo(fatura.Detail(), Q_Tit.get(), "VDUP", 80, 0, 30).SetAlignment(print::Alignment::Right);

        auto& itens = ppReport_Doc.AddSubReport("ppSubReportItem");
        itens.SetDataSet(Q_Item.get());
        itens.BeforePrint = [this](print::SubReport&, bool&) { Reabre(*Q_Item); };
        itens.Header().SetEnabled(true);
        itens.Header().SetHeight(6);
        const std::pair<const char*, double> titulos[] = {{"Cód. Prod.", 0},  {"Descrição dos Produtos", 25},
                                                          {"Peso", 105},      {"Unid.", 125},
                                                          {"Valor Unitário", 140}, {"Valor Total", 170}};
        int k = 0;
        for (const auto& [titulo, x] : titulos) Rotulo(itens.Header(), "ppLabelItem" + std::to_string(++k), titulo, x, 0, 30);
        itens.Detail().SetHeight(5);
        Campo(itens.Detail(), Q_Item.get(), "CODIGO_PRODUTO", 0, 0, 24);
        Campo(itens.Detail(), Q_Item.get(), "DESCRICAO", 25, 0, 78);
        Campo(itens.Detail(), Q_Item.get(), "PESO", 105, 0, 18).SetAlignment(print::Alignment::Right);
        Campo(itens.Detail(), Q_Item.get(), "UNIDADE", 125, 0, 12);
        Campo(itens.Detail(), Q_Item.get(), "VALOR_UNITARIO", 140, 0, 28).SetAlignment(print::Alignment::Right);
        Campo(itens.Detail(), Q_Item.get(), "TOTAL_ITEM", 170, 0, 25).SetAlignment(print::Alignment::Right);
        itens.Footer().SetEnabled(true);
        itens.Footer().SetHeight(6);
        Rotulo(itens.Footer(), "ppLabelTotalProdutos", "Valor Total de Produtos", 120, 0, 45);
        Campo(itens.Footer(), d, "TOTAL_PRODUTOS", 170, 0, 25).SetAlignment(print::Alignment::Right);

        auto& transporte = nota.Footer();
        transporte.SetEnabled(true);
        transporte.SetHeight(40);
        Rotulo(transporte, "ppLabelTransportador", "Transportador / Volumes Transportados", 0, 0, 90);
        const std::tuple<const char*, const char*, const char*, double, double> carga[] = {
            {"ppLabelNomeTransp", "Nome / Razão Social", "TRANSPORTADORA", 0, 5},
            {"ppLabelFretePorConta", "Frete por conta", "FRETE_POR_CONTA", 90, 5},
            {"ppLabelPlaca", "Placa", "PLACA_VEICULO", 125, 5},
            {"ppLabelUFPlaca", "UF", "UF_PLACA", 150, 5},
            {"ppLabelCnpjTransp", "C N P J / C P F", "CGC_TRANSPORTADORA", 160, 5},
            {"ppLabelEnderecoTransp", "Endereço", "ENDERECO_TRANSPORTADORA", 0, 14},
            {"ppLabelMunicipioTransp", "Município", "CIDADE_TRANSPORTADORA", 90, 14},
            {"ppLabelUFTransp", "UF", "UF_TRANSPORTADORA", 140, 14},
            {"ppLabelIETransp", "Inscrição Estadual", "IE_TRANSPORTADORA", 160, 14},
            {"ppLabelQuantidade", "Quantidade", "QUANTIDADE_VOLUMES", 0, 23},
            {"ppLabelEspecie", "Espécie", "ESPECIE_VOLUMES", 30, 23},
            {"ppLabelMarca", "Marca", "MARCA", 70, 23},
            {"ppLabelPesoBruto", "Peso Bruto", "PESO_BRUTO", 130, 23},
            {"ppLabelPesoLiquido", "Peso Líquido", "PESO_LIQUIDO", 165, 23}};
        for (const auto& [nome, rotulo, campo, x, y] : carga) {
            Rotulo(transporte, nome, rotulo, x, y, 40);
            Campo(transporte, d, campo, x, y + 4.5, 40);
        }
        Rotulo(transporte, "ppLabelEmitente", "1 - Emitente", 90, 32, 30);
        Rotulo(transporte, "ppLabelDestinatarioFrete", "2 - Destinatário", 90, 36, 30);
        Rotulo(transporte, "ppLabelNumero", "Número", 100, 23, 25);
    }

    void Reabre(db::Query& q) {
        q.Close();
        q.ParamByName("sequencial_nota").SetValue(Q_Doc->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
        q.Open();
        Formata(q, {"VDUP", "PESO", "VALOR_UNITARIO", "TOTAL_ITEM"});
    }
};

// One row per item of the invoices of key 0: the delivery goes to the invoice's rural property
// when it has one, else to the client; boxes convert by the product's box quantity.
const char* const kSqlOrdem =
    "SELECT /*PRG#4484*/ E.RAZAO_SOCIAL EMPRESA, E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL IE_EMPRESA, E.FONE FONE_EMPRESA,"
    " E.FAX FAX_EMPRESA, E.ENDERECO || ', ' || E.NUMERO ENDERECO_EMPRESA, E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA,"
    " E.UF UF_EMPRESA, NS.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA, R.PLACA_VEICULO, C.RAZAO_SOCIAL CLIENTE, C.FONE,"
    " C.CGC CNPJ, C.INSCRICAO_ESTADUAL, NVL(PR.ENDERECO, C.ENDERECO) ENDERECO, NVL(PR.CIDADE, C.CIDADE) CIDADE,"
    " NVL(PR.UF, C.UF) UF, NVL(PR.CEP, C.CEP) CEP, PR.COMPLEMENTO ITINERARIO, T.RAZAO_SOCIAL TRANSPORTADORA,"
    " NVL2(FU.CODIGO_FUNCIONARIO, FU.CODIGO_FUNCIONARIO || ' - ' || FU.NOME, R.NOME_MOTORISTA) MOTORISTA,"
    " EF.CPF_CNPJ CPF_MOTORISTA, NS.NOTA_SAIDA, P.DESCRICAO PRODUTO, I.CODIGO_UNIDADE_MEDIDA UNIDADE, I.QUANTIDADE,"
    " DECODE(P.METODO_CONVERSAO_UNIDADE, 'E', I.QUANTIDADE / NULLIF(P.QUANTIDADE_CAIXA, 0), I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1))"
    " QUANTIDADE_CONVERTIDA, P.ESPECIE_VOLUME EMBALAGEM,"
    " E.CIDADE || ', ' || TO_CHAR(SYSDATE, 'DD') || ' de ' || DECODE(TO_CHAR(SYSDATE, 'MM'), '01', 'Janeiro', '02',"
    " 'Fevereiro', '03', 'Março', '04', 'Abril', '05', 'Maio', '06', 'Junho', '07', 'Julho', '08', 'Agosto', '09', 'Setembro',"
    " '10', 'Outubro', '11', 'Novembro', 'Dezembro') || ' de ' || TO_CHAR(SYSDATE, 'YYYY') DATA_EXTENSO,"
    " SUBSTR(ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(I.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_MATERIAL), 1, 50) VOLUMES"
    " FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.PRODUTO P, ORVEX_FIS.EMPRESA E,"
    " ORVEX_VEN.ROMANEIO R, ORVEX_FIN.CLIENTE C, ORVEX_AGR.PROPRIEDADE_RURAL PR, ORVEX_VEN.TRANSPORTADORA T,"
    " ORVEX_RH.FUNCIONARIO FU, ORVEX_VEN.ENTIDADE EF"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"
    " AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO"
    " AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO"
    " AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE"
    " AND PR.SEQUENCIAL_PROPRIEDADE_RURAL (+) = NS.SEQUENCIAL_PROPRIEDADE_RURAL"
    " AND T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA"
    " AND FU.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA AND EF.ID_ENTIDADE (+) = FU.ID_ENTIDADE"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO, NS.NOTA_SAIDA, P.DESCRICAO";

// RP_Ordem_Carregamento: per romaneio the client, the carrier and the items, signed at the end.
struct RelatorioOrdem {
    std::unique_ptr<db::Query> Q_Ordem_Carregamento = Consulta(kSqlOrdem);
    print::Report RP_Ordem_Carregamento{"RP_Ordem_Carregamento"};
    bool logotipo = false;  // ppImage1's tag

    RelatorioOrdem() {
        db::Query* q = Q_Ordem_Carregamento.get();
        RP_Ordem_Carregamento.SetDataSet(q);
        auto& cabecalho = RP_Ordem_Carregamento.Band(print::BandType::PageHeader);
        cabecalho.SetHeight(32);
        auto& ppImage1 = cabecalho.Add<print::ReportImage>("ppImage1");
        ppImage1.SetBounds(0, 0, 30, 20);
        cabecalho.BeforePrint = [this, &ppImage1](print::ReportBand&, bool&) {
            if (logotipo) return;
            logotipo = true;
            try {
                if (auto logo = LogotipoEmpresa()) ppImage1.SetPicture(logo->Data());
            } catch (...) {
                // a logo that cannot be read leaves the order without it
            }
        };
        Rotulo(cabecalho, "ppLabelTitulo", "Ordem de Entrega", 80, 0, 60);
        Rotulo(cabecalho, "ppLabelNumero", "Nº", 150, 0, 8);
        Campo(cabecalho, q, "SEQUENCIAL_ROMANEIO", 158, 0, 30);
        Rotulo(cabecalho, "ppLabelData", "Data", 150, 5, 8);
        Campo(cabecalho, q, "DATA_SAIDA", 158, 5, 30);
        const char* emitente[] = {"EMPRESA", "CNPJ_EMPRESA", "IE_EMPRESA", "FONE_EMPRESA", "FAX_EMPRESA",
                                  "ENDERECO_EMPRESA", "CEP_EMPRESA", "CIDADE_EMPRESA", "UF_EMPRESA"};
        double y = 10;
        for (const char* campo : emitente) {
            Campo(cabecalho, q, campo, 35, y, 60);
            y += y >= 25 ? 0 : 5;
        }

        auto& romaneio = RP_Ordem_Carregamento.AddGroup("ppGroupRomaneio");
        romaneio.SetExpressionField("SEQUENCIAL_ROMANEIO");
        auto& cliente = romaneio.Header();
        cliente.SetHeight(48);
        const std::tuple<const char*, const char*, double, double> campos[] = {
            {"Cliente:", "CLIENTE", 0, 0},          {"Fone:", "FONE", 130, 0},
            {"Endereço:", "ENDERECO", 0, 5},        {"Cidade:", "CIDADE", 0, 10},
            {"UF:", "UF", 90, 10},                  {"Cep:", "CEP", 130, 10},
            {"CNPJ:", "CNPJ", 0, 15},               {"Insc.Est.:", "INSCRICAO_ESTADUAL", 90, 15},
            {"Transportador:", "TRANSPORTADORA", 0, 20}, {"Motorista:", "MOTORISTA", 0, 25},
            {"CPF:", "CPF_MOTORISTA", 90, 25},      {"Placa:", "PLACA_VEICULO", 130, 25},
            {"Itinerário:", "ITINERARIO", 0, 30}};
        int k = 0;
        for (const auto& [rotulo, campo, x, yy] : campos) {
            Rotulo(cliente, "ppLabelCliente" + std::to_string(++k), rotulo, x, yy, 22);
            Campo(cliente, q, campo, x + 23, yy, 60);
        }
        const std::pair<const char*, double> colunas[] = {
            {"Nota", 0}, {"Produto", 20}, {"Unidade", 110}, {"Quantidade", 130}, {"Volumes", 155}};
        for (const auto& [titulo, x] : colunas) Rotulo(cliente, std::string("ppLabelColuna") + titulo, titulo, x, 40, 25);

        auto& detalhe = RP_Ordem_Carregamento.Band(print::BandType::Detail);
        detalhe.SetHeight(5);
        Campo(detalhe, q, "NOTA_SAIDA", 0, 0, 18);
        Campo(detalhe, q, "PRODUTO", 20, 0, 88);
        Campo(detalhe, q, "UNIDADE", 110, 0, 18);
        Campo(detalhe, q, "QUANTIDADE", 130, 0, 22).SetAlignment(print::Alignment::Right);
        Campo(detalhe, q, "VOLUMES", 155, 0, 40);

        auto& assinatura = romaneio.Footer();
        assinatura.SetEnabled(true);
        assinatura.SetHeight(50);
        Rotulo(assinatura, "ppLabelDeclaracao",
               "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições "
               "de uso.",
               0, 4, 195)
            .SetWordWrap(true);
        Campo(assinatura, q, "DATA_EXTENSO", 0, 14, 100);
        Rotulo(assinatura, "ppLabelResponsavel", "Responsável pela Entrega", 0, 28, 60);
        Campo(assinatura, q, "EMPRESA", 0, 40, 90);
        Campo(assinatura, q, "CNPJ_EMPRESA", 0, 45, 60);
        Campo(assinatura, q, "CLIENTE", 105, 40, 90);
        Campo(assinatura, q, "CNPJ", 105, 45, 60);
    }
};

}  // namespace nota_faturada_documento

namespace nfd = nota_faturada_documento;

void ImprimeOrdemEntrega() {
    nfd::RelatorioOrdem r;
    r.Q_Ordem_Carregamento->Open();
    if (db::Field* f = r.Q_Ordem_Carregamento->FindField("QUANTIDADE")) f->SetDisplayFormat("#,0;-#,0");
    if (db::Field* f = r.Q_Ordem_Carregamento->FindField("SEQUENCIAL_ROMANEIO")) f->SetDisplayFormat("#,0;-#,0");
    const print::Document paginas = r.RP_Ordem_Carregamento.Prepare();
    r.Q_Ordem_Carregamento->Close();
    if (VisualizaDocumentoNotaFaturada) {
        VisualizaDocumentoNotaFaturada(paginas);
        return;
    }
    auto* viewer = ui::Create<TF_Preview>(&ModuleApplication());
    ui::Owned<TF_Preview> dono(viewer);
    viewer->Execute(paginas);
}

void ImprimeDocumentosSemValidade() {
    nfd::RelatorioDocumento r;
    r.Q_Doc->Open();
    nfd::Formata(*r.Q_Doc, {"PESO_BRUTO", "PESO_LIQUIDO", "VALOR_TOTAL", "TOTAL_PRODUTOS"});
    const print::Document paginas = r.ppReport_Doc.Prepare();
    if (VisualizaDocumentoNotaFaturada) {
        VisualizaDocumentoNotaFaturada(paginas);
    } else {
        auto* viewer = ui::Create<TF_Preview>(&ModuleApplication());
        ui::Owned<TF_Preview> dono(viewer);
        viewer->Execute(paginas);
    }
    // shown: the invoices of such categories count as printed
    notas::Executa(
        "UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA IN"
        " (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0) AND SEQUENCIAL_CATEGORIA_PEDIDO IN"
        " (SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE GERA_DOC_SEM_VALIDADE_FISCAL = 1)");
}
