/*
 * Loads a picture and registers it under a name as a nine-part background; a picture that fails to
 * load leaves the registry as it was.
 */
#include "Classes/res/MyUILayerRectManager.h"

#include "quivanelab/g2d/IImage.h"

namespace quivane {

qv::UILayerRect* loadUILayerRect(const std::string& name, const std::string& imagePath, qv::UILayerStyle,
                                 uint16_t size) {
    auto image = qv::IImage::createFromFile(imagePath);
    if (!image)
        return nullptr;
    return qv::UILayerRectManager::getInstance()->addRect(
        name, qv::UILayerRect::createWithImage(std::move(image), qv::UILayerStyle::All9, size));
}

} // namespace quivane
