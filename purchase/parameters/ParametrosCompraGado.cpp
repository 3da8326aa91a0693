#include "purchase/parameters/ParametrosCompraGado.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/ParametrosCompraGadoDetalhe.h"
#include "purchase/parameters/RotinasParametros.h"

TF_ParametrosCompraGado* F_ParametrosCompraGado = nullptr;

namespace {

// The columns the update object writes, in the order of the insert.
constexpr const char* kGravadas[] = {
    "CODIGO_EMPRESA",
    "OBJETO_CUSTO_FATURAMENTO",
    "IMPRIME_PAUTA_NOTA",
    "BALANCA",
    "ESPECIE_NAO_CONTABILIZAR",
    "NATUREZA_DENTRO_ESTADO",
    "NATUREZA_FORA_ESTADO",
    "CATEGORIA_A_PRAZO",
    "CATEGORIA_A_VISTA",
    "EMPENHO_FUNRURAL",
    "SERIE",
    "EMPENHO_ADIANTAMENTO",
    "TIPO_FORMULARIO_RELATORIO_SIF",
    "IMPRIME_PROCEDENCIA",
    "UTILIZA_ALIQUOTA_DESCONTO",
    "DIGITA_FUNRURAL_ORDEM_COMPRA",
    "EXIBIR_MEDIA_PESAGEM_CARCACA",
    "IMPRIME_IMPOSTO_LIVROS",
    "EMPENHO_TRANSFERENCIA",
    "ESPECIE_TRANSFERENCIA",
    "OBJETO_CUSTO_ADIANTAMENTO",
    "NATUREZA_TRANSF_FORA_UF",
    "TARA_PESAGEM_CARCACA",
    "PESAGEM_RECEBIMENTO",
    "EMPRESA_COBRANCA",
    "APROVACAO_ORDEM_COMPRA",
    "FUNRURAL_PESSOA_FISICA",
    "FUNRURAL_PESSOA_JURIDICA",
    "DESCRICAO_FUNRURAL",
    "DIAS_LIMITE_ABATE",
    "IMPRIME_DATA_ENTRADA_NOTA",
    "DESTACA_FUNRURAL_NOTA",
    "OBSERVACAO_ADICIONAL",
    "FECHAMENTO_ESCALA_ABATE",
    "IMPRIME_SOMENTE_LOTE_INTEGRAL",
    "ITENS_COMPRA_AUTOMATICO",
    "ITENS_RECEBIDO_AUTOMATICO",
    "LAYOUT_ETIQUETA_CLASSIFICACAO",
    "QUANTIDADE_ETIQUETAS",
    "PESAGEM_RASTREABILIDADE",
    "EMPENHO_ADIANTAMENTO_ICMS",
    "CODIGO_TIPO_MOVIMENTACAO",
    "UTILIZA_END_CLASS_FINAL",
    "UTILIZA_SEQ_ESCALA_ABATE",
    "HORA_INICIO_ABATE",
    "LIMITE_HORAS_INICIO_ABATE",
    "QUANTIDADE_CABECA_ABATE_HORA",
    "FORMA_IMPRESSAO_ETIQUETA",
    "PERMITE_ALTERAR_SEQ_ABATE",
    "GRAVA_DADOS_PORTA",
    "IMPRIME_ROMANEIO_FINAL",
    "AGUARDA_ESTABILIZACAO",
    "INCLUIR_RASTREADO_MESMO_LOTE",
    "UTILIZA_CLASSIFICACAO_CANALETA",
    "IDENTIFICACAO_EMPRESA_ESCALA",
    "SEQUENCIAL_GRUPO_ICMS",
    "PERMITE_ALTERAR_DIA",
    "DATA_ENTRADA_INFERIOR_SAIDA",
    "UTILIZA_MOTIVO_RECLASSIFICACAO",
    "OBRIGATORIO_DESC_ADIANTAMENTO",
    "IMPRIME_INSS",
    "CATEGORIA_DEVOLUCAO_ENTRADA",
    "CATEGORIA_DEVOLUCAO_SAIDA",
    "NATUREZA_DEV_DENTRO_ESTADO",
    "NATUREZA_DEV_FORA_ESTADO",
    "ETQ_ABATE_SEM_RASTREABILIDADE",
    "PORTA_IMPRESSAO_ETQ_ABATE",
    "ID_LAYOUT_ETQ_ABATE",
    "COTA_ABATE_DATA_DIGITACAO",
    "FUNCAO",
    "PONTO_LEITURA_CRACHA_RASTREAB",
    "HABILITADO_UE",
    "OBSERVACAO_CHECAGEM_PH",
    "METODO_IDENTIFICA_ANIMAL_ABATE",
    "ID_LAYOUT_ETQ_IDENTIFICA_ABATE",
    "MODO_DESCLASSIFICACAO_RASTREAB",
    "MOTIVO_DESCLASSIFICA_CANALETA",
    "DATA_EMISSAO_RELATORIO",
    "GERA_ICMS_NFP",
    "IMPR_FRETE_COMISS_DESPESA_GTA",
    "FORMA_CALCULO_VENCIMENTO",
    "CLASSIFICA_CARCACA_PH",
    "LIMPA_BRINCO_PRIMEIRO_PONTO",
    "IMPRIME_DESPESAS_ACESSORIAS",
    "ID_HISTORICO",
    "ID_OCORRENCIA_PAGAR",
    "OBRIGATORIO_DATA_ABATE_TENDAL",
    "DESTINATARIO_NF_DEVOLUCAO_PJ",
    "CATEGORIA_COMPLEMENTO",
    "SOMA_DEVOLUCAO_NOTA_ENTRADA",
    "CODIGO_OCORRENCIA_DEV_PFISICA",
    "OBS_OCORRENCIA_DEV_PFISICA",
    "RATEAR_ICMS_ITENS",
    "PORTARIA_BOLETIM_ABATE",
    "TIPO_IMPOSTO_FUNRURAL",
    "INFORMA_GENERO_PRIMEIRO_PONTO",
    "OBRIGA_RACA_PRIMEIRO_PONTO",
    "UTILIZA_WORKFLOW_PRECO_ACERTO",
    "FORMA_CONTROLE_WORKFLOW_ACERTO",
    "UTILIZA_TOLERANCIA_DESCL_IDADE",
    "TOLERANCIA_MES",
    "QUANDO_IMP_ETQ_CARCACA_ABATE",
    "UNIDADE_MEDIDA_NOTA_ENTRADA",
    "UTILIZA_DESCONTO_DEFAULT_PRECO",
    "PERC_DESCONTO_ACERTO_PRECO",
    "PORTA_IMPRESSAO_ROMANEIO_ABATE",
    "TIPO_LOTE_ABATE",
    "PERMITE_ALTERAR_SEQ_LOTE",
    "MODO_CLASSIFICACAO_FINAL",
    "UTILIZA_SEQ_AUTOMATICA_PONTO1",
    "UTILIZA_VALIDADE_OC",
    "DIAS_VALIDADE_OC",
    "UTILIZA_ORDEM_RECEBIMENTO_GADO",
    "PECUARISTA_ORDEM_RECEBIMENTO",
    "PROPRIEDADE_ORDEM_RECEBIMENTO",
    "BLOQ_NEGOCIACAO_OC_APROVADA",
    "TFSA_UTILIZA",
    "TFSA_CODIGO_OCORRENCIA",
    "TFSA_CODIGO_INDICE",
    "FINALIDADE_EMISSAO",
    "ITEM_PADRAO_NFE_COMPLEMENTO",
    "CODIGO_ITEM_NFE_COMPLEMENTO",
    "DESCRICAO_ITEM_NFE_COMPLEMENTO",
    "TIPO_MOV_DEVOLUCAO",
    "TIPO_MOVIMENTACAO_SAIDA",
    "TIPO_MOVIMENTACAO_ENTRADA",
    "TIPO_MOVIMENTACAO_CLASS_ENT",
    "TIPO_MOVIMENTACAO_CLASS_SAI",
    "SOLICITA_SENHA_CLASS_FINAL",
    "MANTER_FOCO_CLASS_FINAL",
    "EXIBIR_RESUMO_ABATE_DESTINO",
    "EXIBIR_RESUMO_ABATE_SEXO",
    "EXIBIR_RESUMO_ABATE_PESO",
    "EXIBIR_RESUMO_ABATE_ESPECIE",
    "EXIBIR_RESUMO_ABATE_CLASSIF",
    "TIPO_SEQUENCIA_ABATE",
    "FORMA_ESCALA_ABATE",
    "IMPRIME_DESPESAS_ACESSORIAS_OC",
    "INFORMAR_IDADE_CLASSIF_FINAL",
    "LOCAL_IMP_ETQ_RASTREABILIDADE",
    "LOTE_ABATE_RESERVA_PECUARISTA",
    "RENDIMENTO_PADRAO_CARCACA",
    "LEITURA_ETIQUETA_PESAGEM_ABATE",
    "MODELO_NPR",
    "OBSERVACAO_NPR",
    "INFORMAR_ANIMAIS_MORTOS",
    "TIPIFICACAO_MORTOS",
    "QUALIDADE_MORTOS",
    "LOCAL_RECEBIMENTO_ANIMAIS",
    "UTILIZA_BONIFICACAO_RCM",
    "RCM_MINIMO",
    "RCM_MAXIMO",
    "INDICE_BONIFICACAO_MIN",
    "INDICE_BONIFICACAO_MAX",
    "TIPIFICACAO_SEQUESTRO",
    "QUALIDADE_SEQUESTRO",
    "VALIDAR_ESPECIE_NEGOCIADA_OC",
    "ABATE_GENERO_NAO_NEGOCIADO",
    "UTILIZA_ETIQUETAS_SIMULTANEAS",
    "IMPRIMIR_P1_TRASEIRO",
    "IMPRIMIR_P1_DIANTEIRO",
    "IMPRIMIR_P1_PONTA_AGULHA",
    "IMPRIMIR_P2_TRASEIRO",
    "IMPRIMIR_P2_DIANTEIRO",
    "IMPRIMIR_P2_PONTA_AGULHA",
    "UTILIZA_APONTAMENTO_OCORRENCIA",
    "EXIBIR_QUADRO_PONTO1",
    "DESCONTAR_FUNDEPEC",
    "DESCRICAO_CAMPO_FUNDEPEC",
    "ALIQUOTA_FUNDEPEC",
    "TIPO_IMPOSTO_FUNDEPEC",
    "IMPRIME_TOT_TRIBUTO_INF_NOTA",
    "IMPRIME_VALOR_FUNRURAL_NOTA",
    "INFORMAR_VEICULO_PONTO1",
    "IMPRIME_ADIANTAMENTO_GRUPO_FAT",
    "IMPRIME_VALOR_NFP_NFE",
    "DESCRICAO_VALOR_PAGAR_NFE",
    "OBRIGATORIO_FECHAR_REC_GADO",
    "VALIDAR_COTA_OC",
    "VALIDAR_COTA_METODO",
    "REBAIXAMENTO_PROCEDENCIA",
    "LAYOUT_ACERTO",
    "PERCENT_REBAIXAMENTO_LOTE",
    "PONTO_DESCLASS_CRONOLOGIA",
    "UTILIZA_DESCLASSIFICACAO_BANDA",
    "UTILIZA_CLASS_AUTO_CARCACA",
    "TARA_PESAGEM_FETO",
    "VALIDA_DESTINO_CAMARA",
    "CADASTRAR_GTA_LOTE_ABATE",
    "UTILIZA_LIBERACAO_CAMARA",
    "OBRIGATORIO_ENTRADA_VEICULO",
    "EXIBIR_CARCACA_FORA_SEQUENCIA",
    "VALIDA_CLASSIF_FINAL_BANDA",
    "REMOCAO_CUPIM",
    "FUNRURAL_PF_GILRAL",
    "FUNRURAL_PF_CONTRIBUICAO",
    "FUNRURAL_PF_SENAR",
    "FUNRURAL_PJ_GILRAL",
    "FUNRURAL_PJ_CONTRIBUICAO",
    "FUNRURAL_PJ_SENAR",
    "CONFIRMAR_GENERO_CLAS_FINAL",
    "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
    "TIPO_IMPOSTO_GILRAT",
    "TIPO_IMPOSTO_SENAR",
    "ID_API_CLASS_AUTO_CARCACA",
    "DIGITA_PH_COLETOR",
    "NAO_ALTERA_CLASSIF_PONTO_ANT",
    "FUNDESA_CALCULAR",
    "FUNDESA_CODIGO_TIPO_IMPOSTO",
    "FUNDESA_CODIGO_INDICE",
    "AGRUPAR_ITENS_VALOR_UNITARIO",
    "VALIDA_OC_MESMO_CURRAL",
    "TAMANHO_CRACHA_IDENTIFICACAO",
    "DESCONTAR_FUNDEINFRA",
    "DESCRICAO_CAMPO_FUNDEINFRA",
    "ALIQUOTA_FUNDEINFRA",
    "TIPO_IMPOSTO_FUNDEINFRA",
    "ID_QUALIDADE_CARCACA_IA",
    "MODO_NOTA_PRODUTOR_OBS",
    "FINALIDADE_EMISSAO_DEV_VALOR",
    "AGRUPAR_TIT_PESSOA_JURIDICA",
    "UTILIZA_PISTOLA_CLASSIFICADORA",
};

constexpr const char* kSoLeitura[] = {
    "OBSERVACAO_FUNRURAL_FOLHA",  "OBSERVACAO_FUNRURAL_RECEITA",   "CATEGORIA_PESAGEM",
    "CODIGO_ALMOXARIFADO_PADRAO", "CODIGO_TIPO_TRIBUTACAO",        "FILTRA_ORDEM_FECHADA",
    "OBSERVACAO_CORPO_NOTA",      "PESAGEM_ITEM_RECEBIMENTO",      "UTILIZA_NOVILHO_PRECOCE",
    "ID_ESPECIE_GADO_NOVILHO",    "SEQUENCIAL_GRUPO_ICMS_NOVILHO", "CODIGO_ITEM_NFE_NOVILHO",
    "DESCRICAO_ITEM_NFE_NOVILHO",
};

constexpr const char* kPadraoZero[] = {
    "DIGITA_FUNRURAL_ORDEM_COMPRA",
    "IMPRIME_PAUTA_NOTA",
    "EXIBIR_MEDIA_PESAGEM_CARCACA",
    "PESAGEM_RECEBIMENTO",
    "APROVACAO_ORDEM_COMPRA",
    "UTILIZA_ALIQUOTA_DESCONTO",
    "FUNRURAL_PESSOA_JURIDICA",
    "ITENS_COMPRA_AUTOMATICO",
    "ITENS_RECEBIDO_AUTOMATICO",
    "IMPRIME_SOMENTE_LOTE_INTEGRAL",
    "PESAGEM_RASTREABILIDADE",
    "UTILIZA_SEQ_ESCALA_ABATE",
    "UTILIZA_END_CLASS_FINAL",
    "PERMITE_ALTERAR_SEQ_ABATE",
    "IMPRIME_ROMANEIO_FINAL",
    "INCLUIR_RASTREADO_MESMO_LOTE",
    "UTILIZA_CLASSIFICACAO_CANALETA",
    "IDENTIFICACAO_EMPRESA_ESCALA",
    "DATA_ENTRADA_INFERIOR_SAIDA",
    "IMPRIME_PROCEDENCIA",
    "OBRIGATORIO_DESC_ADIANTAMENTO",
    "COTA_ABATE_DATA_DIGITACAO",
    "ETQ_ABATE_SEM_RASTREABILIDADE",
    "HABILITADO_UE",
    "GERA_ICMS_NFP",
    "IMPR_FRETE_COMISS_DESPESA_GTA",
    "LIMPA_BRINCO_PRIMEIRO_PONTO",
    "CLASSIFICA_CARCACA_PH",
    "IMPRIME_DESPESAS_ACESSORIAS",
    "OBRIGATORIO_DATA_ABATE_TENDAL",
    "SOMA_DEVOLUCAO_NOTA_ENTRADA",
    "RATEAR_ICMS_ITENS",
    "INFORMA_GENERO_PRIMEIRO_PONTO",
    "OBRIGA_RACA_PRIMEIRO_PONTO",
    "UTILIZA_WORKFLOW_PRECO_ACERTO",
    "UTILIZA_DESCONTO_DEFAULT_PRECO",
    "UTILIZA_SEQ_AUTOMATICA_PONTO1",
    "UTILIZA_VALIDADE_OC",
    "BLOQ_NEGOCIACAO_OC_APROVADA",
    "TFSA_UTILIZA",
    "EXIBIR_RESUMO_ABATE_SEXO",
    "EXIBIR_RESUMO_ABATE_ESPECIE",
    "UTILIZA_TOLERANCIA_DESCL_IDADE",
    "IMPRIME_DESPESAS_ACESSORIAS_OC",
    "INFORMAR_IDADE_CLASSIF_FINAL",
    "LOCAL_IMP_ETQ_RASTREABILIDADE",
    "LOTE_ABATE_RESERVA_PECUARISTA",
    "RENDIMENTO_PADRAO_CARCACA",
    "LEITURA_ETIQUETA_PESAGEM_ABATE",
    "INFORMAR_ANIMAIS_MORTOS",
    "UTILIZA_BONIFICACAO_RCM",
    "VALIDAR_ESPECIE_NEGOCIADA_OC",
    "UTILIZA_ETIQUETAS_SIMULTANEAS",
    "IMPRIMIR_P1_TRASEIRO",
    "IMPRIMIR_P1_DIANTEIRO",
    "IMPRIMIR_P1_PONTA_AGULHA",
    "IMPRIMIR_P2_TRASEIRO",
    "IMPRIMIR_P2_DIANTEIRO",
    "IMPRIMIR_P2_PONTA_AGULHA",
    "UTILIZA_APONTAMENTO_OCORRENCIA",
    "EXIBIR_QUADRO_PONTO1",
    "IMPRIME_ADIANTAMENTO_GRUPO_FAT",
    "INFORMAR_VEICULO_PONTO1",
    "OBRIGATORIO_FECHAR_REC_GADO",
    "VALIDAR_COTA_OC",
    "REBAIXAMENTO_PROCEDENCIA",
    "UTILIZA_DESCLASSIFICACAO_BANDA",
    "UTILIZA_CLASS_AUTO_CARCACA",
    "VALIDA_DESTINO_CAMARA",
    "CADASTRAR_GTA_LOTE_ABATE",
    "UTILIZA_LIBERACAO_CAMARA",
    "OBRIGATORIO_ENTRADA_VEICULO",
    "EXIBIR_CARCACA_FORA_SEQUENCIA",
    "VALIDA_CLASSIF_FINAL_BANDA",
    "CONFIRMAR_GENERO_CLAS_FINAL",
    "DIGITA_PH_COLETOR",
    "NAO_ALTERA_CLASSIF_PONTO_ANT",
    "FUNDESA_CALCULAR",
    "AGRUPAR_ITENS_VALOR_UNITARIO",
    "VALIDA_OC_MESMO_CURRAL",
    "DESCONTAR_FUNDEINFRA",
    "DESCONTAR_FUNDEPEC",
};

constexpr const char* kPadraoUm[] = {
    "IMPRIME_IMPOSTO_LIVROS",
    "IMPRIME_DATA_ENTRADA_NOTA",
    "DESTACA_FUNRURAL_NOTA",
    "FECHAMENTO_ESCALA_ABATE",
    "GRAVA_DADOS_PORTA",
    "AGUARDA_ESTABILIZACAO",
    "PERMITE_ALTERAR_DIA",
    "UTILIZA_MOTIVO_RECLASSIFICACAO",
    "IMPRIME_INSS",
    "MODO_DESCLASSIFICACAO_RASTREAB",
    "PONTO_LEITURA_CRACHA_RASTREAB",
    "DATA_EMISSAO_RELATORIO",
    "MODO_CLASSIFICACAO_FINAL",
    "PERMITE_ALTERAR_SEQ_LOTE",
    "FINALIDADE_EMISSAO",
    "SOLICITA_SENHA_CLASS_FINAL",
    "EXIBIR_RESUMO_ABATE_DESTINO",
    "EXIBIR_RESUMO_ABATE_PESO",
    "EXIBIR_RESUMO_ABATE_CLASSIF",
    "ABATE_GENERO_NAO_NEGOCIADO",
    "IMPRIME_TOT_TRIBUTO_INF_NOTA",
    "IMPRIME_VALOR_FUNRURAL_NOTA",
};

// Written only when the company's row is created.
const std::set<std::string> kSoInsercao = {"MODELO_NPR", "OBSERVACAO_NPR", "TIPO_SEQUENCIA_ABATE",
                                           "UTILIZA_ORDEM_RECEBIMENTO_GADO"};
const std::set<std::string> kComponentesFunrural = {"FUNRURAL_PF_GILRAL",       "FUNRURAL_PF_CONTRIBUICAO",
                                                    "FUNRURAL_PF_SENAR",        "FUNRURAL_PJ_GILRAL",
                                                    "FUNRURAL_PJ_CONTRIBUICAO", "FUNRURAL_PJ_SENAR"};

// The value bound for a column: a missing slaughter limit is 30 days, a missing Funrural
// component 0.
std::string ValorGravado(const std::string& coluna) {
    if (coluna == "DIAS_LIMITE_ABATE") return "NVL(:DIAS_LIMITE_ABATE, 30)";
    if (kComponentesFunrural.count(coluna)) return "NVL(:" + coluna + ", 0)";
    return ":" + coluna;
}

std::string SqlInsercao() {
    std::string cols, vals;
    for (const char* c : kGravadas) {
        cols += (cols.empty() ? "" : ", ") + std::string(c);
        vals += (vals.empty() ? "" : ", ") + ValorGravado(c);
    }
    return "INSERT INTO ORVEX_PEC.PARAMETROS (" + cols + ") VALUES (" + vals + ")";
}

std::string SqlAlteracao() {
    std::string sets;
    for (const char* c : kGravadas) {
        if (kSoInsercao.count(c)) continue;
        sets += (sets.empty() ? "" : ", ") + std::string(c) + " = " + ValorGravado(c);
    }
    return "UPDATE ORVEX_PEC.PARAMETROS SET " + sets + " WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA";
}

// Every company's row with the descriptions of what it points at. The database adds the
// Funrural components exactly; rounding their sum to the columns' scale keeps it so here.
// The browse filter puts its WHERE after the WHERE marker and the title click its ORDER BY
// after the ORDER BY one; the outer select lets both name the list's columns (two joined
// tables have a RAZAO_SOCIAL).
std::string SqlLista() {
    std::string sql = "SELECT * FROM (\nSELECT ";
    bool primeiro = true;
    auto coluna = [&](const std::string& c) {
        sql += (primeiro ? "" : ",\n  ") + c;
        primeiro = false;
    };
    for (const char* c : kGravadas) {
        if (kComponentesFunrural.count(c))
            coluna(std::string("NVL(P.") + c + ", 0) " + c);
        else
            coluna(std::string("P.") + c);
    }
    for (const char* c : kSoLeitura) coluna(std::string("P.") + c);
    for (const char* c :
         {"E.RAZAO_SOCIAL",
          "OC.DESCRICAO DESCRICAO_OBJETO_CUSTO",
          "ET.DESCRICAO DESCRICAO_ESPECIE_TITULO",
          "ET.CODIGO_ESPECIE",
          "N1.NOME DESC_NATUREZA_DENTRO_ESTADO",
          "N2.NOME DESC_NATUREZA_FORA_ESTADO",
          "N3.NOME DESC_NAT_DEV_DENTRO_ESTADO",
          "N4.NOME DESC_NAT_DEV_FORA_ESTADO",
          "N5.NOME TRANSF_FORA_ESTADO",
          "C1.DESCRICAO DESCRICAO_CATEGORIA_PRAZO",
          "C2.DESCRICAO DESCRICAO_CATEGORIA_VISTA",
          "C3.DESCRICAO DESCRICAO_CATEGORIA_COMPL",
          "C4.DESCRICAO DESCR_CATEGORIA_DEV_ENTRADA",
          "CP.DESCRICAO DESCR_CATEGORIA_DEV_SAIDA",
          "EM1.DESCRICAO DESCRICAO_EMPENHO_FUNRURAL",
          "EM2.DESCRICAO DESCRICAO_EMPENHO_ADIANTAMENTO",
          "EM3.DESCRICAO DESCRICAO_EMPENHO_TRANSF",
          "EM4.DESCRICAO DESCRICAO_EMPENHO_ADIANT_ICMS",
          "ET2.DESCRICAO DESCRICAO_ESPECIE_TRANSF",
          "ET2.CODIGO_ESPECIE CODIGO_ESPECIE_TRANSF",
          "OC2.DESCRICAO DESC_OBJETO_CUSTO_ADIANT",
          "EC.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_COBRANCA",
          "L1.DESCRICAO ETIQUETA",
          "L2.DESCRICAO DESCRICAO_LAYOUT_ABATE",
          "L3.DESCRICAO DESCRICAO_LAYOUT_ID",
          "AL.NOME DESCRICAO_ALMOXARIFADO",
          "TM1.DESCRICAO DESCRICAO_TIPO_MOVIMENTACAO",
          "TM2.DESCRICAO DESCRICAO_TIPO_MOV_SAIDA",
          "TM3.DESCRICAO DESCRICAO_TIPO_MOV_ENTRADA",
          "TM4.DESCRICAO DESC_MOV_DEV_SAIDA",
          "TM5.DESCRICAO DESC_MOV_CL_ENT",
          "TM6.DESCRICAO DESC_MOV_CL_SAI",
          "G.CODIGO_GRUPO_ICMS",
          "G.DESCRICAO DESCRICAO_GRUPO_ICMS",
          "MD.DESCRICAO DESCRICAO_MOTIVO_DESCLASSIFICA",
          "H.CODIGO_HISTORICO",
          "H.DESCRICAO DESCRICAO_HISTORICO",
          "OP.DESCRICAO DESCRICAO_OCORRENCIA_PAGAR",
          "O1.DESCRICAO DESCRICAO_OCORRENCIA_ACERTO",
          "O2.DESCRICAO \"Descrição Ocorrência\"",
          "I1.DESCRICAO \"Descrição Índice\"",
          "TI1.DESCRICAO DESCRICAO_IMPOSTO_FUNRURAL",
          "TI2.DESCRICAO DESCRICAO_IMPOSTO_FUNDEPEC",
          "TI3.DESCRICAO DESCRICAO_IMPOSTO_FUNDEINFRA",
          "TI4.DESCRICAO DESC_IMPOSTO_CONTRIBUICAO_PREV",
          "TI5.DESCRICAO DESC_TIPO_IMPOSTO_GILRAT",
          "TI6.DESCRICAO DESC_TIPO_IMPOSTO_SENAR",
          "TI7.DESCRICAO FUNDESA_DESCRICAO_TP_IMPOSTO",
          "UM.DESCRICAO DESCRICAO_UNIDADE_MEDIDA",
          "EN.NOME NOME_PECUARISTA",
          "PR.DESCRICAO DESCRICAO_PROPRIEDADE",
          "TG1.DESCRICAO DESCRICAO_DESTINO_MORTOS",
          "TG2.DESCRICAO DESCRICAO_DESTINO_SEQUEST",
          "QC1.DESCRICAO DESCRICAO_QUALIDADE_MORTOS",
          "QC2.DESCRICAO DESCRICAO_QUALIDADE_SEQUEST",
          "QC3.DESCRICAO DESCR_QUAL_PADRAO_CARCACA",
          "API.NOME DESC_API_CLASS_AUTO_CARCACA",
          "DECODE(FI.CODIGO_INDICE, NULL, NULL, FI.DESCRICAO || ' - ' || "
          "ORVEX_FIN.VALOR_INDICE(FI.CODIGO_INDICE, TRUNC(SYSDATE))) FUNDESA_DESCRICAO_INDICE",
          "DECODE(FI.CIFRA, NULL, 'Valor Índice', 'Valor ' || FI.CIFRA) FUNDESA_DESCRICAO_INDICE_GRID",
          "ORVEX_FIN.VALOR_INDICE(FI.CODIGO_INDICE, TRUNC(SYSDATE)) FUNDESA_COTACAO_INDICE",
          "DECODE(P.FORMA_IMPRESSAO_ETIQUETA, 'UN', 'Única', 'TP', 'Traseiro/PA/Dianteiro', 'TD', "
          "'Traseiro/Dianteiro', NULL) DESCRICAO_FORMA_IMPRESSAO_ETQ",
          "ROUND(NVL(P.FUNRURAL_PF_GILRAL, 0) + NVL(P.FUNRURAL_PF_CONTRIBUICAO, 0) + NVL(P.FUNRURAL_PF_SENAR, 0), 4) "
          "FUNRURAL_PF_TOTAL",
          "ROUND(NVL(P.FUNRURAL_PJ_GILRAL, 0) + NVL(P.FUNRURAL_PJ_CONTRIBUICAO, 0) + NVL(P.FUNRURAL_PJ_SENAR, 0), 4) "
          "FUNRURAL_PJ_TOTAL"})
        coluna(c);
    sql += R"(
FROM ORVEX_PEC.PARAMETROS P
  JOIN ORVEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN ORVEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.OBJETO_CUSTO_FATURAMENTO
  LEFT JOIN ORVEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_NAO_CONTABILIZAR
  LEFT JOIN ORVEX_MAT.NATUREZA_OPERACAO N1 ON N1.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_DENTRO_ESTADO
  LEFT JOIN ORVEX_MAT.NATUREZA_OPERACAO N2 ON N2.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_FORA_ESTADO
  LEFT JOIN ORVEX_MAT.NATUREZA_OPERACAO N3 ON N3.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_DEV_DENTRO_ESTADO
  LEFT JOIN ORVEX_MAT.NATUREZA_OPERACAO N4 ON N4.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_DEV_FORA_ESTADO
  LEFT JOIN ORVEX_MAT.NATUREZA_OPERACAO N5 ON N5.CODIGO_NATUREZA_OPERACAO = P.NATUREZA_TRANSF_FORA_UF
  LEFT JOIN ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C1 ON C1.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_A_PRAZO
  LEFT JOIN ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C2 ON C2.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_A_VISTA
  LEFT JOIN ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C3 ON C3.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_COMPLEMENTO
  LEFT JOIN ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C4 ON C4.SEQUENCIAL_CATEGORIA_ENTRADA = P.CATEGORIA_DEVOLUCAO_ENTRADA
  LEFT JOIN ORVEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_DEVOLUCAO_SAIDA
  LEFT JOIN ORVEX_GER.EMPENHO EM1 ON EM1.CODIGO_EMPENHO = P.EMPENHO_FUNRURAL
  LEFT JOIN ORVEX_GER.EMPENHO EM2 ON EM2.CODIGO_EMPENHO = P.EMPENHO_ADIANTAMENTO
  LEFT JOIN ORVEX_GER.EMPENHO EM3 ON EM3.CODIGO_EMPENHO = P.EMPENHO_TRANSFERENCIA
  LEFT JOIN ORVEX_GER.EMPENHO EM4 ON EM4.CODIGO_EMPENHO = P.EMPENHO_ADIANTAMENTO_ICMS
  LEFT JOIN ORVEX_FIN.ESPECIE_TITULO ET2 ON ET2.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_TRANSFERENCIA
  LEFT JOIN ORVEX_GER.OBJETO_CUSTO OC2 ON OC2.CODIGO_OBJETO_CUSTO = P.OBJETO_CUSTO_ADIANTAMENTO
  LEFT JOIN ORVEX_FIS.EMPRESA EC ON EC.CODIGO_EMPRESA = P.EMPRESA_COBRANCA
  LEFT JOIN ORVEX_VEN.LAYOUT_EXP L1 ON L1.ID_LAYOUT_EXP = P.LAYOUT_ETIQUETA_CLASSIFICACAO
  LEFT JOIN ORVEX_VEN.LAYOUT_EXP L2 ON L2.ID_LAYOUT_EXP = P.ID_LAYOUT_ETQ_ABATE
  LEFT JOIN ORVEX_VEN.LAYOUT_EXP L3 ON L3.ID_LAYOUT_EXP = P.ID_LAYOUT_ETQ_IDENTIFICA_ABATE
  LEFT JOIN ORVEX_MAT.ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = P.CODIGO_ALMOXARIFADO_PADRAO
  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM1 ON TM1.CODIGO_TIPO_MOVIMENTACAO = P.CODIGO_TIPO_MOVIMENTACAO
  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM2 ON TM2.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_SAIDA
  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM3 ON TM3.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_ENTRADA
  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM4 ON TM4.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_DEVOLUCAO
  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM5 ON TM5.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_CLASS_ENT
  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM6 ON TM6.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOVIMENTACAO_CLASS_SAI
  LEFT JOIN ORVEX_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
  LEFT JOIN ORVEX_PEC.MOTIVO_DESCLASSIFICACAO MD ON MD.SIGLA = P.MOTIVO_DESCLASSIFICA_CANALETA
  LEFT JOIN ORVEX_FIS.HISTORICO H ON H.ID_HISTORICO = P.ID_HISTORICO
  LEFT JOIN ORVEX_FIN.OCORRENCIA_PAGAR OP ON OP.ID_OCORRENCIA_PAGAR = P.ID_OCORRENCIA_PAGAR
  LEFT JOIN ORVEX_PEC.OCORRENCIA O1 ON O1.CODIGO_OCORRENCIA = P.CODIGO_OCORRENCIA_DEV_PFISICA
  LEFT JOIN ORVEX_PEC.OCORRENCIA O2 ON O2.CODIGO_OCORRENCIA = P.TFSA_CODIGO_OCORRENCIA
  LEFT JOIN ORVEX_FIN.INDICE I1 ON I1.CODIGO_INDICE = P.TFSA_CODIGO_INDICE
  LEFT JOIN ORVEX_FIS.TIPO_IMPOSTO TI1 ON TI1.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_FUNRURAL
  LEFT JOIN ORVEX_FIS.TIPO_IMPOSTO TI2 ON TI2.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_FUNDEPEC
  LEFT JOIN ORVEX_FIS.TIPO_IMPOSTO TI3 ON TI3.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_FUNDEINFRA
  LEFT JOIN ORVEX_FIS.TIPO_IMPOSTO TI4 ON TI4.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_CONTRIBUICAO_PREV
  LEFT JOIN ORVEX_FIS.TIPO_IMPOSTO TI5 ON TI5.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_GILRAT
  LEFT JOIN ORVEX_FIS.TIPO_IMPOSTO TI6 ON TI6.CODIGO_TIPO_IMPOSTO = P.TIPO_IMPOSTO_SENAR
  LEFT JOIN ORVEX_FIS.TIPO_IMPOSTO TI7 ON TI7.CODIGO_TIPO_IMPOSTO = P.FUNDESA_CODIGO_TIPO_IMPOSTO
  LEFT JOIN ORVEX_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_MEDIDA_NOTA_ENTRADA
  LEFT JOIN ORVEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = P.PECUARISTA_ORDEM_RECEBIMENTO
  LEFT JOIN ORVEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = P.PROPRIEDADE_ORDEM_RECEBIMENTO
  LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO TG1 ON TG1.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS
  LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO TG2 ON TG2.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO
  LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA QC1 ON QC1.ID_QUALIDADE_CARCACA = P.QUALIDADE_MORTOS
  LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA QC2 ON QC2.ID_QUALIDADE_CARCACA = P.QUALIDADE_SEQUESTRO
  LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA QC3 ON QC3.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA_IA
  LEFT JOIN ORVEX_MAT.INTEGRACAO_API API ON API.ID_INTEGRACAO_API = P.ID_API_CLASS_AUTO_CARCACA
  LEFT JOIN ORVEX_FIN.INDICE FI ON FI.CODIGO_INDICE = P.FUNDESA_CODIGO_INDICE
) LISTA
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY CODIGO_EMPRESA)";
    return sql;
}

