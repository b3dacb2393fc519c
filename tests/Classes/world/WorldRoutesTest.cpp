/*
 * These tests push server messages, built by hand as typed packets, into a running game and check
 * where the world puts each one: the player's data, units on the map, pop-ups, warning lines,
 * chat, cards or sound. Nearly all share one fixture on top of InGame, whose helpers push a
 * packet, run frames or seconds, and read the screen; the requests that the game sends back are
 * taken from the server object. State is kept in the game's singletons, so order matters within a
 * test: a setting, map kind or open wait has to be in place before the message that it should
 * affect. Two tests stand apart, one running under another edition and one reading score packets
 * without a game.
 */
#include "Classes/app/GameSetData.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/BlinkSkill.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/message/BottomMessage.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/Post.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/instance/dungeon/UnderCityScoreResponse.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/reward/tip/AchievementTip.h"
#include "Classes/shop/ActivityShopItem.h"
#include "Classes/shop/activity/ActivityShop.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/weibo/WeiboUI.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/CombatRecords.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/Role.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

#include <filesystem>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The item that fills bags, shops and detail messages here. Its template id of 41 is what the
// tests look for after a round trip, so changing it means changing those checks too.
const sample::Item kHerb{.templateId = 41, .count = 2, .name = "Herb"};

// Adds a shortcut for bag changes to the in-game fixture; the Korean fixture further down derives
// from this one in turn, so what is added here reaches its test as well.
class WorldRoutes : public InGame {
protected:
    // Sends a change of one bag slot: kind 0 puts the herb into the slot and kind 1 takes it out.
    // The item is written in both cases, because the message has the same layout either way.
    void changeBag(uint8_t kind, int16_t slot) {
        // The packet is a named variable because the item list is written onto the end of it; the
        // header bytes have to be in place before that.
        Packet packet = Packet(0x2504).u8(kind).u8(1);
        push(sample::writeItems(packet, {{slot, kHerb}}));
    }
};

// Money, level and experience arrive by three messages. Each is checked first in the player's data
// and then, after a frame, in the chat.
TEST_F(WorldRoutes, MoneyAndLevelReachTheRole) {
    // The fields are the currency kind, the change, the new total, the server's own line and an
    // effect flag. The change of -30 travels as an unsigned word and has to be read as signed
    // again: the balance comes from the total, 1234, while the sign picks the word "spent".
    push(Packet(0x350C).u8(4).u32(-30).u32(1234).string("").u8(0));
    EXPECT_EQ(userData().getMoney(), 1234);
    // A kind that carries no total is read up to its effect flag only.
    push(Packet(0x350C).u8(7).u32(5).u8(0));
    // The balance is compared again because reading the 5 of the second message as a total would
    // have replaced the 1234.
    EXPECT_EQ(userData().getMoney(), 1234);

    // All seven values differ, so a field read one place off shows up: the level has to be 12 and
    // the maximum health 400, not the 300 just before it.
    push(Packet(0x3502).u8(12).u32(300).u32(400).u32(50).u32(60).u32(70).u32(800));
    EXPECT_EQ(user().getLevel(), 12);
    EXPECT_EQ(user().getMaxHP(), 400u);
    EXPECT_TRUE(userData().levelUpNotice);
    // The starting experience comes from the login and is not fixed here, so it is remembered
    // rather than written as a number.
    const uint32_t experience = user().getExp();
    // A gain of 0 is no gain: the total of 5 that comes with it must not replace the present
    // experience.
    push(Packet(0x3505).u32(0).u32(5));
    EXPECT_EQ(user().getExp(), experience);
    // A gain of 10 with a total of 80 sets the experience to 80. The total is taken as it stands,
    // not added to what was there.
    push(Packet(0x3505).u32(10).u32(80));
    EXPECT_EQ(user().getExp(), 80u);
    // The chat tells of each, the words and the number apart.
    runFrames(1);
    // The sign has become the word, so the number is shown as 30 without a minus.
    EXPECT_TRUE(showsText("Gold spent: 30"));
    EXPECT_TRUE(showsText("Experience gained: 10"));
}

TEST_F(WorldRoutes, AProfessionChangeASoulGainAndASoulRefusalReachTheirPlaces) {
    // The map knows a unit by this full id, while the messages below name her by the bare role id
    // 2001. Both have to lead to the same player.
    const sample::Id brenna = sample::makeId(sample::kPlayerUnit, 2001);
    // This pointer is used only until she leaves the map. After that the test goes by her record,
    // since the figure is gone.
    Player* other = unit<Player>(brenna);
    ASSERT_TRUE(other);
    push(Packet(0x3514).u32(2001).u8(3).string(""));
    EXPECT_EQ(other->getPro(), 3);
    EXPECT_EQ(world().getPlayerModeByRoleId(2001)->profession, 3) << "the record, which builds her again";
    // She is taken off the map so that the next profession change finds no figure and can reach
    // the record alone.
    push(sample::leaveOf(brenna));
    push(Packet(0x3514).u32(2001).u8(4).string(""));
    EXPECT_EQ(world().getPlayerModeByRoleId(2001)->profession, 4) << "also while she is out of view";

    push(Packet(0x351D).u32(40));
    runFrames(1);
    EXPECT_TRUE(showsText("Soul gained: 40"));
    // The second argument of the packet is its result; 0 is the default and means success, so the
    // 1 makes this a refusal. Its text goes to the warning line.
    push(Packet(0x3358, 1).string("The soul slips away."));
    EXPECT_EQ(warningLine(), "The soul slips away.");
}

// The rule has three cases, one for each message: a change of 0 is silent, a change without words
// gets the game's line, and a change with words shows those instead.
TEST_F(WorldRoutes, EachCurrencyTellsItsChangeUnlessItBringsItsOwnLineOrDoesNotChange) {
    // Kind 4 is gold. The change is 0 but the total of 500 still has to be stored, so silence must
    // not mean that the message is skipped.
    push(Packet(0x350C).u8(4).u32(0).u32(500).string("").u8(0));
    EXPECT_EQ(userData().getMoney(), 500);
    // Kind 5 is the coupons: a change of 7 that leaves 9. The chat has to name the 7 and the data
    // has to hold the 9.
    push(Packet(0x350C).u8(5).u32(7).u32(9).string("").u8(0));
    EXPECT_EQ(userData().getCoupon(), 9);
    // Kind 2 is the diamonds. The message brings its own line, which takes the place of the usual
    // "Diamonds gained" and does not come on top of it.
    push(Packet(0x350C).u8(2).u32(3).u32(40).string("A gift of diamonds").u8(0));
    EXPECT_EQ(userData().getDiamond(), 40);
    runFrames(1);
    // The heading is looked for without a number, so a gold line with whatever amount, 0 included,
    // would fail the check.
    EXPECT_FALSE(showsText("Gold gained:"));
    EXPECT_FALSE(showsText("Gold spent:"));
    EXPECT_TRUE(showsText("Coupons gained: 7"));
    EXPECT_TRUE(showsText("A gift of diamonds"));
    EXPECT_FALSE(showsText("Diamonds gained:"));
}

// The message carries a count and then pairs of bytes. Here two pairs cover the first two
// switches, and the other six switches have no pair at all.
TEST_F(WorldRoutes, ThePromptSwitchesTakeTheSecondByteOfEachPairAndTheMissingOnesGoOff) {
    GameSetData& settings = *GameSetData::getInstance();
    // Everything starts switched on, since otherwise a switch that the message turns off could not
    // be told from one that it left alone.
    settings.setAllValue(1, 1, 1, 1, 1, 1, 1, 1);
    // The pairs are (0, 2) and (5, 0). The first gives 2, which counts as on although it is not 1;
    // the second gives 0, so that switch goes off despite the 5 before it.
    push(Packet(0x3421).u32(2).u8(0).u8(2).u8(5).u8(0));
    EXPECT_TRUE(settings.getAutoDeleteEmail());
    EXPECT_FALSE(settings.getDeleteEmail()) << "the first byte of a pair is not its value";
    for (const bool rest : {settings.getMysteryShop(), settings.getDeleteGem(), settings.getRefining(),
                            settings.getSealSoul(), settings.getHeraldry(), settings.getLegion()})
        EXPECT_FALSE(rest);
}

TEST_F(WorldRoutes, ASoulButtonThatOpensInPlayStaysOnTheNextMap) {
    // The button is looked up anew at each call, so no pointer to it is held across the map change
    // below. A missing interface or button counts as not shown.
    const auto soulButtonShown = [] {
        const SoulButton* button = MainUI::getInstance() ? MainUI::getInstance()->getSoulButton() : nullptr;
        return button && button->isVisible();
    };
    // The button has to be hidden at first, or the message could not be seen to open it.
    ASSERT_FALSE(soulButtonShown());
    push(Packet(0x351A));
    EXPECT_TRUE(soulButtonShown());
    // Running to a place on another map is what brings on the map change; the wait after it lasts
    // until the new map is there.
    world().setAutoRun(sample::kField, 10, 24);
    waitForMap();
    EXPECT_TRUE(soulButtonShown());
}

TEST_F(WorldRoutes, BagChangesAskForDetailsOfWhatArrives) {
    // An empty bag is set up by its own message first, so that the slots looked at later hold only
    // what the test puts there.
    Packet bag = Packet(0x2501).u16(40).u16(20);
    push(sample::writeItems(bag, {}));
    ASSERT_TRUE(userData().getPacksack());
    // Requests still on their way are let through and then forgotten. Otherwise a detail request
    // from the login could be taken for the one that the change causes.
    waitForReplies();
    server.forgetRequests();
    changeBag(0, 9);
    EXPECT_EQ(userData().getPacksack()->getItem(9)->templateId, 41u);
    // The body is the bag number 2 and then the slot as a 16-bit little-endian number: slot 9 is
    // 09 00. The fashion bag asks with the same message and the number 3.
    EXPECT_EQ(server.next(0x2823).body, fromHex("02 0900"));
    // Kind 1 empties the slot. The item that the message still carries must not be put back.
    changeBag(1, 9);
    EXPECT_FALSE(userData().getPacksack()->getItem(9));
    waitForReplies();
    // An item that has gone needs no details. The request seen before was already taken by the
    // call to next, so one found here would be a new one.
    EXPECT_FALSE(server.received(0x2823));
}

TEST_F(WorldRoutes, TheFashionBagTakesItsDetailsBySlotAndMarksWhatArrivesNew) {
    // Requests are forgotten before the contents arrive, so the detail request found below is the
    // one that the contents caused.
    server.forgetRequests();
    Packet contents = Packet(0x6801).u16(80).u16(80);
    push(sample::writeItems(contents, {{9, kHerb}}));
    const Pack* bag = userData().getFashionPacksack();
    ASSERT_TRUE(bag && bag->getItem(9));
    // A whole fashion bag asks for all its details at once with an empty body, unlike a single
    // arrival, which names its slot.
    const auto detailsAsked = server.next(0x6814);
    // The type is checked as well, because an empty body by itself says little about which request
    // was found.
    EXPECT_EQ(detailsAsked.type, 0x6814);
    EXPECT_TRUE(detailsAsked.body.empty());
    waitForReplies();

    // A detail for a slot that holds nothing is dropped.
    Packet details = Packet(0x6815).u16(2);
    // Each detail is preceded by its slot. The first goes to slot 9, which holds the herb; the
    // second names slot 12, which is empty.
    sample::writeDetail(details.u16(9), kHerb);
    sample::writeDetail(details.u16(12), kHerb);
    push(details);
    ASSERT_TRUE(bag->getItem(9)->getDetailInfo());
    EXPECT_EQ(bag->getItem(9)->getDetailInfo()->name, "Herb");
    // The detail for slot 12 must not create an item there. It is also second in the message, so
    // the one before it has to be unaffected.
    EXPECT_FALSE(bag->getItem(12));

    // What arrives is marked new as its message says, and its detail is asked for from the fashion bag.
    server.forgetRequests();
    // The first byte is the kind of change, with 0 for an arrival, 1 for a removal and 2 for an
    // update. The second byte says whether the item is new.
    Packet arrival = Packet(0x6804).u8(0).u8(1);
    push(sample::writeItems(arrival, {{10, kHerb}}));
    ASSERT_TRUE(bag->getItem(10));
    EXPECT_TRUE(bag->getItem(10)->isNew);
    // Bag number 3 and slot 10, which is 0A 00. With the number 2 the details of the ordinary
    // bag's slot would be asked for.
    EXPECT_EQ(server.next(0x2823).body, fromHex("03 0A00"));
    // An update with the flag at 0 has to clear the mark that the arrival set, and it asks for the
    // details once more because they may have changed.
    Packet update = Packet(0x6804).u8(2).u8(0);
    push(sample::writeItems(update, {{10, kHerb}}));
    EXPECT_FALSE(bag->getItem(10)->isNew);
    EXPECT_EQ(server.next(0x2823).body, fromHex("03 0A00"));
    // The removal has the flag at 1 on purpose: the kind decides, so a raised flag neither keeps
    // the item nor asks for its details.
    Packet removal = Packet(0x6804).u8(1).u8(1);
    push(sample::writeItems(removal, {{10, kHerb}}));
    EXPECT_FALSE(bag->getItem(10));
    waitForReplies();
    EXPECT_FALSE(server.received(0x2823));
}

