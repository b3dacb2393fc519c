// The soul skill slots as they are played: the stand-in's three skills, an empty slot and a million locked
// ones of which the layout shows eight, opening a slot for its fee, and setting and removing the current soul
// skill through the skill detail.

#include "Classes/soul/skill/SoulPack.h"

#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/player/User.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

constexpr int kShownSlots = 8;
constexpr uint32_t kSoulStorm = 8;
constexpr uint32_t kEmberWraith = 3001;
constexpr uint32_t kGraveWarden = 3002;

class SoulSlots : public InGame {
protected:
    SoulPack& openSlots() {
        user().setLevel(20);
        tap("nk2");
        EXPECT_TRUE(runUntil([this] { return isShown("2"); }, 2));
        tap("2");
        EXPECT_TRUE(server.next(0x3350).type);
        waitForReplies();
        SoulPack* slots = SoulMenu::getInstance() ? SoulMenu::getInstance()->getSoulPack() : nullptr;
        EXPECT_TRUE(slots && slots->slots());
        return *slots;
    }
    /// For each slot the layout shows: 'S' selected, 'F' filled, 'E' open and empty, 'L' locked, and '!' for
    /// a slot whose lock mark says otherwise than its state.
    static std::string states(const SoulPack& slots) {
        std::string shown;
        for (int slot = 0; slot < kShownSlots; ++slot) {
            const SoulSkillItem* item = slots.itemAt(slot);
            const bool marked = item && LayoutView(cellOf(slots, slot)).isVisible("x3");
            shown += !item                         ? '-'
                     : item->getIsLock() != marked ? '!'
                     : item->getIsLock()           ? 'L'
                     : item->isSelect()            ? 'S'
                     : item->getData()             ? 'F'
                                                   : 'E';
        }
        return shown;
    }
    static ui::UEPFileNode* cellOf(const SoulPack& slots, int slot) {
        return LayoutView(*slots.getChildren().begin()).find<ui::UEPFileNode>(numbered("xz", slot));
    }
    void tapSlot(int slot) { tap(*SoulMenu::getInstance()->getSoulPack()->itemAt(slot)); }
    SkillDetail& popUp() {
        waitForReplies();
        EXPECT_NE(SkillDetail::getInstance(), nullptr);
        return *SkillDetail::getInstance();
    }
};

TEST_F(SoulSlots, TheSlotsShowTheirSkillsTheEmptyAndLockedOnesAndTheCurrentSoulSkill) {
    SoulPack& slots = openSlots();
    EXPECT_EQ(states(slots), "SFFELLLL");
    EXPECT_EQ(slots.itemAt(kShownSlots), nullptr) << "only the slots of the layout are built";
    // A filled slot's icon is its holder's child of tag 1; an open or locked one has none.
    auto icon = [&](int slot) {
        auto* cell = LayoutView(*slots.getChildren().begin()).find<ui::UEPFileNode>(numbered("xz", slot));
        engine::Node* holder = cell ? LayoutView(cell).find("x2") : nullptr;
        return holder ? holder->getChildByTag(1) : nullptr;
    };
    EXPECT_NE(dynamic_cast<engine::Sprite*>(icon(1)), nullptr);
    EXPECT_EQ(icon(3), nullptr);
    EXPECT_EQ(icon(4), nullptr);
    EXPECT_EQ(slots.slots()->lockedSlots, 1'000'000 - 4);
    EXPECT_EQ(userData().getSoulTotolSize(), 4);
    // The current soul skill's detail is asked for once.
    EXPECT_EQ(server.next(0x3310).u32(), kSoulStorm);
    waitForReplies();
    ASSERT_NE(slots.currentSkill(), nullptr);
    EXPECT_TRUE(showsText("Soul Storm(0/5)"));
    saveScreenshot("soul_slots");
    SoulMenu::getInstance()->goBack(SoulPack::kSoulSkillSetType, SoulPack::kSoulSkillSetFlag);
    runFrames(2);
    EXPECT_FALSE(server.received(0x3310));

    // An open empty slot does nothing.
    tapSlot(3);
    waitForReplies();
    EXPECT_FALSE(server.received(0x3359));
    EXPECT_EQ(SkillDetail::getInstance(), nullptr);
    // A slot answers only when its tag is the number of its name: a filled "xz1" tagged 2 opens nothing.
    cellOf(slots, 1)->setUEUserTag(2);
    tapSlot(1);
    waitForReplies();
    EXPECT_EQ(SkillDetail::getInstance(), nullptr);
    cellOf(slots, 1)->setUEUserTag(1);

    // The frame hands on the close of a pop-up only while the slots are shown.
    sample::Skill warden{.id = kGraveWarden, .name = "Grave Warden", .icon = 32};
    Packet moved(0x3400);
    push(sample::writeShortcut(moved.u8(4).u8(21), warden));
    waitForReplies();
    SoulMenu::getInstance()->setState(SoulMenu::kStones);
    SoulMenu::getInstance()->goBack(SoulPack::kSoulSkillSetType, SoulPack::kSoulSkillSetFlag);
    EXPECT_EQ(states(slots), "SFFELLLL");
    SoulMenu::getInstance()->setState(SoulMenu::kSlots);
    EXPECT_FALSE(server.received(0x3350)) << "a page is made once";
    SoulMenu::getInstance()->goBack(SoulPack::kSoulSkillSetType, 0);
    EXPECT_EQ(states(slots), "SFFELLLL");
    SoulMenu::getInstance()->goBack(SoulPack::kSoulSkillSetType, SoulPack::kSoulSkillSetFlag);
    EXPECT_EQ(states(slots), "FFSELLLL");
    EXPECT_EQ(server.next(0x3310).u32(), kGraveWarden);

    // Slots beyond a total that has shrunk show nothing more, and the larger count of open slots stays.
    Packet fewer(0x3351);
    push(fewer.u32(2).u32(3).u32(1).u32(kGraveWarden).u16(32).u16(1));
    waitForReplies();
    EXPECT_EQ(states(slots), "SEL-----");
    EXPECT_EQ(userData().getSoulTotolSize(), 4);
    auto* gone = LayoutView(*slots.getChildren().begin()).find<ui::UEPFileNode>("xz4");
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->getChildByTag(1), nullptr);
    tap(*gone);
    waitForReplies();
    EXPECT_FALSE(server.received(0x3359)) << "a slot that is no more offers nothing";

    // Open slots in the billions: only those that the layout has are visited, and the page answers at once.
    Packet vast(0x3351);
    push(vast.u32(0x7FFFFFFF).u32(0x7FFFFFFF).u32(1).u32(kGraveWarden).u16(32).u16(1));
    waitForReplies();
    EXPECT_EQ(states(slots), "SEEEEEEE");
}

