// The soul stone list, a stone's detail with its locks, refreshes and save, and the effect list, as they are
// played against the stand-in server's ten stones.

#include "Classes/app/GameSetData.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/soul/stone/MaterialItemShow.h"
#include "Classes/soul/stone/SoulStoneDetailMenu.h"
#include "Classes/soul/stone/SoulStoneEffectMenu.h"
#include "Classes/soul/stone/SoulStoneEnhanceUI.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/soul/stone/SoulStoneRecords.h"
#include "Classes/soul/stone/SoulStoneSaveMenu.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/InGame.h"

#include <array>
#include <utility>

namespace quivane {
namespace {

using test::Packet;
using testing::HasSubstr;

// Pushed with no second argument this carries a list; with 1 as the second argument it carries a
// refusal: a text and a byte that chooses how the text is told.
constexpr uint16_t kListReply = 0x6701;

// The helpers walk the player's path, from the list to a place to the detail, and wait for the
// replies on the way, so a test starts on a screen that has its data. Tests that need a reply held
// back set that up on the server first, or take the steps themselves.
class SoulStones : public test::InGame {
protected:
    // GoogleTest's ASSERT_ macros need a function that returns void, so the helpers that return a
    // screen check it with EXPECT_.
    SoulStoneMenu& openList() {
        openScreen(SoulStoneMenu::create());
        waitForReplies();
        SoulStoneMenu* page = findNode<SoulStoneMenu>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    /// Stone 1 has lines 1 and 2 open; stone 2 line 1 alone.
    SoulStoneDetailMenu& openStone(int place) {
        // The argument is a place on the page, the number in "hj", and not a stone's id. Place 1
        // holds stone 1, but place 2 holds stone 6 and place 5 holds stone 2, which is why
        // requests after openStone(2) start with 0600.
        SoulStoneMenu& page = openList();
        // What the list asked for is dropped here, so the requests a test then reads begin with
        // those that the tap on the stone caused.
        server.forgetRequests();
        tapStone(page, place);
        waitForReplies();
        runFor(0.5);
        SoulStoneDetailMenu* detail = findNode<SoulStoneDetailMenu>();
        EXPECT_NE(detail, nullptr);
        return *detail;
    }
    // Returns void so that ASSERT_NE may be used. A failed assertion leaves this helper alone and
    // the calling test runs on, to fail at its next check of the detail.
    void tapStone(const SoulStoneMenu& page, int place) {
        engine::Node* button = page.getSoulStoneButton(numbered("hj", place));
        ASSERT_NE(button, nullptr);
        tap(*button);
    }
    // Tests take this view once and read it again after later replies: the same view gives "40/2",
    // then "40/5", then "40/2". It follows the layout as it stands and need not be taken anew
    // after a push.
    const LayoutView shownOf(const SoulStoneDetailMenu& detail) const { return detail.layout(); }
    /// The picture of the refresh button, and whether it takes touches.
    static std::pair<std::string, bool> refreshButton(const LayoutView& shown) {
        // A missing button gives an empty name and false, and one without a background gives an
        // empty name, so a comparison with the expected pair fails with a readable message instead
        // of reading through null.
        Layout::Component* button = shown.get("sx");
        const qv::UILayerRect* background = button ? button->getLayerRect() : nullptr;
        return {background ? background->getImgName() : "", button && button->isEnable()};
    }
    static qv::Color colourOf(const LayoutView& shown, const char* label) {
        // A label that is missing or of another kind gives zeros, which match neither the green
        // nor the red that the tests expect.
        const auto* found = shown.find<qv_uiedit::UELabel>(label);
        return found ? found->getTextColor() : qv::Color{0, 0, 0, 0};
    }
};

/// The label that the screen put into a layout label, beside the layout's own.
const engine::LabelTTF* labelIn(const LayoutView& shown, const std::string& name) {
    // Null means either that the layout has no such component or that the screen has put no label
    // into it. The save test relies on the second meaning to see that the refreshed values were
    // taken out.
    Layout::Component* holder = shown.get(name);
    if (!holder)
        return nullptr;
    // A UELabel has a text label of its own, which may be among the children. It is passed over,
    // or the layout's own text would be taken for what the screen drew. In a holder of another
    // kind the first text label found counts.
    const auto* own = dynamic_cast<qv_uiedit::UELabel*>(holder);
    for (engine::Node* child : holder->getChildren()) {
        const auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && (!own || label != own->getLabel()))
            return label;
    }
    return nullptr;
}

/// Line 1 of stone 1, Swiftness of grade 2, as a screen draws it into the labels of that suffix: the name
/// from the left, the value after the plus sign, which ends at the right of its label, all upright.
void expectFirstLineDrawn(const LayoutView& shown, const std::string& suffix) {
    // What one drawn label must look like. The anchor and x belong together: anchor 0 with x 10
    // starts the name 10 from the left, while anchor 1 with x equal to the width puts the right
    // edge of the plus sign on the right edge of its label.
    struct Part {
        std::string label;
        engine::Color3 colour;
        engine::Point anchor;
        float x;
    };
    // The width falls back to 0 when the label is missing, so that the ASSERT_NE in the loop
    // reports the missing part by name.
    const float plusWidth = shown.get("jh1" + suffix) ? shown.get("jh1" + suffix)->getContentSize().width : 0;
    const Part parts[] = {{"tx1" + suffix, {0x70, 0xD0, 0x70}, {0, 0.5f}, 10},
                          {"sz1" + suffix, {0xFF, 0x00, 0xFF}, {0, 0.5f}, 2},
                          {"jh1" + suffix, {0x63, 0xFF, 0x02}, {1, 0.5f}, plusWidth}};
    for (const Part& part : parts) {
        const engine::LabelTTF* label = labelIn(shown, part.label);
        ASSERT_NE(label, nullptr) << part.label;
        const engine::Color3 colour = label->getColor();
        EXPECT_EQ((std::array{colour.r, colour.g, colour.b}),
                  (std::array{part.colour.r, part.colour.g, part.colour.b}))
            << part.label;
        // A negative vertical scale is what upright means for nodes drawn into these layouts; a
        // positive one would stand the text on its head.
        EXPECT_LT(label->getScaleY(), 0) << part.label;
        EXPECT_EQ(label->getAnchorPoint(), part.anchor) << part.label;
        EXPECT_EQ(label->getPosition().x, part.x) << part.label;
        EXPECT_EQ(label->getPosition().y, shown.get(part.label)->getContentSize().height / 2) << part.label;
    }
    // Reached only when the loop has found all three labels, since a failed ASSERT_NE returns from
    // the function, so the pointer is not null here.
    EXPECT_EQ(labelIn(shown, "jh1" + suffix)->getString(), "+");
}

/// A detail of stone 1 with its three lines open and the first and third locked.
Packet detailOfThreeLines(std::initializer_list<std::pair<uint16_t, uint16_t>> materials) {
    // The order of the fields is the message's own and must match what the detail reads. After the
    // stone's id comes 4, the materials that the locks add to a refresh; the second 3 is the count
    // of lines that follow.
    Packet detail(0x6703);
    detail.u16(1).u32(4).string("A thorough refresh takes more.").u32(3).u32(3);
    for (const auto& [slot, lock] : {std::pair<uint16_t, uint16_t>{1, 2}, {2, 1}, {3, 2}})
        detail.u16(slot).string("Might").u32(0xE06050).string("5%").u16(lock).u16(1);
    detail.u32(0).u32(uint32_t(materials.size()));
    // Each material is the need, the amount held, then the item itself with that same amount. {5,
    // 3} means five needed and three held, which the screen shows as "3/9" once the four for the
    // locks are added.
    for (const auto& [need, have] : materials) {
        detail.u16(need).u16(have);
        sample::writeItem(detail, sample::itemOf(8801, have));
    }
    return detail;
}

TEST_F(SoulStones, TheTenStonesStandInTheirPlacesAndALockedOneTellsWhy) {
    SoulStoneMenu& page = openList();
    EXPECT_EQ(page.getSurface()->isVisible(), true);
    ASSERT_NE(page.list(), nullptr);
    EXPECT_EQ(page.list()->stones.size(), 10u);
    // Indexed by id less one and giving the place: stone 2 is at index 1 and stands in place 5,
    // stone 8 is at index 7 and stands in place 7.
    const int places[] = {1, 5, 6, 8, 9, 2, 4, 7, 10, 3};
    for (uint16_t id = 1; id <= 10; ++id)
        EXPECT_EQ(SoulStoneMenu::getSlotIndex(id), places[id - 1]);
    // The ids just outside 1 to 10 have no place and give -1, so a caller has to check the result
    // before it uses it as one.
    for (uint16_t id : {0, 11})
        EXPECT_EQ(SoulStoneMenu::getSlotIndex(id), -1);
    for (int place = 1; place <= 10; ++place)
        EXPECT_NE(page.getSoulStoneButton(numbered("hj", place)), nullptr) << place;
    EXPECT_EQ(page.getSoulStoneButton("nothing"), nullptr);
    EXPECT_NE(textOf("shili1"), "0") << "the server's figure";
    saveScreenshot("soul-stones");

    // A locked stone is a plate, flipped upright from its top corner.
    const engine::Node* locked = page.getSoulStoneButton("hj7");
    EXPECT_LT(locked->getScaleY(), 0);
    EXPECT_EQ(locked->getAnchorPoint(), engine::Point(0, 1));
    tapStone(page, 7); // stone 8, locked
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("level 50"));
    // The selection holds the stone's id and not its place, and it moves even when the stone is
    // locked and no detail opens.
    EXPECT_EQ(SoulStoneMenu::getCurSelectIndex(), 8);
    saveScreenshot("soul-stone-locked");
    confirm();
    EXPECT_EQ(findNode<SoulStoneDetailMenu>(), nullptr);
    EXPECT_EQ(findNode<TOFMenuUI>(), nullptr) << "outside the tower's frame the hint only closes";

