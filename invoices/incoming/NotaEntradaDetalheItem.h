#pragma once
// One free-text item of an incoming invoice: what it is, how much, and its ICMS, IPI and
// PIS/COFINS; it edits the current row of the invoice editor's item query.
#include "invoices/incoming/CF_NotaEntradaDetalheItem.h"

namespace ui {
class DBEdit;
class DBMemo;
class HandlerTable;
class PageControl;
class TabSheet;
}  // namespace ui

class TF_NotaEntradaDetalheItem : public TCF_NotaEntradaDetalheItem {
public:
    explicit TF_NotaEntradaDetalheItem(ui::Component* owner);
    ~TF_NotaEntradaDetalheItem() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheItem", TCF_NotaEntradaDetalheItem)
    static const ui::HandlerTable& Handlers();

    ui::DBMemo* M_Produto = nullptr;
    ui::DBEdit* E_Unidade = nullptr;
    ui::SpeedButton* b_unidade = nullptr;
    ui::DBEdit* E_Quantidade = nullptr;
    ui::DBEdit* E_Peso = nullptr;
    ui::DBEdit* E_ValorUnitario = nullptr;
    ui::DBEdit* E_Classificacao = nullptr;
    ui::SpeedButton* b_classificacao = nullptr;

    void FormShow(ui::Component* Sender);
    void E_UnidadeExit(ui::Component* Sender);
    void E_ValorUnitarioExit(ui::Component* Sender);
    void TotalExit(ui::Component* Sender);
    void E_ClassificacaoExit(ui::Component* Sender);
    void E_SituacaoIcmsExit(ui::Component* Sender);
    // Also run by the editor before an item is posted.
    void SituacaoIpiExit(ui::Component* Sender);
    void E_AliquotaIpiExit(ui::Component* Sender);
    void E_SituacaoPisExit(ui::Component* Sender);
    void E_AliquotaPisCofinsExit(ui::Component* Sender);
};

extern TF_NotaEntradaDetalheItem* F_NotaEntradaDetalheItem;
