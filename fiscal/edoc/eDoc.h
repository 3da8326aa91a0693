#pragma once
// The e-document manager: one window from which the clerk sends, consults, resolves and prints
// the electronic documents of a note, a purchase order or loading lists. The frame (tabs,
// selection, timers, entries) is here; the exchange, modes, expedition and the later document
// kinds keep their bodies in eDocEnvio.cpp, eDocModos.cpp, eDocExpedicao.cpp and
// eDocPosteriores.cpp. The transport half reaches it through DocumentosTransporte.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/edoc/Tipos.h"
#include "fiscal/edoc/eDoc.members.h"
#include "framework/Form5.h"

namespace core {
class DateTime;
class Variant;
}  // namespace core
namespace db {
class DataSet;
class Database;
class Query;
}  // namespace db
namespace ui {
class ComboBox;
class HandlerTable;
class cxGridDBTableView;
struct DrawItemState;
}  // namespace ui
namespace edoc {
class ClienteManager;
struct PreferenciaImpressaoEDoc;
}  // namespace edoc
namespace print {
class Report;
}  // namespace print
namespace expedicao {
struct Ambiente;
}  // namespace expedicao
namespace ui {
class ComboBox;
class RichEdit;
}  // namespace ui

class TF_eDoc : public TF_Single_Form5, public forms::eDocMembers {
public:
    explicit TF_eDoc(ui::Component* owner);
    ~TF_eDoc() override;
    ORVEX_CLASS("TF_eDoc", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // Entries: the caller creates the window, calls one and releases the window.
    TNFe gerenciarNFe(int id_nota_fiscal);
    void gerenciarOrdemCompra(int id_ordem_compra);
    // The service invoices placed in the IN-list under the key (the NFS-e tab, still to come).
    void gerenciarNFSe(int chave);
    // The loading lists placed in IN-list key 14; the key is cleared at the end.
    void gerenciarRomaneio();

    // The document query of the active tab, and the grid of the order or romaneio tab.
    db::Query* queryAtiva();
    ui::cxGridDBTableView* gridAtiva();
    // Fills IN-list key 1 (and 10) with the ticked notes; Q_NFeSelecionada reopened.
    db::Query* selecionarNFe();
    void reselecionarNFe(db::DataSet* notas);
    void habilitaBotoes(bool habilita, bool reabilitaExtras);
    void habilitaControlesImpressao(bool habilita, bool reabilita);
    void observacoes();
    void verificaSelecaoObservacoes(db::DataSet* notas);
    int obterTipoDocumentoNota(double id_nota_fiscal);
    void obterModeloCupom(double id_cupom, std::string& modelo);
    bool emModoNFSe();
    bool emModoMDFe();
    std::string GetNomeDiretorioTemp();
    bool possuiApuracaoSigSifFechada(int id_ordem_compra);
    bool apuracaoAbateFechada(int id_ordem_compra);
    bool possuiGuiaRecolhimento(int id_ordem_compra, double codigo_empresa);

    // Exchange with the e-document server (window side).
    void setarParametrosEDoc(const core::Variant& cnpj);
    std::string EncodeURLText(const std::string& texto);
    void validaException(const std::string& retorno);
    bool validaExceptionSemRetornarExcecao(const std::string& retorno);
    void exibirLog(const std::string& texto, TCorLogEDoc cor);
    void consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id_documento);
    void lerRetornoManager(const std::string& retorno, TRetornoManager& registro, double id_documento);
    void obterRetornoManager(int id_documento, const std::string& chave, TRetornoManager& registro, bool consultar,
                             const std::string& formaEmissao, const std::string& retorno);
    void exibirRetornoManager(const TRetornoManager& registro, const std::string& tipoDocumento);
    std::string obterXmlProcessado(const std::string& texto);

