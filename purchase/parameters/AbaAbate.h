#pragma once
// The "Abate" tab of the parameters editor: slaughter weighing and schedule ("Geral",
// "Escala"), traceability and classification ("Rastreabilidade") and stock movement types
// ("Estoque"). Its data-bound controls edit the list's row; its three grids (tare per
// species group, users allowed to change weighings, termite products) write their rows
// by themselves.
#include <string>
#include <vector>

#include "platform/ui/FormLoader.h"
#include "platform/ui/Types.h"

namespace db {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
}  // namespace db
namespace ui {
class Component;
class WinControl;
class TabSheet;
class PageControl;
class Panel;
class GroupBox;
class Label;
class SpeedButton;
class RadioButton;
class DBEdit;
class DBText;
class DBMemo;
class DBCheckBox;
class DBRadioGroup;
class cxDBRadioGroup;
class DBComboBox;
class DBLookupComboBox;
class DBGrid;
class cxGrid;
class cxGridDBTableView;
class cxGridDBColumn;
}  // namespace ui

class EditorParametros;

class AbaAbate {
public:
    explicit AbaAbate(EditorParametros& editor);
    ~AbaAbate();
    AbaAbate(const AbaAbate&) = delete;
    AbaAbate& operator=(const AbaAbate&) = delete;

    ui::PageControl* PageControl2 = nullptr;
    ui::TabSheet* tsAbateGeral = nullptr;  // "Geral"
    ui::TabSheet* tsEscala = nullptr;
    ui::TabSheet* tbRastreabilidade = nullptr;
    ui::TabSheet* tsEstoque = nullptr;

    // ---- "Geral": the upper panel (locked in alter mode)
    ui::Panel* pnlAbateGeral = nullptr;
    ui::DBEdit* dbeBalanca = nullptr;
    ui::DBCheckBox* dbchkExibirMediaPesagemCarcaca = nullptr;
    ui::DBCheckBox* dbchkGravaDadosPorta = nullptr;
    ui::DBCheckBox* dbchkImprimeRomaneioFinal = nullptr;
    ui::DBCheckBox* dbchkAguardaEstabilizacao = nullptr;
    ui::DBLookupComboBox* dblcbPortariaBoletimAbate = nullptr;
    ui::GroupBox* gbEtiquetaSemRastreabilidade = nullptr;
    ui::DBCheckBox* DBCheckBox27 = nullptr;
    ui::DBLookupComboBox* dblcbQuandoImprimir = nullptr;
    ui::DBComboBox* dbcbPortaEtqAbate = nullptr;
    ui::DBEdit* dbLayoutAbate = nullptr;
    ui::SpeedButton* btnLayoutAbate = nullptr;
    ui::DBText* dbtLayoutAbate = nullptr;
    ui::DBComboBox* dbcbPortaRomaneioAbate = nullptr;
    ui::DBCheckBox* dbchkUtilizaPistolaClassificadora = nullptr;
    ui::DBCheckBox* dbchkLeituraEtiquetaPesagem = nullptr;
    ui::DBCheckBox* dbchkValidarEspecieNegociada = nullptr;
    ui::DBCheckBox* DBCheckBox32 = nullptr;

    // "Modo de Exibir Resumos da Pesagem Abate" (always editable)
    ui::GroupBox* gbResumosAbate = nullptr;
    ui::DBCheckBox* dbchkResumoDestino = nullptr;
    ui::DBCheckBox* dbchkResumoSexo = nullptr;
    ui::DBCheckBox* dbchkResumoPeso = nullptr;
    ui::DBCheckBox* dbchkResumoEspecie = nullptr;
    ui::DBCheckBox* dbchkResumoClassificacao = nullptr;

    ui::PageControl* pgctrlPesagem = nullptr;
    ui::TabSheet* tsTaraPesagem = nullptr;
    ui::TabSheet* tsPermissaoPesagem = nullptr;
    ui::TabSheet* tsRemocaoCupim = nullptr;

