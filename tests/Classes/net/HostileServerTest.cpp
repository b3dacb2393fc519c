// The client against a server that sends anything. Every type that the client handles, as its own code lists
// them (the world's routes, the scene's own types and whatever has a listener), arrives empty, cut short at
// each length, with each window of two and four bytes at 0xFF, longer than it ever is up to the longest
// packet, with every count at its maximum, refused, unasked, out of order, twice and many times over: in the
// world, with each screen of the menus open and after it closed, while a map loads and at the login screen.
// The connection is cut in the middle of a reply, and the next one is greeted with garbage; a screen's
// requests are dropped one by one, so that their replies never come. Nothing may crash, hang or allocate
// without bound, and after each case the game still plays as the player judges it, with the way out that a
// player has: no screen, box, wait or layer may keep the touches. Each box or panel that a screen of the
// table opens on top of it hears the types of both while it is open, and the player still gets out.
//
// By default a sample runs, the same one each time; HOSTILE_SWEEP=full sends every form, and HOSTILE_SEED
// picks another sample (see docs/network.md).

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/board/first/FirstRank.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/item/Pack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/reward/login/LoginRewardUI.h"
#include "Classes/reward/online/OnLineBigReward.h"
#include "Classes/reward/rank/RankMainUI.h"
#include "Classes/reward/roulette/RouletteUI.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <set>

namespace test {
namespace {

using namespace quivane;
using engine::Point;

/// The world's routes are swept in this many cases side by side; each takes every this many'th type.
constexpr int kWorldShards = 12;
/// Each sweep through the screens runs in this many cases side by side: each opens every screen and sweeps
/// the types whose number leaves its shard as the remainder.
constexpr int kScreenShards = 16;
/// In the sample, a screen of the table of roads hears this many of its types, picked by the seed.
constexpr size_t kSampledTableTypes = 3;
/// In the sample, about one row of the table in this many is swept: a case walks to its screen and back into
/// the world, which takes a few seconds whatever it sends.
constexpr uint32_t kSampledRowShare = 3;
/// Each form of a body is cut short at every length up to this one.
constexpr size_t kLongestBody = 40;
/// A flood of every type at once sends shorter bodies.
constexpr size_t kFloodBody = 12;
/// Each real body of a type is cut short at every length; in the sample, its windows of 0xFF are picked to
/// at most this many forms, and those of a made-up body to this many.
constexpr size_t kMostWindowForms = 1000;
constexpr size_t kSampledWindows = 16;
/// The longest body that a packet carries.
constexpr size_t kLargestBody = quivane::NetPackage::kMaxLength - quivane::NetPackage::kRecvHeadLength;
/// Beyond `kLongestBody`, a type is sent at every length up to its longest real body (or up to this one, if
/// the server has sent none) and at the longest a packet carries; the sample takes this many of those
/// lengths.
constexpr size_t kLongestMadeUpBody = 256;
constexpr size_t kSampledLengths = 4;
/// Of the real replies, the sample sends this many cut short in the middle, the connection closed after each
/// and the next one greeted with noise.
constexpr size_t kSampledCuts = 3;
/// The replies are cut in this many cases side by side; each takes every this many'th of them.
constexpr int kCutShards = 4;
/// How long the client has to read the first part of a reply before its connection is cut.
constexpr double kHalfReplySeconds = 0.5;
/// Noise on a new connection is at most this long.
constexpr size_t kLongestGreeting = 4096;
/// Forms are sent in batches of about this many bytes, which the client takes in before the next.
constexpr size_t kBatchBytes = 1 << 20;
/// Packages that arrive while a map loads wait for it; a batch is not waited for longer than this.
constexpr double kBatchPatience = 2;
/// A result that is neither success nor the usual refusal.
constexpr uint8_t kOtherFailure = 0xFF;
/// What a case has set off, as a walk to an NPC, is given this long to run its course before the player
/// judges whether the game still plays.
constexpr double kCourseSeconds = 0.5;
/// Of the server's, to bring the role back into the world.
constexpr int kAttemptsToComeBack = 3;
/// Pixels above a unit's feet.
constexpr float kChestHeight = 24;
/// The touched component of a row of an NPC's menu.
constexpr char kRowButton[] = "b1";
/// Long enough for a map that the content lacks to have been refused.
constexpr double kSettlingSeconds = 2;
constexpr int kSettlingRounds = 200;
/// A place in the stand-in servers' list with room.
constexpr size_t kSmoothServer = 1;
/// An open tile of the town.
constexpr sample::Tile kHome{27, 24};
/// The server's check of a move, which places the hero.
constexpr MessageType kMoveCheck = 0x9114;
/// The request that tells the server of a walk, which the sweep never drops.
constexpr uint16_t kWalkRequest = 0x9100;
/// In the sample, a screen opens with this many of its requests dropped by the server, one at a time.
constexpr size_t kSampledDrops = 1;
/// The warehouse keeper of the town, and a slot of the demo role's bag that holds an item.
const sample::Id kKeeper = sample::makeId(sample::kNpcUnit, 105);
constexpr int16_t kFirstBagItem = 1;
/// How many boxes the player answers after a lost connection, and how long each try to reconnect may take.
constexpr int kBoxesAnswered = 20;
constexpr double kReconnectSeconds = 30;
/// The button of the box that a lost connection raises.
constexpr char kReconnect[] = "Reconnect";
/// No message may make the game ask for more than this at once.
constexpr size_t kLargestAllocation = size_t(64) << 20;

/// How much of the sweep runs: a sample with a fixed seed unless the environment asks for more.
struct Depth {
    bool full = false;
    uint32_t seed = 1;
};

const Depth& depth() {
    static const Depth read = [] {
        Depth depth;
        if (const char* sweep = std::getenv("HOSTILE_SWEEP"))
            depth.full = std::string_view(sweep) == "full";
        if (const char* seed = std::getenv("HOSTILE_SEED"))
            depth.seed = uint32_t(std::strtoul(seed, nullptr, 10));
        return depth;
    }();
    return read;
}

/// The sweep's random numbers for one type: the same for each run with the same seed.
std::mt19937 randomFor(uint32_t what) {
    return std::mt19937(depth().seed * 0x9E3779B9u ^ what);
}

/// All of `items` in a full sweep; else at most `count` of them, picked by the seed and kept in order.
template <typename T> std::vector<T> sampled(std::vector<T> items, size_t count, uint32_t what) {
    if (depth().full || items.size() <= count)
        return items;
    std::vector<T> picked;
    auto random = randomFor(what);
    std::ranges::sample(items, std::back_inserter(picked), count, random);
    return picked;
}

Bytes repeated(std::initializer_list<uint8_t> pattern, size_t size = kLongestBody) {
    Bytes bytes;
    while (bytes.size() < size)
        bytes.insert(bytes.end(), pattern);
    bytes.resize(size);
    return bytes;
}

/// Zeros make empty lists and texts, 0xFF every count and length its largest, and "01 00" small ones.
const Bytes kFills[] = {repeated({0x00}), repeated({0xFF}), repeated({0x01, 0x00})};

Bytes noise(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    std::ranges::generate(bytes, [&] { return uint8_t(random()); });
    return bytes;
}

/// What a server may send first on a new connection, none of it a packet: a header that announces the
/// longest packet with little after it, one that is shorter than a header, and noise.
const Bytes kGarbageFirst[] = {fromHex("FF FF 01 90 00 01 02 03"), fromHex("02 00 07 10 00 FF FF"),
                               noise(64, 7)};

/// Noise of a length that `random` picks, for the start of a new connection.
Bytes garbageGreeting(std::mt19937& random) {
    const size_t size = std::uniform_int_distribution<size_t>(1, kLongestGreeting)(random);
    return noise(size, random());
}

std::string hexType(MessageType type) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", unsigned(type));
    return text;
}

/// A zero body with each window of two and of four bytes at 0xFF in turn: a single count or length at its
/// largest, wherever it lies.
void addWindows(std::vector<Packet>& forms, MessageType type) {
    std::vector<Packet> windows;
    for (const size_t width : {2, 4}) {
        for (size_t start = 0; start + width <= kLongestBody; ++start) {
            Bytes body(kLongestBody);
            std::fill_n(body.begin() + start, width, uint8_t{0xFF});
            windows.push_back(Packet(type).bytes(body));
        }
    }
    std::ranges::move(sampled(std::move(windows), kSampledWindows, type), std::back_inserter(forms));
}

/// Bodies longer than any that `kFills` makes: each fill and noise in turn at every length up to `longest`,
/// and 0xFF and noise at the largest that a packet carries.
void addLongBodies(std::vector<Packet>& forms, MessageType type, size_t longest) {
    std::vector<size_t> lengths(std::max(longest, kLongestBody) - kLongestBody);
    std::iota(lengths.begin(), lengths.end(), kLongestBody + 1);
    const Bytes fills[] = {repeated({0x00}, kLargestBody), repeated({0xFF}, kLargestBody),
                           repeated({0x01, 0x00}, kLargestBody), noise(kLargestBody, type)};
    for (const size_t length : sampled(std::move(lengths), kSampledLengths, type)) {
        for (const Bytes& fill : fills)
            forms.push_back(Packet(type).bytes(std::span(fill).first(length)));
    }
    forms.push_back(Packet(type).bytes(fills[1]));
    forms.push_back(Packet(type).bytes(fills[3]));
}

/// A type's body: empty, refused, each fill and a seeded noise cut short at each length, windows of 0xFF,
/// and bodies longer than `longest`, the longest that the type has been seen to carry.
std::vector<Packet> hostileForms(MessageType type, size_t longest = kLongestMadeUpBody) {
    std::vector<Packet> forms{Packet(type), Packet(type, 1), Packet::refusal(type, "Refused."),
                              Packet(type, kOtherFailure).u32(0)};
    const auto cutAtEachLength = [&](const Bytes& fill) {
        for (size_t length = 1; length <= kLongestBody; ++length)
            forms.push_back(Packet(type).bytes(std::span(fill).first(length)));
    };
    std::ranges::for_each(kFills, cutAtEachLength);
    cutAtEachLength(noise(kLongestBody, type));
    addWindows(forms, type);
    addLongBodies(forms, type, longest);
    return forms;
}

/// The longest real body among these.
size_t longestBody(const std::vector<Packet>& samples) {
    size_t longest = 0;
    for (const Packet& sample : samples)
        longest = std::max(longest, sample.body.size());
    return longest;
}

/// The real bodies out of order and each twice: the last first, as when the second of a pair overtakes the
/// first, and again at once, as a server that repeats itself sends it.
std::vector<Packet> reorderedTwice(const std::vector<Packet>& samples) {
    std::vector<Packet> forms;
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
        forms.push_back(*sample);
        forms.push_back(*sample);
    }
    return forms;
}

