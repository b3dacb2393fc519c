#pragma once

// Message types of pet cards (module 0x66).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType PetCardList = 0x6600;
inline constexpr MessageType PetCardListReply = 0x6601;
inline constexpr MessageType PetCardDetail = 0x6602;
inline constexpr MessageType PetCardDetailReply = 0x6603;

inline constexpr MessageType ReqAssistPetList = 0x663F;
inline constexpr MessageType ReqAssistPetListReply = 0x6640;

inline constexpr MessageType PetObtained = 0x662E;

} // namespace quivane::msg
