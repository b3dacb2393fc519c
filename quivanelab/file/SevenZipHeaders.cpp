/*
 * Reads what a 7z archive declares about its streams and files, and refuses counts and sizes
 * beyond fixed bounds, without unpacking the files themselves. `readSevenZipDatabase` checks the
 * start header, loads the header that it points to and lets a `HeaderWalker` parse it. If that
 * header turns out to be packed, `unpackHeader` decodes it into memory and a second walker parses
 * the result. `place` then pairs the walked streams with the entries and moves both into the
 * database. Each step answers with a `SevenZipHeaders` verdict, and anything but `Fit` ends the
 * read.
 */
#include "quivanelab/file/SevenZipHeaders.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace qv {
namespace {

// The start header: signature (6), version (2), checksum of the next 20 bytes (4), offset of the header from
// the end of the start header (8), its size (8) and its checksum (4); little-endian.
constexpr uint8_t kSignature[] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
// 6 + 2 + 4 + 8 + 8 + 4. Positions stored in the archive count from the byte after these, so this
// is added wherever one becomes a position in the file.
constexpr size_t kStartHeaderBytes = 32;

// The bytes that open or close the sections of a header. Most are read with `byte()`; `files()`
// reads them with `number()`, which gives the same for values below 0x80.
enum Property : uint8_t {
    kEnd = 0x00,
    kHeader = 0x01,
    kArchiveProperties = 0x02,
    kAdditionalStreamsInfo = 0x03,
    kMainStreamsInfo = 0x04,
    kFilesInfo = 0x05,
    kPackInfo = 0x06,
    kUnpackInfo = 0x07,
    kSubStreamsInfo = 0x08,
    kSize = 0x09,
    kCrc = 0x0A,
    kFolder = 0x0B,
    kCodersUnpackSize = 0x0C,
    kNumUnpackStream = 0x0D,
    kEmptyStream = 0x0E,
    kEmptyFile = 0x0F,
    kAnti = 0x10,
    kName = 0x11,
    kWinAttributes = 0x15,
    kEncodedHeader = 0x17,
};

// Attributes: the Windows directory flag, and the mark of a Unix mode in the high 16 bits.
constexpr uint32_t kDirectoryAttribute = 0x10;
constexpr uint32_t kUnixModeAttribute = 0x8000;
constexpr uint32_t kUnixFileType = 0xF000;
constexpr uint32_t kUnixLink = 0xA000;

// A coder's first byte: the length of its id in the low four bits, then these flags.
constexpr uint8_t kIdLengthMask = 0x0F;
constexpr uint8_t kComplexCoder = 0x10;
constexpr uint8_t kHasProperties = 0x20;
constexpr uint8_t kAlternativeMethods = 0x80;

// Coder ids as the format writes them, most significant byte first.
constexpr uint64_t kLzma = 0x030101;
constexpr uint64_t kLzma2 = 0x21;
constexpr uint64_t kPpmd = 0x030401;
constexpr uint8_t kLzma2LargestDictionaryCode = 40;

/// More streams than a coder of the format ever has, and more coders than a folder ever has.
constexpr uint64_t kMostCoderStreams = 64;
constexpr uint64_t kMostFolderCoders = 64;
/// The decoder keeps a record of some hundred bytes for each file: half a million files fill the largest
/// buffer, and are more than a package ever holds.
constexpr uint64_t kMostFiles = kSevenZipLargestBuffer / 128;
/// Folders, coders and packed streams are bounded alike: a folder's record is larger than a file's.
constexpr uint64_t kMostFolders = kMostFiles / 2;
constexpr uint64_t kMostCoders = kMostFiles;

// Goes from the last byte to the first, so that the first ends up lowest: 34 12 gives 0x1234. An
// empty span gives 0. Callers pass at most eight bytes, as many as the result holds.
uint64_t littleEndian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (size_t index = bytes.size(); index-- > 0;)
        value = value << 8 | bytes[index];
    return value;
}

