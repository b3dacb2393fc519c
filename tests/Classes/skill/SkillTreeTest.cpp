// The skill trees of the character and of the transformation, as they are played against the stand-in
// server's sample trees: three branches, the last of five skills, with a locked skill and points to reset.

#include "Classes/skill/tree/SkillTree.h"

#include "Classes/skill/emblem/SkillHeraldry.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "tests/Classes/skill/SkillScreens.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/driver/LayoutLook.h"
#include "tests/support/driver/Widgets.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;
using testing::Not;

struct Twin {
    const char* name;
    uint8_t module; ///< The high byte of each message type.
    bool plusHints;
    bool resetRefusedInQuiz;
    bool closesGuide;

    uint16_t type(uint8_t low) const { return uint16_t(module << 8 | low); }
};

const Twin kTwins[] = {
    {"character", 0x33, true, true, true},
    {"transformation", 0x74, false, false, false},
};

/// Line 2, slot 3: the locked skill of the warrior's third branch.
constexpr const char* kLockedIcon = "skillicon34";

Packet& entry(Packet& list, uint8_t line, uint8_t slot, uint32_t id, uint32_t prerequisite = 0) {
    return list.u8(line).u8(slot).u32(id).string("").u16(1).u8(1).u8(5).u8(1).u8(0).u32(prerequisite).u8(1);
}

/// One skill of a list, with what the pictures and the connectors depend on.
struct Skill {
    uint8_t line;
    uint8_t slot;
    uint32_t id;
    uint32_t prerequisite = 0;
    uint8_t level = 1;
    uint8_t state = SkillListEntry::kRaisable;
    uint8_t showLevel = 1;
    uint16_t icon = 1;
};

/// A list of one branch holding `skills`, with no point to spend.
Packet listOf(uint16_t type, std::initializer_list<Skill> skills) {
    Packet list(type);
    list.u16(0).u8(1).u8(1).string("").u16(1).u8(0).u8(0).u8(uint8_t(skills.size()));
    for (const Skill& skill : skills)
        list.u8(skill.line)
            .u8(skill.slot)
            .u32(skill.id)
            .string("")
            .u16(skill.icon)
            .u8(skill.level)
            .u8(5)
            .u8(skill.state)
            .u8(0)
            .u32(skill.prerequisite)
            .u8(skill.showLevel);
    return list.u16(5).u16(9);
}

/// Where the picture of that frame of the game atlas's "dongtai" lies on its sheet.
qv::Rectangle2D connectorFrame(int frame) {
    auto rect = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        "atlas_game/output/game1.xml", "dongtai", frame, qv::UILayerStyle::Back4Center, 1);
    return rect ? rect->region : qv::Rectangle2D{};
}

class SkillTrees : public SkillScreens {
protected:
    SkillTree& open(const Twin& twin) { return openTree(twin.module); }

    LayoutView view() const { return LayoutView(findNode<SkillTree>()->getSurface()->getMainRoot()); }
    Layout::Component& component(const std::string& name) const { return *view().get(name); }
    engine::Color3 colorOf(const std::string& name) const {
        return dynamic_cast<qv_uiedit::UELabel&>(component(name)).getLabel()->getColor();
    }
    /// What the lists have added to the tree's background.
    size_t connectors() const {
        size_t count = 0;
        for (engine::Node* child : component("background").getChildren())
            count += !dynamic_cast<Layout::Component*>(child);
        return count;
    }
    ui::ImageButton* iconOf(const std::string& canvas) const {
        for (engine::Node* child : component(canvas).getChildren()) {
            if (auto* icon = dynamic_cast<ui::ImageButton*>(child))
                return icon;
        }
        return nullptr;
    }
    bool hintShown(const std::string& canvas) const {
        const engine::Node* hint = component(canvas).getChildByTag(SkillTree::kPlusHintTag);
        return hint && hint->isVisible();
    }
    std::string loggedSince(size_t before) const { return logged().substr(before); }
    /// Whether the confirm box shown is marked as the open tree's.
    bool ownsTheBox() const {
        const PopUpUI* box = findNode<PopUpUI>();
        return box && box->getPListener() == static_cast<const void*>(findNode<SkillTree>());
    }
    /// Every text that shows inside that component.
    std::string textsIn(const std::string& name) const {
        std::string texts;
        for (const Widget& widget : visibleWidgets(component(name)))
            texts += widget.text + "\n";
        return texts;
    }
};

/// A new mage of level 1.
class NewcomersTree : public SkillScreens {
protected:
    void openOwnTree() {
        openScreen(SkillMenu::node());
        waitForReplies();
        ASSERT_NE(findNode<SkillTree>(), nullptr);
    }

    void prepare(sample::Realm& realm) override {
        sample::Role& role = realm.state<sample::Role>();
        role.newcomer = true;
        role.profession = 31;
        role.reachLevel(1);
    }
};