// Three things can settle an invitation, and their order is the point: the general setting first,
// then the option of the automatic fight, and the question to the player last.
TEST_F(WorldRoutes, ATeamInvitationIsAnsweredBySettingsBeforeItIsAsked) {
    GameSetData::getInstance()->setAbleTeamInvite(false);
    push(Packet(0xD026).u32(77).string("Brenna").u8(20));
    // The declining answer carries the inviter's role id as a 32-bit little-endian number: 77 is
    // 0x4D, so the bytes are 4D 00 00 00. The accepting answer further down has the same body and
    // differs in its type.
    EXPECT_EQ(server.next(0xD018).body, fromHex("4D000000"));
    // The setting has answered by itself, so the player must not see a question as well.
    EXPECT_EQ(confirmText(), "");

    GameSetData::getInstance()->setAbleTeamInvite(true);
    push(Packet(0xD026).u32(77).string("<b>Brenna").u8(20));
    // The name has a tag in it and must come out letter for letter; read as markup, the "<b>"
    // would vanish from the question.
    EXPECT_THAT(confirmText(), HasSubstr("<b>Brenna invites you to a team."));
    confirm();
    EXPECT_EQ(server.next(0xD01A).body, fromHex("4D000000"));
    // In a team, the question says that the invitation is to another one.
    push(Packet(0xD028)
             .u32(77)
             .u16(1)
             .u32(user().getRoleId())
             .string("Aldric")
             .u8(0)
             .u8(1)
             .u8(11)
             .u16(30)
             .string("Town")
             .string("One")
             .u8(0)
             .u8(0));
    // The team message has to have been taken, or the next invitation would get the wording for a
    // player without a team.
    ASSERT_TRUE(userData().getTeam());
    push(Packet(0xD026).u32(79).string("Dara").u8(20));
    EXPECT_THAT(confirmText(), HasSubstr("Dara invites you to another team."));
    // The refusal has to name the newest inviter, 79 or 0x4F, and not the 77 of the earlier
    // question.
    cancel();
    EXPECT_EQ(server.next(0xD018).body, fromHex("4F000000"));

    // The team is dissolved again so that the automatic acceptance below starts from a player who
    // is in no team.
    push(Packet(0xD02B));
    EXPECT_FALSE(userData().getTeam());

    // Fighting by itself with the team option on, the player joins without being asked; the general
    // settings still come first.
    userData().getProtectionAI()->setTeamFunction(true);
    // The team option counts only while the automatic fight runs, so the fight has to be started
    // before the invitation comes. It is stopped again at the end of the test.
    userData().onHookActionStart(false);
    push(Packet(0xD026).u32(78).string("Cato").u8(20));
    EXPECT_EQ(server.next(0xD01A).body, fromHex("4E000000"));
    EXPECT_EQ(confirmText(), "");
    // The same invitation comes again with the fight still running and its option still on. Only
    // the general setting differs, so the change from acceptance to refusal is its doing.
    GameSetData::getInstance()->setAbleTeamInvite(false);
    push(Packet(0xD026).u32(78).string("Cato").u8(20));
    EXPECT_EQ(server.next(0xD018).body, fromHex("4E000000"));
    // Checks that the refusal did not go out together with an acceptance: the two rules must not
    // both answer one invitation.
    EXPECT_FALSE(server.received(0xD01A));
    userData().onHookActionStop(false);
}

TEST_F(WorldRoutes, OnlyTheNewestConfirmationCanBeConfirmed) {
    // The first request stays unanswered when the second comes. The second takes over both the box
    // and the data that will be sent back.
    push(Packet(0x4C16).u16(1).u32(2).u16(0).u16(0).string("Refine the blade?"));
    push(Packet(0x4C16).u16(3).u32(4).u16(1).u32(5).u16(0).string("Refine the helm?"));
    EXPECT_EQ(confirmText(), "Refine the helm?");
    confirm();
    // The answer repeats the second request field by field: 3 in 16 bits, 4 in 32 bits, a count of
    // 1 with its entry 5, and an empty second list. The text is left out.
    EXPECT_EQ(server.next(0x4C17).body, fromHex("0300 04000000 0100 05000000 0000"));
    // No box may come up from under the confirmed one, or the replaced request could still be
    // answered.
    EXPECT_EQ(confirmText(), "");
}

TEST_F(WorldRoutes, ARatingWithRewardsSetsItsCellsInARowAndAnEmptyCheckOpensTheRecharge) {
    // After the question comes the number of rewards, and then three words for each of them: the
    // item and two more values.
    Packet rating = Packet(0x4A0C).string("Rate the game?").u32(3);
    for (const uint32_t item : {11u, 12u, 13u})
        rating.u32(item).u32(2).u32(0);
    push(rating);
    EXPECT_EQ(confirmText(), "Rate the game?");
    // The two labels stand the other way round from those of the plain question 0x4A09, which has
    // text 60 on the first button and 82 on the second.
    EXPECT_EQ(textOf("but1"), text(TextId{TextFile::TaskList, 82}));
    EXPECT_EQ(textOf("but2"), text(TextId{TextFile::TaskList, 60}));
    std::vector<ItemShow*> cells;
    // Item cells are used in other parts of the interface too, so only those that sit directly in
    // a pop-up are counted as rewards.
    for (ItemShow* cell : findAll<ItemShow>()) {
        if (dynamic_cast<PopUpUI*>(cell->getParent()))
            cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 3u);
    // The cells stand a cell's width and a gap of 10 apart. The width is asked from the cell
    // itself, so the check does not depend on the size of the artwork.
    const float step = cells[0]->getContentSize().width + 10;
    // The first cell is at -150 and the others follow to its right. With cells 80 wide, for
    // example, the step would be 90 and the cells would stand at -150, -60 and 30.
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->getPosition(), engine::Point(-150 + step * float(i), 0)) << i;
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x3C10));

    push(Packet(0x4C16).u16(1).u32(2).u16(0).u16(0).string("Refine the blade?"));
    EXPECT_EQ(confirmText(), "Refine the blade?");
    // A recharge check without words does not ask: it gives up the pending request and goes
    // straight to the recharge screen.
    push(Packet(0x4C18).string(""));
    EXPECT_FALSE(world().notes().pendingPopUp);
    EXPECT_TRUE(findNode<CardRecharge>());
    // Confirming again must find nothing of the blade's request to send, although its box was open
    // a moment ago.
    confirm();
    waitForReplies();
    EXPECT_FALSE(server.received(0x4C17)) << "the request was given up";
}

// The world takes these and does nothing with them.
TEST_F(WorldRoutes, TheQuietRewardAndCommunityMessagesAreTaken) {
    // The messages are handed to the world directly, because the return value is what is tested:
    // true says that the world knows the type, even though nothing visible follows.
    for (const uint16_t type : {0x530A, 0x540B, 0xD0A2})
        EXPECT_TRUE(world().processMess(*received(Packet(type)))) << std::hex << type;
}

// A refused rating only warns; the Singapore editions take the rating without a word, and the wait stays.
// Without the microblog the invitation to share opens nothing.
TEST_F(WorldRoutes, SomeRatingsAndSharesOpenNothing) {
    // A wait is opened first so that its end can be seen. The refusal has to close it, warn, and
    // ask nothing.
    showNetWait();
    push(Packet::refusal(0x4A0C, "Not yet."));
    EXPECT_FALSE(isNetWaiting());
    EXPECT_THAT(warningLine(), HasSubstr("Not yet."));
    EXPECT_EQ(confirmText(), "");

    // The edition is held by a singleton that other code reads as well, so it is changed just for
    // the one message and put back straight after it.
    const int16_t edition = PublicConst::getInstance()->getCocode();
    PublicConst::getInstance()->setCocode(1443);
    showNetWait();
    push(Packet(0x4A0C).string("Rate the game?").u32(0));
    PublicConst::getInstance()->setCocode(edition);
    // Here the wait has to be still open, which is the opposite of the refused rating above.
    EXPECT_TRUE(isNetWaiting());
    EXPECT_EQ(confirmText(), "");

    push(Packet(0x4A0A).u8(1).string("Share the road?"));
    // Two frames give a sharing screen the time to appear if one had been started, so its absence
    // means something.
    runFrames(2);
    EXPECT_FALSE(findNode<WeiboUI>());
}

// A recharge check with words asks before a plain question, and its OK opens the recharge.
TEST_F(WorldRoutes, ARechargeCheckWithWordsAsksBeforeAPlainQuestion) {
    // The plain question is opened first and stays unanswered; the recharge check that follows has
    // to come out ahead of it.
    push(Packet(0x4A09).u8(0).string("Enjoying the road?"));
    showNetWait();
    push(Packet(0x4C18).string("Top up first?"));
    EXPECT_FALSE(isNetWaiting());
    // The recharge question is the one to be read, although the plain question came earlier and is
    // not closed yet.
    EXPECT_EQ(confirmText(), "Top up first?");
    confirm();
    EXPECT_TRUE(findNode<CardRecharge>());
}

// In the South-East Asian edition a finished purchase gives its receipt back by the product's trimmed id.
TEST_F(WorldRoutes, AFinishedPurchaseEndsTheWaitAndNamesItsTrimmedProduct) {
    std::vector<std::string> logged;
    // The previous sink is handed back when the new one is set, and it is restored before the test
    // ends. The lambda writes to a local vector, so leaving it in place would let later log lines
    // write to memory that is gone.
    const engine::LogSink before =
        engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    const int16_t edition = PublicConst::getInstance()->getCocode();
    PublicConst::getInstance()->setCocode(1358);
    showNetWait();
    // The product id has spaces on both sides and a line break at its end. They have to be gone
    // when it is looked up.
    push(Packet(0x4C1E).string("Thank you.").string("  gem_pack \n"));
    PublicConst::getInstance()->setCocode(edition);
    engine::setLogSink(before);
    EXPECT_FALSE(isNetWaiting());
    // The whole line is compared, so a space left on either side of gem_pack would make it differ.
    EXPECT_THAT(logged, testing::Contains("product id = gem_pack"));
}

TEST_F(WorldRoutes, TheServicesNoticesAndQuestionsTakeTheirOwnWordsAndTheSystemsLineGoesToTheChat) {
    // The plain question is closed with its cancel button before the next message, so that it is
    // not in the way of the recharge notice further down.
    push(Packet(0x4A09).u8(0).string("Enjoying the road?"));
    EXPECT_EQ(confirmText(), "Enjoying the road?");
    EXPECT_EQ(textOf("but1"), text(TextId{TextFile::TaskList, 60}));
    EXPECT_EQ(textOf("but2"), text(TextId{TextFile::TaskList, 82}));
    cancel();

    // The 3 in front of the text is not the chat channel: the line is expected in channel 0 and
    // without a sender's name.
    push(Packet(0x4A08).u8(3).string("The bridge reopens at dawn."));
    const auto lines = ChatData::getInstance()->getMessage();
    // The list has to hold something before its last entry is looked at, since asking an empty
    // list for its last entry is undefined behaviour.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()->content, "The bridge reopens at dawn.");
    EXPECT_EQ(lines.back()->channel, 0u);
    EXPECT_EQ(lines.back()->sendName, "");

    // The recharge notice has its OK alone, and ends the wait that was open.
    showNetWait();
    push(Packet(0x4A06).string("Top up to open the vault?"));
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(confirmText(), "Top up to open the vault?");
    const PopUpUI* box = PopUpNode::getInstance()->getShownPopUp();
    ASSERT_NE(box, nullptr);
    // The button may be missing altogether or be there and hidden; both count as a box with a
    // single button.
    EXPECT_FALSE(box->getCancelButton() && box->getCancelButton()->isVisible());
}

