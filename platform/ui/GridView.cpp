#include "platform/ui/GridView.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace ui {

namespace grid_view {
// "(N rows)" under a grid shown cut short.
std::string RowCountNote(int rows) {
    std::string note(1, '(');
    note += std::to_string(rows);
    note += " rows)";
    return note;
}
}  // namespace

// ---- column

cxGridDBColumn::~cxGridDBColumn() { SetGridView(nullptr); }

void cxGridDBColumn::SetGridView(cxGridDBTableView* view) {
    if (view == view_) return;
    if (view_) {
        std::erase(view_->columns_, this);
        if (view_->focusedColumn_ == this) view_->focusedColumn_ = nullptr;
    }
    view_ = view;
    if (view) view->columns_.push_back(this);
}

int cxGridDBColumn::Index() const {
    if (!view_) return -1;
    auto it = std::find(view_->columns_.begin(), view_->columns_.end(), this);
    return static_cast<int>(it - view_->columns_.begin());
}

db::Field* cxGridDBColumn::Field() const {
    db::DataSet* ds = view_ ? view_->DataSet() : nullptr;
    if (!ds || !ds->Active() || fieldName_.empty()) return nullptr;
    return ds->FindField(fieldName_);
}

namespace grid_view {
std::vector<std::string> FieldNames(const std::string& list) {
    std::vector<std::string> names;
    for (const std::string& n : core::text::Split(list, ';'))
        if (std::string t = core::text::Trim(n); !t.empty()) names.push_back(t);
    return names;
}
}  // namespace

bool cxGridDBColumn::IsListColumn() const {
    return editKind_ == ColumnEditKind::Lookup && ListSource() && !keyFieldNames_.empty() && !listFieldNames_.empty();
}

// The list's key field and shown field, or nulls while it is closed or misnamed.
static std::pair<db::Field*, db::Field*> ListFields(const cxGridDBColumn& c, db::DataSet*& ds) {
    ds = c.ListSource() ? c.ListSource()->GetDataSet() : nullptr;
    if (!c.IsListColumn() || !ds || !ds->Active()) return {nullptr, nullptr};
    const std::vector<std::string> keys = grid_view::FieldNames(c.KeyFieldNames()), shown = grid_view::FieldNames(c.ListFieldNames());
    if (keys.empty() || shown.empty()) return {nullptr, nullptr};
    const size_t at = static_cast<size_t>(std::clamp(c.ListFieldIndex(), 0, static_cast<int>(shown.size()) - 1));
    return {ds->FindField(keys.front()), ds->FindField(shown[at])};
}

std::string cxGridDBColumn::ListText(const core::Variant& key) const {
    if (key.IsNull()) return {};
    db::DataSet* ds = nullptr;
    auto [k, t] = ListFields(*this, ds);
    if (k && t)
        for (int r = 1; r <= ds->RecordCount(); ++r) {
            core::Variant v = ds->RowValue(r, *k);
            if (!v.IsNull() && v.AsString() == key.AsString()) {
                core::Variant shown = ds->RowValue(r, *t);
                return shown.IsNull() ? std::string() : shown.AsString();
            }
        }
    return key.AsString();
}

core::Variant cxGridDBColumn::ListKey(const std::string& text) const {
    db::DataSet* ds = nullptr;
    auto [k, t] = ListFields(*this, ds);
    if (k && t)
        for (int r = 1; r <= ds->RecordCount(); ++r) {
            core::Variant shown = ds->RowValue(r, *t);
            if (!shown.IsNull() && shown.AsString() == text) return ds->RowValue(r, *k);
        }
    return {};
}

std::vector<std::string> cxGridDBColumn::ListItems() const {
    std::vector<std::string> items;
    db::DataSet* ds = nullptr;
    auto [k, t] = ListFields(*this, ds);
    if (k && t)
        for (int r = 1; r <= ds->RecordCount(); ++r) {
            core::Variant shown = ds->RowValue(r, *t);
            items.push_back(shown.IsNull() ? std::string() : shown.AsString());
        }
    return items;
}

// ---- record

core::Variant GridRecord::Values(int columnIndex) const {
    if (!View || columnIndex < 0 || columnIndex >= View->ColumnCount()) return {};
    return View->Value(RecNo, *View->Columns(columnIndex));
}

