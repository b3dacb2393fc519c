// The role list and role creation, and the whole road from the launch into the world.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/Pack.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/role/CreateRolesScene.h"
#include "Classes/login/role/RoleSelectScene.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/SdkCenterMenu.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/gl/GLState.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Containers.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/CheckMarks.h"
#include "tests/support/game/LayoutOwn.h"

#include <fstream>
#include <regex>

namespace quivane {
namespace {

using test::Packet;
using testing::HasSubstr;

class RoleScreens : public test::AtLogin {
protected:
    static sample::Role role(uint32_t id, std::string name, uint8_t nation, uint8_t profession,
                             uint8_t gender) {
        sample::Role made;
        made.id = id;
        made.name = std::move(name);
        made.nation = nation;
        made.profession = profession;
        made.gender = gender;
        return made;
    }

    void arriveWith(const std::vector<sample::Role>& roles) {
        server.with([&](sample::Realm& realm) { sample::setRoles(realm, kAccount, roles); });
        start(kOverHttp);
        logIn();
        tapServer(0);
    }

    /// A role as the role list reply carries it, with the texts that the card shows.
    struct Card {
        uint32_t id;
        uint8_t race, profession, gender;
        int16_t level;
        std::string name, status;
        uint8_t pvpFlag;
        std::string suffix;
    };
    static Packet roleList(const std::vector<Card>& cards) {
        Packet list(0x2003);
        list.u16(cards.size());
        for (const Card& card : cards) {
            list.u32(card.id).u8(card.race).u8(card.profession).u8(card.gender).u16(uint16_t(card.level));
            list.string(card.name).string("").bytes(std::vector<uint8_t>(17)).string(card.status);
            list.bytes(std::vector<uint8_t>(32)).u8(card.pvpFlag).string(card.suffix);
        }
        return list;
    }
    void arriveWithCards(const std::vector<Card>& cards) {
        server.replyTo(0x2002, roleList(cards));
        start(kOverHttp);
        logIn();
        tapServer(0);
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); }));
    }
    static RoleSelectScene& list() { return *LoginScene::screen<RoleSelectScene>(LoginScene::kRoleList); }
    /// The one picture that code put into a component of the role list.
    template <typename T = engine::Sprite> static T* pictureIn(const char* component) {
        const qv_uiedit::UEComponent* holder = test::layoutsOwn(list(), component);
        if (!holder || holder->getChildrenCount() != 1)
            return nullptr;
        return dynamic_cast<T*>(*holder->getChildren().begin());
    }
    /// Where a flipped node's top left corner and centre stand, as they are seen.
    static engine::Point seenCorner(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        const engine::Point anchor = node.getAnchorPoint();
        return {node.getPositionX() - anchor.x * size.width,
                node.getPositionY() - (1 - anchor.y) * size.height};
    }
    static engine::Point seenCentre(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        return seenCorner(node) + engine::Point{size.width / 2, size.height / 2};
    }

    void deleteAs(const std::string& typed) {
        fill("sr", typed);
        tap("button1");
        waitForReplies();
    }

    static CreateRolesScene& creation() {
        return *LoginScene::screen<CreateRolesScene>(LoginScene::kRoleCreation);
    }
    /// Profession and gender.
    static std::pair<int, int> choice() { return {creation().getPro(), creation().getGender()}; }
    void step(const std::string& arrow) {
        tap(arrow);
        runFor(0.5);
    }
    void stepTo(int profession, int gender) {
        for (int steps = 0; steps < 8 && choice() != std::pair(profession, gender); ++steps)
            step("button2");
    }
    static LayoutView creationLayout() {
        for (engine::Node* child : creation().getChildren()) {
            if (dynamic_cast<ui::UESurfaceNode*>(child))
                return LayoutView(child);
        }
        return {};
    }
    /// The picture beside the name, or "" without one.
    static std::string nameMark() {
        const auto* canvas = creationLayout().get("canvas1");
        return canvas ? test::checkMarkIn(*canvas) : "";
    }
    /// The nation and the random name flag of the next creation request.
    std::pair<int, int> sentRaceAndRandomFlag() {
        sample::Request request = server.next(0x2000);
        request.u32();
        request.string();
        request.string();
        const int nation = request.u8();
        request.u8();
        request.u8();
        request.u32();
        request.u32();
        request.u8();
        request.u32();
        return {nation, request.u8()};
    }
};

TEST_F(RoleScreens, ArrowsAndSwipesChooseTheRoleThatEnters) {
    arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1), role(3, "Wren", 1, 21, 1)});
    EXPECT_EQ(textOf("text1"), "Aldric   ") << "the name, three spaces and its suffix";
    EXPECT_FALSE(isShown("button"));
    saveScreenshot("role-list");
    tap("button2");
    EXPECT_EQ(textOf("text4"), "Pyromancer");
    EXPECT_TRUE(isShown("beijing2"));
    saveScreenshot("role-list-demon");
    drag({300, 200}, {275, 200});
    EXPECT_THAT(textOf("text1"), HasSubstr("Nyx"));
    drag({300, 200}, {100, 200});
    drag({300, 200}, {100, 200});
    EXPECT_THAT(textOf("text1"), HasSubstr("Wren"));
    EXPECT_FALSE(isShown("button2"));
    drag({100, 200}, {300, 200});

    server.replyTo(0x2006, {});
    tap("jinruyouxi");
    EXPECT_EQ(server.next(0x2006).roleId, 2u);
    EXPECT_EQ(login().roleIndex, 1);
    EXPECT_TRUE(netWaitShown());
}

TEST_F(RoleScreens, TheListOpensAtTheCardSavedForItsServer) {
    arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1)});
    struct Case {
        bool savedForThisServer;
        uint8_t card;
        const char* shown;
    };
    for (const Case each : {Case{true, 1, "Nyx"}, Case{true, 2, "Aldric"}, Case{false, 1, "Aldric"}}) {
        SCOPED_TRACE(testing::Message() << each.savedForThisServer << " " << int(each.card));
        tap("close");
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kServerList); }));
        LoginScene::serverId = login().serverId + (each.savedForThisServer ? 0 : 1);
        login().roleIndex = each.card;
        tapServer(0);
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); }));
        EXPECT_THAT(textOf("text1"), HasSubstr(each.shown));
    }
}

TEST_F(RoleScreens, ALoneRoleStopsTheSwipePaneScrollingWhateverItsLayout) {
    changeFile("denglu_ui/ui_juesexuanze.gui.xml", [](std::string layout) {
        const size_t named = layout.find(" name=\"kuang\"");
        const size_t start = layout.rfind('<', named);
        const size_t end = layout.find('>', named);
        EXPECT_NE(named, std::string::npos);
        static const std::regex kStill(R"(EnableScroll([HV])="false")");
        const std::string pane =
            std::regex_replace(layout.substr(start, end - start), kStill, R"(EnableScroll$1="true")");
        EXPECT_NE(pane.find(R"(EnableScrollH="true")"), std::string::npos) << pane;
        return layout.replace(start, end - start, pane);
    });
    arriveWith({role(1, "Aldric", 1, 1, 0)});
    const auto panes = findAll<ui::UEPScrollPan>();
    const auto pane = std::ranges::find_if(
        panes, [](const ui::UEPScrollPan* found) { return found->getName() == "kuang"; });
    ASSERT_NE(pane, panes.end());
    EXPECT_FALSE((*pane)->isVisible());
    EXPECT_FALSE((*pane)->getUIScrollViewExt()->isEnableScrollX());
    EXPECT_FALSE((*pane)->getUIScrollViewExt()->isEnableScrollY());
}