/// From bodies that the server really sent: out of order and twice, each cut short at every length, and with
/// each window of two and of four bytes set to 0xFF in turn, which makes whatever count or length lies there
/// its largest.
std::vector<Packet> realForms(const std::vector<Packet>& samples) {
    struct Window {
        const Packet* sample;
        size_t start;
        size_t width;
    };
    std::vector<Packet> forms = reorderedTwice(samples);
    std::vector<Window> windows;
    for (const Packet& sample : samples) {
        const size_t size = sample.body.size();
        for (size_t length = 0; length < size; ++length)
            forms.push_back(Packet(sample.type, sample.result).bytes(std::span(sample.body).first(length)));
        for (const size_t width : {2, 4}) {
            for (size_t start = 0; start + width <= size; ++start)
                windows.push_back({&sample, start, width});
        }
    }
    const uint32_t what = samples.empty() ? 0 : samples.front().type;
    for (const Window& window : sampled(std::move(windows), kMostWindowForms, what)) {
        Packet changed = *window.sample;
        std::fill_n(changed.body.begin() + window.start, window.width, uint8_t{0xFF});
        forms.push_back(std::move(changed));
    }
    return forms;
}

/// Fewer forms, for a flood of every type at once.
std::vector<Packet> floodForms(MessageType type) {
    std::vector<Packet> forms{Packet(type), Packet::refusal(type, "Refused.")};
    for (const Bytes& fill : kFills)
        forms.push_back(Packet(type).bytes(std::span(fill).first(kFloodBody)));
    return forms;
}

// The sanitizers' allocator tells of every allocation; without them there is nothing to watch.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();
std::atomic<size_t> largestAllocation{0};
void noteAllocation(const volatile void*, size_t size) {
    // Where it was asked for, to go with the failure.
    if (size > kLargestAllocation)
        __sanitizer_print_stack_trace();
    size_t largest = largestAllocation.load(std::memory_order_relaxed);
    while (size > largest &&
           !largestAllocation.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}
void noteFree(const volatile void*) {}
void watchAllocations() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree) != 0;
    EXPECT_TRUE(installed);
}
#else
std::atomic<size_t> largestAllocation{0};
void watchAllocations() {}
#endif

