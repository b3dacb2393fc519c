#pragma once

// The minimap in the HUD's top right corner: dots for the NPCs, monsters and players around an arrow for the
// local player, the map's name and the server's clock. A touch on it opens the world map. Its owner flips it
// and places it at the screen's top left corner, so that y grows downward as on the map.

#include "Classes/app/screen/Replies.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Layer.h"
#include "quivanelab/uiedit/widget/Action.h"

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
    /// The local player's arrow, a child of the minimap that made it last; null once that has gone.
    static inline engine::Sprite* mapHero = nullptr;
    /// The used screen, in the layouts' units, as the minimap last found it.
    static inline engine::Size winSize;

    /// Autoreleased; null when a picture is missing.
    static TouchSmallMap* create();

    TouchSmallMap();
    ~TouchSmallMap() override;
    bool init() override;
    void update(float seconds) override;

    /// The dot stays for as long as the minimap does.
    void addNpc(engine::Point tile);
    /// A monster or a player has left the map. Null is ignored.
    void removeAllSprite(const Unit* unit);

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool targetedTouchBegan(const engine::Touch& touch, engine::Event*) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    /// One dot, found again by its tag among the minimap's children.
    struct SmallMapAllSpriteInof {
        engine::Point position;     ///< On the map: the tile's centre, or where the unit was last seen.
        const Unit* unit = nullptr; ///< A monster's; compared, never followed.
        uint32_t roleId = 0;        ///< A player's.
        int tag = 0;
        bool teamMate = false;
    };
    using Dots = std::vector<SmallMapAllSpriteInof>;

    static constexpr int kFirstNpcTag = 0;
    static constexpr int kFirstMonsterTag = 1000;
    static constexpr int kFirstPlayerTag = 10000;

    void addMapButton(const engine::Node& circle);
    void addMapName(const engine::Node& frame);
    void showClock(NetPackage& package);
    void addClock();

    /// Takes where the local player stands, who he is and his nation; false without him.
    bool readHero();
    void initAllTag();
    void setCircle(float width, float height);
    void setDirection();
    void setAllSpritePoint();

    void addMonster(const Unit& monster);
    void setMonsterMove(const Unit& monster, engine::Point position);
    void addAroundPlayer(const Player& player);
    void addTeamMate(const Player& player);
    void setAroundPlayerMove(uint32_t roleId, engine::Point position);
    void removeAroundPlayer(size_t index);
    void setNpcPoint();
    void setMonsterPoint();
    void setAroundPlayerPoint();

    /// The first dot of that monster, or -1.
    int getSameUnitIndex(const Unit* unit) const;
    /// The first dot of that player, or -1.
    int getSamePlayerIDIndex(uint32_t roleId) const;
    /// Adds the dot and tells its tag.
    bool addDot(const char* picture, engine::Point position, int tag);
    /// Takes the dot off and out of its list.
    void removeDot(Dots& dots, size_t index);
    /// Moves the dots of one list that are in range and drops the others.
    void moveOrDrop(Dots& dots);

    /// Where a point of the map lies on the minimap; a tile is taken at its centre.
    engine::Point getAllSpritePoint(engine::Point position, bool tile = false) const;
    bool isDisplayArea(engine::Point hero, engine::Point position) const;
    bool isSmallRange(engine::Point onMinimap) const;
    bool isShown(engine::Point position) const;

    engine::Rect touchRect_;
    engine::Point heroPosition_; ///< The local player's, on the map.
    uint32_t heroRoleId_ = 0;
    uint8_t heroNation_ = 0;
    int npcTag_ = kFirstNpcTag;
    Dots npcDots_;
    int monsterTag_ = kFirstMonsterTag;
    Dots monsterDots_;
    int playerTag_ = kFirstPlayerTag;
    Dots playerDots_;
    engine::Ref<engine::LabelAtlas> clock_;
    uint32_t clockSeconds_ = 0;
    engine::Size circleSize_;
    engine::Sprite* touchCircle_ = nullptr;
    Replies replies_;
};

} // namespace quivane