TEST_F(SoulSlots, TheServersTotalCountsTheSlotsAndASlotTheLayoutLacksIsSkipped) {
    SoulPack& slots = openSlots();
    waitForReplies();
    const auto slotsOf = [](int32_t open, int32_t total, std::initializer_list<uint32_t> skills) {
        Packet reply(0x3351);
        reply.u32(uint32_t(open)).u32(uint32_t(total)).u32(uint32_t(skills.size()));
        for (uint32_t skill : skills)
            reply.u32(skill).u16(31).u16(uint16_t(skill - 9090));
        return reply;
    };
    // More filled than open: the slots past the filled ones, up to the total, are locked.
    push(slotsOf(1, 5, {9101, 9102, 9103}));
    EXPECT_EQ(states(slots), "FFFLL---");
    // A filled slot's level: its digits and their "Lv" a little right of the middle of its label.
    engine::Node* level = LayoutView(cellOf(slots, 1)).find("dengji");
    ASSERT_NE(level, nullptr);
    const engine::Size room = level->getContentSize();
    const engine::LabelAtlas* digits = nullptr;
    const engine::Sprite* mark = nullptr;
    for (engine::Node* child : level->getChildren()) {
        digits = digits ? digits : dynamic_cast<const engine::LabelAtlas*>(child);
        mark = mark ? mark : dynamic_cast<const engine::Sprite*>(child);
    }
    ASSERT_TRUE(digits && mark);
    EXPECT_EQ(digits->getString(), "12");
    EXPECT_EQ(digits->getPosition(), (engine::Point{room.width / 2 + 7, room.height / 2 + 4}));
    EXPECT_EQ(mark->getPosition(), (engine::Point{room.width / 2 + 15, room.height / 2 + 3}));
    EXPECT_TRUE(LayoutView(cellOf(slots, 3)).find("dengji")->getChildren().empty()) << "a locked slot's";
    // A total below the open count ends the slots there.
    push(slotsOf(5, 3, {9101}));
    EXPECT_EQ(states(slots), "FEE-----");

    // A layout without "xz2" still has its later slots.
    auto* surface = dynamic_cast<ui::UESurfaceNode*>(*slots.getChildren().begin());
    ASSERT_NE(surface, nullptr);
    surface->getNodeMap().erase("xz2");
    push(slotsOf(6, 8, {9101, 9102}));
    EXPECT_EQ(states(slots).substr(0, 2) + states(slots).substr(3), "FFEEELL");
    EXPECT_EQ(slots.itemAt(2), nullptr);
}

