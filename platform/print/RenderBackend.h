// The print back end (liborvex_print_render.so): the calls that need pango, cairo, qpdf, zint,
// xlsxwriter or libjpeg. liborvex_print.so loads it on the first render, export or barcode, so a
// program that only builds documents and text jobs maps none of those libraries.
#pragma once

#include <string>

#include "platform/print/Barcode.h"
#include "platform/print/FlatOdt.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"
#include "platform/print/Xlsx.h"

namespace print::detail {

#define ORVEX_PRINT_BACKEND_FUNCTIONS(X)                                                                  \
    X(RenderPdf) X(RenderPng) X(RenderPngBytes) X(RenderPixels) X(WrapText) X(LayOutLine) X(PrintDocument) \
    X(EncodeBarcode) X(BarWidths) X(PdfPageCount) X(PdfMerge) X(PdfExtractPages) X(PdfSplit) X(WriteXlsx) \
    X(LayoutOdt) X(RenderOdtPdf)

struct RenderBackend {
#define ORVEX_PRINT_BACKEND_MEMBER(f) decltype(&print::f) f = nullptr;
    ORVEX_PRINT_BACKEND_FUNCTIONS(ORVEX_PRINT_BACKEND_MEMBER)
#undef ORVEX_PRINT_BACKEND_MEMBER
    // The back end's own PDF writer, which the front's PdfSink hands its pages to.
    PageSink* (*NewPdfSink)(const std::string& path, bool plain) = nullptr;
};

// The back end's table; its entry is looked up by this name.
using RenderBackendEntry = const RenderBackend* ();
inline constexpr const char* kRenderBackendEntry = "orvex_print_render_backend";

// Loaded on first use and kept for the process (pango's and fontconfig's caches are not made
// to be unloaded); core::Exception naming the library when it cannot be loaded.
const RenderBackend& Backend();

}  // namespace print::detail
