/*
 * Pops a refusal's text and display byte from the reply and sends the text to a notice box or the
 * error line.
 */
#include "Classes/instance/tower/TowerRefusal.h"

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/net/NetPackage.h"

#include <string>

namespace quivane {
namespace {

constexpr uint8_t kRefusalInBox = 1;

} // namespace

void showTowerRefusal(NetPackage& package, const char* okAction) {
    // The text precedes the byte in the packet, so it must be popped first.
    const std::string why = package.popString();
    if (package.popU8() != kRefusalInBox)
        return showError(why);
    if (PopUpNode* holder = popUpHolder())
        holder->createPopUpUI(okAction, "", why, nullptr);
}

} // namespace quivane
