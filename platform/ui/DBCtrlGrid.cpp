#include "platform/ui/DBCtrlGrid.h"

#include <algorithm>

#include "platform/db/DataSet.h"

namespace ui {

DBCtrlGrid::DBCtrlGrid(Component* owner) : CustomControl(owner) { SetTabStop(true); }

int DBCtrlGrid::PanelIndex() const {
    db::DataSet* ds = link_.GetDataSet();
    if (!ds || !link_.Active() || ds->IsEmpty()) return -1;
    return (ds->RecNo() - 1) % PanelCount();
}

bool DBCtrlGrid::ClickPanel(int recNo) {
    db::DataSet* ds = link_.GetDataSet();
    if (!ds || !link_.Active() || recNo < 1 || recNo > ds->RecordCount()) return false;
    if (ds->RecNo() != recNo) ds->SetRecNo(recNo);
    Click();
    return true;
}

void DBCtrlGrid::PaintPanels() {
    db::DataSet* ds = link_.GetDataSet();
    if (!OnPaintPanel || !ds || !link_.Active() || ds->IsEmpty()) return;
    const int first = ((ds->RecNo() - 1) / PanelCount()) * PanelCount() + 1;
    const int last = std::min(ds->RecordCount(), first + PanelCount() - 1);
    db::Bookmark bm = ds->GetBookmark();
    ds->DisableControls();
    try {
        for (int r = first; r <= last; ++r) {
            ds->SetRecNo(r);
            OnPaintPanel(this, r - first);
        }
    } catch (...) {
        ds->GotoBookmark(bm);
        ds->EnableControls();
        throw;
    }
    ds->GotoBookmark(bm);
    ds->EnableControls();
}

}  // namespace ui
