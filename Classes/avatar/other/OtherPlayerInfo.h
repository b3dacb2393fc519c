#pragma once

// A look at another player's character: name, profession, level, guild, power and achievements, the items
// of the equipment and fashion tabs, and a model that wears them on its mount. From here the player opens an
// item's detail, and chats, writes, befriends, invites or blocks, unless the other player is of another
// nation (blocking only) or takes no approaches at all.

#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/other/PlayerInfoResponse.h"
#include "Classes/net/NetListeners.h"

#include <memory>

namespace quivane {

class ItemShow;

class OtherPlayerInfo : public Screen, public NetPackageListener {
public:
    enum Tab : uint8_t { kEquipmentTab = 0, kFashionTab = 1 };
    /// Of a slot's widget that holds an item.
    static constexpr int kItemTag = 2;

    /// Autoreleased.
    static OtherPlayerInfo* node();

    OtherPlayerInfo();

    /// Only its own button closes the view.
    void setClosedEvent() override {}
    /// The chat window that a private chat from here closes the screens above.
    bool checkController(MenuController* other) override;

    /// The description of the player; then the guild name is asked for.
    void onReceived(NetPackage& package) override;
    /// Fills the view for one tab; the model always wears both.
    void show(uint8_t tab);

    const PlayerInfoResponse* response() const { return response_.get(); }
    uint8_t shownTab() const { return tab_; }

private:
    void onDescription(NetPackage& package);
    void onGuildName(NetPackage& package);
    bool loadLayout();
    void showSlots();
    void showModel();
    void showSocialButtons();
    void openItem(int canvasIndex);
    void chatPrivately();
    void writeMail();
    void befriend();
    void invite();
    void block();

    std::unique_ptr<PlayerInfoResponse> response_;
    uint8_t tab_ = kEquipmentTab;
};

} // namespace quivane
