// The emblem screens of the character and of the transformation, opened from their skill trees and played
// against the stand-in server's emblems: one in use, one to learn and one locked, each request refused once.

#include "Classes/skill/emblem/SkillHeraldry.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/skill/tree/SkillTree.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/skill/SkillScreens.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/driver/Widgets.h"

#include <filesystem>

namespace test {
namespace {

using namespace quivane;

// One row of a table that lets a single test body run against both emblem screens. The loops put
// `name` into the trace, so a failure tells which screen it came from.
struct Twin {
    const char* name;
    uint8_t module; ///< The high byte of each message type.
    // Gives null once the screen is closed, so it is asked again after each opening.
    HeraldryScreen* (*instance)();
    bool nextLevel; ///< The learn result also tells the next level's cost and time.

    // Joins the screen's high byte with the low byte both screens share: for the character, 0x33
    // and 0x21 make 0x3321. The shift is done in int, so the high byte is not lost.
    uint16_t type(uint8_t low) const { return uint16_t(module << 8 | low); }
};

// The order counts: the tests that need one screen take entry 0, and some of them write its
// message types out as 0x33xx. The lambdas name their return type because the two screens' own
// pointer types differ, while the field wants the common base.
const Twin kTwins[] = {
    {"character", 0x33, []() -> HeraldryScreen* { return SkillHeraldry::getInstance(); }, false},
    {"transformation", 0x74, []() -> HeraldryScreen* { return AvatarSkillHeraldry::getInstance(); }, true},
};

// Appends one emblem record in the order the screen reads it: id, name, a number, state, skill
// levels still missing, description, level, highest level, cost and seconds to learn. The number
// of records is not written here; a page must carry it before the first record. The packet itself
// is returned, so more fields can be chained on.
Packet& emblem(Packet& packet, uint32_t id, uint8_t state, uint8_t level) {
    return packet.u32(id)
        .string("E" + std::to_string(id))
        .u32(1)
        .u8(state)
        .u32(2)
        .string("")
        .u8(level)
        .u8(3)
        .u32(5)
        .u32(60);
}

/// The rich-text views that code has put into a label.
std::vector<const TextShow*> textViewsIn(const LayoutView& layout, const std::string& label) {
    std::vector<const TextShow*> views;
    // A label that the layout lacks gives an empty list, just as one without text views does. Only
    // direct children are looked at, and the pointers stay owned by the node tree.
    if (const engine::Node* holder = layout.get(label)) {
        for (const engine::Node* child : holder->getChildren())
            if (const auto* view = dynamic_cast<const TextShow*>(child))
                views.push_back(view);
    }
    return views;
}

// Shared steps for opening an emblem screen the way a player does and for clearing everything away
// before the next screen is opened.
class SkillEmblems : public SkillScreens {
protected:
    // Goes through the skill tree and waits for the server's answer, so the first page is already
    // drawn on return. The reference is good only while that screen stays open.
    HeraldryScreen& open(const Twin& twin) {
        openTree(twin.module);
        tap("wenzhang");
        waitForReplies();
        HeraldryScreen* screen = twin.instance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    // The extra frames let the closing take effect before a loop opens the next screen.
    void closeAll() {
        closeScreens();
        runFrames(2);
    }
};

// One long play through, in which each step starts from the state the step before it left.
// Finishing the wait, using and cancelling are each tapped twice: the first answer is a refusal
// that must change nothing, the second grants the request.
TEST_F(SkillEmblems, BothScreensLearnWaitUseCancelAndShowTheDetails) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        HeraldryScreen& screen = open(twin);
        EXPECT_EQ(textOf("z2"), "Strike");
        EXPECT_EQ(textOf("z3"), "Emblem power:30");
        // The digit after the x is the row: x14 is the name in the first row, x39 the level line
        // in the third. The in-use marks repeat the digit, so x113 belongs to row one and x223 to
        // row two.
        EXPECT_EQ(textOf("x14"), "Emblem of Fury");
        EXPECT_EQ(textOf("x19"), "Level 1/3");
        EXPECT_EQ(textOf("x39"), "3 skill levels to go");
        EXPECT_TRUE(isShown("x113"));
        EXPECT_FALSE(isShown("x223")) << "an emblem in use is marked, an idle one is not";
        EXPECT_TRUE(isShown("x33")) << "the locked emblem shows its lock";
        EXPECT_FALSE(isShown("but1"));
        EXPECT_FALSE(isShown("but4"));
        // Stands in for the count: it is shown while no learning time runs and gives way to but3
        // while one does.
        EXPECT_TRUE(isShown("ksj"));
        saveScreenshot(std::string("emblems-") + twin.name);

