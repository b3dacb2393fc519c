/*
 * Plays through the settings, prompt option and contact screens by tapping their components, then
 * checks the stored settings, the packets the server received and the screen that is left on top.
 * SettingsScreens opens them on a bare stage, while LeavingTheWorld starts inside the game, for
 * the buttons that lead back to the login. Settings, edition and player data are shared objects
 * reached through GameSetData, PublicConst and MainController::userData, so a test sets them
 * before it creates the screen that reads them. After setClosedEvent a frame has to run before the
 * screen is gone and the next can be opened.
 */
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/settings/CContact.h"
#include "Classes/app/settings/CSystem.h"
#include "Classes/app/settings/PopUpOptions.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/hud/menu/AppExtendUI.h"
#include "Classes/login/LoginScene.h"
#include "Classes/pay/SdkCenterMenu.h"
#include "engine/text/TextSource.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"

#include <fstream>

namespace {

using namespace quivane;
using test::Bytes;
using testing::HasSubstr;

class SettingsScreens : public test::OnBareStage {
protected:
    // Looks the toggle up in the Screen that findNode returns, so the tests use it while a single
    // screen is open.
    bool isChecked(const std::string& name) {
        return LayoutView(findNode<Screen>()->getSurface()).isChecked(name);
    }
    GameSetData& settings() { return *GameSetData::getInstance(); }
};

TEST_F(SettingsScreens, SwitchesActAtOnceAndAreSavedOnClosing) {
    // Starts the flag at 1 so that tapping checkbox1 switches it off, which the server hears as
    // the 0x3412 packet of four zero bytes.
    MainController::userData->setIsShow(1);
    open(CSystem::create());
    // The layout shows them all; an edition without a community of its own offers none, and power saving
    // is not offered.
    for (const char* hidden : {"checkbox8", "t8", "sq"})
        EXPECT_FALSE(isShown(hidden)) << hidden;
    EXPECT_TRUE(isShown("qh"));
    for (const char* name : {"checkbox0", "checkbox1", "checkbox2", "checkbox3", "checkbox7", "checkbox6"})
        tap(name);
    // A second tap does not uncheck checkbox6. Boxes 4 to 6 are a choice between frame qualities,
    // where one stays checked, and not switches that turn on and off.
    tap("checkbox6");
    EXPECT_EQ(server.next(0x3412).body, (Bytes{0, 0, 0, 0}));
    for (const char* name : {"checkbox0", "checkbox2", "checkbox3", "checkbox6", "checkbox7"})
        EXPECT_TRUE(isChecked(name)) << name;
    for (const char* name : {"checkbox1", "checkbox4", "checkbox5"})
        EXPECT_FALSE(isChecked(name)) << name;
    saveScreenshot("settings");

    tap("close");
    runFrames(1);
    EXPECT_TRUE(screens().menuEmpty());
    // Reads the settings back from storage, so the checks below see what closing the screen saved
    // and not what was still in memory.
    settings().loadGameSetData();
    EXPECT_FALSE(settings().isPlayerInfo());
    EXPECT_FALSE(settings().isAbleTeamInvite());
    EXPECT_FALSE(settings().isEffectSound() || settings().isBgSound());
    EXPECT_TRUE(settings().getFriend());
    EXPECT_EQ(settings().getFrameQuality(), GameSetData::kLowQuality);
}

// Each switch shows the setting as the store holds it when the screen opens, some of them inverted.
TEST_F(SettingsScreens, TheSwitchesShowTheStoredSettings) {
    // Both passes are needed: a toggle that ignored its setting would agree with one of them by
    // chance.
    for (const bool on : {false, true}) {
        settings().setPlayerInfo(on);
        MainController::userData->setIsShow(on ? 1 : 0);
        settings().setAbleTeamInvite(on);
        settings().setEffectSound(on, false);
        settings().setFriend(on);
        settings().setEnergy(on);
        settings().setFrameQuality(on ? GameSetData::kMiddleQuality : GameSetData::kLowQuality, false);
        engine::Ref<CSystem> screen(open(CSystem::create()));
        // Boxes 0, 2 and 3 are checked when their setting is off. Boxes 4 to 6 share the frame
        // quality: low checks 6, middle checks 5, and 4 stays clear because neither pass stores
        // its quality.
        const std::pair<const char*, bool> checked[] = {
            {"checkbox0", !on}, {"checkbox1", on},    {"checkbox2", !on},
            {"checkbox3", !on}, {"checkbox4", false}, {"checkbox5", on},
            {"checkbox6", !on}, {"checkbox7", on},    {"checkbox8", on},
        };
        for (const auto& [name, expected] : checked)
            EXPECT_EQ(isChecked(name), expected) << name << (on ? " with all on" : " with all off");
        screen->setClosedEvent();
        runFrames(1);
    }
}

TEST_F(SettingsScreens, LeavingIsAskedAboutFirst) {
    server.replyTo(0x200C, {});
    server.replyTo(0x2008, {});
    open(CSystem::create());
    tap("tc");
    EXPECT_THAT(confirmText(), HasSubstr("login screen"));
    cancel();
    // Gives a packet the time to arrive, so that its absence in the next line means that
    // cancelling sent nothing.
    waitForReplies();
    EXPECT_FALSE(server.received(0x2008));

    tap("qh");
    confirm();
    // The two buttons send different packets once confirmed: qh sends 0x200C and tc sends 0x2008.
    EXPECT_EQ(server.next(0x200C).type, 0x200C);
    tap("tc");
    confirm();
    EXPECT_EQ(server.next(0x2008).type, 0x2008);

    // A box never outlives the screen that asked.
    tap("qh");
    findNode<CSystem>()->setClosedEvent();
    runFrames(1);
    EXPECT_EQ(confirmText(), "");
    EXPECT_TRUE(screens().menuEmpty());
}

using LeavingTheWorld = test::InGame;

TEST_F(LeavingTheWorld, TheSettingsLeadToTheListOfRolesAndToTheLogin) {
    for (const char* button : {"qh", "tc"}) {
        openScreen(CSystem::create());
        runFrames(1);
        tap(button);
        confirm();
        // Both buttons end in the login state. It has to be reached before the role can enter
        // again for the second pass, so the test stops here if it is not.
        ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; })) << button;
        enterAsTheRole();
    }
}

