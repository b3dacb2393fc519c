#include "Classes/quest/npc/NpcMenu.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/instance/board/LBPages.h"
#include "Classes/instance/board/LBScorePages.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/instance/pvp/PvpLearnResult.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenuEntries.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/quest/npc/NpcTransfer.h"
#include "Classes/reward/code/CDKeyExchange.h"
#include "Classes/shop/auction/CoinExchange.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "engine/base/WeakRef.h"
#include "engine/gl/GLState.h"
#include "engine/scene/Director.h"
#include "engine/texture/Image.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"
#include "sample/server/modules/Quests.h"
#include "tests/support/game/BattlefieldLists.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using namespace quivane;
using sample::makeId;

const sample::Id kElder = makeId(sample::kNpcUnit, 101);
const sample::Id kTeleporter = makeId(sample::kNpcUnit, 104);
const sample::Id kBattlemaster = makeId(sample::kNpcUnit, 120);
const sample::Id kGrocer = makeId(sample::kNpcUnit, 102);

TEST(NpcMenuEntries, FollowTheServiceBitsFromTheHighest) {
    struct Case {
        uint32_t use;
        std::vector<NpcMenuEntry> entries;
    };
    const Case cases[] = {
        {0, {}},
        {0xF0000000, {}},
        {1u << 16, {{13, NpcMenuEntry::kTeleportSign}}},
        {(1u << 26) | 1u, {{3, 26}, {30, 26}, {29, -1}}},
        // The bit of the topics gives nothing of itself.
        {(1u << 27) | (1u << 18), {{11, -1}}},
        // Two bits give one entry each of the same name.
        {(1u << 6) | (1u << 1), {{28, 24}, {28, -1}}},
        {1u << 3, {{50, -1}, {51, -1}, {52, -1}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(npcMenuEntries(NpcMenuUse::valueOf(each.use)), each.entries) << std::hex << each.use;
    EXPECT_EQ(NpcMenuUse::valueOf(1u << 27), 1u << 30);
}

TEST(NpcMenuEntries, TheTopBitsNameTheMissionList) {
    EXPECT_EQ(NpcMenu::isTaskMenu(0x0FFFFFFF), 0);
    EXPECT_EQ(NpcMenu::isTaskMenu(0xF0000000), 4);
    EXPECT_EQ(NpcMenu::isTaskMenu(0xC0000000), 2);
    EXPECT_EQ(NpcMenu::isTaskMenu(0x50000000), 3);
    EXPECT_EQ(NpcMenu::isTaskMenu(0x40000000), 1);
}

TEST(NpcFigureScale, ShrinksOnlyWhatIsTooBig) {
    EXPECT_EQ(NpcFigure::fittingScale({40, 60}, {150, 170}), 1);
    EXPECT_EQ(NpcFigure::fittingScale({300, 170}, {150, 170}), 0.5f);
    EXPECT_EQ(NpcFigure::fittingScale({0, 60}, {150, 170}), 0);
}

/// The relative luminance of a pixel 0xRRGGBBAA, from 0 for black to 1 for white.
double luminance(uint32_t color) {
    const auto linear = [](uint32_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color >> 24 & 0xFF) + 0.7152 * linear(color >> 16 & 0xFF) +
           0.0722 * linear(color >> 8 & 0xFF);
}

/// How far the words drawn in that rectangle of a frame stand out from what lies under them: the contrast
/// ratio of the most common shade and the one furthest from it, from 1 for none to 21 for black on white.
double contrastWithin(const engine::Image& frame, const engine::Rect& rect) {
    std::vector<double> shades;
    for (int y = int(rect.minY()); y < int(rect.maxY()); ++y) {
        for (int x = int(rect.minX()); x < int(rect.maxX()); ++x)
            shades.push_back(luminance(frame.getColor(x, y)));
    }
    if (shades.empty())
        return 1;
    std::ranges::nth_element(shades, shades.begin() + shades.size() / 2);
    const double ground = shades[shades.size() / 2];
    const double ink =
        *std::ranges::max_element(shades, {}, [&](double shade) { return std::abs(shade - ground); });
    return (std::max(ground, ink) + 0.05) / (std::min(ground, ink) + 0.05);
}

/// Every node below `root` of that kind, depth first.
template <class T> void collect(engine::Node* root, std::vector<T*>& found) {
    if (auto* each = dynamic_cast<T*>(root))
        found.push_back(each);
    for (engine::Node* child : root->getChildren())
        collect(child, found);
}

/// Beside the teleporter, in the town.
class NpcMenus : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {35, 21}); }

    NpcMenu* openMenuOf(const sample::Id& npc) {
        // The first tap takes aim, the second talks.
        tapUnit(npc);
        tapUnit(npc);
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            ADD_FAILURE() << "the menu was not built";
        return NpcMenu::getNpcMenu();
    }
};

