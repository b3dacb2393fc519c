// The character's attribute page as it is played: the summary, the bars, the title list and the details.

#include "Classes/avatar/sheet/PersonalAttribute.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/sheet/AttributeDetailList.h"
#include "Classes/avatar/sheet/CharacterMessages.h"
#include "Classes/avatar/sheet/PeresonalDetail.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

// Builds a title list reply: the head, the count, then an id, a name and a mark for each title.
// The ids run from 100 in the order of the entries. The count comes from the entries, so it agrees
// with what is sent, and a reply cut short has to be built by hand.
Packet titles(const std::vector<std::pair<std::string, bool>>& entries) {
    Packet list(0x6401);
    list.u32(0).string("").u32(entries.size());
    uint32_t id = 100;
    for (const auto& [name, marked] : entries)
        list.u32(id++).string(name).u8(marked);
    return list;
}

class AttributeSheet : public InGame {
protected:
    /// From the bag's tab, as the player goes, or else with the frame opening on the sheet.
    PersonalAttribute& openSheet(bool throughTheBag = false) {
        if (throughTheBag) {
            GameMenu::current()->openRoleBag(nullptr);
            // The bag's frame waits for its own reply before the tab is tapped, and the sheet's
            // summary is waited for separately below.
            waitForReplies();
            tap("rolebutton");
        } else {
            openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kAttributes));
        }
        waitForReplies();
        sheet_ = findNode<PersonalAttribute>();
        EXPECT_NE(sheet_, nullptr);
        return *sheet_;
    }
    float widthOf(const std::string& bar) const { return sheet_->layout().sizeOf(bar).width; }
    // Looks at direct children only and counts subclasses of T too. A null node counts as one
    // without children.
    template <typename T> static size_t childrenOf(engine::Node* node) {
        size_t count = 0;
        for (engine::Node* child : node ? node->getChildren() : engine::ChildList())
            count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }
    // The mark of a new title is a container added directly to the row's root, so counting those
    // tells whether the row is marked.
    static size_t marksOf(const LayoutView& row) { return childrenOf<ui::UIContainer>(row.root()); }
    /// The first child of that type.
    template <typename T> static T* childOf(engine::Node* node) {
        for (engine::Node* child : node ? node->getChildren() : engine::ChildList())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }

    /// The file of the picture in that canvas of the sheet.
    std::string pictureIn(const char* canvas) const {
        for (engine::Node* child : sheet_->layout().get(canvas)->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getTexture())
                return sprite->getTexture()->getPath();
        return "";
    }

    // Set by openSheet() and not owned. widthOf() and pictureIn() read through it, so the sheet
    // has to be opened first, and it must not be used after the frame has closed.
    PersonalAttribute* sheet_ = nullptr;
};

