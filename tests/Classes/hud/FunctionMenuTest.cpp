// The player interaction menu: its entries and their filters, the list's frame, the actions that it runs,
// asks about or hands to its opener, and the replies that it waits for.

#include "Classes/hud/FunctionMenu.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/team/TeamListUI.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/MenuPlacement.h"

namespace test {
namespace {

using namespace quivane;
using sample::Request;
using testing::ElementsAre;

// The role id that PlayerMenu::openMenu gives its menus, so a request meant for the target must
// carry it. The town tests use the same 2001 for Brenna, who stands on the map there.
constexpr int32_t kTarget = 2001;
constexpr float kEntryHeight = 40;
constexpr float kFrameMargin = 10;
// Room for eight entries with the margin around them: 8 * 40 + 10 = 330. A list of fewer entries
// shrinks below this, and a longer one scrolls inside it.
constexpr float kFrameHeight = 8 * kEntryHeight + kFrameMargin;

// Stands in for the screen that opened the menu. It keeps each action's name and data in the order
// heard, so a test can compare the whole sequence at once.
struct Heard : ui::ActionListener {
    void itemAction(ui::UIComponent*, ui::ActionEvent* event) override {
        actions.emplace_back(event->name(), event->data());
    }
    std::vector<std::pair<std::string, intptr_t>> actions;
};

/// An opener that answers an entry with a screen above the menu, as the guild's members answer the leader's
/// "Set position".
struct OpensAScreen : ui::ActionListener {
    struct Answer : MenuController {
        void setClosedEvent() override { setClosed(); }
    };
    explicit OpensAScreen(MenuManage& stack) : stack(stack) {}
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {
        // Runs while the menu is still handling the tap, so the answer already lies above the menu
        // by the time the menu closes. The Ref lets the test look at the answer afterwards.
        answer = engine::makeRef<Answer>();
        stack.setMenuController(answer.get());
    }
    MenuManage& stack;
    engine::Ref<Answer> answer;
};

// Keeps the menu's own order, since the tests compare with ElementsAre, which checks order as well
// as content.
std::vector<int32_t> idsOf(const FunctionMenu& menu) {
    std::vector<int32_t> ids;
    for (const FunctionMenuItem& item : menu.items())
        ids.push_back(item.id);
    return ids;
}

/// The button of the entry at that place in the list, among the components on the screen.
const qv_uiedit::UEComponent* entryButton(const std::vector<qv_uiedit::UEComponent*>& components,
                                          size_t index) {
    // All entry buttons share one name, so the tag tells them apart: it holds the place in the
    // list, counted from 0. A negative tag turns into a huge size_t and matches no place. Hidden
    // components are passed over.
    for (const auto* component : components) {
        if (component->getName() == "pindao" && size_t(component->getTag()) == index &&
            component->isVisible())
            return component;
    }
    // Marks the test as failed without stopping it. The callers therefore check for null and leave
    // the tap out.
    ADD_FAILURE() << "no entry " << index;
    return nullptr;
}

// Turns an entry's id into the index that tapEntry takes, so a test need not count places itself.
// An id that the menu lacks gives the number of entries, one past the last place: 3 for a menu of
// three.
size_t placeOf(const FunctionMenu& menu, int32_t id) {
    const std::vector<int32_t> ids = idsOf(menu);
    return size_t(std::ranges::find(ids, id) - ids.begin());
}

// Menus made by hand on a stage without a map. Each test picks the kind and the entries itself and
// scripts the server's answers with replyTo, so one rule can be tried apart from the way a menu is
// reached in play.
class PlayerMenu : public OnBareStage {
protected:
    /// Kept alive, so that a test can look at it once it has closed.
    engine::Ref<FunctionMenu> openMenu(uint8_t kind,
                                       const std::vector<std::pair<int32_t, std::string>>& entries,
                                       ui::ActionListener* listener = nullptr) {
        // The entries go in first, because createMenu builds the list from them for the given kind
        // and opener. The name and the id only have to be there before an entry is tapped, so they
        // follow.
        engine::Ref<FunctionMenu> menu(FunctionMenu::node());
        // An empty command leaves the action to the menu itself, while any other text hands it to
        // the listener.
        for (const auto& [id, command] : entries)
            menu->addMenu(id, command);
        EXPECT_TRUE(menu->createMenu(kind, listener));
        menu->setName("Brenna");
        menu->setId(kTarget);
        open(menu.get());
        return menu;
    }

    // Looks through the whole screen and not through one menu. A test that opens a second menu has
    // to let the first one go before it taps, or the button found may belong to the wrong list.
    void tapEntry(size_t index) {
        if (const auto* button = entryButton(findAll<qv_uiedit::UEComponent>(), index))
            tap(*button);
    }

    // True only while the menu is the top controller. A menu that is still alive under another
    // screen does not count as open here.
    bool isOpen(const engine::Ref<FunctionMenu>& menu) { return screens().getController() == menu.get(); }

