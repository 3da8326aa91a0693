#include "platform/ui/Controls.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {
const core::FormatSettings& FormatsOf(const Control& c) {
    if (Application* app = c.GetApplication()) return app->GetFormatSettings();
    return core::FormatSettings::PtBR();
}
}  // namespace

void Image::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw core::Exception("Cannot open file \"" + path + "\"");
    picture_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ProgressBar::SetPosition(int v) { position_ = std::clamp(v, min_, std::max(min_, max_)); }
void ProgressBar::StepIt() {
    position_ += step_;
    if (position_ > max_) position_ = min_ + (position_ - max_);  // wraps as the control did
}
void ProgressBar::StepBy(int delta) { SetPosition(position_ + delta); }

// ---- buttons

void Button::Click() {
    if (modalResult_ != mrNone)
        if (Form* f = ParentForm()) f->SetModalResult(modalResult_);
    WinControl::Click();
}

void Button::DefaultKeyPress(Char& key) {
    if (key == ' ') {
        key = 0;
        Click();
    }
}

const std::vector<std::pair<std::string_view, ButtonGlyph>>& ButtonGlyphNames() {
    using G = ButtonGlyph;
    static const std::vector<std::pair<std::string_view, ButtonGlyph>> l{
        {"glNone", G::glNone},           {"glSearch", G::glSearch},   {"glAdd", G::glAdd},
        {"glDelete", G::glDelete},       {"glEdit", G::glEdit},       {"glOpen", G::glOpen},
        {"glFirst", G::glFirst},         {"glPrior", G::glPrior},     {"glNext", G::glNext},
        {"glLast", G::glLast},           {"glSelectAll", G::glSelectAll},
        {"glSelectNone", G::glSelectNone}, {"glInvert", G::glInvert},   {"glRun", G::glRun}};
    return l;
}

std::string_view ButtonGlyphName(ButtonGlyph g) {
    for (const auto& [name, glyph] : ButtonGlyphNames())
        if (glyph == g) return name;
    return {};
}

void SpeedButton::Click() {
    if (groupIndex_ != 0) {
        if (down_ && allowAllUp_) {
            down_ = false;
        } else if (!down_) {
            down_ = true;
            if (WinControl* p = Parent())
                for (Control* c : p->ChildControls())
                    if (auto* s = dynamic_cast<SpeedButton*>(c); s && s != this && s->groupIndex_ == groupIndex_)
                        s->down_ = false;
        }
    }
    GraphicControl::Click();
}

// ---- edits

void CustomEdit::TextChanged() {
    modified_ = true;
    if (OnChange) OnChange(this);
}

void CustomEdit::SetSelText(const std::string& text) {
    if (!CanModify()) return;
    const std::string current = Text();
    const long total = static_cast<long>(core::text::Length(current));
    const long inicio = std::min<long>(selStart_, total);
    const long fim = std::min<long>(inicio + selLength_, total);
    allSelected_ = false;
    SetText(core::text::Copy(current, 1, inicio) + text + core::text::Copy(current, fim + 1, total - fim));
    selStart_ = static_cast<int>(inicio + static_cast<long>(core::text::Length(text)));
    selLength_ = 0;
}

std::string CustomEdit::Typed(const std::string& current, Char key) const {
    std::string piece = AppendChar("", key);
    if (charCase_ == EditCharCase::ecUpperCase) piece = core::text::UpperCase(piece);
    if (charCase_ == EditCharCase::ecLowerCase) piece = core::text::LowerCase(piece);
    if (maxLength_ > 0 && core::text::Length(current) >= static_cast<size_t>(maxLength_)) return current;
    return current + piece;
}

void CustomEdit::DefaultKeyDown(Word& key, ShiftState shift) {
    if (key == VK_DELETE && shift == 0) {
        if (!allSelected_ || !CanModify()) return;
        allSelected_ = false;
        SetText("");
    }
}