TEST_F(NewcomersTree, IsItsProfessionsWithItsFirstSkillAndThePointsThatItsLevelsBring) {
    openOwnTree();
    EXPECT_EQ(textOf("skilllevel11"), "1/5") << "the mage knows Fireball, the first skill of its own branch";
    EXPECT_EQ(textOf("skilllevel31"), "0/3") << "and not Strike, of its third";
    EXPECT_EQ(textOf("tx1"), " 1") << "the level of the mage's own branch, the first";
    EXPECT_EQ(textOf("tx2"), " 0");
    closeScreens();
    runFrames(2);

    server.with([](sample::Realm& realm) { sample::raiseLevel(realm, 6); });
    waitForReplies();
    openOwnTree();
    EXPECT_EQ(textOf("tx2"), " 2") << "a point each from level 4, the first taken by Fireball";
}

// A newcomer's last branch is short, so both panels are covered: each cover stays within its own panel rather
// than lying across the other, and each requirement reads on a line of its own above "Not open yet".
TEST_F(NewcomersTree, CoversBothPanelsEachWithinItsOwnWithItsWordsClearOfTheOther) {
    openOwnTree();
    const LayoutView tree(findNode<SkillTree>()->getSurface()->getMainRoot());
    for (const char* panel : {"panel2", "panel3"}) {
        SCOPED_TRACE(panel);
        const engine::Node* cover = tree.get(panel)->getChildByTag(SkillTree::kCoverTag);
        ASSERT_NE(cover, nullptr);
        const engine::Rect drawn = viewRect(*cover);
        const engine::Rect room = viewRect(*tree.get(panel));
        EXPECT_GE(drawn.minX(), room.minX());
        EXPECT_LE(drawn.maxX(), room.maxX());
    }
    for (const char* words : {"ms1", "ms"}) {
        for (engine::Node* child : tree.get(words)->getChildren()) {
            if (const auto* line = dynamic_cast<TextShow*>(child)) {
                EXPECT_LT(viewRect(*line).size.height, 40) << words << " takes two lines";
            }
        }
    }
    const auto coverWords = [](const LookPiece& piece) { return piece.where.starts_with("TextShow.ms"); };
    for (const LookFinding& finding : lookAtTheScreen()) {
        if (!coverWords(finding.piece))
            continue;
        EXPECT_FALSE(coverWords(finding.other)) << finding.describe();
        EXPECT_FALSE(finding.other.where.starts_with("SkillMenu.panel")) << finding.describe();
        EXPECT_NE(finding.fault, LookFinding::Fault::CutByItsBox) << finding.describe();
    }
    saveScreenshot("skill-tree-newcomer");
}

TEST_F(SkillTrees, BothTreesDrawTheirBranchesLevelsConnectorsAndCovers) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        open(twin);
        EXPECT_EQ(userData().getSkillHint(), 0);
        // The first branch's level is the levels learnt in it: Strike's 3 and Cleave's 1. The role's level
        // 12 has brought 9 points, of which 7 are spent.
        EXPECT_EQ(textOf("tx1"), " 4");
        EXPECT_EQ(textOf("tx2"), " 2");

        // Strike is mastered, Mend not learnt, Cleave raisable; the seventh slot of line 1 holds nothing.
        EXPECT_EQ(textOf("skilllevel11"), "3/3");
        EXPECT_EQ(colorOf("skilllevel11"), engine::Color3::fromRgb(rgb::kYellow));
        EXPECT_EQ(component("skillicon11").getTag(), 1);
        EXPECT_TRUE(view().isVisible("zd11"));
        EXPECT_EQ(colorOf("skilllevel21"), engine::Color3::fromRgb(rgb::kWhite));
        EXPECT_EQ(colorOf("skilllevel12"), engine::Color3::fromRgb(rgb::kGreen));
        EXPECT_FALSE(view().isVisible("skilllevel14")) << "Soul Catch hides its level";
        EXPECT_FALSE(view().isVisible("skillicon27"));
        EXPECT_FALSE(view().isVisible("lock27"));
        EXPECT_EQ(hintShown("skillicon12"), twin.plusHints);
        EXPECT_FALSE(hintShown("skillicon11"));
        EXPECT_FALSE(hintShown("skillicon21"));
        // The plus stands high on the right of its icon, above it; each icon fills its canvas.
        const Layout::Component& raisable = component("skillicon12");
        const engine::Size room = raisable.getContentSize();
        if (const engine::Node* hint = raisable.getChildByTag(SkillTree::kPlusHintTag); twin.plusHints) {
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->getPosition(), engine::Point(room.width * 4 / 5, room.height / 6));
            EXPECT_EQ(hint->getZOrder(), 9999);
        } else {
            EXPECT_FALSE(hint);
        }
        ASSERT_TRUE(iconOf("skillicon12"));
        EXPECT_EQ(iconOf("skillicon12")->getContentSize(), room);

        // Two connectors in the first branch, one in the second and three in the third.
        EXPECT_EQ(connectors(), 6u);
        EXPECT_TRUE(component("panel3").getChildByTag(SkillTree::kCoverTag));
        EXPECT_FALSE(component("panel2").getChildByTag(SkillTree::kCoverTag));
        // The emblem button carries its tree's own badge.
        const BackLog* badge = nullptr;
        for (engine::Node* child : component("wenzhang").getChildren())
            badge = badge ? badge : dynamic_cast<const BackLog*>(child);
        ASSERT_TRUE(badge);
        EXPECT_EQ(int(badge->getKind()), twin.module == 0x33 ? 20 : 21);
        EXPECT_EQ(badge->getPosition(), engine::Point(50, -3));
        EXPECT_TRUE(view().isVisible("ms"));
        EXPECT_FALSE(view().isVisible("ms1"));
        saveScreenshot(std::string("skill-tree-") + twin.name);

        // Tapping a skill that is not locked opens its details.
        tap(*iconOf("skillicon12"));
        waitForReplies();
        EXPECT_TRUE(server.received(twin.type(0x10)));
        EXPECT_NE(findNode<SkillDetailPopUp>(), nullptr);
        EXPECT_FALSE(server.received(twin.type(0x0A)));
        closeScreens();
        runFrames(2);
    }
}

