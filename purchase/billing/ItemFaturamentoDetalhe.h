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
#include "purchase/billing/ItemFaturamentoDetalhe.members.h"
#include "purchase/billing/EditorDoAcerto.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class DBGrid;
class HandlerTable;
}  // namespace ui

namespace faturamento {
struct ContextoAcerto;
class LinhaAcerto;
}  // namespace faturamento

class TF_ItemFaturamentoDetalhe : public TF_DetailGrid5, public EditorDoAcerto, public forms::ItemFaturamentoDetalheMembers {
public:
    explicit TF_ItemFaturamentoDetalhe(ui::Component* owner);
    ORVEX_CLASS("TF_ItemFaturamentoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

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
