#pragma once
// The devolution invoices of a settlement kept in step with its returns: an outgoing one for
// every seller, an incoming one for a natural person unless the company adds the returns to
// the settlement's own invoice. Nothing here commits: the caller's transaction holds the whole
// processing of a return.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "purchase/billing/NumeracaoNotaAcerto.h"

namespace faturamento {

// A devolution invoice that may not be removed or changed: the text is the clerk's warning.
class AvisoDevolucao : public core::Exception {
public:
    using core::Exception::Exception;
};

struct ContextoDevolucao {
    double idAcerto = 0, empresa = 0;
    core::DateTime emissao, entrada;  // the settlement list's emission and entry dates
    std::string tipoFrete;            // of the order
    ParametrosNumeracao numeracao;
    std::string metodoPisCofins;
    // The producer invoice typed in the settlement editor (number and series).
    std::string notaProdutor, serieProdutor;
};

// The context as the settlement list holds it: numbering and PIS/COFINS method of the company,
// the order's freight, the producer invoice the settlement names; dates as given.
ContextoDevolucao ContextoDevolucaoAcerto(double idAcerto, double empresa, const core::DateTime& emissao,
                                          const core::DateTime& entrada);

struct NumeroNotaSaida {
    std::string especie, serie;
    double numero = 0;
};

// The returns go into the settlement's own invoice: company's SOMA_DEVOLUCAO_NOTA_ENTRADA 1 and
// a natural-person seller.
bool SomarQuantidadeDevolvidaNotaEntrada(double idAcerto, double empresa);
// Kind, series and number of a new outgoing devolution invoice whose key is chave. Must run in
// the caller's transaction: the highest-number rule reads under a table lock, and the NF-e
// counter is advanced only when its number is used.
NumeroNotaSaida ProximoNumeroNFSaida(const ContextoDevolucao& c, double chave);
// A number ending in six zeros is skipped.
double PulaMilhao(double numero);
// "DEVOLUCAO DE VALOR REF. NF. <number> DO DIA <dd/mm/yy>".
std::string ObservacaoDevolucaoValor(const std::string& numero, const core::DateTime& emissao);

// Brings both devolution invoices in line with the returns, or removes them without returns.
void GeraDevolucao(const ContextoDevolucao& c);
void GeraNotaEntradaDevolucao(const ContextoDevolucao& c);
void GeraNotaSaidaDevolucao(const ContextoDevolucao& c);
// Raise AvisoDevolucao when a devolution invoice is printed; a cancelled or denied one is only
// unlinked.
void ExcluiNotaDevolucao(double idAcerto);
void ExcluiNotaDevolucaoEntrada(double idAcerto);
void ExcluiNotaDevolucaoSaida(double idAcerto);

// The text of the settlement's document list (parameter ID_ACERTO), one row per fiscal
// document: EMITENTE, ENTRADASAIDA, MODELO_DOCUMENTO, ESPECIE, SERIE, NOTA, DESC_SITUCAO,
// DESCRICAO_FORMA_EMISSAO, CATEGORIA, DATA_EMISSAO, DATAENTRADASAIDA, VALOR_TOTAL, CRIACAO,
// TIPO_NOTA, SITUACAO.
std::string TextoDocumentosAcerto();

}  // namespace faturamento
