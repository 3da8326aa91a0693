#pragma once
// The shared lookup dialogs created at module start-up. Their searches come with the
// lookup windows; here they are the windows the module keeps and frees.
#include "platform/ui/Form.h"

class TF_PesquisaGlobal : public ui::Form {
public:
    explicit TF_PesquisaGlobal(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaGlobal", ui::Form)
};

class TF_PesquisaGlobal2 : public ui::Form {
public:
    explicit TF_PesquisaGlobal2(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaGlobal2", ui::Form)
};

class TF_PesquisaGlobal5 : public ui::Form {
public:
    explicit TF_PesquisaGlobal5(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaGlobal5", ui::Form)
};

class TF_PesquisaGlobal5Report : public ui::Form {
public:
    explicit TF_PesquisaGlobal5Report(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaGlobal5Report", ui::Form)
};
