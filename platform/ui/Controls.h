#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/StringList.h"
#include "platform/ui/Control.h"

namespace ui {

class Panel : public CustomControl {
public:
    explicit Panel(Component* owner) : CustomControl(owner) {}
    ORVEX_CLASS("TPanel", CustomControl)
    ui::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a) { alignment_ = a; }

private:
    ui::Alignment alignment_ = ui::Alignment::taCenter;
};

class GroupBox : public CustomControl {
public:
    explicit GroupBox(Component* owner) : CustomControl(owner) {}
    ORVEX_CLASS("TGroupBox", CustomControl)
};

class Bevel : public GraphicControl {
public:
    explicit Bevel(Component* owner) : GraphicControl(owner) {}
    ORVEX_CLASS("TBevel", GraphicControl)
};

class Label : public GraphicControl {
public:
    explicit Label(Component* owner) : GraphicControl(owner) {}
    ORVEX_CLASS("TLabel", GraphicControl)
    ui::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a) { alignment_ = a; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    WinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(WinControl* c) { focusControl_ = c; }

private:
    ui::Alignment alignment_ = ui::Alignment::taLeftJustify;
    bool wordWrap_ = false;
    WinControl* focusControl_ = nullptr;
};

class Image : public GraphicControl {
public:
    explicit Image(Component* owner) : GraphicControl(owner) {}
    ORVEX_CLASS("TImage", GraphicControl)
    // The picture's bytes (any format) and where it came from.
    const std::vector<unsigned char>& Picture() const { return picture_; }
    void SetPicture(std::vector<unsigned char> bytes) { picture_ = std::move(bytes); }
    void LoadFromFile(const std::string& path);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }

private:
    std::vector<unsigned char> picture_;
    bool stretch_ = false;
};

class ProgressBar : public WinControl {
public:
    explicit ProgressBar(Component* owner) : WinControl(owner) {}
    ORVEX_CLASS("TProgressBar", WinControl)
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetMin(int v) { min_ = v; }
    void SetMax(int v) { max_ = v; }
    void SetPosition(int v);
    int Step() const { return step_; }
    void SetStep(int v) { step_ = v; }
    void StepIt();
    void StepBy(int delta);

private:
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
};

class StatusBar : public WinControl {
public:
    explicit StatusBar(Component* owner) : WinControl(owner) { SetAlign(Align::alBottom); }
    ORVEX_CLASS("TStatusBar", WinControl)
    // Panel texts; SimpleText when SimplePanel is on.
    std::vector<std::string>& Panels() { return panels_; }
    const std::vector<std::string>& Panels() const { return panels_; }
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& s) { simpleText_ = s; }
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool v) { simplePanel_ = v; }

private:
    std::vector<std::string> panels_;
    std::string simpleText_;
    bool simplePanel_ = false;
};

// ---- buttons

class ButtonControl : public WinControl {
public:
    explicit ButtonControl(Component* owner) : WinControl(owner) { SetTabStop(true); }
    ORVEX_CLASS("TButtonControl", WinControl)
};

class Button : public ButtonControl {
public:
    explicit Button(Component* owner) : ButtonControl(owner) {}
    ORVEX_CLASS("TButton", ButtonControl)
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    ui::ModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(ui::ModalResult r) { modalResult_ = r; }
    // Sets the window's ModalResult first, as the toolkit's button did.
    void Click() override;

protected:
    void DefaultKeyPress(Char& key) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    ui::ModalResult modalResult_ = mrNone;
};

class BitBtn : public Button {
public:
    explicit BitBtn(Component* owner) : Button(owner) {}
    ORVEX_CLASS("TBitBtn", Button)
};

// The pictures a speed button can show, drawn by the front end; a button without caption
// needs one so a clerk knows what it does.
enum class ButtonGlyph {
    glNone, glSearch, glAdd, glDelete, glEdit, glOpen,
    glFirst, glPrior, glNext, glLast, glSelectAll, glSelectNone, glInvert, glRun
};
// Each glyph's name as descriptions and outlines write it.
const std::vector<std::pair<std::string_view, ButtonGlyph>>& ButtonGlyphNames();
std::string_view ButtonGlyphName(ButtonGlyph g);

