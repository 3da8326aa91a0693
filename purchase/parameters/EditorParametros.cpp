#include "purchase/parameters/EditorParametros.h"

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"

void EditorParametros::TeclaPesquisa(ui::Word& Key, ui::SpeedButton* botao, bool soHabilitado) {
    if (Key != ui::VK_F3 || !botao) return;
    if (soHabilitado && !(botao->Enabled() && botao->Visible())) return;
    botao->Click();
}

void EditorParametros::AplicaFilho(db::DataSet& filho) {
    filho.ApplyUpdates();
    filho.CommitUpdates();
}
