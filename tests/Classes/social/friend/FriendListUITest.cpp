// The friend list and blacklist: rows as the server lists them, the offline times and intimacy bars, the
// row menus, adding by name, removing, and the picker that hands a friend to the screen that asked.

#include "Classes/social/friend/FriendListUI.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/chat/EnterName.h"
#include "Classes/social/chat/SelectChannel.h"
#include "Classes/social/friend/FriendNameCallBack.h"
#include "Classes/social/friend/FriendNameInput.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/social/recruit/RecruitUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/SocialLists.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/MenuPlacement.h"

#include <climits>
#include <utility>

namespace test {
namespace {

using namespace quivane;
using sample::Request;
using testing::ElementsAre;

// Players in the server's sample lists: Corwin and Jory are friends, Pell is on the blacklist.
constexpr uint32_t kCorwin = 2002;
constexpr uint32_t kJory = 3004;
constexpr uint32_t kPell = 3102;
// The width of a full intimacy bar in a row.
constexpr float kBarWidth = 110;

// A node's own flag is not enough, since a hidden parent hides it too; the walk therefore goes up
// to the root. A null node counts as shown, so callers pass a node they have found.
bool shownInTree(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

std::vector<int32_t> entriesOf(const FunctionMenu* menu) {
    std::vector<int32_t> ids;
    // A missing menu reads as one without entries, so a test then fails on the comparison of ids
    // and does not follow a null pointer.
    for (const FunctionMenuItem& item : menu ? menu->items() : std::vector<FunctionMenuItem>{})
        ids.push_back(item.id);
    return ids;
}

// Opens the friends tab the way a player does, through the main menu, and gives the tests ways to
// find a row's parts by role id. The tests start with the sample friends already listed.
class FriendList : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The main menu's social button opens the social frame at its friends tab.
        tap("nk2");
        // The menu has to be fully out before its entry is tapped. A failed assertion here ends
        // the set-up, and the test's body is then not run.
        ASSERT_TRUE(runUntil(
            [] { return MainMenuUI::getInstance() && MainMenuUI::getInstance()->isFullVisible(); }, 1));
        tap("4");
        waitForReplies();
        ASSERT_NE(list(), nullptr);
    }

    FriendListUI* list() const { return findNode<FriendListUI>(); }

    /// The visible components of that name in the rows, by row.
    std::map<int, qv_uiedit::UEComponent*> inRows(const std::string& name) const {
        // The key is the component's tag, which is its row's index in records(). The search covers
        // the whole scene, so parts outside this list and hidden ones are left out; a row whose
        // part is hidden has no key at all.
        std::map<int, qv_uiedit::UEComponent*> found;
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == name && shownInTree(component) &&
                list()->findChildRecursion(component))
                found[component->getTag()] = component;
        }
        return found;
    }

    size_t rowOf(uint32_t roleId) const {
        const auto& records = list()->records();
        for (size_t row = 0; row < records.size(); ++row) {
            if (records[row].roleId == roleId)
                return row;
        }
        // The failure is noted but does not stop the test, which goes on with row 0.
        ADD_FAILURE() << "no row for " << roleId;
        return 0;
    }

    /// The copied row that holds a component of it.
    static const engine::Node* rowHolding(const engine::Node& component) {
        // The climb starts at the parent, so a component that is itself named "1" is not taken for
        // its own row.
        for (const engine::Node* at = component.getParent(); at; at = at->getParent()) {
            if (const auto* row = dynamic_cast<const qv_uiedit::UEComponent*>(at);
                row && row->getName() == "1")
                return at;
        }
        return nullptr;
    }

    // Collects the separators at any depth, going through the children in order and listing a
    // separator before those inside it. The last entry is therefore the last one met, which the
    // check of the closing line relies on.
    static std::vector<const engine::Node*> separatorsIn(const engine::Node& node) {
        std::vector<const engine::Node*> lines;
        for (const engine::Node* child : node.getChildren()) {
            if (const auto* line = dynamic_cast<const qv_uiedit::UEComponent*>(child);
                line && line->getName() == "xian1")
                lines.push_back(child);
            for (const engine::Node* inner : separatorsIn(*child))
                lines.push_back(inner);
        }
        return lines;
    }

    void tapRow(uint32_t roleId) {
        auto areas = inRows("xuanzhong");
        // Looking up a row that is not shown puts a null into the local map, which the assertion
        // catches. The assertion leaves only this helper, so the calling test continues.
        auto* area = areas[int(rowOf(roleId))];
        ASSERT_NE(area, nullptr);
        tap(*area);
        runFrames(2);
    }

    /// Replaces what the name pop-up's field holds.
    void typeName(const std::string& name) {
        tap("sr");
        // Sends one backspace for each character the field holds, then the new name. After
        // "Abcdefghijkl" was cut to ten letters, for example, ten backspaces come first. Counting
        // by size() fits because the names typed here are plain ASCII.
        type(std::string(findNode<FriendNameInput>()->inputText().size(), '\b') + name);
    }

    // The wait comes last because the tap is what asks for the tab's list; on return its rows have
    // been received.
    void showTab(const std::string& tab) {
        tap(tab);
        runFrames(2);
        waitForReplies();
    }
};

