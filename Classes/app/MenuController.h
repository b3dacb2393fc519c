#pragma once

// The base of the screens. A `MenuManage` keeps them in a chain: each has a father below it and a child
// above. The node tree owns a screen; one that is destroyed leaves its chain by itself.

#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class MenuManage;
class NetPackage;

class MenuController : public ui::UIComponent {
public:
    ~MenuController() override;

    /// What the manager puts into the node tree: the screen itself, unless it only controls another node.
    virtual engine::Node* getNode() { return this; }

    /// Returns true to keep the package from the screens below. `package` stands at the start of its body.
    virtual bool processMess(NetPackage&) { return false; }

    /// When on, the screen takes the touches over that area, so that nothing beneath it gets them.
    virtual void setInterceptTouch(bool enable, engine::Size size);

    // Closing. A closed screen goes at its manager's next update, so it may close itself from any handler.

    /// A request to close, from a button, the father or the HUD. It usually ends in `setClosed`.
    virtual void setClosedEvent() = 0;
    void setClosed(bool closed = true) { closed_ = closed; }
    bool getClosed() const { return closed_; }
    /// When on, the screens above this one outlive it.
    void setClosedOnly(bool only) { closedOnly_ = only; }
    bool getClosedOnly() const { return closedOnly_; }
    /// Asks the child, if any, to close.
    void CloseChildController();

    /// Takes this screen and all below it out of the node tree, root first.
    virtual void removeLink();
    /// Takes this screen and all above it out of the node tree, top first.
    virtual void releaseMe();
    /// The manager is being destroyed. The call starts at the top and is passed down.
    virtual void closedRelease();

    // What the screen below is told when this one closes.

    void setBackType(int type, int flag);
    void setBackUIType(int type) { backType_ = type; }
    void setBackFlag(int flag) { backFlag_ = flag; }
    int getBackUIType() const { return backType_; }
    int getBackFlag() const { return backFlag_; }

    /// The child has closed.
    virtual void setFocus(int /*backFlag*/) {}
    /// Follows `setFocus` when the child had a back type: the page or mode to switch to.
    virtual void goBack(int /*backType*/, int /*backFlag*/) {}

    // The chain.

    /// Also makes this screen the father's child. The old father and the father's old child keep their links.
    virtual void setFather(MenuController* father);
    MenuController* getFather() const { return father_.get(); }
    MenuController* getChildController() const { return child_.get(); }
    /// The root of the chain.
    MenuController* getBaseFather();
    /// The top of the chain.
    MenuController* getLastChild();

    /// Whether `other` is what this screen looks for with `MenuManage::getControllerByObject`.
    virtual bool checkController(MenuController* /*other*/) { return false; }

    /// Null until the screen is opened, and once the manager is gone.
    MenuManage* getControllerMenuManage() const;
    void setControllerMenuManage(MenuManage* manage);

private:
    friend class MenuManage;

    void leaveNodeTree();

    std::weak_ptr<MenuManage> manage_;
    // Within a chain the two links are mutual. A screen that has left one may still name its old father,
    // whose child is by then another screen or none.
    engine::WeakRef<MenuController> father_;
    engine::WeakRef<MenuController> child_;
    int backType_ = 0;
    int backFlag_ = 0;
    bool closed_ = false;
    bool closedOnly_ = false;
};

} // namespace quivane
