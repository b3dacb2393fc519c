// The transformation as it is played: its creation, its frame's four tabs, its attributes and equipment, its
// battles, and the change and purchase of its professions.

#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/avatar/look/RoleShow.h"
#include "Classes/avatar/profession/ProfessionTable.h"
#include "Classes/avatar/transform/AvatarBag.h"
#include "Classes/avatar/transform/AvatarChange.h"
#include "Classes/avatar/transform/AvatarMenuUI.h"
#include "Classes/avatar/transform/AvatarMessages.h"
#include "Classes/avatar/transform/sync/AvatarSync.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/skill/tree/SkillTree.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/InGame.h"

#include <cstring>
#include <regex>
#include <tuple>
#include <utility>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

Packet attributes(uint8_t profession, uint32_t hp = 500) {
    Packet reply(0x7309);
    for (int value = 1; value <= 44; ++value)
        reply.u32(value);
    return reply.u8(profession).u32(hp).u32(1000).u32(100).u32(400).u32(77);
}

class Transformation : public InGame {
protected:
    /// Without a form, the HUD's button asks for the callings on offer.
    AvatarChange& openCreation() {
        EXPECT_TRUE(waitFor("hs"));
        tap("hs");
        EXPECT_TRUE(server.next(0x7302).type);
        waitForReplies();
        runFrames(2);
        auto* creation = findNode<AvatarChange>();
        EXPECT_NE(creation, nullptr);
        return *creation;
    }
    AvatarMenuUI& createForm() {
        openCreation();
        tap("hsqd");
        confirm();
        waitForReplies();
        runFrames(2);
        EXPECT_NE(AvatarMenuUI::getInstance(), nullptr);
        return *AvatarMenuUI::getInstance();
    }
    AvatarBag& bag() {
        EXPECT_NE(AvatarBag::getInstance(), nullptr);
        return *AvatarBag::getInstance();
    }
    AvatarChange& professionPage() {
        tap("num4");
        EXPECT_TRUE(server.next(0x730E).type);
        waitForReplies();
        runFrames(2);
        auto* page = findNode<AvatarChange>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    void tapButton(const AvatarChange& screen, size_t button) { tap(*screen.buttons().row(button).root()); }
};

TEST_F(Transformation, ANewFormPicksItsFirstCallingAndOpensItsFrame) {
    AvatarChange& creation = openCreation();
    // Code 2 is never the form's; the first button is the next offer.
    ASSERT_EQ(creation.offers().size(), 4u);
    EXPECT_EQ(creation.currentCode(), 3);
    // The layout is laid out for the profession change: the page switches it to the form's variant.
    const std::pair<const char*, bool> variant[] = {{"hsbt", true}, {"hszyxz", true}, {"hsqd", true},
                                                    {"bt", false},  {"zyxz", false},  {"qd", false}};
    for (const auto& [name, shown] : variant)
        EXPECT_EQ(creation.layout().isVisible(name), shown) << name;
    // Over a window of the layouts' own size it darkens what lies behind it and hides the world.
    EXPECT_TRUE(creation.getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible());
    EXPECT_TRUE(showsText("Trades armour for fury: every wound taken makes the next blow land harder."));
    EXPECT_EQ(creation.preview().effect(), 0);
    saveScreenshot("transformation-creation");
    // A purchase's answer leaves its price with the page that picks the first calling too.
    push(Packet(0x732F).string("").u32(90).u32(120));
    EXPECT_EQ(creation.getNeedDia(), 120);

    // The figure's effects go on from where they were.
    tapButton(creation, 2);
    EXPECT_EQ(creation.currentCode(), 24);
    EXPECT_EQ(creation.preview().effect(), 1);
    EXPECT_TRUE(creation.buttons().row(2).isChecked("change"));
    EXPECT_FALSE(creation.buttons().row(0).isChecked("change"));
    // Each button has the name of its page and its profession's code for a tag.
    EXPECT_TRUE(creation.buttons().row(2).has("change"));
    EXPECT_EQ(creation.buttons().row(2).root()->getTag(), 24);

    tap("hsqd");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Ranger"));
    confirm();
    EXPECT_EQ(server.next(0x7304).u8(), 24u);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<AvatarChange>(), nullptr);
    EXPECT_EQ(userData().getAvator(), 1);
    EXPECT_EQ(warningLine(), "Your form awakens as a Ranger.");
    ASSERT_NE(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_EQ(AvatarMenuUI::getInstance()->selectedTab(), AvatarMenuUI::kBag);

    // With a form, the button opens its frame.
    tap("close");
    runFrames(2);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
    server.forgetRequests();
    tap("hs");
    runFrames(2);
    EXPECT_NE(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_FALSE(server.received(0x7302));
}

TEST_F(Transformation, TheButtonsWearTheirRowsPicturesAndTheFigureFiresOnItsOwnBeat) {
    AvatarChange& creation = openCreation();
    ASSERT_FALSE(creation.offers().empty());
    for (size_t button = 0; button < creation.offers().size(); ++button) {
        const auto* toggle = dynamic_cast<const ui::UEPToggleButton*>(creation.buttons().row(button).root());
        ASSERT_NE(toggle, nullptr) << button;
        const int code = creation.offers()[button].code;
        const profession_table::Row& row = profession_table::row(profession_table::getProIndex(code));
        EXPECT_EQ(toggle->getImgTextUp()->path, profession_table::toggleUpPicture(row)) << code;
        EXPECT_EQ(toggle->getImgTextDown()->path, profession_table::toggleDownPicture(row)) << code;
        EXPECT_TRUE(toggle->getSelectedTouchInvalid()) << code;
    }
    // Fire, a second, fire, a second and a half.
    EXPECT_EQ(creation.preview().effect(), 0);
    runFor(1.1);
    EXPECT_EQ(creation.preview().effect(), 1);
    runFor(1.5);
    EXPECT_EQ(creation.preview().effect(), 0);
}

TEST_F(Transformation, TheChosenCallingsPictureShowsAndTheButtonsStandUnderTheTemplateOneBelowAnother) {
    AvatarChange& creation = openCreation();
    ASSERT_GE(creation.offers().size(), 3u);
    const auto picture = [&] {
        std::string path;
        for (engine::Node* child : creation.layout().get("zy")->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getTexture())
                path = sprite->getTexture()->getPath();
        return path;
    };
    EXPECT_THAT(picture(), testing::EndsWith("ui_edit/res/big_picture/job/job3.png"));
    tapButton(creation, 2);
    EXPECT_THAT(picture(), testing::EndsWith("ui_edit/res/big_picture/job/job24.png"));
    // The figure takes the chosen calling, its preview weapon and its weapon's kind.
    const Player* figure = nullptr;
    for (engine::Node* child : creation.layout().get("zhiye")->getChildren())
        if (auto* player = dynamic_cast<Player*>(child))
            figure = player;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getPro(), 24);
    EXPECT_EQ(figure->getWeaponType(), 6);
    EXPECT_THAT(figure->getLayer(Player::kWeaponLayer)->getKey(), HasSubstr("item_004047/"));

    // The template is hidden as laid out; each copy of it shows.
    const engine::Node* model = creation.layout().get("zy99");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isVisible());
    for (size_t button = 0; button < creation.offers().size(); ++button) {
        const engine::Node& row = *creation.buttons().row(button).root();
        EXPECT_TRUE(row.isVisible()) << button;
        EXPECT_EQ(row.getPositionX(), model->getPositionX()) << button;
        EXPECT_FLOAT_EQ(row.getPositionY(),
                        model->getPositionY() + float(button) * (model->getContentSize().height + 25))
            << button;
    }
}