TEST_F(LeavingTheWorld, OnALowSynchronisationMapSwitchingRoleLeavesAtOnceAndSpendsTheButton) {
    // The role list that follows shows the picture of a server that the fixture's login never chose.
    allowMissing("small_picture/area_0/");
    // This flag is what does away with the question: the same button asks first in the tests
    // above.
    MainController::userData->lowSynchro = true;
    engine::Ref<CSystem> settings(CSystem::create());
    openScreen(settings.get());
    runFrames(1);
    // The tap takes the world down with the screen in it. The two Refs keep the screen and the
    // button alive so that the button's state can be read afterwards.
    const engine::Ref<qv::UICompoment> button(LayoutView(settings->getSurface()).get("qh"));
    tap("qh");
    EXPECT_EQ(confirmText(), "");
    // No frame has run since the tap, so the change of state happened within it.
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_FALSE(button->isEnable());
    EXPECT_EQ(server.next(0x200C).type, 0x200C);
}

TEST_F(LeavingTheWorld, InThePrologueSwitchingRoleLeavesAtOnceAndSendsNothing) {
    // The role list that follows shows the picture of a server that the fixture's login never chose.
    allowMissing("small_picture/area_0/");
    MainController::userData->setSingleMode(true);
    // The test of the exit button, further down, sets the single mode without this role data and
    // finds qh hidden; here the button has to be there to be tapped.
    MainController::userData->setSingleRoleData(0, 0, 1);
    engine::Ref<CSystem> settings(CSystem::create());
    openScreen(settings.get());
    runFrames(1);
    const engine::Ref<qv::UICompoment> button(LayoutView(settings->getSurface()).get("qh"));
    ASSERT_TRUE(isShown("qh"));
    tap("qh");
    EXPECT_EQ(confirmText(), "");
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    // Unlike on the low synchronisation map, the button stays enabled and the server hears
    // nothing.
    EXPECT_TRUE(button->isEnable());
    waitForReplies();
    EXPECT_FALSE(server.received(0x200C));
}

