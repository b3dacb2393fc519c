// The gem compose, transformation and exchange screens, reached from a gem's detail pop-up in the bag and
// played against the stand-in server's gem works.

#include "Classes/app/UserData.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/item/gem/ItemChange.h"
#include "Classes/item/gem/ItemComp.h"
#include "Classes/item/gem/ItemExchange.h"
#include "Classes/net/SendHandler.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "tests/Classes/item/forge/ForgeFixture.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"

#include <algorithm>
#include <filesystem>
#include <span>

namespace test {
namespace {

using namespace quivane;

// Nine rubies at the three that a compose takes allow three runs, which is why the compose test
// below counts 9/3, 9/9 and then 3/3.
constexpr int16_t kRubySlot = 16;
constexpr uint32_t kRuby = 301;
constexpr uint16_t kRubies = 9;

// The counts, icons and levels that a test compares come from its own arguments; the kind and the
// quality are the same for each item made here, second materials included.
sample::Item gem(uint32_t id, const char* name, uint16_t owned, uint16_t icon = 25) {
    return {.templateId = id,
            .count = owned,
            .name = name,
            .kind = sample::Item::kGem,
            .quality = 2,
            .icon = icon};
}

class GemScreens : public InGame {
protected:
    // The slot must already hold an item in the realm, since the result of find is used without a
    // check.
    void prepare(sample::Realm& realm) override {
        realm.state<sample::Containers>().find(sample::Place::Bag, kRubySlot)->count = kRubies;
    }

    // The bag reaches the client as a reply, and bagItem gives null until it is there. The base
    // comes first because the requests need the game it sets up, and the wait comes last so that a
    // test starts with the pack filled.
    void SetUp() override {
        InGame::SetUp();
        SendHandler::getEquipPack();
        SendHandler::getPacksack();
        waitForReplies();
    }

    // Null stands for two cases, no bag yet and an empty slot; the compose test relies on the
    // second once the last ruby is used.
    PropItemDisplay* bagItem(int16_t slot) const {
        Pack* bag = userData().getPacksack();
        return bag ? bag->getItem(slot) : nullptr;
    }

    /// Opens the bag gem's pop-up and runs one of its functions.
    engine::Ref<ItemDetail> runOnRuby(ItemFunction function) {
        // The Ref is handed back to the caller, so the pop-up can still be asked whether it was
        // closed after the screen it opened has gone.
        engine::Ref<ItemDetail> popUp(
            ItemDetail::roleBagAndEquipNode(bagItem(kRubySlot), ItemContext::Bag, true, false));
        openScreen(popUp);
        if (function == ItemFunction::Exchange) {
            // It has a button of its own beside the description.
            EXPECT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
            runFor(0.6);
            tap("but10");
        } else {
            pressWhenReady(*popUp, function);
        }
        waitForReplies();
        return popUp;
    }

    // Buttons are made from the item's detail, so the wait for that detail has to come before the
    // search. The function is matched by its number in each button's edit tag and not by position.
    // A missing button records a failure but does not stop the test that called.
    void pressWhenReady(ItemDetail& popUp, ItemFunction function) {
        EXPECT_TRUE(runUntil([&] { return popUp.getDetail() && popUp.isVisible(); }));
        runFor(0.6);
        for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function))
                return tap(*made);
        }
        ADD_FAILURE() << "no button for " << functionName(function);
    }

    /// Touches the picker's cell and chooses it in the detail pop-up that opens.
    void choose(size_t cell) {
        // The bag and the trade screens show ItemShow nodes too, so cells are narrowed to those
        // under a picker. The tag is the option's place in the reply's list, counted from 0. All
        // matches are gathered rather than the first taken, so that a cell shown twice fails the
        // size check.
        std::vector<ItemShow*> cells;
        for (ItemShow* each : findAll<ItemShow>())
            if (inPicker(*each) && each->getEventActionTag() == intptr_t(cell))
                cells.push_back(each);
        // A failed ASSERT leaves just this helper; the calling test goes on and will fail at its
        // next check.
        ASSERT_EQ(cells.size(), 1u);
        tap(*cells.front());
        waitForReplies();
        auto* popUp = findNode<ItemDetail>();
        ASSERT_NE(popUp, nullptr);
        pressWhenReady(*popUp, ItemFunction::ChooseGem);
        runFrames(2);
    }

    // The walk begins at the node itself and climbs to the root. It serves both pickers, as choose
    // is used on the transformation's and on the exchange's.
    static bool inPicker(const engine::Node& node) {
        for (const engine::Node* up = &node; up; up = up->getParent())
            if (dynamic_cast<const GemPicker*>(up))
                return true;
        return false;
    }

    // A missing control, or one that is no label, gives a default Color3 instead of a failure, so
    // a wrong name shows up as an unexpected colour.
    engine::Color3 colorOf(const std::string& name) const {
        const auto found = find(name);
        auto* label = found ? dynamic_cast<qv_uiedit::UELabel*>(found->node) : nullptr;
        return label ? label->getLabel()->getColor() : engine::Color3{};
    }
    /// The result effect that the last trade played; 0 for none.
    static int playingEffect() {
        return EffectCartoon::current() ? EffectCartoon::current()->getCurrentKind() : 0;
    }
    /// Types on the keypad that a tap opened, and enters it.
    void typeOnKeypad(const std::string& digits) {
        // The keypad opens some frames after the tap, so it is awaited first. Its keys are found
        // by name, each digit being the name of its own key: "12" would tap "1" and then "2".
        ASSERT_TRUE(runUntil([this] { return findNode<NumInput>() != nullptr; }));
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        runFrames(2);
    }
    /// The template whose description a tap on the slot asks for; 0 when it asks for none.
    uint32_t describedOnTap(const std::string& slot) {
        // Earlier requests are dropped first, or a description asked for before this tap would be
        // taken for its answer.
        server.forgetRequests();
        tap(slot);
        waitForReplies();
        if (!server.received(0x5F04))
            return 0;
        const uint32_t asked = server.next(0x5F04).u32();
        runFor(0.6);
        // The compose screen below has a "close" of its own, so this tap relies on the description
        // being on top. The compose test checks afterwards that its screen is still the same one.
        tap("close"); // The description, above the screen.
        runFor(0.5);
        return asked;
    }
    /// The count that the item slot of that canvas shows; -1 without a slot.
    int slotCount(const std::string& canvas) const {
        // The slot is looked up as the canvas's child with the icon tag. A slot that exists but
        // holds no data also gives -1, which keeps it apart from a real count of 0.
        const auto found = find(canvas);
        auto* slot = found ? dynamic_cast<ItemShow*>(found->node->getChildByTag(ItemShow::kIcon)) : nullptr;
        return slot && slot->getData() ? slot->getData()->count : -1;
    }
    static engine::Color3 red() { return engine::Color3::fromRgb(rgb::kRed); }
    static engine::Color3 white() { return engine::Color3::fromRgb(rgb::kWhite); }
};

// Compose.

TEST(SecondMaterial, TheMonthCardCountsItsOwnRateFromItsTimesOn) {
    // The card's fields are whether it is held, how many runs go at the usual rate, and the rate
    // for each run after those. In the third case the second rate is the higher one, so the result
    // is a sum of two parts and not simply a discount. In the last, 0x10001 x 3 = 0x30003, of
    // which the low sixteen bits are 3.
    struct Case {
        uint32_t perRun, count;
        MonthCardRate card;
        uint16_t needed;
    } const cases[] = {
        {1, 5, {true, 3, 2}, 7},                        // 1 x 3 + 2 x 2
        {1, 2, {true, 3, 2}, 2},                        // below the card's times
        {1, 4, {true, 2, 3}, 8},                        // 1 x 2 + 2 x 3
        {2, 5, {true, 0, 9}, 10},                       // no times: the plain rule
        {2, 5, {false, 3, 9}, 10}, {0x10001, 3, {}, 3}, // sixteen bits
    };
    for (const Case& each : cases)
        EXPECT_EQ(secondMaterialNeeded(each.perRun, each.count, each.card), each.needed) << each.count;
}