TEST_F(WorldRoutes, TheDungeonAndGuildMessagesKeepTheirStateAndAskOrTellWhatTheirRowsSay) {
    // Another player's guild goes into his record and onto his plate; the local player's is not touched.
    constexpr uint32_t kBrenna = 2001;
    // Only the role id is sent. It has to find both the stored record, from which the figure is
    // built again later, and the figure on the map.
    push(Packet(0x38F5).u32(kBrenna).string("Iron Oath"));
    ASSERT_NE(world().getPlayerModeByRoleId(kBrenna), nullptr);
    EXPECT_EQ(world().getPlayerModeByRoleId(kBrenna)->guildName, "Iron Oath");
    ASSERT_NE(world().getPlayerFromRoleId(kBrenna), nullptr);
    EXPECT_EQ(world().getPlayerFromRoleId(kBrenna)->getLegionName(), "Iron Oath");
    // The player's own guild name is remembered first, because the same message with his own id
    // must leave it as it was.
    const std::string ownGuild = user().getLegionName();
    push(Packet(0x38F5).u32(user().getRoleId()).string("Iron Oath"));
    EXPECT_EQ(user().getLegionName(), ownGuild);

    push(Packet(0x3C08).u8(9).u32(12));
    EXPECT_EQ(world().getActivityID(), 12);
    EXPECT_TRUE(userData().getHuodongInfo());
    // Checked before the next message as well, so that the flag is seen to change and is not
    // simply on from the start.
    EXPECT_FALSE(world().isInTOF());
    push(Packet(0x4339));
    EXPECT_TRUE(world().isInTOF());

    // Kicked from the team: the game's own words when it worked, the server's when it did not.
    push(Packet(0x430E).string("unused"));
    // The message carried the word "unused" and still the game's own text is shown, while the
    // refusal after it shows the text that it brought.
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 100}));
    push(Packet::refusal(0x430E, "Only the leader may kick."));
    EXPECT_EQ(warningLine(), "Only the leader may kick.");

    // The end of a kick vote tells its words and takes the vote's box away.
    push(Packet(0x430F).u32(5).u32(6).string("Kick Cato out?").u32(30));
    // The vote's box has to be open before the vote ends; otherwise the empty box at the end would
    // prove nothing.
    EXPECT_EQ(confirmText(), "Kick Cato out?");
    push(Packet(0x4311).string("The vote is over."));
    EXPECT_EQ(warningLine(), "The vote is over.");
    EXPECT_EQ(confirmText(), "");

    // A friend's call answers with the caller it named.
    push(Packet(0x4314).u32(77).u32(30).string("Dara calls you to her side."));
    EXPECT_EQ(confirmText(), "Dara calls you to her side.");
    cancel();
    // The caller 77 comes first, as 4D 00 00 00, and after the cancel a zero word follows. The 30
    // of the message is its time and does not return.
    EXPECT_EQ(server.next(0x4315).body, fromHex("4D000000 00000000"));
}

TEST_F(WorldRoutes, AFriendRequestIsAskedUnlessTheSettingRefusesAndTheTeamRepliesTellOnlyWhatTheirRowsSay) {
    // The requester's name is shown as written; the answer names the requester.
    push(Packet(0xD00D).u32(31).string("<b>Dara").u8(20));
    EXPECT_THAT(confirmText(), HasSubstr("<b>Dara"));
    confirm();
    // The request's first byte is passed over here and the four after it are compared: the
    // requester 31 is 0x1F, lowest byte first.
    const auto request = server.next(0x2200).body;
    // The length is checked before the slice is taken, because iterators past the end of a shorter
    // body would be invalid.
    ASSERT_GE(request.size(), 5u);
    EXPECT_EQ(std::vector<uint8_t>(request.begin() + 1, request.begin() + 5), fromHex("1F000000"));
    // The name of the setter suggests the reverse, but true is the state in which requests are
    // refused without a question. It is set back to false below.
    GameSetData::getInstance()->setFriend(true);
    push(Packet(0xD00D).u32(31).string("Dara").u8(20));
    EXPECT_EQ(confirmText(), "");
    GameSetData::getInstance()->setFriend(false);

    // Replies still under way could write a warning of their own, so they are let through before
    // the present line is remembered.
    waitForReplies();
    const std::string before = warningLine();
    // A success of this message is silent although it has a text, and only its refusal speaks. The
    // message after it speaks in either case.
    push(Packet(0xD013).string("not shown"));
    EXPECT_EQ(warningLine(), before);
    push(Packet::refusal(0xD013, "Dara's list is full."));
    EXPECT_EQ(warningLine(), "Dara's list is full.");
    push(Packet(0xD015).string("Your invitation is on its way."));
    EXPECT_EQ(warningLine(), "Your invitation is on its way.") << "whatever the result";
    push(Packet(0xD027).u8(0).u16(0).string("The team gathers at the gate."));
    EXPECT_EQ(warningLine(), "The team gathers at the gate.");
    // This line comes in yellow, unlike the red that other notices here use, so the colour is part
    // of what the message decides.
    EXPECT_EQ(warningColour(), rgb::kYellow);

    push(Packet(0xD069).u8(3));
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 3);
}

TEST_F(WorldRoutes, NoticeLinesAndCountdownsTakeTheirPartsOfTheText) {
    // Both notices have the same layout and differ in the kind: 4 leaves the warning line alone
    // and 2 puts the text there.
    push(Packet(0x4408).u8(4).u16(0).string("Nothing"));
    EXPECT_EQ(warningLine(), "");
    push(Packet(0x4408).u8(2).u16(0).string("The gate closes"));
    EXPECT_EQ(warningLine(), "The gate closes");

    // A decomposition ends the wait for it, sounds, and lists what came of it in red.
    showNetWait();
    // The number of sounds so far is remembered so that only those that the decomposition adds are
    // counted.
    const size_t soundsBefore = host.audio().effects.size();
    // Each of the two rows has a word, a name and a count. The line joins them as name, X and
    // count with a comma between, so (Iron, 3) and (Silk, 1) give "IronX3,SilkX1".
    push(Packet(0x5F09).u16(2).u32(0).string("Iron").u8(3).u32(0).string("Silk").u8(1));
    EXPECT_THAT(warningLine(), HasSubstr("Decomposed into IronX3,SilkX1"));
    EXPECT_EQ(warningColour(), rgb::kRed);
    EXPECT_FALSE(isNetWaiting());
    ASSERT_EQ(host.audio().effects.size(), soundsBefore + 1);
    // Only the file's name is compared, without folder or extension, so the check does not depend
    // on where the sound lies or on its format.
    EXPECT_EQ(std::filesystem::path(host.audio().effects.back().path).stem(), "decomposeequip");

    // A refused one ends the wait too, and tells why without a sound.
    showNetWait();
    push(Packet::refusal(0x5F09, "Nothing to decompose."));
    EXPECT_EQ(warningLine(), "Nothing to decompose.");
    EXPECT_FALSE(isNetWaiting());
    // Still one more than at the beginning: the refusal has added no sound to that of the success.
    EXPECT_EQ(host.audio().effects.size(), soundsBefore + 1);
}

TEST_F(WorldRoutes, AnArenaLineRunsOnTheTickerUnlessItIsEmpty) {
    // Compares the whole text of each visible widget of the ticker. The ticker may not exist yet
    // or may not be drawn, and both count as not showing the line.
    const auto tickerShows = [](const std::string& line) {
        if (!Post::instance || !Post::instance->isDrawn())
            return false;
        for (const test::Widget& widget : test::visibleWidgets(*Post::instance))
            if (widget.text == line)
                return true;
        return false;
    };
    // Whatever the login put on the ticker is given eight seconds to run off; the check after it
    // makes sure that it has.
    runFor(8);
    ASSERT_FALSE(Post::instance && Post::instance->isDrawn()) << "the ticker is quiet before";
    push(Packet(0x5C2D).string(""));
    runFor(2);
    EXPECT_FALSE(Post::instance && Post::instance->isDrawn()) << "an empty line posts nothing";
    push(Packet(0x5C2D).string("Round two begins"));
    // The line gets the same two seconds that the empty one had, so the two outcomes can be
    // compared.
    runFor(2);
    EXPECT_TRUE(tickerShows("Round two begins"));
}

TEST_F(WorldRoutes, TheBattlefieldAndSparringQuestionsAskWithTheirOwnButtonsAndCountDown) {
    // The holder goes with its last box, so it is asked for again each time.
    const auto boxOf = [](PopUpEvent event) -> const PopUpUI* {
        // Without a holder there is no box, so the callers can ask for one at a time when the last
        // box has already taken the holder with it.
        const PopUpNode* holder = popUpHolder();
        return holder ? holder->getPopUIByEvent(event) : nullptr;
    };
    // One row for each question: the message, the action names of both buttons, the priority and
    // the seconds that the box counts down from.
    const struct {
        Packet question;
        const char* ok;
        const char* cancel;
        uint8_t priority;
        float seconds;
    } questions[] = {
        {Packet(0x5C02).string("Join the battlefield?").u32(30), "battlefield_join_ok", "battlefield_join_no",
         2, 30},
        {Packet(0x5C31).string("Dara wants to spar.").u32(20), "qiecuo_ok", "qiecuo_no", 1, 20},
    };
    for (const auto& question : questions) {
        // The box is left to its cancel button at the end of each round, so the next question
        // finds no box under the same event.
        push(question.question);
        const PopUpUI* box = boxOf(PopUpEvent::JoinInvitation);
        ASSERT_TRUE(box) << question.ok;
        EXPECT_EQ(box->getOkAction()->toString(), question.ok);
        EXPECT_EQ(box->getCancelAction()->toString(), question.cancel);
        EXPECT_EQ(box->getUIPriority(), question.priority) << question.ok;
        // The box has already begun to count when it is looked at, hence the tolerance of one
        // second.
        EXPECT_NEAR(box->getTime(), question.seconds, 1) << question.ok;
        // The world itself has to be told of the button, because it is the world that sends the
        // answer for these action names.
        EXPECT_EQ(box->getActionListener(), &world()) << question.ok;
        tap(*box->getCancelButton());
        runFrames(2);
        // The tap has to remove the box, and the two frames before this give it the time to close.
        EXPECT_FALSE(boxOf(PopUpEvent::JoinInvitation)) << question.cancel;
    }

    // A refused question asks nothing; a refused challenge tells why.
    push(Packet(0x5C02, 1).string("Not now.").u32(30));
    // A match that was refused must not open its box either, though its text would suit one. It
    // has an event of its own, so both events are checked afterwards.
    push(Packet(0x5C23, 1).string("A rival has been found.").u32(10).u8(0));
    EXPECT_FALSE(boxOf(PopUpEvent::JoinInvitation));
    EXPECT_FALSE(boxOf(PopUpEvent::PvpMatch));
    push(Packet::refusal(0x5C31, "Dara is busy."));
    EXPECT_EQ(warningLine(), "Dara is busy.");
    EXPECT_FALSE(boxOf(PopUpEvent::JoinInvitation));

    // The battlefield's notice has only its OK button, and nobody to tell.
    push(Packet(0x5C16).string("The battlefield opens at eight."));
    EXPECT_EQ(confirmText(), "The battlefield opens at eight.");
    // The notice has no event, so it is looked up under None, whereas the questions above are
    // found under the join invitation.
    const PopUpUI* notice = boxOf(PopUpEvent::None);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getOkAction()->toString(), "bf_join_ok");
    // Having no cancel action and having one with no name are treated alike: neither would answer
    // anything.
    EXPECT_FALSE(notice->getCancelAction() && !notice->getCancelAction()->toString().empty());
    EXPECT_FALSE(notice->getActionListener());

    // Nothing decomposed into nothing: the line is the heading alone.
    push(Packet(0x5F09).u16(0));
    EXPECT_EQ(warningLine(), "Decomposed into");
}

TEST_F(WorldRoutes, TheScoresOfARunWaitBeforeTheirScreenAndTheNewestWins) {
    // The scores belong to a run in a dungeon, so the map kind is set before they arrive.
    userData().mapKind = MapKind::Dungeon;
    // Builds a whole dungeon score in which only the first figure varies: four figures, eight
    // bonuses from 0 to 7, and two closing words.
    const auto score = [](uint32_t first) {
        Packet packet = Packet(0x4317).u8(1).u32(first).u32(2).u32(5).u32(0);
        for (int bonus = 0; bonus < 8; ++bonus)
            packet.u32(bonus);
        return packet.u32(3).u32(4);
    };
    push(score(10));
    push(score(20));
    ASSERT_TRUE(world().notes().dungeonResult);
    // The two scores differ in this figure alone, so 20 shows that the second took the place of
    // the first and did not wait behind it.
    EXPECT_EQ(world().notes().dungeonResult->score.firstFigure, 20u);
    EXPECT_EQ(world().notes().dungeonResult->score.firstGrade, 0);
    EXPECT_EQ(world().notes().dungeonResult->score.secondGrade, 5);
    // The frames give the waiting time enough room to run out. Then the note is cleared, which
    // happens as the screen is opened.
    runFrames(300);
    EXPECT_FALSE(world().notes().dungeonResult);
}

TEST_F(WorldRoutes, ADungeonAndATowerScoreCountOnOneTimerAndComeOutOneAfterTheOther) {
    userData().mapKind = MapKind::Dungeon;
    Packet dungeon = Packet(0x4317).u8(0).u32(1).u32(2).u32(5).u32(0);
    Packet tower = Packet(0x4338).u8(0).u32(1).u32(2).u32(3).u32(4);
    // A dungeon score has eight bonuses and a tower score seven. One too many or too few would
    // shift the two words that close each message.
    for (int bonus = 0; bonus < 8; ++bonus)
        dungeon.u32(bonus);
    for (int bonus = 0; bonus < 7; ++bonus)
        tower.u32(bonus);
    push(dungeon.u32(3).u32(4));
    push(tower.u32(5).u32(6));
    const WorldNotes& notes = world().notes();
    // While both wait, each counts every frame on the timer: the first is due after two seconds.
    runFor(1.5);
    // After 1.5 seconds the shared timer has counted twice that, 3 seconds, and both results are
    // still waiting.
    EXPECT_TRUE(notes.dungeonResult && notes.towerResult);
    // At 2.5 seconds the dungeon's result has come out. It was due at 2 seconds, when the doubled
    // count had reached 4.
    runFor(1);
    EXPECT_FALSE(notes.dungeonResult);
    EXPECT_TRUE(notes.towerResult) << "opening the first starts the timer again";
    // The tower now counts alone, at the normal pace. Its own 4 seconds began at about 2, so at
    // 5.5 seconds it still has to wait.
    runFor(3);
    EXPECT_TRUE(notes.towerResult);
    // At 7 seconds the tower's time, due at about 6, has passed as well.
    runFor(1.5);
    EXPECT_FALSE(notes.towerResult);
}

