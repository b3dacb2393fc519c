#pragma once

// The roads by which a player reaches the game's screens: a function of the main menu and a tab of the frame
// that it opens, a row of an NPC's menu, an icon of the HUD, a message that the server sends unasked, or the
// buttons of another screen. A road is one line of a table, and `RoadWalker` walks it with a player's real
// touches and packets.

#include "sample/server/Packet.h"
#include "tests/support/driver/LayoutLook.h"
#include "tests/support/driver/Widgets.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sample {
class Realm;
}

namespace test {

class GameDriver;

enum class RoadKind {
    Menu,       ///< `from` is the main menu's function, `step` the frame's tab or `kConfirm`, if any.
    NpcRow,     ///< `npc` is the NPC's template number, `step` the text of its menu's row, or empty for the
                ///< menu itself.
    HudIcon,    ///< `from` is a component of the HUD, one of its function buttons (`kHudButtons`), "chat"
                ///< or "minimap"; a `type` other than 0 is what the server sends first to show it, its body
                ///< in `step`.
    Pushed,     ///< The server sends `type` with `step`, its body in hexadecimal; over the screen `from`, if
                ///< named, which hears it.
    FromScreen, ///< `from` is the screen that leads on, `step` the components to tap there, a blank between
                ///< two; a text in brackets, such as "[Wishing well]", taps what shows that text, a number
                ///< after a hash, as "but1#2", the second of the components so named (or of that class),
                ///< "list^" scrolls the list of that name on, "@141" talks to the NPC of that template on the
                ///< role's map as a player does, tapping him twice, "{Engrave}" taps the button of that
                ///< function on an item's detail, "channel*" taps the shown component whose name begins so,
                ///< as a button that changes its name with its state, "button..." presses that button and
                ///< holds it until the screens are closed, "(14s)" lets that many seconds pass, and the name
                ///< of one of the HUD's function buttons taps it; `kPicturePicked` is the device handing back
                ///< a picture.
};

/// A step that says yes to the confirm box that the step before has raised.
inline constexpr std::string_view kConfirm = "(yes)";
/// A step that waits until the role has come onto the map that the step before has sent it to.
inline constexpr std::string_view kNewMap = "(map)";
/// A step in which the device's camera or album, which the step before has opened, hands the game a picture.
inline constexpr std::string_view kPicturePicked = "(picture)";

struct Road {
    RoadKind kind;
    std::string_view from{};
    std::string_view step{};
    uint32_t npc = 0;
    uint16_t type = 0;
    /// Taps after the road's end, as `FromScreen` reads them, for what opens in a panel or a dialog that
    /// has no row of its own.
    std::string_view then{};
};

constexpr Road menu(std::string_view function, std::string_view tab = {}) {
    return {RoadKind::Menu, function, tab};
}
constexpr Road npcRow(uint32_t npc, std::string_view row, std::string_view then = {}) {
    return {.kind = RoadKind::NpcRow, .step = row, .npc = npc, .then = then};
}
constexpr Road hudIcon(std::string_view icon, uint16_t shownBy = 0, std::string_view body = {}) {
    return {.kind = RoadKind::HudIcon, .from = icon, .step = body, .type = shownBy};
}
constexpr Road pushed(uint16_t type, std::string_view body = {}, std::string_view then = {}) {
    return {.kind = RoadKind::Pushed, .step = body, .type = type, .then = then};
}
constexpr Road pushedOver(std::string_view screen, uint16_t type, std::string_view body) {
    return {.kind = RoadKind::Pushed, .from = screen, .step = body, .type = type};
}
constexpr Road fromScreen(std::string_view screen, std::string_view taps) {
    return {RoadKind::FromScreen, screen, taps};
}

/// A build of another edition than the sample's, for a screen that only such a build opens: its channel and
/// application number as its settings give them. Zero keeps the sample's.
struct Edition {
    int16_t channel = 0;
    int32_t appid = 0;
};

/// A screen of the game, the road to it, and the layout that it opens.
struct ScreenRow {
    /// The class, without its namespace.
    std::string_view screen;
    Road road;
    /// Empty for a screen that draws itself and opens no layout.
    std::string_view layout;
    /// Makes the role one whom the road is open to, before it enters the world; null for the demo role.
    void (*role)(sample::Realm&) = nullptr;
    Edition edition{};
    /// Puts back on the server, before each walk, what a walk of the road uses up, such as a compose that
    /// can be made once, or what another road may have left that closes this one, such as a soul stone's
    /// refreshed values left unsaved; null where nothing needs putting back.
    void (*renew)(sample::Realm&) = nullptr;
    /// A notice that fades on its own: the walk ends as soon as it is on its way, so that it is checked while
    /// it shows.
    bool fleeting = false;
    /// The pieces that the screen lays one over the other on purpose, beyond those of every screen.
    std::span<const PlannedOverlap> overlaps = {};
    /// Where the layout is one that the HUD has read before any road begins, or that a page which the road
    /// passes first has read, what shows it: the screen takes it from there, or cannot be reached without the
    /// file, so it cannot be refused for want of it.
    std::string_view layoutHeldBy = {};
    /// For a panel over an event's own map, which stays for as long as the role is there: the taps, as
    /// `FromScreen` reads them, by which a player leaves the map, and the panel with it.
    std::string_view leftBy = {};
};

std::string_view roadKindName(RoadKind kind);

/// Makes the build in `assets` one of that edition, before the launch: why it could not, or empty.
[[nodiscard]] std::string writeEdition(const std::filesystem::path& assets, const Edition& edition);

class RoadWalker {
public:
    /// The walker reports to the driver that it plays through.
    explicit RoadWalker(GameDriver& driver) : driver_(driver) {}

