#pragma once
#include <string>
#include <vector>

#include "platform/print/Document.h"

namespace print {

// The bars of a symbol in module units (one module = the narrowest bar), from libzint.
struct BarcodeBars {
    struct Bar {
        double x, y, width, height;
    };
    double width = 0, height = 0;
    std::vector<Bar> bars;
};

// Encodes data; raises core::Exception with the encoder's message when the data does not fit
// the symbology (an interleaved 2 of 5 takes digits only).
BarcodeBars EncodeBarcode(BarcodeType type, const std::string& data);

// A 1-D symbol as the widths of its bars and spaces in modules, alternating from the first
// bar ("1111" is the start pattern of an interleaved 2 of 5), for checks of the encoding.
std::string BarWidths(BarcodeType type, const std::string& data);

}  // namespace print