TEST_F(AttributeSheet, ShowsTheSummaryBesideThePlayersOwnFigures) {
    PersonalAttribute& sheet = openSheet(true);
    // Opening the sheet is what asks the server for the summary.
    EXPECT_TRUE(server.next(0x3500).type);
    EXPECT_EQ(textOf("nameshow"), "Aldric");
    EXPECT_EQ(textOf("titleshow"), "Friend of Greenhollow");
    EXPECT_EQ(textOf("powershow"), "56");
    // Each figure its own label: two reads swapped would show here.
    EXPECT_EQ(
        (std::vector<std::string>{textOf("agilityshow"), textOf("intelligenceshow"), textOf("spiritshow"),
                                  textOf("magicalattacksshow"), textOf("physicaldefenseshow"),
                                  textOf("magicdefenseshow"), textOf("jjjf"), textOf("poxx"), textOf("jxz")}),
        (std::vector<std::string>{"38", "22", "24", "32-50", "90", "54", "1210", "Lawful", "Rank: Squire"}));
    EXPECT_EQ(textOf("physicalattacksshow"), "112-148");
    EXPECT_EQ(textOf("physicalcritshow"), "7.40%");
    EXPECT_EQ(textOf("magiccritshow"), "3.70%");
    // The arena's score and the battlefields', as their shops and leader boards count them.
    EXPECT_EQ(textOf("zcjf"), "340");
    EXPECT_EQ(textOf("rolehp"), "860/860");
    EXPECT_EQ(textOf("roleexp"), "340/1200");
    EXPECT_EQ(textOf("speedshow"), std::to_string(user().getMoveSpeed()));
    auto* level = sheet.layout().get("rolelevel");
    ASSERT_EQ(childrenOf<engine::LabelAtlas>(level), 1u);
    EXPECT_EQ(childrenOf<engine::Sprite>(sheet.layout().get("roleshow")), 1u);
    EXPECT_EQ(childrenOf<engine::Sprite>(sheet.layout().get("job")), 1u);
    // What the sheet adds stands upright: the level in the middle of its canvas, the pictures at their
    // points.
    const engine::Size levelSize = level->getContentSize();
    for (const auto& [added, at] :
         {std::pair<engine::Node*, engine::Point>{childOf<engine::LabelAtlas>(level),
                                                  {levelSize.width / 2, levelSize.height / 2}},
          {childOf<engine::Sprite>(sheet.layout().get("roleshow")), {90, 228}},
          {childOf<engine::Sprite>(sheet.layout().get("job")), {120, 80}}}) {
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->getPosition(), at);
        EXPECT_EQ(added->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
        // Places in the layout count downwards, as the title rows show, where a lower row has the
        // larger y. An added node therefore needs a negative vertical scale to stand upright.
        EXPECT_LT(added->getScaleY(), 0);
    }
    // Each of these two boxes belongs to a state of the transformation, and a role without one
    // shows neither.
    EXPECT_FALSE(sheet.layout().isVisible("yscz"));
    EXPECT_FALSE(sheet.layout().isVisible("hscz"));
    for (const char* bar : {"expshow", "hpshow", "spshow"})
        EXPECT_TRUE(sheet.layout().get(bar)->isClipBounds()) << bar;
    saveScreenshot("attribute-sheet");

    // The bars follow the player's own figures; a second summary replaces the level instead of adding one.
    const float fullHp = widthOf("hpshow");
    user().setHP(215);
    // The sheet takes over the player's figures at each refresh and not at the moment they change,
    // so one period has to pass first.
    runFor(PersonalAttribute::kRefreshSeconds);
    EXPECT_EQ(textOf("rolehp"), "215/860");
    // 215 of 860 is a quarter, and the width is cut to a whole number: a full bar of 150 would
    // give 37 and not 37.5.
    EXPECT_EQ(widthOf("hpshow"), float(uint16_t(fullHp / 4)));
    // Shares outside 0 to 1 are held to that range: 3 draws a full bar and -1 an empty one. The
    // width of the health bar serves as the measure because both bars are equally wide when full.
    sheet.setShowBarSize("spshow", 3);
    EXPECT_EQ(widthOf("spshow"), fullHp);
    sheet.setShowBarSize("spshow", -1);
    EXPECT_EQ(widthOf("spshow"), 0);
    // The summary's maxima are the player's own.
    user().setMaxHP(500);
    user().setMaxMP(100);
    SendHandler::sendMessage(PersonalAttributeRequest());
    waitForReplies();
    EXPECT_EQ(user().getMaxHP(), 860u);
    EXPECT_EQ(textOf("rolehp"), "215/860");
    EXPECT_EQ(user().getMaxMP(), 240u);
    // Still one of each after the second summary. A sheet that added its nodes without taking the
    // old ones away would count two here.
    EXPECT_EQ(childrenOf<engine::LabelAtlas>(level), 1u);
    EXPECT_EQ(childrenOf<engine::Sprite>(sheet.layout().get("roleshow")), 1u)
        << "the portrait is replaced too";
    EXPECT_EQ(childrenOf<engine::Sprite>(sheet.layout().get("job")), 1u);
}

/// A new role of level 2, of the profession that the test names.
class NewcomersSheet : public AttributeSheet, public testing::WithParamInterface<uint8_t> {
protected:
    void prepare(sample::Realm& realm) override {
        sample::Role& role = realm.state<sample::Role>();
        role.newcomer = true;
        role.profession = GetParam();
        role.reachLevel(2);
    }
};

