#include "Classes/instance/tower/TOFMenuUI.h"

#include "Classes/app/screen/FramePages.h"
#include "Classes/hud/Badge.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/instance/tower/TOFContentTip.h"
#include "Classes/instance/tower/TOFMainGui.h"
#include "Classes/instance/tower/star/StarMainUI.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "engine/base/Create.h"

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

TOFMenuUI::TOFMenuUI(_TOFPOWER_INDEX page) : page_(page), pages_(std::make_unique<FramePages>(this)) {
    layout_.onTapOneOf({kPageButtons.begin(), kPageButtons.end()}, {this, &TOFMenuUI::createMenu});
    pages_->onPageClosed([this](int shown) { createMenu(shown); }, {this, &TOFMenuUI::setClosedEvent});
}

TOFMenuUI::~TOFMenuUI() {
    pages_.reset();
    if (TOFContentTip* tip = TOFContentTip::getInstance())
        tip->setClosedEvent();
}

bool TOFMenuUI::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The frame alone decides which page button is down: each touch switches the page, which puts the
    // buttons right again. A touch on the page on show opens it afresh, so the buttons keep taking touches.
    for (int kind : kTowerBadges)
        hangBadge(layout_.get(kPageButtons[0]), kind, kBadgeY);
    scheduleUpdate();
    createMenu(page_);
    return true;
}

void TOFMenuUI::update(float seconds) {
    pages_->update(seconds);
}

MenuController* TOFMenuUI::currentScreen() const {
    return pages_->stack().getController();
}

void TOFMenuUI::createMenu(int page) {
    page_ = _TOFPOWER_INDEX(page);
    pages_->stack().closeMenu();
    if (page < kTOFTower || page > kTOFConstellations)
        return;
    updateToggleButton(page_);
    pages_->shown(page_);
    if (MenuController* screen = pageScreen(page_))
        pages_->stack().setMenuController(screen, false);
}

void TOFMenuUI::updateToggleButton(_TOFPOWER_INDEX page) {
    for (size_t index = 0; index < kPageButtons.size(); ++index)
        layout_.setChecked(kPageButtons[index], int(index) == page);
}

} // namespace quivane
