#pragma once
#include <cstdint>
#include <string>

// Places the controls of a window for a person when the window does not give their
// positions: Align, natural sizes from content and font, label-and-field rows, button rows,
// a grid or memo taking the remaining space, scrolling pages. Left and Top set by the window
// win; a Width or Height it sets for what shows text or holds controls is a least size, so
// that nothing a person must read or reach is cut.
namespace ui {

class Control;
class WinControl;
class Form;

// Room a page that scrolls keeps at its right for the vertical scroll bar: what it holds is
// laid out beside the bar, never under it, so that no horizontal bar is needed.
constexpr int kScrollBarWidth = 17;

struct Extent {
    int width = 0;
    int height = 0;
};

// How wide the desktop draws text in the control's font, without the accelerator's '&'.
int CaptionWidth(const Control& c, const std::string& text);

// A field that only shows what the field before it names (a bank's name after its code):
// read-only, and the clerk's Tab passes it by. It stands on that field's row.
bool IsDescriptionField(const Control& c);

// A box above or below the grid of a list window: its search panel.
bool IsSearchPanel(const Control& box);

// The size a control asks for from its content and font.
Extent NaturalSize(const Control& c);

// Sizes the window to what its content asks, at least the size it sets and at most the
// screen, then lays out every container in it.
void LayOut(Form& form, int screenWidth = 1366, int screenHeight = 768);

// Lays out the children of a container in its current size, and theirs (after a resize).
void LayOutChildren(WinControl& container);

// A digest of what the layout reads from a control and everything in it (visibility, captions,
// fonts, sizes set, items, grid columns and rows): while it stays the same, laying the
// control out again puts everything where it already is.
std::uint64_t LayoutInputs(const Control& c);

}  // namespace ui
