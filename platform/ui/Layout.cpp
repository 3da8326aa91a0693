#include "platform/ui/Layout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {

constexpr int kMargin = 8;    // between a container's edge and its content
constexpr int kRowGap = 6;    // between rows
constexpr int kColGap = 6;    // between a label and its field, between buttons
constexpr int kButtonPadY = 4;
constexpr int kEditHeight = 21;
constexpr int kButtonHeight = 25;
constexpr int kTabHeader = 24;
// A page book has no tabs over its pages.
int TabHeader(const PageControl& pc) { return pc.InheritsFrom("TNotebook") ? 2 : kTabHeader; }
constexpr int kGroupCaption = 16;
constexpr int kFillerMinHeight = 80;
constexpr int kTitlePad = 6;        // a grid title's margins
constexpr int kCellPad = 10;        // a grid cell's margins and line, as the desktop draws them
constexpr int kButtonTextPad = 12;  // a push button's frame and margins beside its caption
constexpr int kColumnGap = 24;      // between two columns of fields
constexpr size_t kSplitRows = 6;    // the fewest rows of fields worth a second column
constexpr size_t kSplitSearchRows = 4;  // the same in a list window's search panel

bool Is(const Control& c, const char* cls) { return c.InheritsFrom(cls); }

// Average character width of the control's font, in pixels.
int CharWidth(const Control& c) {
    const Font& f = c.GetFont();
    const int w = std::max(1, f.Size) * 7 / 8;
    return f.Bold ? w + 1 : std::max(w, 4);
}
int LineHeight(const Control& c) { return std::max(1, c.GetFont().Size) * 13 / 8; }

// Advance widths of the face the desktop draws with (DejaVu Sans, the default sans-serif
// face), in thousandths of the em, for U+0020..U+007E then U+00A0..U+00FF;
// [0]: regular, [1]: bold.
constexpr std::uint16_t kAdvance[2][191] = {{
    317, 400, 459, 836, 635, 948, 778, 274, 389, 389, 499, 836, 317, 360, 317, 336, 635, 635, 635, 635, 635,
    635, 635, 635, 635, 635, 336, 336, 836, 836, 836, 529, 997, 682, 684, 696, 768, 630, 574, 773, 750, 294,
    294, 654, 556, 861, 746, 785, 601, 785, 693, 633, 609, 730, 682, 986, 683, 609, 683, 389, 336, 389, 836,
    499, 499, 611, 633, 548, 633, 614, 351, 633, 632, 277, 277, 578, 277, 972, 632, 610, 633, 633, 410, 520,
    391, 632, 590, 816, 590, 590, 523, 635, 336, 635, 836, 317, 400, 635, 635, 635, 635, 336, 499, 499, 997,
    470, 610, 836, 360, 997, 499, 499, 836, 400, 400, 499, 635, 635, 317, 499, 400, 470, 610, 967, 967, 967,
    529, 682, 682, 682, 682, 682, 682, 972, 696, 630, 630, 630, 630, 294, 294, 294, 294, 773, 746, 785, 785,
    785, 785, 785, 836, 785, 730, 730, 730, 730, 609, 603, 628, 611, 611, 611, 611, 611, 611, 979, 548, 614,
    614, 614, 614, 277, 277, 277, 277, 610, 632, 610, 610, 610, 610, 610, 836, 610, 632, 632, 632, 632, 590,
    633, 590,
}, {
    347, 455, 520, 836, 694, 999, 870, 305, 456, 456, 522, 836, 379, 414, 379, 364, 694, 694, 694, 694, 694,
    694, 694, 694, 694, 694, 399, 399, 836, 836, 836, 579, 997, 772, 760, 732, 828, 681, 681, 819, 835, 371,
    371, 773, 636, 993, 835, 848, 731, 848, 768, 718, 680, 810, 772, 1100, 769, 722, 723, 456, 364, 456, 836,
    499, 499, 673, 714, 591, 714, 677, 434, 714, 710, 342, 342, 663, 342, 1039, 710, 685, 714, 714, 492, 594,
    477, 710, 650, 921, 643, 650, 581, 710, 364, 710, 836, 347, 455, 694, 694, 635, 694, 364, 499, 499, 997,
    562, 644, 836, 414, 997, 499, 499, 836, 437, 437, 499, 734, 635, 379, 499, 437, 562, 644, 1033, 1033, 1033,
    579, 772, 772, 772, 772, 772, 772, 1082, 732, 681, 681, 681, 681, 371, 371, 371, 371, 836, 835, 848, 848,
    848, 848, 848, 836, 848, 810, 810, 810, 810, 722, 736, 717, 673, 673, 673, 673, 673, 673, 1045, 591, 677,
    677, 677, 677, 342, 342, 342, 342, 685, 710, 685, 685, 685, 685, 685, 836, 685, 710, 710, 710, 710, 650,
    714, 650,
}};

int Advance(char32_t c, bool bold) {
    const std::uint16_t* t = kAdvance[bold ? 1 : 0];
    if (c >= 0x20 && c <= 0x7E) return t[c - 0x20];
    if (c >= 0xA0 && c <= 0xFF) return t[0x7F - 0x20 + (c - 0xA0)];
    return t['0' - 0x20];  // other letters: as wide as a digit
}

// Caption width as the desktop draws it, without the accelerator's '&' ("&&" shows one):
// the desktop shows a font of size N at N + 1 points, 96 dots per inch.
int TextWidth(const Control& c, const std::string& text) {
    const Font& f = c.GetFont();
    long sum = 0;
    bool amp = false;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? b : b & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += static_cast<size_t>(n);
        if (cp == '&' && !amp) {
            amp = true;
            continue;
        }
        amp = false;
        sum += Advance(cp, f.Bold);
    }
    const long em = (std::max(1, f.Size) + 1) * 96;  // in 72nds of a pixel
    return static_cast<int>((sum * em + 72 * 1000 - 1) / (72 * 1000));
}

// What the layout does with a class, worked out once per class (class names are compared
// by walking the class chain, too slow to repeat for every control of every pass).
struct Kind {
    bool label, button, ownRow, filler, box;
};
const Kind& KindOf(const Control& c) {
    static std::unordered_map<const char*, Kind> kinds;
    auto it = kinds.find(c.ClassName());
    if (it != kinds.end()) return it->second;
    Kind k{};
    k.label = Is(c, "TLabel") && !Is(c, "TDBText");
    k.button = Is(c, "TButton") || Is(c, "TSpeedButton") || Is(c, "TToolButton");
    k.ownRow = Is(c, "TCustomCheckBox") || Is(c, "TRadioButton") || Is(c, "TCustomRadioGroup");
    k.filler = Is(c, "TDBGrid") || Is(c, "TCustomMemo") || Is(c, "TListBox") || Is(c, "TTreeView") ||
               Is(c, "TListView") || Is(c, "TDBCtrlGrid") || Is(c, "TcxGrid") || Is(c, "TDBPlanner") ||
               Is(c, "TPageControl") || Is(c, "TcxMemo");
    k.box = Is(c, "TPanel") || Is(c, "TGroupBox") || Is(c, "TScrollBox") || Is(c, "TBevel");
    return kinds.emplace(c.ClassName(), k).first->second;
}
bool IsLabel(const Control& c) { return KindOf(c).label; }
bool IsButton(const Control& c) { return KindOf(c).button; }
bool IsOwnRow(const Control& c) { return KindOf(c).ownRow; }
bool IsFiller(const Control& c) { return KindOf(c).filler; }
bool IsBox(const Control& c) { return KindOf(c).box; }

