#pragma once
// The editor of one incoming invoice: it edits the current row of the incoming-invoice list in
// place (header, items, taxation, due dates and the settlements it bills), locks printed,
// cancelled, denied and closed-settlement invoices, and saves header and taxation together.
#include <functional>
#include <string>
#include <vector>

#include "invoices/incoming/CF_NotaEntradaDetalhe.h"
#include "invoices/incoming/AcertoNota.h"
#include "invoices/incoming/NotaEntradaDetalhe.members.h"
#include "invoices/incoming/NotaEmEdicao.h"

namespace db {
class DataSet;
class DataSource;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui
class ListaNotasEntrada;
class TF_NotaEntradaDetalheTributacao;

class TF_NotaEntradaDetalhe : public TCF_NotaEntradaDetalhe, public NotaEmEdicao, public forms::NotaEntradaDetalheMembers {
public:
    explicit TF_NotaEntradaDetalhe(ui::Component* owner);
    ~TF_NotaEntradaDetalhe() override;
    ORVEX_CLASS("TF_NotaEntradaDetalhe", TCF_NotaEntradaDetalhe)
    static const ui::HandlerTable& Handlers();

    // Set by the settlement window: true while it adds a settlement, whose commitments are booked.
    bool novo_acerto = false;
    int tipo_ambiente = 0;

    // The settlement-link window of the "Acerto" tab belongs to the settlement windows, which
    // register how to create it; until then the tab only lists the invoice's settlements.
    using CriaJanelaAcerto = std::function<TF_DetailGrid5*(ui::Component* dono)>;
    static void RegistraJanelaAcerto(CriaJanelaAcerto cria);
    // A legal person's settlement invoice carries the seller's own number, typed; any other takes
    // the company's numbering, or in NF-e production its number when stored.
    void CB_PessoaJuridicaClick(ui::Component* Sender);
    // Add, change (also a double click) and remove a settlement of the invoice.
    void AcertoClick(ui::Component* Sender);
    void DBG_AcertoDblClick(ui::Component* Sender);

    // The list whose current row this editor edits.
    ListaNotasEntrada& Lista() const;
    // Opened from the list's "Serviço" kind: free-text items.
    bool Servico() const;
    // Closed settlement, or printed, cancelled or denied when shown.
    bool Bloqueada() const { return bloqueada_; }

