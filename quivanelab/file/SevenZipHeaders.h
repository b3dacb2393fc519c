#pragma once

// Reads what a 7z archive's headers declare, before any decoder does, and refuses an archive whose sizes no
// phone could unpack. The decoding library allocates by the sizes that it reads (coder properties, the packed
// header, a dictionary) before it checks them against the file, so one forged number could ask for petabytes,
// or for a gigabyte and a half that would be granted and starve the game.
//
// Checked, against the archive's own size: the header lies inside the file and both checksums hold; each
// packed stream lies inside the file; each property, file property and count fits in the header bytes that
// are left. Checked against `kSevenZipLargestBuffer`: the unpacked size of a compressed header, which is
// decoded into memory whole, and the dictionary or model size of each coder, which its decoder takes at once.
// A header that is itself compressed is checked as far as its packing; what it unpacks to is bounded by its
// size. Archives that do not begin with the signature (self-extracting ones) are refused.

#include <cstdint>
#include <string>
#include <string_view>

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

/// Checks the archive at `fullPath`; reads at most its start header and its header.
SevenZipHeaders checkSevenZipHeaders(const std::string& fullPath);

std::string_view describe(SevenZipHeaders verdict);

} // namespace qv
