#include "fiscal/edoc/NFeTx2.h"

#include <cctype>
#include <utility>

#include "fiscal/edoc/NFeTx2Itens.h"
#include "fiscal/edoc/TX2.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace edoc {

namespace nfe_tx2_sql {

// An amount as the server takes it: two decimals and a point; "0" when the note has none.
#define TX2_VALOR(c) "CASE WHEN " c " IS NULL THEN '0' ELSE TO_CHAR(" c ", 'FM999999999990.00') END"
#define TX2_DUAS(c) "TO_CHAR(" c ", 'FM999999999990.00')"
#define TX2_DATAHORA(c)                                                                                    \
    "CASE WHEN " c " IS NOT NULL THEN TO_CHAR(" c ", 'YYYY-MM-DD') || 'T' || TO_CHAR(" c ", 'HH24:MI:SS') || " \
    "NVL(P.FUSO_HORARIO, '-03:00') END"
#define TX2_L4 ":LAYOUT = '4'"
#define TX2_DOC_DEST "CASE WHEN D.UF = 'EX' THEN D.CPF_CNPJ ELSE ORVEX.SO_NUMERO(D.CPF_CNPJ) END"
#define TX2_DOC_TRANSP "ORVEX.SO_NUMERO(T.CGC)"
#define TX2_SEM_IE "(D.RG_INSCRICAO IS NULL OR NVL(D.INDICADOR_IE, 1) IN (9, 2))"
#define TX2_ZERA_ICMS "(E.REGIME_TRIBUTARIO = 1 AND :existeCST900 = 0)"
#define TX2_ID_DEST "CASE WHEN D.UF = 'EX' THEN 3 WHEN D.UF = E.UF THEN 1 ELSE 2 END"
// The vehicle goes in the document only where the company's freight rule lets it.
#define TX2_VEICULO                                                                                   \
    "((:NAO_ENVIA_TRANSP = 1 AND D.UF = E.UF AND D.CODIGO_MUNICIPIO = E.CODIGO_MUNICIPIO) OR "        \
    "(NVL(:NAO_ENVIA_TRANSP, 0) <> 1 AND (:LAYOUT = '3' OR D.UF = 'EX' OR D.UF = E.UF)))"
#define TX2_CARRETA                                                                                       \
    "(SELECT UPPER(REPLACE(REPLACE(REPLACE(NVL(R2.PLACA_CARRETA2, R2.PLACA_CARRETA), '-', ''), ' ', ''), '.', '')) " \
    "FROM ORVEX_VEN.ROMANEIO R2 WHERE R2.SEQUENCIAL_ROMANEIO = NVL(R.TRANSBORDO_CARGA, R.SEQUENCIAL_ROMANEIO))"
#define TX2_VIGENTE(nota, versao)                                                                  \
    "TRUNC(SYSDATE) >= ORVEX_PDV.DATAVIGENCIANOTATECNICA(N.CODIGO_EMPRESA, NVL(N.MODELO, '55'), " \
    "P.IDENTIFICACAO_AMBIENTE_NFE, '" nota "', '" versao "')"
#define TX2_INTERMEDIADOR "CASE WHEN N.TIPO_DOCUMENTO = 1 THEN NVL(N.UTILIZA_INTERMEDIADOR, 0) ELSE 0 END"
#define TX2_HASH "ORVEX_NFE.HASH_CSRT(N.CODIGO_EMPRESA, N.CHAVE_ACESSO)"
#define TX2_CSRT "(" TX2_L4 " AND P.ENVIA_HASH_RESP_TECNICO = 1 AND " TX2_VIGENTE("2020.005", "1.20") " AND " TX2_HASH " IS NOT NULL)"
#define TX2_RETENCAO "NVL(N.VALOR_ICMS_RET_TRANSP, 0) <> 0"

const char* const kTagsNFe =
    "SELECT CASE WHEN :LAYOUT = '3' THEN P.VERSAO_XML ELSE N.VERSAO_XML END VERSAO_A02,"
    " 'NFe' || N.CHAVE_ACESSO ID_A03, N.CODIGO_UF CUF_B02,"
    " NVL(N.SENHA_CHAVE_ACESSO, TO_CHAR(N.ID_NOTA_FISCAL)) CNF_B03, N.NATUREZA_OPERACAO NATOP_B04,"
    " CASE WHEN :LAYOUT = '3' THEN N.FORMA_PAGAMENTO END INDPAG_B05, NVL(N.MODELO, '55') MOD_B06,"
    " N.SERIE SERIE_B07, N.NUMERO_DOCUMENTO NNF_B08, NULL DEMI_B09, " TX2_DATAHORA("N.DATA_EMISSAO") " DHEMI_B09,"
    " NULL DSAIENT_B10, " TX2_DATAHORA("N.DATA_SAIDA_ENTRADA") " DHSAIENT_B10, NULL HSAIENT_B10A,"
    " N.TIPO_DOCUMENTO TPNF_B11, N.CODIGO_MUNICIPIO_FG CMUNFG_B12, 1 TPIMP_B21, N.FORMA_EMISSAO TPEMIS_B22,"
    " N.DV_CHAVE_ACESSO CDV_B23, P.IDENTIFICACAO_AMBIENTE_NFE TPAMB_B24, N.FINALIDADE_EMISSAO FINNFE_B25,"
    " CASE WHEN NVL(N.CONSUMIDOR_FINAL, 0) = 1 OR NVL(N.VALOR_ICMS_UF_DEST, 0) > 0 OR " TX2_SEM_IE
    " THEN 1 ELSE 0 END INDFINAL_B25A,"
    " CASE WHEN N.FINALIDADE_EMISSAO IN (2, 3) THEN 0 ELSE 9 END INDPRES_B25B,"
    " CASE WHEN " TX2_VIGENTE("2020.006", "1.10") " AND NVL(N.FINALIDADE_EMISSAO, 1) NOT IN (2, 3) THEN " TX2_INTERMEDIADOR
    " WHEN :LAYOUT = '3' AND " TX2_VIGENTE("2020.006", "1.00") " AND NVL(N.FINALIDADE_EMISSAO, 1) NOT IN (2, 3) THEN "
    TX2_INTERMEDIADOR " END INDINTERMED_B25C,"
    " 0 PROCEMI_B26, P.VERSAO_PROCEDIMENTO VERPROC_B27,"
    " CASE WHEN N.FORMA_EMISSAO <> 1 THEN " TX2_DATAHORA("N.DATA_CONTINGENCIA") " END DHCONT_B28,"
    " CASE WHEN N.FORMA_EMISSAO <> 1 THEN N.JUSTIFICATIVA_CONTINGENCIA END XJUST_B29,"
    " CASE WHEN E.TIPO_PESSOA = 'F' THEN NULL ELSE ORVEX.SO_NUMERO(E.CGC) END CNPJ_C02,"
    " CASE WHEN E.TIPO_PESSOA = 'F' THEN ORVEX.SO_NUMERO(E.CGC) END CPF_C02A,"
    " E.RAZAO_SOCIAL XNOME_C03, E.NOME_FANTASIA XFANT_C04, E.ENDERECO XLGR_C06, E.NUMERO NRO_C07, NULL XCPL_C08,"
    " E.BAIRRO XBAIRRO_C09, E.CODIGO_MUNICIPIO CMUN_C10, E.CIDADE XMUN_C11, E.UF UF_C12, ORVEX.SO_NUMERO(E.CEP) CEP_C13,"
    " '1058' CPAIS_C14, 'BRASIL' XPAIS_C15, ORVEX.SO_NUMERO(E.FONE) FONE_C16,"
    " ORVEX.SO_NUMERO(E.INSCRICAO_ESTADUAL) IE_C17, NULL IEST_C18, E.REGIME_TRIBUTARIO CRT_C21,"
    " CASE WHEN D.CPF_CNPJ IS NULL OR D.UF = 'EX' THEN ' ' WHEN LENGTH(" TX2_DOC_DEST ") = 14 THEN " TX2_DOC_DEST
    " END CNPJ_E02,"
    " CASE WHEN NVL(D.UF, ' ') <> 'EX' AND LENGTH(" TX2_DOC_DEST ") < 14 THEN " TX2_DOC_DEST " END CPF_E03,"
    " CASE WHEN D.UF = 'EX' THEN D.CPF_CNPJ END IDESTRANGEIRO_E03A,"
    " CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'"
    " ELSE D.NOME END XNOME_E04, D.INDICADOR_IE INDIEDEST_E16A, D.ENDERECO XLGR_E06, D.NUMERO NRO_E07, NULL XCPL_E08,"
    " D.BAIRRO XBAIRRO_E09, D.CODIGO_MUNICIPIO CMUN_E10, D.CIDADE XMUN_E11, D.UF UF_E12, ORVEX.SO_NUMERO(D.CEP) CEP_E13,"
    " CASE WHEN D.UF = 'EX' THEN N.CODIGO_PAIS_DEST"
    " WHEN D.ID_ENTIDADE IS NOT NULL THEN '1058' END CPAIS_E14,"
    " CASE WHEN D.UF = 'EX' THEN N.NOME_PAIS_DEST"
    " WHEN D.ID_ENTIDADE IS NOT NULL THEN 'BRASIL' END XPAIS_E15,"
    " ORVEX.SO_NUMERO(D.FONE) FONE_E16, CASE WHEN " TX2_SEM_IE " THEN NULL ELSE ORVEX.SO_NUMERO(D.RG_INSCRICAO) END IE_E17,"
    " CASE WHEN LENGTH(TRIM(C.SUFRAMA)) > 0 THEN C.SUFRAMA END ISUF_E18,"
    " SUBSTR(TRIM(C.EMAIL_FINANCEIRO), 1, 60) EMAIL_E19,"
    " CASE WHEN N.BASE_ICMS IS NULL OR " TX2_ZERA_ICMS " THEN '0' ELSE " TX2_DUAS("N.BASE_ICMS") " END VBC_W03,"
    " CASE WHEN N.VALOR_ICMS IS NULL OR " TX2_ZERA_ICMS " THEN '0' WHEN " TX2_L4 " THEN "
    TX2_DUAS("N.VALOR_ICMS - NVL(N.VALOR_FCP, 0)") " ELSE " TX2_DUAS("N.VALOR_ICMS") " END VICMS_W04,"
    " " TX2_VALOR("N.VALOR_ICMS_DESONERADO") " VICMSDESON_W04A, " TX2_VALOR("N.BASE_ICMS_ST") " VBCST_W05,"
    " CASE WHEN " TX2_L4 " THEN " TX2_DUAS("NVL(N.VALOR_ICMS_ST, 0) - NVL(N.VALOR_FCP_ST, 0) - NVL(N.VALOR_FCP_ST_RETIDO, 0)")
    " ELSE " TX2_VALOR("N.VALOR_ICMS_ST") " END VST_W06,"
    " CASE WHEN " TX2_L4 " THEN " TX2_DUAS("NVL(N.VALOR_FCP_ST, 0)") " END VFCPST_W06A,"
    " CASE WHEN " TX2_L4 " THEN " TX2_DUAS("NVL(N.VALOR_FCP_ST_RETIDO, 0)") " END VFCPSTRET_W06B,"
    " " TX2_VALOR("N.TOTAL_PRODUTOS") " VPROD_W07, " TX2_VALOR("N.VALOR_FRETE") " VFRETE_W08,"
    " " TX2_VALOR("N.VALOR_SEGURO") " VSEG_W09, " TX2_VALOR("N.VALOR_DESCONTO") " VDESC_W10,"
    " " TX2_VALOR("N.VALOR_II") " VII_W11, " TX2_VALOR("N.VALOR_IPI") " VIPI_W12,"
    " CASE WHEN " TX2_L4 " THEN '0.00' END VIPIDEVOL_W12A,"
    " " TX2_VALOR("N.VALOR_PIS") " VPIS_W13, " TX2_VALOR("N.VALOR_COFINS") " VCOFINS_W14,"
    " " TX2_VALOR("N.DESPESAS_ACESSORIAS") " VOUTRO_W15, " TX2_VALOR("N.VALOR_TOTAL") " VNF_W16,"
    " " TX2_VALOR("N.VALOR_TOTAL_TRIBUTOS") " VTOTTRIB_W16A, N.MODALIDADE_FRETE MODFRETE_X02,"
    " CASE WHEN NVL(T.UF, ' ') <> 'EX' AND LENGTH(" TX2_DOC_TRANSP ") = 14 THEN " TX2_DOC_TRANSP " END CNPJ_X04,"
    " CASE WHEN NVL(T.UF, ' ') <> 'EX' AND LENGTH(" TX2_DOC_TRANSP ") < 14 THEN " TX2_DOC_TRANSP " END CPF_X05,"
    " CASE WHEN T.CGC IS NOT NULL OR T.UF = 'EX' THEN T.RAZAO_SOCIAL END XNOME_X06,"
    " CASE WHEN T.CGC IS NOT NULL OR T.UF = 'EX' THEN ORVEX.SO_NUMERO(T.INSCRICAO_ESTADUAL) END IE_X07,"
    " CASE WHEN T.CGC IS NOT NULL OR T.UF = 'EX' THEN TRIM(T.ENDERECO || ' ' || T.NUMERO) END XENDER_X08,"
    " CASE WHEN T.CGC IS NOT NULL OR T.UF = 'EX' THEN T.CIDADE END XMUN_X09,"
    " CASE WHEN T.CGC IS NOT NULL OR T.UF = 'EX' THEN T.UF END UF_X10,"
    " CASE WHEN " TX2_VEICULO " THEN N.PLACA_VEICULO END PLACA_X19,"
    " CASE WHEN " TX2_VEICULO " AND N.PLACA_VEICULO IS NOT NULL THEN N.UF_PLACA END UF_X20,"
    " CASE WHEN " TX2_VEICULO " THEN N.RNTC END RNTC_X21,"
    " CASE WHEN " TX2_VEICULO " AND R.SEQUENCIAL_ROMANEIO IS NOT NULL THEN NVL(" TX2_CARRETA ", ' ') END PLACA_X23,"
    " CASE WHEN " TX2_VEICULO " AND " TX2_CARRETA " IS NOT NULL THEN"
    " (SELECT R3.UF_PLACA_CARRETA FROM ORVEX_VEN.ROMANEIO R3"
    " WHERE R3.SEQUENCIAL_ROMANEIO = NVL(R.TRANSBORDO_CARGA, R.SEQUENCIAL_ROMANEIO)) END UF_X24,"
    " N.QUANTIDADE_VOLUMES QVOL_X27, N.ESPECIE_VOLUMES ESP_X28, N.MARCA_VOLUMES MARCA_X29,"
    " TO_CHAR(N.PESO_LIQUIDO, 'FM999999999990.000') PESOL_X31, TO_CHAR(N.PESO_BRUTO, 'FM999999999990.000') PESOB_X32,"
    " R.NUMERO_LACRE NLACRE_X34, N.INFORMACOES_COMPLEMENTARES INFCPL_Z03, :impressora_edoc IMPRESSORA,"
    " " TX2_ID_DEST " IDDEST_B11A,"
    " CASE WHEN NVL(N.VALOR_ICMS_UF_DEST, 0) > 0 THEN " TX2_DUAS("NVL(N.VALOR_FCP_UF_DEST, 0)") " END VFCPUFDEST_W04C,"
    " CASE WHEN NVL(N.VALOR_ICMS_UF_DEST, 0) > 0 THEN " TX2_DUAS("N.VALOR_ICMS_UF_DEST") " END VICMSUFDEST_W04E,"
    " CASE WHEN NVL(N.VALOR_ICMS_UF_DEST, 0) > 0 THEN " TX2_DUAS("NVL(N.VALOR_ICMS_UF_REMET, 0)") " END VICMSUFREMET_W04G,"
    " CASE WHEN :LAYOUT = '3' THEN NULL WHEN NVL(N.CONSUMIDOR_FINAL, 0) = 1 AND D.INDICADOR_IE = 9 AND (" TX2_ID_DEST
    ") = 2 THEN '0' ELSE " TX2_DUAS("NVL(N.VALOR_FCP, 0)") " END VFCP_W04H,"
    " CASE WHEN " TX2_RETENCAO " THEN " TX2_DUAS("N.VALOR_SERVICO_TRANSP") " END VSERV_X12,"
    " CASE WHEN " TX2_RETENCAO " THEN " TX2_DUAS("N.BASE_ICMS_RET_TRANSP") " END VBCRET_X13,"
    " CASE WHEN " TX2_RETENCAO " THEN " TX2_DUAS("N.ALIQUOTA_ICMS_RET_TRANSP") " END PICMSRET_X14,"
    " CASE WHEN " TX2_RETENCAO " THEN " TX2_DUAS("N.VALOR_ICMS_RET_TRANSP") " END VICMSRET_X15,"
    " CASE WHEN " TX2_RETENCAO " THEN N.CFOP_TRANSP END CFOP_X16,"
    " CASE WHEN " TX2_RETENCAO " THEN E.CODIGO_MUNICIPIO END CMUNFG_X17,"
    " CASE WHEN " TX2_L4 " THEN P.CNPJ_RESP_TECNICO END CNPJ_ZD02,"
    " CASE WHEN " TX2_L4 " THEN P.CONTATO_RESP_TECNICO END XCONTATO_ZD04,"
    " CASE WHEN " TX2_L4 " THEN P.EMAIL_RESP_TECNICO END EMAIL_ZD05,"
    " CASE WHEN " TX2_L4 " THEN P.FONE_RESP_TECNICO END FONE_ZD06,"
    " CASE WHEN " TX2_CSRT " THEN P.ID_CSRT_RESP_TECNICO END IDCSRT_ZD08,"
    " CASE WHEN " TX2_CSRT " THEN " TX2_HASH " END HASHCSRT_ZD09,"
    " E.TIPO_PESSOA, N.ID_NOTA_FISCAL ID_NOTA"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_NFE.PARAMETROS P, ORVEX_FIS.EMPRESA E, ORVEX_VEN.ENTIDADE D,"
    " ORVEX_FIN.CLIENTE C, ORVEX_VEN.TRANSPORTADORA T, ORVEX_VEN.ROMANEIO R"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND NVL(N.VISUALIZAR, 1) = 1 AND P.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
    " AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND D.ID_ENTIDADE (+) = N.ID_ENTIDADE_DEST"
    " AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA"
    " AND R.SEQUENCIAL_ROMANEIO (+) = N.SEQUENCIAL_ROMANEIO"
    // taken with the rest of the note's conditions, though no field reads them yet
    " AND :existeCST51 IN (0, 1) AND :AMBIENTE IS NOT NULL";

// Through the item view, which holds the items' tax situation whatever the note's direction.
const char* const kExisteCST900 =
    "SELECT MAX(NOTA) FROM ORVEX_NFE.VW_ITEM_NFE2 WHERE NOTA = :id_nota AND CST_ICMS = '900'";
const char* const kExisteCST51 =
    "SELECT MAX(NOTA) FROM ORVEX_NFE.VW_ITEM_NFE2 WHERE NOTA = :id_nota AND CST_ICMS IN ('051', '151', '251')";
const char* const kParametrosVendas =
    "SELECT NVL(NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIAR_TRANSP_OP_INTERMUN FROM ORVEX_VEN.PARAMETROS"
    " WHERE CODIGO_EMPRESA = :codigo_empresa";

// The key of each model-55 document this note references, never a cancelled or denied one.
const char* const kRefDevolucao =
    "SELECT CASE WHEN :LAYOUT = '2' THEN R.CHAVE_ACESSO END REFNFE_B13,"
    " CASE WHEN :LAYOUT <> '2' THEN R.CHAVE_ACESSO END REFNFE_BA02, N.ID_NOTA_FISCAL CHAVE"
    " FROM ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO V, ORVEX_NFE.NOTA_FISCAL N, ORVEX_NFE.NOTA_FISCAL R"
    " WHERE V.ID_NOTA_FISCAL = :id_nota AND N.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL"
    " AND R.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL_REFERENCIA AND NVL(R.MODELO, '55') = '55'"
    " AND R.CHAVE_ACESSO IS NOT NULL AND NVL(R.SITUACAO, 'D') NOT IN ('C', 'G')"
    " AND (R.SITUACAO = 'A' OR NVL(R.EMITENTE, 0) = 0)"
    " ORDER BY V.ID_NOTA_FISCAL_REFERENCIA";
// The producer notes of an incoming cattle note.
const char* const kRefNotasProdutor =
    "SELECT CASE WHEN :LAYOUT = '2' THEN N.CODIGO_UF END CUF_B20B, CASE WHEN :LAYOUT <> '2' THEN N.CODIGO_UF END CUF_BA11,"
    " CASE WHEN :LAYOUT = '2' THEN TO_CHAR(V.DATA_EMISSAO, 'YYMM') END AAMM_B20C,"
    " CASE WHEN :LAYOUT <> '2' THEN TO_CHAR(V.DATA_EMISSAO, 'YYMM') END AAMM_BA12,"
    " CASE WHEN :LAYOUT = '2' AND LENGTH(ORVEX.SO_NUMERO(V.CPF_CNPJ)) > 11 THEN ORVEX.SO_NUMERO(V.CPF_CNPJ) END CNPJ_B20D,"
    " CASE WHEN :LAYOUT <> '2' AND LENGTH(ORVEX.SO_NUMERO(V.CPF_CNPJ)) > 11 THEN ORVEX.SO_NUMERO(V.CPF_CNPJ) END CNPJ_BA13,"
    " CASE WHEN :LAYOUT = '2' AND LENGTH(ORVEX.SO_NUMERO(V.CPF_CNPJ)) <= 11 THEN ORVEX.SO_NUMERO(V.CPF_CNPJ) END CPF_B20E,"
    " CASE WHEN :LAYOUT <> '2' AND LENGTH(ORVEX.SO_NUMERO(V.CPF_CNPJ)) <= 11 THEN ORVEX.SO_NUMERO(V.CPF_CNPJ) END CPF_BA14,"
    " CASE WHEN :LAYOUT = '2' THEN NVL(ORVEX.SO_NUMERO(V.INSCRICAO_PRODUTOR), 'ISENTO') END IE_B20F,"
    " CASE WHEN :LAYOUT <> '2' THEN NVL(ORVEX.SO_NUMERO(V.INSCRICAO_PRODUTOR), 'ISENTO') END IE_BA15,"
    " CASE WHEN :LAYOUT = '2' THEN '04' END MOD_B20G, CASE WHEN :LAYOUT <> '2' THEN '04' END MOD_BA16,"
    " CASE WHEN :LAYOUT = '2' THEN '0' END SERIE_B20H, CASE WHEN :LAYOUT <> '2' THEN '0' END SERIE_BA17,"
    " CASE WHEN :LAYOUT = '2' THEN V.NUMERO_NOTA END NNF_B20HA, CASE WHEN :LAYOUT <> '2' THEN V.NUMERO_NOTA END NNF_BA18,"
    " NULL REFNFE_BA02, V.ID_NOTA CHAVE"
    " FROM ORVEX_NFE.VW_NOTA_FISCAL_PRODUTOR2 V, ORVEX_NFE.NOTA_FISCAL N"
    " WHERE V.ID_NOTA = :id_nota AND N.ID_NOTA_FISCAL = V.ID_NOTA ORDER BY V.NUMERO_NOTA";

// The incoming note that an incoming note complements: its key when it has one, else the paper
// note (state, month, supplier, model "01") or, for an adjustment in layout 4, the producer's note.
#define TX2_CHAVE_C "NVL(NC.CHAVE_ACESSO_NFE, NFC.CHAVE_ACESSO)"
// a note without its NF-e here counts as not authorised, never as unknown
#define TX2_AUTORIZADA_C "(NVL(NFC.SITUACAO, ' ') = 'A' AND " TX2_CHAVE_C " IS NOT NULL)"
#define TX2_COM_CHAVE                                                                                \
    "((:LAYOUT <> '4' AND " TX2_AUTORIZADA_C ") OR (:LAYOUT = '4' AND NC.CHAVE_ACESSO_NFE IS NOT NULL))"
#define TX2_PAPEL                                                                                          \
    "((:LAYOUT <> '4' AND NOT " TX2_AUTORIZADA_C ") OR (:LAYOUT = '4' AND NC.CHAVE_ACESSO_NFE IS NULL AND " \
    "N.FINALIDADE_EMISSAO = 2 AND NVL(NC.MODELO, '01') IN ('01', '1A')))"
#define TX2_PRODUTOR "(:LAYOUT = '4' AND NC.CHAVE_ACESSO_NFE IS NULL AND N.FINALIDADE_EMISSAO = 3)"
#define TX2_SERIE_C \
    "CASE WHEN NVL(ORVEX.SO_NUMERO(NC.SERIE), '#') <> NC.SERIE OR NC.SERIE IS NULL THEN '0' ELSE NC.SERIE END"
#define TX2_DOC_F "ORVEX.SO_NUMERO(F.CGC)"
#define TX2_L2(cond, valor) "CASE WHEN :LAYOUT = '2' AND " cond " THEN " valor " END"
#define TX2_LN(cond, valor) "CASE WHEN :LAYOUT <> '2' AND " cond " THEN " valor " END"
const char* const kRefComplementoEntrada =
    "SELECT " TX2_L2(TX2_COM_CHAVE, TX2_CHAVE_C) " REFNFE_B13,"
    " " TX2_L2(TX2_PAPEL, "ORVEX.CODIGO_UF_IBGE(F.UF)") " CUF_B15,"
    " " TX2_L2(TX2_PAPEL, "TO_CHAR(NC.DATA_EMISSAO, 'YYMM')") " AAMM_B16,"
    " " TX2_L2(TX2_PAPEL, "ORVEX.SO_NUMERO(N.CNPJ_CPF_DEST)") " CNPJ_B17,"
    " " TX2_L2(TX2_PAPEL, "'01'") " MOD_B18, " TX2_L2(TX2_PAPEL, TX2_SERIE_C) " SERIE_B19,"
    " " TX2_L2(TX2_PAPEL, "NC.NOTA_ENTRADA") " NNF_B20,"
    " " TX2_LN(TX2_COM_CHAVE, TX2_CHAVE_C) " REFNFE_BA02,"
    " " TX2_LN(TX2_PAPEL, "ORVEX.CODIGO_UF_IBGE(F.UF)") " CUF_BA04,"
    " " TX2_LN(TX2_PAPEL, "TO_CHAR(NC.DATA_EMISSAO, 'YYMM')") " AAMM_BA05,"
    " " TX2_LN(TX2_PAPEL, "ORVEX.SO_NUMERO(N.CNPJ_CPF_DEST)") " CNPJ_BA06,"
    " " TX2_LN(TX2_PAPEL, "'01'") " MOD_BA07, " TX2_LN(TX2_PAPEL, TX2_SERIE_C) " SERIE_BA08,"
    " " TX2_LN(TX2_PAPEL, "NC.NOTA_ENTRADA") " NNF_BA09,"
    " " TX2_LN(TX2_PRODUTOR, "ORVEX.CODIGO_UF_IBGE(F.UF)") " CUF_BA11,"
    " " TX2_LN(TX2_PRODUTOR, "TO_CHAR(NC.DATA_EMISSAO, 'YYMM')") " AAMM_BA12,"
    " " TX2_LN(TX2_PRODUTOR " AND LENGTH(" TX2_DOC_F ") > 11", TX2_DOC_F) " CNPJ_BA13,"
    " " TX2_LN(TX2_PRODUTOR " AND LENGTH(" TX2_DOC_F ") <= 11", TX2_DOC_F) " CPF_BA14,"
    " " TX2_LN(TX2_PRODUTOR, "NVL(ORVEX.SO_NUMERO(F.INSCRICAO_ESTADUAL), 'ISENTO')") " IE_BA15,"
    " " TX2_LN(TX2_PRODUTOR, "'04'") " MOD_BA16, " TX2_LN(TX2_PRODUTOR, "NVL(NC.SERIE, '0')") " SERIE_BA17,"
    " " TX2_LN(TX2_PRODUTOR, "NC.NOTA_ENTRADA") " NNF_BA18,"
    " NULL REFCTE_BA19, NULL REFECF_BA20, NULL MOD_BA21, NULL NECF_BA22, NULL NCOO_BA23, NC.SEQUENCIAL_NOTA_ENTRADA CHAVE"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_ENTRADA NE, ORVEX_MAT.NOTA_ENTRADA NC, ORVEX_NFE.NOTA_FISCAL NFC,"
    " ORVEX_MAT.FORNECEDOR F"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 0 AND NE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    " AND NC.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR AND NC.NOTA_ENTRADA = NE.NOTA_COMPLEMENTO"
    " AND NVL(NC.SERIE, ' ') = NVL(NE.SERIE_COMPLEMENTO, ' ') AND NC.SEQUENCIAL_NOTA_ENTRADA <> NE.SEQUENCIAL_NOTA_ENTRADA"
    " AND NFC.ID_NOTA_FISCAL (+) = NC.ID_NOTA_FISCAL AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"
    " AND (" TX2_COM_CHAVE " OR " TX2_PAPEL " OR " TX2_PRODUTOR ")"
    " ORDER BY NC.SEQUENCIAL_NOTA_ENTRADA";
// An outgoing normal note names the incoming notes of the goods it exports indirectly, found by the
// order's containers, the manual invoice's items or the order's items; closed or authorised only.
const char* const kRefExportacaoIndireta =
    "SELECT NE.CHAVE_ACESSO_NFE REFNFE_BA02, NE.SEQUENCIAL_NOTA_ENTRADA CHAVE"
    " FROM ORVEX_MAT.NOTA_ENTRADA NE, ORVEX_NFE.NOTA_FISCAL NF"
    " WHERE NE.CHAVE_ACESSO_NFE IS NOT NULL AND NF.ID_NOTA_FISCAL (+) = NE.ID_NOTA_FISCAL"
    " AND (NVL(NE.SITUACAO, 'F') = 'F' OR NF.SITUACAO = 'A')"
    " AND EXISTS (SELECT 1 FROM ORVEX_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 1"
    " AND NVL(N.FINALIDADE_EMISSAO, 1) = 1)"
    " AND NE.SEQUENCIAL_NOTA_ENTRADA IN ("
    "SELECT C.SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_VEN.CONTAINER_EXPORT_INDIRETA C, ORVEX_NFE.NOTA_FISCAL N"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND C.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    " UNION SELECT I.SEQUENCIAL_NOTA_ENTRADA_EXPORT FROM ORVEX_NFE.ITEM_NOTA I, ORVEX_NFE.NOTA_FISCAL N"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND N.ORIGEM = 'A' AND I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    " UNION SELECT P.SEQUENCIAL_NOTA_ENTRADA_EXPORT FROM ORVEX_VEN.ITEM_PEDIDO P, ORVEX_NFE.NOTA_FISCAL N"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)"
    " ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA";
