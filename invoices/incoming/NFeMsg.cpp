#include "invoices/incoming/NFeMsg.h"

#include "invoices/incoming/NFeMsg.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_NFe_Msg* F_NFe_Msg = nullptr;

namespace {
constexpr int kAlturaFechada = 233;
constexpr int kAlturaAberta = 370;
}  // namespace

const ui::HandlerTable& TF_NFe_Msg::Handlers() {
    return forms::NFeMsgHandlers<TF_NFe_Msg>(nullptr);
}

TF_NFe_Msg::TF_NFe_Msg(ui::Component* owner) : ui::Form(owner) {
    forms::LoadNFeMsg(*this, &Handlers());
}

TF_NFe_Msg::~TF_NFe_Msg() {
    if (F_NFe_Msg == this) F_NFe_Msg = nullptr;
}

void TF_NFe_Msg::preencher_grid(const std::vector<TF_NFe::NotaSolicitada>& notas, int16_t linhas) {
    auto& colunas = StringGrid1->Columns();
    colunas = {{"", 100}, {"", 60}, {"", 326}};
    StringGrid1->Items().clear();
    for (int i = 0; i < linhas && i < static_cast<int>(notas.size()); ++i) {
        const auto& n = notas[static_cast<size_t>(i)];
        ui::ListItem& item = StringGrid1->AddItem("Nota: " + n.nota);
        item.SubItems = {"Série: " + n.serie, "Destinatário: " + n.destinatario};
    }
}

void TF_NFe_Msg::FormShow(ui::Component*) {
    BitBtn_Dica->SetFocus();
    Panel_Dica->SetVisible(false);
    SetHeight(kAlturaFechada);
}

void TF_NFe_Msg::BitBtn_DicaClick(ui::Component*) {
    const bool abre = !Panel_Dica->Visible();
    BitBtn_Dica->SetCaption(abre ? "Dica <<" : "Dica >>");
    Panel_Dica->SetVisible(abre);
    SetHeight(abre ? kAlturaAberta : kAlturaFechada);
}

void TF_NFe_Msg::BitBtn_OkClick(ui::Component*) { Close(); }
