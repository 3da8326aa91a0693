#include "purchase/parameters/RotinasParametros.h"

#include "framework/ORVEX.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"

std::string RoleAdministrador = "ORVEX_ADMIN";

bool UsuarioPossuiRole(const std::string& role) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT U.NAME FROM SYS.USER$ U");
    q.SQL().Add(" WHERE U.NAME = USER");
    q.SQL().Add("   AND EXISTS (SELECT 1 FROM SYS.SYSAUTH$ A, SYS.USER$ R");
    q.SQL().Add("                WHERE A.GRANTEE# = U.USER#");
    q.SQL().Add("                  AND A.PRIVILEGE# = R.USER#");
    q.SQL().Add("                  AND R.TYPE# = 0");
    q.SQL().Add("                  AND R.NAME = :ROLE)");
    q.ParamByName("ROLE").SetAsString(role);
    q.Open();
    return !q.IsEmpty();
}

double LayoutAtivo(double idLayout) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT ATIVO FROM ORVEX_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
    q.ParamByName("ID_LAYOUT_EXP").SetAsFloat(idLayout);
    q.Open();
    if (q.IsEmpty()) return 0;
    return q.Fields(0).AsFloat();
}

void HabilitaDiferimento(const std::string& cst, ui::DBEdit* edit, int modo) {
    if (modo == -1 && !cst.empty()) {
        // A CST without the flag (or gone since the rule was written) allows no deferral.
        const core::Variant diferimento =
            RetornaCampo("ORVEX_FIS.SITUACAO_TRIBUTARIA", "DIFERIMENTO", "CODIGO_SITUACAO_TRIBUTARIA", "", cst);
        modo = diferimento.IsNull() ? 0 : static_cast<int>(diferimento.AsInteger());
    }
    if (!edit) return;
    if (modo == 1) {
        edit->SetEnabled(true);
        edit->SetColor(ui::clWhite);
        return;
    }
    edit->SetEnabled(false);
    if (db::Field* campo = edit->GetField()) {
        const db::DataSetState estado = campo->GetDataSet().State();
        if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert) campo->SetAsFloat(0);
    }
    edit->SetColor(ui::clMenu);
}