TEST_F(LeavingTheWorld, TheEditionLeadsTheCommunityContactAndExitButtonsTheirOwnWays) {
    std::vector<std::string> sdkPages;
    std::vector<int> vietnamIcon;
    // These stand in for the methods of the platform shell and record what the game passes to
    // them, so that no real page or icon is involved.
    host.shell().define("com/tolvar/sdk/tw/TWSDK", "openURLTW",
                        [&](std::string address) { sdkPages.push_back(address); });
    host.shell().define("com/tolvar/jxsdk/JxSdkMgr", "showIcon",
                        [&](int shown) { vietnamIcon.push_back(shown); });
    // The edition has to be set before the screen is created, since the screen chooses its buttons
    // and their targets by it.
    const auto openSettings = [&](int16_t code, int32_t appid) {
        PublicConst::getInstance()->setCocode(code);
        PublicConst::getInstance()->setAppid(appid);
        openScreen(CSystem::create());
        runFrames(1);
    };
    const auto closeSettings = [&] {
        findNode<CSystem>()->setClosedEvent();
        runFrames(1);
    };

    // Japan: the community and the contact are web pages.
    openSettings(1180, 31);
    tap("sq");
    tap("lx");
    runFrames(1);
    // The two buttons take different routes: the community page goes through the SDK method
    // defined above, the contact page through the host's own way of opening addresses.
    EXPECT_THAT(sdkPages, testing::ElementsAre("https://community.tolvar.example/"));
    EXPECT_THAT(host.openedUrls(), testing::ElementsAre("https://help.tolvar.example/"));
    EXPECT_EQ(findNode<SdkCenterMenu>(), nullptr);
    EXPECT_EQ(findNode<CContact>(), nullptr);
    closeSettings();

    // A channel with a user centre opens its community menu.
    openSettings(882, 7);
    tap("sq");
    runFrames(1);
    ASSERT_NE(findNode<SdkCenterMenu>(), nullptr);
    // Still the one page from the Japanese edition: this channel's community button opened a menu
    // and no web page.
    EXPECT_EQ(sdkPages.size(), 1u);
    // With two screens open the tap reaches the upper one, and the settings below stay open.
    tap("close");
    EXPECT_EQ(findNode<SdkCenterMenu>(), nullptr);
    EXPECT_NE(findNode<CSystem>(), nullptr);
    closeSettings();

    // Vietnam hides its SDK's icon when the player leaves for the login, and only then.
    openSettings(1288, 7);
    tap("tc");
    // The question alone must leave the icon as it is; the single call with 0 comes with the
    // confirmation.
    EXPECT_TRUE(vietnamIcon.empty());
    confirm();
    EXPECT_THAT(vietnamIcon, testing::ElementsAre(0));
    EXPECT_EQ(server.next(0x2008).type, 0x2008);
}

TEST_F(LeavingTheWorld, PromptOptionsComeBackFromTheServerAtTheNextEntry) {
    openScreen(CSystem::create());
    runFrames(1);
    // Opens the prompt options above the settings, so the checkbox8 tapped next belongs to that
    // screen and not to the settings.
    tap("tssz");
    runFrames(1);
    tap("checkbox8");
    ASSERT_TRUE(GameSetData::getInstance()->getLegion());
    tap("close");
    runFrames(1);
    tap("qh");
    confirm();
    ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }));
    // What the device remembers is not what comes back: the server's copy is.
    GameSetData::getInstance()->setLegion(false, false);
    enterAsTheRole();
    // The options arrive some time after the role has entered, so the test waits for the value.
    // Refining was never switched on and has to come back as off.
    ASSERT_TRUE(runUntil([] { return GameSetData::getInstance()->getLegion(); }));
    EXPECT_FALSE(GameSetData::getInstance()->getRefining());
}

