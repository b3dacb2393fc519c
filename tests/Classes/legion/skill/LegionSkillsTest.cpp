// The skills tab as the leader plays it: the guild's figures, the research rows and then the study rows, each
// with its requirements in the colour of whether they are met and the button that its state names.

#include "Classes/legion/skill/LegionSkills.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/Classes/legion/GuildPages.h"

namespace test {
namespace {

using namespace quivane;

class GuildSkills : public GuildPages {
protected:
    void prepare(sample::Realm& realm) override {
        GuildPages::prepare(realm);
        // A study that the player may try, and which the server refuses.
        realm.state<sample::Guilds>().study[1].state = 1;
        // The last figure is the role's own contribution.
        realm.state<sample::Role>().contribution = 3'000'000'000;
    }

    LegionSkills* openSkills() {
        openTab("jn");
        return findNode<LegionSkills>();
    }
};

TEST_F(GuildSkills, RowsShowTheirRequirementsAndTheButtonOfTheirState) {
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf("mc1"), "5000");
    EXPECT_EQ(textOf("grgx1"), "3000000000") << "unsigned";
    ASSERT_EQ(page->shownRows(), 5u) << "three research rows, then two study rows";
    EXPECT_TRUE(showsText("Members gain 2% more health."));
    EXPECT_EQ(colourOf("Level:3"), 0xFFFF00) << "met";
    EXPECT_EQ(colourOf("Renown:2000"), 0xFF0000) << "not met";
    EXPECT_EQ(colourOf("Renown:300"), 0xFFFF00) << "the guild's renown of 340 meets it";
    EXPECT_EQ(colourOf("Lv 2"), 0xFF0000) << "the highlight";
    EXPECT_EQ(colourOf("Contribution:50"), 0xFFFF00);
    EXPECT_EQ(colourOf("Contribution:900"), 0xFFFF00) << "the role's own contribution meets both";
    saveScreenshot("guild_skills");

