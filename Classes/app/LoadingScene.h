#pragma once

// What is shown while a map loads: a picture, a progress bar, a tip and the version. It runs one stage of the
// loading in each frame and then changes to the game scene. Packages wait in the queue meanwhile.

#include "Classes/net/NetListeners.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
} // namespace engine

namespace qv {
class XMLNode;
}

namespace quivane {

class LoadingScene : public engine::Layer, public NetPackageListener {
public:
    /// The scene stays empty when the background picture is missing.
    static engine::Scene* scene();
    static LoadingScene* create();

    /// Starts the map's music, unless it is the current track.
    static void playMusic();

    LoadingScene();
    ~LoadingScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;
    void onExit() override;
    /// The scene takes no packages: they wait in the queue until the game scene has entered.
    void onReceived(NetPackage&) override {}

    static constexpr int kStageCount = 100;
    /// One stage of the loading, 1 to `kStageCount` in order; `update` runs one a frame. Most do nothing.
    void runStage(int stage);

    // The loading steps. Looks are loaded by dressing players who are never shown; what they load stays in
    // the caches.
    static void loadDefaultEquip();
    void loadUserEquip();
    void loadSingleUserEquip();
    void loadSingleXml();
    void loadSingleAllRes();
    void loadSinglepRroRes();
    /// Loads every entry of the groups of a section of the prologue's resource list; nothing when null.
    void loadXML(const qv::XMLNode* section);
    void loadActorRes(uint32_t id);
    void loadEffectRes(uint32_t id);
    void loadAvatarRes(uint32_t id);
    void loadSoundRes(uint32_t id);
    void loadOggSoundRes(std::string_view name);
    /// The map's monster look of that index; nothing past the map's count.
    void loadMonster(uint32_t index);
    /// Whether the prologue's resource list has been read and is still kept.
    bool holdsPrologueList() const { return singleResources_ != nullptr; }

    // The tips: entries "group=text", of which one of the player's group is shown.
    using Tips = std::map<int, std::vector<std::string>>;
    /// Reads the tips file.
    void loadString();
    /// Every "=" starts an entry, which keeps its line break. Only the first run of entries of a group
    /// counts, and the reading begins in an empty run of group 0.
    static Tips readTips(std::string_view text);
    /// The number that ends just before the "=" at `equals`; 0 when there is none.
    static int getKey(std::string_view text, size_t equals);
    /// The entry's text after the "=" at `equals`, up to and with the next line feed.
    static std::string_view getString(std::string_view text, size_t equals);
    /// A random tip of the group; empty when it has none.
    std::string randString(int group) const;

private:
    static engine::Sprite* GetLoadBG();

    engine::Node& drawBar();
    void drawString(const engine::Node& bar);
    void drawVersion();

    void runPrologueStage(int stage);
    void loadOwnEquipment();

    Tips tips_;
    /// The prologue's resource list, kept from its stage until the scene leaves.
    std::unique_ptr<qv::XMLNode> singleResources_;
    uint32_t monstersLoaded_ = 0;
    engine::ProgressTimer* progress_ = nullptr;
    /// The stage that ran last; `kSceneChangeAsked` once the loading is done.
    int16_t stage_ = 0;
    static constexpr int16_t kSceneChangeAsked = -1;
};

} // namespace quivane
