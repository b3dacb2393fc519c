#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/battle/autofight/OnHookFightUI.h"
#include "Classes/battle/autofight/OnHookMessages.h"
#include "Classes/battle/autofight/PickupUI.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/reward/vip/VipState.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "sample/server/modules/AutoFight.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

class AutoFightScreens : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        waitForReplies();
        MainUI::getInstance()->goOnHook();
        ASSERT_TRUE(waitFor("kqgj"));
        server.forgetRequests();
    }

    OnHookFightUI& settingsScreen() const { return *findNode<OnHookFightUI>(); }
    ProtectionAI& settings() const { return *userData().getProtectionAI(); }
};

TEST_F(AutoFightScreens, ChangesAreSentOnlyWhenTheScreenIsClosed) {
    saveScreenshot("autofight-settings");
    EXPECT_TRUE(settings().getBuyFunction());
    settingsScreen().getInputNum(250, OnHookSettings::kHpItem);
    EXPECT_EQ(textOf("textbox1"), "100");
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->threshold, 100);

    tap("button4");
    tap("button4");
    EXPECT_FALSE(server.received(0x590A));
    tap("close");
    ASSERT_EQ(server.next(0x590A).type, 0x590A);
    EXPECT_FALSE(findNode<OnHookFightUI>());
}

TEST_F(AutoFightScreens, AThresholdLabelTakesItsTapWhateverItsLayoutGivesIt) {
    auto* label = dynamic_cast<qv::UICompoment*>(find("textbox2")->node);
    ASSERT_TRUE(label);
    label->setEnable(false);
    settingsScreen().updateUI();
    tap("textbox2");
    EXPECT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
}

TEST_F(AutoFightScreens, StartingSavesFirstAndClosesOnSuccess) {
    tap("button6");
    tap("kqgj");
    EXPECT_EQ(server.next(0x590A).type, 0x590A);
    EXPECT_EQ(server.next(0x590E).type, 0x590E);
    waitForReplies();
    EXPECT_FALSE(findNode<OnHookFightUI>());
}

TEST_F(AutoFightScreens, StoppingFromTheSwitchBringsBackTheHudsStartButton) {
    userData().onHookActionStart(false);
    MainUI& hud = *MainUI::getInstance();
    hud.updateOnHookButton();
    settingsScreen().updateUI();
    ASSERT_TRUE(hud.getMenuButton(MainUI::kStopFightButton)->isVisible());
    tap("kqgj");
    EXPECT_EQ(server.next(0x5910).type, 0x5910);
    EXPECT_FALSE(userData().isOnHook());
    EXPECT_FALSE(hud.getMenuButton(MainUI::kStopFightButton)->isVisible());
    EXPECT_TRUE(hud.getMenuButton(MainUI::kAutoFightButton)->isVisible());
}

TEST_F(AutoFightScreens, APotionIsChosenOnlyFromTheListThatIsOpen) {
    OnHookFightUI& screen = settingsScreen();
    // No list, no choice.
    screen.goBack(OnHookFightUI::kItemChosen, 1);
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->templateId, 5001);

    screen.openSelect(OnHookSettings::kHpItem);
    ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
    runFrames(2);
    saveScreenshot("autofight-choice");
    ASSERT_TRUE(isShown("kw1"));
    const auto cells = findAll<ItemShow>();
    tap(*cells.back());
    screen.goBack(OnHookFightUI::kItemChosen, 1);
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->templateId, 5003);
    EXPECT_FALSE(screen.isSelecting());
    EXPECT_FALSE(isShown("kw1"));
    screen.goBack(OnHookFightUI::kItemChosen, 1);
    EXPECT_EQ(settings().getItem(OnHookSettings::kHpItem)->templateId, 5003);
}

TEST_F(AutoFightScreens, APotionOfTheListIsChosenFromItsDetails) {
    settingsScreen().openSelect(OnHookSettings::kMpItem);
    ASSERT_TRUE(runUntil([&] { return settingsScreen().isSelecting(); }));
    runFrames(2);
    tap(*findAll<ItemShow>().back());
    EXPECT_EQ(server.next(0x5914).body, Packet(0x5914).u32(5004).body);
    ASSERT_TRUE(
        runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getButtonWithIndex(0); }));
    runFor(1); // The pop-up takes no touch at first.
    saveScreenshot("autofight-choice-detail");
    tap(*findNode<ItemDetail>()->getButtonWithIndex(0));
    ASSERT_TRUE(runUntil([&] { return !findNode<ItemDetail>(); }));
    EXPECT_EQ(settings().getItem(OnHookSettings::kMpItem)->templateId, 5004);
    EXPECT_FALSE(isShown("kw1"));
}