class SpeedButton : public GraphicControl {
public:
    explicit SpeedButton(Component* owner) : GraphicControl(owner) {}
    ORVEX_CLASS("TSpeedButton", GraphicControl)
    bool Down() const { return down_; }
    void SetDown(bool v) { down_ = v; }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int v) { groupIndex_ = v; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    bool Flat() const { return flat_; }
    void SetFlat(bool v) { flat_ = v; }
    ButtonGlyph Glyph() const { return glyph_; }
    void SetGlyph(ButtonGlyph g) { glyph_ = g; }
    void Click() override;

private:
    ButtonGlyph glyph_ = ButtonGlyph::glNone;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool flat_ = false;
};

class ToolBar : public WinControl {
public:
    explicit ToolBar(Component* owner) : WinControl(owner) { SetAlign(Align::alTop); }
    ORVEX_CLASS("TToolBar", WinControl)
    int ButtonWidth() const { return buttonWidth_; }
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonWidth(int v) { buttonWidth_ = v; }
    void SetButtonHeight(int v) { buttonHeight_ = v; }
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool v) { showCaptions_ = v; }

private:
    int buttonWidth_ = 23, buttonHeight_ = 22;
    bool showCaptions_ = false;
};

enum class ToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class ToolButton : public GraphicControl {
public:
    explicit ToolButton(Component* owner) : GraphicControl(owner) {}
    ORVEX_CLASS("TToolButton", GraphicControl)
    ToolButtonStyle Style() const { return style_; }
    void SetStyle(ToolButtonStyle s) { style_ = s; }
    bool Down() const { return down_; }
    void SetDown(bool v) { down_ = v; }

private:
    ToolButtonStyle style_ = ToolButtonStyle::tbsButton;
    bool down_ = false;
};

// ---- edits

enum class EditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The toolkit's TCustomEdit: typed text, read-only and length limit.
class CustomEdit : public WinControl {
public:
    explicit CustomEdit(Component* owner) : WinControl(owner) {
        SetTabStop(true);
        SetColor(clWindow);
    }
    ORVEX_CLASS("TCustomEdit", WinControl)
    virtual bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool v) { readOnly_ = v; }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v) { maxLength_ = v; }
    EditCharCase CharCase() const { return charCase_; }
    void SetCharCase(EditCharCase c) { charCase_ = c; }
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c) { passwordChar_ = c; }
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }
    // Typing after SelectAll replaces the whole text, as a focused edit with its text selected.
    void SelectAll() { allSelected_ = true; }
    void Clear() { SetText(""); }
    // The caret and the selection after it, in characters of the text.
    int SelStart() const { return selStart_; }
    void SetSelStart(int v) {
        selStart_ = v < 0 ? 0 : v;
        selLength_ = 0;
    }
    int SelLength() const { return selLength_; }
    void SetSelLength(int v) { selLength_ = v < 0 ? 0 : v; }
    // Replaces the selection (or inserts at the caret) as typing would, and leaves the caret
    // after the new text; nothing happens when the edit may not change.
    void SetSelText(const std::string& text);
    // Entering the edit selects its text (the toolkit's AutoSelect), so typing replaces it.
    void DoEnter() override {
        allSelected_ = true;
        WinControl::DoEnter();
    }

protected:
    void TextChanged() override;
    void DefaultKeyDown(Word& key, ShiftState shift) override;
    void DefaultKeyPress(Char& key) override;
    // Whether typing may change the text; data-aware edits put their dataset into edit here.
    virtual bool CanModify() { return !readOnly_; }
    // Text as typed with the char case applied and the length cut.
    std::string Typed(const std::string& current, Char key) const;
    bool allSelected_ = false;