TEST_F(RoleScreens, DeletingTakesTheExactNameAndTheLastRoleGivesWayToCreation) {
    arriveWith({role(1, "<b>&Co", 1, 1, 0)});
    tap("shanchujiaose");
    EXPECT_TRUE(showsText("type the name <b>&Co"));
    deleteAs("<b>&Co ");
    EXPECT_THAT(textOf("tx0"), HasSubstr("not the hero's name"));
    EXPECT_FALSE(server.received(0x2004));
    saveScreenshot("role-delete");

    server.replyTo(0x2004, Packet::refusal(0x2005, "Leave your guild first."));
    deleteAs("<b>&Co");
    EXPECT_EQ(textOf("tx0"), "Leave your guild first.");
    server.restore(0x2004);
    deleteAs("<b>&Co");
    server.with(
        [](sample::Realm& realm) { EXPECT_TRUE(realm.state<sample::Accounts>().roles[kAccount].empty()); });
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kRoleCreation));
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kRoleList));
    tap("close");
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kServerList));
}

TEST_F(RoleScreens, AfterADeletionTheWaitStaysUntilTheNewListComes) {
    arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1)});
    tap("shanchujiaose");
    server.replyTo(0x2002, {});
    deleteAs("Aldric");
    EXPECT_EQ(server.next(0x2002).type, 0x2002);
    EXPECT_TRUE(netWaitShown());
    runFor(25);
    EXPECT_FALSE(netWaitShown());
}

TEST_F(RoleScreens, CreationLeadsBackToAListThatHasRoles) {
    arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1)});
    for (int visit = 0; visit < 2; ++visit) {
        tap("button2");
        findNode<RoleSelectScene>()->createRole();
        waitFor("suiji");
        waitForReplies();
        EXPECT_EQ(server.next(0xD064).type, 0xD064);
        const auto surfaces = std::ranges::count_if(creation().getChildren(), [](engine::Node* child) {
            const auto* surface = dynamic_cast<ui::UESurfaceNode*>(child);
            return surface && surface->getIsBackBlack();
        });
        EXPECT_EQ(surfaces, 1) << "its layout spans the display and blackens what lies behind it";
        tap("close");
        EXPECT_THAT(textOf("text1"), HasSubstr("Aldric"));
    }
}

TEST_F(RoleScreens, TheCarouselStepsOncePerSwipeAndWraps) {
    arriveWith({});
    stepTo(21, 1);
    step("button2");
    EXPECT_EQ(choice(), std::pair(1, 0));
    runFor(2.3);
    saveScreenshot("role-creation");
    tap("button");
    tap("button");
    runFor(0.5);
    EXPECT_EQ(choice(), std::pair(21, 1)) << "no step starts during a slide";

    drag({620, 150}, {590, 150});
    EXPECT_EQ(choice(), std::pair(21, 1));
    // A slow swipe that goes on after its slide has ended still steps once.
    touch(engine::TouchPhase::Began, {760, 150});
    touch(engine::TouchPhase::Moved, {700, 150});
    runFor(0.5);
    touch(engine::TouchPhase::Moved, {380, 150});
    runFor(0.5);
    touch(engine::TouchPhase::Ended, {380, 150});
    runFor(0.1);
    EXPECT_EQ(choice(), std::pair(21, 0));
    step("button");
    tap("mozu");
    runFor(2.3);
    saveScreenshot("role-creation-demon");
    ASSERT_EQ(findAll<Player>().size(), 1u);
    EXPECT_EQ(findNode<Player>()->getNation(), 2);
    EXPECT_EQ(findNode<Player>()->getPro(), 31);
    EXPECT_EQ(findNode<Player>()->getWeaponType(), 7);

    // Every model plays its whole cycle, so that whatever the content lacks for it shows.
    for (int profession = 0; profession < 4; ++profession) {
        runFor(5);
        step("button2");
        step("button2");
    }
}

// Each step's model and concept art take their canvases whole: what stood there goes, a layout component too.
TEST_F(RoleScreens, EachModelAndItsArtTakeTheirCanvasesWhole) {
    arriveWith({});
    std::vector<std::pair<qv_uiedit::UEComponent*, engine::Ref<ui::UEPCanvas>>> strays;
    for (const char* canvas : {"jiaose", "yuanhua"}) {
        qv_uiedit::UEComponent* holder = test::layoutsOwn(creation(), canvas);
        ASSERT_TRUE(holder) << canvas;
        strays.emplace_back(holder, engine::create<ui::UEPCanvas>());
        holder->addChild(strays.back().second.get());
    }
    step("button2");
    for (const auto& [holder, stray] : strays) {
        SCOPED_TRACE(holder->getName());
        EXPECT_EQ(stray->getParent(), nullptr);
        EXPECT_EQ(holder->getChildrenCount(), 1);
    }
    EXPECT_TRUE(dynamic_cast<const Player*>(strays[0].first->getChildren()[0]));
    // The art is a container of the picture, flipped, hanging from its own height at the canvas's corner.
    const auto* art = dynamic_cast<const ui::UIContainer*>(strays[1].first->getChildren()[0]);
    ASSERT_TRUE(art);
    EXPECT_GT(art->getContentSize().height, 0);
    EXPECT_LT(art->getScaleY(), 0);
    EXPECT_EQ(art->getPosition(), engine::Point(0, art->getContentSize().height));
}

// Showing another role empties its card, profession and emblem boxes before it draws into them.
TEST_F(RoleScreens, ARoleShownTakesTheLayoutsComponentsOutOfItsBoxes) {
    arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1)});
    auto& list = *LoginScene::screen<RoleSelectScene>(LoginScene::kRoleList);
    std::vector<engine::Ref<ui::UEPCanvas>> owns;
    for (const char* box : {"jiaose", "text3", "zhenying"}) {
        qv_uiedit::UEComponent* holder = test::layoutsOwn(list, box);
        ASSERT_TRUE(holder) << box;
        owns.emplace_back(engine::create<ui::UEPCanvas>());
        holder->addComponent(owns.back().get());
    }
    tap("button2");
    EXPECT_THAT(textOf("text1"), HasSubstr("Nyx"));
    for (const auto& own : owns)
        EXPECT_EQ(own->getParent(), nullptr);
}

