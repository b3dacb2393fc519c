#pragma once

// The minimap in the HUD's top right corner: dots for the NPCs, monsters and players around an arrow for the
// local player, the map's name and the server's clock. A touch on it opens the world map. Its owner flips it
// and places it at the screen's top left corner, so that y grows downward as on the map.

#include "Classes/app/screen/Replies.h"
#include "Classes/unit/UnitRef.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Layer.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <utility>
#include <vector>

namespace engine {
class LabelAtlas;
class Sprite;
} // namespace engine

namespace quivane {

class Player;
class Unit;
class User;

class TouchSmallMap : public engine::Layer, public ui::ActionListener {
public:
    /// Of the child at which the new-player guide points.
    static constexpr int kMapButtonTag = 65323;

    /// The HUD's minimap, which the HUD sets; null once that has gone.
    static inline engine::WeakRef<TouchSmallMap> SmallMap;

    /// Autoreleased; null when a picture is missing.
    static TouchSmallMap* create();

    TouchSmallMap();
    bool init() override;
    void update(float seconds) override;

    /// The dot stays for as long as the minimap does.
    void addNpc(engine::Point tile);
    /// A monster or a player has left the map. Null is ignored.
    void removeAllSprite(const Unit* unit);

    void registerWithTouchDispatcher() override;
    bool targetedTouchBegan(const engine::Touch& touch) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    /// One dot.
    struct SmallMapAllSpriteInof {
        engine::Ref<engine::Sprite> sprite;
        engine::Point position;     ///< On the map.
        UnitRef<const Unit> unit{}; ///< None for an NPC.
        bool teamMate = false;
    };

    void addMapButton(const engine::Node& circle);
    void addMapName(const engine::Node& frame);
    void showClock(NetPackage& package);
    void addClock();

    void setDirection(const User& user);
    /// Sorts the units' dots by unit, so that each unit of a crowd finds its own without a search of all.
    void indexUnitDots();
    SmallMapAllSpriteInof* findUnitDot(const Unit& unit);
    void trackUnit(const Unit& unit, const User& user);
    void setAllSpritePoint();
    engine::Sprite* addDot(const char* picture, engine::Point position);
    template <typename Test> void removeUnitDots(Test test);

    /// Where a point of the map lies on the minimap.
    engine::Point getAllSpritePoint(engine::Point position) const;
    bool isDisplayArea(engine::Point position) const;
    bool isSmallRange(engine::Point position) const;
    bool isShown(engine::Point position) const { return isDisplayArea(position) && isSmallRange(position); }

    engine::Size winSize_;
    engine::Rect touchRect_;
    engine::Point heroPosition_; ///< The local player's, on the map.
    engine::Ref<engine::Sprite> mapHero_;
    engine::Ref<engine::LabelAtlas> clock_;
    std::vector<SmallMapAllSpriteInof> npcDots_;
    std::vector<SmallMapAllSpriteInof> unitDots_;
    /// Each unit of `unitDots_` with the place of its dot, in the order of the units' addresses.
    using DotIndex = std::vector<std::pair<const Unit*, size_t>>;
    DotIndex dotIndex_;
    Replies replies_;
};

} // namespace quivane