std::vector<MessageType> merged(std::vector<MessageType> types, const std::vector<MessageType>& more) {
    types.insert(types.end(), more.begin(), more.end());
    std::ranges::sort(types);
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

std::vector<MessageType> without(const std::vector<MessageType>& types,
                                 const std::vector<MessageType>& known) {
    std::vector<MessageType> rest;
    std::ranges::set_difference(types, known, std::back_inserter(rest));
    return rest;
}

/// For the record of what was covered.
void note(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string hexList(const std::vector<MessageType>& types) {
    std::string list;
    for (const MessageType type : types)
        list += (list.empty() ? "" : " ") + hexType(type);
    return list;
}

/// What the client handles in the world now: the routes, the game scene's own types, and the listeners'.
std::vector<MessageType> worldTypes() {
    return merged(merged(routedTypes(), SendHandler::listenedTypes()), GameScene::getInstance()->ownTypes());
}

class HostileServer : public OnTheRoads {
protected:
    void SetUp() override {
        InGame::SetUp();
        watchAllocations();
        // Ids from nowhere name pictures that no content has.
        allowMissing("missing: picture");
        // A map entry for a map that the content lacks is refused aloud, and leads back to the login.
        allowMissing("message box: No Map Resource");
        allowMissing("message box: g2d/scene/");
        // As do the figures of actors and worn items that the content lacks.
        allowMissing("message box: g2d/actor/");
        allowMissing("message box: g2d/avatar/");
        // A limited activity's page is a layout of its own, named by the activity's id, so an id from nowhere
        // names a layout that the content lacks, and the page is refused.
        allowMissing("missing: layout ui_edit/huodong/ui_xianshi");
        server.rehearse();
    }

    /// Sends each type in all its forms, a type at a time: the made-up ones, and those made from its real
    /// bodies, if the server has sent any. Where one takes the role out of the world, as a return to the
    /// login does, the server brings it back. After each type the game must still play, judged as a player
    /// judges it, at `place`; `reopen` opens the swept screen again before the next type.
    void sweep(const std::vector<MessageType>& types, const std::string& place,
               const std::function<void()>& reopen = {}) {
        const auto samples = server.samples();
        for (const MessageType type : types) {
            if (reopen && type != types.front()) {
                reopen();
                runFor(1);
            }
            const auto real = samples.find(type);
            const bool hasReal = real != samples.end();
            auto forms = hostileForms(type, hasReal ? longestBody(real->second) : kLongestMadeUpBody);
            if (hasReal)
                std::ranges::move(realForms(real->second), std::back_inserter(forms));
            // The server's last word is a sane one, as a real server's is: what it really sends, or else
            // nothing at all in each field. What the type has told the client, as that the hero may not move,
            // is the server's to undo; what the client could not undo is the player's to get out of.
            if (hasReal)
                forms.insert(forms.end(), real->second.begin(), real->second.end());
            else
                forms.push_back(saneLastWord(type));
            const auto received = SocketController::traffic().received;
            sendInBatches(forms);
            // A connection that a type had closed counts afresh.
            if (GameWorld::current() && SocketController::traffic().received >= received) {
                EXPECT_GE(SocketController::traffic().received - received, forms.size()) << hexType(type);
            }
            EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation) << "after " << hexType(type);
            if (!inTheWorld())
                comeBack(type);
            if (HasFatalFailure())
                return;
            stillPlaysAfter(place + ", " + hexType(type) + " in every form");
        }
    }

    /// The last word on a type that the server has never really sent. A move check puts the hero where it
    /// says, and a real one names a place the hero can stand on: the one it stands on before the sweep.
    Packet saneLastWord(MessageType type) {
        if (type != kMoveCheck || !GameWorld::current())
            return Packet(type).bytes(kFills[0]);
        const Point corner = user().getPosition() - Point{kTileSize / 2, kTileSize / 2};
        return Packet(type, 1)
            .u16(uint16_t(std::max(corner.x, 0.0f)))
            .u16(uint16_t(std::max(corner.y, 0.0f)))
            .u8(uint8_t(user().getDirection()));
    }

    /// The types among these that the server has really sent, for the record.
    std::vector<MessageType> withRealBodies(const std::vector<MessageType>& types) const {
        const auto samples = server.samples();
        std::vector<MessageType> real;
        std::ranges::copy_if(types, std::back_inserter(real),
                             [&](MessageType type) { return samples.contains(type); });
        return real;
    }

    /// Each batch is taken in before the next is sent, so that the connection never backs up.
    void sendInBatches(const std::vector<Packet>& forms) {
        size_t bytes = 0;
        size_t batch = 0;
        auto received = SocketController::traffic().received;
        const auto takeIn = [&] {
            (void)runUntil(
                [&] {
                    const auto now = SocketController::traffic().received;
                    return now < received || now >= received + batch || !SocketController::isConnected;
                },
                kBatchPatience);
            waitForReplies();
            bytes = 0;
            batch = 0;
            received = SocketController::traffic().received;
        };
        for (const Packet& packet : forms) {
            server.push(packet);
            bytes += packet.body.size();
            ++batch;
            if (bytes >= kBatchBytes)
                takeIn();
        }
        takeIn();
    }

    /// Once the game has noticed that its connection is gone, the player takes up each offer to reconnect
    /// and closes the other boxes, until the game is in a world with a connection or at the login. Gives
    /// whether it got there.
    bool answerUntilSettled() {
        (void)runUntil(
            [] { return !SocketController::isConnected || MainController::gameState == GAMESTATE::Login; },
            kReconnectSeconds);
        const auto settled = [] {
            return (GameWorld::current() && SocketController::isConnected) ||
                   MainController::gameState == GAMESTATE::Login;
        };
        // The offer is the button of that caption, not a text that begins so, as "Reconnecting has failed".
        const auto offersToReconnect = [&] {
            const auto button = findText(kReconnect);
            return button && button->text == kReconnect;
        };
        sawTheWayBack_ = MainController::gameState == GAMESTATE::Login;
        for (int box = 0; box < kBoxesAnswered && !settled(); ++box) {
            (void)runUntil([&] { return settled() || !confirmText().empty(); }, kReconnectSeconds);
            if (confirmText().empty())
                continue;
            sawTheWayBack_ = sawTheWayBack_ || offersToReconnect();
            if (offersToReconnect())
                cancel();
            else
                confirm();
        }
        const bool settledNow = runUntil(settled, kReconnectSeconds);
        sawTheWayBack_ = sawTheWayBack_ || MainController::gameState == GAMESTATE::Login;
        return settledNow;
    }

    /// Whether the last `answerUntilSettled` met a box that offered to reconnect, or the login.
    bool sawTheWayBack_ = false;

    /// As after a return to the login: the server connects anew if need be, and sends the role and its map.
    void comeBack(MessageType type) {
        note(hexType(type) + " leaves the world");
        backToTheWorld(hexType(type));
    }

    void backToTheWorld(const std::string& after) {
        for (int attempt = 0; attempt < kAttemptsToComeBack; ++attempt) {
            // Each hostile map entry is a journey, and the packages after it wait for the next map.
            settle();
            if (inTheWorld())
                return;
            if (SocketController::isConnected)
                enterAgain();
            else
                enterAsTheRole();
        }
        settle();
        EXPECT_TRUE(inTheWorld()) << "no way back after " << after;
    }

    /// The game still plays after `place`, as the player judges it. What the case set off runs its course
    /// first; where it has taken the role out of the world, as a return to the login does, the server brings
    /// it back.
    void stillPlaysAfter(const std::string& place) {
        runFor(kCourseSeconds);
        if (!inTheWorld() || MainController::gameState != GAMESTATE::Game)
            backToTheWorld(place);
        // A box whose one answer leads to the login, as a kick does, is a way out too.
        if (const std::string held = wayOut(); !held.empty())
            return (void)(ADD_FAILURE()
                          << "After " << place << ", the way out leaves " << held << " holding the touches");
        if (!inTheWorld() || MainController::gameState != GAMESTATE::Game)
            backToTheWorld(place + ", whose box has led out of the world");
        expectStillPlays(place);
    }

    static bool inTheWorld() {
        return GameWorld::current() && GameMenu::current() && SocketController::isConnected;
    }

    /// Runs until neither the scene nor the world changes for a while, and no map is loading.
    void settle() {
        for (int round = 0; round < kSettlingRounds; ++round) {
            const GameWorld* world = GameWorld::current();
            const GAMESTATE state = MainController::gameState;
            waitForReplies();
            runFor(kSettlingSeconds);
            if (world == GameWorld::current() && state == MainController::gameState &&
                state != GAMESTATE::Loading)
                return;
        }
    }

    void enterAgain() {
        server.with([](sample::Realm& realm) {
            sample::placeRole(realm, sample::kTown, kHome);
            sample::enterWorld(realm);
        });
    }
};

/// The buttons of the main menu that open something: their names are numbers from 1.
std::vector<std::string> mainMenuFunctions() {
    std::vector<std::string> names;
    for (const Widget& widget : visibleWidgets(*MainMenuUI::getInstance())) {
        const bool isFunction = !widget.name.empty() && std::ranges::all_of(widget.name, ::isdigit) &&
                                std::stoi(widget.name) >= 1;
        if (isFunction && std::ranges::find(names, widget.name) == names.end())
            names.push_back(widget.name);
    }
    return names;
}

/// The tabs of the open frame, if any.
std::vector<std::string> frameTabs(Driver& driver) {
    std::vector<std::string> names;
    const auto list = driver.find("uimenulist");
    for (const Widget& widget : list ? visibleWidgets(*list->node) : std::vector<Widget>()) {
        if (dynamic_cast<ui::UEPToggleButton*>(widget.node))
            names.push_back(widget.name);
    }
    return names;
}

class HostileScreens : public HostileServer, public testing::WithParamInterface<int> {
protected:
    /// Sweeps what the open screen listens for beyond the HUD and has not been swept yet, of this case's
    /// shard, and notes it, the screen opened again (with `reopen`) for each type. Then, with the screen
    /// closed, sends those types again in their real and shortest forms; opens the screen anew after its
    /// real replies have come ahead of its requests; and opens it while the server drops a request that it
    /// sends on the way, each in turn. After each the game must still play, as the player judges it.
    void sweepOpenScreen(const std::string& place, const std::function<void()>& reopen = {}) {
        runFor(1);
        const MenuController* top = GameMenu::current()->getMenuManage()->getController();
        const auto types = share(without(without(SendHandler::listenedTypes(), hud_), covered_));
        const std::string seen = top ? className(*top) : "no screen";
        note(place + ": " + seen + " hears " + hexList(types));
        covered_ = merged(covered_, types);
        sweep(types, place, reopen);
        if (types.empty() || HasFatalFailure())
            return;

        sendAfterTheClose(types);
        stillPlaysAfter(place + ", its types after it closed");
        if (!reopen || HasFatalFailure())
            return;
        sendInBatches(realReplies(types));
        server.forgetRequests();
        reopen();
        runFor(1);
        const std::vector<uint16_t> asked = server.requestTypes();
        sendInBatches(reorderedTwice(realReplies(types)));
        if (!inTheWorld())
            backToTheWorld(place + ", opened after its replies");
        stillPlaysAfter(place + ", opened after its replies");
        for (const uint16_t request : droppable(asked)) {
            if (HasFatalFailure())
                return;
            server.replyTo(request, std::vector<Packet>{});
            dropping_ = true;
            reopen();
            runFor(1);
            dropping_ = false;
            server.restore(request);
            if (!inTheWorld())
                backToTheWorld(place + ", its request " + hexType(request) + " unanswered");
            stillPlaysAfter(place + ", opened with no reply to its request " + hexType(request));
        }
    }

    /// The requests among these that the server drops in turn: all but the walk in a full sweep, and one of
    /// them, picked by the seed, in the sample.
    static std::vector<uint16_t> droppable(std::vector<uint16_t> requests) {
        std::erase(requests, kWalkRequest);
        return sampled(std::move(requests), kSampledDrops, requests.empty() ? 0 : requests.front());
    }

    /// Those of the types that this case sweeps: the screens of the menus are swept in shards of the types.
    virtual std::vector<MessageType> share(std::vector<MessageType> types) const {
        std::erase_if(types, [this](MessageType type) { return type % kScreenShards != GetParam(); });
        return types;
    }

    void sendAfterTheClose(const std::vector<MessageType>& types) {
        std::vector<Packet> forms = realReplies(types);
        for (const MessageType type : types)
            std::ranges::move(floodForms(type), std::back_inserter(forms));
        sendInBatches(forms);
        EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation) << "after " << hexList(types);
        if (!inTheWorld())
            backToTheWorld("the types of a closed screen");
    }

    /// What the server has really sent of these types.
    std::vector<Packet> realReplies(const std::vector<MessageType>& types) const {
        const auto samples = server.samples();
        std::vector<Packet> replies;
        for (const MessageType type : types) {
            if (const auto real = samples.find(type); real != samples.end())
                replies.insert(replies.end(), real->second.begin(), real->second.end());
        }
        return replies;
    }

    /// Walks up to the NPC and talks; gives its menu's rows.
    std::vector<Widget> openNpcMenu(size_t place) {
        closeScreens();
        const std::vector<Npc*> npcs = findAll<Npc>();
        if (place >= npcs.size())
            return {};
        const Point chest = onScreen(npcs[place]->getPosition() - Point{0, kChestHeight});
        // The first tap takes aim, the second talks.
        tapMap(chest);
        tapMap(chest);
        const auto menuShown = [] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); };
        EXPECT_TRUE(runUntil(menuShown) || dropping_) << "no menu for the NPC at " << place;
        if (!menuShown())
            return {};
        runFor(1);
        std::vector<Widget> rows;
        for (const Widget& widget : visibleWidgets(*NpcMenu::getNpcMenu()->getMenuList())) {
            if (widget.name == kRowButton)
                rows.push_back(widget);
        }
        return rows;
    }

    /// While the server drops a request, the road to a screen that waits for its reply may end short of it,
    /// at a step that finds nothing to touch: that is noted, and the player's judgement after it decides.
    void fail(const std::string& why) override {
        if (!dropping_)
            return HostileServer::fail(why);
        note("With a request unanswered, " + why);
    }

    /// While the server drops a request, the screen that waits for its reply may not open.
    bool dropping_ = false;
    /// What the HUD and the main menu listen for.
    std::vector<MessageType> hud_;
    std::vector<MessageType> covered_;
};