TEST_F(NpcMenus, TheTeleporterSendsThePlayerAlongTheRoadChosen) {
    NpcMenu* menu = openMenuOf(kTeleporter);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(waitForText("Where shall I send you?"));
    EXPECT_EQ(server.next(0x3606).id(), kTeleporter);
    saveScreenshot("npc_menu");
    // Each function's button is named by the function, as the guide finds it.
    EXPECT_TRUE(isShown("Teleport"));
    EXPECT_FALSE(isShown("b1"));

    ASSERT_TRUE(tapText("Teleport"));
    waitForReplies();
    EXPECT_FALSE(menu->getMenuList()->isVisible());
    EXPECT_TRUE(showsText("Windmere Lv.5"));
    saveScreenshot("npc_teleport");
    // The guide finds a destination by its button's name and tag.
    // The row template shows as the layout has it, beneath the first destination.
    std::vector<std::pair<std::string, int>> buttons;
    const engine::Node* rowTemplate = layoutsOwn(*findNode<NpcTransfer>(), "1");
    for (const Widget& shown : widgets()) {
        const bool ofRow = shown.name == "question" || shown.name == "b1";
        if (ofRow && findNode<NpcTransfer>()->findChildRecursion(shown.node) &&
            !liesIn(shown.node, rowTemplate))
            buttons.emplace_back(shown.name, shown.node->getTag());
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre(std::pair("question", 10), std::pair("question", 11),
                                                       std::pair("question", 12), std::pair("question", 13)));

    // A refusal keeps the dialog open.
    ASSERT_TRUE(tapText("Ironpeak Pass Lv.30"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The road to Ironpeak is snowed in.");
    EXPECT_TRUE(findNode<NpcTransfer>());

    ASSERT_TRUE(tapText("Windmere Lv.5"));
    waitForMap();
    EXPECT_EQ(userData().mapId, sample::kField);
    EXPECT_FALSE(NpcMenu::getNpcMenu());
}

TEST_F(NpcMenus, TeleportRowsWarnOfTheLevelNeededAndStandOneBelowTheOther) {
    user().setLevel(5);
    ASSERT_TRUE(openMenuOf(kTeleporter));
    ASSERT_TRUE(tapText("Teleport"));
    waitForReplies();
    NpcTransfer* dialog = findNode<NpcTransfer>();
    ASSERT_TRUE(dialog);
    const auto viewOf = [&](const std::string& words) -> const TextShow* {
        for (const TextShow* each : findAll<TextShow>()) {
            if (dialog->findChildRecursion(each) && each->displayedText() == words)
                return each;
        }
        return nullptr;
    };
    const std::pair<const char*, Rgb> colours[] = {
        {"Windmere Lv.5", rgb::kWhite}, {"Ironpeak Pass Lv.30", rgb::kRed}, {"150", rgb::kWhite}};
    for (const auto& [words, colour] : colours) {
        const TextShow* view = viewOf(words);
        ASSERT_TRUE(view) << words;
        EXPECT_EQ(view->getLayer()->getText().attributeAt(0).color.toARGB() & 0xFFFFFFu, colour) << words;
    }
    // The cost stands on the name's line beyond its icon, and the dotted line keeps to its canvas.
    const TextShow* name = viewOf("Windmere Lv.5");
    const TextShow* cost = viewOf("150");
    EXPECT_EQ(cost->getPosition(), engine::Point(270, name->getPositionY()));
    EXPECT_TRUE(std::ranges::any_of(cost->getParent()->getChildren(), [](const engine::Node* each) {
        return dynamic_cast<const qv::UICompoment*>(each) && each->getPosition() == engine::Point(230, 8);
    })) << "the cost's icon";
    const auto* words = dynamic_cast<const qv::UICompoment*>(layoutsOwn(*dialog, "neirong"));
    ASSERT_TRUE(words);
    EXPECT_TRUE(words->isClipBounds());

    // A row and its components share its tag: the row is the outermost of them.
    std::vector<const engine::Node*> rows;
    const auto components = findAll<qv_uiedit::UEComponent>();
    for (int tag = 10; tag < 14; ++tag) {
        const auto found = std::ranges::find_if(components, [&](const qv_uiedit::UEComponent* each) {
            return each->getTag() == tag && each->getParent() && each->getParent()->getTag() != tag &&
                   dialog->findChildRecursion(each);
        });
        ASSERT_NE(found, components.end()) << tag;
        rows.push_back(*found);
    }
    for (size_t row = 1; row < rows.size(); ++row) {
        EXPECT_NEAR(std::abs(rows[row]->getPosition().y - rows[row - 1]->getPosition().y),
                    rows[row - 1]->getContentSize().height, 0.5)
            << "row " << row;
    }
}

// A name that wraps makes its row taller by as much as its text is taller, and the row below moves down.
TEST_F(NpcMenus, AWrappingDestinationNameMakesItsRowTallerByAsMuch) {
    const std::string longName = "The long road over the glaciers of Ironpeak to the northern watchtower";
    Packet list(0x5001);
    list.u32(3);
    list.u32(1).string("Greenhollow").u32(0).u32(1);
    list.u32(2).string(longName).u32(20).u32(1);
    list.u32(4).string("Barrow Hill").u32(40).u32(1);
    server.replyTo(0x5000, list);
    ASSERT_TRUE(openMenuOf(kTeleporter));
    ASSERT_TRUE(tapText("Teleport"));
    waitForReplies();
    NpcTransfer* dialog = findNode<NpcTransfer>();
    ASSERT_TRUE(dialog);

    const auto rowOf = [&](int tag) -> const engine::Node* {
        for (const qv_uiedit::UEComponent* each : findAll<qv_uiedit::UEComponent>())
            if (each->getTag() == tag && each->getParent() && each->getParent()->getTag() != tag &&
                dialog->findChildRecursion(each))
                return each;
        return nullptr;
    };
    const auto wordsOf = [&](const engine::Node* row) -> const TextShow* {
        for (const TextShow* each : findAll<TextShow>())
            if (liesIn(each, row) && each->displayedText().find(" Lv.") != std::string::npos)
                return each;
        return nullptr;
    };
    const engine::Node* shortRow = rowOf(10);
    const engine::Node* longRow = rowOf(11);
    const engine::Node* nextRow = rowOf(12);
    ASSERT_TRUE(shortRow && longRow && nextRow);
    const TextShow* shortWords = wordsOf(shortRow);
    const TextShow* longWords = wordsOf(longRow);
    ASSERT_TRUE(shortWords && longWords);
    const float extra = longWords->getContentSize().height - shortWords->getContentSize().height;
    ASSERT_GT(extra, 1) << "the long name wraps";
    EXPECT_NEAR(longRow->getContentSize().height - shortRow->getContentSize().height, extra, 0.5);
    const std::vector<Widget> shown = widgets();
    const auto button = std::ranges::find_if(
        shown, [&](const Widget& each) { return each.name == "question" && liesIn(each.node, longRow); });
    ASSERT_NE(button, shown.end());
    EXPECT_EQ(button->node->getContentSize().height, longRow->getContentSize().height)
        << "all of it takes the tap";
    EXPECT_NEAR(std::abs(nextRow->getPosition().y - longRow->getPosition().y),
                longRow->getContentSize().height, 0.5);
}

TEST_F(NpcMenus, ClosingTheTeleportDialogBringsTheListBack) {
    NpcMenu* menu = openMenuOf(kTeleporter);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tapText("Teleport"));
    waitForReplies();
    ASSERT_TRUE(tap("close"));
    runFor(0.2);
    EXPECT_FALSE(findNode<NpcTransfer>());
    EXPECT_TRUE(menu->getMenuList()->isVisible());
    ASSERT_TRUE(tap("close"));
    runFor(0.2);
    EXPECT_FALSE(NpcMenu::getNpcMenu());
}

// A list left hidden by a dialog that went without bringing it back is shown again by the repair.
TEST_F(NpcMenus, TheRepairShowsAListLeftHidden) {
    NpcMenu* menu = openMenuOf(kTeleporter);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tapText("Teleport"));
    waitForReplies();
    auto* dialog = findNode<NpcTransfer>();
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(menu->getMenuList()->isVisible());
    dialog->removeFromParent();
    NpcMenu::checkAndRepairNpcMenu();
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

TEST_F(NpcMenus, AutoFightRestsWhileThePlayerTalks) {
    SendHandler::startOnHook();
    ASSERT_TRUE(runUntil([&] { return userData().isOnHook(); }));
    ASSERT_TRUE(openMenuOf(kTeleporter));
    EXPECT_FALSE(userData().getOnHookAI()->isRunning());
    ASSERT_TRUE(tap("close"));
    runFor(0.2);
    ASSERT_FALSE(NpcMenu::getNpcMenu());
    EXPECT_TRUE(userData().getOnHookAI()->isRunning());
}

// A divorce is asked first: the agreed one in the server's words, the forced one in words chosen by its kind;
// a kind without words asks nothing. Each OK sends its request, and each done divorce says so.
TEST_F(NpcMenus, ADivorceIsAskedFirstAndSaidWhenDone) {
    ASSERT_TRUE(openMenuOf(kTeleporter));
    struct Case {
        Packet question;
        const char* text;
        const char* ok;
        uint16_t request;
    };
    const Case kCases[] = {
        {Packet(0x7218).string("Part ways with Mira?"), "Part ways with Mira?", "devorce_ok", 0x7219},
        {Packet(0x7222).u8(1).u32(500).string("Mira"), "Divorcing Mira by force costs 500 gold.", "enforc_ok",
         0x7223},
        {Packet(0x7222).u8(2), "What you look for is not there just now.", "enforc_ok", 0x7223},
        {Packet(0x7222).u8(3), "You are not married.", "enforc_ok", 0x7223},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.text);
        push(each.question);
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), each.text);
        const auto* box = findNode<PopUpUI>();
        ASSERT_TRUE(box && box->getOkAction());
        EXPECT_EQ(box->getOkAction()->toString(), each.ok);
        confirm();
        EXPECT_EQ(server.next(each.request).type, each.request);
        waitForReplies();
        runFor(0.3);
    }
    push(Packet(0x7222).u8(4));
    runFor(0.3);
    EXPECT_EQ(confirmText(), "") << "a kind without words asks nothing";

    push(Packet(0x7220));
    EXPECT_EQ(warningLine(), "You are divorced.");
    push(Packet(0x7224));
    EXPECT_EQ(warningLine(), "The divorce is done.");
    push(Packet::refusal(0x7224, "You are still married."));
    EXPECT_EQ(warningLine(), "You are still married.");
}