// Room a speed button's picture takes beside its caption.
int GlyphWidth(const Control& c) {
    const auto* s = dynamic_cast<const SpeedButton*>(&c);
    return s && s->Glyph() != ButtonGlyph::glNone ? 20 : 0;
}

// Natural sizes of one layout pass: a container's is asked by each of its ancestors.
// How many columns the pass lays long runs of fields in.
// kTwoNotBeside: two columns, but not in a container that stands beside another. The room
// is the screen's width: no container takes two columns wider than that.
constexpr int kTwoNotBeside = 3;
std::unordered_map<const Control*, Extent>* passSizes = nullptr;
int passColumns = 1;
int passRoomWidth = 0;
struct Pass {
    std::unordered_map<const Control*, Extent> sizes;
    std::unordered_map<const Control*, Extent>* outer = passSizes;
    int outerColumns = passColumns, outerRoom = passRoomWidth;
    explicit Pass(int columns = 1, int roomWidth = 0) {
        passSizes = &sizes;
        passColumns = columns;
        passRoomWidth = roomWidth;
    }
    ~Pass() {
        passSizes = outer;
        passColumns = outerColumns;
        passRoomWidth = outerRoom;
    }
};
bool FitsTheRoom(int width) { return passRoomWidth <= 0 || width <= passRoomWidth; }

bool Laid(const Control& c) {
    if (!c.Visible()) return false;
    if (dynamic_cast<const TabSheet*>(&c)) return false;  // placed by its page control
    return true;
}
bool Aligned(const Control& c) { return c.GetAlign() != Align::alNone && c.GetAlign() != Align::alCustom; }

// The content's top-left corner inside a container.
int TopInset(const Control& c) { return Is(c, "TGroupBox") ? kGroupCaption : 0; }

int Items(const Control& c) {
    if (const auto* g = dynamic_cast<const CustomRadioGroup*>(&c)) return g->Items().Count();
    return 0;
}
int WidestItem(const Control& c, const core::StringList& items) {
    int w = 0;
    for (int i = 0; i < items.Count(); ++i) w = std::max(w, TextWidth(c, items[i]));
    return w;
}

// Characters an edit is made for: its MaxLength, or its field's size, up to a limit.
int EditChars(const Control& c) {
    int n = 0;
    if (const auto* e = dynamic_cast<const CustomEdit*>(&c)) n = e->MaxLength();
    if (n <= 0)
        if (const auto* d = dynamic_cast<const DBEdit*>(&c))
            if (const db::Field* f = d->GetField()) n = f->Size() > 0 ? f->Size() : 12;
    if (n <= 0) n = 20;
    return std::clamp(n, 4, 40);
}

int ColumnsWidth(const cxGrid& grid);

Extent LeafSize(const Control& c) {
    const int cw = CharWidth(c);
    if (IsLabel(c)) return {TextWidth(c, c.Caption()) + cw, LineHeight(c)};
    if (Is(c, "TDBText")) return {std::max(TextWidth(c, c.Caption()), 16 * cw), LineHeight(c)};
    if (const auto* t = dynamic_cast<const ToolButton*>(&c);
        t && (t->Style() == ToolButtonStyle::tbsSeparator || t->Style() == ToolButtonStyle::tbsDivider))
        return {8, kButtonHeight};
    if (IsButton(c)) {
        if (c.Caption().empty()) return {kButtonHeight, kButtonHeight};
        // A search button beside its field is as high as the field.
        if (c.Caption() == "...") return {std::max(kButtonHeight, TextWidth(c, c.Caption()) + 12), kEditHeight};
        return {std::max(75, TextWidth(c, c.Caption()) + 2 * kMargin + GlyphWidth(c)), kButtonHeight};
    }
    if (Is(c, "TCustomCheckBox") || Is(c, "TRadioButton")) return {TextWidth(c, c.Caption()) + 24, 17};
    if (Is(c, "TCustomRadioGroup")) {
        const auto& g = dynamic_cast<const CustomRadioGroup&>(c);
        const int cols = std::max(1, g.Columns());
        const int rows = (Items(c) + cols - 1) / cols;
        const int w = std::max(TextWidth(c, c.Caption()) + 16, cols * (WidestItem(c, g.Items()) + 32));
        return {w + 2 * kMargin, kGroupCaption + std::max(1, rows) * 22 + kMargin};
    }
    if (Is(c, "TDateEdit") || Is(c, "TDBDateEdit") || Is(c, "TcxDateEdit")) return {11 * cw + 30, kEditHeight};
    if (Is(c, "TCurrencyEdit") || Is(c, "TcxCurrencyEdit") || Is(c, "TcxCalcEdit")) return {16 * cw + 8, kEditHeight};
    if (Is(c, "TSpinEdit")) return {10 * cw + 20, kEditHeight};
    if (const auto* l = dynamic_cast<const CustomListControl*>(&c); l && !IsFiller(c))
        return {std::clamp(WidestItem(c, l->Items()) + 30, 120, 360), kEditHeight};
    if (Is(c, "TDBLookupComboBox")) return {30 * cw, kEditHeight};
    // A memo is an edit too, but of several lines: at least three show.
    if (Is(c, "TCustomMemo")) return {320, 3 * LineHeight(c) + 8};
    if (Is(c, "TCustomEdit") || Is(c, "TcxCustomEdit")) return {EditChars(c) * (cw + 1) + 10, kEditHeight};
    if (Is(c, "TStatusBar")) return {200, LineHeight(c) + 6};
    if (Is(c, "TProgressBar")) return {150, 16};
    if (Is(c, "TBevel")) return {2, 2};
    // An empty panel without caption is a spacer.
    if (Is(c, "TPanel") && c.Caption().empty()) return {2 * kMargin, 4};
    if (Is(c, "TImage")) return {32, 32};
    // A grid pack asks for the width of its columns: its window takes the screen's width
    // rather than hide them.
    if (const auto* g = dynamic_cast<const cxGrid*>(&c)) return {std::max(400, ColumnsWidth(*g)), kFillerMinHeight};
    if (IsFiller(c)) return {Is(c, "TCustomMemo") ? 320 : 400, kFillerMinHeight};
    return {10 * cw, kEditHeight};
}

struct Placement {
    Control* c;
    int left, top, width, height;
};

// What a layout pass computes for one container: children's places and the content size.
struct Flow {
    std::vector<Placement> places;
    Extent content;
};

Flow Arrange(const WinControl& box, int width, int height);

// Natural size of a container from its content.
Extent ContainerSize(const WinControl& w) {
    if (const auto* pc = dynamic_cast<const PageControl*>(&w)) {
        Extent e{200, 80};
        for (int i = 0; i < pc->PageCount(); ++i) {
            const Extent s = ContainerSize(*pc->Pages(i));

            e.width = std::max(e.width, s.width);
            e.height = std::max(e.height, s.height);
        }
        return {e.width + 4, e.height + TabHeader(*pc) + 4};
    }
    const Extent c = Arrange(w, 0, 0).content;
    return c;
}

