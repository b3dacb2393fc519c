#pragma once

// The small list of actions that opens over another player's name or portrait: chat, view, mail, friend,
// blacklist, team, guild, enemy, duel, caravan and dungeon actions. Its opener picks the entries and the
// menu kind; the menu runs most actions itself, asks first where an action is grave, and hands the entries
// that carry a command to the opener's action listener.
//
//     FunctionMenu* menu = FunctionMenu::node();
//     menu->setSameServer(target.getSameServer());
//     menu->addMenu(FunctionMenu::kPrivateChat, "");
//     menu->createMenu(FunctionMenu::kWorldPlayer, nullptr);
//     menu->setName(target.getPlayerName());
//     menu->setId(target.getRoleId());
//     openScreen(menu);

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/WeakListener.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

struct FunctionMenuItem {
    int32_t id = 0;
    std::string command; ///< With an opener's listener, a command makes the entry the opener's business.
    std::string text;    ///< Shown when not empty; otherwise the entry shows the picture of its id.
    int32_t value = -1;  ///< What the opener is given with the command; -1 gives the id.
};

class FunctionMenu : public Screen, public ui::ActionListener, public CloseChildListner {
public:
    /// The entries, by the picture and the action of each.
    enum Entry : int32_t {
        kPrivateChat = 0,
        kViewPlayer = 1,
        kWriteMail = 2,
        kAddFriend = 3,
        kBlacklist = 4,
        kInviteToTeam = 5,
        kRemoveFriend = 6,
        kKickFromTeam = 7,
        kHandOverTeam = 8,
        kRemoveFromBlacklist = 10,
        kCallIntoDungeon = 11,
        kExpelFromDungeonTeam = 12,
        kLeaveDungeon = 13,
        kInviteToGuild = 14,
        kPromote = 15,
        kDemote = 16,
        kExpelFromGuild = 17,
        kHandOverGuild = 18,
        kResign = 19,
        kFriendList = 20,
        kTeamList = 21,
        kLeaveGuild = 22,
        kAddEnemy = 23,
        kRemoveEnemy = 24,
        kViewPet = 25,
        kInviteToCaravan = 26,
        kDuel = 27,
        kInviteToHall = 28,
        kSquareConcern = 30,
        kSquareFlower = 31,
        kSquareDeleteOwn = 32,
        kSquareDeleteOther = 33,
        kInsertItem = 34,
        kInsertFace = 35,
        kGuildRights = 36,
        kCustom = -100, ///< An option of a list, shown by its text.
    };

    /// Who opened the menu; some actions differ by it.
    enum Kind : uint8_t {
        kPlaza = 0,
        kFriends = 1,
        kTeam = 2,
        kChatLink = 3,
        kDungeon = 4,
        kWorldPlayer = 5,
        kNearby = 6,
        kGuildMembers = 7,
        kEnemies = 8,
    };

    /// What the screen below is told after blacklisting from the enemy list.
    static constexpr int kBlacklistedBackFlag = 77;

    /// An empty menu, autoreleased.
    static FunctionMenu* node();
    FunctionMenu();
    ~FunctionMenu() override;

    /// Appends an entry shown by its picture. The guild invitation needs the right to invite, and a player of
    /// another server is offered only the view, the pet and the dungeon expulsion; other entries are dropped.
    void addMenu(int32_t id, const std::string& command, int32_t value = -1);
    /// Appends an entry shown by its text, unfiltered.
    void addMenuCustom(int32_t id, const std::string& text, const std::string& command, uint16_t value);
    size_t getOptionCount() const { return items_.size(); }
    const std::vector<FunctionMenuItem>& items() const { return items_; }

    /// 1 for a player of another server. Set it before adding entries.
    virtual uint8_t getSameServer() const { return sameServer_; }
    virtual void setSameServer(uint8_t flag) { sameServer_ = flag; }

    /// Builds the list from the entries added so far. False, and logged, without its layout.
    bool createMenu(uint8_t kind, ui::ActionListener* listener);
    uint8_t getKind() const { return kind_; }

    void setName(const std::string& name) { name_ = name; }
    void setId(int32_t roleId) { roleId_ = roleId; }
    const std::string& getName() const { return name_; }
    int32_t getId() const { return roleId_; }
    /// Kept only: the menu opens what follows on the stack that it is in.
    void setMenuManage(MenuManage* stack);

    // Where the list stands, in the layout's points.

    /// Its top edge centred on `point`.
    void setLayerCenter(engine::Point point);
    /// Its top left corner at `point`.
    void setLayerLeft(engine::Point point);
    /// Its top left corner at a point of the scene, moved back inside the screen where it would leave it.
    /// The menu must be open, for the point is carried through the layers that hold it.
    void setXY(engine::Point worldPoint);

    /// Runs an entry's action, as a touch on it does when it is none of the opener's business.
    void doFunction(int32_t id);
    int32_t getLastAction() const { return lastAction_; }

    void setClosedEvent() override;
    /// The social window for the friend, team and mail entries.
    bool checkController(MenuController* screen) override;

    /// The answers of its confirm boxes, and the actions that others send it.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    /// The step that a touch defers to the next frame.
    void closed(void* data) override;

    /// Every open menu forgets that listener, which is going. An engine object need not call it: the
    /// menus' handles to it empty by themselves.
    static void forgetListener(const ui::ActionListener* listener);

private:
    void onEntry(size_t index);
    void handToOpener(const FunctionMenuItem& item);
    void tellOpener(const std::string& command, intptr_t data);
    /// Entries after which the opener has nothing more to ask of the menu.
    static bool isDoneByOpener(intptr_t id);
    void drawEntry(LayoutView entry, const FunctionMenuItem& item, size_t index) const;
    void fitFrame();
    void placeFrame(engine::Point point, engine::Point anchor);
    void defer(int32_t id);

    void onCommand(const std::string& command, intptr_t data);
    void confirm(const std::string& text, const std::string& okCommand, const std::string& cancelCommand,
                 uint8_t priority);

    // Actions, one for each entry whose work is more than a line.
    void viewPlayer();
    void blacklist();
    void expelFromDungeonTeam();
    void addEnemy();
    void viewPet();
    void closeAfterwards();
    void openPrivateChat();
    void writeMail();
    void showSocialTab(int32_t tab);
    void leaveDungeon();
    void passOn(const std::string& command, intptr_t data);

    // Replies.
    void onDungeonLeft(NetPackage& package);
    void onCalledIntoDungeon(NetPackage& package);
    void onHallInvitation(NetPackage& package);
    void onCaravanInvitation(NetPackage& package);

    engine::WeakListener<ui::ActionListener> listener_; ///< The opener's, which may go first.
    uint8_t kind_ = kPlaza;
    std::weak_ptr<MenuManage> menuManage_; ///< The opener's chain, which may go first.
    std::string name_;
    int32_t roleId_ = 0;
    std::vector<FunctionMenuItem> items_;
    int32_t lastAction_ = 0;
    uint8_t sameServer_ = 0;
    RowList rows_;
};

} // namespace quivane