    // "Tara Pesagem"
    ui::DBEdit* dbeTaraPesagemCarcaca = nullptr;
    ui::DBEdit* dbeTaraPesagemFeto = nullptr;
    ui::GroupBox* gbTaraGrupoEspecie = nullptr;
    ui::cxGrid* grdTaraPesagem = nullptr;
    ui::cxGridDBTableView* grdTaraPesagemDBTableView1 = nullptr;
    ui::cxGridDBColumn* grdTaraPesagemDBTableView1Column1 = nullptr;  // group, with a search button
    ui::cxGridDBColumn* grdTaraPesagemDBTableView1Column2 = nullptr;  // group description
    ui::cxGridDBColumn* grdTaraPesagemDBTableView1Column3 = nullptr;  // tare
    ui::SpeedButton* btnInserirTaraPesagem = nullptr;
    ui::SpeedButton* btnExcluirTaraPesagem = nullptr;
    db::Query* qryTaraGrupoEspecie = nullptr;
    db::UpdateSql* updTaraGrupoEspecie = nullptr;
    db::DataSource* dsTaraGrupoEspecie = nullptr;

    // "Permissão Alteração Pesagem"
    ui::DBGrid* grdUsuario = nullptr;
    ui::SpeedButton* B_AdicionaUsuario = nullptr;
    ui::SpeedButton* B_ExcluiUsuario = nullptr;
    db::Query* qryUsuario = nullptr;
    db::UpdateSql* updUsuario = nullptr;
    db::DataSource* dsUsuario = nullptr;

    // "Remoção Cupim"
    ui::DBRadioGroup* dbrgRemocaoCupim = nullptr;
    ui::cxGrid* grdRemocaoCupim = nullptr;
    ui::cxGridDBTableView* cxRemocaoCupim = nullptr;
    ui::cxGridDBColumn* cxRemocaoCupimCodigo = nullptr;
    ui::cxGridDBColumn* cxRemocaoCupimDescricao = nullptr;
    ui::cxGridDBColumn* cxRemocaoCupimIDEspecie = nullptr;  // species of origin, with a search button
    ui::cxGridDBColumn* cxRemocaoCupimDescricaoEspecie = nullptr;
    ui::SpeedButton* btnIncluirProduto = nullptr;
    ui::SpeedButton* btnExcluiProduto = nullptr;
    db::Query* Q_Produto = nullptr;
    db::UpdateSql* UPD_Produto = nullptr;
    db::DataSource* DS_Produto = nullptr;

    // ---- "Escala" (locked in alter mode)
    ui::DBCheckBox* dbchkFechamentoEscalaAbate = nullptr;
    ui::DBEdit* dbeHoraInicioAbate = nullptr;
    ui::DBEdit* dbeLimiteHorasInicioAbate = nullptr;
    ui::DBEdit* dbseQuantidadeCabecaAbateHora = nullptr;
    ui::DBCheckBox* dbchkIncluirRastreadoMesmoLote = nullptr;
    ui::DBEdit* dbeLocalRecebimentoAnimais = nullptr;
    ui::PageControl* PageControl6 = nullptr;
    ui::TabSheet* tsImpressao = nullptr;
    ui::TabSheet* tsLoteAbate = nullptr;
    ui::DBCheckBox* dbchkImprimeSomenteLoteIntegral = nullptr;
    ui::DBCheckBox* dbchkImprimeProcedencia = nullptr;
    ui::GroupBox* gbIdentificacaoEmpresa = nullptr;
    ui::RadioButton* rb_razao_social = nullptr;
    ui::RadioButton* rb_outra = nullptr;
    ui::DBEdit* dbeIdentificacaoEmpresa = nullptr;
    ui::DBLookupComboBox* cmbTipoLote = nullptr;
    ui::DBLookupComboBox* cmbFormaEscala = nullptr;
    // "Lotes de Abate reservados por Pecuarista"; shown by the list's HabilitaDesabilitaCheckLote.
    ui::DBCheckBox* chkLoteReservaPecuarista = nullptr;

    // Fixed lists of the drop-downs (codes on the dual table).
    db::Query* Q_boletimAbate = nullptr;
    db::DataSource* DS_boletimAbate = nullptr;
    db::Query* qryQuandoImprimir = nullptr;
    db::DataSource* dsQuandoImprimir = nullptr;
    db::Query* Q_TipoLote = nullptr;
    db::DataSource* DS_TipoLote = nullptr;
    db::Query* Q_FormaEscala = nullptr;
    db::DataSource* DS_FormaEscala = nullptr;

    // ---- "Rastreabilidade" (locked in alter mode)
    ui::PageControl* PageControl4 = nullptr;
    ui::TabSheet* tsDadosGerais = nullptr;
    ui::TabSheet* TabSheet10 = nullptr;  // "Ponto de Controle"
    ui::TabSheet* tsHabilitacao = nullptr;
    ui::PageControl* PageControl7 = nullptr;
    ui::TabSheet* tsPontoControle1 = nullptr;
    ui::TabSheet* tsClassificacaoFinal = nullptr;