// The outgoing model-55 notes tied to an incoming note, but those it returns (written as returns).
const char* const kRefEntradaDocumentos =
    "SELECT S.CHAVE_ACESSO REFNFE_BA02, S.ID_NOTA_FISCAL CHAVE"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_ENTRADA_DOCUMENTOS D, ORVEX_NFE.NOTA_FISCAL S"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    " AND S.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL AND S.TIPO_DOCUMENTO = 1 AND NVL(S.MODELO, '55') = '55'"
    " AND S.CHAVE_ACESSO IS NOT NULL AND NVL(S.SITUACAO, 'D') NOT IN ('C', 'G')"
    " AND NOT EXISTS (SELECT 1 FROM ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO V WHERE V.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    " AND V.ID_NOTA_FISCAL_REFERENCIA = S.ID_NOTA_FISCAL)"
    " ORDER BY S.ID_NOTA_FISCAL";
// The keys an outgoing note lists (typed, or those of the documents picked by id), and the notes
// of the export batches its order's items came from.
const char* const kRefSaidaDocumentos =
    "SELECT NVL(D.CHAVE_ACESSO, R.CHAVE_ACESSO) REFNFE_BA02, N.ID_NOTA_FISCAL CHAVE"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS D, ORVEX_NFE.NOTA_FISCAL R"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 1 AND D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
    " AND R.ID_NOTA_FISCAL (+) = D.ID_NOTA_FISCAL_REFERENCIADA AND NVL(D.CHAVE_ACESSO, R.CHAVE_ACESSO) IS NOT NULL"
    " UNION SELECT L.CHAVE_ACESSO, N.ID_NOTA_FISCAL"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_VEN.ITEM_PEDIDO P, ORVEX_NFE.NOTA_FISCAL L"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 1 AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    " AND L.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL_LOTE_EXPORT AND L.CHAVE_ACESSO IS NOT NULL"
    " ORDER BY 1";
