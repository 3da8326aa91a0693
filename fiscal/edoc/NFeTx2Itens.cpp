#include "fiscal/edoc/NFeTx2Itens.h"

#include <initializer_list>

#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/TX2.h"
#include "platform/db/Query.h"

namespace edoc {

namespace tx2_itens {

// SQL fragments the field rules are written with. I is the item row (with the product's package
// columns, EMBALAGEM, its row number LINHA and the note's company), P the one row of what the
// rules read of the note.
std::string D2(const std::string& e) { return "TO_CHAR(" + e + ", 'FM999999999990.00')"; }
std::string D4(const std::string& e) { return "TO_CHAR(" + e + ", 'FM999999999990.0000')"; }
std::string D10(const std::string& e) { return "TO_CHAR(" + e + ", 'FM999999999990.0000000000')"; }

std::string Lista(std::initializer_list<const char*> valores) {
    std::string s;
    for (const char* v : valores) s += std::string(s.empty() ? "" : ", ") + "'" + v + "'";
    return s;
}
// A rule for tags ending in the given digits holds whatever the first digit.
std::string TagFinal(std::initializer_list<const char*> finais) {
    return "SUBSTR(I.TAG_ICMS, 2, 2) IN (" + Lista(finais) + ")";
}
std::string TagEm(std::initializer_list<const char*> tags) { return "I.TAG_ICMS IN (" + Lista(tags) + ")"; }
std::string Quando(const std::string& condicao, const std::string& valor) {
    return "CASE WHEN " + condicao + " THEN " + valor + " END";
}
std::string NaoZero(const std::string& coluna) { return "NVL(" + coluna + ", 0) <> 0"; }
// The value with two decimals, no line when it is zero or missing.
std::string D2SeHouver(const std::string& coluna) { return Quando(NaoZero(coluna), D2(coluna)); }

const std::string kSimples =
    "(P.REGIME = 1 AND " + TagEm({"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"}) + ")";
const std::string kTagsIcms = "(" + TagFinal({"00", "10", "20", "51", "70", "90"}) + " OR I.TAG_ICMS = '900')";
const std::string kBase51Zero = "(" + TagFinal({"51"}) + " AND NVL(I.BASE_ICMS, 0) = 0)";
const std::string kTagsSt = "(" + TagFinal({"10", "30", "70", "90"}) + " OR " + TagEm({"203", "900"}) + ")";
const std::string kFcp = "(NVL(I.ALIQUOTA_FCP, 0) <> 0 AND P.CONSUMIDOR_ISENTO = 0)";
const std::string kTag60 = TagFinal({"60"});
const std::string kDifal = "NVL(I.ALIQUOTA_INTERNA_UF_DESTINO, 0) > 0";
const std::string kAnp = NaoZero("I.CODIGO_ANP");
const std::string kImportacao = "NVL(I.VALOR_II, 0) <> 0";
const std::string kQuantidade = "I.QUANTIDADE";

std::string Icms(const std::string& valor) {
    return "CASE WHEN " + kBase51Zero + " THEN NULL WHEN " + kTagsIcms + " THEN " + valor + " END";
}
std::string BasePisCofins(const char* cst, const std::string& valor) {
    return Quando(std::string(cst) + " NOT IN ('03', '04', '06', '07', '08', '09')", valor);
}
std::string ValorPisCofins(const char* cst, const std::string& valor) {
    return Quando(std::string(cst) + " NOT IN ('04', '06', '07', '08', '09')", valor);
}
std::string ZeroSeVazio(const std::string& coluna) { return "NVL(" + D2(coluna) + ", '0.00')"; }
std::string Quantidade(const std::string& valor) { return "CASE WHEN I.TIPO_DEVOLUCAO = 'V' THEN '0' ELSE " + valor + " END"; }

// One field line of the item: its name and its value in each layout (layout 4 empty: the same).
struct CampoItem {
    const char* nome;
    std::string layout3;
    std::string layout4;
};

const std::vector<CampoItem>& CamposItem() {
    static const std::vector<CampoItem> campos = {
        {"nItem_H02", "I.LINHA", ""},
        {"cProd_I02", "I.CODIGO_PRODUTO", ""},
        {"cEAN_I03", "NVL(I.EAN, ' ')",
         "CASE WHEN I.EMBALAGEM = 1 AND P.KORVELD = 1 THEN NVL((SELECT MAX(PE.EAN) FROM ORVEX_VEN.PRODUTO_EAN PE"
         " WHERE PE.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND PE.CODIGO_EMPRESA = I.EMPRESA AND PE.PADRAO = '14'"
         " AND ORVEX.VALIDA_GTIN(PE.EAN) = 1), NVL(I.EAN, 'SEM GTIN'))"
         " ELSE NVL(I.DUN14, NVL(I.EAN, 'SEM GTIN')) END"},
        {"cBarra_I03a", Quando("P.BARRA = 1", "I.CODIGO_BARRA"), ""},
        {"xProd_I04",
         "CASE WHEN I.CODIGO_ITEM_CLIENTE IS NOT NULL THEN I.CODIGO_ITEM_CLIENTE || ' - ' || I.DESCRICAO"
         " ELSE I.DESCRICAO END",
         ""},
        {"NCM_I05", "I.NCM", ""},
        {"CEST_I05c", "I.CEST", ""},
        {"indEscala_I05d", "NULL", Quando("I.CEST IS NOT NULL", "'S'")},
        {"CNPJFab_I05e", "NULL", ""},
        {"cBenef_I05f", "NULL", "I.CODIGO_BENEFICIO"},
        {"EXTIPI_I06", "NULL", ""},
        {"CFOP_I08", "I.CFOP", ""},
        {"uCom_I09", "I.UNIDADE_MEDIDA",
         "CASE WHEN I.EMBALAGEM = 1 THEN 'CX' ELSE NVL(I.UNIDADE_COMERCIAL, I.UNIDADE_MEDIDA) END"},
        {"qCom_I10", Quantidade(D4(kQuantidade)),
         Quantidade("CASE WHEN I.EMBALAGEM = 1 THEN " + D4("I.QUANTIDADE / I.QUANTIDADE_EMBALAGEM") + " ELSE " +
                    D4("NVL(I.QUANTIDADE_COMERCIAL, I.QUANTIDADE)") + " END")},
        {"vUnCom_I10a", D10("I.VALOR_UNITARIO"),
         "CASE WHEN I.EMBALAGEM = 1 THEN " + D10("I.VALOR_UNITARIO * I.QUANTIDADE_EMBALAGEM") + " ELSE " +
             D10("NVL(I.VALOR_UNITARIO_COMERCIAL, I.VALOR_UNITARIO)") + " END"},
        {"vProd_I11",
         "CASE WHEN I.ORIGEM_NOTA = 'A' AND NVL(I.VALOR_DESCONTO, 0) > 0 THEN " +
             D2("ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)") + " ELSE " + D2("I.TOTAL_ITEM") + " END",
         ""},
        {"cEANTrib_I12", "NVL(I.EAN, ' ')", "NVL(I.EAN, 'SEM GTIN')"},
        {"cBarraTrib_I71", Quando("P.BARRA = 1", "I.CODIGO_BARRA_TRIB"), Quando("P.BARRA = 1", "TRIM(I.CODIGO_BARRA_TRIB)")},
        {"uTrib_I13", "I.UNIDADE_MEDIDA", ""},
        {"qTrib_I14", Quantidade(D4("NVL(I.QUANTIDADE_TRIBUTAVEL, I.QUANTIDADE)")), ""},
        {"vUnTrib_I14a", D10("I.VALOR_UNITARIO"), ""},
        {"vFrete_I15", D2SeHouver("I.VALOR_FRETE"), ""},
        {"vSeg_I16", D2SeHouver("I.VALOR_SEGURO"), ""},
        {"vDesc_I17", D2SeHouver("I.VALOR_DESCONTO"), ""},
        {"vOutro_I17a", D2SeHouver("I.VALOR_OUTRAS"), ""},
        {"indTot_I17b", "1", ""},
        {"infAdProd_V01", "I.INFORMACOES_ADICIONAIS", ""},
        {"orig_N11", "CASE WHEN I.ORIGEM = 9 OR " + kSimples + " THEN '0' ELSE TO_CHAR(I.ORIGEM) END", ""},
        {"CST_N12", "CASE WHEN " + kSimples + " THEN NULL ELSE I.CST_ICMS END", ""},
        {"modBC_N13", "CASE WHEN " + TagFinal({"30", "40", "41", "50", "60"}) + " THEN NULL ELSE TO_CHAR(I.MODALIDADE_BC) END",
         ""},
        {"vBC_N15", Icms(D2("I.BASE_ICMS")), ""},
        {"pICMS_N16", Icms(D4("I.ALIQUOTA_ICMS")), Icms(D4("I.ALIQUOTA_ICMS - NVL(I.ALIQUOTA_FCP, 0)"))},
        {"vICMS_N17", Icms(D2("I.VALOR_ICMS")), Icms(D2("I.VALOR_ICMS - NVL(I.VALOR_FCP, 0)"))},
        {"vBCFCP_N17a", "NULL", Quando(kFcp + " AND " + TagFinal({"10", "20", "51", "70", "90"}), D2("I.BASE_FCP"))},
        {"pFCP_N17b", "NULL", Quando(kFcp + " AND " + TagFinal({"00", "10", "20", "51", "70", "90"}), D4("I.ALIQUOTA_FCP"))},
        {"vFCP_N17c", "NULL", Quando(kFcp + " AND " + TagFinal({"00", "10", "20", "51", "70", "90"}), D2("I.VALOR_FCP"))},
        {"vBCFCPST_N23a", "NULL", Quando(TagFinal({"10", "30", "70", "90"}), D2("I.BASE_FCP_ST"))},
        {"pFCPST_N23b", "NULL", Quando(TagFinal({"10", "30", "70", "90"}), D4("I.ALIQUOTA_FCP_ST"))},
        {"vFCPST_N23d", "NULL", Quando(TagFinal({"10", "30", "70", "90"}), D2("I.VALOR_FCP_ST"))},
        {"pST_N26a", "NULL", Quando(kTag60, D4("I.ALIQUOTA_ST_CONSUMIDOR"))},
        {"vICMSSubstituto_N26b", "NULL", Quando(kTag60, D2("I.VALOR_ICMS_SUBSTITUTO"))},
        {"vBCFCPSTRet_N27a", "NULL", Quando(kTag60, D2("I.BASE_FCP_ST_RETIDO"))},
        {"pFCPSTRet_N27b", "NULL", Quando(kTag60, D4("I.ALIQUOTA_FCP_ST_RETIDO"))},
        {"vFCPSTRet_N27d", "NULL", Quando(kTag60, D2("I.VALOR_FCP_ST_RETIDO"))},
        {"vICMSDeson_N28a", "NULL",
         Quando(NaoZero("I.VALOR_ICMS_DESONERADO") + " AND " + TagFinal({"20", "30", "40", "41", "50", "70", "90"}),
                D2("I.VALOR_ICMS_DESONERADO"))},
        {"modBCST_N18", Quando(kTagsSt, "TO_CHAR(I.MODALIDADE_BC_ST)"), ""},
        {"pMVAST_N19", "NULL",
         Quando(kTagsSt + " AND I.MODALIDADE_BC_ST = 4 AND " + NaoZero("I.PERC_MVA_ST"), D4("I.PERC_MVA_ST"))},
        {"vBCST_N21", Quando(kTagsSt + " AND " + NaoZero("I.VALOR_ICMS_ST"), D2("I.BASE_ICMS_ST")), ""},
        {"pICMSST_N22", Quando(kTagsSt + " AND " + NaoZero("I.VALOR_ICMS_ST"), D4("I.ALIQUOTA_ICMS_ST")),
         Quando(kTagsSt + " AND " + NaoZero("I.VALOR_ICMS_ST"), D4("I.ALIQUOTA_ICMS_ST - NVL(I.ALIQUOTA_FCP_ST, 0)"))},
        {"vICMSST_N23", Quando(kTagsSt, D2("I.VALOR_ICMS_ST")),
         Quando(kTagsSt, D2("I.VALOR_ICMS_ST - NVL(I.VALOR_FCP_ST, 0)"))},
        {"pRedBC_N14",
         Quando("(" + TagFinal({"20", "51", "70", "90"}) + " OR I.TAG_ICMS = '900') AND " + NaoZero("I.PERC_REDUCAO_BC"),
                D2("I.PERC_REDUCAO_BC")),
         ""},
        {"pRedBCST_N20",
         Quando("(" + TagFinal({"30", "70", "90"}) + " OR I.TAG_ICMS = '900') AND " + NaoZero("I.PERC_REDUCAO_BC_ST"),
                D2("I.PERC_REDUCAO_BC_ST")),
         ""},
        {"motDesICMS_N28",
         Quando(TagFinal({"20", "30", "40", "41", "50", "51", "70", "90"}) + " AND " + NaoZero("I.VALOR_ICMS_DESONERADO"),
                "TO_CHAR(I.MOTIVO_DESONERACAO)"),
         Quando("(" + TagFinal({"30", "40", "41", "51", "90"}) + " AND " + NaoZero("I.VALOR_ICMS_DESONERADO") +
                    ") OR (I.CODIGO_BENEFICIO IS NOT NULL AND " + NaoZero("I.VALOR_ICMS_DESONERADO") +
                    " AND I.MOTIVO_DESONERACAO IS NOT NULL)",
                "TO_CHAR(I.MOTIVO_DESONERACAO)")},
        {"VICMSOP_N16A", "NULL", Quando("I.TAG_ICMS = '051' AND NVL(I.PERC_DIFERIMENTO, 0) > 0", D2("I.VALOR_ICMS_OPERACAO"))},
        {"PDIF_N16B", "NULL", Quando("I.TAG_ICMS = '051' AND NVL(I.PERC_DIFERIMENTO, 0) > 0", D4("I.PERC_DIFERIMENTO"))},
        {"VICMSDIF_N16C", "NULL", Quando("I.TAG_ICMS = '051' AND NVL(I.PERC_DIFERIMENTO, 0) > 0", D2("I.VALOR_ICMS_DIFERIDO"))},
        {"vBCSTRet_N26", Quando(kTag60, ZeroSeVazio("I.BASE_ICMS_ST")), Quando(kTag60, ZeroSeVazio("I.BASE_ST_RETIDO"))},
        {"vICMSSTRet_N27", Quando(kTag60, ZeroSeVazio("I.VALOR_ICMS_ST")), Quando(kTag60, ZeroSeVazio("I.VALOR_ST_RETIDO"))},
        {"vBCSTDest_N31", Quando(kTag60, "'0.00'"), Quando(kTag60, ZeroSeVazio("I.BASE_ICMS_ST"))},
        {"vICMSSTDest_N32", Quando(kTag60, "'0.00'"), Quando(kTag60, ZeroSeVazio("I.VALOR_ICMS_ST"))},
        {"vICMSDeson_N27a", D2("I.VALOR_ICMS_DESONERADO"), "NULL"},
        {"CSOSN_N12a", Quando(TagEm({"101", "102", "201", "202", "900"}) + " OR " + kSimples, "I.TAG_ICMS"), ""},
        {"pCredSN_N29", Quando(TagEm({"101", "201", "900"}) + " AND " + NaoZero("I.ALIQUOTA_CREDITO_SN"), D4("I.ALIQUOTA_CREDITO_SN")),
         ""},
        {"vCredICMSSN_N30", Quando(TagEm({"101", "201", "900"}) + " AND " + NaoZero("I.VALOR_CREDITO_SN"), D2("I.VALOR_CREDITO_SN")),
         ""},
        {"cEnq_O06", "LPAD(I.CODIGO_ENQUADRAMENTO_IPI, 3, '0')", ""},
        {"CST_O09", "I.CST_IPI", ""},
        {"vBC_O10", Quando("I.TAG_IPI = '07'", D2("I.BASE_IPI")), ""},
        {"pIPI_O13", Quando("I.TAG_IPI = '07'", D4("I.ALIQUOTA_IPI")), ""},
        {"vIPI_O14", Quando("I.TAG_IPI = '07'", D2("I.VALOR_IPI")), ""},
        {"vBC_P02", Quando(kImportacao, D2("I.BASE_II")), ""},
        {"vDespAdu_P03", Quando(kImportacao, D2("I.DESPESAS_ADUANEIRAS")), ""},
        {"vII_P04", Quando(kImportacao, D2("I.VALOR_II")), ""},
        {"vIOF_P05", Quando(kImportacao, D2("I.VALOR_IOF")), ""},
        {"CST_Q06", "I.CST_PIS", ""},
        {"vBC_Q07", BasePisCofins("I.CST_PIS", D2("I.BASE_PIS")), ""},
        {"pPis_Q08", BasePisCofins("I.CST_PIS", D4("I.ALIQUOTA_PIS")), ""},
        {"vPIS_Q09", ValorPisCofins("I.CST_PIS", D2("I.VALOR_PIS")), ""},
        {"qBCProd_Q10", Quando("I.CST_PIS = '03'", D4(kQuantidade)), ""},
        {"vAliqProd_Q11", Quando("I.CST_PIS = '03'", D4("I.VALOR_PIS")), ""},
        {"CST_S06", "I.CST_COFINS", ""},
        {"vBC_S07", BasePisCofins("I.CST_COFINS", D2("I.BASE_COFINS")), ""},
        {"pcofins_S08", BasePisCofins("I.CST_COFINS", D4("I.ALIQUOTA_COFINS")), ""},
        {"vcofins_S11", ValorPisCofins("I.CST_COFINS", D2("I.VALOR_COFINS")), ""},
        {"qBCProd_S09", Quando("I.CST_COFINS = '03'", D4(kQuantidade)), ""},
        {"vAliqProd_S10", Quando("I.CST_COFINS = '03'", D4("I.VALOR_COFINS")), ""},
        {"cProdANP_L102", "NULL", ""},
        {"UFCons_L120", "NULL", ""},
        {"vTotTrib_M02", "NVL(" + D2("I.VALOR_TOTAL_TRIBUTOS") + ", '0')", ""},
        {"UFCons_LA06", Quando(kAnp, "NVL(I.UF_CONSUMO, P.UF_DEST)"), ""},
        {"cProdANP_LA02", Quando(kAnp, "TO_CHAR(I.CODIGO_ANP)"), ""},
        {"descANP_LA03", Quando(kAnp, "I.DESCRICAO_ANP"), ""},
        {"nRECOPI_LB01", "NULL", ""},
        {"vBCUFDest_NA03", Quando(kDifal, D2("I.BASE_UF_DESTINO")), ""},
        {"vBCFCPUfDest_NA04", "NULL",
         Quando(kDifal + " AND " + NaoZero("I.VALOR_FCP_UF_DESTINO"), D2("I.BASE_UF_DESTINO"))},
        {"pFCPUFDest_NA05", Quando(kDifal, D4("I.ALIQUOTA_FCP_UF_DESTINO")), ""},
        {"pICMSUFDest_NA07", Quando(kDifal, D4("I.ALIQUOTA_INTERNA_UF_DESTINO")), ""},
        {"pICMSInter_NA09", Quando(kDifal, D4("I.ALIQUOTA_INTERESTADUAL")), ""},
        {"pICMSInterPart_NA11", Quando(kDifal, D4("I.PERC_PARTILHA")), ""},
        {"vFCPUFDest_NA13", Quando(kDifal, D2("I.VALOR_FCP_UF_DESTINO")), ""},
        {"vICMSUFDest_NA15", Quando(kDifal, D2("I.VALOR_ICMS_UF_DESTINO")), ""},
        {"vICMSUFRemet_NA17", Quando(kDifal, D2("I.VALOR_ICMS_UF_REMETENTE")), ""},
        {"xPED_I30", "NULL", ""},
        {"nItemPed_I31", "NULL", ""},
        {"xPED_I60", "ORVEX.SO_NUMERO(I.PEDIDO_CLIENTE)", ""},
        {"nItemPed_I61", "LPAD(TO_CHAR(NVL(I.ITEM_PEDIDO_CLIENTE, I.LINHA)), 6, '0')", ""},
    };
    return campos;
}

std::string ComporTagsNFeItem(int layout) {
    std::string sql = "SELECT ";
    for (const CampoItem& c : CamposItem()) {
        const std::string& valor = (layout != 3 && !c.layout4.empty()) ? c.layout4 : c.layout3;
        sql += valor + " " + c.nome + ",\n       ";
    }
    sql +=
        "I.ID_ITEM_NOTA\n"
        "  FROM (SELECT IT.*, PR.QUANTIDADE_EMBALAGEM, NF.CODIGO_EMPRESA EMPRESA, NF.ORIGEM ORIGEM_NOTA, NF.TIPO_DEVOLUCAO,\n"
        "               ROW_NUMBER() OVER (ORDER BY IT.NUMERO_ITEM, IT.ID_ITEM_NOTA) LINHA,\n"
        "               CASE WHEN NVL(PR.APURACAO_QUANTIDADE_EXPEDIDA, 0) > 0 AND NVL(PR.QUANTIDADE_EMBALAGEM, 0) > 1\n"
        "                    THEN 1 ELSE 0 END EMBALAGEM\n"
        "          FROM ORVEX_NFE.ITEM_NOTA IT, ORVEX_VEN.PRODUTO PR, ORVEX_NFE.NOTA_FISCAL NF\n"
        "         WHERE IT.ID_NOTA_FISCAL = :id_nota_fiscal AND PR.SEQUENCIAL_PRODUTO (+) = IT.SEQUENCIAL_PRODUTO\n"
        "           AND NF.ID_NOTA_FISCAL (+) = IT.ID_NOTA_FISCAL) I,\n"
        "       (SELECT :REGIME REGIME, :UF_DEST UF_DEST, :CONSUMIDOR_ISENTO CONSUMIDOR_ISENTO,\n"
        "               CASE WHEN TRUNC(SYSDATE) >= ORVEX_PDV.DATAVIGENCIANOTATECNICA(:EMPRESA, :MODELO_DOC, :AMBIENTE,\n"
        "                                                      '2020.005', '1.00') THEN 1 ELSE 0 END BARRA,\n"
        "               (SELECT COUNT(*) FROM ORVEX.PARAMETERS PA WHERE UPPER(PA.NAME) = 'KORVELD') KORVELD\n"
        "          FROM DUAL) P\n"
        " ORDER BY I.LINHA";
    return sql;
}

const char* const kTagsNFeItemDI = R"(
SELECT TO_CHAR(D.NUMERO_DI) nDI_I19, TO_CHAR(D.DATA_DESEMBARACO, 'YYYY-MM-DD') dDI_I20,
       D.LOCAL_DESEMBARACO xLocDesemb_I21, D.UF_DESEMBARACO UFDesemb_I22,
       CASE WHEN D.TIPO_INTERMEDIO = 1 THEN NULL
            ELSE (SELECT MAX(CI.UF) FROM ORVEX_VEN.ENTIDADE E, ORVEX_FIN.CEP CP, ORVEX_FIN.CIDADE CI
                   WHERE E.ID_ENTIDADE = D.ID_ENTIDADE_INTERMEDIARIO AND CP.CEP = E.CEP
                     AND CI.CODIGO = CP.CODIGO_CIDADE) END ufTerceiro_I23e,
       TO_CHAR(D.DATA_DESEMBARACO, 'YYYY-MM-DD') dDesemb_I23, D.VIA_TRANSPORTE tpViaTransp_I23a,
       CASE WHEN D.VIA_TRANSPORTE = 1 THEN TO_CHAR(D.DESPESAS_ADUANEIRAS, 'FM999999999990.00') END vAFRMM_I23b,
       D.TIPO_INTERMEDIO tpIntermedio_I23c,
       CASE WHEN D.TIPO_INTERMEDIO = 1 THEN NULL
            ELSE (SELECT E.CPF_CNPJ FROM ORVEX_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = D.ID_ENTIDADE_EXPORTADOR) END cnpj_I23d,
       D.ID_ENTIDADE_EXPORTADOR cExportador_I24, D.ID_ITEM_NOTA
  FROM ORVEX_NFE.ITEM_NOTA_DI D
 WHERE D.ID_ITEM_NOTA = :id_item_nota AND D.NUMERO_DI IS NOT NULL)";

const char* const kTagsNFeItemDIAdicoes = R"(
SELECT A.NUMERO_ADICAO nAdicao_I26,
       ROW_NUMBER() OVER (ORDER BY A.NUMERO_ADICAO, A.ID_ITEM_NOTA_DI_ADICAO) nSeqAdic_I27,
       A.CODIGO_FABRICANTE cFabricante_I28,
       CASE WHEN NVL(A.VALOR_DESCONTO, 0) <> 0 THEN TO_CHAR(A.VALOR_DESCONTO, 'FM999999999990.00') END vDescDI_I29,
       A.NUMERO_DRAWBACK nDraw_I29a, A.ID_ITEM_NOTA
  FROM ORVEX_NFE.ITEM_NOTA_DI_ADICAO A
 WHERE A.ID_ITEM_NOTA = :id_item_nota
 ORDER BY A.NUMERO_ADICAO, A.ID_ITEM_NOTA_DI_ADICAO)";