        // Clears what opening the screen has sent, so the check below speaks only of the tap that
        // follows.
        server.forgetRequests();
        // With no row chosen, the learn button answers with a box and sends no request.
        tap("but5");
        EXPECT_EQ(confirmText(), "Choose an emblem first.");
        confirm();
        EXPECT_FALSE(server.received(twin.type(0x28)));

        // Choosing the second row decides which buttons are offered: learn (but5) instead of level
        // up (but2), and use (but1) instead of cancel (but4).
        tap("x21");
        EXPECT_TRUE(isShown("but5"));
        EXPECT_FALSE(isShown("but2")) << "an emblem not learnt offers learn, not level up";
        EXPECT_TRUE(isShown("but1"));
        EXPECT_FALSE(isShown("but4"));

        // The accepted learning redraws the row and the header, whose power goes from 30 to 31,
        // and starts the waiting time.
        tap("but5");
        waitForReplies();
        EXPECT_EQ(textOf("x29"), "Level 1/3");
        EXPECT_EQ(textOf("z3"), "Emblem power:31");
        EXPECT_TRUE(isShown("but2"));
        EXPECT_FALSE(isShown("but5"));
        // The character's learn result carries no such fields, so this label is checked for the
        // transformation alone.
        if (twin.nextLevel) {
            EXPECT_EQ(textOf("ljjbnum"), "400");
        }
        EXPECT_FALSE(isShown("but3")) << "the shown time changes with the first tick";
        // Slightly more than a second, so that one tick falls within it. The time left is then 89
        // seconds, written 00:01:29.
        runFor(1.05);
        EXPECT_EQ(textOf("cd1"), "00:01:29");
        EXPECT_TRUE(isShown("but3"));
        EXPECT_FALSE(isShown("ksj"));

        tap("but3");
        waitForReplies();
        EXPECT_EQ(warningLine(), "You need an hourglass to finish at once.");
        EXPECT_TRUE(isShown("but3")) << "a refusal leaves the count running";
        // The second try is granted: the time left drops to 0 at once, without waiting for a tick,
        // and the ready sign returns.
        tap("but3");
        waitForReplies();
        EXPECT_FALSE(isShown("but3"));
        EXPECT_TRUE(isShown("ksj"));
        EXPECT_EQ(screen.remainTime(), 0);

        tap("but1");
        waitForReplies();
        EXPECT_EQ(warningLine(), "An emblem cannot be changed in battle.");
        EXPECT_FALSE(isShown("x223"));
        // When the use is granted, the mark moves from the first row to the second, since one
        // emblem is in use at a time, and but1 gives way to but4.
        tap("but1");
        waitForReplies();
        EXPECT_TRUE(isShown("x223"));
        EXPECT_FALSE(isShown("x113")) << "the emblem that was in use leaves it";
        EXPECT_TRUE(isShown("but4"));
        EXPECT_FALSE(isShown("but1"));

        tap("but4");
        waitForReplies();
        EXPECT_TRUE(isShown("x223")) << "refused once";
        // The granted cancel takes the mark away and offers use again. No waiting sign may be left
        // over once the replies are in.
        tap("but4");
        waitForReplies();
        EXPECT_FALSE(isShown("x223"));
        EXPECT_TRUE(isShown("but1"));
        EXPECT_FALSE(netWaitShown());

