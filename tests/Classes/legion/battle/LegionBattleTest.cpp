// The guild battle as it is played: the herald's dialog, the battle panel with its wait, joining and clearing
// the wait, and the result that ends the battle and is listed on the next panel.

#include "Classes/app/GameScene.h"
#include "Classes/app/TextParse.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/legion/battle/LegionBattleInfo.h"
#include "Classes/legion/battle/LegionBattleNpc.h"
#include "Classes/legion/battle/LegionBattleResult.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/support/Hex.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"
#include "tests/support/game/Received.h"

#include <limits>
#include <optional>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;

const sample::Id kHerald = sample::makeId(sample::kNpcUnit, 112);

struct Entry {
    std::string name;
    int32_t value;
};

// Nine entries follow the heading in three groups of three, shown on the panel as tx, gr and nm.
// After them come a, shown as zj, then b, shown as zj1, the seconds still to wait, with 0 for no
// wait, and the price of clearing it.
Packet info(const std::array<Entry, 9>& entries, int32_t a, int32_t b, int32_t seconds, int32_t price = 20) {
    Packet packet(0xD091);
    packet.string("The battle of the fords");
    for (const Entry& entry : entries)
        packet.string(entry.name).u32(uint32_t(entry.value));
    return packet.u32(uint32_t(a)).u32(uint32_t(b)).u32(uint32_t(seconds)).u32(uint32_t(price));
}

// The first two values are added up as the player's share and the third is the best streak, so 3,
// 5, 2 is recorded as the pair (2, 8). The fourth and fifth are just displayed.
Packet result(std::array<int32_t, 5> values, uint8_t resultByte = 0) {
    Packet packet(0x6B02, resultByte);
    packet.string("");
    for (int32_t value : values)
        packet.u32(uint32_t(value));
    return packet;
}

// Each group of three has one figure that is not above zero: Iron Oath's 0, Dara's -1 and the
// second Brenna's 0. Those are the places where the panel must show a dash.
const std::array<Entry, 9> kBusyBattle{{{"Dawn Watch", 1840},
                                        {"Iron Oath", 0},
                                        {"Salt Road", 300},
                                        {"Brenna", 42},
                                        {"Corwin", 35},
                                        {"Dara", -1},
                                        {"Corwin", 17},
                                        {"Brenna", 0},
                                        {"Ilse", 6}}};

class GuildBattle : public InGame {
protected:
    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kTown, {46, 22});
        if (!inGuild)
            return;
        sample::joinListedGuild(realm, 6);
    }

    // A closed panel can stay in the scene for some frames, so one that is marked closed counts as
    // gone.
    LegionBattleInfo* panel() const {
        LegionBattleInfo* open = findNode<LegionBattleInfo>();
        return open && !open->getClosed() ? open : nullptr;
    }

    LegionBattleResult* resultScreen() const {
        LegionBattleResult* open = findNode<LegionBattleResult>();
        return open && !open->getClosed() ? open : nullptr;
    }

    // Goes from the herald on the map through the NPC menu to the battle's dialog. The result is
    // null if no dialog opened, which the callers check before using it.
    LegionBattleNpc* openDialog() {
        waitForReplies();
        tapUnit(kHerald);
        tapUnit(kHerald);
        // The menu takes some frames to build. ADD_FAILURE is used because this helper returns a
        // pointer, and a fatal assertion needs a function that returns void.
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            ADD_FAILURE() << "the menu was not built";
        EXPECT_TRUE(tapText("Guild battle"));
        runFrames(2);
        return findNode<LegionBattleNpc>();
    }

    bool inGuild = true;
};

