// The wishing well as the activity hall opens it: its prizes, tiers and column, one wish that pops its prize
// out of a light, ten that the result panel reveals in turn, the prizes' details, the server's notices and
// refusals. Also the column's filling and the entries' readers by themselves.

#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/wish/BlessItemInfo.h"
#include "Classes/card/wish/TreviFountain.h"
#include "Classes/card/wish/WishTen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;

// A column with n tiers has n + 1 segments of equal height, however far apart the thresholds lie,
// and fills in proportion within a segment. With 10, 30 and 60 each segment is 25 percent: 45
// fills two of them and half of the stretch from 30 to 60, so 50 + 12.5 = 62.5.
TEST(WishColumn, FillsOneEqualSegmentPerTierAndOneToTheTop) {
    struct Case {
        std::vector<uint16_t> thresholds;
        int current, maximum;
        float percent;
    };
    // At 80 three segments are full and 20 of the last 40 are done: 75 + 12.5. A count equal to a
    // threshold fills its segment exactly (10 gives 25), a count past the maximum stops at 100,
    // and without tiers the whole column is one segment. The rows with a first threshold of 0 and
    // a maximum of 0 cover segments of no width: both must give an empty column.
    const std::vector<Case> cases{
        {{10, 30, 60}, 45, 100, 62.5f},
        {{10, 30, 60}, 80, 100, 87.5f},
        {{10, 30, 60}, 10, 100, 25},
        {{10, 30, 60}, 100, 100, 100},
        {{10, 30, 60}, 140, 100, 100},
        {{}, 30, 120, 25},
        {{}, 200, 120, 100},
        {{0, 20}, 0, 50, 0},
        {{10, 30, 60}, 0, 0, 0},
    };
    for (const Case& each : cases) {
        std::vector<BlessItemInfo> tiers;
        for (uint16_t threshold : each.thresholds)
            tiers.push_back({.threshold = threshold});
        EXPECT_FLOAT_EQ(TreviFountain::columnPercent(tiers, each.current, each.maximum), each.percent)
            << each.current << " of " << each.maximum << " over " << each.thresholds.size() << " tiers";
    }
}

// Prizes and tiers share the same leading fields and differ in their tail: a prize ends with a
// frame flag, a tier with a mark and a 16-bit threshold. The bytes are laid out by hand, so a
// field read at the wrong width shifts everything after it.
TEST(WishEntries, ReadTheFieldsOfTheirKind) {
    // Numbers are little-endian: 0x2C, 0x01, 0, 0 is 0x012C = 300, and 0x18, 0 is 24. The name has
    // its length 2 in two bytes, then its letters and a zero byte that the reader has to pass
    // over; otherwise the prize's flag would read 0 instead of 1.
    const std::vector<uint8_t> item{1, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x18, 0, 5, 3, 0, 2, 0, 'C', 'u', 0};
    auto packageOf = [&](std::vector<uint8_t> tail) {
        std::vector<uint8_t> body = item;
        body.insert(body.end(), tail.begin(), tail.end());
        return NetPackage::packWithBody(0x7802, body);
    };

    auto prize = packageOf({1});
    const BlessItemInfo read = BlessItemInfo::readPrize(*prize);
    EXPECT_EQ(read.firstValue, 1u);
    EXPECT_EQ(read.detailId, 300u);
    EXPECT_EQ(read.iconId, 24);
    EXPECT_EQ(read.quality, 5);
    EXPECT_EQ(read.count, 3);
    EXPECT_EQ(read.name, "Cu");
    EXPECT_EQ(read.frameFlag, 1);
    EXPECT_FALSE(prize->truncated());

    struct Case {
        uint8_t markByte;
        bool marked;
    };
    // Only the byte 1 marks a tier. The case of 2 tells this rule from a plain test for non-zero.
    for (const Case& each : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        auto tier = packageOf({each.markByte, 60, 0});
        const BlessItemInfo readTier = BlessItemInfo::readTier(*tier);
        EXPECT_EQ(readTier.tierMark, each.marked) << int(each.markByte);
        EXPECT_EQ(readTier.threshold, 60);
        EXPECT_FALSE(tier->truncated());
    }

    // One byte is left for the two-byte threshold, so the read runs past the end and the package
    // records it.
    auto shortTier = packageOf({1, 60});
    BlessItemInfo::readTier(*shortTier);
    EXPECT_TRUE(shortTier->truncated());
}

