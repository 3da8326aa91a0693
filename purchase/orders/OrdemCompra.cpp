#include "purchase/orders/OrdemCompra.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/Render.h"
#include "platform/ui/Planner.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompra.form.h"
#include "purchase/orders/OrdemCompraJustificativaPreco.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraPesquisa.h"
#include "purchase/orders/RegrasListaOrdemCompra.h"
#include "purchase/orders/RegrasOrdemCompra.h"

TF_OrdemCompra* F_OrdemCompra = nullptr;

ListaOrdens* ListaOrdensAberta() { return F_OrdemCompra; }

db::Query& TF_OrdemCompra::Ordens() { return *MainTable; }
db::DataSource& TF_OrdemCompra::FonteOrdens() { return *DS_MainTable; }
db::Query& TF_OrdemCompra::TotaisOrdens() { return *Q_TotalOrdemCompra; }
db::Query& TF_OrdemCompra::EmpresaEscolhida() { return *Q_Empresa; }
db::Query& TF_OrdemCompra::ParametrosCompra() { return *Q_Parametro_Compra; }

namespace {

// The orders of the list: one row per order with its parties, farm, place, totals and
// texts; CAMPO_RESOURCE is the order's column on its slaughter day in the planner.
constexpr const char* kSqlLista = R"(SELECT /*PRG# 3356*/ X.*, X."Distância Terra" + X."Distância Asfalto" "Distância Total",
  ROW_NUMBER() OVER (PARTITION BY X."Data Abate" ORDER BY X."Número Ordem Compra") - 1 CAMPO_RESOURCE
FROM (
SELECT C.ID_ORDEM_COMPRA_GADO "Número Ordem Compra", C.ID_ORDEM_COMPRA_GADO, C.DATA_COMPRA "Data", C.USUARIO "Comprador",
  C.SITUACAO "Situação", C.SITUACAO, C.CODIGO_EMPRESA "Empresa", C.DATA_EMBARQUE "Data Embarque", C.DATA_ABATE "Data Abate",
  C.PESAR_BALANCA "Pesar Balança", C.PESO_MORTO "Peso Morto", C.FUNRURAL_LIVRE "Funrural", C.OBSERVACAO "Observação",
  C.OBSERVACAO_RECEBIMENTO "Observação Recebimento", C.QUANTIDADE_CAMINHAO "Quantidade Caminhão", C.CODIGO_INDICE "Código Moeda",
  C.TIPO_FRETE "Tipo Frete", C.SEQUENCIAL_TRANSPORTADORA "Código Transportadora", C.CODIGO_FUNCIONARIO "Código Funcionário",
  C.ID_PROPRIEDADE_RURAL, C.ID_ENTIDADE_ACESSOR, C.ID_ENTIDADE_PROPRIETARIO, C.ALIQUOTA_ICMS, C.USUARIO_FECHAMENTO,
  C.DATA_FECHAMENTO, C.REDUCAO_ICMS, C.VALOR_ICMS, C.VALOR_FUNRURAL, C.ALIQUOTA_FUNRURAL, C.DATA_APROVACAO, C.USUARIO_APROVACAO,
  C.DATA_EMISSAO, C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO, C.KM_FRETE, C.VALOR_TOTAL_FRETE, C.TOTAL_PAUTA, C.CABECA,
  C.COMPRA_TRANSFERENCIA, C.ID_LINHA_PRODUCAO, C.TIPO_ABATE, C.PARTICIPA_PROGRAMA_BONUS, C.JUSTIFICATIVA_CANCELAMENTO,
  C.DATA_VALIDADE, C.ID_ORDEM_RECEBIMENTO, C.ID_MODIFICA_OC, C.ID_DESTINO_ABATE, C.NUMERO_MONITORAMENTO_TAC,
  C.ID_ORDEM_COMPRA_INTEGRACAO, C.PESO_ORIGEM, C.PESO_LIQUIDO_BALANCAO, C.RENDIMENTO_NEGOCIADO, C.RENDIMENTO_REAL,
  C.QUEBRA_PESO_VIAGEM_CB, C.QUEBRA_SOBRA_CB, C.PREJUIZO_LUCRO_LOTE, C.OBSERVACAO_TRANSPORTE, C.AUMENTO_DIMINUICAO_CUSTO,
  C.ID_ENTIDADE_RESPONSAVEL_ABATE, C.PRIORIDADE_SOLICITACAO, C.ID_PRECO_ORIGINACAO, C.JUSTIFICATIVA_ACIMA_TABELA,
  C.NUMERO_MONIT_TAC_RECEB, C.ID_PROPRIEDADE_RURAL_RECEB, C.ID_ENTIDADE_PROPRIETARIO_RECEB, C.NEGOCIACAO_MERCADO_FUTURO,
  C.SITUACAO_NEGOCIACAO_M_FUTURO, C.RESPOSTA_NEGOCIACAO_M_FUTURO, C.JUSTIFICA_RECUSA_NEGOCIACAO,
  NVL(C.RASTREADO, 0) RASTREADO, NVL(C.DESCONSIDERA_DESPESA_ACESSORIA, 0) DESCONSIDERA_DESPESA_ACESSORIA,
  A.CODIGO_ENTIDADE "Código Assessor", A.NOME "Assessor Pecuário",
  P.CODIGO_ENTIDADE "Código Pecuarista", P.NOME "Pecuarista", P.RG_INSCRICAO, P.TIPO_ENTIDADE, P.ID_ENTIDADE ID_PECUARISTA,
  DECODE(PE.PREVIDENCIA_CONTRIBUICAO, 'I', 'Contribuinte Individual', 'S', 'Segurado Especial', 'Não Informado') PREVIDENCIA,
  NVL(PR.CNPJ_PROPRIEDADE, DECODE(SIGN(LENGTH(ORVEX.SO_NUMERO(P.CPF_CNPJ)) - 12), -1,
    SUBSTR(LPAD(ORVEX.SO_NUMERO(P.CPF_CNPJ), 11, '0'), 1, 3) || '.' || SUBSTR(LPAD(ORVEX.SO_NUMERO(P.CPF_CNPJ), 11, '0'), 4, 3) || '.' ||
    SUBSTR(LPAD(ORVEX.SO_NUMERO(P.CPF_CNPJ), 11, '0'), 7, 3) || '-' || SUBSTR(LPAD(ORVEX.SO_NUMERO(P.CPF_CNPJ), 11, '0'), 10, 2),
    ORVEX.FORMATA_CNPJ(P.CPF_CNPJ))) CPF_CNPJ,
  F.NOME "Comprador Ordem Compra",
  ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'T') "Distância Terra",
  ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'A') "Distância Asfalto",
  NVL((SELECT ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I
        WHERE I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO), 0) "Valor Total",
  SUBSTR(ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) "Descrição Situação",
  PR.DESCRICAO "Propriedade Rural", PR.NUMERO_CAR, PR.LONGITUDE, PR.LATITUDE, PR.CNPJ_PROPRIEDADE,
  CI.DESCRICAO "Cidade", CI.UF,
  (SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_GADO PG WHERE PG.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) "Viagens",
  NVL(C.KM_FRETE, 0) * (SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_GADO PG WHERE PG.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) "Total Km",
  TO_CHAR(SYSDATE, 'DD') || ' de ' || LOWER(TRIM(TO_CHAR(SYSDATE, 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE'))) || ' de ' || TO_CHAR(SYSDATE, 'YYYY') "Emissão",
  IX.DESCRICAO "Descrição Moeda", T.RAZAO_SOCIAL "Razão Social Transportadora",
  PA.UTILIZA_VALIDADE_OC, PA.HABILITADO_UE, RO.PROCEDENCIA PROCEDENCIA_ORDEM_RECEBIMENTO,
  D.SIGLA, D.DESCRICAO DESCRICAO_DESTINO_ABATE, D.EXIGE_CONFERENCIA_ASSINATURA,
  ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(C.ID_LINHA_PRODUCAO, C.DATA_ABATE) SITUACAO_ESCALA_OC,
  R.NOME RESPONSAVEL_ABATE, R.CODIGO_ENTIDADE CODIGO_RESPONSAVEL_ABATE,
  ORVEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO(C.ID_ORDEM_COMPRA_GADO) STATUS_MONITORAMENTO,
  PRR.DESCRICAO DESC_PROPRIEDADE_RECEBIMENTO, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_RECEB, ER.NOME NOME_ENTIDADE_RECEB,
  DECODE(C.SITUACAO_NEGOCIACAO_M_FUTURO, 'A', 'Aceita - ' || TO_CHAR(C.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI'),
    'R', 'Recusada - ' || TO_CHAR(C.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI'), 'Pendente') DESCR_SIT_NEGOCIACAO_M_FUTURO
FROM ORVEX_PEC.ORDEM_COMPRA_GADO C
  JOIN ORVEX_FIN.INDICE IX ON IX.CODIGO_INDICE = C.CODIGO_INDICE
  JOIN ORVEX_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN ORVEX_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR
  LEFT JOIN ORVEX_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN ORVEX_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN ORVEX_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO
  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN ORVEX_FIN.CEP CP ON CP.CEP = PR.CEP
  LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.CODIGO = CP.CODIGO_CIDADE
  LEFT JOIN ORVEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN ORVEX_PEC.ORDEM_COMPRA_GADO RO ON RO.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_RECEBIMENTO
  LEFT JOIN ORVEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE
  LEFT JOIN ORVEX_VEN.ENTIDADE R ON R.ID_ENTIDADE = C.ID_ENTIDADE_RESPONSAVEL_ABATE
  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL_RECEB
  LEFT JOIN ORVEX_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO_RECEB
)";

// The list's conditions, shared by the orders and their totals.
constexpr const char* kCondicoesLista = R"(WHERE C.CODIGO_EMPRESA = :EMPRESA AND C.TIPO_REGISTRO = 'C'
  AND (:ID_LINHA_PRODUCAO = 0 OR C.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO)
  AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
  AND (:ORDEM_COMPRA = 0 OR C.DATA_COMPRA BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:ABATE = 0 OR C.DATA_ABATE BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:FECHAMENTO = 0 OR C.DATA_FECHAMENTO BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:EMISSAO = 0 OR C.DATA_EMISSAO BETWEEN :DATA_INICIO AND :DATA_FIM)
  AND (:ASSESSOR = 0 OR NVL(C.ID_ENTIDADE_ACESSOR, 0) = :ASSESSOR)
  AND (:ID_ORDEM_COMPRA_GADO = 0 OR C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
  AND (:ID_ESPECIE_GADO = 0 OR EXISTS (SELECT 1 FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO IE
        WHERE IE.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND IE.ID_ESPECIE_GADO = :ID_ESPECIE_GADO))
  AND ((:PROPRIETARIO_NOTA = 1 AND EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO AC, ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.NOTA_ENTRADA NE
          WHERE AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND AN.ID_ACERTO = AC.ID_ACERTO AND NVL(AN.TIPO_NOTA, 'X') <> 'C'
            AND NE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND (:PROPRIETARIO = 0 OR NE.CODIGO_FORNECEDOR = :PROPRIETARIO)))
    OR (:PROPRIETARIO_NOTA = 0 AND (:PROPRIETARIO = 0 OR NVL(C.ID_ENTIDADE_PROPRIETARIO, 0) = :PROPRIETARIO)))
)";

constexpr const char* kFimLista = R"() X
ORDER BY X."Data Abate", X."Número Ordem Compra")";

// Orders, heads of male and female species and value under the list's conditions.
constexpr const char* kSqlTotais = R"(SELECT COUNT(DISTINCT C.ID_ORDEM_COMPRA_GADO) QUANTIDADE,
  NVL(SUM(DECODE(E.SEXO, 'M', I.QUANTIDADE, 0)), 0) "TOTAL BOI",
  NVL(SUM(DECODE(E.SEXO, 'F', I.QUANTIDADE, 0)), 0) "TOTAL VACA",
  NVL(ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2), 0) "TOTAL REAIS"
FROM ORVEX_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
)";

// Columns written on both insert and update, as field name and column.
constexpr std::pair<const char*, const char*> kColunas[] = {
    {"Data", "DATA_COMPRA"}, {"Comprador", "USUARIO"}, {"Valor Total", "VALOR_TOTAL"}, {"Situação", "SITUACAO"},
    {"Empresa", "CODIGO_EMPRESA"}, {"ID_PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL"},
    {"ID_ENTIDADE_ACESSOR", "ID_ENTIDADE_ACESSOR"}, {"ID_ENTIDADE_PROPRIETARIO", "ID_ENTIDADE_PROPRIETARIO"},
    {"Data Embarque", "DATA_EMBARQUE"}, {"Data Abate", "DATA_ABATE"}, {"Pesar Balança", "PESAR_BALANCA"},
    {"Peso Morto", "PESO_MORTO"}, {"Funrural", "FUNRURAL_LIVRE"}, {"Observação", "OBSERVACAO"},
    {"ALIQUOTA_ICMS", "ALIQUOTA_ICMS"}, {"USUARIO_FECHAMENTO", "USUARIO_FECHAMENTO"},
    {"DATA_FECHAMENTO", "DATA_FECHAMENTO"}, {"REDUCAO_ICMS", "REDUCAO_ICMS"}, {"VALOR_ICMS", "VALOR_ICMS"},
    {"VALOR_FUNRURAL", "VALOR_FUNRURAL"}, {"ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNRURAL"}, {"DATA_EMISSAO", "DATA_EMISSAO"},
    {"PORCENTAGEM_COMISSAO", "PORCENTAGEM_COMISSAO"}, {"VALOR_COMISSAO", "VALOR_COMISSAO"},
    {"Quantidade Caminhão", "QUANTIDADE_CAMINHAO"}, {"KM_FRETE", "KM_FRETE"}, {"VALOR_TOTAL_FRETE", "VALOR_TOTAL_FRETE"},
    {"TOTAL_PAUTA", "TOTAL_PAUTA"}, {"CABECA", "CABECA"}, {"Observação Recebimento", "OBSERVACAO_RECEBIMENTO"},
    {"COMPRA_TRANSFERENCIA", "COMPRA_TRANSFERENCIA"}, {"Código Moeda", "CODIGO_INDICE"}, {"Tipo Frete", "TIPO_FRETE"},
    {"Código Transportadora", "SEQUENCIAL_TRANSPORTADORA"}, {"TIPO_ABATE", "TIPO_ABATE"},
    {"PARTICIPA_PROGRAMA_BONUS", "PARTICIPA_PROGRAMA_BONUS"}, {"Código Funcionário", "CODIGO_FUNCIONARIO"},
    {"DESCONSIDERA_DESPESA_ACESSORIA", "DESCONSIDERA_DESPESA_ACESSORIA"}, {"RASTREADO", "RASTREADO"},
    {"ID_DESTINO_ABATE", "ID_DESTINO_ABATE"}, {"NUMERO_MONITORAMENTO_TAC", "NUMERO_MONITORAMENTO_TAC"},
    {"ID_ORDEM_COMPRA_INTEGRACAO", "ID_ORDEM_COMPRA_INTEGRACAO"}, {"PESO_ORIGEM", "PESO_ORIGEM"},
    {"RENDIMENTO_NEGOCIADO", "RENDIMENTO_NEGOCIADO"}, {"RENDIMENTO_REAL", "RENDIMENTO_REAL"},
    {"QUEBRA_PESO_VIAGEM_CB", "QUEBRA_PESO_VIAGEM_CB"}, {"QUEBRA_SOBRA_CB", "QUEBRA_SOBRA_CB"},
    {"PREJUIZO_LUCRO_LOTE", "PREJUIZO_LUCRO_LOTE"}, {"OBSERVACAO_TRANSPORTE", "OBSERVACAO_TRANSPORTE"},
    {"AUMENTO_DIMINUICAO_CUSTO", "AUMENTO_DIMINUICAO_CUSTO"},
    {"ID_ENTIDADE_RESPONSAVEL_ABATE", "ID_ENTIDADE_RESPONSAVEL_ABATE"},
    {"PRIORIDADE_SOLICITACAO", "PRIORIDADE_SOLICITACAO"}, {"ID_PRECO_ORIGINACAO", "ID_PRECO_ORIGINACAO"},
    {"JUSTIFICATIVA_ACIMA_TABELA", "JUSTIFICATIVA_ACIMA_TABELA"},
    {"ID_PROPRIEDADE_RURAL_RECEB", "ID_PROPRIEDADE_RURAL_RECEB"}, {"NUMERO_MONIT_TAC_RECEB", "NUMERO_MONIT_TAC_RECEB"},
    {"ID_ENTIDADE_PROPRIETARIO_RECEB", "ID_ENTIDADE_PROPRIETARIO_RECEB"},
    {"NEGOCIACAO_MERCADO_FUTURO", "NEGOCIACAO_MERCADO_FUTURO"},
    {"SITUACAO_NEGOCIACAO_M_FUTURO", "SITUACAO_NEGOCIACAO_M_FUTURO"}};
constexpr std::pair<const char*, const char*> kSoAlteracao[] = {
    {"JUSTIFICATIVA_CANCELAMENTO", "JUSTIFICATIVA_CANCELAMENTO"},
    {"RESPOSTA_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO"},
    {"JUSTIFICA_RECUSA_NEGOCIACAO", "JUSTIFICA_RECUSA_NEGOCIACAO"}};
constexpr std::pair<const char*, const char*> kSoInclusao[] = {{"Número Ordem Compra", "ID_ORDEM_COMPRA_GADO"},
                                                               {"ID_LINHA_PRODUCAO", "ID_LINHA_PRODUCAO"},
                                                               {"DATA_APROVACAO", "DATA_APROVACAO"},
                                                               {"USUARIO_APROVACAO", "USUARIO_APROVACAO"}};

std::string Param(const char* campo) { return std::string(":\"") + campo + "\""; }

std::string SqlAlteracao() {
    std::string s = "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ";
    bool primeiro = true;
    auto junta = [&](const auto& lista) {
        for (const auto& [campo, coluna] : lista) {
            s += (primeiro ? "" : ", ") + std::string(coluna) + " = " + Param(campo);
            primeiro = false;
        }
    };
    junta(kColunas);
    junta(kSoAlteracao);
    return s + " WHERE ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\"";
}

std::string SqlInclusao() {
    std::string colunas, valores;
    auto junta = [&](const auto& lista) {
        for (const auto& [campo, coluna] : lista) {
            colunas += (colunas.empty() ? "" : ", ") + std::string(coluna);
            valores += (valores.empty() ? "" : ", ") + Param(campo);
        }
    };
    junta(kColunas);
    junta(kSoInclusao);
    return "INSERT INTO ORVEX_PEC.ORDEM_COMPRA_GADO (TIPO_REGISTRO, " + colunas + ") VALUES ('C', " + valores + ")";
}

void Aviso(const std::string& texto) {
    ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
}

constexpr const char* kFormatos2[] = {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total",
                                      "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL",
                                      "ALIQUOTA_FUNRURAL", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA",
                                      "VALOR_COMISSAO", "RENDIMENTO_NEGOCIADO", "RENDIMENTO_REAL",
                                      "PREJUIZO_LUCRO_LOTE", "AUMENTO_DIMINUICAO_CUSTO"};
constexpr const char* kFormatos3[] = {"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB",
                                      "QUEBRA_SOBRA_CB"};

}  // namespace