TEST_F(GemScreens, ComposingRunsAsOftenAsChosenUntilTheGemsAreUsedUp) {
    engine::Ref<ItemDetail> popUp = runOnRuby(ItemFunction::Compose);
    // The leading 0 marks a gem in the bag, named by its template alone. A gem in a socket starts
    // with 1 and has a longer body, as the socket tests below show.
    EXPECT_EQ(server.next(0x5F00).body, Packet(0).u8(0).u32(kRuby).body);
    auto* compose = findNode<ItemComp>();
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(textOf("bsxy1"), "Flawless Ruby");
    EXPECT_EQ(textOf("bssy1"), "X 1");
    // The text is the number owned, then the number needed for the chosen count, which is 1 when
    // the screen opens.
    EXPECT_EQ(textOf("bssy2"), "9/3");
    EXPECT_EQ(textOf("bssy3"), "15/1");
    EXPECT_EQ(textOf("feiyong1"), "400");
    EXPECT_TRUE(isShown("yueka"));
    EXPECT_EQ(textOf("times"), "3");

    // Each slot asks about a different template, so this also shows which item stands in which
    // slot. Every round opens a description and closes it again.
    EXPECT_EQ(describedOnTap("baoshi1"), 311u) << "the product";
    EXPECT_EQ(describedOnTap("baoshi2"), kRuby);
    EXPECT_EQ(describedOnTap("baoshi3"), 402u) << "the second material";
    ASSERT_EQ(findNode<ItemComp>(), compose);

    tap("shuru");
    typeOnKeypad("5");
    EXPECT_EQ(findNode<NumInput>(), nullptr) << "the keypad closes once it has told the count";
    EXPECT_EQ(textOf("shuru"), "3") << "the keypad goes no higher than the reply's largest count";
    EXPECT_EQ(textOf("bssy2"), "9/9");
    // The screen takes any count that its listener is told.
    compose->getInputNum(5, 0);
    EXPECT_EQ(textOf("shuru"), "5");
    EXPECT_EQ(textOf("bssy2"), "9/15");
    EXPECT_EQ(colorOf("bssy2"), red());
    // The usual rate is 1, the card's times are 3 and its rate is 2, so five runs need 3 x 1 + 2 x
    // 2 = 7.
    EXPECT_EQ(textOf("bssy3"), "15/7") << "three at the usual rate, two at the card's";
    EXPECT_EQ(slotCount("baoshi1"), 5) << "the products";
    EXPECT_EQ(slotCount("baoshi2"), 15) << "the gems needed";
    EXPECT_EQ(slotCount("baoshi3"), 7) << "the second material needed";
    tap("shuru");
    typeOnKeypad("0");
    // The count stays at the 5 told above; taking the 0 would have made every need on the screen
    // 0.
    EXPECT_EQ(compose->getCount(), 5) << "a count of 0 changes nothing";
    tap("zuidazhi");
    // Nine gems divided by three give a count of 3, and three runs need all 9. A need equal to the
    // number owned is not short, so the text turns white again.
    EXPECT_EQ(textOf("bssy2"), "9/9") << "a third of the gems";
    EXPECT_EQ(colorOf("bssy2"), white());
    saveScreenshot("gem_compose");

    tap("shuru");
    typeOnKeypad("2");
    // Sounds played while the screens opened are already in the list. Remembering its size lets
    // the search below look just at those that the compose added.
    const size_t soundsBefore = host.audio().effects.size();
    tap("hc");
    // The compose request is the question's body with the count appended in sixteen bits.
    EXPECT_EQ(server.next(0x5F02).body, Packet(0).u8(0).u32(kRuby).u16(2).body);
    waitForReplies();
    EXPECT_EQ(playingEffect(), 1);
    const auto& sounds = host.audio().effects;
    EXPECT_TRUE(std::any_of(sounds.begin() + soundsBefore, sounds.end(), [](const auto& sound) {
        return sound.path.find("dakong") != std::string::npos && !sound.loop;
    }));
    // A compose's answer makes the screen put its question again, and the new reply sets the count
    // back to 1. Two runs used 6 of the 9 gems, which leaves 3/3.
    EXPECT_EQ(server.next(0x5F00).body, Packet(0).u8(0).u32(kRuby).body) << "asked again";
    EXPECT_EQ(compose->getCount(), 1);
    EXPECT_EQ(textOf("bssy2"), "3/3");

    tap("zuidazhi");
    tap("hc");
    waitForReplies();
    // The last run takes the remaining three gems. The need stays at 3 because the product and
    // rates of the last reply are kept, while the number owned falls to 0.
    EXPECT_EQ(textOf("bssy2"), "0/3") << "the last reply stays, with no gems";
    EXPECT_EQ(colorOf("bssy2"), red());
    // The keypad stops at the last reply's largest count, 1: a count the button could change is told.
    compose->getInputNum(2, 0);
    tap("zuidazhi");
    EXPECT_EQ(compose->getCount(), 2) << "fewer than three gems leave the count alone";
    EXPECT_EQ(textOf("bsxy1"), "Flawless Ruby");
    EXPECT_EQ(bagItem(kRubySlot), nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<ItemComp>(), nullptr);
    // The test's Ref keeps the pop-up alive here; without it the pointer might refer to a node
    // already freed.
    EXPECT_TRUE(popUp->getClosed()) << "the gem's pop-up goes with the screen";
}

// The card's standing comes in two forms. The answer to the question 0x5F00 carries the flag, the
// times and the rate after them, whereas a compose's answer 0x5F03 carries just the flag and the
// times. The screen therefore has to hold on to the rate from the last question.
TEST_F(GemScreens, AComposesAnswerRenewsTheMonthCardAndKeepsTheRateBeyondIt) {
    Packet info(0x5F01);
    info.u16(9);
    sample::writeItem(info, gem(kRuby, "Ruby", 9)).u16(3);
    sample::writeItem(info, gem(402, "Sunleaf", 40, 29)).u16(1).u32(100);
    sample::writeItem(info, gem(311, "Flawless Ruby", 0));
    // The standing at the end is a held card, two times at the usual rate, then four for each
    // further run. Five runs need 2 x 1 + 3 x 4 = 14.
    server.replyTo(0x5F00, info.u8(1).u32(2).u32(4));
    runOnRuby(ItemFunction::Compose);
    auto* compose = findNode<ItemComp>();
    ASSERT_NE(compose, nullptr);
    tap("shuru");
    typeOnKeypad("5");
    EXPECT_EQ(textOf("bssy3"), "40/14") << "two at the usual rate, three at the card's";

    // The question that follows a compose is refused, so that only the compose's own answer counts.
    server.replyTo(0x5F00, Packet::refusal(0x5F01, "Ask again later."));
    push(Packet(0x5F03).u8(1).u32(3));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Ask again later.") << "a refused question says why, and the screen stays";
    EXPECT_TRUE(isShown("yueka"));
    EXPECT_EQ(textOf("times"), "3");
    compose->getInputNum(5, 0);
    // The times rose from 2 to 3 and the rate stayed 4, so five runs now need 3 x 1 + 2 x 4 = 11.
    EXPECT_EQ(textOf("bssy3"), "40/11") << "three at the usual rate, two at the rate of the last question";

    push(Packet(0x5F03).u8(2).u32(3));
    waitForReplies();
    EXPECT_FALSE(isShown("yueka")) << "only a 1 is a month card";
    EXPECT_FALSE(isShown("times"));
    compose->getInputNum(5, 0);
    // With the card gone the times and the second rate no longer count, and the need is 5 x 1 = 5.
    EXPECT_EQ(textOf("bssy3"), "40/5");
}