db::Field& Campo(db::DataSet& d, const std::string& nome) { return d.FieldByName(nome); }

// Null and empty text count as 0, as the window's integer reads did.
double Numero(db::DataSet& d, const std::string& nome) {
    const db::Field& f = d.FieldByName(nome);
    return f.IsNull() || f.AsString().empty() ? 0.0 : f.AsFloat();
}

bool Vazio(db::DataSet& d, const std::string& nome) { return d.FieldByName(nome).AsString().empty(); }

[[noreturn]] void Recusa(const std::string& mensagem, ui::MsgDlgType tipo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}
[[noreturn]] void Aviso(const std::string& m) { Recusa(m, ui::MsgDlgType::mtWarning); }
[[noreturn]] void Erro(const std::string& m) { Recusa(m, ui::MsgDlgType::mtError); }

// Focuses control when its page is showing, as the checks that point the user at a field do.
void Foca(ui::WinControl* controle) {
    if (controle && controle->CanFocus()) controle->SetFocus();
}

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(sql);
    return q;
}

// One tax type of the row (validation steps 19 and 31 to 33): cadastrado, of entry, not one
// of the four outgoing types, and different from the ones it must not repeat. A refused
// type is cleared.
void ValidaTipoImposto(db::DataSet& linha, const std::string& coluna, const std::string& nome,
                       const std::vector<std::pair<std::string, std::string>>& diferentes) {
    db::Field& campo = linha.FieldByName(coluna);
    if (campo.IsNull()) return;
    auto recusa = [&](const std::string& mensagem) {
        campo.Clear();
        Erro(mensagem);
    };
    auto q = NovaConsulta(
        "SELECT /*PRG #6101*/ codigo_tipo_imposto, entrada, descricao FROM ORVEX_FIS.TIPO_IMPOSTO "
        "WHERE codigo_tipo_imposto = :codigo_tipo_imposto");
    q->ParamByName("codigo_tipo_imposto").SetAsFloat(campo.AsFloat());
    q->Open();
    if (q->IsEmpty()) recusa("Tipo Imposto " + nome + " não cadastrado !");
    if (q->FieldByName("ENTRADA").AsInteger() == 0) recusa("Tipo Imposto " + nome + " não é do tipo entrada !");
    const double codigo = campo.AsFloat();
    if (codigo >= 1 && codigo <= 4 && codigo == static_cast<int>(codigo)) recusa("Tipo Imposto inválido !");
    for (const auto& [outra, mensagem] : diferentes) {
        const db::Field& f = linha.FieldByName(outra);
        if (!f.IsNull() && f.AsFloat() == codigo) recusa(mensagem);
    }
}

