#include "transport/MDFeTx2.h"

#include "fiscal/edoc/TX2.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace transporte {

namespace mdfe_tx2 {

// Amounts as the server takes them: a point for the decimals, no blanks.
#define MDFE_VALOR(c) "REPLACE(TRIM(TO_CHAR(" c ", 'FM99999999990.00')), ',', '.')"
#define MDFE_DATA(c) "TO_CHAR(" c ", 'YYYY-MM-DD')"
// The owner of vehicle n is another than the emitter.
#define MDFE_OUTRO(n) "NVL(M.VEICULO" n "_OUTRO_PROPRIETARIO, 0) <> 0"

const char* const kCabecalho =
    "SELECT '3.00' VERSAO_2, 'MDFe' || M.CHAVE_ACESSO ID_3, LPAD(M.EMITENTE_UF_CODIGO_IBGE, 2, '0') CUF_5,"
    " M.TIPO_AMBIENTE TPAMB_6, M.TIPO_EMITENTE TPEMIT_7,"
    " CASE M.TIPO_TRANSPORTADOR WHEN 'ETC' THEN 1 WHEN 'TAC' THEN 2 WHEN 'CTC' THEN 3 END TPTRANSP_20,"
    " LPAD(M.MODELO_CODIGO_DOCUMENTO, 2, '0') MOD_8, M.SERIE SERIE_9, M.NUMERO_MDFE NMDF_10,"
    " LPAD(M.ID_MDFE, 8, '0') CMDF_11, M.CHAVE_ACESSO_DIGITO CDV_12, M.MODALIDADE_TRANSPORTE MODAL_13,"
    " REPLACE(TO_CHAR(M.DATA_EMISSAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || SESSIONTIMEZONE DHEMI_14,"
    " M.FORMA_EMISSAO TPEMIS_15, M.PROCESSO_EMISSAO PROCEMI_16, M.PROCESSO_EMISSAO_VERSAO VERPROC_17,"
    " M.UF_CARREGAMENTO_INICIAL UFINI_18, M.UF_DESCARREGAMENTO_FINAL UFFIM_19,"
    " M.EMITENTE_CNPJ CNPJ_26, M.EMITENTE_INSCRICAO_ESTADUAL IE_27, M.EMITENTE_RAZAO_SOCIAL XNOME_28,"
    " M.EMITENTE_NOME_FANTASIA XFANT_29, M.EMITENTE_ENDERECO XLGR_31, M.EMITENTE_ENDERECO_NUMERO NRO_32,"
    " M.EMITENTE_COMPLEMENTO XCPL_33, M.EMITENTE_BAIRRO XBAIRRO_34, LPAD(M.EMITENTE_MUNICIPIO_CODIGO, 7, '0') CMUN_35,"
    " M.EMITENTE_MUNICIPIO_NOME XMUN_36, ORVEX.SO_NUMERO(M.EMITENTE_CEP) CEP_37, M.EMITENTE_UF UF_38,"
    " M.EMITENTE_FONE FONE_39, M.EMITENTE_EMAIL EMAIL_40, M.PROCESSO_EMISSAO_VERSAO VERSAOMODAL_42,"
    " CASE WHEN NVL(M.TOTAL_QUANTIDADE_CTE, 0) <> 0 THEN REPLACE(TO_CHAR(M.TOTAL_QUANTIDADE_CTE), ',', '.') END QCTE_69,"
    " CASE WHEN NVL(M.TOTAL_QUANTIDADE_CT, 0) <> 0 THEN REPLACE(TO_CHAR(M.TOTAL_QUANTIDADE_CT), ',', '.') END QCT_70,"
    " CASE WHEN NVL(M.TOTAL_QUANTIDADE_NFE, 0) <> 0 THEN REPLACE(TO_CHAR(M.TOTAL_QUANTIDADE_NFE), ',', '.') END QNFE_71,"
    " CASE WHEN NVL(M.TOTAL_QUANTIDADE_NF, 0) <> 0 THEN REPLACE(TO_CHAR(M.TOTAL_QUANTIDADE_NF), ',', '.') END QNF_72,"
    " REPLACE(TRIM(TO_CHAR(M.TOTAL_VALOR_MERCADORIA_TRANSP, 'fm999999990.00')), ',', '.') VCARGA_73,"
    " M.TOTAL_UNIDADE_MEDIDA_CARGA CUNID_74,"
    // the server rounds the weight down; the authority's figure needs the extra ten-thousandth
    " REPLACE(TRIM(TO_CHAR(M.TOTAL_PESO_BRUTO_CARGA + 0.0001, '999999990.0000')), ',', '.') QCARGA_75,"
    " M.INFORMACAO_FISCO INFADFISCO_79, M.INFORMACAO_COMPLEMENTAR INFCPL_80, LPAD(M.TIPO_CARGA, 2, '0') TPCARGA_200,"
    " M.PRODUTO_PREDOMINANTE XPROD_201, M.CEAN CEAN_202, ORVEX.SO_NUMERO(CF.CODIGO_NCM) NCM_203,"
    " ORVEX.SO_NUMERO(M.CEP_INICIAL) CEP_204, ORVEX.SO_NUMERO(M.CEP_FINAL) CEP_207,"
    " P.CNPJ_RESP_TECNICO CNPJ_179, P.CONTATO_RESP_TECNICO XCONTATO_180, P.EMAIL_RESP_TECNICO EMAIL_181,"
    " P.FONE_RESP_TECNICO FONE_182,"
    " CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 AND :hashCSRT IS NOT NULL THEN NVL(P.ID_CSRT_RESP_TECNICO, '0') END IDCSRT_183,"
    " CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 THEN :hashCSRT END HASHCSRT_184,"
    " M.ID_MDFE"  // campo chave sempre na ultima posicao
    " FROM ORVEX_FIS.V_MDFE M, ORVEX_FIS.CLASSIFICACAO_FISCAL CF, ORVEX_NFE.PARAMETROS P"
    " WHERE M.ID_MDFE = :ID_MDFE AND CF.CODIGO_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL"
    "   AND P.CODIGO_EMPRESA(+) = M.CODIGO_EMPRESA";

const char* const kMunicipioCarregamento =
    "SELECT LPAD(L.MUNICIPIO_CODIGO, 7, '0') CMUNCARREGA_21, SUBSTR(MAX(L.MUNICIPIO_NOME), 1, 60) XMUNCARREGA_22, 0"
    " FROM ORVEX_FIS.MDFE_LOCAL_CARREGAMENTO L WHERE L.ID_MDFE = :ID_MDFE"
    " GROUP BY L.MUNICIPIO_CODIGO ORDER BY L.MUNICIPIO_CODIGO";

const char* const kPercurso =
    "SELECT U.UF UFPER_24, 0 FROM ORVEX_FIS.MDFE_UF_PERCURSO U WHERE U.ID_MDFE = :ID_MDFE"
    " ORDER BY U.ID_MDFE_UF_PERCURSO";

const char* const kMunicipioDescarga =
    "SELECT C.CODIGO_MUNICIPIO_IBGE CMUNDESCARGA_46, MAX(C.DESCRICAO) XMUNDESCARGA_47, 0"
    " FROM ORVEX_FIS.MDFE_DOCUMENTO D, ORVEX_FIN.CIDADE C"
    " WHERE D.ID_MDFE = :ID_MDFE AND C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID"
    " GROUP BY C.CODIGO_MUNICIPIO_IBGE ORDER BY C.CODIGO_MUNICIPIO_IBGE";

#define MDFE_DOC_DESCARGA(tipo)                                                                   \
    " FROM ORVEX_FIS.MDFE_DOCUMENTO D, ORVEX_FIN.CIDADE C"                                       \
    " WHERE D.ID_MDFE = :ID_MDFE AND D.MODELO_TIPO = " tipo                                       \
    "   AND C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE"

const char* const kCTe =
    "SELECT NVL(T.CHAVE_ACESSO, D.CHAVE_ACESSO) CHCTE_49, D.ID_MDFE_DOCUMENTO"
    " FROM ORVEX_FIS.MDFE_DOCUMENTO D, ORVEX_FIN.CIDADE C, ORVEX_FIS.CTE T"
    " WHERE D.ID_MDFE = :ID_MDFE AND D.MODELO_TIPO = 1 AND T.ID_CTE(+) = D.ID_CTE"
    "   AND C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE"
    " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kCT =
    "SELECT D.NUMERO_DOCUMENTO NCT_52, D.SERIE SERIE_53, " MDFE_DATA("D.DATA_EMISSAO") " DEMI_55,"
    " " MDFE_VALOR("D.VALOR_TOTAL_CARGA") " VCARGA_56, D.ID_MDFE_DOCUMENTO" MDFE_DOC_DESCARGA("2") " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kNFe =
    "SELECT NVL(N.CHAVE_ACESSO, D.CHAVE_ACESSO) CHNFE_58,"
    "       CASE WHEN N.FORMA_EMISSAO = 5 THEN ORVEX_NFE.CHAVE_ACESSO_CONTINGENCIA(N.ID_NOTA_FISCAL) END SEGCODBARRA_59,"
    "       D.ID_MDFE_DOCUMENTO"
    " FROM ORVEX_FIS.MDFE_DOCUMENTO D, ORVEX_FIN.CIDADE C, ORVEX_NFE.NOTA_FISCAL N"
    " WHERE D.ID_MDFE = :ID_MDFE AND D.MODELO_TIPO = 3 AND N.ID_NOTA_FISCAL(+) = D.ID_NOTA_FISCAL"
    "   AND C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE"
    " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kNF =
    "SELECT D.EMITENTE_CNPJ CNPJ_61, C.UF UF_62, D.NUMERO_DOCUMENTO NNF_63, D.SERIE SERIE_64,"
    " " MDFE_DATA("D.DATA_EMISSAO") " DEMI_65, " MDFE_VALOR("D.VALOR_TOTAL_CARGA") " VNF_66, D.EMITENTE_PIN_SUFRAMA PIN_67,"
    " D.ID_MDFE_DOCUMENTO" MDFE_DOC_DESCARGA("4") " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kLacre =
    "SELECT L.LACRE NLACRE_77, L.ID_MDFE_LACRE FROM ORVEX_FIS.MDFE_LACRE L WHERE L.ID_MDFE = :ID_MDFE"
    " ORDER BY L.ID_MDFE_LACRE";

const char* const kModalRodoviario =
    "SELECT LPAD(M.RNTRC, 8, '0') RNTRC_RODO_2, M.VEICULO1_CODIGO CINT_RODO_5, M.VEICULO1_PLACA PLACA_RODO_6,"
    " M.VEICULO1_TARA TARA_RODO_7, M.VEICULO1_CAPACIDADEKG CAPKG_RODO_8, M.VEICULO1_CAPACIDADEM3 CAPM3_RODO_9,"
    " CASE WHEN " MDFE_OUTRO("1") " AND M.VEICULO1_PROPRIETARIO_TIPO = 'F' THEN M.VEICULO1_PROPRIETARIO_CPF_CNPJ END CPF_RODO_28,"
    " CASE WHEN " MDFE_OUTRO("1") " AND M.VEICULO1_PROPRIETARIO_TIPO = 'J' THEN M.VEICULO1_PROPRIETARIO_CPF_CNPJ END CNPJ_RODO_29,"
    " CASE WHEN " MDFE_OUTRO("1") " THEN LPAD(M.VEICULO1_PROPRIETARIO_RNTC, 8, '0') END RNTRC_RODO_11,"
    " CASE WHEN " MDFE_OUTRO("1") " THEN M.VEICULO1_PROPRIETARIO_NOME END XNOME_RODO_30,"
    " CASE WHEN " MDFE_OUTRO("1") " THEN M.VEICULO1_PROPRIETARIO_IE END IE_RODO_31,"
    " CASE WHEN " MDFE_OUTRO("1") " THEN M.VEICULO1_PROPRIETARIO_UF END UF_RODO_32,"
    " CASE WHEN " MDFE_OUTRO("1") " THEN 2 END TPPROP_33,"
    " M.VEICULO1_TIPO_RODADO TPROD_RODO_34, M.VEICULO1_TIPO_CARROCERIA TPCAR_RODO_35, M.VEICULO1_UF UF_RODO_36,"
    " CASE WHEN :NT_2021_001 = 1 THEN (SELECT LPAD(MAX(V.COMBINACAO_VEICULAR), 2, '0') FROM ORVEX_FIS.MDFE_VALE_PEDAGIO V"
    "   WHERE V.ID_MDFE = M.ID_MDFE) END CATEGCOMBVEIC_RODO_213,"
    " M.ID_MDFE FROM ORVEX_FIS.V_MDFE M WHERE M.ID_MDFE = :ID_MDFE";

const char* const kCiot =
    "SELECT LPAD(C.REGISTRO_CIOT, 12, '0') CIOT_RODO_3, C.CNPJ_RESPONSAVEL_CIOT CNPJ_RODO_161, C.ID_MDFE_CIOT"
    " FROM ORVEX_FIS.MDFE_CIOT C WHERE C.ID_MDFE = :ID_MDFE AND C.REGISTRO_CIOT IS NOT NULL"
    "   AND C.CNPJ_RESPONSAVEL_CIOT IS NOT NULL ORDER BY C.ID_MDFE_CIOT";

const char* const kCondutor =
    "SELECT C.NOME XNOME_RODO_13, C.CPF CPF_RODO_14, C.ID_MDFE_MOTORISTA FROM ORVEX_FIS.MDFE_MOTORISTA C"
    " WHERE C.ID_MDFE = :ID_MDFE ORDER BY C.ID_MDFE_MOTORISTA";

#define MDFE_REBOQUE(n)                                                                                        \
    "SELECT M.VEICULO" n "_CODIGO CINT_RODO_16, M.VEICULO" n "_PLACA PLACA_RODO_17,"             \
    " M.VEICULO" n "_TARA TARA_RODO_18, M.VEICULO" n "_CAPACIDADEKG CAPKG_RODO_19,"                           \
    " M.VEICULO" n "_CAPACIDADEM3 CAPM3_RODO_20,"                                                              \
    " CASE WHEN " MDFE_OUTRO(n) " AND M.VEICULO" n "_PROPRIETARIO_TIPO = 'F' THEN M.VEICULO" n                 \
    "_PROPRIETARIO_CPF_CNPJ END CPF_RODO_37,"                                                                  \
    " CASE WHEN " MDFE_OUTRO(n) " AND M.VEICULO" n "_PROPRIETARIO_TIPO = 'J' THEN M.VEICULO" n                 \
    "_PROPRIETARIO_CPF_CNPJ END CNPJ_RODO_38,"                                                                 \
    " CASE WHEN " MDFE_OUTRO(n) " THEN LPAD(M.VEICULO" n "_PROPRIETARIO_RNTC, 8, '0') END RNTRC_RODO_22,"      \
    " CASE WHEN " MDFE_OUTRO(n) " THEN M.VEICULO" n "_PROPRIETARIO_NOME END XNOME_RODO_39,"                    \
    " CASE WHEN " MDFE_OUTRO(n) " THEN M.VEICULO" n "_PROPRIETARIO_IE END IE_RODO_40,"                         \
    " CASE WHEN " MDFE_OUTRO(n) " THEN M.VEICULO" n "_PROPRIETARIO_UF END UF_RODO_41,"                         \
    " CASE WHEN " MDFE_OUTRO(n) " THEN 2 END TPPROP_42,"                                                       \
    " M.VEICULO" n "_TIPO_CARROCERIA TPCAR_RODO_43, M.VEICULO" n "_UF UF_RODO_44, M.ID_MDFE"                   \
    " FROM ORVEX_FIS.V_MDFE M WHERE M.ID_MDFE = :ID_MDFE AND M.VEICULO" n "_CODIGO IS NOT NULL"

// The trailers, in vehicle order.
const char* const kReboque2 = MDFE_REBOQUE("2");
const char* const kReboque3 = MDFE_REBOQUE("3");
const char* const kReboque4 = MDFE_REBOQUE("4");

const char* const kValePedagio =
    "SELECT V.VALE_PEDAGIO_FORNECEDOR_CNPJ CNPJFORN_RODO_25, V.VALE_PEDAGIO_RESPONSAVEL_CNPJ CNPJPG_RODO_26,"
    " V.VALE_PEDAGIO_NUM_COMPROVANTE NCOMPRA_RODO_27,"
    " REPLACE(TRIM(TO_CHAR(V.VALOR, 'fm999999990.00')), ',', '.') VVALEPED_RODO_71,"
    " CASE WHEN :NT_2021_001 = 1 THEN V.TIPO END TPVALEPED_RODO_212, V.ID_MDFE_VALE_PEDAGIO"
    " FROM ORVEX_FIS.MDFE_VALE_PEDAGIO V WHERE V.ID_MDFE = :ID_MDFE ORDER BY V.ID_MDFE_VALE_PEDAGIO";

const char* const kContratante =
    "SELECT C.CPF_CONTRATANTE CPF_RODO_172, C.CNPJ_CONTRATANTE CNPJ_RODO_173, C.NOME_CONTRATANTE XNOME_210,"
    " C.ID_ESTRANGEIRO IDESTRANGEIRO_211, CASE WHEN :NT_2022_001 = 1 THEN C.NUMERO_CONTRATO END NROCONTRATO_219,"
    " CASE WHEN :NT_2022_001 = 1 THEN " MDFE_VALOR("C.VALOR_GLOBAL_CONTRATO") " END VCONTRATOGLOBAL_220,"
    " C.ID_MDFE_CONTRATANTE FROM ORVEX_FIS.MDFE_CONTRATANTE C WHERE C.ID_MDFE = :ID_MDFE"
    "   AND NOT EXISTS (SELECT 1 FROM ORVEX_FIS.MDFE_CIOT I WHERE I.ID_MDFE = C.ID_MDFE"
    "                    AND I.REGISTRO_CIOT IS NOT NULL AND I.CNPJ_RESPONSAVEL_CIOT IS NOT NULL)"
    "   AND NOT EXISTS (SELECT 1 FROM ORVEX_FIS.MDFE_VALE_PEDAGIO V WHERE V.ID_MDFE = C.ID_MDFE)"
    " ORDER BY C.ID_MDFE_CONTRATANTE";

const char* const kSeguro =
    "SELECT CASE S.RESPONSAVEL_SEGURO WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE S.RESPONSAVEL_SEGURO END RESPSEG_153,"
    " S.CNPJ_RESPONSAVEL CNPJ_154, S.NOME_SEGURADORA XSEG_156, S.CNPJ_SEGURADORA CNPJ_157, S.NUMERO_APOLICE NAPOL_158,"
    " S.ID_MDFE_SEGURO FROM ORVEX_FIS.MDFE_SEGURO S WHERE S.ID_MDFE = :ID_MDFE ORDER BY S.ID_MDFE_SEGURO";

const char* const kAverbacao =
    "SELECT A.NUMERO_AVERBACAO NAVER_159, A.ID_MDFE_SEGURO_AVERBACAO FROM ORVEX_FIS.MDFE_SEGURO_AVERBACAO A"
    " WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO AND TRIM(A.NUMERO_AVERBACAO) IS NOT NULL"
    " ORDER BY A.ID_MDFE_SEGURO_AVERBACAO";

#define MDFE_SEM_PIX "NOT (:NT_2021_001 = 1 AND F.CHAVE_PIX IS NOT NULL)"
const char* const kInfPag =
    "SELECT E.NOME XNOME_185, CASE WHEN E.TIPO_ENTIDADE = 'F' THEN E.CPF_CNPJ END CPF_186,"
    " CASE WHEN E.TIPO_ENTIDADE = 'J' THEN E.CPF_CNPJ END CNPJ_187,"
    " CASE WHEN E.TIPO_ENTIDADE = 'E' THEN E.CPF_CNPJ END IDESTRANGEIRO_188,"
    " " MDFE_VALOR("NVL(F.VALOR_CONTRATO, 0)") " VCONTRATO_189,"
    " CASE WHEN :NT_2021_001 = 1 AND F.TRANSPORTE_ALTO_DESEMPENHO = 1 THEN 1 END INDALTODESEMP_214,"
    " F.TIPO_PAGAMENTO INDPAG_190, CASE WHEN :NT_2021_001 = 1 THEN F.CHAVE_PIX END PIX_215,"
    " CASE WHEN " MDFE_SEM_PIX " THEN LPAD(F.CODIGO_BANCO, 3, '0') END CODBANCO_191,"
    " CASE WHEN " MDFE_SEM_PIX " THEN F.AGENCIA || F.DIGITO_AGENCIA END CODAGENCIA_192,"
    " CASE WHEN " MDFE_SEM_PIX " THEN F.CNPJ_EPEF END CNPJIPEF_193,"
    " CASE WHEN :NT_2021_002 = 1 AND F.TIPO_PAGAMENTO = 1 THEN " MDFE_VALOR("NVL(F.VALOR_ADIANTAMENTO, 0)") " END VADIANT_216,"
    " CASE WHEN :NT_2022_001 = 1 AND F.PERMITE_ANTECIPAR_ADIANTAMENTO > 0 THEN F.PERMITE_ANTECIPAR_ADIANTAMENTO END"
    " INDANTECIPAADIANT_217, CASE WHEN :NT_2022_001 = 1 THEN NVL(F.ANTECIPACAO_PARCELA, 0) END TPANTECIP_218,"
    " F.ID_MDFE_PAGAMENTO_FRETE FROM ORVEX_FIS.MDFE_PAGAMENTO_FRETE F, ORVEX_FIS.MDFE M, ORVEX_VEN.ENTIDADE E"
    " WHERE F.ID_MDFE = :ID_MDFE AND M.ID_MDFE = F.ID_MDFE AND E.ID_ENTIDADE(+) = F.ID_RESPONSAVEL_PAGAMENTO"
    " ORDER BY F.ID_MDFE_PAGAMENTO_FRETE";

const char* const kComp =
    "SELECT LPAD(C.TIPO_COMPONENTE, 2, '0') TPCOMP_194, " MDFE_VALOR("C.VALOR_COMPONENTE") " VCOMP_195,"
    " SUBSTR(C.DESCRICAO, 1, 60) XCOMP_196, C.ID_MDFE_COMPONENTES_PAG_FRETE"
    " FROM ORVEX_FIS.MDFE_COMPONENTES_PAG_FRETE C, ORVEX_FIS.MDFE_PAGAMENTO_FRETE F"
    " WHERE F.ID_MDFE = :ID_MDFE AND C.ID_MDFE_PAGAMENTO_FRETE = F.ID_MDFE_PAGAMENTO_FRETE"
    "   AND EXISTS (SELECT 1 FROM ORVEX_FIS.V_TIPO_COMPONENTE_FRETE T WHERE T.CODIGO = C.TIPO_COMPONENTE)"
    " ORDER BY F.ID_MDFE_PAGAMENTO_FRETE, C.ID_MDFE_COMPONENTES_PAG_FRETE";

const char* const kInfPrazo =
    "SELECT LPAD(ROW_NUMBER() OVER (ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO), 3, '0') NPARCELA_197,"
    " " MDFE_DATA("Z.DATA_VENCIMENTO") " DVENC_198, " MDFE_VALOR("Z.VALOR_CONTRATO") " VPARCELA_199,"
    " Z.ID_MDFE_PAGAMENTO_PRAZO FROM ORVEX_FIS.MDFE_PAGAMENTO_PRAZO Z, ORVEX_FIS.MDFE_PAGAMENTO_FRETE F"
    " WHERE F.ID_MDFE = :ID_MDFE AND Z.ID_MDFE_PAGAMENTO_FRETE = F.ID_MDFE_PAGAMENTO_FRETE"
    "   AND NVL(F.TIPO_PAGAMENTO, 0) = 1 ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO";

// The sub-groups after the unloading places, in the order the server reads them.
struct Grupo {
    const char* nome;  // the group's name after incluir / salvar
    const char* abre;  // when the group keeps capitals of its own
    const char* fecha;
    const char* sql;
};
const Grupo kModal[] = {
    {"lacres", nullptr, nullptr, kLacre},
    {"Rodo", nullptr, nullptr, kModalRodoviario},
    {nullptr, "INCLUIRINFCIOT", "SALVARINFCIOT", kCiot},
    {"condutor", nullptr, nullptr, kCondutor},
    {"veicReboque", nullptr, nullptr, kReboque2},
    {"veicReboque", nullptr, nullptr, kReboque3},
    {"veicReboque", nullptr, nullptr, kReboque4},
    {"disp", nullptr, nullptr, kValePedagio},
    {nullptr, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE", kContratante},
};
const Grupo kPagamento[] = {
    {"infPag", nullptr, nullptr, kInfPag},
    {"Comp", nullptr, nullptr, kComp},
    {"infPrazo", nullptr, nullptr, kInfPrazo},
};
const Grupo kDocumentos[] = {
    {"infCTe", nullptr, nullptr, kCTe},
    {"infCT", nullptr, nullptr, kCT},
    {"infNFe", nullptr, nullptr, kNFe},
    {"infNF", nullptr, nullptr, kNF},
};

// Binds a parameter only where the statement names it.
void Define(db::Query& q, const char* nome, const core::Variant& valor) {
    if (db::Param* p = q.GetParams().FindParam(nome)) p->SetValue(valor);
}

struct Construtor {
    TMDFe& doc;
    const NotasTecnicasMDFe& notas;

    core::Variant Nota(bool vigente) const { return core::Variant(static_cast<long long>(vigente ? 1 : 0)); }

    void Prepara(db::Query& q, const char* sql) const {
        q.SetDatabaseName("Data_Base");
        q.SetSQLText(sql);
        Define(q, "ID_MDFE", core::Variant(static_cast<long long>(doc.id_mdfe)));
        Define(q, "NT_2021_001", Nota(notas.nt2021001));
        Define(q, "NT_2021_002", Nota(notas.nt2021002));
        Define(q, "NT_2022_001", Nota(notas.nt2022001));
    }

    // One group per row; the query is closed on the way out, also on error.
    template <typename Dentro>
    void Grupos(const Grupo& g, db::Query& q, Dentro&& dentro) {
        struct Fecha {
            db::Query& q;
            ~Fecha() { q.Close(); }
        } fecha{q};
        q.Open();
        const std::string abre = g.abre ? g.abre : std::string("incluir") + g.nome;
        const std::string fechaGrupo = g.fecha ? g.fecha : std::string("salvar") + g.nome;
        for (; !q.Eof(); q.Next()) {
            doc.MDFe.push_back(abre);
            edoc::gerarTX2Registro(doc.MDFe, q);
            dentro(q);
            doc.MDFe.push_back(fechaGrupo);
        }
    }

    void Simples(const Grupo& g) {
        db::Query q;
        Prepara(q, g.sql);
        Grupos(g, q, [](db::Query&) {});
    }

    void Descargas() {
        db::Query q;
        Prepara(q, kMunicipioDescarga);
        Grupos({"infMunDescarga", nullptr, nullptr, kMunicipioDescarga}, q, [&](db::Query& municipio) {
            const core::Variant codigo = municipio.FieldByName("CMUNDESCARGA_46").AsVariant();
            for (const Grupo& g : kDocumentos) {
                db::Query d;
                Prepara(d, g.sql);
                d.ParamByName("CODIGO_MUNICIPIO_IBGE").SetValue(codigo);
                Grupos(g, d, [](db::Query&) {});
            }
        });
    }

    void Seguros() {
        db::Query q;
        Prepara(q, kSeguro);
        Grupos({"seg", nullptr, nullptr, kSeguro}, q, [&](db::Query& seguro) {
            db::Query a;
            Prepara(a, kAverbacao);
            a.ParamByName("ID_MDFE_SEGURO").SetValue(seguro.FieldByName("ID_MDFE_SEGURO").AsVariant());
            Grupos({nullptr, "INCLUIRNAVER", "SALVARNAVER", kAverbacao}, a, [](db::Query&) {});
        });
    }

    // The header: the access key read first, since the responsible's digest is taken over it.
    void Cabecalho(double lote) {
        db::Query chave;
        chave.SetDatabaseName("Data_Base");
        chave.SetSQLText(
            "SELECT M.CHAVE_ACESSO, ORVEX_NFE.HASH_CSRT(M.CODIGO_EMPRESA, M.CHAVE_ACESSO) HASH_CSRT,"
            " NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA FROM ORVEX_FIS.MDFE M, ORVEX_NFE.PARAMETROS P"
            " WHERE M.ID_MDFE = :ID_MDFE AND P.CODIGO_EMPRESA(+) = M.CODIGO_EMPRESA");
        chave.ParamByName("ID_MDFE").SetValue(core::Variant(static_cast<long long>(doc.id_mdfe)));
        chave.Open();
        core::Variant hash;
        if (!chave.Eof() && chave.FieldByName("ENVIA").AsInteger() == 1) hash = chave.FieldByName("HASH_CSRT").AsVariant();
        chave.Close();

        db::Query q;
        Prepara(q, kCabecalho);
        q.ParamByName("hashCSRT").SetValue(hash);
        struct Fecha {
            db::Query& q;
            ~Fecha() { q.Close(); }
        } fecha{q};
        q.Open();
        const std::string id = q.Eof() ? std::string() : q.FieldByName("ID_3").AsString();
        doc.chave_acesso = id.size() > 4 ? id.substr(4, 44) : std::string();
        if (core::text::Trim(doc.chave_acesso).empty())
            throw core::Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
        doc.MDFe.push_back("incluirenviMDFe");
        doc.MDFe.push_back("idLote=" + core::text::FormatFloat("0", lote));
        doc.MDFe.push_back("versao=3.00");
        edoc::gerarTX2Registro(doc.MDFe, q);
        doc.MDFe.push_back("salvarenviMDFe");
    }
};

}  // namespace mdfe_tx2

void gerarTX2MDFe(TMDFe& doc, double lote, const NotasTecnicasMDFe& notas, std::string* falhaGravacao) {
    using namespace mdfe_tx2;
    doc.MDFe.clear();
    Construtor c{doc, notas};
    c.Cabecalho(lote);
    c.Simples({"infMunCarrega", nullptr, nullptr, kMunicipioCarregamento});
    c.Simples({"infPercurso", nullptr, nullptr, kPercurso});
    c.Descargas();
    for (const Grupo& g : kModal) c.Simples(g);
    c.Seguros();
    for (const Grupo& g : kPagamento) c.Simples(g);
    std::string falha;
    if (!gravarTX2MDFe(doc, &falha) && falhaGravacao) *falhaGravacao = falha;
}

bool gravarTX2MDFe(const TMDFe& doc, std::string* falha) {
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SetSQLText(
            "BEGIN UPDATE ORVEX_FIS.MDFE SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_MDFE = :ID_MDFE; COMMIT; END;");
        q.ParamByName("ARQUIVO").SetAsString(edoc::juntarTX2(doc.MDFe));
        q.ParamByName("ID_MDFE").SetValue(core::Variant(static_cast<long long>(doc.id_mdfe)));
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        if (falha) *falha = e.what();
        return false;
    }
}

}  // namespace transporte