// Each copied button's components carry the offer's place in the list, the button its profession.
TEST_F(Transformation, AButtonsComponentsCarryTheOffersNumberAndTheButtonItsCalling) {
    changeFile(AvatarChange::kSelectedLayout, [](std::string document) {
        const size_t model = document.find(" name=\"zy99\"");
        const size_t members = document.find("<childs />", model);
        EXPECT_NE(members, std::string::npos);
        if (members == std::string::npos)
            return document;
        return document.replace(
            members, std::strlen("<childs />"),
            "<childs><com.g2d.studio.ui.edit.gui.UECanvas name=\"zyback\" x=\"0\" y=\"0\" "
            "width=\"10\" height=\"10\" lock=\"false\" enable_childs=\"true\" "
            "visible=\"true\" enable=\"false\"><childs /></com.g2d.studio.ui.edit.gui.UECanvas>"
            "</childs>");
    });
    AvatarChange& creation = openCreation();
    ASSERT_EQ(creation.offers().size(), 4u);
    // The list opens with code 2, which gets no button: the first button is the second offer.
    for (const auto& [button, code, number] : {std::tuple{0u, 3, 1}, std::tuple{2u, 24, 3}}) {
        LayoutView row = creation.buttons().row(button);
        EXPECT_EQ(row.root()->getTag(), code) << button;
        ASSERT_NE(row.get("zyback"), nullptr) << button;
        EXPECT_EQ(row.get("zyback")->getTag(), number) << button;
    }
}

