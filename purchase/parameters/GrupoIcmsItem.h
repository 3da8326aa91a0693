#pragma once
// The editor of one ICMS rule: the current row of the group editor's rules query, with its
// pages (general, anticipated substitution, DIFAL, Simples Nacional, final consumer,
// Fundersul, fiscal benefits, DIEF) and the companion lists of tax types, excluded
// products and fiscal benefits.
#include <string>

#include "framework/DetailGrid2.h"
#include "purchase/parameters/RegraBeneficioFiscal.h"

namespace db {
class DataSource;
class Query;
class UpdateSql;
}  // namespace db
namespace ui {
class CheckBox;
class HandlerTable;
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class GroupBox;
class Label;
class PageControl;
class TabSheet;
}  // namespace ui
class TF_Grupo_Icms_Detalhe;
class TF_Grupo_Icms_Item_Imposto;
class TF_GrupoIcmsItemProdutoPauta;

class TF_Grupo_Icms_Item : public TF_DetailGrid2, public RegraBeneficioFiscal {
public:
    // owner is the group editor: the controls bind to its rules' data source.
    explicit TF_Grupo_Icms_Item(ui::Component* owner);
    ~TF_Grupo_Icms_Item() override;
    ORVEX_CLASS("TF_Grupo_Icms_Item", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // ---- datasets of the window
    db::Query* Q_Imposto = nullptr;
    db::UpdateSql* Upd_Imposto = nullptr;
    db::DataSource* DS_Imposto = nullptr;
    db::Query* Q_ItemProdutosPauta = nullptr;
    db::UpdateSql* UPD_ItemProdutosPauta = nullptr;
    db::DataSource* DS_ItemProdutosPauta = nullptr;
    db::Query* Qr_BeneficioFiscal = nullptr;
    db::UpdateSql* Upd_BeneficioFiscal = nullptr;
    db::DataSource* DS_BeneficioFiscal = nullptr;
    db::Query* Q_ContaContabil = nullptr;
    db::Query* Q_CalculaPresumido = nullptr;
    db::Query* Q_ConfigOrvex = nullptr;
    db::Query* Q_SituacaoTributaria = nullptr;
    db::Query* Q_DiefCom = nullptr;
    db::DataSource* DS_DiefCom = nullptr;
    db::Query* Q_DiefSem = nullptr;
    db::DataSource* DS_DiefSem = nullptr;

    TF_Grupo_Icms_Item_Imposto* F_Grupo_Icms_Item_Imposto = nullptr;
    TF_GrupoIcmsItemProdutoPauta* F_GrupoIcmsItemProdutoPauta = nullptr;

    // ---- key fields (Panel3), Suframa and observation
    ui::Panel* Panel3 = nullptr;
    ui::DBEdit* DBEdit4 = nullptr;  // destination
    ui::SpeedButton* b_destino = nullptr;
    ui::DBEdit* DBEdit1 = nullptr;  // order category
    ui::SpeedButton* b_categoria = nullptr;
    ui::DBEdit* DBEdit2 = nullptr;  // nature of operation
    ui::SpeedButton* B_Pesquisa = nullptr;
    ui::Label* Label7 = nullptr;    // "Situação Tributária" / "Rubro"
    ui::DBEdit* DBEdit3 = nullptr;  // CST
    ui::SpeedButton* b_tributaria = nullptr;
    ui::DBEdit* DBEdit5 = nullptr;  // rate
    ui::Label* lblInciso = nullptr;
    ui::DBEdit* DBEditInciso = nullptr;
    ui::Panel* PnlDesconto = nullptr;
    ui::DBEdit* DBEdit11 = nullptr;  // Suframa discount
    ui::Panel* Panel6 = nullptr;
    ui::DBMemo* DBMemo1 = nullptr;
    ui::DBCheckBox* AdrockDBCheckBox1 = nullptr;  // "Gera Comissão"
    ui::DBCheckBox* AdrockDBCheckBox2 = nullptr;  // "Gera Contas a Receber"
    ui::DBCheckBox* AdrockDBCheckBox3 = nullptr;  // "Gera Saida do Estoque"

    // ---- pages
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabGeral = nullptr;
    ui::TabSheet* TabImpostoAgregado = nullptr;
    ui::TabSheet* TabProdutoPauta = nullptr;
    ui::TabSheet* TabSheet1 = nullptr;  // presumed credit (MS), never shown
    ui::TabSheet* TabSheet3 = nullptr;  // presumed credit (MT), never shown
    ui::TabSheet* TabS_BeneficioFiscal = nullptr;
    ui::TabSheet* TabSheet2 = nullptr;  // anticipated substitution
    ui::TabSheet* tbsDIFAL = nullptr;
    ui::TabSheet* tabSimplesNacional = nullptr;
    ui::TabSheet* tabConsumidorFinal = nullptr;
    ui::TabSheet* TBS_Fundersul = nullptr;
    ui::TabSheet* tabBeneficioFiscal = nullptr;
    ui::TabSheet* tabDief = nullptr;

    // ---- "Geral"
    ui::DBEdit* DBEdit6 = nullptr;  // reduction
    ui::DBEdit* dbIcmsDiferidoGeral = nullptr;
    ui::DBEdit* dbeFundeinfra = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;  // "Parâmetros Substituição Tributária"
    ui::DBEdit* DBEdit7 = nullptr;
    ui::DBEdit* DBEdit8 = nullptr;
    ui::DBEdit* DBEdit9 = nullptr;
    ui::DBEdit* DBEdit10 = nullptr;
    ui::DBCheckBox* cxCalculaICMSRetido = nullptr;
    ui::DBCheckBox* AdrockDBCheckBox4 = nullptr;  // "Regime RCMS - Decreto 49113"
    ui::DBCheckBox* dbcheckDescontaIcmsIsento = nullptr;
    ui::DBEdit* DBEdit22 = nullptr;  // exempt-ICMS discount rate
    ui::DBCheckBox* DBCheckBox3 = nullptr;  // "Agregar IPI no ICMS Próprio"
    ui::DBCheckBox* DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS = nullptr;
    ui::DBCheckBox* DBCB_DEDUZ_ICMS_BASE_PIS = nullptr;
    ui::DBCheckBox* DBCB_DEDUZ_ICMS_BASE_COFINS = nullptr;
    ui::DBCheckBox* DBCB_DEDUZ_FECP_BASE_PIS = nullptr;
    ui::DBCheckBox* DBCB_DEDUZ_FECP_BASE_COFINS = nullptr;

    // ---- "Impostos Agregados", "Produtos que não incide sobre a Pauta", "Benefício Fiscal"
    ui::DBGrid* DBGrid1 = nullptr;  // tax types
    ui::SpeedButton* b_adiciona = nullptr;
    ui::SpeedButton* b_modifica = nullptr;
    ui::SpeedButton* b_exclui = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;  // excluded products
    ui::SpeedButton* b_AdicionaProduto = nullptr;
    ui::SpeedButton* b_ExcluiProduto = nullptr;
    ui::DBGrid* View_BeneficioFiscal = nullptr;
    ui::SpeedButton* Spb_AdicionarBeneficioFiscal = nullptr;
    ui::SpeedButton* Spb_AtualizaBeneficioFiscal = nullptr;
    ui::SpeedButton* Spb_ExcluirBeneficioFiscal = nullptr;

    // ---- hidden presumed-credit pages
    ui::DBEdit* DBEdit16 = nullptr;  // retention cost object
    ui::SpeedButton* B_Objeto_Custo = nullptr;
    ui::DBEdit* DBEdit23 = nullptr;  // presumed-credit rate (MT)

    // ---- "Substituição Tributária Antecipada "
    ui::DBEdit* DBEdit19 = nullptr;  // IVA
    ui::DBEdit* DBEdit20 = nullptr;  // ICMS internal to the destination
    ui::DBEdit* DBEdit21 = nullptr;  // ICMS on the operation
    ui::DBEdit* DBEdtReducaoSTAntecipado = nullptr;
    ui::DBCheckBox* DBCheckBox2 = nullptr;  // "Gerar Título Pagar"
    ui::DBRadioGroup* cxDBRG_TipoDocumentoIcmsstAntec = nullptr;
    ui::DBEdit* DBEdit_CODIGO_DAE = nullptr;

    // ---- "DIFAL"
    ui::DBEdit* edtAliquotaInternaDestino = nullptr;
    ui::DBEdit* edtAliquotaInternaReducaoDestino = nullptr;
    ui::DBRadioGroup* rdgAliqFundoPobreza = nullptr;
    ui::DBEdit* edtAliquotaFundoPobreza = nullptr;
    ui::Label* lblPercFundoPobreza = nullptr;
    ui::DBRadioGroup* rdgFormaDifalConsumidorFinal = nullptr;
    ui::DBRadioGroup* rdgFormaDifalNaoContribuinte = nullptr;

    // ---- "Simples Nacional"
    ui::DBCheckBox* ckbPossuiExcecaoSimplesNacional = nullptr;
    ui::DBEdit* edtCSTSimplesNacional = nullptr;
    ui::SpeedButton* btnCSTSimplesNacional = nullptr;
    ui::DBEdit* edtAliquotaSimplesNacional = nullptr;
    ui::DBEdit* edtReducaoSimplesNacional = nullptr;
    ui::DBMemo* memObsSimplesNacional = nullptr;
    ui::DBEdit* dbIcmsDiferidoSN = nullptr;
    ui::Panel* pSubstituicaoTributaria = nullptr;
    ui::DBEdit* edtMargemSimples = nullptr;
    ui::DBEdit* edtReducaoSimples = nullptr;
    ui::DBEdit* edtAnulacaoSimples = nullptr;
    ui::DBEdit* edtInternoSimples = nullptr;
    ui::DBCheckBox* cxICMSRetidoSimples = nullptr;
    ui::DBEdit* edtRetencaoSimplesNacional = nullptr;
    ui::DBEdit* edtPresumidoSimplesNacional = nullptr;

    // ---- "Consumidor Final"
    ui::DBEdit* edt_CST_CONSUMIDOR_FINAL = nullptr;
    ui::SpeedButton* btn_CST_CONSUMIDOR_FINAL = nullptr;
    ui::DBEdit* edtAliquotaConsumidorFinal = nullptr;
    ui::DBEdit* edtReducaoConsumidorFinal = nullptr;
    ui::DBMemo* edtObservacaoConsumidorFinal = nullptr;
    ui::DBEdit* dbIcmsDiferidoCF = nullptr;
    ui::Panel* pSubstituicaoTributariaC = nullptr;
    ui::DBEdit* edtMargemC = nullptr;
    ui::DBEdit* edtReducaoC = nullptr;
    ui::DBEdit* edtAnulacaoC = nullptr;
    ui::DBEdit* edtICMSInternoC = nullptr;
    ui::DBCheckBox* cxICMSRetidoC = nullptr;

    // ---- "Fundersul"
    ui::DBEdit* DBE_Aliquota = nullptr;
    ui::DBCheckBox* DBCHK_GeraTituloPagar = nullptr;
    ui::DBEdit* DBE_EmpresaLocal = nullptr;
    ui::SpeedButton* B_EmpresaLocalFundersul = nullptr;
    ui::Label* LBL_DescEmpresa = nullptr;
    ui::DBEdit* DBE_Especie = nullptr;
    ui::SpeedButton* B_EspecieFundersul = nullptr;
    ui::Label* LBL_DescEspecie = nullptr;
    ui::DBEdit* DBE_Fornecedor = nullptr;
    ui::SpeedButton* B_FornecedorFundersul = nullptr;
    ui::Label* LBL_DescFornecedor = nullptr;
    ui::DBEdit* DBE_ContaContabil = nullptr;
    ui::SpeedButton* B_ContaContabilFundersul = nullptr;
    ui::Label* LBL_DescContaContabil = nullptr;
    ui::DBEdit* DBE_ObjetoCusto = nullptr;
    ui::SpeedButton* B_ObjetoCustoFundersul = nullptr;
    ui::Label* LBL_DescObjetoCusto = nullptr;

    // ---- "Beneficio Fiscal ICMS", "DIEF"
    ui::DBEdit* dbeAliquotaDesoneracao = nullptr;
    ui::DBLookupComboBox* cbOperacaoSTDief = nullptr;     // "Com ICMS ST Destacado na Nota Fiscal"
    ui::DBLookupComboBox* cbOperacaoSTDiefSem = nullptr;  // "Sem ICMS ST Destacado na Nota Fiscal"

    int utiliza_fundersul = 0;

    // ---- methods
    void verificarRed();
    void validaReducao();
    void usaDifal();
    void controleSubstituicaoTributaria(int flag, const std::string& cst);
    void pr_HabilitaExcecaoBaseCalculoPisCofins();
    bool NaturezaPermiteDief(double natureza);
    void HabilitaSimplesNacional(bool habilita);
    void HabilitaCodigoDae();
    void verifica_conta_contabil(double conta);
    void HabilitaFundersul(bool status, ui::Color cor, bool limpa);
    void ForcaOnExit();

    // ---- handlers
    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void PageControl1Change(ui::Component* Sender);
    void B_PesquisaClick(ui::Component* Sender);
    void b_destinoClick(ui::Component* Sender);
    void b_categoriaClick(ui::Component* Sender);
    void b_tributariaClick(ui::Component* Sender);
    void btnCSTSimplesNacionalClick(ui::Component* Sender);
    void btn_CST_CONSUMIDOR_FINALClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    // F3 on a lookup field clicks the search button beside it while that button is enabled.
    void PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // A Fundersul code emptied empties the description beside it.
    void DescricaoFundersulChange(ui::Component* Sender);
    void edtCSTSimplesNacionalExit(ui::Component* Sender);
    void edt_CST_CONSUMIDOR_FINALExit(ui::Component* Sender);
    void DBEdit20Exit(ui::Component* Sender);
    void edtRetencaoSimplesNacionalExit(ui::Component* Sender);
    void dbcheckDescontaIcmsIsentoClick(ui::Component* Sender);
    void rdgAliqFundoPobrezaClick(ui::Component* Sender);
    void cxDBRG_TipoDocumentoIcmsstAntecClick(ui::Component* Sender);
    void ckbPossuiExcecaoSimplesNacionalClick(ui::Component* Sender);
    void DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick(ui::Component* Sender);
    void Q_SituacaoTributariaBeforeOpen(db::DataSet& DataSet);
    void b_adicionaClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void Adiciona1Click(ui::Component* Sender);
    void Modifica1Click(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void b_AdicionaProdutoClick(ui::Component* Sender);
    void b_ExcluiProdutoClick(ui::Component* Sender);
    void Spb_AdicionarBeneficioFiscalClick(ui::Component* Sender);
    void Spb_AtualizaBeneficioFiscalClick(ui::Component* Sender);
    void Spb_ExcluirBeneficioFiscalClick(ui::Component* Sender);
    void View_BeneficioFiscalDblClick(ui::Component* Sender);
    // Fundersul page
    void TBS_FundersulShow(ui::Component* Sender);
    void DBCHK_GeraTituloPagarClick(ui::Component* Sender);
    void DBE_AliquotaExit(ui::Component* Sender);
    void DBE_EmpresaLocalExit(ui::Component* Sender);
    void DBE_EspecieExit(ui::Component* Sender);
    void DBE_FornecedorExit(ui::Component* Sender);
    void DBE_ContaContabilExit(ui::Component* Sender);
    void DBE_ObjetoCustoExit(ui::Component* Sender);
    void B_EmpresaLocalFundersulClick(ui::Component* Sender);
    void B_EspecieFundersulClick(ui::Component* Sender);
    void B_FornecedorFundersulClick(ui::Component* Sender);
    void B_ContaContabilFundersulClick(ui::Component* Sender);
    void B_ObjetoCustoFundersulClick(ui::Component* Sender);
    // companion datasets
    void Q_ImpostoAfterOpen(db::DataSet& DataSet);
    void Q_ImpostoAfterInsert(db::DataSet& DataSet);
    void Q_ItemProdutosPautaAfterInsert(db::DataSet& DataSet);
    void Q_ItemProdutosPautaBeforePost(db::DataSet& DataSet);
    void Qr_BeneficioFiscalBeforeOpen(db::DataSet& DataSet);
    void Qr_BeneficioFiscalAfterOpen(db::DataSet& DataSet);
    void Qr_BeneficioFiscalAfterInsert(db::DataSet& DataSet);
    void Qr_BeneficioFiscalBeforePost(db::DataSet& DataSet);

    // The group editor whose rule row this window edits.
    TF_Grupo_Icms_Detalhe& Grupo() const { return *grupo_; }

private:
    // A rule still being inserted is saved first and put back into edit state: the
    // companion rows need its key in the database.
    void GravaRegraNova();
    void ReabreCompanheiros();
    void DescricaoFundersul(ui::DBEdit* edit, ui::Label* rotulo, const std::string& tabela, const std::string& campo,
                            const std::string& chave, const std::string& mensagem, bool erro);
    TF_Grupo_Icms_Detalhe* grupo_ = nullptr;
};

extern TF_Grupo_Icms_Item* F_Grupo_Icms_Item;