bool HasLaidChildren(const WinControl& w) {
    if (dynamic_cast<const PageControl*>(&w)) return true;
    return std::any_of(w.ChildControls().begin(), w.ChildControls().end(), [](Control* k) { return Laid(*k); });
}

Extent Measure(const Control& c);

// Which of the sizes the window set are kept as they are. A size set for what shows text or
// holds controls is a least size: the content a person must read or reach is not cut. A size
// of 0 hides the control on purpose and is kept.
unsigned Kept(const Control& c) {
    const unsigned x = c.ExplicitBounds();
    bool least = false;
    if (IsLabel(c)) {
        const auto* l = dynamic_cast<const Label*>(&c);
        least = !(l && l->WordWrap());
    } else if (Is(c, "TCustomRadioGroup") || Is(c, "TDBGrid") || Is(c, "TcxGrid") || IsButton(c) ||
               Is(c, "TCustomCheckBox") || Is(c, "TRadioButton")) {
        least = true;
    } else if (const auto* w = dynamic_cast<const WinControl*>(&c);
               w && !IsFiller(c) && !Is(c, "TScrollBox") && HasLaidChildren(*w)) {
        least = true;
    }
    if (!least) return x;
    unsigned kept = x & (Control::kLeft | Control::kTop);
    if ((x & Control::kWidth) && c.Width() == 0) kept |= Control::kWidth;
    if ((x & Control::kHeight) && c.Height() == 0) kept |= Control::kHeight;
    return kept;
}

Extent Natural(const Control& c) {
    if (!passSizes) return Measure(c);
    auto it = passSizes->find(&c);
    if (it != passSizes->end()) return it->second;
    const Extent e = Measure(c);
    passSizes->emplace(&c, e);
    return e;
}

Extent Measure(const Control& c) {
    Extent e;
    const auto* w = dynamic_cast<const WinControl*>(&c);
    if (w && !IsFiller(c) && !Is(c, "TCustomRadioGroup") && HasLaidChildren(*w)) e = ContainerSize(*w);
    else if (w && Is(c, "TPageControl")) e = ContainerSize(*w);
    else e = LeafSize(c);
    const unsigned x = Kept(c);
    // A button set narrower than its default keeps the width, so far as its caption fits.
    if (IsButton(c) && (c.ExplicitBounds() & Control::kWidth) && !(x & Control::kWidth))
        e.width = c.Caption().empty() ? 0 : TextWidth(c, c.Caption()) + kButtonTextPad + GlyphWidth(c);
    if (x & Control::kWidth) e.width = c.Width();
    else if (c.ExplicitBounds() & Control::kWidth) e.width = std::max(e.width, c.Width());
    if (x & Control::kHeight) e.height = c.Height();
    else if (c.ExplicitBounds() & Control::kHeight) e.height = std::max(e.height, c.Height());
    return e;
}

// Windowed buttons in tab order, the others where they were made.
std::vector<Control*> InTabOrder(std::vector<Control*> v) {
    std::stable_sort(v.begin(), v.end(), [](Control* a, Control* b) {
        auto* wa = dynamic_cast<WinControl*>(a);
        auto* wb = dynamic_cast<WinControl*>(b);
        return wa && wb && wa->TabOrder() < wb->TabOrder();
    });
    return v;
}

struct Row {
    enum Kind { Field, Own, Buttons, Box } kind = Field;
    Control* label = nullptr;
    std::vector<Control*> items;
};

// What sits beside a field on its row: the search button without caption and the
// description shown after it.
bool Companion(const Control& c) {
    return (IsButton(c) && (c.Caption().empty() || c.Caption() == "...")) || Is(c, "TDBText") || IsDescriptionField(c);
}

// The lookup button comes right after its field, before the description, wherever the form
// made it: the clerk finds the button where the field ends.
void Companions(const std::vector<Control*>& free, const Control* field, Row& row, std::vector<const Control*>& used) {
    auto at = std::find(free.begin(), free.end(), field);
    const size_t first = row.items.size();
    for (auto it = at == free.end() ? at : at + 1; it != free.end() && Companion(**it); ++it) {
        if (std::find(used.begin(), used.end(), *it) != used.end()) break;
        row.items.push_back(*it);
        used.push_back(*it);
    }
    std::stable_partition(row.items.begin() + static_cast<std::ptrdiff_t>(first), row.items.end(),
                          [](const Control* c) { return IsButton(*c); });
}

// Some label of the container names the control.
bool Labelled(const std::vector<Control*>& free, const Control& c) {
    return std::any_of(free.begin(), free.end(), [&c](const Control* k) {
        const auto* l = dynamic_cast<const Label*>(k);
        return l && l->FocusControl() == &c;
    });
}

