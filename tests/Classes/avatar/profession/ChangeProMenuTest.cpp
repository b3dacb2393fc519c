// The profession change as the server offers it: the offers, switching between them, a refusal and the
// change.

#include "Classes/avatar/profession/ChangeProMenu.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/social/weibo/WeiboUI.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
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
    /// The effects that the figure plays now, by the files of their animations.
    std::vector<std::string> effectsPlayed(const Player& player) const {
        std::vector<std::string> played;
        for (engine::Node* child : player.getChildren())
            if (auto* effect = dynamic_cast<SkillElement*>(child))
                played.push_back(effect->getBody()->getKey());
        return played;
    }
    /// The picture that the image box shows; empty without one.
    std::string pictureIn(const ChangeProMenu& menu, const char* box) const {
        for (engine::Node* child : menu.layout().get(box)->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getTexture())
                return sprite->getTexture()->getPath();
        return {};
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
    // The screen shows the toggles of its offers, which this layout hides.
    setVisibleInFile(ChangeProMenu::kLayout, "zy2", false);
    setVisibleInFile(ChangeProMenu::kLayout, "zy3", false);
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
    // Over a window of the layouts' own size it darkens what lies behind it and hides the world.
    EXPECT_TRUE(menu->getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible());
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

// The figure is the player's own, in the chosen calling's default look with its preview weapon, and fires the
// calling's first and second effects in turn. The layout hides the figure's canvas, which the figure shows.
TEST_F(ProfessionChange, TheFigureWearsTheCallingsWeaponAndFiresItsTwoEffectsInTurn) {
    changeFile(ChangeProMenu::kLayout, [](std::string document) {
        const std::string shown = " visible=\"true\"";
        const size_t at = document.find(shown, document.find(" name=\"zhiye\""));
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, shown.size(), " visible=\"false\"");
    });
    userData().gender = 1;
    userData().nation = 2;
    for (const char* sound : {"sound/tone/3.mp3", "sound/tone/13.mp3"})
        host.writeAsset(sound, std::string("mp3"));
    ChangeProMenu* menu = offered({2, 3});
    ASSERT_NE(menu, nullptr);
    const engine::Node* canvas = menu->layout().get("zhiye");
    EXPECT_TRUE(canvas->isVisible());
    const Player* guardian = figure(*menu);
    ASSERT_NE(guardian, nullptr);
    EXPECT_EQ(guardian->getGender(), 1);
    EXPECT_EQ(guardian->getNation(), 2);
    EXPECT_THAT(guardian->getLayer(Player::kWeaponLayer)->getKey(), HasSubstr("item_004042/"));
    EXPECT_EQ(guardian->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(guardian->getPosition(),
              engine::Point(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2 + 50));

    // Each fire strikes a pose as well as playing the effect.
    EXPECT_TRUE(guardian->isBattle());
    EXPECT_THAT(effectsPlayed(*guardian), testing::ElementsAre(HasSubstr("effect_000004/")));
    ASSERT_FALSE(host.audio().effects.empty());
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("sound/tone/3.mp3"));
    const size_t sounds = host.audio().effects.size();
    runFor(1.4);
    EXPECT_THAT(effectsPlayed(*guardian), testing::Contains(HasSubstr("effect_000006/")));
    ASSERT_GT(host.audio().effects.size(), sounds);
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("sound/tone/13.mp3"));

    // The description fills the canvas less its margins, in black where the text names no colour.
    const engine::Node* box = menu->layout().get("zyms");
    const TextShowParse* view = nullptr;
    for (engine::Node* child : box->getChildren())
        if (auto* each = dynamic_cast<TextShowParse*>(child))
            view = each;
    ASSERT_NE(view, nullptr);
    const qv::TextLayer& description = *view->getLayer();
    EXPECT_EQ(description.getWidth(), box->getContentSize().width - 10);
    EXPECT_EQ(description.getText().attributeAt(0).color.toARGB(), 0xFF000000u);
    EXPECT_EQ(descriptionLineGap(*menu), 4);
}

// A switch made before the second effect starts the new figure on its first effect, with the new picture;
// then the preview keeps its rhythm: the second effect 1.3 s on, and the first again 3 s after that.
TEST_F(ProfessionChange, ASwitchStartsThePreviewAgainWhichThenKeepsItsRhythm) {
    for (const char* sound : {"sound/tone/3.mp3", "sound/tone/13.mp3"})
        host.writeAsset(sound, std::string("mp3"));
    ChangeProMenu* menu = offered({2, 3});
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(pictureIn(*menu, "zy"), testing::EndsWith("/job/job2.png"));
    ASSERT_EQ(menu->preview().effect(), 0);

    tap("zy3");
    EXPECT_THAT(pictureIn(*menu, "zy"), testing::EndsWith("/job/job3.png"));
    const Player* berserker = figure(*menu);
    ASSERT_NE(berserker, nullptr);
    EXPECT_EQ(berserker->getPro(), 3);
    EXPECT_EQ(menu->preview().effect(), 0);
    EXPECT_THAT(effectsPlayed(*berserker), testing::ElementsAre(HasSubstr("effect_000004/")));
    ASSERT_FALSE(host.audio().effects.empty());
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("sound/tone/3.mp3"));

    runFor(1.4);
    EXPECT_EQ(menu->preview().effect(), 1);
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("sound/tone/13.mp3"));
    runFor(2.7);
    EXPECT_EQ(menu->preview().effect(), 1) << "the second pause is 3 s";
    runFor(0.4);
    EXPECT_EQ(menu->preview().effect(), 0);
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("sound/tone/3.mp3"));

    tap("zy2");
    EXPECT_THAT(pictureIn(*menu, "zy"), testing::EndsWith("/job/job2.png"));
}