private:
    int selStart_ = 0;
    int selLength_ = 0;
    bool readOnly_ = false;
    int maxLength_ = 0;
    EditCharCase charCase_ = EditCharCase::ecNormal;
    char passwordChar_ = 0;
    bool modified_ = false;
};

class Edit : public CustomEdit {
public:
    explicit Edit(Component* owner) : CustomEdit(owner) {}
    ORVEX_CLASS("TEdit", CustomEdit)
};

class CustomMaskEdit : public CustomEdit {
public:
    explicit CustomMaskEdit(Component* owner) : CustomEdit(owner) {}
    ORVEX_CLASS("TCustomMaskEdit", CustomEdit)
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& m) { editMask_ = m; }

private:
    std::string editMask_;
};

class MaskEdit : public CustomMaskEdit {
public:
    explicit MaskEdit(Component* owner) : CustomMaskEdit(owner) {}
    ORVEX_CLASS("TMaskEdit", CustomMaskEdit)
};

// Memo: the text is its lines joined with CR LF.
enum class ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class CustomMemo : public CustomEdit {
public:
    explicit CustomMemo(Component* owner) : CustomEdit(owner) {}
    ORVEX_CLASS("TCustomMemo", CustomEdit)
    core::StringList Lines() const;
    void SetLines(const core::StringList& lines);
    void AddLine(const std::string& line);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool v) { wantReturns_ = v; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool v) { wantTabs_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    ScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollStyle v) { scrollBars_ = v; }
    bool WantsKey(Word key, ShiftState shift) const override;

protected:
    void DefaultKeyPress(Char& key) override;

private:
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    bool wordWrap_ = true;
    ScrollStyle scrollBars_ = ScrollStyle::ssNone;
};

class Memo : public CustomMemo {
public:
    explicit Memo(Component* owner) : CustomMemo(owner) {}
    ORVEX_CLASS("TMemo", CustomMemo)
};

// Colour and weight of lines added at the end of a rich text box (the toolkit's SelAttributes
// set before the text is added).
struct TextAttributes {
    Color color = clWindowText;
    bool bold = false;
    bool operator==(const TextAttributes&) const = default;
};

class RichEdit : public CustomMemo {
public:
    explicit RichEdit(Component* owner) : CustomMemo(owner) {}
    ORVEX_CLASS("TRichEdit", CustomMemo)
    // Appends the text's lines, each drawn with the attributes.
    void AddLine(const std::string& line, TextAttributes attributes);
    using CustomMemo::AddLine;
    // The attributes of line index; plain text for lines added without any.
    TextAttributes LineAttributes(size_t index) const;
    // Text replaced from outside loses the attributes of its lines.
    void SetText(const std::string& s) override;
    // One line per line of text; a coloured or bold one is marked with its attributes.
    void OutlineDetails(std::vector<std::string>& lines) const override;

private:
    std::vector<TextAttributes> attributes_;
    bool adding_ = false;
};

// RX library's edit with a button (date and currency edits derive from it).
class CustomComboEdit : public CustomMaskEdit {
public:
    explicit CustomComboEdit(Component* owner) : CustomMaskEdit(owner) {}
    ORVEX_CLASS("TCustomComboEdit", CustomMaskEdit)
};

// Date edit: Date() reads the text with the application's date format (0 when empty).
class DateEdit : public CustomComboEdit {
public:
    explicit DateEdit(Component* owner) : CustomComboEdit(owner) {}
    ORVEX_CLASS("TDateEdit", CustomComboEdit)
    core::DateTime Date() const;
    void SetDate(core::DateTime d);
    bool IsEmpty() const;
};

class CurrencyEdit : public CustomComboEdit {
public:
    explicit CurrencyEdit(Component* owner) : CustomComboEdit(owner) { SetText(Format(0.0)); }
    ORVEX_CLASS("TCurrencyEdit", CustomComboEdit)
    double Value() const;
    void SetValue(double v);
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& f) { displayFormat_ = f; }
    int DecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(int d) { decimalPlaces_ = d; }

