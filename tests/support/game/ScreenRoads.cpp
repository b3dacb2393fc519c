#include "tests/support/game/ScreenRoads.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/net/SocketController.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/Unit.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "sample/server/GameServer.h"
#include "sample/server/modules/ItemTemplates.h"
#include "tests/support/game/RoleViews.h"

#include <algorithm>
#include <cstdio>

namespace test {
namespace {

using quivane::kTileSize;
using quivane::SocketController;

/// How long nothing must have come in before the client counts as settled.
constexpr double kQuietSeconds = 3 * Driver::kFrame;
/// How long a check that may wait gives the client to settle.
constexpr double kLongestSettling = 5;

/// The request by which the client tells the server of a walk.
constexpr uint16_t kWalkRequest = 0x9100;
/// The HUD's button that slides the main menu in.
constexpr char kMenuButton[] = "nk2";
constexpr double kMenuSlideSeconds = 2;
/// How far the hero may be sent from where it stands, in tiles: the nearest open tile at least the least of
/// these away, and at most the most.
constexpr int kLeastWalk = 1;
constexpr int kLongestWalk = 12;
/// How far from a unit's feet, in pixels of the map, a tap may take it for the unit: two tiles and a half to
/// either side, half as far below, and the height of a figure on a mount above.
constexpr engine::Size kUnitReach{2.5f * kTileSize, 5.0f * kTileSize};
/// A widget of the HUD that covers less than this share of the screen is one that the player taps on
/// purpose; a larger one is a layer that passes the touches on to the map, unless it traps them.
constexpr float kLargestOverlay = 0.5f;
/// How long the player waits for what covers the map around the hero to fade.
constexpr double kNoticesFade = 6;
/// Around the joystick's pad a touch still reaches it: a finger's breadth.
constexpr float kFinger = 28;
/// The margin of the screen, as shares of its size, within which no tile is tapped.
constexpr float kClearOfHud = 0.05f;

bool mayGoUnanswered(uint16_t type) {
    return std::ranges::any_of(kUnansweredRequests,
                               [type](const auto& request) { return request.type == type; });
}

} // namespace

void OnTheRoads::SetUp() {
    sample::forgetPlaceholders();
    InGame::SetUp();
}

void OnTheRoads::expectOnlyRealItemsSent(const std::string& where) {
    for (const uint32_t templateId : sample::placeholdersSent()) {
        if (!placeholdersReported_.insert(templateId).second)
            continue;
        const sample::ItemTemplate* made = sample::itemTemplate(templateId);
        ADD_FAILURE() << "The stand-in sent item " << templateId << (made ? " (" + made->name + ")" : "")
                      << " with details that are not its template's, " << where;
    }
}

void OnTheRoads::expectEveryRequestAnswered(const std::string& where) {
    for (const uint16_t type : server.unhandled()) {
        if (mayGoUnanswered(type) || !unansweredReported_.insert(type).second)
            continue;
        char name[8];
        std::snprintf(name, sizeof name, "0x%04x", type);
        ADD_FAILURE() << "The stand-in answers no request " << name << ", sent " << where;
    }
}

void OnTheRoads::expectStillPlays(const std::string& after) {
    using namespace quivane;
    if (const std::string held = wayOut(); !held.empty())
        return (void)(ADD_FAILURE() << "After " << after << ", the way out leaves " << held
                                    << " holding the touches");
    // Closing a result may send the role home, as the end of a battle does.
    roads_.waitForTheWorld();
    if (MainController::gameState != GAMESTATE::Game || !GameWorld::current() ||
        !GameWorld::current()->getUser())
        return (void)(ADD_FAILURE() << "After " << after << ", the way out does not lead to the world");

    // A walkable tile near the hero, which the walk reaches in a straight line, clear of the HUD and of the
    // screen's edges.
    const auto openTile = [&]() -> std::optional<engine::Point> {
        if (!GameWorld::current() || !GameWorld::current()->getUser())
            return std::nullopt;
        const GameMap& map = *world().getMap();
        const engine::Point here = tileAt(user().getPosition());
        const engine::Rect view = engine::Director::instance().getViewport().visibleRect();
        const engine::Rect clear{
            view.origin.x + view.size.width * kClearOfHud, view.origin.y + view.size.height * kClearOfHud,
            view.size.width * (1 - 2 * kClearOfHud), view.size.height * (1 - 2 * kClearOfHud)};
        // What lies over the map and is smaller than a panel that covers it all, which would hold the
        // touches: the HUD's buttons, its joystick and its notices.
        std::vector<engine::Rect> hud;
        for (const engine::Node* node : findAll<engine::Node>()) {
            bool shown = true;
            for (const engine::Node* above = node; above && shown; above = above->getParent())
                shown = above->isVisible() && above != &world();
            const engine::Rect rect = viewRect(*node);
            const float area = rect.size.width * rect.size.height;
            if (shown && area > 0 && area < kLargestOverlay * view.size.width * view.size.height)
                hud.push_back(rect);
        }
        if (const MainUI* hudLayer = MainUI::getInstance(); hudLayer && hudLayer->getTouchWheel()) {
            if (const engine::Node* pad = hudLayer->getTouchWheel()->getTouchWheelBackNode()) {
                const engine::Rect rect = viewRect(*pad);
                hud.push_back({rect.origin.x - kFinger, rect.origin.y - kFinger,
                               rect.size.width + 2 * kFinger, rect.size.height + 2 * kFinger});
            }
        }
        std::vector<engine::Point> offsets;
        for (int dy = -kLongestWalk; dy <= kLongestWalk; ++dy) {
            for (int dx = -kLongestWalk; dx <= kLongestWalk; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) >= kLeastWalk)
                    offsets.push_back({float(dx), float(dy)});
            }
        }
        std::ranges::stable_sort(
            offsets, {}, [](engine::Point offset) { return std::abs(offset.x) + std::abs(offset.y); });
        for (const engine::Point offset : offsets) {
            const engine::Point tile = here + offset;
            const engine::Point centre = tileCentre(tile);
            // A tap on a unit, or near one, aims at it or talks to it instead.
            const bool byAUnit = std::ranges::any_of(findAll<Unit>(), [&](const Unit* unit) {
                const engine::Point offset = unit->getPosition() - centre;
                return unit != &user() && std::abs(offset.x) < kUnitReach.width &&
                       offset.y > -kUnitReach.width / 2 && offset.y < kUnitReach.height;
            });
            // Nor may the tap fall on something that the HUD shows over the map, as a notice of a gain.
            const engine::Point point = onScreen(centre);
            const bool underTheHud =
                std::ranges::any_of(hud, [&](const engine::Rect& rect) { return rect.contains(point); });
            if (!byAUnit && !underTheHud && !map.isBlock(int(tile.x), int(tile.y)) &&
                tileAt(map.moveTo(user().getPosition(), centre)) == tile &&
                clear.contains(onScreen(centre))) {
                return tile;
            }
        }
        return std::nullopt;
    };
    // Notices of gains that cover the hero fade in a few seconds, and the player waits for them.
    std::optional<engine::Point> goal = openTile();
    if (!goal) {
        runFor(kNoticesFade);
        goal = openTile();
    }
    const engine::Point here = GameWorld::current() ? tileAt(user().getPosition()) : engine::Point{-1, -1};
    if (!goal)
        return (void)(ADD_FAILURE() << "After " << after << ", no open tile lies near the hero at " << here.x
                                    << "," << here.y);
    server.forgetRequests();
    const engine::Point tapped = onScreen(tileCentre(*goal));
    tap(tapped);
    if (!runUntil([&] { return GameWorld::current() && tileAt(user().getPosition()) == *goal; })) {
        const engine::Point stays =
            GameWorld::current() ? tileAt(user().getPosition()) : engine::Point{-1, -1};
        ADD_FAILURE() << "After " << after
                      << ", a tap on a tile does not walk the hero there: " << roads_.whatHolds(tapped)
                      << " takes the touch (the hero stays at " << stays.x << "," << stays.y
                      << ", the tile tapped is " << goal->x << "," << goal->y << ")";
    } else {
        EXPECT_TRUE(server.received(kWalkRequest))
            << "After " << after << ", the server hears nothing of the walk ("
            << (SocketController::isConnected ? "connected" : "not connected") << ", on the map "
            << userData().mapId << (userData().getIsLowSynchro() ? ", in step with nobody" : "")
            << ", heard since:" <<
            [&] {
                std::string types;
                for (const uint16_t type : server.requestTypes())
                    types += " " + std::to_string(type);
                return types;
            }()
            << ")";
    }

    const std::optional<Widget> button = find(kMenuButton);
    if (!button)
        return (void)(ADD_FAILURE() << "After " << after << ", the HUD shows no menu button");
    tap(*button->node);
    const auto slidIn = [] {
        return MainMenuUI::getInstance() && MainMenuUI::getInstance()->isFullVisible();
    };
    if (!runUntil(slidIn, kMenuSlideSeconds))
        return (void)(ADD_FAILURE() << "After " << after << ", the HUD's menu button opens no main menu: "
                                    << roads_.whatHolds(button->rect.centre()) << " takes the touch");
    if (const std::string held = wayOut(); !held.empty())
        ADD_FAILURE() << "After " << after << ", the main menu does not close: " << held
                      << " holds the touches";
}

