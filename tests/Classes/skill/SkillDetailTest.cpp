// The skill detail pop-ups of the character and of the transformation, opened from their trees and played
// against the stand-in server's sample trees, which hold two free points.

#include "Classes/skill/detail/SkillDetail.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/hud/pad/FastShow.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/skill/tree/SkillTree.h"
#include "Classes/unit/player/User.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/skill/SkillScreens.h"
#include "tests/support/driver/Widgets.h"

namespace test {
namespace {

using namespace quivane;

// Opens a skill's details, lets the replies and a few frames pass, then checks the layout, the
// words on screen and the requests that the server received. Many scenarios run once per entry of
// the twin table, since the two trees share the low bytes of their message types and differ in the
// module byte and the first id. A tree must be opened before a detail, because the fixture opens
// details from the tree it remembers. Other tests hand a filled reply straight to a pop-up, to
// reach states without asking the server, or replace a server answer to see a refusal, a silence
// or a short packet.
struct Twin {
    const char* name;
    uint8_t module; ///< The high byte of each message type.
    uint32_t base;  ///< Its tree's first skill id.

    // Joins the module byte and the low byte: 0x33 with 0x10 gives 0x3310, and the
    // transformation's 0x74 gives 0x7410 for the same request.
    uint16_t type(uint8_t low) const { return uint16_t(module << 8 | low); }
};

// The base is added to the character's id, so Fireball is 3 on the first tree and 1003 on the
// second.
const Twin kTwins[] = {{"character", 0x33, 0}, {"transformation", 0x74, 1000}};

// The sample skills, by their ids on the character's tree.
constexpr uint32_t kStrike = 1;
constexpr uint32_t kCleave = 2;
constexpr uint32_t kFireball = 3;
constexpr uint32_t kMend = 5;
constexpr uint32_t kBattleCry = 6;
constexpr uint32_t kSoulCatch = 7;
constexpr uint32_t kFrostWard = 10;

/// Of the "wk" canvas, which is 480 wide.
constexpr float kQuarter = 120;
// A button keeps its place when its neighbour is absent: a lone lowering button still stands here,
// at 360, and a lone learning button at 120.
constexpr float kThreeQuarters = 360;
/// The line on "wk" that the menu buttons stand on.
constexpr float kMenuY = 320;

/// The details of a learnt active skill, as a skill info reply of that type brings them.
Packet detailsOf(uint16_t type, const char* name, uint32_t skillId) {
    // The fields carry no names, so their order and widths are what places the skill id where the
    // reader expects it. Dropping one or changing its width would shift everything after it.
    Packet details(type);
    details.string(name).string("").string("").u8(0).u8(0).string("").u8(0).u8(0);
    details.u16(0).u16(0).u16(0).u8(0).u8(0).u8(0).u8(0).u8(0).u16(0).u16(0).u16(0);
    details.u8(0).u8(1).u8(3).u8(1).u32(skillId).u16(1).u8(1).u8(0).u8(0);
    return details;
}

// Keeps the open tree between helper calls, so that a test names a twin and a skill and gets the
// pop-up. The helpers wait for replies and frames themselves, which lets a test check the result
// at once.
class SkillDetails : public SkillScreens {
protected:
    // This hides the base class's method of the same name, hence the qualified call. It also
    // remembers the tree, which the detail helper and the tests that place a pop-up above it rely
    // on.
    SkillTree& openTree(const Twin& twin) {
        tree_ = &SkillScreens::openTree(twin.module);
        return *tree_;
    }

    /// Opens the skill as a tap on its icon does, and waits for it to be drawn.
    SkillDetailPopUp& detailOf(const Twin& twin, uint32_t skill) {
        // The tree wants the id on its own numbering, so Cleave on the transformation's tree is
        // asked for as 1002.
        tree_->showSkillDetail(int(twin.base + skill));
        waitForReplies();
        runFrames(2);
        // The lookup goes by the common type of both pop-ups, so one helper serves both twins. It
        // also means that an earlier pop-up must be gone before the next one is opened, or the
        // search could find the old one.
        auto* popUp = findNode<SkillDetailPopUp>();
        EXPECT_NE(popUp, nullptr);
        EXPECT_TRUE(popUp && popUp->getReply()) << "shown";
        return *popUp;
    }

    // Built afresh at each call from the pop-up's present surface, so a view need not be kept
    // across a redraw.
    LayoutView view(const SkillDetailPopUp& popUp) const {
        return LayoutView(popUp.getSurface()->getMainRoot());
    }
    // A menu button carries its type as its layout tag. The cast is to a reference, so a node of
    // another class throws instead of giving a meaningless number; the button itself must not be
    // null.
    static int typeOf(const engine::Node* button) {
        return dynamic_cast<const Layout::Component&>(*button).getEditUserTag();
    }
    // Needs a reply that has arrived, as the record is read without a check.
    uint8_t levelOf(const SkillDetailPopUp& popUp) const { return popUp.getReply()->info->level; }

    using BoxCommands = std::pair<std::string, std::string>;
    /// The OK and cancel commands of the open confirm box.
    BoxCommands boxCommands() const {
        // With no box open, or a box lacking one of its actions, the pair comes back empty, so a
        // comparison with the expected commands fails instead of reading a null pointer.
        const auto* box = findNode<PopUpUI>();
        if (!box || !box->getOkAction() || !box->getCancelAction())
            return {};
        return {box->getOkAction()->toString(), box->getCancelAction()->toString()};
    }
    // The index counts from 0 in the menu's order, so the same index can mean learning for one
    // skill and raising for another. The assertion leaves only this helper when the button is
    // missing; the calling test goes on.
    void tapMenu(SkillDetailPopUp& popUp, int n) {
        engine::Node* button = popUp.getMenuButton(n);
        ASSERT_NE(button, nullptr);
        tap(*button);
        waitForReplies();
        runFrames(2);
    }
    // Ends a twin's pass with some frames, so that the closed screens have left before the next
    // tree is opened and searched for by type.
    void closeAll() {
        closeScreens();
        runFrames(3);
    }

