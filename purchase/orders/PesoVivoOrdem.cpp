// The order-level live-weight figures of the detail window: real yield, the trip's weight loss
// and the loss or gain per head, from the carcass weighings of the order's lots.
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

void TF_OrdemCompraDetalhe::CalculaNegociacaoPesoVivo() {
    db::Query& o = Ordem();
    if (o.State() != db::DataSetState::Edit && o.State() != db::DataSetState::Insert) o.Edit();
    db::Query& totais = *Q_TotaisNegociacaoPesoVivo;
    totais.Close();
    totais.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(o.FieldByName("Número Ordem Compra").Value());
    totais.ParamByName("PESO_ORIGEM").SetAsFloat(o.FieldByName("PESO_ORIGEM").AsFloat());
    totais.ParamByName("RENDIMENTO_NEGOCIADO").SetAsFloat(o.FieldByName("RENDIMENTO_NEGOCIADO").AsFloat());
    totais.Open();
    // An order without weighings gives no row: its figures are 0.
    for (const char* campo : {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        o.FieldByName(campo).SetAsFloat(totais.IsEmpty() ? 0.0 : totais.FieldByName(campo).AsFloat());
    totais.Close();
}

void TF_OrdemCompraDetalhe::edtPesoOrigemExit(ui::Component*) { CalculaNegociacaoPesoVivo(); }
