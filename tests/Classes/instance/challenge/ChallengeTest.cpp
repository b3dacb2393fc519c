// The challenge missions: the side panel's tab that a push of the list brings up, its rows and their taps,
// and the goals screen that a row opens, with its selection, figures, done mark and rewards.

#include "Classes/instance/challenge/ChallengeGoalofUI.h"
#include "Classes/instance/challenge/ChallengeShow.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/item/ItemShow.h"
#include "Classes/world/GameWorld.h"
#include "engine/gl/GLState.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Image.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <filesystem>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Drives the challenge missions from the pushed list to the goals screen, with every list built
// from Mission entries by missionList(). The Challenges fixtures push the list as the server would
// and work on the rows of the side panel's tab, where most touches need the panel unfolded first.
// ChallengeGoals puts the list straight into the user data and opens the goals screen without the
// tab. Several tests swap or remove a picture or layout, which must happen before the panel or
// screen that uses it is built.
struct Mission {
    std::string name;
    uint8_t state;
    size_t rewards;
};

// Writes the mission count in one byte, then for each mission its name, its text, its state, four
// figures, a reward count and the rewards. The text is derived from the name: "Relic hunter" gets
// "Relic hunter in the crypt."
Packet missionList(const std::vector<Mission>& missions) {
    Packet packet(0x4377);
    packet.u8(missions.size());
    for (const auto& [name, state, rewards] : missions) {
        // The figures are the same for each mission but differ from one another, so a screen that
        // mixes up its four labels is noticed.
        packet.string(name).string(name + " in the crypt.").u8(state).u32(1).u32(2).u32(3).u32(4).u8(rewards);
        // Reward number n, from 0, begins with 7701 + n. The second one therefore carries 7702, by
        // which a test recognises the reward it tapped.
        for (size_t each = 0; each < rewards; ++each)
            packet.u32(7701 + each).u32(20 + each).u8(1).u16(each + 1).u8(0).string("");
    }
    return packet;
}

