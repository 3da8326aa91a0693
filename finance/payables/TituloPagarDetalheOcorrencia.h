#pragma once
// One occurrence of a payable title: its kind, the complement the kind asks for and a free
// observation. It edits the title editor's occurrence rows.
#include <string>

#include "finance/payables/TituloPagarDetalheOcorrencia.members.h"
#include "finance/payables/TituloPagarOcorrencia.members.h"
#include "framework/DetailGrid2.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2, public forms::TituloPagarDetalheOcorrenciaMembers {
public:
    // owner is the title editor, whose occurrence query it edits.
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(ui::Component* owner);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Detalhe_Ocorrencia", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_ocorrenciaClick(ui::Component* Sender);
    void AdrockMaskEdit1Change(ui::Component* Sender);

private:
    db::Query& Linha() const;
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

// The observation of an occurrence, read only, for one showing.
class TF_Titulo_Pagar_Ocorrencia : public ui::Form, public forms::TituloPagarOcorrenciaMembers {
public:
    explicit TF_Titulo_Pagar_Ocorrencia(ui::Component* owner);
    ORVEX_CLASS("TF_Titulo_Pagar_Ocorrencia", ui::Form)
    static const ui::HandlerTable& Handlers();

    void FormCreate(ui::Component* Sender);
};
