/*
 * Checks the rich text views: how text is appended, styled and measured, how links answer to
 * touches, and how amounts and items in marked-up text become rows of icons. The fixture listens
 * to both links and item actions and keeps what it hears in lists that grow through a test.
 * Parsing comes first, since it adds the text to the view and sets the amounts aside. The rows are
 * then built from what was set aside, and building them uses it up. Touch and pixel checks run a
 * frame first and work in screen coordinates.
 */
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/item/ItemShow.h"
#include "engine/gl/GLState.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Image.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

using testing::ElementsAre;

class RichText : public test::OnBareStage, public TextLinkListener, public ui::ActionListener {
protected:
    // The view hands over a world point. It is converted here so that the tests can compare it
    // with the screen points they touch.
    void textLink(const std::string& link, engine::Point worldPoint) override {
        links.push_back(link);
        linkPoints.push_back(engine::Director::instance().convertToView(worldPoint));
    }
    // Joins name and number into one string, so a tap on item 1 reads "tspitem 1".
    void itemAction(ui::UIComponent*, ui::ActionEvent* event) override {
        actions.push_back(event->name() + " " + std::to_string(event->data()));
    }

    /// On the screen, for a view whose text is drawn at `origin`.
    static engine::Point centreOfCharacter(const TextShow& view, int index, engine::Point origin) {
        // The character's box is relative to the drawn text, so the origin has to include both the
        // view's position and its draw position: (100, 50) and (30, 0) give (130, 50).
        const qv::Rectangle2D box = view.getLayer()->getCharRect(index);
        return origin + engine::Point(box.x + box.width / 2, box.y + box.height / 2);
    }

    std::vector<std::string> links;
    std::vector<engine::Point> linkPoints; ///< On the screen.
    std::vector<std::string> actions;
};

TEST_F(RichText, GrowsWithItsTextUnlessItsSizeIsFixed) {
    TextShow* view = show(TextShow::node(0));
    view->setText("one", 0xFF0000);
    const engine::Size oneLine = view->getContentSize();
    // A width of 0 falls back to 800, and the short text does not narrow it.
    EXPECT_EQ(oneLine.width, 800);
    EXPECT_EQ(view->getLayer()->getText().attributeAt(0).color, qv::COLOR_RED);

    view->addText("t", 0xFFFFFF);
    // The overload without a colour reads markup, so "w" arrives without its tags, while the next
    // call, whose text has no tags, adds nothing.
    view->addText("<f>w</f>", qv::TextAnchor::Left);
    view->addText("no markup", qv::TextAnchor::Left);
    // setText appends like addText but also ends the paragraph. "one" got its line break that way,
    // and "t", "w" and "o" then join up on the second line.
    view->setText("o\n", 0xFFFFFF);
    EXPECT_EQ(view->displayedText(), "one\ntwo\n");
    const engine::Size twoLines = view->getContentSize();
    EXPECT_GT(twoLines.height, oneLine.height);

    view->clearText();
    EXPECT_EQ(view->getLineWidth(), 0);
    // Clearing empties the text but does not shrink the view, which keeps its two-line size.
    EXPECT_EQ(view->getContentSize(), twoLines);
    view->setResetSizeFlag(false);
    view->setText("three\nlines\nnow", 0xFFFFFF);
    EXPECT_EQ(view->getContentSize(), twoLines) << "the size no longer follows the text";

    TextShow* fixed = show(TextShow::node({100, 30}));
    fixed->setText("far more words than there is room for", 0xFFFFFF);
    EXPECT_EQ(fixed->getContentSize(), engine::Size(100, 30));
}