TEST_F(NpcMenus, ARefusedListClosesTheTeleportDialogAndSaysWhy) {
    NpcMenu* menu = openMenuOf(kTeleporter);
    ASSERT_TRUE(menu);
    server.replyTo(0x5000, Packet::refusal(0x5001, "The teleporter is resting."));
    ASSERT_TRUE(tapText("Teleport"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The teleporter is resting.");
    runFor(0.2);
    EXPECT_FALSE(findNode<NpcTransfer>());
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

// The grocer's answer comes late, after a shop opened over her menu has asked for goods of its own: each
// screen takes the answer to its own question.
TEST_F(NpcMenus, ALateAnswerForTheGrocersGoodsIsHersAndAShopAboveGetsItsOwn) {
    server.replyTo(0x2600, {});
    NpcMenu* menu = openMenuOf(kGrocer);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tapText("Buy and sell"));
    EXPECT_EQ(server.next(0x2600).id(), kGrocer);
    const UnitId keeper(4u);
    NpcTradeUI* shop =
        NpcTradeUI::getNpcTradeUI(&keeper, nullptr, menu->getControllerMenuManage(), eNpcTradeType::FromBag);
    ASSERT_NE(shop, nullptr);
    menu->addChild(shop);
    EXPECT_NE(server.next(0x2600).id(), kGrocer);

    push(Packet::refusal(0x2601, "Tilda has sold out."));
    push(Packet::refusal(0x2601, "The stall is shut."));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The stall is shut.");
    EXPECT_EQ(NpcTradeUI::getInstance(), nullptr);
    EXPECT_TRUE(menu->getMenuList()->isVisible());
}

// A refused dialogue still lets the list be built, with no words.
TEST_F(NpcMenus, ARefusedDialogueBuildsTheListWithoutWords) {
    server.replyTo(0x3606, Packet::refusal(0x3607, "The fields beyond the east gate are restless."));
    ASSERT_TRUE(openMenuOf(kElder));
    runFor(0.3);
    EXPECT_FALSE(showsText("restless"));
}

/// The elder, who neither trades nor gives missions here.
class QuietNpc : public NpcMenus {
protected:
    void prepare(sample::Realm& realm) override {
        NpcMenus::prepare(realm);
        for (sample::Npc& npc : sample::currentRegion(realm).npcs)
            npc.services = npc.id() == kElder ? 0 : npc.services;
    }
};

TEST_F(QuietNpc, ShowsOnlyItsWords) {
    ASSERT_TRUE(openMenuOf(kElder));
    // Built, the menu holds the whole window.
    const NpcMenu& menu = *NpcMenu::getNpcMenu();
    EXPECT_TRUE(menu.isEnable());
    EXPECT_EQ(menu.getContentSize(), engine::Director::instance().getWinSize());
    EXPECT_TRUE(waitForText("The fields beyond the east gate are restless."));
    // The words are cyan, and read on their panel.
    const auto words = find("neirong");
    ASSERT_TRUE(words);
    loop.step(0);
    EXPECT_GE(contrastWithin(engine::gl::readPixels(), words->rect), 3.5);
    // They scroll up and down in their canvas without a slider, the canvas and the text cut to their bounds.
    auto* canvas = dynamic_cast<qv::UICompoment*>(words->node);
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->isClipBounds());
    const auto views = findAll<qv::UIScrollView>();
    const auto view =
        std::ranges::find_if(views, [&](auto* each) { return canvas->findChildRecursion(each); });
    ASSERT_NE(view, views.end());
    EXPECT_TRUE(dynamic_cast<ui::UIScrollViewExt*>(*view));
    EXPECT_FALSE((*view)->isShowSlider());
    EXPECT_FALSE((*view)->isEnableScrollX());
    EXPECT_TRUE((*view)->isEnableScrollY());
    const auto texts = findAll<TextShow>();
    const auto text =
        std::ranges::find_if(texts, [&](auto* each) { return (*view)->findChildRecursion(each); });
    ASSERT_NE(text, texts.end());
    EXPECT_TRUE((*text)->isClipBounds());
    EXPECT_EQ((*text)->getFontSize(), 22);
    EXPECT_EQ((*text)->getLayer()->getText().attributeAt(0).color.toARGB() & 0xFFFFFFu, 0x00FFFFu);
    EXPECT_FALSE(isShown("gongneng"));
    EXPECT_FALSE(server.received(0x2700));
    EXPECT_FALSE(server.received(0x3604));
}

/// The elder shows the way out of a mode's map, and nothing else.
class LeavingNpc : public NpcMenus {
protected:
    void prepare(sample::Realm& realm) override {
        NpcMenus::prepare(realm);
        for (sample::Npc& npc : sample::currentRegion(realm).npcs)
            npc.services = npc.id() == kElder ? 1u << 10 : npc.services;
    }
};

// The way out depends on the mode the player is in: the seal battle and the hall leave at once, the world
// boss, the endless trial and the quiz ask first; on an ordinary map the row does nothing.
TEST_F(LeavingNpc, TheWayOutLeavesTheModeThePlayerIsIn) {
    ASSERT_TRUE(openMenuOf(kElder));
    UserData& data = userData();
    struct Case {
        const char* mode;
        std::function<void(bool)> set;
        const char* question;
        uint16_t request;
    };
    const Case kCases[] = {
        {"seal battle", [&](bool on) { data.setSealBattleFlag(on); }, nullptr, 0x6504},
        {"world boss", [&](bool on) { data.setWorldBossFlag(on); },
         "Leave this battle? Your reward so far is kept.", 0x6902},
        {"endless trial", [&](bool on) { data.setEndLessTrialFlag(on); }, "Leave this place?", 0x6C53},
        {"quiz", [&](bool on) { data.setAnswerFlag(on); }, "Leave the quiz?", 0x6F09},
        {"hall", [&](bool on) { data.mapKind = on ? MapKind::OtherEvent : MapKind::OpenWorld; }, nullptr,
         0x7227},
    };
    const std::vector<uint16_t> kRequests{0x6504, 0x6902, 0x6C53, 0x6F09, 0x7227};
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.mode);
        server.forgetRequests();
        each.set(true);
        ASSERT_TRUE(tapText("Leave this place"));
        if (each.question) {
            ASSERT_TRUE(waitForConfirm());
            EXPECT_EQ(confirmText(), each.question);
            EXPECT_FALSE(server.received(each.request)) << "asked first";
            confirm();
        }
        auto request = server.next(each.request);
        EXPECT_EQ(request.type, each.request);
        if (each.request == 0x6504)
            EXPECT_EQ(request.id(), kElder);
        else
            EXPECT_TRUE(request.body.empty());
        each.set(false);
        // The stand-in server leaves these unanswered: the wait is let go of as a reply would.
        closeNetWait();
        runFor(0.3);
    }
    server.forgetRequests();
    ASSERT_TRUE(tapText("Leave this place"));
    runFor(0.5);
    EXPECT_EQ(confirmText(), "");
    for (const uint16_t type : kRequests)
        EXPECT_FALSE(server.received(type)) << std::hex << type;
}