// Each profession leads with its own attribute, and a mage's magic stands before its physical might.
TEST_P(NewcomersSheet, LeadsWithItsProfessionsOwnAttribute) {
    openSheet(true);
    const std::vector<std::string> shown{textOf("powershow"),           textOf("agilityshow"),
                                         textOf("intelligenceshow"),    textOf("spiritshow"),
                                         textOf("physicalattacksshow"), textOf("magicalattacksshow")};
    // The figures stand in the same order as in the list above: for profession 1 the 26 is power,
    // for 21 agility and for 31 intelligence, and the mage's two attack ranges change places. at()
    // throws for a missing key, so a profession added to the suite needs its entry here.
    const std::map<uint8_t, std::vector<std::string>> expected{
        {1, {"26", "18", "12", "14", "52-68", "12-20"}},
        {21, {"18", "26", "12", "14", "52-68", "12-20"}},
        {31, {"12", "14", "26", "18", "12-20", "52-68"}},
    };
    EXPECT_EQ(shown, expected.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(WarriorArcherAndMage, NewcomersSheet,
                         testing::Values(uint8_t(1), uint8_t(21), uint8_t(31)));

TEST_F(AttributeSheet, TheTitleListMarksANewTitleAndAPickChangesItAtOnce) {
    // The summary lets the title button take touches, which the file does not.
    setInFile(PersonalAttribute::kLayout, "titleshow", "enable", "false");
    PersonalAttribute& sheet = openSheet();
    // The file lets the sheet's root and cover take touches, and the list's too, but not the list's pane.
    const auto takesTouches = [](const LayoutView& view, const char* name) {
        return view.get(name)->isEnable();
    };
    EXPECT_FALSE(sheet.layout().mainRoot()->isEnable());
    EXPECT_FALSE(takesTouches(sheet.layout(), "totalcontainers"));
    // The list hangs from the button's own place, whatever holds the button.
    engine::Node* button = sheet.layout().get("titleshow");
    // Moving the holder by 7 and 5 separates the button's place inside it from its place on the
    // sheet. The expected point below uses the former, so the shift must not appear in it.
    button->getParent()->setPosition(button->getParent()->getPosition() + engine::Point{7, 5});
    tap("titleshow");
    waitForReplies();
    ASSERT_TRUE(sheet.titleListShown());
    EXPECT_EQ(
        sheet.titleList().surface()->getPosition(),
        (engine::Point{button->getPositionX(), button->getPositionY() + button->getContentSize().height}));
    const RowList& rows = sheet.titleRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.row(0).root(), sheet.titleList().get("kuang1")) << "the layout's own row is the first";
    // The tag of a row's touch field is the row's index. It is not the title's id: the pick of row
    // 2 below has to send id 13.
    for (size_t index = 0; index < rows.size(); ++index)
        EXPECT_EQ(rows.row(index).get("pindao")->getTag(), int(index));
    EXPECT_EQ(sheet.titleList().surface()->getTag(), PersonalAttribute::kTitleListTag);
    EXPECT_TRUE(takesTouches(sheet.layout(), "totalcontainers")) << "a touch anywhere closes the list";
    // In the list only the pane takes touches. Its root and cover stay off, so that a touch beside
    // the rows can reach the sheet's cover, which closes the list.
    EXPECT_FALSE(sheet.titleList().mainRoot()->isEnable());
    EXPECT_FALSE(takesTouches(sheet.titleList(), "totalcontainers"));
    EXPECT_TRUE(takesTouches(sheet.titleList(), "gun"));
    EXPECT_EQ(childrenOf<engine::LabelTTF>(rows.row(0).root()), 1u);
    EXPECT_EQ(marksOf(rows.row(0)), 0u);
    EXPECT_EQ(marksOf(rows.row(2)), 1u) << "the title not worn yet is marked";
    // The name in the middle of its row, the mark hanging from the row's corner, both upright.
    const engine::Node* row = rows.row(2).root();
    const auto* name = childOf<engine::LabelTTF>(rows.row(2).root());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getFontName(), "fonts/123.ttf");
    EXPECT_EQ(name->getFontSize(), 20);
    EXPECT_EQ(name->getPosition(),
              (engine::Point{row->getContentSize().width / 2, row->getContentSize().height / 2}));
    EXPECT_EQ(name->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    const auto* mark = childOf<ui::UIContainer>(rows.row(2).root());
    ASSERT_NE(mark, nullptr);
    // The negative offsets put the mark's corner slightly outside the row's own area, 6 to the
    // side and 2 above.
    EXPECT_EQ(mark->getPosition(), (engine::Point{-6, -2}));
    EXPECT_EQ(mark->getAnchorPoint(), (engine::Point{0, 1}));
    for (const engine::Node* added :
         {static_cast<const engine::Node*>(name), static_cast<const engine::Node*>(mark)})
        EXPECT_LT(added->getScaleY(), 0);
    EXPECT_TRUE(rows.row(1).isVisible("xian"));
    EXPECT_FALSE(rows.row(2).isVisible("xian")) << "the last row has no separator";
    EXPECT_TRUE(showsText("Bridge Keeper"));
    saveScreenshot("attribute-sheet-titles");

    tap(*rows.row(2).get("pindao"));
    EXPECT_FALSE(sheet.titleListShown());
    EXPECT_FALSE(takesTouches(sheet.layout(), "totalcontainers"));
    // Read before the reply is waited for: the sheet shows the picked title at once, and the
    // server's answer must then leave it as it is.
    EXPECT_EQ(textOf("titleshow"), "Bridge Keeper");
    sample::Request change = server.next(0x6402);
    EXPECT_EQ(change.u32(), 13u);
    waitForReplies();
    EXPECT_EQ(textOf("titleshow"), "Bridge Keeper");
    EXPECT_EQ(warningLine(), "");

    // A touch elsewhere on the sheet only closes the list.
    tap("titleshow");
    waitForReplies();
    ASSERT_TRUE(sheet.titleListShown());
    // This is the details button. With the list open, the sheet's cover takes the touch instead,
    // so the list closes and no request for details goes out.
    tap("b1");
    EXPECT_FALSE(sheet.titleListShown());
    runFrames(2);
    EXPECT_FALSE(server.received(0x3521));
    // The request of the earlier pick was already taken by next(), so this would find a second
    // change only.
    EXPECT_FALSE(server.received(0x6402));
}

TEST_F(AttributeSheet, ARefusedListShowsTheOneBeforeAndAnEmptyOneSaysSo) {
    PersonalAttribute& sheet = openSheet();
    server.replyTo(0x6400, Packet::refusal(0x6401, "The herald is away."));
    tap("titleshow");
    waitForReplies();
    // A refused reply falls back on the titles held from an earlier one, and here none has come
    // yet.
    EXPECT_FALSE(sheet.titleListShown()) << "there was no list before";
    EXPECT_EQ(warningLine(), "");

    server.replyTo(0x6400, titles({{"Wolf Hunter", false}}));
    tap("titleshow");
    waitForReplies();
    ASSERT_TRUE(sheet.titleListShown());
    EXPECT_FALSE(sheet.titleRows().row(0).isVisible("xian"));
    // With the list open this tap closes it. The next tap is the one that asks the server again,
    // so the new reply has to be in place between the two.
    tap("titleshow");
    server.replyTo(0x6400, Packet::refusal(0x6401, "The herald is away."));
    tap("titleshow");
    waitForReplies();
    ASSERT_TRUE(sheet.titleListShown());
    // The one title left from the earlier reply is shown again, and the refusal's text does not
    // appear as a warning.
    EXPECT_EQ(sheet.titleRows().size(), 1u);
    EXPECT_EQ(warningLine(), "");

    tap("titleshow");
    server.replyTo(0x6400, titles({}));
    tap("titleshow");
    waitForReplies();
    EXPECT_EQ(confirmText(), "You have not earned any title yet.");
    const auto* box = findNode<PopUpUI>();
    ASSERT_TRUE(box && box->getOkAction());
    EXPECT_EQ(box->getOkAction()->toString(), "personal_ok");
    // There is nothing to choose, so the box has either no cancel button or a hidden one.
    EXPECT_FALSE(box->getCancelButton() && box->getCancelButton()->isVisible());
    EXPECT_FALSE(sheet.titleListShown());
    // Closes the frame under the open box. The box names an action for its OK button, but the
    // sheet is gone by then, so confirming has to work without it. The reference to the sheet must
    // not be used from here on.
    findNode<ChildMenuUI>()->setClosedEvent();
    runFor(0.1);
    ASSERT_EQ(findNode<PersonalAttribute>(), nullptr);
    EXPECT_EQ(confirmText(), "You have not earned any title yet.") << "the box answers to nobody";
    confirm();
    runFor(0.1);
    EXPECT_EQ(confirmText(), "");
}

TEST_F(AttributeSheet, AShortListFitsItsBoxAndALongOneScrollsInTheWholeBox) {
    // A pane shorter than the box's 300: a long list takes the pane's height, not the box's own.
    changeFile(PersonalAttribute::kTitleListLayout, [](std::string document) {
        // The search for the height starts at the element named gun, so an equal height earlier in
        // the file is passed over. If either search finds nothing, the document stays as it is.
        const size_t at = document.find("height=\"300\"", document.find(" name=\"gun\""));
        return at == std::string::npos ? document : document.replace(at, 13, "height=\"260\"");
    });
    // The box stands off its corner in the file, and the first row lower in the pane.
    setInFile(PersonalAttribute::kTitleListLayout, "kuang", "x", "12");
    setInFile(PersonalAttribute::kTitleListLayout, "kuang1", "y", "4");
    PersonalAttribute& sheet = openSheet();
    const auto heightOf = [&](const std::string& name) { return sheet.titleList().sizeOf(name).height; };
    const auto clips = [&](const char* name) { return sheet.titleList().get(name)->isClipBounds(); };
    // Whatever holds the list's tag in the sheet's box gives way to the list.
    engine::Ref<engine::Node> squatter{engine::Node::create()};
    sheet.layout().get("kuang")->addChild(squatter.get(), 0, PersonalAttribute::kTitleListTag);
    server.replyTo(0x6400, titles({{"One", false}, {"Two", false}}));
    tap("titleshow");
    waitForReplies();
    EXPECT_EQ(squatter->getParent(), nullptr);
    EXPECT_EQ(sheet.layout().get("kuang")->getChildByTag(PersonalAttribute::kTitleListTag),
              sheet.titleList().surface());
    const float row = sheet.titleRows().row(0).root()->getContentSize().height;
    // The box is 10 higher than its rows together and the pane starts 5 below its top, which
    // leaves a margin of 5 at either end. Rows of 30 would give a pane of 60 in a box of 70.
    EXPECT_EQ(heightOf("kuang"), 2 * row + 10);
    EXPECT_EQ(heightOf("gun"), 2 * row);
    EXPECT_TRUE(clips("kuang"));
    EXPECT_TRUE(clips("gun"));
    // The file was changed to put the box at x 12, so the origin shows that the sheet moves it
    // there.
    EXPECT_EQ(sheet.titleList().get("kuang")->getPosition(), engine::Point());
    EXPECT_EQ(sheet.titleList().get("gun")->getPosition(), (engine::Point{0, 5}));
    // The first row stands at y 4 in the changed file and the second at 4 plus one row's height,
    // so a start at 0 would show here.
    EXPECT_EQ(sheet.titleRows().row(1).root()->getPosition(), (engine::Point{0, 4 + row}))
        << "each row one row's height below the first, which keeps its place";

    std::vector<std::pair<std::string, bool>> many;
    // Twelve rows are more than the pane can hold, which makes the list scroll.
    for (int index = 0; index < 12; ++index)
        many.emplace_back("Title " + std::to_string(index), index == 11);
    tap("titleshow");
    server.replyTo(0x6400, titles(many));
    tap("titleshow");
    waitForReplies();
    EXPECT_EQ(sheet.titleRows().size(), 12u);
    // 260 is the pane's changed height and 300 the box's own. The pane then loses the 10 for the
    // margins and ends at 250.
    EXPECT_EQ(heightOf("kuang"), 260) << "the box takes the pane's height";
    EXPECT_EQ(heightOf("gun"), 260 - 10);
    EXPECT_FALSE(clips("kuang")) << "a box that its rows overflow is not clipped";
    EXPECT_TRUE(clips("gun"));
    EXPECT_TRUE(sheet.titleList().surface()->getParent() == sheet.layout().get("kuang"));
    // The tag now leads to the new list, so the first one has given up its place just as the
    // foreign node did.
    EXPECT_EQ(sheet.layout().get("kuang")->getChildByTag(PersonalAttribute::kTitleListTag),
              sheet.titleList().surface());
    saveScreenshot("attribute-sheet-long-titles");
}

TEST_F(AttributeSheet, TheDetailsOpenOverTheFrameAndCloseBackToIt) {
    openSheet();
    tap("b1");
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    auto* details = findNode<PeresonalDetail>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(textOf("5"), "112-148");
    EXPECT_EQ(textOf("7"), "95.00%");
    // The speed is taken from the player and not from a fixed number, as on the sheet itself.
    EXPECT_EQ(textOf("20"), std::to_string(user().getMoveSpeed()));
    EXPECT_FALSE(showsText("Intellect")) << "the details name the attributes as the sheet does";
    saveScreenshot("attribute-details");
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<PeresonalDetail>(), nullptr);
    EXPECT_NE(findNode<PersonalAttribute>(), nullptr);
}