    tapStone(page, 5); // stone 2
    waitForReplies();
    EXPECT_EQ(SoulStoneMenu::getCurSelectIndex(), 2);
    ASSERT_NE(findNode<SoulStoneDetailMenu>(), nullptr);
    // The request names stone 2, although place 5 was tapped: the page turns the place into the id
    // before it asks.
    EXPECT_EQ(server.next(0x6702).u16(), 2);
}

TEST_F(SoulStones, ThePageLetsTouchesBesideItsStonesThrough) {
    // The layout gives the root and the canvas of the places touches of their own.
    SoulStoneMenu& page = openList();
    const LayoutView shown(page.getSurface());
    // The surface, the root and the canvas are checked one by one, because a single one of them
    // that still took touches would be enough to keep them from what lies under the page.
    EXPECT_FALSE(page.getSurface()->isTouchEnable());
    ASSERT_NE(shown.get("root"), nullptr);
    EXPECT_FALSE(shown.get("root")->isEnable());
    ASSERT_NE(shown.get("totalcontainers"), nullptr);
    EXPECT_FALSE(shown.get("totalcontainers")->isEnable());
    EXPECT_TRUE(shown.get("hj1")->isEnable()) << "the places keep theirs";
}

TEST_F(SoulStones, APageThatCannotBeShownAsksForNoListThatNothingWouldHear) {
    // Nor leaves the player under a wait that nothing ends.
    loseFile(SoulStoneMenu::kLayout);
    // Cleared before the attempt, so that a 0x6700 seen afterwards can have come from nothing but
    // create().
    server.forgetRequests();
    EXPECT_EQ(SoulStoneMenu::create(), nullptr);
    // A request or a wait started by create() gets two frames to show itself; without them the two
    // checks below could pass too early.
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(server.received(0x6700));
}

TEST_F(SoulStones, TheListShowsItsNoticeAndItsRefusalAsTheServerSays) {
    SoulStoneMenu& page = openList();
    // This message sets the figure on its own, without a new list. The refusal of the same type
    // that follows shows its text and leaves 4321 in place.
    push(Packet(0x6710).u32(4321));
    EXPECT_EQ(textOf("shili1"), "4321");
    push(Packet::refusal(0x6710, "The stones are silent."));
    EXPECT_EQ(warningLine(), "The stones are silent.");
    EXPECT_EQ(textOf("shili1"), "4321");

    // A list of one stone with a notice. The text before the count is the notice, which comes up
    // in a box, and the count of 1 means the list held by the page shrinks from ten stones to one.
    Packet notice(kListReply);
    notice.u32(0).u32(0).u8(0).u8(0).string("Stones are fragile here.").u32(1);
    notice.u16(1).u16(601).u16(1).string("One").string("");
    push(notice);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Stones are fragile here.");
    EXPECT_EQ(page.list()->stones.size(), 1u);
    // A new list replaces the stone in its place rather than stacking a second button over it.
    const auto& held = LayoutView(page.getSurface()).get("hj1")->getChildren();
    EXPECT_EQ(std::ranges::count_if(
                  held, [](engine::Node* child) { return dynamic_cast<ui::ImageButton*>(child); }),
              1);

    // The byte after the text chooses how the refusal is told: with 0 it goes to the warning line
    // and the page closes, with 1, as further down, it comes up in a box.
    push(Packet(kListReply, 1).string("The stones sleep.").u8(0));
    EXPECT_EQ(warningLine(), "The stones sleep.");
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneMenu>(), nullptr) << "a refusal closes the page";
    EXPECT_EQ(confirmText(), "Stones are fragile here.") << "the notice is not the page's, and stays";
    // The old notice has to go first, or the wait for a box at the end of the test would find this
    // one and not the refusal's.
    confirm();
    SoulStoneMenu* again = SoulStoneMenu::create();
    ASSERT_NE(again, nullptr);
    openScreen(again);
    // A single frame, and no wait for replies, catches the page between its opening and the
    // arrival of its list.
    runFrames(1);
    EXPECT_FALSE(again->getSurface()->isVisible()) << "hidden until its list comes";
    waitForReplies();
    EXPECT_TRUE(again->getSurface()->isVisible());
    push(Packet(kListReply, 1).string("Come back later.").u8(1));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Come back later.");
}

