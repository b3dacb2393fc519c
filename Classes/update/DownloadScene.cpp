/*
 * Takes the start-up download from the space check to the login scene by polling one manager. At
 * creation the network type decides whether the download begins at once, waits for the player's
 * consent or ends in a box. From then on each frame reads the manager's event, moves it to the
 * next stage and shows that stage. The display methods are guarded by started_, and by manager_
 * where they read it, so a call before the start has no effect.
 */
#include "Classes/update/DownloadScene.h"

#include "Classes/app/MainController.h"
#include "Classes/net/SocketController.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/update/download/DownloadProgress.h"
#include "Classes/update/download/DownloadTexts.h"
#include "Classes/update/download/DownloadTip.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

using qv::PlatformHelper;

constexpr TextId kListLost{TextFile::Download, 31};
constexpr PictureShow::Tips kRegionalTips{{TextFile::LoadingString, 1}, 9};

constexpr float kBarFromBottom = 25;
constexpr int64_t kKilobyte = 1024;
/// The shell does not say which network it is on.
constexpr int kNetworkUnknown = 0;

// The Singapore edition counts as regional only while isSingapore_CN is false: with both true the
// usual tips are shown, while the Japanese edition gets the regional ones in any case.
PictureShow::Tips tipsOfEdition() {
    const bool regional =
        ThirdSdkMgr::isJapanVersion() || (ThirdSdkMgr::isSingapore() && !ThirdSdkMgr::isSingapore_CN());
    return regional ? kRegionalTips : PictureShow::kUsualTips;
}

} // namespace

engine::Scene* DownloadScene::scene() {
    return sceneWith(create());
}

DownloadScene* DownloadScene::create() {
    return engine::create<DownloadScene>();
}

DownloadScene::DownloadScene()
    : DownloadLayer({.exit = 12, .noSpace = 20, .unzipError = 41, .failure = 153}, true) {}

DownloadScene::~DownloadScene() {
    destroyManager();
}

bool DownloadScene::init() {
    if (!DownloadLayer::init())
        return false;
    manager_ = DownLoadResources::getInstance(true);
    // When the check fails the scene is still made, but nothing starts: started_ stays false,
    // show_ stays null and update is not scheduled.
    if (!checkSpace(*manager_))
        return true;

    const int network = PlatformHelper::getNetworkConnectedType();
    if (network == PlatformHelper::kNetworkMobile) {
        // Neither display nor schedule is set up on this path; the scene idles until startDownload
        // is called.
        showMobileDataTip();
    } else if (network == PlatformHelper::kNetworkWifi || network == kNetworkUnknown) {
        // An unknown network is treated like Wi-Fi, without a question to the player.
        startDownload();
    } else {
        // The scene stands, with a box that says why and quits: one that refused to be made would leave the
        // player before a blank screen with no way on.
        SocketController::setCloseResult(SocketController::kNoNetwork);
        giveUp(startup_text::kNoNetwork);
    }
    return true;
}

void DownloadScene::onExit() {
    destroyManager();
    DownloadLayer::onExit();
}

void DownloadScene::destroyManager() {
    // The pointer is cleared as it is tested, so although update, onExit and the destructor all
    // come here, this scene destroys the instance at most once.
    if (std::exchange(manager_, nullptr))
        DownLoadResources::destroyInstance();
}

void DownloadScene::showMobileDataTip() {
    // Only what is still to fetch is named: with 50 MB in total and 20 MB already there, the tip
    // says 30 MB.
    const auto bytesLeft = int64_t(manager_->getTotalFileSize() - manager_->getDownLoadFileSize());
    DownloadTip* tip = DownloadTip::node(sizeText(bytesLeft));
    if (!tip)
        return giveUp(startup_text::kNoNetwork);
    tip->setContentSize(engine::Director::instance().getWinSize());
    tip->setPosition(ui::UEEditDecode::getRealOffetPoint());
    addChild(tip);
}

void DownloadScene::startDownload() {
    // The first call with a manager sets started_, and later ones return here, so the display is
    // built once. Without a manager the flag is left alone.
    if (!manager_ || std::exchange(started_, true))
        return;
    show_ = engine::create<CrossFadingShow>(getContentSize(), tipsOfEdition());
    buildDisplay(show_, kBarFromBottom, true);
    // Depends on started_ being true already, which the guard above has seen to; otherwise the
    // first progress would be dropped.
    showDownSchedule(0, true);
    qv::TolvarPlatformHelper::startCheckDownLoadState();
    scheduleUpdate();
}

void DownloadScene::update(float seconds) {
    if (!manager_)
        return;
    // The event is read afresh for each test because a step may change it: startCopying sets
    // kDownloadResCopying, so the copying is shown in the same frame.
    if (manager_->getDownLoadEvent() == kDownloadResListReady)
        manager_->startDownloadRes();
    if (manager_->getDownLoadEvent() == kDownloadResAllDownloaded)
        startCopying();
    if (manager_->getDownLoadEvent() == kDownloadResCopying)
        showCopying();
    drive(*manager_, seconds);

    if (manager_->m_bLoaded) {
        // Clearing manager_ first makes any further update return at its first test, so the scene
        // is changed only once.
        destroyManager();
        MainController::getInstance()->changeScene(GAMESTATE::Login);
    }
}

void DownloadScene::startCopying() {
    // Leaves the "all downloaded" event at once; otherwise update would come back here in the next
    // frame and report the lack of space again.
    manager_->setDownLoadEvent(kDownloadResCopying);
    // The box is given kilobytes: a copy size of 3072 is passed as 3.
    if (manager_->m_bCopyNoSpace)
        showNoSpace(manager_->m_nCopySize / kKilobyte);
}

void DownloadScene::showDownLoad(float seconds) {
    if (manager_ && started_)
        DownloadLayer::showDownLoad(*manager_, seconds);
}

void DownloadScene::showDownSchedule(float progress, bool) {
    if (manager_ && started_)
        DownloadLayer::showDownSchedule(*manager_, progress);
}

void DownloadScene::showCurDownSchedule(const std::string& message, float fraction) {
    if (started_)
        progress().showCurDownSchedule(message, fraction);
}

void DownloadScene::showCopying() {
    if (manager_ && started_)
        progress().showStage(manager_->getCurDownMsg(), manager_->getCopyingPercent());
}

void DownloadScene::showUnzip() {
    if (manager_ && started_)
        showUnzipping(*manager_, manager_->getCurDownMsg());
}

// Like the three methods below, this passes the call on to show_, which is null until
// startDownload has built it.
void DownloadScene::restartAnimPlay(engine::Node* node) {
    if (show_)
        show_->restartAnimPlay(node);
}

void DownloadScene::restartAnimPlay2() {
    if (show_)
        show_->restartAnimPlay2();
}

void DownloadScene::preAnim1(engine::Node* node) {
    if (show_)
        show_->preAnim1(node);
}

void DownloadScene::postAnim1(engine::Node* node) {
    if (show_)
        show_->postAnim1(node);
}

/// A saved list that is no longer sound gives nothing to resume: the box says that the download has failed.
void DownloadScene::retry() {
    if (!manager_)
        return;
    // On success the event is back at kDownloadResListReady, and the next update starts the
    // download from there.
    manager_->initDownload();
    if (manager_->getDownLoadEvent() != kDownloadResListReady)
        giveUp(kListLost);
}

} // namespace quivane
