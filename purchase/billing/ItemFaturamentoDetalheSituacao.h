#pragma once
// The real settlement editor: the seller and farm of a settlement without producer invoices,
// its slaughter lots at their prices (each added or removed recomputes the settlement), its
// payment lines, its advances and its ICMS statement.
#include <string>

#include "framework/DetailGrid5.h"
#include "purchase/billing/AcertoReal.h"

namespace db {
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

class TF_ItemFaturamentoDetalheSituacao : public TF_DetailGrid5 {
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
    ui::MenuItem* AliquotaFunrural1 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet5 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    db::DataSource* DS_OutroAcerto = nullptr;
    db::Query *Q_LotesAbatidos = nullptr, *Q_FormaPagamento = nullptr, *Q_AdiantamentosNotaEntrada = nullptr;

    // "N" while a payment line is added, "A" while one is altered.
    std::string situacao_pagamento;
    // The running totals of the lots added since the last start-over.
    faturamento::TotaisAcertoReal totais;
    // Lots of the settlement when the editor was created: the expenses come off only then.
    int lotesAoCriar = 0;

    void AtivaQuery();
    void AtivaPagamentos();
    // The settlement row is stored: the list's processing of a post runs with it.
    void GravaLinhaAcerto();

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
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
};

extern TF_ItemFaturamentoDetalheSituacao* F_ItemFaturamentoDetalheSituacao;
