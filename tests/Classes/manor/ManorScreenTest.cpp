// The manor as it is played: opened from the homeland or the HUD, its own fields, the seeds, the harvest, the
// friends' manors and their watering, the bottles, and what the server says out of turn.

#include "tests/Classes/manor/ManorScreen.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/manor/ManorBaseData.h"
#include "Classes/manor/ManorSeed.h"
#include "Classes/manor/ManorSeedSelect.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/manor/field/ManorFieldFriend.h"
#include "Classes/manor/field/ManorFieldSelf.h"
#include "Classes/manor/friends/ManorFriendList.h"
#include "Classes/manor/view/Manor.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/Manor.h"
#include "tests/support/game/GuideActions.h"
#include "tests/support/game/RoleViews.h"

#include <cstring>

namespace quivane {
namespace {

using testing::HasSubstr;

// The crops as they lie in the bag after a harvest. The seeds below have ids of their own: seed
// 7101 is planted, and crop 7201 is reaped.
constexpr uint32_t kWheat = 7201;
constexpr uint32_t kPumpkin = 7202;
constexpr uint32_t kRose = 7203;
/// The seeds of wheat, pumpkins and roses, as the strip lists them.
constexpr uint32_t kSeeds[] = {7101, 7102, 7103};

/// The crops of that template that the server records in the bag, once the client sees the same bag.
int cropsInTheBag(const test::Driver& game, sample::GameServer& server, uint32_t templateId) {
    const test::RoleView record = test::recordedView(server);
    // The whole bags are compared, not just this template, so a harvest or planting that the
    // client books differently from the server fails here. The count returned is the server's.
    EXPECT_THAT(test::bagDifferences(test::clientView(game).bag, record.bag), testing::IsEmpty());
    return test::countOf(record.bag, templateId);
}

TEST_F(ManorScreen, ShowsTheOwnFieldsTheirCropsAndTheFigures) {
    // The manor hides the world while it is open; closing it has to show the world again.
    EXPECT_FALSE(world().isVisible());
    EXPECT_EQ(textOf("name"), "Meadowbrook");
    EXPECT_EQ(textOf("level"), "Lv.3");
    EXPECT_EQ(textOf("expshow"), "120/600");
    // The bar fills the fifth of the width that the screen noted when it loaded the layout.
    const engine::Node* bar = LayoutView(manor().getSurface()).get("tutiao");
    // The layout's width is kept as an integer in the node's user data pointer, because the
    // content size itself is overwritten by each fill.
    const auto fullWidth = float(reinterpret_cast<intptr_t>(bar->getUserData()));
    ASSERT_GT(fullWidth, 0);
    EXPECT_EQ(bar->getContentSize().width, float(uint16_t(fullWidth * 120 / 600)));
    EXPECT_EQ(textOf("shouyi"), "Yield+5%");
    EXPECT_EQ(textOf("csxs1"), "x2");
    EXPECT_TRUE(isShown("jtsj"));
    // Label names repeat the field's number: for field 1, "w111" holds the crop's name and "w11"
    // its state. For field 6, "66" and "666" belong to the lock and go when it opens.
    EXPECT_EQ(textOf("w111"), "Wheat");
    EXPECT_EQ(textOf("w11"), "Ripe");
    EXPECT_EQ(textOf("666"), "Manor Lv.4");
    EXPECT_TRUE(isShown("66"));
    EXPECT_TRUE(isShown("101010"));
    EXPECT_FALSE(isShown("44"));
    EXPECT_FALSE(isShown("button3"));
    EXPECT_TRUE(showsText("Brenna"));
    saveScreenshot("manor");

    const struct {
        const char* name;
        int16_t answer;
    } crops[] = {{"t1", 1}, {"t3", 1}, {"t4", 0}, {"t6", 0}, {"t", 0}, {"t300", 0}, {"t257", 0}};
    // An empty field, a locked one and a name without a field all answer 0. "t257" guards the
    // width of the number: cut to a byte, 257 would be 1, and field 1 has a crop.
    for (const auto& [name, answer] : crops)
        EXPECT_EQ(manor().checkHasCrop(name), answer) << name;

    // A guide's script asks the same of the open manor.
    for (const auto& [name, answer] : {std::pair{"t1", true}, {"t4", false}}) {
        // Starts as the opposite of what is expected, so the check below proves that the condition
        // really set it.
        bool decided = false;
        EXPECT_EQ(test::guideConditionHolds(std::string("if:hasCrop{") + name + "},exit", decided), answer)
            << name;
        EXPECT_TRUE(decided) << name;
    }
}

TEST_F(ManorScreen, ASeedFromTheStripIsPlantedOnTheFieldOrOnEveryEmptyOne) {
    // A tap on an empty field fetches the seeds from the server and opens the strip for that
    // field.
    tap("t4");
    waitForReplies();
    auto* strip = ManorSeedSelect::getInstance();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->seeds().size(), 3u);
    // Framed slots take their frame's size, and stand four points apart.
    const float step = strip->getSeedByTag(0)->getContentSize().width + 4;
    // The slots are tagged from 0 in the order of the strip, so slot 2 stands at twice the step.
    for (const int tag : {0, 1, 2})
        EXPECT_EQ(strip->getSeedByTag(tag)->getPositionX(), float(tag) * step) << tag;
    // The strip shows the seeds that the bag holds.
    const auto inTheBag = [this](uint32_t seed) { return test::countOf(test::clientView(*this).bag, seed); };
    for (size_t index = 0; index < 3; ++index)
        EXPECT_EQ(strip->seeds()[index]->count, inTheBag(kSeeds[index])) << kSeeds[index];
    saveScreenshot("manor_seeds");

