#pragma once
// The editor of one manual outgoing invoice: it edits the current row of the manual invoice list
// in place (header, body, carrier and volumes, and the tabs of items, titles, taxes, divergences,
// references and containers), closes, reopens and cancels it, and recomputes its totals.
#include <functional>
#include <string>

#include "framework/DetailGrid2.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.members.h"
#include "invoices/outgoing/NotaAvulsaEmEdicao.h"

namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui
class ListaNotaAvulsa;
class TF_Nota_Avulsa_Detalhe_Item;

class TF_Nota_Avulsa_Detalhe : public TF_DetailGrid2,
                               public NotaAvulsaEmEdicao,
                               public forms::NotaAvulsaDetalheMembers {
public:
    explicit TF_Nota_Avulsa_Detalhe(ui::Component* owner);
    ~TF_Nota_Avulsa_Detalhe() override;
    ORVEX_CLASS("TF_Nota_Avulsa_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // The list whose current row this editor edits.
    ListaNotaAvulsa& Lista() const;

    // Category and row state the window keeps between its steps.
    double OldCategoria = 0;
    double NewCategoria = 0;
    double pesagemAnterior = 0;
    std::string serie_inicial;
    std::string especie_inicial;
    double nota_inicial = 0;
    int vCategoria = 0;

    // The item editor tells whether it enters items by their whole value (both its flags 1);
    // the totals then add each item's valor_total.
    std::function<bool()> ItemEmValorCheio;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void b_conferir_notaClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void Fechar1Click(ui::Component* Sender);
    void PageControl1Change(ui::Component* Sender);
    void DBEdit17Enter(ui::Component* Sender);
    void DBEdit17Exit(ui::Component* Sender);
    void SugereNumeroNotaExit(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit11Exit(ui::Component* Sender);
    void DBEditPedidoExit(ui::Component* Sender);
    void DBCodigoAtividadeExit(ui::Component* Sender);
    void edtPesagemEnter(ui::Component* Sender);
    void edtPesagemExit(ui::Component* Sender);
    void DBEdit24Exit(ui::Component* Sender);
    // The description beside a looked-up code (property, currency, condition, charge species, port).
    void DescricaoExit(ui::Component* Sender);
    // The lookup of the field beside the button; F3 in the field clicks it.
    void PesquisaClick(ui::Component* Sender);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    void ConfiguraCategoria();
    void SugereNumeroNota();
    // The number after the highest of a species and series.
    static double ProximoNumeroNota(double maior);
    void AtualizaEdicaoCliente();
    // 0 closed, 1 open.
    void AtivaDesativaTela(int aberta);
    void habilita_campos_transportadora();
    bool NFeTrasmitidaForaSistema() override;
    bool InformaOSTerceiro();
    // Validation on the server and the state it leads to.
    // True when the validation found divergences (the invoice stays open on their tab).
    bool Verifica_Divergencias();
    void AutorizaNFeForaSistema();
    // The invoice's fiscal document, made by the server when the invoice reaches "G" or "I".
    static void GeraNotaFiscal(double chave);
    void cancelarNfeSistema(double idNotaFiscal, double dataHora);

    void Calcula_Valores() override;
    void Grava() override;
    db::Query& UFNota() override;
    db::Query& Nota() override;
    db::DataSource& FonteNota() override;
    double ValorTotalProdutos() override;

    // Items (Itens tab).
    void RateiaDesconto() override;
    // The item editor, made on first use and owned by this window.
    TF_Nota_Avulsa_Detalhe_Item& EditorItem();
    // Add, modify and delete, and the grid's double click: the button decides.
    void ItemClick(ui::Component* Sender);
    void Q_Item_ServicoAfterOpen(db::DataSet& DataSet);
    void Q_Item_ServicoAfterInsert(db::DataSet& DataSet);
    void Q_Item_ServicoBeforePost(db::DataSet& DataSet);
    void Q_Item_ServicoAfterPost(db::DataSet& DataSet);
    void Q_Item_ServicoAfterCancel(db::DataSet& DataSet);
    void Q_Item_ServicoBeforeDelete(db::DataSet& DataSet);
    void Q_Item_ServicoAfterDelete(db::DataSet& DataSet);
    // The item editor's commit hook while an item dialog is open: inside its transaction.
    void AposGravarItem(bool excluindo);
    void itemCombustivel();
    // Brings the item editor's nature field to the front, then the silent abort.
    [[noreturn]] void FocaNaturezaItem();
    // CODIGO_PAIS of the invoice company's country.
    std::string PaisEmpresaNota();

    // Titles (Títulos tab).
    double Total_Titulo() override;
    // Opening the tab: the titles, generated when the invoice has none.
    void AbreTitulos();
    // The invoice's titles from its payment condition, by the server.
    void GeraTitulos();
    // The receivable title window's own defaults of a new title, then the invoice's.
    void InicializaTituloReceber(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet);
    void b_add_tituloClick(ui::Component* Sender);
    void b_modifica_tituloClick(ui::Component* Sender);
    void b_exclui_tituloClick(ui::Component* Sender);
    void Adiciona2Click(ui::Component* Sender);
    void Modifica2Click(ui::Component* Sender);
    void Exclui2Click(ui::Component* Sender);
    void PopupTitulosPopup(ui::Component* Sender);
    void DBGrid2DblClick(ui::Component* Sender);

    // Taxes (Tributação tab).
    void GerarTributacaoNota(int reprocessa) override;
    db::DataSource& FonteTributacao() override;
    void Q_TributacaoAfterOpen(db::DataSet& DataSet);
    void Q_TributacaoAfterInsert(db::DataSet& DataSet);
    void Q_TributacaoBeforePost(db::DataSet& DataSet);
    void Q_TributacaoAfterScroll(db::DataSet& DataSet);
    void B_Adiciona_TribClick(ui::Component* Sender);
    void B_Modifica_TribClick(ui::Component* Sender);
    void B_Exclui_TribClick(ui::Component* Sender);
    void b_ReprocessaTributacaoClick(ui::Component* Sender);
    void PopupTributacaoPopup(ui::Component* Sender);
    void DBGrid3DblClick(ui::Component* Sender);
    void tsTributacaoShow(ui::Component* Sender);
    // Modify and delete of the current tax line: not on a generated line under NF-e, nor on a
    // closed invoice.
    void AjustaBotoesTributacao();

    // References and containers (Documentos Referenciados and Container tabs).
    // The statements of the references' queries, set once when the window is made.
    void PreparaReferencias();
    void DBEdtNotaRefExit(ui::Component* Sender);
    void B_Nota_ReferenciaClick(ui::Component* Sender);
    // F3 in the referenced number, the ECF code and the coupon number clicks their button.
    void ReferenciaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_ecfClick(ui::Component* Sender);
    void DBEdit26Exit(ui::Component* Sender);
    void btnLimpaDataCupomClick(ui::Component* Sender);
    void DBEdit25KeyPress(ui::Component* Sender, ui::Char& Key);
    void DBEdit25Exit(ui::Component* Sender);
    void btnPesquisaCupomClick(ui::Component* Sender);
    void bAdicionaDocumentosReferenciadosClick(ui::Component* Sender);
    void bExcluiDocumentosReferenciadosClick(ui::Component* Sender);
    void Q_NotaSaidaDocumentosAfterOpen(db::DataSet& DataSet);
    void b_AddContainerClick(ui::Component* Sender);
    void b_ModificaContainerClick(ui::Component* Sender);
    void b_ExcluiContainerClick(ui::Component* Sender);
    void DBGridContainerDblClick(ui::Component* Sender);
    void Q_ContainerAfterOpen(db::DataSet& DataSet);
    void Q_ContainerNewRecord(db::DataSet& DataSet);

private:
    void LigaCampos();
    void ConfiguraCancelamento();
    void ConfiguraCupom();
    void ConfiguraNumeracao(bool aoSairDaCategoria);
    void ConfiguraCabecalho();
    // True when divergences keep the invoice open.
    bool FechaNota();
    void ReabreNota();
    void ReabreDaNota(const char* componente);
    db::Query* ConsultaDaAba(const char* componente);
    void ReabreUF();
    // Q_Divergencias of the invoice, for its tab.
    void AbreDivergencias();
    double Chave();
    double EmpresaNota();
    // A header row being edited is saved and put back into edit before a reference is written.
    void GravaCabecalhoReferencias();
    // The coupon search of the PDV and date, the coupon number cleared first; false when one
    // of the two is missing (its message shown).
    void PesquisaCupons();
    // The coupon statement's rows for the typed number and the current referenced document.
    void ConfereCupomDigitado();
    void LeNotaReferenciadaPorNumero();
};

extern TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe;