TEST_F(WorldRoutes, ABossShoutsOnTheBottomLineAndItsSoundIsMadeReady) {
    const BottomMessage& line = *BottomMessage::getInstance();
    // A reference to the recorder's own list, so what is made ready later can be seen through it.
    // Its present length is kept separately.
    const auto& preloaded = host.audio().preloaded;
    const size_t preloadedBefore = preloaded.size();
    // This shout has words and no boss, the next one a boss and no words. Neither may reach the
    // line or make a sound ready.
    push(Packet(0x9115).string("").string("Run!").string(""));
    push(Packet(0x9115).string("Gorrum").string("").string(""));
    EXPECT_EQ(line.getShoutText(), "") << "a shout needs its boss and its words";
    EXPECT_EQ(preloaded.size(), preloadedBefore);

    // The complete shout. Its third text is the bare name of a sound, which the game places in its
    // sound folder and gives the extension.
    push(Packet(0x9115).string("Gorrum").string("Run!").string("roar"));
    EXPECT_THAT(line.getShoutText(), testing::AllOf(HasSubstr("Gorrum"), HasSubstr("Run!")));
    ASSERT_EQ(preloaded.size(), preloadedBefore + 1);
    EXPECT_THAT(preloaded.back(), EndsWith("sound/ogg/roar.mp3"));
    // For five seconds.
    runFor(4.5);
    EXPECT_THAT(line.getShoutText(), HasSubstr("Run!"));
    // At 5.5 seconds the line has to be empty again, while at 4.5 it still had to show the words.
    runFor(1);
    EXPECT_EQ(line.getShoutText(), "");

    push(Packet(0x9115).string("Gorrum").string("Run!").string("../../../x"));
    EXPECT_THAT(logged(), HasSubstr("../../../x is not a sound name")) << "the sound stays in its folder";
}

TEST_F(WorldRoutes, AnAchievementTipShowsItsTextAndAnEmptyOneShowsNothing) {
    auto* notices = GameMenu::current()->getShowItemLayer();
    // Counts the tips among the menu's own children by their type, so other nodes there do not
    // matter.
    const auto banners = [] {
        size_t count = 0;
        for (engine::Node* child : GameMenu::current()->getChildren())
            count += dynamic_cast<AchievementTip*>(child) != nullptr;
        return count;
    };
    push(Packet(0xD008).string("Ten wolves hunted"));
    EXPECT_EQ(banners(), 1u);
    // The tip goes by itself within 3.5 seconds. It has to be gone before the next message, or the
    // count of 0 would not say anything about the empty tip.
    runFor(3.5);
    ASSERT_EQ(banners(), 0u);

    // What follows an empty tip is no title of the player's: nothing is shown and nothing of it is read.
    push(Packet(0xD008).string("").u32(9).string("Wolfbane"));
    runFor(1);
    EXPECT_EQ(banners(), 0u);
    // The layer for gain cards is looked at too, since a title would have appeared there and not
    // among the tips.
    EXPECT_EQ(notices->getChildrenCount(), 0u);
    EXPECT_FALSE(showsText("Wolfbane"));
}

TEST_F(WorldRoutes, AnActivityListWaitsForItsScreenButARefusalOnlyShowsItsText) {
    push(Packet::refusal(0x3C05, "No activities today."));
    EXPECT_EQ(warningLine(), "No activities today.");
    EXPECT_FALSE(isNetWaiting());
    // The hall opens on its limited-time tab and waits for that list.
    server.replyTo(0x3C20, std::vector<Packet>{});
    // The server has been told to answer the hall's request for its list with nothing at all,
    // which keeps the wait open long enough to be checked.
    push(Packet(0x3C05).u8(1).u8(2));
    ASSERT_TRUE(CHuoDong::getInstance());
    EXPECT_EQ(CHuoDong::getInstance()->getUiType(), CHuoDong::kXianshi);
    EXPECT_TRUE(isNetWaiting());
}

// The first countdown on a map leaves out the seconds that the map took to load; a later one counts them all.
// Each closes the screens and the wait under it.
TEST_F(WorldRoutes, TheFirstCountdownOnAMapIsShortenedByTheLoadingAndClosesTheScreens) {
    // Reads the digits that the countdown shows now. A missing countdown gives "none" and one
    // without digits "no digits", so a failure tells the two apart.
    const auto shownSeconds = [] {
        auto* countdown = GameMenu::current()->getChildByTag(GameMenu::kCountDownTag);
        if (!countdown)
            return std::string("none");
        for (engine::Node* child : countdown->getChildren()) {
            if (auto* digits = dynamic_cast<engine::LabelAtlas*>(child))
                return digits->getString();
        }
        return std::string("no digits");
    };
    server.replyTo(0x3C20, std::vector<Packet>{});
    // Puts a screen and an open wait in place, both of which the countdown has to clear away.
    push(Packet(0x3C05).u8(1).u8(2));
    ASSERT_TRUE(CHuoDong::getInstance());
    ASSERT_TRUE(isNetWaiting());

    // Makes the map look as if its loading had begun three seconds ago; those seconds are taken
    // off the first countdown.
    userData().loadStartTime = uint32_t(UserData::getCurrentTime() - 3);
    push(Packet(0x4344).u8(10));
    EXPECT_FALSE(isNetWaiting());
    EXPECT_TRUE(mainScreenStack()->menuEmpty());
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    ASSERT_TRUE(GameMenu::current()->getChildByTag(GameMenu::kCountDownTag));
    // The place is rounded down to whole numbers. On a screen of 960 by 640, for example, it would
    // be 480 across and 128 up.
    EXPECT_EQ(GameMenu::current()->getChildByTag(GameMenu::kCountDownTag)->getPosition(),
              engine::Point(int(screen.width * 0.5f), int(screen.height * 0.2f)));
    runFor(0.5);
    // The 10 seconds less 3 of loading leave 7; half a second later 6.5 are left, and the digits
    // show the whole seconds, 6.
    EXPECT_EQ(shownSeconds(), "6");

    // The message that ends a countdown takes its node away, so the second one starts afresh and
    // not from what was left.
    push(Packet(0x4345));
    EXPECT_EQ(shownSeconds(), "none");
    push(Packet(0x4344).u8(10));
    runFor(0.5);
    // Nothing is taken off this time: 10 less the half second is 9.5, shown as 9. With the loading
    // time counted again it would be 6 or less.
    EXPECT_EQ(shownSeconds(), "9");
}

// An item's use warns with its words for results 0 and 1 only. An item of the protection cools down in full
// when it was used, and otherwise for at least as long as the server says; its price and full cooldown come
// with the price list.
TEST_F(WorldRoutes, AnItemUseWarnsOfTwoResultsAndTheProtectionsItemCoolsDown) {
    // The result is the packet's own result byte here, so 1 and 2 are not successes, and still 1
    // has to show its words.
    for (const uint8_t result : {0, 1, 2}) {
        showNetWait();
        const std::string words = "Used with " + std::to_string(result);
        push(Packet(0x2A01, result).u32(7).u16(3).string(words));
        EXPECT_FALSE(isNetWaiting());
        // Each round has its own words. After result 2 the line still reads "Used with 1", so the
        // comparison tells that the new words were not shown.
        EXPECT_EQ(warningLine() == words, result <= 1) << int(result);
    }

    ProtectionAI* protection = userData().getProtectionAI();
    ASSERT_TRUE(protection && protection->getItem(0));
    ProtectionItem& hp = *protection->getItem(0);
    // The full cooldown of 30 and the present rest of 5 are set by hand, so that the three replies
    // below have clear values to choose between.
    hp.cdTotal = 30;
    hp.cdNow = 5;
    // The server says 3 while 5 are left, and the longer of the two is kept. The next reply says
    // 12, which is longer than 5, and so it is taken.
    push(Packet(0x2A03, 1).u8(0).u32(3));
    EXPECT_NEAR(hp.cdNow, 5, 0.5) << "never shortened";
    push(Packet(0x2A03, 1).u8(0).u32(12));
    EXPECT_NEAR(hp.cdNow, 12, 0.5);
    // This one has result 0, so the item was really used: the full 30 counts, and the 0 that the
    // message carries does not.
    push(Packet(0x2A03).u8(0).u32(0));
    EXPECT_NEAR(hp.cdNow, 30, 0.5);

    // The price list gives each item its price, then its cooldown, and is no change of the player's.
    protection->saveSet();
    // Two pairs of price and cooldown, in the order of the protection's items: 25 and 6 go to the
    // first, 40 and 8 to the second.
    push(Packet(0x590B).u32(25).u32(6).u32(40).u32(8));
    const ProtectionItem& mp = *protection->getItem(1);
    EXPECT_EQ(hp.price, 25);
    EXPECT_EQ(hp.cdTotal, 6);
    EXPECT_EQ(mp.price, 40);
    EXPECT_EQ(mp.cdTotal, 8);
    // The settings were saved just before the list came, so a change reported here would have come
    // from the list.
    EXPECT_FALSE(protection->isChanged());
}

TEST_F(WorldRoutes, AFloatingNoticeStartsOverThePlayersHeadInItsColourAndGoesWhenItHasRisen) {
    // The flag of the message chooses the colour: 1 gives yellow and 2 gives red.
    const struct {
        uint8_t colourFlag;
        const char* words;
        uint32_t colour;
    } cases[] = {{1, "Well met", 0xFFFF00}, {2, "Stand back", 0xFF0000}};
    for (const auto& [colourFlag, words, colour] : cases) {
        push(Packet(0x6503).u8(colourFlag).string(words));
        engine::LabelTTF* notice = nullptr;
        // The label is found by its words, since the screen is full of other labels and the notice
        // has no name of its own.
        for (engine::LabelTTF* label : findAll<engine::LabelTTF>())
            notice = label->getString() == words ? label : notice;
        ASSERT_TRUE(notice && notice->getParent()) << words;
        // The reference keeps the holder alive after the map has let go of it. Without it, the
        // last check of the round would ask a node that no longer exists.
        const engine::Ref<engine::Node> holder = notice->getParent();
        EXPECT_NE(dynamic_cast<qv::QVNode*>(holder.get()), nullptr);
        const float height = user().getRect().size.height;
        // A height of 0 would make the expected place the same as the player's feet, and the check
        // after it could not tell whether the height was used.
        ASSERT_GT(height, 0);
        // The height is subtracted because the map is flipped, so a smaller value stands higher on
        // the screen.
        EXPECT_EQ(holder->getPosition(), user().getPosition() - engine::Point(0, height));
        EXPECT_EQ(holder->getScaleY(), -1) << "upright on the flipped map";
        EXPECT_EQ(notice->getColor(), engine::Color3::fromRgb(colour)) << words;
        EXPECT_EQ(std::pair(notice->getFontName(), notice->getFontSize()),
                  std::pair(std::string("song"), 20.f));
        EXPECT_TRUE(notice->isOutlined()) << words;
        EXPECT_EQ(notice->getOutlineColor(), engine::Color3::fromRgb(0)) << words;
        // It stands among the units by the height of its start, above its holder.
        EXPECT_EQ(holder->getZOrder(), int(holder->getPositionY())) << words;
        EXPECT_EQ(holder->getTag(), CCellWorldLayer::kUnitDepth + 1) << words;
        EXPECT_EQ(notice->getZOrder(), 1) << words;
        // It rises 15 and waits, then fades as it goes on to 50.
        runFor(0.6);
        EXPECT_EQ(notice->getPosition(), engine::Point(0, 15)) << words;
        runFor(0.85);
        // At 1.45 seconds the label is within 5 of its end at 50, and at less than a quarter of
        // its full opacity of 255.
        EXPECT_NEAR(notice->getPositionY(), 50, 5) << words;
        EXPECT_LT(notice->getOpacity(), 64) << words;
        runFor(0.15);
        // After 1.6 seconds in all the holder has been taken off the map, not just made invisible,
        // so old notices do not pile up there.
        EXPECT_EQ(holder->getParent(), nullptr) << words;
    }
}