TEST_F(GuildBattle, TheHeraldOffersTheBattleItsRankingsAndAWordOnItAndBringsTheMenuBack) {
    LegionBattleNpc* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(dialog->choices(), ElementsAre(LegionBattleNpc::kBattleInfo, LegionBattleNpc::kRankings,
                                               LegionBattleNpc::kAbout));
    EXPECT_TRUE(showsText("Marshal Tavin"));
    // The dialog hides the NPC menu's list without closing it, and the end of this test checks
    // that closing the dialog shows it again.
    EXPECT_FALSE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
    // The guide finds a choice by its button's name and the choice's own number.
    std::vector<int> tags;
    for (const Widget& shown : widgets()) {
        if (shown.name == "question")
            tags.push_back(shown.node->getTag());
    }
    // The tags belong to the choices, not to the rows' places: 10 is the battle's info, 11 the
    // rankings and 12 the word about the battle.
    EXPECT_THAT(tags, testing::UnorderedElementsAre(10, 11, 12));
    // The rows are copies of the template, which the dialog leaves as the layout has it: shown, in the
    // sample.
    const auto* rowTemplate = layoutsOwn(*dialog, "1");
    ASSERT_NE(rowTemplate, nullptr);
    EXPECT_TRUE(rowTemplate->isVisible());
    saveScreenshot("guild_battle_npc");

    ASSERT_TRUE(tapText("About the guild battle"));
    EXPECT_THAT(confirmText(), HasSubstr("guilds meet on the battlefield"));
    const PopUpUI* box = PopUpNode::getInstance() ? PopUpNode::getInstance()->getShownPopUp() : nullptr;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getCancelButton() && box->getCancelButton()->isVisible()) << "a word, with OK alone";
    confirm();

    ASSERT_TRUE(tapText("How goes the battle?"));
    EXPECT_TRUE(netWaitShown());
    EXPECT_TRUE(isEmptyRequest(server.next(0xD090)));
    waitForReplies();
    runFrames(2);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(textOf("tx1"), "Iron Wolves") << "the first of the guilds' ranking";
    tap("close");
    runFrames(3);
    EXPECT_EQ(panel(), nullptr);

    // Closing the panel must leave the dialog beneath it open, so each of the two needs its own
    // close.
    ASSERT_NE(findNode<LegionBattleNpc>(), nullptr);
    tap("close");
    runFrames(3);
    EXPECT_EQ(findNode<LegionBattleNpc>(), nullptr);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
}

TEST_F(GuildBattle, AChoiceWithoutWordsHasNoRowAndTheOthersCloseUp) {
    changeFile("txt/npcmenu.txt", [](std::string file) {
        // If the entry is missing, find gives npos and adding 1 wraps it to 0. That makes 0 the
        // sign for not found, since a real match starts at 1 or later.
        const size_t line = file.find("\n36=") + 1;
        EXPECT_NE(line, 0u);
        return line == 0 ? file : file.replace(line, file.find('\n', line) - line, "36=");
    });
    // The texts parsed so far have to be dropped, or the edited file would not be read.
    quivane::TextParse::release();
    LegionBattleNpc* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(dialog->choices(), ElementsAre(LegionBattleNpc::kBattleInfo, LegionBattleNpc::kAbout));
    std::vector<const engine::Node*> rows;
    for (const Widget& shown : widgets()) {
        if (shown.name != "question")
            continue;
        // The row is the outermost node of its button's tag.
        const engine::Node* row = shown.node;
        while (row->getParent() && row->getParent()->getTag() == shown.node->getTag())
            row = row->getParent();
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 2u);
    // The widgets come in no promised order, so the rows are sorted from the top down before
    // neighbours are compared.
    std::ranges::sort(rows, {}, [](const engine::Node* row) { return row->getPositionY(); });
    // The remaining choices keep their tags 10 and 12 although the one between them is gone; the
    // tag does not follow the position.
    EXPECT_EQ(rows[0]->getTag(), 10);
    EXPECT_EQ(rows[1]->getTag(), 12);
    EXPECT_EQ(rows[1]->getPositionY(), rows[0]->getPositionY() + rows[0]->getContentSize().height)
        << "stacked without a gap";
}

// Looks at direct children alone, not deeper ones. The cast also accepts classes derived from T,
// and the pointers found stay owned by the node.
template <typename T> std::vector<T*> childrenOf(const engine::Node& node) {
    std::vector<T*> found;
    for (engine::Node* child : node.getChildren()) {
        if (auto* each = dynamic_cast<T*>(child))
            found.push_back(each);
    }
    return found;
}

/// Gives the attribute `attribute` of the component `name` the value `value`, in a layout's text.
std::string withAttribute(std::string document, const std::string& name, const std::string& attribute,
                          const std::string& value) {
    // Works on the first component of that name. The attribute must stand after the name and
    // before the tag's closing bracket, so that a later component's attribute of the same name is
    // not taken.
    const size_t at = document.find(" name=\"" + name + "\"");
    const size_t end = document.find('>', at);
    const size_t from = document.find(" " + attribute + "=\"", at);
    EXPECT_TRUE(at != std::string::npos && from < end) << name << " has no " << attribute;
    // A missing name or attribute is reported above and the text returned unchanged, which keeps
    // the positions below valid.
    if (at == std::string::npos || from >= end)
        return document;
    // Skips the space, the attribute, the equals sign and the opening quote. For height that is 6
    // + 3 = 9 characters, which lands on the first digit of the value.
    const size_t start = from + attribute.size() + 3;
    return document.replace(start, document.find('"', start) - start, value);
}