class Challenges : public InGame {
protected:
    ChallengeShow* display() const { return ChallengeShow::getInstance(); }
    // A row's tag is its place in the pushed list, from 0. The result is null when no such row
    // exists, and display() must not be null, which is why the tests assert it before they ask for
    // a row.
    ChallengeMissionNode* rowOf(int number) const {
        return dynamic_cast<ChallengeMissionNode*>(display()->rowList()->getComponentByTag(number));
    }
    // Keeps the order of the children and skips those that are not labels. For a row this gives
    // the name first and the mission's text second.
    static std::vector<std::string> textsOf(const engine::Node& row) {
        std::vector<std::string> texts;
        for (engine::Node* child : row.getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                texts.push_back(label->getString());
        return texts;
    }
    /// How many pixels of the box differ between what was drawn before and what is drawn now.
    int changedSince(const engine::Image& before, const engine::Rect& box) {
        // The loop is stepped by no time before the pixels are read, so the comparison is not
        // disturbed by time passing.
        loop.step(0);
        const engine::Image now = engine::gl::readPixels();
        int changed = 0;
        // The edges are cut to whole pixels and the far ones are left out. Both images must cover
        // the box, since it is not clipped to them here.
        for (int y = int(box.minY()); y < int(box.maxY()); ++y)
            for (int x = int(box.minX()); x < int(box.maxX()); ++x)
                changed += now.getColor(x, y) != before.getColor(x, y);
        return changed;
    }
    // Waits until the panel has come to rest, because a row ignores taps while it slides. Tests
    // call this before they touch a row on the screen.
    void unfold() {
        TouchTaskTeam::getInstance()->Fold(false);
        ASSERT_TRUE(
            runUntil([] { return TouchTaskTeam::getInstance()->getCurState() == TouchTaskTeam::kUnfolded; }));
    }
};

TEST_F(Challenges, APushBringsUpTheTabWhoseRowsOpenTheGoals) {
    ASSERT_EQ(display(), nullptr);
    push(missionList({{"Swift blade", 1, 0}, {"Untouched", 0, 0}}));
    ASSERT_NE(display(), nullptr) << "the side panel switched to its tab";
    EXPECT_EQ(display()->rowList()->getComponentCount(), 2);
    // The rows' stage is the display, which draws only into the part of the screen that the interface uses.
    EXPECT_EQ(rowOf(0)->getUIStage(), display());
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    EXPECT_EQ(display()->clipArea(), (qv::Rectangle2D{origin.x, origin.y, used.width, used.height}));
    const auto done = textsOf(*rowOf(0));
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0], "Swift blade (complete)");
    EXPECT_EQ(done[1], "Swift blade in the crypt.");
    const auto* doneName = dynamic_cast<const engine::LabelTTF*>(rowOf(0)->getChildren()[0]);
    const auto* openName = dynamic_cast<const engine::LabelTTF*>(rowOf(1)->getChildren()[0]);
    ASSERT_TRUE(doneName && openName);
    // The colour follows the state: the mission of state 1 is green, the one of state 0 is cyan.
    EXPECT_EQ(doneName->getColor(), engine::Color3::fromRgb(0x00FF00));
    EXPECT_EQ(openName->getColor(), engine::Color3::fromRgb(0x00FFFF));
    EXPECT_FALSE(display()->rowList()->isEnableScrollY()) << "four rows fit";
    EXPECT_FALSE(display()->rowList()->isShowSlider());
    unfold();
    saveScreenshot("challenge_tab");

    // Let go outside the row: only the highlight goes.
    const engine::Rect box = viewRect(*rowOf(1));
    // The picture for comparison has to be taken before the touch begins, or the highlight would
    // already be in it.
    loop.step(0);
    const engine::Image idle = engine::gl::readPixels();
    touch(engine::TouchPhase::Began, box.centre());
    runFrames(1);
    EXPECT_TRUE(rowOf(1)->isPressed());
    // At least a quarter of the row has to change: in a box of 200 by 50, more than 2500 pixels. A
    // few altered pixels at an edge or in the text would not be enough.
    EXPECT_GT(changedSince(idle, box), int(box.size.width * box.size.height) / 4)
        << "the row draws its picture";
    saveScreenshot("challenge_row_pressed");
    // A whole width from the centre is half a width past the row's edge, so the release falls
    // outside it.
    touch(engine::TouchPhase::Moved, box.centre() + engine::Point{box.size.width, 0});
    touch(engine::TouchPhase::Ended, box.centre() + engine::Point{box.size.width, 0});
    EXPECT_EQ(engine::Director::instance().getLatestTouchUpNode(), nullptr) << "the release is forgotten";
    runFrames(2);
    EXPECT_FALSE(rowOf(1)->isPressed());
    EXPECT_EQ(findNode<ChallengeGoalofUI>(), nullptr);

    // The goals open on the first mission, whichever row was tapped, to the button's sound.
    const auto buttonSounds = [this] {
        return std::ranges::count_if(host.audio().effects, [](const test::RecordingAudio::Sound& sound) {
            return std::filesystem::path(sound.path).stem() == "button";
        });
    };
    // Only the difference counts, since other buttons may have sounded before this tap.
    const auto soundsBefore = buttonSounds();
    tap(*rowOf(1));
    EXPECT_EQ(buttonSounds(), soundsBefore + 1);
    auto* goals = findNode<ChallengeGoalofUI>();
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->selected(), 0);
    // The screen has to go before the next steps, which take its absence as proof that a drag or a
    // tap opened nothing.
    tap("close");
    runFrames(2);

    // A new list while the tab is up replaces its rows.
    push(missionList({{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}, {"D", 0, 0}, {"E", 0, 0}, {"F", 0, 0}}));
    EXPECT_EQ(display()->rowList()->getComponentCount(), 6);
    EXPECT_EQ(textsOf(*rowOf(5))[0], "F");
    EXPECT_TRUE(display()->rowList()->isEnableScrollY());

    // A drag that stays on the row scrolls the list, which takes the touch over: the highlight goes.
    const engine::Rect second = viewRect(*rowOf(1));
    touch(engine::TouchPhase::Began, second.centre());
    runFrames(1);
    ASSERT_TRUE(rowOf(1)->isPressed());
    // Each offset is from the centre, not from the point before, so the finger travels 20 in all
    // and not 44. It moves in several steps with a frame after each, as a real drag does.
    for (const float dy : {-8.0f, -16.0f, -20.0f}) {
        touch(engine::TouchPhase::Moved, second.centre() + engine::Point{0, dy});
        runFrames(1);
    }
    EXPECT_FALSE(rowOf(1)->isPressed());
    touch(engine::TouchPhase::Ended, second.centre() + engine::Point{0, -20});
    runFrames(2);
    EXPECT_EQ(findNode<ChallengeGoalofUI>(), nullptr);

    // While the panel slides, a tap does nothing.
    TouchTaskTeam::getInstance()->Fold(false);
    TouchTaskTeam::getInstance()->showCollapse();
    runFrames(1);
    ASSERT_EQ(TouchTaskTeam::getInstance()->getCurState(), TouchTaskTeam::kSliding);
    // The handlers are called directly, so the outcome does not depend on where the moving row
    // stands on the screen. Only the sliding state can keep the goals shut.
    rowOf(0)->onTouchBegan(nullptr);
    qv::TouchEvent inside{};
    rowOf(0)->onTouchEnded(&inside);
    runFrames(1);
    EXPECT_EQ(findNode<ChallengeGoalofUI>(), nullptr);
}

