// The refining tab as it is played against the stand-in forge, and as it reads the replies that matter.

#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "tests/Classes/item/forge/ForgeFixture.h"

#include <filesystem>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;
using Mode = ItemRefining::Mode;

// The need comes first here, but the panel writes what the role has first: {9, 5} is shown as
// "5/9".
struct Material {
    uint16_t need;
    uint16_t have;
};

/// A materials reply: `plusLevel`, the materials, the cost, then the info block with one attribute a list.
Packet materialsReply(std::vector<Material> materials, uint32_t cost, uint32_t lucky = 0,
                      uint32_t luckyMax = 1000, uint16_t stones = 5, uint8_t result = 0,
                      std::string_view text = "") {
    // A `result` other than 0 makes this a refusal with `text` as its reason, yet the whole body
    // still follows, so the tab has a state to show.
    Packet reply(0x2B41, result);
    reply.u8(2).u8(0).u8(materials.size());
    // The ids count up from 401, so the second material is 402. The test that taps its slot relies
    // on that number.
    uint32_t templateId = 401;
    for (const Material& each : materials)
        reply.u32(templateId++).u16(28).u8(2).string("Ore").u16(each.need).u16(each.have);
    reply.u32(cost).string(text);
    // The four lists are told apart by their order alone: base and rate as they are now, then base
    // and rate after the step.
    for (int list = 0; list < 4; ++list)
        reply.u8(1).string("Attack").u32(0).u32(1234);
    // The id 901 is the lucky stone's, which a tap on its slot asks for. `stones` is written
    // twice, as the 16-bit and as the 32-bit number behind it. A caller that passes 0 empties
    // both.
    reply.u32(lucky).u32(luckyMax).u32(901).u32(34).u8(2).u16(stones).u32(stones);
    return reply.u8(1).u32(3);
}

class Refining : public ForgeFixture {
protected:
    // No button is tapped, because the forge opens on this tab.
    ItemRefining& openRefining() {
        openForgeOnWornWeapon();
        EXPECT_TRUE(ItemRefining::getInstance());
        return *ItemRefining::getInstance();
    }
    LayoutView page() const { return LayoutView(ItemRefining::getInstance()->getSurface()); }
    // The label hangs on the bar and the bar on "expimage", so it is found in two steps by tag.
    // Without a bar the result is null, which callers assert on.
    engine::LabelTTF* luckyLabel() const {
        auto* bar = page().get("expimage")->getChildByTag(123);
        EXPECT_TRUE(dynamic_cast<engine::ProgressTimer*>(bar));
        return bar ? dynamic_cast<engine::LabelTTF*>(bar->getChildByTag(1234)) : nullptr;
    }
    /// The colour that the rich text on `label` opens with.
    uint32_t colourOn(const char* label) const {
        // The first rich text found decides, by the colour of its first character. With none, the
        // failure is recorded and 0 returned, so the test runs on to its other checks.
        for (engine::Node* child : page().get(label)->getChildren())
            if (const auto* shown = dynamic_cast<const TextShow*>(child))
                return shown->getLayer()->getText().attributeAt(0).color.toARGB();
        ADD_FAILURE() << "no text on " << label;
        return 0;
    }
    /// How often the sound of that name has played.
    long played(std::string_view sound) {
        // Sounds are matched by file name without folder and extension. The record is not cleared
        // between steps, so the counts add up over a test.
        return std::ranges::count_if(host.audio().effects, [&](const test::RecordingAudio::Sound& each) {
            return std::filesystem::path(each.path).stem() == sound;
        });
    }
    /// The look of the title where `character` first stands in it.
    qv::TextAttribute titleAt(char32_t character) const {
        // The place of the character in the plain string is also its index among the attributes,
        // so colour and size belong to exactly that character.
        for (engine::Node* child : page().get("zbname1")->getChildren()) {
            if (const auto* shown = dynamic_cast<const TextShow*>(child)) {
                const qv::AttributedString& text = shown->getLayer()->getText();
                const size_t at = text.toWString().find(character);
                if (at != std::u32string::npos)
                    return text.attributeAt(at);
            }
        }
        ADD_FAILURE() << "no such character in the title";
        return {};
    }
    int playingEffect() const {
        // Zero stands for no effect playing.
        return EffectCartoon::current() ? EffectCartoon::current()->getCurrentKind() : 0;
    }
    /// Refines once with the forge's next outcome.
    void refineOnce() {
        // The request is checked before the wait, so a tap that sends nothing shows up here. The
        // forge hands out its outcomes in a fixed order: refined, failed with the level kept, then
        // worn down.
        tap("jl");
        EXPECT_TRUE(server.next(0x2B42).type);
        waitForReplies();
    }
};