const ui::HandlerTable& TF_OrdemCompra::Handlers() {
    return forms::OrdemCompraHandlers<TF_OrdemCompra>(nullptr);
}

TF_OrdemCompra::TF_OrdemCompra(ui::Component* owner) : TCF_OrdemCompra(owner) {
    forms::LoadOrdemCompra(*this, &Handlers());
    auto& l = TF_OrdemCompraDetalhe::lista;  // through F_OrdemCompra: the list in use when called
    l.janela = [] { return static_cast<TCF_OrdemCompra*>(F_OrdemCompra); };
    l.modo = [] { return F_OrdemCompra->form; };
    l.situacaoPermite = [](bool v) { return F_OrdemCompra->VerificaSituacao(v); };
    l.propriedadeValida = [](double p, double f) { return F_OrdemCompra->ValidaPropriedade(p, f); };
    l.terceiroValido = [] { return F_OrdemCompra->validarOCTerceiro(); };
    l.planejamentosValidos = [] { return F_OrdemCompra->ValidaPlanejamentos(); };
    l.aprovacaoAcimaTabelaValida = [] {
        return F_OrdemCompra->validarParametrizacaoAprovacaoPrecoAcimaTabela();
    };
    l.existeAbate = [] { return F_OrdemCompra->VerificaExisteAbate(); };
    l.existeEscalaAbate = [] { return F_OrdemCompra->VerificaExisteEscalaAbate(); };
    l.confereFormaPagamento = [](double o) { F_OrdemCompra->validaFormaPagamento(o); };
    l.registraLog = [](double o, const std::string& t) { F_OrdemCompra->InsereLog(o, t); };
    l.fechaOrdem = [] { F_OrdemCompra->fecharOrdemCompraGado(); };
    l.anexaParaAprovacao = [] { F_OrdemCompra->AnexosDoFechamento(); };
    l.reabreNegociacao = [] { F_OrdemCompra->ReabreNegociacaoFutura(); };
    MainTable->SQL().SetText(std::string(kSqlLista) + kCondicoesLista + kFimLista);
    Q_TotalOrdemCompra->SQL().SetText(std::string(kSqlTotais) + kCondicoesLista);
    UPD_MainTable->ModifySQL().SetText(SqlAlteracao());
    UPD_MainTable->InsertSQL().SetText(SqlInclusao());
    UPD_MainTable->DeleteSQL().SetText(
        "DELETE FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\"");
    MainTable->AddCalcField("NUMERO_DESCRICAO_OC", db::FieldType::String, 1000);
    MainTable->OnCalcFields = [this](db::DataSet& d) { MainTableCalcFields(d); };
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->BeforeDelete = [this](db::DataSet& d) { MainTableBeforeDelete(d); };
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    MainTable->AfterScroll = [this](db::DataSet& d) { MainTableAfterScroll(d); };
    auto aberturaBase = MainTable->AfterOpen;
    MainTable->AfterOpen = [this, aberturaBase](db::DataSet& d) {
        if (aberturaBase) aberturaBase(d);
        MainTableAfterOpenFormatos(d);
    };
    DBPlanner2->OnItemDblClick = [this](ui::Component*, ui::PlannerItem&) {
        if (B_Altera->Enabled()) B_Altera->Click();
    };
    DBPlanner2->OnItemMove = [this](ui::Component* s, ui::PlannerItem& item, int, int, int, int toBegin, int, int) {
        DBPlanner2ItemMove(s, toBegin, item.Key);
    };
    // Until a creator chooses, the query lists nothing: company 0 has no orders.
    ParametrosPadrao(0, 0);
}

