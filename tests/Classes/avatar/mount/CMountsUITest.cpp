// The mount screen against the stand-in server's eight mounts: the list, choosing, riding, training, the
// notices of changed mounts, and what the screen does with a list that refuses or comes twice.

#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/avatar/mount/MountsInherit.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPImageBox.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "tests/Classes/avatar/mount/MountScreens.h"
#include "tests/support/game/LayoutOwn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// The look that Ember, the orange mount, is ridden in.
constexpr uint16_t kEmbersCoat = 3;

class Plain : public Screen {
public:
    bool init() override { return true; }
};

TEST_F(MountScreens, ThePopUpOfANewMountOpensTheListWithTheRiddenMountFirst) {
    push(Packet(0x6012).u16(801).u8(2).string("Ember"));
    ASSERT_TRUE(waitFor("tb"));
    tap("tb");
    waitForReplies();
    CMountsUI* screen = CMountsUI::getInstance(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getMountsNum(), 8);
    std::vector<std::string> names;
    for (const MountsInfo& mount : screen->getMountsInfo())
        names.push_back(mount.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Frostmane", "Sunrunner", "Dusk", "Bluewind", "Ember",
                                               "Ironhoof", "Meadow", "Cinder"}));
    EXPECT_EQ(nameIn(0), "Frostmane");
    EXPECT_EQ(stateIn(0), "Riding");
    EXPECT_TRUE(row(0).isVisible("xuanzhong"));
    EXPECT_FALSE(row(1).isVisible("xuanzhong"));
    EXPECT_TRUE(row(3).isVisible("xin")) << "Bluewind is new";
    EXPECT_EQ(levelIn(4), "Lv.56");

    EXPECT_EQ(screen->getChooseMounts().name, "Frostmane");
    EXPECT_EQ(screen->panel().textOf(CMounts::kName), "Frostmane");
    EXPECT_EQ(screen->panel().textOf(CMounts::kExp), "900/2600");
    EXPECT_EQ(screen->panel().textOf(CMounts::kAttribute1), "220(+22)");
    EXPECT_EQ(screen->panel().textOf(CMounts::kAttribute2), "160(+16)") << "attribute 3 stands second";
    EXPECT_EQ(screen->panel().textOf(CMounts::kAttribute3), "240(+24)");
    // The name is rich text in its own face, centred on its component whatever the layout gives it.
    const TextShow* name = nullptr;
    for (const engine::Node* child : screen->layout().get("name")->getChildren())
        name = name ? name : dynamic_cast<const TextShow*>(child);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getFontFace(), "song");
    EXPECT_EQ(name->getFontSize(), 22);
    EXPECT_EQ(name->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_TRUE(screen->layout().isVisible("b4"));
    EXPECT_FALSE(screen->layout().isVisible("b1"));
    EXPECT_TRUE(screen->layout().isVisible("b5"));
    EXPECT_TRUE(screen->layout().isVisible("b8")) << "level 60, below its highest grade";
    Player* rider = screen->panel().previewPlayer();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->getHorse(), 2);
    EXPECT_TRUE(row(0).has("xuanzhong"));
    saveScreenshot("mounts");

    push(Packet(0x6012).u16(801).u8(2).string("Ember"));
    ASSERT_TRUE(waitFor("tb"));
    tap("tb");
    waitForReplies();
    EXPECT_EQ(CMountsUI::getInstance(true), screen) << "an open screen is not opened again";
}

// Opened over the main menu, the screen hides it. Inheriting opens over the top screen of the game menu's
// chain, which it hides, even when the mounts stand in a chain of their own.
TEST_F(MountScreens, TheScreenHidesTheMainMenuAndInheritingOpensInTheGameMenusChain) {
    tap("nk2");
    ASSERT_TRUE(
        runUntil([] { return MainMenuUI::getInstance() && MainMenuUI::getInstance()->isFullVisible(); }));
    CMountsUI& overMenu = openMounts();
    EXPECT_EQ(overMenu.getFather(), MainMenuUI::getInstance());
    EXPECT_FALSE(MainMenuUI::getInstance()->isVisible());
    closeScreens();
    runFor(0.1);

    auto* beneath = engine::create<Plain>();
    openScreen(beneath);
    engine::Ref<engine::Node> holder = engine::makeRef<engine::Node>();
    GameScene::getInstance()->addChild(holder.get(), 100);
    {
        MenuManage own{holder.get()};
        own.setMenuController(CMountsUI::getInstance(false));
        waitForReplies();
        ASSERT_NE(CMountsUI::getInstance(true), nullptr);
        tap("b5");
        runFor(0.1);
        const auto* inherit = findNode<MountsInherit>();
        ASSERT_NE(inherit, nullptr);
        EXPECT_EQ(inherit->getControllerMenuManage(), mainScreenStack());
        EXPECT_EQ(inherit->getFather(), beneath);
        EXPECT_FALSE(beneath->isVisible());
        EXPECT_TRUE(CMountsUI::getInstance(true)->isVisible());
        closeScreens();
        own.closeMenu();
        runFor(0.1);
    }
    holder->removeFromParent();
}

// A top-up offered for training opens in the mounts' own chain; one offered for evolving opens in the game
// menu's.
TEST_F(MountScreens, ATrainingTopUpOpensInTheMountsChainAndAnEvolvingOneInTheGameMenus) {
    // The chain stands in the game menu beneath its boxes, so that the boxes take their taps.
    engine::Ref<engine::Node> holder = engine::makeRef<engine::Node>();
    GameScene::getInstance()->getGameMenu()->addChild(holder.get(), 1);
    {
        MenuManage own{holder.get()};
        own.setMenuController(CMountsUI::getInstance(false));
        waitForReplies();
        ASSERT_NE(CMountsUI::getInstance(true), nullptr);
        const auto rechargeIn = [this](const MenuManage* stack) {
            runFrames(2);
            return std::ranges::any_of(findAll<CardRecharge>(), [stack](const CardRecharge* recharge) {
                return recharge->getControllerMenuManage() == stack;
            });
        };

        server.replyTo(0x600F, Packet::refusal(0x6010, "You need gold."));
        tap("b2");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForReplies();
        ASSERT_TRUE(waitForConfirm());
        ASSERT_EQ(confirmText(), "You need gold.");
        confirm();
        EXPECT_TRUE(rechargeIn(&own));
        EXPECT_FALSE(rechargeIn(mainScreenStack()));
        waitForReplies();

        push(Packet(0x601C, 1).string("Top up to evolve?").u8(1));
        ASSERT_TRUE(waitForConfirm());
        confirm();
        EXPECT_TRUE(rechargeIn(mainScreenStack()));
        waitForReplies();
        closeScreens();
        own.closeMenu();
        runFor(0.1);
    }
    holder->removeFromParent();
}

