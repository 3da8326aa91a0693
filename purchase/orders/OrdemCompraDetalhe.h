#pragma once
// The editor of one cattle purchase order, always over the current row of the order list's
// query: header lookups, items with their totals and commission, the pages of the later
// steps of an order, and the locks of the consultation and billing modes.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/core/DateTime.h"
#include "platform/print/TextPrinter.h"
#include "purchase/orders/CF_OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalhe.members.h"
#include "purchase/orders/DetalheOrdem.h"

namespace db {
class Database;
}
namespace ui {
class HandlerTable;
class cxGridDBColumn;
class Column;
struct GridRecord;
struct CellStyle;
}
struct EstadoTrava;
class TCF_OrdemCompra;

class TF_OrdemCompraDetalhe : public TCF_OrdemCompraDetalhe, public DetalheOrdem, public forms::OrdemCompraDetalheMembers {
public:
    explicit TF_OrdemCompraDetalhe(ui::Component* owner);
    ~TF_OrdemCompraDetalhe() override;
    ORVEX_CLASS("TF_OrdemCompraDetalhe", TCF_OrdemCompraDetalhe)
    static const ui::HandlerTable& Handlers();

    double v_id_modifica_oc = 0;
    int vAssessorAnterior = 0;
    int gera_faturamento_ordem_compra = 0;
    int digita_funrural_ordem_compra = 0;
    bool digita_comissao = false;
    bool forma_pagamento = false;
    double v_aliquota_funrural = 0;
    double quantidade_inicial = 0;   // head-count limit of the focused lot
    double quantidade_anterior = 0;  // settlement head of the price row when it was focused
    bool vLiberandoFaturamento = false;
    bool liberado_faturamento = true;  // the release button releases (true) or undoes the release
    bool login_alteracao_LoteAbatePreco = false;  // price-change mode is on
    bool permite_alterar_precos_lote = false;     // ... and the adjusted price of a carcass order may change
    std::string GuardaEntradaUF;
    std::string GuardaSaidaUF;

    // The order list in use, filled by the list so the detail needs nothing of its header.
    struct Lista {
        std::function<TCF_OrdemCompra*()> janela;
        std::function<std::string()> modo;
        std::function<bool(bool)> situacaoPermite;
        std::function<bool(double, double)> propriedadeValida;
        std::function<bool()> terceiroValido, planejamentosValidos, aprovacaoAcimaTabelaValida,
            existeAbate, existeEscalaAbate;
        std::function<void(double)> confereFormaPagamento;
        std::function<void(double, const std::string&)> registraLog;
        std::function<void()> fechaOrdem, anexaParaAprovacao, reabreNegociacao;
    };
    static inline Lista lista;

    // The slaughter side of the lot tab, installed by the slaughter services: the weighing
    // generator and the romaneio of the focused lot.
    struct Abate {
        std::function<void(TF_OrdemCompraDetalhe&)> geraPesagem, imprimeRomaneio;
    };
    static inline Abate abate;

    // The romaneio's dot-matrix component, and the slaughter day and weighing range of the lot
    // it prints: the print button sets the day and the last head, the layouts the first.
    print::TextPrinter RDprint1;
    double primeira_cabeca = 0;
    double ultima_cabeca = 0;
    core::DateTime data_abate;
    // The order list's row the window shows.
    db::Query& Ordem();

    db::Query& AdiantamentosDaOrdem() override;
    db::Query& EmpresaDaOrdem() override;
    db::Query& ParametrosOrdem() override;
    db::Query& LotesAbate() override;
    db::Query& ContasDoFavorecido() override;
    db::DataSource& FonteContasDoFavorecido() override;
    db::DataSource& FonteItens() override;
    db::Query& TabelasDesconto() override;
    db::DataSource& FonteTabelasDesconto() override;