TF_OrdemCompra::~TF_OrdemCompra() {
    if (F_OrdemCompra == this) F_OrdemCompra = nullptr;
}

void TF_OrdemCompra::FormCreate(ui::Component* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    F_OrdemCompraPesquisa = ui::Create<TF_OrdemCompraPesquisa>(this);
}

void TF_OrdemCompra::FormDestroy(ui::Component* Sender) {
    if (F_OrdemCompraPesquisa) F_OrdemCompraPesquisa->Free();
    F_OrdemCompraPesquisa = nullptr;
    TF_EntryGrid5::FormDestroy(Sender);
}

double TF_OrdemCompra::EmpresaAtual() {
    if (MainTable->Active() && !MainTable->IsEmpty()) return MainTable->FieldByName("Empresa").AsFloat();
    return Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
}

void TF_OrdemCompra::ParametrosPadrao(double empresa, double linha) {
    MainTable->ParamByName("EMPRESA").SetAsFloat(empresa);
    MainTable->ParamByName("ID_LINHA_PRODUCAO").SetAsFloat(linha);
    for (const char* p : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ID_ORDEM_COMPRA_GADO",
                          "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        MainTable->ParamByName(p).SetAsFloat(0);
    MainTable->ParamByName("ABATE").SetAsFloat(1);
    const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i)
        MainTable->ParamByName(fmt::format("SITUACAO{}", i + 1)).SetAsString(situacoes[i]);
    const core::DateTime hoje = core::Clock::Today();
    MainTable->ParamByName("DATA_INICIO").SetAsDateTime(hoje);
    MainTable->ParamByName("DATA_FIM").SetAsDateTime(hoje);
}