    // Reads the size from the menu's own surface by the layout's name, so another component of
    // that name elsewhere on the screen cannot be measured by mistake.
    static engine::Size sizeOf(const FunctionMenu& menu, const char* name) {
        return LayoutView(menu.getSurface()).sizeOf(name);
    }
    // A name that the layout lacks reads as not clipping.
    static bool clips(const FunctionMenu& menu, const char* name) {
        const auto* component = LayoutView(menu.getSurface()).get(name);
        return component && component->isClipBounds();
    }
};

TEST_F(PlayerMenu, FiltersWhatTheTargetMayBeOffered) {
    // Nobody may invite to a guild without the right to.
    FunctionMenu* menu = FunctionMenu::node();
    // Seven ids go in and six come out: 14 is dropped and the others keep the order in which they
    // were added. The list is read without createMenu, so the filter does not wait for the list to
    // be built.
    for (const int32_t id : {0, 1, 25, 5, 3, 14, 2})
        menu->addMenu(id, "");
    EXPECT_THAT(idsOf(*menu), ElementsAre(0, 1, 25, 5, 3, 2));

    // A player of another server can only be looked at.
    FunctionMenu* stranger = FunctionMenu::node();
    // Despite the setter's name, 1 marks a player of a different server. It is set before the
    // entries are added.
    stranger->setSameServer(1);
    for (const int32_t id : {0, 1, 25, 5, 3})
        stranger->addMenu(id, "");
    // A custom entry passes the filter, which leaves 1, 25 and the custom one: three options out
    // of the six offered.
    stranger->addMenuCustom(FunctionMenu::kCustom, "Any age", "searchConditionAge", 1);
    EXPECT_THAT(idsOf(*stranger), ElementsAre(1, 25, FunctionMenu::kCustom));
    EXPECT_EQ(stranger->getOptionCount(), 3u);
}

TEST_F(PlayerMenu, TheFrameShrinksToItsEntriesOrScrollsThem) {
    engine::Ref<FunctionMenu> one = openMenu(FunctionMenu::kWorldPlayer, {{FunctionMenu::kViewPlayer, ""}});
    // One entry of 40 and the margin of 10 make a frame of 50, with a pane of 40 inside it.
    EXPECT_EQ(sizeOf(*one, "kuang").height, kEntryHeight + kFrameMargin);
    EXPECT_EQ(sizeOf(*one, "gun").height, kEntryHeight) << "the pane fits the shrunk frame";
    EXPECT_TRUE(clips(*one, "kuang")) << "the frame shrunk to its entries";
    EXPECT_TRUE(clips(*one, "gun"));
    EXPECT_FALSE(isShown("xian"));
    // The one entry is the layout's own template, not a copy beside it.
    const auto components = findAll<qv_uiedit::UEComponent>();
    EXPECT_EQ(std::ranges::count_if(components, [](const auto* each) { return each->getName() == "kuang1"; }),
              1);
    // The menu is closed and given two frames to leave, so that the next one is measured and drawn
    // alone.
    one->setClosed();
    runFrames(2);

    std::vector<std::pair<int32_t, std::string>> many;
    // Eleven entries need 11 * 40 = 440, more than the 320 of the full pane, so this list has to
    // scroll.
    for (const int32_t id : {0, 1, 25, 5, 3, 2, 4, 23, 24, 27, 11})
        many.emplace_back(id, "");
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kNearby, many);
    EXPECT_EQ(sizeOf(*menu, "kuang").height, kFrameHeight);
    EXPECT_EQ(sizeOf(*menu, "gun").height, kFrameHeight - kFrameMargin);
    EXPECT_FALSE(clips(*menu, "kuang")) << "a frame too short for its entries is left as it is";
    EXPECT_TRUE(clips(*menu, "gun")) << "the pane that scrolls the entries";
    const auto* pane = LayoutView(menu->getSurface()).get("gun");
    ASSERT_TRUE(pane);
    // Half of the margin lies above the pane and half below: 10 / 2 = 5, which centres the 320 of
    // the pane in the 330 of the frame.
    EXPECT_EQ(pane->getPosition(), engine::Point(0, kFrameMargin / 2));
    saveScreenshot("player_menu_scrolling");
}

TEST_F(PlayerMenu, EachEntryShowsThePictureOfItsIdOrElseItsOwnText) {
    engine::Ref<FunctionMenu> menu(FunctionMenu::node());
    // These three ids have pictures, and the custom entry added after them has only its text. Four
    // entries therefore give three pictures.
    for (const int32_t id : {FunctionMenu::kPrivateChat, FunctionMenu::kAddEnemy, FunctionMenu::kGuildRights})
        menu->addMenu(id, "");
    menu->addMenuCustom(FunctionMenu::kCustom, "Any age", "searchConditionAge", 1);
    ASSERT_TRUE(menu->createMenu(FunctionMenu::kPlaza, nullptr));
    open(menu.get());

    // From the top of the list down.
    std::vector<std::pair<float, std::string>> pictures;
    for (const qv::UICompoment* each : findAll<qv::UICompoment>()) {
        // A component may have no layer rect, so the pointer is checked before its image name is
        // read.
        const qv::UILayerRect* picture = each->getLayerRect();
        if (picture && picture->getImgName().find("dongtai") != std::string::npos)
            pictures.emplace_back(viewRect(*each).origin.y, picture->getImgName());
    }
    // The search promises no order, so the pictures are sorted by height on the screen. A pair
    // compares its first member first, and the image name would matter only between two at the
    // same height.
    std::ranges::sort(pictures);
    std::vector<std::string> names;
    for (const auto& [y, name] : pictures)
        names.push_back(name);
    EXPECT_THAT(names,
                ElementsAre(testing::EndsWith("|13"), testing::EndsWith("|27"), testing::EndsWith("|176")));
    EXPECT_TRUE(showsText("Any age"));
}

TEST_F(PlayerMenu, BlacklistingAsksOnlyFromTheFriendList) {
    openMenu(FunctionMenu::kFriends, {{FunctionMenu::kBlacklist, ""}});
    tapEntry(0);
    EXPECT_EQ(confirmText(), "Put this player on your blacklist?");
    // Nothing may be sent while the question is still open. The request goes out with the OK
    // below.
    EXPECT_FALSE(server.received(0x2200));
    confirm();
    Request request = server.next(0x2200);
    EXPECT_EQ(request.u8(), 0);
    EXPECT_EQ(request.u32(), uint32_t(kTarget));
    // The text is read only to move on to the byte behind it; its content is not checked.
    request.string();
    EXPECT_EQ(request.u8(), 1);
    runFrames(2);
    EXPECT_TRUE(screens().menuEmpty());

    // From the enemy list at once, and the list below is told to refresh.
    engine::Ref<FunctionMenu> enemies = openMenu(FunctionMenu::kEnemies, {{FunctionMenu::kBlacklist, ""}});
    tapEntry(0);
    // Looked at straight after the tap, with no frame run in between: from this list the menu
    // closes by itself and waits neither for a question nor for the server.
    EXPECT_TRUE(enemies->getClosed());
    EXPECT_EQ(enemies->getBackFlag(), FunctionMenu::kBlacklistedBackFlag);
    // The request needs time to reach the server, so the replies are awaited before the test asks
    // whether it came.
    waitForReplies();
    EXPECT_TRUE(server.received(0x2200));
}

// The same entry sends the same request from every kind tried here, and only the closing differs.
// Adding a friend, for example, closes the menu in the friend list and in the guild's member list,
// but leaves it open for a player met in the world.
TEST_F(PlayerMenu, WhoOpenedTheMenuDecidesWhetherAFriendEnemyOrBlacklistRequestClosesIt) {
    struct Case {
        int32_t entry;
        uint8_t kind;
        uint16_t request;
        bool closes;
    };
    using enum FunctionMenu::Entry;
    for (const Case& each : {Case{kAddFriend, FunctionMenu::kFriends, 0x2200, true},
                             Case{kAddFriend, FunctionMenu::kGuildMembers, 0x2200, true},
                             Case{kAddFriend, FunctionMenu::kWorldPlayer, 0x2200, false},
                             Case{kAddEnemy, FunctionMenu::kWorldPlayer, 0x2210, false},
                             Case{kAddEnemy, FunctionMenu::kNearby, 0x2210, false},
                             Case{kAddEnemy, FunctionMenu::kFriends, 0x2210, true},
                             Case{kBlacklist, FunctionMenu::kNearby, 0x2200, true}}) {
        SCOPED_TRACE(testing::Message() << "entry " << each.entry << " of kind " << int(each.kind));
        engine::Ref<FunctionMenu> menu = openMenu(each.kind, {{each.entry, ""}});
        tapEntry(0);
        // Checked before any reply is let in, so the result is the menu's own decision and not the
        // effect of an answer.
        EXPECT_EQ(menu->getClosed(), each.closes);
        waitForReplies();
        EXPECT_TRUE(server.received(each.request));
        // Some cases leave their menu open. Closing it here lets the next case start without it,
        // and its tap find the right button.
        menu->setClosed();
        runFrames(2);
    }
}

// Each row goes through the same steps: tap, look at the menu and the waiting sign at once, then
// read the request. A new entry that only sends a request can be covered by one more row.
TEST_F(PlayerMenu, EntriesThatOnlyAskTheServerSendForTheTargetAndCloseOrStayAsEachDoes) {
    struct Case {
        int32_t entry;
        uint16_t request;
        // Whether the body starts with the target's id. Only resigning goes without it, since that
        // concerns the player's own post.
        bool forTheTarget;
        bool closes;
        // Whether the waiting sign is up right after the tap. Here that holds for the guild rights
        // and for viewing a player or a pet.
        bool waits;
    };
    using enum FunctionMenu::Entry;
    for (const Case& each :
         {Case{kInviteToTeam, 0xD014, true, false, false}, Case{kPromote, 0x380E, true, true, false},
          Case{kDemote, 0x3810, true, true, false}, Case{kResign, 0x384A, false, true, false},
          Case{kRemoveEnemy, 0x2212, true, true, false}, Case{kDuel, 0x5C30, true, true, false},
          Case{kGuildRights, 0x3880, true, true, true}, Case{kViewPlayer, 0x2206, true, true, true},
          Case{kViewPet, 0x2214, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "entry " << each.entry);
        engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kGuildMembers, {{each.entry, ""}});
        tapEntry(0);
        EXPECT_EQ(menu->getClosed(), each.closes);
        EXPECT_EQ(netWaitShown(), each.waits);
        Request request = server.next(each.request);
        if (each.forTheTarget) {
            EXPECT_EQ(request.u32(), uint32_t(kTarget));
        }
        if (each.entry == kViewPet) {
            // The pet's id follows the player's id in the body, so it can be read only after the
            // u32 above.
            EXPECT_EQ(request.u64(), 0u) << "the pet shown is the one that the player leads";
        }
        // Whatever the answers open goes with the menu, and the next menu takes touches again.
        closeNetWait();
        screens().closeMenu();
        runFrames(2);
    }
}

TEST_F(PlayerMenu, AMailToThePlayerTurnsTheSocialWindowBelowToTheMailAndLeavesTheMenuOpen) {
    // Opened on the friends' tab and left to get its replies, so the window has settled before the
    // menu is put over it.
    ChildMenuUI* social = open(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kFriends));
    waitForReplies();
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kChatLink, {{FunctionMenu::kWriteMail, ""}});
    tapEntry(0);
    runFrames(3);
    ASSERT_NE(MailMenuUI::getInstance(), nullptr);
    EXPECT_TRUE(social->findChildRecursion(MailMenuUI::getInstance())) << "in the window's own tab";
    // Checked before the pointer is followed below: the compose form has to exist as well as the
    // mail tab around it.
    ASSERT_NE(MailMenuUI::getInstance()->getMailInputUI(), nullptr);
    EXPECT_EQ(MailMenuUI::getInstance()->getMailInputUI()->receiverName(), "Brenna");
    // Still a single window: the mail turned the one below and did not open another over it.
    EXPECT_EQ(findAll<ChildMenuUI>().size(), 1u);
    EXPECT_TRUE(isOpen(menu));
}

