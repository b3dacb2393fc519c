#include "Classes/update/packages/PackageDownloader.h"

#include "Classes/app/MainController.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/update/ResourceData.h"
#include "Classes/update/packages/DownloadFolder.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/net/NHttpResponse.h"

#include <algorithm>
#include <limits>

namespace quivane {
namespace {

namespace folder = download_folder;

constexpr char kUnzipTask[] = "unzip";
constexpr float kRetrySeconds = 1;
constexpr int kSecondsLeftAtStandstill = 1860;
constexpr int kRangeNotSatisfiable = 416;
constexpr int64_t kKilobyte = 1024;

/// Runs a manager's work. The player may leave the game while an unzip or a copy runs or waits for a worker,
/// and leaving deletes the manager: were the manager itself the task, it would then run on freed memory. The
/// pool deletes this one whether it ran or not, and that is what the manager's end waits for.
class AwaitedTask final : public qv::Runnable {
public:
    explicit AwaitedTask(qv::Runnable& work) : work_(work) {}
    ~AwaitedTask() override { end_.set_value(); }

    std::future<void> end() { return end_.get_future(); }
    void run(const std::string& name) override { work_.run(name); }

private:
    qv::Runnable& work_;
    std::promise<void> end_;
};

} // namespace

PackageDownloader::PackageDownloader(kDownloadResEvent afterDownload) : afterDownload_(afterDownload) {
    qv::IniSimpleToolA ini;
    ini.LoadFile("res://system.ini");
    baseUrl_ = ini.GetValue("Http", "urlB", "");
    port_ = uint16_t(ini.GetLongValue("Http", "portB"));
}

PackageDownloader::~PackageDownloader() {
    qv::NHttpClient::destroyInstance();
}

void PackageDownloader::setDownLoadEvent(kDownloadResEvent event) {
    event_ = event;
    if (event == kDownloadResDownloading)
        downLoadSource();
    else if (event == kDownloadResUnzip)
        unZipAllFiles();
    else if (event == kDownloadResMount)
        initFileSystem();
}

// Tasks

void PackageDownloader::startTask(const std::string& name) {
    waitForTask();
    auto* task = new AwaitedTask(*this);
    task_ = task->end();
    taskFuture_ = qv::TaskManager::getInstance()->executeTask(task, name, true, 0);
    if (taskFuture_.taskId == 0)
        unZipErro(kExtractionFailed);
}

void PackageDownloader::waitForTask() {
    if (task_.valid())
        task_.wait();
}

/// A task that has yet to start is withdrawn; one that runs stops at its next file.
void PackageDownloader::stopWork() {
    stopping_ = true;
    qv::NHttpClient::cancelRequests(this);
    if (task_.valid())
        qv::TaskManager::getInstance()->cancelTask(&taskFuture_);
    waitForTask();
}

void PackageDownloader::run(const std::string& name) {
    if (name == kUnzipTask)
        doUnzip();
}

// What is missing

bool PackageDownloader::checkFile(const std::string& path, int64_t size) const {
    return folder::checkFile(path, size);
}

std::string PackageDownloader::getTextureDir() {
    return folder::getTextureDir();
}

bool PackageDownloader::isNeedCopy(std::string path, int64_t size) {
    return folder::isNeedCopy(path, size);
}

void PackageDownloader::cleanFile() const {
    folder::cleanFile(packages_);
}

void PackageDownloader::cleanFileIn(std::string group) const {
    folder::cleanFileIn(group, packages_);
}

void PackageDownloader::initDownLoadFile() {
    cursor_ = 0;
    lacksPackages_ = false;
    totalBytes_ = 0;
    doneBytes_ = 0;
    unzipPercent_ = 0;
    for (const qv::DLoadData& package : packages_) {
        folder::createDir(folder::groupDir(package.group));
        if (!isWanted(package))
            continue;
        totalBytes_ += package.zipSize;
        doneBytes_ += bytesAtHand(package);
    }
    downloadedBytes_ = doneBytes_.load();
    setDownLoadEvent(kDownloadResListReady);
}

/// How much of the archive need not be fetched. One that is of no use is removed. A package that is missing
/// is missing even where its archive is bundled: that archive still has to be unzipped, so the start-up may
/// not mount at once, which would go on without the package and never unpack it. An archive too long to use
/// goes, and where the application holds one that is used instead: its bytes are done, as no request will
/// bring them, and counting nothing would leave the figure short of the total for good.
int64_t PackageDownloader::bytesAtHand(const qv::DLoadData& package) {
    if (hasPackage(package)) {
        folder::remove(package.zipPath);
        return package.zipSize;
    }
    lacksPackages_ = true;
    return hasArchive(package) ? package.zipSize : folder::sizeOf(package.zipPath).value_or(0);
}

/// The start-up counts the early group "030" too: it fetches that group with the basic one, and a figure that
/// left it out would let a download begin that cannot fit.
DirMemNeed PackageDownloader::getNeedDirMem() const {
    int64_t bytes = 0;
    for (const qv::DLoadData& package : packages_) {
        if (isWanted(package) && !hasPackage(package))
            bytes += package.mpqSize + (hasArchive(package) ? 0 : package.zipSize);
    }
    DirMemNeed need{.needKB = bytes / kKilobyte, .freeKB = qv::PlatformHelper::getDirFreeMemory()};
    need.lackKB = need.needKB < need.freeKB ? 0 : need.needKB - need.freeKB;
    return need;
}

// Downloading

void PackageDownloader::downLoadSource() {
    for (; cursor_ < packages_.size(); ++cursor_) {
        const qv::DLoadData& package = packages_[cursor_];
        if (isWanted(package) && !hasPackage(package) && !hasArchive(package))
            return downLoadFile();
    }
    setDownLoadEvent(afterDownload_);
}

void PackageDownloader::downLoadFile() {
    const std::string& archive = packages_[cursor_].zipPath;
    auto request = std::make_unique<qv::NHttpRequest>();
    request->setRequestType(qv::NHttpRequest::HttpRequestType::Get);
    request->setUrl(baseUrl_ + archive);
    request->setRequestPort(port_);
    request->setResponseSavedFile(folder::locate(archive), /*append=*/true, /*open=*/true);
    request->setListener(this);
    resumedBytes_ = request->getRequestRange();
    qv::NHttpClient::getInstance()->send(std::move(request));
}

void PackageDownloader::httpProgress(void*, double total, double now) {
    if (event_ == kDownloadResDownloading && total > 0)
        downloadedBytes_ = doneBytes_ + int64_t(now);
}

void PackageDownloader::httpComplete(qv::NHttpResponse* response) {
    if (event_ != kDownloadResDownloading)
        return;
    const qv::DLoadData& package = packages_[cursor_];
    const bool whole = response->isSucceed() && folder::sizeOf(package.zipPath) == package.zipSize;
    // Where the server has no more to give, resuming would never mend the file.
    if (!whole && (response->isSucceed() || response->getResponseCode() == kRangeNotSatisfiable)) {
        engine::log("The archive %s does not have its listed size", package.zipPath.c_str());
        folder::remove(package.zipPath);
    }
    doneBytes_ += folder::sizeOf(package.zipPath).value_or(0) - resumedBytes_;
    downloadedBytes_ = doneBytes_.load();
    if (!whole) {
        retrySeconds_ = 0;
        return setDownLoadEvent(kDownloadResFailed);
    }
    ++cursor_;
    downLoadSource();
}

uint64_t PackageDownloader::getDownLoadFileSize() const {
    return uint64_t(downloadedBytes_.load());
}

/// A server that sends more than an archive's listed bytes takes the figure past the total: no time is left
/// then, where the difference of the unsigned figures would be a count of seconds beyond any int.
int PackageDownloader::getTimeLeft() const {
    const double speed = qv::NHttpClient::getInstance()->getDownloadSpeed();
    if (speed <= 0)
        return kSecondsLeftAtStandstill;
    const auto bytesLeft = std::max<int64_t>(totalBytes_ - downloadedBytes_, 0);
    return int(std::min<double>(double(bytesLeft) / speed, std::numeric_limits<int>::max()));
}

float PackageDownloader::downloadPercent(float seconds) {
    const kDownloadResEvent event = event_;
    if (event != kDownloadResDownloading && event != kDownloadResFailed)
        return event == kDownloadResUnzip ? 1 : 0;
    const int64_t total = totalBytes_;
    const float fraction = total == 0 ? 1 : float(getDownLoadFileSize()) / float(total);
    if (event == kDownloadResFailed && retrySeconds_ >= kRetrySeconds) {
        retrySeconds_ = 0;
        setDownLoadEvent(kDownloadResDownloading);
    } else if (event == kDownloadResFailed) {
        retrySeconds_ = retrySeconds_ + seconds;
    }
    return fraction;
}

float PackageDownloader::getCurDownPercent(std::string& name) const {
    switch (event_) {
    case kDownloadResUnzipped:
    case kDownloadResMount:
        return 1;
    case kDownloadResListRequested:
        return name.empty() ? 1 : 0;
    case kDownloadResCheckZip:
    case kDownloadResDownloading:
        return 0;
    default:
        name.clear();
        return 0;
    }
}

// Unzipping

/// Each pass counts afresh: one that went on from a failed pass's figures would never show its whole.
void PackageDownloader::unZipAllFiles() {
    unzipTotalBytes_ = kUnzipTotalAtStart;
    unzipDoneBytes_ = 0;
    for (const qv::DLoadData& package : packages_) {
        unzipTotalBytes_ += uint32_t(package.mpqSize);
        if (hasPackage(package))
            unzipDoneBytes_ += uint32_t(package.mpqSize);
    }
    startTask(kUnzipTask);
}

void PackageDownloader::doUnzip() {
    for (const qv::DLoadData& package : packages_) {
        if (isStopping())
            return;
        if (!hasArchive(package))
            continue;
        // A bundled archive is still there after it has been unzipped.
        if (!folder::sizeOf(package.zipPath) && hasPackage(package))
            continue;
        if (!unzipPackage(package)) {
            engine::log("The archive %s could not be unzipped", package.zipPath.c_str());
            folder::reject(package.zipPath);
            return unZipErro(kExtractionFailed);
        }
        folder::remove(package.zipPath);
        unzipDoneBytes_ += uint32_t(package.mpqSize);
        onArchiveUnzipped(unzipDoneBytes_, unzipTotalBytes_);
    }
    setDownLoadEvent(kDownloadResMount);
}

bool PackageDownloader::unzipPackage(const qv::DLoadData& package) {
    /// Passes the progress on. The failure is told once, when the archive has been removed.
    struct Progress final : qv::UnzipListener {
        explicit Progress(qv::UnzipListener& listener) : listener(listener) {}
        void unZipData(qv::tCurUnzipInfo info) override { listener.unZipData(std::move(info)); }
        void unZipErro(int) override {}

        qv::UnzipListener& listener;
    } progress(*this);

    if (!folder::sizeOf(package.zipPath) && !folder::copyAssetFile(package.zipPath))
        return false;
    qv::UnzipArchive archive;
    archive.setUnzipListener(&progress);
    return archive.openZipArchive(folder::locate(package.zipPath)) &&
           archive.unzipAllFileFromZipArchive(folder::locate(folder::groupDir(package.group)));
}

void PackageDownloader::onArchiveUnzipped(uint32_t done, uint32_t total) {
    raiseUnzipPercent(int64_t{done} * 100 / total);
}

void PackageDownloader::unZipData(qv::tCurUnzipInfo info) {
    raiseUnzipPercent((int64_t{unzipDoneBytes_} + info.done) * 100 / unzipTotalBytes_);
}

void PackageDownloader::raiseUnzipPercent(int64_t percent) {
    if (percent >= unzipPercent_ && percent <= 100)
        unzipPercent_ = int(percent);
}

void PackageDownloader::unZipErro(int code) {
    if (qv::UnzipListener* listener = unzipListener_; listener && code != 0)
        listener->unZipErro(code);
}

// Mounting

void PackageDownloader::initFileSystem() {
    if (m_bLoaded)
        return;
    if (!mountPackages()) {
        // It stands where a failed unzip pass would.
        event_ = kDownloadResUnzip;
        return unZipErro(kExtractionFailed);
    }
    MyResourceManager::getInstance(true)->loadSceneList();
    MainController::getInstance()->closeConnect();
    onMounted();
    m_bLoaded = true;
}

/// False when a wanted package does not mount. The others need not be there. A wanted package that does not
/// mount is damaged although its size is right, so every later start would count it present and never mend
/// it: it is removed, and the download stops where a failed unzip would, so that a retry fetches it again.
bool PackageDownloader::mountPackages() {
    bool complete = true;
    for (const qv::DLoadData& package : packages_) {
        const bool loaded = qv::loadFileSystem(folder::locate(package.mpqPath));
        ResourceData::getInstnce()->addResourceData(package, loaded);
        if (loaded || (!isWanted(package) && !folder::sizeOf(package.mpqPath)))
            continue;
        engine::log("The package %s does not mount", package.mpqPath.c_str());
        folder::reject(package.mpqPath);
        complete = complete && !isWanted(package);
    }
    ResourceData::getInstnce()->refreshData();
    return complete;
}

} // namespace quivane