TEST_F(FriendList, ShowsWhoIsOnlineHowLongOthersHaveBeenAwayAndTheirIntimacy) {
    // The first byte is the kind of list: 0 asks for the friends, and 1 would ask for the
    // blacklist.
    EXPECT_EQ(server.next(0xD004).body, fromHex("00 01"));
    ASSERT_EQ(list()->records().size(), 6u);
    for (const char* shown : {"Online", "Just now", "24 h ago", "1 d ago", "Months ago", "LV.3", "450/1000"})
        EXPECT_TRUE(showsText(shown)) << shown;
    // This part belongs to the blacklist's rows, where two of them are counted further down.
    EXPECT_FALSE(isShown("13"));
    saveScreenshot("friend_list");

    // Dara has no bar yet; Kestrel's is empty, Corwin's half full, Isolde's full.
    EXPECT_TRUE(inRows("expimage").count(int(rowOf(2003))) == 0);
    // A friend without a bar shows this part in its place.
    EXPECT_TRUE(inRows("9").count(int(rowOf(2003))) == 1);
    auto bars = inRows("jingyan");
    EXPECT_EQ(bars[int(rowOf(3001))]->getContentSize().width, 0);
    // A share of 450 in 1000 makes 110 * 450 / 1000 = 49.5, and the fraction is cut off.
    EXPECT_EQ(bars[int(rowOf(kCorwin))]->getContentSize().width, 49);
    EXPECT_EQ(bars[int(rowOf(3003))]->getContentSize().width, kBarWidth);

    // A row is written in white when the friend is online and in grey when not, its points too.
    const qv::Color white{1, 1, 1, 1};
    const qv::Color grey{0.5f, 0.5f, 0.5f, 1};
    // These two make sure that the loop met both kinds of friend; with only one kind in the list,
    // half of the colour rule would go untested.
    bool sawOnline = false;
    bool sawOffline = false;
    for (const auto& [index, area] : inRows("xuanzhong")) {
        SCOPED_TRACE(index);
        const ROLE_INFO& record = list()->records()[size_t(index)];
        (record.isOnline() ? sawOnline : sawOffline) = true;
        // The view wants a node it may change, hence the cast; the test only reads from it.
        const LayoutView row(const_cast<engine::Node*>(rowHolding(*area)));
        std::vector<const char*> labels{"2", "3", "4", "5"};
        // The points label is compared only in rows that show intimacy, since the others have no
        // points to colour.
        if (record.intimacyShown == 1)
            labels.push_back("8");
        for (const char* label : labels)
            EXPECT_EQ(row.get<qv_uiedit::UELabel>(label)->getTextColor(), record.isOnline() ? white : grey)
                << label;
    }
    EXPECT_TRUE(sawOnline && sawOffline);

    // The last row carries a second separator at its foot, which closes the list.
    for (const auto& [index, area] : inRows("xuanzhong")) {
        SCOPED_TRACE(index);
        const engine::Node* row = rowHolding(*area);
        ASSERT_NE(row, nullptr);
        const std::vector<const engine::Node*> lines = separatorsIn(*row);
        // Six friends make index 5 the last row. The count is asserted first, because the next
        // check reads the last separator.
        ASSERT_EQ(lines.size(), index == 5 ? 2u : 1u);
        if (index == 5) {
            // Positions count downwards from the row's top, so a y equal to the row's height is
            // its lower edge.
            EXPECT_FLOAT_EQ(lines.back()->getPositionY(), row->getContentSize().height);
        }
    }

    // The recruit rewards open above the frame.
    tap("button4");
    runFrames(2);
    ASSERT_NE(findNode<RecruitUI>(), nullptr);
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_EQ(findNode<RecruitUI>(), nullptr);

    // The blacklist has no bars, and its own buttons.
    showTab("blackbutton");
    EXPECT_EQ(list()->listKind(), 1);
    EXPECT_THAT(list()->records().size(), 2u);
    EXPECT_EQ(inRows("13").size(), 2u);
    EXPECT_TRUE(inRows("expimage").empty());
    // The two lists share one layout and differ in the buttons they show: 1 and 2 belong to the
    // blacklist, 3 and 5 to the friends.
    EXPECT_TRUE(isShown("button1") && isShown("button2"));
    EXPECT_FALSE(isShown("button3") || isShown("button5"));
    saveScreenshot("blacklist");
}

