#include "platform/ui/LayoutLint.h"

#include <algorithm>

#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Layout.h"

namespace ui {

namespace layout_lint {

// What the desktop's widgets take beside their text, in pixels.
constexpr int kButtonPad = 12;     // a push button's frame and margins
constexpr int kIndicator = 20;     // a check box's or radio item's box and gap
constexpr int kBoxInset = 10;      // a group box's frame, each side
constexpr int kBoxTitle = 16;      // a group box's title line
constexpr int kRadioItem = 19;     // one radio item's line
constexpr int kGridRow = 18;       // one grid line, the title line too
constexpr int kGridFrame = 4;
constexpr int kTitleMargins = 6;   // a column title's, both sides
constexpr int kColumnGap = 24;     // between two columns of fields

std::string Name(const Control& c) { return c.Name().empty() ? std::string(c.ClassName()) : c.Name(); }
std::string Box(const Control& c) {
    return "@" + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " + std::to_string(c.Width()) + "x" +
           std::to_string(c.Height());
}

bool Overlap(const Control& a, const Control& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
           b.Top() < a.Top() + a.Height();
}
bool SameRow(const Control& a, const Control& b) { return a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height(); }

bool IsLabel(const Control& c) { return c.InheritsFrom("TLabel") && !c.InheritsFrom("TDBText"); }
bool IsField(const Control& c) {
    return (c.InheritsFrom("TCustomEdit") && !c.InheritsFrom("TCustomMemo")) || c.InheritsFrom("TCustomComboBox") ||
           c.InheritsFrom("TDBLookupComboBox") || c.InheritsFrom("TcxCustomEdit");
}
bool IsPushButton(const Control& c) { return c.InheritsFrom("TButton") || c.InheritsFrom("TSpeedButton"); }
// A button that searches for its field's value: "..." or a glyph alone.
bool IsLookupButton(const Control& c) {
    if (!IsPushButton(c)) return false;
    return c.Caption() == "..." || c.Caption().empty();
}

// What only shows the name of the value in the field before it: a data text, or an edit the
// clerk cannot type in nor Tab into.
bool IsDescription(const Control& c) { return c.InheritsFrom("TDBText") || IsDescriptionField(c); }

// A width or height of 0 the window set itself folds a panel away.
bool Collapsed(const Control& c) {
    if (!c.InheritsFrom("TPanel")) return false;
    const unsigned x = c.ExplicitBounds();
    return ((x & Control::kWidth) && c.Width() == 0) || ((x & Control::kHeight) && c.Height() == 0);
}

struct Linter {
    const Form& form;
    const LintOptions& o;
    std::vector<std::string>& faults;

    void Fault(const Control& c, const std::string& what) { faults.push_back(Name(c) + ": " + what); }

    void Text(const Control& c) {
        const int w = c.Width();
        auto wider = [&](const std::string& text, int extra, int room) {
            const int need = CaptionWidth(c, text) + extra;
            if (need > room)
                Fault(c, "\"" + text + "\" needs " + std::to_string(need) + " px, has " + std::to_string(room));
        };
        if (IsLabel(c)) {
            const auto* l = dynamic_cast<const Label*>(&c);
            if (!c.Caption().empty() && !(l && l->WordWrap())) wider(c.Caption(), 0, w);
        } else if (IsPushButton(c) && !c.Caption().empty() && c.Caption() != "...") {
            const auto* s = dynamic_cast<const SpeedButton*>(&c);
            const int glyph = s && s->Glyph() != ButtonGlyph::glNone ? 20 : 0;
            wider(c.Caption(), kButtonPad + glyph, w);
        } else if ((c.InheritsFrom("TCustomCheckBox") || c.InheritsFrom("TRadioButton")) && !c.Caption().empty()) {
            wider(c.Caption(), kIndicator, w);
        } else if (const auto* g = dynamic_cast<const CustomRadioGroup*>(&c)) {
            const int cols = std::max(1, g->Columns());
            const int n = g->Items().Count();
            const int rows = (n + cols - 1) / cols;
            const int room = (w - 2 * kBoxInset) / cols;
            for (int i = 0; i < n; ++i) wider(g->Items()[i], kIndicator, room);
            if (!c.Caption().empty()) wider(c.Caption(), 2 * kBoxInset, w);
            const int need = kBoxTitle + rows * kRadioItem + 4;
            if (n > 0 && need > c.Height())
                Fault(c, std::to_string(rows) + " rows of items need " + std::to_string(need) + " px, has " +
                             std::to_string(c.Height()));
        } else if (c.InheritsFrom("TGroupBox") && !c.Caption().empty()) {
            wider(c.Caption(), 2 * kBoxInset, w);
        } else if (const auto* grid = dynamic_cast<const DBGrid*>(&c)) {
            for (int i = 0; i < grid->ColumnCount(); ++i) {
                const Column* col = grid->Columns(i);
                if (col->Visible()) Title(c, col->ShownTitle(), col->Width());
            }
        } else if (const auto* cx = dynamic_cast<const cxGrid*>(&c); cx && cx->ActiveView()) {
            const cxGridDBTableView& v = *cx->ActiveView();
            for (int i = 0; i < v.ColumnCount(); ++i)
                if (v.Columns(i)->Visible()) Title(c, v.Columns(i)->Caption(), v.Columns(i)->Width());
        }
    }