    // Row, then the buttons that show: research state 1, 1, and 2 at its top level; study state 2, 1.
    const std::vector<std::pair<size_t, std::vector<std::string>>> cases = {
        {0, {"3"}}, {2, {"5"}}, {3, {"6"}}, {4, {"4"}}};
    for (const auto& [index, shown] : cases) {
        for (const char* button : {"3", "4", "5", "6", "7", "8"}) {
            const bool expected = std::ranges::find(shown, button) != shown.end();
            EXPECT_EQ(page->row(index).isVisible(button), expected)
                << "row " << index << " button " << button;
        }
    }
    EXPECT_FALSE(showsText("Level:0")) << "a row without requirements shows none of its pairs";
    // The guide finds a row's action by its touch name and the row by its tag; a tag lies between the groups.
    const int tags[] = {100, 101, 102, 104, 105};
    for (size_t index = 0; index < std::size(tags); ++index)
        EXPECT_EQ(page->row(index).root()->getTag(), tags[index]) << index;
    EXPECT_EQ(page->row(2).get("ResearchSKillItem")->getTag(), 102);
    EXPECT_EQ(page->row(3).get("StudySkillItem")->getTag(), 104);
    // Each action button carries its own record, whatever the row's state.
    const void* second = page->row(1).get("ResearchSKillItem")->getUserData();
    EXPECT_NE(page->row(0).get("ResearchSKillItem")->getUserData(), nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(page->row(0).get("ResearchSKillItem")->getUserData(), second);
    EXPECT_NE(page->row(3).get("StudySkillItem")->getUserData(), nullptr);
    // The rows are copies of the template's file node, which follow one another a template's height apart,
    // the study rows without a gap after the research. The template, shown in the file, is hidden.
    const auto* rowTemplate = LayoutView(page->getSurface()).get<ui::UEPFileNode>("1");
    ASSERT_NE(rowTemplate, nullptr);
    EXPECT_FALSE(rowTemplate->isVisible());
    const float height = rowTemplate->getContentSize().height;
    for (size_t index = 0; index < page->shownRows(); ++index) {
        EXPECT_NE(dynamic_cast<const ui::UEPFileNode*>(page->row(index).root()), nullptr) << index;
        EXPECT_NE(page->row(index).root(), rowTemplate) << index;
        EXPECT_TRUE(page->row(index).root()->isVisible()) << index;
        EXPECT_EQ(page->row(index).root()->getPositionX(), 0.0f) << index;
        EXPECT_EQ(page->row(index).root()->getPositionY(), float(index) * height) << index;
    }
    // The picture and the texts that a row adds lie over what the layout gives their canvases.
    size_t texts = 0;
    for (const engine::Node* child : page->row(0).get("2")->getChildren()) {
        if (!dynamic_cast<const engine::LabelTTF*>(child))
            continue;
        ++texts;
        EXPECT_EQ(child->getZOrder(), 2);
    }
    EXPECT_GE(texts, 3u);
    // The picture is an image container, flipped, whose centre is the canvas's, each half of the canvas's
    // size in whole points; the sample's canvas is of an odd size.
    const engine::Node* iconCanvas = page->row(0).get("1");
    const engine::Size room = iconCanvas->getContentSize();
    ASSERT_NE(std::fmod(room.width, 2.0f), 0.0f);
    ASSERT_EQ(iconCanvas->getChildrenCount(), 1);
    const auto* picture = dynamic_cast<const ui::UIContainer*>(*iconCanvas->getChildren().begin());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getZOrder(), 2);
    EXPECT_EQ(picture->getScaleY(), -1.0f);
    EXPECT_EQ(picture->getChildrenCount(), 1) << "its picture";
    EXPECT_EQ(picture->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(picture->getPosition(),
              (engine::Point{std::trunc(room.width / 2), std::trunc(room.height / 2)}));
}

TEST_F(GuildSkills, ARowsTextsStandOnThreeLinesEachLabelAfterTheLast) {
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    const engine::Node* canvas = page->row(0).get("2");
    ASSERT_NE(canvas, nullptr);
    std::vector<const engine::LabelTTF*> labels;
    for (const engine::Node* child : canvas->getChildren())
        if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
            labels.push_back(label);
    // The title, its highlight, the description, and the three requirements.
    ASSERT_EQ(labels.size(), 6u);
    for (const engine::LabelTTF* label : labels) {
        EXPECT_EQ(label->getFontName(), "song") << label->getString();
        EXPECT_EQ(label->getFontSize(), 18.0f) << label->getString();
        EXPECT_EQ(label->getAnchorPoint(), (engine::Point{0, 1})) << label->getString();
        EXPECT_EQ(label->getScaleY(), -1.0f) << label->getString();
    }
    const float line = std::trunc(canvas->getContentSize().height / 3);
    const auto widthOf = [&](size_t index) { return labels[index]->getContentSize().width; };
    const engine::Point expected[] = {
        {0, 0},        {widthOf(0) + 10, 0},        {0, line},
        {0, 2 * line}, {widthOf(3) + 10, 2 * line}, {widthOf(3) + 10 + widthOf(4) + 10, 2 * line},
    };
    for (size_t index = 0; index < labels.size(); ++index)
        EXPECT_EQ(labels[index]->getPosition(), expected[index]) << labels[index]->getString();
}

TEST_F(GuildSkills, WithoutTheGuildTextsARowHasNoRequirementLine) {
    ASSERT_NE(openFrame(), nullptr);
    loseFile("legion.ini");
    tap("jn");
    waitForReplies();
    LegionSkills* page = findNode<LegionSkills>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownRows(), 5u);
    size_t labels = 0;
    for (const engine::Node* child : page->row(0).get("2")->getChildren())
        labels += dynamic_cast<const engine::LabelTTF*>(child) ? 1 : 0;
    EXPECT_EQ(labels, 3u) << "the title, its highlight and the description";
    EXPECT_TRUE(showsText("Members gain 2% more health."));
}

TEST_F(GuildSkills, ThePageHidesTheWorldAndAListThatShrinksKeepsItsPlace) {
    ASSERT_NE(openFrame(), nullptr);
    world().setVisible(true);
    tap("jn");
    waitForReplies();
    LegionSkills* page = findNode<LegionSkills>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(world().isVisible());

    qv::UIScrollView* list = LayoutView(page->getSurface()).scrollView("nrk");
    ASSERT_NE(list, nullptr);
    drag({400, 420}, {400, 60});
    runFor(2);
    const float scrolled = list->getViewPortRect().y;
    ASSERT_GT(scrolled, 0.0f);
    // One research row and no study rows are left: the place stays, past the end of what is left.
    Packet one(0x3853);
    one.u32(1)
        .u32(2)
        .u32(3)
        .u32(4)
        .u16(1)
        .u32(7)
        .u32(1)
        .string("Iron Will")
        .string("")
        .string("")
        .u8(0)
        .u8(0);
    for (int pair = 0; pair < 3; ++pair)
        one.u32(0).u8(0);
    server.replyTo(0x3852, one.u16(0));
    page->lookSkills();
    waitForReplies();
    ASSERT_EQ(page->shownRows(), 1u);
    EXPECT_EQ(list->getViewPortRect().y, scrolled);
}

TEST_F(GuildSkills, AResearchAsksForTheListAgainAndARefusalIsShown) {
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    server.forgetRequests();
    server.replyTo(0x384E, std::vector<Packet>{});
    tap(*page->row(0).get("ResearchSKillItem"));
    EXPECT_EQ(server.next(0x384E).u32(), 1u);
    waitForReplies();
    EXPECT_TRUE(netWaitShown()) << "the research waits for its answer";
    server.push(Packet::refusal(0x384F, "The archivists are away."));
    EXPECT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "The archivists are away.");
    EXPECT_FALSE(netWaitShown()) << "the answer ends the wait";
    server.restore(0x384E);
    tap(*page->row(0).get("ResearchSKillItem"));
    EXPECT_EQ(server.next(0x384E).u32(), 1u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The guild lacks what this research needs.");
    EXPECT_FALSE(server.received(0x3852));

    tap(*page->row(1).get("ResearchSKillItem"));
    EXPECT_EQ(server.next(0x384E).u32(), 2u);
    waitForReplies();
    EXPECT_TRUE(server.received(0x3852));
    EXPECT_EQ(textOf("mc1"), "4500") << "rebuilt from the new list";
    EXPECT_EQ(page->shownRows(), 5u);
    EXPECT_FALSE(netWaitShown());

    // The study rows lie below the fold.
    drag({400, 420}, {400, 120});
    runFor(1);
    tap(*page->row(3).get("6"));
    runFrames(1);
    EXPECT_FALSE(server.received(0x3866)) << "the second button tells only";
    // The study asks for 900 contribution of the role's own.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().contribution = 899; });
    page->lookSkills();
    waitForReplies();
    EXPECT_EQ(colourOf("Contribution:900"), 0xFF0000);
    tap(*page->row(4).get("StudySkillItem"));
    EXPECT_EQ(server.next(0x3866).u32(), 12u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have not given enough to the guild for this skill.");
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().contribution = 900; });
    server.forgetRequests();
    tap(*page->row(4).get("StudySkillItem"));
    waitForReplies();
    runFrames(1);
    EXPECT_TRUE(server.received(0x3852)) << "the study was granted";
    EXPECT_EQ(colourOf("Contribution:900"), 0xFFFF00);
    EXPECT_FALSE(showsText("Lv 0")) << "the skill studied has risen a level";