// The details button shows the busy overlay until the reply comes, which takes it away.
TEST_F(AttributeSheet, TheDetailsWaitUnderTheBusyOverlayForTheirReply) {
    openSheet();
    // The sample server stays silent, which keeps the overlay up long enough to be seen. The reply
    // is then pushed by hand.
    server.replyTo(0x3521, std::vector<Packet>{});
    tap("b1");
    runFrames(2);
    EXPECT_TRUE(server.next(0x3521).type);
    EXPECT_TRUE(netWaitShown());
    EXPECT_EQ(findNode<PeresonalDetail>(), nullptr);
    Packet reply(0x3522);
    // A details reply is a block of 22 numbers, and a shorter one would not be read.
    for (uint32_t value = 1; value <= 22; ++value)
        reply.u32(value);
    push(reply);
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    EXPECT_NE(findNode<PeresonalDetail>(), nullptr);
}

// Whatever the guild's notice says, the sheet shows the guild name held at that moment.
TEST_F(AttributeSheet, TheGuildNameFollowsEveryGuildNotice) {
    openSheet();
    // The kinds and values of the notices differ while the name is set separately, and the last
    // round empties it. A sheet that took the name from the notice, or ignored some kinds, would
    // fail.
    for (const auto& [kind, value, name] :
         {std::tuple{LUT_LEGION_4, 7, "Iron Wolves"}, std::tuple{LUT_MEMBERSHIP_0, -1, "Salt Road Company"},
          std::tuple{LUT_LEGION_1, 0, ""}}) {
        userData().legionName = name;
        // The name has to be stored before the notice goes out. No frame runs afterwards, so the
        // label must change inside the call.
        LegionManager::Intance()->LM_GetNotify()->Notify(kind, value);
        EXPECT_EQ(textOf("legionshow"), name) << int(kind);
    }
}