        // The skill's icon opens the details pop-up. Its number comes from the pop-up's own reply,
        // which is why it reads 30 although the header read 31 after the learning.
        tap("z1");
        waitForReplies();
        EXPECT_NE(findNode<SkillHeraldryInfo>(), nullptr);
        EXPECT_EQ(textOf("2"), "Strike emblems");
        EXPECT_EQ(textOf("3"), "30");
        // The details stand in the middle of their label.
        auto* details = findNode<SkillHeraldryInfo>();
        engine::Node* holder = LayoutView(details->getSurface()->getMainRoot()).get("4");
        ASSERT_NE(holder, nullptr);
        const TextShow* text = nullptr;
        // Keeps the first rich-text view among the children and passes over any other node.
        for (engine::Node* child : holder->getChildren())
            text = text ? text : dynamic_cast<const TextShow*>(child);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(text->getPosition(),
                  engine::Point(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        if (twin.module == 0x33)
            saveScreenshot("emblem-details");
        // Both the pop-up and the screen have a widget named close. This tap reaches the pop-up on
        // top; the later one closes the emblem screen itself.
        tap("close");
        runFrames(2);
        EXPECT_EQ(findNode<SkillHeraldryInfo>(), nullptr);

        // Remembered so that the change of tab can be seen: the tab already shown sends nothing,
        // while the other one asks for a page, which fills the same screen object.
        const int32_t first = screen.shownSkill();
        server.forgetRequests();
        tap("BTB1");
        EXPECT_FALSE(server.received(twin.type(0x20))) << "the shown skill's tab asks for nothing";
        tap("BTB2");
        waitForReplies();
        EXPECT_NE(screen.shownSkill(), first);
        EXPECT_EQ(textOf("z2"), "Cleave");
        EXPECT_EQ(twin.instance(), &screen) << "a later page goes to the open screen";

        tap("close");
        runFrames(2);
        EXPECT_EQ(twin.instance(), nullptr);
        closeAll();
    }
}

// Runs the details reply through the ends of its one-byte number, 0 and 255, so a value read as
// signed or cut at some lower limit would show up.
TEST_F(SkillEmblems, TheDetailsShowTheWholeByteTheSkillsIconAndTheServersMarkup) {
    open(kTwins[0]);
    // Finds the texture of the first sprite directly inside a widget, or null if there is none.
    // The pointer serves for comparing identity and is not read through.
    const auto textureIn = [](const LayoutView& layout, const char* name) -> const void* {
        engine::Node* holder = layout.get(name);
        if (!holder)
            return nullptr;
        for (engine::Node* child : holder->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
                return sprite->getTexture();
        return nullptr;
    };
    // Taken before any pop-up opens, so that the icon in the pop-up can be compared with the one
    // in the screen's header.
    const void* skillIcon = textureIn(LayoutView(findNode<SkillHeraldry>()->getSurface()), "z1");
    ASSERT_NE(skillIcon, nullptr);
    // The description is black unless its own markup colours it.
    const struct {
        uint8_t value;
        const char* text;
        // What is left to read once the markup has been taken out of `text`.
        const char* words;
        // The colour of the first character as ARGB. A value of 0 means that no colour is checked,
        // as an empty description has no first character.
        uint32_t firstColour;
    } cases[] = {{0, "", "", 0},
                 {30, "Hits hard", "Hits hard", 0xFF000000},
                 {255, R"(<f color="ffff0000">Hits hard</f>)", "Hits hard", 0xFFFF0000}};
    for (const auto& each : cases) {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(int(each.value));
        // The answer must be in place before the tap that sends the 0x3322 request.
        server.replyTo(0x3322, Packet(0x3323).string("Fury").u8(each.value).string(each.text));
        tap("z1");
        waitForReplies();
        auto* details = findNode<SkillHeraldryInfo>();
        ASSERT_NE(details, nullptr);
        const LayoutView popUp(details->getSurface());
        EXPECT_EQ(textOf("3"), std::to_string(each.value));
        EXPECT_EQ(textureIn(popUp, "1"), skillIcon) << "the icon of the shown skill";
        // Upright in the flipped layout, in the middle of its canvas.
        for (const engine::Node* child : popUp.get("1")->getChildren()) {
            if (dynamic_cast<const engine::Sprite*>(child)) {
                EXPECT_EQ(child->getScaleY(), -1);
                // Both centres are taken in view coordinates, which makes them comparable whatever
                // flip or scale lies between the sprite and its canvas.
                const engine::Point at = viewRect(*child).centre();
                const engine::Point middle = viewRect(*popUp.get("1")).centre();
                EXPECT_NEAR(at.x, middle.x, 0.01f);
                EXPECT_NEAR(at.y, middle.y, 0.01f);
            }
        }
        const TextShow* shown = nullptr;
        for (engine::Node* child : popUp.get("4")->getChildren())
            shown = shown ? shown : dynamic_cast<const TextShow*>(child);
        // Holds for the empty description too: the view is made even when there is nothing to
        // write.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->displayedText(), each.words);
        if (each.firstColour) {
            EXPECT_EQ(shown->getLayer()->getText().attributeAt(0).color.toARGB(), each.firstColour);
        }
        // Each case closes its pop-up, so the next tap opens a new one and asks the server again.
        tap("close");
        runFrames(2);
    }
}

// Pushes pages that do not fit the layout, name an emblem that is not there or end too early, and
// checks what the screen keeps and what it leaves as drawn.
TEST_F(SkillEmblems, APageKeepsEveryRecordAndAReplyForAnEmblemNotShownRedrawsNothing) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        HeraldryScreen& screen = open(twin);
        // A page holds the number of tabs, then a skill id and an icon number for each tab, then
        // the shown skill with its name, power and waiting seconds, and at last the number of
        // emblems and their records.
        Packet page(twin.type(0x21));
        page.u16(7);
        for (uint32_t tab = 1; tab <= 7; ++tab)
            page.u32(100 + tab).u16(uint16_t(tab));
        // The shown skill is the seventh, whose tab the layout has no room for: its header is drawn all the
        // same.
        page.u32(107).string("Wide").u16(1).string("Power").u16(4).string("").u32(0).u16(4);
        // The second is in use but not learnt: no mark, and its picture is the grey one.
        for (uint32_t id = 1; id <= 4; ++id)
            emblem(page, id, id <= 2 ? 2 : 1, id == 2 ? 0 : 1);
        // State 0 is locked, 1 idle and 2 in use. So emblem 1 is in use at level 1, emblem 2 is in
        // use at level 0, and emblems 3 and 4 are idle at level 1.
        push(page);
        runFrames(2);
        // The fourth record is kept although the layout has three rows.
        EXPECT_EQ(screen.heraldries().size(), 4u);
        EXPECT_EQ(textOf("z2"), "Wide");
        EXPECT_EQ(textOf("z3"), "Power:4");
        EXPECT_FALSE(LayoutView(screen.getSurface()).isChecked("BTB1"))
            << "no tab shown is the shown skill's";
        EXPECT_EQ(textOf("x34"), "E3");
        EXPECT_TRUE(isShown("x113"));
        EXPECT_FALSE(isShown("x223")) << "an emblem of level 0 is never marked in use";
        // Looks at the first child of the canvas and gives null if the canvas is missing, is empty
        // or holds something other than a sprite there.
        const auto pictureIn = [this](const std::string& canvas) -> const engine::Texture2D* {
            const auto widget = find(canvas);
            const engine::Node* node = widget ? widget->node : nullptr;
            const auto* sprite = node && !node->getChildren().empty()
                                     ? dynamic_cast<const engine::Sprite*>(node->getChildren()[0])
                                     : nullptr;
            return sprite ? sprite->getTexture() : nullptr;
        };
        // The comparison relies on the same path leading to the same texture object, so equal
        // pointers mean the same picture.
        const auto textureOf = [](const std::string& path) {
            const engine::Sprite* sprite = ui::UIResourcesManage::create(path, false);
            return sprite ? sprite->getTexture() : nullptr;
        };
        EXPECT_EQ(pictureIn("22"), textureOf("ui_edit/res/big_picture/wz/wz/wz1b.png"));
        EXPECT_EQ(pictureIn("12"), textureOf("ui_edit/res/big_picture/wz/wz/wz1a.png"));
        // Two nulls would also count as equal, so this makes sure that a picture was really found.
        EXPECT_NE(pictureIn("12"), nullptr);

        // The record of emblem 1 turns idle, while 999 matches no record. The list therefore
        // changes, but the mark drawn in the first row stays.
        push(Packet(twin.type(0x25)).u32(1).u32(999));
        runFrames(2);
        EXPECT_EQ(screen.heraldries()[0].state, SkillSmallHeraldryList::kIdle);
        EXPECT_TRUE(isShown("x113")) << "nothing is redrawn for an emblem the page lacks";

        // Announces one tab but ends after its skill id. The old header must survive, so a page
        // has to be read to its end before it replaces what is shown.
        push(Packet(twin.type(0x21)).u16(1).u32(5));
        runFrames(2);
        EXPECT_EQ(textOf("z2"), "Wide") << "a page cut short changes nothing";
        closeAll();
    }
}

TEST_F(SkillEmblems, APageOfFewerEmblemsHidesOnlyTheRowsItLeftAndARowOfIdNoughtIsNoChoice) {
    const Twin& twin = kTwins[0];
    open(twin);
    // The third row has to be visible at the start, or its absence after the next page would prove
    // nothing.
    ASSERT_TRUE(isShown("x31"));
    // Builds a page for one skill with the given number of idle emblems, numbered upwards from
    // `firstId`: page(2) carries 41 and 42.
    const auto page = [&](uint32_t emblems, uint32_t firstId = 41) {
        Packet made(twin.type(0x21));
        made.u16(1).u32(101).u16(1);
        made.u32(101).string("Strike").u16(1).string("Power").u16(4).string("").u32(0).u16(uint16_t(emblems));
        for (uint32_t id = firstId; id < firstId + emblems; ++id)
            emblem(made, id, 1, 1);
        return made;
    };
    push(page(1));
    runFrames(2);
    EXPECT_EQ(textOf("x14"), "E41");
    EXPECT_TRUE(isShown("x11"));
    EXPECT_FALSE(isShown("x21"));
    EXPECT_FALSE(isShown("x31"));
    push(page(0));
    runFrames(2);
    EXPECT_FALSE(isShown("x11")) << "a page without emblems";
    // Rows that an earlier page had hidden come back as soon as there is an emblem for them.
    push(page(2));
    runFrames(2);
    EXPECT_TRUE(isShown("x21"));
    EXPECT_EQ(textOf("x24"), "E42");

    // A row that the layout keeps out of sight is drawn where it stands, and stays so.
    LayoutView(findNode<SkillHeraldry>()->getSurface()).hide("x21");
    // Three emblems fill all the rows, yet only x31 was hidden by the screen itself. The screen
    // has to tell its own hiding from the layout's, or x21 would appear here as well.
    push(page(3));
    runFrames(2);
    EXPECT_TRUE(isShown("x31")) << "hidden by the page of one emblem, shown by this one";
    EXPECT_FALSE(isShown("x21"));

    // The id 0 stands for no choice: the row of an emblem numbered 0 chooses nothing.
    push(page(1, 0));
    runFrames(2);
    server.forgetRequests();
    // The tap on the row leaves the choice at 0, so the use button behaves as if no row had been
    // touched: a box and no 0x24 request.
    tap("x11");
    tap("but1");
    EXPECT_EQ(confirmText(), "Choose an emblem first.");
    confirm();
    EXPECT_FALSE(server.received(twin.type(0x24)));
}

TEST_F(SkillEmblems, APageWithoutWaitingTimeStopsTheCountWhereItStands) {
    const Twin& twin = kTwins[0];
    open(twin);
    // The same page each time but for its waiting seconds, so a difference in the count can come
    // from nothing else.
    const auto page = [&](uint32_t seconds) {
        Packet made(twin.type(0x21));
        made.u16(1).u32(101).u16(1);
        made.u32(101).string("Strike").u16(1).string("Power").u16(4).string("").u32(seconds).u16(1);
        return emblem(made, 41, 1, 1);
    };
    // Starts the count at 90; one tick later it reads 89, that is 00:01:29.
    push(page(90));
    runFor(1.05);
    ASSERT_EQ(textOf("cd1"), "00:01:29");
    push(page(0));
    // Long enough for two ticks. A count still running would have come down to 00:01:27.
    runFor(2.1);
    EXPECT_EQ(textOf("cd1"), "00:01:29");
    EXPECT_TRUE(isShown("but3"));
    // The time left is already 0 while the label and but3 keep their last look, because no tick
    // comes to redraw them.
    EXPECT_EQ(twin.instance()->remainTime(), 0);
}

// Opens the emblems from a skill's details, changes the tab and closes, then follows the details
// to the new skill by request, reply and pop-up.
TEST_F(SkillEmblems, ClosedOverASkillsDetailsTheyHaveTheDetailsShowTheSkillOfTheirTab) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        open(twin);
        // Leaves the skill tree on the screen, from which the details are then opened.
        tap("close");
        runFrames(2);
        auto* tree = findNode<SkillTree>();
        ASSERT_NE(tree, nullptr);
        // The two trees number the same skill differently: 1001 for the transformation and 1 for
        // the character.
        const uint32_t strike = twin.module == 0x74 ? 1001 : 1;
        tree->showSkillDetail(int(strike));
        waitForReplies();
        runFrames(2);
        ASSERT_NE(findNode<SkillDetailPopUp>(), nullptr);
        // This but3 belongs to the details pop-up and leads to the emblems; the emblem screen has
        // a button of the same name that ends the waiting time.
        tap("but3");
        waitForReplies();
        HeraldryScreen* screen = twin.instance();
        ASSERT_NE(screen, nullptr);
        tap("BTB2");
        waitForReplies();
        const int32_t shown = screen->shownSkill();
        // If the tab had not changed, the checks below would pass even for details that simply
        // kept their old skill.
        ASSERT_NE(shown, int32_t(strike)) << "another tab is shown";
        // Drops the requests made so far, so the one read next was sent by the closing.
        server.forgetRequests();
        tap("close");
        sample::Request asked = server.next(twin.type(0x10));
        EXPECT_EQ(asked.u32(), uint32_t(shown)) << "the skill of the emblems' tab";
        waitForReplies();
        const auto* details = findNode<SkillDetailPopUp>();
        ASSERT_NE(details, nullptr);
        ASSERT_NE(details->getReply(), nullptr);
        ASSERT_TRUE(details->getReply()->info);
        EXPECT_EQ(int32_t(details->getReply()->info->skillId), shown);
        closeAll();
    }
}

