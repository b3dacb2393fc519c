#include "quivanelab/file/LoadData.h"

#include "engine/platform/FileUtils.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/FileSystemReader.h"

#include <algorithm>
#include <cstring>

namespace qv {
namespace {

constexpr int kLoaded = 1;
constexpr int kMissing = -1;

struct SchemePath {
    std::string_view scheme;
    std::string_view rest;
};

SchemePath splitScheme(std::string_view path) {
    // Most paths name a package entry: one without a colon where a scheme's would be is let through at once.
    constexpr size_t kLongestScheme =
        std::max({kAssetScheme.size(), kSaveScheme.size(), kPackageScheme.size()});
    if (path.substr(0, kLongestScheme).find(':') == std::string_view::npos)
        return {{}, path};
    for (const std::string_view scheme : {kAssetScheme, kSaveScheme, kPackageScheme}) {
        if (path.starts_with(scheme))
            return {scheme, path.substr(scheme.size())};
    }
    return {{}, path};
}

/// A name as the packages file it: with forward slashes, beginning with one. Names that are already so are
/// passed on as they are, and short ones are spelt out on the stack, so that a read allocates nothing but
/// its buffer.
template <typename Use>
[[gnu::always_inline]] inline decltype(auto) withPackageName(std::string_view name, Use&& use) {
    constexpr size_t kShortName = 256;
    const bool slashed = name.starts_with('/');
    const bool backslashes = name.find('\\') != std::string_view::npos;
    if (slashed && !backslashes)
        return use(name);
    const auto spell = [name, slashed, backslashes](char* out) {
        char* end = out;
        if (!slashed && !name.starts_with('\\'))
            *end++ = '/';
        if (!backslashes) {
            // In one move, not byte by byte: the hash reads the name a word at a time at once.
            std::memcpy(end, name.data(), name.size());
            return end + name.size();
        }
        return std::ranges::replace_copy(name, end, '\\', '/').out;
    };
    if (name.size() < kShortName) {
        char normal[kShortName];
        return use(std::string_view(normal, spell(normal)));
    }
    std::string normal(name.size() + 1, '\0');
    return use(std::string_view(normal.data(), spell(normal.data())));
}

std::unique_ptr<FileControl> openUnlessEmpty(std::string_view path, FileLocation location) {
    auto file = FileControl::createFileControl(path, "rb", location);
    return file && file->getFileSize() > 0 ? std::move(file) : nullptr;
}

FileData loadFile(std::string_view path, FileLocation location) {
    const auto file = openUnlessEmpty(path, location);
    return file ? file->takeFileData() : FileData();
}

/// Inlined, with the name's spelling, into `loadData`: after the read's system call each call that the bytes
/// return through costs as much as the rest of the look-up.
[[gnu::always_inline]] inline FileData loadEntry(std::string_view name) {
    return withPackageName(name, [](std::string_view normal) { return getFileSystem()->getData(normal); });
}

} // namespace

FileData loadData(std::string_view path) {
    const auto [scheme, rest] = splitScheme(path);
    if (scheme == kAssetScheme)
        return loadFromLocal(rest);
    if (scheme == kSaveScheme)
        return loadFromSave(rest);
    return loadEntry(rest);
}

HeapBytes loadData(std::string_view path, uint32_t* length) {
    FileData file = loadData(path);
    *length = file.length;
    return std::move(file.data);
}

bool existData(std::string_view path) {
    const auto [scheme, rest] = splitScheme(path);
    if (scheme == kAssetScheme)
        return openUnlessEmpty(rest, FileLocation::Assets) != nullptr;
    if (scheme == kSaveScheme)
        return openUnlessEmpty(rest, FileLocation::Writable) != nullptr;
    return withPackageName(rest, [](std::string_view name) { return getFileSystem()->exist(name); });
}

FileData loadFromLocal(std::string_view path) {
    return loadFile(path, FileLocation::Assets);
}

FileData loadFromSave(std::string_view path) {
    return loadFile(path, FileLocation::Writable);
}

FileData loadFromMPQ(std::string_view name) {
    return loadEntry(name);
}

int loadAllText(std::string_view path, std::string* text) {
    const FileData file = loadData(path);
    if (!file)
        return kMissing;
    *text = file.text();
    return kLoaded;
}

int loadAllTextLine(std::string_view path, std::vector<std::string>* lines) {
    const FileData file = loadData(path);
    if (file.length == 0)
        return kMissing;
    *lines = stringSplit(file.text(), "\n");
    return kLoaded;
}

std::string getPriFix(std::string_view path) {
    return std::string(splitScheme(path).scheme);
}

std::string getSubFix(std::string_view path) {
    return std::string(splitScheme(path).rest);
}

bool loadFileSystem(std::string_view path) {
    if (FileControl::isFileOrDirExist(path, FileLocation::Writable))
        return getFileSystem()->load(FileControl::fullWritePathFromRelative(path));
    if (FileControl::isFileOrDirExist(path, FileLocation::Assets))
        return getFileSystem()->load(engine::FileUtils::fullPathFromRelativePath(std::string(path)));
    return false;
}

FileSystemReader* getFileSystem() {
    // Never destroyed: background threads may still be reading while the process exits.
    static auto* const reader = new FileSystemReader;
    return reader;
}

} // namespace qv