TEST_P(HostileScreens, EachScreenOfTheMainMenuAndItsFramesHearsItsTypesInEveryForm) {
    openMainMenu();
    hud_ = SendHandler::listenedTypes();
    for (const std::string& function : mainMenuFunctions()) {
        closeScreens();
        openMainMenu();
        tap(function);
        runFrames(2);
        const std::vector<std::string> tabs = frameTabs(*this);
        const auto reopen = [&](const std::string& tab) {
            closeScreens();
            openMainMenu();
            tap(function);
            runFrames(2);
            if (!tab.empty() && findNode<ChildMenuUI>())
                tap(tab);
        };
        if (tabs.empty())
            sweepOpenScreen("menu " + function, [&] { reopen({}); });
        for (const std::string& tab : tabs) {
            reopen(tab);
            if (!findNode<ChildMenuUI>())
                break;
            sweepOpenScreen("menu " + function + ", tab " + tab, [&] { reopen(tab); });
        }
        if (HasFatalFailure())
            return;
    }
    RecordProperty("types", int(covered_.size()));
    note(std::to_string(covered_.size()) + " types swept with their screens open: " + hexList(covered_));
    stillPlaysAfter("every screen swept");
}

/// Opens the screens that are reached otherwise than through the menus, as a player or the HUD opens them.
class HostileScreensBesideTheMenus : public HostileScreens {
protected:
    void openBag() { GameMenu::current()->openRoleBag(nullptr); }
    void openItemDetail() {
        openBag();
        waitForReplies();
        Pack* bag = userData().getPacksack();
        ASSERT_TRUE(bag && bag->getItem(kFirstBagItem));
        openScreen(
            ItemDetail::roleBagAndEquipNode(bag->getItem(kFirstBagItem), ItemContext::Bag, true, false));
    }
    void openWarehouse() {
        NpcDepot* depot = NpcDepot::node();
        openScreen(depot);
        depot->init(&keeperId_, mainScreenStack());
    }
    void openWorldMap() {
        WorldMapListener::Instance()->Init();
        waitForReplies();
        EXPECT_TRUE(WorldMapManager::getWorldMapManager());
    }
    void openAutoFightSettings() {
        MainUI::getInstance()->goOnHook();
        EXPECT_TRUE(waitFor("kqgj"));
    }
    void openRewards() { MainUI::getInstance()->goActive(); }
    void openMall() { MainUI::getInstance()->goShop(); }
    void openUndercity() { MainUI::getInstance()->goUnderCityUI(); }
    void openUndercityMenu() { MainUI::getInstance()->goUnderCityMenu(); }
    void openLoginRewards() { openScreen(LoginRewardUI::create()); }
    void openOnlineGift() { openScreen(OnLineBigReward::node(OnLineBigReward::kClaimable, 0)); }
    void openRoulette() { openScreen(RouletteUI::node(0)); }
    void openActivityRanking() { openScreen(RankMainUI::node()); }
    void openHeroHall() { openScreen(PKRobotManage::node(PKRobotManage::kChallenge)); }
    void openRaceToFirst() { openScreen(FirstRank::node()); }

