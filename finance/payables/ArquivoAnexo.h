#pragma once
// Opening a file stored in the database: written into a temporary folder of the session
// under its stored name, then handed to the desktop's program for it.
#include <string>

#include "platform/core/Variant.h"

namespace pagar {

// The stored name as a plain file name: its last component, with separators and ".." taken
// out; "anexo" when nothing is left.
std::string NomeSeguroAnexo(const std::string& nome);

// The temporary folder of this session that opened attachments are written into.
std::string PastaAnexos();

// Reads NOME_ARQUIVO and ARQUIVO by the statement (parameter ID_ANEXO), writes the bytes into
// PastaAnexos() under the safe name and opens the file; returns the path written, empty when
// the statement found no row.
std::string AbreAnexo(const std::string& sql, const core::Variant& id);

}  // namespace pagar
