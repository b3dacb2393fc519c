/*
 * Turns one container into a set of readers that can later upload the picture or its mask.
 * unzipG3ZData inflates the file and hands the result to decodeData, which parses the header and
 * passes the trunks one by one to visitTrunk. That sorts each readable trunk into colours_ or
 * masks_ by family, and uploadFirst later tries the entries of one map. The readers point into the
 * bytes of file_, so the two must be kept and dropped together.
 */
#include "quivanelab/tex/compressed/M3ZTextureData.h"

#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/tex/PowerOfTwo.h"
#include "quivanelab/tex/compressed/M3ZHeader.h"

#include <zlib.h>

#include <algorithm>

namespace qv {

namespace {

constexpr size_t kInflatedSizeOffset = 4;
constexpr size_t kStreamOffset = 8;
/// No deflate stream grows by more.
constexpr uint64_t kMaxInflation = 1032;
/// Twice the largest texture that a phone takes, uncompressed.
constexpr uint32_t kMaxInflatedSize = 128 << 20;

struct TrunkKind {
    std::string_view name;
    TextureFamily family;
    bool mask = false;
};

constexpr TrunkKind kTrunkKinds[] = {
    {"PVR4", TextureFamily::Pvr},       {"PVR2", TextureFamily::Pvr}, {"PVR1", TextureFamily::Pvr},
    {"PVRA", TextureFamily::Pvr, true}, {"ATCE", TextureFamily::Atc}, {"ATCI", TextureFamily::Atc},
    {"ATC3", TextureFamily::Atc},       {"ETC1", TextureFamily::Etc}, {"ETCA", TextureFamily::Etc, true},
    {"DXT1", TextureFamily::Dxt},       {"DXT3", TextureFamily::Dxt}, {"DXT5", TextureFamily::Dxt},
};

/// False unless the stream inflates to exactly the size that the file states.
FileData inflate(std::span<const uint8_t> file) {
    if (file.size() < kStreamOffset)
        return {};
    const uint32_t size = ConvertBytesToU32(&file[kInflatedSizeOffset]);
    const auto stream = file.subspan(kStreamOffset);
    // The stated size is held against the stream before memory is allocated for it: 10 stream
    // bytes may state at most 10320.
    if (size > kMaxInflatedSize || size > stream.size() * kMaxInflation)
        return {};
    FileData inflated = FileData::allocate(size);
    uLongf length = size;
    if (!inflated || uncompress(inflated.data.get(), &length, stream.data(), stream.size()) != Z_OK)
        return {};
    // uncompress sets length to the bytes it wrote, so a stream that ends short of the stated size
    // is dropped here; a longer one has already failed.
    return length == size ? std::move(inflated) : FileData{};
}

} // namespace

bool M3ZTextureData::decodeData(FileData file) {
    releaseData();
    M3ZHeader header;
    if (!header.init(file.bytes()) || !isTextureSize(header.width, header.height))
        return false;
    // The spans in the trunks point into this file, so it is kept before the readers are built on
    // them.
    file_ = std::move(file);
    layout_.width = uint32_t(header.width);
    layout_.height = uint32_t(header.height);
    hasAlpha_ = header.hasAlpha;
    for (const M3ZTrunk& trunk : header.trunks) {
        if (!visitTrunk(trunk))
            break;
    }

    const bool readable = !colours_.empty() || !masks_.empty();
    if (readable && isTextureSize(getPowW(), getPowH()) && isTextureSize(getUsedW(), getUsedH()))
        return true;
    releaseData();
    return false;
}

bool M3ZTextureData::visitTrunk(const M3ZTrunk& trunk) {
    usedWidth_ = uint32_t(trunk.usedWidth);
    usedHeight_ = uint32_t(trunk.usedHeight);
    layout_.storageWidth = qvNextPOT(uint32_t(trunk.dataWidth));
    layout_.storageHeight = qvNextPOT(uint32_t(trunk.dataHeight));

    const TrunkKind* kind = std::ranges::find(kTrunkKinds, trunk.kind, &TrunkKind::name);
    if (kind == std::end(kTrunkKinds))
        return true;
    auto reader = TextureReader::parse(kind->family, trunk.data);
    if (!reader)
        return true;
    layout_.format = reader->getFormat();
    (kind->mask ? masks_ : colours_)[kind->family] = std::move(reader);
    // ATC and DXT carry their own alpha, so no mask follows.
    return kind->family != TextureFamily::Atc && kind->family != TextureFamily::Dxt;
}

bool M3ZTextureData::unzipG3ZData(FileData file) {
    FileData inflated = inflate(file.bytes());
    return inflated && decodeData(std::move(inflated));
}

// The map runs in the order of the TextureFamily values, which makes that enum's order the order
// of preference. An empty map gives false.
bool M3ZTextureData::uploadFirst(const Readers& readers, uint32_t glName) {
    return std::ranges::any_of(readers,
                               [=](const auto& entry) { return entry.second->createGLTexture(glName); });
}

// The readers go first, as they refer to bytes of the file.
void M3ZTextureData::releaseData() {
    colours_.clear();
    masks_.clear();
    file_ = {};
}

} // namespace qv
