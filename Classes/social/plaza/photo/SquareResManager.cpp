/*
 * Finds photos by file name and builds the plaza's fixed pictures. A photo is looked for in the
 * memory map, then in the cache folder that `PhotoRequest` fills, and last it is requested from
 * the service. That last step gives null at once, so the caller has to ask again when a listener
 * of `PhotoRequest` hears of the download. Frames, icons and sprites are made from resource paths
 * and bypass the map.
 */
#include "Classes/social/plaza/photo/SquareResManager.h"

#include "Classes/social/JsonText.h"
#include "Classes/social/plaza/photo/PhotoRequest.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Image.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr char kCacheFolder[] = "res/cache/";

/// A photo's image. Its texture keeps no decoded copy: after a lost context it is filled again from the
/// encoded bytes, which the image keeps.
class PhotoImage final : public qv::IImage, private qv::QVTexture2DListener {
public:
    static std::unique_ptr<PhotoImage> create(const char* data, int length) {
        std::unique_ptr<PhotoImage> image(new PhotoImage(std::vector<uint8_t>(data, data + length)));
        if (!image->getTexture2D()->initWithLoader(image.get()))
            return nullptr;
        return image;
    }

    // The base class still holds the texture when `bytes_` is gone, so the texture must first
    // forget this listener.
    ~PhotoImage() override { getTexture2D()->setContentListener(nullptr); }

private:
    explicit PhotoImage(std::vector<uint8_t> bytes)
        : IImage(std::make_unique<qv::QVTexture2D>(engine::defaultAlphaPixelFormat(), true,
                                                   engine::TextureParameters::kClampToEdge)),
          bytes_(std::move(bytes)) {}

    // The bytes are read as JPEG. False means that either the decoding or the filling of the
    // texture failed.
    bool onContentReload(qv::QVTexture2D* texture) override {
        engine::Image decoded;
        return decoded.initWithImageData(bytes_, engine::Image::Format::Jpeg) &&
               texture->initWithImageData(&decoded);
    }

    std::vector<uint8_t> bytes_;
};

} // namespace

namespace SquareUtils {

// The check comes first because the bytes are copied as the range from `data` to `data + length`,
// which needs a real pointer and no negative length.
std::unique_ptr<qv::IImage> createIImageWithData(const char* data, int length) {
    if (!data || length <= 0)
        return nullptr;
    return PhotoImage::create(data, length);
}

} // namespace SquareUtils

qv::SharedImage SquareResManager::getPhotoImageWithPath(const std::string& path) {
    const std::string name = getFileNameFromPath(path);
    if (name.empty())
        return nullptr;
    if (const auto found = m_pImages.find(name); found != m_pImages.end())
        return found->second;
    // The map was asked before this check, so a picture from `addPhotoImage` is found even under a
    // path that cannot be fetched. A missing, empty or undecodable cache file falls through to the
    // download.
    if (isFetchableFilePath(path)) {
        if (auto file = qv::FileControl::createFileControl(kCacheFolder + name, "rb")) {
            const uint32_t size = file->getFileSize();
            if (const uint8_t* bytes = file->getFileData(); bytes && size > 0) {
                if (auto image =
                        SquareUtils::createIImageWithData(reinterpret_cast<const char*>(bytes), int(size))) {
                    qv::SharedImage shared(std::move(image));
                    addPhotoImage(path, shared);
                    return shared;
                }
            }
        }
    }
    PhotoRequest::getInstance()->downloadPhoto(path);
    return nullptr;
}

void SquareResManager::addPhotoImage(const std::string& path, qv::SharedImage image) {
    const std::string name = getFileNameFromPath(path);
    // Nulls are kept out, so a hit in the map is not a null image. An image already under that
    // name is replaced.
    if (name.empty() || !image)
        return;
    m_pImages[name] = std::move(image);
}

void SquareResManager::releaseAllPhotoImages() {
    m_pImages.clear();
}

std::unique_ptr<qv::UILayerRect> SquareResManager::createLayerRectWithPath(const std::string& path) {
    return ui::UEEditDecode::getInstance()->createUILayoutRectFormImage(path, qv::UILayerStyle::Back4, 8);
}

std::unique_ptr<qv::UILayerRect> SquareResManager::createLayerRectWithImage(qv::SharedImage image) {
    // The photo cache keeps the picture.
    auto rect = qv::UILayerRect::createWithImage(std::move(image), qv::UILayerStyle::Back4, 0);
    rect->setAutoReleaseData(false);
    return rect;
}

namespace {

// With the frame's numbers a man gets `gc_17.png` and a woman `gc_18.png`.
std::unique_ptr<qv::UILayerRect> pictureOfSex(bool isMan, int man, int woman) {
    return SquareResManager::createLayerRectWithPath(
        qv::stringFormat("big_picture/guangchang/gc_{0%d}.png", isMan ? man : woman));
}

} // namespace

std::unique_ptr<qv::UILayerRect> SquareResManager::getFrameWithSex(bool isMan) {
    return pictureOfSex(isMan, 17, 18);
}

std::unique_ptr<qv::UILayerRect> SquareResManager::getPhotoWithSex(bool isMan) {
    return pictureOfSex(isMan, 6, 7);
}

// The order is reversed here: 2 is the man's picture and 1 the woman's.
std::unique_ptr<qv::UILayerRect> SquareResManager::getSexIcon(bool isMan) {
    return pictureOfSex(isMan, 2, 1);
}

// Flips the sprite top to bottom through its Y scale, so a caller that sets that scale later has
// to keep the sign.
engine::Node* SquareResManager::createSpriteWithPath(const std::string& path) {
    engine::Node* sprite = ui::UIResourcesManage::create(path, false);
    if (sprite)
        sprite->setScaleY(-1);
    return sprite;
}

} // namespace quivane