// The world tells of a warehouse expansion in red, whichever way it went, and ends the wait for it.
TEST_F(WorldRoutes, AWarehouseExpansionIsToldInRedEitherWayAndEndsTheWait) {
    // The success brings only a number, so its line is the game's own; the refusal brings its
    // words and those are shown.
    const struct {
        Packet answer;
        std::string line;
    } answers[] = {
        {Packet(0x2910).u8(6), "New slots are open."},
        {Packet::refusal(0x2910, "The keeper has no room."), "The keeper has no room."},
    };
    for (const auto& [answer, line] : answers) {
        // A new wait is opened in each round, as the answer before it has already closed the last
        // one.
        showNetWait();
        push(answer);
        EXPECT_FALSE(isNetWaiting()) << line;
        EXPECT_EQ(warningLine(), line);
        EXPECT_EQ(warningColour(), rgb::kRed) << line;
    }
}

TEST_F(WorldRoutes, ACaravanTimeBeyondTheClocksRangeStillStartsIt) {
    // The clock counts in signed seconds: a longer time is held at the longest rather than read as none.
    push(Packet(0x6A0B).u32(0x80000000u));
    // The value sent is 2147483648, one more than a signed 32-bit number can hold, so the clock
    // starts at 2147483647 seconds. That is 35791394 minutes and 7 seconds, and after one tick 6
    // seconds are left.
    runFor(1.1);
    EXPECT_TRUE(showsText("35791394m6s"));
}

TEST_F(WorldRoutes, TheServersQuestionsAreAskedOnlyOfWhomTheyConcernAndCarryTheirAnswers) {
    // A vote on kicking the local player out is not put to him; the body after his id is not read.
    const uint32_t self = user().getRoleId();
    // The player's id stands in the first place here and in the second place in the next message.
    // Either has to be enough to drop the vote, and both packets end right after it.
    push(Packet(0x430F).u32(self));
    push(Packet(0x430F).u32(5).u32(self));
    EXPECT_EQ(confirmText(), "");
    // A vote between two others is put to the player, which shows that the two before it were
    // dropped because of his id and not as a whole.
    push(Packet(0x430F).u32(5).u32(6).string("Kick Cato out?").u32(10));
    EXPECT_EQ(confirmText(), "Kick Cato out?");
    confirm();
    // Agreement is sent as the number 1 in 32 bits, lowest byte first.
    EXPECT_EQ(server.next(0x4310).body, fromHex("01000000"));

    // A wedding of a kind without a name is still asked, and the answer names its kind.
    push(Packet(0x7206).u32(30).string("Brenna").u8(5));
    // The kind has to be kept by the world, because the box itself shows only the words and the
    // answer needs the kind again.
    EXPECT_EQ(world().notes().proposalKind, 5);
    EXPECT_EQ(confirmText(), "Brenna proposes a wedding to you.");
    confirm();
    // The first byte is the acceptance and the second the kind of wedding, 5, even though there is
    // no name for it.
    EXPECT_EQ(server.next(0x7207).body, fromHex("01 05"));

    // A sacrifice that costs nothing is made without asking.
    const sample::Id offering = sample::makeId(0, 7);
    push(Packet(0x7921).id(offering).u32(0).string("Give it?"));
    // The request holds the id of the offering and nothing else. The expected bytes are built with
    // the same packet writer, whose type of 0 plays no part in the body.
    EXPECT_EQ(server.next(0x790B).body, Packet(0).id(offering).body);
    EXPECT_EQ(confirmText(), "");

    // A suitor's name is shown as it is written, never read as markup.
    push(Packet(0x7206).u32(30).string("<b>Cato").u8(1));
    EXPECT_THAT(confirmText(), HasSubstr("<b>Cato"));
}

TEST_F(WorldRoutes, TheEventModesFollowTheirRepliesAndTheQuizRepliesAlwaysSpeak) {
    UserData& data = userData();
    // Each row has the messages for joining and leaving and the getter of the flag that they
    // steer, so the same steps can run for all three modes.
    const struct {
        uint16_t join;
        uint16_t leave;
        bool (UserData::*joined)() const;
    } modes[] = {
        {0x6501, 0x6505, &UserData::getSealBattleFlag},
        {0x6901, 0x6903, &UserData::getWorldBossFlag},
        {0x6C51, 0x6C54, &UserData::getEndLessTrialFlag},
    };
    for (const auto& [join, leave, joined] : modes) {
        // The refusal comes first, while the flag is still off, so that a refusal taken for an
        // entry would show.
        push(Packet::refusal(join, "No entry " + std::to_string(join)));
        EXPECT_EQ(warningLine(), "No entry " + std::to_string(join));
        EXPECT_FALSE((data.*joined)()) << std::hex << join;
        // The endless trial's entry also carries a stone count, here 7, which the other two do not
        // have. It is checked after the loop.
        push(join == 0x6C51 ? Packet(join).u32(7) : Packet(join));
        EXPECT_TRUE((data.*joined)()) << std::hex << join;
        // A refused leave must keep the player in the mode; only the accepted one further down
        // clears the flag.
        push(Packet::refusal(leave, "Stay " + std::to_string(leave)));
        EXPECT_TRUE((data.*joined)()) << std::hex << leave;
        // Leaving the seal battle tells no refusal.
        EXPECT_EQ(warningLine() == "Stay " + std::to_string(leave), leave != 0x6505) << std::hex << leave;
        push(Packet(leave));
        EXPECT_FALSE((data.*joined)()) << std::hex << leave;
    }
    // The count is still 7 although the trial has been left by now, so leaving does not reset it.
    EXPECT_EQ(data.getEndLessStoneCount(), 7);

    // A quiz reply shows its words whatever its result; only a refused one ends the player's answering.
    data.setAnswerFlag(true);
    showNetWait();
    push(Packet(0x6F01).string("Answer taken."));
    EXPECT_EQ(warningLine(), "Answer taken.");
    // A successful reply shows its words and ends the wait but leaves the answering on; the
    // refused one after it switches it off.
    EXPECT_TRUE(data.getAnswerFlag());
    EXPECT_FALSE(netWaitShown());
    push(Packet::refusal(0x6F04, "Too late to answer."));
    EXPECT_EQ(warningLine(), "Too late to answer.");
    EXPECT_FALSE(data.getAnswerFlag());
}

TEST_F(WorldRoutes, ATitleReachesAnotherPlayersFigureButOnlyTheRecordOfTheLocalPlayer) {
    const sample::Id brenna = sample::makeId(sample::kPlayerUnit, 2001);
    ASSERT_TRUE(unit<Player>(brenna));
    // Goes to the figure and to the record alike: the figure shows it now, and the record has it
    // for when she is built again.
    push(Packet(0x6405).u32(2001).string("Pathfinder"));
    EXPECT_EQ(unit<Player>(brenna)->getPlayerTitle(), "Pathfinder");
    EXPECT_EQ(world().getPlayerModeByRoleId(2001)->title, "Pathfinder");
    // The present title is remembered, since the message with the player's own id must not change
    // what his figure shows.
    const std::string own = user().getPlayerTitle();
    push(Packet(0x6405).u32(user().getRoleId()).string("Usurper"));
    EXPECT_EQ(user().getPlayerTitle(), own);
}

TEST_F(WorldRoutes, ASpouseNameReachesAnotherPlayerAndASwitchedFormWaitsForItsSuccess) {
    const sample::Id brenna = sample::makeId(sample::kPlayerUnit, 2001);
    ASSERT_TRUE(unit<Player>(brenna));
    push(Packet(0x7229).u32(2001).string("Orla"));
    EXPECT_EQ(unit<Player>(brenna)->getCouplesName(), "Orla");
    EXPECT_EQ(world().getPlayerModeByRoleId(2001)->spouseName, "Orla");
    const std::string own = user().getCouplesName();
    // The same name that reached the other player is sent with the local player's id, so only the
    // id can account for the difference.
    push(Packet(0x7229).u32(user().getRoleId()).string("Orla"));
    EXPECT_EQ(user().getCouplesName(), own) << "the player's own spouse is not told this way";

    // The form is kept in two places, the figure and the player's data. Both are compared with
    // this starting value after each reply.
    const uint8_t form = user().getAvatar();
    showNetWait();
    // The refused reply carries the new form all the same. It has to end the wait without the form
    // being taken over.
    push(Packet(0x7307, 1).u8(uint8_t(form + 1)));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(user().getAvatar(), form);
    EXPECT_EQ(userData().getAvator(), form);
    showNetWait();
    // The same form with a success is taken over in both places, and the wait ends as before.
    push(Packet(0x7307).u8(uint8_t(form + 1)));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(user().getAvatar(), form + 1);
    EXPECT_EQ(userData().getAvator(), form + 1);
}

TEST_F(WorldRoutes, TheWeddingAndFormMessagesTellWhatTheirRowsSay) {
    // A divorce's reply speaks only when it went through; the reply to an acceptance, whatever it was.
    push(Packet::refusal(0x7203, "Not wed."));
    // The refusal leaves the warning line as it was, which is why this check comes before the
    // first reply that speaks.
    EXPECT_EQ(warningLine(), "");
    push(Packet(0x7203).string("You are free again."));
    EXPECT_EQ(warningLine(), "You are free again.");
    push(Packet::refusal(0x7208, "Brenna declined."));
    EXPECT_EQ(warningLine(), "Brenna declined.");

    push(Packet(0x7212).u32(30));
    EXPECT_TRUE(showsText("The wedding begins in"));
    // The text is one string with a break in it. Its halves are shown as separate texts, and the
    // break itself must not be seen.
    push(Packet(0x790F).u32(40).string("Relics burn<br/>Guard the altar"));
    EXPECT_TRUE(showsText("Relics burn"));
    EXPECT_TRUE(showsText("Guard the altar"));
    EXPECT_FALSE(showsText("<br/>"));

    // The form's button shows for a flag of 1 alone, and a refused message changes nothing.
    UserData& data = userData();
    data.setShowAvatarButton(false);
    // The refused message has the flag at 1, which would show the button if the result were not
    // looked at.
    push(Packet(0x7337, 1).u8(1));
    EXPECT_FALSE(data.getShowAvatarButton());
    push(Packet(0x7337).u8(1));
    EXPECT_TRUE(data.getShowAvatarButton());
    // A flag of 2 hides the button again, so the flag is compared with 1 and not just taken as
    // true when it is not 0.
    push(Packet(0x7337).u8(2));
    EXPECT_FALSE(data.getShowAvatarButton());

    // Another player's form reaches his record and his figure.
    const sample::Id brenna = sample::makeId(sample::kPlayerUnit, 2001);
    ASSERT_TRUE(unit<Player>(brenna));
    // One message changes the form and the profession together, so all four values are checked:
    // two in the record and two on the figure.
    push(Packet(0x7338).u32(2001).u8(Player::kTransformed).u8(31));
    EXPECT_EQ(world().getPlayerModeByRoleId(2001)->avatar, Player::kTransformed);
    EXPECT_EQ(world().getPlayerModeByRoleId(2001)->profession, 31);
    EXPECT_EQ(unit<Player>(brenna)->getAvatar(), Player::kTransformed);
    EXPECT_EQ(unit<Player>(brenna)->getPro(), 31);
}

TEST_F(WorldRoutes, ADeathInAnEventShowsItsReviveTimeAndWhoStruck) {
    // A killer of the event itself cannot be avenged; one of any other kind can.
    for (const int kind : {KillPopup::kUnavengeableKiller, 0}) {
        // The fields are the seconds until the revival, the words, a number, the killer's kind and
        // the killer's name.
        pushAndTake(Packet(0x6905)
                        .u32(12)
                        .string("Fallen in the trial")
                        .u16(0)
                        .u8(uint8_t(kind))
                        .string("Warden Oskar"));
        ASSERT_TRUE(KillPopup::getInstance()) << kind;
        // Its countdown has begun in the frame that showed it.
        EXPECT_THAT(KillPopup::getInstance()->getReviveTime(),
                    testing::AllOf(testing::Le(12), testing::Ge(11)));
        EXPECT_TRUE(showsText("Warden Oskar")) << kind;
        // The button for revenge is shown or hidden by the killer's kind alone; the two rounds are
        // otherwise the same.
        EXPECT_EQ(isShown("fuchoubut"), kind != KillPopup::kUnavengeableKiller) << kind;
        closeScreens();
        // The pop-up has to be gone before the next round, or the old one could be taken for the
        // one that the next death opens.
        ASSERT_TRUE(runUntil([] { return !KillPopup::getInstance(); }));
    }
}

TEST_F(WorldRoutes, AUnitFallsWhenItDiesAndStandsWhenItRevives) {
    // Both messages name the unit by its full id, not by the role id that the messages about
    // players' details use.
    const sample::Id brenna = sample::makeId(sample::kPlayerUnit, 2001);
    ASSERT_TRUE(unit<Player>(brenna));
    push(Packet(0x9903).id(brenna));
    EXPECT_TRUE(unit<Player>(brenna)->isDead());
    // The same unit gets up again. She has to be dead at this point, which the check before has
    // made sure of.
    push(Packet(0x9904).id(brenna));
    EXPECT_FALSE(unit<Player>(brenna)->isDead());
}