TEST_F(Challenges, ARowThatTheListTakesOverToScrollLosesItsHighlight) {
    push(missionList({{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}, {"D", 0, 0}, {"E", 0, 0}, {"F", 0, 0}}));
    ASSERT_NE(display(), nullptr);
    ASSERT_TRUE(display()->rowList()->isEnableScrollY());
    unfold();
    const engine::Rect box = viewRect(*rowOf(1));
    touch(engine::TouchPhase::Began, box.centre());
    runFrames(1);
    ASSERT_TRUE(rowOf(1)->isPressed());
    // A drag within the row, far enough for the list to scroll.
    touch(engine::TouchPhase::Moved, box.centre() + engine::Point{0, -box.size.height / 2 + 2});
    runFrames(1);
    EXPECT_FALSE(rowOf(1)->isPressed());
    // The finger is lifted where the drag ended, 2 inside the row's edge: in a row 50 high, 23
    // from the centre. The goals therefore stay shut because of the scroll, not because the finger
    // left the row.
    touch(engine::TouchPhase::Ended, box.centre() + engine::Point{0, -box.size.height / 2 + 2});
    runFrames(2);
    EXPECT_EQ(findNode<ChallengeGoalofUI>(), nullptr);
}

// An action of the mission tag on any component is a tap on the mission that it carries; the event is not
// read.
TEST_F(Challenges, TheMissionActionOfAComponentOpensTheGoals) {
    push(missionList({{"Swift blade", 1, 0}, {"Untouched", 0, 0}}));
    ASSERT_NE(display(), nullptr);
    const auto source = engine::Ref(ui::UIComponent::create());
    // This points at the second mission inside the user data's own list, so the list must stay
    // unchanged until the last action below is handled.
    source->setUserData(&userData().challengeMissions[1]);
    // One below the mission's tag, with the same target and mission, so that the tag alone decides
    // between this call and the next.
    source->setEventActionByTag(ChallengeShow::kMissionAction - 1, display(), "mission");
    display()->itemAction(source.get(), nullptr);
    EXPECT_EQ(findNode<ChallengeGoalofUI>(), nullptr) << "another tag";
    source->setEventActionByTag(ChallengeShow::kMissionAction, display(), "mission");
    display()->itemAction(source.get(), nullptr);
    EXPECT_NE(findNode<ChallengeGoalofUI>(), nullptr);
}

/// A row picture 58 high: 233 of height fit four rows of it, where the list's own 223 would fit three.
class ChallengesWithTallerRows : public Challenges {
protected:
    void prepare(sample::Realm&) override {
        // The file's old content is ignored: a single-coloured picture of 205 by 58 is drawn and
        // encoded here instead.
        changeFile("a54.png", [](std::string) {
            engine::Image picture;
            EXPECT_TRUE(picture.initWithSize(205, 58));
            picture.setPixels(0xD7A43C80, 0, 0, 205, 58);
            const std::vector<uint8_t> png = picture.encodePng();
            return std::string(png.begin(), png.end());
        });
    }
};

