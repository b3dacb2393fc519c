// The forge's awakening tab against the stand-in server: the first awakening, the directions with their
// refusals, materials and confirmations, the highest state, the panels' lines and the set pop-up.

#include "Classes/item/forge/wake/ItemWake.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/sheet/PersonalAttribute.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/item/forge/wake/ItemWakeDetail.h"
#include "Classes/item/forge/wake/WakeMaterialsResponse.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"
#include "tests/Classes/item/forge/ForgeFixture.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/ForgeRoads.h"
#include "tests/support/game/RoleViews.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;

// The demo bag, by slot; the worn weapon starts unawakened.
constexpr int16_t kStormStaff = 4;     ///< At the highest state, in Frost.
constexpr int16_t kSunforgedBlade = 5; ///< Awake, in Storm.

struct Line {
    std::string text;
    float x;
    float y;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << '"' << line.text << "\" at (" << line.x << ", " << line.y << ")";
}

class Awakening : public ForgeFixture {
protected:
    ItemWake& openWake(PropItemDisplay* item, bool worn) {
        openForge(item, worn);
        server.forgetRequests();
        tap("enchantbutton");
        waitForReplies();
        wake_ = dynamic_cast<ItemWake*>(ItemMenuUI::itemMenu()->currentTab());
        EXPECT_TRUE(wake_ && wake_->response());
        return *wake_;
    }

    LayoutView page() const { return LayoutView(wake_->getSurface()); }
    engine::Color3 colorOf(const std::string& name) const {
        return dynamic_cast<qv_uiedit::UELabel&>(*page().get(name)).getLabel()->getColor();
    }

    /// A material's name, which stands as a text of its own in the middle of its label.
    const TextShow* nameIn(const std::string& label) const {
        for (engine::Node* child : page().get(label)->getChildren()) {
            if (auto* shown = dynamic_cast<TextShow*>(child))
                return shown;
        }
        return nullptr;
    }
    std::string nameOf(const std::string& label) const {
        const TextShow* shown = nameIn(label);
        std::string text = shown ? shown->displayedText() : "";
        if (text.ends_with('\n'))
            text.pop_back();
        return text;
    }
    qv::Color nameColorOf(const std::string& label) const {
        const TextShow* shown = nameIn(label);
        return shown && shown->getLayer() ? shown->getLayer()->getText().attributeAt(0).color : qv::Color{};
    }

    std::vector<Line> lines(const std::string& panel) const {
        std::vector<Line> found;
        if (qv::UIScrollView* view = page().scrollView(panel)) {
            for (engine::Node* child : view->getComponents()) {
                if (auto* line = dynamic_cast<TextShow*>(child))
                    found.push_back({line->displayedText(), line->getPositionX(), line->getPositionY()});
            }
        }
        return found;
    }

    size_t effects() const {
        size_t count = 0;
        for (engine::Node* child : wake_->getSurface()->getMainRoot()->getChildren())
            count += dynamic_cast<ui::SimpleAnimat*>(child) != nullptr;
        return count;
    }

    void tapOnPage(const std::string& name) {
        qv_uiedit::UEComponent* component = page().get(name);
        ASSERT_TRUE(component) << name;
        tap(*component);
        runFrames(2);
    }

    /// The text of the box that a tap on the page opens, or "" when none opens.
    std::string askedAfter(const std::string& name) {
        tapOnPage(name);
        (void)runUntil([this] { return !confirmText().empty(); }, 1);
        return confirmText();
    }

    ItemWake* wake_ = nullptr;
};

