#pragma once
// The "Faturamento" tab of the parameters editor: the billing header, the Funrural,
// Fundepec and Fundeinfra settings, Fundesa and TFSA, operation natures and categories,
// payable titles, accessory expenses, dead animals, the lean-meat bonus and the users
// allowed an extra freight value. Its data-bound controls edit the list's row; its child
// grids write their rows by themselves.
#include <string>
#include <vector>

#include "platform/ui/FormLoader.h"
#include "platform/ui/Types.h"

namespace core {
class Variant;
}
namespace db {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
}  // namespace db
namespace ui {
class Component;
class Control;
class TabSheet;
class PageControl;
class Panel;
class GroupBox;
class Label;
class SpeedButton;
class Button;
class CheckBox;
class DBEdit;
class DBText;
class DBMemo;
class DBCheckBox;
class DBRadioGroup;
class DBGrid;
class cxGrid;
class cxGridDBTableView;
class cxGridDBColumn;
class PopupMenu;
class MenuItem;
}  // namespace ui

class EditorParametros;

class AbaFaturamento {
public:
    explicit AbaFaturamento(EditorParametros& editor);
    ~AbaFaturamento();
    AbaFaturamento(const AbaFaturamento&) = delete;
    AbaFaturamento& operator=(const AbaFaturamento&) = delete;

    // ---- the tab and its pages
    ui::Panel* Panel3 = nullptr;  // billing header
    ui::PageControl* PageControl3 = nullptr;
    ui::TabSheet* tsFunrural = nullptr;
    ui::PageControl* PgCFunrural = nullptr;
    ui::TabSheet* tsFunruralGeral = nullptr;
    ui::TabSheet* tsDadosAdicionaisDanfe = nullptr;
    ui::PageControl* PgCObsFunruralDanfe = nullptr;
    ui::TabSheet* tsContribuicaoFolha = nullptr;
    ui::TabSheet* tsContribuicaoReceita = nullptr;
    ui::TabSheet* tsComposicaoAliquota = nullptr;
    ui::TabSheet* tsFundepec = nullptr;
    ui::TabSheet* tsFundeinfra = nullptr;
    ui::PageControl* pgcFundeinfra = nullptr;
    ui::TabSheet* tsFundeinfraCategoria = nullptr;
    ui::TabSheet* tsFundeinfraFornecedor = nullptr;
    ui::TabSheet* tsTituloPagar = nullptr;
    ui::TabSheet* tsNaturezaOperacaoCategoria = nullptr;
    ui::PageControl* PageControl5 = nullptr;
    ui::TabSheet* tsFaturamentoEntrada = nullptr;
    ui::PageControl* pgcFaturamentoEntrada = nullptr;
    ui::TabSheet* tsFatEntradaCategoria = nullptr;
    ui::TabSheet* tsFatEntradaNatureza = nullptr;
    ui::TabSheet* tsFatEntradaComplemento = nullptr;
    ui::TabSheet* tsDevolucao = nullptr;
    ui::TabSheet* tsOutrasOperacoes = nullptr;
    ui::TabSheet* tsTFSA = nullptr;
    ui::TabSheet* tsDespesasAcessorias = nullptr;
    ui::TabSheet* tsAnimaisMortos = nullptr;
    ui::TabSheet* tsBonificacao = nullptr;
    ui::TabSheet* tsFechamentoFrete = nullptr;
    ui::TabSheet* tsFundesa = nullptr;