TEST_F(FriendList, TakesOnlyTheRowsOfItsOwnList) {
    // A picker over the blacklist asks for the friends; the blacklist hears their rows too.
    showTab("blackbutton");
    ASSERT_EQ(list()->records().size(), 2u);
    // The packet starts with the kind of list and the number of rows. Kind 0 is what the open
    // blacklist must pass over.
    Packet friends = Packet(0xD005).u8(0).u16(1);
    friends.u32(4001).u8(1).string("Tamsin").u8(1).u8(2).u16(30).string("").u8(0).string("Town").u32(0).u8(0);
    // A friend's record carries these five further fields; a blocked player's, built below, ends
    // before them.
    friends.u8(0).u16(0).u32(0).u32(0).u8(0);
    pushAndTake(friends);
    runFrames(2);
    EXPECT_EQ(list()->records().size(), 2u);
    EXPECT_FALSE(showsText("Tamsin"));

    // A level is shown as a signed number.
    Packet blocked = Packet(0xD005).u8(1).u16(1);
    // Read as a signed 16-bit number, 0xFFFE is -2; read without a sign it would show as 65534.
    blocked.u32(4002).u8(1).string("Odo").u8(1).u8(2).u16(0xFFFE);
    blocked.string("").u8(0).string("Dunes").u32(0).u8(0);
    pushAndTake(blocked);
    runFrames(2);
    ASSERT_EQ(list()->records().size(), 1u);
    EXPECT_TRUE(showsText("-2"));

    // An empty list of the right kind does clear the rows, unlike the friends' list above, which
    // left them alone.
    pushAndTake(Packet(0xD005).u8(1).u16(0));
    runFrames(2);
    EXPECT_TRUE(list()->records().empty());
    EXPECT_TRUE(separatorsIn(*list()).empty()) << "an empty list has no closing line";
}

TEST_F(FriendList, TheButtonsTurnALongListAPageForwardAndBack) {
    showTab("blackbutton");
    // The list has to be longer than one page, or the page buttons would have nothing to turn to.
    constexpr int kRows = 14;
    Packet blocked = Packet(0xD005).u8(1).u16(kRows);
    for (int row = 1; row <= kRows; ++row) {
        // Each row gets its own id and name, from 4101 with "Odo1" to 4114 with "Odo14", so no two
        // rows can be mistaken for each other.
        blocked.u32(4100 + row).u8(1).string("Odo" + std::to_string(row)).u8(1).u8(2).u16(30);
        blocked.string("").u8(0).string("Dunes").u32(0).u8(0);
    }
    pushAndTake(blocked);
    runFrames(2);
    ASSERT_EQ(list()->records().size(), size_t(kRows));
    expectPageButtonsTurn(list()->getSurface());
}

TEST_F(FriendList, TheBusyOverlayStaysUpUntilTheListCame) {
    // An empty set of replies keeps the server silent, so the overlay can be seen while the
    // request is still open.
    server.replyTo(0xD004, std::vector<Packet>{});
    tap("blackbutton");
    runFrames(2);
    EXPECT_TRUE(isNetWaiting());
    server.restore(0xD004);
    // The list that ends the wait has no rows: it is the arrival that takes the overlay down, not
    // the presence of entries.
    pushAndTake(Packet(0xD005).u8(1).u16(0));
    runFrames(2);
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(list()->listKind(), 1);
}

TEST_F(FriendList, AChangedListIsAskedAgainWithoutTheBusyOverlay) {
    // With the answer held back, an overlay that had been raised would still be up when it is
    // looked for.
    server.replyTo(0xD004, std::vector<Packet>{});
    server.forgetRequests();
    // These are the answers to adding (0x2200) and to removing (0x2202), pushed here without a
    // request before them. Either one has the friends asked for again.
    for (const uint16_t change : {0x2201, 0x2203}) {
        SCOPED_TRACE(change);
        push(Packet(change).u8(0));
        EXPECT_EQ(server.next(0xD004).body, fromHex("00 01"));
        EXPECT_FALSE(isNetWaiting());
    }
    server.restore(0xD004);
}

