#include "transport/DacteConferencia.h"

#include <string>

#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"

namespace dacte_conferencia {

// One row per CT-e of the key.
const char* const kSqlDacte =
    "SELECT C.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE, C.CHAVE_ACESSO, C.DATA_EMISSAO, C.EMITENTE_RAZAO_SOCIAL,"
    "       C.EMITENTE_CNPJ, C.REMETENTE_RAZAO_SOCIAL, C.DESTINATARIO_RAZAO_SOCIAL, C.CFOP, C.CFOP_DESCRICAO,"
    "       C.PRODUTO_PREDOMINANTE, C.ICMS_BASE_CALCULO, C.ICMS_ALIQUOTA, C.ICMS_ALIQUOTA_REDUCAO, C.ICMS_VALOR,"
    "       C.VALOR_TOTAL_CARGA, C.CTESUB_VALOR_DOCUMENTO, C.VALOR_PRESTACAO_SERV_RECEBER,"
    "       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL"
    "  FROM ORVEX_FIS.V_CTE C"
    " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM ORVEX.CLAUSULA_IN CI WHERE CI.CHAVE = :CHAVE)"
    " ORDER BY C.ID_CTE";

// Q_DocDacte: the documents carried, a note with a key shown by its key.
const char* const kSqlDocumentos =
    "SELECT CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL"
    "            THEN 'CHAVE: ' || D.NFE_CHAVE_ACESSO || ' NF ' || SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9) END DESC_DOC_NFE,"
    "       CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL THEN 'NFe' ELSE 'NF' END TP_DOC, D.RETIRADA_CNPJ,"
    "       D.SERIE || '/' || D.NUMERO DESC_NF, D.NFE_CHAVE_ACESSO"
    "  FROM ORVEX_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = :ID_CTE ORDER BY D.ID_CTE_DOCUMENTO";

// Q_ServicoDacte: the service components, then the tariff: the service's total over the cargo's
// quantity of each of the units "01" (in thousands) and "02".
const char* const kSqlServicos =
    "SELECT M.NOME DESCRICAO_TIPO_DESPESA, S.VALOR, S.ID_CTE_SERVICO_COMPONENTE ID_CTE_SERVICO,"
    "       '01' CODIGO_UNIDADE_MEDIDA, 0 TARIFA, 0 ORDEM"
    "  FROM ORVEX_FIS.CTE_SERVICO_COMPONENTE S, ORVEX_FIS.CTE_COMPONENTE_TRANSPORTE CT, ORVEX_MAT.MATERIAL M"
    " WHERE S.ID_CTE = :ID_CTE AND CT.ID_COMPONENTE_TRANSPORTE (+) = S.ID_COMPONENTE_TRANSPORTE"
    "   AND M.CODIGO_MATERIAL (+) = CT.CODIGO_MATERIAL"
    " UNION ALL "
    "SELECT 'TARIFA', NVL((SELECT SUM(CASE WHEN NVL(G.QUANTIDADE, 0) = 0 THEN 0"
    "                                      WHEN G.UNIDADE = '01' THEN T.TOTAL / (G.QUANTIDADE / 1000)"
    "                                      ELSE T.TOTAL / G.QUANTIDADE END)"
    "                        FROM (SELECT CA.CODIGO_UNIDADE_MEDIDA UNIDADE, SUM(CA.QUANTIDADE) QUANTIDADE"
    "                                FROM ORVEX_FIS.CTE_CARGA CA"
    "                               WHERE CA.ID_CTE = :ID_CTE AND CA.CODIGO_UNIDADE_MEDIDA IN ('01', '02')"
    "                               GROUP BY CA.CODIGO_UNIDADE_MEDIDA) G,"
    "                             (SELECT NVL(SUM(SC.VALOR), 0) TOTAL FROM ORVEX_FIS.CTE_SERVICO_COMPONENTE SC"
    "                               WHERE SC.ID_CTE = :ID_CTE) T), 0),"
    "       NULL, '01', 0, 1 FROM DUAL"
    " ORDER BY 6, 3";

std::unique_ptr<db::Query> Consulta(const char* sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

print::ReportDBText& Campo(print::ReportBand& banda, db::DataSet& dados, const std::string& nome,
                           const std::string& campo, double x, double y, double largura) {
    auto& t = banda.Add<print::ReportDBText>(nome);
    t.SetDataSet(&dados);
    t.SetDataField(campo);
    t.SetBounds(x, y, largura, 4.5);
    return t;
}

void Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double x, double y, double largura) {
    auto& r = banda.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, largura, 4.5);
}

void Reabre(db::Query& q, const core::Variant& id) {
    q.Close();
    q.ParamByName("ID_CTE").SetValue(id);
    q.Open();
    if (db::Field* valor = q.FindField("VALOR")) valor->SetDisplayFormat("#,0.00");
}

}  // namespace dacte_conferencia

