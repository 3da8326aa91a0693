#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace ui {

class cxGrid;
class cxGridDBTableView;

enum class SummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
enum class ColumnEditKind { Text, CheckBox, Date, Currency, Calc, Lookup, Memo, ComboBox, ButtonEdit };
enum class SortOrder { soNone, soAscending, soDescending };

// A column of the grid pack's table view (a component of the window, as in the toolkit).
class cxGridDBColumn : public Component {
public:
    explicit cxGridDBColumn(Component* owner) : Component(owner) {}
    ~cxGridDBColumn() override;
    ORVEX_CLASS("TcxGridDBColumn", Component)

    cxGridDBTableView* GridView() const { return view_; }
    void SetGridView(cxGridDBTableView* view);
    int Index() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c) { caption_ = c; }
    // DataBinding.FieldName
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& f) { fieldName_ = f; }
    db::Field* Field() const;
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    int Width() const { return width_; }
    void SetWidth(int w) { width_ = w; }
    // Options.Editing and Options.Focusable.
    bool Editable() const { return editable_; }
    void SetEditable(bool v) { editable_ = v; }
    bool Focusable() const { return focusable_; }
    void SetFocusable(bool v) { focusable_ = v; }

    ColumnEditKind EditKind() const { return editKind_; }
    void SetEditKind(ColumnEditKind k) { editKind_ = k; }
    // Check box columns: the values stored for checked and unchecked.
    const core::Variant& ValueChecked() const { return valueChecked_; }
    const core::Variant& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueChecked(const core::Variant& v) { valueChecked_ = v; }
    void SetValueUnchecked(const core::Variant& v) { valueUnchecked_ = v; }

    // Footer summary and its FormatFloat pattern ("0.00" or ",0.00").
    SummaryKind FooterKind() const { return footerKind_; }
    void SetFooterKind(SummaryKind k) { footerKind_ = k; }
    const std::string& FooterFormat() const { return footerFormat_; }
    void SetFooterFormat(const std::string& f) { footerFormat_ = f; }
    ui::SortOrder GetSortOrder() const { return sortOrder_; }
    void SetSortOrder(ui::SortOrder s) { sortOrder_ = s; }
    // Position.BandIndex: the band of a banded view the column stands under.
    int BandIndex() const { return bandIndex_; }
    void SetBandIndex(int i) { bandIndex_ = i; }

    // The new value before it reaches the field; setting Error refuses it with ErrorText.
    std::function<void(Component* Sender, core::Variant& DisplayValue, std::string& ErrorText, bool& Error)>
        OnValidate;
    // A list column (the lookup combo editor): the field holds a key of the list's dataset,
    // the cell shows that row's text (ListFieldNames, ';'-separated, the one at ListFieldIndex)
    // and offers the list's texts for editing.
    db::DataSource* ListSource() const { return listLink_.GetDataSource(); }
    void SetListSource(db::DataSource* source) { listLink_.SetDataSource(source); }
    const std::string& KeyFieldNames() const { return keyFieldNames_; }
    void SetKeyFieldNames(const std::string& f) { keyFieldNames_ = f; }
    const std::string& ListFieldNames() const { return listFieldNames_; }
    void SetListFieldNames(const std::string& f) { listFieldNames_ = f; }
    int ListFieldIndex() const { return listFieldIndex_; }
    void SetListFieldIndex(int i) { listFieldIndex_ = i; }
    bool IsListColumn() const;
    // The text the list shows for a key; a key the list lacks shows as itself.
    std::string ListText(const core::Variant& key) const;
    // The key of the first list row showing text; Null when none does.
    core::Variant ListKey(const std::string& text) const;
    // The texts the list offers, in its order.
    std::vector<std::string> ListItems() const;

    // A button-edit column's button (F3 presses it too); AButtonIndex counts from 0.
    std::function<void(Component* Sender, int AButtonIndex)> OnButtonClick;