TEST_F(PlayerMenu, EntriesWithACommandAreTheOpenersBusiness) {
    Heard opener;
    engine::Ref<FunctionMenu> menu = openMenu(
        FunctionMenu::kTeam,
        {{FunctionMenu::kInviteToTeam, "invite"}, {FunctionMenu::kKickFromTeam, "kickoutTeam"}}, &opener);
    // Handed over with the entry's id, and only some close the menu.
    tapEntry(0);
    // "invite" reaches the opener and leaves the menu open, so a second entry can be tapped in the
    // same menu. "kickoutTeam" then closes it.
    EXPECT_TRUE(isOpen(menu));
    tapEntry(1);
    // The data are the entries' ids, 5 for the invitation and 7 for the removal, and not their
    // places 0 and 1.
    EXPECT_THAT(opener.actions, ElementsAre(std::pair<std::string, intptr_t>{"invite", 5},
                                            std::pair<std::string, intptr_t>{"kickoutTeam", 7}));
    EXPECT_TRUE(menu->getClosed());
    // Without a command the menu would send this invitation itself. With one, the sending is left
    // to the opener.
    EXPECT_FALSE(server.received(0xD014));

    // The plaza's deletions are done with too.
    for (const auto& [id, command] : {std::pair{FunctionMenu::kSquareDeleteOwn, "square_delmsg_p"},
                                      std::pair{FunctionMenu::kSquareDeleteOther, "square_delmsg_s"}}) {
        SCOPED_TRACE(command);
        engine::Ref<FunctionMenu> board = openMenu(
            FunctionMenu::kPlaza, {{FunctionMenu::kSquareConcern, "square_concern"}, {id, command}}, &opener);
        // Place 0 is the same in both rounds and leaves the menu open; place 1 holds the deletion
        // under test and closes it.
        tapEntry(0);
        EXPECT_TRUE(isOpen(board));
        tapEntry(1);
        EXPECT_TRUE(board->getClosed());
        runFrames(2);
    }

    // With no opener to hear of it, such an entry just closes the menu.
    engine::Ref<FunctionMenu> alone =
        openMenu(FunctionMenu::kFriends, {{FunctionMenu::kRemoveFriend, "friend_del"}});
    tapEntry(0);
    EXPECT_TRUE(alone->getClosed());
    EXPECT_EQ(alone->getBackFlag(), 1);
}