TEST_F(SoulSlots, ALockedSlotOpensForItsFeeAndTheFirstAwakensTheRoleForTheTree) {
    SoulPack& slots = openSlots();
    waitForReplies();

    server.replyTo(0x3359, Packet::refusal(0x335A, "The soul altar is closed today."));
    tapSlot(6);
    EXPECT_TRUE(server.next(0x3359).type);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The soul altar is closed today.");
    EXPECT_EQ(confirmText(), "");
    server.restore(0x3359);

    tapSlot(6);
    EXPECT_TRUE(server.next(0x3359).type);
    waitForReplies();
    EXPECT_THAT(confirmText(), HasSubstr("Open a soul slot for 50 diamonds?"));
    confirm();
    EXPECT_EQ(server.next(0x335B).body, (sample::Bytes{1}));
    waitForReplies();
    EXPECT_EQ(warningLine(), "A soul slot is open.");
    // The lowest locked slot opens, without asking for the slots again.
    EXPECT_EQ(states(slots), "SFFEELLL");
    EXPECT_FALSE(server.received(0x3350));
    EXPECT_EQ(user().getLevel(), 45);
    tapSlot(4);
    waitForReplies();
    EXPECT_FALSE(server.received(0x3359));

    tap("num2");
    EXPECT_TRUE(server.next(0x3380).type);
    waitForReplies();
    EXPECT_EQ(SoulMenu::getInstance()->getState(), SoulMenu::kTree);

    // A refused opening leaves the slots as they are.
    tap("num1");
    server.replyTo(0x335B, Packet::refusal(0x335C, "You need 100 diamonds."));
    tapSlot(5);
    waitForReplies();
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You need 100 diamonds.");
    EXPECT_EQ(states(slots), "SFFEELLL");
}

TEST_F(SoulSlots, TheDetailSetsTheCurrentSoulSkillTheMarkMovesAndRemovingItLeavesTheNotice) {
    SoulPack& slots = openSlots();
    waitForReplies();
    server.forgetRequests();

    // Another skill's pop-up asks for its own detail.
    tapSlot(1);
    EXPECT_EQ(server.next(0x3310).u32(), kEmberWraith);
    SkillDetail& other = popUp();
    EXPECT_EQ(other.getMode(), SkillDetailPopUp::Mode::SoulSlot);
    ASSERT_EQ(other.menuButtonCount(), 2);
    tap(*other.getMenuButton(0));
    EXPECT_EQ(server.next(0x3352).u32(), kEmberWraith);
    EXPECT_TRUE(runUntil([] { return SkillDetail::getInstance() == nullptr; }));
    EXPECT_EQ(states(slots), "FSFELLLL");
    EXPECT_EQ(server.next(0x3310).u32(), kEmberWraith);
    waitForReplies();
    EXPECT_TRUE(showsText("Ember Wraith"));

    // The current one's pop-up shows the page's detail at once, and can only take it off.
    tapSlot(1);
    runFrames(2);
    EXPECT_FALSE(server.received(0x3310));
    SkillDetail& current = popUp();
    ASSERT_NE(current.getReply(), nullptr);
    EXPECT_NE(current.getReply(), slots.currentSkill()) << "it shows a copy";
    ASSERT_EQ(current.menuButtonCount(), 1);
    tap(*current.getMenuButton(0));
    confirm();
    EXPECT_EQ(server.next(0x3354).u32(), kEmberWraith);
    EXPECT_TRUE(server.next(0x3350).type);
    waitForReplies();
    EXPECT_TRUE(runUntil([] { return SkillDetail::getInstance() == nullptr; }));
    EXPECT_EQ(states(slots), "FFFELLLL");
    EXPECT_EQ(slots.currentSkill(), nullptr);
    EXPECT_TRUE(showsText("No soul skill is set."));
    const LayoutView page(*slots.getChildren().begin());
    EXPECT_FALSE(page.isVisible("skill21"));
    const TextShow* notice = nullptr;
    for (engine::Node* child : page.get("mingzi") ? page.get("mingzi")->getChildren() : engine::ChildList{})
        notice = notice ? notice : dynamic_cast<const TextShow*>(child);
    ASSERT_TRUE(notice && notice->getLayer());
    EXPECT_EQ(notice->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFF0000u) << "in red";
    saveScreenshot("soul_slots_none");
}

TEST_F(SoulSlots, ANewSoulSkillsPopUpIsNotHandedTheDetailOfTheOneBefore) {
    SoulPack& slots = openSlots();
    waitForReplies();
    ASSERT_NE(slots.currentSkill(), nullptr);
    server.forgetRequests();
    tapSlot(1);
    EXPECT_EQ(server.next(0x3310).u32(), kEmberWraith);
    SkillDetail& other = popUp();
    ASSERT_EQ(other.menuButtonCount(), 2);

    // The new soul skill's detail is slow to come: the page still holds the one of the skill before.
    server.replyTo(0x3310, std::vector<Packet>{});
    tap(*other.getMenuButton(0));
    EXPECT_TRUE(runUntil([] { return SkillDetail::getInstance() == nullptr; }));
    EXPECT_EQ(states(slots), "FSFELLLL");
    EXPECT_EQ(server.next(0x3310).u32(), kEmberWraith);
    tapSlot(1);
    SkillDetail& current = popUp();
    EXPECT_EQ(server.next(0x3310).u32(), kEmberWraith) << "the pop-up asks for its skill itself";
    EXPECT_TRUE(!current.getReply() || !current.getReply()->info ||
                current.getReply()->info->skillId == kEmberWraith);
}

} // namespace
} // namespace test
