/*
 * Brings the game up at launch and then reacts to the host's callbacks. Launch picks a view from
 * the platform and screen size, hands it to the director and starts the first scene. The text of
 * "rev.txt" is read once and kept in two forms, as text in this object and as a number in
 * PublicConst. Going to the background only raises the low-memory flag; the update hook does the
 * releasing and then clears it. The same hook refreshes the debug line while that is displayed.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/app/FrameRate.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/net/SocketController.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/res/MyTexture2DManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/texture/PixelFormat.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/net/NetWork.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

using engine::Director;

namespace {

constexpr int kAppType = 1;
constexpr engine::Size kPhoneDesignSize{800, 480};
constexpr engine::Size kTabletDesignSize{1024, 768};
constexpr int kScaleModeFixed = 2;
constexpr float kFixedScaleFactor = 1.0f;
constexpr int kScaleModeAutoView = 5;
constexpr float kAutoViewScaleFactor = 1.2f;
constexpr uint32_t kLowMemoryReleaseLevel = 80;
constexpr uint32_t kKilobyte = 1024;

/// Auto view is off on the phones, read from "system.ini" on the desktop, and on for every other platform (a
/// tablet).
bool autoViewOn(engine::Platform platform) {
    switch (platform) {
    case engine::Platform::Desktop: {
        qv::IniSimpleToolA ini;
        ini.LoadFile("res://system.ini");
        return ini.GetBoolValue("Win32_Scrren", "AutoView", false);
    }
    case engine::Platform::Android:
    case engine::Platform::WindowsPhone:
        return false;
    default:
        return true;
    }
}

/// The value of "Last Changed Rev"; empty without one.
std::string buildRevision(std::string_view revisionFile) {
    std::map<std::string, std::string> properties;
    qv::stringToProperties(properties, revisionFile, ":");
    return properties["Last Changed Rev"];
}

void releaseMemory() {
    Director::instance().purgeCachedData();
    MyResourceManager::getInstance(true)->releaseRes(kLowMemoryReleaseLevel);
    ui::UEEditDecode::getInstance()->removeUnusedRes();
}

} // namespace

AppDelegate::View AppDelegate::viewFor(engine::Platform platform, engine::Size uiSize) {
    if (!autoViewOn(platform))
        return {kPhoneDesignSize, kScaleModeFixed, kFixedScaleFactor};
    // Both sides must reach the tablet size. A 1024x768 screen gets the tablet design, while
    // 1280x720 falls short in height (720 < 768) and gets 800x480, still with the auto view's mode
    // and factor.
    const bool large = uiSize.width >= kTabletDesignSize.width && uiSize.height >= kTabletDesignSize.height;
    return {large ? kTabletDesignSize : kPhoneDesignSize, kScaleModeAutoView, kAutoViewScaleFactor};
}

int32_t AppDelegate::buildRevisionNumber(std::string_view revisionFile) {
    const std::string revision = buildRevision(revisionFile);
    uint32_t number = 0;
    // The length is tested first, so "7" gives 0 without being parsed, while "12" gives 12. Text
    // that does not parse gives 0 as well.
    return revision.size() > 1 && qv::stringToU32(revision, &number) ? int32_t(number) : 0;
}

// Defaulted here and not in the header, because the unique_ptr member needs the full
// MyTexture2DManager type to destroy it and the header only declares that class.
AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::onLaunch() {
    engine::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    textureManager_ = std::make_unique<MyTexture2DManager>();

    Director& director = Director::instance();
    director.setAppType(kAppType);
    // The view is set before the first scene is built, so the scene can be laid out in design
    // coordinates from the start.
    const View view = viewFor(getTargetPlatform(), director.getUISize());
    director.setDesignSize(view.design, view.scaleMode, view.scaleFactor);
    // The engine draws in 2D only, so there is no projection to choose.
    director.setFrameInterval(kNormalFrameInterval);
    engine::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    director.replaceScene(MainController::getInstance()->init());

    deviceId_ = qv::PlatformHelper::getDeviceUUID();
    std::string revisionFile;
    qv::loadAllText("res://rev.txt", &revisionFile);
    revision_ = buildRevision(revisionFile);
    // This runs after MainController's init, so code called from there must not count on the
    // revision number being set. A text without a revision leaves `revision_` empty and the number
    // 0.
    PublicConst::getInstance()->setSVN(buildRevisionNumber(revisionFile));
    director.setDisplayDebugLine(false);
    director.setDisplayStats(false);
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::instance().pause();
    lowMemory_ = true;
    engine::AudioEngine::shared().pauseBackgroundMusic();
    engine::AudioEngine::shared().pauseAllEffects();
}

void AppDelegate::onEnterForeground() {
    Director::instance().resume();
    engine::AudioEngine::shared().resumeBackgroundMusic();
    engine::AudioEngine::shared().resumeAllEffects();
}

void AppDelegate::onUpdate() {
    // The flag drops only after the release, so a request raised while memory is being released is
    // covered by this same pass.
    if (lowMemory_) {
        releaseMemory();
        lowMemory_ = false;
    }
    if (Director::instance().isDisplayDebugLine())
        Director::instance().setDebugLine(debugLine());
}

void AppDelegate::removeAll() {
    Director::instance().end();
}

std::string AppDelegate::debugLine() const {
    const PublicConst* constants = PublicConst::getInstance();
    return qv::stringFormat(
        "r MEM : Free={0%d}M Self={1%d}M : {2%s} : R={3%u}KB S={4%u}KB Ping={5%u} : {6%s}",
        constants->getFreeMemory(), constants->getOnusedMemory(), MyTexture2DManager::getResType(),
        qv::NetWork::getTotalRecvBytes() / kKilobyte, qv::NetWork::getTotalSendBytes() / kKilobyte,
        SocketController::getPingReplyTime(), deviceId_);
}

} // namespace quivane
