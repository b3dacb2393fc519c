// The socket tab as it is played against the stand-in forge, and as it reads the replies that matter.

#include "Classes/item/forge/punch/ItemPunched.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Items.h"
#include "tests/Classes/item/forge/ForgeFixture.h"
#include "tests/support/PackageBuilder.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// A socket reply: `punched` sockets, a material of which the role has `have` of 2, gems by socket.
Packet punchReply(uint8_t punched, uint32_t cost, uint16_t have, std::vector<uint8_t> gems,
                  std::string_view question) {
    // The fields go out in the order the tab reads them. The byte holding `gems.size()` tells the
    // reader how many socket-and-item pairs follow, so it has to match the loop below.
    Packet reply(0x5801);
    reply.u16(0).string("").u16(3).u8(punched).u8(0).u32(cost).u32(0);
    // The item's `count` is the amount that is needed and the `have` written after it is what the
    // role owns, so have = 1 stands for one ore out of two.
    sample::writeItem(reply, sample::Item{.templateId = 401, .count = 2, .name = "Iron Ore", .icon = 28});
    reply.u16(have).u32(0).u8(gems.size());
    for (const uint8_t socket : gems)
        sample::writeItem(reply.u8(socket),
                          sample::Item{.templateId = 301, .name = "Ruby", .kind = 3, .icon = 25});
    return reply.string(question);
}

// The helpers look the current tab up on every call instead of keeping a pointer, so they stay
// right when a test changes tabs or a new block is drawn.
class Punching : public ForgeFixture {
protected:
    // Goes the player's way: the forge on the worn weapon, then the tab's button. The wait lets
    // the first socket block arrive, so that a test may look at sockets and costs straight away.
    ItemPunched& openPunching() {
        openForgeOnWornWeapon();
        tap("punchedbutton");
        waitForReplies();
        auto* tab = dynamic_cast<ItemPunched*>(ItemMenuUI::itemMenu()->currentTab());
        EXPECT_TRUE(tab);
        return *tab;
    }
    LayoutView page() const {
        return LayoutView(dynamic_cast<ItemMenu*>(ItemMenuUI::itemMenu()->currentTab())->getSurface());
    }
    // A lock is the child of "eqN" whose tag is N itself, while a gem in the same place is tagged
    // 100 + N. For socket 3 the lock has tag 3 and the gem 103, so a set gem is not taken for a
    // lock.
    bool locked(int socket) const {
        return page().get(numbered("eq", socket))->getChildByTag(socket) != nullptr;
    }
    engine::Color3 colourOf(const char* name) const {
        return page().get<qv_uiedit::UELabel>(name)->getLabel()->getColor();
    }
};

TEST_F(Punching, PunchesTheNextSocketAfterTheServersQuestion) {
    openPunching();
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    // Taking this request off the record here also matters further down, where another 0x5800 has
    // to be a second one.
    EXPECT_EQ(server.next(0x5800).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).body);
    EXPECT_TRUE(showsText("Training Sword"));
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(locked(2));
    EXPECT_EQ(page().textOf("shuliang"), "40/2");
    saveScreenshot("forge-punching");

    tap("jl");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Punch socket 2 for 300 gold and 2 Iron Ore?");
    confirm();
    // The last byte is the socket to punch. It must be the one named in the question that was just
    // confirmed.
    EXPECT_EQ(server.next(0x5802).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).u8(2).body);
    waitForReplies();
    EXPECT_TRUE(server.next(0x5800).type) << "asked again";
    EXPECT_FALSE(locked(2));
    EXPECT_TRUE(locked(3));
    // This has to be checked before any time is run, since the pictures are gone after 1.6
    // seconds.
    EXPECT_TRUE(page().get("jieguo1")->getChildrenCount());
    saveScreenshot("forge-punched");
    runFor(1.6);
    EXPECT_FALSE(page().get("jieguo1")->getChildrenCount()) << "the pictures go";

    // The refusal is set up before the tap, so that it is what the next 0x5802 gets.
    server.replyTo(0x5802, Packet::refusal(0x5803, "The smith is busy."));
    tap("jl");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "The smith is busy.");
    EXPECT_TRUE(locked(3)) << "the sockets stay as they were";
}

TEST_F(Punching, TheQuestionPunchesTheSocketItAskedAboutWhenANewBlockComesMeanwhile) {
    openPunching();
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    tap("jl");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("socket 2"));
    // The new block has two open sockets, so its own question is about socket 3, while the box on
    // the screen still asks about socket 2.
    server.push(punchReply(2, 300, 40, {}, "Punch socket 3?"));
    waitForReplies();
    EXPECT_TRUE(locked(3)) << "the new block is shown";
    confirm();
    // Ends in 2 and not in 3: the number is held from the time the question was put, not read from
    // the newest block.
    EXPECT_EQ(server.next(0x5802).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).u8(2).body);
}