    // A refresh keeps the list where it was scrolled to.
    qv::UIScrollView* list = LayoutView(page->getSurface()).scrollView("nrk");
    ASSERT_NE(list, nullptr);
    const float scrolled = list->getViewPortRect().y;
    ASSERT_NE(scrolled, 0.0f);
    server.forgetRequests();
    page->researchSkill(2);
    waitForReplies();
    runFrames(1);
    ASSERT_TRUE(server.received(0x3852)) << "the research was granted";
    EXPECT_EQ(list->getViewPortRect().y, scrolled);

    server.replyTo(0x3852, Packet::refusal(0x3853, "The archive is closed."));
    page->lookSkills();
    waitForReplies();
    EXPECT_EQ(warningLine(), "The archive is closed.");
    EXPECT_EQ(page->shownRows(), 5u) << "the rows stay";

    // A list cut short in its first row is dropped whole: the rows stay as they were, and the wait ends.
    server.replyTo(0x3852, Packet(0x3853).u32(1).u32(2).u32(3).u32(4).u16(1).u32(7));
    page->lookSkills();
    waitForReplies();
    EXPECT_EQ(page->shownRows(), 5u) << "a list cut short is dropped";
    EXPECT_FALSE(isNetWaiting());
}

TEST_F(GuildSkills, TheListScrollsOnlyUpAndDownWhateverItsPaneScrolls) {
    // Over layouts whose panes scroll both ways.
    useContraryLayouts(Contrary::On);
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    const qv::UIScrollView* list = LayoutView(page->getSurface()).scrollView("nrk");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEnableScrollX());
    EXPECT_TRUE(list->isEnableScrollY()) << "the layout's";
}

