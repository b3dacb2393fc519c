/*
 * Runs two modal screens that each open their layout first and fail without it. The duel screen
 * shows the outcome's picture, and its button asks the server to leave the map; the tip shows a
 * number, and its button only closes it.
 */
#include "Classes/instance/pvp/PvpLearnResult.h"

#include "Classes/instance/pvp/PvpArenaMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

/// By outcome 0 and 1; any other shows the last.
constexpr const char* kOutcomePictures[] = {"zhankuang", "zhankuang1", "zhankuang2"};

} // namespace

PvpLearnResult* PvpLearnResult::node(NetPackage& package) {
    return engine::create<PvpLearnResult>(package);
}

bool PvpLearnResult::init(NetPackage& package) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    const uint8_t outcome = package.popU8();
    // Outcomes above 2 fall back to the last picture: 7 becomes index 2, so the lookup stays
    // inside the table.
    layout_.show(kOutcomePictures[std::min<size_t>(outcome, std::size(kOutcomePictures) - 1)]);
    layout_.onTap("b1", {this, &PvpLearnResult::leave});
    // Only the button leaves the duel.
    layout_.onTap("close", [] {});
    return true;
}

void PvpLearnResult::leave() {
    // The screen closes right after the request, without waiting for an answer.
    SendHandler::sendMessage(PVPRequestToExitScene());
    setClosedEvent();
}

SpecilaTip* SpecilaTip::node(int number) {
    return engine::create<SpecilaTip>(number);
}

bool SpecilaTip::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setNumber("tx1", tipNumber);
    layout_.onTap("b1", {this, &SpecilaTip::setClosedEvent});
    return true;
}

} // namespace quivane