TEST_F(Transformation, TheFrameOpensEachTabsPageOnceAndARefusedListClosesIt) {
    AvatarMenuUI& menu = createForm();
    EXPECT_NE(AvatarBag::getInstance(), nullptr);
    // Over a window of the layouts' own size the frame darkens what lies behind it and hides the world.
    EXPECT_TRUE(menu.getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible());
    // The chosen tab takes no touch while it is chosen: it stays down under a tap, and nothing hears it.
    const auto ignoresTouches = [&menu](const char* tab) {
        const auto* toggle = menu.getSurface()->getUEToggleButton(tab);
        return toggle && toggle->getSelectedTouchInvalid();
    };
    EXPECT_TRUE(ignoresTouches("num1"));
    EXPECT_FALSE(ignoresTouches("num2"));
    // The skill tab carries the skill and emblem badges, over its right edge and above its top.
    std::vector<int> badges;
    const engine::Node* skills = menu.getSurface()->getUEToggleButton("num2");
    ASSERT_NE(skills, nullptr);
    for (engine::Node* child : skills->getChildren()) {
        if (const auto* badge = dynamic_cast<const BackLog*>(child)) {
            badges.push_back(int(badge->getKind()));
            EXPECT_EQ(badge->getPosition(),
                      engine::Point(skills->getContentSize().width - badge->getContentSize().width + 8, -8));
        }
    }
    EXPECT_THAT(badges, testing::ElementsAre(2, 21));
    server.forgetRequests();
    tap("num1");
    runFrames(2);
    EXPECT_FALSE(server.received(0x7308));
    EXPECT_TRUE(menu.getSurface()->getUEToggleButton("num1")->getIsChecked());

    tap("num2");
    waitForReplies();
    EXPECT_NE(findNode<AvatarSkill>(), nullptr);
    EXPECT_TRUE(ignoresTouches("num2"));
    // The tabs are no group of the layout's: the frame itself lets the old one up.
    EXPECT_FALSE(menu.getSurface()->getUEToggleButton("num1")->getIsChecked());
    EXPECT_TRUE(menu.getSurface()->getUEToggleButton("num2")->getIsChecked());
    EXPECT_EQ(AvatarBag::getInstance(), nullptr);
    saveScreenshot("transformation-skills");
    tap("num3");
    waitForReplies();
    EXPECT_NE(findNode<AvatarSync>(), nullptr);
    EXPECT_EQ(findNode<AvatarSkill>(), nullptr);
    saveScreenshot("transformation-sync");
    EXPECT_EQ(menu.selectedTab(), AvatarMenuUI::kSync);

    server.replyTo(0x730E, Packet::refusal(0x730F, "Not now."));
    tap("num4");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Transformation, ALaterProfessionListReplacesThePageInsteadOfStackingASecond) {
    createForm();
    professionPage();
    // As when the player left the tab and came back before the first list arrived.
    push(Packet(0x730F).u32(1).u32(4).u8(1).u32(100));
    runFrames(2);
    ASSERT_EQ(findAll<AvatarChange>().size(), 1u);
    EXPECT_EQ(findNode<AvatarChange>()->currentCode(), 4);
}

TEST_F(Transformation, AProfessionListThatComesAfterThePlayerLeftItsTabOpensNoPage) {
    AvatarMenuUI& menu = createForm();
    server.replyTo(0x730E, std::vector<Packet>{});
    tap("num4");
    runFrames(1);
    EXPECT_TRUE(netWaitShown()) << "the page waits for the list";
    EXPECT_EQ(findNode<AvatarBag>(), nullptr) << "and the tab's page area stands empty";
    runFor(21);
    tap("num1");
    runFrames(2);
    ASSERT_NE(AvatarBag::getInstance(), nullptr);
    push(Packet(0x730F).u32(1).u32(4).u8(1).u32(100));
    runFrames(2);
    EXPECT_EQ(findNode<AvatarChange>(), nullptr) << "the bag's tab is chosen";
    EXPECT_NE(AvatarBag::getInstance(), nullptr);
    EXPECT_EQ(menu.selectedTab(), AvatarMenuUI::kBag);
}

