/*
 * Builds the loading picture and drives the loading from `update`. `init` sets up the background
 * and the tips; the bar, the tip and the version are drawn when the transition has finished, and
 * only then are updates scheduled. Each update raises `stage_` by one, hands it to `runStage` and
 * shows it on the bar. When the bar is full, `MainController` is asked once for the game scene.
 * `onExit` hides the advertisement, drops the prologue's list and restores the normal frame
 * interval.
 */
#include "Classes/app/LoadingScene.h"

#include "Classes/app/FrameRate.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/world/map/CCellWorld.h"
#include "engine/base/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

using engine::Director;
using ui::UIResourcesManage;

namespace {

// Pictures are numbered from 1, so a new one needs the next number in its file name.
constexpr int kBackgroundCount = 5;
constexpr float kBarY = 51;

constexpr int kTipWidth = 480;
constexpr int kTipBorderWidth = 4;
constexpr int kTipFontSize = 20;
constexpr float kTipGap = 10;
constexpr char kTipColor[] = "FFFFFFFF";

constexpr float kVersionFontSize = 16;
constexpr int kVersionOutlineWidth = 8;
constexpr uint32_t kVersionColor = 0x33ffff;
constexpr uint32_t kBlack = 0;

/// With a budget up to this many MiB, the map keeps only the tiles around the camera.
constexpr int32_t kDynamicTilesBudget = 160;

/// Builds that are under a store's review show none.
void showAdvertisement() {
    // The first edition that matches decides, and each goes by its own flag from
    // `DownLoadResources`.
    if (ThirdSdkMgr::isAppStoreVersion()) {
        if (!DownLoadResources::getPassCheck())
            Sdk_AppStore::showIAD(0);
    } else if (ThirdSdkMgr::isSingapore()) {
        if (!DownLoadResources::getShowOption())
            Sdk_Singapore::showIAD(0);
    } else if (ThirdSdkMgr::isVnVersion() && !DownLoadResources::getPassCheck()) {
        Sdk_vn::showIAD();
    }
}

void hideAdvertisement() {
    if (DownLoadResources::getPassCheck())
        return;
    if (ThirdSdkMgr::isAppStoreVersion())
        Sdk_AppStore::hiddenIAD();
    else if (ThirdSdkMgr::isSingapore())
        Sdk_Singapore::hideIAD();
    else if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::hiddenIAD();
}

// Accepts null, so a bar picture that is missing is left out. With the anchor at its corner, a
// child starts at the parent's own corner, and the bar's pictures lie over each other.
void addAtOrigin(engine::Node& parent, engine::Node* child) {
    if (!child)
        return;
    child->setAnchorPoint({0, 0});
    parent.addChild(child);
}

} // namespace

engine::Scene* LoadingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

LoadingScene* LoadingScene::create() {
    return engine::create<LoadingScene>();
}

void LoadingScene::playMusic() {
    SoundController* sound = SoundController::getInstance();
    const int32_t track = MainController::userData->mapMusicId;
    // Loading screens that share a track let it play on without a restart. This also makes it
    // harmless for the prologue's data stage to call this again.
    if (sound->getBGIndex() == track)
        return;
    sound->stopBGMusic();
    sound->loadBGMusic(track);
    sound->playBGMusic();
}

LoadingScene::LoadingScene() {
    // Taken at construction, so the time before the scene enters is counted as well.
    MainController::userData->loadStartTime = uint32_t(UserData::getCurrentTime());
}

LoadingScene::~LoadingScene() = default;

bool LoadingScene::init() {
    // Size and position come first because the background is centred by the content size.
    setContentSize(ui::UEEditDecode::getRealUsedScreenSize());
    setPosition(ui::UEEditDecode::getRealZeroPositon());
    engine::Sprite* background = GetLoadBG();
    // Returns before the advertisement is asked for, so a layer that fails here leaves none on the
    // screen.
    if (!background) {
        engine::showMessageBox("No Loadbg Resource", "");
        return false;
    }
    showAdvertisement();
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background);
    loadString();
    return true;
}