/// The elder asks about her topics only.
class TopicsOnlyNpc : public NpcMenus {
protected:
    void prepare(sample::Realm& realm) override {
        NpcMenus::prepare(realm);
        for (sample::Npc& npc : sample::currentRegion(realm).npcs)
            npc.services = npc.id() == kElder ? 1u << 27 : npc.services;
    }
};

TEST_F(TopicsOnlyNpc, AListOfNoTopicsIsStillAListAndGetsThePanelWithRows) {
    server.replyTo(0x3604, Packet(0x3605).u8(0));
    ASSERT_TRUE(openMenuOf(kElder));
    EXPECT_TRUE(server.received(0x3604));
    EXPECT_TRUE(isShown("gongneng"));
}

// A topic's row shows its text, and its picture stands the right way up on the row's canvas, by its
// left middle at the canvas's left edge, halfway up.
TEST_F(TopicsOnlyNpc, ATopicsRowShowsItsPictureUprightAtTheLeftOfItsCanvas) {
    server.replyTo(0x3604, Packet(0x3605).u8(1).u32(7).string("Riddles of the road"));
    NpcMenu* menu = openMenuOf(kElder);
    ASSERT_TRUE(menu);
    NpcMenuUI* list = menu->getMenuList();
    ASSERT_EQ(list->rowCount(), 1u);
    const LayoutView::Component* button = list->rowButton(0);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getName(), "questiontopic");
    const LayoutView::Component* canvas = list->getNpcMenuItem("b2");
    ASSERT_TRUE(canvas);
    std::vector<engine::Sprite*> pictures;
    for (engine::Node* child : canvas->getChildren())
        collect(child, pictures);
    ASSERT_EQ(pictures.size(), 1u);
    const engine::Sprite& picture = *pictures.front();
    EXPECT_LT(picture.getScaleY(), 0);
    EXPECT_EQ(picture.getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(picture.getPosition(), engine::Point(0, canvas->getContentSize().height / 2));
    EXPECT_TRUE(waitForText("Riddles of the road"));
}