    // A grey square where the box offers no third state: the clerk cannot tell what it holds
    // (a data-aware box whose field holds neither its checked nor its unchecked value).
    void Grey(const Control& c) {
        const auto* b = dynamic_cast<const CustomCheckBox*>(&c);
        if (!b || b->AllowGrayed() || b->State() != CheckBoxState::cbGrayed) return;
        if (const auto* d = dynamic_cast<const DBCheckBox*>(&c))
            Fault(c, "shows grey: its field is neither \"" + d->ValueChecked() + "\" nor \"" + d->ValueUnchecked() + "\"");
        else
            Fault(c, "shows grey though it offers no third state");
    }

    void Title(const Control& grid, const std::string& title, int width) {
        const int need = CaptionWidth(grid, title) + kTitleMargins;
        if (!title.empty() && need > width)
            Fault(grid, "column title \"" + title + "\" needs " + std::to_string(need) + " px, has " +
                            std::to_string(width));
    }

    void Grid(const Control& c) {
        const auto* grid = dynamic_cast<const DBGrid*>(&c);
        if (!grid && !c.InheritsFrom("TcxGrid")) return;
        const bool titles = !grid || (grid->Options() & dgTitles);
        // A banded view's captions take a line above the titles.
        int bands = 0;
        if (const auto* cx = dynamic_cast<const cxGrid*>(&c))
            if (const auto* bv = dynamic_cast<const cxGridDBBandedTableView*>(cx->ActiveView()))
                for (int b = 0; b < bv->BandCount() && !bands; ++b) bands = bv->Bands(b).Visible ? 1 : 0;
        const int rows = (c.Height() - kGridFrame - (titles ? kGridRow : 0) - bands * kGridRow) / kGridRow;
        if (rows < 3) Fault(c, "shows " + std::to_string(std::max(rows, 0)) + " rows " + Box(c));
    }

    void Scrolls(const WinControl& w) {
        if (w.ScrollHeight() <= w.Height()) return;
        const int grown = form.Height() + w.ScrollHeight() - w.Height();
        if (grown <= o.screenHeight) {
            Fault(w, "scrolls " + std::to_string(w.ScrollHeight()) + " in " + std::to_string(w.Height()) +
                         " px though the window could be " + std::to_string(grown) + " px high");
            return;
        }
        // Narrow content in a tall page: its two halves side by side would fit the screen.
        const int used = UsedWidth(w, 0);
        const int roomWidth = o.screenWidth - (form.Width() - w.Width());
        const int roomHeight = w.Height() + o.screenHeight - form.Height();
        if (used > 0 && 2 * used + kColumnGap <= roomWidth && (w.ScrollHeight() + 1) / 2 <= roomHeight)
            Fault(w, "scrolls " + std::to_string(w.ScrollHeight()) + " in " + std::to_string(w.Height()) +
                         " px though the screen has room for it in two columns of " + std::to_string(used) + " px");
    }