TEST_F(SkillEmblems, TheWorldsQuestionReportsItsTickHereAndTheSwitchSkipsTheNextOne) {
    open(kTwins[0]);
    GameSetData* settings = GameSetData::getInstance();
    // The settings are one shared object, so both values are set to a known start. A switch left
    // on would skip the first question.
    settings->setHeraldry(false, false);
    settings->setCheck(false);
    const Packet question = Packet(0x4C16).u16(1).u32(2).u16(0).u16(0).string("Learn the emblem?");
    push(question);
    ASSERT_TRUE(waitForConfirm());
    runFor(0.3); // until the box has opened fully
    tap("checkbox1");
    EXPECT_TRUE(settings->getCheck()) << "the tick is stored as it is touched";
    confirm();
    // A type other than 0 means that the answer to the question was really sent.
    EXPECT_TRUE(server.next(0x4C17).type);
    // The tick alone is just stored; confirming the box turns it into the switch that is read when
    // the next question comes.
    EXPECT_TRUE(settings->getHeraldry());

    // The same question again: this time the answer goes out without a box, so there is no text to
    // read.
    push(question);
    EXPECT_TRUE(server.next(0x4C17).type) << "the switch skips the question";
    EXPECT_EQ(confirmText(), "");
}

TEST_F(SkillEmblems, APageDrawsItsTabsRowsAndMarksAndAChosenRowIsMarked) {
    const Twin& twin = kTwins[0];
    HeraldryScreen& screen = open(twin);
    const LayoutView layout(screen.getSurface());
    // Two tabs, the second shown; the first emblem locked, then learnt by the next page.
    const auto page = [&](uint8_t firstState, uint8_t firstLevel) {
        Packet made(twin.type(0x21));
        made.u16(2).u32(101).u16(3).u32(102).u16(4);
        made.u32(102).string("Cleave").u16(2).string("Power").u16(4).string("").u32(0).u16(2);
        made.u32(51).string("Ember").u32(1).u8(firstState).u32(4).string("Burns").u8(firstLevel).u8(3);
        made.u32(250).u32(3600);
        return emblem(made, 52, 1, 2);
    };
    push(page(0, 0));
    runFrames(2);

    const struct {
        const char* name;
        int icon;
        int skill;
        bool checked;
    } tabs[] = {{"BTB1", 3, 101, false}, {"BTB2", 4, 102, true}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.name);
        const auto* toggle = layout.get<ui::UEPToggleButton>(tab.name);
        ASSERT_NE(toggle, nullptr);
        // The icon number picks a pair of pictures: icon 3 gives jn3a.png for the pressed side and
        // jn3b.png for the other.
        const std::string pictures = "ui_edit/res/big_picture/wz/jineng/jn" + std::to_string(tab.icon);
        ASSERT_TRUE(toggle->getImgTextDown() && toggle->getImgTextUp());
        EXPECT_EQ(toggle->getImgTextDown()->path, pictures + "a.png");
        EXPECT_EQ(toggle->getImgTextUp()->path, pictures + "b.png");
        // The tag holds the tab's skill id, the same id that the tab's request carries further
        // down.
        EXPECT_EQ(toggle->getTag(), tab.skill);
        EXPECT_EQ(toggle->getSelected(), tab.checked);
    }
    // A missing label gives 0, which is fully transparent and so matches none of the opaque
    // colours expected below.
    const auto colourOf = [&](const char* label) {
        const auto* shown = layout.get<qv_uiedit::UELabel>(label);
        return shown ? shown->getTextColor().toARGB() : 0u;
    };
    EXPECT_TRUE(isShown("x13"));
    // A locked emblem shows the skill levels still missing, in red, where the others show their
    // level in green.
    EXPECT_EQ(textOf("x19"), "4 skill levels to go");
    EXPECT_EQ(colourOf("x19"), 0xFFFF0000u);
    EXPECT_EQ(textOf("x29"), "Level 2/3");
    EXPECT_EQ(colourOf("x29"), 0xFF00FF00u);
    EXPECT_EQ(textOf("x17"), "250");
    EXPECT_EQ(textOf("x18"), UtilExt::secondToString(3600, TimeUnit::Minutes));
    const auto described = textViewsIn(layout, "x16");
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0]->getTag(), HeraldryScreen::kEmblemDescriptionTag);
    EXPECT_EQ(described[0]->displayedText(), "Burns");

    // The same emblem, now idle at level 1, must lose every trace of the locked look. Its
    // description is still one view, so redrawing does not pile up a second.
    push(page(1, 1));
    runFrames(2);
    EXPECT_FALSE(isShown("x13")) << "an emblem no longer locked loses its lock";
    EXPECT_EQ(textOf("x19"), "Level 1/3");
    EXPECT_EQ(colourOf("x19"), 0xFF00FF00u);
    EXPECT_EQ(textViewsIn(layout, "x16").size(), 1u);

    // The chosen row's mark is the one let go.
    const auto marks = [&] {
        // Reads true for a row that is not chosen, so choosing the second row gives true, false,
        // true.
        return std::vector{layout.isChecked("tb1"), layout.isChecked("tb2"), layout.isChecked("tb3")};
    };
    tap("x21");
    EXPECT_EQ(marks(), (std::vector{true, false, true}));
    tap("x11");
    EXPECT_EQ(marks(), (std::vector{false, true, true}));
    EXPECT_EQ(screen.selectedId(), 51);
    server.forgetRequests();
    // Changing the tab also drops the choice, as the chosen id belonged to the other skill's
    // emblems: all marks are set again and the id returns to 0.
    tap("BTB1");
    EXPECT_EQ(server.next(twin.type(0x20)).u32(), 101u) << "the tab asks for its own skill";
    EXPECT_EQ(marks(), (std::vector{true, true, true}));
    EXPECT_EQ(screen.selectedId(), 0);
}