TEST_F(Awakening, TheFirstAwakeningTakesNoDirectionAndNoConfirmation) {
    PropItemDisplay* sword = wornItem(kWornWeapon);
    ItemWake& wake = openWake(sword, true);
    EXPECT_EQ(server.next(0x7701).body, Packet(0).u8(2).bytes(std::span(sword->unitId.getData(), 8)).body);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(page().textOf("jxzt"), "Dormant");
    EXPECT_TRUE(showsText("Training Sword"));
    EXPECT_TRUE(page().isVisible("cwts0"));
    EXPECT_FALSE(page().isVisible("cwts1"));
    EXPECT_FALSE(page().isVisible("nk22") || page().isVisible("nk25"));
    // What the step costs and gives is direction 1's; there is nothing to show of the present one.
    EXPECT_EQ(nameOf("cailiao0"), "Iron Ore");
    const TextShow* name = nameIn("cailiao0");
    ASSERT_TRUE(name);
    const engine::Size label = page().sizeOf("cailiao0");
    EXPECT_EQ(name->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(name->getPosition(), engine::Point(label.width * 0.5f, label.height * 0.5f));
    EXPECT_EQ(name->getLayer()->getAnchor(), qv::TextAnchor::Center);
    EXPECT_EQ(page().textOf("cailiao0"), "") << "the label itself holds no text";
    EXPECT_EQ(page().textOf("shuliang0"), "40/10");
    const ItemShow* slot = nullptr;
    for (engine::Node* child : page().get("dj0")->getChildren())
        slot = slot ? slot : dynamic_cast<ItemShow*>(child);
    ASSERT_TRUE(slot && slot->getData());
    EXPECT_EQ(slot->getData()->count, 0) << "the count stands beside the slot, not on it";
    EXPECT_EQ(page().textOf("shuliang1"), "15/5");
    EXPECT_TRUE(page().isVisible("cwts2"));
    EXPECT_FALSE(page().isVisible("nk43"));
    EXPECT_TRUE(lines("nk42").empty());
    EXPECT_FALSE(lines("nk52").empty());
    saveScreenshot("forge-awakening-first");

    server.forgetRequests();
    tapOnPage("jxbut");
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(server.next(0x7703).body,
              Packet(0).u8(2).bytes(std::span(sword->unitId.getData(), 8)).u8(0).body);
    EXPECT_TRUE(runUntil([this] { return effects() == 1; }));
    // The effect plays once over the page, a little below its middle.
    ui::UEPRoot* root = wake_->getSurface()->getMainRoot();
    const auto children = root->getChildren();
    const auto played = std::ranges::find_if(children, [](const engine::Node* child) {
        return dynamic_cast<const ui::SimpleAnimat*>(child) != nullptr;
    });
    ASSERT_NE(played, children.end());
    const auto* effect = static_cast<const ui::SimpleAnimat*>(*played);
    EXPECT_EQ(effect->getPosition(),
              engine::Point(root->getContentSize().width * 0.5f, root->getContentSize().height * 0.5f - 30));
    EXPECT_EQ(effect->getZOrder(), 1);
    EXPECT_FLOAT_EQ(effect->getFrameInterval(), 0.035f);
    EXPECT_FALSE(effect->getEnableCyc());
    waitForReplies();
    // The server tells where the item stands now: free to go on in any direction.
    EXPECT_EQ(wake.response()->itemInfo.curDirection, 5);
    EXPECT_EQ(page().textOf("jxzt"), "Stirring");
    EXPECT_TRUE(page().isVisible("nk22") && page().isVisible("nk25"));
    EXPECT_TRUE(page().isVisible("cwts1"));
    EXPECT_FALSE(page().isVisible("dj0"));
    EXPECT_FALSE(page().isVisible("nk53"));
    EXPECT_TRUE(page().isVisible("cwts3"));
    EXPECT_TRUE(lines("nk52").empty()) << "nothing is picked, so nothing is promised";
    EXPECT_EQ(nameOf("cailiao0"), "Iron Ore") << "its words stay, hidden";
    runFor(2);
    EXPECT_EQ(effects(), 0u) << "the effect removes itself";

    // With the item free to go any way, each direction goes on from the present state.
    for (const char* toggle : {"nk22", "nk24"}) {
        tapOnPage(toggle);
        EXPECT_FALSE(page().isVisible("cwts3")) << toggle;
        EXPECT_THAT(askedAfter("jxbut"), testing::HasSubstr("from Stirring to Awake")) << toggle;
        cancel();
    }
    EXPECT_FALSE(server.received(0x7703));
}

TEST_F(Awakening, WhatTheFirstAwakeningPromisedShowsOnTheSwordAndOnTheSheet) {
    ASSERT_TRUE(awakenWornWeapon(*this));
    waitForReplies();
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());

    // The sword's detail reads what the page promised for the first step, Flame's first state.
    openDetail(wornItem(kWornWeapon), true);
    EXPECT_TRUE(waitForText("Strength + 12"));
    for (const char* line : {"Health + 40", "Attack + 5-9", "Critical hits + 2%"})
        EXPECT_TRUE(showsText(line)) << line;
    EXPECT_TRUE(showsText("Strikes may set the foe alight."));
    saveScreenshot("forge-awakened-sword-detail");
    ASSERT_EQ(RoadWalker(*this).wayOut(), "");

    // The sheet, from the bag's tab, counts it: 40 more HP at most, and the strength, attack and critical
    // hits of the awakening over those of level 12.
    GameMenu::current()->openRoleBag(nullptr);
    waitForReplies();
    tap("rolebutton");
    waitForReplies();
    ASSERT_TRUE(findNode<PersonalAttribute>());
    EXPECT_EQ(textOf("rolehp"), "860/900");
    EXPECT_EQ(textOf("powershow"), "68");
    EXPECT_EQ(textOf("physicalattacksshow"), "117-157");
    EXPECT_EQ(textOf("physicalcritshow"), "9.40%");
    EXPECT_EQ(user().getMaxHP(), 900u);
}