    // Borrowed from the scene, not owned. It is null until a test opens a tree or sets it by hand.
    SkillTree* tree_ = nullptr;
};

TEST_F(SkillDetails, BothPopUpsLayOutTheButtonsThatTheSkillsStateAllows) {
    // The types and the positions run in parallel, one entry for each button from left to right,
    // and the loop reads both by the same index. The two lists of a case must therefore be equally
    // long.
    struct Case {
        uint32_t skill;
        std::vector<int> types;
        std::vector<float> xs;
        bool shortcut;
        bool emblem;
        const char* shot;
    };
    // Cleave can go both ways, so it shows raising at 120 and lowering at 360. Strike only goes
    // down and Mend can only be learnt, and each of those has one button. The two skills still to
    // be learnt show neither the shortcut nor the emblem button.
    const Case cases[] = {
        {kSoulCatch, {}, {}, true, false, "none"},
        {kStrike, {SkillDetailPopUp::kLower}, {kThreeQuarters}, true, true, "one-lower"},
        {kMend, {SkillDetailPopUp::kLearn}, {kQuarter}, false, false, "one-learn"},
        {kCleave,
         {SkillDetailPopUp::kRaise, SkillDetailPopUp::kLower},
         {kQuarter, kThreeQuarters},
         true,
         true,
         "two"},
        {kFrostWard, {SkillDetailPopUp::kLearn}, {kQuarter}, false, false, "passive"},
    };
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        for (const Case& each : cases) {
            SCOPED_TRACE(each.shot);
            SkillDetailPopUp& popUp = detailOf(twin, each.skill);
            // Stops here on a wrong count, because the loop below would otherwise use a button
            // that is not there.
            ASSERT_EQ(popUp.menuButtonCount(), int(each.types.size()));
            for (size_t n = 0; n < each.types.size(); ++n) {
                const engine::Node* button = popUp.getMenuButton(int(n));
                EXPECT_EQ(typeOf(button), each.types[n]);
                EXPECT_EQ(button->getPosition(), (engine::Point{each.xs[n], kMenuY}));
                EXPECT_EQ(button->getAnchorPoint(), (engine::Point{0.5f, 0}))
                    << "stands on its line, centred";
            }
            // One past the last button and a negative index both give null; the helper that taps a
            // menu button depends on this to notice a missing one.
            EXPECT_EQ(popUp.getMenuButton(int(each.types.size())), nullptr);
            EXPECT_EQ(popUp.getMenuButton(-1), nullptr);
            EXPECT_EQ(view(popUp).isVisible("but2"), each.shortcut);
            EXPECT_EQ(view(popUp).isVisible("but3"), each.emblem);
            // The picture's name does not tell the twins apart, so only the character's pass saves
            // one.
            if (twin.module == 0x33)
                saveScreenshot(std::string("skill-detail-") + each.shot);
            tap("close");
            runFrames(3);
            EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
        }
        closeAll();
    }
}

TEST_F(SkillDetails, BothPopUpsShowTheSkillsTimesRangesEmblemAndEffects) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        SkillDetailPopUp& fireball = detailOf(twin, kFireball);
        for (const char* line :
             {"Fireball 2/5", "Cast time 1.2s", "Cooldown 3.0s", "Range 8 tiles", "Costs 18 mana",
              "Emblems:1", "Emblem of Fury: Damage +5% per level.", "Level 1", "<Hostile skill>",
              "Deals 190 damage", "Next level:", "Deals 285 damage"})
            EXPECT_TRUE(showsText(line)) << line;
        EXPECT_FALSE(showsText("No emblem is worn")) << "the emblem is worn";
        if (twin.module == 0x33)
            saveScreenshot("skill-detail-content");
        // The emblem's picture stands upright in the middle of its place, at three tenths of its size.
        engine::Node* emblem = view(fireball).get("wz3");
        ASSERT_NE(emblem, nullptr);
        // Exactly one picture may hang in the place; this also makes it valid to read the first
        // child on the next line.
        ASSERT_EQ(emblem->getChildren().size(), 1u);
        const engine::Node* picture = *emblem->getChildren().begin();
        EXPECT_FLOAT_EQ(picture->getScaleX(), 0.3f);
        EXPECT_FLOAT_EQ(picture->getScaleY(), -0.3f) << "flipped back, as every picture in the layout";
        EXPECT_EQ(picture->getPosition(),
                  engine::Point(emblem->getContentSize().width / 2, emblem->getContentSize().height / 2));
        // Below the emblem block; its effects run past the view, which therefore scrolls.
        qv::UIScrollView* text = view(fireball).scrollView("nk1");
        ASSERT_NE(text, nullptr);
        // Starts far above a real position, so the loop ends with the smallest one, which belongs
        // to the first line. A view without lines would keep the huge value and fail the check.
        float top = 1e9f;
        for (engine::Node* line : text->getComponents())
            top = std::min(top, line->getPositionY());
        EXPECT_EQ(top, 70);
        EXPECT_TRUE(text->isEnable()) << "its effects run past the view";
        tap("close");
        runFrames(3);

        // Frost Ward: passive and waiting for Soul Storm; the role is high enough, and all of it fits.
        SkillDetailPopUp& ward = detailOf(twin, kFrostWard);
        for (const char* line : {"<Passive>", "Soul Storm rank 1 needed"})
            EXPECT_TRUE(showsText(line)) << line;
        for (const char* line : {"Cast time", "Role level", "Cooldown", "Range"})
            EXPECT_FALSE(showsText(line)) << line;
        // The counterpart of Fireball's view: text that fits leaves the scrolling switched off.
        EXPECT_FALSE(view(ward).scrollView("nk1")->isEnable());
        tap("close");
        runFrames(3);

        // Battle Cry waits for a higher role.
        detailOf(twin, kBattleCry);
        EXPECT_TRUE(showsText("Role level:25 needed"));
        tap("close");
        runFrames(3);

        // Strike's emblem, taken off on the emblem screen (the first try is refused), is no longer worn in
        // its details.
        detailOf(twin, kStrike);
        EXPECT_TRUE(showsText("Emblem of Fury: Damage +5% per level."));
        tap("but3");
        waitForReplies();
        tap("x11");
        for (int attempt = 0; attempt < 2; ++attempt) {
            tap("but4");
            waitForReplies();
        }
        // This closes the emblem screen, which lies on top, and leaves the details beneath it.
        // Those are brought up to date by a new answer, so the wait must come before their words
        // are read.
        tap("close");
        waitForReplies();
        runFrames(2);
        // The count of emblems stays while the line about the worn one changes, so the two are
        // separate facts in the reply.
        EXPECT_TRUE(showsText("Emblems:1"));
        EXPECT_TRUE(showsText("No emblem is worn on this skill."));
        EXPECT_FALSE(showsText("Emblem of Fury:"));
        closeAll();
    }
}