// What a check before post sees: the list, the row being posted and the open editor.
struct Verificacao {
    TF_ParametrosCompraGado& lista;
    db::DataSet& d;
    TF_ParametrosCompraGadoDetalhe* editor;
};

void AvisaEFoca(const std::string& mensagem, ui::WinControl* edit) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    Foca(edit);
    throw core::Abort();
}

// The fund being discounted needs its description, rate and tax type.
void VerificaFundo(db::DataSet& d, const char* fundo, const char* sufixo, ui::WinControl* descricao,
                   ui::WinControl* aliquota, ui::WinControl* tipo) {
    const std::tuple<std::string, std::string, ui::WinControl*> casos[] = {
        {std::string("DESCRICAO_CAMPO_") + sufixo, std::string("É necessário informar a Descrição do Campo ") + fundo + "!",
         descricao},
        {std::string("ALIQUOTA_") + sufixo, std::string("É necessário informar a Alíquota ") + fundo + "!", aliquota},
        {std::string("TIPO_IMPOSTO_") + sufixo, std::string("É necessário informar o Tipo Imposto ") + fundo + "!",
         tipo}};
    for (const auto& [coluna, mensagem, edit] : casos) {
        if (!Vazio(d, coluna)) continue;
        ui::MessageDlg(mensagem, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        Foca(edit);
        throw core::Abort();
    }
}

void OcorrenciaTfsaDeduzDoAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    if (!Campo(d, "TFSA_CODIGO_OCORRENCIA").IsNull()) {
        auto q = NovaConsulta(
            "SELECT codigo_ocorrencia, deduzir_acerto FROM ORVEX_PEC.OCORRENCIA WHERE codigo_ocorrencia = "
            ":codigo_ocorrencia");
        q->ParamByName("codigo_ocorrencia").SetAsFloat(Campo(d, "TFSA_CODIGO_OCORRENCIA").AsFloat());
        q->Open();
        if (!q->IsEmpty() && q->FieldByName("DEDUZIR_ACERTO").AsInteger() == 0)
            Aviso("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique");
    }
}