TEST_F(RichText, AParagraphEndsInALineBreakAndClearingGoesBackToTheFirstBorder) {
    // A lone line break stands for an empty paragraph and gets a second one, while "ab\n" already
    // ends in its own and stays as it is.
    for (const auto& [text, paragraph] : std::vector<std::pair<std::string, std::string>>{
             {"", "\n"}, {"a", "a\n"}, {"\n", "\n\n"}, {"ab\n", "ab\n"}, {"ab", "ab\n"}})
        EXPECT_EQ(TextShow::checkEnd(text), paragraph) << text;

    TextShow* view = show(TextShow::node(200, 1, qv::COLOR_BLUE));
    // The top byte 0x40 is dropped and the colour comes out opaque; taken as alpha it would leave
    // a faint red.
    view->setText("a", 0x40FF0000);
    EXPECT_EQ(view->getLayer()->getText().attributeAt(0).color, qv::COLOR_RED) << "the top byte is no alpha";
    view->setBorder(2, qv::COLOR_RED);
    EXPECT_EQ(view->getLayer()->getBorderWidth(), 2);
    view->clearText();
    // The border goes back to the width and colour given to node(), not to the later setBorder()
    // values, and the width of 200 survives as well.
    EXPECT_EQ(view->getLayer()->getBorderWidth(), 1);
    EXPECT_EQ(view->getLayer()->getBorderColor(), qv::COLOR_BLUE);
    EXPECT_EQ(view->getLayer()->getWidth(), 200);
}

TEST_F(RichText, ReadyRunsTakeTheirAttributeAndTheViewCanNarrowToItsFirstLine) {
    TextShow* view = show(TextShow::node(300));
    // Sets just the link, so that what changes in the runs below can be traced to it.
    qv::TextAttribute linked;
    linked.link = "b";
    const qv::AttributedString own(U"xy", {qv::COLOR_RED, 20, "face", {}, {}, "a"});
    // The last argument decides how the two links meet: false joins "a" and "b" into "ab", true
    // puts "b" in place of "a". Each run is two characters long, so the second starts at index 2
    // and "z" stands at 4.
    view->addText(own, qv::TextAnchor::Center, &linked, false);
    EXPECT_EQ(view->getLayer()->getAnchor(), qv::TextAnchor::Center) << "each addition sets the anchor";
    view->addText(own, qv::TextAnchor::Right, &linked, true);
    view->addText("z", 0xFFFFFF, qv::TextAnchor::Left, &linked);
    const qv::AttributedString& text = view->getLayer()->getText();
    EXPECT_EQ(text.attributeAt(0).link, "ab") << "appended to the run's own link";
    EXPECT_EQ(text.attributeAt(2).link, "b") << "in its place";
    EXPECT_EQ(text.attributeAt(4).link, "b");
    EXPECT_EQ(view->getLayer()->getAnchor(), qv::TextAnchor::Left);

    const qv::AttributedString joined = TextShow::composeAttributedString(own, qv::AttributedString(U"!"));
    EXPECT_EQ(joined.toString(), "xy!");
    view->addAttributedString(joined);
    view->setText("second line", 0xFFFFFF);
    view->setLineContent();
    // The view starts 300 wide, and setLineContent() brings its content width down to the measured
    // line width.
    EXPECT_EQ(view->getContentSize().width, view->getLineWidth());
    EXPECT_LT(view->getLineWidth(), 300);
}

// The font chosen for a view is that of the plain runs added after it; markup keeps its own defaults
// wherever its elements choose none, before the choice and after it. Markup of several elements side by
// side shows all of them.
TEST_F(RichText, TheChosenFontHoldsForLaterPlainRunsAndMarkupKeepsItsOwn) {
    TextShow* view = show(TextShow::node(0));
    view->addText("<f>a</f>", qv::TextAnchor::Left);
    view->setFont(22, "fonts/other.ttf");
    // Three elements in one string, of which the middle one alone names a size, face and colour.
    // With the "a" before it, "c" stands at index 2 and the plain "e" at 4.
    view->addText(R"(<f>b</f><f size="30" face="fonts/other.ttf" color="ffff0000">c</f><f>d</f>)",
                  qv::TextAnchor::Left);
    view->addText("e", 0xFFFFFF);
    ASSERT_EQ(view->displayedText(), "abcde");
    const qv::AttributedString& text = view->getLayer()->getText();
    const auto style = [&](size_t index) {
        const qv::TextAttribute& attribute = text.attributeAt(index);
        return std::tuple(attribute.size, attribute.face, attribute.color.toARGB());
    };
    EXPECT_EQ(style(0), std::tuple(16, "song", 0xFFFFFFFF));
    EXPECT_EQ(style(1), std::tuple(16, "song", 0xFFFFFFFF));
    EXPECT_EQ(style(2), std::tuple(30, "fonts/other.ttf", 0xFFFF0000));
    // "d" follows an element that chose its own style and must not inherit it: it is back at 16
    // and "song".
    EXPECT_EQ(style(3), std::tuple(16, "song", 0xFFFFFFFF));
    EXPECT_EQ(style(4), std::tuple(22, "fonts/other.ttf", 0xFFFFFFFF));

    // A plain run keeps the plain-text style wherever the view's font sets nothing.
    view->setFont(0, "");
    view->addText("f", 0x00FF00);
    const qv::TextAttribute plain = view->getLayer()->getText().attributeAt(5);
    EXPECT_EQ(std::tuple(plain.size, plain.face, plain.color.toARGB()), std::tuple(12, "", 0xFF00FF00));
}