// The opener puts its screen on the stack during the tap, above the menu that is about to close. A
// close that simply took the top controller off would remove the answer and leave the menu behind.
TEST_F(PlayerMenu, AScreenThatTheOpenerOpensForItsEntryStaysOnceTheMenuCloses) {
    OpensAScreen opener(screens());
    engine::Ref<FunctionMenu> menu(FunctionMenu::node());
    menu->addMenuCustom(FunctionMenu::kCustom, "Set position", "setPosition", 0);
    ASSERT_TRUE(menu->createMenu(FunctionMenu::kGuildMembers, &opener));
    open(menu.get());
    tapEntry(0);
    runFrames(2);
    ASSERT_TRUE(opener.answer);
    // The menu has left the scene, while the checks below find the answer both on top of the stack
    // and still attached to the scene.
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(screens().getController(), opener.answer.get());
    EXPECT_NE(opener.answer->getParent(), nullptr);
}

TEST_F(PlayerMenu, APrivateChatOverTheChatWindowClosesWhatLiesAboveTheWindow) {
    open(ChatRoomUI::node(0));
    ChatRoomUI* chat = ChatRoomUI::getInstance();
    ASSERT_NE(chat, nullptr);
    // A screen that lies over the chat window and under the menu. It must close too, or it would
    // go on covering the chat that the player asked for. The Ref keeps it readable after that.
    const auto between = engine::makeRef<OpensAScreen::Answer>();
    screens().setMenuController(between.get());
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kChatLink, {{FunctionMenu::kPrivateChat, ""}});
    tapEntry(0);
    runFrames(3);
    EXPECT_TRUE(between->getClosed());
    EXPECT_TRUE(menu->getClosed());
    EXPECT_EQ(screens().getController(), chat);
}

// With no chat window open, one takes the menu's place, on the private channel to the player.
TEST_F(PlayerMenu, APrivateChatWithoutTheChatWindowOpensItToThePlayer) {
    // The entry acts differently when a chat window exists, so the test first makes sure that
    // there is none.
    ASSERT_EQ(ChatRoomUI::getInstance(), nullptr);
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kChatLink, {{FunctionMenu::kPrivateChat, ""}});
    tapEntry(0);
    runFrames(3);
    ChatRoomUI* chat = ChatRoomUI::getInstance();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(screens().getController(), chat);
    EXPECT_EQ(chat->sendChannel(), ChatRoomUI::kPrivate);
    EXPECT_EQ(ChatData::getInstance()->getSavePrivateName(), "Brenna");
    EXPECT_TRUE(menu->getClosed());
}

