#include "platform/ui/DBNavigator.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {

struct Caption {
    NavigateBtn button;
    const char* hint;
};
const Caption kButtons[] = {
    {NavigateBtn::nbFirst, "First record"},  {NavigateBtn::nbPrior, "Prior record"},
    {NavigateBtn::nbNext, "Next record"},    {NavigateBtn::nbLast, "Last record"},
    {NavigateBtn::nbInsert, "Insert record"}, {NavigateBtn::nbDelete, "Delete record"},
    {NavigateBtn::nbEdit, "Edit record"},    {NavigateBtn::nbPost, "Post edit"},
    {NavigateBtn::nbCancel, "Cancel edit"},  {NavigateBtn::nbRefresh, "Refresh data"},
};
const int kButtonWidth = 25;

}  // namespace

DBNavigator::DBNavigator(Component* owner) : Panel(owner) {
    SetVisibleButtons({NavigateBtn::nbFirst, NavigateBtn::nbPrior, NavigateBtn::nbNext, NavigateBtn::nbLast,
                       NavigateBtn::nbInsert, NavigateBtn::nbDelete, NavigateBtn::nbEdit, NavigateBtn::nbPost,
                       NavigateBtn::nbCancel, NavigateBtn::nbRefresh});
}

void DBNavigator::SetVisibleButtons(const std::vector<NavigateBtn>& visible) {
    for (auto& [kind, button] : buttons_) button->Free();
    buttons_.clear();
    int left = 0;
    for (const auto& c : kButtons) {
        bool wanted = false;
        for (NavigateBtn v : visible) wanted = wanted || v == c.button;
        if (!wanted) continue;
        auto* b = Create<SpeedButton>(this);
        b->SetParent(this);
        b->SetHint(c.hint);
        b->SetLeft(left);
        b->SetWidth(kButtonWidth);
        left += kButtonWidth;
        const NavigateBtn kind = c.button;
        b->OnClick = [this, kind](Component*) { BtnClick(kind); };
        buttons_[kind] = b;
    }
    SetWidth(left);
}

SpeedButton* DBNavigator::Button(NavigateBtn button) const {
    auto it = buttons_.find(button);
    return it == buttons_.end() ? nullptr : it->second;
}

void DBNavigator::BtnClick(NavigateBtn button) {
    db::DataSet* ds = dataSource_ ? dataSource_->GetDataSet() : nullptr;
    if (!ds || !ds->Active()) return;
    if (BeforeAction) BeforeAction(this, button);
    switch (button) {
        case NavigateBtn::nbFirst: ds->First(); break;
        case NavigateBtn::nbPrior: ds->Prior(); break;
        case NavigateBtn::nbNext: ds->Next(); break;
        case NavigateBtn::nbLast: ds->Last(); break;
        case NavigateBtn::nbInsert: ds->Insert(); break;
        case NavigateBtn::nbDelete:
            if (!ds->IsEmpty() &&
                (!confirmDelete_ || MessageDlg("Delete record?", MsgDlgType::mtConfirmation, mbOK | mbCancel) == mrOk))
                ds->Delete();
            break;
        case NavigateBtn::nbEdit: ds->Edit(); break;
        case NavigateBtn::nbPost: ds->Post(); break;
        case NavigateBtn::nbCancel: ds->Cancel(); break;
        case NavigateBtn::nbRefresh: ds->Refresh(); break;
    }
    if (OnNavClick) OnNavClick(this, button);
}

}  // namespace ui
