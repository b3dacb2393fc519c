#pragma once

// The fixture for everything that happens on a map: the demo role stands in the town, among its people. It
// skips the login screens. To start otherwise, derive from it and change the servers' state in `prepare`.

#include "sample/server/modules/World.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
class GameWorld;
class Unit;
class UnitId;
class User;
class UserData;
} // namespace quivane

namespace test {

class InGame : public GameTest {
protected:
    explicit InGame(engine::PixelSize size = {800, 480}) : GameTest(size) {}

    void SetUp() override;
    /// Called before the role's data is sent.
    virtual void prepare(sample::Realm&) {}

    // A change of map replaces the first two.
    quivane::GameWorld& world() const;
    quivane::User& user() const;
    quivane::UserData& userData() const;

    static quivane::UnitId toUnitId(const sample::Id& id);
    /// Null when it is not on the map, or no `T`.
    template <typename T = quivane::Unit> T* unit(const sample::Id& id) const {
        return dynamic_cast<T*>(findUnit(id));
    }

    /// Where a point of the map is on the screen.
    engine::Point onScreen(engine::Point mapPoint) const;
    void tapTile(sample::Tile tile);
    void tapUnit(const sample::Id& id);
    /// Taps the map there, folding the side panel first when it lies over the point.
    void tapMap(engine::Point point);

    /// Has the server move the role, and waits for the map.
    void travelTo(uint16_t mapId, sample::Tile tile);
    /// Runs frames until the next game scene has been entered and told who is on its map.
    void waitForMap();
    /// Connects anew and enters the role's map, as the login road would; `SetUp` begins with it.
    void enterAsTheRole();
    /// Until this is called, all the other units stand still.
    void letOthersWalk();

private:
    quivane::Unit* findUnit(const sample::Id& id) const;
    /// Whether a visible widget of the subtree lies over the point.
    bool covers(const engine::Node& subtree, engine::Point point) const;
};

} // namespace test
