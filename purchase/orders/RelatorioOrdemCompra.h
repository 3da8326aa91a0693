#pragma once
// The printed purchase order: the seller's copy (preview, e-mail, futures acceptance) and the
// approval workflow's attachment, over one order's items and its advances.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace db {
class Query;
}
namespace print {
class Report;
}

enum class LayoutOrdem {
    Fornecedor,  // the seller's copy, with the acceptance term
    Anexo        // the approval attachment, with the price table and the justification
};

class RelatorioOrdemCompra {
public:
    // Reads the order's rows (one per item) and its advances and lays out the report.
    RelatorioOrdemCompra(const core::Variant& ordem, LayoutOrdem layout);
    ~RelatorioOrdemCompra();
    RelatorioOrdemCompra(const RelatorioOrdemCompra&) = delete;
    RelatorioOrdemCompra& operator=(const RelatorioOrdemCompra&) = delete;

    db::Query& Dados() { return *dados_; }
    db::Query& Adiantamentos() { return *adiantamentos_; }
    print::Report& Relatorio() { return *relatorio_; }
    // Writes the report to the PDF file and returns its bytes; the file stays.
    std::vector<unsigned char> Pdf(const std::string& caminho);

private:
    void Monta(LayoutOrdem layout);
    std::unique_ptr<db::Query> dados_, adiantamentos_;
    std::unique_ptr<print::Report> relatorio_;
};