TEST_F(Refining, ShowsTheMaterialsAndRefinesThroughEveryOutcomeToTheRepair) {
    // The quality must be set before the tab opens, since the title is drawn from the item then.
    wornItem(kWornWeapon)->quality = 2; // A title in the quality's blue, not in white.
    ItemRefining& screen = openRefining();
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    EXPECT_EQ(server.next(0x2B40).body,
              Packet(0).u8(2).u16(kWornWeapon).bytes(std::span(sword.getData(), 8)).body);
    EXPECT_TRUE(showsText("Training Sword"));
    // Counting catches a redraw that adds a title without taking the old one away, which a search
    // for the text alone would miss.
    int titles = 0;
    for (engine::Node* child : page().get("zbname1")->getChildren()) {
        if (dynamic_cast<TextShow*>(child)) {
            ++titles;
            EXPECT_EQ(child->getZOrder(), 1) << "the title lies over the label";
        }
    }
    EXPECT_EQ(titles, 1);
    EXPECT_TRUE(showsText("40/4")) << "iron ore, had and needed";
    EXPECT_EQ(page().textOf("qian"), "150");
    // With an empty purse the next check would prove little, as a label left at "0" would pass it
    // too.
    ASSERT_NE(userData().getMoney(), 0);
    EXPECT_EQ(page().textOf("jinbi3"), std::to_string(userData().getMoney()));
    EXPECT_EQ(colourOn("zbname1"), 0xFF3D84DCu);
    EXPECT_EQ(screen.mode(), Mode::Refine);
    saveScreenshot("forge-refining");

    refineOnce();
    EXPECT_EQ(playingEffect(), EffectCartoon::kRefined);
    EXPECT_EQ(played("jinglian_s1"), 1);
    EXPECT_EQ(played("jinglian_l1"), 0);
    EXPECT_TRUE(showsText("+1"));
    EXPECT_EQ(titleAt(U'+').color.toARGB(), 0xFF63FF02u) << "the level in green";
    EXPECT_EQ(titleAt(U'+').size, 18);
    // The first step used 4 of the 40 ore, which leaves 36, and the next step needs 8.
    EXPECT_TRUE(showsText("36/8")) << "what is left against the next step's materials";
    // Lets the effect run its course, so that the next one seen belongs to the next outcome.
    runFor(4);
    refineOnce();
    EXPECT_EQ(playingEffect(), EffectCartoon::kRefineFailed);
    EXPECT_EQ(played("jinglian_l1"), 1);
    EXPECT_TRUE(showsText("+1")) << "the level is kept";
    runFor(4);
    refineOnce();
    EXPECT_EQ(playingEffect(), EffectCartoon::kRefineWornDown);
    // One of each sound has played by now, so a sum still at 2 means that this outcome added none.
    EXPECT_EQ(played("jinglian_s1") + played("jinglian_l1"), 2) << "wearing the item down plays no sound";
    EXPECT_TRUE(ItemRefining::isRepair());
    EXPECT_EQ(screen.mode(), Mode::Repair);
    EXPECT_TRUE(showsText("needs repair"));
    EXPECT_EQ(titleAt(U'(').color.toARGB(), 0xFFFF0000u) << "the repair mark in red";
    EXPECT_FALSE(showsText("+1"));
    // While the item waits for its repair, the panel shows two materials only.
    push(materialsReply({{1, 1}, {1, 1}, {9, 5}}, 10));
    // Both of the first two materials read "1/1"; the third, {9, 5}, would have added "5/9".
    EXPECT_TRUE(showsText("1/1"));
    EXPECT_FALSE(showsText("5/9")) << "the third slot is left as it was";
    runFor(4);

    tap("jl");
    // In repair mode the same button takes another road: 0x2B44 asks for the price, the answer
    // opens the question, and confirming it sends 0x2B46.
    EXPECT_TRUE(server.next(0x2B44).type);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Repair the Training Sword for 200 gold?"));
    runFor(0.3);
    saveScreenshot("forge-refining-repair");
    confirm();
    EXPECT_EQ(server.next(0x2B46).body,
              Packet(0).u8(2).u8(1).u16(kWornWeapon).bytes(std::span(sword.getData(), 8)).body);
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("as good as new"));
    // The repair has to clear the item's mark as well as the tab's mode, or the button would go on
    // asking for repairs.
    EXPECT_FALSE(ItemRefining::isRepair());
    EXPECT_EQ(screen.mode(), Mode::Refine);
    EXPECT_FALSE(showsText("needs repair"));
}

