#pragma once

// Plays one animation of an editor sprite frame by frame: once, a number of times or for ever, forwards or
// backwards. Add it to a node and call `play`; leaving the scene stops it.

#include "quivanelab/core/Delegate.h"
#include "quivanelab/g2d/world/CCellSprite.h"
#include "quivanelab/uiedit/controls/traits/OpacityOnly.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv {
class CellResource;
class ResourceManager;
} // namespace qv

namespace ui {

class SimpleAnimat : public qv::CCellSprite, public OpacityOnly {
public:
    using Callback = std::function<void(SimpleAnimat*)>;
    using Event = quivane::delegates::CMultiDelegate1<SimpleAnimat*>;

    // Autoreleased; null when the resource or the sprite is missing.
    /// Loads a resource of its own.
    static SimpleAnimat* createFromPathAndSrcId(const std::string& path, const std::string& spriteName);
    /// Shares the resource of the manager, which must outlive the animation.
    static SimpleAnimat* createFromPathAndSrcId(qv::ResourceManager* manager, const std::string& path,
                                                const std::string& spriteName);

    SimpleAnimat(qv::CSpriteMeta* sprite, std::unique_ptr<qv::CellResource> resource);
    SimpleAnimat(qv::CSpriteMeta* sprite, qv::CellResource* resource, qv::ResourceManager* manager);
    ~SimpleAnimat() override;

    /// Without `restart` it goes on from where it is.
    void play(bool restart = true);
    void stop();
    bool isPlayed() const { return played_; }

    void setEnableCyc(bool loop) { loop_ = loop; }
    bool getEnableCyc() const { return loop_; }
    /// How often it plays when it does not loop.
    void setPlayNum(int count) { playNumber_ = count; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float getFrameInterval() const { return frameInterval_; }
    /// The wait on the last frame before the next play.
    void setRestartInterval(float seconds) { restartInterval_ = seconds; }
    /// Draws that wait anew each time, in whole seconds from `min` to below `max`. Neither may be 0.
    void setRandRestart(int min, int max);
    void setReversePlay(bool reverse);
    /// The sign of the index is ignored.
    virtual void setAnimateWithIndex(int index);
    virtual bool isLastFrame() const;

    // At the end of its life the animation removes itself.
    void setLife(float seconds) { life_ = seconds; }
    void setLifeEndWithPlayEnd(bool end) { lifeEndsWithPlay_ = end; }

    // A target's member is called with the animation; without a target or a member the call-back is unset.
    /// On each step that leaves frame 0.
    void setPlayStartCallback(Callback callback) { onPlayStart_ = std::move(callback); }
    template <typename Target>
    void setPlayStartCallback(Target* target, void (Target::*member)(engine::Node*)) {
        onPlayStart_ = callBackOf(target, member);
    }
    /// Once for each play, on its last frame.
    void setEndFrameCallback(Callback callback) { onEndFrame_ = std::move(callback); }
    template <typename Target>
    void setEndFrameCallback(Target* target, void (Target::*member)(engine::Node*)) {
        onEndFrame_ = callBackOf(target, member);
    }
    void setEndLifeCallback(Callback callback) { onEndLife_ = std::move(callback); }
    template <typename Target>
    void setEndLifeCallback(Target* target, void (Target::*member)(engine::Node*)) {
        onEndLife_ = callBackOf(target, member);
    }

    Event endFrameEvent;
    Event frameStepEvent; ///< Before every step.
    Event endLifeEvent;

    /// Null once the manager has dropped it.
    qv::CellResource* getCellResource();

    void setOpacity(uint8_t opacity) override { setAlpha(toAlpha(opacity)); }
    uint8_t getOpacity() const override { return toOpacity(getAlpha()); }

    void update(float seconds) override;
    void visit() override;
    void onEnter() override;
    void onExit() override;

protected:
    /// Puts timers, counts, call-backs and settings back to those of a new animation.
    virtual void initValue();
    virtual void playNextFrame();
    virtual void lifeEnd();

private:
    template <typename Target>
    static Callback callBackOf(Target* target, void (Target::*member)(engine::Node*)) {
        if (!target || !member)
            return nullptr;
        return [target, member](SimpleAnimat* animation) { (target->*member)(animation); };
    }

    bool hasPlaysLeft() const { return loop_ || playCount_ < playNumber_; }
    /// Whether the next play may begin.
    bool stayOnLastFrame(float seconds);
    void finishPlaying();
    void drawRestartInterval();
    void call(Callback callback);

    std::unique_ptr<qv::CellResource> ownResource_;
    qv::CellResource* resource_;
    qv::ResourceManager* manager_ = nullptr;

    Callback onPlayStart_;
    Callback onEndFrame_;
    Callback onEndLife_;

    std::optional<float> life_;
    float frameInterval_ = 0.05f;
    float restartInterval_ = 0;
    int restartMin_ = 0;
    int restartMax_ = 0;
    int playNumber_ = 1;
    bool loop_ = false;
    bool reverse_ = false;
    bool lifeEndsWithPlay_ = false;

    float frameTimer_ = 0;
    float restartTimer_ = 0;
    float lifeTimer_ = 0;
    int playCount_ = 0;
    bool played_ = false;
    /// Whether this stay on the last frame has been counted as a play.
    bool endHandled_ = false;
};

} // namespace ui
