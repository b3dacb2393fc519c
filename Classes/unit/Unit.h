#pragma once

// The base of everything that stands on the map: figures, buffs, effects and the touch marker. It has an
// identity, a touch area, an aim and a fade, and draws nothing itself. The map is drawn flipped, so y grows
// downward and labels need a y scale of -1. To keep hold of a unit, use `UnitRef`.

#include "Classes/unit/Direction.h"
#include "Classes/unit/UnitId.h"
#include "Classes/unit/UnitListeners.h"
#include "Classes/unit/UnitRef.h"
#include "engine/base/WeakListener.h"
#include "engine/input/TouchDelegate.h"
#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/res/CCD.h"

#include <memory>
#include <optional>
#include <vector>

namespace quivane {

class SpriteExt1;

/// The tags of a unit's children.
namespace unit_tag {
constexpr int kBody = 2;
constexpr int kCastEffect = 16;
constexpr int kBuffs = 18;
constexpr int kName = 19;
constexpr int kTitle = 20; ///< Or a pet's master.
constexpr int kGuild = 21;
constexpr int kGuideArrow = 22;
constexpr int kSpouse = 23;
constexpr int kChargeBar = 25;
constexpr int kIconRow = 2000;
} // namespace unit_tag

class Unit : public qv::QVNode, public engine::TouchDelegate {
public:
    /// Seconds between two calls of `update`, and so between two frames of an animation.
    static constexpr float kUpdateInterval = 0.05f;
    /// The z order of effects and name plates.
    static constexpr int kOverlayZ = 100;

    /// The kinds of selection ring that `setSelect` takes; any other kind is the NPCs' ring.
    struct SelectRing {
        static constexpr unsigned Friend = 0;
        static constexpr unsigned Monster = 1;
        static constexpr unsigned Npc = 2;
    };

    /// Autoreleased.
    static Unit* initUnit();

    Unit();
    ~Unit() override;

    bool init() override { return true; }

    /// Starts the updates.
    void onEnter() override;
    /// The unit loses its id and its aim, all who aim at it lose theirs, and every `UnitRef` to it turns
    /// null.
    void onExit() override;
    void update(float) override {}
    /// What a unit does once in every frame, beside its timed updates. The local player's is the one called.
    virtual void updateSelf(float) {}

    // Identity.

    /// Takes `id`, which may be null, and deletes the one held so far.
    virtual void setUId(UnitId* id) { id_.reset(id); }
    /// Takes a copy.
    void setUId(const UnitId& id) { setUId(new UnitId(id)); }
    /// Null once the unit has left the map.
    virtual UnitId* getUnitId() { return id_.get(); }
    virtual const UnitId* getUnitId() const { return id_.get(); }
    bool hasId(const UnitId& id) const { return id_ && *id_ == id; }
    /// The `UnitId::Kind`; -1 once the unit has left the map.
    int16_t getKind() const { return id_ ? id_->getType() : int16_t(-1); }
    bool isSprite() const { return id_ && id_->isSprite(); }

    /// Not 0 for a unit on the local player's side.
    void setFriendly(uint8_t friendly) { friendly_ = friendly; }
    uint8_t getFriendly() const { return friendly_; }
    virtual bool isEnemy() const { return friendly_ == 0; }
    /// True for the local player and its after-images.
    bool isLocalPlayer() const { return isLocalPlayer_; }
    void setIsLocalPlayer(bool local) { isLocalPlayer_ = local; }

    // The world.

    void setTouchListner(SpriteTouchListener* listener) { touchListener_ = listener; }
    SpriteTouchListener* getTouchListner() const { return touchListener_.get(); }
    void setAddSpriteListner(AddSpriteListener* listener) { addSpriteListener_ = listener; }
    AddSpriteListener* getAddSpriteListner() const { return addSpriteListener_.get(); }
    /// To the local player, as the world last measured it.
    void setDistance(float distance) { distance_ = distance; }
    float getDistance() const { return distance_; }

    /// The direction of a step. A tie goes to up or down.
    static int16_t getMoveDirection(float fromX, float fromY, float toX, float toY);

    // Touches, which reach a unit through the world's hit test.

    /// Of overlapping units, the one with the smallest priority is hit.
    void setUnitTouch(bool canTouch, int priority);
    bool getCanTouch() const { return canTouch_; }
    int getUnitTouchPriority() const { return touchPriority_; }
    /// Relative to the unit's feet; the area reaches `height` upward from `y`.
    void setTouchRect(int x, int y, int width, int height);
    bool inRect(engine::Point mapPoint) const;

    // The aim. It is dropped when either unit leaves the map or is destroyed, so `getAim` never dangles.

    virtual void setAim(Unit* target);
    virtual Unit* getAim() const { return aim_; }
    virtual void removeAim();
    virtual void addAimYou(Unit* aimer);
    virtual void removeAnAimYou(Unit* aimer);
    /// Makes all who aim at this unit let go.
    virtual void removeAllAimYou();

    // Looks.

    /// The main animated sprite; may be null.
    SpriteExt1* getBody() const { return body_; }
    virtual void setSpriteScale(uint16_t tenths);
    virtual void setShowName(bool) {}
    virtual void setSelectedEffect(bool) {}
    virtual bool checkLoading() { return true; }
    /// The ring under the feet. It keeps the kind that it was first shown with.
    void setSelect(bool on, unsigned kind);
    /// A spark somewhere on the body.
    void setPhysicEffect(bool critical);

    /// Starts the fade-in.
    virtual void doInGameAnimation();
    /// Starts the fade-out.
    virtual void doleaveGameAnimation();
    /// One step of the fade. The subclass gives the result to its body.
    void doAlpha();
    float getAlpha() const { return alpha_; }

    /// What `UnitRef` watches.
    std::weak_ptr<const void> presence() const { return presence_; }

protected:
    static constexpr int kTouchWidth = 50;
    static constexpr int kTouchHeight = 100;

    /// The usual touch area, reaching that far up.
    void setTouchHeight(int height);
    static constexpr engine::Rect kFigureBounds{-30, -90, 60, 109};

    /// What every standing figure has: the usual bounds and a shadow.
    void initFigure();
    void scaleBodyAndShadow(float scale);
    bool isBodyLoaded() const;
    /// The upper edge of the body's first frame, unscaled; negative.
    float bodyTop() const;
    void applyAlphaToBody();

    engine::Ref<SpriteExt1> body_;
    engine::Ref<engine::Node> shadow_;
    engine::Ref<Unit> selectEffect_;
    // The world that the unit stands in, which a unit that something still holds may outlive.
    engine::WeakListener<SpriteTouchListener> touchListener_;
    engine::WeakListener<AddSpriteListener> addSpriteListener_;
    float alpha_ = 1;
    float alphaStep_ = 0.01f;

private:
    std::unique_ptr<UnitId> id_ = std::make_unique<UnitId>();
    std::shared_ptr<const void> presence_;
    Unit* aim_ = nullptr;
    std::vector<Unit*> aimedBy_;
    engine::Rect touchRect_;
    qv::CCD bounds_; ///< The body's, measured by the first hit.
    float distance_ = 0;
    int touchPriority_ = 0;
    uint8_t friendly_ = 0;
    bool canTouch_ = false;
    bool isLocalPlayer_ = false;
};

} // namespace quivane
