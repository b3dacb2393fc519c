// Loading the pictures of the layouts, and counting who uses them.

#include "engine/base/Missing.h"
#include "quivanelab/core/ScopedValue.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/uiedit/screen/UECellResource.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>

namespace ui {
namespace {

/// The same picture, which now keeps `kept` alive too.
qv::SharedImage keeping(qv::SharedImage image, std::shared_ptr<void> kept) {
    qv::IImage* picture = image.get();
    // In this order, the picture is let go first.
    return {std::make_shared<std::pair<std::shared_ptr<void>, qv::SharedImage>>(std::move(kept),
                                                                                std::move(image)),
            picture};
}

} // namespace

// Look-ups

qv::SharedImage UEEditDecode::getUIResImage(const std::string& name) {
    if (name.empty())
        return nullptr;
    const std::string scheme = qv::getPriFix(name);
    const std::string key = qv::getSubFix(name);
    const std::string path = scheme.empty() ? resourcePath(key) : scheme + getOrigenRoot() + "/res/" + key;
    const auto [entry, isNew] = images_.try_emplace(key);
    qv::SharedImage& image = entry->second;
    if (isNew) {
        image = qv::IImage::createFromFile(path);
        if (!image)
            engine::logMissing("picture", path);
        else if (checkNeedToAntiAliasTex(key))
            image->getTexture2D()->setAntiAliasTexParameters();
    }
    UEResReference* record = getUEReferenceRes(image.get());
    hold(record ? *record : *pushUERes(image));
    return image;
}

std::shared_ptr<qv::CellResource> UEEditDecode::loadCellResource(const std::string& resourceFile) {
    if (const auto cached = resources_.find(resourceFile); cached != resources_.end())
        return cached->second;
    const std::string path = resourcePath(resourceFile);
    std::shared_ptr<UECellResource> resource = UECellResource::createUECellResourceXML(path);
    if (resource)
        resources_.emplace(resourceFile, resource);
    else
        engine::logMissing("resource", path);
    return resource;
}

qv::CellResource* UEEditDecode::getCellResource(const std::string& resourceFile) {
    const bool cached = resources_.contains(resourceFile);
    const auto cell = loadCellResource(resourceFile);
    if (!cell)
        return nullptr;
    // A cached resource is held through the first record that names it, which may be one of its image sets';
    // only a fresh load makes a record of its own.
    if (!cached)
        hold(*pushUERes(cell));
    else if (UEResReference* record = getUEReferenceRes(cell.get()))
        hold(*record);
    return cell.get();
}

bool UEEditDecode::getUIResCPJ(const std::string& resourceFile, const std::string& group, int index,
                               qv::SharedImage& image, qv::Rectangle2D& clip) {
    const auto cell = resourceFile.empty() ? nullptr : loadCellResource(resourceFile);
    if (!cell)
        return false;
    const auto tiles = static_cast<UECellResource&>(*cell).shareImages(group);
    UEResReference* record = getUEReferenceRes({.kind = tUEResType::CellTiles, .cell = cell, .tiles = tiles});
    hold(record ? *record : *pushUERes(cell, tiles));

    const auto* atlas = dynamic_cast<qv::TilesGroup*>(tiles.get());
    qv::QVTexture2D* texture = atlas ? atlas->getTextuer2D() : nullptr;
    if (!texture || index < 0 || index >= atlas->getCount()) {
        engine::logMissing("picture", atlasReference(resourceFile, group, index));
        return false;
    }
    if (checkNeedToAntiAliasTex(resourceFile, group))
        texture->setAntiAliasTexParameters();
    image = keeping(qv::IImage::wrap(texture), tiles);
    clip = atlas->getClipRect(index);
    return true;
}

void UEEditDecode::addToSetAntiAliasTexture(const std::string& name, const std::string& setName) {
    addToSetAntiAliasTexture(name + "|" + setName);
}

bool UEEditDecode::checkNeedToAntiAliasTex(const std::string& name, const std::string& setName) const {
    // Only an entry of exactly two parts names a pair: "a|b" with "c" is not the entry "a|b|c".
    if (name.find('|') != std::string::npos || setName.find('|') != std::string::npos)
        return false;
    return checkNeedToAntiAliasTex(name + "|" + setName);
}

// Records

void UEEditDecode::hold(UEResReference& record) {
    if (current_)
        record.addReference(current_);
    else if (virtualId_ != kNoVirtualId)
        record.addReference(virtualId_);
}

UEResReference* UEEditDecode::getUEReferenceRes(const void* resource) {
    const auto found = std::ranges::find_if(records_, [resource](const UEResReference& record) {
        return record.getResource().first() == resource;
    });
    return found == records_.end() ? nullptr : &*found;
}

UEResReference* UEEditDecode::getUEReferenceRes(const UEResReference::Resource& resources) {
    const auto found = std::ranges::find(records_, resources, &UEResReference::getResource);
    return found == records_.end() ? nullptr : &*found;
}

UEResReference* UEEditDecode::pushUERes(qv::SharedImage image) {
    UEResReference& record = records_.emplace_back(UEResReference::create(this, tUEResType::Image));
    record.pushResource(std::move(image));
    return &record;
}

UEResReference* UEEditDecode::pushUERes(std::shared_ptr<qv::CellResource> cell) {
    UEResReference& record = records_.emplace_back(UEResReference::create(this, tUEResType::Cell));
    record.pushResource(std::move(cell));
    return &record;
}

UEResReference* UEEditDecode::pushUERes(std::shared_ptr<qv::CellResource> cell,
                                        std::shared_ptr<qv::ITiles> tiles) {
    UEResReference& record = records_.emplace_back(UEResReference::create(this, tUEResType::CellTiles));
    record.pushResource(std::move(cell));
    record.pushResource(std::move(tiles));
    return &record;
}

void UEEditDecode::releaseUEReference(const UESurfaceNode* surface, bool release) {
    removeRecords([&](UEResReference& record) { return record.removeReference(surface) == 0 && release; });
}

void UEEditDecode::releaseUEReference(int32_t id, bool release) {
    removeRecords([&](UEResReference& record) { return record.removeReference(id) == 0 && release; });
}

void UEEditDecode::removeUnusedRes() {
    removeRecords([](UEResReference& record) { return record.holderCount() == 0; });
}

void UEEditDecode::forgetUnusedDocuments() {
    if (isReadingFile())
        return;
    documents_.keepOnly([&](const qv::XMLNode& document) {
        return std::ranges::any_of(
            surfaces_, [&](const UESurfaceNode* surface) { return surface->getXmlNode() == &document; });
    });
}

void UEEditDecode::removeRecords(const std::function<bool(UEResReference&)>& shouldGo) {
    for (auto record = records_.begin(); record != records_.end();) {
        if (!shouldGo(*record)) {
            ++record;
            continue;
        }
        const UEResReference::Resource resource = record->getResource();
        record = records_.erase(record);
        removeUEResource(resource);
    }
}

/// Leaving the caches is all that a record's end does: what is still drawn keeps its share of the picture,
/// the image set or the resource.
void UEEditDecode::removeUEResource(const UEResReference::Resource& resource) {
    switch (resource.kind) {
    case tUEResType::None:
        return;
    case tUEResType::Image:
        return removeUEResource(resource.image);
    case tUEResType::Cell:
        return removeUEResource(resource.cell);
    case tUEResType::CellTiles:
        return removeUEResource(resource.cell, resource.tiles);
    }
}

void UEEditDecode::removeUEResource(const qv::SharedImage& image) {
    std::erase_if(images_, [&](const auto& entry) { return entry.second == image; });
}

/// A resource leaves its cache only with the last record of any kind that names it, so that a record of one
/// of its image sets never outlives the resource.
void UEEditDecode::removeUEResource(const std::shared_ptr<qv::CellResource>& cell) {
    if (std::ranges::any_of(records_,
                            [&](const UEResReference& other) { return other.getResource().cell == cell; }))
        return;
    std::erase_if(resources_, [&](const auto& entry) { return entry.second == cell; });
}

/// The image set goes with its last user, and the resource as a resource's record does.
void UEEditDecode::removeUEResource(const std::shared_ptr<qv::CellResource>& cell,
                                    const std::shared_ptr<qv::ITiles>& tiles) {
    if (tiles && dynamic_cast<UECellResource*>(cell.get()))
        removeUEResource(cell);
}

void UEEditDecode::releaseAllImages() {
    UIEdit::releaseAllImages();
    records_.clear();
}

// Elements outside any screen

/// Occupies a virtual id from the element's build to its end. The id is taken at the build, not at the first
/// resource it holds, so that a second element never shares it; a build that makes nothing gives it back at
/// once.
class UEEditDecode::VirtualHolder {
public:
    /// `ownsPicture` is for a build that makes nothing; an element says at its end whether it owns its own.
    VirtualHolder(UEEditDecode& decoder, bool ownsPicture)
        : decoder_(decoder.lifetime_.watch()), id_(decoder.requestVirtualSurfaceId()),
          ownsPicture_(ownsPicture) {
        decoder.virtualIds_.insert(id_);
    }

