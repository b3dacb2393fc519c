#pragma once

// The VIP privilege panel: the functions that a VIP level opens, such as the shops, the warehouse or a repair
// without walking to an NPC. An open entry runs its function; a closed one offers a recharge. It stands in
// for the level page of the VIP screen, whose child it is.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/reward/vip/VipMessages.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>
#include <vector>

namespace quivane {

class QVVipPrivilege final : public ui::UIComponent,
                             public ui::ActionListener,
                             public OpenInstance<QVVipPrivilege> {
public:
    /// The tag of the panel's layout among its children.
    static constexpr int kLayoutTag = 68;

    /// Made on the first call with `create`; the caller adds it to the VIP screen. Null when it is not there.
    static QVVipPrivilege* getInstance(bool create);

    bool init() override;
    /// Runs every frame from the opening on, and has nothing to do.
    void update(float seconds) override;
    /// The panel closes itself through its tabs and its close button.
    virtual void setClosedEvent() {}
    /// It opens no box of its own: the confirm box of a closed entry answers to the world.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

    /// The last list of functions, or null.
    const QVVIPPrivilegeResponse* functions() const { return reply_.get(); }

private:
    void onFunctions(NetPackage& package);
    void onBattlefieldList(NetPackage& package);
    void drawPrivilegeEntry();
    void touchEntry(Layout::Component& button);
    void run(uint16_t functionType);
    void closeSelf();
    void closeScreen();
    void backToLevelPage();
    void openMonthCards();

    Layout layout_;
    Replies replies_;
    std::unique_ptr<QVVIPPrivilegeResponse> reply_;
    /// The entries from the third on, which the next list replaces.
    std::vector<engine::Ref<engine::Node>> copies_;
};

} // namespace quivane