// Each test starts with the well open, its first data drawn and the server's request log emptied,
// so that a request found later is one that the test itself caused.
class WishingWell : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openWell();
    }

    // Runs inside SetUp, so a fatal failure of its assertion keeps GoogleTest from running the
    // test's body. The tests rely on this when they dereference well() without asking.
    void openWell() {
        openScreen(TreviFountain::node());
        waitForReplies();
        runFrames(1);
        ASSERT_NE(well(), nullptr);
        server.forgetRequests();
    }

    TreviFountain* well() const { return findNode<TreviFountain>(); }
    // Built on each call from the surface that the well has at that moment, so it stays right
    // after the well is drawn anew. The well has no surface before its data arrive.
    LayoutView layout() const { return LayoutView(well()->getSurface()); }
    WishTen* tenWishes() const { return findNode<WishTen>(); }
    // Read from the server's own state, not from what the client shows, so a price counts as paid
    // only when the server took it.
    uint32_t diamonds() {
        uint32_t left = 0;
        server.with([&](sample::Realm& realm) { left = realm.state<sample::Role>().diamonds; });
        return left;
    }
    /// The threshold shown on label "s<number>", with the picture of its digits.
    std::string thresholdOf(int number) const {
        // The first LabelAtlas among the children decides. Without one the result is empty and
        // matches none of the expected texts.
        for (engine::Node* child : layout().get(numbered("s", number))->getChildren())
            if (auto* threshold = dynamic_cast<engine::LabelAtlas*>(child))
                return threshold->getString() + " in " + threshold->getTexture()->getPath();
        return "";
    }

    /// A wish reply whose tiers stand at 10, 30, 60 and 90, with these prizes.
    static Packet wishReply(uint16_t current, uint8_t results,
                            const std::string& line = "A coin for the well") {
        Packet reply(0x7804);
        // A result stops after its name, without the frame flag that readPrize takes from an
        // opening's prize. The tiers below do carry the mark and threshold that readTier takes.
        reply.u8(results);
        for (uint8_t n = 0; n < results; ++n)
            reply.u32(0).u32(701).u16(20).u8(1).u16(2).string("Healing draught");
        reply.u8(4);
        // Only the tier at 30, the second one, is marked, which is why "f2" shows after this reply
        // and "f4" does not.
        for (uint16_t threshold : {10, 30, 60, 90})
            reply.u32(0)
                .u32(709)
                .u16(23)
                .u8(2)
                .u16(1)
                .string("Travel scroll")
                .u8(threshold == 30)
                .u16(threshold);
        return reply.string(line).u16(10).u16(90).u16(current).u16(100);
    }
};

