#pragma once
// The payable title editor: edits the current row of the payables list's query. How it was
// opened (new, change, consultation), the title's approval, origin and rights decide which
// fields may change.
#include <string>
#include <vector>

#include "finance/payables/TituloPagarDetalhe.members.h"
#include "framework/DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
class DBGrid;
}  // namespace ui

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2, public forms::TituloPagarDetalheMembers {
public:
    explicit TF_Titulo_Pagar_Detalhe(ui::Component* owner);
    ~TF_Titulo_Pagar_Detalhe() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Detalhe", TF_DetailGrid2)

    // What the payment modality and cost windows edit.

    // Set by the opener: true lets the title's data change, false only shows it.
    bool AtivaOuDesativa = false;
    bool v_nota_entrada_fechado = false;
    bool AdiantamentoFornecedorDetalhe = false;
    bool altera_distribuicao = false;
    int gerou_parcela = 0;
    int oldOrigem = -1;
    std::string sql_baixa;
    int plano_contas_unificado = 0;
    // A save of this showing committed (the list writes its audit text after it).
    bool gravou = false;

    static const ui::HandlerTable& Handlers();
    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void b_parcelaClick(ui::Component* Sender);
    void Grava() override;
    // Return mode's save: post, apply and commit the cached updates, back into edit state.
    void Gravar(db::Query& Query);

    // Header fields.
    void DBEdit20Exit(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void DBEdit15Exit(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit18Exit(ui::Component* Sender);
    void DBEdit10Exit(ui::Component* Sender);
    void DBDateEdit2Exit(ui::Component* Sender);
    void DBDateEdit3Exit(ui::Component* Sender);
    void edtFavorecidoExit(ui::Component* Sender);
    void VerificaEmpresaPermitida(const core::Variant& Empresa, ui::WinControl* Campo);
    void DefineLocalCobranca();
    void HabilitaDataEmissao();

    // Lookups: a chosen row fills the field's column and runs the field's exit.
    void b_EmpresaClick(ui::Component* Sender);
    void B_LocalClick(ui::Component* Sender);
    void B_EspecieClick(ui::Component* Sender);
    void b_FornecedorClick(ui::Component* Sender);
    void B_ContratoClick(ui::Component* Sender);
    void b_MatriculaClick(ui::Component* Sender);
    void b_BancoClick(ui::Component* Sender);
    void btnFavorecidoClick(ui::Component* Sender);
    void b_indiceClick(ui::Component* Sender);
    // F3 in a field runs its lookup button.
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    // Values.
    void Calcula_Valor_Liquido();
    double CalculaValorDevidoHoje();
    double CotacaoIndiceHoje(const core::Variant& Indice);
    void MostraFechamentoCambio();
    void dbMultaPercExit(ui::Component* Sender);
    void dbMoraPercExit(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void DBEdit16Exit(ui::Component* Sender);
    void DBEdit8Exit(ui::Component* Sender);
    void AdrockDBCalcEdit4Exit(ui::Component* Sender);
    void DBComboBox1Exit(ui::Component* Sender);
    void dbEdtTaxaBoletoExit(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void DBEdit7Exit(ui::Component* Sender);
    void ValorExit(ui::Component* Sender);

    // The payee's document label and edit mask by its person type ("J" company, "F" person).
    void MascaraFavorecido(const std::string& TipoPessoa);
    void PageControl1Change(ui::Component* Sender);

    // Origins.
    void RG_OrigemEnter(ui::Component* Sender);
    void RG_OrigemClick(ui::Component* Sender);
    void RG_OrigemChange(ui::Component* Sender);
    void RG_OrigemExit(ui::Component* Sender);
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    // The radio group has no buttons of its own here: which origin choices a person may pick.
    bool BotaoOrigemHabilitado(int Indice) const;
    void HabilitaBotaoOrigem(int Indice, bool Habilita);
    int IndiceOrigem(const std::string& Codigo) const;
    bool UtilizaAcademico() const { return academico_; }

    // The invoice, advance and conversion tabs.
    void SpeedButton6Click(ui::Component* Sender);
    void Vencimentos1Click(ui::Component* Sender);
    void Q_NotaEntradaAfterOpen(db::DataSet& DataSet);
    void Q_NotaEntradaAfterScroll(db::DataSet& DataSet);
    void Q_TipoBaixaAfterOpen(db::DataSet& DataSet);
    void Q_TotalAfterOpen(db::DataSet& DataSet);
    void Q_TitulosAdiantamentoAfterOpen(db::DataSet& DataSet);
    void Q_ConversaoOrigemAfterOpen(db::DataSet& DataSet);
    void Q_ConversaoDestinoAfterOpen(db::DataSet& DataSet);
    void dbg_OrigemDrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                  ui::GridDrawState State);
    void dbg_DestinoDrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                   ui::GridDrawState State);
    // The payment-history legend with or without the foreign-currency columns.
    void AjustaLegendaMoeda(bool Estrangeira);
    // The currency symbols of the history's summary: which settled lines show, with their
    // symbols, and "Em Aberto" after the last one shown.
    void LegendasMoedaHistorico();
    // The base captions, so that the next showing starts from them.
    void RestauraLegendasMoeda();
    void LayoutAbaNotaEntrada();
    void ReabreNotaEntrada();
    void AbreAbasVinculos();

    // Attachments: the tab's buttons (the invoice and "Tipo Baixa" grids modify too).
    void tabAnexosShow(ui::Component* Sender);
    void B_AdicionaAnexosClick(ui::Component* Sender);
    void B_ModificaAnexosClick(ui::Component* Sender);
    void B_ExcluiAnexosClick(ui::Component* Sender);
    void Q_TituloPagarAnexosAfterOpen(db::DataSet& DataSet);
    void Q_TituloPagarAnexosAfterInsert(db::DataSet& DataSet);
    void Q_TituloPagarAnexosBeforePost(db::DataSet& DataSet);
    void Q_TituloPagarAnexosAfterPost(db::DataSet& DataSet);
    void ReabreAnexos();

    // Payment modality rows and cost lines of the title.
    void Q_Titulo_ModalidadeAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_ModalidadeBeforePost(db::DataSet& DataSet);
    void ReabreModalidades();
    void ReabreTotalModalidade();
    // What is left to pay through modality rows decides the add button and the title's wallet value.
    void Q_Titulo_ModalidadeAfterOpen(db::DataSet& DataSet);
    // Add, modify and delete a modality row in its window; the title is stored first.
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void DBGrid3DblClick(ui::Component* Sender);
    void SalvaAntesDaModalidade(bool soInserido);
    void AbreModalidade(bool nova);
    void DepoisDaModalidade();
    void ReabreCustos();
    void ReabreTotalCusto();
    // Opens the current attachment's file; the invoice's attachments in their own window.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::Component* Sender);
    void B_AnexosNotaEntradaClick(ui::Component* Sender);

    // The cost split tab.
    // Stops with a message when the user may not add (0), alter (1) or delete (2) rows.
    bool VerificaPermissaoDistribuicao(int operacao);
    void b_adicionaClick(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void DBGrid2DblClick(ui::Component* Sender);
    void Q_Custo_Titulo_PagarAfterOpen(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarAfterInsert(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarBeforePost(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarAfterScroll(db::DataSet& DataSet);
    void Q_Total_CustoAfterOpen(db::DataSet& DataSet);
    // Stops with a message when the stored split does not add up to the title's value.
    void Verifica_Rateio();
    // Copies the split of the title's incoming invoice onto it when it has none yet or its value
    // changed.
    void GeraCustoTituloPagar();
    void Q_Custo_Titulo_PagarAfterPost(db::DataSet& DataSet);
    void Edit2Exit(ui::Component* Sender);
    void Edit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton5Click(ui::Component* Sender);

    // Occurrences of the title and its cancelled settlements.
    void ReabreOcorrencias();
    void b_add_ocorrenciaClick(ui::Component* Sender);
    void b_del_ocorrenciaClick(ui::Component* Sender);
    void Adiciona2Click(ui::Component* Sender);
    void Exclui2Click(ui::Component* Sender);
    void DBGrid4CellClick(ui::Component* Sender, ui::Column* Column);
    void Q_HistoricoOcorrenciaAfterInsert(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaBeforePost(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaAfterPost(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(db::DataSet& DataSet);
    void Q_HistoricoCancelamentoAfterOpen(db::DataSet& DataSet);
    // Reads the stored title into the list's row without writing it back.
    void RecarregaTitulo();

    // The payment history and its print.
    void ReabreHistorico();
    void Q_BaixaAfterOpen(db::DataSet& DataSet);
    void Q_ResumoAfterOpen(db::DataSet& DataSet);
    // Gross amount settled by bank payments outside the modality rows, plus compensations,
    // less reversals. Leaves the history on its filtered text until the next showing.
    double ValorBrutoBaixado();
    std::string RetornaCifraMoeda(const core::Variant& Codigo);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void b_imprimirClick(ui::Component* Sender);
    void ImprimeHistoricoClick(ui::Component* Sender);

    // Editing rights.
    void AtivaDesativaControle();

private:
    void GravaAntesDaOcorrencia(bool tambemInserido);
    void AbreBaixas(const std::string& filtro);
    void DepoisDeRecarregar();
    void Escolhido(const char* coluna, const core::Variant& valor, ui::WinControl* campo,
                   void (TF_Titulo_Pagar_Detalhe::*saida)(ui::Component*));
    db::Query& Linha() const;
    bool Editando() const;
    // The ledger account of a commitment under the unified chart: its cost-centre flag and how
    // many cost objects are linked to it (none: no account).
    struct ContaDoEmpenho {
        core::Variant conta;
        double centroCusto = 0;
        double objetos = 0;
    };
    ContaDoEmpenho LeContaDoEmpenho(const core::Variant& empenho, const core::Variant& empresa);
    void ConfereContaUnificada(db::DataSet& d, const ContaDoEmpenho& conta, const core::Variant& empresa);
    bool ListaVisivel() const;
    void RegraGrupo1();
    void RegraGrupo3();
    void RegraGrupo4();
    void RegraGrupo5e6();
    void RegrasOrigemAoMostrar();
    void CoresCabecalho();
    void EmpresaPorReplicacao();
    void LigaCampo(ui::WinControl* campo, ui::Control* botao, bool habilita);
    void RegistraBloqueiosDoAbridor();
    void RespeitaBloqueiosDoAbridor();
    void RestauraSomenteLeitura();
    void FechamentoPrazoMinimo();
    std::vector<ui::WinControl*> CamposCabecalhoEDocumento() const;

    bool academico_ = false;
    std::vector<bool> botoesOrigem_;
    // What an opener locked before the show: kept so for this showing.
    struct Bloqueio {
        ui::Control* controle;
        bool desabilitado;
        bool oculto;
        bool somenteLeitura;
    };
    std::vector<Bloqueio> bloqueios_;
    std::vector<ui::Control*> tornadosSomenteLeitura_;
    ui::ShortCut novoAtalho_{};
    bool bloqueiosRegistrados_ = false;
};

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;