// Rows of the controls that have no Align: label and field, own rows, button rows, boxes;
// the fillers go last and share what is left.
// A search panel keeps to few rows: the check boxes and radio buttons that follow one another
// share a row, and a field without a label of its own goes on the row of the field before it
// ("Pesquisar por" [campo] [como] [texto]).
void BuildRows(const std::vector<Control*>& free, std::vector<Row>& rows, std::vector<Control*>& fillers,
               bool compact) {
    std::vector<const Control*> used;
    auto isUsed = [&](const Control* c) { return std::find(used.begin(), used.end(), c) != used.end(); };
    auto fieldLike = [](const Control& c) { return !IsLabel(c) && !IsButton(c) && !IsOwnRow(c) && !IsFiller(c) && !IsBox(c); };
    for (size_t i = 0; i < free.size(); ++i) {
        Control* c = free[i];
        if (isUsed(c)) continue;
        if (c->SameRow() && !rows.empty() && (rows.back().kind == Row::Box || rows.back().kind == Row::Own) &&
            (IsBox(*c) || IsOwnRow(*c))) {
            // Boxes, radio groups and ticks the description stands side by side.
            rows.back().kind = Row::Box;
            rows.back().items.push_back(c);
            continue;
        }
        if (c->SameRow() && !rows.empty() && rows.back().kind == Row::Field &&
            (!rows.back().items.empty() || rows.back().label) && !IsFiller(*c)) {
            // The description put it beside what comes before (a caption's value after a caption
            // alone): a label brings its field along.
            Row& row = rows.back();
            row.items.push_back(c);
            used.push_back(c);
            Control* target = nullptr;
            if (IsLabel(*c)) {
                if (auto* l = dynamic_cast<Label*>(c); l && l->FocusControl() &&
                    std::find(free.begin(), free.end(), l->FocusControl()) != free.end() && !isUsed(l->FocusControl()))
                    target = l->FocusControl();
                else if (i + 1 < free.size() && !isUsed(free[i + 1]) && fieldLike(*free[i + 1]))
                    target = free[i + 1];
            }
            if (target) {
                row.items.push_back(target);
                used.push_back(target);
            }
            Companions(free, target ? target : c, row, used);
            continue;
        }
        if (IsLabel(*c)) {
            Control* target = nullptr;
            if (auto* l = dynamic_cast<Label*>(c); l && l->FocusControl() &&
                std::find(free.begin(), free.end(), l->FocusControl()) != free.end() && !isUsed(l->FocusControl()))
                target = l->FocusControl();
            for (size_t j = i + 1; !target && j < free.size() && !IsLabel(*free[j]); ++j)
                if (!isUsed(free[j]) && fieldLike(*free[j])) target = free[j];
            if (target) used.push_back(target);
            rows.push_back({Row::Field, c, target ? std::vector<Control*>{target} : std::vector<Control*>{}});
            if (target) Companions(free, target, rows.back(), used);
            // A label naming a code the clerk cannot type (shown from the choice beside it):
            // the field after it without a label of its own is that choice, on the same row.
            if (target && IsDescriptionField(*target)) {
                auto next = std::find(free.begin(), free.end(), target);
                while (next != free.end() && isUsed(*next)) ++next;
                if (next != free.end() && fieldLike(**next) && !IsDescriptionField(**next) && !Labelled(free, **next)) {
                    rows.back().items.push_back(*next);
                    used.push_back(*next);
                    Companions(free, *next, rows.back(), used);
                }
            }
        } else if (IsFiller(*c) && Is(*c, "TCustomMemo") && i > 0 && i + 1 < free.size() && !rows.empty() &&
                   rows.back().kind == Row::Field && rows.back().label == free[i - 1] && rows.back().items.empty()) {
            // A memo under the label that names it, amid other rows, stays there rather than
            // going to the bottom away from its label.
            rows.push_back({Row::Box, nullptr, {c}});
        } else if (IsFiller(*c)) {
            fillers.push_back(c);
        } else if (IsButton(*c)) {
            if (rows.empty() || rows.back().kind != Row::Buttons) rows.push_back({Row::Buttons, nullptr, {}});
            rows.back().items.push_back(c);
        } else if (IsOwnRow(*c)) {
            // Radio buttons with radio buttons, check boxes with check boxes.
            auto sameKind = [c](const Control& o) {
                return Is(*c, "TRadioButton") ? Is(o, "TRadioButton") : Is(*c, "TCustomCheckBox") && Is(o, "TCustomCheckBox");
            };
            if (compact && i > 0 && !rows.empty() && rows.back().kind == Row::Own &&
                rows.back().items.back() == free[i - 1] && sameKind(*free[i - 1]))
                rows.back().items.push_back(c);
            else
                rows.push_back({Row::Own, nullptr, {c}});
        } else if (IsBox(*c)) {
            rows.push_back({Row::Box, nullptr, {c}});
        } else if (compact && i > 0 && !rows.empty() && rows.back().kind == Row::Field && !rows.back().items.empty() &&
                   rows.back().items.back() == free[i - 1]) {
            rows.back().items.push_back(c);
            used.push_back(c);
            Companions(free, c, rows.back(), used);
        } else {
            rows.push_back({Row::Field, nullptr, {c}});
            Companions(free, c, rows.back(), used);
        }
    }
}

// A row of buttons from the left, as a tool bar or button panel shows them.
int ButtonRow(const std::vector<Control*>& buttons, int x, int y, std::vector<Placement>& out) {
    int h = 0;
    for (Control* b : InTabOrder(buttons)) {
        const Extent e = Natural(*b);
        out.push_back({b, x, y, e.width, e.height});
        x += e.width + (Is(*b, "TToolButton") ? 0 : kColGap);
        h = std::max(h, e.height);
    }
    return h;
}

// Width of the label column of rows [from, to): the widest label beside a field.
int LabelColumn(const std::vector<Row>& rows, size_t from, size_t to) {
    int w = 0;
    for (size_t i = from; i < to; ++i)
        if (rows[i].kind == Row::Field && rows[i].label && !rows[i].items.empty())
            w = std::max(w, Natural(*rows[i].label).width);
    return w;
}

// The width a label-and-field row asks for, from its column's left edge.
int RowWidth(const Row& r, int labelCol) {
    if (r.label && r.items.empty()) return Natural(*r.label).width;
    int w = labelCol ? labelCol + kColGap : 0;
    for (size_t i = 0; i < r.items.size(); ++i) w += Natural(*r.items[i]).width + (i ? kColGap : 0);
    return w;
}

// Places a label-and-field row (or a row of its own) in the column starting at colX, its
// fields right of the label column; limit, when not 0, is the column's right edge. Returns
// the row's height; right grows to the row's far edge (from x0's margin).
int FieldRow(const Row& r, int colX, int labelCol, int y, int limit, int x0, int& right, std::vector<Placement>& out) {
    const int fieldX = colX + (labelCol ? labelCol + kColGap : 0);
    int x = r.label && r.items.empty() ? colX : fieldX;
    int h = 0;
    for (Control* c : r.items) h = std::max(h, Natural(*c).height);
    if (r.label) h = std::max(h, Natural(*r.label).height);
    if (r.label && !r.items.empty()) {
        const Extent l = Natural(*r.label);
        // A label beside a memo names it from its first line, as a form's labels do.
        const int beside = Is(*r.items[0], "TCustomMemo") ? std::min(h, kEditHeight) : h;
        out.push_back({r.label, fieldX - kColGap - l.width, y + (beside - l.height) / 2, l.width, l.height});
    } else if (r.label) {
        const Extent l = Natural(*r.label);
        out.push_back({r.label, x, y, l.width, l.height});
        right = std::max(right, x - x0 - kMargin + l.width);
    }
    for (Control* c : r.items) {
        Extent e = Natural(*c);
        if (limit > 0 && !(c->ExplicitBounds() & Control::kWidth)) e.width = std::max(16, std::min(e.width, limit - x));
        out.push_back({c, x, y + (h - e.height) / 2, e.width, e.height});
        right = std::max(right, x - x0 - kMargin + e.width);
        x += e.width + kColGap;
    }
    return h;
}

// Runs of label-and-field rows that go into two columns: when the window would not fit the
// screen in one, every run of at least kSplitRows such rows; in a search panel, of at least
// kSplitSearchRows.
std::vector<std::pair<size_t, size_t>> ColumnRuns(const std::vector<Row>& rows, bool searchPanel) {
    std::vector<std::pair<size_t, size_t>> runs;
    const size_t least = searchPanel ? kSplitSearchRows : kSplitRows;
    if (passColumns < 2 && !searchPanel) return runs;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        // A radio group is a box of its own items: it ends a run and keeps the whole width.
        while (j < rows.size() && (rows[j].kind == Row::Field ||
                                   (rows[j].kind == Row::Own && !Is(*rows[j].items[0], "TCustomRadioGroup"))))
            ++j;
        if (j - i >= least) runs.emplace_back(i, j);
        i = j == i ? i + 1 : j;
    }
    return runs;
}

// A box takes the column's width (colWidth, 0 when measuring); boxes put side by side keep
// their own widths. Returns the row's height.
int BoxRow(const Row& r, int colX, int y, int colWidth, int x0, int& right, std::vector<Placement>& out) {
    int x = colX, h = 0;
    for (size_t i = 0; i < r.items.size(); ++i) {
        Control* c = r.items[i];
        const Extent e = Natural(*c);
        int w = e.width;
        if (colWidth > 0 && r.items.size() == 1 && !(c->ExplicitBounds() & Control::kWidth)) w = colWidth;
        out.push_back({c, x, y, w, e.height});
        right = std::max(right, x - x0 - kMargin + e.width);
        h = std::max(h, e.height);
        x += e.width + kColGap;
    }
    return h;
}