// The screen chooses its own tab and holds it, whatever the layout gives the two tabs.
TEST_F(MountScreens, TheMountsTabIsChosenAndHeldAndThePetCardsTabIsNot) {
    for (const auto& [name, checked] : {std::pair{"button1", "false"}, std::pair{"button2", "true"}}) {
        setInFile(CMountsUI::kLayout, name, "isChecked", checked);
        setInFile(CMountsUI::kLayout, name, "enable", "true");
    }
    CMountsUI& mounts = openMounts();
    EXPECT_TRUE(mounts.layout().isChecked("button1"));
    EXPECT_FALSE(mounts.layout().get("button1")->isEnable());
    EXPECT_FALSE(mounts.layout().isChecked("button2"));
    EXPECT_TRUE(mounts.layout().get("button2")->isEnable());

    // Leaving for the pet cards puts the tabs back as they were, so the mounts come back on their own tab.
    mounts.layout().setChecked("button1", false);
    tap("button2");
    waitForReplies();
    ASSERT_TRUE(runUntil([] { return PetCardUI::getInstance(true) != nullptr; }));
    ASSERT_EQ(CMountsUI::getInstance(true), &mounts);
    EXPECT_TRUE(mounts.layout().isChecked("button1"));
    EXPECT_FALSE(mounts.layout().isChecked("button2")) << "the tap that left does not hold the pet cards tab";
}

TEST_F(MountScreens, ClosingTheScreenTakesTheRewardHubWithIt) {
    openMounts();
    const engine::Ref<GetRewardMainUI> hub(GetRewardMainUI::node(1, 0));
    ASSERT_EQ(GetRewardMainUI::getInstance(), hub.get());
    screen().setClosedEvent();
    runFrames(3);
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
    EXPECT_TRUE(hub->getClosed());
}

TEST_F(MountScreens, SortsTheRiddenMountFirstThenByGradeLevelAndExperience) {
    CMountsUI& mountsScreen = openMounts();
    auto mount = [](const char* name, uint8_t quality, uint8_t level = 1, int32_t exp = 0,
                    uint8_t riding = 0) {
        return MountsInfo{.name = name, .level = level, .riding = riding, .exp = exp, .quality = quality};
    };
    // What the screen holds after sorting, in its order.
    const auto held = [&] {
        std::string order;
        for (const auto& each : mountsScreen.getMountsInfo())
            order += each.name;
        return order;
    };
    std::vector<MountsInfo> mounts{mount("A", 2), mount("B", 3), mount("C", 2, 1, 0, 1), mount("D", 3)};
    mountsScreen.setMountsSort(mounts);
    EXPECT_EQ(held(), "CBDA");
    EXPECT_EQ(mounts[0].name, "C");

    mounts = {mount("E", 1, 5, 10), mount("F", 1, 5, -1), mount("G", 1, 6, 0), mount("H", 1, 5, 10)};
    mountsScreen.setMountsSort(mounts);
    EXPECT_EQ(held(), "GEHF") << "experience is compared signed, and ties keep their order";

    // A single mount is left as it is, and so is what the screen holds.
    std::vector<MountsInfo> one{mount("S", 1)};
    mountsScreen.setMountsSort(one);
    EXPECT_EQ(held(), "GEHF");
}

// The guide and the list find a row's parts by these tags plus the row's index.
TEST_F(MountsOpen, EachPartOfARowCarriesItsOwnTag) {
    EXPECT_EQ(screen().list().getParent(), static_cast<engine::Node*>(screen().layout().mainRoot()))
        << "the list stands on the layout";
    const std::pair<const char*, int> kParts[] = {{"leixing", 100},  {"zhuangtai", 1000}, {"xuanzhong", 2000},
                                                  {"xin", 2500},     {"dengji", 3000},    {"mingzi", 4000},
                                                  {"touxiang", 5000}};
    for (const size_t index : {size_t(0), size_t(6)}) {
        SCOPED_TRACE(index);
        const int i = int(index);
        const engine::Node* node = screen().list().rowNode(index);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getTag(), i + 1);
        EXPECT_EQ(screen().list().scrollView()->getComponentByTag(i + 1), node);
        EXPECT_EQ(row(index).root()->getParent(), node) << "the row's canvas";
        for (const auto& [name, tag] : kParts)
            EXPECT_EQ(row(index).get(name)->getTag(), tag + i) << name;
        EXPECT_TRUE(row(index).get("touxiang")->getChildByTag(5000 + i)) << "the item cell";
        // The name and the riding mark stand with their corner at half their box's height.
        for (const auto& [box, textTag] : {std::pair{"mingzi", 4000}, std::pair{"zhuangtai", 1500}}) {
            const engine::Node* holder = row(index).get(box);
            const engine::Node* text = holder->getChildByTag(textTag + i);
            ASSERT_NE(text, nullptr) << box;
            EXPECT_EQ(text->getAnchorPoint(), engine::Point()) << box;
            EXPECT_EQ(text->getPosition(), (engine::Point{0, holder->getContentSize().height / 2})) << box;
        }
    }
    EXPECT_EQ(stateIn(0), "Riding");
    EXPECT_EQ(nameIn(6), "Meadow");
    EXPECT_EQ(levelIn(6), "Lv.20");
}

