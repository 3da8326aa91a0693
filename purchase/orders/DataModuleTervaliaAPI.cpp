#include "purchase/orders/DataModuleTervaliaAPI.h"

TDMTervaliaAPI* DMTervaliaAPI = nullptr;

TDMTervaliaAPI::TDMTervaliaAPI() {
    Q_InsereLog.SetName("Q_InsereLog");
    Q_InsereLog.SetDatabaseName("Data_Base");
    Q_InsereLog.SQL().SetText(
        "BEGIN\n"
        "  ORVEX_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(p_id_integracao_recurso => :p_id_integracao_recurso,\n"
        "    p_identificador => :p_identificador, p_chave => :p_chave, p_situacao => :p_situacao,\n"
        "    p_jsonenvio => :p_jsonenvio, p_jsonretorno => :p_jsonretorno, p_mensagemretorno => :p_mensagemretorno,\n"
        "    p_resolve_pendencia => :p_resolve_pendencia,\n"
        "    p_id_tervaliaapi_contingencia => :p_id_tervaliaapi_contingencia);\n"
        "END;");
}
