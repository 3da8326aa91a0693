#pragma once
// Copies the group editor's current ICMS rule to another destination, order category,
// CFOP, CST and rate.
#include "framework/Form.h"
#include "purchase/parameters/GrupoIcmsDetalheCopiar.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Grupo_Icms_Detalhe_Copiar : public TF_Single_Form, public forms::GrupoIcmsDetalheCopiarMembers {
public:
    // owner is the group editor, whose current rule is the source.
    explicit TF_Grupo_Icms_Detalhe_Copiar(ui::Component* owner);
    ~TF_Grupo_Icms_Detalhe_Copiar() override;
    ORVEX_CLASS("TF_Grupo_Icms_Detalhe_Copiar", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_DestinoClick(ui::Component* Sender);
    void B_CategoriaClick(ui::Component* Sender);
    void B_NaturezaClick(ui::Component* Sender);
    void B_SituacaoClick(ui::Component* Sender);
    void Edit1Exit(ui::Component* Sender);
    void nEdit2Exit(ui::Component* Sender);
    void nEdit3Exit(ui::Component* Sender);
    void Edit2Exit(ui::Component* Sender);
    void Edit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void nEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void nEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void Edit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void nEdit3KeyPress(ui::Component* Sender, ui::Char& Key);
    void SpeedButton5Click(ui::Component* Sender);
};

extern TF_Grupo_Icms_Detalhe_Copiar* F_Grupo_Icms_Detalhe_Copiar;