void CustomEdit::DefaultKeyPress(Char& key) {
    if (key == '\r' || key == 27 || key == '\t') return;  // an edit ignores them
    if (!CanModify()) {
        key = 0;
        return;
    }
    std::string current = allSelected_ ? std::string() : Text();
    allSelected_ = false;
    if (key == 8) {
        SetText(DropLastChar(current));
        return;
    }
    if (key < 32) return;
    SetText(Typed(current, key));
}

core::StringList CustomMemo::Lines() const {
    core::StringList l;
    l.SetText(Text());
    return l;
}

void CustomMemo::SetLines(const core::StringList& lines) {
    std::string t = lines.Text();
    // The control's text has no line break after the last line.
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
    SetText(t);
}

void CustomMemo::AddLine(const std::string& line) {
    core::StringList l = Lines();
    l.Add(line);
    SetLines(l);
}

void RichEdit::AddLine(const std::string& line, TextAttributes attributes) {
    const size_t before = static_cast<size_t>(Lines().Count());
    adding_ = true;
    try {
        CustomMemo::AddLine(line);
    } catch (...) {
        adding_ = false;
        throw;
    }
    adding_ = false;
    const size_t after = static_cast<size_t>(Lines().Count());
    attributes_.resize(before);
    attributes_.resize(after, attributes);
}

TextAttributes RichEdit::LineAttributes(size_t index) const {
    return index < attributes_.size() ? attributes_[index] : TextAttributes{};
}

void RichEdit::OutlineDetails(std::vector<std::string>& lines) const {
    if (attributes_.empty()) return;
    const core::StringList texto = Lines();
    for (int i = 0; i < texto.Count(); ++i) {
        const TextAttributes a = LineAttributes(static_cast<size_t>(i));
        std::string marca;
        if (a.color != clWindowText && a.color != clBlack) marca = ColorToString(a.color);
        if (a.bold) marca += marca.empty() ? "bold" : " bold";
        lines.push_back((marca.empty() ? "| " : "[" + marca + "] ") + texto[i]);
    }
}

void RichEdit::SetText(const std::string& s) {
    if (!adding_) attributes_.clear();
    CustomMemo::SetText(s);
}

bool CustomMemo::WantsKey(Word key, ShiftState shift) const {
    if (key == VK_RETURN) return wantReturns_ && shift == 0;
    if (key == VK_TAB) return wantTabs_;
    return CustomEdit::WantsKey(key, shift);
}

void CustomMemo::DefaultKeyPress(Char& key) {
    if (key == '\r') {
        if (!wantReturns_ || !CanModify()) return;
        std::string current = allSelected_ ? std::string() : Text();
        allSelected_ = false;
        SetText(current + "\r\n");
        return;
    }
    if (key == '\t' && wantTabs_) {
        if (!CanModify()) return;
        SetText(Text() + "\t");
        return;
    }
    CustomEdit::DefaultKeyPress(key);
}

core::DateTime DateEdit::Date() const {
    std::string t = core::text::Trim(Text());
    if (t.empty()) return core::DateTime(0.0);
    return core::text::StrToDate(t, FormatsOf(*this));
}

void DateEdit::SetDate(core::DateTime d) {
    SetText(d.Value() == 0.0 ? std::string() : core::text::DateToStr(d, FormatsOf(*this)));
}

bool DateEdit::IsEmpty() const { return core::text::Trim(Text()).empty(); }

std::string CurrencyEdit::Format(double v) const {
    return core::text::FormatFloat(displayFormat_.empty() ? ",0.00" : displayFormat_, v, FormatsOf(*this));
}

double CurrencyEdit::Value() const {
    const auto& fs = FormatsOf(*this);
    std::string t = core::text::Trim(Text());
    std::string clean;
    for (char c : t)
        if (c != fs.ThousandSeparator) clean += c;
    double v = 0;
    if (clean.empty() || !core::text::TryStrToFloat(clean, v, fs)) return 0.0;
    return v;
}

void CurrencyEdit::SetValue(double v) { SetText(Format(v)); }