// The server may name another gem than the one the screen was opened on: the compose and the question after
// it name the reply's.
TEST_F(GemScreens, AComposeNamesTheGemOfTheReplyAndShowsASecondMaterialThatIsShortInRed) {
    constexpr uint32_t kSapphire = 302;
    Packet info(0x5F01);
    info.u16(9);
    // Of the three, the product and the second material show their refine levels; the gem used shows none.
    const auto refined = [](sample::Item item, uint16_t level) {
        // The item is taken by value, so the level is set on a copy and gem's result can be passed
        // in directly.
        item.refineLevel = level;
        return item;
    };
    // The gem used is sent with level 4, so the 0 expected of its slot below shows that the screen
    // drops the level, not that the reply lacked one.
    sample::writeItem(info, refined(gem(kSapphire, "Sapphire", 8), 4)).u16(2);
    sample::writeItem(info, refined(gem(402, "Sunleaf", 3, 29), 2)).u16(2).u32(100);
    sample::writeItem(info, refined(gem(312, "Flawless Sapphire", 0), 3));
    server.replyTo(0x5F00, info.u8(0).u32(0).u32(0));
    server.replyTo(0x5F02, Packet(0x5F03).u8(0).u32(0));
    runOnRuby(ItemFunction::Compose);
    EXPECT_EQ(server.next(0x5F00).body, Packet(0).u8(0).u32(kRuby).body);
    auto* compose = findNode<ItemComp>();
    ASSERT_NE(compose, nullptr);
    const auto refineShown = [&](const std::string& canvas) {
        const auto found = find(canvas);
        auto* slot = found ? dynamic_cast<ItemShow*>(found->node->getChildByTag(ItemShow::kIcon)) : nullptr;
        return slot && slot->getData() ? int(slot->getData()->refineLevel) : -1;
    };
    // Comparing one tuple reports all three levels at once when one of them is wrong.
    EXPECT_EQ(std::tuple(refineShown("baoshi1"), refineShown("baoshi2"), refineShown("baoshi3")),
              std::tuple(3, 0, 2));
    EXPECT_EQ(textOf("bssy3"), "3/2");
    EXPECT_EQ(colorOf("bssy3"), white());
    compose->getInputNum(2, 0);
    // Two runs at two each need 4 of a material of which 3 are owned, hence the red.
    EXPECT_EQ(textOf("bssy3"), "3/4");
    EXPECT_EQ(colorOf("bssy3"), red());

    // An empty list leaves the repeated question without an answer, so no reply can change the
    // screen while its request is being checked.
    server.replyTo(0x5F00, std::vector<Packet>{});
    tap("hc");
    EXPECT_EQ(server.next(0x5F02).body, Packet(0).u8(0).u32(kSapphire).u16(2).body);
    waitForReplies();
    EXPECT_EQ(server.next(0x5F00).body, Packet(0).u8(0).u32(kSapphire).body) << "asked again";
}

TEST_F(GemScreens, ACompositionsLimitsShowBeforeTheServerDecides) {
    // The arguments are the largest count, the second material's number per run and the price.
    // Here a run takes two of the six rubies, not three as elsewhere, and the trailing 2 is a flag
    // that does not count as a card.
    const auto info = [](uint16_t most, uint16_t extraPerRun, uint32_t money) {
        Packet reply(0x5F01);
        reply.u16(most);
        sample::writeItem(reply, gem(kRuby, "Ruby", 6)).u16(2);
        sample::writeItem(reply, gem(402, "Sunleaf", 4, 29)).u16(extraPerRun).u32(money);
        sample::writeItem(reply, gem(311, "Flawless Ruby", 0));
        return reply.u8(2).u32(4).u32(0); // only a 1 is a month card
    };
    // A price equal to all the money makes one run just affordable, and any second run too dear,
    // so both colours can be checked with one reply.
    const uint32_t allTheMoney = uint32_t(userData().getMoney());
    server.replyTo(0x5F00, info(0, 0, allTheMoney));
    runOnRuby(ItemFunction::Compose);
    EXPECT_TRUE(isShown("none"));
    EXPECT_FALSE(isShown("yueka"));
    EXPECT_FALSE(isShown("times"));
    EXPECT_EQ(colorOf("feiyong1"), white()) << "exactly what the player has";
    tap("baoshi3");
    tap("shuru");
    // The reply's largest count is 0, so the keypad does not open. The button for the largest
    // count and the compose button still work below.
    EXPECT_EQ(warningLine(), "You cannot compose this gem now.");
    EXPECT_EQ(findNode<NumInput>(), nullptr);
    waitForReplies();
    EXPECT_FALSE(server.received(0x5F04)) << "no second material to describe";
    tap("zuidazhi");
    // Six rubies divided by three give 2, and at two per run the need shown next is 4.
    EXPECT_EQ(textOf("shuru"), "2") << "a third of the gems, whatever a run takes";
    EXPECT_EQ(textOf("bssy2"), "6/4");
    EXPECT_EQ(colorOf("feiyong1"), red());
    // 40000 x 2 = 80000 is past what sixteen bits hold; cut to that width the text would read
    // 6/14464. The count is set back to 2 before the compose is sent.
    findNode<ItemComp>()->getInputNum(40000, 0);
    EXPECT_EQ(textOf("bssy2"), "6/80000") << "the need is the whole product";
    findNode<ItemComp>()->getInputNum(2, 0);

    tap("hc");
    // The request goes out although the largest count is 0 and the price of two runs is more than
    // the player has. These limits are shown, not enforced, by the screen.
    EXPECT_EQ(server.next(0x5F02).type, 0x5F02) << "the server decides";
    waitForReplies();
    server.replyTo(0x5F02, Packet::refusal(0x5F03, "The forge is cold."));
    tap("hc");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The forge is cold.");
    // A refused compose shows the server's words and leaves the screen open for another try.
    EXPECT_NE(findNode<ItemComp>(), nullptr);
}

TEST_F(GemScreens, AComposeScreenWithoutAGemAsksNothingAndCloses) {
    // With no gem there is nothing to put in a request, so both buttons must do nothing rather
    // than read the missing item. The wait before the checks gives a wrongly sent request time to
    // arrive.
    openScreen(ItemComp::node(nullptr, nullptr, ItemComp::kBagGem, 1, 0, nullptr));
    runFrames(2);
    tap("hc");
    tap("zuidazhi");
    waitForReplies();
    EXPECT_FALSE(server.received(0x5F00));
    EXPECT_FALSE(server.received(0x5F02));
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<ItemComp>(), nullptr);
}

// The transformation and the exchange read their gem as they are made: without one there is no screen to
// open, where reading it would have crashed.
TEST_F(GemScreens, WithoutAGemThereIsNoTransformationOrExchange) {
    EXPECT_EQ(ItemChange::node(nullptr), nullptr);
    EXPECT_EQ(ItemExchange::node(nullptr), nullptr);
}