TEST_F(GuildBattle, TheHeraldsWordsAndEachRowsMarkerAndHeightAreTheDialogsOwn) {
    // An odd marker canvas shows the marker's lift rounded down, a caption label far lower than its caption
    // shows the row growing by the difference, and the words, which the sample's layout leaves unclipped,
    // show the dialog clipping them itself.
    changeFile("shangdian/ui_npc_row.gui.xml", [](std::string document) {
        return withAttribute(withAttribute(document, "b2", "height", "33"), "b3", "height", "7");
    });
    LegionBattleNpc* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const qv::Color cyan(0, 1, 1, 1);

    auto* words = dynamic_cast<qv::UICompoment*>(layoutsOwn(*dialog, "neirong"));
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->isClipBounds());
    const TextShow* said = childrenOf<TextShow>(*words).empty() ? nullptr : childrenOf<TextShow>(*words)[0];
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->displayedText(), "...............");
    EXPECT_EQ(said->getContentSize().width, words->getContentSize().width);
    const qv::TextAttribute style = said->getLayer()->getText().attributeAt(0);
    EXPECT_EQ(style.color, cyan);
    EXPECT_EQ(style.size, 20);
    EXPECT_EQ(style.face, "fonts/123.ttf");

    auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(layoutsOwn(*dialog, "gongneng"));
    ASSERT_NE(pane, nullptr);
    const engine::Node* rowTemplate = layoutsOwn(*dialog, "1");
    ASSERT_NE(rowTemplate, nullptr);
    int rows = 0;
    // The pane holds the template among its rows, so the loop passes over it and checks the
    // copies.
    for (engine::Node* node : pane->getUIScrollView()->getComponents()) {
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(node);
        if (!row || row == rowTemplate)
            continue;
        ++rows;
        SCOPED_TRACE(row->getTag());
        qv_uiedit::UEComponent* canvas = row->findChild("b2", true);
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(canvas->getContentSize().height, 33);
        const std::vector<engine::Sprite*> markers = childrenOf<engine::Sprite>(*canvas);
        ASSERT_EQ(markers.size(), 1u);
        // The marker is the image turned upside down, held by the middle of its left edge.
        EXPECT_EQ(markers[0]->getScaleY(), -1);
        EXPECT_EQ(markers[0]->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_EQ(markers[0]->getPosition(), engine::Point(0, 16)) << "half of 33, rounded down";

        const qv_uiedit::UEComponent* place = row->findChild("b3", true);
        ASSERT_NE(place, nullptr);
        // The caption is a sibling of the label b3, not its child: it takes over the label's
        // position and width.
        const std::vector<TextShow*> captions = childrenOf<TextShow>(*place->getParent());
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions[0]->getPosition(), place->getPosition());
        EXPECT_EQ(captions[0]->getContentSize().width, place->getContentSize().width);
        EXPECT_EQ(captions[0]->getLayer()->getText().attributeAt(0).color, cyan);

        ASSERT_EQ(place->getContentSize().height, 7);
        // The row grows by what the caption needs beyond its label. A caption 27 high in a
        // template of 40 would give 27 + 40 - 7 = 60. The check that follows makes sure there is
        // growth to see.
        const float height = captions[0]->getContentSize().height + rowTemplate->getContentSize().height - 7;
        EXPECT_GT(captions[0]->getContentSize().height, 7);
        EXPECT_EQ(row->getContentSize().height, height);
        const qv_uiedit::UEComponent* button = row->findChild("question", true);
        ASSERT_NE(button, nullptr);
        // The button grows with its row, so the added height takes taps too.
        EXPECT_EQ(button->getContentSize().height, height);
    }
    // Counting the rows keeps the loop from passing with nothing checked.
    EXPECT_EQ(rows, 3);
}