TEST_F(FriendList, EditionsWithoutRecruitingHaveNoRecruitButton) {
    // An edition of none of them, Vietnam, the international one, South-East Asia, and the science
    // department's.
    struct Edition {
        int16_t code;
        int32_t appid;
        bool shown;
    };
    // The constants are one shared object, so the values found here are put back at the end.
    const int16_t code = PublicConst::getInstance()->getCocode();
    const int32_t appid = PublicConst::getInstance()->getAppid();
    // The first and the last row have the same code and differ only in the app id: 4464 shows the
    // button with the usual id and hides it with 23. Both values therefore count.
    for (const Edition& edition :
         {Edition{4464, appid, true}, Edition{1288, appid, false}, Edition{1614, appid, false},
          Edition{1394, appid, false}, Edition{4464, 23, false}}) {
        PublicConst::getInstance()->setCocode(edition.code);
        PublicConst::getInstance()->setAppid(edition.appid);
        // The screen was opened before the edition changed, so the tab is left and entered again
        // before its buttons are checked.
        showTab("blackbutton");
        showTab("friendbutton");
        EXPECT_EQ(isShown("button4"), edition.shown) << edition.code << " " << edition.appid;
        EXPECT_TRUE(isShown("button3") && isShown("button5"));
    }
    PublicConst::getInstance()->setCocode(code);
    PublicConst::getInstance()->setAppid(appid);
}

TEST_F(FriendList, RowMenusOfferWhatSuitsTheListAndThePlayer) {
    using enum FunctionMenu::Entry;
    tapRow(kCorwin);
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()),
                ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kInviteToTeam, kRemoveFriend, kWriteMail,
                            kBlacklist, kInviteToHall));
    saveScreenshot("friend_menu");
    leaveMenu();
    tapRow(kJory);
    // Of Corwin's eight entries only three are left for Jory: removing, mail and blacklisting.
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()), ElementsAre(kRemoveFriend, kWriteMail, kBlacklist));

    // A guild's leader in the under-city may also invite the friend to the guild and call him in.
    leaveMenu();
    userData().tipsType = 3;
    userData().legionPosition = 0;
    // Keeps the real map for later. Once it is put back, the call into the dungeon disappears
    // again while the guild invitation stays, as the last menu of this test shows.
    const MapKind map = std::exchange(userData().mapKind, MapKind::Dungeon);
    tapRow(kCorwin);
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()),
                ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kInviteToTeam, kRemoveFriend, kInviteToGuild,
                            kCallIntoDungeon, kWriteMail, kBlacklist, kInviteToHall));
    userData().mapKind = map;

    // A blocked player of the other nation may also become an enemy.
    leaveMenu();
    showTab("blackbutton");
    tapRow(3101);
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()),
                ElementsAre(kAddEnemy, kAddFriend, kRemoveFromBlacklist));
    leaveMenu();
    tapRow(kPell);
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()), ElementsAre(kAddFriend, kRemoveFromBlacklist));

    // An online player can be viewed from either list, except in the Japanese edition.
    leaveMenu();
    // With the user's own nation the enemy entry stays away, so the menu differs from Pell's by
    // the view entry alone.
    const uint8_t own = GameWorld::current()->getUser()->getNation();
    Packet blocked = Packet(0xD005).u8(1).u16(1);
    blocked.u32(4003).u8(own).string("Sabel").u8(1).u8(2).u16(20).string("").u8(0).string("").u32(0).u8(0);
    pushAndTake(blocked);
    runFrames(2);
    tapRow(4003);
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()),
                ElementsAre(kViewPlayer, kAddFriend, kRemoveFromBlacklist));
    leaveMenu();
    // Set while the list is already open: the next menu has no view entry although the row has not
    // changed, so the edition is looked up when a menu is built.
    PublicConst::getInstance()->setCocode(1180);
    tapRow(4003);
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()), ElementsAre(kAddFriend, kRemoveFromBlacklist));
    leaveMenu();
    showTab("friendbutton");
    tapRow(kCorwin);
    // Viewing the player is gone here as well, but viewing the pet remains.
    EXPECT_THAT(entriesOf(findNode<FunctionMenu>()),
                ElementsAre(kPrivateChat, kViewPet, kInviteToTeam, kRemoveFriend, kInviteToGuild, kWriteMail,
                            kBlacklist, kInviteToHall));
}

