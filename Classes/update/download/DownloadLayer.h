#pragma once

// What the two download scenes share: the picture show, the progress area, the boxes, and the steps through
// which either takes its manager.

#include "Classes/update/StartUpLayer.h"
#include "Classes/update/download/PictureShow.h"
#include "quivanelab/file/UnzipArchive.h"

#include <atomic>

namespace quivane {

class DownloadProgress;
class PackageDownloader;

class DownloadLayer : public StartUpLayer, public qv::UnzipListener {
public:
    bool init() override;
    /// Asks before leaving.
    void keyBackClicked() override;

    void unZipErro(int code) override;
    void unZipData(qv::tCurUnzipInfo) override {}

protected:
    struct BoxTags {
        int exit;
        int noSpace;
        int unzipError;
        int failure;
    };

    /// `exitStaysOnYes`: the exit box stays up while the channel, which may ask the player itself, sees the
    /// game out; it goes only with its other button.
    explicit DownloadLayer(BoxTags tags, bool exitStaysOnYes = false)
        : tags_(tags), exitStaysOnYes_(exitStaysOnYes) {}

    /// The player wants another try after a package turned out bad.
    virtual void retry() = 0;

    /// Shows the box, and gives false, when the download would not fit.
    bool checkSpace(const PackageDownloader& manager);
    void showNoSpace(int64_t kilobytes);
    /// A box whose only button quits, and the end of the per-frame work.
    void giveUp(TextId reason);

    /// Adds the show and the progress area.
    void buildDisplay(PictureShow* show, float barFromBottom, bool fileLine);
    DownloadProgress& progress() { return *progress_; }
    void showDownLoad(PackageDownloader& manager, float seconds);
    /// The manager's sizes and time left, with that progress.
    void showDownSchedule(const PackageDownloader& manager, float progress);
    /// The bar full with `message` on it, the manager's unzip percent on the overlay.
    void showUnzipping(const PackageDownloader& manager, const std::string& message);

    /// Starts or shows the manager's present step, through the three below.
    void drive(PackageDownloader& manager, float seconds);
    virtual void showDownloading(PackageDownloader& manager, float seconds) {
        showDownLoad(manager, seconds);
    }
    /// The manager has just been told to unzip. The start-up scene shows the unzipping in that same frame; a
    /// scene that waits for the next one overrides this.
    virtual void onUnzipStarted() { showUnzip(); }
    virtual void showUnzip() = 0;

private:
    void askToRetry();

    const BoxTags tags_;
    const bool exitStaysOnYes_;
    DownloadProgress* progress_ = nullptr;
    /// Stored by a worker.
    std::atomic<int> unzipError_ = 0;
};

} // namespace quivane