void TF_OrdemCompra::AbreSemMostrar(const std::string& situacao, double codigoEmpresa) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    if (codigoEmpresa != 0) Q_Empresa->Locate("CODIGO_EMPRESA", core::Variant(codigoEmpresa));
    const double empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat();
    for (db::Query* q : {Q_Parametros, Q_Parametro_Compra}) {
        q->Close();
        q->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        q->Open();
    }
    Q_Permissao->Close();
    Q_Permissao->ParamByName("EMPRESA").SetAsFloat(empresa);
    Q_Permissao->ParamByName("USUARIO").SetAsString(RetornaUsuario());
    Q_Permissao->Open();
    MainTable->Close();
    ParametrosPadrao(empresa, Q_Empresa->FieldByName("ID_LINHA_PRODUCAO").AsFloat());
    MainTable->ParamByName("ABATE").SetAsFloat(0);
    if (!situacao.empty())
        for (int i = 0; i < 6; ++i)
            MainTable->ParamByName(fmt::format("SITUACAO{}", i + 1)).SetAsString(i == 0 ? situacao : "");
    MainTable->Open();
    form = "O";
}

void TF_OrdemCompra::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    reposicionar_calendario = true;
    Q_Empresa->Close();
    Q_Empresa->Open();
    if (!Q_Empresa->IsEmpty()) DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("ID_LINHA_PRODUCAO").Value());
    cxDatePeriodo->SetDate(DataServidor().DateOf());
    Q_Permissao->Close();
    Q_Permissao->ParamByName("EMPRESA").SetAsFloat(Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat());
    Q_Permissao->ParamByName("USUARIO").SetAsString(RetornaUsuario());
    Q_Permissao->Open();
    B_LocalizaClick(B_Localiza);
    form = "O";
    EntrouPrevisoes = false;
    Q_Parametro_Compra->Close();
    Q_Parametro_Compra->ParamByName("CODIGO_EMPRESA").SetAsFloat(Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat());
    Q_Parametro_Compra->Open();
    btnFecharPrevisao->SetVisible(Q_Parametro_Compra->FieldByName("UTILIZA_FECHAMENTO_PREVISAO").AsInteger() == 1);
    AtivaBotoes(MainTable);
}

