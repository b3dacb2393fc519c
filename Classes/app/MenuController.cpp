#include "Classes/app/MenuController.h"

#include "Classes/app/MenuManage.h"

namespace quivane {

MenuController::~MenuController() {
    if (MenuManage* manage = getControllerMenuManage())
        manage->onScreenDestroyed(*this);
    if (child_)
        child_->setFather(father_);
    leaveFather();
}

void MenuController::setInterceptTouch(bool enable, engine::Size size) {
    setSize(uint16_t(size.width), uint16_t(size.height));
    setEnable(enable);
}

void MenuController::CloseChildController() {
    if (child_)
        child_->setClosedEvent();
}

void MenuController::removeLink() {
    const engine::Ref self(this);
    if (father_)
        father_->removeLink();
    leaveFather();
    leaveNodeTree();
}

void MenuController::releaseMe() {
    const engine::Ref self(this);
    if (child_)
        child_->releaseMe();
    if (child_)
        child_->leaveFather();
    leaveNodeTree();
}

void MenuController::closedRelease() {
    if (father_)
        father_->closedRelease();
}

void MenuController::setBackType(int type, int flag) {
    backType_ = type;
    backFlag_ = flag;
}

void MenuController::setFather(MenuController* father) {
    leaveFather();
    if (!father)
        return;
    if (father->child_)
        father->child_->leaveFather();
    father_ = father;
    father->child_ = this;
}

MenuController* MenuController::getBaseFather() {
    return father_ ? father_->getBaseFather() : this;
}

MenuController* MenuController::getLastChild() {
    return child_ ? child_->getLastChild() : this;
}

MenuManage* MenuController::getControllerMenuManage() const {
    return manage_.lock().get();
}

void MenuController::setControllerMenuManage(MenuManage* manage) {
    manage_ = manage ? manage->self_ : nullptr;
}

void MenuController::leaveFather() {
    if (father_)
        father_->child_ = nullptr;
    father_ = nullptr;
}

void MenuController::leaveNodeTree() {
    if (engine::Node* node = getNode(); node && node->getParent())
        node->removeFromParent();
}

} // namespace quivane