TEST_F(AutoFightScreens, AMissingPrivilegeAsksAndTheBoxOutlivesTheScreen) {
    settings().getOnHookSetResponse()->canUseDrugs = false;
    settingsScreen().updateUI();
    EXPECT_TRUE(isShown("sm1"));
    tap("button3");
    EXPECT_THAT(confirmText(), testing::HasSubstr("privilege"));
    EXPECT_TRUE(settings().getBuyFunction());
    pressBack();
    runFrames(2);
    EXPECT_FALSE(findNode<OnHookFightUI>());
    // The offer is the world's: it waits for its answer.
    ASSERT_TRUE(findNode<PopUpUI>());
    cancel();
    runFrames(2);
    EXPECT_FALSE(findNode<PopUpUI>());
}

TEST_F(AutoFightScreens, TheBackKeyKeepsTheChangesForTheNextClose) {
    tap("button5");
    tap("kuang");
    type(std::string(20, '\b') + "gone fishing");
    pressBack();
    runFrames(2);
    ASSERT_FALSE(findNode<OnHookFightUI>());
    waitForReplies();
    EXPECT_FALSE(server.received(0x590A));

    MainUI::getInstance()->goOnHook();
    ASSERT_TRUE(waitFor("kqgj"));
    tap("close");
    const auto saved = server.next(0x590A);
    ASSERT_EQ(saved.type, 0x590A);
    EXPECT_EQ(saved.body[1], 1) << "team";
    EXPECT_THAT(settings().getChatInfo(), testing::HasSubstr("gone fishing"));
}

TEST_F(AutoFightScreens, TheChoiceStartsAtItsTemplateCellAndLeavesItEmptyWhenItCloses) {
    qv_uiedit::UEComponent* cell = nullptr;
    for (auto* component : findAll<qv_uiedit::UEComponent>())
        cell = component->getName() == "xia1" ? component : cell;
    ASSERT_TRUE(cell && cell->getParent());
    // Away from the pane's corner, so that the rows show whose place they take.
    const engine::Point place = cell->getPosition() + engine::Point(12, 4);
    cell->setPosition(place);
    const float width = cell->getContentSize().width;

    OnHookFightUI& screen = settingsScreen();
    for (int time = 0; time < 2; ++time) {
        screen.openSelect(OnHookSettings::kHpItem);
        ASSERT_TRUE(runUntil([&] { return screen.isSelecting(); }));
        waitForReplies();
    }
    std::vector<engine::Node*> rows;
    for (auto* component : findAll<qv_uiedit::UEComponent>()) {
        if (component->getName() == "xia1")
            rows.push_back(component);
    }
    ASSERT_EQ(rows.size(), 2u) << "the second list replaced the first";
    for (engine::Node* row : rows) {
        const int index = row == cell ? 0 : 1;
        EXPECT_EQ(row->getTag(), index);
        EXPECT_EQ(row->getPosition(), place + engine::Point(float(index) * width, 0)) << index;
        int pictures = 0;
        for (engine::Node* child : row->getChildren())
            pictures += dynamic_cast<ItemShow*>(child) && child->getTag() == 9;
        EXPECT_EQ(pictures, 1) << index;
    }

    screen.closeSelectUI();
    EXPECT_FALSE(isShown("kw1"));
    int left = 0;
    for (auto* component : findAll<qv_uiedit::UEComponent>())
        left += component->getName() == "xia1";
    EXPECT_EQ(left, 1);
    EXPECT_EQ(cell->getParent() != nullptr, true);
    EXPECT_FALSE(cell->getChildByTag(9));
    EXPECT_TRUE(cell->isVisible());
}

TEST_F(AutoFightScreens, PickingUpAndDecomposingOneQualityExcludeEachOther) {
    // The level that the world keeps, not the one that the role entered with.
    VipState::setCurVIPLevel(3);
    userData().setVipLevel(0);
    tap("sqsz");
    ASSERT_TRUE(waitFor("button1"));
    saveScreenshot("autofight-pickup");
    EXPECT_TRUE(settings().getPuWhiteFunction());
    tap("button3");
    // Its boxes carry an event of their own, which no close by event reaches.
    closeConfirmBox(PopUpEvent::None);
    runFrames(1);
    EXPECT_THAT(confirmText(), testing::HasSubstr("no longer be picked up"));
    cancel();
    EXPECT_TRUE(settings().getPuWhiteFunction());
    EXPECT_FALSE(settings().isFenjieWhite());
    tap("button3");
    confirm();
    EXPECT_FALSE(settings().getPuWhiteFunction());
    EXPECT_TRUE(settings().isFenjieWhite());

    VipState::setCurVIPLevel(2);
    userData().setVipLevel(3);
    tap("button4");
    EXPECT_THAT(confirmText(), testing::HasSubstr("VIP level 3"));
    cancel();
    EXPECT_FALSE(settings().isFenjieBlue());
}

} // namespace
} // namespace test