TEST_F(Transformation, TheBagShowsTheFormsAttributesProfessionAndLook) {
    // The file has the added tab chosen: the page opens on the base tab all the same.
    changeFile(AvatarBag::kLayout, [](std::string document) {
        for (const auto& [tab, checked] : {std::pair{"bqbut1", "false"}, std::pair{"bqbut2", "true"}}) {
            const size_t name = document.find(std::string(" name=\"") + tab + "\"");
            const size_t start = document.rfind('<', name);
            const size_t end = document.find('>', name);
            const std::string element = document.substr(start, end - start);
            document.replace(start, end - start,
                             std::regex_replace(element, std::regex(R"(isChecked="\w+")"),
                                                std::string("isChecked=\"") + checked + "\""));
        }
        return document;
    });
    createForm();
    AvatarBag& page = bag();
    EXPECT_TRUE(page.layout().isChecked("bqbut1"));
    EXPECT_FALSE(page.layout().isChecked("bqbut2"));
    // The page leaves touches to the frame, though its file lets its root and cover take them.
    EXPECT_FALSE(page.getSurface()->isTouchEnable());
    EXPECT_FALSE(page.layout().mainRoot()->isEnable());
    EXPECT_FALSE(page.layout().get("totalcontainers")->isEnable());
    for (const char* tab : {"bqbut1", "bqbut2"})
        EXPECT_TRUE(page.layout().get<ui::UEPToggleButton>(tab)->getSelectedTouchInvalid()) << tab;
    ASSERT_NE(page.attributes(), nullptr);
    EXPECT_EQ(page.layout().textOf("1"), "48");
    EXPECT_EQ(page.layout().textOf("5"), "96-128");
    EXPECT_EQ(page.layout().textOf("hpnum"), "640/720");
    // While the player's own body fights, the figures are the form's, whatever the player on the map has.
    user().setHP(123);
    runFor(1);
    EXPECT_EQ(page.layout().textOf("hpnum"), "640/720");
    EXPECT_EQ(page.layout().textOf("shili"), "1380");
    EXPECT_TRUE(page.layout().isVisible("but1"));
    EXPECT_FALSE(page.layout().isVisible("but2"));
    EXPECT_FALSE(page.layout().isVisible("timesmwz"));
    // The profession's picture stands upright at the middle of its canvas.
    const engine::Node* canvas = page.layout().get("zymz");
    ASSERT_EQ(canvas->getChildrenCount(), 1);
    const engine::Node* picture = *canvas->getChildren().begin();
    EXPECT_EQ(picture->getScaleY(), -1);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(picture->getPosition(),
              engine::Point(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2));
    // The look's weapon entry gives the model its stance too.
    ASSERT_NE(page.model(), nullptr);
    EXPECT_EQ(page.model()->getWeaponType(), 1);
    EXPECT_EQ(page.model()->getEquipArray()[1], 21u);
    EXPECT_EQ(page.model()->getEquipArray()[4], 9u);
    ASSERT_NE(page.equipment(), nullptr);
    EXPECT_NE(page.equipment()->getRoleShow(), nullptr);
    saveScreenshot("transformation-attributes");

    tap("bqbut2");
    EXPECT_EQ(page.layout().textOf("1"), "12");
    EXPECT_TRUE(page.layout().isChecked("bqbut2"));
    tap("bqbut2");
    EXPECT_TRUE(page.layout().isChecked("bqbut2"));
    saveScreenshot("transformation-added-attributes");

    // A reply shows the base tab again; a refused or cut one leaves the labels.
    push(attributes(1));
    EXPECT_EQ(page.layout().textOf("1"), "1");
    EXPECT_EQ(page.layout().textOf("hpnum"), "500/1000");
    // The bars show the reply's shares of their full widths: half the HP, a quarter of the MP.
    const auto width = [&page](const char* bar) { return page.layout().get(bar)->getContentSize().width; };
    const float halfHp = width("hpshow");
    const float quarterMp = width("spshow");
    page.setShowBarSize("hpshow", 1.5f);
    page.setShowBarSize("spshow", 1);
    EXPECT_EQ(halfHp, float(uint16_t(width("hpshow") * 0.5f)));
    EXPECT_EQ(quarterMp, float(uint16_t(width("spshow") * 0.25f)));
    EXPECT_GT(quarterMp, 0);
    EXPECT_TRUE(page.layout().get("zymz")->getChildren().empty());
    push(Packet::refusal(0x7309, "No."));
    push(Packet(0x7309).u32(3));
    EXPECT_EQ(page.layout().textOf("1"), "1");
    EXPECT_EQ(warningLine(), "Your form awakens as a Berserker.");

    // Refused or cut equipment builds nothing.
    const AvatarEquipShow* equipment = page.equipment();
    push(Packet::refusal(0x732B, "No."));
    push(Packet::refusal(0x732D, "No."));
    push(Packet(0x732D).u16(0).u8(3).u8(0).u8(2).u8(1).u16(4));
    EXPECT_EQ(page.equipment(), equipment);

    // A look entry: part, weapon type, a value kept beside the look id, the look id, four bytes skipped. The
    // weapon's entry gives a stance other than the calling's own; a part past the worn slots is left out.
    PackageBuilder effects;
    for (int id : {9001, 9002})
        effects.add("/g2d/project.g2d.save/objects/tavatar.obj/" + std::to_string(id) + ".xml",
                    "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>");
    writeFile(writableRoot() / "effects.mpq", effects.build());
    ASSERT_TRUE(qv::loadFileSystem("effects.mpq"));
    Packet look(0x732D);
    look.u16(0).u8(3).u8(0).u8(3);
    look.u8(4).u16(0).u16(5).u16(9).u16(6).u16(7);
    look.u8(1).u16(6).u16(0).u16(21).u16(0).u16(0);
    look.u8(18).u16(2).u16(0).u16(44).u16(0).u16(0);
    push(look.u32(9001).u32(9002));
    ASSERT_EQ(page.looks().size(), 3u);
    EXPECT_EQ(page.looks()[0].value, 5u);
    EXPECT_EQ(page.looks()[0].look, 9u);
    ASSERT_NE(page.model(), nullptr);
    EXPECT_EQ(page.model()->getEquipArray()[4], 9u);
    EXPECT_EQ(page.model()->getEquipArray()[1], 21u);
    EXPECT_EQ(page.model()->getWeaponType(), 6);
    EXPECT_FALSE(page.model()->isVisible());
    EXPECT_EQ(page.model()->getParent(), &page);
    using enum ParticleManage::Kind;
    ASSERT_NE(page.model()->getParticleManage(), nullptr);
    EXPECT_EQ(page.model()->getParticleManage()->saveEffectId(),
              (std::vector<ParticleManage::SavedEffect>{{9001, OnOwner}, {9002, OnLayer}}));
}

// The form's equipment view shows its slots only: a worn piece opens its detail to look at, an empty slot
// offers nothing even from level 18, and nothing is marked or dragged.
TEST_F(Transformation, TheFormsWornPiecesOpenTheirDetailAndTheSlotsOfferAndDragNothing) {
    user().setLevel(18);
    createForm();
    AvatarBag& page = bag();
    ASSERT_NE(page.equipment(), nullptr);
    const engine::Node* canvas = page.layout().get("equipshow");
    ASSERT_NE(canvas, nullptr);
    const auto slotWidget = [canvas](int16_t slot) -> ItemShow* {
        for (engine::Node* layer : canvas->getChildren())
            if (auto* widget = layer->getChildByTag<ItemShow>(slot))
                return widget;
        return nullptr;
    };
    for (int16_t slot = 1; slot <= 12; ++slot) {
        ASSERT_NE(slotWidget(slot), nullptr) << slot;
        EXPECT_FALSE(slotWidget(slot)->isEnableDragDrop()) << slot;
        EXPECT_EQ(slotWidget(slot)->getParent()->getChildByTag(slot + 200), nullptr) << slot;
    }
    ItemShow* blade = slotWidget(1);
    ItemShow* offHand = slotWidget(2);
    ASSERT_TRUE(blade->getData());
    ASSERT_FALSE(offHand->getData());
    server.forgetRequests();
    tap(*offHand);
    runFrames(2);
    EXPECT_FALSE(server.received(0x5F28));
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
    tap(*blade);
    ASSERT_TRUE(runUntil([this] { return findNode<ItemDetail>() != nullptr; }));
    EXPECT_EQ(findNode<ItemDetail>()->getContext(), ItemContext::ViewOnly);
}

