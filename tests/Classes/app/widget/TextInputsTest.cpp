/*
 * Drives a one-line input, a multi-line area and an area inside a scroll view with taps, drags and
 * typed keys, then checks their text, style, focus and scrolling. The fixture puts a node below a
 * UI stage and is itself the listener, so what an input reports lands in one list of strings. That
 * list is filled by reading the text back through the fixture's area pointer, so a test sets the
 * pointer before it attaches itself as listener. Steps within a test build on the focus and text
 * left by those before them.
 */
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/app/widget/TextInputUI.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/UIStage.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

class GameInputs : public test::OnBareStage, public TextInputUIListener {
protected:
    /// Below a UI stage, which is what hands out the focus.
    template <typename T> T* showOnStage(T* node) {
        // A 200 by 60 view placed here covers x 100 to 300 and y 100 to 160, which is why a tap at
        // (200, 140) falls inside it.
        show(engine::create<qv::UIStage>())->addChild(node);
        node->setPosition(100, 100);
        return node;
    }

    // Stores the whole text as it reads at the moment of the call, not the change. The area
    // pointer must be set by then, as it is dereferenced unchecked.
    void textChange() override { heard.push_back(area->getString()); }
    void doDeleteBackward() override { heard.push_back("delete on empty"); }

    TextInputAreaUI* area = nullptr;
    std::vector<std::string> heard;
};

TEST_F(GameInputs, ALineTakesNoMoreThanItsSize) {
    TextInputUI* input = showOnStage(TextInputUI::node("Name", {200, 30}));
    // Reads the field afresh on each call, so the same lambda gives the style before and after a
    // change.
    const auto style = [input] {
        const engine::TextField& field = *input->getTextField();
        return std::tuple(field.getPlaceHolder(), field.getFontName(), field.getFontSize(),
                          field.getDimensions(), field.getColor().rgb());
    };
    const auto before = style();
    input->setTextSize(3);
    EXPECT_EQ(style(), before) << "the count is no font size";
    EXPECT_EQ(std::get<1>(before), "fonts/123.ttf");
    EXPECT_EQ(std::get<2>(before), 18);
    input->setStyle({255, 255, 0}, "song", 20, engine::TextAlignment::Left, "Your name");
    EXPECT_EQ(style(), std::tuple("Your name", "song", 20.0f, engine::Size(200, 30), 0xFFFF00u));
    input->setEnable(true);
    tap(*input);
    // The limit counts characters, not bytes: "aéc" is four bytes in UTF-8 but three characters,
    // so it fits, and "d" is refused.
    for (const char* key : {"a", "é", "c", "d"})
        type(key);
    EXPECT_EQ(input->getString(), "aéc");
    saveScreenshot("text_input");
}

TEST_F(GameInputs, AnAreaReportsOnlyWhatThePlayerDoes) {
    area = showOnStage(TextInputAreaUI::node(200, 100));
    area->listener = this;
    area->setEnable(true);
    area->setStyle(qv::COLOR_YELLOW, "song", 16, qv::TextAnchor::Center);
    const qv::TextAttribute style = area->getTextAttribute();
    EXPECT_EQ(std::tuple(area->getTextLayer()->getAnchor(), style.face, style.size, style.color),
              std::tuple(qv::TextAnchor::Center, "song", 16.0f, qv::COLOR_YELLOW));
    area->setTextSize(5);
    area->setString("ééééééé");
    EXPECT_EQ(area->getTextSize(), 5);
    // The listener is already attached, yet neither this call nor the one with seven characters
    // shows up in the list checked below. Emptying the text also lets the typing start from
    // nothing.
    area->setString("");

    tap(*area);
    // The first backspace takes the "a" away and the second finds nothing left to delete, which
    // has a callback of its own. No report carries an empty text.
    type("a\b\b");
    EXPECT_THAT(heard, testing::ElementsAre("a", "a", "delete on empty"));

    // The input method's replacement is told too, cut to the limit.
    heard.clear();
    area->resetText("abcdefg");
    EXPECT_THAT(heard, testing::ElementsAre("abcde"));

    // Lifting the limit lets through the same seven characters that were cut to five above.
    area->setTextSize(qv::SimpleTextInputArea::kNoLimit);
    area->setString("ééééééé");
    EXPECT_EQ(area->getTextSize(), 7);
}

