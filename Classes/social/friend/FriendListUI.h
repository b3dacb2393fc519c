#pragma once

// The player's friend list or blacklist, and the game's friend picker. A tap on a row opens the player menu
// with the actions that suit the list, or, in a picker mode, hands the friend to the registered client and
// closes the list. The blacklist's page also holds the enemy list in its place.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/net/NetListeners.h"
#include "Classes/social/friend/SocialListMessages.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <string>
#include <vector>

namespace qv {
class UICompoment;
}

namespace quivane {

class FoeListUI;
class FriendNameCallBack;

class FriendListUI : public Screen, public WaitingListener, public ui::ActionListener {
public:
    /// Who opened the list, and what a tap on a row does.
    enum Mode : uint8_t {
        kInFrame = 0,       ///< A page of the social frame.
        kChatPicker = 1,    ///< Hands over the name.
        kMailPicker = 2,    ///< Hands over the name.
        kGiftPicker = 3,    ///< Hands over the name.
        kInviteFriends = 4, ///< A page of the invite frame, without buttons.
        kInviteDungeon = 5, ///< The same, for the dungeon's other list.
        kRoleIdPicker = 6,  ///< Hands over the name and the role id.
    };

    /// Text ids of "txt/menu.txt" for the time since a player went offline.
    static constexpr TextId kOnline{TextFile::Menu, 214};
    static constexpr TextId kJustNow{TextFile::Menu, 211};
    static constexpr TextId kHoursAgo{TextFile::Menu, 212};
    static constexpr TextId kDaysAgo{TextFile::Menu, 213};
    static constexpr TextId kLongAgo{TextFile::Menu, 1105};

    /// The enemy menu's back flag after it blacklisted a player.
    static constexpr int kEnemyBlacklisted = 77;

    /// `listKind` is `PlayerListResponse::kFriends` or `kBlacklist`. With `openFoes` the enemy list shows
    /// first. Autoreleased; null when the layout is missing.
    static FriendListUI* node(uint8_t listKind, uint8_t mode, bool openFoes);
    /// The picker's client, not owned. It is used once: a hand-over forgets it.
    static void setFriendNameCallBack(FriendNameCallBack* client);
    /// For a client that waits no longer; one that goes is forgotten by itself.
    static void forgetFriendNameCallBack(const FriendNameCallBack* client);
    /// Null once the client has gone.
    static FriendNameCallBack* friendNameCallBack();

    ~FriendListUI() override;

    /// Only the picker modes close the list; in the others it closes with the frame that holds it.
    void setClosedEvent() override;
    void setFocus(int backFlag) override;
    /// The list's wait runs out by itself: it keeps its last rows.
    void overTimeResult() override {}
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    void openFoeList();
    /// The enemy list's way back to the blacklist.
    void closeFoeList();
    void addPlayer();
    /// Removes the selected row's player from the list; nothing without a selected row.
    void delPlayer();

    /// The time since a player went offline, in hours, days or "long ago".
    static std::string getOfflineTime(int hours);
    /// Gives the canvas the share `value` / `max` of `width`, clipping what it holds.
    static void setSecretBar(int width, uint32_t value, uint32_t max, qv::UICompoment* canvas);

    uint8_t listKind() const { return listKind_; }
    uint8_t mode() const { return mode_; }
    const std::vector<ROLE_INFO>& records() const { return records_; }
    FoeListUI* foeList() const { return foeList_.get(); }

    /// The body of `node`, once the list kind and the mode are stored.
    bool init(bool openFoes);

private:
    void showButtons();
    void requestList();
    void onList(NetPackage& package);
    void onChanged(NetPackage& package);
    void createListInfo(LayoutView row, const ROLE_INFO& record) const;
    /// A tap on a row, let go at `touched`.
    void select(size_t index, engine::Point touched);
    void handOver(const ROLE_INFO& record);
    void createMenuTop(const ROLE_INFO& record, engine::Point point);
    bool isPicker() const;

    uint8_t listKind_ = 0;
    uint8_t mode_ = kInFrame;
    std::vector<ROLE_INFO> records_;
    int32_t selectedRow_ = -1;
    RowList rows_;
    engine::Ref<FoeListUI> foeList_;
};

} // namespace quivane
