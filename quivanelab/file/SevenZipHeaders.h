#pragma once

// Reads a 7z archive's database (its packed streams, folders, and files), and refuses an archive whose sizes
// no phone could unpack before anything is allocated by them. A decoder allocates by the sizes that it reads
// (coder properties, the packed header, a dictionary), so one forged number could ask for petabytes, or for
// a gigabyte and a half that would be granted and starve the game.
//
// Checked, against the archive's own size: the header lies inside the file and both checksums hold; each
// packed stream lies inside the file; each property, file property and count fits in the header bytes that
// are left. Checked against `kSevenZipLargestBuffer`: the unpacked size of a packed header, which is decoded
// into memory whole, the dictionary or model size of each coder, and the numbers of folders, streams and
// files. A packed header is decoded, its checksum checked, and what it unpacks to read as any header.
// Archives that do not begin with the signature (self-extracting ones) are refused.

#include "quivanelab/file/lzma/SzFolderDecode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The most memory that one size declared in an archive may make its decoder take: 64 MiB, the dictionary of
/// the strongest LZMA preset and the decoding window that the extractor streams through. A package for a
/// phone has no use for more.
inline constexpr uint64_t kSevenZipLargestBuffer = uint64_t{64} << 20;

enum class SevenZipHeaders : uint8_t {
    Fit,
    NotSevenZip,
    Damaged,  ///< cut short, a checksum wrong, or a structure that the format does not allow
    TooLarge, ///< intact, but declaring more than `kSevenZipLargestBuffer` or more than the file holds
};

/// One entry of an archive, in database order.
struct SevenZipEntry {
    std::string name; ///< UTF-8, with "/" between its parts as the archive stores it
    uint64_t size = 0;
    std::optional<uint32_t> crc;
    bool hasStream = true; ///< false for directories, empty files and anti-items
    bool isDirectory = false;
    bool isLink = false; ///< a symbolic link stored with its target as content
    bool isAnti = false; ///< a deletion mark of an update, which has nothing to extract
};

struct SevenZipDatabase {
    /// Where the packed streams begin in the file.
    uint64_t packPosition = 0;
    std::vector<uint64_t> packSizes;
    std::vector<lzma::SzFolder> folders;
    /// For each folder: how many entries share its unpacked bytes, its first packed stream and first entry.
    std::vector<uint32_t> folderStreams;
    std::vector<uint32_t> folderFirstPackStream;
    std::vector<uint32_t> folderFirstEntry;
    std::vector<SevenZipEntry> entries;

    /// The position in the file of the folder's first packed stream.
    uint64_t folderStreamPosition(size_t folder) const;
    std::span<const uint64_t> folderPackSizes(size_t folder) const;
};

/// Reads the database of the archive at `fullPath`. Reads its start header, its header and, when the header
/// is packed, that packed stream.
SevenZipHeaders readSevenZipDatabase(const std::string& fullPath, SevenZipDatabase& database);

/// The same checks without keeping the database.
SevenZipHeaders checkSevenZipHeaders(const std::string& fullPath);

std::string_view describe(SevenZipHeaders verdict);

} // namespace qv