TEST_F(GuildBattle, TheHeraldStandsInHisBoxShrunkToFitIt) {
    // A box smaller than the figure shows it shrunk by the tighter of the two ratios.
    changeFile("shangdian/ui_npc.gui.xml", [](std::string document) {
        return withAttribute(withAttribute(document, "npc", "width", "30"), "npc", "height", "48");
    });
    const Npc* herald = unit<Npc>(kHerald);
    ASSERT_NE(herald, nullptr);
    LegionBattleNpc* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const engine::Node* box = layoutsOwn(*dialog, "npc");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getContentSize(), engine::Size(30, 48));
    const std::vector<NpcFigure*> holders = childrenOf<NpcFigure>(*box);
    ASSERT_EQ(holders.size(), 1u);
    const NpcFigure& holder = *holders[0];
    // The holder stands at half the box's width, 30 / 2 = 15, and ten short of its height, 48 - 10
    // = 38.
    EXPECT_EQ(holder.getPosition(), engine::Point(15, 38));
    const std::vector<Npc*> figures = childrenOf<Npc>(holder);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->getActorId(), herald->getActorId());
    // The dialog shows a figure of its own with the same actor id; the herald in the world is not
    // moved into the box.
    EXPECT_NE(figures[0], herald);

    // The holder stays hidden until its figure has loaded, and the body's bounds are measured
    // after that.
    ASSERT_TRUE(runUntil([&] { return holder.isVisible(); })) << "the figure loads";
    const qv::CCD& bounds = figures[0]->getBody()->getVisibleBounds();
    const float across = 30 / float(bounds.x2 - bounds.x1);
    const float up = 48 / float(bounds.y2 - bounds.y1);
    ASSERT_LT(std::min(across, up), 1);
    // The smaller ratio wins so that both sides fit. A figure 60 wide and 80 high would give 30 /
    // 60 = 0.5 and 48 / 80 = 0.6, so a scale of 0.5. The assertion before makes sure the figure
    // really has to shrink.
    EXPECT_FLOAT_EQ(holder.getScale(), std::min(across, up));
}

TEST_F(GuildBattle, ADialogWithoutItsNpcLeavesTheMenuAsItIs) {
    ASSERT_NE(openDialog(), nullptr);
    NpcMenuUI* list = NpcMenu::getNpcMenu()->getMenuList();
    // The real dialog has hidden the list, so a dialog that wrongly brought it back on closing
    // would be noticed.
    ASSERT_FALSE(list->isVisible());
    const engine::Ref<LegionBattleNpc> bare(LegionBattleNpc::create(nullptr));
    ASSERT_NE(bare, nullptr);
    bare->setClosedEvent();
    EXPECT_TRUE(bare->getClosed());
    EXPECT_FALSE(list->isVisible());
}

TEST_F(GuildBattle, TheHeraldsWordsTakeTheirCanvasWholeWhateverTheLayoutPutThere) {
    changeFile("shangdian/ui_npc.gui.xml", [](std::string document) {
        const size_t at = document.find(" name=\"neirong\"");
        const size_t childs = document.find("<childs", at);
        const size_t end = document.find('>', childs);
        EXPECT_TRUE(at != std::string::npos && childs != std::string::npos && end != std::string::npos);
        if (at == std::string::npos || childs == std::string::npos || end == std::string::npos)
            return document;
        // A slash before the bracket means the children element is self-closed and has to be
        // opened up around the button. Otherwise the button goes in front of the present children
        // and their closing tag is kept.
        const bool empty = document[end - 1] == '/';
        const std::string button =
            "<com.g2d.studio.ui.edit.gui.UEButton name=\"said\" x=\"0\" y=\"0\" "
            "width=\"40\" height=\"20\" lock=\"false\" enable_childs=\"true\" "
            "visible=\"true\" enable=\"true\"><childs /></com.g2d.studio.ui.edit.gui.UEButton>";
        return document.replace(childs, end + 1 - childs,
                                empty ? "<childs>" + button + "</childs>" : "<childs>" + button);
    });
    LegionBattleNpc* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const engine::Node* words = layoutsOwn(*dialog, "neirong");
    ASSERT_NE(words, nullptr);
    const auto children = words->getChildren();
    // The planted button must be gone: the dialog empties the canvas before it puts its words
    // there.
    ASSERT_EQ(children.size(), 1u);
    EXPECT_NE(dynamic_cast<const TextShow*>(children[0]), nullptr) << "the words alone";
}

