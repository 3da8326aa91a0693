#pragma once
// "Atualizar Observação das Notas ": the body remark of the invoices marked in the billed-
// invoice list replaced by, or followed by, one text; only generated invoices change.
#include "framework/Filter.h"
#include "invoices/outgoing/NotaFaturadaObservacao.members.h"

namespace ui {
class HandlerTable;
}

class TF_AtualizaObservacaoNota : public TFilter, public forms::NotaFaturadaObservacaoMembers {
public:
    explicit TF_AtualizaObservacaoNota(ui::Component* owner);
    ~TF_AtualizaObservacaoNota() override;
    ORVEX_CLASS("TF_AtualizaObservacaoNota", TFilter)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
};

extern TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota;
