#include "platform/ui/DBGrid.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {
// "(N rows)" under a grid shown cut short.
std::string RowCountNote(int rows) {
    std::string note(1, '(');
    note += std::to_string(rows);
    note += " rows)";
    return note;
}
}  // namespace

// ---- Column

int Column::Index() const {
    for (int i = 0; i < grid_.ColumnCount(); ++i)
        if (grid_.Columns(i) == this) return i;
    return -1;
}

db::Field* Column::Field() const {
    db::DataSet* ds = grid_.DataSet();
    if (!ds || !ds->Active() || fieldName_.empty()) return nullptr;
    return ds->FindField(fieldName_);
}

std::string Column::ShownTitle() const {
    if (!title_.Caption.empty()) return title_.Caption;
    const db::Field* f = Field();
    return f ? f->DisplayLabel() : fieldName_;
}

ui::Alignment Column::ShownAlignment() const {
    if (alignmentSet_) return alignment_;
    const db::Field* f = Field();
    if (!f) return alignment_;
    switch (f->DataType()) {
        case db::FieldType::Smallint:
        case db::FieldType::Integer:
        case db::FieldType::Float: return ui::Alignment::taRightJustify;
        default: return alignment_;
    }
}

// ---- BookmarkList

bool BookmarkList::Find(db::Bookmark bm) const { return std::find(items_.begin(), items_.end(), bm) != items_.end(); }

bool BookmarkList::CurrentRowSelected() const {
    db::DataSet* ds = grid_.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return false;
    return Find(ds->GetBookmark());
}

void BookmarkList::SetCurrentRowSelected(bool v) {
    db::DataSet* ds = grid_.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    db::Bookmark bm = ds->GetBookmark();
    auto it = std::find(items_.begin(), items_.end(), bm);
    if (v && it == items_.end()) {
        auto pos = std::find_if(items_.begin(), items_.end(),
                                [&](db::Bookmark other) { return ds->CompareBookmarks(other, bm) > 0; });
        items_.insert(pos, bm);
    } else if (!v && it != items_.end()) {
        items_.erase(it);
    }
}

bool BookmarkList::Refresh() {
    db::DataSet* ds = grid_.DataSet();
    size_t before = items_.size();
    std::erase_if(items_, [&](db::Bookmark bm) { return !ds || !ds->BookmarkValid(bm); });
    return items_.size() != before;
}

void BookmarkList::Delete() {
    db::DataSet* ds = grid_.DataSet();
    if (!ds) return;
    auto items = items_;
    items_.clear();
    ds->DisableControls();
    try {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!ds->BookmarkValid(*it)) continue;
            ds->GotoBookmark(*it);
            ds->Delete();
        }
    } catch (...) {
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
}

// ---- DBGrid

DBGrid::DBGrid(Component* owner) : CustomControl(owner), link_(*this), selectedRows_(*this) {
    SetTabStop(true);
    SetColor(clWindow);
}

DBGrid::~DBGrid() = default;

bool DBGrid::InheritsFrom(std::string_view name) const {
    return detail::SameName(name, "TDBGrid") || detail::SameName(name, "TCustomDBGrid") ||
           detail::SameName(name, "TCustomGrid") || CustomControl::InheritsFrom(name);
}

void DBGrid::SetDataSource(db::DataSource* source) {
    link_.SetDataSource(source);
    BuildDefaultColumns();
}

Column* DBGrid::AddColumn(const std::string& fieldName, const std::string& title, int width) {
    if (!customColumns_) {
        columns_.clear();
        customColumns_ = true;
    }
    auto c = std::make_unique<Column>(*this);
    c->SetFieldName(fieldName);
    c->Title().Caption = title;
    c->SetWidth(width);
    columns_.push_back(std::move(c));
    return columns_.back().get();
}

void DBGrid::ClearColumns() {
    columns_.clear();
    customColumns_ = false;
    selectedIndex_ = 0;
    BuildDefaultColumns();
}

Column* DBGrid::ColumnByFieldName(const std::string& fieldName) const {
    for (const auto& c : columns_)
        if (core::text::SameText(c->FieldName(), fieldName)) return c.get();
    return nullptr;
}