TEST_F(SkillDetails, TheIconAndUpperLinesFollowTheSkillsStateTimesAndRanges) {
    openTree(kTwins[0]);
    // The times are in tenths of a second: 25 reads as 2.5s and 12 as 1.2s. A cast time of 0 reads
    // as none, while a long time of 0 leaves the cooldown line empty.
    struct Case {
        const char* name;
        bool active;
        uint8_t learnable, level;
        uint16_t primaryTime, longTime;
        uint8_t range, rangeA, rangeB, kind;
        const char* icon;
        const char* tx2;
        const char* tx4;
        const char* tx5;
        const char* kindLine; ///< "" for none.
    };
    // The grey icon belongs to a skill at level 0 that can be learnt now; one at level 0 that
    // cannot be learnt keeps the normal icon. The passive case has times and ranges filled in on
    // purpose, to show that they are left out for it. Ranges of 3, 5 and 4 give a line of 5 tiles,
    // and three zeros give no line.
    const Case cases[] = {
        {"to learn", true, 1, 0, 25, 0, 3, 5, 4, 2, "skillicongray/3.png", "Cast time 2.5s", "",
         "Range 5 tiles", ""},
        {"not learnable", true, 0, 0, 0, 12, 0, 0, 0, 3, "skillicon/3.png", "Cast time none", "Cooldown 1.2s",
         "", "<Area skill>"},
        {"passive", false, 1, 2, 25, 30, 3, 5, 4, 0, "skillicon/3.png", "<Passive>", "", "", ""},
    };
    // Each view's text ends with its paragraph's line break.
    const auto wordsOf = [](const TextShow& shown) {
        std::string words = shown.displayedText();
        if (words.ends_with('\n'))
            words.pop_back();
        return words;
    };
    // Joins the words of the text children in their order. A missing label counts as one without
    // words: both branches of the conditional yield a list by value, which the loop keeps alive
    // while it runs.
    const auto lineIn = [&wordsOf](engine::Node* label) {
        std::string words;
        for (engine::Node* child : label ? label->getChildren() : engine::ChildList{})
            if (const auto* shown = dynamic_cast<const TextShow*>(child))
                words += wordsOf(*shown);
        return words;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Declared before the pop-up, and so destroyed after it. The pop-up keeps a pointer to a
        // reply handed in like this instead of a copy.
        SkillInfoReponse handed;
        SkillInfoData& skill = handed.info.emplace();
        skill.name = "Fireball";
        skill.skillId = kFireball;
        skill.iconId = 3;
        skill.active = each.active;
        skill.learnable = each.learnable;
        skill.level = each.level;
        skill.maxLevel = 5;
        skill.primaryTime = each.primaryTime;
        skill.longTime = each.longTime;
        skill.range = each.range;
        skill.rangeA = each.rangeA;
        skill.rangeB = each.rangeB;
        skill.skillKind = each.kind;
        engine::Ref<SkillDetail> popUp(SkillDetail::skillNode(int32_t(kFireball), 1, &handed));
        ASSERT_NE(popUp.get(), nullptr);
        openScreenAbove(*tree_, popUp.get());
        runFrames(2);
        const LayoutView shown = view(*popUp);
        // The expected icon is loaded by its path and compared by texture, as the picture in the
        // layout is a different sprite object.
        const engine::Ref<engine::Sprite> icon(ui::UIResourcesManage::create(each.icon, false));
        const engine::Sprite* drawn = nullptr;
        // Keeps the first sprite among the children and passes over the rest, which may be nodes
        // of other classes.
        for (engine::Node* child : shown.get("jineng")->getChildren())
            drawn = drawn ? drawn : dynamic_cast<const engine::Sprite*>(child);
        ASSERT_TRUE(drawn && icon);
        EXPECT_EQ(drawn->getTexture(), icon->getTexture());
        EXPECT_EQ(lineIn(shown.get("tx2")), each.tx2);
        EXPECT_EQ(lineIn(shown.get("tx4")), each.tx4);
        EXPECT_EQ(lineIn(shown.get("tx5")), each.tx5);
        std::string kindLine;
        // The kind line is known by its ending, so the passive marker does not count as one. The
        // words stay empty when no line matches, which is how the cases write the absence of a
        // kind.
        for (engine::Node* line : shown.scrollView("nk1")->getComponents())
            if (const auto* text = dynamic_cast<const TextShow*>(line);
                text && wordsOf(*text).ends_with(" skill>"))
                kindLine = wordsOf(*text);
        EXPECT_EQ(kindLine, each.kindLine);
        // The pop-up must have left the scene before the turn ends, since the reply it points to
        // goes away with the turn.
        popUp->setClosedEvent();
        runFrames(3);
    }
}