// A row is made of the templates that it is handed, whichever they are; one that is not handed is left out.
TEST_F(MountsOpen, ARowIsMadeOfTheTemplatesItIsHanded) {
    const LayoutView& layout = screen().layout();
    auto* target = layout.get("leixing");
    auto* level = layout.get("dengji");
    const MountsInfo mount{.id = 1, .name = "Spare", .level = 7};
    engine::Ref<engine::Node> made(screen().list().createListItem(30, *target, nullptr, level, level, nullptr,
                                                                  nullptr, nullptr, nullptr, mount, 9));
    ASSERT_NE(made.get(), nullptr);
    EXPECT_EQ(made->getTag(), 10);
    EXPECT_EQ(made->getPosition(), (engine::Point{target->getPositionX(), target->getPositionY() + 30}));
    const auto* canvas = dynamic_cast<const ui::UEPCanvas*>(made->getChildByTag(109));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getName(), "leixing");
    const engine::Node* name = canvas->getChildByTag(4009);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getContentSize(), level->getContentSize()) << "a copy of the template handed as the name";
    EXPECT_EQ(name->getPosition(), level->getPosition());
    for (const int absent : {1009, 2009, 2509, 5009})
        EXPECT_EQ(canvas->getChildByTag(absent), nullptr) << absent;
}

// The template answers to a touch as the first row, but it holds no frame: the chosen row's frame only goes.
TEST_F(MountsOpen, TheRowTemplateChoosesTheFirstMountAndShowsNoFrame) {
    chooseRow(3);
    EXPECT_EQ(server.next(0x6013).u64(), 7003u);
    qv_uiedit::UEComponent* model = layoutsOwn(screen(), "leixing");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->getTag(), 100);
    ASSERT_NE(model, screen().list().rowCanvas(0));
    ui::UESurfaceNode* surface = screen().getSurface();
    surface->getTouchListener()->onTouchFromUEComp(surface, model);
    waitForReplies();
    EXPECT_EQ(screen().getChooseMounts().name, "Frostmane");
    EXPECT_EQ(server.next(0x6013).u64(), 7002u);
    EXPECT_FALSE(row(3).isVisible("xuanzhong"));
    EXPECT_FALSE(row(0).isVisible("xuanzhong"));
}

// Any component may be handed as the chosen row: one that is no row's canvas only takes the frame away.
TEST_F(MountsOpen, ChoosingWhatIsNoRowOnlyTakesTheFrameAway) {
    auto& list = const_cast<MountsList&>(screen().list());
    list.setChooseBox(row(3).get("mingzi"), 3);
    EXPECT_FALSE(row(0).isVisible("xuanzhong"));
    EXPECT_FALSE(row(3).isVisible("xuanzhong"));
    EXPECT_EQ(list.GetMountsKuang(), list.rowCanvas(0));
    EXPECT_EQ(list.getMountsTag(), 2000);
    qv::UICompoment* canvas = list.rowCanvas(3);
    list.setChooseBox(canvas, 3);
    EXPECT_TRUE(row(3).isVisible("xuanzhong"));
    EXPECT_EQ(list.GetMountsKuang(), list.rowCanvas(3));
    EXPECT_EQ(list.getMountsTag(), 2003);
    list.setChooseBox(canvas, 4);
    EXPECT_FALSE(row(3).isVisible("xuanzhong")) << "a canvas without the frame of that index is no row";
    EXPECT_EQ(list.getMountsTag(), 2003);
}

// The list lays its pane and rows out itself, whatever the layout gives them.
TEST_F(MountsOpen, TheRowsTakeTheirTouchesAndLieInTheirOrder) {
    const LayoutView& layout = screen().layout();
    const engine::Node* pane = layout.get("k2");
    EXPECT_EQ(pane->getParent(), layout.get("wk2"));
    EXPECT_EQ(pane->getZOrder(), 4) << "over the lines that part the rows";
    const MountsList& list = screen().list();
    EXPECT_EQ(list.getMountsTag(), 2000) << "the ridden mount's row is chosen";
    for (const size_t index : {size_t(0), size_t(6)}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(row(index).get("leixing")->isEnable());
        EXPECT_EQ(row(index).get("mingzi")->getZOrder(), 3);
        for (const char* part : {"touxiang", "dengji", "zhuangtai", "xin", "xuanzhong"})
            EXPECT_EQ(row(index).get(part)->getZOrder(), 1) << part;
        EXPECT_EQ(row(index).get("xuanzhong")->getPosition(), engine::Point());
        const auto* cell =
            dynamic_cast<const ItemShow*>(row(index).get("touxiang")->getChildByTag(5000 + int(index)));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->getLayerRect()) << "a framed cell";
        EXPECT_EQ(cell->getZOrder(), 1);
        EXPECT_EQ(cell->getAnchorPoint(), engine::Point());
    }
    chooseRow(6);
    EXPECT_EQ(list.getMountsTag(), 2006);
    EXPECT_EQ(list.GetMountsKuang(), list.rowCanvas(6));
}

TEST_F(MountsOpen, ChoosingARowShowsItsMountAndClearsItsNewMark) {
    chooseRow(3);
    EXPECT_EQ(server.next(0x6013).u64(), 7003u);
    EXPECT_EQ(screen().panel().textOf(CMounts::kName), "Bluewind");
    EXPECT_FALSE(row(3).isVisible("xin"));
    EXPECT_TRUE(row(3).isVisible("xuanzhong"));
    EXPECT_FALSE(row(0).isVisible("xuanzhong"));
    EXPECT_TRUE(screen().layout().isVisible("b1"));
    EXPECT_FALSE(screen().layout().isVisible("b8")) << "at its highest grade";
    EXPECT_FALSE(screen().layout().isVisible("but5"));

    chooseRow(6);
    EXPECT_EQ(screen().panel().textOf(CMounts::kName), "Meadow");
    EXPECT_FALSE(screen().layout().isVisible("b8")) << "level 20";
}