    // "Dados Gerais"
    ui::DBCheckBox* dbchkPesagemRastreabilidade = nullptr;
    ui::DBCheckBox* dbchkPermiteAlterarDia = nullptr;
    ui::DBMemo* dbmObservacaoChecagemPH = nullptr;
    ui::DBCheckBox* dbchkDataEmissaoRelatorio = nullptr;
    ui::DBCheckBox* dbClassifica_ph = nullptr;
    ui::DBCheckBox* dbchkObrigatorioDataAbateTendal = nullptr;
    ui::DBCheckBox* dbchkRebaixamentoProcedencia = nullptr;
    ui::DBEdit* dbePercentRebaixamentoLote = nullptr;
    ui::DBCheckBox* dbchkDesclassificacaoBanda = nullptr;
    ui::DBCheckBox* dbchkCadastrarGtaLoteAbate = nullptr;
    ui::DBCheckBox* dbchkDigitaPhColetor = nullptr;

    // "Ponto Controle #1"
    ui::DBRadioGroup* DBRadioGroup1 = nullptr;  // identification method
    ui::DBEdit* dbseTamanhoCracha = nullptr;
    ui::DBEdit* dbEtqIdRastreabilidade = nullptr;
    ui::SpeedButton* btnEtqIdRastreabilidade = nullptr;
    ui::DBText* dbtEtqIdRastreabilidade = nullptr;
    ui::DBEdit* DBEdit34 = nullptr;  // default disqualification reason
    ui::SpeedButton* btnMotivoDesclassificacao = nullptr;
    ui::DBText* dbtMotivoDesclassificacao = nullptr;
    ui::DBLookupComboBox* dblcbPontoDesclassCronologia = nullptr;
    db::Query* Q_PontoDesclassificacao = nullptr;
    db::DataSource* DS_PontoDesclassificacao = nullptr;
    ui::DBCheckBox* dbchkUtilizaSeqEscalaAbate = nullptr;
    ui::DBCheckBox* dbchkUtilizaClassificacaoCanaleta = nullptr;
    ui::DBRadioGroup* dbrgModoDesclassificacao = nullptr;
    ui::DBCheckBox* DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1 = nullptr;
    ui::Panel* pnlToleranciaIdade = nullptr;
    ui::DBEdit* dbeToleranciaMes = nullptr;
    ui::DBCheckBox* DBChckInformaGeneroPonto1 = nullptr;
    ui::DBCheckBox* dbchkLimpaBrincoPonto1 = nullptr;
    ui::DBCheckBox* dbchkObrigaRacaPonto1 = nullptr;
    ui::DBCheckBox* dbchkExibirQuadroPonto1 = nullptr;
    ui::DBCheckBox* dbchkInformarVeiculoPonto1 = nullptr;
    ui::DBRadioGroup* dbrgPontoLeituraCracha = nullptr;

    // "Classificação Final"
    ui::DBCheckBox* DBChckConfirmarGeneroClasFinal = nullptr;
    ui::DBEdit* DBEdit22 = nullptr;  // classification label layout
    ui::SpeedButton* b_Layout = nullptr;
    ui::DBText* dbtEtiqueta = nullptr;
    ui::cxDBRadioGroup* rdgModoClassificacaoFinal = nullptr;
    ui::DBCheckBox* dbchkSolicitaSenhaClassFinal = nullptr;
    ui::DBCheckBox* dbchkManterFocoClassFinal = nullptr;
    ui::DBCheckBox* dbchkInformarIdadeClassifFinal = nullptr;
    ui::DBRadioGroup* rdgLocalImpEtqRastreabilidade = nullptr;
    ui::DBCheckBox* dbchkUtilizaEndClassFinal = nullptr;
    ui::DBCheckBox* chkEtqSimultaneas = nullptr;
    ui::DBCheckBox* dbchkImprimirP1Traseiro = nullptr;
    ui::DBCheckBox* dbchkImprimirP1Dianteiro = nullptr;
    ui::DBCheckBox* dbchkImprimirP1PontaAgulha = nullptr;
    ui::DBCheckBox* dbchkImprimirP2Traseiro = nullptr;
    ui::DBCheckBox* dbchkImprimirP2Dianteiro = nullptr;
    ui::DBCheckBox* dbchkImprimirP2PontaAgulha = nullptr;
    ui::DBCheckBox* dbchkUtilizaApontamentoOcorrencia = nullptr;
    ui::DBCheckBox* dbchkValidaDestinoCamara = nullptr;
    ui::DBCheckBox* dbchkUtilizaLiberacaoCamara = nullptr;
    ui::DBCheckBox* dbchkExibirCarcacaForaSequencia = nullptr;
    ui::DBCheckBox* dbchkValidaClassifFinalBanda = nullptr;
    ui::DBCheckBox* dbchkNaoAlteraClassifPontoAnt = nullptr;
    ui::cxDBRadioGroup* cxDBRadioGroup5 = nullptr;  // automated carcass classification
    ui::DBEdit* edtAPIIntegracaoClassificacaoAutomatica = nullptr;
    ui::SpeedButton* btnAPIIntegracaoClassificacaoAutomatica = nullptr;
    ui::DBText* dbtAPIIntegracaoClassificacaoAutomatica = nullptr;
    ui::DBEdit* edtQualidadePadraoCarcaca = nullptr;
    ui::SpeedButton* btnQualidadePadraoCarcaca = nullptr;
    ui::DBText* dbtQualidadePadraoCarcaca = nullptr;