const char* const kTagsNFeItemExportacao = R"(
SELECT I.NUMERO_DRAWBACK nDraw_I51, I.EXP_NUMERO_RE nRE_I53, I.EXP_CHAVE_NFE chNFe_I54,
       TO_CHAR(I.EXP_QUANTIDADE, 'FM999999999990.0000') qExport_I55, I.ID_ITEM_NOTA
  FROM ORVEX_NFE.ITEM_NOTA I
 WHERE I.ID_ITEM_NOTA = :id_item_nota
   AND (I.EXP_NUMERO_RE IS NOT NULL OR I.EXP_CHAVE_NFE IS NOT NULL OR I.EXP_QUANTIDADE IS NOT NULL))";

void Preparar(db::Query& q, const char* nome, const std::string& sql) {
    q.SetName(nome);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

// A tag query opened for one item and closed on the way out, also after an exception.
struct QueryItem {
    db::Query q;
    QueryItem(const char* nome, const std::string& sql, double idItemNota) {
        Preparar(q, nome, sql);
        q.ParamByName("id_item_nota").SetAsFloat(idItemNota);
        q.Open();
    }
    ~QueryItem() { q.Close(); }
};

void Parte(std::vector<std::string>& lista, const char* nome, bool abre) {
    lista.push_back(std::string(abre ? "INCLUIRPARTE=" : "SALVARPARTE=") + nome);
}

}  // namespace tx2_itens