TEST_F(SoulStones, TheSoulMenusStoneTabHostsThePageAndItsPopUpsOpenOnItsStack) {
    user().setLevel(45);
    tap("nk2");
    // The tap below needs "2" to be on show, so the test runs until it appears, for at most two
    // seconds, and stops here if it does not.
    ASSERT_TRUE(runUntil([this] { return isShown("2"); }, 2));
    tap("2");
    waitForReplies();
    tap("num3");
    waitForReplies();
    SoulMenu* frame = SoulMenu::getInstance();
    ASSERT_NE(frame, nullptr);
    SoulStoneMenu* page = findNode<SoulStoneMenu>();
    ASSERT_NE(page, nullptr);
    // Inside the soul menu the page is a child of the frame and not a screen of its own, which is
    // why its pop-ups need the frame's stack, checked below.
    EXPECT_EQ(page->getParent(), frame);
    EXPECT_TRUE(page->getSurface()->isVisible());
    saveScreenshot("soul-menu-stones");

    tap("b1");
    runFor(0.5);
    SoulStoneEffectMenu* effects = findNode<SoulStoneEffectMenu>();
    ASSERT_NE(effects, nullptr);
    // Both must share one menu manager. A pop-up on a stack of its own would not be ordered or
    // closed together with the frame that hosts the page.
    EXPECT_EQ(effects->getControllerMenuManage(), frame->getControllerMenuManage());
    tap("close");
    runFor(0.5);
    tapStone(*page, 1);
    waitForReplies();
    EXPECT_NE(findNode<SoulStoneDetailMenu>(), nullptr);
    saveScreenshot("soul-menu-stone-detail");
}