TEST_F(Refining, AnItemThatComesDamagedIsRepairedFirst) {
    // Set on the item before the forge opens, as the tab decides on its mode from the item's
    // flags. The other flags are kept.
    wornItem(kWornWeapon)->functionFlags |= 0x2; // worn down by an earlier refining
    ItemRefining& screen = openRefining();
    EXPECT_TRUE(ItemRefining::isRepair());
    EXPECT_EQ(screen.mode(), Mode::Repair);
    EXPECT_TRUE(showsText("needs repair"));
    server.forgetRequests();
    tap("jl");
    EXPECT_TRUE(server.next(0x2B44).type);
    // No refining may be sent for a damaged item, not even beside the repair question.
    EXPECT_FALSE(server.received(0x2B42));
}

TEST_F(Refining, TheLuckyBarShowsItsShareCutDownAndFullOnlyAtTheTop) {
    openRefining();
    // The bar fills from the left, drawn upside down from under the hidden "jingyan".
    auto* bar = dynamic_cast<engine::ProgressTimer*>(page().get("expimage")->getChildByTag(123));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BarFromLeft);
    // With its scale at -1 and its anchor at the bottom, the bar is drawn downwards from its
    // position. It is therefore placed one bar height higher: with "jingyan" at 100 and a height
    // of 20 it stands at 120 and reaches down to 100.
    EXPECT_EQ(bar->getScaleY(), -1.0f);
    EXPECT_EQ(bar->getAnchorPoint().x, 0.0f);
    EXPECT_EQ(bar->getAnchorPoint().y, 0.0f);
    EXPECT_FALSE(page().isVisible("jingyan"));
    EXPECT_EQ(bar->getPositionX(), page().get("jingyan")->getPositionX());
    EXPECT_FLOAT_EQ(bar->getPositionY(),
                    page().get("jingyan")->getPositionY() + bar->getContentSize().height);
    // Its share is written in the middle of the bar.
    ASSERT_TRUE(luckyLabel());
    EXPECT_EQ(luckyLabel()->getFontName(), "Arial");
    EXPECT_EQ(luckyLabel()->getFontSize(), 18);
    EXPECT_EQ(luckyLabel()->getPosition(), bar->getContentSize().centre());
    // 9995 of 10000 is 99.95%, which rounding would turn into 100.0% on a bar that is not full, so
    // it is cut to 99.9%. A maximum of 0 must neither be divided by nor count as full, although
    // the value has reached it. 1500 of 1000 lies past the top and counts as full.
    const struct {
        uint32_t value, max;
        const char* label; ///< Null when it is hidden.
        bool full;
    } cases[] = {
        {9995, 10000, "99.9%", false}, {995, 1000, "99.5%", false}, {1000, 1000, nullptr, true},
        {0, 0, "0.0%", false},         {1500, 1000, nullptr, true}, {250, 1000, "25.0%", false},
    };
    for (const auto& each : cases) {
        push(materialsReply({{1, 1}}, 10, each.value, each.max));
        // Looked up again after each reply, so that no pointer is kept across a redraw.
        engine::LabelTTF* label = luckyLabel();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->isVisible(), each.label != nullptr) << each.value;
        // A hidden label's text is left open, as nobody sees it.
        if (each.label) {
            EXPECT_EQ(label->getString(), each.label) << each.value;
        }
        EXPECT_EQ(page().isVisible("max"), each.full) << each.value;
    }
    // A refused reply says why and still shows its state, without the share.
    push(materialsReply({{1, 1}}, 10, 300, 1000, 5, 1, "The smithy is closed."));
    EXPECT_EQ(warningLine(), "The smithy is closed.");
    // 300 of 1000 would read 30.0%, so the label is hidden because of the refusal and not because
    // the bar is full.
    EXPECT_FALSE(luckyLabel()->isVisible());
    EXPECT_FALSE(page().isVisible("max"));
    // Stones that raise the value show the share again.
    push(Packet(0x2B63).u32(400).u32(1000).u32(5));
    EXPECT_TRUE(luckyLabel()->isVisible());
    EXPECT_EQ(luckyLabel()->getString(), "40.0%");
}