void LayoutsDeEtiquetaAtivos(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    auto layout = [&](const char* coluna, ui::WinControl* edit) {
        const db::Field& f = Campo(d, coluna);
        if (f.AsString().empty() || LayoutAtivo(f.AsFloat()) != 0) return;
        ui::MessageDlg("O Layout (" + f.AsString() + ") encontra-se inativo! Por favor, verifique! ",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        Foca(edit);
        throw core::Abort();
    };
    layout("ID_LAYOUT_ETQ_ABATE", editor ? editor->dbLayoutAbate : nullptr);
    layout("LAYOUT_ETIQUETA_CLASSIFICACAO", editor ? editor->DBEdit22 : nullptr);
}

void DesclassificacaoPorBandaSemCracha(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_DESCLASSIFICACAO_BANDA") == 1 &&
        Campo(d, "METODO_IDENTIFICA_ANIMAL_ABATE").AsString() == "C")
        Aviso(
            "Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por \"Crahá\", não é possível "
            "utilizar o \"Controle Desclassificação por Banda\"!");
}

void FundepecOuFundeinfra(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "DESCONTAR_FUNDEPEC") == 1 && Numero(d, "DESCONTAR_FUNDEINFRA") == 1)
        Aviso("Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!.");
}

void FormaControleWorkflowAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_WORKFLOW_PRECO_ACERTO") == 1 && Campo(d, "FORMA_CONTROLE_WORKFLOW_ACERTO").IsNull())
        Aviso("Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento");
}