TEST_F(MountsOpen, EachMountOfTheStableIsRiddenInACoatOfItsOwn) {
    std::set<uint16_t> coats;
    for (const auto& mount : screen().getMountsInfo())
        EXPECT_TRUE(coats.insert(mount.horseId).second) << mount.name << " looks like another mount";
    EXPECT_EQ(coats.size(), 8u);
}

TEST_F(MountsOpen, RidingAnotherMountMovesTheMarkAndTheRolesHorse) {
    EXPECT_EQ(stateAnchorIn(0), qv::TextAnchor::Center) << "the list starts with its mark centred";
    chooseRow(4);
    row(4).show("xin");
    tap("b1");
    waitForReplies();
    EXPECT_EQ(server.next(0x6005).u64(), 7001u);
    EXPECT_EQ(stateIn(4), "Riding");
    EXPECT_FALSE(row(4).isVisible("xin")) << "a ridden mount is new no more";
    EXPECT_EQ(stateAnchorIn(4), qv::TextAnchor::Left) << "riding writes its mark at the left";
    EXPECT_EQ(stateIn(0), "");
    EXPECT_FALSE(screen().getMountsInfo()[0].rides());
    EXPECT_TRUE(screen().getMountsInfo()[4].rides());
    EXPECT_TRUE(screen().layout().isVisible("b4"));
    EXPECT_TRUE(runUntil([this] { return user().getHorse() == kEmbersCoat; }))
        << "the map's rider changes too, to Ember's own coat";
    EXPECT_EQ(screen().getMountsInfo()[0].name, "Frostmane") << "riding does not reorder the list";
    // Asked for the ridden mount, the screen chooses its row, wherever the list stands.
    chooseRow(2);
    EXPECT_EQ(screen().getUpMounts().name, "Ember");
    EXPECT_EQ(screen().list().GetClickMountsLabel(), 4);
    chooseRow(4);

    tap("b4");
    waitForReplies();
    EXPECT_EQ(stateIn(4), "");
    EXPECT_TRUE(screen().layout().isVisible("b1"));
    EXPECT_TRUE(runUntil([this] { return user().getHorse() == 0; }));

    server.replyTo(0x6005, Packet::refusal(0x6006, "You cannot ride here."));
    tap("b1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You cannot ride here.");
    EXPECT_EQ(stateIn(4), "");

    // A row that is none changes no mount and leaves the mark where it was.
    for (const int none : {-1, 8}) {
        screen().setMounstState(none);
        EXPECT_EQ(std::ranges::count_if(screen().getMountsInfo(), &MountsInfo::rides), 0) << none;
        EXPECT_EQ(screen().list().getRideMountsTag(), 4) << none;
    }
    // With none ridden it is the first mount, and the chosen row stays.
    chooseRow(2);
    EXPECT_EQ(screen().getUpMounts().name, "Frostmane");
    EXPECT_EQ(screen().list().GetClickMountsLabel(), 2);
}

TEST_F(MountsOpen, TheModelTurnsRoundAndTheArrowsSway) {
    const Player* rider = screen().panel().previewPlayer();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(screen().panel().direction(), 1);
    EXPECT_EQ(rider->getDirection(), 1) << "the preview turns from the way that it faces the viewer";
    tap("turnleft");
    tap("turnleft");
    EXPECT_EQ(screen().panel().direction(), 3) << "from 0 round to 3";
    EXPECT_EQ(rider->getDirection(), 3);
    tap("turnright");
    EXPECT_EQ(screen().panel().direction(), 0);
    EXPECT_EQ(rider->getDirection(), 0);
    EXPECT_TRUE(screen().layout().isChecked("turnright")) << "the arrows are toggles, and stay as tapped";
    EXPECT_FALSE(screen().layout().isChecked("turnleft"));
    const auto x = [this](const char* arrow) { return screen().layout().get(arrow)->getPositionX(); };
    const float left = x("turnleft");
    const float right = x("turnright");
    runFor(CMountsUI::kPulseSeconds);
    const float moved = x("turnleft") - left;
    EXPECT_FLOAT_EQ(std::abs(moved), CMountsUI::kPulseStep);
    EXPECT_FLOAT_EQ(x("turnright") - right, -moved) << "the arrows sway in opposite directions";
    runFor(CMountsUI::kPulseSeconds);
    EXPECT_FLOAT_EQ(x("turnleft"), left);
    EXPECT_FLOAT_EQ(x("turnright"), right);
}

TEST_F(MountsOpen, TrainingAsksThePriceThenFloatsTheGainAndTheNoticeFillsTheBar) {
    tap("b2");
    EXPECT_FALSE(netWaitShown()) << "the price question needs no wait";
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Train Frostmane for 1000 gold? It gains 120 experience.")
        << "the purse as the bag names it";
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(0x600F).u64(), 7002u);
    auto* gain = dynamic_cast<engine::LabelTTF*>(screen().layout().get("expimage")->getChildren()[1]);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->getString(), "+120");
    EXPECT_EQ(screen().panel().textOf(CMounts::kExp), "1020/2600");
    EXPECT_EQ(screen().getMountsInfo()[0].exp, 1020);

    server.replyTo(0x600F, Packet(0x6010, 10).string("You have too little gold to train."));
    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too little gold to train.");

    server.replyTo(0x601F, Packet::refusal(0x6020, "You need diamonds."));
    tap("b22");
    EXPECT_FALSE(netWaitShown()) << "nor does the super training's";
    ASSERT_TRUE(waitForConfirm());
    confirm();
    ASSERT_TRUE(waitForConfirm()) << "any other refusal offers a top-up";
    EXPECT_EQ(confirmText(), "You need diamonds.");
    confirm();
    EXPECT_EQ(server.next(0x4C00).type, 0x4C00) << "the recharge screen opens";
    waitForReplies();
    runFrames(quivane::CardRecharge::kFramesBeforeTouch + 2);
    tap("close");
    runFrames(2);

    server.replyTo(0x600D, Packet(0x600E).string(""));
    server.forgetRequests();
    tap("b2");
    runFor(1);
    EXPECT_EQ(confirmText(), "") << "an empty question asks nothing";
    EXPECT_TRUE(server.received(0x600D));
    EXPECT_FALSE(server.received(0x600F)) << "and trains nothing";
}