TEST_F(GameInputs, AScrollingAreaGrowsFollowsItsEndAndIsFocusedByTapsAlone) {
    auto* view = showOnStage(engine::create<qv::UIScrollView>(200, 60));
    ComboxTextInputArea* box = ComboxTextInputArea::node(200, 60, view);
    EXPECT_EQ(std::tuple(view->isEnableScrollX(), view->isEnableScrollY(), view->isEnableElasticity(),
                         view->isShowSlider()),
              std::tuple(false, true, false, false));
    box->setStyle(qv::COLOR_WHITE, "song", 18, qv::TextAnchor::Left);
    box->setString("short");
    // One line of size 18 is lower than the view, so the height stays at the view's 60 instead of
    // shrinking to the text.
    EXPECT_EQ(box->getHeigh(), 60);
    // The input method's OK puts its text in whole, and tells the listener.
    area = box;
    box->listener = this;
    box->textinputControlWillOk("1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_THAT(heard, testing::ElementsAre("1\n2\n3\n4\n5\n6\n7\n8"));
    EXPECT_GT(box->getHeigh(), 100) << "and the area grows to it";
    box->listener = nullptr;
    box->setString("1\n2\n3\n4\n5\n6");
    const int sixLines = box->getHeigh();
    EXPECT_GT(sixLines, 100);
    // Setting text without the focus leaves the view at its start, even though six lines are
    // higher than it.
    EXPECT_EQ(view->getViewPortRect().y, 0);

    const engine::Point inside{200, 140};
    // The area has not been enabled yet, so this tap must not open the keyboard.
    tap(inside);
    EXPECT_FALSE(host.isKeyboardOpen());
    box->setEnable(true);
    // Moving 30 up scrolls the view, and the release must not count as a tap. Time then runs on so
    // that a late focus would show too.
    drag(inside, inside - engine::Point(0, 30));
    runFor(2);
    EXPECT_FALSE(host.isKeyboardOpen());

    tap(inside);
    EXPECT_TRUE(host.isKeyboardOpen());
    // Taking the focus scrolls to the end of the text: the offset is the content height less the
    // 60 that the view shows.
    EXPECT_EQ(view->getViewPortRect().y, sixLines - 60);
    type("\n");
    // The line break adds a seventh line, so the height must reach seven sixths of that of six
    // lines; 120 would have to become at least 140.
    EXPECT_GE(box->getHeigh(), sixLines * 7 / 6);
    saveScreenshot("scrolling_input");

    tap(inside);
    EXPECT_FALSE(host.isKeyboardOpen());
    tap(inside);
    EXPECT_TRUE(host.isKeyboardOpen());

    // Another input that takes the focus sends the view back to the start at the next change.
    ASSERT_GT(view->getViewPortRect().y, 0);
    TextInputUI* other = TextInputUI::node("Other", {100, 30});
    view->getParent()->addChild(other);
    // Well clear of the scroll view, so the tap on this input cannot also touch the area.
    other->setPosition(400, 300);
    other->setEnable(true);
    tap(*other);
    box->setString("1\n2\n3\n4\n5\n6\n7");
    runFor(2);
    EXPECT_EQ(view->getViewPortRect().y, 0);

    // The second of two taps gives the keyboard up, though its touch-down hands the focus from the area to
    // the area.
    tap(inside);
    EXPECT_TRUE(host.isKeyboardOpen());
    tap(inside);
    EXPECT_FALSE(host.isKeyboardOpen());

    // A finger lifted from the area after it was switched off does nothing.
    touch(engine::TouchPhase::Began, inside);
    runFrames(1);
    // Coming down opens nothing by itself. Without this check the last expectation could not tell
    // what the release did.
    ASSERT_FALSE(host.isKeyboardOpen());
    box->setEnable(false);
    touch(engine::TouchPhase::Ended, inside);
    runFrames(2);
    EXPECT_FALSE(host.isKeyboardOpen());
}

} // namespace
} // namespace quivane