#define TX2_REFERIDO(modelos)                                                                                  \
    " FROM ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO V, ORVEX_NFE.NOTA_FISCAL R"                                      \
    " WHERE V.ID_NOTA_FISCAL = :id_nota AND R.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL_REFERENCIA AND R.MODELO IN " \
    modelos " AND NVL(R.SITUACAO, 'D') NOT IN ('C', 'G')"
// Fiscal coupons of a point of sale; layout 2 has no group for them.
const char* const kRefECF =
    "SELECT R.MODELO MOD_BA21, LPAD(NVL(R.SERIE, '0'), 3, '0') NECF_BA22, R.NUMERO_DOCUMENTO NCOO_BA23,"
    " R.ID_NOTA_FISCAL CHAVE" TX2_REFERIDO("('2D', '2B')") " AND :LAYOUT <> '2' ORDER BY R.ID_NOTA_FISCAL";
// SAT coupons and NFC-e, by their keys.
const char* const kRefCupom =
    "SELECT R.CHAVE_ACESSO REFNFE_BA02, R.ID_NOTA_FISCAL CHAVE" TX2_REFERIDO("('59', '65')")
    " AND R.CHAVE_ACESSO IS NOT NULL ORDER BY R.ID_NOTA_FISCAL";
// A return names the indirect-export incoming notes in the containers of the orders it returns,
// found by its return bulletins or the outgoing notes it is tied to.
const char* const kRefDevolucaoExportIndireta =
    "SELECT NE.CHAVE_ACESSO_NFE REFNFE_BA02, NE.SEQUENCIAL_NOTA_ENTRADA CHAVE FROM ORVEX_MAT.NOTA_ENTRADA NE"
    " WHERE NE.CHAVE_ACESSO_NFE IS NOT NULL AND NE.SEQUENCIAL_NOTA_ENTRADA IN ("
    "SELECT C.SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_VEN.CONTAINER_EXPORT_INDIRETA C WHERE C.SEQUENCIAL_PEDIDO IN ("
    "SELECT B.SEQUENCIAL_PEDIDO FROM ORVEX_VEN.BOLETIM_OCORRENCIA_DEV B, ORVEX_NFE.NOTA_FISCAL N"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 0 AND N.FINALIDADE_EMISSAO = 4"
    " AND B.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    " UNION SELECT S.SEQUENCIAL_PEDIDO FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.NOTA_ENTRADA_DOCUMENTOS D,"
    " ORVEX_NFE.NOTA_FISCAL S WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 0 AND N.FINALIDADE_EMISSAO = 4"
    " AND D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND S.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL))"
    " ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA";