TEST_F(RoleScreens, TheCardShowsTheRolesTextsPicturesAndEmblem) {
    arriveWithCards({{11, 1, 1, 0, 12, "Aldric", "Lord", 1, "S1"}, {12, 2, 32, 1, 40, "Nyx", "Free", 2, ""}});
    const auto colourOf = [](const char* name) {
        return dynamic_cast<qv_uiedit::UELabel*>(test::layoutsOwn(list(), name))->getTextColor().toARGB() &
               0xFFFFFF;
    };
    const auto* server = pictureIn<ui::UIContainer>("text");
    ASSERT_TRUE(server) << "the server's picture is a container";
    EXPECT_LT(server->getScaleY(), 0);
    EXPECT_EQ(seenCorner(*server), engine::Point());

    struct Case {
        const char *name, *level, *status;
        uint32_t colour;
        const char *card, *icon;
        bool human;
    };
    for (const Case each :
         {Case{"Aldric   S1", "Level 12", "Lord(pvp)", 0xFF0000, "card1a.png", "pro/1.png", true},
          {"Nyx   ", "Level 40", "Free", 0x00FF00, "card12a.png", "pro/32.png", false}}) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(textOf("text1"), each.name);
        EXPECT_EQ(textOf("text2"), each.level);
        EXPECT_EQ(textOf("text5"), each.status);
        EXPECT_EQ(colourOf("text5"), each.colour);
        EXPECT_EQ(isShown("beijing1"), each.human);
        EXPECT_EQ(isShown("beijing2"), !each.human);

        const engine::Sprite* card = pictureIn("jiaose");
        ASSERT_TRUE(card);
        EXPECT_THAT(card->getTexture()->getPath(), testing::EndsWith(each.card));
        EXPECT_LT(card->getScaleY(), 0);
        EXPECT_EQ(seenCorner(*card), engine::Point(-50, -10));

        const engine::Sprite* icon = pictureIn("text3");
        ASSERT_TRUE(icon);
        EXPECT_THAT(icon->getTexture()->getPath(), testing::EndsWith(each.icon));
        EXPECT_LT(icon->getScaleY(), 0);
        const engine::Size box = test::layoutsOwn(list(), "text3")->getContentSize();
        EXPECT_EQ(seenCentre(*icon), engine::Point(box.width / 2, box.height / 2));

        const auto* emblem = pictureIn<qv::UICompoment>("zhenying");
        ASSERT_TRUE(emblem);
        EXPECT_EQ(emblem->getContentSize(), engine::Size(104, 104));
        if (each.human)
            tap("button2");
    }
}

TEST_F(RoleScreens, ARoleEntersUnderItsIdFromTheTableAndPastItUnderItsOwn) {
    std::vector<Card> cards;
    for (uint32_t id = 1; id <= 101; ++id)
        cards.push_back({1000 + id, 1, 1, 0, 1, "Hero" + std::to_string(id), "", 0, ""});
    arriveWithCards(cards);
    for (const int index : {99, 100}) {
        SCOPED_TRACE(index);
        list().showRoleAt(index);
        server.replyTo(0x2006, std::vector<Packet>{});
        tap("jinruyouxi");
        const sample::Request entry = server.next(0x2006);
        EXPECT_EQ(entry.roleId, 1001u + uint32_t(index));
        EXPECT_EQ(MainController::userData->getLoginDataRoleId(), 1001u + uint32_t(index));
        EXPECT_EQ(login().roleIndex, index);
        closeNetWait();
    }
}

TEST_F(RoleScreens, TheChosenRoleEntersUnderTheNameThatItsEditionGoesBy) {
    for (const auto& [channel, appid, sentAs] :
         {std::tuple<int16_t, int, const char*>{0, PublicConst::kDefaultAppid, kAccount},
          {1389, 29, "tw-traveller"}}) {
        SCOPED_TRACE(channel);
        arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1)});
        PublicConst::getInstance()->setCocode(channel);
        PublicConst::getInstance()->setAppid(appid);
        login().userName = "tw-traveller";
        login().validateKey = "key-17";
        server.replyTo(0x2006, std::vector<Packet>{});
        tap("button2");
        tap("jinruyouxi");
        sample::Request entry = server.next(0x2006);
        EXPECT_EQ(entry.roleId, 2u);
        EXPECT_EQ(entry.string(), sentAs);
        EXPECT_EQ(entry.string(), "key-17");
        EXPECT_EQ(entry.u32(), uint32_t(login().serverId));
        EXPECT_EQ(entry.u8(), 2);
        EXPECT_EQ(entry.string(), qv::PlatformHelper::getDeviceUUID());
        EXPECT_EQ(entry.u32(), uint32_t(PublicConst::getInstance()->getPlatform()));
        EXPECT_EQ(entry.u32(), uint32_t(channel));
        EXPECT_TRUE(netWaitShown());
        PublicConst::getInstance()->setAppid(PublicConst::kDefaultAppid);
    }
}

TEST_F(RoleScreens, OnlyAChannelWithAUserCentreOffersIt) {
    for (const auto& [channel, offered] : {std::pair<int16_t, bool>{0, false}, {499, true}}) {
        SCOPED_TRACE(channel);
        server.with(
            [&](sample::Realm& realm) { sample::setRoles(realm, kAccount, {role(1, "Aldric", 1, 1, 0)}); });
        start(kOverHttp);
        logIn();
        PublicConst::getInstance()->setCocode(channel);
        tapServer(0);
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); }));
        ASSERT_EQ(isShown("sdk"), offered);
        if (offered) {
            tap("sdk");
            EXPECT_TRUE(findNode<SdkCenterMenu>());
            EXPECT_EQ(findNode<SdkCenterMenu>()->getParent(), &list());
        }
    }
}

TEST_F(RoleScreens, ClosingTheListOverTheSocketLogsInAgain) {
    server.with(
        [&](sample::Realm& realm) { sample::setRoles(realm, kAccount, {role(1, "Aldric", 1, 1, 0)}); });
    start(kOverSocket);
    logIn();
    tapServer(0);
    ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); }));
    server.forgetRequests();
    server.replyTo(0x1002, std::vector<Packet>{});
    tap("close");
    EXPECT_EQ(server.next(0x1002).type, 0x1002);
    EXPECT_TRUE(netWaitShown());
}

TEST_F(RoleScreens, WithoutARoleNeitherEnteringNorDeletingIsSent) {
    arriveWith({});
    ASSERT_TRUE(waitFor("suiji"));
    list().setVisible(true);
    for (const auto& [button, warning] : {std::pair{"jinruyouxi", "Create a hero first."},
                                          {"shanchujiaose", "There is no hero to delete."}}) {
        tap(button);
        EXPECT_EQ(warningLine(), warning);
        EXPECT_EQ(warningColour(), 0xFF0000u);
    }
    EXPECT_FALSE(server.received(0x2006));
    EXPECT_FALSE(isShown("sr"));
}

TEST_F(RoleScreens, ASpinnerTakesTheTouchesUntilCreationOpensAndAnEmptyListOpensItAtOnce) {
    arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1)});
    list().createRole();
    const auto* cover = dynamic_cast<qv::UICompoment*>(list().getChildByTag(10));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->getContentSize(), engine::Director::instance().getWinSize());
    EXPECT_EQ(cover->getAnchorPoint(), engine::Point());
    EXPECT_TRUE(cover->isEnable());
    ASSERT_EQ(cover->getChildrenCount(), 1u);
    const auto* spinner = dynamic_cast<engine::Sprite*>(*cover->getChildren().begin());
    ASSERT_TRUE(spinner);
    EXPECT_THAT(spinner->getTexture()->getPath(), testing::EndsWith("load.png"));
    EXPECT_EQ(spinner->getPosition(), cover->getContentSize().centre());
    runFrames(1);
    EXPECT_EQ(spinner->getRotation(), -30);
    tap("jinruyouxi");
    EXPECT_FALSE(server.received(0x2006)) << "the spinner took the touch";

    runFor(0.2);
    EXPECT_FALSE(list().getChildByTag(10));
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kRoleCreation));

    LoginScene::getInstance()->setScreen(LoginScene::kRoleCreation, nullptr);
    list().init({});
    list().createRole();
    EXPECT_FALSE(list().getChildByTag(10));
    EXPECT_TRUE(LoginScene::screen<CreateRolesScene>(LoginScene::kRoleCreation));
}