TEST_F(RichText, OnlyATapOnALinkIsReported) {
    TextShowParse* view = show(TextShowParse::node(400));
    view->setPosition(100, 50);
    view->setDrawPosition(30, 0);
    view->setTouch(this);
    // Only the label is shown, so the text reads "Take the long sword along": index 3 is the last
    // letter of "Take" and index 6 lies within the link.
    view->parseTxt("Take <id=1005|the long sword> along", 0xFFFFFF);
    runFrames(1);
    const engine::Point link = centreOfCharacter(*view, 6, {130, 50});

    tap(centreOfCharacter(*view, 3, {130, 50}));
    // A tap beside the link and a release 11 away from the touch-down both report nothing.
    drag(link, link + engine::Point(11, 0));
    EXPECT_THAT(links, ElementsAre());
    tap(link);
    drag(link, link + engine::Point(10, 0));
    // The reported link keeps its closing bar but not the label. The list holds one entry for the
    // tap and one for the drag of 10.
    EXPECT_THAT(links, ElementsAre("id=1005|", "id=1005|")) << "a release 10 away is still a tap";
    ASSERT_EQ(linkPoints.size(), 2u);
    EXPECT_NEAR(linkPoints[1].x, link.x, 0.01) << "the link is placed where the finger came down";
    EXPECT_NEAR(linkPoints[1].y, link.y, 0.01);

    // A finger that comes down left of where the text is drawn is not the view's, however near the link; one
    // on that edge is. The text is drawn lower than the view's top, and a release is found in it from there.
    TextShowParse* edge = show(TextShowParse::node(400));
    edge->setPosition(100, 200);
    edge->setDrawPosition(30, 40);
    edge->setTouch(this);
    edge->parseTxt("<id=7|sword> rest", 0xFFFFFF);
    // The text starts 40 below the top of the view. A height of 100 makes the view reach down past
    // it, so that touches on the text land inside the view.
    edge->setContentSize({400, 100});
    runFrames(1);
    const engine::Point first = centreOfCharacter(*edge, 0, {130, 240});
    // Both drags must be short enough to count as taps. Then where the finger came down is what
    // decides between them.
    ASSERT_LE(first.x - 126, 10);
    // Starts 4 left of the text's edge at x 130, and the count of links stays at 2.
    drag({126, first.y}, first);
    EXPECT_EQ(links.size(), 2u);
    drag({130, first.y}, first);
    EXPECT_EQ(links.size(), 3u);
}

