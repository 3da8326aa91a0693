#include "integrations/WebhooksAPIReclassificacao.h"

#include <nlohmann/json.hpp>

#include "integrations/WebhooksAPIConn.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/net/DataSetJson.h"

namespace {

const char* const kDocumento = R"(
SELECT CODIGO_EMPRESA, DATA, DOCUMENTO FROM (
  SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'OP' || T.ID_TABELA_PCP DOCUMENTO
    FROM ORVEX_PCP.TABELA_PCP T
   WHERE :tipo = 'OP' AND T.OPERACAO = 'C' AND T.ID_TABELA_PCP = :id_reclassificacao
     AND EXISTS (SELECT 1 FROM ORVEX_PCP.ORDEM_PRODUCAO O, ORVEX_PCP.ITEM_TABELA_PCP I, ORVEX_PCP.LOTE_ENTRADA L
                  WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP AND I.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
                    AND L.ID_ITEM_TABELA_PCP = I.ID_ITEM_TABELA_PCP)
  UNION ALL
  SELECT N.CODIGO_EMPRESA, N.DATA_ENTRADA, 'NE' || N.SEQUENCIAL_NOTA_ENTRADA
    FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_MAT.FORNECEDOR F
   WHERE :tipo = 'NF' AND N.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
     AND EXISTS (SELECT 1 FROM ORVEX_VEN.RECEPCAO_PRODUTO R, ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IR, ORVEX_MAT.COMPOSICAO C,
                        ORVEX_MAT.ITEM_NOTA_ENTRADA IN1
                  WHERE R.NUMERO_NOTA = N.NUMERO_NOTA AND R.SERIE = N.SERIE AND R.ID_ENTIDADE = F.ID_ENTIDADE
                    AND IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
                    AND (C.CODIGO_MATERIAL_PAI = IR.CODIGO_PRODUTO OR C.CODIGO_MATERIAL_FILHO = IR.CODIGO_PRODUTO)
                    AND IN1.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                    AND IN1.CODIGO_MATERIAL = C.CODIGO_MATERIAL_PAI)
  UNION ALL
  SELECT P.CODIGO_EMPRESA, P.DATA_EMISSAO, 'ROM' || P.SEQUENCIAL_ROMANEIO
    FROM ORVEX_VEN.PEDIDO P
   WHERE :tipo = 'FAT' AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao
     AND EXISTS (SELECT 1 FROM ORVEX_VEN.ITEM_PEDIDO I, ORVEX_MAT.CONTA_ESTOQUE CE, ORVEX_VEN.ITEM_PEDIDO_LOTE L
                  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND CE.ID_CONTA_ESTOQUE = I.ID_CONTA_ESTOQUE
                    AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)
  UNION ALL
  SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO, 'EP' || T.ID_TABELA_PCP
    FROM ORVEX_PCP.TABELA_PCP T
   WHERE :tipo = 'EP' AND T.ID_TABELA_PCP = :id_reclassificacao
     AND EXISTS (SELECT 1 FROM ORVEX_PCP.ORDEM_PRODUCAO O, ORVEX_MAT.COMPOSICAO C, ORVEX_PCP.PESAGEM_DESOSSA D
                  WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP AND C.CODIGO_MATERIAL_PAI = O.CODIGO_PRODUTO
                    AND D.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO)
) ORDER BY DATA, DOCUMENTO)";

