/*
 * Reads a header and its list of trunks from a file in memory, in either of two layouts told apart
 * by the version. The trunks' data refers to the file's bytes, which must outlive it.
 */
#include "quivanelab/tex/compressed/M3ZHeader.h"

#include "quivanelab/core/io/IODeserialize.h"

namespace qv {

namespace {

using Read = LittleIODeserialize;

constexpr std::string_view kMagic = "QV3Z";
constexpr uint32_t kCurrentVersion = 256;
constexpr size_t kMinFileSize = 33;
/// A trunk of the older layout without data.
constexpr int kMinTrunkSize = 21;
constexpr int kTagBytes = 4;

M3ZTrunk readTrunk(InputStream& in) {
    M3ZTrunk trunk;
    trunk.kind = in.readTag(kTagBytes);
    trunk.flag = Read::getBool(&in);
    trunk.dataWidth = Read::getS32(&in);
    trunk.dataHeight = Read::getS32(&in);
    trunk.usedWidth = Read::getS32(&in);
    trunk.usedHeight = Read::getS32(&in);
    trunk.name = Read::getString(&in);
    return trunk;
}

// These trunks carry no used size or name of their own. The size comes from the header, whose
// width and height must therefore be read first.
M3ZTrunk readOlderTrunk(InputStream& in, const M3ZHeader& header) {
    M3ZTrunk trunk;
    trunk.kind = in.readTag(kTagBytes);
    in.skip(sizeof(uint32_t));
    trunk.flag = Read::getBool(&in);
    trunk.dataWidth = Read::getS32(&in);
    trunk.dataHeight = Read::getS32(&in);
    trunk.usedWidth = header.width;
    trunk.usedHeight = header.height;
    return trunk;
}

} // namespace

bool M3ZHeader::init(std::span<const uint8_t> file) {
    *this = {};
    ByteArrayInputStream in(file);
    if (file.size() < kMinFileSize || in.readTag(kTagBytes) != kMagic)
        return false;
    // Any other version is read as the older layout, not refused.
    const bool current = Read::getU32(&in) == kCurrentVersion;
    width = Read::getS32(&in);
    height = Read::getS32(&in);
    hasAlpha = Read::getBool(&in);
    if (current)
        name = Read::getString(&in);

    const int32_t count = Read::getS32(&in);
    // The count is checked before the loop relies on it. The 21 bytes are tag 4, skipped word 4,
    // flag 1, two sizes 8 and length 4; a current trunk is never smaller.
    if (!in.canHold(count, kMinTrunkSize))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        M3ZTrunk trunk = current ? readTrunk(in) : readOlderTrunk(in, *this);
        const int32_t length = Read::getS32(&in);
        // `subspan` does not check its range, so the length has to be checked first.
        if (!in.canHold(length))
            return false;
        trunk.data = file.subspan(size_t(in.position()), size_t(length));
        in.skip(length);
        trunks.push_back(std::move(trunk));
    }
    // The field reads are not checked one by one, so this is what reports a file that ended early.
    // After false, the fields may be partly filled.
    return !in.truncated();
}

} // namespace qv