    // ---- billing header (Panel3)
    ui::DBEdit* DBEdit3 = nullptr;  // OBJETO_CUSTO_FATURAMENTO
    ui::SpeedButton* b_ObjetoCusto = nullptr;
    ui::DBText* txtDescricaoObjetoCusto = nullptr;
    ui::DBEdit* DBEdit28 = nullptr;  // CODIGO_GRUPO_ICMS
    ui::SpeedButton* b_GrupoIcms = nullptr;
    ui::SpeedButton* b_cad_icms = nullptr;
    ui::DBText* txtDescricaoGrupoIcms = nullptr;
    ui::DBEdit* DBEditUnidadeMedidaNotaEntrada = nullptr;
    ui::SpeedButton* b_UnidadeMedidaNotaEntrada = nullptr;
    ui::DBText* txtDescricaoUnidadeMedida = nullptr;
    ui::DBEdit* edtSerie = nullptr;
    ui::DBCheckBox* chkImprimePautaNota = nullptr;
    ui::DBCheckBox* chkImprimeDataEntradaNota = nullptr;
    ui::DBCheckBox* chkItensRecebidoAutomatico = nullptr;
    ui::DBCheckBox* chkDataEntradaInferiorSaida = nullptr;
    ui::DBCheckBox* chkUtilizaMotivoReclassificacao = nullptr;
    ui::DBCheckBox* chkObrigatorioDescAdiantamento = nullptr;
    ui::DBCheckBox* chkImprimeInss = nullptr;
    ui::DBCheckBox* chkGeraIcmsNfp = nullptr;
    ui::DBCheckBox* chkUtilizaDescontoPeso = nullptr;  // UTILIZA_DESCONTO_DEFAULT_PRECO
    ui::DBEdit* edtPercDescontoAcertoPreco = nullptr;
    ui::DBCheckBox* chkUtilizaValidadeOC = nullptr;
    ui::DBEdit* edtDiasValidadeOC = nullptr;
    ui::DBCheckBox* chkBloqNegociacaoOCAprovada = nullptr;
    ui::DBCheckBox* chkImprimeValorFunruralNota = nullptr;
    ui::DBCheckBox* chkImprimeAdiantamentoGrupoFat = nullptr;
    ui::DBCheckBox* chkAgruparItensValorUnitario = nullptr;

    // ---- "Funrural" / "Geral"
    ui::DBEdit* edtDescricaoFunrural = nullptr;
    ui::DBEdit* edtFunruralPessoaFisica = nullptr;
    ui::DBEdit* edtFunruralPessoaJuridica = nullptr;
    ui::DBCheckBox* chkUtilizaAliquotaDesconto = nullptr;
    ui::DBCheckBox* chkDigitaFunruralOrdemCompra = nullptr;
    ui::DBRadioGroup* rgDestacaFunruralNota = nullptr;
    ui::DBEdit* dbtTipoImpostoFunrural = nullptr;
    ui::SpeedButton* b_TipoFunrural = nullptr;
    ui::DBText* txtDescricaoImpostoFunrural = nullptr;
    ui::Label* lblEmpenhoFunrural = nullptr;  // "Empenho FUNRURAL" / "C. Contábil FUNRURAL"
    ui::DBEdit* DBEdit9 = nullptr;            // EMPENHO_FUNRURAL
    ui::SpeedButton* SpeedButton8 = nullptr;
    ui::DBText* txtDescricaoEmpenhoFunrural = nullptr;
    // ---- "Dados Adicionais Danfe"
    ui::DBRadioGroup* rgModoNotaProdutorObs = nullptr;
    ui::DBMemo* mmDadosFolha = nullptr;
    ui::Button* bAdicionaVariavelFolha = nullptr;
    ui::DBMemo* mmDadosReceita = nullptr;
    ui::Button* bAdicionaVariavelReceita = nullptr;
    // ---- "Composição Alíquota"
    ui::DBEdit* edtFUNRURAL_PF_CONTRIBUICAO = nullptr;
    ui::DBEdit* edtFUNRURAL_PF_GILRAL = nullptr;
    ui::DBEdit* edtFUNRURAL_PF_SENAR = nullptr;
    ui::DBEdit* edtFUNRURAL_PF_TOTAL = nullptr;
    ui::DBEdit* edtFUNRURAL_PJ_CONTRIBUICAO = nullptr;
    ui::DBEdit* edtFUNRURAL_PJ_GILRAL = nullptr;
    ui::DBEdit* edtFUNRURAL_PJ_SENAR = nullptr;
    ui::DBEdit* edtFUNRURAL_PJ_TOTAL = nullptr;
    ui::DBEdit* edtTipoImpostoFunruralComposicao = nullptr;  // read-only copy of TIPO_IMPOSTO_FUNRURAL
    ui::DBText* txtImpostoFunruralComposicao = nullptr;
    ui::DBEdit* edtTipoImpostoPrevidencia = nullptr;
    ui::SpeedButton* btnTipoImpostoPrevidencia = nullptr;
    ui::DBText* txtTipoImpostoPrevidencia = nullptr;
    ui::DBEdit* edtTipoImpostoGilrat = nullptr;
    ui::SpeedButton* btnTipoImpostoGilrat = nullptr;
    ui::DBText* txtTipoImpostoGilrat = nullptr;
    ui::DBEdit* edtTipoImpostoSENAR = nullptr;
    ui::SpeedButton* btnTipoImpostoSENAR = nullptr;
    ui::DBText* txtTipoImpostoSENAR = nullptr;

