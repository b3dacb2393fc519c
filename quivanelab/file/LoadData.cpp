#include "quivanelab/file/LoadData.h"

#include "engine/platform/FileUtils.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/FileSystemReader.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kLoaded = 1;
constexpr int kMissing = -1;
/// Past this many line breaks the rest of a text stays in its last line.
constexpr int kMaxLineBreaks = 16777215;

struct SchemePath {
    std::string_view scheme;
    std::string_view rest;
};

/// Whether the path has a colon where a scheme has its own. Most paths name a package entry, and have none.
[[gnu::always_inline]] inline bool mayHaveScheme(std::string_view path) {
    const auto colonAt = [path](std::string_view scheme) {
        const size_t at = scheme.size() - std::string_view("://").size();
        return at < path.size() && path[at] == ':';
    };
    return colonAt(kAssetScheme) || colonAt(kSaveScheme) || colonAt(kPackageScheme);
}

SchemePath splitScheme(std::string_view path) {
    if (!mayHaveScheme(path))
        return {{}, path};
    for (const std::string_view scheme : {kAssetScheme, kSaveScheme, kPackageScheme}) {
        if (path.starts_with(scheme))
            return {scheme, path.substr(scheme.size())};
    }
    return {{}, path};
}

/// A name spelt out again as the packages file it, on the stack when it is short, so that a read allocates
/// nothing but its buffer. Out of line, so that reading a name that is spelt so already needs no room for it.
template <typename Use> [[gnu::noinline]] decltype(auto) withRespeltName(std::string_view name, Use&& use) {
    constexpr size_t kShortName = 256;
    const auto spell = [name](char* out) {
        char* end = out;
        if (!name.starts_with('\\') && !name.starts_with('/'))
            *end++ = '/';
        return std::ranges::replace_copy(name, end, '\\', '/').out;
    };
    if (name.size() < kShortName) {
        char normal[kShortName];
        return use(std::string_view(normal, spell(normal)));
    }
    std::string normal(name.size() + 1, '\0');
    return use(std::string_view(normal.data(), spell(normal.data())));
}

/// A name as the packages file it: with forward slashes, beginning with one.
template <typename Use>
[[gnu::always_inline]] inline decltype(auto) withPackageName(std::string_view name, Use&& use) {
    if (name.starts_with('/') && name.find('\\') == std::string_view::npos)
        return use(name);
    return withRespeltName(name, use);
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
    return withPackageName(name, [](std::string_view normal) {
        uint32_t length = 0;
        HeapBytes bytes = getFileSystem()->getData(normal, &length);
        return bytes ? FileData{length, std::move(bytes)} : FileData();
    });
}

/// The buffer of a loaded file, with its length written out.
HeapBytes handOver(FileData file, uint32_t* length) {
    *length = file.data ? file.length : 0;
    return std::move(file.data);
}

} // namespace

FileData loadData(std::string_view path) {
    if (!mayHaveScheme(path))
        return loadEntry(path);
    const auto [scheme, rest] = splitScheme(path);
    if (scheme == kAssetScheme)
        return loadFile(rest, FileLocation::Assets);
    if (scheme == kSaveScheme)
        return loadFile(rest, FileLocation::Writable);
    return loadEntry(rest);
}

HeapBytes loadData(std::string_view path, uint32_t* length) {
    return handOver(loadData(path), length);
}

bool existData(std::string_view path) {
    const auto [scheme, rest] = splitScheme(path);
    if (scheme == kAssetScheme)
        return openUnlessEmpty(rest, FileLocation::Assets) != nullptr;
    if (scheme == kSaveScheme)
        return openUnlessEmpty(rest, FileLocation::Writable) != nullptr;
    return withPackageName(rest, [](std::string_view name) { return getFileSystem()->exist(name); });
}

HeapBytes loadFromLocal(std::string_view path, uint32_t* length) {
    return handOver(loadFile(path, FileLocation::Assets), length);
}

HeapBytes loadFromSave(std::string_view path, uint32_t* length) {
    return handOver(loadFile(path, FileLocation::Writable), length);
}

HeapBytes loadFromMPQ(std::string_view name, uint32_t* length) {
    return handOver(loadEntry(name), length);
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
    *lines = stringSplit(file.text(), "\n", kMaxLineBreaks);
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
