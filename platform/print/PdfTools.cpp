#include "platform/print/PdfTools.h"

// Use qpdf without its deprecated PointerHolder API.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

#include "platform/core/Errors.h"

namespace print {

namespace {

std::unique_ptr<QPDF> Open(const std::string& path) {
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    try {
        pdf->processFile(path.c_str());
    } catch (const std::exception& e) {
        throw core::Exception("Não foi possível ler o PDF " + path + ": " + e.what());
    }
    return pdf;
}

void Write(QPDF& pdf, const std::string& output) {
    try {
        QPDFWriter w(pdf, output.c_str());
        w.setStaticID(false);
        w.write();
    } catch (const std::exception& e) {
        throw core::Exception("Não foi possível gravar o PDF " + output + ": " + e.what());
    }
}

}  // namespace

int PdfPageCount(const std::string& path) {
    auto pdf = Open(path);
    return static_cast<int>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
}

void PdfMerge(const std::vector<std::string>& inputs, const std::string& output) {
    if (inputs.empty()) throw core::Exception("Nenhum PDF para unir");
    std::vector<std::unique_ptr<QPDF>> sources;  // must outlive the write
    QPDF out;
    out.emptyPDF();
    QPDFPageDocumentHelper outPages(out);
    for (const std::string& in : inputs) {
        sources.push_back(Open(in));
        for (auto& page : QPDFPageDocumentHelper(*sources.back()).getAllPages()) outPages.addPage(page, false);
    }
    Write(out, output);
}

void PdfExtractPages(const std::string& input, int first, int last, const std::string& output) {
    auto src = Open(input);
    auto pages = QPDFPageDocumentHelper(*src).getAllPages();
    int n = static_cast<int>(pages.size());
    if (first < 1 || last < first || last > n)
        throw core::Exception("Páginas " + std::to_string(first) + " a " + std::to_string(last) + " fora do PDF " +
                              input + " de " + std::to_string(n) + " páginas");
    QPDF out;
    out.emptyPDF();
    QPDFPageDocumentHelper outPages(out);
    for (int i = first; i <= last; ++i) outPages.addPage(pages[static_cast<size_t>(i - 1)], false);
    Write(out, output);
}

std::vector<std::string> PdfSplit(const std::string& input, const std::string& outputPrefix) {
    int n = PdfPageCount(input);
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) {
        std::string name = outputPrefix + "_" + std::to_string(i) + ".pdf";
        PdfExtractPages(input, i, i, name);
        names.push_back(name);
    }
    return names;
}

}  // namespace print