// Over the social window, the friend and team entries turn its tab, and the menu stays for the next choice.
TEST_F(PlayerMenu, TheTeamListEntryTurnsTheSocialWindowBelowAndLeavesTheMenuOpen) {
    ChildMenuUI* social = open(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kFriends));
    waitForReplies();
    // Makes sure that the friends' tab is the one showing first. Without this, finding the team
    // list below would not prove that the entry turned the tab.
    ASSERT_TRUE(dynamic_cast<FriendListUI*>(social->getMenuManage()->getController()));
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kDungeon, {{FunctionMenu::kTeamList, ""}});
    tapEntry(0);
    runFrames(3);
    EXPECT_TRUE(dynamic_cast<TeamListUI*>(social->getMenuManage()->getController()));
    EXPECT_EQ(findAll<ChildMenuUI>().size(), 1u);
    EXPECT_FALSE(menu->getClosed());
}

TEST_F(PlayerMenu, LeavingTheDungeonIsConfirmedAndWaitsForTheServer) {
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kDungeon, {{FunctionMenu::kLeaveDungeon, ""}});
    tapEntry(0);
    EXPECT_EQ(confirmText(), "Leave this place?");
    // Cancelling sends nothing and keeps the menu, so the same entry can be tapped again further
    // down.
    cancel();
    EXPECT_TRUE(isOpen(menu));
    EXPECT_FALSE(server.received(0x4308));

    // A refusal takes the waiting sign down but leaves the menu open for another try. Only the
    // accepted answer set up below closes it.
    server.replyTo(0x4308, Packet::refusal(0x4309, "Not while the boss is awake."));
    tapEntry(0);
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x4308));
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(isOpen(menu));

    server.replyTo(0x4308, Packet(0x4309));
    tapEntry(0);
    confirm();
    waitForReplies();
    EXPECT_TRUE(menu->getClosed());
    runFrames(2);

    // The guild's dungeon is left by a request of its own, whose answer closes the menu too.
    MainController::userData->mapKind = MapKind::LegionDungeon;
    engine::Ref<FunctionMenu> guild = openMenu(FunctionMenu::kDungeon, {{FunctionMenu::kLeaveDungeon, ""}});
    // Requests of the first part are still on record. They are dropped so that the check for
    // 0x4308 below speaks only of this menu.
    server.forgetRequests();
    server.replyTo(0x7905, Packet(0x7906));
    tapEntry(0);
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x7905));
    EXPECT_FALSE(server.received(0x4308));
    EXPECT_TRUE(guild->getClosed());
    runFrames(2);

    // Only the dungeon button's menu hears that a dungeon was left.
    engine::Ref<FunctionMenu> other = openMenu(FunctionMenu::kWorldPlayer, {{FunctionMenu::kViewPlayer, ""}});
    // Both answers arrive unasked, each of which would close a menu of the dungeon kind. This one
    // was opened for a player in the world and has to stay.
    push(Packet(0x4309));
    push(Packet(0x7906));
    runFrames(2);
    EXPECT_TRUE(isOpen(other));
}

TEST_F(PlayerMenu, GuildActionsAskInTheGuildsOwnWords) {
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kGuildMembers, {{FunctionMenu::kLeaveGuild, ""}});
    tapEntry(0);
    EXPECT_EQ(confirmText(), "Leave your guild?");
    cancel();
    menu->setClosed();
    runFrames(2);

    // A guild box's cancel is the opener's to hear, and leaves the menu open; its OK sends for that member.
    Heard opener;
    engine::Ref<FunctionMenu> expel =
        openMenu(FunctionMenu::kGuildMembers, {{FunctionMenu::kExpelFromGuild, ""}}, &opener);
    tapEntry(0);
    cancel();
    // The box's cancel arrives at the opener as an action of that name with 0 as its data. Nothing
    // else is heard, as the entry itself has no command.
    EXPECT_THAT(opener.actions, ElementsAre(std::pair<std::string, intptr_t>{"cancel", 0}));
    EXPECT_TRUE(isOpen(expel));
    // The cancelled box is gone, so the entry is tapped again to bring up a new one for the OK.
    tapEntry(0);
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(0x3816).u32(), uint32_t(kTarget));
    EXPECT_TRUE(expel->getClosed());
}

TEST_F(PlayerMenu, InvitationsToTheHallShowWhatTheServerSays) {
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kFriends, {{FunctionMenu::kInviteToHall, ""}});
    // The refusal's text goes to the warning line as the server wrote it. The accepting answer
    // further down carries no text, so the line shown then is the menu's own.
    server.replyTo(0x7210, Packet::refusal(0x7211, "Brenna is busy."));
    tapEntry(0);
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(server.next(0x7210).u32(), uint32_t(kTarget));
    EXPECT_EQ(warningLine(), "Brenna is busy.");
    EXPECT_TRUE(isOpen(menu));

    // Replaces the scripted refusal. The menu stayed open, so the second tap sends a new request
    // from the same entry.
    server.replyTo(0x7210, Packet(0x7211));
    tapEntry(0);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your friend is invited to the hall of heroes.");
    EXPECT_TRUE(menu->getClosed());
}

