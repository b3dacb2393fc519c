// The reader's caches, and the pictures, backgrounds and effects that it makes from them.

#include "engine/base/Log.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/G2DStudio.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

namespace qv_uiedit {
namespace {

using qv::UILayerImage;
using qv::UILayerRect;
using qv::UILayerStyle;

constexpr char kAtlasMark = '#';
constexpr char kSpriteMark = '@';

/// What follows the mark, cut at "|"; nothing without the mark.
std::vector<std::string> fieldsOf(std::string_view reference, char mark) {
    // The mark itself is cut off before the split, so "#icons.xml|main|3" with '#' gives
    // "icons.xml", "main" and "3". Callers check the number of fields before they index them,
    // because a reference without the mark gives an empty list.
    return reference.starts_with(mark) ? qv::stringSplit(reference.substr(1), "|")
                                       : std::vector<std::string>();
}

/// The picture goes to the background, which shares it; the layer image, dropped after, lets go of it.
void showPicture(UILayerRect& background, UILayerImage& picture, uint16_t clip) {
    // A tile's layer image arrives with this flag set, so it is cleared before the background
    // takes its share of the picture.
    picture.releaseData = false;
    background.setImage(picture.path, picture.image, clip, picture.region);
}

int kilobytes(uint64_t bytes) {
    // Rounds down: 2047 bytes count as 1 KB.
    return int(bytes / 1024);
}

// Sums exact bytes. A null entry is a picture known to be missing and adds nothing.
template <typename Cache> uint64_t bytesOf(const Cache& cache) {
    uint64_t total = 0;
    for (const auto& [name, entry] : cache)
        total += entry ? entry->getMemSize() : 0;
    return total;
}

/// Logs a line for each entry, and gives the sum of the lines.
template <typename Cache> int logSizes(const Cache& cache) {
    // Each entry is rounded down before it is added, so the sum can lie below the true size: two
    // entries of 1536 bytes are logged as 1 KB each and give 2, although together they fill 3 KB.
    int total = 0;
    for (const auto& [name, entry] : cache) {
        if (!entry)
            continue;
        const int size = kilobytes(entry->getMemSize());
        engine::log("---------%s => %d KB", name.c_str(), size);
        total += size;
    }
    return total;
}

} // namespace

// The caches

qv::SharedImage UIEdit::getUIResImage(const std::string& name) {
    if (name.empty())
        return nullptr;
    // One lookup both finds and reserves the entry. A new entry starts as null and stays null if
    // loading fails, so the next request finds it and does not go to the file again.
    const auto [entry, isNew] = images_.try_emplace(name);
    if (isNew)
        entry->second = qv::IImage::createFromFile(resourcePath(name));
    return entry->second;
}

qv::CellResource* UIEdit::getCellResource(const std::string& resourceFile) {
    // The pointer stays the cache's. It is good until `releaseAllImages`, or longer while a tile
    // handle from `getUIResCPJ` shares the resource.
    if (const auto cached = resources_.find(resourceFile); cached != resources_.end())
        return cached->second.get();
    auto resource = std::make_shared<qv::CellResource>();
    // Returns before anything is cached, so a later request tries the file again.
    if (!qv::CellResource::initCellResourceXML(resourcePath(resourceFile), resource.get(), false, false))
        return nullptr;
    return resources_.emplace(resourceFile, std::move(resource)).first->second.get();
}

// Plain pointers from `getCellResource` must not be used after this unless a tile handle still
// shares their resource. The names of missing pictures are forgotten too, so they are looked for
// again.
void UIEdit::releaseAllImages() {
    images_.clear();
    resources_.clear();
}

uint64_t UIEdit::getMemSize() const {
    // A resource that was dropped from the cache but is kept by a tile handle is no longer
    // counted.
    return bytesOf(images_) + bytesOf(resources_) + (studio_ ? studio_->getMemSize() : 0);
}

void UIEdit::dumpResourceInfo() const {
    engine::log("------------------begin UI dumpResourceInfo ----------");
    int total = logSizes(images_);
    total += logSizes(resources_);
    // This total covers the two caches; the closing line adds the studio's share.
    engine::log("------------------UI total memory  %d KB-----------", total);
    engine::log("------------------end UI dumpResourceInfo total memory  %d KB-----------",
                total + (studio_ ? kilobytes(studio_->getMemSize()) : 0));
}

// References

std::string UIEdit::atlasReference(const std::string& resourceFile, const std::string& group, int index) {
    // `getUILayerImage` splits this text again at "|", so neither name may contain that character.
    return kAtlasMark + resourceFile + "|" + group + "|" + qv::intToString(index);
}

// On false, `image` and `clip` are left as they were. An empty file name never reaches the loader,
// and an image set that is not a `TilesGroup` counts as missing. Valid indices run from 0 to the
// count less one.
bool UIEdit::getUIResCPJ(const std::string& resourceFile, const std::string& group, int index,
                         qv::SharedImage& image, qv::Rectangle2D& clip) {
    qv::CellResource* resource = resourceFile.empty() ? nullptr : getCellResource(resourceFile);
    const auto* tiles = resource ? dynamic_cast<qv::TilesGroup*>(resource->getImages(group)) : nullptr;
    if (!tiles || !tiles->getTextuer2D() || index < 0 || index >= tiles->getCount())
        return false;

    // The texture belongs to the resource, which the handle therefore keeps.
    const auto cached = resources_.find(resourceFile);
    // `getCellResource` gives only a plain pointer, so the shared one is fetched from the cache.
    // An override that returns a resource from elsewhere leaves this null, and must then keep that
    // resource alive itself.
    const auto kept = cached == resources_.end() ? nullptr : cached->second;
    // The deleter holds the share in the resource, so the texture outlives each handle on it, even
    // after the cache has been emptied.
    image = {qv::IImage::wrap(tiles->getTextuer2D()).release(),
             [kept](qv::IImage* handle) { delete handle; }};
    clip = tiles->getClipRect(index);
    return true;
}

qv::CSpriteMeta* UIEdit::getUIResSprite(const std::string& reference, uint16_t& animation) {
    const auto fields = fieldsOf(reference, kSpriteMark);
    // All four fields are needed before anything is loaded. `animation` is written only when the
    // sprite is found, so the caller sets its own default first.
    const qv::CellResource* resource = fields.size() >= 4 ? getCellResource(fields[0]) : nullptr;
    qv::CSpriteMeta* sprite = resource ? resource->getSpriteMeta(fields[1], fields[2]) : nullptr;
    if (sprite)
        animation = uint16_t(qv::stringToInt(fields[3]));
    return sprite;
}

std::unique_ptr<UILayerImage> UIEdit::getUILayerImage(const std::string& reference) {
    qv::SharedImage image;
    qv::Rectangle2D region;
    // A tile's handle is the layer image's own; a whole picture stays the cache's.
    const bool ownsImage = reference.starts_with(kAtlasMark);
    if (ownsImage) {
        // Fields after the third are ignored.
        const auto fields = fieldsOf(reference, kAtlasMark);
        if (fields.size() < 3 ||
            !getUIResCPJ(fields[0], fields[1], qv::stringToInt(fields[2]), image, region))
            return nullptr;
    } else {
        // An empty reference ends here as well, and gives null.
        image = getUIResImage(reference);
        if (!image)
            return nullptr;
        // A whole picture is shown from corner to corner, while a tile brings its own clip
        // rectangle.
        region = {0, 0, image->getWidth(), image->getHeight()};
    }
    auto picture = std::make_unique<UILayerImage>();
    picture->releaseData = ownsImage;
    picture->image = std::move(image);
    picture->region = region;
    picture->path = reference;
    return picture;
}

std::unique_ptr<UILayerImage> UIEdit::createUILayerImageFromAtlas(const std::string& resourceFile,
                                                                  const std::string& group, int index) {
    // Goes through the text form, so a tile named in code and one named in a layout take the same
    // path.
    return getUILayerImage(atlasReference(resourceFile, group, index));
}

engine::Node* UIEdit::getEffectNode(qv::UICompoment* component, const std::string& reference) {
    const auto fields = qv::stringSplit(reference, "|");
    int32_t id = 0;
    // Only the first field counts: "12|fire" asks for effect 12. Text that is not a number gives
    // null.
    if (!studio_ || fields.empty() || !qv::stringToInt(fields[0], &id))
        return nullptr;
    qv::ParticleSystem* effect = studio_->createEffect(id);
    if (!effect)
        return nullptr;
    // The range is relative to the effect's position. For a component of 200 by 100 the effect
    // sits at (100, 50) and its range is {-100, -50, 200, 100}, which is the component's whole
    // area. The effect is not added to the component here.
    const engine::Point centre{component->getWidth() / 2, component->getHeigh() / 2};
    effect->setPosition(centre);
    effect->setRange({-centre.x, -centre.y, component->getWidth(), component->getHeigh()});
    return effect;
}

// Backgrounds

std::unique_ptr<UILayerRect> UIEdit::getLayout(const qv::XMLNode* element, UEComponent*) {
    if (!element)
        return nullptr;
    const Attributes attributes(*element);
    auto background = std::make_unique<UILayerRect>(getUILayerStyle(attributes.text("style")));
    // The styles Null and Color show no picture, so picture attributes on such an element are not
    // read and load nothing.
    if (background->style != UILayerStyle::Null && background->style != UILayerStyle::Color)
        readPicture(*element, *background);
    // Without the attribute the background keeps its own default.
    if (attributes.has("repeat"))
        background->repeat = attributes.flag("repeat");
    background->setAutoReleaseData(false);
    background->fillColor = attributes.color("bgc");
    background->borderColor = attributes.color("bdc");
    return background;
}

/// The first of the three attributes that is present decides, even if it names nothing.
void UIEdit::readPicture(const qv::XMLNode& element, UILayerRect& background) {
    const Attributes attributes(element);
    const auto clip = uint16_t(attributes.integer("clip"));
    // A sprite does not use `clip`.
    if (attributes.has("sprite")) {
        uint16_t animation = 0;
        if (qv::CSpriteMeta* sprite = getUIResSprite(attributes.text("sprite"), animation))
            background.setSprite(sprite, animation);
    } else if (attributes.has("atlas")) {
        if (auto picture = getUILayerImage(attributes.text("atlas")))
            showPicture(background, *picture, clip);
    } else if (attributes.has("img")) {
        // The name is stored before loading, so it remains on the background even when the picture
        // is missing.
        background.imageName = attributes.text("img");
        if (qv::SharedImage image = getUIResImage(background.imageName))
            background.setImage(background.imageName, std::move(image), clip);
    }
}

std::unique_ptr<UILayerRect> UIEdit::createUILayoutRectFromAtlas(const std::string& resourceFile,
                                                                 const std::string& group, int index,
                                                                 UILayerStyle style, uint16_t clip,
                                                                 engine::Size* size) {
    // When the tile is missing the background comes back without a picture and `size` is not
    // written, so the caller sets it beforehand.
    auto background = std::make_unique<UILayerRect>(style);
    if (auto picture = getUILayerImage(atlasReference(resourceFile, group, index))) {
        showPicture(*background, *picture, clip);
        // Measured only after the picture is in place, since the preferred size is to be the
        // tile's.
        if (size)
            *size = background->getPreferSize();
    }
    return background;
}

std::unique_ptr<UILayerRect> UIEdit::createUILayoutRectFormImage(const std::string& name, UILayerStyle style,
                                                                 uint16_t clip) {
    auto background = std::make_unique<UILayerRect>(style);
    // An empty or missing name leaves a background that has only its style.
    if (qv::SharedImage image = getUIResImage(name))
        background->setImage(name, std::move(image), clip);
    background->setAutoReleaseData(false);
    return background;
}

std::unique_ptr<UILayerRect> UIEdit::createUILayoutRectFormSprite(const std::string& resourceFile,
                                                                  const std::string& imageSet,
                                                                  const std::string& spriteName,
                                                                  uint16_t animation) {
    // The sprite belongs to the cached resource, not to the background that shows it.
    const qv::CellResource* resource = getCellResource(resourceFile);
    qv::CSpriteMeta* sprite = resource ? resource->getSpriteMeta(imageSet, spriteName) : nullptr;
    if (!sprite)
        return nullptr;
    auto background = std::make_unique<UILayerRect>(UILayerStyle::Sprite);
    background->setSprite(sprite, animation);
    return background;
}

} // namespace qv_uiedit