    // Another empty field tapped under the open strip neither replaces it nor sends anything. The
    // strip keeps the field that opened it: the planting below still names field 4.
    tap("t5");
    EXPECT_EQ(ManorSeedSelect::getInstance(), strip);
    EXPECT_FALSE(netWaitShown());

    // A seed's tap does not plant yet. It asks the server for the description of that seed, which
    // carries the two planting buttons.
    tap(*strip->getSeedByTag(0));
    waitForReplies();
    EXPECT_EQ(server.next(0x6318).u32(), 7101u);
    saveScreenshot("manor_seed_detail");
    tapMenuButton(0);
    EXPECT_FALSE(netWaitShown()) << "the seed's detail closes the network wait as it goes with the strip";
    waitForReplies();
    // The request holds the field and then the seed. Once it is answered the strip is gone and the
    // field has its crop.
    auto plant = server.next(0x6307);
    EXPECT_EQ(plant.u8(), 4);
    EXPECT_EQ(plant.u32(), 7101u);
    EXPECT_EQ(ManorSeedSelect::getInstance(), nullptr);
    EXPECT_TRUE(own(4)->hasCroped());
    EXPECT_EQ(textOf("w444"), "Wheat");
    EXPECT_EQ(cropsInTheBag(*this, server, kSeeds[0]), 4) << "the field took a seed out of the bag";

    tap("t5");
    waitForReplies();
    tap(*ManorSeedSelect::getInstance()->getSeedByTag(1));
    waitForReplies();
    tapMenuButton(1);
    waitForReplies();
    plant = server.next(0x6307);
    // Field 0 stands for all the empty fields. Fields 5 and 7 were the ones left, so two seeds
    // leave the bag.
    EXPECT_EQ(plant.u8(), 0);
    EXPECT_EQ(plant.u32(), 7102u);
    EXPECT_TRUE(own(5)->hasCroped() && own(7)->hasCroped());
    EXPECT_EQ(cropsInTheBag(*this, server, kSeeds[1]), 38) << "a seed for each of the two fields";

    // The locked field counts as one without a crop.
    tap("button1");
    waitForReplies();
    // Without a chosen seed both numbers are 0. Field 6 is still locked and has no crop, so the
    // client does send the request, and the warning is the server's answer.
    EXPECT_EQ(server.next(0x6307).body, test::fromHex("00 00000000"));
    EXPECT_EQ(warningLine(), "There is no empty field to plant.");

    // A manor whose one field is planted: wheat with 100 of 600 seconds left, and 5 of 5 bottles.
    // No field is without a crop now, so the client refuses by itself, in other words and without
    // a request.
    server.replyTo(0x6302, test::Packet(0xD046)
                               .string("Small")
                               .u16(1)
                               .u32(0)
                               .u32(200)
                               .u16(0)
                               .u8(1)
                               .u8(1)
                               .u8(1)
                               .u8(1)
                               .u32(7101)
                               .string("Wheat")
                               .u32(100)
                               .u32(11)
                               .u32(11)
                               .u8(1)
                               .u32(600)
                               .u8(5)
                               .u8(5)
                               .u32(0));
    // Asks for the manor again, so that the reply prepared above replaces the fields on the
    // screen.
    SendHandler::manorInfoRq();
    waitForReplies();
    tap("button1");
    EXPECT_EQ(warningLine(), "No field is free for planting.");
    EXPECT_FALSE(server.received(0x6307));
}

TEST_F(ManorScreen, ACropRipensOnItsOwnAndIsHarvested) {
    ASSERT_FALSE(own(2)->getSeed()->isWholeGrown());
    // Long enough for field 2 to run out its time. The client then reports the field with 0x6309,
    // and the ripe state and picture are in place once the server has answered.
    runFor(50);
    waitForReplies();
    EXPECT_EQ(server.next(0x6309).u8(), 2);
    EXPECT_EQ(textOf("w22"), "Ripe");
    EXPECT_EQ(own(2)->getSeed()->getPictureId(), 23u);

    tap("t2");
    waitForReplies();
    auto harvest = server.next(0x630B);
    // The first byte is the kind of harvest and the second the field. Kind 1 reaps one ripe crop;
    // the other kinds are met in the test of the growing crop.
    EXPECT_EQ(harvest.u8(), 1);
    EXPECT_EQ(harvest.u8(), 2);
    // The gains are floating texts that last a short while, so the test looks in small steps: the
    // goods after 0.2 seconds and the exp 0.4 seconds later.
    runFor(0.2);
    EXPECT_TRUE(showsText("Pumpkin x3"));
    runFor(0.4);
    EXPECT_TRUE(showsText("Exp +30"));
    // The floating gain stands over the exp figures, rises and goes.
    engine::Node* gain = manor().getSurface()->getMainRoot()->getChildByTag(300);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->getPositionX(), 237 + LayoutView(manor().getSurface()).sizeOf("expshow").width / 2);
    // The two bounds catch the text on its way, somewhere between 66 and 36, so neither a text
    // that stands still at 66 nor one already at its end would pass.
    EXPECT_LT(gain->getPositionY(), 66);
    EXPECT_GT(gain->getPositionY(), 36);
    EXPECT_EQ(gain->getScaleY(), -1);
    runFor(1.5);
    EXPECT_EQ(manor().getSurface()->getMainRoot()->getChildByTag(300), nullptr);
    EXPECT_FALSE(own(2)->hasCroped());
    EXPECT_EQ(textOf("expshow"), "150/600");
    EXPECT_EQ(cropsInTheBag(*this, server, kPumpkin), 3);
}