TEST_F(Transformation, TheFormGoesIntoBattleCountsDownAndComesBack) {
    createForm();
    tap("but1");
    EXPECT_TRUE(server.next(0x7306).type);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_EQ(userData().getAvator(), Player::kTransformed);
    EXPECT_EQ(user().getAvatar(), Player::kTransformed);
    EXPECT_EQ(user().getPro(), 3);

    tap("hs");
    waitForReplies();
    AvatarBag& page = bag();
    EXPECT_TRUE(server.received(0x732A));
    EXPECT_FALSE(page.layout().isVisible("but1"));
    EXPECT_TRUE(page.layout().isVisible("but2"));
    EXPECT_EQ(page.model(), nullptr);
    ASSERT_NE(page.equipment(), nullptr);
    runFor(1);
    EXPECT_TRUE(page.layout().isVisible("timesmwz"));
    EXPECT_EQ(page.layout().textOf("time"), "02:58");
    // The figures follow the fighting form on the map.
    user().setHP(123);
    runFor(0.6);
    EXPECT_THAT(page.layout().textOf("hpnum"), HasSubstr("123/"));
    saveScreenshot("transformation-fighting");

    tap("but2");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(userData().getAvator(), 1);
    EXPECT_EQ(user().getPro(), 1);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
}

TEST_F(Transformation, TheTimeLabelsGoWhenTheBattleEnds) {
    createForm();
    AvatarBag& page = bag();
    page.setTime("01:05");
    EXPECT_EQ(page.layout().textOf("time"), "01:05");
    EXPECT_TRUE(page.layout().isVisible("timesmwz"));
    page.setTimeOver();
    EXPECT_FALSE(page.layout().isVisible("time"));
    EXPECT_FALSE(page.layout().isVisible("timesmwz"));
}