TEST_F(Refining, MissingMaterialsAreOfferedAndTheCostTakesTheFirstFreeSlot) {
    ItemRefining& screen = openRefining();
    page().hide("dj1");
    // Both materials are exactly at their limit, which must not count as missing.
    push(materialsReply({{3, 3}, {2, 2}}, 700));
    EXPECT_TRUE(page().isVisible("dj1")) << "a material's slot shows, whatever the layout left";
    EXPECT_EQ(screen.mode(), Mode::Refine) << "having as many as needed is enough";
    EXPECT_EQ(page().textOf("qian"), "700");
    push(materialsReply({{3, 3}, {2, 2}, {4, 4}}, 900));
    EXPECT_EQ(page().textOf("qian"), "700") << "three materials leave the cost where it was";
    // One piece short in the second material is enough to change what the button does.
    push(materialsReply({{3, 3}, {2, 1}}, 500));
    EXPECT_EQ(screen.mode(), Mode::MakeUpMaterials);
    EXPECT_TRUE(showsText("1/2"));
    EXPECT_EQ(colourOn("shuliang0"), 0xFFFFFFFFu) << "as many as needed";
    EXPECT_EQ(colourOn("shuliang1"), 0xFFFF0000u) << "fewer than needed";
    EXPECT_EQ(colourOn("cailiao1"), 0xFF3D84DCu) << "the quality's colour";
    const ItemShow* slot = nullptr;
    // Keeps the first item slot found among the children and passes over the rest.
    for (engine::Node* child : page().get("dj1")->getChildren())
        slot = slot ? slot : dynamic_cast<ItemShow*>(child);
    ASSERT_TRUE(slot && slot->getData());
    EXPECT_EQ(slot->getData()->count, 0) << "the count stands beside the slot, not on it";
    EXPECT_TRUE(page().find("dj2")->getChildrenCount()) << "a slot that the step does not need is left";
    for (const char* label : {"cailiao1", "shuliang1"}) {
        auto* shown = page().get(label);
        // The list is held in a local, so that the iterator found below and `children.end()`
        // belong to the same range.
        const auto children = shown->getChildren();
        const auto text = std::ranges::find_if(children, [](const engine::Node* child) {
            return dynamic_cast<const TextShow*>(child) != nullptr;
        });
        ASSERT_NE(text, children.end()) << label;
        // Both rectangles are measured in the view, so the text and its label can be compared
        // although they have different parents. One unit of rounding is let through.
        EXPECT_NEAR(viewRect(**text).centre().y, viewRect(*shown).centre().y, 1) << label << " on its middle";
        EXPECT_NEAR(viewRect(**text).centre().x, viewRect(*shown).centre().x, 1) << label;
    }

    server.forgetRequests();
    tap("dj1");
    EXPECT_EQ(server.next(0x2B50).body, Packet(0).u32(402).body) << "the second material's detail";
    waitForReplies();
    ASSERT_TRUE(findNode<ItemDetail>());
    // The detail is closed and given time to go, so that it does not lie over the button tapped
    // next.
    findNode<ItemDetail>()->setClosedEvent();
    runFor(0.5);

    // The stand-in forge needs Meteor Grit from +3 on, which the role lacks.
    push(materialsReply({{3, 3}, {2, 1}}, 500));
    tap("jl");
    // With materials missing, the button asks for the offer (0x2B52) first; the refining itself
    // (0x2B42) waits until the offer is confirmed.
    EXPECT_TRUE(server.next(0x2B52).type);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Make up the missing materials"));
    confirm();
    EXPECT_TRUE(server.next(0x2B42).type) << "the offer is taken";
    waitForReplies();
    // A result of 1 elsewhere means a refusal that goes to the warning line, as with 0x2B45. This
    // reply opens its question all the same.
    push(Packet(0x2B53, 1).string("Make up what is missing for 40 gold?"));
    EXPECT_EQ(confirmText(), "Make up what is missing for 40 gold?") << "an offer whatever its result";
}