const char* const kFatura =
    "SELECT N.NUMERO_DOCUMENTO NFAT_Y03, " TX2_DUAS("SUM(F.VDUP)") " VORIG_Y04,"
    " CASE WHEN :ambiente = 2 OR TRUNC(SYSDATE) >= TO_DATE('2018-09-03', 'YYYY-MM-DD') OR NVL(SUM(F.VDESC), 0) <> 0"
    " THEN " TX2_DUAS("NVL(SUM(F.VDESC), 0)") " END VDESC_Y05,"
    " " TX2_DUAS("SUM(F.VDUP) - NVL(SUM(F.VDESC), 0)") " VLIQ_Y06, N.ID_NOTA_FISCAL CHAVE"
    " FROM ORVEX_NFE.VW_FATURA_SAIDA2 F, ORVEX_NFE.NOTA_FISCAL N"
    " WHERE F.NOTA = :id_nota AND N.ID_NOTA_FISCAL = F.NOTA AND F.VDUP > 0"
    " GROUP BY N.NUMERO_DOCUMENTO, N.ID_NOTA_FISCAL";
const char* const kDuplicatas =
    "SELECT LPAD(TO_CHAR(F.SEQUENCIA), 3, '0') NDUP_Y08, F.DVENC DVENC_Y09, " TX2_DUAS("F.VDUP") " VDUP_Y10,"
    " F.NOTA CHAVE FROM ORVEX_NFE.VW_FATURA_SAIDA2 F WHERE F.NOTA = :id_nota AND F.VDUP > 0"
    " ORDER BY F.SEQUENCIA, F.DVENC, F.VDUP";