void TF_OrdemCompra::ReposicionarCalendario() {
    const core::DateTime base = cxDatePeriodo->Date().DateOf();
    DBPlanner2->SetPeriod(base - 14, base + 14);
    DBPlanner2->SetLeftColumn(14);
}

void TF_OrdemCompra::B_LocalizaClick(ui::Component* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    const double empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat();
    for (db::Query* q : {Q_Parametros, Q_Parametro_Compra}) {
        q->Close();
        q->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        q->Open();
    }
    MainTable->Close();
    if (!MainTable->Prepared()) MainTable->Prepare();
    ParametrosPadrao(empresa, Q_Empresa->FieldByName("ID_LINHA_PRODUCAO").AsFloat());
    DBPlanner2->SetPositions(100);
    DBPlanner2->SetPositionWidth(90);
    DBPlanner2->DayNames() = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    DBPlanner2->SetDefaultItemColor(8454143);
    DBPlanner2->SetReadOnlyItems(true);
    DBPlanner2->StartTimeField = DBPlanner2->EndTimeField = "Data Abate";
    DBPlanner2->KeyField = "Número Ordem Compra";
    DBPlanner2->ResourceField = "CAMPO_RESOURCE";
    DBPlanner2->TextField = "NUMERO_DESCRICAO_OC";
    DBPlanner2->SetDataSource(DS_MainTable);
    ReposicionarCalendario();
    MainTable->ParamByName("DATA_INICIO").SetAsDateTime(DBPlanner2->PeriodStart());
    MainTable->ParamByName("DATA_FIM").SetAsDateTime(DBPlanner2->PeriodEnd());
    MainTable->Open();
    if (reposicionar_calendario) ReposicionarCalendario();
}

void TF_OrdemCompra::B_Pesquisa_PrincipalClick(ui::Component*) { F_OrdemCompraPesquisa->Show(); }