TEST_F(Refining, TheForgeReadsWhatTheRefineLevelAddsAsTheSwordsDetailDoes) {
    openRefining();
    // The forge's first outcome is a success, so the sword stands at +1 for the lines below.
    refineOnce();
    // The texts are numbered on through the rows: row "q1" holds tag 0, "q2" tag 1, and "h1"
    // starts at 0 again. A missing text gives "(none)", which shows in the failure message.
    const auto line = [this](const char* label, int tag) -> std::string {
        auto* shown = dynamic_cast<TextShow*>(page().get(label)->getChildByTag(tag));
        return shown ? shown->displayedText() : "(none)";
    };
    EXPECT_EQ(line("q1", 0), "Attack + 4");
    EXPECT_EQ(line("q2", 1), "Critical hits + 0.25%");
    // The "q" rows show what the level adds now and the "h" rows what it will add after the next
    // step.
    EXPECT_EQ(line("h1", 0), "Attack + 8");
    EXPECT_EQ(line("h2", 1), "Critical hits + 0.50%");
    tap("close");
    runFor(0.5);

    openDetail(wornItem(kWornWeapon), true);
    // The item's detail has to name the same +4 and 0.25% as the forge's rows, though it writes
    // them without the spaces.
    EXPECT_TRUE(waitForText("Attack:40-56(+4-4)"));
    EXPECT_TRUE(showsText("Attack+4"));
    EXPECT_TRUE(showsText("Critical hits+0.25%"));
    saveScreenshot("forge-refined-sword-detail");
}

TEST_F(Refining, EachAttributeListAndTheMonthCardGoWhereTheyBelong) {
    openRefining();
    const auto reply = [](uint8_t monthCard, uint32_t times) {
        Packet reply(0x2B41);
        // The third byte says that there are no materials, so the cost follows at once.
        reply.u8(2).u8(0).u8(0).u32(10).string("");
        // Now: base, then rate; after the step: base, then rate. The dropped value differs from each shown
        // one. A name may be the server's markup.
        reply.u8(1).string("Attack").u32(7).u32(40);
        // Rates travel in hundredths of a percent: 1234 is shown as 12.34%. Base values are shown
        // as they are.
        reply.u8(1).string("Critical").u32(7).u32(1234);
        // With two attributes in this list, the rate after it moves down to the third row, "h3"
        // with tag 2. The -3 goes out as 4294967293 and must be read back as a signed number.
        reply.u8(2)
            .string("Attack")
            .u32(7)
            .u32(52)
            .string("<f color=\"ff00ff00\">Defence</f>")
            .u32(7)
            .u32(uint32_t(-3));
        reply.u8(1).string("Critical").u32(7).u32(1500);
        reply.u32(0).u32(1000).u32(901).u32(34).u8(2).u16(5).u32(4);
        return reply.u8(monthCard).u32(times);
    };
    const auto line = [this](const char* label, int tag) -> std::string {
        auto* shown = dynamic_cast<TextShow*>(page().get(label)->getChildByTag(tag));
        return shown ? shown->displayedText() : "(none)";
    };
    push(reply(1, 7));
    EXPECT_EQ(line("q1", 0), "Attack + 40");
    auto* first = dynamic_cast<TextShow*>(page().get("q1")->getChildByTag(0));
    ASSERT_TRUE(first && first->getLayer());
    EXPECT_EQ(first->getZOrder(), 1) << "over what the label draws itself";
    EXPECT_EQ(first->getLayer()->getBorderWidth(), 8) << "outlined";
    EXPECT_EQ(line("q2", 1), "Critical + 12.34%");
    EXPECT_EQ(line("h1", 0), "Attack + 52");
    // The markup around the name is applied and not shown, and the sign of the value stays behind
    // the plus.
    EXPECT_EQ(line("h2", 1), "Defence + -3");
    EXPECT_EQ(line("h3", 2), "Critical + 15.00%");
    EXPECT_TRUE(page().isVisible("yueka"));
    EXPECT_TRUE(page().isVisible("times"));
    EXPECT_EQ(page().textOf("times"), "7");

    push(reply(2, 9));
    EXPECT_FALSE(page().isVisible("yueka")) << "only 1 is the month card";
    EXPECT_FALSE(page().isVisible("times"));
    // The number is written even while its label is hidden.
    EXPECT_EQ(page().textOf("times"), "9");

    // A refining answer shows the month card that it carries, before the fresh materials come; a failure
    // that keeps the level (outcome 3) sounds as the first kind does.
    server.replyTo(0x2B40, std::vector<Packet>{});
    // The forge has just been told to leave 0x2B40 unanswered. Otherwise the fresh materials would
    // bring their own month card, and the values checked below could be theirs.
    server.forgetRequests();
    push(Packet(0x2B43)
             .u16(28)
             .u8(2)
             .string("Training Sword")
             .u32(0)
             .u8(1)
             .string("")
             .u8(3)
             .u32(4)
             .u8(1)
             .u32(6));
    EXPECT_TRUE(server.next(0x2B40).type);
    EXPECT_TRUE(page().isVisible("yueka"));
    EXPECT_TRUE(page().isVisible("times"));
    // The 6 comes from the refining answer itself; the label last held 9.
    EXPECT_EQ(page().textOf("times"), "6");
    EXPECT_EQ(played("jinglian_l1"), 1);
    EXPECT_EQ(playingEffect(), EffectCartoon::kRefineFailed);
}

