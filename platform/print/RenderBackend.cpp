// The front's side of the print back end: the library found beside this one (or on the loader's
// path), loaded on the first call that renders, and each public call handed to it.
#include "platform/print/RenderBackend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

#include "platform/core/Errors.h"
#include "platform/os/SharedLibrary.h"

namespace print {

namespace detail {

namespace {

// The back end beside this library when it is there (the build tree, an installed folder),
// otherwise its bare name for the loader's path.
std::string BackendPath(const std::string& file) {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&Backend), &info) == 0 || !info.dli_fname) return file;
    const std::string self = info.dli_fname;
    const size_t barra = self.rfind('/');
    if (barra == std::string::npos) return file;
    const std::string beside = self.substr(0, barra + 1) + file;
    return ::access(beside.c_str(), F_OK) == 0 ? beside : file;
}

// Kept for the process, never unloaded: pango's and fontconfig's caches are not made for it.
// (Used: the pointer is what shows the leak checker that the library is still held.)
[[gnu::used]] os::SharedLibrary* kept = nullptr;

const RenderBackend* Load(std::string& failure) {
    std::unique_ptr<os::SharedLibrary> lib;
    try {
        lib = std::make_unique<os::SharedLibrary>(BackendPath(ORVEX_PRINT_BACKEND));
    } catch (const core::Exception& e) {
        failure = std::string("cannot load the print back end ") + ORVEX_PRINT_BACKEND + ": " + e.what();
        return nullptr;
    }
    auto* entry = lib->Function<RenderBackendEntry>(kRenderBackendEntry);
    if (!entry) {
        failure = std::string("the print back end ") + lib->Path() + " has no entry " + kRenderBackendEntry;
        return nullptr;
    }
    kept = lib.release();
    return entry();
}

}  // namespace

const RenderBackend& Backend() {
    static const RenderBackend* backend = nullptr;
    static std::string failure;
    static std::once_flag once;
    std::call_once(once, [] { backend = Load(failure); });
    if (!backend) throw core::Exception(failure);
    return *backend;
}

}  // namespace detail

using detail::Backend;

void RenderPdf(const Document& doc, const std::string& path) { Backend().RenderPdf(doc, path); }
void RenderPng(const Page& page, const std::string& path, double dpi) { Backend().RenderPng(page, path, dpi); }
std::vector<unsigned char> RenderPngBytes(const Page& page, double dpi) { return Backend().RenderPngBytes(page, dpi); }
std::vector<uint32_t> RenderPixels(const Page& page, double dpi, int& width, int& height) {
    return Backend().RenderPixels(page, dpi, width, height);
}
std::vector<std::string> WrapText(const std::string& text, const Font& font, double widthMm) {
    return Backend().WrapText(text, font, widthMm);
}
LaidOutLine LayOutLine(const TextItem& t, bool quick) { return Backend().LayOutLine(t, quick); }
std::string PrintDocument(const Document& doc) { return Backend().PrintDocument(doc); }

BarcodeBars EncodeBarcode(BarcodeType type, const std::string& data) { return Backend().EncodeBarcode(type, data); }
std::string BarWidths(BarcodeType type, const std::string& data) { return Backend().BarWidths(type, data); }

int PdfPageCount(const std::string& path) { return Backend().PdfPageCount(path); }
void PdfMerge(const std::vector<std::string>& inputs, const std::string& output) { Backend().PdfMerge(inputs, output); }
void PdfExtractPages(const std::string& input, int first, int last, const std::string& output) {
    Backend().PdfExtractPages(input, first, last, output);
}
std::vector<std::string> PdfSplit(const std::string& input, const std::string& outputPrefix) {
    return Backend().PdfSplit(input, outputPrefix);
}

void WriteXlsx(const std::vector<Sheet>& sheets, const std::string& path) { Backend().WriteXlsx(sheets, path); }

Document LayoutOdt(const FlatOdt& odt, const std::string& title) { return Backend().LayoutOdt(odt, title); }
void RenderOdtPdf(const FlatOdt& odt, const std::string& path, const std::string& title) {
    Backend().RenderOdtPdf(odt, path, title);
}

// The front's PDF writer keeps its own page count (the header's PageCount reads it) and hands
// the pages to the back end's.
struct PdfSink::Impl {
    std::unique_ptr<PageSink> backEnd;
};

PdfSink::PdfSink(std::string path, bool plain) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
    impl_->backEnd.reset(Backend().NewPdfSink(path_, plain));
}

PdfSink::~PdfSink() = default;

void PdfSink::BeginDocument(const std::string& title) {
    impl_->backEnd->BeginDocument(title);
    pages_ = 0;
}

void PdfSink::AddPage(Page page) {
    impl_->backEnd->AddPage(std::move(page));
    ++pages_;
}

void PdfSink::EndDocument() { impl_->backEnd->EndDocument(); }

}  // namespace print
