#pragma once
// The "Abate" tab of the parameters editor: slaughter weighing and schedule ("Geral",
// "Escala"), traceability and classification ("Rastreabilidade") and stock movement types
// ("Estoque"). Its data-bound controls edit the list's row; its three grids (tare per
// species group, users allowed to change weighings, termite products) write their rows
// by themselves.
#include <string>
#include <vector>

#include "platform/ui/Types.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class Component;
class DBEdit;
}  // namespace ui

class EditorParametros;
namespace forms {
struct ParametrosCompraGadoDetalheMembers;
}  // namespace forms

class AbaAbate {
public:
    // componentes: the editor's components, bound when its description is loaded.
    AbaAbate(EditorParametros& editor, forms::ParametrosCompraGadoDetalheMembers& componentes);
    ~AbaAbate();
    AbaAbate(const AbaAbate&) = delete;
    AbaAbate& operator=(const AbaAbate&) = delete;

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
    // The tab's show steps, after the editor's own (called by the editor's FormShow): the
    // lists and grids reopened for the row's company, the alter-mode locking of "Geral"'s
    // upper panel, "Escala", "Rastreabilidade" and "Estoque" with their exceptions, and the
    // dependent enabling of the controls.
    void MostraAbaAbate();
    EditorParametros& Janela() { return editor_; }

private:
    EditorParametros& editor_;
    forms::ParametrosCompraGadoDetalheMembers& c_;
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