// The CRC-32 that zlib computes, used for the start header, for the header behind it and for an
// unpacked header.
uint32_t checksum(std::span<const uint8_t> bytes) {
    return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

/// The streams of a header: the main ones, or those of a packed header.
struct Streams {
    uint64_t packPosition = 0; ///< from the end of the start header
    // In the order in which the streams lie in the file; the folders take them in turn, each as
    // many as it has `packStreams`.
    std::vector<uint64_t> packSizes;
    std::vector<lzma::SzFolder> folders;
    // How many unpacked streams each folder holds. `streamSizes` and `streamCrcs` list those
    // streams flat, folder after folder: counts of 2, 0 and 1 go with three sizes and three
    // checksums.
    std::vector<uint32_t> folderStreams;
    std::vector<uint64_t> streamSizes;
    std::vector<std::optional<uint32_t>> streamCrcs;
};

/// Appends UTF-16LE text up to its terminating zero to `out` as UTF-8; gives the bytes read, or 0 when no
/// terminator follows. A surrogate without its partner is written as it stands.
size_t appendUtf8(std::span<const uint8_t> utf16, std::string& out) {
    // Needs both bytes of a unit, so an odd byte at the end is not read and counts as a missing
    // terminator.
    for (size_t at = 0; at + 1 < utf16.size(); at += 2) {
        uint32_t unit = utf16[at] | uint32_t{utf16[at + 1]} << 8;
        // The count includes the terminator, so that the caller can go straight on to the next
        // name.
        if (unit == 0)
            return at + 2;
        // A high surrogate is joined to the low one after it: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600, written as F0 9F 98 80.
        if (unit >= 0xD800 && unit < 0xDC00 && at + 3 < utf16.size()) {
            const uint32_t low = utf16[at + 2] | uint32_t{utf16[at + 3]} << 8;
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                // Steps over the low surrogate; the loop itself adds the other two bytes.
                at += 2;
            }
        }
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | unit >> 6);
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0x10000) {
            out += static_cast<char>(0xE0 | unit >> 12);
            out += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | unit >> 18);
            out += static_cast<char>(0x80 | (unit >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return 0;
}

/// Walks the header's structure and keeps what it declares. The first fault found is the verdict; reads after
/// it give zero.
class HeaderWalker {
public:
    /// `packedBytes` is what lies between the start header and this header: the packed streams.
    HeaderWalker(std::span<const uint8_t> header, uint64_t packedBytes)
        : header_(header), packedBytes_(packedBytes) {}

    // Good for one call, as neither the position nor the verdict is ever reset. Of a packed header
    // only the streams are read, and the entries stay empty until the unpacked bytes get a walker
    // of their own.
    SevenZipHeaders walk() {
        switch (byte()) {
        case kHeader:
            header();
            break;
        case kEncodedHeader:
            packed_ = true;
            streams(Unpacked::IntoMemory, streams_);
            break;
        default:
            fail(SevenZipHeaders::Damaged);
        }
        return verdict_;
    }

    /// Whether the header was a packed one, whose streams `streams()` gives.
    bool packed() const { return packed_; }
    // Given for changing, like the entries, because `place` moves the lists out of the walker.
    Streams& streams() { return streams_; }
    std::vector<SevenZipEntry>& entries() { return entries_; }

private:
    /// Where a stream's unpacked bytes go: a packed header is decoded into memory whole.
    enum class Unpacked { ToFiles, IntoMemory };

    bool ok() const { return verdict_ == SevenZipHeaders::Fit; }
    uint64_t left() const { return header_.size() - at_; }

    // Moving to the end is what makes later reads fail at once: `byte()` comes back here, finds
    // the verdict already set and leaves it. Loops over declared counts test `ok()` as well, so
    // that they stop early.
    void fail(SevenZipHeaders verdict) {
        if (ok())
            verdict_ = verdict;
        at_ = header_.size();
    }

    uint8_t byte() {
        if (at_ < header_.size())
            return header_[at_++];
        fail(SevenZipHeaders::Damaged);
        return 0;
    }

    /// The format's variable-length number: the leading one bits of the first byte count the bytes that
    /// follow, little-endian, above which the first byte's remaining bits stand.
    uint64_t number() {
        // The bytes 81 02 have one leading one bit, so one byte follows: 2, plus the remaining
        // bits of 81, which are 1, shifted by 8, makes 0x102. A first byte below 0x80 is the
        // number itself.
        const uint8_t first = byte();
        const int extra = std::countl_one(first);
        if (static_cast<uint64_t>(extra) > left()) {
            fail(SevenZipHeaders::Damaged);
            return 0;
        }
        uint64_t value = littleEndian(header_.subspan(at_, extra));
        at_ += extra;
        // From seven leading ones on, the first byte has no value bits left; with eight, the shift
        // would be by 64, which is undefined for this type.
        if (extra < 7)
            value |= static_cast<uint64_t>(first & (0x7F >> extra)) << (8 * extra);
        return value;
    }

    /// A number that indexes something of `bound` items.
    uint32_t index(uint64_t bound) {
        // Compared at its full 64 bits before it is narrowed, since a large number could otherwise
        // be cut down to a valid index.
        const uint64_t value = number();
        if (value >= bound)
            fail(SevenZipHeaders::Damaged);
        return ok() ? static_cast<uint32_t>(value) : 0;
    }

    std::span<const uint8_t> take(uint64_t count) {
        // Compares with what is left instead of adding to the position, as a huge count could
        // overflow the sum. The span given is a view into the header's buffer and holds only as
        // long as that does.
        if (count > left()) {
            fail(SevenZipHeaders::TooLarge);
            return {};
        }
        const auto bytes = header_.subspan(at_, count);
        at_ += count;
        return bytes;
    }

    /// A count of at most `most` items that each take at least `bytesEach` of what is left.
    uint64_t count(uint64_t most, uint64_t bytesEach = 1) {
        // An item takes at least a byte, so 100 remaining bytes cannot hold 101 items, whatever
        // the number says. This caps the allocations that callers make from the count. Dividing
        // what is left avoids multiplying the declared value, which could overflow.
        const uint64_t value = number();
        if (value > left() / bytesEach || value > most)
            fail(SevenZipHeaders::TooLarge);
        return ok() ? value : 0;
    }

    void expect(uint8_t property) {
        if (byte() != property)
            fail(SevenZipHeaders::Damaged);
    }

    void header() {
        // Each section may be absent, but those present must come in this order. `property` holds
        // the byte after the last section read, and once all have had their turn only the end mark
        // may remain.
        uint8_t property = byte();
        if (property == kArchiveProperties) {
            // Each property is a type, a length and that many bytes, which are passed over unread.
            for (uint8_t type = byte(); ok() && type != kEnd; type = byte())
                take(number());
            property = byte();
        }
        if (property == kAdditionalStreamsInfo) {
            // Walked to get past it and to find its faults, then dropped. Its coders still count
            // towards `coders_`.
            Streams additional;
            streams(Unpacked::ToFiles, additional);
            property = byte();
        }
        if (property == kMainStreamsInfo) {
            streams(Unpacked::ToFiles, streams_);
            property = byte();
        }
        if (property == kFilesInfo) {
            files();
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    // `unpacked` matters only for the size limit in `unpackInfo`. As in `header()`, sections may
    // be absent but not out of order.
    void streams(Unpacked unpacked, Streams& out) {
        uint8_t property = byte();
        if (property == kPackInfo) {
            packInfo(out);
            property = byte();
        }
        if (property == kUnpackInfo) {
            unpackInfo(unpacked, out);
            property = byte();
        }
        if (property == kSubStreamsInfo) {
            subStreams(out);
            property = byte();
        } else {
            // Without them each folder unpacks to one stream.
            out.folderStreams.assign(out.folders.size(), 1);
            // `place` reads sizes and checksums with one index, so the two lists must grow
            // together, even where a folder has no checksum.
            for (const lzma::SzFolder& folder : out.folders) {
                out.streamSizes.push_back(folder.unpackSize());
                out.streamCrcs.push_back(folder.unpackCrc);
            }
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    void packInfo(Streams& out) {
        const uint64_t position = number();
        const uint64_t streams = count(kMostFolders);
        out.packPosition = position;
        out.packSizes.assign(streams, 0);
        uint8_t property = byte();
        if (property == kSize) {
            // `end` runs along the packed streams. With 100 packed bytes, a position of 90 and
            // sizes of 8 and 4, it reaches 98, and the 4 is refused because only 2 are left.
            // Testing `end` first keeps the subtraction from wrapping.
            uint64_t end = position;
            for (uint64_t stream = 0; ok() && stream < streams; ++stream) {
                const uint64_t size = number();
                if (end > packedBytes_ || size > packedBytes_ - end)
                    fail(SevenZipHeaders::TooLarge);
                end += size;
                out.packSizes[stream] = size;
            }
            property = byte();
        }
        if (property == kCrc) {
            // Read only to get past them; the checksums of the packed streams are not kept.
            digests(streams);
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    void unpackInfo(Unpacked unpacked, Streams& out) {
        expect(kFolder);
        const uint64_t folders = count(kMostFolders);
        if (byte() != 0) // Folders kept in another stream: the format's writers never do this.
            fail(SevenZipHeaders::Damaged);
        out.folders.resize(folders);
        for (lzma::SzFolder& each : out.folders) {
            if (ok())
                folder(each);
        }
        expect(kCodersUnpackSize);
        // The sizes of all folders follow in one run after the last folder. `folder()` has already
        // given each folder a slot for every output stream, and that tells how many numbers to
        // read here.
        for (lzma::SzFolder& each : out.folders) {
            for (uint64_t& size : each.unpackSizes) {
                size = ok() ? number() : 0;
                // Files may be larger than the buffer, as they are not held in memory whole; a
                // packed header has to fit.
                if (size > kSevenZipLargestBuffer && unpacked == Unpacked::IntoMemory)
                    fail(SevenZipHeaders::TooLarge);
            }
        }
        uint8_t property = byte();
        if (property == kCrc) {
            // Empty after a failure, which is why the loop goes by the size of the list and not by
            // `folders`.
            const auto crcs = digests(folders);
            for (size_t index = 0; ok() && index < crcs.size(); ++index)
                out.folders[index].unpackCrc = crcs[index];
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    // A folder is a chain or graph of coders. Each bind pair feeds one coder's output into an
    // input, the one output left over is the folder's result, and the inputs left over read the
    // packed streams.
    void folder(lzma::SzFolder& folder) {
        const uint64_t coders = count(kMostFolderCoders);
        // Summed over all folders of the walk, because the limit for a single folder would still
        // let many folders together declare a huge number of coders.
        coders_ += coders;
        if (coders == 0 || coders_ > kMostCoders)
            return fail(coders == 0 ? SevenZipHeaders::Damaged : SevenZipHeaders::TooLarge);
        // These sums stay small: at most 64 coders with at most 64 streams on each side, so 4096.
        uint64_t inputs = 0;
        uint64_t outputs = 0;
        folder.coders.resize(coders);
        for (lzma::SzCoderInfo& coder : folder.coders) {
            const uint8_t flags = byte();
            coder.methodId = coderId(take(flags & kIdLengthMask));
            // A simple coder writes no counts and has one input and one output.
            const uint64_t coderInputs = flags & kComplexCoder ? number() : 1;
            const uint64_t coderOutputs = flags & kComplexCoder ? number() : 1;
            if (flags & kAlternativeMethods || coderInputs > kMostCoderStreams ||
                coderOutputs > kMostCoderStreams)
                return fail(SevenZipHeaders::Damaged);
            coder.numInStreams = static_cast<uint32_t>(coderInputs);
            coder.numOutStreams = static_cast<uint32_t>(coderOutputs);
            inputs += coderInputs;
            outputs += coderOutputs;
            if (flags & kHasProperties) {
                const auto properties = take(number());
                coder.properties.assign(properties.begin(), properties.end());
                // Checked here, while the header is being walked, so that a coder's memory demand
                // is judged before any decoder sees it.
                coderProperties(coder.methodId, properties);
            }
            if (!ok())
                return;
        }
        // Keeps both subtractions below from wrapping, and leaves at least one input for a packed
        // stream. Seven inputs and four outputs, for instance, make three pairs and four packed
        // streams.
        if (outputs == 0 || inputs < outputs)
            return fail(SevenZipHeaders::Damaged);
        folder.bindPairs.resize(outputs - 1);
        for (lzma::SzBindPair& pair : folder.bindPairs) {
            pair.inIndex = index(inputs);
            pair.outIndex = index(outputs);
        }
        const uint64_t packed = inputs - folder.bindPairs.size();
        if (packed > 1) {
            for (uint64_t stream = 0; ok() && stream < packed; ++stream)
                folder.packStreams.push_back(index(inputs));
        } else {
            // A single packed stream is not written out, as it can only belong to the input that
            // no pair names; the loop stops at the first such input.
            for (uint32_t input = 0; input < inputs && folder.packStreams.empty(); ++input) {
                if (std::ranges::none_of(folder.bindPairs, [input](const lzma::SzBindPair& pair) {
                        return pair.inIndex == input;
                    }))
                    folder.packStreams.push_back(input);
            }
            if (folder.packStreams.empty())
                fail(SevenZipHeaders::Damaged);
        }
        // Placeholders, one for each output, which `unpackInfo` fills once all folders are read.
        folder.unpackSizes.assign(outputs, 0);
    }

    static uint64_t coderId(std::span<const uint8_t> id) {
        // Puts the id's bytes together with the first one highest, so 03 01 01 becomes 0x030101,
        // the way the constants are written. An id longer than eight bytes is judged by its first
        // eight.
        uint64_t value = 0;
        for (const uint8_t part : id.first(std::min<size_t>(id.size(), 8)))
            value = value << 8 | part;
        return value;
    }

    /// The dictionary of LZMA and LZMA2, and the model of PPMd, are allocated whole when decoding starts.
    void coderProperties(uint64_t id, std::span<const uint8_t> properties) {
        uint64_t memory = 0;
        // In both formats one byte of other settings comes first and the memory size follows in
        // four.
        if ((id == kLzma || id == kPpmd) && properties.size() >= 5) {
            memory = littleEndian(properties.subspan(1, 4));
        } else if (id == kLzma2 && !properties.empty()) {
            const uint8_t code = properties[0];
            if (code > kLzma2LargestDictionaryCode)
                return fail(SevenZipHeaders::Damaged);
            // Even codes give powers of two and odd ones half as much again: 24 gives 2 << 23, or
            // 16 MiB, and 25 gives 3 << 23, or 24 MiB. Code 40 would come to 4 GiB by the same
            // rule, but stands for one byte less.
            memory = code == kLzma2LargestDictionaryCode ? UINT32_MAX
                                                         : uint64_t{2u | (code & 1u)} << (code / 2 + 11);
        }
        if (memory > kSevenZipLargestBuffer)
            fail(SevenZipHeaders::TooLarge);
    }

    void subStreams(Streams& out) {
        std::vector<uint32_t>& perFolder = out.folderStreams;
        // Holds unless the counts follow: one stream for each folder.
        perFolder.assign(out.folders.size(), 1);
        uint8_t property = byte();
        uint64_t total = perFolder.size();
        if (property == kNumUnpackStream) {
            total = 0;
            for (uint32_t& streams : perFolder) {
                // The value is tested by itself as well as in the sum, so that a number large
                // enough to wrap the total is still refused.
                const uint64_t value = ok() ? number() : 0;
                total += value;
                if (value > kMostFiles || total > kMostFiles)
                    return fail(SevenZipHeaders::TooLarge);
                streams = static_cast<uint32_t>(value);
            }
            property = byte();
        }
        // Each stream but a folder's last has its size in what follows.
        uint64_t sized = 0;
        // A size takes at least a byte, so more sizes than remaining bytes are refused before the
        // lists grow. `sized` never exceeds `left()`, which keeps the subtraction from wrapping.
        for (const uint64_t streams : perFolder) {
            if (streams > 1 && streams - 1 > left() - sized)
                return fail(SevenZipHeaders::TooLarge);
            sized += streams > 1 ? streams - 1 : 0;
        }
        if (sized > 0 && property != kSize)
            return fail(SevenZipHeaders::Damaged);
        for (size_t index = 0; index < perFolder.size() && ok(); ++index) {
            // The last stream gets what the others leave: a folder of 100 bytes with three streams
            // and sizes of 30 and 50 gives it 20. As `sum` never passes `folderSize`, the
            // differences cannot wrap.
            const uint64_t folderSize = out.folders[index].unpackSize();
            uint64_t sum = 0;
            for (uint64_t stream = 1; ok() && stream < perFolder[index]; ++stream) {
                const uint64_t size = number();
                if (size > folderSize - sum)
                    return fail(SevenZipHeaders::Damaged);
                sum += size;
                out.streamSizes.push_back(size);
            }
            // A folder without streams adds no size, whatever it unpacks to.
            if (perFolder[index] > 0)
                out.streamSizes.push_back(folderSize - sum);
        }
        // The sizes have no end mark of their own, so the next byte is already the next property.
        if (property == kSize)
            property = byte();
        // A folder of one stream with its own checksum gives it to that stream; the others' follow.
        uint64_t unknown = 0;
        // Counts the checksums still to be read. Folders of one stream with a checksum, one stream
        // without, and three streams need 0 + 1 + 3 = 4.
        for (size_t index = 0; index < perFolder.size(); ++index)
            unknown += perFolder[index] == 1 && out.folders[index].unpackCrc ? 0 : perFolder[index];
        std::vector<std::optional<uint32_t>> crcs;
        if (property == kCrc) {
            crcs = digests(unknown);
            property = byte();
        }
        size_t next = 0;
        for (size_t index = 0; ok() && index < perFolder.size(); ++index) {
            if (perFolder[index] == 1 && out.folders[index].unpackCrc) {
                out.streamCrcs.push_back(out.folders[index].unpackCrc);
                continue;
            }
            // `next` counts only the streams without a checksum from their folder, in step with
            // `crcs`. Without a checksum section that list is empty and these streams get none.
            for (uint32_t stream = 0; stream < perFolder[index]; ++stream, ++next)
                out.streamCrcs.push_back(next < crcs.size() ? crcs[next] : std::nullopt);
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
        if (ok() && (out.streamSizes.size() != total || out.streamCrcs.size() != total))
            fail(SevenZipHeaders::Damaged);
    }

    /// Which of `count` streams have a checksum, then the checksums.
    std::vector<std::optional<uint32_t>> digests(uint64_t count) {
        // The flags alone would take a bit each, so the count is held to the bits left as well as
        // to the file limit before any list is made.
        if (count > left() * 8 || count > kMostFiles) {
            fail(SevenZipHeaders::TooLarge);
            return {};
        }
        // A nonzero byte says that every stream has a checksum, and then no flags follow it.
        const std::vector<bool> defined = bits(count, byte() != 0);
        std::vector<std::optional<uint32_t>> crcs(count);
        for (uint64_t index = 0; ok() && index < count; ++index) {
            if (defined[index])
                crcs[index] = static_cast<uint32_t>(littleEndian(take(4)));
        }
        return ok() ? crcs : std::vector<std::optional<uint32_t>>{};
    }

    /// `count` flags, one a bit from the most significant, unless all are set.
    std::vector<bool> bits(uint64_t count, bool allSet = false) {
        std::vector<bool> flags(count, true);
        if (allSet)
            return flags;
        // Ten flags take two bytes, and a first byte of A0 sets flags 0 and 2. If the bytes are
        // missing, `packed` is empty and the test of `ok()` keeps the loop from indexing it.
        const auto packed = take((count + 7) / 8);
        for (uint64_t index = 0; ok() && index < count; ++index)
            flags[index] = packed[index / 8] & (0x80 >> (index % 8));
        return flags;
    }

    void files() {
        const uint64_t files = number();
        if (files > kMostFiles)
            return fail(SevenZipHeaders::TooLarge);
        entries_.resize(files);
        std::vector<bool> emptyStream(files, false);
        std::vector<bool> emptyFile;
        std::vector<bool> anti;
        // The flags for empty files and anti items cover only the entries without a stream, so
        // `kEmptyStream` has to be read before them. Should entries 1, 3 and 4 of five have no
        // stream, three flags follow, for those entries in that order.
        uint64_t empty = 0;
        // After a failure `number()` gives 0, which is also the end mark.
        for (uint64_t type = number(); ok() && type != kEnd; type = number()) {
            const auto data = take(number());
            // A walker of its own confines the reads to this property's bytes, so a wrong count
            // inside it cannot run on into the next property.
            HeaderWalker property(data, 0);
            switch (type) {
            case kEmptyStream:
                emptyStream = property.bits(files);
                empty = std::ranges::count(emptyStream, true);
                break;
            case kEmptyFile:
                emptyFile = property.bits(empty);
                break;
            case kAnti:
                anti = property.bits(empty);
                break;
            case kName:
                property.names(entries_);
                break;
            case kWinAttributes:
                property.attributes(entries_);
                break;
            default:
                // `take` has already moved past the bytes, so properties that are not needed are
                // skipped by their length.
                break;
            }
            // The inner walker's verdict is lost with it unless it is passed on.
            if (!property.ok())
                fail(property.verdict_);
        }
        for (size_t index = 0, emptyIndex = 0; ok() && index < files; ++index) {
            SevenZipEntry& entry = entries_[index];
            if (!emptyStream[index])
                continue;
            entry.hasStream = false;
            // Without a stream, an entry is a directory unless it is flagged as an empty file.
            // This runs after all properties are read, so for such entries it replaces what the
            // attributes said. `emptyIndex` advances only here, as the flags leave out entries
            // with a stream.
            entry.isDirectory = emptyIndex >= emptyFile.size() || !emptyFile[emptyIndex];
            entry.isAnti = emptyIndex < anti.size() && anti[emptyIndex];
            ++emptyIndex;
        }
    }

    void names(std::vector<SevenZipEntry>& entries) {
        if (byte() != 0) // names kept in another stream
            return fail(SevenZipHeaders::Damaged);
        // The names follow one another in the order of the entries, each with its terminator, so
        // one that does not end fails the whole list.
        for (SevenZipEntry& entry : entries) {
            const size_t used = appendUtf8(header_.subspan(at_), entry.name);
            if (used == 0)
                return fail(SevenZipHeaders::Damaged);
            at_ += used;
        }
    }

    void attributes(std::vector<SevenZipEntry>& entries) {
        // The order of reads is fixed: the byte for "all defined", the flags if it is zero, the
        // byte for another stream, and then a value for each defined entry only.
        const std::vector<bool> defined = bits(entries.size(), byte() != 0);
        if (byte() != 0) // attributes kept in another stream
            return fail(SevenZipHeaders::Damaged);
        for (size_t index = 0; ok() && index < entries.size(); ++index) {
            if (!defined[index])
                continue;
            const auto attributes = static_cast<uint32_t>(littleEndian(take(4)));
            entries[index].isDirectory = entries[index].isDirectory || (attributes & kDirectoryAttribute);
            // For 0xA1FF8000 the mark 0x8000 is set and the high half is 0xA1FF, whose type bits
            // are 0xA000: a symbolic link. Without the mark the high half is not taken for a Unix
            // mode.
            entries[index].isLink =
                (attributes & kUnixModeAttribute) && (attributes >> 16 & kUnixFileType) == kUnixLink;
        }
    }

    // Not owned: the buffer has to outlive the walker.
    std::span<const uint8_t> header_;
    uint64_t packedBytes_;
    // The next byte to read. It never passes the end of `header_`, so `left()` cannot wrap.
    size_t at_ = 0;
    SevenZipHeaders verdict_ = SevenZipHeaders::Fit;
    bool packed_ = false;
    uint64_t coders_ = 0;
    Streams streams_;
    std::vector<SevenZipEntry> entries_;
};

/// Keeps the decoded bytes of a packed header.
class HeaderBytes : public lzma::LzmaExtractListener {
public:
    // `unpackInfo` has already held this size to the largest buffer; reserving it at once saves
    // moving the bytes as pieces arrive.
    explicit HeaderBytes(uint64_t size) { bytes.reserve(size); }

    void lzmaExtractProcess(uint32_t, uint32_t) override {}
    void lzmaWriteData(const void* data, size_t length) override {
        const auto* from = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), from, from + length);
    }

    std::vector<uint8_t> bytes;
};

/// Where each folder's packed streams and entries begin, and each entry's size and checksum.
SevenZipHeaders place(Streams& streams, std::vector<SevenZipEntry>& entries, SevenZipDatabase& database) {
    database.packPosition = kStartHeaderBytes + streams.packPosition;
    const size_t folders = streams.folders.size();
    uint64_t packStream = 0;
    for (const lzma::SzFolder& folder : streams.folders) {
        // A running total: folders with 1, 4 and 1 packed streams begin at 0, 1 and 5.
        database.folderFirstPackStream.push_back(static_cast<uint32_t>(packStream));
        packStream += folder.packStreams.size();
    }
    if (packStream > streams.packSizes.size())
        return SevenZipHeaders::Damaged;
    // A folder without entries keeps this value, which is one past the last valid index.
    database.folderFirstEntry.assign(folders, static_cast<uint32_t>(entries.size()));
    size_t folder = 0;
    uint32_t inFolder = 0;
    size_t stream = 0;
    // Entries with a stream take the streams in order, and `folderStreams` tells when a folder is
    // used up. With counts of 2 and 1, the first two such entries belong to folder 0 and the third
    // to folder 1; entries without a stream in between use nothing up.
    for (size_t index = 0; index < entries.size(); ++index) {
        SevenZipEntry& entry = entries[index];
        if (!entry.hasStream)
            continue;
        // A folder that holds no streams would never be filled, so it is passed over before the
        // entry is placed.
        while (folder < folders && streams.folderStreams[folder] == 0)
            ++folder;
        if (folder == folders || stream == streams.streamSizes.size())
            return SevenZipHeaders::Damaged;
        if (inFolder == 0)
            database.folderFirstEntry[folder] = static_cast<uint32_t>(index);
        entry.size = streams.streamSizes[stream];
        entry.crc = streams.streamCrcs[stream];
        ++stream;
        if (++inFolder == streams.folderStreams[folder]) {
            ++folder;
            inFolder = 0;
        }
    }
    // Streams left over mean that the header declares more contents than entries to receive them.
    if (stream != streams.streamSizes.size())
        return SevenZipHeaders::Damaged;
    // Moved only now, since the loops above still read these lists. After any other verdict the
    // database may be partly filled and is not to be used.
    database.packSizes = std::move(streams.packSizes);
    database.folders = std::move(streams.folders);
    database.folderStreams = std::move(streams.folderStreams);
    database.entries = std::move(entries);
    return SevenZipHeaders::Fit;
}

/// Decodes the one folder of a packed header into memory.
SevenZipHeaders unpackHeader(const std::string& fullPath, Streams& streams, std::vector<uint8_t>& header) {
    // The header is taken from a single folder, whose packed streams must all have a declared size
    // before the decoder is handed the list.
    if (streams.folders.size() != 1 || streams.folders[0].packStreams.size() > streams.packSizes.size())
        return SevenZipHeaders::Damaged;
    const lzma::SzFolder& folder = streams.folders[0];
    const uint64_t size = folder.unpackSize();
    lzma::FileInStream input;
    HeaderBytes bytes(size);
    // The decoder is given the position of the first packed stream in the file and writes into
    // `bytes`. A checksum is compared only if the folder declares one.
    if (!input.open(fullPath.c_str()) ||
        lzma::SzFolder_DecodeToFile(folder, streams.packSizes, input,
                                    kStartHeaderBytes + streams.packPosition, size, lzma::heapAllocator(),
                                    bytes) != SZ_OK ||
        (folder.unpackCrc && checksum(bytes.bytes) != *folder.unpackCrc))
        return SevenZipHeaders::Damaged;
    header = std::move(bytes.bytes);
    return SevenZipHeaders::Fit;
}

} // namespace

// Adds up the packed streams before the folder's first: with a position of 32, sizes of 10, 20 and
// 5, and a folder that begins at stream 2, the result is 62. The folder has to be a valid index.
uint64_t SevenZipDatabase::folderStreamPosition(size_t folder) const {
    uint64_t position = packPosition;
    for (uint32_t stream = 0; stream < folderFirstPackStream[folder]; ++stream)
        position += packSizes[stream];
    return position;
}

// A view into `packSizes`, valid until the database changes. `place` has made sure that the range
// of every folder lies inside the list.
std::span<const uint64_t> SevenZipDatabase::folderPackSizes(size_t folder) const {
    return std::span(packSizes).subspan(folderFirstPackStream[folder], folders[folder].packStreams.size());
}

// Does the full read and drops the result, so its verdict is the same as that of
// `readSevenZipDatabase`.
SevenZipHeaders checkSevenZipHeaders(const std::string& fullPath) {
    SevenZipDatabase database;
    return readSevenZipDatabase(fullPath, database);
}

SevenZipHeaders readSevenZipDatabase(const std::string& fullPath, SevenZipDatabase& database) {
    // `place` appends to some of the lists, so a database used before must start out empty.
    database = {};
    std::error_code unknown;
    const uint64_t fileSize = std::filesystem::file_size(fullPath, unknown);
    std::ifstream file(fullPath, std::ios::binary);
    uint8_t start[kStartHeaderBytes];
    // A file shorter than the start header fails the read and ends here, so the subtraction of its
    // 32 bytes further down does not wrap. The error code is tested here too, as that form of
    // `file_size` does not throw.
    if (unknown || !file.read(reinterpret_cast<char*>(start), sizeof start) ||
        std::memcmp(start, kSignature, sizeof kSignature) != 0)
        return SevenZipHeaders::NotSevenZip;
    const std::span<const uint8_t> fields(start);
    // Covers bytes 12 to 31, which are the offset, the size and the checksum of the header, before
    // any of them is used.
    if (checksum(fields.subspan(12, 20)) != littleEndian(fields.subspan(8, 4)))
        return SevenZipHeaders::Damaged;
    const uint64_t offset = littleEndian(fields.subspan(12, 8));
    const uint64_t size = littleEndian(fields.subspan(20, 8));
    const uint64_t afterStart = fileSize - kStartHeaderBytes;
    // Written as a subtraction because the sum of two 64-bit fields could overflow.
    if (offset > afterStart || size > afterStart - offset)
        return SevenZipHeaders::Damaged;
    database.packPosition = kStartHeaderBytes;
    if (size == 0)
        return SevenZipHeaders::Fit; // an archive without entries
    // Tested before the buffer is allocated, as the size comes straight from the file.
    if (size > kSevenZipLargestBuffer)
        return SevenZipHeaders::TooLarge;

    std::vector<uint8_t> header(size);
    file.seekg(static_cast<std::streamoff>(kStartHeaderBytes + offset));
    if (!file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size())))
        return SevenZipHeaders::Damaged;
    if (checksum(header) != littleEndian(fields.subspan(28, 4)))
        return SevenZipHeaders::Damaged;
    // `offset` is also the length of the area between the two headers, and thus the limit for the
    // packed streams.
    HeaderWalker walker(header, offset);
    if (const SevenZipHeaders verdict = walker.walk(); verdict != SevenZipHeaders::Fit)
        return verdict;
    if (!walker.packed())
        return place(walker.streams(), walker.entries(), database);
    std::vector<uint8_t> unpacked;
    if (const SevenZipHeaders verdict = unpackHeader(fullPath, walker.streams(), unpacked);
        verdict != SevenZipHeaders::Fit)
        return verdict;
    // The unpacked header describes streams in the same file, so the same limit applies.
    // `unpacked` has to stay alive while this walker reads it.
    HeaderWalker inner(unpacked, offset);
    if (const SevenZipHeaders verdict = inner.walk(); verdict != SevenZipHeaders::Fit)
        return verdict;
    if (inner.packed()) // a packed header packed again: the format's writers never do this
        return SevenZipHeaders::Damaged;
    return place(inner.streams(), inner.entries(), database);
}

std::string_view describe(SevenZipHeaders verdict) {
    switch (verdict) {
    case SevenZipHeaders::Fit:
        return "fits";
    case SevenZipHeaders::NotSevenZip:
        return "is no 7z archive";
    case SevenZipHeaders::Damaged:
        return "is damaged";
    case SevenZipHeaders::TooLarge:
        return "declares more than the phone could unpack";
    }
    // Reached only by a value that the cases do not name.
    return "?";
}

} // namespace qv
