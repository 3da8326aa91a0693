#include "invoices/outgoing/NotaAvulsaReferencias.h"

#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace referencias_nota {

const char* const kSqlNotaSaidaDocumentos =
    "SELECT NVL(M.CODIGO, NF.MODELO) CODIGO, DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, NF.ESPECIE, NF.SERIE,"
    "       NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.CHAVE_ACESSO, D.ID_NOTA_SAIDA_DOCUMENTOS"
    "  FROM ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS D, ORVEX_NFE.NOTA_FISCAL NF, ORVEX_FIS.MODELO_DOCUMENTO_EFD M"
    " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL_REFERENCIADA"
    "   AND M.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD"
    " UNION ALL"
    " SELECT DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 21, 2)), 'Terceiro', 'NFe',"
    "       DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 23, 3)),"
    "       DECODE(LENGTH(D.CHAVE_ACESSO), 44, TO_NUMBER(SUBSTR(D.CHAVE_ACESSO, 26, 9))), NULL, NULL, NULL,"
    "       D.CHAVE_ACESSO, D.ID_NOTA_SAIDA_DOCUMENTOS"
    "  FROM ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS D"
    " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.ID_NOTA_FISCAL_REFERENCIADA IS NULL"
    "   AND D.CHAVE_ACESSO IS NOT NULL"
    " ORDER BY 10";

// The invoice's own document is left out both by the invoice's key on the document and by the
// document the invoice names, whichever of the two a document row carries.
const char* const kSqlDocumentos =
    "SELECT 0 SELECIONAR, DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, NVL(M.CODIGO, NF.MODELO) CODIGO,"
    "       NF.ESPECIE,"
    "       NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL"
    "  FROM ORVEX_NFE.NOTA_FISCAL NF, ORVEX_FIS.MODELO_DOCUMENTO_EFD M, ORVEX_VEN.ENTIDADE E"
    " WHERE M.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD AND E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"
    "   AND E.CODIGO_ENTIDADE = TO_CHAR(:CODIGO_ENTIDADE)"
    "   AND (:CATEGORIA = 0 OR DECODE(NF.TIPO_DOCUMENTO, 0, NF.SEQUENCIAL_CATEGORIA_ENTRADA,"
    "        (SELECT S.SEQUENCIAL_CATEGORIA_PEDIDO FROM ORVEX_MAT.NOTA_SAIDA S"
    "          WHERE S.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA)) = :CATEGORIA)"
    "   AND NF.TIPO_DOCUMENTO = :TIPO_DOCUMENTO"
    "   AND TRUNC(NF.DATA_EMISSAO) BETWEEN TRUNC(:DATA_INICIAL) AND TRUNC(:DATA_FINAL)"
    "   AND NOT EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS D"
    "                    WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
    "                      AND D.ID_NOTA_FISCAL_REFERENCIADA = NF.ID_NOTA_FISCAL)"
    "   AND (NF.TIPO_DOCUMENTO = 0 OR (NF.TIPO_DOCUMENTO = 1"
    "        AND NVL(NF.SEQUENCIAL_NOTA_SAIDA, -1) <> :SEQUENCIAL_NOTA_SAIDA"
    "        AND NOT EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA P WHERE P.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
    "                           AND P.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL)))"
    " ORDER BY NF.DATA_EMISSAO, NF.ID_NOTA_FISCAL";

const char* const kSqlCupons =
    "SELECT NS.ESPECIE \"Espécie\", NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) \"Num. Cupom\", SUBSTR(C.SERIE, 1, 3) \"Série\","
    "       C.DATA_EMISSAO \"Data Emissão\", TO_CHAR(C.VALOR_TOTAL, 'FM999999999990D00') \"Valor\","
    "       NS.ID_NOTA_FISCAL \"Id Nota\""
    "  FROM ORVEX_PDV.CUPOM C, ORVEX_FIS.MODELO_DOCUMENTO_EFD M, ORVEX_MAT.NOTA_SAIDA NS, ORVEX_PDV.PDV P,"
    "       ORVEX_PDV.PARAMETRO_EMPRESA PE"
    " WHERE C.SITUACAO = 'A' AND M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD AND M.CODIGO <> '55'"
    "   AND NS.ID_CUPOM = C.ID_CUPOM"
    "   AND P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV AND PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    "   AND C.SEQUENCIAL_PDV = :PDV AND TRUNC(C.DATA_EMISSAO) >= TRUNC(:DATA)"
    "   AND (:NUMERO = 0 OR NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) = :NUMERO)"
    "   AND (:ID_NOTA = 0 OR NS.ID_NOTA_FISCAL = :ID_NOTA)"
    " UNION ALL"
    " SELECT NS.ESPECIE, NVL(NS.NOTA_SAIDA, NS.NUMERO_NOTA), SUBSTR(NS.SERIE, 1, 3), NS.DATA_EMISSAO,"
    "       TO_CHAR(NS.VALOR_TOTAL, 'FM999999999990D00'), NS.ID_NOTA_FISCAL"
    "  FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_NFE.NOTA_FISCAL NF, ORVEX_FIS.MODELO_DOCUMENTO_EFD M"
    " WHERE NS.ID_CUPOM IS NULL AND NS.SITUACAO = 'I' AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
    "   AND M.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD AND NVL(M.CODIGO, NF.MODELO) = '2D'"
    "   AND NS.SEQUENCIAL_PONTO_VENDA = :PDV AND TRUNC(NS.DATA_EMISSAO) >= TRUNC(:DATA)"
    "   AND (:NUMERO = 0 OR NVL(NS.NOTA_SAIDA, NS.NUMERO_NOTA) = :NUMERO)"
    "   AND (:ID_NOTA = 0 OR NS.ID_NOTA_FISCAL = :ID_NOTA)"
    " ORDER BY 2";