TEST_F(SkillTrees, BothTreesUnlockALockedSkillOnceTheServerAgrees) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        open(twin);
        // A refusal is read no further, even where its body would make a question; an empty question asks
        // nothing.
        server.replyTo(twin.type(0x0A), std::vector{Packet::refusal(twin.type(0x0B), "Unlock Wild Growth?"),
                                                    Packet(twin.type(0x0B)).string("")});
        tap(*iconOf(kLockedIcon));
        waitForReplies();
        EXPECT_TRUE(server.received(twin.type(0x0A)));
        EXPECT_EQ(confirmText(), "");
        EXPECT_THAT(warningLine(), Not(HasSubstr("Unlock Wild Growth?")));
        EXPECT_FALSE(netWaitShown());
        EXPECT_FALSE(server.received(twin.type(0x0C)));
        server.restore(twin.type(0x0A));

        tap(*iconOf(kLockedIcon));
        EXPECT_FALSE(server.received(twin.type(0x10)));
        EXPECT_TRUE(netWaitShown()) << "the unlock waits for the server's question";
        waitForReplies();
        EXPECT_THAT(confirmText(), HasSubstr("Unlock Wild Growth"));
        EXPECT_TRUE(ownsTheBox()) << "the question's box is the tree's";
        saveScreenshot(std::string("skill-tree-unlock-") + twin.name);
        server.forgetRequests();
        confirm();
        EXPECT_TRUE(netWaitShown()) << "the unlock waits for the server's answer";
        waitForReplies();
        EXPECT_EQ(warningLine(), "You have no Rune of Insight.");
        EXPECT_FALSE(netWaitShown());
        EXPECT_FALSE(server.received(twin.type(0x00))) << "a refused unlock leaves the list as it is";

        server.forgetRequests();
        tap(*iconOf(kLockedIcon));
        waitForReplies();
        confirm();
        waitForReplies();
        EXPECT_EQ(warningLine(), "Wild Growth is unlocked.");
        EXPECT_TRUE(server.next(twin.type(0x0C)).type);
        EXPECT_TRUE(server.next(twin.type(0x00)).type) << "the list is asked for again";
        // No longer locked, the skill opens its details.
        tap(*iconOf(kLockedIcon));
        EXPECT_TRUE(server.received(twin.type(0x10)));
        EXPECT_EQ(connectors(), 6u) << "a new list takes the old connectors away";
        closeScreens();
        runFrames(2);
    }
}

// A question names no skill: one that comes once its wait has run out and another locked skill was touched
// confirms the unlock of the skill that it asks about, even when the question about the other comes while
// its box is open.
TEST_F(SkillTrees, ALateUnlockQuestionConfirmsTheSkillItAsksAbout) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        open(twin);
        push(listOf(twin.type(0x01),
                    {{0, 1, 2, 0, 0, SkillListEntry::kLocked}, {0, 4, 5, 0, 0, SkillListEntry::kLocked}}));
        runFrames(2);
        server.replyTo(twin.type(0x0A), std::vector<Packet>{});
        server.replyTo(twin.type(0x0C), std::vector<Packet>{});
        tap(*iconOf("skillicon12"));
        runFor(21); // Until the wait gives up.
        tap(*iconOf("skillicon15"));
        EXPECT_EQ(server.next(twin.type(0x0A)).u32(), 2u);
        EXPECT_EQ(server.next(twin.type(0x0A)).u32(), 5u);
        push(Packet(twin.type(0x0B)).string("Unlock the first skill?"));
        push(Packet(twin.type(0x0B)).string("Unlock the second skill?"));
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), "Unlock the first skill?");
        confirm();
        EXPECT_EQ(server.next(twin.type(0x0C)).u32(), 2u);
        push(Packet::refusal(twin.type(0x0D), "You have no Rune of Insight."));
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), "Unlock the second skill?");
        confirm();
        EXPECT_EQ(server.next(twin.type(0x0C)).u32(), 5u);
        server.restore(twin.type(0x0A));
        server.restore(twin.type(0x0C));
        closeScreens();
        runFrames(2);
    }
}

