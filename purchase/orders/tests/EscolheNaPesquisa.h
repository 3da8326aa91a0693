#pragma once
// The person's pick in the next global lookup.
#include <string>
#include <vector>

#include "framework/PesquisaGlobal.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/testing/ScriptedInteraction.h"

// The person picks the row whose first column is codigo in the next lookup (a Null codigo,
// or one not offered, cancels it); oferecidos gets the first column of every row offered.
inline void EscolheNaPesquisa(ui::testing::ScriptedInteraction& pessoa, const core::Variant& codigo,
                              std::vector<std::string>* oferecidos = nullptr) {
    pessoa.OnModal("F_PesquisaGlobal5", [codigo, oferecidos](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        db::Query& q = *d.Query;
        if (oferecidos)
            for (q.First(); !q.Eof(); q.Next()) oferecidos->push_back(q.Fields(0).AsString());
        if (codigo.IsNull() || !q.Locate(q.Fields(0).FieldName(), codigo)) {
            ui::Dispatch::Click(*d.B_Cancela);
            return;
        }
        ui::Dispatch::Click(*d.B_OK);
    });
}
