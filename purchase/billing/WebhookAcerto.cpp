#include "purchase/billing/WebhookAcerto.h"

#include <nlohmann/json.hpp>

#include "integrations/WebhooksAPIConn.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/net/DataSetJson.h"

namespace {

const char* const kDados = R"(
SELECT O.CODIGO_EMPRESA, A.ID_ACERTO, A.DATA, E.CPF_CNPJ CNPJ, A.ID_ORDEM_COMPRA_GADO ID_ORDEM_COMPRA,
       A.VALOR_LIQUIDO + A.ADIANTAMENTO_COMPRA VALOR_TOTAL, A.ADIANTAMENTO_COMPRA ADIANTAMENTO, A.VALOR_LIQUIDO SALDO
  FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_VEN.ENTIDADE E, ORVEX_FIS.EMPRESA EM
 WHERE A.ID_ACERTO = :ID_ACERTO AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
   AND E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO AND EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA)";

const char* const kFormas = R"(
SELECT CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO CODIGO_ESPECIE_TITULO, DATA DATA_VENCIMENTO, VALOR
  FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO ORDER BY ID_ACERTO_FORMA_PAGAMENTO)";

// Every electronic document of this settlement only (the devolution and own invoices are
// matched on this settlement's keys), less the producer invoices of its order.
const char* const kDocumentos = R"(
SELECT D.CODIGO_EMPRESA, D.TIPO, D.DOCUMENTO, D.ESPECIE, D.SERIE, D.CNPJ, D.DATA_EMISSAO, D.VALOR, D.ID_NOTA_FISCAL
  FROM (
  SELECT NF.CODIGO_EMPRESA, 'D' TIPO, NF.NUMERO_DOCUMENTO DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST CNPJ,
         NF.DATA_EMISSAO, NF.VALOR_TOTAL VALOR, NF.ID_NOTA_FISCAL, A.ID_ORDEM_COMPRA_GADO ORDEM, 1 FONTE
    FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_SAIDA S, ORVEX_NFE.NOTA_FISCAL NF
   WHERE A.ID_ACERTO = :id_acerto AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO
     AND NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
  UNION ALL
  SELECT NF.CODIGO_EMPRESA, 'D', NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO,
         NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL, A.ID_ORDEM_COMPRA_GADO, 2
    FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_CANCELADA C, ORVEX_MAT.NOTA_SAIDA S, ORVEX_NFE.NOTA_FISCAL NF
   WHERE A.ID_ACERTO = :id_acerto AND C.ID_ACERTO = A.ID_ACERTO AND S.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA
     AND NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
  UNION ALL
  SELECT NF.CODIGO_EMPRESA, 'D', NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO,
         NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL, A.ID_ORDEM_COMPRA_GADO, 3
    FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF
   WHERE A.ID_ACERTO = :id_acerto AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO
     AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  UNION ALL
  SELECT NF.CODIGO_EMPRESA,
         CASE WHEN INSTR(NF.NATUREZA_OPERACAO, '1901') > 0 OR INSTR(NF.NATUREZA_OPERACAO, '2901') > 0 THEN 'B' ELSE 'N' END,
         NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL,
         A.ID_ORDEM_COMPRA_GADO, 4
    FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF
   WHERE A.ID_ACERTO = :id_acerto AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
     AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
     AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_NOTA_FISCAL X WHERE X.ID_ACERTO = A.ID_ACERTO)
  UNION ALL
  SELECT NF.CODIGO_EMPRESA,
         CASE WHEN INSTR(NF.NATUREZA_OPERACAO, '1901') > 0 OR INSTR(NF.NATUREZA_OPERACAO, '2901') > 0 THEN 'B'
              WHEN NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 1 THEN 'C' ELSE 'N' END,
         NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL,
         A.ID_ORDEM_COMPRA_GADO, 5
    FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL X, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF
   WHERE A.ID_ACERTO = :id_acerto AND X.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
     AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  UNION ALL
  SELECT NF.CODIGO_EMPRESA,
         CASE WHEN INSTR(NF.NATUREZA_OPERACAO, '1901') > 0 OR INSTR(NF.NATUREZA_OPERACAO, '2901') > 0 THEN 'B' ELSE 'N' END,
         NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL,
         A.ID_ORDEM_COMPRA_GADO, 6
    FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_CANCELADA C, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF
   WHERE A.ID_ACERTO = :id_acerto AND C.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
     AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  UNION ALL
  SELECT NF.CODIGO_EMPRESA, 'C', NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO,
         NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL, A.ID_ORDEM_COMPRA_GADO, 7
    FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL X, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_MAT.NOTA_ENTRADA NC,
         ORVEX_NFE.NOTA_FISCAL NF
   WHERE A.ID_ACERTO = :id_acerto AND X.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
     AND NC.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND NC.NOTA_COMPLEMENTO = N.NOTA_ENTRADA AND NC.SERIE_COMPLEMENTO = N.SERIE
     AND NF.ID_NOTA_FISCAL = NC.ID_NOTA_FISCAL
  ) D
 WHERE NOT EXISTS (
   SELECT 1 FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR P
    WHERE P.NUMERO_NOTA = D.DOCUMENTO AND P.SERIE = D.SERIE AND P.ESPECIE = D.ESPECIE
      AND (P.ID_RECEBIMENTO_GADO IN (SELECT R.ID_RECEBIMENTO_GADO FROM ORVEX_PEC.RECEBIMENTO_GADO R
                                      WHERE R.ID_ORDEM_COMPRA_GADO = D.ORDEM)
           OR (P.ID_ORDEM_COMPRA_GADO = D.ORDEM
               AND EXISTS (SELECT 1 FROM ORVEX_PEC.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = D.ORDEM))))
 ORDER BY D.FONTE, D.ID_NOTA_FISCAL)";