TEST_F(FriendList, ARowsChatOpensTheChatToThatFriendAndClosesBackToTheList) {
    tapRow(kCorwin);
    tapMenuEntry(FunctionMenu::kPrivateChat);
    // The menu closes and the chat opens over several frames. The window must still be there after
    // that, since the closing menu could otherwise take it along.
    runFrames(4);
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr);
    ChatRoomUI* chat = ChatRoomUI::getInstance();
    ASSERT_NE(chat, nullptr) << "the window stays open once the menu has gone";
    EXPECT_TRUE(isShown("speak"));
    // Channel 2 is the private one, and the line above the input names the friend from the row.
    EXPECT_EQ(chat->sendChannel(), 2);
    EXPECT_TRUE(isShown("channel2"));
    EXPECT_TRUE(showsText("[To Corwin]"));
    saveScreenshot("friend_chat");

    tap("close");
    runFrames(4);
    EXPECT_EQ(ChatRoomUI::getInstance(), nullptr);
    // The list was not left when the chat opened; closing the chat uncovers it with its tabs and
    // rows.
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(isShown("friendbutton"));
    EXPECT_TRUE(showsText("Corwin"));
}

TEST_F(FriendList, ARowMenuOpensWhereTheRowWasTouched) {
    const engine::Rect row = viewRect(*inRows("xuanzhong")[int(rowOf(kCorwin))]);
    // Two places along the same row, at a tenth and at six tenths of its width, so a menu with one
    // fixed corner could not pass twice.
    for (const float along : {0.1f, 0.6f}) {
        SCOPED_TRACE(along);
        const engine::Point touched{row.origin.x + row.size.width * along, row.origin.y + 6};
        tap(touched);
        runFrames(2);
        const auto frame = find("kuang");
        ASSERT_TRUE(frame);
        const engine::Rect shown = viewRect(*frame->node);
        // The corner is worked out from the touch and from the size of the menu as it is really
        // shown, so the size has to be read first.
        EXPECT_EQ(shown.origin, menuCornerFor(touched, shown.size));
        // The menu has to go before the next round, whose touch is meant for the row.
        leaveMenu();
    }
}

TEST_F(FriendList, AFriendGoesAfterTheQuestionAndABlockedPlayerAtOnce) {
    tapRow(kJory);
    tapMenuEntry(FunctionMenu::kRemoveFriend);
    runFrames(2);
    EXPECT_EQ(confirmText(), "Remove this friend from your list?");
    // Nothing may reach the server until the question has been answered.
    EXPECT_FALSE(server.received(0x2202));
    confirm();
    Request removal = server.next(0x2202);
    EXPECT_EQ(removal.u32(), kJory);
    // This byte names the list the player is taken from: 0 for the friends, 1 for the blacklist
    // below.
    EXPECT_EQ(removal.u8(), 0);
    waitForReplies();
    EXPECT_TRUE(server.received(0xD004));
    // Two waits are needed: the first brings the answer to the removal, which sets off a new
    // request for the list, and the second brings that list. Six friends then become five.
    waitForReplies();
    EXPECT_EQ(list()->records().size(), 5u);
    EXPECT_FALSE(showsText("Jory"));

    showTab("blackbutton");
    tapRow(kPell);
    tapMenuEntry(FunctionMenu::kRemoveFromBlacklist);
    // No question is confirmed in between: the request is there right after the menu entry.
    Request unblock = server.next(0x2202);
    EXPECT_EQ(unblock.u32(), kPell);
    EXPECT_EQ(unblock.u8(), 1);
    waitForReplies();
    EXPECT_EQ(list()->records().size(), 1u);

    // A refusal is shown, and the list is not asked again.
    server.forgetRequests();
    server.replyTo(0x2202, Packet::refusal(0x2203, "The list is locked."));
    tapRow(3101);
    tapMenuEntry(FunctionMenu::kRemoveFromBlacklist);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The list is locked.");
    EXPECT_FALSE(server.received(0xD004));
}

TEST_F(FriendList, AListThatComesWhileTheRemovalIsAskedLeavesItsOkRemovingNobody) {
    tapRow(kJory);
    tapMenuEntry(FunctionMenu::kRemoveFriend);
    ASSERT_TRUE(waitForConfirm());
    // The same sample list comes in again while the question is open. Though Jory is still in it,
    // the choice made on the old rows no longer stands.
    push(server.samples().at(0xD005).back());
    confirm();
    waitForReplies();
    EXPECT_FALSE(server.received(0x2202));
    EXPECT_TRUE(showsText("Jory"));

    // A row chosen after the list came is removed as usual.
    tapRow(kJory);
    tapMenuEntry(FunctionMenu::kRemoveFriend);
    confirm();
    EXPECT_EQ(server.next(0x2202).u32(), kJory);
}

