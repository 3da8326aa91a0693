#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace db::engine {
class Catalog;
}

namespace server {

struct Settings;

// Registers the server's package routines and package variables (ORVEX.PKG_ORVEX,
// ORVEX.PKG_ERRO, ORVEX.PKG_RPL, ORVEX.SET_NLS_PARAMETERS, ORVEX.PERMISSAO_EMPRESA,
// ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL).
void RegisterRoutines(db::engine::Catalog& catalog);
// The functions the cattle-purchase parameters read (ORVEX_FIN.VALOR_INDICE,
// ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS).
void RegisterRoutinesParametros(db::engine::Catalog& catalog);
// The functions of the ICMS tax groups (ORVEX_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO).
void RegisterRoutinesIcms(db::engine::Catalog& catalog);
// Digits of documents for the integrations.
void RegisterRoutinesIntegracoes(db::engine::Catalog& catalog);
// The monitoring client's call log (ORVEX_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG) and an order's
// monitoring state (ORVEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO).
void RegisterRoutinesMonitoramento(db::engine::Catalog& catalog);
void RegisterRoutinesRecebimentoOrdem(db::engine::Catalog& catalog);
// The amounts of a payable title (ORVEX_FIN.PKG_TITULO_PAGAR).
void RegisterRoutinesPkgTituloPagar(db::engine::Catalog& catalog);
void RegisterRoutinesReciboPagar(db::engine::Catalog& catalog);
void RegisterRoutinesContaEmpenho(db::engine::Catalog& catalog);
// Whom a payable title pays (ORVEX_FIN.DESCRICAO_TITULO).
void RegisterRoutinesDescricaoTitulo(db::engine::Catalog& catalog);
void RegisterRoutinesDevolucaoPedido(db::engine::Catalog& catalog);
void RegisterRoutinesTitulosPagosCheque(db::engine::Catalog& catalog);
void RegisterRoutinesItemConversaoPagar(db::engine::Catalog& catalog);
// A predefined cost split applied to a payable title (ORVEX_GER.PKG_TABELA_RATEIO_ITEM).
void RegisterRoutinesTabelaRateio(db::engine::Catalog& catalog);
// An incoming invoice's cost split carried onto its payable titles (ORVEX_MAT.PKG_NOTA_ENTRADA_CUSTO).
void RegisterRoutinesNotaEntradaCusto(db::engine::Catalog& catalog);
// Occurrence kinds a user may use and the title changes of the updating kinds
// (ORVEX_FIN.PKG_OCORRENCIA_PAGAR, a row hook on ORVEX_FIN.HISTORICO_OCORRENCIA).
void RegisterRoutinesOcorrenciaPagar(db::engine::Catalog& catalog);
// The supplier state the payables windows check (ORVEX_MAT.SITUACAO_FORNECEDOR).
void RegisterRoutinesPagar(db::engine::Catalog& catalog);
// The purchase orders of an incoming invoice (ORVEX_MAT.PKG_ORDEM_COMPRA_ENTREGUE).
void RegisterRoutinesOrdemCompraEntregue(db::engine::Catalog& catalog);
// Receivable titles (ORVEX_FIN.PKG_TITULO_RECEBER: VALOR_ABERTO, VALOR_ATUALIZADO, VALOR_LIQUIDADO,
// VALOR_CANCELADO; ORVEX_FIN.VALOR_TITULO_LUCRO_PERDA; ORVEX_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO).
void RegisterRoutinesTituloReceber(db::engine::Catalog& catalog);
// The bank's own number of a receivable title (ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO).
void RegisterRoutinesNossoNumero(db::engine::Catalog& catalog);
// The purchase orders (ORVEX_PEC.PKG_ORDEM_COMPRA_GADO, distances, forecast and monitoring
// states, ORVEX.FORMATA_CNPJ, the lot-price flag G_GERAR_REGISTROS).
void RegisterRoutinesOrdemCompra(db::engine::Catalog& catalog);
// Incoming invoices and their NF-e records (ORVEX.CODIGO_UF_IBGE, ORVEX.COMPLETAR_IE,
// ORVEX_MAT.CHAVE_ACESSO_NFE, the ICMS figures of an incoming note).
void RegisterRoutinesNotaEntrada(db::engine::Catalog& catalog);
// Settlements of cattle purchases (ORVEX_PEC.PKG_ACERTO funds, TFSA and incentive, the purchase
// unit, a lot's producer invoices, the undoing of an invoice's IRRF and CSLL, the situation legends).
void RegisterRoutinesAcerto(db::engine::Catalog& catalog);
// The check of an order's settlements before their documents (ORVEX_PEC.PKG_ACERTO.VALIDA_ACERTO).
void RegisterRoutinesValidaAcerto(db::engine::Catalog& catalog);
// A settlement's devolution invoices (ORVEX_MAT.PKG_NOTA_SAIDA.ATUALIZAR_ITEM_NOTA_SERVICO,
// ORVEX_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_DEVOLUCAO_GADO) and the Funrural spread over
// its invoice's taxation (ORVEX_PEC.PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO).
void RegisterRoutinesDevolucaoAcerto(db::engine::Catalog& catalog);
// The slaughter lot's romaneio figures (ORVEX_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE, the lot's GTAs,
// the order's Funrural rate and Fundesa per head).
void RegisterRoutinesLoteAbate(db::engine::Catalog& catalog);
// The incoming invoice of a settlement's invoice row and the Funrural spread over a settlement's
// invoices (ORVEX_PEC.PKG_ACERTO.GERA_ACERTO_NOTA_FISCAL, RATEIO_FUNRURAL_TRIBUTACAO).
void RegisterRoutinesAcertoNotaFiscal(db::engine::Catalog& catalog);
void RegisterRoutinesEscalaAbate(db::engine::Catalog& catalog);
// The NF-e number counter per company and kind (ORVEX_MAT.GERAR_NUMERO_NFE).
void RegisterRoutinesNumeroNfe(db::engine::Catalog& catalog);
// The manual outgoing invoice: validation, fiscal document, freight, cancellation.
void RegisterRoutinesNotaAvulsa(db::engine::Catalog& catalog);
// The cancellation of a manual outgoing invoice (ORVEX_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA,
// ORVEX_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO, ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM).
void RegisterRoutinesNotaAvulsaCancelamento(db::engine::Catalog& catalog);
// The shipped boxes of order items (PKG_ITEM_PEDIDO_LOTE): item totals and consistency rows.
void RegisterRoutinesLotesPedido(db::engine::Catalog& catalog);
// The CT-e cancellation in the database (PKG_CTE).
void RegisterRoutinesCancelamentoCTe(db::engine::Catalog& catalog);
// The billed outgoing invoice: weights, taxation, titles and its
// cancellation through the order package (ORVEX_VEN.PKG_NOTA_SAIDA, PKG_PEDIDO.CANCELAR_NOTA_SAIDA).
void RegisterRoutinesNotaFaturada(db::engine::Catalog& catalog);
// The billed invoices of a romaneio: undoing an order's billing, ORVEX.POS.
void RegisterRoutinesRomaneioFaturado(db::engine::Catalog& catalog);
// Regeneration of an NF-e from its source (PKG_NOTA_FISCAL.GERAR_NFE, PKG_ITEM_NOTA.GERAR_ITEM_NFE).
void RegisterRoutinesRegeracaoNFe(db::engine::Catalog& catalog);
// The CF-e SAT coupon's value format (ORVEX_PDV.FORMAT_VALOR_NFCE).
void RegisterRoutinesSat(db::engine::Catalog& catalog);
// The prescriptions of an agribusiness invoice (ORVEX_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO)
// and an order item's volumes (ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES).
void RegisterRoutinesReceituario(db::engine::Catalog& catalog);
// The manual outgoing invoice list: emission-mode names and paper cancellation.
void RegisterRoutinesNotaAvulsaLista(db::engine::Catalog& catalog);
void RegisterRoutinesItemNotaServico(db::engine::Catalog& catalog);
// Title numbering of incoming invoices (ORVEX_FIN.COMPLEMENTO_TITULO).
void RegisterRoutinesComplementoTitulo(db::engine::Catalog& catalog);
// Amounts in words, Portuguese and Spanish (ORVEX.EXTENSO, ORVEX.EXTENSO_ESPANHOL).
void RegisterRoutinesExtenso(db::engine::Catalog& catalog);
// GTIN check digits (ORVEX.VALIDA_GTIN).
void RegisterRoutinesGtin(db::engine::Catalog& catalog);
// What a batch-formation remittance has left for export invoices (ORVEX_MAT.PKG_NOTA_SAIDA).
void RegisterRoutinesNotaSaidaExportacao(db::engine::Catalog& catalog);
// The ICMS still to be advanced on a cattle purchase order (ORVEX_PEC.PKG_ADIANTAMENTO_COMPRA_GADO).
void RegisterRoutinesAdiantamento(db::engine::Catalog& catalog);

// Package variables the routines keep per session.
inline constexpr const char* kVarEmpresa = "ORVEX.PKG_ORVEX.G_EMPRESA";
inline constexpr const char* kVarUsuario = "ORVEX.PKG_ORVEX.G_USUARIO";
inline constexpr const char* kVarReplicationMode = "ORVEX.PKG_RPL.G_REPLICATION_MODE";
inline constexpr const char* kVarGerarRegistros = "ORVEX_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS";
inline constexpr const char* kVarInconsistencias = "ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.G_PENDENTES";

// The message of a server error without its chain of "ORA-nnnnn: " prefixes and without
// the ORA- lines that follow it (call stack); the codes of the chain, outermost first.
// A text that does not start with an ORA- prefix comes back unchanged with no codes.
std::string StripErrorPrefixes(std::string_view text, std::vector<int>* codes = nullptr);

// The e-document manager's routines (ORVEX_NFE.PKG_NOTA_FISCAL, ORVEX_NFE.DESCRICAO_SITUACAO,
// ORVEX_PDV.DATAVIGENCIANOTATECNICA, ORVEX_NFE.HASH_CSRT over the installation's CSRTs).
void RegisterRoutinesEDoc(db::engine::Catalog& catalog, const Settings& settings);
// The point of sale's ORVEX_PDV.FORMAT_DATE_PDV: the terminals' contingency date and time,
// written "dd/mm/yyyy hh24:mi:ss", as a date (null for null or blank text).
void RegisterRoutinesPDV(db::engine::Catalog& catalog);
// Road freight bills (ORVEX_PEC.PKG_FRETE_CTRC GERA_NOTA, DESFAZER_NOTA, CANCELA_FRETE;
// ORVEX_MAT.GERAR_NUMERO_CTE; ORVEX_FRO.DESCRICAO_EQUIPAMENTO).
void RegisterRoutinesFreteCTRC(db::engine::Catalog& catalog);
// Base64 of the SHA-1 of the CSRT followed by the note's access key.
std::string HashCsrt(const std::string& csrt, const std::string& chave);

// The manual outgoing invoice's generated taxation lines and receivable titles
// (ORVEX_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA,
// ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA) and the title list's descriptions.
void RegisterRoutinesNotaAvulsaTributos(db::engine::Catalog& catalog);
// ORVEX_VEN.PKG_SUPPLIER_PAY: pre-authorisation, billing, slips and cancellation of a note's
// Supplier Pay credit.
void RegisterRoutinesSupplierPay(db::engine::Catalog& catalog);
// ORVEX_PEC.PKG_FRETE_CTRC.GERAR_FRETE: the road freight bills of billed invoices.
void RegisterRoutinesGeracaoFrete(db::engine::Catalog& catalog);
// Return orders: ORVEX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO, ORVEX_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA,
// ORVEX_MAT.COMPOSICAO_VIRTUAL.
void RegisterRoutinesPedidoDevolucao(db::engine::Catalog& catalog);
// Cargo manifests: descriptions of state, emission form and emitter kind (ORVEX_FIS.PKG_MDFE).
void RegisterRoutinesMDFe(db::engine::Catalog& catalog);
// ORVEX_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE: the incoming invoice of a CT-e's freight letters.
void RegisterRoutinesCartaFrete(db::engine::Catalog& catalog);
// CT-e: ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS, ORVEX_FIS.PKG_CTE.DESFATURAR_CTE and the
// situation and emission-form descriptions of ORVEX_FIS.PKG_CTE.
void RegisterRoutinesCTe(db::engine::Catalog& catalog);
// Point-of-sale coupons: ORVEX_PDV.SQ_NUMERO_LOTE_NFE, DESCRICAO_SITUACAO, FORMAT_DATE_NFCE,
// RETORNA_FORMA_PGTO_NFCE and SO_NUMERO.
void RegisterRoutinesCupom(db::engine::Catalog& catalog);

}  // namespace server
