// Frames of the field with a crowd in view, walking their rounds and fighting each other, with the HUD up:
//   crowd-frame   a frame with 200 units, over 1/30 s
//   crowd-growth  the frame time that 200 units add, over what 50 add
//   crowd-memory  the resident memory of the scene of 200 above an empty GL window, over the game's budget
// The scenes take turns, each entered anew through a change of map, so that the machine's load falls on all.

#include "Classes/app/PublicConst.h"
#include "bench/Bench.h"
#include "bench/InWorld.h"
#include "sample/server/modules/World.h"

namespace {

using sample::Tile;

constexpr int kCrowd = 200;
constexpr int kSmallCrowd = 50;
constexpr int kRounds = 3;
constexpr int kWindows = 5;
constexpr int kFramesPerWindow = 30;
constexpr double kSettleSeconds = 3;
constexpr double kFrameLimit = 0.5;
constexpr double kGrowthLimit = 4.2;
constexpr double kMemoryLimit = 1.0;

// The crowd stands in a block of the field's open ground around the role, all of it in view.
constexpr Tile kRoleTile{27, 23};
constexpr Tile kBlockCorner{15, 19};
constexpr int kBlockColumns = 24;
constexpr int kBlockRows = 10;
/// Coprime with the block's size, so that the first of any number of units spread over the whole of it.
constexpr int kSpread = 7;
constexpr int kPlayerEvery = 4;
constexpr uint32_t kFirstSpecies = 201;
constexpr uint32_t kSpeciesCount = 5;
constexpr uint32_t kFirstRoleId = 5000;
constexpr uint8_t kProfessions[] = {1, 11, 21, 31};
constexpr uint16_t kRoundTiles = 2;
/// The game shows only so many players of the role's own nation, and all of the others.
constexpr uint8_t kRivalNation = 2;

// The fighting: every unit strikes the next one in the crowd each turn.
constexpr double kTurnSeconds = 1.5;
constexpr uint32_t kPlainAttack = 250;
constexpr uint8_t kHit = 1;
constexpr uint32_t kBlowDamage = 7;
constexpr uint8_t kHpValue = 0;
constexpr int kBytesPerMebibyte = 1 << 20;

Tile placeOf(int unit) {
    const int slot = unit * kSpread % (kBlockColumns * kBlockRows);
    return {uint16_t(kBlockCorner.x + slot % kBlockColumns), uint16_t(kBlockCorner.y + slot / kBlockColumns)};
}

sample::Body walker(Tile tile, uint8_t level) {
    const Tile turn{uint16_t(tile.x + kRoundTiles), tile.y};
    return {.tile = tile, .level = level, .hp = 1000, .maxHp = 1000, .patrol{.stops{turn, tile}, .rest = 1}};
}

/// Replaces whoever fights on the field with `count` units, three monsters to each player.
void gatherCrowd(sample::Realm& realm, int count) {
    sample::Region& field = realm.state<sample::World>().regions.at(sample::kField);
    field.monsters.clear();
    field.players.clear();
    field.pets.clear();
    for (int unit = 0; unit < count; ++unit) {
        const auto level = uint8_t(1 + unit % 30);
        if (unit % kPlayerEvery == 0) {
            field.players.push_back(
                {.roleId = kFirstRoleId + uint32_t(unit),
                 .name = "Crowd " + std::to_string(unit),
                 .nation = kRivalNation,
                 .profession = kProfessions[unit / kPlayerEvery % std::size(kProfessions)],
                 .gender = uint8_t(unit / kPlayerEvery % 2),
                 .guild = "Throng",
                 .body = walker(placeOf(unit), level)});
        } else {
            field.monsters.push_back({.number = uint32_t(1000 + unit),
                                      .species = kFirstSpecies + uint32_t(unit) % kSpeciesCount,
                                      .body = walker(placeOf(unit), level)});
        }
    }
}

/// The crowd's fighting, which only this benchmark has.
struct Brawl {
    double due = 0;
};

/// The monster strikes where it stands.
void strike(sample::Realm& realm, const sample::Monster& attacker, const sample::Id& target) {
    const sample::Body& body = attacker.body;
    sample::Packet attack = sample::Packet(0x9104).id(attacker.id()).id(target).u32(kPlainAttack);
    realm.send(attack.u16(body.tile.x).u16(body.tile.y).u8(body.direction));
    realm.send(sample::Packet(0x9106).id(target).u8(kHit).u32(kBlowDamage).u32(0));
    realm.send(sample::Packet(0x9107, kHpValue).id(target).u32(body.maxHp - kBlowDamage));
}

/// Each turn every monster strikes another unit of the crowd, a player where there is one.
void brawl(sample::Realm& realm) {
    Brawl& brawl = realm.state<Brawl>();
    const sample::World& world = realm.state<sample::World>();
    if (!world.watched || realm.state<sample::Role>().map.id != sample::kField || realm.now() < brawl.due)
        return;
    brawl.due = realm.now() + kTurnSeconds;
    const sample::Region& field = world.regions.at(sample::kField);
    const auto& monsters = field.monsters;
    for (size_t monster = 0; monster < monsters.size(); ++monster) {
        const sample::Id target = field.players.empty() ? monsters[(monster + 1) % monsters.size()].id()
                                                        : field.players[monster % field.players.size()].id();
        strike(realm, monsters[monster], target);
    }
}

const sample::Module kBrawl([](sample::Routes& routes) { routes.every(0.1, brawl); });

/// The median of a few windows of painted frames, in seconds a frame.
double frameSeconds(bench::InWorld& game) {
    std::vector<double> windows;
    for (int window = 0; window < kWindows; ++window) {
        double seconds = 0;
        for (int frame = 0; frame < kFramesPerWindow; ++frame)
            seconds += game.timePaintedFrame();
        windows.push_back(seconds / kFramesPerWindow);
    }
    std::ranges::sort(windows);
    return windows[windows.size() / 2];
}

/// Enters the field anew with a crowd of that size, and lets it get going.
bool showCrowd(bench::InWorld& game, int count) {
    game.server().with([&](sample::Realm& realm) { gatherCrowd(realm, count); });
    if (!game.travelTo(sample::kTown, {30, 22}) || !game.travelTo(sample::kField, kRoleTile))
        return false;
    game.runFor(kSettleSeconds);
    const size_t shown = game.world()->getAllSprite().size();
    if (shown >= size_t(count))
        return true;
    std::fprintf(stderr, "crowd: %zu units are on the map, not %d\n", shown, count);
    return false;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main() {
    // The package reader logs to standard output.
    bench::keepOutputForResults();
    bench::InWorld game([](sample::Realm& realm) {
        sample::Role& role = realm.state<sample::Role>();
        role.map.id = sample::kField;
        role.tile = kRoleTile;
    });
    if (!game.isReady())
        return 1;

    std::vector<double> frames;
    std::vector<double> growths;
    int64_t residentGrowth = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::map<int, double> seconds;
        for (const int count : {0, kSmallCrowd, kCrowd}) {
            if (!showCrowd(game, count))
                return 1;
            seconds[count] = frameSeconds(game);
        }
        residentGrowth = std::max(residentGrowth, game.residentGrowth());
        frames.push_back(seconds[kCrowd]);
        growths.push_back((seconds[kCrowd] - seconds[0]) / (seconds[kSmallCrowd] - seconds[0]));
    }
    const double budget = double(quivane::PublicConst::getInstance()->getTotalMemory()) * kBytesPerMebibyte;

    int status = bench::report("crowd-frame", median(frames) / test::Driver::kFrame, kFrameLimit);
    status |= bench::report("crowd-growth", median(growths), kGrowthLimit);
    return status | bench::report("crowd-memory", double(residentGrowth) / budget, kMemoryLimit);
}
