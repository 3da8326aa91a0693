#pragma once
// The priority, farm and note of a new monitoring request of the order: "&Solicitar" confirms,
// "&Cancelar" leaves without a request. The farms offered are those under IN-list key 26.
#include "framework/Form5.h"
#include "platform/core/Variant.h"

namespace db {
class DataSource;
class Query;
}  // namespace db
namespace ui {
class DBLookupComboBox;
class GroupBox;
class HandlerTable;
class Memo;
class RadioGroup;
}  // namespace ui

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraDetalhePrioridadeMonitoramento", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    bool vConfirmaSolicitacao = false;
    bool vNovaSolicitacao = false;

    ui::SpeedButton* btnSolicitar = nullptr;
    ui::Panel* pnlPropriedade = nullptr;
    ui::DBLookupComboBox* cmbPropriedade = nullptr;
    ui::RadioGroup* rdgPrioridade = nullptr;
    ui::Memo* edtObservacao = nullptr;
    db::Query* Q_Propriedade = nullptr;
    db::DataSource* dsPropriedade = nullptr;

    // The farm chosen: the list's pick, else its current row; Null when none is offered.
    core::Variant PropriedadeEscolhida() const;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void btnSolicitarClick(ui::Component* Sender);
};

extern TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento;
