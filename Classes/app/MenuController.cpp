/*
 * Keeps a screen's links to its neighbours in the chain and passes closing calls along them.
 * Removal from the node tree runs either down through the fathers or up through the children, and
 * each screen cuts its link in that direction before it leaves. The links are weak, so neither
 * neighbour keeps the other alive.
 */
#include "Classes/app/MenuController.h"

#include "Classes/app/MenuManage.h"

namespace quivane {

MenuController::~MenuController() {
    if (MenuManage* manage = getControllerMenuManage())
        manage->onScreenDestroyed(*this);
    // The links that named this screen read null by now; the child it held takes its place in the chain.
    MenuController* father = father_.get();
    // With A, B and C in a chain, destroying B joins C to A. C is left alone if it already has
    // another father, or if A has another child.
    if (child_ && !child_->father_ && !(father && father->child_))
        child_->setFather(father);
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
    // Leaving the node tree may drop the last reference to this screen, so `self` keeps it alive
    // until the method returns.
    const engine::Ref self(this);
    if (const engine::Ref father{father_.get()})
        father->removeLink();
    father_.reset();
    leaveNodeTree();
}

void MenuController::releaseMe() {
    const engine::Ref self(this);
    if (const engine::Ref child{child_.get()})
        child->releaseMe();
    child_.reset();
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
    father_ = father;
    if (father)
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

void MenuController::leaveNodeTree() {
    if (engine::Node* node = getNode(); node && node->getParent())
        node->removeFromParent();
}

} // namespace quivane