TEST_F(WishingWell, ShowsItsPrizesTiersAndColumn) {
    TreviFountain& screen = *well();
    EXPECT_EQ(screen.prizes().size(), 8u);
    EXPECT_EQ(screen.bubbleCount(), 8u);
    EXPECT_FALSE(layout().isVisible("bt"));
    EXPECT_TRUE(layout().isVisible("btxy"));
    EXPECT_EQ(layout().get("c4")->getTag(), TreviFountain::kItemTag);
    EXPECT_EQ(layout().get("c4")->getUserValue(), 411) << "a spirit herb";
    EXPECT_EQ(layout().get("j2")->getUserValue(), 409) << "a lucky charm";
    EXPECT_EQ(layout().textOf("dqcsnum"), "0");
    EXPECT_TRUE(showsText("A coin for the well: one wish for 10 diamonds, ten for 90."));
    ASSERT_NE(screen.column(), nullptr);
    EXPECT_FLOAT_EQ(screen.column()->getPercentage(), 0);
    // The image has left the tree, yet the layout still finds it by name, so its position and size
    // stay readable when the column's place is checked.
    EXPECT_EQ(layout().get("jdt")->getParent(), nullptr) << "the column takes the place of its image";
    EXPECT_EQ(thresholdOf(1), "10 in fonts/hydd.png");
    EXPECT_FALSE(layout().isVisible("f1"));
    EXPECT_TRUE(layout().isVisible("f2")) << "the marked tier shows its picture";

    // Any change of height within 60 frames will do. The loop stops at the first one, because a
    // look at one fixed frame could catch the prize back at the height where it started.
    const float restingY = layout().get("c1")->getPositionY();
    bool moved = false;
    for (int frame = 0; frame < 60 && !moved; ++frame) {
        runFrames(1);
        moved = layout().get("c1")->getPositionY() != restingY;
    }
    EXPECT_TRUE(moved) << "the prizes bob";
    saveScreenshot("wishing-well");

    tap("c6");
    EXPECT_EQ(server.next(0x7805).u32(), 409u) << "a prize opens its detail";
    waitForReplies();
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
    saveScreenshot("wishing-well-prize-detail");
}