    // Send, consult, resolve and discard.
    void btnEnviaClick(ui::Component* Sender);
    void btnResolveClick(ui::Component* Sender);
    bool verificaSelecaoEnvio(const std::string& operacao);
    void enviarNFe(db::DataSet* notas);
    void enviarLoteNFe(db::DataSet* notas, TRetornoManager& retorno);
    void reenviarNFe(const std::string& id_nota, const std::string& chave, TRetornoManager& retorno);
    void resolverNFeFacade(db::DataSet* Q_Notas);
    void resolverNFe(const std::string& id_nota, const std::string& chave, TRetornoManager& retorno);
    void descartarNFe(const std::string& chave);
    void aplicarRetornoManager(TRetornoManager& retorno, bool permiteReenvioEPEC);
    void setarProcessamento(double id_nota);
    void setarAutorizada(const TRetornoManager& retorno);
    void gravarXmlNFe(const TRetornoManager& retorno);
    void setarDigitacao(double id_nota);
    void denegarNFe(double id_nota);
    void setarFormaEmissao(double id_nota, int forma);
    void setarContingenciaNFe(TNFe& nfe);
    void validarRegraTransportadora(double id_nota);
    double numeroLote(std::vector<std::string>& lista);
    void gerarTX2NFe(TNFe& nfe);
    void gravarTX2NFe(TNFe& nfe);
    void validarSeriePessoaFisica(int serie, bool pessoaFisica);
    void gerarTX2AutorizacaoXML(std::vector<std::string>& lista, double id_nota);
    std::string numeroAutomatico(const std::string& tipoDocumento);
    void atualizarNumeroNFe(db::DataSet* notas);
    // The kind facades: the transport half's when its tab shows, else NF-e.
    void enviarFacade();
    void resolverFacade();
    void atualizarStatusFacade();
    void alterarModoFacade(const std::string& modo);
    void consultarFacade(const std::string& chave, TRetornoManager& retorno, double id_documento);

    // Service status, emission modes and contingency.
    void btnAtualizaStatusClick(ui::Component* Sender);
    void consultarStatusServicoNFe();
    std::string validarStatus(const std::string& retorno);
    void alterarModoEmissaoNFe(const std::string& modo);
    void validarModo(const std::string& retorno);
    void comboModoChange(ui::Component* Sender);
    void comboModoCloseUp(ui::Component* Sender);
    void comboModoDrawItem(ui::Component* Control, int Index, ui::DrawItemState& State);
    TFormaEmissao obterFormaEmissao();
    std::string obterMotivoContingencia();
    void carregarMotivosContingencia(const std::string& motivos);
    void TrataIndicadoresContingencia(const TFormaEmissao& forma);
    void HabilitarControleContingenciaEPEC(bool habilita);
    void carregarModosNFe();
    void verificarComunicacaoManager();
    void VerificaVencimentoCertificado(const std::string& tipoDocumento);
    bool verificarCertificadoVencido(const std::string& retorno);
    bool certificadoVencido(const std::string& retorno);
    void exibirFalhaComunicacao(bool exibir, const std::string& mensagem);
    bool permiteContingenciaFSDA(double codigo_empresa);
    void btnContingenciaClick(ui::Component* Sender);

    // Expedition layout file and the carrier's e-mail.
    void gerarArquivoExpedicao(db::DataSet* campos, const std::string& numeroNota, double codigo_empresa,
                               const std::string& nomeDestinatario, double id_layout, double id_nota_fiscal,
                               double id_entidade);
    std::string formatarNumeroLayout(const std::string& formato, const core::Variant& valor);
    std::string formatarDataHoraLayout(const std::string& valor, const std::string& formato);
    void enviarArquivoExpedicaoEmail(db::DataSet* notas);
    void EnviarEmailTransportadora(db::DataSet* notas);
    std::string obterFormatoLayoutExpedicao(double id_layout);
    std::string preencherTextoLayout(const std::string& formato, const std::string& valor);
    void gerarArquivoLayoutTexto(db::DataSet* dados, const std::string& formato, double id_layout,
                                 const std::string& arquivo);
    void enviarEmailArquivoExpedicao(const std::string& arquivo, const std::string& email, double codigo_empresa,
                                     const std::string& numeroNota, double id_nota_fiscal);

    // Steps of later document kinds and services, called where the send and show run them.
    void carregarPreferenciasImpressao();
    void validarDataFaturamentoRomaneio();
    void validarPreAutorizacaoSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void gerarBoletosAposEnvio(db::DataSet* notas);
    void enviarXmlSafeTrace();

