// The back end's single export. It is linked -Bsymbolic: the addresses taken here, and every call
// among its own files, are its own definitions, never the front's forwarders of the same names.
#include "platform/print/RenderBackend.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) const print::detail::RenderBackend* orvex_print_render_backend() {
    static const print::detail::RenderBackend table = [] {
        print::detail::RenderBackend t;
#define ORVEX_PRINT_BACKEND_TAKE(f) t.f = &print::f;
        ORVEX_PRINT_BACKEND_FUNCTIONS(ORVEX_PRINT_BACKEND_TAKE)
#undef ORVEX_PRINT_BACKEND_TAKE
        t.NewPdfSink = [](const std::string& path, bool plain) -> print::PageSink* {
            return new print::PdfSink(path, plain);
        };
        return t;
    }();
    return &table;
}

// The entry's type is checked against the front's expectation at compile time.
static_assert(std::is_same_v<decltype(&orvex_print_render_backend), print::detail::RenderBackendEntry*>);