    /// A screen and how the player opens it. A table of roads to screens plugs in here as more of them.
    struct Opener {
        std::string name;
        std::function<void()> open;
    };

    std::vector<Opener> openers() {
        using Self = HostileScreensBesideTheMenus;
        const std::pair<const char*, void (Self::*)()> members[] = {
            {"bag", &Self::openBag},
            {"item detail", &Self::openItemDetail},
            {"warehouse", &Self::openWarehouse},
            {"world map", &Self::openWorldMap},
            {"auto-fight settings", &Self::openAutoFightSettings},
            {"rewards", &Self::openRewards},
            {"mall", &Self::openMall},
            {"undercity", &Self::openUndercity},
            {"undercity menu", &Self::openUndercityMenu},
            {"login rewards", &Self::openLoginRewards},
            {"on-line gift", &Self::openOnlineGift},
            {"roulette", &Self::openRoulette},
            {"activity ranking", &Self::openActivityRanking},
            {"hall of heroes", &Self::openHeroHall},
            {"race to first", &Self::openRaceToFirst},
        };
        std::vector<Opener> list;
        for (const auto& [name, open] : members)
            list.push_back({name, [this, open] { (this->*open)(); }});
        return list;
    }

private:
    UnitId keeperId_ = toUnitId(kKeeper);
};

TEST_P(HostileScreensBesideTheMenus, EachScreenThatTheHudOrTheBagOpensHearsItsTypesInEveryForm) {
    hud_ = SendHandler::listenedTypes();
    for (const Opener& opener : openers()) {
        closeScreens();
        opener.open();
        if (HasFatalFailure())
            return;
        sweepOpenScreen(opener.name, [&] {
            closeScreens();
            opener.open();
        });
    }
    RecordProperty("types", int(covered_.size()));
    note(std::to_string(covered_.size()) + " types swept with their screens open: " + hexList(covered_));
    stillPlaysAfter("every screen swept");
}

TEST_F(HostileServer, AConnectionCutInABurstWithGarbageOnTheNextEndsInTheWorldOrAtTheLogin) {
    const auto samples = server.samples();
    std::vector<Packet> burst;
    for (const MessageType type : worldTypes()) {
        if (const auto real = samples.find(type); real != samples.end())
            burst.insert(burst.end(), real->second.begin(), real->second.end());
    }
    ASSERT_FALSE(burst.empty());
    for (const Bytes& garbage : kGarbageFirst) {
        const std::string garbageText = testing::PrintToString(garbage);
        server.greetWith(garbage);
        const size_t connections = server.hellos().size();
        for (size_t place = 0; place < burst.size(); ++place) {
            if (place == burst.size() / 2)
                server.cut();
            server.push(burst[place]);
        }
        EXPECT_TRUE(answerUntilSettled()) << "neither the world nor the login after " << garbageText;
        // From the login the role comes back over a new connection, which meets the garbage too.
        if (!GameWorld::current())
            enterAsTheRole();
        EXPECT_GT(server.hellos().size(), connections) << "no new connection met " << garbageText;
        EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation) << "after " << garbageText;

        // A stream that garbage has put out of step stays so while it lasts: the server hangs up, and the
        // next connection is clean.
        server.greetWith({});
        server.cut();
        EXPECT_TRUE(answerUntilSettled())
            << "neither the world nor the login after hanging up on " << garbageText;
        backToTheWorld(garbageText);
        if (HasFatalFailure())
            return;
        stillPlaysAfter("a burst cut short, then " + garbageText);
    }
}

class HostileCuts : public HostileServer, public testing::WithParamInterface<int> {};