const std::string& sqlTagsNFeItem(int layout) {
    static const std::string layout3 = tx2_itens::ComporTagsNFeItem(3);
    static const std::string layout4 = tx2_itens::ComporTagsNFeItem(4);
    return layout == 3 ? layout3 : layout4;
}

void gerarTX2DINFe(std::vector<std::string>& lista, double idItemNota) {
    using namespace tx2_itens;
    QueryItem di("Q_TagsNFeItemDI", kTagsNFeItemDI, idItemNota);
    if (di.q.IsEmpty()) return;
    Parte(lista, "DI", true);
    gerarTX2Registro(lista, di.q);
    QueryItem adicoes("Q_TagsNFeItemDIAdicoes", kTagsNFeItemDIAdicoes, idItemNota);
    for (; !adicoes.q.Eof(); adicoes.q.Next()) {
        Parte(lista, "ADI", true);
        gerarTX2Registro(lista, adicoes.q);
        Parte(lista, "ADI", false);
    }
    Parte(lista, "DI", false);
}

void gerarTX2ExportacaoItemNFe(std::vector<std::string>& lista, double idItemNota) {
    tx2_itens::QueryItem exportacao("Q_TagsNFeItemExportacao", tx2_itens::kTagsNFeItemExportacao, idItemNota);
    if (!exportacao.q.IsEmpty()) gerarTX2Registro(lista, exportacao.q);
}