bool OnTheRoads::settled() {
    using quivane::GAMESTATE;
    using quivane::MainController;
    const SocketController::Traffic traffic = SocketController::traffic();
    if (traffic.received != lastReceived_) {
        lastReceived_ = traffic.received;
        quietSince_ = host.now();
        return false;
    }
    return host.now() - quietSince_ >= kQuietSeconds && traffic.waiting == 0 &&
           SocketController::isConnected && server.connected() &&
           MainController::getInstance()->getSceneIndex() == int32_t(GAMESTATE::Game) &&
           quivane::GameWorld::current() && !netWaitShown();
}

bool OnTheRoads::expectViewsAgreeWhenSettled(const std::string& where) {
    if (!settled())
        return false;
    RoleView client = clientView(*this);
    const RoleView record = recordedView(server);
    // On a map whose fights the client plays for itself, the blows and what they cost are the client's own:
    // the server hears only of kills and falls.
    if (userData().getIsLowSynchro()) {
        client.figures.hp = record.figures.hp;
        client.figures.mp = record.figures.mp;
    }
    for (const std::string& difference : differences(client, record)) {
        if (differencesReported_.insert(difference).second)
            ADD_FAILURE() << "The client's view of the role parts from the server's record " << where << ": "
                          << difference;
    }
    return true;
}

bool OnTheRoads::expectViewsAgreeOnceSettled(const std::string& where) {
    return runUntil([this] { return settled(); }, kLongestSettling) && expectViewsAgreeWhenSettled(where);
}

} // namespace test