TEST_F(Awakening, EachDirectionIsCheckedForRefusalsAndMaterialsThenConfirmed) {
    PropItemDisplay* blade = bagItem(kSunforgedBlade);
    ItemWake& wake = openWake(blade, false);
    EXPECT_EQ(server.next(0x7701).body.at(0), 1) << "from the bag";
    EXPECT_EQ(page().textOf("jxzt"), "Awake");
    EXPECT_TRUE(page().isVisible("cwts1"));
    EXPECT_TRUE(page().isVisible("nk43")) << "the present awakening has a set";

    EXPECT_EQ(askedAfter("jxbut"), "Choose a direction first.");
    confirm();
    EXPECT_FALSE(page().isVisible("nk53")) << "nor is there a direction's set to show";
    // An answer below the highest state leaves the toggles as they stand, even one down with nothing picked.
    page().setChecked("nk25", true);
    SendHandler::wakeMaterials(1, blade->unitId);
    waitForReplies();
    EXPECT_TRUE(page().isChecked("nk25"));
    EXPECT_EQ(wake.direction(), 0);

    // Storm, the present direction: three materials of which the page shows two, one in a quality without a
    // colour of its own.
    tapOnPage("nk24");
    EXPECT_EQ(wake.direction(), 3);
    EXPECT_TRUE(page().isChecked("nk24"));
    EXPECT_FALSE(page().isChecked("nk22"));
    EXPECT_FALSE(page().isVisible("cwts1"));
    EXPECT_EQ(nameOf("cailiao1"), "Ruby");
    EXPECT_EQ(page().textOf("shuliang1"), "4/2");
    EXPECT_EQ(nameColorOf("cailiao1"), qv::COLOR_WHITE) << "quality 9 has no colour";
    EXPECT_EQ(nameColorOf("cailiao0"), qv::COLOR_WHITE);
    EXPECT_EQ(askedAfter("jxbut"), "Awaken further in Storm, from Awake to Radiant?");
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), &wake) << "the question is tied to the screen";
    cancel();

    // Flame, another direction, keeps the state.
    tapOnPage("nk22");
    EXPECT_EQ(askedAfter("jxbut"), "Awaken in Flame instead? It starts again from Awake.");
    cancel();
    const std::string flameSecond = nameOf("cailiao1");
    const std::string flameSecondCount = page().textOf("shuliang1");
    ASSERT_FALSE(flameSecond.empty());

    // Frost has one material, which the bag lacks; the second slot keeps what Flame drew, and leads nowhere.
    tapOnPage("nk23");
    EXPECT_EQ(page().textOf("shuliang0"), "1/3");
    EXPECT_EQ(colorOf("shuliang0"), engine::Color3::fromRgb(0xFF0000));
    EXPECT_EQ(nameColorOf("cailiao0"), UtilExt::getColor(0xF19C9F)) << "by the material's quality";
    for (const char* second : {"dj1", "cailiao1", "shuliang1"})
        EXPECT_TRUE(page().isVisible(second)) << second;
    EXPECT_EQ(nameOf("cailiao1"), flameSecond);
    EXPECT_EQ(page().textOf("shuliang1"), flameSecondCount);
    tapOnPage("dj1");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(askedAfter("jxbut"), "You lack some of the materials.");
    confirm();

    // Stone is refused before its materials are looked at.
    tapOnPage("nk25");
    tapOnPage("jxbut");
    EXPECT_EQ(warningLine(), "Stone opens only once radiant.");
    EXPECT_EQ(confirmText(), "");

    server.forgetRequests();
    tapOnPage("nk24");
    tapOnPage("jxbut");
    confirm();
    EXPECT_EQ(server.next(0x7703).body,
              Packet(0).u8(1).bytes(std::span(blade->unitId.getData(), 8)).u8(3).body);
    EXPECT_TRUE(runUntil([this] { return effects() == 1; }));
    waitForReplies();
    EXPECT_EQ(page().textOf("jxzt"), "Radiant");
    EXPECT_EQ(wake.direction(), 3) << "the pick outlives the answer below the highest state";
    EXPECT_EQ(page().textOf("shuliang0"), "35/5") << "the materials were paid";
    saveScreenshot("forge-awakening");

    runFor(2);
    push(Packet::refusal(0x7704, "The forge is cold."));
    EXPECT_EQ(warningLine(), "The forge is cold.");
    EXPECT_EQ(effects(), 0u);
}