    // Handlers of the frame.
    void FormShow(ui::Component* Sender);
    void TimerAtualizaStatusTimer(ui::Component* Sender);
    void TimerStandByTimer(ui::Component* Sender);
    void Q_NFeAfterOpen(db::DataSet& DataSet);
    void Q_OrdemCompraAfterOpen(db::DataSet& DataSet);
    void Q_RomaneioAfterOpen(db::DataSet& DataSet);
    void Q_RomaneioAfterScroll(db::DataSet& DataSet);
    void b_SelecionarTodosClick(ui::Component* Sender);
    void b_DesmarcarTodosClick(ui::Component* Sender);
    void b_InverterSelecaoClick(ui::Component* Sender);
    void btnObservacoesRomaneioClick(ui::Component* Sender);
    void btnObservacoesCompraGadoClick(ui::Component* Sender);
    // Buttons of later issues (cancel, print, export, documents, ...): they do nothing yet.
    void btnCancelaClick(ui::Component* Sender);
    void btnImprimeClick(ui::Component* Sender);
    void btnPreviewClick(ui::Component* Sender);
    void btnReenviaClick(ui::Component* Sender);
    void btnExportaClick(ui::Component* Sender);
    void btnInutilizaClick(ui::Component* Sender);
    void btnDocumentosClick(ui::Component* Sender);
    void BtnCertificadosClick(ui::Component* Sender);
    void btnComprovanteClick(ui::Component* Sender);
    void btnEncerraClick(ui::Component* Sender);
    void BtnMonitoramentoClick(ui::Component* Sender);
    void btnTermoCompromissoClick(ui::Component* Sender);
    void btnDesfazerClick(ui::Component* Sender);
    void btnExportaRomaneioExcelClick(ui::Component* Sender);
    void btnImprimeNotaClick(ui::Component* Sender);
    void btnCancelaIntegralClick(ui::Component* Sender);
    void btnCancelaFormularioClick(ui::Component* Sender);
    void btnComprovantePyClick(ui::Component* Sender);

    // Actions across document kinds: one facade per button, the kind taken from the active tab
    // (eDocAcoes.cpp, eDocAcoesImpressao.cpp).
    void inutilizarFacade();
    void exportarXmlFacade();
    void reenviarEmailFacade();
    void imprimeFacade();
    void cancelarFacade();
    void previewFacade();
    bool emModoCTe();
    void gerenciaReenvioEmailsCte(db::DataSet* Q);
    void enviarEmailCTe(const std::string& Chave, const std::string& Nome, const std::string& Numero, double IdEntidade);
    void previewNFe();
    void previewNFSe();
    void previewCTe();
    void extrairXMLProcessado(const std::string& Text, std::string& Xml);
    // The PDF the manager gives for a document: its address asked with the query, the file
    // fetched into the temporary folder under the name; false (after a red line) when it fails.
    bool baixarPdfManager(const std::string& caminho, const std::string& consulta, const std::string& nome,
                          std::string& arquivo);
    // The conference DANFE of the notes of IN-list key 5 with its three title lines, on the
    // printer or on the screen; false when key 5 holds no note.
    bool imprimirDanfeConferencia(const std::string& titulo1, const std::string& titulo2, const std::string& titulo3,
                                  bool naTela);
    // NF-e steps of export, e-mail and cancellation whose bodies come with the cancellation and
    // XML-export work (eDocAcoesPendentes.cpp).
    void verificaSelecaoExportaXml(db::DataSet* Q);
    void gerenciaExportacao(db::DataSet* Q, const std::string& Pasta);
    void verificaSelecaoReenviarEmail(db::DataSet* Q);
    void gerenciaReenvioemails(db::DataSet* Q);
    void verificaSelecaoCancelamento(db::DataSet* Q);
    void gerenciaCancelamento(db::DataSet* Q);
    void abrirInutilizacao(bool notaServico);
    // The printer chosen in the manager's print options, empty for its default printer.
    std::string impressoraSelecionadaEdoc();