core::Variant GridRecord::ValueOf(const std::string& fieldName) const {
    db::DataSet* ds = View ? View->DataSet() : nullptr;
    if (!ds || !ds->Active()) return {};
    db::Field* f = ds->FindField(fieldName);
    return f ? ds->RowValue(RecNo, *f) : core::Variant();
}

// ---- view

cxGridDBTableView::cxGridDBTableView(Component* owner) : Component(owner), link_(*this) {}

cxGridDBTableView::~cxGridDBTableView() {
    auto cols = columns_;
    for (cxGridDBColumn* c : cols) c->SetGridView(nullptr);
    if (grid_ && grid_->view_ == this) grid_->view_ = nullptr;
}

cxGridDBColumn* cxGridDBTableView::CreateColumn(const std::string& name, const std::string& fieldName,
                                                const std::string& caption) {
    auto* c = new cxGridDBColumn(Owner() ? Owner() : this);
    try {
        c->SetName(name);
    } catch (...) {
        c->Free();
        throw;
    }
    c->SetFieldName(fieldName);
    c->SetCaption(caption);
    c->SetGridView(this);
    return c;
}

cxGridDBColumn* cxGridDBTableView::GetColumnByFieldName(const std::string& fieldName) const {
    for (cxGridDBColumn* c : columns_)
        if (core::text::SameText(c->FieldName(), fieldName)) return c;
    return nullptr;
}

void cxGridDBTableView::SetFocusedColumn(cxGridDBColumn* c) {
    if (c && (c->GridView() != this || !c->Focusable() || !c->Visible())) return;
    focusedColumn_ = c;
}

int cxGridDBTableView::FocusedRecordIndex() const {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return -1;
    return ds->RecNo() - 1;
}

void cxGridDBTableView::Link::DataSetChanged() {
    db::DataSet* ds = view.DataSet();
    std::erase_if(view.selected_, [&](db::Bookmark b) { return !ds || !ds->BookmarkValid(b); });
}

void cxGridDBTableView::Link::DataSetScrolled(int) {
    if (view.OnFocusedRecordChanged) view.OnFocusedRecordChanged(&view);
}

core::Variant cxGridDBTableView::Value(int recNo, const cxGridDBColumn& column) const {
    db::DataSet* ds = DataSet();
    db::Field* f = column.Field();
    if (!ds || !f || recNo < 1 || recNo > ds->RecordCount()) return {};
    // The row under edit shows what was typed into it, as the grid does.
    const bool editing = ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert;
    if (editing && recNo == ds->RecNo()) return f->AsVariant();
    return ds->RowValue(recNo, *f);
}

std::string cxGridDBTableView::DisplayText(int recNo, const cxGridDBColumn& column) const {
    if (column.IsListColumn()) return column.ListText(Value(recNo, column));
    db::DataSet* ds = DataSet();
    db::Field* f = column.Field();
    if (!ds || !f || recNo < 1 || recNo > ds->RecordCount()) return {};
    return ds->RowDisplayText(recNo, *f);
}

int cxGridDBTableView::BestFitWidth(const std::string& text) {
    constexpr int kCharWidth = 7, kMargins = 12;
    return static_cast<int>(core::text::Length(text)) * kCharWidth + kMargins;
}

void cxGridDBTableView::ApplyBestFit() {
    db::DataSet* ds = DataSet();
    const int rows = ds && ds->Active() ? ds->RecordCount() : 0;
    for (cxGridDBColumn* c : columns_) {
        if (!c->Visible()) continue;
        int width = BestFitWidth(c->Caption());
        for (int r = 1; r <= rows; ++r) {
            width = std::max(width, BestFitWidth(DisplayText(r, *c)));
        }
        c->SetWidth(width);
    }
}

core::Variant cxGridDBTableView::FooterSummary(const cxGridDBColumn& column) const {
    db::DataSet* ds = DataSet();
    db::Field* f = column.Field();
    if (column.FooterKind() == SummaryKind::skNone || !ds || !ds->Active()) return {};
    const int n = ds->RecordCount();
    if (column.FooterKind() == SummaryKind::skCount) return static_cast<int64_t>(n);
    if (!f) return {};
    double sum = 0, min = 0, max = 0;
    int counted = 0;
    for (int r = 1; r <= n; ++r) {
        core::Variant v = ds->RowValue(r, *f);
        if (v.IsNull()) continue;
        double d = v.AsFloat();
        if (counted == 0 || d < min) min = d;
        if (counted == 0 || d > max) max = d;
        sum += d;
        ++counted;
    }
    if (counted == 0) return {};
    switch (column.FooterKind()) {
        case SummaryKind::skSum: return sum;
        case SummaryKind::skMin: return min;
        case SummaryKind::skMax: return max;
        case SummaryKind::skAverage: return sum / counted;
        default: return {};
    }
}