    // ---- "Fundepec"
    ui::DBCheckBox* chkDescontarFundepec = nullptr;
    ui::DBEdit* edtDescricaoCampoFundepec = nullptr;
    ui::DBEdit* edtAliquotaFundepec = nullptr;
    ui::DBEdit* edtTipoImpostoFundepec = nullptr;
    ui::SpeedButton* btnTipoImpostoFundepec = nullptr;
    ui::DBText* txtTipoImpostoFundepec = nullptr;

    // ---- "Fundeinfra"
    ui::DBCheckBox* ckbDescontarFundeinfra = nullptr;
    ui::DBEdit* edtDescricaoCampoFundeinfra = nullptr;
    ui::DBEdit* edtAliquotaFundeinfra = nullptr;
    ui::DBEdit* edtTipoImpostoFundeinfra = nullptr;
    ui::SpeedButton* btnTipoImpostoFundeinfra = nullptr;
    ui::DBText* txtTipoImpostoFundeinfra = nullptr;
    db::Query* Q_Fundeinfra_Categoria = nullptr;
    db::UpdateSql* Upd_Fundeinfra_Categoria = nullptr;
    db::DataSource* DS_Fundeinfra_Categoria = nullptr;
    ui::DBGrid* grdFundeinfraCategoria = nullptr;
    ui::SpeedButton* btnInsertCategoriaEntrada = nullptr;
    ui::SpeedButton* btnDeleteCategoriaEntrada = nullptr;
    db::Query* Q_Fundeinfra_Fornecedor = nullptr;
    db::UpdateSql* Upd_Fundeinfra_Fornecedor = nullptr;
    db::DataSource* DS_Fundeinfra_Fornecedor = nullptr;
    ui::DBGrid* grdFundeinfraFornecedor = nullptr;
    ui::SpeedButton* btnInsertFornecedor = nullptr;
    ui::SpeedButton* btnDeleteFornecedor = nullptr;

    // ---- "Título a Pagar"
    ui::DBRadioGroup* rgFormaCalculoVencimento = nullptr;
    ui::GroupBox* gbDevolucaoPessoaFisica = nullptr;
    ui::DBCheckBox* chkSomaDevolucaoNotaEntrada = nullptr;
    ui::DBEdit* DBEdit37 = nullptr;  // CODIGO_OCORRENCIA_DEV_PFISICA
    ui::SpeedButton* b_OcorrenciaAcerto = nullptr;
    ui::DBText* txtDescricaoOcorrenciaAcerto = nullptr;
    ui::DBEdit* edtObsOcorrenciaDevPFisica = nullptr;
    ui::DBEdit* DBEdit16 = nullptr;  // EMPRESA_COBRANCA
    ui::SpeedButton* b_EmpresaCobranca = nullptr;
    ui::DBText* txtRazaoSocialEmpresaCobranca = nullptr;
    ui::DBCheckBox* chkAgruparTitPessoaJuridica = nullptr;