void TF_OrdemCompra::B_NovoClick(ui::Component* Sender) {
    F_OrdemCompraDetalhe = ui::Create<TF_OrdemCompraDetalhe>(&ModuleApplication());
    struct Libera {
        TF_OrdemCompra* lista;
        ~Libera() {
            lista->reposicionar_calendario = true;
            if (F_OrdemCompraDetalhe) F_OrdemCompraDetalhe->Free();
            F_OrdemCompraDetalhe = nullptr;
        }
    } libera{this};
    if (Sender == B_Novo) {
        F_OrdemCompraDetalhe->NovoRegistro(MainTable);
    } else if (Sender == B_Altera) {
        F_OrdemCompraDetalhe->AlteraRegistro(MainTable);
    } else if (Sender == B_Exclui) {
        int retorno = 0;
        F_OrdemCompraDetalhe->ExcluiRegistro(MainTable, true, retorno);
    }
}

void TF_OrdemCompra::MainTableAfterInsert(db::DataSet& d) {
    const double numero = ProximaSequencia("ORVEX_PEC.SQ_ORDEM_COMPRA_GADO");
    d.FieldByName("Número Ordem Compra").SetAsFloat(numero);
    d.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero);
    d.FieldByName("Empresa").SetValue(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    d.FieldByName("ID_LINHA_PRODUCAO").SetValue(Q_Empresa->FieldByName("ID_LINHA_PRODUCAO").Value());
    d.FieldByName("Situação").SetAsString("PE");
    const core::DateTime hoje = core::Clock::Today();
    for (const char* c : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"}) d.FieldByName(c).SetAsDateTime(hoje);
    d.FieldByName("Comprador").SetAsString(RetornaUsuario());
    for (const char* c : {"Peso Morto", "Pesar Balança", "Código Moeda", "VALOR_ICMS"}) d.FieldByName(c).SetAsFloat(1);
    for (const char* c : {"Funrural", "ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_FUNRURAL", "Valor Total",
                          "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA", "COMPRA_TRANSFERENCIA",
                          "PARTICIPA_PROGRAMA_BONUS", "DESCONSIDERA_DESPESA_ACESSORIA", "RASTREADO",
                          "PRIORIDADE_SOLICITACAO", "NEGOCIACAO_MERCADO_FUTURO"})
        d.FieldByName(c).SetAsFloat(0);
    d.FieldByName("Tipo Frete").SetAsString("C");
    d.FieldByName("TIPO_ABATE").SetAsString("P");
    if (F_OrdemCompraDetalhe) F_OrdemCompraDetalhe->v_id_modifica_oc = 0;
    const core::Variant n = PrimeiroValor("SELECT /*PRG# 7184*/ COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE DATA_ABATE = :D",
                               {{"D", core::Variant(hoje)}});
    d.FieldByName("CAMPO_RESOURCE").SetAsFloat(n.IsNull() ? 0 : n.AsFloat());
}

void TF_OrdemCompra::MainTableBeforeDelete(db::DataSet& d) {
    const core::Variant ordem = d.FieldByName("Número Ordem Compra").Value();
    for (const char* t : {"MODIFICA_OC_ITEM", "MODIFICA_OC_PRAZO", "MODIFICA_OC"})
        ExecutaSql({std::string("DELETE FROM ORVEX_PEC.") + t + " WHERE ID_ORDEM_COMPRA_GADO = :O"}, {{"O", ordem}});
}

void TF_OrdemCompra::MainTableAfterScroll(db::DataSet& d) {
    AtivaBotoes(MainTable);
    const bool aberta = d.FieldByName("SITUACAO_ESCALA_OC").AsString() == "P";
    btnFecharPrevisao->SetCaption(aberta ? "&Fechar Previsão Abate" : "&Reabrir Previsão Abate");
    btnFecharPrevisao->SetHint(aberta ? "Fechar previsão de Escala de Abate por linha"
                                      : "Reabrir previsão de Escala de Abate por linha");
}

void TF_OrdemCompra::MainTableAfterOpenFormatos(db::DataSet& d) {
    for (const char* c : kFormatos2)
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat("##,###,##0.00");
    for (const char* c : kFormatos3)
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat("##,###,##0.000");
}

void TF_OrdemCompra::MainTableCalcFields(db::DataSet& d) {
    ItemPlanejador item;
    item.numero = d.FieldByName("Número Ordem Compra").AsString();
    item.pecuarista = d.FieldByName("Pecuarista").AsString();
    item.assessor = d.FieldByName("Assessor Pecuário").AsString();
    item.cabecas = d.FieldByName("CABECA").AsString();
    item.statusMonitoramento = d.FieldByName("STATUS_MONITORAMENTO").AsString();
    item.mercadoFuturo = d.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() == 1;
    item.situacaoMercadoFuturo = d.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString();
    d.FieldByName("NUMERO_DESCRICAO_OC").SetAsString(TextoPlanejador(item));
}

void TF_OrdemCompra::DBPlanner2ItemMove(ui::Component*, int ToBegin, const core::Variant& key) {
    if (!MainTable->Locate("Número Ordem Compra", key)) return;
    MainTable->Edit();
    MainTable->FieldByName("Data Abate").SetAsDateTime(DBPlanner2->PeriodStart() + static_cast<double>(ToBegin));
    MainTable->Post();
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}

bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento) {
    const core::Variant ordem = MainTable->FieldByName("Número Ordem Compra").Value();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT SITUACAO, NVL(ID_MODIFICA_OC, 0) ID_MODIFICA_OC FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
        "WHERE ID_ORDEM_COMPRA_GADO = :O");
    q.ParamByName("O").SetValue(ordem);
    q.Open();
    const std::string situacao = q.FieldByName("SITUACAO").AsString();
    const bool inclui = F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->habilitaBotaoInclui();
    const std::string recusa =
        RecusaSituacao(situacao, q.FieldByName("ID_MODIFICA_OC").AsFloat(), validar_recebimento, inclui);
    if (recusa.empty()) return true;
    Aviso(recusa);
    return false;
}