TEST_F(AttributeSheet, EveryDetailReplyOpensItsOwnDetailsAndARefusalOnlySaysWhy) {
    openSheet();
    push(Packet::refusal(0x3522, "Your figures are sealed for now."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "Your figures are sealed for now.");
    EXPECT_TRUE(findAll<PeresonalDetail>().empty());

    // Replies that the sheet did not ask for open the details all the same, each over the one before with its
    // own figures; both close back to the sheet.
    const auto details = [](uint32_t first) {
        Packet reply(0x3522);
        for (uint32_t value = first; value < first + 22; ++value)
            reply.u32(value);
        return reply;
    };
    push(details(1));
    runFrames(2);
    ASSERT_EQ(findAll<PeresonalDetail>().size(), 1u);
    EXPECT_EQ(textOf("1"), "1");
    push(details(100));
    runFrames(2);
    ASSERT_EQ(findAll<PeresonalDetail>().size(), 2u);
    EXPECT_EQ(textOf("1"), "100");
    tap("close");
    runFrames(2);
    // Text is read from the details on top, so closing the later one brings back the 1 of the
    // earlier one.
    EXPECT_EQ(textOf("1"), "1");
    tap("close");
    runFrames(2);
    EXPECT_TRUE(findAll<PeresonalDetail>().empty());
    EXPECT_NE(findNode<PersonalAttribute>(), nullptr);
}

TEST_F(AttributeSheet, AFallenRoleIsShownItsFlaggedSummaryButRefusedItsDetails) {
    // The role falls before the sheet is opened, so both the summary and the details are asked for
    // with no health left.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().hp = 0; });
    openSheet();
    EXPECT_EQ(textOf("physicalattacksshow"), "112-148") << "a summary is read whatever its result";
    EXPECT_EQ(warningLine(), "");
    tap("b1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Rise again before you study yourself.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(findNode<PeresonalDetail>(), nullptr);
}

TEST_F(AttributeSheet, RepliesCutShortChangeNothing) {
    PersonalAttribute& sheet = openSheet();
    // Two bytes are far too few for a summary. The sheet must drop the whole message and keep the
    // power that it showed.
    push(Packet(0x3501).u16(99));
    runFrames(2);
    EXPECT_EQ(textOf("powershow"), "56");

    // One value of the 22. The details cannot open, but the overlay still has to go, or the player
    // would be left waiting.
    server.replyTo(0x3521, Packet(0x3522).u32(1));
    tap("b1");
    waitForReplies();
    EXPECT_EQ(findNode<PeresonalDetail>(), nullptr);
    EXPECT_FALSE(netWaitShown());

    // A whole list comes first, so that there is one to fall back on when the next reply breaks
    // off.
    server.replyTo(0x6400, titles({{"Wolf Hunter", false}}));
    tap("titleshow");
    waitForReplies();
    tap("titleshow");
    // Three titles announced, one sent.
    server.replyTo(0x6400, Packet(0x6401).u32(0).string("").u32(3).u32(100).string("Lost").u8(0));
    tap("titleshow");
    waitForReplies();
    ASSERT_TRUE(sheet.titleListShown());
    EXPECT_EQ(sheet.titleRows().size(), 1u) << "the list held before is shown";
}

// The server's role fights in another form, so the summary describes that form while the player's
// own figures stay in the user data. The sheet has to keep the two apart.
class TransformedSheet : public AttributeSheet {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().form = Player::kTransformed; }
};

TEST_F(TransformedSheet, ShowsTheFightingFormWithFullBarsThatTheRefreshLeavesAlone) {
    // Hidden in the file, so the box can be visible only if the sheet itself shows it.
    setVisibleInFile(PersonalAttribute::kLayout, "hscz", false);
    PersonalAttribute& sheet = openSheet();
    ASSERT_EQ(userData().getAvator(), Player::kTransformed);
    EXPECT_EQ(textOf("nameshow"), "Emberwing");
    EXPECT_EQ(textOf("rolehp"), "1500/1500");
    EXPECT_EQ(textOf("rolesp"), "620/620");
    EXPECT_EQ(user().getMaxHP(), 860u) << "the player's own maximum stays";
    const float full = widthOf("hpshow");
    const float fullMp = widthOf("spshow");
    // With 1 health point the bar would shrink to almost nothing if the refresh still followed the
    // player here.
    user().setHP(1);
    user().setExp(440);
    runFor(1);
    EXPECT_EQ(textOf("rolehp"), "1500/1500");
    EXPECT_EQ(widthOf("hpshow"), full);
    EXPECT_EQ(textOf("roleexp"), "440/1200") << "experience is still the player's";
    EXPECT_TRUE(sheet.layout().isVisible("hscz"));
    EXPECT_FALSE(sheet.layout().isVisible("yscz"));
    saveScreenshot("attribute-sheet-transformed");

    // A form without maxima still fights with full bars.
    Packet empty(0x3501);
    // Follows the summary's field order: five strings, then numbers of which the fourth and fifth
    // are the maxima, both 0. The profession, 11, is the single byte before the last number.
    empty.string("Emberwing").string("").string("").string("").string("");
    empty.u32(0).u32(0).u32(0).u32(0).u32(0).u16(30).u32(0).u16(1).u16(1).u16(1).u16(1);
    for (int field = 0; field < 8; ++field)
        empty.u32(1);
    push(empty.u16(0).u16(0).u32(0).string("").u8(11).u32(0));
    EXPECT_EQ(textOf("rolehp"), "0/0");
    EXPECT_THAT(pictureIn("job"), testing::EndsWith("job/job11.png"))
        << "the form's profession, not the player's";
    EXPECT_THAT(pictureIn("roleshow"),
                testing::EndsWith(qv::stringFormat(
                    "attribute{0%02d}.png",
                    PersonalAttribute::portraitNumber(11, userData().nation, userData().gender))));
    // Zero of zero gives no share to draw, so the sheet has to treat this as a full bar.
    EXPECT_EQ(widthOf("hpshow"), full);
    EXPECT_EQ(widthOf("spshow"), fullMp);

    tap("titleshow");
    waitForReplies();
    // In the fighting form the title button opens no list.
    EXPECT_FALSE(sheet.titleListShown());
}

/// A role whose transformation is in its first state, which does not fight.
class FirstFormSheet : public AttributeSheet {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().form = 1; }
};