TEST_F(SkillTrees, ResettingAsksFirstGivesThePointsBackAndIsRefusedWhereTheMapForbidsIt) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        open(twin);
        tap("resetbutton");
        EXPECT_THAT(confirmText(), HasSubstr("Reset every skill"));
        EXPECT_TRUE(ownsTheBox()) << "the reset's box is the tree's";
        confirm();
        waitForReplies();
        EXPECT_EQ(textOf("tx2"), " 9")
            << "the 7 points of Strike, Cleave, Fireball and Shadow Bolt come back";
        EXPECT_EQ(textOf("skilllevel11"), "0/3");
        EXPECT_EQ(component("skillicon11").getTag(), 0) << "Strike is no longer mastered";
        EXPECT_FALSE(netWaitShown());

        tap("resetbutton");
        confirm();
        waitForReplies();
        EXPECT_EQ(warningLine(), "There are no skill points to reset.");

        server.replyTo(twin.type(0x0E), Packet(twin.type(0x0F), 3));
        tap("resetbutton");
        confirm();
        waitForReplies();
        EXPECT_EQ(warningLine(), "The skills could not be reset.");

        server.forgetRequests();
        for (const MapKind kind : {MapKind::SnowBattle, MapKind::Quiz}) {
            userData().mapKind = kind;
            tap("resetbutton");
            const bool refused = kind == MapKind::SnowBattle || twin.resetRefusedInQuiz;
            EXPECT_EQ(confirmText().empty(), refused);
            if (refused)
                EXPECT_EQ(warningLine(), "That cannot be done on this map.");
            else
                cancel();
        }
        EXPECT_FALSE(server.received(twin.type(0x0E)));
        userData().mapKind = MapKind::OpenWorld;
        closeScreens();
        runFrames(2);
    }
}

TEST_F(SkillTrees, TheEmblemButtonAsksForTheEmblemsAndShowsARefusal) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        open(twin);
        server.replyTo(
            twin.type(0x20),
            std::vector{Packet::refusal(twin.type(0x21), "Emblems open at level 30."), Packet(twin.type(0x21))
                                                                                           .u16(0)
                                                                                           .u32(1)
                                                                                           .string("")
                                                                                           .u16(1)
                                                                                           .string("")
                                                                                           .u16(0)
                                                                                           .string("")
                                                                                           .u32(0)
                                                                                           .u16(0)});
        tap("wenzhang");
        EXPECT_EQ(server.next(twin.type(0x20)).u32(), 0u);
        EXPECT_TRUE(netWaitShown());
        waitForReplies();
        EXPECT_EQ(warningLine(), "Emblems open at level 30.");
        EXPECT_FALSE(netWaitShown());
        tap("wenzhang");
        waitForReplies();
        EXPECT_NE(findNode<HeraldryScreen>(), nullptr);
        EXPECT_FALSE(netWaitShown());
        closeScreens();
        runFrames(2);
    }
}

// The tree is a page of the character's frame, and its layout's root and body would take every touch: the
// tree switches both off, so that a touch beside the skills goes on to the frame and its tabs, while the
// skills still take theirs.
TEST_F(SkillTrees, TouchesBesideTheSkillsGoOnToTheFrame) {
    SkillTree& tree = open(kTwins[0]);
    const ui::UESurfaceNode* surface = tree.getSurface();
    ASSERT_TRUE(surface);
    const auto onTheTree = [&](const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (node == surface)
                return true;
        }
        return false;
    };
    const engine::Rect beside = viewRect(component("totalcontainers"));
    tap(engine::Point{beside.centre().x, beside.origin.y + beside.size.height - 10});
    EXPECT_FALSE(onTheTree(engine::Director::instance().getLatestTouchUpNode()));

    tap(*iconOf("skillicon12"));
    waitForReplies();
    EXPECT_TRUE(findNode<SkillDetailPopUp>());
    closeScreens();
    runFrames(2);

    open(kTwins[0]);
    tap("taskbutton");
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(findNode<SkillTree>()) << "the frame's tab opened its own page";
}