void ToleranciaDesclassificacaoIdade(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_TOLERANCIA_DESCL_IDADE") == 1 && static_cast<int64_t>(Numero(d, "TOLERANCIA_MES")) == 0)
        Aviso(
            "Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de "
            "Controle - Ponto de Controle #1");
}

void OcorrenciaEMoedaTfsa(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "TFSA_UTILIZA") == 1) {
        if (Campo(d, "TFSA_CODIGO_OCORRENCIA").IsNull())
            Aviso("Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA");
        if (Campo(d, "TFSA_CODIGO_INDICE").IsNull())
            Aviso("Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA");
    }
}

void LocalRecebimentoInformado(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Campo(d, "LOCAL_RECEBIMENTO_ANIMAIS").IsNull())
        Aviso("Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala.");
}

void LocalRecebimentoComCincoLetras(Verificacao& v) {
    db::DataSet& d = v.d;
    if (core::text::Length(Campo(d, "LOCAL_RECEBIMENTO_ANIMAIS").AsString()) < 5)
        Aviso("Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres.");
}

void CategoriaDevolucaoSaidaAtiva(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        const db::Field& f = Campo(d, "CATEGORIA_DEVOLUCAO_SAIDA");
        const bool novo = d.State() == db::DataSetState::Insert;
        const bool mudou = f.AsVariant().AsString() != f.OldValue().AsString();
        if ((novo || mudou) &&
            !CategoriaPedidoAtiva(static_cast<double>(static_cast<int64_t>(Numero(d, "CATEGORIA_DEVOLUCAO_SAIDA")))))
            throw core::Abort();
    }
}

