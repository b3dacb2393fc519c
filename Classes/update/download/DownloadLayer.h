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

    explicit DownloadLayer(BoxTags tags) : tags_(tags) {}

    /// The player wants another try after a package turned out bad.
    virtual void retry() = 0;

    /// Shows the box, and gives false, when the download would not fit.
    bool checkSpace(const PackageDownloader& manager);
    void showNoSpace(int64_t kilobytes);
    /// A box whose only button quits, and the end of the per-frame work.
    void giveUp(TextId reason);

    void buildDisplay(const PictureShow::Timetable& timetable, PictureShow::Tips tips, float barFromBottom);
    DownloadProgress& progress() { return *progress_; }
    void showDownLoad(PackageDownloader& manager, float seconds);

    /// Starts or shows the manager's present step.
    void drive(PackageDownloader& manager, float seconds);

private:
    void askToRetry();

    const BoxTags tags_;
    DownloadProgress* progress_ = nullptr;
    /// Stored by a worker.
    std::atomic<int> unzipError_ = 0;
};

} // namespace quivane