int SpinEdit::Value() const {
    int64_t v = 0;
    if (!core::text::TryStrToInt(core::text::Trim(Text()), v)) return minValue_;
    if (maxValue_ > minValue_) v = std::clamp<int64_t>(v, minValue_, maxValue_);
    return static_cast<int>(v);
}

void SpinEdit::SetValue(int v) {
    if (maxValue_ > minValue_) v = std::clamp(v, minValue_, maxValue_);
    SetText(std::to_string(v));
}

// ---- check boxes and radio buttons

void CustomCheckBox::SetState(CheckBoxState s) {
    if (s == state_) return;
    state_ = s;
    WinControl::Click();
}

void CustomCheckBox::Click() {
    if (ReadOnly()) return;
    switch (state_) {
        case CheckBoxState::cbUnchecked: SetState(allowGrayed_ ? CheckBoxState::cbGrayed : CheckBoxState::cbChecked); break;
        case CheckBoxState::cbGrayed: SetState(CheckBoxState::cbChecked); break;
        case CheckBoxState::cbChecked: SetState(CheckBoxState::cbUnchecked); break;
    }
}

void CustomCheckBox::DefaultKeyPress(Char& key) {
    if (key == ' ') {
        key = 0;
        Click();
    }
}

void RadioButton::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    if (!v) return;
    if (WinControl* p = Parent())
        for (Control* c : p->ChildControls())
            if (auto* r = dynamic_cast<RadioButton*>(c); r && r != this) r->checked_ = false;
    WinControl::Click();
}

void RadioButton::Click() { SetChecked(true); }

// ---- lists

void CustomListControl::SetItemIndex(int i) {
    if (i < -1 || i >= items_.Count()) i = -1;
    itemIndex_ = i;
}

void CustomRadioGroup::SetItemIndex(int i) {
    if (i < -1 || i >= items_.Count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    WinControl::Click();
}

void CustomRadioGroup::SelectItem(int i) {
    if (ReadOnly() || !ItemEnabled(i)) return;
    SetItemIndex(i);
}

bool CustomRadioGroup::ItemEnabled(int i) const {
    return std::find(disabledItems_.begin(), disabledItems_.end(), i) == disabledItems_.end();
}

void CustomRadioGroup::SetItemEnabled(int i, bool enabled) {
    if (enabled)
        std::erase(disabledItems_, i);
    else if (ItemEnabled(i))
        disabledItems_.push_back(i);
}

void CustomComboBox::SetItemIndex(int i) {
    CustomListControl::SetItemIndex(i);
    text_ = itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
}

void CustomComboBox::SelectItem(int i) {
    if (ReadOnly() || !CanModify()) return;
    if (i < -1 || i >= items_.Count()) i = -1;
    if (i >= 0 && style_ == ComboBoxStyle::csOwnerDrawFixed && !ItemEnabled(i)) return;
    SetText(i >= 0 ? items_[i] : std::string());
    itemIndex_ = i;
    if (OnSelect) OnSelect(this);
    if (OnCloseUp) OnCloseUp(this);
}

bool CustomComboBox::ItemEnabled(int i) const {
    return std::find(disabledItems_.begin(), disabledItems_.end(), i) == disabledItems_.end();
}

void CustomComboBox::SetItemEnabled(int i, bool enabled) {
    if (enabled)
        std::erase(disabledItems_, i);
    else if (ItemEnabled(i))
        disabledItems_.push_back(i);
}

DrawItemState CustomComboBox::DrawItem(int i) {
    DrawItemState state;
    if (i < 0 || i >= items_.Count()) return state;
    state.Text = items_[i];
    state.Selected = i == itemIndex_;
    if (style_ != ComboBoxStyle::csOwnerDrawFixed) return state;
    state.Enabled = ItemEnabled(i);
    if (!state.Enabled) state.FontColor = clGrayText;
    if (OnDrawItem) OnDrawItem(this, i, state);
    return state;
}

void CustomComboBox::OutlineDetails(std::vector<std::string>& lines) const {
    if (style_ != ComboBoxStyle::csOwnerDrawFixed || disabledItems_.empty()) return;
    std::string linha = "items:";
    for (int i = 0; i < items_.Count(); ++i) {
        const std::string item = "\"" + items_[i] + "\"" + (ItemEnabled(i) ? "" : " (disabled)");
        linha += i == itemIndex_ ? " [" + item + "]" : " " + item;
    }
    lines.push_back(linha);
}

void CustomComboBox::TextChanged() {
    itemIndex_ = items_.IndexOf(text_);
    if (OnChange) OnChange(this);
}

void CustomComboBox::DefaultKeyPress(Char& key) {
    if (key == '\r' || key == 27 || key == '\t') return;
    if (style_ == ComboBoxStyle::csDropDownList) {
        // Typing picks the first item that starts with the letter.
        std::string piece = core::text::UpperCase(AppendChar("", key));
        for (int i = 0; i < items_.Count(); ++i)
            if (core::text::UpperCase(items_[i]).rfind(piece, 0) == 0) {
                SelectItem(i);
                return;
            }
        return;
    }
    if (ReadOnly() || !CanModify()) {
        key = 0;
        return;
    }
    if (key == 8) {
        SetText(DropLastChar(Text()));
        return;
    }
    if (key >= 32) SetText(AppendChar(Text(), key));
}

void ListBox::SetSorted(bool v) {
    sorted_ = v;
    if (!v) return;
    std::vector<std::string> lines(items_.begin(), items_.end());
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return core::text::UpperCase(a) < core::text::UpperCase(b);
    });
    items_.Clear();
    for (auto& l : lines) items_.Add(l);
}

