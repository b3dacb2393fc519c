/*
 * Tests the way from launch to shutdown: what the launch sets up in the shared director, caches
 * and constants, what the configuration files change, how the loading scene copes with missing
 * pictures, and what is saved and released at the end. StartUp tests launch the game themselves,
 * while Shell tests call the controller and its helpers directly on a bare stage. Much of the
 * state sits in singletons and static members, so tests first give it a value that the code has to
 * change, and some put the old value back afterwards.
 */
#include "Classes/app/AppDelegate.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/login/LoginData.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/res/MyTexture2DManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/texture/PixelFormat.h"
#include "engine/texture/TextureCache.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/net/NetWork.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"

#include <fstream>

namespace quivane {
namespace {

using engine::Director;

PublicConst& constants() {
    return *PublicConst::getInstance();
}

using StartUp = test::GameTest;
using Shell = test::OnBareStage;

TEST(Loaded, TheChannelsAnswersHaveTheirReceiverBeforeAnythingRuns) {
    // Both pointers are read before getInstance() is called here, so that this call cannot be what
    // registers the controller. The casts below matter because a base class may sit at another
    // address inside the controller than the object itself.
    Sdk2GameBridge_Login* const before = ThirdSdkMgr::s2gb_login;
    Sdk2GameBridge_Ina* const lastRegistered = ThirdSdkMgr::s2gb_ina;
    MainController* controller = MainController::getInstance();
    EXPECT_EQ(before, static_cast<Sdk2GameBridge_Login*>(controller));
    EXPECT_EQ(lastRegistered, static_cast<Sdk2GameBridge_Ina*>(controller));
}

TEST_F(StartUp, TakesTheBuildFromTheAssets) {
    // A revision of one character, one that is no number and a file without the line all give 0.
    const std::pair<std::string_view, int32_t> revisions[] = {{"Last Changed Rev: 7\n", 0},
                                                              {"Last Changed Rev: 47a1\n", 0},
                                                              {"URL: svn://host/trunk\n", 0},
                                                              {"", 0},
                                                              {"Last Changed Rev : 12 \n", 12}};
    // The last row shows that blanks around the colon and after the number do not matter, while a
    // single stray letter in the number makes the whole value 0.
    for (const auto& [file, number] : revisions)
        EXPECT_EQ(AppDelegate::buildRevisionNumber(file), number) << file;
    // The revision is not on the first line and the lines end in CR LF, so the search has to find
    // its line and drop the carriage return to get 4711.
    host.writeAsset("rev.txt", std::string("URL: svn://host/trunk\r\nLast Changed Rev: 4711\r\n"));
    // Under auto view a screen too small for the tablet's design keeps the phone's, in the auto view's mode.
    // The launch sets the texture format whatever it was.
    std::ofstream(host.assets() / "system.ini", std::ios::app) << "\n[Win32_Scrren]\nAutoView=true\n";
    engine::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    // And it hides the debug line and the statistics whatever showed them.
    Director::instance().setDisplayDebugLine(true);
    Director::instance().setDisplayStats(true);
    // Starting from 0 makes the 1 expected below the work of the launch.
    Director::instance().setAppType(0);
    launch();
    EXPECT_EQ(Director::instance().getAppType(), 1);
    EXPECT_FALSE(Director::instance().isDisplayDebugLine());
    EXPECT_FALSE(Director::instance().isDisplayStats());
    EXPECT_EQ(constants().getSVN(), 4711);
    EXPECT_EQ(Director::instance().getWinSize().width, 800);
    EXPECT_EQ(Director::instance().getScaleMode(), 5);
    EXPECT_EQ(Director::instance().getScaleFactor(), 1.2f);
    EXPECT_EQ(engine::defaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
    // Every texture from here on goes through the game's registry.
    EXPECT_NE(dynamic_cast<MyTexture2DManager*>(qv::QVTexture2DManager::getInstance()), nullptr);
    EXPECT_DOUBLE_EQ(Director::instance().getFrameInterval(), 1.0 / 30);
    // The limit is in bytes: 30 * 1048576 is 31457280, or 30 MB.
    EXPECT_EQ(ui::UIResourcesManage::sharedResManage()->getMaxMemory(), 30 * 1048576);
    EXPECT_EQ(ui::UIResourcesManage::sharedResManage()->getReleaseProportion(), 80);

    // Replaces the whole file and reads it again. The constants are shared, so each call also
    // shows which values fall back to a default when their element is gone and which ones stay.
    const auto read = [&](const std::string& elements) {
        host.writeAsset("gs.xml", "<gs>" + elements + "</gs>");
        UtilExt::readConfig();
    };
    const std::string version = "<append_1><update_ver>260001</update_ver></append_1>";
    read(version +
         "<open_debug>is_open</open_debug><channel_id>70000</channel_id>"
         "<append_2><show_ver>2.5</show_ver></append_2><append_3><appid>12th</appid></append_3>"
         "<append_5><logintype>1</logintype></append_5><append_6><rkLabel>1170_2</rkLabel></append_6>");
    EXPECT_EQ(constants().getUpdateVer(), 260001);
    // The channel is cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(constants().getCocode(), 4464);
    EXPECT_EQ(constants().getShowVer(), "2.5");
    // Reading the number stops at the first character that is no digit, so "12th" gives 12.
    EXPECT_EQ(constants().getAppid(), 12);
    EXPECT_EQ(constants().getLoginType(), PublicConst::kLoginOverSocket);
    EXPECT_EQ(constants().getRechargeFun(), "1170_2");

    read(version + "<append_3/>");
    // The file still names 260001, but without the debug mark the update version is ignored and
    // the default stands.
    EXPECT_EQ(constants().getUpdateVer(), 250000);
    EXPECT_EQ(constants().getAppid(), 7);
    EXPECT_EQ(constants().getCocode(), 0);
    // These two have no default of their own: they stand until a file names them.
    EXPECT_EQ(constants().getLoginType(), PublicConst::kLoginOverSocket);
    EXPECT_EQ(constants().getRechargeFun(), "1170_2");

    // The test version needs the debug mark as it stands; the full set is chosen by the element alone.
    const int mode = MyTexture2DManager::getFullVersion();
    MyTexture2DManager::setIsFullVersion(MyTexture2DManager::kTinyVersion);
    read(version + "<open_debug>is_opened</open_debug><append_4><sourcetype>2</sourcetype></append_4>");
    EXPECT_EQ(constants().getUpdateVer(), 250000);
    EXPECT_EQ(MyTexture2DManager::getFullVersion(), MyTexture2DManager::kFullVersion);
    MyTexture2DManager::setIsFullVersion(mode);

    // A file without a root element leaves every constant at its default.
    read("<channel_id>12</channel_id><append_3><appid>9</appid></append_3>");
    ASSERT_EQ(constants().getCocode(), 12);
    // Set by hand to something other than the default, so that the 1.0.0 below proves a reset.
    constants().setShowVer("2.5");
    host.writeAsset("gs.xml", std::string("channel_id=12 appid=9"));
    UtilExt::readConfig();
    EXPECT_EQ(constants().getCocode(), 0);
    EXPECT_EQ(constants().getAppid(), 7);
    EXPECT_EQ(constants().getShowVer(), "1.0.0");
}

// The launch names the shared message box's controls, has the layouts draw the pictures that they show scaled
// smoothly, and keeps what a closed screen leaves in the caches.
TEST_F(StartUp, ReadiesTheMessageBoxAndTheLayoutLoader) {
    launch();
    EXPECT_EQ(ui::SimpleMessageBox::getLeftBtnName(), "msgbox_leftbtn");
    EXPECT_EQ(ui::SimpleMessageBox::getRightBtnName(), "msgbox_rightbtn");
    EXPECT_EQ(ui::SimpleMessageBox::getCenterBtnName(), "msgbox_centerbtn");
    // Its text and title go into the frame and the title that the launch named.
    runFrames(1);
    // The box is only returned, not shown: it has to be added to the running scene and a frame has
    // to pass before its texts can be found.
    ui::UESurfaceNode* box =
        ui::SimpleMessageBox::showMessageBox("The servers rest tonight.", "Notice", nullptr);
    ASSERT_NE(box, nullptr);
    Director::instance().getRunningScene()->addChild(box);
    runFrames(1);
    EXPECT_TRUE(showsText("The servers rest tonight."));
    EXPECT_TRUE(showsText("Notice"));
    ui::SimpleMessageBox::cleanMessageBox(box);
    const ui::UEEditDecode& loader = *ui::UEEditDecode::getInstance();
    for (const char* picture : {"big_picture/a18.png", "big_picture/xh2.png", "big_picture/bui/zjm52.png"})
        EXPECT_TRUE(loader.checkNeedToAntiAliasTex(picture)) << picture;
    for (const char* frame : {"kangjuchi", "youjian"})
        EXPECT_TRUE(loader.checkNeedToAntiAliasTex("atlas_game/output/game1.xml", frame)) << frame;
    // Only listed pictures are smoothed. The list also keeps atlas frames apart from single
    // pictures: a18 is on it as a big picture, yet not as a frame of game1.xml.
    EXPECT_FALSE(loader.checkNeedToAntiAliasTex("big_picture/a19.png"));
    EXPECT_FALSE(loader.checkNeedToAntiAliasTex("atlas_game/output/game1.xml", "a18"));
    EXPECT_FALSE(loader.getIsAutoReleaseRes());
}

TEST_F(StartUp, TheReleaseSavesTheSettingsAndForgetsWhatItDeleted) {
    launch();
    ASSERT_TRUE(GameSetData::getInstance()->isBgSound());
    // The default is on, so only a value turned off here can show in the file that removeM()
    // really saved the current state.
    GameSetData::getInstance()->setBgSound(false, false);
    MainController::getInstance()->removeM();
    EXPECT_EQ(MainController::loginData, nullptr);
    EXPECT_EQ(MainController::userData, nullptr);
    const std::string saved = test::readFile(writableRoot() / "gameset.dat");
    // Reading index 0 of an empty constant string also gives '\0', so without this check an empty
    // file would pass as a saved off switch.
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved[0], '\0') << "the music switch, saved off";
    // The next settings object is a new one, which reads the file again.
    std::filesystem::remove(writableRoot() / "gameset.dat");
    EXPECT_TRUE(GameSetData::getInstance()->isBgSound());
}

TEST_F(StartUp, TheEndReleasesEverythingAndLeavesNothingBehindTheAccessors) {
    launch();
    runFrames(2);
    // The objects are created on purpose before the end, because an accessor that gives null for
    // something never made would prove nothing.
    ASSERT_NE(MyResourceManager::getInstance(true), nullptr);
    ASSERT_NE(SoundController::getInstance(), nullptr);
    ASSERT_TRUE(qv::UITextureCache::sharedTextureCache()->addImage("res://fonts/20.png"));
    GameSetData::getInstance()->setBgSound(false, false);
    endGame();
    EXPECT_EQ(MainController::userData, nullptr);
    EXPECT_EQ(MainController::loginData, nullptr);
    // False keeps the accessor from making a new manager, which would hide the release. The
    // accessors further down have no such argument and are judged by the empty state of what they
    // return.
    EXPECT_EQ(MyResourceManager::getInstance(false), nullptr);
    EXPECT_EQ(SoundController::getInstance(false), nullptr);
    EXPECT_FALSE(qv::UITextureCache::sharedTextureCache()->textureForKey("res://fonts/20.png"));
    EXPECT_EQ(ui::UIResourcesManage::sharedResManage()->getMaxMemory(), 0) << "a manager without limits";
    EXPECT_FALSE(ui::UEEditDecode::getInstance()->checkNeedToAntiAliasTex("big_picture/a18.png"))
        << "a new layout loader";
    EXPECT_EQ(test::readFile(writableRoot() / "gameset.dat")[0], '\0') << "the settings, saved";
}

TEST_F(Shell, AutoViewGivesTheLargerDesignOnAScreenThatHoldsIt) {
    using engine::Platform;
    using View = AppDelegate::View;
    // The fields are the design size, the scale mode and the scale factor.
    const View phone{{800, 480}, 2, 1.0f};
    const View autoPhone{{800, 480}, 5, 1.2f};
    const View autoTablet{{1024, 768}, 5, 1.2f};
    host.writeAsset("system.ini", std::string("[Win32_Scrren]\nAutoView=true\n"));
    // The larger design needs a screen of at least 1024 by 768, and both sides count: 1280 x 720
    // is too low and 1023 x 768 one point too narrow, while 1024 x 768 just holds it. The scale
    // factor plays no part in this comparison. Android and Windows Phone keep the plain phone view
    // even with AutoView on.
    const std::tuple<Platform, engine::Size, View> cases[] = {
        {Platform::Desktop, {1280, 800}, autoTablet}, {Platform::Desktop, {1280, 720}, autoPhone},
        {Platform::Android, {1280, 800}, phone},      {Platform::Tablet, {1024, 768}, autoTablet},
        {Platform::Tablet, {1023, 768}, autoPhone},   {Platform::WindowsPhone, {1280, 800}, phone},
    };
    for (const auto& [platform, screen, view] : cases) {
        const View given = AppDelegate::viewFor(platform, screen);
        EXPECT_EQ(given, view) << int(platform) << " " << screen.width << ": " << given.design.width
                               << " mode " << given.scaleMode << " at " << given.scaleFactor;
    }

    host.writeAsset("system.ini", std::string("[IP]\nport=5\n"));
    // The same screen got the tablet design above; without the AutoView entry it gets the phone
    // view.
    EXPECT_EQ(AppDelegate::viewFor(Platform::Desktop, {1280, 800}), phone);
    // The platform is an argument of viewFor(), so trying others must not change the one that the
    // application reports.
    EXPECT_EQ(engine::Application::current()->getTargetPlatform(), Platform::Desktop);
}

TEST_F(Shell, AMissingAccountServerIsDefaultedAndWrittenDown) {
    // The port is given but the address is not. The default then replaces both, so the 5 does not
    // survive next to a host it was not meant for.
    host.writeAsset("system.ini", std::string("[IP]\nport=5\n"));
    MainController::getInstance()->checkConnAddress();
    const std::string defaultHost = MainController::loginData->serverIp;
    EXPECT_NE(defaultHost, "");
    EXPECT_EQ(MainController::loginData->serverPort, 18701);
    // The defaults go into a copy in the writable root, marked as UTF-8; the packaged file stays as it was.
    qv::IniSimpleToolA written;
    ASSERT_EQ(written.LoadFile("save://system.ini"), qv::IniDocument::kOk);
    EXPECT_STREQ(written.GetValue("IP", "address", ""), defaultHost.c_str());
    EXPECT_EQ(written.GetLongValue("IP", "port"), 18701);
    EXPECT_TRUE(test::readFile(writableRoot() / "system.ini").starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(test::readFile(host.assets() / "system.ini"), "[IP]\nport=5\n");

    // With an address in the file no default is used, not even for the missing port, which reads
    // as 0. The copy saved above still holds the default host, so this also shows that the
    // packaged file is read first.
    host.writeAsset("system.ini", std::string("[IP]\naddress=accounts.example\n"));
    MainController::getInstance()->checkConnAddress();
    EXPECT_EQ(MainController::loginData->serverIp, "accounts.example");
    EXPECT_EQ(MainController::loginData->serverPort, 0);
}

TEST_F(Shell, AnUnreadableTextureHasTheNextStartCheckTheResources) {
    // With no sub-directory of its own, the root keeps the version in "res".
    ASSERT_EQ(qv::FileControl::getRootPath(), "");
    // The directory is made first because opening an ofstream does not create missing folders.
    std::filesystem::create_directories(writableRoot() / "res");
    std::ofstream(writableRoot() / "res/version.dat") << "260001";
    // A second version file at the place that does not count shows that only the right one is
    // deleted.
    std::ofstream(writableRoot() / "version.dat") << "260001";
    MainController::getInstance()->textureException("res://fonts/20.png");
    EXPECT_FALSE(exists(writableRoot() / "res/version.dat"));
    EXPECT_TRUE(exists(writableRoot() / "version.dat"));

    // A root with a path of its own keeps the version at its top.
    ASSERT_TRUE(qv::FileControl::setRootPath("res"));
    // Written again because the first call deleted it. With the root now at "res" this is the file
    // at its top, and the one in res/res is the one that has to stay.
    std::ofstream(writableRoot() / "res/version.dat") << "260001";
    std::filesystem::create_directories(writableRoot() / "res/res");
    std::ofstream(writableRoot() / "res/res/version.dat") << "260001";
    MainController::getInstance()->textureException("res://fonts/20.png");
    EXPECT_FALSE(exists(writableRoot() / "res/version.dat"));
    EXPECT_TRUE(exists(writableRoot() / "res/res/version.dat"));
    // The root path is static, so it is put back to the empty one that the first check of this
    // test requires.
    qv::FileControl::setRootPath("");
}

TEST_F(Shell, ALoadingSceneWithoutItsPictureSaysSoAndGoesNoFurther) {
    // All five go, so whichever number the scene asks for is missing.
    for (int number = 1; number <= 5; ++number)
        std::filesystem::remove(host.assets() / ("fonts/loadingbg0" + std::to_string(number) + ".png"));
    allowMissing("loadingbg0");
    allowMissing("No Loadbg Resource");
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    runFor(3);
    // Three seconds of frames must bring exactly one message, not one for each frame, and the game
    // scene must not be created.
    EXPECT_THAT(host.messageBoxes(), testing::ElementsAre(testing::HasSubstr("No Loadbg Resource")));
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_EQ(MainController::getInstance()->getSceneIndex(), int32_t(GAMESTATE::Loading));
}

TEST_F(Shell, ALoadingSceneWithoutItsBarFrameStillShowsTheBarAndATip) {
    std::filesystem::remove(host.assets() / "fonts/20.png");
    allowMissing("fonts/20.png");
    MainController::userData->tipsType = 2;
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    ASSERT_TRUE(runUntil([&] { return findNode<engine::ProgressTimer>() != nullptr; }));
    // Two tips fit this type and either may be picked, so the test accepts both.
    EXPECT_TRUE(showsText("Dungeons are easier with a team.") ||
                showsText("Stock up on potions before you face a boss."));
}

TEST_F(Shell, LooksUpProfessionsAndFaces) {
    constants().init();
    // Numbers outside the table give an empty name, and so do gaps such as 10 and 16 that lie
    // between valid ones; 255 is the largest value that the argument can hold.
    const std::pair<uint8_t, std::string> professions[] = {
        {1, "Warrior"}, {13, "Duellist"}, {35, "Stormlord"}, {0, ""}, {10, ""}, {16, ""}, {41, ""}, {255, ""},
    };
    for (const auto& [number, name] : professions)
        EXPECT_EQ(constants().getRecommendProfession(number), name) << int(number);
    EXPECT_EQ(constants().getFaceIndex('i', 't'), PublicConst::kItemLinkFace);
    EXPECT_EQ(constants().getFaceIndex('i', 'x'), -1);
    // A code of bytes above 0x7F, as a text in another script begins, is not recognised.
    constants().faceCodes[3] = "\xE7\xAC\x91";
    // The entry patched in above begins with exactly these two bytes, so a plain comparison of
    // bytes could find it. As int8_t they are negative: 0xE7 becomes -25.
    EXPECT_EQ(constants().getFaceIndex(int8_t(0xE7), int8_t(0xAC)), -1);
    // The table belongs to the shared instance and was changed above, so it is set up again for
    // the tests that follow.
    constants().init();
}

TEST_F(Shell, GoingToTheBackgroundSilencesTheGameAndFreesMemoryOnce) {
    constexpr char kPicture[] = "res://fonts/20.png";
    engine::TextureCache& textures = *engine::TextureCache::sharedTextureCache();
    engine::Application& game = *engine::Application::current();
    // The returned texture is not kept, so the cache is what holds it from here on.
    ASSERT_TRUE(textures.addImage(kPicture));
    // A layout's picture that no screen holds any more, and a map resource not drawn for 31 passes.
    auto background = ui::UEEditDecode::getInstance()->createUILayoutRectFormImage(
        "new_player/text_frame.png", qv::UILayerStyle::All9, 8);
    ASSERT_NE(background->getImage(), nullptr);
    // A weak pointer watches the picture without keeping it alive. Once the background is reset,
    // the test itself holds nothing that could stop the release.
    const std::weak_ptr<qv::IImage> layoutPicture = background->image;
    background.reset();
    MyResourceManager& resources = *MyResourceManager::getInstance(true);
    qv::CellResource* scene = resources.addResource("g2d/scene/showcase/output/scene.bin", false);
    ASSERT_NE(scene, nullptr);
    // Marks the resource as drawn once, so that the empty passes below count from a known point.
    resources.onRenderResource(scene);
    for (int pass = 0; pass < 31; ++pass) {
        resources.beginRender();
        resources.endRender();
    }

    engine::AudioEngine::shared().playEffect("sound/click.ogg", true);

    game.onEnterBackground();
    EXPECT_TRUE(Director::instance().isPaused());
    EXPECT_TRUE(host.audio().music.paused);
    EXPECT_TRUE(host.audio().effects.back().paused);
    // Going to the background only pauses. The two caches and the map resource are still complete
    // here, and are freed in the first frame after the return.
    EXPECT_TRUE(textures.textureForKey(kPicture));
    EXPECT_FALSE(layoutPicture.expired());
    EXPECT_FALSE(scene->isUnload());
    game.onEnterForeground();
    EXPECT_FALSE(Director::instance().isPaused());
    runFrames(1);
    EXPECT_FALSE(host.audio().music.paused);
    EXPECT_FALSE(host.audio().effects.back().paused);
    EXPECT_FALSE(textures.textureForKey(kPicture));
    EXPECT_TRUE(layoutPicture.expired());
    EXPECT_TRUE(scene->isUnload());

    // The release was a single one: a texture loaded again afterwards survives the next frame.
    textures.addImage(kPicture);
    runFrames(1);
    EXPECT_TRUE(textures.textureForKey(kPicture));
}

TEST_F(Shell, TheDebugLineIsBuiltOnlyWhileItIsShown) {
    EXPECT_EQ(Director::instance().getDebugLine(), "");
    Director::instance().setDisplayDebugLine(true);
    constants().freshTotalMemory();
    // The counts are in whole kilobytes: the few bytes of the connection so far show as 0.
    ASSERT_GT(qv::NetWork::getTotalSendBytes(), 0u);
    ASSERT_LT(qv::NetWork::getTotalSendBytes(), 1024u);
    runFrames(1);
    EXPECT_THAT(
        Director::instance().getDebugLine(),
        testing::MatchesRegex("r MEM : Free=-?[0-9]{1,5}M Self=[0-9]{1,5}M : ETC : R=0KB S=0KB Ping=0 : .*"));
    EXPECT_THAT(Director::instance().getDebugLine(),
                testing::EndsWith(" : " + qv::PlatformHelper::getDeviceUUID()));
    EXPECT_FALSE(qv::PlatformHelper::getDeviceUUID().empty()) << "the host gives the device an identity";
}

} // namespace
} // namespace quivane