TEST_P(HostileCuts, AReplyCutMidwayAndAGreetingOfNoiseLeadThroughTheReconnectBoxBackIntoTheWorld) {
    const auto samples = server.samples();
    std::vector<Packet> replies;
    for (const MessageType type : worldTypes()) {
        if (const auto real = samples.find(type); real != samples.end())
            replies.push_back(real->second.front());
    }
    ASSERT_FALSE(replies.empty());
    replies = sampled(std::move(replies), kSampledCuts, 0);
    if (size_t(GetParam()) >= replies.size())
        GTEST_SKIP() << "fewer replies than shards";
    for (size_t place = size_t(GetParam()); place < replies.size(); place += kCutShards) {
        const Bytes wire = replies[place].wire();
        auto random = randomFor(uint32_t(place));
        // Within the header or the body: either way the client waits for the rest.
        const size_t cutAt = std::uniform_int_distribution<size_t>(1, wire.size() - 1)(random);
        const Bytes greeting = garbageGreeting(random);
        const std::string what = hexType(replies[place].type) + " cut after " + std::to_string(cutAt) +
                                 " bytes, then " + std::to_string(greeting.size()) + " bytes of noise";
        note(what);
        const size_t connections = server.hellos().size();
        server.greetWith(greeting);
        server.pushBytes(Bytes(wire.begin(), wire.begin() + std::ptrdiff_t(cutAt)));
        // The client reads the first part and waits for the rest when the connection goes.
        runFor(kHalfReplySeconds);
        server.cut();
        EXPECT_TRUE(answerUntilSettled()) << "neither the world nor the login after " << what;
        if (!GameWorld::current())
            enterAsTheRole();
        EXPECT_GT(server.hellos().size(), connections) << "no new connection after " << what;
        EXPECT_TRUE(sawTheWayBack_) << "no reconnect box nor the login after " << what;
        EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation) << "after " << what;

        // A sane server after it: the game plays on.
        server.greetWith({});
        server.cut();
        EXPECT_TRUE(answerUntilSettled())
            << "neither the world nor the login after hanging up, after " << what;
        backToTheWorld(what);
        if (HasFatalFailure())
            return;
        stillPlaysAfter(what);
    }
}

TEST_F(HostileServer, EveryTypeAtOnceWhileAMapLoadsLeavesTheGamePlaying) {
    const std::vector<MessageType> types = worldTypes();
    server.with([](sample::Realm& realm) { sample::travel(realm, sample::kField, kHome); });
    ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }));
    for (const MessageType type : types) {
        for (const Packet& packet : floodForms(type))
            server.push(packet);
    }
    // Whether it gets there depends on the entries in the flood; the server brings the role back if not.
    (void)runUntil([] { return GameWorld::current(); });
    waitForReplies();
    EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation);
    if (!inTheWorld())
        backToTheWorld("the flood");
    stillPlaysAfter("every type at once while a map loads");
}

TEST_P(HostileScreens, EachNpcMenuAndEachScreenThatItOpensHearTheirTypesInEveryForm) {
    hud_ = SendHandler::listenedTypes();
    const size_t npcs = findAll<Npc>().size();
    ASSERT_GT(npcs, 0u);
    for (size_t place = 0; place < npcs; ++place) {
        const std::vector<Widget> rows = openNpcMenu(place);
        if (HasFatalFailure())
            return;
        const std::string npc = "npc " + textOf("npcname");
        sweepOpenScreen(npc, [&] { (void)openNpcMenu(place); });
        for (size_t row = 0; row < rows.size() && !HasFatalFailure(); ++row) {
            const std::vector<Widget> again = openNpcMenu(place);
            if (row >= again.size())
                break;
            tap(*again[row].node);
            sweepOpenScreen(npc + ", row " + std::to_string(row + 1), [&] {
                const std::vector<Widget> rowsNow = openNpcMenu(place);
                if (row < rowsNow.size())
                    tap(*rowsNow[row].node);
            });
        }
    }
    RecordProperty("types", int(covered_.size()));
    note(std::to_string(covered_.size()) + " types swept with their screens open: " + hexList(covered_));
    stillPlaysAfter("every screen swept");
}

class HostileWorld : public HostileServer, public testing::WithParamInterface<int> {};

TEST_P(HostileWorld, TheWorldsTypesInEveryFormLeaveTheGamePlaying) {
    const std::vector<MessageType> all = worldTypes();
    std::vector<MessageType> share;
    for (size_t place = GetParam(); place < all.size(); place += kWorldShards)
        share.push_back(all[place]);
    RecordProperty("types", int(share.size()));
    note(std::to_string(withRealBodies(share).size()) + " of " + std::to_string(share.size()) +
         " types with real bodies: " + hexList(withRealBodies(share)));
    sweep(share, "the world");
}

INSTANTIATE_TEST_SUITE_P(Shard, HostileCuts, testing::Range(0, kCutShards));
INSTANTIATE_TEST_SUITE_P(Shard, HostileWorld, testing::Range(0, kWorldShards));
INSTANTIATE_TEST_SUITE_P(Shard, HostileScreens, testing::Range(0, kScreenShards));
INSTANTIATE_TEST_SUITE_P(Shard, HostileScreensBesideTheMenus, testing::Range(0, kScreenShards));

/// One screen of the table of roads a case: the player walks its road, the screen hears every type that it
/// listens for beyond the HUD, and it is opened again by the same road. Each case opens one screen, as the
/// whole table would outlast a case's time.
class HostileScreenTable : public HostileScreens {
protected:
    void SetUp() override {
        // The sample sweeps a share of the rows, the same each run with the same seed.
        if (!depth().full && randomFor(uint32_t(GetParam()))() % kSampledRowShare != 0)
            GTEST_SKIP() << "outside the sample; HOSTILE_SWEEP=full sweeps every row";
        buildAs(row().edition);
        HostileScreens::SetUp();
    }
    void prepare(sample::Realm& realm) override {
        if (row().role)
            row().role(realm);
    }
    /// All that the screen hears in a full sweep; in the sample, a few of them, picked by the seed.
    std::vector<MessageType> share(std::vector<MessageType> types) const override {
        return sampled(std::move(types), kSampledTableTypes, uint32_t(GetParam()));
    }

    const ScreenRow& row() const { return kScreenTable[size_t(GetParam())]; }
    /// A reply that the sweep sent may have started the auto-fight, which puts the HUD's stop button where
    /// its settings were: the player stops it first, as the road starts from a role at rest. The road starts
    /// on the map of the first walk, too: where a case has left the role on another, as in a trial that the
    /// road had entered and that was still running when the player was judged, the server sends it back.
    void walk() {
        closeScreens();
        // An event's map, where a road may have left the role, has no HUD.
        const MainUI* hud = MainUI::getInstance();
        const engine::Node* stop = hud ? hud->getMenuButton(MainUI::kStopFightButton) : nullptr;
        if (stop && stop->isVisible()) {
            tap(*stop);
            waitForReplies();
            runFrames(2);
        }
        const Place here = rolePlace();
        if (!start_)
            start_ = here;
        else if (here.map != start_->map) {
            server.with([this](sample::Realm& realm) { sample::travel(realm, start_->map, start_->tile); });
            settle();
            closeScreens();
        }
        follow(kScreenTable, row());
    }

private:
    struct Place {
        uint16_t map = 0;
        sample::Tile tile;
    };