// The order of a canvas's children stands for what lies above what, so the test compares places in
// that list: the frame's has to come after the cell's.
TEST_F(WishingWell, PrizesWearTheirFramesAboveTheCellAndTheColumnStandsInItsImagesPlace) {
    TreviFountain& screen = *well();
    int special = 0;
    // The prize at index 0 belongs to canvas "c1", the one at index 7 to "c8".
    for (size_t index = 0; index < screen.prizes().size(); ++index) {
        const BlessItemInfo& prize = screen.prizes()[index];
        special += prize.frameFlag != 0;
        engine::Node* canvas = layout().get(numbered("c", int(index) + 1));
        int cellAt = -1;
        int frameAt = -1;
        std::string frame;
        const auto& children = canvas->getChildren();
        for (size_t place = 0; place < children.size(); ++place) {
            // The cell is asked for first, so that it is never taken for the frame, even if it is
            // a sprite itself. A sprite without a texture is passed over.
            if (dynamic_cast<ItemShow*>(children[place]))
                cellAt = int(place);
            else if (auto* sprite = dynamic_cast<engine::Sprite*>(children[place]);
                     sprite && sprite->getTexture()) {
                frameAt = int(place);
                frame = sprite->getTexture()->getPath();
                // Checked for each textured sprite that the loop meets, while frame and frameAt
                // keep only the last one.
                EXPECT_EQ(sprite->getPosition(), (engine::Point{canvas->getContentSize().width * 0.5f,
                                                                canvas->getContentSize().height * 0.5f}));
            }
        }
        EXPECT_THAT(frame, testing::EndsWith(prize.frameFlag != 0 ? "xycj.png" : "xycl.png")) << index;
        EXPECT_GE(cellAt, 0) << index;
        EXPECT_GT(frameAt, cellAt) << "the frame stands above the cell, " << index;
    }
    // If all prizes wore the same frame, one of the two picture names above would go untested.
    EXPECT_GT(special, 0);
    EXPECT_LT(special, int(screen.prizes().size())) << "the fixture holds both frames";

    const engine::Node* place = layout().get("jdt");
    engine::ProgressTimer* column = screen.column();
    ASSERT_NE(column, nullptr);
    const engine::Node* holder = column->getParent();
    // The climb ends at the well's surface, or at null when the column hangs elsewhere, which
    // fails the check below.
    while (holder && holder != well()->getSurface())
        holder = holder->getParent();
    EXPECT_NE(holder, nullptr) << "the column stands in the layout";
    EXPECT_EQ(column->getZOrder(), -1);
    // Scaled by -1 about the anchor (0, 0), the column extends from its position towards smaller
    // y. Adding the image's height therefore puts it over the image's place: for an image at y 50
    // with height 200 it stands at 250, and if equally tall it reaches back to 50.
    EXPECT_EQ(column->getScaleY(), -1);
    EXPECT_EQ(column->getAnchorPoint(), (engine::Point{0, 0}));
    EXPECT_EQ(column->getPosition(),
              (engine::Point{place->getPositionX(), place->getPositionY() + place->getContentSize().height}));
    EXPECT_EQ(column->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_THAT(column->getSprite()->getTexture()->getPath(), testing::EndsWith("xyc2.png"));
}

// Data for a well that is already drawn must replace what is there. Sixteen prizes or bubbles, or
// two surfaces among the children, would mean that the first drawing was kept beside the new one.
TEST_F(WishingWell, ASecondCopyOfTheWellsDataDrawsTheWellAnewWithoutDoublingIt) {
    const size_t tiers = well()->tiers().size();
    SendHandler::requireTreviFountain();
    waitForReplies();
    runFrames(1);
    TreviFountain& screen = *well();
    EXPECT_EQ(screen.prizes().size(), 8u);
    EXPECT_EQ(screen.bubbleCount(), 8u);
    EXPECT_EQ(screen.tiers().size(), tiers);
    int surfaces = 0;
    for (engine::Node* child : screen.getChildren())
        surfaces += dynamic_cast<ui::UESurfaceNode*>(child) != nullptr;
    EXPECT_EQ(surfaces, 1);
    EXPECT_EQ(layout().get("c4")->getUserValue(), 411);
}

// The reply starts a light, the light brings the card, and revealing() stays true until the card
// has gone. The taps made in between check that this state holds the touches back.
TEST_F(WishingWell, OneWishPopsItsPrizeOutOfTheLightAsACard) {
    const uint32_t before = diamonds();
    tap("b1");
    // The request's byte tells the kind of wish: 0 for a single one, 1 for ten.
    EXPECT_EQ(server.next(0x7803).u8(), 0);
    waitForReplies();
    TreviFountain& screen = *well();
    EXPECT_EQ(diamonds(), before - 10);
    ASSERT_EQ(screen.results().size(), 1u);
    EXPECT_TRUE(screen.revealing());
    EXPECT_EQ(screen.cardFront(), nullptr) << "the light comes first";
    EXPECT_EQ(layout().textOf("dqcsnum"), "1");
    // The count is 1 of the 10 that the first tier needs, and four tiers make five segments: a
    // tenth of 20 percent is 2 percent.
    EXPECT_FLOAT_EQ(screen.column()->getPercentage(), 100.0f / 5 / 10);
    saveScreenshot("wishing-well-light");

    // Without the lock these taps would make another wish, ask for a prize's detail and close the
    // well. The checks below look for each of the three effects.
    tap("b1");
    tap("c2");
    tap("close");
    EXPECT_FALSE(server.received(0x7803)) << "touches wait for the card";
    EXPECT_FALSE(server.received(0x7805));
    EXPECT_FALSE(screen.getClosed());

    ASSERT_TRUE(runUntil([&] { return screen.cardFront() && screen.cardFront()->isVisible(); }, 5));
    runFor(0.4);
    EXPECT_TRUE(showsText("Iron Ore"));
    saveScreenshot("wishing-well-card");
    ASSERT_TRUE(runUntil([&] { return !screen.revealing(); }, 4));
    EXPECT_FALSE(showsText("Iron Ore"));
    // The same tap had no effect during the light; that it closes the well now shows that the
    // touches are free again.
    tap("close");
    runFrames(2);
    EXPECT_EQ(well(), nullptr);
}

// The picture goes missing before the wish, so the card has to be built without it. The prize's
// text, the end of the reveal and the removal of the card must still come as they do with it.
TEST_F(WishingWell, WithoutTheCardsPictureTheOneWishsPrizeStillShows) {
    loseFile("fb1.png");
    tap("b1");
    waitForReplies();
    TreviFountain& screen = *well();
    ASSERT_TRUE(runUntil([&] { return screen.cardFront() && screen.cardFront()->isVisible(); }, 5));
    runFor(0.4);
    EXPECT_TRUE(showsText("Iron Ore"));
    saveScreenshot("wishing-well-card-without-picture");
    ASSERT_TRUE(runUntil([&] { return !screen.revealing(); }, 4));
    EXPECT_FALSE(showsText("Iron Ore"));
}

TEST_F(WishingWell, ALightThatEndsShortOfTheCardsFrameStillPopsTheCard) {
    // A light of ten frames never reaches the card's frame: its end brings the card and the touches back.
    changeFile("effect_004071/effect.xml", [](std::string document) {
        // The checks here are EXPECT and a plain if, because GoogleTest's fatal assertions cannot
        // be used in a function that returns a value. If the text is not found, the document goes
        // back unchanged.
        const std::string counts = "counts=\"26,\"";
        const size_t at = document.find(counts);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            document.replace(at, counts.size(), "counts=\"10,\"");
        return document;
    });
    tap("b1");
    waitForReplies();
    TreviFountain& screen = *well();
    ASSERT_TRUE(screen.revealing());
    ASSERT_TRUE(runUntil([&] { return screen.cardFront() != nullptr; }, 3));
    EXPECT_TRUE(screen.cardFront()->isVisible());
    ASSERT_TRUE(runUntil([&] { return !screen.revealing(); }, 4));
    // The first wish's request is dropped from the log, so the one found next can only come from
    // the second tap.
    server.forgetRequests();
    tap("b1");
    EXPECT_TRUE(server.received(0x7803));
}

// The well keeps the ten results, while the panel, its child, shows them one after another and
// refuses to close until the last is out.
TEST_F(WishingWell, TenWishesAreRevealedInTurnThenOpenTheirDetails) {
    tap("b2");
    EXPECT_EQ(server.next(0x7803).u8(), 1);
    waitForReplies();
    WishTen* panel = tenWishes();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), well());
    EXPECT_FALSE(well()->revealing()) << "the panel reveals them, not the well";
    EXPECT_FALSE(panel->allRevealed());
    LayoutView results(panel->getSurface());
    EXPECT_FALSE(results.isVisible("bt"));
    EXPECT_TRUE(results.isVisible("btxy"));
    tap("close");
    EXPECT_NE(tenWishes(), nullptr) << "closing waits for all ten";
    // Half a second has to fall inside the reveal: at least one prize is out, but not all of them.
    runFor(0.5);
    EXPECT_GT(panel->revealed(), 0);
    EXPECT_FALSE(panel->allRevealed());
    saveScreenshot("wishing-well-ten-revealing");

    ASSERT_TRUE(runUntil([&] { return panel->allRevealed(); }, 5));
    // A revealed canvas is renamed "icon", though the layout still finds it under its number. The
    // name labels use the even numbers only: the third prize's name belongs to label 6.
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(results.get(std::to_string(number))->getName(), "icon") << number;
        engine::Node* label = results.get(numbered("tx", 2 * number));
        ASSERT_GT(label->getChildrenCount(), 0u) << number;
        const engine::Rect name = viewRect(*label->getChildren()[label->getChildrenCount() - 1]);
        EXPECT_NEAR(name.minY(), viewRect(*label).minY(), 0.5)
            << "a name hangs from its label's top, " << number;
        EXPECT_NEAR(name.centre().x, viewRect(*label).centre().x, 1) << number;
        const auto* words = dynamic_cast<TextShow*>(label->getChildren()[label->getChildrenCount() - 1]);
        ASSERT_TRUE(words && words->getLayer()) << number;
        // The or with 0xFF000000 makes the expected colour fully opaque, whatever alpha
        // qualityColor gives.
        EXPECT_EQ(words->getLayer()->getText().attributeAt(0).color.toARGB(),
                  0xFF000000 | qualityColor(well()->results()[size_t(number - 1)].quality))
            << "a name in its quality's colour, " << number;
    }
    EXPECT_TRUE(showsText("Treasure Chest"));
    EXPECT_EQ(well()->noticeText(), "The water shimmers: a treasure chest rose from the well!");
    EXPECT_EQ(layout().textOf("dqcsnum"), "10");
    EXPECT_EQ(thresholdOf(1), "10 in fonts/hydu.png") << "a count equal to the threshold reaches it";
    EXPECT_EQ(thresholdOf(2), "30 in fonts/hydd.png");
    saveScreenshot("wishing-well-ten");

    // All ten canvases now answer to the name "icon", so the test does not know which prize the
    // tap reaches. It therefore accepts the detail id of any result.
    tap("icon");
    const uint32_t asked = server.next(0x7805).u32();
    EXPECT_TRUE(std::ranges::any_of(well()->results(),
                                    [&](const BlessItemInfo& prize) { return prize.detailId == asked; }))
        << "a prize asks for its detail by its detail id, not by " << asked;
    waitForReplies();
    ItemDetail* detail = findNode<ItemDetail>();
    ASSERT_NE(detail, nullptr);
    // The detail is closed first, since the next tap is meant for the panel beneath it.
    detail->setClosedEvent();
    runFrames(2);
    // The well's button for one wish has the same name; while the panel is open, the tap goes to
    // the panel's button and closes it.
    tap("b1");
    runFrames(2);
    EXPECT_EQ(tenWishes(), nullptr);
    EXPECT_NE(well(), nullptr) << "the well stays open underneath";
}

