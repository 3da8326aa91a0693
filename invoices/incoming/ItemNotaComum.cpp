#include "invoices/incoming/ItemNotaComum.h"

#include "invoices/incoming/CalculosNota.h"
#include "framework/Consultas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Component.h"
#include "platform/ui/DBControls.h"

namespace notas {

void LigaAoItem(ui::Component& dialogo, db::DataSource* itens) {
    for (ui::Component* c : dialogo.OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(itens);
        if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(itens);
        if (auto* m = dynamic_cast<ui::DBMemo*>(c)) m->SetDataSource(itens);
    }
}

void Habilita(ui::DBEdit* campo, bool habilita, ui::Color desabilitado) {
    campo->SetEnabled(habilita);
    campo->SetColor(habilita ? ui::clWindow : desabilitado);
}

void ValoresPisCofins(db::DataSet& item, const char* total) {
    const double valor = Numero(item.FieldByName(total).Value());
    item.FieldByName("VALOR_PIS_NFE")
        .SetAsFloat(ValorImposto(valor, Numero(item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").Value())));
    item.FieldByName("VALOR_COFINS_NFE")
        .SetAsFloat(ValorImposto(valor, Numero(item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").Value())));
}

}  // namespace notas