// A correction letter carries the number and series of the invoice it corrects.
const char* const kItens = R"(
SELECT CASE WHEN SUBSTR(I.CODIGO_PRODUTO, 1, 1) = 'E'
            THEN (SELECT EG.CODIGO_MATERIAL_RECEBIMENTO FROM ORVEX_PEC.ESPECIE_GADO EG
                   WHERE EG.ID_ESPECIE_GADO = TO_NUMBER(SUBSTR(I.CODIGO_PRODUTO, 2)))
            ELSE TO_NUMBER(I.CODIGO_PRODUTO) END CODIGO_PRODUTO,
       I.QUANTIDADE, I.VALOR_UNITARIO, I.TOTAL_ITEM VALOR_TOTAL,
       TO_CHAR(O.NUMERO_DOCUMENTO) NF_ORIGEM, O.SERIE SERIE_ORIGEM,
       CASE WHEN O.ID_NOTA_FISCAL IS NULL THEN NULL
            WHEN SUBSTR(I.CODIGO_PRODUTO, 1, 1) = 'E'
            THEN TO_CHAR((SELECT EG.CODIGO_MATERIAL_RECEBIMENTO FROM ORVEX_PEC.ESPECIE_GADO EG
                           WHERE EG.ID_ESPECIE_GADO = TO_NUMBER(SUBSTR(I.CODIGO_PRODUTO, 2))))
            ELSE TO_CHAR(TO_NUMBER(I.CODIGO_PRODUTO)) END ITEM_ORIGEM
  FROM ORVEX_NFE.ITEM_NOTA I, ORVEX_NFE.NOTA_FISCAL O
 WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal
   AND O.ID_NOTA_FISCAL (+) = (SELECT C.ID_NOTA_FISCAL FROM ORVEX_NFE.NOTA_FISCAL_CCE C
                                WHERE C.ID_NOTA_FISCAL_CCE = :id_nota_fiscal
                                  AND C.SEQUENCIA = (SELECT MIN(C2.SEQUENCIA) FROM ORVEX_NFE.NOTA_FISCAL_CCE C2
                                                      WHERE C2.ID_NOTA_FISCAL_CCE = :id_nota_fiscal))
 ORDER BY I.ID_ITEM_NOTA)";

const char* const kApi = "TervaliaWebhooks";
const char* const kRecurso = "AcertoPecuarista";

