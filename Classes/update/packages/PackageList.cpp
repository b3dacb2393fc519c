/*
 * Turns the text of a list into records in steps: the text is cut into trimmed lines, a line into
 * a size and a path, and two neighbouring lines into one package. Paths get forward slashes before
 * they are checked against the root or split into parts. The package reader gives up the whole
 * list on one bad pair, while the sound reader drops the bad line and goes on.
 */
#include "Classes/update/packages/PackageList.h"

#include "quivanelab/core/Strings.h"
#include "quivanelab/file/SafePath.h"

#include <algorithm>
#include <charconv>

namespace quivane {
namespace {

constexpr std::string_view kBeginMarker = "......Begin......!";
constexpr std::string_view kEndMarker = "......End......!";
constexpr std::string_view kPackageEnding = ".mpq";
constexpr std::string_view kArchiveEnding = ".mpq.zip";
constexpr std::string_view kSoundEnding = ".mp3";

constexpr size_t kSizeField = 1;
constexpr size_t kPathField = 2;
/// A package's path is the texture directory, the group and the file's name.
constexpr size_t kGroupPart = 1;
constexpr size_t kNamePart = 2;

std::vector<std::string> trimmedLines(std::string_view text) {
    std::vector<std::string> lines = qv::stringSplit(text, "\n");
    std::ranges::transform(lines, lines.begin(), qv::stringTrim);
    return lines;
}

std::optional<ListedFile> parseLine(std::string_view line) {
    const std::vector<std::string> fields = qv::stringSplit(line, ":");
    if (fields.size() <= kPathField)
        return std::nullopt;
    const std::string digits = qv::stringTrim(fields[kSizeField]);
    int32_t size = 0;
    // Leaves the size at 0 when the text has no number at its start or one too large for 32 bits.
    // It stops at the first character that is not a digit, so "12x" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    ListedFile file{size, qv::stringTrim(fields[kPathField])};
    std::ranges::replace(file.path, '\\', '/');
    return file;
}

std::optional<qv::DLoadData> parsePair(std::string_view packageLine, std::string_view archiveLine) {
    const auto package = parseLine(packageLine);
    const auto archive = parseLine(archiveLine);
    if (!package || !archive || !qv::staysInsideRoot(package->path) || !qv::staysInsideRoot(archive->path))
        return std::nullopt;
    // A size below zero is a damaged line: it would take its bytes off the others' in every total.
    if (package->size < 0 || archive->size < 0)
        return std::nullopt;
    // "tex/ui/a.mpq" gives "tex", "ui" and "a.mpq", so the group is "ui". An empty or "." group
    // would name the texture directory itself.
    const std::vector<std::string> parts = qv::stringSplit(package->path, "/");
    if (parts.size() <= kNamePart || parts[kGroupPart].empty() || parts[kGroupPart] == ".")
        return std::nullopt;
    return qv::DLoadData{archive->size, package->size, archive->path, package->path, parts[kGroupPart]};
}

} // namespace

bool hasListMarkers(std::string_view text) {
    const std::vector<std::string> lines = trimmedLines(text);
    // A text that was cut short lacks the end marker, and two markers with nothing between them do
    // not count.
    return lines.size() > 2 && lines.front() == kBeginMarker && lines.back() == kEndMarker;
}

std::optional<PackageList> parsePackageList(std::string_view text) {
    const std::vector<std::string> lines = trimmedLines(text);
    PackageList packages;
    // Moving on by one line is enough after a pair: the archive line ends in ".zip", so it cannot
    // begin another.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].ends_with(kPackageEnding) || !lines[i + 1].ends_with(kArchiveEnding))
            continue;
        auto package = parsePair(lines[i], lines[i + 1]);
        if (!package)
            return std::nullopt;
        packages.push_back(std::move(*package));
    }
    if (packages.empty())
        return std::nullopt;
    return packages;
}

std::vector<ListedFile> parseSoundList(std::string_view text) {
    std::vector<ListedFile> sounds;
    for (const std::string& line : trimmedLines(text)) {
        auto sound = parseLine(line);
        // Both are tested because the path ends at the next colon: "a:5:x.mp3:y" has a fitting
        // path but not a fitting line.
        if (!sound || !line.ends_with(kSoundEnding) || !sound->path.ends_with(kSoundEnding))
            continue;
        if (sound->path.starts_with('/'))
            sound->path.erase(0, 1);
        if (qv::staysInsideRoot(sound->path))
            sounds.push_back(std::move(*sound));
    }
    return sounds;
}

} // namespace quivane