TEST_F(RoleScreens, TheDeleteConfirmClosesBesideItAndADeletionShowsTheServersWord) {
    arriveWith({role(1, "Aldric", 1, 1, 0), role(2, "Nyx", 2, 32, 1)});
    tap("shanchujiaose");
    fill("sr", "Abcdefghijklmnop");
    EXPECT_EQ(textOf("sr"), "Abcdefghij") << "ten characters";
    tap("button1");
    EXPECT_EQ(textOf("tx0"), "That is not the hero's name.");
    tap(engine::Point{5, 5});
    EXPECT_FALSE(isShown("sr"));

    tap("shanchujiaose");
    server.replyTo(0x2004, Packet(0x2005).string("Aldric is gone."));
    server.replyTo(0x2002, std::vector<Packet>{});
    deleteAs("Aldric");
    EXPECT_EQ(server.next(0x2004).u32(), 1u);
    EXPECT_THAT(infoBox(), testing::StartsWith("Aldric is gone."));
    EXPECT_EQ(textOf("tx0"), "");
}

TEST_F(RoleScreens, TheArrowsBobAndAStepSlidesTheCarouselAndTheArtAwayAndBack) {
    arriveWith({});
    tap("renzu");
    runFor(0.5);
    engine::Node* left = test::layoutsOwn(creation(), "button");
    engine::Node* right = test::layoutsOwn(creation(), "button2");
    engine::Node* art = test::layoutsOwn(creation(), "yuanhua");
    ASSERT_TRUE(left && right && art);
    const float leftX = left->getPositionX();
    const float rightX = right->getPositionX();
    runFor(0.4);
    const float shift = left->getPositionX() - leftX;
    EXPECT_EQ(std::abs(shift), 3.f);
    EXPECT_EQ(right->getPositionX() - rightX, -shift);
    runFor(0.4);
    EXPECT_EQ(left->getPositionX(), leftX) << "the arrows swing back";

    const Player* model = findNode<Player>();
    ASSERT_TRUE(model);
    const engine::Size stage = model->getParent()->getContentSize();
    EXPECT_EQ(model->getPosition(), engine::Point(stage.width / 2, stage.height / 2 + 118));
    EXPECT_EQ(model->getAnchorPoint(), engine::Point(0.5f, 1));

    // A move must pass 30 whole points.
    const auto before = choice();
    creation().scrollViewOnTouchMoved(nullptr, {30.9f, 0});
    creation().scrollViewOnTouchMoved(nullptr, {-30.9f, 0});
    EXPECT_EQ(choice(), before);

    // Every third step lets go of the textures that nothing shows.
    engine::TextureCache& cache = *qv::UITextureCache::sharedTextureCache();
    const std::string idle = "ui_edit/res/big_picture/roleshadow/10.png";
    ASSERT_TRUE(cache.addImage(idle));
    const auto carousel = [this]() -> engine::Node* {
        for (engine::Sprite* sprite : findAll<engine::Sprite>()) {
            if (sprite->getTexture() &&
                sprite->getTexture()->getPath().find("/roleshadow/0") != std::string::npos)
                return sprite->getParent()->getParent();
        }
        return nullptr;
    };
    for (int steps = 1; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        EXPECT_TRUE(cache.textureForKey(idle));
        tap("button2");
        runFor(0.15);
        ASSERT_TRUE(carousel());
        EXPECT_GT(carousel()->getPositionX(), 0.f) << "the silhouettes slide along";
        EXPECT_LT(art->getPositionX(), 0.f) << "the art slides away";
        runFor(0.5);
        EXPECT_EQ(carousel()->getPosition(), engine::Point(0, 210));
        EXPECT_EQ(art->getPosition(), engine::Point(0, 15)) << "and comes back";
    }
    EXPECT_FALSE(cache.textureForKey(idle));
}

TEST_F(RoleScreens, TheConceptArtAndTheSilhouettesFollowTheChoice) {
    arriveWith({});
    const auto pictures = [this](std::string_view folder) {
        std::vector<const engine::Sprite*> found;
        for (const engine::Sprite* sprite : findAll<engine::Sprite>()) {
            if (sprite->getTexture() && sprite->getTexture()->getPath().find(folder) != std::string::npos)
                found.push_back(sprite);
        }
        return found;
    };
    struct Case {
        const char* race;
        int profession;
        int gender;
        const char* art;
        int weaponType;
    };
    for (const Case each : {Case{"renzu", 1, 0, "create1a", 2},
                            {"renzu", 11, 1, "create3b", 3},
                            {"mozu", 31, 0, "create6a", 7},
                            {"mozu", 21, 1, "create8b", 5}}) {
        SCOPED_TRACE(each.art);
        tap(each.race);
        runFor(0.5);
        stepTo(each.profession, each.gender);
        const auto art = pictures("/create/");
        ASSERT_EQ(art.size(), 1u);
        EXPECT_THAT(art[0]->getTexture()->getPath(), HasSubstr(each.art));
        // The profession's own weapon stays on through the default look.
        ASSERT_EQ(findAll<Player>().size(), 1u);
        EXPECT_EQ(findNode<Player>()->getWeaponType(), each.weaponType);
    }

    // A race chosen anew lays the carousel out from the present pair, which the model hides; the pairs after
    // it stand to its left.
    tap("mozu");
    runFor(0.5);
    constexpr int kProfessions[] = {1, 11, 31, 21};
    const int present =
        int(std::ranges::find(kProfessions, choice().first) - kProfessions) * 2 + choice().second;
    const auto shadows = pictures("/roleshadow/");
    ASSERT_EQ(shadows.size(), 8u);
    for (const engine::Sprite* shadow : shadows) {
        const std::string& path = shadow->getTexture()->getPath();
        const size_t digits = path.rfind(".png") - 2;
        ASSERT_EQ(path.substr(digits, 1), "1") << path;
        const int after = (std::stoi(path.substr(digits + 1, 1)) - present + 8) % 8;
        const int slot = (12 - after) % 8;
        SCOPED_TRACE(path);
        const auto* container = dynamic_cast<const ui::UIContainer*>(shadow->getParent());
        ASSERT_TRUE(container);
        EXPECT_LT(container->getScaleY(), 0) << "the silhouette's container is flipped";
        EXPECT_EQ(container->getPosition(), engine::Point(float(slot * 134 - 56), 120));
        EXPECT_EQ(container->isVisible(), slot != 4);
    }
}

TEST_F(RoleScreens, TheWarriorStandsUnderItsAuraWhereTheOthersStrikeAtOnce) {
    arriveWith({});
    stepTo(21, 1);
    // A new model's first action comes within 1.6 s, its second 0.8 s after that.
    const auto firesWithin = [this](double seconds) {
        const Player* model = findNode<Player>();
        return runUntil([model] { return model->isFireAction(); }, seconds);
    };
    step("button2");
    ASSERT_EQ(choice(), std::pair(1, 0));
    EXPECT_FALSE(firesWithin(1.2));
    EXPECT_TRUE(firesWithin(1));
    step("button2");
    step("button2");
    ASSERT_EQ(choice(), std::pair(11, 0));
    EXPECT_TRUE(firesWithin(1.2));
}

