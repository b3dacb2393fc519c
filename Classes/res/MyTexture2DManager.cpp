#include "Classes/res/MyTexture2DManager.h"

#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/LoadData.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

using qv::FileControl;

namespace {

constexpr std::string_view kListInUse = "res/update_version.txt";
constexpr std::string_view kCandidateList = "res/update_version_b.txt";
constexpr std::string_view kPackageEnding = ".mpq";
constexpr std::string_view kArchiveEnding = ".mpq.zip";
/// Of "tiny": no other set's folder has this letter.
constexpr char kTinyMark = 'y';

/// What must stay free beside the packages.
constexpr int64_t kSpareKilobytes = 30 * 1024;

constexpr size_t kImageExtensionLength = 3;
constexpr std::string_view kTinyEnding = "etn.m3z";
constexpr std::string_view kEtcEnding = MyTexture2DManager::g_IsGZipImg ? "etc.g3z" : "etc.m3z";
constexpr std::string_view kPvrEnding = MyTexture2DManager::g_IsGZipImg ? "pvr.g3z" : "pvr.m3z";

int fullVersion = 0;
/// Loading threads read it.
std::atomic<bool> tinyRes = false;

bool exists(std::string_view list) {
    return FileControl::isFileOrDirExist(list, qv::FileLocation::Writable);
}

std::vector<std::string> readTrimmedLines(std::string_view list) {
    std::vector<std::string> lines;
    qv::loadAllTextLine(std::string(qv::kSaveScheme).append(list), &lines);
    std::ranges::transform(lines, lines.begin(), qv::stringTrim);
    return lines;
}

/// The number in a record's second field, a signed 32-bit one read as `atoi` reads it; nothing when the
/// record has no such field.
std::optional<int32_t> statedSize(const std::string& record) {
    const auto fields = qv::stringSplit(record, ":");
    if (fields.size() < 2)
        return std::nullopt;
    return int32_t(std::strtoll(fields[1].c_str(), nullptr, 10));
}

/// A record's path begins with its set's folder. The package's own name must not count.
bool liesInTinyFolder(std::string_view record) {
    return record.substr(0, record.find_last_of("/\\")).find(kTinyMark) != record.npos;
}

/// Of the packages and their archives, up to the first malformed record.
int64_t totalBytes(const std::vector<std::string>& lines) {
    int64_t total = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].ends_with(kPackageEnding) || !lines[i + 1].ends_with(kArchiveEnding))
            continue;
        for (const size_t record : {i, i + 1}) {
            const auto size = statedSize(lines[record]);
            if (!size)
                return total;
            total += *size;
        }
    }
    return total;
}

} // namespace

MyTexture2DManager::~MyTexture2DManager() = default;

std::string MyTexture2DManager::redirectTextureFile(const std::string& path) {
    const bool tiny = tinyRes;
    // The downloaded set's own container is taken on any GPU: its ETC1 can be decoded in software.
    const std::pair<std::string_view, bool> variants[] = {
        {tiny ? kTinyEnding : kEtcEnding, true},
        {kPvrEnding, isSupportPVR()},
        {kEtcEnding, tiny && isSupportETC()},
    };
    const std::string base =
        path.size() < kImageExtensionLength ? path : path.substr(0, path.size() - kImageExtensionLength);
    for (const auto& [ending, usable] : variants) {
        std::string candidate = std::string(base).append(ending);
        if (usable && qv::existData(candidate))
            return candidate;
    }
    return path;
}

std::string MyTexture2DManager::getDownloadResourceDir() {
    if (tinyRes)
        return "updates__etc_m3z_tiny/";
    return g_IsGZipImg ? "updates__etc_g3z/" : "updates__etc_m3z/";
}

void MyTexture2DManager::setIsFullVersion(int mode) {
    fullVersion = mode;
    tinyRes = mode == kTinyVersion;
}

int MyTexture2DManager::getFullVersion() {
    return fullVersion;
}

void MyTexture2DManager::setIsTinyRes(bool tiny) {
    tinyRes = tiny;
}

bool MyTexture2DManager::isTinyRes() {
    return tinyRes;
}

// The set is told by the folder of the list's first package, not by a "y" anywhere in the first line: that
// line is the list's begin marker, which has none, so a tiny set kept from an earlier start would be taken
// for the full one and its containers never found.
int MyTexture2DManager::isTinyConfigFile(std::string) {
    const auto lines = readTrimmedLines(kListInUse);
    if (lines.empty())
        return ListKind::Missing;
    const auto record =
        std::ranges::find_if(lines, [](const std::string& line) { return line.ends_with(kPackageEnding); });
    return record != lines.end() && liesInTinyFolder(*record) ? ListKind::Tiny : ListKind::Full;
}

bool MyTexture2DManager::checkIsTinyRes() {
    if (exists(kListInUse))
        return isTinyConfigFile(std::string(kListInUse)) == ListKind::Tiny;
    if (!exists(kCandidateList))
        return false;

    const auto neededKilobytes =
        uint64_t(totalBytes(readTrimmedLines(kCandidateList)) / 1024 + kSpareKilobytes);
    // Compared unsigned: a device with more room than an int counts in kilobytes reports a negative figure.
    const auto freeKilobytes = int64_t{qv::PlatformHelper::getDirFreeMemory()};
    if (neededKilobytes >= uint64_t(freeKilobytes)) {
        FileControl::removeFile(kCandidateList);
        return true;
    }
    FileControl::renameFile(kCandidateList, kListInUse);
    return false;
}
