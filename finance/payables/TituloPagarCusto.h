#pragma once
// One line of a payable title's cost split: the amount charged to a commitment and, when the
// commitment allows it, to a cost object. It edits the title editor's cost rows.
#include <string>

#include "framework/DetailGrid2.h"
#include "platform/core/Variant.h"

namespace ui {
class HandlerTable;
class DBEdit;
class DBMemo;
class DBText;
class GroupBox;
class Label;
class Panel;
}  // namespace ui

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
public:
    // owner is the title editor, whose cost rows it edits.
    explicit TF_Titulo_Pagar_Detalhe_Custo(ui::Component* owner);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Detalhe_Custo", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit* edtValor = nullptr;
    ui::DBText* txtDistribuido = nullptr;
    ui::Label* lblADistribuir = nullptr;
    ui::GroupBox* gbDestino = nullptr;
    ui::Label* lblEmpenho = nullptr;
    ui::DBEdit* edtEmpenho = nullptr;
    ui::SpeedButton* b_empenho = nullptr;
    ui::DBEdit* edtObjeto = nullptr;
    ui::SpeedButton* b_objeto = nullptr;
    ui::Label* L_Conta_Contabil = nullptr;
    ui::DBMemo* edtObservacao = nullptr;
    ui::Panel* Panelhistorico = nullptr;
    ui::DBEdit* edtHistorico = nullptr;

    int plano_contas_unificado = 0;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void edtEmpenhoExit(ui::Component* Sender);
    void edtEmpenhoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_empenhoClick(ui::Component* Sender);
    void edtObjetoExit(ui::Component* Sender);
    void edtObjetoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_objetoClick(ui::Component* Sender);
    void edtHistoricoExit(ui::Component* Sender);

private:
    TF_Titulo_Pagar_Detalhe& Detalhe() const;
    db::Query& Linha() const;
    core::Variant EmpresaDoTitulo() const;
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;