private:
    std::string Format(double v) const;
    std::string displayFormat_ = ",0.00";
    int decimalPlaces_ = 2;
};

class SpinEdit : public CustomEdit {
public:
    explicit SpinEdit(Component* owner) : CustomEdit(owner) { SetText("0"); }
    ORVEX_CLASS("TSpinEdit", CustomEdit)
    int Value() const;
    void SetValue(int v);
    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    void SetMinValue(int v) { minValue_ = v; }
    void SetMaxValue(int v) { maxValue_ = v; }
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }

private:
    int minValue_ = 0, maxValue_ = 0, increment_ = 1;
};

// ---- check boxes, radio buttons, lists

class CustomCheckBox : public ButtonControl {
public:
    explicit CustomCheckBox(Component* owner) : ButtonControl(owner) {}
    ORVEX_CLASS("TCustomCheckBox", ButtonControl)
    bool Checked() const { return state_ == CheckBoxState::cbChecked; }
    // Changing the state runs OnClick, as in the toolkit.
    void SetChecked(bool v) { SetState(v ? CheckBoxState::cbChecked : CheckBoxState::cbUnchecked); }
    CheckBoxState State() const { return state_; }
    virtual void SetState(CheckBoxState s);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v) { allowGrayed_ = v; }
    virtual bool ReadOnly() const { return false; }
    // A click toggles the state.
    void Click() override;

protected:
    void DefaultKeyPress(Char& key) override;

private:
    CheckBoxState state_ = CheckBoxState::cbUnchecked;
    bool allowGrayed_ = false;
};

class CheckBox : public CustomCheckBox {
public:
    explicit CheckBox(Component* owner) : CustomCheckBox(owner) {}
    ORVEX_CLASS("TCheckBox", CustomCheckBox)
};

class RadioButton : public ButtonControl {
public:
    explicit RadioButton(Component* owner) : ButtonControl(owner) {}
    ORVEX_CLASS("TRadioButton", ButtonControl)
    bool Checked() const { return checked_; }
    // Checking one unchecks its siblings and runs OnClick.
    void SetChecked(bool v);
    void Click() override;

private:
    bool checked_ = false;
};

// Items with an index; ItemIndex -1 means none.
class CustomListControl : public WinControl {
public:
    explicit CustomListControl(Component* owner) : WinControl(owner) {
        SetTabStop(true);
        SetColor(clWindow);
    }
    ORVEX_CLASS("TCustomListControl", WinControl)
    core::StringList& Items() { return items_; }
    const core::StringList& Items() const { return items_; }
    void SetItems(const core::StringList& items) { items_ = items; }
    int ItemIndex() const { return itemIndex_; }
    virtual void SetItemIndex(int i);

protected:
    core::StringList items_;
    int itemIndex_ = -1;
};

class CustomRadioGroup : public CustomControl {
public:
    explicit CustomRadioGroup(Component* owner) : CustomControl(owner) { SetTabStop(true); }
    ORVEX_CLASS("TCustomRadioGroup", CustomControl)
    core::StringList& Items() { return items_; }
    const core::StringList& Items() const { return items_; }
    void SetItems(const core::StringList& items) { items_ = items; }
    int ItemIndex() const { return itemIndex_; }
    // A change runs OnClick, as in the toolkit.
    virtual void SetItemIndex(int i);
    int Columns() const { return columns_; }
    void SetColumns(int c) { columns_ = c; }
    virtual bool ReadOnly() const { return false; }
    // The person picks an item (what a click on it does); a disabled item is not taken.
    virtual void SelectItem(int i);
    // An item the person may not pick; the program may still set it.
    bool ItemEnabled(int i) const;
    void SetItemEnabled(int i, bool enabled);

private:
    core::StringList items_;
    int itemIndex_ = -1;
    int columns_ = 1;
    std::vector<int> disabledItems_;
};

class RadioGroup : public CustomRadioGroup {
public:
    explicit RadioGroup(Component* owner) : CustomRadioGroup(owner) {}
    ORVEX_CLASS("TRadioGroup", CustomRadioGroup)
};

