#include "Classes/soul/SoulMenu.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/skill/SoulPack.h"
#include "Classes/soul/skill/SoulSkill.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "hunji/ui_huiji_kuang.gui.xml";
constexpr const char* kTabNames[] = {"num1", "num2", "num3"};

/// The role's level that the tree asks for, written as a number.
constexpr TextId kTreeLevel{TextFile::Warning, 550};
constexpr TextId kTreeLocked{TextFile::Warning, 551};

} // namespace

SoulMenu* SoulMenu::node(char tab) {
    if (!openInstance())
        engine::create<SoulMenu>();
    SoulMenu* menu = openInstance();
    if (menu)
        menu->setState(tab);
    return menu;
}

bool SoulMenu::init() {
    // Modal: the world beneath would otherwise take the touches beside the frame and walk the hero off.
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    for (const char* name : kTabNames) {
        // The tab that is down takes no touch, so that showing a page twice asks the server nothing.
        if (auto* toggle = layout_.find<ui::UEPToggleButton>(name))
            toggle->setSelectedTouchInvalid(true);
    }
    layout_.onTap(kTabNames[kSlots], {this, &SoulMenu::tapSlots});
    layout_.onTap(kTabNames[kTree], {this, &SoulMenu::tapTree});
    layout_.onTap(kTabNames[kStones], {this, &SoulMenu::tapStones});
    return true;
}

void SoulMenu::tapSlots() {
    setState(kSlots);
}

void SoulMenu::tapTree() {
    if (playerLevel() < qv::stringToInt(text(kTreeLevel))) {
        layout_.setChecked(kTabNames[kTree], false);
        // A notice of the game menu's, which nothing answers: it stays when the frame goes.
        showNoticeBox(text(kTreeLocked), "zhuhun_ok");
        return;
    }
    setState(kTree);
}

void SoulMenu::tapStones() {
    showNetWait();
    SendHandler::reqSoulStoneList();
    setState(kStones);
}

void SoulMenu::setState(char tab) {
    tab_ = tab;
    switch (tab) {
    case kSlots:
        showSlots();
        break;
    case kTree:
        showTree();
        break;
    case kStones:
        showStones();
        break;
    default:
        break;
    }
    for (int each = kSlots; each <= kStones; ++each)
        layout_.setChecked(kTabNames[each], each == tab);
}

void SoulMenu::hidePagesBut(const engine::Node* shown) {
    for (engine::Node* page : std::initializer_list<engine::Node*>{slots_, tree_, stones_}) {
        if (page && page != shown)
            page->setVisible(false);
    }
}

void SoulMenu::showSlots() {
    hidePagesBut(slots_);
    if (slots_)
        return slots_->setVisible(true);
    slots_ = SoulPack::node();
    if (!slots_)
        return;
    addChild(slots_);
    slots_->init();
}

void SoulMenu::showTree() {
    hidePagesBut(tree_);
    if (tree_) {
        tree_->setVisible(true);
    } else {
        tree_ = SoulSkill::node();
        if (!tree_)
            return;
        addChild(tree_);
    }
    // The tree is asked for on every visit.
    tree_->init();
}

void SoulMenu::showStones() {
    hidePagesBut(stones_);
    if (stones_)
        return stones_->setVisible(true);
    stones_ = SoulStoneMenu::create();
    if (stones_)
        addChild(stones_);
}

void SoulMenu::goBack(int uiType, int flag) {
    if (tab_ == kSlots && slots_)
        slots_->goBack(uiType, flag);
}

bool SoulMenu::checkController(MenuController* other) {
    auto* detail = dynamic_cast<SkillDetail*>(other);
    return detail && detail->isSoulTreeUI();
}

} // namespace quivane
