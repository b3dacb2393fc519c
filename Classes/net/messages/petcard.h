/*
 * Names the numbers for listing, obtaining, upgrading, teaching, evolving and selling pet cards,
 * and for the magic array. The values run without a gap from 0x6600 to 0x6640, so a new message
 * goes after the last one. Each request with a reply is directly followed by it; PetObtained,
 * PetCardCleanNew and PetCardChanged stand alone.
 */
#pragma once

// Message types of pet cards (module 0x66).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType PetCardList = 0x6600;
inline constexpr MessageType PetCardListReply = 0x6601;
inline constexpr MessageType PetCardDetail = 0x6602;
inline constexpr MessageType PetCardDetailReply = 0x6603;
inline constexpr MessageType PetCardDiscard = 0x6604;
inline constexpr MessageType PetCardDiscardReply = 0x6605;
/// Calls a card out or sends it back; the reply does not say which.
inline constexpr MessageType PetCardCall = 0x6606;
// As the reply does not give the direction, code that needs to know whether the card is now out
// has to learn it from somewhere else.
inline constexpr MessageType PetCardCallReply = 0x6607;
inline constexpr MessageType PetCardObtainInfo = 0x6608;
inline constexpr MessageType PetCardObtainInfoReply = 0x6609;
// Obtaining one card and obtaining ten are separate message types, each with its own reply, so a
// change to one usually has to be considered for the other.
inline constexpr MessageType PetCardObtainOne = 0x660A;
inline constexpr MessageType PetCardObtainOneReply = 0x660B;
inline constexpr MessageType PetCardObtainTen = 0x660C;
inline constexpr MessageType PetCardObtainTenReply = 0x660D;
inline constexpr MessageType PetCardLock = 0x660E;
inline constexpr MessageType PetCardLockReply = 0x660F;
inline constexpr MessageType PetCardUpMList = 0x6610;
inline constexpr MessageType PetCardUpMListReply = 0x6611;
inline constexpr MessageType PetCardUpSList = 0x6612;
inline constexpr MessageType PetCardUpSListReply = 0x6613;
inline constexpr MessageType PetCardUpPreview = 0x6614;
inline constexpr MessageType PetCardUpPreviewReply = 0x6615;
inline constexpr MessageType PetCardUpConfirm = 0x6616;
inline constexpr MessageType PetCardUpConfirmReply = 0x6617;
inline constexpr MessageType PetCardSkillMList = 0x6618;
inline constexpr MessageType PetCardSkillMListReply = 0x6619;
inline constexpr MessageType PetCardSkills = 0x661A;
inline constexpr MessageType PetCardSkillsReply = 0x661B;
inline constexpr MessageType PetCardSkillDetail = 0x661C;
inline constexpr MessageType PetCardSkillDetailReply = 0x661D;
inline constexpr MessageType PetCardSkillLearn = 0x661E;
inline constexpr MessageType PetCardSkillLearnReply = 0x661F;
// Preview and reset are two exchanges: 0x6620 for the preview and 0x6622 for the reset itself.
inline constexpr MessageType PetCardSkillRPreview = 0x6620;
inline constexpr MessageType PetCardSkillRPreviewReply = 0x6621;
inline constexpr MessageType PetCardSkillReset = 0x6622;
inline constexpr MessageType PetCardSkillResetReply = 0x6623;
inline constexpr MessageType PetCardSkillCLearn = 0x6624;
inline constexpr MessageType PetCardSkillCLearnReply = 0x6625;
// The order differs from the upgrade messages. There the preview comes after both lists, four
// above PetCardUpMList; here it comes between them, two above PetCardEvoMList. Evolution numbers
// therefore cannot be derived from the upgrade ones by adding a fixed offset.
inline constexpr MessageType PetCardEvoMList = 0x6626;
inline constexpr MessageType PetCardEvoMListReply = 0x6627;
inline constexpr MessageType PetCardEvoPreview = 0x6628;
inline constexpr MessageType PetCardEvoPreviewReply = 0x6629;
inline constexpr MessageType PetCardEvoSList = 0x662A;
inline constexpr MessageType PetCardEvoSListReply = 0x662B;
inline constexpr MessageType PetCardEvoConfirm = 0x662C;
inline constexpr MessageType PetCardEvoConfirmReply = 0x662D;
// Two numbers without a reply sit here side by side: 0x662F is PetCardCleanNew, not an answer to
// this one.
inline constexpr MessageType PetObtained = 0x662E;
/// The player has seen the new cards.
inline constexpr MessageType PetCardCleanNew = 0x662F;
inline constexpr MessageType PetCardSaleList = 0x6630;
inline constexpr MessageType PetCardSaleListReply = 0x6631;
inline constexpr MessageType PetCardSaleConfirm = 0x6632;
inline constexpr MessageType PetCardSaleConfirmReply = 0x6633;
inline constexpr MessageType PetMagicArrayInfo = 0x6634;
inline constexpr MessageType PetMagicArrayInfoReply = 0x6635;
inline constexpr MessageType PetMagicSkills = 0x6636;
inline constexpr MessageType PetMagicSkillsReply = 0x6637;
inline constexpr MessageType PetMagicAddAssist = 0x6638;
inline constexpr MessageType PetMagicAddAssistReply = 0x6639;
inline constexpr MessageType PetMagicRemoveAssist = 0x663A;
inline constexpr MessageType PetMagicRemoveAssistReply = 0x663B;
inline constexpr MessageType PetMagicSkillDetail = 0x663C;
inline constexpr MessageType PetMagicSkillDetailReply = 0x663D;
/// Pushed: one card's new state.
inline constexpr MessageType PetCardChanged = 0x663E;

// PetCardChanged takes the even number 0x663E, so this request is odd and its reply is 0x6640,
// whereas the earlier pairs start on even numbers.
inline constexpr MessageType ReqAssistPetList = 0x663F;
inline constexpr MessageType ReqAssistPetListReply = 0x6640;

} // namespace quivane::msg