// The name line stands in red from the left of its canvas, at its middle height; it is as wide as the
// screen, but for the Japan edition, where it keeps to its canvas.
TEST_F(SkillDetails, TheNameLineIsRedFromTheCanvasLeftAndAsWideAsTheEditionGives) {
    SkillInfoReponse reply;
    SkillInfoData& skill = reply.info.emplace();
    skill.name = "Fireball";
    const float screen = engine::Director::instance().getWinSize().width;
    const int16_t code = PublicConst::getInstance()->getCocode();
    const int32_t appid = PublicConst::getInstance()->getAppid();
    // The first turn writes back the values that were read, so its assertion also proves that the
    // test did not start in the Japan edition. The second turn sets both numbers, and the edition
    // check must then agree before the width means anything.
    for (const bool japan : {false, true}) {
        SCOPED_TRACE(japan ? "Japan" : "elsewhere");
        PublicConst::getInstance()->setCocode(japan ? 1180 : code);
        PublicConst::getInstance()->setAppid(japan ? 30 : appid);
        ASSERT_EQ(ThirdSdkMgr::isJapanVersion(), japan);
        const auto canvas = engine::makeRef<engine::Node>();
        // The numbers are chosen to be told apart from the screen's: the line's middle is at 20,
        // half of 40, and the Japan width is 120.
        canvas->setContentSize({120, 40});
        SkillDetail::createName(*canvas, reply);
        ASSERT_EQ(canvas->getChildrenCount(), 1);
        const auto* line = dynamic_cast<const TextShow*>(*canvas->getChildren().begin());
        ASSERT_TRUE(line && line->getLayer());
        // The colour is read at the first character and compared as alpha, red, green, blue, so
        // this is opaque red.
        EXPECT_EQ(line->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFF0000u);
        EXPECT_EQ(line->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_EQ(line->getPosition(), engine::Point(0, 20));
        EXPECT_EQ(line->getContentSize().width, japan ? 120 : screen);
    }
    // These constants belong to a shared instance, and tests that run later would otherwise see
    // the Japan edition.
    PublicConst::getInstance()->setCocode(code);
    PublicConst::getInstance()->setAppid(appid);
}

/// A line of rich text as it is shown: its words and the colour they start in.
struct Line {
    std::string words;
    uint32_t colour;
    // Comparing both members lets a whole list of lines be checked in one expectation, covering
    // order, number, words and colour together.
    bool operator==(const Line&) const = default;
    // Used when an expectation fails, so that the message shows readable lines. The stream is set
    // back to decimal, or numbers printed after this would come out in hexadecimal.
    friend std::ostream& operator<<(std::ostream& out, const Line& line) {
        return out << '"' << line.words << "\" in " << std::hex << line.colour << std::dec;
    }
};

TEST_F(SkillDetails, TheDetailTextListsWhatIsStillNeededThenTheSkillInItsOrderAndColours) {
    // A requirement is made of a label, what the player has and what is needed. It gives a line
    // only if it has a label and the player has less than is needed.
    struct Case {
        const char* name;
        bool withSummary;
        const char* require1;
        uint8_t have1, need1;
        const char* require2;
        uint8_t have2, need2;
        bool active;
        uint8_t kind;
        std::vector<Line> lines;
    };
    constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGrey = 0xFFE7E7E7, kGreen = 0xFF00DE00;
    // In the first case 0 of 1 gives the rank line and 20 of 25 gives the role line, both in red.
    // In the second, 1 of 1 is met, and 0 of 9 has no label, so neither appears. In the third, 25
    // of 25 is met as well.
    const Case cases[] = {
        {"everything",
         true,
         "Cleave",
         0,
         1,
         "Role level",
         20,
         25,
         true,
         1,
         {{"Costs 5 mana", kWhite},
          {"Cleave rank 1 needed", kRed},
          {"Role level:25 needed", kRed},
          {"Hits hard.", kGrey},
          {"<Friendly skill>", kGrey},
          {"Deals 10 damage", kGreen},
          {"Next level:", kGreen}}},
        // A requirement just met, or without a label, is no line; nor is a kind without words.
        {"met",
         false,
         "Cleave",
         1,
         1,
         "",
         0,
         9,
         true,
         4,
         {{"Hits hard.", kGrey}, {"Deals 10 damage", kGreen}, {"Next level:", kGreen}}},
        {"passive",
         false,
         "",
         0,
         7,
         "Role level",
         25,
         25,
         false,
         0,
         {{"Hits hard.", kGrey}, {"Deals 10 damage", kGreen}, {"Next level:", kGreen}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SkillInfoReponse reply;
        SkillInfoData& skill = reply.info.emplace();
        skill.summaryLines = {"Costs 5 mana"};
        skill.requireName1 = each.require1;
        skill.requireHave1 = each.have1;
        skill.requireNeed1 = each.need1;
        skill.requireName2 = each.require2;
        skill.requireHave2 = each.have2;
        skill.requireNeed2 = each.need2;
        skill.description = "Hits hard.";
        skill.active = each.active;
        skill.skillKind = each.kind;
        skill.detailLines = {"Deals 10 damage"};
        skill.moreLines = {"Next level:"};
        const auto view = engine::makeRef<qv::UIScrollView>(300, 2000);
        // The reply has a summary line in each case, so the last argument alone decides whether
        // the cost is listed. The 70 is the height at which the first line starts.
        SkillDetail::createContent(*view, reply, 70, each.withSummary);

        std::vector<Line> lines;
        float y = 70;
        for (engine::Node* node : view->getComponents()) {
            const auto* line = dynamic_cast<const TextShow*>(node);
            ASSERT_TRUE(line && line->getLayer());
            std::string words = line->displayedText();
            if (words.ends_with('\n'))
                words.pop_back();
            lines.push_back({words, line->getLayer()->getText().attributeAt(0).color.toARGB()});
            EXPECT_EQ(line->getPosition(), engine::Point(0, y)) << words;
            EXPECT_EQ(line->getContentSize().width, 300) << words;
            y += line->getContentSize().height + 7;
        }
        // Compares the full lists, so an extra line or two lines in the wrong order fail as well
        // as a missing one.
        EXPECT_EQ(lines, each.lines);
    }
}

TEST_F(SkillDetails, APopUpWhoseDetailsAreRefusedOrNeverComeCloses) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        // Refused: it closes without a word.
        server.replyTo(twin.type(0x10), Packet::refusal(twin.type(0x11), "That skill is gone."));
        tree_->showSkillDetail(int(twin.base + kFireball));
        waitForReplies();
        runFrames(3);
        EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
        // The refusal brings its own words, and the point is that the player does not see them;
        // the pop-up just goes and the wait goes with it.
        EXPECT_NE(warningLine(), "That skill is gone.");
        EXPECT_FALSE(netWaitShown());

        // Never answered: it closes when its wait runs out.
        server.replyTo(twin.type(0x10), std::vector<Packet>{});
        // The server now takes the request and sends nothing back, so the pop-up stays open,
        // waiting, until its own time limit.
        tree_->showSkillDetail(int(twin.base + kFireball));
        runFrames(2);
        ASSERT_NE(findNode<SkillDetailPopUp>(), nullptr);
        // Checked on both sides of the limit: still open after 19, gone after 2 more. Shortening
        // or lengthening the wait by more than that margin breaks one of the two.
        runFor(19);
        EXPECT_NE(findNode<SkillDetailPopUp>(), nullptr);
        runFor(2);
        EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
        // The replaced answer would otherwise stay in force for this request type.
        server.restore(twin.type(0x10));
        closeAll();
    }
}

TEST_F(SkillDetails, ADetailCutShortIsShownAsFarAsItCame) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        // The packet ends right after the name. What should follow reads as 0, which the level
        // below confirms, and the pop-up must still appear instead of waiting for more.
        server.replyTo(twin.type(0x10), Packet(twin.type(0x11)).string("Half a Strike"));
        allowMissing("skillicon/0.png"); // The icon that it lacks reads 0.
        SkillDetailPopUp& popUp = detailOf(twin, kStrike);
        EXPECT_EQ(popUp.getReply()->info->name, "Half a Strike");
        EXPECT_EQ(popUp.getReply()->info->level, 0);
        EXPECT_TRUE(popUp.isVisible());
        EXPECT_TRUE(showsText("Half a Strike"));
        if (twin.module == 0x33)
            saveScreenshot("skill-detail-cut-short");
        server.restore(twin.type(0x10));
        closeAll();
    }
}

/// A window wider than the layouts, which shows bars beside them.
class LetterboxedSkillDetails : public SkillScreens {
protected:
    // The fixture differs from its sibling only in the window size, and it derives from the common
    // base directly, so its tests open a tree by module number.
    LetterboxedSkillDetails() : SkillScreens({1024, 600}) {}
};

TEST_F(LetterboxedSkillDetails, ThePopUpHoldsTheWholeWindow) {
    SkillTree& tree = openTree(kCharacterModule);
    tree.showSkillDetail(int(kFireball));
    waitForReplies();
    runFrames(2);
    const auto* popUp = findNode<SkillDetailPopUp>();
    ASSERT_NE(popUp, nullptr);
    const engine::Size window = engine::Director::instance().getWinSize();
    // If the two sizes were equal, the next check would pass whether the pop-up took the window's
    // size or the layout's, so the test stops here in that case.
    ASSERT_NE(window, ui::UEEditDecode::getRealUsedScreenSize()) << "the bars lie outside the window";
    EXPECT_EQ(popUp->getContentSize(), window);
}

TEST_F(SkillDetails, OnlyThePopUpThatAskedHearsASoulSkillsDetailsOrThePadsUpdate) {
    // The details of a soul skill, as the under-city's query asks for them.
    Packet soulSkill(0x3318);
    // The fields follow the same layout as an ordinary skill's details; only the message type and
    // the id, 8 here, tell that it was asked for by another screen.
    soulSkill.string("Soul Storm").string("").string("").u8(0).u8(0).string("").u8(0).u8(0);
    soulSkill.u16(0).u16(0).u16(0).u8(0).u8(0).u8(0).u8(0).u8(0).u16(0).u16(0).u16(0);
    soulSkill.u8(0).u8(1).u8(3).u8(1).u32(8).u16(8).u8(0).u8(0).u8(0);
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        SkillDetailPopUp& fireball = detailOf(twin, kFireball);
        push(soulSkill);
        runFrames(2);
        // The character's pop-up shares the module byte with the pushed message, so it is the low
        // byte that must keep the two apart.
        EXPECT_EQ(fireball.getReply()->info->skillId, twin.base + kFireball);
        EXPECT_FALSE(showsText("Soul Storm"));

        // The same pad update is sent twice. With no picker opened it means nothing to the pop-up;
        // after the picker was opened from it, the update is taken as the answer and closes it.
        push(Packet(0x340F));
        runFrames(3);
        EXPECT_EQ(findNode<SkillDetailPopUp>(), &fireball) << "a pad changed before its picker opens";
        ASSERT_TRUE(tap("but2"));
        runFrames(2);
        push(Packet(0x340F));
        runFrames(4);
        EXPECT_EQ(warningLine(), "The shortcut is set.");
        EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr) << "its picker's update closes it";
        closeAll();
    }
}

