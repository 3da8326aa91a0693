#pragma once
// One item of a manual outgoing invoice: the product or service, its quantities and prices,
// the defaults its ICMS group gives, the nature of operation, the stock location, the assets it
// carries and every tax of the item. It edits the current row of the invoice window's item query.
#include <string>

#include "framework/DetailGrid2.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.members.h"

namespace core {
class Variant;
}
namespace db {
class Query;
}
namespace ui {
class HandlerTable;
class WinControl;
}  // namespace ui

class TF_Nota_Avulsa_Detalhe_Item : public TF_DetailGrid2, public forms::NotaAvulsaDetalheItemMembers {
public:
    explicit TF_Nota_Avulsa_Detalhe_Item(ui::Component* owner);
    ~TF_Nota_Avulsa_Detalhe_Item() override;
    ORVEX_CLASS("TF_Nota_Avulsa_Detalhe_Item", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // Window state.
    std::string metodo_pis_cofins;
    int v_lancar_item_valor_total = 0;
    int v_nota_complementar = 0;
    double nota_servico_eletronica = 0;
    int v_controle_patrimonial = 0;
    std::string operacao_controle_patrimonial;
    std::string old_produto;
    std::string old_cfop;
    std::string campoDesconto;
    double new_quantidade = 0, old_quantidade = 0;
    double new_peso = 0, old_peso = 0;
    double new_unitario = 0, old_unitario = 0;
    double valorTotalProdutosNota = 0;
    double v_base_cheia = 0;
    double vicmsDiferidoGrupoICMS = 0;
    double V_aliquota_ICMS = 0;
    int v_grupo_icms_possui_excecao_base_pis_cofins = 0;
    int v_grupo_icms_deduz_icms_base_pis = 0;
    int v_grupo_icms_deduz_icms_base_cofins = 0;
    int v_grupo_icms_deduz_fecp_base_pis = 0;
    int v_grupo_icms_deduz_fecp_base_cofins = 0;
    int v_empresa_deduz_icms_pis = 0;
    int v_empresa_deduz_icms_cofins = 0;
    int v_empresa_deduz_fecp_base_pis = 0;
    int v_empresa_deduz_fecp_base_cofins = 0;
    // The company's country is 5860: only the IVA sub-tab of the complementary layout is shown.
    bool layoutIVA = false;
    // The kind the radio group shows ("P" or "S").
    std::string tipoMostrado;

    // What the editor reads of its invoice: the header row as saved (the invoice window saves
    // it before any item dialog) and the invoice window's own state.
    core::Variant CampoNota(const std::string& coluna) const;
    int ValidaCfopNota() const;
    double NfeTransferenciaIcmsNota() const;
    // The company's UF (the list's company row) and the invoice's UF as stored.
    std::string UfEmpresaNota() const;
    std::string UfNota() const;

    bool ValidaProdutoServico();
    // The item's kind: "P" product, "S" service.
    bool Servico() const;
    bool Editando() const;
    // The code of the item's kind as the row holds it.
    std::string CodigoItem() const;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void EditKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void MemoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void AdrockDBRadioGroup1Click(ui::Component* Sender);
    void AdrockDBRadioGroup1Exit(ui::Component* Sender);
    void DBEdit9Enter(ui::Component* Sender);
    void DBEdit9Exit(ui::Component* Sender);
    void b_produtoClick(ui::Component* Sender);
    void CfopEnter(ui::Component* Sender);
    void CfopExit(ui::Component* Sender);
    void b_NaturezaOperacaoClick(ui::Component* Sender);
    void edtAlmoxarifadoExit(ui::Component* Sender);
    void btnAlmoxarifadoEstoqueClick(ui::Component* Sender);
    void PatrimonioExit(ui::Component* Sender);
    void PatrimonioPesquisaClick(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void btnIncluiBemClick(ui::Component* Sender);
    void btnExcluiBemClick(ui::Component* Sender);
    void Q_BensAfterInsert(db::DataSet& DataSet);

    // The defaults a product brings from its ICMS group, in the order they run.
    void DefaultsServico();
    void DefaultsProduto();
    void CopiaGrupo(db::Query& grupo, bool simplesNacional, bool consumidorFinal);
    void LocalDoProduto(const core::Variant& produto);
    void NaturezaDoProduto(const core::Variant& produto, bool inserindo);
    double PrecoPauta(const core::Variant& produto);
    double naturezaOperacaoGrupoIcms(bool comProduto);
    // The CFOP edit of the layout shown.
    ui::WinControl* CampoCfop() const;
    // The tab layout by the company's country and the invoice's category.
    void ConfiguraAbas();
    // Asset links of the item: written to the table as they are added or removed.
    int QuantidadeBens() const;
    void GravaBens();

    // ---- Tax calculation, DIFAL and export links (NotaAvulsaDetalheItemImpostos.cpp,
    // NotaAvulsaDetalheItemDifal.cpp, NotaAvulsaDetalheItemExportacao.cpp) ----
    void Valor_Total();
    void Valor_Unitario();
    void parametros_pis_cofins_metodo_b();
    double Truncar(double Valor);
    double RedondaValores(double Vr, unsigned char Casas);
    double arredondaValor(double Valor);
    void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                           const std::string& situacao_pis, const std::string& situacao_cofins);
    void carregaDeducoesPisCofins();
    void impostosNotaComplemento(const std::string& produto);
    void calculaISS();
    void calculaDesoneracao();
    void habilitaAbaDifal();
    void configuraExportacao();
    void configuraDesoneracao();
    void validaQuantidadeExportada();
    // The fields the item checks focus: the situation edits of each layout and the rubric.
    ui::WinControl* CampoSituacaoIcms() const;
    ui::WinControl* CampoSituacaoIcmsComplemento() const;
    ui::WinControl* CampoSituacaoIpi() const;
    ui::WinControl* CampoSituacaoPis() const;
    ui::WinControl* CampoSituacaoCofins() const;
    ui::WinControl* CampoRubro() const;
    // Whether the ICMS ST reduction edit of the complementary layout is open.
    bool ReducaoStComplementoAberta() const;
    // Enables or disables both discount fields.
    void habilitaDesconto(bool habilita);
    // DIFAL of the item and the form its ICMS group gives final consumers.
    void calculaDifal();
    std::string formaDifalConsumidorFinal();
    // The recalculation the item uses: by the typed total or by the unit price.
    void Recalcula();
    // The discount kind of the item opened: its percentage, else its value, else none.
    void campoDescontoDoItem();
    // Handlers of the tax, DIFAL and export tabs and of the value edits.
    void QuantidadeEnter(ui::Component* Sender);
    void QuantidadeExit(ui::Component* Sender);
    void PesoEnter(ui::Component* Sender);
    void PesoExit(ui::Component* Sender);
    void UnitarioEnter(ui::Component* Sender);
    void UnitarioExit(ui::Component* Sender);
    void TotalExit(ui::Component* Sender);
    void DescontoPercentualExit(ui::Component* Sender);
    void DescontoValorExit(ui::Component* Sender);
    void RecalculaExit(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void DBEdit30Exit(ui::Component* Sender);
    void PisComplementoExit(ui::Component* Sender);
    void CofinsComplementoExit(ui::Component* Sender);
    void DesoneracaoExit(ui::Component* Sender);
    void IssExit(ui::Component* Sender);
    void SituacaoIcmsExit(ui::Component* Sender);
    void SituacaoExit(ui::Component* Sender);
    void pgImpostosChange(ui::Component* Sender);
    void TabDIFALShow(ui::Component* Sender);
    void btnCalculoDifalClick(ui::Component* Sender);
    void pgExportacaoChange(ui::Component* Sender);
    void btnincluiNEEXPClick(ui::Component* Sender);
    void btnAlteraItemExpClick(ui::Component* Sender);
    void btnexcluiItemExpClick(ui::Component* Sender);
    void btnAddNFRemessaLoteClick(ui::Component* Sender);
    void btnAlterarSaidaRefClick(ui::Component* Sender);
    void btnExcluirRemessaLoteClick(ui::Component* Sender);
    void Q_ItemExportacaoAfterInsert(db::DataSet& DataSet);
};

extern TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item;