TEST_F(WorldRoutes, OnlyTheLocalPlayersRevivalClosesTheScreenOnTop) {
    // A shop with one article serves as the screen on top; what the article is does not matter for
    // the test.
    Packet shop = Packet(0x7D01).u32(1).u32(2).u8(1);
    shop.u32(12).u8(1).u32(50).u8(0).u32(0).u32(0).u32(3).u8(1).u32(0).u32(0);
    push(sample::writeItem(shop, kHerb));
    // A shop that is closing may still exist for a moment, so its existence alone does not count
    // as open.
    const auto shopOpen = [] {
        return ActivityShop::getInstance() && !ActivityShop::getInstance()->getClosed();
    };
    ASSERT_TRUE(shopOpen());

    showNetWait();
    // The other player's revival comes first: it has to leave the shop open and still end the
    // wait.
    push(Packet(0x9904).id(sample::makeId(sample::kPlayerUnit, 2001)));
    runFrames(2);
    EXPECT_TRUE(shopOpen()) << "another player's revival";
    EXPECT_FALSE(netWaitShown()) << "any revival ends the wait";

    sample::Id self{};
    // The player's full id is taken from the server's own state, because the client side of the
    // test has only his role id at hand.
    server.with([&](sample::Realm& realm) { self = realm.state<sample::Role>().unitId(); });
    push(Packet(0x9904).id(self));
    runFrames(2);
    EXPECT_FALSE(shopOpen());
}

TEST_F(WorldRoutes, ASkillsLookIsKeptAndAPvpFlagReachesOnlyAPlayerOnTheMap) {
    // A skill whose look the game does not have yet, so what is found afterwards can only come
    // from the message.
    constexpr uint32_t kUnknownSkill = 977;
    Packet look(0xAB03);
    look.u32(kUnknownSkill).u16(15).u16(8001).u16(4005).u16(0).u16(0).u16(0).u8(1);
    look.u16(0).u16(0).u16(0).u16(0).u8(2).u8(3).u8(4).u16(0).u16(0);
    push(look);
    const SkillDisplay* display = userData().getSkillDisplayConfig(kUnknownSkill);
    ASSERT_NE(display, nullptr);
    // The charge time is the first number after the skill's id, and the cast effect, 4005, is the
    // third. The 8001 between them would show up if the reading were off by one.
    EXPECT_EQ(display->chargeTime, 15);
    EXPECT_EQ(display->castEffect, 4005);
    EXPECT_FALSE(server.received(0xAB02)) << "a kept look is not asked for";

    const sample::Id brenna = sample::makeId(sample::kPlayerUnit, 2001);
    ASSERT_TRUE(unit<Player>(brenna));
    // The two bytes of the flag differ, so a value read in the wrong byte order, 0x0201, would be
    // noticed.
    push(Packet(0xAC00).u32(2001).u16(0x0102));
    EXPECT_EQ(unit<Player>(brenna)->getPVPFlag(), 0x0102);
    const uint16_t own = user().getPVPFlag();
    // No player 4242 is on the map. The value sent is one more than the player's own, so a flag
    // put on him by mistake could not go unseen.
    push(Packet(0xAC00).u32(4242).u16(uint16_t(own + 1)));
    EXPECT_EQ(user().getPVPFlag(), own);
    EXPECT_EQ(unit<Player>(brenna)->getPVPFlag(), 0x0102);
}

TEST_F(WorldRoutes, TheSnowBattleDivorceAndSacrificeQuestionsAskWithTheirOwnButtonsAndTimes) {
    const sample::Id offering = sample::makeId(0, 7);
    // Like the table of the battlefield questions, with the event added, because these boxes are
    // filed under different events. A time of 0 stands for a box without a countdown.
    const struct {
        Packet question;
        const char* ok;
        const char* cancel;
        uint8_t priority;
        PopUpEvent event;
        float seconds;
    } questions[] = {
        {Packet(0x7002).u32(30), "snowbattle_join_ok", "snowbattle_join_cancel", 2, PopUpEvent::SnowBattle,
         30},
        {Packet(0x7015).u32(20).string("Join the snow team?"), "sb_team_join_ok", "sb_team_join_cancel", 2,
         PopUpEvent::None, 20},
        {Packet(0x7018).string("Lead the snow team?"), "sb_team_leader_join_ok", "sb_team_leader_join_cancel",
         2, PopUpEvent::None, 0},
        {Packet(0x7228).string("Part ways with Cato?").u8(15), "devor_ok", "devor_no", 2, PopUpEvent::Divorce,
         15},
        {Packet(0x7921).id(offering).u32(3).string("Give the relic?"), "sacrifice", "back", 0,
         PopUpEvent::None, 0},
    };
    // The questions come one after the other, and each box is closed before the next opens, so a
    // lookup under None finds the right one.
    for (const auto& question : questions) {
        push(question.question);
        const PopUpUI* box = popUpHolder() ? popUpHolder()->getPopUIByEvent(question.event) : nullptr;
        ASSERT_TRUE(box) << question.ok;
        EXPECT_EQ(box->getOkAction()->toString(), question.ok);
        EXPECT_EQ(box->getCancelAction()->toString(), question.cancel);
        EXPECT_EQ(box->getUIPriority(), question.priority) << question.ok;
        EXPECT_NEAR(box->getTime(), question.seconds, 1) << question.ok;
        EXPECT_EQ(box->getActionListener(), &world()) << question.ok;
        // The sacrifice is the last row, and its box is left open on purpose: it is confirmed
        // after the loop.
        if (question.question.type == 0x7921)
            break;
        tap(*box->getCancelButton());
        runFrames(2);
        EXPECT_FALSE(popUpHolder() && popUpHolder()->getPopUIByEvent(question.event)) << question.cancel;
    }
    // The sacrifice that was asked about is the one made.
    confirm();
    // The box shows only words, so the offering's id has to have been kept from the question until
    // the answer.
    EXPECT_EQ(server.next(0x790B).body, Packet(0).id(offering).body);
}

TEST_F(WorldRoutes, AProposalThatRunsOutDeclinesItsOwnKindOfWeddingThoughAnotherCameAfterIt) {
    // The first proposal runs for 5 seconds and is of kind 0; the second, of kind 2, would run for
    // 30. The kinds differ so that the answer shows which one was declined.
    push(Packet(0x7206).u32(5).string("Brenna").u8(0));
    push(Packet(0x7206).u32(30).string("Cato").u8(2));
    runFor(6);
    // After 6 seconds the first has run out. The bytes are the refusal, 00, and its own kind, 00;
    // taking the newest kind would give 00 02.
    EXPECT_EQ(server.next(0x7207).body, fromHex("00 00"));
    // The later one closes with it.
    runFor(30);
    // The 30 seconds of the second proposal pass too without another answer, so one timeout does
    // not decline twice.
    EXPECT_FALSE(server.received(0x7207));
}

TEST_F(WorldRoutes, EventCountdownsTakeTheirFormatAndTitleFromEitherSideOfTheBreak) {
    // The part before the break becomes the text of the count and the part after it the title.
    // Both have to be on the screen, without the break.
    push(Packet(0x4378).u16(30).string("Gate falls<br/>Hold the line"));
    EXPECT_TRUE(showsText("Gate falls"));
    EXPECT_TRUE(showsText("Hold the line"));
    EXPECT_FALSE(showsText("<br/>"));
}

/// A mission record of the task list: accepted or not, with a target on a tile and no screen of its own.
Packet missionRecord(uint32_t id, bool accepted) {
    // The type 0 is not sent: only the body is used, put into a list or a change message. The
    // fields are the id, the accepted flag, two more bytes, the unfinished flag at 1 and the name.
    Packet record = Packet(0).u32(id).u8(accepted).u8(1).u8(0).u8(1).string("Wolves");
    // One condition with its progress "0/5", which is not met, then the finish mode 0 and one
    // target, whose fields follow.
    record.u8(1).string("0/5").u8(0).u8(0).u8(0).u8(1);
    // The target: its map, its name, and the tile 5, 6. The final 16-bit number after it is the
    // mission's screen, here 0.
    record.u32(sample::kTown).u8(0).string("Forest").u8(1).u8(5).u8(6).u32(7).u8(1);
    return record.u16(0);
}

// Two levels on either side of the limit are tried: at 10 the accepted mission is not run to, and
// at 11 it is.
TEST_F(WorldRoutes, AMissionJustAcceptedIsRunToOnlyPastTheBeginnersLevels) {
    TaskListDispatcher* dispatcher = TaskListDispatcher::getInstance();
    ASSERT_TRUE(dispatcher);
    // The walk was last on a detail's own copy of a mission that the list does not hold.
    auto detached = engine::makeRef<TaskListNotifyMission>();
    detached->missionId = 77;
    // Each round begins again from a list in which mission 5 is not accepted, so the change that
    // follows is what accepts it.
    for (const auto& [level, runs] : {std::pair{10, false}, {11, true}}) {
        push(Packet(0x271B).u16(1).bytes(missionRecord(5, false).body));
        // The run points at mission 77, which no list here holds. After the change that old run
        // has to be gone at both levels, not only replaced at the higher one.
        dispatcher->setAutoRunMission(detached.get());
        user().setLevel(uint8_t(level));
        // A change message has a count of entries, and each entry starts with its kind: 1 brings a
        // whole record, and 2 further down removes a mission by its id.
        push(Packet(0x271C).u16(1).u8(1).bytes(missionRecord(5, true).body));
        const TaskListNotifyMission* running = dispatcher->getAutoRunMission();
        // At level 10 no mission may be run to, which reads as 0 here, and at level 11 it has to
        // be mission 5.
        EXPECT_EQ(running ? running->missionId : 0u, runs ? 5u : 0u) << level;
    }

    // A whole new list puts the run on its own mission of that id, and drops it once the list lacks it.
    push(Packet(0x271B).u16(1).bytes(missionRecord(5, true).body));
    ASSERT_TRUE(userData().getTaskList(false));
    // Taken from the new list after it has come, since the objects of the list before are replaced
    // with it.
    const TaskListNotifyMission* listed = userData().getTaskList(false)->getMissionFromId(5);
    ASSERT_TRUE(listed);
    // The pointers are compared, not the ids. A run left on the old list's object would have the
    // same id and yet point at a mission that the list no longer owns.
    EXPECT_EQ(dispatcher->getAutoRunMission(), listed);
    // This list has mission 6 alone, so the run to mission 5 has nothing left to stand on.
    push(Packet(0x271B).u16(1).bytes(missionRecord(6, true).body));
    EXPECT_FALSE(dispatcher->getAutoRunMission());

    // Removing the mission that is run to stops the run to it, also in a dungeon, where the mission just
    // accepted is not looked at.
    push(Packet(0x271B).u16(1).bytes(missionRecord(5, true).body));
    dispatcher->setAutoRunMission(userData().getTaskList(false)->getMissionFromId(5));
    ASSERT_TRUE(dispatcher->getAutoRunMission());
    userData().mapKind = MapKind::Dungeon;
    // The entry of kind 2 with the id 5 takes the mission out of the list; the run to it must end
    // before its object goes.
    push(Packet(0x271C).u16(1).u8(2).u32(5).u8(0));
    EXPECT_FALSE(dispatcher->getAutoRunMission());
    // The level is past the limit again, so if the acceptance below starts no run, the dungeon is
    // the reason.
    user().setLevel(11);
    push(Packet(0x271B).u16(1).bytes(missionRecord(5, false).body));
    push(Packet(0x271C).u16(1).u8(1).bytes(missionRecord(5, true).body));
    EXPECT_FALSE(dispatcher->getAutoRunMission()) << "nothing is run to from a dungeon";
}

// The bag is taken away by hand to bring about the state in which a list arrives too early.
TEST_F(WorldRoutes, AMissionListThatComesBeforeTheBagIsDropped) {
    // A first list is taken while the bag is there. It has to survive unchanged, since a dropped
    // list must not clear the old one either.
    push(Packet(0x271B).u16(1).bytes(missionRecord(5, true).body));
    ASSERT_TRUE(userData().getTaskList(false)->getMissionFromId(5));
    userData().setPacksack(nullptr);
    push(Packet(0x271B).u16(1).bytes(missionRecord(6, true).body));
    EXPECT_TRUE(userData().getTaskList(false)->getMissionFromId(5));
    EXPECT_FALSE(userData().getTaskList(false)->getMissionFromId(6));
}

/// A mission of a change notice: accepted, with one condition and no target; by default no screen of its own.
Packet changedMission(uint32_t id, uint8_t unfinished, uint8_t finishMode, bool firstConditionDone,
                      uint16_t screen = 0) {
    // Follows the layout of the other record, with the values that decide about pop-ups and the
    // guide left to the caller.
    Packet record = Packet(0).u32(id).u8(1).u8(1).u8(0).u8(unfinished).string("Wolves");
    // The condition's done flag, a byte, the finish mode, and a target count of 0, so the record
    // goes on straight to its screen number.
    record.u8(1).string("0/5").u8(firstConditionDone).u8(0).u8(finishMode).u8(0);
    return record.u16(screen);
}