    // ---- "Natureza da Operação / Categoria"
    ui::DBEdit* DBEdit6 = nullptr;  // CATEGORIA_A_PRAZO
    ui::SpeedButton* b_CategoriaPrazo = nullptr;
    ui::DBText* txtCategoriaPrazo = nullptr;
    ui::DBEdit* DBEdit7 = nullptr;  // CATEGORIA_A_VISTA
    ui::SpeedButton* b_CategoriaVista = nullptr;
    ui::DBText* txtCategoriaVista = nullptr;
    ui::DBEdit* DBEdit4 = nullptr;  // NATUREZA_DENTRO_ESTADO
    ui::SpeedButton* b_NaturezaDentroEstado = nullptr;
    ui::DBText* txtNaturezaDentroEstado = nullptr;
    ui::DBEdit* DBEdit5 = nullptr;  // NATUREZA_FORA_ESTADO
    ui::SpeedButton* b_NaturezaForaEstado = nullptr;
    ui::DBText* txtNaturezaForaEstado = nullptr;
    ui::DBEdit* DBEdit2 = nullptr;  // CATEGORIA_COMPLEMENTO
    ui::SpeedButton* b_CategoriaComplemento = nullptr;
    ui::DBText* txtCategoriaComplemento = nullptr;
    ui::DBRadioGroup* rgFinalidadeEmissao = nullptr;
    ui::DBCheckBox* chkNomenclaturaPadrao = nullptr;
    ui::DBEdit* edtCodigoItemNfeComplemento = nullptr;
    ui::DBEdit* edtDescricaoItemNfeComplemento = nullptr;
    ui::DBEdit* DBEdit31 = nullptr;  // NATUREZA_DEV_DENTRO_ESTADO
    ui::SpeedButton* b_NaturezaDevDentroEstado = nullptr;
    ui::DBText* txtNaturezaDevDentroEstado = nullptr;
    ui::DBEdit* DBEdit32 = nullptr;  // NATUREZA_DEV_FORA_ESTADO
    ui::SpeedButton* b_NaturezaDevForaEstado = nullptr;
    ui::DBText* txtNaturezaDevForaEstado = nullptr;
    ui::DBEdit* DBEdit29 = nullptr;  // CATEGORIA_DEVOLUCAO_ENTRADA
    ui::SpeedButton* b_CategoriaDevEntrada = nullptr;
    ui::DBText* txtCategoriaDevEntrada = nullptr;
    ui::DBEdit* DBEdit30 = nullptr;  // CATEGORIA_DEVOLUCAO_SAIDA
    ui::SpeedButton* b_CategoriaDevSaida = nullptr;
    ui::DBText* txtCategoriaDevSaida = nullptr;
    ui::DBRadioGroup* rgDestinatarioNfDevolucaoPJ = nullptr;
    ui::DBRadioGroup* rgFinalidadeEmissaoDevValor = nullptr;
    db::Query* Q_Paramentros_Natureza_Operacao = nullptr;
    db::UpdateSql* Upd_Paramentros_Natureza_Operacao = nullptr;
    db::DataSource* DS_Paramentros_Natureza_Operacao = nullptr;
    ui::cxGrid* cxGrid2 = nullptr;
    ui::cxGridDBTableView* cxGrid2DBTableView1 = nullptr;
    ui::cxGridDBColumn* cxGrid2DBTableView1Column1 = nullptr;  // "Categoria Entrada"
    ui::cxGridDBColumn* cxGrid2DBTableView1DESCRICAO_CATEGORIA = nullptr;
    ui::cxGridDBColumn* cxGrid2DBTableView1Column2 = nullptr;  // "CFOP Dentro Estado"
    ui::cxGridDBColumn* cxGrid2DBTableView1Column3 = nullptr;  // "CFOP Fora Estado"
    ui::cxGridDBColumn* cxGrid2DBTableView1GERA_FINANCEIRO = nullptr;
    ui::SpeedButton* SpeedButton17 = nullptr;  // add
    ui::SpeedButton* SpeedButton18 = nullptr;  // edit
    ui::SpeedButton* SpeedButton19 = nullptr;  // delete