TEST_F(Refining, TouchingTheSecondMaterialWhenThereIsOneDoesNothing) {
    openRefining();
    // One material fills "dj0", which leaves nothing behind the second slot.
    push(materialsReply({{1, 1}}, 10));
    server.forgetRequests();
    tap("dj1");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2B50));
    // A wait that was opened without a request would block the screen with no answer to end it.
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Refining, TheItemAndTheStoneSlotsOpenTheirDetails) {
    openRefining();
    push(materialsReply({{1, 1}}, 10));
    const size_t details = findAll<ItemDetail>().size(); // the one that the forge was opened from
    tap("zb");
    EXPECT_TRUE(netWaitShown());
    waitForReplies();
    // The new detail is counted against those already open, since the one that the forge came from
    // is still there.
    ASSERT_EQ(findAll<ItemDetail>().size(), details + 1) << "the forge item's detail";
    findNode<ItemDetail>()->setClosedEvent();
    runFor(0.5);

    server.forgetRequests();
    tap("xys");
    EXPECT_EQ(server.next(0x2B50).body, Packet(0).u32(901).body) << "the lucky stone's detail";
}

TEST_F(Refining, LuckyStonesAreCountedOnTheKeypadUntilTheBarIsFull) {
    openRefining();
    // The forge item's slot travels as its low byte.
    wornItem(kWornWeapon)->slot = 0x100 + kWornWeapon;
    // Enter is pressed with no digit typed. A use of no stones is turned down with a warning.
    tap("sy");
    tap("enter");
    EXPECT_EQ(warningLine(), "Use at least one; effect:");
    runFor(3.5);
    // The bar has room for ten stones at first. The 4 leaves room for six, so the 9 typed next is
    // cut down to 6, and that fills the bar.
    for (const char* keys : {"4", "9"}) {
        tap("sy");
        tap(keys);
        tap("enter");
        EXPECT_EQ(server.next(0x2B62).body, Packet(0).u8(2).u8(kWornWeapon).u32(keys[0] == '9' ? 6 : 4).body)
            << "at most as many as the bar has room for";
        waitForReplies();
        runFor(2);
    }
    EXPECT_TRUE(page().isVisible("max"));
    EXPECT_FALSE(luckyLabel()->isVisible());
    saveScreenshot("forge-refining-lucky");

    // With no stones left the slot is hidden, and the button warns without opening the keypad.
    push(materialsReply({{1, 1}}, 10, 0, 1000, 0));
    EXPECT_FALSE(page().isVisible("xys"));
    tap("sy");
    EXPECT_EQ(warningLine(), "You have no lucky stones.");
}