private:
    cxGridDBTableView* view_ = nullptr;
    std::string caption_, fieldName_;
    bool visible_ = true, editable_ = true, focusable_ = true;
    int width_ = 64;
    ColumnEditKind editKind_ = ColumnEditKind::Text;
    core::Variant valueChecked_ = true;
    core::Variant valueUnchecked_ = false;
    SummaryKind footerKind_ = SummaryKind::skNone;
    std::string footerFormat_;
    ui::SortOrder sortOrder_ = ui::SortOrder::soNone;
    int bandIndex_ = 0;
    db::DataLink listLink_;
    std::string keyFieldNames_, listFieldNames_;
    int listFieldIndex_ = 0;
};

// One row as a draw handler sees it: values by column, read without moving the dataset.
struct GridRecord {
    cxGridDBTableView* View = nullptr;
    int RecNo = 0;
    core::Variant Values(int columnIndex) const;
    core::Variant ValueOf(const std::string& fieldName) const;
};

using cxCustomDrawCellEvent =
    std::function<void(Component* Sender, cxGridDBColumn* Column, const GridRecord& Record, CellStyle& Style, bool& Done)>;

// The grid pack's data-aware table view: columns, footer sums, validation with the new
// value, custom cell drawing, check box columns and multi-select. Rows stay in the dataset.
class cxGridDBTableView : public Component {
public:
    explicit cxGridDBTableView(Component* owner);
    ~cxGridDBTableView() override;
    ORVEX_CLASS("TcxGridDBTableView", Component)

    // DataController.DataSource
    db::DataSource* DataSource() const { return link_.GetDataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    db::DataSet* DataSet() const { return link_.GetDataSet(); }
    cxGrid* Grid() const { return grid_; }

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    cxGridDBColumn* Columns(int i) const { return columns_.at(static_cast<size_t>(i)); }
    // A new column owned by the view's owner.
    cxGridDBColumn* CreateColumn(const std::string& name, const std::string& fieldName, const std::string& caption);
    cxGridDBColumn* GetColumnByFieldName(const std::string& fieldName) const;

    // OptionsData.Editing, OptionsSelection.MultiSelect.
    bool Editing() const { return editing_; }
    void SetEditing(bool v) { editing_ = v; }
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v) { multiSelect_ = v; }
    // OptionsView.ColumnAutoWidth: the columns share the view's width instead of keeping
    // their own widths.
    bool ColumnAutoWidth() const { return columnAutoWidth_; }
    void SetColumnAutoWidth(bool v) { columnAutoWidth_ = v; }
    // Sizes every visible column to its content: its caption and the text of every row.
    void ApplyBestFit();
    // The width in pixels the view gives a text when it fits a column to it (an average
    // character width of the grid's font plus the cell's margins).
    static int BestFitWidth(const std::string& text);

    cxGridDBColumn* FocusedColumn() const { return focusedColumn_; }
    void SetFocusedColumn(cxGridDBColumn* c);
    // The dataset's current row, 0-based as the view counts (-1 when empty).
    int FocusedRecordIndex() const;

    // Selected rows of a multi-select view, as bookmarks in row order.
    int SelectedRowCount() const { return static_cast<int>(selected_.size()); }
    db::Bookmark SelectedRecords(int i) const { return selected_.at(static_cast<size_t>(i)); }
    void ClearSelection() { selected_.clear(); }

    // The footer value of a column over every row; Null without a summary.
    core::Variant FooterSummary(const cxGridDBColumn& column) const;
    std::string FooterText(const cxGridDBColumn& column) const;

    CellStyle CellStyleAt(int recNo, cxGridDBColumn& column);
    core::Variant Value(int recNo, const cxGridDBColumn& column) const;
    // What the cell shows: a list column's text for its key, else the field's display text
    // (DisplayFormat, OnGetText) for that row, as the classic grid shows it.
    std::string DisplayText(int recNo, const cxGridDBColumn& column) const;