TEST_F(SkillTrees, OnlyValidPositionsAreDrawnAndAMissingPrerequisiteLeavesItsSkillBare) {
    server.replyTo(0x3300, Packet(0x3301).u16(4).u8(0).u16(0).u16(0));
    open(kTwins[0]);
    EXPECT_EQ(textOf("tx2"), " 0") << "a list without branches draws nothing";
    EXPECT_FALSE(view().isVisible("ms"));

    // Entry 3 hangs from a skill that the list lacks; entry 2 names one as well, but the first two of a
    // branch never hang from anything. (0, 6) and line 3 are not on the tree, and the last entry hangs from
    // the one on line 3. In the last branch, which the covers follow, the third skill stands left of its
    // prerequisite on one line: a connector would have a length below zero.
    Packet list(0x3301);
    list.u16(0).u8(2).u8(1).string("").u16(7).u8(0).u8(0).u8(7);
    entry(list, 0, 0, 1);
    entry(list, 0, 1, 2, 99);
    entry(list, 0, 2, 3, 99);
    entry(list, 1, 6, 4, 1);
    entry(list, 0, 6, 5);
    entry(list, 3, 0, 6);
    entry(list, 2, 0, 8, 6);
    list.u8(2).string("").u16(0).u8(0).u8(0).u8(3);
    entry(list, 0, 5, 20);
    entry(list, 0, 4, 21);
    entry(list, 0, 3, 22, 20);
    push(list.u16(5).u16(9));
    runFrames(2);
    EXPECT_EQ(textOf("tx1"), " 7");
    EXPECT_TRUE(iconOf("skillicon12"));
    EXPECT_TRUE(view().isVisible("skillicon13"));
    EXPECT_FALSE(iconOf("skillicon13"));
    EXPECT_TRUE(view().isVisible("skillicon27"));
    EXPECT_TRUE(iconOf("skillicon27"));
    EXPECT_TRUE(iconOf("skillicon31"));
    EXPECT_TRUE(iconOf("skillicon14"));
    EXPECT_EQ(connectors(), 0u) << "(0, 0) and (1, 6) are neither on one line nor in one slot, and (0, 3) "
                                   "stands left of (0, 5)";
    EXPECT_TRUE(component("panel3").getChildByTag(SkillTree::kCoverTag));
    EXPECT_TRUE(component("panel2").getChildByTag(SkillTree::kCoverTag));
    EXPECT_TRUE(view().isVisible("ms1"));
    // The third panel's cover names its own requirement, the second panel's its own.
    EXPECT_THAT(textsIn("ms"), HasSubstr("Branch level 9"));
    EXPECT_THAT(textsIn("ms1"), HasSubstr("Branch level 5"));
    EXPECT_THAT(textsIn("ms"), Not(HasSubstr("level 5")));

    // A last branch of eleven opens every panel; the list's result is not looked at.
    Packet full(0x3301, 5);
    full.u16(0).u8(1).u8(1).string("").u16(7).u8(0).u8(0).u8(11);
    for (uint8_t slot = 0; slot < 11; ++slot)
        entry(full, slot / 6, slot % 6, 10 + slot);
    push(full.u16(0).u16(0));
    runFrames(2);
    EXPECT_FALSE(view().isVisible("ms"));
    EXPECT_FALSE(view().isVisible("ms1"));
    EXPECT_FALSE(iconOf("skillicon27")) << "the old list's icons are gone";
    EXPECT_FALSE(view().isVisible("skillicon27"))
        << "and the places that the new one leaves empty are hidden";
    EXPECT_FALSE(view().isVisible("skilllevel27"));
}

// A list without branches leaves the tree as it was drawn, its icons still working; one cut short is drawn as
// far as it came.
TEST_F(SkillTrees, AListWithoutBranchesLeavesTheTreeAndOneCutShortIsDrawnAsFarAsItCame) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        open(twin);
        ASSERT_EQ(textOf("tx2"), " 2");
        push(Packet(twin.type(0x01)).u16(4).u8(0).u16(0).u16(0));
        runFrames(2);
        EXPECT_EQ(textOf("tx2"), " 2");
        EXPECT_EQ(textOf("skilllevel11"), "3/3");
        EXPECT_EQ(connectors(), 6u);
        EXPECT_EQ(hintShown("skillicon12"), twin.plusHints);
        ASSERT_TRUE(iconOf("skillicon12"));
        tap(*iconOf("skillicon12"));
        waitForReplies();
        EXPECT_TRUE(server.received(twin.type(0x10))) << "an icon left standing still opens its skill";
        closeScreens();
        runFrames(2);

        // Three entries said, two sent, and no panel requirements.
        open(twin);
        Packet cut(twin.type(0x01));
        cut.u16(3).u8(1).u8(1).string("").u16(6).u8(0).u8(0).u8(3);
        entry(cut, 0, 0, 1);
        entry(cut, 0, 1, 2);
        push(cut);
        runFrames(2);
        EXPECT_EQ(textOf("tx2"), " 3");
        EXPECT_EQ(textOf("tx1"), " 6");
        EXPECT_TRUE(iconOf("skillicon11"));
        EXPECT_TRUE(iconOf("skillicon12"));
        EXPECT_FALSE(iconOf(kLockedIcon)) << "the earlier list's icons are gone";
        EXPECT_EQ(connectors(), 0u);
        EXPECT_TRUE(component("panel2").getChildByTag(SkillTree::kCoverTag));
        if (twin.plusHints)
            saveScreenshot("skill-tree-cut-short");
        closeScreens();
        runFrames(2);
    }
}