    /// Records held only by an element that owns its picture go at once; the others stay for a sweep.
    ~VirtualHolder() {
        if (const auto decoder = decoder_.lock()) {
            decoder->releaseUEReference(id_, ownsPicture_);
            decoder->removeVirtualSurface(id_);
        }
    }

    VirtualHolder(const VirtualHolder&) = delete;
    VirtualHolder& operator=(const VirtualHolder&) = delete;

    int32_t id() const { return id_; }
    void setOwnsPicture(bool ownsPicture) { ownsPicture_ = ownsPicture; }

private:
    std::weak_ptr<UEEditDecode> decoder_;
    int32_t id_;
    bool ownsPicture_;
};

UEEditDecode::UILayerRectUEEx::UILayerRectUEEx(std::unique_ptr<VirtualHolder> holder, qv::UILayerStyle style)
    : qv::UILayerRect(style), holder_(std::move(holder)) {}

// Before the base lets go of the picture.
UEEditDecode::UILayerRectUEEx::~UILayerRectUEEx() {
    holder_->setOwnsPicture(releaseData);
    holder_.reset();
}

UEEditDecode::UILayerImageUEEx::UILayerImageUEEx(std::unique_ptr<VirtualHolder> holder)
    : holder_(std::move(holder)) {}

UEEditDecode::UILayerImageUEEx::~UILayerImageUEEx() {
    holder_->setOwnsPicture(releaseData);
    holder_.reset();
}

int32_t UEEditDecode::requestVirtualSurfaceId() const {
    int32_t id = 0;
    while (virtualIds_.contains(id))
        ++id;
    return id;
}

/// Builds under a fresh virtual id and outside the current screen, then puts both back.
template <typename Build> auto UEEditDecode::buildElement(bool ownsPicture, Build build) {
    auto holder = std::make_unique<VirtualHolder>(*this, ownsPicture);
    const qv::ScopedValue outsideScreens(current_, nullptr);
    const qv::ScopedValue holdWith(virtualId_, holder->id());
    return build(std::move(holder));
}

std::unique_ptr<qv::UILayerRect> UEEditDecode::createUILayoutRectFromAtlas(const std::string& resourceFile,
                                                                           const std::string& group,
                                                                           int index, qv::UILayerStyle style,
                                                                           uint16_t clip,
                                                                           engine::Size* size) {
    return buildElement(false, [&](std::unique_ptr<VirtualHolder> holder) {
        auto background = std::make_unique<UILayerRectUEEx>(std::move(holder), style);
        if (const auto picture = getUILayerImage(atlasReference(resourceFile, group, index))) {
            background->setImage(picture->path, picture->image, clip, picture->region);
            if (size)
                *size = background->getPreferSize();
        }
        background->setAutoReleaseData(false);
        return std::unique_ptr<qv::UILayerRect>(std::move(background));
    });
}

std::unique_ptr<qv::UILayerRect>
UEEditDecode::createUILayoutRectFormImage(const std::string& name, qv::UILayerStyle style, uint16_t clip) {
    return buildElement(false, [&](std::unique_ptr<VirtualHolder> holder) {
        auto background = std::make_unique<UILayerRectUEEx>(std::move(holder), style);
        if (qv::SharedImage image = getUIResImage(name))
            background->setImage(name, std::move(image), clip);
        // The picture is the screen resources' to keep and to release.
        background->setAutoReleaseData(false);
        return std::unique_ptr<qv::UILayerRect>(std::move(background));
    });
}

std::unique_ptr<qv::UILayerImage> UEEditDecode::createUILayerImageFromAtlas(const std::string& resourceFile,
                                                                            const std::string& group,
                                                                            int index) {
    return buildElement(true,
                        [&](std::unique_ptr<VirtualHolder> holder) -> std::unique_ptr<qv::UILayerImage> {
                            const auto picture = getUILayerImage(atlasReference(resourceFile, group, index));
                            if (!picture)
                                return nullptr;
                            auto element = std::make_unique<UILayerImageUEEx>(std::move(holder));
                            element->releaseData = true;
                            element->image = picture->image;
                            element->region = picture->region;
                            element->path = picture->path;
                            element->blend = picture->blend;
                            return element;
                        });
}

std::unique_ptr<qv::UILayerRect> UEEditDecode::createUILayoutRectFormSprite(const std::string&,
                                                                            const std::string&,
                                                                            const std::string&, uint16_t) {
    return nullptr;
}

} // namespace ui
