#pragma once
// One cattle-species item of an incoming invoice: species, head count, price per head and its
// ICMS, IPI and PIS/COFINS; it edits the current row of the invoice editor's species query.
#include "framework/DetailGrid5.h"

namespace ui {
class DBEdit;
class HandlerTable;
class PageControl;
class TabSheet;
}  // namespace ui

class TF_NotaEntradaDetalheItemEspecie : public TF_DetailGrid5 {
public:
    explicit TF_NotaEntradaDetalheItemEspecie(ui::Component* owner);
    ~TF_NotaEntradaDetalheItemEspecie() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheItemEspecie", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit* E_Especie = nullptr;
    ui::SpeedButton* b_especie = nullptr;
    ui::DBEdit* E_Quantidade = nullptr;
    ui::DBEdit* E_ValorUnitario = nullptr;
    ui::DBEdit* E_Unidade = nullptr;
    ui::DBEdit* E_SituacaoIcms = nullptr;
    ui::SpeedButton* b_situacaoIcms = nullptr;
    ui::DBEdit* E_AliquotaIcms = nullptr;
    ui::DBEdit* E_SituacaoIpi = nullptr;
    ui::DBEdit* E_AliquotaIpi = nullptr;
    ui::DBEdit* E_BaseCredito = nullptr;
    ui::SpeedButton* b_baseCredito = nullptr;
    ui::DBEdit* E_TipoCredito = nullptr;
    ui::SpeedButton* b_tipoCredito = nullptr;
    ui::DBEdit* E_SituacaoPis = nullptr;
    ui::SpeedButton* b_situacaoPis = nullptr;
    ui::DBEdit* E_AliquotaPis = nullptr;
    ui::DBEdit* E_AliquotaCofins = nullptr;
    ui::DBEdit* E_ValorPis = nullptr;
    ui::DBEdit* E_ValorCofins = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TS_Icms = nullptr;

    void FormShow(ui::Component* Sender);
    void E_EspecieExit(ui::Component* Sender);
    void TotalExit(ui::Component* Sender);
    void E_SituacaoIcmsExit(ui::Component* Sender);
    void E_BaseCreditoExit(ui::Component* Sender);
    void E_TipoCreditoExit(ui::Component* Sender);
    void E_SituacaoPisExit(ui::Component* Sender);
    void E_AliquotaPisCofinsExit(ui::Component* Sender);
    // The lookup of the code field beside the button; F3 in the field clicks it.
    void PesquisaClick(ui::Component* Sender);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

private:
    void SituacaoIpi();
};

extern TF_NotaEntradaDetalheItemEspecie* F_NotaEntradaDetalheItemEspecie;
