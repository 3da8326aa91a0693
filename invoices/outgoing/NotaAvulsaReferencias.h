#pragma once
// What a manual outgoing invoice refers to, apart from its windows: the statements listing its
// referenced documents, the documents a clerk may pick, the coupons of a point of sale and its
// containers, and the rules on those rows.
#include <string>

#include "platform/core/Variant.h"

namespace db {
class DataSet;
}  // namespace db

namespace referencias_nota {

// The invoice's referenced documents (parameter SEQUENCIAL_NOTA_SAIDA): those picked by id with
// their fiscal document's data, and the typed keys as "Terceiro" with model, series and number
// read from a 44-character key.
extern const char* const kSqlNotaSaidaDocumentos;
// Fiscal documents a clerk may pick for an invoice (CODIGO_ENTIDADE, CATEGORIA 0 for any,
// TIPO_DOCUMENTO 0 entry, 1 exit, DATA_INICIAL, DATA_FINAL, SEQUENCIAL_NOTA_SAIDA): never one
// already referenced by it, never its own.
extern const char* const kSqlDocumentos;
// Coupons of a point of sale issued from a day on (PDV, DATA, NUMERO and ID_NOTA, 0 for any):
// authorised coupons of the point-of-sale system and ECF invoices of this system.
extern const char* const kSqlCupons;
// The invoice's containers and the statements that write them.
extern const char* const kSqlContainer;
extern const char* const kSqlContainerInsere;
extern const char* const kSqlContainerAltera;
extern const char* const kSqlContainerExclui;
extern const char* const kSqlTipoContainer;

// An access key of a document of another issuer has exactly this many characters.
constexpr size_t kTamanhoChaveAcesso = 44;

// Species, series, number, fiscal document and issue date of the invoice whose fiscal document
// is idNotaFiscal go into the referenced columns of nota (and its number into the coupon's
// number when numeroCupom); false, nothing written, when no invoice carries it.
bool PreencheNotaReferenciada(db::DataSet& nota, const core::Variant& idNotaFiscal, bool numeroCupom);

// A new container row of the invoice chave, keyed from its sequence.
void NovoContainer(db::DataSet& container, const core::Variant& chave);
// The checks of a container row before it is posted, in order; the first that fails shows its
// message and ends the post silently.
void VerificaContainer(const db::DataSet& container);

}  // namespace referencias_nota
