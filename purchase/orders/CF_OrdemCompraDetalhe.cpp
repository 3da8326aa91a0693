#include "purchase/orders/CF_OrdemCompraDetalhe.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_OrdemCompraDetalhe.form.h"

namespace {

template <class T>
void Membros(ui::Component& raiz, std::initializer_list<std::pair<T**, const char*>> lista) {
    for (const auto& [m, n] : lista) ui::Member(raiz, *m, n);
}

}  // namespace

TCF_OrdemCompraDetalhe::TCF_OrdemCompraDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::CF_OrdemCompraDetalhe, nullptr);
    Membros<ui::Panel>(*this, {{&Panel4, "Panel4"}, {&Panel5, "Panel5"}, {&Panel25, "Panel25"},
                               {&PNL_ResponsavelAbate, "PNL_ResponsavelAbate"},
                               {&pnlCartaoAssinatura, "pnlCartaoAssinatura"}, {&pnlTipoAbate, "pnlTipoAbate"},
                               {&pnlOrdemRecebimento, "pnlOrdemRecebimento"}, {&Panel40, "Panel40"}});
    Membros<ui::Label>(*this, {{&lblValidade, "lblValidade"}, {&lblCartaoAssinatura, "lblCartaoAssinatura"},
                               {&lb_Comissao, "lb_Comissao"}, {&Label75, "Label75"}, {&lblCAR, "lblCAR"},
                               {&lblTotalGeral, "lblTotalGeral"},
                               {&lblTotalCabecas, "lblTotalCabecas"}, {&lblValorFunrural, "lblValorFunrural"},
                               {&lblFunrural, "lblFunrural"}, {&lblBonusFidelidade, "lblBonusFidelidade"},
                               {&lblBonusUe, "lblBonusUe"}, {&lblBonusQualidade, "lblBonusQualidade"},
                               {&lblValorLiquido, "lblValorLiquido"}});
    Membros<ui::DBDateEdit>(*this, {{&DBDateValidade, "DBDateValidade"}, {&DBDateEdit1, "DBDateEdit1"},
                                    {&DBDateEdit2, "DBDateEdit2"}});
    Membros<ui::DBEdit>(*this, {{&DBEdit1, "DBEdit1"}, {&DBEdit2, "DBEdit2"}, {&DBEdit3, "DBEdit3"},
                                {&DBEdit4, "DBEdit4"}, {&DBEdit6, "DBEdit6"}, {&DBEdit7, "DBEdit7"},
                                {&DBEdt_Procedencia, "DBEdt_Procedencia"},
                                {&DBEDT_ResponsavelAbate, "DBEDT_ResponsavelAbate"}, {&DBE_Comissao, "DBE_Comissao"},
                                {&edtIdOrdemCompraIntegracao, "edtIdOrdemCompraIntegracao"},
                                {&DBEdtNumeroTAC, "DBEdtNumeroTAC"}, {&DBEdtPesoOrigem, "DBEdtPesoOrigem"},
                                {&DBEdtRendimentoNegociado, "DBEdtRendimentoNegociado"},
                                {&DBEdtPrejuizoLucroLote, "DBEdtPrejuizoLucroLote"},
                                {&DBEdtAumentoDiminuicaoCusto, "DBEdtAumentoDiminuicaoCusto"}});
    Membros<ui::SpeedButton>(
        *this, {{&btnCartaoAssinatura, "btnCartaoAssinatura"}, {&SpeedButton9, "SpeedButton9"},
                {&SpeedButton10, "SpeedButton10"}, {&SpeedButton12, "SpeedButton12"}, {&SpeedButton14, "SpeedButton14"},
                {&b_moeda, "b_moeda"}, {&b_transportadora, "b_transportadora"}, {&b_destino_abate, "b_destino_abate"},
                {&BTN_ResponsavelAbate, "BTN_ResponsavelAbate"}, {&SpeedButton6, "SpeedButton6"},
                {&SpeedButton11, "SpeedButton11"}, {&SpeedButton13, "SpeedButton13"}, {&SpeedButton15, "SpeedButton15"},
                {&SpeedButton16, "SpeedButton16"}, {&btnAcerto, "btnAcerto"}, {&btnIncluirTabelaDesconto, "btnIncluirTabelaDesconto"},
                {&btnAlterarTabelaDesconto, "btnAlterarTabelaDesconto"}, {&SpeedButton25, "SpeedButton25"},
                {&SpeedButton28, "SpeedButton28"}, {&SpeedButton38, "SpeedButton38"}, {&btnModificar, "btnModificar"},
                {&btnCalcularAcerto_OLD, "btnCalcularAcerto_OLD"},
                {&b_LiberaFaturamento, "b_LiberaFaturamento"}, {&bNegociacaoPesoVivoLote, "bNegociacaoPesoVivoLote"},
                {&SpeedButton1, "SpeedButton1"}, {&SpeedButton4, "SpeedButton4"}, {&SpeedButton2, "SpeedButton2"},
                {&SpeedButton3, "SpeedButton3"}, {&SpeedButton5, "SpeedButton5"}});
    ui::Member(*this, cbxReciboUnico, "cbxReciboUnico");
    ui::Member(*this, Qr_OrdemComprasGuia, "Qr_OrdemComprasGuia");
    ui::Member(*this, View_OrdemCompras, "View_OrdemCompras");
    Membros<ui::DBText>(*this, {{&DBText3, "DBText3"}, {&DBText4, "DBText4"}, {&DBText8, "DBText8"},
                                {&DBText26, "DBText26"},
                                {&txtDescricaoSituacaoMercadoFuturo, "txtDescricaoSituacaoMercadoFuturo"}});
    ui::Member(*this, DBMemoRoteiro, "DBMemoRoteiro");
    ui::Member(*this, edtJustificativaMercadoFuturo, "edtJustificativaMercadoFuturo");
    ui::Member(*this, cxGrid6DBBandedTableView1, "cxGrid6DBBandedTableView1");
    Membros<ui::DBCheckBox>(*this, {{&DBCheckBox1, "DBCheckBox1"}, {&DBCheckBox2, "DBCheckBox2"},
                                    {&DBCheckBox3, "DBCheckBox3"}, {&DBCheckBox4, "DBCheckBox4"},
                                    {&DBCheckBox5, "DBCheckBox5"}, {&DBCheckBox6, "DBCheckBox6"},
                                    {&ckbNegociacaoMercadoFuturo, "ckbNegociacaoMercadoFuturo"}});
    Membros<ui::DBRadioGroup>(*this, {{&cxDBRadioGroup1, "cxDBRadioGroup1"}, {&cxDBRadioGroupNegociacao, "cxDBRadioGroupNegociacao"},
                                      {&AdrockDBRadioGroup1, "AdrockDBRadioGroup1"}});
    Membros<ui::GroupBox>(*this, {{&gbNegociacaoMercadoFuturo, "gbNegociacaoMercadoFuturo"},
                                  {&GroupBox15, "GroupBox15"}, {&GroupTransporte, "GroupTransporte"}});
    Membros<ui::PageControl>(*this, {{&PageControl2, "PageControl2"}, {&PageControl1, "PageControl1"},
                                     {&pageControlItens, "pageControlItens"},
                                     {&PageControlPrecosLote, "PageControlPrecosLote"}});
    Membros<ui::TabSheet>(*this, {{&TabSheet2, "TabSheet2"}, {&TabGeral, "TabGeral"}, {&TabPesoVivo, "TabPesoVivo"},
                                  {&TabPesoVivoLote, "TabPesoVivoLote"},
                                  {&tbPropriedadeRecebimento, "tbPropriedadeRecebimento"}, {&tabItens, "tabItens"},
                                  {&tabTabelaDesconto, "tabTabelaDesconto"}, {&TabSheet5, "TabSheet5"},
                                  {&TabSheet9, "TabSheet9"}, {&TabSheet12, "TabSheet12"},
                                  {&tabContaBancaria, "tabContaBancaria"}, {&tabApiIntegracao, "tabApiIntegracao"},
                                  {&TabSheet3, "TabSheet3"}, {&tabMonitoramento, "tabMonitoramento"},
                                  {&TbS_GuiaRecolhimentoICMS, "TbS_GuiaRecolhimentoICMS"},
                                  {&TabSheetPesoMorto, "TabSheetPesoMorto"}, {&TabSheetPesoVivo, "TabSheetPesoVivo"}});
    Membros<ui::DBGrid>(*this, {{&DBGrid13, "DBGrid13"}, {&DBGrid14, "DBGrid14"}, {&DBGridLotes, "DBGridLotes"}});
    ui::Member(*this, cxGrid1DBBandedTableView1, "cxGrid1DBBandedTableView1");
    ui::Member(*this, ToolBar2, "ToolBar2");
    Membros<db::Query>(*this, {{&Q_Item_Ordem_Compra_Gado, "Q_Item_Ordem_Compra_Gado"},
                               {&Q_Forma_Pagamento, "Q_Forma_Pagamento"}, {&Q_Parametros, "Q_Parametros"},
                               {&Q_Funcionario, "Q_Funcionario"}, {&Q_Tipo_Entidade, "Q_Tipo_Entidade"},
                               {&Q_Entidade, "Q_Entidade"}, {&Q_LoteAbate, "Q_LoteAbate"},
                               {&Q_PropriedadeRural, "Q_PropriedadeRural"}, {&Q_Atualiza_Pesos, "Q_Atualiza_Pesos"},
                               {&Q_LoteAbatePreco, "Q_LoteAbatePreco"},
                               {&Q_LoteAbateNegociacao, "Q_LoteAbateNegociacao"}, {&Q_BuscaPeso, "Q_BuscaPeso"},
                               {&Q_AdiantamentoAcerto, "Q_AdiantamentoAcerto"}});
    Membros<db::Query>(*this, {{&Q_PesagemCarcaca, "Q_PesagemCarcaca"}, {&Q_Principal, "Q_Principal"},
                               {&Q_TotalEspecie, "Q_TotalEspecie"}, {&Q_Totalizacao, "Q_Totalizacao"},
                               {&Q_TotalTipificacao, "Q_TotalTipificacao"}, {&Q_TotalQualidade, "Q_TotalQualidade"},
                               {&Q_CalcTotalClassif, "Q_CalcTotalClassif"}, {&Q_TotalLayout_D, "Q_TotalLayout_D"}});
    ui::Member(*this, Upd_Item_Ordem_Compra, "Upd_Item_Ordem_Compra");
    ui::Member(*this, Upd_LoteAbatePreco, "Upd_LoteAbatePreco");
    ui::Member(*this, DS_Item_Ordem_Compra_Gado, "DS_Item_Ordem_Compra_Gado");
    Membros<ui::SpeedButton>(*this, {{&btn_NovoContaBancaria, "btn_NovoContaBancaria"},
                                     {&btn_ExcluiContaBancaria, "btn_ExcluiContaBancaria"}});
    ui::Member(*this, cxGrid3DBBandedTableView1, "cxGrid3DBBandedTableView1");
    ui::Member(*this, Q_AcertoContasBancarias, "Q_AcertoContasBancarias");
    ui::Member(*this, UpdAcertoContasBancarias, "UpdAcertoContasBancarias");
    ui::Member(*this, DS_AcertoContasBancarias, "DS_AcertoContasBancarias");
    ui::Member(*this, Q_TabelaDesconto, "Q_TabelaDesconto");
    ui::Member(*this, DS_TabelaDesconto, "DS_TabelaDesconto");
    ui::Member(*this, pnlNumeroMonitoramentoTac, "pnlNumeroMonitoramentoTac");
    ui::Member(*this, edtMonitTacReceb, "edtMonitTacReceb");
    Membros<ui::Button>(*this, {{&btnIntegracaoNicePlanet, "btnIntegracaoNicePlanet"},
                                {&btnSolicitacaoReceb, "btnSolicitacaoReceb"}});
    Membros<ui::SpeedButton>(*this, {{&bNovaSolicitacao, "bNovaSolicitacao"},
                                     {&btnAtualizaSolicitacao, "btnAtualizaSolicitacao"}});
    Membros<ui::cxGridDBTableView>(*this, {{&tbvSolicitacao, "tbvSolicitacao"}, {&tbvMonitoramento, "tbvMonitoramento"}});
    Membros<db::Query>(*this, {{&Q_OrdemCompraMonitoramento, "Q_OrdemCompraMonitoramento"},
                               {&Q_Monitoramento, "Q_Monitoramento"}});
    ui::Member(*this, DS_OrdemCompraMonitoramento, "DS_OrdemCompraMonitoramento");
    Membros<ui::SpeedButton>(*this, {{&SpeedButton7, "SpeedButton7"}, {&SpeedButton8, "SpeedButton8"},
                                     {&SpeedButton18, "SpeedButton18"}, {&SpeedButton19, "SpeedButton19"},
                                     {&SpeedButton20, "SpeedButton20"}});
    ui::Member(*this, DBGrid15, "DBGrid15");
    Membros<ui::MenuItem>(*this, {{&Adiciona2, "Adiciona2"}, {&Modifica2, "Modifica2"}, {&Exclui2, "Exclui2"},
                                  {&Adiciona5, "Adiciona5"}, {&Exclui5, "Exclui5"}});
    Membros<db::Query>(*this, {{&Q_Adiantamento, "Q_Adiantamento"}, {&Q_Total_Adiantamento, "Q_Total_Adiantamento"},
                               {&Q_Empresa, "Q_Empresa"}});
    ui::Member(*this, UpdAdiantamento, "UpdAdiantamento");
    Membros<db::DataSource>(*this, {{&DS_Adiantamento, "DS_Adiantamento"},
                                    {&DS_Total_Adiantamento, "DS_Total_Adiantamento"}});
}
