#pragma once
// The tabbed editor of one company's row of ORVEX_PEC.PARAMETROS. Its data-bound controls
// edit the list's current row through the list's DS_MainTable; the list validates and
// writes the row. Each tab with a page control of its own lives in a part class.
#include <string>

#include "framework/DetailGrid5.h"
#include "platform/ui/Types.h"
#include "purchase/parameters/AbaAbate.h"
#include "purchase/parameters/AbaFaturamento.h"
#include "purchase/parameters/EditorDetalhe.h"

namespace db {
class DataSource;
class Query;
class UpdateSql;
class DataSet;
}  // namespace db
namespace ui {
class DBEdit;
class DBText;
class DBMemo;
class DBCheckBox;
class DBRadioGroup;
class DBComboBox;
class DBGrid;
class PageControl;
class TabSheet;
class Panel;
class GroupBox;
class Label;
class SpeedButton;
}  // namespace ui

class TF_ParametrosCompraGado;


class TF_ParametrosCompraGadoDetalhe : public TF_DetailGrid5,
                                       public EditorDetalhe,
                                       public AbaFaturamento,
                                       public AbaAbate {
public:
    explicit TF_ParametrosCompraGadoDetalhe(ui::Component* owner);
    ~TF_ParametrosCompraGadoDetalhe() override;
    ORVEX_CLASS("TF_ParametrosCompraGadoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The list that owns the editor (nullptr when created without one) and its data source,
    // to which every data-bound control of the tabs binds.
    TF_ParametrosCompraGado* Lista = nullptr;

    // Company header.
    ui::Panel* Panel1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::DBEdit* DBEdit1 = nullptr;
    ui::SpeedButton* b_empresa = nullptr;
    ui::DBText* DBText1 = nullptr;

    // Top-level tabs; "Faturamento" and "Abate" are filled by their part classes.
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* tsGeral = nullptr;
    ui::TabSheet* tsFaturamento = nullptr;
    ui::TabSheet* tsAbate = nullptr;
    ui::TabSheet* tsAdiantamento = nullptr;
    ui::TabSheet* tsObservacoesNotaEntrada = nullptr;

    // ---- "Geral": transfers, reception, general flags, settlement, NPR and SIF printing,
    // truck-scale weighing and the production lines that weigh at reception
    ui::GroupBox* gbTransferencia = nullptr;
    ui::Label* lblEmpenhoTransferencia = nullptr;  // "Empenho" / "Conta Contábil"
    ui::DBEdit* DBEdit12 = nullptr;                // EMPENHO_TRANSFERENCIA
    ui::SpeedButton* b_EmpenhoTransferencia = nullptr;
    ui::DBText* txtEmpenhoTransferencia = nullptr;
    ui::DBEdit* DBEdit13 = nullptr;  // CODIGO_ESPECIE_TRANSF (stores ESPECIE_TRANSFERENCIA)
    ui::SpeedButton* b_EspecieTransferencia = nullptr;
    ui::DBText* txtEspecieTransferencia = nullptr;
    ui::DBEdit* DBEdit15 = nullptr;  // NATUREZA_TRANSF_FORA_UF
    ui::SpeedButton* b_NaturezaTransferencia = nullptr;
    ui::DBText* txtNaturezaTransferencia = nullptr;
    ui::Panel* pnlRecebimento = nullptr;
    ui::DBEdit* DBEdit39 = nullptr;  // PECUARISTA_ORDEM_RECEBIMENTO
    ui::SpeedButton* b_Pecuarista = nullptr;
    ui::DBText* txtPecuarista = nullptr;
    ui::DBEdit* DBEdit40 = nullptr;  // PROPRIEDADE_ORDEM_RECEBIMENTO
    ui::SpeedButton* b_Propriedade = nullptr;
    ui::DBText* txtPropriedade = nullptr;
    ui::DBCheckBox* chkItensCompraAutomatico = nullptr;
    ui::DBCheckBox* chkPesagemRecebimento = nullptr;
    ui::DBCheckBox* chkObrigatorioFecharRecGado = nullptr;
    ui::DBCheckBox* chkValidaOcMesmoCurral = nullptr;
    ui::DBEdit* edtDiasLimiteAbate = nullptr;
    ui::DBEdit* edtFuncao = nullptr;
    ui::DBCheckBox* chkImprimeImpostoLivros = nullptr;
    ui::DBCheckBox* chkAprovacaoOrdemCompra = nullptr;
    ui::GroupBox* gbAcerto = nullptr;
    ui::DBCheckBox* chkImprFreteComissDespesaGta = nullptr;
    ui::DBComboBox* cmbLayoutAcerto = nullptr;
    ui::DBRadioGroup* rgModeloNpr = nullptr;
    ui::DBMemo* mmObservacaoNpr = nullptr;
    ui::DBRadioGroup* rgImpressaoSif = nullptr;
    ui::DBCheckBox* chkObrigatorioEntradaVeiculo = nullptr;
    ui::DBGrid* grdLinhaProducao = nullptr;
    db::Query* Q_LinhaProducao = nullptr;
    db::UpdateSql* UPD_LinhaProducao = nullptr;
    db::DataSource* DS_LinhaProducao = nullptr;

    // ---- "Adiantamento"
    ui::Label* lblEmpenhoAdiantamento = nullptr;  // "Empenho Compra " / "Conta Contábil Compra"
    ui::DBEdit* DBEdit10 = nullptr;               // EMPENHO_ADIANTAMENTO
    ui::SpeedButton* b_EmpenhoAdiantamento = nullptr;
    ui::DBText* txtEmpenhoAdiantamento = nullptr;
    ui::DBEdit* DBEdit18 = nullptr;  // OBJETO_CUSTO_ADIANTAMENTO
    ui::SpeedButton* b_ObjetoCustoAdiantamento = nullptr;
    ui::DBText* txtObjetoCustoAdiantamento = nullptr;
    ui::Label* lblEmpenhoAdiantamentoIcms = nullptr;  // "Empenho Adiantamento ICMS" / "C. Contábil Adiantamento ICMS"
    ui::DBEdit* DBEdit24 = nullptr;                   // EMPENHO_ADIANTAMENTO_ICMS
    ui::SpeedButton* b_EmpenhoAdiantamentoIcms = nullptr;
    ui::DBText* txtEmpenhoAdiantamentoIcms = nullptr;
    ui::Panel* pnlHistorico = nullptr;  // "Histórico Contábil"
    ui::DBEdit* DBEdit35 = nullptr;     // CODIGO_HISTORICO (stores ID_HISTORICO)
    ui::SpeedButton* b_Historico = nullptr;
    ui::DBText* txtHistorico = nullptr;

    // ---- "Observações Nota Entrada"
    ui::DBMemo* mmObservacaoAdicional = nullptr;
    ui::DBCheckBox* chkImprimeTotTributoInfNota = nullptr;
    ui::DBEdit* edtDescricaoValorPagarNfe = nullptr;
    ui::DBCheckBox* chkImprimeValorNfpNfe = nullptr;
    ui::DBGrid* grdImprimeGta = nullptr;
    db::Query* Q_Imprime_GTA = nullptr;
    db::UpdateSql* UPD_Imprime_GTA = nullptr;
    db::DataSource* DS_Imprime_GTA = nullptr;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void PageControl1Change(ui::Component* Sender);

    void b_empresaClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // F3 on a lookup field clicks the search button beside it; the second only while that
    // button is enabled and visible.
    void PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void PesquisaHabilitadaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    // Lookup fields of "Geral", "Adiantamento" (button, exit, key-down each).
    void b_EmpenhoTransferenciaClick(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void b_EspecieTransferenciaClick(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void b_NaturezaTransferenciaClick(ui::Component* Sender);
    void DBEdit15Exit(ui::Component* Sender);
    void b_PecuaristaClick(ui::Component* Sender);
    void DBEdit39Exit(ui::Component* Sender);
    void b_PropriedadeClick(ui::Component* Sender);
    void DBEdit40Exit(ui::Component* Sender);
    void b_EmpenhoAdiantamentoClick(ui::Component* Sender);
    void DBEdit10Exit(ui::Component* Sender);
    void b_ObjetoCustoAdiantamentoClick(ui::Component* Sender);
    void DBEdit18Exit(ui::Component* Sender);
    void b_EmpenhoAdiantamentoIcmsClick(ui::Component* Sender);
    void DBEdit24Exit(ui::Component* Sender);
    void b_HistoricoClick(ui::Component* Sender);
    void DBEdit35Exit(ui::Component* Sender);
    void Q_LinhaProducaoAfterPost(db::DataSet& DataSet);
    void Q_Imprime_GTAAfterPost(db::DataSet& DataSet);
};

// Lives during one New, Alter or Delete of the list.
extern TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe;
