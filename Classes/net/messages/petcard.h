#pragma once

// Message types of pet cards (module 0x66).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType ReqAssistPetList = 0x663F;
inline constexpr MessageType ReqAssistPetListReply = 0x6640;

inline constexpr MessageType PetObtained = 0x662E;

} // namespace quivane::msg
