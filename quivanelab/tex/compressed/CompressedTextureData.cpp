/*
 * Picks a reader by the path's ending, loads the file and returns the parsed data, or null. The
 * file is loaded only after an ending matches, so other paths cost no reading.
 */
#include "quivanelab/tex/compressed/CompressedTextureData.h"

#include "quivanelab/file/LoadData.h"
#include "quivanelab/tex/compressed/M3ZTextureData.h"
#include "quivanelab/tex/compressed/SingleFormatData.h"

namespace qv {

namespace {

// `decode` is a parameter so that one class can serve two endings, as `M3ZTextureData` does. When
// it fails, the half-filled object is destroyed.
template <typename Data, bool (Data::*decode)(FileData) = &Data::decodeData>
std::unique_ptr<CompressedTextureData> read(FileData file) {
    auto data = std::make_unique<Data>();
    return ((*data).*decode)(std::move(file)) ? std::move(data) : nullptr;
}

struct FileKind {
    std::string_view ending;
    std::unique_ptr<CompressedTextureData> (*read)(FileData file);
};

constexpr FileKind kFileKinds[] = {
    {".m3z", read<M3ZTextureData>}, {".g3z", read<M3ZTextureData, &M3ZTextureData::unzipG3ZData>},
    {".pvr", read<PVRTextureData>}, {".atc", read<ATCTextureData>},
    {".ktx", read<ETCTextureData>}, {".dds", read<DXTTextureData>},
};

} // namespace

std::unique_ptr<CompressedTextureData>
CompressedTextureData::createCompressedTextureDataWithFile(std::string_view path) {
    for (const FileKind& kind : kFileKinds) {
        // The comparison is case-sensitive: "a.pvr" matches, "a.PVR" does not.
        if (path.ends_with(kind.ending)) {
            FileData file = loadData(path);
            return file ? kind.read(std::move(file)) : nullptr;
        }
    }
    return nullptr;
}

} // namespace qv