bool TF_OrdemCompra::ValidaPropriedade(double id_proprietario, double id_propriedade) {
    const core::Variant n = PrimeiroValor(
        "SELECT COUNT(*) FROM ORVEX_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :P AND ID_ENTIDADE = :E",
        {{"P", core::Variant(id_propriedade)}, {"E", core::Variant(id_proprietario)}});
    if (n.AsInteger() > 0) return true;
    ui::MessageDlg("ATENÇÃO! A proriedade rural informada não pertence a este produtor.", ui::MsgDlgType::mtWarning,
                   ui::mbOK, &ModuleApplication());
    return false;
}

bool TF_OrdemCompra::validarOCTerceiro() {
    if (MainTable->FieldByName("TIPO_ABATE").AsString() != "T") return true;
    const std::string codigo = core::text::Trim(MainTable->FieldByName("Código Pecuarista").AsString());
    if (codigo.empty() || codigo == "0") return true;
    // The warehouses of others' stock are not kept in this installation: no seller has one.
    return false;
}

bool TF_OrdemCompra::ValidaPlanejamentos() {
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.TRANSPORTE_ANIMAL WHERE ID_ORDEM_COMPRA_GADO = :O "
                      "AND DATA_ENCERRAMENTO IS NOT NULL",
                      {{"O", MainTable->FieldByName("Número Ordem Compra").Value()}})
            .AsInteger() == 0)
        return true;
    Aviso("ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a "
          "mesma.\rPara realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de "
          "transporte desta ordem de compra!");
    return false;
}