TEST_F(ManorScreen, ACropsNewStageTakesItsWholePictureAndAnimationIds) {
    ASSERT_NE(own(2)->getSeed(), nullptr);
    // The push names the field, then the state, the picture and the animation. Both ids need more
    // than 16 bits, and the second has its top bit set, so a narrowed id would differ.
    push(test::Packet(0xD049).u8(2).u8(1).u32(0x00012345).u32(0x89ABCDEF));
    EXPECT_EQ(own(2)->getSeed()->getPictureId(), 0x00012345u);
    EXPECT_EQ(own(2)->getSeed()->getAnimeId(), 0x89ABCDEFu);
    EXPECT_FALSE(own(2)->getSeed()->isWholeGrown()) << "a new stage is not yet ripe";
}

TEST_F(ManorScreen, AGrowingCropIsHarvestedAtOnceAndAllAfterTheServersQuestion) {
    // Read before the harvest, as the price is checked against the server's own record afterwards.
    const uint32_t diamonds = test::recordedView(server).figures.diamonds;
    // Field 3 is still growing, so the tap brings a question with the price instead of a harvest.
    // Nothing is sent until it is confirmed; then kind 3 names the field.
    tap("t3");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Rose now for 5 diamonds"));
    EXPECT_EQ(boxCommands(), (std::pair<std::string, std::string>("immediateHarvestOK", "cancel")));
    confirm();
    waitForReplies();
    auto now = server.next(0x630B);
    EXPECT_EQ(now.u8(), 3);
    EXPECT_EQ(now.u8(), 3);
    EXPECT_FALSE(own(3)->hasCroped());
    EXPECT_EQ(cropsInTheBag(*this, server, kRose), 3);
    // Other lines may stand in the chat as well, so the harvest is looked for among all of them.
    EXPECT_TRUE(std::ranges::any_of(ChatData::getInstance()->getMessage(), [](const CHAT_MESSAGE* line) {
        return line->content.find("Harvested: Rose x3.") != std::string::npos;
    })) << "the chat tells what went into the bag";
    EXPECT_EQ(test::recordedView(server).figures.diamonds, diamonds - 5);

    // The button sends kind 2 at once, and the server answers with the question. Its OK sends kind
    // 4 with field 0. Both requests are therefore read below, in that order.
    tap("button2");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(boxCommands(), (std::pair<std::string, std::string>("harvestAll_ok", "harvestAll_no")));
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(0x630B).u8(), 2);
    auto all = server.next(0x630B);
    EXPECT_EQ(all.u8(), 4);
    EXPECT_EQ(all.u8(), 0);
    EXPECT_FALSE(own(1)->hasCroped());
    EXPECT_EQ(cropsInTheBag(*this, server, kWheat), 3);
    // Compares all the figures, so exp or diamonds that the client counted differently over the
    // two harvests would show.
    EXPECT_THAT(test::differences(test::clientView(*this).figures, test::recordedView(server).figures),
                testing::IsEmpty());
}

TEST_F(ManorScreen, AFullBagTakesNoHarvestAndTheCropStays) {
    server.with([](sample::Realm& realm) {
        sample::Container& bag = realm.state<sample::Containers>().at(sample::Place::Bag);
        // Sets the open size to the number of items held, so no slot is free for a crop that the
        // bag does not hold yet.
        bag.openSize = uint16_t(bag.items.size());
    });
    tap("t1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your bag has no room for the harvest.");
    // The refusal must leave everything in place: the crop on the field, the exp at 120 and the
    // server's bag without wheat.
    EXPECT_TRUE(own(1)->hasCroped());
    EXPECT_EQ(textOf("expshow"), "120/600");
    EXPECT_EQ(test::countOf(test::recordedView(server).bag, kWheat), 0);
}

TEST_F(ManorScreen, ALockedFieldOpensForItsFeeAndTheVipFieldsOfferTheVipScreen) {
    // Field 6 opens for a fee. The tap merely asks; the request with the field's number goes out
    // on the OK, and the lock's two labels vanish with the reply.
    tap("t6");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Open this field for 2000 gold?");
    EXPECT_EQ(boxCommands(), (std::pair<std::string, std::string>("showOpenFeeFieldRequestOK", "cancel")));
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(0x6305).u8(), 6);
    EXPECT_TRUE(own(6)->isOpened());
    EXPECT_FALSE(isShown("66"));
    EXPECT_FALSE(isShown("666"));

    // This field is not bought with gold: its question leads on to the VIP screen.
    tap("t9");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("VIP players"));
    EXPECT_EQ(boxCommands(), (std::pair<std::string, std::string>("intoVipUI", "cancel")));
    confirm();
    waitForReplies();
    EXPECT_NE(quivane::QVVipMainScene::getInstance(false), nullptr);
}