// Opening the tree clears the skill hint that the menu showed. A raisable skill offers its plus only while a
// point is left, and the last branch opens the second panel at five skills and the third at eleven.
TEST_F(SkillTrees, ThePlusWantsAFreePointAndThePanelsOpenAtFiveAndElevenSkills) {
    userData().setSkillHint(1);
    open(kTwins[0]);
    EXPECT_EQ(userData().getSkillHint(), 0);
    struct Case {
        uint8_t entries;
        uint16_t freePoints;
        bool panel2Shut;
        bool panel3Shut;
    };
    for (const Case& shape : {Case{4, 0, true, true}, Case{5, 1, false, true}, Case{10, 0, false, true},
                              Case{11, 1, false, false}, Case{4, 1, true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << int(shape.entries) << " skills, " << shape.freePoints << " points");
        Packet list(0x3301);
        list.u16(shape.freePoints).u8(1).u8(1).string("").u16(1).u8(0).u8(0).u8(shape.entries);
        for (uint8_t k = 0; k < shape.entries; ++k)
            entry(list, k / 6, k % 6, 10 + k);
        push(list.u16(5).u16(9));
        runFrames(2);
        EXPECT_EQ(hintShown("skillicon11"), shape.freePoints != 0);
        EXPECT_EQ(view().isVisible("ms1"), shape.panel2Shut);
        EXPECT_EQ(view().isVisible("ms"), shape.panel3Shut);
        // A cover stays once it is made, and the next of its panel takes its place.
        for (const char* panel : {"panel2", "panel3"}) {
            size_t covers = 0;
            for (const engine::Node* child : component(panel).getChildren())
                covers += child->getTag() == SkillTree::kCoverTag;
            EXPECT_EQ(covers, 1u) << panel;
        }
    }
    const engine::Node* cover = component("panel3").getChildByTag(SkillTree::kCoverTag);
    EXPECT_EQ(cover->getScaleY(), -1);
    EXPECT_EQ(cover->getPosition(), engine::Point(3, cover->getContentSize().height + 15));
}

TEST_F(SkillTrees, ConnectorsRunFromTheirPrerequisitesIcon) {
    open(kTwins[0]);
    // The bottom icon stands 4 in from its holder's corner: its connector starts from the icon's position
    // taken through its own transform, 4 further on again.
    Layout::Component& bottomIcon = component("skillicon35");
    bottomIcon.setPosition(bottomIcon.getPosition() + engine::Point{4, 0});
    // Cleave (0, 1) leads across to (0, 2), which leads down to (1, 2); (2, 4) leads up to (1, 4).
    Packet list(0x3301);
    list.u16(0).u8(1).u8(1).string("").u16(1).u8(0).u8(0).u8(6);
    entry(list, 0, 0, 1);
    entry(list, 0, 1, 2);
    entry(list, 0, 2, 3, 2);
    entry(list, 1, 2, 4, 3);
    entry(list, 2, 4, 5);
    entry(list, 1, 4, 6, 5);
    push(list.u16(0).u16(0));
    runFrames(2);
    std::vector<engine::Rect> drawn;
    for (engine::Node* child : component("background").getChildren()) {
        if (dynamic_cast<Layout::Component*>(child))
            continue;
        drawn.push_back(viewRect(*child));
        EXPECT_EQ(child->getZOrder(), -1) << "under the icons";
        const auto* connector = dynamic_cast<const ui::UIComponent*>(child);
        EXPECT_TRUE(connector && connector->getDrawGraphics2D());
    }
    ASSERT_EQ(drawn.size(), 3u);
    const auto startingAt = [&](float x) {
        const auto found = std::ranges::find_if(
            drawn, [x](const engine::Rect& rect) { return std::abs(rect.minX() - x) < 0.01f; });
        return found == drawn.end() ? engine::Rect{} : *found;
    };
    const engine::Rect cleave = viewRect(component("skillicon12"));
    const engine::Rect third = viewRect(component("skillicon13"));
    const engine::Rect bottom = viewRect(component("skillicon35"));
    const float iconHeight = third.size.height;

    // Across: from 19 inside the prerequisite's icon to 19 inside the next one's, 8 above its middle.
    const engine::Rect across = startingAt(cleave.maxX() - 19);
    EXPECT_FLOAT_EQ(across.maxX(), third.minX() + 19);
    EXPECT_FLOAT_EQ(across.centre().y, cleave.centre().y - 8);
    // Down: from 10 left of the prerequisite's icon, 44 wide, its middle 5 short of a whole icon below.
    const engine::Rect down = startingAt(third.minX() - 10);
    EXPECT_FLOAT_EQ(down.size.width, 44);
    EXPECT_FLOAT_EQ(down.centre().y, third.centre().y + iconHeight - 5);
    // Up: as far left and as wide, its middle a whole icon above the prerequisite's.
    const engine::Rect up = startingAt(bottom.minX() + 4 - 10);
    EXPECT_FLOAT_EQ(up.size.width, 44);
    EXPECT_FLOAT_EQ(up.centre().y, bottom.centre().y - iconHeight);
}

// The transformation's tree also closes the wait once its list is laid out and once a reset is answered; the
// character's leaves both alone. Reset as an action of a built button asks without looking at the map.
TEST_F(SkillTrees, OnlyTheTransformationsTreeClosesTheWaitOnItsListAndReset) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        SkillTree& tree = open(twin);
        const bool closes = twin.module == kTransformationModule;
        showNetWait();
        push(listOf(twin.type(0x01), {{0, 0, 1}}));
        runFrames(2);
        EXPECT_EQ(netWaitShown(), !closes) << "after the list";
        closeNetWait();
        showNetWait();
        push(Packet(twin.type(0x0F), 3));
        runFrames(2);
        EXPECT_EQ(netWaitShown(), !closes) << "after the reset";
        EXPECT_EQ(warningLine(), "The skills could not be reset.");
        closeNetWait();

        // Confirming an unlock before any was asked waits, and sends nothing.
        auto unlock = engine::makeRef<ui::Action>("consumeTools");
        ui::ActionEvent confirmed(nullptr, unlock.get());
        tree.itemAction(nullptr, &confirmed);
        EXPECT_TRUE(netWaitShown());
        runFrames(2);
        EXPECT_FALSE(server.received(twin.type(0x0C)));
        closeNetWait();

        userData().mapKind = MapKind::SnowBattle;
        auto action = engine::makeRef<ui::Action>("resetbutton");
        ui::ActionEvent event(nullptr, action.get());
        tree.itemAction(nullptr, &event);
        EXPECT_THAT(confirmText(), HasSubstr("Reset every skill"));
        cancel();
        userData().mapKind = MapKind::OpenWorld;
        closeScreens();
        runFrames(2);
    }
}