TEST_F(GuildBattle, ThePanelShowsOnlyTheFiguresAboveZero) {
    // Without a wait the way in shows, whatever the layout gives it.
    setVisibleInFile(LegionBattleInfo::kLayout, "jl", false);
    push(info(kBusyBattle, 3, 0, 0));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible()) << "the panel covers the world";
    const std::pair<const char*, const char*> shown[] = {
        {"tx1", "Dawn Watch"}, {"t1", "1840"}, {"tx2", "-"},    {"t2", "-"},           {"tx3", "Salt Road"},
        {"t3", "300"},         {"zj", "3"},    {"zj1", "-"},    {"gr1", "Brenna"},     {"gzj1", "42"},
        {"gr2", "Corwin"},     {"gzj2", "35"}, {"gr3", "-"},    {"nm1", "Corwin"},     {"ls1", "17 defeated"},
        {"nm2", "-"},          {"ls2", "-"},   {"nm3", "Ilse"}, {"ls3", "6 defeated"},
    };
    for (const auto& [name, words] : shown)
        EXPECT_EQ(textOf(name), words) << name;
    EXPECT_TRUE(isShown("xnkimg"));
    EXPECT_TRUE(isShown("jl"));
    EXPECT_FALSE(isShown("jl1"));
    EXPECT_FALSE(isShown("qcan"));
    EXPECT_FALSE(isShown("djs"));

    // Without a first fighter the second group stays as laid out, whatever its other entries hold.
    tap("close");
    // The frames let the closed panel leave the scene, so that later lookups by name and the
    // counts at the end do not meet it.
    runFrames(2);
    std::array<Entry, 9> noLeader = kBusyBattle;
    // Entry 3 is the first of the fighters. With its figure at 0 the whole group is passed over,
    // even Corwin, whose figure is 35.
    noLeader[3].value = 0;
    push(info(noLeader, 3, 0, 0));
    EXPECT_FALSE(isShown("xnkimg"));
    EXPECT_EQ(textOf("gr2"), "-");
    EXPECT_EQ(textOf("gzj2"), "-");

    // The group's third shows without its second.
    tap("close");
    runFrames(2);
    std::array<Entry, 9> noSecond = kBusyBattle;
    noSecond[4].value = 0;
    // Dara now has a figure above zero while Corwin has none, so the third place must be filled
    // beside an empty second one.
    noSecond[5].value = 9;
    push(info(noSecond, 3, 0, 0));
    EXPECT_EQ(textOf("gr2"), "-");
    EXPECT_EQ(textOf("gr3"), "Dara");
    EXPECT_EQ(textOf("gzj3"), "9");

    push(Packet::refusal(0xD091, "The battle has not begun."));
    EXPECT_EQ(warningLine(), "The battle has not begun.");
    // The refusal is shown as a warning and opens no panel, so the count is still the one opened
    // before it.
    EXPECT_EQ(findAll<LegionBattleInfo>().size(), 1u);
    // Each reply opens a panel of its own, over any that is open.
    push(info(kBusyBattle, 3, 0, 0));
    EXPECT_EQ(findAll<LegionBattleInfo>().size(), 2u);
}

TEST_F(GuildBattle, APanelWithoutAReplyDoesNotOpenAndHasNothingToShow) {
    // Without a reply create gives null. The panel below is built directly, past that check, to
    // show that each of the three show methods also copes with having no reply and adds no
    // children.
    EXPECT_EQ(LegionBattleInfo::create(nullptr), nullptr);
    const auto bare = engine::makeRef<LegionBattleInfo>(nullptr);
    bare->showBattleInfo();
    bare->showLBPerson();
    bare->showTimeLeft();
    EXPECT_EQ(bare->getChildrenCount(), 0);
}

// The results' pane is laid out to scroll sideways only; the panel turns it to up and down.
TEST_F(GuildBattle, TheResultLinesNameAStreakFromTwoWinsAndAreAsWideAsTheViewStartingOnWholePixels) {
    // The test:: prefix is needed, because the helper with four parameters above hides the one
    // with five from a plain call.
    changeFile(LegionBattleInfo::kLayout, [](std::string document) {
        document = test::withAttribute(std::move(document), "xnk", "EnableScrollH", "true", "false");
        return test::withAttribute(std::move(document), "xnk", "EnableScrollV", "false", "true");
    });
    // Each result is a streak paired with its points. The list has to be filled before the reply
    // arrives, since the panel prints it as it opens.
    userData().legionBattleResults = {{2, 8}, {1, 40}, {3, 12}};
    push(info(kBusyBattle, 1, 1, 0));
    ASSERT_NE(panel(), nullptr);
    auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(layoutsOwn(*panel(), "xnk"));
    ASSERT_NE(pane, nullptr);
    qv::UIScrollView* view = pane->getUIScrollView();
    EXPECT_FALSE(view->isEnableScrollX());
    EXPECT_TRUE(view->isEnableScrollY());
    // With equal widths the check on the lines below could not tell the view's width from the
    // pane's.
    ASSERT_LT(view->getWidth(), pane->getWidth()) << "the sample's pane has a border";
    // A streak is named from two wins on.
    EXPECT_TRUE(showsText("A streak of 2 wins, 8 points"));
    EXPECT_TRUE(showsText("40 points"));
    EXPECT_FALSE(showsText("A streak of 1 wins, 40 points"));
    std::vector<const TextShow*> lines;
    for (const TextShow* line : findAll<TextShow>())
        if (view->findChildRecursion(line))
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    std::ranges::sort(lines, {}, [](const TextShow* line) { return line->getPositionY(); });
    float y = 0;
    for (const TextShow* line : lines) {
        EXPECT_EQ(line->getContentSize().width, view->getWidth());
        EXPECT_EQ(line->getPositionY(), y);
        // Yellow, opaque, from the left.
        EXPECT_EQ(line->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFFFF00u);
        EXPECT_EQ(line->getLayer()->getAnchor(), qv::TextAnchor::Left);
        y = std::trunc(y + line->getContentSize().height + 10);
    }
}

