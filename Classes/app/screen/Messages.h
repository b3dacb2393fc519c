#pragma once

// Short messages for the player. An empty text is ignored, and so is any while the scene has no `TopMessage`.

#include "Classes/app/Text.h"
#include "Classes/app/screen/Rgb.h"

#include <string>

namespace quivane {

class NetPackage;

/// The warning line. Its text is markup: pass what a player wrote through `escapeMarkup`. 0 seconds means 3.
void showWarning(const std::string& markup, Rgb color, int32_t seconds = 0);
void showWarning(TextId id, Rgb color, int32_t seconds = 0);

/// The warning line in red.
void showError(const std::string& markup);
void showError(TextId id);
/// The same with the text that comes next in a refused reply.
void showRefusal(NetPackage& package);
/// The verdict of a rule such as `UserData::checkMap`: 0 lets the player go on, any other is the id in
/// `TextFile::Warning` of the reason against, which is shown in red. True when it refused.
bool refusedByRule(int reason);

/// The yellow box in the middle of the screen. Its text is plain.
void showInfo(const std::string& plainText);
void showInfo(TextId id);

} // namespace quivane