TEST_F(WishingWell, AWishWithoutPrizeRedrawsCountsAndTiersOnly) {
    // The wish line stands inside its label at the label's own place in its parent, half its height up.
    engine::Node* line = layout().get("cishudi");
    ASSERT_NE(line, nullptr);
    // Odd numbers, so that a position taken over from the label can be told from a default of 0:
    // the words belong at x 7 and at 3 plus half the label's height.
    line->setPosition(7, 3);
    // The server's words go into the markup as they stand.
    server.push(wishReply(30, 0, "<f color=\"ffff0000\">Gold</f>"));
    waitForReplies();
    TreviFountain& screen = *well();
    const TextShow* words = nullptr;
    // Keeps the last TextShow among the children, and null if there is none.
    for (const engine::Node* child : line->getChildren())
        words = dynamic_cast<const TextShow*>(child) ? dynamic_cast<const TextShow*>(child) : words;
    ASSERT_NE(words, nullptr);
    EXPECT_THAT(words->displayedText(),
                testing::AllOf(testing::HasSubstr("Gold"), testing::Not(testing::HasSubstr("<f"))));
    EXPECT_EQ(words->getPosition(), (engine::Point{7, 3 + line->getContentSize().height / 2}));
    EXPECT_EQ(words->getAnchorPoint(), (engine::Point{0, 0.5f}));
    EXPECT_FALSE(screen.revealing());
    EXPECT_EQ(tenWishes(), nullptr);
    EXPECT_EQ(layout().textOf("dqcsnum"), "30");
    // A count of 30 reaches the second of four thresholds, so two of the five segments are full: 2
    // * 20 = 40 percent.
    EXPECT_FLOAT_EQ(screen.column()->getPercentage(), 40);
    EXPECT_TRUE(layout().isVisible("f2"));
    EXPECT_FALSE(layout().isVisible("f4"));
}