// The guide walks through a small script of its own here, and the step that it stands on tells
// which kind of news has reached it.
TEST_F(WorldRoutes, AMissionChangeReleasesTheGuidesWaitsUnlessADetailPopsUpFirst) {
    // Step 1 waits for a change of a mission and step 2 for a finished one. Step 3 only sleeps,
    // for so long that the guide does not come to its end during the test.
    PackageBuilder script;
    script.add(
        "/new_player/changes.ini",
        "[1]\nInitAction=waitMissionChange\n[2]\nInitAction=waitfinish\n[3]\nNormalAction=sleep:1000000\n",
        1'000'000);
    // The script is packed and mounted like the game's own packages, so the guide finds it by its
    // usual path. This has to be done before the guide is set up.
    host.writeAsset("guide_changes.mpq", script.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_changes.mpq"));
    const engine::Ref<NewPlayerHelper> guide(NewPlayerHelper::initInstance("changes.ini", 1));
    ASSERT_TRUE(guide);
    push(Packet(0x271B).u16(1).bytes(missionRecord(5, true).body));
    // Sends one change of mission 5, gives the guide two frames to move on, and returns the step
    // that it has reached.
    const auto changed = [&](uint8_t unfinished, uint8_t finishMode, bool firstConditionDone) {
        push(Packet(0x271C).u16(1).u8(1).bytes(
            changedMission(5, unfinished, finishMode, firstConditionDone).body));
        runFrames(2);
        return guide->getCurStep();
    };
    ASSERT_EQ(guide->getCurStep(), 1);
    // The mission is neither finished nor advanced, but step 1 waits for nothing more than an
    // update.
    EXPECT_EQ(changed(1, 0, false), 2) << "any update of the mission";
    // The same message again. Step 2 wants a finished mission or a met condition, and this has
    // neither, so the guide stays.
    EXPECT_EQ(changed(1, 0, false), 2) << "neither done nor its first condition met";
    // Done, and its detail pops up: the walk ends there, before the guide hears that it is done.
    EXPECT_EQ(changed(0, 1, false), 2);
    // The mission is still unfinished here; its first condition being met is enough to let step 2
    // go.
    EXPECT_EQ(changed(1, 0, true), 3) << "its first condition met";
}

TEST_F(WorldRoutes, ADetailThatWasDueAndPopsUpWithAChangeIsNotDueAgain) {
    // The stand-in's own missions, so that their details are answered: one under way, one to hand in.
    constexpr uint32_t kElder = 1001;
    constexpr uint32_t kSortTheBag = 1040;
    // The second mission is ready to hand in from the start, so it is the one that would pop up
    // wrongly if a detail were still due.
    push(Packet(0x271B)
             .u16(2)
             .bytes(missionRecord(kElder, true).body)
             .bytes(changedMission(kSortTheBag, 0, 0, false).body));
    ASSERT_TRUE(userData().getTaskList(false));
    // Lists the missions of the details that are open. Pop-ups that are closing can still be found
    // in the scene, so they are left out.
    const auto shown = [this] {
        std::vector<uint32_t> missions;
        for (const MissionDetailPop* popUp : findAll<MissionDetailPop>()) {
            if (!popUp->isClosed())
                missions.push_back(popUp->getMission()->missionId);
        }
        return missions;
    };
    // As a detail's "go" leaves it: the next change is to show a detail.
    userData().getTaskList(false)->popUpPending = true;
    // The change itself makes a detail pop up, because the mission is done and has the finish mode
    // 1. That has to use up the detail that was due.
    push(Packet(0x271C).u16(1).u8(1).bytes(changedMission(kElder, 0, 1, false).body));
    EXPECT_THAT(shown(), ElementsAre(kElder)) << "ready to hand in";
    // A change that shows nothing by itself. If a detail were still due, the mission 1040 would
    // now open next to 1001.
    push(Packet(0x271C).u16(1).u8(1).bytes(changedMission(kElder, 1, 0, false).body));
    EXPECT_THAT(shown(), ElementsAre(kElder)) << "not the next mission to hand in as well";
}

// A mission of screen 100 shows its detail with every change while it is unfinished; one of another screen
// does not.
TEST_F(WorldRoutes, AnUnfinishedMissionOfScreenHundredShowsItsDetailWithEachChange) {
    constexpr uint32_t kElder = 1001;
    push(Packet(0x271B).u16(1).bytes(missionRecord(kElder, true).body));
    // Looks for an open detail of this one mission, so a detail of another mission would not
    // count.
    const auto shows = [this] {
        return std::ranges::any_of(findAll<MissionDetailPop>(), [](const MissionDetailPop* popUp) {
            return !popUp->isClosed() && popUp->getMission()->missionId == kElder;
        });
    };
    // The two changes differ in the screen number alone, 99 and then 100, so nothing else can be
    // the reason for the pop-up.
    push(Packet(0x271C).u16(1).u8(1).bytes(changedMission(kElder, 1, 0, false, 99).body));
    EXPECT_FALSE(shows());
    push(Packet(0x271C).u16(1).u8(1).bytes(changedMission(kElder, 1, 0, false, 100).body));
    EXPECT_TRUE(shows());
}

// A whole new list opens the detail that a detail's "go" left due, and only once.
TEST_F(WorldRoutes, ANewListOpensTheDetailThatWasDueOnce) {
    constexpr uint32_t kElder = 1001;
    constexpr uint32_t kSortTheBag = 1040;
    // Sent twice without a change, so the second time shows whether the due mark was cleared.
    const Packet list = Packet(0x271B)
                            .u16(2)
                            .bytes(missionRecord(kElder, true).body)
                            .bytes(changedMission(kSortTheBag, 0, 0, false).body);
    const auto shown = [this] {
        std::vector<uint32_t> missions;
        for (const MissionDetailPop* popUp : findAll<MissionDetailPop>()) {
            if (!popUp->isClosed())
                missions.push_back(popUp->getMission()->missionId);
        }
        return missions;
    };
    // Set by hand, as a detail's "go" would leave it. The list that comes next replaces the
    // missions but must still see this mark.
    userData().getTaskList(true)->popUpPending = true;
    push(list);
    // Of the two missions, 1001 is unfinished and 1040 is ready to hand in, so 1040 is chosen
    // although it is second in the list.
    EXPECT_THAT(shown(), ElementsAre(kSortTheBag)) << "the next mission to hand in";
    EXPECT_FALSE(userData().getTaskList(false)->popUpPending);
    // The same list again. The open detail stays the only one, because the mark has been used up.
    push(list);
    EXPECT_THAT(shown(), ElementsAre(kSortTheBag)) << "no longer due";
}

TEST_F(WorldRoutes, AFinishedMissionPlaysItsAnimation) {
    // The player of these animations has to exist before the message, since the message itself
    // carries nothing and only starts one.
    ASSERT_TRUE(EffectCartoon::current());
    push(Packet(0x272A));
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kTaskFinished);
}

TEST_F(WorldRoutes, AnItemSoundPlaysTheEffectOfItsNumberAndNumberNoughtPlaysNone) {
    // Counted first, as the login may have played sounds of its own.
    const size_t soundsBefore = host.audio().effects.size();
    push(Packet(0x2A04).u32(0));
    EXPECT_EQ(host.audio().effects.size(), soundsBefore);
    // The number 0 plays nothing but is still written to the log, which shows that the message was
    // taken.
    EXPECT_THAT(logged(), HasSubstr("item sound=0"));
    push(Packet(0x2A04).u32(42));
    ASSERT_EQ(host.audio().effects.size(), soundsBefore + 1);
    // The number is put into the file's name, so 42 plays item42.
    EXPECT_EQ(std::filesystem::path(host.audio().effects.back().path).stem(), "item42");
    EXPECT_FALSE(host.audio().effects.back().loop);
}

/// The line of the HUD's chat ticker that shows these words.
std::string tickerLineWith(const test::Driver& game, const std::string& words) {
    // Other texts of the same kind exist outside the chat ticker, so a line has to lie inside it
    // to count. When none matches, an empty text is returned.
    for (const TextShow* line : game.findAll<TextShow>()) {
        if (liesIn(line, MainUI::getInstance()->getTouchChat()) &&
            line->displayedText().find(words) != std::string::npos)
            return line->displayedText();
    }
    return {};
}

TEST_F(WorldRoutes, AnObtainedItemIsToldInTheChatWithItsCountAndOnItsCardWithout) {
    auto* cards = GameMenu::current()->getShowItemLayer();
    // Builds the notice of one obtained item: its id, name, quality 2, the count, a number, the
    // bag slot 4, and a last byte of 1 that marks it as wearable.
    const auto link = [](uint16_t count) {
        return Packet(0x250F).id(sample::makeId(0, 9)).string("Herb").u8(2).u16(count).u16(1).u16(4).u8(1);
    };
    push(link(3));
    EXPECT_TRUE(showsText("Herb*3"));
    const std::string line = tickerLineWith(*this, "Herb*3");
    // In this edition the words stand before the item. The Korean test further down checks the
    // reverse with the same message.
    EXPECT_LT(line.find("You obtained"), line.find("Herb*3")) << line;
    ASSERT_EQ(cards->getChildrenCount(), 1u);
    // The whole text "Herb" is looked for, so the card is told apart from the chat line, which has
    // the count joined to the name.
    EXPECT_TRUE(showsText("Herb"));
    // The card keeps what its touch opens: the item, its bag slot, and that it can be worn.
    const auto* card = dynamic_cast<const ItemObtain*>(cards->getChildren()[0]);
    // The cast and the item id are both checked first, because the lines after this read through
    // them.
    ASSERT_TRUE(card && card->getItemId());
    EXPECT_EQ(*card->getItemId(), toUnitId(sample::makeId(0, 9)));
    EXPECT_EQ(card->bagSlot, 4);
    EXPECT_TRUE(card->isEquipment);
    EXPECT_FALSE(card->isFashion);

    // The name is the item table's, and goes into the line's markup as it stands.
    push(Packet(0x250F)
             .id(sample::makeId(0, 10))
             .string("<b>Salt and Sage</b>")
             .u8(2)
             .u16(2)
             .u16(1)
             .u16(5)
             .u8(0));
    EXPECT_TRUE(showsText("Salt and Sage"));
    // If the markup were shown as letters, this text would be on the screen.
    EXPECT_FALSE(showsText("<b>Salt and Sage</b>*2")) << "the chat line reads the name's markup";

    // In the snow battle nothing of it is told.
    userData().mapKind = MapKind::SnowBattle;
    // A count of 2 is sent this time, so the text can be told from the "Herb*3" that is still in
    // the chat.
    push(link(2));
    EXPECT_FALSE(showsText("Herb*2"));
    // The two cards are those of the herb and the salt from before; the snow battle has added
    // none.
    EXPECT_EQ(cards->getChildrenCount(), 2u);
    userData().mapKind = MapKind::OpenWorld;

    // Items gained in bulk show as icons at the world's next half-second step; a refused notice shows none.
    const Packet bulk = Packet(0x2517).u32(0).string("").u16(0).u16(4).u8(2);
    // The same notice with a refusing result. It runs for a whole second, so at least one
    // half-second step has passed before it is judged.
    push(refused(bulk));
    runFor(1);
    EXPECT_TRUE(findAll<PropObtain>().empty());
    // Those of one half second make one batch: the first queued shows first, in the frame one below its
    // quality, and it is added last, so that the layer keeps it in view.
    cards->removeAllChildren();
    // Both notices are put on the server before the game runs on, so that they are taken in the
    // same half second and shown as one batch.
    server.push(bulk);
    server.push(Packet(0x2517).u32(0).string("").u16(0).u16(5).u8(3));
    runFor(1);
    // Collects the frame pictures within a notice at whatever depth. The walk is held in a
    // std::function because a plain lambda cannot call itself by name.
    const auto framesOf = [](const engine::Node& notice) {
        std::vector<std::string> paths;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& parent) {
            for (engine::Node* child : parent.getChildren()) {
                auto* sprite = dynamic_cast<engine::Sprite*>(child);
                if (sprite && sprite->getTexture() &&
                    sprite->getTexture()->getPath().find("/pz") != std::string::npos)
                    paths.push_back(sprite->getTexture()->getPath());
                visit(*child);
            }
        };
        visit(notice);
        return paths;
    };
    ASSERT_EQ(cards->getChildrenCount(), 2u);
    // The first child is the notice that was queued second: its quality is 3, so its frame is pz2.
    // The one queued first has quality 2, the frame pz1, and stands last.
    EXPECT_THAT(framesOf(*cards->getChildren()[0]), ElementsAre(EndsWith("pz2.png")));
    EXPECT_THAT(framesOf(*cards->getChildren()[1]), ElementsAre(EndsWith("pz1.png")));
    // The queue is emptied as the batch is shown, or the same items would come again at the next
    // step.
    EXPECT_TRUE(world().notes().obtainedItems.empty());
    cards->removeAllChildren();

    // The fashion bag's notice is read the same way, and an icon number takes all sixteen bits.
    push(Packet(0x6816).u32(0).string("").u16(0).u16(40000).u8(3));
    // The item is still queued here, as its half second has not come yet, and so its values can be
    // read before it is turned into an icon.
    ASSERT_EQ(world().notes().obtainedItems.size(), 1u);
    // Read as a signed 16-bit number, 40000 would come out as -25536.
    EXPECT_EQ(world().notes().obtainedItems[0].iconId, 40000);
    EXPECT_EQ(world().notes().obtainedItems[0].quality, 3);
}