TEST_F(SoulStones, TheEffectListPairsItsEntriesInTwoColumns) {
    openList();
    tap("b1");
    runFor(0.5);
    SoulStoneEffectMenu* effects = findNode<SoulStoneEffectMenu>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(showsText("Guard  3%~15%"));
    Layout::Component* list = LayoutView(effects->getSurface()).get("nr");
    ASSERT_NE(list, nullptr);
    std::vector<engine::Point> at;
    float height = 0;
    // Children of "nr" of other kinds are passed over. The height kept is that of the last entry
    // and serves for all the rows, so the sums below hold for entries of equal height.
    for (engine::Node* child : list->getChildren())
        if (dynamic_cast<TextShowParse*>(child)) {
            at.push_back(child->getPosition());
            height = child->getContentSize().height;
        }
    ASSERT_EQ(at.size(), 3u);
    // Rows count from 1, a view's height each; the right column starts halfway across "nr".
    const float width = list->getWidth();
    // For a list 400 wide with entries 30 high, the three would stand at (15, 30), (215, 30) and
    // (15, 60): index 0 and 1 share row 1, and index 2 starts row 2.
    EXPECT_EQ(at[0], (engine::Point{15, height}));
    EXPECT_EQ(at[1], (engine::Point{width / 2 + 15, height})) << "the second beside the first";
    EXPECT_EQ(at[2], (engine::Point{15, 2 * height})) << "the third in the next row";
    saveScreenshot("soul-stone-effects");
    tap("close");
    runFor(0.5);
    EXPECT_EQ(findNode<SoulStoneEffectMenu>(), nullptr);
}

TEST_F(SoulStones, TheDetailDrawsItsLinesAndMaterialsAndSkipsALineWithoutARow) {
    SoulStoneDetailMenu& detail = openStone(1);
    const LayoutView shown = shownOf(detail);
    ASSERT_NE(detail.detail(), nullptr);
    // Reading and drawing are checked apart: the fourth line is kept in the data, while the check
    // for "99%" further down shows that it is not drawn.
    EXPECT_EQ(detail.detail()->detail.attrs.size(), 4u) << "the server's line of slot 4 is read";
    // Canvases 1 to 3 hold a stone's present lines; 4 to 6 hold the refreshed values of the same
    // lines. Two lines are open here, so the third canvas stays hidden and "jf1", which opens it,
    // is shown.
    EXPECT_TRUE(shown.isVisible("sxszk1"));
    EXPECT_TRUE(shown.isVisible("sxszk2"));
    EXPECT_FALSE(shown.isVisible("sxszk3"));
    EXPECT_FALSE(shown.isVisible("jf")) << "line 2 is open";
    EXPECT_TRUE(shown.isVisible("jf1"));
    EXPECT_TRUE(shown.isVisible("hc1"));
    EXPECT_FALSE(shown.isVisible("hc"));
    EXPECT_TRUE(showsText("Swiftness"));
    expectFirstLineDrawn(shown, "");
    EXPECT_FALSE(showsText("99%")) << "slot 4 names no row";
    EXPECT_EQ(shown.textOf("itemname"), "Soul shard");
    // The amount held comes first and the need second: 40 held, 2 for a refresh. It is green
    // because there is enough; a count that falls short is red.
    EXPECT_EQ(shown.textOf("itemnum"), "40/2");
    const qv::Color green = colourOf(shown, "itemnum");
    EXPECT_EQ((std::array{green.r, green.g, green.b}), (std::array{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(shown.textOf("diamondshowed"), std::to_string(userData().getDiamond()));
    EXPECT_FALSE(detail.getSurface()->getIsBackBlack()) << "a modal window over what opened it";
    EXPECT_TRUE(shown.isVisible("checkbox0"));
    EXPECT_TRUE(shown.isVisible("checkbox1"));
    EXPECT_FALSE(shown.isVisible("checkbox2"));
    auto* cell = findNode<MaterialItemShow>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getChildByTag(ItemShow::kCount), nullptr) << "the counts are in itemnum";
    saveScreenshot("soul-stone-detail");

    // The first tap chooses the thorough refresh and explains it in a box, which adds 3 to the
    // need, 2 + 3 = 5. The second tap goes back to the plain refresh, and the need to 2.
    tap("button1");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("thorough refresh"));
    confirm();
    EXPECT_EQ(shown.textOf("itemnum"), "40/5") << "with the extra cost";
    tap("button1");
    EXPECT_EQ(shown.textOf("itemnum"), "40/2");

    // The cell asks about the item by its template id, and the item's detail opens after the
    // reply.
    tap(*cell);
    waitForReplies();
    runFor(0.5);
    EXPECT_EQ(server.next(0x670c).u32(), 8801u);
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
}

TEST_F(SoulStones, UntilItsDetailComesAStoneShowsNoLineNorLockAndOnlyTheIdleSave) {
    // A layout that shows every line, ticks and shows every lock and shows "hc" in place of "hc1".
    const std::string layout = SoulStoneDetailMenu::kLayout;
    // The files are changed before the list opens, so the detail is built from them. Whatever is
    // hidden in the end was hidden by the screen itself and not by the layout.
    for (int canvas = 1; canvas <= 6; ++canvas)
        setVisibleInFile(layout, numbered("sxszk", canvas), true);
    for (int toggle = 0; toggle < 3; ++toggle) {
        setVisibleInFile(layout, numbered("checkbox", toggle), true);
        setInFile(layout, numbered("checkbox", toggle), "isChecked", "true");
    }
    setVisibleInFile(layout, "hc", true);
    setVisibleInFile(layout, "hc1", false);
    SoulStoneMenu& page = openList();
    // An empty set of replies takes the request and answers nothing, which keeps the detail in the
    // state before its data. For that reason time is simply run on after the tap, with no wait for
    // a reply.
    server.replyTo(0x6702, std::vector<Packet>{});
    tapStone(page, 1);
    runFor(0.5);
    const SoulStoneDetailMenu* detail = findNode<SoulStoneDetailMenu>();
    ASSERT_NE(detail, nullptr);
    // Makes sure that the detail did ask, so the checks below look at a screen that waits and not
    // at one that never started.
    ASSERT_TRUE(server.received(0x6702));
    const LayoutView shown = shownOf(*detail);
    for (int canvas = 1; canvas <= 6; ++canvas)
        EXPECT_FALSE(shown.isVisible(numbered("sxszk", canvas))) << canvas;
    for (int toggle = 0; toggle < 3; ++toggle) {
        EXPECT_FALSE(shown.isVisible(numbered("checkbox", toggle))) << toggle;
        EXPECT_FALSE(shown.isChecked(numbered("checkbox", toggle))) << toggle;
    }
    EXPECT_FALSE(shown.isVisible("hc"));
    EXPECT_TRUE(shown.isVisible("hc1"));
}

TEST_F(SoulStones, OneLineStaysFreeOfLocksAndALockTellsTheNewCost) {
    SoulStoneDetailMenu& detail = openStone(1);
    const LayoutView shown = shownOf(detail);
    tap("checkbox0");
    EXPECT_EQ(server.next(0x670a).body, test::fromHex("0100 0100 0200"));
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The line is locked. Each refresh now takes 4 materials.");
    confirm();
    EXPECT_TRUE(shown.isChecked("checkbox0"));
    // One line must stay free, or a refresh would have nothing to change. With two open and one
    // locked, the toggle of the other is hidden until the lock is taken off.
    EXPECT_FALSE(shown.isVisible("checkbox1")) << "two lines open and one locked";
    EXPECT_EQ(shown.textOf("itemnum"), "40/4");

    tap("checkbox0");
    EXPECT_EQ(server.next(0x670a).body, test::fromHex("0100 0100 0100")) << "unlocked";
    waitForReplies();
    EXPECT_FALSE(shown.isChecked("checkbox0"));
    EXPECT_TRUE(shown.isVisible("checkbox1"));
    EXPECT_EQ(confirmText(), "") << "unlocking tells nothing";

    // From here the server refuses locks. The tap ticks the toggle before the answer is known, so
    // the refusal has to untick it again.
    server.replyTo(0x670a, Packet::refusal(0x670b, "The stone resists."));
    tap("checkbox1");
    EXPECT_EQ(server.next(0x670a).body, test::fromHex("0100 0200 0200")) << "line 2 this time";
    waitForReplies();
    EXPECT_EQ(warningLine(), "The stone resists.");
    EXPECT_FALSE(shown.isChecked("checkbox1")) << "the toggle goes back";

    // A lock that another stone's detail asked for, answered late, changes nothing of this stone.
    const std::string needed = shown.textOf("itemnum");
    push(Packet(0x670b).u16(2).u16(1).u16(2).u32(9));
    runFrames(2);
    EXPECT_FALSE(shown.isChecked("checkbox0"));
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(shown.textOf("itemnum"), needed);

    // The box that tells the new cost is not the screen's: it stays when the screen closes under it.
    push(Packet(0x670b).u16(1).u16(1).u16(2).u32(2));
    ASSERT_TRUE(waitForConfirm());
    push(Packet(0x670f));
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneDetailMenu>(), nullptr);
    EXPECT_EQ(confirmText(), "The line is locked. Each refresh now takes 4 materials.");
    confirm();
}

