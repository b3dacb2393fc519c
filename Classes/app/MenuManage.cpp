#include "Classes/app/MenuManage.h"

#include "Classes/app/MenuController.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/net/NetPackage.h"

#include <algorithm>

namespace quivane {

using ScreenRef = engine::Ref<MenuController>;

namespace {

bool canOpen(MenuController* screen) {
    return screen && screen->getNode() && !screen->getNode()->getParent();
}

/// The screen is the top again, or below the one that stays.
void refocus(MenuController& screen, int backFlag) {
    screen.setVisible(true);
    screen.setFocus(backFlag);
}

} // namespace

MenuManage::MenuManage(engine::Node* manageNode) : manageNode_(manageNode) {}

MenuManage::~MenuManage() {
    closeList_.clear();
    if (current_)
        current_->closedRelease();
    closeMenu();
}

template <typename Predicate> MenuController* MenuManage::findFromRoot(Predicate matches) const {
    MenuController* screen = current_ ? current_->getBaseFather() : nullptr;
    while (screen && !matches(screen))
        screen = screen->getChildController();
    return screen;
}

void MenuManage::setMenuController(MenuController* screen, bool replace) {
    if (!canOpen(screen))
        return;
    screen->setControllerMenuManage(this);
    if (replace && current_) {
        current_->setClosed();
        addCloseList(current_, screen);
    } else {
        screen->setFather(current_);
        current_ = screen;
    }
    if (screen != MainMenuUI::getInstance())
        NewPlayerHelper::cleanStaticTramEffect();
    manageNode_->addChild(screen->getNode());
}

void MenuManage::replaceMenuController(MenuController* screen, MenuController* old) {
    if (!canOpen(screen))
        return;
    if (findFromRoot([old](MenuController* open) { return open == old; })) {
        const ScreenRef leaving(old);
        current_ = old->getFather();
        leaving->releaseMe();
        forgetChild(current_, *leaving);
    }
    setMenuController(screen);
}

void MenuManage::addCloseList(MenuController* closed, MenuController* next) {
    if (!closed)
        return;
    closeList_.emplace_back(closed);
    MenuController* father = closed->getFather();
    if (next) {
        // The closed screen still names its father until it goes.
        next->setFather(father);
        current_ = next;
        return;
    }
    current_ = father;
    if (father)
        father->child_.reset();
    closed->father_.reset();
}

void MenuManage::closeMenu() {
    // A close asked for the next update ends with the chain it was asked for.
    closeNextUpdate_ = false;
    if (const ScreenRef top{current_}) {
        top->removeLink();
        // A screen that opened while the chain left is the root of a chain of its own.
        if (current_ == top)
            current_ = nullptr;
    }
}

void MenuManage::closeMenuNextUpdate() {
    if (current_)
        closeNextUpdate_ = true;
}

void MenuManage::update(float) {
    releaseReplacedScreens();
    if (closeNextUpdate_)
        closeMenu();
    else if (MenuController* closed = findFromRoot([](MenuController* open) { return open->getClosed(); }))
        closeScreen(*closed);
}

void MenuManage::forgetChild(MenuController* father, const MenuController& gone) {
    // A screen that opened above the father while the other one left keeps its place.
    if (father && father->child_.get() == &gone)
        father->child_.reset();
}

void MenuManage::releaseReplacedScreens() {
    // Releasing a screen may change the list, so each search starts afresh.
    for (;;) {
        const auto closed = std::ranges::find_if(closeList_, &MenuController::getClosed);
        if (closed == closeList_.end())
            return;
        const ScreenRef screen = *closed;
        closeList_.erase(closed);
        screen->releaseMe();
    }
}

void MenuManage::closeScreen(MenuController& screen) {
    const ScreenRef father(screen.getFather());
    MenuController* survivor = screen.getClosedOnly() ? screen.getChildController() : nullptr;
    if (!father && !survivor)
        return closeMenu();

    const int backType = screen.getBackUIType();
    const int backFlag = screen.getBackFlag();
    if (survivor) {
        // The father hears of it while the leaving screen is still its child.
        if (father)
            refocus(*father, backFlag);
        current_ = survivor->getLastChild();
        survivor->setFather(father);
        screen.child_.reset();
        screen.father_.reset();
        screen.releaseMe();
    } else {
        current_ = father;
        screen.releaseMe();
        forgetChild(father, screen);
        refocus(*father, backFlag);
    }
    if (father && backType != 0)
        father->goBack(backType, backFlag);
}

bool MenuManage::processMess(NetPackage& package) {
    for (ScreenRef screen = current_; screen; screen = screen->getFather()) {
        if (screen->processMess(*NetPackage::packWithPackage(package)))
            return true;
    }
    return false;
}

MenuController* MenuManage::getControllerByObject(MenuController* asker) const {
    return findFromRoot([asker](MenuController* open) { return asker->checkController(open); });
}

void MenuManage::setCurrentUnvisible(bool visible) {
    if (current_)
        current_->setVisible(visible);
}

void MenuManage::onScreenDestroyed(MenuController& screen) {
    if (current_ == &screen)
        current_ = screen.getFather();
}

} // namespace quivane
