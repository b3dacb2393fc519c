#include "engine/base/Log.h"
#include "engine/text/ImeDispatcher.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/SimpleTextInputArea.h"
#include "tests/quivanelab/ui/StageFixture.h"

#include <array>
#include <memory>

namespace qv {
namespace {

// Writes "+tag" when an input takes the keyboard and "-tag" when it gives it up.
struct Listener final : IMEListener {
    bool attachWithIME(UICompoment* input) override {
        heard += "+" + std::to_string(input->getTag());
        return true;
    }
    bool detachWithIME(UICompoment* input) override {
        heard += "-" + std::to_string(input->getTag());
        if (onDetach)
            std::exchange(onDetach, nullptr)();
        return true;
    }

    std::string heard;
    std::function<void()> onDetach;
};

class TextInput : public test::StageFixture {
protected:
    static constexpr engine::Point kOnLine{10, 10};
    static constexpr engine::Point kOnArea{210, 10};

    void SetUp() override {
        StageFixture::SetUp();
        line = place(engine::create<SimpleTextInput>("Name", "song", 18.0f), {0, 0});
        line->setTag(1);
        line->addIMEListener(&listener);
        area = add<SimpleTextInputArea>({200, 0, 200, 100});
        area->setTag(2);
        area->addIMEListener(&listener);
        runFrame();
    }

    void TearDown() override { stage->removeFromParent(); }

    Listener listener;
    SimpleTextInput* line = nullptr;
    SimpleTextInputArea* area = nullptr;
    engine::ImeDispatcher& ime = engine::ImeDispatcher::instance();
};

TEST_F(TextInput, TheKeyboardFollowsTheFocus) {
    type("lost");
    tap(kOnLine);
    type("one");
    tap(kOnArea);
    type("two\n");
    EXPECT_TRUE(host.isKeyboardOpen());
    tap(kOnArea);
    EXPECT_FALSE(host.isKeyboardOpen());
    EXPECT_EQ(listener.heard, "+1-1+2-2");
    EXPECT_EQ(line->getText(), "one");
    EXPECT_EQ(area->getContentText(), "two\n");
}

TEST_F(TextInput, AListenerThatGoesWithoutLeavingIsToldNothingMore) {
    auto gone = std::make_unique<Listener>();
    line->addIMEListener(gone.get());
    tap(kOnLine);
    EXPECT_EQ(gone->heard, "+1");
    gone.reset();
    tap(kOnArea);
    EXPECT_EQ(listener.heard, "+1-1+2");
}

TEST_F(TextInput, ListenersAreToldOnceEachInTheOrderOfTheirAddresses) {
    struct Named final : IMEListener {
        Named(std::string& log, char name) : log(log), name(name) {}
        bool attachWithIME(UICompoment*) override {
            log += name;
            return true;
        }
        bool detachWithIME(UICompoment*) override { return true; }
        std::string& log;
        char name;
    };
    std::string log;
    std::array<Named, 3> named{Named(log, 'a'), Named(log, 'b'), Named(log, 'c')};
    for (const int i : {2, 0, 1, 2, 0})
        line->addIMEListener(&named[size_t(i)]);
    tap(kOnLine);
    EXPECT_EQ(log, "abc");
}

TEST_F(TextInput, EnterEndsALineAndOneTapResumesIt) {
    tap(kOnLine);
    runFor(0.2);
    EXPECT_LT(line->getTextField()->getOpacity(), 128);
    ime.dispatchInsertText("x\ny");
    runFor(0.2);
    EXPECT_EQ(line->getText(), "x");
    EXPECT_EQ(line->getTextField()->getOpacity(), 255);
    EXPECT_FALSE(host.isKeyboardOpen());
    tap(kOnLine);
    EXPECT_TRUE(host.isKeyboardOpen());

    tap(kOnArea);
    area->textinputControlWillClose("");
    EXPECT_FALSE(host.isKeyboardOpen());
    tap(kOnArea);
    EXPECT_TRUE(host.isKeyboardOpen()) << "an area closed by its input control opens again on one tap";
}

TEST_F(TextInput, ALineThatStoppedBlinkingKeepsItsOpacityWhenItLetsGo) {
    tap(kOnLine);
    type("a");
    pressBackspace();
    line->getTextField()->setOpacity(100);
    tap(kOnArea);
    EXPECT_EQ(line->getTextField()->getOpacity(), 100);
}

TEST_F(TextInput, ALineKeepsWhatFitsItsLimitInCharacters) {
    line->setMaxCharCount(3);
    tap(kOnLine);
    for (const char* text : {"一二", "三四", "五"})
        ime.dispatchInsertText(text);
    EXPECT_EQ(line->getText(), "一二三");
    pressBackspace();
    EXPECT_EQ(ime.contentText(), "一二");
    ime.dispatchResetText("àbçdé");
    EXPECT_EQ(line->getText(), "àbç");
    ime.dispatchResetText("");
    EXPECT_EQ(line->getTextField()->displayedText(), "Name");
}

TEST_F(TextInput, APasswordIsNeitherShownNorLogged) {
    std::string logged;
    const auto sink = engine::setLogSink([&](std::string_view text) { logged += text; });
    line->getTextField()->setPassword(true);
    tap(kOnLine);
    ime.dispatchInsertText("sécret");
    ime.dispatchMarkText("s");
    EXPECT_EQ(line->getTextField()->displayedText(), "*******");
    ime.dispatchResetText(ime.contentText());
    EXPECT_EQ(line->getText(), "sécret");
    engine::setLogSink(sink);
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("cret")));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("resetText"))) << "not even its length";
}

