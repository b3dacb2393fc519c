#pragma once

// Chores that the routes of many modules share: the player's data, the lines and boxes they show, and the
// obtained-item notices of the HUD.

#include "Classes/app/Text.h"
#include "Classes/hud/message/PopUpEvent.h"

#include <cstdint>
#include <string>

namespace quivane {

class ItemObtain;

class GameWorld;
class NetPackage;
class PopUpTimeOverListener;
class PopUpUI;
class UserData;

UserData& userData();

namespace route {

/// The next string of the body as a red line, when the reply failed. True when it failed.
bool showIfRefused(NetPackage& package);
/// The next string of the body, in yellow.
void showNotice(NetPackage& package);

/// Routes of a reply that has nothing but a line: its refusal when it failed, or its text whatever the
/// result.
void onRefusal(GameWorld&, NetPackage& package);
void onBodyText(GameWorld&, NetPackage& package);

/// A confirm box whose buttons come back to the world's `itemAction` under these names.
struct Question {
    const char* ok;
    const char* cancel;
    uint8_t priority = 0;
    PopUpEvent event = PopUpEvent::None;
    intptr_t dataA = 0;
    intptr_t dataB = 0;
};
/// Null when the scene has no place for boxes, or the box is refused.
PopUpUI* ask(GameWorld& world, const Question& question, const std::string& markup);
/// Counts the box down and then closes it; its buttons can no longer be touched.
void countDown(PopUpUI* box, float seconds, PopUpTimeOverListener* listener = nullptr,
               bool closeWhenOver = true);

/// A line in the HUD's chat ticker, if there is one.
void chatLine(const std::string& markup);
/// The `color` attribute of markup, fully opaque.
std::string colorAttribute(uint32_t rgb);
/// The regional editions that put a number before its words.
bool putsNumberFirst();

/// Whether the HUD may show the notice of an obtained thing now.
bool obtainedNoticesMayShow();
/// Adds a notice of a gain to the game menu, with the user value that tells where it belongs.
void showObtained(ItemObtain* notice, intptr_t source);
/// Reads a title's notice (a 32-bit value that nothing uses, then the title) and shows its card, which opens
/// the list of titles. Unlike the other gains, a title shows its card even while cards are held back.
void showTitleObtained(GameWorld& world, NetPackage& package);

/// Cuts "a<br/>b" into a and b; without the tag, b is empty.
std::pair<std::string, std::string> splitAtBreak(const std::string& text);

} // namespace route

/// A line of the notice module: 0 a notice in yellow, 1 to 3 a warning in red, any other kind nothing.
void onNoticeLine(GameWorld& world, NetPackage& package);

} // namespace quivane
