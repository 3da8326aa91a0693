#pragma once
// The real settlement editor: the seller and farm of a settlement without producer invoices,
// its slaughter lots at their prices (each added or removed recomputes the settlement), its
// payment lines, its advances and its ICMS statement.
#include <functional>
#include <string>

#include "framework/DetailGrid5.h"
#include "platform/ui/DBGrid.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/AcertosReais.h"

namespace db {
class DataSet;
class Query;
class DataSource;
}  // namespace db
namespace ui {
class DateEdit;
class DBEdit;
class DBGrid;
class Edit;
class HandlerTable;
class Label;
class Memo;
class MenuItem;
class PageControl;
class SpeedButton;
class TabSheet;
}  // namespace ui

class TF_ItemFaturamentoDetalheSituacao : public TF_DetailGrid5, public EditorDoAcertoReal {
public:
    explicit TF_ItemFaturamentoDetalheSituacao(ui::Component* owner);
    ~TF_ItemFaturamentoDetalheSituacao() override;
    ORVEX_CLASS("TF_ItemFaturamentoDetalheSituacao", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DateEdit *AdrockDBDateTimeEdit1 = nullptr, *AdrockDBDateTimeEdit2 = nullptr;
    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    ui::Edit *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr;
    ui::Memo* DBMemo1 = nullptr;
    ui::Label *lblPecuarista = nullptr, *lblPropriedade = nullptr, *lblValorBruto = nullptr,
              *lblAdiantamento = nullptr, *lblDespesas = nullptr, *lblValorLiquido = nullptr;
    ui::SpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                    *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                    *SpeedButton8 = nullptr, *SpeedButton9 = nullptr, *SpeedButton12 = nullptr;
    // Occurrences: add, alter, delete.
    ui::SpeedButton *SpeedButton7 = nullptr, *SpeedButton11 = nullptr, *SpeedButton10 = nullptr;
    ui::MenuItem* AliquotaFunrural1 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet5 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid4 = nullptr;
    db::DataSource* DS_OutroAcerto = nullptr;
    db::Query *Q_LotesAbatidos = nullptr, *Q_FormaPagamento = nullptr, *Q_AdiantamentosNotaEntrada = nullptr,
              *Q_OcorrenciaAcerto = nullptr;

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

    void FormCreate(ui::Component* Sender);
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