// A tap on the frame around the pop-up closes it, as "close" does.
TEST_F(SkillDetails, ATapOnTheFrameAroundThePopUpClosesIt) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        SkillDetailPopUp& cleave = detailOf(twin, kCleave);
        // Beside the window, which covers the frame's middle.
        const engine::Rect frame = viewRect(*view(cleave).get("totalcontainers"));
        // Ten units in from the corner is inside the frame but outside the window drawn over its
        // middle, so the tap reaches the frame itself.
        tap(engine::Point{frame.minX() + 10, frame.minY() + 10});
        runFrames(3);
        EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
        // The tap must be used up by the pop-up; if it went through, the tree could close too.
        EXPECT_NE(findNode<SkillTree>(), nullptr) << "the tree beneath stays";
        closeAll();
    }
}

TEST_F(SkillDetails, AnIgnoredLearningLeavesItBusyAndTheSoulShortcutsAnswersCloseOnlyTheirOwn) {
    openTree(kTwins[0]);
    // An ignored learning changes nothing, and says nothing.
    SkillDetailPopUp& mend = detailOf(kTwins[0], kMend);
    // The status 3 makes this neither a success nor a refusal. Its words must not be shown, and
    // the pop-up keeps waiting as if no answer had come.
    server.replyTo(0x3302, Packet(0x3303, 3).string("Not now."));
    tapMenu(mend, 0);
    EXPECT_EQ(findNode<SkillDetailPopUp>(), &mend);
    EXPECT_TRUE(mend.isBusy());
    EXPECT_NE(warningLine(), "Not now.");
    // A pop-up that is still busy can be closed all the same.
    tap("close");
    runFrames(3);

    SkillInfoReponse handed;
    // Both pop-ups opened by the helper below point to this one reply, so it must live as long as
    // either of them.
    handed.info.emplace();
    handed.info->name = "Soul Storm";
    handed.info->skillId = 3001;
    handed.info->iconId = 31;
    handed.info->active = true;
    // The returned reference keeps the pop-up alive after it leaves the scene, which allows its
    // back flag to be read once it has closed.
    const auto openSlot = [&] {
        engine::Ref<SkillDetail> popUp(SkillDetail::skillNode(3001, 1, &handed));
        openScreenAbove(*tree_, popUp.get());
        runFrames(2);
        return popUp;
    };
    // Setting the soul shortcut closes the pop-up whatever the answer.
    engine::Ref<SkillDetail> slot = openSlot();
    ASSERT_EQ(typeOf(slot->getMenuButton(0)), SkillDetailPopUp::kSetSoulShortcut);
    server.replyTo(0x3352, Packet::refusal(0x3353, "No slot."));
    ASSERT_EQ(slot->getBackFlag(), 0);
    tapMenu(*slot, 0);
    EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
    // The flag goes from 0 to 1 even though the setting was refused, and together with the closing
    // it shows that the answer's result does not matter here.
    EXPECT_EQ(slot->getBackFlag(), 1);

    // A removal answered for another skill only ends the wait.
    slot = openSlot();
    // No removal was asked for through the menu, so the wait is put up by hand to have one that
    // the answer can end.
    showNetWait();
    push(Packet(0x3355).u32(3002));
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(findNode<SkillDetailPopUp>(), slot.get());
    // Clears the record, so that the request found below can only have been sent after the
    // matching removal, the one that names 3001.
    server.forgetRequests();
    push(Packet(0x3355).u32(3001));
    runFrames(3);
    EXPECT_TRUE(server.received(0x3350));
    EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
    slot = nullptr;

    // A soul skill shown for information offers nothing.
    engine::Ref<SkillDetail> view(SkillDetail::soulSkillNode(3001, 0));
    openScreenAbove(*tree_, view.get());
    waitForReplies();
    runFrames(2);
    ASSERT_NE(view->getReply(), nullptr);
    EXPECT_EQ(view->menuButtonCount(), 0);
    // The local variable hides the fixture's helper of the same name, so the layout view is built
    // directly.
    EXPECT_FALSE(LayoutView(view->getSurface()).isVisible("but2"));
    closeAll();
}

TEST_F(SkillDetails, AHandedInTransformationSkillKeepsItsRecordWhenAnotherPopUpsAnswerComes) {
    openScreen(AvatarSkill::create());
    waitForReplies();
    // The screen was opened directly and not through the fixture's helper, so the remembered tree
    // has to be set here.
    tree_ = findNode<SkillTree>();
    ASSERT_NE(tree_, nullptr);
    AvatarSkillInfoReponse handed;
    handed.info.emplace();
    handed.info->name = "Frost Nova";
    handed.info->skillId = 1003;
    handed.info->iconId = 3;
    handed.info->active = true;
    engine::Ref<AvatarSkillDetail> popUp(AvatarSkillDetail::AvatarskillNode(1003, &handed));
    ASSERT_NE(popUp.get(), nullptr);
    openScreenAbove(*tree_, popUp.get());
    runFrames(2);
    // The details of Strike, as the transformation's tree asks for them for another pop-up.
    push(detailsOf(0x7411, "Strike", 1001));
    runFrames(2);
    // Compares addresses, not contents: the pop-up must still point to the caller's record, even
    // if the new one looked alike.
    EXPECT_EQ(popUp->getReply(), &handed);
    EXPECT_FALSE(showsText("Strike"));
    closeAll();
}

