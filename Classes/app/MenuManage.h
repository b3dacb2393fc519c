#pragma once

// A stack of screens under one node. It opens screens, offers them packages from the top down, and releases
// the closed ones a frame later. Its owner calls `update` every frame.

#include "engine/base/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace quivane {

class MenuController;
class NetPackage;

class MenuManage {
public:
    /// The screens become children of `manageNode`, which must outlive the manager.
    explicit MenuManage(engine::Node* manageNode);
    virtual ~MenuManage();
    MenuManage(const MenuManage&) = delete;
    MenuManage& operator=(const MenuManage&) = delete;

    /// Opens `screen` above the top one, or with `replace` in its place. A null screen, or one that is shown
    /// already, is ignored.
    void setMenuController(MenuController* screen, bool replace = false);
    /// Closes `old` and everything above it at once, and opens `screen`.
    void replaceMenuController(MenuController* screen, MenuController* old);
    /// Takes `closed` out of the chain and puts `next`, if any, in its place. It leaves the node tree at the
    /// first update at which it is marked closed.
    void addCloseList(MenuController* closed, MenuController* next);

    /// Closes the whole chain at once: a screen that calls this must not use its members afterwards.
    void closeMenu();
    void closeMenuNextUpdate();

    /// Releases the replaced screens, and the lowest closed screen of the chain.
    void update(float seconds);

    /// Offers the package to each screen from the top down, until one takes it.
    bool processMess(NetPackage& package);

    /// The top screen, or null.
    MenuController* getController() const { return current_; }
    bool menuEmpty() const { return current_ == nullptr; }
    engine::Node* getManageNode() const { return manageNode_; }
    /// The lowest screen that `asker->checkController` accepts, or null.
    MenuController* getControllerByObject(MenuController* asker) const;

    /// Sets the visibility of the top screen.
    void setCurrentUnvisible(bool visible);

    /// A handle that empties when the manager goes, for a window that uses a chain it does not own.
    std::weak_ptr<MenuManage> watch() const { return self_; }

private:
    friend class MenuController;

    template <typename Predicate> MenuController* findFromRoot(Predicate matches) const;
    void releaseReplacedScreens();
    void closeScreen(MenuController& screen);
    /// Cuts the father's link to a screen that has left the node tree.
    static void forgetChild(MenuController* father, const MenuController& gone);
    void onScreenDestroyed(MenuController& screen);

    engine::Node* manageNode_;
    MenuController* current_ = nullptr;
    std::vector<engine::Ref<MenuController>> closeList_;
    bool closeNextUpdate_ = false;
    /// Owns nothing: it lets the screens see that the manager is gone.
    std::shared_ptr<MenuManage> self_{this, [](MenuManage*) {}};
};

/// `chain`'s handle, or an empty one for none.
inline std::weak_ptr<MenuManage> watchChain(MenuManage* chain) {
    return chain ? chain->watch() : std::weak_ptr<MenuManage>();
}

} // namespace quivane