// Over a file that hides the box that this state shows.
TEST_F(FirstFormSheet, ShowsThePlayersOwnFiguresInTheOtherBox) {
    // Hidden in the file for the same reason as the other box above: its being visible must be the
    // sheet's doing.
    setVisibleInFile(PersonalAttribute::kLayout, "yscz", false);
    PersonalAttribute& sheet = openSheet();
    ASSERT_EQ(userData().getAvator(), 1);
    EXPECT_EQ(textOf("nameshow"), "Aldric");
    EXPECT_TRUE(sheet.layout().isVisible("yscz"));
    EXPECT_FALSE(sheet.layout().isVisible("hscz"));
}

TEST(AttributeSheetPictures, PortraitsGoByProfessionNationAndGender) {
    struct Case {
        uint8_t profession, nation, gender;
        int portrait;
    };
    // The cases fit a start for each ten professions: 1 below 10, 3 from 10 and 5 from 30. Gender
    // 1 adds 1 and nation 2 adds 6, so profession 19 gives 3 + 6 + 1 = 10. The twenties differ:
    // they start at 13, and nation 2 adds 2, which gives 15 for profession 25. From 40 on the
    // portrait is 1, whatever the nation and gender.
    for (const auto& [profession, nation, gender, portrait] :
         {Case{0, 1, 0, 1}, Case{5, 1, 1, 2}, Case{9, 2, 0, 7}, Case{1, 2, 1, 8}, Case{10, 1, 0, 3},
          Case{19, 2, 1, 10}, Case{21, 1, 1, 14}, Case{25, 2, 0, 15}, Case{31, 1, 0, 5}, Case{39, 2, 1, 12},
          Case{40, 2, 1, 1}, Case{255, 1, 0, 1}}) {
        SCOPED_TRACE(int(profession));
        EXPECT_EQ(PersonalAttribute::portraitNumber(profession, nation, gender), portrait);
    }
    // 35 still has a picture of its own, while 0 and the numbers from 36 fall back to picture 1.
    for (const auto& [profession, picture] : {std::pair{0, 1}, {1, 1}, {35, 35}, {36, 1}, {200, 1}})
        EXPECT_EQ(PersonalAttribute::professionPicture(uint8_t(profession)), picture);
}

