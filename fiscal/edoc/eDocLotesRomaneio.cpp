// Whether a romaneio ships batches the fiscal books follow: the reclassification of its billing
// is told to the webhook service only then.
#include "fiscal/edoc/eDoc.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

bool TF_eDoc::pedidoRomaneioPossuiLotes(double sequencial_romaneio) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT COUNT(*) FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.ITEM_PEDIDO_LOTE L,"
        "       ORVEX_VEN.CONTA_CORRENTE_PRODUTO CP, ORVEX_VEN.PRODUTO PR, ORVEX_MAT.MATERIAL M, ORVEX_FIS.TIPO_ITEM_EFD T"
        " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        "   AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
        "   AND CP.ID_CONTA_CORRENTE_PRODUTO = L.ID_CONTA_CORRENTE_PRODUTO_ENT"
        "   AND PR.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"
        "   AND T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD");
    q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencial_romaneio);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}
