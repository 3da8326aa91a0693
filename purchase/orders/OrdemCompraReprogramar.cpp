#include "purchase/orders/OrdemCompraReprogramar.h"

#include <string>

#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraReprogramar.form.h"

TF_OrdemCompraReprogramar* F_OrdemCompraReprogramar = nullptr;

namespace {

bool Erro(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    return false;
}

double Dia(const ui::DateEdit& e) { return static_cast<double>(static_cast<long long>(e.Date().Value())); }

}  // namespace

const ui::HandlerTable& TF_OrdemCompraReprogramar::Handlers() {
    return forms::OrdemCompraReprogramarHandlers<TF_OrdemCompraReprogramar>(&TF_Single_Form5::Handlers());
}

TF_OrdemCompraReprogramar::TF_OrdemCompraReprogramar(ui::Component* owner, double AID)
    : TF_Single_Form5(owner), FIDOrdemCompraGado(AID) {
    forms::LoadOrdemCompraReprogramar(*this, &Handlers());
}

bool TF_OrdemCompraReprogramar::ValidaReprogramacao() {
    const double hoje = static_cast<double>(static_cast<long long>(core::Clock::Now().Value()));
    if (edtDataAbate->IsEmpty()) return Erro("É obrigatório informar a Nova Data de Abate!");
    if (Dia(*edtDataAbate) < hoje) return Erro("A Nova Data de Abate não pode ser menor que HOJE!");
    if (edtDataEmbarque->IsEmpty()) return Erro("É obrigatório informar a Data Embarque!");
    if (Dia(*edtDataEmbarque) < hoje) return Erro("A Data Embarque não pode ser menor que HOJE!");
    auto q = AbreConsulta(
        "SELECT O.CODIGO_EMPRESA, NVL(P.ACEITE_NEGOCIACAO_FUTURA, 0) ACEITE_NEGOCIACAO_FUTURA, "
        "NVL(O.NEGOCIACAO_MERCADO_FUTURO, 0) NEGOCIACAO_MERCADO_FUTURO, "
        "NVL(O.SITUACAO_NEGOCIACAO_M_FUTURO, 'P') SITUACAO_NEGOCIACAO_M_FUTURO, "
        "CASE WHEN EXISTS (SELECT 1 FROM ORVEX_PEC.REGISTRO_ABATE R, ORVEX_PEC.LOTE_ABATE L "
        "WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND R.ID_LOTE_ABATE = L.ID_LOTE_ABATE) "
        "THEN 1 ELSE 0 END ABATE_INICIADO "
        "FROM ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO P "
        "WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND P.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA",
        {{"ID_ORDEM_COMPRA_GADO", FIDOrdemCompraGado}});
    if (q->FieldByName("ABATE_INICIADO").AsInteger() == 1)
        return Erro("Operação não permitida! O Abate da Ordem de Compra já foi iniciado!");
    if (q->FieldByName("ACEITE_NEGOCIACAO_FUTURA").AsInteger() == 1 &&
        q->FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() == 1 &&
        q->FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString() == "A")
        return Erro("Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!");
    return true;
}

void TF_OrdemCompraReprogramar::btnReprogramarClick(ui::Component*) {
    if (!ValidaReprogramacao()) return;
    if (ui::MessageDlg("Deseja mover a ordem de compra para nova data informada?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo, &ModuleApplication()) != ui::mrYes)
        return;
    try {
        ExecutaSql({"BEGIN", "  ORVEX.PKG_RPL.enable_replication_mode;",
                    "  UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = :DATA_ABATE, DATA_EMBARQUE = :DATA_EMBARQUE",
                    "   WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO;", "  COMMIT;",
                    "  ORVEX.PKG_RPL.DISABLE_replication_mode;", "END;"},
                   {{"DATA_ABATE", core::Variant(core::DateTime(Dia(*edtDataAbate)))},
                    {"DATA_EMBARQUE", core::Variant(core::DateTime(Dia(*edtDataEmbarque)))},
                    {"ID_ORDEM_COMPRA_GADO", FIDOrdemCompraGado}});
    } catch (const core::Exception& e) {
        Erro("Falha ao Reprogramar a Ordem de Compra!\rErro: " + std::string(e.what()));
        return;
    }
    SetModalResult(ui::mrOk);
}