    // Cancellation in the database (eDocCancelamentoBanco.cpp).
    void cancelarNFeBanco(int IdNotaFiscal, double DataCancelamento);
    void cancelarCTeBanco(int IdCTe, const std::string& DataCancelamento);

    // Manager panel: tab switching and the romaneio's trip tab (eDocPainel.cpp).
    void PageControl1Change(ui::Component* Sender);
    void configurarAbaAtiva();
    void habilitaEdoc_Nfe_Cte(int SequencialRomaneio);
    double v_sequencial_romaneio_viagem = 0;
    // The romaneio's CT-e trip (set by the transport half's billing check), and the romaneio the
    // trip and manifests were last looked up for.
    double v_id_viagem_romaneio = 0;
    double v_sequencial_romaneio_selecionado = 0;
    // The romaneio's CT-e trip and manifests on their tabs.
    void verificarTransporteRomaneio(double romaneio);
    // Service invoices (NFS-e): the tab, the RPS text of either layout, batch, resolve, discard,
    // consultations and e-mail (eDocNFSe.cpp).
    void enviarNFSe(db::DataSet* Q);
    void resolverNFSe(db::DataSet* Q);
    void consultarStatusServicoNFSe();
    db::Query* selecionarNFSe();
    void carregarModosNFSe();
    void gerarNFSe(TNFe& R);
    void gravarTX2NotaFiscal(const TNFe& R);
    void adicionarImpressoraTX2(TNFe& R);
    void enviarLoteNFSe(db::DataSet* Q);
    void lerRetornoNFSe(const std::string& retorno, TRetornoManager& R);
    void atualizarSituacaoNFSe(TRetornoManager& R);
    std::string obterHandleNFSe(double id);
    std::string consultarNFSePorHandle(const std::string& handle);
    std::string consultarNFSePorIntegracao(double id);
    std::string consultarNFSePorRPS(const std::string& cnpj, const std::string& numero, const std::string& serie);
    std::string consultarNFSeExistente(const std::string& linha);
    void descartarNFSe(double id);
    void resolverLoteNFSe(db::DataSet* Q);
    bool nfseEncontrada(const std::string& retorno);
    void enviarEmailNFSe(const std::string& chave, int idNota, double idEntidade, const std::string& numeroDocumento,
                         const std::string& nomeDestinatario);
    void gerenciaReenvioemailsNFSe(db::DataSet* Q);
    void verificaSelecaoReenviarEmailNFSe(db::DataSet* Q);
    void gerenciaEnvioemailsNFSe(db::DataSet* Q);
    void Q_NFSeAfterOpen(db::DataSet& DataSet);
    // ---- Money after a send, checks and helpers (eDocFinanceiro.cpp, eDocAuxilio.cpp)
    void FormCreate(ui::Component* Sender);
    // Slips of the sent notes: made and e-mailed here ("SM"), or registered with the service.
    void processarDocumentosFinanceiros(db::DataSet* Q);
    // Operacao: the slip window's TOperacaoBoleto (opEnviar, opReenviar).
    void enviarBoletosNotas(db::DataSet* Q, int Operacao);
    bool boletosHomologados();
    void enviarArquivoExpedicaoClientes(db::DataSet* Q);
    expedicao::Ambiente ambienteExpedicao();
    std::string tipoRemessaContaCorrente();
    void incluirBoletosPlugBoleto();
    void reabrirNotasPlugBoleto();
    void restaurarSQLPlugBoleto();
    void fecharConsultasPlugBoleto();
    void gerarNossoNumeroTitulo(double titulo);
    void solicitarBoletosPlugBoleto();
    void Visi(db::DataSet& DataSet);
    void Q_NotasPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_NotaSaidaPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_SolicitaPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_Obs_BancosBeforeOpen(db::DataSet& DataSet);
    void supplierPayPreAutorizacao();
    void supplierPayFaturamento();
    void supplierPayBoletos();
    void supplierPayCancelamento(double id_nota_fiscal);
    // Aborts with the clerk's message unless the note may leave on the billing date.
    void validarDataFaturamento(const std::string& dataFaturamento, const std::string& dataSaida, double codigo_empresa);
    void atualizarControleICMSSTRetido(double sequencial_nota_saida);
    void excluirControleICMSSTRetido(double sequencial_nota_saida);
    void configurarUnidadeTributadaManager();
    void desabilitarItemModo(ui::ComboBox* combo, int indice, bool desabilita);
    void CopiarChaveAcesso1Click(ui::Component* Sender);
    std::string FSQLPlugBoleto;
    // The billing-date control of the outgoing billing: on (1) with its date and company.
    int vParametroDataFaturamento = 0;
    std::string vDataFaturamento;
    double vCodigoEmpresa = 0;