    // ---- "TFSA"
    ui::DBCheckBox* DBCheckBoxUtilizaTFSA = nullptr;
    ui::GroupBox* gbTFSA = nullptr;
    ui::DBEdit* DBEditOcorrencia = nullptr;  // TFSA_CODIGO_OCORRENCIA
    ui::SpeedButton* SpeedButtonOcorrencia = nullptr;
    ui::DBText* txtDescricaoOcorrenciaTFSA = nullptr;
    ui::DBEdit* DBEditMoeda = nullptr;  // TFSA_CODIGO_INDICE
    ui::SpeedButton* SpeedButtonMoeda = nullptr;
    ui::DBText* txtDescricaoIndiceTFSA = nullptr;
    db::Query* Q_TFSA = nullptr;
    db::UpdateSql* Upd_TFSA = nullptr;
    db::DataSource* DS_TFSA = nullptr;
    db::Query* Q_PesquisaTipo = nullptr;
    db::DataSource* DS_PesquisaTipo = nullptr;
    ui::cxGrid* cxGridTFSA = nullptr;
    ui::cxGridDBTableView* cxGridTFSADBTableView1 = nullptr;
    ui::cxGridDBColumn* cxGridTFSADBTableView1Column1 = nullptr;  // "Código Espécie"
    ui::cxGridDBColumn* cxGridTFSADBTableView1Column2 = nullptr;  // "Descrição Espécie"
    ui::cxGridDBColumn* cxGridTFSADBTableView1Column3 = nullptr;  // "Alíquota"
    ui::cxGridDBColumn* cxGridTFSADBTableView1Column4 = nullptr;  // "Tipo"
    ui::SpeedButton* b_Adiciona = nullptr;
    ui::SpeedButton* b_Exclui = nullptr;
    ui::PopupMenu* PopupMenuTFSA = nullptr;
    ui::MenuItem* AdicionaTFSA1 = nullptr;
    ui::MenuItem* ModificaTFSA1 = nullptr;  // hidden
    ui::MenuItem* ExcluiTFSA1 = nullptr;

    // ---- "Despesas Acessórias (ICMS Origem)"
    ui::DBCheckBox* chkImprimeDespesasAcessorias = nullptr;
    ui::GroupBox* gbDespesasAcessorias = nullptr;
    ui::DBCheckBox* chkRatearIcmsItens = nullptr;
    ui::DBCheckBox* chkImprimeDespesasAcessoriasOC = nullptr;

    // ---- "Animais Mortos"
    ui::GroupBox* gbAnimaisMortos = nullptr;  // the check box and both groups
    ui::DBCheckBox* DBChk_AnimaisMortos = nullptr;
    ui::GroupBox* gbMortosViagem = nullptr;
    ui::DBEdit* DBEditDestino = nullptr;  // TIPIFICACAO_MORTOS
    ui::SpeedButton* b_Destino = nullptr;
    ui::DBText* txtDestinoMortos = nullptr;
    ui::DBEdit* DBEditQualidade = nullptr;  // QUALIDADE_MORTOS
    ui::SpeedButton* b_Qualidade = nullptr;
    ui::DBText* txtQualidadeMortos = nullptr;
    ui::GroupBox* gbMortosSequestro = nullptr;
    ui::DBEdit* edtDestinoSequestro = nullptr;  // TIPIFICACAO_SEQUESTRO
    ui::SpeedButton* b_DestinoSequestro = nullptr;
    ui::DBText* txtDestinoSequestro = nullptr;
    ui::DBEdit* edtQualidadeSequestro = nullptr;  // QUALIDADE_SEQUESTRO
    ui::SpeedButton* b_QualidadeSequestro = nullptr;
    ui::DBText* txtQualidadeSequestro = nullptr;

    // ---- "Bonificação"
    ui::DBCheckBox* chkUtilizaBonificacaoRCM = nullptr;
    ui::DBEdit* edtRcmMinimo = nullptr;
    ui::DBEdit* edtRcmMaximo = nullptr;
    ui::DBEdit* edtIndiceBonificacaoMin = nullptr;
    ui::DBEdit* edtIndiceBonificacaoMax = nullptr;

