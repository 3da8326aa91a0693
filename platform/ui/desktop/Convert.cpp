#include "platform/ui/desktop/Convert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

#include "platform/core/Text.h"

namespace ui::desktop {

QColor ToQColor(Color c) {
    if (c == clNone || c == clDefault) return {};
    if (c < 0) {
        const QPalette p = QApplication::palette();
        switch (c) {
            case clBtnFace: return p.color(QPalette::Button);
            case clWindow: return p.color(QPalette::Base);
            case clWindowText: return p.color(QPalette::Text);
            case clInfoBk: return p.color(QPalette::ToolTipBase);
            case clMenu: return p.color(QPalette::Window);
            case clHighlight: return p.color(QPalette::Highlight);
            case clHighlightText: return p.color(QPalette::HighlightedText);
            case clGrayText: return p.color(QPalette::Disabled, QPalette::Text);
            case clInactiveCaption: return p.color(QPalette::Inactive, QPalette::Highlight);
            default: return p.color(QPalette::Window);
        }
    }
    const auto u = static_cast<uint32_t>(c);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

bool IsStockBackground(Color c) { return c == clBtnFace || c == clWindow || c == clNone || c == clDefault; }

QFont ToQFont(const ui::Font& f, const QFont& base) {
    QFont q = base;
    // The toolkit's bitmap font is not on this system; the style's own family stands in.
    if (f.Name != "MS Sans Serif" && !f.Name.empty()) q.setFamily(Q(f.Name));
    if (f.Size > 0) q.setPointSize(f.Size + 1);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    return q;
}

QString PlainCaption(const std::string& caption) {
    QString out;
    const QString in = Q(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&') {
            if (i + 1 < in.size() && in[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

Qt::Alignment ToQAlign(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
        case ui::Alignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

ShiftState ToShiftState(Qt::KeyboardModifiers m) {
    ShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (m & Qt::AltModifier) s |= ssAlt;
    return s;
}

Word ToVirtualKey(const QKeyEvent& e) {
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Word>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Word>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        default: return 0;
    }
}

Char CharOfKey(Word key, ShiftState shift) {
    if (shift & ssAlt) return 0;
    if (shift & ssCtrl) return key >= 'A' && key <= 'Z' ? static_cast<Char>(key - 'A' + 1) : 0;
    switch (key) {
        case VK_RETURN: return '\r';
        case VK_ESCAPE: return 27;
        case VK_BACK: return 8;
        case VK_TAB: return '\t';
        case VK_SPACE: return ' ';
        default: break;
    }
    if (key >= 'A' && key <= 'Z') return (shift & ssShift) ? key : static_cast<Char>(key - 'A' + 'a');
    if (key >= '0' && key <= '9' && !(shift & ssShift)) return key;
    return 0;
}

std::string ShownText(const core::Variant& v, const core::FormatSettings& fs) {
    switch (v.Type()) {
        case core::VarType::Null: return {};
        case core::VarType::Double: return core::text::FloatToStr(v.DoubleRef(), fs);
        case core::VarType::DateTime:
            return v.DateRef().TimeOf() == 0.0 ? core::text::DateToStr(v.DateRef(), fs)
                                               : core::text::DateTimeToStr(v.DateRef(), fs);
        case core::VarType::Blob: return "(BLOB)";
        default: return v.AsString(fs);
    }
}

}  // namespace ui::desktop
