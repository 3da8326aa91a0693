#pragma once
// The "Faturamento" tab of the parameters editor: the billing header, the Funrural,
// Fundepec and Fundeinfra settings, Fundesa and TFSA, operation natures and categories,
// payable titles, accessory expenses, dead animals, the lean-meat bonus and the users
// allowed an extra freight value. Its data-bound controls edit the list's row; its child
// grids write their rows by themselves.
#include <string>
#include <vector>

#include "platform/ui/Types.h"
#include "purchase/parameters/ParametrosCompraGadoDetalhe.members.h"

namespace core {
class Variant;
}
namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db
namespace ui {
class Component;
}  // namespace ui

class EditorParametros;

// It holds the editor's components (the members generated from its description), which the
// "Abate" tab reaches through the editor.
class AbaFaturamento : public forms::ParametrosCompraGadoDetalheMembers {
public:
    explicit AbaFaturamento(EditorParametros& editor);
    ~AbaFaturamento();
    AbaFaturamento(const AbaFaturamento&) = delete;
    AbaFaturamento& operator=(const AbaFaturamento&) = delete;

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