TEST_F(Refining, UsedStonesComeOffTheSlotWhichGoesWithTheLastOne) {
    openRefining();
    push(materialsReply({{1, 1}}, 10, 0, 1000, 3));
    // Gives -1 when there is no slot with an item, which keeps that apart from a slot whose count
    // is 0.
    const auto stonesShown = [this] {
        for (engine::Node* child : page().get("xys")->getChildren())
            if (const auto* slot = dynamic_cast<ItemShow*>(child); slot && slot->getData())
                return int(slot->getData()->count);
        return -1;
    };
    ASSERT_EQ(stonesShown(), 3);
    // Three stones less two, then less one, come to 0. The first use must leave the slot in place
    // for the second.
    for (const char* keys : {"2", "1"}) {
        tap("sy");
        tap(keys);
        tap("enter");
        EXPECT_TRUE(server.next(0x2B62).type);
        waitForReplies();
        EXPECT_EQ(playingEffect(), EffectCartoon::kItemUsed);
        runFor(2);
    }
    // The slot keeps its item at a count of 0 and is merely hidden.
    EXPECT_EQ(stonesShown(), 0);
    EXPECT_FALSE(page().isVisible("xys")) << "no stone is left to show";
}

// An answer names no count: one that comes once its wait has run out and more stones were used takes off the
// stones of the use that it answers.
TEST_F(Refining, ALateStoneAnswerTakesOffTheStonesOfItsOwnUse) {
    openRefining();
    push(materialsReply({{1, 1}}, 10, 0, 1000, 9));
    // The forge stays silent, so both uses run out of time and are still without an answer when
    // the late one arrives.
    server.replyTo(0x2B62, std::vector<Packet>{});
    for (const char* keys : {"2", "5"}) {
        tap("sy");
        tap(keys);
        tap("enter");
        // Each use sends its own count, 2 and then 5, which lets the final number tell which of
        // them was taken off.
        EXPECT_EQ(server.next(0x2B62).body,
                  Packet(0).u8(2).u8(kWornWeapon).u32(uint32_t(keys[0] - '0')).body);
        runFor(21); // Until the wait gives up.
    }
    push(Packet(0x2B63).u32(10).u32(1000).u32(100));
    const auto* slot = [this]() -> const ItemShow* {
        for (engine::Node* child : page().get("xys")->getChildren())
            if (const auto* shown = dynamic_cast<ItemShow*>(child); shown && shown->getData())
                return shown;
        return nullptr;
    }();
    ASSERT_TRUE(slot);
    // 9 - 2 = 7. Taking off the latest use would leave 4, and taking off both would leave 2.
    EXPECT_EQ(slot->getData()->count, 7) << "the two of the first use";
}

