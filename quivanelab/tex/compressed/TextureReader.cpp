/*
 * Maps a family to its reader class and runs that class's own parse method over the bytes.
 */
#include "quivanelab/tex/compressed/TextureReader.h"

#include "quivanelab/tex/compressed/TextureATC.h"
#include "quivanelab/tex/compressed/TextureDXT.h"
#include "quivanelab/tex/compressed/TextureETC.h"
#include "quivanelab/tex/compressed/TexturePVR.h"

namespace qv {

namespace {

using Bytes = std::span<const uint8_t>;

// Reader is deduced from the member pointer, so a call names only the method. A reader whose
// method returns false is destroyed here.
template <typename Reader> std::unique_ptr<Reader> parseWith(bool (Reader::*unpack)(Bytes), Bytes file) {
    auto reader = std::make_unique<Reader>();
    return ((*reader).*unpack)(file) ? std::move(reader) : nullptr;
}

} // namespace

std::unique_ptr<TextureReader> TextureReader::parse(TextureFamily family, Bytes file) {
    switch (family) {
    case TextureFamily::Pvr:
        return parseWith(&TexturePVR::unpackPVRData, file);
    case TextureFamily::Atc:
        return parseWith(&TextureATC::InitATCData, file);
    case TextureFamily::Etc:
        return parseWith(&TextureETC::unpackETCData, file);
    case TextureFamily::Dxt:
        return parseWith(&TextureDXT::unpackDXTData, file);
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return nullptr;
}

} // namespace qv
