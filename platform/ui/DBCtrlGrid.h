#pragma once
#include <functional>

#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"

namespace ui {

class DBCtrlGrid;

using PaintPanelEvent = std::function<void(DBCtrlGrid* Sender, int Index)>;

// The toolkit's control grid: a panel of data-aware controls repeated for each row. The
// controls placed on it are bound to the same data source and show the current row; the
// panel of the current row is PanelIndex.
class DBCtrlGrid : public CustomControl {
public:
    explicit DBCtrlGrid(Component* owner);
    ORVEX_CLASS("TDBCtrlGrid", CustomControl)

    db::DataSource* DataSource() const { return link_.GetDataSource(); }
    void SetDataSource(db::DataSource* s) { link_.SetDataSource(s); }
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n) { rowCount_ = n < 1 ? 1 : n; }
    int ColCount() const { return colCount_; }
    void SetColCount(int n) { colCount_ = n < 1 ? 1 : n; }
    int PanelCount() const { return rowCount_ * colCount_; }
    // The panel of the current row among those on screen (0-based), -1 without rows.
    int PanelIndex() const;
    // The person clicks the panel of a row (1-based record number).
    bool ClickPanel(int recNo);

    PaintPanelEvent OnPaintPanel;
    // Runs OnPaintPanel for each panel on screen, as painting did.
    void PaintPanels();

private:
    db::DataLink link_;
    int rowCount_ = 3, colCount_ = 1;
};

}  // namespace ui