TEST_F(SoulStones, ThreeOpenLinesKeepOneFreeAndAShortCountIsRedAndStaysWithoutMaterials) {
    SoulStoneDetailMenu& detail = openStone(1);
    const LayoutView shown = shownOf(detail);
    push(detailOfThreeLines({{5, 3}}));
    EXPECT_TRUE(shown.isVisible("checkbox0"));
    EXPECT_FALSE(shown.isVisible("checkbox1")) << "lines 1 and 3 locked";
    EXPECT_TRUE(shown.isVisible("checkbox2"));
    // Five for the refresh and four for the locks.
    EXPECT_EQ(shown.textOf("itemnum"), "3/9");
    const qv::Color red = colourOf(shown, "itemnum");
    EXPECT_EQ((std::array{red.r, red.g, red.b}), (std::array{1.0f, 0.0f, 0.0f}));

    // A detail without materials leaves the count, and no cell of a material that is gone.
    push(detailOfThreeLines({}));
    EXPECT_EQ(shown.textOf("itemnum"), "3/9");
    EXPECT_EQ(findNode<MaterialItemShow>(), nullptr);
}

// A refusal names no line: one that comes once its wait has run out answers the oldest lock, and puts back
// that lock's toggle, not one touched since.
TEST_F(SoulStones, ALateRefusedLockRestoresTheToggleOfTheLockItAnswers) {
    SoulStoneDetailMenu& detail = openStone(1);
    const LayoutView shown = shownOf(detail);
    // Locks now get no answer, so both requests stay open and the test decides in which order they
    // are settled.
    server.replyTo(0x670a, std::vector<Packet>{});
    tap("checkbox0");
    // Long enough for the wait on the first lock to run out, after which the screen takes touches
    // again although that lock is still unanswered.
    runFor(21);
    tap("checkbox1");
    EXPECT_EQ(server.next(0x670a).body, test::fromHex("0100 0100 0200"));
    EXPECT_EQ(server.next(0x670a).body, test::fromHex("0100 0200 0200"));
    push(Packet::refusal(0x670b, "The stone resists."));
    EXPECT_EQ(warningLine(), "The stone resists.");
    EXPECT_FALSE(shown.isChecked("checkbox0")) << "the refused lock's line";
    EXPECT_TRUE(shown.isChecked("checkbox1")) << "the line touched since still waits";
    push(Packet(0x670b).u16(1).u16(2).u16(2).u32(2));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_TRUE(shown.isChecked("checkbox1"));
}

