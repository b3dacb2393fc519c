/*
 * Checks for a new version of the application, then waits for the package list and moves on to the
 * scene that the download manager names. The check goes over HTTP or a socket, depending on the
 * login type, and either answer can lead to offerUpdate, which shows a box or goes on. While
 * ready_ is set, each frame polls the manager. stopPolling also unschedules update, so whatever
 * continues after it has to schedule it again.
 */
#include "Classes/update/UpdateScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/account.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/update/check/NoticeBoard.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

using startup_text::kOk;

// SceneBoxes keys its records by these numbers, so two boxes sharing one would replace each other.
enum BoxTag {
    kForcedUpdateBox = 0,
    kOptionalUpdateBox = 1,
    kRefusalBox = 2,
    kConnectionBox = 3,
    kServiceClosedBox = 5,
    kListCheckBox = 33,
};

constexpr TextId kCancel{TextFile::Download, 3};
constexpr TextId kMustUpdate{TextFile::Download, 25};
constexpr TextId kExit{TextFile::Download, 28};
constexpr TextId kMayUpdate{TextFile::Download, 29};
constexpr TextId kServiceClosed{TextFile::Download, 33};
constexpr TextId kCheckTimedOut{TextFile::Download, 35};
constexpr TextId kListTimedOut{TextFile::Download, 36};
constexpr TextId kListUnsound{TextFile::LoadingRes, 20};

constexpr int32_t kWaitSeconds = 30;
constexpr int kMessageZ = 20;
constexpr float kVersionFontSize = 16;
constexpr Rgb kVersionColor = 0x33FFFF;

} // namespace

engine::Scene* UpdateScene::scene() {
    return sceneWith(create());
}

UpdateScene* UpdateScene::create() {
    return engine::create<UpdateScene>();
}

UpdateScene::UpdateScene() {
    ThirdSdkMgr::setSdkUpdateBridge(this);
    // While a check is pending, as after an update, its wait keeps the player from the boxes too.
    boxes_.placeAt(0);
}

bool UpdateScene::init() {
    if (!StartUpLayer::init())
        return false;
    addBackground(*this, {0.5f, 0.5f}, {getContentSize().width / 2, getContentSize().height / 2});
    addVersion();

    TopMessage* messages = TopMessage::node();
    messages->setThisSize(getContentSize());
    messages->setPosition(ui::UEEditDecode::getRealOffetPoint());
    addChild(messages, kMessageZ);

    scheduleUpdate();
    return true;
}

void UpdateScene::addVersion() {
    const std::string version = PublicConst::getInstance()->getShowVer();
    place(this, outlinedLabel(version, kVersionFontSize, kVersionColor), align::kBottomRight);
}

// The order matters for a socket login: the connection is opened first, and checkUpdate then sends
// its request over it.
void UpdateScene::onEnterTransitionDidFinish() {
    StartUpLayer::onEnterTransitionDidFinish();
    if (PublicConst::getInstance()->getLoginType() == PublicConst::kLoginOverSocket)
        MainController::getInstance()->shortConnect();
    MainController::getInstance()->finishChange();
    checkUpdate();
}

void UpdateScene::update(float) {
    // Comes before everything else: once the connection is lost, neither packets nor the download
    // manager are looked at in this frame.
    if (SocketController::getCloseResult() > SocketController::kConnected)
        return onConnectionLost();
    processAllData();
    if (ready_)
        pollDownloadManager();
}

// The check

void UpdateScene::checkUpdate() {
    const PublicConst& build = *PublicConst::getInstance();
    if (build.getLoginType() == PublicConst::kLoginOverHttp) {
        // Marks the next server state as the answer to this check. processHttpPacket takes the
        // mark off again.
        checking_ = true;
        requestServerState();
        waitForAnswer();
    } else if (build.getLoginType() == PublicConst::kLoginOverSocket && !ThirdSdkMgr::sdkUpdate()) {
        // The first answer has closed the connection.
        if (!SocketController::conn)
            MainController::getInstance()->shortConnect();
        SendHandler::checkUpdate(build.getUpdateVer(), build.getPlatform(), build.getCocode());
        waitForAnswer();
    }
}

