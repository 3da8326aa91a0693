#pragma once
#include <string>

namespace core {

// Number and date formats of a module; the default is pt-BR.
struct FormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string CurrencyString = "R$";

    static const FormatSettings& PtBR();
};

}  // namespace core