// Places a row of any kind in the column starting at colX, colWidth wide (0 when measuring);
// boxes take the column's width. Returns its height.
int PlaceRow(const Row& r, int colX, int labelCol, int y, int colWidth, int x0, int& right,
             std::vector<Placement>& out) {
    if (r.kind == Row::Buttons) {
        const size_t first = out.size();
        const int h = ButtonRow(r.items, colX, y, out);
        for (size_t i = first; i < out.size(); ++i) right = std::max(right, out[i].left + out[i].width - x0 - kMargin);
        return h;
    }
    if (r.kind == Row::Box) return BoxRow(r, colX, y, colWidth, x0, right, out);
    return FieldRow(r, colX, labelCol, y, colWidth > 0 ? colX + colWidth : 0, x0, right, out);
}

// A long flow of rows of every kind (fields, boxes, ticks, radio groups) in two columns side
// by side, split where the two come out nearest in height.
Extent TwoColumns(const std::vector<Row>& rows, int x0, int y0, int width, std::vector<Placement>& out) {
    const int inner = width > 0 ? width - 2 * kMargin : 0;
    std::vector<int> heights, widths;
    for (const Row& r : rows) {
        std::vector<Placement> scratch;
        int right = 0;
        heights.push_back(PlaceRow(r, 0, 0, 0, 0, -kMargin, right, scratch));
    }
    int total = 0;
    for (const int h : heights) total += h + kRowGap;
    size_t mid = 1;
    for (int acc = 0, best = total, k = 1; k < static_cast<int>(rows.size()); ++k) {
        acc += heights[static_cast<size_t>(k) - 1] + kRowGap;
        if (std::max(acc, total - acc) < best) best = std::max(acc, total - acc), mid = static_cast<size_t>(k);
    }
    const int labelsA = LabelColumn(rows, 0, mid), labelsB = LabelColumn(rows, mid, rows.size());
    int widthA = 0, widthB = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        std::vector<Placement> scratch;
        PlaceRow(rows[k], 0, k < mid ? labelsA : labelsB, 0, 0, -kMargin, k < mid ? widthA : widthB, scratch);
    }
    // The second column starts halfway when there is room for it there.
    const int colA = x0 + kMargin;
    const int xB = colA + std::max(widthA + kColumnGap, std::min(inner / 2, inner - widthB));
    int yA = y0 + kMargin, yB = yA, right = 0;
    for (size_t k = 0; k < mid; ++k)
        yA += PlaceRow(rows[k], colA, labelsA, yA, inner > 0 ? xB - kColumnGap - colA : 0, x0, right, out) + kRowGap;
    for (size_t k = mid; k < rows.size(); ++k)
        yB += PlaceRow(rows[k], xB, labelsB, yB, inner > 0 ? colA + inner - xB : 0, x0, right, out) + kRowGap;
    return {right + 2 * kMargin, std::max(yA, yB) - kRowGap + kMargin - y0};
}

// The controls without Align, in the rectangle (x, y, width, height); width or height 0
// measures instead.
Extent FlowFree(const std::vector<Control*>& free, int x0, int y0, int width, int height, bool buttonBar,
                bool toolBar, bool compact, std::vector<Placement>& out) {
    if (free.empty()) return {};
    if (buttonBar) {
        const int h = ButtonRow(free, x0 + kMargin, y0 + kButtonPadY, out);
        int right = x0;
        for (const Placement& p : out) right = std::max(right, p.left + p.width);
        return {right - x0 + kMargin, h + kButtonPadY + (toolBar ? 0 : kButtonPadY)};
    }
    std::vector<Row> rows;
    std::vector<Control*> fillers;
    BuildRows(free, rows, fillers, compact);
    const auto runs = ColumnRuns(rows, compact);
    // A window too tall for the screen whose page holds boxes among its rows, or no long run of
    // fields: the rows themselves, boxes and all, go into two columns.
    const bool boxes = std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.kind == Row::Box; });
    if (passColumns >= 2 && !compact && (runs.empty() || boxes) && fillers.empty() && rows.size() >= kSplitRows) {
        std::vector<Placement> two;
        const Extent e = TwoColumns(rows, x0, y0, width, two);
        if (FitsTheRoom(e.width)) {
            out.insert(out.end(), two.begin(), two.end());
            return e;
        }
    }
    auto inRun = [&](size_t i) {
        return std::any_of(runs.begin(), runs.end(), [i](const auto& r) { return i >= r.first && i < r.second; });
    };
    int labelCol = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!inRun(i)) labelCol = std::max(labelCol, LabelColumn(rows, i, i + 1));
    const int inner = width > 0 ? width - 2 * kMargin : 0;
    const int limit = x0 + kMargin + inner;
    int y = y0 + kMargin, right = 0;
    for (size_t i = 0; i < rows.size();) {
        const Row& r = rows[i];
        const auto run = std::find_if(runs.begin(), runs.end(), [i](const auto& k) { return k.first == i; });
        if (run != runs.end()) {
            // Two columns side by side, the first half of the rows on the left, each with its
            // own label column; the right one starts halfway when the container is wide.
            const size_t mid = run->first + (run->second - run->first + 1) / 2;
            const int labelsA = LabelColumn(rows, run->first, mid), labelsB = LabelColumn(rows, mid, run->second);
            int widthA = 0, widthB = 0;
            for (size_t k = run->first; k < mid; ++k) widthA = std::max(widthA, RowWidth(rows[k], labelsA));
            for (size_t k = mid; k < run->second; ++k) widthB = std::max(widthB, RowWidth(rows[k], labelsB));
            const int xB = x0 + kMargin + std::max(widthA + kColumnGap, std::min(inner / 2, inner - widthB));
            int yA = y, yB = y;
            for (size_t k = run->first; k < mid; ++k)
                yA += FieldRow(rows[k], x0 + kMargin, labelsA, yA, inner > 0 ? xB - kColumnGap : 0, x0, right, out) +
                      kRowGap;
            for (size_t k = mid; k < run->second; ++k)
                yB += FieldRow(rows[k], xB, labelsB, yB, inner > 0 ? limit : 0, x0, right, out) + kRowGap;
            y = std::max(yA, yB);
            i = run->second;
            continue;
        }
        int h = 0;
        if (r.kind == Row::Buttons) {
            h = ButtonRow(r.items, x0 + kMargin, y, out);
            for (const Control* b : r.items) right = std::max(right, Natural(*b).width);
            right = std::max(right, static_cast<int>(r.items.size()) * (75 + kColGap));
        } else if (r.kind == Row::Box) {
            h = BoxRow(r, x0 + kMargin, y, inner, x0, right, out);
        } else {
            h = FieldRow(r, x0 + kMargin, labelCol, y, inner > 0 ? limit : 0, x0, right, out);
        }
        y += h + kRowGap;
        ++i;
    }
    // Fillers share the height that is left, each at least its natural height.
    const int left = height > 0 ? y0 + height - kMargin - y : 0;
    const int n = static_cast<int>(fillers.size());
    for (Control* f : fillers) {
        Extent e = Natural(*f);
        int h = e.height;
        if (left > 0 && !(f->ExplicitBounds() & Control::kHeight)) h = std::max(e.height, left / n - (n > 1 ? kRowGap : 0));
        const int w = inner > 0 && !(f->ExplicitBounds() & Control::kWidth) ? inner : e.width;
        out.push_back({f, x0 + kMargin, y, w, h});
        right = std::max(right, e.width);
        y += h + kRowGap;
    }
    return {right + 2 * kMargin, y - kRowGap + kMargin - y0};
}