TEST_F(RoleScreens, EachActionPlaysTheProfessionsEffectAndSoundInTurn) {
    // The tones as a download leaves them.
    for (const char* tone : {"5", "9", "12", "13"})
        host.writeHome(std::string("Tolvar/sound/tone/") + tone + ".mp3", std::string("mp3"));
    arriveWith({});
    ASSERT_TRUE(waitFor("suiji"));
    const auto effectShown = [this](int number) {
        char name[16];
        std::snprintf(name, sizeof name, "effect_%06d", number);
        return runUntil(
            [&] {
                return std::ranges::any_of(findAll<SpriteExt1>(), [&](const SpriteExt1* sprite) {
                    return sprite->getKey().find(name) != std::string::npos;
                });
            },
            3);
    };
    const auto tones = [this] {
        std::vector<std::string> heard;
        for (const auto& sound : host.audio().effects) {
            if (const size_t at = sound.path.find("tone/"); at != std::string::npos)
                heard.push_back(sound.path.substr(at + 5, sound.path.find('.', at) - at - 5));
        }
        return heard;
    };
    struct Case {
        int profession;
        std::array<int, 4> effects;
        std::vector<std::string> sounds;
    };
    for (const Case& each : {Case{1, {4, 6, 9, 10}, {"13", "5"}}, Case{11, {11, 19, 14, 25}, {"9", "12"}}}) {
        SCOPED_TRACE(each.profession);
        stepTo(each.profession, 0);
        ASSERT_EQ(choice(), std::pair(each.profession, 0));
        const size_t before = tones().size();
        for (const int effect : each.effects)
            EXPECT_TRUE(effectShown(effect)) << effect;
        const std::vector<std::string> heard = tones();
        EXPECT_EQ(std::vector(heard.begin() + std::ptrdiff_t(before), heard.end()), each.sounds);
    }
}

TEST_F(RoleScreens, TheFigureOnTheRingWearsTheChosenRace) {
    arriveWith({});
    const auto stage = find("jiaose");
    ASSERT_TRUE(stage);
    // The demons' own hair has pale horns, which nothing else of a fresh figure's look matches.
    const auto hornPixels = [&] {
        runFor(0.3);
        loop.step(0);
        const engine::Image frame = engine::gl::readPixels();
        int count = 0;
        for (int y = int(stage->rect.minY()); y < int(stage->rect.maxY()); ++y) {
            for (int x = int(stage->rect.minX()); x < int(stage->rect.maxX()); ++x) {
                const uint32_t color = frame.getColor(x, y);
                const int red = int(color >> 24);
                const int green = int(color >> 16 & 0xFF);
                const int blue = int(color >> 8 & 0xFF);
                count += red >= 220 && green >= 210 && blue >= 190 && red - blue <= 45;
            }
        }
        return count;
    };
    tap("renzu");
    const int human = hornPixels();
    tap("mozu");
    const int demon = hornPixels();
    EXPECT_GT(demon, human + 20) << "human " << human << ", demon " << demon;
}

TEST_F(RoleScreens, CreationWorksWithoutARecommendedRace) {
    server.replyTo(0xD064, Packet::refusal(0xD065, "No advice today."));
    server.replyTo(0x2000, Packet(0x2001, 1).u32(0).string("Not now."));
    arriveWith({});
    EXPECT_EQ(warningLine(), "No advice today.");
    step("button2");
    drag({760, 150}, {380, 150});
    tap("button1");
    EXPECT_THAT(warningLine(), HasSubstr("a name"));

    tap("suiji");
    waitForReplies();
    for (const std::string randomFlag : {"01", "00"}) {
        tap("button1");
        waitForReplies();
        sample::Request request = server.next(0x2000);
        EXPECT_EQ(request.u32(), 1u);
        EXPECT_EQ(request.string(), kAccount);
        EXPECT_EQ(request.string(), "Rowan");
        EXPECT_EQ(test::Bytes(request.body.begin() + request.position, request.body.end()),
                  test::fromHex("01 01 00 00000000 00000000 00 00000000" + randomFlag + "0000 45"));
        EXPECT_EQ(warningLine(), "Not now.");
        fill("nkk1", "");
    }
    tap("close");
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kServerList));
}

TEST_F(RoleScreens, ACreatedRoleEntersAtOnceUnderTheNameThatItsEditionGoesBy) {
    struct Edition {
        const char* name;
        int16_t channel;
        int appid;
        const char* sentAs;
        const char* sdkCall;
    };
    const Edition editions[] = {
        {"official", 0, PublicConst::kDefaultAppid, kAccount, ""},
        {"PPS", 880, PublicConst::kDefaultAppid, kAccount, "createRole(ppsmobile_s4)"},
        {"traditional Chinese", 1389, 29, "tw-traveller", ""},
    };
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.name);
        server.replyTo(0x2000, Packet(0x2001).u32(42));
        server.replyTo(0x2006, std::vector<Packet>{});
        arriveWith({});
        std::vector<std::string> calls;
        host.shell().define(Sdk_pps::createRole.className, Sdk_pps::createRole.method,
                            [&](std::string text) { calls.push_back("createRole(" + text + ")"); });
        PublicConst::getInstance()->setCocode(edition.channel);
        PublicConst::getInstance()->setAppid(edition.appid);
        login().userName = "tw-traveller";
        login().zoneId = 4;
        server.forgetRequests();
        fill("kuang", "Rowan");
        tap("button1");
        waitForReplies();

        sample::Request created = server.next(0x2000);
        created.u32();
        EXPECT_EQ(created.string(), edition.sentAs);
        EXPECT_EQ(login().roleId, 42u);
        sample::Request entered = server.next(0x2006);
        EXPECT_EQ(entered.string(), edition.sentAs);
        EXPECT_EQ(calls.empty() ? "" : calls.front(), edition.sdkCall);
        EXPECT_FALSE(netWaitShown()) << "entering shows no wait of its own";
        PublicConst::getInstance()->setAppid(PublicConst::kDefaultAppid);
    }
}

TEST_F(RoleScreens, TheRaceComesFromTheServerOrTheTogglesAndShowsInTheBackgroundAndTheRequest) {
    // The recommendation keeps its low byte.
    server.replyTo(0xD064, Packet(0xD065).u32(0x0102));
    server.replyTo(0x2000, Packet(0x2001, 1).u32(0).string("Not now."));
    arriveWith({});
    struct Case {
        const char* toggle;
        int nation;
    };
    for (const Case each : {Case{nullptr, 2}, {"renzu", 1}, {"mozu", 2}}) {
        SCOPED_TRACE(each.toggle ? each.toggle : "recommended");
        if (each.toggle)
            tap(each.toggle);
        EXPECT_EQ(creation().getNation(), each.nation);
        EXPECT_EQ(isShown("beijing1"), each.nation == 1);
        EXPECT_EQ(isShown("beijing2"), each.nation == 2);
        // The chosen race's toggle stands unchecked, which is its bright look.
        EXPECT_EQ(creationLayout().isChecked("renzu"), each.nation != 1);
        EXPECT_EQ(creationLayout().isChecked("mozu"), each.nation == 1);
        fill("kuang", "Rowan");
        tap("button1");
        waitForReplies();
        EXPECT_EQ(sentRaceAndRandomFlag().first, each.nation);
    }
}

TEST_F(RoleScreens, TheNameMarkFollowsTheCheckAndTheRandomFlagGoesWithAnyField) {
    server.replyTo(0x2000, Packet(0x2001, 1).u32(0).string("Not now."));
    arriveWith({});
    EXPECT_EQ(nameMark(), "");
    for (const auto& [name, taken] : {std::pair{"Aldric", true}, {"Bramble", false}, {"Aldric", true}}) {
        SCOPED_TRACE(name);
        fill("kuang", name);
        waitForReplies();
        EXPECT_THAT(nameMark(), testing::EndsWith(taken ? "small_picture/a17.png" : "small_picture/a16.png"));
        EXPECT_EQ(showsText("That name is taken."), taken);
    }
    tap("suiji");
    waitForReplies();
    EXPECT_THAT(nameMark(), testing::EndsWith("small_picture/a16.png"));
    EXPECT_FALSE(showsText("That name is taken."));

    // A proposed name goes as one until the input method opens on either field, which leaves it unchanged.
    for (const char* field : {"", "kuang", "nkk1"}) {
        SCOPED_TRACE(field);
        tap("suiji");
        waitForReplies();
        const std::string proposed = textOf("kuang");
        if (*field) {
            tap(field);
            type("\n");
            waitForReplies();
        }
        EXPECT_EQ(textOf("kuang"), proposed);
        tap("button1");
        waitForReplies();
        EXPECT_EQ(sentRaceAndRandomFlag().second, *field ? 0 : 1);
    }
    // An input that is no field of the layout leaves the proposed name as one.
    tap("suiji");
    waitForReplies();
    const engine::Ref stray(engine::create<qv::SimpleTextInput>("", "song", 18.0f));
    creation().attachWithIME(stray.get());
    tap("button1");
    waitForReplies();
    EXPECT_EQ(sentRaceAndRandomFlag().second, 1);
}