enum class ComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed };

// One item of an owner-drawn list as its OnDrawItem sees it before it is drawn: the handler
// may change the colour and weight; a disabled item comes grey.
struct DrawItemState {
    std::string Text;
    bool Selected = false;
    bool Enabled = true;
    Color FontColor = clWindowText;
    bool Bold = false;
};
using DrawItemEvent = std::function<void(Component* Control, int Index, DrawItemState& State)>;

class CustomComboBox : public CustomListControl {
public:
    explicit CustomComboBox(Component* owner) : CustomListControl(owner) {}
    ORVEX_CLASS("TCustomComboBox", CustomListControl)
    ComboBoxStyle Style() const { return style_; }
    void SetStyle(ComboBoxStyle s) { style_ = s; }
    // Setting the index by code shows the item's text and runs no OnChange.
    void SetItemIndex(int i) override;
    virtual bool ReadOnly() const { return false; }
    // The person picks an item from the list: text, OnChange, OnSelect, OnCloseUp. A
    // disabled item of an owner-drawn box is not taken.
    void SelectItem(int i);
    NotifyEvent OnSelect;
    NotifyEvent OnCloseUp;
    NotifyEvent OnDropDown;
    DrawItemEvent OnDrawItem;

    // Items an owner-drawn box shows grey and refuses to the person; the program may still
    // set them by index.
    bool ItemEnabled(int i) const;
    void SetItemEnabled(int i, bool enabled);
    // How item i is drawn: disabled items grey, then OnDrawItem when the box is owner-drawn.
    DrawItemState DrawItem(int i);
    // An owner-drawn box with disabled items lists its items, the disabled ones marked.
    void OutlineDetails(std::vector<std::string>& lines) const override;

protected:
    void TextChanged() override;
    void DefaultKeyPress(Char& key) override;
    virtual bool CanModify() { return true; }

private:
    ComboBoxStyle style_ = ComboBoxStyle::csDropDown;
    std::vector<int> disabledItems_;
};

class ComboBox : public CustomComboBox {
public:
    explicit ComboBox(Component* owner) : CustomComboBox(owner) {}
    ORVEX_CLASS("TComboBox", CustomComboBox)
};

class ListBox : public CustomListControl {
public:
    explicit ListBox(Component* owner) : CustomListControl(owner) {}
    ORVEX_CLASS("TListBox", CustomListControl)
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v) { multiSelect_ = v; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    bool Selected(int i) const;
    void SetSelected(int i, bool v);
    int SelCount() const;
    // The person clicks an item: selects it (adds it with Ctrl in multi-select) and runs OnClick.
    void ClickItem(int i, ShiftState shift = 0);

private:
    bool multiSelect_ = false;
    bool sorted_ = false;
    std::vector<bool> selected_;
};

class CheckListBox : public ListBox {
public:
    explicit CheckListBox(Component* owner) : ListBox(owner) {}
    ORVEX_CLASS("TCheckListBox", ListBox)
    bool Checked(int i) const;
    void SetChecked(int i, bool v);
    // The person toggles an item's check box: OnClickCheck runs.
    void ToggleCheck(int i);
    NotifyEvent OnClickCheck;

private:
    std::vector<bool> checked_;
};

// ---- pages

class PageControl;

class TabSheet : public WinControl {
public:
    explicit TabSheet(Component* owner) : WinControl(owner) {}
    ~TabSheet() override;
    ORVEX_CLASS("TTabSheet", WinControl)
    ui::PageControl* GetPageControl() const { return pageControl_; }
    void SetPageControl(ui::PageControl* pc);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);
    int PageIndex() const;
    // Only the active page shows its controls.
    bool Showing() const override;
    NotifyEvent OnShow;
    NotifyEvent OnHide;

private:
    friend class PageControl;
    ui::PageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

using TabChangingEvent = std::function<void(Component* Sender, bool& AllowChange)>;