TEST_F(Punching, ShowsLocksGemsAndCostsAsTheReplySays) {
    openPunching();
    // The cost is built from the purse, which puts the two replies on either side of the limit:
    // `money` can just be paid, `money + 1` cannot.
    const uint32_t money = userData().getMoney();
    push(punchReply(0, money, 1, {}, "Punch?"));
    for (int socket = 1; socket <= 4; ++socket)
        EXPECT_TRUE(locked(socket)) << socket;
    EXPECT_EQ(colourOf("qian"), engine::Color3::fromRgb(0xFFFFFF)) << "exactly the money the player has";
    EXPECT_EQ(colourOf("shuliang"), engine::Color3::fromRgb(0xFF0000));
    // The space at the end belongs to the node's name; without it the lookup would be for another
    // name.
    EXPECT_TRUE(page().isVisible("materialposition "));
    tap("eq1");
    EXPECT_EQ(warningLine(), "Punch this socket open first.");

    // Every condition turns round: four open sockets, a cost one above the purse, exactly the 2
    // ore needed, a gem in socket 3 and an empty question.
    push(punchReply(4, money + 1, 2, {3}, ""));
    for (int socket = 1; socket <= 4; ++socket)
        EXPECT_FALSE(locked(socket)) << socket;
    EXPECT_TRUE(page().get("eq3")->getChildByTag(103)) << "the gem";
    EXPECT_EQ(colourOf("qian"), engine::Color3::fromRgb(0xFF0000));
    EXPECT_EQ(colourOf("shuliang"), engine::Color3::fromRgb(0xFFFFFF));
    EXPECT_FALSE(page().isVisible("materialposition "));
    EXPECT_TRUE(page().isVisible("mkts"));
    // Gives the last warning time to go, so that the next check reads the line of its own tap. The
    // empty line expected for the set gem depends on this.
    runFor(3.5);
    tap("eq2");
    EXPECT_EQ(warningLine(), "Set a gem on the gem tab.");
    runFor(3.5);
    tap("eq3");
    EXPECT_EQ(warningLine(), "") << "a set gem does nothing here";

    // Clears the record, so that `received` below speaks of this tap alone.
    server.forgetRequests();
    tap("jl");
    runFor(0.5);
    EXPECT_EQ(confirmText(), "") << "no question, no punching";
    EXPECT_FALSE(server.received(0x5802));

    // Fewer sockets again, as for another item: the material's panel comes back.
    push(punchReply(1, money, 2, {}, "Punch?"));
    EXPECT_TRUE(page().isVisible("materialposition "));
    EXPECT_TRUE(locked(2));
    EXPECT_EQ(page().textOf("qian"), std::to_string(money));
    EXPECT_EQ(page().textOf("jinbi3"), std::to_string(money));

    // A purse in debt is shown as it stands, and no cost is within it.
    userData().setMoney(-5);
    // The signs matter here. As a signed 32-bit number the cost would be -1294967296, below -5,
    // and as an unsigned one the purse would be 4294967291, above the cost. Either mistake would
    // make the cost look payable and leave its label white.
    push(punchReply(1, 3'000'000'000u, 2, {}, "Punch?"));
    EXPECT_EQ(page().textOf("jinbi3"), "-5");
    EXPECT_EQ(page().textOf("qian"), "3000000000");
    EXPECT_EQ(colourOf("qian"), engine::Color3::fromRgb(0xFF0000));
}

TEST_F(Punching, APunchingDuringAGuideMarksTheGuidesPunchingStepOnEitherTab) {
    ASSERT_TRUE(mountWaitingGuide());
    openPunching();
    const engine::Ref<NewPlayerHelper> guide(NewPlayerHelper::initInstance("waiting.ini", 1));
    ASSERT_TRUE(guide);
    guide->setEnable(true);
    // The guide holds the touches, so the frame is told which tab to show.
    for (const _INTENSIFY_INDEX tab : {kPunching, kGemSetting}) {
        SCOPED_TRACE(tab);
        ItemMenuUI::itemMenu()->createMenu(tab);
        waitForReplies();
        ASSERT_EQ(ItemMenuUI::itemMenu()->getLabelIndex(), tab);
        // The tag is set back on each pass, so that bit 0x4 has to be added anew: 0x1 becomes 0x5
        // on both tabs.
        userData().setGuideTag(0x1);
        server.forgetRequests();
        push(Packet(0x5803));
        EXPECT_EQ(server.next(0x3410).body, Packet(0).u32(0x1 | 0x4).body);
        waitForReplies();
    }
    guide->setEnable(false);
}

} // namespace
} // namespace test