    /// Where the server has the role.
    Place rolePlace() {
        Place place;
        server.with([&place](sample::Realm& realm) {
            const sample::Role& role = realm.state<sample::Role>();
            place = {role.map.id, role.tile};
        });
        return place;
    }

    std::optional<Place> start_;
};

TEST_P(HostileScreenTable, TheScreenAtTheEndOfItsRoadHearsItsTypesInEveryForm) {
    const std::string place =
        std::string(roadKindName(row().road.kind)) + " road to " + std::string(row().screen);
    SCOPED_TRACE(place);
    // The main menu's types are its own row's: the roads through it do not sweep them again.
    hud_ = SendHandler::listenedTypes();
    if (row().screen != "MainMenuUI") {
        openMainMenu();
        hud_ = merged(hud_, SendHandler::listenedTypes());
    }
    walk();
    ASSERT_TRUE(runUntil([&] { return isOpen(row().screen); })) << "it does not open";
    waitForReplies();
    sweepOpenScreen(place, [&] {
        allowSettledConfirms();
        walk();
    });
    if (HasFatalFailure())
        return;
    RecordProperty("types", int(covered_.size()));
    stillPlaysAfter(place + ", at the end");
}

std::string tableRowName(const testing::TestParamInfo<int>& info) {
    return std::string(kScreenTable[size_t(info.param)].screen) + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Row, HostileScreenTable, testing::Range(0, int(std::size(kScreenTable))),
                         tableRowName);

/// In the sample, the boxes of about one row of the table in this many are swept, and of a row's buttons this
/// many are tapped, picked by the seed; a full sweep taps every button of every row.
constexpr uint32_t kSampledBoxRowShare = 8;
constexpr size_t kSampledOpeners = 2;
/// Sets the rows whose boxes the sample sweeps apart from those whose screens it sweeps.
constexpr uint32_t kBoxSalt = 0xB0C5;

std::string joined(const std::set<std::string>& names) {
    std::string line;
    for (const std::string& name : names)
        line += (line.empty() ? "" : ", ") + name;
    return line;
}

/// One screen of the table of roads a case: each box or panel that a button of the screen opens on top of it
/// (a confirmation, a detail, a picker, a keypad, a dialog) hears every type that the screen and what it
/// opened listen for, beyond the HUD's, while it is open; a type that takes it away has it opened again
/// for the next. After each the player still gets out by the way out alone, and the game plays on.
class HostileBoxesOnTop : public HostileScreenTable {
protected:
    void SetUp() override {
        if (!depth().full && randomFor(uint32_t(GetParam()) ^ kBoxSalt)() % kSampledBoxRowShare != 0)
            GTEST_SKIP() << "outside the sample; HOSTILE_SWEEP=full sweeps every row";
        buildAs(row().edition);
        HostileScreens::SetUp();
    }

    /// What a type sends while a box is open: in the sample, its shortest forms and its real bodies twice
    /// and out of order; in a full sweep, every form. Its last word is a sane one, as in the other sweeps.
    std::vector<Packet> boxForms(MessageType type) const {
        const auto samples = server.samples();
        const auto real = samples.find(type);
        const bool hasReal = real != samples.end();
        std::vector<Packet> forms =
            depth().full ? hostileForms(type, hasReal ? longestBody(real->second) : kLongestMadeUpBody)
                         : floodForms(type);
        if (!hasReal) {
            forms.push_back(Packet(type).bytes(kFills[0]));
            return forms;
        }
        std::ranges::move(depth().full ? realForms(real->second) : reorderedTwice(real->second),
                          std::back_inserter(forms));
        forms.insert(forms.end(), real->second.begin(), real->second.end());
        return forms;
    }

    /// Walks the road to the screen and taps `button` there; gives the windows that came on top, or none
    /// where the button is not there or opened nothing.
    std::set<std::string> openOnTop(const std::string& button) {
        // A button tapped before may have sent the role off the map, as into a hall of its own.
        backToTown();
        walk();
        if (!runUntil([&] { return isOpen(row().screen); }))
            return {};
        waitForReplies();
        runFrames(2);
        const std::vector<std::string> buttons = buttonsOf(row().screen);
        if (std::ranges::find(buttons, button) == buttons.end())
            return {};
        const std::set<std::string> before = windowsShown();
        if (!tapStep(button))
            return {};
        waitForReplies();
        runFrames(2);
        const std::set<std::string> after = windowsShown();
        std::set<std::string> opened;
        std::ranges::set_difference(after, before, std::inserter(opened, opened.end()));
        return opened;
    }

    bool stillShown(const std::set<std::string>& windows) const {
        return std::ranges::includes(windowsShown(), windows);
    }
};

TEST_P(HostileBoxesOnTop, EachBoxThatTheScreenOpensHearsTheTypesOfBothAndThePlayerGetsOut) {
    const std::string place =
        std::string(roadKindName(row().road.kind)) + " road to " + std::string(row().screen);
    SCOPED_TRACE(place);
    hud_ = SendHandler::listenedTypes();
    if (row().screen != "MainMenuUI") {
        openMainMenu();
        hud_ = merged(hud_, SendHandler::listenedTypes());
    }
    walk();
    ASSERT_TRUE(runUntil([&] { return isOpen(row().screen); })) << "it does not open";
    waitForReplies();
    runFrames(2);
    const std::vector<std::string> buttons =
        sampled(buttonsOf(row().screen), kSampledOpeners, uint32_t(GetParam()) ^ kBoxSalt);
    // Every walk after this one follows hostile traffic, which may have left the screen without what a later
    // step of the road taps.
    allowSettledConfirms();
    int boxes = 0;
    for (const std::string& button : buttons) {
        if (HasFatalFailure())
            return;
        std::set<std::string> opened = openOnTop(button);
        if (opened.empty())
            continue;
        ++boxes;
        const std::string where = place + ", " + button + " opening " + joined(opened);
        const std::vector<MessageType> types = without(SendHandler::listenedTypes(), hud_);
        note(where + " hears " + hexList(types));
        for (const MessageType type : types) {
            if (!stillShown(opened)) {
                // What the types before left is the player's to get out of, before the box opens again.
                if (const std::string held = wayOut(); !held.empty())
                    ADD_FAILURE() << "After " << where << ", up to " << hexType(type)
                                  << ", the way out leaves " << held << " holding the touches";
                if (HasFatalFailure() || (opened = openOnTop(button)).empty())
                    break;
            }
            sendInBatches(boxForms(type));
            EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation) << where << ", " << hexType(type);
            if (!inTheWorld()) {
                comeBack(type);
                break;
            }
        }
        if (HasFatalFailure())
            return;
        stillPlaysAfter(where + ", its types in every form");
    }
    RecordProperty("boxes", boxes);
    note(place + ": " + std::to_string(boxes) + " of " + std::to_string(buttons.size()) +
         " buttons tapped opened a box or panel");
}

