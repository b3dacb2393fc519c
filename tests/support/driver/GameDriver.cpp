/*
 * Plays inside the game world on top of Driver: it taps tiles, units, confirm boxes and menus, and
 * changes the game server's state directly. Calls that change the server then run frames until the
 * client has caught up, by waitForReplies, waitForMap or a listener. Map positions pass through
 * onScreen before they become taps, and tapMap first clears the side panel out of the way.
 * Failures go to fail, and the method returns early.
 */
#include "tests/support/driver/GameDriver.h"

#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "sample/server/GameServer.h"
#include "sample/server/Servers.h"
#include "sample/server/modules/World.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;

/// Pixels above a unit's feet.
constexpr float kChestHeight = 24;

// Null when there is no holder or it shows no box. Callers ask again after frames have run, since
// the box may have changed by then.
PopUpUI* shownBox() {
    const auto* holder = PopUpNode::getInstance();
    return holder ? holder->getShownPopUp() : nullptr;
}

} // namespace

GameDriver::GameDriver(desktop::DesktopHost& host, desktop::GameLoop& loop, sample::Servers& servers)
    : Driver(host, loop, &servers), gameServer_(servers.game) {}

// Needs an entered map: there is no current world while one map gives way to the next, as
// waitForMap relies on.
GameWorld& GameDriver::world() const {
    return *GameWorld::current();
}

User& GameDriver::user() const {
    return *world().getUser();
}

UnitId GameDriver::toUnitId(const sample::Id& id) {
    return UnitId(id.data());
}

// Searches the client's world, not the server's; null when the unit is not there.
Unit* GameDriver::findUnit(const sample::Id& id) const {
    return world().getSpFromId(toUnitId(id));
}

engine::Point GameDriver::onScreen(engine::Point mapPoint) const {
    return world().getMap()->mapToScreenCoordinate(mapPoint);
}

void GameDriver::tapTile(sample::Tile tile) {
    tapMap(onScreen(tileCentre({tile.x, tile.y})));
}

void GameDriver::tapUnit(const sample::Id& id) {
    const Unit* target = findUnit(id);
    if (!target)
        return fail("The unit to tap is not on the map");
    // The position is at the feet and y grows downwards, so the chest lies at a smaller y: feet at
    // 300 give a tap at 276.
    tapMap(onScreen(target->getPosition() - engine::Point{0, kChestHeight}));
}

void GameDriver::tapMap(engine::Point point) {
    // The side panel, which the guide slides in on the first entry, lies over the map's left side: a player
    // folds it before tapping what it or its tabs cover.
    if (TouchTaskTeam* panel = TouchTaskTeam::getInstance();
        panel && panel->getCurState() == TouchTaskTeam::kUnfolded && covers(*panel, point))
        panel->Fold(true);
    tap(point);
}

// Climbs from each visible widget under the point to the root, looking for the subtree. The climb
// starts at the widget's own node, so the subtree's root counts too.
bool GameDriver::covers(const engine::Node& subtree, engine::Point point) const {
    const auto within = [&](const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (node == &subtree)
                return true;
        }
        return false;
    };
    return std::ranges::any_of(
        widgets(), [&](const Widget& widget) { return widget.rect.contains(point) && within(widget.node); });
}

void GameDriver::travelTo(uint16_t mapId, sample::Tile tile) {
    gameServer_.with([&](sample::Realm& realm) { sample::travel(realm, mapId, tile); });
    waitForMap();
}

// Reads the server's record, which may be ahead of what the client shows.
uint16_t GameDriver::roleMap() const {
    uint16_t map = 0;
    gameServer_.with([&](sample::Realm& realm) { map = realm.state<sample::Role>().map.id; });
    return map;
}

void GameDriver::waitForMap() {
    // The old world has to go first; without that wait it would satisfy the second one at once,
    // before the new map was entered. Each wait has its own limit of kPatience.
    if (!runUntil([] { return !GameWorld::current(); }) || !runUntil([] { return GameWorld::current(); }))
        return fail("No map was entered");
    waitForReplies();
}

// Runs at least one round of waitForReplies even if the packet prompts no question from the
// client.
void GameDriver::push(const sample::Packet& packet) {
    gameServer_.push(packet);
    waitForReplies();
}

void GameDriver::pushAndTake(const sample::Packet& packet) {
    // Hears the packet's type beside the screens, in the frame that hands it to them.
    struct Ear : NetPackageListener {
        bool heard = false;
        void onReceived(NetPackage&) override { heard = true; }
    } ear;
    // Listening starts before the push, so the packet cannot slip past.
    SendHandler::addPackageListener(packet.type, &ear);
    gameServer_.push(packet);
    const bool taken = runUntil([&] { return ear.heard; });
    // Also reached after a timeout: the listener lives on this stack frame and must not stay
    // registered beyond it.
    SendHandler::removePackageListener(packet.type, &ear);
    if (!taken)
        fail("The game did not take the packet");
}