TEST_F(FriendList, AddingByNameShowsTheRefusalThenCloses) {
    tap("button3");
    runFrames(2);
    ASSERT_NE(findNode<FriendNameInput>(), nullptr);
    EXPECT_TRUE(showsText("Add a friend"));
    tap("button1");
    EXPECT_EQ(warningLine(), "Type a name");
    EXPECT_FALSE(server.received(0x2200));

    typeName("Abcdefghijkl");
    // Twelve letters were typed and ten are kept.
    EXPECT_EQ(findNode<FriendNameInput>()->inputText(), "Abcdefghij");
    tap("button1");
    server.next(0x2200);
    waitForReplies();
    // The refusal stands in the pop-up itself, which stays open so that the name can be corrected.
    EXPECT_EQ(textOf("tx0"), "Nobody of that name is in the world.");
    saveScreenshot("friend_name_refused");

    typeName("Brenna");
    tap("button1");
    Request added = server.next(0x2200);
    // In this body 0600 is the length 6, low byte first, followed by the six letters of the name.
    // The last byte picks the list: 00 for the friends, and 01 in the same request from the
    // blacklist at the end of this test.
    EXPECT_EQ(added.body, fromHex("01 00000000 0600 4272656e6e61 45 00"));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<FriendNameInput>(), nullptr);
    // The answer closed the pop-up and had the list asked for again; this wait brings the list,
    // now with seven friends.
    waitForReplies();
    EXPECT_EQ(list()->records().size(), 7u);
    EXPECT_TRUE(showsText("Brenna"));

    // On the blacklist the pop-up blocks, and a tap beside its box closes it unasked.
    showTab("blackbutton");
    server.forgetRequests();
    tap("button1");
    runFrames(2);
    EXPECT_TRUE(showsText("Block a player"));
    // A point in the corner of the screen, outside the box.
    tap(engine::Point{4, 4});
    runFrames(2);
    EXPECT_EQ(findNode<FriendNameInput>(), nullptr);
    EXPECT_FALSE(server.received(0x2200));

    // Opened again, it asks for the name on the blacklist.
    tap("button1");
    runFrames(2);
    typeName("Brenna");
    tap("button1");
    EXPECT_EQ(server.next(0x2200).body, fromHex("01 00000000 0600 4272656e6e61 45 01"));
}

TEST_F(FriendList, TheThaiVietnameseAndSouthEastAsianEditionsTakeLongerNames) {
    // Thailand, Vietnam, South-East Asia, and an edition of none of them.
    for (const auto& [code, typed] : {std::pair{1286, "Abcdefghijklmnopqr"},
                                      {1288, "Abcdefghijklmnopqr"},
                                      {1394, "Abcdefghijklmnopqr"},
                                      {4464, "Abcdefghij"}}) {
        // The code is set before the pop-up opens, and each round opens a new one.
        PublicConst::getInstance()->setCocode(int16_t(code));
        tap("button3");
        runFrames(2);
        ASSERT_NE(findNode<FriendNameInput>(), nullptr) << code;
        // Nineteen letters, one more than the longest name taken: three editions keep eighteen of
        // them and the last keeps ten.
        typeName("Abcdefghijklmnopqrs");
        EXPECT_EQ(findNode<FriendNameInput>()->inputText(), typed) << code;
        tap(engine::Point{4, 4});
        runFrames(2);
        ASSERT_EQ(findNode<FriendNameInput>(), nullptr) << code;
    }
}

TEST_F(FriendList, ThePickerHandsTheFriendToTheChatAndCloses) {
    closeScreens();
    runFrames(2);
    openScreen(EnterName::node());
    runFrames(2);
    tap("xuanze");
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->mode(), FriendListUI::kChatPicker);
    // While the picker is open, the screen that asked is registered to receive the name. The
    // picking hands the name over and clears the registration, which is checked below.
    EXPECT_NE(FriendListUI::friendNameCallBack(), nullptr);
    tapRow(kCorwin);
    runFrames(2);
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(FriendListUI::friendNameCallBack(), nullptr);
    ASSERT_NE(findNode<EnterName>(), nullptr);
    EXPECT_EQ(LayoutView(findNode<EnterName>()->getSurface()).textOf("shuru"), "Corwin");
}