TEST_F(SettingsScreens, InThePrologueTheExitButtonClosesTheScreen) {
    MainController::userData->setSingleMode(true);
    // The Ref keeps the screen alive after it has closed, so that getClosed can still be asked.
    engine::Ref<CSystem> settings(open(CSystem::create()));
    EXPECT_FALSE(isShown("qh"));
    tap("tc");
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
    EXPECT_TRUE(settings->getClosed());
    EXPECT_TRUE(screens().menuEmpty());
}

TEST_F(SettingsScreens, ASwitchIsKnownByTheBeginningOfItsName) {
    open(CSystem::create());
    const LayoutView layout(findNode<Screen>()->getSurface());
    auto* mute = layout.get<ui::UEPToggleButton>("checkbox3");
    ASSERT_TRUE(mute);
    // The name gets its ending once the screen is open. The tap must still be taken for checkbox3,
    // which turns off the effects and the music together.
    layout.rename("checkbox3", "checkbox3_sound");
    tap("checkbox3_sound");
    EXPECT_FALSE(settings().isEffectSound() || settings().isBgSound());
    EXPECT_TRUE(mute->getSelected());
}

// The hidden power-saving switch still works when its toggle is touched; a tag of no switch, or a component
// that is no toggle button, changes nothing.
TEST_F(SettingsScreens, OnlyAToggleWithTheTagOfASwitchChangesASetting) {
    engine::Ref<CSystem> screen(open(CSystem::create()));
    const LayoutView layout(screen->getSurface());
    auto* saving = layout.get<ui::UEPToggleButton>("checkbox8");
    ASSERT_TRUE(saving);
    // Takes down all the values the switches can change as integers, so that one comparison shows
    // whether any of them moved.
    const auto stored = [this] {
        return std::vector<int>{settings().isPlayerInfo(),
                                settings().isAbleTeamInvite(),
                                settings().isEffectSound(),
                                settings().getFriend(),
                                settings().getEnergy(),
                                settings().getFrameQuality(),
                                int(MainController::userData->getIsShow())};
    };
    const bool saved = settings().getEnergy();
    // Called directly because the toggle is hidden and cannot be tapped. The tags run one ahead of
    // the names: checkbox8 has tag 9.
    screen->setSystemSet(9, saving);
    EXPECT_EQ(settings().getEnergy(), !saved);
    EXPECT_EQ(saving->getSelected(), !saved);

    const std::vector<int> before = stored();
    // The nearest tags outside the valid range of 1 to 9, given with a real toggle so that the tag
    // alone is at fault.
    for (const int tag : {0, 10})
        screen->setSystemSet(tag, saving);
    // The other half of the check: each valid tag, given with a component that is no toggle
    // button.
    for (int tag = 1; tag <= 9; ++tag)
        screen->setSystemSet(tag, layout.get("close"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(saving->getSelected(), !saved);
    waitForReplies();
    EXPECT_FALSE(server.received(0x3412));
}

TEST_F(SettingsScreens, TheEditionDecidesOnTheCommunityAndTheWayBackToTheRoles) {
    const struct {
        int code;
        int appid;
        bool community;
        bool toTheRoles;
    } editions[] = {
        {1180, 31, true, true},   // Japan, one of the overseas editions
        {1389, 48, false, false}, // another overseas edition
        {882, 7, true, true},     // a channel with a user centre of its own
    };
    // Closing the screen and running a frame at the end of each pass lets the next edition start
    // without the buttons of the one before.
    for (const auto& [code, appid, community, toTheRoles] : editions) {
        PublicConst::getInstance()->setCocode(int16_t(code));
        PublicConst::getInstance()->setAppid(appid);
        engine::Ref<CSystem> screen(open(CSystem::create()));
        EXPECT_EQ(isShown("sq"), community) << code;
        EXPECT_EQ(isShown("qh"), toTheRoles) << code;
        screen->setClosedEvent();
        runFrames(1);
    }
}

// The App Store edition lays out its own settings, whose community button leads to its links.
TEST_F(LeavingTheWorld, TheAppStoreEditionHasItsOwnSettingsAndLinks) {
    PublicConst::getInstance()->setCocode(819);
    PublicConst::getInstance()->setAppid(18);
    engine::Ref<CSystem> screen(CSystem::create());
    openScreen(screen.get());
    runFrames(1);
    // The layout's name tells the editions apart before any button is tapped.
    EXPECT_EQ(screen->getSurface()->getConfigXmlName(), "ui_app/ui_app_xitongshezhi.gui.xml");
    ASSERT_TRUE(isShown("sq"));
    tap("sq");
    runFrames(1);
    // The community button has a third target here, besides the web page and the SdkCenterMenu
    // that other editions open.
    EXPECT_NE(findNode<AppExtendUI>(), nullptr);
    EXPECT_EQ(findNode<SdkCenterMenu>(), nullptr);
}

// The card channel has a telephone line of its own; the account help is only for those who hold one of the
// game's own accounts.
TEST_F(SettingsScreens, TheContactScreenTellsTheChannelsLineAndTheAccountHelp) {
    const struct {
        int16_t code;
        const char* line;
        bool accountHelp;
    } channels[] = {
        {PublicConst::getInstance()->getCocode(), "555 0100", true},
        {9999, "555 0101", false},
        {499, "555 0100", false}, // logs in through its channel
    };
    for (const auto& [code, line, accountHelp] : channels) {
        PublicConst::getInstance()->setCocode(code);
        engine::Ref<CContact> screen(open(CContact::node()));
        EXPECT_TRUE(showsText(line)) << code;
        EXPECT_EQ(showsText("help@tolvar.example"), accountHelp) << code;
        // The account help is the one paragraph of this type on the screen, so the count is 1 with
        // it and 0 without.
        EXPECT_EQ(findAll<TextShowParse>().size(), accountHelp ? 1u : 0u) << code;
        screen->setClosedEvent();
        runFrames(1);
    }
}

// The overseas editions but Korea tell of their service desk above the account help and add a footer,
// one paragraph below the other.
TEST_F(SettingsScreens, TheOverseasContactScreenStacksThreeParagraphs) {
    PublicConst::getInstance()->setCocode(1389);
    PublicConst::getInstance()->setAppid(48);
    open(CContact::node());
    EXPECT_TRUE(showsText("555 0100"));
    const auto paragraphs = findAll<TextShowParse>();
    // The loops below index three paragraphs, so the test must not go on with fewer.
    ASSERT_EQ(paragraphs.size(), 3u);
    const std::string expected[] = {"regional", "help@tolvar.example", "example.com/rate"};
    for (size_t i = 0; i < 3; ++i) {
        std::string inside;
        // The texts lie somewhere below their paragraph, so the search goes from each text up
        // through its parents. It ends at this paragraph, whose text is then added, or at null
        // when the text belongs elsewhere.
        for (const engine::TextSource* source : findAll<engine::TextSource>()) {
            const auto* holder = dynamic_cast<const engine::Node*>(source);
            while (holder && holder != paragraphs[i])
                holder = holder->getParent();
            if (holder)
                inside += source->displayedText();
        }
        EXPECT_THAT(inside, HasSubstr(expected[i])) << "paragraph " << i;
        EXPECT_EQ(paragraphs[i]->getParent(), paragraphs[0]->getParent());
        EXPECT_EQ(paragraphs[i]->getPositionX(), 0);
    }
    for (size_t i = 1; i < 3; ++i) {
        const TextShowParse& above = *paragraphs[i - 1];
        // Each paragraph starts 3 below the bottom of the one above, so one at 10 that is 40 tall
        // puts the next at 53. The height is read from the paragraph itself because it depends on
        // the text.
        EXPECT_EQ(paragraphs[i]->getPositionY(), above.getPositionY() + above.getContentSize().height + 3)
            << i;
    }
}

TEST_F(SettingsScreens, TheContactScreenOpensOnTop) {
    open(CSystem::create());
    tap("lx");
    EXPECT_TRUE(showsText("555 0100"));
    EXPECT_TRUE(showsText("help@tolvar.example"));
    saveScreenshot("contact");
    tap("close");
    runFrames(1);
    // The contact screen was opened above the settings and did not replace them, so closing it
    // makes them the current screen again.
    EXPECT_EQ(screens().getController(), findNode<CSystem>());
}

TEST_F(SettingsScreens, AScreenWhoseLayoutIsMissingLeavesTheSettingsAsTheyWere) {
    // Both files are lost before the settings open, so each button meets a layout that cannot be
    // loaded and must leave no half-open screen on top.
    loseFile("xitongshezhi/ui_lianxifangshi.gui.xml");
    loseFile("xitongshezhi/ui_tishishezhi.gui.xml");
    open(CSystem::create());
    for (const char* button : {"lx", "tssz"}) {
        tap(button);
        runFrames(1);
        EXPECT_EQ(screens().getController(), findNode<CSystem>()) << button;
    }
}

TEST_F(SettingsScreens, PromptOptionsReachTheServer) {
    // Set before the screen is created, so that checkbox5 has to open as checked.
    settings().setRefining(true, false);
    open(PopUpOptions::create());
    EXPECT_TRUE(isChecked("checkbox5"));
    tap("checkbox8");
    EXPECT_TRUE(settings().getLegion());
    // The body is the number of the option followed by its new state: option 8, switched on.
    EXPECT_EQ(server.next(0x3419).body, (Bytes{8, 1}));
    saveScreenshot("prompt_options");

    // The file keeps them too, as the last of its bytes, from the moment the screen is gone.
    const auto savedLegion = [this] {
        // A missing file reads as no bytes, and any size other than 25 gives -1, which differs
        // from both stored values. The test can therefore call this before the file has been
        // written.
        std::ifstream file(writableRoot() / "gameset.dat", std::ios::binary);
        const Bytes saved{std::istreambuf_iterator<char>(file), {}};
        return saved.size() == 25 ? int(saved[24]) : -1;
    };
    // The server already knows of the change while the file does not: it is written on closing and
    // not at the tap.
    EXPECT_NE(savedLegion(), 1);
    tap("close");
    runFrames(2);
    ASSERT_TRUE(screens().menuEmpty());
    EXPECT_EQ(savedLegion(), 1);
}

// A prompt switch is known by its user tag, whatever its name says.
TEST_F(SettingsScreens, APromptSwitchStoresTheOptionOfItsUserTag) {
    open(PopUpOptions::create());
    const LayoutView layout(findNode<Screen>()->getSurface());
    const auto optionsNow = [this] {
        std::vector<bool> options;
        // The options are numbered from 1 to 8, in step with the valid user tags.
        for (int kind = 1; kind <= 8; ++kind)
            options.push_back(settings().getOption(GameSetData::Option(kind)));
        return options;
    };
    const std::vector<bool> before = optionsNow();
    // 9 and 0 lie just outside the valid tags, so tapping these toggles must neither change an
    // option nor send a packet.
    for (const auto& [name, userTag] : {std::pair{"checkbox3", 9}, {"checkbox4", 0}}) {
        layout.get<ui::UEPToggleButton>(name)->setUEUserTag(userTag);
        tap(name);
    }
    waitForReplies();
    EXPECT_FALSE(server.received(0x3419));
    EXPECT_EQ(optionsNow(), before);

    // Tag 5 is the refining option, so the toggle named checkbox2 now sends 5 and stores refining,
    // and the option for deleting mail stays off.
    layout.get<ui::UEPToggleButton>("checkbox2")->setUEUserTag(5);
    tap("checkbox2");
    EXPECT_EQ(server.next(0x3419).body, (Bytes{5, 1}));
    EXPECT_TRUE(settings().getRefining());
    EXPECT_FALSE(settings().getDeleteEmail());
}

} // namespace