const char* const kSqlContainer =
    "SELECT ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS, NUMERO_CONTAINER, TIPO_CONTAINER"
    "  FROM ORVEX_MAT.NOTA_SAIDA_ORDEM_SERVICO"
    " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
    " ORDER BY ID_NOTA_SAIDA_ORDEM_SERVICO";
const char* const kSqlContainerInsere =
    "INSERT INTO ORVEX_MAT.NOTA_SAIDA_ORDEM_SERVICO (ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS,"
    " NUMERO_CONTAINER, TIPO_CONTAINER) VALUES (:ID_NOTA_SAIDA_ORDEM_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :NUMERO_OS,"
    " :NUMERO_CONTAINER, :TIPO_CONTAINER)";
const char* const kSqlContainerAltera =
    "UPDATE ORVEX_MAT.NOTA_SAIDA_ORDEM_SERVICO SET ID_NOTA_SAIDA_ORDEM_SERVICO = :ID_NOTA_SAIDA_ORDEM_SERVICO,"
    " SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, NUMERO_OS = :NUMERO_OS, NUMERO_CONTAINER = :NUMERO_CONTAINER,"
    " TIPO_CONTAINER = :TIPO_CONTAINER WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO";
const char* const kSqlContainerExclui =
    "DELETE FROM ORVEX_MAT.NOTA_SAIDA_ORDEM_SERVICO WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO";
const char* const kSqlTipoContainer = "SELECT CODIGO, DESCRICAO FROM ORVEX_FIS.V_TIPO_CONTAINER ORDER BY CODIGO";

bool PreencheNotaReferenciada(db::DataSet& nota, const core::Variant& idNotaFiscal, bool numeroCupom) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT ESPECIE, SERIE, NVL(NOTA_SAIDA, NUMERO_NOTA) NUMERO_NOTA, ID_NOTA_FISCAL, DATA_EMISSAO FROM ORVEX_MAT.NOTA_SAIDA"
        " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL ORDER BY SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("ID_NOTA_FISCAL").SetValue(idNotaFiscal);
    q.Open();
    if (q.IsEmpty()) return false;
    if (nota.State() == db::DataSetState::Browse) nota.Edit();
    nota.FieldByName("ESPECIE_REFERENCIADA").SetValue(q.FieldByName("ESPECIE").Value());
    nota.FieldByName("SERIE_REFERENCIADA").SetValue(q.FieldByName("SERIE").Value());
    nota.FieldByName("NUMERO_NOTA_REFERENCIADA").SetValue(q.FieldByName("NUMERO_NOTA").Value());
    nota.FieldByName("ID_NOTA_FISCAL_REFERENCIA").SetValue(q.FieldByName("ID_NOTA_FISCAL").Value());
    nota.FieldByName("DATA_EMISSAO_REFERENCIADA").SetValue(q.FieldByName("DATA_EMISSAO").Value());
    if (numeroCupom) nota.FieldByName("NUMERO_CUPOM_FISCAL").SetValue(q.FieldByName("NUMERO_NOTA").Value());
    return true;
}

void NovoContainer(db::DataSet& container, const core::Variant& chave) {
    container.FieldByName("ID_NOTA_SAIDA_ORDEM_SERVICO").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_NOTA_SAIDA_ORDEM_SERVICO"));
    container.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(chave);
}

namespace {

struct ColunaObrigatoria {
    const char* coluna;
    const char* mensagem;
};

constexpr ColunaObrigatoria kColunasContainer[] = {
    {"NUMERO_OS", "O Número OS deve ser informado!"},
    {"NUMERO_CONTAINER", "O Número Container deve ser informado!"},
    {"TIPO_CONTAINER", "O Tipo Container deve ser informado!"},
};

}  // namespace

void VerificaContainer(const db::DataSet& container) {
    for (const auto& c : kColunasContainer) {
        if (!core::text::Trim(container.FieldByName(c.coluna).AsString()).empty()) continue;
        ui::MessageDlg(c.mensagem, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
}

}  // namespace referencias_nota