// Each connector takes its frame from the way it runs and from whether its prerequisite is learnt.
TEST_F(SkillTrees, ConnectorsTakeTheirFrameFromTheirWayAndTheirPrerequisitesLevel) {
    open(kTwins[0]);
    struct Case {
        const char* way;
        Skill from;
        Skill to;
        int frame;
    };
    const Case cases[] = {
        {"across from an odd slot", {0, 1, 1}, {0, 2, 3, 1}, 16},
        {"across two slots", {0, 0, 1}, {0, 2, 3, 1}, 16},
        {"across within a pair", {1, 0, 1}, {1, 1, 3, 1}, 19},
        {"down", {0, 2, 1}, {1, 2, 3, 1}, 17},
        {"up", {2, 3, 1}, {1, 3, 3, 1}, 18},
        {"across from an odd slot, not learnt", {0, 1, 1, 0, 0}, {0, 2, 3, 1}, 20},
        {"across within a pair, not learnt", {1, 0, 1, 0, 0}, {1, 1, 3, 1}, 23},
        {"down, not learnt", {0, 2, 1, 0, 0}, {1, 2, 3, 1}, 21},
        {"up, not learnt", {2, 3, 1, 0, 0}, {1, 3, 3, 1}, 22},
    };
    std::vector<qv::Rectangle2D> frames;
    for (int frame = 16; frame <= 23; ++frame) {
        for (const qv::Rectangle2D& other : frames)
            ASSERT_NE(connectorFrame(frame), other)
                << "the atlas tells frame " << frame << " from the others";
        frames.push_back(connectorFrame(frame));
    }
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.way);
        // The second skill of the branch stands aside: only a third or later hangs from another.
        push(listOf(0x3301, {shape.from, {0, 5, 2}, shape.to}));
        runFrames(2);
        std::vector<const ui::UIComponent*> drawn;
        for (engine::Node* child : component("background").getChildren()) {
            if (!dynamic_cast<Layout::Component*>(child))
                drawn.push_back(dynamic_cast<const ui::UIComponent*>(child));
        }
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_TRUE(drawn[0] && drawn[0]->getLayerRect());
        EXPECT_EQ(drawn[0]->getLayerRect()->region, connectorFrame(shape.frame));
    }

    // A skill at or before its prerequisite's slot on the same line has no room for a connector: none is
    // drawn, rather than one whose length wraps into a bar across the tree.
    for (const uint8_t slot : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(slot));
        push(listOf(0x3301, {{0, 3, 1}, {2, 5, 2}, {0, slot, 3, 1}}));
        runFrames(2);
        for (engine::Node* child : component("background").getChildren())
            EXPECT_TRUE(dynamic_cast<Layout::Component*>(child)) << "no connector";
    }
}

// An unlearnt plain skill that shows its level is grey, a locked one shows the lock, any other its own icon.
TEST_F(SkillTrees, EachIconShowsTheSkillsOwnGreyOrLockedPicture) {
    open(kTwins[0]);
    push(listOf(0x3301, {{0, 0, 1, 0, 0, SkillListEntry::kPlain, 1, 3},
                         {0, 1, 2, 0, 0, SkillListEntry::kLocked, 1, 3},
                         {0, 2, 3, 0, 0, SkillListEntry::kPlain, 0, 3},
                         {0, 3, 4, 0, 1, SkillListEntry::kRaisable, 1, 4},
                         {0, 4, 5, 0, 2, SkillListEntry::kLocked, 1, 4}}));
    runFrames(2);
    const auto shows = [this](const std::string& canvas, const std::string& picture) {
        const ui::ImageButton* icon = iconOf(canvas);
        const auto* sprite = dynamic_cast<const engine::Sprite*>(icon ? icon->getButtonSprite() : nullptr);
        const engine::Sprite* wanted = ui::UIResourcesManage::create(picture, false);
        return sprite && wanted && sprite->getTexture() == wanted->getTexture();
    };
    EXPECT_TRUE(shows("skillicon11", "skillicongray/3.png"));
    EXPECT_TRUE(shows("skillicon12", "skillicongray/locked1.png"));
    EXPECT_TRUE(shows("skillicon13", "skillicon/3.png")) << "its level hidden, it is not shown grey";
    EXPECT_TRUE(shows("skillicon14", "skillicon/4.png"));
    EXPECT_TRUE(shows("skillicon15", "skillicongray/locked1.png"));
}

