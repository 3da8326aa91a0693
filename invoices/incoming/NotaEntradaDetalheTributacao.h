#pragma once
// An ICMS or IPI row of an incoming invoice's taxation; the fields a tax and a taxation type
// admit are open, the others closed and zeroed.
#include "framework/DetailGrid2.h"

namespace ui {
class DBEdit;
class DBMemo;
class DBRadioGroup;
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheTributacao : public TF_DetailGrid2 {
public:
    explicit TF_NotaEntradaDetalheTributacao(ui::Component* owner);
    ~TF_NotaEntradaDetalheTributacao() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheTributacao", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    ui::DBRadioGroup* cx1 = nullptr;  // "Tipo Imposto"
    ui::DBRadioGroup* cx2 = nullptr;  // "Tipo"
    ui::DBEdit* E_Base = nullptr;
    ui::DBEdit* E_Aliquota = nullptr;
    ui::DBEdit* E_Valor = nullptr;
    ui::DBEdit* E_AliquotaCorresp = nullptr;
    ui::DBMemo* M_Observacoes = nullptr;

    void FormShow(ui::Component* Sender);
    void cxClick(ui::Component* Sender);
    void E_AliquotaExit(ui::Component* Sender);
    void AbilitaDesabilita();
};

extern TF_NotaEntradaDetalheTributacao* F_NotaEntradaDetalheTributacao;
