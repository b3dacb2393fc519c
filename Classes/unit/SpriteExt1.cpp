#include "Classes/unit/SpriteExt1.h"

#include "Classes/res/MyResourceManager.h"
#include "engine/base/MessageBox.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/g2d/world/CCellSprite.h"
#include "quivanelab/res/ResourceSets.h"

#include <cstdio>
#include <ctime>

namespace quivane {

std::string editorName(uint32_t number) {
    char name[16];
    std::snprintf(name, sizeof name, "%06u", unsigned(number));
    return name;
}

std::string actorPath(const std::string& name) {
    return "g2d/actor/actor_" + name + "/output/actor.bin";
}

SpriteExt1* SpriteExt1::spriteWithNULL(LoadResutlListener* listener) {
    auto* sprite = engine::create<SpriteExt1>();
    sprite->setAnchorPoint({0, 1});
    sprite->setLoadListener(listener);
    return sprite;
}

SpriteExt1* SpriteExt1::spriteWithFile(const std::string&) {
    return engine::create<SpriteExt1>();
}

void SpriteExt1::loadAnimation(const std::string& key, const std::string& id, bool /*async*/, bool keep,
                               float level) {
    keep_ = keep;
    releaseLevel_ = level;
    // The same sprite is loaded again only where the cache has destroyed its resource since, which took the
    // sprite's pictures with it.
    const bool lostResource = resource_ && !liveResource();
    if (key == key_ && id == id_ && !lostResource)
        return parserExtData();

    // The arguments may be this sprite's own key and id.
    std::string newKey = key;
    removeAnim();
    key_ = std::move(newKey);
    id_ = id;

    const std::clock_t start = std::clock();
    onInitRes(MyResourceManager::getInstance(true)->addResource(key_, false));
    if (const auto milliseconds = unsigned(int64_t(std::clock() - start) * 1000 / CLOCKS_PER_SEC)) {
        // Slow loads are timed on standard output rather than in the log, which a shipped build silences.
        std::printf("Delay info ===== Sprite sync: key = %s id = %s: use time = %u(ms) \n", key_.c_str(),
                    id_.c_str(), milliseconds);
    }
}

void SpriteExt1::loadActor(uint32_t actorId, bool async, bool keep, float level) {
    const std::string name = editorName(actorId);
    loadAnimation(actorPath(name), name, async, keep, level);
}

void SpriteExt1::onInitRes(qv::CellResource* resource) {
    if (!resource)
        return reportLoad(false);
    qv::CSpriteMeta* meta = resource->getSpriteMeta(id_);
    if (!meta) {
        reportLoad(false);
        return engine::showMessageBox(key_ + " " + id_, "Not Find");
    }

    sprite_ = engine::makeRef<qv::CCellSprite>(meta);
    sprite_->setBlend(blend_);
    sprite_->setAlpha(alpha_);
    addChild(sprite_);
    resource_ = resource;
    parserExtData();
    meta->getVisibleBounds(0, 0, visibleBounds_);
    reportLoad(true);
}

void SpriteExt1::reportLoad(bool ok) {
    if (listener_)
        listener_->loadResutl(ok, 0);
}

void SpriteExt1::parserExtData() {
    const qv::CellResource* resource = liveResource();
    const qv::SpriteSet* set = resource ? resource->getSetSprite(id_) : nullptr;
    if (!set)
        return;
    for (const std::string& line : set->appendData) {
        const auto fields = qv::stringSplit(line, "=");
        if (fields.size() != 2)
            continue;
        if (fields[0] == "scale" && sprite_) {
            sprite_->setDrawScale(qv::stringToFloat(fields[1]));
            sprite_->setScaleX(sprite_->getScaleX());
            sprite_->setScaleY(sprite_->getScaleY());
        } else if (fields[0] == "shield" && listener_)
            listener_->loadExt(fields[0], fields[1]);
    }
}

qv::CellResource* SpriteExt1::liveResource() const {
    // A resource that is destroyed takes the pictures from its definitions.
    return resource_ && sprite_->getMeta()->getTiles() ? resource_ : nullptr;
}

void SpriteExt1::removeAnim() {
    if (!sprite_)
        return;
    removeChild(sprite_);
    sprite_.reset();
    resource_ = nullptr;
    key_.clear();
}

void SpriteExt1::setCellResoure(qv::CCellSprite* sprite) {
    const engine::Ref<qv::CCellSprite> replacement = sprite;
    // The node handed over is no load of this sprite: with the key and the resource of the one it replaces
    // kept, a later load of that one would find it present and leave the stranger shown, and the cache would
    // be told that a resource no longer drawn is in use.
    removeAnim();
    sprite_ = replacement;
    if (!sprite_)
        return;
    sprite_->setPosition(0, 0);
    addChild(sprite_);
    // The reference that its maker holds is handed over: the sprite lets it go at the end of the frame.
    sprite_->autorelease();
}

qv::CSpriteMeta* SpriteExt1::getMeta() const {
    return sprite_ ? sprite_->getMeta() : nullptr;
}

int SpriteExt1::getAnimateCount() const {
    return sprite_ ? getMeta()->getAnimateCount() : 0;
}

bool SpriteExt1::setAction(int action, bool reset) {
    if (!sprite_)
        return false;
    sprite_->setScaleX(action < 0 ? -1 : 1);
    sprite_->setCurrentAnimate(std::abs(action));
    if (reset)
        setCurrentFrame(0);
    return true;
}

void SpriteExt1::showAction(int action) {
    if (getCurrentAction() != action)
        setAction(action, true);
}

void SpriteExt1::setActionAndFrame(int action, int frame, int /*maxFrame*/) {
    if (!sprite_)
        return;
    setCanVisible(getMeta()->getFrameCount(std::abs(action)) > 0);
    if (!canVisible_)
        return;
    setAction(action, true);
    setCurrentFrame(frame);
}

void SpriteExt1::setCurrentFrame(int frame) {
    if (sprite_)
        sprite_->setCurrentFrame(sprite_->getCurrentAnimate(), frame);
}

void SpriteExt1::updateFrame(float) {
    if (sprite_)
        sprite_->nextCycFrame();
}

void SpriteExt1::changeToNextFrame() {
    if (sprite_)
        sprite_->nextFrame();
}

bool SpriteExt1::isEnd() const {
    return !sprite_ || sprite_->isEndFrame();
}

int SpriteExt1::getCurentFrame() const {
    return sprite_ ? sprite_->getCurrentFrame() : 0;
}

int SpriteExt1::getCurrentAnimate() const {
    return sprite_ ? sprite_->getCurrentAnimate() : 0;
}

int SpriteExt1::getCurrentAction() const {
    return getNodeScaleX() < 0 ? -getCurrentAnimate() : getCurrentAnimate();
}

float SpriteExt1::getNodeScaleX() const {
    return sprite_ ? sprite_->getScaleX() : 1;
}

int SpriteExt1::getMaxFrame() const {
    return sprite_ ? getMeta()->getFrameCount(getCurrentAnimate()) : 0;
}

void SpriteExt1::setCanVisible(bool visible) {
    canVisible_ = visible;
    setVisible(canVisible_ && needVisible_);
}

void SpriteExt1::setNeedVisible(bool visible) {
    needVisible_ = visible;
    setVisible(canVisible_ && needVisible_);
}

void SpriteExt1::visit() {
    if (sprite_)
        sprite_->setAlpha(alpha_);
    QVNode::visit();
    if (qv::CellResource* resource = liveResource()) {
        MyResourceManager* cache = MyResourceManager::getInstance(true);
        cache->setResourceInfo(resource, keep_, uint32_t(releaseLevel_), uint32_t(secondLevel_));
        cache->onRenderResource(resource);
    }
}

void SpriteExt1::onExit() {
    unscheduleUpdate();
    QVNode::onExit();
}

} // namespace quivane
