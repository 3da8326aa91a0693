#pragma once
// Copies the group editor's current ICMS rule to another destination, order category,
// CFOP, CST and rate.
#include "framework/Form.h"

namespace ui {
class HandlerTable;
class CurrencyEdit;
class DBText;
class Edit;
class GroupBox;
class Label;
}  // namespace ui

class TF_Grupo_Icms_Detalhe_Copiar : public TF_Single_Form {
public:
    // owner is the group editor, whose current rule is the source.
    explicit TF_Grupo_Icms_Detalhe_Copiar(ui::Component* owner);
    ~TF_Grupo_Icms_Detalhe_Copiar() override;
    ORVEX_CLASS("TF_Grupo_Icms_Detalhe_Copiar", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    ui::SpeedButton* SpeedButton5 = nullptr;  // "&Copiar"
    ui::GroupBox* GroupBox1 = nullptr;        // "Origem"
    ui::DBText* DBText1 = nullptr;            // key
    ui::DBText* DBText2 = nullptr;            // destination
    ui::DBText* DBText3 = nullptr;            // category
    ui::DBText* DBText4 = nullptr;            // CFOP
    ui::DBText* DBText5 = nullptr;            // CST
    ui::DBText* DBText6 = nullptr;            // rate
    ui::DBText* DBText7 = nullptr;            // DESCRICAO_DESTINO
    ui::DBText* DBText8 = nullptr;            // DESCRICAO_CATEGORIA
    ui::DBText* DBText9 = nullptr;            // NOME
    ui::DBText* DBText10 = nullptr;           // DESCRICAO_SITUACAO_TRIBUTARIA
    ui::GroupBox* GroupBox2 = nullptr;        // "Destino"
    ui::Edit* Edit1 = nullptr;
    ui::SpeedButton* B_Destino = nullptr;
    ui::Label* Label14 = nullptr;
    ui::CurrencyEdit* nEdit2 = nullptr;
    ui::SpeedButton* B_Categoria = nullptr;
    ui::Label* Label15 = nullptr;
    ui::Edit* nEdit3 = nullptr;
    ui::SpeedButton* B_Natureza = nullptr;
    ui::Label* Label16 = nullptr;
    ui::Edit* Edit2 = nullptr;
    ui::SpeedButton* B_Situacao = nullptr;
    ui::Label* Label17 = nullptr;
    ui::CurrencyEdit* nEdit5 = nullptr;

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