const char* const kExportacao =
    "SELECT NULL UFEMBARQ_ZA02, NULL XLOCEMBARQ_ZA03, X.UF_EMBARQUE UFSAIDAPAIS_ZA02, X.LOCAL_EMBARQUE XLOCEXPORTA_ZA03,"
    " X.ID_NOTA CHAVE FROM ORVEX_NFE.VW_COMERCIO_EXTERIOR2 X WHERE X.ID_NOTA = :id_nota";
// The branch's note of a billed order's note, or the early-slaughter map of a settlement's
// note when that note's own cattle earned the incentive; empty texts are left out.
#define TX2_MAPA "TRIM(ORVEX_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(N.CODIGO_EMPRESA, A.ID_ACERTO, 0))"
const char* const kObsCont =
    "SELECT 'Filial' XCAMPO_Z05, TRIM(PE.OBS_CONT) XTEXTO_Z06, N.ID_NOTA_FISCAL ID_NOTA"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_VEN.PEDIDO PE"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 1 AND N.ORIGEM = 'F'"
    " AND PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND LENGTH(TRIM(PE.OBS_CONT)) > 0"
    " UNION ALL"
    " SELECT 'Precoce_MS', " TX2_MAPA ", N.ID_NOTA_FISCAL FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_PEC.ACERTO A"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND N.TIPO_DOCUMENTO = 0 AND A.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    " AND EXISTS (SELECT 1 FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    " AND NVL(I.INCENTIVO_PRECOCE, 0) <> 0) AND LENGTH(" TX2_MAPA ") > 0";
