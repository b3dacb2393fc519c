#pragma once

// What the two download managers share: for a list of packages it fetches the missing archives one at a time,
// with resume, unzips them on a worker, and mounts the packages. A scene polls the event and starts each
// step.
//
// The GL thread, the HTTP worker and a task worker take turns: each hands over by storing the next event,
// and only the one whose turn it is touches the list and the folder.

#include "Classes/update/packages/PackageList.h"
#include "quivanelab/core/TaskManager.h"
#include "quivanelab/file/UnzipArchive.h"
#include "quivanelab/net/NHttpListener.h"

#include <atomic>
#include <future>

namespace quivane {

enum kDownloadResEvent {
    kDownloadResNone = 0,
    kDownloadResCheckZip = 1,
    kDownloadResUnzip = 2,
    kDownloadResUnzipped = 3,
    kDownloadResDownloading = 4,
    kDownloadResListRequested = 5,
    kDownloadResMount = 6, ///< All is unzipped; entering it mounts the packages.
    kDownloadResFailed = 7,
    kDownloadResListReady = 8,
    kDownloadResReadyToUnzip = 9,
    kDownloadResAllDownloaded = 10,
    kDownloadResCopying = 11,
};

struct DirMemNeed {
    int64_t needKB = 0;
    /// Beyond the free space; 0 when that is enough.
    int64_t lackKB = 0;
    int64_t freeKB = 0;
};

class PackageDownloader : public qv::NHttpListener, public qv::Runnable, public qv::UnzipListener {
public:
    /// Also shuts the HTTP client down.
    ~PackageDownloader() override;

    /// Where the chosen set of packages lies in the download folder, with a trailing slash.
    static std::string getTextureDir();

    kDownloadResEvent getDownLoadEvent() const { return event_; }
    /// Enters the event and starts its work.
    virtual void setDownLoadEvent(kDownloadResEvent event);
    virtual void startDownloadRes() { setDownLoadEvent(kDownloadResDownloading); }

    /// The listener hears, on any thread, of a package that could not be copied, unzipped or mounted. The bad
    /// file is gone by the time the download is prepared again. It must outlive the manager.
    void setUnzipListener(qv::UnzipListener* listener) { unzipListener_ = listener; }

    /// Mounts the packages and records them in the registry, on the thread that enters `kDownloadResMount`,
    /// or on the GL thread before any download. `m_bLoaded` tells the outcome.
    void initFileSystem();

    uint64_t getTotalFileSize() const { return totalBytes_; }
    uint64_t getDownLoadFileSize() const;
    /// In seconds, at the present speed.
    int getTimeLeft() const;
    /// From 0 to 1. After a failed request, a second's worth of calls has it repeated.
    float downloadPercent(float seconds);
    /// How far the step called `name` is. An event without a step of its own clears the name.
    float getCurDownPercent(std::string& name) const;
    int getUnzipPercent() const { return unzipPercent_; }
    DirMemNeed getNeedDirMem() const;

    void httpProgress(void* url, double total, double now) override;
    void httpComplete(qv::NHttpResponse* response) override;
    void run(const std::string& name) override;
    void unZipData(qv::tCurUnzipInfo info) override;
    void unZipErro(int code) override;

    std::atomic<bool> m_bLoaded = false;

protected:
    /// `afterDownload` is the event that follows the last archive.
    explicit PackageDownloader(kDownloadResEvent afterDownload);

    /// Whether this download must bring the package.
    virtual bool isWanted(const qv::DLoadData&) const { return true; }
    virtual bool checkFile(const std::string& path, int64_t size) const;
    /// The last step of a mount that has succeeded.
    virtual void onMounted() {}
    /// Sets the unzip percent after an archive has been unzipped; by default it only ever rises. Bytes are
    /// those of the packages, with the unzip total's start.
    virtual void onArchiveUnzipped(uint32_t done, uint32_t total);
    /// Takes a percent that is not below the present one, up to 100.
    void raiseUnzipPercent(int64_t percent);
    void setUnzipPercent(int percent) { unzipPercent_ = percent; }

    /// The list to work on, before it is cleaned up and counted.
    void takePackages(PackageList packages) { packages_ = std::move(packages); }
    /// Starts over with the list: counts what is missing and enters `kDownloadResListReady`.
    void initDownLoadFile();
    /// Whether the bundled file must be copied into the download folder. A copy of another size goes first.
    static bool isNeedCopy(std::string path, int64_t size);
    /// Removes the folders of other sets, and all that the list does not name inside this set's.
    void cleanFile() const;
    /// The same inside one group's folder.
    virtual void cleanFileIn(std::string group) const;
    const PackageList& packages() const { return packages_; }
    /// Whether a wanted package was missing then.
    bool lacksPackages() const { return lacksPackages_; }
    bool hasPackage(const qv::DLoadData& package) const {
        return checkFile(package.mpqPath, package.mpqSize);
    }
    const std::string& baseUrl() const { return baseUrl_; }

    /// Has a worker call `run(name)`.
    void startTask(const std::string& name);
    void waitForTask();
    bool isStopping() const { return stopping_; }
    /// Ends the request and the task. They call virtual functions, so a subclass's destructor does this.
    void stopWork();

private:
    bool hasArchive(const qv::DLoadData& package) const {
        return checkFile(package.zipPath, package.zipSize);
    }
    int64_t bytesAtHand(const qv::DLoadData& package);
    void downLoadSource();
    void downLoadFile();
    void unZipAllFiles();
    void doUnzip();
    bool unzipPackage(const qv::DLoadData& package);
    bool mountPackages();

    const kDownloadResEvent afterDownload_;
    std::string baseUrl_;
    uint16_t port_ = 0;

    std::atomic<kDownloadResEvent> event_ = kDownloadResNone;
    PackageList packages_;
    /// The package whose archive is being fetched.
    size_t cursor_ = 0;
    std::atomic<bool> lacksPackages_ = true;
    /// How long a failed request has waited. The HTTP worker starts the wait, the GL thread counts it.
    std::atomic<float> retrySeconds_ = 0;

    std::atomic<int64_t> totalBytes_ = 0;
    /// What was at hand when the running request began, and how much of that is the start of its archive.
    std::atomic<int64_t> doneBytes_ = 0;
    int64_t resumedBytes_ = 0;
    /// With what the running request has brought.
    std::atomic<int64_t> downloadedBytes_ = 0;

    /// Keeps the total above 0.
    static constexpr uint32_t kUnzipTotalAtStart = 1024;
    std::atomic<uint32_t> unzipTotalBytes_ = kUnzipTotalAtStart;
    std::atomic<uint32_t> unzipDoneBytes_ = 0;
    std::atomic<int> unzipPercent_ = 0;
    std::atomic<qv::UnzipListener*> unzipListener_ = nullptr;

    /// The end of the last task, and its handle in the pool.
    std::future<void> task_;
    qv::TaskFuture taskFuture_;
    std::atomic<bool> stopping_ = false;
};

} // namespace quivane
