/*
 * Swaps the screen between a detailed map, which waits for a server reply, and the full map, which
 * is shown from local records at once. UpdateNet() sends the request and ParseMapInfo() takes the
 * answer, keeps it in reply_ and brings the detailed view up. Trips look up their element in that
 * same reply_, hand the walk to GameWorld and may ask for the player's own map again.
 * requestedMapId_ ties these steps together and is -1 when no detailed map is asked for or in
 * sight.
 */
#include "Classes/world/worldmap/WorldMapManager.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/mapinfo.h"
#include "Classes/net/messages/world.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/FullMap.h"
#include "Classes/world/worldmap/MapinfoMessages.h"
#include "Classes/world/worldmap/WorldMap.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace quivane {
namespace {

// The nearby players' page of the framed child window.
constexpr int32_t kNearbyWindow = 4;
constexpr int32_t kNearbyTab = 26;

// Without a world this gives -1, which UpdateNet() ignores.
int32_t playerMapId() {
    GameWorld* world = GameWorld::current();
    return world ? world->getUser()->mapId : -1;
}

} // namespace

WorldMapManager* WorldMapManager::node() {
    if (!WMM) {
        // Making it builds its two views once; activating it only listens and asks for the player's map.
        WMM = engine::create<WorldMapManager>();
        // WMM may still be empty here; node() then returns null.
        if (WMM)
            WMM->WMM_Active();
    }
    return WMM.get();
}

// The open flag follows the object's lifetime, not WMM_Unactive(): a closed screen still counts as
// open until it is destroyed.
WorldMapManager::WorldMapManager() {
    WorldMapListener::Instance()->setOpen(true);
}

WorldMapManager::~WorldMapManager() {
    WorldMapListener::Instance()->setOpen(false);
}

void WorldMapManager::WMM_Active() {
    setInterceptTouch(true, engine::Director::instance().getWinSize());
    MainController::userData->worldMapOpen = true;
    replies_.on(msg::MapinfoReply, {this, &WorldMapManager::ParseMapInfo});
    replies_.on(msg::ReqReturnTripReply, {this, &WorldMapManager::showReturnTripAnswer});
    // Asked last, so that the handler for the reply is already in place.
    UpdateNet(playerMapId());
}

// Both views start hidden until a reply or WMM_Up() calls for one. The full map may be missing,
// hence the null checks on it elsewhere; the detailed view may not, and the other methods use it
// unchecked.
bool WorldMapManager::init() {
    fullMap_ = FullMap::create();
    if (fullMap_) {
        addChild(fullMap_);
        fullMap_->setVisible(false);
        fullMap_->setManager(this);
    }
    detailed_ = WorldMap::create(this);
    if (!detailed_)
        return false;
    addChild(detailed_);
    detailed_->setVisible(false);
    return true;
}

void WorldMapManager::WMM_Unactive() {
    setClosedEvent();
    MainController::userData->worldMapOpen = false;
}

void WorldMapManager::UpdateNet(int32_t mapId) {
    if (mapId <= 0)
        return;
    showNetWait();
    mapsAsked_.asked(mapId);
    SendHandler::sendMessage(MapinfoRequest(uint32_t(mapId)));
    requestedMapId_ = mapId;
}

void WorldMapManager::ParseMapInfo(NetPackage& package) {
    closeNetWait();
    // With map 3 and then map 5 asked, requestedMapId_ is already 5 when the details of 3 arrive;
    // they would be shown under the record of 5 without this.
    if (const std::optional<int32_t> asked = mapsAsked_.answered())
        requestedMapId_ = *asked;
    auto reply = std::make_unique<MapinfoResponse>(package.succeeded());
    reply->read(package);
    // A reply cut short is dropped, and the previous reply_ stays in use.
    if (package.truncated())
        return;
    if (!reply->success) {
        // A refusal holds no price of the return trip: that of the map still in sight stands.
        reply->returnTripCost = getReturnTripCost();
        // The cost had to be copied before this move, which frees the reply it came from.
        reply_ = std::move(reply);
        requestedMapId_ = -1;
        return showError(reply_->GetErrorMsg());
    }
    reply_ = std::move(reply);
    detailed_->setVisible(true);
    const bool current = playerMapId() == requestedMapId_;
    // The record is null for a map that "worldmap.ini" does not list.
    detailed_->Show(WorldMapListener::GetWorldMapInfo(requestedMapId_), reply_->elements, current,
                    {float(reply_->width), float(reply_->height)}, reply_->noPk != 0);
    if (fullMap_) {
        fullMap_->setVisible(false);
        fullMap_->closeRegionView();
    }
}

void WorldMapManager::showReturnTripAnswer(NetPackage& package) {
    closeNetWait();
    showError(package.popString());
}

// Needs no request. A map without a record, or a missing full map, leaves the detailed view as it
// is. reply_ is kept, so the return trip still has its price.
void WorldMapManager::WMM_Up(int32_t mapId) {
    const WM* record = WorldMapListener::GetWorldMapInfo(mapId);
    if (!record || !fullMap_)
        return;
    detailed_->setVisible(false);
    fullMap_->ToSecond(record);
    requestedMapId_ = -1;
}

void WorldMapManager::WMM_Near() {
    openScreenAbove(*this, ChildMenuUI::node(kNearbyWindow, kNearbyTab, nullptr));
}

void WorldMapManager::WMM_ReqReturnTrip() {
    showNetWait();
    SendHandler::reqReturnTrip();
}

// The element must be in the last reply; an unknown id, or a refused reply, starts no trip and
// changes no target.
void WorldMapManager::WMM_Path(int32_t mapId, uint32_t elementId) {
    GameWorld* world = GameWorld::current();
    if (!reply_ || !world)
        return;
    const auto& elements = reply_->elements;
    const auto found = std::ranges::find(elements, elementId, &MapinfoElement::id);
    if (found == elements.end())
        return;
    // The listener and the target are set before the walk starts, since the trip takes its
    // listener as it starts.
    WorldMapListener::Instance()->SetAutoRunLister();
    MainController::userData->worldMapTargetId = int32_t(elementId);
    world->setAutoRun(uint16_t(mapId), uint16_t(found->x), uint16_t(found->y));
    returnToOwnMap(mapId);
}

void WorldMapManager::WMM_Path(int32_t mapId, uint16_t x, uint16_t y) {
    GameWorld* world = GameWorld::current();
    if (!world)
        return;
    const auto* npc = dynamic_cast<const Npc*>(world->getSpNearNpc());
    MainController::userData->worldMapTargetId = npc ? int32_t(npc->templateId) : -1;
    // This trip asks to hear of nothing; the listener of a walk that it replaces would otherwise do that
    // walk's arrival here.
    world->setAutoRunLiser(nullptr);
    world->setAutoRun(uint16_t(mapId), x, y);
    returnToOwnMap(mapId);
}

// For a player on map 3, a trip to map 7 asks for map 3 again, the one on which the route can be
// drawn; a trip within map 3 asks for nothing.
void WorldMapManager::returnToOwnMap(int32_t tripMapId) {
    if (tripMapId != playerMapId())
        UpdateNet(playerMapId());
}

uint16_t WorldMapManager::getReturnTripCost() const {
    return reply_ ? reply_->returnTripCost : 0;
}

} // namespace quivane