TEST_F(GuildSkills, AfterAnEmptyListTheNextListStartsAtTheTop) {
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    qv::UIScrollView* list = LayoutView(page->getSurface()).scrollView("nrk");
    ASSERT_NE(list, nullptr);
    drag({400, 420}, {400, 120});
    runFor(1);
    const float scrolled = list->getViewPortRect().y;
    ASSERT_GT(scrolled, 0.0f);

    server.replyTo(0x3852, Packet(0x3853).u32(1).u32(2).u32(3).u32(4).u16(0).u16(0));
    page->lookSkills();
    waitForReplies();
    ASSERT_EQ(page->shownRows(), 0u);
    const char* figures[] = {"mc1", "my1", "jf1", "grgx1"};
    for (size_t figure = 0; figure < std::size(figures); ++figure)
        EXPECT_EQ(textOf(figures[figure]), std::to_string(figure + 1)) << figures[figure];
    // The list's view keeps an empty list at its top by itself; something that stood in it for a while leaves
    // the view where it was scrolled to.
    const engine::Ref<engine::Node> tall = engine::Node::create();
    tall->setContentSize({10, 2000});
    list->addComponent(tall);
    list->resetBounds();
    list->lookAt(0, scrolled);
    list->removeComponent(tall);
    ASSERT_EQ(list->getViewPortRect().y, scrolled);

    server.restore(0x3852);
    page->lookSkills();
    waitForReplies();
    ASSERT_EQ(page->shownRows(), 5u);
    EXPECT_EQ(list->getViewPortRect().y, 0.0f);
}

TEST_F(GuildSkills, ThePagesOwnCloseButtonClosesTheWholeFrame) {
    giveOwnCloseButton(LegionSkills::kLayout);
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    const Layout::Component* own = LayoutView(page->getSurface()).get("close");
    ASSERT_NE(own, nullptr);
    tap(*own);
    runFrames(2);
    EXPECT_EQ(findNode<LegionSkills>(), nullptr);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr);
}

TEST_F(GuildSkills, ARowOfAStateWithoutAButtonShowsNone) {
    server.with([](sample::Realm& realm) {
        auto& study = realm.state<sample::Guilds>().study;
        study.at(0).state = 0;
        study.at(1).state = 3;
    });
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownRows(), 5u);
    for (size_t index : {3u, 4u})
        for (const char* button : {"3", "4", "5", "6", "7", "8", "StudySkillItem"})
            EXPECT_FALSE(page->row(index).isVisible(button)) << "row " << index << " button " << button;
}

TEST_F(GuildSkills, ARowWhosePictureIsMissingHoldsAnEmptyContainer) {
    allowMissing("juntuan_jnx1.png");
    loseFile("juntuan_jnx1.png");
    LegionSkills* page = openSkills();
    ASSERT_NE(page, nullptr);
    const engine::Node* icon = page->row(0).inside("1").root();
    ASSERT_EQ(icon->getChildrenCount(), 1);
    EXPECT_EQ((*icon->getChildren().begin())->getChildrenCount(), 0) << "an empty container";
    EXPECT_TRUE(showsText("Iron Will"));
    EXPECT_NE(page->row(1).inside("1").root()->getChildrenCount(), 0);
}

} // namespace
} // namespace test
