// Every buyparams window, laid out as the desktop opens it on the demo database: no
// visible control without size, none outside its parent, no two siblings on top of each
// other, on every tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/UpdateSql.h"
#include "platform/db/Query.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Layout.h"
#include "platform/ui/testing/GeometryCheck.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"
#include "purchase/parameters/GrupoIcmsItem.h"
#include "purchase/parameters/tests/AmbienteIcms.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

std::vector<std::string> Faltas(ui::Form& f) {
    ui::LayOut(f);
    return ui::testing::GeometryFaults(f);
}

#define EXPECT_LAID_OUT(form) \
    EXPECT_EQ(Faltas(form), std::vector<std::string>{}) << (form).Name()

TEST_F(AmbienteParametros, ListAndEditorAreLaidOutForAPerson) {
    EXPECT_LAID_OUT(Lista());
    Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
        EXPECT_LAID_OUT(f);
        ui::Dispatch::Click(*f.B_Sair);
    });
}

TEST_F(AmbienteGrupoIcms, GroupListGroupEditorAndRuleEditorAreLaidOutForAPerson) {
    EXPECT_LAID_OUT(Lista());
    NoGrupo(1, [&](TF_Grupo_Icms_Detalhe& g) {
        EXPECT_LAID_OUT(g);
        ui::Dispatch::Click(*g.B_Sair);
    });
    pessoa.Verify();
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item) { EXPECT_LAID_OUT(item); });
}

}  // namespace
