#pragma once
// The purchase-order list: the orders of one production line around a base date on a day
// planner, new, alter and delete through the order detail window, and the checks the
// detail window asks of the list. Billing creates it hidden to edit one order.
#include <string>

#include "platform/core/Variant.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/OrdemCompra.members.h"
#include "purchase/orders/ListaOrdens.h"

namespace ui {
class HandlerTable;
}
class TF_OrdemCompraPesquisa;
class TF_SEFAZ;

class TF_OrdemCompra : public TCF_OrdemCompra, public ListaOrdens, public forms::OrdemCompraMembers {
public:
    explicit TF_OrdemCompra(ui::Component* owner);
    ~TF_OrdemCompra() override;
    ORVEX_CLASS("TF_OrdemCompra", TCF_OrdemCompra)
    static const ui::HandlerTable& Handlers();

    std::string form;  // "O" shown as the list, "F" billing, "C" consultation
    bool EntrouPrevisoes = false;
    bool reposicionar_calendario = false;

    db::Query& Ordens() override;
    db::DataSource& FonteOrdens() override;
    db::Query& TotaisOrdens() override;
    db::Query& EmpresaEscolhida() override;
    db::Query& ParametrosCompra() override;

    // May the current order still be changed (a message box says why not).
    bool VerificaSituacao(bool validar_recebimento);
    bool ValidaPropriedade(double id_proprietario, double id_propriedade);
    bool validarOCTerceiro();
    bool ValidaPlanejamentos();
    void validaFormaPagamento(double id_ordem_compra);
    bool validarParametrizacaoAprovacaoPrecoAcimaTabela();
    void InsereLog(double ordem_compra, const std::string& tipo);
    // Completes a closing the server made: the row mirrors it as closed (with the
    // justification of prices above the table) or as approved by the price workflow.
    void fecharOrdemCompraGado();
    // The order's PDF kept with it for the approval workflow, when the company approves.
    void gerarAnexoParaAprovacao();
    // The seller's copy of the order kept with it for the acceptance of a futures negotiation.
    void gravaPDFOrdemCompra(double AIdOrdemCompraGado);
    // What a closing stores: the approval attachment and, for a futures negotiation the
    // company asks the seller to accept, the seller's copy.
    void AnexosDoFechamento();
    // The printed order: preview, and its PDF queued by e-mail to the seller.
    void B_PrintClick(ui::Component* Sender);
    void b_enviarClick(ui::Component* Sender);
    // The row mirrors a state the server already holds, kept in the query's cache.
    void EspelhaSituacao(const std::string& situacao, const std::string& descricao, bool limpaFechamento);
    // A reopened order's futures negotiation waits for the seller's answer again.
    void ReabreNegociacaoFutura();
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    // The checks every post of an order row runs (refusals abort silently after their message).
    void MainTableBeforePost(db::DataSet& DataSet);
    bool ValidaSeExistenciaAcerto();
    bool ValidaNecessidadeAtualizaRecebimento();
    bool ValidaNecessidadeAtualizaNotaFiscal();
    bool VerificaExisteAbate();
    bool VerificaExisteEscalaAbate();
    void AtivaBotoes(db::Query*& M_Table);
    void ReposicionarCalendario();
    // Sets every parameter of MainTable to "all orders of the company and line" with the
    // states and dates given; the callers then narrow what they need.
    void ParametrosPadrao(double empresa, double linha);
    // Loads the orders of the first line's company, or of the company given (of one
    // situation when given) with the parameter queries, as a creator that does not show
    // the list does; normal mode.
    void AbreSemMostrar(const std::string& situacao = "", double empresa = 0);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void B_Pesquisa_PrincipalClick(ui::Component* Sender);
    // The current order's forecast closing or reopening, and its move to other dates.
    void btnFecharPrevisaoClick(ui::Component* Sender);
    void btnReprogramarClick(ui::Component* Sender);
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableBeforeDelete(db::DataSet& DataSet);
    void MainTableAfterScroll(db::DataSet& DataSet);
    void MainTableAfterOpenFormatos(db::DataSet& DataSet);
    void MainTableCalcFields(db::DataSet& DataSet);
    void DBPlanner2ItemMove(ui::Component* Sender, int ToBegin, const core::Variant& key);

    TF_OrdemCompraPesquisa* Pesquisa() const { return F_OrdemCompraPesquisa; }

private:
    TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa = nullptr;
    TF_SEFAZ* F_SEFAZ = nullptr;
    double EmpresaAtual();
    void VerificaFaturada(const core::Variant& ordem);
    void VerificaDatas(db::DataSet& d);
    void VerificaJanelaAbate(db::DataSet& d);
    void PosicaoPlanejador(db::DataSet& d);
    void VerificaCadastros(db::DataSet& d);
    void VerificaPrecoOriginacao(db::DataSet& d);
};

extern TF_OrdemCompra* F_OrdemCompra;