std::string cxGridDBTableView::FooterText(const cxGridDBColumn& column) const {
    core::Variant v = FooterSummary(column);
    if (v.IsNull()) return {};
    const Form* f = nullptr;
    for (Component* o = Owner(); o && !f; o = o->Owner()) f = dynamic_cast<Form*>(o);
    const core::FormatSettings& fs = f && f->GetApplication() ? f->GetApplication()->GetFormatSettings()
                                                              : core::FormatSettings::PtBR();
    if (!column.FooterFormat().empty()) return core::text::FormatFloat(column.FooterFormat(), v.AsFloat(), fs);
    return v.Type() == core::VarType::Int64 ? std::to_string(v.IntRef()) : core::text::FloatToStr(v.AsFloat(), fs);
}

CellStyle cxGridDBTableView::CellStyleAt(int recNo, cxGridDBColumn& column) {
    CellStyle style;
    db::DataSet* ds = DataSet();
    if (ds && ds->Active() && ds->RecNo() == recNo && (column.Focusable() && &column == focusedColumn_)) {
        style.BrushColor = clHighlight;
        style.Font.FontColor = clHighlightText;
    }
    if (OnCustomDrawCell) {
        bool done = false;
        OnCustomDrawCell(this, &column, GridRecord{this, recNo}, style, done);
    }
    return style;
}

bool cxGridDBTableView::FocusRecord(int recNo, ShiftState shift) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active() || recNo < 1 || recNo > ds->RecordCount()) return false;
    if (ds->RecNo() != recNo) {
        // Leaving an edited row posts it, as the grid did.
        if (ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert) ds->Post();
        ds->SetRecNo(recNo);
    }
    if (multiSelect_) {
        db::Bookmark bm = ds->GetBookmark();
        auto it = std::find(selected_.begin(), selected_.end(), bm);
        if (shift & ssCtrl) {
            if (it != selected_.end()) {
                selected_.erase(it);
            } else {
                auto pos = std::find_if(selected_.begin(), selected_.end(),
                                        [&](db::Bookmark o) { return ds->CompareBookmarks(o, bm) > 0; });
                selected_.insert(pos, bm);
            }
        } else {
            selected_.assign(1, bm);
        }
        if (OnSelectionChanged) OnSelectionChanged(this);
    }
    return true;
}

bool cxGridDBTableView::EditValue(int recNo, cxGridDBColumn& column, const core::Variant& value) {
    if (column.GridView() != this || !editing_ || !column.Editable() || !column.Focusable() || !column.Visible())
        return false;
    db::Field* f = column.Field();
    db::DataSet* ds = DataSet();
    if (!f || !ds || f->ReadOnly() || f->Calculated() || !ds->CanModify() || link_.ReadOnly()) return false;
    if (!FocusRecord(recNo)) return false;
    focusedColumn_ = &column;
    core::Variant v = value;
    if (column.OnValidate) {
        std::string errorText;
        bool error = false;
        column.OnValidate(&column, v, errorText, error);
        if (error) throw core::Exception(errorText.empty() ? "Invalid value" : errorText);
    }
    if (!link_.Edit()) return false;
    f->SetValue(v);
    if (OnEditValueChanged) OnEditValueChanged(this, &column);
    return true;
}

bool cxGridDBTableView::EditText(int recNo, cxGridDBColumn& column, const std::string& text) {
    if (!column.IsListColumn() || text.empty()) return EditValue(recNo, column, text.empty() ? core::Variant() : core::Variant(text));
    core::Variant key = column.ListKey(text);
    if (key.IsNull()) throw core::Exception("\"" + text + "\" is not in the list of " + column.Caption());
    return EditValue(recNo, column, key);
}

