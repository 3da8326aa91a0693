#include "finance/receivables/ConfiguraPorta.h"

#include "finance/receivables/ConfiguraPorta.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_ConfiguraPorta* F_ConfiguraPorta = nullptr;

const ui::HandlerTable& TF_ConfiguraPorta::Handlers() {
    using T = TF_ConfiguraPorta;
    static const ui::HandlerTable t{nullptr,
                                    {ui::On("B_OKClick", &T::B_OKClick), ui::On("B_CancelaClick", &T::B_CancelaClick)}};
    return t;
}

TF_ConfiguraPorta::TF_ConfiguraPorta(ui::Component* owner) : TFilter(owner) {
    ui::LoadForm(*this, forms::ConfiguraPorta, &Handlers());
    ui::Member(*this, Edit_Porta, "Edit_Porta");
    for (const auto& [m, n] : std::initializer_list<std::pair<ui::ComboBox**, const char*>>{
             {&ComboBox_Velocidade, "ComboBox_Velocidade"}, {&ComboBox_BitsDados, "ComboBox_BitsDados"},
             {&ComboBox_BitsParada, "ComboBox_BitsParada"}, {&ComboBox_Paridade, "ComboBox_Paridade"},
             {&ComboBox_Fluxo, "ComboBox_Fluxo"}})
        ui::Member(*this, *m, n);
    for (const std::string& v : receber::VelocidadesLeitor()) ComboBox_Velocidade->Items().Add(v);
    if (!F_ConfiguraPorta) F_ConfiguraPorta = this;
}

TF_ConfiguraPorta::~TF_ConfiguraPorta() {
    if (F_ConfiguraPorta == this) F_ConfiguraPorta = nullptr;
}

void TF_ConfiguraPorta::B_OKClick(ui::Component*) { SetModalResult(ui::mrOk); }
void TF_ConfiguraPorta::B_CancelaClick(ui::Component*) { SetModalResult(ui::mrCancel); }

bool TF_ConfiguraPorta::Configura(receber::AjustesPorta& ajustes) {
    const receber::TextosPorta t = receber::TextosDaPorta(ajustes);
    Edit_Porta->SetText(t.porta);
    for (const auto& [combo, texto] : std::initializer_list<std::pair<ui::ComboBox*, const std::string*>>{
             {ComboBox_Velocidade, &t.velocidade}, {ComboBox_BitsDados, &t.bitsDados}, {ComboBox_BitsParada, &t.bitsParada},
             {ComboBox_Paridade, &t.paridade}, {ComboBox_Fluxo, &t.fluxo}})
        combo->SetItemIndex(combo->Items().IndexOf(*texto));
    if (ShowModal() != ui::mrOk) return false;
    ajustes = receber::AjustesDosTextos(ajustes, {Edit_Porta->Text(), ComboBox_Velocidade->Text(), ComboBox_BitsDados->Text(),
                                                  ComboBox_BitsParada->Text(), ComboBox_Paridade->Text(),
                                                  ComboBox_Fluxo->Text()});
    return true;
}
