#pragma once

// The roads by which a player reaches the game's screens: a function of the main menu and a tab of the frame
// that it opens, a row of an NPC's menu, an icon of the HUD, a message that the server sends unasked, or the
// buttons of another screen. A road is one line of a table, and `RoadWalker` walks it with a player's real
// touches and packets.

#include "sample/server/Packet.h"
#include "tests/support/driver/Widgets.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sample {
class Realm;
}

namespace test {

class GameDriver;

enum class RoadKind {
    Menu,       ///< `from` is the main menu's function, `step` the frame's tab or `kConfirm`, if any.
    NpcRow,     ///< `npc` is the NPC's template number, `step` the text of its menu's row.
    HudIcon,    ///< `from` is a component of the HUD, or one of its function buttons (`kHudButtons`).
    Pushed,     ///< The server sends `type` with `step`, its body in hexadecimal.
    FromScreen, ///< `from` is the screen that leads on, `step` the components to tap there, a blank between
                ///< two; a text in brackets, such as "[Wishing well]", taps what shows that text.
};

/// A step that says yes to the confirm box that the step before has raised.
inline constexpr std::string_view kConfirm = "(yes)";

struct Road {
    RoadKind kind;
    std::string_view from{};
    std::string_view step{};
    uint32_t npc = 0;
    uint16_t type = 0;
};

constexpr Road menu(std::string_view function, std::string_view tab = {}) {
    return {RoadKind::Menu, function, tab};
}
constexpr Road npcRow(uint32_t npc, std::string_view row) {
    return {.kind = RoadKind::NpcRow, .step = row, .npc = npc};
}
constexpr Road hudIcon(std::string_view icon) {
    return {RoadKind::HudIcon, icon};
}
constexpr Road pushed(uint16_t type, std::string_view body = {}) {
    return {.kind = RoadKind::Pushed, .step = body, .type = type};
}
constexpr Road fromScreen(std::string_view screen, std::string_view taps) {
    return {RoadKind::FromScreen, screen, taps};
}

/// A screen of the game, the road to it, and the layout that it opens.
struct ScreenRow {
    /// The class, without its namespace.
    std::string_view screen;
    Road road;
    std::string_view layout;
    /// Makes the role one whom the road is open to, before it enters the world; null for the demo role.
    void (*role)(sample::Realm&) = nullptr;
};

std::string_view roadKindName(RoadKind kind);

class RoadWalker {
public:
    /// The walker reports to the driver that it plays through.
    explicit RoadWalker(GameDriver& driver) : driver_(driver) {}

    /// Walks the road to the row's screen, the screens before it first. `table` holds them.
    void follow(std::span<const ScreenRow> table, const ScreenRow& row);
    /// Whether a node of that class is in the scene.
    bool isOpen(std::string_view screen) const;

    /// Slides the main menu in from the HUD.
    void openMainMenu();
    /// Walks up to the NPC, talks, and gives the buttons of its menu's rows, each with the row's words.
    std::vector<Widget> openNpcMenu(uint32_t npc);
    /// Closes every screen, box and net wait, as a player who taps them all away would: a request that the
    /// server leaves unanswered would hold the touches.
    void closeScreens();
    /// Taps one component of the HUD by name or by the name of a function button.
    void tapHudIcon(std::string_view icon);

private:
    void followOne(const ScreenRow& row);
    /// Taps a component, or answers a confirm box; false when neither is there.
    bool tapStep(std::string_view step);
    void tapNpcRow(uint32_t npc, std::string_view row);
    /// Brings the role near the unit, which stands in the town.
    void walkUpTo(const sample::Id& id);

    GameDriver& driver_;
};

} // namespace test