TEST_F(SoulStones, ARefreshWaitsToBeSavedAndTheSavePopUpSendsItOnce) {
    // A layout that shows the third line's refreshed value: the question hides it, as the line is closed.
    setVisibleInFile(SoulStoneSaveMenu::kLayout, "sxszk32", true);
    SoulStoneDetailMenu& detail = openStone(1);
    const LayoutView shown = shownOf(detail);
    tap("sx");
    // Stone 1, then 0 for the plain refresh; the thorough one sends 1 in the second number.
    EXPECT_EQ(server.next(0x6706).body, test::fromHex("0100 0000"));
    waitForReplies();
    EXPECT_TRUE(detail.hasUnsaved());
    EXPECT_FALSE(detail.refreshEnabled());
    // The button stays off for about a second after a refresh even though the reply has come, and
    // its picture changes with it. Another tap on "sx" has to wait that out, hence the 1.1 seconds
    // below.
    EXPECT_EQ(refreshButton(shown), (std::pair<std::string, bool>("big_picture/a19.png", false)));
    EXPECT_TRUE(shown.isVisible("hc"));
    EXPECT_TRUE(shown.isVisible("sxszk4"));
    EXPECT_TRUE(shown.isVisible("sxszk5"));
    EXPECT_FALSE(shown.isVisible("sxszk6"));
    // The refresh has used two of the forty: 40 - 2 = 38.
    EXPECT_EQ(shown.textOf("itemnum"), "38/2");
    // The new values flash over the lower seven tenths of their frame.
    Layout::Component* frame = shown.get("nk2");
    ASSERT_NE(frame, nullptr);
    // The lambda is called on the spot and gives the first flash among the children of the frame,
    // or null, which the ASSERT_NE after it catches.
    const auto* flash = [&]() -> const ui::SimpleAnimat* {
        for (engine::Node* child : frame->getChildren())
            if (const auto* found = dynamic_cast<const ui::SimpleAnimat*>(child))
                return found;
        return nullptr;
    }();
    ASSERT_NE(flash, nullptr);
    const engine::Size room = frame->getContentSize();
    EXPECT_FLOAT_EQ(flash->getPosition().x, room.width / 2);
    // The flash is placed by its middle. In a frame 200 high it is 140 high and centred at 70, so
    // it covers 0 to 140 and leaves the rest uncovered. The vertical scale is compared without its
    // sign.
    EXPECT_FLOAT_EQ(flash->getPosition().y, 0.7f * room.height / 2);
    EXPECT_FLOAT_EQ(flash->getScaleX(), room.width / 205);
    EXPECT_FLOAT_EQ(std::abs(flash->getScaleY()), 0.7f * room.height / 215);
    runFor(1.1);
    EXPECT_TRUE(detail.refreshEnabled());
    EXPECT_EQ(refreshButton(shown), (std::pair<std::string, bool>("big_picture/a60.png", true)));
    saveScreenshot("soul-stone-refreshed");

    tap("hc");
    runFor(0.5);
    SoulStoneSaveMenu* save = findNode<SoulStoneSaveMenu>();
    ASSERT_NE(save, nullptr);
    const LayoutView asked(save->getSurface());
    EXPECT_EQ(save->refreshedLines(), 2);
    EXPECT_EQ(asked.textOf("3"), "2 lines were refreshed. Keep the new values?");
    EXPECT_TRUE(asked.isVisible("sxszk21"));
    EXPECT_TRUE(asked.isVisible("sxszk22"));
    EXPECT_FALSE(asked.isVisible("sxszk31"));
    EXPECT_FALSE(asked.isVisible("sxszk32"));
    expectFirstLineDrawn(asked, "1");
    saveScreenshot("soul-stone-save");
    // Declining sends nothing and loses nothing: the refreshed values stay unsaved, and "hc" opens
    // the question again.
    tap("b2");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x6708));
    EXPECT_TRUE(detail.hasUnsaved());

    tap("hc");
    runFor(0.5);
    server.forgetRequests();
    // The saved reply takes the refreshed values out before the new detail comes.
    server.replyTo(0x6702, std::vector<Packet>{});
    tap("b1");
    EXPECT_EQ(server.next(0x6708).u16(), 1);
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneSaveMenu>(), nullptr);
    waitForReplies();
    EXPECT_EQ(server.next(0x6702).u16(), 1);
    for (const char* label : {"tx4", "jh4", "sz4", "tx5", "jh5", "sz5"})
        EXPECT_EQ(labelIn(shown, label), nullptr) << label;
    EXPECT_FALSE(detail.hasUnsaved());
    EXPECT_TRUE(shown.isVisible("hc1"));
    push(detailOfThreeLines({}));
    EXPECT_FALSE(shown.isVisible("sxszk4"));
}

