#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"

namespace ui {

class DBGrid;
class Image;

struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

using GridDrawState = unsigned;
enum : GridDrawState { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

// A picture a draw handler put on a cell, in pixels from the cell's top left corner.
struct CellPicture {
    const Image* Picture = nullptr;
    int X = 0, Y = 0;
    bool operator==(const CellPicture&) const = default;
};

// What a cell is painted with; draw handlers change it through the grid's Canvas.
struct CellStyle {
    Color BrushColor = clWindow;
    ui::Font Font;
    std::vector<CellPicture> Pictures;
    bool operator==(const CellStyle&) const = default;
};

struct ColumnTitle {
    std::string Caption;
    ui::Font Font;
    Color TitleColor = clBtnFace;
    ui::Alignment TitleAlignment = ui::Alignment::taLeftJustify;
};

// cbsEllipsis puts a small button at the right of the column's cells; pressing it (or Ctrl+Enter
// in the cell) fires the grid's OnEditButtonClick with that cell current.
enum class ColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };

// One column of a DBGrid (the toolkit's TColumn).
class Column {
public:
    explicit Column(DBGrid& grid) : grid_(grid) {}
    DBGrid& Grid() const { return grid_; }
    int Index() const;

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name) { fieldName_ = name; }
    // The field of the grid's open dataset; nullptr when inactive or absent.
    db::Field* Field() const;
    ColumnTitle& Title() { return title_; }
    const ColumnTitle& Title() const { return title_; }
    // The title the grid shows: its caption, else its field's display label, else the name.
    std::string ShownTitle() const;
    int Width() const { return width_; }
    void SetWidth(int w) { width_ = w; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    ui::Font& GetFont() { return font_; }
    const ui::Font& GetFont() const { return font_; }
    ui::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a) {
        alignment_ = a;
        alignmentSet_ = true;
    }
    // Where the cells' text stands: as set, else as its field's kind asks (numbers to the right,
    // so that money and quantities line up by their last digit).
    ui::Alignment ShownAlignment() const;
    core::StringList& PickList() { return pickList_; }
    ColumnButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(ColumnButtonStyle s) { buttonStyle_ = s; }
    // A disabled button is still drawn, greyed, and pressing it does nothing.
    bool ButtonEnabled() const { return buttonEnabled_; }
    void SetButtonEnabled(bool v) { buttonEnabled_ = v; }
    bool HasButton() const { return buttonStyle_ == ColumnButtonStyle::cbsEllipsis; }

private:
    DBGrid& grid_;
    std::string fieldName_;
    ColumnTitle title_;
    int width_ = 64;
    bool visible_ = true;
    bool readOnly_ = false;
    Color color_ = clWindow;
    ui::Font font_;
    ui::Alignment alignment_ = ui::Alignment::taLeftJustify;
    bool alignmentSet_ = false;
    core::StringList pickList_;
    ColumnButtonStyle buttonStyle_ = ColumnButtonStyle::cbsAuto;
    bool buttonEnabled_ = true;
};

using GridOptions = unsigned;
enum : GridOptions {
    dgEditing = 1 << 0, dgAlwaysShowEditor = 1 << 1, dgTitles = 1 << 2, dgIndicator = 1 << 3,
    dgColumnResize = 1 << 4, dgColLines = 1 << 5, dgRowLines = 1 << 6, dgTabs = 1 << 7,
    dgRowSelect = 1 << 8, dgAlwaysShowSelection = 1 << 9, dgConfirmDelete = 1 << 10,
    dgCancelOnExit = 1 << 11, dgMultiSelect = 1 << 12
};

// The rows picked in a multi-select grid, as bookmarks of the dataset (no row is copied).
class BookmarkList {
public:
    explicit BookmarkList(DBGrid& grid) : grid_(grid) {}
    int Count() const { return static_cast<int>(items_.size()); }
    db::Bookmark Items(int i) const { return items_.at(static_cast<size_t>(i)); }
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool v);
    bool Find(db::Bookmark bm) const;
    void Clear() { items_.clear(); }
    // Drops bookmarks whose rows are gone; true when some went.
    bool Refresh();
    // Deletes every selected row from the dataset.
    void Delete();

private:
    DBGrid& grid_;
    std::vector<db::Bookmark> items_;  // in row order
};

// The grid's drawing surface: what a draw handler sets before the default drawing.
// The handler's Rect starts at (0, 0), so Rect.Left + x puts the picture x pixels in.
struct GridCanvas {
    CellStyle Style;
    void Draw(int x, int y, const Image& picture) { Style.Pictures.push_back({&picture, x, y}); }
};

