/*
 * Holds one parsed file until its single upload. Each decodeData picks a family, and adopt takes
 * the reader, its sizes and the file together; initGLData then uploads and lets go of both.
 */
#include "quivanelab/tex/compressed/SingleFormatData.h"

#include "quivanelab/tex/PowerOfTwo.h"

namespace qv {

bool SingleFormatData::initGLData(uint32_t glName) {
    const bool uploaded = reader_ && reader_->createGLTexture(glName);
    // The reader goes before the file whose bytes it refers to. A second call finds no reader and
    // returns false.
    reader_.reset();
    file_ = {};
    return uploaded;
}

// The file comes by reference and is moved only once a reader exists, so a rejected file changes
// nothing here.
bool SingleFormatData::adopt(std::unique_ptr<TextureReader> reader, FileData& file) {
    if (!reader)
        return false;
    usedWidth_ = reader->getWidth();
    usedHeight_ = reader->getHeight();
    layout_ = {usedWidth_, usedHeight_, usedWidth_, usedHeight_, reader->getFormat()};
    hasAlpha_ = reader->getHasAlpha();
    reader_ = std::move(reader);
    file_ = std::move(file);
    return true;
}

bool PVRTextureData::decodeData(FileData file) {
    return adopt(TextureReader::parse(TextureFamily::Pvr, file.bytes()), file);
}

bool ATCTextureData::decodeData(FileData file) {
    if (!adopt(TextureReader::parse(TextureFamily::Atc, file.bytes()), file))
        return false;
    // The used size is set from qvNextPOT too, while layout_.width and layout_.height stay as the
    // file gave them.
    usedWidth_ = layout_.storageWidth = qvNextPOT(getWidth());
    usedHeight_ = layout_.storageHeight = qvNextPOT(getHeight());
    return true;
}

bool ETCTextureData::decodeData(FileData file) {
    return adopt(TextureReader::parse(TextureFamily::Etc, file.bytes()), file);
}

bool DXTTextureData::decodeData(FileData file) {
    return adopt(TextureReader::parse(TextureFamily::Dxt, file.bytes()), file);
}

} // namespace qv