// Riding, fostering, evolving and choosing a row wait for their answer, which takes the wait away, a refusal
// too.
TEST_F(MountsOpen, EachAskingButtonWaitsUntilItsAnswerComes) {
    const struct {
        const char* button;
        size_t row;
        uint16_t request;
        Packet answer;
    } cases[] = {
        {"leixing", 3, 0x6013, Packet(0x6014)},
        {"b1", 4, 0x6005, Packet::refusal(0x6006, "You cannot ride here.")},
        {"b4", 0, 0x6005, Packet::refusal(0x6006, "You cannot ride here.")},
        {"b3", 0, 0x6007, Packet::refusal(0x6008, "")},
        {"b8", 0, 0x6019, Packet::refusal(0x601A, "Not now.")},
    };
    for (const auto& each : cases) {
        chooseRow(each.row);
        ASSERT_FALSE(netWaitShown()) << each.button;
        server.replyTo(each.request, std::vector<Packet>{});
        if (std::string_view(each.button) == "leixing")
            tap(*row(each.row).get("leixing"));
        else
            tap(each.button);
        EXPECT_NE(server.next(each.request).type, 0) << each.button;
        EXPECT_TRUE(netWaitShown()) << each.button;
        push(each.answer);
        EXPECT_FALSE(netWaitShown()) << each.button;
        server.restore(each.request);
    }
}

// The ride's answer says nothing of the mount: one that comes after the wait has run out and the player has
// chosen another row rides the mount that was asked for, and leaves the model on the chosen one.
TEST_F(MountsOpen, ALateRideAnswerRidesTheMountThatWasAskedFor) {
    chooseRow(4);
    server.replyTo(0x6005, std::vector<Packet>{});
    tap("b1");
    EXPECT_EQ(server.next(0x6005).u64(), 7001u);
    runFor(21);
    chooseRow(2);
    push(Packet(0x6006));
    EXPECT_TRUE(screen().getMountsInfo()[4].rides());
    EXPECT_FALSE(screen().getMountsInfo()[2].rides());
    EXPECT_EQ(stateIn(4), "Riding");
    EXPECT_EQ(stateIn(2), "");
    EXPECT_TRUE(screen().layout().isVisible("b1")) << "the chosen row's mount is not ridden";
    ASSERT_NE(screen().panel().previewPlayer(), nullptr);
    EXPECT_EQ(screen().panel().previewPlayer()->getHorse(), screen().getMountsInfo()[2].horseId)
        << "the model stays on the chosen mount";
}

// The price comes after the player has chosen another mount: its OK trains the mount that it is the price of,
// whose gain then floats over no other mount.
TEST_F(MountsOpen, ThePriceQuestionTrainsTheMountThatItWasAskedFor) {
    chooseRow(4);
    server.replyTo(0x600D, std::vector<Packet>{});
    tap("b2");
    EXPECT_EQ(server.next(0x600D).u64(), 7001u);
    chooseRow(0);
    push(Packet(0x600E).string("Train Ember for 1000 gold?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(server.next(0x600F).u64(), 7001u);
    // The gain is Ember's: it floats over no bar of the mount that is shown.
    const auto& floated = screen().layout().get("expimage")->getChildren();
    EXPECT_FALSE(std::ranges::any_of(
        floated, [](const engine::Node* child) { return dynamic_cast<const engine::LabelTTF*>(child); }));
}

// The foster and evolve answers say nothing of the mount: one that comes late, once the player has chosen
// another mount, opens nothing over it.
TEST_F(MountsOpen, ALateFosterOrEvolveAnswerOpensNothingOverAnotherMount) {
    Packet fosterInfo(0x6008);
    fosterInfo.u8(4);
    for (int index = 0; index < 4; ++index)
        fosterInfo.string("a").u16(1);
    fosterInfo.u32(400).u32(900).u32(90).u8(1);
    const struct {
        const char* button;
        uint16_t request;
        Packet answer;
        std::function<bool()> opened;
    } cases[] = {
        {"b3", 0x6007, fosterInfo, [this] { return screen().fosterScreen() != nullptr; }},
        {"b8", 0x6019, Packet(0x601A).u64(7001).u8(2).u8(3).u32(0).u32(77).u32(0),
         [this] { return screen().evolveDialog() != nullptr; }},
    };
    for (const auto& each : cases) {
        chooseRow(4);
        server.replyTo(each.request, std::vector<Packet>{});
        tap(each.button);
        EXPECT_EQ(server.next(each.request).u64(), 7001u) << each.button;
        runFor(21);
        chooseRow(2);
        push(each.answer);
        runFrames(2);
        EXPECT_FALSE(each.opened()) << each.button;
    }
}

// The answer to clearing a new mark says nothing of the mount: it clears the mark of the one it was asked
// for.
TEST_F(MountsOpen, ALateNewMarkAnswerClearsTheMarkOfTheMountItWasAskedFor) {
    server.replyTo(0x6013, std::vector<Packet>{});
    chooseRow(3);
    runFor(21);
    row(2).show("xin");
    chooseRow(2);
    push(Packet(0x6014));
    EXPECT_FALSE(row(3).isVisible("xin"));
    EXPECT_TRUE(row(2).isVisible("xin"));
    push(Packet(0x6014));
    EXPECT_FALSE(row(2).isVisible("xin"));
}

TEST_F(MountsOpen, ANoticeChangesOnlyItsMountAndALevelUpPlaysOverTheModel) {
    const std::vector<MountsInfo> before = screen().getMountsInfo();
    push(changed(9999, 80));
    EXPECT_EQ(screen().getMountsInfo()[0].level, before[0].level);
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), 0) << "a mount not in the list plays nothing";

    // New values at the same level are taken without the level-up.
    push(changed(7002, before[0].level));
    EXPECT_EQ(screen().panel().textOf(CMounts::kAttribute1), "300(+30)");
    EXPECT_EQ(screen().getMountsInfo()[0].power, 4000);
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), 0) << "the same level plays nothing";

    push(changed(7002, 61));
    EXPECT_EQ(screen().getMountsInfo()[0].level, 61);
    EXPECT_EQ(screen().getMountsInfo()[0].name, "Frostmane");
    EXPECT_EQ(levelIn(0), "Lv.61");
    EXPECT_EQ(screen().panel().textOf(CMounts::kAttribute1), "300(+30)");
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kMountLevelUp);
    runFrames(2);
    const engine::Node* stage = screen().layout().get("shengji");
    EXPECT_TRUE(std::ranges::any_of(findAll<ui::SimpleAnimat>(), [&](const engine::Node* shown) {
        return shown->getParent() == stage;
    })) << "over the model";

    push(refused(changed(7002, 70)));
    EXPECT_EQ(screen().getMountsInfo()[0].level, 61) << "a refused notice is ignored";
}

