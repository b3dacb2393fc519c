#include "Classes/instance/tower/TOFMenuUI.h"

#include "Classes/hud/Badge.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/instance/tower/TOFContentTip.h"
#include "Classes/instance/tower/TOFMainGui.h"
#include "Classes/instance/tower/star/StarMainUI.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <array>

namespace quivane {
namespace {

constexpr std::array<const char*, 3> kPageButtons{"num1", "num2", "num3"};
/// The pending rewards of the tower's pages, counted on its first button.
constexpr std::array<int, 2> kTowerBadges{kBackLogO, kBackLogMarkD};
constexpr float kBadgeY = -8;

MenuController* pageScreen(_TOFPOWER_INDEX page) {
    switch (page) {
    case kTOFTower:
        return TOFMainGui::create();
    case kTOFSoulStones:
        return SoulStoneMenu::create();
    case kTOFConstellations:
        return StarMainUI::node();
    }
    return nullptr;
}

} // namespace

TOFMenuUI* TOFMenuUI::node(_TOFPOWER_INDEX page) {
    auto* frame = engine::create<TOFMenuUI>(page);
    if (frame)
        frame->becomeOpen();
    return frame;
}

TOFMenuUI::TOFMenuUI(_TOFPOWER_INDEX page) : page_(page) {
    layout_.onTapOneOf({kPageButtons.begin(), kPageButtons.end()}, {this, &TOFMenuUI::createMenu});
}

TOFMenuUI::~TOFMenuUI() {
    pages_.closeMenu();
    if (TOFContentTip* tip = TOFContentTip::getInstance())
        tip->setClosedEvent();
}

bool TOFMenuUI::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The frame alone decides which page button is down: a touch on the button of the page on show does
    // nothing, and one on another button switches the page, which puts the buttons right.
    for (const char* name : kPageButtons) {
        if (auto* button = layout_.find<ui::UEPToggleButton>(name))
            button->setSelectedTouchInvalid(true);
    }
    for (int kind : kTowerBadges)
        hangBadge(layout_.get(kPageButtons[0]), kind, kBadgeY);
    // The frame steps its own chain every frame.
    scheduleUpdate();
    createMenu(page_);
    return true;
}

void TOFMenuUI::update(float seconds) {
    pages_.update(seconds);
}

MenuController* TOFMenuUI::currentScreen() const {
    return pages_.getController();
}

void TOFMenuUI::createMenu(int page) {
    page_ = _TOFPOWER_INDEX(page);
    pages_.closeMenu();
    if (page < kTOFTower || page > kTOFConstellations)
        return;
    updateToggleButton(page_);
    if (MenuController* screen = pageScreen(page_))
        pages_.setMenuController(screen, false);
}

void TOFMenuUI::updateToggleButton(_TOFPOWER_INDEX page) {
    for (size_t index = 0; index < kPageButtons.size(); ++index)
        layout_.setChecked(kPageButtons[index], int(index) == page);
}

} // namespace quivane