void TF_OrdemCompra::validaFormaPagamento(double id_ordem_compra) {
    const core::Variant soma = PrimeiroValor(
        "SELECT NVL(SUM(PORCENTAGEM), 0) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = :O",
        {{"O", core::Variant(id_ordem_compra)}});
    const double s = soma.IsNull() ? 0 : soma.AsFloat();
    if (s >= 100) return;
    ui::MessageDlg(
        "Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! "
        "\rPercentual informado na Ordem de Compra: " +
            core::text::FormatFloat("0.##", s) + "%!",
        ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela() {
    const core::Variant empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA").Value();
    const core::Variant n = PrimeiroValor(
        "SELECT COUNT(*) FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO G, ORVEX_PEC.PARAMETROS P "
        "WHERE G.CODIGO_EMPRESA = :E AND P.CODIGO_EMPRESA = G.CODIGO_EMPRESA AND G.APROVACAO_PRECO_ACIMA_WF = 1 "
        "AND G.VALIDAR_COTA_OC = 2 AND NVL(P.APROVACAO_ORDEM_COMPRA, 0) = 0",
        {{"E", empresa}});
    if (n.AsInteger() == 0) return true;
    ui::MessageDlg(
        "Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar "
        "\"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra de Matéria-Prima",
        ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    return false;
}

void TF_OrdemCompra::InsereLog(double ordem_compra, const std::string& tipo) {
    ExecutaSql({"INSERT INTO ORVEX_PEC.HISTORICO_APROVACAO_COMPRA (ID_HISTORICO_APROVACAO_COMPRA, ID_ORDEM_COMPRA_GADO, TIPO, "
            "USUARIO) VALUES (ORVEX_PEC.SQ_HISTORICO_APROVACAO_COMPRA.NEXTVAL, :O, :T, USER)"}, {{"O", core::Variant(ordem_compra)}, {"T", core::Variant(tipo)}});
}

bool TF_OrdemCompra::VerificaExisteAbate() {
    return PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.LOTE_ABATE_PRECO P "
              "WHERE L.ID_ORDEM_COMPRA_GADO = :O AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE",
              {{"O", MainTable->FieldByName("Número Ordem Compra").Value()}})
               .AsInteger() > 0;
}

bool TF_OrdemCompra::VerificaExisteEscalaAbate() {
    return PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :O AND DATA_FECHAMENTO IS NOT NULL",
              {{"O", MainTable->FieldByName("Número Ordem Compra").Value()}})
               .AsInteger() > 0;
}

void TF_OrdemCompra::AtivaBotoes(db::Query*& M_Table) {
    if (!M_Table->Active() || M_Table->IsEmpty()) return;
    const bool aprovacao = Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                           Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() == 1 &&
                           Q_Permissao->Active() && !Q_Permissao->IsEmpty() &&
                           Q_Permissao->FieldByName("USUARIO").AsString() == RetornaUsuario();
    const EstadoBotoesLista e = BotoesLista(M_Table->FieldByName("Situação").AsString(), aprovacao);
    if (!e.conhecida) return;
    const std::pair<ui::SpeedButton*, const EstadoBotaoLista*> botoes[] = {
        {SpeedButton1, &e.fechar}, {SpeedButton2, &e.cancelar}, {SpeedButton3, &e.calcular}, {SpeedButton4, &e.aprovar}};
    for (const auto& [b, estado] : botoes) {
        if (estado->ligado) b->SetEnabled(*estado->ligado);
        b->SetHint(estado->dica);
    }
}

// ---- closing, approval attachment and the list's state buttons

namespace {

bool EditandoLinha(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Post, apply and keep editing: the row's state is stored with the order at once.
void GravaLinha(db::Query& o) {
    if (EditandoLinha(o)) o.Post();
    if (o.CachedUpdates() && o.UpdatesPending()) {
        o.ApplyUpdates();
        o.CommitUpdates();
    }
    o.Edit();
}

}  // namespace

void TF_OrdemCompra::EspelhaSituacao(const std::string& situacao, const std::string& descricao, bool limpaFechamento) {
    db::Query& o = *MainTable;
    if (!EditandoLinha(o)) o.Edit();
    o.FieldByName("Situação").SetAsString(situacao);
    o.FieldByName("Descrição Situação").SetAsString(descricao);
    if (!limpaFechamento) return;
    o.FieldByName("DATA_FECHAMENTO").Clear();
    o.FieldByName("USUARIO_FECHAMENTO").Clear();
}

void TF_OrdemCompra::ReabreNegociacaoFutura() {
    db::Query& o = *MainTable;
    if (Q_Parametro_Compra->FieldByName("ACEITE_NEGOCIACAO_FUTURA").AsInteger() != 1 ||
        o.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() != 1)
        return;
    o.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").SetAsString("P");
    o.FieldByName("DESCR_SIT_NEGOCIACAO_M_FUTURO").SetAsString("Pendente");
    o.FieldByName("RESPOSTA_NEGOCIACAO_M_FUTURO").Clear();
    o.FieldByName("JUSTIFICA_RECUSA_NEGOCIACAO").Clear();
}

void TF_OrdemCompra::fecharOrdemCompraGado() {
    db::Query& o = *MainTable;
    const core::Variant ordem = o.FieldByName("Número Ordem Compra").Value();
    const bool acimaTabela = PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO "
                                           "WHERE ID_ORDEM_COMPRA_GADO = :O AND SITUACAO = 'AM'",
                                           {{"O", ordem}})
                                 .AsInteger() > 0;
    if (EditandoLinha(o)) GravaLinha(o);
    auto fecha = [&](const core::Variant& justificativa) {
        if (!EditandoLinha(o)) o.Edit();
        if (!justificativa.IsNull()) o.FieldByName("JUSTIFICATIVA_ACIMA_TABELA").SetValue(justificativa);
        EspelhaSituacao("FE", "Fechada", false);
        o.FieldByName("DATA_FECHAMENTO").SetAsDateTime(DataServidor().DateOf());
        o.FieldByName("USUARIO_FECHAMENTO").SetAsString(RetornaUsuario());
        GravaLinha(o);
    };
    if (acimaTabela) {
        std::unique_ptr<TF_OrdemCompraJustificativaPreco, ui::FreeDeleter> j(
            ui::Create<TF_OrdemCompraJustificativaPreco>(&ModuleApplication()));
        j->ShowModal();
        const std::string texto = j->MemoJustificativa->Text();
        if (core::text::Trim(texto).empty()) {
            Aviso("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços");
            throw core::Abort();
        }
        fecha(core::Variant(texto));
    } else if (Q_Parametro_Compra->FieldByName("APROVACAO_PRECO_ACIMA_WF").AsInteger() != 1) {
        fecha(core::Variant());
    } else {
        EspelhaSituacao("AP", "Aprovada", false);
        GravaLinha(o);
        InsereLog(ordem.AsFloat(), "AP");
    }
}

void TF_OrdemCompra::SpeedButton1Click(ui::Component*) {
    db::Query& o = *MainTable;
    const bool fechada = o.FieldByName("Situação").AsString() == "FE";
    if (fechada && !ValidaPlanejamentos()) return;
    std::unique_ptr<TF_OrdemCompraDetalhe, ui::FreeDeleter> d(ui::Create<TF_OrdemCompraDetalhe>(this));
    F_OrdemCompraDetalhe = d.get();
    validaFormaPagamento(o.FieldByName("Número Ordem Compra").AsFloat());
    db::Query* q = &o;
    if (!d->Fechar(q)) return;
    if (!fechada) {
        fecharOrdemCompraGado();
        AnexosDoFechamento();
    } else {
        EspelhaSituacao("PE", "Pendente", true);
        ReabreNegociacaoFutura();
        o.Post();
    }
    AtivaBotoes(q);
}

void TF_OrdemCompra::SpeedButton2Click(ui::Component*) {
    db::Query& o = *MainTable;
    const bool cancelada = o.FieldByName("Situação").AsString() == "CA";
    std::unique_ptr<TF_OrdemCompraDetalhe, ui::FreeDeleter> d(ui::Create<TF_OrdemCompraDetalhe>(this));
    F_OrdemCompraDetalhe = d.get();
    db::Query* q = &o;
    if (!d->Cancelar(q)) return;
    EspelhaSituacao(cancelada ? "PE" : "CA", cancelada ? "Pendente" : "Cancelada", true);
    o.Post();
    AtivaBotoes(q);
}

void TF_OrdemCompra::SpeedButton4Click(ui::Component*) {
    std::unique_ptr<TF_LoginOrdemCompra, ui::FreeDeleter> login(ui::Create<TF_LoginOrdemCompra>(&ModuleApplication()));
    login->ShowModal();
    if (!login->conectou) {
        Aviso("Usuário e Senha não conferem!");
        return;
    }
    if (Q_Permissao->IsEmpty() || Q_Permissao->FieldByName("USUARIO").AsString() != RetornaUsuario()) {
        Aviso("Usuário sem permissão para esta operação!");
        return;
    }
    db::Query& o = *MainTable;
    const bool aprovada = o.FieldByName("Situação").AsString() == "AP";
    std::unique_ptr<TF_OrdemCompraDetalhe, ui::FreeDeleter> d(ui::Create<TF_OrdemCompraDetalhe>(this));
    F_OrdemCompraDetalhe = d.get();
    db::Query* q = &o;
    // The server's move and the row's save stand or fall together: a refused save
    // left the server moved and the row as it was.
    db::Database& base = o.GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        if (!d->Aprovar(q)) {
            if (propria && base.InTransaction()) base.Commit();
            return;
        }
        const double ordem = o.FieldByName("Número Ordem Compra").AsFloat();
        if (!aprovada) {
            EspelhaSituacao("AP", "Aprovada", false);
            o.Post();
            InsereLog(ordem, "AP");
        } else {
            EspelhaSituacao("FE", "Fechada", false);
            o.FieldByName("DATA_FECHAMENTO").SetAsDateTime(DataServidor().DateOf());
            o.FieldByName("USUARIO_FECHAMENTO").SetAsString(RetornaUsuario());
            o.Post();
            InsereLog(ordem, "CA");
        }
        if (propria && base.InTransaction()) base.Commit();
    } catch (...) {
        if (EditandoLinha(o)) o.Cancel();
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    AtivaBotoes(q);
}