void ContasDoPlanoUnificado(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (editor && editor->PlanoContasUnificado == 1) {
        auto conta = [&](const char* coluna, bool opcional, const std::string& mensagem) {
            const db::Field& f = Campo(d, coluna);
            if (opcional && f.IsNull()) return;
            v.lista.Q_Empenho->Close();
            v.lista.Q_Empenho->ParamByName("CODIGO_EMPENHO").SetAsFloat(f.IsNull() ? 0.0 : f.AsFloat());
            v.lista.Q_Empenho->ParamByName("CODIGO_EMPRESA").SetAsFloat(Numero(d, "CODIGO_EMPRESA"));
            v.lista.Q_Empenho->Open();
            if (v.lista.Q_Empenho->IsEmpty()) Erro(mensagem);
        };
        conta("EMPENHO_FUNRURAL", false,
              "Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
              "necessário configurá-la no cadastro de Plano de Contas! ");
        conta("EMPENHO_TRANSFERENCIA", true,
              "Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! "
              "É necessário configurá-la no cadastro de Plano de Contas! ");
        conta("EMPENHO_ADIANTAMENTO", false,
              "Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
              "necessário configurá-la no cadastro de Plano de Contas! ");
        conta("EMPENHO_ADIANTAMENTO_ICMS", false,
              "Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo "
              "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
    }
}

void OcorrenciaDevolucaoNoAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1 && editor &&
        !editor->ValidarOcorrenciaAcerto(Numero(d, "CODIGO_OCORRENCIA_DEV_PFISICA")))
        throw core::Abort();
}

void GrupoIcmsPeloCodigo(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Campo(d, "CODIGO_GRUPO_ICMS").IsNull()) {
        Campo(d, "SEQUENCIAL_GRUPO_ICMS").Clear();
    } else {
        auto q = NovaConsulta(
            "SELECT /*PRG# 1733*/ sequencial_grupo_icms FROM ORVEX_VEN.GRUPO_ICMS WHERE Codigo_Grupo_Icms = "
            ":Codigo_Grupo_Icms");
        q->ParamByName("Codigo_Grupo_Icms").SetAsInteger(Campo(d, "CODIGO_GRUPO_ICMS").AsInteger());
        q->Open();
        if (!q->IsEmpty()) Campo(d, "SEQUENCIAL_GRUPO_ICMS").SetValue(q->Fields(0).AsVariant());
    }
}

void AlmoxarifadoDoEnderecamento(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_END_CLASS_FINAL") == 1 && Campo(d, "CODIGO_ALMOXARIFADO_PADRAO").IsNull())
        Erro("Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! ");
}

void FaixasDaBonificacaoRcm(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_BONIFICACAO_RCM") == 1) {
        if (Campo(d, "RCM_MINIMO").IsNull()) Erro("É necessário informar um valor para o RCM Mínimo! ");
        if (Campo(d, "RCM_MAXIMO").IsNull()) Erro("É necessário informar um valor para o RCM Máximo! ");
        if (Campo(d, "INDICE_BONIFICACAO_MIN").IsNull())
            Erro("É necessário informar uma aliquota para o Índice de Bonificação Mínimo! ");
        if (Campo(d, "INDICE_BONIFICACAO_MAX").IsNull())
            Erro("É necessário informar uma aliquota para o Índice de Bonificação Máximo! ");
    }
}

void FormaImpressaoEtiqueta(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        const std::string forma = Campo(d, "DESCRICAO_FORMA_IMPRESSAO_ETQ").AsString();
        if (forma == "Única") {
            Campo(d, "FORMA_IMPRESSAO_ETIQUETA").SetAsString("UN");
        } else if (forma == "Traseiro/Dianteiro") {
            Campo(d, "FORMA_IMPRESSAO_ETIQUETA").SetAsString("TD");
        } else if (forma == "Traseiro/PA/Dianteiro") {
            Campo(d, "FORMA_IMPRESSAO_ETIQUETA").SetAsString("TP");
        } else {
            ModuleApplication().MessageBox(
                "O campo \"Forma de Impressão Etiqueta\" deve conter algum dos seguintes valores:\r-> Única\r\n"
                "-> Traseiro/Dianteiro\r-> Traseiro/PA/Dianteiro",
                ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
            throw core::Abort();
        }
    }
}

void CategoriasDaNaturezaDeOperacao(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        const core::Variant empresa = Campo(d, "CODIGO_EMPRESA").AsVariant();
        const char* abaPrazo =
            "Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo "
            "Categoria - Campo A Prazo. ";
        const char* abaVista =
            "Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo "
            "Categoria - A Vista. ";
        const char* abaDevolucao =
            "Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo "
            "Categoria - NF Entrada. ";
        const std::tuple<const char*, const char*, const char*> casos[] = {
            {"CATEGORIA_A_PRAZO", "Categoria A Prazo", abaPrazo},
            {"CATEGORIA_A_VISTA", "Categoria A Vista", abaVista},
            {"CATEGORIA_DEVOLUCAO_ENTRADA", "Categoria de Devolução", abaDevolucao}};
        for (const auto& [coluna, rotulo, onde] : casos) {
            const core::Variant categoria(Numero(d, coluna));
            if (!v.lista.ValidaCategoriaNaturezaOperacao(categoria, empresa, rotulo, onde)) throw core::Abort();
        }
    }
}

void CategoriasDeEntradaAtivas(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (editor) {
        const std::tuple<const char*, ui::WinControl*, const char*> casos[] = {
            {"CATEGORIA_A_PRAZO", editor->DBEdit6, "Categoria a Prazo informada não está ativa! "},
            {"CATEGORIA_A_VISTA", editor->DBEdit7, "Categoria a Vista informada não está ativa! "},
            {"CATEGORIA_COMPLEMENTO", editor->DBEdit2, "Categoria de Complemento informada não está ativa! "},
            {"CATEGORIA_DEVOLUCAO_ENTRADA", editor->DBEdit29,
             "Categoria de Devolução de Entrada informada não está ativa! "}};
        for (const auto& [coluna, edit, mensagem] : casos) {
            if (Campo(d, coluna).IsNull()) continue;
            if (!v.lista.CategoriaEntradaInativa(Campo(d, coluna).AsFloat()) || !edit || !edit->CanFocus()) continue;
            ui::MessageDlg(mensagem, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            edit->SetFocus();
            throw core::Abort();
        }
    }
}

void TipoImpostoFunrural(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_FUNRURAL", "Funrural/Descontos", {});
}

void UnidadeMedidaNotaEntrada(Verificacao& v) {
    db::DataSet& d = v.d;
    if (!Campo(d, "UNIDADE_MEDIDA_NOTA_ENTRADA").IsNull()) {
        auto q = NovaConsulta(
            "SELECT visivel_faturamento_entrada FROM ORVEX_MAT.UNIDADE_MEDIDA WHERE codigo_unidade_medida = "
            ":codigo_unidade_medida");
        q->ParamByName("codigo_unidade_medida").SetAsString(Campo(d, "UNIDADE_MEDIDA_NOTA_ENTRADA").AsString());
        q->Open();
        if (q->IsEmpty()) Aviso("Atenção Unidade de Medida Nota Entrada não cadastrada!");
        if (q->Fields(0).AsInteger() == 0)
            Aviso("Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!");
    }
}

void PercentualDescontoAcerto(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "UTILIZA_DESCONTO_DEFAULT_PRECO") == 1 && Numero(d, "PERC_DESCONTO_ACERTO_PRECO") == 0)
        AvisaEFoca("É Necessário Informar um Percentual de Desconto para o Acerto!",
               editor ? editor->edtPercDescontoAcertoPreco : nullptr);
}

void DiasValidadeOrdemCompra(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "UTILIZA_VALIDADE_OC") == 1 && Numero(d, "DIAS_VALIDADE_OC") == 0)
        AvisaEFoca("É Necessário Informar uma quantidade de dias para Validade!",
               editor ? editor->edtDiasValidadeOC : nullptr);
}

void ResumosDeAbate(Verificacao& v) {
    db::DataSet& d = v.d;
    {
        double resumos = 0;
        for (const char* c : {"EXIBIR_RESUMO_ABATE_DESTINO", "EXIBIR_RESUMO_ABATE_SEXO", "EXIBIR_RESUMO_ABATE_PESO",
                              "EXIBIR_RESUMO_ABATE_ESPECIE", "EXIBIR_RESUMO_ABATE_CLASSIF"})
            resumos += Numero(d, c);
        if (resumos == 5)
            Aviso(
                "Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no "
                "Máximo Quatro!");
        if (resumos == 0) Aviso("É Necessário Marcar ao Menos um Resumo de Abate!");
    }
}

void RendimentoPadraoCarcaca(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "RENDIMENTO_PADRAO_CARCACA") < 0)
        Aviso("ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique.");
}

void LinhaPendenteTfsa(Verificacao& v) {
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (editor && editor->Q_TFSA &&
        (editor->Q_TFSA->State() == db::DataSetState::Edit || editor->Q_TFSA->State() == db::DataSetState::Insert))
        editor->Q_TFSA->Post();
}