TEST_F(GuildBattle, TheWaitCountsDownByHalfTheElapsedTimeAndThenOffersTheWayIn) {
    // The wait shows its parts, whatever the layout gives them.
    for (const char* part : {"jl1", "djs1", "djs", "qcan"})
        setVisibleInFile(LegionBattleInfo::kLayout, part, false);
    push(info(kBusyBattle, 1, 1, 10));
    LegionBattleInfo* open = panel();
    ASSERT_NE(open, nullptr);
    for (const char* part : {"jl1", "djs1", "djs", "qcan"})
        EXPECT_TRUE(isShown(part)) << part;
    EXPECT_FALSE(isShown("jl"));
    EXPECT_EQ(textOf("djs"), "10");
    saveScreenshot("guild_battle_panel");

    // The extra 0.05 keeps each check just past a change of second: 9 is left after 1.05, 1 after
    // 9.05, and the wait is over at 10.05.
    runFor(1.05);
    EXPECT_EQ(textOf("djs"), "9");
    runFor(8);
    EXPECT_EQ(textOf("djs"), "1");
    runFor(1);
    EXPECT_TRUE(isShown("jl"));
    EXPECT_FALSE(isShown("djs"));
    EXPECT_FALSE(isShown("djs1")) << "the wait's caption goes with its seconds";
    EXPECT_FALSE(isShown("qcan"));

    push(info(kBusyBattle, 1, 1, 10));
    LegionBattleInfo* again = panel();
    // The second reply opens another panel with ten seconds of its own, whatever the first one has
    // counted.
    ASSERT_NE(again, open);
    again->updateTimeLeft(2.5f);
    // Fed 2.5 seconds in one step, the count goes from 10 to 8: two whole seconds are taken off
    // and the half does not make a third.
    EXPECT_EQ(again->secondsLeft(), 8);
}

TEST_F(GuildBattle, ClearingTheWaitAsksForThePriceAndARefusalKeepsTheWait) {
    push(info(kBusyBattle, 1, 1, 60, 20));
    ASSERT_NE(panel(), nullptr);

    // The question is one of the boxes that refuse a second of their kind; turned down, it asks nothing.
    tap("qcan");
    ASSERT_TRUE(waitForConfirm());
    const auto* box = findNode<PopUpUI>();
    ASSERT_TRUE(box && box->getOkAction() && box->getCancelAction());
    EXPECT_EQ(box->getUIEvent(), PopUpEvent::OneAtATime);
    EXPECT_EQ(box->getOkAction()->toString(), "ok");
    EXPECT_EQ(box->getCancelAction()->toString(), "calcel");
    // Forgets what was sent before the question is turned down, so a clearing request found
    // afterwards could only come from the cancel.
    server.forgetRequests();
    cancel();
    runFor(0.5);
    EXPECT_FALSE(server.received(0xD097));
    EXPECT_FALSE(netWaitShown());

    server.replyTo(0xD097, Packet::refusal(0xD098, "You have too few diamonds."));
    tap("qcan");
    // The price in the question is the last figure of the info reply, here 20.
    EXPECT_THAT(confirmText(), HasSubstr("20 diamonds"));
    confirm();
    EXPECT_TRUE(netWaitShown()) << "the clearing waits for its answer";
    EXPECT_TRUE(isEmptyRequest(server.next(0xD097)));
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few diamonds.");
    EXPECT_EQ(warningColour(), rgb::kRed);
    // A refused clearing changes nothing on the panel: the wait and its button stay, and the way
    // in stays hidden.
    EXPECT_TRUE(isShown("qcan"));
    EXPECT_FALSE(isShown("jl"));

    // The accepted answer has no body; its arrival alone ends the wait and shows the way in.
    server.replyTo(0xD097, Packet(0xD098));
    tap("qcan");
    confirm();
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(isShown("jl"));
    EXPECT_FALSE(isShown("qcan"));
    EXPECT_FALSE(isShown("djs1"));
    // A cleared wait counts no further.
    const int32_t left = panel()->secondsLeft();
    // Four seconds would take several off a count that was still running.
    runFor(4);
    EXPECT_EQ(panel()->secondsLeft(), left);
}