    // ---- "Fechamento Frete"
    ui::CheckBox* chkUtilizaPermissaoValorAdicionalFrete = nullptr;
    db::Query* Q_UsuarioValorAdicionalFrete = nullptr;
    db::DataSource* DS_UsuarioValorAdicionalFrete = nullptr;
    ui::DBGrid* grdUsuarioValorAdicionalFrete = nullptr;
    ui::SpeedButton* btnIncluiUsuarioCCE = nullptr;
    ui::SpeedButton* btnExcluiUsuarioCCE = nullptr;

    // ---- "Fundesa"
    ui::DBCheckBox* DBCheckBoxFundesaCalcular = nullptr;
    ui::GroupBox* gbFundesa = nullptr;
    ui::DBEdit* DBEditFundesaIndice = nullptr;
    ui::SpeedButton* bFundesaIndice = nullptr;
    ui::DBText* txtFundesaDescricaoIndice = nullptr;
    ui::DBEdit* DBEditFundesaTipoImposto = nullptr;
    ui::SpeedButton* bFundesaTipoImposto = nullptr;
    ui::DBText* txtFundesaDescricaoTpImposto = nullptr;
    db::Query* Q_Fundesa = nullptr;
    db::UpdateSql* Upd_Fundesa = nullptr;
    db::DataSource* DS_Fundesa = nullptr;
    ui::cxGrid* cxGridFundesa = nullptr;
    ui::cxGridDBTableView* cxGridFundesaDBTableView1 = nullptr;
    ui::cxGridDBColumn* cxGridFundesaDBTableView1ID_GRUPO_ESPECIE = nullptr;
    ui::cxGridDBColumn* cxGridFundesaDBTableView1DESCRICAO = nullptr;
    ui::cxGridDBColumn* cxGridFundesaDBTableView1VALOR_INDICE = nullptr;
    ui::cxGridDBColumn* cxGridFundesaDBTableView1VALOR_CABECA = nullptr;
    ui::SpeedButton* bfundesaGrupoEspecie = nullptr;  // add
    ui::SpeedButton* SpeedButton24 = nullptr;         // edit
    ui::SpeedButton* SpeedButton25 = nullptr;         // delete

    // ---- what the list and the editor call

    // The devolution occurrence: false, after its warning, when empty, unknown or not a debit.
    bool ValidarOcorrenciaAcerto(double Codigo);
    void HabilitaOcorrenciaDevolucao(bool Habilita);
    void HabilitaDespesasAcessorias();
    void HabilitaUsuariosValorAdicionalFrete(bool Habilita);
    // Posts the pending row of the other-operations grid (the editor's save and close).
    void GravaNaturezaOperacao();
    // Drops the pending row of the other-operations grid (closing without saving).
    void DescartaNaturezaOperacao();

    // ---- handlers: page changes
    void PageControl3Change(ui::Component* Sender);
    void PgCFunruralChange(ui::Component* Sender);