/// The elder with the topic bits of the case, and the riddles that the second of them names.
class TopicBitsNpc : public NpcMenus, public testing::WithParamInterface<std::pair<uint32_t, bool>> {
protected:
    void prepare(sample::Realm& realm) override {
        NpcMenus::prepare(realm);
        for (sample::Npc& npc : sample::currentRegion(realm).npcs)
            npc.services = npc.id() == kElder ? GetParam().first | (1u << 26) : npc.services;
    }
};

// Either topic bit asks for the topics once; the first of them takes the asking, so that with both the
// second lists its riddles.
TEST_P(TopicBitsNpc, AskForTheTopicsOnceAndListTheRiddlesOnlyBesideTheFirstBit) {
    server.replyTo(0x3604, Packet(0x3605).u8(0));
    ASSERT_TRUE(openMenuOf(kElder));
    EXPECT_EQ(server.next(0x3604).id(), kElder);
    EXPECT_FALSE(server.received(0x3604));
    EXPECT_TRUE(isShown("Repair worn gear"));
    EXPECT_EQ(isShown("Riddles"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(, TopicBitsNpc,
                         testing::Values(std::pair{1u << 27, false}, std::pair{1u << 18, false},
                                         std::pair{(1u << 27) | (1u << 18), true}));

TEST_F(NpcMenus, TheElderListsTheMissionsThatSheGivesAndTakesInTheirState) {
    ASSERT_TRUE(openMenuOf(kElder));
    EXPECT_EQ(server.next(0x2700).id(), kElder);
    EXPECT_TRUE(waitForText("The elder's call"));
    saveScreenshot("npc_menu_missions");
    ASSERT_TRUE(tap("close"));
    runFor(0.2);

    server.with([](sample::Realm& realm) {
        sample::QuestMission& mission = *realm.state<sample::Quests>().find(1001);
        mission.state = sample::QuestMission::kAccepted;
        mission.reached = 1;
    });
    tapUnit(kElder);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    EXPECT_TRUE(waitForText("The elder's call (to hand in)"));
}

TEST_F(NpcMenus, AMissionsButtonIsNamedTaskAndTaggedWithItsPlaceAndOpensItsWindow) {
    Packet missions = Packet(0x2701).u16(3);
    for (const auto& [id, name] : {std::pair{1001u, "The elder's call"}, {1002u, "Slimes"}, {1003u, "Herbs"}})
        missions.u32(id).u8(0).string(name).u16(1).u16(0);
    server.replyTo(0x2700, missions);
    ASSERT_TRUE(openMenuOf(kElder));
    EXPECT_TRUE(waitForText("Herbs"));
    // As the guide finds them: by the name "task" and the mission's place in the list.
    std::vector<std::pair<std::string, int>> buttons;
    for (const Widget& shown : widgets()) {
        if (shown.name == "task" || shown.name == "b1")
            buttons.emplace_back(shown.name, shown.node->getTag());
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre(std::pair("task", 0), std::pair("task", 1),
                                                       std::pair("task", 2)));
    // The guide's look-up takes any component of the name below the pane, the last row's first.
    const LayoutView::Component* found = NpcMenu::getNpcMenu()->getNpcMenuItem("task");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getTag(), 2);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getNpcMenuItem("b3"));
    // The first row is the layout's own, where the layout has it, and the next one follows it down.
    NpcMenuUI* list = NpcMenu::getNpcMenu()->getMenuList();
    const auto surfaces = findAll<ui::UESurfaceNode>();
    const auto surface =
        std::ranges::find_if(surfaces, [&](auto* each) { return list->findChildRecursion(each); });
    ASSERT_NE(surface, surfaces.end());
    LayoutView::Component* own = LayoutView(*surface).get("1");
    ASSERT_TRUE(own && own->isVisible());
    EXPECT_TRUE(own->findChildRecursion(list->rowButton(0)));
    const engine::Node* second = list->rowButton(1);
    while (second && second->getParent() != own->getParent())
        second = second->getParent();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getPositionX(), own->getPositionX());
    EXPECT_EQ(second->getPositionY(), own->getPositionY() + own->getHeigh());
    EXPECT_EQ(second->getTag(), 0) << "the row's place is its button's tag alone";
    // The stand-in's list holds "Herbs" nowhere: its row opens nothing.
    ASSERT_TRUE(tapText("Herbs"));
    runFrames(2);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
    EXPECT_FALSE(server.received(0x2702));

    // A mission of the task list opens its window in place of the menu, to take it on.
    ASSERT_TRUE(tapText("The elder's call"));
    ASSERT_TRUE(waitFor("js"));
    waitForReplies();
    EXPECT_EQ(NpcMenu::getNpcMenu(), nullptr);
    EXPECT_EQ(textOf("renwumingcheng"), "The elder's call");
}