bool IsButtonBar(const WinControl& box, const std::vector<Control*>& free) {
    if (free.empty()) return false;
    const bool allButtons = std::all_of(free.begin(), free.end(), [](Control* c) { return IsButton(*c); });
    return allButtons && (Is(box, "TToolBar") || Is(box, "TPanel"));
}

bool HasFiller(const WinControl& box);

// A panel of a row or two of fields that stacks at the top of its container.
bool ShortTopPanel(const Control& c) {
    const auto* w = dynamic_cast<const WinControl*>(&c);
    if (!w || c.GetAlign() != Align::alTop || !Laid(c) || !(Is(c, "TPanel") || Is(c, "TGroupBox")) ||
        IsSearchPanel(c) || HasFiller(*w))
        return false;
    for (const Control* k : w->ChildControls())
        if (Laid(*k) && (Aligned(*k) || IsBox(*k) || Is(*k, "TPageControl"))) return false;
    return true;
}

Extent TopPanelColumns(const std::vector<Control*>& run, int x, int y, int width, std::vector<Placement>& out);

// Runs of two or more such panels one after the other: in a window too tall for the screen
// they stand in two columns side by side, split where the two come out nearest in height.
std::vector<std::vector<Control*>> TopPanelRuns(const WinControl& box) {
    std::vector<std::vector<Control*>> runs;
    if (passColumns < 2) return runs;
    std::vector<Control*> run;
    auto end = [&] {
        std::vector<Placement> scratch;
        if (run.size() >= 2 && FitsTheRoom(TopPanelColumns(run, 0, 0, 0, scratch).width)) runs.push_back(run);
        run.clear();
    };
    for (Control* c : box.ChildControls()) {
        if (!Laid(*c)) continue;
        if (ShortTopPanel(*c)) run.push_back(c);
        else end();
    }
    end();
    return runs;
}

// Places a run of top panels in two columns from (x, y) across width (0 when measuring);
// returns the size they take.
Extent TopPanelColumns(const std::vector<Control*>& run, int x, int y, int width, std::vector<Placement>& out) {
    int total = 0;
    for (const Control* c : run) total += Natural(*c).height;
    size_t mid = 1;
    for (int acc = 0, best = total, k = 1; k < static_cast<int>(run.size()); ++k) {
        acc += Natural(*run[static_cast<size_t>(k) - 1]).height;
        if (std::max(acc, total - acc) < best) best = std::max(acc, total - acc), mid = static_cast<size_t>(k);
    }
    int wA = 0, wB = 0, hA = 0, hB = 0;
    for (size_t k = 0; k < run.size(); ++k) (k < mid ? wA : wB) = std::max(k < mid ? wA : wB, Natural(*run[k]).width);
    if (width > 0) {
        // What the two do not need is shared between them.
        wA += std::max(0, width - wA - wB) / 2;
        wB = std::max(1, width - wA);
    }
    for (size_t k = 0; k < run.size(); ++k) {
        const int hk = Natural(*run[k]).height;
        if (k < mid) out.push_back({run[k], x, y + hA, wA, hk}), hA += hk;
        else out.push_back({run[k], x + wA, y + hB, wB, hk}), hB += hk;
    }
    return {wA + wB, std::max(hA, hB)};
}

// A container beside another one (aligned to a side, or the client of one that has a side
// panel): its width adds to its neighbour's, so its rows keep to one column.
bool Beside(const Control& box) {
    for (const Control* a = &box; a && a->Parent(); a = a->Parent()) {
        if (a->GetAlign() == Align::alLeft || a->GetAlign() == Align::alRight) return true;
        if (a->GetAlign() == Align::alClient)
            for (const Control* k : a->Parent()->ChildControls())
                if (k != a && Laid(*k) && (k->GetAlign() == Align::alLeft || k->GetAlign() == Align::alRight))
                    return true;
    }
    return false;
}

Flow Arrange(const WinControl& box, int width, int height) {
    Flow f;
    struct OneColumn {
        int columns = passColumns;
        explicit OneColumn(bool beside) {
            if (beside) passColumns = 1;
        }
        ~OneColumn() { passColumns = columns; }
    } oneColumn(passColumns == kTwoNotBeside && Beside(box));
    const bool measure = width <= 0;
    int x = 0, y = TopInset(box), w = width, h = height > 0 ? height - TopInset(box) : 0;
    int extraW = 0, extraH = TopInset(box), sideH = 0, clientW = 0, clientH = 0;
    std::vector<Control*> free, client, placed;
    const auto panelRuns = TopPanelRuns(box);
    for (Control* c : box.ChildControls()) {
        if (!Laid(*c)) continue;
        if (const auto run = std::find_if(panelRuns.begin(), panelRuns.end(),
                                          [c](const auto& r) { return std::find(r.begin(), r.end(), c) != r.end(); });
            run != panelRuns.end()) {
            if (run->front() != c) continue;
            const Extent e = TopPanelColumns(*run, x, y, measure ? 0 : w, f.places);
            y += e.height, h -= e.height, extraH += e.height, clientW = std::max(clientW, e.width + extraW);
            continue;
        }
        if (!Aligned(*c)) {
            // A control the window places itself takes no row of the flow.
            if ((c->ExplicitBounds() & (Control::kLeft | Control::kTop)) == (Control::kLeft | Control::kTop)) {
                const Extent e = Natural(*c);
                f.places.push_back({c, c->Left(), c->Top(), e.width, e.height});
                placed.push_back(c);
            } else {
                free.push_back(c);
            }
            continue;
        }
        Extent e = Natural(*c);
        switch (c->GetAlign()) {
            case Align::alTop:
                f.places.push_back({c, x, y, w, e.height});
                y += e.height, h -= e.height, extraH += e.height, clientW = std::max(clientW, e.width + extraW);
                break;
            case Align::alBottom:
                f.places.push_back({c, x, y + h - e.height, w, e.height});
                h -= e.height, extraH += e.height, clientW = std::max(clientW, e.width + extraW);
                break;
            case Align::alLeft:
                f.places.push_back({c, x, y, e.width, h});
                x += e.width, w -= e.width, extraW += e.width, sideH = std::max(sideH, e.height);
                break;
            case Align::alRight:
                f.places.push_back({c, x + w - e.width, y, e.width, h});
                w -= e.width, extraW += e.width, sideH = std::max(sideH, e.height);
                break;
            default:
                client.push_back(c);
        }
    }
    // Controls without Align take their rows first; a client-aligned control gets what is
    // left below them.
    std::vector<Placement> freePlaces;
    const bool bar = IsButtonBar(box, free);
    const Extent fr = FlowFree(free, x, y, measure ? 0 : w, measure || !client.empty() ? 0 : h, bar,
                               Is(box, "TToolBar"), IsSearchPanel(box), freePlaces);
    f.places.insert(f.places.end(), freePlaces.begin(), freePlaces.end());
    const int used = client.empty() ? 0 : fr.height;
    for (Control* c : client) {
        const Extent e = Natural(*c);
        f.places.push_back({c, x, y + used, w, h - used});
        clientW = std::max(clientW, e.width + extraW);
        clientH = std::max(clientH, e.height + used);
    }
    clientW = std::max({clientW, fr.width + extraW});
    clientH = std::max({clientH, fr.height, sideH});
    // A control the window places itself needs the room up to its far edge.
    for (const auto* group : {&free, &placed})
      for (Control* c : *group) {
        const unsigned k = c->ExplicitBounds();
        if (k & Control::kLeft) clientW = std::max(clientW, c->Left() + Natural(*c).width);
        if (k & Control::kTop) clientH = std::max(clientH, c->Top() - TopInset(box) + Natural(*c).height);
    }
    f.content = {std::max(clientW, 1), extraH + clientH};
    return f;
}

