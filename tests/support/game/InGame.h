#pragma once

// The fixture for everything that happens on a map: the demo role stands in the town, among its people. It
// skips the login screens. To start otherwise, derive from it and change the servers' state in `prepare`.

#include "sample/server/modules/World.h"
#include "tests/support/game/GameTest.h"

#include <string>

namespace quivane {
class UserData;
}

namespace test {

class InGame : public GameTest {
protected:
    explicit InGame(engine::PixelSize size = {800, 480}) : GameTest(size) {}

    void SetUp() override;
    /// Called before the role's data is sent.
    virtual void prepare(sample::Realm&) {}

    quivane::UserData& userData() const;

    /// Connects anew and enters the role's map, as the login road would; `SetUp` begins with it.
    void enterAsTheRole();
    /// Until this is called, all the other units stand still.
    void letOthersWalk();
    /// A list's page buttons: "bt2" turns the pane named `pane` of `surface` a page on, to the end of its
    /// animation, and "bt1" turns it back. The layouts' panes do not page, so the pane is made to first.
    void expectPageButtonsTurn(engine::Node* surface, const std::string& pane = "nrk");
    /// Mounts a package whose guide script `name` has one step that waits for as long as a test lasts.
    [[nodiscard]] bool mountWaitingGuide(const std::string& name = "waiting.ini");
};

} // namespace test