// The same game as in the other tests but started in another edition. The edition has to be chosen
// before the start, so it needs a fixture of its own.
class KoreanWorldRoutes : public WorldRoutes {
protected:
    void SetUp() override {
        // Written into the game's assets first, since the base set-up that follows starts the game
        // from them. On failure FAIL leaves this function, so the game is not started in the wrong
        // edition.
        if (const std::string why = writeEdition(host.assets(), Edition{1170}); !why.empty())
            FAIL() << why;
        WorldRoutes::SetUp();
    }
};

// The Korean and Japanese editions put the item before the words that tell of it.
TEST_F(KoreanWorldRoutes, AnObtainedItemIsNamedBeforeTheWordsOfTheChatLine) {
    push(Packet(0x250F).id(sample::makeId(0, 9)).string("Herb").u8(2).u16(3).u16(1).u16(4).u8(1));
    const std::string line = tickerLineWith(*this, "Herb*3");
    // Checked separately so that a missing line is reported as such and not as a wrong order of
    // its parts.
    ASSERT_FALSE(line.empty());
    EXPECT_LT(line.find("Herb*3"), line.find("You obtained"));
}

// Each kind of gain is sent twice, with cards switched off and then on, so the same message shows
// that the switch decides.
TEST_F(WorldRoutes, EachGainNoticeMakesItsCardOnlyWhileCardsMayShow) {
    auto* cards = GameMenu::current()->getShowItemLayer();
    // The picture of a card's icon, which stands above its frame and title.
    const auto iconOf = [](const engine::Node& card) {
        // The icon is known by its order of 2 within its parent. The whole card is searched,
        // because the icon does not have to be a direct child.
        std::string path;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& parent) {
            for (engine::Node* child : parent.getChildren()) {
                auto* sprite = dynamic_cast<engine::Sprite*>(child);
                if (sprite && sprite->getTexture() && child->getZOrder() == 2)
                    path = sprite->getTexture()->getPath();
                visit(*child);
            }
        };
        visit(card);
        return path;
    };
    // The source is the number that a card keeps in its user value: 1 for items of either bag, 2
    // for a mount, 3 for a soul skill and 0 for the rest.
    const struct {
        Packet notice;
        intptr_t source;
        const char* icon = nullptr; ///< Checked where given.
    } cases[] = {
        {Packet(0x250F).id(sample::makeId(0, 9)).string("Herb").u8(2).u16(1).u16(1).u16(4).u8(0), 1},
        {Packet(0x6809).id(sample::makeId(0, 9)).string("Silk Robe").u8(2).u16(1).u16(1).u16(4).u8(0), 1},
        // The new mount shows the item icon of its icon id, not its quality's.
        {Packet(0x6012).u16(1).u8(2).string("Grey Steed"), 2, "item/1.png"},
        {Packet(0x3519).u16(1).string("Blood Oath"), 3},
        {Packet(0x5316).u32(2).u32(7).string("New rewards await"), 0},
        {Packet(0x662E).u16(1).string("Moth Sprite").u8(2), 0},
        {Packet(0x4375).u32(0).string("Ten foes felled"), 0},
    };
    for (const auto& [notice, source, icon] : cases) {
        // Cards are switched off and on again within each round, so the switch is on when the loop
        // ends.
        ItemObtain::setShow(false);
        push(notice);
        EXPECT_EQ(cards->getChildrenCount(), 0u) << std::hex << notice.type;
        ItemObtain::setShow(true);
        push(notice);
        ASSERT_EQ(cards->getChildrenCount(), 1u) << std::hex << notice.type;
        auto* card = dynamic_cast<ItemObtain*>(cards->getChildren()[0]);
        ASSERT_NE(card, nullptr) << std::hex << notice.type;
        // This number is what a card has to go by when it is touched, so a wrong one would open
        // another screen.
        EXPECT_EQ(card->getUserValue(), source) << std::hex << notice.type;
        // Most rows give no picture, and for those nothing is compared.
        if (icon) {
            EXPECT_EQ(iconOf(*card), icon) << std::hex << notice.type;
        }
        // The layer is emptied so that the next round can again expect 0 cards and then exactly 1.
        cards->removeAllChildren();
    }

    // A new title is told on its card even while the other cards are held back.
    ItemObtain::setShow(false);
    push(Packet(0x6404).u32(0).string("Pathfinder"));
    // Switched on again before the checks, so that a failure among them does not leave the cards
    // off for what follows.
    ItemObtain::setShow(true);
    ASSERT_EQ(cards->getChildrenCount(), 1u);
    auto* title = dynamic_cast<ItemObtain*>(cards->getChildren()[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getUserValue(), 0);
    EXPECT_TRUE(showsText("Pathfinder"));
    cards->removeAllChildren();

    // Switched off, an item notice still tells the chat, and a soul skill still asks for the souls.
    server.forgetRequests();
    ItemObtain::setShow(false);
    push(Packet(0x250F).id(sample::makeId(0, 11)).string("Lamp Oil").u8(1).u16(2).u16(1).u16(6).u8(0));
    push(Packet(0x3519).u16(1).string("Blood Oath"));
    ItemObtain::setShow(true);
    // The chat line and the request after it do not depend on the card, so switching cards off
    // must not cut the handling of the message short.
    EXPECT_TRUE(showsText("Lamp Oil*2"));
    EXPECT_TRUE(server.received(0x335D));
    EXPECT_EQ(cards->getChildrenCount(), 0u);

    // A soul skill without its name still asks for the souls, and shows neither the soul effect nor a card.
    const auto soulEffects = [this] {
        const auto& children = world().getChildren();
        return std::ranges::count_if(children,
                                     [](engine::Node* child) { return dynamic_cast<BlinkSkill*>(child); });
    };
    const auto effectsBefore = soulEffects();
    server.forgetRequests();
    // The message ends after the skill's number. The request for the souls goes out before the
    // name is needed; what shows the name is left out.
    push(Packet(0x3519).u16(1));
    EXPECT_TRUE(server.received(0x335D));
    EXPECT_EQ(cards->getChildrenCount(), 0u);
    EXPECT_EQ(soulEffects(), effectsBefore);
}

// A player who touches a gain card is taken to the screen of what was gained.
TEST_F(WorldRoutes, TouchingAGainCardOpensTheScreenOfTheGain) {
    auto* cards = GameMenu::current()->getShowItemLayer();
    // Each row has a notice and a way to ask whether its screen is open. The lambdas capture
    // nothing, so they can be held as plain function pointers.
    const struct {
        Packet notice;
        bool (*opened)();
    } cases[] = {
        {Packet(0x6012).u16(1).u8(2).string("Grey Steed"),
         [] { return CMountsUI::getInstance(true) != nullptr; }},
        {Packet(0x662E).u16(1).string("Moth Sprite").u8(2),
         [] { return PetCardUI::getInstance(true) != nullptr; }},
        {Packet(0x3519).u16(1).string("Blood Oath"), [] { return SoulMenu::getInstance() != nullptr; }},
    };
    for (const auto& [notice, opened] : cases) {
        push(notice);
        ASSERT_EQ(cards->getChildrenCount(), 1u) << std::hex << notice.type;
        auto* card = dynamic_cast<ItemObtain*>(cards->getChildren()[0]);
        ASSERT_NE(card, nullptr) << std::hex << notice.type;
        // The screen must be closed before the touch, or finding it open afterwards would prove
        // nothing.
        ASSERT_FALSE(opened()) << std::hex << notice.type;
        // The touch goes to the card's own container in its layout, as a player's would, and not
        // to a function of the card.
        tap(*LayoutView(card->getSurface()).get("totalcontainers"));
        waitForReplies();
        // Some screens open only after the server has replied, so the test runs on until the
        // screen is there.
        EXPECT_TRUE(runUntil(opened)) << std::hex << notice.type;
        // The screen and the card are both removed, so that the next round starts with neither.
        closeScreens();
        runFrames(2);
        cards->removeAllChildren();
    }
}

TEST_F(WorldRoutes, TheWorldKeepsTheGoodsOfTheLastActivityShop) {
    // A shop with one article of the given number, followed by the herb as the thing that is sold.
    const auto shop = [](uint32_t goodsId) {
        Packet packet = Packet(0x7D01).u32(1).u32(2).u8(1);
        packet.u32(goodsId).u8(1).u32(50).u8(0).u32(0).u32(0).u32(3).u8(1).u32(0).u32(0);
        return sample::writeItem(packet, kHerb);
    };
    // A reference to the world's own list, so each check sees it as it is after the message just
    // pushed.
    const auto& goods = world().notes().activityShopItems;
    push(shop(12));
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0]->goodsId, 12u);
    EXPECT_EQ(goods[0]->item->templateId, 41u);

    // A refused or cut-short shop leaves the goods; the next shop replaces them.
    push(refused(shop(13)));
    // This shop announces one article and ends after the article's number. It must be dropped as a
    // whole, not leave an article 13 without its item.
    push(Packet(0x7D01).u32(1).u32(2).u8(1).u32(13));
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0]->goodsId, 12u);
    // A complete shop with no articles is valid, so it empties the list, unlike the two broken
    // ones before it.
    push(Packet(0x7D01).u32(1).u32(2).u8(0));
    EXPECT_TRUE(goods.empty());
}

// Works on the reader alone, without a running game, so it is a plain test and no fixture is set
// up for it.
TEST(DungeonScore, ATowerResultHasNoThirdBonus) {
    Packet packet(0x4338);
    packet.u32(1).u32(2).u32(3).u32(4);
    // Seven bonuses, 10 to 16, each with its own value, so that the place where each one lands can
    // be seen.
    for (int bonus = 10; bonus < 17; ++bonus)
        packet.u32(bonus);
    packet.u32(5).u32(6);
    // The argument true makes the reader expect a tower's layout; left out, it expects a
    // dungeon's.
    UnderCityScoreResponse tower(true);
    const auto package = received(packet);
    tower.read(*package);
    // Nothing may be left over: four words, seven bonuses and two closing words make 13, and all
    // of them belong to the tower's score.
    EXPECT_EQ(package->remaining(), 0u);
    // The first two bonuses keep their places, the third place stays 0, and the other five move up
    // by one: 12 goes to the fourth place and 16 to the eighth.
    EXPECT_EQ(tower.score.bonusPercent, (std::array<uint16_t, 8>{10, 11, 0, 12, 13, 14, 15, 16}));
    EXPECT_EQ(tower.score.fourthFigure, 6u);
    // The last two words are the seconds of display, 5, and the fourth figure, 6. They come out
    // right only if exactly seven bonuses were read.
    EXPECT_EQ(tower.displaySeconds, 5);

    UnderCityScoreResponse dungeon;
    // The same bytes are packed afresh, as the first package has been read to its end.
    const auto shortPackage = received(packet);
    dungeon.read(*shortPackage);
    // A dungeon's score has eight bonuses and so needs 14 words, one more than the 13 here. The
    // reading runs out, and the display time stays at 0.
    EXPECT_TRUE(shortPackage->truncated());
    EXPECT_EQ(dungeon.displaySeconds, 0);
}

TEST_F(WorldRoutes, TheDungeonTimerCountsUpFromItsTicksAndDownFromAGuildDungeonsEntry) {
    // Starts the count at 10. The time that is run is a little over two seconds, so the second
    // tick has surely come, and the count is 12.
    push(Packet(0x4382).u32(10));
    runFor(2.05);
    EXPECT_EQ(userData().getCurUndercityTickCount(), 12);
    // The refused message brings a 50 that must not be taken. No time is run in between, so 12 is
    // what has to be there.
    push(Packet(0x4382, 1).u32(50));
    EXPECT_EQ(userData().getCurUndercityTickCount(), 12) << "a refused count is no count";

    // A guild dungeon sends the time that is left, so from 30 the count goes down, to 27 after
    // three ticks, on the same counter that went up before.
    push(Packet(0x7904).u32(30));
    runFor(3.05);
    EXPECT_EQ(userData().getCurUndercityTickCount(), 27);
    push(Packet::refusal(0x7904, "The guild dungeon is shut."));
    EXPECT_EQ(warningLine(), "The guild dungeon is shut.");
    EXPECT_EQ(warningColour(), 0xff0000u);
    // The refusal warns in red but leaves the running count alone; resetting it would show here as
    // something other than 27.
    EXPECT_EQ(userData().getCurUndercityTickCount(), 27);
}

} // namespace
} // namespace test