void Prepara(db::Query& q, const char* nome, const char* sql) {
    q.SetName(nome);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

net::Json Linhas(db::Query& q) {
    net::Json j = net::RowsToJson(q);
    return j.is_null() ? net::Json::array() : j;
}

// The settlement object: head, payment lines and documents with their items.
net::Json Dados(TAcertoPecuarista& m, double id) {
    m.TDadosAcerto.Close();
    m.TDadosAcerto.ParamByName("ID_ACERTO").SetAsFloat(id);
    m.TDadosAcerto.Open();
    if (m.TDadosAcerto.IsEmpty()) throw core::Exception("Acerto não localizado, verifique!");
    net::Json dados = net::RowToJson(m.TDadosAcerto);
    const core::Variant idAcerto = m.TDadosAcerto.FieldByName("ID_ACERTO").Value();

    m.TFormaPagamentoAcerto.Close();
    m.TFormaPagamentoAcerto.ParamByName("ID_ACERTO").SetValue(idAcerto);
    m.TFormaPagamentoAcerto.Open();
    if (m.TFormaPagamentoAcerto.IsEmpty()) throw core::Exception("Acerto não existe forma de pagamento");
    dados["forma_pagamento"] = Linhas(m.TFormaPagamentoAcerto);

    m.TDocumentoAcerto.Close();
    m.TDocumentoAcerto.ParamByName("id_acerto").SetValue(idAcerto);
    m.TDocumentoAcerto.Open();
    if (m.TDocumentoAcerto.IsEmpty()) throw core::Exception("Não foi encontrado documento para o acerto informado");
    net::Json documentos = net::Json::array();
    for (m.TDocumentoAcerto.First(); !m.TDocumentoAcerto.Eof(); m.TDocumentoAcerto.Next()) {
        net::Json doc = net::RowToJson(m.TDocumentoAcerto);
        doc.erase("id_nota_fiscal");
        m.TItemDocumentoAcerto.Close();
        m.TItemDocumentoAcerto.ParamByName("id_nota_fiscal")
            .SetValue(m.TDocumentoAcerto.FieldByName("ID_NOTA_FISCAL").Value());
        m.TItemDocumentoAcerto.Open();
        doc["itens"] = Linhas(m.TItemDocumentoAcerto);
        documentos.push_back(std::move(doc));
    }
    dados["documentos"] = std::move(documentos);
    return dados;
}

}  // namespace

TAcertoPecuarista::TAcertoPecuarista(ui::Component* owner) : ui::Component(owner) {
    SetName("AcertoPecuarista");
    Prepara(TDadosAcerto, "TDadosAcerto", kDados);
    Prepara(TFormaPagamentoAcerto, "TFormaPagamentoAcerto", kFormas);
    Prepara(TDocumentoAcerto, "TDocumentoAcerto", kDocumentos);
    Prepara(TItemDocumentoAcerto, "TItemDocumentoAcerto", kItens);
}

std::string TAcertoPecuarista::Post_AcertoPecuarista(const std::string& AId_Acerto, const std::string& AOperacao,
                                                     const std::string& AJsonRetorno) {
    std::string resultado = "OK";
    try {
        Conexao = ui::Create<TConexao>(nullptr);
    } catch (const std::exception& e) {
        return e.what();
    }
    try {
        if (Conexao->RecursoHabilitado(kApi, kRecurso)) {
            double id = 0;
            if (!core::text::TryStrToFloat(core::text::Trim(AId_Acerto), id))
                throw core::Exception("Acerto não localizado, verifique!");
            net::Json dados = Dados(*this, id);
            net::Json raiz = net::Json::object();
            raiz["documento"] = kRecurso;
            raiz["operacao"] = Conexao->RetornaOperacao(AOperacao);
            raiz["id_integracao"] = TDadosAcerto.FieldByName("ID_ACERTO").AsInteger();
            raiz["dados"] = std::move(dados);
            int status = 0;
            resultado = Conexao->RequestJson(kApi, "I", Conexao->RetornaNomeServico(kApi, kRecurso), AId_Acerto, raiz,
                                             status, AOperacao, AJsonRetorno);
        }
    } catch (const std::exception& e) {
        resultado = e.what();
    }
    for (db::Query* q : {&TDadosAcerto, &TFormaPagamentoAcerto, &TDocumentoAcerto, &TItemDocumentoAcerto}) q->Close();
    Conexao->Free();
    Conexao = nullptr;
    return resultado;
}