void DestinoEQualidadeDosMortos(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "INFORMAR_ANIMAIS_MORTOS") == 1)
        for (const char* c : {"TIPIFICACAO_MORTOS", "QUALIDADE_MORTOS", "TIPIFICACAO_SEQUESTRO", "QUALIDADE_SEQUESTRO"})
            if (Campo(d, c).IsNull())
                Aviso(
                    "Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram "
                    "informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique.");
}

void DadosFundepec(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "DESCONTAR_FUNDEPEC") == 1)
        VerificaFundo(d, "Fundepec", "FUNDEPEC", editor ? editor->edtDescricaoCampoFundepec : nullptr,
              editor ? editor->edtAliquotaFundepec : nullptr, editor ? editor->edtTipoImpostoFundepec : nullptr);
}

void DadosFundeinfra(Verificacao& v) {
    db::DataSet& d = v.d;
    TF_ParametrosCompraGadoDetalhe* editor = v.editor;
    if (Numero(d, "DESCONTAR_FUNDEINFRA") == 1)
        VerificaFundo(d, "Fundeinfra", "FUNDEINFRA", editor ? editor->edtDescricaoCampoFundeinfra : nullptr,
              editor ? editor->edtAliquotaFundeinfra : nullptr, editor ? editor->edtTipoImpostoFundeinfra : nullptr);
}

void FunruralPessoaFisicaIgualComposicao(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "FUNRURAL_PESSOA_FISICA") != Numero(d, "FUNRURAL_PF_TOTAL"))
        Aviso(
            "Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da "
            "Alíquota - Aba Faturamento - Funrural - Composição Alíquota");
}

void FunruralPessoaJuridicaIgualComposicao(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "FUNRURAL_PESSOA_JURIDICA") != Numero(d, "FUNRURAL_PJ_TOTAL"))
        Aviso(
            "Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da "
            "Alíquota - Aba Faturamento - Funrural - Composição Alíquota");
}

void TipoImpostoContribuicaoPrevidenciaria(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_CONTRIBUICAO_PREV", "Contribuição Previdenciária",
                      {{"TIPO_IMPOSTO_FUNRURAL",
                        "Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo "
                        "Imposto Funrural! Por favor Verique."}});
}

void TipoImpostoGilrat(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_GILRAT", "GILRAT",
                      {{"TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                        "Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto "
                        "Contribuição Previdenciária! Por favor Verifique."},
                       {"TIPO_IMPOSTO_FUNRURAL",
                        "Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por "
                        "favor Verique."}});
}

void TipoImpostoSenar(Verificacao& v) {
    db::DataSet& d = v.d;
    ValidaTipoImposto(d, "TIPO_IMPOSTO_SENAR", "SENAR",
                      {{"TIPO_IMPOSTO_GILRAT",
                        "Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor "
                        "Verifique."},
                       {"TIPO_IMPOSTO_FUNRURAL",
                        "Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por "
                        "favor Verique."}});
}

void ApiClassificacaoAutomaticaCarcaca(Verificacao& v) {
    db::DataSet& d = v.d;
    if (Numero(d, "UTILIZA_CLASS_AUTO_CARCACA") != 2) {
        Campo(d, "ID_API_CLASS_AUTO_CARCACA").Clear();
        Campo(d, "DESC_API_CLASS_AUTO_CARCACA").Clear();
    } else {
        if (Numero(d, "ID_API_CLASS_AUTO_CARCACA") == 0) {
            Campo(d, "ID_API_CLASS_AUTO_CARCACA").Clear();
            Campo(d, "DESC_API_CLASS_AUTO_CARCACA").Clear();
            Erro(
                "Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor "
                "verifique!");
        }
        auto q = NovaConsulta("SELECT NOME FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API");
        q->ParamByName("ID_INTEGRACAO_API").SetAsFloat(Numero(d, "ID_API_CLASS_AUTO_CARCACA"));
        q->Open();
        if (q->IsEmpty()) {
            Campo(d, "DESC_API_CLASS_AUTO_CARCACA").Clear();
            Erro("Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!");
        }
        Campo(d, "DESC_API_CLASS_AUTO_CARCACA").SetValue(q->FieldByName("NOME").AsVariant());
    }
}

// The checks before post, in the order they run; the first that fails stops the post.
struct Checagem {
    const char* nome;
    void (*verifica)(Verificacao&);
};
const Checagem kChecagens[] = {
    {"OcorrenciaTfsaDeduzDoAcerto", OcorrenciaTfsaDeduzDoAcerto},
    {"LayoutsDeEtiquetaAtivos", LayoutsDeEtiquetaAtivos},
    {"DesclassificacaoPorBandaSemCracha", DesclassificacaoPorBandaSemCracha},
    {"FundepecOuFundeinfra", FundepecOuFundeinfra},
    {"FormaControleWorkflowAcerto", FormaControleWorkflowAcerto},
    {"ToleranciaDesclassificacaoIdade", ToleranciaDesclassificacaoIdade},
    {"OcorrenciaEMoedaTfsa", OcorrenciaEMoedaTfsa},
    {"LocalRecebimentoInformado", LocalRecebimentoInformado},
    {"LocalRecebimentoComCincoLetras", LocalRecebimentoComCincoLetras},
    {"CategoriaDevolucaoSaidaAtiva", CategoriaDevolucaoSaidaAtiva},
    {"ContasDoPlanoUnificado", ContasDoPlanoUnificado},
    {"OcorrenciaDevolucaoNoAcerto", OcorrenciaDevolucaoNoAcerto},
    {"GrupoIcmsPeloCodigo", GrupoIcmsPeloCodigo},
    {"AlmoxarifadoDoEnderecamento", AlmoxarifadoDoEnderecamento},
    {"FaixasDaBonificacaoRcm", FaixasDaBonificacaoRcm},
    {"FormaImpressaoEtiqueta", FormaImpressaoEtiqueta},
    {"CategoriasDaNaturezaDeOperacao", CategoriasDaNaturezaDeOperacao},
    {"CategoriasDeEntradaAtivas", CategoriasDeEntradaAtivas},
    {"TipoImpostoFunrural", TipoImpostoFunrural},
    {"UnidadeMedidaNotaEntrada", UnidadeMedidaNotaEntrada},
    {"PercentualDescontoAcerto", PercentualDescontoAcerto},
    {"DiasValidadeOrdemCompra", DiasValidadeOrdemCompra},
    {"ResumosDeAbate", ResumosDeAbate},
    {"RendimentoPadraoCarcaca", RendimentoPadraoCarcaca},
    {"LinhaPendenteTfsa", LinhaPendenteTfsa},
    {"DestinoEQualidadeDosMortos", DestinoEQualidadeDosMortos},
    {"DadosFundepec", DadosFundepec},
    {"DadosFundeinfra", DadosFundeinfra},
    {"FunruralPessoaFisicaIgualComposicao", FunruralPessoaFisicaIgualComposicao},
    {"FunruralPessoaJuridicaIgualComposicao", FunruralPessoaJuridicaIgualComposicao},
    {"TipoImpostoContribuicaoPrevidenciaria", TipoImpostoContribuicaoPrevidenciaria},
    {"TipoImpostoGilrat", TipoImpostoGilrat},
    {"TipoImpostoSenar", TipoImpostoSenar},
    {"ApiClassificacaoAutomaticaCarcaca", ApiClassificacaoAutomaticaCarcaca},
};
}  // namespace