TEST_F(ChallengesWithTallerRows, FourRowsFitAndAFifthScrolls) {
    const std::vector<Mission> four{{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}, {"D", 0, 0}};
    push(missionList(four));
    ASSERT_NE(display(), nullptr);
    // Makes sure that the swapped picture is in use, as the heights below depend on it. Four rows
    // take 4 x 58 = 232, just within 233, while a fifth would bring them to 290.
    ASSERT_EQ(display()->getSelectImg()->getHeight(), 58);
    EXPECT_FALSE(display()->rowList()->isEnableScrollY());
    std::vector<Mission> five = four;
    five.push_back({"E", 0, 0});
    push(missionList(five));
    EXPECT_TRUE(display()->rowList()->isEnableScrollY());
}

/// Content without the side panel's row picture, from before the panel is first built.
class ChallengesWithoutRowPicture : public Challenges {
protected:
    void prepare(sample::Realm&) override { loseFile("a54.png"); }
};

TEST_F(ChallengesWithoutRowPicture, TheTabStillListsItsMissions) {
    push(missionList({{"Swift blade", 1, 0}, {"Untouched", 0, 0}}));
    ASSERT_NE(display(), nullptr);
    EXPECT_EQ(display()->rowList()->getComponentCount(), 2);
    EXPECT_EQ(textsOf(*rowOf(1))[0], "Untouched");
    unfold();
    EXPECT_TRUE(showsText("Swift blade (complete)"));
    saveScreenshot("challenge_tab_without_row_picture");
    tap(*rowOf(1));
    EXPECT_NE(findNode<ChallengeGoalofUI>(), nullptr);
}

TEST_F(Challenges, EveryRowIsAsLargeAsItsPictureWhateverItsText) {
    // missionList() derives the text from the name, so this builds its own packet, in which the
    // texts vary and the names, figures and rewards do not.
    const auto pushTexts = [&](const std::vector<std::string>& texts) {
        Packet packet(0x4377);
        packet.u8(texts.size());
        for (const std::string& words : texts)
            packet.string("Goal").string(words).u8(0).u32(0).u32(0).u32(0).u32(0).u8(0);
        push(packet);
    };
    const std::string twoLines = "Take three hits at most from the crypt's lord.";
    pushTexts({twoLines, "Be quick.", twoLines, twoLines});
    ASSERT_NE(display(), nullptr);
    const qv::IImage& image = *display()->getSelectImg();
    const engine::Size picture{float(image.getWidth()), float(image.getHeight())};
    for (int number = 0; number < 4; ++number) {
        SCOPED_TRACE(number);
        ChallengeMissionNode& row = *rowOf(number);
        EXPECT_EQ(row.getContentSize(), picture);
        // Rows are stacked by the picture's height alone: with a picture 50 high, row 2 stands at
        // 100, even though the row before it has only a short text.
        EXPECT_EQ(row.getPositionY(), float(number) * picture.height);
        EXPECT_TRUE(row.isClipBounds()) << "a long text stays inside its row";
        // The mission's text is the last child of its row, after the name.
        const auto* words = dynamic_cast<const engine::LabelTTF*>(*row.getChildren().rbegin());
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->getDimensions(), picture) << "the text is boxed in the row";
    }
    EXPECT_FALSE(display()->rowList()->isEnableScrollY()) << "four rows fit, whatever their texts";
    pushTexts({twoLines, twoLines, twoLines, twoLines, "Be quick."});
    EXPECT_TRUE(display()->rowList()->isEnableScrollY());
}

class ChallengeGoals : public InGame {
protected:
    ChallengeGoalofUI* goals = nullptr;