void DBGrid::BuildDefaultColumns() {
    if (customColumns_) return;
    columns_.clear();
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    for (db::Field* f : ds->FieldList()) {
        if (!f->Visible()) continue;
        auto c = std::make_unique<Column>(*this);
        c->SetFieldName(f->FieldName());
        c->Title().Caption = f->DisplayLabel();
        columns_.push_back(std::move(c));
    }
    if (selectedIndex_ >= ColumnCount()) selectedIndex_ = 0;
}

void DBGrid::Link::ActiveChanged() {
    grid.DropEditor();
    grid.selectedRows_.Clear();
    grid.BuildDefaultColumns();
}

void DBGrid::Link::DataSetChanged() {
    if (!grid.customColumns_ && grid.DataSet() && grid.DataSet()->Active() &&
        static_cast<int>(grid.DataSet()->FieldList().size()) != grid.ColumnCount())
        grid.BuildDefaultColumns();
    grid.selectedRows_.Refresh();
    grid.DropEditor();
}

void DBGrid::Link::RecordChanged(db::Field* field) {
    // A change of the selected field by code shows the new value instead of the typing.
    if (!field || field == grid.SelectedField()) grid.DropEditor();
}

void DBGrid::Link::UpdateData() { grid.WriteEditor(); }

db::Field* DBGrid::SelectedField() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= ColumnCount()) return nullptr;
    return columns_[static_cast<size_t>(selectedIndex_)]->Field();
}

void DBGrid::SetSelectedIndex(int index) {
    if (index < 0 || index >= ColumnCount() || index == selectedIndex_) return;
    WriteEditor();
    if (OnColExit) OnColExit(this);
    selectedIndex_ = index;
    if (OnColEnter) OnColEnter(this);
}

bool DBGrid::CanEditCell() const {
    if (readOnly_ || !(options_ & dgEditing) || (options_ & dgRowSelect)) return false;
    if (selectedIndex_ < 0 || selectedIndex_ >= ColumnCount()) return false;
    const Column* c = columns_[static_cast<size_t>(selectedIndex_)].get();
    db::Field* f = c->Field();
    db::DataSet* ds = DataSet();
    return !c->ReadOnly() && f && !f->ReadOnly() && !f->Calculated() && ds && ds->CanModify() && !link_.ReadOnly();
}

void DBGrid::WriteEditor() {
    if (!editorModified_) return;
    db::Field* f = SelectedField();
    std::string text = editorText_;
    editorModified_ = false;
    editorText_.clear();
    if (f) f->SetText(text);
}

void DBGrid::DropEditor() {
    editorModified_ = false;
    editorText_.clear();
}

bool DBGrid::WantsKey(Word key, ShiftState shift) const {
    if (key == VK_TAB) return (options_ & dgTabs) != 0 && !(shift & (ssCtrl | ssAlt));
    // Ctrl+Enter presses the current cell's button.
    if (key == VK_RETURN && (shift & ssCtrl) && SelectedButton()) return true;
    return CustomControl::WantsKey(key, shift);
}

void DBGrid::DoExit() {
    db::DataSet* ds = DataSet();
    if (ds && ds->Active() && (options_ & dgCancelOnExit) && ds->State() == db::DataSetState::Insert &&
        !ds->Modified() && !editorModified_) {
        ds->Cancel();
    } else {
        link_.UpdateRecord();
    }
    CustomControl::DoExit();
}