// The panel has canvases for ten prizes. If the two beyond them were not counted, allRevealed()
// would stay false and the panel could not be closed.
TEST_F(WishingWell, PrizesBeyondThePanelsCanvasesCountAsRevealed) {
    server.push(wishReply(12, 12));
    waitForReplies();
    WishTen* panel = tenWishes();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(runUntil([&] { return panel->allRevealed(); }, 5));
    EXPECT_EQ(panel->revealed(), 12);
    tap("close");
    runFrames(2);
    EXPECT_EQ(tenWishes(), nullptr);
}

TEST_F(WishingWell, RefusalsAndNoticesTakeTheirLines) {
    // The refusal arrives under 0x7804, the type of a normal wish reply, so the type alone does
    // not tell the two apart.
    server.replyTo(0x7803, Packet::refusal(0x7804, "The well is dry today."));
    tap("b1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The well is dry today.");
    EXPECT_FALSE(well()->revealing());
    EXPECT_EQ(layout().textOf("dqcsnum"), "0");

    server.push(Packet(0x7807).string("Ten wishes bring a bonus tonight."));
    waitForReplies();
    EXPECT_EQ(well()->noticeText(), "Ten wishes bring a bonus tonight.");
    // The well's own message line, over its layout, apart from the game's.
    const TopMessage* line = well()->messageLine();
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line, TopMessage::getInstance());
    EXPECT_EQ(line->getParent(), well());
    EXPECT_EQ(line->getZOrder(), 5);
    EXPECT_EQ(line->getPosition(), (engine::Point{0, 0}));
    EXPECT_NE(warningLine(), "Ten wishes bring a bonus tonight.");
    saveScreenshot("wishing-well-notice");

    // The packet announces one result but ends after that result's first number. Had the well
    // taken over anything before the data ran out, a reveal would have started or the count would
    // have changed.
    server.push(Packet(0x7804).u8(1).u32(0));
    waitForReplies();
    EXPECT_FALSE(well()->revealing()) << "a short reply changes nothing";
    EXPECT_EQ(layout().textOf("dqcsnum"), "0");
}

