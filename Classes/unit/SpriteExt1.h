#pragma once

// The animated sprite that units and effects are drawn with: one sprite of an editor resource, whose owner
// steps the frames. An action is the index of an animation, negative for its mirror image. While nothing
// is loaded every operation is harmless.

#include "engine/base/WeakListener.h"
#include "quivanelab/g2d/Blend.h"
#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/res/CCD.h"

#include <string>

namespace qv {
class CCellSprite;
class CellResource;
class CSpriteMeta;
} // namespace qv

namespace quivane {

/// The six digits by which the editor names actors, effects and their sprites.
std::string editorName(uint32_t number);
/// The resource file of the actor of that name.
std::string actorPath(const std::string& name);

class LoadResutlListener {
public:
    /// A load has ended. The code is always 0.
    virtual void loadResutl(bool ok, int code) = 0;
    /// An extension line that the sprite does not apply itself: "shield".
    virtual void loadExt(const std::string& key, const std::string& value) = 0;

protected:
    ~LoadResutlListener() = default;
};

class SpriteExt1 : public qv::QVNode {
public:
    // Both are empty and autoreleased. They differ in their anchors.
    static SpriteExt1* spriteWithNULL(LoadResutlListener* listener = nullptr);
    static SpriteExt1* spriteWithFile(const std::string& path);

    void setLoadListener(LoadResutlListener* listener) { listener_ = listener; }

    // Loading.

    /// Loads the sprite `id` of the resource file `key`, before it returns, whatever `async` asks. Under
    /// memory pressure the cache drops textures of a low `level` first, and those to `keep` never.
    void loadAnimation(const std::string& key, const std::string& id, bool async, bool keep, float level);
    /// The same for the figure of a monster, pet, NPC or gatherable.
    void loadActor(uint32_t actorId, bool async, bool keep, float level);
    void removeAnim();
    /// Shows a node that the caller has made instead, taking over the caller's reference to it.
    virtual void setCellResoure(qv::CCellSprite* sprite);
    /// Whatever `flag` says.
    bool isLoadFinish(bool /*flag*/ = false) const { return sprite_ != nullptr; }

    const std::string& getKey() const { return key_; }
    const std::string& getId() const { return id_; }
    /// Whether the cache is never to drop what was loaded.
    bool isKept() const { return keep_; }
    // Null while nothing is loaded.
    qv::CCellSprite* getCellSprite() const { return sprite_; }
    qv::CSpriteMeta* getMeta() const;
    int getAnimateCount() const;
    /// Of the first frame of the first animation.
    const qv::CCD& getVisibleBounds() const { return visibleBounds_; }

    // Animation.

    /// With `reset` it starts from its first frame. False while nothing is loaded.
    bool setAction(int action, bool reset);
    /// Starts the action unless it is the one shown.
    void showAction(int action);
    /// An action that the sprite lacks hides it until one that it has is set. `maxFrame` is not read.
    void setActionAndFrame(int action, int frame, int maxFrame);
    void setCurrentFrame(int frame);
    /// The next frame; the first follows the last.
    virtual void updateFrame(float seconds = 0);
    /// The next frame; the last stays.
    void changeToNextFrame();
    /// On the last frame, or empty.
    bool isEnd() const;

    int getCurentFrame() const;
    int getCurrentAnimate() const;
    int getCurrentAction() const;
    float getNodeScaleX() const;
    int getMaxFrame() const;

    // Drawing. The sprite is visible when it both can and needs to be.

    void setCanVisible(bool visible);
    void setNeedVisible(bool visible);
    bool isCanVisible() const { return canVisible_; }
    bool isNeedVisible() const { return needVisible_; }
    /// For what is loaded from now on.
    void setBlend(qv::Blend blend) { blend_ = blend; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    float getAlpha() const { return alpha_; }

    /// Also tells the cache that the resource is in use.
    void visit() override;
    void onExit() override;

private:
    void onInitRes(qv::CellResource* resource);
    void parserExtData();
    void reportLoad(bool ok);
    /// The cache's resource, or null when that has been destroyed since the load.
    qv::CellResource* liveResource() const;

    engine::WeakListener<LoadResutlListener> listener_;
    qv::CellResource* resource_ = nullptr;
    engine::Ref<qv::CCellSprite> sprite_;
    std::string key_;
    std::string id_;
    qv::Blend blend_ = qv::BLEND_ALPHA;
    qv::CCD visibleBounds_;
    float alpha_ = 1;
    float releaseLevel_ = 100;
    float secondLevel_ = 20;
    bool keep_ = true;
    bool canVisible_ = true;
    bool needVisible_ = true;
};

} // namespace quivane
