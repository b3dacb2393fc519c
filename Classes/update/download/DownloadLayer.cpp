#include "Classes/update/download/DownloadLayer.h"

#include "Classes/update/download/DownloadProgress.h"
#include "Classes/update/packages/PackageDownloader.h"
#include "quivanelab/core/Strings.h"

namespace quivane {
namespace {

using startup_text::kNo;
using startup_text::kYes;

constexpr TextId kDownloadFailed{TextFile::Download, 31};
constexpr TextId kReallyExit{TextFile::LoadingRes, 17};
/// Has a "%d" for the megabytes.
constexpr TextId kNoSpace{TextFile::LoadingRes, 18};
constexpr TextId kUnzipFailed{TextFile::LoadingRes, 19};

constexpr int kProgressZ = 100;
constexpr int64_t kKilobytesPerMegabyte = 1024;

} // namespace

bool DownloadLayer::init() {
    setKeypadEnabled(true);
    return StartUpLayer::init();
}

void DownloadLayer::keyBackClicked() {
    if (!boxes_.isShown(tags_.exit))
        boxes_.ask(tags_.exit, text(kReallyExit), {kYes, exitGame, !exitStaysOnYes_}, {kNo, {}});
}

void DownloadLayer::unZipErro(int code) {
    if (code != 0)
        unzipError_ = code;
}

bool DownloadLayer::checkSpace(const PackageDownloader& manager) {
    const DirMemNeed space = manager.getNeedDirMem();
    if (space.lackKB > 0)
        showNoSpace(space.needKB);
    return space.lackKB <= 0;
}

void DownloadLayer::showNoSpace(int64_t kilobytes) {
    const std::string megabytes = std::to_string(kilobytes / kKilobytesPerMegabyte + 1);
    boxes_.tell(tags_.noSpace, qv::stringReplace(text(kNoSpace), "%d", megabytes), {kYes, quitGame});
}

void DownloadLayer::giveUp(TextId reason) {
    boxes_.tell(tags_.failure, text(reason), {startup_text::kOk, quitGame});
    unscheduleUpdate();
}

void DownloadLayer::askToRetry() {
    const auto tryAgain = [this] {
        progress_->endStage();
        retry();
    };
    boxes_.ask(tags_.unzipError, text(kUnzipFailed), {kYes, tryAgain}, {kNo, quitGame});
}

void DownloadLayer::buildDisplay(PictureShow* show, float barFromBottom, bool fileLine) {
    addChild(show);
    progress_ = engine::create<DownloadProgress>(getContentSize(), barFromBottom, fileLine);
    // The pictures, then the texts round the bar, the tips over them, and the bar over all.
    addChild(progress_->figures());
    show->moveTipsTo(*this);
    addChild(progress_, kProgressZ);
}

void DownloadLayer::showDownLoad(PackageDownloader& manager, float seconds) {
    std::string message;
    const float fraction = manager.getCurDownPercent(message);
    progress_->showCurDownSchedule(message, fraction);
    showDownSchedule(manager, manager.downloadPercent(seconds));
}

void DownloadLayer::showDownSchedule(const PackageDownloader& manager, float progress) {
    progress_->showDownSchedule({.progress = progress,
                                 .downloadedBytes = int64_t(manager.getDownLoadFileSize()),
                                 .totalBytes = int64_t(manager.getTotalFileSize()),
                                 .secondsLeft = manager.getTimeLeft()});
}

void DownloadLayer::showUnzipping(const PackageDownloader& manager, const std::string& message) {
    progress_->removeStar();
    progress_->showStage(message, manager.getUnzipPercent());
}

void DownloadLayer::drive(PackageDownloader& manager, float seconds) {
    if (unzipError_.exchange(0) != 0)
        askToRetry();
    switch (manager.getDownLoadEvent()) {
    case kDownloadResDownloading:
        return showDownloading(manager, seconds);
    case kDownloadResFailed:
        return giveUp(kDownloadFailed);
    case kDownloadResReadyToUnzip:
        // First, so that the worker cannot report before anyone listens.
        manager.setUnzipListener(this);
        manager.setDownLoadEvent(kDownloadResUnzip);
        return onUnzipStarted();
    case kDownloadResUnzip:
        return showUnzip();
    default:
        return;
    }
}

} // namespace quivane