/// Beside the statue, made a statue of the case's type, whose record names nobody.
class StatueOfType : public NpcMenus,
                     public testing::WithParamInterface<std::tuple<uint8_t, TextId, _LBTYPE>> {
protected:
    static constexpr uint32_t kStatue = 121;

    void prepare(sample::Realm& realm) override {
        placeRole(realm, sample::kTown, {34, 28});
        for (sample::Npc& npc : sample::currentRegion(realm).npcs) {
            if (npc.templateId == kStatue)
                npc.statueType = std::get<0>(GetParam());
        }
    }
};

// Without a best one the record's second figure reads as the type's word for none; the statue's note is the
// text of its type, with OK alone; its boards open on the page of its type.
TEST_P(StatueOfType, NamesNobodyInTheWordsOfItsTypeAndShowsItsOwnNoteAndBoards) {
    const auto& [type, nobody, page] = GetParam();
    ASSERT_TRUE(openMenuOf(makeId(sample::kNpcUnit, kStatue)));
    EXPECT_EQ(server.next(0x5C42).body, sample::Bytes{type});
    EXPECT_EQ(textOf("x4"), text(nobody));

    ASSERT_TRUE(tapText("About the statue"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), text(npcMenuText(52 + type)));
    const auto* box = findNode<PopUpUI>();
    ASSERT_TRUE(box && box->getOkAction());
    EXPECT_EQ(box->getOkAction()->toString(), "specilatips");
    EXPECT_TRUE(!box->getCancelAction() || box->getCancelAction()->toString().empty());
    EXPECT_EQ(box->getPListener(), NpcMenu::getNpcMenu());
    confirm();
    runFor(0.3);

    ASSERT_TRUE(tapText("Statue boards"));
    runFor(0.3);
    auto* boards =
        dynamic_cast<LeaderBoardContainer*>(NpcMenu::getNpcMenu()->getInnerStack()->getController());
    ASSERT_TRUE(boards);
    const engine::Node* expected = page == _LBTYPE::kLBLegion
                                       ? static_cast<engine::Node*>(boards->legionPage())
                                       : boards->pvpMatchPage();
    ASSERT_TRUE(expected);
    EXPECT_EQ(boards->shownPage(), expected);
}

