#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"

namespace ui {

// One item of the day planner, read from a dataset row.
struct PlannerItem {
    core::Variant Key;
    core::DateTime ItemBegin;
    core::DateTime ItemEnd;
    int ItemPos = 0;  // the position (resource) column of the item within its day
    std::string Text;
    int RecNo = 0;
};

// What a person reads of an item's text, which may be marked up as the planner's HTML: the
// tags dropped, a <br> or paragraph end a line break ("\r\n"), the entities as characters.
std::string PlannerText(const std::string& text);

using PlannerItemEvent = std::function<void(Component* Sender, PlannerItem& Item)>;
// Begin/end are day indexes from the period start; positions are the item's columns.
using PlannerItemMoveEvent = std::function<void(Component* Sender, PlannerItem& Item, int FromBegin, int FromEnd,
                                                int FromPos, int ToBegin, int ToEnd, int ToPos)>;

// The day planner fed by a dataset (the planner with its period source): each row within the
// period is an item on its start day. Moving an item only reports it: the window's handler
// writes the row, as the planner's read-only items required.
class DBPlanner : public CustomControl {
public:
    explicit DBPlanner(Component* owner);
    ORVEX_CLASS("TDBPlanner", CustomControl)

    db::DataSource* DataSource() const { return link_.GetDataSource(); }
    void SetDataSource(db::DataSource* s) { link_.SetDataSource(s); }
    // The period source's fields.
    std::string StartTimeField, EndTimeField, KeyField, ResourceField, TextField;
    core::DateTime PeriodStart() const { return periodStart_; }
    core::DateTime PeriodEnd() const { return periodEnd_; }
    void SetPeriod(core::DateTime start, core::DateTime end);
    int Positions() const { return positions_; }
    void SetPositions(int n) { positions_ = n; }
    int PositionWidth() const { return positionWidth_; }
    void SetPositionWidth(int w) { positionWidth_ = w; }
    int LeftColumn() const { return leftColumn_; }
    void SetLeftColumn(int c) { leftColumn_ = c; }
    std::vector<std::string>& DayNames() { return dayNames_; }
    Color DefaultItemColor() const { return defaultItemColor_; }
    void SetDefaultItemColor(Color c) { defaultItemColor_ = c; }
    bool ReadOnlyItems() const { return readOnlyItems_; }
    void SetReadOnlyItems(bool v) { readOnlyItems_ = v; }

    // Items of the period, in row order; read from the dataset each time.
    std::vector<PlannerItem> Items() const;
    std::vector<PlannerItem> ItemsOn(core::DateTime day) const;
    // Day index of a date within the period (can be outside 0..days-1).
    int DayIndex(core::DateTime day) const;

    // What the person does: the dataset moves to the item's row first.
    bool DblClickItem(const core::Variant& key);
    // Drags the item to another day (and position); OnItemMove decides what happens.
    bool DragItem(const core::Variant& key, core::DateTime toDay, int toPos = -1);

    PlannerItemEvent OnItemDblClick;
    PlannerItemMoveEvent OnItemMove;

    void OutlineDetails(std::vector<std::string>& lines) const override;

private:
    bool FindItem(const core::Variant& key, PlannerItem& item) const;
    db::DataLink link_;
    core::DateTime periodStart_, periodEnd_;
    int positions_ = 1, positionWidth_ = 90, leftColumn_ = 0;
    std::vector<std::string> dayNames_;
    Color defaultItemColor_ = clWindow;
    bool readOnlyItems_ = false;
};

}  // namespace ui