TEST_F(ManorScreen, AFriendsManorIsVisitedPagedAndWatered) {
    tap("downbutton");
    waitForReplies();
    // The second byte is the page wanted, here 2.
    EXPECT_EQ(server.next(0x6303).body, test::fromHex("32 02"));
    EXPECT_TRUE(showsText("Isolde"));
    EXPECT_FALSE(showsText("Brenna"));
    tap("upbutton");
    waitForReplies();

    // A friend whose fields want water carries the help mark on his row.
    const auto helpMarked = [this](uint32_t friendId) {
        // A friend who is not on the page shown has no row and counts as unmarked, so a false
        // answer alone does not prove that the row is there.
        const ManorFriendListItem* row = manor().friendList()->searchFriendWithRoleId(friendId);
        return row && LayoutView(row->getContentNode()).isVisible("f11");
    };
    ASSERT_TRUE(helpMarked(2001));
    ASSERT_TRUE(helpMarked(2003)) << "Dara";
    EXPECT_FALSE(helpMarked(2002)) << "Corwin's fields are tended";

    visit("Brenna");
    EXPECT_EQ(server.next(0x6304).u32(), 2001u);
    EXPECT_EQ(textOf("hyname"), "Brenna");
    EXPECT_EQ(textOf("hylevel"), "Lv.5");
    // The visit fills labels of its own for the friend, and the own name stays in its place.
    EXPECT_EQ(textOf("name"), "Meadowbrook");
    EXPECT_EQ(textOf("csxs1"), "x2"); // The own bottles stay in sight on the visit.
    EXPECT_TRUE(isShown("button3"));
    EXPECT_FALSE(isShown("button1"));
    EXPECT_TRUE(friends(1)->needHelp());
    // The question is about the own fields. Field 1 has a crop at home, yet the answer on a visit
    // is 0.
    EXPECT_EQ(manor().checkHasCrop("t1"), 0);
    saveScreenshot("manor_friend");

    tap("t1");
    waitForReplies();
    // The friend's role id, 0x7D1 = 2001, and the field to water. The button for all the fields
    // sends field 0 in that place.
    EXPECT_EQ(server.next(0x630E).body, test::fromHex("d1070000 01"));
    EXPECT_FALSE(friends(1)->needHelp());
    // The text floats in after the reply, so it is waited for and not expected in the same frame.
    EXPECT_TRUE(runUntil([this] { return showsText("-5min"); }, 3));
    saveScreenshot("manor_friend_time_cut");
    auto* row = manor().friendList()->searchFriendWithRoleId(2001);
    // Makes sure that the row is still listed; otherwise the missing mark below would prove
    // nothing.
    ASSERT_NE(row, nullptr);

    EXPECT_FALSE(helpMarked(2001)) << "no field of Brenna's wants water any more";
    EXPECT_TRUE(helpMarked(2003)) << "only the friend watered loses the mark";

    tap("button3");
    waitForReplies();
    EXPECT_EQ(server.next(0x630E).body, test::fromHex("d1070000 00"));
    EXPECT_EQ(warningLine(), "These fields need no water now.");

    // A reply about another friend is read no further than the friend.
    const auto watered = [](uint32_t friendId, const std::string& notice, uint8_t fieldId = 2) {
        // The reply as ManorWatering reads it, with the friend's id in front: 5 exp for a field,
        // the notice, one entry of 300 seconds, the progress at level 9 and the flag for more
        // help. Level 9 differs from the own level 3, so the label tells whether the reply was
        // taken.
        return test::Packet(0xD04A)
            .u32(friendId)
            .u32(5)
            .string(notice)
            .u8(1)
            .u8(fieldId)
            .u32(300)
            .u32(13)
            .u8(1)
            .u16(9)
            .u32(99)
            .u32(900)
            .u16(9)
            .u8(1);
    };
    // Friend 2003 is answered for while 2001 is visited. Neither the notice nor the progress may
    // be used.
    server.replyTo(0x630E, watered(2003, "Watered elsewhere"));
    tap("button3");
    waitForReplies();
    EXPECT_NE(warningLine(), "Watered elsewhere");
    EXPECT_EQ(textOf("level"), "Lv.3");

    // Turning the list's page drops its selection; the visit and its watering go on.
    server.replyTo(0x630E, watered(2001, "Watered after the page turned"));
    tap("downbutton");
    waitForReplies();
    // Drops the earlier requests, so the watering read next is the one sent after the page was
    // turned.
    server.forgetRequests();
    tap("button3");
    waitForReplies();
    EXPECT_EQ(server.next(0x630E).body, test::fromHex("d1070000 00"));
    EXPECT_EQ(warningLine(), "Watered after the page turned");
    EXPECT_EQ(textOf("level"), "Lv.9");
    EXPECT_TRUE(showsText("+5"));
    // Lets the "+5" float away, since the next reply is checked for not showing one.
    runFor(2);

    // An entry for a field that the visit does not show is skipped, and so is its exp.
    server.replyTo(0x630E, watered(2001, "Watered out of sight", 99));
    tap("button3");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Watered out of sight");
    EXPECT_FALSE(showsText("+5"));
    server.restore(0x630E);
    tap("upbutton");
    waitForReplies();

    tap("back");
    waitForReplies();
    EXPECT_EQ(manor().viewMode(), ManorUI::kOwnManor);
    // Zero means that no friend is selected; going home clears the selection.
    EXPECT_EQ(manor().friendList()->getSelectedFriendId(), 0u);
    EXPECT_TRUE(isShown("button1"));
}

TEST_F(ManorScreen, EveryTouchOfAFriendsRowVisitsSoARefusedVisitMayBeTriedAgain) {
    // The refused visit leaves the own manor on the screen, and the row has to stay open to the
    // next touch.
    server.replyTo(0x6304, test::Packet::refusal(0xD048, "Brenna is out."));
    tapText("Brenna");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Brenna is out.");
    EXPECT_EQ(manor().viewMode(), ManorUI::kOwnManor);

    server.restore(0x6304);
    visit("Brenna");
    visit("Brenna");
    // The log was not cleared in between, so it holds three requests for the same friend: the
    // refused visit, the first that succeeded and the one made while already there.
    EXPECT_EQ(server.next(0x6304).u32(), 2001u);
    EXPECT_EQ(server.next(0x6304).u32(), 2001u);
    EXPECT_EQ(server.next(0x6304).u32(), 2001u);
}