void gerarTX2DetExportNFe(std::vector<std::string>& lista, double idItemNota) {
    gerarTX2ExportacaoIndireta(lista, idItemNota, std::string());
}

void gerarTX2ItensNFe(std::vector<std::string>& lista, int idNota, const ContextoItensNFe& contexto) {
    using namespace tx2_itens;
    db::Query itens;
    Preparar(itens, "Q_TagsNFeItem", sqlTagsNFeItem(contexto.layout));
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{itens};
    itens.ParamByName("id_nota_fiscal").SetAsInteger(idNota);
    itens.ParamByName("REGIME").SetAsInteger(contexto.regimeTributario);
    itens.ParamByName("UF_DEST").SetAsString(contexto.ufDestinatario);
    // the FCP is not written for a final consumer who is no taxpayer in an interstate sale
    const bool consumidorIsento = contexto.consumidorFinal && contexto.indicadorIEDest == 9 && contexto.interestadual;
    itens.ParamByName("CONSUMIDOR_ISENTO").SetAsInteger(consumidorIsento ? 1 : 0);
    itens.ParamByName("EMPRESA").SetAsInteger(contexto.empresa);
    itens.ParamByName("MODELO_DOC").SetAsString(contexto.modelo.empty() ? "55" : contexto.modelo);
    itens.ParamByName("AMBIENTE").SetAsInteger(contexto.ambiente);
    itens.Open();
    for (; !itens.Eof(); itens.Next()) {
        lista.push_back("INCLUIRITEM");
        gerarTX2Registro(lista, itens);
        const double idItem = itens.FieldByName("ID_ITEM_NOTA").AsFloat();
        if (contexto.entrada) gerarTX2DINFe(lista, idItem);
        gerarTX2ExportacaoItemNFe(lista, idItem);
        gerarTX2ExportacaoIndireta(lista, idItem, contexto.versaoXml);
        lista.push_back("SALVARITEM");
    }
}

}  // namespace edoc