void DBGrid::DefaultKeyDown(Word& key, ShiftState shift) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    switch (key) {
        case VK_UP:
        case VK_DOWN: {
            link_.UpdateRecord();
            // Shift with an arrow marks the row left and the row reached, as a person
            // extends a multiple selection from the keyboard.
            const bool marca = (options_ & dgMultiSelect) && (shift & ssShift) && !ds->IsEmpty();
            if (marca) selectedRows_.SetCurrentRowSelected(true);
            if (key == VK_UP) {
                ds->Prior();
            } else if (ds->RecNo() >= ds->RecordCount() && CanEditCell() && ds->State() != db::DataSetState::Insert) {
                ds->Append();  // past the last row the grid starts a new one
            } else {
                ds->Next();
            }
            if (marca) selectedRows_.SetCurrentRowSelected(true);
            break;
        }
        case VK_HOME:
            if (shift & ssCtrl) ds->First();
            else SetSelectedIndex(0);
            break;
        case VK_END:
            if (shift & ssCtrl) ds->Last();
            else SetSelectedIndex(ColumnCount() - 1);
            break;
        case VK_LEFT:
            SetSelectedIndex(selectedIndex_ - 1);
            break;
        case VK_RIGHT:
            SetSelectedIndex(selectedIndex_ + 1);
            break;
        case VK_TAB:
            if (shift & ssShift) SetSelectedIndex(selectedIndex_ - 1);
            else SetSelectedIndex(selectedIndex_ + 1);
            break;
        case VK_INSERT:
            if (shift == 0 && !readOnly_ && (options_ & dgEditing) && ds->CanModify()) ds->Insert();
            break;
        case VK_DELETE:
            if (shift == ssCtrl && !readOnly_ && (options_ & dgEditing) && ds->CanModify() && !ds->IsEmpty()) {
                Application* app = GetApplication();
                if (!(options_ & dgConfirmDelete) ||
                    MessageDlg("Delete record?", MsgDlgType::mtConfirmation, mbOKCancel, app) == mrOk)
                    ds->Delete();
            }
            break;
        case VK_RETURN:
            if (!(shift & ssCtrl) || !SelectedButton()) return;
            link_.UpdateRecord();
            if (OnEditButtonClick) OnEditButtonClick(this);
            break;
        case VK_ESCAPE:
            if (editorModified_) {
                DropEditor();
            } else if (ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert) {
                ds->Cancel();
            }
            break;
        default:
            return;
    }
    key = 0;
}

void DBGrid::DefaultKeyPress(Char& key) {
    if (key == '\r') {
        WriteEditor();
        return;
    }
    if (key == 27 || key == '\t') return;
    if (!CanEditCell()) return;
    if (key != 8 && key < 32) return;
    if (!editorModified_) {
        if (!link_.Edit()) return;
        editorText_.clear();
    }
    editorText_ = key == 8 ? DropLastChar(editorText_) : AppendChar(editorText_, key);
    editorModified_ = true;
}

void DBGrid::ClickTitle(int column) {
    if (column < 0 || column >= ColumnCount()) return;
    if (OnTitleClick) OnTitleClick(this, Columns(column));
}

void DBGrid::ClickCell(int recNo, int column, ShiftState shift) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || recNo < 1 || recNo > ds->RecordCount()) return;
    link_.UpdateRecord();
    if (ds->RecNo() != recNo) ds->SetRecNo(recNo);
    SetSelectedIndex(column);
    if (options_ & dgMultiSelect) {
        if (shift & ssCtrl) selectedRows_.SetCurrentRowSelected(!selectedRows_.CurrentRowSelected());
        else if (shift & ssShift) selectedRows_.SetCurrentRowSelected(true);
        else {
            selectedRows_.Clear();
            selectedRows_.SetCurrentRowSelected(true);
        }
    }
    if (OnCellClick) OnCellClick(this, column >= 0 && column < ColumnCount() ? Columns(column) : nullptr);
    Click();
}

const Column* DBGrid::SelectedButton() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= ColumnCount()) return nullptr;
    const Column* c = columns_[static_cast<size_t>(selectedIndex_)].get();
    return c->Visible() && c->HasButton() && c->ButtonEnabled() ? c : nullptr;
}

bool DBGrid::ClickEditButton(int recNo, int column) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || recNo < 1 || recNo > ds->RecordCount()) return false;
    if (column < 0 || column >= ColumnCount()) return false;
    const Column* c = Columns(column);
    if (!c->Visible() || !c->HasButton() || !c->ButtonEnabled()) return false;
    ClickCell(recNo, column);
    if (ds->RecNo() != recNo || selectedIndex_ != column) return false;
    if (OnEditButtonClick) OnEditButtonClick(this);
    return true;
}

void DBGrid::DblClickCell(int recNo, int column) {
    ClickCell(recNo, column);
    DblClick();
}

void DBGrid::DefaultDrawColumnCell(const Rect&, int, Column*, GridDrawState) {
    // Headless: the cell keeps the canvas style the handler left.
}