TEST_F(RoleScreens, NamesTakeEighteenCharactersInTheThaiVietnamAndSingaporeEditionsAndSixElsewhere) {
    for (const auto& [channel, longest] :
         {std::pair<int16_t, size_t>{0, 6}, {1286, 18}, {1665, 18}, {1288, 18}, {1358, 18}}) {
        SCOPED_TRACE(channel);
        // The limit is taken when the creation screen is made. The build changes only once the account is
        // in: the Vietnamese account entry does not sign in the way that the fixture's `logIn` does.
        server.with([&](sample::Realm& realm) { sample::setRoles(realm, kAccount, {}); });
        start(kOverHttp);
        logIn();
        PublicConst::getInstance()->setCocode(channel);
        tapServer(0);
        ASSERT_TRUE(waitFor("suiji"));
        fill("kuang", "Abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(textOf("kuang"), std::string("Abcdefghijklmnopqrstuvwxyz").substr(0, longest));
    }
}

/// Reads a role's creation request up to the recruit code, which is its last field when it has one.
void skipToRecruitCode(sample::Request& request) {
    request.u32();
    request.string();
    request.string();
    for (int field = 0; field < 3; ++field)
        request.u8();
    request.u32();
    request.u32();
    request.u8();
    request.u32();
    request.u8();
}

TEST_F(RoleScreens, TheRecruitCodeTakesNineCharactersAndOpeningItsFieldHidesItsHint) {
    server.replyTo(0x2000, Packet(0x2001, 1).u32(0).string("Not now."));
    arriveWith({});
    fill("kuang", "Rowan");
    ASSERT_TRUE(isShown("mmhhgg1"));
    tap("nkk1");
    EXPECT_FALSE(isShown("mmhhgg1"));
    type("ABCDEFGHIJKL\n");
    waitForReplies();
    EXPECT_EQ(textOf("nkk1"), "ABCDEFGHI");
    tap("button1");
    waitForReplies();
    sample::Request request = server.next(0x2000);
    skipToRecruitCode(request);
    EXPECT_EQ(request.string(), "ABCDEFGHI");
}

TEST_F(RoleScreens, OnlyTheEditionsThatTakeARecruitCodeSendOneAndSomeHideItsField) {
    const struct {
        const char* edition;
        int16_t channel;
        int appid;
        bool sent;
        bool fieldShown;
        bool hintShown;
    } editions[] = {
        {"official", 0, PublicConst::kDefaultAppid, true, true, true},
        {"Windows Phone store", 1292, 44, true, false, true},
        {"international", 1614, 3, false, false, false},
        {"other", 0, 3, false, true, true},
    };
    for (const auto& [edition, channel, appid, sent, fieldShown, hintShown] : editions) {
        SCOPED_TRACE(edition);
        server.with([&](sample::Realm& realm) { sample::setRoles(realm, kAccount, {}); });
        server.replyTo(0x2000, Packet(0x2001, 1).u32(0).string("Not now."));
        start(kOverHttp);
        logIn();
        PublicConst::getInstance()->setCocode(channel);
        PublicConst::getInstance()->setAppid(appid);
        tapServer(0);
        ASSERT_TRUE(waitFor("suiji"));
        EXPECT_EQ(isShown("nkk1"), fieldShown);
        EXPECT_EQ(isShown("mjjjh"), fieldShown);
        EXPECT_EQ(isShown("mmhhgg1"), hintShown);
        fill("kuang", "Rowan");
        tap("button1");
        waitForReplies();
        sample::Request request = server.next(0x2000);
        skipToRecruitCode(request);
        EXPECT_EQ(request.body.size() - request.position, sent ? 3u : 0u)
            << "an empty code is its length and the string's end mark";
        PublicConst::getInstance()->setAppid(PublicConst::kDefaultAppid);
    }
}

TEST_F(RoleScreens, TheInternationalEditionLeavesARecruitCodeWithoutItsFieldAsTheLayoutHasIt) {
    constexpr int16_t kInternational = 1614;
    changeFile("denglu_ui/ui_juesechuangjian.gui.xml", [](std::string layout) {
        const size_t named = layout.find(" name=\"nkk1\"");
        EXPECT_NE(named, std::string::npos);
        return layout.replace(named, 12, " name=\"nkk9\"");
    });
    server.with([&](sample::Realm& realm) { sample::setRoles(realm, kAccount, {}); });
    start(kOverHttp, kInternational);
    logIn();
    tapServer(0);
    ASSERT_TRUE(waitFor("suiji"));
    EXPECT_TRUE(isShown("mjjjh"));
    EXPECT_TRUE(isShown("mmhhgg1"));
}

TEST_F(RoleScreens, TheStageWaitsSafelyForTheRecommendedRace) {
    server.replyTo(0xD064, std::vector<Packet>{});
    arriveWith({});
    ASSERT_TRUE(LoginScene::isShown(LoginScene::kRoleCreation));
    ASSERT_TRUE(runUntil([this] { return !netWaitShown(); }, 25));
    step("button2");
    step("button");
    drag({760, 150}, {380, 150});
    runFor(1);
    EXPECT_TRUE(findAll<Player>().empty());
    tap("close");
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kServerList));

    push(Packet(0xD065).u32(2));
    runFor(1);
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kRoleCreation)) << "a late answer opens nothing";
}

TEST_F(RoleScreens, ClosingCreationWithoutRolesLeavesTheServerByTheLoginsOwnWay) {
    server.with([&](sample::Realm& realm) { sample::setRoles(realm, kAccount, {}); });
    start(kOverSocket);
    logIn();
    tapServer(0);
    ASSERT_TRUE(waitFor("suiji"));
    server.forgetRequests();
    server.replyTo(0x1002, std::vector<Packet>{});
    tap("close");
    EXPECT_EQ(server.next(0x1002).type, 0x1002) << "over the socket the account logs in again";
    EXPECT_TRUE(netWaitShown());
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kRoleCreation));
}

TEST_F(RoleScreens, ClosingCreationHidesItAlsoWhereTheServerListCannotOpen) {
    arriveWith({});
    loseFile("denglu_ui/ui_fuwuqiliebiao.gui.xml");
    tap("close");
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kRoleCreation));
}

TEST_F(RoleScreens, WithoutTheirLayoutsTheRoleScreensStandEmpty) {
    loseFile("denglu_ui/ui_juesechuangjian.gui.xml");
    arriveWith({});
    waitForReplies();
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kRoleCreation));
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kRoleList));

    loseFile("denglu_ui/ui_juesexuanze.gui.xml");
    arriveWith({role(7, "Edda", 1, 1, 0)});
    waitForReplies();
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kRoleList));
}