bool GameDriver::reconnect() {
    // The count is taken before reconnecting, because connected() could still be true of the old
    // connection. Only a further hello proves that the new one got through.
    const size_t hellos = gameServer_.hellos().size();
    SocketController::reConnect("127.0.0.1", gameServer_.port(), 0);
    if (runUntil([&] { return gameServer_.hellos().size() > hellos && gameServer_.connected(); }))
        return true;
    fail("The game server did not hear from the new connection");
    return false;
}

// Takes a plain function pointer, so a lambda passed here cannot capture.
void GameDriver::onTheServer(void (*change)(sample::Realm&)) {
    gameServer_.with(change);
    waitForReplies();
}

std::string GameDriver::confirmText() const {
    return shownBox() ? shownBox()->getContentString() : "";
}

// A box without text does not count, since confirmText is empty for it just as when no box is
// open.
bool GameDriver::waitForConfirm() {
    if (runUntil([this] { return !confirmText().empty(); }))
        return true;
    fail("No confirm box has opened");
    return false;
}

void GameDriver::answerBox(bool ok) {
    // Waits for full scale, so the button is tapped where it comes to rest. runUntil runs no frame
    // after the condition holds, so the box is still there on the next lines.
    if (!runUntil([] { return shownBox() && shownBox()->getScale() >= 1; }))
        return fail("No confirm box has opened");
    const engine::Node* button = ok ? shownBox()->getOkButton() : shownBox()->getCancelButton();
    if (!button || !button->isVisible())
        return fail("The confirm box has no such button");
    tap(*button);
    runFrames(1);
}

namespace {

/// The names in the menu's layout: its scrolling pane, and the button over each entry, tagged with its place.
constexpr char kMenuPane[] = "gun";
constexpr char kMenuEntryButton[] = "pindao";
/// A point beside wherever the menu opens.
constexpr engine::Point kBesideTheMenu{4, 4};

} // namespace

// Turns the id into its index in the menu's items, then looks for the button tagged with that
// index: with ids 7, 3, 9, the id 9 is at place 2. Null when the menu is closed, lacks the id or
// has no visible button for it.
engine::Node* GameDriver::menuEntry(int32_t id) const {
    auto* menu = findNode<quivane::FunctionMenu>();
    if (!menu || menu->getClosed())
        return nullptr;
    const std::vector<quivane::FunctionMenuItem>& items = menu->items();
    const auto entry = std::ranges::find(items, id, &quivane::FunctionMenuItem::id);
    if (entry == items.end())
        return nullptr;
    const auto place = int(entry - items.begin());
    for (auto* button : findAll<qv_uiedit::UEComponent>()) {
        // findAll returns hidden nodes and other layouts' components too, so visibility and
        // membership in this menu are checked here.
        if (button->getName() == kMenuEntryButton && button->getTag() == place && button->isVisible() &&
            menu->findChildRecursion(button))
            return button;
    }
    return nullptr;
}

bool GameDriver::tapMenuEntry(int32_t id) {
    const engine::Node* button = menuEntry(id);
    if (!button) {
        fail("No open menu shows the entry " + std::to_string(id));
        return false;
    }
    if (const auto pane = find(kMenuPane)) {
        const float bottom = pane->rect.maxY();
        // An entry that ends below the pane is brought up by one drag along nearly the pane's full
        // height. With a pane from 200 to 500, the finger goes from 490 to 210, staying inside it.
        // The second of frames lets the scrolling come to rest before the button is measured
        // again.
        if (viewRect(*button).maxY() > bottom) {
            const engine::Point from{pane->rect.centre().x, bottom - 10};
            drag(from, {from.x, pane->rect.origin.y + 10});
            runFor(1);
        }
        // One unit of overhang is tolerated. An entry that a single drag does not bring into view
        // is reported, not tapped.
        if (viewRect(*button).maxY() > bottom + 1) {
            fail("The menu's entry " + std::to_string(id) + " stays out of sight");
            return false;
        }
    }
    tap(*button);
    runFrames(2);
    return true;
}

bool GameDriver::leaveMenu() {
    // Looks the menu up afresh on each call, because the node may be gone after the tap. With no
    // menu open, no tap is made and the result is true.
    const auto open = [this] {
        const auto* menu = findNode<quivane::FunctionMenu>();
        return menu && !menu->getClosed();
    };
    if (open())
        tap(kBesideTheMenu);
    runFrames(2);
    if (open()) {
        fail("The menu stays open");
        return false;
    }
    return true;
}

} // namespace test