INSTANTIATE_TEST_SUITE_P(Row, HostileBoxesOnTop, testing::Range(0, int(std::size(kScreenTable))),
                         tableRowName);

/// The rows of the table of roads whose screens open a box of `kBoxesOverLists`, each once.
std::vector<int> rowsUnderBoxes() {
    std::vector<int> rows;
    for (const BoxOverList& box : kBoxesOverLists) {
        const auto row = std::ranges::find(kScreenTable, box.screen, &ScreenRow::screen);
        const int index = int(row - std::begin(kScreenTable));
        if (row != std::end(kScreenTable) && std::ranges::find(rows, index) == rows.end())
            rows.push_back(index);
    }
    return rows;
}

/// One screen of the table of roads a case: each box of its own that acts on a row, record or index of a
/// list is answered once as it stands, and once after it has heard that list again, the real list that the
/// server last sent. The second answer sends what the box's kind of screen gives: nothing, where the list
/// clears the choice, or else the very request that the first sent. The server takes no such request, so
/// that the list the box opens over is the same each time.
class HostileListsUnderBoxes : public HostileScreenTable {
protected:
    void SetUp() override {
        buildAs(row().edition);
        HostileScreens::SetUp();
    }

    /// Walks the road to the screen and opens the box there: why it did not come, or empty.
    std::string openBox(const BoxOverList& box) {
        backToTown();
        walk();
        if (!runUntil([&] { return isOpen(row().screen); }))
            return "the screen does not open";
        waitForReplies();
        runFrames(2);
        server.forgetRequests();
        for (const std::string& step : words(box.opening)) {
            if (!tapStep(step))
                return "nothing to tap for " + step;
            waitForReplies();
            runFrames(2);
        }
        if (!box.answering.starts_with(kConfirm))
            return {};
        (void)runUntil([this] { return !confirmText().empty(); });
        if (confirmText().find(box.asks) == std::string::npos)
            return "no box asks \"" + std::string(box.asks) + "\" but \"" + confirmText() + "\"";
        return {};
    }

    void answer(const BoxOverList& box) {
        for (const std::string& step : words(box.answering)) {
            EXPECT_TRUE(tapStep(step)) << box.screen << ": " << step;
            runFrames(2);
        }
    }

    /// The steps, a blank between two but within a text in brackets.
    static std::vector<std::string> words(std::string_view steps) {
        std::vector<std::string> found;
        bool inText = false;
        for (const char letter : steps) {
            if (letter == ' ' && !inText) {
                found.emplace_back();
                continue;
            }
            if (found.empty())
                found.emplace_back();
            found.back() += letter;
            inText = letter == '[' || (inText && letter != ']');
        }
        std::erase(found, "");
        return found;
    }
};

TEST_P(HostileListsUnderBoxes, AnAnswerAfterItsListCameAgainActsOnWhatTheBoxAskedAbout) {
    openMainMenu();
    for (const BoxOverList& box : kBoxesOverLists) {
        if (box.screen != row().screen)
            continue;
        const std::string where = std::string(box.screen) + ", " + std::string(box.opening);
        SCOPED_TRACE(where);
        server.replyTo(box.answer, std::vector<Packet>{});
        ASSERT_EQ(openBox(box), "");
        answer(box);
        const sample::Request alone = server.next(box.answer);
        ASSERT_EQ(alone.type, box.answer) << "the answer sends nothing even without the list";
        closeScreens();

        ASSERT_EQ(openBox(box), "");
        const Packet list = server.lastSent(box.list);
        ASSERT_EQ(list.type, box.list) << "the server sent no list";
        push(list);
        answer(box);
        waitForReplies();
        if (box.after == AfterTheList::SendsTheSame)
            EXPECT_EQ(server.next(box.answer).body, alone.body);
        else
            EXPECT_FALSE(server.received(box.answer));
        server.restore(box.answer);
        closeScreens();
        stillPlaysAfter(where + ", its list again under it");
    }
}

INSTANTIATE_TEST_SUITE_P(Row, HostileListsUnderBoxes, testing::ValuesIn(rowsUnderBoxes()), tableRowName);

class HostileBeforeTheMap : public AtLogin {
protected:
    void SetUp() override {
        AtLogin::SetUp();
        watchAllocations();
        allowMissing("missing: picture");
        allowMissing("message box: No Map Resource");
        allowMissing("message box: g2d/scene/");
    }

    /// From the servers on offer to the map.
    void walkTheRoadToTheGame() {
        if (LoginScene::isShown(LoginScene::kRecommendedServers))
            tap("button1");
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kServerList); }));
        runFrames(2);
        tapServer(kSmoothServer);
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); }));
        tap("jinruyouxi");
        EXPECT_TRUE(
            runUntil([] { return GameWorld::current() && MainController::gameState == GAMESTATE::Game; }));
    }
};

TEST_F(HostileBeforeTheMap, TheWorldsTypesAtTheLoginLeaveTheRoadToTheGameOpen) {
    start(kOverSocket);
    logIn();
    ASSERT_TRUE(SocketController::isConnected);
    // The login scene's own types lead on to the game; the rest are the world's, and come before any map.
    const std::vector<MessageType> types =
        without(merged(routedTypes(), SendHandler::listenedTypes()), LoginScene::getInstance()->ownTypes());
    RecordProperty("types", int(types.size()));
    for (const MessageType type : types) {
        for (const Packet& packet : floodForms(type))
            server.push(packet);
        waitForReplies();
        EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation) << "after " << hexType(type);
        // The player answers what the types raised, and the road to the game is still open.
        if (const std::string held = RoadWalker(*this).answerBoxes(); !held.empty())
            ADD_FAILURE() << "After " << hexType(type) << " at the login, " << held << " stays";
        ASSERT_EQ(MainController::gameState, GAMESTATE::Login) << "after " << hexType(type);
        ASSERT_TRUE(SocketController::isConnected) << "after " << hexType(type);
    }

    walkTheRoadToTheGame();
}

TEST_F(HostileBeforeTheMap, TheLoginScenesOwnTypesUnaskedLeaveTheRoadToTheGameOpen) {
    start(kOverSocket);
    const std::vector<MessageType> types = LoginScene::getInstance()->ownTypes();
    RecordProperty("types", int(types.size()));
    for (const MessageType type : types) {
        // Several lead on, or away: each starts from the account's login.
        note(hexType(type));
        start(kOverSocket);
        logIn();
        ASSERT_TRUE(SocketController::isConnected);
        for (const Packet& packet : hostileForms(type))
            server.push(packet);
        waitForReplies();
        runFor(kSettlingSeconds);
        EXPECT_LE(largestAllocation.exchange(0), kLargestAllocation) << "after " << hexType(type);
        PopUpNode::release();
    }
    start(kOverSocket);
    logIn();
    walkTheRoadToTheGame();
}

} // namespace
} // namespace test
