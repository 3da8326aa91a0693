// The list's editor: the invoice detail window behind the list's view of it.
#include "invoices/outgoing/NotaAvulsa.h"

std::unique_ptr<EditorNotaAvulsa> CriaEditorNotaAvulsa(TF_Nota_Avulsa&) { return nullptr; }