bool cxGridDBTableView::ClickButton(int recNo, cxGridDBColumn& column) {
    if (column.GridView() != this || !column.Visible() || !column.Focusable() || !FocusRecord(recNo)) return false;
    focusedColumn_ = &column;
    if (column.OnButtonClick) column.OnButtonClick(&column, 0);
    return true;
}

bool cxGridDBTableView::ToggleCheck(int recNo, cxGridDBColumn& column) {
    if (column.EditKind() != ColumnEditKind::CheckBox) return false;
    core::Variant current = Value(recNo, column);
    bool checked = !current.IsNull() && current.AsString() == column.ValueChecked().AsString();
    return EditValue(recNo, column, checked ? column.ValueUnchecked() : column.ValueChecked());
}

void cxGridDBTableView::DblClickCell(int recNo, cxGridDBColumn& column) {
    if (!FocusRecord(recNo)) return;
    if (column.Focusable()) focusedColumn_ = &column;
    if (OnCellDblClick) OnCellDblClick(this, &column);
    if (grid_) grid_->DblClick();
}

void cxGridDBTableView::ClickHeader(cxGridDBColumn& column) {
    column.SetSortOrder(column.GetSortOrder() == ui::SortOrder::soAscending ? ui::SortOrder::soDescending
                                                                           : ui::SortOrder::soAscending);
    for (cxGridDBColumn* c : columns_)
        if (c != &column) c->SetSortOrder(ui::SortOrder::soNone);
    if (OnColumnHeaderClick) OnColumnHeaderClick(this, &column);
}

void cxGridDBTableView::OutlineDetails(std::vector<std::string>& lines, int rows) const {
    std::string titles, footer;
    bool anyFooter = false, firstColumn = true;
    for (cxGridDBColumn* c : columns_) {
        if (!c->Visible()) continue;
        std::string ft = FooterText(*c);
        anyFooter = anyFooter || !ft.empty();
        titles += (firstColumn ? "" : " | ") + c->Caption();
        footer += (firstColumn ? "" : " | ") + ft;
        firstColumn = false;
    }
    lines.push_back(titles);
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    const int n = std::min(ds->RecordCount(), rows);
    for (int r = 1; r <= n; ++r) {
        std::string line;
        bool first = true;
        for (cxGridDBColumn* c : columns_) {
            if (!c->Visible()) continue;
            line += (first ? "" : " | ") + DisplayText(r, *c);
            first = false;
        }
        lines.push_back(line);
    }
    if (ds->RecordCount() > n) lines.push_back(grid_view::RowCountNote(ds->RecordCount()));
    if (anyFooter) lines.push_back("footer: " + footer);
}

// ---- grid control

cxGrid::~cxGrid() {
    if (view_ && view_->grid_ == this) view_->grid_ = nullptr;
}

void cxGrid::SetActiveView(cxGridDBTableView* view) {
    if (view_ && view_->grid_ == this) view_->grid_ = nullptr;
    view_ = view;
    if (view) view->grid_ = this;
}

cxGridBand& cxGridDBBandedTableView::AddBand(const std::string& caption, int width) {
    bands_.push_back(cxGridBand{caption, width, true});
    return bands_.back();
}

std::vector<cxGridDBColumn*> cxGridDBBandedTableView::BandColumns(int i) const {
    std::vector<cxGridDBColumn*> r;
    for (int c = 0; c < ColumnCount(); ++c)
        if (Columns(c)->Visible() && Columns(c)->BandIndex() == i) r.push_back(Columns(c));
    return r;
}

void cxGridDBBandedTableView::OutlineDetails(std::vector<std::string>& lines, int rows) const {
    std::string faixa;
    for (int b = 0; b < BandCount(); ++b) {
        if (!Bands(b).Visible) continue;
        std::string colunas;
        for (cxGridDBColumn* c : BandColumns(b)) colunas += (colunas.empty() ? "" : ", ") + c->Caption();
        faixa += (faixa.empty() ? "" : " || ") + Bands(b).Caption + " [" + colunas + "]";
    }
    if (!faixa.empty()) lines.push_back(faixa);
    cxGridDBTableView::OutlineDetails(lines, rows);
}

void cxGrid::OutlineDetails(std::vector<std::string>& lines) const {
    if (view_) view_->OutlineDetails(lines, outlineRows_);
}

}  // namespace ui
