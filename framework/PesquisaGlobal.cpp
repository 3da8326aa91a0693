#include "framework/PesquisaGlobal.h"

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::Component* owner) : ui::Form(owner) {
    SetName("F_PesquisaGlobal");
    SetCaption("Pesquisa");
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::Component* owner) : ui::Form(owner) {
    SetName("F_PesquisaGlobal2");
    SetCaption("Pesquisa");
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::Component* owner) : ui::Form(owner) {
    SetName("F_PesquisaGlobal5");
    SetCaption("Pesquisa");
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ui::Component* owner) : ui::Form(owner) {
    SetName("F_PesquisaGlobal5Report");
    SetCaption("Pesquisa");
}
