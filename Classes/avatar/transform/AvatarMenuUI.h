#pragma once

// The transformation's home screen: a frame with four tabs, for its attributes and equipment, its skills,
// its sync items and the change of its profession. Each page is a screen of its own, in the frame's own
// stack. At most one frame is open.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Tabs.h"

namespace quivane {

class AvatarMenuUI final : public Screen, public OpenInstance<AvatarMenuUI> {
public:
    static constexpr char kLayout[] = "huashen/ui_hs_kuang.gui.xml";
    enum Tab : int { kBag = 0, kSkills = 1, kSync = 2, kProfessions = 3 };

    /// Autoreleased; null without its layout.
    static AvatarMenuUI* create();
    /// The open frame, or null.
    static AvatarMenuUI* getInstance() { return openInstance(); }

    AvatarMenuUI();
    bool init() override;
    void update(float seconds) override;
    void setClosedEvent() override { setClosed(); }

    /// Replaces the page with that of the tab button so named. The professions arrive with the server's list.
    void doFunction(const std::string& name);

    MenuManage* getMenuManage() { return &pages_; }
    int selectedTab() const { return tabs_.selected(); }

private:
    void onProfessions(NetPackage& package);

    MenuManage pages_{this};
    Tabs tabs_;
};

} // namespace quivane