TEST_F(Awakening, AtTheHighestStateThePresentDirectionIsClosedAndThePickCleared) {
    ItemWake& wake = openWake(bagItem(kStormStaff), false);
    EXPECT_EQ(page().textOf("jxzt"), "Ascendant");
    const auto* frost = page().get("nk23");
    ASSERT_TRUE(frost);
    EXPECT_FALSE(frost->isEnable());
    EXPECT_TRUE(page().get("nk22")->isEnable());
    EXPECT_TRUE(page().isVisible("nk221"));
    EXPECT_FALSE(page().isVisible("nk211") || page().isVisible("nk231"));
    // The present panel is titled with its state and direction, in the middle of its first line.
    const float width = page().sizeOf("nk42").width;
    ASSERT_FALSE(lines("nk42").empty());
    EXPECT_EQ(lines("nk42").front(), (Line{"Ascendant(Frost)", width * 0.5f - 40, 0}));
    // The attribute is named as the character sheet names it.
    const std::vector<Line> present = lines("nk42");
    EXPECT_TRUE(std::ranges::any_of(
        present, [](const Line& line) { return line.text.starts_with("Intelligence + "); }));
    EXPECT_TRUE(
        std::ranges::none_of(present, [](const Line& line) { return line.text.starts_with("Intellect"); }));

    tapOnPage("nk22");
    ASSERT_EQ(wake.direction(), 1);
    EXPECT_EQ(lines("nk52").front().text, "Ascendant(Flame)") << "another direction keeps the state";
    push(Packet(0x7702).string("Staff").u16(0));
    EXPECT_EQ(wake.direction(), 1) << "a short answer changes nothing";
    SendHandler::wakeMaterials(1, bagItem(kStormStaff)->unitId);
    waitForReplies();
    EXPECT_EQ(wake.direction(), 0) << "every answer at the highest state clears the pick";
    EXPECT_FALSE(page().isChecked("nk22"));
    EXPECT_TRUE(page().isVisible("cwts1"));
}

TEST_F(Awakening, AConfirmationWhosePickAnAnswerClearedAwakensInTheDirectionItNamed) {
    PropItemDisplay* staff = bagItem(kStormStaff);
    ItemWake& wake = openWake(staff, false);
    tapOnPage("nk22");
    EXPECT_THAT(askedAfter("jxbut"), testing::HasSubstr("Flame"));
    // The item's detail asks again while the box is open; at the highest state the answer clears the pick.
    SendHandler::wakeMaterials(1, staff->unitId);
    waitForReplies();
    ASSERT_EQ(wake.direction(), 0);
    server.forgetRequests();
    confirm();
    EXPECT_EQ(server.next(0x7703).body,
              Packet(0).u8(1).bytes(std::span(staff->unitId.getData(), 8)).u8(1).body)
        << "Flame, as the question said, and not the first awakening";
}

/// A reply whose present block is `block`, at `state` in direction `direction`.
Packet replyWith(uint8_t state, uint8_t direction, const std::function<void(Packet&)>& block) {
    Packet reply(0x7702);
    reply.string("Blade").u16(0).u8(0).u16(0).u8(direction).u8(state);
    block(reply);
    reply.string("").string("").string("").string("");
    reply.u8(0).u8(0).u8(0).u8(0);
    for (int direction = 1; direction <= 4; ++direction)
        reply.u8(0).u8(0).u8(0).u8(0).u8(0);
    return reply;
}

TEST_F(Awakening, AMaterialHeldExactlyAsOftenAsNeededIsEnough) {
    openWake(wornItem(kWornWeapon), true);
    // The first awakening, costing direction 1's one material, of which the bag holds `have`.
    const auto firstAwakeningWith = [](uint32_t have) {
        Packet reply(0x7702);
        reply.string("Blade").u16(0).u8(0).u16(0).u8(0).u8(0);
        reply.u8(0).u8(0).u8(0).u8(0).u8(0);
        reply.string("").string("").string("").string("");
        reply.u8(1).u32(401).string("Iron Ore").u16(28).u8(0).u32(have).u32(3);
        reply.u8(0).u8(0).u8(0);
        for (int direction = 1; direction <= 4; ++direction)
            reply.u8(0).u8(0).u8(0).u8(0).u8(0);
        return reply;
    };
    push(firstAwakeningWith(2));
    EXPECT_EQ(page().textOf("shuliang0"), "2/3");
    EXPECT_EQ(colorOf("shuliang0"), engine::Color3::fromRgb(0xFF0000));
    EXPECT_EQ(askedAfter("jxbut"), "You lack some of the materials.");
    confirm();

    push(firstAwakeningWith(3));
    EXPECT_EQ(page().textOf("shuliang0"), "3/3");
    EXPECT_EQ(colorOf("shuliang0"), engine::Color3::fromRgb(0xFFFFFF));
    server.forgetRequests();
    tapOnPage("jxbut");
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(server.next(0x7703).type, 0x7703) << "sent at once";
}