    /// Lets what a road answers or taps be missing, and the road end there: once a hostile server has had
    /// its say, the client's state is whatever its replies left, and a question that the first walk met may
    /// not be asked, nor an item or a button be where it was.
    void allowSettledConfirms() { confirmsMayBeSettled_ = true; }

    /// Walks the road to the row's screen, the screens before it first. `table` holds them.
    void follow(std::span<const ScreenRow> table, const ScreenRow& row);
    /// Whether a node of that class is in the scene.
    bool isOpen(std::string_view screen) const;
    /// Takes the row's way off its event's map, where its panel is still open.
    void leave(const ScreenRow& row);

    /// Slides the main menu in from the HUD.
    void openMainMenu();
    /// Walks up to the NPC and talks to it.
    void talkTo(uint32_t npc);
    /// Walks up to the NPC, talks, and gives the buttons of its menu's rows, each with the row's words.
    std::vector<Widget> openNpcMenu(uint32_t npc);
    /// Brings the role back to the town when a road has left it on another map, such as an event's own,
    /// which has no main menu, first letting a change of map that a closed screen set off run its course.
    void backToTown();
    /// The buttons of the open screen of that class that may open something on top of it, each as a step
    /// that `tapStep` reads ("name#n", the nth so named from the bottom): every visible, named button of the
    /// topmost such screen but its ways out and its toggles, which switch rather than open, and the first
    /// item's cell that it shows ("ItemShow#n").
    std::vector<std::string> buttonsOf(std::string_view screen) const;
    /// The game's windows that show: the classes of the visible screens, boxes and panels (what holds a
    /// layout of its own), each once.
    std::set<std::string> windowsShown() const;
    /// Taps a component, or answers a confirm box, as a step of `FromScreen`; false when neither is there.
    bool tapStep(std::string_view step);
    /// Tidies up between two roads: closes every screen, box and net wait from the code, as a player who
    /// taps them all away would. It judges nothing: whether the player can get out is `wayOut`'s to say.
    void closeScreens();
    /// Gets out as a player would, a few rounds at most: the back key while a screen is open; else the
    /// shown box's cancel, then its other button, box after box; else the topmost visible close, cancel or
    /// back button; else one that leaves, as a result's does. A net wait is waited out. Nothing is
    /// released, closed or popped from the code. Gives what still holds the touches, or empty once nothing
    /// is open.
    [[nodiscard]] std::string wayOut();
    /// Answers every box in turn, as the way out does, and nothing else: where a screen's own buttons
    /// must stay as they are, as at the login. Gives the box that stays, or empty.
    [[nodiscard]] std::string answerBoxes();
    /// What takes a touch at that point of the screen: the net wait, a box, the screen on top of the stack,
    /// or else the topmost visible node there with the game's classes that hold it.
    std::string whatHolds(engine::Point point) const;
    /// Taps one component of the HUD by name or by the name of a function button.
    void tapHudIcon(std::string_view icon);
    /// Waits out a map that is loading, and then what the server tells it of those on it: a screen that
    /// closes, or one that cannot open, may send the role home itself, as a battle's result does.
    void waitForTheWorld();

private:
    void followOne(const ScreenRow& row);
    /// Taps each of the steps in turn, as `FromScreen` reads them; stops at one that is not there.
    void tapSteps(std::string_view steps);
    /// Taps the shown button of an item's detail that runs the function of that name.
    bool tapItemFunction(std::string_view function);
    /// Taps the topmost visible component whose name begins with the prefix.
    bool tapNamedFrom(std::string_view prefix);
    /// Puts a finger on the visible component of that name and leaves it there; `closeScreens` lifts it.
    bool hold(std::string_view name);
    /// The device hands the album that waits for it a sample picture.
    bool handPicture();
    /// Drags the content of the list of that name up by two thirds of its height, as a player scrolls on.
    bool scrollOn(std::string_view name);
    /// Taps the visible component of that name, or else the shown node of that class, which is `place`th
    /// from the bottom, counting from one.
    bool tapNth(std::string_view name, std::string_view place);
    void tapNpcRow(uint32_t npc, std::string_view row);
    /// Talks to the NPC of that template on the role's map, tapping him twice as a player does; true once
    /// his menu shows.
    bool talkHere(uint32_t npc);
    /// Brings the role near the unit, which stands in the town.
    void walkUpTo(const sample::Id& id);
    /// A widget's kind, name and words, and the game's classes that hold it.
    static std::string describe(const Widget& widget);
    /// Answers the box on top, with its cancel first and else its other button; true once it has gone.
    bool answerTopBox();
    /// Waits for the replies to what the client has sent since the last wait, if it has sent anything.
    void settle();

    GameDriver& driver_;
    bool confirmsMayBeSettled_ = false;
    /// How many packets the client had sent when `settle` last waited.
    std::optional<uint32_t> settledAfter_;
    /// Where a finger rests that a step has put down and not lifted.
    std::optional<engine::Point> held_;
};

} // namespace test