    // ---- Undo of billing and the CT-e's category (eDocAuxilio.cpp, eDocLotesRomaneio.cpp)
    // NVL(documento_emitido_fora_sistema, 0) of the CT-e's category; 0 for a CT-e without one.
    int documentoEmitidoForaSistema(double id_cte);
    // The romaneio's billing reclassification ("FAT") posted to the webhook service, when an
    // order of it ships batches and the resource is on; raises "Erro ao comunicar com o WebHooks \r" + why.
    void enviarReclassificacaoWebhook(double id, const std::string& operacao);
    // An order of the romaneio has an item with batches that entered stock as a material the
    // fiscal books follow (an EFD item type).
    bool pedidoRomaneioPossuiLotes(double sequencial_romaneio);
    // The coupon back to not transmitted ('B') over the point-of-sale connection, committed; a
    // failure raises "Problemas ao setar a situação da NFCe para Não Transmitido\r" + why.
    void marcarNFCeNaoTransmitida(double id_cupom);
    // ---- Undo of the romaneio tab's billing (eDocDesfazFaturamento.cpp)
    // Aborts after the tab's warning when nothing is ticked or a note may not be undone.
    void verificaSelecaoFaturamento(db::DataSet* notas);
    void desfazerFaturamentoLinha(db::Query& romaneio);
    // The EPEC contingency list, modal, resolving through this window (eDocEPEC.cpp).
    void abrirContingenciaEPEC();
    // ---- modes, status and the terminals of the point of sale
    // The point-of-sale connection: a second session on the database under the alias
    // "DBXConnection", kept by the window and shared by the NFC-e and CF-e code (its own
    // transactions, e.g. the CF-e cancellation's), opened on first use.
    db::Database& ConexaoPDV();
    void alterarModoEmissaoMDFe(const std::string& modo);
    TStatusNFCe ValidarStatusNFCe(const std::string& retorno);
    TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno);
    TStatusNFCe ConsultarStatusNFCe(ui::RichEdit* log);
    TStatusNFCe ConsultarStatusNFe(ui::RichEdit* log);
    std::string ConsultarStatusNFeParametros();
    bool verificarManagerAtivoNFCe();
    std::string ConsultaFormaEmissaoNFCE();
    std::string ConsultaFormaEmissaoNFE();
    void SetarModoManagerNFCe(const std::string& codigo);
    void AlterarModoNFeParametros(const std::string& nome);
    void AtualizarTipoEmissaoPDVs(const std::string& tipoEmissao, TTipoConexao conexao, double dataHoraContingencia,
                                  const std::string& motivo, double codigo_empresa);
    void InserirLogTipoEmissao(const std::string& motivo, const std::string& usuario, TTipoConexao conexao,
                               const std::string& formaContingencia, double codigo_empresa, double id_usuario,
                               const std::string& tipoEmissao, double sequencial_pdv);
    void CarregarMotivosContingenciaNFCe(ui::ComboBox* combo);
    void consultarStatusServicoMDFe();
    // ---- auxiliary checks and lookups (eDocAuxiliares.cpp)
    // The note's order has a return occurrence.
    bool VerificaBO(int id_nota_fiscal);
    // No receivable title of the invoices under IN-list key 9 is still open.
    bool titulosReceberBaixados();
    // The MDF-e's company and model ("58" when none); false for an unknown MDF-e.
    bool empresaModeloMDFe(double id_mdfe, double& codigo_empresa, std::string& modelo);
    std::string cnpjIntermediadorNFe(double id_nota_fiscal);
    // The in-force date of a technical note for the MDF-e's company and model (01/01/2021 for an
    // unknown MDF-e), and whether it lies after 01/01/2021 and not after the server's date.
    core::DateTime dataVigenciaNotaTecnica(const std::string& codigo, const std::string& versao, double id_mdfe);
    bool notaTecnicaVigente(const std::string& codigo, const std::string& versao, double id_mdfe);
    bool notaTecnica2021001Vigente(double id_mdfe);
    // A technical note's in-force date ("dd/mm/yyyy hh:mm:ss", empty when unknown) through the
    // main connection, or through the point-of-sale connection for the coupons' texts.
    std::string buscarDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                              const std::string& ambiente, const std::string& versao, double empresa);
    std::string buscarDataVigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo,
                                                 const std::string& ambiente, const std::string& versao, double empresa);
    void identificacaoPerfilCategoria(double id_nota_fiscal, std::string& perfil);
    void identificacaoPerfilCategoriaPDV(double categoria, std::string& perfil);
    // The CT-e taker's billing e-mails as "emaildestinatario=" (three red lines for a party without one).
    void adicionarEmailDestinatarioCTe(double id_cte, std::vector<std::string>& lista);

    // ---- NF-e cancellation, voiding, XML export and e-mail again (eDocCancelamentoNFe.cpp,
    // eDocExportacao.cpp)
    void cancelarNFe(const std::string& chave, double id_nota);
    TRetornoManager validaRetornoCancelamento(const std::string& retorno, const std::string& chave, double id_nota);
    // Writes the cancellation the server holds. The database cancel runs here only for a
    // cancellation learnt from a consultation (cancelarNoBanco): the clerk's own cancellation
    // ran it once already, inside its transaction.
    void setarSituacaoNFeCancelada(double id_nota_fiscal, const std::string& chave_acesso,
                                   const std::string& numero_protocolo_cancelamento, const std::string& data_cancelamento,
                                   bool cancelarNoBanco);
    std::string obterXmlCancelamento(const std::string& chave);
    void exportarXmlNFe(const std::string& chave, const std::string& pasta, double id_nota);
    void reenviarEmailNFe(const std::string& chave, const std::string& nome, const std::string& numero,
                          double id_entidade);
    // The server's cancellation message, shown in green at the end of each note.
    std::string vMensagemCancelamento;

    // ---- Documents and certificates of the selected notes (eDocDocumentos.cpp)
    // Aborts after its warning unless every note is authorised, or typed or in processing in a
    // contingency emission.
    void verificaSelecaoAutorizada(db::DataSet* notas);
    // The duplicata statement "Documentos" chose by the company's line of business.
    std::string sql_impressao_duplicata;
    // ---- Card sales of the checkout: payment consulted before sending, captured after
    // authorisation; a note that fails goes back to processing (eDocCheckout.cpp).
    void consultarPagamentosVendasCartao();
    void capturarTransacoesVendasCartao();
    // ---- Delivery receipts and the stub list of the selected notes (eDocComprovantes.cpp)
    void imprimeComprovante(int Linhas, bool Visualiza);
    void imprimeRelacaoCanhotos(bool Visualiza);
    int geraDocSemValidadeFiscal(int IdNota);
    // The stub list shows each note's total as money.
    void Q_CanhotosAfterOpen(db::DataSet& DataSet);
    // Where the receipts and the stub list go (the report and whether on the screen); unset,
    // the screen or a PDF handed to the default printer.
    std::function<void(print::Report&, bool)> SaidaComprovantes;
    // ---- The user's print preference, read at show and written at close (eDocPreferencias.cpp)
    void CheckUtilizaImpressaoEdocClick(ui::Component* Sender);
    void carregarImpressorasEdoc(const std::string& Lista, const std::string& Preferida);
    void ComboBoxImpressorasCloseUp(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void gravarPreferenciasImpressao();
    void Q_UsuarioPreferenciasAfterInsert(db::DataSet& DataSet);
    void Q_UsuarioPreferenciasAfterPost(db::DataSet& DataSet);
    // The preference row as it stands in the window (read for the user when not yet open).
    edoc::PreferenciaImpressaoEDoc preferenciaImpressaoEdoc();
    // The user's entity kept at show; 0 for a user without an employee row.
    double vIdEntidadePreferencias = 0;

    // State of the window.
    bool FSemControle = false;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    int V_QtdeReentradaSelecionado = 0;
    bool vPermiteContigenciaFSDA = true;
    int FcontrolaExibicaoMSGExpedicao = 0;
    // The list of the current romaneio row, kept when Q_Romaneio opens.
    double sequencial_romaneio = 0;
    // The server client of the company last set: address, Cookie and delimiter.
    edoc::ClienteManager& Manager() { return *manager_; }

    // Printing notes with the stored layout of their category, and cancelling printed notes.
    void imprimirNotasLayout(db::DataSet* notas);
    // imprime: 0 an integral print, 1 a form print.
    void cancelarImpressao(int imprime);
    void cancelarNotaImpressa(double id_nota_fiscal);
    void Q_NotaFiscalAfterScroll(db::DataSet& DataSet);
    // The report of the current print, replaced for every note.
    std::unique_ptr<print::Report> CurrentReport;
    // The print mode the cancellation window of a printed note is given.
    int imprimeCancelamento = 0;
    // ---- point-of-sale coupons as NFC-e, NF-e or CF-e SAT, over the point-of-sale connection
    // (NFCeTx2.cpp: parameters and text; eDocCupom.cpp: send, resolve, answers and log;
    // eDocCupomAcoes.cpp: consult, cancel, void, print, e-mail, XML; eDocCupomSat.cpp: CF-e)
    void setarParametrosEDocNFCe(double codigo_empresa, TTipoConexao conexao, TOrigemEnvio_Log origem,
                                 double sequencial_pdv);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe tipo);
    void gerarTX2NFCe(TNFCe& nfce, ui::RichEdit* log);
    void gerarTX2RegistroNFCe(std::vector<std::string>& lista, db::DataSet& q);
    void gerarTX2ItensNFCe(std::vector<std::string>& lista, ui::RichEdit* log, double id_cupom);
    void gerarTX2PagamentoNFCe(std::vector<std::string>& lista, double id_cupom);
    void gerarTX2EmailNFCe(std::vector<std::string>& lista, ui::RichEdit* log, TTipoEnvioNFCe tipo, double id_cupom);
    void gravarTX2Cupom(const TNFCe& nfce);
    double categoriaPedidoCupom(double id_cupom);
    std::string cnpjIntermediadorCategoriaPDV(double categoria);
    double empresaCupom(double id_cupom);
    std::string modeloDocumentoCupom(double id_cupom);
    bool ReenviarNFCe(ui::RichEdit* log, const TFormaEmissao& forma, int pendente, TTipoEnvioNFCe tipo,
                      const std::string& usuario, double id_cupom);
    bool EnviarNFCe(ui::RichEdit* log, const TFormaEmissao& forma, TTipoEnvioNFCe tipo, double id_cupom);
    TRetornoManager enviarNFCeManager(ui::RichEdit* log, const TFormaEmissao& forma, TRetornoManager& retorno,
                                      TTipoEnvioNFCe tipo, double id_cupom);
    TRetornoManager enviarNFeManagerCupom(ui::RichEdit* log, const TFormaEmissao& forma, TRetornoManager& retorno,
                                          TTipoEnvioNFCe tipo, double id_cupom);
    std::string ResolverNFCe(const std::string& chave, ui::RichEdit* log, std::string& saida, TTipoEnvioNFCe tipo,
                             double id_cupom);
    TRetornoManager consultarNFCePorChave(const std::string& chave, bool nfe, TRetornoManager& retorno, double id_cupom);
    TRetornoManager lerRetornoManagerNFCe(const std::string& resposta, TRetornoManager& retorno, double id_cupom);
    TRetornoManager obterRetornoManagerNFCe(const std::string& chave, const std::string& resposta,
                                            TRetornoManager& retorno, const std::string& modo, TTipoEnvioNFCe tipo,
                                            double id_cupom);
    void atualizarSituacaoCupom(const TRetornoManager& retorno, ui::RichEdit* log, TTipoEnvioNFCe tipo);
    void GravarXMLRetornoSefaz(const std::string& xml, const std::string& resposta, double id_cupom);
    void RegistrarLogNFCe(const std::string& linha, ui::RichEdit* log, double id_cupom);
    void TratarRejeicaoManagerNFCe(const std::string& resposta, double id_cupom);
    std::string descricaoSituacaoCupom(const std::string& situacao);
    void marcarNFCeCancelada(const std::string& dataHora, const std::string& motivo, const std::string& usuario,
                             double id_cupom);
    void marcarNFCeProcessamento(double id_cupom);
    void marcarNFCeDigitacao(double id_cupom);
    void DescartarNFCe(const std::string& chave, ui::RichEdit* log, TTipoEnvioNFCe tipo, double id_cupom);
    std::string ImprimirNFe_NFCeManagerEdoc(const std::string& chave, const std::string& tipoImpressao,
                                            TTipoEnvioNFCe tipo);
    static std::string limparCDATA(const std::string& xml);
    TRetornoManager ConsultarNFCe(const std::string& chave, ui::RichEdit* log, TTipoEnvioNFCe tipo, double id_cupom);
    void CancelarNFCe(const std::string& chave, const std::string& justificativa, TTipoEnvioNFCe tipo,
                      const std::string& usuario, ui::RichEdit* log, double id_cupom);
    TRetornoManager InutilizarNFCe(const std::string& serie, const std::string& inicial, TTipoEnvioNFCe tipo,
                                   bool exibirFalha, const std::string& motivo, const std::string& final);
    void ImprimirNFCe(const std::string& chave, ui::RichEdit* log);
    void PreviewNFCe(const std::string& chave, ui::RichEdit* log);
    void EnviarEmailNFCe(const std::string& emails, const std::string& chave, TTipoEnvioNFCe tipo, ui::RichEdit* log,
                         double id_cupom);
    void RecuperarXMLNFCe(const std::string& chave, ui::RichEdit* log, TTipoEnvioNFCe tipo, double id_cupom);
    bool fechamentoCaixaRealizado(double id_cupom);
    // SYSDATE of the point-of-sale connection as "dd/mm/yyyy hh:nn:ss".
    std::string fDataServidor();
    TRetornoManager EnviarCFeSAT(ui::RichEdit* log, const TFormaEmissao& forma, TRetornoManager& retorno,
                                 TTipoEnvioNFCe tipo, double id_cupom);
    bool ReenviarCFe(ui::RichEdit* log, const TFormaEmissao& forma, TTipoEnvioNFCe tipo, const std::string& usuario,
                     double id_cupom);
    void CancelarCFe(const std::string& chave, const std::string& justificativa, TTipoEnvioNFCe tipo,
                     const std::string& usuario, ui::RichEdit* log, double id_cupom);
    TOrigemEnvio_Log fOrigemEnvioNota = oePDV;
    TTipoConexao FtipoConexao = tcBDE;
    bool exceptionStandBy = false;
    // The coupons' company and terminal of the last parameters set, and the colour the next
    // coupon log line is drawn in.
    double vEmpresaNFCe = 0;
    double vPdvNFCe = 0;
    TCorLogEDoc corLogNFCe = TCorLogEDoc::Preto;

private:
    enum class Marcacao { Marcar, Desmarcar, Inverter };
    void marcarLinhas(Marcacao marcacao);
    db::Query* abaSelecao(ui::cxGridDBTableView*& grid, const char*& chave);
    void abrirParametros(double codigo_empresa);
    bool alternarUtilizaNFe(double codigo_empresa, int alturaComNFe);
    void mostrarModal();
    void esconderAbas();

    std::unique_ptr<edoc::ClienteManager> manager_;
    struct FechaConexaoPDV {
        void operator()(db::Database* d) const;
    };
    std::unique_ptr<db::Database, FechaConexaoPDV> conexaoPDV_;
    std::string diretorioTemp_;
};

extern TF_eDoc* F_eDoc;