// A refused record is told, and the menu waits on without a list until it is closed.
TEST_P(StatueOfType, ARefusedRecordIsToldAndBuildsNoList) {
    server.replyTo(0x5C42, Packet::refusal(0x5C43, "The statue is veiled."));
    tapUnit(makeId(sample::kNpcUnit, kStatue));
    tapUnit(makeId(sample::kNpcUnit, kStatue));
    ASSERT_TRUE(waitForText("The statue is veiled."));
    ASSERT_TRUE(runUntil([&] { return server.received(0x3606); }));
    runFor(1);
    ASSERT_TRUE(NpcMenu::getNpcMenu());
    EXPECT_EQ(NpcMenu::getNpcMenu()->getMenuList(), nullptr);
    // The waiting menu shows nothing and keeps no touch from the world.
    tapTile({36, 30});
    EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == engine::Point(36, 30); }));
}

INSTANTIATE_TEST_SUITE_P(, StatueOfType,
                         testing::Values(std::tuple{uint8_t(2), TextId{TextFile::Menu, 72},
                                                    _LBTYPE::kLBLegion},
                                         std::tuple{uint8_t(3), npcMenuText(56), _LBTYPE::kLBPvpMatch}));

/// Beside the battlemaster.
class BattlemasterMenu : public NpcMenus {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {37, 27}); }
};

TEST_F(BattlemasterMenu, TheMenuOpensTheBattlefieldListsThatItAskedForAndNoOther) {
    ASSERT_TRUE(openMenuOf(kBattlemaster));
    // As the answer to the activity hall's request would come.
    push(oneBattlefieldList());
    waitForReplies();
    EXPECT_EQ(findNode<BattlefieldList>(), nullptr);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());

    // The menu's own list opens over it, also when it comes after the wait has run out.
    server.replyTo(0x5C0B, {});
    ASSERT_TRUE(tap("Battlefields"));
    EXPECT_TRUE(server.received(0x5C0B));
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    push(oneBattlefieldList());
    waitForReplies();
    EXPECT_NE(findNode<BattlefieldList>(), nullptr);
    EXPECT_FALSE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
}

/// The elder offers every function of the use word, without the topics.
class EveryFunctionNpc : public NpcMenus {
protected:
    static constexpr uint32_t kEveryFunction = 0x07FFFFFF & ~(1u << 18);

    void prepare(sample::Realm& realm) override {
        NpcMenus::prepare(realm);
        for (sample::Npc& npc : sample::currentRegion(realm).npcs)
            npc.services = npc.id() == kElder ? kEveryFunction : npc.services;
    }

    /// A tap on the row of that function, as the list hands it on.
    bool touchFunction(NpcMenu& menu, int function) {
        LayoutView::Component* button = menu.getMenuList()->getNpcMenuItem(text(npcMenuText(function)));
        if (!button)
            return false;
        menu.onTouchFromUEComp(*button);
        return true;
    }
};

