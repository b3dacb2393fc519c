#pragma once

// The account's roles on the chosen server, one card at a time. From here the player enters the game or
// deletes a role; an account without one is handed on to role creation.

#include "Classes/app/screen/Layout.h"
#include "Classes/login/RoleProperty.h"
#include "engine/scene/Layer.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace quivane {

class RoleSelectScene : public engine::Layer, public ui::UIScrollViewExtListener {
public:
    /// Without its layout, which the loader reports, the list stands with nothing to touch.
    static RoleSelectScene* node(std::vector<RoleProperty> roles);
    /// The path of a role's card picture. `flag` changes nothing.
    static std::string getPicName(const RoleProperty& role, bool flag);
    /// Back to the choice of a server, which over the socket takes a new login.
    static void leaveServer();

    /// Builds the list afresh from `roles`. False only when the layer cannot be made.
    bool init(std::vector<RoleProperty> roles);

    int getSize() const { return int(roles_.size()); }
    int getCurrentIndex() const { return current_; }
    /// Ignores an index that no role has.
    void showRoleAt(int index);

    /// Hands over to role creation.
    void createRole();

    void scrollViewOnTouchBegan(ui::UIScrollViewExt*) override {}
    void scrollViewOnTouchMoved(ui::UIScrollViewExt*, engine::Point) override {}
    void scrollViewOnTouchEnded(ui::UIScrollViewExt* view, engine::Point offset) override;

private:
    /// Null when there is none.
    const RoleProperty* currentRole() const;

    void showServerName();
    void prepareSwipeArea();
    void showRoleBG();
    void showEmblem(bool human);

    void selectRoleEnterGame();
    // The traditional-Chinese editions' servers know the account by the login record's `userName`.
    void enterGame();
    void enterGame_tw();
    void inGameMode();
    void inGameMode_tw();
    void takeCurrentRole();
    void askToDelete();
    void showWait();
    /// `node` is not used.
    void finishWait(engine::Node* node);

    Layout layout_;
    std::vector<RoleProperty> roles_;
    int current_ = 0;
};

} // namespace quivane
