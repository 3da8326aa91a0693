#pragma once
// Values of the window model as Qt wants them, and back.
#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>
#include <string>

#include "platform/core/FormatSettings.h"
#include "platform/core/Variant.h"
#include "platform/ui/Control.h"
#include "platform/ui/Types.h"

class QKeyEvent;

namespace ui::desktop {

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// A model colour; invalid for clNone and clDefault (the widget keeps its own).
QColor ToQColor(Color c);
// Colours a widget shows by itself, so setting them would only fight the style.
bool IsStockBackground(Color c);
QFont ToQFont(const ui::Font& f, const QFont& base);
// A caption with the toolkit's '&' marks for a label, which shows no mnemonic: "&Sair" -> "Sair".
QString PlainCaption(const std::string& caption);
Qt::Alignment ToQAlign(ui::Alignment a);

// The toolkit's key code and shift state of a Qt key; 0 when the key has none.
Word ToVirtualKey(const QKeyEvent& e);
ShiftState ToShiftState(Qt::KeyboardModifiers m);
// The character the model makes of the key code, as the message loop translated it.
Char CharOfKey(Word key, ShiftState shift);

// A value as a grid shows it.
std::string ShownText(const core::Variant& v, const core::FormatSettings& fs);

}  // namespace ui::desktop