const char* const kItens = R"(
SELECT CODIGO_PRODUTO_ORIGEM, CODIGO_ALMOXARIFADO_ORIGEM, ' ' ID_ENDERECO_ORIGEM, CODIGO_PRODUTO_DESTINO,
       CODIGO_ALMOXARIFADO_ORIGEM CODIGO_ALMOXARIFADO_DESTINO, ' ' ID_ENDERECO_DESTINO, QUANTIDADE, PESO FROM (
  SELECT O.CODIGO_PRODUTO CODIGO_PRODUTO_ORIGEM, L.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_ORIGEM,
         I.CODIGO_PRODUTO CODIGO_PRODUTO_DESTINO, COUNT(*) QUANTIDADE, SUM(L.PESO) PESO
    FROM ORVEX_PCP.TABELA_PCP T, ORVEX_PCP.ORDEM_PRODUCAO O, ORVEX_PCP.ITEM_TABELA_PCP I, ORVEX_PCP.LOTE_ENTRADA L
   WHERE :tipo = 'OP' AND T.OPERACAO = 'C' AND T.ID_TABELA_PCP = :id_reclassificacao
     AND O.ID_TABELA_PCP = T.ID_TABELA_PCP AND I.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
     AND L.ID_ITEM_TABELA_PCP = I.ID_ITEM_TABELA_PCP
   GROUP BY O.CODIGO_PRODUTO, I.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO
  UNION ALL
  SELECT C.CODIGO_MATERIAL_PAI, R.CODIGO_ALMOXARIFADO, IR.CODIGO_PRODUTO,
         SUM(CASE WHEN NVL(PR.COMPOSICAO_ROMANEIO, 0) = 1 THEN C.QUANTIDADE_TOTAL
                  WHEN NVL(PR.CONTA_QUANTIDADE_EXPEDIDA, 1) = 0 THEN 1
                  WHEN NVL(IR.QUANTIDADE, 0) = 0 THEN 1
                  ELSE IR.QUANTIDADE END),
         SUM(IR.PESO)
    FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.RECEPCAO_PRODUTO R,
         ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IR, ORVEX_MAT.COMPOSICAO C, ORVEX_VEN.PRODUTO PR
   WHERE :tipo = 'NF' AND N.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
     AND R.NUMERO_NOTA = N.NUMERO_NOTA AND R.SERIE = N.SERIE AND R.ID_ENTIDADE = F.ID_ENTIDADE
     AND IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
     AND (C.CODIGO_MATERIAL_PAI = IR.CODIGO_PRODUTO OR C.CODIGO_MATERIAL_FILHO = IR.CODIGO_PRODUTO)
     AND C.CODIGO_MATERIAL_PAI IN (SELECT IN1.CODIGO_MATERIAL FROM ORVEX_MAT.ITEM_NOTA_ENTRADA IN1
                                    WHERE IN1.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
     AND PR.CODIGO_PRODUTO (+) = TO_CHAR(IR.CODIGO_PRODUTO)
   GROUP BY C.CODIGO_MATERIAL_PAI, IR.CODIGO_PRODUTO, R.CODIGO_ALMOXARIFADO
  UNION ALL
  SELECT L.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, CE.CODIGO_PRODUTO, COUNT(*), SUM(L.PESO)
    FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.ITEM_PEDIDO I, ORVEX_MAT.CONTA_ESTOQUE CE, ORVEX_VEN.ITEM_PEDIDO_LOTE L
   WHERE :tipo = 'FAT' AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
     AND CE.ID_CONTA_ESTOQUE = I.ID_CONTA_ESTOQUE AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
   GROUP BY L.CODIGO_PRODUTO, CE.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO
  UNION ALL
  SELECT C.CODIGO_MATERIAL_FILHO, M.CODIGO_ALMOXARIFADO, D.CODIGO_PRODUTO, COUNT(*), SUM(D.PESO)
    FROM ORVEX_PCP.TABELA_PCP T, ORVEX_PCP.ORDEM_PRODUCAO O, ORVEX_MAT.COMPOSICAO C, ORVEX_PCP.PESAGEM_DESOSSA D,
         ORVEX_MAT.MOVIMENTO_ESTOQUE M
   WHERE :tipo = 'EP' AND T.ID_TABELA_PCP = :id_reclassificacao AND O.ID_TABELA_PCP = T.ID_TABELA_PCP
     AND C.CODIGO_MATERIAL_PAI = O.CODIGO_PRODUTO AND D.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
     AND M.ID_MOVIMENTO_ESTOQUE = D.ID_MOVIMENTO_ESTOQUE AND M.CLASSIFICACAO = 'R' AND M.QUANTIDADE > 0
   GROUP BY C.CODIGO_MATERIAL_FILHO, D.CODIGO_PRODUTO, M.CODIGO_ALMOXARIFADO
) WHERE CODIGO_PRODUTO_ORIGEM <> CODIGO_PRODUTO_DESTINO
  ORDER BY CODIGO_PRODUTO_ORIGEM, CODIGO_PRODUTO_DESTINO)";

void Prepara(db::Query& q, const char* nome, const char* sql) {
    q.SetName(nome);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

}  // namespace

TReclassificacao::TReclassificacao(ui::Component* owner) : ui::Component(owner) {
    SetName("Reclassificacao");
    Prepara(TDadosReclassificacao, "TDadosReclassificacao", kDocumento);
    Prepara(TItemReclassificacao, "TItemReclassificacao", kItens);
}

std::string TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                                   const std::string& AOperacao,
                                                   const std::string& ATipoReclassificacao,
                                                   const std::string& AJsonRetorno) {
    std::string resultado = "OK";
    try {
        Conexao = ui::Create<TConexao>(nullptr);
    } catch (const std::exception& e) {
        return e.what();
    }
    try {
        if (Conexao->RecursoHabilitado("TervaliaWebhooks", "Reclassificacao")) {
            double id = 0;
            if (!core::text::TryStrToFloat(core::text::Trim(AId_Reclassificacao), id)) id = 0;
            for (db::Query* q : {&TDadosReclassificacao, &TItemReclassificacao}) {
                q->Close();
                q->ParamByName("id_reclassificacao").SetAsFloat(id);
                q->ParamByName("tipo").SetAsString(ATipoReclassificacao);
            }
            TDadosReclassificacao.Open();
            if (!TDadosReclassificacao.IsEmpty()) {
                TItemReclassificacao.Open();
                if (TItemReclassificacao.IsEmpty())
                    throw core::Exception("Não foi encontrado o item para a Reclassificacao informada: " +
                                          AId_Reclassificacao);
                net::Json raiz = net::Json::object();
                raiz["documento"] = "Reclassificacao";
                raiz["operacao"] = Conexao->RetornaOperacao(AOperacao);
                raiz["id_integracao"] = net::ParseJson(core::text::Trim(AId_Reclassificacao));
                raiz["dados"] = net::RowToJson(TDadosReclassificacao);
                raiz["dados"]["itens"] = net::RowsToJson(TItemReclassificacao);
                int status = 0;
                resultado = Conexao->RequestJson("TervaliaWebhooks", "I",
                                                 Conexao->RetornaNomeServico("TervaliaWebhooks", "Reclassificacao"),
                                                 AId_Reclassificacao, raiz, status, AOperacao, AJsonRetorno);
            }
        }
    } catch (const std::exception& e) {
        resultado = e.what();
    }
    TDadosReclassificacao.Close();
    TItemReclassificacao.Close();
    Conexao->Free();
    Conexao = nullptr;
    return resultado;
}