TEST_F(PlayerMenu, CallsIntoTheDungeonAndToTheCaravanShowWhatTheServerSays) {
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kFriends, {{FunctionMenu::kCallIntoDungeon, ""}});
    server.replyTo(0x4312, Packet::refusal(0x4313, "Brenna is too far away."));
    tapEntry(0);
    waitForReplies();
    // The body holds the id first and the name after it, and has to be read in that order.
    Request call = server.next(0x4312);
    EXPECT_EQ(call.u32(), uint32_t(kTarget));
    EXPECT_EQ(call.string(), "Brenna");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "Brenna is too far away.");
    EXPECT_TRUE(isOpen(menu));

    // Accepted, the server's words give way to the menu's own.
    server.replyTo(0x4312, Packet(0x4313).string("called"));
    tapEntry(0);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your friend has been called to the dungeon.");
    EXPECT_TRUE(menu->getClosed());
    EXPECT_EQ(menu->getBackFlag(), 1);

    engine::Ref<FunctionMenu> caravan =
        openMenu(FunctionMenu::kGuildMembers, {{FunctionMenu::kInviteToCaravan, ""}});
    server.replyTo(0xD085, Packet::refusal(0xD086, "Brenna already travels."));
    tapEntry(0);
    waitForReplies();
    // The caravan's invitation names the player by text alone, where the call into the dungeon
    // sends the id and the name.
    EXPECT_EQ(server.next(0xD085).string(), "Brenna");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "Brenna already travels.");
    EXPECT_TRUE(isOpen(caravan));

    server.replyTo(0xD085, Packet(0xD086));
    tapEntry(0);
    waitForReplies();
    EXPECT_TRUE(caravan->getClosed());
}

TEST_F(PlayerMenu, ATouchBesideTheListClosesIt) {
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kWorldPlayer, {{FunctionMenu::kViewPlayer, ""}});
    // Puts the list near the top middle of the screen, so the touch at the lower left surely
    // misses it.
    menu->setLayerCenter({400, 100});
    tap(engine::Point{40, 440});
    EXPECT_TRUE(menu->getClosed());
    EXPECT_EQ(menu->getBackFlag(), 1);
}

TEST_F(PlayerMenu, AListCentredOnAPointHangsFromItsTopMiddle) {
    engine::Ref<FunctionMenu> menu = openMenu(FunctionMenu::kWorldPlayer, {{FunctionMenu::kViewPlayer, ""}});
    menu->setLayerCenter({400, 100});
    // The list gets one frame to settle at its new place before its rectangle is read.
    runFrames(1);
    const auto frame = find("kuang");
    ASSERT_TRUE(frame);
    // Heights count downwards here, so an anchor of half the width and 0 is the top middle. The
    // frame then reaches equally far to both sides of x = 400.
    EXPECT_EQ(frame->node->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_FLOAT_EQ(frame->rect.origin.x + frame->rect.size.width / 2, 400);

    // From its top left corner.
    menu->setLayerLeft({400, 100});
    runFrames(1);
    const auto left = find("kuang");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->node->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_FLOAT_EQ(left->rect.origin.x, 400);
}

TEST_F(PlayerMenu, APointNearTheEdgeKeepsTheListOnTheScreen) {
    engine::Ref<FunctionMenu> menu =
        openMenu(FunctionMenu::kTeam, {{FunctionMenu::kViewPlayer, ""}, {FunctionMenu::kAddFriend, ""}});
    // Counted from the bottom, 10 is 470 from the top of a screen 480 high. Two entries make a
    // frame of 2 * 40 + 10 = 90, which would run out below and on the right, so it is moved until
    // its edges meet 800 and 480.
    menu->setXY({790, 10}); // Near the bottom right, as the scene counts.
    runFrames(1);
    const auto frame = find("kuang");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->rect.origin.x + frame->rect.size.width, 800);
    EXPECT_EQ(frame->rect.origin.y + frame->rect.size.height, 480);
}

// On the map

const sample::Id kBrenna = sample::makeId(sample::kPlayerUnit, 2001);

// Menus reached as in play, by touching a player, the side panel or a button's function, with the
// sample server answering. Here the game chooses the entries, so these tests check the lists that
// it puts together as well as what the entries do.
class PlayerMenuInTown : public InGame {
protected:
    // The size is a parameter so that a derived fixture can run the same helpers on another
    // screen.
    explicit PlayerMenuInTown(engine::PixelSize size = {800, 480}) : InGame(size) {}

    // Finds the menu that the game opened and does not make one; null when none is in the scene.
    // The plain pointer keeps nothing alive, so it must not be followed once the menu has closed.
    FunctionMenu* openMenu() const { return findNode<FunctionMenu>(); }

    void tapEntry(size_t index) {
        if (const auto* button = entryButton(findAll<qv_uiedit::UEComponent>(), index))
            tap(*button);
    }

    void expectOnScreen(engine::Size screen) {
        const auto frame = find("kuang");
        // Leaves only this helper when the frame is missing. The test goes on, with the failure
        // recorded.
        ASSERT_TRUE(frame);
        EXPECT_GE(frame->rect.origin.x, 0);
        EXPECT_GE(frame->rect.origin.y, 0);
        EXPECT_LE(frame->rect.origin.x + frame->rect.size.width, screen.width);
        EXPECT_LE(frame->rect.origin.y + frame->rect.size.height, screen.height);
    }

    /// The side panel's own component: the hero's block and the main menu have an "nk1" and a
    /// "totalcontainers" of their own.
    std::optional<Widget> onSidePanel(const std::string& name) const {
        // Searches inside the panel alone, because a search of the whole screen could return
        // another component of the same name.
        return findIn(*TouchTaskTeam::getInstance(), name);
    }
    /// The first slot of the side panel's team block; false when it does not show.
    bool tapFirstSlot() {
        const auto slot = onSidePanel("nk1");
        if (slot)
            tap(*slot->node);
        return slot.has_value();
    }

