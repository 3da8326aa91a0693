#pragma once
// The editor of one ICMS rule: the current row of the group editor's rules query, with its
// pages (general, anticipated substitution, DIFAL, Simples Nacional, final consumer,
// Fundersul, fiscal benefits, DIEF) and the companion lists of tax types, excluded
// products and fiscal benefits.
#include <string>

#include "framework/DetailGrid2.h"
#include "purchase/parameters/GrupoIcmsItem.members.h"
#include "purchase/parameters/RegraBeneficioFiscal.h"

namespace ui {
class HandlerTable;
class DBEdit;
class Label;
}  // namespace ui
class TF_Grupo_Icms_Detalhe;
class TF_Grupo_Icms_Item_Imposto;
class TF_GrupoIcmsItemProdutoPauta;

class TF_Grupo_Icms_Item : public TF_DetailGrid2, public RegraBeneficioFiscal, public forms::GrupoIcmsItemMembers {
public:
    // owner is the group editor: the controls bind to its rules' data source.
    explicit TF_Grupo_Icms_Item(ui::Component* owner);
    ~TF_Grupo_Icms_Item() override;
    ORVEX_CLASS("TF_Grupo_Icms_Item", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    TF_Grupo_Icms_Item_Imposto* F_Grupo_Icms_Item_Imposto = nullptr;
    TF_GrupoIcmsItemProdutoPauta* F_GrupoIcmsItemProdutoPauta = nullptr;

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
