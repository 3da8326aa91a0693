#pragma once
// The settlements of the billing list's current order: new, alter and delete through the
// settlement editor, with the entry category and dates its invoice will carry.
#include <string>
#include <vector>

#include "framework/DetailGrid5.h"
#include "platform/ui/DBGrid.h"
#include "purchase/billing/FaturamentoDetalhe.members.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/NotaAcerto.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class DBGrid;
class HandlerTable;
class SpeedButton;
}  // namespace ui

class TF_FaturamentoDetalhe : public TF_DetailGrid5, public AcertosOrdem, public forms::FaturamentoDetalheMembers {
public:
    explicit TF_FaturamentoDetalhe(ui::Component* owner);
    ~TF_FaturamentoDetalhe() override;
    ORVEX_CLASS("TF_FaturamentoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    db::Query& QueryAcerto() const override;
    double Ordem() const override;
    double Empresa() const override;
    // The configured Funrural rate of the current settlement's seller (0 without one).
    double BuscaAliquotaFunrural() const override;
    double Propriedade() const;
    double Categoria() const override;
    // The state the lot calculation reads for the current settlement.
    faturamento::ContextoAcerto Contexto() const override;
    bool NotaTerceiros() const override;
    core::DateTime DataEmissaoNota() const override;
    core::DateTime DataEntradaNota() const override;
    std::string CategoriaEntrada() const override;
    std::string DescricaoCategoriaEntrada() const override;
    // What the invoice of the current settlement is written with.
    faturamento::EntradaNota EntradaNota() const;
    // Reopens the settlements and goes back to the one that was current, still in edit when it
    // was; a new settlement not stored yet has nothing to read again.
    void AtivaQueryAcerto() override;
    void HabilitaBotoes();
    // The close button's caption and hint follow the current settlement's state.
    void AtualizaBotaoEncerrar();
    // The documents of the current settlement.
    void AbreExibeNF();

    // The NF-e payment method the settlement's invoice declares: its code and, for "99", its text.
    std::string CodigoPgtoSefaz() const;
    std::string DescricaoPgtoSefaz() const;
    // Closing asks about the order's advances no settlement deducts and reopens a legal-entity
    // settlement whose invoices do not match it.
    bool VerificaAdiantamentoAcertos();
    // The entry category and the payment method the invoice needs (warnings shown).
    bool ValidaCategoriaEntrada();
    bool ValidaCodFormaPgtoSefaz();
    bool VerificarAcertoPessoaJuridica();
    // The payable titles reach the settlement's net value; short of it, a warning (false) or,
    // with Alertar, the clerk's answer whether to go on.
    bool ValidaValorTitulosPagar(double idAcerto, bool Alertar) override;

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void B_DetalhesClick(ui::Component* Sender);
    void B_BonusClick(ui::Component* Sender);
    void Atalhos1Click(ui::Component* Sender);
    void DBLKPgtoSEFAZExit(ui::Component* Sender);
    void Q_AcertoAfterOpen(db::DataSet& DataSet);
    // The defaults of a new settlement of the order.
    void Q_AcertoAfterInsert(db::DataSet& DataSet);
    void Q_AcertoNewRecord(db::DataSet& DataSet);
    // The checks every post of the settlement passes (messages shown, the post abandoned).
    void Q_AcertoBeforePost(db::DataSet& DataSet);
    // Every post writes the row and makes or rewrites its incoming invoice with its financial
    // side, in the poster's transaction.
    void Q_AcertoAfterPost(db::DataSet& DataSet);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void SpeedButtonAcertoClick(ui::Component* Sender);
    void edtCategoriaEntradaExit(ui::Component* Sender);
    void edtCategoriaEntradaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // The categories that print their invoice, to pick the entry category from.
    void spbCategoriaEntradaClick(ui::Component* Sender);
    // The entry date follows the emission date (the day before when the company enters first).
    void cxDateEdit1Exit(ui::Component* Sender);
    void Q_AcertoAfterScroll(db::DataSet& DataSet);
    void Q_ExibeNFAfterOpen(db::DataSet& DataSet);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void DBGridDevolucoesDrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                        ui::GridDrawState State);

    // Close or reopen the current settlement; close every open one and open the e-document
    // manager on the order.
    void B_EncerrarClick(ui::Component* Sender);
    void SpeedButton15Click(ui::Component* Sender);
    // The promissory notes and receipts of the current settlement; the seller's statement by
    // e-mail.
    void SpeedButton8Click(ui::Component* Sender);
    void btnEnviaEmailPecuaristaClick(ui::Component* Sender);
    // The devolution invoices of the current settlement follow its returns, in one
    // transaction; a printed invoice that would have to go is refused with its warning.
    void GeraDevolucao();
    // False (after its message) when the settlement's documents may not be produced yet.
    bool validaDocumentos();

private:
    void LegendaDocumentos();
    void MostraCabecalho();
    void FechaAcerto(double idAcerto, double notaEntrada);
    void ReabreAcerto(double idAcerto);
    // Code and text of the payment method into the combo and its description.
    void MostraPgtoSefaz(const std::string& codigo, const std::string& descricao);
    bool PodeOperar(ui::SpeedButton* botao);
    void ReleEncerrado();
    // A transfer order is confirmed by the clerk and needs its species and an expense
    // commitment in the parameters (messages shown).
    bool TransferenciaPermitida();
    // soDaPesquisa: only the categories the lookup offers exist
    std::vector<std::string> RecusasCategoria(bool soDaPesquisa = false) const;
    // The typed category's description and payment method, without judging the code.
    void MostraCategoria();
    // The checks before the settlement row is stored: emission date and advances against its value.
    std::vector<std::string> RecusasGravacao() const;
    // No commitments configured, or a paid title (message shown).
    bool GravacaoBloqueada();
    void NovoAcerto();
    void ExcluiAcerto();
    void AbreEditor(bool novo);
};

extern TF_FaturamentoDetalhe* F_FaturamentoDetalhe;
