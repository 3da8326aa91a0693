#include "platform/print/Barcode.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Errors.h"

namespace print {

namespace {

int Symbology(BarcodeType t) {
    switch (t) {
        case BarcodeType::Interleaved2of5: return BARCODE_C25INTER;
        case BarcodeType::Code128: return BARCODE_CODE128;
        case BarcodeType::Code39: return BARCODE_CODE39;
        case BarcodeType::Ean13: return BARCODE_EANX;
        case BarcodeType::QrCode: return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

std::unique_ptr<zint_symbol, SymbolDeleter> Encode(BarcodeType type, const std::string& data) {
    std::unique_ptr<zint_symbol, SymbolDeleter> sym(ZBarcode_Create());
    if (!sym) throw core::Exception("Não foi possível criar o código de barras");
    sym->symbology = Symbology(type);
    sym->show_hrt = 0;
    sym->whitespace_width = 0;
    sym->border_width = 0;
    if (type == BarcodeType::QrCode) sym->input_mode = UNICODE_MODE;
    int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    if (rc >= ZINT_ERROR) throw core::Exception("Código de barras inválido (" + data + "): " + sym->errtxt);
    return sym;
}

}  // namespace

BarcodeBars EncodeBarcode(BarcodeType type, const std::string& data) {
    auto sym = Encode(type, data);
    BarcodeBars out;
    if (type == BarcodeType::QrCode) {
        // Matrix symbols: one square per dark module.
        out.width = sym->width;
        out.height = sym->rows;
        for (int r = 0; r < sym->rows; ++r)
            for (int c = 0; c < sym->width; ++c)
                if (sym->encoded_data[r][c / 8] & (1 << (c % 8))) out.bars.push_back({double(c), double(r), 1, 1});
        return out;
    }
    int rc = ZBarcode_Buffer_Vector(sym.get(), 0);
    if (rc >= ZINT_ERROR || !sym->vector) throw core::Exception(std::string("Código de barras: ") + sym->errtxt);
    double scale = sym->vector->width > 0 && sym->width > 0 ? sym->vector->width / sym->width : 1;
    if (scale <= 0) scale = 1;
    out.width = sym->vector->width / scale;
    out.height = sym->vector->height / scale;
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        out.bars.push_back({r->x / scale, r->y / scale, r->width / scale, r->height / scale});
    std::sort(out.bars.begin(), out.bars.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return out;
}

std::string BarWidths(BarcodeType type, const std::string& data) {
    BarcodeBars bars = EncodeBarcode(type, data);
    std::string out;
    double pos = 0;
    for (const auto& b : bars.bars) {
        if (b.x > pos + 1e-6) out += std::to_string(static_cast<int>(std::lround(b.x - pos)));  // space
        out += std::to_string(static_cast<int>(std::lround(b.width)));                          // bar
        pos = b.x + b.width;
    }
    return out;
}

}  // namespace print