    // ---- handlers: billing header
    void b_ObjetoCustoClick(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void b_GrupoIcmsClick(ui::Component* Sender);
    void DBEdit28Exit(ui::Component* Sender);
    void b_cad_icmsClick(ui::Component* Sender);
    void b_UnidadeMedidaNotaEntradaClick(ui::Component* Sender);
    void DBEditUnidadeMedidaNotaEntradaExit(ui::Component* Sender);
    void chkUtilizaDescontoPesoClick(ui::Component* Sender);
    void chkUtilizaValidadeOCClick(ui::Component* Sender);

    // ---- handlers: Funrural
    void dbtTipoImpostoFunruralExit(ui::Component* Sender);
    void b_TipoFunruralClick(ui::Component* Sender);
    void DBEdit9Exit(ui::Component* Sender);
    void SpeedButton8Click(ui::Component* Sender);
    void bAdicionaVariavelFolhaClick(ui::Component* Sender);
    void bAdicionaVariavelReceitaClick(ui::Component* Sender);
    void edtFUNRURAL_PF_CONTRIBUICAOExit(ui::Component* Sender);
    void edtFUNRURAL_PJ_CONTRIBUICAOExit(ui::Component* Sender);
    void edtTipoImpostoPrevidenciaExit(ui::Component* Sender);
    void btnTipoImpostoPrevidenciaClick(ui::Component* Sender);
    void edtTipoImpostoGilratExit(ui::Component* Sender);
    void btnTipoImpostoGilratClick(ui::Component* Sender);
    void edtTipoImpostoSENARExit(ui::Component* Sender);
    void btnTipoImpostoSENARClick(ui::Component* Sender);

    // ---- handlers: Fundepec and Fundeinfra
    void chkDescontarFundepecClick(ui::Component* Sender);
    void edtTipoImpostoFundepecExit(ui::Component* Sender);
    void btnTipoImpostoFundepecClick(ui::Component* Sender);
    void ckbDescontarFundeinfraClick(ui::Component* Sender);
    void edtTipoImpostoFundeinfraExit(ui::Component* Sender);
    void btnTipoImpostoFundeinfraClick(ui::Component* Sender);
    void IncluiIsencaoFundeinfra(db::Query& lista, const char* campo, const std::string& sql);
    void ExcluiIsencaoFundeinfra(db::Query& lista);
    void btnInsertCategoriaEntradaClick(ui::Component* Sender);
    void btnDeleteCategoriaEntradaClick(ui::Component* Sender);
    void btnInsertFornecedorClick(ui::Component* Sender);
    void btnDeleteFornecedorClick(ui::Component* Sender);
    void Q_Fundeinfra_AfterInsert(db::DataSet& DataSet);
    void Q_Fundeinfra_AfterPost(db::DataSet& DataSet);
    void Q_Fundeinfra_AfterDelete(db::DataSet& DataSet);
    void Q_Fundeinfra_AfterScroll(db::DataSet& DataSet);

    // ---- handlers: Fundesa
    void DBCheckBoxFundesaCalcularClick(ui::Component* Sender);
    void bFundesaIndiceClick(ui::Component* Sender);
    void DBEditFundesaIndiceExit(ui::Component* Sender);
    void bFundesaTipoImpostoClick(ui::Component* Sender);
    void DBEditFundesaTipoImpostoExit(ui::Component* Sender);
    void bfundesaGrupoEspecieClick(ui::Component* Sender);
    void SpeedButton24Click(ui::Component* Sender);
    void SpeedButton25Click(ui::Component* Sender);
    void Q_FundesaAfterOpen(db::DataSet& DataSet);
    void Q_FundesaAfterInsert(db::DataSet& DataSet);
    void Q_FundesaBeforePost(db::DataSet& DataSet);
    void Q_FundesaAfterPost(db::DataSet& DataSet);
    void Q_FundesaAfterDelete(db::DataSet& DataSet);

    // ---- handlers: TFSA
    void DBCheckBoxUtilizaTFSAClick(ui::Component* Sender);
    void SpeedButtonOcorrenciaClick(ui::Component* Sender);
    void DBEditOcorrenciaExit(ui::Component* Sender);
    void SpeedButtonMoedaClick(ui::Component* Sender);
    void DBEditMoedaExit(ui::Component* Sender);
    void b_AdicionaClick(ui::Component* Sender);
    void b_ExcluiClick(ui::Component* Sender);
    void cxGridTFSADBTableView1Column1PropertiesButtonClick(ui::Component* Sender);
    void Q_TFSAAfterOpen(db::DataSet& DataSet);
    void Q_TFSAAfterInsert(db::DataSet& DataSet);
    void Q_TFSABeforePost(db::DataSet& DataSet);
    void Q_TFSAAfterPost(db::DataSet& DataSet);
    void Q_TFSAAfterDelete(db::DataSet& DataSet);

    // ---- handlers: operation natures and categories
    void b_CategoriaPrazoClick(ui::Component* Sender);
    void DBEdit6Exit(ui::Component* Sender);
    void b_CategoriaVistaClick(ui::Component* Sender);
    void DBEdit7Exit(ui::Component* Sender);
    void b_NaturezaDentroEstadoClick(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void b_NaturezaForaEstadoClick(ui::Component* Sender);
    void DBEdit5Exit(ui::Component* Sender);
    void b_CategoriaComplementoClick(ui::Component* Sender);
    void DBEdit2Exit(ui::Component* Sender);
    void b_NaturezaDevDentroEstadoClick(ui::Component* Sender);
    void DBEdit31Exit(ui::Component* Sender);
    void b_NaturezaDevForaEstadoClick(ui::Component* Sender);
    void DBEdit32Exit(ui::Component* Sender);
    void b_CategoriaDevEntradaClick(ui::Component* Sender);
    void DBEdit29Exit(ui::Component* Sender);
    void b_CategoriaDevSaidaClick(ui::Component* Sender);
    void DBEdit30Exit(ui::Component* Sender);
    void chkNomenclaturaPadraoClick(ui::Component* Sender);
    void chkNomenclaturaPadraoExit(ui::Component* Sender);
    void Q_Paramentros_Natureza_OperacaoAfterInsert(db::DataSet& DataSet);
    void Q_Paramentros_Natureza_OperacaoBeforePost(db::DataSet& DataSet);
    void Q_Paramentros_Natureza_OperacaoAfterPost(db::DataSet& DataSet);
    void Q_Paramentros_Natureza_OperacaoAfterDelete(db::DataSet& DataSet);
    void DS_Paramentros_Natureza_OperacaoStateChange(db::DataSource& Sender);
    void cxGrid2DBTableView1Column1PropertiesButtonClick(ui::Component* Sender);
    // A category code typed into the cell: the description follows it.
    void cxGrid2DBTableView1Column1PropertiesValidate(ui::Component* Sender, core::Variant& DisplayValue,
                                                      std::string& ErrorText, bool& Error);
    void cxGrid2DBTableView1Column2PropertiesButtonClick(ui::Component* Sender);
    void cxGrid2DBTableView1Column3PropertiesButtonClick(ui::Component* Sender);
    void SpeedButton17Click(ui::Component* Sender);
    void SpeedButton18Click(ui::Component* Sender);
    void SpeedButton19Click(ui::Component* Sender);

    // ---- handlers: payable titles, accessory expenses, dead animals, bonus, freight
    void chkSomaDevolucaoNotaEntradaClick(ui::Component* Sender);
    void b_OcorrenciaAcertoClick(ui::Component* Sender);
    void DBEdit37Exit(ui::Component* Sender);
    void b_EmpresaCobrancaClick(ui::Component* Sender);
    void DBEdit16Exit(ui::Component* Sender);
    void chkImprimeDespesasAcessoriasClick(ui::Component* Sender);
    void DBChk_AnimaisMortosClick(ui::Component* Sender);
    void b_DestinoClick(ui::Component* Sender);
    void DBEditDestinoExit(ui::Component* Sender);
    void b_QualidadeClick(ui::Component* Sender);
    void DBEditQualidadeExit(ui::Component* Sender);
    void b_DestinoSequestroClick(ui::Component* Sender);
    void edtDestinoSequestroExit(ui::Component* Sender);
    void b_QualidadeSequestroClick(ui::Component* Sender);
    void edtQualidadeSequestroExit(ui::Component* Sender);
    void chkUtilizaBonificacaoRCMClick(ui::Component* Sender);
    void chkUtilizaPermissaoValorAdicionalFreteClick(ui::Component* Sender);
    void btnIncluiUsuarioCCEClick(ui::Component* Sender);
    void btnExcluiUsuarioCCEClick(ui::Component* Sender);

protected:
    // The handlers the editor's description names on the tab's components.
    static std::vector<ui::HandlerTable::Entry> Manipuladores();
    // Finds the tab's components in the editor after its description is loaded.
    void LigaAbaFaturamento(ui::Component& janela);
    // The tab's show steps, after the editor's own base show and configuration reads
    // (called by the editor's FormShow): child queries reopened with the row's company,
    // active pages, labels of the unified chart of accounts, locking of the tab's containers
    // by mode, dependent controls from their values.
    void MostraAbaFaturamento();
    EditorParametros& Janela() { return editor_; }

private:
    EditorParametros& editor_;
    void DescricaoCategoria(const std::string& codigo);
    bool ignoraCliqueFundeinfra_ = false;
};