TEST_F(ManorScreen, AFriendPageWithoutEntriesShowsTheServersWordsInstead) {
    auto* pane = LayoutView(manor().getSurface()).scrollView("hygd");
    ASSERT_NE(pane, nullptr);
    // One page without entries, followed by words that bring markup of their own. Shown as plain
    // text, or escaped, the tag itself would appear.
    server.replyTo(0x6303, test::Packet(0xD047).u8(1).u8(1).u8(0).string(
                               "<f color=\"ffff0000\">Nobody lives nearby.</f>"));
    // Looking for new friends makes the client ask for the first page again, which fetches the
    // prepared reply.
    tap("tjhybut");
    waitForReplies();
    EXPECT_TRUE(showsText("Nobody lives nearby.")) << "the server's words go into the markup as they stand";
    EXPECT_FALSE(showsText("<f color"));
    saveScreenshot("manor_no_friends");
    EXPECT_FALSE(showsText("Brenna"));
    // With no rows there is nothing to scroll, so the pane is locked. A page with entries has to
    // unlock it again, as the last check shows.
    EXPECT_FALSE(pane->isEnableScrollY());
    EXPECT_EQ(manor().friendList()->getSelectedFriendId(), 0u);

    server.restore(0x6303);
    // Hands the list a page directly, without a request: one entry for role 2001 with a
    // five-letter name, "Hazel".
    manor().friendList()->initListData(
        *NetPackage::packWithBody(0xD047, test::fromHex("01 01 01 d1070000 0500 48617a656c 00 01 00")));
    EXPECT_FALSE(showsText("Nobody lives"));
    EXPECT_TRUE(showsText("Hazel"));
    EXPECT_TRUE(pane->isEnableScrollY());
}

TEST_F(ManorScreen, AddingFriendsWaitsOutItsCoolDown) {
    tap("tjhybut");
    waitForReplies();
    server.next(0x6314);
    // A successful search is followed by a request for page 1, so that the new friends appear.
    EXPECT_EQ(server.next(0x6303).body, test::fromHex("32 01"));
    runFor(0.5);
    tap("tjhybut");
    // Half a second of the minute has gone, and the rest is told as 59. The client refuses by
    // itself, and no request goes out.
    EXPECT_EQ(warningLine(), "You can look for new friends again in 59s.");
    EXPECT_FALSE(server.received(0x6314));

    // A refusal brings its cool-down before its text.
    server.replyTo(0x6314, test::Packet(0x6315, 1).u8(20).string("Not yet."));
    // Runs the first cool-down out, or the tap would be stopped by the client and never reach the
    // refusal.
    runFor(60);
    server.forgetRequests();
    tap("tjhybut");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Not yet.");
    EXPECT_FALSE(server.received(0x6303));
    // The refusal's 20 seconds replace the old count. The margin of 1 covers the time that passed
    // while the replies came in.
    EXPECT_NEAR(manor().getManor()->getAddFriendInterval(), 20, 1);

    // An answer cut short before its cool-down byte leaves the running cool-down alone and asks for nothing.
    push(test::Packet(0x6315));
    runFrames(1);
    EXPECT_NEAR(manor().getManor()->getAddFriendInterval(), 20, 1);
    EXPECT_FALSE(server.received(0x6303));
}

TEST_F(ManorScreen, ABottleReturnsWhenItsTimeIsUp) {
    const float left = manor().getManorBaseData()->getRecoverTime();
    // Keeps the first wait below positive. That wait stops a second short of the end, and the next
    // one crosses it.
    ASSERT_GT(left, 1);
    runFor(left - 1);
    EXPECT_FALSE(server.received(0x6311));
    runFor(2);
    waitForReplies();
    EXPECT_TRUE(server.received(0x6311));
    // The clock does not add the bottle itself: it sends 0x6311, and the count goes from 2 to 3
    // with the answer.
    EXPECT_EQ(textOf("csxs1"), "x3");

    // A refused update changes nothing and says nothing.
    push(test::Packet::refusal(0xD071, "The bottles rest."));
    EXPECT_EQ(textOf("csxs1"), "x3");
    EXPECT_EQ(warningLine(), "");
}