// Each function row sends its request or opens its screen on the menu's own stack; the goods of the fixed
// seller are asked of unit 4, not of the NPC.
TEST_F(EveryFunctionNpc, EachFunctionSendsItsRequestOrOpensItsScreenInside) {
    NpcMenu* menu = openMenuOf(kElder);
    ASSERT_TRUE(menu);
    const sample::Bytes elder = [] {
        sample::Packet packet(0);
        packet.id(kElder);
        return packet.body;
    }();
    struct Sent {
        int function;
        uint16_t request;
        sample::Bytes body;
    };
    const Sent kSent[] = {
        {4, 0x2600, elder},
        {9, 0x2600, elder},
        {22, 0x2600, elder},
        {26, 0x2600, elder},
        {48, 0x2600, {4, 0, 0, 0, 0, 0, 0, 0}},
        {18, 0x5C27, {}},
        {50, 0x5C40, {0}},
        {41, 0x7217, {}},
        {42, 0x7221, {}},
    };
    for (const Sent& each : kSent) {
        SCOPED_TRACE(each.function);
        server.forgetRequests();
        ASSERT_TRUE(touchFunction(*menu, each.function));
        const auto request = server.next(each.request);
        EXPECT_EQ(request.type, each.request) << "sent";
        EXPECT_EQ(request.body, each.body);
        closeNetWait();
        runFor(0.3);
        menu->getInnerStack()->closeMenu();
        runFor(0.3);
    }
    // The two repairs ask their fee of this NPC, for the worn gear and for all.
    for (const auto& [function, kind] : {std::pair{3, 1}, {30, 2}}) {
        SCOPED_TRACE(function);
        server.forgetRequests();
        ASSERT_TRUE(touchFunction(*menu, function));
        auto fee = server.next(0x280A);
        EXPECT_EQ(fee.u8(), kind);
        EXPECT_EQ(fee.id(), kElder);
        closeNetWait();
        runFor(0.3);
    }

    struct Opened {
        int function;
        std::function<bool(MenuController*)> is;
    };
    const auto boardsOn = [](auto page) {
        return [page](MenuController* screen) {
            auto* boards = dynamic_cast<LeaderBoardContainer*>(screen);
            return boards && boards->shownPage() == (boards->*page)();
        };
    };
    const Opened kOpened[] = {
        {16, [](MenuController* screen) { return dynamic_cast<NpcMarket*>(screen) != nullptr; }},
        {21, [](MenuController* screen) { return dynamic_cast<NpcSupply*>(screen) != nullptr; }},
        {28, [](MenuController* screen) { return dynamic_cast<CoinExchange*>(screen) != nullptr; }},
        {17, [](MenuController* screen) { return dynamic_cast<CDKeyExchange*>(screen) != nullptr; }},
        {15, [](MenuController* screen) { return dynamic_cast<LeaderBoardContainer*>(screen) != nullptr; }},
        {24, [](MenuController* screen) { return dynamic_cast<TOFMenuUI*>(screen) != nullptr; }},
        {47, boardsOn(&LeaderBoardContainer::battlePage)},
        {49, boardsOn(&LeaderBoardContainer::pvpMatchPage)},
    };
    for (const Opened& each : kOpened) {
        SCOPED_TRACE(each.function);
        ASSERT_TRUE(touchFunction(*menu, each.function));
        runFor(0.3);
        EXPECT_TRUE(each.is(menu->getInnerStack()->getController()));
        EXPECT_EQ(NpcMenu::getNpcMenu(), menu);
        menu->getInnerStack()->closeMenu();
        closeNetWait();
        runFor(0.3);
    }
}

// The functions' list bounces only when it holds more rows than its pane shows at once.
TEST_F(NpcMenus, TheListBouncesOnlyWithMoreRowsThanFitItsPane) {
    NpcMenu* menu = openMenuOf(kElder);
    ASSERT_TRUE(menu);
    const auto panelWith = [&](size_t rows) {
        const std::vector<std::string> names(rows, "Row");
        const std::vector<int8_t> icons(rows, NpcMenuEntry::kNoIcon);
        return engine::Ref<NpcMenuUI>(
            NpcMenuUI::getNpcMenuUI(menu->getNpc(), "", names, icons, nullptr, nullptr, {}, WorShipInfo{}));
    };
    const auto paneOf = [](NpcMenuUI& panel) {
        std::vector<ui::UESurfaceNode*> surfaces;
        collect(&panel, surfaces);
        return surfaces.empty() ? LayoutView() : LayoutView(surfaces.front());
    };
    const engine::Ref<NpcMenuUI> probe = panelWith(1);
    ASSERT_TRUE(probe);
    const LayoutView layout = paneOf(*probe);
    ASSERT_TRUE(layout.get("gongneng") && layout.get("1"));
    const auto fit = size_t(layout.get("gongneng")->getHeigh() / layout.get("1")->getHeigh());
    ASSERT_GT(fit, 0u);
    for (const auto& [rows, bounces] : {std::pair{fit, false}, {fit + 1, true}}) {
        SCOPED_TRACE(rows);
        const engine::Ref<NpcMenuUI> panel = panelWith(rows);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->rowCount(), rows);
        std::vector<qv::UIScrollView*> views;
        collect(paneOf(*panel).get("gongneng"), views);
        ASSERT_FALSE(views.empty());
        EXPECT_EQ(views.front()->isEnableElasticity(), bounces);
    }
}

// A worship's answer gives the statue a fresh menu, which asks for everything again, and shows the tip above
// it.
TEST_P(StatueOfType, AWorshipReplacesTheMenuByAFreshOneAndShowsItsTip) {
    NpcMenu* before = openMenuOf(makeId(sample::kNpcUnit, kStatue));
    ASSERT_TRUE(before);
    const engine::WeakRef<NpcMenu> old(before);
    server.forgetRequests();
    ASSERT_TRUE(tap(text(npcMenuText(50))));
    EXPECT_EQ(server.next(0x5C40).body, sample::Bytes{std::get<0>(GetParam())});
    ASSERT_TRUE(runUntil([&] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu() != old.get(); }));
    EXPECT_FALSE(old);
    EXPECT_TRUE(server.received(0x5C42));
    EXPECT_TRUE(server.received(0x3606));
    EXPECT_TRUE(runUntil([this] { return findNode<SpecilaTip>() != nullptr; }));
}

} // namespace
} // namespace test
