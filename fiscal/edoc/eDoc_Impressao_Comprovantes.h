#pragma once
// Which delivery documents of the selected invoices the manager prints, and whether on screen:
// the delivery receipt and the list of invoice stubs, both ticked at start. The caller reads
// the boxes and vVisualiza after an OK.
#include "fiscal/edoc/eDoc_Impressao_Comprovantes.members.h"
#include "framework/Print_Form5.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5, public forms::eDoc_Impressao_ComprovantesMembers {
public:
    explicit TF_eDoc_Impressao_Comprovantes(ui::Component* owner);
    ORVEX_CLASS("TF_eDoc_Impressao_Comprovantes", TF_Print_Form5)
    static const ui::HandlerTable& Handlers();

    // 1 preview, 0 print.
    int vVisualiza = 0;

    void FormShow(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void B_VisualizaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);

private:
    void fecharComOK(int visualiza);
};
