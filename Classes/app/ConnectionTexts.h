#pragma once

// The texts that tell the player why the connection to the game server ended, and the captions of the box
// that tells it. The login and the game scene show the same ones.

#include "Classes/app/Text.h"

namespace quivane::connection_text {

inline constexpr TextId kNoNetwork{TextFile::Download, 39};
inline constexpr TextId kLoggedInElsewhere{TextFile::Warning, 194};
inline constexpr TextId kConnectionLost{TextFile::Warning, 195};
inline constexpr TextId kClosedByServer{TextFile::Warning, 196};
inline constexpr TextId kLoggedOutByServer{TextFile::Warning, 217};
inline constexpr TextId kConnectTimedOut{TextFile::Warning, 219};

inline constexpr TextId kOk{TextFile::Menu, 200};
inline constexpr TextId kCancel{TextFile::Menu, 201};

} // namespace quivane::connection_text
