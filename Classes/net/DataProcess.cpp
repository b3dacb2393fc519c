#include "Classes/net/DataProcess.h"

#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "engine/base/Log.h"

namespace quivane {

namespace {

/// A step of the new-player guide may be waiting for this type of message.
void offerToGuide(const NetPackage& package) {
    constexpr int kWaitForMessage = 19;
    constexpr uint32_t kCurrentStep = 0;
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (!guide)
        return;
    if (package.succeeded())
        guide->translateWaitAction(package, kWaitForMessage, kCurrentStep);
    else
        guide->translateWaitToFail(&package, kWaitForMessage, kCurrentStep);
}

} // namespace

void DataProcess::processAllData() {
    processAllSocketData();
    processAllHTTPData();
}

void DataProcess::processAllSocketData() {
    while (const auto package = SocketController::getPackage()) {
        processPacket(*package);
        SendHandler::checkPackages(*package);
        offerToGuide(*package);
    }
}

void DataProcess::processAllHTTPData() {
    // A change of scene holds the account service's replies back as it holds the packages: the request was
    // the next scene's, sent as the change began, and the scene that is leaving would drop its answer.
    if (!SocketController::canGetPackege)
        return;
    while (const auto reply = HttpServiceController::getInstance()->getResponcePacket()) {
        engine::log("HTTP--receive:0x%x", static_cast<unsigned>(reply->type));
        processHttpPacket(*reply);
        HttpServiceController::getInstance()->checkPackages(*reply);
    }
}

} // namespace quivane
