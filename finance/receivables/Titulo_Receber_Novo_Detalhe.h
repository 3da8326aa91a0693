#pragma once
// The record editor of one receivable title: it edits the current row of the list's title
// query, whose handlers carry the checks of the save.
#include <functional>
#include <string>
#include <vector>

#include "finance/receivables/Titulo_Receber_Novo_Detalhe.members.h"
#include "framework/DetailGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/ui/Types.h"

namespace ui {
class HandlerTable;
class DBEdit;
}  // namespace ui
namespace db {
class Query;
class DataSet;
}  // namespace db

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2, public forms::Titulo_Receber_Novo_DetalheMembers {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(ui::Component* owner);
    ~TF_Titulo_Receber_Novo_Detalhe() override;
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Detalhe", TF_DetailGrid2)

    // The list that owns this window, filled by the list after making it, so the detail
    // needs nothing of the list's header.
    struct Lista {
        db::Query* Q_Titulo_Receber = nullptr;
        std::function<bool()> emConsulta, clienteDoAdiantamento;
        std::function<bool(db::DataSet&)> dataEmissaoEditavel;
        std::function<void()> gravaLigacoes, pesquisa, voltaAoInicio, esqueceAdiantamento;
        std::function<void(int, core::DateTime, double)> enviaRelatorio;
    } lista;
    static const ui::HandlerTable& Handlers();

    // Bank, account and accounting account.
    bool PesquisarConta = false;
    double OldCodBanco = 0, NewCodBanco = 0, new_banco = 0, new_conta = 0;

    // Collection instructions of the title.

    // Invoice notes of cooperative installations and the collection follow-up log.

    // Lookups, checks and derived values of the typed fields.
    // Interest and fine rates of the charge species, applied to the value of a "Diversos" title.
    double mora = 0, multa = 0;
    void b_clienteClick(ui::Component* Sender);
    void b_emitenteClick(ui::Component* Sender);
    void b_representanteClick(ui::Component* Sender);
    void b_empenhoClick(ui::Component* Sender);
    void b_empresaClick(ui::Component* Sender);
    void B_EspecieClick(ui::Component* Sender);
    void b_indiceClick(ui::Component* Sender);
    void b_Especie_CobrancaClick(ui::Component* Sender);
    // F3 opens the lookup of the field that has the key.
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit2Exit(ui::Component* Sender);
    void DBEdit14Exit(ui::Component* Sender);
    void DBEdit16Exit(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit15Exit(ui::Component* Sender);
    void DBEdit30Exit(ui::Component* Sender);
    void DBEdit11Exit(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void DBEdit8Exit(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void DBEdit7Enter(ui::Component* Sender);
    void DBEdit7Exit(ui::Component* Sender);
    void AdrockDBDateTimeEdit2Exit(ui::Component* Sender);
    void AdrockDBRadioGroup1Change(ui::Component* Sender);
    void AjustaDataDesconto();
    static double CotacaoIndiceHoje(const core::Variant& indice);
    static std::string CifraMoeda(const core::Variant& indice);

    // Read-only tabs of the title's history.
    // The exchange rates a new title's value is converted at.
    void Q_CotacaoBeforeOpen(db::DataSet& DataSet);
    void Q_CotacaoAfterOpen(db::DataSet& DataSet);
    void AbreInformacoes();
    void AtualizaAbaInformacao();
    void Q_BorderoAfterOpen(db::DataSet& DataSet);
    // Gains and losses, credit-bureau notices and commissions of the title.
    void LigaInformacoes();
    // Shows (true) or hides the foreign-currency panels beside the national one.
    void ExibePaineisMoeda(bool mostra);
    void AjustaPaineisMoeda();
    void RestauraPaineisMoeda();
    void RecolheComissaoConversao();
    void Q_BaixaCalcFields(db::DataSet& DataSet);
    void DBLookupComboBox3Exit(ui::Component* Sender);

    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    double old_banco = 0, old_conta = 0;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;

    // Run by the list when the title is posted: refuses an account that is not the bank's or
    // the company's and moves a correspondent bank's account to the account standing in for it.
    void ValidaContaCorrente();
    void verifica_conta_contabil(double codigo_empenho);
    core::Variant pesquisaContaCorrente(int colunaRetorno);
    bool BuscarDadosConta(double conta);
    void LimpaContaCorrente();
    void DBEdit17Change(ui::Component* Sender);
    void DBEdit17Exit(ui::Component* Sender);
    void DBEdit17KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_conta_correnteClick(ui::Component* Sender);
    void DBEdit27Enter(ui::Component* Sender);
    void DBEdit27Exit(ui::Component* Sender);
    void DBEdit27KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_bancoClick(ui::Component* Sender);
    void b_objeto_custoClick(ui::Component* Sender);

    // The shared word-search lookup over sql (its search word is :WORDSEARCH), after focusing
    // campo; the chosen row's column, Null when cancelled.
    static core::Variant PesquisaPalavra(ui::WinControl* campo, const std::string& sql, int coluna = 2);

    bool ExisteInstrucaoModificacao(const std::string& letra);
    void HabilitaEmpresaLocal(bool Habilita);
    void HabilitaDesconto(bool Habilita);
    // Re-reads the title row after an instruction changed it, inside the instruction's save.
    void RecarregaTituloReceber();
    void AtualizaTituloReceber() { RecarregaTituloReceber(); }
    void b_add_instrucaoClick(ui::Component* Sender);
    void b_mod_InstrucaoClick(ui::Component* Sender);
    void b_del_instrucaoClick(ui::Component* Sender);
    void Adiciona2Click(ui::Component* Sender);
    void Exclui2Click(ui::Component* Sender);
    void DBGrid2DblCick(ui::Component* Sender);
    void b_LocalClick(ui::Component* Sender);
    void Q_InstrucaoBeforeOpen(db::DataSet& DataSet);
    void Q_InstrucaoAfterOpen(db::DataSet& DataSet);
    void Q_InstrucaoAfterScroll(db::DataSet& DataSet);
    void Q_InstrucaoAfterInsert(db::DataSet& DataSet);
    void Q_InstrucaoBeforePost(db::DataSet& DataSet);
    void Q_InstrucaoBeforeDelete(db::DataSet& DataSet);
    void PageControl1Change(ui::Component* Sender);
    void b_add_pagarClick(ui::Component* Sender);
    void b_modifica_pagarClick(ui::Component* Sender);
    void b_exclui_pagarClick(ui::Component* Sender);
    void Q_ObservacaoAfterOpen(db::DataSet& DataSet);
    void Q_ObservacaoAfterInsert(db::DataSet& DataSet);
    void Q_ObservacaoAfterPost(db::DataSet& DataSet);
    void b_add_adicionaClick(ui::Component* Sender);
    void b_Mod_ComentarioClick(ui::Component* Sender);
    void b_exclui_comentarioClick(ui::Component* Sender);
    void DBGrid4DblClick(ui::Component* Sender);
    void Q_ComentarioAfterInsert(db::DataSet& DataSet);
    void Q_ComentarioBeforePost(db::DataSet& DataSet);

    // Unlocks (true) or locks the fields of the title.
    void HabilitaEdicaoTitulo(bool Habilita);
    void AjustaDataEmissao();
    // The approval button and band, for manual titles of companies that demand approval.
    void ConfiguraBotaoAprovacao();
    void PintaSituacaoAprovacao();
    void B_EnviarAprovacaoClick(ui::Component* Sender);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_NovoClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void b_parcelaClick(ui::Component* Sender);

    // ---- slip tab
    void btnVisualizaBoletoClick(ui::Component* Sender);
    void btnNovoBoletoClick(ui::Component* Sender);
    // A new title with its own slip for what a partly paid title still owes, or in place of an
    // unpaid one.
    void btnComplementarClick(ui::Component* Sender);
    void btnSubstituirBoletoClick(ui::Component* Sender);
    // The newest slip attached to a notification of the title's client.
    void btnEnviaClick(ui::Component* Sender);
    // The slip of the credit-bureau notice, made on a temporary title that is dropped again.
    void btnVisualizaBoletoSerasaClick(ui::Component* Sender);
    // Refuses the slip of a title whose fiscal invoice is not authorised.
    void VerificaSituacaoNota(double titulo);
    // A supplier-financed title keeps only the viewing of its slip.
    void VerificaAutorizacaoSupplier();

private:
    void BoletoDerivado(bool substituto);
    void AtualizaAbaBoleto();
    void ReabreBoletos();
    bool BotoesBoletoLiberados();
    // True when the title has no slip, after offering to make one.
    bool SemBoletoOfereceGerar();
    void DescartaTituloPefin(const core::Variant& item, const core::Variant& titulo);
    void AplicaRegrasEdicao();
    void RegraEmpresa();
    // A field and its lookup button are editable together.
    void Edita(ui::Control* campo, bool editavel);
    ui::SpeedButton* BotaoDoCampo(const ui::Control* campo) const;
    void VerificaEntidade(ui::DBEdit* campo, int qual);
    [[noreturn]] void RecusaCampo(ui::DBEdit* campo, const std::string& texto);
    bool OrigemDiversos() const;
    void MostraCamposDerivados();
    void TravaPorInstrucoes();
    [[noreturn]] void RecusaConta(const std::string& texto, ui::MsgDlgType tipo);
    std::string RestricaoEmpresa(const std::string& coluna) const;
    bool EmEdicaoTitulo() const;
    void EditaTitulo();
    [[noreturn]] void RecusaInstrucao(const std::string& texto, bool informacao);
};

extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;