TEST_F(RichText, TheBackgroundFillsTheDrawRectangleAndTheUnderlineRunsAlongItsTop) {
    // The pixels are compared as red, green, blue, alpha, while fromARGB() takes alpha first:
    // opaque blue is 0x0000FFFF here and 0xFF0000FF there.
    constexpr uint32_t kBlue = 0x0000FFFF;
    constexpr uint32_t kRed = 0xFF0000FF;
    constexpr uint32_t kBlack = 0x000000FF;
    TextShow* view = show(TextShow::node({120, 40}));
    view->setPosition(100, 100);
    view->setDrawPosition(10, 5);
    // A short text leaves the pixels checked below free of letters, so they show the background
    // alone.
    view->setText("x", 0xFFFFFF);
    view->setBG(qv::Color::fromARGB(0xFF0000FF));
    view->setUnderLine(qv::Color::fromARGB(0xFFFF0000));
    runFrames(1);
    loop.step(0);
    const engine::Image frame = engine::gl::readPixels();
    // The view stands at (100, 100) of the screen; its draw rectangle spans (10, 5) to (130, 45) in it.
    const auto at = [&](int x, int y) { return frame.getColor(100 + x, 100 + y); };
    // The rectangle keeps its full 120 by 40 and is moved by the draw position, so it spans past
    // the view's own right edge at 120.
    EXPECT_EQ(at(120, 40), kBlue) << "inside the draw rectangle";
    EXPECT_EQ(at(5, 40), kBlack) << "left of it";
    EXPECT_EQ(at(125, 48), kBlack) << "below it";
    const int lineWidth = view->getLineWidth();
    // The line must be long enough to cover x 2, or the first underline check would prove nothing.
    ASSERT_GT(lineWidth, 4);
    // The line lies on the border between two pixel rows, so either row may hold it.
    const auto underlined = [&](int x) { return at(x, 4) == kRed || at(x, 5) == kRed; };
    // x 2 is left of the draw rectangle, which starts at 10, so the underline does not move
    // sideways with the draw position.
    EXPECT_TRUE(underlined(2)) << "from x 0, at the rectangle's y";
    EXPECT_FALSE(underlined(lineWidth + 3)) << "as long as the first line";
}

TEST_F(RichText, RewardsLeaveTheTextAndBecomeRowsOfIcons) {
    TextShowParse* view = show(TextShowParse::node(300, 1, qv::COLOR_BLUE));
    view->setPosition(20, 20);
    view->setBG({0.1f, 0.15f, 0.2f, 1});
    view->parseTxt("Bring <color=0xffcc00|five pelts> to <id=1|2|the café owner> before night falls.<br>"
                   "<money=500|m><exp=1200|e><coupons=3|c>Your reward:",
                   0xFFFFFF);
    // The line break code becomes a real one, and the three amounts leave no trace in the text.
    // The last piece is text, so the paragraph is closed.
    EXPECT_EQ(view->displayedText(),
              "Bring five pelts to the café owner before night falls.\nYour reward:\n");

    ui::UIComponent* rows = show(view->createOtherData(nullptr));
    rows->setPosition(20, 25 + view->getContentSize().height);
    // Three amounts give three rows of 24, each followed by a gap of 5: 87 in height, at the full
    // width of the view.
    EXPECT_EQ(rows->getContentSize(), engine::Size(300, 3 * (24 + 5)));
    // The first call used up the amounts, so a second one has nothing to lay out and gives null.
    EXPECT_EQ(view->createOtherData(nullptr), nullptr);
    runFrames(1);
    EXPECT_TRUE(showsText("1200"));
    saveScreenshot("rich_text");
}

// Each text is appended, and its paragraph ends only where its last piece is text. A link keeps the colour of
// its code, and what is not text waits, from every text, for the icon rows.
TEST_F(RichText, ParsedTextsAppendAndKeepTheirAmountsForTheRows) {
    TextShowParse* view = show(TextShowParse::node(300));
    // The last piece is an amount, so no line break follows and the next text carries on in the
    // same line.
    view->parseTxt("a<money=5|m>", 0xFFFFFF);
    EXPECT_EQ(view->displayedText(), "a");
    view->parseTxt("<id=3|6|b><br>c<money=7|m>d", 0x00FF00);
    EXPECT_EQ(view->displayedText(), "ab\ncd\n");
    const qv::AttributedString text = view->getLayer()->getText();
    // With two numbers before the label, the first picks the colour and the second is the link's:
    // code 3 gives 0xCC0000 and the link reads "id=6|". Index 3 is the "c" after the line break,
    // which has the colour of the call and no link.
    EXPECT_EQ(std::pair(text.attributeAt(1).color.toARGB(), text.attributeAt(1).link),
              std::pair(0xFFCC0000u, std::string("id=6|")));
    EXPECT_EQ(std::pair(text.attributeAt(3).color.toARGB(), text.attributeAt(3).link),
              std::pair(0xFF00FF00u, std::string()));

    ui::UIComponent* rows = show(view->createOtherData(nullptr));
    ASSERT_NE(rows, nullptr);
    // One amount from each of the two texts: the first waited while the second was parsed.
    EXPECT_EQ(rows->getChildren().size(), 2u);
}

