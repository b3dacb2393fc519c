#include "Classes/update/DownLoadResources.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/res/MyTexture2DManager.h"
#include "Classes/update/ResourceData.h"
#include "Classes/update/packages/DownloadFolder.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/net/NHttpResponse.h"

#include <algorithm>

namespace quivane {
namespace {

namespace folder = download_folder;

/// The full set's list waits here until it is known that the set fits.
constexpr char kCandidateListName[] = "update_version_b.txt";
constexpr int kTimeOutSeconds = 20;

constexpr char kBasicGroup[] = "all";
constexpr char kEarlyGroup[] = "030";

constexpr char kCopyTask[] = "copying";
constexpr char kSoundList[] = "/sound/soundlist.txt";
constexpr uint32_t kKilobyte = 1024;
/// Up to this many bytes the unzip percent is taken of the bytes times 100.
constexpr uint32_t kPlainShareLimit = 10000;

/// Most events' messages follow this id, by their numbers.
constexpr TextId kEventMessages{TextFile::Download, 3};
constexpr TextId kMounting{TextFile::Download, 21};
constexpr TextId kCopying{TextFile::Download, 30};

DownLoadResources* instance = nullptr;
std::atomic<bool> mountAwaited = false;

/// The package list as the last download left it in the writable root.
qv::FileData savedList() {
    qv::FileData list;
    list.data = qv::loadFromSave(folder::locate(folder::kListName), &list.length);
    return list;
}

} // namespace

DownLoadResources* DownLoadResources::getInstance(bool create) {
    if (!instance && create) {
        instance = new DownLoadResources;
        instance->requestConfigFile();
    }
    return instance;
}

void DownLoadResources::destroyInstance() {
    delete std::exchange(instance, nullptr);
}

int DownLoadResources::getDownLoadState() {
    return mountAwaited ? -1 : 1;
}

DownLoadResources::DownLoadResources() : PackageDownloader(kDownloadResAllDownloaded) {
    mountAwaited = true;
    checkResConfig = true;
    if (const int version = MyTexture2DManager::getFullVersion()) {
        checkResConfig = false;
        MyTexture2DManager::setIsTinyRes(version == MyTexture2DManager::kTinyVersion);
    }
    qv::FileControl::cdUserDirectory(qv::eDirectoryLocation::Temporary);
    folder::createDir(getTextureDir());
    qv::FileControl::addSkipBackupAttribute(folder::locate(""));
    setDownLoadEvent(kDownloadResListRequested);
}

DownLoadResources::~DownLoadResources() {
    stopWork();
    mountAwaited = false;
}

void DownLoadResources::setDownLoadEvent(kDownloadResEvent event) {
    if (event != kDownloadResFailed)
        announced_ = event;
    PackageDownloader::setDownLoadEvent(event);
    if (event == kDownloadResCopying)
        initCopy();
}

std::string DownLoadResources::getCurDownMsg() const {
    switch (const kDownloadResEvent event = announced_) {
    case kDownloadResNone:
        return {};
    case kDownloadResMount:
        return text(kMounting);
    case kDownloadResAllDownloaded:
    case kDownloadResCopying:
        return text(kCopying);
    default:
        return text(kEventMessages + event);
    }
}

// The list

void DownLoadResources::chooseListFile() {
    if (MyTexture2DManager::getFullVersion() != 0)
        checkResConfig = false;
    listFile_ = folder::kListName;
    if (!checkResConfig)
        return;
    if (!qv::FileControl::isFileOrDirExist(folder::locate(folder::kListName), qv::FileLocation::Writable)) {
        listFile_ = kCandidateListName;
        return;
    }
    const auto saved = MyTexture2DManager::isTinyConfigFile(folder::locate(folder::kListName));
    if (saved != MyTexture2DManager::ListKind::Missing)
        return MyTexture2DManager::setIsTinyRes(saved == MyTexture2DManager::ListKind::Tiny);
    listFile_ = kCandidateListName;
    folder::remove(folder::kListName);
}

void DownLoadResources::requestConfigFile(bool) {
    chooseListFile();
    if (m_pVersionAddress.empty())
        m_pVersionAddress = baseUrl();
    listUrl_ = m_pVersionAddress + getTextureDir() + folder::kListName;
    sendListRequest();
}

// The HTTP worker sends a failed request again from here: what it reads was settled on the GL thread, where
// the service's settings keep changing while its notice board stands.
void DownLoadResources::sendListRequest() {
    auto request = std::make_unique<qv::NHttpRequest>();
    request->setRequestType(qv::NHttpRequest::HttpRequestType::Get);
    request->setRequestPort(qv::NHttpRequest::kDefaultPort);
    request->parseURL(listUrl_);
    request->setResponseSavedFile(folder::locate(listFile_), /*append=*/false, /*open=*/true);
    request->setListener(this);

    listState_ = ListState::Awaited;
    qv::NHttpClient* client = qv::NHttpClient::getInstance();
    client->setNoFlowTimeout(kTimeOutSeconds);
    client->setConnectTimeout(kTimeOutSeconds);
    client->send(std::move(request));
}

void DownLoadResources::httpComplete(qv::NHttpResponse* response) {
    if (getDownLoadEvent() != kDownloadResListRequested)
        return PackageDownloader::httpComplete(response);
    if (response->isSucceed())
        listState_ = ListState::Arrived;
    else
        sendListRequest();
}

/// Only a sound list is acted on: the clean-up deletes every package that the list does not name, so a list
/// without packages or with a malformed pair would throw away packages that are whole, and one with a path
/// that leads out of the download folder would let the server name any file.
void DownLoadResources::initDownload() {
    checkResConfig = false;
    waitForTask();
    // The tiny set's list is on its way: the client waits for it, with no box. The full set's list has been
    // received whole, so a box asking to fetch the list again would report a failure that is none.
    if (!qv::FileControl::isFileOrDirExist(folder::locate(folder::kListName), qv::FileLocation::Writable) &&
        MyTexture2DManager::checkIsTinyRes()) {
        MyTexture2DManager::setIsTinyRes(true);
        return requestConfigFile();
    }
    if (isCheckUpdateFile && !checkUpdateFile()) {
        listState_ = ListState::Refused;
        return;
    }
    auto list = parsePackageList(savedList().text());
    if (!list) {
        listState_ = ListState::Refused;
        return;
    }
    takePackages(std::move(*list));
    cleanFile();
    initDownLoadFile();
}

bool DownLoadResources::checkUpdateFile() {
    listMarker_ = hasListMarkers(savedList().text());
    return listMarker_;
}

DownLoadResources::NextScene DownLoadResources::getNextScene() {
    if (getDownLoadEvent() == kDownloadResListReady)
        return mountOrDownload();
    if (getDownLoadEvent() != kDownloadResListRequested)
        return kStillWaiting;
    if (listState_ == ListState::Arrived)
        initDownload();
    if (listState_ != ListState::Refused)
        return kStillWaiting;
    // Said once: the list is awaited again from here, and comes only when it is asked for again.
    listState_ = ListState::Awaited;
    return kListRefused;
}

DownLoadResources::NextScene DownLoadResources::mountOrDownload() {
    const auto needsCopy = [this](const qv::DLoadData& package) {
        return isWanted(package) && isNeedCopy(package.mpqPath, package.mpqSize);
    };
    if (lacksPackages() || std::ranges::any_of(packages(), needsCopy))
        return kDownloadScene;
    initFileSystem();
    if (m_bLoaded)
        return kLoginScene;
    // What did not mount has been removed, and is missing now.
    initDownLoadFile();
    return kDownloadScene;
}

// The packages

bool DownLoadResources::isSilcedDownloadRes(const std::string& group) {
    return !ResourceData::IsNeedDownloadAll() && group != kBasicGroup && group != kEarlyGroup;
}

bool DownLoadResources::checkFile(const std::string& path, int64_t size) const {
    if (folder::checkFile(path, size))
        return true;
    // The start of a bundled file is not worth resuming. A file that does not open is only not there.
    if (folder::sizeOf(path) && folder::isBundled(path))
        folder::remove(path);
    return false;
}

void DownLoadResources::onMounted() {
    processSoundFile();
    PublicConst::getInstance()->caculateTotalMemory(true);
    mountAwaited = false;
}

/// Past 10000 bytes the total is divided by 100 first, so that the 32-bit sums never overflow.
void DownLoadResources::onArchiveUnzipped(uint32_t done, uint32_t total) {
    setUnzipPercent(
        int(done > kPlainShareLimit && total > kPlainShareLimit ? done / (total / 100) : done * 100 / total));
}

// Copying the bundled packages

void DownLoadResources::initCopy() {
    copyList_.clear();
    m_nCopySize = 0;
    copiedBytes_ = 0;
    qv::UnzipArchive::m_pUnzipSize = 0;
    for (const qv::DLoadData& package : packages()) {
        if (isNeedCopy(package.mpqPath, package.mpqSize)) {
            copyList_.push_back(package.mpqPath);
            m_nCopySize += uint32_t(package.mpqSize);
        }
    }
    if (copyList_.empty())
        return setDownLoadEvent(kDownloadResReadyToUnzip);
    const int freeKilobytes = qv::PlatformHelper::getDirFreeMemory();
    m_bCopyNoSpace = int64_t{m_nCopySize / kKilobyte} > freeKilobytes;
    if (!m_bCopyNoSpace)
        startTask(kCopyTask);
}

void DownLoadResources::run(const std::string& name) {
    if (name == kCopyTask)
        doCopying();
    else
        PackageDownloader::run(name);
}

void DownLoadResources::doCopying() {
    for (const std::string& path : copyList_) {
        if (isStopping())
            return;
        // A package that is not copied is found missing by the mount, which stops there.
        if (!folder::copyAssetFile(path))
            engine::log("The package %s could not be copied", path.c_str());
        copiedBytes_ += qv::UnzipArchive::m_pUnzipSize.exchange(0);
    }
    setDownLoadEvent(kDownloadResReadyToUnzip);
}

// In 64 bits the share is taken exactly. Dividing the size by 100 first, as 32 bits would need, reads 199
// bytes as 1 per cent each and shows a copy of them at up to 199 %.
int DownLoadResources::getCopyingPercent() const {
    const int64_t copied = copiedBytes_ + qv::UnzipArchive::m_pUnzipSize;
    return m_nCopySize == 0 ? 0 : int(std::min<int64_t>(copied * 100 / m_nCopySize, 100));
}

// The sounds

void DownLoadResources::processSoundFile() {
    for (const ListedFile& sound : parseSoundList(qv::loadData(kSoundList).text())) {
        if (isNeedCopySound(sound.path, sound.size))
            copySoundData(sound.path);
    }
}

bool DownLoadResources::isNeedCopySound(const std::string& name, int64_t size) {
    for (const qv::FileLocation location : {qv::FileLocation::Writable, qv::FileLocation::Assets}) {
        if (!qv::FileControl::isFileOrDirExist(name, location))
            continue;
        const auto file = qv::FileControl::createFileControl(name, "rb", location);
        if (!file || file->getFileSize() == size)
            return false;
        if (location == qv::FileLocation::Writable)
            qv::FileControl::removeFile(name);
        break;
    }
    return true;
}

void DownLoadResources::copySoundData(const std::string& name) {
    qv::FileData sound;
    sound.data = qv::loadFromMPQ(name, &sound.length);
    if (!sound)
        return;
    qv::ExtractedFile copy(name);
    if (!copy.write(sound.bytes()) || !copy.commit())
        engine::log("The sound %s could not be written", name.c_str());
}

} // namespace quivane
