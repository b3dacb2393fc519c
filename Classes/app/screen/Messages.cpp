/*
 * Hands the player's short texts to the `TopMessage` overlay. The error, refusal and rule calls
 * all end in the markup overload of `showWarning`, which alone reaches the warning line, while
 * `showInfo` fills a separate box.
 */
#include "Classes/app/screen/Messages.h"

#include "Classes/hud/message/TopMessage.h"
#include "Classes/net/NetPackage.h"

namespace quivane {

void showWarning(const std::string& markup, Rgb color, int32_t seconds) {
    if (auto* overlay = TopMessage::getInstance())
        overlay->setWarning(markup, color, seconds);
}

void showWarning(TextId id, Rgb color, int32_t seconds) {
    showWarning(text(id), color, seconds);
}

void showError(const std::string& markup) {
    showWarning(markup, rgb::kRed);
}

void showError(TextId id) {
    showError(text(id));
}

void showRefusal(NetPackage& package) {
    showError(package.popString());
}

bool refusedByRule(int reason) {
    // Reason 7, for example, shows text 7 of the warning texts and returns true.
    if (reason != 0)
        showError(TextId{TextFile::Warning, reason});
    return reason != 0;
}

void showInfo(const std::string& plainText) {
    if (auto* overlay = TopMessage::getInstance())
        overlay->setInfo(plainText);
}

void showInfo(TextId id) {
    showInfo(text(id));
}

} // namespace quivane
