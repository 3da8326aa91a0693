#pragma once
// The real settlement editor: the seller and farm of a settlement without producer invoices,
// its slaughter lots at their prices (each added or removed recomputes the settlement), its
// payment lines, its advances and its ICMS statement.
#include <functional>
#include <string>

#include "framework/DetailGrid5.h"
#include "platform/ui/DBGrid.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/ItemFaturamentoDetalheSituacao.members.h"
#include "purchase/billing/AcertosReais.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class DBGrid;
class HandlerTable;
}  // namespace ui

class TF_ItemFaturamentoDetalheSituacao : public TF_DetailGrid5, public EditorDoAcertoReal, public forms::ItemFaturamentoDetalheSituacaoMembers {
public:
    explicit TF_ItemFaturamentoDetalheSituacao(ui::Component* owner);
    ~TF_ItemFaturamentoDetalheSituacao() override;
    ORVEX_CLASS("TF_ItemFaturamentoDetalheSituacao", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // "N" while a payment line is added, "A" while one is altered.
    std::string situacao_pagamento;
    // The running totals of the lots added since the last start-over.
    faturamento::TotaisAcertoReal totais;
    // Lots of the settlement when the editor was created: the expenses come off only then.
    int lotesAoCriar = 0;

    void AtivaQuery();
    void AtivaPagamentos() override;
    // The settlement row is stored: the list's processing of a post runs with it.
    void GravaLinhaAcerto();

    void FormShow(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    // However the window closes, a typed occurrence is posted; the unsaved settlement row is
    // not asked about.
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton9Click(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton8Click(ui::Component* Sender);
    void DBGrid2DblClick(ui::Component* Sender);
    void AliquotaFunrural1Click(ui::Component* Sender);
    // Advances picked through the settlement parameters (mode "R").
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton7Click(ui::Component* Sender);
    void SpeedButton11Click(ui::Component* Sender);
    void SpeedButton10Click(ui::Component* Sender);
    void DBGrid4ColExit(ui::Component* Sender);
    void DBGrid4KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBGrid4Exit(ui::Component* Sender);
    void DBGrid4DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void Q_OcorrenciaAcertoAfterInsert(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoBeforePost(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoAfterPost(db::DataSet& DataSet);
    // The occurrences of the settlement.
    void AtivaOcorrencias();
    void Q_FormaPagamentoAfterInsert(db::DataSet& DataSet);
    void Q_FormaPagamentoBeforePost(db::DataSet& DataSet);
    void Q_FormaPagamentoAfterScroll(db::DataSet& DataSet);

private:
    double IdAcerto() const;
    bool Encerrado() const;
    // Lots cannot change while advances are linked: warns and shows them.
    bool AdiantamentosLancados();
    // The lot is added, or with the list's exclusao the settlement is recomputed from the
    // current lot alone; lote 0 asks which.
    void AdicionaLote(double lote);
    void MudaPropriedade(const core::Variant& propriedade);
    void MostraCabecalho();
    void HabilitaEdicao();
    void AjustaColunasPagamento();
    void PesquisaOcorrencia();
    // The occurrence change is stored with what a post of the settlement runs, in one
    // transaction; a failure leaves the grid as the database is.
    void GravaOcorrencia(const std::function<void()>& mudanca);
};

extern TF_ItemFaturamentoDetalheSituacao* F_ItemFaturamentoDetalheSituacao;