TEST_F(Awakening, AtTheHighestStateTheMarkerAndTheClosedToggleFollowThePresentDirection) {
    openWake(bagItem(kStormStaff), false);
    ASSERT_TRUE(page().isVisible("nk221"));
    ASSERT_FALSE(page().get("nk23")->isEnable());
    const auto empty = [](Packet& block) { block.u8(0).u8(0).u8(0).u8(0).u8(0); };
    push(replyWith(4, 1, empty));
    EXPECT_TRUE(page().isVisible("nk211"));
    EXPECT_FALSE(page().isVisible("nk221")) << "the old marker goes";
    EXPECT_FALSE(page().get("nk22")->isEnable());
    EXPECT_TRUE(page().get("nk23")->isEnable()) << "the old direction may be taken again";
}

TEST_F(Awakening, ThePanelsSetRangesFixedAttributesEffectsAndTheSetInTheirPlaces) {
    openWake(wornItem(kWornWeapon), true);
    // No title below state 2; equal ranges at odd places share the line above, fixed ones go two to a line.
    push(replyWith(1, 1, [](Packet& block) {
        block.u8(2).string("<f color=\"ff00ff00\">Str</f>").u32(0).u32(12).string("Hp").u32(9).u32(40);
        block.u8(4)
            .string("<f color=\"ff00ff00\">Atk</f>")
            .u32(5)
            .u32(5)
            .string("Mag")
            .u32(3)
            .u32(8)
            .string("Def")
            .u32(7)
            .u32(7);
        block.string("Res").u32(7).u32(7);
        block.u8(2).string("Crit").u32(1).u32(12).string("Dodge").u32(0).u32(12);
        block.u8(1).string("<f color=\"ffff0000\">Burns foes</f>");
        block.u8(1).string("<f color=\"ffffd700\">Regalia II</f>").u8(1).u8(4).u8(0);
    }));
    EXPECT_EQ(ItemMenuUI::itemMenu()->getItemDisplay()->name, "Blade") << "the item as the answer names it";
    EXPECT_TRUE(showsText("Blade"));
    const std::vector<Line> shown = lines("nk42");
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 8),
                ElementsAre(Line{"Atk + 5", 30, 0}, Line{"Mag + 3-8", 30, 20}, Line{"Def + 7", 30, 40},
                            Line{"Res + 7", 200, 40}, Line{"Str + 12", 30, 60}, Line{"Hp + 40", 200, 60},
                            Line{"Crit + 12%", 30, 80}, Line{"Dodge + 12", 200, 80}));
    // The server's names, effects and set names go into the markup as they are, and the words around them
    // stay whole.
    EXPECT_EQ(shown[8].text, "Effect: Burns foes");
    EXPECT_EQ(shown[8].y, 100);
    EXPECT_EQ(shown[9].text, "Set: Regalia II (1/4)");
    EXPECT_GT(shown[9].y, 100);
    EXPECT_TRUE(page().isVisible("nk43"));
    EXPECT_FALSE(page().isVisible("cwts2"));

    // Three fixed attributes alone, and a block without a set.
    push(replyWith(1, 1, [](Packet& block) {
        block.u8(3).string("A").u32(0).u32(1).string("B").u32(0).u32(2).string("C").u32(0).u32(3000000000);
        block.u8(0).u8(0).u8(1).string("Glows").u8(0);
    }));
    EXPECT_THAT(lines("nk42"), ElementsAre(Line{"A + 1", 30, 0}, Line{"B + 2", 200, 0},
                                           Line{"C + 3000000000", 30, 20}, Line{"Effect: Glows", 30, 40}));
    EXPECT_FALSE(page().isVisible("nk43"));

    // Without fixed attributes the effects follow the last range, whose ends are signed.
    push(replyWith(2, 1, [](Packet& block) {
        block.u8(0).u8(1).string("Atk").u32(0xFFFFFFFF).u32(2).u8(0).u8(1).string("Glows");
        block.u8(1).string("Regalia").u8(2).u8(4).u8(0);
    }));
    EXPECT_THAT(lines("nk42"),
                ElementsAre(Line{"Awake(Flame)", page().sizeOf("nk42").width * 0.5f - 40, 0},
                            Line{"Atk + -1-2", 30, 20}, Line{"Effect: Glows", 30, 40}, testing::_));
    EXPECT_EQ(lines("nk42").back().text, "Set: Regalia (2/4)");
    EXPECT_TRUE(page().isVisible("nk43"));
    // The direction it already has goes a state further; another starts again from this one.
    tapOnPage("nk22");
    ASSERT_FALSE(lines("nk52").empty());
    EXPECT_EQ(lines("nk52").front().text, "Radiant(Flame)");
    tapOnPage("nk23");
    ASSERT_FALSE(lines("nk52").empty());
    EXPECT_EQ(lines("nk52").front().text, "Awake(Frost)");

    // Before any awakening the present panel stays empty, whatever the block holds.
    push(replyWith(0, 0, [](Packet& block) {
        block.u8(1).string("Str").u32(0).u32(1).u8(0).u8(0).u8(0).u8(1).string("Regalia").u8(2).u8(4).u8(0);
    }));
    EXPECT_TRUE(lines("nk42").empty());
    EXPECT_TRUE(page().isVisible("cwts2"));
    EXPECT_FALSE(page().isVisible("nk43"));
}

