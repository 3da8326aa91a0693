#pragma once
// One cattle-species item of an incoming invoice: species, head count, price per head and its
// ICMS, IPI and PIS/COFINS; it edits the current row of the invoice editor's species query.
#include "invoices/incoming/CF_NotaEntradaDetalheItem.h"

namespace ui {
class DBEdit;
class HandlerTable;
class PageControl;
class TabSheet;
}  // namespace ui

class TF_NotaEntradaDetalheItemEspecie : public TCF_NotaEntradaDetalheItem {
public:
    explicit TF_NotaEntradaDetalheItemEspecie(ui::Component* owner);
    ~TF_NotaEntradaDetalheItemEspecie() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheItemEspecie", TCF_NotaEntradaDetalheItem)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit* E_Especie = nullptr;
    ui::SpeedButton* b_especie = nullptr;
    ui::DBEdit* E_Quantidade = nullptr;
    ui::DBEdit* E_ValorUnitario = nullptr;
    ui::DBEdit* E_Unidade = nullptr;

    void FormShow(ui::Component* Sender);
    void E_EspecieExit(ui::Component* Sender);
    void TotalExit(ui::Component* Sender);
    void E_SituacaoIcmsExit(ui::Component* Sender);
    void E_SituacaoPisExit(ui::Component* Sender);
    void E_AliquotaPisCofinsExit(ui::Component* Sender);

private:
    void SituacaoIpi();
};

extern TF_NotaEntradaDetalheItemEspecie* F_NotaEntradaDetalheItemEspecie;
