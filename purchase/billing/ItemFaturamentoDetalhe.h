#pragma once
// The settlement editor: the seller and farm of the settlement, its slaughter lots (each
// added or removed recomputes the settlement), its totals and funds, and the pages of what
// hangs from it: producer invoices, invoice rows, payment lines, advances, occurrences and
// returns.
#include <functional>
#include <string>
#include <vector>

#include "framework/DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBGrid.h"
#include "purchase/billing/EditorDoAcerto.h"

namespace db {
class DataSet;
class Query;
class DataSource;
class UpdateSql;
}  // namespace db
namespace ui {
class Button;
class CheckBox;
class CurrencyEdit;
class DateEdit;
class DBEdit;
class DBLookupComboBox;
class Edit;
class GroupBox;
class Memo;
class MenuItem;
class DBGrid;
class HandlerTable;
class Label;
class PageControl;
class Panel;
class SpeedButton;
class TabSheet;
}  // namespace ui

namespace faturamento {
struct ContextoAcerto;
class LinhaAcerto;
}  // namespace faturamento

class TF_ItemFaturamentoDetalhe : public TF_DetailGrid5, public EditorDoAcerto {
public:
    explicit TF_ItemFaturamentoDetalhe(ui::Component* owner);
    ORVEX_CLASS("TF_ItemFaturamentoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    ui::Label *lblPecuarista = nullptr, *lblPropriedade = nullptr;
    ui::Label *lblValorNegociado = nullptr, *lblIcmsOrigem = nullptr, *lblBonusQualidade = nullptr,
              *lblBonusFidelidade = nullptr, *lblIncentivo = nullptr, *lblFunrural = nullptr,
              *lblFundeinfra = nullptr, *lblFundesa = nullptr, *lblTotalLiquido = nullptr,
              *lblAdiantamento = nullptr, *lblTotalPagar = nullptr, *lblAliquotaFunrural = nullptr,
              *lblAliquotaFundeinfra = nullptr, *lblCustoTotal = nullptr;
    // Hidden: the seller's configured Funrural rate.
    ui::Label* Label4 = nullptr;
    ui::SpeedButton *SpeedButton4 = nullptr, *SpeedButton6 = nullptr;
    ui::MenuItem* Atalhos1 = nullptr;
    ui::SpeedButton *SpeedButton12 = nullptr, *SpeedButton9 = nullptr;
    // Producer invoices: link and unlink.
    ui::SpeedButton *SpeedButton18 = nullptr, *SpeedButton20 = nullptr;
    // Invoice rows: add and remove.
    ui::SpeedButton *SpeedButton17 = nullptr, *SpeedButton19 = nullptr;
    // Occurrences: add and delete (SpeedButton11 stays hidden).
    ui::SpeedButton *SpeedButton7 = nullptr, *SpeedButton10 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    // Payment lines: add, alter, delete.
    ui::SpeedButton *SpeedButton1 = nullptr, *SpeedButton5 = nullptr, *SpeedButton2 = nullptr;
    // Advances: picked in the settlement parameters, and all dropped again.
    ui::SpeedButton *SpeedButton3 = nullptr, *SpeedButton8 = nullptr;
    ui::Button *B_CalcularTFSA = nullptr, *btnFundepec = nullptr;
    ui::PageControl *PageControl1 = nullptr, *PageControl2 = nullptr;
    ui::TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
                 *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    ui::Panel *Panel5 = nullptr, *pnlDesabilitaFinanceiro = nullptr, *pnlDevolucaoFinanceira = nullptr;
    // How the settlement's returns reach the finance (code of the view of treatments).
    ui::DBLookupComboBox* cmbDevolucaoFinanceiraDefault = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    // The ICMS statement of the settlement.
    ui::DateEdit* AdrockDBDateTimeEdit2 = nullptr;
    ui::Edit *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr;
    ui::Memo* DBMemo1 = nullptr;
    // The seller-issued invoice and its complement, kept hidden: what they hold goes to the
    // settlement's invoice when it is saved.
    ui::GroupBox* GroupBox4 = nullptr;
    ui::Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    ui::CurrencyEdit *NumEdit1 = nullptr, *NumEdit2 = nullptr;
    ui::CheckBox* CheckBox2 = nullptr;
    db::DataSource *DS_Acerto = nullptr, *DS_LotesAbatidos = nullptr;
    db::Query *Q_LotesAbatidos = nullptr, *Q_NotaFiscalProdutor = nullptr, *Q_AcertoNotaFiscal = nullptr,
              *Q_FormaPagamento = nullptr, *Q_AdiantamentosNotaEntrada = nullptr, *Q_OcorrenciaAcerto = nullptr,
              *Q_Devolucao = nullptr, *Q_DevolucaoFinanceiraDefault = nullptr;
    db::UpdateSql *UPD_AcertoNotaFiscal = nullptr, *Upd_FormaPagamento = nullptr, *UPD_OcorrenciaAcerto = nullptr;

    bool AcertoComLotes = false;
    int GeraFinanceiro = 1;
    // "N" while a payment line is added, "A" while one is altered.
    std::string situacao_pagamento;

    // The lots of the order and farm this settlement may still take.
    std::vector<double> LotesDisponiveis() const;
    void AtivaQuery();
    void AtualizaTotais();
    // Every editing control of the editor on or off.
    void HabilitaEdicao(bool Value);
    // The totals panel's values only while the settlement has lots.
    void habilitaTxtTotais();
    // 1 when the stored settlement is still empty (no gross value) and open, else 0.
    int limpaAcerto();
    // The row was closed by someone else since it was read: warns and answers true.
    bool AcertoEncerrado();
    void ExibeNotaPessoaJuridica(bool pessoaJuridica);
    void HabilitaComplemento(bool habilita);
    // The invoice's payment lines leave out a term or cash form of the order.
    bool FormaPagamentoDivergente();

    // Posts the current invoice row (edited first when it is not) and has the server make its
    // invoice, all in one transaction.
    void GravaLinhaNota() override;
    // An occurrence still being typed is stored before the settlement's invoice reads them.
    void GravaOcorrenciaPendente() override;

    db::Query& NotasDoAcerto() override;
    db::Query& LotesDoAcerto() override;
    db::Query& PagamentosDoAcerto() override;
    db::Query& AdiantamentosDaNota() override;
    std::string CodigoPecuarista() const override;
    bool EditorVisivel() const override;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    // A legal-entity settlement whose returns do not close the gap to its invoices stays
    // open; pending advances need a justification.
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton9Click(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_CalcularTFSAClick(ui::Component* Sender);
    void btnFundepecClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    // The supervisor's shortcuts while a settlement is edited: the rate and recalculation on.
    void Atalhos1Click(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void DemonstrativoIcmsEnter(ui::Component* Sender);
    void CheckBox2Click(ui::Component* Sender);
    void SpeedButton17Click(ui::Component* Sender);
    void SpeedButton19Click(ui::Component* Sender);
    void SpeedButton18Click(ui::Component* Sender);
    void SpeedButton20Click(ui::Component* Sender);
    void Q_AcertoNotaFiscalAfterInsert(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalBeforePost(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalAfterScroll(db::DataSet& DataSet);
    void SpeedButton1Click(ui::Component* Sender);
    void Q_FormaPagamentoAfterInsert(db::DataSet& DataSet);
    void Q_FormaPagamentoBeforePost(db::DataSet& DataSet);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton8Click(ui::Component* Sender);
    void SpeedButton7Click(ui::Component* Sender);
    void SpeedButton10Click(ui::Component* Sender);
    void Q_OcorrenciaAcertoAfterInsert(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoBeforePost(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoAfterPost(db::DataSet& DataSet);
    void DBGrid4ColExit(ui::Component* Sender);
    void DBGrid4KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBGrid4Exit(ui::Component* Sender);
    void DBGrid4DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void PesquisaOcorrencia();
    // The returns page: a return is checked before it is stored and processed at once with
    // the settlement's values and devolution invoices.
    void SpeedButton13Click(ui::Component* Sender);
    void SpeedButton14Click(ui::Component* Sender);
    void DBGrid5Exit(ui::Component* Sender);
    void DBGrid5ColExit(ui::Component* Sender);
    void DBGrid5KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void Q_DevolucaoAfterInsert(db::DataSet& DataSet);
    void Q_DevolucaoBeforePost(db::DataSet& DataSet);
    void Q_DevolucaoAfterPost(db::DataSet& DataSet);
    ui::SpeedButton *SpeedButton13 = nullptr, *SpeedButton14 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;

private:
    // A settlement on producer invoices that has lots keeps its invoices (warning shown).
    bool NotasProdutorPresas(const char* aviso);
    // The payment lines and advances of the current invoice row.
    void AbrePaginasNota();
    void AdicionaLote(double lote);
    // A lot operation that posts the settlement with that lot's invoice items; the list then
    // has no lot under way again.
    void ComLote(double lote, const std::function<void()>& operacao);
    void MostraLotes();
    // The pages' queries for the current settlement and its invoice.
    void AbrePaginas();
    // A new settlement's only seller and farm, then its only lot.
    void PreencheNovo();
    void MudaPropriedade(double propriedade);
    // The farm is set: its lots become reachable, and a new settlement takes its only lot.
    void SaiPropriedade();
    void AjustaBotoesCabecalho();
    // Divergent payment forms stop the clerk leaving (error shown).
    bool PagamentoDivergenteRecusado();
    void MostraDemonstrativoIcms();
    // The ICMS statement and the returns' treatment typed go into the row.
    void GravaDemonstrativoIcms();
    void AbreDevolucaoFinanceira();
    // A seller picked for the settlement: its code and name in the row.
    void MudaVendedor(const core::Variant& codigo);
    core::Variant DevolucaoFinanceira() const;
    // The settlement row takes back what processing a return stored.
    void RecarregaValoresDevolucao();
    void ProcessaDevolucao(
        const std::function<void(const faturamento::ContextoAcerto&, faturamento::LinhaAcerto&)>& processa);
};

extern TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe;