TEST(AttributeDetailList, ReadsTheBlockAndFormatsNumbersRangesAndRates) {
    Packet packet(0x3522);
    // The values come unsigned and show signed.
    packet.u32(0xFFFFFFFBu);
    for (uint32_t value = 2; value <= 22; ++value)
        packet.u32(value);
    PersonalDetailResponse reply;
    ASSERT_TRUE(readsWhole(reply, packet));
    EXPECT_EQ(reply.values[0], 0xFFFFFFFBu);
    EXPECT_EQ(reply.values[21], 22u);
    // Every label from the block read above: which values it shows and how.
    const std::array<const char*, 20> byLabel{"-5",    "2",     "3",     "4",     "5-6",   "7-8", "0.09%",
                                              "0.10%", "0.11%", "0.12%", "0.13%", "14",    "15",  "0.16%",
                                              "0.17%", "0.18%", "0.19%", "0.20%", "0.21%", "22"};
    // Labels count from 1. Labels 5 and 6 take two values each, so from label 7 on the value's
    // index is the label plus one: label 7 reads index 8, which holds 9 and shows as 0.09%.
    for (size_t label = 1; label <= byLabel.size(); ++label)
        EXPECT_EQ(attributeDetailText(reply.values, label), byLabel[label - 1]) << "label " << label;

    AttributeDetailBlock values{};
    values[0] = 0xFFFFFFFBu;
    values[4] = 10;
    values[5] = 20;
    values[8] = 250;
    values[9] = 0;
    // Rates are hundredths of a percent and may be negative too: -1234 shows as -12.34%.
    values[20] = uint32_t(-1234);
    values[21] = 7;
    struct Case {
        size_t label;
        const char* text;
    };
    // 0 and 21 lie just outside the labels 1 to 20 and give an empty text.
    for (const auto& [label, text] : {Case{1, "-5"}, Case{5, "10-20"}, Case{7, "2.50%"}, Case{8, "0.00%"},
                                      Case{19, "-12.34%"}, Case{20, "7"}, Case{0, ""}, Case{21, ""}}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(attributeDetailText(values, label), text);
    }
}

} // namespace
} // namespace test