TEST_F(SkillDetails, LearningRaisingAndLoweringSpendThePointsAndRedrawThePopUpAndTheTree) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        SkillTree& tree = openTree(twin);
        // Held as a pointer because it is looked up again after the learning, when the pop-up has
        // been redrawn.
        SkillDetailPopUp* mend = &detailOf(twin, kMend);

        // Learnt: the tree and the pop-up are asked for again, and the pop-up now raises and lowers.
        server.forgetRequests();
        tapMenu(*mend, 0);
        // One tap leads to three requests: the learning itself at 0x02, then the tree at 0x00 and
        // the details at 0x10, both to show the new state.
        EXPECT_TRUE(server.received(twin.type(0x02)));
        EXPECT_TRUE(server.received(twin.type(0x00)));
        EXPECT_TRUE(server.received(twin.type(0x10)));
        mend = findNode<SkillDetailPopUp>();
        ASSERT_NE(mend, nullptr);
        EXPECT_EQ(levelOf(*mend), 1);
        EXPECT_EQ(mend->menuButtonCount(), 2);
        // The tree keeps its own list of skills, and it must agree with the pop-up after the
        // change.
        EXPECT_EQ(tree.list()->findSkill(twin.base + kMend)->level, 1);

        // Raised with the last point; another raise is refused in red and leaves the pop-up as it is.
        tapMenu(*mend, 0);
        EXPECT_EQ(levelOf(*mend), 2);
        // Learning took the first of the two points and the raise above the second, so this tap
        // finds none left.
        tapMenu(*mend, 0);
        EXPECT_EQ(warningLine(), "You have no skill points left.");
        EXPECT_FALSE(mend->isBusy());
        EXPECT_FALSE(netWaitShown());
        EXPECT_EQ(findNode<SkillDetailPopUp>(), mend);

        // Lowered after the question: a point comes back.
        server.forgetRequests();
        // The skill now has two buttons, raising at 0 and lowering at 1.
        tapMenu(*mend, 1);
        EXPECT_FALSE(server.received(twin.type(0x04))) << "not before the question is answered";
        EXPECT_THAT(confirmText(), testing::HasSubstr("Lower this skill"));
        EXPECT_EQ(boxCommands(), BoxCommands("confirm", "back"));
        ASSERT_NE(findNode<PopUpUI>(), nullptr);
        EXPECT_EQ(findNode<PopUpUI>()->getPListener(), mend) << "the question is tied to the pop-up";
        confirm();
        waitForReplies();
        runFrames(2);
        EXPECT_TRUE(server.received(twin.type(0x04)));
        EXPECT_EQ(levelOf(*mend), 1);
        tap("close");
        runFrames(3);

        // Battle Cry takes that point; then Cleave, which it needs, cannot go down to 0.
        tapMenu(detailOf(twin, kBattleCry), 0);
        SkillDetailPopUp& cleave = detailOf(twin, kCleave);
        tapMenu(cleave, 1);
        confirm();
        waitForReplies();
        EXPECT_EQ(warningLine(), "Battle Cry needs Cleave.");
        EXPECT_EQ(findNode<SkillDetailPopUp>(), &cleave) << "a refused lowering leaves it open";
        EXPECT_EQ(levelOf(cleave), 1);
        tap("close");
        runFrames(3);

        // A refused learning closes the pop-up.
        tapMenu(detailOf(twin, kFrostWard), 0);
        runFrames(3);
        EXPECT_EQ(warningLine(), "Learn Soul Storm first.");
        EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
        closeAll();
    }
}

// Another skill's details come while the question or the shortcut picker waits, and the pop-up shows them;
// the answer still goes to the skill that was asked about.
TEST_F(SkillDetails, TheQuestionBeforeLoweringAndThePickerActOnTheSkillThatTheyAskedAbout) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        // Taken before the other skill's details arrive, as the pop-up's own reply no longer names
        // this skill when the request is checked.
        const uint32_t id = twin.base + kCleave;
        SkillDetailPopUp& cleave = detailOf(twin, kCleave);
        tapMenu(cleave, 1);
        ASSERT_TRUE(waitForConfirm());
        push(detailsOf(twin.type(0x11), "Strike", twin.base + kStrike));
        runFrames(2);
        // Proves that the shown skill really changed; otherwise the check of the request would not
        // tell the two skills apart.
        ASSERT_EQ(cleave.getReply()->info->skillId, twin.base + kStrike);
        server.forgetRequests();
        confirm();
        const sample::Request request = server.next(twin.type(0x04));
        // The id travels as four bytes, lowest first: Cleave of the transformation is 1002, or
        // 0x03EA, sent as EA 03 00 00. The sample ids fit in 16 bits, so the upper two bytes are
        // zero.
        EXPECT_EQ(std::vector<uint8_t>(request.body.begin(), request.body.end()),
                  (std::vector<uint8_t>{uint8_t(id), uint8_t(id >> 8), 0, 0}));
        waitForReplies();
        tap("close");
        runFrames(3);

        SkillDetailPopUp& fireball = detailOf(twin, kFireball);
        ASSERT_TRUE(tap("but2"));
        runFrames(2);
        ASSERT_NE(findNode<FastShow>(), nullptr);
        push(detailsOf(twin.type(0x11), "Strike", twin.base + kStrike));
        runFrames(2);
        ASSERT_EQ(fireball.getReply()->info->skillId, twin.base + kStrike);
        server.forgetRequests();
        ASSERT_TRUE(tap("button16"));
        const sample::Request shortcut = server.next(twin.type(0x12));
        const uint32_t picked = twin.base + kFireball;
        // The same four bytes of the id are followed by the slot: 1003 gives EB 03 00 00 and then
        // 5, the slot behind the picker's button.
        EXPECT_EQ(std::vector<uint8_t>(shortcut.body.begin(), shortcut.body.end()),
                  (std::vector<uint8_t>{uint8_t(picked), uint8_t(picked >> 8), 0, 0, 5}));
        waitForReplies();
        closeAll();
    }
}

TEST_F(SkillDetails, TheShortcutButtonPutsTheSkillOnThePadOnceAndIsRefusedTheSameSlotAgain) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        SkillDetailPopUp* fireball = &detailOf(twin, kFireball);
        // Drops the requests made while the details were opened, so that the next one of this type
        // is the picker's.
        server.forgetRequests();
        ASSERT_TRUE(tap("but2"));
        runFrames(2);
        auto* picker = findNode<FastShow>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->getFather(), fireball);
        ASSERT_TRUE(tap("button16"));
        const sample::Request request = server.next(twin.type(0x12));
        const uint32_t id = twin.base + kFireball;
        EXPECT_EQ(std::vector<uint8_t>(request.body.begin(), request.body.end()),
                  (std::vector<uint8_t>{uint8_t(id), uint8_t(id >> 8), 0, 0, 5}));
        waitForReplies();
        runFrames(4);
        EXPECT_THAT(infoBox(), testing::HasSubstr("The shortcut is set."));
        EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr) << "a set shortcut closes it";
        if (twin.module == 0x33) {
            EXPECT_EQ(user().getFast(5)->getId(), kFireball) << "the pad follows the server";
        }

        // The same slot again is refused in red, and that closes it too.
        fireball = &detailOf(twin, kFireball);
        // Calls the setting directly, without the picker, with the slot that the skill has just
        // been given. The pop-up is a new one, since the successful setting closed the first.
        fireball->doSetFast(5);
        waitForReplies();
        runFrames(4);
        EXPECT_EQ(warningLine(), "Fireball is already in that slot.");
        EXPECT_EQ(findNode<SkillDetailPopUp>(), nullptr);
        closeAll();
    }
}

