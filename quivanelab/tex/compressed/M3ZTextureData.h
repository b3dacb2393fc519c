#pragma once

// Compressed data from the framework's own container, which holds one picture in one or more families and
// perhaps an alpha mask: plain as ".m3z", or deflated as a whole as ".g3z".

#include "quivanelab/tex/compressed/CompressedTextureData.h"
#include "quivanelab/tex/compressed/TextureReader.h"

#include <map>

namespace qv {

struct M3ZTrunk;

class M3ZTextureData final : public CompressedTextureData {
public:
    /// True when at least one trunk can be read.
    bool decodeData(FileData file) override;
    /// The same for a ".g3z" file.
    virtual bool unzipG3ZData(FileData file);

    /// Each uploads the first of PVR, ATC, ETC and DXT that is there and that the GPU takes.
    bool initGLData(uint32_t glName) override { return uploadFirst(colours_, glName); }
    bool initMaskGLData(uint32_t glName) override { return uploadFirst(masks_, glName); }
    bool hasMask() const override { return !masks_.empty(); }

    virtual void releaseData();

private:
    using Readers = std::map<TextureFamily, std::unique_ptr<TextureReader>>;

    static bool uploadFirst(const Readers& readers, uint32_t glName);
    /// False when the trunks after this one are not to be looked at.
    bool visitTrunk(const M3ZTrunk& trunk);

    FileData file_;
    Readers colours_;
    Readers masks_;
};

} // namespace qv