CellStyle DBGrid::CellStyleAt(int recNo, int column) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || column < 0 || column >= ColumnCount() || recNo < 1 || recNo > ds->RecordCount())
        return CellStyle{};
    Column* col = Columns(column);
    canvas_.Style.BrushColor = col->GetColor();
    canvas_.Style.Font = col->GetFont();
    canvas_.Style.Pictures.clear();
    GridDrawState state = 0;
    const bool current = ds->RecNo() == recNo;
    if ((current && (Focused() || (options_ & dgAlwaysShowSelection)) &&
         ((options_ & dgRowSelect) || column == selectedIndex_))) {
        state |= gdSelected;
        if (Focused()) state |= gdFocused;
    }
    if (!current && (options_ & dgMultiSelect)) {
        // Checked below once the row is current.
    }
    if (!OnDrawColumnCell) {
        if (state & gdSelected) {
            canvas_.Style.BrushColor = clHighlight;
            canvas_.Style.Font.FontColor = clHighlightText;
        }
        return canvas_.Style;
    }
    Rect rect{0, 0, col->Width(), 18};
    if (current) {
        if (selectedRows_.CurrentRowSelected()) state |= gdSelected;
        if (state & gdSelected) {
            canvas_.Style.BrushColor = clHighlight;
            canvas_.Style.Font.FontColor = clHighlightText;
        }
        OnDrawColumnCell(this, rect, column, col, state);
        return canvas_.Style;
    }
    if (ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert) {
        // Moving the cursor would post or cancel the row being edited, from a paint: the
        // handler reads the row in place instead.
        if (selectedRows_.Find(ds->RowBookmark(recNo))) {
            state |= gdSelected;
            canvas_.Style.BrushColor = clHighlight;
            canvas_.Style.Font.FontColor = clHighlightText;
        }
        ds->ShowRow(recNo, [&] { OnDrawColumnCell(this, rect, column, col, state); });
        return canvas_.Style;
    }
    db::Bookmark bm = ds->GetBookmark();
    ds->DisableControls();
    try {
        ds->SetRecNo(recNo);
        if (selectedRows_.CurrentRowSelected()) {
            state |= gdSelected;
            canvas_.Style.BrushColor = clHighlight;
            canvas_.Style.Font.FontColor = clHighlightText;
        }
        OnDrawColumnCell(this, rect, column, col, state);
    } catch (...) {
        ds->GotoBookmark(bm);
        ds->EnableControls();
        throw;
    }
    ds->GotoBookmark(bm);
    ds->EnableControls();
    return canvas_.Style;
}

std::string DBGrid::CellText(int recNo, int column) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || column < 0 || column >= ColumnCount() || recNo < 1 || recNo > ds->RecordCount())
        return {};
    db::Field* f = Columns(column)->Field();
    return f ? ds->RowDisplayText(recNo, *f) : std::string();
}

namespace {
// The pictures a draw handler puts on the cell, by name, after its text.
std::string PicturesShown(DBGrid& grid, int recNo, int column) {
    std::string out;
    try {
        for (const CellPicture& p : grid.CellStyleAt(recNo, column).Pictures)
            out += " [" + (p.Picture ? p.Picture->Name() : std::string()) + "]";
    } catch (const std::exception&) {
        // An outline shows what it can; the handler's fault shows when the grid is painted.
    }
    return out;
}
}  // namespace

void DBGrid::OutlineDetails(std::vector<std::string>& lines) const {
    std::string titles;
    for (const auto& c : columns_) {
        if (!c->Visible()) continue;
        titles += (titles.empty() ? "" : " | ") + (c->Title().Caption.empty() ? c->FieldName() : c->Title().Caption);
        if (c->HasButton()) titles += c->ButtonEnabled() ? " [...]" : " [...] disabled";
    }
    if (!titles.empty()) lines.push_back(titles);
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    auto* self = const_cast<DBGrid*>(this);
    const int rows = std::min(ds->RecordCount(), outlineRows_);
    for (int r = 1; r <= rows; ++r) {
        std::string line;
        bool first = true;
        for (int i = 0; i < ColumnCount(); ++i) {
            if (!columns_[static_cast<size_t>(i)]->Visible()) continue;
            line += (first ? "" : " | ") + self->CellText(r, i);
            first = false;
            if (OnDrawColumnCell) line += PicturesShown(*self, r, i);
        }
        lines.push_back(line);
    }
    if (ds->RecordCount() > rows) lines.push_back(RowCountNote(ds->RecordCount()));
}

}  // namespace ui