TEST_F(RoleScreens, TheCreationScreenSetsUpItsOwnComponentsWhateverItsLayoutGives) {
    // A layout whose stage takes touches, whose name caption shows and whose check message clips.
    changeFile("denglu_ui/ui_juesechuangjian.gui.xml", [](std::string layout) {
        for (const char* name : {"jiaose", "framebody", "yuanhua"})
            layout = test::withAttribute(std::move(layout), name, "enable", "true", "false");
        return layout;
    });
    server.replyTo(0x2000, Packet(0x2001, 1).u32(0).string("Not now."));
    arriveWith({});
    const LayoutView layout = creationLayout();
    for (const char* canvas : {"jiaose", "framebody", "yuanhua"})
        EXPECT_FALSE(layout.get(canvas)->isEnable()) << canvas;
    EXPECT_FALSE(isShown("nicheng2"));
    const auto* swipes = layout.find<ui::UEPScrollPan>("huadong");
    ASSERT_NE(swipes, nullptr);
    EXPECT_FALSE(swipes->getUIScrollView()->isEnableElasticity());

    for (const char* field : {"kuang", "nkk1"}) {
        const auto* input = layout.get<qv_uiedit::UETextInput>(field);
        ASSERT_TRUE(input) << field;
        EXPECT_EQ(input->getTextField()->getTextField()->getFontSize(), 18) << field << " types in 18 points";
    }

    layout.get("text1")->setClipBounds(true);
    fill("kuang", "Aldric");
    waitForText("That name is taken.");
    EXPECT_FALSE(layout.get("text1")->isClipBounds()) << "the server's words may run past the box";
}

TEST_F(RoleScreens, AnEmptiedNameBlinksAgainAndIsNotChecked) {
    arriveWith({});
    const auto highlight = [this]() -> engine::Node* {
        const auto field = find("kuang");
        for (engine::Node* child : field ? field->node->getChildren() : engine::ChildList()) {
            if (dynamic_cast<engine::Sprite*>(child))
                return child;
        }
        return nullptr;
    };
    ASSERT_TRUE(highlight());
    const auto* picture = dynamic_cast<const engine::Sprite*>(highlight());
    EXPECT_THAT(picture->getTexture()->getPath(), testing::EndsWith("big_picture/a69.png"));
    EXPECT_LT(picture->getScaleY(), 0);
    const engine::Rect covered = picture->getBoundingBox();
    EXPECT_EQ(covered.centre(), find("kuang")->node->getContentSize().centre())
        << "it sits on the field's middle";
    fill("kuang", "Aldric");
    waitForText("That name is taken.");
    EXPECT_FALSE(highlight()->isVisible());

    server.forgetRequests();
    fill("kuang", "");
    runFor(0.1);
    EXPECT_FALSE(server.received(0x2026));
    EXPECT_FALSE(showsText("That name is taken."));
    EXPECT_TRUE(highlight()->isVisible());
    EXPECT_EQ(highlight()->getRunningActionCount(), 1) << "it fades out and in for ever";
}

TEST_F(RoleScreens, AProposedNameIsAskedForTheRolesServerAndARefusalLeavesTheNameAsItWas) {
    arriveWith({});
    const auto highlightShown = [this] {
        const auto field = find("kuang");
        for (engine::Node* child : field ? field->node->getChildren() : engine::ChildList()) {
            if (dynamic_cast<engine::Sprite*>(child))
                return child->isVisible();
        }
        return false;
    };
    ASSERT_TRUE(highlightShown());
    server.forgetRequests();
    tap("suiji");
    waitForReplies();
    EXPECT_EQ(server.next(0xD050).u32(), uint32_t(login().serverId));
    EXPECT_EQ(textOf("kuang"), "Rowan");
    EXPECT_FALSE(highlightShown());

    fill("kuang", "Bryony");
    waitForReplies();
    EXPECT_FALSE(netWaitShown()) << "the name is checked without a wait";
    sample::Request check = server.next(0x2026);
    EXPECT_EQ(check.u32(), uint32_t(login().serverId));
    EXPECT_EQ(check.string(), "Bryony");

    server.replyTo(0xD050, Packet::refusal(0xD051, "No names are left."));
    tap("suiji");
    waitForReplies();
    EXPECT_EQ(warningLine(), "No names are left.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(textOf("kuang"), "Bryony");
    EXPECT_THAT(nameMark(), testing::EndsWith("small_picture/a16.png")) << "the last check's mark stays";
}

// What the name's mark and message components held goes whenever they are filled or emptied, a layout
// component too.
TEST_F(RoleScreens, TheNamesMarkAndMessageTakeTheirComponentsWhole) {
    arriveWith({});
    const LayoutView layout = creationLayout();
    Layout::Component* mark = layout.get("canvas1");
    Layout::Component* message = layout.get("text1");
    ASSERT_TRUE(mark && message);
    struct Case {
        const char* what;
        std::function<void()> trigger;
        const char* picture;
        const char* words;
    };
    const Case cases[] = {
        {"a proposed name", [this] { tap("suiji"); }, "small_picture/a16.png", nullptr},
        {"a refused name", [this] { fill("kuang", "Aldric"); }, "small_picture/a17.png",
         "That name is taken."},
        {"an accepted name", [this] { fill("kuang", "Bramble"); }, "small_picture/a16.png", nullptr},
        {"an emptied name", [this] { fill("kuang", ""); }, nullptr, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        fill("kuang", "Aldric");
        waitForText("That name is taken.");
        std::vector<engine::Ref<ui::UEPCanvas>> strays;
        for (Layout::Component* holder : {mark, message}) {
            strays.push_back(engine::create<ui::UEPCanvas>());
            holder->addChild(strays.back().get());
        }
        each.trigger();
        waitForReplies();
        runFor(0.1);
        for (const auto& stray : strays)
            EXPECT_EQ(stray->getParent(), nullptr);

        ASSERT_EQ(mark->getChildrenCount(), each.picture ? 1 : 0);
        if (each.picture) {
            EXPECT_THAT(test::checkMarkIn(*mark), testing::EndsWith(each.picture));
            const engine::Node* picture = mark->getChildren()[0];
            EXPECT_EQ(picture->getBoundingBox(), engine::Rect({}, picture->getContentSize()))
                << "at the component's corner, its top edge on the component's";
        }

        ASSERT_EQ(message->getChildrenCount(), each.words ? 1 : 0);
        if (each.words) {
            const auto* label = dynamic_cast<const engine::LabelTTF*>(message->getChildren()[0]);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->getString(), each.words);
            EXPECT_EQ(label->getFontName(), "song");
            EXPECT_EQ(label->getFontSize(), 18);
            EXPECT_EQ(label->getColor(), engine::Color3::fromRgb(0xff0000));
            EXPECT_EQ(label->getOutlineColor(), engine::Color3::fromRgb(0x000000));
            EXPECT_LT(label->getScaleY(), 0);
            EXPECT_EQ(label->getBoundingBox().centre(), message->getContentSize().centre());
        }
    }
}

TEST_F(RoleScreens, TheRaceTheProposedNameAndTheCreationWaitForTheirReplies) {
    const struct {
        MessageType request;
        std::function<void()> ask;
    } requests[] = {
        {0xD064, [] {}},
        {0xD050, [this] { tap("suiji"); }},
        {0x2000,
         [this] {
             fill("kuang", "Rowan");
             waitForReplies();
             tap("button1");
         }},
    };
    for (const auto& [request, ask] : requests) {
        SCOPED_TRACE(testing::Message() << std::hex << request);
        server.replyTo(request, std::vector<Packet>{});
        arriveWith({});
        ask();
        ASSERT_TRUE(runUntil([&] { return server.received(request); }));
        EXPECT_TRUE(netWaitShown());
        runFor(18);
        EXPECT_TRUE(netWaitShown()) << "for the usual time";
        runFor(3);
        EXPECT_FALSE(netWaitShown());
        server.restore(request);
    }
}

TEST_F(RoleScreens, AnIncompleteRoleIsNotSent) {
    arriveWith({});
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"no name", [this] { fill("kuang", ""); }},
        {"no server", [this] { login().serverId = 0; }},
        {"no race", [] { creation().setNation(0); }},
        {"no profession", [] { creation().setPro(0); }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        const int32_t serverId = login().serverId;
        const auto [nation, profession] = std::pair(creation().getNation(), creation().getPro());
        fill("kuang", "Rowan");
        waitForReplies();
        spoil();
        server.forgetRequests();
        runFor(4);
        ASSERT_EQ(warningLine(), "");
        tap("button1");
        runFor(0.5);
        EXPECT_EQ(warningLine(), "Please give your hero a name.");
        EXPECT_FALSE(netWaitShown());
        EXPECT_FALSE(server.received(0x2000));
        login().serverId = serverId;
        creation().setNation(nation);
        creation().setPro(profession);
    }
}

