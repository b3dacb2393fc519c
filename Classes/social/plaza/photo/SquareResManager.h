#pragma once

// The plaza's pictures: the decoded photos by file name, read from the cache folder or downloaded when
// missing, and the fixed frames, placeholders and icons that depend on a player's sex. GL thread only.

#include "Classes/social/JsonText.h"
#include "quivanelab/ui/SharedImage.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace qv {
class IImage;
class UILayerRect;
} // namespace qv

namespace quivane {

class SquareResManager {
public:
    /// The photo, or null while it is being fetched: the caller draws a placeholder and asks again when a
    /// download of that file name has been reported.
    static qv::SharedImage getPhotoImageWithPath(const std::string& path);
    static void addPhotoImage(const std::string& path, qv::SharedImage image);
    static void releaseAllPhotoImages();
    static size_t photoImageCount() { return m_pImages.size(); }

    static std::unique_ptr<qv::UILayerRect> getFrameWithSex(bool isMan);
    static std::unique_ptr<qv::UILayerRect> getPhotoWithSex(bool isMan);
    static std::unique_ptr<qv::UILayerRect> getSexIcon(bool isMan);
    static std::unique_ptr<qv::UILayerRect> createLayerRectWithPath(const std::string& path);
    /// The photo stretched over a component's background.
    static std::unique_ptr<qv::UILayerRect> createLayerRectWithImage(qv::SharedImage image);
    /// An upright sprite of that UI picture, for a flipped layout canvas; null when there is none.
    static engine::Node* createSpriteWithPath(const std::string& path);

private:
    /// The decoded photos of the whole process, keyed by file name: two paths that end in one name share an
    /// entry.
    static inline std::map<std::string, qv::SharedImage> m_pImages;
};

namespace SquareUtils {

// The readers of the service's replies and of a photo's path are those the voice client shares.
using quivane::getFileNameFromPath;
using quivane::getJsonValueFromKey;

/// A JPEG decoded into an image that owns its texture and decodes the bytes again after a lost context.
/// Null when they do not decode. The caller keeps its bytes.
std::unique_ptr<qv::IImage> createIImageWithData(const char* data, int length);

} // namespace SquareUtils

} // namespace quivane
