#include "platform/ui/Planner.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace ui {

DBPlanner::DBPlanner(Component* owner) : CustomControl(owner) { SetTabStop(true); }

void DBPlanner::SetPeriod(core::DateTime start, core::DateTime end) {
    periodStart_ = start.DateOf();
    periodEnd_ = end.DateOf();
}

int DBPlanner::DayIndex(core::DateTime day) const {
    return static_cast<int>(std::floor(day.DateOf().Value() - periodStart_.Value()));
}

std::vector<PlannerItem> DBPlanner::Items() const {
    std::vector<PlannerItem> items;
    db::DataSet* ds = link_.GetDataSet();
    if (!ds || !link_.Active()) return items;
    db::Field* start = ds->FindField(StartTimeField);
    if (!start) return items;
    db::Field* end = EndTimeField.empty() ? nullptr : ds->FindField(EndTimeField);
    db::Field* key = KeyField.empty() ? nullptr : ds->FindField(KeyField);
    db::Field* pos = ResourceField.empty() ? nullptr : ds->FindField(ResourceField);
    db::Field* text = TextField.empty() ? nullptr : ds->FindField(TextField);
    const int n = ds->RecordCount();
    for (int r = 1; r <= n; ++r) {
        core::Variant s = ds->RowValue(r, *start);
        if (s.IsNull()) continue;
        PlannerItem item;
        item.ItemBegin = s.AsDateTime();
        core::Variant e = end ? ds->RowValue(r, *end) : core::Variant();
        item.ItemEnd = e.IsNull() ? item.ItemBegin : e.AsDateTime();
        if (item.ItemBegin.DateOf() < periodStart_ || item.ItemBegin.DateOf() > periodEnd_) continue;
        if (key) item.Key = ds->RowValue(r, *key);
        if (pos) {
            core::Variant p = ds->RowValue(r, *pos);
            item.ItemPos = p.IsNull() ? 0 : static_cast<int>(p.AsInteger());
        }
        if (text) item.Text = ds->RowValue(r, *text).AsString();
        item.RecNo = r;
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<PlannerItem> DBPlanner::ItemsOn(core::DateTime day) const {
    std::vector<PlannerItem> out;
    for (auto& i : Items())
        if (i.ItemBegin.DateOf() == day.DateOf()) out.push_back(i);
    return out;
}

bool DBPlanner::FindItem(const core::Variant& key, PlannerItem& item) const {
    for (auto& i : Items())
        if (i.Key == key) {
            item = i;
            return true;
        }
    return false;
}

bool DBPlanner::DblClickItem(const core::Variant& key) {
    PlannerItem item;
    if (!FindItem(key, item)) return false;
    db::DataSet* ds = link_.GetDataSet();
    if (ds->RecNo() != item.RecNo) ds->SetRecNo(item.RecNo);
    if (OnItemDblClick) OnItemDblClick(this, item);
    DblClick();
    return true;
}

bool DBPlanner::DragItem(const core::Variant& key, core::DateTime toDay, int toPos) {
    PlannerItem item;
    if (!FindItem(key, item)) return false;
    const int toBegin = DayIndex(toDay);
    if (toBegin < 0 || toDay.DateOf() > periodEnd_) return false;
    db::DataSet* ds = link_.GetDataSet();
    if (ds->RecNo() != item.RecNo) ds->SetRecNo(item.RecNo);
    const int fromBegin = DayIndex(item.ItemBegin);
    const int fromEnd = DayIndex(item.ItemEnd);
    const int span = fromEnd - fromBegin;
    if (toPos < 0) toPos = item.ItemPos;
    const int fromPos = item.ItemPos;
    // The item carries its new place to the handler.
    const double shift = static_cast<double>(toBegin - fromBegin);
    item.ItemBegin = item.ItemBegin + shift;
    item.ItemEnd = item.ItemEnd + shift;
    item.ItemPos = toPos;
    if (OnItemMove) OnItemMove(this, item, fromBegin, fromEnd, fromPos, toBegin, toBegin + span, toPos);
    return true;
}

std::string PlannerText(const std::string& text) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    std::string out;
    bool tagBreak = false;  // the line just ended at a paragraph's end or <br>
    for (size_t i = 0; i < text.size();) {
        // The line break written after a paragraph's end is that same end.
        if (tagBreak && text.compare(i, 2, "\r\n") == 0) {
            i += 2;
            tagBreak = false;
            continue;
        }
        if (text[i] == '<') {
            const size_t end = text.find('>', i);
            if (end == std::string::npos) break;  // a tag cut short shows nothing of itself
            std::string tag = core::text::UpperCase(text.substr(i + 1, end - i - 1));
            const std::string name = tag.substr(0, tag.find_first_of(" /"));
            const bool breaks = name == "BR" || tag == "/P" || tag == "/DIV";
            if (breaks && !out.empty() && !out.ends_with("\r\n")) {
                out += "\r\n";
                tagBreak = true;
            }
            i = end + 1;
            continue;
        }
        if (text[i] == '&') {
            bool known = false;
            for (const auto& [entity, character] : kEntities)
                if (text.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                    out += character;
                    i += std::char_traits<char>::length(entity);
                    known = true;
                    break;
                }
            if (known) continue;
        }
        out += text[i++];
        tagBreak = false;
    }
    while (out.ends_with("\r\n")) out.resize(out.size() - 2);
    return out;
}

void DBPlanner::OutlineDetails(std::vector<std::string>& lines) const {
    lines.push_back("period " + core::text::DateToStr(periodStart_) + " - " + core::text::DateToStr(periodEnd_));
    for (const auto& i : Items()) {
        std::string text = core::text::StringReplaceAll(PlannerText(i.Text), "\r\n", " / ");
        lines.push_back(core::text::DateToStr(i.ItemBegin) + " [" + std::to_string(i.ItemPos) + "] " + text);
    }
}

}  // namespace ui
