// The lists of downloadable packages and of sound files.

#include "Classes/update/packages/PackageList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quivane::hasListMarkers(text);
    quivane::parsePackageList(text);
    quivane::parseSoundList(text);
    return 0;
}