const char* const kAutorizaXML =
    "SELECT CASE WHEN LENGTH(A.CPF_CNPJ) = 14 THEN A.CPF_CNPJ END CNPJ_GA02,"
    " CASE WHEN LENGTH(A.CPF_CNPJ) < 14 THEN A.CPF_CNPJ END CPF_GA03, A.ID_NOTA_FISCAL CHAVE"
    " FROM ORVEX_NFE.NOTA_FISCAL_AUTORIZA_XML A WHERE A.ID_NOTA_FISCAL = :id_nota ORDER BY A.CPF_CNPJ";
const char* const kEmailsNota =
    "SELECT N.NUMERO_DOCUMENTO, M.EMAIL, CASE WHEN M.ID_ENTIDADE = N.ID_ENTIDADE_DEST THEN 'D' ELSE 'T' END QUEM"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_VEN.TRANSPORTADORA T, ORVEX_VEN.ENTIDADE_EMAIL M"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA"
    " AND M.TIPO_MAIL = 'FA' AND (M.ID_ENTIDADE = N.ID_ENTIDADE_DEST OR M.ID_ENTIDADE = T.ID_ENTIDADE)"
    " ORDER BY M.ID_ENTIDADE_EMAIL";
const char* const kNumeroNota = "SELECT NUMERO_DOCUMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :id_nota";
const char* const kCategoriaEntrada =
    "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO,"
    " CASE WHEN N.ORIGEM = 'ES' AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N' AND C.TIPO_MOVIMENTACAO_CANCELAMENTO IS NULL"
    " THEN 1 ELSE 0 END SEM_ESTORNO"
    " FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C"
    " WHERE N.ID_NOTA_FISCAL = :id_nota AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA";
const char* const kGravaTX2 = "UPDATE ORVEX_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :arquivo WHERE ID_NOTA_FISCAL = :id_nota";

// the statements' pieces stay in this file, also in a batched build
#undef TX2_AUTORIZADA_C
#undef TX2_CARRETA
#undef TX2_CHAVE_C
#undef TX2_COM_CHAVE
#undef TX2_DOC_F
#undef TX2_L2
#undef TX2_LN
#undef TX2_PAPEL
#undef TX2_PRODUTOR
#undef TX2_REFERIDO
#undef TX2_SERIE_C
#undef TX2_CSRT
#undef TX2_DATAHORA
#undef TX2_DOC_DEST
#undef TX2_DOC_TRANSP
#undef TX2_DUAS
#undef TX2_HASH
#undef TX2_ID_DEST
#undef TX2_INTERMEDIADOR
#undef TX2_L4
#undef TX2_MAPA
#undef TX2_RETENCAO
#undef TX2_SEM_IE
#undef TX2_VALOR
#undef TX2_VEICULO
#undef TX2_VIGENTE
#undef TX2_ZERA_ICMS

}  // namespace nfe_tx2_sql

namespace nfe_tx2_aux {

// Closes the query however the block is left.
struct Fecha {
    db::Query& q;
    ~Fecha() {
        try {
            q.Close();
        } catch (...) {
        }
    }
};

void Prepara(db::Query& q, const char* sql) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

void Abre(db::Query& q, int idNota) {
    q.Close();
    q.ParamByName("id_nota").SetValue(core::Variant(static_cast<long long>(idNota)));
    q.Open();
}

bool Existe(db::Query& q, int idNota) {
    Abre(q, idNota);
    Fecha f{q};
    return !q.IsEmpty() && !q.Fields(0).IsNull();
}

std::string LayoutParametro(int layout, const std::string& versao) {
    if (!versao.empty() && versao[0] == '2') return "2";
    return layout == 3 ? "3" : "4";
}

}  // namespace nfe_tx2_aux

using namespace nfe_tx2_aux;