TEST_F(Refining, ARefusedStepSaysWhyAndChangesNothing) {
    ItemRefining& screen = openRefining();
    // Opening the tab has already asked for the materials once; that request must not count in the
    // last check.
    server.forgetRequests();
    // The refusal carries another icon, quality, name and a level of 7. If the tab took over any
    // of the name or the level, the checks below would see it.
    server.replyTo(
        0x2B42,
        Packet(0x2B43, 1).u16(9).u8(5).string("Gone").u32(0).u8(7).string("The forge is cold.").u8(0));
    refineOnce();
    EXPECT_EQ(warningLine(), "The forge is cold.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(ItemMenuUI::itemMenu()->getItemDisplay()->name, "Training Sword");
    EXPECT_EQ(screen.materials()->plusLevel, 0);
    EXPECT_FALSE(server.received(0x2B40)) << "nothing to show anew";
}

TEST_F(Refining, RefusedOffersRepairsAndStonesSayWhyAndOpenNoBox) {
    ItemRefining& screen = openRefining();
    // Read before the refusals, since the forge's starting value is not fixed here.
    const uint32_t luck = screen.info().luckyValue;
    const struct {
        Packet reply;
        const char* said;
        bool asksAgain; ///< A repair reply asks for the materials whatever its result.
    } cases[] = {
        {Packet(0x2B45, 1).string("Nothing to repair."), "Nothing to repair.", false},
        {Packet(0x2B47, 1).string("Not enough gold to repair.").u32(0x2), "Not enough gold to repair.", true},
        {Packet(0x2B63, 1).string("No room for more luck."), "No room for more luck.", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.said);
        server.forgetRequests();
        push(each.reply);
        EXPECT_EQ(warningLine(), each.said);
        EXPECT_EQ(confirmText(), "");
        // Checked right after the push, before the wait, so that it speaks of the request which
        // this reply set off.
        EXPECT_EQ(server.received(0x2B40), each.asksAgain);
        waitForReplies();
        // Long enough for the warning to go, so that each case is judged by its own text.
        runFor(3.5);
    }
    // Even a refused repair brings the item's flags, and they are taken over. Just the bit for the
    // damage is compared.
    EXPECT_EQ(ItemMenuUI::itemMenu()->getItemDisplay()->functionFlags & 0x2, 0x2u)
        << "the refused repair's flags are the item's";
    EXPECT_EQ(screen.info().luckyValue, luck);
}

TEST_F(Refining, ACarriedItemHandedBackIntoAnotherSlotIsAskedForThere) {
    PropItemDisplay* sword = bagItem(kIronSword);
    ASSERT_TRUE(sword);
    const UnitId id = sword->unitId;
    openForge(sword, false);
    ASSERT_TRUE(ItemRefining::getInstance());
    constexpr int16_t kElsewhere = 45;
    server.with([](sample::Realm& realm) {
        // The item is copied by value first, because the two calls after it change the container
        // in which it was found.
        const sample::Item moved = *realm.state<sample::Containers>().find(sample::Place::Bag, kIronSword);
        sample::setItem(realm, sample::Place::Bag, kElsewhere, moved);
        sample::takeItem(realm, sample::Place::Bag, kIronSword);
    });
    waitForReplies();
    // The slot is new but the unit id is the same, and it is by this id that the item can be
    // followed.
    ASSERT_EQ(bagItem(kElsewhere)->unitId, id);
    server.forgetRequests();

    tap("sy");
    tap("1");
    tap("enter");
    // Place 1 is the bag, where the worn weapon's requests have 2. The slot must be the new one,
    // 45.
    EXPECT_EQ(server.next(0x2B62).body, Packet(0).u8(1).u8(kElsewhere).u32(1).body)
        << "the stones go to the item, not to what lies in its old slot";
    waitForReplies();
    tap("jl");
    // The refining request names the new slot too, here in 16 bits, and adds the unit id.
    EXPECT_EQ(server.next(0x2B42).body,
              Packet(0).u8(1).u8(1).u16(kElsewhere).bytes(std::span(id.getData(), 8)).body);
}

TEST_F(Refining, TheKoreanEditionAsksBeforeItRefines) {
    // Set before the forge opens. With the code used by the other tests, the button sends 0x2B42
    // without a question.
    PublicConst::getInstance()->setCocode(1170);
    openRefining();
    server.forgetRequests();
    tap("jl");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Refine this item now?");
    ASSERT_TRUE(findNode<PopUpUI>());
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), ItemRefining::getInstance())
        << "the question is the tab's";
    // Checked while the box is still open: nothing may go out before the player confirms.
    EXPECT_FALSE(server.received(0x2B42));
    confirm();
    EXPECT_TRUE(server.next(0x2B42).type);
}

TEST_F(Refining, TheWorldsQuestionReportsItsCheckBoxHere) {
    openRefining();
    // Both switches start off, so that what is read below can only come from the check box and the
    // confirmation.
    GameSetData::getInstance()->setRefining(false, false);
    push(Packet(0x4C16).u16(1).u32(2).u16(0).u16(0).string("Refine the blade?"));
    ASSERT_TRUE(waitForConfirm());
    runFor(0.3); // until the box has opened fully
    tap("checkbox1");
    EXPECT_TRUE(GameSetData::getInstance()->getCheck());
    confirm();
    EXPECT_TRUE(server.next(0x4C17).type);
    // Confirming with the box checked keeps the choice for later questions.
    EXPECT_TRUE(GameSetData::getInstance()->getRefining());

    push(Packet(0x4C16).u16(1).u32(2).u16(0).u16(0).string("Refine the blade?"));
    // The second question is the same as the first, yet it is answered at once and no box opens.
    EXPECT_TRUE(server.next(0x4C17).type) << "the switch skips the question";
    EXPECT_EQ(confirmText(), "");
}

} // namespace
} // namespace test
