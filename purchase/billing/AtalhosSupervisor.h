#pragma once
// What the billing windows reach of the supervisor's shortcuts: the state of its buttons for
// the window that shows it, and the 2.3 box the settlement calculation reads. They see only
// this, so that the shortcuts, which open some of them, and they need not include each other.
namespace ui {
class Component;
}

class AtalhosSupervisor {
public:
    // The list's own state of the four buttons.
    virtual void EstadoInicial() = 0;
    // From a settlement list: none; from a settlement editor: the rate and the recalculation.
    virtual void EstadoAcertos() = 0;
    virtual void EstadoEditor() = 0;
    // The settlement list or editor that the rate and recalculation buttons read went away.
    virtual void JanelaFechada() = 0;
    // "Utilizar 2.3 para a Alíquota" is ticked.
    virtual bool Usa23() const = 0;
    virtual void MostraAtalhos() = 0;

protected:
    ~AtalhosSupervisor() = default;
};

// The shortcuts window, nullptr before the billing list made it.
AtalhosSupervisor* AtalhosAbertos();
// A supervisor's login owned by dono; once connected, prepara sets the buttons and the
// shortcuts window is shown.
void AtalhosAposLogin(ui::Component* dono, void (*prepara)(AtalhosSupervisor&));
// Whether a settlement list was created since the module was loaded.
extern bool DetalheFaturamentoCriado;