namespace transporte {

struct DacteConferencia::Partes {
    std::unique_ptr<db::Query> dacte = dacte_conferencia::Consulta(dacte_conferencia::kSqlDacte);
    std::unique_ptr<db::Query> documentos = dacte_conferencia::Consulta(dacte_conferencia::kSqlDocumentos);
    std::unique_ptr<db::Query> servicos = dacte_conferencia::Consulta(dacte_conferencia::kSqlServicos);
    std::unique_ptr<print::Report> relatorio;
    bool logotipo = false;  // the logo's tag
    int proprio = 0;        // the counter when the caller keeps none
};

DacteConferencia::DacteConferencia(bool manual) : p_(std::make_unique<Partes>()) {
    namespace d = dacte_conferencia;
    p_->dacte->ParamByName("CHAVE").SetAsInteger(manual ? 25 : 5);
    contador = &p_->proprio;
    p_->relatorio = std::make_unique<print::Report>(manual ? "ppRCT" : "DacteConferencia");
    print::Report& r = *p_->relatorio;
    r.SetDataSet(p_->dacte.get());
    db::Query& dacte = *p_->dacte;
    db::Query& documentos = *p_->documentos;

    auto& grupo = r.AddGroup("ppGroupCTe");
    grupo.SetExpressionField("ID_CTE");
    grupo.SetForceNewPage(true);
    print::ReportBand& cabecalho = grupo.Header();
    cabecalho.SetName("ppHeaderBand1");
    cabecalho.SetHeight(50);
    auto& imagem = cabecalho.Add<print::ReportImage>(manual ? "ppImage4" : "ppImage2");
    imagem.SetBounds(0, 0, 30, 16);
    d::Rotulo(cabecalho, "ppLabelTitulo", "DACTE - Documento para Conferência", 35, 0, 120);
    auto& pagina = cabecalho.Add<print::ReportLabel>("ppLabelPagina");
    pagina.SetBounds(170, 0, 20, 4.5);
    const std::tuple<const char*, const char*, double, double, double> campos[] = {
        {"Número", "NUMERO_DOCUMENTO", 35, 6, 30},         {"Série", "SERIE", 70, 6, 15},
        {"Emissão", "DATA_EMISSAO", 90, 6, 40},            {"Emitente", "EMITENTE_RAZAO_SOCIAL", 35, 15, 100},
        {"Remetente", "REMETENTE_RAZAO_SOCIAL", 0, 24, 95}, {"Destinatário", "DESTINATARIO_RAZAO_SOCIAL", 100, 24, 90},
        {"Valor da carga", "VALOR_TOTAL_CARGA", 0, 33, 45}, {"Valor total do serviço", "VALOR_PREST_SERVICO_TOTAL", 50, 33, 45},
        {"Valor a receber", "VALOR_PRESTACAO_SERV_RECEBER", 100, 33, 45}, {"ICMS", "ICMS_VALOR", 150, 33, 40},
    };
    for (const auto& [rotulo, campo, x, y, largura] : campos) {
        d::Rotulo(cabecalho, std::string("Rot") + campo, rotulo, x, y, largura);
        d::Campo(cabecalho, dacte, campo, campo, x, y + 4.5, largura);
    }
    cabecalho.BeforePrint = [this, &imagem, &pagina, &dacte](print::ReportBand&, bool&) {
        if (imagem.Enabled() && !p_->logotipo) {
            p_->logotipo = true;
            try {
                if (auto logo = LogotipoEmpresa()) imagem.SetPicture(logo->Data());
            } catch (...) {
                // a logo that cannot be read leaves the DACTE without it
            }
        }
        const core::Variant id = dacte.FieldByName("ID_CTE").Value();
        dacte_conferencia::Reabre(*p_->documentos, id);
        dacte_conferencia::Reabre(*p_->servicos, id);
        pagina.SetCaption("1/" + std::to_string(++*contador));
    };

    auto& docs = r.AddSubReport("ppSubReportDocumentos");
    docs.SetDataSet(&documentos);
    print::ReportBand& linha = docs.Detail();
    linha.SetName(manual ? "ppDetailBand16" : "ppDetailBand6");
    linha.SetHeight(5);
    d::Campo(linha, documentos, "ppDBTipoDocumento", "TP_DOC", 0, 0, 12);
    auto& descricao = d::Campo(linha, documentos, "ppDBDocumentoDescricao", "DESC_NF", 14, 0, 40);
    auto& cnpj = d::Campo(linha, documentos, "ppDBcpfEmitente", "RETIRADA_CNPJ", 56, 0, 40);
    auto& chave = d::Campo(linha, documentos, "ppDBChave", "DESC_DOC_NFE", 14, 0, 150);
    // a paper note shows its series and number with its issuer, a note with a key its key
    linha.BeforePrint = [&documentos, &descricao, &cnpj, &chave](print::ReportBand&, bool&) {
        const bool papel = documentos.FieldByName("NFE_CHAVE_ACESSO").IsNull();
        descricao.SetEnabled(papel);
        cnpj.SetEnabled(papel);
        chave.SetEnabled(!papel);
    };

    auto& servicos = r.AddSubReport("ppSubReportServicos");
    servicos.SetDataSet(p_->servicos.get());
    print::ReportBand& servico = servicos.Detail();
    servico.SetHeight(5);
    d::Campo(servico, *p_->servicos, "ppDBDescricaoServico", "DESCRICAO_TIPO_DESPESA", 0, 0, 80);
    d::Campo(servico, *p_->servicos, "ppDBValorServico", "VALOR", 85, 0, 30);
}

DacteConferencia::~DacteConferencia() = default;

bool DacteConferencia::Abre() {
    db::Query& q = *p_->dacte;
    q.Close();
    q.Open();
    p_->logotipo = false;
    // Q_DacteConferenciaAfterOpen
    for (const char* campo : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR",
                              "VALOR_TOTAL_CARGA", "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER",
                              "VALOR_PREST_SERVICO_TOTAL"})
        if (db::Field* f = q.FindField(campo)) f->SetDisplayFormat("#,0.00");
    return !q.IsEmpty();
}

print::Report& DacteConferencia::Relatorio() { return *p_->relatorio; }
db::Query& DacteConferencia::Q_DacteConferencia() { return *p_->dacte; }
db::Query& DacteConferencia::Q_DocDacte() { return *p_->documentos; }
db::Query& DacteConferencia::Q_ServicoDacte() { return *p_->servicos; }

}  // namespace transporte