// The shell's call-back has logged the result already.
void UpdateScene::updateFinish(int) {
    checkUpdate();
}

void UpdateScene::waitForAnswer() {
    if (TopMessage* messages = TopMessage::getInstance())
        messages->setNetWaiting(this, kWaitSeconds, msg::CheckUpdateReply);
}

void UpdateScene::processHttpPacket(const HttpResponsetPacket& packet) {
    if (packet.type != AccountRequest::ServerState)
        return;
    ServerStateInfo state = parserServerState(packet.data);
    // The mark is cleared whether or not there is a board. A reply is a mere refresh only if no
    // check was pending and a board exists; a pending check with a board already up still goes
    // through onServerState.
    const bool refresh = !std::exchange(checking_, false) && noticeBoard_;
    // A reply that says nothing of the service would read as "open".
    if (refresh && state.status != ServerStateInfo::kAnswered)
        return;
    // A refresh ends with this: closing the board, or OK in the service box, then decides by the
    // newer state.
    state_ = std::move(state);
    if (!refresh)
        onServerState();
}

// A failed request is sorted out first, since its other fields say nothing. Showing a new board
// returns early, which skips the closing of the connection and the reset at the end.
void UpdateScene::onServerState() {
    if (state_.status != ServerStateInfo::kAnswered)
        showRefusal(state_.message);
    else if (!state_.hasNotice())
        doUpdate();
    else if (noticeBoard_)
        closeNoticeBoard(false);
    else
        return showNoticeBoard();
    MainController::getInstance()->closeConnect();
    // Only a notice board shows it, and that keeps a copy of its own.
    state_.content.reset();
}

void UpdateScene::processPacket(NetPackage& package) {
    if (package.getType() != msg::CheckUpdateReply)
        return;
    if (package.succeeded()) {
        std::string address = package.popString();
        const uint8_t update = package.popU8();
        // Tested after both reads, so a reply cut short changes neither the address nor the
        // scene's course. The connection is closed all the same.
        if (!package.truncated()) {
            updateAddress_ = std::move(address);
            offerUpdate(update);
        }
    } else {
        showRefusal(package.popString());
    }
    MainController::getInstance()->closeConnect();
}

void UpdateScene::showRefusal(const std::string& reason) {
    // The wait lies above the boxes here, so it must go before the player can reach the only
    // button, which quits.
    closeNetWait();
    boxes_.tell(kRefusalBox, reason, {kExit, quitGame});
}

// The notice board

void UpdateScene::showNoticeBoard() {
    noticeBoard_ = NoticeBoard::getNoticeBoard(state_.content ? &*state_.content : nullptr, state_.bbsurl);
    // A board that cannot be built would leave the player before nothing: it leads on as its closing would.
    if (!noticeBoard_)
        return closeNoticeBoard(false);
    closeNetWait();
    // Its layout places itself from the window's corner.
    noticeBoard_->setPosition(ui::UEEditDecode::getRealOffetPoint());
    addChild(noticeBoard_);
}

void UpdateScene::closeNoticeBoard(bool) {
    if (!state_.isOpen())
        return showServiceClosed();
    // Put up before doUpdate because offerUpdate takes it down when it has a box to show; in the
    // opposite order the wait would cover that box.
    waitForAnswer();
    doUpdate();
}

void UpdateScene::showServiceClosed() {
    closeNetWait();
    // While the service is open again the box stays under what its OK leads to; otherwise it goes as the game
    // ends.
    const auto tryAgain = [this] {
        if (state_.isOpen())
            return doUpdate();
        boxes_.close(kServiceClosedBox);
        quitGame();
    };
    // Cancel has no action of its own: it only closes the box.
    boxes_.ask(kServiceClosedBox, text(kServiceClosed), {.label = kOk, .action = tryAgain, .closes = false},
               {kCancel, {}});
}

// The update of the application

void UpdateScene::doUpdate() {
    // When sdkUpdate returns true, no address is taken and no box offered here; the scene just
    // waits.
    if (ThirdSdkMgr::sdkUpdate())
        return waitForAnswer();
    updateAddress_ = state_.updateurl;
    offerUpdate(state_.isupdate);
}