TEST_F(SkillDetails, ThePickersSlotActionSetsACharacterSkillButNoTransformationSkill) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        detailOf(twin, kFireball);
        ASSERT_TRUE(tap("but2"));
        runFrames(2);
        // Holds the picker past its closing; the check that it has closed reads it afterwards.
        engine::Ref<FastShow> picker(findNode<FastShow>());
        ASSERT_TRUE(picker);
        server.forgetRequests();
        auto action = engine::makeRef<ui::Action>("button");
        // The action's data is the slot number. For the character's skill it comes back as the
        // last byte of the request.
        action->setActionData(intptr_t(3));
        ui::ActionEvent event(nullptr, action.get());
        picker->itemAction(nullptr, &event);
        runFrames(3);
        EXPECT_TRUE(picker->getClosed());
        if (twin.module == 0x33) {
            const sample::Request request = server.next(twin.type(0x12));
            EXPECT_EQ(request.body.back(), 3);
        } else {
            // The picker closes here too, but nothing is sent: this way of choosing a slot works
            // for the character's skills alone.
            EXPECT_FALSE(server.received(twin.type(0x12)));
        }
        waitForReplies();
        closeAll();
    }
}

TEST_F(SkillDetails, ASkillPutOnAnEmptySlotLeavesTheSlotItStoodOn) {
    // The sample pad holds Cleave in slot 0 and leaves slot 5 empty.
    ASSERT_EQ(user().getFast(0)->getId(), kCleave);
    // Both starting facts are asserted, because the test means nothing unless the skill moves from
    // a filled slot to an empty one.
    ASSERT_TRUE(user().getFast(5)->isNull());
    openTree(kTwins[0]);
    detailOf(kTwins[0], kCleave);
    ASSERT_TRUE(tap("but2"));
    runFrames(2);
    ASSERT_TRUE(tap("button16"));
    waitForReplies();
    runFrames(4);

    EXPECT_EQ(user().getFast(5)->getId(), kCleave);
    EXPECT_TRUE(user().getFast(0)->isNull()) << "one skill, one slot";
    // Slots 0 and 5 are checked above, so this covers those between them. The cast makes a failure
    // print the slot as a number and not as a character.
    for (uint8_t slot = 1; slot < 5; ++slot)
        EXPECT_NE(user().getFast(slot)->getId(), kCleave) << int(slot);
    std::map<uint8_t, uint32_t> kept;
    // Copies the server's shortcuts into a plain map inside the callback, so the expectations can
    // run after the server's state has been let go.
    server.with([&kept](sample::Realm& realm) {
        for (const auto& [slot, skill] : realm.state<sample::Role>().skillShortcuts)
            kept[slot] = skill.id;
    });
    // Asked with contains, since indexing would add the slot to the map. For slot 5 indexing will
    // do: a missing entry would read 0 and fail.
    EXPECT_FALSE(kept.contains(0)) << "the server's pad agrees, as the next login shows";
    EXPECT_EQ(kept[5], kCleave);
}

TEST_F(SkillDetails, MenuButtonsAndThePadButtonAreRefusedOnTheSnowBattleAndQuizMaps) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        openTree(twin);
        SkillDetailPopUp& cleave = detailOf(twin, kCleave);
        server.forgetRequests();
        for (const MapKind kind : {MapKind::SnowBattle, MapKind::Quiz}) {
            // The map changes while the pop-up is already open, so the refusal has to be decided
            // at the moment of the tap and not when the buttons are laid out.
            userData().mapKind = kind;
            for (int n = 0; n < 2; ++n) {
                // Removes the previous warning first, so that the same words found after the tap
                // must come from that tap.
                TopMessage::getInstance()->closeWarning();
                tapMenu(cleave, n);
                EXPECT_EQ(warningLine(), "That cannot be done on this map.") << n;
            }
            TopMessage::getInstance()->closeWarning();
            tap(*view(cleave).get("but2"));
            runFrames(2);
            EXPECT_EQ(warningLine(), "That cannot be done on this map.");
        }
        EXPECT_EQ(findNode<FastShow>(), nullptr);
        EXPECT_EQ(findNode<PopUpUI>(), nullptr) << "no question to lower it";
        EXPECT_FALSE(server.received(twin.type(0x06)));
        EXPECT_FALSE(cleave.isBusy());

        // The same button on the same pop-up now sends its request, which shows that the map alone
        // held it back.
        userData().mapKind = MapKind::OpenWorld;
        tapMenu(cleave, 0);
        EXPECT_TRUE(server.received(twin.type(0x06))) << "raised elsewhere";
        closeAll();
    }
}

TEST_F(SkillDetails, ASoulTreeNodeOffersLearningOrRaisingInTheMiddleOnceItsNeedIsMet) {
    openTree(kTwins[0]);
    struct Case {
        uint8_t have, need, level, maxLevel;
        int type; ///< -1: no button.
    };
    // The button needs have to reach need and level to stay below the maximum. With 2 of 2 at
    // level 0 it offers learning, and with 5 of 2 at level 1 raising. With 1 of 2, or at level 3
    // of 3, there is none.
    const Case cases[] = {
        {2, 2, 0, 3, SkillDetailPopUp::kLearnSoulNode},
        {5, 2, 1, 3, SkillDetailPopUp::kRaiseSoulNode},
        {1, 2, 0, 3, -1},
        {1, 2, 1, 3, -1},
        {2, 2, 3, 3, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.have) << "/" << int(each.need) << " at level "
                                        << int(each.level) << " of " << int(each.maxLevel));
        SkillInfoReponse handed;
        handed.info.emplace();
        handed.info->name = "Hollow Gaze";
        handed.info->skillId = 33; // the skill that the node 3003 teaches
        handed.info->iconId = 33;
        handed.info->requireHave2 = each.have;
        handed.info->requireNeed2 = each.need;
        handed.info->level = each.level;
        handed.info->maxLevel = each.maxLevel;
        // The pop-up is opened by the node's id, 3003, while the handed record names the skill 33,
        // so the two cannot be mistaken for each other in the request checked below.
        engine::Ref<SkillDetail> node(SkillDetail::skillNode(3003, 2, &handed));
        ASSERT_NE(node.get(), nullptr);
        openScreenAbove(*tree_, node.get());
        runFrames(2);
        if (each.type < 0) {
            EXPECT_EQ(node->menuButtonCount(), 0);
        } else {
            ASSERT_EQ(node->menuButtonCount(), 1);
            EXPECT_EQ(typeOf(node->getMenuButton(0)), each.type);
            EXPECT_EQ(node->getMenuButton(0)->getPositionX(), 240) << "half of the 480 of \"wk\"";
            server.replyTo(0x3382, Packet::refusal(0x3383, "Not enough soul experience."));
            // Makes sure that the request read after the tap is the one this case caused, not one
            // left from an earlier turn.
            server.forgetRequests();
            tapMenu(*node, 0);
            EXPECT_EQ(server.next(0x3382).u32(), 3003u) << "the node is learnt, not its skill";
            closeNetWait(); // the tree's page, not open here, hears the answer
        }
        EXPECT_FALSE(view(*node).isVisible("but2"));
        // Closed by hand at the end of each turn, before the reply that it points to goes out of
        // scope.
        node->setClosedEvent();
        runFrames(3);
    }
    closeAll();
}

