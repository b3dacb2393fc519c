#pragma once

// The battlefields that the player may queue for, under the help row: at the battlemaster only the first,
// from the activity hall or the VIP privileges all of them, where the second and the third entry open the
// battlefield's shop and the battle-score board. A team queues through its leader, within the battlefield's
// team size and levels. Opened at an NPC it stands in for the NPC menu's list until it closes.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/battlefield/BattlefieldListResponse.h"
#include "engine/base/Ref.h"

#include <memory>

namespace quivane {

class MenuManage;
class Npc;

class BattlefieldList : public Screen {
public:
    // What a row does, beside queueing for battlefield i.
    static constexpr int kShopEntry = 1;
    static constexpr int kBoardEntry = 2;
    static constexpr int kLeaveQueueRow = 50;
    static constexpr int kHelpRow = 51;

    /// Autoreleased; null without its layout. `npc` is null when the list is opened from the activity hall
    /// or the VIP privileges, which show the two bytes and the number.
    static BattlefieldList* node(Npc* npc, std::string text, std::vector<BattlefieldInfo> items,
                                 MenuManage* manage, uint8_t firstByte = 0, uint8_t secondByte = 0,
                                 uint32_t number = 0);

    bool init(Npc* npc, std::string text, std::vector<BattlefieldInfo> items, MenuManage* manage,
              uint8_t firstByte, uint8_t secondByte, uint32_t number);
    void setClosedEvent() override;

    static bool isCanJoin(const BattlefieldInfo& info);
    static bool teamCheck(const BattlefieldInfo& info);
    static bool singleCheck(const BattlefieldInfo& info) { return checkLevel(info); }
    static bool checkLevel(const BattlefieldInfo& info);
    /// Whether every team mate's level lies in the first one's ten.
    static bool checkTeamMatesLevel();

    /// The tags of the rows' buttons, from the top.
    std::vector<int> rowTags() const;

private:
    void showWithNpc(const std::string& words);
    void showWithoutNpc(uint8_t firstByte, uint8_t secondByte, uint32_t number);
    /// Adds a row of the template at (0, y) of `list`.
    void copyListItem(qv::UIScrollView* list, int y, int tag, const std::string& caption, uint8_t icon);
    /// The tag of a row's button, or -1 without one.
    int rowTag(size_t index) const;
    void onRow(size_t index);
    void join(size_t battlefield);
    void openShop();
    void openBoard();

    void onHelp(NetPackage& package);
    void onJoined(NetPackage& package);
    void onJoinRefused(NetPackage& package);
    void onLeft(NetPackage& package);

    engine::Ref<Npc> npc_;
    std::weak_ptr<MenuManage> manage_; ///< The chain that the boards open on; it may go first.
    std::vector<BattlefieldInfo> items_;
    RowList rows_;
};

} // namespace quivane