// A column is at least as wide as its title, so that no title is cut.
void FitColumnTitles(DBGrid& grid) {
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        Column* col = grid.Columns(i);
        const std::string title = col->ShownTitle();
        if (!title.empty()) col->SetWidth(std::max(col->Width(), TextWidth(grid, title) + kTitlePad));
    }
}

// The least a number shows in its display format: "0,00" for "##,###,##0.00".
std::string FormatSample(const std::string& format) {
    const std::string f = format.substr(0, format.find(';'));
    const size_t point = f.find('.');
    std::string sample = "0";
    if (point != std::string::npos) {
        const size_t decimals = f.find_first_not_of('0', point + 1);
        const size_t n = (decimals == std::string::npos ? f.size() : decimals) - point - 1;
        if (n > 0) sample += "," + std::string(n, '0');
    }
    return sample;
}

bool IsNumber(const db::Field& f) {
    return f.DataType() == db::FieldType::Float || f.DataType() == db::FieldType::Integer ||
           f.DataType() == db::FieldType::Smallint;
}

// How many rows a column is measured over: enough for a screen of them.
constexpr int kMeasuredRows = 25;

// Once its rows are read, a column is as wide as its title and what it shows, a number in its
// display format (the width the description gave it is a guess made for any value); a long
// text is cut at kWidestText.
constexpr int kWidestText = 240;
int ColumnWidth(const cxGrid& grid, const cxGridDBTableView& v, const cxGridDBColumn& col) {
    const int title = col.Caption().empty() ? 0 : TextWidth(grid, col.Caption()) + kTitlePad;
    const db::Field* f = col.Visible() && !col.IsListColumn() ? col.Field() : nullptr;
    if (!f) return std::max(col.Width(), title);
    db::DataSet* ds = v.DataSet();
    const int rows = std::min(ds->RecordCount(), kMeasuredRows);
    int shown = IsNumber(*f) ? TextWidth(grid, FormatSample(f->DisplayFormat())) + kCellPad : 0;
    for (int r = 1; r <= rows; ++r) shown = std::max(shown, TextWidth(grid, v.DisplayText(r, col)) + kCellPad);
    return std::max(title, IsNumber(*f) ? shown : std::min(shown, kWidestText));
}

void FitColumnTitles(cxGrid& grid) {
    cxGridDBTableView* v = grid.ActiveView();
    for (int i = 0; v && i < v->ColumnCount(); ++i) v->Columns(i)->SetWidth(ColumnWidth(grid, *v, *v->Columns(i)));
}

// A grid pack's room for all its columns, beside its frame and scroll bar.
int ColumnsWidth(const cxGrid& grid) {
    const cxGridDBTableView* v = grid.ActiveView();
    int w = 4 + kScrollBarWidth;
    for (int i = 0; v && i < v->ColumnCount(); ++i)
        if (v->Columns(i)->Visible()) w += ColumnWidth(grid, *v, *v->Columns(i));
    return w;
}

void Apply(WinControl& box) {
    if (auto* g = dynamic_cast<DBGrid*>(&box)) FitColumnTitles(*g);
    if (auto* g = dynamic_cast<cxGrid*>(&box)) FitColumnTitles(*g);
    if (auto* pc = dynamic_cast<PageControl*>(&box)) {
        for (int i = 0; i < pc->PageCount(); ++i) {
            TabSheet* s = pc->Pages(i);
            const int cabecalho = TabHeader(*pc);
            s->PlaceAt(2, cabecalho, std::max(1, pc->Width() - 4), std::max(1, pc->Height() - cabecalho - 2));
            Apply(*s);
        }
        return;
    }
    // A page scrolls over what does not fit in it; its aligned controls then stretch over the
    // whole height it scrolls over, none squeezed under another.
    const bool page = dynamic_cast<TabSheet*>(&box) != nullptr;
    const int height = page ? std::max(box.Height(), Natural(box).height) : box.Height();
    const bool scrolls = page && height > box.Height();
    const Flow f = Arrange(box, scrolls ? std::max(1, box.Width() - kScrollBarWidth) : box.Width(), height);
    for (const Placement& p : f.places) {
        // Align decides the sides it stretches, whatever the window set.
        unsigned x = Kept(*p.c);
        switch (p.c->GetAlign()) {
            case Align::alTop:
            case Align::alBottom: x &= Control::kHeight; break;
            case Align::alLeft:
            case Align::alRight: x &= Control::kWidth; break;
            case Align::alClient: x = 0; break;
            default: break;
        }
        p.c->PlaceAt(x & Control::kLeft ? p.c->Left() : p.left, x & Control::kTop ? p.c->Top() : p.top,
                     x & Control::kWidth ? p.c->Width() : std::max(1, p.width),
                     x & Control::kHeight ? p.c->Height() : std::max(1, p.height));
    }
    int bottom = f.content.height;
    for (Control* c : box.ChildControls())
        if (Laid(*c)) bottom = std::max(bottom, c->Top() + c->Height());
    box.SetScrollHeight(bottom > box.Height() ? bottom : 0);
    for (Control* c : box.ChildControls())
        if (auto* w = dynamic_cast<WinControl*>(c); w && Laid(*c)) Apply(*w);
}

bool PageScrolls(const WinControl& box) {
    for (const Control* c : box.ChildControls()) {
        const auto* w = dynamic_cast<const WinControl*>(c);
        if (!w || !c->Visible()) continue;
        if (dynamic_cast<const TabSheet*>(c) && w->ScrollHeight() > w->Height()) return true;
        if (PageScrolls(*w)) return true;
    }
    return false;
}

bool HasFiller(const WinControl& box) {
    for (const Control* c : box.ChildControls()) {
        if (!c->Visible()) continue;
        if (IsFiller(*c)) return true;
        if (const auto* w = dynamic_cast<const WinControl*>(c); w && HasFiller(*w)) return true;
    }
    return false;
}

}  // namespace

int CaptionWidth(const Control& c, const std::string& text) { return TextWidth(c, text); }