// A fresh answer shows the panel from its top, wherever the player had scrolled it.
TEST_F(Awakening, AFreshAnswerShowsThePanelFromItsTop) {
    openWake(wornItem(kWornWeapon), true);
    const auto tall = [](Packet& block) {
        block.u8(0).u8(12);
        for (uint32_t entry = 0; entry < 12; ++entry)
            block.string("Atk").u32(entry).u32(entry + 5);
        block.u8(0).u8(0).u8(0);
    };
    push(replyWith(1, 1, tall));
    qv::UIScrollView* view = page().scrollView("nk42");
    ASSERT_TRUE(view);
    const float top = view->getViewPortRect().y;
    const std::optional<Widget> pan = find("nk42");
    ASSERT_TRUE(pan);
    drag(pan->rect.centre() + engine::Point(0, 50), pan->rect.centre() - engine::Point(0, 50));
    runFor(1);
    ASSERT_NE(view->getViewPortRect().y, top) << "the twelve lines scroll";
    push(replyWith(1, 1, tall));
    EXPECT_EQ(view->getViewPortRect().y, top);
}

TEST_F(Awakening, TheSetPopUpListsEachBonusByWhetherItIsInForce) {
    ItemWake& wake = openWake(bagItem(kSunforgedBlade), false);
    tapOnPage("nk43");
    runFor(0.5);
    auto* popUp = findNode<ItemWakeDetail>();
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(showsText("Storm regalia(1/4)"));
    EXPECT_TRUE(showsText("Set effects"));
    ui::UIScrollViewExt* list = popUp->list();
    ASSERT_TRUE(list);
    std::vector<std::string> bonuses;
    std::vector<qv::Color> colours;
    std::vector<float> lefts;
    std::vector<qv::TextAnchor> anchors;
    std::vector<float> widths;
    std::vector<float> tops;
    std::vector<float> bottoms;
    std::vector<const engine::Node*> separators;
    float bottom = 0;
    for (engine::Node* child : list->getComponents()) {
        if (auto* line = dynamic_cast<TextShow*>(child)) {
            bonuses.push_back(line->displayedText());
            colours.push_back(line->getLayer()->getText().attributeAt(0).color);
            lefts.push_back(line->getPositionX());
            anchors.push_back(line->getLayer()->getAnchor());
            widths.push_back(line->getContentSize().width);
            tops.push_back(line->getPositionY());
            bottoms.push_back(line->getBoundingBox().maxY());
            bottom = std::max(bottom, line->getBoundingBox().maxY());
        } else {
            separators.push_back(child);
        }
    }
    EXPECT_THAT(bonuses, ElementsAre("Storm regalia(1/4)\n", "Set effects\n", "1 pieces: Agility +20",
                                     "2 pieces: Health +200", "4 pieces: Every hit heals a little"));
    // The title is gold and the heading white; the bonus in force is bright, the others grey.
    ASSERT_EQ(colours.size(), 5u);
    EXPECT_THAT(colours, ElementsAre(UtilExt::getColor(0xE8B01A), UtilExt::getColor(0xFFFFFF),
                                     UtilExt::getColor(0x63FF02), UtilExt::getColor(0x8D8B89),
                                     UtilExt::getColor(0x8D8B89)));
    EXPECT_THAT(lefts, ElementsAre(15, 15, 32, 32, 32)) << "the bonuses stand indented";
    using qv::TextAnchor;
    EXPECT_THAT(anchors, ElementsAre(TextAnchor::Center, TextAnchor::Center, TextAnchor::Left,
                                     TextAnchor::Left, TextAnchor::Left));
    // One separator between the title and the heading, across the list's middle.
    ASSERT_EQ(separators.size(), 1u);
    EXPECT_EQ(separators[0]->getContentSize(), engine::Size(15, 4));
    EXPECT_FLOAT_EQ(separators[0]->getPositionX(), list->getContentSize().width / 2);
    // Each line keeps its left margin on the right as well, and lies a gap below the one before; the
    // separator's middle stands 2 below the gap after the title.
    const float width = list->getContentSize().width;
    EXPECT_THAT(widths, ElementsAre(width - 30, width - 30, width - 64, width - 64, width - 64));
    ASSERT_EQ(tops.size(), 5u);
    EXPECT_FLOAT_EQ(tops[0], 16);
    const float belowTitle = std::floor(bottoms[0] + 7);
    EXPECT_FLOAT_EQ(separators[0]->getPositionY(), belowTitle + 2);
    EXPECT_FLOAT_EQ(tops[1], belowTitle + 4 + 7);
    for (size_t line = 2; line < tops.size(); ++line)
        EXPECT_FLOAT_EQ(tops[line], bottoms[line - 1] + 7) << line;
    // A short set: the list ends a gap below its last line, well inside the panel.
    EXPECT_FLOAT_EQ(list->getContentSize().height, bottom + 7);
    EXPECT_LT(list->getContentSize().height, 290 - 2 * 16);
    // The layout puts the panel a little low: the pop-up centres it on the screen's height.
    const std::optional<Widget> panel = find("tz");
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->rect.origin.y + panel->rect.size.height / 2, 240);
    EXPECT_FLOAT_EQ(panel->rect.size.height, 290);
    saveScreenshot("forge-awakening-set");
    tap("close");
    runFor(0.5);
    EXPECT_FALSE(findNode<ItemWakeDetail>());

    // A direction's set, and the same list again from the same answer.
    tapOnPage("nk24");
    tapOnPage("nk53");
    runFor(0.5);
    EXPECT_TRUE(showsText("Storm regalia(2/4)"));
    const size_t count = findNode<ItemWakeDetail>()->list()->getComponents().size();
    ItemWakeDetail* again = ItemWakeDetail::node(*wake.response(), 3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->list()->getComponents().size(), count);
    // An index without a block still places the panel, with an empty list.
    ItemWakeDetail* none = ItemWakeDetail::node(*wake.response(), 7);
    ASSERT_TRUE(none && none->list());
    EXPECT_TRUE(none->list()->getComponents().empty());
}