TEST_F(Transformation, AProfessionIsBoughtThenChangedToAndTheFormSentIntoBattle) {
    // A page whose root and content take touches as laid out, which the page itself switches off, and whose
    // owned mark shows as laid out, which the page hides on what is still to be bought.
    changeFile(AvatarChange::kChangeLayout, [](std::string document) {
        const std::tuple<std::string, std::string, std::string> turned[] = {
            {" name=\"root\"", " enable=\"false\"", " enable=\"true\""},
            {" name=\"totalcontainers\"", " enable=\"false\"", " enable=\"true\""},
            {" name=\"yy99\"", " visible=\"false\"", " visible=\"true\""}};
        for (const auto& [name, off, on] : turned) {
            const size_t at = document.find(off, document.find(name));
            EXPECT_NE(at, std::string::npos) << name;
            if (at != std::string::npos)
                document.replace(at, off.size(), on);
        }
        return document;
    });
    createForm();
    AvatarChange& page = professionPage();
    ASSERT_EQ(page.offers().size(), 8u);
    EXPECT_EQ(page.currentCode(), 3);
    // An owned calling shows the change and none of the price.
    const char* const price[] = {"b11", "wmts1", "wmts2", "1", "unname1"};
    EXPECT_TRUE(page.layout().isVisible("b10"));
    for (const char* name : price)
        EXPECT_FALSE(page.layout().isVisible(name)) << name;
    EXPECT_EQ(page.layout().textOf("1"), "100");
    EXPECT_EQ(page.layout().textOf("2"), std::to_string(userData().getDiamond()));
    const auto ownedMark = [&](size_t button) {
        const engine::Node* mark = page.buttons().row(button).root()->getChildByTag(99);
        return mark && mark->isVisible();
    };
    EXPECT_TRUE(ownedMark(0));
    EXPECT_FALSE(ownedMark(1));
    const engine::Node& firstButton = *page.buttons().row(0).root();
    const engine::Node& mark = *firstButton.getChildByTag(99);
    EXPECT_EQ(mark.getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(mark.getZOrder(), 1);
    EXPECT_FLOAT_EQ(mark.getPositionX(), firstButton.getContentSize().width * 0.1f);
    EXPECT_FLOAT_EQ(mark.getPositionY(), firstButton.getContentSize().height / 2);
    // The page leaves touches to the frame around it.
    EXPECT_FALSE(page.getSurface()->isTouchEnable());
    EXPECT_FALSE(page.layout().mainRoot()->isEnable());
    EXPECT_FALSE(page.layout().get("totalcontainers")->isEnable());
    saveScreenshot("transformation-professions");

    tapButton(page, 5);
    EXPECT_EQ(page.currentCode(), 25);
    EXPECT_FALSE(page.layout().isVisible("b10"));
    for (const char* name : price)
        EXPECT_TRUE(page.layout().isVisible(name)) << name;
    tap("b11");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Warden"));
    EXPECT_THAT(confirmText(), HasSubstr("100"));
    confirm();
    EXPECT_EQ(server.next(0x732E).u8(), 25u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your form has learnt the way of the Warden.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_TRUE(ownedMark(5));
    EXPECT_TRUE(page.layout().isVisible("b10"));
    EXPECT_FALSE(page.layout().isVisible("b11"));
    EXPECT_EQ(page.layout().textOf("1"), "150");
    EXPECT_EQ(page.layout().textOf("2"), "200");
    EXPECT_EQ(page.getNeedDia(), 150);

    // A refused purchase says why and changes nothing.
    server.replyTo(0x732E, Packet::refusal(0x732F, "You need 150 diamonds."));
    tapButton(page, 4);
    tap("b11");
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You need 150 diamonds.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_FALSE(ownedMark(4));
    EXPECT_TRUE(page.layout().isVisible("b11"));

    // Changing to the calling it follows already is only a warning.
    tapButton(page, 0);
    tap("b10");
    EXPECT_EQ(server.next(0x7327).u8(), 3u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your form follows that calling already.");
    EXPECT_EQ(warningColour(), 0xFF0000u);

    // A refused change shows nothing.
    server.replyTo(0x7327, Packet::refusal(0x7328, "Your form is resting."));
    tap("b10");
    EXPECT_EQ(server.next(0x7327).u8(), 3u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your form follows that calling already.");
    EXPECT_EQ(page.currentCode(), 3);

    // The change may relabel the button with the calling that the server gave.
    server.replyTo(0x7327,
                   Packet(0x7328).string("Your form became a Shadow. Send it into battle?").u8(1).u8(15));
    tapButton(page, 5);
    tap("b10");
    EXPECT_EQ(server.next(0x7327).u8(), 25u);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(page.currentCode(), 15);
    EXPECT_TRUE(ownedMark(5));
    EXPECT_TRUE(showsText("Strikes from the shadows and is gone before the foe can turn."));
    EXPECT_TRUE(page.buttons().row(5).has("secondChange"));
    EXPECT_EQ(page.buttons().row(5).root()->getTag(), 15);
    tapButton(page, 0);
    tapButton(page, 5);
    EXPECT_EQ(page.currentCode(), 15) << "the relabelled button keeps its new calling";
    confirm();
    EXPECT_TRUE(server.next(0x7306).type);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
    EXPECT_EQ(userData().getAvator(), Player::kTransformed);
}

// The answers to a change and to a purchase act on the button they were asked for, though another has been
// chosen while they came.
TEST_F(Transformation, AChangeOrAPurchaseAnsweredAfterAnotherChoiceActsOnTheButtonItAskedFor) {
    createForm();
    AvatarChange& page = professionPage();
    ASSERT_EQ(page.offers().size(), 8u);
    const auto ownedMark = [&](size_t button) {
        const engine::Node* mark = page.buttons().row(button).root()->getChildByTag(99);
        return mark && mark->isVisible();
    };

    // The answers wait until the test sends them.
    server.replyTo(0x7327, std::vector<Packet>{});
    server.replyTo(0x732E, std::vector<Packet>{});
    tapButton(page, 0);
    tap("b10");
    EXPECT_EQ(server.next(0x7327).u8(), 3u);
    tapButton(page, 5);
    push(Packet(0x7328).string("Your form became a Shadow. Send it into battle?").u8(1).u8(15));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(page.buttons().row(0).root()->getTag(), 15) << "the button the change was asked for";
    EXPECT_EQ(page.buttons().row(5).root()->getTag(), 25);
    EXPECT_EQ(page.currentCode(), 25);
    EXPECT_TRUE(page.layout().isVisible("b11")) << "the chosen calling is still to be bought";
    cancel();

    tap("b11");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x732E).u8(), 25u);
    // The wait swallows touches until it runs out; the answer may come later still.
    ASSERT_TRUE(runUntil([this] { return !netWaitShown(); }));
    tapButton(page, 4);
    ASSERT_EQ(page.currentCode(), 24);
    push(Packet(0x732F).string("Your form has learnt the way of the Warden.").u32(200).u32(150));
    waitForReplies();
    EXPECT_TRUE(ownedMark(5));
    EXPECT_FALSE(ownedMark(4));
    EXPECT_TRUE(page.layout().isVisible("b11")) << "the calling chosen meanwhile is not bought";
}

// Changes wait for no answer: two asked one after the other are answered in that order, each about its own
// button.
TEST_F(Transformation, TwoChangesAskedBeforeTheirAnswersEachRelabelTheirOwnButton) {
    createForm();
    server.replyTo(0x730E, Packet(0x730F).u32(2).u32(3).u8(1).u32(25).u8(1).u32(100));
    AvatarChange& page = professionPage();
    ASSERT_EQ(page.offers().size(), 2u);
    server.replyTo(0x7327, std::vector<Packet>{});
    tap("b10");
    EXPECT_EQ(server.next(0x7327).u8(), 3u);
    tapButton(page, 1);
    tap("b10");
    EXPECT_EQ(server.next(0x7327).u8(), 25u);

    push(Packet(0x7328).string("Your form became a Shadow. Send it into battle?").u8(1).u8(15));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(page.buttons().row(0).root()->getTag(), 15) << "the first change was asked on the first button";
    EXPECT_EQ(page.buttons().row(1).root()->getTag(), 25);
    EXPECT_EQ(page.currentCode(), 25);
    cancel();
    push(Packet(0x7328).string("Your form became a Raider. Send it into battle?").u8(1).u8(23));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(page.buttons().row(0).root()->getTag(), 15);
    EXPECT_EQ(page.buttons().row(1).root()->getTag(), 23);
    EXPECT_EQ(page.currentCode(), 23);
}

// A calling offered twice gets two buttons: a touch chooses the one touched, with its own ownership, and a
// purchase marks that one.
TEST_F(Transformation, ACallingOfferedTwiceIsChosenByTheButtonTouched) {
    createForm();
    server.replyTo(0x730E, Packet(0x730F).u32(3).u32(3).u8(1).u32(25).u8(1).u32(25).u8(0).u32(100));
    AvatarChange& page = professionPage();
    ASSERT_EQ(page.offers().size(), 3u);
    const auto checked = [&](size_t button) { return page.buttons().row(button).isChecked("secondChange"); };

    tapButton(page, 2);
    EXPECT_EQ(page.current(), 2);
    EXPECT_EQ(page.currentCode(), 25);
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(page.layout().isVisible("b11")) << "the second Warden button is not owned";
    EXPECT_FALSE(page.layout().isVisible("b10"));

    tapButton(page, 1);
    EXPECT_EQ(page.current(), 1);
    EXPECT_TRUE(checked(1));
    EXPECT_FALSE(checked(2));
    EXPECT_TRUE(page.layout().isVisible("b10"));

    tapButton(page, 2);
    tap("b11");
    confirm();
    waitForReplies();
    EXPECT_EQ(page.offers()[2].selectType, AvatarChange::kOwned);
    EXPECT_TRUE(page.buttons().row(2).root()->getChildByTag(99)->isVisible());
    EXPECT_TRUE(page.layout().isVisible("b10"));
}

TEST_F(Transformation, ASelectionTypeNeitherOwnedNorForSaleShowsItsMarkButNoChoiceAndDiamondsAreUnsigned) {
    createForm();
    server.replyTo(0x730E, Packet(0x730F).u32(2).u32(3).u8(2).u32(25).u8(0).u32(100));
    AvatarChange& page = professionPage();
    ASSERT_EQ(page.offers().size(), 2u);
    EXPECT_TRUE(page.buttons().row(0).root()->getChildByTag(99)->isVisible());
    EXPECT_FALSE(page.layout().isVisible("b10"));
    EXPECT_FALSE(page.layout().isVisible("b11"));
    EXPECT_FALSE(page.layout().isVisible("1"));
    tapButton(page, 1);
    EXPECT_FALSE(page.layout().isVisible("b10"));
    EXPECT_TRUE(page.layout().isVisible("b11"));

    push(Packet(0x732F).string("Bought.").u32(3'000'000'000).u32(2'500'000'000));
    runFrames(2);
    EXPECT_EQ(page.layout().textOf("2"), "3000000000");
    EXPECT_EQ(page.layout().textOf("1"), "2500000000");
}

// A follow-up that no change of the page asked for still puts its question, and relabels no button.
TEST_F(Transformation, AnUnaskedChangeReplyAsksItsQuestionAndRelabelsNothing) {
    createForm();
    AvatarChange& page = professionPage();
    push(Packet(0x7328).string("Your form became a Shadow. Send it into battle?").u8(1).u8(15));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Your form became a Shadow. Send it into battle?");
    EXPECT_EQ(page.buttons().row(0).root()->getTag(), 3);
    EXPECT_EQ(page.currentCode(), 3);
    confirm();
    EXPECT_TRUE(server.next(0x7306).type);
}

// A change reply cut short reads nought for what it lacks.
TEST_F(Transformation, AChangeReplyCutShortWarnsWithoutAFlagAndAsksWithoutACalling) {
    createForm();
    AvatarChange& page = professionPage();
    push(Packet(0x7328).string("Your form follows that calling already."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "Your form follows that calling already.");
    EXPECT_EQ(confirmText(), "");

    server.replyTo(0x7327, Packet(0x7328).string("Your form changed. Send it into battle?").u8(1));
    tap("b10");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Your form changed. Send it into battle?");
    EXPECT_EQ(page.buttons().row(0).root()->getTag(), 3);
    EXPECT_EQ(page.currentCode(), 3);
}

TEST_F(Transformation, AChangeToACallingWithoutARowStillAsksAndRelabelsNothing) {
    createForm();
    server.replyTo(0x7327, Packet(0x7328).string("Your form changed. Send it into battle?").u8(1).u8(7));
    AvatarChange& page = professionPage();
    tap("b10");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(page.buttons().row(0).root()->getTag(), 3);
    EXPECT_EQ(page.currentCode(), 3);
}

// The fighting form's change of calling closes its frame as soon as it is asked.
TEST_F(Transformation, TheFightingFormsChangeClosesItsFrameAtOnce) {
    createForm();
    tap("but1");
    waitForReplies();
    runFrames(2);
    ASSERT_EQ(user().getAvatar(), Player::kTransformed);
    tap("hs");
    waitForReplies();
    runFrames(2);
    server.replyTo(0x7327, std::vector<Packet>{});
    professionPage();
    tap("b10");
    EXPECT_TRUE(server.next(0x7327).type);
    runFrames(2);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr);
}

TEST_F(Transformation, AChangePageWhoseLayoutLacksTheButtonTemplateDoesNotOpen) {
    createForm();
    changeFile(AvatarChange::kChangeLayout, [](std::string document) {
        const std::string model = " name=\"zy99\"";
        const size_t at = document.find(model);
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, model.size(), " name=\"xx\"");
    });
    allowMissing("zy99");
    tap("num4");
    EXPECT_TRUE(server.next(0x730E).type);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<AvatarChange>(), nullptr);
}