class PageControl : public WinControl {
public:
    explicit PageControl(Component* owner) : WinControl(owner) { SetTabStop(true); }
    ~PageControl() override;
    ORVEX_CLASS("TPageControl", WinControl)
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
    TabSheet* ActivePage() const { return activePage_; }
    // By code: no OnChanging/OnChange, as in the toolkit.
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int i);
    // The person clicks a tab: OnChanging may refuse, then the page changes and OnChange runs.
    bool SelectTab(TabSheet* page);
    TabSheet* FindNextPage(TabSheet* current, bool goForward, bool checkTabVisible) const;

    TabChangingEvent OnChanging;

private:
    friend class TabSheet;
    void InsertPage(TabSheet* page);
    void RemovePage(TabSheet* page);
    std::vector<TabSheet*> pages_;
    TabSheet* activePage_ = nullptr;
};

// The toolkit's tab-less page book: pages show one at a time, chosen by code (PageIndex) only.
class Page : public TabSheet {
public:
    explicit Page(Component* owner) : TabSheet(owner) {}
    ORVEX_CLASS("TPage", TabSheet)
};

class Notebook : public PageControl {
public:
    explicit Notebook(Component* owner) : PageControl(owner) { SetTabStop(false); }
    ORVEX_CLASS("TNotebook", PageControl)
    int PageIndex() const { return ActivePageIndex(); }
    void SetPageIndex(int i) { SetActivePageIndex(i); }
};

// ---- tree and list views

class TreeNode {
public:
    std::string Text;
    void* Data = nullptr;
    int ImageIndex = -1;
    TreeNode* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(children_.size()); }
    TreeNode* Item(int i) const { return children_.at(static_cast<size_t>(i)).get(); }
    int Level() const;

private:
    friend class TreeView;
    TreeNode* parent_ = nullptr;
    std::vector<std::unique_ptr<TreeNode>> children_;
};

class TreeView : public WinControl {
public:
    explicit TreeView(Component* owner) : WinControl(owner) { SetTabStop(true); }
    ORVEX_CLASS("TTreeView", WinControl)
    TreeNode* AddChild(TreeNode* parent, const std::string& text, void* data = nullptr);
    void Clear();
    int Count() const;  // all nodes
    int TopCount() const { return static_cast<int>(roots_.size()); }
    TreeNode* TopItem(int i) const { return roots_.at(static_cast<size_t>(i)).get(); }
    TreeNode* Selected() const { return selected_; }
    // Selecting runs OnChange.
    void SetSelected(TreeNode* node);

private:
    std::vector<std::unique_ptr<TreeNode>> roots_;
    TreeNode* selected_ = nullptr;
};

struct ListColumn {
    std::string Caption;
    int Width = 50;
};

struct ListItem {
    std::string Caption;
    std::vector<std::string> SubItems;
    bool Checked = false;
    void* Data = nullptr;
};

enum class ViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class ListView : public WinControl {
public:
    explicit ListView(Component* owner) : WinControl(owner) { SetTabStop(true); }
    ORVEX_CLASS("TListView", WinControl)
    std::vector<ListColumn>& Columns() { return columns_; }
    const std::vector<ListColumn>& Columns() const { return columns_; }
    std::vector<ListItem>& Items() { return items_; }
    const std::vector<ListItem>& Items() const { return items_; }
    ListItem& AddItem(const std::string& caption);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    ListItem* Selected() { return itemIndex_ >= 0 && itemIndex_ < static_cast<int>(items_.size()) ? &items_[static_cast<size_t>(itemIndex_)] : nullptr; }
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool v) { checkboxes_ = v; }
    ui::ViewStyle GetViewStyle() const { return viewStyle_; }
    void SetViewStyle(ui::ViewStyle v) { viewStyle_ = v; }

private:
    std::vector<ListColumn> columns_;
    std::vector<ListItem> items_;
    int itemIndex_ = -1;
    bool checkboxes_ = false;
    ui::ViewStyle viewStyle_ = ui::ViewStyle::vsReport;
};

}  // namespace ui