// An evolved mount's notice brings its new grade: its row writes the name in the new grade's colour and
// frames the icon anew.
TEST_F(MountsOpen, ANoticeOfANewGradeRecoloursTheRowsNameAndIcon) {
    const auto cell = [this] {
        const engine::Node* icon = row(0).get("touxiang");
        const auto* shown = icon ? dynamic_cast<const ItemShow*>(icon->getChildByTag(5000)) : nullptr;
        return shown ? shown->getData() : nullptr;
    };
    // The information side writes the chosen mount's name in the same colour.
    const auto panelColour = [this] {
        for (const engine::Node* child : screen().layout().get("name")->getChildren()) {
            if (const auto* text = dynamic_cast<const TextShow*>(child); text && text->getLayer())
                return text->getLayer()->getText().attributeAt(0).color;
        }
        return qv::COLOR_CLEAR;
    };
    EXPECT_EQ(panelColour(), ofQuality(3));
    ASSERT_TRUE(cell());
    EXPECT_EQ(cell()->quality, 3) << "Frostmane's grade";
    EXPECT_EQ(cell()->iconId, 802);
    EXPECT_EQ(nameColourIn(0), ofQuality(3));
    EXPECT_EQ(nameColourIn(6), ofQuality(1)) << "Meadow";

    Packet notice(0x6011);
    notice.u64(7002).u8(60).u32(900).u32(2600);
    for (uint16_t value : {220, 240, 160, 200, 22, 24, 16, 20})
        notice.u16(value);
    push(notice.u32(4000).u8(4));
    EXPECT_EQ(nameIn(0), "Frostmane");
    EXPECT_EQ(nameColourIn(0), ofQuality(4));
    EXPECT_EQ(panelColour(), ofQuality(4));
    ASSERT_TRUE(cell());
    EXPECT_EQ(cell()->quality, 4);
    EXPECT_EQ(cell()->iconId, 802);
    EXPECT_EQ(levelIn(0), "Lv.60");
}

// A notice writes anew what a row holds, and makes nothing that the row has lost.
TEST_F(MountsOpen, ANoticeRedrawsOnlyThePartsThatTheRowHolds) {
    using Tag = MountsList::Tag;
    const auto holder = [&](const char* box) { return row(0).get(box); };
    ASSERT_TRUE(holder("dengji") && holder("mingzi") && holder("touxiang"));
    holder("dengji")->removeChildByTag(Tag::kLevelTextTag);
    holder("touxiang")->removeChildByTag(Tag::kIconTag);
    push(changed(7002, 61));
    EXPECT_EQ(screen().getMountsInfo()[0].level, 61);
    EXPECT_EQ(holder("dengji")->getChildByTag(Tag::kLevelTextTag), nullptr);
    EXPECT_EQ(holder("touxiang")->getChildByTag(Tag::kIconTag), nullptr);
    EXPECT_EQ(textIn(0, "mingzi", Tag::kNameTag), "Frostmane");
}