bool IsDescriptionField(const Control& c) {
    const auto* e = dynamic_cast<const CustomEdit*>(&c);
    return e && e->ReadOnly() && !e->TabStop() && !IsFiller(c);
}

bool IsSearchPanel(const Control& box) {
    if (box.GetAlign() != Align::alTop && box.GetAlign() != Align::alBottom) return false;
    if (!dynamic_cast<const WinControl*>(&box) || IsFiller(box) || Is(box, "TToolBar") || !box.Parent()) return false;
    for (const Control* c : box.Parent()->ChildControls())
        if (c->Visible() && c->GetAlign() == Align::alClient &&
            (Is(*c, "TDBGrid") || Is(*c, "TcxGrid") || Is(*c, "TDBPlanner")))
            return true;
    return false;
}

Extent NaturalSize(const Control& c) {
    Pass pass;
    return Natural(c);
}

namespace {

// One column of fields unless the window, so laid out, is taller than its room; then two
// where that makes it lower and no wider than the room.
int ColumnsFor(const Form& form, int roomWidth, int roomHeight, Extent& natural) {
    {
        Pass one(1);
        natural = ContainerSize(form);
    }
    if (natural.height <= roomHeight) return 1;
    // Two columns wherever they fit, else only where no neighbour's width adds to them; a
    // grid's columns may ask for more than the room already.
    for (const int columns : {2, kTwoNotBeside}) {
        Pass two(columns, roomWidth);
        const Extent e = ContainerSize(form);
        if (e.height >= natural.height || e.width > std::max(roomWidth, natural.width)) continue;
        natural = e;
        return columns;
    }
    return 1;
}

}  // namespace

void LayOut(Form& form, int screenWidth, int screenHeight) {
    Extent e;
    const int columns = ColumnsFor(form, screenWidth, screenHeight, e);
    Pass pass(columns, columns > 1 ? screenWidth : 0);
    const unsigned x = form.ExplicitBounds();
    // A grid or memo asks for room rather than a size: such a window opens at least at the
    // toolkit's default size.
    // A size the window sets is its least: it grows to hold its content, as far as the screen
    // allows (then its pages scroll).
    const bool stretches = HasFiller(form);
    const int w = std::min(std::max(e.width, x & Control::kWidth ? form.Width() : stretches ? 640 : 240), screenWidth);
    const int h =
        std::min(std::max(e.height, x & Control::kHeight ? form.Height() : stretches ? 480 : 120), screenHeight);
    form.PlaceAt(form.Left(), form.Top(), w, h);
    Apply(form);
    // A page that scrolls gives up the scroll bar's width: the window grows by it if the
    // screen lets it, so that nothing on the page is narrowed.
    if (w < screenWidth && PageScrolls(form)) {
        form.PlaceAt(form.Left(), form.Top(), std::min(w + kScrollBarWidth, screenWidth), h);
        Apply(form);
    }
}

namespace {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 1099511628211ull;
    }
    void Add(const std::string& s) {
        Add(s.size());
        for (const char ch : s) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    }
    void Add(const core::StringList& l) {
        Add(static_cast<std::uint64_t>(l.Count()));
        for (int i = 0; i < l.Count(); ++i) Add(l[i]);
    }
};

void AddInputs(const Control& c, Digest& d) {
    d.Add(reinterpret_cast<std::uintptr_t>(&c));
    d.Add(static_cast<std::uint64_t>(c.Visible()) | static_cast<std::uint64_t>(c.SameRow()) << 1 |
          static_cast<std::uint64_t>(c.GetAlign()) << 2 | static_cast<std::uint64_t>(c.ExplicitBounds()) << 8);
    // A size the window set is an input; the layout's own places are not.
    const unsigned x = c.ExplicitBounds();
    if (x & Control::kLeft) d.Add(static_cast<std::uint64_t>(c.Left()));
    if (x & Control::kTop) d.Add(static_cast<std::uint64_t>(c.Top()));
    if (x & Control::kWidth) d.Add(static_cast<std::uint64_t>(c.Width()));
    if (x & Control::kHeight) d.Add(static_cast<std::uint64_t>(c.Height()));
    d.Add(c.Caption());
    const Font& f = c.GetFont();
    d.Add(static_cast<std::uint64_t>(f.Size) << 1 | static_cast<std::uint64_t>(f.Bold));
    if (const auto* l = dynamic_cast<const Label*>(&c))
        d.Add(reinterpret_cast<std::uintptr_t>(l->FocusControl()) ^ static_cast<std::uint64_t>(l->WordWrap()));
    if (const auto* g = dynamic_cast<const CustomRadioGroup*>(&c)) {
        d.Add(g->Items());
        d.Add(static_cast<std::uint64_t>(g->Columns()));
    }
    if (const auto* l = dynamic_cast<const CustomListControl*>(&c)) d.Add(l->Items());
    if (const auto* e = dynamic_cast<const CustomEdit*>(&c))
        d.Add(static_cast<std::uint64_t>(e->MaxLength()) << 2 | static_cast<std::uint64_t>(e->ReadOnly()) << 1 |
              static_cast<std::uint64_t>(e->TabStop()));
    if (const auto* e = dynamic_cast<const DBEdit*>(&c)) d.Add(reinterpret_cast<std::uintptr_t>(e->GetField()));
    if (const auto* b = dynamic_cast<const SpeedButton*>(&c)) d.Add(static_cast<std::uint64_t>(b->Glyph()));
    if (const auto* g = dynamic_cast<const DBGrid*>(&c))
        for (int i = 0; i < g->ColumnCount(); ++i) d.Add(g->Columns(i)->ShownTitle());
    if (const auto* g = dynamic_cast<const cxGrid*>(&c); g && g->ActiveView()) {
        // The columns fit what the first rows show: a grid whose rows come or go is laid again.
        const cxGridDBTableView& v = *g->ActiveView();
        d.Add(reinterpret_cast<std::uintptr_t>(&v));
        for (int i = 0; i < v.ColumnCount(); ++i) {
            d.Add(v.Columns(i)->Caption());
            d.Add(static_cast<std::uint64_t>(v.Columns(i)->Visible()));
        }
        if (const db::DataSet* ds = v.DataSet(); ds && ds->Active())
            d.Add(static_cast<std::uint64_t>(ds->RecordCount()) + 1);
    }
    if (const auto* w = dynamic_cast<const WinControl*>(&c)) {
        d.Add(static_cast<std::uint64_t>(w->TabOrder()));
        d.Add(w->ChildControls().size());
        for (const Control* k : w->ChildControls()) AddInputs(*k, d);
    }
}

}  // namespace

std::uint64_t LayoutInputs(const Control& c) {
    Digest d;
    AddInputs(c, d);
    return d.h;
}

void LayOutChildren(WinControl& container) {
    // The window's size now is its room: the columns come out as they did when it opened
    // at that size.
    const Control* top = &container;
    while (top->Parent()) top = top->Parent();
    int columns = 1, room = 0;
    if (const auto* form = dynamic_cast<const Form*>(top)) {
        Extent e;
        columns = ColumnsFor(*form, form->Width(), form->Height(), e);
        room = columns > 1 ? form->Width() : 0;
    }
    Pass pass(columns, room);
    Apply(container);
}

}  // namespace ui
