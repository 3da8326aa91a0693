#pragma once
// The look of the purchase-order list, shared with the billing list that derives from it:
// state buttons, production line and base date, the day planner, the legend and the
// per-company parameter queries.
#include "framework/EntryGrid5.h"

namespace ui {
class DBLookupComboBox;
class DateEdit;
class DBPlanner;
class Image;
class Label;
}  // namespace ui

class TCF_OrdemCompra : public TF_EntryGrid5 {
public:
    explicit TCF_OrdemCompra(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompra", TF_EntryGrid5)

    ui::SpeedButton* SpeedButton1 = nullptr;  // "&Fechar"
    ui::SpeedButton* SpeedButton2 = nullptr;  // "&Cancelar"
    ui::SpeedButton* SpeedButton3 = nullptr;  // "C&alcular"
    ui::SpeedButton* SpeedButton4 = nullptr;  // "A&provar"
    ui::SpeedButton* b_enviar = nullptr;
    ui::SpeedButton* btnReprogramar = nullptr;
    ui::SpeedButton* btnFecharPrevisao = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::DateEdit* cxDatePeriodo = nullptr;
    ui::DBPlanner* DBPlanner2 = nullptr;
    ui::ToolBar* ToolBar2 = nullptr;
    ui::Panel* Panel5 = nullptr;
    ui::Image* ImageRetorna = nullptr;
    ui::Image* ImageFechar = nullptr;
    ui::Image* ImageCancelar = nullptr;
    ui::Image* ImageCalcular = nullptr;
    ui::Image* ImageAprovar = nullptr;
    db::Query* Q_Empresa = nullptr;
    db::DataSource* DS_Linha = nullptr;
    db::Query* Q_Parametro_Compra = nullptr;
    db::Query* Q_Parametros = nullptr;
    db::Query* Q_Permissao = nullptr;
    db::Query* Q_TotalOrdemCompra = nullptr;
    db::DataSource* DSTotalOrdemCompra = nullptr;
    db::Query* QPrecoOriginacao = nullptr;
    db::Query* Q_VerificaSituacao = nullptr;
};