TEST_F(Awakening, ASetTallerThanThePanelKeepsThePanelsHeightAndScrolls) {
    openWake(wornItem(kWornWeapon), true);
    push(replyWith(1, 1, [](Packet& block) {
        block.u8(0).u8(0).u8(0).u8(0).u8(1).string("Long regalia").u8(1).u8(12).u8(12);
        for (int piece = 1; piece <= 12; ++piece)
            block.string("<f color=\"ffff0000\">Health +" + std::to_string(piece * 10) + "</f>")
                .u8(piece == 1)
                .u8(uint8_t(piece));
    }));
    tapOnPage("nk43");
    runFor(0.5);
    auto* popUp = findNode<ItemWakeDetail>();
    ASSERT_TRUE(popUp);
    ui::UIScrollViewExt* list = popUp->list();
    ASSERT_TRUE(list);
    std::vector<std::string> lines;
    for (engine::Node* child : list->getComponents())
        if (auto* line = dynamic_cast<TextShow*>(child))
            lines.push_back(line->displayedText());
    EXPECT_THAT(lines, testing::Contains("1 pieces: Health +10"))
        << "a bonus goes into the markup as the server words it";
    EXPECT_FLOAT_EQ(list->getContentSize().height, 290 - 2 * 16);
    EXPECT_TRUE(list->isEnableScrollY());
    EXPECT_FALSE(list->isEnableScrollX());
    EXPECT_EQ(list->getScrollAcc(), 0) << "without inertia";
    EXPECT_FALSE(list->isShowSlider());
    EXPECT_EQ(list->getPosition(), engine::Point(0, 16));
    EXPECT_EQ(list->getZOrder(), -1);

    const std::optional<Widget> panel = find("tz");
    ASSERT_TRUE(panel);
    const float before = list->getViewPortRect().y;
    const engine::Point middle = panel->rect.centre();
    drag(middle + engine::Point(0, 80), middle - engine::Point(0, 80));
    runFor(1);
    EXPECT_NE(list->getViewPortRect().y, before) << "the list scrolls";

    // Placing the panel again empties the list that it holds, and makes no second one.
    ASSERT_FALSE(list->getComponents().empty());
    popUp->setContent();
    engine::Node* canvas = LayoutView(popUp->getSurface()).get("tz");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(std::ranges::count_if(
                  canvas->getChildren(),
                  [](engine::Node* child) { return dynamic_cast<ui::UIScrollViewExt*>(child) != nullptr; }),
              1);
    EXPECT_EQ(popUp->list(), list);
    EXPECT_TRUE(list->getComponents().empty());
}

