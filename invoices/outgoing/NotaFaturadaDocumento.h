#pragma once
// The billed invoices' documents of the print buttons: the document of invoices without fiscal
// validity and the romaneio's delivery order, both over the invoices of IN-list key 0 and
// previewed on A4.
#include <functional>

namespace print {
class Document;
}  // namespace print

// Previews the invoices of IN-list key 0 whose category makes documents without fiscal validity,
// then takes them as printed ("I").
void ImprimeDocumentosSemValidade();

// The delivery order of the invoices of IN-list key 0, one block per romaneio, previewed.
void ImprimeOrdemEntrega();

// Where the pages go: the preview window; tests look at them instead.
extern std::function<void(const print::Document&)> VisualizaDocumentoNotaFaturada;