bool ListBox::Selected(int i) const {
    if (!multiSelect_) return i == itemIndex_ && i >= 0;
    return i >= 0 && static_cast<size_t>(i) < selected_.size() && selected_[static_cast<size_t>(i)];
}

void ListBox::SetSelected(int i, bool v) {
    if (i < 0 || i >= items_.Count()) throw core::Exception("List index out of bounds (" + std::to_string(i) + ")");
    if (!multiSelect_) {
        if (v) itemIndex_ = i;
        else if (itemIndex_ == i) itemIndex_ = -1;
        return;
    }
    if (selected_.size() < static_cast<size_t>(items_.Count())) selected_.resize(static_cast<size_t>(items_.Count()));
    selected_[static_cast<size_t>(i)] = v;
}

int ListBox::SelCount() const {
    if (!multiSelect_) return itemIndex_ >= 0 ? 1 : 0;
    int n = 0;
    for (int i = 0; i < items_.Count(); ++i) n += Selected(i) ? 1 : 0;
    return n;
}

void ListBox::ClickItem(int i, ShiftState shift) {
    if (i < 0 || i >= items_.Count()) return;
    if (multiSelect_) {
        if (!(shift & ssCtrl)) selected_.assign(static_cast<size_t>(items_.Count()), false);
        SetSelected(i, !(shift & ssCtrl) || !Selected(i));
    }
    itemIndex_ = i;
    Click();
}

bool CheckListBox::Checked(int i) const {
    return i >= 0 && static_cast<size_t>(i) < checked_.size() && checked_[static_cast<size_t>(i)];
}

void CheckListBox::SetChecked(int i, bool v) {
    if (i < 0 || i >= Items().Count()) throw core::Exception("List index out of bounds (" + std::to_string(i) + ")");
    if (checked_.size() < static_cast<size_t>(Items().Count())) checked_.resize(static_cast<size_t>(Items().Count()));
    checked_[static_cast<size_t>(i)] = v;
}

void CheckListBox::ToggleCheck(int i) {
    SetChecked(i, !Checked(i));
    if (OnClickCheck) OnClickCheck(this);
}

// ---- pages

