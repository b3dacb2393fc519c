// The profession change as the server offers it: the offers, switching between them, a refusal and the
// change.

#include "Classes/avatar/profession/ChangeProMenu.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

Packet offer(std::initializer_list<uint8_t> codes) {
    Packet notice(0x2730);
    notice.u16(codes.size());
    for (const uint8_t code : codes)
        notice.u8(code);
    return notice;
}

class ProfessionChange : public InGame {
protected:
    ChangeProMenu* offered(std::initializer_list<uint8_t> codes) {
        push(offer(codes));
        runFrames(2);
        return findNode<ChangeProMenu>();
    }
    const Player* figure(const ChangeProMenu& menu) const {
        auto* canvas = menu.layout().get("zhiye");
        for (engine::Node* child : canvas ? canvas->getChildren() : engine::ChildList())
            if (auto* player = dynamic_cast<Player*>(child))
                return player;
        return nullptr;
    }
    /// The gap between the first two lines of the description.
    float descriptionLineGap(const ChangeProMenu& menu) const {
        auto* canvas = menu.layout().get("zyms");
        for (engine::Node* child : canvas ? canvas->getChildren() : engine::ChildList())
            if (auto* view = dynamic_cast<TextShowParse*>(child)) {
                const qv::TextLayer& layer = *view->getLayer();
                if (layer.getLineCount() < 2)
                    return -1;
                return layer.getLine(1)->getY() - layer.getLine(0)->getY() - layer.getLine(0)->getH();
            }
        return -1;
    }
};

TEST_F(ProfessionChange, ShowsBothOffersAndSwitchesBetweenThem) {
    ChangeProMenu* menu = offered({2, 3});
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->layout().isVisible("zy2"));
    EXPECT_TRUE(menu->layout().isVisible("zy3"));
    EXPECT_TRUE(menu->layout().isChecked("zy2"));
    EXPECT_EQ(menu->chosenIndex(), 0);
    // Each toggle shows the pictures of its offer's row.
    const auto toggleImages = [&](const char* name) {
        const auto* toggle = menu->layout().find<ui::UEPToggleButton>(name);
        return std::pair(toggle->getImgTextUp()->path, toggle->getImgTextDown()->path);
    };
    const std::string job = "ui_edit/res/big_picture/job/";
    EXPECT_EQ(toggleImages("zy2"), std::pair(job + "zz_jopb2.png", job + "zz_jopa2.png"));
    EXPECT_EQ(toggleImages("zy3"), std::pair(job + "zz_jopb10.png", job + "zz_jopa10.png"));
    EXPECT_TRUE(
        showsText("Holds the line behind a wall of steel, and draws the foe's blows away from friends."));
    EXPECT_EQ(descriptionLineGap(*menu), 4);
    const Player* guardian = figure(*menu);
    ASSERT_NE(guardian, nullptr);
    EXPECT_TRUE(guardian->isDisplay());
    EXPECT_EQ(guardian->getPro(), 2);
    EXPECT_EQ(guardian->getWeaponType(), 1);
    EXPECT_EQ(menu->preview().effect(), 0);
    runFor(1.4);
    EXPECT_EQ(menu->preview().effect(), 1);
    saveScreenshot("profession-change");

    tap("zy3");
    EXPECT_EQ(menu->chosen(), 1u);
    EXPECT_TRUE(menu->layout().isChecked("zy3"));
    EXPECT_FALSE(menu->layout().isChecked("zy2"));
    EXPECT_TRUE(showsText("Trades armour for fury: every wound taken makes the next blow land harder."));
    EXPECT_EQ(figure(*menu)->getPro(), 3);
    EXPECT_EQ(menu->preview().effect(), 0);

    // The toggle that is on stays on, and nothing is rebuilt.
    const Player* berserker = figure(*menu);
    tap("zy3");
    EXPECT_TRUE(menu->layout().isChecked("zy3"));
    EXPECT_EQ(figure(*menu), berserker);
}

TEST_F(ProfessionChange, ARefusalKeepsTheChoiceAndAnAcceptedChangeClosesAndChangesTheProfession) {
    ChangeProMenu* menu = offered({2, 3});
    ASSERT_NE(menu, nullptr);
    tap("zy3");
    server.replyTo(0x2731, Packet::refusal(0x2732, "Come back after the trial."));
    tap("qd");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Berserker"));
    confirm();
    EXPECT_EQ(server.next(0x2731).u8(), 3u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Come back after the trial.");
    ASSERT_EQ(findNode<ChangeProMenu>(), menu);
    EXPECT_EQ(menu->chosen(), 1u);
    EXPECT_TRUE(menu->layout().isChecked("zy3"));

    server.restore(0x2731);
    tap("qd");
    confirm();
    EXPECT_EQ(server.next(0x2731).u8(), 3u);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<ChangeProMenu>(), nullptr);
    EXPECT_EQ(user().getPro(), 3);
}

TEST_F(ProfessionChange, AnOfferThatTheTableLacksShowsOnlyItsPictureAndAsksNothing) {
    // Only the first two codes count. The first, 7, has no row: its toggle is chosen, and shows its
    // picture, which the content lacks, but no description or model.
    allowMissing("job7.png");
    allowMissing("job9.png");
    ChangeProMenu* menu = offered({7, 4, 5});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->offers().size(), 2u);
    EXPECT_TRUE(menu->layout().isVisible("zy2"));
    EXPECT_TRUE(menu->layout().isVisible("zy3"));
    EXPECT_EQ(menu->chosen(), 0u);
    EXPECT_TRUE(menu->layout().isChecked("zy2"));
    EXPECT_EQ(figure(*menu), nullptr);
    EXPECT_THAT(logged(), HasSubstr("job7.png"));
    tap("qd");
    runFor(1);
    EXPECT_EQ(confirmText(), "");
    tap("zy3");
    ASSERT_NE(figure(*menu), nullptr);
    EXPECT_EQ(figure(*menu)->getPro(), 4);
    tap("close");
    runFrames(2);

    const struct {
        std::initializer_list<uint8_t> codes;
        bool firstToggle;
    } notices[] = {{{}, false}, {{9}, true}};
    for (const auto& [codes, firstToggle] : notices) {
        menu = offered(codes);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->layout().isVisible("zy2"), firstToggle);
        EXPECT_FALSE(menu->layout().isVisible("zy3"));
        EXPECT_EQ(figure(*menu), nullptr);
        EXPECT_EQ(menu->layout().get("zy1")->getChildrenCount(), 1) << "the current profession's name";
        tap("qd");
        runFor(1);
        EXPECT_EQ(confirmText(), "");
        tap("close");
        runFrames(2);
        EXPECT_EQ(findNode<ChangeProMenu>(), nullptr);
    }
    EXPECT_FALSE(server.received(0x2731));
}

TEST_F(ProfessionChange, ARefusedOrCutNoticeOpensNothingAndClosesNothing) {
    tap("nk2");
    runFrames(2);
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    push(Packet::refusal(0x2730, "No trainer is near."));
    EXPECT_EQ(warningLine(), "No trainer is near.");
    push(Packet(0x2730).u16(3).u8(2));
    runFrames(2);
    EXPECT_EQ(findNode<ChangeProMenu>(), nullptr);
    EXPECT_NE(MainMenuUI::getInstance(), nullptr);
}

} // namespace
} // namespace test