    bool habilitaBotaoInclui() override;
    void AtivaBotoes(db::Query*& M_Table);
    void AtivaQuery();
    void CalculaTotais();
    void AtualizaComissaoItens();
    void DigitaValorComissao();
    bool AutorizaAlteracaoNegociacao();
    void AtivaEntidade(double entidade);
    void AtivaResponsavelAbate(const std::string& tipo);
    void HabilitaCabecalho(bool habilita);
    void HabilitaDespesaAcessoria(double ordem);
    void VerificaCartaoAssinatura();
    // The state actions on the order row: each moves the order on the server, or undoes the
    // move when the order is already there; false when the person answered No.
    bool Calcular(db::Query*& M_Table);
    bool Aprovar(db::Query*& M_Table);
    bool Fechar(db::Query*& M_Table);
    bool Cancelar(db::Query*& M_Table);
    bool ValidaNumeroMonitoramentoTAC();
    void SpeedButton25Click(ui::Component* Sender);
    void SpeedButton28Click(ui::Component* Sender);
    void SpeedButton38Click(ui::Component* Sender);

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void btnCartaoAssinaturaClick(ui::Component* Sender);
    void DBEdit1Enter(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEDT_ResponsavelAbateExit(ui::Component* Sender);
    void DBEdit3Enter(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit7Exit(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void DBEdit6Exit(ui::Component* Sender);
    void DBEdt_ProcedenciaExit(ui::Component* Sender);
    void AdrockDBRadioGroup1Click(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton9Click(ui::Component* Sender);
    void SpeedButton10Click(ui::Component* Sender);
    void SpeedButton14Click(ui::Component* Sender);
    void b_moedaClick(ui::Component* Sender);
    void b_transportadoraClick(ui::Component* Sender);
    void b_destino_abateClick(ui::Component* Sender);
    void BTN_ResponsavelAbateClick(ui::Component* Sender);
    // F3 in a header box clicks the box's lookup button.
    void CabecalhoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton6Click(ui::Component* Sender);
    void SpeedButton11Click(ui::Component* Sender);
    void SpeedButton13Click(ui::Component* Sender);
    void Q_Item_Ordem_Compra_GadoAfterInsert(db::DataSet& DataSet);
    void Q_Item_Ordem_Compra_GadoBeforePost(db::DataSet& DataSet);
    void Q_Item_Ordem_Compra_GadoAfterPost(db::DataSet& DataSet);
    void Q_Item_Ordem_Compra_GadoAfterDelete(db::DataSet& DataSet);
    // The lot tab: focusing a lot reopens its price rows and sets the release button; the
    // button releases the lot for billing behind its checks, or undoes the release.
    void Q_LoteAbateAfterScroll(db::DataSet& DataSet);
    // May a new slaughter lot be launched for the order (the schedule change asks before it
    // adds one)? False after its warning when the order was received or has a lot.
    bool LancarLoteAbatePreco(double v_idOrdemCompraGado);
    void b_LiberaFaturamentoClick(ui::Component* Sender);
    // The lot tab's weighing generator and romaneio: pending lot and price edits are stored
    // first; the generator's rows are then shown in the lot's prices again.
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    // "Imprimir Acerto": the statement of the focused lot's settlement, or of every lot.
    void SpeedButton5Click(ui::Component* Sender);
    void Qr_OrdemComprasGuiaAfterOpen(db::DataSet& DataSet);
    // "Visualizar Tudo" (hidden, Ctrl+Shift+F12): after a supervisor's login, shows or hides
    // the weighing generator button.
    void Visualizar1Click(ui::Component* Sender);
    // The day's slaughter schedule of the order's line ("Cadastrar Escala de Abate", or a
    // double click on a lot): a pending order edit is saved first; the lots are read again after.
    void SpeedButton39Click(ui::Component* Sender);
    // "Acerto": the order's fiscal settlements and their payment lines, after the pending lot
    // and price edits are stored; the settlement window installs abreAcerto (order number).
    static inline std::function<void(double)> abreAcerto;
    void btnAcertoClick(ui::Component* Sender);
    // A price row of the focused lot: never inserted here; saved behind the release lock, its
    // weights and total, the species price and the lot's head count.
    void Q_LoteAbatePrecoBeforeInsert(db::DataSet& DataSet);
    void Q_LoteAbatePrecoAfterOpen(db::DataSet& DataSet);
    void Q_LoteAbatePrecoBeforePost(db::DataSet& DataSet);
    void Q_LoteAbatePrecoAfterPost(db::DataSet& DataSet);
    void Q_LoteAbatePrecoAfterScroll(db::DataSet& DataSet);
    // Price-change mode, behind a supervisor login: the price row's columns open by the
    // order's basis, the row's weight type and the company's switches.
    void SpeedButton1Click(ui::Component* Sender);
    // The reclassification of the focused lot's weighings; its price rows are read again after.
    void SpeedButton4Click(ui::Component* Sender);
    // Entering the lot page again ends price-change mode.
    void PageControl2Change(ui::Component* Sender);

    // The negotiation page: the weight basis, the futures-market deal awaiting the seller's
    // answer, and the farm weight and negotiated yield of each lot.
    void HabilitaNegociacaoMercadoFuturo(bool AHabilitar);
    // Opens (true) or locks the order's negotiation data while its lot is not released.
    void liberaDadosNegociacao(bool libera);
    // False after its warning when the plant checks negotiated species and a lot is closed.
    bool validarLoteEncerradoComNegociacaoOC();
    void ckbNegociacaoMercadoFuturoClick(ui::Component* Sender);
    // The lots' live-weight page reopens its rows whenever it becomes active.
    void PageControl1Change(ui::Component* Sender);
    void bNegociacaoPesoVivoLoteClick(ui::Component* Sender);
    // The order's live-weight figures from the weighings of its lots, after the buyer typed
    // the farm weight, the negotiated yield, the lot's result or the cost change.
    void CalculaNegociacaoPesoVivo();
    void edtPesoOrigemExit(ui::Component* Sender);
    // The receiving page: the order's receivings and their cattle, the link to a receiving
    // order (refused once a lot is released for billing) and "&Modificar", which reopens an
    // approved order without receivings in one transaction.
    bool AtivaVinculoRecebimento(bool avisa);
    void VinculaOrdemRecebimento(const core::Variant& ordem, const core::Variant& ordemRecebimento);
    void ReabreRecebimentos();
    void b_vincularOrdemRecebimentoClick(ui::Component* Sender);
    void DBEditOrdemRecebimentoExit(ui::Component* Sender);
    void bPesquisaOrdemRecebimentoClick(ui::Component* Sender);
    void Q_RecebimentoAfterScroll(db::DataSet& DataSet);
    void btnModificarClick(ui::Component* Sender);
    // The seller and farm that receive the cattle when they are not the order's own.
    void btnPecuaristaRecebClick(ui::Component* Sender);
    void btnPropriedadeRecebClick(ui::Component* Sender);
    void edtPecuaristaRecebExit(ui::Component* Sender);
    void edtPropriedadeRecebExit(ui::Component* Sender);
    void edtPecuaristaRecebKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void edtPropriedadeRecebKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void Q_LoteAbateNegociacaoAfterOpen(db::DataSet& DataSet);
    void Q_LoteAbateNegociacaoBeforePost(db::DataSet& DataSet);
    void Q_LoteAbateNegociacaoAfterPost(db::DataSet& DataSet);

    // The price grid: weight tabs, lookups, the net weight after a change and row colours.
    void PageControlPrecosLoteChange(ui::Component* Sender);
    void cxDBRadioGroupNegociacaoClick(ui::Component* Sender);
    void AtualizaPesoLiquido();
    // The Funrural of the focused price row by the seller's rate, when the plant types it.
    double CalculaDescontoFunruralLote();
    void cxGrid1DBBandedTableView1QUANTIDADEPropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                              std::string& ErrorText, bool& Error);
    void cxGrid1DBBandedTableView1PESOPropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                        std::string& ErrorText, bool& Error);
    void cxGrid1DBBandedTableView1DESCONTOEFETUADOPropertiesValidate(ui::Component* Sender,
                                                                    core::Variant& DisplayValue,
                                                                    std::string& ErrorText, bool& Error);
    void cxGrid1DBBandedTableView1QUANTIDADE_ACERTOPropertiesValidate(ui::Component* Sender,
                                                                     core::Variant& DisplayValue,
                                                                     std::string& ErrorText, bool& Error);
    void cxGrid1DBBandedTableView1VALOR_UNITARIOPropertiesValidate(ui::Component* Sender,
                                                                  core::Variant& DisplayValue, std::string& ErrorText,
                                                                  bool& Error);
    // Species, class, typification and quality: only the net weight follows.
    void cxGrid1DBBandedTableView1ClassePropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                          std::string& ErrorText, bool& Error);
    void cxGrid1DBBandedTableView1CLASSIFICACAOPropertiesButtonClick(ui::Component* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1TIPIFICACAOPropertiesButtonClick(ui::Component* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1DESCRICAOPropertiesButtonClick(ui::Component* Sender, int AButtonIndex);
    void cxGrid1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void cxGrid1DBBandedTableView1CustomDrawCell(ui::Component* Sender, ui::cxGridDBColumn* Column,
                                                const ui::GridRecord& Record, ui::CellStyle& Style, bool& Done);

    // Payment lines (group "Forma de Pagamento"): each line is written when posted.
    void SpeedButton15Click(ui::Component* Sender);
    void SpeedButton16Click(ui::Component* Sender);
    void DBGrid14Enter(ui::Component* Sender);
    void DBGrid14ColEnter(ui::Component* Sender);
    void DBGrid14ColExit(ui::Component* Sender);
    void DBGrid14KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBGrid14KeyPress(ui::Component* Sender, ui::Char& Key);
    void Q_Forma_PagamentoBeforeInsert(db::DataSet& DataSet);
    void Q_Forma_PagamentoAfterInsert(db::DataSet& DataSet);
    void Q_Forma_PagamentoBeforePost(db::DataSet& DataSet);
    void Q_Forma_PagamentoAfterPost(db::DataSet& DataSet);

    // Payee bank accounts (tab "Contas Bancárias").
    void btn_NovoContaBancariaClick(ui::Component* Sender);
    void btn_ExcluiContaBancariaClick(ui::Component* Sender);
    void Q_AcertoContasBancariasAfterInsert(db::DataSet& DataSet);
    void Q_AcertoContasBancariasBeforePost(db::DataSet& DataSet);
    // False when the entity has that bank, agency and account registered as given up.
    bool ValidaContaFavorecido(double CodEntidade, double Banco, const std::string& Agencia,
                               const std::string& Conta) override;
    void HabilitaContaBancaria();
    void AtivaContasBancarias();

    // Advances (tab "Adiantamentos"): the list with its totals and buttons. An advance is
    // edited in F_OrdemCompraAdiantamento; its payable title in the payables windows, linked
    // back to the advance in the title's own save; its receipt printed from here.
    void Ativa_Adiantamento();
    void SpeedButton18Click(ui::Component* Sender);
    void SpeedButton7Click(ui::Component* Sender);
    void SpeedButton8Click(ui::Component* Sender);
    void DBGrid15TitleClick(ui::Component* Sender, ui::Column* Column);
    void Q_AdiantamentoAfterInsert(db::DataSet& DataSet);
    void Q_AdiantamentoBeforePost(db::DataSet& DataSet);
    void Q_AdiantamentoAfterPost(db::DataSet& DataSet);
    void Q_AdiantamentoBeforeDelete(db::DataSet& DataSet);
    void Q_AdiantamentoAfterScroll(db::DataSet& DataSet);
    void Q_AdiantamentoAfterOpen(db::DataSet& DataSet);
    void Q_Total_AdiantamentoAfterOpen(db::DataSet& DataSet);
    // A payment line above 100 % is pointed out while it is typed.
    void Q_Forma_PagamentoCalcFields(db::DataSet& DataSet);

    // The order's discount rows (tab "Tabela de Descontos"), kept in step with the species the
    // items buy while the company controls discounts.
    void InsereTabelaDescontoEspecie(double ordem, double especie, double empresa);
    void ExcluiTabelaDescontoEspecie(double item, double ordem, double especie, double empresa);
    void Q_Item_Ordem_Compra_GadoBeforeDelete(db::DataSet& DataSet);
    void ReabreTabelaDesconto();
    // The insertion window and the row editor; the list is read again after either.
    void btnIncluirTabelaDescontoClick(ui::Component* Sender);
    void btnAlterarTabelaDescontoClick(ui::Component* Sender);
    void tbvTabelaDescontoDblClick(ui::Component* Sender, ui::cxGridDBColumn* Column);
    void Q_TabelaDescontoAfterOpen(db::DataSet& DataSet);
    // The monitoring page's request buttons and requests.
    void btnIntegracaoNicePlanetClick(ui::Component* Sender);
    void btnAtualizaSolicitacaoClick(ui::Component* Sender);
    void Q_OrdemCompraMonitoramentoAfterInsert(db::DataSet& DataSet);
    void Q_OrdemCompraMonitoramentoAfterPost(db::DataSet& DataSet);
    void Q_OrdemCompraMonitoramentoAfterScroll(db::DataSet& DataSet);
    void tbvMonitoramentoCellDblClick(ui::Component* Sender, ui::cxGridDBColumn* Column);

private:
    std::string TipoPesoAba() const;
    // The lot prices are grouped by age band: the session company's ACERTO_POR_IDADE_ANIMAL is 1.
    bool AgruparPorIdade();
    // The seller's name for a code into campoNome, after refusing an inactive entity and one
    // without the owner relationship (its name cleared, the focus back on caixa).
    void ConferePecuarista(ui::WinControl* caixa, const core::Variant& id, const core::Variant& codigo,
                           const char* campoNome);
    // False, after its box and with the focus back on caixa, for a farm the owner may not sell
    // from or that is blocked.
    bool PropriedadeAceita(ui::WinControl* caixa, double proprietario, const core::Variant& fazenda);
    // Posts the focused lot and price rows so a window over the lot reads them saved.
    void GravaPendentesLote();
    void AtualizaTotalFunrural();
    void LimiteCabecasLote();
    void ValidaColunaPreco(const char* campo, const core::Variant& valor);
    // The lookup of a live-weight order's price row; false when it offers nothing or the
    // person cancelled, else the row is in editing.
    bool EscolheNaGrade(const std::string& sql, core::Variant& escolha);
    void AbreNegociacaoLotes();
    void AplicaModoPreco(bool especies);
    // Reads the focused lot's summary again; an empty lot list clears it.
    void AbreResumoLote();
    void EncerraModoPreco();
    void FocaGradePrecos(const char* campo);
    void ModoConsulta();
    void ModoFaturamento();
    void TravaAprovacaoAbertura();
    void AplicaTrava(const EstadoTrava& trava);
    // The item editor on the items query: op 0 include, 1 modify, 2 delete.
    void EditaItem(int op);
    void GravaAuditoriaItem(const std::string& texto, const std::string& acao);
    // Puts the lookup's choice into the code field and runs the box's exit; false when the
    // person cancelled.
    bool Escolhe(ui::WinControl* caixa, const std::string& sql, const char* campo);
    void AtualizaPautaItens();
    void TravaAcertoEncerrado();
    // The settlement button of a billing installation: on once the order is calculated with
    // priced lots and a closed (or invoice-less) settlement.
    void RegraBotaoAcerto();
    void Movimenta(const std::string& procedimento, db::Query& ordem);
    // The undo of a state action when the order is in situacao: -1 it is not, 0 the person
    // answered No, 1 undone.
    int Desfaz(db::Query& o, const char* situacao, const char* pergunta, const char* procedimento);
    void LoteFocado();
    // Head paid and weighed of the focused lot's rows of the order's weight type, as stored.
    struct TotaisLote {
        double quantidade = 0, peso = 0, quantidadeTotal = 0;
    };
    TotaisLote LeTotaisLote();
    void PrecoDaEspecie(db::DataSet& linha);
    void ReabreLotes();
    void DirecaoLiberacao(bool libera);
    bool VerificaCurralNaoAlocado(double ordem, double empresa, double dataAbate);
    bool LoteEncerradoAbate(double lote);
    void VerificaLiberacao();
    void ValidaLiberacaoPreco();

    // Payment lines.
    double percentualAnterior = 0;  // the line's share when a grid column was last entered
    bool selecionandoColuna = false;
    void SelecionaColunaPagamento(int coluna);
    std::string ColunaPagamento() const;
    void ReabreFormaPagamento();
    void GravaFormaPagamento();
    void EspecieDaLinha(db::DataSet& linha);
    void FormaDaLinha(db::DataSet& linha);
    void ConfereFaixaPercentual(db::DataSet& linha);
    void ConfereDiasMinimos(db::DataSet& linha);
    // Advances.
    void GeraTituloAdiantamento();
    void ModificaTituloAdiantamento();
    // Discount rows.
    bool ControleDesconto();
    void TabelaDescontoDoItem(db::DataSet& item);

    // Monitoring of the order's farm and receiving farm: the page, the request buttons and
    // the TAC numbers an answered request leaves on the order.
    void AtivaMonitoramento();
    void AtualizaBotoesMonitoramento();
    void ReabreSolicitacoes();
};

extern TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe;