engine::Sprite* LoadingScene::GetLoadBG() {
    const int number = qv::getRandomI(1, kBackgroundCount + 1);
    // The name has a fixed 0 before the digit: number 3 gives "loadingbg03.png".
    return UIResourcesManage::create("res://fonts/loadingbg0" + std::to_string(number) + ".png", false);
}

void LoadingScene::onEnter() {
    Layer::onEnter();
    playMusic();
    // Decided on entering, before the first stage runs, so the map scene is loaded with the choice
    // already made. A total of exactly 160 still counts as small.
    CCellWorld::IS_TILE_DYNAMIC = PublicConst::getInstance()->getTotalMemory() <= kDynamicTilesBudget;
}

void LoadingScene::onEnterTransitionDidFinish() {
    Director::instance().setFrameInterval(kLoadingFrameInterval);
    Layer::onEnterTransitionDidFinish();
    // The bar is built first because the tip is placed by its upper edge. `scheduleUpdate` comes
    // last, so the first update already finds `progress_` set.
    drawString(drawBar());
    drawVersion();
    scheduleUpdate();
}

engine::Node& LoadingScene::drawBar() {
    engine::Sprite* frame = UIResourcesManage::create("res://fonts/20.png");
    // Without its frame the bar and the tip above it still stand in their place.
    if (!frame)
        frame = engine::Sprite::create();
    frame->setPosition(getContentSize().width / 2, kBarY);
    addChild(frame);
    progress_ = engine::ProgressTimer::create(UIResourcesManage::create("res://fonts/21.png"));
    progress_->setType(engine::ProgressTimer::Type::BarFromLeft);
    addAtOrigin(*frame, progress_);
    addAtOrigin(*frame, UIResourcesManage::create("res://fonts/22.png"));
    return *frame;
}

void LoadingScene::drawString(const engine::Node& bar) {
    const std::string tip = randString(MainController::userData->tipsType);
    if (tip.empty())
        return;
    TextShow* view = TextShow::node(kTipWidth, kTipBorderWidth);
    view->addText(
        qv::stringFormat(R"(<f color="{0%s}" size = "{1%d}">{2%s}</f>)", kTipColor, kTipFontSize, tip),
        qv::TextAnchor::Center);
    // The tip is flipped, so it hangs down from its position, which is why its height is added.
    // With a bar 30 high, the top is 51 + 15 = 66; a tip 40 high is put at 66 + 10 + 40 = 116 and
    // reaches down to 76, which leaves the gap of 10.
    const float barTop = bar.getPositionY() + bar.getContentSize().height / 2;
    view->setAnchorPoint({0.5f, 0});
    view->setPosition(getContentSize().width / 2, barTop + kTipGap + view->getContentSize().height);
    view->setScaleY(-1);
    addChild(view);
}

void LoadingScene::drawVersion() {
    auto* label =
        engine::LabelTTF::labelWithStringCBG(PublicConst::getInstance()->getShowVer(), kGameFont,
                                             kVersionFontSize, kVersionOutlineWidth, kVersionColor, kBlack);
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    // Anchored at its right edge, so a longer version text grows to the left.
    label->setAnchorPoint({1, 0});
    label->setPosition(origin.x + getContentSize().width, origin.y);
    addChild(label);
}

void LoadingScene::update(float) {
    // Negative once the scene change has been asked for. Updates that still arrive then run no
    // stage and do not ask again.
    if (stage_ < 0)
        return;
    // Raised before use, so the first update runs stage 1 and the last one stage 100.
    runStage(++stage_);
    // The stage serves as the percentage directly, which holds only while `kStageCount` is 100.
    if (progress_)
        progress_->setPercentage(stage_);
    // At 99 the scene waits for another frame; at 100 it goes on. Without a bar the stage number
    // itself is compared.
    if ((progress_ ? progress_->getPercentage() : stage_) < kStageCount)
        return;
    MainController::getInstance()->changeScene(GAMESTATE::Game);
    stage_ = kSceneChangeAsked;
}

void LoadingScene::onExit() {
    hideAdvertisement();
    singleResources_.reset();
    // Pairs with the loading interval set in `onEnterTransitionDidFinish`; without it the next
    // scene would keep running at the loading pace.
    Director::instance().setFrameInterval(kNormalFrameInterval);
    Layer::onExit();
}

} // namespace quivane