TEST_F(SkillEmblems, ALearntLevelRefillsTheDescriptionPlaysItsEffectAndCountsDownToReady) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        HeraldryScreen& screen = open(twin);
        const LayoutView layout(screen.getSurface());
        ASSERT_EQ(textViewsIn(layout, "z7").size(), 1u);
        // Uses the id from the page just received, so the pushed result finds its emblem in the
        // list.
        const int32_t second = screen.heraldries().at(1).heraldryId;
        // The recorder keeps earlier sounds too, so the test compares the count before and after
        // instead of expecting a fixed number.
        const auto learnSounds = [this] {
            return std::ranges::count_if(host.audio().effects, [](const test::RecordingAudio::Sound& sound) {
                return std::filesystem::path(sound.path).stem() == "bsxq";
            });
        };
        const auto soundsBefore = learnSounds();

        // A learn result pushed without a request: the emblem's new record, 2 seconds of waiting,
        // the new power 77 and the new description. For the transformation, the next level's cost
        // of 400 and time of 90 seconds follow.
        Packet learnt(twin.type(0x29));
        emblem(learnt, uint32_t(second), 1, 1).u32(2).u32(0).u8(77).string("Sharper");
        if (twin.nextLevel)
            learnt.u32(400).u32(90);
        push(learnt);
        runFrames(1);
        EXPECT_EQ(textOf("z3"), "Emblem power:77");
        const auto described = textViewsIn(layout, "z7");
        ASSERT_EQ(described.size(), 1u) << "the description is refilled in place";
        EXPECT_EQ(described[0]->getTag(), HeraldryScreen::kSkillDescriptionTag);
        EXPECT_EQ(described[0]->displayedText(), "Sharper");
        EXPECT_EQ(learnSounds(), soundsBefore + 1);
        ui::UEPRoot* root = screen.getSurface()->getMainRoot();
        ASSERT_NE(root, nullptr);
        const ui::SimpleAnimat* effect = nullptr;
        // The effect is a direct child of the layout's root, placed at half its width and 30 units
        // off half its height.
        for (engine::Node* child : root->getChildren())
            effect = effect ? effect : dynamic_cast<const ui::SimpleAnimat*>(child);
        ASSERT_NE(effect, nullptr) << "the level-up effect plays over the layout";
        EXPECT_EQ(effect->getZOrder(), 1);
        EXPECT_EQ(effect->getPosition(), engine::Point(root->getContentSize().width * 0.5f,
                                                       root->getContentSize().height * 0.5f - 30));
        EXPECT_EQ(textOf("x24"), "E" + std::to_string(second));
        if (twin.nextLevel) {
            EXPECT_EQ(textOf("ljjbnum"), "400");
            EXPECT_EQ(textOf("ljsjnum"), UtilExt::secondToString(90, TimeUnit::Minutes));
        }

        // The 2 seconds take two ticks: after the first the label reads 00:00:01, after the second
        // it is empty, and the ready sign replaces the button and the frame of the count.
        runFor(1.05);
        EXPECT_EQ(textOf("cd1"), "00:00:01");
        EXPECT_TRUE(isShown("cdkuang"));
        runFor(1.05);
        EXPECT_EQ(textOf("cd1"), "");
        EXPECT_TRUE(isShown("ksj"));
        EXPECT_FALSE(isShown("but3"));
        EXPECT_FALSE(isShown("cdkuang"));
        closeAll();
    }
}

// The call does more than build the text: it also switches between but3 and the ready sign, which
// is why both are checked for each value.
TEST_F(SkillEmblems, TheCountdownText) {
    HeraldryScreen& screen = open(kTwins[0]);
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {-5, ""}, {59, "00:00:59"}, {3600, "01:00:00"}, {3723, "01:02:03"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        // 3723 is 1 hour, 2 minutes and 3 seconds, hence 01:02:03. Hours may grow past two digits,
        // as 360000 seconds do with 100:00:00, while zero and less give an empty text.
        EXPECT_EQ(screen.secondToMinute(seconds), text);
        runFrames(1);
        EXPECT_EQ(isShown("but3"), seconds > 0);
        EXPECT_EQ(isShown("ksj"), seconds <= 0);
    }
}

} // namespace
} // namespace test
