#include "platform/ui/Colors.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace ui {

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

constexpr NamedColor kColors[] = {
    {"clBlack", clBlack},       {"clMaroon", clMaroon},
    {"clGreen", clGreen},       {"clOlive", clOlive},
    {"clNavy", clNavy},         {"clPurple", clPurple},
    {"clTeal", clTeal},         {"clGray", clGray},
    {"clSilver", clSilver},     {"clRed", clRed},
    {"clLime", clLime},         {"clYellow", clYellow},
    {"clBlue", clBlue},         {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},         {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},       {"clMedGray", clMedGray},
    {"clNone", clNone},         {"clDefault", clDefault},
    {"clBtnFace", clBtnFace},   {"clWindow", clWindow},
    {"clWindowText", clWindowText}, {"clInfoBk", clInfoBk},
    {"clMenu", clMenu},         {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText}, {"clGrayText", clGrayText},
    {"clInactiveCaption", clInactiveCaption},
};

}  // namespace

bool IdentToColor(std::string_view name, Color& color) {
    for (const auto& c : kColors)
        if (core::text::SameText(name, c.name)) {
            color = c.color;
            return true;
        }
    return false;
}

std::string ColorToString(Color color) {
    for (const auto& c : kColors)
        if (c.color == color) return c.name;
    return fmt::format("${:08X}", static_cast<uint32_t>(color));
}

Color StringToColor(std::string_view text) {
    Color color = 0;
    if (IdentToColor(text, color)) return color;
    if (!text.empty() && text[0] == '$') {
        const std::string_view hex = text.substr(1);
        uint32_t v = 0;
        bool ok = !hex.empty() && hex.size() <= 8;
        for (char ch : hex) {
            const int d = ch >= '0' && ch <= '9' ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
            if (d < 0) ok = false;
            v = v * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
        }
        if (ok) return static_cast<Color>(v);
    } else {
        int64_t n = 0;
        if (core::text::TryStrToInt(text, n) && n >= INT32_MIN && n <= INT32_MAX) return static_cast<Color>(n);
    }
    throw core::Exception("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace ui