class GeradorTX2NFe::Consultas {
public:
    Consultas() {
        Prepara(tagsNFe, nfe_tx2_sql::kTagsNFe);
        Prepara(existeCST900, nfe_tx2_sql::kExisteCST900);
        Prepara(parametrosVendas, nfe_tx2_sql::kParametrosVendas);
        Prepara(existeCST51, nfe_tx2_sql::kExisteCST51);
        Prepara(refComplementoEntrada, nfe_tx2_sql::kRefComplementoEntrada);
        Prepara(refExportacaoIndireta, nfe_tx2_sql::kRefExportacaoIndireta);
        Prepara(refDevolucao, nfe_tx2_sql::kRefDevolucao);
        Prepara(refEntradaDocumentos, nfe_tx2_sql::kRefEntradaDocumentos);
        Prepara(refSaidaDocumentos, nfe_tx2_sql::kRefSaidaDocumentos);
        Prepara(refECF, nfe_tx2_sql::kRefECF);
        Prepara(refCupom, nfe_tx2_sql::kRefCupom);
        Prepara(refNotasProdutor, nfe_tx2_sql::kRefNotasProdutor);
        Prepara(refDevolucaoExportIndireta, nfe_tx2_sql::kRefDevolucaoExportIndireta);
        Prepara(fatura, nfe_tx2_sql::kFatura);
        Prepara(duplicatas, nfe_tx2_sql::kDuplicatas);
        Prepara(exportacao, nfe_tx2_sql::kExportacao);
        Prepara(obsCont, nfe_tx2_sql::kObsCont);
        Prepara(autorizaXML, nfe_tx2_sql::kAutorizaXML);
        Prepara(emails, nfe_tx2_sql::kEmailsNota);
        Prepara(numeroNota, nfe_tx2_sql::kNumeroNota);
        Prepara(categoria, nfe_tx2_sql::kCategoriaEntrada);
    }
    db::Query tagsNFe, existeCST900, existeCST51, parametrosVendas, fatura, duplicatas, exportacao, obsCont,
        autorizaXML, emails, numeroNota, categoria;
    // the referenced documents, in the order the document lists them
    db::Query refComplementoEntrada, refExportacaoIndireta, refDevolucao, refEntradaDocumentos, refSaidaDocumentos,
        refECF, refCupom, refNotasProdutor, refDevolucaoExportIndireta;
    std::vector<db::Query*> referencias() {
        return {&refComplementoEntrada, &refExportacaoIndireta, &refDevolucao,     &refEntradaDocumentos,
                &refSaidaDocumentos,    &refECF,                &refCupom,         &refNotasProdutor,
                &refDevolucaoExportIndireta};
    }
};

std::string impressoraEDoc(const PreferenciaImpressaoEDoc& preferencia, bool padraoEscolhido) {
    if (!preferencia.existe || !preferencia.utilizaImpressaoEDoc || padraoEscolhido) return {};
    return preferencia.impressora;
}

std::string letraAmbiente(const std::string& rotulo) {
    const std::string r = core::text::Trim(rotulo);
    if (r.empty()) return "P";
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(r[0]))));
}

int geracaoLayout(const std::string& versaoXml) { return !versaoXml.empty() && versaoXml[0] == '3' ? 3 : 4; }

void validarSeriePessoaFisica(const std::string& serie, bool pessoaFisica) {
    if (!pessoaFisica) return;
    const std::string s = core::text::Trim(serie);
    const bool digitos = !s.empty() && s.size() <= 3 && s.find_first_not_of("0123456789") == std::string::npos;
    const int numero = digitos ? std::stoi(s) : -1;
    if (numero < 920 || numero > 969)
        throw core::Exception("Atenção! Série " + serie +
                              " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
                              "entre 920 e 969");
}

namespace nfe_tx2_aux {

void EscreveEmail(std::vector<std::string>& lista, const EmailsNota& e, const std::string& assunto,
                  const std::string& texto, bool anexaPdf) {
    const bool temDest = !core::text::Trim(e.destinatarios).empty();
    const bool temTransp = !core::text::Trim(e.transportadora).empty();
    if (!temDest && !temTransp) return;
    if (temDest) {
        lista.push_back("EmailDestinatario=" + e.destinatarios);
        if (temTransp) lista.push_back("EmailCCo=" + e.transportadora);
    } else {
        lista.push_back("EmailDestinatario=" + e.transportadora);
    }
    lista.push_back(assunto + e.numeroDocumento);
    lista.push_back(texto);
    if (anexaPdf) lista.push_back("AnexaPDF=1");
}

std::string TrocaVirgulas(std::string s) {
    for (char& c : s)
        if (c == ',') c = ';';
    return s;
}

}  // namespace nfe_tx2_aux

void escreverEmailNFe(std::vector<std::string>& lista, const EmailsNota& emails) {
    EscreveEmail(lista, emails, "Assunto=NOTA FISCAL ELETRÔNICA : ",
                 "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", true);
}

void escreverEmailNFSe(std::vector<std::string>& lista, EmailsNota emails) {
    emails.destinatarios = TrocaVirgulas(emails.destinatarios);
    emails.transportadora = TrocaVirgulas(emails.transportadora);
    EscreveEmail(lista, emails, "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ",
                 "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ", false);
}

GeradorTX2NFe::GeradorTX2NFe(JanelaTX2NFe& janela) : janela_(janela), q_(std::make_unique<Consultas>()) {}
GeradorTX2NFe::~GeradorTX2NFe() = default;

