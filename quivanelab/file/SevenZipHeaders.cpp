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
constexpr size_t kStartHeaderBytes = 32;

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
    kEncodedHeader = 0x17,
};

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

/// More streams than a coder of the format ever has.
constexpr uint64_t kMostCoderStreams = 64;
/// The decoder keeps a record of some hundred bytes for each file: half a million files fill the largest
/// buffer, and are more than a package ever holds.
constexpr uint64_t kMostFiles = kSevenZipLargestBuffer / 128;

uint64_t littleEndian(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (size_t index = bytes.size(); index-- > 0;)
        value = value << 8 | bytes[index];
    return value;
}

uint32_t checksum(std::span<const uint8_t> bytes) {
    return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

/// Walks the header's structure. The first fault found is the verdict; reads after it give zero.
class HeaderWalker {
public:
    /// `packedBytes` is what lies between the start header and this header: the packed streams.
    HeaderWalker(std::span<const uint8_t> header, uint64_t packedBytes)
        : header_(header), packedBytes_(packedBytes) {}

    SevenZipHeaders walk() {
        switch (byte()) {
        case kHeader:
            header();
            break;
        case kEncodedHeader:
            streams(Unpacked::IntoMemory);
            break;
        default:
            fail(SevenZipHeaders::Damaged);
        }
        return verdict_;
    }

private:
    /// Where a stream's unpacked bytes go: a compressed header is decoded into memory whole.
    enum class Unpacked { ToFiles, IntoMemory };

    bool ok() const { return verdict_ == SevenZipHeaders::Fit; }
    uint64_t left() const { return header_.size() - at_; }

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
        const uint8_t first = byte();
        const int extra = std::countl_one(first);
        if (static_cast<uint64_t>(extra) > left()) {
            fail(SevenZipHeaders::Damaged);
            return 0;
        }
        uint64_t value = littleEndian(header_.subspan(at_, extra));
        at_ += extra;
        if (extra < 7)
            value |= static_cast<uint64_t>(first & (0x7F >> extra)) << (8 * extra);
        return value;
    }

    std::span<const uint8_t> take(uint64_t count) {
        if (count > left()) {
            fail(SevenZipHeaders::TooLarge);
            return {};
        }
        const auto bytes = header_.subspan(at_, count);
        at_ += count;
        return bytes;
    }

    /// A count of items that each take at least `bytesEach` of what is left.
    uint64_t count(uint64_t bytesEach = 1) {
        const uint64_t value = number();
        if (value > left() / bytesEach)
            fail(SevenZipHeaders::TooLarge);
        return ok() ? value : 0;
    }

    void expect(uint8_t property) {
        if (byte() != property)
            fail(SevenZipHeaders::Damaged);
    }

    void header() {
        uint8_t property = byte();
        if (property == kArchiveProperties) {
            for (uint8_t type = byte(); ok() && type != kEnd; type = byte())
                take(number());
            property = byte();
        }
        if (property == kAdditionalStreamsInfo) {
            streams(Unpacked::ToFiles);
            property = byte();
        }
        if (property == kMainStreamsInfo) {
            streams(Unpacked::ToFiles);
            property = byte();
        }
        if (property == kFilesInfo) {
            files();
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    void streams(Unpacked unpacked) {
        uint8_t property = byte();
        if (property == kPackInfo) {
            packInfo();
            property = byte();
        }
        std::vector<bool> folderHasChecksum;
        if (property == kUnpackInfo) {
            folderHasChecksum = unpackInfo(unpacked);
            property = byte();
        }
        if (property == kSubStreamsInfo) {
            subStreams(folderHasChecksum);
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    void packInfo() {
        const uint64_t position = number();
        const uint64_t streams = count();
        uint8_t property = byte();
        if (property == kSize) {
            uint64_t end = position;
            for (uint64_t stream = 0; ok() && stream < streams; ++stream) {
                const uint64_t size = number();
                if (end > packedBytes_ || size > packedBytes_ - end)
                    fail(SevenZipHeaders::TooLarge);
                end += size;
            }
            property = byte();
        }
        if (property == kCrc) {
            digests(streams);
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    /// Gives, for each folder, whether its unpacked stream has a checksum here.
    std::vector<bool> unpackInfo(Unpacked unpacked) {
        expect(kFolder);
        const uint64_t folders = count();
        if (byte() != 0) // Folders kept in another stream: the format's writers never do this.
            fail(SevenZipHeaders::Damaged);
        std::vector<uint64_t> outputs;
        for (uint64_t index = 0; ok() && index < folders; ++index)
            outputs.push_back(folder());
        expect(kCodersUnpackSize);
        for (const uint64_t streams : outputs) {
            for (uint64_t stream = 0; ok() && stream < streams; ++stream) {
                if (number() > kSevenZipLargestBuffer && unpacked == Unpacked::IntoMemory)
                    fail(SevenZipHeaders::TooLarge);
            }
        }
        std::vector<bool> hasChecksum(outputs.size());
        uint8_t property = byte();
        if (property == kCrc) {
            hasChecksum = digests(folders);
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
        return hasChecksum;
    }

    /// Gives the folder's number of output streams.
    uint64_t folder() {
        const uint64_t coders = count();
        if (coders == 0) {
            fail(SevenZipHeaders::Damaged);
            return 0;
        }
        uint64_t inputs = 0;
        uint64_t outputs = 0;
        for (uint64_t index = 0; ok() && index < coders; ++index) {
            const uint8_t flags = byte();
            const uint64_t id = coderId(take(flags & kIdLengthMask));
            const uint64_t coderInputs = flags & kComplexCoder ? number() : 1;
            const uint64_t coderOutputs = flags & kComplexCoder ? number() : 1;
            if (flags & kAlternativeMethods || coderInputs > kMostCoderStreams ||
                coderOutputs > kMostCoderStreams)
                fail(SevenZipHeaders::Damaged);
            inputs += coderInputs;
            outputs += coderOutputs;
            if (flags & kHasProperties)
                coderProperties(id, take(number()));
        }
        if (!ok() || outputs == 0 || inputs < outputs) {
            fail(SevenZipHeaders::Damaged);
            return 0;
        }
        const uint64_t bindPairs = outputs - 1;
        for (uint64_t pair = 0; ok() && pair < bindPairs; ++pair) {
            number();
            number();
        }
        const uint64_t packed = inputs - bindPairs;
        if (packed > 1) {
            for (uint64_t stream = 0; ok() && stream < packed; ++stream)
                number();
        }
        return ok() ? outputs : 0;
    }

    static uint64_t coderId(std::span<const uint8_t> id) {
        uint64_t value = 0;
        for (const uint8_t part : id.first(std::min<size_t>(id.size(), 8)))
            value = value << 8 | part;
        return value;
    }

    /// The dictionary of LZMA and LZMA2, and the model of PPMd, are allocated whole when decoding starts.
    void coderProperties(uint64_t id, std::span<const uint8_t> properties) {
        uint64_t memory = 0;
        if ((id == kLzma || id == kPpmd) && properties.size() >= 5) {
            memory = littleEndian(properties.subspan(1, 4));
        } else if (id == kLzma2 && !properties.empty()) {
            const uint8_t code = properties[0];
            if (code > kLzma2LargestDictionaryCode)
                return fail(SevenZipHeaders::Damaged);
            memory = code == kLzma2LargestDictionaryCode ? UINT32_MAX
                                                         : uint64_t{2u | (code & 1u)} << (code / 2 + 11);
        }
        if (memory > kSevenZipLargestBuffer)
            fail(SevenZipHeaders::TooLarge);
    }

    void subStreams(const std::vector<bool>& folderHasChecksum) {
        std::vector<uint64_t> perFolder(folderHasChecksum.size(), 1);
        uint8_t property = byte();
        if (property == kNumUnpackStream) {
            for (uint64_t& streams : perFolder)
                streams = ok() ? number() : 0;
            property = byte();
        }
        // Each stream but a folder's last has its size in what follows.
        uint64_t sized = 0;
        for (const uint64_t streams : perFolder) {
            if (streams > 1 && streams - 1 > left() - sized)
                return fail(SevenZipHeaders::TooLarge);
            sized += streams > 1 ? streams - 1 : 0;
        }
        if (property == kSize) {
            for (const uint64_t streams : perFolder) {
                for (uint64_t stream = 1; ok() && stream < streams; ++stream)
                    number();
            }
            property = byte();
        }
        if (property == kCrc) {
            uint64_t unknown = 0;
            for (size_t index = 0; index < perFolder.size(); ++index)
                unknown += perFolder[index] == 1 && folderHasChecksum[index] ? 0 : perFolder[index];
            digests(unknown);
            property = byte();
        }
        if (property != kEnd)
            fail(SevenZipHeaders::Damaged);
    }

    /// Which of `count` streams have a checksum, then the checksums.
    std::vector<bool> digests(uint64_t count) {
        if (count > left() * 8) {
            fail(SevenZipHeaders::TooLarge);
            return {};
        }
        std::vector<bool> defined(count, true);
        if (byte() == 0) {
            const auto bits = take((count + 7) / 8);
            for (uint64_t index = 0; ok() && index < count; ++index)
                defined[index] = bits[index / 8] & (0x80 >> (index % 8));
        }
        take(4 * std::ranges::count(defined, true));
        return defined;
    }

    void files() {
        if (number() > kMostFiles)
            fail(SevenZipHeaders::TooLarge);
        for (uint64_t type = number(); ok() && type != kEnd; type = number())
            take(number());
    }

    std::span<const uint8_t> header_;
    uint64_t packedBytes_;
    size_t at_ = 0;
    SevenZipHeaders verdict_ = SevenZipHeaders::Fit;
};

} // namespace

SevenZipHeaders checkSevenZipHeaders(const std::string& fullPath) {
    std::error_code unknown;
    const uint64_t fileSize = std::filesystem::file_size(fullPath, unknown);
    std::ifstream file(fullPath, std::ios::binary);
    uint8_t start[kStartHeaderBytes];
    if (unknown || !file.read(reinterpret_cast<char*>(start), sizeof start) ||
        std::memcmp(start, kSignature, sizeof kSignature) != 0)
        return SevenZipHeaders::NotSevenZip;
    const std::span<const uint8_t> fields(start);
    if (checksum(fields.subspan(12, 20)) != littleEndian(fields.subspan(8, 4)))
        return SevenZipHeaders::Damaged;
    const uint64_t offset = littleEndian(fields.subspan(12, 8));
    const uint64_t size = littleEndian(fields.subspan(20, 8));
    const uint64_t afterStart = fileSize - kStartHeaderBytes;
    if (offset > afterStart || size > afterStart - offset)
        return SevenZipHeaders::Damaged;
    if (size == 0)
        return SevenZipHeaders::Fit; // an archive without entries
    if (size > kSevenZipLargestBuffer)
        return SevenZipHeaders::TooLarge;

    std::vector<uint8_t> header(size);
    file.seekg(static_cast<std::streamoff>(kStartHeaderBytes + offset));
    if (!file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size())))
        return SevenZipHeaders::Damaged;
    if (checksum(header) != littleEndian(fields.subspan(28, 4)))
        return SevenZipHeaders::Damaged;
    return HeaderWalker(header, offset).walk();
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
    return "?";
}

} // namespace qv
