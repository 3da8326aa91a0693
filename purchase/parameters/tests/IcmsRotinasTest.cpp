#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"
#include "purchase/parameters/RotinasParametros.h"
#include "purchase/parameters/tests/AmbienteIcms.h"

namespace {

class RotinasParametrosTest : public AmbienteIcms {};

TEST_F(RotinasParametrosTest, RoleCountsOnlyWhenGrantedDirectlyToTheSessionUser) {
    struct Caso {
        const char* nome;
        std::vector<std::string> preparo;
        const char* role;
        bool esperado;
    };
    // FATURISTA (101) holds ORVEX_USER (1000) directly; ORVEX_GERENTE (1002) holds ORVEX_ADMIN (1001).
    const std::vector<Caso> casos = {
        {"direct grant", {}, "ORVEX_USER", true},
        {"not granted", {}, "ORVEX_ADMIN", false},
        {"through another role only", {"INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (101, 1002)"},
         "ORVEX_ADMIN", false},
        {"granted to another user", {"INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (102, 1001)"},
         "ORVEX_ADMIN", false},
        {"granted directly", {"INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (101, 1001)"}, "ORVEX_ADMIN",
         true},
        {"a user is not a role", {"INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (101, 1)"}, "ORVEX", false},
        {"unknown role", {}, "ORVEX_NINGUEM", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // role grants are the administrator's to change
        Dono("DELETE FROM SYS.SYSAUTH$ WHERE NOT (GRANTEE# = 101 AND PRIVILEGE# = 1000) AND GRANTEE# IN (101, 102)");
        Dono("INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (102, 1002)");
        for (const auto& s : c.preparo) Dono(s);
        EXPECT_EQ(UsuarioPossuiRole(c.role), c.esperado);
    }
}

TEST_F(RotinasParametrosTest, LayoutAtivoReadsTheFlagAndGivesZeroForAnUnknownLayout) {
    EXPECT_EQ(LayoutAtivo(1), 1);
    EXPECT_EQ(LayoutAtivo(2), 0);
    EXPECT_EQ(LayoutAtivo(999), 0);
}

// The deferral edit of a rule row in edit state, bound to ICMS_DIFERIDO.
class HabilitaDiferimentoTest : public AmbienteIcms {
protected:
    void SetUp() override {
        AmbienteIcms::SetUp();
        regra.SetDatabaseName("Data_Base");
        regra.SQL().Add("SELECT SEQUENCIAL_ITEM_GRUPO_ICMS, ICMS_DIFERIDO FROM ORVEX_VEN.ITEM_GRUPO_ICMS");
        regra.SQL().Add(" WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1");
        regra.SetCachedUpdates(true);
        regra.Open();
        regra.Edit();
        regra.FieldByName("ICMS_DIFERIDO").SetAsFloat(33);
        janela = ui::Create<ui::Form>(&ModuleApplication());
        edit = ui::Create<ui::DBEdit>(janela);
        edit->SetParent(janela);
        edit->SetDataSource(&fonte);
        edit->SetDataField("ICMS_DIFERIDO");
    }
    void TearDown() override {
        janela->Free();
        regra.Close();
        AmbienteIcms::TearDown();
    }
    db::Query regra;
    db::DataSource fonte{&regra};
    ui::Form* janela = nullptr;
    ui::DBEdit* edit = nullptr;
};

TEST_F(HabilitaDiferimentoTest, TheCstDecidesWhetherDeferralIsOpen) {
    struct Caso {
        const char* cst;
        int modo;
        bool habilitado;
    };
    // 051 allows deferral, 000 does not, 090 has no flag, 999 has no row.
    const std::vector<Caso> casos = {{"051", -1, true}, {"000", -1, false}, {"090", -1, false},
                                     {"999", -1, false}, {"", 1, true},     {"", -1, false},
                                     {"051", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("CST '") + c.cst + "' mode " + std::to_string(c.modo));
        regra.FieldByName("ICMS_DIFERIDO").SetAsFloat(33);
        edit->SetEnabled(!c.habilitado);
        HabilitaDiferimento(c.cst, edit, c.modo);
        EXPECT_EQ(edit->Enabled(), c.habilitado);
        if (c.habilitado) {
            EXPECT_EQ(edit->GetColor(), ui::clWhite);
            EXPECT_EQ(regra.FieldByName("ICMS_DIFERIDO").AsFloat(), 33);
        } else {
            EXPECT_EQ(edit->GetColor(), ui::clMenu);
            EXPECT_EQ(regra.FieldByName("ICMS_DIFERIDO").AsFloat(), 0);
        }
    }
}

}  // namespace