    // "Habilitação"
    ui::DBCheckBox* dbchkHabilitadoUE = nullptr;

    // ---- "Estoque" (locked in alter mode)
    ui::GroupBox* gbTiposMovimentacao = nullptr;
    ui::DBEdit* edtTipoMovimentacao = nullptr;
    ui::SpeedButton* btnTipoMovimentacao = nullptr;
    ui::DBText* dbtTipoMovimentacao = nullptr;
    ui::DBEdit* edtTipoMovimentacaoSaida = nullptr;
    ui::SpeedButton* btnTipoMovimentacaoSaida = nullptr;
    ui::DBText* dbtTipoMovimentacaoSaida = nullptr;
    ui::DBEdit* dbedtMovSaidaDevolucao = nullptr;
    ui::SpeedButton* btnMovSaidaDevolucao = nullptr;
    ui::DBText* dbtMovSaidaDevolucao = nullptr;
    ui::DBEdit* edtTipoMovimentacaoEntrada = nullptr;
    ui::SpeedButton* btnTipoMovimentacaoEntrada = nullptr;
    ui::DBText* dbtTipoMovimentacaoEntrada = nullptr;
    ui::GroupBox* gbReclassificacao = nullptr;
    ui::DBEdit* DBEntClass = nullptr;
    ui::SpeedButton* btnEntClass = nullptr;
    ui::DBText* dbtEntClass = nullptr;
    ui::DBEdit* DBSaiClass = nullptr;
    ui::SpeedButton* btnSaiClass = nullptr;
    ui::DBText* dbtSaiClass = nullptr;
    ui::DBEdit* dbeRendimentoPadraoCarcaca = nullptr;

    // ---- handlers: weighing and schedule
    void GeralShow(ui::Component* Sender);
    void btnLayoutAbateClick(ui::Component* Sender);
    void dbLayoutAbateExit(ui::Component* Sender);
    void DBCheckBox27Click(ui::Component* Sender);
    void rb_razao_socialClick(ui::Component* Sender);
    void rb_outraClick(ui::Component* Sender);
    void cmbTipoLoteClick(ui::Component* Sender);
    void dbeLocalRecebimentoAnimaisExit(ui::Component* Sender);
    void btnInserirTaraPesagemClick(ui::Component* Sender);
    void btnExcluirTaraPesagemClick(ui::Component* Sender);
    void grdTaraPesagemDBTableView1Column1PropertiesButtonClick(ui::Component* Sender, int AButtonIndex);
    void qryTaraGrupoEspecieAfterInsert(db::DataSet& DataSet);
    void qryTaraGrupoEspecieAfterOpen(db::DataSet& DataSet);
    void qryTaraGrupoEspecieAfterPost(db::DataSet& DataSet);  // also after delete
    void B_AdicionaUsuarioClick(ui::Component* Sender);
    void B_ExcluiUsuarioClick(ui::Component* Sender);
    void qryUsuarioBeforePost(db::DataSet& DataSet);
    void qryUsuarioAfterPost(db::DataSet& DataSet);
    void btnIncluirProdutoClick(ui::Component* Sender);
    void btnExcluiProdutoClick(ui::Component* Sender);
    void cxRemocaoCupimIDEspeciePropertiesButtonClick(ui::Component* Sender, int AButtonIndex);
    void Q_ProdutoAfterPost(db::DataSet& DataSet);