TEST_F(SoulStones, TheThirdLineAndAShortRefreshAreOfferedForDiamonds) {
    SoulStoneDetailMenu& detail = openStone(1);
    const LayoutView shown = shownOf(detail);
    const int diamonds = userData().getDiamond();
    tap("jf1");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("50 diamonds"));
    cancel();
    EXPECT_FALSE(server.received(0x6712));
    tap("jf1");
    waitForReplies();
    confirm();
    EXPECT_EQ(server.next(0x6712).body, test::fromHex("0100 0300"));
    waitForReplies();
    runFor(1.2);
    EXPECT_TRUE(shown.isVisible("sxszk3"));
    EXPECT_FALSE(shown.isVisible("jf1"));
    EXPECT_EQ(userData().getDiamond(), diamonds - 50);
    EXPECT_EQ(shown.textOf("diamondshowed"), std::to_string(diamonds - 50));

    // An opened line fades in from nothing under a flash.
    pushAndTake(Packet(0x6705).u16(1).u16(3).string("Guard").u32(0x60A0E0).string("4%").u16(1).u16(1));
    const engine::LabelTTF* opened = labelIn(shown, "tx3");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getOpacity(), 0);
    EXPECT_TRUE(std::ranges::any_of(shown.get("sxszk3")->getChildren(), [](engine::Node* child) {
        return dynamic_cast<ui::SimpleAnimat*>(child) != nullptr;
    }));
    runFor(1.2);
    EXPECT_EQ(opened->getOpacity(), 255);

    push(Packet(0x6705).u16(9).u16(2).string("Elsewhere").u32(0).string("1%").u16(1).u16(0));
    EXPECT_FALSE(showsText("Elsewhere")) << "a line of another stone";

    // A reply of 11 with a text is an offer and not a plain refusal: confirming it sends 0x6711,
    // the refresh paid in diamonds, with the same stone and kind as the 0x6706 that it answers.
    server.replyTo(0x6706, Packet(0x6707, 11).string("Refresh for 20 diamonds?"));
    tap("sx");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x6711).body, test::fromHex("0100 0000"));
    waitForReplies();
    EXPECT_TRUE(detail.hasUnsaved());
}