// The panel's texts stand on the mount screen's components: the name centred and as wide as the screen, the
// others from the left edge at half the height and as wide as their component; the preview fills its canvas.
TEST_F(MountsOpen, ThePanelLaysItsTextsAndPreviewOnTheScreensComponents) {
    const auto textIn = [this](const char* component) -> const TextShow* {
        for (const engine::Node* child : screen().layout().get(component)->getChildren()) {
            if (const auto* text = dynamic_cast<const TextShow*>(child))
                return text;
        }
        return nullptr;
    };
    const engine::Node* nameBox = screen().layout().get("name");
    const TextShow* name = textIn("name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getContentSize().width, std::trunc(ui::UEEditDecode::getRealUsedScreenSize().width));
    EXPECT_NE(name->getContentSize().width, nameBox->getContentSize().width) << "not its component's width";
    EXPECT_EQ(name->getPosition(),
              (engine::Point{nameBox->getContentSize().width / 2, nameBox->getContentSize().height / 2}));
    for (const char* component : {"exp", "s1", "s2", "s3", "s4", "shili1"}) {
        const engine::Size box = screen().layout().get(component)->getContentSize();
        const TextShow* text = textIn(component);
        ASSERT_TRUE(text) << component;
        EXPECT_EQ(text->getAnchorPoint(), (engine::Point{0, 0.5f})) << component;
        EXPECT_EQ(text->getPosition(), (engine::Point{0, box.height / 2})) << component;
        EXPECT_EQ(text->getContentSize().width, std::trunc(box.width)) << component;
    }
    const engine::Node* canvas = screen().layout().get("zuoqikuang");
    const engine::Node* preview = screen().panel().previewPlayer()->getParent();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getParent(), canvas);
    EXPECT_EQ(preview->getContentSize(), canvas->getContentSize());
    EXPECT_EQ(preview->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(preview->getPosition(),
              (engine::Point{canvas->getContentSize().width / 2, canvas->getContentSize().height / 2}));
}

// Evolving is offered from level 55 on, below the mount's highest grade; the mark of the highest grade never
// shows beside the button.
TEST_F(MountsOpen, EvolvingIsOfferedFromLevelFiftyFive) {
    ASSERT_TRUE(screen().layout().isVisible("b8")) << "Frostmane, level 60, grade 3 of 5";
    screen().layout().show("but5");
    push(changed(7002, 54));
    EXPECT_FALSE(screen().layout().isVisible("b8"));
    EXPECT_FALSE(screen().layout().isVisible("but5"));
    screen().layout().show("but5");
    push(changed(7002, 55));
    EXPECT_TRUE(screen().layout().isVisible("b8"));
    EXPECT_FALSE(screen().layout().isVisible("but5"));
}

// An experience past the signed range reads negative: the bar stays empty rather than wrapping to full width.
TEST_F(MountsOpen, ANegativeExperienceLeavesTheBarEmpty) {
    Packet notice(0x6011);
    notice.u64(7002).u8(60).u32(0xFFFFFF9Cu).u32(3000);
    for (uint16_t value : {300, 310, 320, 330, 30, 31, 32, 33})
        notice.u16(value);
    push(notice.u32(4000).u8(3));
    EXPECT_EQ(screen().panel().textOf(CMounts::kExp), "-100/3000");
    EXPECT_EQ(screen().layout().get("jingyan")->getContentSize().width, 0);
}

// The panel sizes the bar by the mount's share of its next level, writes the level in picture digits (each
// time in place of the last) and the power, whatever the notice changed.
TEST_F(MountsOpen, TheBarTheDigitsAndThePowerFollowTheMount) {
    const auto notice = [](uint8_t level, uint32_t exp, uint32_t expMax) {
        Packet packet(0x6011);
        packet.u64(7002).u8(level).u32(exp).u32(expMax);
        for (uint16_t value : {300, 310, 320, 330, 30, 31, 32, 33})
            packet.u16(value);
        return packet.u32(4100).u8(3);
    };
    auto* bar = screen().layout().get<qv::UICompoment>("jingyan");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isClipBounds());
    const float opened = bar->getContentSize().width;
    push(notice(60, 3000, 3000));
    const float full = bar->getContentSize().width;
    ASSERT_GT(full, 0);
    EXPECT_EQ(opened, std::trunc(full * 900 / 2600)) << "Frostmane has 900 of 2600";
    struct Case {
        uint32_t exp, expMax;
        float width;
    };
    for (const auto& [exp, expMax, width] : {Case{1500, 3000, std::trunc(full / 2)}, Case{0, 3000, 0},
                                             Case{5, 0, full}, Case{4000, 3000, full}}) {
        push(notice(60, exp, expMax));
        EXPECT_EQ(bar->getContentSize().width, width) << exp << "/" << expMax;
    }

    for (const uint8_t level : {61, 7}) {
        push(notice(level, 10, 3000));
        const engine::Node* canvas = screen().layout().get("level");
        ASSERT_EQ(canvas->getChildren().size(), 1u) << "the number replaces the one before";
        const auto* digits = dynamic_cast<const engine::LabelAtlas*>(canvas->getChildren()[0]);
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->getString(), std::to_string(level));
        EXPECT_EQ(digits->getAnchorPoint(), (engine::Point{0, 0.5f}));
        EXPECT_EQ(digits->getScaleY(), -1);
    }
    EXPECT_EQ(screen().panel().textOf(CMounts::kAttribute4), "330(+33)");
    EXPECT_EQ(screen().panel().textOf(CMounts::kPower), "4100");
}

// A row's parts let its touches through to its canvas, though the layout gives their templates touches.
TEST_F(MountScreens, TheRowsPartsTakeNoTouchesWhateverTheirTemplates) {
    constexpr std::array kParts{"touxiang", "mingzi", "dengji", "zhuangtai", "xin", "xuanzhong"};
    for (const char* part : kParts)
        setInFile(CMountsUI::kLayout, part, "enable", "true");
    CMountsUI& mounts = openMounts();
    ASSERT_GT(mounts.list().size(), 1u);
    for (const char* part : kParts) {
        EXPECT_FALSE(mounts.layout().get(part)->isEnable()) << part;
        EXPECT_FALSE(row(1).get(part)->isEnable()) << part;
    }
    EXPECT_TRUE(mounts.list().rowCanvas(1)->isEnable());
}

// The window parts at most its first four rows with fixed lines, a short list does not bounce, and the last
// ridden mount, else the first, is the chosen and the ridden row.
TEST_F(MountScreens, TheListsLinesBounceAndDefaultFollowItsMounts) {
    struct Case {
        std::vector<uint8_t> riding;
        bool bounces;
        size_t lines;
    };
    const Case kCases[] = {
        {{0}, false, 1},
        {{0, 0, 0, 0, 0}, false, 4},
        {{0, 0, 0, 0, 0, 0}, true, 4},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, 4},
        {{1, 0, 1, 0}, false, 4},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.riding.size());
        Packet list(0x6002);
        list.u8(1).u32(uint32_t(each.riding.size()));
        for (size_t mount = 0; mount < each.riding.size(); ++mount)
            writeMount(list, 500 + mount, "M" + std::to_string(mount), 1, 2, 10, each.riding[mount], 4);
        server.replyTo(0x6001, list);
        quivane::CMountsUI& mounts = openMounts();
        const quivane::MountsList& rows = mounts.list();
        EXPECT_EQ(mounts.layout().get<ui::UEPScrollPan>("k2")->getUIScrollView()->isEnableElasticity(),
                  each.bounces);
        std::vector<const engine::Node*> lines;
        for (const engine::Node* child : mounts.layout().get("wk2")->getChildren()) {
            if (dynamic_cast<const ui::UEPImageBox*>(child) && child->isVisible())
                lines.push_back(child);
        }
        ASSERT_EQ(lines.size(), each.lines);
        // Each line a row below the one before, from the template's place.
        const engine::Node& model = *mounts.layout().get("xian");
        const float rowHeight = mounts.layout().get("leixing")->getContentSize().height;
        std::ranges::sort(lines, {}, [&](const engine::Node* line) {
            return (line->getPositionY() - model.getPositionY()) / rowHeight;
        });
        for (size_t line = 0; line < lines.size(); ++line) {
            EXPECT_FLOAT_EQ(lines[line]->getPositionX(), model.getPositionX()) << line;
            EXPECT_FLOAT_EQ(lines[line]->getPositionY(), model.getPositionY() + float(line) * rowHeight)
                << line;
            EXPECT_EQ(lines[line]->getAnchorPoint(), model.getAnchorPoint()) << line;
        }
        // The screen orders the rows: the default is the last row that shows the riding mark, else the first.
        size_t riders = 0;
        int ridden = 0;
        for (size_t index = 0; index < rows.size(); ++index) {
            if (stateIn(index) == "Riding") {
                ++riders;
                ridden = int(index);
            }
        }
        EXPECT_EQ(riders, size_t(std::count(each.riding.begin(), each.riding.end(), 1)));
        EXPECT_EQ(rows.getRideMountsTag(), ridden);
        EXPECT_EQ(rows.getRideMounts(), rows.rowCanvas(size_t(ridden)));
        EXPECT_EQ(rows.getMountsTag(), 2000 + ridden);
        mounts.setClosedEvent();
        runFor(0.1);
    }
}