// Each view sets its buttons and panels over a layout that holds the contrary; what a view does not touch
// stays as it was. The bottle clock runs on the friend's view too, on the own figures.
TEST_F(ManorScreen, EachViewSetsItsButtonsAndPanelsWhateverTheLayoutLeft) {
    const LayoutView layout(manor().getSurface());
    // What a view does to a component: hide it, show it or leave it alone.
    enum Step { kHidden, kShown, kLeft };
    const struct {
        const char* name;
        Step own;
        Step visit;
    } rows[] = {
        {"button1", kShown, kHidden}, {"button2", kShown, kHidden}, {"button3", kHidden, kShown},
        {"back", kHidden, kShown},    {"hyname", kHidden, kShown},  {"hylevel", kHidden, kShown},
        {"zck", kShown, kHidden},     {"dh11", kHidden, kHidden},   {"zcz", kShown, kLeft},
        {"xxxs", kHidden, kLeft},     {"xxxsts", kHidden, kLeft},   {"yj1", kShown, kLeft},
        {"csxs1", kShown, kLeft},     {"hykb", kShown, kShown},     {"zckb", kHidden, kHidden},
    };
    const auto resetOver = [&](bool visiting) {
        for (const auto& row : rows) {
            // Inside a lambda a failed ASSERT leaves just the lambda. The test itself goes on.
            ASSERT_TRUE(layout.has(row.name)) << row.name;
            const Step step = visiting ? row.visit : row.own;
            // A component left alone starts shown on one pass and hidden on the other.
            layout.setVisible(row.name, step == kLeft ? visiting : step == kHidden);
        }
        // Called directly, so the states set above are what it works on.
        manor().getManor()->resetUiElement();
        for (const auto& row : rows) {
            const Step step = visiting ? row.visit : row.own;
            const bool expected = step == kLeft ? visiting : step == kShown;
            EXPECT_EQ(layout.get(row.name)->isVisible(), expected)
                << row.name << (visiting ? " on a visit" : "");
        }
    };

    auto* panel = layout.find<qv::UICompoment>("zck");
    ASSERT_NE(panel, nullptr);
    // Both flags start contrary to what the own view wants, as the visibilities do.
    panel->setEnable(true);
    panel->setEnableChildren(false);
    resetOver(false);
    EXPECT_FALSE(panel->isEnable()) << "the panel takes no touch itself";
    EXPECT_TRUE(panel->isEnableChildren()) << "while its children do";

    ManorBaseData& figures = *manor().getManorBaseData();
    for (const bool full : {true, false}) {
        // One bottle short of the maximum is enough to bring the clock back. Both labels start the
        // wrong way round again, shown with full bottles and hidden otherwise.
        figures.setBottleCur(full ? figures.getBottleMax() : uint8_t(figures.getBottleMax() - 1));
        for (const char* name : {"jtsj", "hfsj1"})
            layout.setVisible(name, full);
        manor().getManor()->resetUiElement();
        for (const char* name : {"jtsj", "hfsj1"})
            EXPECT_EQ(layout.get(name)->isVisible(), !full) << name << (full ? " with the bottles full" : "");
    }

    visit("Brenna");
    resetOver(true);
    server.forgetRequests();
    // Shortens the wait for the next bottle, so that it ends during the visit.
    figures.setRecoverTime(0.3f);
    runFor(0.6);
    EXPECT_TRUE(server.received(0x6311)) << "the friend's view counts the own bottle down";
    server.forgetRequests();
    runFor(1.5);
    // After its one request the clock must not ask again on the frames that follow.
    EXPECT_FALSE(server.received(0x6311)) << "once";
}