TEST_F(Awakening, ARefusedAnswerClosesTheTabAndTheMaterialsAndTheItemLeadToTheirDetails) {
    openWake(bagItem(kSunforgedBlade), false);
    tapOnPage("nk24");
    server.forgetRequests();
    tapOnPage("dj0");
    EXPECT_EQ(server.next(0x2B50).u32(), 401u) << "the first material's template";
    waitForReplies();
    tap("close"); // The material's detail, above the forge.
    runFor(0.5);
    tapOnPage("zb");
    EXPECT_EQ(server.next(0x2509).u16(), kSunforgedBlade);
    waitForReplies();

    push(Packet::refusal(0x7702, "The forge has gone out."));
    EXPECT_EQ(warningLine(), "The forge has gone out.");
    runFor(0.5);
    ASSERT_TRUE(ItemMenuUI::itemMenu()) << "the frame stays";
    EXPECT_FALSE(ItemMenuUI::itemMenu()->currentTab()) << "with no tab on show";
    tap("close"); // The item's detail, above the forge.
    runFor(0.5);
    tap("refiningbutton");
    waitForReplies();
    EXPECT_TRUE(dynamic_cast<ItemRefining*>(ItemMenuUI::itemMenu()->currentTab()));
    const LayoutView frame(ItemMenuUI::itemMenu()->getSurface());
    EXPECT_TRUE(frame.isChecked("refiningbutton"));
    EXPECT_FALSE(frame.isChecked("enchantbutton"));
}

TEST_F(Awakening, AFirstAnswerRefusedClosesTheTabBeforeItsPageIsDrawn) {
    openForge(bagItem(kSunforgedBlade), false);
    server.replyTo(0x7701, Packet::refusal(0x7702, "The forge has gone out."));
    tap("enchantbutton");
    const engine::Ref<ItemWake> wake(dynamic_cast<ItemWake*>(ItemMenuUI::itemMenu()->currentTab()));
    ASSERT_TRUE(wake);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The forge has gone out.");
    EXPECT_FALSE(wake->getSurface()) << "nothing was drawn";
    runFor(0.5);
    EXPECT_FALSE(ItemMenuUI::itemMenu()->currentTab());
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Awakening, WithoutItsPageTheTabKeepsTheAnswerAndDrawsNothing) {
    loseFile(ItemWake::kLayout);
    openForge(bagItem(kSunforgedBlade), false);
    tap("enchantbutton");
    waitForReplies();
    auto* wake = dynamic_cast<ItemWake*>(ItemMenuUI::itemMenu()->currentTab());
    ASSERT_TRUE(wake);
    EXPECT_TRUE(wake->response());
    EXPECT_FALSE(wake->getSurface());
    push(Packet(0x7704, 0));
    wake->setWakeContent("nk42", 0);
    runFor(0.5);
    EXPECT_TRUE(ItemMenuUI::itemMenu()) << "the forge stands";
}

TEST_F(Awakening, WithoutItsLayoutTheSetPopUpOpensNothingAndTheForgeStands) {
    loseFile(ItemWakeDetail::kLayout);
    ItemWake& wake = openWake(bagItem(kSunforgedBlade), false);
    ASSERT_TRUE(page().isVisible("nk43"));
    tapOnPage("nk43");
    runFor(0.5);
    EXPECT_FALSE(findNode<ItemWakeDetail>());
    EXPECT_EQ(ItemWakeDetail::node(*wake.response(), 0), nullptr);
    EXPECT_TRUE(ItemMenuUI::itemMenu()) << "the forge stands";
}

} // namespace
} // namespace test