void UpdateScene::offerUpdate(int32_t update) {
    // Any value other than these two counts as "no update" and leads straight on.
    if (update != ServerStateInfo::kForcedUpdate && update != ServerStateInfo::kOptionalUpdate)
        return readyToChangeScene();
    closeNetWait();
    // The box follows the kind that checkWithPlatform returns, not the server's value directly.
    showCheckInfo(UpdateController::checkWithPlatform(update == ServerStateInfo::kForcedUpdate));
}

void UpdateScene::showCheckInfo(UpdateKind kind) {
    // Reads updateAddress_ when the button is pressed, so an address that has arrived since the
    // box was opened is the one used.
    const auto update = [this] { UpdateController::doUpdate(updateAddress_); };
    if (kind == UpdateKind::Forced) {
        // OK leaves this box open, so a player who comes back without having updated still has
        // only the choice between updating and leaving.
        boxes_.ask(kForcedUpdateBox, text(kMustUpdate), {.label = kOk, .action = update, .closes = false},
                   {kExit, exitGame});
    } else {
        boxes_.ask(kOptionalUpdateBox, text(kMayUpdate), {kOk, update},
                   {kCancel, {this, &UpdateScene::readyToChangeScene}});
    }
}

// The package list

void UpdateScene::pollDownloadManager() {
    // One value carries three kinds of answer: still waiting, list refused, or a scene. Scene
    // values are cast to GAMESTATE below, so the numbers of both enums have to agree.
    const DownLoadResources::NextScene next = DownLoadResources::getInstance(true)->getNextScene();
    if (next == DownLoadResources::kStillWaiting)
        return;
    // Done before any outcome is handled, so that no later frame polls again and changes the scene
    // twice.
    stopPolling();
    if (next == DownLoadResources::kListRefused)
        return askToFetchListAgain();
    MainController::getInstance()->changeScene(GAMESTATE(next));
    // The download scene picks up this same manager in its init, so only the other scenes let it
    // be destroyed.
    if (next != DownLoadResources::kDownloadScene)
        DownLoadResources::destroyInstance();
    MainController::getInstance()->closeConnect();
}

void UpdateScene::stopPolling() {
    closeNetWait();
    ready_ = false;
    unscheduleUpdate();
}

void UpdateScene::askToFetchListAgain() {
    // The new request goes out before polling resumes. stopPolling has unscheduled update, so
    // without scheduling it here the manager's answer would not be noticed.
    const auto fetchAgain = [this] {
        DownLoadResources::getInstance(true)->requestConfigFile(true);
        readyToChangeScene();
        scheduleUpdate();
    };
    boxes_.ask(kListCheckBox, text(kListUnsound), {startup_text::kYes, fetchAgain},
               {startup_text::kNo, quitGame});
}

// No answer

void UpdateScene::overTimeResult() {
    // A wait that ran out for some other message is ignored unless the network is gone.
    if (SocketController::getCloseResult() == SocketController::kNoNetwork ||
        TopMessage::msgId == msg::CheckUpdateReply)
        showConnectionBox();
}

/// Nothing more would happen, so there is a box even when no answer was awaited.
void UpdateScene::onConnectionLost() {
    // Must come first: the box's text depends on the close result and on ready_, and the next two
    // steps reset both. Afterwards a missing network would read as a time-out, and a list time-out
    // as one of the check.
    showConnectionBox();
    SocketController::setCloseResult(SocketController::kNothingToReport);
    stopPolling();
}

void UpdateScene::showConnectionBox() {
    // A missing network outweighs the time-outs: offline with ready_ set gives kNoNetwork, while
    // online the same ready_ gives kListTimedOut.
    const bool offline = SocketController::getCloseResult() == SocketController::kNoNetwork;
    const TextId timedOut = ready_ ? kListTimedOut : kCheckTimedOut;
    boxes_.tell(kConnectionBox, text(offline ? startup_text::kNoNetwork : timedOut), {kOk, quitGame});
}

} // namespace quivane