// The creation page's layout has no prices of its own: a purchase's answer shows the diamonds and the price
// where a layout gives that page the change page's labels, and is not taken for a purchase of its own.
TEST_F(Transformation, APurchaseReplyOnTheCreationPageShowsItsPricesWhereThatLayoutHasThem) {
    {
        AvatarChange& creation = openCreation();
        push(Packet(0x732F).string("Bought.").u32(90).u32(150));
        runFrames(2);
        EXPECT_EQ(creation.getNeedDia(), 150);
        EXPECT_EQ(creation.offers().front().selectType, AvatarChange::kToBuy);
        EXPECT_EQ(creation.buttons().row(0).root()->getChildByTag(99), nullptr);
        EXPECT_EQ(warningLine(), "Bought.");
        tap("close");
        runFrames(2);
    }
    changeFile(AvatarChange::kSelectedLayout, [](std::string document) {
        const size_t figure = document.find(" name=\"zhiye\"");
        const size_t members = document.find("<childs />", figure);
        EXPECT_NE(members, std::string::npos);
        if (members == std::string::npos)
            return document;
        std::string labels;
        for (const char* name : {"1", "2"})
            labels += std::string("<com.g2d.studio.ui.edit.gui.UELabel name=\"") + name +
                      "\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" text=\"0\" visible=\"true\">"
                      "<childs /></com.g2d.studio.ui.edit.gui.UELabel>";
        return document.replace(members, std::strlen("<childs />"), "<childs>" + labels + "</childs>");
    });
    server.forgetRequests();
    AvatarChange& creation = openCreation();
    push(Packet(0x732F).string("Bought.").u32(90).u32(150));
    runFrames(2);
    EXPECT_EQ(creation.layout().textOf("2"), "90");
    EXPECT_EQ(creation.layout().textOf("1"), "150");
}