TEST_F(FriendList, ThePickerStandsAloneOverTheChannelChoiceAndBothComeBackWithTheName) {
    closeScreens();
    runFrames(2);
    openScreen(SelectChannel::node());
    runFrames(2);
    tap("pindao2");
    runFrames(2);
    // The references keep both screens alive while the picker covers them, so they can be examined
    // after it has gone.
    const engine::Ref<EnterName> entry(findNode<EnterName>());
    const engine::Ref<SelectChannel> channels(findNode<SelectChannel>());
    ASSERT_NE(entry.get(), nullptr);
    ASSERT_NE(channels.get(), nullptr);
    tap("xuanze");
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(shownInTree(list()));
    // Both waiting screens are hidden, not closed, and they must show again once the picker has
    // finished.
    EXPECT_FALSE(shownInTree(entry.get()));
    EXPECT_FALSE(shownInTree(channels.get()));
    saveScreenshot("chat-friend-picker");
    tapRow(kCorwin);
    runFrames(2);
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(shownInTree(entry.get()));
    EXPECT_TRUE(shownInTree(channels.get()));
    EXPECT_EQ(entry->pendingName(), "Corwin");
    saveScreenshot("chat-friend-picked");
}

class MailPicker : public InGame {};

TEST_F(MailPicker, ThePickedFriendBecomesTheMailsReceiver) {
    // The mail button is not there from the first frame, so the test waits for it before tapping.
    ASSERT_TRUE(runUntil([this] { return isShown("youjian"); }));
    tap("youjian");
    waitForReplies();
    ASSERT_NE(MailMenuUI::getInstance(), nullptr);
    tap("xiexin");
    runFrames(2);
    MailInputUI* compose = MailMenuUI::getInstance()->getMailInputUI();
    ASSERT_NE(compose, nullptr);
    tap("insert");
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<FriendListUI>(), nullptr);
    EXPECT_EQ(findNode<FriendListUI>()->mode(), FriendListUI::kMailPicker);
    // The tap lands on the friend's name and not on the row's touch area found by id; it must pick
    // the row all the same.
    ASSERT_TRUE(tapText("Corwin"));
    runFrames(2);
    EXPECT_EQ(findNode<FriendListUI>(), nullptr);
    // The mail that was being written before the picker opened is the one that receives the name.
    EXPECT_EQ(compose->receiverName(), "Corwin");
}

class LonelyMailPicker : public MailPicker {
protected:
    // Empties the friends on the server's side, so the picker gets a regular answer with no rows
    // in it.
    void prepare(sample::Realm& realm) override { realm.state<sample::SocialLists>().friends.clear(); }

    /// The mail being written, with the picker over it.
    MailInputUI* openPicker() {
        // Fatal assertions can only stand in functions that return nothing, so this one uses the
        // milder kind and the callers check the result for null.
        EXPECT_TRUE(runUntil([this] { return isShown("youjian"); }));
        tap("youjian");
        waitForReplies();
        tap("xiexin");
        runFrames(2);
        MailInputUI* compose = MailMenuUI::getInstance()->getMailInputUI();
        EXPECT_NE(compose, nullptr);
        tap("insert");
        waitForReplies();
        runFrames(4);
        return compose;
    }
};

// A picker with nobody in it stays open: it draws no rows, and its buttons still work.
TEST_F(LonelyMailPicker, WithNobodyToPickThePickerStaysOpenWithItsButtons) {
    ASSERT_NE(openPicker(), nullptr);
    const FriendListUI* picker = findNode<FriendListUI>();
    ASSERT_NE(picker, nullptr) << "the picker stays open";
    EXPECT_TRUE(picker->records().empty());
    // A touch area may exist as long as it is not shown; only a visible one counts as a drawn row.
    for (auto* area : findAll<qv_uiedit::UEComponent>())
        EXPECT_FALSE(area->getName() == "xuanzhong" && shownInTree(area)) << "a row was drawn";
    saveScreenshot("mail_picker_nobody");
    tap("button3");
    runFrames(2);
    EXPECT_NE(findNode<FriendNameInput>(), nullptr);
}