// Until its first answer the screen shows no month card, whatever its layout holds, and waits under the net
// wait.
TEST_F(GemScreens, WhileItsQuestionIsOutTheComposeScreenShowsNoMonthCard) {
    // The empty list keeps the first question open, so the screen stays in the state before any
    // answer for as long as the test looks at it.
    server.replyTo(0x5F00, std::vector<Packet>{});
    // The screen is opened directly because the gem's pop-up ends every wait as it goes, and the
    // net wait is what is checked here.
    openScreen(ItemComp::node(bagItem(kRubySlot), nullptr, ItemComp::kBagGem, 1, 0, nullptr));
    runFrames(2);
    EXPECT_EQ(server.next(0x5F00).body, Packet(0).u8(0).u32(kRuby).body);
    EXPECT_TRUE(netWaitShown());
    EXPECT_FALSE(isShown("yueka"));
}

TEST_F(GemScreens, AGemInASocketIsNamedByItsEquipmentAndSocket) {
    Packet info(0x5F01);
    info.u16(2);
    sample::writeItem(info, gem(kRuby, "Ruby", 6)).u16(3);
    sample::writeItem(info, gem(402, "Sunleaf", 4, 29)).u16(1).u32(100);
    sample::writeItem(info, gem(311, "Flawless Ruby", 0));
    server.replyTo(0x5F00, info.u8(0).u32(0).u32(0));
    server.replyTo(0x5F02, Packet(0x5F03).u8(0).u32(0));
    const UnitId blade(0x10006);
    // A socketed gem is named by a 1, the place of its equipment, the eight bytes of the
    // equipment's id and the socket in one byte. The place and the id match the arguments given to
    // node below, and 0x104 keeps its low byte, 4.
    const Bytes socket = Packet(0).u8(1).u8(2).bytes(std::span(blade.getData(), 8)).u8(4).body;
    openScreen(ItemComp::node(bagItem(kRubySlot), nullptr, ItemComp::kSocketGem, 2, 0x104, blade));
    waitForReplies();
    EXPECT_EQ(server.next(0x5F00).body, socket) << "the socket's low byte";
    // Six gems divided by three set the count to 2, the number that ends the compose request
    // below.
    tap("zuidazhi");
    server.replyTo(0x5F00, std::vector<Packet>{});
    tap("hc");
    EXPECT_EQ(server.next(0x5F02).body, Packet(0).bytes(socket).u16(2).body);
    waitForReplies();
    EXPECT_EQ(server.next(0x5F00).body, socket);
    // The question is still unanswered at this point, so a wait would be visible if there were
    // one. A transformation or an exchange differs: its repeated question does wait.
    EXPECT_FALSE(netWaitShown()) << "the question after a compose goes without the net wait";
}

// These tests need the forge open on a worn weapon with its gem tab showing, which the bag fixture
// above does not set up.
class SocketGemCompose : public ForgeFixture {};

TEST_F(SocketGemCompose, TheGemTabShowsItsSocketsAnewOnlyAfterAComposeOfTheirGem) {
    openForgeOnWornWeapon();
    tap("setbutton");
    waitForReplies();
    ASSERT_NE(ItemSet::getInstance(), nullptr);
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    // This is the body by which the tab asks for the sockets of the sword: the place 2, then the
    // equipment's eight id bytes.
    const Bytes reload = Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).body;

    Packet info(0x5F01);
    info.u16(2);
    sample::writeItem(info, gem(kRuby, "Ruby", 6)).u16(3);
    sample::writeItem(info, gem(402, "Sunleaf", 4, 29)).u16(0).u32(100);
    sample::writeItem(info, gem(311, "Flawless Ruby", 0));
    server.replyTo(0x5F00, info.u8(0).u32(0).u32(0));
    server.replyTo(0x5F02, Packet(0x5F03).u8(0).u32(0));
    // Both rounds open, answer and close the same screen, and differ in the compose alone, so a
    // reload can be put down to it.
    const auto composeAndClose = [&](bool compose) {
        openScreen(ItemComp::node(bagItem(kRubySlot), nullptr, ItemComp::kSocketGem, 2, 1, sword));
        waitForReplies();
        if (compose) {
            tap("hc");
            waitForReplies();
        }
        // Requests are forgotten after the compose and before the close, so a 0x580A seen later
        // was caused by closing.
        server.forgetRequests();
        tap("close");
        runFrames(2);
        EXPECT_EQ(findNode<ItemComp>(), nullptr);
    };

    composeAndClose(false);
    // The wait gives a wrong reload time to reach the server before the test says that none came.
    waitForReplies();
    EXPECT_FALSE(server.received(0x580A)) << "nothing was composed";
    composeAndClose(true);
    EXPECT_EQ(server.next(0x580A).body, reload);
}

TEST_F(SocketGemCompose, TheGemOfASocketIsComposedWhereItIsSet) {
    openForgeOnWornWeapon();
    tap("setbutton");
    waitForReplies();
    ItemSet* tab = ItemSet::getInstance();
    ASSERT_NE(tab, nullptr);
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    // The gem has to be set first, since a tap on an empty socket would have no gem detail to
    // open. The first entry of the tab's own bag strip is dragged onto it, and the reply is
    // awaited.
    drag(viewRect(*tab->getPacksack()->getItemShow(0)).centre(), centreOf("eq4"), 1.6);
    waitForReplies();
    tap("eq1");
    ASSERT_TRUE(waitForText("Set it into a socket"));
    runFor(0.6);
    auto* socketDetail = findNode<ItemDetail>();
    ASSERT_NE(socketDetail, nullptr);
    // Setting the gem caused requests of its own; clearing them leaves the compose question as the
    // one to be read.
    server.forgetRequests();
    press(*socketDetail, ItemFunction::Compose);
    EXPECT_EQ(server.next(0x5F00).body, Packet(0).u8(1).u8(2).bytes(std::span(sword.getData(), 8)).u8(1).body)
        << "the socket of the worn sword, not the gem's template";
    waitForReplies();
    EXPECT_NE(findNode<ItemComp>(), nullptr);
    // The socket's pop-up still exists beneath the compose screen and is merely hidden, unlike a
    // closed one.
    EXPECT_FALSE(socketDetail->isVisible());
}

// Transformation.

Packet changeInfo(uint16_t sources, uint16_t required, uint16_t extra, uint32_t perChange, bool waived,
                  uint32_t cardTimes = 0, uint32_t rateAfter = 0, uint32_t source = kRuby) {
    // The reply holds the source gem and the price, the second material with its rate and waiver,
    // one option, and the month card's standing. The option takes a sapphire, 302, and gives a
    // star ruby, 321. Times of 0 also clear the card's flag, so the default arguments mean no
    // card.
    Packet reply(0x5F19);
    sample::writeItem(reply, gem(source, "Ruby", sources)).u32(600);
    sample::writeItem(reply, gem(401, "Iron Ore", extra, 28)).u32(perChange).u8(waived).u8(1);
    sample::writeItem(reply, gem(302, "Sapphire", required, 26));
    sample::writeItem(reply, gem(321, "Star Ruby", 0));
    return reply.u8(cardTimes ? 1 : 0).u32(cardTimes).u32(rateAfter);
}