    // Each invited player needs time to accept, hence the run of 1.5 seconds before the team is
    // read. The player counts as a mate too: inviting 2001 and 2002 must give a team of three.
    void partyWith(std::initializer_list<int32_t> roleIds) {
        for (const int32_t roleId : roleIds)
            SendHandler::inviteTeam(roleId);
        runFor(1.5);
        ASSERT_TRUE(userData().getTeam());
        ASSERT_EQ(userData().getTeam()->getTeamMatesNum(), int(roleIds.size() + 1));
    }
};

TEST_F(PlayerMenuInTown, ATouchedPlayerIsOfferedHisMenuAndJoinsTheParty) {
    tapUnit(kBrenna);
    ASSERT_TRUE(waitFor("tm"));
    ASSERT_TRUE(tap("tm"));
    // The menu does not have to be there in the frame of the tap, so the test runs until it
    // appears.
    ASSERT_TRUE(runUntil([&] { return openMenu() != nullptr; }));
    FunctionMenu& menu = *openMenu();
    using enum FunctionMenu::Entry;
    EXPECT_THAT(idsOf(menu), ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kInviteToTeam, kAddFriend,
                                         kWriteMail, kBlacklist));
    EXPECT_EQ(menu.getName(), "Brenna");
    expectOnScreen({800, 480});
    saveScreenshot("player_menu_world");

    tapEntry(placeOf(menu, kInviteToTeam));
    EXPECT_EQ(server.next(0xD014).u32(), 2001u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "You invited Brenna to your party.");
    // The very same menu is still open: an invitation without a command leaves it standing for the
    // next choice.
    EXPECT_EQ(openMenu(), &menu);
    // The invitation is only sent so far. Brenna joins after she has had time to accept, as in
    // partyWith.
    runFor(1.5);
    ASSERT_TRUE(userData().getTeam());
    EXPECT_TRUE(userData().getTeam()->getTeamMate(2001));

    tap(engine::Point{20, 460});
    runFrames(2);
    EXPECT_FALSE(openMenu());
}

TEST_F(PlayerMenuInTown, APlayerOfAnotherNationIsOfferedOnlyWhatAStrangerMayBeAndADuelWhereDuelsAre) {
    // Set before the player is touched, since the list is put together when the menu opens. The
    // duel at its end is what this test expects in addition.
    userData().tipsType = 3;
    const sample::OtherPlayer stranger{.roleId = 2301, .name = "Sable", .nation = 2, .body{.tile{31, 22}}};
    // His data and equipment go out ahead of the spawn, so they are on their way before he can be
    // touched on the map.
    server.push(sample::infoOf(stranger));
    server.push(sample::equipmentOf(stranger));
    push(sample::spawnOf(stranger));
    tapUnit(stranger.id());
    ASSERT_TRUE(waitFor("tm"));
    ASSERT_TRUE(tap("tm"));
    ASSERT_TRUE(runUntil([&] { return openMenu() != nullptr; }));
    using enum FunctionMenu::Entry;
    // Compared with Brenna's list, the invitation to the team, the friend entry and the mail are
    // missing, and the enemy entry and the duel have come in.
    EXPECT_THAT(idsOf(*openMenu()),
                ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kAddEnemy, kBlacklist, kDuel));
    EXPECT_EQ(openMenu()->getName(), "Sable");
}

TEST_F(PlayerMenuInTown, TheDungeonButtonsMenuLeadsToTheTeamList) {
    // Calls the button's function directly, so the test does not depend on where the button stands
    // or whether it shows.
    MainUI::getInstance()->goUnderCityMenu();
    ASSERT_TRUE(runUntil([&] { return openMenu() != nullptr; }));
    FunctionMenu& menu = *openMenu();
    using enum FunctionMenu::Entry;
    EXPECT_THAT(idsOf(menu), ElementsAre(kFriendList, kTeamList, kLeaveDungeon));
    EXPECT_EQ(menu.getBackUIType(), 2);
    expectOnScreen({800, 480});
    saveScreenshot("player_menu_dungeon");

    tapEntry(placeOf(menu, kTeamList));
    // No social window lies below this menu, so the entry opens one and the menu goes. Over an
    // open social window, the same entry turns the tab and leaves the menu where it is.
    ASSERT_TRUE(runUntil([&] { return findNode<ChildMenuUI>() != nullptr; }));
    EXPECT_EQ(findNode<ChildMenuUI>()->getMenuXmlIndex(), ChildMenuUI::kSocialFrame);
    EXPECT_FALSE(openMenu());
}

TEST_F(PlayerMenuInTown, WritingAMailOpensTheSocialWindowsMailToThePlayer) {
    tapUnit(kBrenna);
    ASSERT_TRUE(waitFor("tm"));
    ASSERT_TRUE(tap("tm"));
    ASSERT_TRUE(runUntil([&] { return openMenu() != nullptr; }));
    tapEntry(placeOf(*openMenu(), FunctionMenu::kWriteMail));
    ASSERT_TRUE(runUntil([&] { return MailMenuUI::getInstance() != nullptr; }));
    // The mail screen may exist before its compose form does, so two more frames run before the
    // form is read.
    runFrames(2);
    ASSERT_NE(findNode<ChildMenuUI>(), nullptr);
    EXPECT_EQ(findNode<ChildMenuUI>()->getMenuXmlIndex(), ChildMenuUI::kSocialFrame);
    const MailInputUI* compose = MailMenuUI::getInstance()->getMailInputUI();
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->receiverName(), "Brenna");
    EXPECT_FALSE(openMenu());
}