TEST_F(ManorScreen, RepliesForTheOwnManorWaitWhileAFriendsManorIsShown) {
    visit("Corwin");
    // An opened field and a crop's new stage, both meant for the own manor. Applied now, they
    // would alter the friend's fields, which have the same numbers.
    push(test::Packet(0x6306).u8(6));
    push(test::Packet(0xD049).u8(1).u8(2).u32(13).u32(13));
    ASSERT_EQ(manor().viewMode(), ManorUI::kFriendManor);
    // The cast gives null for an own field, so the two would differ if the replies had put one in
    // the friend's place.
    EXPECT_EQ(friends(1), manor().searchFieldWithID(1));
    // Nor are their refusals told.
    for (const uint16_t type : {0x6306, 0x6308, 0xD049, 0x630C, 0xD04C, 0xD04D}) {
        push(test::Packet::refusal(type, "Not on this manor."));
        EXPECT_EQ(warningLine(), "") << std::hex << type;
    }

    // A manor of fewer fields takes the others away.
    server.replyTo(0x6302, test::Packet(0xD046)
                               .string("Small")
                               .u16(1)
                               .u32(0)
                               .u32(200)
                               .u16(0)
                               .u8(1)
                               .u8(1)
                               .u8(0)
                               .string("")
                               .u8(5)
                               .u8(5)
                               .u32(0));
    tap("back");
    waitForReplies();
    // A watering belongs to a visit only.
    push(test::Packet::refusal(0xD04A, "No friend is visited."));
    EXPECT_EQ(warningLine(), "");
    // The fields beyond the first are gone from the manor, which is why asking for the crop of
    // "t2" gives 0 further down.
    EXPECT_EQ(manor().getManor()->getFields().size(), 1u);
    // The reply says 5 of 5 bottles, and with full bottles there is no time to count down.
    EXPECT_FALSE(isShown("jtsj"));
    EXPECT_FALSE(own(1)->hasCroped());
    EXPECT_EQ(manor().checkHasCrop("t2"), 0);
    // Nothing grows, so a hand points at the fields.
    auto* hint = LayoutView(manor().getSurface()).find("1")->getChildByTag(133);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(ManorScreen, TheOwnManorIsAskedForAgainAfterARechargeOrTheVipScreen) {
    // The first argument tells goBack where the player comes from: 6 makes the own manor load
    // again, while 3 leaves it as it is.
    manor().goBack(6, 0);
    waitForReplies();
    EXPECT_TRUE(server.received(0x6302));
    server.forgetRequests();
    manor().goBack(3, 0);
    runFrames(2);
    EXPECT_FALSE(server.received(0x6302));
    visit("Corwin");
    server.forgetRequests();
    // A friend's manor is on the screen now, and a reply with the own one would take its place, so
    // nothing may be asked for.
    manor().goBack(9, 0);
    runFrames(2);
    EXPECT_FALSE(server.received(0x6302));
}

// Begins in the world with the manor closed, so that each test chooses how and with which replies
// it opens.
class ManorFromTheHud : public test::InGame {};

TEST_F(ManorFromTheHud, TheHarvestIconOpensTheManorAndGoes) {
    // The notice has no body. Its arrival alone sets the flag and shows the icon, and opening the
    // manor clears both.
    push(test::Packet(0xD04E));
    EXPECT_TRUE(userData().manorNotice);
    ASSERT_TRUE(isShown("chengshu"));
    tap("chengshu");
    waitForReplies();
    ASSERT_NE(ManorUI::getInstance(), nullptr);
    EXPECT_FALSE(userData().manorNotice);
    EXPECT_FALSE(isShown("chengshu"));
    tap("close");
    runFrames(2);
    EXPECT_EQ(ManorUI::getInstance(), nullptr);
    EXPECT_TRUE(world().isVisible());
}

TEST_F(ManorFromTheHud, AnOpeningReplyAheadOfTheManorLoadsTheLayoutOnce) {
    // An empty list of replies keeps the server silent, so the manor stands open without its
    // figures or its layout.
    server.replyTo(0x6302, std::vector<test::Packet>{});
    openScreen(ManorUI::node());
    runFrames(2);
    EXPECT_EQ(ManorUI::getInstance()->getSurface(), nullptr);
    // -1 means not known yet, as against 0 for no crop. A guide's script must not take the one for
    // the other, so the condition stays undecided.
    EXPECT_EQ(ManorUI::getInstance()->checkHasCrop("t2"), -1);
    bool decided = true;
    EXPECT_FALSE(test::guideConditionHolds("if:hasCrop{t2},exit", decided));
    EXPECT_FALSE(decided) << "a guide waits for the manor";
    // This reply comes before the manor's own and is enough to load the layout and ask for the
    // friends.
    push(test::Packet(0x6301, 2));
    waitForReplies();
    auto* surface = ManorUI::getInstance()->getSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(server.received(0x6303));
    server.restore(0x6302);
    server.forgetRequests();
    SendHandler::manorInfoRq();
    waitForReplies();
    // The manor's reply has to fill the surface already there. A second load would give another
    // pointer and a second request for the friends.
    EXPECT_EQ(ManorUI::getInstance()->getSurface(), surface);
    EXPECT_FALSE(server.received(0x6303));
    EXPECT_EQ(textOf("name"), "Meadowbrook");
}

TEST_F(ManorFromTheHud, ARefusedManorIsToldAndCloses) {
    server.replyTo(0x6302, test::Packet::refusal(0xD046, "The manor is being tilled."));
    openScreen(ManorUI::node());
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The manor is being tilled.");
    runFrames(2);
    // The manor has closed, but the box with the server's words stands on its own and still waits
    // for its OK.
    EXPECT_EQ(ManorUI::getInstance(), nullptr);
    confirm();
}

TEST_F(ManorFromTheHud, WithoutItsLayoutTheManorClosesOnItsFirstReply) {
    loseFile("zhuanyuan/ui_zhuangyuan1.gui.xml");
    // Either reply may be the first and so the one that tries to load the layout. For 0x6301 the
    // manor's own reply is held back.
    for (const uint16_t opening : {0x6302, 0x6301}) {
        SCOPED_TRACE(opening);
        if (opening == 0x6301)
            server.replyTo(0x6302, std::vector<test::Packet>{});
        openScreen(ManorUI::node());
        if (opening == 0x6301)
            push(test::Packet(0x6301));
        waitForReplies();
        runFrames(2);
        EXPECT_EQ(ManorUI::getInstance(), nullptr);
        // The wait was opened for the manor's request. Left up, it would lie over the world that
        // the player returns to.
        EXPECT_FALSE(netWaitShown());
        EXPECT_FALSE(server.received(0x6303));
        EXPECT_TRUE(world().isVisible());
    }
}

TEST_F(ManorFromTheHud, AnEmptySeedPackIsSaidAndAStackPastThirtyThousandShowsThirtyThousand) {
    openScreen(ManorUI::node());
    waitForReplies();
    // A count of zero seeds. The strip opens all the same, empty, and the warning comes from the
    // client.
    server.replyTo(0x6316, test::Packet(0x6317).u8(0));
    tap("t4");
    waitForReplies();
    ASSERT_NE(ManorSeedSelect::getInstance(), nullptr);
    EXPECT_TRUE(ManorSeedSelect::getInstance()->seeds().empty());
    EXPECT_EQ(warningLine(), "You have no seeds.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    tap("total");
    runFrames(2);
    EXPECT_EQ(ManorSeedSelect::getInstance(), nullptr);

    test::Packet huge(0x6317);
    // The count byte goes in first, then the one item: a stack of 40000, which the strip shows as
    // 30000.
    sample::writeItem(huge.u8(1), sample::itemOf(kSeeds[1], 40000));
    server.replyTo(0x6316, huge);
    tap("t4");
    waitForReplies();
    ASSERT_NE(ManorSeedSelect::getInstance(), nullptr);
    ASSERT_EQ(ManorSeedSelect::getInstance()->seeds().size(), 1u);
    EXPECT_EQ(ManorSeedSelect::getInstance()->seeds()[0]->count, 30000);
}

TEST_F(ManorFromTheHud, TheStripsSeedsTakeTouchesAndANewPackReplacesOnlyTheSeeds) {
    // A strip whose pane keeps its children's touches, and which holds a backdrop of the layout's own.
    changeFile("zhuanyuan/ui_zhuangyuan2.gui.xml", [](std::string document) {
        const size_t pane = document.find(" name=\"zz\"");
        const std::string flag = "enable_childs=\"true\"";
        const size_t at = document.find(flag, pane);
        const size_t members = document.find("<childs />", pane);
        EXPECT_NE(at, std::string::npos);
        EXPECT_NE(members, std::string::npos);
        // Without both places the document goes back unchanged, because replacing at npos would
        // throw.
        if (at == std::string::npos || members == std::string::npos)
            return document;
        // The children are replaced first. The flag stands in the opening tag before them, so its
        // position still holds for the second replacement.
        document.replace(members, std::strlen("<childs />"),
                         "<childs><com.g2d.studio.ui.edit.gui.UECanvas name=\"zzback\" x=\"0\" y=\"0\" "
                         "width=\"40\" height=\"40\" lock=\"false\" enable_childs=\"true\" visible=\"true\" "
                         "enable=\"false\"><childs /></com.g2d.studio.ui.edit.gui.UECanvas></childs>");
        return document.replace(at, flag.size(), "enable_childs=\"false\"");
    });
    openScreen(ManorUI::node());
    waitForReplies();
    tap("t4");
    waitForReplies();
    ManorSeedSelect* seeds = ManorSeedSelect::getInstance();
    ASSERT_NE(seeds, nullptr);
    qv::UIScrollView* strip = LayoutView(seeds->getSurface()).scrollView("zz");
    ASSERT_NE(strip, nullptr);
    // The backdrop and the three seeds of the bag.
    EXPECT_EQ(strip->getComponentCount(), 4);
    // A refused pack changes nothing and says nothing.
    push(test::Packet::refusal(0x6317, "No seeds for you"));
    EXPECT_EQ(strip->getComponentCount(), 4);
    EXPECT_EQ(warningLine(), "");

    test::Packet pack(0x6317);
    sample::writeItem(pack.u8(1), sample::itemOf(kSeeds[2], 5));
    push(pack);
    EXPECT_EQ(strip->getComponentCount(), 2) << "the backdrop and the one seed";
    EXPECT_TRUE(isShown("zzback"));
    // The backdrop carries the layout's tag 0, as the first seed does: the guide is given the seed.
    auto* first = dynamic_cast<ItemShow*>(seeds->getSeedByTag(0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getData(), nullptr);
    EXPECT_EQ(first->getData()->count, 5);
    EXPECT_EQ(seeds->getSeedByTag(1), nullptr);

    server.forgetRequests();
    tap(*seeds->getSeedByTag(0));
    waitForReplies();
    // The file now keeps touches from the pane's children, so the strip has to let them through
    // itself for this request to go out.
    EXPECT_EQ(server.next(0x6318).u32(), kSeeds[2]);
}

/// A manor where nothing grows, so that its finger hint points at a field.
class ManorWithoutCrops : public ManorScreen {
protected:
    // Runs before the manor is opened. The base call has to stay, as it brings the role to level
    // 30, from which the manor opens.
    void prepare(sample::Realm& realm) override {
        ManorScreen::prepare(realm);
        for (auto& field : realm.state<sample::Manor>().fields)
            field.crop.reset();
    }

    bool fingerHintShown() const {
        engine::Node* canvas = LayoutView(manor().getSurface()).find("1");
        // The hint hangs in the canvas that holds the fields and may be missing, which counts as
        // not shown.
        engine::Node* hint = canvas ? canvas->getChildByTag(kFingerHintTag) : nullptr;
        return hint && hint->isVisible();
    }

    static constexpr int kFingerHintTag = 133;
};

TEST_F(ManorWithoutCrops, ClosingTheSeedsShowsTheFingerHintAgain) {
    ASSERT_TRUE(fingerHintShown());
    tap("t4");
    waitForReplies();
    ASSERT_NE(ManorSeedSelect::getInstance(), nullptr);
    // The open strip hides the hint, since a field has been chosen already. Closing it without
    // planting leaves the manor bare, so the hint returns.
    EXPECT_FALSE(fingerHintShown());
    tap("total");
    runFrames(2);
    EXPECT_EQ(ManorSeedSelect::getInstance(), nullptr);
    EXPECT_TRUE(fingerHintShown());

    // Without the manor, "total" just closes the seeds.
    tap("close");
    runFrames(2);
    ASSERT_EQ(ManorUI::getInstance(), nullptr);
    // Opened on its own, the strip has no manor whose hint it could bring back, and closing must
    // cope with that.
    openScreen(ManorSeedSelect::node());
    waitForReplies();
    ASSERT_NE(ManorSeedSelect::getInstance(), nullptr);
    tap("total");
    runFrames(2);
    EXPECT_EQ(ManorSeedSelect::getInstance(), nullptr);
}

} // namespace
} // namespace quivane

namespace quivane {
namespace {

class ManorOnDisplay : public testing::WithParamInterface<engine::PixelSize>, public test::InGame {
protected:
    // The parameter may be read here already, as googletest sets it before it constructs the
    // fixture. It gives the window its size.
    ManorOnDisplay() : InGame(GetParam()) {}

    // The width in the name keeps the pictures of the two shapes from overwriting each other.
    void shoot(const std::string& name) { saveScreenshot(name + "_" + std::to_string(GetParam().width)); }
};

TEST_P(ManorOnDisplay, FitsTheWindowWithItsFriendsAndSeeds) {
    // Comes in by the harvest icon, which needs no way through the homeland.
    push(test::Packet(0xD04E));
    tap("chengshu");
    waitForReplies();
    ASSERT_NE(ManorUI::getInstance(), nullptr);
    EXPECT_TRUE(showsText("Meadowbrook"));
    shoot("manor");
    tap("t4");
    waitForReplies();
    shoot("manor_seeds");
    // The strip has to go before the friend's row is tapped, since it lies over the manor.
    tap("total");
    runFrames(2);
    tapText("Dara");
    waitForReplies();
    EXPECT_EQ(ManorUI::getInstance()->viewMode(), ManorUI::kFriendManor);
    shoot("manor_friend");
}

// The width names each case. Such names must be unique and alphanumeric, so a further shape needs
// a width of its own.
INSTANTIATE_TEST_SUITE_P(Shapes, ManorOnDisplay,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace quivane