TEST_F(Transformation, ALongCreationListGetsSixteenButtonsAtMost) {
    ASSERT_TRUE(waitFor("hs"));
    const std::vector<uint32_t> codes{3, 4, 5, 12, 13, 14, 15, 22, 23, 24, 25, 32, 33, 34, 35, 3, 4};
    Packet list(0x7303);
    list.u32(uint32_t(codes.size()));
    for (const uint32_t code : codes)
        list.u32(code);
    push(list);
    runFrames(2);
    auto* creation = findNode<AvatarChange>();
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->offers().size(), AvatarChange::kMostButtons);
    EXPECT_EQ(creation->buttons().size(), AvatarChange::kMostButtons);
}

TEST_F(Transformation, TheCreationListIsReadWhateverTheResultAndOnlyAWholeOneOpensThePage) {
    ASSERT_TRUE(waitFor("hs"));
    // A text in place of the list reads as a count far past its end: nothing opens and nothing is said.
    push(Packet::refusal(0x7303, "Not now."));
    runFrames(2);
    EXPECT_EQ(findNode<AvatarChange>(), nullptr);
    EXPECT_EQ(warningLine(), "");
    push(Packet(0x7303, 1).u32(1).u32(3));
    runFrames(2);
    EXPECT_NE(findNode<AvatarChange>(), nullptr);
}

TEST_F(Transformation, ACreationListWithoutAUsableCallingOffersNothingToConfirm) {
    ASSERT_TRUE(waitFor("hs"));
    for (const Packet& list : {Packet(0x7303).u32(2).u32(2).u32(7), Packet(0x7303).u32(9).u32(3)}) {
        push(list);
        runFrames(2);
    }
    auto* creation = findNode<AvatarChange>();
    ASSERT_NE(creation, nullptr);
    EXPECT_TRUE(creation->offers().empty());
    tap("hsqd");
    runFor(1);
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(findAll<AvatarChange>().size(), 1u);
}

TEST(TransformationPictures, EachAdvancedProfessionHasItsRowAndPicture) {
    const struct {
        uint8_t profession;
        int row;
        const char* picture;
    } cases[] = {{2, 0, "zz_jopb2.png"},
                 {12, 4, "zz_jopb61.png"},
                 {22, 12, "zz_jopb41.png"},
                 {35, 11, "zz_jopb15.png"},
                 {1, -1, ""},
                 {40, -1, ""}};
    for (const auto& each : cases) {
        EXPECT_EQ(AvatarBag::getProIndex(each.profession), each.row) << int(each.profession);
        const std::string path = AvatarBag::getProPricture(AvatarBag::getProIndex(each.profession));
        EXPECT_EQ(path.empty() ? "" : path.substr(path.rfind('/') + 1), each.picture) << int(each.profession);
    }
}

} // namespace
} // namespace test