    // ---- handlers: traceability, classification and stock
    void tbRastreabilidadeShow(ui::Component* Sender);
    void TabSheet10Show(ui::Component* Sender);
    void DBRadioGroup1Click(ui::Component* Sender);
    void DBChckInformaGeneroPonto1Click(ui::Component* Sender);
    void DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click(ui::Component* Sender);
    void rdgModoClassificacaoFinalChange(ui::Component* Sender);
    void chkEtqSimultaneasClick(ui::Component* Sender);  // also "Utiliza Apontamento Ocorrência Qualidade"
    void cxDBRadioGroup5Click(ui::Component* Sender);
    void btnEtqIdRastreabilidadeClick(ui::Component* Sender);
    void dbEtqIdRastreabilidadeExit(ui::Component* Sender);
    void btnMotivoDesclassificacaoClick(ui::Component* Sender);
    void DBEdit34Exit(ui::Component* Sender);
    void b_LayoutClick(ui::Component* Sender);
    void DBEdit22Exit(ui::Component* Sender);
    void DBEdit22KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnAPIIntegracaoClassificacaoAutomaticaClick(ui::Component* Sender);
    void edtAPIIntegracaoClassificacaoAutomaticaExit(ui::Component* Sender);
    void edtAPIIntegracaoClassificacaoAutomaticaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnQualidadePadraoCarcacaClick(ui::Component* Sender);
    void edtQualidadePadraoCarcacaExit(ui::Component* Sender);
    void edtQualidadePadraoCarcacaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnTipoMovimentacaoClick(ui::Component* Sender);
    void edtTipoMovimentacaoExit(ui::Component* Sender);
    void edtTipoMovimentacaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnTipoMovimentacaoSaidaClick(ui::Component* Sender);
    void edtTipoMovimentacaoSaidaExit(ui::Component* Sender);
    void edtTipoMovimentacaoSaidaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnMovSaidaDevolucaoClick(ui::Component* Sender);
    void dbedtMovSaidaDevolucaoExit(ui::Component* Sender);
    void dbedtMovSaidaDevolucaoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnTipoMovimentacaoEntradaClick(ui::Component* Sender);
    void edtTipoMovimentacaoEntradaExit(ui::Component* Sender);
    void edtTipoMovimentacaoEntradaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnEntClassClick(ui::Component* Sender);
    void DBEntClassExit(ui::Component* Sender);
    void DBEntClassKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnSaiClassClick(ui::Component* Sender);
    void DBSaiClassExit(ui::Component* Sender);
    void DBSaiClassKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    // "Local Impressão Etiqueta Rastreabilidade" is shown only for the final classification
    // before the slaughter weighing.
    void HabilitaLocalImpressaoRastreado();
    // The badge size goes to the row as it changes.
    void dbseTamanhoCrachaChange(ui::Component* Sender);

protected:
    // The handlers the editor's description names on the tab's components.
    static std::vector<ui::HandlerTable::Entry> Manipuladores();
    // Finds the tab's components in the editor after its description is loaded.
    void LigaAbaAbate(ui::Component& janela);
    // The tab's show steps, after the editor's own (called by the editor's FormShow): the
    // lists and grids reopened for the row's company, the alter-mode locking of "Geral"'s
    // upper panel, "Escala", "Rastreabilidade" and "Estoque" with their exceptions, and the
    // dependent enabling of the controls.
    void MostraAbaAbate();
    EditorParametros& Janela() { return editor_; }

private:
    EditorParametros& editor_;
    // Marks (1) or unmarks (0) a product as a termite-removal product, for every company.
    void AtualizaProdutoCupim(int Flag, const std::string& CodigoProduto);
    void HabilitaTamanhoCracha();
    void HabilitaCarcacaForaSequencia();
    // Exit of a stock movement type: its description, of the given operation only.
    void DescricaoMovimentacao(const std::string& coluna, const std::string& exibe, const std::string& operacao);
    // Exit of the API and default-quality codes: a code that finds no row is refused.
    void ConfereCodigoClassificacao(ui::DBEdit* edit, const std::string& coluna, const std::string& exibe,
                                    const std::string& tabela, const std::string& descricao,
                                    const std::string& chave, const std::string& mensagem);
    void HabilitaClassificacaoAutomatica(bool habilita);
    void ReabreComEmpresa(db::Query& q);
};
