#pragma once
// The look of the order detail window: header, the pages of negotiation, advances,
// receiving, slaughter lots, bank accounts, integration, notes, monitoring and ICMS guides,
// the state tool bar and the queries of the items, payments, lots and parameters.
#include "framework/DetailGrid5.h"

namespace db {
class DataSet;
class Query;
class DataSource;
class UpdateSql;
}  // namespace db
namespace ui {
class DBEdit;
class DBDateEdit;
class DBText;
class DBMemo;
class CheckBox;
class DBCheckBox;
class DBRadioGroup;
class DBGrid;
class PageControl;
class TabSheet;
class GroupBox;
class Label;
class cxGridDBBandedTableView;
class cxGridDBTableView;
class Button;
class MenuItem;
}  // namespace ui

class TCF_OrdemCompraDetalhe : public TF_DetailGrid5 {
public:
    explicit TCF_OrdemCompraDetalhe(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraDetalhe", TF_DetailGrid5)

    ui::SpeedButton* btnCartaoAssinatura = nullptr;
    ui::Panel *Panel4 = nullptr, *Panel5 = nullptr, *Panel25 = nullptr, *PNL_ResponsavelAbate = nullptr,
              *pnlCartaoAssinatura = nullptr, *pnlTipoAbate = nullptr, *pnlOrdemRecebimento = nullptr;
    ui::Label *lblValidade = nullptr, *lblCartaoAssinatura = nullptr, *lb_Comissao = nullptr, *Label75 = nullptr,
              *lblCAR = nullptr;
    ui::DBDateEdit *DBDateValidade = nullptr, *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr;
    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr,
               *DBEdit7 = nullptr, *DBEdt_Procedencia = nullptr, *DBEDT_ResponsavelAbate = nullptr,
               *DBE_Comissao = nullptr, *edtIdOrdemCompraIntegracao = nullptr, *DBEdtNumeroTAC = nullptr;
    ui::SpeedButton *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton12 = nullptr,
                    *SpeedButton14 = nullptr, *b_moeda = nullptr, *b_transportadora = nullptr,
                    *b_destino_abate = nullptr, *BTN_ResponsavelAbate = nullptr;
    ui::DBText *DBText3 = nullptr, *DBText4 = nullptr, *DBText8 = nullptr, *DBText26 = nullptr,
               *txtDescricaoSituacaoMercadoFuturo = nullptr;
    ui::DBMemo *DBMemoRoteiro = nullptr, *edtJustificativaMercadoFuturo = nullptr;
    // The order's live-weight figures on the page "Peso Vivo".
    ui::DBEdit *DBEdtPesoOrigem = nullptr, *DBEdtRendimentoNegociado = nullptr, *DBEdtPrejuizoLucroLote = nullptr,
               *DBEdtAumentoDiminuicaoCusto = nullptr;
    // The lots' live-weight deal, on the lot page "Peso Vivo".
    ui::SpeedButton* bNegociacaoPesoVivoLote = nullptr;
    ui::cxGridDBBandedTableView* cxGrid6DBBandedTableView1 = nullptr;
    db::Query* Q_LoteAbateNegociacao = nullptr;
    ui::DBCheckBox *DBCheckBox1 = nullptr, *DBCheckBox2 = nullptr, *DBCheckBox3 = nullptr, *DBCheckBox4 = nullptr,
                   *DBCheckBox5 = nullptr, *DBCheckBox6 = nullptr, *ckbNegociacaoMercadoFuturo = nullptr;
    ui::DBRadioGroup *cxDBRadioGroup1 = nullptr, *cxDBRadioGroupNegociacao = nullptr, *AdrockDBRadioGroup1 = nullptr;
    ui::GroupBox *gbNegociacaoMercadoFuturo = nullptr, *GroupBox15 = nullptr, *GroupTransporte = nullptr;
    ui::PageControl *PageControl2 = nullptr, *PageControl1 = nullptr, *pageControlItens = nullptr;
    ui::TabSheet *TabSheet2 = nullptr, *TabGeral = nullptr, *TabPesoVivo = nullptr, *TabPesoVivoLote = nullptr,
                 *tbPropriedadeRecebimento = nullptr, *tabItens = nullptr, *tabTabelaDesconto = nullptr,
                 *TabSheet5 = nullptr, *TabSheet9 = nullptr, *TabSheet12 = nullptr, *tabContaBancaria = nullptr,
                 *tabApiIntegracao = nullptr, *TabSheet3 = nullptr, *tabMonitoramento = nullptr,
                 *TbS_GuiaRecolhimentoICMS = nullptr;
    ui::SpeedButton *SpeedButton6 = nullptr, *SpeedButton11 = nullptr, *SpeedButton13 = nullptr,
                    *SpeedButton15 = nullptr, *SpeedButton16 = nullptr, *btnAcerto = nullptr, *b_LiberaFaturamento = nullptr,
                    *btnIncluirTabelaDesconto = nullptr, *btnAlterarTabelaDesconto = nullptr;
    ui::DBGrid *DBGrid13 = nullptr, *DBGrid14 = nullptr, *DBGridLotes = nullptr;
    // The price rows of the focused lot under the bands "Pesagem" and "Nota Fiscal de Entrada".
    ui::cxGridDBBandedTableView* cxGrid1DBBandedTableView1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;  // price-change mode
    ui::SpeedButton* SpeedButton4 = nullptr;  // reclassification of the lot's weighings
    // The weight tabs over the price grid: carcass rows or live rows of the lot.
    ui::PageControl* PageControlPrecosLote = nullptr;
    ui::TabSheet *TabSheetPesoMorto = nullptr, *TabSheetPesoVivo = nullptr;
    // The advances page's buttons, locked with the order's negotiation data.
    ui::Panel* Panel40 = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;  // carcass weighing of the focused lot
    ui::SpeedButton* SpeedButton3 = nullptr;  // slaughter romaneio of the focused lot
    ui::SpeedButton* SpeedButton5 = nullptr;  // settlement statement of the chosen lots
    ui::CheckBox* cbxReciboUnico = nullptr;   // the statement of every lot (or the selected ones) at once
    // The ICMS collection guides of the order's incoming invoices, read only.
    db::Query* Qr_OrdemComprasGuia = nullptr;
    ui::cxGridDBTableView* View_OrdemCompras = nullptr;
    // The lot's value summary under the price grid; lblFunrural holds the seller's rate.
    ui::Label *lblTotalGeral = nullptr, *lblTotalCabecas = nullptr, *lblValorFunrural = nullptr, *lblFunrural = nullptr,
              *lblBonusFidelidade = nullptr, *lblBonusUe = nullptr, *lblBonusQualidade = nullptr,
              *lblValorLiquido = nullptr;
    ui::ToolBar* ToolBar2 = nullptr;
    ui::SpeedButton *SpeedButton25 = nullptr, *SpeedButton28 = nullptr, *SpeedButton38 = nullptr,
                    *btnModificar = nullptr, *btnCalcularAcerto_OLD = nullptr;
    db::Query* Q_Item_Ordem_Compra_Gado = nullptr;
    db::UpdateSql* Upd_Item_Ordem_Compra = nullptr;
    db::DataSource* DS_Item_Ordem_Compra_Gado = nullptr;
    db::Query* Q_Forma_Pagamento = nullptr;
    db::Query* Q_Parametros = nullptr;
    db::Query* Q_Funcionario = nullptr;
    db::Query* Q_Tipo_Entidade = nullptr;
    db::Query* Q_Entidade = nullptr;
    db::Query* Q_LoteAbate = nullptr;
    db::Query* Q_LoteAbatePreco = nullptr;  // price rows of the focused lot
    // The romaneio of a lot: its header, its weighings and the totals of a weighing range.
    db::Query *Q_PesagemCarcaca = nullptr, *Q_Principal = nullptr, *Q_TotalEspecie = nullptr, *Q_Totalizacao = nullptr,
              *Q_TotalTipificacao = nullptr, *Q_TotalQualidade = nullptr, *Q_CalcTotalClassif = nullptr,
              *Q_TotalLayout_D = nullptr;
    db::UpdateSql* Upd_LoteAbatePreco = nullptr;
    db::Query* Q_PropriedadeRural = nullptr;
    db::Query* Q_Atualiza_Pesos = nullptr;
    db::Query* Q_BuscaPeso = nullptr;  // the lot's weighings of a price row's class
    db::Query* Q_AdiantamentoAcerto = nullptr;  // advances of the focused lot's settlements
    // Payee bank accounts of the order.
    ui::SpeedButton *btn_NovoContaBancaria = nullptr, *btn_ExcluiContaBancaria = nullptr;
    ui::cxGridDBBandedTableView* cxGrid3DBBandedTableView1 = nullptr;
    db::Query* Q_AcertoContasBancarias = nullptr;
    db::UpdateSql* UpdAcertoContasBancarias = nullptr;
    db::DataSource* DS_AcertoContasBancarias = nullptr;
    // The order's discount rows.
    db::Query* Q_TabelaDesconto = nullptr;
    db::DataSource* DS_TabelaDesconto = nullptr;
    // Monitoring of the order's farms: the TAC numbers, the request buttons and the request
    // list with the monitorings of its current row.
    ui::Panel* pnlNumeroMonitoramentoTac = nullptr;
    ui::DBEdit* edtMonitTacReceb = nullptr;
    ui::Button *btnIntegracaoNicePlanet = nullptr, *btnSolicitacaoReceb = nullptr;
    ui::SpeedButton *bNovaSolicitacao = nullptr, *btnAtualizaSolicitacao = nullptr;
    ui::cxGridDBTableView *tbvSolicitacao = nullptr, *tbvMonitoramento = nullptr;
    db::Query *Q_OrdemCompraMonitoramento = nullptr, *Q_Monitoramento = nullptr;
    db::DataSource* DS_OrdemCompraMonitoramento = nullptr;
    // The order's advances (tab "Adiantamentos"), their totals and the company of the receipt.
    ui::SpeedButton *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton18 = nullptr,
                    *SpeedButton19 = nullptr, *SpeedButton20 = nullptr;
    ui::DBGrid* DBGrid15 = nullptr;
    ui::MenuItem *Adiciona2 = nullptr, *Modifica2 = nullptr, *Exclui2 = nullptr, *Adiciona5 = nullptr,
                 *Exclui5 = nullptr;
    db::Query *Q_Adiantamento = nullptr, *Q_Total_Adiantamento = nullptr, *Q_Empresa = nullptr;
    db::UpdateSql* UpdAdiantamento = nullptr;
    db::DataSource *DS_Adiantamento = nullptr, *DS_Total_Adiantamento = nullptr;
};