    // What the person does. Each returns false when the view does not let it happen.
    bool FocusRecord(int recNo, ShiftState shift = 0);
    // Types a new value into a cell: editable and focusable column, OnValidate, then the field.
    bool EditValue(int recNo, cxGridDBColumn& column, const core::Variant& value);
    // Types a text as a person does: a list column takes the key of the list row showing it
    // (an empty text clears the cell) and throws on a text the list does not offer.
    bool EditText(int recNo, cxGridDBColumn& column, const std::string& text);
    // Presses the button of a button-edit cell: false when the column cannot be focused.
    bool ClickButton(int recNo, cxGridDBColumn& column);
    // Clicks a check box cell.
    bool ToggleCheck(int recNo, cxGridDBColumn& column);
    void DblClickCell(int recNo, cxGridDBColumn& column);
    // Clicks a column header: the sort order turns and OnColumnHeaderClick runs.
    void ClickHeader(cxGridDBColumn& column);

    cxCustomDrawCellEvent OnCustomDrawCell;
    std::function<void(Component* Sender, cxGridDBColumn* Column)> OnCellDblClick;
    std::function<void(Component* Sender, cxGridDBColumn* Column)> OnEditValueChanged;
    std::function<void(Component* Sender, cxGridDBColumn* Column)> OnColumnHeaderClick;
    NotifyEvent OnFocusedRecordChanged;
    NotifyEvent OnSelectionChanged;

    virtual void OutlineDetails(std::vector<std::string>& lines, int rows) const;

private:
    friend class cxGridDBColumn;
    friend class cxGrid;
    class Link : public db::DataLink {
    public:
        explicit Link(cxGridDBTableView& v) : view(v) {}
        void ActiveChanged() override { view.selected_.clear(); }
        void DataSetChanged() override;
        void DataSetScrolled(int distance) override;
        cxGridDBTableView& view;
    };
    Link link_;
    std::vector<cxGridDBColumn*> columns_;
    cxGridDBColumn* focusedColumn_ = nullptr;
    cxGrid* grid_ = nullptr;
    bool editing_ = true;
    bool multiSelect_ = false;
    bool columnAutoWidth_ = false;
    std::vector<db::Bookmark> selected_;
};

// A caption over a group of columns of a banded view.
struct cxGridBand {
    std::string Caption;
    int Width = 0;
    bool Visible = true;
};

// The banded variant: its columns stand under bands by their BandIndex; a band's width is
// the window's choice, its columns share it.
class cxGridDBBandedTableView : public cxGridDBTableView {
public:
    using cxGridDBTableView::cxGridDBTableView;
    ORVEX_CLASS("TcxGridDBBandedTableView", cxGridDBTableView)

    int BandCount() const { return static_cast<int>(bands_.size()); }
    cxGridBand& Bands(int i) { return bands_.at(static_cast<size_t>(i)); }
    const cxGridBand& Bands(int i) const { return bands_.at(static_cast<size_t>(i)); }
    cxGridBand& AddBand(const std::string& caption, int width = 0);
    void ClearBands() { bands_.clear(); }
    // The visible columns under band i, in column order.
    std::vector<cxGridDBColumn*> BandColumns(int i) const;

    // A first line of the bands ("Caption [col, col]") above the view's own lines.
    void OutlineDetails(std::vector<std::string>& lines, int rows) const override;

private:
    std::vector<cxGridBand> bands_;
};

// The grid control that shows a view.
class cxGrid : public CustomControl {
public:
    explicit cxGrid(Component* owner) : CustomControl(owner) { SetTabStop(true); }
    ~cxGrid() override;
    ORVEX_CLASS("TcxGrid", CustomControl)
    cxGridDBTableView* ActiveView() const { return view_; }
    void SetActiveView(cxGridDBTableView* view);
    void OutlineDetails(std::vector<std::string>& lines) const override;
    int OutlineRows() const { return outlineRows_; }
    void SetOutlineRows(int n) { outlineRows_ = n; }

private:
    friend class cxGridDBTableView;
    cxGridDBTableView* view_ = nullptr;
    int outlineRows_ = 5;
};

}  // namespace ui