// An amount stands where the cursor is, beside the items before it, and the next row starts below it; items
// share a row until the next would pass the container's width.
TEST_F(RichText, AmountsAndItemsFillTheIconRowsInTheirOrder) {
    TextShowParse* view = show(TextShowParse::node(200));
    // Seven entries in the order of their codes: two amounts, four items, one amount. The first
    // two items differ in their fifth field, 1 and 0, which the taps at the end tell apart.
    view->parseTxt("<money=1|m><money=2|m><items=1|1|3|2|1|a><items=2|1|3|2|0|b><items=3|1|3|2|1|c>"
                   "<items=4|1|3|2|1|d><exp=5|e>",
                   0xFFFFFF);
    ui::UIComponent* rows = show(view->createOtherData(this));
    const auto& entries = rows->getChildren();
    ASSERT_EQ(entries.size(), 7u);
    // Rows and columns advance by whole numbers, so the fractions of the measured sizes are cut
    // before the expected places are worked out.
    const float amountHeight = std::trunc(entries[0]->getContentSize().height);
    const float itemWidth = std::trunc(entries[2]->getContentSize().width);
    const float itemHeight = std::trunc(entries[2]->getContentSize().height);
    // Items stand 8 apart, with no gap after the last: n items take n * (width + 8) - 8. These two
    // checks make sure that the fourth item is the one to wrap, whatever the size of an item.
    ASSERT_GT(4 * (itemWidth + 8) - 8, 200) << "the fourth item must pass the width";
    ASSERT_LE(3 * (itemWidth + 8) - 8, 200) << "three items must fit";
    // The two amounts above take a row each, so the items start two row heights down.
    const float itemsRow = 2 * (amountHeight + 5);
    const float lastRow = itemsRow + itemHeight + 5;
    const std::vector<engine::Point> expected{
        {0, 0},
        {0, amountHeight + 5},
        {0, itemsRow},
        {itemWidth + 8, itemsRow},
        {2 * (itemWidth + 8), itemsRow},
        {0, lastRow},
        {itemWidth + 8, lastRow},
    };
    for (size_t entry = 0; entry < entries.size(); ++entry)
        EXPECT_EQ(entries[entry]->getPosition(), expected[entry]) << entry;
    // The total ends below the last entry, the amount that shares the fourth item's row, so its
    // height is added and not the item's.
    EXPECT_EQ(rows->getContentSize(), engine::Size(200, lastRow + amountHeight + 5));

    // An amount is its picture with the number right-aligned at x 160, upright in the flipped layout.
    ASSERT_EQ(entries[0]->getChildren().size(), 1u);
    const auto* amount = dynamic_cast<const engine::LabelTTF*>(entries[0]->getChildren()[0]);
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->getString(), "1");
    EXPECT_EQ(amount->getPosition(), engine::Point(160, entries[0]->getContentSize().height / 2));
    EXPECT_EQ(amount->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(amount->getScaleY(), -1);
    EXPECT_EQ(std::tuple(amount->getFontName(), amount->getFontSize(), amount->getColor().rgb()),
              std::tuple("fonts/123.ttf", 18.0f, 0xFFFFFFu));
    const auto* item = dynamic_cast<const ItemShow*>(entries[2]);
    ASSERT_TRUE(item && item->getData());
    // The third field of the code is the quality and the fourth the count: "1|1|3|2|1|a" gives 3
    // and 2.
    EXPECT_EQ(std::tuple(item->getData()->iconId, item->getData()->count, item->getData()->quality),
              std::tuple(int16_t(1), int16_t(2), int8_t(3)));
    EXPECT_EQ(item->getAnchorPoint(), engine::Point(0, 0));

    // Moves the rows down by 100, an offset that the taps below add again to each entry's
    // position.
    rows->setPosition(0, 100);
    runFrames(1);
    for (size_t item : {2, 3})
        tap(engine::Point(0, 100) + entries[item]->getPosition() +
            engine::Point(itemWidth / 2, itemHeight / 2));
    // The number is the item's first field. The name follows the fifth: 1 gives "tspitem", 0 gives
    // "ttspitem".
    EXPECT_THAT(actions, ElementsAre("tspitem 1", "ttspitem 2"));
}

} // namespace
} // namespace quivane
