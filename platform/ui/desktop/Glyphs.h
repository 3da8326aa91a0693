#pragma once
// The built-in pictures of speed buttons, painted rather than loaded so no image files ship.
#include <QIcon>

#include "platform/ui/Controls.h"

namespace ui::desktop {

// An empty icon for glNone.
QIcon GlyphIcon(ButtonGlyph glyph);

}  // namespace ui::desktop