using ColumnEvent = std::function<void(Component* Sender, Column* column)>;
enum class MouseButton { mbLeft, mbRight, mbMiddle };
// X and Y are in the grid's own pixels.
using MouseEvent = std::function<void(Component* Sender, MouseButton Button, ShiftState Shift, int X, int Y)>;
using DrawColumnCellEvent =
    std::function<void(Component* Sender, const Rect& rect, int dataCol, Column* column, GridDrawState state)>;

// The toolkit's TDBGrid over a data source. It shows the dataset's rows straight from the
// dataset (it keeps no copy of them); typing edits the selected field of the current row.
class DBGrid : public CustomControl {
public:
    explicit DBGrid(Component* owner);
    ~DBGrid() override;
    const char* ClassName() const override { return "TDBGrid"; }
    bool InheritsFrom(std::string_view name) const override;

    db::DataSource* DataSource() const { return link_.GetDataSource(); }
    void SetDataSource(db::DataSource* source);
    db::DataSet* DataSet() const { return link_.GetDataSet(); }

    // Columns: set ones, or one per visible field when none were added.
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    Column* Columns(int index) const { return columns_.at(static_cast<size_t>(index)).get(); }
    Column* AddColumn(const std::string& fieldName, const std::string& title = "", int width = 64);
    void ClearColumns();
    Column* ColumnByFieldName(const std::string& fieldName) const;

    GridOptions Options() const { return options_; }
    void SetOptions(GridOptions o) { options_ = o; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }

    // The selected column; changing it hands over what was typed in the old one.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    db::Field* SelectedField() const;
    BookmarkList& SelectedRows() { return selectedRows_; }
    GridCanvas& Canvas() { return canvas_; }
    // Text typed into the selected cell and not yet written to the field.
    const std::string& EditorText() const { return editorText_; }
    bool EditorModified() const { return editorModified_; }

    // What the person does.
    void ClickTitle(int column);
    // Moves to the row (1-based record number) and column. In a multi-select grid Ctrl
    // toggles the row, Shift adds it, a plain click leaves only the clicked row marked.
    void ClickCell(int recNo, int column, ShiftState shift = 0);
    void DblClickCell(int recNo, int column);
    // Presses the button of a cell (1-based row): the cell becomes current, then OnEditButtonClick.
    // False when the column shows no button, its button is disabled or the row is not there.
    bool ClickEditButton(int recNo, int column);
    // A mouse button let go over the grid: after a click, a drag or a column resize.
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) {
        if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
    }

    // The style a cell is painted with: column colour and font, the selection, then
    // OnDrawColumnCell. A row other than the current one is made current for the handler
    // (controls disabled) and the cursor is put back.
    CellStyle CellStyleAt(int recNo, int column);
    // The cell's text as shown (the field's display text for the row).
    std::string CellText(int recNo, int column);
    void DefaultDrawColumnCell(const Rect& rect, int dataCol, Column* column, GridDrawState state);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool v) { defaultDrawing_ = v; }

    bool WantsKey(Word key, ShiftState shift) const override;
    void DoExit() override;
    void OutlineDetails(std::vector<std::string>& lines) const override;
    int OutlineRows() const { return outlineRows_; }
    void SetOutlineRows(int n) { outlineRows_ = n; }

    ColumnEvent OnTitleClick;
    ColumnEvent OnCellClick;
    NotifyEvent OnColEnter;
    NotifyEvent OnColExit;
    NotifyEvent OnEditButtonClick;
    DrawColumnCellEvent OnDrawColumnCell;
    MouseEvent OnMouseUp;

protected:
    void DefaultKeyDown(Word& key, ShiftState shift) override;
    void DefaultKeyPress(Char& key) override;

private:
    friend class BookmarkList;
    class Link : public db::DataLink {
    public:
        explicit Link(DBGrid& g) : grid(g) {}
        void ActiveChanged() override;
        void DataSetChanged() override;
        void RecordChanged(db::Field* field) override;
        void UpdateData() override;
        DBGrid& grid;
    };
    void BuildDefaultColumns();
    bool CanEditCell() const;
    void WriteEditor();
    void DropEditor();
    // The selected column when it shows an enabled button, else nullptr.
    const Column* SelectedButton() const;

    Link link_;
    std::vector<std::unique_ptr<Column>> columns_;
    bool customColumns_ = false;
    GridOptions options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs |
                           dgConfirmDelete | dgCancelOnExit;
    bool readOnly_ = false;
    int selectedIndex_ = 0;
    BookmarkList selectedRows_;
    GridCanvas canvas_;
    bool defaultDrawing_ = true;
    std::string editorText_;
    bool editorModified_ = false;
    int outlineRows_ = 5;
};

}  // namespace ui