TEST_F(GemScreens, ATransformationIsChosenInThePickerThenRunAsOftenAsTheGemsAllow) {
    runOnRuby(ItemFunction::TransformGem);
    // A transformation names its gem by template alone, without the leading byte of a compose.
    EXPECT_EQ(server.next(0x5F18).body, Packet(0).u32(kRuby).body);
    auto* change = ItemChange::getInstance();
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->getSurface()->isTouchEnable());
    EXPECT_FALSE(change->getSurface()->getMainRoot()->isEnable());
    EXPECT_TRUE(isShown("wenhao"));
    EXPECT_FALSE(isShown("bsxy1"));
    // One ruby and two pieces of ore go into each change. These needs are known before an option
    // is chosen, but the required gem and the product are not.
    EXPECT_EQ(textOf("bssy2"), "9/1");
    EXPECT_EQ(textOf("bssy4"), "40/2");
    tap("hc");
    EXPECT_EQ(warningLine(), "Choose what the gem becomes first.");

    tap("baoshi3");
    runFrames(2);
    ASSERT_NE(ItemGemSelect::getInstance(), nullptr);
    saveScreenshot("gem_transformation_picker");
    // A cell for each option, side by side four points apart from the strip's start, tagged by its place;
    // the frame stands at half the window's height.
    std::vector<ItemShow*> cells;
    for (ItemShow* each : findAll<ItemShow>())
        if (inPicker(*each))
            cells.push_back(each);
    ASSERT_EQ(cells.size(), 2u) << "the ruby becomes a sapphire or an emerald";
    // The order in which the nodes are found need not be that of the cells, so they are sorted by
    // option before their positions are compared.
    std::ranges::sort(cells, {}, &ItemShow::getEventActionTag);
    EXPECT_EQ(cells[0]->getPositionX(), 0);
    EXPECT_EQ(cells[1]->getPositionX(), cells[0]->getContentSize().width + 4);
    EXPECT_EQ(std::tuple(cells[0]->getTag(), cells[1]->getTag()), std::tuple(0, 1));
    ASSERT_TRUE(find("fw"));
    EXPECT_EQ(find("fw")->node->getPositionY(), engine::Director::instance().getWinSize().height / 2);
    // A touch on the picker's backdrop closes it.
    ASSERT_TRUE(tap("total"));
    runFrames(2);
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
    tap("baoshi3");
    runFrames(2);
    ASSERT_NE(ItemGemSelect::getInstance(), nullptr);
    // The count is raised while the picker is open, so the 1 expected after the choice can come
    // just from the choice itself.
    change->getInputNum(4, 0);
    choose(0);
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
    EXPECT_EQ(change->getSelected(), 0);
    EXPECT_EQ(change->getCount(), 1) << "a choice starts again from one";
    EXPECT_EQ(textOf("bsxy3"), "Sapphire");
    EXPECT_EQ(textOf("bssy3"), "2/1");
    EXPECT_EQ(textOf("bsxy1"), "Star Ruby");
    EXPECT_FALSE(isShown("wenhao"));
    saveScreenshot("gem_transformation");

    tap("zuidazhi");
    // Nine rubies allow nine changes and forty pieces of ore at two each allow twenty, but two
    // sapphires allow just two, and the smallest of the three wins.
    EXPECT_EQ(change->getCount(), 2) << "two sapphires";
    tap("hc");
    // The body names the source, the gem that the option takes and the count, each in 32 bits. The
    // product is not sent.
    EXPECT_EQ(server.next(0x5F20).body, Packet(0).u32(kRuby).u32(302).u32(2).body);
    waitForReplies();
    EXPECT_EQ(playingEffect(), 15);
    EXPECT_TRUE(server.received(0x5F18)) << "asked again";
    // The reply to the repeated question is a new list, and a position in the old one means
    // nothing in it, so the choice is dropped. Two changes took 2 of the 9 rubies.
    EXPECT_EQ(change->getSelected(), -1);
    EXPECT_EQ(textOf("bssy2"), "7/1");
    EXPECT_TRUE(isShown("wenhao"));
}

