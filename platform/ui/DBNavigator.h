#pragma once
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/Controls.h"

namespace db {
class DataSource;
}

namespace ui {

enum class NavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

// The toolkit's navigator: one speed button per visible action on the linked dataset.
class DBNavigator : public Panel {
public:
    explicit DBNavigator(Component* owner);
    ORVEX_CLASS("TDBNavigator", Panel)

    db::DataSource* GetDataSource() const { return dataSource_; }
    void SetDataSource(db::DataSource* source) { dataSource_ = source; }
    // Rebuilds the buttons, in the toolkit's order.
    void SetVisibleButtons(const std::vector<NavigateBtn>& buttons);
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool v) { confirmDelete_ = v; }
    SpeedButton* Button(NavigateBtn button) const;  // nullptr when not visible

    // Runs one action as a click on its button does.
    void BtnClick(NavigateBtn button);
    std::function<void(Component* sender, NavigateBtn button)> BeforeAction, OnNavClick;

private:
    db::DataSource* dataSource_ = nullptr;
    bool confirmDelete_ = true;
    std::map<NavigateBtn, SpeedButton*> buttons_;
};

}  // namespace ui
