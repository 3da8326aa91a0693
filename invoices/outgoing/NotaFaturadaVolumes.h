#pragma once
// "Alterar Volumes Nota Fiscal Saída": the volume count of the billed-invoice list's
// invoices, edited in a grid over the list's own rows and saved by the framework.
#include "framework/DetailGrid2.h"
#include "invoices/outgoing/NotaFaturadaVolumes.members.h"

namespace ui {
class HandlerTable;
}

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2, public forms::NotaFaturadaVolumesMembers {
public:
    explicit TF_Nota_Faturada_Volumes(ui::Component* owner);
    ~TF_Nota_Faturada_Volumes() override;
    ORVEX_CLASS("TF_Nota_Faturada_Volumes", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
};

extern TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes;