TF_ParametrosCompraGado::TF_ParametrosCompraGado(ui::Component* owner) : TF_EntryGrid5(owner) {
    SetName("F_ParametrosCompraGado");
    SetCaption("Parâmetros");

    MainTable->SQL().SetText(SqlLista());
    UPD_MainTable->InsertSQL().Add(SqlInsercao());
    UPD_MainTable->ModifySQL().Add(SqlAlteracao());
    UPD_MainTable->DeleteSQL().Add("DELETE FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA");
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    MainTable->AfterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };

    Q_Empenho = new db::Query();
    Q_Empenho->SetDatabaseName("Data_Base");
    // A leaf account of the company, or of a company whose accounts it may use.
    Q_Empenho->SQL().Add(
        "SELECT E.CODIGO_EMPENHO FROM ORVEX_GER.EMPENHO E, (SELECT :CODIGO_EMPRESA EMPRESA FROM DUAL) X "
        "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO "
        "AND EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO "
        "AND (C.CODIGO_EMPRESA = X.EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F "
        "WHERE F.CODIGO_EMPRESA_FILIAL = X.EMPRESA)) "
        "AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)");
    Q_validaCategoriaAtiva = new db::Query();
    Q_validaCategoriaAtiva->SetDatabaseName("Data_Base");
    Q_validaCategoriaAtiva->SQL().Add(
        "SELECT ativa FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE sequencial_categoria_entrada = "
        ":sequencial_categoria_entrada");

    DBGrid1 = ui::Create<ui::DBGrid>(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(ui::Align::alClient);
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn("CODIGO_EMPRESA", "Código");
    DBGrid1->AddColumn("RAZAO_SOCIAL", "Empresa", 300);
    DBGrid1->OnDblClick = [this](ui::Component* s) { B_NovoClick(s); };
    Grid = DBGrid1;

    B_Print->SetVisible(false);
    Imprime1->SetVisible(false);
    B_Novo->OnClick = [this](ui::Component* s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](ui::Component* s) { B_NovoClick(s); };
    B_Exclui->OnClick = [this](ui::Component* s) { B_NovoClick(s); };
    B_Localiza->OnClick = [this](ui::Component* s) { B_LocalizaClick(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
}

TF_ParametrosCompraGado::~TF_ParametrosCompraGado() {
    if (F_ParametrosCompraGado == this) F_ParametrosCompraGado = nullptr;
    delete Q_Empenho;
    delete Q_validaCategoriaAtiva;
}

void TF_ParametrosCompraGado::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    B_LocalizaClick(B_Localiza);
}

void TF_ParametrosCompraGado::B_LocalizaClick(ui::Component* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->Open();
}

void TF_ParametrosCompraGado::B_NovoClick(ui::Component* Sender) {
    F_ParametrosCompraGadoDetalhe = ui::Create<TF_ParametrosCompraGadoDetalhe>(this);
    struct Libera {
        ~Libera() {
            TF_ParametrosCompraGadoDetalhe* d = F_ParametrosCompraGadoDetalhe;
            F_ParametrosCompraGadoDetalhe = nullptr;
            if (d) d->Free();
        }
    } libera;
    if (Sender == B_Novo) {
        F_ParametrosCompraGadoDetalhe->NovoRegistro(MainTable);
    } else if (Sender == B_Exclui) {
        int retorno = 0;
        F_ParametrosCompraGadoDetalhe->ExcluiRegistro(MainTable, true, retorno);
    } else {
        F_ParametrosCompraGadoDetalhe->AlteraRegistro(MainTable);
    }
}

void TF_ParametrosCompraGado::MainTableAfterOpen(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    DataSet.FieldByName("PERCENT_REBAIXAMENTO_LOTE").SetDisplayFormat("##,###,##0.00");
    for (const char* c : {"TARA_PESAGEM_FETO", "TARA_PESAGEM_CARCACA"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.000");
    for (const auto& c : kComponentesFunrural) DataSet.FieldByName(c).SetDisplayFormat("##0.00");
    for (const char* c : {"FUNRURAL_PF_TOTAL", "FUNRURAL_PJ_TOTAL"}) DataSet.FieldByName(c).SetDisplayFormat("##0.00");
}

void TF_ParametrosCompraGado::MainTableAfterInsert(db::DataSet& DataSet) {
    for (const char* c : kPadraoZero) DataSet.FieldByName(c).SetValue(core::Variant(int64_t{0}));
    for (const char* c : kPadraoUm) DataSet.FieldByName(c).SetValue(core::Variant(int64_t{1}));
    const std::pair<const char*, const char*> textos[] = {
        {"TIPO_FORMULARIO_RELATORIO_SIF", "P"},
        {"DESCRICAO_FUNRURAL", "Desconto"},
        {"FORMA_IMPRESSAO_ETIQUETA", "UN"},
        {"DESCRICAO_FORMA_IMPRESSAO_ETQ", "Única"},
        {"METODO_IDENTIFICA_ANIMAL_ABATE", "C"},
        {"FORMA_CALCULO_VENCIMENTO", "F"},
        {"DESTINATARIO_NF_DEVOLUCAO_PJ", "R"},
        {"QUANDO_IMP_ETQ_CARCACA_ABATE", "S"},
        {"UNIDADE_MEDIDA_NOTA_ENTRADA", "CB"},
        {"TIPO_LOTE_ABATE", "A"},
        {"TIPO_SEQUENCIA_ABATE", "U"},
        {"FORMA_ESCALA_ABATE", "E"},
        {"LOCAL_RECEBIMENTO_ANIMAIS", "Local"},
        {"VALIDAR_COTA_METODO", "G"},
        {"LAYOUT_ACERTO", "A"},
        {"PONTO_DESCLASS_CRONOLOGIA", "CAL"},
        {"REMOCAO_CUPIM", "P"},
        {"MODO_NOTA_PRODUTOR_OBS", "R"},
    };
    for (const auto& [c, v] : textos) DataSet.FieldByName(c).SetAsString(v);
    DataSet.FieldByName("FUNRURAL_PESSOA_FISICA").SetAsFloat(2.3);
    DataSet.FieldByName("PERCENT_REBAIXAMENTO_LOTE").SetAsFloat(50);
}

void TF_ParametrosCompraGado::MainTableBeforePost(db::DataSet& DataSet) {
    Verificacao v{*this, DataSet, F_ParametrosCompraGadoDetalhe};
    for (const Checagem& c : kChecagens) c.verifica(v);
}

void TF_ParametrosCompraGado::MainTableAfterPost(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    // The row is applied here and its cache emptied only once the observation texts are
    // stored too: a failure leaves the pending row for the next save.
    DataSet.ApplyUpdates();
    {
        auto bloco = NovaConsulta(
            "BEGIN UPDATE ORVEX_PEC.PARAMETROS SET OBSERVACAO_FUNRURAL_FOLHA = :OBSERVACAO_FUNRURAL_FOLHA, "
            "OBSERVACAO_FUNRURAL_RECEITA = :OBSERVACAO_FUNRURAL_RECEITA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA; "
            "COMMIT; END;");
        TF_ParametrosCompraGadoDetalhe* editor = F_ParametrosCompraGadoDetalhe;
        auto texto = [&](ui::DBMemo* memo, const char* coluna) {
            return memo ? memo->Text() : DataSet.FieldByName(coluna).AsString();
        };
        bloco->ParamByName("OBSERVACAO_FUNRURAL_FOLHA")
            .SetAsString(texto(editor ? editor->mmDadosFolha : nullptr, "OBSERVACAO_FUNRURAL_FOLHA"));
        bloco->ParamByName("OBSERVACAO_FUNRURAL_RECEITA")
            .SetAsString(texto(editor ? editor->mmDadosReceita : nullptr, "OBSERVACAO_FUNRURAL_RECEITA"));
        bloco->ParamByName("CODIGO_EMPRESA").SetAsFloat(DataSet.FieldByName("CODIGO_EMPRESA").AsFloat());
        bloco->ExecSQL();
    }
    DataSet.CommitUpdates();
}

void TF_ParametrosCompraGado::HabilitaDesabilitaCheckLote() {
    if (!F_ParametrosCompraGadoDetalhe || !F_ParametrosCompraGadoDetalhe->chkLoteReservaPecuarista) return;
    const core::Variant config = RetornaConfig("LOTES_ABATE_MANUAL_RESERVADOS");
    const bool mostra =
        !config.IsNull() && config.AsInteger() == 1 && MainTable->FieldByName("TIPO_LOTE_ABATE").AsString() == "M";
    F_ParametrosCompraGadoDetalhe->chkLoteReservaPecuarista->SetVisible(mostra);
}

void TF_ParametrosCompraGado::AtualizaPermissaoUsuarioValorAdicionalFrete(const std::string& Username,
                                                                          TPermissaoUsuario Permissao) {
    // An empty name would reach every employee through the DECODE below.
    if (Username.empty()) throw core::Exception("Usuário não informado! ");
    auto q = NovaConsulta(
        "UPDATE ORVEX_RH.FUNCIONARIO F SET F.PERMITE_VALOR_ADICIONAL_FRETE = :PERMITE "
        "WHERE F.USERNAME = DECODE(NVL(:USERNAME, 'TODOS'), 'TODOS', F.USERNAME, :USERNAME) AND F.USERNAME IS NOT "
        "NULL");
    q->ParamByName("PERMITE").SetAsInteger(Permissao == puIncluir ? 1 : 0);
    q->ParamByName("USERNAME").SetAsString(Username);
    q->ExecSQL();
}

bool TF_ParametrosCompraGado::ValidaCategoriaNaturezaOperacao(const core::Variant& Categoria,
                                                              const core::Variant& Empresa, const std::string& Rotulo,
                                                              const std::string& Onde) {
    auto q = NovaConsulta(
        "SELECT ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA "
        "FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA "
        "AND CODIGO_EMPRESA = :EMPRESA");
    q->ParamByName("CATEGORIA").SetValue(Categoria);
    q->ParamByName("EMPRESA").SetValue(Empresa);
    q->Open();
    if (q->IsEmpty()) return true;
    ui::MessageDlg(
        Rotulo + " Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique\r" + Onde,
        ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    return false;
}

bool TF_ParametrosCompraGado::CategoriaEntradaInativa(double Categoria) {
    Q_validaCategoriaAtiva->Close();
    Q_validaCategoriaAtiva->ParamByName("sequencial_categoria_entrada").SetAsFloat(Categoria);
    Q_validaCategoriaAtiva->Open();
    return !Q_validaCategoriaAtiva->IsEmpty() && Q_validaCategoriaAtiva->FieldByName("ATIVA").AsInteger() == 0;
}