// Confirming shows the net wait until the answer comes; when none comes, the next offer takes it away.
TEST_F(ProfessionChange, TheNetWaitOfAChangeLastsUntilTheNextOffer) {
    ASSERT_NE(offered({2, 3}), nullptr);
    server.replyTo(0x2731, std::vector<Packet>{});
    tap("qd");
    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x2731));
    EXPECT_TRUE(netWaitShown());

    ASSERT_NE(offered({4, 5}), nullptr);
    EXPECT_FALSE(netWaitShown());
}

// The question goes with its screen: a new offer, which closes the old screen, leaves no box behind to send
// the old choice.
TEST_F(ProfessionChange, AScreenThatGoesTakesItsQuestionWithIt) {
    ChangeProMenu* first = offered({2, 3});
    ASSERT_NE(first, nullptr);
    tap("qd");
    ASSERT_TRUE(waitForConfirm());
    ASSERT_NE(offered({4, 5}), nullptr);
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
    EXPECT_FALSE(server.received(0x2731));
}

TEST_F(ProfessionChange, TheCurrentNameIsThatOfTheBaseOrAdvancedProfessionTheRoleHolds) {
    const std::string job = "ui_edit/res/big_picture/job/";
    const std::pair<uint8_t, std::string> names[] = {{1, job + "zz_1.png"},      {11, job + "zz_2.png"},
                                                     {21, job + "zz_3.png"},     {31, job + "zz_4.png"},
                                                     {3, job + "zz_jopa10.png"}, {7, ""}};
    for (const auto& [profession, picture] : names) {
        user().setPro(profession);
        ChangeProMenu* menu = offered({});
        ASSERT_NE(menu, nullptr);
        if (picture.empty())
            EXPECT_EQ(menu->layout().get("zy1")->getChildrenCount(), 0) << int(profession);
        else
            EXPECT_THAT(pictureIn(*menu, "zy1"), testing::EndsWith(picture)) << int(profession);
        tap("close");
        runFrames(2);
    }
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
    EXPECT_EQ(warningColour(), 0xFF0000u);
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

// An offer closes the open screens before it opens over the world, which the closed page had hidden and which
// stays hidden; a refused one only says why.
TEST_F(ProfessionChange, AnOfferTakesThePlaceOfTheOpenScreensAndARefusalOnlyWarns) {
    tap("nk2");
    ASSERT_TRUE(
        runUntil([] { return MainMenuUI::getInstance() && MainMenuUI::getInstance()->isFullVisible(); }));
    tap("1");
    ASSERT_NE(findNode<ChildMenuUI>(), nullptr);
    ASSERT_FALSE(world().isVisible());
    push(Packet::refusal(0x2730, "No trainer is near."));
    EXPECT_EQ(warningLine(), "No trainer is near.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_NE(findNode<ChildMenuUI>(), nullptr);

    ChangeProMenu* menu = offered({2, 3});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(findNode<ChildMenuUI>(), nullptr);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    EXPECT_FALSE(world().isVisible());
    saveScreenshot("profession-change-over-a-page");
    tap("close");
    runFrames(2);
    EXPECT_TRUE(world().isVisible());

    // A notice cut short makes no screen, and the screens are closed all the same.
    tap("nk2");
    runFrames(2);
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    push(Packet(0x2730).u16(3).u8(2));
    runFrames(2);
    EXPECT_EQ(findNode<ChangeProMenu>(), nullptr);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
}

// Above a sharing screen, the change closes alone once accepted, and the sharing screen stays.
TEST_F(ProfessionChange, AnAcceptedChangeUnderASharingScreenLeavesThatScreenOpen) {
    ChangeProMenu* menu = offered({2, 3});
    ASSERT_NE(menu, nullptr);
    WeiboUI* sharing = WeiboUI::node();
    ASSERT_NE(sharing, nullptr);
    menu->getControllerMenuManage()->setMenuController(sharing);
    push(Packet(0x2732));
    runFrames(2);
    EXPECT_EQ(findNode<ChangeProMenu>(), nullptr);
    EXPECT_EQ(WeiboUI::getIntance(), sharing);
}

} // namespace
} // namespace test