// Opening either tree hides the column's level-up hint; the character's tree ends a guide that points at it
// once no point is left to spend.
TEST_F(SkillTrees, OpeningHidesTheLevelUpHintAndTheSpentPointsEndTheGuideOfTheTree) {
    ASSERT_TRUE(mountWaitingGuide("skills.ini"));
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        MailRepair::getInstance()->setLvUpShow(true);
        const auto hint = find("jiantou");
        ASSERT_TRUE(hint);
        const engine::Ref<engine::Node> arrow(hint->node);
        open(twin);
        EXPECT_FALSE(arrow->isVisible());

        const engine::Ref<NewPlayerHelper> guide(NewPlayerHelper::initInstance("skills.ini", 1));
        ASSERT_TRUE(guide);
        struct Case {
            const char* tag;
            uint16_t freePoints;
            bool ends;
        };
        for (const Case& shape :
             {Case{"jineng/ui_jineng.gui.xml", 1, false}, Case{"beibao/ui_beibao.gui.xml", 0, false},
              Case{"jineng/ui_jineng.gui.xml", 0, twin.closesGuide}}) {
            SCOPED_TRACE(testing::Message() << shape.tag << ", " << shape.freePoints << " points");
            guide->setCurTagString(shape.tag);
            Packet list(twin.type(0x01));
            list.u16(shape.freePoints).u8(1).u8(1).string("").u16(1).u8(0).u8(0).u8(1);
            entry(list, 0, 0, 1);
            push(list.u16(0).u16(0));
            EXPECT_EQ(guide->isClosing(), shape.ends);
            EXPECT_EQ(textOf("tx2"), " " + std::to_string(shape.freePoints)) << "the list is drawn";
        }
        guide->setClose(false);
        closeScreens();
        runFrames(2);
    }
}

// The South-East Asian editions lower the character's second cover line: by 20 with both panels covered and
// by 14 with one; the transformation's stays 10 down everywhere.
TEST_F(SkillTrees, TheRegionalEditionsLowerTheCharactersSecondCoverLine) {
    const int16_t usual = PublicConst::getInstance()->getCocode();
    constexpr int16_t kSingapore = 1394;
    struct Case {
        int16_t cocode;
        uint8_t lastBranch;
        float offsets[2]; ///< Of the character's tree and of the transformation's.
    };
    const Case cases[] = {
        {usual, 4, {10, 10}}, {usual, 5, {10, 10}}, {kSingapore, 4, {20, 10}}, {kSingapore, 5, {14, 10}}};
    for (size_t twin = 0; twin < std::size(kTwins); ++twin) {
        open(kTwins[twin]);
        for (const Case& shape : cases) {
            SCOPED_TRACE(testing::Message() << kTwins[twin].name << ", edition " << shape.cocode << ", "
                                            << int(shape.lastBranch) << " skills");
            PublicConst::getInstance()->setCocode(shape.cocode);
            Packet list(kTwins[twin].type(0x01));
            list.u16(0).u8(1).u8(1).string("").u16(1).u8(0).u8(0).u8(shape.lastBranch);
            for (uint8_t k = 0; k < shape.lastBranch; ++k)
                entry(list, k / 6, k % 6, 10 + k);
            push(list.u16(5).u16(9));
            runFrames(2);
            std::vector<std::string> covered{"ms"};
            if (shape.lastBranch < 5)
                covered.emplace_back("ms1");
            for (const std::string& name : covered) {
                std::vector<const TextShow*> lines;
                for (engine::Node* child : component(name).getChildren()) {
                    if (const auto* line = dynamic_cast<const TextShow*>(child))
                        lines.push_back(line);
                }
                EXPECT_EQ(lines.size(), 2u) << name;
                if (lines.size() != 2)
                    continue;
                for (const TextShow* line : lines) {
                    EXPECT_EQ(line->getFontSize(), 20) << name;
                    EXPECT_EQ(line->getFontFace(), "Arial") << name;
                }
                EXPECT_FLOAT_EQ(lines[0]->getPositionY(), 20) << name;
                EXPECT_FLOAT_EQ(lines[1]->getPositionY(),
                                component(name).getContentSize().height * 0.5f + shape.offsets[twin])
                    << name;
            }
        }
        PublicConst::getInstance()->setCocode(usual);
        closeScreens();
        runFrames(2);
    }
}

} // namespace
} // namespace test