TEST_F(GemScreens, TheLargestTransformationAndTheMaterialCheckFollowTheReply) {
    struct Case {
        uint16_t sources, required, extra;
        uint32_t perChange;
        bool waived;
        int largest;
    } const cases[] = {{5, 3, 7, 2, false, 3},
                       {5, 3, 7, 2, true, 3},
                       {5, 9, 7, 2, false, 3},
                       {5, 9, 7, 2, true, 5},
                       {0, 0, 0, 0, false, 1}};
    server.replyTo(0x5F18, changeInfo(5, 3, 7, 2, false));
    runOnRuby(ItemFunction::TransformGem);
    auto* change = ItemChange::getInstance();
    ASSERT_NE(change, nullptr);
    for (const Case& each : cases) {
        push(changeInfo(each.sources, each.required, each.extra, each.perChange, each.waived));
        // A pushed list clears the choice, so the option has to be chosen anew for each case
        // before the largest count depends on it.
        change->updateUI(0, true);
        EXPECT_EQ(change->getMaxNum(), each.largest) << each.sources << " " << each.required;
    }
    // The list has one option, so place 1 lies outside it; the call is ignored and the earlier
    // choice stands.
    change->updateUI(1, true);
    EXPECT_EQ(change->getSelected(), 0) << "there is no second option";

    // The month card lowers what is shown; the check before sending keeps the plain rate.
    push(changeInfo(5, 5, 5, 1, false, 2, 3));
    change->updateUI(0, true);
    // Shown are two changes at the plain rate of 1 and two at the card's 3, so 2 + 6 = 8. The
    // check before sending counts 4 x 1 = 4, which the 5 owned cover, and the request goes out
    // although the screen shows 5/8.
    change->getInputNum(4, 0);
    EXPECT_EQ(textOf("bssy4"), "5/8");
    server.replyTo(0x5F20, Packet::refusal(0x5F21, "Not now."));
    tap("hc");
    EXPECT_EQ(server.next(0x5F20).body, Packet(0).u32(kRuby).u32(302).u32(4).body);
    waitForReplies();
    // Six changes need six rubies and only five are owned, so the check stops them and the warning
    // is the screen's own.
    change->getInputNum(6, 0);
    tap("hc");
    EXPECT_EQ(warningLine(), "You have not enough of the gem or its material.");

    // A waived second material is not checked before sending: the server decides.
    push(changeInfo(5, 5, 5, 1, true));
    change->updateUI(0, true);
    // The same six changes are sent this time, with five rubies and five sapphires owned; the
    // waiver in the reply is what differs from the case just above.
    change->getInputNum(6, 0);
    server.forgetRequests();
    tap("hc");
    EXPECT_EQ(server.next(0x5F20).body, Packet(0).u32(kRuby).u32(302).u32(6).body);
    waitForReplies();

    // After the last gems the source shows none, and the material what the last change left of it.
    push(changeInfo(5, 5, 9, 2, false));
    change->updateUI(0, true);
    change->getInputNum(2, 0);
    // A reply with this result and no list tells the screen that the gems are used up. It keeps
    // the last list and works out what is left: of nine pieces of ore, two changes at two each
    // used 4, which leaves 5.
    push(Packet(0x5F19, 2));
    EXPECT_EQ(textOf("bssy2"), "0/1");
    EXPECT_EQ(colorOf("bssy2"), red());
    EXPECT_EQ(textOf("bssy4"), "5/2") << "two changes of two each";
    EXPECT_EQ(change->getSelected(), -1);
    change->updateUI(0, true);
    // Three changes would use 6 of the 5 left. Subtracting would go below zero, so the number is
    // kept.
    change->getInputNum(3, 0);
    push(Packet(0x5F19, 2));
    EXPECT_EQ(textOf("bssy4"), "5/2") << "less than three changes use is left alone";
    tap("baoshi3");
    EXPECT_EQ(warningLine(), "You have not enough of the gem or its material.");

    // An ordinary refusal of the question closes the screen after its message, whereas a refused
    // change, as above, leaves it open.
    push(Packet::refusal(0x5F19, "The gem has cracked."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "The gem has cracked.");
    EXPECT_EQ(ItemChange::getInstance(), nullptr);
}

// The badge follows the first answer and each change; the counts that the player lacks turn red; the server's
// source gem, not the one the screen was opened on, is what a change and the question after it name.
TEST_F(GemScreens, ATransformationShowsWhatIsShortInRedAndTheMonthCardAsTheAnswersSay) {
    constexpr uint32_t kEmerald = 303;
    const uint32_t money = uint32_t(userData().getMoney());
    // The colour checks below divide the money by the price of 600, and this makes sure that the
    // result is at least one change.
    ASSERT_GE(money, 600u);
    server.replyTo(0x5F18, changeInfo(2, 1, 3, 2, false, 0, 0, kEmerald));
    runOnRuby(ItemFunction::TransformGem);
    EXPECT_EQ(server.next(0x5F18).body, Packet(0).u32(kRuby).body);
    auto* change = ItemChange::getInstance();
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(isShown("yueka") || isShown("times")) << "no month card";
    // Until an option is chosen its slot holds the plus, playing over and over at its top right corner, and
    // the product's slot tells nothing; the source's and the material's tell their gems.
    engine::Node* optionSlot = LayoutView(change->getSurface()).get("baoshi3");
    ASSERT_NE(optionSlot, nullptr);
    // The animation is searched for on each call instead of being kept, because choosing an option
    // removes it and a stored pointer would then be stale.
    const auto plus = [&]() -> ui::SimpleAnimat* {
        for (engine::Node* child : optionSlot->getChildren())
            if (auto* animation = dynamic_cast<ui::SimpleAnimat*>(child))
                return animation;
        return nullptr;
    };
    ASSERT_NE(plus(), nullptr);
    EXPECT_EQ(plus()->getPosition(), engine::Point(optionSlot->getContentSize().width - 15, 15));
    EXPECT_TRUE(plus()->isPlayed() && plus()->getEnableCyc());
    // The template whose description a tap on the slot asks for; -1 when it asks for none.
    const auto describedOnVipTap = [&](const std::string& slot) -> int64_t {
        server.forgetRequests();
        tap(slot);
        waitForReplies();
        if (!server.received(0x2B50))
            return -1;
        const uint32_t asked = server.next(0x2B50).u32();
        runFor(0.6);
        findNode<ItemDetail>()->setClosedEvent();
        runFrames(2);
        return asked;
    };
    EXPECT_EQ(describedOnVipTap("baoshi1"), -1);
    EXPECT_EQ(describedOnVipTap("baoshi2"), kEmerald);
    EXPECT_EQ(describedOnVipTap("baoshi4"), 401);
    tap("baoshi3");
    runFrames(2);
    choose(0);
    EXPECT_EQ(plus(), nullptr);
    EXPECT_EQ(describedOnVipTap("baoshi1"), 321) << "the product";
    ASSERT_EQ(change->getSelected(), 0);
    struct Case {
        int count;
        bool sourceShort, requiredShort, extraShort;
    } const cases[] = {{1, false, false, false}, {2, false, true, true}, {3, true, true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.count);
        change->getInputNum(each.count, 0);
        EXPECT_EQ(colorOf("bssy2"), each.sourceShort ? red() : white());
        EXPECT_EQ(colorOf("bssy3"), each.requiredShort ? red() : white());
        EXPECT_EQ(colorOf("bssy4"), each.extraShort ? red() : white());
    }
    // Division rounds down, so this count is the largest that the money pays for, and one more is
    // the first that it does not.
    change->getInputNum(int(money / 600), 0);
    EXPECT_EQ(colorOf("feiyong1"), white()) << "as much as the player has";
    change->getInputNum(int(money / 600) + 1, 0);
    EXPECT_EQ(colorOf("feiyong1"), red());

    change->getInputNum(1, 0);
    // A change's answer carries a flag and the times, as a compose's does. The first reply had no
    // card, so the badge and the 4 expected below come from here.
    server.replyTo(0x5F20, Packet(0x5F21).u8(1).u32(4));
    tap("hc");
    EXPECT_EQ(server.next(0x5F20).body, Packet(0).u32(kEmerald).u32(302).u32(1).body);
    waitForReplies();
    EXPECT_EQ(server.next(0x5F18).body, Packet(0).u32(kEmerald).body) << "asked again";
    EXPECT_TRUE(isShown("yueka") && isShown("times"));
    EXPECT_EQ(textOf("times"), "4");
    push(Packet(0x5F21).u8(2).u32(4));
    waitForReplies();
    EXPECT_FALSE(isShown("yueka") || isShown("times")) << "only a 1 is a month card";

    // The last byte of the second line says that there are no options. The gem and its material
    // are in good supply, so the warning below is about the empty list and not about a shortage.
    Packet none(0x5F19);
    sample::writeItem(none, gem(kEmerald, "Emerald", 2)).u32(600);
    sample::writeItem(none, gem(401, "Iron Ore", 3, 28)).u32(2).u8(0).u8(0);
    push(none.u8(0).u32(0).u32(0));
    waitForReplies();
    tap("baoshi3");
    EXPECT_EQ(warningLine(), "This gem cannot become anything else.");
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
}

// Exchange.

TEST_F(GemScreens, AnExchangeTakesTheChosenGemForEveryOneGiven) {
    runOnRuby(ItemFunction::Exchange);
    EXPECT_EQ(server.next(0x5F2C).body, Packet(0).u32(kRuby).body);
    auto* exchange = ItemExchange::getInstance();
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(exchange->getSurface()->isTouchEnable());
    EXPECT_FALSE(exchange->getSurface()->getMainRoot()->isEnable());
    EXPECT_FALSE(LayoutView(exchange->getSurface()).get("totalcontainers")->isEnable());
    EXPECT_EQ(textOf("bssy1"), "9/1");
    EXPECT_EQ(textOf("feiyong1"), "250");
    // The fee and the number owned are known already, but a count has no meaning without a target,
    // so the keypad does not open.
    tap("shuru");
    EXPECT_EQ(warningLine(), "Choose the gem to take first.");

    tap("baoshi2");
    runFrames(2);
    ASSERT_NE(ItemExchangeGemSelect::getInstance(), nullptr);
    saveScreenshot("gem_exchange_picker");
    choose(1);
    EXPECT_EQ(server.next(0x5F30).body, Packet(0).u32(303).u8(1).body);
    EXPECT_EQ(exchange->getSelected(), 1);
    EXPECT_EQ(textOf("bsxy2"), "Emerald");
    // Each gem taken costs one ruby, so nine rubies allow nine, and the fee is 9 x 250 = 2250.
    tap("zuidazhi");
    EXPECT_EQ(textOf("bssy1"), "9/9");
    EXPECT_EQ(textOf("bssy2"), "X 9");
    EXPECT_EQ(textOf("feiyong1"), "2250");
    saveScreenshot("gem_exchange");
    // Choosing a target again starts its count over.
    tap("baoshi2");
    runFrames(2);
    // The same target is chosen again, and the count still falls from 9 to 1: the act of choosing
    // resets it, not a change of target.
    choose(1);
    EXPECT_EQ(exchange->getCount(), 1);
    EXPECT_EQ(textOf("bssy2"), "X 1");
    EXPECT_EQ(textOf("feiyong1"), "250");
    tap("zuidazhi");
    // A refused exchange is the server's word, and the choice stays.
    push(Packet::refusal(0x5F2F, "The exchange failed."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "The exchange failed.");
    ASSERT_EQ(ItemExchange::getInstance(), exchange);
    EXPECT_EQ(exchange->getSelected(), 1);
    // The source's slot shows the source gem's detail.
    server.forgetRequests();
    tap("baoshi1");
    EXPECT_EQ(server.next(0x2B50).body, Packet(0).u32(kRuby).body);
    waitForReplies();
    ASSERT_NE(findNode<ItemDetail>(), nullptr);
    findNode<ItemDetail>()->setClosedEvent();
    runFrames(2);

    tap("hc");
    // Source, target and count are sent in 32 bits each; the count is the 9 set before the
    // refusal, which had left it alone.
    EXPECT_EQ(server.next(0x5F2E).body, Packet(0).u32(kRuby).u32(303).u32(9).body);
    waitForReplies();
    EXPECT_EQ(playingEffect(), 18);
    EXPECT_TRUE(std::ranges::any_of(host.audio().effects, [](const RecordingAudio::Sound& sound) {
        return std::filesystem::path(sound.path).stem() == "dakong";
    }));
    EXPECT_EQ(textOf("bssy1"), "0/1") << "all the rubies went";
    EXPECT_EQ(colorOf("bssy1"), red());
    EXPECT_EQ(exchange->getSelected(), -1);
    EXPECT_TRUE(isShown("wenhao"));
    EXPECT_FALSE(isShown("bsxy2") || isShown("bssy2"));
    // The slot is looked up on each call, and just the ItemShow nodes directly under it are
    // counted, so items in the bag or the source's slot do not matter.
    const auto targetSlots = [&] {
        const engine::Node* slot = LayoutView(exchange->getSurface()).get("baoshi2");
        return std::ranges::count_if(findAll<ItemShow>(),
                                     [&](const ItemShow* each) { return each->getParent() == slot; });
    };
    EXPECT_EQ(targetSlots(), 0) << "the target went with the choice";
    // The largest count is 1 and not 0 when no gems are left. What stops an exchange then is the
    // warning on the next tap.
    EXPECT_EQ(exchange->getMaxNum(), 1);
    tap("baoshi2");
    EXPECT_EQ(warningLine(), "You have none of this gem left.");

    // Choosing none takes the target away again.
    exchange->updateUI(0, false);
    EXPECT_FALSE(isShown("wenhao"));
    // A place of -1 means no choice and is accepted, so the question mark returns in the slot
    // where the target stood.
    exchange->updateUI(-1, true);
    EXPECT_EQ(exchange->getSelected(), -1);
    EXPECT_TRUE(isShown("wenhao"));

    // Gems owned again show their count in white.
    Packet again(0x5F2D);
    // The number of targets is 0 here, and the fee follows it directly. The four rubies are what
    // the count and its colour are checked against.
    again.u32(kRuby).string("Ruby").u16(4).u16(25).u8(2).u8(1).u16(0).u32(100);
    push(again);
    runFrames(2);
    EXPECT_EQ(textOf("bssy1"), "4/1");
    EXPECT_EQ(colorOf("bssy1"), white());
}

TEST_F(GemScreens, AnExchangeNamesTheSourceGemOfItsReply) {
    constexpr uint32_t kSapphire = 302;
    Packet info(0x5F2D);
    // The screen is opened on a ruby but the reply speaks of a sapphire, so the two templates tell
    // which of them a later request uses.
    info.u32(kSapphire).string("Sapphire").u16(4).u16(26).u8(2).u8(1).u16(1);
    info.u32(303).string("Emerald").u16(0).u16(27).u8(2).u8(1).u32(100);
    server.replyTo(0x5F2C, info);
    // The answer to an exchange has no body; the new numbers come with the question that follows
    // it.
    server.replyTo(0x5F2E, Packet(0x5F2F));
    runOnRuby(ItemFunction::Exchange);
    EXPECT_EQ(server.next(0x5F2C).body, Packet(0).u32(kRuby).body);
    tap("baoshi2");
    runFrames(2);
    choose(0);
    ASSERT_EQ(ItemExchange::getInstance()->getSelected(), 0);
    tap("hc");
    EXPECT_EQ(server.next(0x5F2E).body, Packet(0).u32(kSapphire).u32(303).u32(1).body);
    waitForReplies();
    EXPECT_EQ(server.next(0x5F2C).body, Packet(0).u32(kSapphire).body) << "asked again";
}

TEST_F(GemScreens, AnExchangeWithoutTargetsOffersNoneAndARefusalClosesIt) {
    Packet lone(0x5F2D);
    // Four rubies are owned, so the warning is about the missing targets and not the "none left"
    // of an empty supply.
    lone.u32(kRuby).string("Ruby").u16(4).u16(25).u8(2).u8(1).u16(0).u32(100);
    server.replyTo(0x5F2C, lone);
    runOnRuby(ItemFunction::Exchange);
    tap("baoshi2");
    EXPECT_EQ(warningLine(), "This gem cannot be exchanged for another.");
    EXPECT_EQ(ItemExchangeGemSelect::getInstance(), nullptr);
    push(Packet::refusal(0x5F2D, "Exchanges are closed today."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "Exchanges are closed today.");
    EXPECT_EQ(ItemExchange::getInstance(), nullptr);
}

TEST_F(GemScreens, ATransformationOrExchangeWithoutItsPageClosesOnTheFirstAnswer) {
    // Both pages are lost before either screen is made. The screens still come into being and send
    // their questions, and the answer is what makes them close.
    loseFile("hecheng/ui_bianhuan.gui.xml");
    loseFile("hecheng/ui_duihuan.gui.xml");
    runOnRuby(ItemFunction::TransformGem);
    runFrames(2);
    EXPECT_EQ(ItemChange::getInstance(), nullptr);
    runOnRuby(ItemFunction::Exchange);
    runFrames(2);
    EXPECT_EQ(ItemExchange::getInstance(), nullptr);
}

TEST_F(GemScreens, AChoiceGoesOnlyToTheScreenWhosePickerOfferedIt) {
    runOnRuby(ItemFunction::TransformGem);
    auto* change = ItemChange::getInstance();
    ASSERT_NE(change, nullptr);
    runOnRuby(ItemFunction::Exchange);
    auto* exchange = ItemExchange::getInstance();
    ASSERT_NE(exchange, nullptr);
    tap("baoshi2");
    runFrames(2);
    ASSERT_NE(ItemExchangeGemSelect::getInstance(), nullptr);
    // Place 0 exists in both lists, and both pickers use the same choose button. A choice sent to
    // the wrong screen would therefore set the transformation to 0 instead of failing unseen.
    choose(0);
    EXPECT_EQ(exchange->getSelected(), 0);
    EXPECT_EQ(change->getSelected(), -1) << "the transformation's options are another list";
}

TEST_F(GemScreens, AChoiceOfTheTransformationLeavesTheExchangeBeneathAlone) {
    runOnRuby(ItemFunction::Exchange);
    auto* exchange = ItemExchange::getInstance();
    ASSERT_NE(exchange, nullptr);
    runOnRuby(ItemFunction::TransformGem);
    auto* change = ItemChange::getInstance();
    ASSERT_NE(change, nullptr);
    tap("baoshi3");
    runFrames(2);
    ASSERT_NE(ItemGemSelect::getInstance(), nullptr);
    // The order of the screens is turned round from the test above, so that neither wins merely by
    // being the one on top. Place 1 is valid in both lists as well.
    choose(1);
    EXPECT_EQ(change->getSelected(), 1);
    EXPECT_EQ(exchange->getSelected(), -1) << "the exchange's targets are another list";
}

// Each opens as a page of its own over the world: a touch beside its window reaches nothing beneath it.
TEST_F(GemScreens, ATouchBesideATransformationOrExchangeReachesNothingBeneath) {
    for (const ItemFunction function : {ItemFunction::TransformGem, ItemFunction::Exchange}) {
        SCOPED_TRACE(functionName(function));
        runOnRuby(function);
        Screen* screen = function == ItemFunction::TransformGem
                             ? static_cast<Screen*>(ItemChange::getInstance())
                             : ItemExchange::getInstance();
        ASSERT_TRUE(screen);
        const engine::Rect window = viewRect(*LayoutView(screen->getSurface()).get("totalcontainers"));
        // There must be room to the left of the window, since the touch below falls halfway
        // between the screen's edge and the window's side.
        ASSERT_GT(window.minX(), 40);
        tap(engine::Point{window.minX() / 2, window.centre().y});
        const engine::Node* touched = engine::Director::instance().getLatestTouchUpNode();
        // The touched node may be any child of the screen, so its parents are climbed until the
        // screen is met. A touch that went to something beneath ends at null and fails the
        // comparison.
        while (touched && touched != screen)
            touched = touched->getParent();
        EXPECT_EQ(touched, screen);
        // The first screen has to go before the second round, or its backdrop would still be there
        // to take part in the touch.
        closeScreens();
        runFrames(2);
    }
}

/// Four rubies, each to be exchanged for an emerald.
Packet emeraldForRuby(uint16_t emeraldsOwned) {
    // The argument is the number of emeralds owned, which a picker's cell shows; the four rubies
    // are what the exchange can spend.
    Packet reply(0x5F2D);
    reply.u32(kRuby).string("Ruby").u16(4).u16(25).u8(2).u8(1).u16(1);
    reply.u32(303).string("Emerald").u16(emeraldsOwned).u16(27).u8(2).u8(1);
    return reply.u32(100);
}

// Each request of a transformation or an exchange waits under the net wait for its answer: the first
// question, the trade, and the question that follows a trade.
TEST_F(GemScreens, ATransformationOrExchangeWaitsForEachOfItsAnswers) {
    struct Case {
        ItemFunction function;
        uint16_t info, trade;
        Packet offers, traded;
        const char* pickerSlot;
    } const cases[] = {
        {ItemFunction::TransformGem, 0x5F18, 0x5F20, changeInfo(9, 2, 40, 2, false),
         Packet(0x5F21).u8(0).u32(0), "baoshi3"},
        {ItemFunction::Exchange, 0x5F2C, 0x5F2E, emeraldForRuby(0), Packet(0x5F2F), "baoshi2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(functionName(each.function));
        // With neither request answered, each wait lasts until the test pushes the packet itself,
        // and can be seen in between.
        server.replyTo(each.info, std::vector<Packet>{});
        server.replyTo(each.trade, std::vector<Packet>{});
        // Opened at once: the pop-up that opens it ends every wait as it goes.
        if (each.function == ItemFunction::TransformGem)
            openScreen(ItemChange::node(bagItem(kRubySlot)));
        else
            openScreen(ItemExchange::node(bagItem(kRubySlot)));
        runFrames(2);
        EXPECT_TRUE(netWaitShown()) << "the first question";
        push(each.offers);
        waitForReplies();
        ASSERT_FALSE(netWaitShown());
        tap(each.pickerSlot);
        runFrames(2);
        choose(0);
        // The first question is forgotten here, so the one found after the trade must be the
        // repeated one.
        server.forgetRequests();
        tap("hc");
        EXPECT_TRUE(server.received(each.trade));
        EXPECT_TRUE(netWaitShown()) << "the trade";
        // The trade's answer ends its wait and sets off the next question. That one is unanswered
        // too, so the wait expected below belongs to it.
        push(each.traded);
        waitForReplies();
        EXPECT_TRUE(server.received(each.info)) << "asked again";
        EXPECT_TRUE(netWaitShown()) << "the question after the trade";
        server.restore(each.info);
        server.restore(each.trade);
        closeScreens();
        runFrames(2);
    }
}

// The strip of a picker lets its cells take touches, and its frame moves right of where its layout puts it,
// whatever that layout says; a transformation's cell shows the item that each option also takes, an
// exchange's the gem offered with the number owned.
TEST_F(GemScreens, APickersCellsShowWhatIsChosenAndAnswerTouchesWhateverTheLayoutSays) {
    constexpr char kPickerLayout[] = "zhuanyuan/ui_zhuangyuan2.gui.xml";
    // The layout is changed to switch off touches for the strip's children, so the tap on a cell
    // further down works just because the picker switches them on again.
    setInFile(kPickerLayout, "zz", "enable_childs", "false");
    setInFile(kPickerLayout, "fw", "x", "37");
    server.replyTo(0x5F18, changeInfo(9, 2, 40, 2, false));
    server.replyTo(0x5F2C, emeraldForRuby(6));
    struct Case {
        ItemFunction function;
        const char* pickerSlot;
        int16_t icon, count;
    } const cases[] = {
        {ItemFunction::TransformGem, "baoshi3", 26, 2}, // the sapphire that the option takes, two owned
        {ItemFunction::Exchange, "baoshi2", 27, 6},     // the emerald, six owned
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(functionName(each.function));
        runOnRuby(each.function);
        tap(each.pickerSlot);
        runFrames(2);
        std::vector<ItemShow*> cells;
        for (ItemShow* cell : findAll<ItemShow>())
            if (inPicker(*cell))
                cells.push_back(cell);
        ASSERT_EQ(cells.size(), 1u);
        // The data is read in the next statement, so a cell without any has to end the test here.
        ASSERT_TRUE(cells.front()->getData());
        EXPECT_EQ(std::tuple(cells.front()->getData()->iconId, cells.front()->getData()->count),
                  std::tuple(each.icon, each.count));
        ASSERT_TRUE(find("fw"));
        // The layout now says 37, and the picker adds 100 to whatever it finds there: 37 + 100 =
        // 137.
        EXPECT_EQ(find("fw")->node->getPositionX(), 137);
        tap(*cells.front());
        waitForReplies();
        EXPECT_NE(findNode<ItemDetail>(), nullptr) << "the cell's detail, with its choose button";
        closeScreens();
        runFrames(2);
    }
}

TEST_F(GemScreens, ANewListClosesThePickerAndTheGemPopUpAboveIt) {
    // The pop-up's choice is a position in the list it was opened over; a new list closes it unchosen.
    for (const ItemFunction function : {ItemFunction::TransformGem, ItemFunction::Exchange}) {
        // Both kinds of screen go through the same steps: open the picker, open a cell's pop-up,
        // and let a new list arrive while both are still up.
        runOnRuby(function);
        const bool transform = function == ItemFunction::TransformGem;
        tap(transform ? "baoshi3" : "baoshi2");
        runFrames(2);
        std::vector<ItemShow*> cells;
        // The choose helper is not used because it would press the choose button, and here the
        // pop-up has to stay open and undecided. Place 1 is the second option of the list.
        for (ItemShow* each : findAll<ItemShow>())
            if (inPicker(*each) && each->getEventActionTag() == 1)
                cells.push_back(each);
        ASSERT_EQ(cells.size(), 1u);
        tap(*cells.front());
        waitForReplies();
        ASSERT_NE(findNode<ItemDetail>(), nullptr);
        // Asking again outside the screen makes the server send a fresh list, as happens after a
        // trade.
        if (transform)
            SendHandler::gemChangeInfo(kRuby);
        else
            SendHandler::gemExchangeInfo(kRuby);
        waitForReplies();
        runFrames(2);
        EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
        EXPECT_EQ(ItemExchangeGemSelect::getInstance(), nullptr);
        EXPECT_EQ(findNode<ItemDetail>(), nullptr) << "the pop-up over the old list went with its picker";
        // No choice may survive from the pop-up: its place 1 could stand for a different gem in
        // the new list.
        EXPECT_EQ(transform ? ItemChange::getInstance()->getSelected()
                            : ItemExchange::getInstance()->getSelected(),
                  -1);
        closeScreens();
        runFrames(2);
    }
}

} // namespace
} // namespace test