void GeradorTX2NFe::gerarTX2NFe(TNFe& nota) {
    nota.NFe.clear();
    auto& lista = nota.NFe;
    lista.push_back("INCLUIR");
    const int layout = geracaoLayout(janela_.versaoXml());
    const std::string layoutParam = LayoutParametro(layout, janela_.versaoXml());

    db::Query& vendas = q_->parametrosVendas;
    vendas.Close();
    vendas.ParamByName("codigo_empresa").SetValue(core::Variant(static_cast<long long>(janela_.codigoEmpresa())));
    vendas.Open();
    long long naoEnviaTransp = 0;
    {
        Fecha f{vendas};
        if (!vendas.IsEmpty() && !vendas.Fields(0).IsNull()) naoEnviaTransp = vendas.Fields(0).AsInteger();
    }

    db::Query& tags = q_->tagsNFe;
    tags.Close();
    tags.ParamByName("existeCST900").SetValue(core::Variant(Existe(q_->existeCST900, nota.id_nota) ? 1LL : 0LL));
    tags.ParamByName("existeCST51").SetValue(core::Variant(Existe(q_->existeCST51, nota.id_nota) ? 1LL : 0LL));
    tags.ParamByName("AMBIENTE").SetValue(core::Variant(letraAmbiente(janela_.rotuloAmbiente())));
    const std::string impressora = impressoraEDoc(janela_.preferenciaImpressao(), janela_.impressoraPadraoEscolhida());
    tags.ParamByName("impressora_edoc").SetValue(impressora.empty() ? core::Variant() : core::Variant(impressora));
    tags.ParamByName("NAO_ENVIA_TRANSP").SetValue(core::Variant(naoEnviaTransp));
    tags.ParamByName("LAYOUT").SetValue(core::Variant(layoutParam));
    Abre(tags, nota.id_nota);
    ContextoItensNFe itens;
    {
        Fecha f{tags};
        const std::string id = tags.IsEmpty() ? std::string() : tags.FieldByName("ID_A03").AsString();
        nota.chave_acesso = id.size() > 3 ? id.substr(3, 44) : std::string();
        if (core::text::Trim(nota.chave_acesso).empty())
            throw core::Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
        tags.First();
        while (!tags.Eof()) {
            if (tags.FieldByName("TPNF_B11").AsString() == "0") validarCategoriaNotaEntrada(nota.id_nota);
            validarSeriePessoaFisica(tags.FieldByName("SERIE_B07").AsString(),
                                     tags.FieldByName("TIPO_PESSOA").AsString() == "F");
            // every field up to the emitter's kind, which only the series check reads
            std::vector<std::string> cabecalho;
            gerarTX2Registro(cabecalho, tags);
            for (auto& linha : cabecalho)
                if (linha.rfind("TIPO_PESSOA=", 0) != 0) lista.push_back(std::move(linha));
            escreverReferencias(lista, nota.id_nota, layoutParam);
            escreverCobranca(lista, nota.id_nota);
            escreverGrupoUnico(lista, q_->exportacao, nota.id_nota);
            escreverGrupoUnico(lista, q_->obsCont, nota.id_nota);
            gerarTX2AutorizadosXml(lista, nota.id_nota);

            itens.layout = layout;
            itens.empresa = janela_.codigoEmpresa();
            itens.regimeTributario = static_cast<int>(tags.FieldByName("CRT_C21").AsInteger());
            itens.ufDestinatario = tags.FieldByName("UF_E12").AsString();
            itens.interestadual = tags.FieldByName("IDDEST_B11A").AsString() == "2";
            itens.consumidorFinal = tags.FieldByName("INDFINAL_B25A").AsString() == "1";
            itens.indicadorIEDest = static_cast<int>(tags.FieldByName("INDIEDEST_E16A").AsInteger());
            itens.ambiente = janela_.identificacaoAmbienteNFe();
            itens.modelo = tags.FieldByName("MOD_B06").AsString();
            itens.entrada = tags.FieldByName("TPNF_B11").AsString() == "0";
            itens.versaoXml = janela_.versaoXml();
            tags.Next();
        }
    }
    gerarTX2ItensNFe(lista, nota.id_nota, itens);
    gerarTX2PagamentoNFe(lista, nota.id_nota);
    gerarTX2EmailNFe(nota);
    lista.push_back("SALVAR");
    gravarTX2NFe(nota);
}

void GeradorTX2NFe::escreverReferencias(std::vector<std::string>& lista, int idNota, const std::string& layout) {
    for (db::Query* q : q_->referencias()) {
        q->Close();
        if (db::Param* p = q->GetParams().FindParam("LAYOUT")) p->SetValue(core::Variant(layout));
        Abre(*q, idNota);
        Fecha f{*q};
        for (q->First(); !q->Eof(); q->Next()) {
            lista.push_back("INCLUIRPARTE=Nref");
            gerarTX2Registro(lista, *q);
            lista.push_back("SALVARPARTE=Nref");
        }
    }
}

void GeradorTX2NFe::escreverCobranca(std::vector<std::string>& lista, int idNota) {
    db::Query& fatura = q_->fatura;
    fatura.Close();
    fatura.ParamByName("ambiente").SetValue(core::Variant(static_cast<long long>(janela_.identificacaoAmbienteNFe())));
    Abre(fatura, idNota);
    Fecha ff{fatura};
    if (fatura.IsEmpty()) return;
    lista.push_back("INCLUIRCOBRANCA");
    gerarTX2Registro(lista, fatura);
    lista.push_back("SALVARCOBRANCA");
    db::Query& dup = q_->duplicatas;
    Abre(dup, idNota);
    Fecha fd{dup};
    for (dup.First(); !dup.Eof(); dup.Next()) {
        lista.push_back("INCLUIRCOBRANCA");
        gerarTX2Registro(lista, dup);
        lista.push_back("SALVARCOBRANCA");
    }
}

void GeradorTX2NFe::escreverGrupoUnico(std::vector<std::string>& lista, db::Query& consulta, int idNota) {
    Abre(consulta, idNota);
    Fecha f{consulta};
    if (!consulta.IsEmpty()) gerarTX2Registro(lista, consulta);
}

void GeradorTX2NFe::gerarTX2AutorizadosXml(std::vector<std::string>& lista, int idNota) {
    db::Query& q = q_->autorizaXML;
    Abre(q, idNota);
    Fecha f{q};
    for (q.First(); !q.Eof(); q.Next()) {
        lista.push_back("INCLUIRPARTE=AUTXML");
        gerarTX2Registro(lista, q);
        lista.push_back("SALVARPARTE=AUTXML");
    }
}

EmailsNota GeradorTX2NFe::obterEmailsNota(int idNota) {
    EmailsNota e;
    db::Query& numero = q_->numeroNota;
    Abre(numero, idNota);
    {
        Fecha f{numero};
        if (!numero.IsEmpty()) e.numeroDocumento = numero.Fields(0).AsString();
    }
    db::Query& q = q_->emails;
    Abre(q, idNota);
    Fecha f{q};
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string email = core::text::Trim(q.FieldByName("EMAIL").AsString());
        if (email.empty()) continue;
        std::string& alvo = q.FieldByName("QUEM").AsString() == "D" ? e.destinatarios : e.transportadora;
        alvo += (alvo.empty() ? "" : ",") + email;
    }
    return e;
}

void GeradorTX2NFe::gerarTX2EmailNFe(TNFe& nota) { escreverEmailNFe(nota.NFe, obterEmailsNota(nota.id_nota)); }

void GeradorTX2NFe::gerarTX2EmailNFSe(TNFe& nota) { escreverEmailNFSe(nota.NFe, obterEmailsNota(nota.id_nota)); }

bool GeradorTX2NFe::gravarTX2NFe(const TNFe& nota) {
    try {
        db::Query q;
        Prepara(q, nfe_tx2_sql::kGravaTX2);
        q.ParamByName("arquivo").SetValue(core::Variant(juntarTX2(nota.NFe)));
        q.ParamByName("id_nota").SetValue(core::Variant(static_cast<long long>(nota.id_nota)));
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        janela_.log("Falha ao gravar o arquivo TX2 da NFe " + std::to_string(nota.id_nota) + ": " + e.what(),
                    TCorLogEDoc::Vermelho);
        return false;
    }
}

void GeradorTX2NFe::validarCategoriaNotaEntrada(int idNota) {
    janela_.log("Validando Categoria da Nota de Entrada", TCorLogEDoc::Preto);
    db::Query& q = q_->categoria;
    Abre(q, idNota);
    Fecha f{q};
    if (!q.IsEmpty() && q.FieldByName("SEM_ESTORNO").AsInteger() == 1)
        throw core::Exception(
            "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
            "Categoria da Nota!\rCategoria de Entrada: " +
            q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsString() + "-" + q.FieldByName("DESCRICAO").AsString());
    janela_.log("Categoria da Nota de Entrada Validada!!", TCorLogEDoc::Preto);
}

}  // namespace edoc
