#pragma once
// The CT-e and trip tabs of the e-document manager: their lists, made here and placed on the
// manager's tabs, the ticks that become the selection (IN-list key 1) and the buttons that follow
// the kind of the selected document.
#include "platform/ui/Form.h"
#include "transport/eDocCTeAbas.members.h"

class TF_eDoc;
namespace ui {
class HandlerTable;
class cxGridDBColumn;
}  // namespace ui
namespace db {
class DataSet;
class Query;
}  // namespace db

class TF_eDocCTeAbas : public ui::Form, public forms::eDocCTeAbasMembers {
public:
    explicit TF_eDocCTeAbas(ui::Component* owner);
    ORVEX_CLASS("TF_eDocCTeAbas", ui::Form)
    static const ui::HandlerTable& Handlers();

    void Q_CteAfterOpen(db::DataSet& DataSet);
    void btnAverbarSeguroClick(ui::Component* Sender);
    // The billing of the ticked CT-e in typing undone, each through the package with its commit.
    void btnDesfazerFaturamentoCTeClick(ui::Component* Sender);
    void desfaturarCTe(double id_viagem, double id_cte);
    // The observations of the first selected CT-e, all of them in typing.
    void btnObservacoesViagemClick(ui::Component* Sender);
    // A tick changed on either list.
    void selecaoAlterada(ui::Component* Sender, ui::cxGridDBColumn* Column);
    // The manifests of the trip the row comes to, on the MDF-e tab (not while a romaneio is shown).
    void Q_ViagemAfterScroll(db::DataSet& DataSet);

private:
    double viagemSelecionada_ = -1;
};

namespace transporte {

// The lists of the manager, placed on its CT-e and trip tabs at the first call.
TF_eDocCTeAbas& AbasCTe(TF_eDoc& janela);
// The window on the CT-e of IN-list key 15, or on the trips of key 14; a warning and no window
// when the list is empty.
void gerenciarCTe(TF_eDoc& janela);
void gerenciarViagem(TF_eDoc& janela);
// The list of the active tab (Q_Cte or Q_Viagem), nullptr on another tab.
db::Query* queryAtivaCTe(TF_eDoc& janela);
bool emModoCTe(TF_eDoc& janela);
// IN-list key 1 refilled from the active list's ticks.
void inserirSelecaoCTe(TF_eDoc& janela);

}  // namespace transporte