TEST_F(TextInput, WhatIsTypedIsLoggedUnlessItIsAPassword) {
    std::string logged;
    const auto sink = engine::setLogSink([&](std::string_view text) { logged += text; });
    line->setMaxCharCount(4);
    tap(kOnLine);
    ime.dispatchInsertText("dawnlight");
    tap(kOnArea);
    type("meet me");
    EXPECT_EQ(area->getContentText(), "meet me");
    engine::setLogSink(sink);
    EXPECT_THAT(logged, testing::HasSubstr("dawn"));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("light")));
    EXPECT_THAT(logged, testing::HasSubstr("getContentText meet me"));
}

TEST_F(TextInput, AnAreaDropsAnInsertThatPassesItsLimit) {
    area->SetMaxCount(3);
    tap(kOnArea);
    pressBackspace();
    for (const char* text : {"ab", "cd", "e", "\n"})
        ime.dispatchInsertText(text);
    EXPECT_EQ(area->getContentText(), "abe");
    ime.dispatchResetText("1\n3456");
    EXPECT_EQ(area->getContentText(), "1\n3");
    // A lower limit cuts what is there only when something is typed.
    area->SetMaxCount(2);
    area->insertText("");
    EXPECT_EQ(area->getContentText(), "1\n3");
    ime.dispatchInsertText("\n");
    EXPECT_EQ(area->getContentText(), "1\n");

    area->SetMaxCount(SimpleTextInputArea::kNoLimit);
    ime.dispatchResetText(std::string(4094, 'x') + "é");
    EXPECT_EQ(area->getContentText(), std::string(4094, 'x'));
}

TEST_F(TextInput, TheCaretPulsesAfterTheLastCharacter) {
    tap(kOnArea);
    // With nothing written it stands at the area's corner, as tall as the style's size.
    std::set<uint32_t> atCorner;
    std::set<uint32_t> belowIt;
    uint32_t sum = 0;
    for (int frame = 0; frame < 20; ++frame) {
        runFrame();
        atCorner.insert(colorAt({201, 10}) & 0xFF);
        belowIt.insert(colorAt({201, 14}) & 0xFF);
        sum += colorAt({201, 10}) & 0xFF;
    }
    EXPECT_GT(*atCorner.rbegin(), 250U);
    EXPECT_LT(*belowIt.rbegin(), 5U);
    // Its alpha is the pulse, half on the average over a period.
    EXPECT_NEAR(sum / 20.0, 127.5, 10);

    type("ab");
    area->setTextStyle({COLOR_RED, 30, "song"});
    const Rectangle2D last = area->getTextLayer()->getCharRect(1);
    EXPECT_GE(last.height, 30);
    std::set<uint32_t> shades;
    for (int frame = 0; frame < 20; ++frame) {
        runFrame();
        shades.insert(colorAt({200 + last.x + last.width + 1, 5}) & 0xFF);
    }
    EXPECT_LT(*shades.begin(), 5U);
    EXPECT_GT(*shades.rbegin(), 250U);
}

TEST_F(TextInput, AnAreasLineEndIsTheLayersOwn) {
    area->setTextStyle({COLOR_RED, 30, "song"});
    area->insertText("\n");
    TextAttribute attribute;
    ASSERT_TRUE(area->getTextLayer()->getText().getAttribute(0, attribute));
    EXPECT_EQ(attribute.size, 12) << "a first line end takes the plain style";
    area->insertText("ab\n");
    ASSERT_TRUE(area->getTextLayer()->getText().getAttribute(3, attribute));
    EXPECT_EQ(attribute.size, 30) << "a later one that of the character before it";
}

TEST_F(TextInput, AListenerMayPassTheKeyboardOnOrCloseTheInput) {
    tap(kOnLine);
    listener.onDetach = [&] {
        line->removeFromParent();
        stage->setFocuse(area);
    };
    type("\n");
    EXPECT_TRUE(host.isKeyboardOpen());
    EXPECT_EQ(ime.holder(), area);

    area->removeFromParent();
    EXPECT_FALSE(host.isKeyboardOpen());
    EXPECT_EQ(listener.heard, "+1-1+2-2");
}

} // namespace
} // namespace qv