TEST_F(PlayerMenuInTown, OnlyATeamOfThreeOrMoreVotesAMemberOutOfTheDungeon) {
    // Makes the menu by hand with an empty command, so that the vote is the menu's own business.
    // The Ref it returns keeps the menu readable after it has closed.
    const auto openExpel = [] {
        FunctionMenu* menu = FunctionMenu::node();
        menu->addMenu(FunctionMenu::kExpelFromDungeonTeam, "");
        EXPECT_TRUE(menu->createMenu(FunctionMenu::kTeam, nullptr));
        menu->setName("Brenna");
        menu->setId(2001);
        openScreen(menu);
        return engine::Ref<FunctionMenu>(menu);
    };
    // With the player that makes a team of two, one short of what a vote needs. The menu then
    // warns, sends nothing and stays open.
    partyWith({2001});
    engine::Ref<FunctionMenu> menu = openExpel();
    tapEntry(0);
    runFrames(2);
    EXPECT_EQ(warningLine(), "Only a team of three or more can vote a member out.");
    EXPECT_FALSE(server.received(0x430D));
    EXPECT_EQ(openMenu(), menu.get());
    menu->setClosed();
    runFrames(2);

    // Brings the team to three, and the same entry now sends the vote and closes the menu.
    SendHandler::inviteTeam(2002);
    runFor(1.5);
    ASSERT_EQ(userData().getTeam()->getTeamMatesNum(), 3);
    // A new menu takes the place of the closed one in the Ref, so the last check looks at this
    // one.
    menu = openExpel();
    tapEntry(0);
    runFrames(2);
    EXPECT_EQ(server.next(0x430D).u32(), 2001u);
    EXPECT_TRUE(menu->getClosed());
}

// The same town on a wider and higher screen, for the team block as it is laid out there.
class PlayerMenuWide : public PlayerMenuInTown {
protected:
    PlayerMenuWide() : PlayerMenuInTown({1280, 720}) {}
};

TEST_F(PlayerMenuWide, ALeaderPutsAMateOutFromTheTeamBlock) {
    partyWith({2001, 2002});
    ASSERT_TRUE(tap("duiwu"));
    runFor(1.5);
    // Makes sure whose slot comes first, since the tap below goes to that slot and the request
    // must name her.
    ASSERT_EQ(textOf("mingzi1"), "Brenna");
    ASSERT_TRUE(tapFirstSlot());
    ASSERT_TRUE(runUntil([&] { return openMenu() != nullptr; }));
    FunctionMenu& menu = *openMenu();
    using enum FunctionMenu::Entry;
    // The player leads this team, so the entries for removing a mate and for handing over the team
    // are offered. The invitation is missing, as she is already in.
    EXPECT_THAT(idsOf(menu), ElementsAre(kPrivateChat, kViewPlayer, kViewPet, kAddFriend, kKickFromTeam,
                                         kHandOverTeam, kWriteMail, kBlacklist));
    expectOnScreen({1280, 720});
    saveScreenshot("player_menu_team_wide");

    tapEntry(placeOf(menu, kKickFromTeam));
    EXPECT_EQ(server.next(0xD016).u32(), 2001u);
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(openMenu());
    EXPECT_FALSE(userData().getTeam()->getTeamMate(2001));
    // The other mate moves up into the first slot once Brenna has left the team.
    EXPECT_EQ(textOf("mingzi1"), "Corwin");
}

TEST_F(PlayerMenuInTown, TheTeamMenuStandsBesideTheSurfaceOfTheSidePanel) {
    partyWith({2001});
    ASSERT_TRUE(tap("duiwu"));
    runFor(1.5);
    // The block lies lower and further in than the surface's corner, which places the menu; the surface
    // stands off whole points and the side panel off its place, neither of which moves the menu.
    const auto block = onSidePanel("totalcontainers");
    ASSERT_TRUE(block);
    // Moves the block away from the surface's corner. A menu placed by the block, and not by the
    // surface, would now be off by 40 and 30 and fail the check.
    block->node->setPosition(block->node->getPosition() + engine::Point{40, 30});
    engine::Node* surface = block->node;
    // Climbs from the block to the surface that holds it. Without such a parent the loop ends on
    // null, which the check below catches before anything is moved.
    while (surface && !dynamic_cast<const ui::UESurfaceNode*>(surface))
        surface = surface->getParent();
    ASSERT_TRUE(surface && surface->getParent());
    // Less than half a point each way, so a surface that stood at 100 now stands at 100.4 and
    // still rounds to 100.
    surface->setPosition(surface->getPosition() + engine::Point{0.4f, 0.3f});
    surface->getParent()->setPositionX(surface->getParent()->getPositionX() + 13.5f);
    // Built from the surface's position within its parent, so the 13.5 by which the parent moved
    // does not enter. The width was read before the block moved, and a move does not change it.
    const engine::Point corner{std::round(surface->getPositionX()) + block->rect.size.width,
                               std::round(surface->getPositionY())};

    ASSERT_TRUE(tapFirstSlot());
    ASSERT_TRUE(runUntil([&] { return openMenu() != nullptr; }));
    runFrames(1);
    const auto frame = find("kuang");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->node->getPosition(), corner) << "its left edge, in whole points";
    EXPECT_EQ(frame->node->getAnchorPoint(), engine::Point(0, 0));
}

} // namespace
} // namespace test
