#include "Classes/hud/menu/ChildMenuUI.h"

#include "Classes/item/bag/RoleBag.h"

#include "Classes/card/divine/CDivine.h"
#include "Classes/hud/Badge.h"
#include "Classes/hud/menu/RoleAttribute.h"
#include "Classes/quest/list/TaskListLayer.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/skill/tree/SkillTree.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/social/nearby/CNEAR.h"
#include "Classes/social/team/TeamListUI.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <utility>

namespace quivane {

namespace {

constexpr char kTabList[] = "uimenulist";

constexpr float kTabBadgeTop = -8;
constexpr int kDivinationBadge = 0;
constexpr int kSkillBadges[] = {1, 20};

// What the pages are opened with.
constexpr int kAllTasks = 9997;
constexpr int kInbox = 1;
constexpr int kNoTeamPage = -1;

} // namespace

ChildMenuUI* ChildMenuUI::node(int32_t kind, int32_t menuType, MenuController* screen) {
    auto* frame = engine::create<ChildMenuUI>();
    if (!frame->initMenu(kind))
        return nullptr;
    frame->setMenuType(menuType, screen);
    return frame;
}

ChildMenuUI::ChildMenuUI() {
    scheduleUpdate();
}

ChildMenuUI::~ChildMenuUI() {
    // The page goes first, with the stack that holds it.
    tabStack_.reset();
    GetRewardMainUI::closeIfOpen();
}

bool ChildMenuUI::initMenu(int32_t kind) {
    if (kind != kCharacterFrame && kind != kSocialFrame) {
        kind_ = kind;
        return true;
    }
    // The frame stands over the world and the HUD: where its layout's root takes no touches, a tap beside its
    // tabs and its page would walk the hero or press a HUD button hidden beneath it.
    if (!openLayout(kind == kCharacterFrame ? "kuang/ui_waikuang.gui.xml"
                                            : "shejiao/ui_shejiao_kuang.gui.xml",
                    Presentation::FullScreen))
        return false;
    kind_ = kind;
    layout_.onOtherTap({this, &ChildMenuUI::onTap});
    if (kind == kCharacterFrame) {
        hangBadge(layout_.get("xuehun"), kDivinationBadge, kTabBadgeTop);
        for (const int badge : kSkillBadges)
            hangBadge(layout_.get("skillbutton"), badge, kTabBadgeTop);
    }
    return true;
}

void ChildMenuUI::setClosedEvent() {
    setClosed();
}

void ChildMenuUI::update(float seconds) {
    tabStack_->update(seconds);
}

void ChildMenuUI::onTap(Layout::Component& component) {
    if (dynamic_cast<ui::UEPToggleButton*>(&component))
        setMenuType(component.getEditUserTag());
}

void ChildMenuUI::setMenuType(int32_t menuType, MenuController* screen) {
    const engine::Node* tabs = layout_.get(kTabList);
    bool first = true;
    for (engine::Node* child : tabs ? tabs->getChildren() : engine::ChildList()) {
        auto* tab = dynamic_cast<ui::UEPToggleButton*>(child);
        // Only a tab that leads the canvas stands for "the first tab".
        if (std::exchange(first, false) && tab && menuType == kFirstTab)
            menuType = tab->getEditUserTag();
        if (!tab)
            continue;
        tab->setSelectedTouchInvalid(true);
        tab->setSelected(tab->getEditUserTag() == menuType);
    }
    if (!screen)
        return doFunction(menuType);
    tabStack_->closeMenu();
    tabStack_->setMenuController(screen);
}

void ChildMenuUI::doFunction(int32_t menuType) {
    // The old page goes first: several allow only one instance.
    tabStack_->closeMenu();
    tabStack_->setMenuController(createPage(menuType));
}

MenuController* ChildMenuUI::createPage(int32_t menuType) {
    switch (menuType) {
    case kAttributes:
        return RoleAttribute::create();
    case kBag:
        return RoleBag::create(tabStack_.get(), RoleBag::kInFrame);
    case kSkills:
        return SkillMenu::node();
    case kTasks:
        return TaskListLayer::node(kAllTasks);
    case kDivination:
        return CDivine::getInstance();
    case kMail:
        return MailMenuUI::node(kInbox);
    case kNearby:
        return CNEAR::node();
    case kTeam:
        return TeamListUI::node(kNoTeamPage);
    case kFriends:
    case kFriendsSecondMode:
        return FriendListUI::node(uint8_t(menuType - kFriends), FriendListUI::kInFrame, false);
    }
    return nullptr;
}

} // namespace quivane
