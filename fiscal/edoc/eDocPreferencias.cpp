// The user's print preference of the manager: whether the outside manager prints and on which
// of the company's manager printers. The row is read when the window shows, edited in memory
// by the check box and the printer box, and written when the window closes.
#include <string>

#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace edoc_preferencias {

// The logged-in user's entity; 0 when the user has no employee row.
double EntidadeDoUsuario() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT MAX(F.ID_ENTIDADE) FROM ORVEX_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = USER");
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsFloat();
}

void Esvazia(ui::ComboBox& c) {
    c.Items().Clear();
    c.SetItemIndex(-1);
}

bool TemLinha(db::Query& q) {
    return q.Active() && (q.State() == db::DataSetState::Insert || !q.IsEmpty());
}

void EmEdicao(db::Query& q) {
    if (q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert) return;
    if (q.IsEmpty())
        q.Append();
    else
        q.Edit();
}

}  // namespace edoc_preferencias

// Users without an employee row have no preference of their own: they print on the manager's
// default printer, and nothing is read or written for them (they would otherwise all share
// the row of entity 0).
void TF_eDoc::carregarPreferenciasImpressao() {
    edoc_preferencias::Esvazia(*ComboBoxImpressoras);
    db::Query& q = *Q_UsuarioPreferencias;
    q.Close();
    vIdEntidadePreferencias = edoc_preferencias::EntidadeDoUsuario();
    bool utiliza = false;
    if (vIdEntidadePreferencias != 0) {
        q.ParamByName("ID_ENTIDADE").SetAsFloat(vIdEntidadePreferencias);
        q.Open();
        const bool vazio = q.IsEmpty();
        utiliza = !vazio && q.FieldByName("UTILIZA_IMPRESSAO_EDOC").AsInteger() == 1;
        edoc_preferencias::EmEdicao(q);
    }
    if (!utiliza) {
        CheckUtilizaImpressaoEdoc->SetChecked(false);
        ComboBoxImpressoras->SetVisible(false);
        return;
    }
    if (CheckUtilizaImpressaoEdoc->Checked())
        CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
    else
        CheckUtilizaImpressaoEdoc->SetChecked(true);
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(ui::Component*) {
    db::Query& q = *Q_UsuarioPreferencias;
    const bool linha = edoc_preferencias::TemLinha(q);
    if (linha) edoc_preferencias::EmEdicao(q);
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->SetVisible(true);
        if (linha) q.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(1);
        const std::string lista =
            Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName("IMPRESSORAS_EDOC").AsString()
                                                               : std::string();
        carregarImpressorasEdoc(lista, linha ? q.FieldByName("IMPRESSORA").AsString() : std::string());
    } else {
        edoc_preferencias::Esvazia(*ComboBoxImpressoras);
        ComboBoxImpressoras->SetVisible(false);
        if (linha) q.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(0);
    }
}

void TF_eDoc::carregarImpressorasEdoc(const std::string& Lista, const std::string& Preferida) {
    edoc_preferencias::Esvazia(*ComboBoxImpressoras);
    std::string resto = Lista;
    int escolhida = -1;
    while (!core::text::Trim(resto).empty()) {
        const size_t corte = resto.find(';');
        const std::string peca = core::text::Trim(corte == std::string::npos ? resto : resto.substr(0, corte));
        resto = corte == std::string::npos ? std::string() : resto.substr(corte + 1);
        if (peca.empty()) continue;
        ComboBoxImpressoras->Items().Add(peca);
        if (peca == Preferida) escolhida = ComboBoxImpressoras->Items().Count() - 1;
    }
    if (ComboBoxImpressoras->Items().Count() > 0) ComboBoxImpressoras->SetItemIndex(escolhida < 0 ? 0 : escolhida);
}

void TF_eDoc::ComboBoxImpressorasCloseUp(ui::Component*) {
    db::Query& q = *Q_UsuarioPreferencias;
    if (!edoc_preferencias::TemLinha(q)) return;
    edoc_preferencias::EmEdicao(q);
    q.FieldByName("IMPRESSORA").SetAsString(ComboBoxImpressoras->Text());
}

void TF_eDoc::FormClose(ui::Component*, ui::CloseAction&) {
    gravarPreferenciasImpressao();
    RichProgresso->SetText("");
}

void TF_eDoc::gravarPreferenciasImpressao() {
    if (vIdEntidadePreferencias == 0) return;
    db::Query& q = *Q_UsuarioPreferencias;
    if (!q.Active()) return;
    edoc_preferencias::EmEdicao(q);
    const bool utiliza = CheckUtilizaImpressaoEdoc->Checked();
    q.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(utiliza ? 1 : 0);
    if (!utiliza)
        q.FieldByName("IMPRESSORA").SetAsString("");
    else if (!ComboBoxImpressoras->Text().empty())
        q.FieldByName("IMPRESSORA").SetAsString(ComboBoxImpressoras->Text());
    q.FieldByName("ID_ENTIDADE").SetAsFloat(vIdEntidadePreferencias);
    q.Post();
}

void TF_eDoc::Q_UsuarioPreferenciasAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_USUARIO_PREFERENCIAS").SetAsFloat(ProximaSequencia("ORVEX.SQ_USUARIO_PREFERENCIAS"));
}

void TF_eDoc::Q_UsuarioPreferenciasAfterPost(db::DataSet&) {
    db::Query& q = *Q_UsuarioPreferencias;
    q.ApplyUpdates();
    q.CommitUpdates();
}

edoc::PreferenciaImpressaoEDoc TF_eDoc::preferenciaImpressaoEdoc() {
    edoc::PreferenciaImpressaoEDoc preferencia;
    db::Query& q = *Q_UsuarioPreferencias;
    if (!q.Active()) {
        const double entidade = edoc_preferencias::EntidadeDoUsuario();
        if (entidade == 0) return preferencia;
        q.ParamByName("ID_ENTIDADE").SetAsFloat(entidade);
        q.Open();
    }
    preferencia.existe = edoc_preferencias::TemLinha(q);
    if (preferencia.existe) {
        preferencia.impressora = q.FieldByName("IMPRESSORA").AsString();
        preferencia.utilizaImpressaoEDoc = q.FieldByName("UTILIZA_IMPRESSAO_EDOC").AsInteger() == 1;
    }
    return preferencia;
}
