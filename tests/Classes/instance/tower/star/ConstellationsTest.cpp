// The constellations page of the tower's frame, a sign's panel with stars of each kind, and a star's
// upgrade to its highest level, against the stand-in server's twelve signs.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/tower/TOFMainGui.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/instance/tower/star/StarDescInfo.h"
#include "Classes/instance/tower/star/StarDetail.h"
#include "Classes/instance/tower/star/StarMainUI.h"
#include "Classes/instance/tower/star/StarMessages.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/TowerConstellations.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

namespace quivane {
namespace {

using test::Contrary;
using test::Packet;

// The page sends this id with the wanted sign's number as its first u32. The tests read that
// number back with server.next(kSignAsked).u32() to learn which sign was asked for.
constexpr uint16_t kSignAsked = 0x7A03;
// The reply to kSignAsked begins with the number of the sign it describes. The page follows that
// number and not the one it asked for, so a test can answer a request for one sign with another.
constexpr uint16_t kSign = 0x7A04;

// Each test reaches the page through the tower's frame, and the replies then bring the sign's
// panel. The helpers read what is drawn in the layouts, so a check covers the whole path from the
// server's packet to the widget.
class Constellations : public test::InGame {
protected:
    // Waiting for the replies matters here: the sign, its stars and the panel come with the
    // server's answer and not with the opening of the screen. A test that wants another first sign
    // must set its reply before calling this.
    StarMainUI& openPage() {
        openScreen(TOFMenuUI::node(kTOFConstellations));
        waitForReplies();
        auto* page = dynamic_cast<StarMainUI*>(TOFMenuUI::getInstance()->currentScreen());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Looked up in the node tree on each call and not kept, because another sign brings another
    // panel or none. It is null after a sign that has no layout, so tests assert it before they
    // use star().
    StarDescInfo* panel() const { return findNode<StarDescInfo>(); }
    // Builds the star's place name from the sign and the star's number, counted from 1: sign 1 and
    // index 3 give "xz1", then "xz1xx", then "xz1xx3". The panel has to exist, as its sign is part
    // of the name.
    LayoutView star(int index) const {
        return LayoutView(panel()->getSurface())
            .inside(numbered(numbered("xz", panel()->sign()) + "xx", index));
    }
    engine::Color3 levelColour(int index) const {
        return star(index).get<qv_uiedit::UELabel>("lv")->getLabel()->getColor();
    }
    LayoutView pageView(const StarMainUI& page) const { return page.getSurface(); }
};

TEST_F(Constellations, TheRamShowsStarsOfEveryKindAndItsBonusLines) {
    StarMainUI& page = openPage();
    ASSERT_NE(page.info(), nullptr);
    EXPECT_EQ(page.currentSign(), 1);
    EXPECT_EQ(pageView(page).textOf("myzsnum"), "120");
    EXPECT_TRUE(pageView(page).isChecked("i1"));
    EXPECT_FALSE(pageView(page).isChecked("i2"));
    EXPECT_EQ(pageView(page).get("xzsxjc")->getChildren().size(), 2u);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(page.descScreen(), panel());

    // A place holds buttons "1", "2" and "3", and one of them shows: "3" for a star with a level,
    // "2" for an open star at level 0, "1" for a star that cannot be raised yet.
    EXPECT_TRUE(star(1).isVisible("3"));
    EXPECT_FALSE(star(1).isVisible("2") || star(1).isVisible("1"));
    EXPECT_EQ(star(1).textOf("lv"), "3/3");
    // The level's colour tells a full star from the others: yellow at 3/3 here, green at 1/3
    // below.
    EXPECT_EQ(levelColour(1), engine::Color3::fromRgb(0xFFFF00));
    EXPECT_EQ(star(2).textOf("lv"), "1/3");
    EXPECT_EQ(levelColour(2), engine::Color3::fromRgb(0x00FF00));
    EXPECT_TRUE(star(3).isVisible("2"));
    EXPECT_FALSE(star(3).isVisible("3"));
    // Stars 4 and 5 look alike, both on button "1". The difference comes out on a tap: star 5
    // answers with a warning line, star 4 with a box that leads to the tower.
    for (int index : {4, 5}) {
        EXPECT_TRUE(star(index).isVisible("1")) << index;
        EXPECT_FALSE(star(index).isVisible("2") || star(index).isVisible("3")) << index;
    }
    EXPECT_EQ(LayoutView(panel()->getSurface()).get("dljc1")->getChildren().size(), 1u);
    EXPECT_TRUE(showsText("All stars of the Ram: Guard +5%"));
    saveScreenshot("tower-constellations");

    // Star 5 is tapped before star 4, so that the check for no box runs while none has been opened
    // yet.
    tap(*star(5).get("1"));
    EXPECT_EQ(warningLine(), "This star answers only to heroes of level 40.");
    EXPECT_EQ(findNode<PopUpUI>(), nullptr) << "a barred star opens no box";

    tap(*star(4).get("1"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Clear the Stair of Frost in the tower to light this star.");
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), panel()) << "the box is tied to the panel that opened it";
    saveScreenshot("tower-star-locked");
    confirm();
    waitForReplies();
    EXPECT_NE(dynamic_cast<TOFMainGui*>(TOFMenuUI::getInstance()->currentScreen()), nullptr);
    EXPECT_TRUE(LayoutView(TOFMenuUI::getInstance()->getSurface()).isChecked("num1"));
}

TEST_F(Constellations, ThePageSwitchesOffItsRootAndBackdropWhateverItsLayoutGives) {
    // Set before the page opens, so that the page and its panel are built from the contrary
    // layouts and the states checked below come from their own code.
    useContraryLayouts(Contrary::On);
    const StarMainUI& page = openPage();
    ASSERT_TRUE(page.getSurface() && page.getSurface()->getMainRoot());
    EXPECT_FALSE(page.getSurface()->getMainRoot()->isEnable()) << "the top node, whatever its name";
    EXPECT_FALSE(pageView(page).get("totalcontainers")->isEnable());
    // With this flag a selected button takes no touch, so the player cannot switch off the sign on
    // show by tapping it again. The page has to set it on each of the sign buttons itself, since
    // the layout gives the contrary.
    for (int sign = 1; sign <= StarMainUI::kSigns; ++sign)
        EXPECT_TRUE(pageView(page).get<ui::UEPToggleButton>(numbered("i", sign))->getSelectedTouchInvalid())
            << sign;

    // The sign's panel, over the same contrary layouts: its top node and both canvases take no touches, and
    // its stars still answer a tap.
    ASSERT_NE(panel(), nullptr);
    const LayoutView shown(panel()->getSurface());
    ASSERT_NE(panel()->getSurface()->getMainRoot(), nullptr);
    EXPECT_FALSE(panel()->getSurface()->getMainRoot()->isEnable())
        << "the panel's top node, whatever its name";
    for (const char* canvas : {"totalcontainers", "dabj"}) {
        ASSERT_NE(shown.get(canvas), nullptr) << canvas;
        EXPECT_FALSE(shown.get(canvas)->isEnable()) << canvas;
    }
    tap(*star(5).get("1"));
    EXPECT_EQ(warningLine(), "This star answers only to heroes of level 40.");
}

// The first sign shown has its button brought into view; later replies leave the list where the player put
// it. The pushed count shows at once, the asked one at the next drawing.
TEST_F(Constellations, OnlyTheFirstSignShownIsScrolledToAndOnlyThePushedCountShowsAtOnce) {
    // A complete reply for a sign without stars: zero as the u16, no bonus text and a zero flag. A
    // cut body would be dropped, so the later fields are sent even though they hold nothing.
    const auto signWithoutStars = [](uint32_t sign) {
        return Packet(kSign).u32(sign).u32(1).u32(0).u32(3).u16(0).string("").u8(0);
    };
    // Set before openPage(), because the page asks for its first sign while it opens. The answer
    // names sign 12, which makes the last button the one to scroll to.
    server.replyTo(kSignAsked, signWithoutStars(12));
    StarMainUI& page = openPage();
    ASSERT_TRUE(pageView(page).isChecked("i12"));
    qv::UIScrollView* signs = pageView(page).scrollView("zuogd");
    ASSERT_NE(signs, nullptr);
    EXPECT_GT(signs->getEdgeOfTop(), 0) << "scrolled down to the last sign";

    // Puts the list back at the top by hand. If a later reply scrolled it again, the top edge
    // would leave 0 and the check after sign 11 would fail.
    signs->lookAt(0, 0);
    runFrames(1);
    server.replyTo(kSignAsked, signWithoutStars(11));
    // The tap lands on "i1" but the answer names sign 11, so "i11" ends up selected: the buttons
    // follow the reply and not the touch.
    tap("i1");
    waitForReplies();
    EXPECT_TRUE(pageView(page).isChecked("i11"));
    EXPECT_FALSE(pageView(page).isChecked("i12")) << "the sign shown before is up again";
    EXPECT_EQ(signs->getEdgeOfTop(), 0) << "left at the top";

    const std::string shown = pageView(page).textOf("myzsnum");
    // This reply stores the count without drawing it: myzsCount() gives 5 while the label keeps
    // its former text. The push of 0x7A02 below writes 77 into the label straight away.
    push(Packet(0x7A01).u32(5));
    EXPECT_EQ(page.myzsCount(), 5u);
    EXPECT_EQ(pageView(page).textOf("myzsnum"), shown);
    push(Packet(0x7A02).u32(77));
    EXPECT_EQ(pageView(page).textOf("myzsnum"), "77");
}

TEST_F(Constellations, TheServersWordsOnAStarAndTheSetGoIntoTheMarkupAsTheyStand) {
    openPage();
    // The panel is built straight from a response made here. It reads the response through the
    // pointer given to node(), so info has to stay alive and in place for as long as the panel can
    // draw.
    StarInfoResponse info;
    info.sign = 1;
    info.maxLevel = 3;
    info.setBonusText = "<f color=\"ffff0000\">Guard +5%</f>";
    StarItem dark;
    // The star gets an id and words but keeps its default kind and level. That is enough for
    // button "1" to show and for a tap to open the box with openText.
    dark.id = 1001;
    dark.openText = "<f color=\"ffff0000\">Climb two floors and come back</f>";
    info.stars = {dark};
    StarDescInfo* shown = StarDescInfo::node(1, &info);
    ASSERT_NE(shown, nullptr);
    openScreen(shown);
    runFrames(2);
    // If the text were escaped on its way into the markup, the tags would be drawn as letters.
    // Finding "Guard +5%" and no "<f color" shows that they were taken as markup.
    EXPECT_TRUE(showsText("Guard +5%"));
    EXPECT_FALSE(showsText("<f color")) << "the server's words go into the markup as they stand";
    tap(*LayoutView(shown->getSurface()).inside("xz1xx1").get("1"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Climb two floors and come back");
}

// Stars the server sends no words for, or of a kind the panel does not know, and one more star than the
// sign's layout holds.
TEST_F(Constellations, StarsWithoutWordsOrOfAnUnknownKindAreLeftAsTheyStand) {
    openPage();
    StarInfoResponse info;
    info.sign = 1;
    info.maxLevel = 3;
    info.setBonusText = "Guard +5%";
    // The flag is neither 0 nor 1, to show that the panel compares it with 1 and does not treat
    // every value other than zero as active.
    info.setBonusActive = 2;
    const auto starOf = [](uint32_t id, uint8_t kind, uint32_t level) {
        StarItem star;
        star.id = id;
        star.kind = kind;
        star.level = level;
        return star;
    };
    // The order in the list decides the place: stars[0] is drawn at "xz1xx1" and stars[3] at
    // "xz1xx4". The sixth entry has no place in the Ram's figure and has to be passed over without
    // harm to the other five.
    info.stars = {starOf(1001, StarItem::kNotOpen, 0), starOf(1002, StarItem::kBlocked, 0),
                  starOf(1003, StarItem::kOpen, 2),    starOf(1004, StarItem::kOpen, 4),
                  starOf(1005, StarItem::kOpen, 0),    starOf(1006, StarItem::kOpen, 1)};
    StarDescInfo* shown = StarDescInfo::node(1, &info);
    ASSERT_NE(shown, nullptr);
    openScreen(shown);
    runFrames(2);
    const LayoutView view(shown->getSurface());
    const auto& hint = view.get("dljc1")->getChildren();
    ASSERT_EQ(hint.size(), 1u);
    ASSERT_NE(dynamic_cast<TextShow*>(*hint.begin()), nullptr);
    EXPECT_EQ(dynamic_cast<TextShow*>(*hint.begin())->displayedText(), "Guard +5% (asleep)")
        << "only a flag of 1 wakes the set";
    const LayoutView fourth = view.inside("xz1xx4");
    // A level above the maximum is shown as it came, 4/3, and still counts as full, so it takes
    // the yellow of the highest level.
    EXPECT_EQ(fourth.textOf("lv"), "4/3");
    EXPECT_EQ(fourth.get<qv_uiedit::UELabel>("lv")->getLabel()->getColor(),
              engine::Color3::fromRgb(0xFFFF00));

    // Star 1 is not open and star 2 is blocked, and neither carries words. A tap must then show
    // nothing at all, neither an empty box nor an empty warning line.
    for (int index : {1, 2}) {
        tap(*view.inside(numbered("xz1xx", index)).get("1"));
        runFrames(2);
        EXPECT_EQ(findNode<PopUpUI>(), nullptr) << index;
        EXPECT_EQ(warningLine(), "") << index;
    }

    // Star 3 was drawn at level 2, with button "3" and "2/3". Given an unknown kind and level 0 it
    // is skipped by the redraw, so the old button and the old text both stay.
    info.stars[2].kind = 3;
    info.stars[2].level = 0;
    shown->createUI();
    const LayoutView third = view.inside("xz1xx3");
    EXPECT_TRUE(third.isVisible("3")) << "a star of another kind keeps its buttons";
    EXPECT_FALSE(third.isVisible("1") || third.isVisible("2"));
    EXPECT_EQ(third.textOf("lv"), "2/3");

    // The panel reads the changed flag through its pointer on the next createUI(). The hint must
    // still have one child afterwards: a redraw that added its line without clearing the old one
    // would leave two.
    info.setBonusActive = 1;
    shown->createUI();
    const auto& redrawn = view.get("dljc1")->getChildren();
    ASSERT_EQ(redrawn.size(), 1u) << "the line drawn before goes";
    ASSERT_NE(dynamic_cast<TextShow*>(*redrawn.begin()), nullptr);
    EXPECT_EQ(dynamic_cast<TextShow*>(*redrawn.begin())->displayedText(), "Guard +5% (active)");

    // A place missing in the middle of the figure skips that star alone.
    shown->getSurface()->getNodeMap().erase("xz1xx2");
    // Star 4 goes from level 4 to 0 so that its redraw can be seen: button "3" gives way to "2"
    // and "4/3" to "0/3". Had drawing stopped at the missing second place, the old state would
    // still show.
    info.stars[3].level = 0;
    shown->createUI();
    EXPECT_TRUE(fourth.isVisible("2")) << "the star after the missing place is drawn";
    EXPECT_FALSE(fourth.isVisible("3"));
    EXPECT_EQ(fourth.textOf("lv"), "0/3");
}

/// A role that the player made, of the level that opens the constellations.
class NewcomersConstellations : public Constellations {
protected:
    void prepare(sample::Realm& realm) override {
        sample::Role& role = realm.state<sample::Role>();
        role.newcomer = true;
        role.reachLevel(10);
    }
};

// A newcomer's Ram has no star raised and no dust to raise one with, so the tower tells it of none.
TEST_F(NewcomersConstellations, TheRamHasNoStarRaisedAndTheTowerTellsOfNone) {
    StarMainUI& page = openPage();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(pageView(page).textOf("myzsnum"), "0");
    for (int index : {1, 2, 3})
        EXPECT_EQ(star(index).textOf("lv"), "0/3") << index;
    EXPECT_FALSE(showsText("Stars lit: 4"));
    // Starts with a value so that the nullopt expected below has to come from starNews(). An
    // optional that began empty would pass even if the callback had not run.
    std::optional<std::string> news = "unasked";
    server.with([&news](sample::Realm& realm) { news = sample::starNews(realm); });
    EXPECT_EQ(news, std::nullopt);
}

// Follows one star from 0/3 to 3/3 and checks when the page asks for its sign again: after an
// upgrade, whether the detail is closed by the player or by a refusal, and not without one.
TEST_F(Constellations, AStarIsUpgradedToItsHighestLevelAndThePageIsDrawnAnew) {
    openPage();
    tap(*star(1).get("3"));
    waitForReplies();
    StarDetail* detail = findNode<StarDetail>();
    ASSERT_NE(detail, nullptr);
    // Drops the requests made so far, among them the page's own first question for the sign.
    // Without this, received(kSignAsked) would also report those.
    server.forgetRequests();
    tap(*LayoutView(detail->getSurface()).get("close"));
    runFrames(2);
    EXPECT_EQ(findNode<StarDetail>(), nullptr);
    EXPECT_FALSE(server.received(kSignAsked)) << "closing without an upgrade sends nothing";

    tap(*star(3).get("2"));
    waitForReplies();
    detail = findNode<StarDetail>();
    ASSERT_NE(detail, nullptr);
    const LayoutView shown = detail->getSurface();
    EXPECT_EQ(shown.textOf("1"), "Ram star 3(0/3)");
    EXPECT_EQ(shown.textOf("3"), "None");
    EXPECT_EQ(shown.textOf("4"), "Might +4");
    // Field "5" is the dust that one upgrade takes and "6" the gold. Three upgrades at 20 bring
    // the dust from 120 to 60, the count checked after the detail closes, and three at 500 take
    // 1500 gold.
    EXPECT_EQ(shown.textOf("5"), "20");
    EXPECT_EQ(shown.textOf("6"), "500");
    saveScreenshot("tower-star-detail");
    const uint32_t goldBefore = test::recordedView(server).figures.gold;
    // The same detail stays open and is redrawn by each reply, so `shown` serves all three taps.
    // Each tap waits for its reply, so that the next one acts on the new level.
    for (int upgrade = 1; upgrade <= 3; ++upgrade) {
        tap(*shown.get("b1"));
        waitForReplies();
    }
    EXPECT_TRUE(detail->upgraded());
    EXPECT_EQ(test::recordedView(server).figures.gold, goldBefore - 3 * 500) << "each upgrade takes its gold";
    EXPECT_EQ(test::clientView(*this).figures.gold, goldBefore - 3 * 500);
    EXPECT_EQ(shown.textOf("1"), "Ram star 3(3/3)");
    // At 3/3 nothing is left to buy: the upgrade button and both "t" parts go, and the fields of
    // the next bonus and the dust say so, while the gold field is emptied.
    EXPECT_FALSE(shown.isVisible("b1") || shown.isVisible("t1") || shown.isVisible("t2"));
    EXPECT_EQ(shown.textOf("4"), "Highest level reached");
    EXPECT_EQ(shown.textOf("5"), "Highest level reached");
    EXPECT_EQ(shown.textOf("6"), "");
    saveScreenshot("tower-star-highest");

    server.forgetRequests();
    tap(*shown.get("close"));
    waitForReplies();
    // Closing after an upgrade asks for sign 1 again, and the reply redraws the stars. The level
    // below is therefore the server's and not a number kept by the detail.
    EXPECT_EQ(server.next(kSignAsked).u32(), 1u);
    EXPECT_EQ(star(3).textOf("lv"), "3/3");
    EXPECT_EQ(pageView(*findNode<StarMainUI>()).textOf("myzsnum"), "60") << "the server's push";

    // The role's stars and dust are its own from one entry into the game to the next.
    closeScreens();
    // Announces a new entry into the game on the server's side. A store of stars that started
    // afresh on each entry would show star 3 at 0/3 and the dust at 120 again.
    server.with([](sample::Realm& realm) { realm.announce(sample::Moment::RoleEntered); });
    waitForReplies();
    const StarMainUI& again = openPage();
    EXPECT_EQ(star(3).textOf("lv"), "3/3");
    EXPECT_EQ(pageView(again).textOf("myzsnum"), "60");

    // A refused upgrade leaves the detail; a refused detail closes it, and asks the page again only after an
    // upgrade.
    tap(*star(2).get("3"));
    waitForReplies();
    detail = findNode<StarDetail>();
    ASSERT_NE(detail, nullptr);
    // 0x7A08 answers an upgrade and 0x7A06 a request for the detail. Refusing the first leaves the
    // detail open with upgraded() false, so the refusal of the second then closes it without
    // asking for the sign.
    push(Packet::refusal(0x7A08, "The sky is clouded."));
    EXPECT_EQ(warningLine(), "The sky is clouded.");
    EXPECT_FALSE(detail->upgraded());
    server.forgetRequests();
    push(Packet::refusal(0x7A06, "That star is not lit."));
    runFrames(2);
    EXPECT_EQ(findNode<StarDetail>(), nullptr);
    EXPECT_FALSE(server.received(kSignAsked));

    EXPECT_EQ(star(2).textOf("lv"), "1/3");
    tap(*star(2).get("3"));
    waitForReplies();
    ASSERT_NE(findNode<StarDetail>(), nullptr);
    // This upgrade goes through and takes star 2 from 1/3 to 2/3. The same 0x7A06 refusal as
    // before now has to ask for the page again, or the page would go on showing 1/3.
    tap(*LayoutView(findNode<StarDetail>()->getSurface()).get("b1"));
    waitForReplies();
    server.forgetRequests();
    push(Packet::refusal(0x7A06, "That star is not lit."));
    waitForReplies();
    EXPECT_EQ(findNode<StarDetail>(), nullptr);
    EXPECT_EQ(server.next(kSignAsked).u32(), 1u);
    EXPECT_EQ(star(2).textOf("lv"), "2/3") << "the page shows the upgrade";
}

TEST_F(Constellations, OtherSignsShowTheirNoticeOrTheirRefusal) {
    StarMainUI& page = openPage();
    server.forgetRequests();
    tap("i1");
    waitForReplies();
    EXPECT_FALSE(server.received(kSignAsked)) << "a touch on the sign on show does nothing";
    EXPECT_TRUE(pageView(page).isChecked("i1"));

    // A sign button asks for the sign of its tag, whatever its name; one tagged below 1 asks for none.
    auto* third = pageView(page).get<ui::UEPToggleButton>("i3");
    ASSERT_NE(third, nullptr);
    for (const int tag : {0, -1}) {
        // The number asked for comes from this tag. Tags 0 and -1 must send nothing, and tag 2 on
        // the button named "i3" must ask for sign 2 and end with "i2" selected.
        third->setUEUserTag(tag);
        tap("i3");
        runFrames(2);
        EXPECT_FALSE(server.received(kSignAsked)) << tag;
        // A selected sign takes no touch: the next row taps it afresh.
        third->setSelected(false);
    }
    third->setUEUserTag(2);
    tap("i3");
    waitForReplies();
    EXPECT_EQ(server.next(kSignAsked).u32(), 2u);
    EXPECT_EQ(warningLine(), "The Bull stirs: its first star wakes at level 20.");
    EXPECT_EQ(page.currentSign(), 2);
    EXPECT_TRUE(pageView(page).isChecked("i2"));
    EXPECT_FALSE(pageView(page).isChecked("i1"));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->sign(), 2);
    EXPECT_TRUE(pageView(page).get("xzsxjc")->getChildren().empty()) << "no bonus lines";

    // A sign without a layout opens no panel, and a short reply changes nothing.
    Packet outside(kSign);
    outside.u32(13).u32(1).u32(0).u32(3).u16(0).string("").u8(0);
    push(outside);
    runFrames(2);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(pageView(page).isChecked("i2"));
    // Kept to compare addresses: the short reply below ends before its last fields, and the page
    // must go on holding the same response object and not a half-read one.
    const StarInfoResponse* held = page.info();
    push(Packet(kSign).u32(3).u32(1).u32(1000).u32(7));
    EXPECT_EQ(page.info(), held);

    // The twelfth button lies below the visible part of the list while the first signs are on
    // show, so it is scrolled into view before the tap.
    pageView(page).scrollView("zuogd")->lookAt(pageView(page).get("i12"), qv::ScrollAxis::Vertical);
    runFrames(2);
    tap("i12");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The Fish hides until the Water-bearer shines.");
    saveScreenshot("tower-sign-refused");
    runFrames(2);
    EXPECT_EQ(findNode<StarMainUI>(), nullptr) << "the page closes";
    ASSERT_NE(TOFMenuUI::getInstance(), nullptr) << "the frame stays, on its page buttons";
    EXPECT_EQ(TOFMenuUI::getInstance()->currentScreen(), nullptr);
    // The box of the refusal is answered first. The frame, left without a screen, then has to open
    // the tower's page from its own button.
    confirm();
    ASSERT_TRUE(tap("num1"));
    waitForReplies();
    EXPECT_NE(dynamic_cast<TOFMainGui*>(TOFMenuUI::getInstance()->currentScreen()), nullptr);
}

} // namespace
} // namespace quivane
