/*
 * Holds the world map's records, read from an ini file, and decides whether the screen may open.
 * Init loads the records if there are none yet, checks where the player is and then opens the
 * screen. The lookups search the one shared instance and hand out pointers to records it owns.
 * After an automatic run, autoRunFinishCallback acts on the target left in the user data and
 * clears it.
 */
#include "Classes/world/worldmap/WorldMapListener.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "quivanelab/file/IniSimpleTool.h"

#include <algorithm>
#include <charconv>

namespace quivane {
namespace {

constexpr char kSeparator[] = ",";
constexpr int kNotANumber = -1;

// The fields of a region's key "0", and of a map's key.
enum RegionField { kMapCount, kRegionText, kRegionId, kRegionPicture, kWorldMarker, kRegionLayout };
// The order of the names is the order of the comma-separated fields, so a new name belongs where
// its field stands in the line.
enum MapField { kMapText, kMapId, kMapPicture, kRegionMarker };

// The whole text must be a number: "12" gives 12, while "12a", " 12", an empty text and a number
// too large for 32 bits give -1.
int32_t numberOf(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : kNotANumber;
}

/// A field that the line lacks reads as empty.
std::string field(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

// The region's fields are repeated in the record of each of its maps. A line without a map id
// yields -1, which WorldMap::Show refuses to display.
std::unique_ptr<WM> recordOf(const std::vector<std::string>& region, const std::vector<std::string>& map) {
    auto record = std::make_unique<WM>();
    record->regionText = field(region, kRegionText);
    record->regionId = numberOf(field(region, kRegionId));
    record->regionPicture = field(region, kRegionPicture);
    record->worldMarker = field(region, kWorldMarker);
    record->regionLayout = field(region, kRegionLayout);
    record->mapText = field(map, kMapText);
    record->mapId = numberOf(field(map, kMapId));
    record->mapPicture = field(map, kMapPicture);
    record->regionMarker = field(map, kRegionMarker);
    return record;
}

} // namespace

WorldMapListener* WorldMapListener::Instance() {
    static WorldMapListener listener;
    return &listener;
}

// Empty pieces in the middle are kept: "a,,b," gives "a", "" and "b". An empty text gives one
// empty piece.
std::vector<std::string> WorldMapListener::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // With an empty separator the search below would find a match without advancing and never end.
    if (separator.empty())
        return {std::string(text)};
    // A text that ends with a separator gets no second one, so there is no empty last piece.
    const std::string whole = std::string(text) + std::string(text.ends_with(separator) ? "" : separator);
    for (size_t start = 0, end = 0; (end = whole.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        pieces.emplace_back(whole.substr(start, end - start));
    return pieces;
}

bool WorldMapListener::load(std::string_view text) {
    qv::IniSimpleToolA ini;
    if (ini.LoadData(text) < 0)
        return false;
    read(ini);
    return true;
}

// Sections and maps count from 1, and key "0" of a section describes the region. A count that is
// missing or not a number reads as -1, so its loop does not run. Records are appended to those
// already held.
void WorldMapListener::read(const qv::IniSimpleToolA& ini) {
    forbiddenText_ = ini.GetString("Content", "1", nullptr);
    const int32_t regions = numberOf(ini.GetString("num", "number", nullptr));
    for (int32_t region = 1; region <= regions; ++region) {
        const std::string section = std::to_string(region);
        const auto regionFields = split(ini.GetString(section, "0", nullptr), kSeparator);
        for (int32_t map = 1; map <= numberOf(field(regionFields, kMapCount)); ++map) {
            const auto mapFields = split(ini.GetString(section, std::to_string(map), nullptr), kSeparator);
            records_.push_back(recordOf(regionFields, mapFields));
        }
    }
    hiddenReturnTrip_ = split(ini.GetString("ReturnTripUnaccessable", "1", nullptr), kSeparator);
}

void WorldMapListener::Init() {
    // A load that leaves no records is tried again at the next call. It has to come before the
    // checks below, which need the refusal text and the records.
    if (records_.empty()) {
        qv::IniSimpleToolA ini;
        if (ini.LoadFile(kFile) == qv::IniDocument::kOk)
            read(ini);
    }
    if (open_)
        return;
    const UserData& data = *MainController::userData;
    if (data.mapKind == MapKind::Dungeon || data.isInBattlefield())
        return showError(forbiddenText_);
    const User* user = GameWorld::localUser();
    if (!user || !GetWorldMapInfo(user->mapId))
        return;
    if (WorldMapManager* screen = WorldMapManager::node()) {
        // Set before the screen opens, so a call to Init made during the opening returns early.
        open_ = true;
        openScreen(screen);
    }
}

// Gives the first record in file order if an id occurs twice, and null if it does not occur. The
// caller does not own the result.
const WM* WorldMapListener::GetWorldMapInfo(int32_t mapId) {
    const auto& records = Instance()->records_;
    const auto found = std::ranges::find(records, mapId, &WM::mapId);
    return found == records.end() ? nullptr : found->get();
}

std::vector<const WM*> WorldMapListener::GetWorldMapInfoByFirst(int32_t regionId) {
    std::vector<const WM*> region;
    for (const auto& record : Instance()->records_) {
        if (record->regionId == regionId)
            region.push_back(record.get());
    }
    return region;
}

// Any record of the region serves for its region fields, since recordOf copies the same ones into
// each map.
const WM* WorldMapListener::GetWorldMapInfoBySecond(int32_t regionId) {
    const auto& records = Instance()->records_;
    const auto found = std::ranges::find(records, regionId, &WM::regionId);
    return found == records.end() ? nullptr : found->get();
}

// The ids are compared as text, so an entry "012" or " 12" does not match map 12.
bool WorldMapListener::isNeedHideReturnBtn(int32_t mapId) const {
    return std::ranges::find(hiddenReturnTrip_, std::to_string(mapId)) != hiddenReturnTrip_.end();
}

void WorldMapListener::SetAutoRunLister() {
    // The user is handed a bare pointer, which stays valid because the instance is static.
    if (User* user = GameWorld::localUser())
        user->setAutoRunTargetLiser(this);
}

bool WorldMapListener::autoRunFinishCallback(intptr_t) {
    UserData& data = *MainController::userData;
    GameWorld* world = GameWorld::current();
    // A negative id means that no target is waiting, and worldMapOpen is then left as it was.
    if (data.worldMapTargetId < 0)
        return true;
    Unit* target = world ? world->getSpFromTemId(uint32_t(data.worldMapTargetId)) : nullptr;
    if (target && world->getUser()) {
        // The target has to be the user's aim before doOk is called.
        world->getUser()->setAim(target);
        world->getUser()->aimChosen = true;
        world->doOk(false);
    }
    // Cleared even when the target was not found, so that a later run does not act on an old id.
    data.worldMapTargetId = -1;
    data.worldMapOpen = false;
    return true;
}

} // namespace quivane
