#pragma once

// The account's roles on the chosen server, one card at a time. From here the player enters the game or
// deletes a role; an account without one is handed on to role creation.

#include "Classes/app/screen/Layout.h"
#include "Classes/login/RoleProperty.h"
#include "engine/scene/Layer.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

#include <array>

namespace quivane {

class RoleSelectScene : public engine::Layer, public ui::UIScrollViewExtListener {
public:
    /// Roles past these many have no entry in the table of role ids.
    static constexpr size_t kRoleIdEntries = 100;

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

    /// Shows the role at the current index, and the arrows that lead on from it.
    void showRoleBG();

    void selectRoleEnterGame();
    // The traditional-Chinese editions' servers know the account by the login record's `userName`.
    void enterGame();
    void enterGame_tw();
    void inGameMode();
    void inGameMode_tw();

    /// Hands over to role creation.
    void createRole();
    void showWait();
    /// `node` is not used.
    void finishWait(engine::Node* node);

    void scrollViewOnTouchBegan(ui::UIScrollViewExt*) override {}
    void scrollViewOnTouchMoved(ui::UIScrollViewExt*, engine::Point) override {}
    void scrollViewOnTouchEnded(ui::UIScrollViewExt* view, engine::Point offset) override;

private:
    /// Null when there is none.
    const RoleProperty* currentRole() const;

    void showServerName();
    void prepareSwipeArea();
    void showEmblem(bool human);

    /// The id of the role at the current index, from the table while it has an entry for it.
    uint32_t currentRoleId() const;
    /// The login record takes the current role.
    void takeCurrentRole();
    void askToDelete();

    Layout layout_;
    std::vector<RoleProperty> roles_;
    int current_ = 0;
    /// In list order; 0 past the roles.
    std::array<uint32_t, kRoleIdEntries> roleIds_{};
};

} // namespace quivane