// An offer names no line: one that comes once its wait has run out opens, for its diamonds, the line that it
// was made for, not one asked since.
TEST_F(SoulStones, ALateDiamondOfferOpensTheLineItWasMadeFor) {
    openStone(2);
    server.replyTo(0x6704, std::vector<Packet>{});
    server.replyTo(0x6712, std::vector<Packet>{});
    tap("jf");
    // The first wait has to run out, or the second button would not take the tap.
    runFor(21);
    tap("jf1");
    EXPECT_EQ(server.next(0x6704).body, test::fromHex("0600 0200"));
    EXPECT_EQ(server.next(0x6704).body, test::fromHex("0600 0300"));
    push(Packet(0x6705, 13).string("The second line opens for 30 diamonds. Open it?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x6712).body, test::fromHex("0600 0200"));
}

// The same for a refresh: an offer that comes once its wait has run out and the thorough refresh was chosen
// pays for the plain refresh that it answers.
TEST_F(SoulStones, ALateDiamondOfferRefreshesAsTheRefreshItAnswers) {
    openStone(1);
    server.replyTo(0x6706, std::vector<Packet>{});
    server.replyTo(0x6711, std::vector<Packet>{});
    tap("sx");
    runFor(21);
    // The choice changes to the thorough refresh while the plain one is still unanswered. An offer
    // that read the choice of the moment would pay for the wrong kind and send 0100 0100.
    tap("button1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x6706).body, test::fromHex("0100 0000"));
    push(Packet(0x6707, 11).string("Refresh for 20 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x6711).body, test::fromHex("0100 0000"));
    // Ends the paid refresh. The 1.1 seconds that follow let the refresh button come on again for
    // the second half of the test.
    push(Packet(0x6707));
    waitForReplies();
    runFor(1.1);

    // One in time, with the thorough refresh chosen, pays for that.
    tap("sx");
    EXPECT_EQ(server.next(0x6706).body, test::fromHex("0100 0100"));
    push(Packet(0x6707, 11).string("Refresh for 20 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x6711).body, test::fromHex("0100 0100"));
}

TEST_F(SoulStones, ClosingWithRefreshedValuesAsksUntilThePlayerSaysNotTo) {
    // The setting belongs to one shared object that outlives the screens, so it is set first
    // instead of being taken as it happens to be.
    GameSetData::getInstance()->setSealSoul(false, false);
    SoulStoneDetailMenu& detail = openStone(1);
    tap("sx");
    waitForReplies();
    tap("close");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("will be lost"));
    cancel();
    EXPECT_FALSE(server.received(0x670e));
    tap("checkbox1");
    EXPECT_TRUE(server.received(0x670a)) << "the lock toggle answers again once the box is gone";
    waitForReplies();
    // The lock may bring up its box with the new cost. It is not what this test looks at, but left
    // open it would be taken for the question about closing.
    if (waitForConfirm())
        confirm();

    tap("close");
    ASSERT_TRUE(waitForConfirm());
    runFor(0.3);
    // While the question is up, this name means the tick in the box, "do not ask again", and not
    // the lock toggle of the detail beneath. Confirming then stores the choice, as getSealSoul()
    // shows.
    tap("checkbox1");
    confirm();
    EXPECT_EQ(server.next(0x670e).u16(), 1);
    EXPECT_TRUE(GameSetData::getInstance()->getSealSoul());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneDetailMenu>(), nullptr);
    (void)detail;

    SoulStoneDetailMenu& again = openStone(1);
    tap("sx");
    waitForReplies();
    tap("close");
    // The values are still given up with 0x670e as before; just the question is left out.
    EXPECT_EQ(server.next(0x670e).u16(), 1) << "asks nothing now";
    EXPECT_EQ(confirmText(), "");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneDetailMenu>(), nullptr);
    (void)again;
}

TEST_F(SoulStones, ADetailOpenedFromTheEnhancementOverAnotherIsTheOneThatAnswers) {
    // With the question switched off, the close at the end of the test goes straight to its
    // request.
    GameSetData::getInstance()->setSealSoul(true, false);
    SoulStoneDetailMenu& below = openStone(1);
    tap("qianghua");
    waitForReplies();
    runFor(0.5);
    // Both details are of one class, so a search by type could give either. The chain of child
    // controllers tells them apart: the lower detail, its enhancement, then the detail in front.
    MenuController* enhancement = below.getChildController();
    ASSERT_TRUE(dynamic_cast<SoulStoneEnhanceUI*>(enhancement));
    tap("b1");
    waitForReplies();
    runFor(0.5);
    auto* front = dynamic_cast<SoulStoneDetailMenu*>(enhancement->getChildController());
    ASSERT_NE(front, nullptr);

    server.forgetRequests();
    tap("sx");
    waitForReplies();
    EXPECT_TRUE(front->hasUnsaved());
    EXPECT_FALSE(below.hasUnsaved()) << "the detail beneath refreshed nothing";
    // next() takes the one request out of the record, so received() right after it shows that no
    // second one was sent, as would happen if both details had answered the refresh.
    EXPECT_TRUE(server.next(0x6702).type);
    EXPECT_FALSE(server.received(0x6702)) << "the refreshed values are asked for once";

    tap("close");
    EXPECT_EQ(server.next(0x670e).u16(), 1);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(enhancement->getChildController(), nullptr) << "the one in front has closed";
    EXPECT_EQ(below.getChildController(), enhancement) << "and the one beneath stays";
}

TEST_F(SoulStones, ClosingWithNothingRefreshedSendsNothing) {
    // Place 5 is stone 2. Nothing was refreshed, so the close needs neither a question nor a
    // 0x670e to give values up.
    openStone(5);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneDetailMenu>(), nullptr);
    EXPECT_FALSE(server.received(0x670e));
}

TEST_F(SoulStones, AStoneScreenWhoseLayoutIsMissingOpensNothingAndAsksNothing) {
    // Both layouts go before the list opens, while the list's own stays, so the page works and its
    // pop-ups fail.
    loseFile(SoulStoneDetailMenu::kLayout);
    loseFile(SoulStoneEffectMenu::kLayout);
    SoulStoneMenu& page = openList();
    server.forgetRequests();
    tapStone(page, 1);
    runFor(0.5);
    EXPECT_EQ(findNode<SoulStoneDetailMenu>(), nullptr);
    EXPECT_FALSE(server.received(0x6702));
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneEffectMenu>(), nullptr);
    EXPECT_NE(findNode<SoulStoneMenu>(), nullptr) << "the page stays";
}

TEST_F(SoulStones, ADetailWithoutOneOfItsButtonsOpensNothingAndAsksNothing) {
    const auto rename = [this](const std::string& from, const std::string& to) {
        changeFile(SoulStoneDetailMenu::kLayout, [&](std::string document) {
            // The closing quote is part of the search, so "jf" does not match "jf1", nor "hc"
            // match "hc1".
            const size_t at = document.find(" name=\"" + from + "\"");
            EXPECT_NE(at, std::string::npos) << from;
            // EXPECT_NE does not stop the test, and std::string::replace throws for a position
            // past the end, hence the check. The 8 counts the characters around the name: the
            // space, name, the equals sign and two quotes, so "jf" replaces 10.
            if (at != std::string::npos)
                document.replace(at, from.size() + 8, " name=\"" + to + "\"");
            return document;
        });
    };
    SoulStoneMenu& page = openList();
    // One button is missing at a time and gets its name back before the next round, so each
    // failure to open is due to the button named in the message.
    for (const std::string button : {"jf", "jf1", "sx", "hc", "hc1"}) {
        rename(button, "gone");
        allowMissing("component \"" + button + "\"");
        server.forgetRequests();
        tapStone(page, 1);
        runFor(0.5);
        EXPECT_EQ(findNode<SoulStoneDetailMenu>(), nullptr) << button;
        EXPECT_FALSE(server.received(0x6702)) << button;
        rename("gone", button);
    }
    // With the layout whole again the same tap opens the detail, which shows that the refusals
    // above came from the missing buttons.
    tapStone(page, 1);
    waitForReplies();
    runFor(0.5);
    EXPECT_NE(findNode<SoulStoneDetailMenu>(), nullptr) << "with all its buttons back";
}

TEST_F(SoulStones, TheDetailStaysWhenTheSaveOrEnhancementLayoutIsMissing) {
    loseFile(SoulStoneSaveMenu::kLayout);
    loseFile(SoulStoneEnhanceUI::kLayout);
    SoulStoneDetailMenu& detail = openStone(1);
    // A refresh is needed first, because "hc", which opens the save pop-up, is shown only while
    // there are values to save.
    tap("sx");
    waitForReplies();
    ASSERT_TRUE(detail.hasUnsaved());
    tap("hc");
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneSaveMenu>(), nullptr);
    tap("qianghua");
    runFrames(2);
    EXPECT_EQ(findNode<SoulStoneEnhanceUI>(), nullptr);
    // The enhancement's request must not go out when its screen could not be made, as nothing
    // would be there to take the reply.
    EXPECT_FALSE(server.received(0x6713));
    // Compared by address: the detail that is left is the one opened at the start, not a new one.
    EXPECT_EQ(findNode<SoulStoneDetailMenu>(), &detail);
}

} // namespace
} // namespace quivane