TEST_F(RoleScreens, ClosingCreationStopsTheArrowsAndTheModel) {
    arriveWith({role(1, "Aldric", 1, 1, 0)});
    findNode<RoleSelectScene>()->createRole();
    ASSERT_TRUE(waitFor("suiji"));
    waitForReplies();
    stepTo(11, 0);
    Player* model = findNode<Player>();
    ASSERT_TRUE(model);
    // Whatever the model may be running.
    model->runAction(engine::act::delay(60));
    engine::Node* arrow = test::layoutsOwn(creation(), "button");
    ASSERT_TRUE(arrow);

    tap("close");
    ASSERT_TRUE(LoginScene::isShown(LoginScene::kRoleList));
    EXPECT_EQ(model->getRunningActionCount(), 0);
    const float x = arrow->getPositionX();
    runFor(2);
    EXPECT_EQ(arrow->getPositionX(), x) << "the arrows rest";
}

TEST_F(RoleScreens, ChoosingARaceLetsGoOfIdleResources) {
    arriveWith({});
    MyResourceManager& resources = *MyResourceManager::getInstance(true);
    for (const char* race : {"renzu", "mozu"}) {
        SCOPED_TRACE(race);
        // Of the highest level, which only a release of everything idle takes.
        qv::CellResource* idle = resources.addResource("g2d/scene/showcase/output/scene.bin", false);
        ASSERT_NE(idle, nullptr);
        resources.setResourceInfo(idle, false, 100, 0);
        resources.onRenderResource(idle);
        for (int pass = 0; pass < 31; ++pass) {
            resources.beginRender();
            resources.endRender();
        }
        runFor(0.5);
        ASSERT_FALSE(idle->isUnload());
        tap(race);
        EXPECT_TRUE(idle->isUnload());
    }
}

TEST(RoleCards, FollowClassRaceAndGender) {
    struct Case {
        uint8_t profession, race, gender;
        const char* picture;
    };
    for (const auto& [profession, race, gender, picture] : {Case{9, 1, 0, "card1a"},
                                                            {10, 1, 7, "card6a"},
                                                            {25, 2, 0, "card15a"},
                                                            {39, 0, 1, "card12a"},
                                                            {45, 2, 1, "card1a"}})
        EXPECT_THAT(
            RoleSelectScene::getPicName(RoleProperty(0, "", 0, profession, race, gender, "", 0, ""), false),
            HasSubstr(picture));
}

/// From an empty writable root: nothing is skipped.
class WholeRoad : public RoleScreens, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (GetParam() == kOverSocket)
            configureSocketLogin();
        launch();
    }

private:
    void configureSocketLogin() {
        std::ifstream original(host.assets() / "gs.xml");
        std::string settings(std::istreambuf_iterator<char>(original), {});
        const std::string_view tag = "<logintype>";
        settings.at(settings.find(tag) + tag.size()) = '1';
        std::ofstream(host.assets() / "gs.xml") << settings;
        std::ofstream(host.assets() / "system.ini", std::ios::app)
            << "\n[IP]\nport=" << server.port() << "\n";
    }
};

INSTANTIATE_TEST_SUITE_P(, WholeRoad, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Socket" : "Http"; });

TEST_P(WholeRoad, ANewPlayerRegistersCreatesARoleAndStandsInTheWorld) {
    ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kLoginMenu); }, 120)) << tree();
    ASSERT_EQ(PublicConst::getInstance()->getLoginType(), GetParam());
    runFrames(2);
    tapText("Create an account");
    for (const auto& [field, text] : {std::pair{"input1", "newcomer"}, {"input2", "opensesame"}}) {
        fill(field, text);
        waitForReplies();
    }
    tapText("Register");
    ASSERT_TRUE(waitFor("fuwuqi"));
    tapServer(0);

    ASSERT_TRUE(waitFor("suiji"));
    tap("mozu");
    stepTo(31, 1);
    fill("kuang", "Aldric");
    waitForText("That name is taken.");
    saveScreenshot("role-name-taken");
    tapText("Create");
    waitForReplies();
    EXPECT_EQ(warningLine(), "That name is taken.");
    // Another player's name is taken too, though no account holds that role, and so is a townsman's.
    for (const char* name : {"Corwin", "Tilda"}) {
        fill("kuang", name);
        tapText("Create");
        waitForReplies();
        EXPECT_EQ(warningLine(), "That name is taken.") << name;
    }
    EXPECT_FALSE(GameWorld::current());
    fill("kuang", "Vesperine");
    tapText("Create");

    ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); })) << tree();
    waitForReplies();
    const User& user = *GameWorld::current()->getUser();
    EXPECT_EQ(user.getPlayerName(), "Vesper");
    EXPECT_EQ(user.getNation(), 2);
    EXPECT_EQ(user.getPro(), 31);
    EXPECT_EQ(user.getGender(), 1);
    // A newcomer of its own, not a copy of another account's hero.
    EXPECT_EQ(user.getLevel(), 1);
    EXPECT_EQ(user.getMaxHP(), 178u);
    EXPECT_EQ(user.getExp(), 0u);
    EXPECT_EQ(MainController::userData->getMoney(), 100);
    EXPECT_EQ(MainController::userData->getDiamond(), 0);
    EXPECT_EQ(MainController::userData->getVipLevel(), 0);
    EXPECT_EQ(MainController::userData->getGuideTag(), 0u) << "the whole guide lies before it";
    server.with([&](sample::Realm& realm) {
        const std::vector<uint32_t>& own = realm.state<sample::Accounts>().roles["newcomer"];
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(realm.playing(), own[0]);
        EXPECT_EQ(realm.state<sample::Role>().name, "Vesper");
        const auto& bag = realm.state<sample::Containers>().at(sample::Place::Bag).items;
        EXPECT_EQ(bag.size(), 3u);
        EXPECT_EQ(MainController::userData->getPacksack()->getItems().size(), bag.size());
        EXPECT_EQ(realm.stateOf<sample::Role>(sample::kDemoRoleId).name, "Aldric")
            << "the demo hero is untouched";
    });
    EXPECT_THAT(logged(), testing::Not(HasSubstr("opensesame")));
    saveScreenshot("new-role-in-the-world");
}

} // namespace
} // namespace quivane
