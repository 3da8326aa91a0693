#include "finance/receivables/ConfiguraPorta.h"

#include "finance/receivables/ConfiguraPorta.form.h"
#include <algorithm>
#include <iterator>

#include "platform/os/SerialPort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_ConfiguraPorta* F_ConfiguraPorta = nullptr;

namespace receber {

namespace {

constexpr os::Parity kParidades[] = {os::Parity::None, os::Parity::Even, os::Parity::Odd, os::Parity::Mark,
                                     os::Parity::Space};
constexpr os::StopBits kParadas[] = {os::StopBits::One, os::StopBits::OneAndHalf, os::StopBits::Two};
constexpr os::FlowControl kFluxos[] = {os::FlowControl::None, os::FlowControl::Hardware, os::FlowControl::Software};

template <class T, size_t N>
int Indice(const T (&lista)[N], T valor) {
    return static_cast<int>(std::find(std::begin(lista), std::end(lista), valor) - std::begin(lista));
}

}  // namespace

AjustesPorta AjustesDaPorta(const os::SerialPort& porta) {
    AjustesPorta a;
    a.porta = porta.Port();
    a.velocidade = porta.BaudRate();
    a.bitsDados = porta.DataBits();
    a.bitsParada = static_cast<BitsParada>(Indice(kParadas, porta.StopBits()));
    a.paridade = static_cast<Paridade>(Indice(kParidades, porta.Parity()));
    a.fluxo = static_cast<ControleFluxo>(Indice(kFluxos, porta.FlowControl()));
    return a;
}

void AplicaNaPorta(os::SerialPort& porta, const AjustesPorta& a) {
    porta.SetPort(a.porta);
    porta.SetBaudRate(a.velocidade);
    porta.SetDataBits(a.bitsDados);
    porta.SetStopBits(kParadas[static_cast<int>(a.bitsParada)]);
    porta.SetParity(kParidades[static_cast<int>(a.paridade)]);
    porta.SetFlowControl(kFluxos[static_cast<int>(a.fluxo)]);
}

}  // namespace receber

const ui::HandlerTable& TF_ConfiguraPorta::Handlers() {
    return forms::ConfiguraPortaHandlers<TF_ConfiguraPorta>(nullptr);
}

TF_ConfiguraPorta::TF_ConfiguraPorta(ui::Component* owner) : TFilter(owner) {
    forms::LoadConfiguraPorta(*this, &Handlers());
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

bool TF_ConfiguraPorta::Configura(os::SerialPort& porta) {
    receber::AjustesPorta ajustes = receber::AjustesDaPorta(porta);
    if (!Configura(ajustes)) return false;
    receber::AplicaNaPorta(porta, ajustes);
    return true;
}