TEST_F(GuildBattle, JoiningShowsTheServersWordInRedWhateverItsResult) {
    push(info(kBusyBattle, 1, 1, 0));
    tap("jl");
    // The join carries the number 1 as four bytes, lowest first. Its answer comes as type 0x6B01.
    EXPECT_EQ(server.next(0xD092).body, hex("01000000"));
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_THAT(warningLine(), HasSubstr("has taken the field"));
    EXPECT_EQ(warningColour(), rgb::kRed) << "a welcome in red too";
    ASSERT_NE(panel(), nullptr);

    server.replyTo(0xD092, Packet::refusal(0x6B01, "The lists are closed."));
    tap("jl");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The lists are closed.");
    EXPECT_EQ(warningColour(), rgb::kRed);

    // Until its answer comes, the join waits.
    server.replyTo(0xD092, std::vector<Packet>{});
    tap("jl");
    EXPECT_TRUE(netWaitShown());
}

TEST_F(GuildBattle, TheBattleHasAMapOfItsOwnWhoseLeavingBringsBackThePanelWithTheResult) {
    push(info(kBusyBattle, 1, 1, 0));
    tap("jl");
    waitForReplies();
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::LegionBattle);
    // The sworn of the leading guild hold the ford, a little below the role's level.
    const auto sworn = findAll<Monster>();
    ASSERT_FALSE(sworn.empty());
    for (const Monster* each : sworn) {
        EXPECT_EQ(each->getMonsterName(), "Iron Wolves Sworn");
        EXPECT_EQ(each->getLevel(), user().getLevel() - 2);
    }
    // Emptied so that the line expected on the panel at the end can only come from the result
    // pushed next.
    userData().legionBattleResults.clear();

    push(result({3, 5, 2, 9, 7}));
    runFrames(2);
    ASSERT_NE(resultScreen(), nullptr);
    tap("but1");
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    // Back on the open world the game asks for the battle's info by itself, and the answer opens
    // the panel without a tap.
    EXPECT_TRUE(isEmptyRequest(server.next(0xD090)));
    ASSERT_TRUE(runUntil([this] { return panel() != nullptr; }));
    EXPECT_FALSE(netWaitShown());
    // The points are the first two values of the result, 3 + 5 = 8, beside its streak of 2.
    EXPECT_TRUE(showsText("A streak of 2 wins, 8 points"));
}