// The same mount notice is sent twice, once over the open well and once after it has closed. The
// total ends just one above the start, so the first notice has added no card by then.
TEST_F(WishingWell, GainCardsWaitWhileTheWellIsOpen) {
    auto* cards = GameMenu::current()->getShowItemLayer();
    // The layer may already hold children, so the test compares with this count and not with 0.
    const size_t before = cards->getChildrenCount();
    const Packet mount = Packet(0x6012).u16(1).u8(2).string("Grey Steed");
    server.push(mount);
    waitForReplies();
    EXPECT_EQ(cards->getChildrenCount(), before);

    tap("close");
    runFrames(2);
    ASSERT_EQ(well(), nullptr);
    server.push(mount);
    waitForReplies();
    EXPECT_EQ(cards->getChildrenCount(), before + 1);
}

TEST_F(WishingWell, ARefusedOrLostOpeningClosesTheWell) {
    // The fixture has opened a well already. It has to go first, because this test needs openings
    // whose replies it sets itself.
    closeScreens();
    runFrames(2);
    server.replyTo(0x7801, Packet::refusal(0x7802, "The well opens at dusk."));
    openScreen(TreviFountain::node());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The well opens at dusk.");
    EXPECT_EQ(well(), nullptr);

    // An empty list of packets leaves the opening request without an answer.
    server.replyTo(0x7801, std::vector<Packet>{});
    openScreen(TreviFountain::node());
    runFrames(2);
    ASSERT_NE(well(), nullptr);
    EXPECT_EQ(well()->getSurface(), nullptr) << "nothing is drawn before the data";
    // This notice reaches the well while it has no surface. It must not pass for the data that the
    // well waits for, so the well still has to close.
    server.push(Packet(0x7807).string("Too early."));
    runFor(21);
    EXPECT_EQ(well(), nullptr) << "no data in time closes it";
}

} // namespace
} // namespace test