    // Saves the header when it is being edited and puts it back in edit.
    void GravaCabecalho();
    // The server's taxation of the invoice; inside a save it leaves the commit to the save.
    void GerarTributacao(int NotaAutomatica, bool comCommit = true);
    void CalculaValores();
    void Valor_Total();
    void HabilitarCategoria();
    // The PIS/COFINS columns a non-simplified method demands of an item.
    void ValidaPisCofinsItem(db::DataSet& item);
    bool ValidaNaturezaOperacao();
    // Reopens the invoice's due dates; the entry date stays editable only without them.
    void AbreTitulos() override;
    db::DataSource& FonteItens() override;
    db::DataSource& FonteItensBovinos() override;
    db::DataSource& FonteTributacao() override;
    db::DataSource& FonteOutraTributacao() override;
    // While the body tab shows the due dates, the entry date is editable only without them.
    void verifica_qryTituloPagar();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void E_FornecedorExit(ui::Component* Sender);
    void E_CategoriaExit(ui::Component* Sender);
    void E_NotaExit(ui::Component* Sender);
    void E_EspecieExit(ui::Component* Sender);
    void E_TransportadoraExit(ui::Component* Sender);
    void E_PropriedadeExit(ui::Component* Sender);
    void E_EmpenhoExit(ui::Component* Sender);
    void E_ObjetoCustoExit(ui::Component* Sender);
    void E_MoedaExit(ui::Component* Sender);
    void E_CondicaoPagamentoExit(ui::Component* Sender);
    void ValorTotalExit(ui::Component* Sender);
    void CB_TipoClick(ui::Component* Sender);
    void ItemClick(ui::Component* Sender);
    void DBG_ItensDblClick(ui::Component* Sender);
    void ItemEspecieClick(ui::Component* Sender);
    void DBG_ItensEspecieDblClick(ui::Component* Sender);
    void TributacaoClick(ui::Component* Sender);
    void B_ExecutaClick(ui::Component* Sender);
    void OutraTributacaoClick(ui::Component* Sender);
    void B_TributacaoUruguaiClick(ui::Component* Sender);
    void DBG_OutrasDblClick(ui::Component* Sender);
    void CB_NaturezaExit(ui::Component* Sender);
    void b_naturezaClick(ui::Component* Sender);
    void B_IncluiVencimentoClick(ui::Component* Sender);
    void B_ModificaVencimentoClick(ui::Component* Sender);
    void B_ExcluiVencimentoClick(ui::Component* Sender);
    void PageControl1Change(ui::Component* Sender);
    void B_NotaPromissoriaRuralClick(ui::Component* Sender);
    void B_NotaPromissoriaClick(ui::Component* Sender);
    // The lines one copy of the plain promissory note prints for the current due date, signed by
    // the entity of the code.
    std::vector<std::string> TextosPromissoria(const core::Variant& entidade);
    // The lookup of the header field beside the button; F3 in the field clicks it.
    void PesquisaClick(ui::Component* Sender);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // The lines one copy of the rural promissory note prints for the current due date.
    std::vector<std::string> TextosPromissoriaRural();

private:
    void Q_ItemNotaAfterInsert(db::DataSet& DataSet);
    void Q_ItemNotaBeforePost(db::DataSet& DataSet);
    void Q_ItemNotaAfterPost(db::DataSet& DataSet);
    void Q_ItemNotaAfterDelete(db::DataSet& DataSet);
    void Q_ItemEspecieNotaAfterInsert(db::DataSet& DataSet);
    void Q_ItemEspecieNotaBeforePost(db::DataSet& DataSet);
    void Q_ItemEspecieNotaAfterPostOrDelete(db::DataSet& DataSet);
    void Q_AcertoAfterInsert(db::DataSet& DataSet);
    void Q_AcertoAfterPost(db::DataSet& DataSet);
    void Q_AcertoBeforeDelete(db::DataSet& DataSet);
    void Q_Titulo_PagarAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_PagarBeforePost(db::DataSet& DataSet);
    void Q_Titulo_PagarAfterPost(db::DataSet& DataSet);
    void Q_TributacaoAfterInsert(db::DataSet& DataSet);
    void Q_TributacaoBeforePost(db::DataSet& DataSet);
    void Q_Outra_TributacaoAfterInsert(db::DataSet& DataSet);
    void Q_Outra_TributacaoBeforePost(db::DataSet& DataSet);
    void SalvaComTributacao();
    void MostraPromissoria(const std::string& nome, const std::vector<std::string>& linhas);
    void NumeraNotaPorSerie();
    // The taxes of the Uruguay integration, generated by the server for an invoice that has no
    // other taxes; the list is reopened unless the window is closing.
    void TributacaoUruguai(bool reabre);
    // The configuration switches and the integration's controls, as the editor is shown.
    void MostraOpcionais(bool servico);
    // A payable title of the open amount through the payable-title windows, so their rules apply.
    void NovoVencimento(double valor);
    void AbreFilhas();
    void Bloqueia();
    void MarcaIniciais();
    void SituacaoPadrao(db::DataSet& item);
    double Chave() const;
    notas::EmpenhosPadrao Empenhos() const;
    std::string ObjetosDaConta() const;
    // The state of the supplier's farm (or of the supplier), and of the invoice's company.
    std::string UfFornecedor() const;
    std::string UfEmpresa() const;
    double Empresa() const;
    bool Encerrado();

    TF_NotaEntradaDetalheTributacao* tributacao_ = nullptr;
    bool servico_impressa = false;
    bool bloqueada_ = false;
    std::string serie_inicial;
    std::string especie_inicial;
    double nota_inicial = 0;
};

extern TF_NotaEntradaDetalhe* F_NotaEntradaDetalhe;