    // The list goes into the user data first. The screen is handed no missions when it is created,
    // so it can only find them there.
    void openGoals(const std::vector<Mission>& missions) {
        userData().challengeMissionProcess(*received(missionList(missions)));
        goals = ChallengeGoalofUI::create();
        ASSERT_NE(goals, nullptr);
        openScreen(goals);
        runFrames(1);
    }
    // The view is made anew on each call from the surface of the current screen, so goals must be
    // open before this or row() is used.
    LayoutView view() const { return LayoutView(goals->getSurface()); }
    LayoutView row(size_t index) const { return LayoutView(goals->rows()[index].get()); }
    ui::UEPToggleButton& toggleOf(size_t index) const { return *row(index).get<ui::UEPToggleButton>("1"); }
    // Counts the item views in the four reward canvases together. A canvas left filled by the
    // mission selected before would make the sum too high.
    int slotsShown() const {
        int shown = 0;
        for (const char* canvas : {"jl2", "jl1", "jl11", "jl21"})
            for (engine::Node* child : view().get(canvas)->getChildren())
                shown += dynamic_cast<ItemShow*>(child) != nullptr;
        return shown;
    }
};

TEST_F(Challenges, WithoutTheGoalsLayoutARowOpensNothing) {
    // The layout is taken away before the tap, so the row itself is listed as usual and only the
    // opening of the goals fails.
    loseFile("fuben/ui_tiaozhan.gui.xml");
    push(missionList({{"Swift blade", 1, 0}}));
    ASSERT_NE(display(), nullptr);
    unfold();
    tap(*rowOf(0));
    runFrames(2);
    EXPECT_EQ(findNode<ChallengeGoalofUI>(), nullptr);
    EXPECT_NE(display(), nullptr);
    EXPECT_EQ(ChallengeShareofUI::create(), nullptr) << "the share screen shares the layout";
}

TEST_F(ChallengeGoals, TheFirstMissionShowsFirstAndEachRowSelectsItsOwn) {
    // The states cover done with a suffix, open, and done without one. The reward counts cover
    // more than the four slots, fewer, and none.
    openGoals({{"Swift blade", 1, 5}, {"Untouched", 0, 1}, {"Relic hunter", 2, 0}});
    ASSERT_EQ(goals->rows().size(), 3u);
    EXPECT_EQ(row(0).textOf("2"), "Swift blade (complete)");
    EXPECT_EQ(row(2).textOf("2"), "Relic hunter") << "state 2 is done but has no suffix";
    const engine::Node& first = *row(0).root();
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(row(i).root()->getPosition(),
                  engine::Point(first.getPositionX(), float(i) * first.getContentSize().height))
            << "row " << i << " stands its own number of row heights down, under the first";
    }
    EXPECT_TRUE(toggleOf(0).getSelected());
    EXPECT_EQ(view().textOf("miaoshu"), "Swift blade in the crypt.");
    // These are the four figures of missionList() in the order in which they were written.
    for (const auto& [label, figure] : {std::pair{"jl5", "1"}, {"jl6", "2"}, {"jl51", "3"}, {"jl61", "4"}})
        EXPECT_EQ(view().textOf(label), figure) << label;
    EXPECT_TRUE(view().isVisible("tzcg"));
    EXPECT_EQ(slotsShown(), 4) << "five rewards, four slots";
    saveScreenshot("challenge_goals");

    tap(toggleOf(1));
    EXPECT_EQ(goals->selected(), 1);
    EXPECT_FALSE(toggleOf(0).getSelected());
    EXPECT_FALSE(view().isVisible("tzcg"));
    EXPECT_EQ(slotsShown(), 1) << "canvases that it leaves empty are emptied";

    tap(toggleOf(2));
    EXPECT_TRUE(view().isVisible("tzcg"));

    // A reward opens its detail.
    tap(toggleOf(0));
    tap(*view().get("jl1"));
    // 7702 is 7701 + 1, so this canvas holds the mission's second reward and not its first.
    EXPECT_EQ(server.next(0x2B50).u32(), 7702u);
}

// Replaces the first match only. If there is none, the test is marked as failed but goes on, and
// the layout comes back unchanged.
std::string withFirst(std::string layout, const std::string& from, const std::string& to) {
    const size_t at = layout.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? layout : layout.replace(at, from.size(), to);
}