TEST_F(GuildBattle, TheResultReplacesEveryScreenRecordsAPositiveShareAndIsListedOnTheNextPanel) {
    struct Case {
        std::array<int32_t, 5> values;
        uint8_t resultByte;
        const char* streak;
        // The expected entry as streak and share, or nothing when the share is not above zero and
        // the list must stay empty.
        std::optional<std::pair<int32_t, int32_t>> recorded;
    };
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {{3, 5, 2, 9, 7}, 0, "Best streak: 2 wins", std::pair(2, 8)},
        {{0, 0, 4, 1, 1}, 0, "Best streak: 4 wins", std::nullopt},
        // The figures are signed: a share that sums below nought, or to nought, is no result.
        {{-5, 3, 0, 1, 1}, 2, "No streak this time", std::nullopt},
        {{-1, 1, 5, 1, 1}, 0, "Best streak: 5 wins", std::nullopt},
        // A share too large to hold is kept at the largest, not wrapped below zero.
        {{kMost, 5, 3, 1, 1}, 0, "Best streak: 3 wins", std::pair(3, kMost)},
    };
    for (const Case& each : cases) {
        // Emptied for each case, so that the size checked below is what this one result added.
        userData().legionBattleResults.clear();
        push(info(kBusyBattle, 1, 1, 0));
        ASSERT_NE(panel(), nullptr);
        // The result byte varies between the cases and must make no difference: with 2 the screen
        // opens just as with 0.
        push(result(each.values, each.resultByte));
        runFrames(2);
        EXPECT_EQ(panel(), nullptr);
        ASSERT_NE(resultScreen(), nullptr);
        EXPECT_EQ(textOf("tx11"), "The guild battle has ended");
        EXPECT_EQ(textOf("tx1"), std::to_string(each.values[0]));
        EXPECT_EQ(textOf("tx2"), std::to_string(each.values[1]));
        // The last two values change places on the screen: the fifth goes to tx3 and the fourth to
        // tx4.
        EXPECT_EQ(textOf("tx3"), std::to_string(each.values[4]));
        EXPECT_EQ(textOf("tx4"), std::to_string(each.values[3]));
        EXPECT_EQ(textOf("tx22"), each.streak);
        const auto& results = userData().legionBattleResults;
        // A fatal check, because the next step reads the first entry and needs it to exist.
        ASSERT_EQ(results.size(), each.recorded ? 1u : 0u) << each.values[0];
        if (each.recorded) {
            EXPECT_EQ(std::pair(results[0].first, results[0].second), *each.recorded);
        }
        if (each.values[0] == 3)
            saveScreenshot("guild_battle_result");
        tap("but1");
        EXPECT_TRUE(netWaitShown());
        EXPECT_TRUE(isEmptyRequest(server.next(0x6B03)));
        runFrames(2);
        EXPECT_EQ(resultScreen(), nullptr);
        // The server answers by taking the player to the town.
        waitForMap();
        EXPECT_FALSE(netWaitShown());
    }

    // The list is set by hand here, to show on a fresh panel both forms of a line: one with its
    // streak named and one with points alone.
    userData().legionBattleResults = {{2, 8}, {1, 40}};
    push(info(kBusyBattle, 1, 1, 0));
    EXPECT_TRUE(showsText("A streak of 2 wins, 8 points"));
    EXPECT_TRUE(showsText("40 points"));
}

// Without its layout the result makes no screen: the open ones stay, and the share is recorded all the same.
TEST_F(GuildBattle, AResultWithoutItsScreenLeavesTheOpenOnesAndStillRecordsTheShare) {
    userData().legionBattleResults.clear();
    push(info(kBusyBattle, 1, 1, 0));
    ASSERT_NE(panel(), nullptr);
    // The layout is lost after the panel has opened, so the panel is there to be closed if the
    // result wrongly cleared the screens.
    loseFile(LegionBattleResult::kLayout);
    push(result({3, 5, 2, 9, 7}, 0));
    runFrames(2);
    EXPECT_EQ(resultScreen(), nullptr);
    EXPECT_NE(panel(), nullptr);
    const auto& results = userData().legionBattleResults;
    ASSERT_EQ(results.size(), 1u);
    // The share is recorded apart from the screen: 3 + 5 = 8 with a streak of 2, as when the
    // result is shown.
    EXPECT_EQ(std::pair(results[0].first, results[0].second), std::pair(2, 8));
}

// Only its leave button acts: a close that the layout may have leaves the result, and the player in the
// battle, as they are.
TEST_F(GuildBattle, OnlyTheLeaveButtonTakesTheResultAway) {
    changeFile(LegionBattleResult::kLayout, [](std::string document) {
        const std::string button =
            "<com.g2d.studio.ui.edit.gui.UEButton name=\"close\" x=\"0\" y=\"0\" width=\"36\" "
            "height=\"36\" lock=\"false\" enable_childs=\"true\" visible=\"true\" "
            "enable=\"true\"><childs /></com.g2d.studio.ui.edit.gui.UEButton>";
        // The last closing tag ends the outermost list of children, so the button becomes a direct
        // child of the layout's root.
        const size_t last = document.rfind("</childs>");
        EXPECT_NE(last, std::string::npos);
        return last == std::string::npos ? document : document.insert(last, button);
    });
    push(result({3, 5, 2, 9, 7}));
    runFrames(2);
    ASSERT_NE(resultScreen(), nullptr);
    // The tap itself must succeed. If it missed, the result staying open would prove nothing about
    // the close button.
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_NE(resultScreen(), nullptr);
    EXPECT_FALSE(server.received(0x6B03));
    tap("but1");
    // The same screen still answers its own button after the ignored close: it sends the request
    // to leave and goes away.
    EXPECT_TRUE(isEmptyRequest(server.next(0x6B03)));
    runFrames(2);
    EXPECT_EQ(resultScreen(), nullptr);
}

} // namespace
} // namespace test