TabSheet::~TabSheet() {
    if (pageControl_) pageControl_->RemovePage(this);
}

void TabSheet::SetPageControl(ui::PageControl* pc) {
    if (pc == pageControl_) return;
    if (pageControl_) pageControl_->RemovePage(this);
    SetParent(pc);
    if (pc) pc->InsertPage(this);
}

void TabSheet::SetTabVisible(bool v) { tabVisible_ = v; }

int TabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& p = pageControl_->pages_;
    auto it = std::find(p.begin(), p.end(), this);
    return it == p.end() ? -1 : static_cast<int>(it - p.begin());
}

bool TabSheet::Showing() const {
    return pageControl_ && pageControl_->ActivePage() == this && tabVisible_ && Visible() && pageControl_->Showing();
}

PageControl::~PageControl() {
    for (TabSheet* p : pages_) p->pageControl_ = nullptr;
    pages_.clear();
}

void PageControl::InsertPage(TabSheet* page) {
    pages_.push_back(page);
    page->pageControl_ = this;
    if (!activePage_) activePage_ = page;
}

void PageControl::RemovePage(TabSheet* page) {
    std::erase(pages_, page);
    page->pageControl_ = nullptr;
    if (activePage_ == page) activePage_ = FindNextPage(nullptr, true, true);
}

void PageControl::SetActivePage(TabSheet* page) {
    if (page && page->pageControl_ != this) return;
    if (page == activePage_) return;
    TabSheet* old = activePage_;
    if (Form* f = ParentForm(); f && old) f->ControlGone(old);
    activePage_ = page;
    if (old && old->OnHide) old->OnHide(old);
    if (page && page->OnShow) page->OnShow(page);
}

int PageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

void PageControl::SetActivePageIndex(int i) {
    SetActivePage(i >= 0 && i < PageCount() ? pages_[static_cast<size_t>(i)] : nullptr);
}

bool PageControl::SelectTab(TabSheet* page) {
    if (!page || page->pageControl_ != this || !page->TabVisible()) return false;
    if (page == activePage_) return true;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return false;
    SetActivePage(page);
    if (OnChange) OnChange(this);
    return true;
}

TabSheet* PageControl::FindNextPage(TabSheet* current, bool goForward, bool checkTabVisible) const {
    if (pages_.empty()) return nullptr;
    const int n = static_cast<int>(pages_.size());
    int start = current ? current->PageIndex() : -1;
    if (start < 0) start = goForward ? n - 1 : 0;
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        TabSheet* p = pages_[static_cast<size_t>(i)];
        if (!checkTabVisible || p->TabVisible()) return p;
    }
    return nullptr;
}

// ---- tree and list views

int TreeNode::Level() const {
    int l = 0;
    for (TreeNode* p = parent_; p; p = p->parent_) ++l;
    return l;
}

TreeNode* TreeView::AddChild(TreeNode* parent, const std::string& text, void* data) {
    auto node = std::make_unique<TreeNode>();
    node->Text = text;
    node->Data = data;
    node->parent_ = parent;
    TreeNode* raw = node.get();
    (parent ? parent->children_ : roots_).push_back(std::move(node));
    return raw;
}

void TreeView::Clear() {
    selected_ = nullptr;
    roots_.clear();
}

int TreeView::Count() const {
    int n = 0;
    std::function<void(const TreeNode&)> walk = [&](const TreeNode& t) {
        ++n;
        for (int i = 0; i < t.Count(); ++i) walk(*t.Item(i));
    };
    for (const auto& r : roots_) walk(*r);
    return n;
}

void TreeView::SetSelected(TreeNode* node) {
    if (node == selected_) return;
    selected_ = node;
    if (OnChange) OnChange(this);
}

ListItem& ListView::AddItem(const std::string& caption) {
    items_.push_back(ListItem{caption, {}, false, nullptr});
    return items_.back();
}

void ListView::SetItemIndex(int i) {
    if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    if (OnChange) OnChange(this);
}

}  // namespace ui