// The mail being written lies under the picker: a tap beside the picker's rows and buttons reaches none of
// its parts, and the back key still leaves the picker.
TEST_F(LonelyMailPicker, TheMailBeneathThePickerTakesNoTapAndTheBackKeyLeavesIt) {
    MailInputUI* compose = openPicker();
    ASSERT_NE(compose, nullptr);
    FriendListUI* picker = findNode<FriendListUI>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(shownInTree(compose));
    // The areas of the picker's own visible buttons. A tap there would rightly do something, so
    // such points are left out below.
    std::vector<engine::Rect> pickers;
    for (auto* part : findAll<qv_uiedit::UEComponent>()) {
        if (picker->findChildRecursion(part) && shownInTree(part) && dynamic_cast<qv_uiedit::UEButton*>(part))
            pickers.push_back(viewRect(*part));
    }
    const engine::Rect window{{0, 0}, engine::Director::instance().getWinSize()};
    // Gathers the centres of the mail's named and visible parts that lie inside the window and
    // under none of the picker's buttons. These are the places where a tap could slip through to
    // the mail.
    std::vector<std::pair<std::string, engine::Point>> beneath;
    for (auto* part : findAll<qv_uiedit::UEComponent>()) {
        if (!compose->findChildRecursion(part) || !shownInTree(part) || part->getName().empty())
            continue;
        const engine::Point centre = viewRect(*part).centre();
        if (window.contains(centre) &&
            std::ranges::none_of(pickers, [&](const engine::Rect& own) { return own.contains(centre); }))
            beneath.emplace_back(part->getName(), centre);
    }
    // Without any such place the loop below would pass without testing anything.
    ASSERT_FALSE(beneath.empty());
    server.forgetRequests();
    for (const auto& [name, centre] : beneath) {
        SCOPED_TRACE(name);
        tap(centre);
        runFrames(2);
        // Exactly one list: the tap neither closed the picker nor opened a second one through the
        // mail's own insert button.
        ASSERT_EQ(findAll<FriendListUI>().size(), 1u);
        ASSERT_EQ(findNode<ItemDetail>(), nullptr);
        ASSERT_EQ(warningLine(), "");
    }
    // Checked over all the taps together: no request of any type went out.
    EXPECT_THAT(server.requestTypes(), testing::IsEmpty());
    pressBack();
    runFrames(2);
    EXPECT_EQ(findNode<FriendListUI>(), nullptr);
}

struct Client : FriendNameCallBack {
    void setFriendName(std::string name) override { names.push_back(std::move(name)); }
    std::vector<std::string> names;
};

TEST_F(FriendList, NoPickReachesAClientThatWentAndAPickerWithoutOneClosesOnATap) {
    {
        Client gone;
        FriendListUI::setFriendNameCallBack(&gone);
    }
    // Nothing in the block unregisters the client, so its end alone must have cleared the pointer.
    // Otherwise a later pick would call into an object that no longer exists.
    EXPECT_EQ(FriendListUI::friendNameCallBack(), nullptr);

    closeScreens();
    runFrames(2);
    // Opened directly, with no screen registered to take the name: the tap has nobody to hand it
    // to and just closes the picker.
    openScreen(FriendListUI::node(0, FriendListUI::kMailPicker, false));
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    tapRow(kCorwin);
    EXPECT_EQ(list(), nullptr);
}

class FriendListTexts : public OnBareStage {};

TEST_F(FriendListTexts, OfflineTimesAndBarShares) {
    // Up to 0 hours reads as "Just now" and up to 24 as hours. From 25 on, whole days are counted,
    // so 25 / 24 gives 1 and 720 / 24 gives 30; anything above 720 is "Months ago".
    const std::pair<int, const char*> times[] = {{-2, "Just now"},   {0, "Just now"}, {1, "1 h ago"},
                                                 {24, "24 h ago"},   {25, "1 d ago"}, {720, "30 d ago"},
                                                 {721, "Months ago"}};
    for (const auto& [hours, shown] : times)
        EXPECT_EQ(FriendListUI::getOfflineTime(hours), shown) << hours;

    struct Share {
        uint32_t value;
        uint32_t max;
        uint16_t width;
    };
    // The width is 120 * value / max with the fraction cut off and 120 as its limit: 50 of 100
    // gives 60, and 150 of 100 stays at 120. A maximum of 0 gives a full bar without dividing. The
    // large values would overflow in 32 bits: 120 * 3,000,000,000 needs more room, yet its share
    // of 4,000,000,000 must come out as 90.
    const Share shares[] = {{0, 100, 0},
                            {50, 100, 60},
                            {100, 100, 120},
                            {150, 100, 120},
                            {3'000'000'000u, 4'000'000'000u, 90},
                            {2'000'000'000u, 2'100'000'000u, 114},
                            {5, 0, 120},
                            {3'000'000'000u, 5, 120}};
    for (const Share& share : shares) {
        engine::Ref bar = engine::makeRef<qv::UICompoment>(120, 10);
        FriendListUI::setSecretBar(120, share.value, share.max, bar.get());
        EXPECT_EQ(bar->getWidth(), share.width) << share.value << "/" << share.max;
        // Only the width follows the share; the height stays as the bar was made.
        EXPECT_EQ(bar->getContentSize().height, 10);
        EXPECT_TRUE(bar->isClipBounds()) << "a canvas made without clipping";
    }
}

} // namespace
} // namespace test
