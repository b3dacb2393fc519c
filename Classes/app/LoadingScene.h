#pragma once

// What is shown while a map loads: a picture, a progress bar, a tip and the version. It runs one stage of the
// loading in each frame and then changes to the game scene. Packages wait in the queue meanwhile.

#include "Classes/app/LoadingTips.h"
#include "Classes/app/MapPreloader.h"
#include "Classes/net/NetListeners.h"
#include "engine/scene/Layer.h"

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
} // namespace engine

namespace quivane {

class LoadingScene : public engine::Layer, public NetPackageListener {
public:
    /// The scene stays empty when the background picture is missing.
    static engine::Scene* scene();
    static LoadingScene* create();

    /// Starts the map's music, unless it is the current track.
    static void playMusic();

    LoadingScene();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;
    void onExit() override;
    /// The scene takes no packages: they wait in the queue until the game scene has entered.
    void onReceived(NetPackage&) override {}

    const MapPreloader& preloader() const { return preloader_; }

private:
    static engine::Sprite* GetLoadBG();

    engine::Node& drawBar();
    void drawString(const engine::Node& bar);
    void drawVersion();

    LoadingTips tips_;
    MapPreloader preloader_;
    engine::ProgressTimer* progress_ = nullptr;
    int stage_ = 0;
};

} // namespace quivane
