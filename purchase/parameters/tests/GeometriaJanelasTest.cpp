// Every buyparams window, laid out as the desktop opens it on the demo database: no
// visible control without size, none outside its parent, no two siblings on top of each
// other, on every tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/UpdateSql.h"
#include "platform/db/Query.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/testing/GeometryCheck.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/GrupoIcmsDetalhe.h"
#include "purchase/parameters/GrupoIcmsItem.h"
#include "purchase/parameters/GrupoIcmsItemBeneficioFiscal.h"
#include "purchase/parameters/tests/AmbienteIcms.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

std::vector<std::string> Faltas(ui::Form& f) {
    ui::LayOut(f);
    return ui::testing::GeometryFaults(f);
}

// The typed fields (edits, combo boxes) with no caption on their row to their left: a
// clerk would not know what to type there.
bool Rotulo(const ui::Control& c) { return c.InheritsFrom("TLabel") && !c.InheritsFrom("TDBText"); }
bool Campo(const ui::Control& c) {
    return (c.InheritsFrom("TCustomEdit") && !c.InheritsFrom("TCustomMemo")) || c.InheritsFrom("TCustomComboBox") ||
           c.InheritsFrom("TDBLookupComboBox");
}
bool AoLado(const ui::Control& rotulo, const ui::Control& campo) {
    return rotulo.Visible() && rotulo.Left() + rotulo.Width() <= campo.Left() &&
           rotulo.Top() < campo.Top() + campo.Height() && campo.Top() < rotulo.Top() + rotulo.Height();
}
void SemRotulo(const ui::WinControl& caixa, std::vector<std::string>& faltas) {
    for (const ui::Control* c : caixa.ChildControls()) {
        if (!c->Visible()) continue;
        if (Campo(*c)) {
            const auto& irmaos = caixa.ChildControls();
            if (std::none_of(irmaos.begin(), irmaos.end(),
                             [&](const ui::Control* r) { return Rotulo(*r) && AoLado(*r, *c); }))
                faltas.push_back(c->Name());
        }
        if (auto* w = dynamic_cast<const ui::WinControl*>(c)) SemRotulo(*w, faltas);
    }
}
std::vector<std::string> CamposSemRotulo(ui::Form& f) {
    ui::LayOut(f);
    std::vector<std::string> faltas;
    SemRotulo(f, faltas);
    return faltas;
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

TEST_F(AmbienteParametros, EveryFieldOfTheEditorHasItsCaptionBesideIt) {
    Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
        EXPECT_EQ(CamposSemRotulo(f), std::vector<std::string>{});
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

TEST_F(AmbienteGrupoIcms, EveryFieldOfTheRuleEditorHasItsCaptionBesideIt) {
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item) { EXPECT_EQ(CamposSemRotulo(item), std::vector<std::string>{}); });
}

TEST_F(AmbienteGrupoIcms, BenefitEditorIsLaidOutWithACaptionBesideEveryField) {
    NaRegraDemo(1, [&](TF_Grupo_Icms_Item& item) {
        ASSERT_TRUE(ui::Dispatch::Act(*item.PageControl1,
                                      [&] { item.PageControl1->SelectTab(item.TabS_BeneficioFiscal); }));
        pessoa.OnModal("F_Grupo_Icms_Item_BeneficioFiscal", [&](ui::Form& f) {
            EXPECT_LAID_OUT(f);
            EXPECT_EQ(CamposSemRotulo(f), std::vector<std::string>{});
            SaiSemGravar(f, dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal&>(f).B_Sair);
        });
        ui::Dispatch::Click(*item.Spb_AdicionarBeneficioFiscal);
    });
}

}  // namespace