TEST_F(SkillDetails, AHandedInReplyStaysTheCallersAndTheSoulSlotHidesSettingTheSoulSkillItHolds) {
    openTree(kTwins[0]);
    // Soul Storm is the player's soul skill: it can only be taken off.
    SkillInfoReponse handed;
    handed.info.emplace();
    handed.info->name = "Soul Storm";
    handed.info->skillId = 8;
    handed.info->iconId = 8;
    handed.info->active = true;
    engine::Ref<SkillDetail> popUp(SkillDetail::skillNode(8, 1, &handed));
    ASSERT_NE(popUp.get(), nullptr);
    openScreenAbove(*tree_, popUp.get());
    runFrames(2);
    EXPECT_EQ(popUp->getReply(), &handed);
    EXPECT_EQ(SkillDetail::getInstance(), popUp.get());
    ASSERT_EQ(popUp->menuButtonCount(), 1);
    EXPECT_EQ(typeOf(popUp->getMenuButton(0)), SkillDetailPopUp::kRemoveSoulShortcut);
    // The button for taking off keeps its right-hand place although the one for setting is
    // missing.
    EXPECT_EQ(popUp->getMenuButton(0)->getPositionX(), kThreeQuarters);
    EXPECT_FALSE(view(*popUp).isVisible("but2")) << "the shortcut button belongs to the skill mode";
    tapMenu(*popUp, 0);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(boxCommands(), BoxCommands("delsoul", "back"));
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), popUp.get()) << "the question is tied to the pop-up";
    // Answers the question with no, so the soul skill stays in place for the steps that follow.
    cancel();
    runFrames(2);

    // The refresh that the emblems ask for replaces the reply with one of the pop-up's own.
    popUp->refresh(int32_t(handed.info->skillId));
    waitForReplies();
    runFrames(2);
    EXPECT_NE(popUp->getReply(), &handed);
    EXPECT_EQ(popUp->getReply()->info->name, "Soul Storm");
    EXPECT_EQ(handed.info->name, "Soul Storm") << "the caller's reply is left alone";

    // Another soul skill may also be set; a newer pop-up that goes first leaves no latest one behind, though
    // the older is still open.
    {
        SkillInfoReponse other;
        // Copies the record, so that changing the id below does not touch the first one.
        other.info = handed.info;
        other.info->skillId = 9;
        // Becomes the latest pop-up as soon as it is made, without being opened on the screen. The
        // scope's end drops the reference to it, and the other record outlives it by being
        // declared first.
        engine::Ref<SkillDetail> newer(SkillDetail::skillNode(9, 1, &other));
        EXPECT_EQ(SkillDetail::getInstance(), newer.get());
        ASSERT_EQ(newer->menuButtonCount(), 2);
        EXPECT_EQ(typeOf(newer->getMenuButton(0)), SkillDetailPopUp::kSetSoulShortcut);
        EXPECT_EQ(typeOf(newer->getMenuButton(1)), SkillDetailPopUp::kRemoveSoulShortcut);
    }
    runFrames(2);
    // The latest instance becomes null and does not fall back to the older pop-up, so callers have
    // to be ready for null while a pop-up is still on screen.
    EXPECT_EQ(SkillDetail::getInstance(), nullptr);
    EXPECT_EQ(AvatarSkillDetail::getInstance(), nullptr);
    closeAll();
}

TEST_F(SkillDetails, EachMenuButtonCarriesTheCaptionOfItsType) {
    // 53 for a number without a caption of its own, the shortcut's among them.
    const int pictures[] = {82, 83, 88, 53, 89, 90, 88, 82, 53};
    // The position in the table is the button type, from 0 to 8, so the order of the entries must
    // follow the numbering of the types.
    for (int type = 0; type < int(std::size(pictures)); ++type)
        EXPECT_EQ(SkillDetailPopUp::getMenuNamePic(type), pictures[type]) << type;

    const auto hasCaption = [](const engine::Node* button, int frame) {
        const auto wanted = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
            "atlas_game/output/game1.xml", "dongtai", frame, qv::UILayerStyle::Back4Center, 8);
        // A missing button or a picture that could not be made counts as no caption, so the
        // positive expectations below fail instead of passing by accident.
        if (!button || !wanted)
            return false;
        for (const engine::Node* child : button->getChildren()) {
            const auto* caption = dynamic_cast<const qv::UICompoment*>(child);
            // Compares the part of the atlas that is drawn, because the button's caption has a
            // rect object of its own.
            if (caption && caption->getLayerRect() && caption->getLayerRect()->region == wanted->region)
                return true;
        }
        return false;
    };
    openTree(kTwins[0]);
    SkillDetailPopUp& cleave = detailOf(kTwins[0], kCleave);
    ASSERT_EQ(cleave.menuButtonCount(), 2);
    EXPECT_TRUE(hasCaption(cleave.getMenuButton(0), 82));
    EXPECT_TRUE(hasCaption(cleave.getMenuButton(1), 83));
    // Shows that the helper can tell two captions apart; without this a helper that accepts
    // everything would pass.
    EXPECT_FALSE(hasCaption(cleave.getMenuButton(0), 83));
    tap("close");
    runFrames(3);
    SkillDetailPopUp& mend = detailOf(kTwins[0], kMend);
    EXPECT_TRUE(hasCaption(mend.getMenuButton(0), 88));
    closeAll();
}

// A pop-up that waits for its learning or raising ends the wait when it goes; one that asks nothing leaves
// the wait of another alone.
TEST_F(SkillDetails, ABusyPopUpTakesTheNetWaitAwayWithIt) {
    openTree(kTwins[0]);
    // Neither the learning nor the raising gets an answer, so a pop-up that asked for one is still
    // busy when it is closed.
    server.replyTo(0x3302, std::vector<Packet>{});
    server.replyTo(0x3306, std::vector<Packet>{});
    struct Case {
        const char* name;
        uint32_t skill;
        bool tapsFirstButton; ///< Mend's learns it, Cleave's raises it.
    };
    const Case cases[] = {{"idle", kMend, false}, {"learning", kMend, true}, {"raising", kCleave, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SkillDetailPopUp& popUp = detailOf(kTwins[0], each.skill);
        if (each.tapsFirstButton)
            tapMenu(popUp, 0);
        ASSERT_EQ(popUp.isBusy(), each.tapsFirstButton);
        // Put up by hand in each case, so that the idle pop-up also has a wait on the screen that
        // it must leave alone.
        showNetWait();
        popUp.setClosedEvent();
        runFrames(3);
        ASSERT_EQ(findNode<SkillDetailPopUp>(), nullptr);
        // The wait is gone after a busy pop-up and still there after the idle one, which had no
        // part in it.
        EXPECT_EQ(netWaitShown(), !each.tapsFirstButton);
        // Clears the wait that the idle case leaves behind, so that the next case starts without
        // one.
        closeNetWait();
    }
    closeAll();
}

} // namespace
} // namespace test