TEST_F(MountScreens, AListWithOneMountOrNoneOffersNoInheritance) {
    Packet one(0x6002);
    one.u8(1).u32(1);
    writeMount(one, 42, "Solo", 1, 2, 60, 0, 2);
    server.replyTo(0x6001, one);
    openMounts();
    EXPECT_EQ(nameIn(0), "Solo");
    EXPECT_TRUE(row(0).isVisible("xuanzhong"));
    EXPECT_FALSE(screen().layout().isVisible("b8")) << "at its highest grade";
    tap("b5");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "You need at least two mounts for that.");
    const auto* box = findNode<PopUpUI>();
    ASSERT_TRUE(box && box->getOkAction());
    EXPECT_EQ(box->getOkAction()->toString(), "mi_err1");
    screen().setClosedEvent();
    runFor(0.1);
    EXPECT_EQ(confirmText(), "You need at least two mounts for that.") << "the box answers to nobody";
    confirm();
    server.replyTo(0x6001, Packet(0x6002).u8(0).u32(0));
    openMounts();
    EXPECT_EQ(screen().getMountsNum(), 0);
    EXPECT_FALSE(screen().layout().isVisible("b5"));
    EXPECT_FALSE(screen().layout().isVisible("b8"));
    for (const char* part : {"leixing", "touxiang", "mingzi", "dengji", "zhuangtai", "xin", "xian"})
        EXPECT_FALSE(screen().layout().isVisible(part)) << part;
    tap("b1");
    tap("b3");
    EXPECT_FALSE(server.received(0x6005) || server.received(0x6007)) << "no mount is chosen";
}

// The chosen row is kept in a byte: a touch on a row past it chooses nothing, rather than another mount.
TEST_F(MountScreens, ARowPastTheLastThatAByteCountsChoosesNothing) {
    constexpr size_t kMounts = 257;
    Packet list(0x6002);
    list.u8(1).u32(uint32_t(kMounts));
    for (size_t mount = 0; mount < kMounts; ++mount)
        writeMount(list, 900 + mount, "M" + std::to_string(mount), 1, 2, 10, 0, 4);
    server.replyTo(0x6001, list);
    openMounts();
    ASSERT_EQ(screen().list().size(), kMounts);
    chooseRow(255);
    EXPECT_EQ(server.next(0x6013).u64(), 900u + 255);
    EXPECT_EQ(screen().list().getMountsTag(), 2000 + 255);

    chooseRow(256);
    EXPECT_FALSE(server.received(0x6013));
    EXPECT_EQ(screen().list().GetClickMountsLabel(), 255);
    EXPECT_EQ(screen().list().getMountsTag(), 2000 + 255);
    EXPECT_FALSE(row(256).isVisible("xuanzhong"));
}

TEST_F(MountScreens, ARefusedListClosesTheScreenAndASecondListIsDropped) {
    server.replyTo(0x6001, Packet(0x6002, 1).string("Your stable is closed.").u8(1));
    openScreen(CMountsUI::getInstance(false));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Your stable is closed.");
    confirm();
    runFor(0.1);
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);

    server.restore(0x6001);
    openMounts();
    push(Packet(0x6002).u8(0).u32(0));
    EXPECT_EQ(screen().getMountsNum(), 8);
    EXPECT_EQ(screen().list().size(), 8u);
}

// The screen is built by its list: what comes before it finds no panel to draw on and no mount to train.
TEST_F(MountScreens, RepliesBeforeTheListChangeNothingAndARefusedListOfAnotherKindIsAWarning) {
    server.replyTo(0x6001, std::vector<Packet>{});
    quivane::openScreen(CMountsUI::getInstance(false));
    runFrames(2);
    ASSERT_NE(CMountsUI::getInstance(true), nullptr);
    push(Packet(0x6010).u32(120));
    push(Packet(0x6020).u32(120));
    push(Packet(0x6010, 3).string("Top up to train?"));
    push(changed(7002, 9));
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(screen().getMountsNum(), -1);
    EXPECT_EQ(screen().layout().surface(), nullptr);

    push(Packet(0x6002, 2).string("The stable is being swept.").u8(0));
    runFor(0.1);
    EXPECT_EQ(warningLine(), "The stable is being swept.");
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
}

// The list is asked for without a wait of its own: it leaves alone a wait that another request holds.
TEST_F(MountScreens, TheListLeavesTheWaitOfAnotherRequestRunning) {
    server.replyTo(0x6001, std::vector<Packet>{});
    quivane::openScreen(CMountsUI::getInstance(false));
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    showNetWait();
    push(Packet(0x6002).u8(0).u32(0));
    EXPECT_EQ(screen().getMountsNum(), 0);
    EXPECT_TRUE(netWaitShown());
}

TEST_F(MountScreens, WithoutItsLayoutTheListClosesTheScreen) {
    loseFile(quivane::CMountsUI::kLayout);
    quivane::openScreen(CMountsUI::getInstance(false));
    waitForReplies();
    runFor(0.1);
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
}

} // namespace
} // namespace test
