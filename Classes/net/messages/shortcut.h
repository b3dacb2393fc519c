#pragma once

// Message types of the clock, the shortcut bar and settings (modules 0x2D, 0x34).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RequestSystemClock = 0x2D02;
inline constexpr MessageType RequestSystemClockReply = 0x2D03;

inline constexpr MessageType ShortcutSet = 0x3400;
inline constexpr MessageType ShortcutCleared = 0x3401;
inline constexpr MessageType UseItemFast = 0x3402;
inline constexpr MessageType UseItemFastReply = 0x3403;
inline constexpr MessageType ShortcutCooldown = 0x3404;
inline constexpr MessageType SetItemFast = 0x3405;
inline constexpr MessageType SetItemFastReply = 0x3406;
inline constexpr MessageType ShortcutState = 0x3407;
inline constexpr MessageType DelFast = 0x340C;
inline constexpr MessageType DelFastReply = 0x340D;
inline constexpr MessageType UpdateFast = 0x340E;
inline constexpr MessageType UpdateFastReply = 0x340F;
inline constexpr MessageType ShowPlayer = 0x3412;
inline constexpr MessageType CheckTime = 0x3414;
inline constexpr MessageType CheckTimeReply = 0x3415;
inline constexpr MessageType SendCheckCode = 0x3416;
/// Empty and unanswered. It is sent when the main menu opens, and when the divination screen closes.
inline constexpr MessageType MenuShown = 0x3418;
inline constexpr MessageType SetPopUpOptions = 0x3419;
/// Pushed: the server's copy of the switches that `SetPopUpOptions` changes.
inline constexpr MessageType PopUpOptions = 0x3421;

/// The guide tag mask to store; answered by `GuideTag` with the stored mask.
inline constexpr MessageType SetGuideTag = 0x3410;
inline constexpr MessageType GuideTag = 0x3411;

} // namespace quivane::msg
