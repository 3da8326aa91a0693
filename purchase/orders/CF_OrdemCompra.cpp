#include "purchase/orders/CF_OrdemCompra.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Planner.h"
#include "purchase/orders/CF_OrdemCompra.form.h"

TCF_OrdemCompra::TCF_OrdemCompra(ui::Component* owner) : TF_EntryGrid5(owner) {
    forms::LoadCF_OrdemCompra(*this, nullptr);
}