TEST_F(ChallengeGoals, AnyToggleSelectsTheMissionOfItsTag) {
    // Each row holds a second toggle beside its own "1".
    changeFile("fuben/ui_tiaozhan_row.gui.xml", [](std::string layout) {
        // Searching backwards from the name attribute finds the '<' that opens its element. The
        // element's kind is the text from there to the next space.
        const size_t start = layout.rfind('<', layout.find(" name=\"1\""));
        const std::string kind = layout.substr(start + 1, layout.find(' ', start) - start - 1);
        const size_t opened = layout.find('>', start);
        // A tag that closes itself ends right after its '>'. Otherwise the end lies behind the
        // closing tag, which is the kind's length plus 3 for "</" and ">": 11 characters for a
        // kind of 8.
        const size_t end =
            layout[opened - 1] == '/' ? opened + 1 : layout.find("</" + kind + ">", start) + kind.size() + 3;
        EXPECT_NE(kind.find("Toggle"), std::string::npos) << kind;
        // The copy differs from the row's own toggle in its name alone, so a selection that went
        // by the name "1" would miss it.
        const std::string other =
            withFirst(layout.substr(start, end - start), " name=\"1\"", " name=\"xuan\"");
        return layout.insert(end, other);
    });
    openGoals({{"Swift blade", 1, 1}, {"Untouched", 0, 0}});
    ASSERT_EQ(goals->rows().size(), 2u);
    auto* second = row(1).get<ui::UEPToggleButton>("xuan");
    ASSERT_NE(second, nullptr);
    tap(*second);
    EXPECT_EQ(goals->selected(), 1);
    EXPECT_EQ(view().textOf("miaoshu"), "Untouched in the crypt.");
    EXPECT_TRUE(second->getSelected());
}

TEST_F(ChallengeGoals, TheFirstRowShowsWhereTheLayoutHidesIt) {
    changeFile("fuben/ui_tiaozhan.gui.xml", [](std::string layout) {
        const size_t named = layout.find(" name=\"1\"");
        EXPECT_NE(named, std::string::npos);
        // Only the opening tag, from '<' up to but not including '>', is cut out and put back. The
        // visibility of elements inside the row or after it is not touched.
        const size_t start = layout.rfind('<', named);
        const size_t end = layout.find('>', named);
        const std::string row =
            withFirst(layout.substr(start, end - start), " visible=\"true\"", " visible=\"false\"");
        return layout.replace(start, end - start, row);
    });
    openGoals({{"Swift blade", 1, 1}});
    ASSERT_EQ(goals->rows().size(), 1u);
    EXPECT_TRUE(row(0).root()->isVisible());
}

TEST_F(ChallengeGoals, AnEmptyListLeavesTheLayoutAsItIs) {
    openGoals({});
    EXPECT_TRUE(goals->rows().empty());
    // With no missions nothing is selected, which is -1 here, as 0 would mean the first row.
    EXPECT_EQ(goals->selected(), -1);
    EXPECT_EQ(view().textOf("miaoshu"), "");
    EXPECT_EQ(slotsShown(), 0);
}

TEST_F(ChallengeGoals, TheGoalsCoverTheWorldAndTheirListNeverScrollsSideways) {
    useContraryLayouts(Contrary::On);
    openGoals({{"Swift blade", 1, 1}, {"Untouched", 0, 0}});
    const qv::UIScrollView* list = view().scrollView("libiao");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEnableScrollX());
    EXPECT_TRUE(goals->getSurface()->getIsBackBlack());
    // The world is hidden while the goals are open, and closing them has to bring it back, which
    // the last check confirms.
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible());
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<ChallengeGoalofUI>(), nullptr);
    EXPECT_TRUE(GameScene::getInstance()->getGameWorld()->isVisible());
}

TEST_F(ChallengeGoals, TheShareScreenOnlyShowsItsLayout) {
    auto* share = ChallengeShareofUI::create();
    ASSERT_NE(share, nullptr);
    ASSERT_NE(share->getSurface(), nullptr);
    EXPECT_EQ(share->getSurface()->getParent(), share);
    // The screen is not opened here; its handler is called directly with a component's name. A
    // name other than "close" must leave it open.
    share->onTouchFromUEComp("jl5", nullptr);
    EXPECT_FALSE(share->getClosed());
    share->onTouchFromUEComp("close", nullptr);
    EXPECT_TRUE(share->getClosed());
}

} // namespace
} // namespace test