    // How far right what a container shows reaches: its leaves' far edges, not the width a
    // stretched panel is given.
    static int UsedWidth(const WinControl& w, int x0) {
        int right = 0;
        for (const Control* c : w.ChildControls()) {
            if (!c->Visible() || Collapsed(*c)) continue;
            const auto* k = dynamic_cast<const WinControl*>(c);
            const bool box = k && !k->ChildControls().empty() && !dynamic_cast<const PageControl*>(c) &&
                             !c->InheritsFrom("TCustomRadioGroup");
            if (box) right = std::max(right, UsedWidth(*k, x0 + c->Left()));
            else right = std::max(right, x0 + c->Left() + c->Width());
        }
        return right;
    }

    // A box above or below a list window's grid takes no more than a third of the window:
    // the clerk searches to read the rows.
    void SearchPanel(const Control& c) {
        if (IsSearchPanel(c) && 3 * c.Height() > form.Height())
            Fault(c, "takes " + std::to_string(c.Height()) + " of the window's " + std::to_string(form.Height()) +
                         " px above its grid " + Box(c));
    }

    void Check(const WinControl& parent) {
        std::vector<const Control*> shown;
        const Control* previous = nullptr;
        // The field a lookup button serves: the one before it, passing over its description.
        const Control* owner = nullptr;
        if (!o.geometryOnly) Scrolls(parent);
        for (const Control* c : parent.ChildControls()) {
            if (!c->Visible()) continue;
            if (dynamic_cast<const TabSheet*>(c)) continue;  // pages are walked one by one below
            if (Collapsed(*c)) continue;
            shown.push_back(c);
            if (c->Width() <= 0 || c->Height() <= 0) Fault(*c, "zero size " + Box(*c));
            const int height = std::max(parent.Height(), parent.ScrollHeight());
            if (c->Left() < 0 || c->Top() < 0 || c->Left() + c->Width() > parent.Width() ||
                c->Top() + c->Height() > height)
                Fault(*c, "outside " + Name(parent) + " " + Box(*c) + " in " + std::to_string(parent.Width()) + "x" +
                              std::to_string(height));
            else if (dynamic_cast<const TabSheet*>(&parent) && parent.ScrollHeight() > parent.Height() &&
                     c->Left() + c->Width() > parent.Width() - kScrollBarWidth)
                Fault(*c, "under the scroll bar of " + Name(parent) + " " + Box(*c) + " in " +
                              std::to_string(parent.Width() - kScrollBarWidth) + " px beside it");
            if (!o.geometryOnly) {
                Text(*c);
                Grey(*c);
                Grid(*c);
                SearchPanel(*c);
                if (IsLookupButton(*c) && owner &&
                    (!SameRow(*c, *owner) || c->Left() < owner->Left() + owner->Width()))
                    Fault(*c, "not on the row of its field " + Name(*owner) + " " + Box(*c) + " beside " +
                                  Box(*owner));
                if (IsDescription(*c) && previous && (IsField(*previous) || IsLookupButton(*previous)) &&
                    (!SameRow(*c, *previous) || c->Left() < previous->Left() + previous->Width()))
                    Fault(*c, "description not on the row of " + Name(*previous) + " " + Box(*c) + " beside " +
                                  Box(*previous));
            }
            previous = c;
            if (!(IsDescription(*c) && owner)) owner = IsField(*c) ? c : nullptr;
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (Overlap(*shown[i], *shown[j]))
                    faults.push_back(Name(*shown[i]) + " " + Box(*shown[i]) + " overlaps " + Name(*shown[j]) + " " +
                                     Box(*shown[j]));
        if (const auto* pc = dynamic_cast<const PageControl*>(&parent))
            for (int i = 0; i < pc->PageCount(); ++i) {
                const TabSheet* p = pc->Pages(i);
                // A page with its tab hidden shows while it is the active one.
                if (!p->TabVisible() && p != pc->ActivePage()) continue;
                if (p->Width() <= 0 || p->Height() <= 0) Fault(*p, "zero size " + Box(*p));
                Check(*p);
            }
        for (const Control* c : shown)
            if (const auto* w = dynamic_cast<const WinControl*>(c)) Check(*w);
    }
};

}  // namespace

std::vector<std::string> LintLayout(const Form& form, const LintOptions& options) {
    std::vector<std::string> faults;
    layout_lint::Linter{form, options, faults}.Check(form);
    return faults;
}

}  // namespace ui
